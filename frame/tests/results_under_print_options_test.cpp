// The results of a position depend on the girder and its loads alone: the examples and positions
// of every kind the checks take, run with each print option's switch flipped alone, with all of
// them off and all on and at every result detail (-refresh, several children at once), and with
// the stored and the all-off options in the window, end with the max U and the verdict of the
// full print; the buckling positions also with each combination's utilisation of their result
// file.
#include "codepage/codepage.h"
#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/checked_positions.h"
#include "frame/tests/example_runs.h"
#include "frame/tests/parallel_refreshes.h"
#include "position/position_record.h"
#include "position/print_options.h"
#include "testing/golden.h"
#include "testing/own_process.h"
#include "tools/printed_formulas/printed_formulas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using frame_test::PositionChange;
using frame_test::RefreshJob;
using frame_test::RefreshOutcome;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

struct Position {
  const char* example;
  const char* label;
  PositionChange change;
};

// The examples as they are, and positions built from them that put the other kinds into use.
std::vector<Position> Positions() {
  const PositionChange none = [](DetailsPosition*) {};
  return {
      {"B160_01", "B160_01", none},
      {"S160_03", "S160_03 (stiffeners both ways, eigenvalue tool)", none},
      {"M160_02", "M160_02", none},
      {"F162_01", "F162_01 (welded rail)", none},
      {"L163_01", "L163_01", none},
      {"B160_01", "B160_01 as a single panel", frame_test::Single_Panel_With_Given_Stresses},
      {"S160_03", "S160_03 with stiffeners both ways, effective cross-section",
       frame_test::Web_With_One_Stiffener_Near_A_Flange},
      {"S160_03", "S160_03 as a stiffened box girder", frame_test::Box_Girder_Under_Compression(true)},
      {"F162_01", "F162_01 with a bolted rail",
       [](DetailsPosition* p) { p->crane_runway.fixing = 0; }},
      {"L163_01", "L163_01 with a welded rail", frame_test::Rail_On_The_Top_Flange(false)},
      {"L163_01", "L163_01 with a bolted rail", frame_test::Rail_On_The_Top_Flange(true)},
      {"L163_01", "L163_01 with the wheel under the bottom flange",
       frame_test::Wheels_On_The_Bottom_Flange},
  };
}

struct Variant {
  std::string what;
  std::function<void(PrintOptions&)> set;
  int result_detail = -1;  // the detail the variant sets, -1 the stored one (1 or 2)
};

std::int32_t PrintOptions::* const kSwitches[] = {
    &PrintOptions::graphics,         &PrintOptions::additional_information,
    &PrintOptions::safety_factors,   &PrintOptions::input_parameters,
    &PrintOptions::annex_parameters, &PrintOptions::regulations,
    &PrintOptions::design_values,    &PrintOptions::intermediate_results,
    &PrintOptions::sketches,         &PrintOptions::no_section_numbers};
const char* const kSwitchNames[] = {"graphics",    "additional information", "safety factors",
                                    "input parameters", "annex parameters", "regulations",
                                    "design values", "intermediate results", "sketches",
                                    "no section numbers"};

void All_Switches(PrintOptions& o, int on) {
  for (auto field : kSwitches) o.*field = on;
}

// The full print first: every switch on at the stored result detail.
std::vector<Variant> Variants() {
  std::vector<Variant> variants = {{"all on", [](PrintOptions& o) { All_Switches(o, 1); }},
                                   {"all off", [](PrintOptions& o) { All_Switches(o, 0); }}};
  for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
    const auto field = kSwitches[i];
    variants.push_back({std::string(kSwitchNames[i]) + " flipped",
                        [field](PrintOptions& o) { o.*field = o.*field ? 0 : 1; }});
  }
  for (int detail = 0; detail <= 4; ++detail) {
    variants.push_back({"result detail " + std::to_string(detail),
                        [detail](PrintOptions& o) { o.result_detail = detail; }, detail});
  }
  variants.push_back({"result detail 3 with the governing combination",
                      [](PrintOptions& o) {
                        o.result_detail = 3;
                        o.tabular_detail = 1;
                      },
                      3});
#ifdef DETAILS_SANITIZED
  // The sanitizer build runs the full print, all off, the input parameters flipped and the
  // result details 0 and 3.
  std::vector<Variant> some;
  for (const Variant& v : variants)
    if (v.what == "all on" || v.what == "all off" || v.what == "input parameters flipped" ||
        v.what == "result detail 0" || v.what == "result detail 3")
      some.push_back(v);
  variants = some;
#endif
  return variants;
}

// What a run decided: the end result, and each combination's utilisation of the buckling result
// file.
struct Decision {
  frame_test::EndResult end;
  std::string rows;
  bool operator==(const Decision&) const = default;
};

std::string Describe(const Decision& d) {
  return "max U \"" + Cp850_To_Utf8(d.end.max_u) + "\", verdict \"" + Cp850_To_Utf8(d.end.verdict) +
         "\", combinations\n" + d.rows;
}

void PrintTo(const Decision& d, std::ostream* out) { *out << Describe(d); }

Decision Decision_Of(const RefreshOutcome& run) {
  Decision d;
  d.end = frame_test::End_Result(run.list);
  std::istringstream rows(run.results);
  for (std::string line; std::getline(rows, line);)
    if (!line.empty() && line[0] != '#') d.rows += line + "\n";
  return d;
}

// A satisfied verdict is not printed at result detail 0.
Decision Expected_At(Decision full, int result_detail) {
  if (result_detail == 0 && full.end.verdict == "erbracht") full.end.verdict.clear();
  return full;
}

TEST(ResultsUnderPrintOptions, EveryOptionAndBothRoadsGiveTheDecisionOfTheFullPrint) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  const auto started = std::chrono::steady_clock::now();
  const std::vector<Position> positions = Positions();
  const std::vector<Variant> variants = Variants();
  struct Run {
    std::size_t position;
    std::size_t variant;
  };
  std::vector<RefreshJob> jobs;
  std::vector<Run> runs;
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const Position& p = positions[k];
    std::string title;
    Read_Whole_File(frame_test::Example_File(frame_test::Title_File_Name(p.example)), title);
    for (std::size_t v = 0; v < variants.size(); ++v) {
      std::string file;
      ASSERT_TRUE(frame_test::Built_Position(p.example,
                                             [&](DetailsPosition* position) {
                                               p.change(position);
                                               variants[v].set(position->print_options);
                                               position->result_file = position->buckling_kind;
                                             },
                                             &file))
          << p.label << ", " << variants[v].what;
      runs.push_back({k, v});
      jobs.push_back({p.example, file, title});
    }
  }
  std::vector<Decision> decisions(jobs.size());
  std::vector<bool> listed(jobs.size());
  std::vector<int> judged(jobs.size(), 0);
  std::string two_signs, differences;
  frame_test::Run_Refreshes(jobs, frame_test::Parallel_Runs(),
                            [&](std::size_t i, const RefreshOutcome& outcome) {
                              listed[i] = outcome.listed;
                              decisions[i] = Decision_Of(outcome);
                              printed_formulas::Report report;
                              std::string error;
                              const std::string run = std::string(positions[runs[i].position].label) +
                                                      ", " + variants[runs[i].variant].what + ": ";
                              if (!printed_formulas::Check_Print_List(outcome.list, &report, &error)) {
                                differences += run + "unreadable: " + error + "\n";
                                return;
                              }
                              judged[i] = report.checked;
                              for (const auto& d : report.differences)
                                differences += run + printed_formulas::Describe(d) + "\n";
                              for (const auto& c : report.sign_conflicts)
                                two_signs += run + printed_formulas::Describe(c) + "\n";
                            });
  // Every printed value follows from its printed operands, and within a combination's part a
  // force or moment is printed with one sign, at every option.
  EXPECT_EQ(differences, "");
  EXPECT_EQ(two_signs, "");
  // Each road judges values at every option: the fewest of its runs printed.
  for (std::size_t k = 0; k < positions.size(); ++k) {
    int fewest = -1;
    std::string where;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (runs[i].position != k || (fewest >= 0 && judged[i] >= fewest)) continue;
      fewest = judged[i];
      where = variants[runs[i].variant].what;
    }
    std::printf("%s: at least %d values judged in each run (fewest: %s)\n", positions[k].label,
                fewest, where.c_str());
    EXPECT_GT(fewest, 0) << positions[k].label << ", " << where << ": no value judged";
  }
  std::map<std::size_t, Decision> full;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Position& p = positions[runs[i].position];
    ASSERT_TRUE(listed[i]) << p.label << ", " << variants[runs[i].variant].what;
    if (runs[i].variant == 0) {
      full[runs[i].position] = decisions[i];
      // The stored detail prints the verdict, satisfied or not.
      EXPECT_FALSE(decisions[i].end.max_u.empty()) << p.label << ": " << Describe(decisions[i]);
      EXPECT_FALSE(decisions[i].end.verdict.empty()) << p.label << ": " << Describe(decisions[i]);
      EXPECT_EQ(decisions[i].end.verdict.find("Eingabefehler"), std::string::npos)
          << p.label << ": " << Describe(decisions[i]);
    }
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Run& r = runs[i];
    const Decision expected = Expected_At(full[r.position], variants[r.variant].result_detail);
    EXPECT_EQ(decisions[i], expected)
        << positions[r.position].label << ", " << variants[r.variant].what;
  }

  // The window: the stored options and all of them off; "Ende" with "speichern und beenden"
  // writes the print list of the position as the window brought it up to date.
  const std::string script = "wait 10\nclick 996 27\nwait 10\nclick 596 403\nwait 10\n";
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const Position& p = positions[k];
    for (const bool off : {false, true}) {
      TempDir dir;
      frame_test::ProgramRun run;
      const auto change = [&](DetailsPosition* position) {
        p.change(position);
        if (off) All_Switches(position->print_options, 0);
        position->result_file = position->buckling_kind;
      };
      if (!frame_test::Run_Changed(dir, p.example, change, run, &script))
        GTEST_SKIP() << "the application number is fixed in this process";
      ASSERT_TRUE(run.listed) << p.label;
      RefreshOutcome outcome;
      outcome.list = run.list;
      Read_Whole_File(dir.file("beulres.dat"), outcome.results);
      EXPECT_EQ(Decision_Of(outcome), full[k])
          << p.label << (off ? ", all off" : ", stored options") << " in the window";
      // The window's list as well: its values follow from their printed operands.
      printed_formulas::Report report;
      std::string error;
      EXPECT_TRUE(printed_formulas::Check_Print_List(run.list, &report, &error)) << error;
      for (const auto& d : report.differences)
        ADD_FAILURE() << p.label << " in the window: " << printed_formulas::Describe(d);
      EXPECT_GT(report.checked, 0) << p.label << " in the window: no value judged";
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%zu positions, %zu runs with -refresh, %zu in the window, in %.0f s\n",
              positions.size(), jobs.size(), 2 * positions.size(), seconds);
}

}  // namespace
