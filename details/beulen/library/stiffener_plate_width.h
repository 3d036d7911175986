// The strip of plate that acts with a longitudinal stiffener: from each of the two subpanels
// beside it, the part of its compressed width that EN 1993-1-5 Table 4.1 places next to the
// stiffener (b_1,inf and b_2,sup of Annex A).
#pragma once

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"

// The width in mm, without the stiffener's own foot, from the plate's thickness t and panel
// width b (over which the edge stresses σ_a and σ_b are given), the stress σ_c at the stiffener's
// centre line (compression positive) and the clear widths d_a and d_b of the subpanels on the
// σ_a and the σ_b side, each from the stiffener's foot edge. 0 for a stiffener not in compression.
double Calc_Stiffener_Plate_Width(const PlateRecord* plate, const PanelStiffenerBlock* block,
                                  double sigma_a, double sigma_b, double sigma_c, double d_a,
                                  double d_b);
