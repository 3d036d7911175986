/*
 * Finds where a circle meets lines, segments, rays and open outlines, measures the lens of two
 * circles and builds an equal-area polygon. Crossings pass through one chain:
 * Line_Circle_Intersection solves the infinite line, Circle_Segment_Intersections keeps what lies
 * on the segment, and the ray and outline functions build on that step. Since the segment step
 * drops tangents, the functions above it do not report them either. The lens and polygon functions
 * stand apart from this chain.
 */
#include "base/toollib/circles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/envlib/checked_memory.h"
#include "base/toollib/angles.h"
#include "base/toollib/rounding.h"
#include "base/toollib/segments.h"

namespace {

bool Within(double v, double a, double b) {
  return Round_To_Decimals(std::min(a, b) - v, 5) <= 0.0 &&
         Round_To_Decimals(v - std::max(a, b), 5) <= 0.0;
}

bool Same_Point(double x1, double y1, double x2, double y2) {
  return Round_To_Decimals(std::fabs(x1 - x2), 5) == 0.0 &&
         Round_To_Decimals(std::fabs(y1 - y2), 5) == 0.0;
}

// Rounding can push a value that should be zero slightly below it, where a plain square root would
// give NaN.
double Root_Of_Non_Negative(double v) { return v > 0.0 ? std::sqrt(v) : 0.0; }

}  // namespace

int Point_Circle_Position(double px, double py, double r, double cx, double cy) {
  const double e = std::hypot(px - cx, py - cy) - r;
  if (Round_To_Decimals(std::fabs(e), 5) == 0.0) return 2;
  return Round_To_Decimals(e, 5) < 0.0 ? 1 : 0;
}

int Line_Circle_Intersection(double cx, double cy, double r, const double line_x[2],
                             const double line_y[2], double out_x[2], double out_y[2]) {
  // In the turned frame the line has one across coordinate nl, so the centre lies |dn| away from
  // it and the crossings sit at tc - h and tc + h. For radius 5 around the origin and the line y =
  // 3 running right, dn = -3 and h = 4, giving (-4, 3) and (4, 3).
  const double a = Segment_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double tc = cx * c + cy * s;
  const double nc = cy * c - cx * s;
  const double nl = line_y[0] * c - line_x[0] * s;
  const double dn = nc - nl;
  auto back = [&](double t, int entry) {
    out_x[entry] = t * c - nl * s;
    out_y[entry] = t * s + nl * c;
  };
  if (Round_To_Decimals(std::fabs(dn) - r, 5) > 0.0) return 0;
  // This test must precede the root: within the tolerance |dn| may slightly exceed r. The touching
  // point is the foot of the centre on the line.
  if (Round_To_Decimals(std::fabs(std::fabs(dn) - r), 5) == 0.0) {
    back(tc, 0);
    back(tc, 1);
    return 1;
  }
  const double h = Root_Of_Non_Negative(r * r - dn * dn);
  back(tc - h, 0);
  back(tc + h, 1);
  return 2;
}

int Circle_Segment_Intersections(double cx, double cy, double r, const double seg_x[2],
                                 const double seg_y[2], int count_ends, double out_x[2],
                                 double out_y[2]) {
  out_x[0] = out_x[1] = out_y[0] = out_y[1] = 0.0;
  double px[2], py[2];
  // Leaving here also keeps px and py from being read when the line misses and they were never
  // set.
  if (Line_Circle_Intersection(cx, cy, r, seg_x, seg_y, px, py) < 2) return 0;
  if (!count_ends && (Same_Point(px[0], py[0], seg_x[0], seg_y[0]) ||
                      Same_Point(px[1], py[1], seg_x[1], seg_y[1])))
    return 0;
  int n = 0;
  for (int i = 0; i < 2; ++i) {
    // Testing each coordinate's range is enough, because the candidates already lie on the
    // segment's line.
    if (Within(px[i], seg_x[0], seg_x[1]) && Within(py[i], seg_y[0], seg_y[1])) {
      out_x[n] = px[i];
      out_y[n] = py[i];
      ++n;
    }
  }
  return n;
}

int Circle_Segment_Intersections_All(double cx, double cy, double r, const double seg_x[2],
                                     const double seg_y[2], double out_x[2], double out_y[2]) {
  return Circle_Segment_Intersections(cx, cy, r, seg_x, seg_y, 1, out_x, out_y);
}

int Circle_Ray_Intersections(double cx, double cy, double r, const double x[2],
                             const double y[2], double out_x[2], double out_y[2]) {
  // The ray is replaced by a segment at least 1000000 long, so that the segment routine can do the
  // work.
  const double far = 1000.0 * std::max({1000.0, x[0], y[0], x[1], y[1]});
  double sx[2] = {x[0], 0.0};
  double sy[2] = {y[0], 0.0};
  Point_Along_Segment(x[0], y[0], x[1], y[1], far, 0, &sx[1], &sy[1]);
  return Circle_Segment_Intersections(cx, cy, r, sx, sy, 1, out_x, out_y);
}

int Circle_Polyline_Intersections(int count, const double* x, const double* y, int /*unused*/,
                                  double cx, double cy, double r, double** out_x,
                                  double** out_y) {
  int n = 0;
  if (count >= 2) {
    // Each call clears and may fill two entries from n on, and n is at most 2i before segment i,
    // so two entries per segment suffice: 4 points need 6.
    const std::size_t room = 2 * static_cast<std::size_t>(count - 1) * sizeof(double);
    *out_x = static_cast<double*>(Mem_Realloc_Zero(*out_x, room, 0));
    *out_y = static_cast<double*>(Mem_Realloc_Zero(*out_y, room, 0));
    for (int i = 0; i + 1 < count; ++i) {
      const double sx[2] = {x[i], x[i + 1]};
      const double sy[2] = {y[i], y[i + 1]};
      n += Circle_Segment_Intersections(cx, cy, r, sx, sy, 1, *out_x + n, *out_y + n);
    }
  }
  // Fewer than two points also end here, so blocks passed in by the caller are given back in that
  // case too.
  if (n == 0) {
    Mem_Free_Null(out_x);
    Mem_Free_Null(out_y);
    return 0;
  }
  *out_x = static_cast<double*>(Mem_Realloc_Zero(*out_x, n * sizeof(double), 0));
  *out_y = static_cast<double*>(Mem_Realloc_Zero(*out_y, n * sizeof(double), 0));
  return n;
}

int Circle_Polyline_Intersections_Fixed(int count, const double* x, const double* y,
                                        int /*unused*/, double cx, double cy, double r,
                                        double* out_x, double* out_y) {
  if (count < 2) return 0;
  int n = 0;
  // The limit is tested before a segment that may add two points, so 9 can still become 11.
  for (int i = 0; i + 1 < count && n <= 9; ++i) {
    const double sx[2] = {x[i], x[i + 1]};
    const double sy[2] = {y[i], y[i + 1]};
    double px[2], py[2];
    const int found = Circle_Segment_Intersections(cx, cy, r, sx, sy, 1, px, py);
    for (int k = 0; k < found; ++k) {
      out_x[n] = px[k];
      out_y[n] = py[k];
      ++n;
    }
  }
  return n;
}

int Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord) {
  constexpr double kPi = std::numbers::pi;
  *area = *width = *chord = 0.0;
  if (r1 + r2 - d < 0.0) return 0;
  *width = r1 + r2 - d;
  // Containment has to be settled before the triangle is formed. With d = 0 one of these two tests
  // holds, so the later division by d is not reached.
  if (r2 >= r1 + d) {
    *area = kPi * r1 * r1;
    *width = *chord = 2.0 * r1;
    return 1;
  }
  if (r1 >= r2 + d) {
    *area = kPi * r2 * r2;
    *width = *chord = 2.0 * r2;
    return 1;
  }
  const double s = (r1 + r2 + d) / 2.0;
  // Heron's formula gives the triangle with sides r1, r2 and d. Its height over d is half the
  // chord, hence c = 4 * triangle / d: radii 13 and 15 with d = 4 give area 24 and chord 24.
  const double triangle = Root_Of_Non_Negative(s * (s - r1) * (s - r2) * (s - d));
  const double c = 4.0 * triangle / d;
  // Half the chord over the radius is the sine of half the angle. The result never exceeds pi, so
  // it describes the smaller part cut off by the chord.
  auto central_angle = [c](double r) {
    const double half = std::min(c / (2.0 * r), 1.0);
    return 2.0 * std::atan2(half, Root_Of_Non_Negative(1.0 - half * half));
  };
  const double phi1 = central_angle(r1);
  const double phi2 = central_angle(r2);
  const double a1 = r1 * r1 * (phi1 - std::sin(phi1)) / 2.0;
  const double a2 = r2 * r2 * (phi2 - std::sin(phi2)) / 2.0;
  // q is the radius the larger circle would have if the chord ran through the smaller one's
  // centre. A larger radius puts the chord beyond that centre, and the lens takes the smaller
  // circle's major part. With 13, 15 and d = 4, q is about 12.65, below 15, so circle 1
  // contributes its area less a1.
  const double q = std::sqrt(c * c / 4.0 + d * d);
  // The width along the centre line stays r1 + r2 - d also where the chord lies beyond the
  // centre of the smaller circle: the lens then reaches from the far side of the small circle to
  // the rim of the large one.
  if (r1 < r2 && r2 > q)
    *area = a2 + (kPi * r1 * r1 - a1);  // more than half of circle 1
  else if (r1 > r2 && r1 > q)
    *area = a1 + (kPi * r2 * r2 - a2);
  else
    *area = a1 + a2;
  *chord = c;
  return 1;
}

double Circle_Overlap_Area(double r1, double r2, double d) {
  double area = 0.0, width = 0.0, chord = 0.0;
  Circle_Overlap(r1, r2, d, &area, &width, &chord);
  return area;
}

void Regular_Polygon_For_Circle(double radius, double cx, double cy, int n, double* x,
                                double* y) {
  if (n <= 0) return;
  const double phi = 2.0 * std::numbers::pi / n;
  // A polygon with corner radius r has area n * r * r * sin(phi) / 2; equating this to the
  // circle's area gives the factor. It needs n of at least 3. For n = 4 the corners lie at about
  // 1.253 times the radius.
  const double r = radius * std::sqrt(phi / std::sin(phi));
  for (int k = 0; k < n; ++k) {
    x[k] = cx + r * std::cos(k * phi);
    y[k] = cy + r * std::sin(k * phi);
  }
}
