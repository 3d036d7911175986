// The direct solve: the strain plane whose resultants equal a given target, with the equation
// weights that make the tolerance relative and the elastic start plane.

#include <algorithm>
#include <cmath>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/general_section_values.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/stress_strain_line.h"
#include "sectionlib/solver/hybrid_solver.h"
#include "sectionlib/strain_solver/solver_context.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"

namespace {

constexpr std::int32_t kEveryGroup = -1;

// Gives the solver the weighted resultants minus the weighted target, or their derivatives, for
// three unknowns or for four with the initial strain. The section, scale, reference point, weights
// and target must be in the context before the first call.
void Equilibrium_Callback(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                          int* request) {
  SolverContext& c = Solver_Context();
  if (*request != kHybridResiduals && *request != kHybridJacobian) return;
  const StrainPlane plane = Plane_From_Variables(x, n);
  if (*request == kHybridResiduals) {
    if (c.counting) ++c.function_count;
    double f[4];
    if (Integrate_Section_Forces(c.section, &plane, c.scale, f) == 0) {
      for (int i = 0; i < n; ++i) fvec[i] = 0.0;
      return;
    }
    Move_Moments(f, c.yc, c.zc);
    for (int i = 0; i < n; ++i) fvec[i] = f[i] * c.weights[i] - c.target[i];
    if (Sum_Of_Squares(fvec, n) <= c.tolerance_sq) *request = -1;
    return;
  }
  if (n == 3 && c.counting) ++c.jacobian_count;
  IntegrationResult r;
  if (Integrate_Section_Stiffness(c.section, &plane, c.scale, &r) == 0) {
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) fjac[j * ldfjac + i] = 0.0;
    return;
  }
  // Tangents get the same shift and weights as the resultants, so the Jacobian belongs to the
  // residuals above; the constant target drops out. The first unknown is −eps0, hence the changed
  // sign.
  for (int j = 0; j < n; ++j) {
    double d[4] = {r.tangent[j][0], r.tangent[j][1], r.tangent[j][2], r.tangent[j][3]};
    Move_Moments(d, c.yc, c.zc);
    const double sign = j == 0 ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) fjac[j * ldfjac + i] = sign * d[i] * c.weights[i];
  }
}

}  // namespace

// Chooses the weights so that the weighted target has length 1, which makes the tolerance
// relative. With an area of 4 and N = −100 alone, a is 0.25, s is 2500 and the first weight 0.01,
// so N becomes −1. The section is read from the context and must be set there first.
void Calc_Equation_Weights(const double target[4]) {
  SolverContext& c = Solver_Context();
  GeneralSectionValues v{};
  Calc_General_Section_Values(c.section, kEveryGroup, 3, &v);
  const double area = v.value[kValueArea];
  const double yc = v.value[kValueCentroidY];
  const double zc = v.value[kValueCentroidZ];
  const double i1 = v.value[kValuePrincipal1];
  const double i2 = v.value[kValuePrincipal2];
  const double j = v.value[kValueInitialStrain];
  const double a = area > 0.0 ? 1.0 / area : 1.0;
  const double b = i1 * i1 + i2 * i2 > 0.0 ? 1.0 / std::sqrt(i1 * i1 + i2 * i2) : 1.0;
  const double cc = j > 0.0 ? 1.0 / j : 1.0;
  const double my = target[1] - zc * target[0];
  const double mz = target[2] + yc * target[0];
  const double s = a * target[0] * target[0] + b * (my * my + mz * mz) + cc * target[3] * target[3];
  if (s > 0.0) {
    c.weights[0] = std::sqrt(a / s);
    // Both moments share one weight, so the measure does not depend on how the moment is split
    // between the axes.
    c.weights[1] = c.weights[2] = std::sqrt(b / s);
    c.weights[3] = std::sqrt(cc / s);
  } else {
    // A zero target has no length to relate to; the tolerance then acts as an absolute one.
    for (double& w : c.weights) w = 1.0;
  }
}

// Takes the direction of the curvature from the elastic bending of the section, but its size from
// the section's dimensions and not from the load. The solver only needs a start with a sensible
// direction and small strains.
void Elastic_Start_Plane(const double target[4], StrainPlane* plane) {
  SolverContext& c = Solver_Context();
  *plane = StrainPlane{0.0, -1e-4, 0.0, 0.0};
  GeneralSectionValues v{};
  Calc_General_Section_Values(c.section, kEveryGroup, 2, &v);
  const double area = v.value[kValueArea];
  const double yc = v.value[kValueCentroidY];
  const double zc = v.value[kValueCentroidZ];
  const double i1 = v.value[kValuePrincipal1];
  const double i2 = v.value[kValuePrincipal2];
  const double theta = v.value[kValuePrincipalAngle];

  Prepare_General_Section(c.section, 0);
  bool any = false;
  double lowest = 0.0;
  double highest = 0.0;
  for (int i = 0; i < Section_Group_Count(c.section); ++i) {
    const SectionGroup* group = Section_Group_At(c.section, i);
    if (group == nullptr || group->material == nullptr) continue;
    const std::uint32_t type = group->material->typ & kLawTypeMask;
    if (type != 1 && type != 2) continue;
    const double e = group->material->initial_plane.eps0;
    lowest = any ? std::min(lowest, e) : e;
    highest = any ? std::max(highest, e) : e;
    any = true;
  }
  // The strain aimed at in the centroid offsets the middle of the initial strains found in the
  // groups of type 1 and 2. With values from 0 to 2 it is −1.0001.
  const double eps_c = any ? -1e-4 - (lowest + highest) / 2.0 : -1e-4;

  const double my = target[1] - zc * target[0];
  const double mz = target[2] + yc * target[0];
  // Moments are turned into the principal axes, where each divided by its own inertia gives its
  // curvature component; with unequal inertias the curvature therefore leaves the direction of the
  // moment.
  const double m1 = my * std::cos(theta) + mz * std::sin(theta);
  const double m2 = mz * std::cos(theta) - my * std::sin(theta);
  const double c1 = m1 / (i1 > 0.0 ? i1 : 1.0);
  const double c2 = m2 / (i2 > 0.0 ? i2 : 1.0);
  if (c1 != 0.0 || c2 != 0.0) {
    plane->angle = theta + std::atan2(c2, c1);
    const double g = std::sqrt(i1 * i1 + i2 * i2) / (area > 0.0 ? area : 1.0);
    plane->k = g >= 1e-4 ? 0.01 / std::sqrt(g) : 1.0;
  }
  // eps_c belongs to the centroid while eps0 belongs to the origin, so the share of the curvature
  // between the two points is taken off.
  plane->eps0 = eps_c - plane->k * (yc * std::cos(plane->angle) + zc * std::sin(plane->angle));
}

// Fills the context, chooses a start plane and iterates until the resultants match the target.
// With kSolveStartGiven the plane in `solution` is an input; without it that plane is overwritten.
int Solve_Strain_Plane_Direct(GeneralSection* section, const double target[4],
                              const SolverTolerance* tolerance, double scale,
                              PlaneSolution* solution, std::int32_t flags) {
  if (solution == nullptr) return 0;
  solution->status = 1;
  if (section == nullptr || target == nullptr) return 0;
  SolverContext& c = Solver_Context();
  Prepare_General_Section(section, 0);
  const int n = Initial_Strain_Active(section) != 0 ? 4 : 3;
  const SolverTolerance tol = Tolerance_Or_Default(tolerance);
  c.tolerance_sq = tol.tolerance * tol.tolerance;
  // The section must be in the context before the weights and the start plane are calculated,
  // since both functions read it from there.
  c.section = section;
  c.scale = scale;
  double t[4] = {target[0], target[1], target[2], target[3]};

  GeneralSectionValues v{};
  Calc_General_Section_Values(section, kEveryGroup, 1, &v);
  c.yc = v.value[kValueCentroidY];
  c.zc = v.value[kValueCentroidZ];
  Calc_Equation_Weights(t);
  const double weighted[4] = {t[0] * c.weights[0], (t[1] - c.zc * t[0]) * c.weights[1],
                              (t[2] + c.yc * t[0]) * c.weights[2], t[3] * c.weights[3]};
  c.target = weighted;

  if ((flags & kSolveStartGiven) == 0) Elastic_Start_Plane(t, &solution->plane);
  auto callback = [](void*, int nn, const double* xx, double* f, double* j, int ld, int* req) {
    Equilibrium_Callback(nn, xx, f, j, ld, req);
  };
  const int code = Iterate_Plane_Variables(callback, n, tol, &solution->plane,
                                           &solution->iterations, &solution->residual_norm);
  solution->status = code + 1;
  // The target points to a local array and must not outlive this call. The reference point,
  // weights, scale and tolerance stay changed in the context.
  c.section = nullptr;
  c.target = nullptr;
  return solution->status == 0 ? 1 : 0;
}
