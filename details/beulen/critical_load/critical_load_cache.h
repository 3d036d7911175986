// The elastic critical load factors the eigenvalue tool computed in this program run, found
// again by plate, stresses and stiffeners within 0.001 (lengths in mm, stresses in N/mm²).
#pragma once

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"

// Look-up (α_cr ≤ 0.001): the stored α_cr of the first entry that matches the request, or −1.
// Store (α_cr > 0.001): a matching entry answers with its stored value; otherwise the request
// is stored with α_cr and −1 comes back. At most 99 results are kept; later ones are not stored.
// The key holds every input of the factor: the plate (b, a, t, E, ν), the stresses, the
// transverse load (its length, distance and edge only when σ_z acts), the number of stiffeners
// (a request without a block has none and matches only an entry without stiffeners) and, with
// stiffeners, their section (dimensions, section values, material), distances, the
// suppress-local mode that acts (only without shear and transverse load) and the stiffener foot
// mode in force.
double Cache_Critical_Load_Factor(const PlateRecord* plate, int bottom,
                                  const PanelStiffenerBlock* block, double sigma_lower,
                                  double sigma_upper, double tau, double sigma_z, double l,
                                  double a_R, double alpha_cr, int suppress);

// Forgets every stored result: the window calls it when the position changes; the tests too.
void Clear_Critical_Load_Cache();
