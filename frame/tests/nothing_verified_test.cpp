// No "Nachweis erbracht" without the check it stands for: a girder whose section has no values
// is an input error that names it; a web without an end post is checked with χ_w of the
// non-rigid end post; a load-introduction position whose switches or loads leave nothing to check
// says so in its end result.
#include "codepage/codepage.h"
#include "frame/tests/changed_examples.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "position/load_tables.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/position_record.h"
#include "sections/profile_record.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using frame_test::Has;
using frame_test::ProgramRun;
using testing_support::TempDir;

// The program's print list of the example changed as given; skipped where the application
// number of this process is fixed.
bool Changed_List(const char* example, const std::function<void(DetailsPosition*)>& change,
         std::string* list) {
  TempDir dir;
  ProgramRun run;
  if (!frame_test::Run_Changed(dir, example, change, run)) return false;
  EXPECT_TRUE(run.listed) << example;
  *list = run.list;
  return true;
}

// The number printed after the text on its line, or -1 when the list has no such text.
double Number_After(const std::string& list, const std::string& utf8) {
  const std::string text = Utf8_To_Cp850(utf8);
  const std::size_t at = list.find(text);
  if (at == std::string::npos) return -1.0;
  return std::strtod(list.c_str() + at + text.size(), nullptr);
}

const char* const kSatisfied = "Nachweis erbracht";
const char* const kNothingVerified = "Nachweis wird nicht geführt";

// The girder's section taken from the section descriptor: the position holds no description of
// it, so the section has no values. Before, the checks ran with A = 0 and I = 0 and gave
// "Nachweis erbracht" (B160_01: U = 0.000, also under M_y,Ed = 45 000 kNm; S160_03: 0.186).
TEST(NothingVerified, AGirderSectionWithoutValuesIsAnInputErrorThatNamesIt) {
  const struct {
    const char* example;
    double M_y_Ed;  // Nmm, 0: the example's loads
  } cases[] = {{"B160_01", 0.0}, {"B160_01", 45000.0e6}, {"S160_03", 0.0}, {"F162_01", 0.0},
               {"L163_01", 0.0}};
  for (const auto& c : cases) {
    std::string list;
    const bool ran = Changed_List(c.example, [&c](DetailsPosition* p) {
      p->girder.source = kProfileDescriptor;
      if (c.M_y_Ed != 0.0) p->main_rows[0].M_y_Ed = c.M_y_Ed;
    }, &list);
    if (!ran) GTEST_SKIP() << "the application number is fixed in this process";
    SCOPED_TRACE(c.example);
    EXPECT_TRUE(Has(list, "Fehler: Trägerprofil: Querschnittswerte nicht ermittelbar"))
        << Cp850_To_Utf8(list);
    EXPECT_TRUE(Has(list, "Fehler in den Eingabedaten"));
    EXPECT_FALSE(Has(list, kSatisfied));
    // Nothing is computed from it: no section values of 0, no unrelated failure of the checks.
    EXPECT_FALSE(Has(list, "A = 0.00 cm²"));
    EXPECT_FALSE(Has(list, "Fehler bei der Berechnung"));
  }
}

// S160_03 (reduced stress method) without an end post under V_z,Ed = 2500 kN. EN 1993-1-5
// Table 5.1 knows no χ_w = 0: a web without an end post takes the column "non-rigid end post",
// χ_w = η for λ̄_w < 0.83/η and 0.83/λ̄_w above; with a rigid end post 1.37/(0.7 + λ̄_w) from
// λ̄_w = 1.08 on. The method takes one slenderness λ̄_p = λ̄_w for every component (10(5)), so
// each printed χ_w is 0.83/λ̄_p of its panel where λ̄_p ≥ 0.83/η, and never above that of the
// rigid end post. Before, χ_w = 0 dropped the shear term and the girder "verified" at 0.817
// (rigid end post 1.371, "nicht gewährleistet"); without an end post the utilisation is at
// least that of the rigid one.
TEST(NothingVerified, AWebWithoutEndPostTakesTheNonRigidColumn) {
  const auto shear = [](int end_post) {
    return [end_post](DetailsPosition* p) {
      p->buckling.end_post = end_post;
      p->main_rows[0].V_z_Ed = 2500.0e3;
      p->print_options.result_detail = 1;
    };
  };
  std::string none, rigid;
  if (!Changed_List("S160_03", shear(0), &none) || !Changed_List("S160_03", shear(1), &rigid))
    GTEST_SKIP() << "the application number is fixed in this process";
  EXPECT_FALSE(Has(none, kSatisfied)) << Cp850_To_Utf8(none);
  EXPECT_TRUE(Has(none, "Tragfähigkeit nicht gewährleistet"));
  EXPECT_FALSE(Has(none, "Abminderungsfaktor ╝╬\\w╬r = 0\n"));
  const double u_none = Number_After(none, "╬tmax U = ");
  const double u_rigid = Number_After(rigid, "╬tmax U = ");
  EXPECT_GT(u_rigid, 1.0);
  EXPECT_GE(u_none, u_rigid - 0.0005);
  // Every χ_w of the list is 0.83/λ̄_p of its panel (or η below 0.83/η).
  int shown = 0;
  for (std::size_t at = none.find(Utf8_To_Cp850("Abminderungsfaktor ╝╬\\w╬r = "));
       at != std::string::npos;
       at = none.find(Utf8_To_Cp850("Abminderungsfaktor ╝╬\\w╬r = "), at + 1)) {
    const std::size_t line = none.rfind('\n', at);
    const std::string before = none.substr(0, line == std::string::npos ? 0 : line);
    const std::string slenderness = Utf8_To_Cp850("(║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = ");
    const std::size_t l = before.rfind(slenderness);
    ASSERT_NE(l, std::string::npos);
    const double lambda = std::strtod(before.c_str() + l + slenderness.size(), nullptr);
    const std::string rest = none.substr(at, none.find('\n', at) - at);
    const std::string formula = Utf8_To_Cp850("0.83/┼╬\\w╬r = ");
    if (rest.find(formula) == std::string::npos) continue;  // η, below 0.83/η
    const double chi = std::strtod(rest.c_str() + rest.find(formula) + formula.size(), nullptr);
    EXPECT_NEAR(chi, 0.83 / lambda, 0.0011) << Cp850_To_Utf8(rest);
    ++shown;
  }
  EXPECT_GT(shown, 0) << Cp850_To_Utf8(none);
}

// L163_01 (a bending girder HE 300 B under a crossing girder) whose switches or loads leave
// nothing to check: the end result says that nothing was verified, in a line of its own, and
// never "Nachweis erbracht"; "keine Belastung" only where nothing acts at all.
TEST(NothingVerified, ALoadIntroductionWithNothingToCheckSaysSo) {
  const struct {
    const char* what;
    std::function<void(DetailsPosition*)> change;
    const char* not_calculated;  // the label of the check's "Berechnung nicht durchgeführt"
  } cases[] = {
      {"both checks off under a load of 1000 kN",
       [](DetailsPosition* p) {
         p->load_introduction.check_uls = 0;
         p->load_introduction.check_transverse = 0;
         p->transverse_loads.F_z_Ed_uls = 1000.0e3;
       },
       nullptr},
      {"ribs, the ultimate check off, 100 kN",
       [](DetailsPosition* p) {
         p->transverse_stiffeners = 1;
         p->transverse_spacing = 1000.0;
         p->load_introduction.with_ribs = 1;
         p->load_introduction.full_height_ribs = 1;
         p->load_introduction.check_uls = 0;
       },
       nullptr},
      {"no transverse load under V_z,Ed 5000 kN, M_y,Ed 900 kNm",
       [](DetailsPosition* p) {
         p->transverse_loads.F_z_Ed = p->transverse_loads.F_z_Ed_uls = 0.0;
         p->ultimate_rows[0].V_z_Ed = 5000.0e3;
         p->ultimate_rows[0].M_y_Ed = 900.0e6;
       },
       "keine Querlast"},
      {"no load at all",
       [](DetailsPosition* p) {
         p->transverse_loads.F_z_Ed = p->transverse_loads.F_z_Ed_uls = 0.0;
         p->ultimate_rows[0].V_z_Ed = p->ultimate_rows[0].M_y_Ed = 0.0;
       },
       "keine Belastung"},
  };
  for (const auto& c : cases) {
    std::string list;
    if (!Changed_List("L163_01", c.change, &list)) GTEST_SKIP() << "the application number is fixed";
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Has(list, "Fehler in den Eingabedaten")) << Cp850_To_Utf8(list);
    EXPECT_FALSE(Has(list, kSatisfied)) << Cp850_To_Utf8(list);
    EXPECT_FALSE(Has(list, "╬tmax U = "));
    EXPECT_TRUE(Has(list, kNothingVerified)) << Cp850_To_Utf8(list);
    const std::string label = c.not_calculated != nullptr ? c.not_calculated : "";
    for (const char* text : {"keine Belastung", "keine Querlast"})
      EXPECT_EQ(Has(list, std::string(text) + ": Berechnung nicht durchgeführt"), label == text)
          << text;
  }
}

// The same end result in the other applications: F162_01 and B160_01 without loads.
TEST(NothingVerified, AFatigueOrBucklingPositionWithNothingToCheckSaysSo) {
  const struct {
    const char* example;
    std::function<void(DetailsPosition*)> change;
  } cases[] = {
      {"F162_01",
       [](DetailsPosition* p) {
         for (int i = 0; i < p->main_count; ++i) p->main_rows[i] = LoadCombinationRow{};
         p->transverse_loads.F_z_Ed = 0.0;
       }},
      {"B160_01",
       [](DetailsPosition* p) {
         for (int i = 0; i < p->main_count; ++i) p->main_rows[i] = LoadCombinationRow{};
       }},
  };
  for (const auto& c : cases) {
    std::string list;
    if (!Changed_List(c.example, c.change, &list)) GTEST_SKIP() << "the application number is fixed";
    SCOPED_TRACE(c.example);
    EXPECT_FALSE(Has(list, "Fehler in den Eingabedaten")) << Cp850_To_Utf8(list);
    EXPECT_FALSE(Has(list, kSatisfied)) << Cp850_To_Utf8(list);
    EXPECT_TRUE(Has(list, kNothingVerified)) << Cp850_To_Utf8(list);
  }
}

}  // namespace
