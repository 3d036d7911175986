/*
 * Checks the strain limits of a section and the planes that just reach them. Convex_Hull collects
 * the limit points along the frame's y axis into a compression and a tension chain with a diagonal
 * between them, and Limit_Strain_Plane picks from these the plane for a given angle and d. The
 * same tests cover the section frame the hull works in and the preparation that supplies the
 * limits. Most expected values follow from the beam with two bar rows by hand.
 */
#include "sectionlib/general/strain_limit_hull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/tests/section_builders.h"

namespace {

using namespace test_sections;

// A concrete rectangle 50 × 30 (limit −3.5, peak −2) with bar rows at y = ±20 (limit 25).
struct BeamSection {
  GeneralSection* section = New_General_Section(1, 0);
  BeamSection() {
    StressStrainLine* concrete = Add_Line(section, "C30/37");
    StressStrainLine* steel = Add_Line(section, "BSt 500 SA");
    Add_Rectangle(section, concrete, -25, -15, 25, 15);
    for (double y : {-20.0, 20.0})
      for (double z : {-10.0, 10.0}) Add_Bar(section, steel, y, z, 3.14);
  }
  ~BeamSection() { Free_General_Section(section); }
};

TEST(StrainLimitHull, BeamWithTwoBarRows) {
  BeamSection beam;
  ASSERT_EQ(Convex_Hull(beam.section), 1);
  const StrainLimitHull& hull = *beam.section->hull;
  ASSERT_EQ(hull.compression_count, 3);
  EXPECT_EQ(hull.compression[0].coord, -25.0);
  // The middle point is where the strain equals the peak -2 when one edge is at -3.5 and the other
  // at 0: (3.5 - 2) / 3.5 = 3/7 of the depth 50 from the edge. It is computed and not a corner, so
  // it has no node.
  EXPECT_NEAR(hull.compression[1].coord, -25.0 + 50.0 * 3.0 / 7.0, 1e-12);  // −3.571
  EXPECT_EQ(hull.compression[1].value, -2.0);
  EXPECT_EQ(hull.compression[1].node, nullptr);
  EXPECT_EQ(hull.compression[2].coord, 25.0);
  EXPECT_EQ(hull.top, 1);
  ASSERT_EQ(hull.tension_count, 2);
  EXPECT_EQ(hull.tension[0].coord, -20.0);
  EXPECT_EQ(hull.tension[1].coord, 20.0);
  EXPECT_EQ(hull.tension_end, 1);
  // The diagonal joins the concrete edge at -25 with strain -3.5 to the far bar row at 20 with
  // strain 25: (25 + 3.5) / (20 + 25).
  EXPECT_NEAR(hull.diagonal_slope, 28.5 / 45.0, 1e-12);
  // Both chains have one slope more than points. The unbounded end values close the lists, falling
  // for compression and rising for tension, so that a finite slope finds its place between two
  // entries.
  EXPECT_EQ(hull.compression_slopes[0], kUnboundedStrain);
  EXPECT_EQ(hull.compression_slopes[3], -kUnboundedStrain);
  EXPECT_EQ(hull.tension_slopes[0], -kUnboundedStrain);
  EXPECT_EQ(hull.tension_slopes[2], kUnboundedStrain);
  EXPECT_NE(beam.section->flags & kSectionHullValid, 0);

  struct Case {
    double d, eps0, k;
  };
  // At d = 0 and below, the whole section is at the peak strain -2. At 16 the plane is the
  // diagonal, with eps0 = 25 - 20 * 28.5 / 45 = 12.333. From 33 upwards it is uniform tension of
  // 25.
  for (const Case& c : {Case{0, -2.0, 0.0}, Case{-3, -2.0, 0.0}, Case{16, 12.333333333333334,
                                                                     28.5 / 45.0},
                        Case{33, 25.0, 0.0}, Case{40, 25.0, 0.0}}) {
    SCOPED_TRACE(testing::Message() << "d " << c.d);
    const LimitPlaneRequest request = {0.0, c.d};
    StrainPlane plane;
    ASSERT_EQ(Limit_Strain_Plane(beam.section, &request, &plane), 1);
    EXPECT_NEAR(plane.eps0, c.eps0, 1e-9);
    EXPECT_NEAR(plane.k, c.k, 1e-12);
    EXPECT_EQ(plane.angle, 0.0);
  }
}

// Every limiting plane keeps all strains within the limits and reaches one of them.
TEST(StrainLimitHull, LimitPlanesStayWithinTheLimits) {
  BeamSection beam;
  for (double angle : {0.0, 0.4, 2.0}) {
    // Steps of 0.5 are exact in binary, so the comparisons with 0, 16 and 33 are exact as well.
    for (double d = 0; d <= 33; d += 0.5) {
      SCOPED_TRACE(testing::Message() << "angle " << angle << " d " << d);
      const LimitPlaneRequest request = {angle, d};
      StrainPlane plane;
      ASSERT_EQ(Limit_Strain_Plane(beam.section, &request, &plane), 1);
      EXPECT_EQ(beam.section->frame.angle, 0.0);
      double worst = -1e300;
      for (int g = 0; g < Section_Group_Count(beam.section); ++g) {
        const SectionGroup* group = Section_Group_At(beam.section, g);
        const bool concrete = group->kind == kAreaGroup;
        for (int n = 0; n < Section_Node_Count(beam.section); ++n) {
          const GeneralNode* node = Section_Node_At(beam.section, n);
          // The bars lie at z = -10 and 10, so |z| = 15 picks out the four corners of the
          // concrete.
          const bool member = concrete ? std::fabs(node->z) == 15.0
                                       : Group_Point_At(group, 0)->node == node;
          if (!member) continue;
          double eps;
          Strain_At_Point(beam.section, &plane, node->y, node->z, &eps);
          // A ratio of 1 means the limit is reached. Concrete in tension gives a negative ratio
          // and does not count, while steel is held to 25 in both directions.
          worst = std::max(worst, concrete ? eps / -3.5 : std::max(eps / 25.0, eps / -25.0));
        }
      }
      // Concrete between the corners may reach the peak strain only.
      EXPECT_LE(worst, 1.0 + 1e-9);
      // At d = 0 the corners are at -2, a ratio of 2 / 3.5. From 16 on, a corner or a bar is at
      // its limit. In between, the plane may turn about the peak strain point inside the concrete,
      // where no node lies, so only the upper bound is checked.
      if (d == 0 || d >= 16) {
        EXPECT_NEAR(worst, d == 0 ? 2.0 / 3.5 : 1.0, 1e-9);
      }
    }
  }
}

TEST(StrainLimitHull, EmptySectionAndRebuild) {
  GeneralSection* section = New_General_Section(1, 0);
  Prepare_General_Section(section, 0);
  // The hull of a section without groups prints a message and still returns 1; the capture keeps
  // that message out of the test output and checks it.
  testing::internal::CaptureStdout();
  ASSERT_EQ(Convex_Hull(section), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Convex_Hull: Keine Diagonale gefunden !!!\n");
  const StrainLimitHull& hull = *section->hull;
  EXPECT_EQ(hull.compression_count, 0);
  EXPECT_EQ(hull.tension_count, 0);
  EXPECT_EQ(hull.top, -1);
  EXPECT_EQ(hull.diagonal_compression, -1);
  EXPECT_EQ(hull.diagonal_tension, -1);
  EXPECT_EQ(hull.tension_end, -1);
  const LimitPlaneRequest request = {0.0, 20.0};
  // Filled with nines so that a zero afterwards must have been written.
  StrainPlane plane = {9, 9, 9, 9};
  EXPECT_EQ(Limit_Strain_Plane(section, &request, &plane), 1);
  EXPECT_EQ(plane.eps0, 0.0);
  EXPECT_EQ(Convex_Hull(nullptr), 0);
  EXPECT_EQ(Limit_Strain_Plane(section, nullptr, &plane), 0);
  Free_General_Section(section);
}

// Groups that share an edge bring more points than the node reference counts allow for.
TEST(StrainLimitHull, SharedEdgesDoNotOverrunTheChains) {
  GeneralSection* section = New_General_Section(1, 0);
  StressStrainLine* steel = Add_Line(section, "BSt 500 SA");
  GeneralEdge* edge = New_Section_Edge(0, Add_Node(section, 0, 0), Add_Node(section, 10, 0), 0);
  Add_Edge_To_Section(section, edge);
  // Four groups on one edge bring 4 * 2 = 8 points at just two places. The equal points must
  // merge, which leaves two in the compression chain and a diagonal slope of (25 + 25) / 10 = 5.
  for (int i = 0; i < 4; ++i) {
    SectionGroup* group = New_Line_Group(0, steel);
    Add_Group_Line(group, edge, 1.0);
    Add_Group_To_Section(section, group);
  }
  ASSERT_EQ(Convex_Hull(section), 1);
  EXPECT_EQ(section->hull->compression_count, 2);
  EXPECT_NEAR(section->hull->diagonal_slope, 5.0, 1e-12);
  Free_General_Section(section);
}

TEST(SectionFrame, SetInvertAndMove) {
  GeneralSection* section = New_General_Section(1, 0);
  ASSERT_EQ(Set_Section_Frame(section, 0, 0, 0.5, 1), 1);
  EXPECT_EQ(section->frame.angle, -0.5);
  EXPECT_EQ(std::signbit(section->frame.y0), false);  // the origin unchanged, not −0
  EXPECT_EQ(std::signbit(section->frame.z0), false);

  // Inverting twice gives the frame back; a point keeps its place through frame and inverse.
  const SectionFrame frame = {3.0, -2.0, 0.7};
  SectionFrame inverse;
  SectionFrame back;
  Copy_Frame(&frame, &inverse, 1);
  Copy_Frame(&inverse, &back, 1);
  EXPECT_NEAR(back.y0, 3.0, 1e-12);
  EXPECT_NEAR(back.z0, -2.0, 1e-12);
  GeneralNode* node = New_Section_Node(1, 5.0, 4.0);
  Add_Node_To_Section(section, node);
  // The frame has to be set before the preparation, which computes the nodes' coordinates in it.
  // Relative to the origin (3, -2) the point (5, 4) is (2, 6), then turned by 0.7.
  Set_Section_Frame_Record(section, &frame, 0);
  Prepare_General_Section(section, 0);
  const double c = std::cos(0.7), s = std::sin(0.7);
  EXPECT_NEAR(node->y_frame, 2.0 * c + 6.0 * s, 1e-12);
  EXPECT_NEAR(node->z_frame, 6.0 * c - 2.0 * s, 1e-12);

  // A linear strain form moved into the frame gives the same strain at the point.
  const LinearStrain strain = {1.0, 0.2, -0.3, 7.0};
  LinearStrain moved;
  ASSERT_EQ(Move_Linear_Strain(&strain, frame.y0, frame.z0, frame.angle, &moved), 1);
  // The strain at (5, 4) is 1 + 1.0 - 1.2 = 0.8 in either set of axes; the fourth value passes
  // through unchanged.
  EXPECT_NEAR(moved.eps0 + moved.ky * node->y_frame + moved.kz * node->z_frame,
              1.0 + 0.2 * 5.0 - 0.3 * 4.0, 1e-12);
  EXPECT_EQ(moved.fourth, 7.0);
  EXPECT_EQ(Move_Linear_Strain(nullptr, 0, 0, 0, &moved), 0);
  EXPECT_EQ(moved.eps0, 0.0);
  Free_General_Section(section);
}

TEST(SectionPreparation, StrainLimitsAndInitialStrainExamination) {
  GeneralSection* section = New_General_Section(1, 0);
  Prepare_General_Section(section, 0);
  for (double limit : section->strain_limits) EXPECT_EQ(limit, 0.0);
  StressStrainLine* steel = Add_Line(section, "BSt 500 S");
  // The second argument names what must be valid afterwards, here the strain limits.
  Prepare_General_Section(section, kSectionLimitsValid);
  // Without one-sided lines the one-sided pair takes the two-sided pair.
  EXPECT_EQ(section->strain_limits[kOneSidedCompressionLimit], -5.0);
  EXPECT_EQ(section->strain_limits[kOneSidedPeakStrain], 5.0);
  Add_Line(section, "C55/67");
  Add_Line(section, "C30/37");
  Prepare_General_Section(section, kSectionLimitsValid);
  // The concretes now supply the one-sided pair. The expected values are those of C30/37, the
  // later of the two, while the steel keeps the two-sided pair.
  EXPECT_EQ(section->strain_limits[kOneSidedCompressionLimit], -3.5);
  EXPECT_EQ(section->strain_limits[kOneSidedPeakStrain], -2.0);
  EXPECT_EQ(section->strain_limits[kTwoSidedCompressionLimit], -5.0);
  EXPECT_EQ(section->strain_limits[kTwoSidedTensionLimit], 5.0);

  SectionGroup* bar = Add_Bar(section, steel, 0, 0, 1.0);
  const InitialStrainRecord record = {0.0, 0.0, 0.3, kInitialStrainActiveBit, 0};
  bar->initial_strain = record;  // stored directly: the mode word is off
  Prepare_General_Section(section, kSectionInitialStrainsExamined);
  EXPECT_NE(section->flags & kSectionHasInitialStrains, 0);
  EXPECT_NE(section->flags & kSectionInitialStrainsExamined, 0);
  EXPECT_EQ(Get_Initial_Strain_Mode(), 0);  // put back
  Free_General_Section(section);
}

}  // namespace
