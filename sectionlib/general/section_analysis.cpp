// The section-analysis dispatcher over the selected general section.

#include "sectionlib/general/section_analysis.h"

#include <numbers>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/general_section_values.h"
#include "sectionlib/general/rc_section_services.h"

namespace {

// Keeps one selected section in module variables and runs a numbered reinforced-concrete analysis
// on it. Select_Analysis_Section fills the variables; Run_Section_Analysis reads them, turns the
// plain input array into the structure its case needs and calls the matching Calc_RC function. A
// selection must come first and serves further runs until it is replaced or released. Only the
// pointer is kept, with no reference taken here, so the section has to outlive its selection.
GeneralSection* g_section = nullptr;
bool g_selected = false;
std::int32_t g_mode = 1;

constexpr std::int32_t kAnalysisInvalidation =
    kSectionFrameValid | kSectionLimitsValid | kSectionLawsValid | kSectionInitialStrainsExamined;

double Area_Of(GeneralSection* section, std::int32_t filter) {
  GeneralSectionValues values;
  Calc_General_Section_Values(section, filter, 0, &values);
  return values.value[kValueArea];
}

}  // namespace

int Select_Analysis_Section(GeneralSection* section, std::int32_t mode, int release) {
  if (release != 0) Release_Analysis_Section();
  if (section == nullptr) return 0;
  g_section = section;
  g_selected = true;
  g_mode = mode;
  return 1;
}

int Release_Analysis_Section() {
  const bool had = g_selected;
  g_section = nullptr;
  g_selected = false;
  return had ? 1 : 0;
}

int Run_Section_Analysis(int analysis_case, const double* input, SectionAnalysisResult* result) {
  if (result != nullptr) *result = SectionAnalysisResult{};
  if (!g_selected || g_section == nullptr) return 0;
  GeneralSection* section = g_section;
  // Setters such as Set_Node_Position and Exchange_Group_Law_Params clear no validity bit, so the
  // prepared data is marked out of date before each analysis.
  Invalidate_General_Section(section, kAnalysisInvalidation);
  if (input == nullptr || result == nullptr) return 0;
  int ok = 0;
  switch (analysis_case) {
    case 1:
    case 5: {
      const FibreStrains fibres = {input[0] * std::numbers::pi / 180.0, input[1], input[2], 0.0};
      const std::int32_t choice = input[3] == 1.0 ? kFibresConcreteEdges : kFibresConcreteAndSteel;
      ok = analysis_case == 1 ? Calc_RC_State_For_Strain(section, &fibres, choice, result)
                              : Calc_RC_Lever_Arm(section, &fibres, choice, result);
      break;
    }
    case 2:
    case 3:
    case 4: {
      GeneralSectionForces forces = {input[0], input[1], input[2], 0.0};
      // The analyses take the forces about the centroid of the concrete groups; forces given
      // about the section's origin are moved there.
      if (g_mode == 1) {
        // With n = -100 and a centroid at y = 0.1, z = 0.2, my grows by 20 and mz falls by 10.
        GeneralSectionValues values;
        Calc_General_Section_Values(section, kFilterOneSided, 1, &values);
        forces.my -= forces.n * values.value[kValueCentroidZ];
        forces.mz += forces.n * values.value[kValueCentroidY];
      }
      result->slot[0] = forces.n;
      result->slot[1] = forces.my;
      result->slot[2] = forces.mz;
      if (analysis_case == 2) {
        ok = Calc_RC_Resistance(section, &forces, result);
      } else if (analysis_case == 3) {
        ok = Calc_RC_Strain_For_Forces(section, &forces, result);
      } else {
        // For concrete 0.3, steel 0.002, input[4] = 2 and input[5] = 0.5 the first two design
        // values are 150 * 0.01 * 2 = 3 and 0.3 * 100 * 0.5 = 15. A section without scaled steel
        // gets 0 for the first, which avoids the division by zero.
        const double steel = Area_Of(section, kFilterScaledSteel);
        const double concrete = Area_Of(section, kFilterOneSided);
        const RCDesignParams design = {
            {steel > 0.0 ? concrete / steel * 0.01 * input[4] : 0.0, concrete * 100.0 * input[5],
             input[3], 0.0}};
        ok = Calc_RC_Design(section, &forces, &design, result);
      }
      break;
    }
    default:
      break;
  }
  if (ok == 0) *result = SectionAnalysisResult{};
  return ok != 0 ? 1 : 0;
}
