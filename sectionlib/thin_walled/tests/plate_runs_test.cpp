#include <gtest/gtest.h>

#include <cmath>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/tests/model_builder.h"

namespace {

using namespace model_builder;

class PlateRunsTest : public ::testing::Test {
 protected:
  void TearDown() override { Reset_Section_Model(); }
};

const SectionLine* Line_Of(int id) { return Find_Model_Line(id); }
int Code(int id) { return Line_Of(id)->run_values[4]; }

TEST_F(PlateRunsTest, HalfFlangesAreOutstandsAndTheWebIsInternal) {
  for (std::int32_t flags : {0, kModelFlagMultiPart}) {
    SCOPED_TRACE(flags);
    ASSERT_EQ(Compute(I_Section(20, 1, 30, 0.6), flags), kSectionOk);
    // Half flanges from the flange tip (node A) or to it (node B).
    EXPECT_EQ(Code(1), 2);
    EXPECT_EQ(Code(2), 1);
    EXPECT_EQ(Code(4), 2);
    EXPECT_EQ(Code(5), 1);
    EXPECT_EQ(Code(3), 3);
    const SectionLine* web = Line_Of(3);
    EXPECT_EQ(web->run_values[0], 0);  // starts at node A
    EXPECT_EQ(web->run_values[1], 1);  // ends at node B
    EXPECT_EQ(web->run_values[2], 2);  // third line of the list
    EXPECT_EQ(web->run_values[3], 2);
    // In multi-part mode the joint zone of the web (half its thickness) is taken off the
    // supported end of a half flange.
    EXPECT_NEAR(Line_Of(1)->run_c, flags ? 10 - 0.3 : 10, 1e-9);
    EXPECT_NEAR(Line_Of(1)->run_t, 1, 1e-9);
  }
}

TEST_F(PlateRunsTest, RunsJoinAtTwoLineNodesOnly) {
  struct Case {
    const char* name;
    Model model;
    int runs_of_line_2;  // code of line 2
    double c_of_line_1;
  } cases[] = {
      // Two collinear lines at a node of two line ends: one run of both, both ends free; the
      // second line carries the negated code 0.
      {"collinear", {{{1, 0, 0}, {2, 10, 0}, {3, 25, 0}}, {{1, 1, 2}, {2, 2, 3}}}, 0, 25},
      // A third line at the node makes it a junction: two runs, supported there.
      {"junction",
       {{{1, 0, 0}, {2, 10, 0}, {3, 25, 0}, {4, 10, 8}}, {{1, 1, 2}, {2, 2, 3}, {3, 2, 4}}},
       1, 10},
      // A kink of 0.1 rad: two runs, each supported at the kink.
      {"kink 0.1",
       {{{1, 0, 0}, {2, 10, 0}, {3, 10 + 15 * std::cos(0.1), 15 * std::sin(0.1)}},
        {{1, 1, 2}, {2, 2, 3}}},
       1, 10},
      // Just below 0.1 rad the lines still form one run.
      {"kink 0.099",
       {{{1, 0, 0}, {2, 10, 0}, {3, 10 + 15 * std::cos(0.099), 15 * std::sin(0.099)}},
        {{1, 1, 2}, {2, 2, 3}}},
       0, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Compute(c.model, kModelFlagThicknessTerms), kSectionOk);
    EXPECT_EQ(Code(2), c.runs_of_line_2);
    EXPECT_NEAR(Line_Of(1)->run_c, c.c_of_line_1, 1e-9);
    if (c.c_of_line_1 == 10) {
      EXPECT_EQ(Code(1), 2);
    }
  }
  // The joined run: the start and end lines and their orientations.
  ASSERT_EQ(Compute(cases[0].model, kModelFlagThicknessTerms), kSectionOk);
  const SectionLine* first = Line_Of(1);
  EXPECT_EQ(first->run_values[2], 0);
  EXPECT_EQ(first->run_values[3], 1);
  EXPECT_EQ(first->run_values[1], 1);
  EXPECT_EQ(Line_Of(2)->run_c, 25);
}

TEST_F(PlateRunsTest, FilletsAndTypeOneLinesInMultiPartMode) {
  // With fillets of radius r at both web ends the web's c loses the joint zone at each end: the
  // half flange thickness and the fillet.
  const double r = 1.5, t_f = 2, h = 30;
  Model filleted = I_Section(20, t_f, h, 1);
  for (Line& l : filleted.lines) l.radius = r;
  ASSERT_EQ(Compute(filleted, kModelFlagMultiPart), kSectionOk);
  const SectionLine* web = Line_Of(3);
  EXPECT_EQ(web->run_values[4], 3);
  EXPECT_NEAR(web->run_c, h - 2 * (t_f / 2 + r), 1e-6);
  EXPECT_NEAR(web->start_deduction, (t_f / 2 + r) / h, 1e-6);
  EXPECT_NEAR(web->end_deduction, (t_f / 2 + r) / h, 1e-6);
  EXPECT_NEAR(web->run_t, 1, 1e-9);
  // Without fillets the flange half thickness is still taken off.
  ASSERT_EQ(Compute(I_Section(20, t_f, h, 1), kModelFlagMultiPart), kSectionOk);
  EXPECT_NEAR(Line_Of(3)->run_c, h - t_f, 1e-6);

  // A line of type 1 forms no run; its node still counts as a support of the plate.
  Model m{{{1, 0, 0}, {2, 10, 0}, {3, 10, 5}}, {{1, 1, 2}, {2, 2, 3, 1, 0, 1}}};
  ASSERT_EQ(Compute(m, kModelFlagMultiPart), kSectionOk);
  EXPECT_EQ(Code(2), -2);
  EXPECT_EQ(Code(1), 2);
  EXPECT_NEAR(Line_Of(1)->run_c, 10, 1e-9);
}

}  // namespace
