// The critical plate buckling stress and the second moment of stiffeners.
#include "details/beulen/library/critical_plate_stress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "base/toollib/rounding.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/library/library_internal.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;
constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

// k_σ of an unstiffened part (Tables 4.1, 4.2); ψ as used for the print.
struct BucklingFactor {
  double k_sigma = 0.0;
  double psi = 1.0;
};

BucklingFactor Unstiffened_Factor(int internal, double sigma_1, double sigma_2) {
  BucklingFactor f;
  if (!(sigma_1 > 0.001) && !(sigma_2 > 0.001)) {
    // No compression: the values of ψ = −3.
    f.psi = -3.0;
    f.k_sigma = internal ? 23.92 : sigma_1 < sigma_2 ? 1.83 : 23.8;
    return f;
  }
  const bool equal = std::fabs(sigma_1 - sigma_2) < 0.001;
  if (!equal) f.psi = sigma_1 > sigma_2 ? sigma_2 / sigma_1 : sigma_1 / sigma_2;
  const double psi = f.psi;
  if (internal) {
    if (psi >= 1.0)
      f.k_sigma = 4.0;
    else if (psi > 0.0)
      f.k_sigma = 8.2 / (1.05 + psi);
    else if (psi >= -0.999)
      f.k_sigma = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    else if (psi > -1.001)
      f.k_sigma = 23.88;
    else if (psi > -3.0)
      f.k_sigma = 5.98 * (1.0 - psi) * (1.0 - psi);
    else
      f.k_sigma = 23.92;
  } else if (equal ? !(sigma_1 < sigma_2) : sigma_1 > sigma_2) {
    // The supported edge more compressed.
    if (psi >= 1.0)
      f.k_sigma = 0.578 / (1.0 + 0.34);
    else if (psi > 0.0)
      f.k_sigma = 0.578 / (psi + 0.34);
    else if (psi >= -0.999)
      f.k_sigma = 1.7 - 5.0 * psi + 17.1 * psi * psi;
    else
      f.k_sigma = 23.8;
  } else {
    // The free edge more compressed.
    if (psi >= 1.0)
      f.k_sigma = 0.43;
    else if (psi >= -0.999)
      f.k_sigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    else if (psi > -1.001)
      f.k_sigma = 0.85;
    else if (psi > -3.0)
      f.k_sigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    else
      f.k_sigma = 1.83;
  }
  return f;
}

// σ_E = π²·E·t²/(12·(1 − ν²)·b²); 0 without a width.
double Euler_Stress(const PlateRecord& plate, double b) {
  if (b < 0.001) return 0.0;
  const double nu = plate.material.nu;
  return kPi2 * plate.material.E * plate.t * plate.t / (12.0 * (1.0 - nu * nu) * b * b);
}

// The decimals of σ_E (one at least) and of k_σ (two at least) with which k_σ·σ_E gives σ_cr,p
// as printed to 0.1 N/mm²: k_σ takes up to five, then σ_E one more. A k_σ of few digits (23.88)
// takes σ_E to as many decimals as the product needs; σ_E stops at eight, where the product of
// the printed values differs from σ_cr,p by far less than its last printed digit.
struct CriticalStressDecimals {
  int sigma_E = 1, k_sigma = 2;
};
constexpr int kMostEulerDecimals = 8;
CriticalStressDecimals Critical_Stress_Decimals(double k_sigma, double sigma_E, double sigma_cr) {
  const double cr_shown = Round_To_Decimals(sigma_cr, 1);
  CriticalStressDecimals d;
  for (d.sigma_E = 1; d.sigma_E <= kMostEulerDecimals; ++d.sigma_E) {
    const double E_shown = Round_To_Decimals(sigma_E, d.sigma_E);
    d.k_sigma = Decimals_Giving(k_sigma, 2, [&](double k) {
      return std::fabs(Round_To_Decimals(k * E_shown, 1) - cr_shown) < 1e-9;
    });
    if (d.k_sigma <= 5) return d;
  }
  d.sigma_E = kMostEulerDecimals;
  d.k_sigma = 5;
  return d;
}

// σ_cr,p = k_σ·σ_E with σ_E and k_σ (short) or the σ_E line (full), and the line end.
void Print_Critical_Stress(std::FILE* list, int detail, double sigma_cr, double sigma_E,
                           double k_sigma, double b) {
  Qlt_Printf(list, "%skritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r%s╠╬\\E╬r = %.1lf N/mm²"_cp, P,
             X, sigma_cr);
  if (detail == 1) {
    const CriticalStressDecimals d = Critical_Stress_Decimals(k_sigma, sigma_E, sigma_cr);
    Qlt_Printf(list, ",  ╠╬\\E╬r = %.*lf N/mm²,  k╬\\╠╬r = %.*lf"_cp, d.sigma_E, sigma_E,
               d.k_sigma, k_sigma);
  } else {
    Qlt_Printf(list, "  mit ");
    _Print_Euler_Stress(list, "E", sigma_E, b,
                        Critical_Stress_Decimals(k_sigma, sigma_E, sigma_cr).sigma_E);
  }
  Qlt_Printf(list, "\n");
}

const char* Length_Sign(double a, double a_c) {
  return a > a_c + 0.001 ? ">" : a >= a_c - 0.001 ? "=" : "<";
}

double Unstiffened(const PlateRecord& plate, int internal, double sigma_1, double sigma_2,
                   std::FILE* list, int detail) {
  const BucklingFactor f = Unstiffened_Factor(internal, sigma_1, sigma_2);
  const double sigma_E = Euler_Stress(plate, plate.b);
  const double sigma_cr = f.k_sigma > 0.001 ? f.k_sigma * sigma_E : 0.0;
  if (!list) return sigma_cr;
  if (detail >= 2) {
    Qlt_Printf(list, "%s%s", P,
               internal ? "zweiseitig gestütztes Blechfeld: "_cp : "einseitig gestütztes Blechfeld: "_cp);
    Qlt_Printf(list, "Beulwert k╬\\╠╬r = %.*lf"_cp,
               Critical_Stress_Decimals(f.k_sigma, sigma_E, sigma_cr).k_sigma, f.k_sigma);
    Qlt_Printf(list, ",  Ê = %.3lf"_cp, f.psi);
    Qlt_Printf(list, "\n");
  }
  if (f.k_sigma > 0.001 && detail >= 1)
    Print_Critical_Stress(list, detail, sigma_cr, sigma_E, f.k_sigma, plate.b);
  return sigma_cr;
}

// One longitudinal stiffener: the column on an elastic foundation (Annex A.2.2).
double Single_Stiffener(const PlateRecord& plate, const ProfileRecord& stiffener, double sigma_1,
                        double sigma_2, double sigma_sl, double b_1_0, double b_2_0, double A_sl,
                        double I_sl, std::FILE* list, int detail) {
  const double t = plate.t, a = plate.l, E = plate.material.E, nu = plate.material.nu;
  const double f = Stiffener_Foot_Width(&stiffener, t);
  const double b_sl = plate.b + f;
  const double b_1 = b_1_0 + f / 2.0, b_2 = b_2_0 + f / 2.0, b_s = b_1 + b_2;
  if (!(A_sl >= 0.001 && I_sl >= 0.001)) {
    A_sl = b_sl * t + stiffener.values.A;
    Calc_Stiffener_Inertia(1, &stiffener, &I_sl, b_sl, t);
  }
  const double t3 = t * t * t;
  if (t3 * b_s < 0.001 || A_sl < 0.001 || b_1 * b_2 < 0.001) return 0.0;
  const double a_c = 4.33 * std::pow(I_sl * b_1 * b_1 * b_2 * b_2 / (t3 * b_s), 0.25);
  const bool long_panel = a >= a_c - 0.001;
  double sigma_cr_sl = 0.0;
  if (long_panel)
    sigma_cr_sl = 1.05 * E * std::sqrt(I_sl * t3 * b_s) / (A_sl * b_1 * b_2);
  else if (a >= 0.001)
    sigma_cr_sl = kPi2 * E * I_sl / (A_sl * a * a) +
                  E * t3 * b_s * a * a / (4.0 * kPi2 * (1.0 - nu * nu) * A_sl * b_1 * b_1 * b_2 * b_2);
  // Extrapolated to the more compressed plate edge.
  int edge = 0;
  double sigma_cr = sigma_cr_sl;
  if (sigma_1 > sigma_sl) {
    edge = 1;
    sigma_cr = sigma_cr_sl * sigma_1 / sigma_sl;
  } else if (sigma_2 > sigma_sl) {
    edge = 2;
    sigma_cr = sigma_cr_sl * sigma_2 / sigma_sl;
  }
  if (!list || detail < 1) return sigma_cr;

  const bool compressed_edge = sigma_1 > 0.001 || sigma_2 > 0.001;
  // The ratio printed names the edge the value was extrapolated to.
  const int shown = edge ? edge : sigma_1 > 0.001 ? 1 : 2;
  const double sigma_edge = shown == 1 ? sigma_1 : sigma_2;
  auto ratio_line = [&] {
    _Print_Extrapolated_Stress(list, "p", shown, sigma_cr, sigma_edge, sigma_sl);
  };
  Qlt_Printf(list, "%s╬SEC 3-1-5, Anhang A.2.2 (Ersatzstab mit elastischer Bettung):\n"_cp, P);
  if (detail == 1) {
    Qlt_Printf(list, "%skritische Beulspannung ", P);
    if (!compressed_edge) {
      Qlt_Printf(list, "╠╬\\cr,p╬r = ╠╬\\cr,p,sl╬r = %.1lf N/mm²"_cp, sigma_cr);
    } else {
      ratio_line();
      Qlt_Printf(list, ",  ╠╬\\cr,p,sl╬r = %.1lf N/mm²"_cp, sigma_cr_sl);
    }
    Qlt_Printf(list, "\n");
    return sigma_cr;
  }
  Qlt_Printf(list,
             "%smitwirkende Breite der Steife b╬\\sl╬r = %.1lf mm, angrenzende Beulfelder b╬\\1╬r = %.1lf mm, b╬\\2╬r = %.1lf mm\n"_cp,
             P, b_sl, b_1, b_2);
  Qlt_Printf(list, "%skritische Beulspannung ", P);
  Qlt_Printf(list,
             "für a = %.1lf mm %s a╬\\c╬r = 4.33%s((I╬\\sl╬r%sb╬\\1╬r²%sb╬\\2╬r²)/(t·%s(b╬\\1╬r+b╬\\2╬r)))╬/1/4╬r = %.1lf mm:\n%s  "_cp,
             a, Length_Sign(a, a_c), X, X, X, X, a_c, P);
  Qlt_Printf(list, "╠╬\\cr,p%s╬r"_cp, compressed_edge ? ",sl" : "");
  if (long_panel)
    Qlt_Printf(list,
               " = 1.05%sE/A╬\\sl╬r%s(I╬\\sl╬r%st·%s(b╬\\1╬r+b╬\\2╬r))╬/1/2╬r/(b╬\\1╬r%sb╬\\2╬r)"_cp,
               X, X, X, X, X);
  else
    Qlt_Printf(list,
               " = ╔²%sE%sI╬\\sl╬r/(A╬\\sl╬r%sa²) + E%st·%s(b╬\\1╬r+b╬\\2╬r)%sa²/(4%s╔²%s(1-ã²)%sA╬\\sl╬r%sb╬\\1╬r²%sb╬\\2╬r²)"_cp,
               X, X, X, X, X, X, X, X, X, X, X);
  Qlt_Printf(list, " = %.1lf N/mm²"_cp, sigma_cr_sl);
  Qlt_Printf(list, ",  I╬\\sl╬r = %.1lf cm╬/4╬r,  A╬\\sl╬r = %.1lf cm²"_cp, I_sl * 0.0001,
             A_sl * 0.01);
  if (compressed_edge) {
    Qlt_Printf(list, "\n%s    ê  "_cp, P);
    ratio_line();
    Qlt_Printf(list, ",  ╠╬\\%d╬r = %.1lf N/mm²,  ╠╬\\sl╬r = %.1lf N/mm²"_cp, shown, sigma_edge,
               sigma_sl);
  }
  Qlt_Printf(list, "\n");
  return sigma_cr;
}

// Several stiffeners: the equivalent orthotropic plate (Annex A.1).
double Orthotropic(const PlateRecord& plate, const PanelStiffenerBlock& block, double sigma_1,
                   double sigma_2, double b_p, std::FILE* list, int detail) {
  const double t = plate.t, nu = plate.material.nu;
  if (b_p < 0.001 || t < 0.001) return 0.0;
  double psi = 0.5;
  if (std::fabs(sigma_1 - sigma_2) < 0.001)
    psi = 1.0;
  else if (sigma_1 > 0.001 || sigma_2 > 0.001)
    psi = std::max(std::min(sigma_1, sigma_2) / std::max(sigma_1, sigma_2), 0.5);
  const int n = block.count;
  double I_sl = 0.0;
  Calc_Stiffener_Inertia(n, &block.section, &I_sl, b_p, t);
  const double gamma = 12.0 * (1.0 - nu * nu) * I_sl / (b_p * t * t * t);
  const double delta = n * block.section.values.A / (b_p * t);
  const double alpha = std::max(plate.l / b_p, 0.5);
  const bool short_panel = alpha <= std::pow(gamma, 0.25);
  const double alpha2 = alpha * alpha;
  const double k_sigma =
      short_panel ? 2.0 * ((1.0 + alpha2) * (1.0 + alpha2) + gamma - 1.0) /
                        (alpha2 * (psi + 1.0) * (1.0 + delta))
                  : 4.0 * (1.0 + std::sqrt(gamma)) / ((psi + 1.0) * (1.0 + delta));
  const double sigma_E = Euler_Stress(plate, b_p);
  const double sigma_cr = k_sigma * sigma_E;
  if (!list || detail < 1) return sigma_cr;
  Qlt_Printf(list, "%s╬SEC 3-1-5, Anhang A.1 (Äquivalente orthotrope Platte):\n"_cp, P);
  if (detail >= 2) {
    Qlt_Printf(list, "%sBeulwert k╬\\╠╬r = "_cp, P);
    if (short_panel)
      Qlt_Printf(list, "2%s((1+║²)²+└-1)/(║²%s(Ê+1)%s(1+¢))"_cp, X, X, X);
    else
      Qlt_Printf(list, "4%s(1+└╬/1/2╬r)/((Ê+1)%s(1+¢))"_cp, X, X);
    // As many decimals as σ_cr,p = k_σ·σ_E below needs of it.
    Qlt_Printf(list, " = %.*lf", Critical_Stress_Decimals(k_sigma, sigma_E, sigma_cr).k_sigma,
               k_sigma);
    Qlt_Printf(list, ", ║ = %.2lf, └ = %.2lf, ¢ = %.2lf, Ê = %.3lf\n"_cp, alpha, gamma, delta,
               psi);
  }
  Print_Critical_Stress(list, detail, sigma_cr, sigma_E, k_sigma, b_p);
  return sigma_cr;
}

}  // namespace

StiffenerStrip _Stiffener_Strip(int n, const ProfileRecord* stiffener, double b, double t) {
  StiffenerStrip s{};
  if (!stiffener) return s;
  n = std::max(n, 1);
  // Channels stand on their flange tips, with their web parallel to the plate.
  if (Is_Profile_Group(12, stiffener->type)) {
    s.v = stiffener->b_fo + stiffener->values.y_s;
    s.own = stiffener->values.I_z;
  } else if (Is_Profile_Group(3, stiffener->type)) {
    s.v = stiffener->values.z_s;
    s.own = stiffener->values.I_y;
  } else {
    s.v = stiffener->h - stiffener->values.z_s;
    s.own = stiffener->values.I_y;
  }
  s.A_p = t * b / n;
  s.A = stiffener->values.A;
  s.has_area = std::fabs(s.A_p + s.A) >= 0.001;
  if (s.has_area) s.z = (s.A * (t + s.v) + s.A_p * t / 2.0) / (s.A_p + s.A);
  return s;
}

void _Print_Extrapolated_Stress(std::FILE* print_list, const char* letter, int edge,
                                double sigma_cr, double sigma_edge, double sigma_sl) {
  Qlt_Printf(print_list, "╠╬\\cr,%s╬r = ╠╬\\cr,%s,sl╬r%s╠╬\\%d╬r/╠╬\\sl╬r = %.1lf N/mm²"_cp, letter,
             letter, X, edge, sigma_cr);
  Qlt_Printf(print_list, ",  ╠╬\\%d╬r/╠╬\\sl╬r = %.3lf"_cp, edge, sigma_edge / sigma_sl);
}

void _Print_Critical_Stress_Undeterminable(std::FILE* print_list, int detail) {
  if (!print_list || detail < 1) return;
  Qlt_Printf(print_list, "%skritische Beulspannung", P);
  if (detail >= 2) Qlt_Printf(print_list, "%s", " ╬S(Z7-Werkzeug)╬r"_cp);
  Qlt_Printf(print_list, " nicht ermittelbar %s\n", Mark_Exclaim_Red());
}

void _Print_Euler_Stress(std::FILE* print_list, const char* subscript, double sigma, double b,
                         int decimals) {
  Qlt_Printf(print_list, "╠╬\\%s╬r = ╔²%sE/(12%s(1-ã²))%s(t/b')² = %.*lf N/mm²,  b' = %.1lf mm"_cp,
             subscript, X, X, X, decimals, sigma, b);
}

void Calc_Stiffener_Inertia(int n, const ProfileRecord* stiffener, double* result, double b,
                            double t) {
  if (!stiffener) return;
  n = std::max(n, 1);
  const StiffenerStrip s = _Stiffener_Strip(n, stiffener, b, t);
  // The stiffener's centroid from the centroid of the whole; without areas half the plate.
  const double d = s.has_area ? t + s.v - s.z : t / 2.0;
  const double I = n * (s.A * d * d + s.own) + b * t * (t * t / 12.0 + (s.z - t / 2.0) * (s.z - t / 2.0));
  if (result) *result = I;
}

double Calc_Orthotropic_Plate(const PlateRecord* plate, int internal,
                              const PanelStiffenerBlock* block, double sigma_1, double sigma_2,
                              double b_p, double sigma_sl, double b_1_0, double b_2_0,
                              double A_sl, double I_sl, int orthotropic, std::FILE* print_list,
                              int detail) {
  if (!plate) return 0.0;
  const bool stiffened = block && block->count >= 1 && block->section.h > 0.001 &&
                         block->section.t_w > 0.001 && sigma_sl > 0.001;
  if (!stiffened) return Unstiffened(*plate, internal, sigma_1, sigma_2, print_list, detail);
  if (orthotropic) return Orthotropic(*plate, *block, sigma_1, sigma_2, b_p, print_list, detail);
  return Single_Stiffener(*plate, block->section, sigma_1, sigma_2, sigma_sl, b_1_0, b_2_0, A_sl,
                          I_sl, print_list, detail);
}
