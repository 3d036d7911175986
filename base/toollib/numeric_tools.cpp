#include "base/toollib/numeric_tools.h"

#include <cmath>

#include "base/envlib/checked_memory.h"
#include "base/toollib/rounding.h"
#include "base/toollib/sorting.h"

namespace {

constexpr double kTiny = 1e-6;

}  // namespace

int Sign_With_Tolerance(double x) {
  if (x < -kTiny) return -1;
  if (x > kTiny) return 1;
  return 0;
}

double Square(double x) { return x * x; }

double Cube(double x) { return x * x * x; }

void Exchange_Doubles(double* a, double* b) {
  const double t = *a;
  *a = *b;
  *b = t;
}

double Round_To_Step(double value, double step) {
  const double s = step == 0.0 ? 1.0 : step;
  const double r = std::trunc(std::fabs(value) / s + 0.5555555555555556) * s;
  return value < 0.0 ? -r : r;
}

int Solve_Quadratic(double p, double q, double* x1, double* x2) {
  const double d = p * p / 4.0 - q;
  if (d < 0.0) {
    *x1 = 0.0;
    *x2 = 0.0;
    return 1;
  }
  const double r = std::sqrt(d);
  *x1 = -p / 2.0 + r;
  *x2 = -p / 2.0 - r;
  return 0;
}

double Simpson_Integral(double a, double b, int n, const double* values) {
  if (a == b || n <= 0) return 0.0;
  if (n == 1) return values[0];
  if (n == 2) return (values[0] + values[1]) / 2.0;
  const int m = 2 * ((n - 1) / 2);
  const double h = (b - a) / m;
  double sum = values[0] + values[m];
  for (int i = 1; i < m; ++i) sum += (i % 2 == 1 ? 4.0 : 2.0) * values[i];
  return h / 3.0 * sum;
}

int Interpolate_On_Segment(double x1, double y1, double x2, double y2, double x, double* y) {
  const double dx = x2 - x1;
  double v = 0.0;
  if (std::fabs(dx) >= kTiny) {
    v = y1 + (y2 - y1) * (x - x1) / dx;
  } else if (std::fabs(x - x1) < kTiny) {
    v = (y1 + y2) / 2.0;
  } else if (std::fabs(y2 - y1) >= kTiny) {
    *y = 0.0;  // a vertical segment has no y away from its x
    return 0;
  } else {
    v = y1 + (x - x1);  // both ends coincide: the value runs on with the argument
  }
  *y = v;
  return (x - x1) * (x2 - x) >= -0.0001 * std::fabs(v) ? 1 : 0;
}

int Interpolate_Between_Segments(double pA, double ax1, double ax2, double ay1, double ay2,
                                 double pB, double bx1, double bx2, double by1, double by2,
                                 double p, double* y, double* x, int direction) {
  double va = 0.0;
  double vb = 0.0;
  int in_a = 0;
  int in_b = 0;
  if (direction == 1) {
    in_a = Interpolate_On_Segment(ax1, ay1, ax2, ay2, *x, &va);
    in_b = Interpolate_On_Segment(bx1, by1, bx2, by2, *x, &vb);
  } else {
    in_a = Interpolate_On_Segment(ay1, ax1, ay2, ax2, *y, &va);
    in_b = Interpolate_On_Segment(by1, bx1, by2, bx2, *y, &vb);
  }
  double v = 0.0;
  const int in_p = Interpolate_On_Segment(pA, va, pB, vb, p, &v);
  if (direction == 1)
    *y = v;
  else
    *x = v;
  if (in_a == 0 || in_b == 0) return 0;
  return in_p;
}

double Interpolate_Unsorted(int n, const double* x, const double* y, double at) {
  if (n < 1) return 0.0;
  if (n == 1) return y[0];
  int* index = static_cast<int*>(Mem_Alloc_Zero(sizeof(int) * static_cast<std::size_t>(n)));
  Sort_Index_Ascending(x, index, n);
  // Pairs whose x values agree at 4 decimals keep the order in which they were given.
  for (int i = 0; i + 1 < n; ++i) {
    const int a = index[i];
    const int b = index[i + 1];
    if (Round_To_Decimals(std::fabs(x[a] - x[b]), 4) == 0.0 && a > b) {
      index[i] = b;
      index[i + 1] = a;
    }
  }
  int lower = n - 2;
  if (at <= x[index[0]]) {
    lower = 0;
  } else {
    for (int i = 0; i + 1 < n; ++i) {
      if (x[index[i]] <= at && at <= x[index[i + 1]]) {
        lower = i;
        break;
      }
    }
  }
  const double x0 = x[index[lower]];
  const double x1 = x[index[lower + 1]];
  const double y0 = y[index[lower]];
  const double y1 = y[index[lower + 1]];
  Mem_Free_Null(&index);
  if (x0 != x1) return y0 + (y1 - y0) / (x1 - x0) * (at - x0);
  if (y0 == y1) return y1;
  return at >= 0.0 ? BIG_VALUE : -BIG_VALUE;
}

double Choose_Drawing_Scale(double width, double height, double room_x, double room_y,
                            int no_snap) {
  const double e = room_x > 0.999 ? width / room_x * 100.0 : 0.0;
  const double f = room_y > 0.999 ? height / room_y * 100.0 : 0.0;
  const double n = std::trunc(std::fmax(e, f) + 0.999);
  if (no_snap) return n > 0.0 ? 100.0 / n : BIG_VALUE;  // no extent: no finite scale
  double snapped = 0.0;
  if (n <= 1.0)
    snapped = 1.0;
  else if (n <= 5.0)
    snapped = n;
  else
    snapped = std::ceil(n / 5.0) * 5.0;  // 6..10 -> 10, 11..15 -> 15, 31 -> 35, 35 -> 35
  return 100.0 / snapped;
}
