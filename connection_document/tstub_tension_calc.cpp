// The design tension resistance of the T-stub in tension (EN 1993-1-8 6.2.4, Table 6.2) with two
// or four bolts per row, the limit of the welds to the beam tension flange and the verification
// of the row forces.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connection_document/row_print.h"
#include "connection_document/tstub_tension.h"
#include "connection_document/tstub_verdict.h"
#include "connections/fastener_tension.h"
#include "connections/weld_texts.h"

using tstub_rows::Dot;
using tstub_rows::Indent;
using tstub_rows::Line;
using tstub_rows::Sign;
using tstub_rows::Text;

namespace {

// Bit 0 of result_flags. It is set with an or and read with a mask, so other bits would be left
// alone.
constexpr int kFailed = 0x1;

// What the steps of one calculation share: the record they read and write, and the same print list
// under three names. The steps write to list, shown or deep without asking for the detail; a null
// pointer marks a level that is not wanted. The numbers are computed in any case.
struct Pass {
  TStubTension* r;
  std::FILE* list;   // the print list or null
  std::FILE* shown;  // the list from detail 1
  std::FILE* deep;   // the list from detail 2
  int detail;
  int quiet;
  // quiet suppresses the summary lines at detail 0 only; from detail 1 on they are written
  // regardless.
  bool summary() const { return list && (!quiet || detail != 0); }
};

// The tab stops of the mode lines, 15 and 27 steps in from the indent they are written at.
void Set_Mode_Tab_Stops(const Pass& s) {
  // Tab stops count in steps of 0.3. From detail 2 on the mode lines stand one step further in,
  // which is added here. With an indent of 0.6 the stops are 17 and 29 at detail 1, and 18 and 30
  // at detail 2.
  if (!s.list) return;
  const double indent = Qlt_Get_Indent() + (s.detail >= 2 ? 0.3 : 0.0);
  const double stops[2] = {indent / 0.3 + 15.0, indent / 0.3 + 27.0};
  Qlt_Set_Tabs(2, nullptr, stops, 2);
}

// The plastic moments of the flange (and of backing plates) with their lines.
struct Moments {
  // In N·mm: m1 with leff_1, m2 with leff_2, bp for the backing plates and 0 without them.
  double m1, m2, bp;
};

// Each moment is 0.25*l*t²*f/γ. With l = 200, t = 20, f = 235 and γ = 1.0 this is 4,700,000 N·mm,
// printed as 4.70 kNm. ultimate_strength exchanges the pair f_y and γ_M0 for f_u and γ_M2. The
// indent opened for the deep list stays open; both callers close it after the return.
Moments Plastic_Moments(const Pass& s, bool backing) {
  const TStubTension* r = s.r;
  const bool u = r->ultimate_strength != 0;
  const double f = u ? r->flange_plate.material.f_u : r->flange_plate.material.f_y;
  const double gamma = u ? r->safety_factors->gamma_M2 : r->safety_factors->gamma_M0;
  const double t = r->flange_plate.t;
  Moments mo{0.25 * r->leff_1 * t * t * f / gamma, 0.25 * r->leff_2 * t * t * f / gamma, 0.0};
  // The backing plates count with the strength of the flange and with the length of mode 1; the
  // record has no material of their own.
  if (backing) mo.bp = 0.25 * r->leff_1 * r->t_bp * r->t_bp * f / gamma;
  if (!s.shown) return mo;
  const char* strength = u ? "f╬\\u╬r) / └╬\\M2╬r"_cp : "f╬\\y╬r) / └╬\\M0╬r"_cp;
  Line(s.deep, "%saufnehmbare plastische Momente:\n");
  Indent(s.deep, 0.3);
  // Thickness, strength and factor follow only the first moment line. They belong to the deep list
  // while the line break belongs to the shown one, so the line ends properly at detail 1 too.
  auto details = [&]() {
    Text(s.deep, u ? ",  t╬\\f╬r = %.1lf mm,  f╬\\u╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf"_cp
                   : ",  t╬\\f╬r = %.1lf mm,  f╬\\y╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf"_cp,
         t, f, gamma);
    Text(s.shown, "\n");
  };
  // Lengths that differ by less than 0.1 mm share one line, which shows m1. The calculation keeps
  // both values apart all the same.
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

// Only writes the remark; the caller decides that the prying path is taken.
void Always_Prying(const Pass& s, bool preloaded) {
  Line(s.deep, preloaded ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"_cp
                         : "%sAbstützkräfte treten immer auf !\n"_cp);
  Line(s.deep, "%sBerechnung mit dem %sVerfahren\n", s.r->method == 1 ? "alternativen " : "Standard-");
}

// The formula appears from detail 1 on, while the value itself is written at detail 0 too. ft_rd
// comes in N.
void Summary(const Pass& s, const char* formula, double ft_rd) {
  if (!s.summary()) return;
  Line(s.list, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r"_cp);
  Text(s.shown, "%s", formula);
  Text(s.list, " = %.2lf kN\n", ft_rd * 0.001);
}

// The limit of the welds to the beam tension flange or stiffener.
void Weld_Limit(const Pass& s) {
  // Runs after the resistance, since it needs leff_used and lowers the ft_rd found there. Without
  // a weld throat above 0.1 mm there is nothing to limit. The Print_ functions called below also
  // return the strength, so they are called even when the list is null.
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
  Check_Material(&second.material, second.t, nullptr, 0, "");
  double f_w = 0.0;
  const char* formula = nullptr;
  // The number of placeholders for the multiplication dot in the formula; it must change together
  // with the text, because the print below passes exactly that many.
  int dots = 3;
  // A throat as thick as the second plate counts as a butt weld with one area a*l. For a plate of
  // 10 mm, a = 10 goes this way and a = 5 is treated as two fillet welds.
  if (a > r->second_plate.t - 0.001) {
    dots = 2;
    f_w = Print_Butt_Weld_Strength(&r->flange_plate, &second, r->weld_parameter, gamma_M2,
                                   strengths, s.detail) * a * l;
    formula = " = f╬\\sw,d╬r%sa%sl╬\\eff╬r"_cp;
  } else if (r->weld_method == 1) {
    // The factor 2 stands for the two fillet welds, one on each side of the plate.
    f_w = 2.0 * Print_Weld_Shear_Strength(&r->flange_plate, &second, r->weld_parameter,
                                          gamma_M2, strengths, s.detail) * a * l;
    formula = " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r"_cp;
  } else {
    // Two welds, each carrying 1/√2 of strength times area, give the factor √2. With a strength of
    // 200 N/mm², a = 5 and l = 200 the result is 282.84 kN.
    f_w = std::sqrt(2.0) * Print_Fillet_Weld_Strength(&r->flange_plate, &second,
                                                      r->weld_parameter, gamma_M2, strengths,
                                                      s.detail) * a * l;
    formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r"_cp;
  }
  // Values closer than 0.01 N are made equal, so that rounding alone does not declare the welds
  // decisive.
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
  // Outside the print block, so the limit also holds when no summary is written.
  if (f_w < r->ft_rd) r->ft_rd = f_w;
}

// The verification of the row forces against F_T,Rd.
void Verify(const Pass& s) {
  // Compares the whole tension force with ft_rd, which by now contains the weld limit. Expects
  // utilisation to be 0 at the start, as the calculation sets it, because a larger value would be
  // kept.
  TStubTension* r = s.r;
  const int n_sr = r->bolts_per_row;
  const int rows = std::clamp<int>(r->row_count, 1, kTStubMaxRows);
  double f_ed = 0.0;
  for (int i = 0; i < rows; ++i) f_ed += r->row_bolt_force[i];
  // The stored forces are per bolt. Two rows with 50 and 30 kN and two bolts per row give
  // (50+30)*2 = 160 kN.
  f_ed *= n_sr;
  // Without a tension force nothing is verified and utilisation stays 0; a sum below zero ends
  // here too.
  if (f_ed <= 0.001) return;
  double f_rd = r->ft_rd;
  int k = n_sr;
  const bool one_bolt =
      r->component == kTStubEndPlateExtension && n_sr == 2 && r->one_bolt_in_extension;
  // With a single bolt in the extension both sides are halved. The utilisation does not change by
  // this, only the printed forces refer to one bolt.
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
  // Also keeps the division below away from zero.
  if (f_rd < 0.001) {
    // No resistance against a load: the verification fails.
    if (f_rd < -0.001)
      Line(s.list, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n"_cp, Mark_Exclaim_Red());
    else
      Line(s.list, "%sF╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Mark_Exclaim_Violet());
    r->result_flags |= kFailed;
    r->utilisation = -1.0;
  } else {
    double u = f_ed / f_rd;
    bool ok = true;
    // A tolerance of one thousandth: 1.0005 is set to 1.0 and passes, while 1.001 fails.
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
  // First come the distance n, the plastic moments and the bolt resistance. The elongation length
  // then decides about prying: without it modes 1 and 2 merge and the method returns early,
  // otherwise the three modes are computed and the smallest counts. Results are ft_rd, leff_used
  // and delta_f.
  TStubTension* r = s.r;
  const int n_sr = r->bolts_per_row;
  const int n_b = std::clamp<int>(r->row_count, 1, kTStubMaxRows);
  const double m = r->m;
  // Only part of a wide edge takes part: with e_min = 40 and m = 30, n is 37.5 and not 40.
  const double n = std::min(r->e_min, 1.25 * m);
  Line(s.deep, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n"_cp,
       Dot(), n, r->e_min, m);
  // Guards the divisions below. A length of -1, the mark for one that could not be computed, is
  // caught here too. No indent is open at this point, so returning needs no clean-up.
  if (r->leff_1 < 0.001 || r->leff_2 < 0.001 || r->e_min < 0.001 || m < 0.001) return false;
  // Backing plates count for the column flange only; elsewhere the switch is ignored in the
  // moments.
  const bool backing = r->component == kTStubColumnFlange && r->backing_plates;
  const Moments mo = Plastic_Moments(s, backing);
  const SafetyFactors* sf = r->safety_factors;

  // Closes the indent that Plastic_Moments has left open.
  Indent(s.deep, -0.3);
  Line(s.deep, "%sBemessungswert der Zugtragfähigkeit:\n"_cp);
  Indent(s.deep, 0.3);
  Line(s.deep, "%sZugtragfähigkeit einer Schraube:  "_cp);
  const double f_t = Calc_Fastener_Tension_Resistance(&r->fastener, r->ultimate_strength,
                                                      sf->gamma_M2, sf->gamma_M7, s.shown, s.detail);
  Text(s.shown, "\n");
  // All bolts of all rows at once, as the moments also use the summed lengths. Two rows of two
  // bolts with 90 kN each give 360 kN.
  const double sum_f_t = n_sr * n_b * f_t;
  Line(s.shown, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN"_cp, n_sr, Dot(),
       Dot(), sum_f_t * 0.001);
  Text(s.deep, ",  n╬\\b╬r = %d"_cp, n_b);
  Text(s.shown, "\n");
  Indent(s.deep, -0.3);

  const bool lstub = TStub_Uses_L_Stub(r) != 0;
  const double t_f = r->flange_plate.t;
  // Preloaded bolts skip the elongation test and go straight to the modes with prying.
  if (r->fastener.preloaded) {
    Always_Prying(s, true);
  } else {
    const int level = std::max(s.detail - 1, 0);
    // Called without a list to get the number first; the second call below repeats it for the deep
    // list only to show the derivation.
    const double l_b = Calc_Bolt_Elongation_Length(&r->fastener, clamping, nullptr, level);
    // The limit up to which prying must be expected. With m = 30, a stress area of 245, one row,
    // leff_1 = 200 and t_f = 20 it is 8.8*27000*245/(200*8000) = 36.4 mm, so bolts with 50 mm
    // elongation length cause no prying. The input check has refused a flange thickness near zero,
    // which would divide by zero here.
    const double l_b_star = 8.8 * m * m * m * r->fastener.stress_area * n_b / (r->leff_1 * t_f * t_f * t_f);
    if (s.deep) {
      Calc_Bolt_Elongation_Length(&r->fastener, clamping, s.deep, 2);
      Line(s.deep,
           "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / (▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm"_cp,
           Dot(), Dot(), Dot(), Dot(), l_b_star);
      Text(s.deep, ",  n╬\\b╬r = %d"_cp, n_b);
      Text(s.deep, "\n");
    }
    if (l_b < l_b_star + 0.001) {
      // An elongation length of practically zero allows no comparison to be shown, so the general
      // remark is written instead.
      if (l_b > 0.001)
        Line(s.shown,
             "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte können auftreten !\n"_cp,
             l_b, l_b_star);
      else
        Always_Prying(s, false);
    } else {
      // Without prying the first two modes become one, with half the value of the usual mode 1.
      // For a moment of 4.7 kNm and m = 30 that is 313.3 kN; two bolts with 90 kN each limit the
      // result to 180 kN.
      const double f_12 = 2.0 * mo.m1 / m;
      const double f_3 = sum_f_t;
      r->ft_rd = std::min(f_12, f_3);
      r->leff_used = r->leff_1;
      r->delta_f = 0.0;
      // Set before the summary, so that the printed resistance is the reduced one.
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

  // Only the alternative method counts on the width of the washer: 30 mm give e_w = 7.5 mm. With
  // the standard method it is zero.
  const double e_w = r->method == 1 ? 0.25 * r->fastener.washer_diameter : 0.0;
  if (r->method == 1)
    Line(s.deep,
         "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n"_cp,
         r->fastener.washer_diameter, e_w);
  Set_Mode_Tab_Stops(s);
  Line(s.shown, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n"_cp);
  Indent(s.deep, 0.3);
  double f_1 = 0.0;
  // Only the alternative method divides by this. With m = 30, n = 37.5 and e_w = 7.5 it is
  // 2250-506.25 = 1743.75.
  const double denominator = 2.0 * m * n - e_w * (m + n);
  // For a moment of 4.7 kNm, m = 30 and n = 37.5 the standard method gives 4*4.7/0.03 = 626.67 kN,
  // while the alternative one with e_w = 7.5 gives 285*4.7/1.74375 = 768.17 kN. Backing plates add
  // their moment in either method.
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
  // The flange yields at one line per side while the bolts fail. With 4.7 kNm, n = 37.5, m = 30
  // and bolts of 180 kN together: (9.4+6.75)/0.0675 = 239.26 kN.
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
  // The smallest of the modes counts: of 626.67, 239.26 and 180 kN it is 180. leff_used stays at
  // the length of mode 1 whichever mode governs, and the weld limit goes on with it.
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

// The tension capacity of the beam flange (and the web part next to it) limits F_T,Rd.
void Beam_Flange_Limit(const Pass& s, const PlateRecord& second, double d_s, bool lstub) {
  // Lowers ft_rd to what the beam flange can carry, together with the share of the web that
  // belongs to the effective length. Needs ft_rd and leff_used from the modes, so it comes last in
  // the four-bolt calculation. It works with f_y and γ_M0 even when the modes used the ultimate
  // strength.
  TStubTension* r = s.r;
  // The L-stub has half the areas, in step with the resistance it is compared with.
  const double half = lstub ? 0.5 : 1.0;
  const char* half_text = lstub ? "/2" : "";
  const double t_st = second.t;
  const double f_y = second.material.f_y;
  const double gamma = r->safety_factors->gamma_M0;
  const double a_f = t_st * r->b_st * half;
  const bool ext = r->component == kTStubEndPlateExtension;
  // Without an area no limit can be formed; a note is written and ft_rd stays as it is, rather
  // than dropping to zero.
  if (a_f <= 0.001) {
    Line(s.shown, "%sA╬\\F╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n"_cp);
    return;
  }
  double a_s = 0.0;
  if (!ext) {
    // Between the flanges the limit concerns only a row beside the beam flange.
    if (!r->row_next_to_flange) return;
    a_s = r->leff_used * d_s * r->t_w * half;
    if (a_s <= 0.001) {
      Line(s.shown, "%sA╬\\S╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n"_cp);
      return;
    }
  }
  // For a flange of 10 x 200 mm, a web share of 400 mm², f_y = 235 and γ = 1.0 this is
  // (2000+400)*235 = 564 kN. For the extended part a_s stays 0 and the flange alone gives 470 kN.
  const double f_max = (a_f + a_s) * f_y / gamma;
  if (ext)
    Line(s.shown, "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kN"_cp,
         Dot(), f_max * 0.001);
  else
    Line(s.shown, "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / └╬\\M0╬r = %.2lf kN"_cp,
         Dot(), f_max * 0.001);
  Text(s.shown, " %s F╬\\T,Rd╬r"_cp, Sign(f_max, r->ft_rd));
  if (r->ft_rd <= f_max)
    Text(s.shown, "  %s", Mark_Ok_Violet());
  else
    Text(s.shown, "  ê  F╬\\T,Rd╬r = %.1lf kN"_cp, f_max * 0.001);
  Text(s.shown, "\n");
  if (ext) {
    Line(s.deep, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²"_cp, Dot(), half_text, a_f);
    Text(s.deep, ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²"_cp, r->b_st,
         t_st, f_y);
  } else {
    Line(s.deep, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  A╬\\S╬r = l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = %.1lf mm²"_cp,
         Dot(), half_text, a_f, Dot(), Dot(), half_text, a_s);
    Text(s.deep, ",  l╬\\eff╬r%s¢╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n"_cp, Dot(), r->leff_used, Dot(),
         d_s, r->leff_used * d_s);
    Text(s.deep, "%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²,  t╬\\w╬r = %.1lf mm"_cp,
         Print_Line_Prefix, r->b_st, t_st, f_y, r->t_w);
  }
  Text(s.deep, "\n");
  // Done after the print, which still compares the limit with the former ft_rd.
  if (r->ft_rd > f_max) r->ft_rd = f_max;
}

// The resistance with four bolts per row by the chosen calculation model: 0 always the
// alternative method, 1 flange and web parts weighted with the beam-flange limit, 2 the standard
// method with a fourth mode. The projecting part of an end plate keeps the two-bolt distance n and
// the two-bolt mode 2. False when a value of the data check is missing.
bool Four_Bolt_Resistance(const Pass& s) {
  // Runs like the two-bolt calculation, but without an elongation test: prying is always assumed.
  // The distances, the weights and the formulas of modes 1 and 2 depend on the model and on
  // whether the extended part is examined, so a change to one model has to be followed through
  // each of these blocks.
  TStubTension* r = s.r;
  const int model = r->four_bolt_model;
  const bool ext = r->component == kTStubEndPlateExtension;
  const int n_b = std::clamp<int>(r->row_count, 1, kTStubMaxRows);
  const double m = r->m;
  const double w = r->w;
  double n = 0.0, n_1 = 0.0, n_2 = 0.0, m_s = 0.0, n_s = 0.0;
  if (ext) {
    n = std::min(r->e_min, 1.25 * m);
    Line(s.deep, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n"_cp,
         Dot(), n, r->e_min, m);
  } else if (model == 1) {
    // Model 1 does not limit n by the edge distance. m_s and n_s exist only with a distance m2 to
    // the beam flange; otherwise they stay 0 and the later tests leave out the terms that divide
    // by them.
    n = 1.25 * m;
    Line(s.deep, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n"_cp, Dot(), n, m);
    if (r->m2 > 0.001) {
      m_s = r->m2;
      n_s = 1.25 * m_s;
      Line(s.deep, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n"_cp, Dot(),
           n_s, m_s);
    }
  } else {
    // n_1 lies between the outer and the inner bolt and n_2 beyond the outer one. With w = 50,
    // e_min = 40 and m = 40: n = min(90, 50) = 50, n_1 = 50 and n_2 = min(40, 100) = 40.
    n = std::min(w + r->e_min, 1.25 * m);
    n_1 = w;
    n_2 = std::min(r->e_min, 1.25 * m + n_1);
    Line(s.deep, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n"_cp, m, Dot(), n);
    Line(s.deep,
         "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf mm,  e╬\\min╬r = %.1lf mm\n"_cp,
         n_1, Dot(), n_2, r->e_min);
  }
  // The same guard as with two bolts, again before an indent is opened. As e_min and m are
  // positive after it, n_2 is positive too for any w that is not negative, and the sum n_1+n_2 can
  // be a divisor.
  if (r->leff_1 < 0.001 || r->leff_2 < 0.001 || r->e_min < 0.001 || m < 0.001) return false;
  const SafetyFactors* sf = r->safety_factors;
  const bool u = r->ultimate_strength != 0;
  const double gamma = u ? sf->gamma_M2 : sf->gamma_M0;
  const Moments mo = Plastic_Moments(s, false);

  // The plate moments of the beam flange, where the row lies inside next to it.
  PlateRecord second = r->second_plate;
  Check_Material(&second.material, second.t, nullptr, 0, "");
  const double t_st = second.t;
  const double f_st = u ? second.material.f_u : second.material.f_y;
  double m_st1 = 0.0, m_st2 = 0.0;
  // The beam flange can be the weaker partner only in model 1, for an inner row beside it and a
  // nonzero joint_variant. In other cases both moments stay 0, which later selects the formulas
  // without them.
  if (model == 1 && r->inner_row && r->row_next_to_flange && r->joint_variant) {
    m_st1 = 0.25 * r->leff_1 * t_st * t_st * f_st / gamma;
    m_st2 = 0.25 * r->leff_2 * t_st * t_st * f_st / gamma;
    const char* details = u ? ",  t╬\\st╬r = %.1lf mm,  f╬\\u,st╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf"_cp
                            : ",  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf"_cp;
    if (std::fabs(r->leff_1 - r->leff_2) >= 0.1) {
      Line(s.shown, u ? "%sfür Modus 1:  M╬\\pl,st,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\st╬r╬/2╬r%sf╬\\u,st╬r) / └╬\\M2╬r = %.2lf kNm"_cp
                      : "%sfür Modus 1:  M╬\\pl,st,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\st╬r╬/2╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kNm"_cp,
           Dot(), Dot(), Dot(), m_st1 * 1e-6);
      Text(s.deep, details, t_st, f_st, gamma);
      Text(s.shown, "\n");
      Line(s.shown, u ? "%sfür Modus 2:  M╬\\pl,st,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\st╬r╬/2╬r%sf╬\\u,st╬r) / └╬\\M2╬r = %.2lf kNm"_cp
                      : "%sfür Modus 2:  M╬\\pl,st,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\st╬r╬/2╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kNm"_cp,
           Dot(), Dot(), Dot(), m_st2 * 1e-6);
      Text(s.shown, "\n");
    } else {
      Line(s.shown, u ? "%sfür Modus 1+2:  M╬\\pl,st,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\st╬r╬/2╬r%sf╬\\u,st╬r) / └╬\\M2╬r = %.2lf kNm"_cp
                      : "%sfür Modus 1+2:  M╬\\pl,st,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\st╬r╬/2╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kNm"_cp,
           Dot(), Dot(), Dot(), m_st1 * 1e-6);
      Text(s.deep, details, t_st, f_st, gamma);
      Text(s.shown, "\n");
    }
  }

  // Closes the indent left open by Plastic_Moments.
  Indent(s.deep, -0.3);
  Line(s.deep, "%sBemessungswert der Zugtragfähigkeit:\n"_cp);
  Indent(s.deep, 0.3);
  Line(s.deep, "%sZugtragfähigkeit einer Schraube:  "_cp);
  const double f_t = Calc_Fastener_Tension_Resistance(&r->fastener, r->ultimate_strength,
                                                      sf->gamma_M2, sf->gamma_M7, s.shown, s.detail);
  Text(s.shown, "\n");
  const double sum_f_t = 4.0 * n_b * f_t;
  Line(s.shown, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN"_cp, 4, Dot(),
       Dot(), sum_f_t * 0.001);
  Text(s.deep, ",  n╬\\b╬r = %d"_cp, n_b);
  Text(s.shown, "\n");
  Indent(s.deep, -0.3);
  Always_Prying(s, r->fastener.preloaded != 0);

  // The weights of the flange and the web parts.
  double d_f = 0.0, d_s = 0.0, rho_i = 0.0, rho_a = 1.0;
  if (model == 1 && !ext) {
    // From here both shares start at zero and are filled only when their distances are present.
    rho_a = 0.0;
    if (r->m2 >= 0.001 && w >= 0.001 && m >= 0.001) {
      // The loads spread to the supports with the inverse cube of the distance, so a near support
      // draws much more. With m2 = m = 40 and w = 50 the flange gets 0.648 and the web 0.352; the
      // two always add up to 1 when they are computed.
      const double flange = 2.0 / (r->m2 * r->m2 * r->m2);
      const double web = 1.0 / ((m + w) * (m + w) * (m + w)) + 1.0 / (m * m * m);
      d_f = flange / (flange + web);
      d_s = web / (flange + web);
    }
    // The clear distance between the two inner bolts. With b_p = 300, w = 60 and e = 40 it is 100;
    // for b_st = 300 the inner part then takes (100+60)/300 = 0.533 and the outer part 0.467.
    const double w_1 = r->b_p - 2.0 * (w + r->e);
    if (r->b_st >= 0.001 && w >= 0.001 && w_1 >= 0.001) {
      rho_i = (w_1 + w) / r->b_st;
      rho_a = 1.0 - rho_i;
    }
    if (s.deep) {
      // These stops replace any set before, which is why the stops of the mode lines are set only
      // after this block.
      const double base = Qlt_Get_Indent() / 0.3;
      const double stops[2] = {base + 22.0, base + 31.0};
      Qlt_Set_Tabs(2, nullptr, stops, 2);
      Line(s.deep, "%sGewichtungsfaktoren für den "_cp);
      Text(s.deep, "╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n"_cp, d_f);
      Text(s.deep, "╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n"_cp, d_s);
      if (s.detail >= 3)
        Text(s.deep, "╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+e = %.1lf mm,  l╬\\4╬r = m = %.1lf mm\n"_cp,
             r->m2, m + w, m);
      const double stops_rho[2] = {base + 22.0, base + 35.0};
      Qlt_Set_Tabs(2, nullptr, stops_rho, 2);
      Line(s.deep, "%sGewichtungsfaktoren für den "_cp);
      Text(s.deep, "╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = %.3lf\n"_cp, rho_i);
      Text(s.deep, "╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n"_cp, rho_a);
      if (s.detail >= 3)
        Text(s.deep, "╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  b╬\\st╬r = %.1lf mm\n"_cp,
             Dot(), w_1, w, r->b_st);
    }
  }

  // The eccentricities of the alternative method.
  const bool alternative = r->method == 1;
  double e_p = 0.0, e_w = 0.0;
  if (alternative && model == 1) {
    const Fastener& f = r->fastener;
    // The hole diameter, bolt plus clearance. For a bolt of 20 with 2 mm clearance, 30 mm across
    // flats and 34 mm across corners, e' is 22/4+64/8 = 13.5 mm.
    const double d_0 = f.d + (f.kind_of_hole == 1 ? f.large_clearance : f.nominal_clearance);
    e_p = 0.25 * d_0 + 0.125 * (f.width_across_flats + f.width_across_corners);
    Line(s.deep, "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf mm\n"_cp, e_p);
  } else if (alternative) {
    // Here the width across corners is decisive, and not the washer diameter used with two bolts
    // per row.
    e_w = 0.25 * r->fastener.width_across_corners;
    Line(s.deep,
         "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n"_cp,
         r->fastener.width_across_corners, e_w);
  }
  Set_Mode_Tab_Stops(s);

  Line(s.shown, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n"_cp);
  Indent(s.deep, 0.3);
  double f_1 = 0.0;
  // The input check has fixed the method of models 0 and 2, so this branch is the way of model 0
  // and the next one that of model 2. Model 1 reaches the second branch for the extended part with
  // the standard method.
  if (model != 1 && alternative) {
    f_1 = (8.0 * n - 2.0 * e_w) * mo.m1 / (2.0 * m * n - e_w * (m + n));
    Line(s.shown,
         "%sF╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN"_cp,
         Dot(), Dot(), Dot(), Dot(), Dot(), Dot(), f_1 * 0.001);
    Text(s.shown, "\n");
  } else if (model != 1 || (ext && !alternative)) {
    f_1 = 4.0 * mo.m1 / m;
    Line(s.shown, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN"_cp, Dot(), f_1 * 0.001);
    Text(s.shown, "\n");
  } else if (ext) {
    // The same relation as in the first branch, with e' in place of e_w and both parts of the
    // fraction divided by 2n.
    f_1 = mo.m1 * (4.0 - e_p / n) / (m - (m + n) * e_p / (2.0 * n));
    Line(s.shown,
         "%sF╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r%s(4-e'/n)) / (m - ((m+n)%se') / (2%sn)) = %.2lf kN"_cp,
         Dot(), Dot(), Dot(), f_1 * 0.001);
    Text(s.shown, "\n");
  } else {
    double f_f = 0.0, f_s = 0.0;
    Line(s.shown, "%s");
    Text(s.deep, "in Flanschrichtung ╬t"_cp);
    if (!alternative) {
      if (m_st1 > 0.001) {
        // Two yield lines lie in the end plate and two in the weaker of end plate and beam flange.
        // The minimum keeps a thick beam flange from raising the value above 4*M*d_f/m_s.
        if (m_s > 0.001) f_f = (2.0 * mo.m1 + 2.0 * std::min(mo.m1, m_st1)) * d_f / m_s;
        Text(s.shown,
             "F╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r / m╬\\s╬r = %.2lf kN"_cp,
             Dot(), Dot(), Dot(), f_f * 0.001);
      } else {
        if (m_s > 0.001) f_f = 4.0 * mo.m1 * d_f / m_s;
        Text(s.shown, "F╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\F╬r) / m╬\\s╬r = %.2lf kN"_cp, Dot(),
             Dot(), f_f * 0.001);
      }
      Text(s.shown, "\n");
      Line(s.shown, "%s");
      Text(s.deep, "in Stegrichtung ╬t"_cp);
      f_s = 4.0 * mo.m1 * d_s / m;
      Text(s.shown, "F╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\S╬r) / m = %.2lf kN"_cp, Dot(), Dot(),
           f_s * 0.001);
    } else {
      // Without a distance to the beam flange the direction contributes nothing, and the divisions
      // by n_s do not take place.
      if (n_s > 0.001)
        f_f = d_f * mo.m1 * (4.0 - e_p / n_s) / (m_s - (m_s + n_s) * e_p / (2.0 * n_s));
      Text(s.shown,
           "F╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4-e'/n╬\\s╬r)) / (m╬\\s╬r - ((m╬\\s╬r+n╬\\s╬r)%se') / (2%sn╬\\s╬r)) = %.2lf kN"_cp,
           Dot(), Dot(), Dot(), Dot(), f_f * 0.001);
      Text(s.shown, "\n%s", Print_Line_Prefix);
      Text(s.deep, "in Stegrichtung ╬t"_cp);
      f_s = d_s * mo.m1 * (4.0 - e_p / n) / (m - (m + n) * e_p / (2.0 * n));
      Text(s.shown,
           "F╬\\T,1,S,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4-e'/n)) / (m - ((m+n)%se') / 2%sn) = %.2lf kN"_cp,
           Dot(), Dot(), Dot(), Dot(), f_s * 0.001);
    }
    Text(s.shown, "\n");
    // The weights have divided the moment between the two directions, so their contributions may
    // be added.
    f_1 = f_f + f_s;
    Line(s.shown, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n"_cp, f_1 * 0.001);
  }
  Indent(s.deep, -0.3);

  Line(s.shown, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n"_cp);
  Indent(s.deep, 0.3);
  double f_2 = 0.0;
  if (ext) {
    // The extended part uses the two-bolt formula, with the sum of the four bolts per row.
    f_2 = (2.0 * mo.m2 + n * sum_f_t) / (m + n);
    Line(s.shown, "%sF╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN"_cp, Dot(),
         Dot(), f_2 * 0.001);
    Text(s.shown, "\n");
  } else if (model == 2) {
    const double n_12 = n_1 + n_2;
    // The bracket accounts for inner and outer bolts that are not loaded alike. With n_1 = 50 and
    // n_2 = 40 it is 3.6-1.6*50/90 = 2.71, so a quarter of it, 0.68 of the bolt sum, acts at the
    // lever n_1+n_2.
    f_2 = (2.0 * mo.m2 + n_12 * 0.25 * sum_f_t * (3.6 - 1.6 * n_1 / n_12)) / (m + n_12);
    Line(s.shown,
         "%sF╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s▓F╬\\t,Rd╬r%s(3.6 - 1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN"_cp,
         Dot(), Dot(), Dot(), Dot(), Dot(), f_2 * 0.001);
    Text(s.shown, "\n");
  } else if (model == 0) {
    const double n_12 = n_1 + n_2;
    // Model 0 examines two mechanisms and takes the smaller: f_p counts on both n_1 and n_2 and on
    // the length of mode 2, f_np on n_1 alone and on the length of mode 1.
    const double f_p =
        (2.0 * mo.m2 + 0.5 * sum_f_t * (n_1 * n_1 + 2.0 * n_2 * n_2 + 2.0 * n_1 * n_2) / n_12) /
        (m + n_12);
    const double f_np = (2.0 * mo.m1 + 0.5 * sum_f_t * n_1) / (m + n_1);
    f_2 = std::min(f_p, f_np);
    Line(s.shown,
         "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%s(n╬\\1╬r╬/2╬r+2%sn╬\\2╬r╬/2╬r+2%sn╬\\1╬r%sn╬\\2╬r)/(n╬\\1╬r+n╬\\2╬r)) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n"_cp,
         Dot(), Dot(), Dot(), Dot(), Dot(), Dot(), f_p * 0.001);
    Line(s.shown,
         "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / (m+n╬\\1╬r) = %.2lf kN\n"_cp,
         Dot(), Dot(), Dot(), f_np * 0.001);
    Line(s.shown, "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n"_cp, f_2 * 0.001);
  } else {
    double f_f = 0.0;
    Line(s.shown, "%s");
    if (n_s > 0.001 && m_s > 0.001) {
      Text(s.deep, "in Flanschrichtung ╬t"_cp);
      // As in mode 1, the beam flange counts only where it is weaker than the end plate.
      const double moment = m_st2 > 0.001 ? std::min(mo.m2, m_st2) : mo.m2;
      // The outer share of the flange weight acts here and the inner share in the web direction
      // below. As rho_a+rho_i and d_f+d_s are each 1 when all distances are given, the end plate
      // moment is spent exactly once. Two bolts go to each direction.
      f_f = (2.0 * moment * rho_a * d_f + 2.0 * n_s * f_t) / (m_s + n_s);
      Text(s.shown,
           m_st2 > 0.001
               ? "F╬\\T,2,F,Rd╬r = (2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN"_cp
               : "F╬\\T,2,F,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN"_cp,
           Dot(), Dot(), Dot(), Dot(), Dot(), f_f * 0.001);
      Text(s.shown, "\n%s", Print_Line_Prefix);
    }
    Text(s.deep, "in Stegrichtung ╬t"_cp);
    const double f_s = (2.0 * mo.m2 * (rho_i * d_f + d_s) + 2.0 * n * f_t) / (m + n);
    Text(s.shown,
         "F╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+¢╬\\S╬r) + 2%sn%sF╬\\t,Rd╬r) / (m+n) = %.2lf kN"_cp,
         Dot(), Dot(), Dot(), Dot(), Dot(), f_s * 0.001);
    Text(s.shown, "\n");
    f_2 = f_f + f_s;
    Line(s.shown, "%sF╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n"_cp, f_2 * 0.001);
  }
  Indent(s.deep, -0.3);

  const bool reduced = model != 1 && !ext;
  // Models 0 and 2 reduce the bolt sum, except in the extended part: four bolts with 90 kN each
  // count 324 kN instead of 360.
  double f_3 = reduced ? 0.9 * sum_f_t : sum_f_t;
  double f_4 = 0.0;
  // Only model 2 knows a fourth mode; 0 means that there is none.
  if (model == 2) f_4 = ext ? 2.0 * mo.m1 / m : 3.6 * mo.m1 / (1.8 * m + 0.8 * n_1);
  Line(s.shown, "%sModus 3: Schraubenversagen\n");
  Indent(s.deep, 0.3);
  if (s.shown) {
    char factor[32] = "";
    if (reduced) std::snprintf(factor, sizeof factor, "0.9%s", Dot());
    Line(s.shown, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN"_cp, factor, f_3 * 0.001);
    if (f_4 > 0.001) {
      if (ext)
        Text(s.shown, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN"_cp, Dot(), f_4 * 0.001);
      else
        Text(s.shown, ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf kN"_cp,
             Dot(), Dot(), Dot(), f_4 * 0.001);
    }
    Text(s.shown, "\n");
  }
  Indent(s.deep, -0.3);
  // The fourth mode counts only when mode 3 would govern. With f_1 = 500, f_2 = 350, f_3 = 324 and
  // f_4 = 300 kN the result becomes 300; with f_2 = 310 mode 2 governs and f_4 is ignored.
  if (f_3 < std::min(f_1, f_2) && f_4 > 0.001) {
    f_3 = std::min(f_3, f_4);
    Line(s.shown,
         "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  F╬\\T,3,Rd╬r = %.2lf kN\n"_cp,
         f_3 * 0.001);
  }
  r->ft_rd = f_1;
  r->leff_used = r->leff_1;
  r->delta_f = d_f;
  if (f_2 < f_1) {
    r->ft_rd = f_2;
    // In model 1 the length follows the governing mode, since the beam flange limit and the weld
    // limit build on it. The other models keep leff_1.
    if (model == 1) r->leff_used = r->leff_2;
  }
  if (r->ft_rd > f_3) r->ft_rd = f_3;
  const bool lstub = TStub_Uses_L_Stub(r) != 0;
  if (lstub) {
    r->ft_rd *= r->lstub_factor;
    Line(s.shown, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"_cp);
  }
  Summary(s, " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)"_cp, r->ft_rd);
  // After the L-stub reduction, because the limit halves its areas as well.
  if (model == 1) Beam_Flange_Limit(s, second, d_s, lstub);
  return true;
}

}  // namespace

// Leads through one calculation: clear the results, check the input, check the partial factors,
// compute the resistance, apply the weld limit, verify the loads, write the verdict. A step that
// fails leaves computed false, and this alone decides about the failed state below.
int Calc_TStub_Tension(TStubTension* record, std::FILE* print_list, int detail, int quiet) {
  if (!record) return 1;
  TStubTension* r = record;
  // Cleared before anything can return, so no result of an earlier run is left behind.
  r->result_flags = 0;
  r->ft_rd = r->leff_used = r->delta_f = r->result_spare = r->utilisation = 0.0;
  const Pass s{r, print_list, detail >= 1 ? print_list : nullptr,
               detail >= 2 ? print_list : nullptr, detail, quiet};
  bool computed = false;
  // The check also completes the record, so it cannot be skipped for input known to be good.
  // Message boxes are held back while Refresh_Mode_Flag is set.
  if (Check_TStub_Tension_Input(r, print_list, Refresh_Mode_Flag ? 0 : 1, 1)) {
    // With quiet the results stay at zero and no verdict is written; the return value alone tells
    // of the error.
    if (quiet) return 1;
  } else if (_Missing_Safety_Factor(print_list, r->safety_factors != nullptr) ||
             _Safety_Factor_Too_Small(print_list,
                                      r->ultimate_strength ? r->safety_factors->gamma_M2
                                                           : r->safety_factors->gamma_M0,
                                      r->ultimate_strength ? "M2" : "M0")) {
    // The moments divide by the factors: nothing is computed without them.
  } else {
    // The thickness between bolt head and nut. A flange of 20 mm and a connected plate of 15 give
    // 35 mm; without a plate the flange is counted twice, 40 mm. Only the two-bolt calculation
    // needs it, for the elongation length.
    double clamping = r->t_2 > 0.1 ? r->flange_plate.t + r->t_2 : 2.0 * r->flange_plate.t;
    if (r->backing_plates) clamping += r->t_bp;
    if (s.shown) {
      Line(s.shown, detail == 1 ? "%sGrenzzugkraft des T-Stummelflanschs:\n"
                                : "%s╬HGrenzzugkraft des T-Stummelflanschs\n"_cp);
      Indent(s.shown, 0.3);
    }
    computed = r->bolts_per_row == 4 ? Four_Bolt_Resistance(s) : Resistance(s, clamping);
    // Needs the ft_rd and leff_used that a successful resistance has left in the record.
    if (computed) Weld_Limit(s);
    Indent(s.shown, -0.3);
  }
  if (!computed) {
    // A utilisation of -1 tells a missing result from one of 0, which means that no load acts.
    r->result_flags |= kFailed;
    r->utilisation = -1.0;
  } else if (r->with_loads) {
    Verify(s);
  }
  // Also written after a failed calculation, so the list states that the verification was not met
  // or not possible.
  if (r->with_loads && r->print_verdict)
    _Print_TStub_Verdict(print_list, detail, r->utilisation, r->result_flags & kFailed);
  return r->result_flags & kFailed ? 1 : 0;
}
