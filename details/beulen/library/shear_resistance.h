// The shear buckling resistance of a web panel to EN 1993-1-5 section 5: the web's contribution
// from χ_w, the flanges' contribution with their moment resistance, the upper limit, and the
// plastic moment resistance with the axial-force reduction of EN 1993-1-1 6.2.9.1. Forces in N,
// moments in Nmm, lengths in mm, stresses in N/mm².
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"

struct ShearPanel {
  PlateRecord* web;  // t_w, panel length a, f_yw, E, ν; its width is h_w
  PlateRecord* flange_1;  // top flange: b_f, t_f, f_yf, E
  PlateRecord* flange_2;  // bottom flange
  double A_f1, A_f2;      // effective flange areas (0: no flange)
  double h_w;
  int webs;
  const PanelStiffenerBlock* stiffeners;  // of the web, or none
  double b_1, b_2;
  double tau_Ed;
  double alpha_cr;  // given or known
  int end_post;     // 0 none, 1 rigid, other non-rigid
  int source;       // 0 EN formula, 1 eigenvalue tool, 2 given α_cr
  int width_rule;
  double N_Ed;  // compression positive
  double M_Ed;
  double gamma_M0, gamma_M1;
  double V_bw_Rd;  // result: the contribution of all webs
  // Set when the web plate is one subpanel of the web (its width b' enters the slenderness, the
  // web's depth h_w the resistance): the lines of the resistance then print the h_w they use.
  bool subpanel;
};

// V_b,Rd; writes V_bw,Rd. −1 when the critical shear stress cannot be determined (a failed tool
// run, or the stored failure α_cr below −0.001 of a combined run).
double Calc_Shear_Buckling_Resistance(ShearPanel* panel, std::FILE* print_list, int detail);
// M_f,Rd of the two flanges, reduced by N_Ed above 0.1 N.
double Calc_Flange_Moment_Resistance(const PlateRecord* flange_1, double A_f1,
                                     const PlateRecord* flange_2, double A_f2, double h_w,
                                     double gamma_M0, double N_Ed, std::FILE* print_list,
                                     int detail);
// M_pl,Rd of the girder, reduced by N_Ed above 0.1 N.
double Calc_Plastic_Moment_Resistance(const ProfileRecord* girder, double h_w, double gamma_M0,
                                      double N_Ed, std::FILE* print_list, int detail);
