// The effective cross-section method for one buckling panel: admission, the moment about the
// stiffened section, shear lag, the gross section values, the extreme stresses, the class and the
// critical load factors of the eigenvalue tool under combined loading; then the effective section
// and the checks of shear and transverse load.
#include "details/beulen/effective_area/effective_area_method.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/critical_load/critical_load_factor.h"
#include "details/beulen/effective_area/effective_area_work.h"
#include "details/beulen/library/plate_class.h"
#include "details/beulen/library/plate_reduction.h"
#include "details/beulen/panel/panel_gross_steps.h"
#include "details/beulen/panel/panel_input_check.h"
#include "details/beulen/panel/panel_section.h"
#include "sections/profile_check.h"
#include "sections/profile_section_values.h"
#include "sections/stiffener_foot.h"
#include "sections/web_shear_stress.h"

namespace {

const char* const P = Print_Line_Prefix;

bool Has_Stiffeners(const BucklingPanel& panel) {
  for (const PanelStiffenerBlock& block : panel.blocks)
    if (block.count > 0) return true;
  return false;
}

// n·A_st of a stiffener block.
double Block_Area(const PanelStiffenerBlock& block) {
  return block.count > 0 ? block.count * block.section.values.A : 0.0;
}

// The gross values of the work section after shear lag.
void Take_Gross_Values(_EffectiveAreaWork& w) {
  const ProfileSectionValues& v = w.section.values;
  w.A = v.A;
  w.z_s = v.z_s;
  w.y_s = v.y_s;
  w.I_y = v.I_y;
  // The web's elastic shear under V_z, kept as the area V_z/τ it gives (never a plastic shear
  // area).
  w.A_v = 0.0;
  if (Web_Shear_Stress(&w.section, 1.0, v.z_s, &w.web) == 0 && w.web.tau > 0.0)
    w.A_v = 1.0 / w.web.tau;
}

// σ at the top and bottom of the section, τ and σ_z, with their line.
void Extreme_Stresses(_EffectiveAreaWork& w) {
  const BucklingPanel& panel = *w.panel;
  const double h = w.section.h;
  w.sigma_o = w.sigma_u = 0.0;
  if (w.normal_load && w.A > 0.001 && w.I_y > 0.001) {
    w.sigma_o = w.N / w.A - w.z_s * w.M / w.I_y;
    w.sigma_u = w.N / w.A + (h - w.z_s) * w.M / w.I_y;
  }
  if (std::fabs(w.sigma_o) < 0.001 && std::fabs(w.sigma_u) < 0.001) {
    w.normal_load = 0;
    w.sigma_o = w.sigma_u = 0.0;
  }
  w.tau = 0.0;
  if (panel.V > 0.001 && w.A_v > 0.001) {
    const double tau = panel.V / w.A_v;
    if (std::fabs(tau) >= 0.001) w.tau = tau;
  }
  if (w.tau != 0.0) w.shear = 1;
  w.sigma_z = std::fabs(panel.F_z_Ed) > 0.001 && panel.s_s > 0.001 && w.section.t_w > 0.001
                  ? panel.F_z_Ed / (panel.s_s * w.section.t_w)
                  : 0.0;
  if (!w.shown) return;
  const bool normal = w.sigma_o != 0.0 || w.sigma_u != 0.0;
  if (!normal && w.tau == 0.0 && w.sigma_z == 0.0) return;
  if (w.detail == 1) {
    Qlt_Printf(w.list, "%s", P);
    Qlt_Printf(w.list, "e");
    Qlt_Printf(w.list, "xtremale Querschnittsspannungen");
    Qlt_Printf(w.list, ": ");
  } else {
    Qlt_Printf(w.list, "%s", P);
    Qlt_Printf(w.list, "%s", "╬_E"_cp);
    Qlt_Printf(w.list, "xtremale Querschnittsspannungen");
    Qlt_Printf(w.list, "\n%s", P);
  }
  const char* separator = "";
  if (normal) {
    Qlt_Printf(w.list, "╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²"_cp, w.sigma_o, w.sigma_u);
    separator = ", ";
  }
  if (w.tau != 0.0) {
    Qlt_Printf(w.list, "%sÍ = %.1lf N/mm²"_cp, separator, w.tau);
    separator = ", ";
  }
  if (w.sigma_z != 0.0) Qlt_Printf(w.list, "%s╠╬\\z╬r = %.1lf N/mm²"_cp, separator, w.sigma_z);
  Qlt_Printf(w.list, "\n");
  // The web's τ under V_z with its operands.
  if (w.tau != 0.0 && w.detail >= 2) {
    Qlt_Printf(w.list, "%s", P);
    Print_Web_Shear_Stress(w.list, w.web, "Í"_cp, 1, nullptr, panel.V, w.tau);
    Qlt_Printf(w.list, "\n");
  }
}

// The cross-section class; gives true when the check ends here (a class below 4 with the
// class-4-only option and neither τ nor σ_z).
bool Section_Class_Ends_Check(_EffectiveAreaWork& w) {
  const BucklingPanel& panel = *w.panel;
  const ProfileRecord& s = w.section;
  if (panel.given_stress_rows) return false;
  const bool compressed =
      s.type == kFlatBar
          ? w.sigma_o > 0.001 || w.sigma_u > 0.001
          : (s.t_fo > 0.001 && s.b_fo > 0.001 && w.sigma_o > 0.001) ||
                (s.t_fu > 0.001 && s.b_fu > 0.001 && w.sigma_u > 0.001);
  if (!compressed) return false;
  const bool table = w.list && w.detail >= 2;
  if (table) {
    Qlt_Printf(w.list, "%s", P);
    Qlt_Printf(w.list, "%s", "╬_"_cp);
    Qlt_Printf(w.list, "Querschnittsklasse\n");
  }
  int top = 0, bottom = 0, web = 0;
  const int cls = Print_Section_Class(&s, w.N, w.M, 0.0, panel.stability_to_1_1, panel.gamma_M0,
                                      &top, &bottom, &web, table ? w.list : nullptr,
                                      table ? 2 : 0, "", panel.blocks);
  const bool quiet_end = panel.class4_only && std::fabs(w.tau) < 0.001 &&
                         std::fabs(w.sigma_z) < 0.001;
  if (w.shown) {
    if (w.detail == 1) {
      Qlt_Printf(w.list, "%s", P);
      Qlt_Printf(w.list, "Querschnittsklasse");
      Qlt_Printf(w.list, ": ");
      Qlt_Printf(w.list, "%d", cls);
      if (cls == 4)
        Qlt_Printf(w.list, "  ê  Nachweis für Plattenbeulen erforderlich %s"_cp, Mark_Exclaim_Red());
      Qlt_Printf(w.list, "\n");
    } else {
      if (cls == 4) {
        Qlt_Printf(w.list, "  ê  Nachweis für Plattenbeulen erforderlich %s"_cp, Mark_Exclaim_Red());
      } else {
        Qlt_Printf(w.list, "%s", "  ê  Nachweis für Plattenbeulen nicht erforderlich"_cp);
        if (!quiet_end) Qlt_Printf(w.list, " (zur Info) %s", Mark_Exclaim_Violet());
      }
      Qlt_Printf(w.list, "\n");
    }
  }
  if (cls >= 1 && cls <= 3 && quiet_end) {
    if (w.shown) {
      Qlt_Printf(w.list, "%s  ê  Nachweis wird nicht geführt (Í = ╠╬\\z╬r = 0) %s"_cp, P,
                 Mark_Exclaim_Violet());
      Qlt_Printf(w.list, "\n");
    }
    return true;
  }
  return false;
}

// α_cr of the web and, for box girders, of the two flanges under the combined loading, with the
// α_cr of their subpanels; stored as the plates' given α_cr.
void Critical_Load_Factors(_EffectiveAreaWork& w) {
  BucklingPanel& panel = *w.panel;
  const ProfileRecord& s = w.section;
  std::FILE* list = w.shown ? w.list : nullptr;
  if (list) Qlt_Printf(list, "%s╬_Beulwerte╬r ╬S(Z7-Werkzeug)╬r\n"_cp, P);
  const double h = s.h;
  auto sigma_at = [&](double z) {
    return h > 0.001 ? w.sigma_o + z * (w.sigma_u - w.sigma_o) / h : w.sigma_o;
  };
  const int last = _Is_Box(s.type) ? kPanelBottomFlange : kPanelWeb;
  for (int k = kPanelWeb; k <= last; ++k) {
    PanelStiffenerBlock& block = panel.blocks[k];
    const int n = std::clamp(static_cast<int>(block.count), 0, kPanelDistanceCount);
    PlateRecord plate;
    Init_Plate(&plate);
    Copy_Material(&s.material, &plate.material);
    plate.l = panel.a;
    double sigma_1 = 0.0, sigma_2 = 0.0, tau = 0.0, sigma_z = 0.0, l = 0.0;
    if (k == kPanelWeb) {
      plate.t = s.t_w;
      plate.b = n > 0 ? h - s.t_fo - s.t_fu : s.values.d_w;
      const double c_o = n > 0 ? 0.0 : w.c_o, c_u = n > 0 ? 0.0 : w.c_u;
      sigma_1 = sigma_at(s.t_fo + c_o);
      sigma_2 = sigma_at(h - s.t_fu - c_u);
      tau = w.tau;
      if (std::fabs(panel.F_z_Ed) > 0.001) {
        double F = panel.F_z_Ed;
        if (panel.a_R > 0.001) {
          F *= 2.0;
          l = panel.a_R;
        } else {
          l = Single_Load_Length(&panel, &s);
        }
        l = std::min(l, panel.a);
        if (l > 0.001 && plate.t > 0.001) sigma_z = F / (plate.t * l);
        if (sigma_z < 0.001) sigma_z = 0.0;
      }
    } else {
      const bool top = k == kPanelTopFlange;
      plate.t = top ? s.t_fo : s.t_fu;
      plate.b = n > 0 ? (top ? s.b_fo : s.b_fu) - 2.0 * s.t_w : (top ? s.values.c_fo : s.values.c_fu);
      sigma_1 = sigma_2 = sigma_at(top ? s.t_fo / 2.0 : h - s.t_fu / 2.0);
    }
    if (list)
      Qlt_Printf(list, "%s%s", P,
                 k == kPanelWeb ? "Steg: " : k == kPanelTopFlange ? "Flansch oben: " : "Flansch unten: ");
    int first = 4;
    if (sigma_1 <= 0.001 && sigma_2 <= 0.001 && tau > 0.001 && sigma_z < 0.001) {
      if (list && w.detail >= 2 && (sigma_1 < -0.1 || sigma_2 < -0.1)) {
        Qlt_Printf(list, " (reines Schubbeulen)");
        first = 3;
      }
      sigma_1 = sigma_2 = 0.0;
    }
    const bool suppress_mark = panel.suppress_local_buckling && tau == 0.0 && sigma_z == 0.0;
    if (sigma_1 <= 0.001 && sigma_2 <= 0.001 && tau <= 0.001 && sigma_z <= 0.001) {
      if (list) Qlt_Printf(list, "║╬\\cr╬r = %.3lf\n"_cp, panel.given_alpha_cr[k]);
      continue;
    }
    const int bottom = panel.load_on_bottom_flange ? 1 : 0;
    panel.given_alpha_cr[k] =
        Calc_Critical_Load_Factor(&plate, sigma_2, sigma_1, tau, sigma_z, bottom, l, 0.0,
                                  n > 0 ? &block : nullptr, panel.suppress_local_buckling, list);
    if (list) {
      Qlt_Printf(list, "║╬\\cr╬r = %.3lf"_cp, panel.given_alpha_cr[k]);
      if (suppress_mark) Qlt_Printf(list, "%s", "╬/*╬r"_cp);
    }
    Calc_Subpanel_Critical_Loads(&plate, sigma_1, sigma_2, tau, sigma_z, bottom, l, &block, list,
                                 first);
    if (list) Qlt_Printf(list, "\n");
  }
}

// The work section with its shear lag and its gross values. Gives 0, or the failure of a step.
int Prepare_Gross_Section(_EffectiveAreaWork& w) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list;
  // The work section.
  Set_Plastic_Moduli_Switch(1);
  Copy_Profile(&panel.girder, &w.section);
  if (!w.section.rolled) w.section.a_o = w.section.a_u = 0.0;
  Check_Profile(&w.section, nullptr, 0, "");
  Profile_Corner_Sizes(&w.section, &w.c_o, &w.c_u, nullptr, nullptr);

  // The moment about the centroid of the stiffened section.
  if (panel.forces_on_unstiffened_axis && Has_Stiffeners(panel) && std::fabs(w.N) > 0.001) {
    const int failed =
        Move_Moment_To_Stiffened_Section(&panel, &w.section, w.N, &w.M, list, w.detail);
    if (failed) return failed;
  }
  Set_Stiffener_Foot_Mode(panel.factor_source == kAlphaByTool && panel.combined_loading ? 0 : 1);
  if (Apply_Panel_Shear_Lag(&panel, &w.section, panel.L_e, list, w.detail, 0) != 0) return 1;

  // Gross section values.
  const int failed = Calc_Panel_Gross_Section(&panel, &w.section, list, w.detail, w.additional);
  if (failed) {
    Qlt_Printf(list, "%sQuerschnittswerte nicht ermittelbar %s\n", P, Mark_Exclaim_Red());
    return failed;
  }
  Take_Gross_Values(w);
  return 0;
}

int Run_Method(_EffectiveAreaWork& w) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list;

  // Admission.
  const int type = panel.girder.type;
  if (!(Is_Profile_Group(4, type) || type == kFlatBar || type == kRectangularHollow ||
        type == kBoxGirder)) {
    Qlt_Printf(list,
               "%sDas Verfahren der wirksamen Querschnittsflächen ist für diesen Profiltyp nicht zugelassen %s\n"_cp,
               P, Mark_Exclaim_Red());
    return 1;
  }
  if (panel.biaxial) {
    Qlt_Printf(list,
               "%sDas Verfahren der wirksamen Querschnittsflächen ist für zweiachsige Beanspruchung nicht möglich %s\n"_cp,
               P, Mark_Exclaim_Red());
    return 1;
  }
  if (Check_Panel_Input(&panel, list, Refresh_Mode_Flag ? 0 : 1) != 0) return 1;
  const int failed = Prepare_Gross_Section(w);
  if (failed) return failed;
  Extreme_Stresses(w);
  if (Section_Class_Ends_Check(w)) return 0;
  if (panel.factor_source == kAlphaByTool && panel.combined_loading) Critical_Load_Factors(w);

  // The flanges for shear and the flange moment start gross.
  w.b_f1 = w.section.b_fo;
  w.b_f2 = w.section.b_fu;
  w.A_st1 = Block_Area(panel.blocks[kPanelTopFlange]);
  w.A_st2 = Block_Area(panel.blocks[kPanelBottomFlange]);
  if (w.normal_load) _Calc_Effective_Section(w);
  if (!w.error) _Check_Shear_And_Transverse_Load(w);
  return _Finish_Effective_Area_Method(w);
}

// The work record of the panel before its checks; false when the panel has no normal load and
// nothing else to check.
bool Start_Work(_EffectiveAreaWork& w, BucklingPanel* panel, std::FILE* print_list, int detail) {
  w.panel = panel;
  w.list = print_list;
  w.detail = detail;
  w.shown = print_list && detail > 0;
  w.gamma = panel->stability_to_1_1 ? panel->gamma_M1 : panel->gamma_M0;
  w.gamma_index = panel->stability_to_1_1 ? "1" : "0";
  for (double& result : panel->results) result = 0.0;
  panel->U = 0.0;
  panel->precondition_flags = 0;
  for (PanelZones& zones : panel->zones) zones = PanelZones{};
  w.N = panel->N;
  w.M = panel->M;
  w.normal_load = std::fabs(w.N) > 0.001 || std::fabs(w.M) > 0.001;
  if (!w.normal_load) {
    if (std::fabs(panel->F_z_Ed) <= 0.001 && std::fabs(panel->V) <= 0.001) return false;
    w.N = w.M = 0.0;
  }
  w.V_use = std::fabs(panel->V) > 0.001 ? std::fabs(panel->V) : 0.0;
  return true;
}

}  // namespace



int Calc_Effective_Area_Method(BucklingPanel* panel, std::FILE* print_list, int detail,
                               int sketches, double sketch_scale, int additional) {
  if (!panel) return 1;
  auto w = std::make_unique<_EffectiveAreaWork>();
  w->sketches = sketches;
  w->sketch_scale = sketch_scale;
  w->additional = additional;
  if (!Start_Work(*w, panel, print_list, detail)) return 0;
  if (w->shown) {
    Qlt_Printf(print_list, "%s╬H╬_"_cp, P);
    Qlt_Printf(print_list, "%s", "Verfahren der wirksamen Querschnittsfläche"_cp);
    Qlt_Printf(print_list, "\n");
    Qlt_Printf(print_list, "%s╬SEC 3-Konvention, Druckspannungen positiv\n"_cp, P);
  }
  const int result = Run_Method(*w);
  Set_Plastic_Moduli_Switch(0);
  return result;
}

int Calc_Effective_Cross_Section(BucklingPanel* panel, EffectiveCrossSection* section) {
  if (!panel || !section) return 1;
  *section = EffectiveCrossSection{};
  const int type = panel->girder.type;
  if (!(Is_Profile_Group(4, type) || type == kFlatBar || type == kRectangularHollow ||
        type == kBoxGirder) ||
      panel->biaxial) {
    return 1;
  }
  auto w = std::make_unique<_EffectiveAreaWork>();
  if (!Start_Work(*w, panel, nullptr, 0) || !w->normal_load) return 1;
  int failed = Prepare_Gross_Section(*w);
  if (failed == 0) {
    w->b_f1 = w->section.b_fo;
    w->b_f2 = w->section.b_fu;
    w->A_st1 = Block_Area(panel->blocks[kPanelTopFlange]);
    w->A_st2 = Block_Area(panel->blocks[kPanelBottomFlange]);
    failed = _Calc_Effective_Section(*w) != 0 || w->error || !w->effective_formed ? 1 : 0;
  }
  Set_Plastic_Moduli_Switch(0);
  if (failed) return 1;
  section->A = w->A;
  section->z_s = w->z_s;
  section->A_eff = w->A_eff;
  section->W_eff_o = w->W_eff_o;
  section->W_eff_u = w->W_eff_u;
  section->e_N = w->e_N;
  section->I_eff = w->I_eff;
  section->z_s_eff = w->z_s_eff;
  section->section_class = w->formed_class;
  return 0;
}
