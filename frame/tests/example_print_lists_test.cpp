// The print lists of the example positions as a reader sees them on the viewer's pages: headings
// stay with what follows them, markers and verdicts are not broken, a style is the one its own
// line asks for, the scale label of a sketch tells its true scale, and the sketches' labels do
// not cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "frame/tests/example_runs.h"
#include "viewer/markup_text.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "platform/zizuviverav/text_alignment.h"
#include "viewer/tests/page_checks.h"
#include "testing/own_process.h"

namespace {

using print_list_view::GraphicClip;
using print_list_view::GraphicShape;
using print_list_view::LaidOutList;
using print_list_view::PrintListDocument;

struct LaidOut {
  PrintListDocument document;
  LaidOutList pages;
};

LaidOut Lay_Out_Example(const std::string& name) {
  LaidOut out;
  const std::string list = frame_test::Refreshed_Print_List(name);
  EXPECT_FALSE(list.empty()) << name;
  std::string error;
  EXPECT_TRUE(print_list_view::Parse_Print_List(list, &out.document, &error)) << error;
  out.pages = print_list_view::Lay_Out_Print_List(out.document, name);
  return out;
}

const std::vector<std::string> kExamples = {"B160_01", "F162_01", "L163_01", "M160_02", "S160_03"};

TEST(ExamplePrintLists, NoPageEndsWithAHeadingAndNoMarkerIsBroken) {
  for (const std::string& name : kExamples) {
    SCOPED_TRACE(name);
    const LaidOut l = Lay_Out_Example(name);
    ASSERT_GT(l.pages.pages.size(), 1u);
    EXPECT_EQ(viewer_test::Page_Ending_With_Heading(l.pages), "");
    EXPECT_EQ(viewer_test::Split_Coloured_Marker(l.pages), "");
  }
}

std::string Without_Blanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

// Whether the line's own markup switches a text style on.
bool Own_Style(const std::string& cp850) {
  for (std::size_t i = 0; i + 1 < cp850.size(); ++i)
    if (static_cast<unsigned char>(cp850[i]) == 0xCE &&
        std::string("HSBbsu_").find(cp850[i + 1]) != std::string::npos)
      return true;
  return false;
}

TEST(ExamplePrintLists, NoTextIsBoldOrItalicUnlessItsOwnLineSaysSo) {
  const LaidOut l = Lay_Out_Example("B160_01");
  // The printed text of every line of the list, with whether its markup sets a style.
  std::vector<std::pair<std::string, bool>> sources;
  for (const print_list_view::Item& item : l.document.items) {
    if (item.kind == print_list_view::ItemKind::kTextLine)
      sources.emplace_back(Without_Blanks(print_list_view::Plain_Text(item.text)), Own_Style(item.text));
    if (item.kind == print_list_view::ItemKind::kTable)
      for (const std::string& row : item.table.rows)
        sources.emplace_back(Without_Blanks(print_list_view::Plain_Text(row)), Own_Style(row));
  }
  int checked = 0;
  for (std::size_t p = 0; p < l.pages.pages.size(); ++p) {
    const std::vector<viewer_test::PrintedLine> lines = viewer_test::Printed_Lines(l.pages.pages[p]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (!viewer_test::Is_Heading(lines[i - 1])) continue;
      bool styled = false;
      for (const print_list_view::TextRun* run : lines[i].runs) styled = styled || run->bold || run->italic;
      ++checked;
      if (!styled) continue;
      const std::string printed = Without_Blanks(lines[i].Text());
      const bool own = std::any_of(sources.begin(), sources.end(), [&](const auto& s) {
        return s.second && s.first.find(printed) != std::string::npos;
      });
      EXPECT_TRUE(own) << "page " << p + 1 << ": \"" << lines[i].Text() << "\" after \""
                       << lines[i - 1].Text() << "\"";
    }
  }
  EXPECT_GT(checked, 10);
  // The lines the style of the heading above them used to run into.
  for (const char* plain : {"Schubverzerrungen werden vernachlässigt.", "Stahlgüte S355",
                            "Querschnittswerte: A = "}) {
    bool found = false;
    for (const print_list_view::Page& page : l.pages.pages)
      for (const viewer_test::PrintedLine& line : viewer_test::Printed_Lines(page)) {
        if (line.Text().find(plain) == std::string::npos) continue;
        found = true;
        for (const print_list_view::TextRun* run : line.runs)
          EXPECT_FALSE(run->bold || run->italic || run->underline) << line.Text();
      }
    EXPECT_TRUE(found) << plain;
  }
}

TEST(ExamplePrintLists, AScaleLabelTellsTheScaleTheSketchIsPrintedAt) {
  // The block is written at the scale of its label; printed smaller or larger it would lie.
  int labelled = 0;
  for (const std::string& name : kExamples) {
    SCOPED_TRACE(name);
    const LaidOut l = Lay_Out_Example(name);
    const print_list_view::Graphic* block = nullptr;
    for (const print_list_view::Item& item : l.document.items)
      if (item.kind == print_list_view::ItemKind::kGraphic) {
        for (const print_list_view::GraphicRecord& r : item.graphic.records)
          if (r.text.find("Maßstab 1:"_cp) != std::string::npos) block = &item.graphic;
        if (block) break;
      }
    if (!block) continue;
    ++labelled;
    // The printed block of the label.
    const GraphicClip* printed = nullptr;
    for (const print_list_view::Page& page : l.pages.pages)
      for (const GraphicClip& g : page.graphics)
        for (const GraphicShape& s : g.shapes)
          if (s.kind == GraphicShape::Kind::kText && s.utf8.find("Maßstab 1:") == 0) printed = &g;
    ASSERT_NE(printed, nullptr);
    EXPECT_NEAR(printed->width / std::fabs(block->x2 - block->x1), 1.0, 0.02);
    EXPECT_NEAR(printed->height / std::fabs(block->y2 - block->y1), 1.0, 0.02);
  }
  EXPECT_GT(labelled, 0);  // the fatigue example keeps its fixed scale and its label
}

// The glyph box of a text of a graphic block as the viewer draws it (ascenders and descenders
// included), page cm; none for a text of blanks.
using Box = print_list_view::GraphicTextInk;

bool Closer_Than(const Box& a, const Box& b, double gap) {
  return a.x1 < b.x2 + gap && b.x1 < a.x2 + gap && a.y1 < b.y2 + gap && b.y1 < a.y2 + gap;
}

// Whether the polygon (filled even-odd, as the viewer fills it) covers some of the box: looked at
// on a grid of points a twentieth of a millimetre apart inside the box.
bool Covers(const GraphicShape& fill, const Box& b) {
  constexpr double kGrid = 0.005;
  const std::size_t n = fill.xs.size();
  for (double y = b.y1 + kGrid / 2; y < b.y2; y += kGrid)
    for (double x = b.x1 + kGrid / 2; x < b.x2; x += kGrid) {
      int crossings = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const double ax = fill.xs[i], ay = fill.ys[i], bx = fill.xs[(i + 1) % n], by = fill.ys[(i + 1) % n];
        if ((ay <= y) != (by <= y) && x < ax + (y - ay) / (by - ay) * (bx - ax)) ++crossings;
      }
      if (crossings % 2 == 1) return true;
    }
  return false;
}

struct Label {
  const GraphicShape* shape;
  Box box;
};

// The texts of a block with their glyph boxes, and its drawn fills (a fill of the paper's white
// is none).
std::vector<Label> Labels(const GraphicClip& g) {
  std::vector<Label> labels;
  for (const GraphicShape& s : g.shapes)
    if (const std::optional<Box> box = print_list_view::Graphic_Text_Ink(s)) labels.push_back({&s, *box});
  return labels;
}
std::vector<const GraphicShape*> Fills(const GraphicClip& g) {
  std::vector<const GraphicShape*> fills;
  for (const GraphicShape& s : g.shapes)
    if (s.kind == GraphicShape::Kind::kPolygon && s.colour != 0xFFFFFF) fills.push_back(&s);
  return fills;
}

// Page cm by which two texts of a sketch stay apart at least.
constexpr double kApart = 0.02;

TEST(ExamplePrintLists, TheLabelsOfASketchNeitherTouchNorLieOnItsFillsWhereTheyHadAFreePlace) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  int sketches = 0;
  for (const std::string& name : kExamples) {
    SCOPED_TRACE(name);
    const LaidOut l = Lay_Out_Example(name);
    for (std::size_t p = 0; p < l.pages.pages.size(); ++p)
      for (const GraphicClip& g : l.pages.pages[p].graphics) {
        const std::vector<Label> labels = Labels(g);
        if (labels.size() < 5) continue;  // the logo, heading numbers and small pictures
        ++sketches;
        const std::vector<const GraphicShape*> fills = Fills(g);
        for (std::size_t i = 0; i < labels.size(); ++i)
          for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Closer_Than(labels[i].box, labels[j].box, kApart) &&
                         !viewer_test::Number_And_Its_Decimal(*labels[i].shape, *labels[j].shape))
                << "page " << p + 1 << ": \"" << labels[i].shape->utf8 << "\" and \""
                << labels[j].shape->utf8 << "\"";
        // A label of the sketch's own (written level, not along a dimension line) that lies on a
        // fill had no other side of its point free: off the fills, off the other texts and inside
        // the block.
        for (const Label& label : labels) {
          if (label.shape->angle != 0.0) continue;
          const auto on_fill = [&](const Box& b) {
            return std::any_of(fills.begin(), fills.end(), [&](const GraphicShape* f) { return Covers(*f, b); });
          };
          if (!on_fill(label.box)) continue;
          using text_alignment::Edge;
          using text_alignment::End;
          for (const End end : {End::kLeft, End::kRight})
            for (const Edge edge : {Edge::kTop, Edge::kBaseline}) {
              GraphicShape other = *label.shape;
              other.end = end;
              other.edge = edge;
              const Box b = *print_list_view::Graphic_Text_Ink(other);
              const bool inside = b.x1 >= g.x && b.y1 >= g.y && b.x2 <= g.x + g.width && b.y2 <= g.y + g.height;
              const bool clear = std::none_of(labels.begin(), labels.end(), [&](const Label& o) {
                return o.shape != label.shape && Closer_Than(o.box, b, kApart);
              });
              EXPECT_FALSE(inside && clear && !on_fill(b))
                  << "page " << p + 1 << ": \"" << label.shape->utf8 << "\" lies on a fill";
            }
        }
      }
  }
  EXPECT_GE(sketches, 5);
}

// Whether the text is a value: a number, signed or not.
bool Starts_With_Value(const std::string& text) {
  const std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return false;
  const char c = text[at];
  return (c >= '0' && c <= '9') || ((c == '-' || c == '+' || c == '.') && at + 1 < text.size() &&
                                    text[at + 1] >= '0' && text[at + 1] <= '9');
}

TEST(ExamplePrintLists, NoValueStartsALineWhoseEqualsSignEndedTheLineBefore) {
  for (const std::string& name : kExamples) {
    SCOPED_TRACE(name);
    const LaidOut l = Lay_Out_Example(name);
    for (std::size_t p = 0; p < l.pages.pages.size(); ++p) {
      const std::vector<viewer_test::PrintedLine> lines = viewer_test::Printed_Lines(l.pages.pages[p]);
      for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string before = lines[i - 1].Text();
        const std::size_t last = before.find_last_not_of(' ');
        if (last == std::string::npos || before[last] != '=') continue;
        EXPECT_FALSE(Starts_With_Value(lines[i].Text()))
            << "page " << p + 1 << ": \"" << before << "\" / \"" << lines[i].Text() << "\"";
      }
    }
  }
}

}  // namespace
