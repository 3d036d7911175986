// Every floating-point field of a position file, one at a time, damaged to a value no input can
// mean (not a number, ±infinity, ±1e300), and the program run on it (-refresh, several children at
// once): each run ends in an input error, or the field is not in use and the print list and the
// drawing file are byte for byte those of the undamaged position. Every integer field of the
// domain tables set to -1, 0, its largest valid value + 1 and 2³¹-1, and every floating-point field
// to 1e-6 and 1e5 (the size of the largest member): a value outside the field's range ends in an
// input error that names the field or leaves the list as it was, a value inside it gives a sound
// list. No run prints a number as nan, inf or a run of digits, a utilisation of -1.000 or an
// unnamed "Fehler bei der Berechnung", and the viewer reads every print list.
#include "codepage/codepage.h"
#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/example_runs.h"
#include "frame/tests/file_fields.h"
#include "frame/tests/parallel_refreshes.h"
#include "frame/input_fields.h"
#include "frame/position_file.h"
#include "nad/sets/active_set.h"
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
  // Without the full sweep, each floating-point field takes one of the damaged values in turn.
  bool sampled = false;
};

using Field = frame_test::FileField;
using frame_test::Float_Fields;

using Outcome = frame_test::RefreshOutcome;

struct Job {
  const SweptPosition* position;
  std::string file;
  std::string what;    // "line 7, field 3 = nan"
  bool sound = false;  // the value lies inside the field's domain
  std::string named = {};  // the name of the field an input error names, or "" for any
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

// The positions of the sweep: the bundled examples, and those built from them that put the
// fields of their kind into use: a single plate panel with given stress states, load
// introduction by ribs under a load bearer and by wheels on the bottom flange, fatigue with own
// detail categories and with a bolted rail.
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
    bool sampled = false;
  };
  const Built kinds[] = {
      {"B160_01", "B160_01 single panel with given stress states",
       frame_test::Single_Panel_With_Given_Stresses},
      {"L163_01", "L163_01 with ribs under the load bearer", frame_test::Ribs_Under_The_Load_Bearer},
      {"F162_01", "F162_01 with own detail categories", frame_test::Own_Detail_Categories},
      {"F162_01", "F162_01 with a bolted rail", frame_test::Bolted_Rail, true},
      {"L163_01", "L163_01 with wheels on the bottom flange",
       [](DetailsPosition* p) { frame_test::Wheels_Under_The_Bottom_Flange(p, 20.0); }, true},
  };
  *built = true;
  for (const Built& b : kinds) {
    SweptPosition p{b.example, b.label, "", "", b.sampled};
    *built = Built_Position(b.example, b.change, &p.file) && *built;
    Read_Whole_File(frame_test::Example_File(Title_File_Name(b.example)), p.title);
    positions.push_back(p);
  }
  return positions;
}

bool Has(const std::string& list, const char* utf8) { return frame_test::Has(list, utf8); }

// The first line of the list that prints a utilisation of -1.000 (a figure that means "not
// computed") or "Fehler bei der Berechnung" without saying what could not be computed, or "".
std::string Unsound_Line(const std::string& list) {
  const std::string calculation = "Fehler bei der Berechnung";
  std::size_t begin = 0;
  while (begin < list.size()) {
    const std::size_t end = std::min(list.find('\n', begin), list.size());
    const std::string line = list.substr(begin, end - begin);
    begin = end + 1;
    const std::size_t minus = line.find("= -1.000");
    if (minus != std::string::npos && line.rfind('U', minus) != std::string::npos) return line;
    const std::size_t at = line.find(calculation);
    if (at != std::string::npos) {
      const std::size_t next = at + calculation.size();
      if (next + 1 >= line.size() || line[next] != ' ' || line[next + 1] == ' ') return line;
    }
  }
  return "";
}

// What is wrong with the damaged run, or "". With sound, the value lies inside its domain: the
// list may move, but it must hold sound numbers only.
std::string Fault(const Outcome& undamaged, const Outcome& run, bool sound = false) {
  if (!run.listed) return "no print list";
  for (const std::string* text : {&run.list, &run.drawing}) {
    const char* where = text == &run.list ? "print list" : "drawing file";
    const std::string non_finite = Non_Finite_Number_Line(*text);
    if (!non_finite.empty()) return std::string(where) + " prints " + Visible_Text(non_finite);
    const std::string digits = Long_Digit_Run_Line(*text);
    if (!digits.empty()) return std::string(where) + " prints " + Visible_Text(digits);
  }
  const std::string unsound = Unsound_Line(run.list);
  if (!unsound.empty()) return "print list prints " + Visible_Text(unsound);
  if (run.list == undamaged.list && run.drawing == undamaged.drawing) return "";
  if (sound) return "";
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

std::string Fault(const Outcome& undamaged, const Outcome& run, const Job& job) {
  const std::string fault = Fault(undamaged, run, job.sound);
  if (!fault.empty() || job.named.empty() || run.list == undamaged.list) return fault;
  if (!Has(run.list, "Fehler in den Eingabedaten")) return "";
  for (std::size_t begin = 0; begin < run.list.size();) {
    const std::size_t end = std::min(run.list.find('\n', begin), run.list.size());
    const std::string line = run.list.substr(begin, end - begin);
    if (line.find("Fehler") != std::string::npos && line.find(job.named) != std::string::npos)
      return "";
    begin = end + 1;
  }
  return "the input error does not name the field (" + Visible_Text(job.named) + ")";
}

// The undamaged runs of the positions and then the jobs; every fault of a run is a failure.
void Sweep(const std::vector<SweptPosition>& positions, const std::vector<Job>& jobs,
           const std::chrono::steady_clock::time_point started, std::size_t fields) {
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
    EXPECT_FALSE(Has(u.list, "Fehler in den Eingabedaten")) << p.label << "\n"
                                                             << Cp850_To_Utf8(u.list);
    EXPECT_EQ(Non_Finite_Number_Line(u.list), "") << p.label;
    EXPECT_EQ(Unsound_Line(u.list), "") << p.label;
    viewer_reads({&p, p.file, "undamaged"}, u.list);
  }
  std::size_t errors = 0, unchanged = 0;
  Run_All(jobs, Parallel_Runs(), [&](const Job& job, const Outcome& run) {
    const Outcome& u = undamaged[job.position];
    const std::string fault = Fault(u, run, job);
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
  std::printf("%zu fields, %zu runs (%zu moved lists, %zu unchanged) in %.0f s\n", fields,
              jobs.size(), errors, unchanged, seconds);
}

// DETAILS_SWEEP_FULL=1 runs every value of every field; without it a run takes each field with
// one of the values in turn (and every value of the damaged floating-point fields in the normal
// build), which keeps the suite's time.
bool Full_Sweep() {
  const char* full = std::getenv("DETAILS_SWEEP_FULL");
  return full != nullptr && std::atoi(full) != 0;
}

TEST(DamagedFieldsSweep, EveryFloatingPointFieldEndsInAnInputErrorOrLeavesTheListAsItWas) {
  const auto started = std::chrono::steady_clock::now();
  bool built = false;
  const std::vector<SweptPosition> positions = Swept_Positions(&built);
  ASSERT_TRUE(built) << "the built positions could not be written";
  ASSERT_GE(positions.size(), 8u);
  const std::vector<std::string> values = {"nan", "inf", "-inf", "1e300", "-1e300"};
  // Values a field may hold: the smallest given value and the size of the largest member.
  const std::vector<std::string> sizes = {"1e-06", "100000.0"};
#ifdef DETAILS_SANITIZED
  // The sanitizer build runs every field of the built positions once, the values in turn.
  // The sizes only in the full sweep.
  const std::size_t first = positions.size() - 5;
  const bool every_value = Full_Sweep();
  const bool sized = Full_Sweep();
#else
  const std::size_t first = 0;
  const bool every_value = true;
  const bool sized = true;
#endif
  std::vector<Job> jobs;
  std::size_t fields = 0;
  for (std::size_t k = first; k < positions.size(); ++k) {
    const SweptPosition& p = positions[k];
    for (const Field& f : Float_Fields(p.file)) {
      ++fields;
      const std::string where = "line " + std::to_string(f.line) + ", field " +
                                std::to_string(f.number) + " (" +
                                p.file.substr(f.begin, f.length) + ") = ";
      for (std::size_t i = 0; i < values.size() + sizes.size(); ++i) {
        const bool size = i >= values.size();
        // The sizes every other field, one of them in turn.
        const bool taken =
            Full_Sweep() ||
            (size ? sized && fields % 4 == i - values.size()
                  : (every_value && !p.sampled) || i == fields % values.size());
        if (!taken) continue;
        const std::string& v = size ? sizes[i - values.size()] : values[i];
        std::string damaged = p.file;
        damaged.replace(f.begin, f.length, v);
        jobs.push_back({&p, damaged, where + v, size});
      }
    }
  }
  EXPECT_GT(fields, 300u);
  Sweep(positions, jobs, started, fields);
}

// One integer field of a position set to a value: the file as the program writes it, and whether
// the program's reader takes it back.
struct IntegerJob {
  std::string file;
  std::string name;  // context and name, as the input check names the field
  std::string list;  // the name alone
  std::int32_t value;
  bool in_use;
  bool in_range;
  bool readable;
};

// Every integer field of the tables of the position's application, set in turn to -1, 0, its
// largest valid value + 1 and 2³¹-1 (each once), written by the program's writer in a child of
// the position's application.
std::vector<IntegerJob> Integer_Jobs(const SweptPosition& position) {
  TempDir dir;
  const std::string source = dir.file("source.INP");
  std::ofstream(source, std::ios::binary) << position.file;
  const int written = frame_test::In_Application(frame_test::Application_Of(position.name), [&] {
    static DetailsPosition p;
    static DetailsPosition back;
    auto read = [](const std::string& name, DetailsPosition* into) {
      std::FILE* in = std::fopen(name.c_str(), "r");
      if (in == nullptr) return false;
      const bool ok = Read_Details_Section(in, into) == 0;
      std::fclose(in);
      return ok;
    };
    if (!read(source, &p)) return 1;
    const std::size_t count = input_check::Integer_Fields(p).size();
    std::ofstream index(dir.file("index"), std::ios::binary);
    int n = 0;
    for (std::size_t k = 0; k < count; ++k) {
      std::vector<std::int32_t> tried;
      if (!read(source, &p)) return 2;
      const input_check::IntegerSlot slot = input_check::Integer_Fields(p)[k];
      for (const std::int32_t v : {std::int32_t{-1}, std::int32_t{0}, slot.most + 1,
                                   std::int32_t{2147483647}}) {
        if (std::find(tried.begin(), tried.end(), v) != tried.end()) continue;
        tried.push_back(v);
        if (!read(source, &p)) return 2;
        *input_check::Integer_Fields(p)[k].value = v;
        const std::string name = dir.file(std::to_string(n) + ".INP");
        if (frame_test::Write_Position_File(name, &p) != 0) return 3;
        const bool readable = read(name, &back);
        index << n << '\t' << slot.in_use << '\t' << (v >= slot.least && v <= slot.most) << '\t'
              << readable << '\t' << v << '\t' << slot.list << '\t' << slot.context << slot.list
              << '\n';
        ++n;
      }
    }
    index.close();
    return index ? 0 : 4;
  });
  std::vector<IntegerJob> jobs;
  EXPECT_EQ(written, 0) << position.label;
  std::ifstream index(dir.file("index"), std::ios::binary);
  std::string line;
  while (std::getline(index, line)) {
    // Five numbers, the name, then the name with its context.
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (int k = 0; k < 6 && from <= line.size(); ++k) {
      const std::size_t tab = std::min(line.find('\t', from), line.size());
      parts.push_back(line.substr(from, tab - from));
      from = tab + 1;
    }
    if (parts.size() != 6 || from > line.size()) continue;
    IntegerJob job;
    Read_Whole_File(dir.file(parts[0] + ".INP"), job.file);
    job.in_use = parts[1] == "1";
    job.in_range = parts[2] == "1";
    job.readable = parts[3] == "1";
    job.value = std::stoi(parts[4]);
    job.list = parts[5];
    job.name = line.substr(from);
    jobs.push_back(job);
  }
  return jobs;
}

TEST(DamagedFieldsSweep, EveryIntegerFieldOutsideItsRangeEndsInAnInputErrorNamingIt) {
  const auto started = std::chrono::steady_clock::now();
  bool built = false;
  const std::vector<SweptPosition> positions = Swept_Positions(&built);
  ASSERT_TRUE(built) << "the built positions could not be written";
#ifdef DETAILS_SANITIZED
  // The sanitizer build takes every eighth run.
  const std::size_t every = Full_Sweep() ? 1 : 8;
#else
  const std::size_t every = 1;
#endif
  std::vector<Job> jobs;
  std::size_t fields = 0, refused = 0;
  for (const SweptPosition& p : positions) {
    for (const IntegerJob& j : Integer_Jobs(p)) {
      if (fields++ % every != 0) continue;
      // A value the reader refuses is a read error of the file, which keeps the old list.
      if (!j.readable) {
        ++refused;
        continue;
      }
      const std::string value = std::to_string(j.value);
      jobs.push_back({&p, j.file, Cp850_To_Utf8(j.name) + " = " + value, j.in_range,
                      j.in_range ? "" : j.list});
    }
  }
  EXPECT_GT(fields, 400u);
  std::printf("%zu refused by the reader\n", refused);
  Sweep(positions, jobs, started, fields);
}

}  // namespace
