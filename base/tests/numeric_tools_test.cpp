#include "base/toollib/numeric_tools.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/toollib/rounding.h"

namespace {

TEST(NumericTools, SignSquareCubeExchange) {
  EXPECT_EQ(Sign_With_Tolerance(-2e-6), -1);
  EXPECT_EQ(Sign_With_Tolerance(1e-6), 0);
  EXPECT_EQ(Sign_With_Tolerance(-1e-6), 0);
  EXPECT_EQ(Sign_With_Tolerance(2e-6), 1);
  EXPECT_EQ(Square(-3.0), 9.0);
  EXPECT_EQ(Cube(-2.0), -8.0);
  double a = 1, b = 2;
  Exchange_Doubles(&a, &b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST(NumericTools, RoundToStep) {
  struct Case {
    double value, step, expected;
  } cases[] = {
      {2.4, 1, 2}, {2.45, 1, 3}, {-2.45, 1, -3}, {7, 0, 7}, {0.0123, 0.001, 0.012}, {12, 5, 10},
      {12.3, 5, 15},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Round_To_Step(c.value, c.step), c.expected, 1e-12) << c.value << " " << c.step;
}

TEST(NumericTools, SolveQuadratic) {
  double x1 = 9, x2 = 9;
  EXPECT_EQ(Solve_Quadratic(-3, 2, &x1, &x2), 0);  // (x - 1)(x - 2)
  EXPECT_DOUBLE_EQ(x1, 2);
  EXPECT_DOUBLE_EQ(x2, 1);
  EXPECT_EQ(Solve_Quadratic(0, 1, &x1, &x2), 1);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, 0);
}

TEST(NumericTools, SimpsonIntegral) {
  const double squares[] = {0, 1, 4, 9};
  EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 3, squares), 8.0 / 3.0);
  EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 4, squares), 8.0 / 3.0);  // the last value unused
  const double five[] = {0, 1, 4, 9, 16};  // x^2 at 0..4
  EXPECT_DOUBLE_EQ(Simpson_Integral(0, 4, 5, five), 64.0 / 3.0);
  EXPECT_EQ(Simpson_Integral(0, 4, 1, five + 2), 4.0);
  EXPECT_EQ(Simpson_Integral(0, 4, 2, five + 2), 6.5);
  EXPECT_EQ(Simpson_Integral(2, 2, 3, squares), 0.0);
  EXPECT_EQ(Simpson_Integral(0, 2, 0, squares), 0.0);
}

TEST(NumericTools, InterpolateOnSegment) {
  struct Case {
    double x1, y1, x2, y2, x;
    int result;
    double y;
  } cases[] = {
      {0, 0, 10, 20, 5, 1, 10},       // inside
      {0, 0, 10, 20, 12, 0, 24},      // extrapolated, outside
      {0, 0, 10, 20, 10, 1, 20},      // the end point
      {3, 1, 3, 5, 3, 1, 3},          // vertical segment at its x: the mean
      {3, 1, 3, 5, 4, 0, 0},          // vertical segment away from its x: undefined
      {3, 2, 3, 2, 5, 0, 4},          // coinciding ends: y1 + (x - x1)
  };
  for (const Case& c : cases) {
    double y = -99;
    const int r = Interpolate_On_Segment(c.x1, c.y1, c.x2, c.y2, c.x, &y);
    EXPECT_NEAR(y, c.y, 1e-12) << c.x;
    EXPECT_EQ(r, c.result) << c.x;
  }
  // The range test allows (x - x1)(x2 - x) down to -0.0001 |y|.
  double y = 0;
  EXPECT_EQ(Interpolate_On_Segment(0, 100, 10, 100, 10.00009, &y), 1);
  EXPECT_EQ(Interpolate_On_Segment(0, 100, 10, 100, 10.002, &y), 0);
}

TEST(NumericTools, InterpolateBetweenSegments) {
  // Segment A at parameter 0: y = x; segment B at parameter 10: y = 2x, both over x 0..10.
  double x = 4, y = 0;
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 5, &y, &x, 1), 1);
  EXPECT_DOUBLE_EQ(y, 6.0);  // yA 4, yB 8, half way
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 20, &y, &x, 1), 0);
  EXPECT_DOUBLE_EQ(y, 12.0);  // p beyond pB: extrapolated, result 0
  // Inverse: y given.
  y = 8;
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 5, &y, &x, 2), 1);
  EXPECT_DOUBLE_EQ(x, 6.0);  // xA 8, xB 4
  // x outside segment A.
  x = 11;
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 20, 0, 20, 5, &y, &x, 1), 0);
}

TEST(NumericTools, InterpolateUnsorted) {
  const double x[] = {3, 1, 2};
  const double y[] = {30, 10, 20};
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, 2.5), 25);
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, 4), 40);
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, 0), 0);
  EXPECT_EQ(Interpolate_Unsorted(0, x, y, 1), 0);
  EXPECT_EQ(Interpolate_Unsorted(1, x, y, 7), 30);
  // Two entries of the same x bracket the argument.
  const double sx[] = {1, 1};
  const double same[] = {5, 5};
  const double differ[] = {5, 6};
  EXPECT_EQ(Interpolate_Unsorted(2, sx, same, 1), 5);
  EXPECT_EQ(Interpolate_Unsorted(2, sx, differ, 1), BIG_VALUE);
  EXPECT_EQ(Interpolate_Unsorted(2, sx, differ, -1), -BIG_VALUE);
}

TEST(NumericTools, ChooseDrawingScale) {
  struct Case {
    double width, height, room_x, room_y;
    int no_snap;
    double n;
  } cases[] = {
      {3, 0, 100, 0, 0, 3},       {3.0005, 0, 100, 0, 0, 3},  // within 0.001 of 3: stays 3
      {3.002, 0, 100, 0, 0, 4},   {7, 0, 100, 0, 0, 10},      {31, 0, 100, 0, 0, 35},
      {35, 0, 100, 0, 0, 35},     {12, 0, 100, 0, 0, 15},     {0.5, 0, 100, 0, 0, 1},
      {7, 0, 100, 0, 1, 7},       {10, 40, 100, 200, 0, 20},  {10, 40, 100, 0.999, 0, 10},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(c.width, c.height, c.room_x, c.room_y, c.no_snap),
                     100.0 / c.n)
        << c.width;
  EXPECT_EQ(Choose_Drawing_Scale(0, 0, 100, 100, 1), BIG_VALUE);
}

}  // namespace
