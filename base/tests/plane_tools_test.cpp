/*
 * Checks the plane geometry helpers: distances, points on lines, crossings of lines, segments and
 * circles, and the polygon functions for containment, area, offset and common part. Most expected
 * values follow from simple figures such as 3-4-5 triangles and a square of side 10. The area
 * function also serves as a measuring tool for the polygons that the intersection returns, since
 * their start corner and direction are not fixed by the test. Return codes differ between the
 * functions: the containment tests answer 1 for yes, while the intersection of lines or circles
 * and the offset report success as 0.
 */
#include "base/toollib/plane_tools.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/toollib/polygon_tools.h"

namespace {

TEST(PlaneTools, DistanceAndPointsOnLines) {
  EXPECT_EQ(Distance_2D(0, 0, 3, 4), 5.0);
  EXPECT_EQ(Distance_2D(1, 1, 1, 1), 0.0);
  EXPECT_EQ(Point_On_Line_Tol(0, 0, 10, 10, 5, 5.00001, 0.01), 1);
  EXPECT_EQ(Point_On_Line_Tol(0, 0, 10, 10, 5, 5.1, 0.01), 0);
  // The line has no ends: y = 50 is far beyond the second point and still counts.
  EXPECT_EQ(Point_On_Line_Tol(2, 0, 2, 10, 2.001, 50, 0.01), 1);  // vertical line
  EXPECT_EQ(Point_On_Line_Tol(0, 3, 10, 3, -50, 3.001, 0.01), 1);  // horizontal line
  // The comparison is strict, so with a tolerance of 0 even a point exactly on the line is
  // refused.
  EXPECT_EQ(Point_On_Line_Tol(0, 0, 10, 10, 5, 5, 0), 0);
  EXPECT_EQ(Point_Within_Segment(0, 0, 10, 10, 5, 5, 0.01), 1);
  // The ends do not belong to the inside: a point within the tolerance of one is refused.
  EXPECT_EQ(Point_Within_Segment(0, 0, 10, 10, 0.005, 0.005, 0.01), 0);  // at the start
  EXPECT_EQ(Point_Within_Segment(0, 0, 10, 10, 12, 12, 0.01), 0);        // beyond the end
  EXPECT_EQ(Point_Within_Segment(0, 0, 10, 0, 5, 0.005, 0.01), 1);       // horizontal
  EXPECT_EQ(Point_Within_Segment(0, 0, 0, 10, 0.02, 5, 0.01), 0);        // beside a vertical
}

TEST(PlaneTools, PointSegmentDistance) {
  EXPECT_DOUBLE_EQ(Point_Segment_Distance_Tol(0, 0, 10, 0, 5, 3), 3.0);
  // The foot of the perpendicular lies beyond the end, so the distance to the end (10, 0) counts:
  // sqrt(25 + 9) = 5.83.
  EXPECT_NEAR(Point_Segment_Distance_Tol(0, 0, 10, 0, 15, 3), 5.830951894845301, 1e-12);
  // The foot is only 0.0005 from the start, and the result is already the distance to the start
  // point, not the perpendicular 2.
  EXPECT_DOUBLE_EQ(Point_Segment_Distance_Tol(0, 0, 10, 0, 0.0005, 2), std::hypot(0.0005, 2));
  EXPECT_DOUBLE_EQ(Point_Segment_Distance_Tol(1, 1, 1, 1, 4, 5), 5.0);
}

TEST(PlaneTools, LinesAndSegments) {
  double x = 9, y = 9;
  EXPECT_EQ(Intersect_Lines(0, 0, 10, 10, 0, 10, 10, 0, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 5);
  EXPECT_EQ(Intersect_Lines(0, 0, 10, 0, 0, 1, 10, 1, &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);

  EXPECT_EQ(Intersect_Segments(0, 0, 10, 0, 5, -5, 5, 5, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 0);
  // Three results are told apart: 0 for a common point, -1 if the lines meet outside a segment, 1
  // if they are parallel. For -1 the point is set to (0, 0).
  EXPECT_EQ(Intersect_Segments(0, 0, 10, 0, 15, -5, 15, 5, &x, &y), -1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(Intersect_Segments(0, 0, 10, 0, 0, 1, 10, 1, &x, &y), 1);
  // A segment of length 0 is treated as a point: 0 if it lies on the other segment, otherwise 1
  // like a parallel one.
  EXPECT_EQ(Intersect_Segments(4, 0, 4, 0, 0, 0, 10, 0, &x, &y), 0);  // a point on the other
  EXPECT_EQ(x, 4);
  EXPECT_EQ(Intersect_Segments(4, 1, 4, 1, 0, 0, 10, 0, &x, &y), 1);  // a point beside it

  EXPECT_EQ(Segments_Cross(0, 0, 10, 10, 0, 10, 10, 0), 1);
  EXPECT_EQ(Segments_Cross(0, 0, 5, 5, 5, 5, 10, 0), 0);         // a shared end point
  EXPECT_EQ(Segments_Cross(0, 0, 10, 0, 5, 0, 5, 10), 0);        // touching at an end
  EXPECT_EQ(Segments_Cross(0, 0, 10, 0, 0, 1, 10, 1), 0);        // parallel
  EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 5, 0, 6, -1), 0);         // apart
  EXPECT_EQ(Segments_Cross(0, 5, 10, 5, 5, 0, 5, 10), 1);        // an axis-parallel cross
}

TEST(PlaneTools, CircleIntersection) {
  double x = 0, y = 0;
  // The centres are 8 apart and both radii are 5, so the points lie at x = 4 and y = ±sqrt(25 -
  // 16) = ±3. The last argument chooses the side.
  EXPECT_EQ(Circle_Intersection(0, 0, 5, 8, 0, 5, 1, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 4);
  EXPECT_DOUBLE_EQ(y, 3);  // left of the direction centre 1 -> centre 2
  EXPECT_EQ(Circle_Intersection(0, 0, 5, 8, 0, 5, 0, &x, &y), 0);
  EXPECT_DOUBLE_EQ(y, -3);
  EXPECT_EQ(Circle_Intersection(0, 0, 5, 10, 0, 5, 0, &x, &y), 0);  // touching
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 0);
  // Circles that do not meet give 1 and the middle between the centres, (5, 2).
  EXPECT_EQ(Circle_Intersection(0, 0, 1, 10, 4, 1, 0, &x, &y), 1);  // apart
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(Circle_Intersection(1, 1, 1, 1, 1, 2, 0, &x, &y), 1);  // same centre
}

TEST(PolygonTools, PointInPolygon) {
  const double x[] = {0, 10, 10, 0};
  const double y[] = {0, 0, 10, 10};
  struct Case {
    double px, py;
    int expected;
  } cases[] = {
      {5, 5, 1},   {10, 5, 1},    {10.005, 5, 0}, {11, 5, 0},  {0, 0, 1},
      {5, 10, 1},  {5, 10.005, 1}, {5, 10.02, 0},  {-1, 5, 0}, {12, 10, 0},
  };
  // Points on the outline count as inside. The point (12, 10) is level with the top edge but
  // beyond its end, so it must not be taken as lying on it.
  for (const Case& c : cases)
    EXPECT_EQ(Point_In_Polygon(4, x, y, c.px, c.py), c.expected) << c.px << "," << c.py;
  EXPECT_EQ(Point_In_Polygon_Tol(4, x, y, 5, 10.005, 0.001), 0);
  EXPECT_EQ(Point_In_Polygon_Tol(4, x, y, 10, 5, 0.001), 1);
  EXPECT_EQ(Point_In_Polygon_Tol(4, x, y, 10, 5, -1), 0);  // boundary with a negative band
  // A concave outline: the notch is outside.
  const double ux[] = {0, 10, 10, 6, 6, 4, 4, 0};
  const double uy[] = {0, 0, 10, 10, 3, 3, 10, 10};
  EXPECT_EQ(Point_In_Polygon(8, ux, uy, 5, 6), 0);
  EXPECT_EQ(Point_In_Polygon(8, ux, uy, 2, 6), 1);
  EXPECT_EQ(Point_In_Polygon(8, ux, uy, 5, 2), 1);
}

TEST(PolygonTools, AreaCentroidPerimeter) {
  const double x[] = {0, 3, 0};
  const double y[] = {0, 0, 4};
  double cx = 0, cy = 0, area = 0, perimeter = 0;
  // The 3-4-5 triangle: area 3 * 4 / 2 = 6, perimeter 12, and the centroid is the mean of the
  // corners, (1, 4/3).
  Polygon_Area_Centroid(3, x, y, &cx, &cy, &area, &perimeter);
  EXPECT_DOUBLE_EQ(area, 6);
  EXPECT_DOUBLE_EQ(cx, 1);
  EXPECT_DOUBLE_EQ(cy, 4.0 / 3.0);
  EXPECT_DOUBLE_EQ(perimeter, 12);
  const double lx[] = {0, 1, 2};  // no area: centroid (0, 0)
  // The perimeter may be left out by passing null. With area 0 the centroid cannot be found by
  // division and is set to (0, 0).
  Polygon_Area_Centroid(3, lx, lx, &cx, &cy, &area, nullptr);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
}

TEST(PolygonTools, OffsetPolygon) {
  for (bool clockwise : {false, true}) {
    double x[] = {0, 10, 10, 0};
    double y[] = {0, 0, 10, 10};
    if (clockwise) {
      // Exchanging corners 1 and 3 reverses the direction and keeps corner 0. A positive distance
      // must move the sides outwards in both directions.
      std::swap(x[1], x[3]);
      std::swap(y[1], y[3]);
    }
    ASSERT_EQ(Offset_Polygon(4, x, y, 1), 0);
    for (int i = 0; i < 4; ++i) {
      // The array already holds the moved corner; since a move by 1 does not cross 5, its own
      // value still tells whether -1 or 11 is due.
      EXPECT_DOUBLE_EQ(x[i], x[i] < 5 ? -1 : 11) << i;
      EXPECT_DOUBLE_EQ(y[i], y[i] < 5 ? -1 : 11) << i;
    }
  }
  // A corner on a straight side moves perpendicular to it.
  double x[] = {0, 5, 10, 10, 0};
  double y[] = {0, 0, 0, 10, 10};
  ASSERT_EQ(Offset_Polygon(5, x, y, 1), 0);
  EXPECT_DOUBLE_EQ(x[1], 5);
  EXPECT_DOUBLE_EQ(y[1], -1);
  double fx[] = {0, 1, 2};
  double fy[] = {0, 1, 2};
  // Three points on one line enclose no area: the result is 1 and the corners stay where they
  // were. No corners at all is a success with nothing to do.
  EXPECT_EQ(Offset_Polygon(3, fx, fy, 1), 1);
  EXPECT_EQ(fx[1], 1);
  EXPECT_EQ(Offset_Polygon(0, fx, fy, 1), 0);
}

TEST(PolygonTools, PolygonIntersection) {
  const double ax[] = {0, 10, 10, 0};
  const double ay[] = {0, 0, 10, 10};
  const double bx[] = {5, 15, 15, 5};
  const double by[] = {5, 5, 15, 15};
  double ox[20], oy[20];
  int n = -1;
  Polygon_Intersection(ax, ay, 4, bx, by, 4, ox, oy, &n, 20);
  ASSERT_EQ(n, 4);
  double area = 0;
  Polygon_Area_Centroid(n, ox, oy, nullptr, nullptr, &area, nullptr);
  EXPECT_NEAR(area, 25, 1e-9);
  // The common part is the square from 5 to 10. Checking each coordinate for one of the two values
  // works whatever corner comes first.
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(ox[i] == 5 || ox[i] == 10) << ox[i];
    EXPECT_TRUE(oy[i] == 5 || oy[i] == 10) << oy[i];
  }
  // One inside the other gives the inner one; apart gives nothing.
  const double cx[] = {2, 4, 4, 2};
  const double cy[] = {2, 2, 4, 4};
  Polygon_Intersection(cx, cy, 4, ax, ay, 4, ox, oy, &n, 20);
  EXPECT_EQ(n, 4);
  Polygon_Intersection(ax, ay, 4, cx, cy, 4, ox, oy, &n, 20);
  EXPECT_EQ(n, 4);
  const double dx[] = {20, 30, 30, 20};
  Polygon_Intersection(ax, ay, 4, dx, ay, 4, ox, oy, &n, 20);
  EXPECT_EQ(n, 0);
  // Crossing triangles (a six-pointed star): no corner of either lies inside the other, the
  // common part is the hexagon of 2/3 of a triangle's area.
  double tx[3], ty[3], ux[3], uy[3];
  for (int k = 0; k < 3; ++k) {
    // atan(1) is 45 degrees, so the corners start at 90 and advance by 45 * 16 / 6 = 120 degrees.
    // The second triangle is the first mirrored through the origin.
    const double a = std::atan(1.0) * 2 + k * std::atan(1.0) * 16 / 6;
    tx[k] = 10 * std::cos(a);
    ty[k] = 10 * std::sin(a);
    ux[k] = -tx[k];
    uy[k] = -ty[k];
  }
  Polygon_Intersection(tx, ty, 3, ux, uy, 3, ox, oy, &n, 20);
  ASSERT_EQ(n, 6);
  Polygon_Area_Centroid(n, ox, oy, nullptr, nullptr, &area, nullptr);
  // A triangle with its corners at distance 10 has the area 75 * sqrt(3), and two thirds of that
  // are 50 * sqrt(3), about 86.6.
  EXPECT_NEAR(area, std::sqrt(3.0) / 2 * 100, 1e-9);
  // A corner of A just inside B, its edge leaving B within 0.01 of it: the polygon goes on.
  const double hx[] = {9.48375, 11.4325, 8.21668, 3.05205, 1.10327, 4.31912};
  const double hy[] = {3.65004, 8.48851, 12.5954, 11.8639, 7.02543, 2.9185};
  const double gx[] = {0.77986, 6.15758, 5.96845};
  const double gy[] = {6.83244, 3.946, 10.0465};
  Polygon_Intersection(hx, hy, 6, gx, gy, 3, ox, oy, &n, 20);
  EXPECT_EQ(n, 4);
  Polygon_Area_Centroid(n, ox, oy, nullptr, nullptr, &area, nullptr);
  EXPECT_NEAR(area, 15.98, 0.1);  // a fine grid of the common part gives 15.98
  // The capacity bounds the output.
  Polygon_Intersection(ax, ay, 4, bx, by, 4, ox, oy, &n, 1);
  EXPECT_EQ(n, 1);
  // With no room at all the count is 0, the same as for polygons that lie apart.
  Polygon_Intersection(ax, ay, 4, bx, by, 4, ox, oy, &n, 0);
  EXPECT_EQ(n, 0);
}

}  // namespace
