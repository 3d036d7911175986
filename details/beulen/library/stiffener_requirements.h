// The preconditions of a buckling panel's check: flange-induced buckling of the web excluded
// (EN 1993-1-5 section 8, and web-induced buckling of a flange), the requirements of the
// transverse stiffeners that bound the panel (section 9.2.1, 9.3.3 and a rigid end post) and of
// its longitudinal stiffeners (torsional buckling, and the minimum-stiffness checks made during
// the calculation). Each gives true when the precondition is not met. Lengths in mm, stresses
// in N/mm².
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"

// Mode 0: the plate is the web and A_other the compression flange's area A_fc; mode 1: the plate
// is a flange and A_other the web's area in compression. σ_1, σ_2 give the plate's class; r the
// radius of a flange curved in elevation (0: straight). False without A_other.
bool Check_Flange_Induced_Buckling(const PlateRecord* plate, int internal, double A_other,
                                   double sigma_1, double sigma_2, int no_relief, double gamma_M0,
                                   double r, int mode, std::FILE* print_list, int detail);

// The transverse stiffener on the web (t, h_w as its width, a_1 as its length) beside a panel of
// length a_2 (below 0.001: as long as a_1) under the web's edge stresses σ_1, σ_2; the web's
// longitudinal stiffeners (or none) add their force to the compression the stiffener restrains.
bool Check_Transverse_Stiffeners(const ProfileRecord* stiffener, const PlateRecord* web,
                                 double a_2, double sigma_1, double sigma_2, double gamma_M1,
                                 int rigid_end_post, std::FILE* print_list, int detail,
                                 const PanelStiffenerBlock* longitudinal);
// I_p of the stiffener about the line where it meets the plate, mm⁴.
double Calc_Stiffener_Polar_Inertia(const ProfileRecord* stiffener);

// Torsional buckling of the longitudinal stiffener on the plate (E, f_y), and the module's flag
// of a failed minimum-stiffness check.
bool Check_Longitudinal_Stiffeners(const ProfileRecord* stiffener, const PlateRecord* plate,
                                   std::FILE* print_list, int detail);
