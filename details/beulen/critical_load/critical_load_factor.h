// The elastic critical load factor α_cr of one rectangular plate (a web, a flange or a subpanel),
// with or without longitudinal stiffeners, under linear longitudinal stresses, shear and a
// transverse load, from the eigenvalue tool. Lengths in mm, stresses in N/mm², compression
// positive.
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"

// The numbers of series terms the first run uses: o = a/b + 0.1 cut to 1 … 10 (the terms along
// a added per refinement round), m along a and n across b, from the narrowest subpanel of the
// stiffeners when there are any.
void Critical_Load_Series_Terms(double a, double b, const PanelStiffenerBlock* block, int* o,
                                int* m, int* n);

// α_cr of the plate (thickness t, width b from the upper to the lower edge, length a, material)
// under σ_upper at the upper and σ_lower at the lower edge, τ, and σ_z over the length l on the
// upper or, with `bottom`, the lower edge (a second equal load a_R further when a_R > 0.001);
// the block's distances are measured from the upper edge. With `suppress` only the overall
// buckling of a stiffened plate without shear and transverse load. 0 without any stress; −1
// when the tool fails (a red line in the print list). Results come from and go to the cache of
// critical load factors; the busy animation runs while the tool computes (not in -refresh).
double Calc_Critical_Load_Factor(const PlateRecord* plate, double sigma_lower, double sigma_upper,
                                 double tau, double sigma_z, int bottom, double l, double a_R,
                                 const PanelStiffenerBlock* block, int suppress,
                                 std::FILE* print_list);

// The tool's solver path: plate_eigenvalue::kCriticalLoadSolver (the default, 3) or, for the
// tests, 1 (Jacobi rotations). Gives the previous one.
int Set_Critical_Load_Solver(int solver);
