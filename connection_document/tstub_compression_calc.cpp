// The design compression resistance of the T-stub in compression (EN 1993-1-8 6.2.5) and its
// verification.

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connection_document/row_print.h"
#include "connection_document/tstub_compression.h"
#include "connection_document/tstub_verdict.h"
#include "nad/sets/active_set.h"

using tstub_rows::Dot;
using tstub_rows::Indent;
using tstub_rows::Line;
using tstub_rows::Sign;
using tstub_rows::Text;

namespace {

// The return value is derived from this bit, so each failing branch has to set it.
constexpr int kFailed = 0x2;

// The end of a bearing width's line (from detail 1) and the width limited to c_max.
double Limit_Width(std::FILE* list, double c, double c_max, const char* limited) {
  // Rounding is tolerated and c is kept as it is: with c_max 50, a width of 50.0005 stays, while
  // 60 is cut to 50. The text in limited must have one placeholder, for c_max.
  const bool within = c <= c_max + 0.001;
  if (within)
    Text(list, "  %s", Mark_Ok_Violet());
  else
    Text(list, limited, c_max);
  // The caller has printed the start of this line without ending it.
  Text(list, "\n");
  return within ? c : c_max;
}

// The verification against F_c,Ed (with loads): the lines when a list is given, the flags always.
void Verify(TStubCompression* r, std::FILE* print_list, int detail) {
  std::FILE* list = print_list;
  const double f = r->fc_rd;
  // Without a compressive load there is nothing to verify. The utilisation stays at the 0 set by
  // the calculation, and only a negative resistance fails.
  if (r->fc_ed <= 0.001) {
    if (f < -0.001) r->result_flags |= kFailed;
    return;
  }
  // The indent is set and taken back under the same condition, so later paragraphs keep their
  // position.
  if (detail >= 1) {
    Line(list, "%s╬HNachweis\n"_cp);
    Indent(list, 0.3);
  }
  if (f < -0.001) {
    Line(list, "%s╬HFehler╬r: F╬\\c,Rd╬r < 0 %s\n"_cp, Mark_Exclaim_Red());
    r->result_flags |= kFailed;
    r->utilisation = -1.0;
  } else if (f < 0.001) {
    // No resistance against a load: the verification fails.
    Line(list, "%sF╬\\c,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Mark_Exclaim_Violet());
    r->result_flags |= kFailed;
    r->utilisation = -1.0;
  } else {
    double u = r->fc_ed / f;
    // An excess below 0.1 % counts as rounding: 1.0005 is shown and stored as 1, whereas 1.0011 is
    // kept and fails the test below.
    if (u > 1.0 && u < 1.001) u = 1.0;
    Line(list, "%sF╬\\c,Ed╬r = %.1lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1"_cp,
         r->fc_ed * 0.001, Sign(r->fc_ed, f), f * 0.001, u, Sign(u, 1.0));
    const bool ok = u <= 1.001;
    Text(list, "  %s\n", ok ? Mark_Ok() : Mark_Not_Ok());
    if (!ok) r->result_flags |= kFailed;
    r->utilisation = std::max(r->utilisation, u);
  }
  if (detail >= 1) Indent(list, -0.3);
}

// An error before the derivation: the failure flag, U -1 and, with loads, the closing lines.
int Refuse(TStubCompression* r, std::FILE* list, int detail) {
  // Returns 1 in every case, so the calculation can hand the result straight on. The resistance is
  // still 0 at this point.
  r->result_flags |= kFailed;
  r->utilisation = -1.0;
  if (r->with_loads && r->print_verdict)
    _Print_TStub_Verdict(list, detail, r->utilisation, 1);
  return 1;
}

}  // namespace

int Calc_TStub_Compression(TStubCompression* record, std::FILE* print_list, int detail) {
  if (!record) return 1;
  TStubCompression* r = record;
  std::FILE* list = print_list;
  // The derivation is steered by the list: below its detail level the pointer is null and the same
  // calls print nothing, so the arithmetic needs no branches for printing.
  std::FILE* shown = detail >= 1 ? list : nullptr;
  std::FILE* deep = detail >= 2 ? list : nullptr;
  // The record may be calculated repeatedly. The verification adds flags and keeps the larger
  // utilisation, so results of an earlier run would otherwise survive.
  r->result_flags = 0;
  r->fc_rd = r->c_bearing = r->utilisation = 0.0;
  r->area_ratio = std::clamp(r->area_ratio, 1.0, 9.0);
  // Once this has passed, f_ck is at least 5 and β_j is above 0, which the division and the root
  // for c_max depend on.
  if (Check_TStub_Compression_Input(r, list, 1, 1)) return Refuse(r, list, detail);
  // The factors are divided by below: missing or vanishing ones end the calculation.
  const EC2Parameters* concrete = Get_Active_NAD_EC2();
  // These two values come from the active annex and not from the record, so the same record can
  // give another resistance after the annex is switched.
  const double alpha_cc = concrete->alpha_cc;
  const double gamma_c = concrete->gamma_c[0];
  // The order matters: γ_M0 is read through the pointer only after the first call has reported the
  // factors as present.
  int missing = _Missing_Safety_Factor(list, r->safety_factors != nullptr);
  if (!missing) missing = _Safety_Factor_Too_Small(list, r->safety_factors->gamma_M0, "M0");
  if (!missing) missing = _Safety_Factor_Too_Small(list, gamma_c, "c");
  if (missing) return Refuse(r, list, detail);
  const double gamma_M0 = r->safety_factors->gamma_M0;

  const bool base_plate = r->c2 < 0.1;
  const PlateRecord& plate = r->base_plate;
  Line(shown, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n"_cp);
  Indent(shown, 0.3);
  // For example, f_ck 20 with α_cc 0.85 and γ_c 1.5 gives 11.33 N/mm².
  const double f_cd = alpha_cc * r->f_ck / gamma_c;
  Line(deep, "%sBemessungswert der zul. Betondruckfestigkeit ");
  Text(deep, "%s", "f╬\\cd╬r"_cp);
  Text(deep, " = ║╬\\c╬r%sf╬\\ck╬r/└╬\\c╬r"_cp, Dot());
  Text(deep, " = %.2lf N/mm²"_cp, f_cd);
  Text(deep, ",  ║╬\\c╬r = %.2lf,  └╬\\c╬r = %.1lf"_cp, alpha_cc, gamma_c);
  Text(deep, "\n");
  // A ratio within 1 to 9 gives a factor from 1 to 3.
  const double k = std::sqrt(r->area_ratio);
  // With β_j 2/3 and a ratio of 1, the 11.33 N/mm² become 7.56 N/mm².
  const double f_jd = r->beta_j * f_cd * k;
  const double f_y = plate.material.f_y;
  // The overhang is a cantilever under the pressure f_jd: its moment f_jd · c² / 2 may reach the
  // elastic resistance t² · f_y / (6 · γ_M0), and solving for c gives this root. With t 20, f_y
  // 235, γ_M0 1 and f_jd 7.56, c_max is 64.4 mm.
  const double c_max = plate.t * std::sqrt(f_y / (3.0 * f_jd * gamma_M0));
  r->c_bearing = c_max;
  Line(shown,
       "%sBemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = ╗╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf N/mm²"_cp,
       Dot(), Dot(), f_jd);
  if (detail == 1) Text(shown, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf"_cp, k);
  Text(deep, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3"_cp, k);
  Text(shown, "\n");
  Line(shown,
       "%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s└╬\\M0╬r)╬/1/2╬r = %.1lf mm"_cp,
       base_plate ? "p" : "f", Dot(), Dot(), Dot(), c_max);
  Text(deep, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
  Text(shown, "\n");

  Line(shown, "%sc╬\\1╬r = %.1lf mm  %s  c╬\\max╬r"_cp, r->c1, Sign(r->c1, c_max));
  const double c1 = Limit_Width(shown, r->c1, c_max, "  ê  c╬\\1╬r = %.1lf mm"_cp);
  // A base plate has no c2 of its own; it is what the length leaves beyond the column plate. With
  // l 210, t_s 10 and c1 100 it is 100 mm, which is then cut to 64.4 mm.
  const double c2_given = base_plate ? plate.l - (r->t_s + r->c1) : r->c2;
  Line(shown, "%sc╬\\2╬r%s = %.1lf mm  %s  c╬\\max╬r"_cp,
       base_plate ? " = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r"_cp : "", c2_given, Sign(c2_given, c_max));
  const double c2 = Limit_Width(shown, c2_given, c_max, "  ê  c╬\\2╬r = %.1lf mm"_cp);
  // A total difference of up to 0.2 mm is not treated as an overhang: it is neither printed nor
  // limited, though the tiny c3 still enters l_eff.
  const bool wider = plate.b - r->b_s > 0.2;
  double c3 = 0.5 * (plate.b - r->b_s);
  if (wider) {
    Line(shown, "%sc╬\\3╬r = 0.5 %s (b╬\\p╬r - b╬\\s╬r) = %.1lf mm  %s  c╬\\max╬r"_cp, Dot(), c3,
         Sign(c3, c_max));
    c3 = Limit_Width(shown, c3, c_max, "  ê  c╬\\3╬r = %.1lf mm"_cp);
  }

  // The overhang c3 counts at both ends: b 300 and b_s 200 give c3 50 and l_eff 300. These values
  // replace the presets of the preparation.
  r->l_eff = r->b_s + 2.0 * c3;
  // Uses the limited widths, here 64.4 + 10 + 64.4 = 138.8 mm.
  r->b_eff = c1 + r->t_s + c2;
  if (detail == 1)
    Line(shown, "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm\n"_cp,
         r->l_eff, r->b_eff);
  if (deep) {
    char length_text[64] = "";
    if (wider) std::snprintf(length_text, sizeof length_text, " = b╬\\s╬r+2%sc╬\\3╬r"_cp, Dot());
    Line(deep,
         "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n"_cp,
         length_text, r->l_eff, r->b_eff);
    // Only for information: this load leaves out β_j and does not enter the resistance.
    const double a_c0 = r->l_eff * r->b_eff;
    Line(deep,
         "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN"_cp,
         Dot(), Dot(), a_c0 * f_cd * k * 0.001);
    Text(deep, "  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²\n"_cp, Dot(), a_c0 * 0.01);
  }

  // In the example 7.56 · 138.8 · 300 gives about 314.6 kN.
  r->fc_rd = f_jd * r->b_eff * r->l_eff;
  if (r->fc_rd > -0.001 && list) {
    Line(list, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r"_cp);
    Text(shown, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r"_cp, Dot(), Dot());
    Text(list, " = %.2lf kN\n", r->fc_rd * 0.001);
  }
  Indent(shown, -0.3);

  // Without loads neither the verification nor the closing verdict follows, and the utilisation
  // stays 0.
  if (!r->with_loads) {
    if (r->fc_rd < -0.001) r->result_flags |= kFailed;
    return r->result_flags & kFailed ? 1 : 0;
  }
  Verify(r, list, detail);
  // The verdict comes last because it reports the utilisation and the flag that the verification
  // has just set.
  if (r->print_verdict)
    _Print_TStub_Verdict(list, detail, r->utilisation, r->result_flags & kFailed);
  return r->result_flags & kFailed ? 1 : 0;
}
