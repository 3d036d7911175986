// Building blocks of EN 1993-1-8 for the column web of a beam-to-column joint (6.2.6): the
// reduction factor ω for the interaction with shear (Table 6.3), the web buckling factor ρ with
// the plate slenderness λ_p (6.2.6.2), the shear area with a supplementary web plate (6.2.6.1(6))
// and the rules for such a plate (6.2.6.1(8) to (13)), the position of bolt rows against
// stiffeners and flanges, the minimum length of a stiffener, the names of the basic joint
// components and the two failure lines of the equivalent T-stub.
//
// Lengths in mm, areas mm² (printed in cm²), forces N (printed in kN), stresses N/mm². An
// operation prints its derivation only with a print list and a detail level above 0 (level 1 the
// short form). Single-threaded: the name buffer and the row positions are module state.
#pragma once

#include <cstdio>

#include "sections/material_record.h"
#include "sections/plate_record.h"

// Rows and stiffeners that the bolt-row rules take at most.
inline constexpr int kMaxBoltRowPositions = 20;

// ω of Table 6.3 for the transformation parameter β; -1 for β outside 0 to 2.
double Calc_Shear_Interaction_Factor(double b_eff, double t_w, double A_vc, double beta,
                                     std::FILE* print_list, int detail);
// ρ of 6.2.6.2: 1 up to λ_p = 0.721, else (λ_p − 0.2)/λ_p².
double Calc_Web_Buckling_Factor(double b_eff_c, double d_w, double E, double t_w, double f_y,
                                std::FILE* print_list, int detail);
// The shear area of the column web panel: A_vc as given (nothing printed).
double Web_Panel_Shear_Area(double A_vc, int flag, double h, double t_fo, double t_fu,
                            double t_w, std::FILE* print_list, int detail);
// A_vc with one supplementary web plate b_s × min(t_s, t_wc) (t_s below 0.1 counts as t_wc); more
// plates count as one. The further width and the switch do not change it.
double Calc_Reinforced_Shear_Area(double A_vc, int plates, double b_s, double t_s,
                                  double further_width, double t_wc, int flag,
                                  std::FILE* print_list, int detail);
// The rules for a supplementary web plate (its thickness, its width against 40·ε·t_s, h_wc and
// the welds, its steel); a rule of EN 1993-1-8 not kept sets the pending note. 1 when the plate
// is wider than h_wc, else 0.
int Check_Supplementary_Web_Plate(const PlateRecord* plate, double a_s, double t_wc, double d_c,
                                  double h_wc, const MaterialRecord* column, int markers,
                                  std::FILE* print_list, int full);

// The bolt rows (first row at z, then the spacings) against the stiffeners or flanges (the first
// at z + b, then the spacings), each holding a zone of t/2 + c/2 + w either side. 1 when a row
// lies in a zone (each finding printed and, with the message flag, shown), or for more than 20
// rows or stiffeners; else 0.
int Check_Bolt_Row_Position(int* rows, const double* row_spacings, double first_row,
                            int stiffeners, const double* stiffener_spacings,
                            double first_stiffener, const double* thicknesses,
                            const double* additions, double c, std::FILE* print_list,
                            int message_flag);
// The row count cut to the leading rows at or above the last stiffener's zone (nothing without a
// stiffener, for one row, or for more than 20 rows or stiffeners).
void Limit_Bolt_Rows_To_Stiffener(int* rows, const double* row_spacings, double first_row,
                                  int stiffeners, const double* stiffener_spacings,
                                  double first_stiffener, const double* thicknesses,
                                  const double* additions, double c);

// l_min = 0.5·F_Ed/(t·τ_Rd) + r against the stiffener plate's length (kind 1: a stiffener "st",
// else a rib "R"). 1 when it is too short or for γ_M0, f_y or t below 0.001 (then silent), else
// 0; l_min into the result cell when one is given.
int Check_Stiffener_Min_Length(int kind, const PlateRecord* stiffener, double r, double t,
                               double F_Ed, double f_y, double gamma_M0, const char* index,
                               double* result, std::FILE* print_list, int detail);

// The name of a basic joint component (long or short form), in a buffer of this module that the
// next call overwrites.
const char* Basic_Component_Name(unsigned number, int short_form);

// The red lines of an equivalent T-stub whose effective length or resistance cannot be found.
void Print_TStub_Length_Failure(std::FILE* print_list);
void Print_TStub_Resistance_Failure(std::FILE* print_list);

// Small helpers of the connection checks.
double _Rect_Elastic_Modulus(double b, double h);  // b·h²/6
double _Rect_Plastic_Modulus(double b, double h);  // b·h²/4
int _In_Range_0_To_2_5(double x);                  // 1 for 0.001 < x < 2.5
// result[0] = start, result[i] = result[i − 1] + steps[i − 1] for i = 1 .. n − 1.
void _Accumulate_Positions(int n, double* result, double start, const double* steps);
