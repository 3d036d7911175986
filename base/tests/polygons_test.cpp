/*
 * Checks the basic polygon queries: orientation, point position, bounding box, clipping by a line,
 * outline length inside another polygon, and overlap area. Polygons are parallel x and y arrays
 * whose last corner joins the first, and most tests measure against one shared 10 by 10 square so
 * that the expected figures can be worked out by hand. Clipping also allocates its output, so that
 * test watches the live allocation count.
 */
#include "base/toollib/polygons.h"

#include <gtest/gtest.h>

#include "base/envlib/checked_memory.h"

namespace {

const double kSquareX[] = {0, 10, 10, 0};
const double kSquareY[] = {0, 0, 10, 10};

TEST(Polygons, Orientation) {
  double x[] = {0, 0, 10, 10};
  double y[] = {0, 10, 10, 0};
  // The corners run clockwise, so the whole order is reversed; the former last corner (10, 0)
  // becomes the first.
  Make_Counterclockwise(4, x, y);
  const double ex[] = {10, 10, 0, 0};
  const double ey[] = {0, 10, 10, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(x[i], ex[i]);
    EXPECT_EQ(y[i], ey[i]);
  }
  Make_Counterclockwise(4, x, y);  // already in order
  EXPECT_EQ(x[0], 10);
  Make_Clockwise(4, x, y);
  EXPECT_EQ(x[0], 0);
  EXPECT_EQ(y[0], 0);
  double lx[] = {0, 1, 2};
  double ly[] = {0, 1, 2};
  Make_Clockwise(3, lx, ly);  // no area: unchanged
  EXPECT_EQ(lx[0], 0);

  // A y-down square turned into a y-up one ends counter-clockwise.
  const double sx[] = {0, 10, 10, 0};
  const double sy[] = {0, 0, 10, 10};  // counter-clockwise before the flip
  double ox[4], oy[4];
  // Each y becomes 20 - y, which turns the order clockwise, so the corners are also reversed: the
  // last input corner (0, 10) comes out first, still at y = 10.
  Flip_Y_Counterclockwise(4, sx, sy, 20, ox, oy);
  EXPECT_EQ(ox[0], 0);
  EXPECT_EQ(oy[0], 10);
  EXPECT_EQ(ox[3], 0);
  EXPECT_EQ(oy[3], 20);
}

TEST(Polygons, PointPosition) {
  struct Case {
    double px, py;
    int expected;
  } cases[] = {{5, 5, 1},         {15, 5, 0},   {0, 5, 2},       {5, 10.0000099, 2},
               {5, 10.0000101, 0}, {10, 10, 2},  {-5, 5, 0},      {5, -0.01, 0},
               {2, 5, 1},          {8, 8, 1}};  // (5, 5) and (8, 8) look through (10, 10)
  for (const Case& c : cases)
    EXPECT_EQ(Polygon_Point_Position(4, kSquareX, kSquareY, c.px, c.py), c.expected)
        << c.px << "," << c.py;
  // Two corners enclose nothing, so even a point on the line between them is outside; missing
  // arrays or a count of 0 give -1 instead.
  EXPECT_EQ(Polygon_Point_Position(2, kSquareX, kSquareY, 5, 0), 0);
  EXPECT_EQ(Polygon_Point_Position(4, nullptr, kSquareY, 5, 5), -1);
  EXPECT_EQ(Polygon_Point_Position(0, kSquareX, kSquareY, 5, 5), -1);
  // Even-odd: the centre of a five-pointed star is outside, a tip inside.
  const double sx[] = {0, 5.878, -9.511, 9.511, -5.878};
  const double sy[] = {10, -8.09, 3.09, 3.09, -8.09};
  EXPECT_EQ(Polygon_Point_Position(5, sx, sy, 0, 0), 0);
  EXPECT_EQ(Polygon_Point_Position(5, sx, sy, 0, 8), 1);
  // Corners with negative coordinates: the far point still lies outside.
  const double nx[] = {-20, -10, -10, -20};
  const double ny[] = {-20, -20, -10, -10};
  EXPECT_EQ(Polygon_Point_Position(4, nx, ny, -15, -15), 1);
  EXPECT_EQ(Polygon_Point_Position(4, nx, ny, -5, -15), 0);
}

TEST(Polygons, BoxesAndRectangles) {
  double a, b, c, d;
  // With no corners the box comes back inverted, minimum above maximum, so callers can recognise
  // it as empty.
  Bounding_Box(0, kSquareX, kSquareY, &a, &b, &c, &d);
  EXPECT_EQ(a, 1e100);
  EXPECT_EQ(b, 1e100);
  EXPECT_EQ(c, -1e100);
  EXPECT_EQ(d, -1e100);
  const double x[] = {3, -1, 2};
  const double y[] = {0, 5, -2};
  Bounding_Box(3, x, y, &a, &b, &c, &d);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 5);
  double rx[4], ry[4];
  // Takes width, height and centre: 10 - 4 / 2 = 8 and 20 - 2 / 2 = 19 give the lower left corner,
  // from which the others follow counter-clockwise.
  Rectangle_Corners(4, 2, 10, 20, rx, ry);
  EXPECT_EQ(rx[0], 8);
  EXPECT_EQ(ry[0], 19);
  EXPECT_EQ(rx[2], 12);
  EXPECT_EQ(ry[2], 21);
  EXPECT_EQ(rx[3], 8);
  EXPECT_EQ(ry[3], 21);
}

TEST(Polygons, ClipByLine) {
  const int live = Mem_Live_Count();
  double* ox = nullptr;
  double* oy = nullptr;
  int n = -1;
  const double lx[] = {5, 5};
  const double up[] = {-100, 100};
  const double down[] = {100, -100};
  // The part to the left of the line's direction is kept: going up at x = 5 that is x from 0 to 5,
  // going down it is x from 5 to 10.
  ASSERT_EQ(Clip_Polygon_By_Line(4, kSquareX, kSquareY, lx, up, &n, &ox, &oy), 1);
  ASSERT_EQ(n, 4);
  const double ex[] = {0, 5, 5, 0};
  const double ey[] = {0, 0, 10, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ox[i], ex[i], 1e-12) << i;
    EXPECT_NEAR(oy[i], ey[i], 1e-12) << i;
  }
  ASSERT_EQ(Clip_Polygon_By_Line(4, kSquareX, kSquareY, lx, down, &n, &ox, &oy), 1);
  ASSERT_EQ(n, 4);
  EXPECT_NEAR(ox[0], 5, 1e-12);
  EXPECT_NEAR(ox[1], 10, 1e-12);
  EXPECT_NEAR(ox[2], 10, 1e-12);
  EXPECT_NEAR(ox[3], 5, 1e-12);
  const double far[] = {20, 20};
  // A return of 0 means that nothing was cut. The square lies wholly on the kept side, so its
  // count is still 4.
  EXPECT_EQ(Clip_Polygon_By_Line(4, kSquareX, kSquareY, far, up, &n, &ox, &oy), 0);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(Clip_Polygon_By_Line(0, kSquareX, kSquareY, far, up, &n, &ox, &oy), 0);
  EXPECT_EQ(n, 0);
  // The same two pointers went through all the calls, so one release of each must bring the live
  // count back to its start.
  Mem_Free_Null(&ox);
  Mem_Free_Null(&oy);
  EXPECT_EQ(Mem_Live_Count(), live);
}

TEST(Polygons, OutlineLengthInside) {
  const double ax[] = {-5, 15};
  const double ay[] = {5, 5};
  // Two points still form a closed outline, there and back, so the 10 units inside the square
  // count twice.
  EXPECT_NEAR(Outline_Length_Inside(2, ax, ay, 4, kSquareX, kSquareY), 20, 1e-12);
  const double ux[] = {0, 2, 2, 8, 8, 10, 10, 0};
  const double uy[] = {0, 0, 10, 10, 0, 0, 12, 12};
  // At y = 5 the U-shaped polygon has two legs, each 2 wide: 4 units inside, again counted twice.
  EXPECT_NEAR(Outline_Length_Inside(2, ax, ay, 8, ux, uy), 8, 1e-12);
  const double ix[] = {2, 8, 8, 2};  // wholly inside
  const double iy[] = {2, 2, 8, 8};
  EXPECT_NEAR(Outline_Length_Inside(4, ix, iy, 4, kSquareX, kSquareY), 24, 1e-12);
  const double hx[] = {5, 15, 15, 5};  // half inside
  // The left side gives 6, and the top and bottom sides give 5 each up to x = 10; the right side
  // lies outside.
  EXPECT_NEAR(Outline_Length_Inside(4, hx, iy, 4, kSquareX, kSquareY), 5 + 6 + 5, 1e-12);
}

TEST(Polygons, OverlapArea) {
  const double bx[] = {5, 15, 15, 5};
  const double by[] = {5, 5, 15, 15};
  double area = 0, width = 0, height = 0;
  ASSERT_EQ(Overlap_Area_By_Grid(4, kSquareX, kSquareY, 4, bx, by, &area, &width, &height), 1);
  // The true overlap is the 5 by 5 square from (5, 5) to (10, 10). The grid only approximates it,
  // hence the wide tolerances.
  EXPECT_NEAR(area, 25, 1.5);
  EXPECT_NEAR(width, 5, 0.2);
  EXPECT_NEAR(height, 5, 0.2);
  EXPECT_NEAR(Overlap_Area(4, kSquareX, kSquareY, 4, bx, by), area, 0);
  const double far_x[] = {20, 30, 30, 20};
  EXPECT_EQ(Overlap_Area_By_Grid(4, kSquareX, kSquareY, 4, far_x, kSquareY, &area, &width,
                                 &height),
            0);
  EXPECT_EQ(area, 0);
  // Without overlap the width is not 0 but -2e100, the same as -1e100 minus 1e100 from an empty
  // box. Callers must look at the return value or the area first.
  EXPECT_EQ(width, -2e100);
  EXPECT_EQ(Overlap_Area(4, kSquareX, kSquareY, 4, far_x, kSquareY), 0);
  // A polygon without corners overlaps nothing.
  EXPECT_EQ(Overlap_Area_By_Grid(0, nullptr, nullptr, 4, bx, by, &area, &width, &height), 0);
  EXPECT_EQ(Overlap_Area_By_Grid(0, nullptr, nullptr, 0, nullptr, nullptr, &area, &width,
                                 &height),
            0);
  // A wide strip uses more columns than rows.
  const double wx[] = {0, 100, 100, 0};
  const double wy[] = {0, 0, 1, 1};
  EXPECT_NEAR(Overlap_Area(4, wx, wy, 4, wx, wy), 100, 1e-9);
}

}  // namespace
