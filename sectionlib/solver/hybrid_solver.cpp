// Powell's hybrid method through MINPACK's hybrj, with iteration counting, the step hook and
// the return of a stopped trial point (see the header).
#include "sectionlib/solver/hybrid_solver.h"

#include <cminpack.h>

#include <climits>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Private stop codes returned to hybrj from our own callback; callers never see them.
constexpr int kLimitStop = INT_MIN + 1;
constexpr int kRestartStop = INT_MIN + 2;

// Relative shortening of the restart's first trust region against the shrunk step.
constexpr double kRestartShortening = 1e-12;

struct SolveRun {
  HybridCallback callback;
  void* user;
  int n;
  HybridLimit counting;
  int limit;
  double* current_x;  // the last accepted point seen
  double* current_f;  // its residuals
  double* trial_x;    // a trial point at which the callback stopped the solve
  double* trial_f;
  double* step;
  int iterations = 0;
  int evaluations = 0;     // residual evaluations by the callback
  bool started = false;    // the current hybrj run made its start evaluation
  bool cached_start = false;  // the start evaluation of a restart is served from current_f
  bool trial_stopped = false;
  double shrunk_norm = 0;
};

bool Same_Point(const double* a, const double* b, int n) {
  for (int i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

void Copy(double* dst, const double* src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = src[i];
}

int Ask(SolveRun& run, int request, const double* x, double* fvec, double* fjac, int ldfjac) {
  int flag = request;
  run.callback(run.user, run.n, x, fvec, fjac, ldfjac, &flag);
  return flag < 0 ? flag : 0;
}

// hybrj's callback. With nprint = 1 hybrj calls it with iflag 0 before every trial step (and
// once at its end), always at the current point: an accepted step shows as a changed point.
int Hybrj_Callback(void* p, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                   int iflag) noexcept {
  SolveRun& run = *static_cast<SolveRun*>(p);
  if (iflag == 0) {
    if (!Same_Point(x, run.current_x, n)) {
      ++run.iterations;
      Copy(run.current_x, x, n);
      Copy(run.current_f, fvec, n);
    }
    if (run.counting == HybridLimit::kIterations && run.iterations >= run.limit) return kLimitStop;
    return 0;
  }
  if (iflag == 2) return Ask(run, kHybridJacobian, x, fvec, fjac, ldfjac);
  if (iflag != 1) return 0;

  if (!run.started) {
    // The start point of this hybrj run.
    run.started = true;
    if (run.cached_start) {
      Copy(fvec, run.current_f, n);
      return 0;
    }
    ++run.evaluations;
    const int stop = Ask(run, kHybridResiduals, x, fvec, fjac, ldfjac);
    Copy(run.current_x, x, n);
    Copy(run.current_f, fvec, n);
    return stop;
  }

  // A trial point: offer its step to the hook first.
  for (int i = 0; i < n; ++i) run.step[i] = x[i] - run.current_x[i];
  Copy(run.trial_f, run.step, n);
  if (const int stop = Ask(run, kHybridStepHook, run.current_x, run.trial_f, fjac, ldfjac)) {
    return stop;
  }
  if (!Same_Point(run.trial_f, run.step, n)) {
    run.shrunk_norm = __cminpack_func__(enorm)(n, run.trial_f);
    return kRestartStop;
  }
  ++run.evaluations;
  const int stop = Ask(run, kHybridResiduals, x, fvec, fjac, ldfjac);
  if (stop < 0) {
    run.trial_stopped = true;
    Copy(run.trial_x, x, n);
    Copy(run.trial_f, fvec, n);
  }
  return stop;
}

}  // namespace

int Solve_Hybrid_System(HybridCallback callback, void* user, int n, double* x, double* fvec,
                        double* fjac, int ldfjac, double tol, int limit, HybridLimit counting,
                        double* wa, int lwa, int* iterations) {
  if (iterations) *iterations = 0;
  if (!callback || n <= 0 || !x || !fvec || !fjac || !wa || ldfjac < n || !(tol >= 0) ||
      lwa < n * (n + 13) / 2) {
    return 0;
  }
  if (limit < 1) limit = 200;

  std::vector<double> copies;
  try {
    copies.assign(5 * static_cast<std::size_t>(n), 0.0);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  SolveRun run{callback, user, n, counting, limit, &copies[0], &copies[n], &copies[2 * n],
               &copies[3 * n], &copies[4 * n]};
  Copy(run.current_x, x, n);

  // Work array as hybrj1 lays it out: diag, qtf, four work vectors, then r.
  const int lr = n * (n + 1) / 2;
  double* diag = wa;
  double factor = 100;
  int info = 0;
  for (;;) {
    for (int j = 0; j < n; ++j) diag[j] = 1;
    int maxfev = INT_MAX;
    if (counting == HybridLimit::kEvaluations) {
      const int remaining = limit - run.evaluations;
      if (remaining <= 0) {
        info = 2;
        break;
      }
      maxfev = remaining + (run.cached_start ? 1 : 0);
    }
    run.started = false;
    int nfev = 0;
    int njev = 0;
    info = __cminpack_func__(hybrj)(Hybrj_Callback, &run, n, x, fvec, fjac, ldfjac, tol, maxfev,
                                    diag, 2, factor, 1, &nfev, &njev, wa + 6 * n, lr, wa + n,
                                    wa + 2 * n, wa + 3 * n, wa + 4 * n, wa + 5 * n);
    if (info != kRestartStop) break;

    // The hook shrank the step: start again from the current point, which hybrj returned.
    run.cached_start = true;
    if (counting == HybridLimit::kIterations) {
      if (++run.iterations >= limit) {
        info = 2;
        break;
      }
    } else {
      ++run.evaluations;
    }
    const double xnorm = __cminpack_func__(enorm)(n, x);
    const double length = run.shrunk_norm * (1 - kRestartShortening);
    factor = xnorm > 0 ? length / xnorm : length;
    if (!(factor > 0) || !std::isfinite(factor)) {
      // A step shrunk to nothing leaves no way forward.
      info = 4;
      break;
    }
  }

  if (info == kLimitStop) info = 2;
  if (info == 5) info = 4;
  if (run.trial_stopped) {
    Copy(x, run.trial_x, n);
    Copy(fvec, run.trial_f, n);
    ++run.iterations;
  }
  if (iterations) *iterations = run.iterations;
  return info;
}
