/*
 * Intersects lines in slope and intercept form, then narrows the points to rays, segments and
 * outline edges; it also overlaps parallel segments and counts self-crossings. Line_Intersection
 * supplies the point, range tests accept or reject it, and the outline functions repeat this edge
 * by edge. Allocating variants collect through PointBlocks, which resizes the caller's blocks from
 * its constructor on, so Finish must be the last step to trim or release them. The fixed variants
 * write straight into the caller's arrays and stop at a limit.
 */
#include "base/toollib/intersections.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/envlib/checked_memory.h"
#include "base/toollib/angles.h"
#include "base/toollib/rounding.h"
#include "base/toollib/segments.h"

namespace {

constexpr double kVertical = 1e-5;

struct Line {
  bool vertical;
  double slope;
  double intercept;
};

Line Line_Through(double x1, double y1, double x2, double y2) {
  Line l;
  l.vertical = std::fabs(x1 - x2) < kVertical;
  // A vertical line skips the division, as its x difference may be zero. Its slope is then only a
  // marker and its intercept carries no position, so users must check the flag before using
  // either.
  l.slope = l.vertical ? BIG_VALUE : (y2 - y1) / (x2 - x1);
  l.intercept = y1 - x1 * l.slope;
  return l;
}

// Slopes are compared, not angles, so steep lines are judged more strictly: slopes 1000 and 1001
// count as crossing although their directions differ by only about a millionth of a radian.
bool Parallel(const Line& a, const Line& b) {
  return (a.vertical && b.vertical) || std::fabs(a.slope - b.slope) < kVertical;
}

// The value lies between a and b (either order) at the given decimals.
bool Within(double v, double a, double b, int decimals) {
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  return Round_To_Decimals(lo - v, decimals) <= 0.0 && Round_To_Decimals(v - hi, decimals) <= 0.0;
}

// This decides whether a point is on a segment only if the point already lies on the segment's
// line. For a level or upright segment the box has no thickness, and the rounding supplies the
// tolerance.
bool Within_Box(double x, double y, double x1, double y1, double x2, double y2, int decimals) {
  return Within(x, x1, x2, decimals) && Within(y, y1, y2, decimals);
}

bool Same_Point(double x1, double y1, double x2, double y2, int decimals) {
  return Round_To_Decimals(std::fabs(x1 - x2), decimals) == 0.0 &&
         Round_To_Decimals(std::fabs(y1 - y2), decimals) == 0.0;
}

// With count 0 this gives 0 or -1, so the edge loops do not run and their index modulo count is
// never taken with zero.
int Edge_Count(int count, int closed) { return closed ? count : count - 1; }

// Collected points in blocks of the checked layer.
struct PointBlocks {
  // These are the addresses of the caller's pointers, so a block moved by resizing is seen by the
  // caller at once.
  double** x;
  double** y;
  // Starts at 0 even if the pointers already hold blocks, so the first positive request resizes
  // those blocks to a known size.
  std::size_t capacity = 0;
  int count = 0;

  PointBlocks(double** out_x, double** out_y, int room) : x(out_x), y(out_y) { Reserve(room); }

  void Reserve(int room) {
    if (room <= 0 || static_cast<std::size_t>(room) <= capacity) return;
    capacity = static_cast<std::size_t>(room);
    *x = static_cast<double*>(Mem_Realloc_Zero(*x, capacity * sizeof(double), 0));
    *y = static_cast<double*>(Mem_Realloc_Zero(*y, capacity * sizeof(double), 0));
  }
  void Add(double px, double py) {
    // Doubling plus 4 also works from an empty start: the capacity runs 0, 4, 12, 28.
    if (static_cast<std::size_t>(count) >= capacity) Reserve(static_cast<int>(capacity) * 2 + 4);
    (*x)[count] = px;
    (*y)[count] = py;
    ++count;
  }
  // Shrinks the blocks to the points found (given back when none) and gives their number.
  int Finish() {
    if (count == 0) {
      Mem_Free_Null(x);
      Mem_Free_Null(y);
      return 0;
    }
    *x = static_cast<double*>(Mem_Realloc_Zero(*x, count * sizeof(double), 0));
    *y = static_cast<double*>(Mem_Realloc_Zero(*y, count * sizeof(double), 0));
    return count;
  }
};

}  // namespace

// Two ordinary lines are solved by equating their equations: y = x and y = -x + 4 meet at x = (4 -
// 0) / (1 + 1) = 2. Vertical lines must be handled first, because their stored slope and intercept
// are not usable in that formula.
int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4, double* x, double* y) {
  const Line a = Line_Through(x1, y1, x2, y2);
  const Line b = Line_Through(x3, y3, x4, y4);
  if (a.vertical && b.vertical) {
    *x = 0.0;
    *y = 0.0;
    return 1;
  }
  // Line a cannot be vertical here, since the pair was handled above, so its equation can be
  // evaluated at x3.
  if (b.vertical) {
    *x = x3;
    *y = x3 * a.slope + a.intercept;
    return 0;
  }
  if (std::fabs(a.slope - b.slope) < kVertical) {
    *x = 0.0;
    *y = 0.0;
    return 1;
  }
  // Only line b has a usable equation here, so it is evaluated at x1. With P3 = (0, 1), slope 2
  // and x1 = 3, y becomes 7.
  if (a.vertical) {
    *x = x1;
    *y = y3 - x3 * b.slope + x1 * b.slope;
    return 0;
  }
  *x = (b.intercept - a.intercept) / (a.slope - b.slope);
  *y = *x * a.slope + a.intercept;
  return 0;
}

int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* x, double* y) {
  // Parallel segments give 0 even when they lie on top of each other.
  if (Line_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) return 0;
  return Within_Box(*x, *y, x1, y1, x2, y2, 5) && Within_Box(*x, *y, x3, y3, x4, y4, 5) ? 1 : 0;
}

int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y) {
  // The ray becomes a segment at least 1000000 long, growing with the largest coordinate, so that
  // the segment test can decide. P2 sets only the direction and does not limit the reach.
  const double far = 1000.0 * std::max({1000.0, x1, y1, x2, y2, x3, y3, x4, y4});
  double qx = 0.0, qy = 0.0;
  Point_Along_Segment(x1, y1, x2, y2, far, 0, &qx, &qy);
  return Segment_Intersection(x1, y1, qx, qy, x3, y3, x4, y4, x, y);
}

int Line_Segment_Intersection(double* x, double* y, const double line_x[2],
                              const double line_y[2], const double seg_x[2],
                              const double seg_y[2]) {
  const Line l = Line_Through(line_x[0], line_y[0], line_x[1], line_y[1]);
  const Line s = Line_Through(seg_x[0], seg_y[0], seg_x[1], seg_y[1]);
  if (Parallel(l, s)) {
    *x = 0.0;
    *y = 0.0;
    const double a = Segment_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    // This is the signed distance of the segment's first point from the line. As the two are
    // parallel, one point decides for the whole segment.
    const double across = (seg_y[0] - line_y[0]) * std::cos(a) - (seg_x[0] - line_x[0]) * std::sin(a);
    return Round_To_Decimals(across, 8) == 0.0 ? 2 : 0;
  }
  // The return value can be ignored, because Parallel has already taken out the cases in which no
  // point exists.
  Line_Intersection(line_x[0], line_y[0], line_x[1], line_y[1], seg_x[0], seg_y[0], seg_x[1],
                    seg_y[1], x, y);
  return Within_Box(*x, *y, seg_x[0], seg_y[0], seg_x[1], seg_y[1], 8) ? 1 : 0;
}

int Parallel_Segments_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* xa, double* ya, double* xb,
                              double* yb) {
  // Sorting x and y separately reduces each segment to the low and high corners of its box; the
  // range tests and minimums below rely on that order.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x3 > x4) std::swap(x3, x4);
  if (y3 > y4) std::swap(y3, y4);
  const Line a = Line_Through(x1, y1, x2, y2);
  const Line b = Line_Through(x3, y3, x4, y4);
  if (std::fabs(a.slope - b.slope) >= kVertical) return 0;
  double start = 0.0;
  // The overlap starts at the larger of the two low x values, provided the other segment reaches
  // that far. For 0 to 5 and 3 to 8, start is 3 and the end is 5.
  if (x1 >= x3) {
    if (!(x1 <= x4)) return 0;
    start = x1;
  } else {
    if (!(x2 >= x3)) return 0;
    start = x3;
  }
  *xa = start;
  *xb = std::min(x2, x4);
  // Level segments have no y range to overlap, so they must share the same y, compared without
  // tolerance.
  if (std::fabs(a.slope) < kVertical) {
    if (y1 != y3) return 0;
    *ya = *yb = y1;
    return 1;
  }
  if (y3 <= y1 && y1 <= y4)
    *ya = y1;
  else if (y1 < y3 && y3 <= y2)
    *ya = y3;
  else
    return 0;
  *yb = std::min(y2, y4);
  return 1;
}

int Polyline_Line_Intersections(int count, const double* x, const double* y, int closed,
                                const double line_x[2], const double line_y[2], double** out_x,
                                double** out_y) {
  // An edge adds at most one point here, so room for count points covers open and closed outlines
  // without growing.
  PointBlocks found(out_x, out_y, count);
  const int edges = Edge_Count(count, closed);
  for (int i = 0; i < edges; ++i) {
    const int j = (i + 1) % count;
    const double sx[2] = {x[i], x[j]};
    const double sy[2] = {y[i], y[j]};
    double px = 0.0, py = 0.0;
    if (Line_Segment_Intersection(&px, &py, line_x, line_y, sx, sy) != 1) continue;
    // A line through a corner meets both of its edges, so the second hit is dropped. Only the last
    // stored point is compared.
    if (found.count > 0 &&
        Same_Point(px, py, (*out_x)[found.count - 1], (*out_y)[found.count - 1], 6))
      continue;
    found.Add(px, py);
  }
  return found.Finish();
}

int Polyline_Line_Intersections_Fixed(int count, const double* x, const double* y, int closed,
                                      const double line_x[2], const double line_y[2],
                                      double* out_x, double* out_y) {
  int n = 0;
  const int edges = Edge_Count(count, closed);
  for (int i = 0; i < edges && n < count; ++i) {
    const int j = (i + 1) % count;
    const double sx[2] = {x[i], x[j]};
    const double sy[2] = {y[i], y[j]};
    double px = 0.0, py = 0.0;
    if (Line_Segment_Intersection(&px, &py, line_x, line_y, sx, sy) != 1) continue;
    if (n > 0 && Same_Point(px, py, out_x[n - 1], out_y[n - 1], 5)) continue;
    out_x[n] = px;
    out_y[n] = py;
    ++n;
  }
  return n;
}

int Polyline_Segment_Intersections(int count, const double* x, const double* y, int closed,
                                   double x1, double y1, double x2, double y2, double** out_x,
                                   double** out_y) {
  PointBlocks found(out_x, out_y, count);
  const int edges = Edge_Count(count, closed);
  for (int i = 0; i < edges; ++i) {
    const int j = (i + 1) % count;
    double px = 0.0, py = 0.0;
    if (Segment_Intersection(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &px, &py) == 1)
      found.Add(px, py);
  }
  // The last edge ends where the first begins, so a hit on that corner can stand at both ends of
  // the list. The comparison is exact, and lowering the count is enough because Finish trims the
  // blocks.
  if (closed && found.count >= 2 && (*out_x)[found.count - 1] == (*out_x)[0] &&
      (*out_y)[found.count - 1] == (*out_y)[0])
    --found.count;
  return found.Finish();
}

int Polyline_Segment_Intersections_Fixed(int count, const double* x, const double* y,
                                         int closed, double x1, double y1, double x2,
                                         double y2, double* out_x, double* out_y) {
  if (!closed && count < 2) return 0;
  int n = 0;
  const int edges = Edge_Count(count, closed);
  for (int i = 0; i < edges && n < 10; ++i) {
    const int j = (i + 1) % count;
    double px = 0.0, py = 0.0;
    if (Segment_Intersection(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &px, &py) == 1) {
      out_x[n] = px;
      out_y[n] = py;
      ++n;
    }
  }
  return n;
}

int Polyline_Polyline_Intersections(int count_a, const double* xa, const double* ya,
                                    int closed_a, int count_b, const double* xb,
                                    const double* yb, int closed_b, double** out_x,
                                    double** out_y) {
  // count_b is only a first guess, since the edges of A together may find more points; Add then
  // enlarges the blocks.
  PointBlocks found(out_x, out_y, count_b);
  const int edges = Edge_Count(count_a, closed_a);
  for (int i = 0; i < edges; ++i) {
    const int j = (i + 1) % count_a;
    // Each edge of A starts with null pointers and so gets its own blocks, which are released
    // after their points are copied.
    double* ex = nullptr;
    double* ey = nullptr;
    const int n =
        Polyline_Segment_Intersections(count_b, xb, yb, closed_b, xa[i], ya[i], xa[j], ya[j], &ex, &ey);
    for (int k = 0; k < n; ++k) {
      // Only the first point of an edge can continue the previous edge's last one, as happens when
      // a corner of A lies on B. Later points of the edge are stored without a check.
      if (k == 0 && found.count > 0 && ex[0] == (*out_x)[found.count - 1] &&
          ey[0] == (*out_y)[found.count - 1])
        continue;
      found.Add(ex[k], ey[k]);
    }
    Mem_Free_Null(&ex);
    Mem_Free_Null(&ey);
  }
  return found.Finish();
}

int Count_Self_Intersections(int count, const double* x, const double* y, int closed) {
  if (closed ? count < 2 : count < 3) return 0;
  const int edges = Edge_Count(count, closed);
  int crossings = 0;
  for (int k = 0; k < edges; ++k) {
    const int k2 = (k + 1) % count;
    // Starting behind k visits each pair once. Parallel pairs are skipped below, so edges lying on
    // each other add nothing.
    for (int j = k + 1; j < edges; ++j) {
      const int j2 = (j + 1) % count;
      double px = 0.0, py = 0.0;
      if (Line_Intersection(x[k], y[k], x[k2], y[k2], x[j], y[j], x[j2], y[j2], &px, &py) != 0)
        continue;
      if (!Within_Box(px, py, x[k], y[k], x[k2], y[k2], 5) ||
          !Within_Box(px, py, x[j], y[j], x[j2], y[j2], 5))
        continue;
      // Neighbouring edges meet at an end of edge k, which drops them, including the last and
      // first edge of a closed outline. The closed outline (0, 0), (2, 2), (2, 0), (0, 2) keeps
      // only the crossing at (1, 1) and gives 1.
      if (Same_Point(px, py, x[k], y[k], 5) || Same_Point(px, py, x[k2], y[k2], 5)) continue;
      ++crossings;
    }
  }
  return crossings;
}
