// Graphic blocks drawn: the colours, fills, pens, dashes and texts of the PDF, the page against
// stored pictures in the PDF and in the headless page view, and the position after a block.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "position/print_list_frame.h"
#include "platform/zizuviverav/layout_records.h"
#include "platform/zizuviverav/text_alignment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"
#include "testing/streams.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "viewer/print_list_viewer.h"
#include "viewer/tests/graphic_fixture.h"
#include "viewer/tests/print_list_fixture.h"

namespace {

using namespace print_list_view;

constexpr double kDpi = 150.0;
constexpr double kPointsPerCm = 72.0 / 2.54;

using viewer_test::Output_Of;

LaidOutList Lay_Out(const std::string& text) {
  PrintListDocument document;
  std::string error;
  EXPECT_TRUE(Parse_Print_List(text, &document, &error)) << Cp850_To_Utf8(error);
  return Lay_Out_Print_List(document, "");
}

template <typename Writer>
std::string Written(Writer write) {
  testing_support::MemoryList list;
  write(list.file());
  return list.text();
}

// The share of pixels of two PNG pictures that differ by more than the tolerance in a channel;
// -1 when one cannot be read or the sizes differ. With UPDATE_GOLDEN=1 a missing or different
// stored picture is written from the produced one.
double Png_Difference(const std::string& produced, const std::string& stored, int tolerance) {
  auto difference = [&] {
    cairo_surface_t* a = cairo_image_surface_create_from_png(produced.c_str());
    cairo_surface_t* b = cairo_image_surface_create_from_png(stored.c_str());
    double share = -1.0;
    if (cairo_surface_status(a) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_status(b) == CAIRO_STATUS_SUCCESS &&
        cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
        cairo_image_surface_get_height(a) == cairo_image_surface_get_height(b)) {
      cairo_surface_flush(a);
      cairo_surface_flush(b);
      const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
      long differ = 0;
      for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
        const auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x)
          for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF)) > tolerance) {
              ++differ;
              break;
            }
      }
      share = static_cast<double>(differ) / (static_cast<double>(w) * h);
    }
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
    return share;
  };
  double share = difference();
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (update && std::string(update) == "1" && (share < 0 || share > 0)) {
    std::filesystem::copy_file(produced, stored, std::filesystem::copy_options::overwrite_existing);
    share = difference();
  }
  return share;
}

// The rendered first page of a PDF.
class RenderedPage {
 public:
  RenderedPage(const std::string& pdf, const std::string& png_base, double dpi) : dpi_(dpi) {
    const std::string command = "pdftoppm -png -r " + std::to_string(static_cast<int>(dpi)) +
                                " -f 1 -l 1 -singlefile '" + pdf + "' '" + png_base + "'";
    if (std::system(command.c_str()) == 0) image_ = cairo_image_surface_create_from_png((png_base + ".png").c_str());
  }
  ~RenderedPage() {
    if (image_) cairo_surface_destroy(image_);
  }
  bool ok() const { return image_ && cairo_surface_status(image_) == CAIRO_STATUS_SUCCESS; }
  // The colour at a page point in cm, as 0xRRGGBB.
  std::uint32_t At(double x_cm, double y_cm) const {
    const int x = static_cast<int>(x_cm / 2.54 * dpi_), y = static_cast<int>(y_cm / 2.54 * dpi_);
    cairo_surface_flush(image_);
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image_) + y * cairo_image_surface_get_stride(image_));
    return row[x] & 0xFFFFFF;
  }
  bool Dark(double x_cm, double y_cm) const {
    const std::uint32_t c = At(x_cm, y_cm);
    return ((c >> 16) & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100 && (c & 0xFF) < 100;
  }
  // Dark pixels in the column at x from y0 to y1 (cm).
  int Dark_Run(double x_cm, double y0_cm, double y1_cm) const {
    int n = 0;
    for (int y = static_cast<int>(y0_cm / 2.54 * dpi_); y <= static_cast<int>(y1_cm / 2.54 * dpi_); ++y)
      if (Dark(x_cm, y * 2.54 / dpi_)) ++n;
    return n;
  }

 private:
  double dpi_;
  cairo_surface_t* image_ = nullptr;
};

bool Near(std::uint32_t colour, std::uint32_t expected) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((colour >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > 24)
      return false;
  return true;
}

class DrawnBlock : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testing_support::TempDir;
    text_ = Written(viewer_test::Write_Drawing_Block);
    std::ofstream(dir_->file("block.QLT"), std::ios::binary) << text_;
    std::string error;
    ok_ = Print_List_To_Pdf(dir_->file("block.QLT"), dir_->file("block.pdf"), "ID", &error);
    const LaidOutList laid = Lay_Out(text_);
    clip_ = laid.pages.at(0).graphics.at(0);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  // The page point of a point of the block (cm, y upward from the block's lower edge).
  static double X(double x) { return clip_.x + x; }
  static double Y(double y) { return clip_.y + clip_.height - y; }

  static testing_support::TempDir* dir_;
  static std::string text_;
  static bool ok_;
  static GraphicClip clip_;
};

testing_support::TempDir* DrawnBlock::dir_ = nullptr;
std::string DrawnBlock::text_;
bool DrawnBlock::ok_ = false;
GraphicClip DrawnBlock::clip_;

TEST_F(DrawnBlock, FillsColoursPensAndDashes) {
  ASSERT_TRUE(ok_);
  EXPECT_DOUBLE_EQ(clip_.width, 10.0);
  RenderedPage page(dir_->file("block.pdf"), dir_->file("page"), kDpi);
  ASSERT_TRUE(page.ok());
  EXPECT_TRUE(Near(page.At(X(1.0), Y(1.0)), 0xFF0000));   // the red box
  EXPECT_TRUE(Near(page.At(X(2.0), Y(2.0)), 0xFFFFFF));   // the paper box on it
  EXPECT_TRUE(Near(page.At(X(6.0), Y(2.0)), 0xFFFFFF));   // the ring's hole
  EXPECT_TRUE(Near(page.At(X(7.1), Y(2.0)), 0x0000FF));   // the ring
  EXPECT_TRUE(Near(page.At(X(8.25), Y(1.0)), 0x000000));  // the black box
  EXPECT_TRUE(Near(page.At(X(8.75), Y(2.0)), 0xFFFFFF));  // 510 510 510 paints white
  const int pen_1 = page.Dark_Run(X(2.5), Y(4.5) - 0.2, Y(4.5) + 0.2);
  const int pen_2 = page.Dark_Run(X(2.5), Y(5.2) - 0.2, Y(5.2) + 0.2);
  EXPECT_GT(pen_1, 0);
  EXPECT_GT(pen_2, pen_1);
  int dark = 0, light = 0;
  for (double x = 5.2; x < 9.3; x += 0.01) (page.Dark(X(x), Y(4.5)) ? dark : light) += 1;
  EXPECT_GT(dark, 50);
  EXPECT_GT(light, 50);
}

TEST_F(DrawnBlock, TextsStandByTheirCodes) {
  ASSERT_TRUE(ok_);
  const std::string boxes = Output_Of("pdftotext -bbox '" + dir_->file("block.pdf") + "' -");
  auto box = [&](const std::string& word, double* x0, double* y0, double* x1, double* y1) {
    const std::regex pattern("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">" + word + "<");
    std::smatch m;
    if (!std::regex_search(boxes, m, pattern)) return false;
    *x0 = std::stod(m[1]) / kPointsPerCm;
    *y0 = std::stod(m[2]) / kPointsPerCm;
    *x1 = std::stod(m[3]) / kPointsPerCm;
    *y1 = std::stod(m[4]) / kPointsPerCm;
    return true;
  };
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(box("LINKSOBEN", &x0, &y0, &x1, &y1)) << boxes;
  EXPECT_GE(x0, X(5.0) - 0.05);
  EXPECT_GE(y0, Y(5.8) - 0.15);
  EXPECT_LT(x0, X(5.0) + 0.2);
  ASSERT_TRUE(box("SENKRECHT", &x0, &y0, &x1, &y1)) << boxes;
  EXPECT_GT(y1 - y0, x1 - x0);
}

TEST_F(DrawnBlock, ThePageMatchesTheStoredPictures) {
  ASSERT_TRUE(ok_);
  RenderedPage page(dir_->file("block.pdf"), dir_->file("small"), 40.0);
  ASSERT_TRUE(page.ok());
  const double pdf = Png_Difference(dir_->file("small.png"),
                                    testing_support::Test_Data_Path("tests/golden/graphic_block_page.png"), 48);
  EXPECT_GE(pdf, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(pdf, 0.01);

  std::string error;
  const std::string shot = dir_->file("view.png");
  ASSERT_TRUE(Use_Headless_Screen(800, 600, "move 400 300\nwait 50\npng " + shot + "\nkey Esc\n", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  EXPECT_EQ(Quick_QLT_View("ID", Utf8_To_Cp850(dir_->file("block.QLT")).c_str()), 0);
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  const double view = Png_Difference(shot, testing_support::Test_Data_Path("tests/golden/graphic_block_view.png"), 48);
  EXPECT_GE(view, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(view, 0.01);
}

// The glyph box of a text of a graphic block is where the painter puts its ink, ascenders,
// descenders and umlaut dots included, at each alignment and turned: the text painted alone at
// 400 pixels a cm has its darkened pixels inside the box and reaching each of its edges.
TEST(GraphicTextInk, TheBoxIsWhereThePainterPutsTheGlyphs) {
  using text_alignment::Edge;
  using text_alignment::End;
  struct Case {
    const char* utf8;
    End end;
    Edge edge;
    double angle;
  } cases[] = {{"yf", End::kCentre, Edge::kMiddle, 0.0},
               {"Äg,", End::kLeft, Edge::kTop, 0.0},
               {"HE400A", End::kRight, Edge::kBaseline, 0.0},
               {"19", End::kCentre, Edge::kMiddle, 90.0},
               {"Trägerkreuzung", End::kRight, Edge::kTop, 0.0}};
  constexpr double kScale = 400.0;  // pixels per cm
  constexpr int kWidth = 3200, kHeight = 1600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    GraphicShape text;
    text.kind = GraphicShape::Kind::kText;
    text.xs = {4.0};
    text.ys = {2.0};
    text.utf8 = c.utf8;
    text.cap_height = 0.25;
    text.angle = c.angle;
    text.end = c.end;
    text.edge = c.edge;
    Page page;
    page.graphics.push_back(GraphicClip{0.0, 0.0, 8.0, 4.0, {text}});
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
    Paint_Page(cr, page, kScale);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    int x1 = kWidth, y1 = kHeight, x2 = -1, y2 = -1;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
        if ((pixel & 0xFF) > 0xC0) continue;  // paper, or the faint edge of a glyph
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x + 1);
        y2 = std::max(y2, y + 1);
      }
    cairo_surface_destroy(image);
    const std::optional<GraphicTextInk> box = Graphic_Text_Ink(text);
    ASSERT_TRUE(box);
    constexpr double kPixels = 2.5 / kScale;
    EXPECT_NEAR(x1 / kScale, box->x1, kPixels);
    EXPECT_NEAR(y1 / kScale, box->y1, kPixels);
    EXPECT_NEAR(x2 / kScale, box->x2, kPixels);
    EXPECT_NEAR(y2 / kScale, box->y2, kPixels);
  }
  GraphicShape blanks;
  blanks.kind = GraphicShape::Kind::kText;
  blanks.xs = blanks.ys = {1.0};
  blanks.utf8 = "   ";
  EXPECT_FALSE(Graphic_Text_Ink(blanks));
}

TEST(DimensionPage, DimensionLinesAndAxisCrossesMatchTheStoredPicture) {
  testing_support::TempDir dir;
  std::ofstream(dir.file("dim.QLT"), std::ios::binary) << Written(viewer_test::Write_Dimension_Block);
  std::string error;
  ASSERT_TRUE(Print_List_To_Pdf(dir.file("dim.QLT"), dir.file("dim.pdf"), "ID", &error)) << Cp850_To_Utf8(error);
  RenderedPage page(dir.file("dim.pdf"), dir.file("dim"), 60.0);
  ASSERT_TRUE(page.ok());
  const double share = Png_Difference(dir.file("dim.png"),
                                      testing_support::Test_Data_Path("tests/golden/dimension_page.png"), 48);
  EXPECT_GE(share, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(share, 0.01);
}

TEST(BlockPosition, TextAfterABlockReturnsToItsBottomPlusTheValue) {
  const std::string text = Written([](std::FILE* f) {
    Qlt_Printf(f, "Oben\n");
    Qlt_End_Paragraph(f);
    viewer_test::Write_Drawing_Block(f);
    QLT_setYPositionCM(f, 4, -0.5);
    Qlt_Printf(f, "Unten\n");
    Qlt_End_Paragraph(f);
  });
  const LaidOutList laid = Lay_Out(text);
  const Page& page = laid.pages.at(0);
  double top_line = -1, after = -1;
  for (const TextRun& run : page.texts) {
    if (run.utf8 == "Oben") top_line = run.baseline;
    if (run.utf8 == "Unten") after = run.baseline;
  }
  ASSERT_GT(top_line, 0);
  ASSERT_GT(after, 0);
  const GraphicClip& block = page.graphics.at(0);
  // "Oben" stands at the top of the text area (2.5 cm); "Unten" as far below its start.
  EXPECT_NEAR(after - (top_line - 2.5), block.y + block.height - 0.1, 1e-9);
}

// Whole numbers beyond int in layout and graphic records mean no mode, pen, style, code or fill:
// the list is laid out as without them.
TEST(BlockPosition, NumbersBeyondIntAreNoModeOrPen) {
  const std::string text =
      "#LAYOUT Y_POSITION_CM 5e10 3.0\n#LAYOUT STORE_Y 5e10\n"
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 4 5e10\n 7 -5e10\n 20 5e10\n"
      " 9 1 1 1 1 5e10 \xAE" "Text\xAF\n 1 0 0 5 5\n -1\n";
  const LaidOutList laid = Lay_Out(text);
  ASSERT_EQ(laid.pages.size(), 1u);
  ASSERT_EQ(laid.pages[0].graphics.size(), 1u);
  EXPECT_EQ(laid.pages[0].graphics[0].shapes.size(), 2u);
  EXPECT_DOUBLE_EQ(laid.pages[0].graphics[0].y, 2.5);
}

// A picture the list names by symbol is drawn from its file in the environment folder (found
// whatever the case of its name), hung from its upper left corner at its own size; a name without
// a file stays the framed box with the name.
TEST(SymbolPictures, TheEnvironmentsPictureIsDrawnWhereTheListNamesIt) {
  testing_support::TempDir dir;
  {
    std::ofstream symbol(dir.file("Zeichen.ocm"), std::ios::binary);
    symbol << "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 2 0 1\n1 0 0 2 1\n-1\n";
  }
  const char* kept = std::getenv("EXEC");
  const std::string before = kept ? kept : "";
  setenv("EXEC", dir.path().c_str(), 1);
  const std::string text = Written([](std::FILE* f) {
    Print_Symbol_Picture(f, "ZEICHEN", 3.0, 1.0);
    Print_Symbol_Picture(f, "FEHLT", 3.0, 1.0);
  });
  const LaidOutList laid = Lay_Out(text);
  if (kept) setenv("EXEC", before.c_str(), 1); else unsetenv("EXEC");
  ASSERT_EQ(laid.pages.size(), 1u);
  const Page& page = laid.pages[0];
  ASSERT_EQ(page.graphics.size(), 1u);
  const GraphicClip& block = page.graphics[0];
  ASSERT_EQ(block.shapes.size(), 1u);
  const GraphicShape& line = block.shapes[0];
  EXPECT_NEAR(line.xs[0], block.x, 1e-9);
  EXPECT_NEAR(line.ys[0], block.y + 1.0, 1e-9);
  EXPECT_NEAR(line.xs[1], block.x + 2.0, 1e-9);
  EXPECT_NEAR(line.ys[1], block.y, 1e-9);
  std::string names;
  for (const TextRun& run : page.texts) names += run.utf8 + " ";
  EXPECT_EQ(names.find("ZEICHEN"), std::string::npos) << names;
  EXPECT_NE(names.find("FEHLT.ocm"), std::string::npos) << names;
}

// A picture file beyond the bound of every input file is not read: it stays the framed box with
// its name, at once, and is named with the reason on standard error.
TEST(SymbolPictures, APictureBeyondTheBoundIsNamedAndNotRead) {
  testing_support::TempDir dir;
  { std::ofstream(dir.file("Riesig.ocm"), std::ios::binary) << "#SHOWGRAFIC\n"; }
  ASSERT_EQ(truncate(dir.file("Riesig.ocm").c_str(), 65LL << 20), 0);  // sparse, no disk taken
  const char* kept = std::getenv("EXEC");
  const std::string before = kept ? kept : "";
  setenv("EXEC", dir.path().c_str(), 1);
  const std::string text = Written([](std::FILE* f) { Print_Symbol_Picture(f, "RIESIG", 3.0, 1.0); });
  const auto start = std::chrono::steady_clock::now();
  testing::internal::CaptureStderr();
  const LaidOutList laid = Lay_Out(text);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  if (kept) setenv("EXEC", before.c_str(), 1); else unsetenv("EXEC");
  EXPECT_NE(said.find("Riesig.ocm kann nicht gelesen werden: " + std::string(std::strerror(EFBIG))),
            std::string::npos) << said;
  ASSERT_EQ(laid.pages.size(), 1u);
  std::string names;
  for (const TextRun& run : laid.pages[0].texts) names += run.utf8 + " ";
  EXPECT_NE(names.find("RIESIG.ocm"), std::string::npos) << names;
}

}  // namespace
