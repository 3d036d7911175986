/*
 * Checks routines that change polygons and polylines in place: scaling and growing about the
 * centroid, moving corners, shifting lines sideways and dropping unwanted points. Coordinates
 * travel as parallel x and y arrays, and the expected results as one flat list of x, y pairs.
 * Where memory matters, the live allocation count is compared before and after.
 */
#include "base/toollib/polygon_reshape.h"

#include <gtest/gtest.h>

#include "base/envlib/checked_memory.h"

namespace {

// The list must hold an even number of values, since the loop steps by two and stops only on
// meeting the end. Points behind the listed ones are not checked; a tolerance of 0 demands exact
// equality.
void Expect_Points(const double* x, const double* y, std::initializer_list<double> expected,
                   double tolerance = 1e-9) {
  int i = 0;
  for (auto it = expected.begin(); it != expected.end(); it += 2, ++i) {
    EXPECT_NEAR(x[i], *it, tolerance) << "point " << i;
    EXPECT_NEAR(y[i], *(it + 1), tolerance) << "point " << i;
  }
}

TEST(PolygonReshape, ScaleAndGrowAboutCentroid) {
  double x[] = {0, 10, 10, 0};
  double y[] = {0, 0, 10, 10};
  // The centroid is (5, 5), so factor 2 takes 10 to 5 + 2 * 5 = 15.
  EXPECT_EQ(Scale_Polygon_About_Centroid(4, x, y, 2), 0);
  Expect_Points(x, y, {-5, -5, 15, -5, 15, 15, -5, 15});
  double gx[] = {0, 10, 10, 0};
  double gy[] = {0, 0, 10, 10};
  EXPECT_EQ(Grow_Polygon_From_Centroid(4, gx, gy, 1, 2), 0);
  Expect_Points(gx, gy, {-1, -2, 11, -2, 11, 12, -1, 12});
  // A corner on a centroid line stays where it is in that direction.
  double tx[] = {0, 10, 5};
  double ty[] = {0, 0, 9};
  // The centroid is (5, 3): the top corner keeps x = 5 and only rises from 9 to 10.
  EXPECT_EQ(Grow_Polygon_From_Centroid(3, tx, ty, 1, 1), 0);
  Expect_Points(tx, ty, {-1, -1, 11, -1, 5, 10});
}

TEST(PolygonReshape, OffsetCorners) {
  // The sign of the distance makes no difference: both move each corner outwards by 1 along its
  // bisector, which is 0.7071 in x and in y.
  for (double d : {1.0, -1.0}) {
    double x[] = {0, 10, 10, 0};
    double y[] = {0, 0, 10, 10};
    EXPECT_EQ(Offset_Polygon_Corners(4, x, y, d), 0);
    Expect_Points(x, y,
                  {-0.7071067811865476, -0.7071067811865476, 10.707106781186548,
                   -0.7071067811865476, 10.707106781186548, 10.707106781186548,
                   -0.7071067811865476, 10.707106781186548});
  }
  double x[] = {0, 10, 0};
  double y[] = {0, 0, 10};
  // The corner at (10, 0) has 45 degrees, so its bisector points outwards at -22.5 degrees: cosine
  // 0.9239, sine -0.3827.
  Offset_Polygon_Corners(3, x, y, 1);
  EXPECT_NEAR(x[1], 10.923879532511286, 1e-9);
  EXPECT_NEAR(y[1], -0.3826834323650898, 1e-9);
  EXPECT_EQ(Offset_Polygon_Corners(0, x, y, 1), 0);
}

TEST(PolygonReshape, PolygonsWithoutAreaStayUnchanged) {
  const int live = Mem_Live_Count();
  for (int routine = 0; routine < 3; ++routine) {
    double x[] = {0, 5, 10};  // collinear: no centroid
    double y[] = {0, 5, 10};
    int result = 0;
    if (routine == 0) result = Scale_Polygon_About_Centroid(3, x, y, 2);
    if (routine == 1) result = Grow_Polygon_From_Centroid(3, x, y, 1, 1);
    if (routine == 2) result = Offset_Polygon_Corners(3, x, y, 1);
    EXPECT_EQ(result, 1) << routine;
    Expect_Points(x, y, {0, 0, 5, 5, 10, 10}, 0);
  }
  EXPECT_EQ(Mem_Live_Count(), live);
}

TEST(PolygonReshape, OffsetPolyline) {
  double x[] = {0, 10, 10};
  double y[] = {0, 0, 10};
  // A negative count means an open line of that many points. A positive distance shifts to the
  // left of the direction of travel; the corner lands where the shifted segments meet, at (9, 1).
  Offset_Polyline(x, y, -3, 1);
  Expect_Points(x, y, {0, 1, 9, 1, 9, 10});
  double sx[] = {0, 10, 10, 0};
  double sy[] = {0, 0, 10, 10};
  Offset_Polyline(sx, sy, 4, 1);
  Expect_Points(sx, sy, {1, 1, 9, 1, 9, 9, 1, 9});
  double bx[] = {0, 10, 0};
  double by[] = {0, 0, 0};
  // The line doubles back on itself, so its shifted segments at y = 1 and y = -1 never meet; the
  // turning point stays at (10, 0).
  Offset_Polyline(bx, by, -3, 1);
  Expect_Points(bx, by, {0, 1, 10, 0, 0, -1});
  double cx[] = {0, 5, 10};  // straight on
  double cy[] = {0, 0, 0};
  Offset_Polyline(cx, cy, -3, -2);
  Expect_Points(cx, cy, {0, -2, 5, -2, 10, -2});
  // A clockwise square moves outwards.
  double wx[] = {0, 0, 10, 10};
  double wy[] = {0, 10, 10, 0};
  Offset_Polyline(wx, wy, 4, 1);
  Expect_Points(wx, wy, {-1, -1, -1, 11, 11, 11, 11, -1});
  // These counts leave the points alone. The arrays have 100 elements so that a count of 100 stays
  // within them.
  for (int n : {1, -1, 100, -100}) {
    double ux[100] = {0, 10, 10};
    double uy[100] = {0, 0, 10};
    Offset_Polyline(ux, uy, n, 1);
    Expect_Points(ux, uy, {0, 0, 10, 0, 10, 10}, 0);
  }
  Offset_Polyline(x, y, -3, 0.000001);
  Expect_Points(x, y, {0, 1, 9, 1, 9, 10}, 0);
}

TEST(PolygonReshape, CleanUps) {
  const int live = Mem_Live_Count();
  double x[] = {0, 10, 5, 10, 0};
  double y[] = {0, 0, 2, 10, 10};
  // The path turns right at (5, 2), which is dropped; the later points close up in the same
  // arrays.
  ASSERT_EQ(Remove_Right_Turns(5, x, y), 4);
  Expect_Points(x, y, {0, 0, 10, 0, 10, 10, 0, 10}, 0);
  EXPECT_EQ(Remove_Right_Turns(0, x, y), 0);

  double rx[] = {0, 0, 1, 0};
  double ry[] = {0, 0, 0, 0.000001};
  // The second point repeats the first, and the last one, 0.000001 away, repeats it across the
  // closing edge.
  ASSERT_EQ(Remove_Repeated_Points(4, rx, ry), 2);
  Expect_Points(rx, ry, {0, 0, 1, 0}, 0);
  double ex[] = {3, 3, 3};
  double ey[] = {4, 4, 4};
  // If all points coincide the result is 0 and not 1, and the arrays keep their values.
  EXPECT_EQ(Remove_Repeated_Points(3, ex, ey), 0);
  EXPECT_EQ(ex[0], 3);
  EXPECT_EQ(Mem_Live_Count(), live);
}

}  // namespace
