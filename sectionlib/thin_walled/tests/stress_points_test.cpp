#include "sectionlib/thin_walled/stress_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/tests/model_builder.h"

namespace {

using namespace model_builder;

// Welded I of height 100 with a web of 1.2 and flanges 30 x 2 (top) and 25 x 2.5 (bottom), the
// top at z = 0.
Model Welded_I() {
  const double top = -1, bottom = -100 + 1.25;
  return {{{1, -15, top}, {2, 0, top}, {3, 15, top}, {4, -12.5, bottom}, {5, 0, bottom},
           {6, 12.5, bottom}},
          {{1, 1, 2, 2}, {2, 2, 3, 2}, {3, 2, 5, 1.2}, {4, 4, 5, 2.5}, {5, 5, 6, 2.5}}};
}

class StressPointsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Compute(Welded_I(), kModelFlagMultiPart), kSectionOk); }
  void TearDown() override { Reset_Section_Model(); }
};

TEST_F(StressPointsTest, FlangePointUnderNormalForceAndBending) {
  // Moments about the centroid (reference kind 1, offset 0).
  StressPoint p;
  ASSERT_EQ(Calc_Stress_Point(2, 7.5, -1, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_NEAR(p.s, 0, 1e-12);
  EXPECT_NEAR(p.d, 0, 1e-12);
  EXPECT_NEAR(p.t, 2, 1e-12);
  SectionForces f;
  f.n = 100;
  f.m_y = 5000;
  f.v_z = 40;
  double out[3];
  ASSERT_EQ(Calc_Point_Stresses(&p, &f, out), 1);
  const double zeta = -1 - Value(kCentroidZ);
  EXPECT_NEAR(Value(kPrincipalAngle), 0, 1e-12);
  EXPECT_NEAR(out[0], 100 / Value(kArea) + 5000 * zeta / Value(kPrincipalI1), 1e-9);
  EXPECT_NE(out[1], 0);
  EXPECT_NEAR(out[2], std::sqrt(out[0] * out[0] + 3 * out[1] * out[1]), 1e-12);

  // On the top face (d = +1, the left side of the line) the St. Venant part is c - t/I_T.
  StressPoint face;
  ASSERT_EQ(Calc_Stress_Point(2, 7.5, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, &face), 1);
  EXPECT_NEAR(face.d, 1, 1e-9);
  EXPECT_NEAR(face.c_t, -2 / Value(kTorsionConstant), 1e-12);
  // A point at node A has s = -1 and the thickness t_A.
  ASSERT_EQ(Calc_Stress_Point(3, 0, -1, 0, 0, 0, 0, 0, 0, 2, 0, 0, &face), 1);
  EXPECT_NEAR(face.s, -1, 1e-12);
  EXPECT_NEAR(face.t, 1.2, 1e-12);
}

TEST_F(StressPointsTest, FlagsAndUnknownLines) {
  StressPoint p;
  ASSERT_EQ(Calc_Stress_Point(1, -10, -1, 0, 0, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  ASSERT_NE(p.c_b, 0);
  ASSERT_NE(p.c_tw, 0);
  SectionForces f;
  f.n = 10;
  f.m_y = 20;
  f.v_z = 30;
  f.t = 5;
  f.b = 7;
  f.t_w = 3;
  double out[3];
  // Flags 0b011: only the warping parts.
  p.flags = kNoNormalStresses | kNoShearStresses;
  Calc_Point_Stresses(&p, &f, out);
  EXPECT_DOUBLE_EQ(out[0], p.c_b * 7);
  EXPECT_DOUBLE_EQ(out[1], p.c_tw * 3);
  // With bit 2 the bimoment and the warping torsion have no effect.
  p.flags = kNoWarpingParts;
  double without[3];
  Calc_Point_Stresses(&p, &f, without);
  f.b = f.t_w = 0;
  Calc_Point_Stresses(&p, &f, out);
  EXPECT_DOUBLE_EQ(without[0], out[0]);
  EXPECT_DOUBLE_EQ(without[1], out[1]);
  EXPECT_EQ(Calc_Point_Stresses(nullptr, &f, out), 0);
  EXPECT_EQ(out[0], 0);

  // An unknown line fails, with or without anything to compute; a known one with flags 0-2
  // all set gives 1 with only the inputs stored.
  EXPECT_EQ(Calc_Stress_Point(99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &p), 0);
  EXPECT_EQ(Calc_Stress_Point(99, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, &p), 0);
  ASSERT_EQ(Calc_Stress_Point(3, 0, -50, 7, 1, 0, 0, 0, 0, 0, 0, 0, &p), 1);
  EXPECT_EQ(p.c_n, 0);
  EXPECT_NEAR(p.ref_model_z, Value(kCentroidZ), 1e-12);
  EXPECT_EQ(Calc_Stress_Point(3, 0, -50, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr), 0);
}

TEST_F(StressPointsTest, PointTablesAndRunReferences) {
  ASSERT_EQ(Fill_Stress_Point_Tables(), 0);
  const StressPointTables& t = Stress_Point_Tables();
  EXPECT_EQ(t.line_count, 5);
  EXPECT_EQ(t.point_count, 165);
  // Line 2 (list position 1) halfway: centre line, left face (top) and right face.
  const int i = Stress_Point_Index(1, 5, 0);
  EXPECT_EQ(i, 33 + 15);
  EXPECT_NEAR(t.y[i], 7.5, 1e-12);
  EXPECT_NEAR(t.z[i], -1, 1e-12);
  EXPECT_NEAR(t.z[i + 1], 0, 1e-9);
  EXPECT_NEAR(t.z[i + 2], -2, 1e-9);
  EXPECT_NEAR(t.n[i], 1 / Value(kArea), 1e-15);
  EXPECT_NEAR(t.m_eta[i + 1], (0 - Value(kCentroidZ)) / Value(kPrincipalI1), 1e-12);
  EXPECT_NEAR(t.thickness[i], 2, 1e-12);
  // The point tables agree with a stress point there.
  StressPoint p;
  ASSERT_EQ(Calc_Stress_Point(2, 7.5, -1, 0, 0, 0, 0, 1, 0, 2, 0, 0, &p), 1);
  EXPECT_NEAR(t.v_zeta[i], p.c_vz, 1e-12);
  EXPECT_NEAR(t.bimoment[i], p.c_b, 1e-12);

  ASSERT_EQ(Fill_Line_Point_Refs(), 0);
  const LinePointRef* refs = Line_Point_Refs();
  // The web: both ends supported, from its node A (point 33·2) to node B (33·2 + 30).
  EXPECT_EQ(refs[2].code, 2);
  EXPECT_EQ(refs[2].start_point, 66);
  EXPECT_EQ(refs[2].end_point, 96);
  EXPECT_NEAR(refs[2].ratio, Find_Model_Line(3)->run_c / 1.2, 1e-9);
  // Half flange 1 runs from its free end: stored code 0.
  EXPECT_EQ(refs[0].code, 0);

  // A flat list naming a line that the model lacks.
  Section_Model_Head().line_ids[3] = 77;
  EXPECT_EQ(Fill_Stress_Point_Tables(), 10);
  EXPECT_EQ(Fill_Line_Point_Refs(), 11);
}

TEST(SimpleModePointTables, CentreLinesAndNegatedFlows) {
  ASSERT_EQ(Compute(I_Section(20, 1, 30, 0.6), 0), kSectionOk);
  ASSERT_EQ(Fill_Stress_Point_Tables(), 0);
  const StressPointTables& t = Stress_Point_Tables();
  // Web (position 2) at k = 5: the centroid; its faces ± t/2 across.
  const int i = Stress_Point_Index(2, 5, 0);
  EXPECT_NEAR(t.y[i], 0, 1e-12);
  EXPECT_NEAR(t.z[i], 0, 1e-12);
  EXPECT_NEAR(t.y[i + 1], 0.3, 1e-12);  // the web runs towards -z: its left is +y
  EXPECT_NEAR(t.y[i + 2], -0.3, 1e-12);
  const SectionLine* web = Find_Model_Line(3);
  EXPECT_DOUBLE_EQ(t.flow_zeta[Stress_Position_Index(2, 5)], -web->shear_flow_vz[5]);
  EXPECT_NEAR(t.v_zeta[i], -web->shear_flow_vz[5] / 0.6, 1e-12);
  // Both modes give the web flows and the flange warping-torsion flows with the same sign and
  // nearly the same size (the outline of multi-part mode adds the joints).
  const double flow = t.flow_zeta[Stress_Position_Index(2, 5)];
  const double warping = t.warping_flow[Stress_Position_Index(0, 10)];
  const double stress = t.bimoment[Stress_Point_Index(0, 0, 0)];
  ASSERT_EQ(Compute(I_Section(20, 1, 30, 0.6), kModelFlagMultiPart), kSectionOk);
  ASSERT_EQ(Fill_Stress_Point_Tables(), 0);
  EXPECT_NEAR(t.flow_zeta[Stress_Position_Index(2, 5)], flow, 0.02 * std::fabs(flow));
  EXPECT_NEAR(t.warping_flow[Stress_Position_Index(0, 10)], warping, 0.02 * std::fabs(warping));
  EXPECT_NEAR(t.bimoment[Stress_Point_Index(0, 0, 0)], stress, 0.02 * std::fabs(stress));
  Reset_Section_Model();
}

}  // namespace
