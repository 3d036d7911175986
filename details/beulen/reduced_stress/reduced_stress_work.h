// The working values that the two halves of the reduced stress method share during one check.
// Internal to the method.
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/profile_record.h"
#include "sections/web_shear_stress.h"

struct _ReducedStressWork {
  BucklingPanel* panel;
  std::FILE* list;
  int detail;
  ProfileRecord section;  // the working section after shear lag
  double h, t_w, b_fo, t_fo, b_fu, t_fu;
  double r_o, r_u;  // corner sizes at the top and bottom of the web
  double A, z_s, y_s, I_y, I_z, A_vy;
  double h_w, c_fo, c_fu;  // clear web depth and flange plate widths
  bool box;          // "Rechteck" or "Hohlkasten"
  bool biaxial_box;  // a biaxial "Hohlkasten"
  double N, M, M_z, V, V_y, M_x;
  bool transverse;   // the transverse load counts
  double sigma_o, sigma_u;
  double sigma_ol, sigma_or, sigma_ul, sigma_ur;
  double tau;
  WebShearStress web;  // the web's elastic τ under V_z (its derivation for the print)
  double tau_yo, tau_yu, tau_zl, tau_zr;
  double sigma_z;
  double W_t;
  int error;
};

// The edge stresses of plate k (the web next to the top and the bottom flange, a box flange at the
// outer faces of the webs and their corners) and its τ, from the section stresses; with given
// stress rows the web takes the given state, and so do the flanges when `given_for_flanges`.
void _Plate_Edge_Stresses(const _ReducedStressWork& w, int k, bool given_for_flanges,
                          double* sigma_1, double* sigma_2, double* tau);

// The plate checks, the preconditions and the total (the second half of the method); gives the
// method's result.
int _Check_Reduced_Stress_Plates(_ReducedStressWork& w);
