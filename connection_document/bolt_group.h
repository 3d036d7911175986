// The elastic bolt group: bolts in one plane under two shear forces V_y, V_z acting at a point
// (y_F, z_F) and a moment M_x about the plane's normal. Every bolt takes an equal share of the
// forces, scaled by its share factor, and a share of the moment about the group's centroid that
// grows with its distance from it.
//
// Coordinates in mm, forces N, moments N·mm; prints in kN, kNm and cm².
#pragma once

#include <cstdio>

// The group's properties: centroid, A' = Σ f_i (the count without share factors), Σ f·z'²,
// Σ f·y'² and their sum I about the reference point (mode 0 the centroid, 1 the origin, else the
// given point). Outputs may be null; all 0 for an empty group.
void Calc_Bolt_Group_Forces(int count, const double* y, const double* z, const double* factors,
                            double* y_s, double* z_s, double* area, double* sum_fz2,
                            double* sum_fy2, double* polar, int reference_mode, double y_ref,
                            double z_ref);

// The largest resultant bolt force of the group (N), or with a point index of 0 or more (below
// count) that bolt's; its components into T_y and T_z (without both the index counts as -1),
// the moment the group cannot take into the residual (N·mm). Distribution mode 0: the polar
// moment takes M_x; 1: the spread in y only; 2: the spread in z only. Prints the derivation at a
// detail level above 0.
double Print_Bolt_Group_Forces(int count, const double* y, const double* z, const double* factors,
                               double V_y, double V_z, double M_x, double y_F, double z_F,
                               int point, int mode, double* T_y, double* T_z, double* residual,
                               std::FILE* print_list, int detail);
