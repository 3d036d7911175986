// The effective cross-section of the effective cross-section method: effective flange outstands,
// the ineffective zones of every compressed plate and subpanel, the iteration of the effective
// centroid, the resistances N_Rd and M_Rd, the sketch of the effective section and η_1.
#include <algorithm>
#include <cmath>
#include <memory>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/effective_area/effective_area_method.h"
#include "details/beulen/effective_area/effective_area_work.h"
#include "details/beulen/library/effective_width.h"
#include "details/beulen/library/plate_class.h"
#include "details/beulen/library/shear_buckling.h"
#include "details/beulen/library/stiffener_requirements.h"
#include "details/beulen/panel/panel_section.h"
#include "details/beulen/panel/subpanel_widths.h"
#include "drawings/position_drawings.h"
#include "drawings/sketch_data.h"
#include "platform/zizuviverav/layout_records.h"
#include "sections/profile_check.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

// Stresses of the current step at the two edges of each plate (web, top and bottom flange).
struct EdgeStresses {
  double upper[3];
  double lower[3];
};

// The section values an effective or reduced section stands for.
struct SectionState {
  double A, y_s, z_s, I_y;
};

SectionState State_Of(const ProfileRecord& section) {
  const ProfileSectionValues& v = section.values;
  return {v.A, v.y_s, v.z_s, v.I_y};
}

struct Resistances {
  double N_Rd, M_Rd, M_Rd_o, M_Rd_u;
};

// The stresses that the classes of the plates take in every pass and iteration step where the
// class-3 limits are relieved (EN 1993-1-1 5.5.2(9), Table 5.2): those of all the forces of the
// combination at once on the gross section, at the edges of each plate and at the mid-planes of
// the flange outstands, with the shift of the plastic distribution under them. Where the
// stability of the member is checked to EN 1993-1-1 6.3 there is no relief, and each pass and
// step takes the class of its own stresses (EN 1993-1-5 4.3(3), (4) with λ_p, 4.4(4)).
struct ClassStresses {
  double upper[3];
  double lower[3];
  double flange_o, flange_u;
  double plastic_shift;
};

// A pass of the effective section: its forces and what it found.
struct Pass {
  double N, M;
  bool separate;
  const ClassStresses* classes;
  double plastic_shift;  // of the pass's own forces on the gross section
  SectionState effective;  // of the last effective section of the pass
  double A_eff, I_eff, W_eff, W_o, W_u, delta_M;
  bool computed;
};

int Plates_Of(const _EffectiveAreaWork& w) {
  return _Is_Box(w.section.type) ? 3 : 1;
}

// The plate under check: thickness, width, start coordinate of the width, and the depths of its
// two edges (web) or its mid-plane (flanges) for the stresses.
struct PlateGeometry {
  double t, width, start, z_upper, z_lower;
};

PlateGeometry Geometry_Of(const _EffectiveAreaWork& w, int k) {
  const ProfileRecord& s = w.section;
  const bool stiffened = w.panel->blocks[k].count > 0;
  PlateGeometry g{};
  if (k == kPanelWeb) {
    const double c_o = stiffened ? 0.0 : w.c_o, c_u = stiffened ? 0.0 : w.c_u;
    g.t = s.t_w;
    g.width = stiffened ? s.h - s.t_fo - s.t_fu : s.values.d_w;
    g.start = s.t_fo + c_o;
    g.z_upper = s.t_fo + c_o;
    g.z_lower = s.h - s.t_fu - c_u;
  } else {
    const bool top = k == kPanelTopFlange;
    g.t = top ? s.t_fo : s.t_fu;
    g.width = stiffened ? (top ? s.b_fo : s.b_fu) - 2.0 * s.t_w : (top ? s.values.c_fo : s.values.c_fu);
    g.start = s.t_w;
    g.z_upper = g.z_lower = top ? s.t_fo / 2.0 : s.h - s.t_fu / 2.0;
  }
  return g;
}

// σ(z) of N and M on a section whose centroid lies at z_s, N acting at the gross centroid.
double Sigma(double N, double M, const SectionState& s, double z_gross, double z) {
  if (s.A <= 0.001 || s.I_y <= 0.001) return 0.0;
  return N / s.A + (M - N * (s.z_s - z_gross)) / s.I_y * (z - s.z_s);
}

const char* Plate_Name(int k) {
  return k == kPanelWeb ? "Steg: " : k == kPanelTopFlange ? "Flansch oben: " : "Flansch unten: ";
}

// One run over the plates: effective widths, zones, the box flanges' effective widths and
// stiffener areas, the stiffener and web preconditions. Gives 0, or 1 on an error.
int Plate_Loop(_EffectiveAreaWork& w, const Pass& pass, EdgeStresses& stresses, bool first_step,
               bool print) {
  BucklingPanel& panel = *w.panel;
  const ProfileRecord& s = w.section;
  std::FILE* list = print ? w.list : nullptr;
  const int detail = print ? w.detail : 0;
  const SectionState current = State_Of(s);
  for (int k = 0; k < Plates_Of(w); ++k) {
    const PanelStiffenerBlock& block = panel.blocks[k];
    const int n = std::clamp(static_cast<int>(block.count), 0, kPanelDistanceCount);
    PanelZones& zones = panel.zones[k];
    zones = PanelZones{};
    const PlateGeometry g = Geometry_Of(w, k);
    if (list && !(k == kPanelWeb && s.type == kFlatBar)) Qlt_Printf(list, "%s%s\n", P, Plate_Name(k));
    const _Indented indented(list != nullptr);
    if (first_step) {
      stresses.upper[k] = Sigma(pass.N, pass.M, current, w.z_s, g.z_upper);
      stresses.lower[k] = Sigma(pass.N, pass.M, current, w.z_s, g.z_lower);
    }
    const double s_up = stresses.upper[k], s_low = stresses.lower[k];
    if (s_up < 0.001 && s_low < 0.001) {
      if (list) {
        Qlt_Printf(list,
                   "%sSpannungen am Blechrand ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0"_cp,
                   P, s_up, s_low);
        Qlt_Printf(list, "  ê  keine Beulgefahr %s\n"_cp, Mark_Exclaim_Violet());
      }
      if (k == kPanelWeb && !panel.skip_precondition_checks) _Check_Web_Preconditions(w, s_up, s_low, list, detail);
      continue;
    }
    if (list)
      Qlt_Printf(list, "%sSpannungen am Blechrand ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                 P, s_up, s_low);
    PlateRecord plate;
    Init_Plate(&plate);
    Copy_Material(&s.material, &plate.material);
    plate.t = g.t;
    plate.b = g.width;
    plate.l = panel.a;
    auto areas = std::make_unique<StiffenedPlateAreas>();
    *areas = StiffenedPlateAreas{};
    double* widths = Subpanel_Widths();
    PlatePart part{};
    part.plate = &plate;
    part.internal = 1;
    part.no_class_relief = panel.stability_to_1_1;
    // The class under the combination's forces, or without relief under those of the step.
    const bool combined = !panel.stability_to_1_1;
    const double c_up = combined ? pass.classes->upper[k] : s_up;
    const double c_low = combined ? pass.classes->lower[k] : s_low;
    part.class_given = 1;
    part.plastic_shift = combined ? pass.classes->plastic_shift : pass.plastic_shift;
    part.gamma_M0 = panel.gamma_M0;
    part.source = panel.factor_source;
    part.alpha_cr = panel.given_alpha_cr[k];
    part.tool_option = panel.suppress_local_buckling;
    if (n > 0) {
      part.sigma_1 = s_up;
      part.sigma_2 = s_low;
      part.class_sigma_1 = c_up;
      part.class_sigma_2 = c_low;
      part.stiffeners = &block;
      part.orthotropic = panel.orthotropic[k];
      areas->gamma_M1 = panel.gamma_M1;
      areas->skip_preconditions = panel.skip_precondition_checks;
      if (Calc_Stiffener_Effective_Areas(&part, areas.get(), list, detail) != 0) return 1;
      if (areas->precondition_failed) w.preconditions = 1;
      if (!panel.skip_precondition_checks &&
          Check_Longitudinal_Stiffeners(&block.section, &plate, list, detail))
        w.preconditions = 1;
    } else {
      const double b = g.width;
      part.interaction = b > 0.001 && panel.a / b < 1.0 - 0.001 ? 1 : 0;
      if (!part.interaction && list)
        Qlt_Printf(list,
                   "%sknickstabähnliches Verhalten wird nicht untersucht (a/b = %.1lf/%.1lf = %.2lf > 1)\n"_cp,
                   P, panel.a, b, b > 0.001 ? panel.a / b : 0.0);
      part.sigma_1 = std::max(s_up, s_low);
      part.sigma_2 = std::min(s_up, s_low);
      // The class's edges in the same order.
      part.class_sigma_1 = s_up >= s_low ? c_up : c_low;
      part.class_sigma_2 = s_up >= s_low ? c_low : c_up;
      const double b_eff = Calc_Effective_Width(&part, list, detail);
      if (b_eff < 0.001) return 1;
      Clear_Subpanel_Widths();
      widths[0] = b;
      if (s_up > s_low + 0.001) {
        areas->upper[0] = part.b_e1;
        areas->lower[0] = b_eff - part.b_e1;
      } else {
        areas->lower[0] = part.b_e1;
        areas->upper[0] = b_eff - part.b_e1;
      }
      areas->effective[0] = b_eff;
      areas->compressed[0] = b - part.b_t_eff;
    }

    w.formed_class = std::max(w.formed_class, part.part_class);

    // Ineffective zones, from the plate's start coordinate.
    const double foot = n > 0 ? Stiffener_Foot_Width(&block.section, g.t) : 0.0;
    double start = g.start;
    for (int i = 0; i <= n; ++i) {
      const double zone = areas->compressed[i] - (areas->upper[i] + areas->lower[i]);
      if (zone > 0.001) {
        zones.width[i] = zone;
        zones.centre[i] = start + (s_low < s_up ? areas->upper[i] + zone / 2.0
                                                : widths[i] - areas->lower[i] - zone / 2.0);
      }
      if (i < n) zones.stiffener_area[i] = areas->stiffener_area[i];
      start += widths[i] + foot;
    }

    // The effective flanges of a box girder without the parts the webs support.
    if (k != kPanelWeb) {
      double b_f = k == kPanelTopFlange ? s.b_fo : s.b_fu;
      double A_st = 0.0;
      for (int i = 0; i <= n; ++i) {
        if (zones.width[i] <= 0.001) continue;
        b_f -= zones.width[i];
        if (i == 0) b_f -= areas->upper[0];
        if (i == n) b_f -= areas->lower[n];
      }
      for (int j = 0; j < n; ++j)
        A_st += areas->stiffener_area[j] > 0.001 ? areas->stiffener_area[j] : block.section.values.A;
      (k == kPanelTopFlange ? w.b_f1 : w.b_f2) = b_f;
      (k == kPanelTopFlange ? w.A_st1 : w.A_st2) = A_st;
    }
    if (k == kPanelWeb && !panel.skip_precondition_checks) _Check_Web_Preconditions(w, s_up, s_low, list, detail);
  }
  return 0;
}

// The effective section of the current zones. Gives 0, or 1 when it cannot be computed.
int Effective_Values(_EffectiveAreaWork& w, ProfileRecord& effective) {
  auto blocks = std::make_unique<PanelStiffenerBlock[]>(3);
  _Effective_Stiffener_Blocks(*w.panel, blocks.get(), false);
  effective = w.section;
  return Calc_Panel_Section_Values(&effective, blocks.get(), w.panel->zones, nullptr);
}

// New stresses at the edges of every plate from the effective section.
void Effective_Stresses(const _EffectiveAreaWork& w, const Pass& pass, const SectionState& eff,
                        double delta_M, EdgeStresses& out) {
  for (int k = 0; k < Plates_Of(w); ++k) {
    const PlateGeometry g = Geometry_Of(w, k);
    auto sigma = [&](double z) {
      if (eff.A <= 0.001 || eff.I_y <= 0.001) return 0.0;
      return pass.N / eff.A + (pass.M - delta_M) / eff.I_y * (z - eff.z_s);
    };
    out.upper[k] = sigma(g.z_upper);
    out.lower[k] = sigma(g.z_lower);
  }
}

void Moduli(const _EffectiveAreaWork& w, Pass& pass) {
  const ProfileRecord& s = w.section;
  const double e_o = pass.effective.z_s - s.t_fo / 2.0;
  const double e_u = s.h - pass.effective.z_s - s.t_fu / 2.0;
  pass.W_o = std::fabs(e_o) > 0.001 ? pass.effective.I_y / e_o : 0.0;
  pass.W_u = std::fabs(e_u) > 0.001 ? pass.effective.I_y / e_u : 0.0;
}

// The sketch of the effective section.
void Draw_Effective_Sketch(_EffectiveAreaWork& w, const Pass& pass, const ProfileRecord& effective,
                           bool beside, double& scale) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list;
  Qlt_End_Paragraph(list);
  double width = 16.0, height = 16.0;
  if (beside) {
    QLT_restoreYPosition(list, 1);
    QLT_setMarginsCM(list, 1, 8.0f, 0.0f);
    width = 8.0;
    height = panel.blocks[kPanelWeb].count <= 2 ? 10.0 : 16.0;
  }
  auto sketch = std::make_unique<SketchData>();
  Init_Sketch_Data(sketch.get());
  Copy_Profile(&effective, &sketch->girder);
  for (int k = 0; k < 3; ++k) {
    const PanelStiffenerBlock& block = panel.blocks[k];
    StiffenerRow& row = sketch->stiffener_rows[k];
    const int n = std::clamp(static_cast<int>(block.count), 0, kPanelDistanceCount);
    row.count = n;
    Copy_Profile(&block.section, &row.profile);
    for (int j = 0; j < n; ++j) row.positions[j] = block.distances[j];
    for (int i = 0; i <= n; ++i) {
      row.subpanel_codes[i] = block.numbers[i];
      sketch->zones[k].gap_width[i] = panel.zones[k].width[i];
      sketch->zones[k].gap_centre[i] = panel.zones[k].centre[i];
    }
    row.side = block.side;
  }
  const SectionState& e = pass.effective;
  const double M = pass.M - pass.delta_M;
  double sigma_o = 0.0, sigma_u = 0.0;
  if (pass.I_eff > 0.001 && e.A > 0.001) {
    sigma_o = pass.N / e.A - M * e.z_s / pass.I_eff;
    sigma_u = sigma_o + M * w.section.h / pass.I_eff;
  } else if (pass.A_eff > 0.001) {
    sigma_o = sigma_u = pass.N / pass.A_eff;
  }
  Draw_Position_Sketch(sketch.get(), e.y_s - w.y_s, e.z_s, list, scale, width, height, 0, sigma_o,
                       sigma_u);
  if (scale < 0.001) scale = sketch->scale_number;
  QLT_setMarginsCM(list, 1, 0.0f, 0.0f);
  QLT_setYPositionCM(list, 4, 0.0);
  QLT_setYPositionCM(list, 1, -0.5);
}

// Prints the effective values of the pass and adds its resistances.
void Print_And_Add_Resistances(_EffectiveAreaWork& w, const Pass& pass,
                               const ProfileRecord& effective, Resistances& r, double& scale) {
  std::FILE* list = w.list;
  const bool shown = w.shown;
  const bool reduced = std::fabs(pass.effective.A - w.A) > 0.001;
  const bool sketch = shown && w.sketches && reduced;
  const bool beside = sketch && w.sketch_scale < 0.001 && w.section.type != kBoxGirder;
  if (beside) {
    Qlt_End_Paragraph(list);
    QLT_storeYPosition(list, 1);
    QLT_reserveSpaceCM(list, 5.0);
  }
  const double indent = Qlt_Get_Indent();
  if (shown) {
    Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "Traglasten%s:\n", reduced ? " bezogen auf den reduzierten Querschnitt" : "");
    Qlt_Set_Indent(indent + 0.3);
    const SectionState& e = pass.effective;
    if (!pass.separate && e.A > 0.001 && e.I_y > 0.001) {
      const double M = pass.M - pass.delta_M;
      Qlt_Printf(list, "%sres. Spannungen ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp, P,
                 pass.N / e.A - M * e.z_s / e.I_y, pass.N / e.A + M * (w.section.h - e.z_s) / e.I_y);
    }
    Qlt_Printf(list, "%sAbstand des Schwerpunkts von oben z╬\\s,eff╬r = %.1lf mm"_cp, P, e.z_s);
    Qlt_Printf(list, "\n");
    if (std::fabs(pass.delta_M) * 1e-6 > 0.001)
      Qlt_Printf(list, "%sDifferenzmoment aus úz╬\\s╬r = %.1lf mm: úM╬\\Ed╬r = %.2lf kNm\n"_cp, P,
                 e.z_s - w.z_s, Input_Sign(w.delta_M) * 1e-6);
    if (pass.A_eff > 0.001)
      Qlt_Printf(list, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n"_cp, P, pass.A_eff * 0.01);
    if (pass.I_eff > 0.001)
      Qlt_Printf(list, "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n"_cp, P,
                 pass.I_eff * 1e-4);
    if (pass.W_eff > 0.001) {
      // The fibre it refers to belongs to the value at every detail.
      Qlt_Printf(list, "%sWiderstandsmoment W╬\\y,eff╬r = %.2lf cm·"_cp, P, pass.W_eff * 0.001);
      Qlt_Printf(list, beside ? "\n%s" : " ", P);
      Qlt_Printf(list, "%s", "╬Sbez. auf die Mittelebene des Druckflanschs\n"_cp);
    } else if (pass.W_o > 0.001 || pass.W_u > 0.001) {
      const double stop = 18.0;
      Qlt_Set_Tabs(2, nullptr, &stop, 1);
      Qlt_Printf(list, "%sWiderstandsmomente ╬tW╬\\y,eff,o╬r = %.2lf cm·"_cp, P, pass.W_o * 0.001);
      Qlt_Printf(list, "%s", beside ? "\n╬t"_cp : ",  ");
      Qlt_Printf(list, "W╬\\y,eff,u╬r = %.2lf cm·\n"_cp, pass.W_u * 0.001);
      Qlt_Clear_Tabs();
    }
  }
  const double f_y = w.section.material.f_y;
  const double g = w.gamma;
  const double N_Rd = pass.A_eff > 0.001 ? f_y * pass.A_eff / g : 0.0;
  const double M_Rd = pass.W_eff > 0.001 ? f_y * pass.W_eff / g : 0.0;
  const double M_Rd_o = pass.W_o > 0.001 ? f_y * pass.W_o / g : 0.0;
  const double M_Rd_u = pass.W_u > 0.001 ? f_y * pass.W_u / g : 0.0;
  r.N_Rd += N_Rd;
  r.M_Rd += M_Rd;
  r.M_Rd_o += M_Rd_o;
  r.M_Rd_u += M_Rd_u;
  if (list) {
    const double stop = 11.0;
    Qlt_Set_Tabs(2, nullptr, &stop, 1);
    if (shown) Qlt_Printf(list, "%sTraglasten ", P);
    bool first = true;
    auto item = [&](double value, const char* format, double shown_value) {
      if (value <= 0.0) return;
      if (!first)
        Qlt_Printf(list, "%s", shown ? "\n╬t"_cp : ",  ");
      else if (shown)
        Qlt_Printf(list, "%s", "╬t"_cp);
      else
        Qlt_Printf(list, "%s", P);
      first = false;
      Qlt_Printf(list, format, X, w.gamma_index, shown_value);
    };
    item(N_Rd, "N╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / └╬\\M%s╬r = %.2lf kN"_cp, N_Rd * 0.001);
    item(M_Rd, "M╬\\Rd╬r = (f╬\\y╬r%sW╬\\eff╬r) / └╬\\M%s╬r = %.2lf kNm"_cp, M_Rd * 1e-6);
    item(M_Rd_o, "M╬\\Rd,o╬r = (f╬\\y╬r%sW╬\\eff,o╬r) / └╬\\M%s╬r = %.2lf kNm"_cp, M_Rd_o * 1e-6);
    item(M_Rd_u, "M╬\\Rd,u╬r = (f╬\\y╬r%sW╬\\eff,u╬r) / └╬\\M%s╬r = %.2lf kNm"_cp, M_Rd_u * 1e-6);
    if (!first || shown) Qlt_Printf(list, "\n");
    Qlt_Clear_Tabs();
  }
  if (shown) Qlt_Set_Indent(indent);
  if (sketch) Draw_Effective_Sketch(w, pass, effective, beside, scale);
}

// One pass with the forces of the pass. Gives 0, or 1 on an error.
int Run_Pass(_EffectiveAreaWork& w, Pass& pass, Resistances& r, double& scale) {
  BucklingPanel& panel = *w.panel;
  ProfileRecord& s = w.section;
  std::FILE* list = w.list;
  const bool shown = w.shown;
  // 1. Gross flanges and no zones.
  w.b_f1 = s.b_fo;
  w.b_f2 = s.b_fu;
  w.A_st1 = panel.blocks[kPanelTopFlange].count > 0
                ? panel.blocks[kPanelTopFlange].count * panel.blocks[kPanelTopFlange].section.values.A
                : 0.0;
  w.A_st2 = panel.blocks[kPanelBottomFlange].count > 0
                ? panel.blocks[kPanelBottomFlange].count *
                      panel.blocks[kPanelBottomFlange].section.values.A
                : 0.0;
  for (PanelZones& zones : panel.zones) zones = PanelZones{};
  EdgeStresses stresses{};
  pass.plastic_shift = Panel_Plastic_Shift(s, panel.blocks, pass.N, pass.M);

  // 2. Is anything compressed?
  const SectionState gross{w.A, w.y_s, w.z_s, w.I_y};
  const double sigma_fo = Sigma(pass.N, pass.M, gross, w.z_s, s.t_fo / 2.0);
  const double sigma_fu = Sigma(pass.N, pass.M, gross, w.z_s, s.h - s.t_fu / 2.0);
  if (sigma_fo < 0.001 && sigma_fu < 0.001) {
    if (list)
      Qlt_Printf(list,
                 s.type == kFlatBar
                     ? "%sSpannungen ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0  ê  Nachweis nicht erforderlich %s\n"_cp
                     : "%sSpannungen in den Gurtblechen ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0  ê  Nachweis nicht erforderlich %s\n"_cp,
                 P, sigma_fo, sigma_fu, Mark_Exclaim_Violet());
    return 0;
  }

  // 3. Effective flange outstands of I-like sections.
  if (Is_Profile_Group(4, s.type)) {
    if (list && w.detail >= 2)
      Qlt_Printf(list, "%sSpannungen in den Gurtblechen ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                 P, sigma_fo, sigma_fu);
    bool narrowed = false;
    for (int k = kPanelTopFlange; k <= kPanelBottomFlange; ++k) {
      const bool top = k == kPanelTopFlange;
      const double t_f = top ? s.t_fo : s.t_fu;
      double& b_f = top ? s.b_fo : s.b_fu;
      const double sigma_f = top ? sigma_fo : sigma_fu;
      if (t_f <= 0.001 || b_f <= 0.001 || std::fabs(sigma_f) <= 0.001) continue;
      if (shown) Qlt_Printf(list, top ? "%sFlansch oben:\n" : "%sFlansch unten:\n", P);
      const _Indented indented(shown);
      PlateRecord plate;
      Init_Plate(&plate);
      Copy_Material(&s.material, &plate.material);
      plate.t = t_f;
      plate.b = top ? s.values.c_fo : s.values.c_fu;
      plate.l = panel.a;
      PlatePart part{};
      part.plate = &plate;
      part.internal = 0;
      part.sigma_1 = part.sigma_2 = sigma_f;
      part.no_class_relief = panel.stability_to_1_1;
      const bool combined = !panel.stability_to_1_1;
      part.class_given = 1;
      part.class_sigma_1 = part.class_sigma_2 =
          !combined ? sigma_f : top ? pass.classes->flange_o : pass.classes->flange_u;
      part.plastic_shift = combined ? pass.classes->plastic_shift : pass.plastic_shift;
      part.gamma_M0 = panel.gamma_M0;
      const double b_eff = Calc_Effective_Width(&part, shown ? list : nullptr, w.detail);
      if (b_eff < 0.001) return 1;
      w.formed_class = std::max(w.formed_class, part.part_class);
      const double c = top ? w.c_o : w.c_u;
      const double b = 2.0 * (b_eff + c) + s.t_w;
      // The whole flange under its own symbol (b is the outstand), with the corner beside the web.
      if (list && w.detail >= 2) {
        if (c > 0.001)
          Qlt_Printf(list,
                     "%sGesamtbreite b╬\\f,eff╬r = 2%s(b╬\\eff╬r+c)+t╬\\w╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm,  c = %.1lf mm,  t╬\\w╬r = %.1lf mm\n"_cp,
                     P, X, b, b_eff, c, s.t_w);
        else
          Qlt_Printf(list,
                     "%sGesamtbreite b╬\\f,eff╬r = 2%sb╬\\eff╬r+t╬\\w╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm,  t╬\\w╬r = %.1lf mm\n"_cp,
                     P, X, b, b_eff, s.t_w);
      }
      const double effective = std::min(b, b_f);
      if (b_f - effective > 0.001) {
        b_f = effective;
        narrowed = true;
      }
      (top ? w.b_f1 : w.b_f2) = b_f;
    }
    if (narrowed) {
      s.source = kProfileParametric;
      Check_Profile(&s, nullptr, 0, "");
      if (Calc_Panel_Section_Values(&s, panel.blocks, nullptr, nullptr) != 0) return 1;
      if (list && w.detail >= 2) {
        const SectionState reduced = State_Of(s);
        Qlt_Printf(list,
                   "%sSpannungen in den Gurtblechen des reduzierten Querschnitts ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                   P, Sigma(pass.N, pass.M, reduced, w.z_s, s.t_fo / 2.0),
                   Sigma(pass.N, pass.M, reduced, w.z_s, s.h - s.t_fu / 2.0));
      }
    }
  }

  // 4. and 5. The plate loop and the effective section, iterated in one pass.
  const bool print_steps = shown && (pass.separate || (w.additional && w.detail >= 2));
  bool printing = print_steps;
  bool final_run = false;  // the printed run after a silent iteration
  int counter = 0;
  auto effective = std::make_unique<ProfileRecord>();
  for (;;) {
    Reset_Stiffener_Stiffness_Flag();
    if (Plate_Loop(w, pass, stresses, counter == 0 && !final_run, printing) != 0) return 1;
    if (Effective_Values(w, *effective) != 0) return 1;
    pass.effective = State_Of(*effective);
    const double e_N = pass.effective.z_s - w.z_s;
    pass.delta_M = e_N * pass.N;
    if (pass.separate) {
      w.delta_M += pass.delta_M;
      const bool axial_pass = std::fabs(pass.M) < 0.001;
      pass.A_eff = axial_pass ? pass.effective.A : 0.0;
      pass.I_eff = axial_pass ? 0.0 : pass.effective.I_y;
      Moduli(w, pass);
      if (axial_pass) pass.W_o = pass.W_u = 0.0;
      pass.W_eff = pass.M < -0.001 ? pass.W_o : pass.W_u;
      w.effective_formed = true;
      if (axial_pass) {
        w.A_eff = pass.A_eff;
        w.e_N = e_N;
      } else {
        w.W_eff_o = pass.W_o;
        w.W_eff_u = pass.W_u;
        w.I_eff = pass.I_eff;
        w.z_s_eff = pass.effective.z_s;
      }
      break;
    }
    if (!final_run) {
      EdgeStresses next{};
      Effective_Stresses(w, pass, pass.effective, pass.delta_M, next);
      const bool changed = std::fabs(next.upper[kPanelWeb] - stresses.upper[kPanelWeb]) > 0.1 ||
                           std::fabs(next.lower[kPanelWeb] - stresses.lower[kPanelWeb]) > 0.1;
      if (changed && counter < panel.iteration_limit) {
        stresses = next;
        if (printing) {
          Qlt_Printf(list, "%s%d. Iterationsschritt: ", P, counter + 2);
          const SectionState& e = pass.effective;
          if (w.additional && e.A > 0.001 && e.I_y > 0.001) {
            const double M = pass.M - pass.delta_M;
            Qlt_Printf(list,
                       "neue extremale Spannungsverteilung ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²  (úz╬\\s╬r = %.1lf mm)"_cp,
                       pass.N / e.A - M * e.z_s / e.I_y, pass.N / e.A + M * (s.h - e.z_s) / e.I_y,
                       e_N);
          }
          Qlt_Printf(list, "\n");
        }
        ++counter;
        continue;
      }
    }
    if (printing || !shown) {
      w.delta_M += pass.delta_M;
      pass.A_eff = pass.effective.A;
      pass.I_eff = pass.effective.I_y;
      Moduli(w, pass);
      pass.W_eff = 0.0;
      w.effective_formed = true;
      w.A_eff = pass.A_eff;
      w.W_eff_o = pass.W_o;
      w.W_eff_u = pass.W_u;
      w.I_eff = pass.I_eff;
      w.z_s_eff = pass.effective.z_s;
      w.e_N = e_N;
      break;
    }
    if (counter >= 1) Qlt_Printf(list, "%snach %d Iterationsschritt%s:\n", P, counter + 1, "en");
    printing = true;
    final_run = true;
  }
  pass.computed = true;
  Print_And_Add_Resistances(w, pass, *effective, r, scale);
  return 0;
}

}  // namespace

void _Effective_Stiffener_Blocks(const BucklingPanel& panel, PanelStiffenerBlock* blocks,
                                 bool keep_web) {
  for (int k = 0; k < 3; ++k) {
    PanelStiffenerBlock& copy = blocks[k];
    Copy_Panel_Stiffener_Block(&panel.blocks[k], &copy);
    const int n = std::clamp(static_cast<int>(copy.count), 0, kPanelDistanceCount);
    const double A_st = copy.section.values.A;
    if ((keep_web && k == kPanelWeb) || n == 0 || A_st <= 0.001) continue;
    double f = 1.0;
    for (int j = 0; j < n; ++j) f = std::min(f, panel.zones[k].stiffener_area[j] / A_st);
    for (double* t : {&copy.section.t_w, &copy.section.t_fo, &copy.section.t_fu}) {
      const double reduced = f * *t;
      if (reduced > 0.001 && reduced < *t) *t = reduced;
    }
  }
}

int _Calc_Effective_Section(_EffectiveAreaWork& w) {
  BucklingPanel& panel = *w.panel;
  std::FILE* list = w.list;
  const bool shown = w.shown;
  if (list) {
    if (shown) Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list, "%s%sPlattenbeulen\n", P, shown ? "╬H"_cp : "");
  }
  Set_Stiffener_Foot_Mode(panel.factor_source == 1 && panel.combined_loading ? 0 : 1);
  const auto gross = std::make_unique<ProfileRecord>(w.section);
  // The classes under N and M at once on the gross section, in every pass.
  ClassStresses classes{};
  const SectionState gross_state{w.A, w.y_s, w.z_s, w.I_y};
  for (int k = 0; k < Plates_Of(w); ++k) {
    const PlateGeometry g = Geometry_Of(w, k);
    classes.upper[k] = Sigma(w.N, w.M, gross_state, w.z_s, g.z_upper);
    classes.lower[k] = Sigma(w.N, w.M, gross_state, w.z_s, g.z_lower);
  }
  classes.flange_o = Sigma(w.N, w.M, gross_state, w.z_s, w.section.t_fo / 2.0);
  classes.flange_u = Sigma(w.N, w.M, gross_state, w.z_s, w.section.h - w.section.t_fu / 2.0);
  classes.plastic_shift = Panel_Plastic_Shift(w.section, panel.blocks, w.N, w.M);
  w.formed_class = 0;
  Resistances r{};
  double scale = w.sketch_scale;
  const bool separate = panel.separate_effective_values != 0;
  auto run = [&](double N, double M) {
    Pass pass{};
    pass.N = N;
    pass.M = M;
    pass.separate = separate;
    pass.classes = &classes;
    w.section = *gross;
    if (Run_Pass(w, pass, r, scale) != 0) {
      w.error = 1;
      return 1;
    }
    return 0;
  };
  if (separate) {
    if (std::fabs(w.N) >= 0.001) {
      if (shown)
        Qlt_Printf(list, "%s╬_Effektive Querschnittsfläche╬r für N╬\\Ed╬r = %.1lf kN, M╬\\Ed╬r = 0\n"_cp,
                   P, Input_Sign(w.N) * 0.001);
      if (run(w.N, 0.0)) return 1;
    }
    if (std::fabs(w.M) >= 0.001) {
      if (shown)
        Qlt_Printf(list,
                   "%s╬_Effektives Widerstandsmoment╬r für M╬\\Ed╬r = %.1lf kNm, N╬\\Ed╬r = 0\n"_cp, P,
                   Input_Sign(w.M) * 1e-6);
      if (run(0.0, w.M)) return 1;
    }
  } else {
    if (shown) Qlt_Printf(list, "%s╬_Effektive Querschnittsfläche\n"_cp, P);
    if (run(w.N, w.M)) return 1;
  }

  // η_1.
  const double N = w.N, M = w.M - w.delta_M;
  if (std::fabs(N) <= 0.001 && std::fabs(M) <= 0.001) return 0;
  if (std::fabs(N) > 0.001 && std::fabs(M) < 0.001) r.M_Rd = r.M_Rd_o = r.M_Rd_u = 0.0;
  // A resistance enters its term whenever its pass formed it (an effective area or modulus above
  // 0), however small: a tiny resistance gives a utilisation that the total reports as an error.
  // Only a pass that found nothing in compression leaves its term out.
  double term_N = 0.0, term_M = 0.0;
  const char* fibre = "";
  if (separate) {
    if (r.N_Rd > 0.0) term_N = std::fabs(N) / r.N_Rd;
    if (r.M_Rd > 0.0) term_M = std::fabs(M) / r.M_Rd;
  } else {
    term_N = r.N_Rd > 0.0 ? N / r.N_Rd : 0.0;
    const double bottom = r.M_Rd_u > 0.0 ? M / r.M_Rd_u : 0.0;
    const double eta_u = term_N + bottom;
    if (r.M_Rd_o > 0.0 && std::fabs(term_N - M / r.M_Rd_o) > std::fabs(eta_u) + 0.001) {
      term_M = -M / r.M_Rd_o;
      fibre = ",o";
    } else if (r.M_Rd_o <= 0.0 && std::fabs(term_N) > std::fabs(eta_u) + 0.001) {
      term_M = 0.0;
    } else {
      term_M = bottom;
      fibre = ",u";
    }
  }
  double eta = term_N + term_M;
  // Printed and kept as a positive utilisation; the sign between the terms keeps their sum.
  if (eta < 0.0) {
    eta = -eta;
    term_N = -term_N;
    term_M = -term_M;
  }
  if (eta > 1.0 && eta < 1.0 + 0.001) eta = 1.0;
  w.eta_1 = eta;
  panel.results[0] = eta;

  if (list) {
    const bool has_N = std::fabs(N) > 0.001 && r.N_Rd > 0.0;
    const bool has_M = std::fabs(M) > 0.001 && (separate ? r.M_Rd : r.M_Rd_o + r.M_Rd_u) > 0.0 &&
                       term_M != 0.0;
    Qlt_Printf(list, "%s", P);
    if (shown) {
      Qlt_Printf(list, "%s", "╬_Nachweis"_cp);
      if (separate && has_N && has_M) Qlt_Printf(list, " (M-N-Interaktion)");
      Qlt_Printf(list, "\n");
    }
    const bool shifted = std::fabs(w.delta_M) > 0.001;
    if (shifted && has_M) {
      if (shown) Qlt_Printf(list, "%sEinwirkendes Moment ", P);
      Qlt_Printf(list, "M╬\\Ed╬r' = M╬\\Ed╬r - úM╬\\Ed╬r = %.2lf kNm\n"_cp, Input_Sign(M) * 1e-6);
    }
    Qlt_Printf(list, "%s", P);
    if (has_N) Qlt_Printf(list, "%s|N╬\\Ed╬r|/N╬\\Rd╬r"_cp, term_N < 0.0 ? "-" : "");
    if (has_M) {
      if (has_N) Qlt_Printf(list, " %s ", term_M < 0.0 ? "-" : "+");
      Qlt_Printf(list, "%s", shifted ? "|M╬\\Ed╬r'|"_cp : "|M╬\\Ed╬r|"_cp);
      if (!separate && shown)
        Qlt_Printf(list, "/M╬\\Rd%s╬r"_cp, fibre);
      else
        Qlt_Printf(list, "%s", "/M╬\\Rd╬r"_cp);
    }
    if (shown && has_N && has_M) {
      Qlt_Printf(list, " = ");
      Qlt_Printf(list, "%s%.3lf", term_N < 0.0 ? "-" : "", std::fabs(term_N));
      Qlt_Printf(list, " %s ", term_M < 0.0 ? "-" : "+");
      Qlt_Printf(list, "%.3lf", std::fabs(term_M));
    }
    Qlt_Printf(list, " = %.3lf  %s  1  %s\n", eta,
               Compare_Sign_Le(static_cast<float>(eta), 1.0f), eta > 1.0 ? Mark_Not_Ok() : Mark_Ok());
    // The passes were headed with N_Ed = 0 and M_Ed = 0: the forces of the combination again.
    if (shown && separate && has_N && has_M)
      Qlt_Printf(list, "%s  mit N╬\\Ed╬r = %.1lf kN,  M╬\\Ed╬r%s = %.1lf kNm\n"_cp, P,
                 Input_Sign(N) * 0.001, shifted ? "'" : "", Input_Sign(M) * 1e-6);
  }
  return 0;
}
