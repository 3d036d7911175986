// The elastic critical plate buckling stress of a plate part to EN 1993-1-5 (k_σ of Tables 4.1
// and 4.2, the column on an elastic foundation of Annex A.2.2 for one stiffener, the equivalent
// orthotropic plate of Annex A.1), and the second moment of longitudinal stiffeners with their
// plate. Lengths in mm, stresses in N/mm², compression positive.
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"

// I_sl (mm⁴) of n equal stiffeners with a plate b × t, about the centroid of the whole; into
// `result` when one is given.
void Calc_Stiffener_Inertia(int n, const ProfileRecord* stiffener, double* result, double b,
                            double t);

// σ_cr,p of the plate (t, width b, length a, E, ν; for a stiffened part b is the plate width
// that acts with the stiffener). internal: 1 supported on both edges, 0 outstand (σ_1 at the
// supported, σ_2 at the free edge). With a stiffener block of a real stiffener and σ_sl above
// 0.001 the part is stiffened: the orthotropic flag selects Annex A.1 (the whole panel width b_p),
// otherwise Annex A.2.2 with the clear widths b_1,0 and b_2,0 beside the stiffener and A_sl, I_sl
// (computed unless both are given). The derivation is printed at detail 1 (short) or above
// (full). 0 when no value results.
double Calc_Orthotropic_Plate(const PlateRecord* plate, int internal,
                              const PanelStiffenerBlock* block, double sigma_1, double sigma_2,
                              double b_p, double sigma_sl, double b_1_0, double b_2_0,
                              double A_sl, double I_sl, int orthotropic, std::FILE* print_list,
                              int detail);
