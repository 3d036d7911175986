// The print lists of the positions as the PDF shows them: the legend below a result table read
// from the painted page gives the list's lines, in their order, every index after its letter;
// and the dimension numbers of a sketch stand apart, so that no two read as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/checked_positions.h"
#include "position/position_record.h"
#include "position/print_options.h"
#include "testing/golden.h"
#include "viewer/markup_text.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "viewer/tests/page_checks.h"

namespace {

using frame_test::PositionChange;
using frame_test::ProgramRun;
using print_list_view::GraphicShape;
using print_list_view::Item;
using print_list_view::ItemKind;
using testing_support::TempDir;

constexpr double kPointsPerCm = 72.0 / 2.54;

// The print options of a new position (a position file that is not there yet): the defaults of
// its application.
void New_Position_Print_Options(DetailsPosition* p) {
  static DetailsPosition fresh;
  Reset_Details_Position(&fresh);
  Copy_Print_Options(&fresh.print_options, &p->print_options);
  Release_Details_Position(&fresh);
}

struct Road {
  const char* example;
  const char* what;
  PositionChange change;
};

// The roads of the checks that end with a result table: the plate-buckling methods and objects,
// and the load introduction on the top and on the bottom flange, with and without a rail.
std::vector<Road> Roads_With_A_Result_Table() {
  const PositionChange as_is = [](DetailsPosition*) {};
  return {
      {"B160_01", "effective cross-section", as_is},
      {"M160_02", "four combinations", as_is},
      {"S160_03", "reduced stress method, eigenvalue tool", as_is},
      {"S160_03", "effective cross-section, a stiffener near a flange",
       frame_test::Web_With_One_Stiffener_Near_A_Flange},
      {"S160_03", "stiffened box girder", frame_test::Box_Girder_Under_Compression(true)},
      {"B160_01", "rolled girder with a stiffener", frame_test::Rolled_Girder_With_A_Stiffener},
      {"L163_01", "load bearer", as_is},
      {"L163_01", "ribs under the load bearer", frame_test::Ribs_Under_The_Load_Bearer},
      {"L163_01", "welded rail", frame_test::Rail_On_The_Top_Flange(false)},
      {"L163_01", "bolted rail", frame_test::Rail_On_The_Top_Flange(true)},
      {"L163_01", "wheels under the bottom flange", frame_test::Wheels_On_The_Bottom_Flange},
      {"L163_01", "welded girder of class 4",
       frame_test::Load_Introduction_On_A_Welded_Girder(true)},
  };
}

// The list of the road at the print options of a new position, read as the viewer reads it;
// false when the application number is fixed in this process.
bool Road_List(const Road& road, print_list_view::PrintListDocument* document) {
  TempDir dir;
  ProgramRun run;
  const PositionChange change = road.change;
  if (!frame_test::Run_Changed(dir, road.example,
                               [change](DetailsPosition* p) {
                                 change(p);
                                 New_Position_Print_Options(p);
                               },
                               run))
    return false;
  EXPECT_TRUE(run.listed) << road.example << ", " << road.what;
  std::string error;
  EXPECT_TRUE(print_list_view::Parse_Print_List(run.list, document, &error)) << error;
  return true;
}

// The lists of all the roads, each with its label, or none when the application number is fixed
// in this process. Every child process that writes one is started before the first page is laid
// out: the layout's font library starts threads, and a child forked beside a thread that holds a
// lock of the allocator would wait for it for ever.
struct RoadList {
  std::string label;
  print_list_view::PrintListDocument document;
};
std::optional<std::vector<RoadList>> Road_Lists(const std::vector<Road>& roads) {
  std::vector<RoadList> lists;
  for (const Road& road : roads) {
    RoadList list{std::string(road.example) + ", " + road.what, {}};
    if (!Road_List(road, &list.document)) return std::nullopt;
    lists.push_back(std::move(list));
  }
  return lists;
}

std::string Without_Blanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

// The lines of the legends below the result tables (the paragraph that follows a table and
// explains its columns), as their printed texts (UTF-8).
std::vector<std::string> Legend_Lines(const print_list_view::PrintListDocument& document) {
  std::vector<std::string> lines;
  bool after_table = false, in_legend = false;
  for (const Item& item : document.items) {
    switch (item.kind) {
      case ItemKind::kTable:
        after_table = true;
        break;
      case ItemKind::kParagraphBegin:
        in_legend = after_table;
        after_table = false;
        break;
      case ItemKind::kTextLine:
        if (in_legend) {
          const std::string text = print_list_view::Plain_Text(item.text);
          if (text.find_first_not_of(' ') != std::string::npos) lines.push_back(text);
        }
        break;
      case ItemKind::kParagraphEnd:
        in_legend = after_table = false;
        break;
      default:
        break;
    }
  }
  // A legend names what the columns' symbols mean.
  std::vector<std::string> legend;
  for (const std::string& line : lines)
    if (line.find("Ausnutzung") != std::string::npos) legend.push_back(line);
  return legend;
}

// A word of the painted PDF (pdftotext's boxes, points from the page's upper left corner).
struct Word {
  double x1, y1, x2, y2;
  std::string utf8;
};

std::string Unescaped(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + 1))
      s.replace(at, std::string(entity).size(), character);
  return s;
}

double Attribute(const std::string& tag, const char* name) {
  const std::string key = std::string(name) + "=\"";
  const std::size_t at = tag.find(key);
  return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + key.size());
}

// The words of each page of the PDF as poppler reads them.
std::vector<std::vector<Word>> Pdf_Words(const std::string& pdf) {
  std::vector<std::vector<Word>> pages;
  const std::string command = "pdftotext -enc UTF-8 -bbox '" + pdf + "' -";
  std::FILE* out = popen(command.c_str(), "r");
  if (!out) return pages;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  pclose(out);
  for (std::size_t at = 0; (at = text.find('<', at)) != std::string::npos;) {
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = text.substr(at, end - at + 1);
    if (tag.rfind("<page ", 0) == 0) pages.emplace_back();
    if (tag.rfind("<word ", 0) == 0 && !pages.empty()) {
      const std::size_t close = text.find("</word>", end);
      pages.back().push_back({Attribute(tag, "xMin"), Attribute(tag, "yMin"), Attribute(tag, "xMax"),
                              Attribute(tag, "yMax"),
                              Unescaped(text.substr(end + 1, close - end - 1))});
      at = close;
      continue;
    }
    at = end;
  }
  return pages;
}

// The painted words of a printed line of the given baseline and font size (cm): those whose
// middle lies from 0.8 of the size above the baseline to 0.4 below it (its indices and exponents;
// the lines above and below keep theirs out), left to right.
std::vector<Word> Words_Of_Line(const std::vector<Word>& words, double baseline, double size) {
  std::vector<Word> line;
  const double b = baseline * kPointsPerCm, s = size * kPointsPerCm;
  for (const Word& w : words) {
    const double middle = (w.y1 + w.y2) / 2.0;
    if (middle > b - 0.8 * s && middle < b + 0.4 * s) line.push_back(w);
  }
  std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.x1 < b.x1; });
  return line;
}

TEST(PrintedPages, TheLegendOfEveryResultTableReadsAsTheListsLines) {
  const auto lists = Road_Lists(Roads_With_A_Result_Table());
  if (!lists) GTEST_SKIP() << "the application number is fixed in this process";
  for (const auto& [label, document] : *lists) {
    SCOPED_TRACE(label);
    const std::vector<std::string> legend = Legend_Lines(document);
    const print_list_view::LaidOutList pages = print_list_view::Lay_Out_Print_List(document, label);
    TempDir dir;
    std::string error;
    ASSERT_TRUE(print_list_view::Write_Pdf(pages, dir.file("list.pdf"), &error)) << error;
    const std::vector<std::vector<Word>> painted = Pdf_Words(dir.file("list.pdf"));
    ASSERT_EQ(painted.size(), pages.pages.size());

    // The printed lines of all pages in their order, with their pages.
    struct Printed {
      std::size_t page;
      viewer_test::PrintedLine line;
    };
    std::vector<Printed> printed;
    for (std::size_t p = 0; p < pages.pages.size(); ++p)
      for (const viewer_test::PrintedLine& line : viewer_test::Printed_Lines(pages.pages[p]))
        printed.push_back({p, line});

    // Each line of the legend is the next printed lines (one, or more where it wraps); each of
    // them painted reads as laid out, its words apart.
    int judged = 0;
    std::size_t next = 0;
    for (const std::string& wanted : legend) {
      const std::string text = Without_Blanks(wanted);
      std::size_t k = next;
      while (k < printed.size() && (Without_Blanks(printed[k].line.Text()).empty() ||
                                    text.rfind(Without_Blanks(printed[k].line.Text()), 0) != 0))
        ++k;
      ASSERT_LT(k, printed.size()) << "not printed: \"" << wanted << "\"";
      std::string laid_out, read;
      for (; k < printed.size() && laid_out.size() < text.size(); ++k) {
        const Printed& p = printed[k];
        laid_out += Without_Blanks(p.line.Text());
        double size = 0.0;
        for (const print_list_view::TextRun* run : p.line.runs) size = std::max(size, run->size);
        const std::vector<Word> words = Words_Of_Line(painted[p.page], p.line.baseline, size);
        for (std::size_t i = 0; i < words.size(); ++i) {
          read += words[i].utf8;
          if (i > 0) {
            EXPECT_LE(words[i - 1].x2, words[i].x1 + 0.05)
                << "page " << p.page + 1 << ": \"" << words[i].utf8 << "\" drawn over \""
                << words[i - 1].utf8 << "\" in \"" << wanted << "\"";
          }
        }
      }
      next = k;
      EXPECT_EQ(laid_out, text);
      EXPECT_EQ(read, text) << "painted";
      ++judged;
    }
    std::printf("%s: %d legend lines judged\n", label.c_str(), judged);
    EXPECT_GT(judged, 0) << "no legend below a result table";
  }
}


// Every road of the checks, with its sketch: those of the result tables, the fatigue checks
// with a welded and a bolted rail and with the wheels under the bottom flange, and the single
// plate panel.
std::vector<Road> Sketched_Roads() {
  std::vector<Road> roads = Roads_With_A_Result_Table();
  const PositionChange as_is = [](DetailsPosition*) {};
  roads.push_back({"F162_01", "welded rail", as_is});
  roads.push_back({"F162_01", "bolted rail", frame_test::Fatigue_With_Bolted_Rail});
  roads.push_back({"F162_01", "own detail categories", frame_test::Own_Detail_Categories});
  roads.push_back({"F162_01", "wheels under the bottom flange",
                   frame_test::Fatigue_With_Wheels_On_The_Bottom_Flange});
  roads.push_back({"B160_01", "single panel", frame_test::Single_Panel_With_Given_Stresses});
  return roads;
}

// A dimension's number: digits, with a decimal point in metres.
bool Is_Number(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
         text.find_first_of("0123456789") != std::string::npos;
}

// How far apart two boxes are (cm): the larger of their distances across and along the page,
// below 0 where they overlap.
double Gap(const print_list_view::GraphicTextInk& a, const print_list_view::GraphicTextInk& b) {
  return std::max(std::max(a.x1 - b.x2, b.x1 - a.x2), std::max(a.y1 - b.y2, b.y1 - a.y2));
}

// The gap between two dimension labels (cm): about half the width of a figure of their text, so
// that two numbers never read as one.
constexpr double kDimensionGap = 0.1;

// The sketches of the built positions (the roads of the checks, and a rolled girder whose web
// chain holds a flange's thickness beside a stiffener's distance): every two labels of the
// dimension lines stand apart by a gap, except a number and the decimal written small after it,
// and each is drawn whole inside its block.
TEST(PrintedPages, TheDimensionLabelsOfEverySketchStandApart) {
  const auto lists = Road_Lists(Sketched_Roads());
  if (!lists) GTEST_SKIP() << "the application number is fixed in this process";
  for (const auto& [label, document] : *lists) {
    SCOPED_TRACE(label);
    const print_list_view::LaidOutList pages = print_list_view::Lay_Out_Print_List(document, label);
    int judged = 0;
    for (std::size_t p = 0; p < pages.pages.size(); ++p)
      for (const print_list_view::GraphicClip& g : pages.pages[p].graphics) {
        std::vector<std::pair<const GraphicShape*, print_list_view::GraphicTextInk>> numbers;
        for (const GraphicShape& s : g.shapes)
          if (Is_Number(s.utf8))
            if (const auto box = print_list_view::Graphic_Text_Ink(s)) {
              numbers.emplace_back(&s, *box);
              // Drawn whole: inside the block, which clips what lies beyond it.
              EXPECT_TRUE(box->x1 >= g.x && box->y1 >= g.y && box->x2 <= g.x + g.width &&
                          box->y2 <= g.y + g.height)
                  << "page " << p + 1 << ": \"" << s.utf8 << "\" cut off at the block's edge";
            }
        for (std::size_t i = 0; i < numbers.size(); ++i)
          for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const auto& [a, box_a] = numbers[i];
            const auto& [b, box_b] = numbers[j];
            if (viewer_test::Number_And_Its_Decimal(*a, *b)) continue;
            ++judged;
            const double gap = Gap(box_a, box_b);
            EXPECT_GE(gap, kDimensionGap) << "page " << p + 1 << ": \"" << a->utf8 << "\" and \""
                                          << b->utf8 << "\" " << gap << " cm apart";
          }
      }
    std::printf("%s: %d pairs of dimension labels judged\n", label.c_str(), judged);
    EXPECT_GT(judged, 0) << "no sketch with dimensions";
  }
}

}  // namespace
