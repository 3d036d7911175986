#include "details/beulen/library/shear_lag.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "sections/tests/record_streams.h"
#include "testing/streams.h"

namespace {

using ShearLag = sections_test::PrintListTest;

// β from κ alone: α_0 = 1 given, b_0 = κ·L_e.
double Beta(int kind, double kappa) {
  return Calc_Shear_Lag_Factor(kind, 1.0, kappa * 10000.0, 20.0, 10000.0, 0.0, nullptr, nullptr);
}

TEST(ShearLagFactor, TableOfKappa) {
  struct Case {
    double kappa, beta_1, beta_2, beta_0;
  };
  const Case cases[] = {
      {0.02, 1.0, 1.0, 1.0},        // below the bound 0.021
      {0.05, 0.984, 0.7962, 0.984},  // 0.025/κ = 0.5 > 0.45: β_0 = β_1
      {0.2, 0.796, 0.444, 0.537},
      {0.7, 1 / (1 + 6.4 * 0.49), 1 / (1 + 6 * (0.7 - 1 / 1750.0) + 1.6 * 0.49), 0},
      {1.0, 0.1695, 0.1163, 0.575 * 0.1695},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kappa);
    EXPECT_NEAR(Beta(kShearLagSagging, c.kappa), c.beta_1, 0.0005);
    EXPECT_NEAR(Beta(kShearLagHogging, c.kappa), c.beta_2, 0.0005);
    if (c.beta_0 > 0) {
      EXPECT_NEAR(Beta(kShearLagEndSupport, c.kappa), c.beta_0, 0.0005);
    }
  }
  // No jump at the upper bound (Table 3.1 itself leaves 0.001 in β_2).
  EXPECT_NEAR(Beta(kShearLagSagging, 0.7009), Beta(kShearLagSagging, 0.7011), 0.001);
  EXPECT_NEAR(Beta(kShearLagHogging, 0.7009), Beta(kShearLagHogging, 0.7011), 0.002);
  EXPECT_EQ(Beta(3, 0.2), 0.0);
}

TEST_F(ShearLag, StiffenedFlangeAndItsPrint) {
  double kappa = 0;
  EXPECT_NEAR(Calc_Shear_Lag_Factor(kShearLagSagging, 0, 500, 20, 10000, 5000, &kappa, list.file()),
              0.9766, 0.00005);
  EXPECT_NEAR(kappa, 0.0612, 0.00005);
  Calc_Shear_Lag_Factor(kShearLagEndSupport, 1.0, 200, 20, 1000, 0, nullptr, list.file());
  Calc_Shear_Lag_Factor(kShearLagHogging, 1.0, 1000, 20, 1000, 0, nullptr, list.file());
  EXPECT_EQ(testing_support::Text_Lines(Text()),
            " Schubverzerrung: ║╬\\0╬r = (1+A╬\\sl╬r/(b╬\\0╬r╬/.╬rt))╬/1/2╬r = 1.225,  A╬\\sl╬r = 50.00 cm²  ê  ı = ║╬\\0╬r╬/.╬rb╬\\0╬r/L╬\\e╬r = 0.061\n"
            " für 0.02 < ı ¾ 0.70: ╗╬\\1╬r = 1/(1+6.4╬/.╬rı²) = 0.977,  ╗╬\\2╬r = 1/(1+6╬/.╬r(ı-1/(2500╬/.╬rı))+1.6╬/.╬rı²) = 0.749: ╗ = ╗╬\\1╬r = 0.977\n"
            " Schubverzerrung: ı = ║╬\\0╬r╬/.╬rb╬\\0╬r/L╬\\e╬r = 0.200\n"
            " für 0.02 < ı ¾ 0.70: ╗╬\\1╬r = 1/(1+6.4╬/.╬rı²) = 0.796,  ╗╬\\2╬r = 1/(1+6╬/.╬r(ı-1/(2500╬/.╬rı))+1.6╬/.╬rı²) = 0.444: ╗ = (0.55+0.025/ı)╬/.╬r╗╬\\1╬r = 0.537\n"
            " Schubverzerrung: ı = ║╬\\0╬r╬/.╬rb╬\\0╬r/L╬\\e╬r = 1.000\n"
            " für ı > 0.70: ╗╬\\1╬r = 1/(5.9╬/.╬rı) = 0.169,  ╗╬\\2╬r = 1/(8.6╬/.╬rı) = 0.116: ╗ = ╗╬\\2╬r = 0.116\n"_cp);
}

TEST_F(ShearLag, MissingDimensionGivesZeroAndNoPrint) {
  double kappa = -1;
  EXPECT_EQ(Calc_Shear_Lag_Factor(0, 0, 500, 0, 10000, 0, &kappa, list.file()), 0.0);
  EXPECT_EQ(Calc_Shear_Lag_Factor(0, 0, 500, 20, 0, 0, &kappa, list.file()), 0.0);
  EXPECT_EQ(Calc_Shear_Lag_Factor(0, 0, 0, 20, 10000, 0, &kappa, list.file()), 0.0);
  EXPECT_EQ(kappa, -1);
  EXPECT_EQ(Text(), "");
  // Without stiffeners α_0 = 1.
  Calc_Shear_Lag_Factor(0, 0, 500, 20, 10000, 0, &kappa, nullptr);
  EXPECT_DOUBLE_EQ(kappa, 0.05);
}

}  // namespace
