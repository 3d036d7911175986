/*
 * Checks a weld connection from input rules through resistance and utilisation to the printed
 * verdict. Calc_Weld_Connection clears the results, refreshes the factors, runs
 * Check_Slot_Plug_Weld unless told to skip it, and branches by weld kind. The steps share one
 * WeldConnection; some change its angle or throat for a while and put it back before returning.
 * The filler plate check reads U_max and so has to follow the fillet weld check. A failure ends
 * with U_max = -1, which counts as not satisfied in the verdict.
 */
#include "connections/weld_connection_check.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/resistance_lines.h"
#include "connections/weld_checks.h"
#include "connections/weld_throat.h"
#include "connections/weld_throat_forces.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

// Slack for mm, degrees, N/m and utilisations alike: a hole of 39.9995 mm still passes against a
// required 40 mm.
constexpr double kTolerance = 0.001;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

// Check_Slot_Plug_Weld clears normal force and moments of these kinds and treats them as welded
// from one side.
bool Is_Shear_Only(const Weld& w) { return w.kind == kWeldSlot || w.kind == kWeldPlug; }

// A limit of the hole geometry: the line (violated, or with print_always) and the message box;
// 1 when violated.
int Hole_Rule(std::FILE* list, int message_flag, int print_always, bool violated,
              const char* line_format, double value, const char* sign, double limit,
              const char* box_format, double box_limit) {
  if (list && (violated || print_always)) {
    Qlt_Printf(list, line_format, Print_Line_Prefix, value, sign, limit);
    Qlt_Printf(list, "  %s\n", violated ? Mark_Not_Ok() : Mark_Ok_Violet());
  }
  if (!violated) return 0;
  if (message_flag) PrintMessage(box_format, value, box_limit);
  return 1;
}

// The penetration of a deep-penetration fillet weld is at most what the throat reaches in the
// angle of the joint (and, welded on both faces, half the part less its unwelded share).
void Limit_Penetration(Weld& w, int side, double t2) {
  const double theta = w.theta * kDegree;
  // Only ever lowers the penetration. Extreme angles can make the formula infinite or negative;
  // such a value, or one up to 0.1 mm, is dropped.
  auto limit = [&w](double v) {
    if (std::isfinite(v) && v > 0.1 && v < w.penetration) w.penetration = v;
  };
  // At 90° this is a/0.707 - 0.707 a = 0.707 a: a 5 mm throat allows 3.5 mm of penetration.
  limit(w.a / std::cos(theta / 2.0) - w.a * std::sin(theta / 2.0) / std::sin(kPi - theta));
  if (side != kWeldBothSides) return;
  // c stays unwelded between the two roots: t2 = 20 mm gives c = 4 mm and at most 8 mm per side,
  // t2 = 10 mm gives 3 mm and 3.5 mm.
  const double c = t2 > 15.0 ? 0.2 * t2 : 3.0;
  if (t2 - c > 0.2) w.penetration = std::min(w.penetration, (t2 - c) / 2.0);
  // The weld on the other face sits in the supplementary angle; both share one penetration field,
  // so the smaller limit governs.
  const double other = kPi - theta;
  limit(w.a / std::cos(other / 2.0) - w.a * std::sin(other / 2.0) / std::sin(theta));
}

// Returns 1 when a hole rule is broken, 0 for fillet and butt welds. A plug weld is tested for
// diameter and thickness even if the first fails, so both get reported.
int Check_Hole_Geometry(WeldConnection& c, std::FILE* list, int message_flag, int print_always) {
  const Weld& w = c.weld;
  const double t1 = c.plate_1.t;
  const char* const dot = Print_Multiplication_Point;
  const char* const box_d = "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm";
  int error = 0;
  if (w.kind == kWeldSlot) {
    // A 10 mm part needs d = 40 mm for a slot, but only 18 mm for a plug weld.
    const double d_min = 4.0 * t1;
    if (list && (w.d < d_min - kTolerance || print_always)) {
      Qlt_Printf(list, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", Print_Line_Prefix, w.d,
                 Compare_Sign_Le(static_cast<float>(w.d), static_cast<float>(d_min)), dot, d_min);
      Qlt_Printf(list, "  %s\n", w.d < d_min - kTolerance ? Mark_Not_Ok() : Mark_Ok_Violet());
    }
    if (w.d < d_min - kTolerance) {
      error = 1;
      if (message_flag) PrintMessage(box_d, w.d, d_min);
    }
    return error;
  }
  if (w.kind != kWeldPlug) return 0;
  const double d_min = t1 + 8.0;
  error |= Hole_Rule(list, message_flag, print_always, w.d < d_min - kTolerance,
                     "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", w.d,
                     Compare_Sign_Le(static_cast<float>(w.d), static_cast<float>(d_min)), d_min,
                     box_d, d_min);
  // Up to 16 mm the weld has to fill the hole exactly, so a larger throat is refused as well as a
  // smaller one.
  if (t1 <= 16.0 + kTolerance) {
    const bool violated = std::fabs(w.a - t1) > kTolerance;
    error |= Hole_Rule(list, message_flag, print_always, violated,
                       "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm"_cp,
                       w.a, violated ? "!=" : "=", t1,
                       "Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm"_cp, t1);
  } else {
    const bool thick = t1 >= 32.0 - kTolerance;
    // t1 = 20 mm needs 16 mm, t1 = 40 mm needs 20 mm; both cases meet at t1 = 32 mm, so the
    // tolerance in the choice causes no jump.
    const double a_min = thick ? t1 / 2.0 : 16.0;
    error |= Hole_Rule(list, message_flag, print_always, w.a < a_min - kTolerance,
                       thick ? "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = "
                               "%.1lf mm"_cp
                             : "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm"_cp,
                       w.a, Compare_Sign_Ge(static_cast<float>(w.a), static_cast<float>(a_min)),
                       a_min, "Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm"_cp, a_min);
  }
  return error;
}

// The negative verdict of a check that ends before it is made.
void Print_Refusal_Verdict(const WeldConnection& c, std::FILE* list) {
  if (!c.forces || !c.summary || !list) return;
  Qlt_Add_Space_Before(0.3);
  Qlt_Printf(list, "%s╬B%s\n"_cp, Print_Line_Prefix, Verdict_Not_Satisfied());
  Print_EC3_1_8_Note(list);
}

void Print_Angle(std::FILE* list, int detail, double angle) {
  Qlt_Printf(list, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n"_cp, Print_Line_Prefix,
             detail >= 2 ? "╬H"_cp : "", angle);
}

// A two-sided weld between parts at an angle other than 90° is two different welds.
bool Two_Different_Welds(const WeldConnection& c) {
  return c.side == kWeldBothSides && c.weld.theta > 0.1 && std::fabs(c.weld.theta - 90.0) > kTolerance;
}

// For two different welds both angles are checked, 60° and 120° for an entered 60°. U_max is only
// raised, so the worse side governs.
int Check_Fillet_Kind(WeldConnection& c, std::FILE* list, int detail, const char* label) {
  if (!Two_Different_Welds(c)) return Check_Fillet_Weld(&c, list, detail, label);
  const double theta = c.weld.theta;
  int failed = 0;
  for (double angle : {theta, 180.0 - theta}) {
    Print_Angle(list, detail, angle);
    c.weld.theta = angle;
    failed |= Check_Fillet_Weld(&c, list, detail, label);
  }
  // The filler plate check and the caller need the entered angle again.
  c.weld.theta = theta;
  return failed;
}

// Check_Butt_Weld gets the supplementary angle first, and the entered one only for a partially
// penetrated weld with two different sides. A one-sided weld at 60° is therefore checked once,
// with 120°.
int Check_Butt_Kind(WeldConnection& c, std::FILE* list, int detail, const char* label) {
  const double theta = c.weld.theta;
  const bool twice = !c.weld.full_penetration && Two_Different_Welds(c);
  // Parts in line keep their angle of 0, which would otherwise turn into 180°.
  if (theta > 0.1) c.weld.theta = 180.0 - theta;
  if (twice) Print_Angle(list, detail, c.weld.theta);
  int failed = Check_Butt_Weld(&c, list, detail, label);
  c.weld.theta = theta;
  if (twice) {
    Print_Angle(list, detail, theta);
    failed |= Check_Butt_Weld(&c, list, detail, label);
  }
  return failed;
}

int Check_Plug_Kind(WeldConnection& c, std::FILE* list, int detail, const char* label) {
  const char* const P = Print_Line_Prefix;
  const char* const dot = Print_Multiplication_Point;
  const Weld& w = c.weld;
  if (c.forces) {
    if (c.force_mode == kWeldInternalForces) {
      // Check_Slot_Plug_Weld sets this force mode for plug welds, so the other two branches are
      // reached only with skip_input_check.
      if (Calc_Weld_Resultant_Force(&c, detail, list)) return 1;
    } else if (c.force_mode == kWeldStresses) {
      c.F_w_Ed = 1000.0 * c.sigma_w_Ed * w.a;
    } else {
      c.F_w_Ed = c.F_resultant;
    }
  }
  // Straight part of an elongated hole; a length below the diameter counts as a round hole.
  const double e = std::max(w.l - w.d, 0.0);
  // Circle plus rectangle: d = 20 mm and l = 50 mm give (15.7 + 30) · 20 = 914 mm².
  c.A_w = (kPi * w.d / 4.0 + e) * w.d;
  if (Calc_Weld_Shear_Strength(&c, detail >= 2 ? list : nullptr)) {
    // The first call was silent at this detail level; repeating it with the list prints the reason
    // for the failure.
    if (detail < 2) Calc_Weld_Shear_Strength(&c, list);
    c.F_w_Rd = 0.0;
    return 1;
  }
  // The resistance per length of the weld all round the hole (none for a hole without size).
  const double perimeter = kPi * w.d + 2.0 * e;
  // In N/m: 914 mm² over a perimeter of 122.8 mm with f_vw,d = 200 N/mm² gives about 1488 kN/m.
  c.F_w_Rd = perimeter > kTolerance ? 1000.0 * c.f_vw_d * c.A_w / perimeter : 0.0;
  if (list && detail >= 1) {
    Qlt_Printf(list, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n"_cp,
               P, dot, dot, c.A_w / 100.0);
    Qlt_Printf(list,
               "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = "
               "f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = %.2lf kN/m"_cp,
               P, dot, dot, dot, 0.001 * c.F_w_Rd);
    if (detail == 1) Qlt_Printf(list, ",  f╬\\vw,d╬r = %.1lf N/mm²"_cp, c.f_vw_d);
    Qlt_Printf(list, "\n");
  }
  // A negative resistance fails also without forces.
  return Compare_Weld_Force(&c, list, label, c.forces && c.F_w_Ed > kTolerance);
}

// The required throat of a fillet weld over a filler plate; sets a_erf, and kWeldNotVerified when
// the throat is smaller.
void Check_Filler_Plate(WeldConnection& c, std::FILE* list, int detail) {
  // U_max must already hold the utilisation of the fillet weld, because the required throat is
  // scaled from it.
  const char* const P = Print_Line_Prefix;
  const char* const dot = Print_Multiplication_Point;
  const double a = c.weld.a;
  Qlt_Printf(list, "%s╬HSchweißen mit Futterblechen\n"_cp, P);
  const IndentedBlock indented(list);
  const bool full = list && detail >= 2;
  const bool compact = list && detail >= 1;
  double angle = c.weld.theta;
  if (c.side == kWeldBothSides) angle = std::min(angle, 180.0 - angle);
  if (full && std::fabs(angle - 90.0) > kTolerance)
    Qlt_Printf(list, "%sminimaler Neidungswinkel ┌ = %.0lf°\n"_cp, P, angle);
  const double cosine = std::cos(angle / 2.0 * kDegree);
  double a_0 = a;
  // A 5 mm throat used to 0.8 needs only 4 mm. Without forces U_max is still 0 and the full throat
  // counts as required.
  if (c.U_max >= kTolerance) {
    a_0 = c.U_max * a;
    if (full)
      Qlt_Printf(list, "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  "
                       "U╬\\max╬r = %.3lf\n"_cp,
                 P, dot, a_0, c.U_max);
  } else if (full) {
    Qlt_Printf(list, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n"_cp, P, a_0);
  }
  // The required throat never drops below 3 mm; testing against 2.999 keeps a rounding error from
  // being reported as an increase.
  if (a_0 < 2.999) {
    if (full)
      Qlt_Printf(list, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n"_cp, P,
                 a_0, 3.0, 3.0);
    a_0 = 3.0;
  }
  // Leg length from the throat: 4 mm at 90° gives 4/0.707 = 5.66 mm.
  const double a_1 = a_0 / cosine;
  if (full)
    Qlt_Printf(list, "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = "
                     "%.1lf mm,  cos(┌/2) = %.3lf\n"_cp,
               P, a_1, cosine);
  const char* const step = detail >= 2 ? "  " : "";
  const bool through = c.t_p < a_1 - kTolerance;
  if (through) {
    // One weld reaches across a thin plate, so its leg grows by t_p: a 3 mm plate needs (5.66 + 3)
    // · 0.707 = 6.1 mm.
    c.a_erf = (a_1 + c.t_p) * cosine;
    if (full)
      Qlt_Printf(list, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n"_cp, P);
    if (compact)
      Qlt_Printf(list, "%s%serforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = "
                       "%.1lf mm,  a╬\\1╬r = %.1lf mm\n"_cp,
                 P, step, dot, c.a_erf, a_1);
  } else {
    // An 8 mm plate exceeds the 5.66 mm leg, so separate welds join it to the parts and the throat
    // needs no addition.
    c.a_erf = a_0;
    if (full)
      Qlt_Printf(list, "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n"_cp, P);
    if (compact)
      Qlt_Printf(list, "%s%sVerbindung der Bauteile mit dem Futterblech mittels separater "
                       "Schweißnähte der Dicke 2 x a╬\\erf╬r = 2 x %.1lf mm.\n"_cp,
                 P, step, c.a_erf);
  }
  if (!c.forces) {
    if (list && detail == 0) {
      if (through)
        Qlt_Printf(list, "%sa╬\\erf╬r = %.1lf mm\n"_cp, P, c.a_erf);
      else
        Qlt_Printf(list, "%s2 x a╬\\erf╬r = 2 x %.1lf mm\n"_cp, P, c.a_erf);
    }
  } else {
    // A zero throat gives 1000 instead of a division. For a = 5 mm the 3 mm plate gives 6.1/5 =
    // 1.22, not enough; the 8 mm plate gives 0.8.
    const double U = a > kTolerance ? c.a_erf / a : 1000.0;
    const bool enough = U <= 1.0 + kTolerance;
    if (list) {
      Qlt_Printf(list, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"_cp, P, a,
                 Compare_Sign_Le(static_cast<float>(a), static_cast<float>(c.a_erf)), c.a_erf);
      if (!(c.flags & kWeldNoVerdictMarks))
        Qlt_Printf(list, "  %s", enough ? Mark_Ok() : Mark_Not_Ok());
      Qlt_Printf(list, "\n");
    }
    // U_max is not raised and Calc_Weld_Connection still returns 0, so a caller has to read this
    // flag as well.
    if (!enough) c.result_flags |= kWeldNotVerified;
  }
}

// At detail 0 a satisfied verdict stays silent and only a negative one is printed; the closing
// note appears either way.
void Print_Summary(const WeldConnection& c, std::FILE* list, int detail) {
  if (!c.forces || !c.summary || !list) return;
  const char* const P = Print_Line_Prefix;
  // Skips values that are no real utilisation: 0 for none, -1 after an error, 1000 as a failure
  // marker.
  if (detail >= 1 && c.U_max > kTolerance && c.U_max < 999.999) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list, "%s%s = %.3lf  %s  1", P,
               detail == 1 ? "maximale Ausnutzung U╬\\max╬r"_cp : "╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp,
               c.U_max, Compare_Sign_Le(static_cast<float>(c.U_max), 1.0f));
    Qlt_Printf(list, "  %s\n", c.U_max <= 1.0 ? Mark_Ok() : Mark_Not_Ok());
  }
  // The flag is needed besides U_max, since a filler plate shortfall can leave U_max below 1.
  const bool not_met = c.U_max < -kTolerance || c.U_max > 1.0 || (c.result_flags & kWeldNotVerified);
  if (not_met || detail > 0) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list, "%s╬B%s\n"_cp, P, not_met ? Verdict_Not_Satisfied() : Verdict_Satisfied());
  }
  Print_EC3_1_8_Note(list);
}

}  // namespace

// Returns 1 for refused input and otherwise fills l_eff. Side, force mode and cleared forces of
// slot and plug welds, and a lowered penetration, stay changed in the caller's record; only the
// throat is restored.
int Check_Slot_Plug_Weld(WeldConnection* connection, std::FILE* print_list, int message_flag,
                         int print_always) {
  if (!connection) return 1;
  WeldConnection& c = *connection;
  Weld& w = c.weld;
  const char* const P = Print_Line_Prefix;
  const double own_a = w.a;
  const double t1 = c.plate_1.t;
  const double t2 = c.plate_2.t;

  bool ignored_forces = false;
  if (Is_Shear_Only(w)) {
    // Has to be read before the forces are cleared; the note itself is printed after the hole
    // geometry.
    ignored_forces = c.N_Ed != 0.0 || c.M_p_Ed != 0.0 || c.M_s_Ed != 0.0;
    c.side = kWeldSideOne;
    c.N_Ed = c.M_p_Ed = c.M_s_Ed = 0.0;
    c.force_mode = kWeldInternalForces;
  }
  if (w.kind == kWeldFillet && w.penetration > 0.1 && !c.filler) Limit_Penetration(w, c.side, t2);
  if (w.kind == kWeldButt && w.full_penetration) {
    // At an angle the attached part is welded through: t2 = 20 mm gives 10 mm for each of two
    // welds. In line, parts of 12 and 20 mm give 12 mm.
    if (w.theta >= kTolerance) {
      w.a = c.side == kWeldBothSides ? t2 / 2.0 : t2;
      if (print_always)
        Qlt_Printf(print_list, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n"_cp, P, t2);
    } else {
      w.a = std::min(t1, t2);
      if (print_always)
        Qlt_Printf(print_list, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n"_cp, P,
                   w.a);
    }
  }
  if (!(c.flags & kWeldSkipThroatChecks)) {
    int side_mode = Is_Shear_Only(w) ? kWeldSideOne : c.side;
    const bool root_weld = w.kind == kWeldFillet || (w.kind == kWeldButt && !w.full_penetration);
    // Under N, M and V a one-sided weld goes to the throat check as two-sided unless its
    // eccentricity is to count.
    if (c.force_mode == kWeldInternalForces && root_weld && !(c.flags & kWeldEccentricity))
      side_mode = kWeldBothSides;
    int error = Check_Weld_Throat(&w, t1, t2, side_mode, 0, print_list, message_flag, "",
                                  print_always);
    // Joined by |= so that both plates are still examined and reported after a throat error.
    error |= Check_Plate(&c.plate_1, print_list, message_flag, kPlateMaterial | kPlateThickness,
                         "Blech 1: ");
    error |= Check_Plate(&c.plate_2, print_list, message_flag, kPlateMaterial | kPlateThickness,
                         "Blech 2: ");
    if (error) {
      w.a = own_a;
      return 1;
    }
  }
  // An error here does not return at once: l_eff and the remaining notes still follow.
  const int geometry_error = Check_Hole_Geometry(c, print_list, message_flag, print_always);
  if (ignored_forces && print_list) {
    Qlt_Printf(print_list,
               w.kind == kWeldSlot ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"_cp
                                   : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen"_cp,
               P);
    Qlt_Printf(print_list, "%s", ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"_cp);
  }
  // Both length calls get the weld with its effective throat, so own_a is put back only after
  // them.
  c.l_eff = Calc_Effective_Weld_Length(&w, print_always ? print_list : nullptr);
  if (w.kind == kWeldFillet && !(c.flags & kWeldSkipThroatChecks))
    Check_Effective_Weld_Length(w.kind, w.full_penetration, w.a, c.l_eff, print_list, "",
                                print_always);
  if (geometry_error && print_list)
    Qlt_Printf(print_list,
               "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
               P, Mark_Exclaim_Red());
  w.a = own_a;
  return geometry_error;
}

// Returns 1 for refused input, a failed kind check, or forces given while nothing is calculated. A
// 0 alone does not mean verified: U_max and kWeldNotVerified decide that.
int Calc_Weld_Connection(WeldConnection* connection, std::FILE* print_list, int detail,
                         int message_flag, const char* label) {
  if (!connection) return 1;
  WeldConnection& c = *connection;
  if (!label) label = "";
  const char* const P = Print_Line_Prefix;
  // Results of an earlier call must go, above all U_max, which the kind checks only raise. l_eff
  // is not cleared, so with skip_input_check the record's own value stands.
  c.result_flags = 0;
  c.sigma_1w_Ed = c.sigma_2w_Ed = c.f_1w_d = c.f_2w_d = 0.0;
  c.F_w_Ed = c.F_w_Rd = c.f_vw_d = c.A_w = c.a_erf = c.U_max = 0.0;

  // Leaves kWeldCalculationFailed clear, which tells refused input from a failed calculation.
  auto refuse = [&]() {
    c.result_flags |= kWeldNotVerified;
    c.U_max = -1.0;
    Print_Refusal_Verdict(c, print_list);
    return 1;
  };
  // Without a calculation the factors are neither refreshed nor tested, but the input check still
  // runs.
  const bool nothing = (c.flags & kWeldCalculateNothing) != 0;
  if (!nothing) {
    Refresh_Weld_Factors(c.factors);
    if (Weld_Factors_Refused(&c, print_list)) return refuse();
  }
  if (!c.skip_input_check &&
      Check_Slot_Plug_Weld(&c, print_list, message_flag, detail > 1 ? 1 : 0))
    return refuse();

  const Weld& w = c.weld;
  // An unknown kind must not reach the switches below, whose default branch is the plug weld.
  const bool known_kind = w.kind >= kWeldFillet && w.kind <= kWeldPlug;
  bool failed = false;
  if (nothing || !known_kind) {
    // Under design forces a check that is not made is no verification.
    if (c.forces) {
      c.result_flags |= kWeldNotVerified;
      failed = true;
    }
  } else {
    const double indent = Qlt_Get_Indent();
    const bool headed = print_list && detail >= 2;
    if (headed) {
      Qlt_Add_Space_Before(0.3);
      switch (w.kind) {
        case kWeldFillet:
          Qlt_Printf(print_list, "%s╬HTragfähigkeit einer Kehlnaht\n"_cp, P);
          break;
        case kWeldSlot:
          Qlt_Printf(print_list, "%s╬HTragfähigkeit einer Schlitznaht\n"_cp, P);
          break;
        case kWeldButt:
          Qlt_Printf(print_list, "%s╬HTragfähigkeit einer %sdurchgeschweißten Stumpfnaht\n"_cp, P,
                     w.full_penetration ? "" : "nicht ");
          break;
        default:
          Qlt_Printf(print_list, "%s╬HTragfähigkeit von Lochschweißungen\n"_cp, P);
          break;
      }
      Qlt_Set_Indent(indent + 0.3);
    }
    int kind_failed = 0;
    switch (w.kind) {
      case kWeldFillet:
        kind_failed = Check_Fillet_Kind(c, print_list, detail, label);
        break;
      case kWeldSlot:
        kind_failed = Check_Fillet_Weld(&c, print_list, detail, label);
        break;
      case kWeldButt:
        kind_failed = Check_Butt_Kind(c, print_list, detail, label);
        break;
      default:
        kind_failed = Check_Plug_Kind(c, print_list, detail, label);
        break;
    }
    if (kind_failed) {
      c.result_flags |= kWeldNotVerified | kWeldCalculationFailed;
      failed = true;
    } else if (w.kind == kWeldFillet && c.filler) {
      // Reached only after a fillet weld check without failure, as it builds on U_max.
      Check_Filler_Plate(c, print_list, detail);
    }
    if (headed) Qlt_Set_Indent(indent);
  }
  // Replaces whatever the kind check left, such as 1000, so the summary prints no utilisation,
  // only the negative verdict.
  if (failed) c.U_max = -1.0;
  Print_Summary(c, print_list, detail);
  return failed ? 1 : 0;
}
