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

// 21·√0.43: the class-3 limit of a uniformly compressed outstand.
constexpr double kOutstandUniformLimit = 13.770620901034201;

struct Limits {
  double l1 = 0, l2 = 0, l3 = 0;
};

// The class by the limits: a value at a limit belongs to the higher class, but for the round
// tube, whose limits are the largest admissible values, to the lower.
int Class_By_Limits(double r, const Limits& lim, bool limit_included) {
  if (limit_included) return r > lim.l3 ? 4 : r > lim.l2 ? 3 : r > lim.l1 ? 2 : 1;
  return r < lim.l1 ? 1 : r < lim.l2 ? 2 : r < lim.l3 ? 3 : 4;
}

void Print_Name(std::FILE* print_list, const char* name) {
  Qlt_Printf(print_list, "%s", P);
  if (name && *name) Qlt_Printf(print_list, "%s: ", name);
}

}  // namespace

int Calc_Plate_Part_Class(int reversed, int kind, std::FILE* print_list, double c_t, double f_y,
                          double E, double alpha, double sigma_com_Ed, double gamma_M0,
                          int detail, const char* name) {
  const double epsilon = Calc_Epsilon(f_y, E, nullptr);
  if (!(epsilon > 0.0)) return 0;
  const double r = c_t / epsilon;
  if (!(r >= 0.001)) return 0;
  const bool print = print_list && detail >= 1;
  // The share from the more compressed edge; the markers of uniform stress stay as they are.
  if (reversed && std::fabs(alpha) < kFullyCompressed / 10) alpha = 1.0 - alpha;

  if (alpha < 0.001) {
    if (print) {
      Print_Name(print_list, name);
      Qlt_Printf(print_list, "Zugblech\n");
    }
    return 1;
  }

  Limits lim;
  bool relieved = false;
  double e_power = epsilon;
  double ratio = r;
  switch (kind) {
    case kPlateInternal: {
      const InternalPartLimits table = Internal_Part_Limits(alpha);
      lim.l1 = table.class1;
      lim.l2 = table.class2;
      lim.l3 = table.class3;
      if (sigma_com_Ed > 0.001 && gamma_M0 * sigma_com_Ed > 0.001) {
        lim.l3 *= std::sqrt(f_y / (gamma_M0 * sigma_com_Ed));
        relieved = true;
      }
      break;
    }
    case kPlateOutstand:
      lim.l1 = 9.0;
      lim.l2 = 10.0;
      if (reversed) {
        // The tip in compression: k_σ of EN 1993-1-5 Table 4.2 for the free edge.
        const double psi = std::max(1.0 - 1.0 / alpha, -3.0);
        lim.l3 = 21.0 * std::sqrt(0.57 - 0.21 * psi + 0.07 * psi * psi);
      } else {
        lim.l3 = kOutstandUniformLimit;
      }
      break;
    case kPlateRoundHollow:
      lim = {50.0, 70.0, 90.0};
      e_power = epsilon * epsilon;
      ratio = c_t / e_power;
      break;
    default:
      if (print) {
        Print_Name(print_list, name);
        Qlt_Printf(print_list, "Querschnittsklasse");
        Qlt_Printf(print_list, " nicht ermittelbar %s\n", Mark_Exclaim_Red());
      }
      return 0;
  }
  const int cls = Class_By_Limits(ratio, lim, kind == kPlateRoundHollow);
  if (!print) return cls;

  const double lower = cls == 1 ? 0.0 : cls == 2 ? lim.l1 : cls == 3 ? lim.l2 : lim.l3;
  const double upper =
      cls == 1 ? lim.l1 : cls == 2 ? lim.l2 : cls == 3 ? lim.l3 : c_t / e_power;
  Print_Name(print_list, name);
  Qlt_Printf(print_list, "Querschnittsklasse");
  Qlt_Printf(print_list, " %d", cls);
  Qlt_Printf(print_list, "%s", " für"_cp);
  if (alpha < 0.999) Qlt_Printf(print_list, " ║ = %.3lf und"_cp, alpha);
  if (lower > 0.001) Qlt_Printf(print_list, " %.2lf <", lower * e_power);
  Qlt_Printf(print_list, " c/t = %.2lf", c_t);
  if (std::fabs(c_t - upper * e_power) > 0.001) {
    Qlt_Printf(print_list, " < %.2lf", upper * e_power);
    if (relieved && cls == 3)
      Qlt_Printf(print_list, " (╠╬\\com,Ed╬r = %.1lf N/mm²)"_cp, sigma_com_Ed);
  }
  if (detail >= 2 && kind != kPlateRoundHollow)
    Qlt_Printf(print_list, " (%s gestützt)"_cp, kind == kPlateOutstand ? "einseitig" : "beidseitig");
  Qlt_Printf(print_list, "\n");
  return cls;
}

int Calc_Plate_Class_Of_Record(const PlateRecord* plate, int reversed, int kind, double alpha,
                               double sigma_com_Ed, double gamma_M0, std::FILE* print_list,
                               int detail) {
  if (!plate || plate->t < 0.001) return 0;
  return Calc_Plate_Part_Class(reversed, kind, print_list, plate->b / plate->t,
                               plate->material.f_y, plate->material.E, alpha, sigma_com_Ed,
                               gamma_M0, detail, "");
}
