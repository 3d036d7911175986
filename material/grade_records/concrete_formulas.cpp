// Tensile strengths, age factor and partial factors of DIN 1045-1.
#include "base/toollib/rounding.h"
#include "material/grade_records/grade_records.h"

#include <algorithm>
#include <cmath>

namespace {

// f_ctm in N/mm², rounded to one decimal, of a normal-weight grade.
double Rounded_Tensile_Strength(double f_ck) {
  const double f = f_ck / 1000.0;
  // The rounding to a whole kN/m² keeps a value such as 54999.9999999 in the logarithm branch. For
  // 30000, f = 30 and 0.30 * 9.65 gives 2.9.
  const double f_ctm = Round_To_Decimals(f_ck, 0) < 55000.0
                           ? 0.30 * std::pow(f, 2.0 / 3.0)
                           : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
  return Round_To_Decimals(f_ctm, 1);
}

}  // namespace

double Lightweight_Tension_Factor(double density) { return 0.4 + 0.6 * density / 2200.0; }

double Concrete_Fctm_1045_1(double f_ck, double density) {
  return Rounded_Tensile_Strength(f_ck) * Lightweight_Tension_Factor(density) * 1000.0;
}

// 700 is 1000 times 0.7: the 2.9 of a 30000 grade gives 2030 kN/m² at density 2200.
double Concrete_Fctk005_1045_1(double f_ck, double density) {
  return Rounded_Tensile_Strength(f_ck) * Lightweight_Tension_Factor(density) * 700.0;
}

double Concrete_Age_Factor(double age_days, int cement_kind) {
  if (age_days <= 1.0) return 1.0;
  const double s = cement_kind == 1 ? 0.38 : cement_kind == 2 ? 0.25 : cement_kind == 3 ? 0.20 : 0.21;
  return std::exp(s * (1.0 - std::sqrt(28.0 / age_days)));
}

double Gamma_C_1045_1(double f_ck, int kind) {
  const double base = kind == 1 ? 1.3 : kind == 4 ? 1.0 : 1.5;
  // The second factor exceeds 1 above 50000, where 1.1 - 0.1 = 1; at 100000 it is 1 / 0.9 = 1.11,
  // so 1.5 becomes 1.67.
  return base * std::max(1.0, 1.0 / (1.1 - f_ck * 0.000002));
}

double Gamma_S_1045_1(int kind) { return kind == 1 ? 1.0 : 1.15; }
