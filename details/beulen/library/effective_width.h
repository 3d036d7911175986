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
  // The stresses the class takes (EN 1993-1-1 5.5.2(9), Table 5.2): those at the part's two
  // edges under all the forces of the combination at once, with the shift of the plastic
  // distribution under them (sections/plastic_shares.h); without them (class_given 0) σ_1 and
  // σ_2 stand for them and the plastic share is taken as the elastic one. The reduction factor
  // takes σ_1 and σ_2 all the same.
  int class_given;
  double class_sigma_1, class_sigma_2;
  double plastic_shift;
  int part_class;  // result: the class the part was taken in (0 without compression)
  // Stiffened plate:
  double b_p;     // width of the whole panel
  double b_1, b_2;  // subpanels beside the stiffener
  double b_eff_sl;  // effective plate width attributed to the stiffener
  double sigma_sl;
  const PanelStiffenerBlock* stiffeners;
  int orthotropic;  // counts only with three or more stiffeners
};

// b_c,eff, the effective width of the compressed zone; writes b_e1, b_t,eff and the class. A part
// in tension keeps its width b; a part of class 1 to 3 under the stresses of its class is not
// reduced.
double Calc_Effective_Width(PlatePart* part, std::FILE* print_list, int detail);
// The reduction factor of the stiffened plate; 1 without compression.
double Calc_Stiffened_Plate_Reduction(PlatePart* part, std::FILE* print_list, int detail);
// True when the plate part is in class 4 (the class-3 limit relaxed by the larger edge stress
// unless the no-relief flag is set).
bool Is_Plate_Part_Class4(const PlateRecord* plate, int internal, double sigma_1, double sigma_2,
                          int no_relief, double gamma_M0, std::FILE* print_list, int detail);
