#include "base/toollib/intersections.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "base/envlib/checked_memory.h"

namespace {

TEST(Intersections, LinesSegmentsRays) {
  double x = 9, y = 9;
  EXPECT_EQ(Line_Intersection(0, 0, 10, 10, 0, 10, 10, 0, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 5);
  // Parallel lines give 1 and set the point to (0, 0), so the 5 left from the call before does not
  // survive.
  EXPECT_EQ(Line_Intersection(0, 0, 10, 0, 0, 1, 10, 1, &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(Line_Intersection(3, 0, 3, 1, 5, 0, 5, 1, &x, &y), 1);  // two verticals
  // The second line is y = 2x, so at the vertical's x = 3 the point is (3, 6).
  EXPECT_EQ(Line_Intersection(3, 0, 3, 1, 0, 0, 1, 2, &x, &y), 0);  // the first vertical
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 6);
  EXPECT_EQ(Line_Intersection(0, 0, 1, 2, 3, 0, 3, 1, &x, &y), 0);  // the second vertical
  EXPECT_DOUBLE_EQ(y, 6);

  EXPECT_EQ(Segment_Intersection(0, 0, 5, 5, 5, 5, 10, 0, &x, &y), 1);  // a shared end
  EXPECT_EQ(Segment_Intersection(0, 0, 1, 1, 0, 10, 10, 0, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 5);  // the point is written anyway
  EXPECT_DOUBLE_EQ(y, 5);

  // The ray starts at its first point and runs through the second without end: from (0, 0) through
  // (1, 1) it reaches (5, 5). With the two points exchanged it runs away from the segment and
  // misses.
  EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 1, 0, 10, 10, 0, &x, &y), 1);
  EXPECT_NEAR(x, 5, 1e-9);
  EXPECT_EQ(Ray_Segment_Intersection(1, 1, 0, 0, 0, 10, 10, 0, &x, &y), 0);
}

TEST(Intersections, LineAgainstSegment) {
  const double lx[] = {0, 1};
  const double ly[] = {0, 1};
  double x = 9, y = 9;
  const double on_x[] = {2, 3}, on_y[] = {2, 3};
  // 2 marks a segment that lies on the line itself; the point is then set to 0 instead of keeping
  // its 9.
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, on_x, on_y), 2);
  EXPECT_EQ(x, 0);
  const double par_x[] = {0, 10}, par_y[] = {1, 11};
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, par_x, par_y), 0);
  const double cross_x[] = {0, 10}, cross_y[] = {10, 0};
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, cross_x, cross_y), 1);
  EXPECT_DOUBLE_EQ(x, 5);
  const double short_x[] = {0, 1}, short_y[] = {10, 9};  // crosses only the line's extension
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, short_x, short_y), 0);
}

TEST(Intersections, ParallelOverlap) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    double xa, ya, xb, yb;
  } cases[] = {
      {0, 0, 10, 10, 5, 5, 15, 15, 1, 5, 5, 10, 10},
      {0, 0, 10, 10, 1, 0, 11, 10, 1, 1, 0, 10, 10},
      {0, 0, 2, 2, 0, 2, 2, 0, 1, 0, 0, 2, 2},  // directions are not kept
      {0, 5, 10, 5, 2, 5, 20, 5, 1, 2, 5, 10, 5},
      {0, 5, 10, 5, 0, 6, 10, 6, 0, 0, 0, 0, 0},
      {0, 0, 10, 10, 20, 20, 30, 30, 0, 0, 0, 0, 0},
      {0, 0, 10, 10, 0, 0, 10, 20, 0, 0, 0, 0, 0},  // not parallel
  };
  for (const Case& c : cases) {
    double xa = 0, ya = 0, xb = 0, yb = 0;
    EXPECT_EQ(Parallel_Segments_Overlap(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &xa, &ya,
                                        &xb, &yb),
              c.result)
        << c.x3 << "," << c.y3;
    // The expected points are compared for result 1 alone; the zeros in the other rows are mere
    // fillers.
    if (c.result == 1) {
      EXPECT_EQ(xa, c.xa);
      EXPECT_EQ(ya, c.ya);
      EXPECT_EQ(xb, c.xb);
      EXPECT_EQ(yb, c.yb);
    }
  }
}

TEST(Intersections, OutlinesWithLinesAndSegments) {
  // Taken before the first array exists and compared in the last line, so the difference counts
  // blocks left over by the calls in between.
  const int live = Mem_Live_Count();
  const double sx[] = {0, 10, 10, 0};
  const double sy[] = {0, 0, 10, 10};
  // Both must start as null, because the loop below passes them again with the arrays of the
  // previous pass still in them.
  double* ox = nullptr;
  double* oy = nullptr;
  for (int closed : {1, 0}) {
    // The diagonal meets corner (10, 10) as the end of edge 1 and the start of edge 2, so that
    // point is listed twice. Closed, the last edge meets (0, 0) again, yet the count stays 3; the
    // _Fixed variant below reports this fourth point.
    ASSERT_EQ(Polyline_Segment_Intersections(4, sx, sy, closed, -5, -5, 15, 15, &ox, &oy), 3);
    EXPECT_EQ(ox[0], 0);
    EXPECT_EQ(oy[0], 0);
    EXPECT_EQ(ox[1], 10);
    EXPECT_EQ(oy[1], 10);
    EXPECT_EQ(ox[2], 10);
    EXPECT_EQ(oy[2], 10);
  }
  // Without a hit the old arrays are gone and both pointers are null, so a caller must look at the
  // count before reading.
  EXPECT_EQ(Polyline_Segment_Intersections(4, sx, sy, 1, 20, 0, 30, 0, &ox, &oy), 0);
  EXPECT_EQ(ox, nullptr);
  EXPECT_EQ(oy, nullptr);

  double fx[10], fy[10];
  EXPECT_EQ(Polyline_Segment_Intersections_Fixed(4, sx, sy, 1, -5, -5, 15, 15, fx, fy), 4);
  // A single point has no edge, hence no intersection.
  EXPECT_EQ(Polyline_Segment_Intersections_Fixed(1, sx, sy, 0, -5, -5, 15, 15, fx, fy), 0);

  // The line y = 5 through the closed square: two crossings; the line through a corner counts
  // it once.
  const double hx[] = {-1, 1}, hy[] = {5, 5};
  // The two points only give the direction: x = 10 lies far beyond them and is still found. The
  // order is that of the edges, so the right side (edge 1) comes before the left side (edge 3).
  ASSERT_EQ(Polyline_Line_Intersections(4, sx, sy, 1, hx, hy, &ox, &oy), 2);
  EXPECT_EQ(ox[0], 10);
  EXPECT_EQ(ox[1], 0);
  const double dx[] = {0, 1}, dy[] = {-10, -9};  // y = x - 10 touches the corner (10, 0)
  EXPECT_EQ(Polyline_Line_Intersections(4, sx, sy, 1, dx, dy, &ox, &oy), 1);
  EXPECT_EQ(Polyline_Line_Intersections_Fixed(4, sx, sy, 1, hx, hy, fx, fy), 2);
  EXPECT_EQ(Polyline_Line_Intersections_Fixed(4, sx, sy, 1, dx, dy, fx, fy), 1);
  Mem_Free_Null(&ox);
  Mem_Free_Null(&oy);

  // Two squares crossing each other: the corner-free crossings (10, 5) and (5, 10).
  const double bx[] = {5, 15, 15, 5};
  const double by[] = {5, 5, 15, 15};
  // The points follow the edges of the first outline: its right side gives (10, 5), then its top
  // gives (5, 10).
  const int n = Polyline_Polyline_Intersections(4, sx, sy, 1, 4, bx, by, 1, &ox, &oy);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(ox[0], 10);
  EXPECT_EQ(oy[0], 5);
  EXPECT_EQ(ox[1], 5);
  EXPECT_EQ(oy[1], 10);
  Mem_Free_Null(&ox);
  Mem_Free_Null(&oy);
  EXPECT_EQ(Mem_Live_Count(), live);
}

TEST(Intersections, SelfIntersections) {
  const double sx[] = {0, 10, 10, 0};
  const double sy[] = {0, 0, 10, 10};
  EXPECT_EQ(Count_Self_Intersections(4, sx, sy, 1), 0);
  const double bx[] = {0, 10, 10, 0};
  const double by[] = {0, 10, 0, 10};
  // A bow tie: edge 0 and edge 2 cross at (5, 5). Neighbouring edges share a corner, and that does
  // not count.
  EXPECT_EQ(Count_Self_Intersections(4, bx, by, 1), 1);
  double x[5], y[5];
  for (int k = 0; k < 5; ++k) {  // the five-pointed star: every second corner of a pentagon
    const double a = std::numbers::pi / 2 + 2 * (2 * std::numbers::pi / 5) * k;
    x[k] = 10 * std::cos(a);
    y[k] = 10 * std::sin(a);
  }
  EXPECT_EQ(Count_Self_Intersections(5, x, y, 1), 5);
  // Closed, each of the 5 edges crosses the 2 that are not its neighbours, 5 * 2 / 2 = 5. Open,
  // the edge from point 4 to point 0 is missing and takes its 2 crossings along.
  EXPECT_EQ(Count_Self_Intersections(5, x, y, 0), 3);
  // A corner lying on the inside of another edge counts.
  const double ux[] = {0, 10, 10, 5, 5};
  const double uy[] = {0, 0, 5, 5, 0};
  EXPECT_EQ(Count_Self_Intersections(5, ux, uy, 0), 1);
  EXPECT_EQ(Count_Self_Intersections(2, ux, uy, 0), 0);
}

}  // namespace
