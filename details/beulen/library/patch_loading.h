// The resistance of a web to transverse forces (patch loading, EN 1993-1-5 section 6): k_F of
// the three load types with a longitudinal stiffener's share, F_cr from the EN formula, the
// eigenvalue tool or a given α_cr, l_y, λ_F, χ_F, F_z,Rd and the utilisation, for a single and a
// double load. The active national annex's variant selects its rules. Forces in N, lengths in
// mm, stresses in N/mm².
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"

// Load types: (a) in the span, (b) at an intermediate support, (c) at the girder end.
inline constexpr int kPatchInSpan = 0;
inline constexpr int kPatchAtSupport = 1;
inline constexpr int kPatchAtEnd = 2;

// The largest utilisation F_z,Ed/F_z,Rd of the single and the double load; 0 for a panel without
// usable dimensions or a negative load; −1 (not computable) when a pass finds no critical load
// (a failed tool run, a stored failure α_cr below −0.001, a critical load not above 0.001) or
// no resistance above 0.001 N.
double Calc_Patch_Load_Resistance(PatchLoadPanel* panel, std::FILE* print_list, int detail);
// k_F of the load type, with the share of a longitudinal stiffener in the span.
double Calc_Patch_Buckling_Coefficient(int load_type, const PlateRecord* web,
                                       const PanelStiffenerBlock* block, double b_1, double b_2,
                                       double s_s, double c, double t_f, std::FILE* print_list,
                                       int detail);
