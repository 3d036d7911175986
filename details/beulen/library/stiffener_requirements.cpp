// The requirements of the transverse and longitudinal stiffeners of a buckling panel.
#include "details/beulen/library/stiffener_requirements.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/library/library_internal.h"
#include "details/beulen/library/shear_buckling.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;
constexpr double kPi = std::numbers::pi;

const char* Verdict(bool ok) { return ok ? Mark_Ok() : Mark_Not_Ok(); }
const char* Sign(double a, double b) {
  return Compare_Sign_Le(static_cast<float>(a), static_cast<float>(b));
}

// The distance of the stiffener's free extreme fibre from its centroid.
double Free_Fibre(const ProfileRecord& s) {
  if (Is_Profile_Group(12, s.type)) return -s.values.y_s;
  if (Is_Profile_Group(3, s.type)) return s.h - s.values.z_s;
  return s.values.z_s;
}

// Torsional buckling of a stiffener (EN 1993-1-5 9.2.1(8)): I_T/I_p against 5.3·f_y/E, both in
// percent. False when it is excluded; `examined` false when it cannot be examined.
struct Torsion {
  bool examined = false, failed = false;
  double ratio = 0, limit = 0, I_T = 0, I_p = 0;
};

Torsion Torsional_Buckling(const ProfileRecord& s, double f_y, double E) {
  Torsion r;
  r.I_p = Calc_Stiffener_Polar_Inertia(&s);
  r.I_T = s.values.I_T;
  if (E < 0.001 || r.I_T < 0.001 || r.I_p < 0.001) return r;
  r.examined = true;
  r.ratio = 100.0 * r.I_T / r.I_p;
  r.limit = 100.0 * 5.3 * f_y / E;
  r.failed = r.ratio < r.limit - 1e-6;
  return r;
}

// "Drillknicken:" (detail 1 or more), the percentages with the verdict, the constants (detail 2
// or more) and the red line of a failure (detail 1 or more).
void Print_Torsion_Check(std::FILE* list, const Torsion& r, int detail) {
  if (!list) return;
  const double indent = Qlt_Get_Indent();
  if (detail >= 1) Qlt_Printf(list, "%sDrillknicken:\n", P);
  if (detail >= 2) Qlt_Set_Indent(indent + 0.3);
  Qlt_Printf(list, "%s", P);
  Qlt_Printf(list, "I╬\\T,st╬r/I╬\\p,st╬r = %.2lf%%  %s  5.3%sf╬\\y╬r/E = %.2lf%%"_cp, r.ratio,
             Sign(r.ratio, r.limit), X, r.limit);
  Qlt_Printf(list, "  %s╬r"_cp, Verdict(!r.failed));
  if (detail >= 2)
    Qlt_Printf(list, "  mit I╬\\T,st╬r = %.1lf cm╬/4╬r,  I╬\\p,st╬r = %.1lf cm╬/4╬r"_cp, r.I_T * 1e-4,
               r.I_p * 1e-4);
  Qlt_Printf(list, "\n");
  if (r.failed && detail >= 1) Print_Red_Line(list, "Drillknicken kann nicht ausgeschlossen werden");
  Qlt_Set_Indent(indent);
}

}  // namespace

double Calc_Stiffener_Polar_Inertia(const ProfileRecord* stiffener) {
  if (!stiffener) return 0.0;
  const StiffenerStrip strip = _Stiffener_Strip(1, stiffener, 0, 0);
  const double s = Is_Profile_Group(3, stiffener->type) ? stiffener->t_w / 2.0 + stiffener->values.y_s
                                                        : 0.0;
  return stiffener->values.I_y + stiffener->values.I_z +
         stiffener->values.A * (strip.v * strip.v + s * s);
}

bool Check_Transverse_Stiffeners(const ProfileRecord* stiffener, const PlateRecord* web,
                                 double a_2, double sigma_1, double sigma_2, double gamma_M1,
                                 int rigid_end_post, std::FILE* print_list, int detail,
                                 const PanelStiffenerBlock* longitudinal) {
  if (!stiffener || !web) return false;
  const ProfileRecord& s = *stiffener;
  const bool print = print_list && detail >= 1, full = print_list && detail >= 2;
  const double indent = Qlt_Get_Indent();
  auto indent_by = [&](double step) { Qlt_Set_Indent(Qlt_Get_Indent() + step); };
  if (print) {
    Qlt_Printf(print_list, "%sQuersteifen:\n", P);
    indent_by(0.3);
  }
  const double h_w = web->b, a_1 = web->l, t = web->t, E = web->material.E, f_y = web->material.f_y;

  // The compressed zone of the web.
  double sigma_c = std::max(std::max(sigma_1, sigma_2), 0.0);
  const double difference = std::fabs(sigma_1 - sigma_2);
  double b_c = sigma_c > 0.0 ? (sigma_c < difference ? h_w * sigma_c / difference : h_w) : 0.0;
  if (h_w < 0.001 || a_1 < 0.001 || gamma_M1 < 0.001 || f_y < 0.001 || E < 0.001) {
    if (print)
      Qlt_Printf(print_list, "%sDie Quersteifen sind gesondert nachzuweisen %s\n", P,
                 Mark_Exclaim_Violet());
    Qlt_Set_Indent(indent);
    return false;
  }
  const bool equal_neighbour = a_2 < 0.001;
  if (equal_neighbour) a_2 = a_1;
  if (print) {
    Qlt_Printf(print_list, "%sLagerung des Beulfelds:\n", P);
    if (full) indent_by(0.3);
    Qlt_Printf(print_list, "%s╬SAnnahme: Quersteifen ohne Normalkraft"_cp, P);
    if (equal_neighbour) Qlt_Printf(print_list, "%s", ", benachbarte Beulfelder gleich groß"_cp);
    Qlt_Printf(print_list, ".\n");
  }

  // The compressive force the stiffener restrains (EN 1993-1-5 9.2.1(5), (9.1)): the force of the
  // compressed zone with its longitudinal stiffeners, at least σ_c·A_c/2.
  double F_c = 0.0, A_c = t * b_c;
  if (b_c > 0.0) {
    const double sigma_other = sigma_1 >= sigma_2 ? sigma_2 : sigma_1;
    F_c = t * b_c * (sigma_c + std::max(sigma_other, 0.0)) / 2.0;
    if (longitudinal && longitudinal->count > 0) {
      // Stresses along the web from σ_1 at its first edge to σ_2 at its second.
      double y = 0.0;
      const int n = std::min(static_cast<int>(longitudinal->count), kPanelDistanceCount);
      for (int j = 0; j < n; ++j) {
        y += longitudinal->distances[j];
        const double sigma_j = sigma_1 + (sigma_2 - sigma_1) * y / h_w;
        if (sigma_j > 0.0) {
          F_c += longitudinal->section.values.A * sigma_j;
          A_c += longitudinal->section.values.A;
        }
      }
    }
  }
  const double N_Ed = std::max(F_c, sigma_c * A_c / 2.0);
  const double b = h_w;
  const double sigma_m = N_Ed / b * (1.0 / a_1 + 1.0 / a_2);
  const StiffenerStrip strip = _Stiffener_Strip(1, &s, 0, 0);
  const double e_max = strip.v;
  const double u = std::max(kPi * kPi * E * e_max * gamma_M1 / (300.0 * b * f_y), 1.0);
  const double span = std::min({a_1, a_2, b});
  const double w_0 = span / 300.0;
  const double b_pi4 = std::pow(b / kPi, 4);
  const double I_req = sigma_m / E * b_pi4 * (1.0 + w_0 * 300.0 * u / b);
  const double I_st = s.values.I_y;
  const bool rigid = I_st >= I_req - 0.001;
  if (print_list) {
    if (full) Qlt_Printf(print_list, "%sMinimale Anforderung an das Trägheitsmoment:\n"_cp, P);
    Qlt_Printf(print_list, "%s", P);
    Qlt_Printf(print_list, "I╬\\st╬r = %.2lf cm╬/4╬r  %s  "_cp, I_st * 1e-4, Sign(I_st, I_req));
    if (detail >= 1)
      Qlt_Printf(print_list, "╠╬\\m╬r/E %s (b/╔)╬/4╬r %s (1+w╬\\0╬r%s300%su/b) = "_cp, X, X, X, X);
    Qlt_Printf(print_list, "%.2lf cm╬/4╬r"_cp, I_req * 1e-4);
    Qlt_Printf(print_list, "  %s╬r\n"_cp, Verdict(rigid));
    if (full) {
      indent_by(0.3);
      Qlt_Printf(print_list, "%s╠╬\\m╬r = ╠╬\\cr,c╬r/╠╬\\cr,p╬r %s "_cp, P, X);
      Qlt_Printf(print_list, "|N╬\\Ed╬r|/b %s (1/a╬\\1╬r+1/a╬\\2╬r) = %.2lf N/mm²"_cp, X, sigma_m);
      Qlt_Printf(print_list, "%s", ",  ╠╬\\cr,c╬r/╠╬\\cr,p╬r ¸ 1"_cp);
      Qlt_Printf(print_list, ",  |N╬\\Ed╬r| = %.1lf kN"_cp, std::fabs(N_Ed) * 0.001);
      Qlt_Printf(print_list, ",  ╠╬\\c╬r = %.1lf N/mm²"_cp, sigma_c);
      Qlt_Printf(print_list, "\n");
      Qlt_Printf(print_list, "%su = ╔²%sE%se╬\\max╬r / (f╬\\y╬r%s300%sb/└╬\\M1╬r) = %.2lf  mit  u ‗ 1"_cp,
                 P, X, X, X, X, u);
      Qlt_Printf(print_list, ",  e╬\\max╬r = %.1lf mm"_cp, e_max);
      Qlt_Printf(print_list, "\n");
      Qlt_Printf(print_list, "%sw╬\\0╬r = s/300 = %.2lf mm,  s = min(a╬\\1╬r,a╬\\2╬r,b) = %.1lf mm"_cp,
                 P, w_0, span);
      Qlt_Printf(print_list, ",  a╬\\1╬r = %.1lf mm,  a╬\\2╬r = %.1lf mm,  b = %.1lf mm"_cp, a_1, a_2, b);
      Qlt_Printf(print_list, "\n");
      indent_by(-0.3);
    }
    if (!rigid && detail >= 1)
      Print_Red_Line(print_list, "Erforderliches Trägheitsmoment nicht eingehalten"_cp);
  }
  bool failed = !rigid;

  // Not rigid: the stiffener under the deviation force (EN 1993-1-5 9.2.1(4)).
  if (!rigid) {
    const double w_el = b / 300.0;
    const double q = kPi / 4.0 * sigma_m * (w_0 + w_el);
    const double M_st = q * (b / kPi) * (b / kPi);
    const double z_st = Free_Fibre(s);
    const double sigma_st = I_st >= 0.001 ? M_st * z_st / I_st : 0.0;
    const double sigma_Rd = f_y / gamma_M1;
    const bool stress_ok = I_st >= 0.001 && sigma_st <= sigma_Rd + 0.001;
    // q already acts on the deflected shape w_0 + w_el, so the stiffener's bending under it is
    // the additional deflection that must stay within w_el.
    const double w_st = I_st >= 0.001 ? q * b_pi4 / (E * I_st) : 0.0;
    const bool deflection_ok = I_st >= 0.001 && w_st <= w_el + 0.001;
    if (print_list) {
      if (full) Qlt_Printf(print_list, "%sSpannungsnachweis:\n", P);
      Qlt_Printf(print_list, "%s", P);
      Qlt_Printf(print_list, "╠╬\\st╬r = M╬\\st╬r/W╬\\st╬r = %.2lf N/mm²  %s  "_cp, sigma_st,
                 Sign(sigma_st, sigma_Rd));
      Qlt_Printf(print_list, "╠╬\\st╬r = f╬\\y╬r/└╬\\M1╬r = %.2lf N/mm²"_cp, sigma_Rd);
      Qlt_Printf(print_list, "  %s╬r\n"_cp, Verdict(stress_ok));
      if (full) {
        indent_by(0.3);
        Qlt_Printf(print_list,
                   "%sM╬\\st╬r = q%s(b/╔)² = %.2lf kNm,  q = ╠╬\\m╬r%s(w╬\\0╬r+w╬\\el╬r)%s╔/4 = %.2lf kN/m,  w╬\\el╬r = b/300 = %.2lf mm\n"_cp,
                   P, X, M_st * 1e-6, X, X, q, w_el);
        Qlt_Printf(print_list, "%sW╬\\st╬r = I╬\\st╬r/z╬\\st╬r = %.2lf cm·,  z╬\\st╬r = %.1lf mm\n"_cp, P,
                   z_st >= 0.001 ? I_st / z_st * 0.001 : 0.0, z_st);
        indent_by(-0.3);
      }
      if (!stress_ok) Print_Red_Line(print_list, "maximale Spannung überschritten"_cp);
      if (full) Qlt_Printf(print_list, "%sDurchbiegungsnachweis:\n", P);
      Qlt_Printf(print_list, "%s", P);
      Qlt_Printf(print_list, "w╬\\st╬r = q%s(b/╔)╬/4╬r/(E%sI╬\\st╬r) = %.3lf mm  %s  "_cp, X, X, w_st,
                 Sign(w_st, w_el));
      Qlt_Printf(print_list, "w╬\\zul╬r = b/300 = %.2lf mm"_cp, w_el);
      Qlt_Printf(print_list, "  %s╬r\n"_cp, Verdict(deflection_ok));
      if (!deflection_ok && detail >= 1)
        Print_Red_Line(print_list, "maximale Durchbiegung überschritten"_cp);
    }
  }
  if (print && full) indent_by(-0.3);

  // Torsional buckling of the stiffener.
  if (!Is_Open_Side_Profile(&s)) {
    const Torsion torsion = Torsional_Buckling(s, f_y, E);
    if (!torsion.examined) {
      if (print_list)
        Qlt_Printf(print_list, "%sDrillknicken der Steife ist gesondert zu untersuchen %s\n", P,
                   Mark_Exclaim_Violet());
    } else {
      if (torsion.failed) failed = true;
      Print_Torsion_Check(print_list, torsion, detail);
    }
  }

  // Edge support for shear (EN 1993-1-5 9.3.3(3)).
  const bool long_panel = a_1 >= std::sqrt(2.0) * h_w - 0.001;
  const double I_min = long_panel ? 0.75 * h_w * t * t * t
                                  : 1.5 * h_w * h_w * h_w * t * t * t / (a_1 * a_1);
  const double I_eff = Check_Stiffener_Min_Stiffness(web, 1, &s, a_2, a_1, 0, nullptr, 0);
  const bool edge_ok = I_eff >= I_min - 0.001;
  if (!edge_ok) failed = true;
  if (print_list) {
    if (print)
      Qlt_Printf(print_list, "%sMindestträgheitsmoment zur Gewährleistung der Randlagerung:\n"_cp, P);
    if (full) indent_by(0.3);
    Qlt_Printf(print_list, "%s", P);
    Qlt_Printf(print_list, "I╬\\sl╬r = %.2lf cm╬/4╬r  %s  "_cp, I_eff * 1e-4, Sign(I_eff, I_min));
    if (detail >= 1)
      Qlt_Printf(print_list, long_panel ? "0.75%sh╬\\w╬r%st· = "_cp : "1.5%sh╬\\w╬r·%st·/a² = "_cp, X, X);
    Qlt_Printf(print_list, "%.2lf cm╬/4╬r"_cp, I_min * 1e-4);
    Qlt_Printf(print_list, "  %s╬r"_cp, Verdict(edge_ok));
    if (detail >= 1)
      Qlt_Printf(print_list, "  für a/h╬\\w╬r = %.2lf %s 2╬/1/2╬r"_cp, a_1 / h_w,
                 long_panel ? "‗"_cp : "<");
    Qlt_Printf(print_list, "\n");
    if (!edge_ok && detail >= 1)
      Print_Red_Line(print_list, "Erforderliches Trägheitsmoment nicht eingehalten"_cp);
    if (full) indent_by(-0.3);
  }

  // A rigid end post: two double-sided stiffeners 0.1·h_w apart.
  if (rigid_end_post) {
    const double e = 0.1 * h_w;
    const double A_req = 4.0 * h_w * t * t / e;
    const bool area_ok = !(2.0 * s.values.A < A_req - 0.001);
    if (!area_ok) failed = true;
    if (print_list) {
      if (print) {
        Qlt_Printf(print_list, "%sMindestquerschnittsfläche einer starren Auflagersteife:\n"_cp, P);
        if (full) indent_by(0.3);
        Qlt_Printf(print_list,
                   "%sEs sind zwei doppelseitige Quersteifen im Abstand e ‗ 0.1%sh╬\\w╬r = %.1lf mm voneinander anzuordnen.\n"_cp,
                   P, X, e);
        if (full)
          Qlt_Printf(print_list, "%sJede der beiden Quersteifen hat die Mindestquerschnittsfläche aufzuweisen.\n"_cp,
                     P);
      }
      Qlt_Printf(print_list, "%s", P);
      Qlt_Printf(print_list, "2%sA╬\\st╬r = %.2lf cm²  %s  4%sh╬\\w╬r%st²/e = %.2lf cm²"_cp, X,
                 2.0 * s.values.A * 0.01, Compare_Sign_Ge(static_cast<float>(2.0 * s.values.A),
                                                          static_cast<float>(A_req)),
                 X, X, A_req * 0.01);
      Qlt_Printf(print_list, "  %s╬r"_cp, Verdict(area_ok));
      Qlt_Printf(print_list, "  mit e = %.1lf mm", e);
      Qlt_Printf(print_list, "\n");
      if (!area_ok && detail >= 1)
        Print_Red_Line(print_list, "Erforderliche Querschnittsfläche nicht eingehalten"_cp);
    }
  }
  Qlt_Set_Indent(indent);
  return failed;
}

bool Check_Longitudinal_Stiffeners(const ProfileRecord* stiffener, const PlateRecord* plate,
                                   std::FILE* print_list, int detail) {
  if (!stiffener || !plate) return Stiffener_Stiffness_Failed() != 0;
  const bool open_side = Is_Open_Side_Profile(stiffener) != 0;
  const bool flag = Stiffener_Stiffness_Failed() != 0;
  if (open_side && !flag) return false;
  const bool print = print_list && detail >= 1, full = print_list && detail >= 2;
  const double indent = Qlt_Get_Indent();
  if (print) {
    Qlt_Printf(print_list, "%sLängssteifen:\n"_cp, P);
    if (full) Qlt_Set_Indent(indent + 0.3);
  }
  bool torsion_failed = false;
  if (!open_side) {
    const Torsion torsion = Torsional_Buckling(*stiffener, plate->material.f_y, plate->material.E);
    if (!torsion.examined) {
      if (print_list)
        Qlt_Printf(print_list, "%sDrillknicken der Steifen ist gesondert zu untersuchen %s\n", P,
                   Mark_Exclaim_Violet());
    } else {
      torsion_failed = torsion.failed;
      if (print_list) {
        Print_Torsion_Check(print_list, torsion, detail);
        if (torsion.failed && detail == 1) {
          Qlt_Set_Indent(indent);
          return true;
        }
      }
    }
  }
  Qlt_Set_Indent(indent);
  if (flag) {
    if (full) Print_Red_Line(print_list, "Erforderliche Mindeststeifigkeit der Steifen nicht eingehalten");
    return true;
  }
  return torsion_failed;
}
