// The plane method for the ultimate state along a load ray, and the start estimate of an
// ultimate state that the ultimate-state method shares.

#include <cmath>
#include <numbers>

#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/ultimate_strain_states.h"
#include "sectionlib/solver/hybrid_solver.h"
#include "sectionlib/strain_solver/solver_context.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Cosine between the resultants of the ultimate state (alpha, d) and the target over N, My, Mz;
// -2 when the state cannot be evaluated.
double State_Cosine(GeneralSection* section, double alpha, double d, const double* target,
                    double scale) {
  const UltimateStateParameter q{alpha, d};
  double f[4];
  // A value of −2 lies below any cosine, so a state that fails loses each comparison with one that
  // can be evaluated.
  if (Ultimate_State_Forces(section, &q, scale, f) == 0) return -2.0;
  const double ff = f[0] * f[0] + f[1] * f[1] + f[2] * f[2];
  const double tt = target[0] * target[0] + target[1] * target[1] + target[2] * target[2];
  if (!(ff > 0.0) || !(tt > 0.0)) return -2.0;
  return (f[0] * target[0] + f[1] * target[1] + f[2] * target[2]) / std::sqrt(ff * tt);
}

double Utilisation_Or(GeneralSection* section, const StrainPlane& plane, double fallback) {
  double eta;
  return Plane_Utilisation(section, plane, &eta) ? eta : fallback;
}

// The first n − 1 residuals measure how far the direction of the resultants leaves the load ray,
// the last one how far the utilisation is from m. The direction residuals also vanish for
// resultants pointing backwards, which is why the driver asks for a load factor that is not
// negative.
void Load_Ray_Callback(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                       int* request) {
  SolverContext& c = Solver_Context();
  if (*request != kHybridResiduals && *request != kHybridJacobian) return;
  // Solve_Load_Ray_Plane clears this flag, so the basis is built once per solve, at the first
  // evaluation.
  if (!c.basis_built) Build_Direction_Basis(nullptr);
  const StrainPlane plane = Plane_From_Variables(x, n);
  const double m = c.utilisation;
  const double eta = Utilisation_Or(c.section, plane, m);
  if (c.counting) ++c.function_count;
  const int parts = n == 3 ? 3 : 4;  // components of the resultant that count
  double f[4];
  Integrate_Section_Forces(c.section, &plane, c.scale, f);
  Move_Moments(f, c.yc, c.zc);
  if (parts == 3) f[3] = 0.0;
  double length = std::sqrt(Dot4(f, f));
  // Resultants of length zero have no direction; a unit axial force with the sign of eps0 stands
  // in, and the length of 1 avoids a division by zero.
  double e[4] = {plane.eps0 >= 0.0 ? 1.0 : -1.0, 0.0, 0.0, 0.0};
  if (length > 0.0) {
    for (int i = 0; i < 4; ++i) e[i] = f[i] / length;
  } else {
    length = 1.0;
  }
  auto along = [&](int b, const double* v) {
    double s = 0.0;
    for (int i = 0; i < parts; ++i) s += c.basis[b][i] * v[i];
    return s;
  };
  const int directions = n - 1;
  if (*request == kHybridResiduals) {
    for (int b = 0; b < directions; ++b) fvec[b] = along(b, e);
    fvec[n - 1] = m - eta;
    if (Sum_Of_Squares(fvec, n) <= c.tolerance_sq) *request = -1;
    return;
  }
  if (c.counting) ++c.jacobian_count;
  IntegrationResult r;
  if (Integrate_Section_Stiffness(c.section, &plane, c.scale, &r) == 0) {
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) fjac[j * ldfjac + i] = 0.0;
    return;
  }
  // Differentiating a unit vector removes the part of the tangent along it and divides by the
  // length. For e = (1, 0, 0), length 2 and d = (3, 4, 0) the direction changes by (0, 2, 0).
  for (int j = 0; j < n; ++j) {
    double d[4] = {r.tangent[j][0], r.tangent[j][1], r.tangent[j][2], r.tangent[j][3]};
    Move_Moments(d, c.yc, c.zc);
    if (parts == 3) d[3] = 0.0;
    const double ed = Dot4(e, d);
    const double sign = j == 0 ? -1.0 : 1.0;
    for (int b = 0; b < directions; ++b)
      fjac[j * ldfjac + b] = sign * (along(b, d) - along(b, e) * ed) / length;
    // The utilisation is differentiated numerically over a step of 0.002, hence the factor 500; lo
    // minus hi gives the sign of m − eta. A plane that cannot be evaluated counts as m, which
    // means no deviation.
    double lo[4];
    double hi[4];
    for (int i = 0; i < n; ++i) lo[i] = hi[i] = x[i];
    lo[j] -= 0.001;
    hi[j] += 0.001;
    const double eta_lo = Utilisation_Or(c.section, Plane_From_Variables(lo, n), m);
    const double eta_hi = Utilisation_Or(c.section, Plane_From_Variables(hi, n), m);
    fjac[j * ldfjac + n - 1] = (eta_lo - eta_hi) * 500.0;
  }
}

// Projects the resultants on the target: −200 against −100 gives 2. The cap is tested first and
// also catches a zero target, where 0 >= 0 holds, so the division never sees a zero denominator.
double Load_Factor(const double* resultants, const double* target, int parts) {
  double rt = 0.0;
  double tt = 0.0;
  for (int i = 0; i < parts; ++i) {
    rt += resultants[i] * target[i];
    tt += target[i] * target[i];
  }
  if (std::fabs(rt) >= 1e10 * tt) return 1e10;
  return rt / tt;
}

}  // namespace

double Ray_Load_Factor(const double* resultants, const double* target, int parts) {
  return Load_Factor(resultants, target, parts);
}

// Guesses the angle alpha and the parameter d of the ultimate state on the load ray. d comes from
// the ratio of axial force to moment, alpha from a bending stiffness measured with two trial
// states, and d is then stepped if the resultants point too far away from the target.
void Estimate_Ultimate_State(GeneralSection* section, const double target[4], double scale,
                             double yp, double zp, double* alpha, double* d) {
  SolverContext& c = Solver_Context();
  const double kept_y = c.yc;
  const double kept_z = c.zc;
  double kept_w[4];
  for (int i = 0; i < 4; ++i) kept_w[i] = c.weights[i];
  c.yc = yp;
  c.zc = zp;

  const double n = target[0];
  const double my = target[1] - zp * n;
  const double mz = target[2] + yp * n;
  const double m = std::sqrt(my * my + mz * mz);
  double a = 0.0;
  double dd = 16.0;
  if (n != 0.0 || m != 0.0) {
    const double beta = std::atan2(n, m);
    // Pure compression gives beta = −π/2 and d = 1, pure bending 16. At 2π/15 the line reaches 16
    // + 4 = 20, where the constant branch continues without a jump.
    dd = beta > 2.0 * kPi / 15.0 ? 20.0 : 16.0 + beta * 30.0 / kPi;
  }
  // Bending stiffness from two trial states.
  auto trial = [&](double angle, double* mom_y, double* mom_z, double* k) {
    const UltimateStateParameter q{angle, dd};
    double f[4];
    StrainPlane p;
    if (Ultimate_State_Forces(section, &q, scale, f) == 0) return false;
    if (Ultimate_State_Plane(section, &q, &p) == 0) return false;
    Move_Moments(f, yp, zp);
    *mom_y = f[1];
    *mom_z = f[2];
    *k = p.k;
    return p.k != 0.0;
  };
  double a11 = 1.0, a21 = 0.0, a12 = 0.0, a22 = 1.0, det;
  double my1, mz1, k1;
  // The two trial angles bend about one axis each, on the side the target asks for. Moments
  // divided by the curvature component then form the columns of the stiffness matrix.
  const double alpha1 = mz >= 0.0 ? kPi : 0.0;
  if (trial(alpha1, &my1, &mz1, &k1)) {
    a11 = my1 / (k1 * std::cos(alpha1));
    a21 = mz1 / (k1 * std::cos(alpha1));
  }
  const double alpha2 = my < 0.0 ? -kPi / 2.0 : kPi / 2.0;
  double my2, mz2, k2;
  if (trial(alpha2, &my2, &mz2, &k2)) {
    a12 = my2 / (k2 * std::sin(alpha2));
    a22 = mz2 / (k2 * std::sin(alpha2));
    det = a11 * a22 - a21 * a12;
  } else {
    // With the second column still (0, 1), the determinant is just a11.
    det = a11;
  }
  if (det == 0.0) {
    if (m != 0.0) a = std::atan2(mz, my) + kPi / 2.0;
  } else {
    // Solves the two equations for the curvature that belongs to the target moment. Only its
    // direction is used, so the size of the load does not matter here.
    const double ky = (a22 * my - a12 * mz) / det;
    const double kz = (a11 * mz - a21 * my) / det;
    if (ky != 0.0 || kz != 0.0) a = std::atan2(kz, ky);
  }

  double cosine = State_Cosine(section, a, dd, target, scale);
  // A cosine below 0.5 means more than 60 degrees between resultants and target. Both neighbours
  // at 0.5 are tried, the better one sets the direction, and d moves on while the cosine grows and
  // d stays within 0 to 33.
  if (cosine < 0.5) {
    const double s = n > 0.0 ? 0.5 : -0.5;
    double step = 0.0;
    double best = cosine;
    if (dd + s >= 0.0 && dd + s <= 33.0) {
      const double cp = State_Cosine(section, a, dd + s, target, scale);
      if (cp > best) {
        best = cp;
        step = s;
      }
    }
    if (dd - s >= 0.0 && dd - s <= 33.0) {
      const double cm = State_Cosine(section, a, dd - s, target, scale);
      // −3 lies below even the −2 of a failed state, so without a gain on the first side the
      // second has to beat just the present cosine.
      const double plus_value = step != 0.0 ? best : -3.0;
      if (cm > cosine && cm > plus_value) {
        best = cm;
        step = -s;
      }
    }
    if (step != 0.0) {
      dd += step;
      cosine = best;
      while (dd + step >= 0.0 && dd + step <= 33.0) {
        const double next = State_Cosine(section, a, dd + step, target, scale);
        if (!(next > cosine)) break;
        cosine = next;
        dd += step;
      }
    }
  }
  *alpha = a;
  *d = dd;

  // The context is shared with the solve that called this estimate, so its reference point and
  // weights are put back.
  c.yc = kept_y;
  c.zc = kept_z;
  for (int i = 0; i < 4; ++i) c.weights[i] = kept_w[i];
}

// Prepares the context, makes or takes a start plane and iterates on the plane until the
// resultants lie on the ray and the utilisation is m. With kSolveStartGiven the plane in `result`
// is the start.
int Solve_Load_Ray_Plane(GeneralSection* section, const double target[4],
                         const SolverTolerance* tolerance, double scale, double yp, double zp,
                         LoadRayResult* result, std::int32_t flags, double m) {
  if (result == nullptr) return 0;
  result->status = 1;
  if (section == nullptr || target == nullptr) return 0;
  SolverContext& c = Solver_Context();
  Prepare_General_Section(section, 0);
  const int n = Initial_Strain_Active(section) != 0 ? 4 : 3;
  const double kept_utilisation = c.utilisation;
  c.utilisation = m;
  const SolverTolerance tol = Tolerance_Or_Default(tolerance);
  c.tolerance_sq = tol.tolerance * tol.tolerance;
  const double t[4] = {target[0], target[1], target[2], target[3]};
  c.target = t;
  c.section = section;
  c.scale = scale;
  c.yc = yp;
  c.zc = zp;
  c.basis_built = false;

  if ((flags & kSolveStartGiven) == 0) {
    result->plane = StrainPlane{};
    double alpha, d;
    Estimate_Ultimate_State(section, t, scale, yp, zp, &alpha, &d);
    const UltimateStateParameter q{alpha, d};
    StrainPlane p;
    if (Ultimate_State_Plane(section, &q, &p) != 0)
      result->plane = StrainPlane{p.angle, p.eps0, p.k, 0.0};
    if (n == 4 && t[3] != 0.0) {
      // Mix the pure initial-strain plane into the start so that R4 points the right way.
      StrainPlane pp{0.0, 0.0, 0.0, t[3] < 0.0 ? 10.0 : -10.0};
      double u;
      // Scaling by m / u brings the plane to the wanted utilisation, assuming proportional growth;
      // u = 2 with m = 1 halves it.
      if (Plane_Utilisation(section, pp, &u) && u > 0.0) pp.lambda *= m / u;
      double fp[4];
      Integrate_Section_Forces(section, &pp, scale, fp);
      for (int step = 0; step < 10; ++step) {
        if (!Plane_Utilisation(section, result->plane, &u) || !(u > 0.0)) break;
        StrainPlane qq = result->plane;
        qq.eps0 *= m / u;
        qq.k *= m / u;
        qq.lambda *= m / u;
        double fq[4];
        Integrate_Section_Forces(section, &qq, scale, fq);
        // Finds the factors a and b for which a · fp + b · fq comes closest to the target in the
        // least-squares sense. Parallel resultants make the determinant zero and end the mixing
        // with the plane reached so far.
        const double pp2 = Dot4(fp, fp), qq2 = Dot4(fq, fq), pq = Dot4(fp, fq);
        const double det = pp2 * qq2 - pq * pq;
        if (det == 0.0) break;
        const double a = (qq2 * Dot4(fp, t) - Dot4(fq, t) * pq) / det;
        const double b = (pp2 * Dot4(fq, t) - Dot4(fp, t) * pq) / det;
        StrainPlane sa{pp.angle, a * pp.eps0, a * pp.k, a * pp.lambda};
        StrainPlane sb{qq.angle, b * qq.eps0, b * qq.k, b * qq.lambda};
        Add_Strain_Planes(&sa, &sb, &result->plane);
        result->plane.lambda = sa.lambda + sb.lambda;
        // The next pass combines the plane just scaled with the new mixture, so the initial-strain
        // plane takes part directly in the first pass only.
        pp = qq;
        for (int i = 0; i < 4; ++i) fp[i] = fq[i];
      }
    }
  }

  // The callback moves the resultants to (yp, zp), so the target must be moved alike before the
  // iteration starts. The unmoved `t` is kept for the load factor, whose resultants are not moved
  // either.
  double moved[4] = {t[0], t[1], t[2], t[3]};
  Move_Moments(moved, yp, zp);
  c.target = moved;

  auto callback = [](void*, int nn, const double* xx, double* f, double* j, int ld, int* req) {
    Load_Ray_Callback(nn, xx, f, j, ld, req);
  };
  const int code = Iterate_Plane_Variables(callback, n, tol, &result->plane, &result->iterations,
                                           &result->residual_norm);
  result->status = code + 1;
  // This is done after a failed iteration too: the driver uses such a load factor as a starting
  // guess when the residual is small.
  Integrate_Section_Forces(section, &result->plane, scale, result->resultants);
  result->load_factor = Load_Factor(result->resultants, t, 4);
  // The value entered is the utilisation asked for, not one measured on the final plane.
  result->utilisation = m;
  // Target and section are cleared because the target is a local array, and the former utilisation
  // returns. The reference point stays at (yp, zp).
  c.target = nullptr;
  c.section = nullptr;
  c.utilisation = kept_utilisation;
  return result->status == 0 ? 1 : 0;
}
