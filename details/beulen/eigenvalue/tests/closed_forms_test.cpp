// The tool against closed-form results of plate theory.
#include <gtest/gtest.h>

#include "details/beulen/eigenvalue/tests/plate_fixture.h"

namespace plate_eigenvalue::testing {
namespace {

// Solves simple plates through the fixture and compares the buckling coefficients and natural
// frequencies with known values of plate theory. The parameterised cases differ in aspect ratio,
// stress and number of series terms; the single tests add stiffeners, tension, vibration and a
// comparison of two solvers.
struct BucklingCase {
  const char* name;
  double a, b;  // cm
  double top, bottom, tau;  // N/mm2
  int m, n;
  double k;    // expected buckling coefficient for the largest of |top|, |tau|
  double tol;  // absolute on k
};

void PrintTo(const BucklingCase& c, std::ostream* os) { *os << c.name; }

class ClosedForm : public ::testing::TestWithParam<BucklingCase> {};

TEST_P(ClosedForm, GivesTheBucklingCoefficient) {
  const BucklingCase& c = GetParam();
  PlateFixture f(c.a, c.b);
  f.Sigma_X(c.top, c.bottom);
  f.Case().tau = c.tau;
  f.Terms(c.m, c.n);
  ASSERT_EQ(f.Solve(), 1);
  // A plate in pure shear has top = 0, so its coefficient refers to tau instead.
  EXPECT_NEAR(f.K(f.Factor(), c.top != 0 ? c.top : c.tau), c.k, c.tol);
}

// Uniform compression follows k = (m b/a + a/(m b))^2. For a/b = 1.5, m = 1 gives 4.694 and m = 2
// gives 4.3403, so that case needs two terms in x.
INSTANTIATE_TEST_SUITE_P(
    Plates, ClosedForm,
    ::testing::Values(
        BucklingCase{"SquareCompressionOneTerm", 100, 100, 100, 100, 0, 1, 1, 4.0, 5e-5},
        BucklingCase{"SquareCompression", 100, 100, 100, 100, 0, 4, 4, 4.0, 5e-5},
        BucklingCase{"Aspect15Compression", 150, 100, 100, 100, 0, 2, 1, 4.3403, 5e-5},
        BucklingCase{"LongPlateBending", 400, 100, 100, -100, 0, 8, 12, 23.88, 0.005},
        BucklingCase{"SquarePlateBending", 100, 100, 100, -100, 0, 3, 12, 25.53, 0.005},
        BucklingCase{"SquareShearFiveTerms", 100, 100, 0, 0, 100, 5, 5, 9.3428, 5e-5},
        BucklingCase{"SquareShearConverged", 100, 100, 0, 0, 100, 16, 16, 9.3245, 0.001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClosedForm, StiffCentralLongitudinalStiffenerHalvesTheWidth) {
  PlateFixture f(100, 100);
  f.Sigma_X(100, 100);
  f.Add_Longitudinal(50, 0, 1e6);
  f.Terms(4, 4);
  ASSERT_EQ(f.Solve(), 1);
  // Each half is 50 wide and buckles at k = 4; referred to the full width this is 4 (100/50)^2 =
  // 16.
  EXPECT_NEAR(f.K(f.Factor(), 100), 16.000, 5e-4);
}

TEST(ClosedForm, StiffCentralTransverseStiffenerHalvesTheLength) {
  PlateFixture f(100, 100);
  f.Sigma_X(100, 100);
  f.Add_Transverse(50, 0, 1e6);
  f.Terms(4, 4);
  ASSERT_EQ(f.Solve(), 1);
  // Each half has the aspect ratio 0.5, hence k = (0.5 + 1/0.5)^2 = 6.25.
  EXPECT_NEAR(f.K(f.Factor(), 100), 6.250, 5e-4);
}

TEST(ClosedForm, PureTensionGivesANegativeFactor) {
  PlateFixture f(100, 100);
  f.Sigma_X(-100, -100);
  f.Terms(3, 3);
  ASSERT_EQ(f.Solve(), 1);
  // The reference stress stays +100, so the sign of the factor shows in k: the tension must be
  // reversed to buckle the plate.
  EXPECT_NEAR(f.K(f.Factor(), 100), -4.0, 5e-5);
}

TEST(ClosedForm, FirstNaturalFrequencyOfASquarePlate) {
  PlateFixture f(100, 100);
  f.model.density = 7.85;
  f.Terms(3, 3);
  f.options.modes = 3;
  ASSERT_EQ(Solve_Plate_Vibration(&f.model, &f.options, &f.result), 1);
  const double d = 2.1e8 * 1e-6 / (12 * (1 - 0.09));  // kN m
  // omega = pi^2 (1/a^2 + 1/b^2) sqrt(D/mass) with a = b = 1 m and a mass of 7.85 * 0.01 t/m2,
  // about 309 rad/s or 49.2 Hz.
  const double omega = std::numbers::pi * std::numbers::pi * 2.0 * std::sqrt(d / (7.85 * 0.01));
  EXPECT_NEAR(Get_Plate_Frequency(&f.result, 0), omega / (2 * std::numbers::pi), 1e-6 * omega);
  // The modes (1,2) and (2,1) come next, at 2.5 times the first frequency.
  EXPECT_NEAR(Get_Plate_Frequency(&f.result, 1), 2.5 * omega / (2 * std::numbers::pi), 1e-6 * omega);
  // The double eigenvalue must be listed twice, not merged into one mode.
  EXPECT_NEAR(Get_Plate_Frequency(&f.result, 2), 2.5 * omega / (2 * std::numbers::pi), 1e-6 * omega);
}

TEST(SolverPaths, JacobiAndBisectionAgreeOnAStiffenedPanel) {
  double factors[2][3];
  for (int p = 0; p < 2; ++p) {
    PlateFixture f(300, 100);
    f.Sigma_X(100, -50);
    f.Case().tau = 40;
    f.Add_Longitudinal(30, 10, 500).torsion = 20;
    f.Add_Transverse(150, 5, 200);
    f.Terms(9, 6);
    f.options.modes = 3;
    // The same panel is built afresh for each solver number, so that only the solver differs
    // between the two rows of factors.
    f.options.solver = p == 0 ? 1 : 3;
    ASSERT_EQ(f.Solve(), 1) << f.result.error;
    for (int m = 0; m < 3; ++m) factors[p][m] = f.Factor(kAllLoads, m);
  }
  for (int m = 0; m < 3; ++m)
    EXPECT_NEAR(factors[0][m], factors[1][m], 1e-6 * std::abs(factors[1][m])) << m;
}

}  // namespace
}  // namespace plate_eigenvalue::testing
