// The design tension resistance of the T-stub in tension (EN 1993-1-8 6.2.4, Table 6.2) with two
// bolts per row, the limit of the welds to the beam tension flange and the verification of the
// row forces.

#include <algorithm>
#include <cmath>

#include "base/codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/document/row_print.h"
#include "connections/document/tstub_tension.h"
#include "connections/document/tstub_verdict.h"
#include "connections/fastener_tension.h"
#include "connections/weld_texts.h"

using tstub_rows::Dot;
using tstub_rows::Indent;
using tstub_rows::Line;
using tstub_rows::Sign;
using tstub_rows::Text;

namespace {

constexpr int kFailed = 0x1;

// One calculation's record with its output streams. The detail level is turned into null or
// non-null streams once, and the print helpers get these streams without a further test at most
// calls.
struct Pass {
  TStubTension* r;
  std::FILE* list;   // the print list or null
  std::FILE* shown;  // the list from detail 1
  std::FILE* deep;   // the list from detail 2
  int detail;
  int quiet;
  // quiet suppresses the result lines at detail 0 only; from detail 1 they are printed regardless.
  bool summary() const { return list && (!quiet || detail != 0); }
};

// The plastic moments of the flange (and of backing plates) with their lines.
struct Moments {
  // In Nmm, printed as kNm with the factor 1e-6. bp stays 0 without backing plates.
  double m1, m2, bp;
};

// Each moment is 0.25·l_eff·t²·f/gamma, with f_u and gamma_M2 or f_y and gamma_M0 taken as a pair.
// For l_eff 140 mm, t 20 mm, f_y 235 N/mm² and gamma_M0 1.0 this gives 3290000 Nmm = 3.29 kNm.
Moments Plastic_Moments(const Pass& s, bool backing) {
  const TStubTension* r = s.r;
  const bool u = r->ultimate_strength != 0;
  const double f = u ? r->flange_plate.material.f_u : r->flange_plate.material.f_y;
  const double gamma = u ? r->safety_factors->gamma_M2 : r->safety_factors->gamma_M0;
  const double t = r->flange_plate.t;
  Moments mo{0.25 * r->leff_1 * t * t * f / gamma, 0.25 * r->leff_2 * t * t * f / gamma, 0.0};
  // The backing plates take the effective length of mode 1 because their moment enters the
  // formulas of that mode only.
  if (backing) mo.bp = 0.25 * r->leff_1 * r->t_bp * r->t_bp * f / gamma;
  if (!s.shown) return mo;
  const char* strength = u ? "f╬\\u╬r) / └╬\\M2╬r"_cp : "f╬\\y╬r) / └╬\\M0╬r"_cp;
  Line(s.deep, "%saufnehmbare plastische Momente:\n");
  // This indent is still open on return; Resistance takes it back before the bolt resistance is
  // printed.
  Indent(s.deep, 0.3);
  // The values appear from detail 2, but the line break goes to the list of detail 1, because the
  // line they complete was started there.
  auto details = [&]() {
    Text(s.deep, u ? ",  t╬\\f╬r = %.1lf mm,  f╬\\u╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf"_cp
                   : ",  t╬\\f╬r = %.1lf mm,  f╬\\y╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf"_cp,
         t, f, gamma);
    Text(s.shown, "\n");
  };
  // Lengths that differ by less than 0.1 mm share one printed line; the calculation still uses m1
  // and m2 separately.
  if (std::fabs(r->leff_1 - r->leff_2) < 0.1) {
    Line(s.shown, "%sfür Modus 1+2:  M╬\\pl,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\f╬r╬/2╬r%s%s = %.2lf kNm"_cp,
         Dot(), Dot(), Dot(), strength, mo.m1 * 1e-6);
    details();
  } else {
    Line(s.shown, "%sfür Modus 1:  M╬\\pl,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\f╬r╬/2╬r%s%s = %.2lf kNm"_cp,
         Dot(), Dot(), Dot(), strength, mo.m1 * 1e-6);
    details();
    Line(s.shown, "%sfür Modus 2:  M╬\\pl,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\f╬r╬/2╬r%s%s = %.2lf kNm\n"_cp,
         Dot(), Dot(), Dot(), strength, mo.m2 * 1e-6);
  }
  if (backing) {
    Line(s.shown,
         "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%s%s = %.2lf kNm"_cp,
         Dot(), Dot(), Dot(), strength, mo.bp * 1e-6);
    Text(s.deep, u ? ",  f╬\\u╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf"_cp
                   : ",  f╬\\y╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf"_cp,
         f, gamma);
    Text(s.shown, "\n");
  }
  return mo;
}

void Always_Prying(const Pass& s, bool preloaded) {
  Line(s.deep, preloaded ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"_cp
                         : "%sAbstützkräfte treten immer auf !\n"_cp);
  Line(s.deep, "%sBerechnung mit dem %sVerfahren\n", s.r->method == 1 ? "alternativen " : "Standard-");
}

// The formula is inserted from detail 1 on, between the label and the value, so all three calls
// must stay in this order. ft_rd is in N and printed in kN.
void Summary(const Pass& s, const char* formula, double ft_rd) {
  if (!s.summary()) return;
  Line(s.list, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r"_cp);
  Text(s.shown, "%s", formula);
  Text(s.list, " = %.2lf kN\n", ft_rd * 0.001);
}

// The limit of the welds to the beam tension flange or stiffener.
void Weld_Limit(const Pass& s) {
  // Needs ft_rd and leff_used from Resistance and must run before Verify, which uses the reduced
  // ft_rd.
  TStubTension* r = s.r;
  if (r->skip_weld_check || r->a_st <= 0.1) return;
  const double l = r->leff_used;
  const double a = r->a_st;
  const double gamma_M2 = r->safety_factors->gamma_M2;
  std::FILE* strengths = s.shown;
  // The current strengths of the flange or stiffener for its thickness: a record read from a
  // file holds only its grade, and the input check completes the second plate with four bolts
  // per row only.
  PlateRecord second = r->second_plate;
  // Only the local copy is refreshed; second_plate in the record keeps its contents.
  Check_Material(&second.material, second.t, nullptr, 0, "");
  double f_w = 0.0;
  const char* formula = nullptr;
  // Number of Dot() arguments the chosen formula takes. It has to match the %s places in that
  // text: two for the butt weld, three for the fillet welds.
  int dots = 3;
  // A weld as thick as the plate counts as a butt weld with the single area a·l; a thinner one as
  // a pair of fillet welds. With a plate of 10 mm, a = 10 mm takes this branch and a = 5 mm one of
  // the next two.
  if (a > r->second_plate.t - 0.001) {
    dots = 2;
    f_w = Print_Butt_Weld_Strength(&r->flange_plate, &second, r->weld_parameter, gamma_M2,
                                   strengths, s.detail) * a * l;
    formula = " = f╬\\sw,d╬r%sa%sl╬\\eff╬r"_cp;
  } else if (r->weld_method == 1) {
    f_w = 2.0 * Print_Weld_Shear_Strength(&r->flange_plate, &second, r->weld_parameter,
                                          gamma_M2, strengths, s.detail) * a * l;
    formula = " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r"_cp;
  } else {
    // Two fillet welds whose throats carry equal normal and shear stress have the equivalent
    // stress F/(√2·a·l), hence the factor √2 instead of 2.
    f_w = std::sqrt(2.0) * Print_Fillet_Weld_Strength(&r->flange_plate, &second,
                                                      r->weld_parameter, gamma_M2, strengths,
                                                      s.detail) * a * l;
    formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r"_cp;
  }
  // Differences below 0.01 N are rounding. Setting both values equal keeps the printed comparison
  // and the reduction at the end from reporting a limit that does not exist.
  if (std::fabs(f_w - r->ft_rd) < 0.01) f_w = r->ft_rd;
  if (s.summary()) {
    Line(s.list, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r"_cp);
    if (s.shown) {
      if (dots == 3)
        Text(s.shown, formula, Dot(), Dot(), Dot());
      else
        Text(s.shown, formula, Dot(), Dot());
    }
    Text(s.list, " = %.2lf kN", f_w * 0.001);
    if (r->ft_rd <= f_w) {
      Text(s.list, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, r->ft_rd * 0.001);
    } else {
      Text(s.deep, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm"_cp, a, l);
      Text(s.list, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2lf kN"_cp,
           Print_Line_Prefix, f_w * 0.001);
      Text(s.shown, " %s", Mark_Exclaim_Violet());
      Text(s.list, "\n");
    }
  }
  // The welds can lower the resistance but not raise it.
  if (f_w < r->ft_rd) r->ft_rd = f_w;
}

// The verification of the row forces against F_T,Rd.
void Verify(const Pass& s) {
  TStubTension* r = s.r;
  const int n_sr = r->bolts_per_row;
  // Keeps the loop inside the array of row forces and takes at least one row.
  const int rows = std::clamp<int>(r->row_count, 1, kTStubMaxRows);
  double f_ed = 0.0;
  for (int i = 0; i < rows; ++i) f_ed += r->row_bolt_force[i];
  // The row values are forces per bolt. Two rows with 50 kN per bolt and two bolts per row give
  // 2·(50 + 50) = 200 kN.
  f_ed *= n_sr;
  // Without a tensile force nothing is verified: the utilisation stays 0 and no failure is set.
  if (f_ed <= 0.001) return;
  double f_rd = r->ft_rd;
  int k = n_sr;
  const bool one_bolt =
      r->component == kTStubEndPlateExtension && n_sr == 2 && r->one_bolt_in_extension;
  // Load and resistance are halved together, so the utilisation is unchanged: 200/250 kN and
  // 100/125 kN both give 0.8. Only the printed values refer to one bolt.
  if (one_bolt) {
    f_ed *= 0.5;
    f_rd *= 0.5;
    k = 1;
  }
  if (s.shown) {
    Line(s.shown, "%s╬HNachweis"_cp);
    if (one_bolt) Text(s.shown, "%s", " für nur eine Schraube im Überstand"_cp);
    Text(s.shown, "\n");
    Indent(s.shown, 0.3);
  }
  if (f_rd < 0.001) {
    // No resistance against a load: the verification fails.
    if (f_rd < -0.001)
      Line(s.list, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n"_cp, Mark_Exclaim_Red());
    else
      Line(s.list, "%sF╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Mark_Exclaim_Violet());
    // The -1 marks a utilisation that could not be formed; this branch also keeps the division
    // below away from a resistance near zero.
    r->result_flags |= kFailed;
    r->utilisation = -1.0;
  } else {
    // A ratio of 1.0005 is set to 1.0 and passes, while 1.001 and above fails.
    double u = f_ed / f_rd;
    bool ok = true;
    if (u > 1.0 && u < 1.001)
      u = 1.0;
    else if (u >= 1.001)
      ok = false;
    Line(s.list, "%sF╬\\T,Ed╬r = "_cp);
    Text(s.shown, "%d%s%sF╬\\t,Ed╬r = "_cp, k, Dot(), rows > 1 ? "▓"_cp : "");
    Text(s.list, "%.1lf kN", f_ed * 0.001);
    Text(s.list, "  %s  F╬\\T,Rd╬r"_cp, Sign(f_ed, f_rd));
    if (one_bolt) Text(s.shown, "/%d = ", n_sr);
    Text(s.list, " = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1"_cp, f_rd * 0.001, u, Sign(u, 1.0));
    Text(s.list, "  %s\n", ok ? Mark_Ok() : Mark_Not_Ok());
    if (!ok) r->result_flags |= kFailed;
    r->utilisation = std::max(r->utilisation, u);
  }
  Indent(s.shown, -0.3);
}

// The resistance with two bolts per row; false when a value of the data check is missing.
bool Resistance(const Pass& s, double clamping) {
  // Finds the smallest resistance of the failure modes and stores it in ft_rd. Without prying
  // forces two modes are compared and the function returns early; otherwise three modes are
  // compared, with a choice of two methods for mode 1.
  TStubTension* r = s.r;
  const int n_sr = r->bolts_per_row;
  const int n_b = std::clamp<int>(r->row_count, 1, kTStubMaxRows);
  const double m = r->m;
  // The lever arm of the prying force is limited to 1.25·m: e_min 50 mm and m 30 mm give n = 37.5
  // mm.
  const double n = std::min(r->e_min, 1.25 * m);
  Line(s.deep, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n"_cp,
       Dot(), n, r->e_min, m);
  // m and leff_1 are divisors further down, so missing values have to stop the calculation here.
  // The caller turns false into a failed result.
  if (r->leff_1 < 0.001 || r->leff_2 < 0.001 || r->e_min < 0.001 || m < 0.001) return false;
  const bool backing = r->component == kTStubColumnFlange && r->backing_plates;
  const Moments mo = Plastic_Moments(s, backing);
  const SafetyFactors* sf = r->safety_factors;

  Indent(s.deep, -0.3);
  Line(s.deep, "%sBemessungswert der Zugtragfähigkeit:\n"_cp);
  Indent(s.deep, 0.3);
  Line(s.deep, "%sZugtragfähigkeit einer Schraube:  "_cp);
  const double f_t = Calc_Fastener_Tension_Resistance(&r->fastener, r->ultimate_strength,
                                                      sf->gamma_M2, sf->gamma_M7, s.shown, s.detail);
  Text(s.shown, "\n");
  // Sum over the bolts of all rows in the group; it is the mode 3 resistance and also enters mode
  // 2.
  const double sum_f_t = n_sr * n_b * f_t;
  Line(s.shown, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN"_cp, n_sr, Dot(),
       Dot(), sum_f_t * 0.001);
  Text(s.deep, ",  n╬\\b╬r = %d"_cp, n_b);
  Text(s.shown, "\n");
  Indent(s.deep, -0.3);

  const bool lstub = TStub_Uses_L_Stub(r) != 0;
  const double t_f = r->flange_plate.t;
  // Preloaded bolts skip the comparison of elongation lengths and go straight to the three modes
  // with prying.
  if (r->fastener.preloaded) {
    Always_Prying(s, true);
  } else {
    const int level = std::max(s.detail - 1, 0);
    const double l_b = Calc_Bolt_Elongation_Length(&r->fastener, clamping, nullptr, level);
    // Prying can occur up to this bolt length. With m 30 mm, stress area 245 mm², one row, leff_1
    // 140 mm and t_f 20 mm it is 8.8·27000·245/(140·8000) = 52.0 mm; a thicker flange lowers it by
    // the third power.
    const double l_b_star = 8.8 * m * m * m * r->fastener.stress_area * n_b / (r->leff_1 * t_f * t_f * t_f);
    if (s.deep) {
      // Called again for its printed lines only; the result is already in l_b.
      Calc_Bolt_Elongation_Length(&r->fastener, clamping, s.deep, 2);
      Line(s.deep,
           "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / (▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm"_cp,
           Dot(), Dot(), Dot(), Dot(), l_b_star);
      Text(s.deep, ",  n╬\\b╬r = %d"_cp, n_b);
      Text(s.deep, "\n");
    }
    // Equality within 0.001 mm counts as prying. A length l_b of zero also lands here and is
    // treated as prying without a printed comparison.
    if (l_b < l_b_star + 0.001) {
      if (l_b > 0.001)
        Line(s.shown,
             "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte können auftreten !\n"_cp,
             l_b, l_b_star);
      else
        Always_Prying(s, false);
    } else {
      // Without prying, modes 1 and 2 merge into one with half the mode 1 value of the standard
      // method: 3.29 kNm and m 30 mm give 2·3290/30 = 219.3 kN instead of 438.7 kN.
      const double f_12 = 2.0 * mo.m1 / m;
      const double f_3 = sum_f_t;
      r->ft_rd = std::min(f_12, f_3);
      r->leff_used = r->leff_1;
      r->delta_f = 0.0;
      // Applied after the minimum, so the reduction covers the bolt failure as well as the flange.
      if (lstub) r->ft_rd *= r->lstub_factor;
      if (s.shown) {
        if (l_b_star > 0.001) {
          Line(s.shown, "%s");
          Text(s.shown, "L╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  "_cp, l_b, l_b_star);
          Text(s.shown, "%s", "keine Abstützkräfte !\n"_cp);
        }
        Line(s.shown, "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n"_cp);
        Indent(s.deep, 0.3);
        Line(s.shown, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n"_cp, Dot(), f_12 * 0.001);
        Indent(s.deep, -0.3);
        Line(s.shown, "%sModus 3: Schraubenversagen\n");
        Indent(s.deep, 0.3);
        Line(s.shown, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.2lf kN\n"_cp, f_3 * 0.001);
        Indent(s.deep, -0.3);
        if (lstub) Line(s.shown, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"_cp);
      }
      Summary(s, " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)"_cp, r->ft_rd);
      return true;
    }
  }

  // The alternative method spreads the bolt force over the washer: a diameter of 37 mm gives e_w =
  // 9.25 mm. The standard method treats it as a point load, so e_w is 0.
  const double e_w = r->method == 1 ? 0.25 * r->fastener.washer_diameter : 0.0;
  if (r->method == 1)
    Line(s.deep,
         "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n"_cp,
         r->fastener.washer_diameter, e_w);
  if (s.list) {
    // The formula lines of the modes are indented by another 0.3 at detail 2, so the tab stops are
    // shifted with them.
    const double indent = Qlt_Get_Indent() + (s.detail >= 2 ? 0.3 : 0.0);
    const double stops[2] = {indent / 0.3 + 15.0, indent / 0.3 + 27.0};
    Qlt_Set_Tabs(2, nullptr, stops, 2);
  }
  Line(s.shown, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n"_cp);
  Indent(s.deep, 0.3);
  double f_1 = 0.0;
  // With e_w = 0 the alternative formula falls back to 4·M/m. For m 30 mm, n 37.5 mm and e_w 9.25
  // mm the denominator is 2250 - 624.4 = 1625.6, and 3.29 kNm gives about 569.7 kN instead of
  // 438.7 kN.
  const double denominator = 2.0 * m * n - e_w * (m + n);
  if (r->method != 1) {
    if (backing) {
      f_1 = (4.0 * mo.m1 + 2.0 * mo.bp) / m;
      Line(s.shown, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\bp,Rd╬r) / m = %.2lf kN\n"_cp, Dot(),
           Dot(), f_1 * 0.001);
    } else {
      f_1 = 4.0 * mo.m1 / m;
      Line(s.shown, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n"_cp, Dot(), f_1 * 0.001);
    }
  } else if (backing) {
    f_1 = ((8.0 * n - 2.0 * e_w) * mo.m1 + 4.0 * n * mo.bp) / denominator;
    Line(s.shown,
         "%sF╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%sM╬\\bp,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN"_cp,
         Dot(), Dot(), Dot(), Dot(), Dot(), Dot(), Dot(), Dot(), f_1 * 0.001);
    Text(s.shown, "\n");
  } else {
    f_1 = (8.0 * n - 2.0 * e_w) * mo.m1 / denominator;
    Line(s.shown,
         "%sF╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN"_cp,
         Dot(), Dot(), Dot(), Dot(), Dot(), Dot(), f_1 * 0.001);
    Text(s.shown, "\n");
  }
  Indent(s.deep, -0.3);
  Line(s.shown, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n"_cp);
  Indent(s.deep, 0.3);
  // Uses the moment with leff_2, unlike mode 1. With 3.29 kNm, m 30 mm, n 37.5 mm and bolts of
  // 352.8 kN in total this is (6580 + 13230)/67.5 = 293.5 kN, which governs over 438.7 kN (mode 1)
  // and 352.8 kN (mode 3).
  const double f_2 = (2.0 * mo.m2 + n * sum_f_t) / (m + n);
  Line(s.shown, "%sF╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN"_cp, Dot(),
       Dot(), f_2 * 0.001);
  Text(s.shown, "\n");
  Indent(s.deep, -0.3);
  const double f_3 = sum_f_t;
  Line(s.shown, "%sModus 3: Schraubenversagen\n");
  Indent(s.deep, 0.3);
  Line(s.shown, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN"_cp, "", f_3 * 0.001);
  Text(s.shown, "\n");
  Indent(s.deep, -0.3);
  r->ft_rd = f_1;
  r->leff_used = r->leff_1;
  r->delta_f = 0.0;
  if (f_2 < f_1) r->ft_rd = f_2;
  if (r->ft_rd > f_3) r->ft_rd = f_3;
  if (lstub) {
    r->ft_rd *= r->lstub_factor;
    Line(s.shown, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"_cp);
  }
  Summary(s, " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)"_cp, r->ft_rd);
  return true;
}

}  // namespace

// Runs input check, resistance, weld limit and verification in this order, each step relying on
// values the earlier ones left in the record. Returns 0 only when the result carries no failure
// flag.
int Calc_TStub_Tension(TStubTension* record, std::FILE* print_list, int detail, int quiet) {
  if (!record) return 1;
  TStubTension* r = record;
  r->result_flags = 0;
  // Results of an earlier run must go first, because Verify keeps the larger utilisation and only
  // adds to the flags.
  r->ft_rd = r->leff_used = r->delta_f = r->result_spare = r->utilisation = 0.0;
  const Pass s{r, print_list, detail >= 1 ? print_list : nullptr,
               detail >= 2 ? print_list : nullptr, detail, quiet};
  // Stays false in every branch but the last, which leads to the failed result below. In the chain
  // the presence of the safety factors is tested before a gamma is read through the pointer.
  bool computed = false;
  if (Check_TStub_Tension_Input(r, print_list, Refresh_Mode_Flag ? 0 : 1, 1)) {
    if (quiet) return 1;
  } else if (_Missing_Safety_Factor(print_list, r->safety_factors != nullptr) ||
             _Safety_Factor_Too_Small(print_list,
                                      r->ultimate_strength ? r->safety_factors->gamma_M2
                                                           : r->safety_factors->gamma_M0,
                                      r->ultimate_strength ? "M2" : "M0")) {
    // The moments divide by the factors: nothing is computed without them.
  } else if (r->bolts_per_row == 4) {
    Print_Not_Calculated(print_list, "4 Schrauben je Schraubenreihe");
  } else {
    // Without a second thickness the flange is taken to be bolted to an equal one: 20 mm and t_2
    // 15 mm clamp 35 mm, 20 mm alone 40 mm. Backing plates add their thickness.
    double clamping = r->t_2 > 0.1 ? r->flange_plate.t + r->t_2 : 2.0 * r->flange_plate.t;
    if (r->backing_plates) clamping += r->t_bp;
    if (s.shown) {
      Line(s.shown, detail == 1 ? "%sGrenzzugkraft des T-Stummelflanschs:\n"
                                : "%s╬HGrenzzugkraft des T-Stummelflanschs\n"_cp);
      Indent(s.shown, 0.3);
    }
    computed = Resistance(s, clamping);
    if (computed) Weld_Limit(s);
    Indent(s.shown, -0.3);
  }
  // A resistance that was not computed counts as failed even without loads, and Verify is not
  // reached.
  if (!computed) {
    r->result_flags |= kFailed;
    r->utilisation = -1.0;
  } else if (r->with_loads) {
    Verify(s);
  }
  if (r->with_loads && r->print_verdict)
    _Print_TStub_Verdict(print_list, detail, r->utilisation, r->result_flags & kFailed);
  return r->result_flags & kFailed ? 1 : 0;
}
