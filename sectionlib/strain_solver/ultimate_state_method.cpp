// The ultimate-state method for the load ray: the variables are the domain parameter d and the
// direction of the ultimate strain states, so every state visited reaches the limit strains and
// only the direction of the resultant is matched.

#include <cmath>
#include <numbers>

#include "sectionlib/general/ultimate_strain_states.h"
#include "sectionlib/solver/hybrid_solver.h"
#include "sectionlib/strain_solver/solver_context.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"

namespace {

// The direction of the resultant, moved to the reference point, on b1 and b2.
void Direction_Residuals(double d, double* f, double* r) {
  SolverContext& c = Solver_Context();
  Move_Moments(f, c.yc, c.zc);
  const double len = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
  double e[3] = {d >= 16.0 ? 1.0 : -1.0, 0.0, 0.0};
  if (len > 0.0)
    for (int i = 0; i < 3; ++i) e[i] = f[i] / len;
  for (int b = 0; b < 2; ++b)
    r[b] = c.basis[b][0] * e[0] + c.basis[b][1] * e[1] + c.basis[b][2] * e[2];
}

bool Residuals_At(double d, double alpha, double* r) {
  SolverContext& c = Solver_Context();
  if (c.counting) ++c.function_count;
  const UltimateStateParameter q{alpha, d};
  double f[4];
  if (Ultimate_State_Forces(c.section, &q, c.scale, f) == 0) return false;
  Direction_Residuals(d, f, r);
  return true;
}

void Ultimate_State_Callback(int, const double* x, double* fvec, double* fjac, int ldfjac,
                             int* request) {
  SolverContext& c = Solver_Context();
  if (*request == kHybridStepHook) {
    Shrink_Ultimate_State_Step(x[0], fvec);
    return;
  }
  if (*request != kHybridResiduals && *request != kHybridJacobian) return;
  if (!c.basis_built) Build_Direction_Basis(nullptr);
  const double d = x[0];
  const double alpha = x[1];
  if (*request == kHybridResiduals) {
    if (!Residuals_At(d, alpha, fvec)) {
      fvec[0] = fvec[1] = 0.0;
      return;
    }
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= c.tolerance_sq) *request = -1;
    return;
  }
  if (c.counting) ++c.jacobian_count;
  for (int i = 0; i < 2 * ldfjac; ++i) fjac[i] = 0.0;
  double r[2], rd[2], ra_lo[2], ra_hi[2];
  if (!Residuals_At(d, alpha, r) || !Residuals_At(d - 0.001, alpha, rd)) return;
  for (int i = 0; i < 2; ++i) fjac[i] = (r[i] - rd[i]) * 1000.0;
  if (!Residuals_At(d, alpha - 0.001, ra_lo) || !Residuals_At(d, alpha + 0.001, ra_hi)) return;
  for (int i = 0; i < 2; ++i) fjac[ldfjac + i] = (ra_hi[i] - ra_lo[i]) * 500.0;
}

}  // namespace

double Ultimate_State_Step_Limit(double d) {
  if (d > 3.0 && d < 30.0) return 2.0;
  const double c = d <= 3.0 ? d : 33.0 - d;
  if (std::fabs(c) < 1.0) return 0.5;
  if (std::fabs(c) < 4.0) return c / 2.0;
  return 2.0;
}

void Shrink_Ultimate_State_Step(double d, double* step) {
  const double s = Ultimate_State_Step_Limit(d);
  const double q = (step[0] / s) * (step[0] / s) + (step[1] / 0.35) * (step[1] / 0.35);
  if (q > 1.0000000000000002) {
    const double root = std::sqrt(q);
    step[0] /= root;
    step[1] /= root;
  }
}

int Solve_Ultimate_State(GeneralSection* section, const double target[4],
                         const SolverTolerance* tolerance, double scale, double yp, double zp,
                         UltimateStateResult* result, std::int32_t flags) {
  if (result == nullptr) return 0;
  result->status = 1;
  if (section == nullptr || target == nullptr) return 0;
  SolverContext& c = Solver_Context();
  c.scale = scale;
  c.section = section;
  const SolverTolerance tol = Tolerance_Or_Default(tolerance);
  c.tolerance_sq = tol.tolerance * tol.tolerance;
  const double t[4] = {target[0], target[1], target[2], target[3]};
  c.target = t;
  c.yc = yp;
  c.zc = zp;
  if ((flags & kSolveStartGiven) == 0)
    Estimate_Ultimate_State(section, t, scale, yp, zp, &result->alpha, &result->d);
  c.basis_built = false;
  double moved[4] = {t[0], t[1], t[2], t[3]};
  Move_Moments(moved, yp, zp);
  c.target = moved;

  double x[2] = {result->d, result->alpha};
  double fvec[2] = {};
  double fjac[4] = {};
  double wa[15];
  int iterations = 0;
  auto callback = [](void*, int nn, const double* xx, double* f, double* j, int ld, int* req) {
    Ultimate_State_Callback(nn, xx, f, j, ld, req);
  };
  const int code = Solve_Hybrid_System(callback, nullptr, 2, x, fvec, fjac, 2,
                                       0.001 * tol.tolerance, tol.max_iterations,
                                       HybridLimit::kIterations, wa, 15, &iterations);
  result->status = code + 1;
  result->d = x[0];
  double alpha = std::fmod(x[1], 2.0 * std::numbers::pi);
  if (alpha < 0.0) alpha += 2.0 * std::numbers::pi;
  result->alpha = alpha;
  const UltimateStateParameter q{result->alpha, result->d};
  for (double& v : result->resultants) v = 0.0;
  Ultimate_State_Forces(section, &q, scale, result->resultants);
  result->load_factor = Ray_Load_Factor(result->resultants, t, 3);
  result->iterations = iterations;
  result->residual_norm = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1]);
  c.target = nullptr;
  c.section = nullptr;
  return result->status == 0 ? 1 : 0;
}
