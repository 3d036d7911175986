/*
 * Computes area, perimeter, centroid and moments of a polygon as sums over its edges, then reduces
 * the polygon to a rectangle with the same area and the same ratio of principal moments. Area and
 * moments build on one signed cross term per edge, so corner order sets their sign. The centroid
 * divides two such sums, and the equivalent rectangle first shifts the corners by that centroid,
 * then takes its moments. No state is kept between calls.
 */
#include "geometry/polygon_properties.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kSixth = 0.16666666666666666;
constexpr double kTwelfth = 0.08333333333333333;
constexpr double kTwentyFourth = 0.041666666666666664;

// The cross term c_i of edge i (from corner i to corner i + 1, the last one closing the polygon).
double Cross(int n, const double* x, const double* y, int i) {
  // The modulo closes the outline and needs n of at least 1; the summing loops never get here for
  // smaller n.
  const int j = (i + 1) % n;
  return x[i] * y[j] - x[j] * y[i];
}

// For the unit square (0,0), (1,0), (1,1), (0,1) the cross terms are 0, 1, 1, 0, which gives 2 / 2
// = 1.
double Signed_Area(int n, const double* x, const double* y) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += Cross(n, x, y, i);
  return sum / 2.0;
}

}  // namespace

int Polygon_Centroid(int n, const double* x, const double* y, double* xc, double* yc) {
  double cx = 0.0;
  double cy = 0.0;
  if (n < 1) {
    cx = cy = std::numeric_limits<double>::quiet_NaN();
  } else {
    const double area = Signed_Area(n, x, y);
    // The x coordinate comes from the moment about the y axis. Both sums carry the sign of the
    // corner order, so it cancels here; the unsigned area would mirror the centroid of a clockwise
    // polygon.
    cx = Polygon_First_Moment_Y(n, x, y) / area;
    cy = Polygon_First_Moment_X(n, x, y) / area;
  }
  if (xc) *xc = cx;
  if (yc) *yc = cy;
  return 0;
}

PlanePoint Polygon_Centroid_Point(int n, const double* x, const double* y) {
  PlanePoint p;
  Polygon_Centroid(n, x, y, &p.x, &p.y);
  return p;
}

double Polygon_Area(int n, const double* x, const double* y) {
  return std::fabs(Signed_Area(n, x, y));
}

double Polygon_Perimeter(int n, const double* x, const double* y) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double dx = x[i] - x[j];
    const double dy = y[i] - y[j];
    sum += std::sqrt(dx * dx + dy * dy);
  }
  return sum;
}

double Polygon_First_Moment_X(int n, const double* x, const double* y) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += Cross(n, x, y, i) * (y[i] + y[(i + 1) % n]) * kSixth;
  return sum;
}

double Polygon_First_Moment_Y(int n, const double* x, const double* y) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += Cross(n, x, y, i) * (x[i] + x[(i + 1) % n]) * kSixth;
  return sum;
}

// On the unit square the two edges with a cross term give 1/12 and 3/12, together 1/3.
double Polygon_Second_Moment_X(int n, const double* x, const double* y) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const double a = y[i];
    const double b = y[(i + 1) % n];
    sum += Cross(n, x, y, i) * (a * a + a * b + b * b) * kTwelfth;
  }
  return sum;
}

double Polygon_Second_Moment_Y(int n, const double* x, const double* y) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const double a = x[i];
    const double b = x[(i + 1) % n];
    sum += Cross(n, x, y, i) * (a * a + a * b + b * b) * kTwelfth;
  }
  return sum;
}

double Polygon_Product_Moment(int n, const double* x, const double* y) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    sum += Cross(n, x, y, i) *
           (2.0 * x[i] * y[i] + x[i] * y[j] + x[j] * y[i] + 2.0 * x[j] * y[j]) * kTwentyFourth;
  }
  return sum;
}

int Polygon_Equivalent_Rectangle(int n, double* x, double* y, double* width, double* height,
                                 double* angle) {
  double w = std::numeric_limits<double>::quiet_NaN();
  double h = w;
  double phi = w;
  if (n >= 1) {
    double xc = 0.0;
    double yc = 0.0;
    Polygon_Centroid(n, x, y, &xc, &yc);
    // The moments below are taken about the origin, so the shift must come first. The caller's
    // arrays stay shifted.
    for (int i = 0; i < n; ++i) {
      x[i] -= xc;
      y[i] -= yc;
    }
    const double area = Polygon_Area(n, x, y);
    const double syy = Polygon_Second_Moment_X(n, x, y);
    const double sxx = Polygon_Second_Moment_Y(n, x, y);
    const double sxy = Polygon_Product_Moment(n, x, y);
    const double denominator = syy - sxx;
    if (denominator != 0.0)
      phi = 0.5 * std::atan(2.0 * sxy / denominator);
    else if (sxy != 0.0)
      phi = sxy > 0.0 ? std::atan(1.0) : -std::atan(1.0);  // half of +-pi/2
    else
      phi = 0.0;  // every axis through the centroid is a principal axis
    const double c2 = std::cos(2.0 * phi);
    const double s2 = std::sin(2.0 * phi);
    const double p = 0.5 * (sxx + syy) + 0.5 * denominator * c2 + sxy * s2;
    const double q = 0.5 * (sxx + syy) - 0.5 * denominator * c2 - sxy * s2;
    // A rectangle has p / q = (h / w)^2, so area * h / w = h^2. For 4 by 2: p = 8/3, q = 32/3, the
    // root of the ratio is 0.5 and h = sqrt(8 * 0.5) = 2. Clockwise corners make p and q both
    // negative, which leaves the ratio positive.
    h = std::sqrt(area * std::sqrt(p / q));
    w = area / h;
  }
  if (width) *width = w;
  if (height) *height = h;
  if (angle) *angle = phi;
  return 0;
}
