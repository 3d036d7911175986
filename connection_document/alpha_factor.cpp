/*
 * Finds α for a bolt row by turning m, e and m2 into the point (λ1, λ2) and asking which α curve
 * passes through it. A point on or beyond one of the two limit curves gets 4.45 or 8 at once. A
 * point between them goes to the bisection, and the chart and then the fine scan are tried only
 * while α is still 0. The helpers report "no result" as 0, which Calc_Alpha_Factor turns into -1.
 * At a fixed λ2 above 0 a larger α gives a smaller λ1, and both the bisection and the chart search
 * rest on that order.
 */
#include "connection_document/alpha_factor.h"

#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "base/toollib/numeric_tools.h"

namespace {

constexpr double kRootHalf = 0.7071067811865475;
// The limit curves α = 4.45 and α = 8 of the chart.
constexpr double kLambda1c_445 = 0.7352941176470588;
// These constants are the relation with α put in: for 4.45, λ1c = 1.25/1.7 = 0.7353, λ2c = 4.45 ·
// 0.7353/2 = 1.6360 and the exponent is 4.45/√2 = 3.1466. A change to the relation in
// _Alpha_Curve_Lambda1 must be carried over to them.
constexpr double kLambda2c_445 = 1.6360294117647058;
constexpr double kExponent_445 = 3.1466251762801365;
constexpr double kLambda1c_8 = 0.23809523809523808;
constexpr double kLambda2c_8 = 0.9523809523809523;
constexpr double kExponent_8 = 5.65685424949238;

constexpr int kCurves = 9;
constexpr int kRows = 15;
// The columns run from the largest α to the smallest, so the valid λ1 values of a row rise from
// left to right; _Alpha_From_Chart stops at the first curve above its point and needs this order.
constexpr double kCurveAlpha[kCurves] = {8, 7, 6.2832, 6, 5.5, 5, 4.75, 4.5, 4.45};
constexpr double kChart[kRows][kCurves] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1},
    {0.39, 0.5, 0.6, 0.68, 0.73, 0.8, 0.84, 0.9, -1},
    {0.29, 0.4, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86},
    {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83},
    {0.23, 0.3, 0.4, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81},
    {0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79},
    {0.23, 0.29, 0.35, 0.4, 0.48, 0.59, 0.67, 0.76, 0.78},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.7, 0.73},
};

double Curve(double lambda1c, double lambda2c, double exponent, double lambda2) {
  // The test keeps the base of the power above 0, where a fractional exponent is defined. At λ2 =
  // 0 the curve starts at λ1 = 1 and falls to λ1c.
  if (lambda2 < lambda2c)
    return lambda1c + (1.0 - lambda1c) * std::pow((lambda2c - lambda2) / lambda2c, exponent);
  return lambda1c;
}

// The chart's λ1 of a curve at λ2 between the rows lower and lower + 1.
double Chart_At(int curve, int lower, double lambda2) {
  double y = 0.0;
  Interpolate_On_Segment(0.1 * lower, kChart[lower][curve], 0.1 * (lower + 1),
                         kChart[lower + 1][curve], lambda2, &y);
  return y;
}

// The fine scan of the relation; 0 when it finds no α.
double Fine_Scan(double lambda1, double lambda2) {
  double best = 0.0;
  double best_difference = 1000.0;
  for (int i = 0; i < 100000; ++i) {
    // The scan starts just above the pole of λ1c at α = 2.75 and ends at 12.7599.
    const double alpha = 2.76 + 0.0001 * i;
    const double lambda1c = 1.25 / (alpha - 2.75);
    const double lambda2c = alpha * lambda1c / 2.0;
    double value = lambda1c;
    if (lambda2 < lambda2c - 0.001)
      value += (1.0 - lambda1c) * std::pow((lambda2c - lambda2) / lambda2c, alpha * kRootHalf);
    const double difference = std::fabs(value - lambda1);
    if (difference < best_difference) {
      best_difference = difference;
      best = alpha;
      // The first α this close ends the scan; otherwise the best one counts only if it misses λ1
      // by less than 0.001.
      if (difference < 0.0001) break;
    }
  }
  return best_difference < 0.001 ? best : 0.0;
}

// The bisection between the limit curves; 0 without convergence.
double Bisection(double lambda1, double lambda2) {
  double lower = 4.45;
  double upper = 8.0;
  for (int step = 0; step < 100; ++step) {
    const double alpha = 0.5 * (lower + upper);
    const double value = _Alpha_Curve_Lambda1(alpha, lambda2);
    // The tolerance is relative to λ1, so λ1 must not be 0.
    if (std::fabs(value - lambda1) / lambda1 < 0.001) return alpha;
    // A value at or below λ1 means α is too large. For λ1 = λ2 = 0.5 the first α is 6.225 with a
    // value of about 0.407, so the upper bound drops to 6.225 and the next try is 5.3375.
    if (value <= lambda1)
      upper = alpha;
    else
      lower = alpha;
  }
  return 0.0;
}

}  // namespace

double _Alpha_Curve_Lambda1(double alpha, double lambda2) {
  // The caller must pass an α above 2.75, as nothing here guards the division.
  const double lambda1c = 1.25 / (alpha - 2.75);
  return Curve(lambda1c, alpha * lambda1c / 2.0, alpha * kRootHalf, lambda2);
}

double _Alpha_Chart_Value(int curve, int row) {
  if (curve < 0 || curve >= kCurves || row < 0 || row >= kRows) return -1.0;
  return kChart[row][curve];
}

double _Alpha_Chart_Curve(int curve) {
  return curve < 0 || curve >= kCurves ? 0.0 : kCurveAlpha[curve];
}

double _Alpha_From_Chart(double lambda1, double lambda2) {
  if (lambda1 > 0.9 || lambda2 < 0.02 || lambda2 > 1.4) return 0.0;
  // 0.23 is the lowest λ1 in the chart, so smaller values are read as lying on the α = 8 curve's
  // flat end.
  const double lambda1_used = std::fmax(lambda1, 0.23);
  int upper = kRows - 1;
  // Finds the first row above λ2, so that lower and upper enclose it: λ2 = 0.25 gives rows 2 and
  // 3. Beyond row 13 the last pair is kept.
  for (int row = 1; row < kRows - 1; ++row)
    if (0.1 * row > lambda2) {
      upper = row;
      break;
    }
  const int lower = upper - 1;
  double alpha = 4.45;
  for (int curve = 0; curve < kCurves; ++curve) {
    // A curve missing in either row cannot be interpolated, because -1 is a marker and not a λ1.
    if (kChart[lower][curve] < 0.0 || kChart[upper][curve] < 0.0) continue;
    const double here = Chart_At(curve, lower, lambda2);
    if (std::fabs(here - lambda1_used) < 0.01) {
      alpha = kCurveAlpha[curve];
      break;
    }
    // The first curve above the point closes the interval with the curve before it. For λ1 = 0.5
    // and λ2 = 0.25, α = 7 lies at 0.45 and 6.2832 at 0.555, so the result falls between these
    // two. Below the first curve α is 8; above the last one the starting value 4.45 stays.
    if (lambda1_used < here) {
      if (curve == 0) {
        alpha = 8.0;
        break;
      }
      const double previous = Chart_At(curve - 1, lower, lambda2);
      if (previous > 0.01) {
        Interpolate_On_Segment(here, kCurveAlpha[curve], previous, kCurveAlpha[curve - 1],
                               lambda1_used, &alpha);
        break;
      }
    }
  }
  return std::fmin(std::fmax(alpha, 4.45), 8.0);
}

double Calc_Alpha_Factor(std::FILE* print_list, int detail, double m, double e, double m2) {
  // Leaves before the divisions and before any output.
  if (m < 0.001 || e < 0.001) return -1.0;
  const double lambda1 = m / (m + e);
  const double lambda2 = m2 / (m + e);
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  if (list) {
    Qlt_Printf(list, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche"_cp,
               Print_Line_Prefix);
    if (detail >= 2) {
      Qlt_Printf(list, ":\n");
      // The indent is raised only at detail 2 and above; both later exits take the same 0.3 back,
      // so the caller's indent is unchanged.
      Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
      // The print font draws ┼ as λ, and in the texts below ║ as α and ê as ⇒.
      Qlt_Printf(list,
                 "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf"_cp,
                 Print_Line_Prefix, lambda1, lambda2);
    }
  }
  double alpha = 0.0;
  const char* label = " (berechnet)";
  // The 4.45 curve is tested in two pieces, its sloping part below λ2c and its constant part from
  // there on. For m = e = 50 and m2 = 60 the point is (0.5, 0.6); the limits there are about 0.798
  // and 0.241, so the bisection decides.
  if ((lambda2 < kLambda2c_445 &&
       lambda1 >= Curve(kLambda1c_445, kLambda2c_445, kExponent_445, lambda2)) ||
      (lambda2 >= kLambda2c_445 && lambda1 >= kLambda1c_445)) {
    alpha = 4.45;
  } else if (lambda1 <= Curve(kLambda1c_8, kLambda2c_8, kExponent_8, lambda2)) {
    alpha = 8.0;
  } else {
    alpha = Bisection(lambda1, lambda2);
    if (alpha < 0.001) {
      alpha = _Alpha_From_Chart(lambda1, lambda2);
      label = " (s. Bild 6.11)";
    }
    if (alpha < 0.001) {
      alpha = Fine_Scan(lambda1, lambda2);
      label = " (Näherungsformel)"_cp;
    }
  }
  if (alpha < 0.001) {
    if (print_list) {
      if (detail <= 0)
        Qlt_Printf(print_list,
                   "%sBeiwert ║ für ausgesteifte Stützenflansche/Stirnbleche nicht ermittelbar !\n"_cp,
                   Print_Line_Prefix);
      else
        Qlt_Printf(print_list, "\n%sBeiwert ║ nicht ermittelbar !\n"_cp, Print_Line_Prefix);
      if (detail >= 2) Qlt_Set_Indent(Qlt_Get_Indent() - 0.3);
    }
    return -1.0;
  }
  if (list) {
    if (detail >= 2) Qlt_Printf(list, "%s", "  ê "_cp);
    Qlt_Printf(list, " ║ = %.2lf%s\n"_cp, alpha, label);
    if (detail >= 2) Qlt_Set_Indent(Qlt_Get_Indent() - 0.3);
  }
  return alpha;
}
