// The places of labels drawn by the plan of their block: clear of the texts that keep their
// places, of the other labels, of fills and lines drawn before or after them, never moved through
// a plate; and unmoved without a plan.
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/drawing_file.h"
#include "drawings/tests/drawn_texts.h"
#include "drawings/tests/plot_fixture.h"
#include "viewer/page_layout.h"

namespace {

using print_list_view::GraphicTextInk;

class LabelPlaces : public PlotTest {
 protected:
  // The block over (0, 0)-(10, 10), y upward, drawn as the sketch draws it, with its labels
  // placed, into the print list. Gives the block's records.
  template <typename Steps>
  std::string Planned(Steps steps) {
    Clear();
    PlotLabelPlan plan;
    plan.Draw(list.file(), [&](std::FILE* f) {
      Plot_Begin_Block_Uniform(f, 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, nullptr);
      steps();
      Fprintf_If_Open(f, " -1\n");
    });
    return Written();
  }

  // The glyph box of the text as the viewer draws the block.
  GraphicTextInk Ink_Of(const std::string& text) {
    return drawings_test::Box_Of(drawings_test::Drawn_Texts(list.text()), text);
  }

  // The record numbers of the text's record 9: x, y, x, y, code.
  std::vector<double> Record_Of(const std::string& records, const std::string& text) {
    std::string line;
    for (char c : records) {
      if (c != '\n') {
        line += c;
        continue;
      }
      if (line.find("\xAE" + text + "\xAF") != std::string::npos) return Numbers(line);
      line.clear();
    }
    return {};
  }

  // A filled box in the colour.
  static void Plate(double x1, double y1, double x2, double y2, int red, int green, int blue) {
    Plot_Colour_RGB(red, green, blue);
    Plot_Fill_Colour(5);
    Plot_Filled_Box(x1, y1, x2, y2);
    Plot_Colour_RGB(0, 0, 0);
  }
};

TEST_F(LabelPlaces, ALabelKeepsClearOfTheTextsThatKeepTheirPlacesAndOfTheLabelsBeforeIt) {
  // A dimension text turned upright, a label centred on the same point, and two numbers on one
  // point: each label leaves a gap to the texts before it.
  const auto steps = [] {
    Plot_Set_Text_Angle(std::numbers::pi / 2.0);
    Plot_Text_At_Angle(2.0, 2.0, "19");
    Plot_Set_Text_Angle(0.0);
    Plot_Text_Aligned(2.0, 2.0, 2, 4, "%s", "HE300B");
    Plot_Text_Aligned(6.0, 6.0, 2, 1, "%s", "23");
    Plot_Text_Aligned(6.0, 6.0, 2, 1, "%s", "24");
    Plot_Text_Aligned(8.0, 8.0, 2, 3, "%s", "a5");
  };
  const std::string records = Planned(steps);
  EXPECT_GT(drawings_test::Apart(Ink_Of("19"), Ink_Of("HE300B")), 0.04) << records;
  EXPECT_GT(drawings_test::Apart(Ink_Of("23"), Ink_Of("24")), 0.04) << records;
  // A label clear of everything keeps its place and alignment.
  EXPECT_EQ(Record_Of(records, "a5"), (std::vector<double>{8.0, 8.0, 8.0, 8.0, 225.0}));
  // Without a plan every label keeps its place.
  Open_Upward_Block();
  steps();
  EXPECT_EQ(Record_Of(Written(), "HE300B"), (std::vector<double>{2.0, 2.0, 2.0, 2.0, 226.0}));
  EXPECT_EQ(Record_Of(Written(), "24"), (std::vector<double>{6.0, 6.0, 6.0, 6.0, 228.0}));
}

TEST_F(LabelPlaces, ALabelLeavesTheFillsAndLinesDrawnAfterItForAFreeTry) {
  // The number hangs from its point at the top edge of a plate drawn after it.
  struct Case {
    const char* what;
    bool line;          // a line along the plate's top edge
    bool whole_block;   // the plate covers the block: no try is free
    double code, y;     // where the number goes
  } cases[] = {
      {"stands on the plate's edge", false, false, 204.0, 5.0},
      {"stands half a step above the line", true, false, 204.0, 5.0 + 1e-3},
      {"keeps its place", false, true, 201.0, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string records = Planned([&] {
      Plot_Text_Aligned(5.0, 5.0, 0, 3, "%s", "22");
      if (c.whole_block)
        Plate(0.0, 0.0, 10.0, 10.0, 200, 200, 255);
      else
        Plate(4.0, 3.0, 7.0, 5.0, 200, 200, 255);
      if (c.line) Plot_Line(0.0, 5.0, 10.0, 5.0);
    });
    const std::vector<double> r = Record_Of(records, "22");
    ASSERT_EQ(r.size(), 5u) << records;
    EXPECT_EQ(r[4], c.code);
    EXPECT_DOUBLE_EQ(r[0], 5.0);
    if (c.y > 5.0)
      EXPECT_GT(r[1], 5.0);
    else
      EXPECT_DOUBLE_EQ(r[1], c.y);
  }
}

TEST_F(LabelPlaces, ALabelIsNotMovedThroughAPlateToFreeRoomBeyondIt) {
  // A thin light plate below the point and a dark one just above it: the number stays on the
  // light plate at its point rather than lie free below the thin plate, and it leaves the dark
  // plate.
  const std::string records = Planned([&] {
    Plot_Text_Aligned(5.0, 6.0, 0, 1, "%s", "21");
    Plate(0.0, 5.8, 10.0, 6.0, 200, 200, 255);
    Plate(0.0, 6.05, 10.0, 10.0, 30, 30, 150);
  });
  EXPECT_EQ(Record_Of(records, "21"), (std::vector<double>{5.0, 6.0, 5.0, 6.0, 201.0})) << records;
}

TEST_F(LabelPlaces, TheDrawingFileTakesEachLabelWhereItsRecordStands) {
  // Two labels on the edge of a plate, one that moves and one that keeps its place, and a text
  // that keeps its place: the drawing file of the placed block is the one of the same block
  // drawn with each label written straight at the point and alignment its record took.
  const auto plate = [] { Plate(4.0, 3.0, 7.0, 5.0, 200, 200, 255); };
  const auto entities = [](const auto& steps) -> std::string {
    testing_support::MemoryList file;
    Begin_Drawing_File(file.file(), 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, "%s", "Etiketten");
    steps();
    Pause_Drawing_File();
    return file.text();
  };
  std::string records;
  const std::string placed = entities([&] {
    records = Planned([&] {
      Plot_Text(1.0, 1.0, "HE300B");
      Plot_Text_Aligned(5.0, 5.0, 0, 3, "%s", "22");
      Plot_Text_Aligned(8.0, 8.0, 2, 3, "%s", "a5");
      plate();
    });
  });
  // The alignment codes of a record's code.
  const auto aligned = [&](const char* text) {
    const std::vector<double> r = Record_Of(records, text);
    EXPECT_EQ(r.size(), 5u) << records;
    for (const int h : {0, 4, 2})
      for (const int v : {3, 4, 1})
        if (r.size() == 5 && Plot_Alignment_Code(h, v) == static_cast<int>(r[4]))
          Plot_Text_Aligned(r[0], r[1], h, v, "%s", text);
  };
  const std::string straight = entities([&] {
    Open_Upward_Block();
    Plot_Text(1.0, 1.0, "HE300B");
    aligned("22");
    aligned("a5");
    plate();
  });
  EXPECT_NE(Record_Of(records, "22")[4], 201.0) << records;  // the label moved
  EXPECT_EQ(placed, straight);
}

}  // namespace
