/*
 * Checks the polygon routines against shapes whose values can be worked out by hand: a unit square
 * in both corner orders, a 3-4-5 triangle, empty and flat outlines, and rectangles before and
 * after a turn. Exact sums are compared to within a few units in the last place, results that pass
 * through roots and angles with a tolerance. The equivalent-rectangle cases need writable arrays,
 * because the call moves the corners.
 */
#include "geometry/polygon_properties.h"

#include <cmath>

#include <gtest/gtest.h>

#include "geometry/accept_all.h"

namespace {

TEST(PolygonProperties, UnitSquareBothOrientations) {
  const double x[] = {0, 1, 1, 0};
  const double y[] = {0, 0, 1, 1};
  const double xr[] = {0, 0, 1, 1};  // the same square, clockwise
  const double yr[] = {0, 1, 1, 0};
  for (int sign : {1, -1}) {
    const double* px = sign > 0 ? x : xr;
    const double* py = sign > 0 ? y : yr;
    SCOPED_TRACE(sign);
    EXPECT_DOUBLE_EQ(Polygon_Area(4, px, py), 1.0);
    EXPECT_DOUBLE_EQ(Polygon_Perimeter(4, px, py), 4.0);
    // Starting values that differ from the expected 0.5 show that the call really writes its
    // outputs.
    double xc = -1, yc = -1;
    EXPECT_EQ(Polygon_Centroid(4, px, py, &xc, &yc), 0);
    EXPECT_DOUBLE_EQ(xc, 0.5);
    EXPECT_DOUBLE_EQ(yc, 0.5);
    // From here on the expected values change sign with the corner order, while area, perimeter
    // and centroid above do not.
    EXPECT_DOUBLE_EQ(Polygon_First_Moment_X(4, px, py), sign * 0.5);
    EXPECT_DOUBLE_EQ(Polygon_First_Moment_Y(4, px, py), sign * 0.5);
    EXPECT_DOUBLE_EQ(Polygon_Second_Moment_X(4, px, py), sign / 3.0);
    EXPECT_DOUBLE_EQ(Polygon_Second_Moment_Y(4, px, py), sign / 3.0);
    EXPECT_DOUBLE_EQ(Polygon_Product_Moment(4, px, py), sign * 0.25);
  }
}

// Only the edge from (3,0) to (0,4) has a cross term, 12. The area is 12 / 2 = 6, the moments are
// 12 * 3 / 6 = 6 and 12 * 4 / 6 = 8, and the centroid is (6/6, 8/6).
TEST(PolygonProperties, RightTriangle) {
  const double x[] = {0, 3, 0};
  const double y[] = {0, 0, 4};
  EXPECT_DOUBLE_EQ(Polygon_Area(3, x, y), 6.0);
  EXPECT_DOUBLE_EQ(Polygon_Perimeter(3, x, y), 12.0);
  const PlanePoint c = Polygon_Centroid_Point(3, x, y);
  EXPECT_DOUBLE_EQ(c.x, 1.0);
  EXPECT_DOUBLE_EQ(c.y, 4.0 / 3.0);
}

TEST(PolygonProperties, EmptyAndFlatPolygons) {
  // Null arrays are allowed with n = 0, since no loop reads a corner.
  EXPECT_EQ(Polygon_Area(0, nullptr, nullptr), 0.0);
  EXPECT_EQ(Polygon_Perimeter(0, nullptr, nullptr), 0.0);
  EXPECT_EQ(Polygon_Second_Moment_X(0, nullptr, nullptr), 0.0);
  double xc = 0, yc = 0;
  EXPECT_EQ(Polygon_Centroid(0, nullptr, nullptr, &xc, &yc), 0);
  EXPECT_TRUE(std::isnan(xc));
  EXPECT_TRUE(std::isnan(yc));
  double w = 0, h = 0, a = 0;
  Polygon_Equivalent_Rectangle(0, nullptr, nullptr, &w, &h, &a);
  EXPECT_TRUE(std::isnan(w) && std::isnan(h) && std::isnan(a));

  const double x[] = {0, 1, 2};  // all corners on one line
  const double y[] = {0, 1, 2};
  // Every cross term is 0, so the centroid is 0 / 0.
  Polygon_Centroid(3, x, y, &xc, &yc);
  EXPECT_FALSE(std::isfinite(xc));
  EXPECT_FALSE(std::isfinite(yc));
}

TEST(PolygonProperties, EquivalentRectangle) {
  // A rectangle 4 wide and 2 high centred away from the origin.
  double x[] = {10, 14, 14, 10};
  double y[] = {5, 5, 7, 7};
  double w = 0, h = 0, a = 1;
  EXPECT_EQ(Polygon_Equivalent_Rectangle(4, x, y, &w, &h, &a), 0);
  EXPECT_NEAR(w, 4.0, 1e-12);
  EXPECT_NEAR(h, 2.0, 1e-12);
  EXPECT_NEAR(a, 0.0, 1e-12);
  // The centroid was (12, 6), so the corner (10, 5) has moved to (-2, -1).
  EXPECT_DOUBLE_EQ(x[0], -2.0);
  EXPECT_DOUBLE_EQ(y[0], -1.0);
  EXPECT_DOUBLE_EQ(x[2], 2.0);
  EXPECT_DOUBLE_EQ(y[2], 1.0);

  // The same rectangle turned by 30 degrees counter-clockwise keeps its size; the angle is
  // counted clockwise, as the principal-axis formula gives it.
  const double t = std::atan(1.0) * 4.0 / 6.0;
  const double bx[] = {-2, 2, 2, -2};
  const double by[] = {-1, -1, 1, 1};
  double rx[4], ry[4];
  for (int i = 0; i < 4; ++i) {
    // The added 3 and -1 place the centroid off the origin, so the call must remove the shift
    // before it can find the angle.
    rx[i] = bx[i] * std::cos(t) - by[i] * std::sin(t) + 3.0;
    ry[i] = bx[i] * std::sin(t) + by[i] * std::cos(t) - 1.0;
  }
  Polygon_Equivalent_Rectangle(4, rx, ry, &w, &h, &a);
  EXPECT_NEAR(w, 4.0, 1e-9);
  EXPECT_NEAR(h, 2.0, 1e-9);
  EXPECT_NEAR(a, -t, 1e-12);

  // A square has no preferred axis: angle 0 and the square itself.
  double sx[] = {0, 3, 3, 0};
  double sy[] = {0, 0, 3, 3};
  // Equal second moments and a zero product moment reach the branch that assigns 0, hence the
  // exact comparison of the angle below.
  Polygon_Equivalent_Rectangle(4, sx, sy, &w, &h, &a);
  EXPECT_EQ(a, 0.0);
  EXPECT_NEAR(w, 3.0, 1e-12);
  EXPECT_NEAR(h, 3.0, 1e-12);
}

}  // namespace
