#include "frame/driver.h"

#include "codepage/codepage.h"

#include "base/envlib/program_state.h"
#include "base/print/headings.h"
#include "frame/new_position.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "frame/tests/check_doubles.h"
#include "nad/sets/active_set.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using testing_support::Matches_Golden_File;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

CombinationResult Row(double u, int preconditions = 0) {
  CombinationResult row{};
  row.u_p = u * 0.9;
  row.u_v = u * 0.5;
  row.u = u;
  row.preconditions = preconditions;
  return row;
}

// A buckling position (application 160) with n loaded combinations and the print options that
// keep the print list to the check chapter and the end result.
class DriverEndResult : public ::testing::Test {
 protected:
  void SetUp() override {
    Refresh_Mode_Flag = 1;
    // The shipped annex, as the program runs with it.
    setenv("DATA", DETAILS_ENV_DIR, 1);
    Discard_Active_NAD();
    New_Details_Position(&position_);
    Buckling_Double() = BucklingDouble{};
    PrintOptions& o = position_.print_options;
    o.graphics = o.input_parameters = o.safety_factors = 0;
    o.annex_parameters = o.regulations = 0;
    o.result_detail = 1;
    o.tolerance = 0.0;
  }
  void TearDown() override {
    Release_Details_Position(&position_);
    Refresh_Mode_Flag = 0;
  }
  void Combinations(int n) {
    Reset_Load_Tables(&position_, n);
    for (int i = 0; i < position_.main_count; ++i) {
      position_.main_rows[i].N_Ed = -1000.0 * (i + 1);
      position_.main_rows[i].M_y_Ed = 1.0e8;
    }
  }
  std::string Print() {
    std::string path = dir_.file("end.qlt");
    std::FILE* list = std::fopen(path.c_str(), "w");
    Init_Heading_Numbering(0, 0, 1);
    Calculate_And_Print_Position(&position_, list, 0);
    std::fclose(list);
    std::string bytes;
    EXPECT_TRUE(Read_Whole_File(path, bytes));
    return bytes;
  }

  TempDir dir_;
  DetailsPosition position_{};
};

TEST_F(DriverEndResult, AUtilisationWithinTheToleranceIsSatisfiedWithItsNote) {
  Combinations(1);
  position_.print_options.tolerance = 5.0;
  Buckling_Double().rows = {Row(1.03)};
  std::string list = Print();
  EXPECT_TRUE(Matches_Golden_File(list, "tests/golden/end_result_tolerance.qlt"));
  EXPECT_NE(list.find("(5% Toleranz)"), std::string::npos);
  EXPECT_EQ(position_.governing, 1);
  EXPECT_DOUBLE_EQ(position_.max_utilisation, 1.03);
  EXPECT_EQ(position_.error, 0);
}

TEST_F(DriverEndResult, AUtilisationBeyondTheToleranceIsNotSatisfied) {
  Combinations(1);
  position_.print_options.tolerance = 5.0;
  Buckling_Double().rows = {Row(1.06)};
  std::string list = Print();
  EXPECT_TRUE(Matches_Golden_File(list, "tests/golden/end_result_beyond_tolerance.qlt"));
  EXPECT_EQ(list.find("Toleranz"), std::string::npos);
}

// A list whose checks gave no utilisation says that nothing was verified, in a line of its own
// and at every detail, never "Nachweis erbracht"; a utilisation just above 0.001 is a result.
TEST_F(DriverEndResult, NoUtilisationSaysThatNothingWasVerified) {
  const struct {
    double u;
    int detail;
    bool verified;
  } cases[] = {{0.0, 1, false}, {0.0, 0, false}, {0.0005, 1, false}, {0.0015, 1, true}};
  for (const auto& c : cases) {
    Combinations(1);
    position_.print_options.result_detail = c.detail;
    Buckling_Double() = BucklingDouble{};
    Buckling_Double().rows = {Row(c.u)};
    const std::string list = Print();
    SCOPED_TRACE(c.u);
    EXPECT_EQ(list.find("Nachweis wird nicht geführt"_cp) != std::string::npos, !c.verified) << list;
    EXPECT_EQ(list.find("max U = ") != std::string::npos, c.verified);
    EXPECT_EQ(list.find("Nachweis erbracht") != std::string::npos, c.verified && c.detail >= 1);
    EXPECT_EQ(position_.error, 0);
  }
}

TEST_F(DriverEndResult, EqualMaximaInTheTableMarkBothAndTheFirstGoverns) {
  Combinations(3);
  position_.print_options.result_detail = 3;
  position_.print_options.tabular_detail = 0;
  Buckling_Double().rows = {Row(0.4), Row(0.8), Row(0.8)};
  std::string list = Print();
  EXPECT_TRUE(Matches_Golden_File(list, "tests/golden/result_table_equal_maxima.qlt"));
  EXPECT_EQ(position_.governing, 2);
  std::size_t first = list.find("0.800\xCEH*");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(list.find("0.800\xCEH*", first + 1), std::string::npos);
}

TEST_F(DriverEndResult, TwelveFailedCombinationsEndTheFailureTextWithDots) {
  Combinations(12);
  Buckling_Double().failed.assign(12, 1);
  Buckling_Double().rows.assign(12, Row(0.0));
  std::string list = Print();
  EXPECT_TRUE(Matches_Golden_File(list, "tests/golden/end_result_failed_combinations.qlt"));
  EXPECT_NE(list.find("Lk 9 ..."), std::string::npos);
  EXPECT_EQ(position_.error, 1);
  EXPECT_EQ(position_.governing, 1);  // the first failed combination
}

TEST_F(DriverEndResult, AZeroSecondCombinationIsNeitherCalculatedNorPrinted) {
  Combinations(2);
  position_.main_rows[1].N_Ed = position_.main_rows[1].M_y_Ed = 0.0;
  Buckling_Double().rows = {Row(0.5), Row(0.9)};
  std::string list = Print();
  EXPECT_EQ(Buckling_Double().calls, 1);
  EXPECT_EQ(list.find("Lk 2"), std::string::npos);
  EXPECT_DOUBLE_EQ(position_.main_results[1].u, 0.0);
}

TEST_F(DriverEndResult, GivenStressRowsKeepTheGoverningAndTheFailedRow) {
  position_.buckling_object = 1;
  position_.buckling.method = kReducedStressMethod;
  position_.buckling.given_stresses = 1;
  position_.buckling.sigma_top[0] = 100.0;
  position_.buckling.sigma_top[1] = 50.0;
  Buckling_Double().rows = {Row(1.2, 1), Row(0.5)};
  Print();
  EXPECT_EQ(Buckling_Double().calls, 2);
  EXPECT_DOUBLE_EQ(position_.main_results[0].u, 1.2);
  EXPECT_EQ(position_.main_results[0].preconditions, 1);

  Buckling_Double() = BucklingDouble{};
  Buckling_Double().rows = {Row(0.3), Row(0.5)};
  Buckling_Double().failed = {1, 0};
  Print();
  EXPECT_EQ(position_.error, 1);  // the failed first row is not hidden by the second
}

}  // namespace
