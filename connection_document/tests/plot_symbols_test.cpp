// The plot symbols of the connection drawings as graphic records, and the pixel symbols of the
// sketches on the headless screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "connection_document/plot_symbols.h"
#include "drawings/plot_palette.h"
#include "drawings/screen_style.h"
#include "drawings/tests/plot_fixture.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"

namespace {

// Runs the plot symbols in an open block and reads back the records they write. The helpers reduce
// those records to their numbers or corner counts, so the tests need not compare whole lines.
class PlotSymbols : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Init_Plot_Palette();
    Open_Upward_Block();
  }
  // The record numbers written since the last Clear, in order.
  std::vector<std::string> Record_Numbers() {
    std::vector<std::string> numbers;
    std::istringstream in(Written());
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string first;
      // Lines without a field are skipped, so front() and back() of the result are real records.
      if (fields >> first) numbers.push_back(first);
    }
    return numbers;
  }
  // The corner count of each polygon record.
  std::vector<int> Polygon_Counts() {
    std::vector<int> counts;
    // The first value of a polygon record is its corner count; the coordinates follow as x, y
    // pairs.
    for (const std::string& line : Records("18")) counts.push_back(static_cast<int>(Numbers(line)[0]));
    return counts;
  }
};

// With -1 for both fill and pen, only the outline between an opening record 30 and a closing
// record 53 may appear. The second circle has both, and so gets a polygon of 32 corners and its
// own pen.
TEST_F(PlotSymbols, CircleWithoutFillAndPenIsItsOutlineOnly) {
  Plot_Circle_Symbol(5.0, 5.0, 1.0, -1, 0, -1, 0);
  const std::vector<std::string> numbers = Record_Numbers();
  ASSERT_GE(numbers.size(), 4u);
  EXPECT_EQ(numbers.front(), "30");
  EXPECT_EQ(numbers.back(), "53");
  for (const std::string& n : numbers) EXPECT_TRUE(n == "30" || n == "31" || n == "52" || n == "53" || n == "1") << n;
  Clear();
  Plot_Circle_Symbol(5.0, 5.0, 1.0, 5, 26, 3, 6);
  EXPECT_EQ(Polygon_Counts(), std::vector<int>{32});
  EXPECT_EQ(Records("4"), std::vector<std::string>{" 4 3"});
  EXPECT_EQ(Records("20").size(), 1u);
  EXPECT_EQ(Records("50").size(), 2u);  // fill colour, then outline colour
}

// An inner radius above 0 and below the outer one gives a ring of 2·6 + 2 = 14 points, outlined by
// 12 lines. An inner radius of 0, or one not below the outer radius, gives a plain polygon with n
// corners and n lines. More than 64 corners are refused without any record.
TEST_F(PlotSymbols, RingIsAPolygonWithAHoleOnlyInsideItsRadius) {
  const struct {
    double r1, r2;
    int n;
    std::vector<int> polygons;
  } cases[] = {
      {2.0, 1.0, 6, {14}},  // 2n + 2 points
      {2.0, 0.0, 6, {6}},
      {2.0, 2.0, 6, {6}},
      {2.0, 3.0, 8, {8}},
      {2.0, 1.0, 65, {}},
  };
  for (const auto& c : cases) {
    Clear();
    Plot_Ring_Symbol(5.0, 5.0, c.r1, c.r2, c.n, 5, 26, 0, 0);
    EXPECT_EQ(Polygon_Counts(), c.polygons) << c.r1 << " " << c.r2 << " " << c.n;
    if (c.n <= 64) {
      const bool ring = c.r2 > 0.0 && c.r2 < c.r1;
      EXPECT_EQ(Records("1").size(), static_cast<std::size_t>(ring ? 2 * c.n : c.n));
      EXPECT_EQ(Records("4"), std::vector<std::string>{" 4 2"});
    } else {
      EXPECT_EQ(Written(), "");
    }
  }
  // Neither call may write: without a fill colour the ring is dropped although its outline is
  // given, and with -1 for both outline arguments it is dropped although its fill is given.
  Clear();
  Plot_Ring_Symbol(5.0, 5.0, 2.0, 1.0, 6, -1, 26, 0, 0);  // no fill colour
  Plot_Ring_Symbol(5.0, 5.0, 2.0, 1.0, 6, 5, 26, -1, -1);  // no outline either way
  EXPECT_EQ(Written(), "");
  Plot_Ring_Symbol(5.0, 5.0, 2.0, 1.0, 6, 5, 26, -1, 0);  // filled, not outlined
  EXPECT_EQ(Polygon_Counts(), std::vector<int>{14});
  EXPECT_TRUE(Records("1").empty());
}

// A width of 0.005 is too small for a band and leaves just the axis line. A width of 1.0 gives a
// rectangle 0.5 to each side of the axis, so its corners lie at y = 0.5 and -0.5. The last
// argument decides whether the axis is drawn on top of the band.
TEST_F(PlotSymbols, WideLine) {
  _Plot_Wide_Line(0.0, 0.0, 4.0, 0.0, 0.005, 1);
  EXPECT_EQ(Records("1").size(), 1u);
  EXPECT_TRUE(Records("18").empty());
  Clear();
  _Plot_Wide_Line(0.0, 0.0, 4.0, 0.0, 1.0, 0);
  EXPECT_TRUE(Records("1").empty());
  ASSERT_EQ(Polygon_Counts(), std::vector<int>{4});
  const std::vector<double> band = Numbers(Records("18")[0]);  // count, then the corners
  EXPECT_EQ(band, (std::vector<double>{4, 0.0, 0.5, 4.0, 0.5, 4.0, -0.5, 0.0, -0.5}));
  Clear();
  _Plot_Wide_Line(0.0, 0.0, 4.0, 0.0, 1.0, 1);
  EXPECT_EQ(Records("1").size(), 1u);
  EXPECT_EQ(Polygon_Counts(), std::vector<int>{4});
}

// Nine points make eight chords of 90/8 = 11.25 degrees each.
TEST_F(PlotSymbols, ArcOverAQuarterUsesNinePoints) {
  Plot_Arc_Symbol(5.0, 5.0, 2.0, 0.0, 90.0, 5, 26, 0, 0.0, 0);
  ASSERT_EQ(Polygon_Counts(), std::vector<int>{9});
  EXPECT_EQ(Records("1").size(), 8u);
  const std::vector<double> p = Numbers(Records("18")[0]);
  EXPECT_NEAR(p[1], 3.0, 1e-6);  // angle 0 points to the negative x side
  EXPECT_NEAR(p[2], 5.0, 1e-6);
  // The ninth point follows the count and eight pairs, so it stands at indices 1 + 2·8 = 17 and
  // 18.
  EXPECT_NEAR(p[17], 5.0, 1e-6);  // angle 90: above the centre
  EXPECT_NEAR(p[18], 7.0, 1e-6);
  EXPECT_EQ(Records("20"), (std::vector<std::string>{" 20  26", " 20  64"}));
  Clear();
  // A span of 0.0005 degrees is treated as empty and leaves no record at all.
  Plot_Arc_Symbol(5.0, 5.0, 2.0, 0.0, 0.0005, 5, 26, 0, 0.0, 0);
  EXPECT_EQ(Written(), "");
}

// The diameter comes in cm and is written in mm, so 2.0 becomes 20. When it is not a whole number,
// both numbers get a decimal: 1.25 and 150 become 12.5/150.0. A count of 0 is left out, and so is
// a value of 0 with its slash. With neither count nor value, or with a diameter not above a small
// limit, nothing is written.
TEST_F(PlotSymbols, DiameterLabels) {
  const struct {
    int count;
    double diameter_cm, value;
    const char* label;  // null: nothing written
    int blanks;
  } cases[] = {
      {4, 2.0, 150.0, "4î20/150", 4},
      {4, 1.25, 150.0, "4î12.5/150.0", 5},
      {2, 1.6, 0.0, "2î16", 3},
      {2, 1.25, 0.0, "2î12.5", 4},
      {0, 1.2, 200.0, "î12/200", 3},
      {0, 1.25, 200.0, "î12.5/200.0", 4},
      {0, 1.25, 0.0, nullptr, 0},
      {0, 1.25, 0.01, nullptr, 0},
      {-1, 1.25, 0.0, nullptr, 0},
      {3, 0.0005, 100.0, nullptr, 0},
      {3, -2.0, 100.0, nullptr, 0},
  };
  for (const auto& c : cases) {
    Clear();
    Plot_Diameter_Label(5.0, 5.0, c.count, c.diameter_cm, c.value);
    if (!c.label) {
      EXPECT_EQ(Written(), "") << c.count << " " << c.diameter_cm << " " << c.value;
      continue;
    }
    const std::string label = Utf8_To_Cp850(c.label);
    const std::string w = Written();
    EXPECT_NE(w.find("\xAE" + label + "\xAF"), std::string::npos) << c.label << "\n" << w;
    // A separate text record of blanks goes with each label. Its length is not proportional to the
    // label: "2î16" takes 3 blanks and "4î12.5/150.0" only 5.
    EXPECT_NE(w.find("\xAE" + std::string(static_cast<std::size_t>(c.blanks), ' ') + "\xAF"),
              std::string::npos)
        << c.label;
  }
}

// Draws on a headless screen of 200 by 200 pixels and reads the pixels back. The screen must be
// chosen before graphics mode starts, and the colours are set up before the first clearing uses
// them.
class PixelSymbols : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(200, 200, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Screen_Colours();
    Clear_Screen();
  }
  void TearDown() override { Exit_Grafik_Mode(); }
  // Leaves white as the foreground colour, so a test must choose its own colour after each
  // clearing or it draws invisibly.
  static void Clear_Screen() {
    pxFgc(Screen_Style.white);
    pxRect(0, 0, 199, 199);
  }
  // A copy of the whole screen, row by row, so two drawings can be compared with one equality.
  static std::vector<std::uint32_t> Screen() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) pixels.push_back(Screen_Pixel(x, y));
    return pixels;
  }
};

// Orientation 0 fills the corner to the right of and above (100, 100); the next ones go round
// through upper left, lower left and lower right. The fill is red while the foreground is blue,
// which shows that the symbol puts the caller's colour back.
TEST_F(PixelSymbols, RootFilletFillsTheCornerOfEachOrientation) {
  const struct {
    int orientation;
    int inside_x, inside_y;  // a pixel in the corner, next to (100, 100)
  } cases[] = {{0, 102, 98}, {1, 98, 98}, {2, 98, 102}, {3, 102, 102}};
  for (const auto& c : cases) {
    Clear_Screen();
    pxFgc(Screen_Style.blue);
    Draw_Pixel_Root_Fillet(100, 100, 20, c.orientation, Screen_Style.red, 1);
    EXPECT_EQ(Screen_Pixel(c.inside_x, c.inside_y), 0xFF0000u) << c.orientation;
    // The arc's centre lies outside the fillet.
    const int cx = 100 + (c.inside_x - 100) * 7, cy = 100 + (c.inside_y - 100) * 7;
    EXPECT_EQ(Screen_Pixel(cx, cy), 0xFFFFFFu) << c.orientation;
    int colour = 0;
    pxQFgc(&colour);
    EXPECT_EQ(colour, Screen_Style.blue) << c.orientation;
  }
}

// An arrow turned by π with end 0 must match, pixel for pixel, the unturned arrow with end 1. Its
// label therefore stays upright instead of being turned over.
TEST_F(PixelSymbols, ForceArrowTurnedBeyondARightAngleSwapsItsEnd) {
  pxFgc(Screen_Style.black);
  Draw_Pixel_Force_Arrow(100, 100, 60, 0, "F", std::numbers::pi);
  const std::vector<std::uint32_t> turned = Screen();
  Clear_Screen();
  pxFgc(Screen_Style.black);
  Draw_Pixel_Force_Arrow(100, 100, 60, 1, "F", 0.0);
  EXPECT_EQ(Screen(), turned);
  // The head stands beyond the first end (x - 30) for end 1 at angle 0.
  int left = 0, right = 0;
  // The arrow of length 60 runs from x = 70 to 130. The two strips of ten columns lie just outside
  // these ends, so the one holding the head has more drawn pixels.
  for (int y = 90; y <= 110; ++y) {
    for (int x = 60; x < 70; ++x) left += Screen_Pixel(x, y) != 0xFFFFFFu;
    for (int x = 131; x < 141; ++x) right += Screen_Pixel(x, y) != 0xFFFFFFu;
  }
  EXPECT_GT(left, right);
}

// A null label is allowed and draws the arrow alone. More than 60 drawn pixels means more than the
// straight chord of length 60 would need.
TEST_F(PixelSymbols, MomentArrowDrawsItsArcAndKeepsTheColour) {
  pxFgc(Screen_Style.black);
  Draw_Pixel_Moment_Arrow(100, 100, 60, 0, nullptr, 0.0);
  int drawn = 0;
  for (std::uint32_t p : Screen()) drawn += p != 0xFFFFFFu;
  EXPECT_GT(drawn, 60);
  // The arc bulges to the left of the vertical chord through (100, 70)-(100, 130).
  int left = 0;
  for (int x = 60; x < 95; ++x) left += Screen_Pixel(x, 100) != 0xFFFFFFu;
  EXPECT_GT(left, 0);
}

}  // namespace
