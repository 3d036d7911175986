#include "base/toollib/circles.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "base/envlib/checked_memory.h"

namespace {

TEST(Circles, PointPosition) {
  struct Case {
    double px, py;
    int expected;
  } cases[] = {{3, 4, 2}, {1, 1, 1}, {6, 0, 0}, {5.000004, 0, 2}, {5.00001, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Point_Circle_Position(c.px, c.py, 5, 0, 0), c.expected);
}

TEST(Circles, LineAndSegmentCrossings) {
  double ox[2], oy[2];
  const double lx[] = {-10, 10}, ly[] = {3, 3};
  ASSERT_EQ(Line_Circle_Intersection(0, 0, 5, lx, ly, ox, oy), 2);
  EXPECT_NEAR(ox[0], -4, 1e-12);
  EXPECT_NEAR(oy[0], 3, 1e-12);
  EXPECT_NEAR(ox[1], 4, 1e-12);
  const double rx[] = {10, -10};  // running the other way: (4, 3) is met first
  ASSERT_EQ(Line_Circle_Intersection(0, 0, 5, rx, ly, ox, oy), 2);
  EXPECT_NEAR(ox[0], 4, 1e-12);
  const double ty[] = {5, 5};
  ASSERT_EQ(Line_Circle_Intersection(0, 0, 5, lx, ty, ox, oy), 1);
  EXPECT_NEAR(ox[0], 0, 1e-12);
  EXPECT_NEAR(oy[0], 5, 1e-12);
  EXPECT_NEAR(ox[1], 0, 1e-12);
  const double fy[] = {6, 6};
  EXPECT_EQ(Line_Circle_Intersection(0, 0, 5, lx, fy, ox, oy), 0);

  const double sx[] = {-4, 10};
  EXPECT_EQ(Circle_Segment_Intersections(0, 0, 5, sx, ly, 1, ox, oy), 2);
  EXPECT_EQ(Circle_Segment_Intersections(0, 0, 5, sx, ly, 0, ox, oy), 0);
  const double hx[] = {4, 10};
  for (int ends : {0, 1}) {
    ASSERT_EQ(Circle_Segment_Intersections(0, 0, 5, hx, ly, ends, ox, oy), 1);
    EXPECT_NEAR(ox[0], 4, 1e-12);
    EXPECT_NEAR(oy[0], 3, 1e-12);
    EXPECT_EQ(ox[1], 0);
  }
  EXPECT_EQ(Circle_Segment_Intersections_All(0, 0, 5, lx, ty, ox, oy), 0);  // tangent

  const double px[] = {0, 1}, py[] = {0, 0};  // a ray from the centre
  ASSERT_EQ(Circle_Ray_Intersections(0, 0, 5, px, py, ox, oy), 1);
  EXPECT_NEAR(ox[0], 5, 1e-9);
  const double qx[] = {-10, -9};  // from outside through the circle
  EXPECT_EQ(Circle_Ray_Intersections(0, 0, 5, qx, py, ox, oy), 2);
}

TEST(Circles, PolylineCrossings) {
  const int live = Mem_Live_Count();
  const double x[] = {-10, 0, 10, 10};
  const double y[] = {0, 0, 0, 20};
  double* ox = nullptr;
  double* oy = nullptr;
  ASSERT_EQ(Circle_Polyline_Intersections(4, x, y, 0, 0, 0, 5, &ox, &oy), 2);
  EXPECT_NEAR(ox[0], -5, 1e-12);
  EXPECT_NEAR(ox[1], 5, 1e-12);
  EXPECT_EQ(Circle_Polyline_Intersections(4, x, y, 0, 50, 50, 5, &ox, &oy), 0);
  EXPECT_EQ(ox, nullptr);
  EXPECT_EQ(Circle_Polyline_Intersections(1, x, y, 0, 0, 0, 5, &ox, &oy), 0);
  EXPECT_EQ(Mem_Live_Count(), live);

  // A zigzag crossing the circle twice per segment: the fixed form stops above 9.
  double zx[8], zy[8];
  for (int i = 0; i < 8; ++i) {
    zx[i] = i % 2 ? 10 : -10;
    zy[i] = i * 0.1;
  }
  double fx[11], fy[11];
  EXPECT_EQ(Circle_Polyline_Intersections_Fixed(8, zx, zy, 0, 0, 0, 5, fx, fy), 10);
  EXPECT_EQ(Circle_Polyline_Intersections_Fixed(1, zx, zy, 0, 0, 0, 5, fx, fy), 0);
}

TEST(Circles, Overlap) {
  struct Case {
    double r1, r2, d;
    int result;
    double area, width, chord;
  } cases[] = {
      {5, 5, 6, 1, 22.364760900080612, 4, 8},
      {5, 5, 10, 1, 0, 0, 0},
      {5, 5, 11, 0, 0, 0, 0},
      {1, 10, 2, 1, std::numbers::pi, 2, 2},
      {10, 1, 2, 1, std::numbers::pi, 2, 2},
      {3, 3, 0, 1, 9 * std::numbers::pi, 6, 6},
  };
  for (const Case& c : cases) {
    double area = -1, width = -1, chord = -1;
    EXPECT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), c.result) << c.d;
    EXPECT_NEAR(area, c.area, 1e-7) << c.d;
    EXPECT_NEAR(width, c.width, 1e-12) << c.d;
    EXPECT_NEAR(chord, c.chord, 1e-12) << c.d;
    EXPECT_NEAR(Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, 1e-7);
  }
  // A small circle whose chord lies beyond its centre: the lens holds more than half of it and
  // reaches across its whole far side.
  double area = 0, width = 0, chord = 0;
  ASSERT_EQ(Circle_Overlap(2, 10, 9, &area, &width, &chord), 1);
  EXPECT_NEAR(area, 9.9220905348536, 1e-9);  // checked by counting grid cells: 9.9224
  EXPECT_DOUBLE_EQ(width, 3);  // from 7 to 10 along the centre line
}

TEST(Circles, RegularPolygonOfEqualArea) {
  double x[4], y[4];
  Regular_Polygon_For_Circle(1, 2, 3, 4, x, y);
  EXPECT_NEAR(x[0], 2 + 1.2533141373155001, 1e-12);
  EXPECT_NEAR(y[0], 3, 1e-12);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(std::hypot(x[k] - 2, y[k] - 3), 1.2533141373155001, 1e-12);
  EXPECT_NEAR(x[1], 2, 1e-12);
}

}  // namespace
