// The reduced stress method of EN 1993-1-5, section 10, for one buckling panel ("Methode der
// reduzierten Spannungen"): the stresses of the girder section, the check of every plate (the
// outstand flanges of I and T sections, the web, the flanges of a box) by the interaction of its
// stress components with one slenderness, subpanels and overall panel of a stiffened plate, the
// preconditions and the total. Lengths in mm, stresses in N/mm², compression positive.
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"

// One plate under check.
struct ReducedStressPanel {
  PlateRecord* plate;  // material, t, width b, length a; the check changes b (and a) while it works
  int plate_kind;      // 1 internal plate, 0 outstand
  double sigma_a;      // at edge a, where a load on the top flange acts (web: next to the top flange)
  double sigma_b;      // at the opposite edge b
  double tau;
  double sigma_z;  // at the loaded edge
  int column_like;  // examine the interaction with column-like buckling
  double gamma_M0;
  double gamma_M1;
  PanelStiffenerBlock stiffeners;  // count 0 for an unstiffened plate
  // Annex A.2: the subpanels beside the governing stiffener and its stress, and the same for a
  // second stiffener in the compression zone (all 0 without one).
  double b_1, b_2, sigma_sl;
  double b_1_second, b_2_second, sigma_sl_second;
  double l_eff;  // over which σ_z acts
  double a_R;    // distance of two loads, for the eigenvalue tool
  int source;    // 0 EN formulas, 1 eigenvalue tool, 2 given α_cr
  double given_alpha_cr;
  int end_post;     // 0 none, 1 rigid, 2 non-rigid
  int tool_switch;  // the eigenvalue tool's last switch
  int location;     // 0 span, 1 intermediate support, 2 girder end
  double s_s;
  double c;
  double t_f;  // of the loaded flange
  int load_on_bottom_flange;  // 0 σ_z at edge a, 1 at edge b, other: at neither
  int skip_precondition_checks;
  int orthotropic;
  int precondition_output;  // set when local buckling of a stiffener is not excluded
};

// The utilisation of the plate by (10.5); 0 when nothing is to be verified, −1 when the critical
// load factor cannot be determined for a stress that is present.
double Check_Buckling_Panel(ReducedStressPanel* panel, std::FILE* print_list, int detail);
// The reduction factor between plate-like and column-like behaviour (EN 1993-1-5, 4.5.4) of the
// plate with λ̄, the edge stresses σ_b and σ_a, σ_sl, σ_cr,p and ρ; the index names ρ in the print
// ("" longitudinal, "z" transverse); ξ goes through the pointer when one is given.
double Interpolate_Rho_Column(const ReducedStressPanel* panel, std::FILE* print_list,
                              double lambda, double sigma_b, double sigma_a, double sigma_sl,
                              double sigma_cr_p, double rho, int detail, const char* index,
                              int source, int orthotropic, double* xi_out);
// A plate with longitudinal stiffeners: its subpanels, the walls of closed stiffeners and the
// overall panel. The largest utilisation, or −1 when a subpanel or the overall panel could not be
// checked.
double Classify_Panels(ReducedStressPanel* panel, std::FILE* print_list, int detail);

// Checks the panel; the section switch adds the plastic moduli to the section values. Writes U
// and the precondition flags (the six results stay 0). Gives 0 when the check ran or had nothing
// to check, 1 on an error.
int Calc_Reduced_Stress_Method(BucklingPanel* panel, std::FILE* print_list, int detail,
                               int section_switch);
