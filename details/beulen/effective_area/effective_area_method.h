// The effective cross-section method of EN 1993-1-5 for one buckling panel ("Verfahren der
// wirksamen Querschnittsfläche"): gross section with shear lag, extreme stresses and class, the
// effective cross-section with its resistances and the plate-buckling utilisation η_1, shear
// buckling η_3 and its interaction, transverse load η_2 and its interactions, the preconditions
// and the total; and the effective areas of a plate with longitudinal stiffeners, which the
// effective cross-section takes per subpanel and stiffener. Lengths in mm, forces in N, moments
// in Nmm, stresses in N/mm², compression positive.
#pragma once

#include <cstdio>

#include "details/beulen/library/effective_width.h"
#include "details/beulen/panel/buckling_panel.h"

// What the effective areas of a stiffened plate need besides its plate part, and what they give.
// The gross subpanel widths go to the shared table of subpanel widths.
struct StiffenedPlateAreas {
  double gamma_M1;          // rotation capacity of a compressed stiffener
  int skip_preconditions;   // no wall and no rotation checks
  int precondition_failed;  // set when a closed stiffener's walls or a rotation capacity fail
  // Per subpanel i = 0 … n: effective parts at its lower and upper edge, effective width,
  // compressed width.
  double lower[kPanelSubpanelCount];
  double upper[kPanelSubpanelCount];
  double effective[kPanelSubpanelCount];
  double compressed[kPanelSubpanelCount];
  // Per stiffener j = 0 … n − 1: A_st,eff of stiffener j + 1 (A_st in tension).
  double stiffener_area[kPanelDistanceCount];
};

// The plate part carries the plate (t, width b, length a, material), σ_1 at its upper and σ_2 at
// its lower edge, the no-relief flag and γ_M0 of the class checks, the source of α_cr with the
// plate's α_cr, the stiffener block (count, section, distances, numbers, subpanel α_cr) and the
// orthotropic flag. Gives 0, or 1 when a compressed subpanel has no effective width or a
// stiffener's reduction factor is not positive; a negative stiffener count gives 0 at once.
int Calc_Stiffener_Effective_Areas(PlatePart* part, StiffenedPlateAreas* areas,
                                   std::FILE* print_list, int detail);

// Checks the panel and writes its six results, the total U and the precondition flags; the
// sketches flag and the scale (below 0.001 automatic) draw the effective cross-section, the
// additional-information flag adds the plastic moduli and every iteration step. Gives 0 when the
// check ran (or had nothing to check), 1 when it cannot be carried out or the total is not
// computable.
int Calc_Effective_Area_Method(BucklingPanel* panel, std::FILE* print_list, int detail,
                               int sketches, double sketch_scale, int additional);

// The effective cross-section of EN 1993-1-5 4.3 of the panel's girder under the panel's N and M,
// formed as the method forms it (its shear lag, stiffeners, and with the separate-values switch
// A_eff under N alone and W_eff under M alone; the plates reduced that are of class 4 under N and
// M at once), without a print and without the checks that follow: the gross A and z_s, A_eff with
// the shift e_N of its centroid from the gross one (downwards positive), the moduli W_eff at the
// mid-planes of the top and the bottom flange, the second moment of area I_eff and the centroid
// z_s,eff (from the top) of the section under M, and the largest class of its plates, the one its
// reductions follow (4: the section is reduced). Gives 0, or 1 when the profile type is not
// admitted, nothing acts, or no effective section can be formed.
struct EffectiveCrossSection {
  double A = 0.0, z_s = 0.0;
  double A_eff = 0.0, W_eff_o = 0.0, W_eff_u = 0.0, e_N = 0.0;
  double I_eff = 0.0, z_s_eff = 0.0;
  int section_class = 0;
};
int Calc_Effective_Cross_Section(BucklingPanel* panel, EffectiveCrossSection* section);
