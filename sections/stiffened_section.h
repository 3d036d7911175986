// A girder with longitudinal stiffeners: the girder profile, up to three rows of equal
// stiffeners (web, top flange, bottom flange), the ineffective zones of the plate-buckling
// method and up to 49 stress points. The callers build one on their own stack for each use.
// Lengths in mm, stresses in N/mm².
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/profile_record.h"

inline constexpr int kStiffenerRowMax = 199;
inline constexpr int kStressPointsMax = 49;

// One row of equal longitudinal stiffeners.
struct StiffenerRow {
  std::int32_t count;  // at most 199
  ProfileRecord profile;
  // positions[0]: distance of the first stiffener from the row's reference; positions[i]: from
  // stiffener i - 1 to stiffener i.
  double positions[200];
  std::int32_t subpanel_codes[201];  // filled and read by the plate-buckling checks
  std::int32_t side;                 // web stiffeners: 0 towards +y, 1 towards -y, 2 both sides
};

// The ineffective zones of the subpanels of one row; subpanel i lies before stiffener i.
struct GapRow {
  double gap_width[201];
  double gap_centre[201];
};

struct SectionStressPoint {
  std::int32_t kind;     // negative: inactive
  std::int32_t flags;    // 0x20 top flange, 0x40 bottom flange, 0x80 web or plate
  std::int32_t line_id;  // the engine line that holds the point; 0 none
  double y, z;
  double sigma, tau, sigma_v;
};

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
