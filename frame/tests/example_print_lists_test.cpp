// The print lists of the example positions as a reader sees them on the viewer's pages: headings
// stay with what follows them, markers and verdicts are not broken, a style is the one its own
// line asks for, the scale label of a sketch tells its true scale, and the sketches' labels do
// not cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "frame/tests/example_runs.h"
#include "viewer/markup_text.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "viewer/tests/page_checks.h"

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

// The sketch block of the first page: the graphic that holds the most texts.
const GraphicClip* Sketch_Block(const LaidOutList& pages) {
  const GraphicClip* sketch = nullptr;
  std::size_t most = 0;
  if (pages.pages.empty()) return nullptr;
  for (const GraphicClip& g : pages.pages[0].graphics) {
    const std::size_t texts = static_cast<std::size_t>(std::count_if(
        g.shapes.begin(), g.shapes.end(), [](const GraphicShape& s) { return s.kind == GraphicShape::Kind::kText; }));
    if (texts > most) {
      most = texts;
      sketch = &g;
    }
  }
  return sketch;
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

// A text's box on the page: its anchor, alignment and height, the width from the number of its
// characters (DejaVu Sans: about 0.8 of a capital's height per character on the average), turned
// with the text.
struct Box {
  double x1, y1, x2, y2;
};

Box Text_Box(const GraphicShape& s) {
  std::size_t chars = 0;
  for (unsigned char c : s.utf8)
    if ((c & 0xC0) != 0x80) ++chars;
  const double width = 0.8 * s.cap_height * static_cast<double>(chars), height = s.cap_height;
  const double along = s.horizontal == 0 ? 0.0 : s.horizontal == 1 ? -width / 2 : -width;
  const double across = s.vertical == 1 ? 0.0 : s.vertical == 2 ? -height / 2 : -height;
  const double x = s.xs.empty() ? 0.0 : s.xs[0], y = s.ys.empty() ? 0.0 : s.ys[0];
  // Along the text at the angle counter-clockwise on the page (y runs down), across it downward.
  const double a = s.angle * std::numbers::pi / 180.0;
  const double dx = std::cos(a), dy = -std::sin(a), nx = std::sin(a), ny = std::cos(a);
  Box box{1e9, 1e9, -1e9, -1e9};
  for (const double u : {along, along + width})
    for (const double v : {across, across + height}) {
      const double px = x + u * dx + v * nx, py = y + u * dy + v * ny;
      box = {std::min(box.x1, px), std::min(box.y1, py), std::max(box.x2, px), std::max(box.y2, py)};
    }
  return box;
}

TEST(ExamplePrintLists, NoTwoLabelsOfASketchCoverEachOther) {
  for (const std::string name : {"F162_01", "L163_01"}) {
    SCOPED_TRACE(name);
    const LaidOut l = Lay_Out_Example(name);
    const GraphicClip* sketch = Sketch_Block(l.pages);
    ASSERT_NE(sketch, nullptr);
    std::vector<std::pair<Box, std::string>> labels;
    for (const GraphicShape& s : sketch->shapes)
      if (s.kind == GraphicShape::Kind::kText && s.utf8.find_first_not_of(' ') != std::string::npos)
        labels.emplace_back(Text_Box(s), s.utf8);
    ASSERT_GT(labels.size(), 10u);
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const Box& a = labels[i].first;
        const Box& b = labels[j].first;
        const bool cover = a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
        EXPECT_FALSE(cover) << "\"" << labels[i].second << "\" and \"" << labels[j].second << "\"";
      }
  }
}

}  // namespace
