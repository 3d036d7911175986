// Every floating-point field of a position file, one at a time, damaged to a value no input can
// mean (not a number, ±infinity, ±1e300), and the program run on it (-refresh, several children at
// once): each run ends in an input error, or the field is not in use and the print list and the
// drawing file are byte for byte those of the undamaged position. No run prints a number as nan,
// inf or a run of digits, and the viewer reads every print list.
#include "codepage/codepage.h"
#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/example_runs.h"
#include "frame/tests/parallel_refreshes.h"
#include "position/position_record.h"
#include "testing/golden.h"
#include "viewer/print_list_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::Long_Digit_Run_Line;
using testing_support::Non_Finite_Number_Line;
using testing_support::Read_Whole_File;
using testing_support::TempDir;
using testing_support::Visible_Text;

// A position file to damage: its name (B160_01), what it is, its bytes and its title file.
struct SweptPosition {
  std::string name;
  std::string label;
  std::string file;
  std::string title;
};

// A floating-point field of the file: where its text stands.
struct Field {
  std::size_t begin;
  std::size_t length;
  int line;    // from 1
  int number;  // the field's place in its line, from 1
};

bool Is_Float_Text(const std::string& token) {
  std::size_t i = token[0] == '-' ? 1 : 0;
  bool digits = false, point = false;
  for (; i < token.size(); ++i) {
    if (token[i] >= '0' && token[i] <= '9') {
      digits = true;
    } else if (token[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits && point;
}

// The fields of the details section (the annex's name behind it is no field of the position).
std::vector<Field> Float_Fields(const std::string& file) {
  std::vector<Field> fields;
  const std::size_t end = file.find("ACTIV_NADNAME");
  int line = 1, number = 0;
  std::size_t i = 0;
  while (i < end && i < file.size()) {
    if (file[i] == '\n') {
      ++line;
      number = 0;
      ++i;
      continue;
    }
    if (file[i] == ' ' || file[i] == '\t' || file[i] == '\r') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < file.size() && file[j] != ' ' && file[j] != '\n' && file[j] != '\t' &&
           file[j] != '\r')
      ++j;
    ++number;
    if (Is_Float_Text(file.substr(i, j - i))) fields.push_back({i, j - i, line, number});
    i = j;
  }
  return fields;
}

using Outcome = frame_test::RefreshOutcome;

struct Job {
  const SweptPosition* position;
  std::string file;
  std::string what;  // "line 7, field 3 = nan"
};

// Runs the jobs, at most `parallel` at a time, each in a folder of its own; calls done with each
// job's outcome in the order the runs end.
void Run_All(const std::vector<Job>& jobs, int parallel,
             const std::function<void(const Job&, const Outcome&)>& done) {
  std::vector<frame_test::RefreshJob> runs;
  for (const Job& job : jobs) runs.push_back({job.position->name, job.file, job.position->title});
  frame_test::Run_Refreshes(runs, parallel, [&](std::size_t i, const Outcome& outcome) {
    done(jobs[i], outcome);
  });
}

using frame_test::Built_Position;
using frame_test::Parallel_Runs;
using frame_test::Title_File_Name;

// The positions of the sweep: the bundled examples, and three built from them that put the
// fields of their kind into use: a single plate panel with given stress states, load
// introduction by ribs under a load bearer, and fatigue with own detail categories.
std::vector<SweptPosition> Swept_Positions(bool* built) {
  std::vector<SweptPosition> positions;
  for (const frame_test::Example& e : frame_test::Examples()) {
    SweptPosition p{e.name, e.name, "", ""};
    Read_Whole_File(frame_test::Example_File(e.name + ".INP"), p.file);
    Read_Whole_File(frame_test::Example_File(Title_File_Name(e.name)), p.title);
    positions.push_back(p);
  }
  std::sort(positions.begin(), positions.end(),
            [](const SweptPosition& a, const SweptPosition& b) { return a.name < b.name; });
  struct Built {
    const char* example;
    const char* label;
    std::function<void(DetailsPosition*)> change;
  };
  const Built kinds[] = {
      {"B160_01", "B160_01 single panel with given stress states",
       frame_test::Single_Panel_With_Given_Stresses},
      {"L163_01", "L163_01 with ribs under the load bearer", frame_test::Ribs_Under_The_Load_Bearer},
      {"F162_01", "F162_01 with own detail categories", frame_test::Own_Detail_Categories},
  };
  *built = true;
  for (const Built& b : kinds) {
    SweptPosition p{b.example, b.label, "", ""};
    *built = Built_Position(b.example, b.change, &p.file) && *built;
    Read_Whole_File(frame_test::Example_File(Title_File_Name(b.example)), p.title);
    positions.push_back(p);
  }
  return positions;
}

bool Has(const std::string& list, const char* utf8) { return frame_test::Has(list, utf8); }

// What is wrong with the damaged run, or "".
std::string Fault(const Outcome& undamaged, const Outcome& run) {
  if (!run.listed) return "no print list";
  for (const std::string* text : {&run.list, &run.drawing}) {
    const char* where = text == &run.list ? "print list" : "drawing file";
    const std::string non_finite = Non_Finite_Number_Line(*text);
    if (!non_finite.empty()) return std::string(where) + " prints " + Visible_Text(non_finite);
    const std::string digits = Long_Digit_Run_Line(*text);
    if (!digits.empty()) return std::string(where) + " prints " + Visible_Text(digits);
  }
  if (run.list == undamaged.list && run.drawing == undamaged.drawing) return "";
  if (!Has(run.list, "Fehler in den Eingabedaten")) {
    // The first line that moved.
    std::size_t at = 0;
    while (at < run.list.size() && at < undamaged.list.size() && run.list[at] == undamaged.list[at])
      ++at;
    const std::size_t from = run.list.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t begin = from == std::string::npos ? 0 : from + 1;
    const std::string moved = run.list.substr(begin, run.list.find('\n', at) - begin);
    if (run.list == undamaged.list) return "the drawing file changed without an input error";
    return (Has(run.list, "Nachweis erbracht") ? "\"Nachweis erbracht\" " : "") +
           std::string("without an input error: ") + Visible_Text(moved);
  }
  if (Has(run.list, "Nachweis erbracht")) return "\"Nachweis erbracht\" beside the input error";
  return "";
}

TEST(DamagedFieldsSweep, EveryFloatingPointFieldEndsInAnInputErrorOrLeavesTheListAsItWas) {
  const auto started = std::chrono::steady_clock::now();
  bool built = false;
  const std::vector<SweptPosition> positions = Swept_Positions(&built);
  ASSERT_TRUE(built) << "the built positions could not be written";
  ASSERT_GE(positions.size(), 8u);
  const std::vector<std::string> values = {"nan", "inf", "-inf", "1e300", "-1e300"};
#ifdef DETAILS_SANITIZED
  // The sanitizer build runs every field of the built positions once, the values in turn.
  const std::size_t first = positions.size() - 3;
  const bool every_value = false;
#else
  const std::size_t first = 0;
  const bool every_value = true;
#endif
  std::vector<Job> undamaged_jobs;
  for (const SweptPosition& p : positions) undamaged_jobs.push_back({&p, p.file, "undamaged"});
  std::map<const SweptPosition*, Outcome> undamaged;
  Run_All(undamaged_jobs, Parallel_Runs(), [&](const Job& job, const Outcome& outcome) {
    undamaged[job.position] = outcome;
  });
  std::set<std::size_t> read_lists;
  std::vector<std::string> faults;
  auto viewer_reads = [&](const Job& job, const std::string& list) {
    if (!read_lists.insert(std::hash<std::string>{}(list)).second) return;
    print_list_view::PrintListDocument document;
    std::string error;
    if (!print_list_view::Parse_Print_List(list, &document, &error))
      faults.push_back(job.position->label + ", " + job.what + ": the viewer refuses the list: " +
                       Cp850_To_Utf8(error));
  };
  for (const SweptPosition& p : positions) {
    const Outcome& u = undamaged[&p];
    ASSERT_TRUE(u.listed) << p.label;
    EXPECT_FALSE(Has(u.list, "Fehler in den Eingabedaten")) << p.label;
    EXPECT_EQ(Non_Finite_Number_Line(u.list), "") << p.label;
    viewer_reads({&p, p.file, "undamaged"}, u.list);
  }
  std::vector<Job> jobs;
  std::size_t fields = 0;
  for (std::size_t k = first; k < positions.size(); ++k) {
    const SweptPosition& p = positions[k];
    for (const Field& f : Float_Fields(p.file)) {
      ++fields;
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (!every_value && i != fields % values.size()) continue;
        const std::string& v = values[i];
        std::string damaged = p.file;
        damaged.replace(f.begin, f.length, v);
        jobs.push_back({&p, damaged,
                        "line " + std::to_string(f.line) + ", field " + std::to_string(f.number) +
                            " (" + p.file.substr(f.begin, f.length) + ") = " + v});
      }
    }
  }
  EXPECT_GT(fields, 300u);
  std::size_t errors = 0, unchanged = 0;
  Run_All(jobs, Parallel_Runs(), [&](const Job& job, const Outcome& run) {
    const Outcome& u = undamaged[job.position];
    const std::string fault = Fault(u, run);
    if (!fault.empty()) {
      faults.push_back(job.position->label + ", " + job.what + ": " + fault);
      return;
    }
    if (run.list == u.list) {
      ++unchanged;
    } else {
      ++errors;
      viewer_reads(job, run.list);
    }
  });
  std::sort(faults.begin(), faults.end());
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << jobs.size() << " runs:\n" << all;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%zu fields, %zu runs (%zu input errors, %zu unchanged) in %.0f s\n", fields,
              jobs.size(), errors, unchanged, seconds);
}

}  // namespace
