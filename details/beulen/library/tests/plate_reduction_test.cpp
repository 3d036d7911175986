#include "details/beulen/library/plate_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/critical_load/critical_load_cache.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

using sections_test::Test_Plate;
using PlateReduction = sections_test::PrintListTest;

PlateRecord Steel_Plate(double t, double b, double a, double f_y = 235) {
  PlateRecord p = Test_Plate(t, b, a);
  Init_Material(&p.material);
  p.material.f_y = f_y;
  return p;
}

// One flat 120 × 12 in the middle of a plate field 1000 mm wide.
std::unique_ptr<PanelStiffenerBlock> Middle_Flat() {
  auto block = std::make_unique<PanelStiffenerBlock>();
  *block = PanelStiffenerBlock{};
  block->count = 1;
  block->section = sections_test::Test_Profile(kFlatBar, 120, 12);
  Check_Profile(&block->section, nullptr, 0, "");
  block->distances[0] = 500;
  return block;
}

TEST(PlateReductionFactors, RhoAndChi) {
  struct Case {
    int internal;
    double lambda, psi, rho;
  };
  const Case cases[] = {
      {1, 1.0, 1.0, 0.780},
      {0, 1.0, 1.0, 0.812},
      {1, 0.673, 1.0, 1.0},   // at the limit 0.5 + 0.173
      {1, 0.9, -3.0, 1.0},    // ψ = −3: the limit is 1.0
      {1, 1.1, -3.0, 1 / 1.1},  // (λ_p − 0.055·(3 + ψ))/λ_p² = 1/λ_p
      {0, 0.748, 1.0, 1.0},
      {1, 0.0005, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lambda);
    EXPECT_NEAR(Calc_Reduction_Factor_Rho(c.internal, nullptr, 0, c.lambda, c.psi), c.rho, 0.0005);
  }
  EXPECT_LT(Calc_Reduction_Factor_Rho(1, nullptr, 0, 0.674, 1.0), 1.0);
  const PlateRecord plate = Steel_Plate(10, 1000, 1000);
  EXPECT_EQ(Calc_Reduction_Factor_Chi_C(&plate, nullptr, nullptr, 0.2005, 0), 1.0);
  // Curve a at λ_c = 1: Φ = 0.5·(1 + 0.21·0.8 + 1) = 1.084.
  EXPECT_NEAR(Calc_Reduction_Factor_Chi_C(&plate, nullptr, nullptr, 1.0, 0),
              1 / (1.084 + std::sqrt(1.084 * 1.084 - 1)), 1e-9);
}

TEST_F(PlateReduction, InteractionWithColumnLikeBuckling) {
  // Given α_cr so that σ_cr,p = 1.5·σ_cr,c (a = b: σ_cr,c = σ_E): ξ = 0.5.
  const PlateRecord plate = Steel_Plate(10, 1000, 1000);
  const double sigma_E =
      std::numbers::pi * std::numbers::pi * 210000 * 100 / (12 * 0.91 * 1000 * 1000);
  const double alpha = 1.5 * sigma_E / 100;
  const double rho_c = Calc_Plate_Reduction_Factor(&plate, 1, 1, 100, 100, 1000, nullptr, 0, 0, 0,
                                                   0, kAlphaGiven, alpha, 0, 0, list.file(), 2);
  const double lambda_p = std::sqrt(235 / (1.5 * sigma_E));
  const double rho = Calc_Reduction_Factor_Rho(1, nullptr, 0, lambda_p, 1);
  const double chi = Calc_Reduction_Factor_Chi_C(&plate, nullptr, nullptr, std::sqrt(235 / sigma_E), 0);
  EXPECT_NEAR(rho_c, chi + 0.75 * (rho - chi), 1e-9);
  // Without compression: 1 and no print.
  testing_support::MemoryList quiet;
  EXPECT_EQ(Calc_Plate_Reduction_Factor(&plate, 1, 1, 0, -10, 1000, nullptr, 0, 0, 0, 0,
                                        kAlphaByCode, 0, 0, 0, quiet.file(), 2),
            1.0);
  EXPECT_EQ(quiet.text(), "");
  EXPECT_EQ(Calc_Reduction_Factor_Chi_C(&plate, nullptr, list.file(), 0.2005, 1), 1.0);
  // EN formula, short print, no interaction.
  Calc_Plate_Reduction_Factor(&plate, 0, 0, 100, 0, 1000, nullptr, 0, 0, 0, 0, kAlphaByCode, 0, 0,
                              0, list.file(), 1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(testing_support::Text_Lines(Text()),
                                                   "library/tests/golden/plate_reduction.txt"));
}

TEST_F(PlateReduction, StiffenedPlateWithColumnLikeBuckling) {
  // One flat 120 × 12 in the middle of a plate field 1000 × 10, 1500 long; 500 mm of plate act
  // with it, 300 of them effective.
  auto block = Middle_Flat();
  const PlateRecord plate = Steel_Plate(10, 500, 1500);
  const double rho_c = Calc_Plate_Reduction_Factor(&plate, 1, 1, 100, 100, 1000, block.get(), 100,
                                                   494, 494, 300, kAlphaByCode, 0, 0, 0,
                                                   list.file(), 2);
  EXPECT_GT(rho_c, 0.0);
  EXPECT_LE(rho_c, 1.0);
  // β_A = (12 + 300 + 144)/(12 + 500 + 144) with the foot t_w of the flat.
  EXPECT_NEAR(Calc_Plate_Slenderness(&block->section, nullptr, 0, 10, 500, 300, 235, 235, 0),
              std::sqrt(4560.0 / 6560.0), 1e-9);
  EXPECT_TRUE(testing_support::Matches_Golden_File(testing_support::Text_Lines(Text()),
                                                   "library/tests/golden/stiffened_reduction.txt"));
}

TEST_F(PlateReduction, ColumnLikeStressAtTheMoreCompressedEdge) {
  // The stiffened plate above with σ_sl = 150 N/mm²: σ_cr,c is extrapolated to the edge with the
  // larger compression, whichever edge the user numbers first; with a given α_cr = 3 σ_cr,p is
  // the same for both orders, so ρ_c must be too.
  auto block = Middle_Flat();
  const PlateRecord plate = Steel_Plate(10, 500, 1500);
  auto sigma_cr_c = [&](double s_1, double s_2, std::FILE* out) {
    return Calc_Column_Critical_Stress(&plate, &block->section, out, s_1, s_2, 150, 1,
                                       kAlphaByCode, 0);
  };
  auto rho_c = [&](double s_1, double s_2) {
    return Calc_Plate_Reduction_Factor(&plate, 1, 1, s_1, s_2, 1000, block.get(), 150, 494, 494,
                                       300, kAlphaGiven, 3.0, 0, 0, nullptr, 0);
  };
  // Only the first edge compressed: today's and the standard's answer agree.
  const double reference = sigma_cr_c(200, -50, nullptr);
  struct Case {
    double s_1, s_2;
  };
  for (const Case c : {Case{100, 200}, Case{200, 100}, Case{-50, 200}, Case{0, 200}}) {
    SCOPED_TRACE(testing::Message() << c.s_1 << " " << c.s_2);
    EXPECT_DOUBLE_EQ(sigma_cr_c(c.s_1, c.s_2, nullptr), reference);
  }
  EXPECT_DOUBLE_EQ(rho_c(100, 200), rho_c(200, 100));
  EXPECT_LT(rho_c(100, 200), 1.0);
  // The print names the edge taken.
  sigma_cr_c(100, 200, list.file());
  const std::string text = testing_support::Text_Lines(Text());
  EXPECT_NE(text.find("╠╬\\2╬r/╠╬\\sl╬r = 1.333"_cp), std::string::npos) << text;
}

TEST_F(PlateReduction, FailedToolRunGivesNoReduction) {
  Clear_Critical_Load_Cache();
  PlateRecord plate = Steel_Plate(10, 1000, 1000);
  plate.material.E = 0;
  EXPECT_EQ(Calc_Plate_Reduction_Factor(&plate, 1, 0, 100, 100, 1000, nullptr, 0, 0, 0, 0,
                                        kAlphaByTool, 0, 0, 0, list.file(), 2),
            0.0);
  // A stored failure: the same without a run.
  plate.material.E = 210000;
  EXPECT_EQ(Calc_Plate_Reduction_Factor(&plate, 1, 0, 100, 100, 1000, nullptr, 0, 0, 0, 0,
                                        kAlphaByTool, -1, 0, 0, list.file(), 1),
            0.0);
  EXPECT_EQ(Cache_Critical_Load_Factor(&plate, 0, nullptr, 100, 100, 0, 0, 0, 0, -1, 0), -1);
  const std::string text = testing_support::Text_Lines(Text());
  EXPECT_NE(text.find(" kritische Beulspannung ╬S(Z7-Werkzeug)╬r nicht ermittelbar ╬{C 1 230 0 0}╬H!!"_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" kritische Beulspannung nicht ermittelbar ╬{C 1 230 0 0}╬H!!"_cp),
            std::string::npos)
      << text;
  Clear_Critical_Load_Cache();
}

}  // namespace
