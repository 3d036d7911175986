// The shared context of the strain-plane solver, its counters and common helpers.

#include "sectionlib/strain_solver/solver_context.h"

#include <cmath>
#include <numbers>

#include "sectionlib/general/strain_limit_hull.h"
#include "sectionlib/general/ultimate_strain_states.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"

// Holds the one context object, created on the first call, and the conversions and vector helpers
// built around it. A solve turns its start plane into plain variables, lets the hybrid solver
// iterate them through a callback and turns the last iterate back into a plane. Because the
// context is a single mutable object, its target, basis and counters keep their values from one
// call to the next until something overwrites them.
SolverContext& Solver_Context() {
  static SolverContext context;
  return context;
}

SolverTolerance Tolerance_Or_Default(const SolverTolerance* tolerance) {
  return tolerance != nullptr ? *tolerance : kDefaultSolverTolerance;
}

StrainPlane Plane_From_Variables(const double* x, int n) {
  StrainPlane plane{0.0, -x[0], 0.0, n >= 4 ? x[3] : 0.0};
  const double q = x[1] * x[1] + x[2] * x[2];
  // Without curvature the angle has no meaning, so k and angle keep 0.
  if (q > 0.0) {
    plane.k = std::sqrt(q);
    plane.angle = std::atan2(x[2], x[1]);
    // atan2 gives −π to π; −0.5, for example, becomes 2π − 0.5.
    if (plane.angle < 0.0) plane.angle += 2.0 * std::numbers::pi;
  }
  return plane;
}

// A negative k does not survive the round trip: k = −1 at angle 0 comes back as k = 1 at angle π.
void Variables_From_Plane(const StrainPlane& plane, double* x, int n) {
  x[0] = -plane.eps0;
  x[1] = plane.k * std::cos(plane.angle);
  x[2] = plane.k * std::sin(plane.angle);
  if (n >= 4) x[3] = plane.lambda;
}

bool Plane_Utilisation(GeneralSection* section, const StrainPlane& plane, double* out) {
  StrainLimitRatios ratios;
  // On failure out stays untouched.
  if (Calc_Strain_Limit_Ratios(section, &plane, &ratios) == 0) return false;
  *out = ratios.value[1];
  return true;
}

void Move_Moments(double* f, double yc, double zc) {
  const double n = f[0];
  // With N = 100, yc = 25 and zc = 15, My drops by 1500 and Mz grows by 2500.
  f[1] -= zc * n;
  f[2] += yc * n;
}

double Dot4(const double* a, const double* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

double Sum_Of_Squares(const double* v, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += v[i] * v[i];
  return s;
}

void Reset_Solver_Counters() {
  Solver_Context().function_count = 0;
  Solver_Context().jacobian_count = 0;
}

void Get_Solver_Counters(long* functions, long* jacobians) {
  if (functions != nullptr) *functions = Solver_Context().function_count;
  if (jacobians != nullptr) *jacobians = Solver_Context().jacobian_count;
}

// Returns the previous setting as 0 or 1, so that a caller can restore it.
int Set_Solver_Counting(int on) {
  const int previous = Solver_Context().counting ? 1 : 0;
  Solver_Context().counting = on != 0;
  return previous;
}

void Build_Direction_Basis(const double* target) {
  SolverContext& c = Solver_Context();
  const double* t = target != nullptr ? target : c.target;
  double u[4] = {1.0, 0.0, 0.0, 0.0};
  if (t != nullptr) {
    const double len = std::sqrt(Dot4(t, t));
    if (len > 0.0)
      for (int i = 0; i < 4; ++i) u[i] = t[i] / len;
  }
  for (int i = 0; i < 4; ++i) c.unit_target[i] = u[i];
  // Leave out the axis of the largest component (the higher index on equal values).
  int left_out = 0;
  // The largest component of a unit 4-vector is at least 0.5, so the three remaining axes and u
  // are linearly independent.
  for (int i = 1; i < 4; ++i)
    if (std::fabs(u[i]) >= std::fabs(u[left_out])) left_out = i;
  int b = 0;
  for (int axis = 0; axis < 4 && b < 3; ++axis) {
    if (axis == left_out) continue;
    double v[4];
    // u has length 1, so u[axis] is the axis's projection on it.
    for (int i = 0; i < 4; ++i) v[i] = (i == axis ? 1.0 : 0.0) - u[axis] * u[i];
    for (int p = 0; p < b; ++p) {
      const double d = Dot4(v, c.basis[p]);
      for (int i = 0; i < 4; ++i) v[i] -= d * c.basis[p][i];
    }
    double len = std::sqrt(Dot4(v, v));
    // The negated test also catches a NaN length.
    if (!(len > 1e-12)) {
      for (int i = 0; i < 4; ++i) v[i] = i == axis ? 1.0 : 0.0;
      len = 1.0;
    }
    for (int i = 0; i < 4; ++i) c.basis[b][i] = v[i] / len;
    ++b;
  }
  c.basis_built = true;
}

int Iterate_Plane_Variables(HybridCallback callback, int n, const SolverTolerance& tol,
                            StrainPlane* plane, std::int32_t* iterations, double* residual_norm) {
  double x[4] = {};
  Variables_From_Plane(*plane, x, n);
  double fvec[4] = {};
  double fjac[16] = {};
  double wa[34];
  int count = 0;
  // The default tolerance 1e-4 is passed as 1e-7. The work length follows n(n + 13)/2: 24 for n =
  // 3, 34 for n = 4.
  const int code = Solve_Hybrid_System(callback, nullptr, n, x, fvec, fjac, n, 0.001 * tol.tolerance,
                                       tol.max_iterations, HybridLimit::kIterations, wa,
                                       n == 3 ? 24 : 34, &count);
  *plane = Plane_From_Variables(x, n);
  *iterations = count;
  *residual_norm = std::sqrt(Sum_Of_Squares(fvec, n));
  return code;
}
