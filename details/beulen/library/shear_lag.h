// The effective width factor β for shear lag of a flange (EN 1993-1-5 3.2.1, Table 3.1).
#pragma once

#include <cstdio>

// Locations.
inline constexpr int kShearLagSagging = 0;      // β_1, sagging bending
inline constexpr int kShearLagHogging = 1;      // β_2, at an intermediate support
inline constexpr int kShearLagEndSupport = 2;   // β_0, at an end support

// β of the flange with the outstand width b_0 and thickness t over the effective length L_e (mm),
// with α_0 given or, below 0.001, computed from the area A_sl (mm²) of its longitudinal
// stiffeners within b_0. κ goes through the pointer when one is given. t, L_e or b_0 below 0.001:
// 0, nothing printed, κ not stored; an unknown kind gives 0. With a print list two lines of
// derivation.
double Calc_Shear_Lag_Factor(int kind, double alpha_0, double b_0, double t, double L_e,
                             double A_sl, double* kappa_out, std::FILE* print_list);
