// Flange-induced buckling of the web, and web-induced buckling of a flange.
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/library/plate_class.h"
#include "details/beulen/library/stiffener_requirements.h"

namespace {
const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;
}  // namespace

bool Check_Flange_Induced_Buckling(const PlateRecord* plate, int internal, double A_other,
                                   double sigma_1, double sigma_2, int no_relief, double gamma_M0,
                                   double r, int mode, std::FILE* print_list, int detail) {
  if (!plate || A_other < 0.001) return false;
  const double alpha =
      std::fabs(sigma_1 - sigma_2) <= 0.001 ? kFullyCompressed : sigma_1 / (sigma_1 - sigma_2);
  const double sigma_com = no_relief ? 0.0 : std::fmax(sigma_1, sigma_2);
  const int cls = Calc_Plate_Class_Of_Record(plate, sigma_1 < sigma_2 ? 1 : 0,
                                             internal ? kPlateInternal : kPlateOutstand, alpha,
                                             kPlasticShareUnknown, sigma_com, gamma_M0, nullptr, 0);
  const double indent = Qlt_Get_Indent();
  if (print_list && detail >= 1) {
    Qlt_Printf(print_list, mode == 0 ? "%sFlanschinduziertes Stegbeulen:\n"
                                     : "%sSteginduziertes Flanschbeulen:\n",
               P);
    Qlt_Set_Indent(indent + 0.3);
  }
  if (cls < 1 || cls > 4) {
    if (print_list)
      Qlt_Printf(print_list,
                 mode == 0 ? "%sflanschinduziertes Stegbeulen: Querschnittsklasse nicht ermittelbar %s\n"
                           : "%ssteginduziertes Flanschbeulen: Querschnittsklasse nicht ermittelbar %s\n",
                 P, Mark_Exclaim_Red());
    Qlt_Set_Indent(indent);
    return true;
  }
  // EN 1993-1-5 8(1): plastic rotation, plastic moment, elastic moment used.
  const double k = cls == 1 ? 0.3 : cls == 2 ? 0.4 : 0.55;
  const double E = plate->material.E, f_y = plate->material.f_y;
  const double h = plate->b, t = plate->t;
  double limit = f_y >= 0.001 ? k * E / f_y * std::sqrt(h * t / A_other) : 0.0;
  double curvature = 1.0;
  if (r > 0.01 && f_y >= 0.001) {
    curvature = std::sqrt(1.0 + h * E / (3.0 * r * f_y));
    limit /= curvature;
  }
  const double ratio = t >= 0.001 ? h / t : 0.0;
  const bool failed = ratio > limit + 0.001;
  if (print_list) {
    const char* sign = Compare_Sign_Le(static_cast<float>(ratio), static_cast<float>(limit));
    Qlt_Printf(print_list, "%s", P);
    if (mode == 0) {
      Qlt_Printf(print_list, "h╬\\w╬r/t╬\\w╬r = %.2lf  %s  "_cp, ratio, sign);
      if (std::fabs(curvature - 1.0) > 0.001)
        Qlt_Printf(print_list,
                   "[(k%sE)/f╬\\y╬r%s(A╬\\w╬r/A╬\\fc╬r)╬/1/2╬r]/[1+(h╬\\w╬r%sE)/(3%sr%sf╬\\y╬r)]╬/1/2╬r"_cp,
                   X, X, X, X, X);
      else
        Qlt_Printf(print_list, "(k%sE)/f╬\\y╬r%s(A╬\\w╬r/A╬\\fc╬r)╬/1/2╬r"_cp, X, X);
      Qlt_Printf(print_list, " = %.2lf", limit);
    } else {
      Qlt_Printf(print_list,
                 "h╬\\f╬r/t╬\\f╬r = %.2lf  %s  (k%sE)/(f╬\\y╬r%s(A╬\\f╬r/A╬\\wc╬r)╬/1/2╬r) = %.2lf"_cp,
                 ratio, sign, X, X, limit);
    }
    Qlt_Printf(print_list, "  %s╬r"_cp, failed ? Mark_Not_Ok() : Mark_Ok());
    if (detail == 0) {
      Qlt_Printf(print_list, "\n");
    } else {
      Qlt_Printf(print_list, "  mit k = %.2lf", k);
      if (detail >= 2) Qlt_Printf(print_list, " für Q-Klasse %d"_cp, cls);
      Qlt_Printf(print_list,
                 mode == 0 ? ",  A╬\\w╬r = %.2lf cm²,  A╬\\fc╬r = %.2lf cm²"_cp
                           : ",  A╬\\f╬r = %.2lf cm²,  A╬\\wc╬r = %.2lf cm²"_cp,
                 h * t * 0.01, A_other * 0.01);
      Qlt_Printf(print_list, "\n");
    }
    if (failed) Print_Red_Line(print_list, "flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden");
  }
  Qlt_Set_Indent(indent);
  return failed;
}
