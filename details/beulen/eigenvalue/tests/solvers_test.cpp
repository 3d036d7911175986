// The series kernels, the energy-term addition and the dense solvers on small known cases.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "details/beulen/eigenvalue/jacobi_eigen.h"
#include "details/beulen/eigenvalue/packed_solvers.h"
#include "details/beulen/eigenvalue/series_terms.h"

namespace plate_eigenvalue {
namespace {

TEST(SeriesKernels, IntegralsMatchTheirDefinitions) {
  ASSERT_EQ(Tabulate_Plate_Kernels(6, 4), 1);
  const int count = Fixed_Kernel(kK5).count;
  EXPECT_GE(count, 6);
  const double* values = Fixed_Kernel(kK5).values;
  ASSERT_EQ(Tabulate_Kernel(&Fixed_Kernel(kK5), 3), 1);  // not above count: nothing changes
  EXPECT_EQ(Fixed_Kernel(kK5).count, count);
  EXPECT_EQ(Fixed_Kernel(kK5).values, values);
  // Midpoint quadrature of the linear-weight integrals K5 and K6.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double k5 = 0, k6 = 0;
      const int n = 20000;
      for (int s = 0; s < n; ++s) {
        const double x = (s + 0.5) / n;
        k5 += x * std::cos((i + 1) * std::numbers::pi * x) * std::cos((j + 1) * std::numbers::pi * x) / n;
        k6 += x * std::sin((i + 1) * std::numbers::pi * x) * std::sin((j + 1) * std::numbers::pi * x) / n;
      }
      EXPECT_NEAR(Fixed_Kernel(kK5).At(i, j), k5, 1e-8) << i << j;
      EXPECT_NEAR(Fixed_Kernel(kK6).At(i, j), k6, 1e-8) << i << j;
      EXPECT_EQ(Fixed_Kernel(kK8).At(i, j), i == j ? 0.5 : 0.0);
    }
  EXPECT_EQ(Shear_Coupling(0, 0, 0, 1), 0);  // p + p' even
  EXPECT_EQ(Shear_Coupling(0, 1, 1, 1), 0);  // q + q' even
  EXPECT_NEAR(Shear_Coupling(0, 1, 0, 1), 8.0 * 2 * 2 / (3 * -3), 1e-15);
}

TEST(SeriesKernels, NegligibleTermsLeaveTheMatrixUnchanged) {
  ASSERT_EQ(Tabulate_Plate_Kernels(3, 3), 1);
  std::vector<double> m(45, 1.5);
  EXPECT_EQ(Add_Energy_Term(Energy_Term(21), 3, 3, 0.0, m.data()), 1);
  // The sigma_y part linear in eta: K8 along x, K5 across, which is 0 for q + q' even off
  // the diagonal.
  EXPECT_EQ(Add_Energy_Term(Energy_Term(15), 3, 3, 1.0, m.data()), 1);
  const int r = 2 * 3 + 0, c = 0 * 3 + 0;  // q = 3 against q = 1, p = 1
  EXPECT_EQ(m[r * (r + 1) / 2 + c], 1.5);
  const int r2 = 1 * 3 + 0;  // q = 2 against q = 1, p = 1
  EXPECT_NE(m[r2 * (r2 + 1) / 2 + c], 1.5);
  EXPECT_EQ(m[r2 * (r2 + 1) / 2 + 1], 1.5);  // p = 2 against p = 1: K8 is 0
}

TEST(JacobiSolver, EdgeCases) {
  double a1 = 6, b1 = 3, ev[3], bound;
  EXPECT_EQ(Call_Jacobi_Solver(&a1, &b1, ev, nullptr, 1, 0, 0, 0, 10, 1e-6, &bound), 0);
  EXPECT_EQ(ev[0], 2.0);
  double a2[4] = {1, 0, 0, 2}, bd[2] = {1, 0};
  EXPECT_EQ(Call_Jacobi_Solver(a2, bd, ev, nullptr, 2, 2, 0, 0, 10, 1e-6, &bound), 3);
  // Already diagonal: no rotation, error bound 0, descending order.
  double a3[9] = {1, 0, 0, 0, 5, 0, 0, 0, 3}, b3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_EQ(Call_Jacobi_Solver(a3, b3, ev, nullptr, 3, 0, 0, 0, 10, 1e-6, &bound), 0);
  EXPECT_EQ(bound, 0);
  EXPECT_EQ(ev[0], 5);
  EXPECT_EQ(ev[1], 3);
  EXPECT_EQ(ev[2], 1);
}

TEST(JacobiSolver, GeneralizedProblemWithVectors) {
  // A = [[2,1],[1,2]], B = [[2,0.5],[0.5,1]]: det(A - l B) = 0.
  double A[4] = {2, 1, 1, 2}, B[4] = {2, 0.5, 0.5, 1}, ev[2], v[4], bound;
  ASSERT_EQ(Call_Jacobi_Solver(A, B, ev, v, 2, 0, 1, 1, 20, 1e-12, &bound), 0);
  // 1.75 l^2 - 5 l + 3 = 0, ascending order
  EXPECT_NEAR(ev[0], 3 / 3.5, 1e-12);
  EXPECT_NEAR(ev[1], 2.0, 1e-12);
  const double a0[4] = {2, 1, 1, 2}, b0[4] = {2, 0.5, 0.5, 1};
  for (int k = 0; k < 2; ++k) {
    const double* x = v + 2 * k;
    for (int r = 0; r < 2; ++r)
      EXPECT_NEAR(a0[r] * x[0] + a0[2 + r] * x[1], ev[k] * (b0[r] * x[0] + b0[2 + r] * x[1]), 1e-12);
    const double bnorm = x[0] * (b0[0] * x[0] + b0[2] * x[1]) + x[1] * (b0[1] * x[0] + b0[3] * x[1]);
    EXPECT_NEAR(bnorm, 1.0, 1e-12);  // vector kind 1: B-normalised
  }
}

TEST(PackedSolvers, CholeskyCodesAndSolve) {
  const double spd[6] = {4, 2, 5, 0, 1, 3};  // [[4,2,0],[2,5,1],[0,1,3]]
  double L[6], y[3], x[3];
  int zeros = 0, code = 0;
  Cholesky_Packed(spd, 0, 6, L, &zeros, &code);
  EXPECT_EQ(code, 1);
  Cholesky_Packed(spd, 3, 5, L, &zeros, &code);
  EXPECT_EQ(code, 3);
  const double indefinite[3] = {1, 2, 1};
  Cholesky_Packed(indefinite, 2, 3, L, &zeros, &code);
  EXPECT_EQ(code, 2);
  Cholesky_Packed(spd, 3, 6, L, &zeros, &code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(zeros, 0);
  const double f[3] = {6, 8, 4};  // K (1, 1, 1)
  Forward_Substitute_Packed(L, 3, f, y);
  Back_Substitute_Packed(L, 3, y, x);
  for (double v : x) EXPECT_NEAR(v, 1.0, 1e-14);
}

TEST(PackedSolvers, TridiagonalReductionAndBisection) {
  // The n x n matrix with 2 on the diagonal and -1 beside it: 2 - 2 cos(k pi/(n+1)).
  const std::size_t n = 7;
  std::vector<double> a(n * n, 0.0), d(n), e(n), ev(n), work(3 * n);
  for (std::size_t i = 0; i < n; ++i) {
    a[i * n + i] = 2;
    if (i > 0) a[i * n + i - 1] = a[(i - 1) * n + i] = -1;
  }
  // Dense it up by a symmetric permutation, so that the reflections have work to do.
  std::vector<double> p(n * n);
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c < n; ++c) p[r * n + c] = a[((r * 3) % n) * n + (c * 3) % n];
  Householder_Tridiagonal(p.data(), n, d.data(), e.data());
  Bisect_Tridiagonal(d.data(), e.data(), n, 1e-10, n, ev.data(), work.data());
  auto exact = [&](std::size_t k) { return 2 - 2 * std::cos((n - k) * std::numbers::pi / (n + 1)); };
  for (std::size_t k = 0; k < n; ++k) EXPECT_NEAR(ev[k], exact(k), 1e-9) << k;
  // Only the two largest and the two smallest.
  Bisect_Tridiagonal(d.data(), e.data(), n, 1e-10, 2, ev.data(), work.data());
  const double expected[4] = {exact(0), exact(1), exact(n - 2), exact(n - 1)};
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(ev[k], expected[k], 1e-9) << k;
}

}  // namespace
}  // namespace plate_eigenvalue
