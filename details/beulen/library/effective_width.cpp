// Effective widths of plate parts.
#include "details/beulen/library/effective_width.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/library/plate_class.h"
#include "details/beulen/library/plate_reduction.h"
#include "sections/plastic_shares.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

// The compressed share from the first edge; uniform stress within 0.001 is fully compressed.
double Compressed_Share(double sigma_1, double sigma_2) {
  return std::fabs(sigma_1 - sigma_2) <= 0.001 ? kFullyCompressed : sigma_1 / (sigma_1 - sigma_2);
}

void Print_Plate_Line(std::FILE* print_list, const PlateRecord& plate, double sigma_1,
                      double sigma_2) {
  Qlt_Printf(print_list,
             "%sBeulfeld:  b = %.1lf mm, t = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n"_cp,
             P, plate.b, plate.t, sigma_1, sigma_2);
}

void Print_Tension_Width(std::FILE* print_list, double b) {
  Qlt_Printf(print_list, "%swirksame Breite ", P);
  Qlt_Printf(print_list, "%s", "b╬\\t,eff╬r"_cp);
  Qlt_Printf(print_list, " = b");
  Qlt_Printf(print_list, " = %.1lf mm\n", b);
}

}  // namespace

double Calc_Effective_Width(PlatePart* part, std::FILE* print_list, int detail) {
  if (!part || !part->plate) return 0.0;
  const PlateRecord& plate = *part->plate;
  const double b = plate.b, s1 = part->sigma_1, s2 = part->sigma_2;
  const bool print = print_list && detail >= 1;
  if (s1 < 0.001 && s2 < 0.001) {
    if (print && detail >= 2)
      Qlt_Printf(print_list,
                 "%sZugblech:  b = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n"_cp, P,
                 b, s1, s2);
    if (print) Print_Tension_Width(print_list, b);
    part->b_e1 = b;
    part->b_t_eff = 0.0;
    part->part_class = 0;
    return b;
  }
  double psi = 0.0;
  if (std::fabs(s1 - s2) < 0.001)
    psi = 1.0;
  else if (s2 > s1 && s2 != 0.0)
    psi = s1 / s2;
  else if (s1 > s2 && s1 != 0.0)
    psi = s2 / s1;
  if (print && detail >= 2) Print_Plate_Line(print_list, plate, s1, s2);
  // The class under the stresses it takes; a part that they leave without compression is not
  // reduced.
  const bool given = part->class_given != 0;
  const double c1 = given ? part->class_sigma_1 : s1, c2 = given ? part->class_sigma_2 : s2;
  const bool compressed = c1 >= 0.001 || c2 >= 0.001;
  const double alpha = compressed ? Compressed_Share(c1, c2) : 0.0;
  const double share = given ? Plastic_Share(std::max(c1, c2), std::min(c1, c2),
                                             part->plastic_shift)
                             : kPlasticShareUnknown;
  const double sigma_com = part->no_class_relief ? 0.0 : std::max(c1, c2);
  const int kind = part->internal ? kPlateInternal : kPlateOutstand;
  const int reversed = compressed && c2 > c1 ? 1 : 0;
  const int cls = Calc_Plate_Class_Of_Record(&plate, reversed, kind, alpha, share, sigma_com,
                                             part->gamma_M0, print_list, print ? 1 : 0);
  part->part_class = compressed ? cls : 0;
  double b_eff = b;
  if (cls == 4) {
    const double rho = Calc_Plate_Reduction_Factor(
        &plate, part->internal, part->interaction, s1, s2, b, nullptr, 0, 0, 0, 0, part->source,
        part->alpha_cr, part->orthotropic, part->tool_option, print_list, detail);
    b_eff = rho * b;
  } else if (print && detail >= 2) {
    Qlt_Printf(print_list, "%skeine Abminderung:  ╦ = 1\n"_cp, P);
  }
  double b_t_eff = 0.0;
  if (psi < 0.0) {
    b_t_eff = b * (1.0 / (psi - 1.0) + 1.0);
    b_eff = b_eff / (1.0 - psi);
  }
  double b_e1 = b_eff;
  if (part->internal) b_e1 = std::clamp(2.0 * b_eff / (5.0 - psi), 0.4 * b_eff, 0.5 * b_eff);
  if (print) {
    Qlt_Printf(print_list, "%swirksame Breite ", P);
    Qlt_Printf(print_list, "%s", "b╬\\c,eff╬r"_cp);
    const bool unreduced = std::fabs(b_eff - b) <= 0.001;
    if (unreduced)
      Qlt_Printf(print_list, " = b");
    else if (psi >= 0.0)
      Qlt_Printf(print_list, " = ╦%sb"_cp, X);
    else
      Qlt_Printf(print_list, " = (╦%sb) / (1-Ê)"_cp, X);
    Qlt_Printf(print_list, " = %.1lf mm", b_eff);
    if (part->internal)
      Qlt_Printf(print_list, "  (b╬\\e1╬r = %.1lf mm,  b╬\\e2╬r = %.1lf mm)"_cp, b_e1, b_eff - b_e1);
    if (b_t_eff > 0.001) Qlt_Printf(print_list, ",  b╬\\t,eff╬r = %.1lf mm"_cp, b_t_eff);
    if (!unreduced && psi < -0.001) Qlt_Printf(print_list, ",  Ê = %.3lf"_cp, psi);
    Qlt_Printf(print_list, "\n");
  }
  part->b_e1 = b_e1;
  part->b_t_eff = b_t_eff;
  return b_eff;
}

double Calc_Stiffened_Plate_Reduction(PlatePart* part, std::FILE* print_list, int detail) {
  if (!part || !part->plate) return 0.0;
  if (part->sigma_1 < 0.001 && part->sigma_2 < 0.001) {
    if (print_list && detail >= 1) Print_Tension_Width(print_list, part->plate->b);
    return 1.0;
  }
  const int orthotropic =
      part->orthotropic && part->stiffeners && part->stiffeners->count >= 3 ? 1 : 0;
  return Calc_Plate_Reduction_Factor(part->plate, part->internal, part->interaction,
                                     part->sigma_1, part->sigma_2, part->b_p, part->stiffeners,
                                     part->sigma_sl, part->b_1, part->b_2, part->b_eff_sl,
                                     part->source, part->alpha_cr, orthotropic, part->tool_option,
                                     print_list, detail);
}

bool Is_Plate_Part_Class4(const PlateRecord* plate, int internal, double sigma_1, double sigma_2,
                          int no_relief, double gamma_M0, std::FILE* print_list, int detail) {
  if (!plate) return false;
  if (print_list && detail >= 2) Print_Plate_Line(print_list, *plate, sigma_1, sigma_2);
  const double sigma_com = no_relief ? 0.0 : std::max(sigma_1, sigma_2);
  const double t = plate->t;
  if (t < 0.001) return false;
  return Calc_Plate_Part_Class(sigma_1 < sigma_2 ? 1 : 0,
                               internal ? kPlateInternal : kPlateOutstand, print_list,
                               plate->b / t, plate->material.f_y, plate->material.E,
                               Compressed_Share(sigma_1, sigma_2), kPlasticShareUnknown,
                               sigma_com, gamma_M0, print_list && detail >= 1 ? 1 : 0, "") == 4;
}
