// The checks of the effective cross-section method after the effective section: the web's
// preconditions, shear buckling of the web and its interaction with bending and axial force, the
// transverse load with its interactions, and the total utilisation.
#include <algorithm>
#include <cmath>
#include <memory>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/effective_area/effective_area_work.h"
#include "details/beulen/library/patch_loading.h"
#include "details/beulen/library/plate_reduction.h"
#include "details/beulen/library/shear_buckling.h"
#include "details/beulen/library/shear_resistance.h"
#include "details/beulen/library/stiffener_requirements.h"
#include "details/beulen/panel/panel_gross_steps.h"
#include "details/beulen/panel/panel_section.h"
#include "details/beulen/panel/subpanel_widths.h"
#include "nad/sets/active_set.h"
#include "sections/section_classes.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;


double Web_Height(const _EffectiveAreaWork& w) {
  return w.section.h - w.section.t_fo - w.section.t_fu;
}

// A heading of the checks: after 0.3 cm and emphasised in detail, plain at detail 0.
void Heading(const _EffectiveAreaWork& w, const char* text) {
  if (!w.list) return;
  if (w.shown) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(w.list, "%s╬H"_cp, P);
  } else {
    Qlt_Printf(w.list, "%s", P);
  }
  Qlt_Printf(w.list, "%s", text);
  Qlt_Printf(w.list, "\n");
}

struct ShearResult {
  double V_b, V_bw;
  bool needed;
  bool taken = false;  // a plate's resistances are in V_b and V_bw
};

// The smallest resistances of the plates of a stiffened web that need the check. A resistance
// that was formed counts however small it is, 0 included: a tiny one gives a utilisation that the
// total reports as an error, a zero one a shear check without resistance, instead of leaving the
// governing plate out.
void Take_Smallest(ShearResult& result, double V_b, double V_bw) {
  result.V_b = result.taken ? std::min(result.V_b, V_b) : V_b;
  result.V_bw = result.taken ? std::min(result.V_bw, V_bw) : V_bw;
  result.taken = true;
}

// The resistance of one plate of the web alone (a subpanel, or the plate inside a closed
// stiffener) when its slenderness asks for it. The plate enters through its own slenderness only
// (printed under its width b'): V_bw,Rd and its upper limit keep the web's depth h_w of the base
// record, which their lines print.
void Subpanel_Shear(_EffectiveAreaWork& w, ShearPanel base, double width, double alpha_cr,
                    ShearResult& result, bool& negative) {
  PlateRecord sub = Girder_Plate(&w.section.material, w.section.t_w, width, w.panel->a);
  const int rule = w.panel->orthotropic[kPanelWeb];
  if (!Check_Shear_Buckling_Needed(&sub, nullptr, 0, 0, 1, rule, w.list, w.detail, "w",
                                   kSubpanelWidthName))
    return;
  result.needed = true;
  base.web = &sub;
  base.subpanel = true;
  base.alpha_cr = alpha_cr;
  base.source = w.panel->factor_source == kAlphaByTool ? kAlphaByTool : kAlphaByCode;
  const double V_b = Calc_Shear_Buckling_Resistance(&base, w.list, w.detail);
  for (const double value : {V_b, base.V_bw_Rd}) {
    if (value < -0.001) negative = true;
  }
  Take_Smallest(result, V_b, base.V_bw_Rd);
}

// Shear buckling of the web: η_3 into the panel's second result; gives V_bw,Rd and whether the
// check was needed.
ShearResult Check_Shear(_EffectiveAreaWork& w) {
  BucklingPanel& panel = *w.panel;
  const ProfileRecord& s = w.section;
  std::FILE* list = w.list;
  const PanelStiffenerBlock& block = panel.blocks[kPanelWeb];
  const int n = std::clamp(static_cast<int>(block.count), 0, kPanelDistanceCount);
  const double h_w = Web_Height(w);
  const double tau_Ed = w.A_v > 0.001 ? w.V_use / w.A_v : 0.0;
  Set_Stiffener_Foot_Mode(0);
  Heading(w, "Schubbeulen");
  const char* index = n > 0 ? ",min" : "";

  ShearPanel base{};
  base.end_post = panel.end_post;
  base.width_rule = panel.orthotropic[kPanelWeb];
  base.webs = _Is_Box(s.type) ? 2 : 1;
  base.tau_Ed = tau_Ed;
  base.N_Ed = w.N;
  base.M_Ed = w.M;
  base.gamma_M0 = panel.gamma_M0;
  base.gamma_M1 = panel.gamma_M1;
  base.h_w = h_w;

  ShearResult result{0.0, 0.0, false};
  bool negative = false;
  PlateRecord web = Girder_Plate(&w.section.material, s.t_w, h_w, w.panel->a);
  PlateRecord flange_1 = Girder_Plate(&w.section.material, s.t_fo, w.b_f1, w.panel->a);
  PlateRecord flange_2 = Girder_Plate(&w.section.material, s.t_fu, w.b_f2, w.panel->a);
  const bool flanges = s.type != kFlatBar;
  ShearPanel overall = base;
  overall.web = &web;
  overall.stiffeners = n > 0 ? &block : nullptr;
  overall.source = panel.factor_source;
  overall.alpha_cr = panel.given_alpha_cr[kPanelWeb];
  if (flanges) {
    // The flanges' effective areas (EN 1993-1-5 5.4(1)).
    overall.flange_1 = &flange_1;
    overall.flange_2 = &flange_2;
    overall.A_f1 = s.t_fo * w.b_f1 + w.A_st1;
    overall.A_f2 = s.t_fu * w.b_f2 + w.A_st2;
  }

  double V_b = 0.0, V_bw = 0.0;
  if (n > 0) {
    const double foot = Stiffener_Foot_Width(&block.section, s.t_w);
    double* widths = Subpanel_Widths();
    Clear_Subpanel_Widths();
    double used = 0.0;
    for (int i = 0; i < n; ++i) {
      widths[i] = block.distances[i] - foot / 2.0 - (i > 0 ? foot / 2.0 : 0.0);
      used += widths[i] + foot;
    }
    widths[n] = h_w - used;
    const bool closed = _Is_Closed_Stiffener(block.section.type);
    for (int i = 0; i <= n; ++i) {
      if (list && w.detail > 0) Qlt_Printf(list, "%sEinzelfeld %d:\n", P, i + 1);
      {
        const _Indented indented(list && w.detail > 0);
        Subpanel_Shear(w, base, widths[i], block.subpanel_alpha_cr[i], result, negative);
      }
      if (closed && i < n) {
        if (list) Qlt_Printf(list, "%sBeulfeld im Bereich der Steife %d:", P, i + 1);
        Subpanel_Shear(w, base, foot, 0.0, result, negative);
      }
    }
    if (list && w.detail > 0) Qlt_Printf(list, "%sGesamtfeld:\n", P);
    const _Indented indented(list && w.detail > 0);
    // The governing pair of adjacent subpanels has the smallest k_τ.
    int pair = 0;
    double k_min = 0.0;
    for (int i = 0; i < n; ++i) {
      const double k = Calc_Shear_Buckling_Coefficient(&web, &block, widths[i], widths[i + 1], 1,
                                                       base.width_rule, nullptr, 0);
      if (i == 0 || k < k_min) {
        k_min = k;
        pair = i;
      }
    }
    overall.b_1 = widths[pair];
    overall.b_2 = widths[pair + 1];
    if (Check_Shear_Buckling_Needed(&web, &block, overall.b_1, overall.b_2, 1, base.width_rule,
                                    list, w.detail, "w")) {
      result.needed = true;
      if (list && w.detail >= 2 && flanges) {
        Qlt_Printf(list,
                   "%swirksame Flächen der Flansche ohne durch angrenzende Plattenbauteile gestützte Querschnittsteile\n"_cp,
                   P);
        Qlt_Printf(list, "%s  A╬\\f1╬r = %.2lf cm² mit b╬\\f1╬r = %.1lf mm"_cp, P,
                   overall.A_f1 * 0.01, w.b_f1);
        if (w.A_st1 > 0.001) Qlt_Printf(list, ", A╬\\st1╬r = %.2lf cm²"_cp, w.A_st1 * 0.01);
        Qlt_Printf(list, ",  A╬\\f2╬r = %.2lf cm² mit b╬\\f2╬r = %.1lf mm"_cp, overall.A_f2 * 0.01,
                   w.b_f2);
        if (w.A_st2 > 0.001) Qlt_Printf(list, ", A╬\\st2╬r = %.2lf cm²"_cp, w.A_st2 * 0.01);
        Qlt_Printf(list, "\n");
      }
      const double V = Calc_Shear_Buckling_Resistance(&overall, list, w.detail);
      if (V < -0.001 || overall.V_bw_Rd < -0.001) negative = true;
      Take_Smallest(result, V, overall.V_bw_Rd);
    }
    V_b = result.V_b;
    V_bw = result.V_bw;
    if (list && result.needed)
      Qlt_Printf(list, "%sTraglasten V╬\\b,Rd,min╬r = %.1lf kN,  V╬\\bw,Rd,min╬r = %.1lf kN\n"_cp, P,
                 V_b * 0.001, V_bw * 0.001);
    if (!result.needed) {
      if (list) Qlt_Printf(list, "%sNachweis nicht erforderlich %s\n", P, Mark_Exclaim_Violet());
      return result;
    }
  } else {
    V_b = Calc_Shear_Buckling_Resistance(&overall, list, w.detail);
    V_bw = overall.V_bw_Rd;
    if (V_b < -0.001 || V_bw < -0.001) negative = true;
    result.needed = true;
  }
  // A resistance that could not be determined makes the shear check not computable.
  if (negative) V_b = -1.0;
  result.V_b = V_b;
  result.V_bw = V_bw;

  double eta_3 = 0.0;
  if (list) {
    Qlt_Printf(list, "%s", P);
    if (w.shown) Qlt_Printf(list, "Nachweis: ");
  }
  if (V_b <= 0.0) {
    if (list) {
      Qlt_Printf(list, "V╬\\Ed╬r/V╬\\b,Rd%s╬r"_cp, index);
      Qlt_Printf(list, " mit V╬\\b,Rd%s╬r"_cp, index);
      Qlt_Printf(list, " = 0  %s\n", Mark_Not_Ok());
    }
    w.error = 1;
    eta_3 = -1.0;
  } else {
    eta_3 = w.V_use / V_b;
    if (eta_3 > 1.0 && eta_3 < 1.0 + 0.001) eta_3 = 1.0;
    if (list) {
      Qlt_Printf(list, "V╬\\Ed╬r/V╬\\b,Rd%s╬r"_cp, index);
      Qlt_Printf(list, " = %.3lf  %s  1  %s\n", eta_3,
                 Compare_Sign_Le(static_cast<float>(eta_3), 1.0f),
                 eta_3 > 1.0 ? Mark_Not_Ok() : Mark_Ok());
    }
  }
  panel.results[1] = eta_3;
  return result;
}

// M_pl,Rd of a box girder's partly effective section: the web block gross, the flange blocks
// with their zones and effective stiffeners. Gives 0 on failure.
double Box_Plastic_Moment(_EffectiveAreaWork& w) {
  const BucklingPanel& panel = *w.panel;
  auto blocks = std::make_unique<PanelStiffenerBlock[]>(3);
  _Effective_Stiffener_Blocks(panel, blocks.get(), true);
  auto zones = std::make_unique<PanelZones[]>(3);
  for (int k = 0; k < 3; ++k) zones[k] = panel.zones[k];
  zones[kPanelWeb] = PanelZones{};
  auto section = std::make_unique<ProfileRecord>(w.section);
  if (Calc_Panel_Section_Values(section.get(), blocks.get(), zones.get(), nullptr) != 0) return 0.0;
  return Calc_Plastic_Moment_Resistance(section.get(), Web_Height(w), panel.gamma_M0, w.N,
                                        w.detail >= 2 ? w.list : nullptr, w.detail);
}

// The interaction of shear with bending and axial force: the third result.
void Shear_Interaction(_EffectiveAreaWork& w, double V_bw, const char* index) {
  BucklingPanel& panel = *w.panel;
  const ProfileRecord& s = w.section;
  std::FILE* list = w.list;
  const char* const title = "Interaktion zwischen Schub, Biegemoment und Normalkraft";
  if (V_bw <= 0.001) {
    if (list) {
      Qlt_Printf(list, "%s%s\n", P, title);
      Qlt_Printf(list, "%sTragfähigkeit gegen Schubbeulen des Stegs V╬\\bw,Rd%s╬r"_cp, P, index);
      Qlt_Printf(list, " = 0  %s\n", Mark_Not_Ok());
    }
    w.error = 1;
    return;
  }
  const double eta_3 = w.V_use / V_bw;
  if (eta_3 <= 0.5 + 0.001) {
    if (list) {
      Qlt_Printf(list, "%s%s", P, title);
      if (!w.shown)
        Qlt_Printf(list, ":╬r  ┴╬\\3╬r = %.3lf  ¾  0.5"_cp, eta_3);
      else
        Qlt_Printf(list,
                   "\n%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd%s╬r = %.3lf  ¾  0.5"_cp,
                   P, index, eta_3);
      Qlt_Printf(list, "  ê  Nachweis nicht erforderlich %s\n"_cp, Mark_Exclaim_Violet());
    }
    return;
  }
  if (list) {
    Qlt_Printf(list, "%s%s", P, title);
    if (w.shown) {
      Qlt_Printf(list,
                 "\n%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd%s╬r = %.3lf  >  0.5"_cp,
                 P, index, eta_3);
      if (w.detail >= 2) Qlt_Printf(list, ",  V╬\\bw,Rd%s╬r = %.1lf kN"_cp, index, V_bw * 0.001);
    }
    Qlt_Printf(list, "\n");
  }
  // Stresses of the gross section at the web's edges.
  const bool stiffened = panel.blocks[kPanelWeb].count > 0;
  const double c_o = stiffened ? 0.0 : w.c_o, c_u = stiffened ? 0.0 : w.c_u;
  auto sigma_at = [&](double z) {
    return s.h > 0.001 ? w.sigma_o + z * (w.sigma_u - w.sigma_o) / s.h : w.sigma_o;
  };
  double eta_1 = 0.0, eta_1_lim = 0.0;
  if (sigma_at(s.t_fo + c_o) > 0.001 && sigma_at(s.h - s.t_fu - c_u) > 0.001) {
    eta_1 = w.eta_1;
    if (w.shown)
      Qlt_Printf(list, "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  (┴╬\\1,lim╬r = 0)\n"_cp, P,
                 eta_1);
  } else {
    if (list && w.detail >= 2) Qlt_Printf(list, "%sAusnutzung aus Plattenbeulen:\n", P);
    double M_pl = 0.0;
    {
      const _Indented indented(list && w.detail >= 2);
      std::FILE* derivation = w.detail >= 2 ? list : nullptr;
      M_pl = s.type == kBoxGirder
                 ? Box_Plastic_Moment(w)
                 : Calc_Plastic_Moment_Resistance(&s, Web_Height(w), panel.gamma_M0, w.N,
                                                  derivation, w.detail);
      PlateRecord flange_1 = Girder_Plate(&w.section.material, s.t_fo, w.b_f1, w.panel->a);
      PlateRecord flange_2 = Girder_Plate(&w.section.material, s.t_fu, w.b_f2, w.panel->a);
      const double M_f = Calc_Flange_Moment_Resistance(
          &flange_1, s.t_fo * w.b_f1 + w.A_st1, &flange_2, s.t_fu * w.b_f2 + w.A_st2,
          Web_Height(w), panel.gamma_M0, w.N, derivation, w.detail);
      if (std::fabs(M_pl) < 0.001) {
        w.error = 1;
        return;
      }
      eta_1 = std::fabs(w.M) / M_pl;
      eta_1_lim = M_f / M_pl;
      if (std::fabs(std::fabs(w.M) - M_f) < 0.01 * M_pl) eta_1_lim = eta_1;
      if (w.shown) {
        Qlt_Printf(list,
                   "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = %.3lf  %s  ┴╬\\1,lim╬r = M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %.3lf"_cp,
                   P, eta_1, Compare_Sign_Ge(static_cast<float>(eta_1), static_cast<float>(eta_1_lim)),
                   eta_1_lim);
        if (w.detail == 1) {
          Qlt_Printf(list, "%s  mit M╬\\pl,Rd╬r = %.1lf kNm"_cp, P, M_pl * 1e-6);
          Qlt_Printf(list, ",  M╬\\f,Rd╬r = %.1lf kNm"_cp, M_f * 1e-6);
        }
        Qlt_Printf(list, "\n");
      }
    }
    if (eta_1_lim > eta_1) {
      if (w.shown)
        Qlt_Printf(list,
                   "%sNachweis nicht erforderlich, da Ausnutzung aus Plattenbeulen ┴╬\\1╬r < ┴╬\\1,lim╬r %s\n"_cp,
                   P, Mark_Exclaim_Violet());
      else if (list)
        Qlt_Printf(list, "%s┴╬\\1╬r = %.3lf  <  ┴╬\\1,lim╬r = %.3lf  ê  Nachweis nicht erforderlich %s\n"_cp,
                   P, eta_1, eta_1_lim, Mark_Exclaim_Violet());
      return;
    }
  }
  double eta = eta_1 + (1.0 - eta_1_lim) * (2.0 * eta_3 - 1.0) * (2.0 * eta_3 - 1.0);
  if (eta > 1.0 && eta < 1.0 + 0.001) eta = 1.0;
  if (list) {
    Qlt_Printf(list, "%s", P);
    if (w.shown) Qlt_Printf(list, "Nachweis: ");
    Qlt_Printf(list, "┴╬\\1╬r + (1-┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r-1)²"_cp, X, X);
    Qlt_Printf(list, " = %.3lf  %s  1  %s╬r"_cp, eta, Compare_Sign_Le(static_cast<float>(eta), 1.0f),
               eta > 1.0 ? Mark_Not_Ok() : Mark_Ok());
    Qlt_Printf(list, "\n");
  }
  panel.results[2] = eta;
}

// The clear distances b_1 and b_2 of the web's stiffeners counted from the loaded flange.
void Loaded_Flange_Distances(const _EffectiveAreaWork& w, double& b_1, double& b_2) {
  const PanelStiffenerBlock& block = w.panel->blocks[kPanelWeb];
  const int n = std::clamp(static_cast<int>(block.count), 0, kPanelDistanceCount);
  const double foot = Stiffener_Foot_Width(&block.section, w.section.t_w);
  const double h_w = Web_Height(w);
  double total = 0.0;
  for (int j = 0; j < n; ++j) total += block.distances[j];
  if (!w.panel->load_on_bottom_flange) {
    b_1 = block.distances[0] - foot / 2.0;
    b_2 = n >= 2 ? block.distances[1] - foot : h_w - block.distances[0] - foot / 2.0;
  } else {
    b_1 = h_w - total - foot / 2.0;
    b_2 = n >= 2 ? block.distances[n - 1] - foot : block.distances[0] - foot / 2.0;
  }
}

// The transverse load: η_2 into the panel's fourth result.
void Check_Transverse_Load(_EffectiveAreaWork& w) {
  BucklingPanel& panel = *w.panel;
  const ProfileRecord& s = w.section;
  std::FILE* list = w.list;
  int source = panel.factor_source;
  if (source > 0 && Get_Active_NAD_Variant()) {
    if (list && w.detail >= 2)
      Qlt_Printf(list, "%sAndere Verfahren zur Ermittlung der Beulwerte ╬S(%s)╬r sind nicht zugelassen %s\n"_cp,
                 P, source == 1 ? "Z7-Werkzeug" : "extern ermittelt", Mark_Exclaim_Red());
    source = 0;
  }
  Set_Stiffener_Foot_Mode(panel.factor_source == kAlphaByTool && panel.combined_loading ? 0 : 1);
  Heading(w, "Querlastbeulen");

  const bool bottom = panel.load_on_bottom_flange != 0;
  const double b_f = bottom ? panel.girder.b_fu : panel.girder.b_fo;
  const double t_f = bottom ? s.t_fu : s.t_fo;
  double F = panel.F_z_Ed, l_eff = 0.0, a_R = panel.a_R;
  std::FILE* detail2 = w.detail >= 2 ? list : nullptr;
  if (panel.factor_source == kAlphaByTool && panel.combined_loading && panel.a_R > 0.001) {
    F = 2.0 * panel.F_z_Ed;
    l_eff = panel.a_R;
    a_R = 0.0;
    if (detail2) {
      Qlt_Printf(detail2, "%sLasteinleitungslänge der Querlast auf dem Beulfeld l╬\\eff╬r = a╬\\R╬r"_cp, P);
      Qlt_Printf(detail2, " = %.1lf mm  (F╬\\z,Ed╬r = %.1lf kN)"_cp, l_eff, F * 0.001);
    }
  } else {
    const bool flange = b_f > 0.001 && t_f > 0.001;
    const bool short_end = panel.location == 2 && panel.c < t_f;
    l_eff = Single_Load_Length(&panel, &panel.girder);
    if (detail2) {
      Qlt_Printf(detail2, "%sLasteinleitungslänge der Querlast auf dem Beulfeld l╬\\eff╬r"_cp, P);
      if (flange)
        Qlt_Printf(detail2, short_end ? (bottom ? " = s╬\\s╬r + t╬\\fu╬r + c"_cp : " = s╬\\s╬r + t╬\\fo╬r + c"_cp)
                                      : (bottom ? " = s╬\\s╬r + 2%st╬\\fu╬r"_cp : " = s╬\\s╬r + 2%st╬\\fo╬r"_cp),
                   X);
      Qlt_Printf(detail2, " = %.1lf mm", l_eff);
    }
  }
  if (l_eff > panel.a) {
    if (detail2) Qlt_Printf(detail2, " > a  ê  l╬\\eff╬r = a = %.1lf mm"_cp, panel.a);
    l_eff = panel.a;
  }
  if (l_eff < 0.001) {
    if (detail2) Qlt_Printf(detail2, "  ê  keine Querlast %s\n"_cp, Mark_Exclaim_Red());
    return;
  }
  if (detail2) Qlt_Printf(detail2, "\n");

  PlateRecord web = Girder_Plate(&w.section.material, s.t_w, Web_Height(w), w.panel->a);
  // The web's strengths for its own thickness.
  Check_Material(&web.material, s.t_w, nullptr, 0, "");
  PatchLoadPanel patch;
  Clear_Patch_Load_Panel(&patch);
  patch.location = panel.location;
  patch.web = &web;
  patch.b_f = b_f;
  if (_Is_Box(s.type)) {
    const double epsilon = Calc_Epsilon(web.material.f_y, web.material.E, nullptr);
    patch.b_f = std::min(b_f, 30.0 * epsilon * t_f + s.t_w);
  }
  patch.t_f = t_f;
  patch.s_s = panel.s_s;
  patch.c = panel.c;
  patch.a_R = a_R;
  patch.F_z_Ed = F;
  patch.gamma_M1 = panel.gamma_M1;
  patch.given_alpha_cr = panel.given_alpha_cr[kPanelWeb];
  patch.l_eff = l_eff;
  patch.factor_source = source;
  if (panel.blocks[kPanelWeb].count > 0) {
    patch.stiffeners = &panel.blocks[kPanelWeb];
    Loaded_Flange_Distances(w, patch.b_1, patch.b_2);
  }
  const double eta_2 = Calc_Patch_Load_Resistance(&patch, list, w.detail);
  if (eta_2 < -0.001)
    w.error = 1;
  else
    panel.results[3] = std::max(panel.results[3], eta_2);
}

// The interactions of the transverse load with bending and with shear.
void Transverse_Interactions(_EffectiveAreaWork& w, const ShearResult& shear) {
  const double V_bw = shear.V_bw;
  BucklingPanel& panel = *w.panel;
  const ProfileRecord& s = w.section;
  std::FILE* list = w.list;
  const double eta_2 = panel.results[3];
  Heading(w, "Interaktion zwischen Querlast, Biegung und/oder Schub");
  std::FILE* shown = w.shown ? list : nullptr;
  if (shown) {
    Qlt_Printf(shown, "%sAusnutzung aus Querlastbeulen ┴╬\\2╬r = %.3lf"_cp, P, eta_2);
    if (panel.blocks[kPanelWeb].count > 0) Qlt_Printf(shown, " (max.)");
    Qlt_Printf(shown, "\n");
  }
  if (!w.normal_load && !panel.skip_precondition_checks && panel.blocks[kPanelWeb].count > 0) {
    PlateRecord web = Girder_Plate(&w.section.material, s.t_w, Web_Height(w), w.panel->a);
    if (Check_Longitudinal_Stiffeners(&panel.blocks[kPanelWeb].section, &web, shown, w.detail))
      w.preconditions = 1;
  }
  auto title = [&](const char* text) {
    if (!shown) return;
    if (w.detail >= 2) Qlt_Printf(shown, "%s╬_"_cp, P);
    else Qlt_Printf(shown, "%s", P);
    Qlt_Printf(shown, "%s", text);
    Qlt_Printf(shown, "%s", w.detail == 1 ? "╬r: "_cp : "\n");
  };
  if (w.eta_1 > 0.001) {
    auto sigma_at = [&](double z) {
      return s.h > 0.001 ? w.sigma_o + z * (w.sigma_u - w.sigma_o) / s.h : w.sigma_o;
    };
    const bool bottom = panel.load_on_bottom_flange != 0;
    if (sigma_at(bottom ? s.h - s.t_fu : s.t_fo) > 0.001) {
      if (shown)
        Qlt_Printf(shown, "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  (s.o.)\n"_cp, P, w.eta_1);
      title("Interaktion zwischen Querlast und Biegung");
      const double eta = eta_2 + 0.8 * w.eta_1;
      double ratio = eta / 1.4;
      if (std::fabs(ratio - 1.0) < 0.001) ratio = 1.0;
      if (list) {
        if (!shown) Qlt_Printf(list, "%s", P);
        Qlt_Printf(list, "%s┴╬\\2╬r + 0.8%s┴╬\\1╬r = %.3lf  %s  1.4  ê  %.3lf/1.4 = %.3lf  %s  1  %s╬r\n"_cp,
                   shown ? P : "", X, eta, Compare_Sign_Le(static_cast<float>(ratio), 1.0f), eta,
                   ratio, Compare_Sign_Le(static_cast<float>(ratio), 1.0f),
                   ratio > 1.0 ? Mark_Not_Ok() : Mark_Ok());
      }
      panel.results[4] = ratio;
    } else if (shown) {
      Qlt_Printf(shown, "%sQuerlast wirkt auf den Zugflansch  ê  Nachweis nicht erforderlich %s\n"_cp,
                 P, Mark_Exclaim_Violet());
    }
  }
  // A shear force on a web that needs the shear buckling check enters the interaction; without
  // a resistance of the web the interaction cannot be determined.
  if (w.V_use > 0.001 && shear.needed && !(V_bw > 0.0)) {
    title("Interaktion zwischen Querlast und Schub");
    if (list)
      Qlt_Printf(list, "%s┴╬\\2╬r + [┴╬\\3╬r%s(1-F╬\\z,Ed╬r/(2%sV╬\\z,Ed╬r))]╬/1.6╬r nicht ermittelbar %s\n"_cp,
                 P, X, X, Mark_Exclaim_Red());
    w.error = 1;
  } else if (w.V_use > 0.001 && V_bw > 0.0) {
    const double F = std::fabs(panel.F_z_Ed);
    double k = 1.0 - F / (2.0 * w.V_use);
    if (k > -0.001) {
      const double eta_3 = w.V_use / V_bw;
      if (shown)
        Qlt_Printf(shown, "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = %.3lf  (s.o.)\n"_cp, P,
                   eta_3);
      title("Interaktion zwischen Querlast und Schub");
      if (k < 0.001) k = 0.0;
      double eta = eta_2 + std::pow(eta_3 * k, 1.6);
      if (std::fabs(eta - 1.0) < 0.001) eta = 1.0;
      if (list)
        Qlt_Printf(list, "%s┴╬\\2╬r + [┴╬\\3╬r%s(1-F╬\\z,Ed╬r/(2%sV╬\\z,Ed╬r))]╬/1.6╬r = %.3lf  %s  1  %s\n"_cp,
                   P, X, X, eta, Compare_Sign_Le(static_cast<float>(eta), 1.0f),
                   eta > 1.0 ? Mark_Not_Ok() : Mark_Ok());
      panel.results[5] = eta;
    }
  }
}

}  // namespace

void _Check_Web_Preconditions(_EffectiveAreaWork& w, double sigma_1, double sigma_2,
                              std::FILE* list, int detail) {
  BucklingPanel& panel = *w.panel;
  const ProfileRecord& s = w.section;
  PlateRecord web = Girder_Plate(&w.section.material, s.t_w, Web_Height(w), w.panel->a);
  if (s.type != kFlatBar) {
    double A_fc = 0.0;
    if (s.t_fo > 0.001 && sigma_1 > 0.001 && s.b_fo > 0.001)
      A_fc = std::floor(s.t_fo * s.b_fo);
    else if (s.t_fu > 0.001 && sigma_2 > 0.001 && s.b_fu > 0.001)
      A_fc = std::floor(s.t_fu * s.b_fu);
    if (A_fc > 0.0) {
      if (_Is_Box(s.type)) A_fc = std::floor(A_fc / 2.0);
      if (Check_Flange_Induced_Buckling(&web, 1, A_fc, sigma_1, sigma_2, panel.stability_to_1_1,
                                        panel.gamma_M0, panel.flange_radius, 0, list, detail))
        w.preconditions = 1;
    }
  }
  if (panel.transverse_stiffener &&
      Check_Transverse_Stiffeners(&panel.transverse_section, &web, panel.a, sigma_1, sigma_2,
                                  panel.gamma_M1, panel.end_post == 1 ? 1 : 0, list, detail,
                                  panel.blocks[kPanelWeb].count > 0 ? &panel.blocks[kPanelWeb]
                                                                    : nullptr))
    w.preconditions = 1;
}

void _Check_Shear_And_Transverse_Load(_EffectiveAreaWork& w) {
  BucklingPanel& panel = *w.panel;
  ShearResult shear{0.0, 0.0, false};
  if (w.shear) {
    shear = Check_Shear(w);
    if (w.eta_1 > 0.001 && w.V_use > 0.001 && shear.needed && !w.error)
      Shear_Interaction(w, shear.V_bw, panel.blocks[kPanelWeb].count > 0 ? ",min" : "");
  }
  if (std::fabs(panel.F_z_Ed) > 0.001) Check_Transverse_Load(w);
  if (panel.results[3] > 0.001 && (w.eta_1 > 0.001 || (w.V_use > 0.001 && shear.needed)))
    Transverse_Interactions(w, shear);
}

int _Finish_Effective_Area_Method(_EffectiveAreaWork& w) {
  BucklingPanel& panel = *w.panel;
  double U = 0.0;
  for (const int i : {0, 1, 2, 3, 4, 5}) {
    const double value = panel.results[i];
    if (value < -0.001) {
      U = value;
      break;
    }
    U = std::max(U, value);
  }
  panel.U = U;
  panel.precondition_flags |= w.preconditions;
  std::FILE* list = w.list;
  const bool failed = w.error || U < -0.001 || U > 999.999;
  if (w.shown) {
    Qlt_Add_Space_Before(0.3);
    if (failed) {
      Print_Calculation_Error(list, "der Ausnutzung");
    } else {
      Qlt_Printf(list, "%s╬H"_cp, P);
      Qlt_Printf(list, "Gesamtausnutzung");
      Qlt_Printf(list, "%s", ":  ╬r"_cp);
      Qlt_Printf(list, "U = %.3lf  %s  1  %s\n", U, Compare_Sign_Le(static_cast<float>(U), 1.0f),
                 U > 1.0 ? Mark_Not_Ok() : Mark_Ok());
      if (panel.precondition_flags) {
        Qlt_Printf(list, "%sVoraussetzungen", P);
        Qlt_Printf(list, " %snicht erfüllt %s"_cp, Markup_Red(), Mark_Exclaim_Red());
        Qlt_Printf(list, "\n");
      }
    }
  }
  return failed ? 1 : 0;
}
