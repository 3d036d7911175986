#include "connections/weld_checks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/weld_throat.h"
#include "connections/weld_throat_forces.h"
#include "nad/sets/active_set.h"
#include "sections/material_print.h"

namespace {

constexpr double kTolerance = 0.001;

// The strength of the weaker part a weld joins, which governs the weld.
struct WeldMaterial {
  double f_u;
  double beta_w;
  const MaterialRecord* steel;
};

WeldMaterial Weld_Material(const WeldConnection& c) {
  const PlateRecord& part =
      c.plate_2.material.f_u < c.plate_1.material.f_u ? c.plate_2 : c.plate_1;
  const EC3Parameters* annex = Get_Active_NAD_EC3();
  const bool german = annex && annex->variant;
  const double f_u = german && part.t > 40.001 ? part.material.f_u_40 : part.material.f_u;
  return {f_u, part.material.beta_w, &part.material};
}

// Whether the factors can divide: Weld_Factors_Refused, and β_w γ_M2 above 0.001 with the weld
// factor. When they cannot, the red line (with a print list) and 1. A steel whose grade gives
// no β_w (the MC and NC grades of EN 10149 under the recommended values) is named.
int Refuse_Weld_Factors(const WeldConnection& c, std::FILE* list, bool with_beta_w,
                        const WeldMaterial* m) {
  if (Weld_Factors_Refused(&c, list)) return 1;
  if (!with_beta_w) return 0;
  if (!(m->beta_w > 0.0)) {
    Qlt_Printf(list, "%s╬HFehler╬r: %s: kein Korrelationsbeiwert ╗╬\\w╬r für Kehlnähte %s\n"_cp,
               Print_Line_Prefix, Steel_Text(m->steel).c_str(), Mark_Exclaim_Red());
    return 1;
  }
  if (!(m->beta_w * c.factors->gamma_M2 > kTolerance)) {
    Qlt_Printf(list, "%s╬HFehler╬r: ╗╬\\w╬r%s└╬\\M2╬r ¾ 0 %s\n"_cp, Print_Line_Prefix,
               Print_Multiplication_Point, Mark_Exclaim_Red());
    return 1;
  }
  return 0;
}

// U = effect / resistance (above 1 up to 1.001 counts as 1) raises U_max; with a print list the
// comparison line.
void Print_Utilisation(WeldConnection& c, std::FILE* list, const std::string& comparison,
                       double effect, double resistance, const char* label) {
  double U = effect / resistance;
  if (U > 1.0 && U < 1.0 + kTolerance) U = 1.0;
  if (U > c.U_max) c.U_max = U;
  if (!list) return;
  Qlt_Printf(list, "%s%s", Print_Line_Prefix, comparison.c_str());
  Qlt_Printf(list, "U╬\\%s╬r = %.3lf  %s  1"_cp, label, U,
             Compare_Sign_Le(static_cast<float>(U), 1.0f));
  if (!(c.flags & kWeldNoVerdictMarks)) Qlt_Printf(list, "  %s", U <= 1.0 ? Mark_Ok() : Mark_Not_Ok());
  Qlt_Printf(list, "\n");
}

// A resistance below 0.001: under an effect above 0.001 the check cannot pass (red, 1); without
// one it is a note (violet, 0).
int Zero_Resistance(std::FILE* list, const char* line, double effect) {
  const bool loaded = effect > kTolerance;
  Qlt_Printf(list, line, Print_Line_Prefix, loaded ? Mark_Exclaim_Red() : Mark_Exclaim_Violet());
  return loaded ? 1 : 0;
}

void Print_Negative(std::FILE* list, const char* line) {
  Qlt_Printf(list, line, Print_Line_Prefix, Mark_Exclaim_Red());
}

// The texts of one comparison: a negative strength, a zero strength, and the comparison in front
// of U (effect, sign, strength; the values printed times the scale).
struct ComparisonTexts {
  const char* negative;
  const char* zero;
  const char* comparison;
  double scale;
};

const ComparisonTexts kForceTexts = {
    "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  ê  "_cp, 0.001};
const ComparisonTexts kCondition1Texts = {
    "%s╬HFehler╬r: f╬\\1w,d╬r < 0 %s\n"_cp,
    "%sf╬\\1w,d╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "╠╬\\1,w,Ed╬r = %.1lf N/mm²  %s  f╬\\1w,d╬r = %.1lf N/mm²  ê  "_cp, 1.0};
const ComparisonTexts kCondition2Texts = {
    "%s╬HFehler╬r: f╬\\2w,d╬r < 0 %s\n"_cp,
    "%sf╬\\2w,d╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "╠╬\\2,w,Ed╬r = %.1lf N/mm²  %s  f╬\\2w,d╬r = %.1lf N/mm²  ê  "_cp, 1.0};

// One effect against its resistance: a negative resistance fails; when judged, a zero one fails
// under an effect (a note without one), any other gives U. 1 for a failure.
int Judge(WeldConnection& c, std::FILE* list, const ComparisonTexts& texts, double effect,
          double resistance, bool judged, const char* label) {
  if (resistance < -kTolerance) {
    Print_Negative(list, texts.negative);
    return 1;
  }
  if (!judged) return 0;
  if (resistance < kTolerance) return Zero_Resistance(list, texts.zero, effect);
  const std::string comparison =
      Format_Text(texts.comparison, texts.scale * effect,
                  Compare_Sign_Le(static_cast<float>(effect), static_cast<float>(resistance)),
                  texts.scale * resistance);
  Print_Utilisation(c, list, comparison, effect, resistance, label);
  return 0;
}

// The fillet-weld resistance; factors_refused tells a refusal from a negative resistance.
int Fillet_Resistance(WeldConnection& c, std::FILE* list, int detail, bool& factors_refused) {
  factors_refused = false;
  if (Calc_Weld_Shear_Strength(&c, detail >= 2 ? list : nullptr)) {
    if (detail < 2) {
      const WeldMaterial m = Weld_Material(c);
      Refuse_Weld_Factors(c, list, true, &m);
    }
    factors_refused = true;
    c.F_w_Rd = 0.0;
    return 1;
  }
  c.F_w_Rd = c.f_vw_d * c.weld.a * 1000.0;
  if (list && detail >= 1) {
    Qlt_Printf(list, "%sTragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa = %.2lf kN/m"_cp,
               Print_Line_Prefix, Print_Multiplication_Point, 0.001 * c.F_w_Rd);
    if (detail == 1)
      Qlt_Printf(list, ",  f╬\\vw,d╬r = %.1lf N/mm²"_cp, c.f_vw_d);
    else
      Qlt_Printf(list, ",  a = %.1lf mm", c.weld.a);
    Qlt_Printf(list, "\n");
  }
  return c.F_w_Rd < -kTolerance ? 1 : 0;
}

int Check_Fillet_Simplified(WeldConnection& c, std::FILE* list, int detail, const char* label) {
  const char* const P = Print_Line_Prefix;
  if (c.forces && Calc_Weld_Resultant_Force(&c, detail, list)) {
    c.U_max = 1000.0;
    return 1;
  }
  bool refused = false;
  int failed = Fillet_Resistance(c, list, detail, refused);
  if (refused) return 1;
  if (!c.forces) {
    if (list && detail == 0)
      Qlt_Printf(list, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n"_cp, P,
                 0.001 * c.F_w_Rd);
    return failed;
  }
  const bool negative_effect = c.F_w_Ed < -kTolerance;
  if (negative_effect) {
    Print_Negative(list, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n"_cp);
    failed = 1;
  }
  failed |= Judge(c, list, kForceTexts, c.F_w_Ed, c.F_w_Rd, !negative_effect, label);
  return failed;
}

int Check_Fillet_Directional(WeldConnection& c, std::FILE* list, int detail, const char* label) {
  const char* const P = Print_Line_Prefix;
  const char* const dot = Print_Multiplication_Point;
  const bool forces = c.forces != 0;
  if (forces && c.force_mode != kWeldStresses && Calc_Weld_Throat_Stresses(&c, detail, list)) {
    c.sigma_1w_Ed = 0.0;
    c.U_max = 1000.0;
    return 1;
  }
  if (forces) {
    c.sigma_1w_Ed = std::sqrt(c.sigma_s * c.sigma_s + 3.0 * (c.tau_s * c.tau_s + c.tau_p * c.tau_p));
    c.sigma_2w_Ed = std::fabs(c.sigma_s);
  }
  const WeldMaterial m = Weld_Material(c);
  if (Refuse_Weld_Factors(c, list, true, &m)) {
    c.f_1w_d = c.f_2w_d = 0.0;
    return 1;
  }
  const double gamma_M2 = c.factors->gamma_M2;
  int failed = 0;

  // Condition 1.
  c.f_1w_d = m.f_u / (m.beta_w * gamma_M2);
  if (list && detail >= 1) {
    if (detail >= 2) Qlt_Printf(list, "%sBedingung 1:\n", P);
    if (forces)
      Qlt_Printf(list, "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²\n"_cp,
                 P, "s", dot, "s", "p", c.sigma_1w_Ed);
    Qlt_Printf(list, "%sTragfähigkeit einer Kehlnaht (Bed.1):  "_cp, P);
    Qlt_Printf(list, "f╬\\1w,d╬r = f╬\\u%s╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp, "", dot,
               c.f_1w_d);
    if (detail >= 2) {
      Qlt_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, m.f_u);
      Qlt_Printf(list, ",  ╗╬\\w╬r = %.2lf"_cp, m.beta_w);
    }
    Qlt_Printf(list, "\n");
  }
  failed |= Judge(c, list, kCondition1Texts, c.sigma_1w_Ed, c.f_1w_d, forces, label);

  // Condition 2, under a normal stress only.
  c.f_2w_d = 0.9 * m.f_u / gamma_M2;
  const bool check_2 = forces && c.sigma_2w_Ed > kTolerance;
  if (list && (forces ? check_2 && detail >= 1 : detail >= 2)) {
    if (detail >= 2) Qlt_Printf(list, "%sBedingung 2:\n", P);
    if (forces)
      Qlt_Printf(list, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.1lf N/mm²\n"_cp, P, "s", c.sigma_2w_Ed);
    Qlt_Printf(list, "%sTragfähigkeit einer Kehlnaht (Bed.2):  "_cp, P);
    Qlt_Printf(list, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.1lf N/mm²"_cp, dot, c.f_2w_d);
    if (detail >= 2) Qlt_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, m.f_u);
    Qlt_Printf(list, "\n");
  }
  failed |= Judge(c, list, kCondition2Texts, c.sigma_2w_Ed, c.f_2w_d, check_2, label);

  if (!forces && list && detail == 0)
    Qlt_Printf(list, "%sTragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = %.1lf N/mm², f╬\\2w,d╬r = "
                     "%.1lf N/mm²\n"_cp,
               P, c.f_1w_d, c.f_2w_d);
  return failed;
}

// The fully penetrated butt weld, with a = t already set.
int Check_Full_Butt(WeldConnection& c, std::FILE* list, int detail, const char* label) {
  const char* const P = Print_Line_Prefix;
  const char* const dot = Print_Multiplication_Point;
  const double t = c.weld.a;
  if (c.forces) {
    double F_w_Ed = 0.0;
    if (!(c.flags & kWeldDirectional)) {
      if (c.force_mode == kWeldInternalForces) {
        if (Calc_Weld_Resultant_Force(&c, detail, list)) {
          c.U_max = 1000.0;
          return 1;
        }
        F_w_Ed = c.F_w_Ed;
      } else if (c.force_mode == kWeldStresses) {
        F_w_Ed = 1000.0 * c.sigma_w_Ed * t;
        if (list && detail >= 1)
          Qlt_Printf(list, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n"_cp, P, dot,
                     0.001 * F_w_Ed);
      } else {
        F_w_Ed = c.F_resultant;
      }
    } else {
      if (c.force_mode != kWeldStresses && Calc_Weld_Throat_Stresses(&c, detail, list)) {
        c.F_w_Ed = 0.0;
        c.U_max = 1000.0;
        return 1;
      }
      const double sigma =
          std::sqrt(c.sigma_s * c.sigma_s + 3.0 * (c.tau_s * c.tau_s + c.tau_p * c.tau_p));
      F_w_Ed = 1000.0 * sigma * t;
      if (list && detail >= 1) {
        Qlt_Printf(list, "%s╠ = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²"_cp, P,
                   "s", dot, "s", "p", sigma);
        if (c.force_mode == kWeldStresses && detail >= 2) {
          std::vector<std::string> given;
          if (std::fabs(c.sigma_s) > kTolerance)
            given.push_back(Format_Text("╠╬\\%s╬r = %.1lf N/mm²"_cp, "s", c.sigma_s));
          if (std::fabs(c.tau_s) > kTolerance)
            given.push_back(Format_Text("Í╬\\%s╬r = %.1lf N/mm²"_cp, "s", c.tau_s));
          if (std::fabs(c.tau_p) > kTolerance)
            given.push_back(Format_Text("Í╬\\%s╬r = %.1lf N/mm²"_cp, "p", c.tau_p));
          std::string text;
          for (std::size_t i = 0; i < given.size(); ++i) text += (i ? ", " : "") + given[i];
          if (!given.empty()) Qlt_Printf(list, "  mit %s", text.c_str());
        }
        Qlt_Printf(list, "\n");
        Qlt_Printf(list, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n"_cp, P, dot, 0.001 * F_w_Ed);
      }
    }
    c.F_w_Ed = F_w_Ed;
  }
  int failed = Calc_Butt_Weld_Resistance(&c, list, detail);
  if (c.forces && c.F_w_Ed > kTolerance)
    failed |= Judge(c, list, kForceTexts, c.F_w_Ed, c.F_w_Rd, true, label);
  return failed;
}

}  // namespace

void Refresh_Weld_Factors(SafetyFactors* f) {
  if (!f || !f->standard) return;
  double nine[9] = {f->gamma_M0, f->gamma_M1,     f->gamma_M2, f->gamma_M3,    f->gamma_M4,
                    f->gamma_M5, f->gamma_M6_ser, f->gamma_M7, f->gamma_M3_ser};
  Get_NAD_Safety_Factors(f->selector, nine);
  f->gamma_M0 = nine[0];
  f->gamma_M1 = nine[1];
  f->gamma_M2 = nine[2];
  f->gamma_M3 = nine[3];
  f->gamma_M4 = nine[4];
  f->gamma_M5 = nine[5];
  f->gamma_M6_ser = nine[6];
  f->gamma_M7 = nine[7];
  f->gamma_M3_ser = nine[8];
}

int Weld_Factors_Refused(const WeldConnection* connection, std::FILE* print_list) {
  const char* const P = Print_Line_Prefix;
  if (!connection || !connection->factors) {
    Qlt_Printf(print_list, "%sTeilsicherheitsbeiwerte nicht gesetzt %s\n", P, Mark_Exclaim_Red());
    return 1;
  }
  if (!(connection->factors->gamma_M2 > kTolerance)) {
    Qlt_Printf(print_list, "%s╬HFehler╬r: └╬\\M2╬r ¾ 0 %s\n"_cp, P, Mark_Exclaim_Red());
    return 1;
  }
  return 0;
}

int Compare_Weld_Force(WeldConnection* connection, std::FILE* print_list, const char* label,
                       int judged) {
  if (!connection) return 1;
  return Judge(*connection, print_list, kForceTexts, connection->F_w_Ed, connection->F_w_Rd,
               judged != 0, label ? label : "");
}

int Calc_Weld_Shear_Strength(WeldConnection* connection, std::FILE* print_list) {
  if (!connection) return 1;
  WeldConnection& c = *connection;
  Refresh_Weld_Factors(c.factors);
  const WeldMaterial m = Weld_Material(c);
  if (Refuse_Weld_Factors(c, print_list, true, &m)) {
    c.f_vw_d = 0.0;
    return 1;
  }
  c.f_vw_d = m.f_u / std::sqrt(3.0) / (m.beta_w * c.factors->gamma_M2);
  if (print_list) {
    const char* const dot = Print_Multiplication_Point;
    Qlt_Printf(print_list,
               "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf "
               "N/mm²"_cp,
               Print_Line_Prefix, "", dot, c.f_vw_d);
    Qlt_Printf(print_list, ",  ╗╬\\w╬r = %.2lf"_cp, m.beta_w);
    Qlt_Printf(print_list, ",  f╬\\u╬r = %.1lf N/mm²\n"_cp, m.f_u);
  }
  return 0;
}

int Calc_Fillet_Weld_Resistance(WeldConnection* connection, std::FILE* print_list, int detail) {
  if (!connection) return 1;
  bool refused = false;
  return Fillet_Resistance(*connection, print_list, detail, refused);
}

int Calc_Butt_Weld_Resistance(WeldConnection* connection, std::FILE* print_list, int detail) {
  if (!connection) return 1;
  WeldConnection& c = *connection;
  const char* const P = Print_Line_Prefix;
  const char* const dot = Print_Multiplication_Point;
  if (Refuse_Weld_Factors(c, print_list, false, nullptr)) {
    c.F_w_Rd = 0.0;
    return 1;
  }
  // γ_M0 of the parts: the factors' own, or where they hold none (a record cleared and given
  // only γ_M2) that of the active national annex.
  double gamma_M0 = c.factors->gamma_M0;
  if (!(gamma_M0 > kTolerance)) {
    const EC3Parameters* annex = Get_Active_NAD_EC3();
    gamma_M0 = annex ? annex->part1.gamma_M0 : 0.0;
  }
  if (!(gamma_M0 > kTolerance)) {
    Qlt_Printf(print_list, "%s╬HFehler╬r: └╬\\M0╬r ¾ 0 %s\n"_cp, P, Mark_Exclaim_Red());
    c.F_w_Rd = 0.0;
    return 1;
  }
  const double t = c.weld.a;
  const double f_u = std::min(c.plate_1.material.f_u, c.plate_2.material.f_u);
  const double f_y = std::min(c.plate_1.material.f_y, c.plate_2.material.f_y);
  const double rupture = 0.9 * f_u * t / c.factors->gamma_M2 * 1000.0;
  const double yield = f_y * t / gamma_M0 * 1000.0;
  const bool yield_governs = yield < rupture;
  c.F_w_Rd = yield_governs ? yield : rupture;
  if (print_list && detail >= 1) {
    if (yield_governs) {
      Qlt_Printf(print_list,
                 "%sTragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = f╬\\y╬r%st/└╬\\M0╬r = %.2lf kN/m"_cp,
                 P, dot, 0.001 * c.F_w_Rd);
      if (detail >= 2) Qlt_Printf(print_list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
    } else {
      Qlt_Printf(print_list,
                 "%sTragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = 0.9%sf╬\\u╬r%st/└╬\\M2╬r = %.2lf "
                 "kN/m"_cp,
                 P, dot, dot, 0.001 * c.F_w_Rd);
      if (detail >= 2) Qlt_Printf(print_list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
    }
    Qlt_Printf(print_list, "\n");
  }
  return c.F_w_Rd < -kTolerance ? 1 : 0;
}

int Check_Fillet_Weld(WeldConnection* connection, std::FILE* print_list, int detail,
                      const char* label) {
  if (!connection) return 1;
  if (!label) label = "";
  if (connection->flags & kWeldDirectional)
    return Check_Fillet_Directional(*connection, print_list, detail, label);
  return Check_Fillet_Simplified(*connection, print_list, detail, label);
}

int Check_Butt_Weld(WeldConnection* connection, std::FILE* print_list, int detail,
                    const char* label) {
  if (!connection) return 1;
  if (!label) label = "";
  WeldConnection& c = *connection;
  Weld& w = c.weld;
  const double t = w.theta < kTolerance ? std::min(c.plate_1.t, c.plate_2.t) : c.plate_2.t;
  const Weld own = w;
  if (!w.full_penetration) {
    const bool through = c.side != kWeldBothSides ? std::fabs(w.a - t) < kTolerance
                                                  : std::fabs(w.a - t / 2.0) < kTolerance;
    if (!through) return Check_Fillet_Weld(&c, print_list, detail, label);
    if (print_list && detail >= 2)
      Qlt_Printf(print_list, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n"_cp,
                 Print_Line_Prefix, w.a);
    // Checked as fully penetrated also in how the forces reach it: one weld through the part.
    w.full_penetration = 1;
  }
  w.a = t;
  const int result = Check_Full_Butt(c, print_list, detail, label);
  w.a = own.a;
  w.full_penetration = own.full_penetration;
  return result;
}
