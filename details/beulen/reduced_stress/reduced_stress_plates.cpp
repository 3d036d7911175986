// The reduced stress method, second half: the outstand flanges of I and T sections, the web and
// the box flanges with their single and double transverse loads, the preconditions and the total.
#include <algorithm>
#include <cmath>
#include <memory>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/library/plate_reduction.h"
#include "details/beulen/library/shear_buckling.h"
#include "details/beulen/library/stiffener_requirements.h"
#include "details/beulen/panel/subpanel_widths.h"
#include "details/beulen/panel/indented_block.h"
#include "details/beulen/panel/panel_gross_steps.h"
#include "details/beulen/reduced_stress/reduced_stress_method.h"
#include "details/beulen/reduced_stress/reduced_stress_work.h"

namespace {

// Goes through %s at the head of a printed line, so each new output line in this file starts with
// it.
const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;



// The fields every plate check shares.
void Common_Fields(const _ReducedStressWork& w, ReducedStressPanel& r) {
  // The record is reused for one plate after another, so it is emptied here before anything is
  // filled in. Callers must set plate, kind, stresses and stiffeners after this call; values set
  // earlier would be lost.
  const BucklingPanel& panel = *w.panel;
  r = ReducedStressPanel{};
  // Has to come after the zeroing assignment above, which would otherwise overwrite the
  // initialised section.
  Init_Profile(&r.stiffeners.section);
  r.gamma_M0 = panel.gamma_M0;
  r.gamma_M1 = panel.gamma_M1;
  r.end_post = panel.end_post;
  r.location = panel.location;
  r.s_s = panel.s_s;
  r.c = panel.c;
  // The loaded flange's thickness.
  r.t_f = panel.load_on_bottom_flange ? w.t_fu : w.t_fo;
  r.load_on_bottom_flange = panel.load_on_bottom_flange;
  r.skip_precondition_checks = panel.skip_precondition_checks;
}

void Take_Result(_ReducedStressWork& w, double result, double& max_U) {
  // A result of −1 means that the plate could not be checked. It raises the error flag but does
  // not stop the run, so the remaining plates are still examined and max_U keeps the largest valid
  // value: after 0.62, −1 and 0.48 it is 0.62 with w.error set.
  if (result < -0.001)
    w.error = 1;
  else
    max_U = std::max(max_U, result);
}

// The outstand flanges of I and T sections.
void Check_Outstand_Flanges(_ReducedStressWork& w, ReducedStressPanel& r, double& max_U) {
  std::FILE* list = w.list;
  // Normal force plus bending at mid-thickness of the flange, with compression positive and z_s
  // measured from the top edge. With N = 0, M/I_y = 1 N/mm³, h = 300, z_s = 150 and both flanges
  // 10 thick, the top gets 5 − 150 = −145 N/mm² (tension) and the bottom 300 − 150 − 5 = +145
  // N/mm². Without area or inertia the stress is 0, and the loop below then skips the flange.
  const double sigma_fo = w.A > 0.001 && w.I_y > 0.001
                              ? w.N / w.A + (w.M / w.I_y) * (w.t_fo / 2.0 - w.z_s)
                              : 0.0;
  const double sigma_fu = w.A > 0.001 && w.I_y > 0.001
                              ? w.N / w.A + (w.M / w.I_y) * (w.h - w.z_s - w.t_fu / 2.0)
                              : 0.0;
  if (list && w.detail >= 2)
    Qlt_Printf(list, "%sSpannungen in den Gurtblechen ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
               P, sigma_fo, sigma_fu);
  for (int k = kPanelTopFlange; k <= kPanelBottomFlange; ++k) {
    const bool top = k == kPanelTopFlange;
    const double sigma = top ? sigma_fo : sigma_fu;
    const double t = top ? w.t_fo : w.t_fu, c = top ? w.c_fo : w.c_fu;
    // A flange the section does not have (the bottom of a tee) is no plate to check.
    if (std::fabs(sigma) <= 0.001 || t <= 0.001 || c <= 0.001) continue;
    if (list) Qlt_Printf(list, top ? "%sFlansch oben:\n" : "%sFlansch unten:\n", P);
    // Must stay a named object: it lives to the end of the loop body, whereas a temporary would be
    // destroyed before the plate is printed.
    const _Indented indented(list != nullptr);
    // r keeps a pointer to this local, so the pointer is valid only within this pass of the loop;
    // the next Common_Fields clears it.
    PlateRecord plate = Girder_Plate(&w.section.material, t, c, w.panel->a);
    Common_Fields(w, r);
    r.plate = &plate;
    r.plate_kind = 0;
    // The stress counts as constant across the outstand width. τ, σ_z and the stiffeners stay zero
    // from Common_Fields, and so does source, which selects the EN formulas here whatever factor
    // source the panel names.
    r.sigma_a = r.sigma_b = sigma;
    Take_Result(w, Check_Buckling_Panel(&r, list, w.detail), max_U);
  }
}

// The loaded length and σ_z of a transverse load on the web; false when none acts.
struct TransverseLoad {
  // F is in N and the lengths are in mm, so F / (l_eff · t_w) gives N/mm² directly; only the
  // printout divides by 1000 for kN. a_R is the distance handed on to the plate check and becomes
  // 0 once two loads have been merged into one.
  double F, l_eff, sigma_z, a_R;
  // False on each early return of Web_Load, even if F or l_eff is already filled in; the second
  // pass for a double load depends on it.
  bool present;
  bool doubled;
};

TransverseLoad Web_Load(_ReducedStressWork& w) {
  const BucklingPanel& panel = *w.panel;
  // Null below detail 2, so one test of this pointer covers both the missing list and the low
  // detail level.
  std::FILE* full = w.list && w.detail >= 2 ? w.list : nullptr;
  TransverseLoad load{0.0, 0.0, 0.0, panel.a_R, false, false};
  if (!w.transverse) return load;
  // With given stress rows σ_z is an input rather than derived from a force: F stays 0, and only
  // the loaded length is settled here, from s_s and at most a.
  if (panel.given_stress_rows) {
    load.l_eff = panel.s_s;
    if (full) {
      Qlt_Printf(full, "%sLasteinleitungslänge einer Querlast auf dem Beulfeld l╬\\eff╬r"_cp, P);
      Qlt_Printf(full, " = %.1lf mm", panel.s_s);
    }
    if (panel.s_s > panel.a) {
      if (full) Qlt_Printf(full, " > a  ê  l╬\\eff╬r = a = %.1lf mm"_cp, panel.a);
      load.l_eff = panel.a;
    }
    if (panel.s_s < 0.001) {
      if (full) Qlt_Printf(full, "  ê  keine Querlast %s"_cp, Mark_Exclaim_Red());
      if (full) Qlt_Printf(full, "\n");
      return load;
    }
    if (full) Qlt_Printf(full, "\n");
    load.sigma_z = w.sigma_z;
    load.present = std::fabs(load.sigma_z) >= 0.001;
    return load;
  }
  load.F = panel.F_z_Ed;
  // For these two factor sources a pair of loads is treated as one load of 2 F_z,Ed spread over
  // a_R, so no separate single-load check follows. With EN factors the single load is computed
  // here, and the caller adds the double load as a second pass.
  if ((panel.factor_source == kAlphaByTool || panel.factor_source == kAlphaGiven) &&
      panel.a_R > 0.001) {
    load.F = 2.0 * panel.F_z_Ed;
    load.l_eff = panel.a_R;
    // The pair is now a single load; leaving the distance in place would describe it to the plate
    // check a second time.
    load.a_R = 0.0;
    load.doubled = true;
    if (full) {
      Qlt_Printf(full, "%sLasteinleitungslänge der Querlast auf dem Beulfeld l╬\\eff╬r = a╬\\R╬r"_cp, P);
      Qlt_Printf(full, " = %.1lf mm  (F╬\\z,Ed╬r = %.1lf kN)"_cp, panel.a_R, load.F * 0.001);
    }
  } else {
    const bool bottom = panel.load_on_bottom_flange != 0;
    const double b_f = bottom ? w.b_fu : w.b_fo, t_f = bottom ? w.t_fu : w.t_fo;
    const bool flange = b_f > 0.001 && t_f > 0.001;
    load.l_eff = Single_Load_Length(&panel, &w.section);
    if (full) {
      Qlt_Printf(full, "%sLasteinleitungslänge einer Querlast auf dem Beulfeld l╬\\eff╬r"_cp, P);
      if (flange) {
        // Chooses only the formula text; the number itself comes from Single_Load_Length. A change
        // to the rule for the load length therefore has to be made in both places, or the printed
        // formula and value will disagree.
        const bool doubled = panel.location != 2 || panel.c > t_f;
        if (doubled)
          Qlt_Printf(full, bottom ? " = s╬\\s╬r + 2%st╬\\fu╬r"_cp : " = s╬\\s╬r + 2%st╬\\fo╬r"_cp, X);
        else
          Qlt_Printf(full, "%s", bottom ? " = s╬\\s╬r + t╬\\fu╬r + c"_cp : " = s╬\\s╬r + t╬\\fo╬r + c"_cp);
      }
      Qlt_Printf(full, " = %.1lf mm", load.l_eff);
    }
  }
  // The load cannot spread beyond the panel, but the force is not reduced with the length, so σ_z
  // rises. For F = 200 kN, t_w = 10 and l_eff = 1500 on a panel with a = 1000, σ_z is 200000 /
  // (1000 · 10) = 20 N/mm² instead of 13.3.
  if (load.l_eff > panel.a) {
    if (full) Qlt_Printf(full, " > a  ê  l╬\\eff╬r = a = %.1lf mm"_cp, panel.a);
    load.l_eff = panel.a;
  }
  // Leaves before the division below, which would otherwise run with a length of about zero.
  if (load.l_eff < 0.001) {
    if (full) Qlt_Printf(full, "  ê  keine Querlast %s"_cp, Mark_Exclaim_Red());
    if (full) Qlt_Printf(full, "\n");
    return load;
  }
  if (full) Qlt_Printf(full, "\n");
  load.sigma_z = w.t_w > 0.001 ? load.F / (load.l_eff * w.t_w) : 0.0;
  load.present = std::fabs(load.sigma_z) >= 0.001;
  // Set to exactly 0 so that code looking at σ_z alone agrees with the present flag.
  if (!load.present) load.sigma_z = 0.0;
  return load;
}

// One check of a plate: unstiffened by the panel check, stiffened by the subpanel checks.
void Check_Plate(_ReducedStressWork& w, ReducedStressPanel& r, int k, double sigma_1,
                 double sigma_2, double tau, const TransverseLoad& load, int& flags,
                 double& max_U) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list;
  const PanelStiffenerBlock& block = panel.blocks[k];
  const bool web = k == kPanelWeb;
  const bool top = k == kPanelTopFlange;
  // The subpanel widths and the stiffness flag are shared state outside w and r. Both are reset
  // before each check, so that nothing carries over from the previous plate or pass; after a
  // double load they reflect the second pass.
  Clear_Subpanel_Widths();
  Reset_Stiffener_Stiffness_Flag();
  Common_Fields(w, r);
  r.plate_kind = Is_Profile_Group(11, w.section.type) ? 0 : 1;
  r.sigma_a = sigma_1;
  r.sigma_b = sigma_2;
  r.tau = tau;
  // The transverse load acts on the web only; the flanges of a box are checked without σ_z.
  r.sigma_z = web ? load.sigma_z : 0.0;
  r.l_eff = web ? load.l_eff : 0.0;
  r.a_R = web ? load.a_R : 0.0;
  r.source = panel.factor_source;
  r.given_alpha_cr = panel.given_alpha_cr[k];
  if (block.count <= 0) {
    const double t = web ? w.t_w : top ? w.t_fo : w.t_fu;
    const double b = web ? w.h_w : top ? w.c_fo : w.c_fu;
    PlateRecord plate = Girder_Plate(&w.section.material, t, b, w.panel->a);
    // Column-like buckling is examined only for plates shorter than they are wide: a/b = 800/1000
    // = 0.8 switches it on, 1000/1000 does not. The test on b also prevents a division by zero.
    r.column_like = b > 0.001 && panel.a / b < 0.999 ? 1 : 0;
    if (!r.column_like && list && w.detail >= 2)
      Qlt_Printf(list,
                 "%sknickstabähnliches Verhalten wird nicht untersucht (a/b = %.1lf/%.1lf = %.2lf > 1)\n"_cp,
                 P, panel.a, b, b > 0.001 ? panel.a / b : 0.0);
    // Edge stresses count only when positive, since tension does not make the plate buckle; τ and
    // σ_z count by magnitude. If nothing remains, max_U is left as it was.
    if (sigma_1 > 0.001 || sigma_2 > 0.001 || std::fabs(tau) > 0.001 ||
        std::fabs(r.sigma_z) > 0.001) {
      r.plate = &plate;
      Take_Result(w, Check_Buckling_Panel(&r, list, w.detail), max_U);
    }
    // An unstiffened plate is its own single subpanel, so its full width goes into the first
    // entry.
    Subpanel_Widths()[0] = b;
    return;
  }
  const double t = web ? w.t_w : top ? w.t_fo : w.t_fu;
  // A stiffened plate is measured clear between its neighbours: the web between the flanges, a
  // flange between the two webs. The flange case arises only for boxes, because the caller visits
  // the web alone for other sections.
  const double b = web ? w.h - w.t_fo - w.t_fu : (top ? w.b_fo : w.b_fu) - 2.0 * w.t_w;
  PlateRecord plate = Girder_Plate(&w.section.material, t, b, w.panel->a);
  r.plate = &plate;
  r.column_like = b > 0.001 && panel.a / b < 0.999 ? 1 : 0;
  Copy_Panel_Stiffener_Block(&block, &r.stiffeners);
  r.orthotropic = panel.orthotropic[k];
  Take_Result(w, Classify_Panels(&r, list, w.detail), max_U);
  // Flags are only ever raised, so a precondition that fails on one plate stays reported whatever
  // the later plates give.
  if (r.precondition_output) flags = 1;
  if (!panel.skip_precondition_checks &&
      Check_Longitudinal_Stiffeners(&block.section, &plate, list, w.detail))
    flags = 1;
}

// The preconditions of the web and of the flanges of a biaxial box.
void Preconditions(_ReducedStressWork& w, int k, double sigma_1, double sigma_2, int& flags) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list;
  const int kind = Is_Profile_Group(11, w.section.type) ? 0 : 1;
  const double h_web = w.h - w.t_fo - w.t_fu;
  // A flat bar has no flanges that could push into a web, so this part is left out for it; the
  // transverse stiffeners further down are still checked.
  if (w.section.type != kFlatBar) {
    if (k == kPanelWeb) {
      // Area of the compressed flange, the top one first and the bottom one only if the top does
      // not qualify. It is rounded down to whole mm² and, for a box, halved because two webs share
      // the flange: 20 · 300.5 = 6010 gives 3005 per web. It stays 0 without a compressed flange,
      // and the check is then dropped.
      double A_fc = 0.0;
      if (w.t_fo > 0.001 && w.b_fo > 0.001 && sigma_1 > 0.001)
        A_fc = std::floor(w.t_fo * w.b_fo);
      else if (w.t_fu > 0.001 && w.b_fu > 0.001 && sigma_2 > 0.001)
        A_fc = std::floor(w.t_fu * w.b_fu);
      if (w.box) A_fc = std::floor(A_fc / 2.0);
      if (A_fc > 0.0) {
        const PlateRecord web = Girder_Plate(&w.section.material, w.t_w, h_web, w.panel->a);
        if (Check_Flange_Induced_Buckling(&web, kind, A_fc, sigma_1, sigma_2,
                                          panel.stability_to_1_1, panel.gamma_M0,
                                          panel.flange_radius, 0, list, w.detail))
          flags = 1;
      }
    } else if (w.biaxial_box && w.t_w > 0.001 && w.h > 0.001 &&
               (sigma_1 > 0.001 || sigma_2 > 0.001)) {
      // Under biaxial bending the roles swap: the web acts as the flange of the plate examined,
      // and half its area goes to each side. Both steps round down, so 10.5 · 301 = 3160.5 becomes
      // 3160 and then 1580 mm².
      const double A = std::floor(std::floor(w.t_w * w.h) / 2.0);
      const bool top = sigma_1 > sigma_2 + 0.001   ? true
                       : sigma_2 > sigma_1 + 0.001 ? false
                                                   : w.b_fo > w.b_fu - 0.001;
      const PlateRecord flange =
          top ? Girder_Plate(&w.section.material, w.t_fo, w.b_fo - 2.0 * w.t_w, w.panel->a)
              : Girder_Plate(&w.section.material, w.t_fu, w.b_fu - 2.0 * w.t_w, w.panel->a);
      if (Check_Flange_Induced_Buckling(&flange, 1, A, sigma_1, sigma_2, panel.stability_to_1_1,
                                        panel.gamma_M0, panel.flange_radius, 1, list, w.detail))
        flags = 1;
    }
  }
  // Only a rigid end post (end_post 1) is passed on as such; none and non-rigid both become 0. The
  // longitudinal stiffeners of the web go along only if there are any, otherwise a null pointer.
  if (k == kPanelWeb && panel.transverse_stiffener) {
    const PlateRecord web = Girder_Plate(&w.section.material, w.t_w, h_web, w.panel->a);
    if (Check_Transverse_Stiffeners(&panel.transverse_section, &web, panel.a, sigma_1, sigma_2,
                                    panel.gamma_M1, panel.end_post == 1 ? 1 : 0, list, w.detail,
                                    panel.blocks[kPanelWeb].count > 0 ? &panel.blocks[kPanelWeb]
                                                                      : nullptr))
      flags = 1;
  }
}

}  // namespace

// Expects the section dimensions, forces and stresses in w to be filled in already. Results go to
// panel.U and panel.precondition_flags, which are written even when the return value is 1.
int _Check_Reduced_Stress_Plates(_ReducedStressWork& w) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list;
  const bool shown = list && w.detail >= 1;
  const bool full = list && w.detail >= 2;
  double max_U = 0.0;
  int flags = 0;
  auto r = std::make_unique<ReducedStressPanel>();

  // 1. Heading.
  if (shown) Qlt_Printf(list, "%s╬_Reduzierte Spannungen\n"_cp, P);

  // 2. The outstand flanges of I and T sections.
  if ((Is_Profile_Group(4, w.section.type) || Is_Profile_Group(11, w.section.type)) &&
      (std::fabs(w.sigma_o) > 0.001 || std::fabs(w.sigma_u) > 0.001))
    Check_Outstand_Flanges(w, *r, max_U);

  // 3. The plates of the panel.
  const int last = w.box ? kPanelBottomFlange : kPanelWeb;
  // Relies on the order of the plate constants: the web first, then the flanges up to the bottom
  // one.
  for (int k = kPanelWeb; k <= last; ++k) {
    const bool web = k == kPanelWeb;
    const bool top = k == kPanelTopFlange;
    const bool titled = w.section.type != kFlatBar && list;
    if (titled) {
      Qlt_Printf(list, "%s%s%s", P, web && w.biaxial_box ? "maßgebender "_cp : "",
                 web ? "Steg" : top ? "Flansch oben" : "Flansch unten");
      if (full && w.biaxial_box) Qlt_Printf(list, " (Randspannungen)");
      Qlt_Printf(list, ":\n");
    }
    const _Indented indented(titled);
    double s_1 = 0.0, s_2 = 0.0, tau = 0.0;
    _Plate_Edge_Stresses(w, k, false, &s_1, &s_2, &tau);
    const TransverseLoad load = web ? Web_Load(w) : TransverseLoad{0.0, 0.0, 0.0, 0.0, false, false};
    if (full) {
      Qlt_Printf(list, "%sSpannungen am Blechrand ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²"_cp, P,
                 s_1, s_2);
      if (std::fabs(tau) > 0.001) Qlt_Printf(list, ", Í = %.1lf N/mm²"_cp, tau);
      if (std::fabs(load.sigma_z) > 0.001) Qlt_Printf(list, ", ╠╬\\z╬r = %.1lf N/mm²"_cp, load.sigma_z);
      Qlt_Printf(list, "\n");
    }
    // Signed comparison for the edge stresses, so a plate purely in tension without shear or
    // transverse load ends here. The continue also bypasses its preconditions.
    if (s_1 < 0.001 && s_2 < 0.001 && std::fabs(tau) < 0.001 && std::fabs(load.sigma_z) < 0.001) {
      if (shown) {
        Qlt_Printf(list, "%s╠╬\\Ed╬r = %.1lf N/mm² ¾ 0"_cp, P, std::max(s_1, s_2));
        Qlt_Printf(list, "  ê  Nachweis nicht erforderlich %s\n"_cp, Mark_Exclaim_Violet());
      }
      continue;
    }
    // A double load of EN factors gets its own pass after the single load.
    const bool in_panel = panel.a_R > 0.001 && panel.a_R < panel.a + 0.001;
    // Only when both loads fit within the panel, a_R ≤ a; the second pass therefore needs no limit
    // on its loaded length. The other factor sources have already merged the loads in Web_Load.
    const bool second_pass = web && panel.factor_source == kAlphaByCode && load.present && in_panel &&
                             !panel.given_stress_rows;
    for (int pass = 0; pass < (second_pass ? 2 : 1); ++pass) {
      // Works on a copy, so that load keeps describing the single load.
      TransverseLoad current = load;
      if (pass == 1) {
        current.F = 2.0 * panel.F_z_Ed;
        current.l_eff = panel.a_R;
        // With F_z,Ed = 100 kN, a_R = 400 and t_w = 10 this gives 200000 / (400 · 10) = 50 N/mm².
        // The larger utilisation of the two passes remains in max_U.
        current.sigma_z = w.t_w > 0.001 ? current.F / (panel.a_R * w.t_w) : 0.0;
        current.a_R = 0.0;
        current.doubled = true;
      }
      const bool headed = web && shown && in_panel && load.present && !panel.given_stress_rows;
      if (headed) {
        if (current.doubled)
          Qlt_Printf(list, "%sDoppellast 2%sF╬\\z,Ed╬r = %.1lf kN, l╬\\eff╬r = %.1lf mm:\n"_cp, P, X,
                     current.F * 0.001, current.l_eff);
        else
          Qlt_Printf(list, "%sEinzellast F╬\\z,Ed╬r = %.1lf kN, l╬\\eff╬r = %.1lf mm:\n"_cp, P,
                     current.F * 0.001, current.l_eff);
      }
      const _Indented pass_block(headed);
      Check_Plate(w, *r, k, s_1, s_2, tau, current, flags, max_U);
    }
    // The preconditions run once per plate, after both load passes, as they depend on the edge
    // stresses and not on the transverse load.
    if (panel.skip_precondition_checks) continue;
    Preconditions(w, k, s_1, s_2, flags);
  }

  // 4. The total.
  panel.precondition_flags = flags;
  panel.U = max_U;
  // A utilisation above 999.999 is treated as a failed calculation and not as a result; an error
  // on any single plate fails the whole check too.
  const bool failed = w.error || max_U < -0.001 || max_U > 999.999;
  if (shown) {
    if (failed) {
      Print_Calculation_Error(list, "der Ausnutzung");
    } else {
      Qlt_Printf(list, "%s", P);
      Qlt_Printf(list, "%s", "╬_"_cp);
      Qlt_Printf(list, "Gesamtausnutzung");
      Qlt_Printf(list, "%s", ":  ╬r"_cp);
      Qlt_Printf(list, "U = %.3lf  %s  1  %s\n", max_U,
                 Compare_Sign_Le(static_cast<float>(max_U), 1.0f),
                 max_U > 1.0 ? Mark_Not_Ok() : Mark_Ok());
      // Unmet preconditions are reported beside U but change neither U nor the return value, so
      // callers have to read panel.precondition_flags.
      if (flags) {
        Qlt_Printf(list, "%sVoraussetzungen", P);
        Qlt_Printf(list, " %snicht erfüllt %s"_cp, Markup_Red(), Mark_Exclaim_Red());
        Qlt_Printf(list, "\n");
      }
    }
  }
  return failed ? 1 : 0;
}
