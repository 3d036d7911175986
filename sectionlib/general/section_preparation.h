// Frames of a general section and its preparation for integration.
//
// Frame coordinates of a point (y, z) in the frame (y0, z0, angle):
//     y' = (y − y0) cos(angle) + (z − z0) sin(angle),  z' = (z − z0) cos(angle) − (y − y0) sin(angle).
// The inverse of a frame (y0, z0, a) is (−(y0 cos a + z0 sin a), y0 sin a − z0 cos a, −a); with
// y0 and z0 both 0 only the angle changes sign.
//
// Before a section is integrated or solved, Prepare_General_Section brings it up to date: the
// nodes' frame coordinates, the section's strain limits, the law pieces of its lines and the
// examination of the groups' initial strains, each only when its validity bit is clear.
#pragma once

#include <cstdint>

#include "sectionlib/general/strain_plane.h"

struct GeneralSection;

// Indices of the section's four strain limits (mm/m).
enum SectionStrainLimit : int {
  kOneSidedCompressionLimit = 0,  // the smallest −|epsu| of the one-sided laws
  kOneSidedPeakStrain = 1,        // the largest epsD of the one-sided laws
  kTwoSidedCompressionLimit = 2,  // the smallest −|epsu| of the two-sided laws
  kTwoSidedTensionLimit = 3,      // the largest |epsu| of the two-sided laws
};

// Copies a frame (source and target may be the same) and inverts the target when flags bit 0
// is set; 1, or 0 for a missing argument.
int Copy_Frame(const SectionFrame* source, SectionFrame* target, std::int32_t flags);
// Sets the section's frame, inverted when flags bit 0 is set; 1, or 0 for a null section.
int Set_Section_Frame(GeneralSection* section, double y0, double z0, double angle,
                      std::int32_t flags);
int Set_Section_Frame_Record(GeneralSection* section, const SectionFrame* frame,
                             std::int32_t flags);

// The linear strain form at a reference point shifted by (dy, dz) and turned by the angle:
// (eps0 + dy ky + dz kz, cos ky + sin kz, cos kz − sin ky, fourth). A null strain gives all zero
// and 0; a null out gives 0.
int Move_Linear_Strain(const LinearStrain* strain, double dy, double dz, double angle,
                       LinearStrain* out);

// Clears `bits` (masked with bits 0, 1, 2 and 16) first, then brings the section up to date;
// 1 when every step succeeded, 0 for a null section or a failed step.
int Prepare_General_Section(GeneralSection* section, std::int32_t bits);
// The examination of the groups' initial strains on its own: sets flag bit 17 when some group
// has an active initial strain (tested with the mode word on), then bit 16. 1, or 0 for null.
int Check_Group_Initial_Strains(GeneralSection* section);
