// A girder with longitudinal stiffeners: the girder profile, up to three rows of equal
// stiffeners (web, top flange, bottom flange), the ineffective zones of the plate-buckling
// method and up to 49 stress points. The callers build one on their own stack for each use.
// Lengths in mm, stresses in N/mm².
#pragma once

#include <cstdint>
#include <cstdio>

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
};

// The girder profile and each row's profile initialised, everything else 0.
void Init_Stiffened_Section(StiffenedSection* section);
// Computes the section values of the girder profile with the rows, gaps and mirror flag of the
// section and prints "Querschnittswerte" by the print level; 0, or non-zero when they cannot be
// determined. Not built yet: writes that the values were not computed and gives 1.
int Print_Profile_Section_Values(StiffenedSection* section, ProfileRecord* girder,
                                 std::FILE* print_list, int print_level, int plastic_moduli);
