/*
 * Computes segment directions, averages and normalizes angles, and moves point lists into and out
 * of a shifted, turned and scaled frame. Nothing is kept between calls; the point transforms
 * overwrite the caller's arrays. The middle-angle and normalizing functions finish in
 * Raise_By_Turns, which judges the sign after rounding, so a result may stay a hair below zero.
 * Transform_Points_To_Pixels leaves the frame coordinates in x and y beside the integers.
 * Transform_Points_Back restores points only with the same origin, angle and scale.
 */
#include "base/toollib/angles.h"

#include <cmath>
#include <numbers>

#include "base/toollib/rounding.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBand = 1e-5;  // vertical and horizontal band

bool Within_Band(double d) { return d > -kBand && d < kBand; }

// Adds whole turns while the value, rounded to the given decimals, is negative. Far negative
// values are first brought near the range by the remainder, so the loop always ends; values that
// are not finite stay as they are.
double Raise_By_Turns(double v, double turn, int decimals) {
  if (!std::isfinite(v)) return v;
  // The remainder keeps the sign of v and is smaller than a turn, so about one addition is left.
  // At huge magnitudes adding a turn could round away and change nothing.
  if (v < -1e6 * turn) v = std::fmod(v, turn);
  while (Round_To_Decimals(v, decimals) < 0.0) v += turn;
  return v;
}

// A pixel coordinate rounded half away from zero, held within the range of int.
int To_Pixel(double v) {
  v = v >= 0.0 ? v + 0.5 : v - 0.5;
  // The negated comparisons also catch a NaN, which becomes 0. Both limits are needed before the
  // cast, because converting a double outside the range of int is undefined.
  if (!(v > -2147483648.0)) return v != v ? 0 : -2147483647 - 1;
  if (!(v < 2147483647.0)) return 2147483647;
  return static_cast<int>(v);
}

}  // namespace

double Segment_Angle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  if (Within_Band(dx)) return y2 > y1 ? kPi / 2.0 : 3.0 * kPi / 2.0;
  double a = std::atan((y2 - y1) / dx);
  // The arctangent covers only the right half plane, so a segment running left needs half a turn:
  // (0, 0) to (-1, 1) gives -pi/4, then 3 pi/4.
  if (x1 > x2) a += kPi;
  return a;
}

double Segment_Angle_Positive(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (Within_Band(dx)) return dy > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
  if (Within_Band(dy)) return dx > 0.0 ? 0.0 : kPi;
  double a = std::atan2(dy, dx);
  if (a < 0.0) a += 2.0 * kPi;
  return a;
}

double Angle_Between_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4) {
  const double ux = x2 - x1;
  const double uy = y2 - y1;
  const double vx = x4 - x3;
  const double vy = y4 - y3;
  const double norms = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
  if (!(norms > 0.0)) return 0.0;  // a segment without direction
  double c = (ux * vx + uy * vy) / norms;
  if (c > 1.0) c = 1.0;  // rounding may carry c a hair beyond +-1
  if (c < -1.0) c = -1.0;
  return std::atan2(std::sqrt(1.0 - c * c), c);
}

double Mid_Angle_Degrees(double a, double b) {
  a = Raise_By_Turns(a, 360.0, 3);
  b = Raise_By_Turns(b, 360.0, 3);
  if (b > a) {
    const double t = a;
    a = b;
    b = t;
  }
  double m = (a + b) / 2.0;
  // More than half a turn apart, the plain mean points away from the narrower gap. For 10 and 200
  // it is 105; less 180 this is -75, raised to 285.
  if (Round_To_Decimals(a - b - 180.0, 3) > 0.0) m -= 180.0;
  return Raise_By_Turns(m, 360.0, 3);
}

double Mid_Angle_Radians(double a, double b) {
  return Mid_Angle_Degrees(a * 57.29577951308232, b * 57.29577951308232) * 0.017453292519943295;
}

double Normalize_Angle_Radians(double a) {
  return Raise_By_Turns(a, 2.0 * kPi, 4);
}

void Transform_Points(double* x, double* y, int count, double x0, double y0, double angle,
                      double scale) {
  if (count <= 0) return;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (int i = 0; i < count; ++i) {
    // Both differences are taken before either write, since each new coordinate needs both old
    // ones.
    const double dx = x[i] - x0;
    const double dy = y[i] - y0;
    x[i] = scale * (c * dx + s * dy);
    y[i] = scale * (c * dy - s * dx);
  }
}

void Transform_Points_Back(double* x, double* y, int count, double x0, double y0, double angle,
                           double scale) {
  if (count <= 0) return;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (int i = 0; i < count; ++i) {
    const double u = x[i] / scale;
    const double v = y[i] / scale;
    x[i] = x0 + c * u - s * v;
    y[i] = y0 + s * u + c * v;
  }
}

void Transform_Points_To_Pixels(double* x, double* y, int count, double x0, double y0,
                                double angle, double scale, int* ix, int* iy) {
  Transform_Points(x, y, count, x0, y0, angle, scale);
  for (int i = 0; i < count; ++i) {
    ix[i] = To_Pixel(x[i]);
    iy[i] = To_Pixel(y[i]);
  }
}

double Point_Distance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

double Mirror_Value(double a, double b) { return 2.0 * b - a; }
