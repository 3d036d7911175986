// Generated cases, run through the program (-refresh, several children at once):
// - every bound of the domain tables that a value in use has, on the examples and on positions
//   built from them with library girders of the I and H series (their dimensions as the profile
//   table stores them), special and bolted rails, ribs, welded plates, wheels under the bottom
//   flange, box girders, own steel values and a single panel: the value at its bound is taken,
//   one step beyond it is refused by a message that names the field and the bound;
// - every grade of the steel table as the steel of a rolled and of a welded girder of each
//   application: it computes, or it is refused with its name.
// Each prints how many cases it judged on each road and fails when a road has none.
#include "codepage/codepage.h"
#include "frame/input_check.h"
#include "frame/input_fields.h"
#include "frame/new_position.h"
#include "frame/position_file.h"
#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/example_runs.h"
#include "frame/tests/file_fields.h"
#include "frame/tests/parallel_refreshes.h"
#include "gui/details_form.h"
#include "nad/sets/active_set.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/profile_library.h"
#include "sections/steel_grades.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using frame_test::Has;
using frame_test::RefreshJob;
using frame_test::RefreshOutcome;
using testing_support::Long_Digit_Run_Line;
using testing_support::Non_Finite_Number_Line;
using testing_support::Read_Whole_File;
using testing_support::TempDir;
using testing_support::Visible_Text;

using Change = std::function<void(DetailsPosition*)>;

// A position of the sweep: its example (B160_01), what it is, its bytes and its title file.
struct SweptPosition {
  std::string example;
  std::string label;
  std::string file;
  std::string title;
};

using frame_test::Library_Girder;
using frame_test::Welded_I_Girder;
Change And(Change first, Change second) { return frame_test::Then(first, second); }

void Nothing(DetailsPosition*) {}

// Transverse stiffeners with welds to the web and the flanges.
void Transverse_Stiffeners(DetailsPosition* p) {
  p->transverse_stiffeners = 1;
  p->transverse_weld_web = p->transverse_weld_flange = 5.0;
}

// Crane class S9 with its λ+ given at the class's λ, and the eccentricity the class needs.
void Crane_Class_S9(DetailsPosition* p) {
  Transverse_Stiffeners(p);
  p->transverse_loads.e_y = 12.5;
  p->fatigue.lambdas_from_crane_class = 1;
  p->crane_runway.crane_class = 9;
  p->fatigue.lambda_sigma_plus = 1.6;
  p->fatigue.lambda_tau_plus = 1.4;
}

void Welded_Plate(DetailsPosition* p) {
  p->load_introduction.load_kind = kLoadWeldedPlate;
  p->load_introduction.bearer_plate_thickness = 20.0;
  p->load_introduction.bearer_weld_throat = 5.0;
}

void Rail_On_Top(DetailsPosition* p) {
  p->crane_runway_flag = 1;
  Set_Crane_Runway_Defaults(&p->crane_runway);
  frame_test::Special_Rail_Of_CR_Size(p);
}

void Box_Girder_With_Overhangs(DetailsPosition* p) {
  frame_test::Welded_Box_Girder(&p->girder);
  p->girder.b_fo = p->girder.b_fu = 1100.0;
  p->girder.b_uo = p->girder.b_uu = 50.0;
  Check_Profile(&p->girder, nullptr, 0, "");
}

bool Build(const char* example, const std::string& label, const Change& change,
           std::vector<SweptPosition>& positions) {
  SweptPosition p{example, label, "", ""};
  Read_Whole_File(frame_test::Example_File(frame_test::Title_File_Name(example)), p.title);
  const bool built = frame_test::Built_Position(example, change, &p.file);
  positions.push_back(p);
  return built;
}

// The positions of the bound sweep. The sanitizer build takes one of each application whose
// bounds come from its sections: the welded girder of plate buckling, a rolled girder with a
// welded rail and transverse stiffeners in fatigue, wheels under the bottom flange of a rolled
// girder in load introduction.
bool Bound_Positions(std::vector<SweptPosition>& positions) {
  bool built = true;
#ifdef DETAILS_SANITIZED
  const std::vector<std::string> kept = {"B160_01", "F162_01 on HE400A with transverse stiffeners",
                                         "L163_01 on HE300B with wheels under the bottom flange"};
#endif
  auto add = [&](const char* example, const std::string& label, const Change& change) {
#ifdef DETAILS_SANITIZED
    if (std::find(kept.begin(), kept.end(), label) == kept.end()) return;
#endif
    built = Build(example, label, change, positions) && built;
  };
  add("B160_01", "B160_01", Nothing);
  add("B160_01", "B160_01 of own steel values", frame_test::Own_Steel_Values);
  add("B160_01", "B160_01 as a box girder with overhangs", Box_Girder_With_Overhangs);
  add("B160_01", "B160_01 as a single panel", frame_test::Single_Panel_With_Given_Stresses);
  add("B160_01", "B160_01 on HE 400 A", Library_Girder("HE400A"));
  for (const char* girder : {"HE400A", "IPE500", "HE450A", "HE300B", "HE300M", "IPN400"}) {
    add("F162_01", std::string("F162_01 on ") + girder + " with transverse stiffeners",
        And(Library_Girder(girder), Transverse_Stiffeners));
  }
  add("F162_01", "F162_01 welded, crane class S9", And(Welded_I_Girder, Crane_Class_S9));
  add("F162_01", "F162_01 with a special rail", frame_test::Special_Rail_Of_CR_Size);
  add("F162_01", "F162_01 with a bolted rail", frame_test::Bolted_Rail);
  for (const char* girder : {"HE300B", "HE400A", "IPE400"}) {
    add("L163_01", std::string("L163_01 on ") + girder + " with wheels under the bottom flange",
        And(Library_Girder(girder),
            [](DetailsPosition* p) { frame_test::Wheels_Under_The_Bottom_Flange(p, 20.0); }));
  }
  add("L163_01", "L163_01 welded, with ribs",
      And(Welded_I_Girder, frame_test::Ribs_Under_The_Load_Bearer));
  add("L163_01", "L163_01 with a welded plate", Welded_Plate);
  add("L163_01", "L163_01 with a special rail on top", Rail_On_Top);
  return built;
}

// One generated case: the value a field takes, and what the list must say.
struct BoundCase {
  const SweptPosition* position;
  std::size_t begin, length;  // the field's text in the file
  std::string value;          // the text put there
  bool refused;
  std::string prefix;     // code page 850: "Fehler: " + context + "Abmessung " + name + " "
  std::string words;      // code page 850: the bound a refusal names
  bool from_position;     // the bound comes from the position (its sections, steel, rails, λ)
  std::string what;       // UTF-8
};

constexpr double kSentinel = 4321.0987654321;
const char* const kSentinelText = "4321.0987654321";

// One step beyond a bound: 0.01, or a hundred thousandth of it.
double Step(double bound) { return std::max(0.01, 1e-5 * std::fabs(bound)); }

std::string Text(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The position of the file text as read, and then brought up to date as -refresh does.
bool Load(const std::string& text, const std::string& scratch, const std::function<void()>& read) {
  std::ofstream(scratch, std::ios::binary) << text;
  std::FILE* in = std::fopen(scratch.c_str(), "r");
  if (in == nullptr) return false;
  bool taken = Read_Details_Section(in, &Current_Position) == 0;
  if (taken) Read_Position_NAD_Name(in);
  std::fclose(in);
  taken = taken && Unloaded_NAD_File() == nullptr;
  if (!taken || input_check::Has_Choice_Outside_Its_Values(Current_Position)) return false;
  read();
  Refresh_After_Input();
  return true;
}

// The cases of the positions of one application, made in a child of that application: each
// floating-point field of a file set to a sentinel value shows which values in use it is, as
// read and after the update (a library section's dimensions are none, the check takes them from
// the profile table); of those the first in the tables' order, the others being copies that the
// profile check and the notch points derive from it (the bottom radius from the top one, a notch
// point's height from the girder's); that value at its bounds and one step beyond. Written to
// the index file, a line a case.
int Write_Cases(const std::vector<const SweptPosition*>& positions, const std::string& dir) {
  Set_Details_Input_Check(Check_Details_Input);
  std::ofstream index(dir + "/index", std::ios::binary);
  const std::string scratch = dir + "/scratch.INP";
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const std::string& file = positions[k]->file;
    for (const frame_test::FileField& f : frame_test::Float_Fields(file)) {
      std::string marked = file;
      marked.replace(f.begin, f.length, kSentinelText);
      std::vector<std::string> as_read;
      const auto marked_rows = [&as_read] {
        for (const input_check::FieldValue& v : input_check::Values_In_Use(Current_Position))
          if (v.value == kSentinel) as_read.push_back(v.context + v.list);
      };
      if (!Load(marked, scratch, marked_rows)) continue;
      bool taken_field = false;
      for (const input_check::FieldValue& v : input_check::Values_In_Use(Current_Position)) {
        if (v.value != kSentinel || v.wording == input_check::Wording::kChoice) continue;
        if (std::find(as_read.begin(), as_read.end(), v.context + v.list) == as_read.end())
          continue;
        if (taken_field) break;
        taken_field = true;
        const std::string prefix =
            "Fehler: " + v.context +
            (v.wording == input_check::Wording::kDimension ? "Abmessung " : "") + v.list + " ";
        const input_check::ValueBound& b = v.bound;
        auto add = [&](double value, bool refused, const std::string& words) {
          const bool from_position = words.find(" = ") != std::string::npos;
          index << k << '\t' << f.begin << '\t' << f.length << '\t' << Text(value) << '\t'
                << refused << '\t' << from_position << '\t' << prefix << '\t' << words << '\n';
        };
        if (std::isfinite(b.most) && b.most < 1e20) {
          add(b.most, false, b.list);
          add(b.most + Step(b.most), true, b.list);
        }
        if (b.least > 0.0) {
          if (b.exceeds) {
            add(b.least, true, b.least_list);
            add(b.least + Step(b.least), false, b.least_list);
          } else {
            add(b.least, false, b.least_list);
            if (b.least - Step(b.least) > 0.0) add(b.least - Step(b.least), true, b.least_list);
          }
        }
      }
    }
  }
  index.close();
  return index ? 0 : 1;
}

std::vector<std::string> Split(const std::string& line, std::size_t parts) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  while (fields.size() + 1 < parts) {
    const std::size_t tab = line.find('\t', from);
    if (tab == std::string::npos) return {};
    fields.push_back(line.substr(from, tab - from));
    from = tab + 1;
  }
  fields.push_back(line.substr(from));
  return fields;
}

std::vector<BoundCase> Cases_Of(int application, const std::vector<SweptPosition>& all) {
  std::vector<const SweptPosition*> positions;
  for (const SweptPosition& p : all)
    if (frame_test::Application_Of(p.example) == application) positions.push_back(&p);
  TempDir dir;
  const int written = frame_test::In_Application(
      application, [&] { return Write_Cases(positions, dir.path()); });
  EXPECT_EQ(written, 0) << application;
  std::vector<BoundCase> cases;
  std::ifstream index(dir.file("index"), std::ios::binary);
  std::string line;
  while (std::getline(index, line)) {
    const std::vector<std::string> f = Split(line, 8);
    if (f.size() != 8) continue;
    BoundCase c;
    c.position = positions[std::stoul(f[0])];
    c.begin = std::stoul(f[1]);
    c.length = std::stoul(f[2]);
    c.value = f[3];
    c.refused = f[4] == "1";
    c.from_position = f[5] == "1";
    c.prefix = f[6];
    c.words = f[7];
    const std::string& file = c.position->file;
    const std::size_t line = std::count(file.begin(), file.begin() + c.begin, '\n') + 1;
    c.what = c.position->label + ", line " + std::to_string(line) + " (" +
             file.substr(c.begin, c.length) + "): " + Cp850_To_Utf8(c.prefix) + "= " + c.value +
             (c.refused ? " (beyond " : " (at ") + Cp850_To_Utf8(c.words) + ")";
    cases.push_back(c);
  }
  return cases;
}

// The lines of the list.
std::vector<std::string> Lines(const std::string& list) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < list.size()) {
    const std::size_t end = std::min(list.find('\n', begin), list.size());
    lines.push_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

// What is wrong with the run of the case, or "".
std::string Fault(const BoundCase& c, const RefreshOutcome& run) {
  if (!run.listed) return "no print list";
  const std::string non_finite = Non_Finite_Number_Line(run.list);
  if (!non_finite.empty()) return "prints " + Visible_Text(non_finite);
  const std::string digits = Long_Digit_Run_Line(run.list);
  if (!digits.empty()) return "prints " + Visible_Text(digits);
  bool said = false, named = false;
  for (const std::string& line : Lines(run.list)) {
    if (line.find(c.prefix) == std::string::npos) continue;
    said = true;
    named = named || line.find(c.words) != std::string::npos;
  }
  if (c.refused && !named) return said ? "refused without naming its bound" : "not refused";
  if (!c.refused && said) return "refused at its bound";
  return "";
}

// Every case at once; in the sanitizer build every seventh of each road, which keeps the suite's
// time.
std::vector<BoundCase> Sampled(const std::vector<BoundCase>& cases) {
#ifdef DETAILS_SANITIZED
  constexpr int kEvery = 7;
#else
  constexpr int kEvery = 1;
#endif
  std::map<std::pair<bool, bool>, int> seen;
  std::vector<BoundCase> taken;
  for (const BoundCase& c : cases) {
    if (seen[{c.refused, c.from_position}]++ % kEvery == 0) taken.push_back(c);
  }
  return taken;
}

TEST(BoundSweep, EveryBoundAtItsValueIsTakenAndOneStepBeyondIsRefusedWithTheBoundNamed) {
  std::vector<SweptPosition> positions;
  ASSERT_TRUE(Bound_Positions(positions)) << "the built positions could not be written";
  std::vector<BoundCase> cases;
  for (int application : {160, 162, 163}) {
    for (const BoundCase& c : Sampled(Cases_Of(application, positions)))
      cases.push_back(c);
  }
  std::vector<RefreshJob> jobs;
  for (const BoundCase& c : cases) {
    std::string file = c.position->file;
    file.replace(c.begin, c.length, c.value);
    jobs.push_back({c.position->example, file, c.position->title});
  }
  // Judged cases by application and road: taken at the bound, refused beyond it; of each those
  // whose bound comes from the position.
  std::map<std::string, int> judged;
  std::vector<std::string> faults;
  frame_test::Run_Refreshes(jobs, frame_test::Parallel_Runs(),
                            [&](std::size_t i, const RefreshOutcome& run) {
                              const BoundCase& c = cases[i];
                              const std::string fault = Fault(c, run);
                              if (!fault.empty()) {
                                faults.push_back(c.what + ": " + fault);
                                return;
                              }
                              const std::string road =
                                  c.position->example.substr(1, 3) +
                                  (c.refused ? " refused beyond" : " taken at");
                              ++judged[road + " the bound"];
                              if (c.from_position) ++judged[road + " a bound of the position"];
                            });
  std::sort(faults.begin(), faults.end());
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << cases.size() << " cases:\n" << all;
  for (const char* application : {"160", "162", "163"}) {
    for (const char* road : {" taken at", " refused beyond"}) {
      for (const char* bound : {" the bound", " a bound of the position"}) {
        const std::string name = std::string(application) + road + bound;
        std::printf("%s: %d cases\n", name.c_str(), judged[name]);
        EXPECT_GT(judged[name], 0) << name;
      }
    }
  }
}

// The steel grades and how each is judged: every grade computes, except those refused by name.
// EN 1993-1-4 gives stainless steels (1.4301 .. 1.4462) their own modulus, class limits and
// reduction factors: plate buckling and load introduction, which classify sections and take
// EN 1993-1-5's factors, refuse them. EN 1993-1-8 Table 4.1 has no β_w for the MC and NC grades
// of EN 10149; the German annex of the examples gives those of the S420 and S460 classes theirs
// (S420 MC, S460 MC, S420 NC): a fillet weld of the others is refused by the steel's name.
enum class Road { kComputes, kStainlessRefused, kWeldFactorRefused };

bool Stainless(int grade) { return grade >= 26 && grade <= 30; }
bool Without_Weld_Factor(int grade) {
  return grade == 35 || grade == 36 || grade == 44 || grade == 45 || grade == 46;
}

struct GirderOf {
  const char* example;
  const char* label;
  Change change;
  bool fillet_welds;  // a fillet weld is verified
};

TEST(GradeSweep, EveryGradeOfTheSteelTableComputesOrIsRefusedWithItsName) {
  const GirderOf girders[] = {
      {"B160_01", "160, welded", Nothing, false},
      {"B160_01", "160, rolled HE 400 A", Library_Girder("HE400A"), false},
      {"F162_01", "162, rolled HE 400 A", Nothing, false},
      {"F162_01", "162, welded", Welded_I_Girder, false},
      {"L163_01", "163, rolled HE 300 B", Nothing, false},
      {"L163_01", "163, welded with welded ribs",
       And(Welded_I_Girder, frame_test::Ribs_Under_The_Load_Bearer), true},
  };
  struct GradeCase {
    const GirderOf* girder;
    int grade;
    Road road;
  };
  std::vector<GradeCase> cases;
  std::vector<RefreshJob> jobs;
#ifdef DETAILS_SANITIZED
  constexpr int kEvery = 3;
#else
  constexpr int kEvery = 1;
#endif
  for (const GirderOf& g : girders) {
    const int application = frame_test::Application_Of(g.example);
    for (int grade = 0; grade < kSteelGradeCount; grade += kEvery) {
      const Change steel = [grade](DetailsPosition* p) {
        p->material.own_values = 0;
        p->material.kind = kMaterialSteelByIndex;
        p->material.grade = grade;
        Copy_Material(&p->material, &p->girder.material);
      };
      std::string file, title;
      ASSERT_TRUE(frame_test::Built_Position(g.example, And(g.change, steel), &file)) << g.label;
      Read_Whole_File(frame_test::Example_File(frame_test::Title_File_Name(g.example)), title);
      Road road = Road::kComputes;
      if (application != 162 && Stainless(grade)) {
        road = Road::kStainlessRefused;
      } else if (g.fillet_welds && Without_Weld_Factor(grade)) {
        road = Road::kWeldFactorRefused;
      }
      cases.push_back({&g, grade, road});
      jobs.push_back({g.example, file, title});
    }
  }
  std::map<std::string, int> judged;
  std::vector<std::string> faults;
  frame_test::Run_Refreshes(jobs, frame_test::Parallel_Runs(), [&](std::size_t i,
                                                                   const RefreshOutcome& run) {
    const GradeCase& c = cases[i];
    const std::string name = Steel_Grade_Name(0, c.grade);
    const std::string what = std::string(c.girder->label) + ", grade " + std::to_string(c.grade) +
                             " " + Cp850_To_Utf8(name);
    if (!run.listed) {
      faults.push_back(what + ": no print list");
      return;
    }
    const bool computed = !frame_test::End_Result(run.list).max_u.empty() &&
                          !Has(run.list, "Fehler in den Eingabedaten") &&
                          !Has(run.list, "Fehler bei den Nachweisen");
    bool named = false;
    const std::string steel = std::string("Stahlgüte "_cp) + name;
    for (const std::string& line : Lines(run.list)) {
      if (line.find("Fehler") == std::string::npos || line.find(steel) == std::string::npos)
        continue;
      if (c.road == Road::kStainlessRefused)
        named = named || Has(line, "nicht zugelassen (nichtrostender Stahl");
      if (c.road == Road::kWeldFactorRefused)
        named = named || Has(line, "kein Korrelationsbeiwert");
    }
    std::string fault;
    if (!Non_Finite_Number_Line(run.list).empty() || !Long_Digit_Run_Line(run.list).empty()) {
      fault = "prints a number that is none";
    } else if (c.road == Road::kComputes && !computed) {
      fault = "does not compute";
    } else if (c.road != Road::kComputes && (!named || Has(run.list, "Nachweis erbracht"))) {
      fault = "is not refused by its name";
    }
    if (!fault.empty()) {
      faults.push_back(what + ": " + fault);
      return;
    }
    const char* road = c.road == Road::kComputes           ? " computes"
                       : c.road == Road::kStainlessRefused ? " refused as stainless"
                                                           : " refused without beta_w";
    ++judged[std::string(c.girder->label).substr(0, 3) + road];
  });
  std::sort(faults.begin(), faults.end());
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << cases.size() << " cases:\n" << all;
  // The roads each application has: fatigue computes every grade.
  for (const char* road : {"160 computes", "160 refused as stainless", "162 computes",
                           "163 computes", "163 refused as stainless",
                           "163 refused without beta_w"}) {
    std::printf("%s: %d cases\n", road, judged[road]);
    EXPECT_GT(judged[road], 0) << road;
  }
}

}  // namespace
