// No "Nachweis erbracht" without the check it stands for, over the class of positions: the
// examples and the positions built for the checks of the derivations, each with every valid
// value of every switch and choice that turns a check or a road on or off, alone and in pairs
// (the sanitizer build: alone), and with its resistance-determining choices at their weakest
// valid value (no end post, a plate of the girder at the thinnest valid thickness, a section
// source without stored values). A list that says "Nachweis erbracht" has a "max U" above 0 and at least one
// printed check of a utilisation above 0; no interaction drops a term whose stress or force
// acts; "keine Belastung" stands only where nothing acts. The runs judged are counted per road,
// and a road judged by none fails.
#include "codepage/codepage.h"
#include "frame/input_fields.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/checked_positions.h"
#include "frame/tests/example_runs.h"
#include "frame/tests/parallel_refreshes.h"
#include "position/load_tables.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/position_record.h"
#include "sections/profile_record.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using frame_test::PositionChange;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

// A position the sweep starts from: an example with the change that builds it.
struct Base {
  std::string example;
  std::string label;
  PositionChange change;
  bool pairs;  // its switches also in pairs
};

// One run: the position file, what it is, the road it takes and what acts on it.
struct SweepJob {
  const Base* base = nullptr;
  std::string file;
  std::string what;
  std::string road;
  bool ultimate_bending = false;  // a combination of the ultimate list with N or M_y (163)
  bool combinations = false;      // a combination acts
  std::string without_values;     // the part of a section in use without values ("Trägerprofil: ")
};

// The switches and choices of the sweep: the integer fields of the domain tables in use, but
// the print options (they change no result).
bool Swept(const input_check::IntegerSlot& s) {
  return s.in_use && s.context.rfind(Utf8_To_Cp850("Ausdrucksteuerung: "), 0) != 0;
}

// Every valid value of a switch or choice; of a field with a wide range (a grade, a count) its
// ends.
std::vector<std::int32_t> Values_Of(const input_check::IntegerSlot& s) {
  std::vector<std::int32_t> values;
  if (s.most - s.least <= 17) {
    for (std::int32_t v = s.least; v <= s.most; ++v) values.push_back(v);
  } else {
    values = {s.least, s.most};
  }
  return values;
}

// A switch for the pairs: a field of at most four values.
bool Switch(const input_check::IntegerSlot& s) { return s.most - s.least <= 3; }

std::string Name(const input_check::IntegerSlot& s) { return s.context + s.list; }

// The field of a row (a notch point, a stiffener group): its name without the row's number.
std::string Field_Of(const input_check::IntegerSlot& s) {
  std::string field;
  for (const char c : Name(s))
    if (c < '0' || c > '9') field += c;
  return field;
}

// Sets the field of the name (context and name) in the position; false when it has none.
bool Set_Field(DetailsPosition* p, const std::string& name, std::int32_t value) {
  for (const input_check::IntegerSlot& s : input_check::Integer_Fields(*p)) {
    if (Name(s) != name) continue;
    *s.value = value;
    return true;
  }
  return false;
}

std::string Road(const DetailsPosition& p) {
  if (p.buckling_kind)
    return p.buckling.method == kReducedStressMethod ? "160 reduced stress" : "160 effective area";
  if (p.fatigue_kind) return "162 fatigue";
  return p.crane_runway_flag && p.transverse_loads.bottom_flange ? "163 bottom flange"
                                                                 : "163 loaded flange";
}

bool Ultimate_Bending(const DetailsPosition& p) {
  for (int i = 0; i < p.ultimate_count && p.ultimate_rows != nullptr; ++i) {
    const LoadCombinationRow& r = p.ultimate_rows[i];
    if (std::fabs(r.N_Ed) > 0.001 || std::fabs(r.M_y_Ed) > 0.001) return true;
  }
  return false;
}

// The jobs of a base: the base itself, each switch or choice at each of its other values, for
// the examples each pair of switches at their other values, and the weakest parts. Written in a
// child of the position's application, as the program writes a position.
std::vector<SweepJob> Jobs_Of(const Base& base, bool pairs, bool* skipped) {
  TempDir dir;
  const int written = frame_test::In_Application(frame_test::Application_Of(base.example), [&] {
    static DetailsPosition p;
    const std::string example = frame_test::Example_File(base.example + ".INP");
    auto load = [&]() {
      std::FILE* in = std::fopen(example.c_str(), "r");
      if (in == nullptr) return false;
      const bool ok = Read_Details_Section(in, &p) == 0;
      std::fclose(in);
      if (ok) base.change(&p);
      return ok;
    };
    if (!load()) return 1;
    struct Variant {
      std::string what;
      std::function<bool(DetailsPosition*)> change;
    };
    std::vector<Variant> variants = {{"as built", [](DetailsPosition*) { return true; }}};
    std::vector<input_check::IntegerSlot> slots;
    for (const input_check::IntegerSlot& s : input_check::Integer_Fields(p))
      if (Swept(s)) slots.push_back(s);
    for (const input_check::IntegerSlot& s : slots) {
      for (const std::int32_t v : Values_Of(s)) {
        if (v == *s.value) continue;
        const std::string name = Name(s);
        variants.push_back({name + " = " + std::to_string(v),
                            [name, v](DetailsPosition* q) { return Set_Field(q, name, v); }});
      }
    }
    if (pairs) {
      // A field of many rows pairs with its first row: the others turn the same check on or
      // off at another place.
      std::vector<input_check::IntegerSlot> switches;
      for (const input_check::IntegerSlot& s : slots) {
        const bool seen = std::any_of(switches.begin(), switches.end(), [&](const auto& t) {
          return Field_Of(t) == Field_Of(s);
        });
        if (Switch(s) && !seen) switches.push_back(s);
      }
      for (std::size_t i = 0; i < switches.size(); ++i) {
        for (std::size_t j = i + 1; j < switches.size(); ++j) {
          for (const std::int32_t a : Values_Of(switches[i])) {
            if (a == *switches[i].value) continue;
            for (const std::int32_t b : Values_Of(switches[j])) {
              if (b == *switches[j].value) continue;
              const std::string first = Name(switches[i]), second = Name(switches[j]);
              variants.push_back({first + " = " + std::to_string(a) + ", " + second + " = " +
                                      std::to_string(b),
                                  [first, a, second, b](DetailsPosition* q) {
                                    return Set_Field(q, first, a) && Set_Field(q, second, b);
                                  }});
            }
          }
        }
      }
    }
    // The thinnest valid plate of a girder given by its dimensions (a single panel is the web).
    if (p.girder.source == kProfileParametric) {
      for (double ProfileRecord::*part :
           {&ProfileRecord::t_w, &ProfileRecord::t_fo, &ProfileRecord::t_fu}) {
        const char* what = part == &ProfileRecord::t_w    ? "t_w = 1 mm"
                           : part == &ProfileRecord::t_fo ? "t_fo = 1 mm"
                                                          : "t_fu = 1 mm";
        variants.push_back({std::string("girder ") + what, [part](DetailsPosition* q) {
                              q->girder.*part = 1.0;
                              return true;
                            }});
      }
    }
    std::ofstream index(dir.file("index"), std::ios::binary);
    int n = 0;
    for (const Variant& v : variants) {
      if (!load()) return 2;
      if (!v.change(&p)) continue;
      if (frame_test::Write_Position_File(dir.file(std::to_string(n) + ".INP"), &p) != 0) return 3;
      const bool combinations = Is_Any_Load_Given(&p, 0) || Is_Any_Load_Given(&p, 1);
      std::string without_values;
      for (const input_check::SectionInUse& s : input_check::Sections_In_Use(p))
        if (s.section.source == kProfileDescriptor && without_values.empty())
          without_values = s.part;
      index << n << '\t' << Road(p) << '\t' << Ultimate_Bending(p) << '\t' << combinations
            << '\t' << without_values << '\t' << v.what << '\n';
      ++n;
    }
    index.close();
    return index ? 0 : 4;
  });
  std::vector<SweepJob> jobs;
  *skipped = written == frame_test::kSkipped;
  if (*skipped) return jobs;
  EXPECT_EQ(written, 0) << base.label;
  std::ifstream index(dir.file("index"), std::ios::binary);
  for (std::string line; std::getline(index, line);) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (int k = 0; k < 5; ++k) {
      const std::size_t tab = line.find('\t', from);
      if (tab == std::string::npos) break;
      parts.push_back(line.substr(from, tab - from));
      from = tab + 1;
    }
    if (parts.size() != 5) continue;
    SweepJob job;
    job.base = &base;
    Read_Whole_File(dir.file(parts[0] + ".INP"), job.file);
    job.road = parts[1];
    job.ultimate_bending = parts[2] == "1";
    job.combinations = parts[3] == "1";
    job.without_values = parts[4];
    job.what = Cp850_To_Utf8(line.substr(from));
    jobs.push_back(job);
  }
  return jobs;
}

std::vector<std::string> Lines(const std::string& list) {
  std::vector<std::string> lines;
  std::istringstream in(list);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Has(const std::string& text, const char* utf8) { return frame_test::Has(text, utf8); }

// The utilisation u of a printed check: a line with the "ok" or "nicht ok" marker after
// "... = u  <  1" (the sign "<", "≤" or ">", plain or emphasised) or after "U... = u"; -1 for
// any other line.
double Verdict_Utilisation(const std::string& line) {
  std::size_t marker = line.find(Utf8_To_Cp850("╬Hok╬"));
  if (marker == std::string::npos) marker = line.find(Utf8_To_Cp850("╬Hnicht ok"));
  if (marker == std::string::npos) return -1.0;
  // The marker's colour switch stands before it.
  const std::size_t colour = line.rfind(Utf8_To_Cp850("╬{C "), marker);
  const std::size_t tail_end = colour != std::string::npos ? colour : marker;
  const std::size_t equals = line.rfind("= ", tail_end);
  if (equals == std::string::npos) return -1.0;
  char* end = nullptr;
  const double u = std::strtod(line.c_str() + equals + 2, &end);
  if (end == line.c_str() + equals + 2) return -1.0;
  std::string tail = line.substr(end - line.c_str(), tail_end - (end - line.c_str()));
  for (const std::string& markup : {Utf8_To_Cp850("╬H"), Utf8_To_Cp850("╬r"), std::string(" ")}) {
    for (std::size_t at = tail.find(markup); at != std::string::npos; at = tail.find(markup))
      tail.erase(at, markup.size());
  }
  if (tail == "<1" || tail == "\xF3" "1" || tail == ">1") return u;
  // "U╬\..╬r = u" and the marker.
  const std::size_t symbol = line.rfind('U', equals);
  if (tail.empty() && symbol != std::string::npos && equals - symbol <= 24) return u;
  return -1.0;
}

// The value printed after the text in the line, or NaN.
double Value_After(const std::string& line, const std::string& text) {
  const std::size_t at = line.find(text);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(line.c_str() + at + text.size(), nullptr);
}

// What a run counts for on its road.
struct Tally {
  int runs = 0, input_errors = 0, verified = 0, nothing_verified = 0, interactions = 0;
};

// The faults of a list, one a line; counts into the tally.
std::string Judge(const SweepJob& job, const std::string& list, Tally& tally) {
  std::string faults;
  const std::vector<std::string> lines = Lines(list);
  ++tally.runs;
  if (Has(list, "Fehler in den Eingabedaten")) ++tally.input_errors;
  if (Has(list, "Nachweis wird nicht geführt")) ++tally.nothing_verified;
  // 1. A section without values is an input error that names it; nothing is computed with
  // section values of 0.
  if (!job.without_values.empty() &&
      list.find("Fehler: " + job.without_values + "Querschnittswerte nicht ermittelbar") ==
          std::string::npos)
    faults += "a section without values not named as an input error\n";
  if (Has(list, "Querschnittswerte: A = 0.00 cm²")) faults += "section values of 0\n";
  // 2. "Nachweis erbracht" stands on a max U above 0 and on a printed check above 0.
  if (Has(list, "Nachweis erbracht")) {
    ++tally.verified;
    const std::string label = Utf8_To_Cp850("╬tmax U = ");
    double max_u = -1.0;
    int checks = 0;
    for (const std::string& line : lines) {
      const double u = Verdict_Utilisation(line);
      if (line.find(label) != std::string::npos) {
        max_u = u;
      } else if (u > 0.0) {
        ++checks;
      }
    }
    if (!(max_u > 0.0)) faults += "\"Nachweis erbracht\" without a max U above 0\n";
    if (checks == 0) faults += "\"Nachweis erbracht\" without a printed check above 0\n";
  }
  // 3. The interaction (10.5) of the reduced stress method takes the term of every stress that
  // acts (printed in the stress line before it), or is undeterminable. "keine relevanten
  // Spannungen" is U = 0 below S = 0.001: no stress above a thirtieth of its resistance.
  const std::string sigma = Utf8_To_Cp850("╠╬\\Ed╬r = "), sigma_z = Utf8_To_Cp850("╠╬\\z,Ed╬r = ");
  const std::string tau = Utf8_To_Cp850("Í╬\\Ed╬r = ");
  double s_x = 0, s_z = 0, s_t = 0;
  for (const std::string& whole : lines) {
    const std::string line = whole.substr(std::min(whole.find_first_not_of(' '), whole.size()));
    const bool stresses = line.find(Utf8_To_Cp850("Beulfeld:  b = ")) != std::string::npos ||
                          line.rfind(sigma, 0) == 0 || line.rfind(sigma_z, 0) == 0 ||
                          line.rfind(tau, 0) == 0;
    if (stresses) {
      const double x = Value_After(line, Utf8_To_Cp850("╠╬\\Ed╬r' = "));
      s_x = std::isnan(x) ? (line.rfind(sigma, 0) == 0 ? Value_After(line, sigma) : 0.0) : x;
      const double z = Value_After(line, sigma_z), t = Value_After(line, tau);
      s_z = std::isnan(z) ? 0.0 : z;
      s_t = std::isnan(t) ? 0.0 : t;
      continue;
    }
    const std::size_t at = line.find("Nachweis: ");
    if (at == std::string::npos || (s_x == 0 && s_z == 0 && s_t == 0)) continue;
    if (line.find(Utf8_To_Cp850("Í╬\\Ed╬r/")) == std::string::npos &&
        line.find(Utf8_To_Cp850("╠╬\\Ed╬r/")) == std::string::npos &&
        line.find("keine relevanten") == std::string::npos)
      continue;  // not a verdict of (10.5)
    ++tally.interactions;
    if (line.find("nicht ermittelbar") == std::string::npos) {
      if (line.find("keine relevanten") != std::string::npos) {
        if (std::max({std::fabs(s_x), std::fabs(s_z), std::fabs(s_t)}) > 15.0)
          faults += "\"keine relevanten Spannungen\" under acting stresses: " +
                    Cp850_To_Utf8(line) + "\n";
      } else {
        const bool x_term = line.find(Utf8_To_Cp850("╠╬\\Ed╬r/╠╬\\Rd╬r")) != std::string::npos;
        const bool z_term = line.find(Utf8_To_Cp850("╠╬\\z,Ed╬r/")) != std::string::npos;
        const bool t_term = line.find(Utf8_To_Cp850("Í╬\\Ed╬r/")) != std::string::npos;
        if ((s_x >= 0.05 && !x_term) || (std::fabs(s_z) >= 0.05 && !z_term) ||
            (std::fabs(s_t) >= 0.05 && !t_term))
          faults += "a term of an acting stress left out: " + Cp850_To_Utf8(line) + "\n";
      }
    }
    s_x = s_z = s_t = 0;
  }
  // 4. The patch loading of 163 enters its interaction with bending and axial force wherever an
  // ultimate combination has them.
  const std::string eta_2 = Utf8_To_Cp850("Nachweis╬r: F╬\\z,Ed╬r/F╬\\z,Rd╬r");
  for (const std::string& line : lines) {
    if (line.find(eta_2) == std::string::npos || !job.ultimate_bending) continue;
    if (!(Verdict_Utilisation(line) > 0.001)) continue;
    ++tally.interactions;
    if (!Has(list, "Interaktion╬r (ohne Platten-/Schubbeulen)") &&
        !Has(list, "wirksamer Querschnitt nicht ermittelbar"))
      faults += "patch loading without its interaction under an ultimate combination\n";
  }
  // 5. "keine Belastung" only where nothing acts.
  if (Has(list, "keine Belastung") && job.combinations)
    faults += "\"keine Belastung\" where a combination acts\n";
  return faults;
}

#ifdef DETAILS_SANITIZED
// DETAILS_SWEEP_FULL=1 runs the pairs in the sanitizer build too.
bool Full_Sweep() {
  const char* full = std::getenv("DETAILS_SWEEP_FULL");
  return full != nullptr && std::atoi(full) != 0;
}
#endif

TEST(VerdictSweep, NoVerdictWithoutItsCheck) {
  const auto started = std::chrono::steady_clock::now();
  std::vector<Base> bases;
  for (const char* example : {"B160_01", "M160_02", "S160_03", "F162_01", "L163_01"})
    bases.push_back({example, example, [](DetailsPosition*) {}, true});
  for (const frame_test::BuiltForTheChecks& b : frame_test::Positions_Built_For_The_Checks())
    bases.push_back({b.example, std::string(b.example) + ", " + b.what, b.change, true});
#ifdef DETAILS_SANITIZED
  // The sanitizer build: each switch alone and the weakest parts.
  if (!Full_Sweep()) {
    for (Base& b : bases) b.pairs = false;
  }
#endif
  std::vector<SweepJob> jobs;
  for (const Base& b : bases) {
    bool skipped = false;
    const std::vector<SweepJob> of = Jobs_Of(b, b.pairs, &skipped);
    if (skipped) GTEST_SKIP() << "the application number is fixed in this process";
    ASSERT_FALSE(of.empty()) << b.label;
    jobs.insert(jobs.end(), of.begin(), of.end());
  }
  std::vector<frame_test::RefreshJob> runs;
  for (const SweepJob& j : jobs)
    runs.push_back({j.base->example, j.file,
                    [&] {
                      std::string title;
                      Read_Whole_File(
                          frame_test::Example_File(frame_test::Title_File_Name(j.base->example)),
                          title);
                      return title;
                    }()});
  std::map<std::string, Tally> roads;
  for (const char* road : {"160 effective area", "160 reduced stress", "162 fatigue",
                           "163 loaded flange", "163 bottom flange"})
    roads[road];
  std::vector<std::string> faults;
  frame_test::Run_Refreshes(runs, frame_test::Parallel_Runs(),
                            [&](std::size_t i, const frame_test::RefreshOutcome& outcome) {
                              const SweepJob& job = jobs[i];
                              if (!outcome.listed) {
                                faults.push_back(job.base->label + ", " + job.what +
                                                 ": no print list");
                                return;
                              }
                              const std::string fault = Judge(job, outcome.list, roads[job.road]);
                              if (!fault.empty())
                                faults.push_back(job.base->label + ", " + job.what + ":\n" + fault);
                            });
  std::sort(faults.begin(), faults.end());
  std::string all;
  for (const std::string& f : faults) all += f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << jobs.size() << " runs:\n" << all;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%zu runs of %zu positions in %.0f s\n", jobs.size(), bases.size(), seconds);
  for (const auto& [road, t] : roads) {
    std::printf("%-20s %5d judged: %5d \"Nachweis erbracht\", %4d nothing verified, %4d input "
                "errors, %5d interactions\n",
                road.c_str(), t.runs, t.verified, t.nothing_verified, t.input_errors,
                t.interactions);
    EXPECT_GT(t.runs, 0) << road << ": judged by no run";
    EXPECT_GT(t.verified, 0) << road << ": no run says \"Nachweis erbracht\"";
  }
  EXPECT_GT(roads["160 reduced stress"].interactions, 0) << "no interaction (10.5) judged";
  EXPECT_GT(roads["163 loaded flange"].interactions, 0) << "no patch loading interaction judged";
}

}  // namespace
