// The reduction factors of plate parts to EN 1993-1-5: ρ for plate-like buckling (4.4), the
// slenderness with the area factor β_A of a stiffener, the column-like critical stress σ_cr,c and
// factor χ_c (4.5.3), and the driver that finds σ_cr,p from the EN formula, the eigenvalue tool
// or a given α_cr, reduces, and interpolates between plate-like and column-like behaviour
// (4.5.4). Lengths in mm, stresses in N/mm², compression positive. With a print list and a detail
// of 1 or more each routine prints its derivation (1 short, 2 and more in full).
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"

// Sources of α_cr.
inline constexpr int kAlphaByCode = 0;
inline constexpr int kAlphaByTool = 1;
inline constexpr int kAlphaGiven = 2;

// ρ of an internal part (internal ≠ 0) or an outstand for λ_p and ψ; 0 for λ_p below 0.001.
double Calc_Reduction_Factor_Rho(int internal, std::FILE* print_list, int detail, double lambda_p,
                                 double psi);
// λ = (β_A·f_y/σ_cr)^½; β_A from the effective and the gross plate width beside a stiffener
// (1 without one); index 0 prints λ_p, 1 λ_c. 0 for σ_cr below 0.001.
double Calc_Plate_Slenderness(const ProfileRecord* stiffener, std::FILE* print_list, int detail,
                              double t, double b, double b_eff, double f_y, double sigma_cr,
                              int index);
// χ_c for λ_c, with the imperfection of the stiffener's column (curve a without one).
double Calc_Reduction_Factor_Chi_C(const PlateRecord* plate, const ProfileRecord* stiffener,
                                   std::FILE* print_list, double lambda_c, int detail);
// σ_cr,c of the plate over its length a, of the stiffener's column when one is given and σ_sl
// is above 0.001 (extrapolated to the compressed edge).
double Calc_Column_Critical_Stress(const PlateRecord* plate, const ProfileRecord* stiffener,
                                   std::FILE* print_list, double sigma_1, double sigma_2,
                                   double sigma_sl, int detail, int source, int orthotropic);
// The reduction factor of the plate (ρ, or ρ_c with the interaction flag) under σ_1 at its first
// and σ_2 at its second edge: σ_cr,p by the source (0 EN formula with the panel width b_p, the
// block and the widths b_1, b_2 beside its stiffener; 1 the eigenvalue tool, or α_cr when it is
// already known; 2 the given α_cr). 1 without compression; 0 when σ_cr,p or a slenderness
// cannot be determined (a failed tool run, or a stored failure α_cr below −0.001).
double Calc_Plate_Reduction_Factor(const PlateRecord* plate, int internal, int interaction,
                                   double sigma_1, double sigma_2, double b_p,
                                   const PanelStiffenerBlock* block, double sigma_sl, double b_1,
                                   double b_2, double b_eff_sl, int source, double alpha_cr,
                                   int orthotropic, int tool_option, std::FILE* print_list,
                                   int detail);
