#include "details/beulen/buckling_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "testing/streams.h"

#include "details/beulen/check/tests/buckling_position_fixture.h"
#include "details/beulen/library/shear_buckling.h"
#include "position/combination_result.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/stiffener_foot.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"

namespace {

// A buckling position of S355 with the standard annex: a panel of 4000 mm, a rigid end post,
// γ_M0 1.0 and γ_M1 1.1, the reduced stress method.
class LoadCase : public sections_test::PrintListTest {
 protected:
  void SetUp() override {
    PrintListTest::SetUp();
    Link_Position_NAD("EC-Standardparameter");
    saved_eta_ = Get_Active_NAD_EC3()->part8.eta;
    Get_Active_NAD_EC3()->part8.eta = 1.2;
    Set_Stiffener_Foot_Mode(1);
    buckling_test::Set_Buckling_Position(*position);
    *result = CombinationResult{};
  }
  void TearDown() override {
    Release_Details_Position(position.get());
    Get_Active_NAD_EC3()->part8.eta = saved_eta_;
    Set_Stiffener_Foot_Mode(1);
    PrintListTest::TearDown();
  }
  void Girder(const ProfileRecord& girder) { buckling_test::Set_Girder(*position, girder); }
  int Check(const LoadCombinationRow* row, int index = 0) {
    return Calc_Buckling_Load_Case(position.get(), row, result.get(), index, nullptr, 0, 0, 0);
  }
  // The given state σ_o 150, σ_u −130, τ 30 on a flat 970 × 8 as state 1.
  void Single_Plate() {
    position->buckling_object = 1;
    Girder(sections_test::Test_Profile(kFlatBar, 970, 8));
    position->buckling.given_stresses = 1;
    position->buckling.sigma_top[1] = 150;
    position->buckling.sigma_bottom[1] = -130;
    position->buckling.tau[1] = 30;
  }

  std::unique_ptr<DetailsPosition> position = std::make_unique<DetailsPosition>();
  std::unique_ptr<CombinationResult> result = std::make_unique<CombinationResult>();

 private:
  double saved_eta_ = 1.0;
};

TEST_F(LoadCase, GivenStressStateOfASinglePlate) {
  Single_Plate();
  EXPECT_EQ(Check(nullptr, 1), 0);
  EXPECT_NEAR(result->u, 0.684, 0.0005);
  EXPECT_NEAR(position->buckling.max_utilisation, 0.684, 0.0005);
  // The same state on a girder position, or with the effective cross-section method, gives 0.
  for (const int variant : {0, 1}) {
    Single_Plate();
    *result = CombinationResult{};
    if (variant == 0) position->buckling_object = 0;
    if (variant == 1) position->buckling.method = 1;
    EXPECT_EQ(Check(nullptr, 1), 0) << variant;
    EXPECT_EQ(result->u, 0.0) << variant;
    position->buckling.method = 2;
  }
}

TEST_F(LoadCase, ForcesReachThePanelWithTheMethodsSigns) {
  // N_Ed −1000 kN, M_y,Ed 1500 kNm, V_z,Ed −300 kN by the effective cross-section method with
  // separate A_eff and W_eff and the stability option: η_1 0.953, η_3 0.362.
  position->buckling.method = 1;
  position->buckling.separate_effective_values = 1;
  position->buckling.stability_check = 1;
  LoadCombinationRow row{};
  row.N_Ed = -1000e3;
  row.M_y_Ed = 1500e6;
  row.V_z_Ed = -300e3;
  EXPECT_EQ(Check(&row), 0);
  EXPECT_NEAR(result->u_p, 0.953, 0.0005);
  EXPECT_NEAR(result->u_v, 0.362, 0.0005);
  EXPECT_NEAR(result->u, 0.953, 0.0005);
  EXPECT_NEAR(position->buckling.max_utilisation, 0.953, 0.0005);
}

TEST_F(LoadCase, NothingToCheckAndTheRunningMaximum) {
  LoadCombinationRow row{};
  row.M_y_Ed = 0.0005;
  result->u = 0.25;
  EXPECT_EQ(Check(&row), 0);
  EXPECT_EQ(result->u, 0.25);  // the row is left alone
  EXPECT_EQ(position->buckling.max_utilisation, 0.25);
  // A failed maximum is kept once held.
  position->buckling.max_utilisation = -1.0;
  result->u = 0.5;
  Check(&row);
  EXPECT_EQ(position->buckling.max_utilisation, -1.0);
  // Without a result row nothing happens.
  EXPECT_EQ(Calc_Buckling_Load_Case(position.get(), &row, nullptr, 0, nullptr, 0, 0, 0), 0);
}

TEST_F(LoadCase, StiffenerSectionThatFailsItsCheck) {
  DetailsPosition& p = *position;
  p.longitudinal_stiffeners = 1;
  p.stiffener_groups[0].count = 1;
  p.stiffener_groups[0].section = sections_test::Test_Profile(kFlatBar, 0, 0);
  p.stiffener_groups[0].first_distance = 300;
  LoadCombinationRow row{};
  row.M_y_Ed = 100e6;
  EXPECT_EQ(Check(&row), 1);
}

}  // namespace

namespace {
TEST_F(LoadCase, TransverseStiffenerKeepsItsSectionValues) {
  // The position's transverse section as read from a file: dimensions without section values.
  DetailsPosition& p = *position;
  p.transverse_stiffeners = 1;
  p.transverse_section = sections_test::Test_Profile(kFlatBar, 180, 20);
  p.transverse_section.material = p.girder.material;
  LoadCombinationRow row{};
  row.M_y_Ed = 1000e6;
  row.V_z_Ed = 300e3;
  sections_test::MemoryList out;
  EXPECT_EQ(Calc_Buckling_Load_Case(position.get(), &row, result.get(), 0, out.file(), 2, 0, 0), 0);
  Qlt_End_Paragraph(out.file());
  const std::string text = testing_support::Text_Lines(out.text());
  EXPECT_NE(text.find("I╬\\st╬r = 972.00 cm╬/4╬r"_cp), std::string::npos);
}
}  // namespace
