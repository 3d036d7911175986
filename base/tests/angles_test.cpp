#include "base/toollib/angles.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Angles, SegmentAngles) {
  struct Case {
    double x1, y1, x2, y2, angle, positive;
  } cases[] = {
      {0, 0, 1, 1, kPi / 4, kPi / 4},
      {1, 1, 0, 0, 5 * kPi / 4, 5 * kPi / 4},
      {0, 0, 0.000005, -3, 3 * kPi / 2, 3 * kPi / 2},
      {2, 2, 2, 2, 3 * kPi / 2, 3 * kPi / 2},
      {0, 0, 1, -1, -kPi / 4, 7 * kPi / 4},
      {0, 0, -1, 0.000001, kPi - 0.000001, kPi},
      {0, 0, 0, 5, kPi / 2, kPi / 2},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Segment_Angle(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-12) << c.x2 << "," << c.y2;
    EXPECT_NEAR(Segment_Angle_Positive(c.x1, c.y1, c.x2, c.y2), c.positive, 1e-12)
        << c.x2 << "," << c.y2;
  }
  EXPECT_NEAR(Angle_Between_Segments(0, 0, 1, 0, 0, 0, -1, 1), 3 * kPi / 4, 1e-12);
  EXPECT_NEAR(Angle_Between_Segments(0, 0, 1, 1, 5, 5, 7, 7), 0, 1e-7);
  EXPECT_NEAR(Angle_Between_Segments(0, 0, 1, 1, 7, 7, 5, 5), kPi, 1e-7);
  EXPECT_EQ(Angle_Between_Segments(0, 0, 0, 0, 0, 0, 1, 0), 0);
}

TEST(Angles, MidAngleAndNormalize) {
  struct Case {
    double a, b, mid;
  } cases[] = {{10, 50, 30}, {-10, 50, 20}, {350, 10, 0}, {90, 270, 180}, {50, 10, 30}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mid_Angle_Degrees(c.a, c.b), c.mid, 1e-9) << c.a << " " << c.b;
    EXPECT_NEAR(Mid_Angle_Radians(c.a * kPi / 180, c.b * kPi / 180), c.mid * kPi / 180, 1e-9);
  }
  EXPECT_EQ(Normalize_Angle_Radians(-0.00004), -0.00004);
  EXPECT_NEAR(Normalize_Angle_Radians(-1), 2 * kPi - 1, 1e-15);
  EXPECT_NEAR(Normalize_Angle_Radians(-7 * kPi), kPi, 1e-12);
  EXPECT_TRUE(std::isinf(Normalize_Angle_Radians(-INFINITY)));  // ends
  EXPECT_GE(Normalize_Angle_Radians(-1e300), 0.0);
}

TEST(Angles, TransformsRoundTrip) {
  double x[] = {1, -2.5, 7};
  double y[] = {3, 0.25, -4};
  Transform_Points(x, y, 3, 2, -1, 0.7, 2.5);
  Transform_Points_Back(x, y, 3, 2, -1, 0.7, 2.5);
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(y[1], 0.25, 1e-12);
  EXPECT_NEAR(x[2], 7, 1e-12);
  EXPECT_NEAR(y[2], -4, 1e-12);
  // A point on the ray of the angle lands on the positive x axis.
  double px[] = {1 + std::cos(0.3) * 2};
  double py[] = {1 + std::sin(0.3) * 2};
  Transform_Points(px, py, 1, 1, 1, 0.3, 10);
  EXPECT_NEAR(px[0], 20, 1e-12);
  EXPECT_NEAR(py[0], 0, 1e-12);
}

TEST(Angles, TransformToPixelsRoundsAwayFromZero) {
  double x[] = {0.5, -0.5, 2.5, -2.5, 1e12};
  double y[] = {1.49, -1.49, 0, 0, -1e12};
  int ix[5], iy[5];
  Transform_Points_To_Pixels(x, y, 5, 0, 0, 0, 1, ix, iy);
  EXPECT_EQ(ix[0], 1);
  EXPECT_EQ(ix[1], -1);
  EXPECT_EQ(ix[2], 3);
  EXPECT_EQ(ix[3], -3);
  EXPECT_EQ(iy[0], 1);
  EXPECT_EQ(iy[1], -1);
  EXPECT_EQ(ix[4], 2147483647);  // held within the range of int
  EXPECT_EQ(iy[4], -2147483647 - 1);
  EXPECT_EQ(Point_Distance(0, 0, 3, 4), 5);
  EXPECT_EQ(Mirror_Value(3, 5), 7);
}

}  // namespace
