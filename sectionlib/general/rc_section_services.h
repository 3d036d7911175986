// The reinforced-concrete analyses of a general section, which the section-analysis dispatcher
// (section_analysis.h) runs on the selected section. They belong to the material-laws
// subsystem; until it provides them, the definitions here compute nothing, say so on standard
// output and give 0.
#pragma once

#include <cstdint>

#include "sectionlib/general/ultimate_strain_states.h"

struct GeneralSection;

// The result record of an analysis: 22 slots, then the stresses and the strains of up to 256
// points of the section.
inline constexpr int kAnalysisSlots = 22;
inline constexpr int kAnalysisPoints = 256;
struct SectionAnalysisResult {
  double slot[kAnalysisSlots];  // slots 0 to 2: the given N, My, Mz
  double stress[kAnalysisPoints];
  double strain[kAnalysisPoints];
};

// N, My, Mz and a fourth slot of flags (0).
struct GeneralSectionForces {
  double n;
  double my;
  double mz;
  double fourth;
};

// The design data of Calc_RC_Design; the dispatcher fills the first three values.
struct RCDesignParams {
  double value[4];
};

// Fibre choice of the two fibre-strain analyses.
inline constexpr std::int32_t kFibresConcreteEdges = 16;      // both fibres on the concrete
inline constexpr std::int32_t kFibresConcreteAndSteel = 32;   // concrete edge and outermost steel

// Each fills the result and gives not 0 on success.
int Calc_RC_State_For_Strain(GeneralSection* section, const FibreStrains* fibres,
                             std::int32_t fibre_choice, SectionAnalysisResult* result);
int Calc_RC_Lever_Arm(GeneralSection* section, const FibreStrains* fibres,
                      std::int32_t fibre_choice, SectionAnalysisResult* result);
int Calc_RC_Resistance(GeneralSection* section, GeneralSectionForces* forces,
                       SectionAnalysisResult* result);
int Calc_RC_Strain_For_Forces(GeneralSection* section, GeneralSectionForces* forces,
                              SectionAnalysisResult* result);
int Calc_RC_Design(GeneralSection* section, GeneralSectionForces* forces,
                   const RCDesignParams* design, SectionAnalysisResult* result);
