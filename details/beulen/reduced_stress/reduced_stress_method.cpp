// The reduced stress method for one buckling panel, first half: which loads are present,
// admission, the moment about the stiffened section, shear lag, the section values, the torsion
// of a biaxial box, the stresses of the girder section, the class and the critical load factors
// of the eigenvalue tool; then the plate checks.
#include "details/beulen/reduced_stress/reduced_stress_method.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/critical_load/critical_load_factor.h"
#include "details/beulen/library/plate_class.h"
#include "details/beulen/library/plate_reduction.h"
#include "details/beulen/panel/panel_gross_steps.h"
#include "details/beulen/panel/panel_input_check.h"
#include "details/beulen/panel/panel_section.h"
#include "details/beulen/reduced_stress/reduced_stress_work.h"
#include "sections/profile_check.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;

bool Nonzero(double value) { return std::fabs(value) > 0.001; }

bool Admitted(int type) {
  return Is_Profile_Group(4, type) || type == kFlatBar || type == kRectangularHollow ||
         type == kBoxGirder || Is_Profile_Group(11, type) || type == kZProfile ||
         Is_Profile_Group(12, type);
}

bool Has_Stiffeners(const BucklingPanel& panel) {
  for (const PanelStiffenerBlock& block : panel.blocks)
    if (block.count > 0) return true;
  return false;
}

void Take_Section(_ReducedStressWork& w) {
  const ProfileRecord& s = w.section;
  w.h = s.h;
  w.t_w = s.t_w;
  w.b_fo = s.b_fo;
  w.t_fo = s.t_fo;
  w.b_fu = s.b_fu;
  w.t_fu = s.t_fu;
  const ProfileSectionValues& v = s.values;
  w.A = v.A;
  w.z_s = v.z_s;
  w.y_s = v.y_s;
  w.I_y = v.I_y;
  w.I_z = v.I_z;
  w.A_vy = v.A_vy;
  w.h_w = v.d_w;
  w.c_fo = v.c_fo;
  w.c_fu = v.c_fu;
}

// The line of the internal forces in the load list's sign convention (the shear forces, which
// the method takes as magnitudes, as |V|), cut to 98 characters and " ..." beyond 99.
void Print_Forces(const _ReducedStressWork& w) {
  std::string line;
  char item[120];
  auto add = [&](const char* format, double value) {
    std::snprintf(item, sizeof item, format, line.empty() ? "" : ", ", value);
    line += item;
  };
  if (Nonzero(w.N)) add("%sN╬\\Ed╬r = %.1lf kN"_cp, Input_Sign(w.N) * 0.001);
  if (Nonzero(w.M)) add("%sM╬\\y,Ed╬r = %.1lf kNm"_cp, Input_Sign(w.M) * 1e-6);
  if (Nonzero(w.V)) add("%s|V╬\\z,Ed╬r| = %.1lf kN"_cp, w.V * 0.001);
  if (Nonzero(w.M_z)) add("%sM╬\\z,Ed╬r = %.1lf kNm"_cp, Input_Sign(w.M_z) * 1e-6);
  if (Nonzero(w.V_y)) add("%s|V╬\\y,Ed╬r| = %.1lf kN"_cp, w.V_y * 0.001);
  if (Nonzero(w.M_x)) add("%sM╬\\x,Ed╬r = %.1lf kNm"_cp, w.M_x * 1e-6);
  if (line.size() > 99) line = line.substr(0, 98) + " ...";
  Qlt_Printf(w.list, "%s", P);
  Qlt_Printf(w.list, "%s", "╬_"_cp);
  Qlt_Printf(w.list, "%s", "Schnittgrößen ╬S(EC3-KoS)╬r"_cp);
  Qlt_Printf(w.list, "\n%s", P);
  Qlt_Printf(w.list, "%s\n", line.c_str());
}

// Steps 12 to 14: the stresses; gives true when nothing is to be checked (printed).
bool Stresses(_ReducedStressWork& w, bool normal, bool shear) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list;
  if (!panel.given_stress_rows) {
    if (normal && w.A > 0.001 && w.I_y > 0.001) {
      w.sigma_o = w.N / w.A - (w.M / w.I_y) * w.z_s;
      w.sigma_u = w.N / w.A + (w.M / w.I_y) * (w.h - w.z_s);
      if (w.biaxial_box) {
        const double k = w.I_z > 0.001 ? w.M_z / w.I_z : 0.0;
        const double e = (w.b_fo - w.b_fu) / 2.0;
        w.sigma_ol = w.sigma_o - k * (w.y_s + w.b_fo);
        w.sigma_or = w.sigma_o - k * w.y_s;
        w.sigma_ul = w.sigma_u - k * (w.y_s + e + w.b_fu);
        w.sigma_ur = w.sigma_u - k * (w.y_s + e);
        if (!Nonzero(w.sigma_ol) && !Nonzero(w.sigma_or) && !Nonzero(w.sigma_ul) &&
            !Nonzero(w.sigma_ur))
          w.sigma_ol = w.sigma_or = w.sigma_ul = w.sigma_ur = 0.0;
      }
      if (std::fabs(w.sigma_o) < 0.001 && std::fabs(w.sigma_u) < 0.001) w.sigma_o = w.sigma_u = 0.0;
    }
    // The web's elastic τ under V_z at the centroid, never from a plastic shear area.
    double tau_z = 0.0;
    if (shear && Nonzero(w.V) && Web_Shear_Stress(&w.section, w.V, w.z_s, &w.web) == 0)
      tau_z = std::copysign(w.web.tau, w.V);
    if (shear && !w.biaxial_box) {
      w.tau = tau_z;
    } else if (shear) {
      const double tau_y = w.A_vy > 0.001 ? w.V_y / w.A_vy : 0.0;
      const double tau_t = w.W_t > 0.001 ? w.M_x / w.W_t : 0.0;
      if (std::fabs(tau_t) > 0.1) {
        w.tau_yo = tau_y + tau_t;
        w.tau_yu = tau_y - tau_t;
        w.tau_zl = tau_z + tau_t;
        w.tau_zr = tau_z - tau_t;
      } else {
        w.tau_yo = w.tau_yu = tau_y;
        w.tau_zl = w.tau_zr = tau_z;
      }
      if (!Nonzero(w.tau_yo) && !Nonzero(w.tau_yu) && !Nonzero(w.tau_zl) && !Nonzero(w.tau_zr))
        w.tau_yo = w.tau_yu = w.tau_zl = w.tau_zr = 0.0;
      if (panel.factor_source != kAlphaByTool)
        for (double* t : {&w.tau_yo, &w.tau_yu, &w.tau_zl, &w.tau_zr}) *t = std::fabs(*t);
    }
    w.sigma_z = Nonzero(panel.F_z_Ed) && panel.s_s > 0.001 && w.t_w > 0.001
                    ? panel.F_z_Ed / (panel.s_s * w.t_w)
                    : 0.0;
  } else {
    w.sigma_o = panel.sigma_o;
    w.sigma_u = panel.sigma_u;
    if (std::fabs(w.sigma_o) < 0.001 && std::fabs(w.sigma_u) < 0.001) w.sigma_o = w.sigma_u = 0.0;
    w.tau = panel.factor_source == kAlphaByTool ? panel.tau : std::fabs(panel.tau);
    if (std::fabs(w.tau) < 0.001) w.tau = 0.0;
    w.sigma_z = panel.sigma_z >= 0.001 ? panel.sigma_z : 0.0;
    w.transverse = w.sigma_z > 0.0;
  }

  // 13. Nothing to check: no compression, no shear, no transverse stress.
  const bool compressed = w.biaxial_box ? w.sigma_ol >= 0.001 || w.sigma_or >= 0.001 ||
                                              w.sigma_ul >= 0.001 || w.sigma_ur >= 0.001
                                        : w.sigma_o >= 0.001 || w.sigma_u >= 0.001;
  // Shear counts by its magnitude (the eigenvalue tool keeps the sign of τ).
  const bool sheared = w.biaxial_box ? std::fabs(w.tau_yo) >= 0.001 || std::fabs(w.tau_yu) >= 0.001 ||
                                           std::fabs(w.tau_zl) >= 0.001 || std::fabs(w.tau_zr) >= 0.001
                                     : std::fabs(w.tau) >= 0.001;
  if (!compressed && !sheared && std::fabs(w.sigma_z) < 0.001) {
    if (list) {
      if (w.biaxial_box)
        Qlt_Printf(list,
                   "%sExtremale Spannungen ╠╬\\ol╬r = %.1lf N/mm² ¾ 0, ╠╬\\ul╬r = %.1lf N/mm² ¾ 0, ╠╬\\or╬r = %.1lf N/mm² ¾ 0, ╠╬\\ur╬r = %.1lf N/mm² ¾ 0\n%s"_cp,
                   P, w.sigma_ol, w.sigma_ul, w.sigma_or, w.sigma_ur, P);
      else if (w.section.type == kFlatBar)
        Qlt_Printf(list, "%sSpannungen ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0"_cp, P,
                   w.sigma_o, w.sigma_u);
      else
        Qlt_Printf(list,
                   "%sExtremale Spannungen in den Gurtblechen ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0"_cp,
                   P, w.sigma_o, w.sigma_u);
      Qlt_Printf(list, "  ê  Nachweis nicht erforderlich %s\n"_cp, Mark_Exclaim_Violet());
    }
    return true;
  }

  // 14. The stress line.
  if (list && w.detail >= 1) {
    Qlt_Printf(list, "%s", P);
    if (w.detail == 1) {
      Qlt_Printf(list, "Extremale Querschnittsspannungen");
      Qlt_Printf(list, ": ");
    } else {
      Qlt_Printf(list, "%s", "╬_"_cp);
      Qlt_Printf(list, "Extremale Querschnittsspannungen");
      Qlt_Printf(list, "\n%s", P);
    }
    const char* sep = "";
    const bool corners = Nonzero(w.sigma_ol) || Nonzero(w.sigma_or) || Nonzero(w.sigma_ul) ||
                         Nonzero(w.sigma_ur);
    if (w.sigma_o != 0.0 || w.sigma_u != 0.0) {
      Qlt_Printf(list, "%s", "╠╬\\o╬r = "_cp);
      Qlt_Printf(list, "%.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²"_cp, w.sigma_o, w.sigma_u);
      sep = ", ";
    } else if (corners) {
      Qlt_Printf(list,
                 "╠╬\\ol╬r = %.1lf N/mm², ╠╬\\or╬r = %.1lf N/mm², ╠╬\\ul╬r = %.1lf N/mm², ╠╬\\ur╬r = %.1lf N/mm²"_cp,
                 w.sigma_ol, w.sigma_or, w.sigma_ul, w.sigma_ur);
      sep = ", ";
    }
    if (!w.biaxial_box && std::fabs(w.tau) > 0.001) {
      Qlt_Printf(list, "%sÍ = %.1lf N/mm²"_cp, sep, w.tau);
      sep = ", ";
    } else if (w.biaxial_box && sheared) {
      if (corners) {
        Qlt_Printf(list, ",\n%s", P);
        sep = "";
      }
      Qlt_Printf(list,
                 "%sÍ╬\\yo╬r = %.1lf N/mm², Í╬\\yu╬r = %.1lf N/mm², Í╬\\zl╬r = %.1lf N/mm², Í╬\\zr╬r = %.1lf N/mm²"_cp,
                 sep, w.tau_yo, w.tau_yu, w.tau_zl, w.tau_zr);
      sep = ", ";
    }
    if (w.sigma_z != 0.0) Qlt_Printf(list, "%s╠╬\\z╬r = %.1lf N/mm²"_cp, sep, w.sigma_z);
    Qlt_Printf(list, "\n");
    // The web's τ under V_z with its operands.
    if (w.detail >= 2 && w.web.t_w > 0.001 && Nonzero(w.V)) {
      Qlt_Printf(list, "%s", P);
      Print_Web_Shear_Stress(list, w.web, w.biaxial_box ? "Í╬\\z╬r"_cp : "Í"_cp, 0, nullptr,
                             w.V, std::copysign(w.web.tau, w.V));
      Qlt_Printf(list, "\n");
    }
  }
  return false;
}

// Step 15: gives true when the check ends after the class.
bool Section_Class_Ends_Check(_ReducedStressWork& w) {
  const BucklingPanel& panel = *w.panel;
  const ProfileRecord& s = w.section;
  std::FILE* list = w.list;
  if (panel.given_stress_rows) return false;
  bool needed = false;
  if (w.biaxial_box)
    needed = (w.t_fo > 0.001 && w.b_fo > 0.001 && (w.sigma_ol > 0.001 || w.sigma_or > 0.001)) ||
             (w.t_fu > 0.001 && w.b_fu > 0.001 && (w.sigma_ul > 0.001 || w.sigma_ur > 0.001));
  else if (s.type == kFlatBar)
    needed = w.sigma_o > 0.001 || w.sigma_u > 0.001;
  else
    needed = (w.t_fo > 0.001 && w.b_fo > 0.001 && w.sigma_o > 0.001) ||
             (w.t_fu > 0.001 && w.b_fu > 0.001 && w.sigma_u > 0.001);
  if (!needed) return false;
  const bool full = list && w.detail >= 2;
  if (full) {
    Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "%s", "╬_"_cp);
    Qlt_Printf(list, "Querschnittsklasse\n");
  }
  int top = 0, bottom = 0, web = 0;
  const int cls = Print_Section_Class(&s, w.N, w.M, w.M_z, panel.stability_to_1_1,
                                      panel.gamma_M0, &top, &bottom, &web, full ? list : nullptr,
                                      full ? 2 : 0, "", panel.blocks);
  const bool quiet = panel.class4_only && std::fabs(w.tau) < 0.001 && std::fabs(w.sigma_z) < 0.001;
  if (list && w.detail >= 1) {
    if (w.detail == 1) {
      Qlt_Printf(list, "%s", P);
      Qlt_Printf(list, "Querschnittsklasse");
      Qlt_Printf(list, ": ");
      Qlt_Printf(list, "%d", cls);
    }
    if (cls == 4) {
      Qlt_Printf(list, "  ê  Nachweis für Plattenbeulen erforderlich %s"_cp, Mark_Exclaim_Red());
    } else if (w.detail >= 2) {
      Qlt_Printf(list, "%s", "  ê  Nachweis für Plattenbeulen nicht erforderlich"_cp);
      if (!quiet) Qlt_Printf(list, " (zur Info) %s", Mark_Exclaim_Violet());
    }
    Qlt_Printf(list, "\n");
  }
  if (cls >= 1 && cls <= 3 && quiet) {
    if (list) {
      Qlt_Printf(list, "%s  ê  Nachweis wird nicht geführt (Í = ╠╬\\z╬r = 0) %s"_cp, P,
                 Mark_Exclaim_Violet());
      Qlt_Printf(list, "\n");
    }
    return true;
  }
  return false;
}

// Step 16: α_cr of the plates and their subpanels from the eigenvalue tool.
void Critical_Load_Factors(_ReducedStressWork& w) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list && w.detail >= 1 ? w.list : nullptr;
  if (list) Qlt_Printf(list, "%s╬_Beulwerte╬r ╬S(Z7-Werkzeug)╬r\n"_cp, P);
  const double h = w.h;
  const int last = w.box ? kPanelBottomFlange : kPanelWeb;
  for (int k = kPanelWeb; k <= last; ++k) {
    PanelStiffenerBlock& block = panel.blocks[k];
    const int n = std::clamp(static_cast<int>(block.count), 0, kPanelDistanceCount);
    PlateRecord plate = Girder_Plate(&w.section.material, 0.0, 0.0, panel.a);
    double s_1 = 0.0, s_2 = 0.0, tau = 0.0, sigma_z = 0.0, l = 0.0;
    if (k == kPanelWeb) {
      plate.t = w.t_w;
      plate.b = n > 0 ? h - w.t_fo - w.t_fu : w.h_w;
      _Plate_Edge_Stresses(w, k, true, &s_1, &s_2, &tau);
      if (w.transverse) {
        double F = panel.F_z_Ed;
        if (panel.given_stress_rows) {
          l = panel.s_s;
        } else if (panel.a_R > 0.001) {
          F *= 2.0;
          l = panel.a_R;
        } else {
          l = Single_Load_Length(&panel, &w.section);
        }
        l = std::min(l, panel.a);
        if (panel.given_stress_rows)
          sigma_z = w.sigma_z;
        else if (l > 0.001 && plate.t > 0.001)
          sigma_z = F / (l * plate.t);
        if (std::fabs(sigma_z) < 0.001) sigma_z = 0.0;
      }
    } else {
      const bool top = k == kPanelTopFlange;
      plate.t = top ? w.t_fo : w.t_fu;
      plate.b = n > 0 ? (top ? w.b_fo : w.b_fu) - 2.0 * w.t_w : (top ? w.c_fo : w.c_fu);
      _Plate_Edge_Stresses(w, k, true, &s_1, &s_2, &tau);
    }
    const bool shown = list && !panel.given_stress_rows;
    if (shown)
      Qlt_Printf(list, "%s%s%s", P, k == kPanelWeb && w.biaxial_box ? "maßgebender "_cp : "",
                 k == kPanelWeb ? "Steg: " : k == kPanelTopFlange ? "Flansch oben: " : "Flansch unten: ");
    int first = 6;
    if (s_1 < 0.001 && s_2 < 0.001 && std::fabs(tau) > 0.001 && sigma_z == 0.0) {
      if (shown && w.detail >= 2 && (s_1 < -0.1 || s_2 < -0.1)) {
        Qlt_Printf(list, " (reines Schubbeulen)");
        first = 5;
      }
      s_1 = s_2 = 0.0;
    }
    if (s_1 < 0.001 && s_2 < 0.001 && std::fabs(tau) <= 0.001 && sigma_z == 0.0) {
      if (shown) Qlt_Printf(list, "\n");
      continue;
    }
    const int bottom = panel.load_on_bottom_flange ? 1 : 0;
    panel.given_alpha_cr[k] =
        Calc_Critical_Load_Factor(&plate, s_2, s_1, tau, sigma_z, bottom, l, 0.0,
                                  n > 0 ? &block : nullptr, panel.suppress_local_buckling, list);
    if (shown) {
      Qlt_Printf(list, "║╬\\cr╬r = %.3lf"_cp, panel.given_alpha_cr[k]);
      if (panel.suppress_local_buckling && tau == 0.0 && sigma_z == 0.0)
        Qlt_Printf(list, "%s", "╬/*╬r"_cp);
    }
    Calc_Subpanel_Critical_Loads(&plate, s_1, s_2, tau, sigma_z, bottom, l, &block,
                                 shown ? list : nullptr, first);
    if (shown) Qlt_Printf(list, "\n");
  }
}

}  // namespace

void _Plate_Edge_Stresses(const _ReducedStressWork& w, int k, bool given_for_flanges,
                          double* sigma_1, double* sigma_2, double* tau) {
  const BucklingPanel& panel = *w.panel;
  const double h = w.h;
  auto at = [&](double top, double bottom, double z) {
    return h > 0.001 ? top + z * (bottom - top) / h : top;
  };
  const bool stiffened = panel.blocks[k].count > 0;
  const double r_o = stiffened ? 0.0 : w.r_o, r_u = stiffened ? 0.0 : w.r_u;
  double s_1 = 0.0, s_2 = 0.0, t = 0.0;
  if (panel.given_stress_rows && (k == kPanelWeb || given_for_flanges)) {
    s_1 = w.sigma_o;
    s_2 = w.sigma_u;
    t = w.tau;
  } else if (k == kPanelWeb && w.biaxial_box) {
    // Both webs; the right one governs when its lower end is the most compressed.
    const double l_1 = at(w.sigma_ol, w.sigma_ul, w.t_fo + r_o);
    const double l_2 = at(w.sigma_ol, w.sigma_ul, h - w.t_fu - r_u);
    const double q_1 = at(w.sigma_or, w.sigma_ur, w.t_fo + r_o);
    const double q_2 = at(w.sigma_or, w.sigma_ur, h - w.t_fu - r_u);
    const bool right = q_2 > std::max(l_1, l_2);
    s_1 = right ? q_1 : l_1;
    s_2 = right ? q_2 : l_2;
    t = right ? w.tau_zr : w.tau_zl;
  } else if (k == kPanelWeb) {
    s_1 = at(w.sigma_o, w.sigma_u, w.t_fo + r_o);
    s_2 = at(w.sigma_o, w.sigma_u, h - w.t_fu - r_u);
    t = w.tau;
  } else {
    const bool top = k == kPanelTopFlange;
    if (w.biaxial_box) {
      const double b_f = top ? w.b_fo : w.b_fu;
      const double c = w.t_w + (top ? r_o : r_u);
      const double left = top ? w.sigma_ol : w.sigma_ul, right = top ? w.sigma_or : w.sigma_ur;
      s_1 = b_f > 0.001 ? left + c * (right - left) / b_f : left;
      s_2 = b_f > 0.001 ? left + (b_f - c) * (right - left) / b_f : left;
      t = top ? w.tau_yo : w.tau_yu;
    } else {
      s_1 = s_2 = at(w.sigma_o, w.sigma_u, top ? w.t_fo / 2.0 : h - w.t_fu / 2.0);
    }
  }
  if (sigma_1) *sigma_1 = s_1;
  if (sigma_2) *sigma_2 = s_2;
  if (tau) *tau = t;
}

namespace {

int Run_Method(_ReducedStressWork& w, int section_switch) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list;
  const int type = panel.girder.type;

  // 2. and 3. The loads that are present.
  w.biaxial_box = panel.biaxial && type == kBoxGirder;
  w.N = panel.N;
  w.M = panel.M;
  w.V = panel.V;
  w.M_z = w.biaxial_box ? panel.M_z : 0.0;
  w.V_y = w.biaxial_box ? panel.V_y : 0.0;
  w.M_x = w.biaxial_box ? panel.M_x : 0.0;
  const double L_e = w.biaxial_box ? 0.0 : panel.L_e;
  bool normal = false, shear = false;
  if (panel.given_stress_rows) {
    normal = Nonzero(panel.sigma_o) || Nonzero(panel.sigma_u);
    shear = Nonzero(panel.tau);
    w.transverse = Nonzero(panel.sigma_z);
  } else {
    normal = Nonzero(w.N) || Nonzero(w.M) || Nonzero(w.M_z);
    shear = Nonzero(w.V) || Nonzero(w.V_y) || Nonzero(w.M_x);
    w.transverse = Nonzero(panel.F_z_Ed);
  }
  if (!normal && !shear && !w.transverse) return 0;
  if (!normal) w.N = w.M = w.M_z = 0.0;
  if (!shear) w.V = w.V_y = w.M_x = 0.0;

  // 4. Heading.
  if (list && w.detail >= 1) {
    Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "%s", "╬H╬_"_cp);
    Qlt_Printf(list, "Methode der reduzierten Spannungen");
    Qlt_Printf(list, "\n");
    Qlt_Printf(list, "%s╬SEC 3-Konvention, Druckspannungen positiv\n"_cp, P);
  }

  // 5. Admission.
  if (!Admitted(type)) {
    Qlt_Printf(list, "%sDie Methode der reduzierten Spannungen ist für diesen Profiltyp nicht zugelassen %s\n"_cp,
               P, Mark_Exclaim_Red());
    return 1;
  }
  if (panel.biaxial && type != kBoxGirder) {
    Qlt_Printf(list,
               "%sDie Methode der reduzierten Spannungen bei zweiachsiger Beanspruchung ist für diesen Profiltyp nicht möglich %s\n"_cp,
               P, Mark_Exclaim_Red());
    return 1;
  }
  if (Check_Panel_Input(&panel, list, Refresh_Mode_Flag ? 0 : 1) != 0) return 1;

  // 6. The working section.
  Copy_Profile(&panel.girder, &w.section);
  if (!w.section.rolled) w.section.a_o = w.section.a_u = 0.0;
  Check_Profile(&w.section, nullptr, 0, "");
  Profile_Corner_Sizes(&w.section, &w.r_o, &w.r_u, nullptr, nullptr);
  w.box = type == kRectangularHollow || type == kBoxGirder;

  // 7. The moment about the stiffened section.
  if (panel.forces_on_unstiffened_axis && Has_Stiffeners(panel) && Nonzero(w.N) &&
      !panel.given_stress_rows) {
    if (w.biaxial_box) {
      Qlt_Printf(list, "%sSchnittgrößen bezogen auf das unversteifte System %s\n"_cp, P,
                 Mark_Exclaim_Red());
      return 1;
    }
    const int failed = Move_Moment_To_Stiffened_Section(&panel, &w.section, w.N, &w.M, list,
                                                        w.detail);
    if (failed) return failed;
  }

  // 8. Shear lag.
  Set_Stiffener_Foot_Mode(0);
  if (Apply_Panel_Shear_Lag(&panel, &w.section, L_e, list, w.detail, 1) != 0) return 1;

  // 9. Section values.
  const int failed = Calc_Panel_Gross_Section(&panel, &w.section, list, w.detail, section_switch);
  if (failed) {
    Qlt_Printf(list, "%sQuerschnittswerte nicht ermittelbar %s\n", P, Mark_Exclaim_Red());
    return failed;
  }
  Take_Section(w);

  // 10. Torsion of a biaxial box.
  if (w.biaxial_box) {
    w.W_t = (w.h - (w.t_fo + w.t_fu) / 2.0) * ((w.b_fo + w.b_fu) / 2.0 - w.t_w) * 2.0 *
            std::min({w.t_w, w.t_fo, w.t_fu});
    if (list && w.detail >= 1) {
      Qlt_Printf(list, "%sA╬\\vy╬r = %.2lf cm²"_cp, P, w.A_vy * 0.01);
      Qlt_Printf(list, ",  W╬\\t╬r = %.2lf cm·"_cp, w.W_t * 0.001);
      if (Has_Stiffeners(panel)) Qlt_Printf(list, " (ohne Steifen)");
      Qlt_Printf(list, "\n");
    }
  }

  // 11. Internal forces.
  if (!panel.given_stress_rows && list && w.detail >= 2) Print_Forces(w);

  // 12. to 14. Stresses.
  if (Stresses(w, normal, shear)) return 0;
  if (Section_Class_Ends_Check(w)) return 0;
  if (panel.factor_source == kAlphaByTool) Critical_Load_Factors(w);
  return _Check_Reduced_Stress_Plates(w);
}

}  // namespace

int Calc_Reduced_Stress_Method(BucklingPanel* panel, std::FILE* print_list, int detail,
                               int section_switch) {
  if (!panel) return 1;
  panel->U = 0.0;
  panel->precondition_flags = 0;
  for (double& result : panel->results) result = 0.0;
  auto w = std::make_unique<_ReducedStressWork>();
  w->panel = panel;
  w->list = print_list;
  w->detail = detail;
  return Run_Method(*w, section_switch);
}
