#include "sectionlib/strain_solver/strain_plane_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/strain_limit_hull.h"
#include "sectionlib/general/stress_strain_line.h"
#include "sectionlib/general/tests/section_builders.h"
#include "sectionlib/strain_solver/solver_context.h"

namespace {

using namespace test_sections;
constexpr double kPi = std::numbers::pi;

// A steel rectangle −10 <= y <= 10, −20 <= z <= 20 (cm) with a bilinear law: E 210000 N/mm²,
// f 235 N/mm², limit strain 150 mm/m, a slight hardening to 1000 f at the limit.
struct SteelRectangle {
  GeneralSection* section = New_General_Section(1, 0);
  double f_lim = 0.0;
  SteelRectangle() {
    LawParams law;
    Make_Steel_Law_Params(210000.0, 235.0, 150.0, 235.0 / 150.0, &law);
    f_lim = law.betaZ + law.steigung * (law.epsu - law.epsZ);
    Add_Rectangle(section, Add_Line(section, 2, law), -10, -20, 10, 20);
  }
  ~SteelRectangle() { Free_General_Section(section); }
};

// A concrete rectangle 0 <= y <= 50, 0 <= z <= 30 with steel bars near both faces.
struct BeamSection {
  GeneralSection* section = New_General_Section(1, 0);
  BeamSection() {
    Add_Rectangle(section, Add_Line(section, "C30/37"), 0, 0, 50, 30);
    LawParams steel = Find_Material_By_Name("BSt 500 SA")->params;
    steel.epsu = 10.0;
    StressStrainLine* line = Add_Line(section, 2, steel);
    Add_Bar(section, line, 45, 5, 4.0);
    Add_Bar(section, line, 45, 25, 4.0);
    Add_Bar(section, line, 5, 5, 4.0);
    Add_Bar(section, line, 5, 25, 4.0);
  }
  ~BeamSection() { Free_General_Section(section); }
};

TEST(DirectStrainPlane, RoundTripOfAKnownPlane) {
  SteelRectangle rect;
  // Partly plastic: the strains run from about −0.9 to 1.5 mm/m, the yield strain is 1.12.
  const StrainPlane known = {0.3, 0.3, 0.08, 0.0};
  double target[4];
  ASSERT_EQ(Integrate_Section_Forces(rect.section, &known, 1.0, target), 1);
  PlaneSolution solution{};
  ASSERT_EQ(Solve_Strain_Plane_Direct(rect.section, target, nullptr, 1.0, &solution, 0), 1);
  EXPECT_EQ(solution.status, 0);
  EXPECT_GT(solution.iterations, 0);
  EXPECT_LE(solution.residual_norm, 1e-4);
  EXPECT_NEAR(solution.plane.angle, known.angle, 1e-3);
  EXPECT_NEAR(solution.plane.eps0, known.eps0, 1e-3);
  EXPECT_NEAR(solution.plane.k, known.k, 1e-4);
  EXPECT_EQ(solution.plane.lambda, 0.0);
}

TEST(DirectStrainPlane, StartPlaneThatMeetsTheTargetAndZeroTarget) {
  SteelRectangle rect;
  const StrainPlane start = {-0.5, 0.2, 0.01, 0.0};
  double target[4];
  ASSERT_EQ(Integrate_Section_Forces(rect.section, &start, 1.0, target), 1);
  PlaneSolution solution{start, 0.0, -1, -1};
  ASSERT_EQ(Solve_Strain_Plane_Direct(rect.section, target, nullptr, 1.0, &solution,
                                      kSolveStartGiven),
            1);
  EXPECT_EQ(solution.status, 0);
  EXPECT_EQ(solution.iterations, 0);
  EXPECT_NEAR(solution.plane.angle, 2 * kPi - 0.5, 1e-12);  // brought into [0, 2π)
  EXPECT_NEAR(solution.plane.eps0, 0.2, 1e-12);
  EXPECT_NEAR(solution.plane.k, 0.01, 1e-12);

  // A zero target: weights 1, a start without curvature, the plane without resultants.
  const double zero[4] = {0, 0, 0, 0};
  PlaneSolution none{};
  ASSERT_EQ(Solve_Strain_Plane_Direct(rect.section, zero, nullptr, 1.0, &none, 0), 1);
  for (double w : Solver_Context().weights) EXPECT_EQ(w, 1.0);
  double f[4];
  Integrate_Section_Forces(rect.section, &none.plane, 1.0, f);
  EXPECT_LE(std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]), 1e-4);
  EXPECT_EQ(none.plane.k == 0.0 ? none.plane.angle : 0.0, 0.0);
}

TEST(DirectStrainPlane, ElasticStartAndWeights) {
  SteelRectangle rect;
  Solver_Context().section = rect.section;
  // A moment about the centroid: the curvature 0.01/√g with g = √(I1² + I2²)/A, the centroid
  // at −1e-4.
  const double target[4] = {0, 1000, 0, 0};
  StrainPlane plane;
  Elastic_Start_Plane(target, &plane);
  const double a = 800.0, iy = 20.0 * 40 * 40 * 40 / 12, iz = 40.0 * 20 * 20 * 20 / 12;
  EXPECT_NEAR(plane.k, 0.01 / std::sqrt(std::sqrt(iy * iy + iz * iz) / a), 1e-12);
  EXPECT_NEAR(plane.eps0, -1e-4, 1e-12);
  // The weighted target has length 1.
  Calc_Equation_Weights(target);
  EXPECT_NEAR(1000 * Solver_Context().weights[1], 1.0, 1e-12);
  Solver_Context().section = nullptr;
}

TEST(LoadRay, StartEstimatesAndDirectionBasis) {
  BeamSection beam;
  struct Case {
    double n, my, expected_d;
  };
  // N > 0 alone: β = π/2 > 2π/15 gives 20; a pure moment 16; N < 0 alone 1.
  for (const Case& c : {Case{100, 0, 20}, Case{0, 100, 16}, Case{-100, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "N " << c.n << " My " << c.my);
    // About the section origin, so that the moments about the centroid (25, 15) are c.my, 0.
    const double target[4] = {c.n, c.my + 15 * c.n, -25 * c.n, 0};
    double alpha = -1, d = -1;
    Estimate_Ultimate_State(beam.section, target, 1.0, 25, 15, &alpha, &d);
    if (c.n != 0) {
      EXPECT_NEAR(d, c.expected_d, 1e-12);
    } else {
      // The state of d = 16 points too far from the moment: the search moves in half steps.
      EXPECT_EQ(std::fmod(d - c.expected_d, 0.5), 0.0);
    }
  }
  const double zero[4] = {0, 0, 0, 0};
  Build_Direction_Basis(zero);
  const SolverContext& s = Solver_Context();
  EXPECT_EQ(s.unit_target[0], 1.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Dot4(s.basis[i], s.unit_target), 0.0, 1e-15);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(Dot4(s.basis[i], s.basis[j]), i == j ? 1 : 0, 1e-15);
  }
}

TEST(LoadRay, StepLimitsOfTheUltimateStateMethod) {
  struct Case {
    double d, limit;
  };
  for (const Case& c : {Case{3, 1.5}, Case{30, 1.5}, Case{0.5, 0.5}, Case{32.5, 0.5},
                        Case{10, 2}}) {
    SCOPED_TRACE(c.d);
    EXPECT_DOUBLE_EQ(Ultimate_State_Step_Limit(c.d), c.limit);
  }
  double step[2] = {4.0, 0.0};
  Shrink_Ultimate_State_Step(10.0, step);
  EXPECT_DOUBLE_EQ(step[0], 2.0);
  double turn[2] = {0.0, -0.7};
  Shrink_Ultimate_State_Step(10.0, turn);
  EXPECT_DOUBLE_EQ(turn[1], -0.35);
  double small[2] = {1.0, 0.1};
  Shrink_Ultimate_State_Step(10.0, small);
  EXPECT_EQ(small[0], 1.0);
}

TEST(LoadRay, ZeroTargetsAndMagnification) {
  BeamSection beam;
  const double zero[4] = {0, 0, 0, 0};
  UltimateStateResult u{};
  Solve_Ultimate_State(beam.section, zero, nullptr, 1.0, 25, 15, &u, 0);
  EXPECT_EQ(u.load_factor, 1e10);
  EXPECT_GE(u.alpha, 0.0);
  EXPECT_LT(u.alpha, 2 * kPi);
  LoadRayResult r{};
  Solve_Load_Ray_Plane(beam.section, zero, nullptr, 1.0, 25, 15, &r, 0, 1.0);
  EXPECT_EQ(r.load_factor, 1e10);

  // The driver on a zero target: a finite answer, whichever method gives it.
  LoadRayResult d{};
  Solve_Strain_Plane(beam.section, zero, 1.0, nullptr, &d, 0);
  EXPECT_TRUE(std::isfinite(d.load_factor));
  EXPECT_TRUE(std::isfinite(d.plane.eps0));

  double rho[4], yp, zp;
  Calc_Reference_Resultants(beam.section, zero, 1.0, rho, &yp, &zp);
  EXPECT_NEAR(yp, 25, 1e-9);  // the plastic centroid of a doubly symmetric section
  EXPECT_NEAR(zp, 15, 1e-9);
  EXPECT_EQ(Small_Target_Magnification(zero, rho), 1e6);
  const double big[4] = {0, rho[1], 0, 0};
  EXPECT_EQ(Small_Target_Magnification(big, rho), 1.0);
  const double small[4] = {0, 1e-5 * rho[1], 0, 0};
  EXPECT_GT(Small_Target_Magnification(small, rho), 1.0);
}

TEST(LoadRay, PlasticMomentOfASteelRectangle) {
  SteelRectangle rect;
  // M_pl = f b h²/4 about y (b = 20 along y, h = 40 along z): the driver's load factor for a
  // unit moment, close to and not above it.
  const double mpl = rect.f_lim * 20.0 * 40.0 * 40.0 / 4.0;
  const SolverTolerance tol = {1e-6, 100};
  for (const double scale_of_target : {1.0, 1e-9}) {
    SCOPED_TRACE(scale_of_target);
    const double target[4] = {0, scale_of_target * rect.f_lim, 0, 0};
    LoadRayResult r{};
    ASSERT_EQ(Solve_Strain_Plane(rect.section, target, 1.0, &tol, &r, 0), 1);
    EXPECT_EQ(r.status, 0);
    const double m = r.load_factor * target[1];  // refers to the caller's target
    EXPECT_LE(m, mpl * (1 + 1e-9));
    EXPECT_GT(m, 0.99 * mpl);
    EXPECT_NEAR(r.utilisation, 1.0, 1e-3);
  }
  // Nothing to solve without a section or target.
  LoadRayResult r{};
  r.load_factor = 7;
  EXPECT_EQ(Solve_Strain_Plane(nullptr, nullptr, 1.0, nullptr, &r, 0), 0);
  EXPECT_EQ(r.load_factor, 7);
}

TEST(DesignStrainPlane, SafetyFactorOfTheSteelStrain) {
  SteelRectangle rect;
  struct Case {
    double eps, gamma;
  };
  for (const Case& c : {Case{-1, 2.1}, Case{0, 2.1}, Case{1.5, 1.925}, Case{3, 1.75},
                        Case{5, 1.75}}) {
    SCOPED_TRACE(c.eps);
    const StrainPlane uniform = {0, c.eps, 0, 0};
    double gamma = 0;
    EXPECT_EQ(Design_Safety_Factor(rect.section, &uniform, 0.0, &gamma, nullptr), 1);
    EXPECT_NEAR(gamma, c.gamma, 1e-12);
  }
  const StrainPlane plane = {0, 1, 0, 0};
  double gamma = 0;
  EXPECT_EQ(Design_Safety_Factor(rect.section, &plane, 1.3, &gamma, nullptr), 1);
  EXPECT_EQ(gamma, 1.3);
  EXPECT_EQ(Design_Safety_Factor(nullptr, &plane, 1.4, &gamma, nullptr), 0);
  EXPECT_EQ(gamma, 1.4);
}

TEST(DesignStrainPlane, RetryAndDesignOfABeam) {
  BeamSection beam;
  // Forces of a known plane: the retry finds a plane with them.
  const StrainPlane known = {0, -1.0, 0.05, 0};
  double target[4];
  ASSERT_EQ(Integrate_Section_Forces(beam.section, &known, 1.0, target), 1);
  PlaneSolution s{};
  EXPECT_EQ(Solve_Strain_Plane_Retry(beam.section, target, 1.0, nullptr, &s, 0), 1);
  EXPECT_EQ(s.status, 0);

  // Bounds: a lower limit of −1 acts as 0, an upper limit below the lower one as the lower one.
  LoadRayResult ray{};
  const double moment[4] = {0, 0, 1000, 0};
  ASSERT_EQ(Solve_Strain_Plane(beam.section, moment, 1.0, nullptr, &ray, 0), 1);
  DesignResult design{};
  const DesignLimits fixed = {1.0, 0.5, 0, 1.0};
  Solve_Design_Strain_Plane(beam.section, moment, &fixed, nullptr, &design);
  // Scale 1 carries far more than the target: the lower bound governs at once.
  EXPECT_EQ(design.design_code, kDesignLowerBound);
  EXPECT_EQ(design.reinforcement_scale, 1.0);
  // The target the section carries at scale 1 with γ = 1 is met without a search.
  const double carried[4] = {0, 0, 1000 * ray.load_factor, 0};
  const DesignLimits open = {-1.0, 1.0, 0, 1.0};
  EXPECT_EQ(Solve_Design_Strain_Plane(beam.section, carried, &open, nullptr, &design), 1);
  EXPECT_EQ(design.design_code, kDesignMet);
  EXPECT_EQ(design.reinforcement_scale, 1.0);
  // Twice that is out of reach.
  const double twice[4] = {0, 0, 2 * carried[2], 0};
  Solve_Design_Strain_Plane(beam.section, twice, &open, nullptr, &design);
  EXPECT_EQ(design.design_code, kDesignNotReached);
}

}  // namespace
