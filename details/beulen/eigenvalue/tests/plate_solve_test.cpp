// The run of the tool: components, take-over, failures, repeated runs and local loads.
#include <gtest/gtest.h>

#include "details/beulen/eigenvalue/plate_work.h"
#include "details/beulen/eigenvalue/tests/plate_fixture.h"

namespace plate_eigenvalue::testing {
namespace {

// Runs the solver on small plates and checks its return code, error code, solved bits and factors
// against closed-form coefficients, other runs or a standard's formula. Most tests fill a
// PlateFixture, solve and read the result. The field test instead builds the assembly and the
// local load series by hand, to compare the matrix G with a numerical integral. Work tables are
// shared between runs, so results must not depend on what was solved before.
TEST(PlateSolve, ComponentsWithoutLoadStoreZeroAndStayUnsolved) {
  PlateFixture f(200, 100);
  f.Sigma_X(100, 100);
  f.options.flags = 0x1F;
  f.Terms(4, 3);
  ASSERT_EQ(f.Solve(), 1);
  EXPECT_EQ(f.result.solved, 1 << kSigmaX | 1 << kSigmaXWithTau | 1 << kAllLoads);
  EXPECT_EQ(f.Factor(kSigmaY), 0);
  EXPECT_EQ(f.Factor(kTau), 0);
  EXPECT_GT(f.Factor(kSigmaX), 0);
  // sigma_x with tau and all loads take the sigma_x values over.
  EXPECT_EQ(f.Factor(kSigmaXWithTau), f.Factor(kSigmaX));
  EXPECT_EQ(f.Factor(kAllLoads), f.Factor(kSigmaX));
}

TEST(PlateSolve, CombinedComponentAloneSitsInSlotZero) {
  PlateFixture f(100, 100);
  f.Sigma_X(100, 100);
  f.Case().tau = 50;
  f.Terms(4, 4);
  ASSERT_EQ(f.Solve(), 1);
  // Slots are given to requested components only, so the single flag kAllLoads lands in slot 0
  // whatever its bit number.
  EXPECT_EQ(f.result.slot[kAllLoads], 0);
  EXPECT_EQ(f.result.values[0], f.Factor(kAllLoads));
  EXPECT_EQ(Get_Plate_Result(&f.result, 0, 0, 5), 0);
  // Shear lowers the factor of compression alone (k = 4 at 100 N/mm2).
  EXPECT_LT(f.K(f.Factor(), 100), 4.0);
  EXPECT_GT(f.K(f.Factor(), 100), 2.0);
}

TEST(PlateSolve, ModesAboveTheDegreesOfFreedomAreClamped) {
  PlateFixture f(100, 100);
  f.Sigma_X(100, 100);
  f.Terms(2, 1);
  f.options.modes = 5;
  ASSERT_EQ(f.Solve(), 1);
  // Two terms along and one across give 2 unknowns, so only 2 of the 5 modes asked for exist.
  EXPECT_EQ(f.result.modes, 2);
  // One half-wave on a square plate: (1/1 + 1/1)^2 = 4.
  EXPECT_NEAR(f.K(f.Factor(kAllLoads, 0), 100), 4.0, 1e-9);
  EXPECT_NEAR(f.K(f.Factor(kAllLoads, 1), 100), 6.25, 1e-9);  // (2/1 + 1/2)^2
}

TEST(PlateSolve, LargerThenSmallerSeriesReuseTheTables) {
  PlateFixture f(150, 100);
  f.Sigma_X(100, 100);
  f.Add_Longitudinal(40, 2, 50);
  double first = 0;
  // The run with 8 terms lies between two equal runs of 4. Anything it left behind in the shared
  // tables would show in the last factor, which has to match the first exactly.
  for (int n : {4, 8, 4}) {
    f.Terms(n, n);
    ASSERT_EQ(f.Solve(), 1);
    if (n == 4 && first == 0) first = f.Factor();
  }
  EXPECT_EQ(f.Factor(), first);
}

TEST(PlateSolve, NullRecordsAndEmptySeriesFail) {
  PlateFixture f(100, 100);
  f.Sigma_X(100, 100);
  EXPECT_EQ(Solve_Plate_Buckling(nullptr, &f.cases, &f.options, &f.result), 0);
  EXPECT_EQ(Solve_Plate_Buckling(&f.model, nullptr, &f.options, &f.result), 0);
  EXPECT_EQ(Solve_Plate_Buckling(&f.model, &f.cases, nullptr, &f.result), 0);
  EXPECT_EQ(Solve_Plate_Buckling(&f.model, &f.cases, &f.options, nullptr), 0);
  // An empty series in one direction leaves no unknowns, and the run fails like one with a null
  // record.
  f.Terms(0, 5);
  EXPECT_EQ(f.Solve(), 0);
}

TEST(PlateSolve, StiffnessNotPositiveDefiniteFailsWithThePathsCode) {
  for (int solver : {1, 3}) {
    PlateFixture f(100, 100);
    // Both moduli change sign, so the plate's whole stiffness is negative and its factorisation
    // must fail.
    f.model.e_modulus = -2.1e8;
    f.model.shear_modulus = -2.1e8 / 2.6;
    f.Sigma_X(100, 100);
    f.Case().tau = 10;
    f.Terms(3, 3);
    f.options.solver = solver;
    EXPECT_EQ(f.Solve(), 0);
    // The code depends on the solver chosen: 3 from solver 1 and 2 from solver 3. A caller cannot
    // read it without knowing the path.
    EXPECT_EQ(f.result.error, solver == 1 ? 3 : 2);
    EXPECT_EQ(f.Factor(), 0);
  }
}

// Constant sigma_x on a longitudinally stiffened plate uncouples the x-terms: the blocks solved
// apart give the factor of the whole system, which a negligible shear keeps coupled.
TEST(PlateSolve, IndependentBlocksGiveTheFactorOfTheWholeSystem) {
  double factors[2];
  for (int coupled = 0; coupled < 2; ++coupled) {
    PlateFixture f(250, 100);
    f.Sigma_X(100, 100);
    // 1e-7 beside a stress of 100 is a ratio of 1e-9: too small to move the factor within the
    // tolerance below, yet not zero, so the x-terms stay coupled.
    f.Case().tau = coupled ? 1e-7 : 0;
    f.Add_Longitudinal(35, 4, 80);
    f.Terms(6, 6);
    f.options.flags = 1 << kAllLoads;
    ASSERT_EQ(f.Solve(), 1);
    factors[coupled] = f.Factor();
  }
  EXPECT_NEAR(factors[0], factors[1], 1e-7 * factors[1]);  // the bisection width
}

TEST(PlateSolve, SweepLimitIsReportedAsAFailure) {
  PlateFixture f(200, 100);
  f.Sigma_X(100, -60);
  f.Case().tau = 50;
  f.Terms(5, 5);
  f.options.solver = 1;
  // One sweep is too few for this coupled system of 25 unknowns.
  f.options.max_sweeps = 1;
  EXPECT_EQ(f.Solve(), 0);
  // Either code is accepted. What matters is that the run fails and that neither a factor nor a
  // solved bit remains from it.
  EXPECT_TRUE(f.result.error == 1 || f.result.error == 2) << f.result.error;
  EXPECT_EQ(f.Factor(), 0);
  EXPECT_EQ(f.result.solved, 0);
}

TEST(PlateSolve, ManyLoadCasesAreSolvedEach) {
  PlateFixture f(100, 100);
  // The fixture starts with a single case, so the list must grow before case 1 is written.
  Resize_Plate_Load_Cases(&f.cases, 2);
  f.Sigma_X(100, 100);
  f.cases.cases[1].sigma_x[0] = f.cases.cases[1].sigma_x[1] = 50;
  f.cases.cases[1].sigma_x[2] = f.cases.cases[1].sigma_x[3] = 50;
  f.Terms(2, 2);
  ASSERT_EQ(f.Solve(), 1);
  // Half the stress needs twice the factor to reach the same critical load.
  EXPECT_NEAR(Get_Plate_Result(&f.result, 1, 0, kAllLoads), 2 * f.Factor(), 1e-12);
}

// Local loads: the work of the edge-load field in G equals a direct quadrature of
// t (sigma_x w_x^2 + sigma_y w_y^2 - 2 tau w_x w_y) over the plate.
TEST(LocalLoads, FieldWorkMatchesDirectQuadrature) {
  PlateModel m;
  m.a = 100;
  m.b = 80;
  m.t = 1;
  m.e_modulus = 2.1e8;
  m.shear_modulus = 8e7;
  m.poisson = 0.3;
  // n is a constant expression, which lets it size the arrays wx and wy below.
  const int M = 3, N = 2, n = M * N;
  PlateSolveOptions o{2, 7, M, N, 4, 200, 1e-6, 1, 0};
  PlateAssembly as;
  ASSERT_EQ(Tabulate_Plate_Kernels(M, N), 1);
  ASSERT_EQ(Prepare_Plate_Assembly(&as, &m, &o), 1);
  PlateLocalLoad loads[2] = {{1, 30, 20, 100}, {0, 10, 5, 60}};
  PlateLoadCase lc;
  lc.local_count = 2;
  // The case borrows an array on the stack, so it must not be passed to the functions that free
  // local loads.
  lc.local_loads = loads;
  std::vector<SeriesRecord> records;
  ASSERT_EQ(Prepare_Local_Load_Series(as, lc, 4, records), 4);
  // Both hold the lower triangle of a 6 by 6 matrix packed by rows, 21 entries. They start at zero
  // because the terms are added onto them.
  std::vector<double> G(n * (n + 1) / 2, 0.0), Q(G.size(), 0.0);
  Add_Local_Load_Terms(as, records, G.data());

  // Two terms decay from the edge eta = 0 and two from eta = 1. For positive c both exponentials
  // stay at or below 1, so large decays do not overflow. At eta = 0 the value is k[0] + k[2] *
  // exp(-c).
  auto profile = [](const double* k, double c, double eta) {
    const double e = std::exp(-c * eta), f = std::exp(-c * (1 - eta));
    return k[0] * e + k[1] * eta * e + k[2] * f + k[3] * eta * f;
  };
  // The grid is finer across the width, where the field varies exponentially.
  const int nx = 120, ny = 400;
  const double a = as.a_m, b = as.b_m, t = as.t_m;
  for (int ix = 0; ix < nx; ++ix) {
    const double xi = (ix + 0.5) / nx;
    for (int iy = 0; iy < ny; ++iy) {
      const double eta = (iy + 0.5) / ny;
      double sx = 0, sy = 0, tau = 0;
      for (const SeriesRecord& r : records) {
        // The direct stresses go with the sine and vanish at both plate ends; the shear goes with
        // the cosine and does not, so it carries the load there.
        const double s = std::sin(r.harmonic * std::numbers::pi * xi), c = std::cos(r.harmonic * std::numbers::pi * xi);
        sx += profile(r.sx, r.decay, eta) * s;
        sy += profile(r.sy, r.decay, eta) * s;
        tau += profile(r.tau, r.decay, eta) * c;
      }
      double wx[n], wy[n];
      for (int q = 0; q < N; ++q)
        for (int p = 0; p < M; ++p) {
          const double P = p + 1, R = q + 1;
          // The x-term runs fastest, as in G: p = 2 and q = 1 give index 1 * 3 + 2 = 5. Another
          // order would compare different entries.
          wx[q * M + p] = P * std::numbers::pi / a * std::cos(P * std::numbers::pi * xi) * std::sin(R * std::numbers::pi * eta);
          wy[q * M + p] = R * std::numbers::pi / b * std::sin(P * std::numbers::pi * xi) * std::cos(R * std::numbers::pi * eta);
        }
      const double w = t * a * b / (nx * ny);
      // The term 2 tau w_x w_y is split into two mirrored products, which keeps the matrix
      // symmetric, so the lower triangle is enough. On the diagonal they add up to the full term.
      for (int r = 0; r < n; ++r)
        for (int c = 0; c <= r; ++c)
          Q[r * (r + 1) / 2 + c] +=
              w * (sx * wx[r] * wx[c] + sy * wy[r] * wy[c] - tau * (wx[r] * wy[c] + wy[r] * wx[c]));
    }
  }
  double scale = 0;
  for (double v : Q) scale = std::max(scale, std::abs(v));
  // The tolerance is relative to the largest entry, because entries near zero have no useful
  // relative error.
  for (std::size_t i = 0; i < G.size(); ++i) EXPECT_NEAR(G[i], Q[i], 2e-4 * scale) << i;
}

// A square web panel under an edge load carried by shear to the panel ends. With the loaded
// edge restrained in rotation (as a flange does) the factor meets EN 1993-1-5 6.4 type (a),
// F_cr = 0.9 k_F E t^3/h_w with k_F = 6 + 2 (h_w/a)^2; with a free rotation it is lower.
TEST(LocalLoads, PatchLoadOnARestrainedEdgeIsNearTheStandardsCriticalLoad) {
  // With h_w = a, k_F is 8 and the load comes to 1512000 N.
  const double f_cr = 0.9 * 8 * 210000.0 * 10 * 10 * 10 / 1000;  // N, t = 10 mm, h_w = 1000 mm
  // This is 100000 N, so a factor near 15.1 would match the formula.
  const double force = 100.0 * 100 * 10;                          // 100 N/mm2 on 100 mm
  double restrained = 0, free_edge = 0;
  for (double spring : {1e6, 0.0}) {
    PlateFixture f(100, 100);
    // A stiffener without area or inertia at y = 0 serves only to hold the rotation spring on the
    // loaded edge. With a spring of 0 it adds no restraint.
    f.Add_Longitudinal(0, 0, 0).rotation_spring = spring;
    ASSERT_EQ(Resize_Local_Loads(&f.Case(), 1), 1);
    *Get_Local_Load(&f.Case(), 0) = PlateLocalLoad{0, 45, 10, 100};
    f.Terms(16, 16);
    // The load covers a tenth of the edge, and such a short patch needs more harmonics than the
    // fixture's 20.
    f.options.series_terms = 40;
    ASSERT_EQ(f.Solve(), 1);
    (spring > 0 ? restrained : free_edge) = f.Factor() * force;
  }
  EXPECT_NEAR(restrained / f_cr, 1.0, 0.25);
  EXPECT_GT(free_edge, 0.3 * f_cr);
  EXPECT_LT(free_edge, restrained);
}

TEST(LocalLoads, SelectionWithoutTheSigmaYPartUsesTheWholeField) {
  double factors[2];
  for (int parts : {1, 7}) {
    PlateFixture f(100, 100);
    Resize_Local_Loads(&f.Case(), 1);
    *Get_Local_Load(&f.Case(), 0) = PlateLocalLoad{1, 40, 20, 100};
    f.options.series_parts = parts;
    f.Terms(6, 6);
    ASSERT_EQ(f.Solve(), 1);
    factors[parts == 1 ? 0 : 1] = f.Factor();
  }
  // Without this check two zeros from an unsolved component would pass as equal.
  EXPECT_GT(factors[1], 0);
  EXPECT_EQ(factors[0], factors[1]);
}

TEST(LocalLoads, IneffectiveLoadsAddNothing) {
  PlateFixture f(100, 100);
  Resize_Local_Loads(&f.Case(), 2);
  *Get_Local_Load(&f.Case(), 0) = PlateLocalLoad{2, 40, 20, 100};  // no such edge
  *Get_Local_Load(&f.Case(), 1) = PlateLocalLoad{0, 40, 0, 100};   // no length
  f.options.flags = 1 << kSigmaY | 1 << kAllLoads;
  f.Terms(4, 4);
  // A plate without any effective load is not a failure: the run returns 1, sets no solved bit and
  // stores zero.
  ASSERT_EQ(f.Solve(), 1);
  EXPECT_EQ(f.result.solved, 0);
  EXPECT_EQ(f.Factor(kSigmaY), 0);
}

}  // namespace
}  // namespace plate_eigenvalue::testing
