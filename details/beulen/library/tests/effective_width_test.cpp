#include "details/beulen/library/effective_width.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

using EffectiveWidth = sections_test::PrintListTest;

PlatePart Part(PlateRecord* plate, double sigma_1, double sigma_2) {
  PlatePart part{};
  part.plate = plate;
  part.internal = 1;
  part.sigma_1 = sigma_1;
  part.sigma_2 = sigma_2;
  part.gamma_M0 = 1.0;
  return part;
}

TEST_F(EffectiveWidth, WidthsOfAnInternalPart) {
  PlateRecord plate = sections_test::Test_Plate(10, 1000, 2000);
  Init_Material(&plate.material);
  plate.material.f_y = 355;
  // Class 4 (c/t/ε = 122.9 above 42·√(355/100) = 79.1), σ_cr = 75.92, λ_p = 2.162, ρ = 0.4154.
  PlatePart uniform = Part(&plate, 100, 100);
  EXPECT_NEAR(Calc_Effective_Width(&uniform, list.file(), 2), 415.4, 0.05);
  EXPECT_NEAR(uniform.b_e1, 207.7, 0.05);
  EXPECT_EQ(uniform.b_t_eff, 0.0);
  // Bending: half of the width in tension, b_e1 = 0.4·b_c,eff.
  PlatePart bending = Part(&plate, 100, -100);
  const double b_c_eff = Calc_Effective_Width(&bending, list.file(), 1);
  EXPECT_NEAR(bending.b_t_eff, 500, 1e-9);
  EXPECT_NEAR(bending.b_e1, 0.4 * b_c_eff, 1e-9);
  // Tension: the whole width.
  PlatePart tension = Part(&plate, -10, -20);
  EXPECT_EQ(Calc_Effective_Width(&tension, list.file(), 2), 1000);
  EXPECT_EQ(tension.b_e1, 1000);
  EXPECT_EQ(tension.b_t_eff, 0.0);
  // Class 3: b_eff = b.
  PlateRecord stocky = sections_test::Test_Plate(10, 300, 2000);
  Init_Material(&stocky.material);
  PlatePart class_3 = Part(&stocky, 100, 100);
  EXPECT_EQ(Calc_Effective_Width(&class_3, list.file(), 1), 300);
  EXPECT_TRUE(Is_Plate_Part_Class4(&plate, 1, 100, 100, 0, 1.0, nullptr, 0));
  EXPECT_FALSE(Is_Plate_Part_Class4(&stocky, 1, 100, 100, 0, 1.0, nullptr, 0));
  EXPECT_TRUE(testing_support::Matches_Golden_File(testing_support::Text_Lines(Text()),
                                                   "library/tests/golden/effective_widths.txt"));
}

}  // namespace
