// The reduced stress check of one plate (EN 1993-1-5, section 10): α_ult of the von Mises stress,
// α_cr from the eigenvalue tool, a given value or the EN formulas with (10.6), one slenderness
// for all components, ρ_x with column-like behaviour, ρ_z, χ_w and the interaction (10.5).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/critical_load/critical_load_factor.h"
#include "details/beulen/library/critical_plate_stress.h"
#include "details/beulen/library/patch_loading.h"
#include "details/beulen/library/plate_reduction.h"
#include "details/beulen/library/shear_buckling.h"
#include "details/beulen/library/stiffener_plate_width.h"
#include "details/beulen/panel/indented_block.h"
#include "details/beulen/reduced_stress/reduced_stress_method.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

bool Present(double value) { return std::fabs(value) >= 0.001; }

bool Valid_Stiffeners(const ReducedStressPanel& p) {
  return p.stiffeners.count > 0 && p.stiffeners.section.h > 0.001 &&
         p.stiffeners.section.t_w > 0.001;
}


// σ_cr,p of the plate with one stiffener of the block (Annex A.2) or none, the plate's width being
// what acts with it.
double Critical_Plate_Stress(ReducedStressPanel& p, double width, int stiffeners, double sigma_sl,
                             double b_1, double b_2, int orthotropic, std::FILE* list,
                             int detail) {
  PlateRecord& plate = *p.plate;
  plate.b = width;
  const bool valid = Valid_Stiffeners(p) && stiffeners > 0;
  const ProfileRecord* section = valid ? &p.stiffeners.section : nullptr;
  const double A = plate.t * width + (valid ? stiffeners * section->values.A : 0.0);
  double I = 0.0;
  if (valid) Calc_Stiffener_Inertia(stiffeners, section, &I, width, plate.t);
  // An outstand takes σ_1 at its supported edge a; an internal plate is symmetric.
  const double sigma_1 = p.plate_kind == 0 ? p.sigma_a : p.sigma_b;
  const double sigma_2 = p.plate_kind == 0 ? p.sigma_b : p.sigma_a;
  return Calc_Orthotropic_Plate(&plate, p.plate_kind, valid ? &p.stiffeners : nullptr, sigma_1,
                                sigma_2, width, sigma_sl, b_1, b_2, A, I, orthotropic,
                                detail >= 1 ? list : nullptr, detail);
}

// The line of a stiffener of Annex A.2.
void Print_Stiffener(std::FILE* list, const char* format, double b_1, double b_2, double sigma_sl) {
  Qlt_Printf(list, format, P, b_1, b_2, sigma_sl);
}

}  // namespace

double Interpolate_Rho_Column(const ReducedStressPanel* panel, std::FILE* print_list,
                              double lambda, double sigma_b, double sigma_a, double sigma_sl,
                              double sigma_cr_p, double rho, int detail, const char* index,
                              int source, int orthotropic, double* xi_out) {
  if (xi_out) *xi_out = 0.0;
  if (rho <= 0.001 || !panel || !panel->plate) return rho;
  const char* idx = index ? index : "";
  const bool longitudinal = *idx == '\0';
  const ProfileRecord* stiffener =
      longitudinal && Valid_Stiffeners(*panel) ? &panel->stiffeners.section : nullptr;
  const double sigma_cr_c =
      Calc_Column_Critical_Stress(panel->plate, stiffener, print_list, sigma_b, sigma_a, sigma_sl,
                                  detail, source, orthotropic);
  if (sigma_cr_c <= 1.001) {
    if (print_list && detail >= 2) Qlt_Printf(print_list, "%skeine weitere Abminderung\n", P);
    return rho;
  }
  // The final factor ρ_c (ρ_c,z) beside the plate's ρ (ρ_z) that it starts from.
  const char* const final_rho = longitudinal ? "╦╬\\c╬r"_cp : "╦╬\\c,z╬r"_cp;
  const char* const plate_rho = longitudinal ? "╦"_cp : "╦╬\\z╬r"_cp;
  if (lambda <= 0.001) {
    if (print_list && detail >= 1)
      Qlt_Printf(print_list, "%s┼╬\\c╬r ¾ 0: Abminderungsfaktor %s = 0 %s\n"_cp, P, final_rho,
                 Mark_Exclaim_Red());
    return 0.0;
  }
  const double chi_c =
      Calc_Reduction_Factor_Chi_C(panel->plate, stiffener, print_list, lambda, detail);
  const double V = sigma_cr_p / sigma_cr_c;
  const double raw_xi = V - 1.0;
  double xi = raw_xi, rho_c = 0.0;
  if (V < 1.0) {
    rho_c = chi_c;
    xi = 0.0;
  } else if (V > 2.0) {
    rho_c = rho;
    xi = 1.0;
  } else {
    rho_c = (rho - chi_c) * xi * (2.0 - xi) + chi_c;
  }
  if (xi_out) *xi_out = xi;
  if (print_list && detail >= 1) {
    Qlt_Printf(print_list,
               "%sendgültiger Abminderungsfaktor %s = (%s-╝╬\\c╬r)%sÐ%s(2-Ð) + ╝╬\\c╬r = %.3lf"_cp,
               P, final_rho, plate_rho, X, X, rho_c);
    Qlt_Printf(print_list, "%s", "  mit  Ð"_cp);
    if (detail == 1) {
      Qlt_Printf(print_list, " = %.3lf", xi);
    } else {
      Qlt_Printf(print_list, " = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = %.3lf"_cp, raw_xi);
      if (raw_xi < 0.0)
        Qlt_Printf(print_list, "%s", " < 0  ê  Ð = 0"_cp);
      else if (raw_xi > 1.0)
        Qlt_Printf(print_list, "%s", " > 1  ê  Ð = 1"_cp);
      else
        Qlt_Printf(print_list, "%s", ",  0 ¾ Ð ¾ 1"_cp);
    }
    Qlt_Printf(print_list, "\n");
  }
  return rho_c;
}

double Check_Buckling_Panel(ReducedStressPanel* panel, std::FILE* print_list, int detail) {
  if (!panel || !panel->plate) return 0.0;
  ReducedStressPanel& p = *panel;
  PlateRecord& plate = *p.plate;
  std::FILE* list = print_list;
  const bool full = list && detail >= 2;
  const bool compact = list && detail == 1;
  const double b = plate.b, a = plate.l, t = plate.t;
  const double f_y = plate.material.f_y;
  const double g_M1 = p.gamma_M1;

  // 1. The largest compression.
  double sigma_Ed = std::max(p.sigma_a, p.sigma_b);
  const double tau = p.tau, sigma_z = p.sigma_z;
  const bool has_t = Present(tau), has_z = Present(sigma_z);
  if (sigma_Ed < 0.001 && (has_t || has_z)) {
    p.sigma_a = p.sigma_b = sigma_Ed = 0.0;
  } else if (sigma_Ed < 0.001) {
    if (list) {
      Qlt_Printf(list, "%s", P);
      Qlt_Printf(list, "Beulspannungen ");
      if (sigma_Ed < -0.001) Qlt_Printf(list, "%s╠╬\\Ed╬r = %.1lf N/mm² ¾ 0"_cp, "", sigma_Ed);
      Qlt_Printf(list, "  ê  Nachweis nicht erforderlich %s\n"_cp, Mark_Exclaim_Violet());
    }
    return 0.0;
  }
  const double s_a = p.sigma_a, s_b = p.sigma_b;
  const bool has_x = sigma_Ed >= 0.001;

  // 2. The stresses.
  if (full) {
    Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "Beulspannungen ");
    const char* sep = "";
    if (Present(s_a) || Present(s_b)) {
      Qlt_Printf(list, "%s╠╬\\1,Ed╬r = %.1lf N/mm²,  ╠╬\\2,Ed╬r = %.1lf N/mm²"_cp, sep, s_b, s_a);
      sep = ", ";
    }
    if (has_t) {
      Qlt_Printf(list, "%sÍ╬\\Ed╬r = %.1lf N/mm²"_cp, sep, tau);
      sep = ", ";
    }
    if (has_z) Qlt_Printf(list, "%s╠╬\\z,Ed╬r = %.1lf N/mm², l╬\\eff╬r = %.1lf mm"_cp, sep, sigma_z, p.l_eff);
    Qlt_Printf(list, "\n");
    Qlt_Printf(list, "%sBeulfeld:  b = %.1lf mm, t = %.1lf mm", P, b, t);
    if (has_x) {
      Qlt_Printf(list, ",  ");
      Qlt_Printf(list, "%s", "╠╬\\Ed╬r"_cp);
      Qlt_Printf(list, "%s", " = ╠╬\\Ed╬r'"_cp);
      Qlt_Printf(list, " = %.1lf N/mm²"_cp, sigma_Ed);
    }
    if (has_z) Qlt_Printf(list, ",  ╠╬\\z,Ed╬r = %.1lf N/mm²"_cp, sigma_z);
    if (has_t) Qlt_Printf(list, ",  Í╬\\Ed╬r = %.1lf N/mm²"_cp, tau);
    Qlt_Printf(list, "\n");
    if (has_x)
      Qlt_Printf(list,
                 "%s  ╠╬\\Ed╬r = ╠╬\\Ed╬r' = %.1lf N/mm² größte Druckspannung (für ║╬\\ult╬r und ║╬\\cr╬r)\n"_cp,
                 P, sigma_Ed);
  } else if (compact) {
    Qlt_Printf(list, "%s", P);
    const char* sep = "";
    if (has_x) {
      Qlt_Printf(list, "%s", "╠╬\\Ed╬r"_cp);
      Qlt_Printf(list, " = %.1lf N/mm²"_cp, sigma_Ed);
      sep = ",  ";
    }
    if (has_z) {
      Qlt_Printf(list, "%s╠╬\\z,Ed╬r = %.1lf N/mm²"_cp, sep, sigma_z);
      sep = ",  ";
    }
    if (has_t) Qlt_Printf(list, "%sÍ╬\\Ed╬r = %.1lf N/mm²"_cp, sep, tau);
    Qlt_Printf(list, "\n");
  }

  // 3. The von Mises stress and α_ult.
  const double shear = 3.0 * tau * tau;
  const bool z_at_a = has_z && p.load_on_bottom_flange == 0;
  const bool z_at_b = has_z && p.load_on_bottom_flange == 1;
  double v2 = 0.0, v2_a = 0.0, v2_b = 0.0;
  if (!z_at_a && !z_at_b) {
    v2 = sigma_Ed * sigma_Ed + shear;
  } else {
    v2_a = s_a * s_a + shear + (z_at_a ? sigma_z * sigma_z - s_a * sigma_z : 0.0);
    v2_b = s_b * s_b + shear + (z_at_b ? sigma_z * sigma_z - s_b * sigma_z : 0.0);
    // With equal edge stresses the edge with the larger von Mises stress governs (the smaller one
    // would leave a transverse stress on an unstressed plate unchecked).
    v2 = s_a > s_b + 0.001 ? v2_a : s_b > s_a + 0.001 ? v2_b : std::max(v2_a, v2_b);
  }
  const double sigma_v = v2 > 0.0 ? std::sqrt(v2) : 0.0;
  const double alpha_ult = v2 <= 0.001 ? 0.0 : f_y / sigma_v;
  if (full) {
    Qlt_Printf(list, "%sLaststeigerungsfaktor für Spannungen ║╬\\ult╬r"_cp, P);
    Qlt_Printf(list, "%s", " = f╬\\y╬r/╠╬\\v╬r"_cp);
    Qlt_Printf(list, " = %.3lf", alpha_ult);
    Qlt_Printf(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
    Qlt_Printf(list, "%s", ",  ╠╬\\v╬r = "_cp);
    if (!z_at_a && !z_at_b) {
      if (has_x && !has_t)
        Qlt_Printf(list, "%s", "╠╬\\x╬r"_cp);
      else if (has_x)
        Qlt_Printf(list, "(╠╬\\x╬r²+3%sÍ²)╬/1/2╬r"_cp, X);
      else
        Qlt_Printf(list, "3╬/1/2╬r%sÍ"_cp, X);
      Qlt_Printf(list, " = %.1lf N/mm²"_cp, sigma_v);
    } else {
      Qlt_Printf(list, "%s",
                 s_a > s_b + 0.001   ? "╠╬\\vo╬r"_cp
                 : s_b > s_a + 0.001 ? "╠╬\\vu╬r"_cp
                                     : "max(╠╬\\vo╬r,╠╬\\vu╬r)"_cp);
      Qlt_Printf(list, " = %.1lf N/mm²,"_cp, sigma_v);
      Qlt_Printf(list, "\n%s  ", P);
      for (int edge = 0; edge < 2; ++edge) {
        const bool with_z = edge == 0 ? z_at_a : z_at_b;
        const bool with_x = Present(edge == 0 ? s_a : s_b);
        std::string terms;
        auto add = [&](const char* term, bool sign) {
          if (!terms.empty() && sign) terms += "+";
          terms += term;
        };
        if (with_x) add(edge == 0 ? "╠╬\\o╬r²"_cp : "╠╬\\u╬r²"_cp, true);
        if (with_z) add("╠╬\\z╬r²"_cp, true);
        if (with_x && with_z) {
          add(edge == 0 ? "-╠╬\\o╬r"_cp : "-╠╬\\u╬r"_cp, false);
          add(X, false);
          add("╠╬\\z╬r"_cp, false);
        }
        if (has_t) {
          add("3", true);
          add(X, false);
          add("Í²"_cp, false);
        }
        if (terms.empty()) terms = "0";
        Qlt_Printf(list, "%s%s = (%s)╬/1/2╬r = %.1lf N/mm²"_cp, edge == 0 ? "" : ",  ",
                   edge == 0 ? "╠╬\\vo╬r"_cp : "╠╬\\vu╬r"_cp, terms.c_str(),
                   std::sqrt(edge == 0 ? v2_a : v2_b));
      }
    }
    Qlt_Printf(list, "\n");
  }

  // 4. The critical load factor. ψ_x of the edge stresses serves ρ_x on every road of α_cr
  // (EN 1993-1-5 10(5) takes ρ of 4.4(2) with the panel's own ψ).
  double alpha_cr = 0.0;
  bool failed = false;
  double psi_x = 0.0;
  if (has_x) {
    if (std::fabs(s_a - s_b) < 0.001) {
      psi_x = 1.0;
    } else {
      const double larger = std::max(s_a, s_b);
      psi_x = larger != 0.0 ? std::min(s_a, s_b) / larger : 0.0;
    }
  }
  const bool valid = Valid_Stiffeners(p);
  const int n = valid ? static_cast<int>(p.stiffeners.count) : 0;
  const bool annex_a2 = valid && p.sigma_sl > 0.001;
  double strip = b;  // the width of plating acting with the governing stiffener
  if (p.source == kAlphaByTool) {
    if (p.given_alpha_cr > 0.001) {
      alpha_cr = p.given_alpha_cr;
    } else if (p.given_alpha_cr < -0.001) {
      failed = true;  // a stored failure is not run again
    } else {
      alpha_cr = Calc_Critical_Load_Factor(&plate, s_b, s_a, tau, sigma_z, p.load_on_bottom_flange,
                                           p.l_eff, p.a_R, p.stiffeners.count > 0 ? &p.stiffeners : nullptr,
                                           p.tool_switch, list);
    }
    if (alpha_cr <= 0.001) failed = true;
    if (!failed && full)
      Qlt_Printf(list, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r = %.3lf ╬S(Z7-Werkzeug)╬r\n"_cp,
                 P, alpha_cr);
  } else if (p.source == kAlphaGiven) {
    alpha_cr = p.given_alpha_cr;
    if (alpha_cr <= 0.001) failed = true;
    if (!failed && full)
      Qlt_Printf(list, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r\n"_cp,
                 P, alpha_cr);
  } else {
    double sigma_cr_p = 0.0, sigma_cr_z = 0.0, tau_cr = 0.0;
    if (has_x) {
      if (!annex_a2) {
        sigma_cr_p = Critical_Plate_Stress(p, b, n, p.sigma_sl, p.b_1, p.b_2, p.orthotropic, list,
                                           detail);
      } else {
        strip = Calc_Stiffener_Plate_Width(&plate, &p.stiffeners, s_a, s_b, p.sigma_sl, p.b_1,
                                           p.b_2);
        const bool single = p.orthotropic || n < 2 || Is_Open_Side_Profile(&p.stiffeners.section) ||
                            p.sigma_sl_second >= 0.1;
        if (single) {
          if (full)
            Print_Stiffener(list, "%sSteife mit b╬\\1╬r = %.1lf mm, b╬\\2╬r = %.1lf mm, ╠╬\\sl╬r = %.1lf N/mm²\n"_cp,
                            p.b_1, p.b_2, p.sigma_sl);
        } else if (list && detail >= 1) {
          Qlt_Printf(list, "%sAnnahme: Nur eine Längssteife in der Druckzone %s\n"_cp, P,
                     Mark_Exclaim_Violet());
          if (full)
            Print_Stiffener(list, "%smaßgebende Drucksteife mit b╬\\1╬r = %.1lf mm, b╬\\2╬r = %.1lf mm, ╠╬\\sl╬r = %.1lf N/mm²\n"_cp,
                            p.b_1, p.b_2, p.sigma_sl);
        }
        sigma_cr_p = Critical_Plate_Stress(p, strip, 1, p.sigma_sl, p.b_1, p.b_2, 0, list, detail);
        if (n > 1 && !Is_Open_Side_Profile(&p.stiffeners.section) && p.sigma_sl_second > 0.1) {
          // The second stiffener of the compression zone, then both lumped into one (A.2.1).
          if (full)
            Print_Stiffener(list, "%sSteife mit b╬\\1╬r = %.1lf mm, b╬\\2╬r = %.1lf mm, ╠╬\\sl╬r = %.1lf N/mm²\n"_cp,
                            p.b_1_second, p.b_2_second, p.sigma_sl_second);
          const double second_strip =
              Calc_Stiffener_Plate_Width(&plate, &p.stiffeners, s_a, s_b, p.sigma_sl_second,
                                         p.b_1_second, p.b_2_second);
          const double second = Critical_Plate_Stress(p, second_strip, 1, p.sigma_sl_second,
                                                      p.b_1_second, p.b_2_second, 0, list, detail);
          const double s_1 = p.sigma_sl, s_2 = p.sigma_sl_second;
          double b1 = 0.0, b2 = 0.0, s_lumped = 0.0;
          if (s_a <= s_b) {
            b2 = s_1 + s_2 > 0.001 ? ((p.b_2_second + p.b_2) * s_2 + p.b_2 * s_1) / (s_1 + s_2) : 0.0;
            b1 = b - b2;
            s_lumped = p.b_2_second > 0.001 ? s_1 + (p.b_2 - b2) * (s_1 - s_2) / p.b_2_second : s_1;
          } else {
            b1 = s_1 + s_2 > 0.001 ? ((p.b_1_second + p.b_1) * s_2 + p.b_1 * s_1) / (s_1 + s_2) : 0.0;
            b2 = b - b1;
            s_lumped = p.b_1_second > 0.001 ? s_1 + (p.b_1 - b1) * (s_1 - s_2) / p.b_1_second : s_1;
          }
          if (full)
            Print_Stiffener(list, "%sbeide Steifen mit b╬\\1╬r = %.1lf mm, b╬\\2╬r = %.1lf mm, ╠╬\\sl╬r = %.1lf N/mm²\n"_cp,
                            b1, b2, s_lumped);
          const double lumped_strip =
              Calc_Stiffener_Plate_Width(&plate, &p.stiffeners, s_a, s_b, s_lumped, b1, b2);
          const double lumped =
              Critical_Plate_Stress(p, lumped_strip, 2, s_lumped, b1, b2, 0, list, detail);
          for (const double value : {second, lumped})
            if (value > 0.001) sigma_cr_p = sigma_cr_p > 0.001 ? std::min(sigma_cr_p, value) : value;
          if (full)
            Qlt_Printf(list, "%smaßgebend: min ╠╬\\cr,p╬r = %.1lf N/mm²\n"_cp, P, sigma_cr_p);
        }
      }
      plate.b = b;
    }
    if (has_z) {
      const double nu = plate.material.nu;
      const double sigma_E = b > 0.001 && nu < 1.0
                                 ? 0.8224670334241131 * plate.material.E * t * t / ((1.0 - nu * nu) * b * b)
                                 : 0.0;
      const double k_F = Calc_Patch_Buckling_Coefficient(
          p.location, &plate, p.stiffeners.count > 0 ? &p.stiffeners : nullptr, p.b_1, p.b_2, p.s_s,
          p.c, p.t_f, list, detail);
      sigma_cr_z = k_F * sigma_E;
      if (full)
        Qlt_Printf(list,
                   "%skritische elastische Querbeulspannung ╠╬\\cr,z╬r = k╬\\F╬r%s╠╬\\E╬r = %.1lf N/mm²,  ╠╬\\E╬r = %.1lf N/mm²\n"_cp,
                   P, X, sigma_cr_z, sigma_E);
    }
    if (has_t)
      tau_cr = Calc_Critical_Shear_Stress(&plate, p.stiffeners.count > 0 ? &p.stiffeners : nullptr,
                                          p.b_1, p.b_2, p.orthotropic, list, detail);
    // (10.6), each term only for a component that is present and has a critical stress.
    if ((has_x && sigma_cr_p <= 0.001) || (has_z && sigma_cr_z <= 0.001) ||
        (has_t && tau_cr <= 0.001)) {
      failed = true;
    } else {
      const double a_x = has_x ? sigma_cr_p / sigma_Ed : 0.0;
      const double a_z = has_z ? sigma_cr_z / std::fabs(sigma_z) : 0.0;
      const double a_t = has_t ? tau_cr / std::fabs(tau) : 0.0;
      double L = 0.0, S = 0.0;
      if (has_x) L += (1.0 + psi_x) / (4.0 * a_x);
      if (has_z) L += 0.5 / a_z;
      if (L > 0.001) S += L * L;
      if (has_x) S += (1.0 - psi_x) / (2.0 * a_x * a_x);
      if (has_t) S += 1.0 / (a_t * a_t);
      const double root = L + std::sqrt(std::max(S, 0.0));
      alpha_cr = root > 0.001 ? 1.0 / root : 0.0;
      if (alpha_cr <= 0.001) failed = true;
      if (!failed && full) {
        const std::string dot = X;
        const std::string x_term = "(1+Ê)/(4"_cp + dot + "║╬\\cr,x╬r)"_cp;
        const std::string z_term = "(1+Ê╬\\z╬r)/(4"_cp + dot + "║╬\\cr,z╬r)"_cp;
        std::string linear;
        if (has_x) linear = x_term;
        if (has_z) linear += (linear.empty() ? "" : " + ") + z_term;
        std::string squares;
        auto add = [&](const std::string& term) {
          squares += (squares.empty() ? "" : " + ") + term;
        };
        if (!linear.empty()) add("(" + linear + ")²"_cp);
        if (has_x) add("(1-Ê)/(2"_cp + dot + "║╬\\cr,x╬r²)"_cp);
        if (has_z) add("(1-Ê╬\\z╬r)/(2"_cp + dot + "║╬\\cr,z╬r²)"_cp);
        if (has_t) add("1/║╬\\cr,Í╬r²"_cp);
        std::string formula = " = 1 / [";
        if (!linear.empty()) formula += linear + " + ";
        if (has_x && has_z && has_t) formula += "...\n" + std::string(P) + "  ...";
        formula += "(" + squares + ")╬/1/2╬r]"_cp;
        Qlt_Printf(list, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r"_cp, P);
        Qlt_Printf(list, "%s", formula.c_str());
        Qlt_Printf(list, " = %.3lf\n", alpha_cr);
        Qlt_Printf(list, "%s  mit ", P);
        const char* sep = "";
        if (has_x) {
          Qlt_Printf(list, "%s║╬\\cr,x╬r = ╠╬\\cr,p╬r/╠╬\\Ed╬r' = %.3lf, Ê╬\\x╬r = %.3lf"_cp, sep, a_x, psi_x);
          sep = ",  ";
        }
        if (has_z) {
          Qlt_Printf(list, "%s║╬\\cr,z╬r = ╠╬\\cr,z╬r/╠╬\\z,Ed╬r = %.3lf, Ê╬\\z╬r = %.2lf"_cp, sep, a_z, 1.0);
          sep = ",  ";
        }
        if (has_t) Qlt_Printf(list, "%s║╬\\cr,Í╬r = Í╬\\cr,p╬r/Í╬\\Ed╬r = %.3lf"_cp, sep, a_t);
        Qlt_Printf(list, "\n");
      }
    }
  }
  if (failed) {
    if (list && detail >= 1) {
      Qlt_Printf(list, "%skritische Beulspannung", P);
      if (p.source == kAlphaByTool && !compact) Qlt_Printf(list, "%s", " ╬S(Z7-Werkzeug)╬r"_cp);
      Qlt_Printf(list, " nicht ermittelbar %s\n", Mark_Exclaim_Red());
    }
    plate.b = b;
    return -1.0;
  }

  // 5. One slenderness for all components.
  const double lambda = std::sqrt(alpha_ult / alpha_cr);
  if (list && detail >= 1) {
    Qlt_Printf(list,
               "%sbezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\c╬r = ┼╬\\w╬r = (║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = %.3lf"_cp,
               P, lambda);
    if (compact) {
      Qlt_Printf(list, ",  ║╬\\ult╬r = %.3lf,  ║╬\\cr╬r = %.3lf"_cp, alpha_ult, alpha_cr);
      if (p.source == kAlphaByTool) Qlt_Printf(list, "%s", " ╬S(Z7-Werkzeug)╬r"_cp);
      if (p.source == kAlphaGiven) Qlt_Printf(list, "%s", " ╬S(extern ermittelt)╬r"_cp);
    }
    Qlt_Printf(list, "\n");
  }

  // 6. Reduction factors and resistances.
  double rho_x = 0.0, sigma_x_Rd = 0.0, rho_z = 0.0, sigma_z_Rd = 0.0, chi_w = 0.0, tau_Rd = 0.0;
  // Whether the interaction with column-like behaviour gave the final factors ρ_c and ρ_c,z.
  bool column_x = false, column_z = false;
  const auto rho_x_symbol = [&] { return column_x ? "╦╬\\c╬r"_cp : "╦"_cp; };
  const auto rho_z_symbol = [&] { return column_z ? "╦╬\\c,z╬r"_cp : "╦╬\\z╬r"_cp; };
  if (sigma_Ed > 0.001) {
    if (full) Qlt_Printf(list, "%sPlattenbeulen:\n", P);
    const _Indented block(full);
    rho_x = Calc_Reduction_Factor_Rho(p.plate_kind, list, detail, lambda, psi_x);
    if (rho_x > 0.001 && p.column_like) {
      if (full)
        Qlt_Printf(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp, P);
      if (list && detail >= 1) {
        Qlt_Printf(list, "%skritische Beulspannung ╠╬\\cr,p╬r = ║╬\\cr╬r%s╠╬\\Ed╬r' = %.1lf N/mm²"_cp, P,
                   X, alpha_cr * sigma_Ed);
        if (compact) Qlt_Printf(list, ",  ╠╬\\Ed╬r' = %.1lf N/mm²"_cp, sigma_Ed);
        Qlt_Printf(list, "\n");
      }
      if (annex_a2) plate.b = Calc_Stiffener_Plate_Width(&plate, &p.stiffeners, s_a, s_b, p.sigma_sl,
                                                         p.b_1, p.b_2);
      const double plate_rho = rho_x;
      rho_x = Interpolate_Rho_Column(&p, list, lambda, s_b, s_a, p.sigma_sl, alpha_cr * sigma_Ed,
                                     rho_x, detail, "", p.source, p.orthotropic, nullptr);
      column_x = rho_x != plate_rho;
      plate.b = b;
    }
    sigma_x_Rd = rho_x * f_y / g_M1;
  } else if (sigma_Ed < -0.001) {
    rho_x = 1.0;
    sigma_x_Rd = f_y / g_M1;
  }
  if (has_z) {
    if (full) Qlt_Printf(list, "%sPlattenbeulen bei Querspannungen:\n", P);
    const _Indented block(full);
    if (lambda >= 0.001) {
      const double phi = (1.0 + 0.34 * (lambda - 0.8) + lambda) / 2.0;
      const double d = phi * phi - lambda;
      rho_z = d < 0.001 ? 1.0 / phi : 1.0 / (phi + std::sqrt(d));
      const bool cut = rho_z > 1.0;
      rho_z = std::min(rho_z, 1.0);
      if (list && detail >= 1) {
        Qlt_Printf(list, "%s", P);
        Qlt_Printf(list, "Abminderungsfaktor ");
        Qlt_Printf(list, "╦╬\\z╬r = 1/(┌╬\\p╬r + (┌╬\\p╬r²-┼╬\\p╬r)╬/1/2╬r) = %.3lf"_cp,
                   cut ? 1.0 / (phi + std::sqrt(std::max(d, 0.0))) : rho_z);
        if (cut) Qlt_Printf(list, "%s", " > 1  ê  ╦╬\\z╬r = 1"_cp);
        Qlt_Printf(list, "\n%s", P);
        Qlt_Printf(list, "  mit ┌╬\\p╬r = (1+║╬\\p╬r%s(┼╬\\p╬r-┼╬\\p0╬r)+┼╬\\p╬r)/2 = %.3lf"_cp, X, phi);
        Qlt_Printf(list, ",  ║╬\\p╬r = %.2lf,  ┼╬\\p0╬r = %.1lf"_cp, 0.34, 0.8);
        Qlt_Printf(list, "\n");
      }
    }
    if (full) {
      Qlt_Printf(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp, P);
      Qlt_Printf(list, "%skritische Beulspannung ╠╬\\cr,p╬r = ║╬\\cr╬r%s╠╬\\z,Ed╬r = %.1lf N/mm²\n"_cp, P,
                 X, alpha_cr * sigma_z);
    }
    // The transverse column runs across the plate over the loaded length.
    plate.b = p.l_eff;
    plate.l = b;
    const double plate_rho_z = rho_z;
    rho_z = Interpolate_Rho_Column(&p, list, lambda, sigma_z, sigma_z, 0.0, alpha_cr * sigma_z,
                                   rho_z, detail, "z", p.source, p.orthotropic, nullptr);
    column_z = rho_z != plate_rho_z;
    plate.b = b;
    plate.l = a;
    sigma_z_Rd = rho_z * f_y / g_M1;
  }
  if (has_t) {
    if (full) Qlt_Printf(list, "%sSchubbeulen:\n", P);
    const _Indented block(full);
    chi_w = Calc_Reduction_Factor_Chi_W(p.end_post, list, detail, lambda);
    tau_Rd = chi_w * f_y * 0.5773502691896258 / g_M1;
  }
  double V = 0.0;
  if (sigma_x_Rd > 0.001 && rho_x > 0.001 && rho_z > 0.001) V = std::clamp(rho_x * rho_z, 0.0, 1.0);
  // The terms of (10.5) are those of the stresses that act. A resistance that was formed enters
  // its term however small; a stress that acts without a resistance (a reduction factor of 0)
  // leaves the check undeterminable, it never drops out of the sum.
  const bool t_x = has_x, t_z = has_z, t_t = has_t;
  const bool undeterminable = (t_x && !(sigma_x_Rd > 0.0)) || (t_z && !(sigma_z_Rd > 0.0)) ||
                              (t_t && !(tau_Rd > 0.0));
  if (full) {
    const int count = t_x + t_z + t_t;
    Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "Grenzbeulspannung%s ", count >= 2 ? "en" : "");
    const char* sep = "";
    if (t_x) {
      Qlt_Printf(list, "%s╠╬\\Rd╬r = %s%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²"_cp, sep, rho_x_symbol(), X,
                 sigma_x_Rd);
      sep = ",  ";
    }
    if (t_z) {
      Qlt_Printf(list, "%s╠╬\\z,Rd╬r = %s%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²"_cp, sep, rho_z_symbol(), X,
                 sigma_z_Rd);
      sep = ",  ";
    }
    if (t_t) {
      if (count == 3) {
        Qlt_Printf(list, ",\n%s  ", P);
        sep = "";
      }
      Qlt_Printf(list, "%sÍ╬\\Rd╬r = ╝╬\\w╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M1╬r) = %.1lf N/mm²"_cp, sep, X, X, tau_Rd);
    }
    Qlt_Printf(list, ",  f╬\\y╬r = %.1lf N/mm²,  └╬\\M1╬r = %.2lf"_cp, f_y, g_M1);
    Qlt_Printf(list, "\n");
  }

  // 7. The interaction (10.5).
  const double r_x = t_x && sigma_x_Rd > 0.0 ? sigma_Ed / sigma_x_Rd : 0.0;
  const double r_z = t_z && sigma_z_Rd > 0.0 ? sigma_z / sigma_z_Rd : 0.0;
  const double r_t = t_t && tau_Rd > 0.0 ? tau / tau_Rd : 0.0;
  double S = r_x * r_x + r_z * r_z + r_t * r_t;
  if (t_x && t_z) S -= V * r_x * r_z;
  double U = S < 0.001 ? 0.0 : std::sqrt(S);
  if (S > 1.0 && U < 1.001) U = 1.0;
  if (undeterminable) U = -1.0;
  if (list) {
    const bool show_V = V > 0.01 && V < 0.99;
    Qlt_Printf(list, "%s", P);
    if (detail >= 1) Qlt_Printf(list, "Nachweis: ");
    if (!undeterminable && U <= 0.001) {
      Qlt_Printf(list, "keine relevanten Spannungen vorhanden  %s\n", Mark_Ok());
    } else {
      if (t_x && !t_z && !t_t) {
        Qlt_Printf(list, "%s", "╠╬\\Ed╬r/╠╬\\Rd╬r"_cp);
      } else {
        std::string terms;
        auto add = [&](const std::string& term, const char* sep) {
          terms += (terms.empty() ? "" : sep) + term;
        };
        const std::string dot = X;
        if (t_x) add("(╠╬\\Ed╬r/╠╬\\Rd╬r)²"_cp, " + ");
        if (t_z) add("(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)²"_cp, " + ");
        if (t_x && t_z)
          add((show_V ? "V" + dot : std::string()) + "(╠╬\\Ed╬r/╠╬\\Rd╬r)"_cp + dot +
                  "(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)"_cp,
              " - ");
        if (t_t) add("(Í╬\\Ed╬r/Í╬\\Rd╬r)²"_cp, " + ");
        Qlt_Printf(list, "(%s)╬/1/2╬r"_cp, terms.c_str());
        if (full && !undeterminable) Qlt_Printf(list, " = %.3lf╬/1/2╬r"_cp, S);
      }
      if (undeterminable) {
        Qlt_Printf(list, " nicht ermittelbar %s\n", Mark_Exclaim_Red());
      } else {
        Qlt_Printf(list, " = %.3lf  %s  1  %s\n", U, Compare_Sign_Le(static_cast<float>(U), 1.0f),
                   U > 1.0 ? Mark_Not_Ok() : Mark_Ok());
      }
    }
    // The resistances of the verdict where no line above printed them, and V.
    const bool resistances = compact && (U > 0.001 || undeterminable);
    if (detail >= 1 && (show_V || resistances)) {
      Qlt_Printf(list, "%s  mit ", P);
      const char* sep = "";
      if (resistances) {
        if (t_x) {
          Qlt_Printf(list, "╠╬\\Rd╬r = %.1lf N/mm²"_cp, sigma_x_Rd);
          sep = ",  ";
        }
        if (t_z) {
          Qlt_Printf(list, "%s╠╬\\z,Rd╬r = %.1lf N/mm²"_cp, sep, sigma_z_Rd);
          sep = ",  ";
        }
        if (t_t) {
          Qlt_Printf(list, "%sÍ╬\\Rd╬r = %.1lf N/mm²"_cp, sep, tau_Rd);
          sep = ",  ";
        }
      }
      if (show_V) {
        Qlt_Printf(list, "%sV", sep);
        Qlt_Printf(list, " = %s%s%s"_cp, rho_x_symbol(), X, rho_z_symbol());
        Qlt_Printf(list, " = %.3lf", V);
      }
      Qlt_Printf(list, "\n");
    }
  }
  return U;
}
