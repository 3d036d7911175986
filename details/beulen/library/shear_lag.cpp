// Shear lag of a flange.
#include "details/beulen/library/shear_lag.h"

#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

double Calc_Shear_Lag_Factor(int kind, double alpha_0, double b_0, double t, double L_e,
                             double A_sl, double* kappa_out, std::FILE* print_list) {
  if (t < 0.001 || L_e < 0.001 || b_0 < 0.001) return 0.0;
  const bool computed = alpha_0 < 0.001;
  if (computed) alpha_0 = std::sqrt(1.0 + A_sl / (b_0 * t));
  const double kappa = alpha_0 * b_0 / L_e;
  if (kappa_out) *kappa_out = kappa;

  // Table 3.1.
  double beta_1 = 1.0, beta_2 = 1.0;
  if (kappa >= 0.701) {
    beta_1 = 1.0 / (5.9 * kappa);
    beta_2 = 1.0 / (8.6 * kappa);
  } else if (kappa >= 0.021) {
    beta_1 = 1.0 / (1.0 + 6.4 * kappa * kappa);
    beta_2 = 1.0 / (1.0 + 6.0 * (kappa - 1.0 / (2500.0 * kappa)) + 1.6 * kappa * kappa);
  }
  double beta = 0.0;
  switch (kind) {
    case kShearLagSagging:
      beta = beta_1;
      break;
    case kShearLagHogging:
      beta = beta_2;
      break;
    case kShearLagEndSupport:
      beta = 0.025 / kappa <= 0.45 ? (0.55 + 0.025 / kappa) * beta_1 : beta_1;
      break;
    default:
      break;
  }

  if (print_list) {
    const char* const P = Print_Line_Prefix;
    const char* const X = Print_Multiplication_Point;
    Qlt_Printf(print_list, "%sSchubverzerrung: ", P);
    if (computed)
      Qlt_Printf(print_list,
                 "║╬\\0╬r = (1+A╬\\sl╬r/(b╬\\0╬r%st))╬/1/2╬r = %.3lf,  A╬\\sl╬r = %.2lf cm²  ê  "_cp,
                 X, alpha_0, A_sl * 0.01);
    Qlt_Printf(print_list, "ı = ║╬\\0╬r%sb╬\\0╬r/L╬\\e╬r = %.3lf\n"_cp, X, kappa);
    Qlt_Printf(print_list, "%sfür "_cp, P);
    if (kappa < 0.021)
      Qlt_Printf(print_list, "%s", "ı ¾ 0.02: ╗╬\\1╬r = ╗╬\\2╬r = 1"_cp);
    else if (kappa < 0.701)
      Qlt_Printf(print_list,
                 "0.02 < ı ¾ 0.70: ╗╬\\1╬r = 1/(1+6.4%sı²) = %.3lf,  ╗╬\\2╬r = "
                 "1/(1+6%s(ı-1/(2500%sı))+1.6%sı²) = %.3lf"_cp,
                 X, beta_1, X, X, X, beta_2);
    else
      Qlt_Printf(print_list, "ı > 0.70: ╗╬\\1╬r = 1/(5.9%sı) = %.3lf,  ╗╬\\2╬r = 1/(8.6%sı) = %.3lf"_cp,
                 X, beta_1, X, beta_2);
    Qlt_Printf(print_list, ": ");
    if (kind == kShearLagSagging)
      Qlt_Printf(print_list, "╗ = ╗╬\\1╬r = %.3lf"_cp, beta);
    else if (kind == kShearLagHogging)
      Qlt_Printf(print_list, "╗ = ╗╬\\2╬r = %.3lf"_cp, beta);
    else if (kind == kShearLagEndSupport)
      Qlt_Printf(print_list, "╗ = (0.55+0.025/ı)%s╗╬\\1╬r = %.3lf"_cp, X, beta);
    Qlt_Printf(print_list, "\n");
  }
  return beta;
}
