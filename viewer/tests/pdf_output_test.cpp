// The fixture print list as a PDF: its text as pdftotext reads it, the reserved block, the
// verdict colours of the rendered page, the outline, and the command-line converter.
#include <cairo.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "codepage/font_symbols.h"
#include "base/print/headings.h"
#include "base/print/print_paragraphs.h"
#include "drawings/plot_graphics.h"
#include "testing/golden.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "viewer/print_list_viewer.h"
#include "viewer/tests/print_list_fixture.h"

namespace {

using print_list_view::LaidOutList;

using viewer_test::Output_Of;

LaidOutList Lay_Out(const std::string& text) {
  print_list_view::PrintListDocument document;
  std::string error;
  EXPECT_TRUE(print_list_view::Parse_Print_List(text, &document, &error)) << error;
  return print_list_view::Lay_Out_Print_List(document, "");
}

// The pages that hold a text run of exactly the text.
std::vector<int> Pages_With(const LaidOutList& list, const std::string& text) {
  std::vector<int> pages;
  for (std::size_t p = 0; p < list.pages.size(); ++p)
    for (const auto& run : list.pages[p].texts)
      if (run.utf8 == text) pages.push_back(static_cast<int>(p));
  return pages;
}

// A number of filler lines that brings the unreserved block across a page end.
int Splitting_Filler() {
  for (int filler = 0; filler < 150; ++filler) {
    const LaidOutList list = Lay_Out(viewer_test::Fixture_List(filler, false));
    const std::vector<int> first = Pages_With(list, "Reserviert 1");
    const std::vector<int> last = Pages_With(list, "Reserviert 10");
    if (first.size() == 1 && last.size() == 1 && first[0] != last[0]) return filler;
  }
  return -1;
}

class FixturePdf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testing_support::TempDir;
    filler_ = Splitting_Filler();
    const std::string list = dir_->file("fixture.QLT");
    std::ofstream(list, std::ios::binary) << viewer_test::Fixture_List(filler_, true);
    std::string error;
    ok_ = print_list_view::Print_List_To_Pdf(list, Pdf(), "ID", &error);
    error_ = error;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::string Pdf() { return dir_->file("fixture.pdf"); }

  static testing_support::TempDir* dir_;
  static int filler_;
  static bool ok_;
  static std::string error_;
};

testing_support::TempDir* FixturePdf::dir_ = nullptr;
int FixturePdf::filler_ = -1;
bool FixturePdf::ok_ = false;
std::string FixturePdf::error_;

TEST_F(FixturePdf, TextHoldsHeadingsUmlautsAndGreekLettersWithoutMarkup) {
  ASSERT_TRUE(ok_) << Cp850_To_Utf8(error_);
  const std::string text = Output_Of("pdftotext -enc UTF-8 '" + Pdf() + "' -");
  for (const char* expected :
       {"1. Eingabe", "1.1. Nachweise", "2. Füllzeilen", "Größe der Überhöhung", "γM0 = 1.00",
        "λ = 0.52", "β = 0.8", "χ = 0.91", "η = 1.2", "ψ = 0.7", "σx = 12.3 kN/cm2", "τ = 3.1",
        "≤ ≥ ≈ ∞", "⇒ Folge", "Nachweis erbracht", "Tragfähigkeit nicht gewährleistet !!",
        "Betont Unterkopf Ergebnis fett unten schräg Titel", "grauer Hinweis", "Moment", "kNm",
        "-2.25", "VORZEICH.ocm", "POS. 12: Träger A", "Seite 1", "Seite 2"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // No markup byte (╬ as code page 850 reads it) and no colour command is left.
  EXPECT_EQ(text.find("╬"), std::string::npos);
  EXPECT_EQ(text.find("Î"), std::string::npos);
  EXPECT_EQ(text.find("{C"), std::string::npos);
  EXPECT_EQ(text.find("@"), std::string::npos);  // the heading mark
  EXPECT_EQ(text.find("768"), std::string::npos);
}

TEST_F(FixturePdf, HeadingsAreTheOutlineOfThePdf) {
  ASSERT_TRUE(ok_);
  std::string bytes;
  ASSERT_TRUE(testing_support::Read_Whole_File(Pdf(), bytes));
  EXPECT_NE(bytes.find("/Outlines"), std::string::npos);
  EXPECT_NE(bytes.find("(1. Eingabe)"), std::string::npos);
  EXPECT_NE(bytes.find("(1.1. Nachweise)"), std::string::npos);
}

TEST_F(FixturePdf, ReservedBlockIsNotSplitAcrossPages) {
  ASSERT_TRUE(ok_);
  ASSERT_GE(filler_, 0) << "no filler count brings the block across a page end";
  const std::string text = Output_Of("pdftotext -enc UTF-8 '" + Pdf() + "' -");
  // pdftotext ends every page with a form feed.
  std::vector<std::string> pages(1);
  for (char c : text) {
    if (c == '\f')
      pages.emplace_back();
    else
      pages.back() += c;
  }
  int page_of_first = -1, page_of_last = -2;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (pages[p].find("Reserviert 1\n") != std::string::npos) page_of_first = static_cast<int>(p);
    if (pages[p].find("Reserviert 10") != std::string::npos) page_of_last = static_cast<int>(p);
  }
  EXPECT_EQ(page_of_first, page_of_last);
  // The filler lines all stay in front of it.
  const std::string last_filler = "Zeile " + std::to_string(filler_);
  EXPECT_NE(pages[static_cast<std::size_t>(page_of_first) - 1].find(last_filler), std::string::npos);
}

// Pixels of the rendered first page near the colour.
int Pixels_Near(cairo_surface_t* image, int red, int green, int blue) {
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  int count = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
      if (std::abs(r - red) <= 8 && std::abs(g - green) <= 8 && std::abs(b - blue) <= 8) ++count;
    }
  return count;
}

TEST_F(FixturePdf, VerdictLinesCarryTheMarkupColours) {
  ASSERT_TRUE(ok_);
  const std::string png = dir_->file("page1");
  ASSERT_EQ(std::system(("pdftoppm -png -r 150 -f 1 -l 1 -singlefile '" + Pdf() + "' '" + png + "'").c_str()), 0);
  cairo_surface_t* image = cairo_image_surface_create_from_png((png + ".png").c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_GT(Pixels_Near(image, 230, 0, 0), 30);     // "Tragfähigkeit nicht gewährleistet !!"
  EXPECT_GT(Pixels_Near(image, 40, 140, 255), 30);  // "Nachweis erbracht", "ok"
  EXPECT_GT(Pixels_Near(image, 165, 75, 165), 30);  // the violet note
  cairo_surface_destroy(image);
}

// A text line as it reads: without blanks and the two characters that print nothing, the
// no-break space and the soft hyphen (code page 850's 0xFF and 0xF0).
std::string Visible(std::string line) {
  for (const std::string blank : {" ", "\u00A0", "\u00AD"})
    for (std::size_t at; (at = line.find(blank)) != std::string::npos;) line.erase(at, blank.size());
  return line;
}

// A line for every byte of the high half, the byte on its own and as an index (":x:i╬\x╬r:"): the
// text layer of the PDF holds the print font's symbol for each symbol byte and the code page 850
// character for every other byte, in both places. The markup byte itself only opens commands.
TEST(SymbolPdf, EveryHighByteReadsAsThePrintFontShowsIt) {
  testing_support::TempDir dir;
  const std::string list = dir.file("bytes.QLT");
  std::FILE* f = std::fopen(list.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  for (int b = 0x80; b < 0x100; ++b)
    if (b != 0xCE) Qlt_Printf(f, "%02X:%c:i╬\\%c╬r:\n"_cp, b, b, b);
  Qlt_End_Paragraph(f);
  std::fclose(f);
  std::string error;
  ASSERT_TRUE(print_list_view::Print_List_To_Pdf(list, dir.file("bytes.pdf"), "", &error))
      << Cp850_To_Utf8(error);
  const std::string text = Output_Of("pdftotext -enc UTF-8 '" + dir.file("bytes.pdf") + "' -");
  std::set<std::string> lines;
  for (std::size_t from = 0, end; from < text.size(); from = end + 1) {
    end = std::min(text.find('\n', from), text.size());
    lines.insert(Visible(text.substr(from, end - from)));
  }
  for (int b = 0x80; b < 0x100; ++b) {
    if (b == 0xCE) continue;
    const char* symbol = Font_Symbol_Utf8(static_cast<unsigned char>(b));
    const std::string shown = symbol ? symbol : Cp850_To_Utf8(std::string(1, static_cast<char>(b)));
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", b);
    const std::string line = Visible(hex + (":" + shown + ":i" + shown + ":"));
    EXPECT_EQ(lines.count(line), 1u) << line << "\n" << text;
  }
}

TEST(PageLayout, HeadingsBecomeTheNestedOutline) {
  const LaidOutList list = Lay_Out(viewer_test::Fixture_List(3, true));
  ASSERT_EQ(list.bookmarks.size(), 3u);
  EXPECT_EQ(list.bookmarks[0].utf8, "1. Eingabe");
  EXPECT_EQ(list.bookmarks[0].parent, -1);
  EXPECT_EQ(list.bookmarks[1].utf8, "1.1. Nachweise");
  EXPECT_EQ(list.bookmarks[1].parent, 0);
  EXPECT_EQ(list.bookmarks[2].utf8, "2. Füllzeilen");
  EXPECT_EQ(list.bookmarks[2].parent, -1);
  EXPECT_EQ(list.bookmarks[0].page, 0);
}

// A list of `filler` lines, a heading, optionally a line of text, and a block of 10 x `height` cm
// at scale 1 with one line in it.
std::string Heading_And_Block(int filler, double height, bool text_between) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* f = open_memstream(&buffer, &size);
  Qlt_End_Paragraph(nullptr);
  Init_Heading_Numbering(0, 0, 1);
  Set_Heading_Bookmark_Depth(6);
  for (int i = 1; i <= filler; ++i) Qlt_Printf(f, "Zeile %d\n", i);
  Qlt_End_Paragraph(f);
  Print_Heading(f, 1, "%s", "Skizze");
  if (text_between) {
    Qlt_Printf(f, "%s", "Erläuterung\n"_cp);
    Qlt_End_Paragraph(f);
  }
  Plot_State = PlotState{};
  Plot_Begin_Block_Uniform(f, 0.0, 0.0, 10.0, height, 1.0, 0.0, nullptr);
  Plot_Line(0.5, 0.5, 9.5, height - 0.5);
  std::fputs(" -1\n", f);
  std::fclose(f);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// Where the heading and the block stand: page of the heading, page of the block, the heading's
// baseline and the block's top and bottom.
struct HeadingAndBlock {
  int heading_page = -1, block_page = -1;
  double heading_baseline = 0, block_top = 0, block_bottom = 0;
};

HeadingAndBlock Find(const LaidOutList& list) {
  HeadingAndBlock found;
  for (std::size_t p = 0; p < list.pages.size(); ++p) {
    for (const auto& run : list.pages[p].texts)
      if (run.utf8.find("Skizze") != std::string::npos) {
        found.heading_page = static_cast<int>(p);
        found.heading_baseline = run.baseline;
      }
    if (!list.pages[p].graphics.empty()) {
      found.block_page = static_cast<int>(p);
      found.block_top = list.pages[p].graphics[0].y;
      found.block_bottom = list.pages[p].graphics[0].y + list.pages[p].graphics[0].height;
    }
  }
  return found;
}

// A heading is never the last thing on a page: a block that follows it at once and does not fit
// below it takes the heading along to the next page; a block taller than a page is made smaller
// to fit under its heading; a block with text between it and the heading leaves the heading.
TEST(PageLayout, AHeadingStaysWithTheBlockThatFollowsIt) {
  const double bottom = print_list_view::kPageHeightCm - 1.5;
  // 40 lines fill most of the first page: a block of 20 cm no longer fits below the heading.
  HeadingAndBlock moved = Find(Lay_Out(Heading_And_Block(40, 20.0, false)));
  EXPECT_EQ(moved.heading_page, 1);
  EXPECT_EQ(moved.block_page, 1);
  EXPECT_LT(moved.heading_baseline, moved.block_top);
  // A block that fits stays on the page of the heading.
  HeadingAndBlock stays = Find(Lay_Out(Heading_And_Block(3, 20.0, false)));
  EXPECT_EQ(stays.heading_page, 0);
  EXPECT_EQ(stays.block_page, 0);
  // A block taller than a page, under a heading that opens a page: smaller, on the heading's page.
  HeadingAndBlock tall = Find(Lay_Out(Heading_And_Block(0, 27.0, false)));
  EXPECT_EQ(tall.heading_page, 0);
  EXPECT_EQ(tall.block_page, 0);
  EXPECT_LT(tall.heading_baseline, tall.block_top);
  EXPECT_LE(tall.block_bottom, bottom + 1e-9);
  // The same block after a few lines: it and its heading start the next page together.
  HeadingAndBlock tall_moved = Find(Lay_Out(Heading_And_Block(3, 27.0, false)));
  EXPECT_EQ(tall_moved.heading_page, 1);
  EXPECT_EQ(tall_moved.block_page, 1);
  EXPECT_LE(tall_moved.block_bottom, bottom + 1e-9);
  // Text between heading and block: the heading stays where it is.
  HeadingAndBlock apart = Find(Lay_Out(Heading_And_Block(40, 20.0, true)));
  EXPECT_EQ(apart.heading_page, 0);
  EXPECT_EQ(apart.block_page, 1);
}

TEST(Converter, WritesThePdfBesideTheListOrSaysWhyNot) {
  testing_support::TempDir dir;
  const std::string list = dir.file("Pos 1; a.QLT");
  std::ofstream(list, std::ios::binary) << viewer_test::Fixture_List(0, true);
  EXPECT_EQ(std::system(("'" VIEWER_CONVERTER "' '" + list + "' > /dev/null").c_str()), 0);
  const std::string info = Output_Of("pdfinfo '" + dir.file("Pos 1; a.pdf") + "'");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
  EXPECT_NE(info.find("A4"), std::string::npos) << info;

  std::ofstream(dir.file("cut.QLT"), std::ios::binary) << "\n#SHOWPARA\n0x0\n4\n-1\n Text\n";
  const std::string error =
      Output_Of("'" VIEWER_CONVERTER "' '" + dir.file("cut.QLT") + "' 2>&1; echo status $?");
  EXPECT_NE(error.find("Druckliste fehlerhaft, Zeile 6"), std::string::npos) << error;
  EXPECT_NE(error.find("status 1"), std::string::npos) << error;
  std::string unused;
  EXPECT_FALSE(testing_support::Read_Whole_File(dir.file("cut.pdf"), unused));
}

// A list that is a device, a FIFO without a writer or beyond the bound of every input file is
// not read: the converter ends at once with the reason and writes no PDF.
TEST(Converter, AListThatIsNoBoundedFileEndsAtOnceWithTheReason) {
  testing_support::TempDir dir;
  ASSERT_EQ(mkfifo(dir.file("fifo.QLT").c_str(), 0644), 0);
  { std::ofstream(dir.file("big.QLT"), std::ios::binary) << "\n#SHOWPARA\n"; }
  ASSERT_EQ(truncate(dir.file("big.QLT").c_str(), 65LL << 20), 0);  // sparse, no disk taken
  const struct {
    std::string list;
    const char* reason;
  } cases[] = {{"/dev/zero", "no regular file"},
               {dir.file("fifo.QLT"), "no regular file"},
               {dir.file("big.QLT"), std::strerror(EFBIG)}};
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const std::string said = Output_Of("'" VIEWER_CONVERTER "' '" + c.list + "' '" +
                                       dir.file("out.pdf") + "' 2>&1; echo status $?");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.list;
    EXPECT_NE(said.find("Druckliste nicht lesbar: " + c.list + ": " + c.reason), std::string::npos)
        << said;
    EXPECT_NE(said.find("status 1"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.pdf"))) << c.list;
  }
}

}  // namespace
