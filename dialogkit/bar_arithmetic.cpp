/*
 * Converts between the count, diameter, spacing and steel area of round bars. The functions keep
 * no state; what they share is the diameter table, which the searches walk by index, and the
 * rounding in Bar_Area. Most counts form a quotient, make it whole with ceil or trunc and hand it
 * to Count_Of, which turns unusable results into 0.
 */
#include "dialogkit/bar_arithmetic.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/toollib/rounding.h"

// Smallest_Diameter_For_Area and Find_Bar_Count_And_Diameter hand out indices into this table, and
// the searches over the first ten entries rely on their ascending order, so a new size must not be
// inserted among them.
const double Bar_Diameter_Table[12] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                       0.020, 0.025, 0.028, 0.032, 0.018, 0.022};

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kFourByPi = 1.2732395447351628;
constexpr int kMostBars = 10000;

// A count from a quotient already made whole: 0 for a divisor of 0 or a result that is not
// finite or beyond int.
int Count_Of(double divisor, double whole) {
  // The range test has to come before the cast, because converting a double outside the range of
  // int is undefined in C++.
  if (divisor == 0 || !std::isfinite(whole) || whole > INT_MAX || whole < INT_MIN) return 0;
  return static_cast<int>(whole);
}

}  // namespace

double Next_Smaller_Bar_Diameter(double d) {
  for (int i = 9; i >= 0; --i)
    if (Bar_Diameter_Table[i] < d) return Bar_Diameter_Table[i];
  return -1;
}

double Bar_Edge_Distance(double cover, double stirrup, unsigned layers, double bar) {
  return layers <= 1 ? cover + stirrup + bar / 2 : cover + stirrup + bar;
}

int Bars_For_Area(double area, double d) {
  // An area of 0.001 with d = 0.020 gives 0.001 · 1.2732 / 0.0004 = 3.18, hence 4 bars.
  return Count_Of(d * d, std::ceil(area * kFourByPi / (d * d)));
}

int Bars_For_Remaining_Area(double area, double d, int legs, double present_area) {
  const double divisor = d * d * std::abs(static_cast<double>(legs));
  // The result is not held at 0: a present area that exceeds the required one by a whole set of
  // legs or more gives a negative count.
  return Count_Of(divisor, std::ceil((area - present_area) * kFourByPi / divisor));
}

double Spacing_For_Area(double area_per_length, double d) {
  if (area_per_length > -1e-8 && area_per_length < 1e-8) return 0;
  // c is the spacing in centimetres. For d = 0.010 and 0.0005 per metre it is 15.708; the fraction
  // 0.708 passes the half step, so the result is 0.155. Testing against 0.4999 lets a value that
  // rounding error left just under the half still count as the half.
  const double c = d * d * kQuarterPi / area_per_length * 100;
  const double n = std::floor(c);
  return c - n > 0.4999 ? (n + 0.5) * 0.01 : n * 0.01;
}

double Bar_Area(int n, double d) { return Round_To_Decimals(n * kQuarterPi * d * d, 6); }

int Smallest_Diameter_For_Area(double area, int n, int m) {
  for (int i = 0; i < 10; ++i)
    if (Round_To_Decimals(Bar_Area(n, Bar_Diameter_Table[i]) * m - area, 6) >= 0) return i;
  return -1;
}

int Find_Bar_Count_And_Diameter(double area, int first_count, int i0, int i1, int m, int* count,
                                int* index) {
  int found_count = -1, found_index = -1;
  if (i0 >= 0 && i0 <= i1 && i1 <= 11 && m >= 1 && std::isfinite(area)) {
    // A first_count above kMostBars still gets its own single pass.
    const int last = first_count > kMostBars ? first_count : kMostBars;
    for (int n = first_count; n <= last && found_count < 0; ++n)
      for (int i = i0; i <= i1; ++i)
        if (m * Bar_Area(n, Bar_Diameter_Table[i]) >= area) {
          found_count = n;
          found_index = i;
          break;
        }
  }
  if (count) *count = found_count;
  if (index) *index = found_index;
  return found_count;
}

double Bundle_Area(int n, int bars_per_bundle, double d) {
  // The bundle is replaced by one bar of equal area, so two bars of 0.020 count as one of about
  // 0.0283. A negative bars_per_bundle makes the root NaN, which ends as 0 below.
  const double diameter = std::sqrt(static_cast<double>(bars_per_bundle)) * d;
  const double a = n * kQuarterPi * diameter * diameter;
  return a < 0 || std::isnan(a) ? 0 : a;
}

double Area_Per_Length(double s, double d) {
  if (s > -1e-8 && s < 1e-8) return 0;
  return Round_To_Decimals(d * d * kQuarterPi / s, 6);
}

int Bar_Count_For_Length(double length, double s) {
  const double whole = std::trunc(length / s + 1);
  if (s == 0 || !std::isfinite(whole) || whole > INT_MAX || whole < INT_MIN) return 0;
  return whole < 2 ? 2 : static_cast<int>(whole);
}

int Bar_Spaces_That_Fit(double width, double cover, double clear_spacing, double d) {
  // This is the distance between the axes of the two outer bars, so the result counts spaces, not
  // bars. Width 0.30, cover 0.03, clear spacing 0.02 and d = 0.02 leave 0.22, and 0.22 / 0.04 =
  // 5.5 gives 5.
  const double room = width - d - 2 * cover;
  if (d + clear_spacing > room) return 0;
  return Count_Of(d + clear_spacing, std::trunc(room / (d + clear_spacing)));
}

double Circle_Bar_Spacing(int n, double radius) {
  if (n <= 0) return BIG_VALUE;
  return 2 * radius * std::sin(3.141592653589793 / n);
}

double Bar_Spacing(int n, double length) {
  if (n <= 1) return BIG_VALUE;
  return length / (n - 1);
}

int Circle_Bar_Count(double s, double radius) {
  // Beyond the diameter asin would have no real result. Below it, s = 0.10 on radius 0.08 gives
  // asin(0.625) = 0.675 and pi / 0.675 = 4.65, so 4 bars.
  if (s > 2 * radius) return 1;
  const double angle = std::asin(s / (2 * radius));
  return Count_Of(angle, std::trunc(3.141592653589793 / angle));
}
