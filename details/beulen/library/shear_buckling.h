// The shear buckling pieces of EN 1993-1-5 a web panel's checks combine: k_τ of Annex A.3 with
// and without longitudinal stiffeners, τ_cr, χ_w of Table 5.1, the slenderness limit of 5.1(2),
// and the minimum stiffness of longitudinal stiffeners with the module's flag of a failed check.
// Lengths in mm, stresses in N/mm²; the web plate's width is h_w, its length a.
#pragma once

#include <cstdio>

#include "codepage/codepage.h"
#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"

// I_sl (mm⁴) of n stiffeners with their plate strips (width rule 0: 15·ε·t each side, at most
// half of b_1 and b_2; rule 1: half of b_1 and b_2), checked against 25·I_p of the plate; a
// failure sets the module's flag, with or without a print list.
double Check_Stiffener_Min_Stiffness(const PlateRecord* plate, int n,
                                     const ProfileRecord* stiffener, double b_1, double b_2,
                                     int width_rule, std::FILE* print_list, int detail);
// The printed name of the plate's width: the web's depth h_w, or for one subpanel of a stiffened
// web its own width b' (the plate then enters the slenderness, not the web's depth).
inline constexpr const char* kWebDepthName = "h╬\\w╬r"_cp;
inline constexpr const char* kSubpanelWidthName = "b'";
// k_τ; with the use-count flag the stiffeners count with the block's number and width rule.
double Calc_Shear_Buckling_Coefficient(const PlateRecord* web, const PanelStiffenerBlock* block,
                                       double b_1, double b_2, int use_count, int width_rule,
                                       std::FILE* print_list, int detail,
                                       const char* width_name = kWebDepthName);
// τ_cr,p = k_τ·σ_E.
double Calc_Critical_Shear_Stress(const PlateRecord* web, const PanelStiffenerBlock* block,
                                  double b_1, double b_2, int width_rule, std::FILE* print_list,
                                  int detail, const char* width_name = kWebDepthName);
// χ_w by the end post (1 rigid; 0 none and any other value by the column of the non-rigid end
// post of EN 1993-1-5 Table 5.1) and λ_w, with η of the national annex.
double Calc_Reduction_Factor_Chi_W(int end_post, std::FILE* print_list, int detail,
                                   double lambda_w);
// True when h_w/t_w exceeds 72·ε/η (31/η·ε·√k_τ with stiffeners). The subscript names the
// plate (h and t); a width name given instead prints the width under that name.
bool Check_Shear_Buckling_Needed(const PlateRecord* web, const PanelStiffenerBlock* block,
                                 double b_1, double b_2, int use_count, int width_rule,
                                 std::FILE* print_list, int detail, const char* subscript,
                                 const char* width_name = nullptr);
// η of EN 1993-1-5 5.1(2) from the active national annex; 1 without one.
double Shear_Buckling_Eta();

// The flag of a failed minimum-stiffness check: cleared at the start of each buckling
// calculation, read by the longitudinal stiffener requirements.
void Reset_Stiffener_Stiffness_Flag();
int Stiffener_Stiffness_Failed();
