// Reinforced-concrete analyses of a general section (built in sectionlib/rc_analysis/): a
// section of a concrete outline and bars, and the five analyses that the section-analysis
// dispatcher (section_analysis.h) runs on the selected section by case number:
//   1 Calc_RC_State_For_Strain   the state of a strain plane given by two fibre strains
//   2 Calc_RC_Resistance         the strain state under forces; failure when they are too large
//   3 Calc_RC_Strain_For_Forces  the strain plane of the load-factor solver and its load factor
//   4 Calc_RC_Design             the scale of the marked steel groups for forces times γ
//   5 Calc_RC_Lever_Arm          compression and tension resultants, lever arm, depths
// The concrete is the part whose law has law type 1, the steel law type 2. Forces are given about
// the centroid of the concrete parts; cases 2 to 4 move them in place to the section's origin
// (and cases 2 and 4 overwrite them with the resultants of the final plane). Every solve uses the
// tolerance {1e-6, 100}. The analyses give 1 on success and 0 on failure, without a message; the
// result then keeps what was written before the failing step.
//
// Result slots (cases 1 to 4 | case 5):
//   0-2   the given forces (written by the dispatcher)
//   3-5   resultants N, My, Mz about the concrete centroid | F_c and its centre y, z
//   6     load factor (cases 3, 4) | F_t;  7, 8: -, plane direction in degrees | centre of F_t
//   9-11  neutral-axis direction (degrees) and foot point (cases 1 to 3) | lever arm, depth of
//         the compression zone, effective depth
//   12    strain at the origin;  14-17 steel minimum, concrete minimum, concrete maximum, steel
//         maximum (case 5: 13 to 16 are 0 on return);  18 reinforcement scale (case 4)
//   20,21 concrete centroid (cases 1 to 4);  point arrays: strain and stress at every point.
#pragma once

#include <cstdint>

#include "sectionlib/general/ultimate_strain_states.h"

struct GeneralSection;
struct StressStrainLine;
struct StrainPlane;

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

// The design data of Calc_RC_Design: trial scale a, the upper scale of the design solver, the
// steel area A_s and the safety factor γ (below 0.0001: from the largest steel strain, 1.75 from
// 3 per mille on, rising linearly to 2.1 at 0 and below). The dispatcher fills the first three.
struct RCDesignParams {
  double value[4];
};

// Fibre choice of the two fibre-strain analyses.
inline constexpr std::int32_t kFibresConcreteEdges = 16;      // both fibres on the concrete
inline constexpr std::int32_t kFibresConcreteAndSteel = 32;   // concrete edge and outermost steel

// A section of the outline (n points, n above 2: one area group, id 1, of a copy of the concrete
// law, nodes 1 to n, edges 1 to n closing it) and m bars (node ids from 1 again, point group
// i + 2 of a copy of the steel law with the bar's area). A missing law without outline or bars
// is the built-in "B25" or "BSt 500 SA". None for missing inputs or a failed step (nothing is
// left allocated then). The caller frees it with Free_General_Section.
GeneralSection* Build_RC_Section(std::int32_t id, int n, const double* outline_y,
                                 const double* outline_z, int m, const double* bar_y,
                                 const double* bar_z, const double* bar_area,
                                 const StressStrainLine* concrete_law,
                                 const StressStrainLine* steel_law);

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
// The direct step of Calc_RC_Design with the caller's section values {area, centroid y, z}:
// forces taken as they are, no fallback, no slots 20 and 21 or neutral axis.
int Calc_RC_Design_Step(GeneralSection* section, GeneralSectionForces* forces,
                        const RCDesignParams* design, const double section_values[3],
                        SectionAnalysisResult* result);
// The strain plane {direction, strain at the origin, curvature, fourth} for the forces alone.
int Solve_RC_Strain_Plane(GeneralSection* section, GeneralSectionForces* forces,
                          StrainPlane* plane);
