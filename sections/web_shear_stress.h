// The shear stress of an elastic check in the web of a flanged section under V_z (EN 1993-1-1
// 6.2.6): where each flange is at least 0.6 times the web in area (A_f/A_w ≥ 0.6), the mean
// τ = V_z/A_w over the web between the flanges, A_w = h_w·t_w per web (6.2.6(5)); otherwise the
// elastic τ = V_z·S_y/(I_y·t) of (6.20) at the depth asked for. Never a plastic shear area.
#pragma once

#include <cstdio>

#include "sections/profile_record.h"

struct WebShearStress {
  int by_web_area = 0;   // 1: τ = V_z/A_w (6.2.6(5)); 0: τ = V_z·S_y/(I_y·t) (6.20)
  int webs = 1;          // 2 for a box or a rectangular hollow section
  double h_w = 0.0;      // the web between the flanges, mm
  double t_w = 0.0;      // mm
  double A_w = 0.0;      // webs·h_w·t_w, mm²
  double S_y = 0.0;      // (6.20): first moment of the area above the depth about the centroid, mm³
  double I_y = 0.0;      // mm⁴
  double t = 0.0;        // (6.20): the thickness cut at the depth, webs·t_w, mm
  double tau = 0.0;      // |τ|, N/mm²
};

// τ in the web of the profile (its section values checked) under |V_z| in N, at the depth z from
// the top face in mm (taken into the web; (6.20) only): the flanges and webs as plates, b·t for a
// flange. Gives 1 when the profile has no web or no I_y to take it, else 0.
int Web_Shear_Stress(const ProfileRecord* profile, double V_z, double z, WebShearStress* out);

// The formula line of τ with its operands, without the line prefix and the line end:
// "<symbol> = |V_z,Ed|/(h_w·t_w)<added> = τ N/mm²,  V_z,Ed = V kN,  h_w = ... mm,  t_w = ... mm"
// ((6.20): "|V_z,Ed|·S_y/(I_y·t_w)" with S_y and I_y); `magnitude` 0 prints V_z,Ed without the
// bars, for a signed τ; `added` (or null) a term written after the fraction, such as " + τ_t".
// V in N as printed (its sign that of the print), τ the value the check goes on with.
void Print_Web_Shear_Stress(std::FILE* print_list, const WebShearStress& web, const char* symbol,
                            int magnitude, const char* added, double V_z, double tau);
