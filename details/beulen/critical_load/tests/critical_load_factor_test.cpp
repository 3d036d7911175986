#include "details/beulen/critical_load/critical_load_factor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/critical_load/critical_load_cache.h"
#include "details/beulen/eigenvalue/plate_eigenvalue.h"
#include "base/print/print_paragraphs.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/streams.h"

namespace {

using sections_test::Test_Plate;
using sections_test::Test_Profile;

TEST(CriticalLoadTerms, ScheduleOfTheFirstRun) {
  auto block = std::make_unique<PanelStiffenerBlock>();
  *block = PanelStiffenerBlock{};
  struct Case {
    const char* what;
    double a, b;
    int count;
    double first, spacing;
    int o, m, n;
  };
  const Case cases[] = {
      {"unstiffened, a/b 3.95", 3950, 1000, 0, 0, 0, 4, 20, 5},
      {"unstiffened, a/b 12", 12000, 1000, 0, 0, 0, 10, 50, 5},
      {"unstiffened, a/b 0.5", 500, 1000, 0, 0, 0, 1, 5, 5},
      {"narrowest subpanel b/10, a/b 6", 6000, 1000, 1, 100, 0, 6, 50, 8},
      {"r_min 0.5, a/b 1", 1000, 1000, 1, 500, 0, 1, 5, 5},
      {"two at thirds, a/b 2", 2000, 900, 2, 300, 300, 2, 12, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    block->count = c.count;
    block->distances[0] = c.first;
    block->distances[1] = c.spacing;
    int o = 0, m = 0, n = 0;
    Critical_Load_Series_Terms(c.a, c.b, c.count ? block.get() : nullptr, &o, &m, &n);
    EXPECT_EQ(o, c.o);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(n, c.n);
  }
}

struct ToolTest : sections_test::PrintListTest {
  void SetUp() override {
    PrintListTest::SetUp();
    Clear_Critical_Load_Cache();
  }
  void TearDown() override {
    Clear_Critical_Load_Cache();
    Set_Critical_Load_Solver(3);
    PrintListTest::TearDown();
  }
  PlateRecord plate = [] {
    PlateRecord p = Test_Plate(10, 1000, 1000);
    Init_Material(&p.material);
    return p;
  }();
  double Factor(double sigma, double tau, const PanelStiffenerBlock* block = nullptr,
                std::FILE* list = nullptr) {
    return Calc_Critical_Load_Factor(&plate, sigma, sigma, tau, 0, 0, 0, 0, block, 0, list);
  }
};

TEST_F(ToolTest, SquarePlateAndTheCache) {
  // k_σ = 4: σ_cr = 4·18.98 N/mm².
  EXPECT_NEAR(Factor(100, 0), 0.759, 0.0005);
  // k_τ = 5.34 + 4 = 9.34: τ_cr = 177.3 N/mm²; the series gives 1.772 after its refinement.
  EXPECT_NEAR(Factor(0, 100), 1.772, 0.0005);
  // Both stored: a value put into the cache is what the adapter gives, without a run.
  EXPECT_NEAR(Cache_Critical_Load_Factor(&plate, 0, nullptr, 100, 100, 0, 0, 0, 0, -1, 0), 0.759,
              0.0005);
  Cache_Critical_Load_Factor(&plate, 0, nullptr, 50, 50, 0, 0, 0, 0, 9.99, 0);
  EXPECT_EQ(Factor(50, 0), 9.99);
  // No stress: 0 without a run.
  EXPECT_EQ(Calc_Critical_Load_Factor(&plate, 0, 0, 0, 0.0005, 0, 100, 0, nullptr, 0, nullptr), 0.0);
  EXPECT_EQ(Text(), "");
}

TEST_F(ToolTest, BothSolverPathsGiveTheSameFactors) {
  auto block = std::make_unique<PanelStiffenerBlock>();
  *block = PanelStiffenerBlock{};
  block->count = 1;
  block->section = Test_Profile(kFlatBar, 80, 8);
  Check_Profile(&block->section, nullptr, 0, "");
  block->distances[0] = 300;
  struct Case {
    double sigma_upper, sigma_lower, tau, sigma_z;
    const PanelStiffenerBlock* block;
  };
  const Case cases[] = {
      {100, 100, 0, 0, nullptr},
      {0, 0, 100, 0, nullptr},
      {100, -100, 30, 0, nullptr},
      {100, 100, 0, 0, block.get()},
      {0, 0, 0, 50, nullptr},
  };
  for (const Case& c : cases) {
    double factors[2];
    for (int path = 0; path < 2; ++path) {
      Clear_Critical_Load_Cache();
      Set_Critical_Load_Solver(path == 0 ? 3 : 1);
      factors[path] = Calc_Critical_Load_Factor(&plate, c.sigma_lower, c.sigma_upper, c.tau,
                                                c.sigma_z, 0, 200, 0, c.block, 0, nullptr);
    }
    EXPECT_GT(factors[0], 0.001);
    EXPECT_NEAR(factors[0], factors[1], 1e-6);
  }
}

TEST_F(ToolTest, StiffenersRaiseTheFactor) {
  const double unstiffened = Factor(100, 0);
  auto block = std::make_unique<PanelStiffenerBlock>();
  *block = PanelStiffenerBlock{};
  block->count = 1;
  block->section = Test_Profile(kFlatBar, 120, 12);
  Check_Profile(&block->section, nullptr, 0, "");
  block->distances[0] = 500;
  const double flat = Factor(100, 0, block.get());
  // The subpanels 500 wide buckle first: above their simply supported 4·σ_E(500) = 303.7 N/mm²
  // (the stiffener's torsion restrains them), below their clamped 6.97·σ_E(500).
  EXPECT_GT(flat, 3.037);
  EXPECT_LT(flat, 6.97 / 4 * 3.037);
  // A trapezoid stiffener closes a cell with the plate: its walls become records of their own.
  ProfileRecord trapezoid = Test_Profile(kTrapezoid, 100, 6, 100, 6, 200, 0);
  Check_Profile(&trapezoid, nullptr, 0, "");
  block->section = trapezoid;
  const double closed = Factor(100, 0, block.get());
  EXPECT_GT(closed, unstiffened);
  // Only the overall buckling: the plate's own stiffness left out.
  const double overall =
      Calc_Critical_Load_Factor(&plate, 100, 100, 0, 0, 0, 0, 0, block.get(), 1, nullptr);
  EXPECT_GT(overall, 0.001);
  EXPECT_NE(overall, closed);
}

TEST_F(ToolTest, FailedRunIsNotComputable) {
  plate.material.E = 0;  // K not positive definite
  Qlt_Printf(list.file(), "Steg: ");
  EXPECT_EQ(Factor(100, 0, nullptr, list.file()), -1.0);
  Qlt_Printf(list.file(), "-1\n");
  EXPECT_EQ(Cache_Critical_Load_Factor(&plate, 0, nullptr, 100, 100, 0, 0, 0, 0, -1, 0), -1.0);
  // The red line follows the caller's line.
  EXPECT_NE(Text().find(" Steg: -1\n Eigenwertberechnung mit ╬\\Z7╬r-Werkzeug: Fehler bei der Berechnung ╬{C 1 230 0 0}╬H!!"_cp),
            std::string::npos);
}

// α of an unstiffened plate (mm, N/mm²) from one run of the tool at m × n terms.
double One_Run(const PlateRecord& p, double sigma, double tau, int m, int n) {
  namespace pe = plate_eigenvalue;
  pe::PlateModel model;
  model.a = p.l * 0.1;
  model.b = p.b * 0.1;
  model.t = p.t * 0.1;
  model.e_modulus = p.material.E * 1000.0;
  model.shear_modulus = model.e_modulus / (2.0 * (1.0 + p.material.nu));
  model.poisson = p.material.nu;
  pe::PlateLoadCases cases;
  pe::Resize_Plate_Load_Cases(&cases, 1);
  pe::PlateLoadCase* load = pe::Get_Plate_Load_Case(&cases, 0);
  for (double& s : load->sigma_x) s = sigma;
  load->tau = tau;
  const pe::PlateSolveOptions options{16, 1, m, n, 20, 200, 1e-6, 1, pe::kCriticalLoadSolver};
  pe::PlateResult result;
  pe::Solve_Plate_Buckling(&model, &cases, &options, &result);
  const double alpha = pe::Get_Plate_Result(&result, 0, 0, 4);
  pe::Release_Plate_Result(&result);
  pe::Free_Plate_Load_Case_Items(&cases);
  return alpha;
}

// The strip of the girder 1240 mm high (web 1200 × 10 mm) with its stiffener 24 mm above the
// lower edge of the web, 1200 mm long, in tension there, under its shear 350 kN / (1200 · 10 mm²)
// alone: a factor of about 6000. Its rounds differ by a quarter of a thousandth of it, which a
// tolerance of thousandths of 1 never admits: it ran to 110 × 11 terms and printed the warning.
TEST_F(ToolTest, ALargeFactorSettlesRelativeToItsSize) {
  plate = Test_Plate(10, 24, 1200);
  Init_Material(&plate.material);
  const double tau = 350.0e3 / (1200.0 * 10.0);
  const double alpha =
      Calc_Critical_Load_Factor(&plate, 0, 0, tau, 0, 0, 0, 0, nullptr, 0, list.file());
  // o = 10: the first run at 50 × 5 terms, the rounds at 60 × 6, 70 × 7, ...
  const double first = One_Run(plate, 0, tau, 60, 6), second = One_Run(plate, 0, tau, 70, 7);
  EXPECT_GT(alpha, 5000);
  EXPECT_GT(first - second, 1e-4 * alpha);  // the rounds are told apart
  EXPECT_LT(std::min(std::fabs(alpha - first), std::fabs(alpha - second)), 1e-9 * alpha);
  EXPECT_EQ(Text().find("Fehlertoleranz"), std::string::npos);
}

// A strip 100 mm wide and 200 times as long buckles in 200 half-waves, which the 110 terms of
// the last round along it cannot hold: every round still lowers the factor by a tenth. The
// warning stays, on a line of its own after the open line of factors, with the tolerance of
// the last round (round 6: 0.020) relative to the factor.
TEST_F(ToolTest, AFactorThatDoesNotSettleWarnsOnALineOfItsOwn) {
  plate = Test_Plate(10, 100, 20000);
  Init_Material(&plate.material);
  Qlt_Printf(list.file(), "Steg: ");
  const double alpha = Factor(100, 0, nullptr, list.file());
  Qlt_Printf(list.file(), "%.3lf\n", alpha);
  const std::string text = Text();
  char steg[64];
  std::snprintf(steg, sizeof steg, " Steg: %.3lf\n", alpha);
  const std::string line =
      std::string(steg) + " Eigenwertberechnung mit ╬\\Z7╬r-Werkzeug: Fehlertoleranz nicht eingehalten ("_cp;
  const std::size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos) << text;
  double difference = 0, tolerance = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + at + line.size(), "%lf > %lf)", &difference, &tolerance), 2);
  EXPECT_NEAR(tolerance, 0.020 * alpha, 0.0005);
  EXPECT_GT(difference, tolerance);
  EXPECT_NE(text.find(") ╬{C 1 230 0 0}╬H!!╬{C 768}\n"_cp, at), std::string::npos);
}

}  // namespace
