// K as a diagonal plus a matrix of low rank: its product and inverse against the packed K, the
// tool's factors on plates with transverse stiffeners and stiffeners both ways (the capacitance
// matrix) and on narrow unstiffened subpanels (the Lanczos recurrence that settles only the
// governing extreme) against the packed dense path, and the dense factor where the stiffeners'
// weights are not semi-definite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "details/beulen/eigenvalue/low_rank_stiffness.h"
#include "details/beulen/eigenvalue/tests/plate_fixture.h"

namespace plate_eigenvalue {
namespace {

using testing::PlateFixture;
using testing::SolveRoute;

// The factor of all loads on the tables and on the packed dense path. Both find an eigenvalue
// to a width that the tolerance gives relative to the spectrum's bounds (at the tool's 1e-6,
// 5e-9 of the larger bound, more than 1e-8 of the factor where the most negative eigenvalue is
// the larger); at 1e-8 they meet to 1e-8 of the factor.
void Expect_Dense_Factor(PlateFixture& f, const char* name) {
  f.options.flags = 1 << kAllLoads;
  f.options.tolerance = 1e-8;
  double dense = 0;
  {
    SolveRoute route(PlateSolveRoute::kPackedDense);
    ASSERT_EQ(f.Solve(), 1) << name;
    dense = f.Factor();
  }
  ASSERT_EQ(f.Solve(), 1) << name;
  EXPECT_EQ(f.result.error, 0) << name;
  EXPECT_NEAR(f.Factor(), dense, 1e-8 * std::abs(dense)) << name;
}

struct StiffenedCase {
  const char* name;
  double a, b;
  std::vector<double> long_y, trans_x;  // cm
  double sigma_top, sigma_bottom, tau;
  int M, N;
  std::size_t capacitance;  // rows of S the run factors; 0: K's dense blocks
};

TEST(LowRankStiffness, StiffenersBothWaysGiveTheFactorsOfTheDensePath) {
  const StiffenedCase cases[] = {
      {"web with a stiffener near the edge and one in the middle across", 120, 120, {2.4}, {60},
       100, -100, 50, 20, 20, 2 * 20 + 2 * 20},
      {"two transverse stiffeners and one longitudinal", 300, 100, {30}, {100, 200}, 150, -120,
       60, 18, 18, 2 * 18 + 4 * 18},
      {"long plate with a transverse stiffener only", 800, 100, {}, {400}, 120, 40, 50, 40, 8,
       2 * 8},
      {"tension both ways: the most negative eigenvalue", 120, 120, {10}, {60}, -100, -50, 0, 20,
       20, 2 * 20 + 2 * 20},
      {"shear alone on the web: H^2 over one parity class", 120, 120, {2.4}, {}, 0, 0, 50, 20,
       20, 2 * 20},
      {"longitudinal stiffeners only: S is the smaller", 200, 100, {20, 50}, {}, 100, -100, 40,
       20, 20, 4 * 20},
      {"three longitudinal stiffeners, few terms across: K's blocks are the smaller", 400, 100,
       {25, 50, 75}, {}, 100, -100, 40, 40, 8, 0},
  };
  for (const StiffenedCase& c : cases) {
    PlateFixture f(c.a, c.b);
    for (double y : c.long_y) {
      PlateStiffener& s = f.Add_Longitudinal(y, 14.4, 700);
      s.torsion = 6.9;
      s.eccentricity = 6.5;
      s.rotation_spring = 50;
    }
    for (double x : c.trans_x) {
      PlateStiffener& s = f.Add_Transverse(x, 36, 4221);
      s.torsion = 48;
      s.line_spring = 1000;
    }
    f.Sigma_X(c.sigma_top, c.sigma_bottom);
    f.Case().tau = c.tau;
    f.Terms(c.M, c.N);
    Expect_Dense_Factor(f, c.name);
    const LowRankStiffness& k = Plate_Low_Rank_Stiffness();
    EXPECT_EQ(k.factored ? k.Size() : 0, c.capacitance) << c.name;
  }
}

TEST(LowRankStiffness, ItsProductAndInverseAreThoseOfThePackedK) {
  PlateFixture f(300, 100);
  PlateStiffener& s = f.Add_Longitudinal(20, 12, 400);
  s.torsion = 2;
  s.rotation_spring = 30;
  f.Add_Longitudinal(60, 8, 200);
  f.Add_Transverse(150, 20, 3000).torsion = 1;
  f.Sigma_X(100, -100);
  f.Case().tau = 40;
  const int M = 12, N = 9;
  const std::size_t n = M * N;
  f.Terms(M, N);
  SolveRoute route(PlateSolveRoute::kPackedDense);
  ASSERT_EQ(f.Solve(), 1);
  const PlateAssembly& as = Plate_Work_State().assembly;
  LowRankStiffness k;
  {
    LowRankSink sink(k, M, N);
    ASSERT_TRUE(Add_Stiffness_Terms(as, sink));
  }
  ASSERT_TRUE(Prepare_Low_Rank(k));
  EXPECT_EQ(k.rank_y, 3u);  // a sine and a cosine kernel, and a sine kernel (no torsion)
  EXPECT_EQ(k.rank_x, 2u);
  ASSERT_EQ(Factor_Capacitance(k), 0);

  std::vector<double> x(n), Kx(n, 0.0), product(n), back(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = std::sin(1.0 + 0.37 * static_cast<double>(i));
  double largest = 0;
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c <= r; ++c) {
      const double e = as.stiffness[r * (r + 1) / 2 + c];
      largest = std::max(largest, std::abs(e));
      Kx[r] += e * x[c];
      if (c != r) Kx[c] += e * x[r];
    }
  Multiply_Low_Rank(k, x.data(), product.data());
  Solve_Low_Rank(k, Kx.data(), back.data());
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_NEAR(product[i], Kx[i], 1e-12 * largest) << i;
    EXPECT_NEAR(back[i], x[i], 1e-9) << i;
  }
}

TEST(LowRankStiffness, WeightsNotSemidefiniteLeaveKToItsDenseFactor) {
  // A rotation spring that releases the plate (negative) without a torsion constant beside it:
  // the weights of the cosine kernel are negative, and K, positive definite all the same, is
  // factored densely.
  PlateFixture f(120, 120);
  f.Add_Longitudinal(30, 14.4, 700).rotation_spring = -5;
  f.Add_Transverse(60, 36, 4221);
  f.Sigma_X(100, -100);
  f.Case().tau = 50;
  f.Terms(18, 18);
  Expect_Dense_Factor(f, "negative line spring");
  EXPECT_FALSE(Plate_Low_Rank_Stiffness().factored);
}

TEST(LowRankStiffness, NarrowSubpanelsGiveTheFactorsOfTheDensePath) {
  // The unstiffened subpanels of a web with its stiffener near an edge: compression and shear
  // next to the compressed edge, shear alone next to the other (a spectrum symmetric about
  // zero), at a round of the refinement where they take the Lanczos path.
  struct Subpanel {
    const char* name;
    double b, sigma_top, sigma_bottom, tau;
    int M, N;
  };
  const Subpanel cases[] = {
      {"1 cm below the compressed edge", 1.0, 160, 150, 60, 70, 7},
      {"1.6 cm below the compressed edge", 1.6, 160, 145, 60, 60, 6},
      {"1.6 cm above the other edge: shear alone (H^2 over one parity class)", 1.6, 0, 0, 60, 80,
       8},
  };
  for (const Subpanel& c : cases) {
    PlateFixture f(120, c.b);
    f.Sigma_X(c.sigma_top, c.sigma_bottom);
    f.Case().tau = c.tau;
    f.Terms(c.M, c.N);
    f.options.solver = 3;
    Expect_Dense_Factor(f, c.name);
  }
}

}  // namespace
}  // namespace plate_eigenvalue
