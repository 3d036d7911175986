// Plate reduction factors and their slenderness.
#include "details/beulen/library/plate_reduction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/critical_load/critical_load_factor.h"
#include "details/beulen/library/critical_plate_stress.h"
#include "details/beulen/library/library_internal.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;
constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

bool Is_Stiffener(const ProfileRecord* s) { return s && s->h > 0.001 && s->t_w > 0.001; }

// Indents the print by 0.3 cm while it lives.
struct Indent {
  explicit Indent(bool on) : previous(Qlt_Get_Indent()), active(on) {
    if (active) Qlt_Set_Indent(previous + 0.3);
  }
  ~Indent() {
    if (active) Qlt_Set_Indent(previous);
  }
  double previous;
  bool active;
};

}  // namespace

double Calc_Reduction_Factor_Rho(int internal, std::FILE* print_list, int detail, double lambda_p,
                                 double psi) {
  if (lambda_p < 0.001) return 0.0;
  double rho = 1.0, limit = 0.748;
  if (internal) {
    const double root = 0.085 - 0.055 * psi;
    limit = root > 0.001 ? 0.5 + std::sqrt(root) : 0.5;
    if (lambda_p > limit) rho = std::min(1.0, (lambda_p - 0.055 * (3.0 + psi)) / (lambda_p * lambda_p));
  } else if (lambda_p > limit) {
    rho = std::min(1.0, (lambda_p - 0.188) / (lambda_p * lambda_p));
  }
  if (!print_list || detail < 1) return rho;
  const bool reduced = lambda_p > limit;
  Qlt_Printf(print_list, "%s", P);
  Qlt_Printf(print_list, "Abminderungsfaktor ");
  Qlt_Printf(print_list, "%s", "╦ = "_cp);
  if (reduced && internal)
    Qlt_Printf(print_list, "(┼╬\\p╬r-0.055%s(3+Ê))/┼╬\\p╬r² = %.3lf ¾ "_cp, X, rho);
  else if (reduced)
    Qlt_Printf(print_list, "(┼╬\\p╬r-0.188)/┼╬\\p╬r² = %.3lf ¾ "_cp, rho);
  Qlt_Printf(print_list, "1");
  const char* sign =
      Compare_Sign_Le(static_cast<float>(lambda_p), static_cast<float>(limit));
  if (internal)
    Qlt_Printf(print_list, "  für ┼╬\\p╬r %s 0.5 + (0.085-0.055%sÊ)╬/1/2╬r = %.3lf"_cp, sign, X,
               limit);
  else
    Qlt_Printf(print_list, "  für ┼╬\\p╬r %s 0.748"_cp, sign);
  Qlt_Printf(print_list, ",  Ê = %.3lf"_cp, psi);
  Qlt_Printf(print_list, "\n");
  return rho;
}

double Calc_Plate_Slenderness(const ProfileRecord* stiffener, std::FILE* print_list, int detail,
                              double t, double b, double b_eff, double f_y, double sigma_cr,
                              int index) {
  if (sigma_cr < 0.001) return 0.0;
  const bool stiffened = Is_Stiffener(stiffener);
  double beta_A = 1.0, A_sl_eff = 0.0;
  if (stiffened) {
    const double f = Stiffener_Foot_Width(stiffener, t);
    A_sl_eff = (f + b_eff) * t + stiffener->values.A;
    const double A_sl = (f + b) * t + stiffener->values.A;
    beta_A = A_sl >= 0.001 ? A_sl_eff / A_sl : 1.0;
  }
  const double lambda = std::sqrt(beta_A * f_y / sigma_cr);
  if (!print_list || detail < 1) return lambda;
  const char* letter = index == 1 ? "c" : "p";
  Qlt_Printf(print_list, "%s", P);
  Qlt_Printf(print_list, "Beulschlankheitsgrad ");
  Qlt_Printf(print_list, "┼╬\\%s%s╬r = ("_cp, letter, "");
  if (stiffened) Qlt_Printf(print_list, "╗╬\\A╬r%s"_cp, X);
  Qlt_Printf(print_list, "f╬\\y╬r/╠╬\\cr,%s╬r)╬/1/2╬r"_cp, letter);
  Qlt_Printf(print_list, " = %.3lf", lambda);
  if (stiffened) {
    Qlt_Printf(print_list, ",  ╗╬\\A╬r = A╬\\sl,eff╬r/A╬\\sl╬r = %.3lf"_cp, beta_A);
    if (std::fabs(beta_A - 1.0) > 0.001 && detail != 1)
      Qlt_Printf(print_list, ",  A╬\\sl,eff╬r = %.1lf cm²"_cp, A_sl_eff * 0.01);
  }
  Qlt_Printf(print_list, "\n");
  return lambda;
}

double Calc_Reduction_Factor_Chi_C(const PlateRecord* plate, const ProfileRecord* stiffener,
                                   std::FILE* print_list, double lambda_c, int detail) {
  if (!plate || lambda_c < 0.001) return 0.0;
  const bool print = print_list && detail >= 1;
  if (lambda_c < 0.201) {
    if (print)
      Qlt_Printf(print_list, "%sAbminderungsfaktor ╝╬\\c╬r = 1  für ┼╬\\c╬r ¾ 0.2\n"_cp, P);
    return 1.0;
  }
  const bool stiffened = Is_Stiffener(stiffener);
  double alpha = 0.21, alpha_e = 0.21, e = 0.0, i = 0.0, I_sl = 0.0, A_sl = 0.0;
  const char* curve = "a";
  if (stiffened) {
    const bool closed = stiffener->type == kCProfile || stiffener->type == kUProfile ||
                        stiffener->type == kTrapezoid;
    alpha = closed ? 0.34 : 0.49;
    curve = closed ? "b" : "c";
    const double t = plate->t;
    const double b_s = plate->b + Stiffener_Foot_Width(stiffener, t);
    A_sl = t * b_s + stiffener->values.A;
    Calc_Stiffener_Inertia(1, stiffener, &I_sl, b_s, t);
    i = A_sl >= 0.001 ? std::sqrt(I_sl / A_sl) : 0.0;
    const StiffenerStrip strip = _Stiffener_Strip(1, stiffener, b_s, t);
    if (strip.has_area) e = std::max(strip.z - t / 2.0, t + strip.v - strip.z);
    alpha_e = i >= 0.001 ? alpha + 0.09 * e / i : alpha;
  }
  const double phi = 0.5 * (1.0 + alpha_e * (lambda_c - 0.2) + lambda_c * lambda_c);
  const double chi = std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda_c * lambda_c)));
  if (!print) return chi;
  Qlt_Printf(print_list, "%sAbminderungsfaktor ╝╬\\c╬r"_cp, P);
  if (detail == 1) {
    Qlt_Printf(print_list, " = %.3lf ¾ 1  für ┼╬\\c╬r > 0.2\n"_cp, chi);
    return chi;
  }
  Qlt_Printf(print_list, "%s", " = 1/(Ñ+(Ñ²-┼╬\\c╬r²)╬/1/2╬r)"_cp);
  Qlt_Printf(print_list, " = %.3lf ¾ 1  für ┼╬\\c╬r > 0.2"_cp, chi);
  Qlt_Printf(print_list, "  mit Ñ = 0.5%s(1+║%s(┼╬\\c╬r-0.2)+┼╬\\c╬r²) = %.3lf"_cp, X, X, phi);
  if (stiffened) {
    Qlt_Printf(print_list, ",  ║ = ║'+0.09/(i/e) = %.3lf,  ║' = %.2lf für Knicklinie '%s',\n"_cp,
               alpha_e, alpha, curve);
    Qlt_Printf(print_list, "%s  e = %.1lf mm,  i = (I╬\\sl╬r/A╬\\sl╬r)╬/1/2╬r = %.1lf mm"_cp, P, e, i);
    Qlt_Printf(print_list, ",  I╬\\sl╬r = %.1lf cm╬/4╬r, A╬\\sl╬r = %.1lf cm²\n"_cp, I_sl * 0.0001,
               A_sl * 0.01);
  } else {
    Qlt_Printf(print_list, ",  ║ = %.2lf für Knicklinie '%s'\n"_cp, alpha, curve);
  }
  return chi;
}

double Calc_Column_Critical_Stress(const PlateRecord* plate, const ProfileRecord* stiffener,
                                   std::FILE* print_list, double sigma_1, double sigma_2,
                                   double sigma_sl, int detail, int source, int orthotropic) {
  if (!plate) return 0.0;
  const double t = plate->t, a = plate->l, E = plate->material.E, nu = plate->material.nu;
  const bool print = print_list && detail >= 1;
  if (!Is_Stiffener(stiffener) || sigma_sl <= 0.001) {
    const double sigma = a >= 0.001 ? kPi2 * E * t * t / (12.0 * (1.0 - nu * nu) * a * a) : 0.0;
    if (print) {
      Qlt_Printf(print_list, "%skritische Beulspannung ", P);
      _Print_Euler_Stress(print_list, "cr,c", sigma, a);
      Qlt_Printf(print_list, "\n");
    }
    return sigma;
  }
  const double b_sl = Stiffener_Foot_Width(stiffener, t) + plate->b;
  double I_sl = 0.0;
  Calc_Stiffener_Inertia(1, stiffener, &I_sl, b_sl, t);
  const double A_sl = t * b_sl + stiffener->values.A;
  const double sigma_cr_sl = A_sl * a * a >= 0.001 ? kPi2 * E * I_sl / (A_sl * a * a) : 0.0;
  // Extrapolated to the more compressed plate edge (the first one when both are equal).
  int edge = 0;
  double sigma_cr = sigma_cr_sl;
  if (sigma_1 > 0.001 || sigma_2 > 0.001) {
    edge = sigma_2 > sigma_1 ? 2 : 1;
    sigma_cr = sigma_cr_sl * (edge == 1 ? sigma_1 : sigma_2) / sigma_sl;
  }
  if (!print) return sigma_cr;
  const double sigma_edge = edge == 1 ? sigma_1 : sigma_2;
  if (detail == 1) {
    Qlt_Printf(print_list, "%skritische Beulspannung ", P);
    if (!edge) {
      Qlt_Printf(print_list, "╠╬\\cr,c╬r = ╠╬\\cr,c,sl╬r = %.1lf N/mm²"_cp, sigma_cr);
    } else {
      _Print_Extrapolated_Stress(print_list, "c", edge, sigma_cr, sigma_edge, sigma_sl);
      Qlt_Printf(print_list, ",  ╠╬\\cr,c,sl╬r = %.1lf N/mm²"_cp, sigma_cr_sl);
    }
    Qlt_Printf(print_list, "\n");
    return sigma_cr;
  }
  Qlt_Printf(print_list, "%smitwirkende Breite der Steife b╬\\sl╬r = %.1lf mm"_cp, P, b_sl);
  if (source == kAlphaByCode && !orthotropic) Qlt_Printf(print_list, "%s", " ╬S(s. Plattenbeulen)╬r"_cp);
  Qlt_Printf(print_list, "\n");
  Qlt_Printf(print_list, "%skritische Beulspannung ", P);
  Qlt_Printf(print_list, "╠╬\\cr,c%s╬r"_cp, edge ? ",sl" : "");
  Qlt_Printf(print_list, " = (╔²%sE%sI╬\\sl╬r)/(A╬\\sl╬r%sa²) = %.1lf N/mm²"_cp, X, X, X,
             sigma_cr_sl);
  Qlt_Printf(print_list, ",  I╬\\sl╬r = %.1lf cm╬/4╬r,  A╬\\sl╬r = %.1lf cm²"_cp, I_sl * 0.0001,
             A_sl * 0.01);
  if (edge) {
    Qlt_Printf(print_list, "\n%s    ê  "_cp, P);
    _Print_Extrapolated_Stress(print_list, "c", edge, sigma_cr, sigma_edge, sigma_sl);
    Qlt_Printf(print_list, ",  ╠╬\\%d╬r = %.1lf N/mm²,  ╠╬\\sl╬r = %.1lf N/mm²"_cp, edge,
               sigma_edge, sigma_sl);
  }
  Qlt_Printf(print_list, "\n");
  return sigma_cr;
}

double Calc_Plate_Reduction_Factor(const PlateRecord* plate, int internal, int interaction,
                                   double sigma_1, double sigma_2, double b_p,
                                   const PanelStiffenerBlock* block, double sigma_sl, double b_1,
                                   double b_2, double b_eff_sl, int source, double alpha_cr,
                                   int orthotropic, int tool_option, std::FILE* print_list,
                                   int detail) {
  if (!plate) return 0.0;
  if (sigma_1 < 0.001 && sigma_2 < 0.001) return 1.0;
  const bool print = print_list && detail >= 1;
  if (print && detail >= 2) Qlt_Printf(print_list, "%sPlattenbeulen:\n", P);
  const Indent plate_block(print && detail >= 2);

  // σ_cr,p by the source.
  double sigma_cr_p = 0.0;
  if (source == kAlphaByCode) {
    sigma_cr_p = Calc_Orthotropic_Plate(plate, internal, block, sigma_1, sigma_2, b_p, sigma_sl,
                                        b_1, b_2, 0, 0, orthotropic, print_list, detail);
  } else if (source == kAlphaByTool || source == kAlphaGiven) {
    double alpha = alpha_cr;
    if (source == kAlphaByTool && alpha_cr < 0.001) {
      // A stored failure of an earlier run is not run again.
      if (alpha_cr >= -0.001) {
        PlateRecord whole = *plate;
        whole.b = b_p;
        alpha = Calc_Critical_Load_Factor(&whole, sigma_2, sigma_1, 0, 0, 0, 0, 0, block,
                                          tool_option, print_list);
      }
      if (alpha < -0.001) _Print_Critical_Stress_Undeterminable(print_list, detail);
    }
    if (alpha > 0.001) {
      const double sigma_Ed = std::max(sigma_1, sigma_2);
      sigma_cr_p = alpha * sigma_Ed;
      if (print) {
        Qlt_Printf(print_list, "%skritische Beulspannung ╠╬\\cr,p╬r = ║╬\\cr╬r%s╠╬\\Ed╬r = %.1lf N/mm²"_cp,
                   P, X, sigma_cr_p);
        Qlt_Printf(print_list,
                   source == kAlphaByTool ? ",  ║╬\\cr╬r = %.3lf ╬S(Z7-Werkzeug)╬r"_cp
                                          : ",  ║╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r"_cp,
                   alpha);
        if (detail >= 2) Qlt_Printf(print_list, ",  ╠╬\\Ed╬r = %.1lf N/mm²"_cp, sigma_Ed);
        Qlt_Printf(print_list, "\n");
      }
    }
  }
  if (sigma_cr_p < 0.001) return 0.0;

  const ProfileRecord* stiffener =
      block && block->count > 0 && Is_Stiffener(&block->section) ? &block->section : nullptr;
  const double t = plate->t, b = plate->b, f_y = plate->material.f_y;
  const double lambda_p =
      Calc_Plate_Slenderness(stiffener, print_list, detail, t, b, b_eff_sl, f_y, sigma_cr_p, 0);
  if (lambda_p <= 0.001) {
    if (print)
      Qlt_Printf(print_list, "%s┼╬\\p╬r ¾ 0: Abminderungsfaktor ╦ = 0 %s\n"_cp, P, Mark_Exclaim_Red());
    return 0.0;
  }
  double psi = 1.0;
  if (std::fabs(sigma_1 - sigma_2) >= 0.001) {
    const double larger = std::max(sigma_1, sigma_2);
    psi = larger != 0.0 ? std::min(sigma_1, sigma_2) / larger : 1.0;
  }
  const double rho = Calc_Reduction_Factor_Rho(internal, print_list, detail, lambda_p, psi);

  if (!interaction || rho <= 0.001) {
    if (!interaction && print && detail >= 2)
      Qlt_Printf(print_list,
                 "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten nicht erforderlich %s\n"_cp,
                 P, Mark_Exclaim_Violet());
    return rho;
  }
  if (print && detail >= 2)
    Qlt_Printf(print_list,
               "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp, P);
  const Indent interaction_block(print && detail >= 2);
  const double sigma_cr_c = Calc_Column_Critical_Stress(plate, stiffener, print_list, sigma_1,
                                                        sigma_2, sigma_sl, detail, source,
                                                        orthotropic);
  if (sigma_cr_c <= 1.001) {
    if (print && detail >= 2) Qlt_Printf(print_list, "%skeine weitere Abminderung\n", P);
    return rho;
  }
  const double lambda_c =
      Calc_Plate_Slenderness(stiffener, print_list, detail, t, b, b_eff_sl, f_y, sigma_cr_c, 1);
  if (lambda_c <= 0.001) {
    if (print)
      Qlt_Printf(print_list, "%s┼╬\\%s╬r ¾ 0: Abminderungsfaktor ╦╬\\%s╬r = 0 %s\n"_cp, P, "", "",
                 Mark_Exclaim_Red());
    return 0.0;
  }
  const double chi_c = Calc_Reduction_Factor_Chi_C(plate, stiffener, print_list, lambda_c, detail);
  const double xi_raw = sigma_cr_p / sigma_cr_c - 1.0;
  const double xi = std::clamp(xi_raw, 0.0, 1.0);
  const double rho_c = xi_raw < 0.0   ? chi_c
                       : xi_raw > 1.0 ? rho
                                      : (rho - chi_c) * xi * (2.0 - xi) + chi_c;
  if (print) {
    Qlt_Printf(print_list,
               "%sendgültiger Abminderungsfaktor ╦╬\\%s╬r = (╦╬\\%s╬r-╝╬\\c╬r)%sÐ%s(2-Ð) + ╝╬\\c╬r = %.3lf"_cp,
               P, "", "", X, X, rho_c);
    Qlt_Printf(print_list, "%s", "  mit  Ð"_cp);
    if (detail == 1) {
      Qlt_Printf(print_list, " = %.3lf", xi);
    } else {
      Qlt_Printf(print_list, " = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = %.3lf"_cp, xi_raw);
      Qlt_Printf(print_list, "%s", xi_raw < 0.0   ? " < 0  ê  Ð = 0"_cp
                                   : xi_raw > 1.0 ? " > 1  ê  Ð = 1"_cp
                                                  : ",  0 ¾ Ð ¾ 1"_cp);
    }
    Qlt_Printf(print_list, "\n");
  }
  return rho_c;
}
