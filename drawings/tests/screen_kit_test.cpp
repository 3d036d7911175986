// The screen colours, the field-enable ring, the pixel rounding and the pixel symbols drawn on the
// headless screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <string>

#include "drawings/pixel_symbols.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "testing/golden.h"

namespace {

// The ring hands out pointers into a fixed array of 1000 cells, so a pointer stays usable only
// until the ring comes round again. Taking a cell with 0 stores Screen_Style.enable_off in it,
// taking one with 1 stores 1.
TEST(FieldEnableRing, CellsRunFromZeroTo999AndStartAgain) {
  Init_Screen_Colours();
  Take_Field_Enable_Cell(1);
  EXPECT_EQ(Reset_Field_Enable_Ring(), 0);
  int* first = Take_Field_Enable_Cell(0);
  EXPECT_EQ(first, &Field_Enable_Ring.cells[0]);
  EXPECT_EQ(*first, Screen_Style.enable_off);
  int* last = first;
  // These 999 takes plus the first make 1000, so the last pointer is cell 999 and the next take
  // must wrap.
  for (int i = 1; i < 1000; ++i) last = Take_Field_Enable_Cell(1);
  EXPECT_EQ(last, &Field_Enable_Ring.cells[999]);
  EXPECT_EQ(*last, 1);
  // The take after the wrap overwrites cell 0, which an older holder still points to: its value
  // changes from enable_off to 1.
  EXPECT_EQ(Take_Field_Enable_Cell(1), first);
  EXPECT_EQ(*first, 1);
  // A reset also clears the contents: cell 999 held 1 until here.
  Reset_Field_Enable_Ring();
  EXPECT_EQ(Field_Enable_Ring.cells[999], 0);
}

TEST(ScreenStyle, ColoursAndFontsOfTheTable) {
  EXPECT_EQ(Init_Screen_Colours(), Nearest_RGB_Color(160, 160, 160));
  EXPECT_EQ(Screen_Style.font_heading, 0x11000);
  EXPECT_EQ(Screen_Style.grey_192, Nearest_RGB_Color(192, 192, 192));
  EXPECT_EQ(Screen_Style.part_fill, GetKVXColor(-21));
  // The setter writes to the shared Screen_Style, so the new fill stays until it is set or
  // initialised again.
  EXPECT_EQ(Set_Part_Fill_Colour(77), 77);
  EXPECT_EQ(Screen_Style.part_fill, 77);
}

TEST(PixelRounding, FourNinthsRoundAwayFromZero) {
  // The step up lies at a fraction of 4/9 = 0.4444..., not at one half: 2.45 gives 3 but 2.44
  // gives 2. Negative values mirror this.
  struct Case { double v; int rounded; } cases[] = {
      {0.4444, 0}, {0.4445, 1}, {-0.4445, -1}, {0.0, 0}, {2.45, 3}, {2.44, 2}, {-2.45, -3}};
  for (const Case& c : cases) EXPECT_EQ(Round_Coordinate(c.v), c.rounded) << c.v;
  // Values less than 0.001 away from 0, 1 or -1 become exactly that number; 0.001 itself is kept.
  // The comparison is exact, so a nearly snapped result fails.
  struct Snap { double v, snapped; } snaps[] = {
      {0.0009, 0.0}, {0.001, 0.001}, {-0.9995, -1.0}, {1.0004, 1.0}, {0.5, 0.5}};
  for (const Snap& s : snaps) EXPECT_EQ(Snap_Unit_Value(s.v), s.snapped) << s.v;
}

class PixelSymbols : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal failure here ends SetUp and skips the test body, so no test probes a screen that did
    // not open.
    ASSERT_TRUE(Use_Headless_Screen(320, 320, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Init_Screen_Colours();
    red_ = Nearest_RGB_Color(255, 0, 0);
    Clear_Screen();
  }
  void TearDown() override { Exit_Grafik_Mode(); }
  // Leaves the pen red on purpose: the arrow calls take no colour and draw with the current one.
  void Clear_Screen() {
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 319, 319);
    pxFgc(red_);
  }
  // Compares the packed RGB value of the pixel; red_ is the colour number handed to the drawing
  // calls.
  bool Red(int x, int y) { return Screen_Pixel(x, y) == 0xFF0000u; }
  int red_ = 0;
};

TEST_F(PixelSymbols, ArrowsPointAlongTheScreenAngle) {
  // Angle 0 points to the left: shaft from (10, 200) to (100, 200), head through (0, 200),
  // (30, 210) and (30, 190).
  Draw_Pixel_Arrow(100, 200, 90, nullptr, 0.0);
  EXPECT_TRUE(Red(60, 200));
  EXPECT_TRUE(Red(20, 200));
  // The head is 10 px to each side at x = 30 and narrows to the tip at x = 0. At x = 28 that
  // leaves 9.3 px, so 7 px off the axis is still inside.
  EXPECT_TRUE(Red(28, 207));
  EXPECT_FALSE(Red(33, 207));
  EXPECT_FALSE(Red(60, 205));
  EXPECT_FALSE(Red(102, 200));
  // pi / 2 points downward: shaft from (100, 290), head through (100, 300), (110, 270), (90, 270).
  Clear_Screen();
  Draw_Pixel_Arrow(100, 200, 90, nullptr, std::numbers::pi / 2.0);
  EXPECT_TRUE(Red(100, 250));
  EXPECT_TRUE(Red(100, 295));
  EXPECT_TRUE(Red(107, 272));
  EXPECT_FALSE(Red(100, 303));
  EXPECT_FALSE(Red(100, 198));
}

TEST_F(PixelSymbols, ArrowheadsAreTheSameTriangleAfterWholeTurns) {
  for (double turn : {0.0, 2.0 * std::numbers::pi}) {
    Clear_Screen();
    // The given point is the tip here, whereas for Draw_Pixel_Arrow it is the tail.
    Draw_Pixel_Arrowhead(100, 200, 0, turn);  // (100, 200), (115, 205), (115, 195)
    EXPECT_TRUE(Red(110, 200));
    EXPECT_TRUE(Red(114, 204));
    EXPECT_FALSE(Red(98, 200));
    EXPECT_FALSE(Red(117, 200));
    EXPECT_FALSE(Red(110, 206));
  }
  Clear_Screen();
  Draw_Pixel_Arrowhead(100, 200, 0, std::numbers::pi / 2.0);  // (100, 200), (105, 185), (95, 185)
  EXPECT_TRUE(Red(100, 190));
  EXPECT_FALSE(Red(100, 183));
  EXPECT_FALSE(Red(100, 202));
  EXPECT_FALSE(Red(106, 190));
}

TEST_F(PixelSymbols, ArcSegmentsLieBetweenArcAndChord) {
  // Radius 50 about (100, 200), 0 to 90 degrees: from (50, 200) to (100, 250).
  Draw_Pixel_Arc(100, 200, 50, 0.0, 90.0, red_, -1, -1);
  // The pixel is 45.3 px from the centre, between the chord at 50 x cos 45 = 35.4 and the arc at
  // 50.
  EXPECT_TRUE(Red(68, 232));
  EXPECT_FALSE(Red(80, 220));  // inside the chord
  EXPECT_FALSE(Red(60, 240));  // beyond the arc
  EXPECT_FALSE(Red(101, 251));
  // 30 to 75 degrees on the grid: the points at 22.5 to 67.5 degrees.
  Clear_Screen();
  Draw_Pixel_Arc(100, 200, 50, 30.0, 45.0, red_, -1, -1);
  // At 46.7 px from the centre this lies barely outside the chord, which is 50 x cos 22.5 = 46.2
  // px away.
  EXPECT_TRUE(Red(100 - 33, 200 + 33));
  EXPECT_FALSE(Red(100 - 46, 200 + 10));  // 12 degrees: before the first point
  // A span beyond a full turn is cut to one turn.
  Clear_Screen();
  Draw_Pixel_Arc(100, 200, 50, 0.0, 5000.0, red_, red_, 1);
  EXPECT_TRUE(Red(100, 152));
}

TEST_F(PixelSymbols, PolygonsRingsAndTheirLimits) {
  const int black = Nearest_RGB_Color(0, 0, 0);
  // 65 corners are over the limit and leave the centre unfilled, while 32 are accepted below.
  Draw_Pixel_Polygon(100, 100, 30, 65, red_, 1, black);
  EXPECT_FALSE(Red(100, 100));
  Draw_Pixel_Polygon(100, 100, 30, 32, red_, -1, black);
  EXPECT_TRUE(Red(100, 100));
  EXPECT_TRUE(Red(129, 100));  // no outline drawn over the fill
  Clear_Screen();
  Draw_Pixel_Ring(100, 100, 30, 15, 32, red_, -1, -1);
  EXPECT_FALSE(Red(100, 100));
  EXPECT_TRUE(Red(122, 100 + 2));
  // An inner radius of zero, or one not smaller than the outer, gives a full disc instead of a
  // ring.
  for (int inner : {0, 30, 40}) {
    Clear_Screen();
    Draw_Pixel_Ring(100, 100, 30, inner, 32, red_, -1, -1);
    EXPECT_TRUE(Red(100, 100)) << inner;
  }
  // The symbols set the colour back.
  pxFgc(black);
  Draw_Pixel_Polygon(100, 100, 5, 8, red_, 1, red_);
  int colour = 0;
  pxQFgc(&colour);
  EXPECT_EQ(colour, black);
}

TEST_F(PixelSymbols, AllSymbolsMatchTheStoredPicture) {
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int blue = Nearest_RGB_Color(0, 0, 200);
  Draw_Pixel_Polygon(40, 40, 25, 6, Screen_Style.light_blue, 1, black);
  Draw_Pixel_Ring(110, 40, 25, 12, 24, Screen_Style.lavender, 2, blue);
  Fill_Pixel_Rectangle(150, 15, 200, 65, Screen_Style.light_green);
  Draw_Pixel_Text(300, 40, "rechts", 1, black, 0);
  Draw_Pixel_Text(220, 60, "klein", 0, blue, 1);
  // The arrows below use the pen colour, unlike the symbols above, which bring their own.
  pxFgc(red_);
  Draw_Pixel_Arrow(120, 150, 90, "F", 0.0);
  Draw_Pixel_Arrow(200, 100, 60, "H", std::numbers::pi / 2.0);
  Draw_Pixel_Arrowhead(260, 150, 0, std::numbers::pi);
  Draw_Pixel_Dimension_Line(30, 220, 150, 220, "120", 0);
  Draw_Pixel_Dimension_Line(200, 180, 200, 280, "100", 1);
  Draw_Pixel_Dimension_Line(230, 250, 300, 250, "70", 2);
  Draw_Pixel_Arc(80, 260, 50, 0.0, 180.0, Screen_Style.rose, black, 1);
  const double difference =
      Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/pixel_symbols.png"), 48);
  // A missing reference yields a negative difference, which would pass the upper bound alone.
  EXPECT_GE(difference, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(difference, 0.01);
}

}  // namespace
