// Every result line "symbol = formula = value" of the example print lists, and of the positions
// built from them for the checks of the derivations, recomputed from the operands the list
// prints (tools/printed_formulas): none differs beyond the printed digits.
#include "tools/printed_formulas/printed_formulas.h"

#include "codepage/codepage.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/checked_positions.h"
#include "frame/tests/example_runs.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using frame_test::PositionChange;
using frame_test::ProgramRun;
using testing_support::TempDir;

// The differences of the list, one a line; the counts go to the test's output.
std::string Differences(const std::string& name, const std::string& list) {
  printed_formulas::Report report;
  std::string error;
  if (!printed_formulas::Check_Print_List(list, &report, &error)) return "unreadable: " + error;
  std::printf("%s: %d formulas recomputed, %d with operands not printed where they stand\n",
              name.c_str(), report.checked, report.unresolved);
  std::string text;
  for (const printed_formulas::Difference& d : report.differences)
    text += printed_formulas::Describe(d) + "\n";
  return text;
}

TEST(PrintedFormulas, ExamplePrintLists) {
  const std::vector<frame_test::Example> examples = frame_test::Examples();
  ASSERT_EQ(examples.size(), 5u);
  for (const frame_test::Example& e : examples) {
    const std::string list = frame_test::Refreshed_Print_List(e.name);
    ASSERT_FALSE(list.empty()) << e.name;
    EXPECT_EQ(Differences(e.name, list), "") << e.name;
  }
}

// Each example at the full detail with the additional information, and the positions of the
// tests of the derivations (frame/tests/checked_positions.h) at the standard and the full detail.
TEST(PrintedFormulas, PositionsBuiltForTheChecks) {
  const auto full = [](DetailsPosition* p) {
    p->print_options.result_detail = 2;
    p->print_options.additional_information = 1;
  };
  const auto at_full_detail = [full](const PositionChange& change) -> PositionChange {
    return [full, change](DetailsPosition* p) {
      change(p);
      full(p);
    };
  };
  const struct {
    const char* example;
    const char* what;
    PositionChange change;
  } positions[] = {
      {"B160_01", "full detail", full},
      {"M160_02", "full detail", full},
      {"S160_03", "full detail", full},
      {"F162_01", "full detail", full},
      {"L163_01", "full detail", full},
      {"S160_03", "web 9.0", frame_test::Stiffened_Example_With_Web(9.0, 1)},
      {"S160_03", "web 9.3, full detail", frame_test::Stiffened_Example_With_Web(9.3, 2)},
      {"S160_03", "box girder with a stiffener", frame_test::Box_Girder_Under_Compression(true)},
      {"S160_03", "box girder, full detail",
       at_full_detail(frame_test::Box_Girder_Under_Compression(false))},
      {"L163_01", "300 kNm", frame_test::Load_Introduction_Under_Bending(1)},
      {"L163_01", "300 kNm, full detail",
       at_full_detail(frame_test::Load_Introduction_Under_Bending(2))},
  };
  for (const auto& p : positions) {
    TempDir dir;
    ProgramRun run;
    if (!frame_test::Run_Changed(dir, p.example, p.change, run))
      GTEST_SKIP() << "the application number is fixed in this process";
    ASSERT_TRUE(run.listed) << p.example << ", " << p.what;
    EXPECT_EQ(Differences(std::string(p.example) + ", " + p.what, run.list), "")
        << p.example << ", " << p.what;
  }
}

}  // namespace
