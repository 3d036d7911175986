#include "sectionlib/solver/hybrid_solver.h"

#include <cminpack.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

using Point = std::vector<double>;

// A small system with its call log. Kinds: 0 Rosenbrock's system (10(x1 - x0²), 1 - x0), root
// (1, 1); 1 the rootless e^(-x), whose every Newton step is accepted; 2 a coupled system with its
// root near (20, 3).
struct Problem {
  int kind = 0;
  double stop_below = -1;  // stop (-1) once |F|² is at most this
  int hook = 0;            // 0 leave steps, 1 limit like an ultimate-state search, 2 halve all
  std::vector<int> requests;
  std::vector<Point> points;  // x of every request 1 and 2
  std::vector<Point> call_points;  // x of every call
  std::vector<Point> hook_points;
  std::vector<Point> hook_steps_in;
  std::vector<Point> hook_steps_out;
  int stop_in_hook_after = -1;
};

void Residuals(int kind, const double* x, double* f) {
  if (kind == 0) {
    f[0] = 10 * (x[1] - x[0] * x[0]);
    f[1] = 1 - x[0];
  } else if (kind == 1) {
    f[0] = std::exp(-x[0]);
  } else {
    f[0] = x[0] - 20 + 0.5 * std::sin(x[1]);
    f[1] = x[1] - 3 + 0.02 * x[0] * x[1];
  }
}

void Jacobian(int kind, const double* x, double* j, int ld) {
  if (kind == 0) {
    j[0] = -20 * x[0];
    j[1] = -1;
    j[ld] = 10;
    j[ld + 1] = 0;
  } else if (kind == 1) {
    j[0] = -std::exp(-x[0]);
  } else {
    j[0] = 1;
    j[1] = 0.02 * x[1];
    j[ld] = 0.5 * std::cos(x[1]);
    j[ld + 1] = 1 + 0.02 * x[0];
  }
}

int N(const Problem& p) { return p.kind == 1 ? 1 : 2; }

void Callback(void* user, int n, const double* x, double* fvec, double* fjac, int ldfjac,
              int* request) {
  Problem& p = *static_cast<Problem*>(user);
  p.requests.push_back(*request);
  p.call_points.emplace_back(x, x + n);
  if (*request == kHybridResiduals) {
    p.points.emplace_back(x, x + n);
    Residuals(p.kind, x, fvec);
    double sq = 0;
    for (int i = 0; i < n; ++i) sq += fvec[i] * fvec[i];
    if (sq <= p.stop_below) *request = -1;
  } else if (*request == kHybridJacobian) {
    p.points.emplace_back(x, x + n);
    Jacobian(p.kind, x, fjac, ldfjac);
  } else if (*request == kHybridStepHook) {
    p.hook_points.emplace_back(x, x + n);
    p.hook_steps_in.emplace_back(fvec, fvec + n);
    if (p.stop_in_hook_after >= 0 &&
        static_cast<int>(p.hook_steps_in.size()) > p.stop_in_hook_after) {
      *request = -3;
    }
    if (p.hook == 1) {
      // At most 2 along x0 and 0.35 along x1, the step scaled as a whole.
      const double q = std::pow(fvec[0] / 2, 2) + std::pow(fvec[1] / 0.35, 2);
      if (q > 1.0000000000000002) {
        const double r = std::sqrt(q);
        fvec[0] /= r;
        fvec[1] /= r;
      }
    } else if (p.hook == 2) {
      for (int i = 0; i < n; ++i) fvec[i] /= 2;
    }
    p.hook_steps_out.emplace_back(fvec, fvec + n);
  }
}

struct Outcome {
  int code = 0;
  int iterations = 0;
  Point x;
  Point f;
};

Outcome Solve(Problem& p, Point start, double tol, int limit,
              HybridLimit counting = HybridLimit::kIterations) {
  const int n = N(p);
  Outcome out;
  out.x = start;
  out.f.assign(n, 0);
  std::vector<double> fjac(n * n), wa(n * (n + 13) / 2);
  out.code = Solve_Hybrid_System(Callback, &p, n, out.x.data(), out.f.data(), fjac.data(), n, tol,
                                 limit, counting, wa.data(), static_cast<int>(wa.size()),
                                 &out.iterations);
  return out;
}

// Plain MINPACK: hybrj as hybrj1 calls it, with a given maxfev and nprint; the log of its
// iflag 0 calls gives the accepted points.
struct PlainRun {
  Problem* problem;
  std::vector<Point> accepted;
};

int Plain_Callback(void* user, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                   int iflag) {
  PlainRun& run = *static_cast<PlainRun*>(user);
  if (iflag == 0) {
    Point now(x, x + n);
    if (run.accepted.empty() || run.accepted.back() != now) run.accepted.push_back(now);
    return 0;
  }
  int request = iflag;
  Callback(run.problem, n, x, fvec, fjac, ldfjac, &request);
  return request < 0 ? request : 0;
}

Outcome Solve_Plain(Problem& p, Point start, double tol, int maxfev, int nprint,
                    std::vector<Point>* accepted = nullptr) {
  const int n = N(p);
  PlainRun run{&p, {}};
  Outcome out;
  out.x = start;
  out.f.assign(n, 0);
  std::vector<double> fjac(n * n), diag(n, 1.0), r(n * (n + 1) / 2), qtf(n), wa1(n), wa2(n),
      wa3(n), wa4(n);
  int nfev = 0, njev = 0;
  out.code = hybrj(Plain_Callback, &run, n, out.x.data(), out.f.data(), fjac.data(), n, tol,
                   maxfev, diag.data(), 2, 100.0, nprint, &nfev, &njev, r.data(),
                   static_cast<int>(r.size()), qtf.data(), wa1.data(), wa2.data(), wa3.data(),
                   wa4.data());
  if (accepted) *accepted = run.accepted;
  return out;
}

TEST(HybridSolver, ImproperInputGivesCodeZero) {
  Problem p;
  double x[2] = {0, 0}, f[2], j[4], wa[15];
  int it = 5;
  struct Case {
    int n, ld;
    double tol;
    int lwa;
    HybridCallback cb;
  } cases[] = {{0, 2, 0.1, 15, Callback},  {2, 1, 0.1, 15, Callback},
               {2, 2, -1e-9, 15, Callback}, {2, 2, NAN, 15, Callback},
               {2, 2, 0.1, 14, Callback},  {2, 2, 0.1, 15, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(Solve_Hybrid_System(c.cb, &p, c.n, x, f, j, c.ld, c.tol, 10,
                                  HybridLimit::kIterations, wa, c.lwa, &it),
              0);
    EXPECT_EQ(it, 0);
  }
  EXPECT_TRUE(p.requests.empty());
}

TEST(HybridSolver, IteratesEqualPlainHybrjWithoutTriggeredFeatures) {
  for (int kind : {0, 2}) {
    SCOPED_TRACE(kind);
    Problem wrapped;
    wrapped.kind = kind;
    const Outcome a = Solve(wrapped, {-1.2, 1}, 1e-10, 1000);
    Problem plain;
    plain.kind = kind;
    const Outcome b = Solve_Plain(plain, {-1.2, 1}, 1e-10, 100000, 0);
    EXPECT_EQ(a.code, 1);
    EXPECT_EQ(a.code, b.code);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.f, b.f);
    EXPECT_EQ(wrapped.points, plain.points);
    // The wrapper's own calls never reach the callback.
    for (int r : wrapped.requests) EXPECT_TRUE(r == 1 || r == 2 || r == 3);
    // Each trial evaluation was offered to the hook first.
    int residual_calls = 0;
    for (int r : wrapped.requests) residual_calls += r == 1;
    EXPECT_EQ(static_cast<int>(wrapped.hook_steps_in.size()), residual_calls - 1);
  }
  Problem root;
  root.kind = 0;
  const Outcome c = Solve(root, {-1.2, 1}, 1e-10, 1000);
  EXPECT_NEAR(c.x[0], 1, 1e-8);
  EXPECT_NEAR(c.x[1], 1, 1e-8);
}

TEST(HybridSolver, LimitCountsAcceptedSteps) {
  // The plain run's accepted points; the wrapper stopped at a limit ends on the point of that
  // step with code 2.
  Problem plain;
  std::vector<Point> accepted;
  Solve_Plain(plain, {-1.2, 1}, 1e-10, 100000, 1, &accepted);
  ASSERT_GT(accepted.size(), 6u);
  for (int limit : {1, 3, 5}) {
    Problem p;
    const Outcome o = Solve(p, {-1.2, 1}, 1e-10, limit);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.iterations, limit);
    EXPECT_EQ(o.x, accepted[limit]);
  }
  // Converging within the limit reports the number of accepted steps.
  Problem p;
  const Outcome o = Solve(p, {-1.2, 1}, 1e-10, 1000);
  EXPECT_EQ(o.iterations, static_cast<int>(accepted.size()) - 1);

  // A limit below 1 means 200 on a system whose steps are all accepted and never converge.
  Problem endless;
  endless.kind = 1;
  const Outcome e = Solve(endless, {0}, 0, 0);
  EXPECT_EQ(e.code, 2);
  EXPECT_EQ(e.iterations, 200);
}

TEST(HybridSolver, EvaluationLimitIsPlainMaxfev) {
  Problem wrapped;
  wrapped.kind = 1;
  const Outcome a = Solve(wrapped, {0}, 0, 50, HybridLimit::kEvaluations);
  Problem plain;
  plain.kind = 1;
  const Outcome b = Solve_Plain(plain, {0}, 0, 50, 0);
  EXPECT_EQ(a.code, 2);
  EXPECT_EQ(b.code, 2);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(wrapped.points, plain.points);
  int evaluations = 0;
  for (int r : wrapped.requests) evaluations += r == 1;
  EXPECT_EQ(evaluations, 50);
  EXPECT_GT(a.iterations, 0);
}

TEST(HybridSolver, StopAtATrialPointReturnsThatPoint) {
  Problem wrapped;
  wrapped.stop_below = 1e-12;
  const Outcome a = Solve(wrapped, {-1.2, 1}, 0, 1000);
  EXPECT_EQ(a.code, -1);
  double f[2];
  Residuals(0, a.x.data(), f);
  EXPECT_EQ(a.f[0], f[0]);
  EXPECT_EQ(a.f[1], f[1]);
  EXPECT_LE(f[0] * f[0] + f[1] * f[1], 1e-12);
  EXPECT_EQ(a.x, wrapped.points.back());

  // Plain hybrj gives back the point before that step, whose residual is larger.
  Problem plain;
  plain.stop_below = 1e-12;
  const Outcome b = Solve_Plain(plain, {-1.2, 1}, 0, 100000, 0);
  EXPECT_EQ(b.code, -1);
  EXPECT_NE(a.x, b.x);
  Residuals(0, b.x.data(), f);
  EXPECT_GT(f[0] * f[0] + f[1] * f[1], 1e-12);

  // Met at the start: no step, the start point.
  Problem met;
  met.stop_below = 1;
  const Outcome c = Solve(met, {1, 1.01}, 0, 10);
  EXPECT_EQ(c.code, -1);
  EXPECT_EQ(c.iterations, 0);
  EXPECT_EQ(c.x, (Point{1, 1.01}));
}

TEST(HybridSolver, StepHookLimitsStepsAndStillConverges) {
  Problem p;
  p.kind = 2;
  p.hook = 1;
  p.stop_below = 1e-16;
  const Outcome o = Solve(p, {0, 0}, 1e-12, 100);
  EXPECT_EQ(o.code, -1);
  EXPECT_LE(o.iterations, 100);
  EXPECT_NEAR(o.x[0], 20 - 0.5 * std::sin(o.x[1]), 1e-7);

  // Every evaluation after the start follows a hook call that left its step alone, at the
  // current point plus that step, within the hook's bounds.
  size_t hook = 0;
  int shrunk = 0;
  bool start = true;
  for (size_t i = 0; i < p.requests.size(); ++i) {
    if (p.requests[i] == kHybridStepHook) {
      if (p.hook_steps_in[hook] != p.hook_steps_out[hook]) ++shrunk;
      ++hook;
      continue;
    }
    if (p.requests[i] != kHybridResiduals) continue;
    if (start) {
      start = false;
      continue;
    }
    ASSERT_GT(i, 0u);
    ASSERT_EQ(p.requests[i - 1], kHybridStepHook);
    const Point& step = p.hook_steps_in[hook - 1];
    EXPECT_EQ(step, p.hook_steps_out[hook - 1]);
    EXPECT_DOUBLE_EQ(p.call_points[i][0], p.hook_points[hook - 1][0] + step[0]);
    EXPECT_DOUBLE_EQ(p.call_points[i][1], p.hook_points[hook - 1][1] + step[1]);
    EXPECT_LE(std::pow(step[0] / 2, 2) + std::pow(step[1] / 0.35, 2), 1 + 1e-9);
  }
  EXPECT_GT(shrunk, 3);
}

TEST(HybridSolver, RestartsCountAsIterationsSoTheLimitEndsTheLoop) {
  Problem p;
  p.kind = 2;
  p.hook = 2;  // every step is halved, so no trial point is ever evaluated
  const Outcome o = Solve(p, {0, 0}, 1e-12, 12);
  EXPECT_EQ(o.code, 2);
  EXPECT_EQ(o.iterations, 12);
  EXPECT_EQ(o.x, (Point{0, 0}));
  // Each restart asks for a new Jacobian at the current point and offers a step half as long as
  // the one before.
  int jacobians = 0;
  for (int r : p.requests) jacobians += r == kHybridJacobian;
  EXPECT_EQ(jacobians, 12);
  ASSERT_GE(p.hook_steps_in.size(), 3u);
  const double first = std::hypot(p.hook_steps_in[1][0], p.hook_steps_in[1][1]);
  const double second = std::hypot(p.hook_steps_in[2][0], p.hook_steps_in[2][1]);
  EXPECT_NEAR(second, first / 2, first * 1e-9);

  // A stop in the hook returns the current point with its code.
  Problem stop;
  stop.kind = 0;
  stop.stop_in_hook_after = 2;
  const Outcome s = Solve(stop, {-1.2, 1}, 1e-10, 100);
  EXPECT_EQ(s.code, -3);
  EXPECT_EQ(s.x, stop.hook_points.back());
}

}  // namespace
