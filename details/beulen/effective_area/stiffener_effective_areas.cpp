// The effective areas of a plate with longitudinal stiffeners: the effective widths of its
// subpanels, local buckling of the walls of closed stiffeners, the reduction of every compressed
// stiffener with its adjacent plate parts by the ρ of the stiffened plate, and the stiffener's
// rotation capacity.
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/effective_area/effective_area_method.h"
#include "details/beulen/effective_area/effective_area_work.h"
#include "details/beulen/library/plate_reduction.h"
#include "details/beulen/panel/subpanel_widths.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

// A wall of the plate's material, thickness × width.
PlateRecord Wall(const PlateRecord& plate, double t, double b) {
  PlateRecord wall = plate;
  wall.t = t;
  wall.b = b;
  return wall;
}

// True when a wall of the closed stiffener (or the plate strip inside it) is of class 4 under σ_u
// and σ_o at its two foot edges.
bool Closed_Walls_Class4(const PlateRecord& plate, const PanelStiffenerBlock& block, double w,
                         double sigma_o, double sigma_u, int no_relief, double gamma_M0,
                         std::FILE* list, int detail) {
  const ProfileRecord& s = block.section;
  const double t = plate.t;
  const int level = detail >= 2 ? detail : 0;
  std::FILE* shown = detail >= 2 ? list : nullptr;
  auto class4 = [&](double wall_t, double wall_b) {
    const PlateRecord wall = Wall(plate, wall_t, wall_b);
    return Is_Plate_Part_Class4(&wall, 1, sigma_u, sigma_o, no_relief, gamma_M0, shown, level);
  };
  bool any = class4(t, w);
  if (s.type == kTrapezoid) {
    double alpha = 0.0, e = 0.0;
    Trapezoid_Stiffener_Geometry(&s, t, &alpha, nullptr, &e, nullptr);
    any = class4(s.t_fo, w - 2.0 * e) || any;
    const double c = std::cos(alpha);
    any = class4(s.t_w, c > 0.001 ? ((t - s.t_fo) / 2.0 + s.h) / c : 0.0) || any;
  } else {
    any = class4(s.t_w, w) || any;
    any = class4(s.t_fo, (t - s.t_w) / 2.0 + s.b_fo) || any;
  }
  return any;
}

}  // namespace

int Calc_Stiffener_Effective_Areas(PlatePart* part, StiffenedPlateAreas* areas,
                                   std::FILE* print_list, int detail) {
  if (!part || !part->plate || !areas) return 1;
  const PanelStiffenerBlock* block = part->stiffeners;
  const int n = block ? static_cast<int>(block->count) : 0;
  if (n < 0) return 0;
  if (n > kPanelDistanceCount) return 1;
  const PlateRecord& plate = *part->plate;
  part->part_class = 0;
  const double t = plate.t, b = plate.b, a = plate.l;
  const double s_1 = part->sigma_1, s_2 = part->sigma_2;
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  const double w = n > 0 ? Stiffener_Foot_Width(&block->section, t) : 0.0;
  auto sigma = [&](double y) { return b > 0.001 ? s_1 + (s_2 - s_1) * y / b : s_1; };
  // The stresses the classes take: those of all the forces of the combination where given.
  const bool class_given = part->class_given != 0;
  const double c_1 = class_given ? part->class_sigma_1 : s_1;
  const double c_2 = class_given ? part->class_sigma_2 : s_2;
  auto class_sigma = [&](double y) { return b > 0.001 ? c_1 + (c_2 - c_1) * y / b : c_1; };
  auto number = [&](int i) { return block ? static_cast<int>(block->numbers[i]) : i + 1; };

  // Gross widths and start positions of the subpanels.
  double* widths = Subpanel_Widths();
  Clear_Subpanel_Widths();
  double start[kPanelSubpanelCount];
  double above = 0.0;
  for (int i = 0; i <= n; ++i) {
    start[i] = above;
    if (i == n)
      widths[i] = b - above;
    else
      widths[i] = block->distances[i] - (i == 0 ? w / 2.0 : w);
    above += widths[i] + w;
  }

  // Subpanels.
  for (int i = 0; i <= n; ++i) {
    if (list) Qlt_Printf(list, "%sEinzelfeld %d:\n", P, number(i));
    const _Indented indented(list != nullptr);
    const double b_i = widths[i];
    const double sigma_o = sigma(start[i]), sigma_u = sigma(start[i] + b_i);
    if (sigma_o > 0.001 || sigma_u > 0.001) {
      PlateRecord sub = plate;
      sub.b = b_i;
      sub.l = a;
      PlatePart p{};
      p.plate = &sub;
      p.internal = 1;
      p.sigma_1 = sigma_u;
      p.sigma_2 = sigma_o;
      p.interaction = b_i > 0.001 && a / b_i < 1.0 - 0.001 ? 1 : 0;
      if (!p.interaction && list && detail >= 2)
        Qlt_Printf(list,
                   "%sknickstabähnliches Verhalten wird nicht untersucht (a/b = %.1lf/%.1lf = %.2lf > 1)\n"_cp,
                   P, a, b_i, b_i > 0.001 ? a / b_i : 0.0);
      p.no_class_relief = part->no_class_relief;
      p.class_given = 1;
      p.class_sigma_1 = class_sigma(start[i] + b_i);
      p.class_sigma_2 = class_sigma(start[i]);
      p.plastic_shift = class_given ? part->plastic_shift : 0.0;
      p.gamma_M0 = part->gamma_M0;
      p.source = part->source == kAlphaByTool ? kAlphaByTool : kAlphaByCode;
      p.alpha_cr = block ? block->subpanel_alpha_cr[i] : part->alpha_cr;
      p.tool_option = part->tool_option;
      const double b_eff = Calc_Effective_Width(&p, list, detail);
      if (b_eff < 0.001) return 1;
      part->part_class = std::max(part->part_class, p.part_class);
      areas->effective[i] = b_eff;
      areas->compressed[i] = b_i - p.b_t_eff;
      areas->upper[i] = sigma_o > sigma_u - 0.001 ? p.b_e1 : b_eff - p.b_e1;
      areas->lower[i] = b_eff - areas->upper[i];
    } else {
      if (list && detail >= 2)
        Qlt_Printf(list,
                   "%sZugblech:  b = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n"_cp, P,
                   b_i, sigma_u, sigma_o);
      if (list) Qlt_Printf(list, "%swirksame Breite b╬\\t,eff╬r = b = %.1lf mm\n"_cp, P, b_i);
      areas->effective[i] = areas->compressed[i] = b_i;
      areas->upper[i] = areas->lower[i] = b_i / 2.0;
    }

    // The walls of a closed stiffener after the subpanel.
    if (i < n && _Is_Closed_Stiffener(block->section.type) && !areas->skip_preconditions) {
      if (list) Qlt_Printf(list, "%sBeulfelder der Steife %d:  ", P, number(i));
      const double foot_o = sigma(start[i] + b_i), foot_u = sigma(start[i] + b_i + w);
      if (foot_o < 0.001 && foot_u < 0.001) {
        if (list && detail >= 2)
          Qlt_Printf(list, "\n%s╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0  ê  "_cp, P,
                     foot_o, foot_u);
        if (list) Qlt_Printf(list, "Steife im Zugbereich\n");
      } else {
        if (list && detail >= 2)
          Qlt_Printf(list,
                     "\n%sSpannungen am Beulfeld der Steife ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                     P, foot_o, foot_u);
        if (!Closed_Walls_Class4(plate, *block, w, class_sigma(start[i] + b_i),
                                 class_sigma(start[i] + b_i + w), part->no_class_relief,
                                 part->gamma_M0, list, detail)) {
          if (list) Qlt_Printf(list, "%slokales Beulen ausgeschlossen %s\n", P, Mark_Ok());
        } else {
          Print_Red_Line(list, "lokales Beulen kann nicht ausgeschlossen werden");
          areas->precondition_failed = 1;
        }
      }
    }
  }

  // Stiffeners: which lie in the tension zone.
  int compressed_count = 0;
  for (int i = 0; i < n; ++i)
    if (sigma(start[i] + widths[i]) > 0.001) ++compressed_count;
  const bool upper_larger = s_1 >= s_2;
  const int first_compressed = upper_larger ? 0 : n - compressed_count;
  const int last_compressed = upper_larger ? compressed_count - 1 : n - 1;
  const double A_st = n > 0 ? block->section.values.A : 0.0;
  double y = 0.0;
  for (int j = 0; j < n; ++j) {
    y += block->distances[j];
    const double sigma_sl = sigma(y);
    if (list) Qlt_Printf(list, "%sGesamtfeld, Steife %d:\n", P, number(j));
    const _Indented indented(list != nullptr);
    if (list && detail >= 2)
      Qlt_Printf(list, "%sSpannung in der Steife ╠╬\\sl╬r = %.1lf N/mm²\n"_cp, P, sigma_sl);
    if (j < first_compressed || j > last_compressed) {
      if (list) Qlt_Printf(list, "%sSteife im Zugbereich  ê  ╦ = 1\n"_cp, P);
      areas->stiffener_area[j] = A_st;
      continue;
    }
    double b_1 = widths[j] + (j > 0 ? w / 2.0 : 0.0);
    double b_2 = widths[j + 1] + (j + 1 < n ? w / 2.0 : 0.0);
    // Beside a tension zone the plate up to the edge on that side acts with the stiffener.
    if (!upper_larger && j == first_compressed && j > 0) b_1 = start[j] + widths[j];
    if (upper_larger && j == last_compressed && j + 1 < n) b_2 = b + w - (start[j] + widths[j] + w);
    auto share = [&](double part_width, int i) {
      return areas->effective[i] > 0.001 ? part_width / areas->effective[i] * areas->compressed[i]
                                         : 0.0;
    };
    const double b_sl = share(areas->lower[j], j) + share(areas->upper[j + 1], j + 1);
    if (list && detail >= 2 && part->source != kAlphaByTool)
      Qlt_Printf(list,
                 "%sSteifendicke in der Stegachse t╬\\w,sl╬r = %.1lf mm, anteilige wirksame Breiten b╬\\%d,e2╬r = %.1lf mm, b╬\\%d,e1╬r = %.1lf mm\n"_cp,
                 P, w, number(j), areas->lower[j], j + 2, areas->upper[j + 1]);

    PlateRecord strip = plate;
    strip.b = b_sl;
    PlatePart p{};
    p.plate = &strip;
    p.internal = 1;
    p.interaction = 1;
    p.sigma_1 = s_2;
    p.sigma_2 = s_1;
    p.no_class_relief = part->no_class_relief;
    p.gamma_M0 = part->gamma_M0;
    p.source = part->source;
    p.alpha_cr = part->alpha_cr;
    p.tool_option = part->tool_option;
    p.b_p = b;
    p.b_1 = b_1;
    p.b_2 = b_2;
    p.b_eff_sl = areas->lower[j] + areas->upper[j + 1];
    p.sigma_sl = sigma_sl;
    p.stiffeners = block;
    p.orthotropic = part->orthotropic;
    const double rho = Calc_Stiffened_Plate_Reduction(&p, list, detail);

    if (!areas->skip_preconditions) {
      const double limit = areas->gamma_M1 > 0.001 ? rho * plate.material.f_y / areas->gamma_M1 : 0.0;
      if (list)
        Qlt_Printf(list, "%s╠╬\\sl╬r = %.1lf N/mm² %s ╦%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²  ê "_cp, P,
                   sigma_sl,
                   Compare_Sign_Le(static_cast<float>(sigma_sl), static_cast<float>(limit)), X,
                   limit);
      if (sigma_sl > 0.001 + limit) {
        areas->precondition_failed = 1;
        Print_Red_Line(list, "Rotationsfähigkeit der Steife nicht ausreichend"_cp);
      } else if (list) {
        Qlt_Printf(list, "Rotationsfähigkeit der Steife ausreichend %s\n"_cp, Mark_Ok());
      }
    }
    areas->lower[j] *= rho;
    areas->upper[j + 1] *= rho;
    areas->stiffener_area[j] = rho * A_st;
    if (list) {
      Qlt_Printf(list,
                 "%swirksame Breiten der angrenzenden Beulfelder b╬\\%d,e2,eff╬r = ╦%sb╬\\%d,c,eff╬r = %.1lf mm,  b╬\\%d,e1,eff╬r = ╦%sb╬\\%d,c,eff╬r = %.1lf mm\n"_cp,
                 P, number(j), X, number(j), areas->lower[j], j + 2, X, j + 2,
                 areas->upper[j + 1]);
      Qlt_Printf(list, "%swirksame Fläche der Steife A╬\\st,eff╬r = ╦%sA╬\\st╬r = %.2lf cm²\n"_cp, P,
                 X, areas->stiffener_area[j] * 0.01);
    }
    if (rho <= 0.001) return 1;
  }
  return 0;
}
