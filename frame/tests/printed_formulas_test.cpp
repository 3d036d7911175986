// Every result line "symbol = formula = value" of the example print lists, and of the positions
// built from them for the checks of the derivations, recomputed from the operands the list
// prints (tools/printed_formulas): none differs beyond the printed digits, and no force or moment
// is printed with both signs within one load combination's part.
#include "tools/printed_formulas/printed_formulas.h"

#include "codepage/codepage.h"
#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/checked_positions.h"
#include "frame/tests/example_runs.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using frame_test::PositionChange;
using frame_test::ProgramRun;
using testing_support::TempDir;

using frame_test::Full_Detail;

// The position as it is.
void As_Is(DetailsPosition*) {}

// The differences of the list and the forces and moments printed with both signs in one
// combination's part, one a line; the counts go to the test's output.
std::string Differences(const std::string& name, const std::string& list) {
  printed_formulas::Report report;
  std::string error;
  if (!printed_formulas::Check_Print_List(list, &report, &error)) return "unreadable: " + error;
  std::printf("%s: %d values recomputed (", name.c_str(), report.checked);
  for (int k = 0; k < printed_formulas::kKinds; ++k) {
    const auto kind = static_cast<printed_formulas::Kind>(k);
    std::printf("%s%d %s", k ? ", " : "", report.Count(kind), printed_formulas::Kind_Name(kind));
  }
  std::printf("), %d formulas with operands not printed where they stand\n", report.unresolved);
  std::string text;
  for (const printed_formulas::Difference& d : report.differences)
    text += printed_formulas::Describe(d) + "\n";
  for (const printed_formulas::SignConflict& c : report.sign_conflicts)
    text += "two signs: " + printed_formulas::Describe(c) + "\n";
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

// The program run on the changed example, its list and the check of it; false when the
// application number is fixed in this process.
bool Run_And_Check(const char* example, const PositionChange& change, std::string* list,
                   printed_formulas::Report* report) {
  TempDir dir;
  ProgramRun run;
  if (!frame_test::Run_Changed(dir, example, change, run)) return false;
  EXPECT_TRUE(run.listed) << example;
  *list = run.list;
  std::string error;
  EXPECT_TRUE(printed_formulas::Check_Print_List(run.list, report, &error)) << error;
  return true;
}

// The least each road judges of every kind (formulas, fatigue table cells, verdicts, largest
// utilisations, class limits, end results): what the road's list prints of each kind.
struct Least {
  const char* road;  // "<example>, <what>"
  int counts[printed_formulas::kKinds];
};
const Least kLeast[] = {
    {"B160_01, full detail", {25, 0, 0, 1, 7, 1}},
    {"M160_02, full detail", {137, 0, 0, 4, 28, 1}},
    {"S160_03, full detail", {94, 0, 0, 2, 8, 1}},
    {"F162_01, full detail", {9, 56, 16, 0, 0, 1}},
    {"L163_01, full detail", {19, 0, 4, 2, 0, 1}},
    {"S160_03, web 9.0", {36, 0, 0, 2, 0, 1}},
    {"S160_03, web 9.3, full detail", {95, 0, 0, 2, 8, 1}},
    {"S160_03, box girder with a stiffener", {20, 0, 0, 1, 0, 1}},
    {"S160_03, box girder, full detail", {24, 0, 0, 1, 3, 1}},
    {"L163_01, 300 kNm", {13, 0, 4, 2, 0, 1}},
    {"L163_01, 300 kNm, full detail", {19, 0, 4, 2, 0, 1}},
    {"F162_01, bolted rail, full detail", {7, 50, 14, 0, 0, 1}},
    {"F162_01, wheels on the bottom flange, full detail", {0, 84, 18, 0, 0, 1}},
    {"L163_01, wheels on the bottom flange, full detail", {7, 0, 15, 6, 0, 1}},
    {"L163_01, welded girder of class 1, full detail", {18, 0, 4, 2, 0, 1}},
    {"L163_01, welded girder of class 4, full detail", {18, 0, 4, 2, 0, 0}},
    {"B160_01, single panel, full detail", {42, 0, 0, 2, 0, 1}},
};

// Each example at the full detail with the additional information, and the positions of the
// tests of the derivations (frame/tests/checked_positions.h) at the standard and the full detail:
// no value differs from what its printed operands give, and each road judges at least what its
// list prints of every kind.
TEST(PrintedFormulas, PositionsBuiltForTheChecks) {
  const std::vector<frame_test::BuiltForTheChecks> positions =
      frame_test::Positions_Built_For_The_Checks();
  ASSERT_EQ(positions.size(), std::size(kLeast));
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const auto& p = positions[i];
    const std::string road = std::string(p.example) + ", " + p.what;
    std::string list;
    printed_formulas::Report report;
    if (!Run_And_Check(p.example, p.change, &list, &report))
      GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(Differences(road, list), "") << road;
    // The road was taken: no input error stopped it.
    EXPECT_FALSE(frame_test::Has(list, "Fehler in den Eingabedaten"))
        << road << "\n" << Cp850_To_Utf8(list);
    if (p.road != nullptr) {
      EXPECT_TRUE(frame_test::Has(list, p.road)) << road;
    }
    EXPECT_GT(report.checked, 0) << road << ": no value judged";
    ASSERT_EQ(road, kLeast[i].road);
    for (int k = 0; k < printed_formulas::kKinds; ++k) {
      const auto kind = static_cast<printed_formulas::Kind>(k);
      EXPECT_GE(report.Count(kind), kLeast[i].counts[k]) << road << ": " << Kind_Name(kind);
    }
  }
}

// The list with the printed value of a judged line replaced by a value beyond its rounding.
std::string Planted(const std::string& list, const printed_formulas::Judged& j) {
  std::size_t start = 0;
  for (int line = 1; line < j.line && start != std::string::npos; ++line)
    start = list.find('\n', start) + 1;
  // The reader drops the blank a text line begins with.
  const std::size_t at = start + (list[start] == ' ' ? 1 : 0) + j.offset;
  const std::string digits = list.substr(at, j.length);
  const double value = std::stod(digits);
  const std::size_t point = digits.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  const double step = std::max(0.2 * std::fabs(value), 20.0 * std::pow(10.0, -decimals));
  char planted[64];
  std::snprintf(planted, sizeof planted, "%.*f", decimals, value < 0.0 ? value - step : value + step);
  std::string changed = list;
  changed.replace(at, j.length, planted);
  return changed;
}

// On every road, the first and the last value of each kind it judges planted wrong: the check
// finds a difference in the planted line.
TEST(PrintedFormulas, PlantedWrongValuesOfEveryKindOnEveryRoadAreFound) {
  for (const auto& p : frame_test::Positions_Built_For_The_Checks()) {
    const std::string road = std::string(p.example) + ", " + p.what;
    std::string printed;
    printed_formulas::Report report;
    if (!Run_And_Check(p.example, p.change, &printed, &report))
      GTEST_SKIP() << "the application number is fixed in this process";
    std::string error;
    int planted = 0;
    for (int k = 0; k < printed_formulas::kKinds; ++k) {
      const auto kind = static_cast<printed_formulas::Kind>(k);
      std::vector<printed_formulas::Judged> of_kind;
      for (const auto& j : report.judged)
        if (j.kind == kind) of_kind.push_back(j);
      if (of_kind.empty()) continue;
      for (const auto& j : {of_kind.front(), of_kind.back()}) {
        const std::string list = Planted(printed, j);
        printed_formulas::Report after;
        ASSERT_TRUE(printed_formulas::Check_Print_List(list, &after, &error)) << error;
        const bool found = std::any_of(after.differences.begin(), after.differences.end(),
                                       [&](const auto& d) { return d.line == j.line; });
        EXPECT_TRUE(found) << road << ": " << Kind_Name(kind) << " planted in line " << j.line;
        ++planted;
      }
    }
    std::printf("%s: %d wrong values planted\n", road.c_str(), planted);
    EXPECT_GT(planted, 0) << road;
  }
}

// The lines of the list that hold the text (numbered from 1 as the reader counts them).
std::vector<int> Lines_With(const std::string& list, const std::string& text) {
  std::vector<int> lines;
  for (std::size_t at = list.find(text); at != std::string::npos; at = list.find(text, at + 1)) {
    const int line = 1 + static_cast<int>(std::count(list.begin(), list.begin() + at, '\n'));
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }
  return lines;
}

// The results whose lines were mended print every operand they use where they stand, and each
// gives its value: the checker recomputes every line that holds them.
TEST(PrintedFormulas, MendedResultsFollowFromTheOperandsBesideThem) {
  const auto full = Full_Detail;
  const auto as_is = As_Is;
  const struct {
    const char* example;
    PositionChange change;
    const char* text;  // UTF-8
  } cases[] = {
      // The verdict of a plate with the resistances it divides by.
      {"S160_03", as_is, "((╠╬\\Ed╬r/╠╬\\Rd╬r)² + (Í╬\\Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = "},
      {"S160_03", as_is, "Nachweis: ╠╬\\Ed╬r/╠╬\\Rd╬r = "},
      // ρ_c of the column-like interaction beside the plate's ρ, and the resistance with ρ_c.
      {"S160_03", as_is, "endgültiger Abminderungsfaktor ╦╬\\c╬r = "},
      {"S160_03", full, "╠╬\\Rd╬r = ╦╬\\c╬r╬/.╬rf╬\\y╬r/└╬\\M1╬r = "},
      // The rail's effective length with I_rf and t_w, the web's s_w with the girder's r.
      {"F162_01", as_is, "l╬\\eff╬r = 3.25"},
      {"F162_01", as_is, "s╬\\w╬r = l╬\\eff╬r + 2╬/.╬rr = "},
      {"L163_01", as_is, "s╬\\w╬r = l╬\\eff╬r + 2╬/.╬rr = "},
      // The points at the weld of a welded rail with the local stresses they take there.
      {"F162_01", as_is, "an der Schweißnaht der Schiene: ú╠╬\\z,Ed╬r = |╠╬\\oz,rw╬r| = "},
      {"F162_01", as_is, "úÍ╬\\Ed╬r = úÍ╬\\xz╬r + 2╬/.╬rÍ╬\\o,rw╬r = "},
      // τ at the web root of the rolled girder over the web between the flanges.
      {"L163_01", as_is, "Í╬\\xz,Ed╬r = |V╬\\z,Ed╬r|/(h╬\\w╬r╬/.╬rt╬\\w╬r) = "},
      // The net flange of the rail fastening.
      {"F162_01", as_is, "A╬\\f╬r/(A╬\\f╬r-2╬/.╬rt╬\\f╬r╬/.╬rd╬\\0╬r) = "},
      // The flange width of the shear resistance with t_w, the whole flange under its own symbol.
      {"M160_02", full, "¥ + t╬\\w╬r = "},
      {"M160_02", full, "Gesamtbreite b╬\\f,eff╬r = "},
      // The M-N interaction with the forces of the combination.
      {"M160_02", as_is, "|N╬\\Ed╬r|/N╬\\Rd╬r + |M╬\\Ed╬r|/M╬\\Rd╬r = "},
      // η_1 of the load introduction from the elastic section.
      {"L163_01", frame_test::Load_Introduction_Under_Bending(1), "┴╬\\N,M╬r = |N╬\\Ed╬r|/N╬\\Rd╬r"},
      {"L163_01", frame_test::Load_Introduction_Under_Bending(1), "N╬\\Rd╬r = A╬/.╬rf╬\\y╬r"},
      {"L163_01", frame_test::Load_Introduction_Under_Bending(1), "W╬\\el╬r = I╬\\y╬r/max("},
      {"L163_01", frame_test::Load_Introduction_Under_Bending(1), "max(0."},
      // The double load's utilisation under its own load and resistance, η_2 of two wheels the
      // larger of both passes.
      {"L163_01", frame_test::Rail_On_The_Top_Flange(false), "2╬/.╬rF╬\\z,Ed╬r/F╬\\z,Rd,2╬r = "},
      {"L163_01", frame_test::Rail_On_The_Top_Flange(true),
       "┴╬\\2╬r = max(F╬\\z,Ed╬r/F╬\\z,Rd╬r, 2╬/.╬rF╬\\z,Ed╬r/F╬\\z,Rd,2╬r) = "},
      // The spreads through the girder and the load bearer with their own sections' values, the
      // effective length with the girder's flange.
      {"L163_01", as_is, "Lasteinzugsbreite durch den Träger s╬\\s╬r' = "},
      {"L163_01", as_is, "Lasteinzugslänge durch den Lastträger s╬\\s╬r = "},
      {"L163_01", as_is, "wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2╬/.╬rt╬\\f╬r = "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.example) + ": " + c.text);
    std::string list;
    printed_formulas::Report report;
    if (!Run_And_Check(c.example, c.change, &list, &report))
      GTEST_SKIP() << "the application number is fixed in this process";
    const std::vector<int> lines = Lines_With(list, Utf8_To_Cp850(c.text));
    ASSERT_FALSE(lines.empty()) << Cp850_To_Utf8(list);
    for (const int line : lines)
      EXPECT_NE(std::find(report.checked_lines.begin(), report.checked_lines.end(), line),
                report.checked_lines.end())
          << "line " << line << " not recomputed";
    for (const printed_formulas::Difference& d : report.differences)
      ADD_FAILURE() << printed_formulas::Describe(d);
  }
}

// A wrong copy of a printed value planted into a list is found: the lines that carry the value
// (or use it as an operand) no longer follow from their operands.
TEST(PrintedFormulas, PlantedWrongCopiesAreFound) {
  const auto full = Full_Detail;
  const auto as_is = As_Is;
  const PositionChange fatigue_below = [](DetailsPosition* p) {
    frame_test::Fatigue_With_Wheels_On_The_Bottom_Flange(p);
    Full_Detail(p);
  };
  const PositionChange wheels_below = [](DetailsPosition* p) {
    frame_test::Wheels_On_The_Bottom_Flange(p);
    Full_Detail(p);
  };
  const struct {
    const char* example;
    PositionChange change;
    const char* text;     // UTF-8; its first occurrence is planted
    const char* planted;  // UTF-8
    bool everywhere = false;  // every occurrence planted
  } cases[] = {
      // The wheels under the bottom flange in the fatigue check: a range with the local stress
      // of the flange, an equivalent range of σ_y, the end result.
      {"F162_01", fatigue_below, "ú╠╬\\x,Ed╬r = 79.2 N/mm²", "ú╠╬\\x,Ed╬r = 89.2 N/mm²"},
      {"F162_01", fatigue_below, "ú╠╬\\y,f╬r = 337.9 N/mm²", "ú╠╬\\y,f╬r = 357.9 N/mm²"},
      {"F162_01", fatigue_below, "╬tmax U = 2.428", "╬tmax U = 1.428"},
      // ... and in the load introduction: the superposed stress of point 0 and the bottom
      // flange's verdict.
      {"L163_01", wheels_below, ")+╠╬\\ux,Ed╬r(0) = 55.8 N/mm²", ")+╠╬\\ux,Ed╬r(0) = 65.8 N/mm²"},
      {"L163_01", wheels_below, "U = 0.740", "U = 0.640"},
      // A verdict together with every maximum that repeats it; the fatigue verdict of σ_z.
      {"L163_01", as_is, "= 0.400  <", "= 0.300  <", true},
      {"F162_01", as_is, "U╬\\ú╠z╬r = 1.314", "U╬\\ú╠z╬r = 1.214"},
      // A class limit raised by the stress.
      {"S160_03", full, "< 132.97 (", "< 122.97 ("},
      // σ_x of a combination at a point of the fatigue table: its range σ_x,max − σ_x,min.
      {"F162_01", as_is, "╬tLk╬t1:╬t╠╬\\x╬r = -49.3 N/mm²", "╬tLk╬t1:╬t╠╬\\x╬r = -59.3 N/mm²"},
      // An equivalent range Δτ_f = Δτ_Ed·λ_τ+.
      {"F162_01", as_is, "úÍ╬\\f╬r = 10.3 N/mm²", "úÍ╬\\f╬r = 12.3 N/mm²"},
      // τ_xz at the web root, in its own line and as the operand of σ_v.
      {"L163_01", as_is, "= 45.1 N/mm²,  V╬\\z,Ed╬r", "= 35.1 N/mm²,  V╬\\z,Ed╬r"},
      {"L163_01", full, "Schubspannung Í╬\\xz,Ed╬r = 45.1 N/mm²",
       "Schubspannung Í╬\\xz,Ed╬r = 35.1 N/mm²"},
      {"L163_01", full, ")╬/1/2╬r = 94.1 N/mm²", ")╬/1/2╬r = 104.1 N/mm²"},
      // The critical plate stress with its k_σ.
      {"B160_01", as_is, "= 479.5 N/mm²,  ╠╬\\E╬r", "= 483.0 N/mm²,  ╠╬\\E╬r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.example) + ": " + c.planted);
    std::string list;
    printed_formulas::Report report;
    if (!Run_And_Check(c.example, c.change, &list, &report))
      GTEST_SKIP() << "the application number is fixed in this process";
    for (const printed_formulas::Difference& d : report.differences)
      ADD_FAILURE() << "before planting: " << printed_formulas::Describe(d);
    std::string error;
    const std::string text = Utf8_To_Cp850(c.text);
    const std::size_t at = list.find(text);
    ASSERT_NE(at, std::string::npos) << Cp850_To_Utf8(list);
    const std::string planted = Utf8_To_Cp850(c.planted);
    for (std::size_t k = at; k != std::string::npos; k = list.find(text, k + planted.size())) {
      list.replace(k, text.size(), planted);
      if (!c.everywhere) break;
    }
    ASSERT_TRUE(printed_formulas::Check_Print_List(list, &report, &error)) << error;
    EXPECT_FALSE(report.differences.empty());
  }
}

}  // namespace
