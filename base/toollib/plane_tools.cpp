#include "base/toollib/plane_tools.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 1e-6;

bool Parameter_On_Segment(double s) { return s >= -kTiny && s <= 1.000001; }

// Distance of the point from the segment (its nearest point on the segment).
double Distance_To_Segment(double x1, double y1, double x2, double y2, double px, double py) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double l2 = dx * dx + dy * dy;
  double u = 0.0;
  if (l2 > 0.0) u = std::clamp(((px - x1) * dx + (py - y1) * dy) / l2, 0.0, 1.0);
  return Distance_2D(x1 + u * dx, y1 + u * dy, px, py);
}

// The overlap of the ranges [a1, a2] and [b1, b2] (each in either order); negative when apart.
double Range_Overlap(double a1, double a2, double b1, double b2) {
  return std::min(std::max(a1, a2), std::max(b1, b2)) - std::max(std::min(a1, a2), std::min(b1, b2));
}

}  // namespace

double Distance_2D(double x1, double y1, double x2, double y2) {
  const double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  return s > 0.0 ? std::sqrt(s) : 0.0;
}

int Point_On_Line_Tol(double x1, double y1, double x2, double y2, double x3, double y3,
                      double t) {
  if (t <= 0.0) return 0;
  if (std::fabs(x2 - x1) < t) return std::fabs(x3 - x1) < t && std::fabs(y2 - y1) >= t ? 1 : 0;
  if (std::fabs(y2 - y1) < t) return std::fabs(y3 - y1) < t ? 1 : 0;
  const double sx = (x3 - x1) / (x2 - x1);
  const double sy = (y3 - y1) / (y2 - y1);
  return std::fabs(sx - sy) < t / 100.0 ? 1 : 0;
}

int Point_Within_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                         double t) {
  const double from_start = Distance_2D(x1, y1, x3, y3);
  const double length = Distance_2D(x1, y1, x2, y2);
  if (!(from_start > t && from_start < length - t)) return 0;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (std::fabs(dx) < t) {  // vertical: the y parameter, x within t
    return std::fabs(x3 - x1) < t && Parameter_On_Segment((y3 - y1) / dy) ? 1 : 0;
  }
  if (std::fabs(dy) < t) {  // horizontal: the x parameter, y within t
    return std::fabs(y3 - y1) < t && Parameter_On_Segment((x3 - x1) / dx) ? 1 : 0;
  }
  const double sx = (x3 - x1) / dx;
  const double sy = (y3 - y1) / dy;
  return std::fabs(sx - sy) < t / 100.0 && Parameter_On_Segment(sx) && Parameter_On_Segment(sy)
             ? 1
             : 0;
}

double Point_Segment_Distance_Tol(double x1, double y1, double x2, double y2, double px,
                                  double py) {
  const double length = Distance_2D(x1, y1, x2, y2);
  if (length > 0.0) {
    const double along = ((px - x1) * (x2 - x1) + (py - y1) * (y2 - y1)) / length;
    if (along > 0.001 && along <= length - 0.001)
      return std::fabs((y2 - y1) * (px - x1) - (x2 - x1) * (py - y1)) / length;
  }
  return std::min(Distance_2D(x1, y1, px, py), Distance_2D(x2, y2, px, py));
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y) {
  const double d = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
  if (std::fabs(d) < kTiny) {
    *x = 0.0;
    *y = 0.0;
    return 1;
  }
  *x = ((x4 - x3) * (y1 * x2 - x1 * y2) + (x3 * y4 - y3 * x4) * (x2 - x1)) / d;
  *y = ((y1 - y2) * (y3 * x4 - x3 * y4) + (y3 - y4) * (x1 * y2 - y1 * x2)) / d;
  return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y) {
  *x = 0.0;
  *y = 0.0;
  const bool point_1 = std::fabs(x2 - x1) < kTiny && std::fabs(y2 - y1) < kTiny;
  const bool point_2 = std::fabs(x4 - x3) < kTiny && std::fabs(y4 - y3) < kTiny;
  if (point_1 || point_2) {
    const double px = point_1 ? x1 : x3;
    const double py = point_1 ? y1 : y3;
    const double distance = point_1 ? Distance_To_Segment(x3, y3, x4, y4, px, py)
                                    : Distance_To_Segment(x1, y1, x2, y2, px, py);
    if (distance >= kTiny) return 1;
    *x = px;
    *y = py;
    return 0;
  }
  const double d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
  if (std::fabs(d) < kTiny) return 1;
  const double s = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d;
  const double u = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / d;
  if (!Parameter_On_Segment(s) || !Parameter_On_Segment(u)) return -1;
  Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, x, y);
  return 0;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
  // Quick rejection of segments whose boxes lie apart; the parameters below decide the rest,
  // so that an axis-parallel segment (a box without width) still crosses.
  if (Range_Overlap(x1, x2, x3, x4) < -kTiny || Range_Overlap(y1, y2, y3, y4) < -kTiny) return 0;
  const double d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
  if (std::fabs(d) < kTiny) return 0;
  const double s = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d;
  const double u = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / d;
  return s > kTiny && s < 1.0 - kTiny && u > kTiny && u < 1.0 - kTiny ? 1 : 0;
}

int Circle_Intersection(double x1, double y1, double r1, double x2, double y2, double r2,
                        int choice, double* x, double* y) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (x) *x = dx / 2.0;
  if (y) *y = dy / 2.0;
  const double l2 = dx * dx + dy * dy;
  if (l2 < 1e-12) return 1;
  const double l = std::sqrt(l2);
  const double a = (l2 + r1 * r1 - r2 * r2) / (2.0 * l);
  const double h2 = r1 * r1 - a * a;
  if (h2 < 0.0) return 1;
  double px = x1 + a * dx / l;
  double py = y1 + a * dy / l;
  if (h2 >= 1e-12) {
    const double h = std::sqrt(h2);
    if (choice) {
      px += h * -dy / l;
      py += h * dx / l;
    } else {
      px += h * dy / l;
      py += h * -dx / l;
    }
  }
  if (x) *x = px;
  if (y) *y = py;
  return 0;
}
