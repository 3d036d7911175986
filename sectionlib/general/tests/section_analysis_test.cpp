/*
 * Runs the analysis cases on a selected section and compares them with known strains, with
 * equivalent input or with a direct design call. Select_Analysis_Section stores the section in
 * state that outlives the call, and Run_Section_Analysis works on that selection until it is
 * dropped or released. The fixture therefore clears the selection around each test and does so
 * before it frees the section.
 */
#include "sectionlib/general/section_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/rc_section_services.h"
#include "sectionlib/general/tests/section_builders.h"

namespace {

using namespace test_sections;

// Each test gets a new fixture, with its section and result created before SetUp fills them.
class SectionAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Release_Analysis_Section();
    // Concrete 0 <= y <= 2, 0 <= z <= 1 (centroid (1, 0.5)) and a scaled bar of 0.5.
    Add_Rectangle(section, Add_Line(section, "C30/37"), 0, 0, 2, 1);
    Add_Bar(section, Add_Line(section, "BSt 500 S"), 1, 1, 0.5)->factors.steel_factor = 1;
    // A value no run is expected to leave behind, so that clearing the result can be seen.
    result->slot[0] = 99.0;
  }
  void TearDown() override {
    // The selection refers to the section and must be gone before the section is freed.
    Release_Analysis_Section();
    Free_General_Section(section);
    delete result;
  }
  GeneralSection* section = New_General_Section(1, 0);
  SectionAnalysisResult* result = new SectionAnalysisResult;
};

TEST_F(SectionAnalysisTest, SelectionAndCases) {
  const double input[6] = {90.0, -3.5, 10.0, 1.0, 0.0, 0.0};
  EXPECT_EQ(Run_Section_Analysis(1, input, result), 0);  // nothing selected
  // Even a run that is refused clears the result, here the 99 from SetUp.
  EXPECT_EQ(result->slot[0], 0.0);

  EXPECT_EQ(Select_Analysis_Section(nullptr, 1, 0), 0);
  ASSERT_EQ(Select_Analysis_Section(section, 0, 0), 1);
  ASSERT_EQ(Run_Section_Analysis(1, input, result), 1);
  // Both fibres on the concrete: −3.5 at z = 0, 10 at z = 1.
  EXPECT_NEAR(result->slot[8], 90.0, 1e-12);
  EXPECT_NEAR(result->slot[12], -3.5, 1e-12);
  EXPECT_NEAR(result->slot[16], 10.0, 1e-9);
  const double other[4] = {90.0, -3.5, 10.0, 0.0};
  ASSERT_EQ(Run_Section_Analysis(5, other, result), 1);
  EXPECT_LT(result->slot[3], 0.0);  // the compression resultant
  EXPECT_EQ(Run_Section_Analysis(9, input, result), 0);

  // A failing analysis (a point group without points) leaves the result cleared.
  Add_Group_To_Section(section, New_Point_Group(0, Section_Material_At(section, 1)));
  EXPECT_EQ(Run_Section_Analysis(1, input, result), 0);
  EXPECT_EQ(result->slot[8], 0.0);
  // The group was appended last. Removal hands it back, so it is freed here, and the section can
  // be analysed again.
  Free_Section_Group(Remove_Section_Group(section, Section_Group_Count(section) - 1));

  // With no section given, the last argument decides whether the old selection stays (0) or is
  // dropped (1); both calls return 0.
  EXPECT_EQ(Select_Analysis_Section(nullptr, 1, 0), 0);  // keeps the selection
  EXPECT_EQ(Run_Section_Analysis(1, input, result), 1);
  EXPECT_EQ(Select_Analysis_Section(nullptr, 1, 1), 0);  // drops it
  EXPECT_EQ(Run_Section_Analysis(1, input, result), 0);
  EXPECT_EQ(Release_Analysis_Section(), 0);
}

TEST_F(SectionAnalysisTest, ForcesAboutTheOriginAreMovedToTheConcreteCentroid) {
  // Compression and bending about the origin; the same forces about the centroid (1, 0.5).
  const double n = -8000.0, my = 1500.0, mz = -600.0;
  const double about_origin[6] = {n, my, mz, 0.0, 0.0, 0.0};
  // Moving to the centroid gives my = 1500 + 8000·0.5 = 5500 and mz = -600 - 8000·1 = -8600.
  const double about_centroid[6] = {n, my - n * 0.5, mz + n * 1.0, 0.0, 0.0, 0.0};
  for (int analysis_case : {2, 3}) {
    SCOPED_TRACE(testing::Message() << "case " << analysis_case);
    SectionAnalysisResult moved{}, given{};
    // The 1 says that the forces refer to the origin and have to be moved; the 0 below takes them
    // as they are.
    Select_Analysis_Section(section, 1, 1);
    ASSERT_EQ(Run_Section_Analysis(analysis_case, about_origin, &moved), 1);
    Select_Analysis_Section(section, 0, 1);
    ASSERT_EQ(Run_Section_Analysis(analysis_case, about_centroid, &given), 1);
    for (int i = 0; i < 3; ++i) {
      // Both runs report the forces about the centroid, whichever way they were given.
      EXPECT_NEAR(moved.slot[i], about_centroid[i], 1e-9) << i;
      EXPECT_NEAR(given.slot[i], about_centroid[i], 1e-9) << i;
    }
    for (int i : {3, 4, 5, 8, 12})
      EXPECT_NEAR(moved.slot[i], given.slot[i], 1e-6 * (1 + std::fabs(given.slot[i]))) << i;
  }
}

TEST_F(SectionAnalysisTest, DesignData) {
  Select_Analysis_Section(section, 0, 1);
  // Concrete area 2, scaled steel 0.5: the trial scale 2 / 0.5 × 0.01 × 25 = 1, the upper
  // scale 2 × 100 × 0.05 = 10, the steel area 0.5.
  const double input[6] = {-5000.0, 2000.0, 0.0, 0.5, 25.0, 0.05};
  ASSERT_EQ(Run_Section_Analysis(4, input, result), 1);
  GeneralSectionForces forces = {-5000.0, 2000.0, 0.0, 0.0};
  const RCDesignParams design = {{1.0, 10.0, 0.5, 0.0}};
  SectionAnalysisResult direct{};
  // The direct call gets the derived design data ready made, so equal results show that the run
  // worked out the same data from its input.
  ASSERT_EQ(Calc_RC_Design(section, &forces, &design, &direct), 1);
  EXPECT_NEAR(result->slot[18], direct.slot[18], 1e-9);
  EXPECT_NEAR(result->slot[6], direct.slot[6], 1e-9);
  // Rules out that the two results agree merely because both are zero.
  EXPECT_GT(result->slot[18], 0.0);
}

}  // namespace
