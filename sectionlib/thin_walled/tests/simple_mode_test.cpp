#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/tests/model_builder.h"

namespace {

using namespace model_builder;

class SimpleModeTest : public ::testing::Test {
 protected:
  void TearDown() override { Reset_Section_Model(); }
};

TEST_F(SimpleModeTest, FailuresOfTheModel) {
  // Two separate plates.
  Model plates{{{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}}, {{1, 1, 2}, {2, 3, 4}}};
  EXPECT_EQ(Compute(plates, kModelFlagThicknessTerms), kSectionNotConnected);
  EXPECT_EQ(Section_Status(), kSectionNotConnected);

  // A single line parallel to z has no second moment about ζ from the thin-line sums; the
  // computation goes on and reports status 5. The plate-thickness terms give it t³L/12.
  Model plate{{{1, 0, 0}, {2, 0, 10}}, {{1, 1, 2, 0.5}}};
  EXPECT_EQ(Compute(plate, 0), kSectionSecondMomentTooSmall);
  EXPECT_NEAR(Value(kArea), 5, 1e-12);
  EXPECT_NEAR(Value(kPrincipalI1), 0.5 * 1000 / 12, 1e-9);
  EXPECT_EQ(Compute(plate, kModelFlagThicknessTerms), kSectionOk);
  EXPECT_NEAR(Value(kPrincipalI2), 10 * 0.125 / 12, 1e-12);
  EXPECT_NEAR(Value(kPrincipalI1), 0.5 * 1000 / 12, 1e-9);
  // One straight plate: no warping, the shear centre at the centroid.
  EXPECT_EQ(Value(kWarpingConstant), 0);
  EXPECT_NEAR(Value(kShearCentreZ), 5, 1e-9);
  EXPECT_NEAR(Value(kShearCentreY), 0, 1e-9);

  // More than 50 lines from one node to further nodes: the cell search stops with status 8.
  Model star{{{0, 0, 0}}, {}};
  for (int i = 1; i <= 51; ++i) {
    star.nodes.push_back({i, 10 * std::cos(i * 0.1), 10 * std::sin(i * 0.1)});
    star.lines.push_back({i, 0, i});
  }
  EXPECT_EQ(Compute(star, kModelFlagThicknessTerms), kSectionLimitExceeded);
  EXPECT_EQ(Value(kArea), 0);
  star.nodes.pop_back();
  star.lines.pop_back();
  EXPECT_EQ(Compute(star, kModelFlagThicknessTerms), kSectionOk);
}

TEST_F(SimpleModeTest, SecondMomentsModuliAndPlasticModuli) {
  // Welded-plate T: flange 20 x 1 at z = 0, a thin stub of 1 down from its middle whose
  // thickness puts the centroid 0.0005 below the flange: the modulus at that fibre is 0.
  const double t_v = 0.02 / 0.999;
  Model t{{{1, -10, 0}, {2, 0, 0}, {3, 10, 0}, {4, 0, -1}},
          {{1, 1, 2}, {2, 2, 3}, {3, 2, 4, t_v}}};
  ASSERT_EQ(Compute(t, 0), kSectionOk);
  EXPECT_NEAR(Value(kCentroidZ), -0.0005, 1e-12);
  EXPECT_EQ(Value(kModulusEtaMax), 0);  // I_1/ζ_max with ζ_max = 0.0005
  EXPECT_NE(Value(kModulusEtaMin), 0);

  // The doubly symmetric I: thin-line values by hand, equal-area axes on the centroid.
  const double b = 20, t_f = 1, h = 30, t_w = 0.6;
  ASSERT_EQ(Compute(I_Section(b, t_f, h, t_w), 0), kSectionOk);
  const double a = 2 * b * t_f + h * t_w;
  const double i_y = 2 * b * t_f * (h / 2) * (h / 2) + t_w * h * h * h / 12;
  const double i_z = 2 * t_f * b * b * b / 12;
  EXPECT_NEAR(Value(kArea), a, 1e-9);
  EXPECT_NEAR(Value(kPrincipalI1), i_y, 1e-9);
  EXPECT_NEAR(Value(kPrincipalI2), i_z, 1e-9);
  EXPECT_NEAR(Value(kModulusEtaMax), i_y / 15, 1e-9);
  EXPECT_NEAR(Value(kModulusEtaMin), -i_y / 15, 1e-9);
  EXPECT_NEAR(Value(kPlasticAxis1), 0, 1e-9);
  EXPECT_NEAR(Value(kPlasticAxis2), 0, 1e-9);
  // About the web plane: the flanges, and the web split across its thickness.
  EXPECT_NEAR(Value(kPlasticModulus1), 2 * t_f * b * b / 4 + h * t_w * t_w / 4, 1e-9);
  EXPECT_NEAR(Value(kPlasticModulus2), 2 * b * t_f * h / 2 + t_w * h * h / 4, 1e-9);
  EXPECT_NEAR(Value(kShearCentreY), 0, 1e-9);
  EXPECT_NEAR(Value(kShearCentreZ), 0, 1e-9);
  // I_w = I_z,flange·h²/2.
  EXPECT_NEAR(Value(kWarpingConstant), t_f * b * b * b / 12 * h * h / 2, 1e-6);
  EXPECT_NEAR(Value(kTorsionConstant), (2 * b * t_f * t_f * t_f + h * t_w * t_w * t_w) / 3,
              1e-9);
  EXPECT_EQ(Section_Model_Head().cell_count, 0);
  EXPECT_EQ(Section_Record(), nullptr);
}

TEST_F(SimpleModeTest, ChannelShearCentreAndBoxTorsion) {
  // The channel's shear centre lies outside the web, away from the flanges.
  const double b = 10, t_f = 1, h = 20, t_w = 0.8;
  ASSERT_EQ(Compute(Channel(b, t_f, h, t_w), 0), kSectionOk);
  EXPECT_NEAR(Value(kShearCentreY), -3 * b * b * t_f / (6 * b * t_f + h * t_w), 1e-9);
  EXPECT_NEAR(Value(kShearCentreZ), 0, 1e-9);
  // The unit shear flow of V_z in the web reaches V_z·S/(I_y) at the neutral axis, with the
  // resultant of the series -1 (the point tables negate them).
  const double i_y = 2 * b * t_f * 100 + t_w * h * h * h / 12;
  const double s_max = b * t_f * 10 + t_w * 10 * 5;
  const SectionLine* web = Find_Model_Line(2);
  EXPECT_NEAR(std::fabs(web->shear_flow_vz[5]), s_max / i_y, 1e-9);

  // An unequal angle: principal axes turned, the shear centre at the corner of the legs, and
  // no warping of the thin legs.
  Model angle{{{1, 10, 0}, {2, 0, 0}, {3, 0, 6}}, {{1, 1, 2}, {2, 2, 3}}};
  ASSERT_EQ(Compute(angle, 0), kSectionOk);
  EXPECT_NE(Value(kPrincipalAngle), 0);
  EXPECT_NEAR(Value(kShearCentreY), 0, 1e-9);
  EXPECT_NEAR(Value(kShearCentreZ), 0, 1e-9);
  EXPECT_NEAR(Value(kWarpingConstant), 0, 1e-6);

  // A box b x h with wall t: Bredt's I_T plus the open walls, and the warping of the closed
  // cell.
  ASSERT_EQ(Compute(Box(20, 40, 1), 0), kSectionOk);
  EXPECT_EQ(Section_Model_Head().cell_count, 1);
  EXPECT_NEAR(Value(kTorsionConstant), 4 * 800.0 * 800 / 120 + 120.0 / 3, 1e-6);
  EXPECT_NEAR(Value(kShearCentreY), 10, 1e-9);
  EXPECT_NEAR(Value(kShearCentreZ), 20, 1e-9);
  // I_w of a box with equal walls: b²h²(b − h)²t / (24(b + h)).
  EXPECT_NEAR(Value(kWarpingConstant), 400.0 * 1600 * 400 / (24 * 60), 1e-6);
  // The cell flow per unit torque of the whole section: I_T,cells / (2 A_cell I_T).
  const double i_t = Value(kTorsionConstant);
  const double it_cells = 4 * 800.0 * 800 / 120;
  for (int id = 1; id <= 4; ++id) {
    const SectionLine* line = Find_Model_Line(id);
    EXPECT_NEAR(std::fabs(line->line_values[3]), it_cells / (2 * 800) / i_t, 1e-9);
  }
  // The box's flows close around the cell: V_z flows in the two side walls are equal.
  EXPECT_NEAR(Find_Model_Line(2)->shear_flow_vz[5], -Find_Model_Line(4)->shear_flow_vz[5],
              1e-9);
}

}  // namespace
