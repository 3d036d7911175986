// The class of one compression part from its c/t ratio.
#include "details/beulen/library/plate_class.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "sections/section_classes.h"

namespace {

const char* const P = Print_Line_Prefix;

struct Limits {
  double l1 = 0, l2 = 0, l3 = 0;
};

void Print_Name(std::FILE* print_list, const char* name) {
  Qlt_Printf(print_list, "%s", P);
  if (name && *name) Qlt_Printf(print_list, "%s: ", name);
}

}  // namespace

int Calc_Plate_Part_Class(int reversed, int kind, std::FILE* print_list, double c_t, double f_y,
                          double E, double alpha, double alpha_plastic, double sigma_com_Ed,
                          double gamma_M0, int detail, const char* name) {
  const double epsilon = Calc_Epsilon(f_y, E, nullptr);
  if (!(epsilon > 0.0)) return 0;
  const double r = c_t / epsilon;
  if (!(r >= 0.001)) return 0;
  const bool print = print_list && detail >= 1;
  // The share from the more compressed edge; the markers of uniform stress stay as they are.
  const bool uniform = std::fabs(alpha) >= kFullyCompressed / 10;
  if (reversed && !uniform) alpha = 1.0 - alpha;

  if (alpha < 0.001) {
    if (print) {
      Print_Name(print_list, name);
      Qlt_Printf(print_list, "Zugblech\n");
    }
    return 1;
  }

  int cls = 0;
  Limits lim;
  double e_power = epsilon;
  double relief = 1.0;
  const double psi = uniform ? 1.0 : 1.0 - 1.0 / alpha;
  const double share = alpha_plastic >= 0.0 ? alpha_plastic : std::min(alpha, 1.0);
  switch (kind) {
    case kPlateInternal:
    case kPlateOutstand: {
      relief = Class_Three_Relief(f_y, gamma_M0, sigma_com_Ed);
      // An outstand's first edge is the supported one: without the reversed flag the tip is the
      // less compressed edge.
      const PartClass part =
          kind == kPlateInternal ? Internal_Part_Class(r, share, psi, relief)
                                 : Outstand_Part_Class(r, share, psi, !reversed && !uniform, relief);
      cls = part.cls;
      lim = {part.class1, part.class2, part.class3};
      break;
    }
    case kPlateRoundHollow:
      lim = {50.0, 70.0, 90.0};
      e_power = epsilon * epsilon;
      {
        const double ratio = c_t / e_power;
        cls = ratio > lim.l3 ? 4 : ratio > lim.l2 ? 3 : ratio > lim.l1 ? 2 : 1;
      }
      break;
    default:
      if (print) {
        Print_Name(print_list, name);
        Qlt_Printf(print_list, "Querschnittsklasse");
        Qlt_Printf(print_list, " nicht ermittelbar %s\n", Mark_Exclaim_Red());
      }
      return 0;
  }
  if (!print) return cls;

  const double lower = cls == 1 ? 0.0 : cls == 2 ? lim.l1 : cls == 3 ? lim.l2 : lim.l3;
  const double upper =
      cls == 1 ? lim.l1 : cls == 2 ? lim.l2 : cls == 3 ? lim.l3 : c_t / e_power;
  Print_Name(print_list, name);
  Qlt_Printf(print_list, "Querschnittsklasse");
  Qlt_Printf(print_list, " %d", cls);
  Qlt_Printf(print_list, "%s", " für"_cp);
  // The α of the plastic distribution where a limit of the classes 1 or 2 is printed, ψ of the
  // elastic one where the class-3 limit is.
  if (kind != kPlateRoundHollow) {
    const bool with_alpha = cls <= 3 && share < 0.999;
    const bool with_psi = cls >= 3 && psi < 0.999;
    if (with_alpha) Qlt_Printf(print_list, " ║ = %.3lf"_cp, share);
    if (with_psi) Qlt_Printf(print_list, "%s Ê = %.3lf"_cp, with_alpha ? "," : "", psi);
    if (with_alpha || with_psi) Qlt_Printf(print_list, " und");
  }
  if (lower > 0.001) Qlt_Printf(print_list, " %.2lf <", lower * e_power);
  Qlt_Printf(print_list, " c/t = %.2lf", c_t);
  // A part in tension in the plastic distribution has no limit of the classes 1 and 2.
  if (std::isfinite(upper) && std::fabs(c_t - upper * e_power) > 0.001) {
    Qlt_Printf(print_list, " < %.2lf", upper * e_power);
    if (relief > 1.0 && cls == 3)
      Qlt_Printf(print_list, " (╠╬\\com,Ed╬r = %.1lf N/mm²)"_cp, sigma_com_Ed);
  }
  // Class 4 beyond the class-3 limit raised by the stress (EN 1993-1-1 5.5.2(9)): the stress
  // that raised the limit, after c/t.
  if (relief > 1.0 && cls == 4)
    Qlt_Printf(print_list, " (╠╬\\com,Ed╬r = %.1lf N/mm²)"_cp, sigma_com_Ed);
  if (detail >= 2 && kind != kPlateRoundHollow)
    Qlt_Printf(print_list, " (%s gestützt)"_cp, kind == kPlateOutstand ? "einseitig" : "beidseitig");
  Qlt_Printf(print_list, "\n");
  return cls;
}

int Calc_Plate_Class_Of_Record(const PlateRecord* plate, int reversed, int kind, double alpha,
                               double alpha_plastic, double sigma_com_Ed, double gamma_M0,
                               std::FILE* print_list, int detail) {
  if (!plate || plate->t < 0.001) return 0;
  return Calc_Plate_Part_Class(reversed, kind, print_list, plate->b / plate->t,
                               plate->material.f_y, plate->material.E, alpha, alpha_plastic,
                               sigma_com_Ed, gamma_M0, detail, "");
}
