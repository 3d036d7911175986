/*
 * Computes what one fastener can carry in shear, bearing and tension, and writes the German
 * derivation of each value as it goes. The three Calc routines do not read each other's results:
 * each starts from the connection record, forms a base resistance in newtons and stores the
 * outcome in its own field. Shear and bearing share the filler-plate reduction and, where it
 * applies, hand their value on to the long-joint routine. Printing follows the arithmetic step by
 * step, so moving a factor also changes which intermediate value the text shows.
 */
#include "connections/bolt_resistances.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolt_tables.h"
#include "connections/fastener_tension.h"
#include "connections/long_joints.h"

namespace {

// Index of the M12 row in kBoltSizes; a size inserted before that row shifts it.
constexpr int kSizeM12 = 4;

const char* Dot() { return Print_Multiplication_Point; }
const char* Prefix() { return Print_Line_Prefix; }
// The text behind a label: ": " at level 2 and more, else nothing.
const char* Label(int level) { return level >= 2 ? ": " : ""; }

// x / γ, or 0 for a partial factor of at most 0.001.
double Divided(double x, double gamma) { return gamma > 0.001 ? x / gamma : 0.0; }

bool Slot_In_Line(int hole) { return hole == kHoleShortSlotInLine || hole == kHoleLongSlotInLine; }
bool Slot_Transverse(int hole) {
  return hole == kHoleShortSlotTransverse || hole == kHoleLongSlotTransverse;
}

// α_v of a thread in the shear plane: 0.6 for 4.6, 5.6 and 8.8, else 0.5.
double Thread_Alpha(int class_index) {
  // The indices are rows of kStrengthClasses: 0 is 4.6, 2 is 5.6 and 5 is 8.8. The other rows,
  // with 10.9 and the stainless classes, get 0.5, and so does an index outside the table.
  return class_index == 0 || class_index == 2 || class_index == 5 ? 0.6 : 0.5;
}

// The diameter of the fastener in the formulas: a rivet's hole, a pin's diameter, else d.
double Formula_Diameter(const Fastener& f) {
  // For a rivet d and d0 are therefore the same bore diameter in the bearing formula.
  if (f.kind == kFastenerRivet) return f.bore_diameter;
  if (f.kind == kFastenerPin) return f.pin_diameter;
  return f.d;
}

// β_p of a filler plate thicker than d/3 (at most 1); 1 without a filler or a thin one.
double Filler_Factor(const BoltedConnection* c, double d) {
  const double t_p = c->filler_thickness;
  // At t_p = d/3 the formula gives 9d/(8d + d) = 1, so the reduction sets in without a jump. For d
  // = 20 mm and t_p = 10 mm the limit is 6.67 mm and the factor is 180/(160 + 30) = 0.947.
  if (!c->filler || t_p <= 0.01 || t_p <= d / 3.0 + 0.001) return 1.0;
  return std::min(1.0, 9.0 * d / (8.0 * d + 3.0 * t_p));
}

// Repeats the thresholds of Filler_Factor to choose the wording, so a limit changed there must
// change here too. The resistance passed in must already contain beta, because it is printed as
// the result. A thin filler is mentioned only from level 2.
void Print_Filler(std::FILE* list, int level, const BoltedConnection* c, double d, double beta,
                  const char* name, bool shear, double resistance) {
  if (!list || !c->filler || c->filler_thickness <= 0.01) return;
  const double t_p = c->filler_thickness;
  if (t_p > d / 3.0 + 0.001) {
    Qlt_Printf(list, "%s%s", Prefix(), name);
    Qlt_Printf(list, " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  %s╗╬\\p╬r"_cp, t_p, d / 3.0,
               shear ? "Abminderungsfaktor " : "");
    if (level >= 2) Qlt_Printf(list, " = 9%sd/(8%sd+3%st╬\\p╬r)"_cp, Dot(), Dot(), Dot());
    if (shear)
      Qlt_Printf(list, " = %.2lf  ê  F╬\\v,Rd╬r = %.3lf kN\n"_cp, beta, resistance / 1000.0);
    else
      Qlt_Printf(list, " = %.3lf  ê  F╬\\b,Rd╬r = %.2lf kN\n"_cp, beta, resistance / 1000.0);
  } else if (level >= 2) {
    Qlt_Printf(list, "%s%s", Prefix(), name);
    Qlt_Printf(list, " mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n"_cp, d / 3.0);
  }
}

}  // namespace

// There are two ways in: a bolt with own_size, the M12 index and a fitting clearance, or the
// two_mm_clearance flag, which bypasses those tests. The class decides last in both cases. The
// factor is set to 1 before the first exit, so a caller may multiply by it whatever the return
// value.
int Is_M12_Two_Mm_Clearance(const Fastener* fastener, double* factor) {
  if (factor) *factor = 1.0;
  if (!fastener) return 0;
  const Fastener& f = *fastener;
  const double x = f.kind_of_hole == kHoleOversize ? f.large_clearance : f.nominal_clearance;
  // The table clearances of M12, 1 mm normal and 3 mm oversize, both lie outside this window,
  // while 2 mm lies inside.
  const bool own_m12 = f.kind == kFastenerBolt && f.own_size && f.table_size_index == kSizeM12 &&
                       x > 1.001 && x < 2.001;
  if (!own_m12 && !f.two_mm_clearance) return 0;
  const int c = f.preload_class_index;
  // Rows 0 and 2 of kStrengthClasses, 4.6 and 5.6, drop out here, as do the stainless rows from 7
  // on.
  if (c != 1 && c != 3 && c != 4 && c != 5 && c != 6) return 0;
  if (factor) *factor = 0.85;
  return 1;
}

// Chooses area, strength and α by the kind of fastener, prints that base value, then applies the
// filler, M12 and long-joint reductions in turn. A kind without a branch keeps F = 0. If the
// connection or its safety factors are missing, F_v_Rd keeps its old value.
int Calc_Shear_Resistance(BoltedConnection* connection, std::FILE* print_list, int level) {
  if (!connection || !connection->safety_factors) return 1;
  BoltedConnection* c = connection;
  const Fastener& f = c->fastener;
  const double gamma = c->safety_factors->gamma_M2;
  // The two handles carry the level: list is null below level 1 and detail below level 2, so later
  // steps need only a null test.
  std::FILE* list = level >= 1 ? print_list : nullptr;
  std::FILE* detail = level >= 2 ? print_list : nullptr;
  const bool pin_bolt = f.kind == kFastenerPin && (c->options & kPinIsBolt);
  double m12_factor = 1.0;
  // Must be known before the hole check: a qualifying M12 bolt is reduced by 0.85 further down
  // instead of leaving as an oversize case.
  const bool m12 = Is_M12_Two_Mm_Clearance(&f, &m12_factor);
  double alpha = 0.6;
  double F = 0.0;
  if (f.kind == kFastenerBolt || f.kind == kFastenerInjectionBolt) {
    if (f.kind_of_hole == kHoleOversize && f.large_clearance > f.nominal_clearance + 0.01 && !m12) {
      if (list)
        Print_Violet_Note(list,
                          "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert "
                          "nachzuweisen"_cp);
      // The 0 stored here comes with the return value 0, so a caller cannot tell from the return
      // value that no resistance was worked out.
      c->F_v_Rd = 0.0;
      return 0;
    }
    // Only ordinary bolts leave here; an injection bolt in the same slot goes on and gets a shear
    // resistance.
    if (f.kind == kFastenerBolt && Slot_In_Line(f.kind_of_hole)) {
      if (detail)
        Qlt_Printf(detail, "%sLangloch in Kraftrichtung: Abschernachweis nicht erforderlich\n",
                   Prefix());
      c->F_v_Rd = 0.0;
      return 0;
    }
  }
  // Anchor bolts share the shank formula only while their thread is outside the shear plane;
  // otherwise the next branch takes them.
  if (f.kind == kFastenerBolt || f.kind == kFastenerInjectionBolt ||
      (f.kind == kFastenerAnchorBolt && !(c->options & kThreadInShearPlane))) {
    double A = f.area;
    if (f.kind != kFastenerAnchorBolt && (c->options & kThreadInShearPlane)) {
      A = f.stress_area;
      alpha = Thread_Alpha(f.preload_class_index);
      if (detail) {
        Qlt_Printf(detail, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf"_cp, Prefix(), alpha);
        if (!f.own_strength) Qlt_Printf(detail, " für FK %s"_cp, Format_Strength_Class(f.class_index));
        Qlt_Printf(detail, ",  A = %.2lf cm²\n"_cp, A / 100.0);
      }
    } else if (detail) {
      Qlt_Printf(detail, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²\n"_cp,
                 Prefix(), alpha, A / 100.0);
    }
    // With γ = 1.25, a class 8.8 bolt with a shank of 201.1 mm² gives 0.6 · 800 · 201.1 / 1.25 =
    // 77.2 kN; cut through a thread of 157 mm² it gives 60.3 kN.
    F = Divided(alpha * f.f_ub * A, gamma);
  } else if (f.kind == kFastenerAnchorBolt) {
    // The clamp keeps α between 0.3695 at 235 N/mm² and 0.248 at 640 N/mm². A steel with 500 N/mm²
    // gives 0.44 - 0.15 = 0.29.
    const double f_yb = std::clamp(f.f_yb, 235.0, 640.0);
    alpha = 0.44 - 0.0003 * f_yb;
    const double A = f.stress_area;
    if (detail)
      Qlt_Printf(detail,
                 "%sAnkerschraube:  ║╬\\v╬r = 0.44-0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = %.1lf N/mm²,  "
                 "A = %.2lf cm²\n"_cp,
                 Prefix(), Dot(), alpha, f_yb, A / 100.0);
    F = Divided(alpha * f.f_ub * A, gamma);
  } else if (f.kind == kFastenerRivet) {
    // A rivet counts with the area of its hole and with the strength of its material record, not
    // with area and f_ub as bolts do.
    const double d0 = f.bore_diameter;
    const double A0 = std::numbers::pi * d0 * d0 / 4.0;
    if (detail)
      Qlt_Printf(detail, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n"_cp,
                 Prefix(), Dot(), A0 / 100.0);
    F = Divided(0.6 * f.material.f_u * A0, gamma);
  } else if (f.kind == kFastenerPin) {
    // A pin flagged as a bolt takes α from its class, a plain pin keeps 0.6; f_u comes from the
    // material record for both.
    if (pin_bolt) alpha = Thread_Alpha(f.preload_class_index);
    const double d = f.pin_diameter;
    const double A = std::numbers::pi * d * d / 4.0;
    if (detail)
      Qlt_Printf(detail, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n"_cp, Prefix(),
                 pin_bolt ? "der Schraube" : "des Bolzens", Dot(), A / 100.0);
    F = Divided(alpha * f.material.f_u * A, gamma);
  }
  // This line shows F before the reductions; the steps below print their own results.
  if (list) {
    if (f.kind == kFastenerPin) {
      Qlt_Printf(list,
                 "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / └╬\\M2╬r = "
                 "%.2lf kN"_cp,
                 Prefix(), Label(level), alpha, Dot(), Dot(), F / 1000.0);
      if (detail) Qlt_Printf(list, ",  f╬\\up╬r = %.1lf N/mm²"_cp, f.material.f_u);
    } else if (f.kind == kFastenerRivet) {
      Qlt_Printf(list,
                 "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / "
                 "└╬\\M2╬r = %.2lf kN"_cp,
                 Prefix(), Label(level), Dot(), Dot(), F / 1000.0);
      if (detail) Qlt_Printf(list, ",  f╬\\ur╬r = %.1lf N/mm²"_cp, f.material.f_u);
    } else {
      Qlt_Printf(list, "%sAbschertragfähigkeit"_cp, Prefix());
      if (c->shear_planes >= 2) Qlt_Printf(list, " je Scherfuge%s", Label(level));
      Qlt_Printf(list, "%s", " F╬\\v,Rd╬r = "_cp);
      Qlt_Printf(list, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN"_cp, Dot(), Dot(), F / 1000.0);
      if (detail)
        Qlt_Printf(list, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, f.f_ub);
      else
        Qlt_Printf(list, ",  ║╬\\v╬r = %.2lf"_cp, alpha);
    }
    Qlt_Printf(list, "\n");
  }
  const double d = Formula_Diameter(f);
  if (f.kind == kFastenerBolt || f.kind == kFastenerInjectionBolt || f.kind == kFastenerRivet ||
      pin_bolt) {
    const double beta = Filler_Factor(c, d);
    // Multiplied in before the call, since Print_Filler shows the reduced value.
    F *= beta;
    Print_Filler(list, level, c, d, beta, pin_bolt ? "Trennschicht" : "Futterblech", true, F);
  }
  if (f.kind == kFastenerBolt || f.kind == kFastenerInjectionBolt || f.kind == kFastenerRivet) {
    if (m12) {
      const double before = F;
      F *= m12_factor;
      if (list) {
        Qlt_Printf(list, "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  "_cp, Prefix());
        Qlt_Printf(list, "F╬\\v,Rd╬r = %.1lf%s%.2lf = %.2lf kN\n"_cp, m12_factor, Dot(),
                   before / 1000.0, F / 1000.0);
      }
    }
    // The return value replaces F; it is a resistance and not a factor to multiply by.
    F = Calc_Long_Joint_Factor("v", print_list, level, c->p1, c->joint_length, d, F);
  }
  c->F_v_Rd = F;
  // The tolerance keeps rounding noise just below 0 from being reported. A negative value is
  // stored all the same.
  return F < -0.001 ? 1 : 0;
}

// Handles one plate per call, so a connection with two plates needs two calls. Pins leave early
// with a formula on the yield strength. The other kinds pass through thickness, strength, α_b,
// k_m, the single-lap limit, and then the hole, filler and long-joint reductions.
int Calc_Bearing_Resistance(BoltedConnection* connection, std::FILE* print_list, int level,
                            int plate) {
  if (!connection || !connection->safety_factors) return 1;
  BoltedConnection* c = connection;
  const Fastener& f = c->fastener;
  const SafetyFactors& sf = *c->safety_factors;
  const bool second = plate == 2;
  const PlateRecord& p = second ? c->plate2 : c->plate1;
  // A reference into the connection: assigning result writes the field of the chosen plate.
  double& result = second ? c->F_b_Rd_2 : c->F_b_Rd_1;
  std::FILE* list = level >= 1 ? print_list : nullptr;
  std::FILE* detail = level >= 2 ? print_list : nullptr;
  if (f.kind == kFastenerPin) {
    const double d = f.pin_diameter;
    // The weaker of plate and pin governs, divided by γ_M0 instead of γ_M2. With 235 N/mm², d = 50
    // mm, t = 20 mm and γ = 1.0 this gives 352.5 kN.
    const double f_y_min = std::min(p.material.f_y, f.material.f_y);
    const double F = Divided(1.5 * f_y_min * d * p.t, sf.gamma_M0);
    if (list) {
      Qlt_Printf(list,
                 "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / └╬\\M0╬r = "
                 "%.2lf kN"_cp,
                 Prefix(), Label(level), Dot(), Dot(), Dot(), F / 1000.0);
      if (detail)
        Qlt_Printf(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, f_y_min, p.t);
      Qlt_Printf(list, "\n");
    }
    result = F;
    return F < -0.001 ? 1 : 0;
  }
  if (f.kind == kFastenerBolt && Slot_In_Line(f.kind_of_hole)) {
    if (detail)
      Qlt_Printf(detail, "%sLangloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n",
                 Prefix());
    result = 0.0;
    return 0;
  }
  // Thickness, reduced for a countersunk head or nut on its side.
  double t = p.t;
  // In a threaded hole the bolt bears on plate 2 only over the engaged thread, so that length
  // stands in for the plate thickness.
  if (second && f.kind == kFastenerBolt && f.threaded_hole) t = f.thread_engagement;
  bool reduced = false;
  if (f.countersunk && (f.kind == kFastenerBolt || f.kind == kFastenerAnchorBolt)) {
    const double own_depth = second ? f.countersink_nut_depth : f.countersink_head_depth;
    // With one shear plane each plate loses half the countersink on its own side, the head for
    // plate 1 and the nut for plate 2: 20 mm with a 10 mm deep head leaves 15 mm. With more planes
    // plate 1 keeps its full thickness.
    if (c->shear_planes <= 1) {
      reduced = own_depth > 0.001;
      t -= own_depth / 2.0;
    } else if (second && own_depth > 0.001) {
      reduced = true;
      t -= std::max(f.countersink_head_depth, f.countersink_nut_depth) / 2.0;
    }
  }
  double f_u = p.material.f_u;
  // The fastener's class decides this, not the plate: indices above 6 are the stainless rows of
  // kStrengthClasses.
  const bool stainless = f.kind == kFastenerBolt && f.class_index > 6;
  // A plate with f_y = 210 and f_u = 520 N/mm² counts with 105 + 312 = 417 N/mm²; the minimum
  // keeps the result from exceeding f_u.
  if (stainless) f_u = std::min(f_u, 0.5 * p.material.f_y + 0.6 * p.material.f_u);
  const double f_ub = f.kind == kFastenerRivet ? f.material.f_u : f.f_ub;
  const double d0 = Hole_Diameter(&f);
  const double d = Formula_Diameter(f);
  const double e1 = second ? c->e1_2 : c->e1;
  const char* which = f.kind == kFastenerRivet ? "r Niet" : " Schraube";
  // α_b in the direction of the force.
  const bool has_p1 = c->p1 > 0.1;
  const bool has_e1 = e1 > 0.1;
  double alpha_b = 1.0;
  const double ratio = f_ub / f_u;
  // A distance of 0.1 mm or less counts as not given. With neither p1 nor e1, α_b stays at 1.0.
  if (has_p1 || has_e1) {
    alpha_b = std::min(ratio, 1.0);
    if (has_p1) {
      // For d0 = 18 mm and p1 = 55 mm this is 55/54 - 0.25 = 0.77. A p1 below 0.75 · d0 makes it
      // negative, which can carry through to the return value 1.
      const double inner = c->p1 / (3.0 * d0) - 0.25;
      alpha_b = std::min(alpha_b, inner);
      if (detail)
        Qlt_Printf(detail,
                   "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  "
                   "(innen liegende%s)\n"_cp,
                   Prefix(), Dot(), inner, which);
    }
    if (has_e1) {
      // For d0 = 18 mm and e1 = 30 mm this is 30/54 = 0.56, which governs over the 0.77 of the
      // inner bolt.
      const double outer = e1 / (3.0 * d0);
      alpha_b = std::min(alpha_b, outer);
      if (detail)
        Qlt_Printf(detail,
                   "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  "
                   "(am Rand liegende%s)\n"_cp,
                   Prefix(), Dot(), outer, which);
    }
    if (detail) {
      Qlt_Printf(detail,
                 "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = "
                 "%.2lf  oder  1.0)\n"_cp,
                 Prefix(), alpha_b, ratio);
      if (stainless)
        Qlt_Printf(detail,
                   "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  (Edelstahl)\n"_cp,
                   Prefix(), Dot(), Dot(), f_u);
    }
  } else if (detail) {
    Qlt_Printf(detail, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.2lf\n"_cp, Prefix(), alpha_b);
  }
  // k_m transverse to the force.
  const bool has_p2 = c->p2 > 0.1;
  const bool has_e2 = c->e2 > 0.1;
  double k_m = 2.5;
  if (has_p2 || has_e2) {
    // Formed outside the p2 test because the edge case below needs it too; without a p2 it is
    // never used.
    const double inner = 1.4 * c->p2 / d0 - 1.7;
    if (has_p2) {
      k_m = std::min(k_m, inner);
      if (detail)
        Qlt_Printf(detail,
                   "%squer zur Kraftrichtung wirkend:  k╬\\m,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.2lf  "
                   "(innen liegende%s)\n"_cp,
                   Prefix(), Dot(), inner, which);
    }
    if (has_e2) {
      double outer = 2.8 * c->e2 / d0 - 1.7;
      // k_m already contains the inner value, so this minimum changes only the printed figure.
      // With d0 = 18 mm and e2 = 25 mm the edge term is 3.89 - 1.7 = 2.19.
      if (has_p2) outer = std::min(outer, inner);
      k_m = std::min(k_m, outer);
      if (detail) {
        char terms[96];
        // The first call leaves a terminated string, so the second can append at its end; the size
        // it is given shrinks by the same length.
        std::snprintf(terms, sizeof terms, "2.8%se╬\\2╬r/d╬\\0╬r-1.7"_cp, Dot());
        if (has_p2)
          std::snprintf(terms + std::strlen(terms), sizeof terms - std::strlen(terms),
                        ", 1.4%sp╬\\2╬r/d╬\\0╬r-1.7"_cp, Dot());
        Qlt_Printf(detail,
                   "%squer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(%s) = %.2lf  (am Rand "
                   "liegende%s)\n"_cp,
                   Prefix(), terms, outer, which);
      }
    }
    if (detail)
      Qlt_Printf(detail,
                 "%s  ê  k╬\\m╬r = %.2lf  (der kleinste Wert von  k╬\\m╬r  oder  2.5)\n"_cp,
                 Prefix(), k_m);
  } else if (detail) {
    Qlt_Printf(detail, "%squer zur Kraftrichtung wirkend:  k╬\\m╬r = %.2lf\n"_cp, Prefix(), k_m);
  }
  // A single-lap joint with one bolt row in the direction of the force: k_m·α_b at most 1.5.
  double product = k_m * alpha_b;
  bool limited = false;
  // Here p1 near 0 means that there is no second row in the direction of the force. For example,
  // k_m = 2.5 and α_b = 0.8 give 2.0, which is cut to 1.5.
  if ((c->options & kSingleLapOneRow) &&
      (f.kind == kFastenerBolt || f.kind == kFastenerInjectionBolt) && c->shear_planes == 1 &&
      c->p1 <= 0.001) {
    if (detail)
      Qlt_Printf(detail,
                 "%s1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  "
                 "k╬\\m╬r%s║╬\\b╬r = %.2lf %s 1.5"_cp,
                 Prefix(), Dot(), product,
                 Compare_Sign_Le(static_cast<float>(product), 1.5f));
    if (product > 1.5) {
      product = 1.5;
      limited = true;
      if (detail) Qlt_Printf(detail, "  ê  k╬\\m╬r%s║╬\\b╬r = %.2lf"_cp, Dot(), product);
    }
    if (detail) Qlt_Printf(detail, "\n");
  }
  // Continuing the example with k_m = 2.19, α_b = 0.56, f_u = 360 N/mm², d = 16 mm, t = 10 mm and
  // γ = 1.25, the unrounded factors give about 56.0 kN.
  double F = Divided(product * f_u * d * t, sf.gamma_M2);
  if (list) {
    Qlt_Printf(list,
               "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\m╬r%s║╬\\b╬r%sf╬\\u╬r%sd%st) / "
               "└╬\\M2╬r = %.2lf kN"_cp,
               Prefix(), Label(level), Dot(), Dot(), Dot(), Dot(), F / 1000.0);
    if (detail) {
      Qlt_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm"_cp, f_u,
                 stainless ? " (s.o.)" : "", t);
      if (reduced)
        Qlt_Printf(list, "%s", " (Senkschraube)");
      else
        Qlt_Printf(list, ",  d = %.1lf mm", d);
    } else if (limited) {
      // k_m and α_b keep their values when the limit applies, so the product is printed; the two
      // single values would not lead to F.
      Qlt_Printf(list, ",  k╬\\m╬r%s║╬\\b╬r = %.2lf"_cp, Dot(), product);
    } else {
      Qlt_Printf(list, ",  k╬\\m╬r = %.2lf,  ║╬\\b╬r = %.2lf"_cp, k_m, alpha_b);
    }
    Qlt_Printf(list, "\n");
  }
  if (f.kind == kFastenerBolt || f.kind == kFastenerInjectionBolt ||
      f.kind == kFastenerAnchorBolt) {
    // One hole reduction applies at most, and rivets get none.
    if (f.kind_of_hole == kHoleOversize) {
      F *= 0.8;
      if (list)
        Qlt_Printf(list,
                   "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert "
                   "(F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                   Prefix(), F / 1000.0);
    } else if (Slot_Transverse(f.kind_of_hole)) {
      F *= 0.6;
      if (list)
        Qlt_Printf(list,
                   "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 "
                   "abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                   Prefix(), F / 1000.0);
    } else if (f.kind == kFastenerInjectionBolt && Slot_In_Line(f.kind_of_hole)) {
      // Injection bolts reach this point because the early exit for in-line slots covers ordinary
      // bolts only.
      F = 0.0;
      if (detail)
        Qlt_Printf(detail,
                   "%sLangloch in Kraftrichtung  ê  keine Lochleibungstragfähigkeit (F╬\\b,Rd╬r = "
                   "0)\n"_cp,
                   Prefix());
    }
  }
  if (f.kind != kFastenerAnchorBolt) {
    const double beta = Filler_Factor(c, d);
    F *= beta;
    Print_Filler(list, level, c, d, beta, "Futterblech", false, F);
  }
  // Anchor bolts take part in this step, unlike in the shear calculation.
  F = Calc_Long_Joint_Factor("b", print_list, level, c->p1, c->joint_length, d, F);
  result = F;
  return F < -0.001 ? 1 : 0;
}

// The kind is tested before the safety factors, so injection bolts and pins return 0 even without
// them, and F_t_Rd keeps its old value.
int Calc_Tension_Resistance(BoltedConnection* connection, std::FILE* print_list, int level) {
  if (!connection) return 1;
  BoltedConnection* c = connection;
  const Fastener& f = c->fastener;
  if (f.kind == kFastenerInjectionBolt || f.kind == kFastenerPin) return 0;
  if (!c->safety_factors) return 1;
  const SafetyFactors& sf = *c->safety_factors;
  std::FILE* list = level >= 1 ? print_list : nullptr;
  // Opens a line without ending it: the tension routine gets the same handle next, and the line
  // break follows after it.
  if (list)
    Qlt_Printf(list, "%s%s%s ", Prefix(),
               f.kind == kFastenerRivet ? "Zugtragfähigkeit eines Niets"_cp
                                        : "Zugtragfähigkeit einer Schraube"_cp,
               Label(level));
  const double F =
      Calc_Fastener_Tension_Resistance(&f, 0, sf.gamma_M2, sf.gamma_M7, list, level);
  if (list) Qlt_Printf(list, "\n");
  c->F_t_Rd = F;
  return F < -0.001 ? 1 : 0;
}
