// The drawing kit's transform, pen and primitives, read back from the pixels of the headless
// screen.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dialogkit/kit_pixels.h"
#include "dialogkit/pixel_drawing.h"
#include "dialogkit/tests/headless_fixture.h"

namespace {

TEST(DrawingKitTransform, RoundingAndConversions) {
  struct Case { double v; int pixel; } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-2.4999, -2}, {0.0, 0}};
  for (const Case& c : cases) EXPECT_EQ(_Kit_Round(c.v), c.pixel) << c.v;
  EXPECT_EQ(_Kit_Round(1e300), INT_MAX);
  EXPECT_EQ(_Kit_Round(std::nan("")), 0);

  Pix_Set_Transform(10, 20, 0, 2, -3);
  double x = 15, y = 25;
  Pix_Model_To_Screen(&x, &y);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, -15);
  double length = 4;
  Pix_Model_To_Screen(&length, nullptr);  // a length: scale only
  EXPECT_DOUBLE_EQ(length, 8);
  Pix_Model_To_Screen(nullptr, &length);
  EXPECT_DOUBLE_EQ(length, -24);
  Pix_Model_To_Screen(nullptr, nullptr);

  // With a rotation the inverse gives the model point back.
  Pix_Set_Transform(1, 2, 0.7, 1.5, -0.5);
  x = 4;
  y = -3;
  Pix_Model_To_Screen(&x, &y);
  Pix_Screen_To_Model(&x, &y);
  EXPECT_NEAR(x, 4, 1e-12);
  EXPECT_NEAR(y, -3, 1e-12);
  Pix_Set_Transform(0, 0, std::numbers::pi / 2, 1, 1);
  x = 1;
  y = 0;
  Pix_Model_To_Screen(&x, &y);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, -1, 1e-12);
  Pix_Set_Transform(0, 0, 0, 2, 2);
  EXPECT_DOUBLE_EQ(Pix_Screen_Distance(0, 0, 3, 4), 10);
  EXPECT_DOUBLE_EQ(Pix_Scale_X(), 2);
  EXPECT_DOUBLE_EQ(Pix_Scale_Y(), 2);
}

class DrawingKit : public HeadlessScreen {
 protected:
  void SetUp() override {
    Open(200, 200);
    Pix_Set_Transform(0, 0, 0, 1, 1);
    Pix_Set_Line_Width(1);
    Pix_Set_Line_Style(0);
  }
};

TEST_F(DrawingKit, PixelsRoundHalfAwayFromZero) {
  Pix_Fill_Rectangle(2.5, 2.4999, 2.5, 2.4999);
  EXPECT_TRUE(Ink(3, 2));
  EXPECT_EQ(Ink_Count(), 1);
}

TEST_F(DrawingKit, WidthZeroDrawsDotsAndFillsButNoLines) {
  Pix_Set_Line_Width(0);
  Pix_Line(10, 10, 100, 10);
  Pix_Rectangle(10, 20, 100, 60);
  Pix_Circle(150, 150, 20);
  double xs[3] = {10, 50, 10}, ys[3] = {100, 100, 150};
  Pix_Polygon(3, xs, ys);
  EXPECT_EQ(Ink_Count(), 0);
  Pix_Dot(5.7, 5.2);  // one pixel, the fractions cut off
  EXPECT_TRUE(Ink(5, 5));
  EXPECT_EQ(Ink_Count(), 1);
  Pix_Fill_Circle(150, 150, 20);
  EXPECT_TRUE(Ink(150, 150));
  EXPECT_TRUE(Ink(169, 150));
  // A negative width draws as 0.
  Clear();
  Pix_Set_Line_Width(-4);
  Pix_Line(10, 10, 100, 10);
  EXPECT_EQ(Ink_Count(), 0);
}

TEST_F(DrawingKit, WideLinesAndDots) {
  // Width 2 in a pattern: the copies of (10, 10)-(0, 10) lie side by side in x (x + 1 and x).
  Pix_Set_Line_Width(2);
  Pix_Set_Line_Style(1);
  Pix_Line(10, 10, 0, 10);
  for (int x = 0; x <= 11; ++x) EXPECT_TRUE(Ink(x, 10)) << x;
  for (int x = 0; x <= 12; ++x) EXPECT_FALSE(Ink(x, 11)) << x;
  EXPECT_FALSE(Ink(12, 10));
  EXPECT_EQ(Ink_Count(), 12);

  // Width 3 in style 0 and width 4 in any style: one thick line.
  for (const auto& [width, style] : {std::pair{3, 0}, std::pair{4, 1}}) {
    Clear();
    Pix_Set_Line_Width(width);
    Pix_Set_Line_Style(style);
    Pix_Line(20, 30, 150, 90);
    const auto kit = Pixels();
    Clear();
    pxSLn(style);
    pxTkLn(20, 30, 150, 90, width);
    EXPECT_EQ(kit, Pixels()) << width;
  }

  // Dots: width 2 one pixel, width 3 a filled 72-gon of radius 2.
  Clear();
  Pix_Set_Line_Style(0);
  Pix_Set_Line_Width(2);
  Pix_Dot(50, 50);
  EXPECT_EQ(Ink_Count(), 1);
  Clear();
  Pix_Set_Line_Width(3);
  Pix_Dot(50, 50);
  for (const auto& [x, y] : {std::pair{48, 50}, {52, 50}, {50, 48}, {50, 52}, {50, 50}})
    EXPECT_TRUE(Ink(x, y)) << x << "," << y;
  for (const auto& [x, y] : {std::pair{47, 50}, {53, 50}, {50, 53}}) EXPECT_FALSE(Ink(x, y)) << x << "," << y;
}

TEST_F(DrawingKit, VerticalBandsWhateverTheirDirection) {
  // (0, 0)-(0, 5) of width 2 at scale 10 about (100, 50): corners (-1, 0), (-1, 5), (1, 5),
  // (1, 0), reversed (-1, 5), (-1, 0), (1, 0), (1, 5): the same filled rectangle, also for a
  // segment whose x difference lies below 1e-5.
  Pix_Set_Transform(-10, -5, 0, 10, 10);
  std::vector<std::uint32_t> first;
  for (const double x2 : {0.0, 0.0, 5e-6}) {
    Clear();
    if (first.empty())
      Pix_Band(0, 0, x2, 5, 2, nullptr);
    else
      Pix_Band(x2, 5, 0, 0, 2, nullptr);
    EXPECT_TRUE(Ink(90, 50));
    EXPECT_TRUE(Ink(110, 100));
    EXPECT_FALSE(Ink(89, 75));
    EXPECT_FALSE(Ink(111, 75));
    EXPECT_FALSE(Ink(100, 101));
    if (first.empty())
      first = Pixels();
    else
      EXPECT_EQ(Pixels(), first);
  }
  // A pattern fills a part of the band and solid fills come back afterwards.
  Clear();
  Pix_Band(0, 0, 0, 5, 2, nullptr);
  const int solid = Ink_Count();
  Clear();
  static const int dots[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                               0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
  Pix_Band(0, 0, 0, 5, 2, dots);
  EXPECT_LT(Ink_Count(), solid / 2);
  Clear();
  Pix_Fill_Rectangle(0, 0, 1, 1);
  EXPECT_EQ(Ink_Count(), 121);  // (100, 50)-(110, 60)
}

TEST_F(DrawingKit, PatternsRectanglesCirclesAndPolygons) {
  Pix_Pattern_Vertical_Lines();  // 0x1111: every fourth column
  Pix_Fill_Rectangle(0, 0, 15, 3);
  pxSFA(0);
  EXPECT_EQ(Ink_Count(), 16);
  EXPECT_TRUE(Ink(3, 0));
  EXPECT_FALSE(Ink(2, 0));

  // The outline and the cleared inside of a centred rectangle; the colour stays.
  Clear();
  Pix_Rectangle_Centred(50, 50, 20, 10);
  EXPECT_TRUE(Ink(40, 45));
  EXPECT_TRUE(Ink(60, 55));
  EXPECT_FALSE(Ink(50, 50));
  Pix_Fill_Rectangle_Centred(50, 50, 20, 10);
  EXPECT_TRUE(Ink(50, 50));
  pxFgc(4);
  Pix_Clear_Rectangle(45, 48, 55, 52);
  int colour = 0;
  pxQFgc(&colour);
  EXPECT_EQ(colour, 4);
  pxFgc(-1);
  pxDot(0, 0);
  EXPECT_EQ(Screen_Pixel(50, 50), Screen_Pixel(0, 0));
  EXPECT_NE(Screen_Pixel(50, 50), Screen_Pixel(44, 50));

  // A circle starts at (xc + r, yc); a polygon of one point is that point.
  Clear();
  pxFgc(0);
  Pix_Circle(100, 100, 30);
  EXPECT_TRUE(Ink(130, 100));
  EXPECT_TRUE(Ink(70, 100));
  EXPECT_FALSE(Ink(100, 100));
  Clear();
  double px[1] = {20}, py[1] = {30};
  Pix_Polygon(1, px, py);
  EXPECT_EQ(Ink_Count(), 1);
  Pix_Polygon(0, px, py);
  Pix_Fill_Polygon(0, px, py);
  EXPECT_EQ(Ink_Count(), 1);
  double tx[3] = {10, 60, 10}, ty[3] = {100, 100, 150};
  Pix_Fill_Polygon(3, tx, ty);
  EXPECT_TRUE(Ink(20, 110));
  EXPECT_FALSE(Ink(55, 140));
}

}  // namespace

namespace {

// Model points far beyond int or not a number: what has a point that is not a number is left
// out, the rest is drawn with its pixels held far outside the screen, and no call walks more
// pixels than the screen holds.
TEST_F(DrawingKit, ModelPointsBeyondIntOrNotANumber) {
  const double nan = std::nan(""), far = 1e308;
  const double xs[3] = {-far, far, 100}, ys[3] = {-far, -far, far};
  const double with_nan[3] = {10, nan, 100};
  Reset_Pixels_Walked();
  Pix_Line(nan, 10, 100, 10);
  Pix_Line(10, 10, 100, nan);
  Pix_Fill_Polygon(3, xs, with_nan);
  Pix_Fill_Rectangle(nan, 0, 199, 199);
  Pix_Dot(nan, nan);
  EXPECT_EQ(Ink_Count(), 0);
  Pix_Line(-far, 50, far, 50);
  EXPECT_TRUE(Ink(0, 50) && Ink(199, 50));
  Pix_Fill_Polygon(3, xs, ys);
  EXPECT_TRUE(Ink(100, 100));
  EXPECT_LE(Most_Pixels_Walked(), 200 * 200);
}

}  // namespace
