// The retry of a direct solve from the ultimate state along the load ray, the design of the
// reinforcement scale and the global safety factor of DIN 1045 (7.88).

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sectionlib/general/general_section_values.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/ultimate_strain_states.h"
#include "sectionlib/solver/hybrid_solver.h"
#include "sectionlib/strain_solver/solver_context.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"

namespace {

constexpr std::int32_t kEveryGroup = -1;

// The factor falls in a straight line from 2.1 at zero steel strain to 1.75 at 3, where the
// branches meet: 2.1 − 0.11667 · 3 = 1.75. A strain of 1.5 gives 1.925; a negative one keeps 2.1.
double Strain_Safety_Factor(double steel_strain) {
  if (steel_strain > 3.000000000000001) return 1.75;
  const double drop = 0.11666666666666665 * steel_strain;
  if (drop < 0.0) return 2.1;
  return 2.1 - drop;
}

double Safety_Factor_For(GeneralSection* section, const StrainPlane& plane, double given) {
  double gamma = given;
  Design_Safety_Factor(section, &plane, given, &gamma, nullptr);
  return gamma;
}

// Clamping the logarithm lets the solver's unknown wander while the scale stays between the limits
// and above zero.
double Scale_From_Log(double x) {
  const SolverContext& c = Solver_Context();
  return std::exp(std::clamp(x, c.ln_lower, c.ln_upper));
}

// The resultants with the scale, weighted and moved to the reference point.
bool Weighted_Forces(const StrainPlane& plane, double scale, double* f) {
  const SolverContext& c = Solver_Context();
  if (Integrate_Section_Forces(c.section, &plane, scale, f) == 0) return false;
  Move_Moments(f, c.yc, c.zc);
  for (int i = 0; i < 4; ++i) f[i] *= c.weights[i];
  return true;
}

double Utilisation_Or(GeneralSection* section, const StrainPlane& plane, double fallback) {
  double eta;
  return Plane_Utilisation(section, plane, &eta) ? eta : fallback;
}

// Residuals and Jacobian of four equations: three force components must equal gamma times the
// weighted target, and the utilisation must be 1. Section, target, weights and limits come from
// the shared context, which Direct_Design_Solve fills beforehand.
void Design_Callback(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                     int* request) {
  SolverContext& c = Solver_Context();
  if (*request != kHybridResiduals && *request != kHybridJacobian) return;
  const StrainPlane plane = Plane_From_Variables(x, 3);
  const double phi = Scale_From_Log(x[3]);
  const double gamma = Safety_Factor_For(c.section, plane, c.safety_factor);
  const double eta = Utilisation_Or(c.section, plane, 1.0);
  if (c.counting) ++c.function_count;
  double f[4];
  const bool forces_ok = Weighted_Forces(plane, phi, f);
  if (*request == kHybridResiduals) {
    for (int i = 0; i < 3; ++i) fvec[i] = forces_ok ? f[i] - gamma * c.target[i] : 0.0;
    fvec[3] = 1.0 - eta;
    if (Sum_Of_Squares(fvec, 4) <= c.tolerance_sq) *request = -1;
    return;
  }
  if (c.counting) ++c.jacobian_count;
  // Clearing first leaves zeros where an integration fails, and in the last diagonal entry, since
  // the utilisation is evaluated without the scale.
  for (int i = 0; i < n * ldfjac; ++i) fjac[i] = 0.0;
  IntegrationResult r;
  if (Integrate_Section_Stiffness(c.section, &plane, phi, &r) == 0) return;
  for (int j = 0; j < 3; ++j) {
    double d[4] = {r.tangent[j][0], r.tangent[j][1], r.tangent[j][2], r.tangent[j][3]};
    Move_Moments(d, c.yc, c.zc);
    const double sign = j == 0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i) fjac[j * ldfjac + i] = sign * d[i] * c.weights[i];
  }
  double raised[4];
  if (forces_ok && Weighted_Forces(plane, 1.1 * phi, raised)) {
    const double clamped = std::clamp(phi, c.lower_scale, c.upper_scale);
    for (int i = 0; i < 3; ++i)
      fjac[3 * ldfjac + i] = (raised[i] - f[i]) * 10.0 / (clamped * phi);
  }
  // Row 3 is the derivative of 1 − eta by central differences: dividing by the step of 0.002 is
  // the factor 500, and lo minus hi carries the minus sign. With eta 0.999 and 1.001 the entry is
  // −1.
  for (int j = 0; j < 3; ++j) {
    double lo[4] = {x[0], x[1], x[2], x[3]};
    double hi[4] = {x[0], x[1], x[2], x[3]};
    lo[j] -= 0.001;
    hi[j] += 0.001;
    const double eta_lo = Utilisation_Or(c.section, Plane_From_Variables(lo, 3), 1.0);
    const double eta_hi = Utilisation_Or(c.section, Plane_From_Variables(hi, 3), 1.0);
    fjac[j * ldfjac + 3] = (eta_lo - eta_hi) * 500.0;
  }
}

// The direct design solve in (−eps0, k cos, k sin, ln scale) from the start plane.
int Direct_Design_Solve(GeneralSection* section, const double target[4],
                        const SolverTolerance* tolerance, double given_factor,
                        const StrainPlane& start, double scale, DesignResult* result) {
  SolverContext& c = Solver_Context();
  result->ray.status = 1;
  result->reinforcement_scale = scale;
  result->ray.plane = start;
  c.section = section;
  c.scale = 1.0;
  // Without a tolerance the limit is the square of 1e-4; the solver's own 1e-7 further down is
  // 0.001 times the same 1e-4.
  c.tolerance_sq = tolerance != nullptr ? tolerance->tolerance * tolerance->tolerance : 1e-8;
  c.safety_factor = given_factor;
  GeneralSectionValues v{};
  Calc_General_Section_Values(section, kEveryGroup, 1, &v);
  c.yc = v.value[kValueCentroidY];
  c.zc = v.value[kValueCentroidZ];
  const double t[4] = {target[0], target[1], target[2], target[3]};
  Calc_Equation_Weights(t);
  const double weighted[4] = {t[0] * c.weights[0], (t[1] - c.zc * t[0]) * c.weights[1],
                              (t[2] + c.yc * t[0]) * c.weights[2], t[3] * c.weights[3]};
  // The context holds a pointer to this local array, hence the reset to null before the return.
  c.target = weighted;
  double x[4];
  Variables_From_Plane(start, x, 3);
  x[3] = std::log(std::clamp(scale, c.lower_scale, c.upper_scale));
  double fvec[4] = {};
  double fjac[16] = {};
  double wa[34];
  int iterations = 0;
  auto callback = [](void*, int nn, const double* xx, double* f, double* j, int ld, int* req) {
    Design_Callback(nn, xx, f, j, ld, req);
  };
  const double mt = tolerance != nullptr ? 0.001 * tolerance->tolerance : 1e-7;
  const int limit = tolerance != nullptr ? tolerance->max_iterations : 100;
  const int code = Solve_Hybrid_System(callback, nullptr, 4, x, fvec, fjac, 4, mt, limit,
                                       HybridLimit::kIterations, wa, 34, &iterations);
  result->ray.status = code + 1;
  result->ray.residual_norm = std::sqrt(Sum_Of_Squares(fvec, 4));
  result->reinforcement_scale = Scale_From_Log(x[3]);
  result->design_code = kDesignMet;
  result->ray.plane = Plane_From_Variables(x, 3);
  result->ray.iterations = iterations;
  Integrate_Section_Forces(section, &result->ray.plane, result->reinforcement_scale,
                           result->ray.resultants);
  const double tt = t[0] * t[0] + t[1] * t[1] + t[2] * t[2];
  // Projects N, My and Mz on the target. Resultants (−175, 87.5, 0) against a target of (−100, 50,
  // 0) give 21875 / 12500 = 1.75; a zero target gives 0.
  result->ray.load_factor =
      tt > 0.0 ? (result->ray.resultants[0] * t[0] + result->ray.resultants[1] * t[1] +
                  result->ray.resultants[2] * t[2]) /
                     tt
               : 0.0;
  c.target = nullptr;
  c.section = nullptr;
  return result->ray.status == 0 ? 1 : 0;
}

// The driver at the scale, first from the result's plane when `from_plane`, then on its own.
int Driver_At(GeneralSection* section, const double target[4], double scale,
              const SolverTolerance* tolerance, LoadRayResult* ray, bool from_plane) {
  if (from_plane && Solve_Strain_Plane_Driver(section, target, scale, tolerance, ray,
                                              kSolveStartGiven, 1.0) != 0)
    return 1;
  return Solve_Strain_Plane_Driver(section, target, scale, tolerance, ray, 0, 1.0);
}

}  // namespace

// `out` receives `given` before any check, so it holds a value even when the function returns 0. A
// positive `given` needs no strains and returns early unless the caller also wants the extreme
// fibres.
int Design_Safety_Factor(GeneralSection* section, const StrainPlane* plane, double given,
                         double* out, ExtremeFibres* fibres) {
  if (out != nullptr) *out = given;
  if (section == nullptr || plane == nullptr) return 0;
  if (given > 0.0 && fibres == nullptr) return 1;
  ExtremeFibres local;
  ExtremeFibres* f = fibres != nullptr ? fibres : &local;
  const int ok = Get_Extreme_Fibres(section, plane, f);
  // The largest steel strain; an absent steel family takes the concrete's values.
  if (given <= 0.0 && out != nullptr) *out = Strain_Safety_Factor(f->value[4]);
  return ok;
}

// When the first direct solve fails, the driver looks for the limit state on the same load ray,
// and its plane, scaled down, serves as start for up to four more direct solves. The iteration
// count covers all attempts.
int Solve_Strain_Plane_Retry(GeneralSection* section, const double target[4], double scale,
                             const SolverTolerance* tolerance, PlaneSolution* solution,
                             std::int32_t flags) {
  if (solution == nullptr) return 0;
  solution->status = 1;
  if (section == nullptr || target == nullptr) return 0;
  if (Solve_Strain_Plane_Direct(section, target, tolerance, scale, solution, flags) != 0)
    return 1;
  int iterations = solution->iterations;
  LoadRayResult ray{};
  const int found = Solve_Strain_Plane_Driver(section, target, scale, tolerance, &ray, 0, 1.0);
  iterations += ray.iterations;
  // A load factor of 0 leaves nothing to scale down: the failed first attempt stands.
  if (found == 0 || ray.load_factor == 0.0) {
    solution->iterations = iterations;
    return 0;
  }
  const double f = ray.load_factor;
  // The limit state carries about f times the target, so dividing its plane by f estimates the
  // plane at the target, and larger divisors start nearer to zero strain. For f = 2 the factors h
  // are 1/16, 1/8, 1/4 and 1/2.
  for (const double g : {8.0, 4.0, 2.0, 1.0}) {
    const double h = 1.0 / (f * g);
    solution->plane =
        StrainPlane{ray.plane.angle, ray.plane.eps0 * h, ray.plane.k * h, ray.plane.lambda * h};
    solution->status = 1;
    // The changed scale is meant for this one solve; it goes back to 1.0 before the result is
    // tested, so neither way out of the loop leaves it altered.
    Set_Initial_Strain_Scale(h);
    const int ok =
        Solve_Strain_Plane_Direct(section, target, tolerance, scale, solution, kSolveStartGiven);
    Set_Initial_Strain_Scale(1.0);
    iterations += solution->iterations;
    if (ok != 0) {
      solution->iterations = iterations;
      return 1;
    }
  }
  solution->iterations = iterations;
  return 0;
}

// Searches by regula falsi for the reinforcement scale at which the load factor equals the safety
// factor. The return value tells whether a strain state was found, not whether the design
// succeeded: a load that is not reached also returns 1, so callers must read design_code.
int Solve_Design_Strain_Plane(GeneralSection* section, const double target[4],
                              const DesignLimits* limits, const SolverTolerance* tolerance,
                              DesignResult* result) {
  if (result == nullptr) return 0;
  result->ray.status = 1;
  if (target == nullptr || limits == nullptr || section == nullptr) return 0;
  SolverContext& c = Solver_Context();
  // Negative limits are raised to 0, and an upper limit below the lower one is raised to it. The
  // logarithms are floored at 1e-10 because 0 has none.
  const double lo = std::max(limits->lower_scale, 0.0);
  const double hi = std::max(limits->upper_scale, lo);
  c.lower_scale = lo;
  c.upper_scale = hi;
  c.ln_lower = std::log(std::max(lo, 1e-10));
  c.ln_upper = std::log(std::max(hi, 1e-10));
  const double given = limits->safety_factor;
  int iterations = 0;
  // Each driver call overwrites the count in result->ray, so the sum is written here at the end.
  auto finish = [&](std::int32_t code, double scale) {
    result->design_code = code;
    result->reinforcement_scale = scale;
    result->ray.iterations = iterations;
    return result->ray.status == 0 ? 1 : 0;
  };

  if (Solve_Strain_Plane_Driver(section, target, hi, tolerance, &result->ray, 0, 1.0) == 0) {
    iterations = 0;
    return finish(kDesignSolveFailed, hi);
  }
  iterations += result->ray.iterations;
  // q is the load factor reached over the one required: 2.1 with a safety factor of 1.75 gives
  // 1.2.
  const double q = result->ray.load_factor / Safety_Factor_For(section, result->ray.plane, given);
  if (q < 0.999) return finish(kDesignNotReached, hi);
  if (q <= 1.001) return finish(kDesignMet, hi);

  // End a holds the latest solved state, end b the opposite sign of g. At first b is an
  // assumption, scale 0 with load factor 0 and no strain, and not a solved state.
  double phi_a = hi;
  double g_a = q - 1.0;
  LoadRayResult rec_a = result->ray;
  double phi_b = 0.0;
  double g_b = -1.0;
  LoadRayResult rec_b = result->ray;
  rec_b.plane.eps0 = 0.0;
  rec_b.plane.k = 0.0;
  double g_prev = -1.0;
  double threshold = 3.0;
  for (;;) {
    const double phi_min = std::min(phi_a, phi_b);
    const double phi_max = std::max(phi_a, phi_b);
    const double tau = 0.001 * (phi_min + 1.0);
    if (phi_max - phi_min <= tau) {
      result->ray = phi_a >= phi_b ? rec_a : rec_b;
      return finish(kDesignMet, phi_max);
    }
    // The whole bracket lies at or below the lower limit, so that limit governs. If it lies
    // clearly below, the state is solved again at the limit; should that fail, the saved record is
    // returned with its own scale.
    if (phi_max <= lo + tau) {
      const LoadRayResult governing = phi_b == phi_max ? rec_b : rec_a;
      result->ray = governing;
      if (phi_max < lo - tau) {
        const int ok = Driver_At(section, target, lo, tolerance, &result->ray, true);
        iterations += result->ray.iterations;
        if (ok != 0) return finish(kDesignLowerBound, lo);
        result->ray = governing;
      }
      return finish(kDesignLowerBound, phi_max);
    }
    // The straight line through both ends crosses zero at weight w. With g_a = 0.2 at scale 6 and
    // g_b = −1 at scale 0, w is 1/6 and the next scale 5.
    const double w = g_a / (g_a - g_b);
    const double phi_n = w * phi_b + (1.0 - w) * phi_a;
    const StrainPlane& pa = rec_a.plane;
    const StrainPlane& pb = rec_b.plane;
    // Curvatures are mixed as components because angles do not average: 3.1 and −3.1 point almost
    // the same way, yet their mean is 0.
    const double ky = w * pb.k * std::cos(pb.angle) + (1 - w) * pa.k * std::cos(pa.angle);
    const double kz = w * pb.k * std::sin(pb.angle) + (1 - w) * pa.k * std::sin(pa.angle);
    StrainPlane start{0.0, w * pb.eps0 + (1 - w) * pa.eps0, std::sqrt(ky * ky + kz * kz), 0.0};
    if (start.k > 0.0) start.angle = std::atan2(kz, ky);

    // The direct solve finds plane and scale at once and ends the search if it converges. It is
    // tried when g_a is close enough to g_prev: q = 1.2 gives a gap of 1.2, below 3, so the first
    // pass already tries it.
    if (std::fabs(g_a - g_prev) < threshold) {
      const int ok = Direct_Design_Solve(section, target, tolerance, given, start, phi_n, result);
      iterations += result->ray.iterations;
      if (ok != 0) return finish(kDesignMet, result->reinforcement_scale);
    } else {
      threshold /= 2.0;
    }
    // A failed direct solve has overwritten the plane, so the interpolated start is entered again
    // for the driver.
    result->ray.plane = start;
    const int ok = Driver_At(section, target, phi_n, tolerance, &result->ray, true);
    iterations += result->ray.iterations;
    if (ok == 0) return finish(kDesignSolveFailed, phi_n);
    const double g_n =
        result->ray.load_factor / Safety_Factor_For(section, result->ray.plane, given) - 1.0;
    if (std::fabs(g_n) <= 0.001) return finish(kDesignMet, phi_n);
    // On a sign change the old end a bounds the root from the other side and becomes b. Otherwise
    // b stays and its g is reduced, which draws the next scale towards b and keeps that end from
    // standing still: g_a = 0.2 and g_n = 0.05 turn g_b from −1 into −0.75.
    if ((g_a < 0.0) != (g_n < 0.0)) {
      phi_b = phi_a;
      g_b = g_a;
      rec_b = rec_a;
      g_prev = g_a;
    } else {
      g_b *= g_n / g_a >= 1.0 ? 0.5 : 1.0 - g_n / g_a;
    }
    phi_a = phi_n;
    g_a = g_n;
    rec_a = result->ray;
  }
}
