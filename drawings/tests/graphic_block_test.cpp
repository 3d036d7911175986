// The head of a graphic block, the state of the writer and the primitives' records.
#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "drawings/tests/plot_fixture.h"
#include "testing/message_capture.h"

namespace {

using GraphicBlock = PlotTest;

// The first flag row covers captions 1 to 3, the second captions 4 to 6, and each row is followed
// by its own present captions. The fifth alone therefore gives 0 0 0, then 0 1 0 and its text. The
// line after -1 holds x1 x2 y1 y2 in that order.
TEST_F(GraphicBlock, HeadsWriteTheFlagLinesAndOnlyThePresentCaptions) {
  // Value initialisation leaves the other five lines empty, and an empty line counts as absent
  // just as a null pointer does.
  GraphicCaptions only_fifth{};
  std::snprintf(only_fifth.lines[4], 80, "%s", "Schnitt A-A");
  GraphicCaptions first_and_sixth{};
  std::snprintf(first_and_sixth.lines[0], 80, "%s", "oben");
  std::snprintf(first_and_sixth.lines[5], 80, "%s", "unten");
  struct Case {
    const GraphicCaptions* captions;
    const char* head;
  } cases[] = {
      {nullptr, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"},
      {&only_fifth, "#SHOWGRAFIC\n 0 0 0\n 0 1 0\n Schnitt A-A\n-1\n"},
      {&first_and_sixth, "#SHOWGRAFIC\n 1 0 0\n oben\n 0 0 1\n unten\n-1\n"},
  };
  for (const Case& c : cases) {
    Clear();
    Plot_Begin_Block_Uniform(list.file(), 0.0, 0.0, 2.0, 1.0, 1.0, 0.0, c.captions);
    EXPECT_EQ(Written(), std::string(c.head) + "0.000000 2.000000 0.000000 1.000000\n");
  }
}

TEST_F(GraphicBlock, ADownwardBlockKeepsItsExtentAndSetsTheDirectionCodes) {
  Plot_Begin_Block_Uniform(list.file(), 0.0, 26.0, 15.0, 0.0, 1.0, 0.0, nullptr);
  EXPECT_NE(Written().find("\n0.000000 15.000000 26.000000 0.000000\n"), std::string::npos);
  EXPECT_EQ(Plot_State.y_downward, 1);
  EXPECT_EQ(Plot_State.orientation, -1);
  // A direction code is 1 where the block's coordinate grows (x from 0 to 15) and 2 where it falls
  // (y from 26 to 0).
  EXPECT_EQ(Plot_State.x_direction, 1);
  EXPECT_EQ(Plot_State.y_direction, 2);
  EXPECT_EQ(Plot_State.extent_sum, 26.0);
}

TEST_F(GraphicBlock, ATurnedBlockTakesTheBoundingBoxOfItsTurnedCorners) {
  // A quarter turn: x' = y, y' = -x. The corners (0,0) (4,0) (4,2) (0,2) become x' 0..2, y' -4..0.
  Plot_Begin_Block_Uniform(list.file(), 0.0, 0.0, 4.0, 2.0, 2.0, std::numbers::pi / 2.0, nullptr);
  // The scale 2 applies after the turn: x' 0..2 becomes 0..4 and y' -4..0 becomes -8..0.
  EXPECT_NE(Written().find("\n0.000000 4.000000 -8.000000 0.000000\n"), std::string::npos);
  // An angle that rounds to 0 at three decimals keeps the extent but still turns the records.
  Clear();
  Plot_Begin_Block_Uniform(list.file(), 0.0, 0.0, 10.0, 5.0, 1.0, 0.0004, nullptr);
  // Both ends are one point, and the line is still written. The turn gives x' = 10 cos 0.0004 =
  // 9.9999992, printed as 9.999999, and y' = -10 sin 0.0004 = -0.004.
  Plot_Line(10.0, 0.0, 10.0, 0.0);
  EXPECT_EQ(Written(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
            " 1  9.999999 -0.004000 9.999999 -0.004000\n");
}

// Drawing calls after a null list must stay harmless, while the state is set as usual: of the
// scales 2 and 3 the larger becomes max_scale.
TEST_F(GraphicBlock, ANullPrintListSetsTheStateButWritesNothing) {
  Plot_Begin_Block(nullptr, 0.0, 0.0, 5.0, 5.0, 2.0, 3.0, 0.0, nullptr);
  Plot_Line(0.0, 0.0, 1.0, 1.0);
  EXPECT_EQ(Plot_State.max_scale, 3.0);
  EXPECT_EQ(list.text(), "");
}

// A restore copies the slot without emptying it, so the second restore gives 2.0 again and the
// angle 1.0 is lost. Saves and restores write their records even so: 30 and 52 for a save, 31 and
// 53 for a restore, and only 30 and 31 once extended records are off.
TEST_F(GraphicBlock, TheOneSaveSlotIsOverwrittenByANestedSave) {
  Open_Upward_Block();
  Plot_Set_Text_Angle(1.0);
  Plot_Save_State();
  Plot_Set_Text_Angle(2.0);
  Plot_Save_State();
  Plot_Set_Text_Angle(3.0);
  Plot_Restore_State();
  EXPECT_DOUBLE_EQ(Plot_Get_Text_Angle(), 2.0);
  Plot_Restore_State();
  EXPECT_DOUBLE_EQ(Plot_Get_Text_Angle(), 2.0);
  Plot_Set_Extended_Records(0);
  Plot_Save_State();
  Plot_Restore_State();
  EXPECT_EQ(Written(), " 30\n 52\n 30\n 52\n 31\n 53\n 31\n 53\n 30\n 31\n");
}

TEST_F(GraphicBlock, TheScaleIsTheFirstThatFitsOrNoneWithAMessage) {
  const double denominators[] = {10.0, 20.0, 50.0};
  // The result is an index into the denominators. 100 / 10 = 10 exceeds the width 6, while 100 /
  // 20 = 5 fits 6 by 10, hence index 1. In the failing call even 100 / 50 = 2 exceeds 1.
  EXPECT_EQ(Plot_Choose_Scale(6.0, 10.0, 100.0, 100.0, 3, denominators), 1);
  EXPECT_EQ(Plot_Choose_Scale(20.0, 20.0, 100.0, 100.0, 3, denominators), 0);
  // The capture has to exist before the call that fails, or its message would not be collected.
  testing_support::MessageCapture messages;
  EXPECT_EQ(Plot_Choose_Scale(1.0, 1.0, 100.0, 100.0, 3, denominators), -1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_NE(messages.shown()[0].find("Benötigter Maßstab für Darstellung in der Druckliste zu klein!"_cp),
            std::string::npos);
}

TEST_F(GraphicBlock, PolylinesCloseForAPositiveCountAndStayOpenForANegativeOne) {
  const double x[] = {0.0, 1.0, 1.0}, y[] = {0.0, 0.0, 1.0};
  // Three points give the two edges between them plus the closing one; -3 drops the closing one. A
  // single point writes no line for either sign.
  struct Case { int count; std::size_t lines; } cases[] = {{3, 3}, {-3, 2}, {1, 0}, {-1, 0}};
  Open_Upward_Block();
  for (const Case& c : cases) {
    Clear();
    Plot_Polyline(c.count, x, y);
    EXPECT_EQ(Records("1").size(), c.lines) << c.count;
  }
}

TEST_F(GraphicBlock, FilledBoxesOrderTheirCornersAlongTheBlocksAxes) {
  Open_Upward_Block();
  Plot_Filled_Box(2.0, 5.0, 1.0, 3.0);
  // The first corner in the record is the upper left one as the block lies on the page. With y
  // upward that takes the larger y, 5; in the reversed block below it takes x = 2 and the smaller
  // y, 3.
  EXPECT_EQ(Written(), " 24  1.000000 5.000000 2.000000 3.000000\n");
  // x reversed and y downward: descending in both.
  Plot_Begin_Block_Uniform(list.file(), 10.0, 10.0, 0.0, 0.0, 1.0, 0.0, nullptr);
  Clear();
  Plot_Filled_Box(2.0, 5.0, 1.0, 3.0);
  EXPECT_EQ(Written(), " 24  2.000000 3.000000 1.000000 5.000000\n");
}

TEST_F(GraphicBlock, APolygonWidensTheExtentByItsExtremes) {
  Open_Upward_Block();
  // The extent starts empty after the reset: the smallest x comes out as 10, not as the 0 where
  // the block begins.
  Plot_Reset_Extent();
  const double x[] = {20.0, 10.0, 15.0}, y[] = {1.0, 3.0, -2.0};
  Plot_Filled_Polygon(3, x, y);
  double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  Plot_Get_Extent(&min_x, &min_y, &max_x, &max_y);
  EXPECT_EQ(min_x, 10.0);
  EXPECT_EQ(max_x, 20.0);
  EXPECT_EQ(min_y, -2.0);
  EXPECT_EQ(max_y, 3.0);
  EXPECT_EQ(Records("18").size(), 1u);
  // Without fill colours the polygon is left out.
  Clear();
  Plot_Set_Fill_Colours(0);
  Plot_Filled_Polygon(3, x, y);
  EXPECT_EQ(Written(), "");
}

TEST_F(GraphicBlock, PointCountsOfSectorsCirclesRingsAndSlots) {
  Open_Upward_Block();
  struct Case {
    // The lambdas capture nothing, so they convert to plain function pointers; they draw through
    // the shared Plot_State that the opened block has set.
    void (*draw)();
    int points;
  } cases[] = {
      {[] { Plot_Filled_Sector(0.0, 0.0, 2.0, 0.0, 10.0); }, 3},
      {[] { Plot_Filled_Sector(0.0, 0.0, 2.0, 0.0, 80.0); }, 3 + 7},
      {[] { Plot_Filled_Circle(0.0, 0.0, 2.0); }, 32},
      {[] { Plot_Filled_Ring(0.0, 0.0, 2.0, 1.0); }, 66},
      {[] { Plot_Filled_Slot(0.0, 0.0, 4.0, 1.0); }, 34},
      {[] { Plot_Filled_Slot(0.0, 0.0, 1.0, 4.0); }, 34},
  };
  for (const Case& c : cases) {
    Clear();
    c.draw();
    const std::vector<std::string> records = Records("18");
    ASSERT_EQ(records.size(), 1u);
    const std::vector<double> values = Numbers(records[0]);
    EXPECT_EQ(values[0], c.points);
    // A polygon record holds its point count and then an x and a y for each point: the 10 points
    // of the 80 degree sector make 21 numbers.
    EXPECT_EQ(values.size(), 1u + 2u * c.points);
  }
}

TEST_F(GraphicBlock, AFullArcStepsBySixteenthsOfPiAndEndsAtItsStart) {
  Open_Upward_Block();
  // The third argument is the diameter, so the arc starts at x = 1; the angles are in degrees.
  Plot_Arc(0.0, 0.0, 2.0, 0.0, 360.0);
  const std::vector<std::string> lines = Records("1");
  // A full turn takes 32 steps of pi / 16; a further short piece at the end is allowed. The check
  // must stop the test, because front and back need a filled vector.
  ASSERT_GE(lines.size(), 32u);
  const std::vector<double> first = Numbers(lines.front()), last = Numbers(lines.back());
  EXPECT_NEAR(first[0], 1.0, 1e-6);
  EXPECT_NEAR(first[2], std::cos(std::numbers::pi / 16.0), 1e-6);
  EXPECT_NEAR(first[3], std::sin(std::numbers::pi / 16.0), 1e-6);
  EXPECT_NEAR(last[2], first[0], 1e-6);
  EXPECT_NEAR(last[3], first[1], 1e-6);
  // A half arc takes the finer step.
  Clear();
  Plot_Arc(0.0, 0.0, 2.0, 0.0, 180.0);
  EXPECT_NEAR(Numbers(Records("1").front())[3], std::sin(std::numbers::pi / 32.0), 1e-6);
}

TEST_F(GraphicBlock, AHoleTouchingTheOuterEdgeIsLeftOut) {
  Open_Upward_Block();
  // The hole begins at x = 0, on the box's left edge, so one box record remains, still followed by
  // record 20 with 0. Moved in to x = 1, the hole adds a second record 24.
  Plot_Filled_Box_With_Hole(0.0, 0.0, 4.0, 4.0, 0.0, 1.0, 2.0, 2.0);
  EXPECT_EQ(Written(), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n");
  Clear();
  Plot_Filled_Box_With_Hole(0.0, 0.0, 4.0, 4.0, 1.0, 1.0, 2.0, 2.0);
  EXPECT_EQ(Records("24").size(), 2u);
}

TEST_F(GraphicBlock, AnOpenArrowIsBracketedAndDrawsShaftAndHead) {
  Open_Upward_Block();
  Plot_Open_Arrow(0.0, 0.0, 10.0, 0.0, 2.0, 1.0);
  const std::vector<std::string> lines = Records("1");
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<double> shaft = Numbers(lines[0]), side = Numbers(lines[1]);
  EXPECT_NEAR(shaft[2], 10.0, 1e-6);
  EXPECT_NEAR(side[2], 2.0, 1e-6);
  // The head sits at the arrow's start: its side ends 2 along the shaft and half the head width 1
  // off it. The absolute value leaves open which side is drawn first.
  EXPECT_NEAR(std::fabs(side[3]), 0.5, 1e-6);
  // These are the two records that Plot_Save_State writes with extended records on.
  EXPECT_EQ(Written().substr(0, 8), " 30\n 52\n");
}

TEST_F(GraphicBlock, TheFillSampleSheetShowsAll65Colours) {
  // The sheet opens its own block, so none is opened here.
  Plot_Fill_Colour_Samples(list.file());
  const std::string text = list.text();
  EXPECT_NE(text.find("Schichtdarstelllung"), std::string::npos);
  EXPECT_NE(text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"),
            std::string::npos);
  // The colours count from 0, so the 65th is number 64.
  EXPECT_NE(text.find(" 20  64\n"), std::string::npos);
  // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
  // and the 6 and 4 would become part of it.
  EXPECT_NE(text.find(" 9 11.250000 21.000000 11.250000 21.000000 210 \xAE" "64\xAF\n"),
            std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), " -1\n");
}

}  // namespace
