// The page units of the buckling parameters and the switches of the given stress states.
#include "position/plate_buckling_records/buckling_form.h"

#include <gtest/gtest.h>

namespace {

// One test: the switches are set by the first conversion of the process only.
TEST(BucklingForm, UnitsRoundTripAndStateSwitchesAreSetOnce) {
  BucklingParams p;
  Init_Buckling_Params(&p);
  p.shear_lag_length = 12000;
  p.flange_radius = 5000;
  // State 0 by σ_o, 1 by τ, 2 by σ_z only (needs the transverse load), 3 below the threshold.
  p.sigma_top[0] = -0.02;
  p.tau[1] = 0.011;
  p.sigma_z[2] = -50;
  p.sigma_bottom[3] = 0.01;
  p.transverse_load = 1;

  Copy_Buckling_Params_To_Form(&p);
  EXPECT_DOUBLE_EQ(p.shear_lag_length, 1200.0);
  EXPECT_DOUBLE_EQ(p.flange_radius, 500.0);
  EXPECT_EQ(Given_Stress_Rows.set, 1);
  const int expected[] = {1, 1, 1, 0};
  for (int i = 0; i < kGivenStressStates; ++i) EXPECT_EQ(Given_Stress_Rows.on[i], expected[i]) << i;

  // The user clears state 1; it comes back with all four stresses 0, the others keep theirs.
  p.sigma_top[1] = 80;
  p.sigma_bottom[1] = 70;
  p.sigma_z[1] = 5;
  Given_Stress_Rows.on[1] = 0;
  Copy_Form_To_Buckling_Params(&p);
  EXPECT_DOUBLE_EQ(p.shear_lag_length, 12000.0);
  EXPECT_DOUBLE_EQ(p.flange_radius, 5000.0);
  EXPECT_EQ(p.sigma_top[1], 0);
  EXPECT_EQ(p.sigma_bottom[1], 0);
  EXPECT_EQ(p.tau[1], 0);
  EXPECT_EQ(p.sigma_z[1], 0);
  EXPECT_DOUBLE_EQ(p.sigma_top[0], -0.02);
  EXPECT_DOUBLE_EQ(p.sigma_z[2], -50);
  EXPECT_EQ(p.sigma_bottom[3], 0);  // state 3 was off: cleared as well

  // A later conversion leaves the switches alone although state 3 now holds a stress and the
  // transverse load is off.
  p.sigma_top[3] = 100;
  p.transverse_load = 0;
  Copy_Buckling_Params_To_Form(&p);
  for (int i = 0; i < kGivenStressStates; ++i)
    EXPECT_EQ(Given_Stress_Rows.on[i], i == 1 || i == 3 ? 0 : 1) << i;
}

// Without the transverse load σ_z switches no state on; checked on a fresh flag set.
TEST(BucklingForm, TransverseStressCountsOnlyWithTheTransverseLoad) {
  Given_Stress_Rows = {{}, 0};
  BucklingParams p;
  Init_Buckling_Params(&p);
  p.sigma_z[0] = 30;
  Copy_Buckling_Params_To_Form(&p);
  EXPECT_EQ(Given_Stress_Rows.on[0], 0);
}

}  // namespace
