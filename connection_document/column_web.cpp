/*
 * Calculates and prints checks for a column web in a bolted joint: reduction factors for shear
 * interaction and plate buckling, the shear area with a supplementary web plate, and the position
 * of bolt rows against stiffeners. The functions do not call one another in a chain; a caller
 * combines their results, and calculation runs even when no print list is given. The two bolt-row
 * functions share Row_Geometry, which puts rows and stiffeners on one axis. Shared state is small
 * but matters: the plate check raises a global note flag, and component names come back in one
 * static buffer.
 */
#include "connection_document/column_web.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "platform/zuzivazevu/message_box.h"
#include "sections/section_classes.h"
#include "sections/steel_grades.h"

namespace {

constexpr double kRoot2 = 1.4142135623730951;

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

// The ω1 and ω2 lines of Table 6.3 with b_eff and t_w.
void Omega_1_Line(std::FILE* f, double omega_1) {
  // No newline is written here or in the next two helpers; the caller strings them together and
  // Calc_Shear_Interaction_Factor closes the line at its end.
  Qlt_Printf(f, "%s  mit  ð╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf"_cp,
             P, X, X, "v", omega_1);
}
void Omega_2_Part(std::FILE* f, const char* lead, double omega_2) {
  Qlt_Printf(f, "%s ð╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf"_cp,
             lead, X, X, "v", omega_2);
}
void Width_And_Thickness(std::FILE* f, double b_eff, double t_w) {
  Qlt_Printf(f, ",  b╬\\eff╬r = %.1lf mm"_cp, b_eff);
  Qlt_Printf(f, ",  t╬\\w╬r = %.1lf mm"_cp, t_w);
}

// The row and stiffener positions of the bolt-row rules: rows z, stiffeners y and the half zones
// h; false for more than 20 of either.
struct RowGeometry {
  double z[kMaxBoltRowPositions];
  double y[kMaxBoltRowPositions];
  // Half the height blocked around a stiffener centre, so the zone runs from y - h to y + h.
  double h[kMaxBoltRowPositions];
};

bool Row_Geometry(RowGeometry* g, int rows, const double* row_spacings, double first_row,
                  int stiffeners, const double* stiffener_spacings, double first_stiffener,
                  const double* thicknesses, const double* additions, double c) {
  // Checked before anything is written, since the arrays have fixed length.
  if (rows > kMaxBoltRowPositions || stiffeners > kMaxBoltRowPositions) return false;
  // A negative first row counts as 0. The stiffeners start from the same z_1, so first_stiffener
  // is a distance from the first row and both lists keep one origin.
  const double z_1 = first_row > 0 ? first_row : 0.0;
  _Accumulate_Positions(rows, g->z, z_1, row_spacings);
  _Accumulate_Positions(stiffeners, g->y, z_1 + first_stiffener, stiffener_spacings);
  // With a thickness of 10, c = 20 and an addition of 5, h is 5 + 10 + 5 = 20, so a stiffener at
  // 300 blocks 280 to 320.
  for (int j = 0; j < stiffeners; ++j)
    g->h[j] = thicknesses[j] / 2 + c / 2 + additions[j];
  return true;
}

// A finding of the bolt-row rules: the print-list line and the message box.
void Row_Finding(std::FILE* print_list, int message_flag, const char* text) {
  if (print_list) Qlt_Printf(print_list, "%s%s  %s\n", P, text, Mark_Not_Ok());
  if (message_flag) PrintMessage("%s !", text);
}

// Shared by successive calls of Basic_Component_Name, so a returned name lasts only until the next
// call.
char name_buffer[64];

}  // namespace

double Calc_Shear_Interaction_Factor(double b_eff, double t_w, double A_vc, double beta,
                                     std::FILE* f, int detail) {
  // A shear area of 0 gives r = 0 and both factors become 1, which avoids the division.
  const double r = A_vc != 0 ? b_eff * t_w / A_vc : 0.0;
  const double omega_1 = 1.0 / std::sqrt(1.0 + 1.3 * r * r);
  const double omega_2 = 1.0 / std::sqrt(1.0 + 5.2 * r * r);
  double omega;
  // Between the fixed points the factor is linear in beta: 1 up to 0.5, omega_1 at 1, omega_2 at
  // 2. With b_eff = 200, t_w = 10 and A_vc = 4000, r is 0.5, omega_1 0.869 and omega_2 0.659; beta
  // = 0.75 then gives 0.934 and beta = 1.5 gives 0.764. Outside 0 to 2 the result is -1, a signal
  // and not a factor.
  if (beta < -0.001) omega = -1.0;
  else if (beta < 0.501) omega = 1.0;
  else if (beta < 0.999) omega = omega_1 + 2 * (1 - beta) * (1 - omega_1);
  else if (beta < 1.001) omega = omega_1;
  else if (beta < 1.999) omega = omega_1 + (beta - 1) * (omega_2 - omega_1);
  else if (beta < 2.001) omega = omega_2;
  else omega = -1.0;
  // The printing below repeats the beta thresholds of the calculation, so a changed threshold must
  // be changed in both chains or the printed formula will not match the value.
  if (!f || detail <= 0) return omega;
  const bool full = detail > 1;
  Qlt_Printf(f, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung"_cp, P);
  if (beta < -0.001) {
    Qlt_Printf(f, " ╗ < 0  %s"_cp, Mark_Not_Ok());
  } else if (beta < 0.501) {
    if (full) Qlt_Printf(f, "%s", ": 0 ¾ ╗ ¾ 0.5  ê "_cp);
    Qlt_Printf(f, " ð = %.3lf"_cp, omega);
  } else if (beta < 0.999) {
    Qlt_Printf(f, "%s", " 0.5 < ╗ < 1  ê "_cp);
    if (!full) {
      Qlt_Printf(f, " ð = %.3lf"_cp, omega);
    } else {
      Qlt_Printf(f, " ð = ð╬\\1╬r + 2%s(1-╗)%s(1-ð╬\\1╬r) = %.3lf\n"_cp, X, X, omega);
      Omega_1_Line(f, omega_1);
      Width_And_Thickness(f, b_eff, t_w);
    }
  } else if (beta < 1.001) {
    Qlt_Printf(f, "%s", " ╗ = 1  ê "_cp);
    if (!full) {
      Qlt_Printf(f, " ð = %.3lf"_cp, omega);
    } else {
      Qlt_Printf(f, " ð = ð╬\\1╬r = %.3lf\n"_cp, omega);
      Omega_1_Line(f, omega_1);
      Width_And_Thickness(f, b_eff, t_w);
    }
  } else if (beta < 1.999) {
    Qlt_Printf(f, "%s", " 1 < ╗ < 2  ê "_cp);
    if (!full) {
      Qlt_Printf(f, " ð = %.3lf"_cp, omega);
    } else {
      Qlt_Printf(f, " ð = ð╬\\1╬r + (╗-1)%s(ð╬\\2╬r-ð╬\\1╬r) = %.3lf\n"_cp, X, omega);
      Omega_1_Line(f, omega_1);
      Omega_2_Part(f, ", ", omega_2);
      Width_And_Thickness(f, b_eff, t_w);
    }
  } else if (beta < 2.001) {
    Qlt_Printf(f, "%s", " ╗ = 2  ê "_cp);
    if (!full) {
      Qlt_Printf(f, " ð = %.3lf"_cp, omega);
    } else {
      Qlt_Printf(f, " ð = ð╬\\2╬r = %.3lf\n"_cp, omega);
      Qlt_Printf(f, "%s  mit ", P);
      Omega_2_Part(f, "", omega_2);
      Width_And_Thickness(f, b_eff, t_w);
    }
  }
  Qlt_Printf(f, "\n");
  return omega;
}

double Calc_Web_Buckling_Factor(double b_eff_c, double d_w, double E, double t_w, double f_y,
                                std::FILE* f, int detail) {
  const double denominator = E * t_w * t_w;
  // A denominator of 0 gives a slenderness of 0 and so no reduction.
  const double lambda_p =
      denominator > 0 ? 0.932 * std::sqrt(b_eff_c * d_w * f_y / denominator) : 0.0;
  // ρ = 1 up to 0.721; just above it (λ_p − 0.2)/λ_p² still exceeds 1 up to about 0.7236, and a
  // reduction factor is never above 1.
  const bool reduced = lambda_p > 0.721;
  // For b_eff_c = 200, d_w = 400, f_y = 235, E = 210000 and t_w = 8 the slenderness is 1.102 and
  // rho = 0.902 / 1.215 = 0.743.
  const double rho = reduced ? std::min((lambda_p - 0.2) / (lambda_p * lambda_p), 1.0) : 1.0;
  if (!f || detail <= 0) return rho;
  Qlt_Printf(f,
             "%sPlattenschlankheitsgrad ┼╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / (E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf"_cp,
             P, X, X, X, X, lambda_p);
  if (detail > 1) Qlt_Printf(f, ",  E = %.0lf N/mm²"_cp, E);
  Qlt_Printf(f, "\n");
  if (reduced)
    Qlt_Printf(f, "%sAbminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.2) / ┼╬\\p╬r╬/2╬r = %.3lf  für ┼╬\\p╬r > 0.72\n"_cp,
               P, rho);
  else
    Qlt_Printf(f, "%sAbminderungsbeiwert für Stegbeulen ╦ = 1  für ┼╬\\p╬r ¾ 0.72\n"_cp, P);
  return rho;
}

double Web_Panel_Shear_Area(double A_vc, int, double, double, double, double, std::FILE*, int) {
  return A_vc;
}

// Adds b_s times the plate thickness once, however many plates are given; a count of 0 or less
// returns A_vc unchanged. Areas are in mm² and are printed in cm², hence the factor 0.01.
double Calc_Reinforced_Shear_Area(double A_vc, int plates, double b_s, double t_s, double,
                                  double t_wc, int, std::FILE* f, int detail) {
  const bool printing = f && detail > 0;
  auto plain_line = [&]() {
    if (printing && detail > 1)
      Qlt_Printf(f, "%s%sfläche A╬\\%s╬r = %.2lf cm²\n"_cp, P, "Schub", "v", 0.01 * A_vc);
  };
  if (plates <= 0) {
    plain_line();
    return A_vc;
  }
  // A plate thickness below 0.1 means not given and takes the web's; a thicker plate counts only
  // up to the web. With A_vc = 4000, b_s = 200, t_s = 12 and t_wc = 10 the result is 4000 + 200 *
  // 10 = 6000 mm².
  double t = t_s < 0.1 ? t_wc : t_s;
  if (t > t_wc) t = t_wc;
  const double result = t < 0.001 ? A_vc : A_vc + b_s * t;
  if (!printing) return result;
  if (detail == 1) {
    if (t >= 0.001) {
      Qlt_Printf(f, "%s%sfläche mit Verstärkung A╬\\%s╬r"_cp, P, "Schub", "v");
      Qlt_Printf(f, " = %.2lf cm²\n"_cp, 0.01 * result);
    }
    return result;
  }
  Qlt_Printf(f, "%sAnordnung von zusätzlichen Stegblechen"_cp, P);
  Qlt_Printf(f, ":\n");
  Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
  Qlt_Printf(f, "%sStegblech an den Stützensteg geschweißt"_cp, P);
  if (plates != 1) Qlt_Printf(f, ", nur ein Stegblech wird berücksichtigt %s"_cp, Mark_Exclaim_Violet());
  Qlt_Printf(f, "\n");
  if (t_s > t_wc + 0.1)
    Qlt_Printf(f, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"_cp, P, t_wc);
  // The indent is global print state, so it is restored before the early return that follows.
  Qlt_Set_Indent(Qlt_Get_Indent() - 0.3);
  if (t < 0.001) {
    plain_line();
    return result;
  }
  Qlt_Printf(f, "%s%sfläche ohne Verstärkung A╬\\%s╬r' = %.2lf cm²\n"_cp, P, "Schub", "v", 0.01 * A_vc);
  Qlt_Printf(f, "%sVergrößerung der %sfläche um úA╬\\%s╬r = b╬\\s╬r%sút╬\\s╬r = %.2lf cm²,  b╬\\s╬r = %.1lf mm\n"_cp,
             P, "Schub", "v", X, 0.01 * b_s * t, b_s);
  Qlt_Printf(f, "%s%sfläche mit Verstärkung A╬\\%s╬r"_cp, P, "Schub", "v");
  Qlt_Printf(f, " = A╬\\%s╬r'+úA╬\\%s╬r"_cp, "v", "v");
  Qlt_Printf(f, " = %.2lf cm²\n"_cp, 0.01 * result);
  return result;
}

// Only a plate wider than the web height h_wc makes the result 1. The other conditions raise
// EC3_1_8_Note_Flag, which this function never clears, and they do so without a print list too.
// Lines for conditions that are met appear only with full.
int Check_Supplementary_Web_Plate(const PlateRecord* plate, double a_s, double t_wc, double d_c,
                                  double h_wc, const MaterialRecord* column, int markers,
                                  std::FILE* f, int full) {
  if (!plate) return 0;
  const MaterialRecord& own = plate->material;
  // Without a column record the plate is compared with its own steel, so the strength condition is
  // then met.
  const MaterialRecord& c = column ? *column : own;
  const double f_y_c = c.f_y, f_u_c = c.f_u;
  // Epsilon comes from the column's steel, not from the plate's, and feeds the width limit below.
  const double epsilon = Calc_Epsilon(f_y_c, c.E, nullptr);
  // The marker of a condition: EN's condition when not met, violet "ok" when met.
  auto marker = [&](bool met) {
    if (f && markers) Qlt_Printf(f, "  %s", met ? Mark_Ok_Violet() : Mark_EC3_Condition());
  };
  double t_s = plate->t;
  if (t_s > 0.1) {
    const bool met = !(t_s < t_wc - 0.05);
    if (f && (!met || full)) {
      Qlt_Printf(f, "%sStegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm"_cp, P, t_s,
                 Compare_Sign_Le(static_cast<float>(t_s), static_cast<float>(t_wc)), t_wc);
      marker(met);
      Qlt_Printf(f, "\n");
    }
    if (!met) EC3_1_8_Note_Flag = 1;
  } else {
    // A missing thickness is taken as the web's, so the width limit below still has a value to
    // work with.
    t_s = t_wc;
    if (f && full)
      Qlt_Printf(f, "%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n"_cp, P, t_wc);
  }
  int result = 0;
  const double b_s = plate->b;
  // A width of 0.1 or less counts as not given and skips the width conditions, leaving the result
  // at 0.
  if (b_s > 0.1) {
    // With epsilon = 1 and t_s = 10 the plate may be 400 mm wide.
    const double limit = 40 * epsilon * t_s;
    const bool met = !(b_s > limit + 0.05);
    if (f && (!met || full)) {
      Qlt_Printf(f, "%sStegblechbreite b╬\\s╬r = %.1lf mm %s 40%s¥%st╬\\s╬r = %.2lf mm"_cp, P, b_s,
                 Compare_Sign_Ge(static_cast<float>(b_s), static_cast<float>(limit)), X, X,
                 limit);
      Qlt_Printf(f, ",  ¥ = %.2lf"_cp, epsilon);
      marker(!(b_s > limit + 0.001));
      Qlt_Printf(f, "\n");
    }
    if (!met) EC3_1_8_Note_Flag = 1;

    result = b_s > h_wc + 0.05 ? 1 : 0;
    if (f && (result || full)) {
      Qlt_Printf(f, "%sStegblechbreite b╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r = %.1lf mm"_cp, P, b_s,
                 Compare_Sign_Ge(static_cast<float>(b_s), static_cast<float>(h_wc)), h_wc);
      if (markers) Qlt_Printf(f, "  %s", result ? Mark_Not_Ok() : Mark_Ok_Violet());
      Qlt_Printf(f, "\n");
    }

    // The plate should fill the straight part of the web less the welds: d_c = 300 and a_s = 5
    // give 300 - 14.14 = 285.86 mm. With full and no weld the limit becomes d_c itself, the same
    // width that the else branch tests for the short print.
    if (a_s > 0.001 || full) {
      const double weld_limit = d_c - 2 * kRoot2 * a_s;
      const bool weld_met = !(b_s < weld_limit - 0.05);
      if (f && (!weld_met || full)) {
        Qlt_Printf(f, "%sStegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r-2%sa╬\\s╬r%s2╬/1/2╬r = %.1lf mm"_cp,
                   P, b_s, Compare_Sign_Le(static_cast<float>(b_s), static_cast<float>(weld_limit)),
                   X, X, weld_limit);
        marker(weld_met);
        Qlt_Printf(f, "\n");
      }
      if (!weld_met) EC3_1_8_Note_Flag = 1;
    } else if (b_s < d_c - 0.05) {
      if (f) {
        Qlt_Printf(f, "%sStegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm"_cp,
                   P, b_s, Compare_Sign_Le(static_cast<float>(b_s), static_cast<float>(d_c)), d_c);
        if (markers) Qlt_Printf(f, "  %s", Mark_EC3_Condition());
        Qlt_Printf(f, "\n");
      }
      EC3_1_8_Note_Flag = 1;
    }
  }
  // The steel: strengths within 0.1 of the column's count as equal.
  const bool weaker = own.f_y < f_y_c - 0.05 || own.f_u < f_u_c - 0.05;
  if (f && (weaker || full)) {
    Qlt_Printf(f, "%sStahlfestigkeit Stegblech %s Stahlfestigkeit Stützenprofil"_cp, P,
               weaker ? "<" : "‗"_cp);
    if (markers) {
      if (weaker) Qlt_Printf(f, "  %s", Mark_EC3_Condition());
      else if (full) Qlt_Printf(f, "  %s", Mark_Ok_Violet());
    }
    Qlt_Printf(f, "\n");
  }
  if (weaker) EC3_1_8_Note_Flag = 1;
  // With markers off the width line carries no verdict, so this note stands in for it.
  if (!markers && f && result) Print_Violet_Note(f, "Abmessungen des Stegblechs überprüfen"_cp);
  return result;
}

// Reports rows that lie at the height of a stiffener or flange. The row count is only read here;
// Limit_Bolt_Rows_To_Stiffener is the function that shortens it. No rows gives 0, too many
// positions give 1.
int Check_Bolt_Row_Position(int* rows, const double* row_spacings, double first_row,
                            int stiffeners, const double* stiffener_spacings,
                            double first_stiffener, const double* thicknesses,
                            const double* additions, double c, std::FILE* f, int message_flag) {
  if (!rows || *rows <= 0) return 0;
  const int n = *rows;
  RowGeometry g;
  if (!Row_Geometry(&g, n, row_spacings, first_row, stiffeners, stiffener_spacings,
                    first_stiffener, thicknesses, additions, c)) {
    if (f) Qlt_Printf(f, "%sMehr als 20 Schraubenreihen oder Steifen %s\n", P, Mark_Exclaim_Red());
    return 1;
  }
  int result = 0;
  // Without stiffeners y and h hold no values, so nothing below may read them.
  if (stiffeners > 0) {
    // The zone edge counts as inside here, while the loop below wants the row more than 0.001
    // inside; a first row exactly on the edge is therefore found only by this test.
    if (g.z[0] >= g.y[0] - g.h[0] && g.z[0] <= g.y[0] + g.h[0]) {
      Row_Finding(f, message_flag,
                  "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)"_cp);
      // Positions grow downwards, so a smaller z lies above the stiffener. Testing the second row
      // is enough to tell that more than one row is above, provided the spacings are not negative.
      result = 1;
    } else if (g.z[0] < g.y[0] - g.h[0] && n >= 2 && g.z[1] < g.y[0] - g.h[0]) {
      Row_Finding(f, message_flag,
                  "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)");
      result = 1;
    }
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < stiffeners; ++j) {
        if (g.y[j] - g.h[j] + 0.001 < g.z[k] && g.z[k] < g.y[j] + g.h[j] - 0.001) {
          char text[100];
          std::snprintf(text, sizeof text,
                        "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)"_cp, k + 1);
          Row_Finding(f, message_flag, text);
          result = 1;
          // One finding per row is enough, even where the zones of two stiffeners overlap.
          break;
        }
      }
  }
  return result;
}

// Keeps the leading rows that lie above the zone of the last stiffener and writes their number
// back, which can be 0. A single row, no stiffeners or too many positions leave the count as it
// was.
void Limit_Bolt_Rows_To_Stiffener(int* rows, const double* row_spacings, double first_row,
                                  int stiffeners, const double* stiffener_spacings,
                                  double first_stiffener, const double* thicknesses,
                                  const double* additions, double c) {
  if (!rows || *rows <= 1 || stiffeners < 1) return;
  // Static storage is shared between calls, so two threads must not run this function at once.
  static RowGeometry g;
  if (!Row_Geometry(&g, *rows, row_spacings, first_row, stiffeners, stiffener_spacings,
                    first_stiffener, thicknesses, additions, c))
    return;
  const int last = stiffeners - 1;
  // This is the upper edge y - h plus a margin of 0.001. Rows at 50, 120 and 300 with the last
  // stiffener at 310, thickness 10, c = 10 and addition 5 give an edge of 295.001, so two rows
  // remain.
  const double edge = g.y[last] - additions[last] - c / 2 - thicknesses[last] / 2 + 0.001;
  // Counting stops at the first row beyond the edge, which relies on positions in ascending order.
  int count = 0;
  while (count < *rows && g.z[count] <= edge) ++count;
  *rows = count;
}

int Check_Stiffener_Min_Length(int kind, const PlateRecord* stiffener, double r, double t,
                               double F_Ed, double f_y, double gamma_M0, const char* index,
                               double* result_cell, std::FILE* f, int detail) {
  // Guards the divisions below. This exit also gives 1 but leaves result_cell untouched, so a
  // caller cannot tell it from a stiffener that is too short by the return value alone.
  if (gamma_M0 < 0.001 || f_y < 0.001 || t < 0.001) return 1;
  const char* own = index ? index : "";
  const double tau_Rd = Design_Shear_Strength(f_y, gamma_M0);
  // Half the force is carried by shear over the thickness t, and r is added on top. F_Ed = 200000
  // N, t = 10, tau_Rd = 100 and r = 15 give 100 + 15 = 115 mm.
  double l_min = 0.5 * F_Ed / (t * tau_Rd) + r;
  // No stiffener record counts as length 0, so a positive minimum length then fails.
  const double l = stiffener ? stiffener->l : 0.0;
  int result;
  // A minimum within 0.001 of the length is set equal to it, so the stored value and the printed
  // comparison agree with the verdict.
  if (std::fabs(l_min - l) < 0.001) {
    l_min = l;
    result = 0;
  } else {
    result = l_min > l + 0.001 ? 1 : 0;
  }
  if (result_cell) *result_cell = l_min;
  if (!f) return result;
  const char* length_index = kind ? "st" : "R";
  Qlt_Printf(f, "%sl╬\\%s,min╬r"_cp, P, length_index);
  if (detail > 0) {
    Qlt_Printf(f, " = 0.5%sF╬\\Ed╬r / (t╬\\%s╬r%sÍ╬\\Rd╬r)"_cp, X, own, X);
    if (r > 0.1) Qlt_Printf(f, " + r╬\\%s╬r"_cp, own);
  }
  Qlt_Printf(f, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r"_cp, l_min,
             Compare_Sign_Ge(static_cast<float>(l_min), static_cast<float>(l)), l, length_index);
  Qlt_Printf(f, "  %s\n", result ? Mark_Not_Ok() : Mark_Ok_Violet());
  if (detail > 0) {
    Qlt_Printf(f, "%s  mit F╬\\Ed╬r = %.2lf kN"_cp, P, 0.001 * F_Ed);
    Qlt_Printf(f, ",  Í╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf N/mm²"_cp, own, X, tau_Rd);
    if (detail > 1) {
      Qlt_Printf(f, ",  t╬\\%s╬r = %.1lf mm"_cp, own, t);
      if (r > 0.1) Qlt_Printf(f, ",  r╬\\%s╬r = %.1lf mm"_cp, own, r);
    }
    Qlt_Printf(f, "\n");
  }
  return result;
}

const char* Basic_Component_Name(unsigned number, int short_form) {
  struct Name {
    unsigned number;
    const char* long_form;
    const char* short_form;
  };
  static const Name kNames[] = {
      {1, "Stützenstegfeld mit Schubbeanspruchung"_cp, "Stützenstegfeld mit Schub"_cp},
      {2, "Stützensteg mit Querdruckbeanspruchung"_cp, "Stützensteg mit Querdruck"_cp},
      {3, "Stützensteg mit Querzugbeanspruchung"_cp, "Stützensteg mit Querzug"_cp},
      {4, "Stützenflansch mit Biegung"_cp, "Stützenflansch mit Biegung"_cp},
      {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
      {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
      {7, "Trägerflansch und -steg mit Druckbeanspruchung"_cp, "Trägerflansch und -steg mit Druck"_cp},
      {8, "Trägersteg mit Zugbeanspruchung"_cp, "Trägersteg mit Zug"_cp},
      {9, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub"},
      {10, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug"},
      {11, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren"},
      {12, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung"},
      {15, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht"},
      {19, "Schweißnaht"_cp, "Schweißnaht"_cp},
      {20, "Gevouteter Träger mit Druckbeanspruchung"_cp, "Gevouteter Träger mit Druck"_cp},
  };
  // Numbers without an entry, such as 13, fall through to the generic text with the number. Using
  // two results in one print call would show the same name twice, because both point to the same
  // buffer.
  for (const Name& n : kNames)
    if (n.number == number) {
      std::snprintf(name_buffer, sizeof name_buffer, "%s", short_form ? n.short_form : n.long_form);
      return name_buffer;
    }
  std::snprintf(name_buffer, sizeof name_buffer, "Grundkomponente %u", number);
  return name_buffer;
}

void Print_TStub_Length_Failure(std::FILE* f) {
  if (!f) return;
  Qlt_Printf(f, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp, P,
             Markup_Red(), Markup_Colour_Off());
}

void Print_TStub_Resistance_Failure(std::FILE* f) {
  if (!f) return;
  Qlt_Printf(f, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp, P,
             Markup_Red(), Markup_Colour_Off());
}

// The height h is the side in the direction of bending. For b = 100 and h = 10 the elastic modulus
// is 1667 and the plastic one below 2500, a ratio of 1.5.
double _Rect_Elastic_Modulus(double b, double h) { return b * h * h / 6; }
double _Rect_Plastic_Modulus(double b, double h) { return b * h * h / 4; }
// Both ends are excluded: 0.001 and 2.5 themselves give 0.
int _In_Range_0_To_2_5(double x) { return x > 0.001 && x < 2.5 ? 1 : 0; }

// Turns spacings into positions: start 50 with steps 70 and 180 gives 50, 120 and 300. It reads n
// - 1 steps, so for n = 1 steps is not touched, and for n of 0 or less nothing is written.
void _Accumulate_Positions(int n, double* result, double start, const double* steps) {
  if (n <= 0 || !result) return;
  result[0] = start;
  for (int i = 1; i < n; ++i) result[i] = result[i - 1] + steps[i - 1];
}
