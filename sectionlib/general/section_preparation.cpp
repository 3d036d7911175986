// Preparation of a general section: node frame coordinates, strain limits, law pieces and the
// examination of the groups' initial strains.

#include "sectionlib/general/section_preparation.h"

#include <algorithm>
#include <cmath>

#include "sectionlib/general/frame_work.h"
#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

// Brings the derived data of a section up to date before it is integrated. Prepare_General_Section
// clears the validity bits the caller names and then redoes just the parts whose bit is clear, so
// repeated calls on an unchanged section cost little. The strain limits come from the section's
// materials, the initial-strain flag from its groups.
constexpr std::int32_t kPreparationBits =
    kSectionFrameValid | kSectionLimitsValid | kSectionLawsValid | kSectionInitialStrainsExamined;

// The four strain limits of the section's lines. A family without lines takes the other
// family's pair; without any line all four are 0.
void Compute_Strain_Limits(GeneralSection* section) {
  // The start values lie at the far ends so that the first line found replaces them. Two-sided
  // laws with epsu of 5 and 25 end at -25 and 25.
  double one_sided_compression = kUnboundedStrain;
  double one_sided_peak = -kUnboundedStrain;
  double two_sided_compression = kUnboundedStrain;
  double two_sided_tension = -kUnboundedStrain;
  bool one_sided = false;
  bool two_sided = false;
  const int count = Section_Material_Count(section);
  for (int i = 0; i < count; ++i) {
    const StressStrainLine* line = Section_Material_At(section, i);
    if (line == nullptr) continue;
    const double limit = std::fabs(line->params.epsu);
    if (Is_One_Sided_Law(line)) {
      one_sided = true;
      one_sided_compression = std::min(one_sided_compression, -limit);
      one_sided_peak = std::max(one_sided_peak, line->params.epsD);
    } else {
      two_sided = true;
      two_sided_compression = std::min(two_sided_compression, -limit);
      two_sided_tension = std::max(two_sided_tension, limit);
    }
  }
  // These branches keep the start values out of the stored limits. With two-sided laws alone,
  // limits of -25 and 25 are stored for both families.
  if (!one_sided && !two_sided) {
    one_sided_compression = one_sided_peak = two_sided_compression = two_sided_tension = 0.0;
  } else if (!one_sided) {
    one_sided_compression = two_sided_compression;
    one_sided_peak = two_sided_tension;
  } else if (!two_sided) {
    two_sided_compression = one_sided_compression;
    two_sided_tension = one_sided_peak;
  }
  section->strain_limits[kOneSidedCompressionLimit] = one_sided_compression;
  section->strain_limits[kOneSidedPeakStrain] = one_sided_peak;
  section->strain_limits[kTwoSidedCompressionLimit] = two_sided_compression;
  section->strain_limits[kTwoSidedTensionLimit] = two_sided_tension;
  section->flags |= kSectionLimitsValid;
}

}  // namespace

int Check_Group_Initial_Strains(GeneralSection* section) {
  if (section == nullptr) return 0;
  // Cleared first, so that a section whose initial strains were removed does not keep the flag.
  section->flags &= ~kSectionHasInitialStrains;
  const std::int32_t mode = Get_Initial_Strain_Mode();
  // The mode is shared by all sections, so it is switched on only for the test and put back
  // afterwards; leaving the loop by break still reaches that line.
  Set_Initial_Strain_Mode(kInitialStrainModeOn);
  const int count = Section_Group_Count(section);
  for (int i = 0; i < count; ++i) {
    const SectionGroup* group = Section_Group_At(section, i);
    if (group != nullptr && Group_Initial_Strain_Active(&group->initial_strain) != 0) {
      section->flags |= kSectionHasInitialStrains;
      break;
    }
  }
  Set_Initial_Strain_Mode(mode);
  section->flags |= kSectionInitialStrainsExamined;
  return 1;
}

int Prepare_General_Section(GeneralSection* section, std::int32_t bits) {
  if (section == nullptr) return 0;
  // Bits outside the four preparation bits are ignored; 0 keeps everything that is still valid.
  section->flags &= ~(bits & kPreparationBits);
  int result = 1;
  // Called every time because it also compares the frame itself, not just the bit.
  Update_Node_Frame(section);
  if ((section->flags & kSectionLimitsValid) == 0) Compute_Strain_Limits(section);
  if ((section->flags & kSectionLawsValid) == 0) {
    // Rebuilding the law pieces makes the hull out of date as well.
    section->flags &= ~kSectionHullValid;
    // A failure is remembered but does not stop the initial strains from being examined.
    if (Build_Section_Law_Pieces(section) == 0) result = 0;
  }
  if ((section->flags & kSectionInitialStrainsExamined) == 0 &&
      Check_Group_Initial_Strains(section) == 0)
    result = 0;
  return result;
}
