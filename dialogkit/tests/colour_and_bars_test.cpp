// Colour shades through the HLS model and the reinforcing-bar arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dialogkit/bar_arithmetic.h"
#include "dialogkit/colour_shades.h"

namespace {

// Expected values follow from scaling L and converting back with hue and saturation kept. For 255,
// 0, 0 and 40 %, L goes from 0.5 to 0.7, so the largest channel stays 255 and the others rise to
// 0.4 * 255 = 102. Black has L = 0 and stays black at a positive percentage.
TEST(ColourShades, LightnessScalesThroughHls) {
  struct Case { int r, g, b; double percent; int r2, g2, b2; } cases[] = {
      {128, 128, 128, 40, 179, 179, 179},
      {255, 0, 0, 40, 255, 102, 102},
      {255, 255, 255, 40, 357, 357, 357},  // beyond 255, as it is
      {0, 88, 176, -100, 0, 0, 0},
      {200, 30, 70, -100, 0, 0, 0},
      {0, 88, 176, 0, 0, 88, 176},
      {37, 201, 99, 0, 37, 201, 99},
      {0, 88, 176, 10, 0, 97, 194},
      {0, 88, 176, 60, 27, 141, 255},
      {0, 0, 0, 40, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The function overwrites its arguments, so copies are passed and the case stays intact for
    // the failure text.
    int r = c.r, g = c.g, b = c.b;
    Scale_RGB_Lightness(&r, &g, &b, c.percent);
    EXPECT_EQ(r, c.r2) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    EXPECT_EQ(g, c.g2) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    EXPECT_EQ(b, c.b2) << c.r << " " << c.g << " " << c.b << " " << c.percent;
  }
}

TEST(BarArithmetic, EdgeCasesOfTheFormulas) {
  // The result is strictly smaller: a diameter of the table gives the one before it, a value
  // between two gives the lower one, and below the smallest there is only -1.
  EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.032), 0.028);
  EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.05), 0.032);
  EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.007), 0.006);
  EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.006), -1);
  // 0.03 + 0.008 + half of 0.02 = 0.048; a count of 0 is treated like 1, while 2 adds a further
  // 0.01.
  EXPECT_DOUBLE_EQ(Bar_Edge_Distance(0.03, 0.008, 1, 0.02), 0.048);
  EXPECT_DOUBLE_EQ(Bar_Edge_Distance(0.03, 0.008, 0, 0.02), 0.048);
  EXPECT_DOUBLE_EQ(Bar_Edge_Distance(0.03, 0.008, 2, 0.02), 0.058);
  EXPECT_EQ(Bars_For_Area(0.000314, 0.01), 4);  // 3.998 rounded up
  // The area still open is 0.000314, or 3.998 bars; divided by 2 this is 1.999, rounded up to 2.
  // The sign of the -2 has no effect.
  EXPECT_EQ(Bars_For_Remaining_Area(0.000628, 0.01, -2, 0.000314), 2);
  // The spacing is rounded down, so the area provided never falls below the one asked for. Whole
  // centimetres are the usual steps, but 12.7 gives 12.5 and not 12.
  EXPECT_DOUBLE_EQ(Spacing_For_Area(0.000565, 0.012), 0.20);  // c = 20.016
  EXPECT_DOUBLE_EQ(Spacing_For_Area(0.000565, 0.014), 0.27);  // c = 27.24
  // c = 12.7: 0.01^2 pi/4 / a * 100 = 12.7
  EXPECT_DOUBLE_EQ(Spacing_For_Area(0.0001 * 0.7853981633974483 * 100 / 12.7, 0.01), 0.125);
  EXPECT_DOUBLE_EQ(Spacing_For_Area(5e-9, 0.01), 0);
  // Bar_Area and Area_Per_Length round to six decimals (0.00045239 becomes 0.000452), whereas the
  // Bundle_Area expected below is the unrounded product.
  EXPECT_DOUBLE_EQ(Bar_Area(4, 0.012), 0.000452);
  EXPECT_DOUBLE_EQ(Area_Per_Length(0.2, 0.01), 0.000393);
  EXPECT_DOUBLE_EQ(Area_Per_Length(1e-9, 0.01), 0);
  EXPECT_DOUBLE_EQ(Bundle_Area(2, 2, 0.01), 4 * 0.7853981633974483 * 0.0001);
  EXPECT_DOUBLE_EQ(Bundle_Area(-2, 2, 0.01), 0);
  // Whole spaces plus one bar: 1.0 / 0.6 has one whole space, so 2 bars; 1.0 / 0.25 has four, so
  // 5.
  EXPECT_EQ(Bar_Count_For_Length(1.0, 0.6), 2);
  EXPECT_EQ(Bar_Count_For_Length(1.0, 0.25), 5);
  // The length loses the cover of 0.03 on both sides and one diameter: 0.30 - 0.06 - 0.02 = 0.22.
  EXPECT_EQ(Bar_Spaces_That_Fit(0.30, 0.03, 0.02, 0.02), 5);  // 0.22 / 0.04 = 5.5
  EXPECT_EQ(Bar_Spaces_That_Fit(0.13, 0.03, 0.02, 0.02), 1);  // 0.05 / 0.04
  EXPECT_EQ(Bar_Spaces_That_Fit(0.10, 0.03, 0.02, 0.02), 0);  // 0.04 > 0.02
  // The spacing is the chord between neighbouring bars: 2 * 0.1 * sin(pi / 4) = 0.141421. Where
  // there are no two bars to measure between, 1e100 stands for an unlimited spacing.
  EXPECT_NEAR(Circle_Bar_Spacing(4, 0.1), 0.141421, 1e-6);
  EXPECT_DOUBLE_EQ(Circle_Bar_Spacing(0, 0.1), 1e100);
  EXPECT_DOUBLE_EQ(Bar_Spacing(1, 2.0), 1e100);
  EXPECT_DOUBLE_EQ(Bar_Spacing(5, 2.0), 0.5);
  EXPECT_EQ(Circle_Bar_Count(0.05, 0.1), 12);  // pi / asin 0.25 = 12.43
  EXPECT_EQ(Circle_Bar_Count(0.25, 0.1), 1);   // s > 2r: one bar
  EXPECT_EQ(Smallest_Diameter_For_Area(0.0005, 4, 1), 4);  // 12 mm gives 0.000452, 14 mm 0.000616
  EXPECT_EQ(Smallest_Diameter_For_Area(1.0, 4, 1), -1);
}

// Converting an infinite, NaN or too large double to int is undefined behaviour in C++, so the
// quotient has to be tested before the conversion; these inputs reach that test in each counting
// function.
TEST(BarArithmetic, CountsOfAnUndefinedQuotientAreZero) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Bars_For_Area(0.001, 0.0), 0);
  EXPECT_EQ(Bars_For_Area(inf, 0.01), 0);
  EXPECT_EQ(Bars_For_Area(1e30, 0.01), 0);  // beyond int
  EXPECT_EQ(Bars_For_Remaining_Area(0.001, 0.01, 0, 0.0), 0);
  EXPECT_EQ(Bars_For_Remaining_Area(nan, 0.01, 2, 0.0), 0);
  EXPECT_EQ(Bar_Count_For_Length(1.0, 0.0), 0);
  EXPECT_EQ(Bar_Count_For_Length(1e30, 1.0), 0);
  EXPECT_EQ(Bar_Spaces_That_Fit(0.30, 0.03, -0.02, 0.02), 0);  // d + s = 0
  EXPECT_EQ(Circle_Bar_Count(0.0, 0.1), 0);
  EXPECT_EQ(Circle_Bar_Count(0.0, 0.0), 0);
}

// With a first count of 4 the diameters are tried before the count is raised, so 14 mm is found
// although 5 bars of 12 mm would also do. The index range is inclusive and ends at 11; m
// multiplies the bars, so 2 * 3 bars of 12 mm give 0.000679.
TEST(BarArithmetic, BarCountAndDiameterForAnArea) {
  struct Case { double area; int first, i0, i1, m; int count, index; } cases[] = {
      {0.0005, 4, 0, 9, 1, 4, 4},       // 4 bars: 14 mm is the first to reach it
      {0.0005, 1, 3, 3, 1, 5, 3},       // 12 mm only: 5 bars (0.000565)
      {0.0005, 1, 3, 3, 2, 3, 3},       // doubled: 3 bars of 12 mm
      {0.0, 1, 0, 9, 1, 1, 0},          // the first pair reaches nothing
      {0.0005, 1, -1, 9, 1, -1, -1},    // refused arguments
      {0.0005, 1, 5, 4, 1, -1, -1},
      {0.0005, 1, 0, 12, 1, -1, -1},
      {0.0005, 1, 0, 9, 0, -1, -1},
      {std::numeric_limits<double>::infinity(), 1, 0, 9, 1, -1, -1},
      {std::numeric_limits<double>::quiet_NaN(), 1, 0, 9, 1, -1, -1},
      {100.0, 1, 0, 11, 1, -1, -1},     // beyond 10 000 bars of 32 mm (8.04 m²)
  };
  for (const Case& c : cases) {
    // Preset to 7, a value no case expects, so that a failed search must be seen to write -1 to
    // both outputs.
    int count = 7, index = 7;
    EXPECT_EQ(Find_Bar_Count_And_Diameter(c.area, c.first, c.i0, c.i1, c.m, &count, &index), c.count)
        << c.area << " " << c.i0 << "-" << c.i1 << " m " << c.m;
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(index, c.index);
  }
}

}  // namespace
