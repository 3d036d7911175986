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
  std::printf("%s: %d formulas recomputed, %d with operands not printed where they stand\n",
              name.c_str(), report.checked, report.unresolved);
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

// Each example at the full detail with the additional information, and the positions of the
// tests of the derivations (frame/tests/checked_positions.h) at the standard and the full detail.
TEST(PrintedFormulas, PositionsBuiltForTheChecks) {
  const std::vector<frame_test::BuiltForTheChecks> positions =
      frame_test::Positions_Built_For_The_Checks();
  for (const auto& p : positions) {
    TempDir dir;
    ProgramRun run;
    if (!frame_test::Run_Changed(dir, p.example, p.change, run))
      GTEST_SKIP() << "the application number is fixed in this process";
    ASSERT_TRUE(run.listed) << p.example << ", " << p.what;
    EXPECT_EQ(Differences(std::string(p.example) + ", " + p.what, run.list), "")
        << p.example << ", " << p.what;
    // The road was taken: no input error stopped it.
    EXPECT_FALSE(frame_test::Has(run.list, "Fehler in den Eingabedaten"))
        << p.example << ", " << p.what << "\n" << Cp850_To_Utf8(run.list);
    if (p.road != nullptr) {
      EXPECT_TRUE(frame_test::Has(run.list, p.road)) << p.example << ", " << p.what;
    }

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
  const struct {
    const char* example;
    PositionChange change;
    const char* text;     // UTF-8; its first occurrence is planted
    const char* planted;  // UTF-8
  } cases[] = {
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
    list.replace(at, text.size(), Utf8_To_Cp850(c.planted));
    ASSERT_TRUE(printed_formulas::Check_Print_List(list, &report, &error)) << error;
    EXPECT_FALSE(report.differences.empty());
  }
}

}  // namespace
