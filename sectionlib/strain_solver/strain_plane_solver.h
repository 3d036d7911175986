// The strain-plane solver of a general section.
//
// Three kinds of question are answered, all with Powell's hybrid method (hybrid_solver.h):
// - the direct solve: the strain plane whose resultants (N, My, Mz, R4 about the section's
//   origin) equal a given target;
// - the load ray: the ultimate strain state whose resultant points along a target and whose
//   strains just reach the limit strains of the materials; its load factor is the multiple of
//   the target that the section carries (a plane method, an ultimate-state method and a driver
//   that combines them with a stepping of the load through direct solves);
// - the retry of a direct solve from the ultimate state, and the design of the reinforcement
//   scale for a target times the global safety factor of DIN 1045 (7.88).
//
// Units are those of the general section (cm, mm/m, kN/m²). Strain planes are {angle, eps0, k,
// lambda}; lambda is the multiplier of the groups' initial strains and is solved for only while
// those are active (Initial_Strain_Active). Status words are the hybrid method's code plus one:
// 0 converged (the weighted residual met the tolerance), 1 improper input, 2 a relative step
// below the method's tolerance, 3 the iteration limit, 4 tolerance too small, 5 no progress.
//
// All methods share one module context (not thread-safe); a solve must not start inside
// another solve's callback.
#pragma once

#include <cstdint>

#include "sectionlib/general/strain_plane.h"
#include "sectionlib/general/ultimate_strain_states.h"

struct GeneralSection;

struct SolverTolerance {
  double tolerance;             // bound of the length of the weighted residual vector
  std::int32_t max_iterations;  // below 1 means 200
};
// Used when a caller passes no tolerance record.
inline constexpr SolverTolerance kDefaultSolverTolerance = {1e-4, 100};

// Flag bit 0 of every solve: the record's plane (or alpha and d) is the start value.
inline constexpr std::int32_t kSolveStartGiven = 1;

struct PlaneSolution {
  StrainPlane plane;
  double residual_norm;
  std::int32_t iterations;
  std::int32_t status;
};

struct LoadRayResult {
  StrainPlane plane;
  double resultants[4];  // of the returned plane, about the section origin
  double residual_norm;
  std::int32_t iterations;
  double load_factor;  // (resultants · target)/(target · target)
  double utilisation;
  std::int32_t status;
};

struct UltimateStateResult {
  double alpha;  // in [0, 2π) on return
  double d;      // domain parameter, not bounded by the solve
  double resultants[4];
  double residual_norm;
  std::int32_t iterations;
  double load_factor;  // over N, My and Mz
  std::int32_t status;
};

struct DesignLimits {
  double lower_scale;  // negative counts as 0
  double upper_scale;  // below the lower one counts as the lower one
  double unused;
  double safety_factor;  // 0 or less: the strain-dependent factor
};

// Codes of a design.
inline constexpr std::int32_t kDesignMet = 0;
inline constexpr std::int32_t kDesignLowerBound = 1;
inline constexpr std::int32_t kDesignNotReached = 2;
inline constexpr std::int32_t kDesignSolveFailed = 4096;

struct DesignResult {
  LoadRayResult ray;
  double reinforcement_scale;
  std::int32_t design_code;
};

// Direct solve; the record is always written. 1 when converged (status 0).
int Solve_Strain_Plane_Direct(GeneralSection* section, const double target[4],
                              const SolverTolerance* tolerance, double scale,
                              PlaneSolution* solution, std::int32_t flags);

// Ultimate state along the load ray by the strain-plane variables, moments compared about the
// reference point (yp, zp); m is the utilisation the state must have. 1 when converged; the
// load factor is then negative when the resultant points against the target.
int Solve_Load_Ray_Plane(GeneralSection* section, const double target[4],
                         const SolverTolerance* tolerance, double scale, double yp, double zp,
                         LoadRayResult* result, std::int32_t flags, double m);

// Ultimate state along the load ray by the direction and domain parameter of the ultimate
// strain states. 1 when converged.
int Solve_Ultimate_State(GeneralSection* section, const double target[4],
                         const SolverTolerance* tolerance, double scale, double yp, double zp,
                         UltimateStateResult* result, std::int32_t flags);

// The load-ray driver with the target utilisation 1, and with a given one. 1 when a state was
// found; 0 for a missing argument (nothing written) or when no state was found.
int Solve_Strain_Plane(GeneralSection* section, const double target[4], double scale,
                       const SolverTolerance* tolerance, LoadRayResult* result,
                       std::int32_t flags);
int Solve_Strain_Plane_Driver(GeneralSection* section, const double target[4], double scale,
                              const SolverTolerance* tolerance, LoadRayResult* result,
                              std::int32_t flags, double m);
// The ultimate-state method alone, with the driver's reference point and magnification of
// small targets; the load factor refers to the caller's target.
int Solve_Ultimate_State_Magnified(GeneralSection* section, const double target[4], double scale,
                                   const SolverTolerance* tolerance, UltimateStateResult* result,
                                   std::int32_t flags);

// Direct solve, and when it fails, direct solves started from the ultimate state along the
// load ray scaled down to the target. 1 when a direct solve converged.
int Solve_Strain_Plane_Retry(GeneralSection* section, const double target[4], double scale,
                             const SolverTolerance* tolerance, PlaneSolution* solution,
                             std::int32_t flags);
// The reinforcement scale at which the ultimate state along the load ray carries the target
// times the safety factor. 1 when the result's status is 0.
int Solve_Design_Strain_Plane(GeneralSection* section, const double target[4],
                              const DesignLimits* limits, const SolverTolerance* tolerance,
                              DesignResult* result);
// The global safety factor for the plane: the given one when above 0, else 1.75 above a steel
// strain of 3 mm/m, rising linearly to 2.1 at 0 and staying 2.1 below. Gives the result of
// Get_Extreme_Fibres, 1 when the given factor is used and no record is asked for, 0 for a
// missing section or plane (out is then the given factor).
int Design_Safety_Factor(GeneralSection* section, const StrainPlane* plane, double given,
                         double* out, ExtremeFibres* fibres);

// Diagnostic counters of residual and Jacobian evaluations; counting is off at start.
void Reset_Solver_Counters();
void Get_Solver_Counters(long* functions, long* jacobians);
int Set_Solver_Counting(int on);
