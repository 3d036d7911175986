// The reinforcement design of a reinforced-concrete section: the scale of the marked steel
// groups at which the section carries the forces times the global safety factor.

#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/ultimate_strain_states.h"
#include "sectionlib/rc_analysis/rc_steps.h"

namespace {

// Below these the trial scale, the steel area and the concrete area count as none.
constexpr double kSmallest = 0.0001;

// The values of the design data.
struct Design {
  double trial_scale;
  double upper_scale;
  double steel_area;
  double safety_factor;
};

Design Design_Of(const RCDesignParams& params) {
  return {params.value[0], params.value[1], params.value[2], params.value[3]};
}

// The final plane at the scale s with its load factor: slots 6, 8, 12, 18, the resultants into
// the forces and slots 3 to 5 about (y, z), the extreme fibres and the point states.
int Store_Design(GeneralSection* section, const StrainPlane& plane, double load_factor,
                 double scale, double y, double z, GeneralSectionForces* forces,
                 SectionAnalysisResult* result) {
  result->slot[6] = load_factor;
  Store_Plane_Slots(plane, result);
  result->slot[18] = scale;
  double resultants[4];
  if (Integrate_Section_Forces(section, &plane, scale, resultants) == 0) return 0;
  Store_Forces(resultants, forces);
  Store_Resultant_Slots(resultants, y, z, Inverse_Or_Zero(load_factor), result);
  if (Store_Extreme_Fibre_Slots(section, plane, result) == 0) return 0;
  return _Store_Point_States(section, plane, result);
}

// The direct step: a trial solution at the scale a gives q = f_a / γ, the scale a / q the final
// solution. 0 when a precondition or a step fails.
int Direct_Design(GeneralSection* section, GeneralSectionForces* forces, const Design& design,
                  double area, double y, double z, SectionAnalysisResult* result) {
  const double a = design.trial_scale, steel = design.steel_area;
  if (a < kSmallest || !(steel > 0.0) || area < kSmallest) return 0;
  double target[4];
  Forces_Target(*forces, target);
  LoadRayResult trial;
  if (Solve_Strain_Plane(section, target, a, &kRCSolverTolerance, &trial, 0) == 0) return 0;
  double gamma = 0.0;
  const double given = design.safety_factor >= kSmallest ? design.safety_factor : 0.0;
  if (Design_Safety_Factor(section, &trial.plane, given, &gamma, nullptr) == 0) return 0;
  const double q = trial.load_factor / gamma;
  if (!(q > 1.0)) return 0;
  // a / q, formed through the required reinforcement ratio in per cent.
  const double s = area / steel * 0.01 * (steel / area * (a * 100.0) / q);
  LoadRayResult final_state;
  if (Solve_Strain_Plane(section, target, s, &kRCSolverTolerance, &final_state, 0) == 0) return 0;
  return Store_Design(section, final_state.plane, final_state.load_factor, s, y, z, forces,
                      result);
}

}  // namespace

int Calc_RC_Design(GeneralSection* section, GeneralSectionForces* forces,
                   const RCDesignParams* params, SectionAnalysisResult* result) {
  if (section == nullptr || forces == nullptr || params == nullptr || result == nullptr) return 0;
  ConcreteValues concrete;
  if (Concrete_Values(section, &concrete, result) == 0) return 0;
  Move_Forces_To_Origin(forces, concrete.y, concrete.z);
  const Design design = Design_Of(*params);
  const GeneralSectionForces moved = *forces;
  if (Direct_Design(section, forces, design, concrete.area, concrete.y, concrete.z, result) != 0)
    return 1;
  // The design solver of the engine, on the forces as they were before the direct step.
  *forces = moved;
  double target[4];
  Forces_Target(*forces, target);
  const DesignLimits limits = {design.trial_scale, design.upper_scale, design.steel_area,
                               design.safety_factor};
  DesignResult found;
  if (Solve_Design_Strain_Plane(section, target, &limits, &kRCSolverTolerance, &found) == 0 ||
      (found.design_code & kDesignSolveFailed) != 0)
    return 0;
  return Store_Design(section, found.ray.plane, found.ray.load_factor, found.reinforcement_scale,
                      concrete.y, concrete.z, forces, result);
}

int Calc_RC_Design_Step(GeneralSection* section, GeneralSectionForces* forces,
                        const RCDesignParams* params, const double section_values[3],
                        SectionAnalysisResult* result) {
  if (section == nullptr || forces == nullptr || params == nullptr || section_values == nullptr ||
      result == nullptr)
    return 0;
  return Direct_Design(section, forces, Design_Of(*params), section_values[0], section_values[1],
                       section_values[2], result);
}
