/*
 * Spreads shear forces and a moment over the bolts of a group and prints the result.
 * Print_Bolt_Group_Forces first gets the centroid and the second moments from
 * Calc_Bolt_Group_Forces, moves the loads to the centroid, and then goes through the bolts for
 * either the largest resultant or one chosen bolt. A moment the group cannot take is not spread
 * but handed back as the residual and noted in the list.
 */
#include "connection_document/bolt_group.h"

#include <cmath>
#include <cstdio>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

// Without a factor array each bolt counts as 1, so the area becomes the bolt count.
double Factor(const double* factors, int i) { return factors ? factors[i] : 1.0; }

}  // namespace

void Calc_Bolt_Group_Forces(int count, const double* y, const double* z, const double* factors,
                            double* y_s, double* z_s, double* area, double* sum_fz2,
                            double* sum_fy2, double* polar, int reference_mode, double y_ref,
                            double z_ref) {
  long double a = 0, s_y = 0, s_z = 0;
  double ys = 0, zs = 0, fy2 = 0, fz2 = 0;
  if (count > 0 && y && z) {
    for (int i = 0; i < count; ++i) {
      const double f = Factor(factors, i);
      a += f;
      s_y += f * y[i];
      s_z += f * z[i];
    }
    // Avoids dividing by a vanishing factor sum; with all factors 0 the centroid becomes 0.
    if (a > 0.001) {
      ys = static_cast<double>(s_y / a);
      zs = static_cast<double>(s_z / a);
    } else {
      ys = static_cast<double>(s_y);
      zs = static_cast<double>(s_z);
    }
    double y_r = y_ref, z_r = z_ref;
    // The reference point can be set only now, since mode 0 needs the finished centroid. Four
    // bolts at y = ±40 and z = ±60 give Σ f·y'² = 6400, Σ f·z'² = 14400 and a polar sum of 20800
    // mm².
    if (reference_mode == 0) {
      y_r = ys;
      z_r = zs;
    } else if (reference_mode == 1) {
      y_r = z_r = 0.0;
    }
    long double sum_y = 0, sum_z = 0;
    for (int i = 0; i < count; ++i) {
      const double f = Factor(factors, i);
      sum_y += f * (y[i] - y_r) * (y[i] - y_r);
      sum_z += f * (z[i] - z_r) * (z[i] - z_r);
    }
    fy2 = static_cast<double>(sum_y);
    fz2 = static_cast<double>(sum_z);
  } else {
    a = 0;
  }
  if (y_s) *y_s = ys;
  if (z_s) *z_s = zs;
  if (area) *area = static_cast<double>(a);
  if (sum_fz2) *sum_fz2 = fz2;
  if (sum_fy2) *sum_fy2 = fy2;
  if (polar) *polar = fy2 + fz2;
}

double Print_Bolt_Group_Forces(int count, const double* y, const double* z, const double* factors,
                               double V_y, double V_z, double M_x, double y_F, double z_F,
                               int point, int mode, double* T_y, double* T_z, double* residual,
                               std::FILE* f, int detail) {
  // Clearing the index here is what allows the later writes through T_y and T_z: an index still at
  // 0 or above means that both pointers are given.
  if (!T_y || !T_z) {
    point = -1;
  } else {
    *T_y = *T_z = 0.0;
  }
  // A bolt beyond the group is no chosen bolt.
  if (point >= count) point = -1;
  // Set before the early return, so the caller finds a defined residual even when there is no load
  // or no bolt; nothing is printed in that case.
  if (residual) *residual = 0.0;
  if ((std::fabs(V_y) < 0.001 && std::fabs(V_z) < 0.001 && std::fabs(M_x) < 0.001) ||
      count < 1 || !y || !z)
    return 0.0;
  double y_s = 0, z_s = 0, A = 0, fz2 = 0, fy2 = 0, I_p = 0;
  Calc_Bolt_Group_Forces(count, y, z, factors, &y_s, &z_s, &A, &fz2, &fy2, &I_p, 0, 0, 0);
  // The divisor must match the lever arms used in the loop: mode 1 spreads over y only, mode 2
  // over z only, and other modes over both.
  const double I = mode == 1 ? fy2 : mode == 2 ? fz2 : I_p;
  // Moves the forces from their point of action to the centroid. V_z = 10000 N at y_F = 100 with
  // y_s = 0 and no V_y adds 1,000,000 N·mm to M_x.
  const double M = M_x + V_y * (z_s - z_F) + V_z * (y_F - y_s);
  double largest = 0.0, kept_residual = 0.0, result = 0.0;
  int largest_bolt = -1;
  bool note = false;
  double chosen_y = 0, chosen_z = 0, chosen = 0, chosen_dy = 0, chosen_dz = 0;
  for (int i = 0; i < count; ++i) {
    const double fi = Factor(factors, i);
    const double dy = y[i] - y_s, dz = z[i] - z_s;
    double ty = A > 0.001 ? fi * V_y / A : 0.0;
    double tz = A > 0.001 ? fi * V_z / A : 0.0;
    double bolt_residual = 0.0;
    if (I > 0.001) {
      // Mode 1 leaves the moment to the z components and mode 2 to the y components, so the bolt
      // forces add up to M once. With the four bolts and the load above in mode 0, the bolt at
      // (40, 60) gets ty = -2885 N and tz = 2500 + 1923 = 4423 N, a resultant of about 5281 N.
      if (mode != 1) ty -= fi * M * dz / I;
      if (mode != 2) tz += fi * M * dy / I;
    } else if (std::fabs(M) > 0.001) {
      // The group cannot take the moment about its centroid: all of it stays over.
      bolt_residual = M;
      // Remembered for the violet note after the result line.
      note = true;
    }
    const double t = std::sqrt(ty * ty + tz * tz);
    if (i == point) {
      chosen_y = ty;
      chosen_z = tz;
      chosen = t;
      chosen_dy = dy;
      chosen_dz = dz;
      result = t;
      kept_residual = bolt_residual;
      // The remaining bolts are skipped, so largest is incomplete from here on and may be used
      // only when no bolt was chosen.
      break;
    }
    // The strict comparison keeps the first of several equally loaded bolts.
    if (t > largest) {
      largest = t;
      largest_bolt = i;
    }
    if (std::fabs(bolt_residual) > std::fabs(kept_residual)) kept_residual = bolt_residual;
  }
  if (point >= 0) {
    *T_y = chosen_y;
    *T_z = chosen_z;
  } else {
    result = largest;
  }
  if (f) {
    // The printed formulas describe the polar distribution, so modes 1 and 2 leave them out. The
    // result line and the note below appear at any detail level.
    if (detail > 0 && mode <= 0) {
      Qlt_Printf(f, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n"_cp, P,
                 y_s, z_s);
      Qlt_Printf(f, "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n"_cp,
                 P, X, A, 0.01 * I);
      Qlt_Printf(f, "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  M╬\\x╬r' = %.2lf kNm\n"_cp,
                 P, 0.001 * V_y, 0.001 * V_z, 1e-6 * M);
      if (!factors)
        Qlt_Printf(f, "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"_cp,
                   P, X, X);
      else
        Qlt_Printf(f, "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"_cp,
                   P, X, X, X, X);
    }
    if (point >= 0) {
      // Bolts are numbered from 1 in the list but from 0 in the arrays.
      const int k = point + 1;
      Qlt_Printf(f, "%s%s %d: ╬t"_cp, P, "Punkt", k);
      Qlt_Printf(f, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t"_cp, k, chosen_dy, k, chosen_dz);
      // With a single shear force and no moment only one component exists, so one value is
      // printed, and it is the resultant without a sign.
      if (std::fabs(V_y) >= 0.001 && std::fabs(V_z) < 0.001 && std::fabs(M) < 0.001)
        Qlt_Printf(f, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n"_cp, k, k, 0.001 * chosen);
      else if (std::fabs(V_y) < 0.001 && std::fabs(M) < 0.001)
        Qlt_Printf(f, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n"_cp, k, k, 0.001 * chosen);
      else
        Qlt_Printf(f, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n"_cp, k,
                   0.001 * chosen_y, k, 0.001 * chosen_z, k, 0.001 * chosen);
    } else if (largest > 0.001) {
      // A force above 0.001 N also ensures that largest_bolt is no longer -1.
      Qlt_Printf(f, "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n"_cp,
                 P, largest_bolt + 1, 0.001 * largest, count);
    } else {
      Qlt_Printf(f, "%sMaximale Beanspruchung nicht ermittelbar %s\n"_cp, P, Mark_Exclaim_Red());
    }
    if (note) {
      char text[200];
      std::snprintf(text, sizeof text,
                    "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden (n╬\\x╬r%sn╬\\z╬r < 2)"_cp,
                    1e-6 * kept_residual, X);
      Print_Violet_Note(f, text);
    }
  }
  if (residual) *residual = kept_residual;
  return result;
}
