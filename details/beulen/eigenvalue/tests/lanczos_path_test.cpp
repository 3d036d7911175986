// The Lanczos path against the dense Cholesky, Householder and bisection path on the matrices
// of assembled plates, its stop at a breakdown, its codes (the factor of K, a recurrence that
// has not settled), and the tool's choice of it for a large coupled system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "details/beulen/eigenvalue/plate_work.h"
#include "details/beulen/eigenvalue/tests/plate_fixture.h"

namespace plate_eigenvalue {
namespace {

using testing::PlateFixture;
using testing::SolveRoute;

std::size_t Packed(std::size_t n) { return n * (n + 1) / 2; }
constexpr ExtremesWanted kBoth = ExtremesWanted::kBothExtremes;

struct CoupledCase {
  const char* name;
  double a, b;
  double long_y[2];  // cm; 0: none
  double trans_x;    // cm; 0: none
  double sigma_top, sigma_bottom, tau;
  int M, N;
};

TEST(LanczosPath, GivesTheExtremeEigenvaluesOfTheDensePath) {
  const CoupledCase cases[] = {
      {"stiffener near the edge, bending and shear", 100, 100, {5, 0}, 0, 100, -100, 50, 20, 20},
      {"two stiffeners and a transverse one: K couples both ways", 300, 100, {30, 60}, 150, 150,
       -120, 60, 24, 12},
      {"shear alone", 200, 100, {20, 0}, 0, 0, 0, 80, 20, 14},
      {"tension: every eigenvalue negative", 100, 100, {10, 0}, 0, -100, -50, 0, 16, 16},
  };
  for (const CoupledCase& c : cases) {
    PlateFixture f(c.a, c.b);
    for (double y : c.long_y)
      if (y > 0) f.Add_Longitudinal(y, 12, 400).torsion = 2;
    if (c.trans_x > 0) f.Add_Transverse(c.trans_x, 20, 3000);
    f.Sigma_X(c.sigma_top, c.sigma_bottom);
    f.Case().tau = c.tau;
    f.Terms(c.M, c.N);
    SolveRoute packed(PlateSolveRoute::kPackedLanczos);
    ASSERT_EQ(f.Solve(), 1) << c.name;
    // K and G of the run's last (and only) solve.
    const std::size_t n = static_cast<std::size_t>(c.M) * c.N;
    PlateWorkState& state = Plate_Work_State();
    const std::vector<double> K(state.assembly.stiffness, state.assembly.stiffness + Packed(n));
    const std::vector<double> G(state.load.geometric.begin(), state.load.geometric.begin() + Packed(n));

    std::vector<double> top(n), bottom(n);
    double dense_bound = 0;
    ASSERT_EQ(Solve_Packed_Eigenproblem(K.data(), G.data(), static_cast<int>(n), 3, f.options, 1,
                                        top.data(), bottom.data(), &dense_bound), 0) << c.name;
    double largest = 0, smallest = 0, bound = -1;
    ASSERT_EQ(Lanczos_Extremes(K.data(), G.data(), n, 1e-6, n, kBoth, state.solver, &largest, &smallest,
                               &bound), 0) << c.name;
    const double scale = std::max(std::abs(top[0]), std::abs(bottom[0]));
    EXPECT_NEAR(largest, top[0], 1e-8 * scale) << c.name;
    EXPECT_NEAR(smallest, bottom[0], 1e-8 * scale) << c.name;
    EXPECT_GE(bound, 0) << c.name;
    EXPECT_LE(bound, 1e-8 * scale) << c.name;
    if (c.sigma_top < 0) {
      EXPECT_LT(largest, 0) << c.name;
    }
    // Three steps do not settle these systems: nothing is given, and the caller goes dense.
    double untouched = 7;
    EXPECT_EQ(Lanczos_Extremes(K.data(), G.data(), n, 1e-6, 3, kBoth, state.solver, &untouched,
                               &smallest, &bound), kLanczosUnsettled) << c.name;
    EXPECT_EQ(untouched, 7) << c.name;
    // The tool's factor is the reciprocal of the largest eigenvalue (of the most negative one
    // when all are negative).
    EXPECT_NEAR(f.Factor(), 1.0 / (largest < 0 ? smallest : largest), 1e-7 * std::abs(f.Factor())) << c.name;
  }
}

TEST(LanczosPath, StopsAtABreakdownWithTheExactExtremes) {
  // G = g g^T has rank one: H = L^-1 G L^-T has the single non-zero eigenvalue g^T K^-1 g, and
  // the recurrence breaks down after its second step. K is diagonal: 40 blocks of one.
  const std::size_t n = 40;
  std::vector<double> K(Packed(n), 0.0), G(Packed(n), 0.0), g(n);
  double expected = 0;
  for (std::size_t i = 0; i < n; ++i) {
    g[i] = 1.0 + 0.1 * static_cast<double>(i % 7);
    K[Packed(i) + i] = 1.0 + static_cast<double>(i);
    expected += g[i] * g[i] / K[Packed(i) + i];
    for (std::size_t j = 0; j <= i; ++j) G[Packed(i) + j] = g[i] * g[j];
  }
  double largest = 0, smallest = 1, bound = -1;
  ASSERT_EQ(Lanczos_Extremes(K.data(), G.data(), n, 1e-6, n, kBoth, Plate_Work_State().solver, &largest,
                             &smallest, &bound), 0);
  // Exact but for the bisection's interval, which the error bound gives.
  EXPECT_LE(bound, 1e-8 * expected);
  EXPECT_NEAR(largest, expected, bound);
  EXPECT_NEAR(smallest, 0.0, bound);
}

TEST(LanczosPath, CodesOfTheFactorOfK) {
  SolverWork& work = Plate_Work_State().solver;
  double largest = 0, smallest = 0, bound = 0;
  const double indefinite[3] = {1, 2, 1};  // [[1, 2], [2, 1]]
  const double g[3] = {1, 0, 1};
  EXPECT_EQ(Lanczos_Extremes(indefinite, g, 2, 1e-6, 2, kBoth, work, &largest, &smallest, &bound), 2);
  EXPECT_EQ(Lanczos_Extremes(indefinite, g, 0, 1e-6, 2, kBoth, work, &largest, &smallest, &bound), 1);
}

TEST(LanczosPath, TheToolTakesItForALargeCoupledPlate) {
  // A stiffener a twentieth of the width below the edge, bending and shear: every term is
  // coupled. With one mode wanted the tool goes the Lanczos path, with two the dense one; the
  // first factor is the same.
  double factors[2] = {0, 0};
  for (int modes = 1; modes <= 2; ++modes) {
    PlateFixture f(100, 100);
    f.Add_Longitudinal(5, 14.4, 700).torsion = 6.9;
    f.Sigma_X(100, -100);
    f.Case().tau = 50;
    f.Terms(33, 33);  // 1089 unknowns
    f.options.modes = modes;
    ASSERT_EQ(f.Solve(), 1) << modes;
    EXPECT_EQ(f.result.error, 0);
    factors[modes - 1] = f.Factor();
  }
  EXPECT_GT(factors[0], 1.0);
  EXPECT_NEAR(factors[0], factors[1], 1e-8 * factors[1]);
}

}  // namespace
}  // namespace plate_eigenvalue
