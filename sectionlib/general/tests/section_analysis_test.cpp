#include "sectionlib/general/section_analysis.h"

#include <gtest/gtest.h>

#include <numbers>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/rc_section_services.h"
#include "sectionlib/general/tests/section_builders.h"

// Test doubles of the reinforced-concrete analyses: they record what the dispatcher hands them
// and succeed unless told to fail.
namespace {
struct Call {
  const char* name = nullptr;
  GeneralSection* section = nullptr;
  std::int32_t flags = 0;
  FibreStrains fibres{};
  std::int32_t choice = 0;
  GeneralSectionForces forces{};
  RCDesignParams design{};
};
Call last;
int answer = 1;

int Record(const char* name, GeneralSection* section, SectionAnalysisResult* result) {
  last.name = name;
  last.section = section;
  last.flags = section->flags;
  result->slot[5] = 7.0;
  return answer;
}
}  // namespace

int Calc_RC_State_For_Strain(GeneralSection* section, const FibreStrains* fibres,
                             std::int32_t choice, SectionAnalysisResult* result) {
  last.fibres = *fibres;
  last.choice = choice;
  return Record("state", section, result);
}
int Calc_RC_Lever_Arm(GeneralSection* section, const FibreStrains* fibres, std::int32_t choice,
                      SectionAnalysisResult* result) {
  last.fibres = *fibres;
  last.choice = choice;
  return Record("lever", section, result);
}
int Calc_RC_Resistance(GeneralSection* section, GeneralSectionForces* forces,
                       SectionAnalysisResult* result) {
  last.forces = *forces;
  return Record("resistance", section, result);
}
int Calc_RC_Strain_For_Forces(GeneralSection* section, GeneralSectionForces* forces,
                              SectionAnalysisResult* result) {
  last.forces = *forces;
  return Record("strain", section, result);
}
int Calc_RC_Design(GeneralSection* section, GeneralSectionForces* forces,
                   const RCDesignParams* design, SectionAnalysisResult* result) {
  last.forces = *forces;
  last.design = *design;
  return Record("design", section, result);
}

namespace {

using namespace test_sections;

class SectionAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Release_Analysis_Section();
    last = Call{};
    answer = 1;
    // Concrete 0 <= y <= 2, 0 <= z <= 1 (centroid (1, 0.5)) and a scaled bar of 0.5.
    Add_Rectangle(section, Add_Line(section, "C30/37"), 0, 0, 2, 1);
    Add_Bar(section, Add_Line(section, "BSt 500 S"), 1, 1, 0.5)->factors.steel_factor = 1;
    result->slot[0] = 99.0;
  }
  void TearDown() override {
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
  EXPECT_EQ(result->slot[0], 0.0);
  EXPECT_EQ(last.name, nullptr);

  EXPECT_EQ(Select_Analysis_Section(nullptr, 1, 0), 0);
  ASSERT_EQ(Select_Analysis_Section(section, 0, 0), 1);
  section->flags |= kSectionFrameValid | kSectionLawsValid | kSectionHullValid;
  ASSERT_EQ(Run_Section_Analysis(1, input, result), 1);
  EXPECT_STREQ(last.name, "state");
  EXPECT_EQ(last.section, section);
  EXPECT_EQ(last.flags & (kSectionFrameValid | kSectionLawsValid), 0);  // invalidated first
  EXPECT_NEAR(last.fibres.angle, std::numbers::pi / 2, 1e-15);
  EXPECT_EQ(last.fibres.e2, 10.0);
  EXPECT_EQ(last.choice, kFibresConcreteEdges);
  EXPECT_EQ(result->slot[5], 7.0);  // what the analysis wrote stays
  const double other[4] = {0.0, -3.5, 10.0, 0.0};
  Run_Section_Analysis(5, other, result);
  EXPECT_STREQ(last.name, "lever");
  EXPECT_EQ(last.choice, kFibresConcreteAndSteel);

  answer = 0;  // a failing analysis leaves the result cleared
  EXPECT_EQ(Run_Section_Analysis(1, input, result), 0);
  EXPECT_EQ(result->slot[5], 0.0);
  EXPECT_EQ(Run_Section_Analysis(9, input, result), 0);

  EXPECT_EQ(Select_Analysis_Section(nullptr, 1, 0), 0);  // keeps the selection
  answer = 1;
  EXPECT_EQ(Run_Section_Analysis(1, input, result), 1);
  EXPECT_EQ(Select_Analysis_Section(nullptr, 1, 1), 0);  // drops it
  EXPECT_EQ(Run_Section_Analysis(1, input, result), 0);
  EXPECT_EQ(Release_Analysis_Section(), 0);
}

TEST_F(SectionAnalysisTest, ForcesAboutTheOriginAreMovedToTheConcreteCentroid) {
  const double input[6] = {10.0, 3.0, -4.0, 0.0, 0.0, 0.0};
  struct Case {
    std::int32_t mode;
    double my, mz;
  };
  for (const Case& c : {Case{1, 3.0 - 10.0 * 0.5, -4.0 + 10.0 * 1.0}, Case{0, 3.0, -4.0}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    Select_Analysis_Section(section, c.mode, 1);
    for (int analysis_case : {2, 3}) {
      ASSERT_EQ(Run_Section_Analysis(analysis_case, input, result), 1);
      EXPECT_STREQ(last.name, analysis_case == 2 ? "resistance" : "strain");
      EXPECT_EQ(last.forces.n, 10.0);
      EXPECT_NEAR(last.forces.my, c.my, 1e-12);
      EXPECT_NEAR(last.forces.mz, c.mz, 1e-12);
      EXPECT_EQ(result->slot[0], 10.0);
      EXPECT_NEAR(result->slot[1], c.my, 1e-12);
      EXPECT_NEAR(result->slot[2], c.mz, 1e-12);
    }
  }
}

TEST_F(SectionAnalysisTest, DesignData) {
  Select_Analysis_Section(section, 0, 1);
  const double input[6] = {10.0, 0.0, 0.0, 1.75, 1.2, 0.03};
  ASSERT_EQ(Run_Section_Analysis(4, input, result), 1);
  EXPECT_STREQ(last.name, "design");
  // Concrete area 2, scaled steel 0.5.
  EXPECT_NEAR(last.design.value[0], 2.0 / 0.5 * 0.01 * 1.2, 1e-12);
  EXPECT_NEAR(last.design.value[1], 2.0 * 100.0 * 0.03, 1e-12);
  EXPECT_EQ(last.design.value[2], 1.75);
}

}  // namespace
