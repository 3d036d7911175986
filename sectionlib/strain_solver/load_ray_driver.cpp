// The load-ray driver: the plane method, then the ultimate-state method, then a stepping of the
// load multiplier with direct solves that brackets the limit from below and above.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/ultimate_strain_states.h"
#include "sectionlib/strain_solver/solver_context.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"

namespace {

constexpr double kPi = std::numbers::pi;

// One end of the search for the load multiplier: the solved plane at q and its utilisation.
// Multipliers tried are positive, so −1 can mark an empty end.
struct Bracket {
  double q = -1.0;  // multiplier; -1 while empty
  double eta = 0.0;
  PlaneSolution solution{};
  bool Set() const { return q != -1.0; }
};

double Length4(const double* v) { return std::sqrt(Dot4(v, v)); }

StrainPlane Scaled_Plane(const StrainPlane& p, double f) {
  return StrainPlane{p.angle, p.eps0 * f, p.k * f, p.lambda * f};
}

}  // namespace

// Estimates how large each resultant can become, as a yardstick for the target, and finds the
// reference point (yp, zp) about which the moments are taken.
void Calc_Reference_Resultants(GeneralSection* section, const double target[4], double scale,
                               double rho[4], double* yp, double* zp) {
  SolverContext& c = Solver_Context();
  const double kept_y = c.yc;
  const double kept_z = c.zc;
  rho[0] = std::fabs(target[0]);
  rho[3] = std::fabs(target[3]);
  *yp = 0.0;
  *zp = 0.0;
  double f[4];
  const UltimateStateParameter uniform{0.0, target[0] > 0.0 ? 33.0 : 0.0};
  if (Ultimate_State_Forces(section, &uniform, scale, f) != 0) {
    // The point is where the moments of the uniform state vanish. Forces (−1000, 200, −50) give zp
    // = −0.2 and yp = −0.05, and 200 − 0.2 · 1000 = 0. With almost no axial force the quotients
    // would be meaningless, so the origin stays.
    if (std::fabs(f[0]) > 1e-6 * std::sqrt(f[1] * f[1] + f[2] * f[2])) {
      *yp = -f[2] / f[0];
      *zp = f[1] / f[0];
    }
    rho[0] = std::max(rho[0], std::fabs(f[0]));
    rho[3] = std::max(rho[3], std::fabs(f[3]));
  }
  if (Initial_Strain_Active(section) != 0) {
    StrainPlane p{0.0, 0.0, 0.0, target[3] < 0.0 ? 10.0 : -10.0};
    double eta;
    // Dividing by the utilisation brings the pure initial-strain plane to its limit, as far as
    // utilisation grows in proportion to it.
    if (Plane_Utilisation(section, p, &eta) && eta > 0.0) p.lambda /= eta;
    if (Integrate_Section_Forces(section, &p, scale, f) != 0)
      rho[3] = std::max(rho[3], std::fabs(f[3]));
  }
  const double my = target[1] - *zp * target[0];
  const double mz = target[2] + *yp * target[0];
  rho[1] = std::fabs(my);
  rho[2] = std::fabs(mz);
  const UltimateStateParameter bend_y{my < 0.0 ? -kPi / 2.0 : kPi / 2.0, 12.0};
  if (Ultimate_State_Forces(section, &bend_y, scale, f) != 0)
    rho[1] = std::max(rho[1], std::fabs(f[1] - *zp * f[0]));
  const UltimateStateParameter bend_z{mz >= 0.0 ? kPi : 0.0, 12.0};
  if (Ultimate_State_Forces(section, &bend_z, scale, f) != 0)
    rho[2] = std::max(rho[2], std::fabs(f[2] + *yp * f[0]));
  // The caller's reference point is put back, so this estimate leaves it as it was.
  c.yc = kept_y;
  c.zc = kept_z;
}

// Raises a target shorter than a thousandth of the reference to that length, at most by 1e6. A
// reference of 1000 and a target of 0.01 give 100. The cap is tested before the division, so a
// zero target gets 1e6 and no division by zero.
double Small_Target_Magnification(const double target[4], const double rho[4]) {
  const double t = Length4(target);
  const double r = 0.001 * Length4(rho);
  if (!(t < r)) return 1.0;
  if (r >= 1e6 * t) return 1e6;
  return r / t;
}

int Solve_Strain_Plane(GeneralSection* section, const double target[4], double scale,
                       const SolverTolerance* tolerance, LoadRayResult* result,
                       std::int32_t flags) {
  return Solve_Strain_Plane_Driver(section, target, scale, tolerance, result, flags, 1.0);
}

// Finds the state on the load ray whose utilisation is m, trying the more direct methods first.
// All stages work on the magnified target t, so each load factor is multiplied by the
// magnification on return: a factor of 2 found at magnification 100 is 200 for the caller's
// target.
int Solve_Strain_Plane_Driver(GeneralSection* section, const double target[4], double scale,
                              const SolverTolerance* tolerance, LoadRayResult* result,
                              std::int32_t flags, double m) {
  if (section == nullptr || target == nullptr || result == nullptr) return 0;
  Prepare_General_Section(section, 0);
  double t[4] = {target[0], target[1], target[2], target[3]};
  result->load_factor = -1.0;
  double rho[4];
  double yp, zp;
  Calc_Reference_Resultants(section, t, scale, rho, &yp, &zp);
  const double magnification = Small_Target_Magnification(t, rho);
  for (double& v : t) v *= magnification;

  // 1. The plane method.
  int iterations = 0;
  const int plane_ok =
      Solve_Load_Ray_Plane(section, t, tolerance, scale, yp, zp, result, flags, m);
  iterations += result->iterations;
  if (plane_ok != 0 && result->load_factor >= 0.0) {
    result->load_factor *= magnification;
    return 1;
  }
  double q = 1.0;
  double bound = 0.1;
  // A plane method that nearly converged still locates the limit. Stepping then starts at half its
  // load factor, and the next method may replace that guess only with a smaller residual.
  if (plane_ok == 0 && result->load_factor > 0.0 && result->residual_norm < 0.1) {
    q = result->load_factor / 2.0;
    bound = result->residual_norm;
  }
  // The last plane-method values, returned when nothing is found.
  LoadRayResult last_plane = *result;

  // 2. The ultimate-state method.
  UltimateStateResult u{};
  u.status = 1;
  // The start flag is removed because `u` is freshly zeroed and holds no state to start from.
  const int state_ok = Solve_Ultimate_State(section, t, tolerance, scale, yp, zp, &u,
                                            flags & ~kSolveStartGiven);
  iterations += u.iterations;
  if (state_ok != 0 && u.load_factor >= 0.0) {
    const UltimateStateParameter p{u.alpha, u.d};
    StrainPlane plane;
    double eta;
    // A converged ultimate state is accepted only if its plane, evaluated independently, has a
    // utilisation within 0.001 of 1; otherwise the stepping takes over.
    if (Ultimate_State_Plane(section, &p, &plane) != 0 && Plane_Utilisation(section, plane, &eta) &&
        std::fabs(eta - 1.0) <= 0.001) {
      result->plane = plane;
      for (int i = 0; i < 4; ++i) result->resultants[i] = u.resultants[i];
      result->residual_norm = u.residual_norm;
      result->iterations = iterations;
      result->load_factor = magnification * u.load_factor;
      result->utilisation = eta;
      result->status = 0;
      return 1;
    }
  } else if (state_ok == 0 && u.load_factor > 0.0 && u.residual_norm < bound) {
    q = u.load_factor / 2.0;
  }

  // 3. Load stepping with direct solves.
  Bracket lower;
  Bracket upper;
  bool near = false;
  for (int step = 0; step < 100; ++step) {
    const double direct_target[4] = {q * t[0], q * t[1], q * t[2], q * t[3]};
    PlaneSolution solution{};
    std::int32_t direct_flags = 0;
    if (lower.Set() && upper.Set()) {
      const double w = (q - lower.q) / (upper.q - lower.q);
      const StrainPlane& a = lower.solution.plane;
      const StrainPlane& b = upper.solution.plane;
      const double ky = w * b.k * std::cos(b.angle) + (1 - w) * a.k * std::cos(a.angle);
      const double kz = w * b.k * std::sin(b.angle) + (1 - w) * a.k * std::sin(a.angle);
      solution.plane.eps0 = w * b.eps0 + (1 - w) * a.eps0;
      solution.plane.lambda = w * b.lambda + (1 - w) * a.lambda;
      solution.plane.k = std::sqrt(ky * ky + kz * kz);
      solution.plane.angle = solution.plane.k > 0.0 ? std::atan2(kz, ky) : 0.0;
      direct_flags = kSolveStartGiven;
    } else if (lower.Set() || upper.Set()) {
      // With one end known, its plane is scaled in proportion to the load. With neither, the flags
      // stay 0 and the direct solve makes its own start.
      const Bracket* from = lower.Set() && lower.q > 0.0   ? &lower
                            : upper.Set() && upper.q > 0.0 ? &upper
                                                           : nullptr;
      if (from != nullptr) {
        solution.plane = Scaled_Plane(from->solution.plane, q / from->q);
        direct_flags = kSolveStartGiven;
      }
    }
    const int direct_ok =
        Solve_Strain_Plane_Direct(section, direct_target, tolerance, scale, &solution,
                                  direct_flags);
    iterations += solution.iterations;
    if (direct_ok != 0) {
      double eta;
      if (!Plane_Utilisation(section, solution.plane, &eta)) eta = 0.0;
      // Once a state has come near the limit, this stays true. For m = 1 any utilisation up to 4
      // counts, and from then on each solved state serves as a start for another try of the plane
      // method.
      if (!near) near = std::fabs(m - eta) <= 3.0 * m;
      Bracket& b = eta <= m ? lower : upper;
      b.q = q;
      b.eta = eta;
      b.solution = solution;
      if (near) {
        result->plane = solution.plane;
        const int again =
            Solve_Load_Ray_Plane(section, t, tolerance, scale, yp, zp, result, kSolveStartGiven, m);
        iterations += result->iterations;
        last_plane = *result;
        if (again != 0 && result->load_factor >= 0.0) {
          result->load_factor *= magnification;
          result->iterations = iterations;
          return 1;
        }
      }
      // With one end missing, q is extrapolated as if utilisation grew in proportion to the load:
      // q = 1 with utilisation 0.4 leads to 2.5 for m = 1. If that moves the wrong way, a fixed
      // step of a quarter is taken.
      if (!upper.Set()) {
        if (!lower.Set() || !(lower.eta > 0.0)) {
          // A lower state without utilisation (a zero target's plane) gives no ratio to
          // scale by: keep doubling.
          q = 2.0 * q;
        } else {
          const double next = lower.q * m / lower.eta;
          q = next > q ? next : 1.25 * q;
        }
      } else if (!lower.Set()) {
        const double next = upper.q * m / upper.eta;
        q = next < q ? next : 0.75 * q;
      } else {
        // The search ends when the bracket is narrower than 1 % or the lower state is within 1 %
        // of m. Otherwise q is interpolated: utilisations 0.8 at 2 and 1.3 at 3 lead to 2.4.
        if (upper.q - lower.q < 0.01 * lower.q || m - lower.eta < 0.01 * m) break;
        q = lower.q + (m - lower.eta) / (upper.eta - lower.eta) * (upper.q - lower.q);
      }
    } else {
      // A failed solve suggests that q is too high, so it moves back towards the lower end: 4 with
      // a lower end of 2 becomes 2.5. Without a lower end it is quartered.
      q = lower.Set() ? 0.75 * lower.q + 0.25 * q : 0.25 * q;
    }
  }

  if (!lower.Set()) {
    *result = last_plane;
    result->iterations = iterations;
    result->load_factor *= magnification;
    return 0;
  }
  // The lower end is reported because its utilisation does not exceed m. This also returns 1 when
  // the steps ran out before the bracket was narrow. The load factor comes from the resultants
  // actually integrated, projected on the target.
  result->plane = lower.solution.plane;
  Integrate_Section_Forces(section, &result->plane, scale, result->resultants);
  const double tt = Dot4(t, t);
  result->load_factor = tt > 0.0 ? magnification * Dot4(result->resultants, t) / tt : 0.0;
  result->residual_norm = lower.solution.residual_norm;
  result->utilisation = lower.eta;
  result->status = 0;
  result->iterations = iterations;
  return 1;
}

// Runs the ultimate-state method alone, with the same enlargement of small targets as the driver.
// The load factor is scaled back whether or not the solve succeeded.
int Solve_Ultimate_State_Magnified(GeneralSection* section, const double target[4], double scale,
                                   const SolverTolerance* tolerance, UltimateStateResult* result,
                                   std::int32_t flags) {
  if (section == nullptr || target == nullptr || result == nullptr) return 0;
  Prepare_General_Section(section, 0);
  double t[4] = {target[0], target[1], target[2], target[3]};
  double rho[4];
  double yp, zp;
  Calc_Reference_Resultants(section, t, scale, rho, &yp, &zp);
  const double magnification = Small_Target_Magnification(t, rho);
  for (double& v : t) v *= magnification;
  const int ok = Solve_Ultimate_State(section, t, tolerance, scale, yp, zp, result, flags);
  result->load_factor *= magnification;
  return ok;
}
