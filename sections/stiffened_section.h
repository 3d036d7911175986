// A girder with longitudinal stiffeners: the girder profile, up to three rows of equal
// stiffeners (web, top flange, bottom flange), the ineffective zones of the plate-buckling
// method and up to 49 stress points. The callers build one on their own stack for each use.
// Lengths in mm, stresses in N/mm².
#pragma once

#include <cstdint>
#include <cstdio>

#include "sectionlib/thin_walled/stress_points.h"
#include "sections/profile_outline.h"
#include "sections/profile_record.h"

inline constexpr int kStressPointsMax = 49;

struct StiffenedSection {
  ProfileRecord profile;
  StiffenerRow rows[3];  // web, top flange, bottom flange
  GapRow gaps[3];
  std::int32_t mirror;
  std::int32_t point_count;
  SectionStressPoint points[50];
  // The unit-stress coefficients of each point, prepared by the computation without forces and
  // read by the force calls of the same section.
  StressPoint engine_points[50];
};

// The internal forces of a stress call: N (N), M_y (Nmm), V_z (N), M_z (Nmm), V_y (N), M_x (Nmm).
struct StiffenedSectionForces {
  double N, M_y, V_z, M_z, V_y, M_x;
};

// The girder profile and each row's profile initialised, everything else 0.
void Init_Stiffened_Section(StiffenedSection* section);
// All six forces 0.
void Clear_Stiffened_Section_Forces(StiffenedSectionForces* forces);

// Without forces: computes the section values into the girder profile (with the rows, gaps and
// mirror flag) and prepares the active stress points; more than 49 points or more than 199
// stiffeners in a row, section values that cannot be computed (an active point on no line
// included) or a point the engine cannot find give 1, with a red line when a print list is given.
// With forces: σ, τ and σ_v of every active point (N/mm², from N, M_y, M_z, V_y and V_z; the
// torsion, bimoment and warping torsion are not applied, so M_x alone gives 0 everywhere); when
// every force is below 0.001 in magnitude nothing changes. Gives 0, or 1 when a point fails (the
// points behind it keep their stresses).
int Calc_Stiffened_Section(StiffenedSection* section, const StiffenedSectionForces* forces,
                           std::FILE* print_list);

// Checks the girder profile (its result, when not 0, is given back), computes its section values
// with the rows, gaps and mirror flag of the section (no stress points) and prints "Querschnitts-
// werte" with A, z_s, I_y, the sideways shift y_s of the centroid against the checked profile and
// I_z, by the print level (1: heading and values on one line, above: the heading on its own line;
// 0 or no print list: nothing), with the plastic moduli when asked for and computed. Gives 0, or
// 1 when the values cannot be determined. The girder keeps the stiffened section values.
int Print_Profile_Section_Values(StiffenedSection* section, ProfileRecord* girder,
                                 std::FILE* print_list, int print_level, int plastic_moduli);
