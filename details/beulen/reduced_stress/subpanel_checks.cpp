// The reduced stress check of a plate with longitudinal stiffeners: every subpanel, the walls of
// closed stiffeners and the overall panel with the governing stiffener of Annex A.2.
#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/library/effective_width.h"
#include "details/beulen/library/plate_reduction.h"
#include "details/beulen/panel/subpanel_widths.h"
#include "details/beulen/panel/indented_block.h"
#include "details/beulen/reduced_stress/reduced_stress_method.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;

void Print_Not_Needed(std::FILE* list, double sigma_1, double sigma_2) {
  Qlt_Printf(list, "%s╠╬\\1╬r = %.1lf N/mm² ¾ 0, ╠╬\\2╬r = %.1lf N/mm² ¾ 0"_cp, P, sigma_1, sigma_2);
  Qlt_Printf(list, "%s", ", Í = 0"_cp);
  Qlt_Printf(list, "%s", ", ╠╬\\z╬r = 0"_cp);
  Qlt_Printf(list, "  ê  Nachweis nicht erforderlich %s\n"_cp, Mark_Exclaim_Violet());
}

// True when a wall of the closed stiffener, or the plate strip under it, is of class 4.
bool Walls_Class4(const ReducedStressPanel& p, const PlateRecord& base, double w, double sigma_1,
                  double sigma_2, std::FILE* list, int detail) {
  const ProfileRecord& s = p.stiffeners.section;
  const double t = base.t;
  std::FILE* shown = detail >= 2 ? list : nullptr;
  auto class4 = [&](double wall_t, double wall_b) {
    PlateRecord wall = base;
    wall.t = wall_t;
    wall.b = wall_b;
    return Is_Plate_Part_Class4(&wall, 1, sigma_1, sigma_2, 0, p.gamma_M0, shown, detail);
  };
  bool any = class4(t, w);
  if (s.type == kTrapezoid) {
    double alpha = 0.0, x = 0.0;
    Trapezoid_Stiffener_Geometry(&s, t, &alpha, nullptr, &x, nullptr);
    any = class4(s.t_fo, w - 2.0 * x) || any;
    const double c = std::cos(alpha);
    any = class4(s.t_w, c > 0.001 ? (s.h + (t - s.t_fo) / 2.0) / c : 0.0) || any;
  } else {
    any = class4(s.t_w, w) || any;
    any = class4(s.t_fo, s.b_fo + (t - s.t_w) / 2.0) || any;
  }
  return any;
}


}  // namespace

double Classify_Panels(ReducedStressPanel* panel, std::FILE* print_list, int detail) {
  if (!panel || !panel->plate) return -1.0;
  ReducedStressPanel& p = *panel;
  PlateRecord* const original = p.plate;
  std::FILE* list = print_list;
  const bool shown = list && detail >= 1;
  const PlateRecord whole = *p.plate;
  const double b = whole.b, t = whole.t, a = whole.l;
  const int n = std::clamp(static_cast<int>(p.stiffeners.count), 0, kPanelDistanceCount);
  const double w = Stiffener_Foot_Width(&p.stiffeners.section, t);
  const double s_a = p.sigma_a, s_b = p.sigma_b, sigma_z = p.sigma_z, l_eff = p.l_eff;
  const double g = b > 0.001 ? (s_b - s_a) / b : 0.0;
  const int source = p.source;
  const double given = p.given_alpha_cr;
  const bool closed = p.stiffeners.section.type == kCProfile ||
                      p.stiffeners.section.type == kUProfile ||
                      p.stiffeners.section.type == kTrapezoid;
  PlateRecord local;
  Init_Plate(&local);
  Copy_Material(&whole.material, &local.material);
  double U_max = 0.0;
  bool failed = false;
  double* widths = Subpanel_Widths();
  const int count = p.stiffeners.count;
  double y = 0.0;

  for (int i = 0; i <= n; ++i) {
    if (list) Qlt_Printf(list, "%sEinzelfeld %d:\n", P, static_cast<int>(p.stiffeners.numbers[i]));
    {
      const _Indented indented(shown);
      const double w_i = i == 0 ? p.stiffeners.distances[0] - w / 2.0
                         : i < n ? p.stiffeners.distances[i] - w
                                 : b - y;
      const double s_start = s_a + y * g, s_end = s_a + (y + w_i) * g;
      double z_i = 0.0, l_i = 0.0;
      if (sigma_z > 0.001) {
        const double depth = p.load_on_bottom_flange == 1 ? b - y - w_i : y;
        Calc_Transverse_Stress_Spread(&z_i, &l_i, sigma_z, l_eff, depth, b);
      }
      if (s_start >= 0.001 || s_end >= 0.001 || std::fabs(p.tau) >= 0.001 ||
          std::fabs(z_i) >= 0.001) {
        local.t = t;
        local.b = w_i;
        local.l = a;
        p.plate = &local;
        p.plate_kind = 1;
        p.column_like = 0;
        p.stiffeners.count = 0;
        p.sigma_a = s_end;
        p.sigma_b = s_start;
        p.sigma_z = z_i;
        p.l_eff = l_i;
        p.source = source == kAlphaByTool ? kAlphaByTool : 0;
        p.given_alpha_cr = p.stiffeners.subpanel_alpha_cr[i];
        const double result = Check_Buckling_Panel(&p, list, detail);
        p.stiffeners.count = count;
        if (result < -0.001)
          failed = true;
        else
          U_max = std::max(U_max, result);
      } else if (shown) {
        Print_Not_Needed(list, s_end, s_start);
      }
      widths[i] = w_i;

      // Local buckling of the closed stiffener after the subpanel.
      if (i < n && closed && !p.skip_precondition_checks) {
        const double s_st = s_a + (y + w_i + w) * g;
        const bool full = list && detail >= 2;
        if (shown) {
          Qlt_Printf(list, "%sBeulfelder der Steife %d:  ", P, i + 1);
          if (full) Qlt_Printf(list, "\n");
        }
        const _Indented walls(full);
        if (s_end < 0.001 && s_st < 0.001) {
          if (shown) {
            if (full)
              Qlt_Printf(list, "%s╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0  ê  "_cp, P,
                         s_end, s_st);
            Qlt_Printf(list, "lokales Beulen ausgeschlossen %s\n", Mark_Ok());
          }
        } else {
          if (full)
            Qlt_Printf(list,
                       "%sSpannungen am Beulfeld der Steife ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                       P, s_end, s_st);
          PlateRecord base = local;
          base.t = t;
          base.l = a;
          const bool class4 = Walls_Class4(p, base, w, s_end, s_st, full ? list : nullptr, detail);
          if (full) Qlt_Printf(list, "%sGesamt: Querschnittsklasse %s 4  ê  "_cp, P, class4 ? "=" : "<");
          if (class4) {
            if (shown) Print_Red_Line(list, "lokales Beulen kann nicht ausgeschlossen werden");
            p.precondition_output = 1;
          } else if (shown) {
            Qlt_Printf(list, "lokales Beulen ausgeschlossen %s\n", Mark_Ok());
          }
        }
      }
    }
    y += widths[i] + w;
  }

  // The overall panel.
  if (list) Qlt_Printf(list, "%sGesamtfeld:\n", P);
  const _Indented indented(shown);
  if (s_a < 0.001 && s_b < 0.001 && std::fabs(p.tau) < 0.001 && std::fabs(sigma_z) < 0.001) {
    if (shown) Print_Not_Needed(list, s_a, s_b);
  } else if (n > 0) {
    double z = sigma_z;
    int k = 0;
    if (s_a > s_b + 0.001) {
      k = 0;
      if (p.load_on_bottom_flange == 1) z = 0.0;
    } else if (s_b > s_a + 0.001) {
      k = n - 1;
      if (p.load_on_bottom_flange == 0) z = 0.0;
    } else if (std::fabs(sigma_z) > 0.001) {
      k = p.load_on_bottom_flange == 1 ? n - 1 : 0;
    } else {
      for (int j = 1; j < n; ++j)
        if (widths[j] + widths[j + 1] < widths[k] + widths[k + 1]) k = j;
    }
    double position = 0.0;
    for (int j = 0; j <= k; ++j) position += p.stiffeners.distances[j];
    p.b_1 = widths[k];
    p.b_2 = widths[k + 1];
    p.sigma_sl = s_a + position * g;
    p.b_1_second = p.b_2_second = p.sigma_sl_second = 0.0;
    if (n == 2) {
      double second = 0.0;
      if (k == 0) {
        p.b_1_second = widths[1];
        p.b_2_second = widths[2];
        second = s_a + (p.stiffeners.distances[0] + p.stiffeners.distances[1]) * g;
      } else {
        p.b_1_second = widths[0];
        p.b_2_second = widths[1];
        second = s_a + p.stiffeners.distances[0] * g;
      }
      p.sigma_sl_second = second;
      if (second < 0.001) p.b_1_second = p.b_2_second = p.sigma_sl_second = 0.0;
    }
    local.t = t;
    local.b = b;
    local.l = a;
    p.plate = &local;
    p.plate_kind = 1;
    p.column_like = 1;
    p.stiffeners.count = count;
    p.sigma_a = s_b;
    p.sigma_b = s_a;
    p.sigma_z = z;
    p.l_eff = l_eff;
    p.source = source;
    p.given_alpha_cr = given;
    const double result = Check_Buckling_Panel(&p, list, detail);
    // An overall panel that cannot be checked makes the plate not computable, like a subpanel.
    if (result < -0.001)
      failed = true;
    else
      U_max = std::max(U_max, result);
  }
  p.plate = original;
  return failed ? -1.0 : U_max;
}
