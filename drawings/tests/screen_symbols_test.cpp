// The pixel symbols of the screen drawing of sections and the bolt in side view, on the
// headless screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <string>

#include "drawings/pixel_symbols.h"
#include "drawings/screen_style.h"
#include "drawings/screen_symbols.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(ScreenPoints, RotationsTurnCounterclockwiseOnTheScreen) {
  int x = 110, y = 200;
  _Rotate_Point(100, 200, &x, &y, kPi / 2.0);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 190);
  int xs[3] = {10, 0, 10}, ys[3] = {0, 10, 5};
  _Rotate_Points(0, 0, xs, ys, 3, 0.3);
  const int want_x[3] = {10, 3, 11}, want_y[3] = {-3, 10, 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(xs[i], want_x[i]) << i;
    EXPECT_EQ(ys[i], want_y[i]) << i;
  }
}

TEST(ScreenPoints, FilletArcPointsAndTheirReverse) {
  int x[3], y[3];
  Fillet_Arc_Points(100, 200, 10, 20, x, y, 0, 3, 1);
  const int want_x[3] = {104, 107, 109}, want_y[3] = {181, 186, 192};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x[i], want_x[i]) << i;
    EXPECT_EQ(y[i], want_y[i]) << i;
  }
  Fillet_Arc_Points(100, 200, 10, 20, x, y, 0, 3, -1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x[i], want_x[2 - i]) << i;
    EXPECT_EQ(y[i], want_y[2 - i]) << i;
  }
}

class ScreenSymbols : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(400, 420, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Screen_Colours();
    red_ = Nearest_RGB_Color(255, 0, 0);
    blue_ = Nearest_RGB_Color(0, 0, 255);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 399, 419);
    pxFgc(blue_);
  }
  void TearDown() override { Exit_Grafik_Mode(); }
  bool Red(int x, int y) { return Screen_Pixel(x, y) == 0xFF0000u; }
  bool Blue(int x, int y) { return Screen_Pixel(x, y) == 0x0000FFu; }
  bool White(int x, int y) { return Screen_Pixel(x, y) == 0xFFFFFFu; }
  int Colour() {
    int c = 0;
    pxQFgc(&c);
    return c;
  }
  int red_ = 0, blue_ = 0;
};

TEST_F(ScreenSymbols, TrianglesAndBandsFillTheirCorners) {
  // Corner triangle (100, 200), (90, 220), (100, 220); turned by pi/2: (100, 200), (120, 210),
  // (120, 200).
  _Draw_Corner_Triangle(100, 200, 10, 20, 0.0, 0, red_, red_);
  EXPECT_TRUE(Red(97, 215));
  EXPECT_FALSE(Red(92, 205));
  _Draw_Corner_Triangle(100, 200, 10, 20, kPi / 2.0, 0, red_, red_);
  EXPECT_TRUE(Red(117, 203));
  EXPECT_FALSE(Red(105, 208));
  // The quarter from (100, 300) to (150, 300) and (100, 250).
  Draw_Rotated_Filled_Polygon(100, 300, 50, 0.0, kPi / 2.0, red_, 1, red_);
  EXPECT_TRUE(Red(110, 290));
  EXPECT_FALSE(Red(140, 260));
  // The band (95, 190), (295, 390), (305, 410), (105, 210): 10 px across at x = 200.
  _Draw_Band(100, 200, 300, 400, 10, 20, red_, 1, red_);
  EXPECT_TRUE(Red(200, 300));
  EXPECT_FALSE(Red(200, 312));
  EXPECT_FALSE(Red(200, 288));
  // Every symbol gives the colour back.
  EXPECT_EQ(Colour(), blue_);
}

TEST_F(ScreenSymbols, ANegativeWidthOrColourDrawsNoLine) {
  Draw_Coloured_Line(10, 10, 100, 10, red_, -1);
  Draw_Coloured_Line(10, 20, 100, 20, -1, 2);
  EXPECT_TRUE(White(50, 10));
  EXPECT_TRUE(White(50, 20));
  EXPECT_EQ(Colour(), blue_);
  Draw_Coloured_Line(10, 30, 100, 30, red_, 1);
  EXPECT_TRUE(Red(50, 30));
  // The quadrants of the corner triangles; a fifth draws nothing.
  struct Case { int k, inside_x, inside_y; } cases[] = {
      {0, 305, 95}, {1, 295, 95}, {2, 295, 105}, {3, 305, 105}};
  for (const Case& c : cases) {
    Draw_Corner_Triangle(300, 100, 20, c.k, red_, 1, red_);
    EXPECT_TRUE(Red(c.inside_x, c.inside_y)) << c.k;
  }
  Draw_Corner_Triangle(300, 200, 20, 4, red_, 1, red_);
  EXPECT_TRUE(White(305, 195));
}

TEST_F(ScreenSymbols, TheBoltSideViewStacksShankWashersHeadNutAndEnd) {
  const int fill = red_, line = blue_;
  Draw_Bolt_Side_View(200, 100, 200, 300, 7, 13, 23, 17, 3, 5, 15, 1, fill, 0, line);
  // Shank (193, 97)-(207, 305) with its long edges in the line colour.
  EXPECT_TRUE(Red(200, 200));
  EXPECT_TRUE(Blue(193, 200));
  EXPECT_TRUE(Blue(207, 200));
  EXPECT_FALSE(Red(209, 200));
  // Washers 185..215 across at 97..100 and 300..305; head from 97 up to 70, its top corners at
  // 189 and 211.
  EXPECT_TRUE(Red(187, 302) || Blue(187, 302));
  EXPECT_TRUE(Red(200, 85));
  EXPECT_TRUE(White(200, 66));
  EXPECT_TRUE(White(187, 71));
  // Nut 307..322 and the end 322..332.
  EXPECT_TRUE(Red(190, 315));
  EXPECT_TRUE(Red(200, 327));
  EXPECT_TRUE(White(200, 336));
  EXPECT_TRUE(White(190, 328));
  EXPECT_EQ(Colour(), blue_);
}

TEST_F(ScreenSymbols, ANegativeOutlineSwitchDrawsPlainAreasAndNoWashersBelowOne) {
  Draw_Bolt_Side_View(200, 100, 200, 300, 7, 13, 23, 17, 0, 0, 15, 1, red_, -1, blue_);
  EXPECT_TRUE(Red(193, 200));
  // No washers: the head sits on y1, the nut ends at y2 + h.
  EXPECT_TRUE(White(186, 302));
  EXPECT_TRUE(Red(200, 95));
  EXPECT_TRUE(Red(190, 310));
  EXPECT_TRUE(White(190, 319));
}

}  // namespace
