#include "base/toollib/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The exact powers of ten the rounding multiplies with.
constexpr long double kPowersOfTen[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L,  1e5L,  1e6L,
                                        1e7L, 1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L};
constexpr int kTableDecimals = 13;

// A double has at most this many non-zero decimals; more only append zeros.
constexpr int kMostDecimals = 1074;

constexpr double kTolerance = 1e-5;

bool Nearly_Equal(double a, double b) {
  const double d = a - b;
  return d > -kTolerance && d < kTolerance;
}

// The text path: room for a sign, 309 integer digits, the point and every decimal.
char g_format[16];
char g_text[kMostDecimals + 320];

double Round_By_Text(double value, int decimals) {
  if (decimals > kMostDecimals) decimals = kMostDecimals;
  std::snprintf(g_format, sizeof g_format, "%%.%dlf", decimals);
  const double pushed = value + std::pow(10.0, -(decimals + 6));
  if (std::snprintf(g_text, sizeof g_text, g_format, pushed) >= static_cast<int>(sizeof g_text))
    return value;  // cannot happen for a double; kept as a guard against truncation
  return std::atof(g_text);
}

struct Extremes {
  double max = -BIG_VALUE;
  double min = BIG_VALUE;
  int max_index = -1;
  int min_index = -1;
};

Extremes Scan_Extremes(int count, const double* values) {
  Extremes e;
  for (int i = 0; i < count; ++i) {
    if (values[i] > e.max) {
      e.max = values[i];
      e.max_index = i;
    }
    if (values[i] < e.min) {
      e.min = values[i];
      e.min_index = i;
    }
  }
  return e;
}

// Steps 4 to 6 of the interpolation: two results at two arguments, combined at x.
double Combine(double x, double x_lower, double x_upper, double y_lower, double y_upper) {
  if (Nearly_Equal(y_upper, y_lower)) return y_lower;
  if (x_upper != x_lower) return y_lower + (y_upper - y_lower) / (x_upper - x_lower) * (x - x_lower);
  return x >= 0 ? BIG_VALUE : -BIG_VALUE;
}

}  // namespace

double Round_To_Decimals(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > kTableDecimals) return Round_By_Text(value, decimals);
  const long double p = kPowersOfTen[decimals];
  return static_cast<double>(std::floor(static_cast<long double>(value) * p + 0.5L) / p);
}

double Safe_Power(double a, double b) {
  if (a <= 0) return 0;
  if (b == 2) return a * a;
  return std::pow(a, b);
}

double Safe_Divide(double a, double b, int decimals) {
  if (Round_To_Decimals(std::fabs(b), decimals) > 0) return a / b;
  return a >= 0 ? BIG_VALUE : -BIG_VALUE;
}

double Safe_Divide_10(double a, double b) { return Safe_Divide(a, b, 10); }

int Digit_Count(int k) {
  double x = k;
  int count = 0;
  do {
    x *= 0.1;
    ++count;
  } while (!(std::floor((x - 1) * 1e8 + 0.5) * 1e-8 < 0));
  return count;
}

double Array_Max(int count, const double* values) { return Scan_Extremes(count, values).max; }
double Array_Min(int count, const double* values) { return Scan_Extremes(count, values).min; }
int Array_Max_Index(int count, const double* values) {
  return Scan_Extremes(count, values).max_index;
}
int Array_Min_Index(int count, const double* values) {
  return Scan_Extremes(count, values).min_index;
}

double Bisect_Root(double (*f)(double), double lo, double hi, double tolerance) {
  double fa = f(lo);
  const double fb = f(hi);
  if (fa * fb >= 0) return -BIG_VALUE;
  if (hi - lo <= tolerance) return (lo + hi) / 2;
  for (int halvings = 1;; ++halvings) {
    const double mid = (lo + hi) / 2;
    const double fm = f(mid);
    if (fm == 0) return mid;
    if (fa * fm < 0) {
      hi = mid;
    } else {
      lo = mid;
      fa = fm;
    }
    if (hi - lo <= tolerance || halvings >= 100) break;
  }
  return (lo + hi) / 2;
}

double Interpolate_Column(const double* table, int rows, int columns, double x,
                          int argument_column, int result_column, int extrapolate) {
  const auto X = [&](int row) { return table[row * columns + argument_column]; };
  const auto Y = [&](int row) { return table[row * columns + result_column]; };
  // Fewer than two rows lie outside the contract; answer without reading beyond the table.
  if (rows < 1) return BIG_VALUE;
  if (rows == 1) return Y(0);

  const int last = rows - 1;
  const bool ascending = X(last) > X(0);
  int lower = rows - 2;
  for (int row = 0; row <= rows - 2; ++row) {
    if (ascending ? x <= X(row + 1) : x >= X(row + 1)) {
      lower = row;
      break;
    }
  }
  int upper = lower + 1;
  if (!extrapolate) {
    if (ascending ? x < X(0) - kTolerance : x > X(0) + kTolerance) {
      lower = upper = 0;
    } else if (ascending ? x > X(last) + kTolerance : x < X(last) - kTolerance) {
      lower = upper = last;
    }
  }
  return Combine(x, X(lower), X(upper), Y(lower), Y(upper));
}

double Interpolate_Grid(const double* table, int rows, int columns, double row_key,
                        double column_key, int extrapolate) {
  const auto K = [&](int column) { return table[1 + column]; };
  const double* body = table + (columns + 1);
  const int stride = columns + 1;
  // Fewer than two column keys lie outside the contract; one column is a plain table.
  if (columns < 1) return BIG_VALUE;
  if (columns == 1) return Interpolate_Column(body, rows, stride, row_key, 0, 1, extrapolate);

  const int last = columns - 1;
  const double v = column_key;
  const bool ascending = K(0) <= K(1);
  int lower = 0;
  int upper = 1;
  if (!(ascending ? v <= K(1) : v >= K(1))) {
    upper = last;
    for (int column = 2; column <= last; ++column) {
      if (ascending ? v <= K(column) : v >= K(column)) {
        upper = column;
        break;
      }
    }
    lower = upper - 1;
  }
  if (!extrapolate) {
    if (ascending ? v < K(0) - kTolerance : v > K(0) + kTolerance) {
      lower = upper = 0;
    } else if (ascending ? v > K(last) + kTolerance : v < K(last) - kTolerance) {
      lower = upper = last;
    }
  }
  const double at_lower =
      Interpolate_Column(body, rows, stride, row_key, 0, lower + 1, extrapolate);
  const double at_upper =
      Interpolate_Column(body, rows, stride, row_key, 0, upper + 1, extrapolate);
  return Combine(v, K(lower), K(upper), at_lower, at_upper);
}
