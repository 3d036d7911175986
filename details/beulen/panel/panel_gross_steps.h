// Steps that both buckling methods take on the gross section of a panel before they check its
// plates: the bending moment moved to the centroid of the stiffened section, shear lag of the
// flanges, and the critical load factors of the subpanels of a stiffened plate from the
// eigenvalue tool. Lengths in mm, forces in N, moments in Nmm, stresses in N/mm².
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"

// M += N·(z_s of the panel's girder − z_s of the stiffened gross section of `section`), printed
// (detail ≥ 1) with the shift and, when the section's centroid moved sideways, the note that skew
// bending is not considered. Gives 0, or the failure of the section values (with its red line).
int Move_Moment_To_Stiffened_Section(const BucklingPanel* panel, const ProfileRecord* section,
                                     double N, double* M, std::FILE* print_list, int detail);

// Shear lag over L_e narrows the flange widths of `section` by the annex's note (2 or 3); box
// flanges with stiffeners move their first stiffener with the edge. The reduced stress method
// prints α_0 of note 2 in full detail only and the heading also without flanges. Gives 0, or 1
// (with a red line) for an annex note that gives no effective width or a stiffener outside it.
int Apply_Panel_Shear_Lag(BucklingPanel* panel, ProfileRecord* section, double L_e,
                          std::FILE* print_list, int detail, int reduced_stress);

// α_cr of every subpanel of the stiffened plate (t, width b from the upper edge, length a) under
// σ_1 at its upper and σ_2 at its lower edge, τ and σ_z over l at the upper (or, with `bottom`,
// the lower) edge, into the block; subpanels without stress are skipped. Printed as
// ",  α_cr,i = " items after the plate's own value, `first_line` of them on the current line and
// six on every further one.
void Calc_Subpanel_Critical_Loads(const PlateRecord* plate, double sigma_1, double sigma_2,
                                  double tau, double sigma_z, int bottom, double l,
                                  PanelStiffenerBlock* block, std::FILE* print_list,
                                  int first_line);
