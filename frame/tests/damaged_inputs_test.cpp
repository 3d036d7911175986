// Damaged and mistyped inputs, run through the program itself (with its real checks) or through
// the readers of the position file: no "Nachweis erbracht" for what was not checked.
#include "frame/position_file.h"

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/position_record.h"
#include "frame/startup_state.h"
#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/program_runs.h"
#include "nad/sets/active_set.h"
#include "nad/sets/nad_set.h"
#include "nad/sets/set_files.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "position/load_tables.h"
#include "sections/profile_record.h"
#include "platform/zuzivazevu/environment.h"
#include "testing/golden.h"
#include "viewer/print_list_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::Long_Digit_Run_Line;
using testing_support::Non_Finite_Number_Line;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

const std::string kEnv = DETAILS_ENV_DIR;
const std::string kExamples = kEnv + "/../examples";

using frame_test::Application_Of;
using frame_test::Has;
using frame_test::In_Application;
using frame_test::kSkipped;
using frame_test::ProgramRun;
using frame_test::Run_Changed;
using frame_test::Run_Program;
using frame_test::Write_Changed_Example;

bool Write_File(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// Every partial factor the application divides by, λ and an own detail category, each mistyped:
// an input error that names the field, and no verdict of a check that was made with it.
TEST(DamagedInputs, FactorsAndResistancesThatCannotDivideAreInputErrorsNamingTheField) {
  const double nan = std::nan("");
  struct Case {
    const char* example;
    const char* field;  // the print list's name of the field (UTF-8)
    std::function<void(DetailsPosition*, double)> set;
    std::vector<double> values;
  };
  auto factor = [](double SafetyFactors::*gamma) {
    return [gamma](DetailsPosition* p, double v) {
      p->safety_factors.standard = 0;
      p->safety_factors.*gamma = v;
    };
  };
  auto own_lambda = [](DetailsPosition* p, double v) {
    FatigueParams& f = p->fatigue;
    f.lambdas_from_crane_class = 0;
    f.lambda_tau = f.lambda_sigma_plus = f.lambda_tau_plus = 1.0;
    f.lambda_sigma = v;
  };
  auto own_category = [](DetailsPosition* p, double v) {
    FatigueParams& f = p->fatigue;
    f.standard_categories = 0;
    for (int i = 0; i < f.count; ++i) f.points[i].dsigma_x_rd = v;
  };
  const Case cases[] = {
      {"B160_01", "└╬\\M0╬r", factor(&SafetyFactors::gamma_M0), {0.0, -1.0, nan}},
      {"B160_01", "└╬\\M1╬r", factor(&SafetyFactors::gamma_M1),
       {0.0, -1.0, nan, 10.0001, 1e15, 1e308}},
      {"L163_01", "└╬\\M0╬r", factor(&SafetyFactors::gamma_M0), {0.0, -1.0, nan}},
      {"L163_01", "└╬\\M1╬r", factor(&SafetyFactors::gamma_M1), {0.0, -1.0, nan}},
      {"L163_01", "└╬\\M2╬r", factor(&SafetyFactors::gamma_M2), {0.0, -1.0, nan, 11.0}},
      {"L163_01", "└╬\\M,ser╬r", factor(&SafetyFactors::gamma_M_ser), {0.0, -1.0, nan}},
      {"F162_01", "└╬\\Mf╬r",
       [](DetailsPosition* p, double v) {
         p->fatigue.gamma_mf_standard = 0;
         p->fatigue.gamma_mf = v;
       },
       {0.0, -1.0, nan}},
      {"F162_01", "┼╬\\╠╬r", own_lambda, {0.0, -1.0}},
      {"F162_01", "Kerbpunkt 1: ú╠╬\\x,Rd╬r", own_category, {-71.0}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    for (double value : c.values) {
      const std::string label = std::string(c.example) + " " + c.field + " = " +
                                std::to_string(value);
      const int written = In_Application(Application_Of(c.example), [&] {
        return Write_Changed_Example(dir.path(), c.example, [&](DetailsPosition* p) {
          c.set(p, value);
        });
      });
      if (written == kSkipped) GTEST_SKIP() << "the application number is fixed in this process";
      ASSERT_EQ(written, 0) << label;
      const ProgramRun run = Run_Program(dir.path(), c.example, kEnv);
      ASSERT_TRUE(run.listed) << label;
      EXPECT_TRUE(Has(run.list, "Fehler in den Eingabedaten")) << label;
      EXPECT_TRUE(Has(run.list, c.field)) << label;
      EXPECT_FALSE(Has(run.list, "Nachweis erbracht")) << label;
      EXPECT_EQ(Non_Finite_Number_Line(run.list), "") << label;
      EXPECT_EQ(Long_Digit_Run_Line(run.list), "") << label;
    }
  }
}

// Own detail categories of 0 or next to 0 at every point verify no point: the fatigue check is
// not passed. The examples with their own factors keep their print lists.
TEST(DamagedInputs, AFatigueCheckWithoutAVerifiedPointIsNotPassed) {
  TempDir dir;
  for (double category : {0.0, 1e-6}) {
    const int written = In_Application(162, [&] {
      return Write_Changed_Example(dir.path(), "F162_01", [&](DetailsPosition* p) {
        FatigueParams& f = p->fatigue;
        f.standard_categories = 0;
        for (int i = 0; i < f.count; ++i) {
          f.points[i].dsigma_x_rd = f.points[i].dsigma_z_rd = f.points[i].dtau_rd = category;
        }
      });
    });
    if (written == kSkipped) GTEST_SKIP() << "the application number is fixed in this process";
    ASSERT_EQ(written, 0);
    const ProgramRun run = Run_Program(dir.path(), "F162_01", kEnv);
    ASSERT_TRUE(run.listed) << category;
    EXPECT_FALSE(Has(run.list, "Nachweis erbracht")) << category;
    EXPECT_TRUE(Has(run.list, "Der Nachweis konnte nicht erbracht werden")) << category;
  }
}

// A web thickness damaged to 1e308 and a flange width that is no number stop before anything is
// computed from them; neither prints a verdict or a value as nan. (A library girder takes its
// dimensions from the profile table: the girders here are parametric.)
TEST(DamagedInputs, SectionDimensionsThatAreNoNumbersStopWithoutAVerdict) {
  struct Case {
    const char* example;
    double ProfileRecord::*dimension;
    double value;
  };
  const Case cases[] = {{"S160_03", &ProfileRecord::t_w, 1e308},
                        {"S160_03", &ProfileRecord::b_fo, std::nan("")},
                        {"L163_01", &ProfileRecord::b_fo, std::nan("")}};
  TempDir dir;
  for (const Case& c : cases) {
    const int written = In_Application(Application_Of(c.example), [&] {
      return Write_Changed_Example(dir.path(), c.example, [&](DetailsPosition* p) {
        p->girder.source = kProfileParametric;
        p->girder.*c.dimension = c.value;
      });
    });
    if (written == kSkipped) GTEST_SKIP() << "the application number is fixed in this process";
    ASSERT_EQ(written, 0);
    const ProgramRun run = Run_Program(dir.path(), c.example, kEnv);
    ASSERT_TRUE(run.listed) << c.example;
    EXPECT_TRUE(Has(run.list, "Fehler in den Eingabedaten") ||
                Has(run.list, "Querschnittswerte nicht ermittelbar"))
        << c.example;
    EXPECT_TRUE(Has(run.list, "Trägerprofil: Abmessung")) << c.example;
    EXPECT_FALSE(Has(run.list, "Nachweis erbracht")) << c.example;
    EXPECT_FALSE(Has(run.list, "Nachweis nicht erforderlich")) << c.example;
    EXPECT_EQ(Non_Finite_Number_Line(run.list), "") << c.example;
  }
}

// A number as a label shows it.
std::string Shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A dimension as an input error prints it: "-5.0".
std::string Shown_Millimetres(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Whether the print list's own viewer reads the list.
bool Viewer_Reads(const std::string& list) {
  print_list_view::PrintListDocument document;
  std::string error;
  const bool read = print_list_view::Parse_Print_List(list, &document, &error);
  EXPECT_EQ(error, "");
  return read;
}

// A damaged copy of an example and the field its input error names (print-list form, UTF-8).
struct Damage {
  const char* example;
  std::string label;
  std::function<void(DetailsPosition*)> change;
  std::string field;
};

// Each damage is an input error that names its field; no verdict of a check made with it, and no
// number printed as nan, inf or a run of digits.
bool Expect_Input_Errors(const std::vector<Damage>& damages) {
  TempDir dir;
  for (const Damage& d : damages) {
    ProgramRun run;
    if (!Run_Changed(dir, d.example, d.change, run)) return false;
    const std::string label = std::string(d.example) + " " + d.label;
    EXPECT_TRUE(run.listed) << label;
    EXPECT_TRUE(Has(run.list, d.field)) << label << "\n" << Cp850_To_Utf8(run.list);
    EXPECT_TRUE(Has(run.list, "Fehler in den Eingabedaten")) << label;
    EXPECT_FALSE(Has(run.list, "Nachweis erbracht")) << label;
    EXPECT_EQ(Non_Finite_Number_Line(run.list), "") << label;
    EXPECT_EQ(Long_Digit_Run_Line(run.list), "") << label;
    EXPECT_TRUE(Viewer_Reads(run.list)) << label;
  }
  return true;
}

LoadCombinationRow& First_Row(DetailsPosition* p) { return p->main_rows[0]; }

// A load that is not a number would drop out of every comparison and leave a check that passes;
// a wheel load below 0 would lift the wheel off the rail. Each is an input error naming the
// combination or the load; the protocol prints none of them.
TEST(DamagedInputs, LoadsThatAreNoNumbersOrActUpwardsAreInputErrorsNamingTheLoad) {
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  std::vector<Damage> damages;
  struct Force {
    double LoadCombinationRow::*value;
    const char* name;
  };
  for (const Force& f : {Force{&LoadCombinationRow::N_Ed, "N╬\\Ed╬r"},
                         Force{&LoadCombinationRow::M_y_Ed, "M╬\\y,Ed╬r"},
                         Force{&LoadCombinationRow::V_z_Ed, "V╬\\z,Ed╬r"}}) {
    for (double v : {nan, inf, -inf}) {
      damages.push_back({"B160_01", std::string(f.name) + " = " + std::to_string(v),
                         [f, v](DetailsPosition* p) { First_Row(p).*f.value = v; },
                         std::string("Fehler: Lk 1: ") + f.name + " ungültig"});
    }
  }
  for (double v : {nan, -inf}) {
    damages.push_back({"F162_01", "F_z,Ed = " + std::to_string(v),
                       [v](DetailsPosition* p) { p->transverse_loads.F_z_Ed = v; },
                       "Fehler: F╬\\z,Ed╬r ungültig"});
    damages.push_back({"L163_01", "F_z,Ed,GZT = " + std::to_string(v),
                       [v](DetailsPosition* p) { p->transverse_loads.F_z_Ed_uls = v; },
                       "Fehler: F╬\\z,Ed,GZT╬r ungültig"});
  }
  damages.push_back({"F162_01", "F_z,Ed = -79.6 kN",
                     [](DetailsPosition* p) { p->transverse_loads.F_z_Ed = -79.6e3; },
                     "Fehler: F╬\\z,Ed╬r darf nicht kleiner als 0 sein"});
  damages.push_back({"L163_01", "F_z,Ed,GZT = -100 kN",
                     [](DetailsPosition* p) { p->transverse_loads.F_z_Ed_uls = -1e5; },
                     "Fehler: F╬\\z,Ed,GZT╬r darf nicht kleiner als 0 sein"});
  if (!Expect_Input_Errors(damages)) GTEST_SKIP() << "the application number is fixed in this process";
}

// A web thickness of 0 or below builds no girder in any application: an input error that names
// it, for the parametric girders of fatigue and load introduction too.
TEST(DamagedInputs, ADimensionThatBuildsThePartIsAboveZero) {
  std::vector<Damage> damages;
  for (const char* example : {"B160_01", "S160_03", "F162_01", "L163_01"}) {
    for (double t_w : {0.0, -5.0}) {
      damages.push_back({example, "t_w = " + std::to_string(t_w),
                         [t_w](DetailsPosition* p) {
                           p->girder.source = kProfileParametric;
                           p->girder.t_w = t_w;
                         },
                         "Fehler: Trägerprofil: Abmessung t╬\\w╬r = " + Shown_Millimetres(t_w) +
                             " mm muss größer als 0 sein"});
    }
  }
  if (!Expect_Input_Errors(damages)) GTEST_SKIP() << "the application number is fixed in this process";
}

// A welded I-girder with one flange thickness left empty takes the other flange's thickness when
// its profile is checked, as stored positions may rely on; a thickness below 0 is an input error.
TEST(DamagedInputs, AnEmptyFlangeThicknessTakesTheOtherOneAndANegativeOneIsAnError) {
  TempDir dir;
  ProgramRun empty;
  if (!Run_Changed(dir, "B160_01", [](DetailsPosition* p) { p->girder.t_fu = 0.0; }, empty)) {
    GTEST_SKIP() << "the application number is fixed in this process";
  }
  ASSERT_TRUE(empty.listed);
  EXPECT_FALSE(Has(empty.list, "Fehler in den Eingabedaten")) << Cp850_To_Utf8(empty.list);
  EXPECT_TRUE(Has(empty.list, "Nachweis erbracht")) << Cp850_To_Utf8(empty.list);
  std::vector<Damage> damages;
  damages.push_back({"B160_01", "t_fu = -15",
                     [](DetailsPosition* p) { p->girder.t_fu = -15.0; },
                     "Fehler: Trägerprofil: Abmessung t╬\\fu╬r = -15.0 mm muss größer als 0 sein"});
  damages.push_back({"B160_01", "t_fo = t_fu = 0",
                     [](DetailsPosition* p) { p->girder.t_fo = p->girder.t_fu = 0.0; },
                     "Fehler: Trägerprofil: Abmessung t╬\\fo╬r = 0.0 mm muss größer als 0 sein"});
  EXPECT_TRUE(Expect_Input_Errors(damages));
}

// A value that no check takes (a stiffener group of count 0, a switched-off notch point) neither
// removes the input protocol nor reaches the print list: the list is the undamaged one.
TEST(DamagedInputs, AValueOfAFieldNotInUseLeavesTheListAsItWas) {
  constexpr double huge = HUGE_VAL;  // 1e309 as the position file reads it
  struct Case {
    const char* example;
    const char* label;
    std::function<void(DetailsPosition*)> prepare;  // for both runs
    std::function<void(DetailsPosition*)> damage;
  };
  auto unused_group = [](DetailsPosition* p) -> StiffenerGroup& {
    for (StiffenerGroup& g : p->stiffener_groups)
      if (g.count <= 0) return g;
    return p->stiffener_groups[2];
  };
  const Case cases[] = {
      {"B160_01", "stiffener group of count 0",
       [&](DetailsPosition* p) { unused_group(p).count = 0; },
       [&](DetailsPosition* p) {
         StiffenerGroup& g = unused_group(p);
         g.section.t_w = g.first_distance = g.further_value = huge;
       }},
      {"S160_03", "stiffener group of count 0",
       [&](DetailsPosition* p) { unused_group(p).count = 0; },
       [&](DetailsPosition* p) { unused_group(p).section.h = huge; }},
      {"F162_01", "switched-off notch point",
       [](DetailsPosition* p) {
         p->fatigue.standard_categories = 0;
         p->fatigue.points[1].switched_on = 0;
       },
       [](DetailsPosition* p) { p->fatigue.points[1].dsigma_x_rd = huge; }},
      {"L163_01", "transverse stiffener switched off",
       [](DetailsPosition* p) { p->transverse_stiffeners = 0; },
       [](DetailsPosition* p) {
         p->transverse_cut_out = p->transverse_weld_flange = p->transverse_weld_web = huge;
         p->transverse_section.t_w = huge;
       }},
  };
  TempDir dir;
  for (const Case& c : cases) {
    ProgramRun undamaged, damaged;
    if (!Run_Changed(dir, c.example, c.prepare, undamaged)) GTEST_SKIP();
    ASSERT_TRUE(Run_Changed(dir, c.example,
                            [&](DetailsPosition* p) {
                              c.prepare(p);
                              c.damage(p);
                            },
                            damaged));
    ASSERT_TRUE(undamaged.listed) << c.example;
    EXPECT_TRUE(Has(undamaged.list, "Eingabeprotokoll")) << c.example;
    EXPECT_EQ(damaged.list, undamaged.list) << c.example << ": " << c.label;
    EXPECT_EQ(damaged.output, undamaged.output) << c.example << ": " << c.label;
  }
}

// The shipped annex set read from the environment folder.
std::unique_ptr<NADSet> Shipped_Set(const std::string& env, const char* name) {
  auto set = std::make_unique<NADSet>();
  Default_NAD_Set(set.get());
  std::FILE* in = std::fopen((env + "/NAD/" + name + ".NAD").c_str(), "r");
  if (in == nullptr) return nullptr;
  const int read = Read_NAD_File(in, set.get());
  std::fclose(in);
  return read == 1 ? std::move(set) : nullptr;
}

// Every γ_M of EN 1993 in the shipped annex sets.
std::vector<double> Shipped_Partial_Factors() {
  std::vector<double> factors;
  for (const char* name : {"Standard", "Deutschland"}) {
    const auto set = Shipped_Set(kEnv, name);
    if (!set) return {};
    const EC3_1Parameters& a = set->ec3.part1;
    const EC3_8Parameters& b = set->ec3.part8;
    for (double g : {a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M0_accidental,
                     a.gamma_M1_accidental, a.gamma_M2_accidental, a.gamma_M_fi, b.gamma_M3,
                     b.gamma_M4, b.gamma_M5, b.gamma_M6_ser, b.gamma_M7, b.gamma_M3_ser,
                     b.gamma_Mf_low_tolerant, b.gamma_Mf_low_safe_life, b.gamma_Mf_high_tolerant,
                     b.gamma_Mf_high_safe_life, b.gamma_M_ser, b.gamma_Mu}) {
      factors.push_back(g);
    }
  }
  return factors;
}

// The input check refuses a partial factor above 10: every one the shipped annexes give lies
// between 1.0 and 1.35.
TEST(DamagedInputs, EveryPartialFactorOfTheShippedAnnexesLiesWellBelowTheBound) {
  const std::vector<double> factors = Shipped_Partial_Factors();
  ASSERT_EQ(factors.size(), 38u);
  for (double g : factors) {
    EXPECT_GE(g, 1.0);
    EXPECT_LE(g, 1.35);
  }
}

// What can be checked keeps its result: tension with bending leaves the axial term out as
// nothing is compressed by it, the largest partial factor of the shipped annexes is accepted, and
// a wheel load of 0 is no load.
TEST(DamagedInputs, LoadsAndFactorsThatCanBeCheckedKeepTheirResult) {
  TempDir dir;
  ProgramRun run;
  if (!Run_Changed(dir, "B160_01",
                   [](DetailsPosition* p) {
                     First_Row(p).N_Ed = 1e6;
                     First_Row(p).M_y_Ed = 1.5e9;
                   },
                   run)) {
    GTEST_SKIP() << "the application number is fixed in this process";
  }
  ASSERT_TRUE(run.listed);
  EXPECT_TRUE(Has(run.list, "Nachweis erbracht")) << Cp850_To_Utf8(run.list);
  EXPECT_TRUE(Has(run.list, "Nachweis nicht erforderlich"));
  EXPECT_TRUE(Has(run.list, "|M╬\\Ed╬r|/M╬\\Rd╬r = 0.726  <  1")) << Cp850_To_Utf8(run.list);

  const std::vector<double> factors = Shipped_Partial_Factors();
  ASSERT_FALSE(factors.empty());
  const double largest = *std::max_element(factors.begin(), factors.end());
  ASSERT_TRUE(Run_Changed(dir, "B160_01",
                          [largest](DetailsPosition* p) {
                            p->safety_factors.standard = 0;
                            p->safety_factors.gamma_M1 = largest;
                          },
                          run));
  EXPECT_FALSE(Has(run.list, "Fehler in den Eingabedaten")) << Cp850_To_Utf8(run.list);
  EXPECT_FALSE(Has(run.list, "Fehler bei der Berechnung")) << largest;
  // 0.953 of the example with γ_M1 = 1.1 becomes 1.170: a result, not an error.
  EXPECT_TRUE(Has(run.list, "U = 1.170  >  1")) << largest;
  EXPECT_TRUE(Has(run.list, "Tragfähigkeit nicht gewährleistet")) << largest;

  ASSERT_TRUE(Run_Changed(dir, "F162_01", [](DetailsPosition* p) { p->transverse_loads.F_z_Ed = 0.0; },
                          run));
  EXPECT_FALSE(Has(run.list, "Fehler in den Eingabedaten")) << Cp850_To_Utf8(run.list);
  EXPECT_TRUE(Has(run.list, "Nachweis erbracht") ||
              Has(run.list, "Der Nachweis konnte nicht erbracht werden"));

  ASSERT_TRUE(Run_Changed(dir, "L163_01",
                          [](DetailsPosition* p) { p->transverse_loads.F_z_Ed_uls = 0.0; }, run));
  EXPECT_FALSE(Has(run.list, "Fehler in den Eingabedaten")) << Cp850_To_Utf8(run.list);
}

// η of the annex divides the slenderness limits of shear buckling: an annex whose η is 0, below
// 0 or no number stops the check with its name.
TEST(DamagedInputs, AnEtaOfTheAnnexThatCannotDivideIsAnInputError) {
  TempDir dir;
  const std::string env = dir.file("env");
  std::filesystem::copy(kEnv, env, std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(kExamples + "/B160_01.INP", dir.file("B160_01.INP"));
  for (double eta : {0.0, -1.2, std::nan("")}) {
    for (const char* set : {"Standard", "Deutschland"}) {
      const std::string file = env + "/NAD/" + set + ".NAD";
      const auto annex = Shipped_Set(kEnv, set);
      ASSERT_TRUE(annex) << set;
      annex->ec3.part8.eta = eta;
      std::FILE* out = std::fopen(file.c_str(), "w");
      ASSERT_NE(out, nullptr);
      ASSERT_GE(Write_NAD_File(out, annex.get()), 0);
      ASSERT_EQ(std::fclose(out), 0);
    }
    const ProgramRun run = Run_Program(dir.path(), "B160_01", env);
    ASSERT_TRUE(run.listed) << eta;
    EXPECT_TRUE(Has(run.list, "Beiwert des nationalen Anhangs (EN 1993-1-5) ┴ muss größer als 0 sein"))
        << eta << "\n" << Cp850_To_Utf8(run.list);
    EXPECT_FALSE(Has(run.list, "Nachweis erbracht")) << eta;
    EXPECT_EQ(Non_Finite_Number_Line(run.list), "") << eta;
  }
}

// A number beyond any structure (a load beyond 1e9 kN or kNm, a given stress beyond 1e6 N/mm², an
// own detail category above 1000 N/mm², a length beyond 100 m) would give results of no sense or
// none at all (1e300 N gives "U = inf"): an input error naming the field, and the list shows no
// input as a run of digits or in a form the viewer refuses.
TEST(DamagedInputs, NumbersBeyondTheBoundOfTheirFieldAreInputErrorsNamingIt) {
  std::vector<Damage> damages;
  const std::string beyond = " darf betragsmäßig nicht größer als ";
  damages.push_back({"S160_03", "t_w = 1e308", [](DetailsPosition* p) { p->girder.t_w = 1e308; },
                     "Fehler: Trägerprofil: Abmessung t╬\\w╬r = 1.0e+308 mm > größte Dicke der "
                     "Stahlgüte S355 = 80.0 mm"});
  for (double n : {1e200, -1e200, -1.1e12}) {
    damages.push_back({"B160_01", "N_Ed = " + Shown(n) + " N",
                       [n](DetailsPosition* p) { First_Row(p).N_Ed = n; },
                       "Fehler: Lk 1: N╬\\Ed╬r" + beyond + "10╬/9╬r kN sein"});
  }
  damages.push_back({"B160_01", "M_y,Ed = 2e9 kNm",
                     [](DetailsPosition* p) { First_Row(p).M_y_Ed = 2e15; },
                     "Fehler: Lk 1: M╬\\y,Ed╬r" + beyond + "10╬/9╬r kNm sein"});
  damages.push_back({"L163_01", "F_z,Ed,GZT = 1e300 N",
                     [](DetailsPosition* p) { p->transverse_loads.F_z_Ed_uls = 1e300; },
                     "Fehler: F╬\\z,Ed,GZT╬r darf nicht größer als 10╬/9╬r kN sein"});
  damages.push_back({"B160_01", "given σ_o = 2e6 N/mm²",
                     [](DetailsPosition* p) {
                       frame_test::Single_Panel_With_Given_Stresses(p);
                       p->buckling.sigma_top[0] = 2e6;
                     },
                     "Fehler: Spannungszustand 1: ╠╬\\x,Ed,o╬r" + beyond + "10╬/6╬r N/mm² sein"});
  for (double category : {1e308, 1e6, 1000.5}) {
    damages.push_back({"F162_01", "own categories " + Shown(category),
                       [category](DetailsPosition* p) {
                         FatigueParams& f = p->fatigue;
                         f.standard_categories = 0;
                         for (int i = 0; i < f.count; ++i) f.points[i].dsigma_x_rd = category;
                       },
                       "Fehler: Kerbpunkt 1: ú╠╬\\x,Rd╬r darf nicht größer als 1000 N/mm² sein"});
  }
  // 1e14 mm was enough for a drawing record the viewer refuses.
  damages.push_back({"F162_01", "e_y = 1e14 mm",
                     [](DetailsPosition* p) { p->transverse_loads.e_y = 1e14; },
                     "Fehler: e╬\\y╬r" + beyond + "100 m sein"});
  if (!Expect_Input_Errors(damages)) GTEST_SKIP() << "the application number is fixed in this process";
}

// Fields that no list of the check named: the given stress states of a single panel, the
// effective length of shear lag and the distance from the free edge, the parametric load bearer,
// the ribs under the load and the lengths of a welded-on plate or a support, the tolerance of the
// end result, the rail's width, the position of a notch point and the steel's own values. Each
// dropped out of a comparison or was replaced by a default and left a check that passed.
TEST(DamagedInputs, FieldsOfEveryKindOutsideTheirDomainAreInputErrorsNamingThem) {
  const double nan = std::nan("");
  using frame_test::Ribs_Under_The_Load_Bearer;
  using frame_test::Single_Panel_With_Given_Stresses;
  std::vector<Damage> damages;
  struct State {
    double (BucklingParams::*values)[kGivenStressStates];
    const char* name;
  };
  for (const State& s : {State{&BucklingParams::tau, "Í╬\\Ed╬r"},
                         State{&BucklingParams::sigma_top, "╠╬\\x,Ed,o╬r"},
                         State{&BucklingParams::sigma_bottom, "╠╬\\x,Ed,u╬r"},
                         State{&BucklingParams::sigma_z, "╠╬\\z,Ed╬r"}}) {
    damages.push_back({"B160_01", std::string("given ") + s.name + " = nan",
                       [s, nan](DetailsPosition* p) {
                         Single_Panel_With_Given_Stresses(p);
                         (p->buckling.*s.values)[0] = nan;
                       },
                       std::string("Fehler: Spannungszustand 1: ") + s.name + " ungültig"});
  }
  damages.push_back({"B160_01", "L_e = nan",
                     [nan](DetailsPosition* p) {
                       p->buckling.shear_lag = 1;
                       p->buckling.shear_lag_length = nan;
                     },
                     "Fehler: Schubverzerrung: L╬\\e╬r ungültig"});
  damages.push_back({"B160_01", "c = nan",
                     [nan](DetailsPosition* p) {
                       p->buckling.location = 2;
                       p->buckling.end_distance = nan;
                     },
                     "Fehler: Abstand vom freien Rand c ungültig"});
  struct Bearer {
    const char* label;
    double ProfileRecord::*dimension;
    double value;
    const char* name;
  };
  for (const Bearer& b :
       {Bearer{"t_w = 0", &ProfileRecord::t_w, 0.0, "t╬\\w╬r = 0.0 mm muss größer als 0 sein"},
        Bearer{"t_fu = -13", &ProfileRecord::t_fu, -13.0,
               "t╬\\fu╬r = -13.0 mm muss größer als 0 sein"},
        Bearer{"h = 200 m", &ProfileRecord::h, 2e5, "h = 200000.0 mm > 100 m"}}) {
    damages.push_back({"L163_01", std::string("parametric load bearer, ") + b.label,
                       [b](DetailsPosition* p) {
                         ProfileRecord& bearer = p->load_introduction.load_bearer;
                         bearer.source = kProfileParametric;
                         bearer.*b.dimension = b.value;
                       },
                       std::string("Fehler: Lastträger: Abmessung ") + b.name});
  }
  damages.push_back({"L163_01", "rib cut-out c_st,q = -30",
                     [](DetailsPosition* p) {
                       Ribs_Under_The_Load_Bearer(p);
                       p->transverse_cut_out = -30.0;
                     },
                     "Fehler: Quersteifen: Abmessung c╬\\st,q╬r = -30.0 mm darf nicht kleiner als 0 "
                     "sein"});
  damages.push_back({"L163_01", "rib width -50",
                     [](DetailsPosition* p) {
                       Ribs_Under_The_Load_Bearer(p);
                       p->transverse_section.h = -50.0;
                     },
                     "Fehler: Quersteifen: Abmessung h = -50.0 mm darf nicht kleiner als 0 sein"});
  for (double t : {-20.0, nan}) {
    damages.push_back({"L163_01", "welded plate t_p = " + Shown(t),
                       [t](DetailsPosition* p) {
                         p->load_introduction.load_kind = kLoadWeldedPlate;
                         p->load_introduction.bearer_plate_thickness = t;
                       },
                       std::isnan(t) ? "Fehler: Lastträger: Abmessung t╬\\p╬r ungültig"
                                     : "Fehler: Lastträger: Abmessung t╬\\p╬r = -20.0 mm darf "
                                       "nicht kleiner als 0 sein"});
    damages.push_back({"L163_01", "support b_eff = " + Shown(t),
                       [t](DetailsPosition* p) {
                         p->load_introduction.load_kind = kLoadSupport;
                         p->load_introduction.bearer_plate_thickness = t;
                       },
                       std::isnan(t) ? "Fehler: Auflager: Abmessung b╬\\eff╬r ungültig"
                                     : "Fehler: Auflager: Abmessung b╬\\eff╬r = -20.0 mm darf "
                                       "nicht kleiner als 0 sein"});
  }
  // B160_01 with γ_M1 = 1.35 has U = 1.170.
  for (double tolerance : {100.0, 1e6, -1.0}) {
    damages.push_back({"B160_01", "tolerance " + Shown(tolerance) + " %",
                       [tolerance](DetailsPosition* p) {
                         p->safety_factors.standard = 0;
                         p->safety_factors.gamma_M1 = 1.35;
                         p->print_options.tolerance = tolerance;
                       },
                       tolerance < 0.0
                           ? "Fehler: Ausdrucksteuerung: Toleranz im Endergebnis darf nicht "
                             "kleiner als 0 sein"
                           : "Fehler: Ausdrucksteuerung: Toleranz im Endergebnis darf nicht "
                             "größer als 10 % sein"});
  }
  // A rail narrower than 30 mm is refused with its bound, one of 0 or below as none.
  damages.push_back({"F162_01", "rail width -20",
                     [](DetailsPosition* p) { p->crane_runway.foot_width = -20.0; },
                     "Fehler: Kranschiene: Abmessung b╬\\r╬r = -20.0 mm muss größer als 0 sein"});
  damages.push_back({"F162_01", "rail width 10",
                     [](DetailsPosition* p) { p->crane_runway.foot_width = 10.0; },
                     "Fehler: Kranschiene: Abmessung b╬\\r╬r = 10.0 mm < 30 mm"});
  // The stored position of a point finds its own categories again.
  damages.push_back({"F162_01", "own categories, y_f of point 1 = nan",
                     [nan](DetailsPosition* p) {
                       frame_test::Own_Detail_Categories(p);
                       p->fatigue.points[0].y_f = nan;
                     },
                     "Fehler: Kerbpunkt 1: y╬\\f╬r ungültig"});
  // A steel of the user's own values: the position's (which the protocol shows) and the girder's
  // (which the checks take).
  damages.push_back({"B160_01", "own steel of the position, f_y,t<=40mm = nan",
                     [nan](DetailsPosition* p) {
                       p->material.own_values = 1;
                       p->material.f_y_40 = nan;
                     },
                     "Fehler: Stahlsorte: f╬\\y,t¾40mm╬r ungültig"});
  // The girder takes the position's steel before the checks: its own stored steel is no input,
  // and the value is named as the position's.
  damages.push_back({"B160_01", "own steel of the position, E = 1e300",
                     [](DetailsPosition* p) {
                       p->material.own_values = 1;
                       p->material.E = 1e300;
                     },
                     "Fehler: Stahlsorte: E darf betragsmäßig nicht größer als 10╬/6╬r N/mm² sein"});
  if (!Expect_Input_Errors(damages)) GTEST_SKIP() << "the application number is fixed in this process";
}

// Positions that can be checked keep their results: B160_01 and L163_01 as they are, the single
// plate panel under its given stress states, the ribs with their lengths and cut-out left at 0
// (the defaults from the girder), and a library load bearer or girder whose stored dimensions
// were damaged: they come from the profile table (the list says "Profil HE280A").
TEST(DamagedInputs, PositionsThatCanBeCheckedKeepTheirResults) {
  struct Case {
    const char* example;
    const char* label;
    std::function<void(DetailsPosition*)> change;
    std::vector<std::string> shown;
  };
  const auto none = [](DetailsPosition*) {};
  const Case cases[] = {
      {"B160_01", "undamaged", none, {"Nachweis erbracht", "max U = 0.953"}},
      {"L163_01", "undamaged", none, {"Nachweis erbracht", "max U = 0.400"}},
      {"L163_01", "library load bearer with a stored t_w of 5000 mm",
       [](DetailsPosition* p) { p->load_introduction.load_bearer.t_w = 5000.0; },
       {"Nachweis erbracht", "max U = 0.400", "Profil  HE280A"}},
      {"F162_01", "library girder with a stored r_2 of 1e14 mm",
       [](DetailsPosition* p) { p->girder.r_2 = 1e14; }, {"max U = 1.314"}},
      {"B160_01", "single panel with given stress states", frame_test::Single_Panel_With_Given_Stresses,
       {"U = 2.002", "Tragfähigkeit nicht gewährleistet"}},
      {"L163_01", "ribs with lengths and cut-out at 0",
       [](DetailsPosition* p) {
         frame_test::Ribs_Under_The_Load_Bearer(p);
         p->transverse_cut_out = 0.0;
         p->transverse_section.b_fo = 0.0;
       },
       {"Ausnutzung der Rippen  U╬\\R╬r = 0.238"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    ProgramRun run;
    if (!Run_Changed(dir, c.example, c.change, run)) GTEST_SKIP();
    const std::string label = std::string(c.example) + " " + c.label;
    ASSERT_TRUE(run.listed) << label;
    EXPECT_FALSE(Has(run.list, "Fehler in den Eingabedaten")) << label << "\n"
                                                              << Cp850_To_Utf8(run.list);
    for (const std::string& text : c.shown)
      EXPECT_TRUE(Has(run.list, text)) << label << ": " << text << "\n" << Cp850_To_Utf8(run.list);
    EXPECT_TRUE(Viewer_Reads(run.list)) << label;
  }
  // The damaged library dimensions leave the lists as they were.
  for (const Case* c : {&cases[2], &cases[3]}) {
    ProgramRun undamaged, damaged;
    ASSERT_TRUE(Run_Changed(dir, c->example, none, undamaged));
    ASSERT_TRUE(Run_Changed(dir, c->example, c->change, damaged));
    EXPECT_EQ(damaged.list, undamaged.list) << c->example << " " << c->label;
  }
}

// The position written back as text, with the annex it activated: what the calculation takes.
std::string Read_Back(DetailsPosition* p) {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&data, &size);
  Write_Details_Section(stream, p);
  std::fclose(stream);
  std::string text(data, size);
  std::free(data);
  return text + Get_Active_NAD_Title();
}

// Every example cut at each of its last 120 bytes: the cut reads as an error (the read-error road
// of -refresh) or as the same position with the same annex as the whole file, never as another.
TEST(DamagedInputs, AnExampleCutInsideItsEndReadsAsAnErrorOrUnchanged) {
  for (const char* name : {"B160_01", "F162_01", "L163_01", "M160_02", "S160_03"}) {
    std::string whole;
    ASSERT_TRUE(Read_Whole_File(kExamples + "/" + name + ".INP", whole)) << name;
    TempDir dir;
    const int code = In_Application(Application_Of(name), [&] {
      const std::string n = name;
      const std::string id = dir.file(n.substr(0, n.find('_')));
      const int file_id = std::stoi(n.substr(n.find('_') + 1));
      const std::string file = dir.file(n + ".INP");
      Set_File_Prefix(id.c_str());
      Set_Position_File_Names(id, file_id, 1);
      Refresh_Mode_Flag = 1;
      if (!Write_File(file, whole) || Read_Position_File() != 0) return 1;
      const std::string expected = Read_Back(&Current_Position);
      int errors = 0;
      for (std::size_t cut = whole.size() - 120; cut < whole.size(); ++cut) {
        if (!Write_File(file, whole.substr(0, cut))) return 1;
        if (Read_Position_File() != 0) {
          ++errors;
          continue;
        }
        if (Read_Back(&Current_Position) != expected) {
          std::fprintf(stderr, "%s cut at %zu reads as another position\n", name, cut);
          return 2;
        }
      }
      // The cuts inside the numbers and the annex name of the end are among the errors.
      return errors > 0 ? 0 : 3;
    });
    if (code == kSkipped) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0) << name;
  }
}

// The shipped annex file "Deutschland" missing or cut inside its parts cannot be loaded: the
// position that chose it is not calculated with other values. The refresh ends as a read error:
// the old print list stays and one line names the annex and its file.
TEST(DamagedInputs, AnAnnexFileThatCannotBeLoadedIsAReadErrorOfThePosition) {
  TempDir dir;
  const std::string env = dir.file("env");
  std::filesystem::copy(kEnv, env, std::filesystem::copy_options::recursive);
  const std::string germany = env + "/NAD/Deutschland.NAD";
  std::string whole;
  ASSERT_TRUE(Read_Whole_File(germany, whole));
  std::filesystem::copy_file(kExamples + "/B160_01.INP", dir.file("B160_01.INP"));
  const std::string list = dir.file("B160_01.QLT");
  const frame_test::Settings settings = {{"EXEC", env}, {"DATA", env}, {"DRAM", env}};
  const auto refresh = [&] {
    Write_File(list, "old list\n");
    return frame_test::Run_Details({dir.file("B160"), "0", "01", "1", "-refresh"}, dir.path(),
                                   nullptr, 60, settings);
  };
  const std::string said = "Das NAD \"Deutschland\" (" + germany +
                           ") kann nicht geladen werden; die bisherige Druckliste bleibt "
                           "unverändert\n";
  std::filesystem::remove(germany);
  // Cuts inside the parts (not between two of them): the load factors, the concrete part (one at
  // a line end), the steel part (one at the line end behind its first group), timber, masonry and
  // inside the last number; and the missing file first.
  const std::size_t cuts[] = {0,    60,   455,  1500, 2870,           3000, 3500,
                              3681, 3700, 4050, 4250, whole.size() - 3};
  for (std::size_t cut : cuts) {
    ASSERT_LT(cut, whole.size());
    if (cut > 0) {
      ASSERT_TRUE(Write_File(germany, whole.substr(0, cut)));
    }
    const frame_test::DetailsRun run = refresh();
    EXPECT_EQ(run.code, 1) << cut;
    EXPECT_EQ(run.err, said) << cut;
    EXPECT_EQ(run.out.find("empfohlenen Werte"), std::string::npos) << cut << ": " << run.out;
    std::string kept;
    ASSERT_TRUE(Read_Whole_File(list, kept));
    EXPECT_EQ(kept, "old list\n") << cut;
  }
  // The whole file reads as before.
  ASSERT_TRUE(Write_File(germany, whole));
  const frame_test::DetailsRun complete = refresh();
  EXPECT_EQ(complete.err, "");
  std::string written;
  ASSERT_TRUE(Read_Whole_File(list, written));
  EXPECT_TRUE(Has(written, "NA: Deutschland\n")) << complete.out;
}

}  // namespace

namespace {

// In the window, too, a position whose chosen annex cannot be loaded is not computed with the
// values of another one: its print list ends in an input error that names the annex file.
TEST(DamagedInputs, AnAnnexFileThatCannotBeLoadedComputesNothingInTheWindow) {
  TempDir dir;
  const std::string env = dir.file("env");
  std::filesystem::copy(kEnv, env, std::filesystem::copy_options::recursive);
  const std::string germany = env + "/NAD/Deutschland.NAD";
  std::filesystem::copy_file(kExamples + "/B160_01.INP", dir.file("B160_01.INP"));
  // "Ende", then "speichern und beenden": the window writes the list of the position as it is.
  const std::string script = "wait 10\nclick 996 27\nwait 10\nclick 596 403\nwait 10\n";
  const frame_test::ProgramRun whole = frame_test::Run_Program(dir.path(), "B160_01", env, &script);
  ASSERT_TRUE(whole.listed);
  EXPECT_TRUE(Has(whole.list, "Nachweis erbracht"));
  std::filesystem::remove(germany);
  const frame_test::ProgramRun run = frame_test::Run_Program(dir.path(), "B160_01", env, &script);
  ASSERT_TRUE(run.listed) << run.output;
  EXPECT_TRUE(Has(run.list, ("Das NAD \"Deutschland\" (" + germany + ") kann nicht geladen werden").c_str()))
      << run.output;
  EXPECT_FALSE(Has(run.list, "Nachweis erbracht"));
}

}  // namespace
