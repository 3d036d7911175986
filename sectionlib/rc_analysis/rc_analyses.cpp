// The reinforced-concrete analyses of a strain plane and of given forces.

#include <cmath>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/ultimate_strain_states.h"
#include "sectionlib/rc_analysis/rc_steps.h"

namespace {

// Strain-limit ratios at which the resistance is taken from the load-factor solver, and at
// which it fails; the smallest load factor it accepts.
constexpr double kLimitRatioTolerated = 1.2;
constexpr double kLoadFactorAccepted = 0.995;

// The moved forces' target and the concrete values (slots 20 and 21): the common start of the
// force analyses.
bool Prepare_Forces(GeneralSection* section, GeneralSectionForces* forces,
                    SectionAnalysisResult* result, ConcreteValues* concrete, double target[4]) {
  if (section == nullptr || forces == nullptr || result == nullptr) return false;
  if (Concrete_Values(section, concrete, result) == 0) return false;
  // Needs the concrete centroid, so it follows Concrete_Values. The caller's forces are changed in
  // place and stay moved even if a solver fails later; a repeated analysis has to start from a
  // fresh copy.
  Move_Forces_To_Origin(forces, concrete->y, concrete->z);
  Forces_Target(*forces, target);
  return true;
}

// The strain plane of the fibre strains and, for the state, its resultants and concrete values.
bool Plane_Of_Fibres(GeneralSection* section, const FibreStrains* fibres, std::int32_t choice,
                     SectionAnalysisResult* result, StrainPlane* plane) {
  // The result is not used here, but testing it lets the callers write slots without a test of
  // their own.
  if (section == nullptr || fibres == nullptr || result == nullptr) return false;
  return Strain_Plane_From_Fibre_Strains(section, fibres, choice, plane) != 0;
}

// Slots 8, 12, 14 to 17, 9 to 11 and the point states of the found plane.
int Store_Plane_State(GeneralSection* section, const StrainPlane& plane,
                      SectionAnalysisResult* result) {
  // Stops at the first step that fails; the slots stored before it keep their new values.
  Store_Plane_Slots(plane, result);
  if (Store_Extreme_Fibre_Slots(section, plane, result) == 0) return 0;
  if (Store_Neutral_Axis_Slots(section, plane, result) == 0) return 0;
  return _Store_Point_States(section, plane, result);
}

double Distance(double y1, double z1, double y2, double z2) {
  return std::hypot(y2 - y1, z2 - z1);
}

// The slots have a layout of their own here: 3 to 5 and 6 to 8 each take a force and its point, 9
// the distance of the two points, 10 and 11 depths across the neutral axis. Slots 13 to 16 are
// only scratch space, which the caller clears.
int Lever_Arm_Steps(GeneralSection* section, const StrainPlane& plane,
                    SectionAnalysisResult* result) {
  ForceCentres centres;
  if (Calc_Force_Centres(section, &plane, 1.0, &centres) == 0) return 0;
  double* slot = result->slot;
  for (int i = 0; i < 3; ++i) {
    slot[3 + i] = centres.value[3 + i];
    slot[6 + i] = centres.value[i];
  }
  const double f_c = slot[3], f_t = slot[6];
  // A lever arm needs a force on both sides; with one of them missing it is 0.
  slot[9] = f_c != 0.0 && f_t != 0.0 ? Distance(slot[4], slot[5], slot[7], slot[8]) : 0.0;
  // No force at all counts as success, and the neutral axis is not asked for.
  if (f_c == 0.0 && f_t == 0.0) return 1;
  double axis[3];
  if (Strain_Plane_Neutral_Axis(section, &plane, axis) == 0) return 0;
  // The mark shows whether the search stored a point: _Find_Extreme_Points can succeed without
  // writing these slots, for instance when the greatest bar strain is exactly 0. A mark still
  // there means failure.
  for (int i = 13; i <= 16; ++i) slot[i] = 1e10;
  if (_Find_Extreme_Points(section, plane, result) == 0) return 0;
  for (int i = 13; i <= 16; ++i)
    if (slot[i] == 1e10) return 0;
  const double phi = axis[0], y_n = axis[1], z_n = axis[2];
  const double y_a = slot[13], z_a = slot[14], y_b = slot[15], z_b = slot[16];
  // Signed distances from point a, measured at right angles to the direction (cos phi, sin phi):
  // first to the axis, then to point b. With phi = π, z_a = 0, z_n = 20 and z_b = 45 they are 20
  // and 45; with phi = 0 both are negative.
  slot[10] = (y_n - y_a) * std::sin(phi) - (z_n - z_a) * std::cos(phi);
  slot[11] = (y_b - y_a) * std::sin(phi) - (z_b - z_a) * std::cos(phi);
  return 1;
}

}  // namespace

int Calc_RC_State_For_Strain(GeneralSection* section, const FibreStrains* fibres,
                             std::int32_t fibre_choice, SectionAnalysisResult* result) {
  StrainPlane plane;
  if (!Plane_Of_Fibres(section, fibres, fibre_choice, result, &plane)) return 0;
  double resultants[4];
  // Integrated before anything is stored, so a failure up to here leaves the result untouched.
  if (Integrate_Section_Forces(section, &plane, 1.0, resultants) == 0) return 0;
  Store_Plane_Slots(plane, result);
  ConcreteValues concrete;
  if (Concrete_Values(section, &concrete, result) == 0) return 0;
  // The resultants refer to the origin; the centroid turns their moments into those about the
  // concrete's centre.
  Store_Resultant_Slots(resultants, concrete.y, concrete.z, 1.0, result);
  return Store_Plane_State(section, plane, result);
}

// On success the forces are overwritten with the resultants of the plane found, whose moments
// refer to the origin, while slots 3 to 5 hold them about the concrete centroid.
int Calc_RC_Resistance(GeneralSection* section, GeneralSectionForces* forces,
                       SectionAnalysisResult* result) {
  ConcreteValues concrete;
  double target[4];
  if (!Prepare_Forces(section, forces, result, &concrete, target)) return 0;
  PlaneSolution solution;
  if (Solve_Strain_Plane_Retry(section, target, 1.0, &kRCSolverTolerance, &solution, 0) == 0)
    return 0;
  StrainPlane plane = solution.plane;
  StrainLimitRatios ratios;
  if (Calc_Strain_Limit_Ratios(section, &plane, &ratios) == 0) return 0;
  const double ratio = ratios.value[2];
  // A ratio up to 1 keeps the first plane. With 1.1 the second solver has to reach a load factor
  // above 0.995 and its plane replaces the first; from 1.2 on the analysis fails without trying
  // it.
  if (ratio > 1.0) {
    // Beyond the limit strains: the load-factor solver must carry the forces nearly whole.
    if (ratio >= kLimitRatioTolerated) return 0;
    LoadRayResult ray;
    if (Solve_Strain_Plane(section, target, 1.0, &kRCSolverTolerance, &ray, 0) == 0) return 0;
    // Written as a negation so that a load factor that is not a number is refused too.
    if (!(ray.load_factor > kLoadFactorAccepted)) return 0;
    plane = ray.plane;
  }
  Store_Plane_Slots(plane, result);
  if (Store_Extreme_Fibre_Slots(section, plane, result) == 0) return 0;
  double resultants[4];
  if (Integrate_Section_Forces(section, &plane, 1.0, resultants) == 0) return 0;
  Store_Forces(resultants, forces);
  Store_Resultant_Slots(resultants, concrete.y, concrete.z, 1.0, result);
  if (Store_Neutral_Axis_Slots(section, plane, result) == 0) return 0;
  return _Store_Point_States(section, plane, result);
}

int Calc_RC_Strain_For_Forces(GeneralSection* section, GeneralSectionForces* forces,
                              SectionAnalysisResult* result) {
  ConcreteValues concrete;
  double target[4];
  if (!Prepare_Forces(section, forces, result, &concrete, target)) return 0;
  LoadRayResult ray;
  if (Solve_Strain_Plane(section, target, 1.0, &kRCSolverTolerance, &ray, 0) == 0) return 0;
  // The resultants belong to the forces times the load factor, so they are divided by it: with
  // factor 2 a normal force of -3000 is stored as -1500. A factor of 0 stores zeros.
  Store_Resultant_Slots(ray.resultants, concrete.y, concrete.z, Inverse_Or_Zero(ray.load_factor),
                        result);
  result->slot[6] = ray.load_factor;
  return Store_Plane_State(section, ray.plane, result);
}

int Calc_RC_Lever_Arm(GeneralSection* section, const FibreStrains* fibres,
                      std::int32_t fibre_choice, SectionAnalysisResult* result) {
  StrainPlane plane;
  if (!Plane_Of_Fibres(section, fibres, fibre_choice, result, &plane)) return 0;
  const int ok = Lever_Arm_Steps(section, plane, result);
  // Clears the scratch points after success and failure alike, so that no marks or coordinates
  // reach the caller.
  for (int i = 13; i <= 16; ++i) result->slot[i] = 0.0;
  return ok;
}

// Does not move the moments as the analyses above do: the forces must already refer to the origin,
// and they are left unchanged. The plane is written only on success.
int Solve_RC_Strain_Plane(GeneralSection* section, GeneralSectionForces* forces,
                          StrainPlane* plane) {
  if (section == nullptr || forces == nullptr || plane == nullptr) return 0;
  double target[4];
  Forces_Target(*forces, target);
  PlaneSolution solution;
  if (Solve_Strain_Plane_Retry(section, target, 1.0, &kRCSolverTolerance, &solution, 0) == 0)
    return 0;
  *plane = solution.plane;
  return 1;
}
