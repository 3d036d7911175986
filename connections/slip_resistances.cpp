/*
 * Calculates slip, punching, block tearing and angle resistances and prints their derivations. The
 * slip and punching routines take their input from a BoltedConnection, store the resistance in it
 * and return 0 or 1, while block tearing and the angle take plain numbers and return the
 * resistance itself. Both slip routines run through Calc_Slip_Resistance. The safety factors and,
 * for slip under tension, the tension force have to be in the connection beforehand. Calculation
 * is in N and mm; the printed forces are in kN.
 */
#include "connections/slip_resistances.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "base/toollib/numeric_tools.h"
#include "connections/bolt_tables.h"
#include "connections/fastener_tension.h"

namespace {

const char* Dot() { return Print_Multiplication_Point; }
const char* Prefix() { return Print_Line_Prefix; }
const char* Label(int level) { return level >= 2 ? ": " : ""; }
// A factor too small to divide by gives 0. The callers that return a status treat that 0 as
// success, since they report an error below -0.001.
double Divided(double x, double gamma) { return gamma > 0.001 ? x / gamma : 0.0; }

// The hole texts of the slip resistance at the ultimate and at the serviceability limit.
const char* Hole_Text(int hole, bool serviceability) {
  // The kind of hole is the index into both tables, so their entries have to keep the order of the
  // hole constants.
  static const char* const kUltimate[] = {
      "normales Lochspiel", "übergroßes Loch"_cp, "kurzes Langloch s zur Kraftrichtung",
      "kurzes Langloch p zur Kraftrichtung", "großes Langloch s zur Kraftrichtung"_cp,
      "großes Langloch p zur Kraftrichtung"_cp};
  static const char* const kServiceability[] = {
      "normales Lochspiel",
      "übergroßes Loch"_cp,
      "kurzes Langloch, Längsachse quer zur Kraftrichtung"_cp,
      "kurzes Langloch, Längsachse parallel zur Kraftrichtung"_cp,
      "großes Langloch, Längsachse quer zur Kraftrichtung"_cp,
      "großes Langloch, Längsachse parallel zur Kraftrichtung"_cp};
  if (hole < kHoleNormal || hole > kHoleLongSlotInLine) return "";
  return serviceability ? kServiceability[hole] : kUltimate[hole];
}

// Serves both limit states: the switch selects the partial factor, the tension force, the texts
// and the field for the result. A rivet or an early error leaves F_p_C and the resistance fields
// as they were.
int Calc_Slip_Resistance(BoltedConnection* connection, std::FILE* print_list, int level,
                         bool serviceability) {
  if (!connection || !connection->safety_factors) return 1;
  BoltedConnection* c = connection;
  const Fastener& f = c->fastener;
  if (f.kind == kFastenerRivet) return 0;
  if (!f.slip_resistant) {
    if (print_list)
      Print_Red_Line(print_list, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
    return 1;
  }
  const double k_s = Slip_Factor_Of_Hole(f.kind_of_hole);
  // Each shear plane counts as one friction surface.
  const int n = c->shear_planes;
  const double mu = Friction_Coefficient(c->friction_class);
  const double gamma =
      serviceability ? c->safety_factors->gamma_M3_ser : c->safety_factors->gamma_M3;
  // From here on list is null at level 0, which keeps the derivation out of the print.
  std::FILE* list = level >= 1 ? print_list : nullptr;
  if (list && level >= 2) {
    Qlt_Printf(list, "%s%s\n", Prefix(),
               serviceability ? "Bemessungswert des Gleitwiderstands im GZG:"
                              : "Bemessungswert des Gleitwiderstands:");
    Qlt_Printf(list, "%s%s  ê  Beiwert k╬\\s╬r = %.2lf\n"_cp, Prefix(),
               Hole_Text(f.kind_of_hole, serviceability), k_s);
    Qlt_Printf(list, "%sAnzahl Reibflächen n = %d\n"_cp, Prefix(), n);
  }
  if (list) Qlt_Printf(list, "%sVorspannkraft ", Prefix());
  // The computed F_p,C, or a given preload below it.
  double preload = Calc_Design_Preload(f.f_ub, f.stress_area, 0.0, nullptr, level);
  // The preload above was computed without printing, because it is not yet known which value will
  // be used. The margin of 0.1 N lets a given value equal to the computed one count as given.
  // Against a computed 172000 N, a given 150000 N is used and a given 180000 N is ignored.
  const bool given = f.preload > 0.001 && f.preload < preload + 0.1;
  if (given) {
    preload = f.preload;
    if (print_list) Qlt_Printf(print_list, "F╬\\p,C╬r = %.1lf kN"_cp, preload / 1000.0);
  } else if (print_list) {
    // Called again for its printed derivation; the value is already in preload.
    Calc_Design_Preload(f.f_ub, f.stress_area, 0.0, print_list, level);
  }
  c->F_p_C = preload;
  const double tension = serviceability ? c->F_t_Ed_ser : c->F_t_Ed;
  double resistance = 0.0;
  // Tension reduces the slip resistance for a bolt with a tension category. In all other cases the
  // full preload counts, even if a tension force is entered.
  if (f.kind == kFastenerBolt && c->tension_category > 0 && tension > 0.001) {
    // With k_s = 1, n = 1, μ = 0.5, a preload of 172000 N, a tension of 50000 N and γ = 1.25 this
    // is 0.5 · (172000 - 40000) / 1.25 = 52800 N; without tension it would be 68800 N. A tension
    // above 215000 N makes the bracket negative, and the routine then returns 1.
    resistance = Divided(k_s * n * mu * (preload - 0.8 * tension), gamma);
    if (list) {
      Qlt_Printf(list, ",  Zugkraft F╬\\t,Ed╬r = %.1lf kN\n"_cp, c->F_t_Ed / 1000.0);
      if (serviceability) {
        Qlt_Printf(list, "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n",
                   Prefix(), Label(level));
        Qlt_Printf(list,
                   "%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed,ser╬r)) / "
                   "└╬\\M3,ser╬r = %.2lf kN"_cp,
                   Prefix(), Dot(), Dot(), Dot(), Dot(), resistance / 1000.0);
      } else {
        Qlt_Printf(list, "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n",
                   Prefix(), Label(level));
        Qlt_Printf(list,
                   "%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)) / └╬\\M3╬r = "
                   "%.2lf kN"_cp,
                   Prefix(), Dot(), Dot(), Dot(), Dot(), resistance / 1000.0);
      }
    }
  } else {
    resistance = Divided(k_s * n * mu * preload, gamma);
    if (list) {
      Qlt_Printf(list, "\n");
      if (serviceability)
        Qlt_Printf(list,
                   "%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / "
                   "└╬\\M3,ser╬r = %.2lf kN"_cp,
                   Prefix(), Label(level), Dot(), Dot(), Dot(), resistance / 1000.0);
      else
        Qlt_Printf(list,
                   "%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3╬r = "
                   "%.2lf kN"_cp,
                   Prefix(), Label(level), Dot(), Dot(), Dot(), resistance / 1000.0);
    }
  }
  if (list) {
    // At level 2 these two values already have lines of their own above.
    if (level == 1) Qlt_Printf(list, ",  k╬\\s╬r = %.2lf,  n = %d"_cp, k_s, n);
    Qlt_Printf(list, "\n");
  }
  (serviceability ? c->F_s_Rd_ser : c->F_s_Rd) = resistance;
  return resistance < -0.001 ? 1 : 0;
}

// β of an angle: `low` up to p1 = 2.5 d0, 0.7 from 5 d0, linear between.
double Angle_Factor(double p1, double d0, double low) {
  // The margins of 0.001 put a spacing that sits on a limit onto the constant value. They also
  // catch d0 = 0, so the segment below has a length whenever it is reached.
  if (p1 <= 2.5 * d0 + 0.001) return low;
  if (p1 >= 5.0 * d0 - 0.001) return 0.7;
  double beta = low;
  // For d0 = 22 the segment runs from 55 to 110 mm. A spacing of 82.5 mm lies halfway, which gives
  // 0.55 for a low value of 0.4 and 0.6 for 0.5.
  Interpolate_On_Segment(2.5 * d0, low, 5.0 * d0, 0.7, p1, &beta);
  return beta;
}

}  // namespace

// Both limit states write F_p_C, so it holds the preload of the call made last.
int Calc_Slip_Resistance_ULS(BoltedConnection* connection, std::FILE* print_list, int level) {
  return Calc_Slip_Resistance(connection, print_list, level, false);
}

int Calc_Slip_Resistance_SLS(BoltedConnection* connection, std::FILE* print_list, int level) {
  return Calc_Slip_Resistance(connection, print_list, level, true);
}

int Calc_Punching_Resistance(BoltedConnection* connection, std::FILE* print_list, int level) {
  if (!connection || !connection->safety_factors) return 1;
  BoltedConnection* c = connection;
  const Fastener& f = c->fastener;
  // For these fasteners B_p_Rd is not written and keeps its earlier value.
  if ((f.kind == kFastenerBolt && f.threaded_hole) || f.kind == kFastenerAnchorBolt ||
      (f.kind == kFastenerRivet && !f.countersunk))
    return 0;
  // The resistance grows with t · f_u, so with at most one shear plane the plate with the smaller
  // product governs, not simply the thinner one: 10 mm at 360 N/mm² (3600) comes before 8 mm at
  // 490 N/mm² (3920). With more shear planes plate 2 is taken without comparison.
  const PlateRecord* plate = &c->plate2;
  if (c->shear_planes <= 1 &&
      c->plate1.t * c->plate1.material.f_u < c->plate2.t * c->plate2.material.f_u)
    plate = &c->plate1;
  const double t_p = plate->t;
  const double f_u = plate->material.f_u;
  // The mean of the widths across flats and corners: 30 and 34.6 mm give 32.3 mm. With t_p = 10
  // mm, f_u = 360 N/mm² and γ_M2 = 1.25 the resistance becomes about 175.3 kN. A countersunk head
  // can lower the diameter, not raise it.
  double d_m = (f.width_across_flats + f.width_across_corners) / 2.0;
  if (f.countersunk) d_m = std::min(d_m, f.countersunk_head_diameter);
  const double resistance =
      Divided(0.6 * std::numbers::pi * d_m * t_p * f_u, c->safety_factors->gamma_M2);
  c->B_p_Rd = resistance;
  if (print_list) {
    Qlt_Printf(print_list, "%s", Prefix());
    if (level >= 1) {
      Qlt_Printf(print_list, "Durchstanztragfähigkeit %s%s "_cp,
                 f.kind == kFastenerRivet ? "eines Niets" : "einer Schraube", Label(level));
      Qlt_Printf(print_list, "%s", "B╬\\p,Rd╬r"_cp);
      Qlt_Printf(print_list, " = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r)) / └╬\\M2╬r"_cp, Dot(), Dot(),
                 Dot(), Dot());
    } else {
      Qlt_Printf(print_list, "%s", "B╬\\p,Rd╬r"_cp);
    }
    Qlt_Printf(print_list, " = %.2lf kN", resistance / 1000.0);
    if (level >= 2) {
      Qlt_Printf(print_list, ",  d╬\\m╬r = %.1lf mm"_cp, d_m);
      Qlt_Printf(print_list, ",  t╬\\p╬r = %.1lf mm"_cp, t_p);
    }
    Qlt_Printf(print_list, "\n");
  }
  return resistance < -0.001 ? 1 : 0;
}

double Calc_Block_Tearing(int symmetric, double thickness_factor, double area_tension,
                          double area_shear, double, double f_y, double f_u, double gamma_M0,
                          double gamma_M2, std::FILE* print_list, int level) {
  // Both factors are divisors below, so they are tested before any division. One area alone is
  // enough to continue.
  if (gamma_M2 < 0.001 || gamma_M0 < 0.001 || (area_tension < 0.001 && area_shear < 0.001))
    return 0.0;
  const double A_nt = thickness_factor * area_tension;
  const double A_nv = thickness_factor * area_shear;
  const bool shear = area_shear >= 0.001;
  // Without a shear area k is 1 even for a group that is not symmetric.
  const bool concentric = symmetric || !shear;
  const double k = concentric ? 1.0 : 0.5;
  // For A_nt = 400 mm², A_nv = 1000 mm², f_u = 360, f_y = 235, γ_M2 = 1.25 and γ_M0 = 1.0 the
  // terms are 115200 N and about 135677 N, together 250.88 kN. An eccentric group halves the first
  // term alone and reaches 193.28 kN.
  const double resistance = k * f_u * A_nt / gamma_M2 + f_y * A_nv / (std::sqrt(3.0) * gamma_M0);
  std::FILE* list = level >= 1 ? print_list : nullptr;
  if (!list) return resistance;
  if (level >= 2)
    Qlt_Printf(list, "%s%s\n", Prefix(),
               concentric ? "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung"
                          : "Schraubengruppe unter exzentrischer Belastung");
  if (!shear) {
    Qlt_Printf(list, "%sZugwiderstand (ohne Schubanteil) ", Prefix());
    Qlt_Printf(list, "V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp, Dot(),
               resistance / 1000.0);
    if (level >= 2) {
      Qlt_Printf(list, ",  A╬\\nt╬r = %.1lf mm²"_cp, A_nt);
      Qlt_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
    }
  } else {
    // Stays empty for k = 1, so the printed formula shows the factor 0.5 just when it was applied.
    char factor[32] = "";
    if (!concentric) std::snprintf(factor, sizeof factor, "0.5%s", Dot());
    Qlt_Printf(list, "%sZug-Schubwiderstand ", Prefix());
    Qlt_Printf(list,
               "V╬\\eff,Rd╬r = (%sA╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / "
               "└╬\\M0╬r = %.2lf kN"_cp,
               factor, Dot(), Dot(), resistance / 1000.0);
    if (level >= 2) {
      Qlt_Printf(list, "\n%s", Prefix());
      Qlt_Printf(list, "  A╬\\nt╬r = %.1lf mm²"_cp, A_nt);
      Qlt_Printf(list, ",  A╬\\nv╬r = %.1lf mm²"_cp, A_nv);
      Qlt_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
      Qlt_Printf(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
    }
  }
  Qlt_Printf(list, "\n");
  return resistance;
}

double Calc_Angle_One_Leg(int bolts, double, double p1, double e2, double d0, double t,
                          double net_area, double, double f_u, double gamma_M2, int,
                          std::FILE* print_list, int level) {
  std::FILE* list = level >= 1 ? print_list : nullptr;
  double resistance = 0.0;
  // One bolt, or a row without a spacing, is governed by the edge distance e2 instead of the net
  // area. With e2 = 35, d0 = 22, t = 8, f_u = 360 and γ_M2 = 1.25 this gives 2 · 24 · 8 · 360 /
  // 1.25 = 110592 N. An e2 below half of d0 makes the result negative, and it is returned that
  // way.
  if (bolts == 1 || p1 < 0.001) {
    resistance = Divided(2.0 * (e2 - 0.5 * d0) * t * f_u, gamma_M2);
    if (list)
      Qlt_Printf(list,
                 "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / └╬\\M2╬r = "
                 "%.2lf kN"_cp,
                 Prefix(), Dot(), Dot(), Dot(), Dot(), resistance / 1000.0);
  } else {
    const bool two = bolts == 2;
    // Two bolts start from 0.4; any other number that gets here starts from 0.5 and is printed
    // with the index 3.
    const double beta = Angle_Factor(p1, d0, two ? 0.4 : 0.5);
    resistance = Divided(beta * net_area * f_u, gamma_M2);
    if (list) {
      if (level >= 2)
        Qlt_Printf(list, "%sAbminderungsbeiwert ╗╬\\%s╬r = %.2lf für p╬\\1╬r = %.1lf mm\n"_cp,
                   Prefix(), two ? "2" : "3", beta, p1);
      Qlt_Printf(list,
                 "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\%s╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                 Prefix(), two ? "2" : "3", Dot(), Dot(), resistance / 1000.0);
    }
  }
  // Both branches leave their line open, and it is finished here.
  if (list) {
    if (level >= 2) Qlt_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
    Qlt_Printf(list, "\n");
  }
  return resistance;
}
