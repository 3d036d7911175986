#include <algorithm>
#include <cmath>
#include <memory>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/buckling_check.h"
#include "details/beulen/effective_area/effective_area_method.h"
#include "details/beulen/library/patch_loading.h"
#include "details/beulen/panel/buckling_panel.h"
#include "details/ermued/checks/load_intro_run.h"
#include "details/ermued/girder_point_stresses.h"
#include "details/ermued/load_introduction_check.h"
#include "details/ermued/wheel_loads.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/section_classes.h"
#include "sections/steel_grades.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

void Clear_Results(LoadIntroParams& li) {
  li.max_u_sls = li.max_u_web = li.u_patch = li.u_ribs = li.u_interaction = li.max_u = 0.0;
  for (double& r : li.reserved) r = 0.0;
}

// The bottom flange of a crane-runway girder under the wheels of an underslung crane.
void Check_Bottom_Flange(DetailsPosition& p, std::FILE* list, int detail, int& error) {
  LoadIntroParams& li = p.load_introduction;
  const TransverseLoads& t = p.transverse_loads;
  LoadIntroRun run;
  if (Prepare_Run(&run, &p, list, detail, 0) != 0) {
    error = 1;
    return;
  }
  const ProfileRecord& g = run.girder;
  LocalStressCheck c;
  Init_Local_Stress_Check(&c);
  c.local_shear = p.crane_runway_flag ? 1 : 0;
  Copy_Profile(&g, &c.girder);
  c.mode = kLocalBottomFlange;
  c.load_distance = t.n_y;
  c.effective_length = t.s_s;
  const double f_y = g.material.f_y;
  const SafetyFactors& f = p.safety_factors;

  if (li.check_uls) {
    Print_Check_Heading(run, "Unterflanschtragfähigkeit (GZT)"_cp);
    CombinationPlan plan;
    plan.load_list = 1;
    plan.point = LoadPoint::kBottomFlange;
    plan.check = c;
    plan.check.load = t.F_z_Ed_uls;
    plan.check.variant = kBottomFlangeResistance;
    plan.check.sigma_rd = f.gamma_M0 > 0.0 ? Design_Strength(f_y, f.gamma_M0) : 0.0;
    if (list != nullptr && detail > 0) {
      Qlt_Add_Space_Before(0.3);
      Qlt_Printf(list, "%szulässige Spannung: ╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm²\n"_cp, P,
                 plan.check.sigma_rd);
    }
    if (plan.check.sigma_rd < 0.001) {
      li.max_u = -1.0;
      Print_Red_Line(list, "zulässige Spannung nicht berechnenbar"_cp);
      if (list != nullptr) Qlt_Add_Space_Before(0.3);
      error = 1;
      return;
    }
    plan.final_symbol = "max U╬\\GZT╬r"_cp;
    Evaluate_Combinations(run, plan);
  }
  if (li.check_sls) {
    Print_Check_Heading(run, "Unterflanschbiegung (GZG)");
    CombinationPlan plan;
    plan.load_list = 0;
    plan.point = LoadPoint::kBottomPoints;
    plan.check = c;
    plan.check.load = t.F_z_Ed;
    plan.check.variant = kBottomFlangePoints;
    const double gamma = f.gamma_M_ser;
    plan.check.sigma_rd = gamma > 0.0 ? Design_Strength(f_y, gamma) : 0.0;
    plan.check.tau_rd = gamma > 0.0 ? Design_Shear_Strength(f_y, gamma) : 0.0;
    for (int i = 0; i < 3; ++i) {
      plan.check.sigma_ux_at[i] = p.local_stresses[i];
      plan.check.sigma_uy_at[i] = p.local_stresses[3 + i];
    }
    if (list != nullptr && detail > 0) {
      Qlt_Printf(list,
                 "%szulässige Spannung: ╠╬\\Rd╬r = f╬\\y╬r/└╬\\M,ser╬r = %.1lf N/mm²,  Í╬\\Rd╬r = f╬\\y╬r/(3╬/1/2╬r%s└╬\\M,ser╬r) = %.1lf N/mm²\n"_cp,
                 P, plan.check.sigma_rd, X, plan.check.tau_rd);
    }
    plan.final_symbol = "max U╬\\GZG╬r"_cp;
    Evaluate_Combinations(run, plan);
  }
  error |= run.error;
}

// Every row's maximum takes its point utilisation; the list's largest goes into the record.
void Gather(CombinationResult* results, int count, bool serviceability, double& list_maximum) {
  for (int i = 0; results != nullptr && i < count; ++i) {
    CombinationResult& r = results[i];
    const double u = serviceability ? r.u_point_sls : r.u_point_uls;
    Raise_Result(r.u, u);
    Raise_Result(list_maximum, u);
  }
}

// η_1 of the interaction (EN 1993-1-5 7.2(1) with 4.6): the largest |N_Ed|/N_Rd + |M_y,Ed|/M_Rd
// of the ultimate combinations; the moments about the stiffened section as the web check takes
// them. The class is that of the combination's forces at once, the class-3 limits relieved by
// their stresses (EN 1993-1-1 5.5.2(9)). A combination under which the girder is of class 1 to 3
// takes the gross elastic section, N_Rd = A·f_y/γ_M0 and M_Rd = W_el·f_y/γ_M0 with W_el at the
// extreme fibre; one under which it is of class 4 the effective section of EN 1993-1-5 4.3 under
// its forces, N_Rd = A_eff·f_y/γ_M0 and M_Rd = W_eff·f_y/γ_M0 with W_eff = I_eff/z_max at the
// extreme fibre as well (EN 1993-1-1 6.2.5(2)), and the moment of N_Ed about the shifted
// centroid: |M_y,Ed − N_Ed·e_N| (e_N downwards). The effective section's own class of its plates
// decides: where it finds none of class 4 the gross section holds.
struct SectionUtilisation {
  double eta = 0.0;
  int row = -1;
  double N = 0.0, M = 0.0;  // of the governing row (N, Nmm)
  bool moved = false;       // M about the stiffened section
  double A = 0.0, I_y = 0.0, z_s = 0.0, h = 0.0, W_el = 0.0;
  double f_y = 0.0, gamma_M0 = 0.0, N_Rd = 0.0, M_Rd = 0.0;
  bool effective = false;   // the governing row's girder is of class 4
  double A_eff = 0.0, W_eff = 0.0, e_N = 0.0, I_eff = 0.0, z_s_eff = 0.0;
  bool failed = false;      // the effective section of a class-4 row could not be formed
};

// The effective section of the girder under N_Ed and M_y,Ed (row signs, M about the stiffened
// section); false when it cannot be formed.
bool Effective_Section(DetailsPosition& p, const ProfileRecord& g, double N, double M,
                       EffectiveCrossSection* section) {
  auto panel = std::make_unique<BucklingPanel>();
  Init_Buckling_Panel(panel.get());
  Copy_Profile(&g, &panel->girder);
  const double h_w = g.h - g.t_fo - g.t_fu;
  panel->a = p.transverse_stiffeners && p.transverse_spacing > 0.001 ? p.transverse_spacing
                                                                      : 100.0 * h_w;
  panel->N = -N;
  panel->M = -M;
  panel->gamma_M0 = p.safety_factors.gamma_M0;
  panel->gamma_M1 = p.safety_factors.gamma_M1;
  panel->iteration_limit = 10;
  // A_eff under uniform compression and W_eff under bending alone (EN 1993-1-5 4.3(3), (4)).
  panel->separate_effective_values = 1;
  if (Fill_Panel_Stiffeners(p, *panel) != 0) return false;
  return Calc_Effective_Cross_Section(panel.get(), section) == 0;
}

SectionUtilisation Section_Utilisation(DetailsPosition& p) {
  SectionUtilisation s;
  LoadIntroRun run;
  if (Prepare_Run(&run, &p, nullptr, 0, 0) != 0) return s;
  const ProfileRecord& g = run.girder;
  s.A = g.values.A;
  s.I_y = g.values.I_y;
  s.z_s = g.values.z_s;
  s.h = g.h;
  const double z_max = std::max(s.z_s, s.h - s.z_s);
  s.W_el = z_max > 0.001 ? s.I_y / z_max : 0.0;
  s.f_y = g.material.f_y;
  s.gamma_M0 = p.safety_factors.gamma_M0;
  if (s.gamma_M0 < 0.001) return s;
  const double N_Rd = s.A * s.f_y / s.gamma_M0;
  const double M_Rd = s.W_el * s.f_y / s.gamma_M0;
  if (N_Rd < 0.001 || M_Rd < 0.001) return s;
  s.N_Rd = N_Rd;
  s.M_Rd = M_Rd;
  const bool moved = p.unstiffened_axis && (std::fabs(run.dz_s) > 0.001 || std::fabs(run.dy_s) > 0.001);
  for (int i = 0; i < p.ultimate_count && p.ultimate_rows != nullptr; ++i) {
    const LoadCombinationRow& row = p.ultimate_rows[i];
    const double N = row.N_Ed;
    const bool shifted = moved && std::fabs(N) > 0.001;
    const double M = shifted ? row.M_y_Ed - N * run.dz_s : row.M_y_Ed;
    // The class routine takes compression and the moments that compress the bottom edge as
    // positive.
    bool class_4 = Classify_Profile_Class_For_Method(&g, 0, -N, -M, 0.0, s.gamma_M0, 0, 0,
                                                     nullptr, 0) != 0;
    double eta = 0.0, row_N_Rd = N_Rd, row_M_Rd = M_Rd, W_eff = 0.0;
    EffectiveCrossSection e;
    if (class_4) {
      if (!Effective_Section(p, g, N, M, &e) ||
          (e.section_class >= 4 && std::fabs(N) > 0.001 && !(e.A_eff > 0.001))) {
        s.failed = true;
        continue;
      }
      class_4 = e.section_class >= 4;
    }
    if (class_4) {
      const double M_eff = M - N * e.e_N;
      const double e_max = std::max(e.z_s_eff, s.h - e.z_s_eff);
      W_eff = e_max > 0.001 ? e.I_eff / e_max : 0.0;
      row_N_Rd = e.A_eff * s.f_y / s.gamma_M0;
      row_M_Rd = W_eff * s.f_y / s.gamma_M0;
      if (std::fabs(M_eff) > 0.001 && !(row_M_Rd > 0.001)) {
        s.failed = true;
        continue;
      }
      eta = (std::fabs(N) > 0.001 ? std::fabs(N) / row_N_Rd : 0.0) +
            (std::fabs(M_eff) > 0.001 ? std::fabs(M_eff) / row_M_Rd : 0.0);
    } else {
      eta = std::fabs(N) / N_Rd + std::fabs(M) / M_Rd;
    }
    if (eta > s.eta) {
      s.eta = eta;
      s.row = i;
      s.N = N;
      s.M = M;
      s.moved = shifted;
      s.effective = class_4;
      s.N_Rd = row_N_Rd;
      s.M_Rd = row_M_Rd;
      s.A_eff = class_4 ? e.A_eff : 0.0;
      s.W_eff = W_eff;
      s.e_N = class_4 ? e.e_N : 0.0;
      s.I_eff = class_4 ? e.I_eff : 0.0;
      s.z_s_eff = class_4 ? e.z_s_eff : 0.0;
    }
  }
  return s;
}

// The lines of η_1: which of the two governs, the section's utilisation with its forces, its
// resistances and their operands.
void Print_Eta_1(std::FILE* list, double max_u_sigma, const SectionUtilisation& s) {
  const double eta_1 = std::max(max_u_sigma, s.eta);
  Qlt_Printf(list, ",  ┴╬\\1╬r = max(max U╬\\╠╬r, ┴╬\\N,M╬r) = max(%.3lf, %.3lf) = %.3lf"_cp,
             max_u_sigma, s.eta, eta_1);
  Qlt_Printf(list, "  (%s maßgebend)\n"_cp, s.eta > max_u_sigma ? "┴╬\\N,M╬r"_cp : "max U╬\\╠╬r"_cp);
  const char* prime = s.moved ? "'" : "";
  if (s.effective) {
    Qlt_Printf(list,
               "%s  ┴╬\\N,M╬r = |N╬\\Ed╬r|/N╬\\Rd╬r + |M╬\\y,Ed╬r%s - N╬\\Ed╬r%se╬\\N╬r|/M╬\\Rd╬r = %.3lf"_cp,
               P, prime, X, s.eta);
  } else {
    Qlt_Printf(list, "%s  ┴╬\\N,M╬r = |N╬\\Ed╬r|/N╬\\Rd╬r + |M╬\\y,Ed╬r%s|/M╬\\Rd╬r = %.3lf"_cp, P,
               prime, s.eta);
  }
  Qlt_Printf(list, "  (Lk %d: N╬\\Ed╬r = %.1lf kN, M╬\\y,Ed╬r%s = %.1lf kNm)\n"_cp, s.row + 1,
             s.N * 0.001, prime, s.M * 1.0e-6);
  if (s.effective) {
    Qlt_Printf(list,
               "%s  N╬\\Rd╬r = A╬\\eff╬r%sf╬\\y╬r/└╬\\M0╬r = %.1lf kN,  M╬\\Rd╬r = W╬\\eff╬r%sf╬\\y╬r/└╬\\M0╬r = %.1lf kNm,  f╬\\y╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf\n"_cp,
               P, X, s.N_Rd * 0.001, X, s.M_Rd * 1.0e-6, s.f_y, s.gamma_M0);
    Qlt_Printf(list,
               "%s  Querschnittsklasse 4, wirksamer Querschnitt:  A╬\\eff╬r = %.2lf cm²,  e╬\\N╬r = %.2lf mm\n"_cp,
               P, s.A_eff * 0.01, s.e_N);
    // W_eff,min of EN 1993-1-1 6.2.5(2), formed where a moment acts.
    if (s.I_eff > 0.001)
      Qlt_Printf(list,
                 "%s  W╬\\eff╬r = I╬\\y,eff╬r/max(z╬\\s,eff╬r, h-z╬\\s,eff╬r) = %.2lf cm·,  I╬\\y,eff╬r = %.2lf cm╬/4╬r,  z╬\\s,eff╬r = %.1lf mm,  h = %.1lf mm\n"_cp,
                 P, s.W_eff * 0.001, s.I_eff * 1.0e-4, s.z_s_eff, s.h);
    return;
  }
  Qlt_Printf(list,
             "%s  N╬\\Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.1lf kN,  M╬\\Rd╬r = W╬\\el╬r%sf╬\\y╬r/└╬\\M0╬r = %.1lf kNm,  A = %.2lf cm²,  f╬\\y╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf\n"_cp,
             P, X, s.N_Rd * 0.001, X, s.M_Rd * 1.0e-6, s.A * 0.01, s.f_y, s.gamma_M0);
  Qlt_Printf(list,
             "%s  W╬\\el╬r = I╬\\y╬r/max(z╬\\s╬r, h-z╬\\s╬r) = %.1lf cm·,  I╬\\y╬r = %.2lf cm╬/4╬r,  z╬\\s╬r = %.1lf mm,  h = %.1lf mm\n"_cp,
             P, s.W_el * 0.001, s.I_y * 1.0e-4, s.z_s, s.h);
}

// The web against transverse forces with the interaction of transverse load and equivalent
// stress.
void Check_Patch_Buckling(DetailsPosition& p, std::FILE* list, int detail) {
  LoadIntroParams& li = p.load_introduction;
  const TransverseLoads& t = p.transverse_loads;
  const ProfileRecord& g = p.girder;
  const bool ribs = p.transverse_stiffeners && li.with_ribs;
  LoadIntroRun run;
  run.p = &p;
  run.list = list;
  run.detail = detail;
  if (list != nullptr) {
    const bool after_check =
        li.check_uls || (p.crane_runway_flag && li.check_sls && Wheel_Load_Present(t.F_z_Ed));
    if (!after_check) Qlt_Add_Space_Before(0.3);
    Print_Check_Heading(run, "Querlastbeulen (GZT)");
    if (ribs && !li.full_height_ribs && detail > 1) {
      Qlt_Printf(list, "%sQuersteifen zum Lastabtrag nicht wirksam (nicht zwischenliegend)\n", P);
    }
  }
  const double h_w = g.h - g.t_fo - g.t_fu;
  PlateRecord web;
  Init_Plate(&web);
  Copy_Material(&g.material, &web.material);
  Check_Material(&web.material, 0.0, nullptr, 0, "");
  web.t = g.t_w;
  web.b = h_w;
  web.l = p.transverse_stiffeners ? p.transverse_spacing : 0.0;
  if (web.l < 0.001) {
    web.l = 100.0 * h_w;
    if (list != nullptr && detail > 1 && li.location != kPatchAtEnd) {
      Qlt_Printf(list, "%sBeulfeldlänge nicht definiert, wird gesetzt zu a = 100%sh╬\\w╬r\n"_cp, P, X);
    }
  }
  PatchLoadPanel panel;
  Clear_Patch_Load_Panel(&panel);
  panel.location = li.location;
  panel.web = &web;
  panel.b_f = g.b_fo;
  panel.t_f = g.t_fo;
  panel.s_s = t.s_s;
  panel.c = li.end_distance;
  panel.a_R = p.crane_runway_flag ? t.a_R : 0.0;
  panel.F_z_Ed = t.F_z_Ed_uls;
  panel.gamma_M1 = p.safety_factors.gamma_M1;
  const StiffenerGroup& group = p.stiffener_groups[0];
  if (p.longitudinal_stiffeners && group.count > 0) {
    // Clear distances from the inner face of the loaded flange to the first stiffener and from
    // there to the next one (or to the far flange).
    const double foot = Stiffener_Foot_Width(&group.section, g.t_w);
    panel.b_1 = group.first_distance - g.t_fo - foot / 2.0;
    panel.b_2 = group.count >= 2 ? group.spacing - foot : h_w - panel.b_1 - foot;
  }
  const double eta_2 = Calc_Patch_Load_Resistance(&panel, list, detail);
  li.u_patch = eta_2;
  Raise_Result(li.max_u, eta_2);
  // η_1: the larger of the equivalent stress at the web root and the section's utilisation. The
  // section's utilisation is formed whether the web check ran or not: the forces of the
  // combinations enter the interaction with the switch of the web check off as well.
  const double max_u_sigma = li.max_u_web;
  if (!(eta_2 > 0.001) || max_u_sigma < -0.001) return;
  const SectionUtilisation section = Section_Utilisation(p);
  if (!(max_u_sigma > 0.001) && !(section.eta > 0.001) && !section.failed) return;
  if (section.failed) {
    // Without the effective section of a class-4 combination η_1 is not known.
    Print_Red_Line(list, "wirksamer Querschnitt nicht ermittelbar");
    li.u_interaction = -1.0;
    Raise_Result(li.max_u, -1.0);
    return;
  }
  const double eta_1 = std::max(max_u_sigma, section.eta);
  const double U = Patch_Interaction(eta_2, eta_1);
  if (list != nullptr) {
    if (detail > 0) Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list, "%s", P);
    if (detail >= 2) {
      Qlt_Printf(list, "%s", "╬_Interaktion╬r (ohne Platten-/Schubbeulen)\n"_cp);
    } else {
      Qlt_Printf(list, "%s", "Interaktion╬r (ohne Platten-/Schubbeulen):\n"_cp);
    }
    Qlt_Printf(list, "%s", P);
    if (detail > 0) Qlt_Printf(list, "Querbelastung und Vergleichsspannung  ");
    Qlt_Printf(list, "(┴╬\\2╬r + 0.8%s┴╬\\1╬r) / 1.4"_cp, X);
    Print_Utilisation_Tail(list, U);
    if (detail > 0) {
      // With two wheels the larger of the single and the double load's utilisation.
      if (panel.a_R > 0.001)
        Qlt_Printf(list, "%s  mit  ┴╬\\2╬r = max(F╬\\z,Ed╬r/F╬\\z,Rd╬r, 2%sF╬\\z,Ed╬r/F╬\\z,Rd,2╬r) = %.3lf"_cp,
                   P, X, eta_2);
      else
        Qlt_Printf(list, "%s  mit  ┴╬\\2╬r = F╬\\z,Ed╬r/F╬\\z,Rd╬r = %.3lf"_cp, P, eta_2);
      if (section.row >= 0)
        Print_Eta_1(list, max_u_sigma, section);
      else
        Qlt_Printf(list, ",  ┴╬\\1╬r = max U╬\\╠╬r = %.3lf\n"_cp, eta_1);
    }
  }
  li.u_interaction = U;
  Raise_Result(li.max_u, U);
}

}  // namespace

int Check_Transverse_Loading(DetailsPosition* position, std::FILE* print_list, int detail) {
  if (position == nullptr) return 1;
  DetailsPosition& p = *position;
  LoadIntroParams& li = p.load_introduction;
  Clear_Results(li);
  const bool flip = !p.crane_runway_flag && p.transverse_loads.bottom_flange;
  if (flip) Flip_Girder_Section(&p);
  const TransverseLoads& t = p.transverse_loads;
  int error = 0;
  const bool sls = li.check_sls && Wheel_Load_Present(t.F_z_Ed);
  const bool uls = li.check_uls && Wheel_Load_Present(t.F_z_Ed_uls);
  if (!sls && !uls) {
    // "keine Belastung" only where nothing acts at all; where the combinations act without a
    // transverse load, that is what is missing. A load whose checks are switched off is named
    // by the end result, which then says that nothing was verified.
    const bool transverse = Wheel_Load_Present(t.F_z_Ed) || Wheel_Load_Present(t.F_z_Ed_uls);
    const bool combinations = Is_Any_Load_Given(&p, 0) || Is_Any_Load_Given(&p, 1);
    if (print_list != nullptr && detail > 0 && !transverse)
      Print_Not_Calculated(print_list, combinations ? "keine Querlast" : "keine Belastung");
  } else if (!t.bottom_flange) {
    error = Check_Load_Introduction(&p, print_list, detail, flip ? 1 : 0);
  } else if (p.crane_runway_flag) {
    Check_Bottom_Flange(p, print_list, detail, error);
  }
  Gather(p.main_results, p.main_count, true, li.max_u_sls);
  Raise_Result(li.max_u, li.max_u_sls);
  Gather(p.ultimate_results, p.ultimate_count, false, li.max_u_web);
  Raise_Result(li.max_u, li.max_u_web);

  const bool full_height = p.transverse_stiffeners && li.with_ribs && li.full_height_ribs;
  if (li.check_transverse && !t.bottom_flange && Wheel_Load_Present(t.F_z_Ed_uls) && !full_height) {
    Check_Patch_Buckling(p, print_list, detail);
  }
  Raise_Result(p.max_utilisation, li.max_u);
  if (flip) Flip_Girder_Section(&p);
  return error;
}
