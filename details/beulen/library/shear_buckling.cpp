// Shear buckling factors of a web panel.
#include "details/beulen/library/shear_buckling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/library/critical_plate_stress.h"
#include "details/beulen/library/library_internal.h"
#include "nad/sets/active_set.h"
#include "sections/section_classes.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;
constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

int stiffness_failed = 0;

bool Present(const PanelStiffenerBlock* block) {
  return block && block->count >= 1 && block->section.h > 0.001 && block->section.t_w > 0.001;
}

// k_τ of the unstiffened panel.
double Unstiffened_K_Tau(double alpha) {
  return alpha > 1.001 ? 5.34 + 4.0 / (alpha * alpha) : 4.0 + 5.34 / (alpha * alpha);
}

}  // namespace

double Shear_Buckling_Eta() {
  const EC3Parameters* annex = Get_Active_NAD_EC3();
  return annex && annex->part8.eta >= 0.001 ? annex->part8.eta : 1.0;
}

void Reset_Stiffener_Stiffness_Flag() { stiffness_failed = 0; }
int Stiffener_Stiffness_Failed() { return stiffness_failed; }

double Check_Stiffener_Min_Stiffness(const PlateRecord* plate, int n,
                                     const ProfileRecord* stiffener, double b_1, double b_2,
                                     int width_rule, std::FILE* print_list, int detail) {
  if (!plate || !stiffener) return 0.0;
  const double t = plate->t;
  const double epsilon = Calc_Epsilon(plate->material.f_y, plate->material.E, nullptr);
  double base = Stiffener_Foot_Width(stiffener, t);
  if (stiffener->type != kTrapezoid && Get_Stiffener_Foot_Mode() == 0)
    base += Stiffener_Foot_Thickness(stiffener);
  double b_sl = 0.0;
  if (width_rule == 0) {
    const double w = 15.0 * epsilon * t;
    b_sl = b_1 > 0.001 || b_2 > 0.001 ? base + std::min(b_1 / 2.0, w) + std::min(b_2 / 2.0, w)
                                      : base + 2.0 * w;
  } else {
    b_sl = base + (b_1 + b_2) / 2.0;
  }
  n = std::max(n, 1);
  double I_sl = 0.0;
  Calc_Stiffener_Inertia(n, stiffener, &I_sl, n * b_sl, t);
  const double nu = plate->material.nu;
  const double I_p = t * t * t * plate->b / (12.0 * (1.0 - nu * nu));
  const bool print = print_list && detail >= 1;
  if (print_list && detail >= 2)
    Qlt_Printf(print_list, "%smitwirkende Breite %s Steife b╬\\sl╬r = %.1lf mm\n"_cp, P,
               n == 1 ? "der" : "einer", b_sl);
  if (I_sl < 0.001 || I_p < 0.001) {
    if (print_list && detail >= 2)
      Qlt_Printf(print_list, "%sMindeststeifigkeit der Längssteife ist gesondert zu untersuchen %s\n"_cp,
                 P, Mark_Exclaim_Violet());
    return I_sl;
  }
  const double gamma = I_sl / I_p;
  const bool ok = gamma >= 24.999;
  if (!ok) stiffness_failed = 1;
  if (print_list) {
    // The verdict at every detail, the heading and the second moments from detail 1.
    Qlt_Printf(print_list, "%s", P);
    if (print) Qlt_Printf(print_list, "%s", "Mindeststeifigkeit der Längssteife "_cp);
    Qlt_Printf(print_list, "I╬\\sl╬r/I╬\\pl╬r = %.1lf  %s  "_cp, gamma,
               Compare_Sign_Le(static_cast<float>(gamma), 25.0f));
    Qlt_Printf(print_list, "%.0lf", 25.0);
    Qlt_Printf(print_list, "  %s╬r"_cp, ok ? Mark_Ok() : Mark_Not_Ok());
    if (print)
      Qlt_Printf(print_list, "  mit I╬\\sl╬r = %.2lf cm╬/4╬r,  I╬\\pl╬r = %.2lf cm╬/4╬r"_cp,
                 I_sl * 0.0001, I_p * 0.0001);
    Qlt_Printf(print_list, "\n");
    if (!ok && detail >= 2) Print_Red_Line(print_list, "Erforderliche Mindeststeifigkeit nicht eingehalten");
  }
  return I_sl;
}

double Calc_Shear_Buckling_Coefficient(const PlateRecord* web, const PanelStiffenerBlock* block,
                                       double b_1, double b_2, int use_count, int width_rule,
                                       std::FILE* print_list, int detail, const char* width_name) {
  if (!web || web->b < 0.001) return 0.0;
  const double h_w = web->b, t = web->t, a = web->l;
  const double alpha = a / h_w;
  const bool print = print_list && detail >= 1;
  if (!width_name) width_name = kWebDepthName;
  if (print_list && detail >= 2)
    Qlt_Printf(print_list, "%s╬SEC 3-1-5, Anhang A.3 (Schubbeulwert):\n"_cp, P);
  const double plain = Unstiffened_K_Tau(alpha);
  const char* const plain_text = alpha > 1.001 ? " = 5.34 + 4/(a/" : " = 4 + 5.34/(a/";
  const char* const alpha_sign = alpha > 1.001 ? ">" : "¾"_cp;
  if (!Present(block)) {
    // Unstiffened: the plate may be one subpanel of a web, printed under its own width.
    if (print) {
      Qlt_Printf(print_list, "%sSchubbeulwert für a/%s = %.2lf %s 1:  k╬\\Í╬r"_cp, P, width_name,
                 alpha, alpha_sign);
      Qlt_Printf(print_list, "%s%s)²"_cp, plain_text, width_name);
      Qlt_Printf(print_list, " = %.2lf", plain);
      if (detail >= 2) Qlt_Printf(print_list, ",  a = %.1lf mm,  %s = %.1lf mm", a, width_name, h_w);
      Qlt_Printf(print_list, "\n");
    }
    return plain;
  }
  const double I_sl =
      Check_Stiffener_Min_Stiffness(web, use_count ? block->count : 1, &block->section, b_1, b_2,
                                    use_count ? width_rule : 0, print_list, detail);
  const double zeta = t >= 0.001 ? I_sl / (t * t * t * h_w) : 0.0;
  if (block->count <= 2 && alpha < 2.999) {
    const double k =
        4.1 + (6.3 + 0.18 * zeta) / (alpha * alpha) + 2.2 * std::cbrt(zeta);
    if (print) {
      Qlt_Printf(print_list, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf < 3:  k╬\\Í╬r"_cp, P, alpha);
      Qlt_Printf(print_list,
                 " = 4.1 + (6.3+0.18%sI╬\\sl╬r/(h╬\\w╬r%st╬\\w╬r·))/(a/h╬\\w╬r)² + 2.2%s(I╬\\sl╬r/(h╬\\w╬r%st╬\\w╬r·))╬/1/3╬r"_cp,
                 X, X, X, X);
      Qlt_Printf(print_list, " = %.2lf", k);
      if (detail >= 2)
        Qlt_Printf(print_list, ",\n%s  a = %.1lf mm,  h╬\\w╬r = %.1lf mm,  %sI╬\\sl╬r = %.1lf cm╬/4╬r"_cp,
                   P, a, h_w, "", I_sl * 0.0001);
      Qlt_Printf(print_list, "\n");
    }
    return k;
  }
  const double k_sl =
      std::max(9.0 / (alpha * alpha) * std::pow(zeta, 0.75),
               t >= 0.001 ? 2.1 / t * std::cbrt(I_sl / h_w) : 0.0);
  const double k = k_sl + plain;
  if (print) {
    Qlt_Printf(print_list, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf %s 1:  k╬\\Í╬r"_cp, P, alpha,
               alpha_sign);
    Qlt_Printf(print_list, "%s%s)²"_cp, plain_text, kWebDepthName);
    Qlt_Printf(print_list, "%s", " + k╬\\Í,sl╬r"_cp);
    Qlt_Printf(print_list, " = %.2lf", k);
    if (detail >= 2) Qlt_Printf(print_list, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm"_cp, a, h_w);
    Qlt_Printf(print_list,
               "\n%s  mit k╬\\Í,sl╬r = 9/(a/h╬\\w╬r)²%s((I╬\\sl╬r/(h╬\\w╬r%st╬\\w╬r·))·)╬/1/4╬r = %.2lf"_cp,
               P, X, X, k_sl);
    if (detail >= 2) Qlt_Printf(print_list, ",  %sI╬\\sl╬r = %.2lf cm╬/4╬r"_cp, "", I_sl * 0.0001);
    Qlt_Printf(print_list, "\n");
  }
  return k;
}

double Calc_Critical_Shear_Stress(const PlateRecord* web, const PanelStiffenerBlock* block,
                                  double b_1, double b_2, int width_rule, std::FILE* print_list,
                                  int detail, const char* width_name) {
  if (!web || web->b < 0.001) return 0.0;
  const double k = Calc_Shear_Buckling_Coefficient(web, block, b_1, b_2, 1, width_rule,
                                                   print_list, detail, width_name);
  const double nu = web->material.nu, h_w = web->b;
  const double sigma_E =
      kPi2 * web->material.E * web->t * web->t / (12.0 * (1.0 - nu * nu) * h_w * h_w);
  const double tau = k * sigma_E;
  if (print_list && detail >= 1) {
    Qlt_Printf(print_list, "%skritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r%s╠╬\\E╬r = %.1lf N/mm²"_cp,
               P, X, tau);
    if (detail == 1) {
      Qlt_Printf(print_list, ",  ╠╬\\E╬r = %.1lf N/mm²"_cp, sigma_E);
    } else {
      Qlt_Printf(print_list, ",  ");
      _Print_Euler_Stress(print_list, "E", sigma_E, h_w);
    }
    Qlt_Printf(print_list, "\n");
  }
  return tau;
}

double Calc_Reduction_Factor_Chi_W(int end_post, std::FILE* print_list, int detail,
                                   double lambda_w) {
  const bool print = print_list && detail >= 1;
  const double eta = Shear_Buckling_Eta();
  // A web without an end post gives no anchorage to a tension field: EN 1993-1-5 Table 5.1 takes
  // it by the column of the non-rigid end post (Figure 5.1 a), never with χ_w = 0.
  double chi = 0.0;
  if (lambda_w < 0.83 / eta - 0.001) {
    chi = eta;
    if (print) {
      Qlt_Printf(print_list, "%s", P);
      Qlt_Printf(print_list, "%s", "Abminderungsfaktor ╝╬\\w╬r = "_cp);
      Qlt_Printf(print_list, "%.3lf = ┴  für ┼╬\\w╬r < 0.83/┴ = %.3lf"_cp, eta, 0.83 / eta);
      Qlt_Printf(print_list, "\n");
    }
    return chi;
  }
  if (end_post == 1 && lambda_w > 1.079) {
    chi = 1.37 / (0.7 + lambda_w);
    if (print) {
      Qlt_Printf(print_list, "%s", P);
      Qlt_Printf(print_list, "%s", "Abminderungsfaktor ╝╬\\w╬r = "_cp);
      Qlt_Printf(print_list, "1.37/(0.7+┼╬\\w╬r) = %.3lf"_cp, chi);
      Qlt_Printf(print_list, "%s", "  für ┼╬\\w╬r ‗ 1.08"_cp);
      if (detail != 1) Qlt_Printf(print_list, " (starre Auflagersteife)");
      Qlt_Printf(print_list, "\n");
    }
    return chi;
  }
  chi = lambda_w >= 0.001 ? 0.83 / lambda_w : 0.0;
  if (print) {
    Qlt_Printf(print_list, "%s", P);
    Qlt_Printf(print_list, "%s", "Abminderungsfaktor ╝╬\\w╬r = "_cp);
    if (lambda_w <= 1.079) {
      Qlt_Printf(print_list, "0.83/┼╬\\w╬r = %.3lf  für 0.83/┴ = %.3lf ¾ ┼╬\\w╬r < 1.08"_cp, chi,
                 0.83 / eta);
    } else {
      Qlt_Printf(print_list, "0.83/┼╬\\w╬r = %.3lf"_cp, chi);
      Qlt_Printf(print_list, "%s", "  für ┼╬\\w╬r ‗ 1.08"_cp);
      if (detail != 1)
        Qlt_Printf(print_list, "%s",
                   end_post == 0 ? " (keine Auflagersteife)" : " (verformbare Auflagersteife)");
    }
    Qlt_Printf(print_list, "\n");
  }
  return chi;
}

bool Check_Shear_Buckling_Needed(const PlateRecord* web, const PanelStiffenerBlock* block,
                                 double b_1, double b_2, int use_count, int width_rule,
                                 std::FILE* print_list, int detail, const char* subscript,
                                 const char* width_name) {
  if (!web || web->t < 0.001) return false;
  const double epsilon = Calc_Epsilon(web->material.f_y, web->material.E, nullptr);
  const double eta = Shear_Buckling_Eta();
  const double ratio = web->b / web->t;
  const bool stiffened = Present(block);
  const double limit =
      stiffened ? 31.0 / eta * epsilon *
                      std::sqrt(Calc_Shear_Buckling_Coefficient(web, block, b_1, b_2, use_count,
                                                                width_rule, print_list, detail))
                : 72.0 * epsilon / eta;
  const bool exceeded = ratio > limit + 0.001;
  if (print_list) {
    const char* s = subscript ? subscript : "";
    if (detail >= 1) Qlt_Printf(print_list, "%sSchubbeulen: ", P);
    if (width_name)
      Qlt_Printf(print_list, "%s/t╬\\%s╬r = %.2lf"_cp, width_name, s, ratio);
    else
      Qlt_Printf(print_list, "h╬\\%s╬r/t╬\\%s╬r = %.2lf"_cp, s, s, ratio);
    if (exceeded)
      Qlt_Printf(print_list, " %s╬H>╬r%s "_cp, Markup_Red(), Markup_Colour_Off());
    else
      Qlt_Printf(print_list, "%s", " ¾ "_cp);
    if (stiffened)
      Qlt_Printf(print_list, "31%s¥%sk╬\\Í╬r╬/1/2╬r/┴ = %.2lf"_cp, X, X, limit);
    else
      Qlt_Printf(print_list, "72%s¥/┴ = %.2lf"_cp, X, limit);
    if (detail >= 2 && width_name)
      Qlt_Printf(print_list, ",  %s = %.1lf mm,  t╬\\%s╬r = %.1lf mm"_cp, width_name, web->b, s,
                 web->t);
    else if (detail >= 2)
      Qlt_Printf(print_list, ",  h╬\\%s╬r = %.1lf mm,  t╬\\%s╬r = %.1lf mm"_cp, s, web->b, s, web->t);
    if (exceeded) {
      Qlt_Printf(print_list, "%s", "  ê  genauer Nachweis"_cp);
      Qlt_Printf(print_list, " %s", Mark_Exclaim_Red());
    } else {
      Qlt_Printf(print_list, "  %s", Mark_Ok());
    }
    Qlt_Printf(print_list, "\n");
  }
  return exceeded;
}
