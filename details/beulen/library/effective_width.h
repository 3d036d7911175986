// Effective widths of plate parts: an unstiffened subpanel or flange outstand classified by its
// c/t ratio and, in class 4, reduced and split as EN 1993-1-5 Tables 4.1 and 4.2 prescribe; and
// the reduction factor of a plate with its stiffener block. Lengths in mm, stresses in N/mm²,
// compression positive.
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"

// One plate part, filled by the caller; b_e1 and b_t,eff are results.
struct PlatePart {
  PlateRecord* plate;  // t, width b, length a, material
  int internal;        // 1 supported on both edges, 0 outstand (σ_1 at the supported edge)
  double sigma_1, sigma_2;
  int interaction;     // examine the interaction with column-like buckling
  int no_class_relief; // the class-3 limit is not relaxed by σ_com,Ed
  double gamma_M0;
  int source;          // of α_cr: 0 EN formula, 1 eigenvalue tool, 2 given
  double alpha_cr;     // given or known
  int tool_option;     // handed to the eigenvalue tool
  double b_e1;         // effective width next to the first edge (outstand: all of it)
  double b_t_eff;      // width of the tension zone; 0 without one
  // Stiffened plate:
  double b_p;     // width of the whole panel
  double b_1, b_2;  // subpanels beside the stiffener
  double b_eff_sl;  // effective plate width attributed to the stiffener
  double sigma_sl;
  const PanelStiffenerBlock* stiffeners;
  int orthotropic;  // counts only with three or more stiffeners
};

// b_c,eff, the effective width of the compressed zone; writes b_e1 and b_t,eff. A part in tension
// keeps its width b.
double Calc_Effective_Width(PlatePart* part, std::FILE* print_list, int detail);
// The reduction factor of the stiffened plate; 1 without compression.
double Calc_Stiffened_Plate_Reduction(PlatePart* part, std::FILE* print_list, int detail);
// True when the plate part is in class 4 (the class-3 limit relaxed by the larger edge stress
// unless the no-relief flag is set).
bool Is_Plate_Part_Class4(const PlateRecord* plate, int internal, double sigma_1, double sigma_2,
                          int no_relief, double gamma_M0, std::FILE* print_list, int detail);
