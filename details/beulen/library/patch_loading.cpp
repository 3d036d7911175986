// Patch loading of a web.
#include "details/beulen/library/patch_loading.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/critical_load/critical_load_factor.h"
#include "details/beulen/library/library_internal.h"
#include "details/beulen/library/shear_buckling.h"
#include "nad/sets/active_set.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;
constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

bool Present(const PanelStiffenerBlock* block) {
  return block && block->count >= 1 && block->section.h > 0.001 && block->section.t_w > 0.001;
}

double Euler_Stress(const PlateRecord& web, double b) {
  const double nu = web.material.nu;
  return b >= 0.001 ? kPi2 * web.material.E * web.t * web.t / (12.0 * (1.0 - nu * nu) * b * b)
                    : 0.0;
}

// F_cr of EN 1993-1-5 (6.5) per unit of k_F: 0.9·E·t_w³/h_w.
double Critical_Load_Per_kF(const PlateRecord& web) {
  const double h_w = web.b, t_w = web.t;
  return h_w >= 0.001 ? 0.9 * web.material.E * t_w * t_w * t_w / h_w : 0.0;
}

// A comparison sign, in red bold where the bound it shows is violated.
void Print_Sign(std::FILE* list, const char* sign, bool violated) {
  if (violated)
    Qlt_Printf(list, "%s╬H%s╬r%s"_cp, Markup_Red(), sign, Markup_Colour_Off());
  else
    Qlt_Printf(list, "%s", sign);
}

// The effective loaded length l_y (EN 1993-1-5 6.5) and what its print needs.
struct LoadedLength {
  double l_y = 0, l_y_uncapped = 0, l_e = 0, l_y2 = 0, l_y3 = 0;
};

LoadedLength Loaded_Length(int type, double s_s, double c, double t_f, double m_1, double m_2,
                           double k_F, const PlateRecord& web) {
  LoadedLength r;
  const double h_w = web.b, a = web.l, t_w = web.t, f_y = web.material.f_y;
  r.l_e = std::min(f_y * h_w >= 0.001 ? k_F * web.material.E * t_w * t_w / (2.0 * f_y * h_w) : 0.0,
                   s_s + c);
  if (type != kPatchAtEnd) {
    r.l_y_uncapped = s_s + 2.0 * t_f * (1.0 + std::sqrt(m_1 + m_2));
    r.l_y = std::min(r.l_y_uncapped, a);
  } else if (m_1 > 0.001 && t_f >= 0.001) {
    r.l_y2 = r.l_e + t_f * std::sqrt(m_1 / 2.0 + (r.l_e / t_f) * (r.l_e / t_f) + m_2);
    r.l_y3 = r.l_e + t_f * std::sqrt(m_1 + m_2);
    r.l_y = std::min(r.l_y2, r.l_y3);
  } else {
    r.l_y = s_s;
  }
  return r;
}

void Print_Loaded_Length(std::FILE* list, int type, const LoadedLength& l, double s_s,
                         double m_1, double m_2, double a) {
  const bool with_m_2 = m_2 > 0.001;
  if (type == kPatchAtEnd && !(m_1 > 0.001)) {
    Qlt_Printf(list, "%swirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r = %.1lf mm\n"_cp, P, s_s);
    return;
  }
  const char* m_2_text = ",  m╬\\2╬r = 0.02%s(h╬\\w╬r/t╬\\f╬r)² = %.2lf"_cp;
  if (type != kPatchAtEnd) {
    Qlt_Printf(list, "%swirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r"_cp, P);
    Qlt_Printf(list, " + 2%st╬\\f╬r%s(1+"_cp, X, X);
    Qlt_Printf(list, "%s", with_m_2 ? "(m╬\\1╬r+m╬\\2╬r)"_cp : "m╬\\1╬r"_cp);
    Qlt_Printf(list, "╬/1/2╬r) = %.1lf mm"_cp, l.l_y_uncapped);
    if (l.l_y_uncapped > a)
      Qlt_Printf(list, " > a  ê  l╬\\y╬r = a = %.1lf mm\n%s  "_cp, l.l_y, P);
    else
      Qlt_Printf(list, ",  ");
    Qlt_Printf(list, "m╬\\1╬r = b╬\\f╬r/t╬\\w╬r = %.2lf"_cp, m_1);
    if (with_m_2) Qlt_Printf(list, m_2_text, X, m_2);
    Qlt_Printf(list, "\n");
    return;
  }
  Qlt_Printf(list, "%swirksame Lastausbreitungslänge l╬\\y╬r = min(l╬\\y,2╬r,l╬\\y,3╬r) = %.1lf mm   mit\n"_cp,
             P, l.l_y);
  Qlt_Printf(list, "%s  l╬\\y,2╬r = l╬\\e╬r + t╬\\f╬r%s(m╬\\1╬r/2+(l╬\\e╬r/t╬\\f╬r)²"_cp, P, X);
  if (with_m_2) Qlt_Printf(list, "%s", "+m╬\\2╬r"_cp);
  Qlt_Printf(list, ")╬/1/2╬r = %.1lf mm"_cp, l.l_y2);
  Qlt_Printf(list, ",  l╬\\e╬r = min(k╬\\F╬r/2%sE/f╬\\y╬r%st╬\\w╬r²/h╬\\w╬r, s╬\\s╬r+c) = %.1lf mm\n"_cp,
             X, X, l.l_e);
  Qlt_Printf(list, "%s  l╬\\y,3╬r = l╬\\e╬r + t╬\\f╬r%s(m╬\\1╬r"_cp, P, X);
  if (with_m_2) Qlt_Printf(list, "%s", "+m╬\\2╬r"_cp);
  Qlt_Printf(list, ")╬/1/2╬r = %.1lf mm"_cp, l.l_y3);
  Qlt_Printf(list, ",  m╬\\1╬r = b╬\\f╬r/t╬\\w╬r = %.2lf"_cp, m_1);
  if (with_m_2) Qlt_Printf(list, m_2_text, X, m_2);
  Qlt_Printf(list, "\n");
}

}  // namespace

double Calc_Patch_Buckling_Coefficient(int load_type, const PlateRecord* web,
                                       const PanelStiffenerBlock* block, double b_1, double b_2,
                                       double s_s, double c, double t_f, std::FILE* print_list,
                                       int detail) {
  if (!web || web->b < 0.001 || web->l < 0.001) return 0.0;
  const double h_w = web->b, a = web->l, t_w = web->t;
  const bool full = print_list && detail >= 2;
  if (load_type == kPatchAtEnd) {
    // Figure 6.1: at most 6.
    const double k_F = std::min(2.0 + 6.0 * (s_s + c) / h_w, 6.0);
    if (full)
      Qlt_Printf(print_list, "%sBeulwert k╬\\F╬r = 2 + 6%s((s╬\\s╬r+c)/h╬\\w╬r) = %.2lf  (Typ (c))\n"_cp,
                 P, X, k_F);
    return k_F;
  }
  const double base = load_type == kPatchInSpan ? 6.0 : 3.5;
  double k_F = base + 2.0 * (h_w / a) * (h_w / a);
  if (full)
    Qlt_Printf(print_list, "%sBeulwert k╬\\F╬r = %.1lf + 2%s(h╬\\w╬r/a)² = %.2lf  (Typ (%s))\n"_cp, P,
               base, X, k_F, load_type == kPatchInSpan ? "a" : "b");
  if (load_type != kPatchInSpan || !Present(block)) return k_F;
  const double r_a = b_1 / a, r_h = b_1 / h_w;
  const bool low = !(r_a > 0.051), high = !(r_a < 0.301), deep = !(r_h < 0.301);
  if (low || high || deep) {
    if (full) {
      Qlt_Printf(print_list, "%sSteifen werden nicht berücksichtigt, da  0.05 "_cp, P);
      Print_Sign(print_list, Compare_Sign_Le(0.05f, static_cast<float>(r_a)), low);
      Qlt_Printf(print_list, "  b╬\\1╬r/a = %.2lf  "_cp, r_a);
      Print_Sign(print_list, Compare_Sign_Le(static_cast<float>(r_a), 0.3f), high);
      Qlt_Printf(print_list, " 0.3  bzw.  b╬\\1╬r/h╬\\w╬r = %.2lf  "_cp, r_h);
      Print_Sign(print_list, Compare_Sign_Le(static_cast<float>(r_h), 0.3f), deep);
      Qlt_Printf(print_list, " 0.3");
      Qlt_Printf(print_list, ",  b╬\\1╬r = %.1lf mm"_cp, b_1);
      Qlt_Printf(print_list, "\n");
    }
    return k_F;
  }
  const ProfileRecord& s = block->section;
  const double I_sl =
      Check_Stiffener_Min_Stiffness(web, 1, &s, b_1, b_2, 0, print_list, detail);
  const double nu_st = s.material.nu;
  const double gamma_1 =
      h_w * t_w * t_w * t_w >= 0.001 ? 12.0 * (1.0 - nu_st * nu_st) * I_sl / (h_w * t_w * t_w * t_w)
                                     : 0.0;
  const double gamma_2 = 13.0 * std::pow(a / h_w, 3) + 210.0 * (0.3 - r_a);
  const double gamma_s = std::min(gamma_1, gamma_2);
  const double k_sl = gamma_s > 0.0 ? (5.44 * r_a - 0.21) * std::sqrt(gamma_s) : 0.0;
  if (full) {
    Qlt_Printf(print_list, "%sSteifenanteil k╬\\F,sl╬r = (5.44%sb╬\\1╬r/a-0.21)%s└╬\\s╬r╬/1/2╬r = %.2lf"_cp,
               P, X, X, k_sl);
    if (k_sl < 0.001) Qlt_Printf(print_list, "%s", " < 0  ê  Steifen unwirksam"_cp);
    Qlt_Printf(print_list, ",  └╬\\s╬r = └╬\\s,%d╬r = %.2lf\n"_cp, gamma_1 <= gamma_2 ? 1 : 2,
               gamma_s);
    Qlt_Printf(print_list,
               "%s  wobei └╬\\s,1╬r = 10.9%sI╬\\sl,1╬r/(h╬\\w╬r%st╬\\w╬r·) = %.2lf  %s  └╬\\s,2╬r = 13%s(a/h╬\\w╬r)· + 210%s(0.3-b╬\\1╬r/a) = %.2lf,  I╬\\sl,1╬r = %.1lf cm╬/4╬r\n"_cp,
               P, X, X, gamma_1,
               Compare_Sign_Le(static_cast<float>(gamma_1), static_cast<float>(gamma_2)), X, X,
               gamma_2, I_sl * 0.0001);
    if (k_sl > 0.001)
      Qlt_Printf(print_list, "%sBeulwert mit Steifenanteil k╬\\F╬r = %.2lf + %.2lf = %.2lf\n"_cp, P,
                 k_F, k_sl, k_F + k_sl);
  }
  if (k_sl <= 0.001) return k_F;
  k_F += k_sl;
  if (!Get_Active_NAD_Variant()) return k_F;

  // The variant: the panel and the subpanel next to the loaded flange combined.
  const double sigma_E1 = Euler_Stress(*web, h_w), sigma_E2 = Euler_Stress(*web, b_1);
  const double s_eff = s_s + 2.0 * t_f;
  const double k_F2 = (0.8 * s_eff / a + 0.6) * std::pow(a / b_1, 0.6 * s_eff / a + 0.5);
  const double F_cr1 = k_F * sigma_E1 * t_w * h_w;
  const double F_cr2 = k_F2 * sigma_E2 * t_w * b_1;
  const double F_cr = F_cr1 + F_cr2 > 0.001 ? F_cr1 * F_cr2 / (F_cr1 + F_cr2) : 0.0;
  const double k_F1 = k_F;
  // The k_F that gives this F_cr by (6.5).
  const double per_k_F = Critical_Load_Per_kF(*web);
  k_F = per_k_F > 0.001 ? F_cr / per_k_F : 0.0;
  if (full) {
    Qlt_Printf(print_list, "%sk╬\\F,1╬r = k╬\\F╬r = %.2lf\n"_cp, P, k_F1);
    const bool flange = t_f > 0.001;
    Qlt_Printf(print_list, "%sk╬\\F,2╬r = (0.8%s"_cp, P, X);
    if (flange)
      Qlt_Printf(print_list, "(s╬\\s╬r+2%st╬\\f╬r)"_cp, X);
    else
      Qlt_Printf(print_list, "%s", "s╬\\s╬r"_cp);
    Qlt_Printf(print_list, "/a+0.6)%s(a/b╬\\1╬r)╬/0.6%s╬/"_cp, X, X);
    if (flange)
      Qlt_Printf(print_list, "(s╬\\s╬r╬/+2%s╬/t╬\\f╬r╬/)"_cp, X);
    else
      Qlt_Printf(print_list, "%s", "s╬\\s╬r╬/"_cp);
    Qlt_Printf(print_list, "/a+0.5╬r = %.2lf\n"_cp, k_F2);
    Qlt_Printf(print_list, "%sF╬\\cr,1╬r = k╬\\F,1╬r%s╠╬\\E,1╬r%st╬\\w╬r%sh╬\\w╬r = %.1lf kN,  "_cp, P,
               X, X, X, F_cr1 * 0.001);
    _Print_Euler_Stress(print_list, "E,1", sigma_E1, h_w);
    Qlt_Printf(print_list, "\n");
    Qlt_Printf(print_list, "%sF╬\\cr,2╬r = k╬\\F,2╬r%s╠╬\\E,2╬r%st╬\\w╬r%sb╬\\1╬r = %.1lf kN,  "_cp, P,
               X, X, X, F_cr2 * 0.001);
    _Print_Euler_Stress(print_list, "E,2", sigma_E2, b_1);
    Qlt_Printf(print_list, "\n");
    Qlt_Printf(print_list, "%sF╬\\cr╬r = F╬\\cr,1╬r%sF╬\\cr,2╬r / (F╬\\cr,1╬r+F╬\\cr,2╬r) = %.1lf kN\n"_cp,
               P, X, F_cr * 0.001);
    Qlt_Printf(print_list, "%sBeulwert k╬\\F╬r = F╬\\cr╬r%sh╬\\w╬r/(0.9%sE%st╬\\w╬r·) = %.2lf"_cp, P, X,
               X, X, k_F);
    Qlt_Printf(print_list, ",  E = %.0lf N/mm²\n"_cp, web->material.E);
  }
  return k_F;
}

double Calc_Patch_Load_Resistance(PatchLoadPanel* panel, std::FILE* print_list, int detail) {
  if (!panel || !panel->web) return 0.0;
  PatchLoadPanel& p = *panel;
  if (p.F_z_Ed < -0.001) return 0.0;
  if (p.b_f < 0.001 || p.t_f < 0.001) p.b_f = p.t_f = 0.0;
  const PlateRecord& web = *p.web;
  const double h_w = web.b, a = web.l, t_w = web.t, f_y = web.material.f_y;
  const bool print = print_list && detail >= 1, full = print_list && detail >= 2;
  if (full) {
    Qlt_Printf(print_list, "%s", P);
    Qlt_Printf(print_list, "Beulfeld ");
    Qlt_Printf(print_list, "a = %.1lf mm, h╬\\w╬r = %.1lf mm, t╬\\w╬r = %.1lf mm"_cp, a, h_w, t_w);
    Qlt_Printf(print_list, "\n");
  }
  if (h_w < 0.001 || a < 0.001 || t_w < 0.001) {
    Print_Red_Line(print_list, "Abmessungen des Beulfelds überprüfen"_cp);
    return 0.0;
  }
  const bool variant = Get_Active_NAD_Variant() != 0;
  if (variant && (p.factor_source == 1 || p.factor_source == 2)) {
    if (full)
      Qlt_Printf(print_list,
                 "%sAndere Verfahren zur Ermittlung der Beulwerte ╬S(%s)╬r sind nicht zugelassen %s\n"_cp,
                 P, p.factor_source == 1 ? "Z7-Werkzeug" : "extern ermittelt", Mark_Exclaim_Red());
    p.factor_source = 0;
  }
  const int type = p.location == 1 ? kPatchAtSupport : p.location == 2 ? kPatchAtEnd : kPatchInSpan;
  const double m_1 = p.b_f / t_w;
  const double m_2_initial = p.t_f > 0.001 && !variant ? 0.02 * (h_w / p.t_f) * (h_w / p.t_f) : 0.0;
  const bool stiffened_chi = type == kPatchInSpan && Present(p.stiffeners) && variant;
  const double per_k_F = Critical_Load_Per_kF(web);
  const bool loaded = p.F_z_Ed > 0.001;
  const bool double_load = p.a_R > 0.001;
  const double indent = Qlt_Get_Indent();

  double result = 0.0;
  for (int pass = 0; pass < (double_load ? 2 : 1); ++pass) {
    const double F = pass == 0 ? p.F_z_Ed : 2.0 * p.F_z_Ed;
    const double s_s = pass == 0 ? p.s_s : p.a_R;
    // The double load's pass prints its load as 2·F_z,Ed and its resistance as F_z,Rd,2: the
    // single load's F_z,Rd is read after both passes.
    const std::string load = pass == 0 ? "F╬\\z,Ed╬r"_cp : std::string("2") + X + "F╬\\z,Ed╬r"_cp;
    const char* const resistance = pass == 0 ? "F╬\\z,Rd╬r"_cp : "F╬\\z,Rd,2╬r"_cp;
    if (double_load && print) {
      if (pass == 0)
        Qlt_Printf(print_list, "%sEinzellast F╬\\z,Ed╬r = %.1lf kN, s╬\\s╬r = %.1lf mm:\n"_cp, P,
                   F * 0.001, s_s);
      else
        Qlt_Printf(print_list, "%sDoppellast 2%sF╬\\z,Ed╬r = %.1lf kN, s╬\\s╬r = %.1lf mm:\n"_cp, P,
                   X, F * 0.001, s_s);
      Qlt_Set_Indent(indent + 0.3);
    }

    // The critical load.
    double F_cr = 0.0, k_F = 0.0;
    bool no_critical = false;
    if (p.factor_source == 0) {
      k_F = Calc_Patch_Buckling_Coefficient(type, &web, p.stiffeners, p.b_1, p.b_2, s_s, p.c,
                                            p.t_f, print_list, detail);
      F_cr = k_F * per_k_F;
      if (full)
        Qlt_Printf(print_list,
                   "%skritische Beullast F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st╬\\w╬r·/h╬\\w╬r = %.1lf kN,  E = %.0lf N/mm²\n"_cp,
                   P, X, X, X, F_cr * 0.001, web.material.E);
    } else if (p.factor_source == 1 || p.factor_source == 2) {
      double alpha = p.given_alpha_cr;
      if (p.factor_source == 1 && alpha < 0.001) {
        // A stored failure of an earlier run is not run again.
        if (alpha >= -0.001) {
          const double sigma_z = p.l_eff >= 0.001 ? F / (t_w * p.l_eff) : 0.0;
          alpha = Calc_Critical_Load_Factor(&web, 0, 0, 0, sigma_z, 0, p.l_eff, 0, p.stiffeners, 0,
                                            print_list);
        }
        if (alpha < -0.001) _Print_Critical_Stress_Undeterminable(print_list, detail);
      }
      if (alpha > 0.001) {
        F_cr = alpha * F;
        if (print) {
          Qlt_Printf(print_list, "%skritische Beullast F╬\\cr╬r = ║╬\\cr╬r%s%s = %.1lf kN"_cp, P,
                     X, load.c_str(), F_cr * 0.001);
          Qlt_Printf(print_list,
                     p.factor_source == 1 ? ",  ║╬\\cr╬r = %.3lf ╬S(Z7-Werkzeug)╬r"_cp
                                          : ",  ║╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r"_cp,
                     alpha);
          if (p.factor_source == 2 && detail >= 2)
            Qlt_Printf(print_list, ",  %s = %.1lf kN", load.c_str(), F * 0.001);
          Qlt_Printf(print_list, "\n");
        }
        if (per_k_F > 0.001) k_F = F_cr / per_k_F;
      }
    }
    if (F_cr <= 0.001) no_critical = true;

    double m_2 = m_2_initial;
    double F_z_Rd = 0.0, chi_F = 0.0, lambda_F = 0.0, phi_p = 0.0, F_y = 0.0;
    LoadedLength length;
    if (!no_critical) {
      length = Loaded_Length(type, s_s, p.c, p.t_f, m_1, m_2, k_F, web);
      F_y = f_y * t_w * length.l_y;
      lambda_F = std::sqrt(F_y / F_cr);
      if (m_2 > 0.001 && !variant && lambda_F < 0.501) {
        if (full)
          // λ_F' with m_2, beside the λ_F without it that follows.
          Qlt_Printf(print_list, "%s┼╬\\F╬r' = %.3lf ¾ 0.5  ê  m╬\\2╬r = 0\n"_cp, P, lambda_F);
        m_2 = 0.0;
        length = Loaded_Length(type, s_s, p.c, p.t_f, m_1, m_2, k_F, web);
        F_y = f_y * t_w * length.l_y;
        lambda_F = std::sqrt(F_y / F_cr);
      }
      if (stiffened_chi) {
        phi_p = (1.0 + 0.21 * (lambda_F - 0.8) + lambda_F) / 2.0;
        const double root = phi_p * phi_p - lambda_F;
        chi_F = root > 0.001 ? 1.0 / (phi_p + std::sqrt(root)) : 0.0;
      } else {
        chi_F = lambda_F >= 0.001 ? std::min(0.5 / lambda_F, 1.0) : 1.0;
      }
      const double L_eff = chi_F * length.l_y;
      F_z_Rd = std::fabs(p.gamma_M1) >= 0.001 ? f_y * L_eff * t_w / p.gamma_M1 : 0.0;

      if (full) {
        Print_Loaded_Length(print_list, type, length, s_s, m_1, m_2, a);
        Qlt_Printf(print_list, "%sFließlast F╬\\y╬r = f╬\\y╬r%st╬\\w╬r%sl╬\\y╬r = %.1lf kN"_cp, P, X, X,
                   F_y * 0.001);
        Qlt_Printf(print_list, "\n");
      }
      if (print) {
        Qlt_Printf(print_list, "%sSchlankheitsgrad ┼╬\\F╬r = (F╬\\y╬r/F╬\\cr╬r)╬/1/2╬r = %.3lf"_cp, P,
                   lambda_F);
        if (!full) Qlt_Printf(print_list, ",  F╬\\y╬r = %.1lf kN"_cp, F_y * 0.001);
        Qlt_Printf(print_list, "\n");
        if (stiffened_chi) {
          Qlt_Printf(print_list, "%s", P);
          Qlt_Printf(print_list, "Abminderungsfaktor ");
          Qlt_Printf(print_list, "╝╬\\F╬r = 1/(┌╬\\p╬r + (┌╬\\p╬r²-┼╬\\F╬r)╬/1/2╬r) = %.3lf"_cp, chi_F);
          if (full)
            Qlt_Printf(print_list,
                       "  mit ┌╬\\p╬r = (1+║╬\\p╬r%s(┼╬\\F╬r-┼╬\\p0╬r)+┼╬\\F╬r)/2 = %.2lf,  ║╬\\p╬r = %.2lf,  ┼╬\\p0╬r = %.1lf"_cp,
                       X, phi_p, 0.21, 0.8);
          else
            Qlt_Printf(print_list, ",  ┌╬\\p╬r = %.2lf"_cp, phi_p);
          Qlt_Printf(print_list, "\n");
        } else {
          Qlt_Printf(print_list, "%sAbminderungsfaktor ╝╬\\F╬r"_cp, P);
          if (full) {
            Qlt_Printf(print_list, "%s", " = 0.5/┼╬\\F╬r"_cp);
            if (lambda_F >= 0.001 && 0.5 / lambda_F > 1.0)
              Qlt_Printf(print_list, " = %.3lf  >  1  ê  ╝╬\\F╬r"_cp, 0.5 / lambda_F);
          }
          Qlt_Printf(print_list, " = %.3lf\n", chi_F);
        }
        if (full)
          Qlt_Printf(print_list, "%swirksame Beullänge L╬\\eff╬r = ╝╬\\F╬r%sl╬\\y╬r = %.1lf mm\n"_cp, P,
                     X, L_eff);
        Qlt_Printf(print_list, "%sBeulwiderstand %s = f╬\\y╬r%sL╬\\eff╬r%st╬\\w╬r/└╬\\M1╬r = %.2lf kN"_cp,
                   P, resistance, X, X, F_z_Rd * 0.001);
        if (!full)
          Qlt_Printf(print_list, ",  L╬\\eff╬r = ╝╬\\F╬r%sl╬\\y╬r = %.1lf mm,  l╬\\y╬r = %.1lf mm"_cp, X,
                     L_eff, length.l_y);
        Qlt_Printf(print_list, "\n");
      }
    }

    // The utilisation of the pass; no critical load or no resistance: not computable.
    if (F_z_Rd > 0.001) {
      double U = F / F_z_Rd;
      if (std::fabs(U - 1.0) < 0.001) U = 1.0;
      if (print) {
        if (full) {
          Qlt_Printf(print_list, "%s╬_"_cp, P);
          Qlt_Printf(print_list, "Nachweis");
          Qlt_Printf(print_list, "\n");
        } else {
          Qlt_Printf(print_list, "%sNachweis", P);
          Qlt_Printf(print_list, "%s", "╬r: "_cp);
        }
        Qlt_Printf(print_list, "%s%s/%s = %.3lf  %s  1  %s\n", P, load.c_str(), resistance, U,
                   Compare_Sign_Le(static_cast<float>(U), 1.0f), U <= 1.0 ? Mark_Ok() : Mark_Not_Ok());
      }
      if (result > -0.001) result = std::max(result, U);
    } else if (loaded) {
      if (!no_critical && print_list)
        Qlt_Printf(print_list, "%s%s/%s mit %s = 0  %s\n", P, load.c_str(), resistance, resistance,
                   Mark_Not_Ok());
      result = -1.0;
      if (!double_load) break;
    }
    if (double_load && print) Qlt_Set_Indent(indent);
  }
  Qlt_Set_Indent(indent);
  return result;
}
