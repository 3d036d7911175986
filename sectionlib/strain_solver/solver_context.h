// The module context that the methods of the strain-plane solver share with their callbacks,
// and the helpers they have in common. Internal to the solver.
#pragma once

#include "sectionlib/solver/hybrid_solver.h"

#include <cstdint>

#include "sectionlib/general/strain_plane.h"

struct GeneralSection;
struct SolverTolerance;

struct SolverContext {
  GeneralSection* section = nullptr;
  double scale = 1.0;       // reinforcement scale handed to the integration
  double tolerance_sq = 1e-8;  // bound of the squared residual length
  double yc = 0.0;          // reference point of the moments
  double zc = 0.0;
  double weights[4] = {1.0, 1.0, 1.0, 1.0};
  const double* target = nullptr;  // of the current solve (weighted or moved by the method)
  long function_count = 0;
  long jacobian_count = 0;
  bool counting = false;
  double utilisation = 1.0;  // target utilisation of the load-ray methods
  // Unit target and three unit vectors orthogonal to it and to each other.
  double unit_target[4] = {1.0, 0.0, 0.0, 0.0};
  double basis[3][4] = {};
  bool basis_built = false;
  // The design of the reinforcement scale.
  double lower_scale = 0.0;
  double upper_scale = 0.0;
  double ln_lower = 0.0;
  double ln_upper = 0.0;
  double safety_factor = 0.0;
};

SolverContext& Solver_Context();

// The tolerance record or the defaults.
SolverTolerance Tolerance_Or_Default(const SolverTolerance* tolerance);

// Variables (−eps0, k cos, k sin[, lambda]) and planes; the plane's angle lies in [0, 2π), and a
// plane without curvature has angle 0.
StrainPlane Plane_From_Variables(const double* x, int n);
void Variables_From_Plane(const StrainPlane& plane, double* x, int n);

// The largest positive strain-limit ratio of the plane; false when it cannot be formed.
bool Plane_Utilisation(GeneralSection* section, const StrainPlane& plane, double* out);

// Moves the moments of a force vector to the point (yc, zc): My − zc N, Mz + yc N.
void Move_Moments(double* f, double yc, double zc);
double Dot4(const double* a, const double* b);

// The equation weights of the context's section for the target, and the elastic start plane.
void Calc_Equation_Weights(const double target[4]);
void Elastic_Start_Plane(const double target[4], StrainPlane* plane);

// The direction basis from the target (the context's target when null).
void Build_Direction_Basis(const double* target);
// A start (alpha, d) of the ultimate state whose resultant points along the target.
void Estimate_Ultimate_State(GeneralSection* section, const double target[4], double scale,
                             double yp, double zp, double* alpha, double* d);

// Squared length of n values.
double Sum_Of_Squares(const double* v, int n);

// Iterates the n plane variables (3 or 4) from the plane with the hybrid solver, counting
// iterations against the tolerance record's limit; the plane becomes the last iterate. Gives the
// solver's code; the iterations and the residual norm come back through the pointers.
int Iterate_Plane_Variables(HybridCallback callback, int n, const SolverTolerance& tol,
                            StrainPlane* plane, std::int32_t* iterations, double* residual_norm);

// (resultants · target)/(target · target) over the first `parts` components, or 1e10 when
// |resultants · target| >= 1e10 (target · target), which includes a zero target.
double Ray_Load_Factor(const double* resultants, const double* target, int parts);

// The allowed change of d per step of the ultimate-state method, and the step hook that
// shrinks a step (pd, palpha) to it and to 0.35 rad.
double Ultimate_State_Step_Limit(double d);
void Shrink_Ultimate_State_Step(double d, double* step);

// Reference magnitudes of the section's resistance for the target and the plastic centroid.
void Calc_Reference_Resultants(GeneralSection* section, const double target[4], double scale,
                               double rho[4], double* yp, double* zp);
// The magnification L of a target that is small against the reference magnitudes (1 when it is
// not small, at most 1e6).
double Small_Target_Magnification(const double target[4], const double rho[4]);
