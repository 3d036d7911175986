/*
 * Plane geometry on segments, built on the angle of P1 -> P2. Placing a point along a line and
 * projecting points go through a local frame: coordinates are turned into the segment's direction,
 * changed there and turned back. The outline distances reduce to one point-to-segment distance,
 * taken over all pairs of a point and an edge. The variant for separate coordinate arrays copies
 * them into points first and releases the copies afterwards.
 */
#include "base/toollib/segments.h"

#include <cmath>
#include <limits>

#include "base/envlib/checked_memory.h"
#include "base/toollib/angles.h"
#include "base/toollib/rounding.h"

namespace {

// Coordinates along a unit direction (c, s) and across it to the left; Back is the inverse of
// Along and Across. For a direction straight up (c 0, s 1) the point (3, 5) has along 5 and across
// -3, and Back gives (3, 5) again.
struct Frame {
  double c;
  double s;
  double Along(double x, double y) const { return x * c + y * s; }
  double Across(double x, double y) const { return y * c - x * s; }
  void Back(double t, double n, double* x, double* y) const {
    *x = t * c - n * s;
    *y = t * s + n * c;
  }
};

Frame Segment_Frame(double x1, double y1, double x2, double y2) {
  const double a = Segment_Angle(x1, y1, x2, y2);
  return Frame{std::cos(a), std::sin(a)};
}

double Distance_To_Edges(const PlanePoint* points, int count, const PlanePoint* edges,
                         int edge_points, int closed, double best) {
  // A closed outline has one edge more, which the modulo below leads back to point 0. A single
  // point gives no edge when open and one edge of length zero when closed.
  const int edge_count = closed ? edge_points : edge_points - 1;
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < edge_count; ++j) {
      const PlanePoint& e1 = edges[j];
      const PlanePoint& e2 = edges[(j + 1) % edge_points];
      const double d = Distance_Point_Segment(points[i].x, points[i].y, e1.x, e1.y, e2.x, e2.y);
      if (d < best) best = d;
    }
  }
  return best;
}

PlanePoint* Copy_Points(int count, const double* x, const double* y) {
  if (count <= 0) return nullptr;
  auto* points =
      static_cast<PlanePoint*>(Mem_Alloc_Zero(sizeof(PlanePoint) * static_cast<std::size_t>(count)));
  for (int i = 0; i < count; ++i) points[i] = PlanePoint{x[i], y[i]};
  return points;
}

}  // namespace

void Point_Along_Segment(double x1, double y1, double x2, double y2, double distance,
                         int from_end, double* x, double* y) {
  const Frame f = Segment_Frame(x1, y1, x2, y2);
  // Every point of the line has the same across value, so keeping P1's and changing only the along
  // value stays on the line.
  const double n = f.Across(x1, y1);
  const double t = from_end ? f.Along(x2, y2) : f.Along(x1, y1);
  f.Back(t + distance, n, x, y);
}

int Point_At_Signed_Distance(double x1, double y1, double x2, double y2, double distance,
                             double* x, double* y) {
  // On the segment (0, 0) to (10, 0), -3 gives (7, 0) with result 0, and 12 gives (12, 0) with
  // result 1.
  Point_Along_Segment(x1, y1, x2, y2, distance, distance > 0.0 ? 0 : 1, x, y);
  const double length = std::hypot(x2 - x1, y2 - y1);
  return std::fabs(distance) > length ? 1 : 0;
}

int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int decimals) {
  double line_y = 0.0;
  if (x1 != x2)
    line_y = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
  else if (y1 == y2)
    line_y = y2;
  else
    line_y = x >= 0.0 ? BIG_VALUE : -BIG_VALUE;
  // The gap is measured in y, not square to the line: on y = 100x a point 0.001 off in x is 0.1
  // off in y and fails at 2 decimals.
  return Round_To_Decimals(std::fabs(line_y - y), decimals) == 0.0 ? 1 : 0;
}

void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double distance) {
  // The angle is taken before either end moves, so both ends get the same shift. A segment
  // pointing along +x moves towards +y for a positive distance.
  const double a = Segment_Angle(*x1, *y1, *x2, *y2);
  const double nx = -std::sin(a) * distance;
  const double ny = std::cos(a) * distance;
  *x1 += nx;
  *y1 += ny;
  *x2 += nx;
  *y2 += ny;
}

void Project_Points_On_Line(int count, double* x, double* y, double x1, double y1, double x2,
                            double y2) {
  if (count <= 0) return;
  const Frame f = Segment_Frame(x1, y1, x2, y2);
  const double n = f.Across(x1, y1);
  // The along value is computed before Back writes, so overwriting x[i] and y[i] in the same call
  // does no harm.
  for (int i = 0; i < count; ++i) f.Back(f.Along(x[i], y[i]), n, &x[i], &y[i]);
}

double Projected_Width(int count, const double* x, const double* y, double angle) {
  if (count <= 0) return 2e100;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  double lo = x[0] * c + y[0] * s;
  double hi = lo;
  for (int i = 1; i < count; ++i) {
    const double p = x[i] * c + y[i] * s;
    if (p < lo) lo = p;
    if (p > hi) hi = p;
  }
  return std::fabs(hi - lo);
}

double Distance_Point_Line(double px, double py, double x1, double y1, double x2, double y2) {
  const double a = Segment_Angle(x1, y1, x2, y2);
  // The cross product of the unit direction with the vector from P2 to the point is the
  // perpendicular distance.
  return std::fabs(std::cos(a) * (py - y2) - std::sin(a) * (px - x2));
}

double Distance_Point_Segment(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double l2 = dx * dx + dy * dy;
  // Equal ends would make the division below 0 / 0; the segment then counts as the single point
  // P1.
  if (l2 == 0.0) return std::hypot(px - x1, py - y1);
  // u is the place of the foot, 0 at P1 and 1 at P2. For (0, 0) to (10, 0) and the point (13, 4),
  // u is 1.3, so the distance is taken to P2: 5.
  const double u = ((px - x1) * dx + (py - y1) * dy) / l2;
  if (u < 0.0) return std::hypot(px - x1, py - y1);
  if (u > 1.0) return std::hypot(px - x2, py - y2);
  return std::hypot(px - (x1 + u * dx), py - (y1 + u * dy));
}

double Outline_Distance(const PlanePoint* a, int count_a, int closed_a, const PlanePoint* b,
                        int count_b, int closed_b) {
  double best = std::numeric_limits<double>::max();
  // Both passes are needed because the nearest corner may belong to either outline; the second
  // starts from the first one's best.
  best = Distance_To_Edges(a, count_a, b, count_b, closed_b, best);
  best = Distance_To_Edges(b, count_b, a, count_a, closed_a, best);
  return best;
}

double Outline_Distance_XY(int count_a, const double* xa, const double* ya, int closed_a,
                           int count_b, const double* xb, const double* yb, int closed_b) {
  PlanePoint* a = Copy_Points(count_a, xa, ya);
  PlanePoint* b = Copy_Points(count_b, xb, yb);
  const double d = Outline_Distance(a, count_a, closed_a, b, count_b, closed_b);
  Mem_Free_Null(&a);
  Mem_Free_Null(&b);
  return d;
}
