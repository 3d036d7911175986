/*
 * Works out tension resistances, preloads and elongation lengths of fasteners and writes each
 * formula into the print list as it goes. The numbers do not depend on the list: a null list drops
 * only the text. The tension resistance computes its own value, asks the preload calculation
 * silently for a possible lower limit, and then prints whichever of the two governs. Nothing is
 * kept between calls. The printed formulas repeat the factors of the calculation as plain text, so
 * both must change together.
 */
#include "connections/fastener_tension.h"

#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolt_tables.h"

namespace {

const char* Dot() { return Print_Multiplication_Point; }

// A factor within 0.001 of 1 counts as characteristic: the formula then drops the division by γ_M2
// and the caller writes F_t,Rk.
bool Is_One(double gamma) { return std::fabs(gamma - 1.0) <= 0.001; }

// The formula of F_t,Rd behind "F_t,Rd = " at a detail level of 1 and more.
void Print_Tension_Formula(const Fastener* f, int fracture, double gamma, double k, double value,
                           std::FILE* list, int detail) {
  const bool characteristic = Is_One(gamma);
  const double kN = value / 1000.0;
  if (f->kind == kFastenerRivet) {
    // The caller's k is 0.42 here; it is printed as 0.7 times the 0.6 that follows, so the two
    // literals must keep that product.
    if (f->countersunk) Qlt_Printf(list, "0.7%s", Dot());
    if (characteristic)
      Qlt_Printf(list, "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN"_cp, Dot(), Dot(), kN);
    else
      Qlt_Printf(list, "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN"_cp, Dot(), Dot(), kN);
    if (detail >= 2) {
      if (f->countersunk) Qlt_Printf(list, "%s", " (Senkniet)");
      const double d0 = f->bore_diameter;
      Qlt_Printf(list, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²"_cp, f->material.f_u,
                 std::numbers::pi * d0 * d0 / 4.0);
    }
    return;
  }
  if (fracture) {
    if (characteristic)
      Qlt_Printf(list, "f╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp, Dot(), kN);
    else
      Qlt_Printf(list, "(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp, Dot(), kN);
    if (detail >= 2) Qlt_Printf(list, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²"_cp, f->f_ub);
    return;
  }
  if (characteristic)
    Qlt_Printf(list, "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp, Dot(), Dot(), kN);
  else
    Qlt_Printf(list, "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp, Dot(), Dot(), kN);
  Qlt_Printf(list, ",  k╬\\2╬r = %.2lf"_cp, k);
  if (detail >= 2) {
    if (f->countersunk) Qlt_Printf(list, "%s", " (Senkschraube)");
    Qlt_Printf(list, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, f->f_ub);
  }
}

}  // namespace

// Example: f_ub = 1000 and A_s = 245 give 171500 N; with γ_M7 = 1.1 the result is 155909 N,
// printed as 155.9 kN. Passing 0 for γ_M7 asks for the undivided F_p,C, and the same flag switches
// the index d in the printed symbol.
double Calc_Design_Preload(double f_ub, double stress_area, double gamma_M7, std::FILE* print_list,
                           int detail) {
  const bool design = gamma_M7 > 0.001;
  double preload = 0.7 * f_ub * stress_area;
  if (design) preload /= gamma_M7;
  if (print_list) {
    Qlt_Printf(print_list, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r"_cp, design ? "d" : "", Dot(),
               Dot());
    if (design) Qlt_Printf(print_list, "%s", " / └╬\\M7╬r"_cp);
    Qlt_Printf(print_list, " = %.1lf kN", preload / 1000.0);
    if (detail >= 2)
      Qlt_Printf(print_list, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_ub,
                 stress_area);
  }
  return preload;
}

double Calc_Standard_Preload(double f_yb, double stress_area, std::FILE* print_list, int detail) {
  const double preload = 0.7 * f_yb * stress_area;
  if (print_list) {
    Qlt_Printf(print_list, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Dot(), Dot());
    Qlt_Printf(print_list, " = %.1lf kN", preload / 1000.0);
    if (detail >= 2)
      Qlt_Printf(print_list, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_yb,
                 stress_area);
  }
  return preload;
}

double Calc_Loosening_Preload(double f_yb, double stress_area, std::FILE* print_list,
                              int detail) {
  const double standard = 0.7 * f_yb * stress_area;
  const double preload = 0.5 * standard;
  if (print_list) {
    Qlt_Printf(print_list, "0.5%sF╬\\p,C╬r*"_cp, Dot());
    Qlt_Printf(print_list, " = %.1lf kN", preload / 1000.0);
    // The second line opens with its own line break and prefix because the first is still
    // unfinished; like the first, it stays open for the caller to end.
    if (detail >= 1) {
      Qlt_Printf(print_list, "\n%s  ", Print_Line_Prefix);
      Qlt_Printf(print_list, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Dot(), Dot());
      Qlt_Printf(print_list, " = %.1lf kN", standard / 1000.0);
    }
  }
  return preload;
}

double Calc_Fastener_Tension_Resistance(const Fastener* fastener, int fracture, double gamma,
                                        double gamma_M7, std::FILE* print_list, int detail) {
  if (!fastener || gamma < 0.001) return 0.0;
  const Fastener* f = fastener;
  double k = 0.0;
  double resistance = 0.0;
  if (f->kind == kFastenerRivet) {
    const double d0 = f->bore_diameter;
    k = f->countersunk ? 0.42 : 0.6;
    resistance = k * f->material.f_u * std::numbers::pi * d0 * d0 / 4.0 / gamma;
  } else {
    // 0.63 is 0.9 reduced by the 0.7 of a countersunk head. The fracture flag wins over
    // countersinking.
    k = fracture ? 1.0 : (f->countersunk ? 0.63 : 0.9);
    resistance = k * f->f_ub * f->stress_area / gamma;
  }
  if (f->kind == kFastenerBolt && f->preloaded && f->slip_resistant && gamma_M7 > 0.01) {
    const bool given = f->preload > 0.01;
    // A preload given in the record is taken as the undivided value and replaces the formula. The
    // calculation gets a null list because it is not yet known whether the preload governs; if it
    // does, the same function is called again to print.
    const double design_preload =
        given ? f->preload / gamma_M7 : Calc_Design_Preload(f->f_ub, f->stress_area, gamma_M7,
                                                            nullptr, detail);
    // Example: f_ub = 1000, A_s = 245 and γ = 1.25 give 176400 N; the 155909 N from γ_M7 = 1.1 is
    // smaller, so it is returned. A preload of practically zero is passed over, as it would
    // otherwise wipe out the resistance; equal values keep the tension formula.
    if (design_preload > 0.001 && design_preload < resistance - 0.001) {
      if (print_list) {
        Qlt_Printf(print_list, "%s", "F╬\\t,Rd╬r = "_cp);
        if (given) {
          if (gamma_M7 > 0.1)
            Qlt_Printf(print_list, "F╬\\p,C%s╬r = F╬\\p,C╬r / └╬\\M7╬r"_cp, "d");
          else
            Qlt_Printf(print_list, "%s", "F╬\\p,C╬r"_cp);
          Qlt_Printf(print_list, " = %.1lf kN", design_preload / 1000.0);
        } else {
          Calc_Design_Preload(f->f_ub, f->stress_area, gamma_M7, print_list, detail);
        }
      }
      return design_preload;
    }
  }
  if (print_list) {
    Qlt_Printf(print_list, "%s", Is_One(gamma) ? "F╬\\t,Rk╬r = "_cp : "F╬\\t,Rd╬r = "_cp);
    if (detail <= 0)
      Qlt_Printf(print_list, "%.2lf kN", resistance / 1000.0);
    else
      Print_Tension_Formula(f, fracture, gamma, k, resistance, print_list, detail);
  }
  return resistance;
}

double Calc_Bolt_Elongation_Length(const Fastener* fastener, double clamped_thickness,
                                   std::FILE* print_list, int detail) {
  if (!fastener) return 0.0;
  const Fastener* f = fastener;
  const double t_p =
      Get_Washer_Thickness(f->size_index, f->washer_thickness, f->large_width_across_flats);
  const double t_k = f->head_height;
  const double t_m = f->nut_height;
  const double t = clamped_thickness;
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  const bool heading = detail >= 2;
  double length = 0.0;
  if (f->kind == kFastenerAnchorBolt) {
    length = 8.0 * f->d + t + t_p + t_k / 2.0;
    if (list && heading) Qlt_Printf(list, "%sDehnlänge einer Ankerschraube "_cp, Print_Line_Prefix);
    if (list)
      Qlt_Printf(list, "L╬\\b╬r = 8%sd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = %.1lf mm"_cp, Dot(),
                 length);
  } else if (f->countersunk) {
    // A countersunk end adds no length of its own, so its half head or half nut drops out together
    // with its washer. With the head sunk and the nut outside, t = 40, t_p = 3 and t_m = 16 give
    // 40 + 3 + 8 = 51 mm.
    const bool head = f->countersink_head_depth <= 0.001;
    const bool head_washer = head && f->washer_sides == 2;
    const bool nut = f->countersink_nut_depth <= 0.001;
    length = t + (head ? t_k / 2.0 : 0.0) + (head_washer ? t_p : 0.0) +
             (nut ? t_p + t_m / 2.0 : 0.0);
    if (list && heading) Qlt_Printf(list, "%sDehnlänge einer Senkschraube "_cp, Print_Line_Prefix);
    if (list) {
      Qlt_Printf(list, "%s", "L╬\\b╬r = t╬\\ges╬r"_cp);
      if (head) Qlt_Printf(list, "%s", " + t╬\\k╬r/2"_cp);
      if (head_washer) Qlt_Printf(list, "%s", " + t╬\\p╬r"_cp);
      if (nut) Qlt_Printf(list, "%s", " + t╬\\p╬r + t╬\\m╬r/2"_cp);
      Qlt_Printf(list, " = %.1lf mm", length);
    }
  } else {
    const bool two = f->washer_sides == 2;
    // Example: t = 40, t_p = 3, t_k = 13 and t_m = 16 give 40 + 6 + 14.5 = 60.5 mm with washers on
    // both sides, 57.5 mm otherwise. A washer_sides other than 2 counts as one washer.
    length = t + (two ? 2.0 : 1.0) * t_p + (t_k + t_m) / 2.0;
    if (list && heading) Qlt_Printf(list, "%sDehnlänge einer Schraube "_cp, Print_Line_Prefix);
    if (list) {
      char factor[32] = "";
      if (two) std::snprintf(factor, sizeof factor, "2%s", Dot());
      Qlt_Printf(list, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm"_cp,
                 factor, length);
    }
  }
  if (list) {
    Qlt_Printf(list, ",  t╬\\ges╬r = %.1lf mm"_cp, t);
    if (heading) Qlt_Printf(list, "\n");
  }
  return length;
}
