// Section values of a general section: area, centroid, second moments, principal axes and an
// initial-strain measure of the groups of chosen material families, in the section's current
// frame and weighted by each group's multiplier.
//
// They reuse the group integration with fixed unit laws instead of the groups' own lines: a
// constant stress 1 gives area and first moments, sigma = eps with eps = y' the second moments,
// and sigma = eps applied to a group's initial strain the initial-strain value.
#pragma once

#include <cstdint>

#include "sectionlib/general/strain_plane.h"

struct GeneralSection;
struct SectionGroup;

// Indices of the ten values.
enum GeneralSectionValue : int {
  kValueArea = 0,
  kValueCentroidY = 1,
  kValueCentroidZ = 2,
  kValueZZ = 3,  // ∫z'² dA about the frame origin
  kValueYY = 4,  // ∫y'² dA about the frame origin
  kValueYZ = 5,  // ∫y'z' dA about the frame origin
  kValuePrincipal1 = 6,  // about the principal axis nearer to the frame's y' axis
  kValuePrincipal2 = 7,
  kValuePrincipalAngle = 8,  // in [−π/4, π/4]
  kValueInitialStrain = 9,   // Σ multiplier ∫eps_i² dA over groups with an active initial strain
};
struct GeneralSectionValues {
  double value[10];
};

// Group filter word (law types of the groups' lines).
inline constexpr std::int32_t kFilterOneSided = 1;         // law type 1 (concrete)
inline constexpr std::int32_t kFilterScaledSteel = 2;      // law type 2, steel-factor switch on
inline constexpr std::int32_t kFilterUnscaledSteel = 4;    // law type 2, switch off
inline constexpr std::int32_t kFilterOtherLaws = 0x10000;  // any other law type

// Level 1 gives indices 0 to 2, level 2 adds 3 to 8, any other level adds 9; 0 or below counts
// as 1000. 1 when every selected group succeeded (also when none is selected), 0 when a group
// failed; a null out gives 0 and nothing happens, a null section zeroes out and gives 0.
int Calc_General_Section_Values(GeneralSection* section, std::int32_t filter, int level,
                                GeneralSectionValues* out);
// Adds one group's contributions (indices 0 to 5 and 9); a multiplier of 0 adds nothing and
// gives 1; a kind other than 0 to 3 gives 0.
int Group_Section_Values(GeneralSection* section, const SectionGroup* group, int level,
                         GeneralSectionValues* out);
// The mean initial-strain plane of the lines of the selected groups; 0 for a null out or
// section (out zeroed when given), else 1.
int Mean_Initial_Strain_Plane(GeneralSection* section, std::int32_t filter, StrainPlane* out);
// Smallest y, largest y, smallest z, largest z of the section's nodes, in frame coordinates
// when `in_frame` is not 0; a section without nodes leaves out unchanged. 0 for a null section
// or out, else 1.
int Section_Node_Extents(GeneralSection* section, double out[4], int in_frame);
