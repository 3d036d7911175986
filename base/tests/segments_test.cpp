/*
 * Checks the plane geometry helpers against coordinates and distances worked out by hand. Results
 * come back through out-pointers or overwrite the input arrays, so x and y are reused from call to
 * call and an expectation refers to the latest call before it. Coordinates and lengths are
 * compared within 1e-12, while flags and the fallback values for input without points or segments
 * are compared exactly.
 */
#include "base/toollib/segments.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/envlib/checked_memory.h"

namespace {

TEST(Segments, PointsAlongSegments) {
  double x = 0, y = 0;
  Point_Along_Segment(0, 0, 10, 0, 3, 0, &x, &y);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  // With a last argument of 1 the distance runs onward from the second point: 10 + 3 = 13.
  Point_Along_Segment(0, 0, 10, 0, 3, 1, &x, &y);
  EXPECT_NEAR(x, 13, 1e-12);
  Point_Along_Segment(2, 0, 2, 5, 3, 0, &x, &y);
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
  Point_Along_Segment(0, 0, 10, 0, -2, 0, &x, &y);
  EXPECT_NEAR(x, -2, 1e-12);

  // A negative distance counts back from the second point, 10 - 4 = 6; the positive one below
  // counts from the first and lands beyond the end.
  EXPECT_EQ(Point_At_Signed_Distance(0, 0, 10, 0, -4, &x, &y), 0);
  EXPECT_NEAR(x, 6, 1e-12);
  EXPECT_EQ(Point_At_Signed_Distance(0, 0, 10, 0, 12, &x, &y), 1);
  EXPECT_NEAR(x, 12, 1e-12);
}

TEST(Segments, PointOnLine) {
  // The last argument acts as a number of decimals: the gap of 0.0000004 rounds to 0 at six, but
  // is 4 units at seven.
  EXPECT_EQ(Point_On_Line(0, 0, 10, 10, 5, 5.0000004, 6), 1);
  EXPECT_EQ(Point_On_Line(0, 0, 10, 10, 5, 5.0000004, 7), 0);
  EXPECT_EQ(Point_On_Line(3, 0, 3, 1, 3, 0.5, 5), 0);  // a vertical line holds no point
  EXPECT_EQ(Point_On_Line(3, 2, 3, 2, 100, 2, 5), 1);  // two equal points: only y counts
}

TEST(Segments, OffsetAndProject) {
  double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
  Offset_Segment(&x1, &y1, &x2, &y2, 2);
  EXPECT_NEAR(y1, 2, 1e-12);
  EXPECT_NEAR(y2, 2, 1e-12);
  EXPECT_NEAR(x2, 10, 1e-12);
  x1 = 10, y1 = 0, x2 = 0, y2 = 0;
  // A positive offset shifts to the left of the direction from point 1 to point 2, so swapping the
  // ends turns +2 into -2.
  Offset_Segment(&x1, &y1, &x2, &y2, 2);
  EXPECT_NEAR(y1, -2, 1e-12);
  EXPECT_NEAR(x1, 10, 1e-12);

  double x[] = {0, 4};
  double y[] = {4, 0};
  Project_Points_On_Line(2, x, y, 0, 0, 1, 1);
  EXPECT_NEAR(x[0], 2, 1e-12);
  EXPECT_NEAR(y[0], 2, 1e-12);
  EXPECT_NEAR(x[1], 2, 1e-12);
  EXPECT_NEAR(y[1], 2, 1e-12);

  const double px[] = {0, 3};
  const double py[] = {0, 4};
  // Without points the width is a huge 2e100 and not 0, so callers must handle an empty set
  // themselves.
  EXPECT_EQ(Projected_Width(0, px, py, 0), 2e100);
  EXPECT_NEAR(Projected_Width(2, px, py, 0), 3, 1e-12);
  EXPECT_NEAR(Projected_Width(2, px, py, std::atan2(4.0, 3.0)), 5, 1e-12);
}

TEST(Segments, Distances) {
  EXPECT_NEAR(Distance_Point_Line(15, 3, 0, 0, 10, 0), 3, 1e-12);
  EXPECT_NEAR(Distance_Point_Line(5, 5, 0, 0, 0, 1), 5, 1e-12);
  // The foot of the perpendicular lies past the end at x = 10, so the end point counts: sqrt(5² +
  // 3²). The unbounded line above gives 3 for the same point.
  EXPECT_NEAR(Distance_Point_Segment(15, 3, 0, 0, 10, 0), 5.830951894845301, 1e-12);
  EXPECT_NEAR(Distance_Point_Segment(5, 3, 0, 0, 10, 0), 3, 1e-12);
  EXPECT_NEAR(Distance_Point_Segment(-3, 4, 0, 0, 10, 0), 5, 1e-12);
  // A segment of zero length acts as a point: the legs 3 and 4 give 5.
  EXPECT_NEAR(Distance_Point_Segment(4, 4, 1, 0, 1, 0), 5, 1e-12);
}

TEST(Segments, OutlineDistance) {
  const PlanePoint p[] = {{0, 0}};
  const PlanePoint q[] = {{5, 5}};
  // One point forms no segment, so the result is the largest double although the points are about
  // 7.07 apart.
  EXPECT_EQ(Outline_Distance(p, 1, 0, q, 1, 0), std::numeric_limits<double>::max());
  const int live = Mem_Live_Count();
  // A square and a segment beside it, 2 apart; closing the segment changes nothing.
  const double sx[] = {0, 10, 10, 0};
  const double sy[] = {0, 0, 10, 10};
  const double tx[] = {12, 14};
  const double ty[] = {5, -20};
  EXPECT_NEAR(Outline_Distance_XY(4, sx, sy, 1, 2, tx, ty, 0), 2, 1e-12);
  // Open, the square lacks its left side: a point left of it is farther away.
  const double lx[] = {-3};
  const double ly[] = {5};
  EXPECT_NEAR(Outline_Distance_XY(4, sx, sy, 1, 1, lx, ly, 0), 3, 1e-12);
  // Without the closing side the nearest places are the corners (0, 0) and (0, 10), both 3 across
  // and 5 along from (-3, 5).
  EXPECT_NEAR(Outline_Distance_XY(4, sx, sy, 0, 1, lx, ly, 0), std::hypot(3, 5), 1e-12);
  EXPECT_EQ(Mem_Live_Count(), live);
}

}  // namespace
