// Nonlinear systems of n equations in n unknowns by Powell's hybrid method with a user Jacobian
// (MINPACK's hybrj), in the shape of MINPACK's hybrj1 with these additions:
//
// 1. Input: n > 0, ldfjac >= n, tol >= 0, lwa >= n(n + 13)/2 and every pointer given, else code 0
//    at once. A limit below 1 means 200. hybrj runs with mode 2 and every scale factor 1 (as
//    hybrj1 does: no scaling from the Jacobian), the step-bound factor 100, and code 5 ("no
//    progress over ten iterations") is reported as 4.
// 2. The limit counts either iterations or evaluations (HybridLimit). An iteration is an accepted
//    step; the count is returned through *iterations in both ways of counting. Counting
//    iterations, the solve ends with code 2 when the count reaches the limit (the point then is
//    the last accepted one); counting evaluations, it ends with code 2 after `limit` residual
//    evaluations, as hybrj with maxfev = limit does.
// 3. Step hook: before the residuals are evaluated at a trial point, the callback is called with
//    request kHybridStepHook, x at the current (last accepted) point and the step (trial point
//    minus current point) in place of the residuals. It may shrink the step in place. When it
//    changes the step, the trial point is not evaluated: hybrj is stopped and started again from
//    the current point, with its first trust region as long as the shrunk step (a hair shorter,
//    so that rounding does not make the hook shrink the same step again), and MINPACK's own
//    acceptance test judges the next step. Each restart counts as one iteration (counting
//    evaluations: as one evaluation), so the limit always ends the loop.
//    This differs from a hook inside the dogleg step: every restart evaluates a new Jacobian at
//    the current point (no Broyden update carries over), starts with a fresh trust region of
//    the shrunk length, and resets hybrj's progress counters (codes 4 and 5 count from the
//    restart). The next step is the dogleg step for that trust region, which need not point
//    the way of the shrunk step.
// 4. A callback stops the solve by setting *request negative; the code is that value. A stop
//    while the residuals are evaluated at a trial point returns that trial point and the
//    residuals the callback wrote (hybrj itself returns the last accepted point); the stopped
//    step counts as an iteration. A stop at the start point, at a Jacobian or in the step hook
//    returns the last accepted point. Callers use small negative values (-1); the solver keeps
//    values near INT_MIN for its own stops.
//
// Codes: 0 improper input (or no memory for the solver's working copies), 1 the relative step
// fell below tol, 2 the limit was reached, 3 tol too small for further progress, 4 no progress,
// negative: stopped by the callback.
//
// The callback must not throw and must not start another solve.
#pragma once

// Requests of a HybridCallback (the value of *request on entry).
inline constexpr int kHybridResiduals = 1;  // write the n residuals at x into fvec
inline constexpr int kHybridJacobian = 2;   // write the Jacobian at x into fjac, by columns
inline constexpr int kHybridStepHook = 3;   // fvec holds the step from x; shrink it or leave it

// x is read-only. fjac has leading dimension ldfjac. Setting *request negative stops the solve.
using HybridCallback = void (*)(void* user, int n, const double* x, double* fvec, double* fjac,
                                int ldfjac, int* request);

enum class HybridLimit {
  kIterations,   // the limit counts accepted steps
  kEvaluations,  // the limit counts residual evaluations (MINPACK's maxfev)
};

// Solves from the start point in x; x and fvec hold the final point and its residuals. wa is a
// work array of lwa doubles. Gives the code described above; *iterations (may be null) the
// number of accepted steps.
int Solve_Hybrid_System(HybridCallback callback, void* user, int n, double* x, double* fvec,
                        double* fjac, int ldfjac, double tol, int limit, HybridLimit counting,
                        double* wa, int lwa, int* iterations);
