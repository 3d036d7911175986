// Bounds and steels as real girders meet them, through the program (-refresh): catalogue sections
// and values at their bound pass, a value beyond its bound is refused with the bound named, every
// steel grade of the table computes or is refused by its name, and no value is replaced silently.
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
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/profile_library.h"
#include "sections/steel_grades.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using frame_test::End_Result;
using frame_test::Has;
using frame_test::ProgramRun;
using frame_test::Run_Changed;
using testing_support::Long_Digit_Run_Line;
using testing_support::Non_Finite_Number_Line;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

using Change = std::function<void(DetailsPosition*)>;

using frame_test::Library_Girder;
using frame_test::Welded_I_Girder;
Change And(Change first, Change second) { return frame_test::Then(first, second); }

// The steel of the position, which every part takes.
Change Grade(int grade) {
  return [grade](DetailsPosition* p) {
    p->material.own_values = 0;
    p->material.kind = kMaterialSteelByIndex;
    p->material.grade = grade;
    p->girder.material.own_values = 0;
    p->girder.material.grade = grade;
  };
}

// What the program made of the example changed as given; false when the application number is
// fixed in this process.
bool Run_Program_On(const char* example, const Change& change, ProgramRun& run) {
  TempDir dir;
  return Run_Changed(dir, example, change, run);
}

// Whether a line of the list says "Fehler" and all the texts.
bool Named(const ProgramRun& run, const std::vector<std::string>& utf8) {
  std::size_t begin = 0;
  while (begin < run.list.size()) {
    const std::size_t end = std::min(run.list.find('\n', begin), run.list.size());
    const std::string line = run.list.substr(begin, end - begin);
    bool all = line.find("Fehler") != std::string::npos;
    for (const std::string& text : utf8) all = all && Has(line, text);
    if (all) return true;
    begin = end + 1;
  }
  return false;
}

// How a run must end.
enum class Ending {
  kComputed,       // a utilisation, no input error
  kTaken,          // no input error (a check may say why it cannot be made)
  kInputError,     // an input error named by the texts
  kCheckRefused,   // a check that ends with the texts and "Fehler bei den Nachweisen"
};

void Expect(Ending ending, const char* example, const Change& change, const std::string& what,
            const std::vector<std::string>& utf8 = {}) {
  ProgramRun run;
  if (!Run_Program_On(example, change, run)) GTEST_SKIP() << "the application number is fixed";
  ASSERT_TRUE(run.listed) << what;
  const std::string list = Cp850_To_Utf8(run.list);
  const bool input_error = Has(run.list, "Fehler in den Eingabedaten");
  EXPECT_EQ(Non_Finite_Number_Line(run.list), "") << what;
  EXPECT_EQ(Long_Digit_Run_Line(run.list), "") << what;
  switch (ending) {
    case Ending::kComputed:
      EXPECT_FALSE(End_Result(run.list).max_u.empty()) << what << "\n" << list;
      [[fallthrough]];
    case Ending::kTaken:
      EXPECT_FALSE(input_error) << what << "\n" << list;
      break;
    case Ending::kInputError:
      EXPECT_TRUE(input_error) << what << "\n" << list;
      [[fallthrough]];
    case Ending::kCheckRefused:
      EXPECT_TRUE(Named(run, utf8)) << what << ": " << utf8.front() << "\n" << list;
      EXPECT_FALSE(Has(run.list, "Nachweis erbracht")) << what;
      if (ending == Ending::kCheckRefused) {
        EXPECT_TRUE(Has(run.list, "Fehler bei den Nachweisen")) << what;
      }
      break;
  }
}

void Expect_Computed(const char* example, const Change& change, const std::string& what) {
  Expect(Ending::kComputed, example, change, what);
}
void Expect_Refused(const char* example, const Change& change, const std::string& what,
                    const std::vector<std::string>& utf8) {
  Expect(Ending::kInputError, example, change, what, utf8);
}

// A bridge girder's flange of 120 mm with own steel values (f_y 295 N/mm² above 80 mm): EN 10025-2
// Table 7 gives yield strengths of flat products up to 400 mm, so an own-values plate is bounded
// there and not at the 100 mm of the grade tables.
TEST(BoundsOfRealGirders, AnOwnValuesFlangeOf120mmComputes) {
  const auto flange = [](double t) {
    return And(frame_test::Own_Steel_Values, [t](DetailsPosition* p) { p->girder.t_fo = t; });
  };
  Expect_Computed("B160_01", flange(120.0), "own values, t_fo 120 mm");
  Expect_Computed("B160_01", flange(400.0), "own values, t_fo 400 mm");
  Expect_Refused("B160_01", flange(400.01), "own values, t_fo 400.01 mm",
                 {"Trägerprofil: Abmessung t╬\\fo╬r = 400.01 mm > größte Dicke eigener "
                  "Stahlparameter = 400.0 mm"});
  // A grade keeps the largest thickness of its table row: S355 ends at 80 mm.
  Expect_Refused("B160_01", [](DetailsPosition* p) { p->girder.t_fo = 80.01; }, "S355, 80.01 mm",
                 {"Trägerprofil: Abmessung t╬\\fo╬r = 80.01 mm > größte Dicke der Stahlgüte S355 "
                  "= 80.0 mm"});
}

// The crane rails CR 171 and CR 175 (ASTM A759: 152.4 mm high on a foot 152.4 mm wide) are higher
// than the A 150 of the rail table: as special rails they pass, in fatigue and in load
// introduction (CR 175 with its area from its mass of 86.8 kg/m).
TEST(BoundsOfRealGirders, CraneRailsCR171AndCR175PassAsSpecialRails) {
  struct Rail {
    const char* name;
    double area;
  };
  for (const Rail& rail : {Rail{"CR 171", 10830.0}, Rail{"CR 175", 11060.0}}) {
    const Change special = [rail](DetailsPosition* p) {
      frame_test::Special_Rail_Of_CR_Size(p);
      p->crane_runway.area = rail.area;
    };
    Expect_Computed("F162_01", special, std::string(rail.name) + " in fatigue");
    const Change on_top = [special](DetailsPosition* p) {
      p->crane_runway_flag = 1;
      Set_Crane_Runway_Defaults(&p->crane_runway);
      special(p);
    };
    Expect_Computed("L163_01", on_top, std::string(rail.name) + " in load introduction");
  }
  const auto sized = [](double h_r, double b_r) -> Change {
    return [h_r, b_r](DetailsPosition* p) {
      frame_test::Special_Rail_Of_CR_Size(p);
      p->crane_runway.worn_height = h_r;
      p->crane_runway.foot_width = b_r;
    };
  };
  Expect_Refused("F162_01", sized(200.01, 150.0), "h_r 200.01",
                 {"Kranschiene: Abmessung h╬\\r╬r = 200.01 mm > größte Höhe einer Sonderform = "
                  "200.0 mm"});
  // A foot wider than the flange is refused by its own rule; 250.01 mm by the rail's bound.
  Expect_Refused("F162_01", sized(150.0, 250.01), "b_r 250.01",
                 {"Kranschiene: Abmessung b╬\\r╬r = 250.01 mm > größte Fußbreite einer Sonderform "
                  "= 250.0 mm"});
}

// Bounds taken from the profile table, which keeps its dimensions in single precision
// (HE 400 A: t_f = 19 mm is 18.99999976 mm): a value equal to the bound as the list prints it
// passes, 0.01 mm above it is refused with the bound named. A wheel at n_y = (b_fu - t_w)/2
// stands at the web face: the input check takes it, and the bottom flange's check of EN 1993-6
// 6.7 says that it cannot be made there (m = (b - t_w)/2 - n - 0.8 r is below 0).
TEST(BoundsOfRealGirders, AValueAtItsBoundFromTheProfileTablePasses) {
  struct Case {
    const char* example;
    const char* what;
    std::function<void(DetailsPosition*, double)> set;
    double bound;
    const char* refused;  // the message for bound + 0.01 mm, with its value
    bool computed;        // at the bound the checks compute (else the input check takes it)
  };
  const auto rail_weld = [](DetailsPosition* p, double a) { p->crane_runway.weld_throat = a; };
  const auto stiffener_weld = [](DetailsPosition* p, double a) {
    Library_Girder("HE450A")(p);
    p->transverse_stiffeners = 1;
    p->transverse_weld_web = a;
  };
  const auto wheel = [](const char* girder) {
    return [girder](DetailsPosition* p, double n_y) {
      Library_Girder(girder)(p);
      frame_test::Wheels_Under_The_Bottom_Flange(p, n_y);
    };
  };
  const Case cases[] = {
      {"F162_01", "rail weld a_w = t_f on HE 400 A", rail_weld, 19.0,
       "Kranschiene: Abmessung a╬\\w╬r = 19.01 mm > t╬\\fo╬r = 19.0 mm", true},
      {"F162_01", "transverse stiffener's web weld = t_w on HE 450 A", stiffener_weld, 11.5,
       "Quersteifen: Abmessung a╬\\st,qw╬r = 11.51 mm > t╬\\w╬r = 11.5 mm", true},
      {"L163_01", "n_y = (b_fu - t_w)/2 under HE 300 B", wheel("HE300B"), 144.5,
       "Abmessung n╬\\y╬r = 144.51 mm > (b╬\\fu╬r-t╬\\w╬r)/2 = 144.5 mm", false},
      {"L163_01", "n_y = (b_fu - t_w)/2 under HE 400 A", wheel("HE400A"), 144.5,
       "Abmessung n╬\\y╬r = 144.51 mm > (b╬\\fu╬r-t╬\\w╬r)/2 = 144.5 mm", false},
  };
  for (const Case& c : cases) {
    const auto set = c.set;
    const double bound = c.bound;
    const Change at = [set, bound](DetailsPosition* p) { set(p, bound); };
    Expect(c.computed ? Ending::kComputed : Ending::kTaken, c.example, at, c.what);
    Expect_Refused(c.example, [set, bound](DetailsPosition* p) { set(p, bound + 0.01); },
                   std::string(c.what) + " + 0.01 mm", {c.refused});
  }
}

// EN 1993-1-8 Table 4.1 gives no β_w for the MC and NC grades of EN 10149 (the table's 0): a
// girder where no fillet weld is verified computes with them, a check of a fillet weld ends
// naming the steel. The NC grades have the yield strength of their name (EN 10149-3).
TEST(SteelsOfTheTable, AGradeWithoutWeldFactorComputesUntilAFilletWeldNeedsIt) {
  Expect_Computed("L163_01", Grade(35), "S315 MC on the rolled HE 300 B");
  Expect_Computed("F162_01", Grade(44), "S260 NC on the rolled HE 400 A");
  Expect_Computed("L163_01", And(Grade(35), Welded_I_Girder), "S315 MC on a welded girder");
  Expect(
      Ending::kCheckRefused, "L163_01", And(Grade(35), And(Welded_I_Girder, frame_test::Ribs_Under_The_Load_Bearer)),
      "S315 MC on a welded girder with welded ribs",
      {"Stahlgüte S315 MC: kein Korrelationsbeiwert ╗╬\\w╬r für Kehlnähte"});
  for (const auto& [grade, f_y] : {std::pair{44, "260.0"}, {45, "315.0"}, {46, "355.0"},
                                   {47, "420.0"}}) {
    ProgramRun run;
    if (!Run_Program_On("L163_01", Grade(grade), run)) GTEST_SKIP() << "the application number is fixed";
    EXPECT_TRUE(Has(run.list, std::string("╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = ") + f_y + " N/mm²"))
        << grade << "\n" << Cp850_To_Utf8(run.list);
  }
}

// Plate buckling and load introduction classify sections and take EN 1993-1-5's reduction
// factors of carbon steel; EN 1993-1-4 gives stainless steels their own (E = 200 000 N/mm²): a
// stainless grade is refused by its name there. Fatigue computes it.
TEST(SteelsOfTheTable, AStainlessGradeIsRefusedByNameWhereSectionsAreClassified) {
  Expect_Refused("B160_01", Grade(26), "1.4301 in plate buckling",
                 {"Stahlgüte 1.4301 nicht zugelassen (nichtrostender Stahl"});
  Expect_Refused("L163_01", Grade(30), "1.4462 in load introduction",
                 {"Stahlgüte 1.4462 nicht zugelassen (nichtrostender Stahl"});
  Expect_Computed("F162_01", Grade(26), "1.4301 in fatigue");
}

// A value a rule would replace is an input error naming its field and bound: a flat rail below
// 30 mm, the λ+ of crane class S9 left from a lower class, a girder 0.1 mm high, a box girder's
// flange of twice its web that the other flange's width does not allow, a library girder without
// a name.
TEST(NoValueReplacedSilently, EachIsAnInputErrorNamingItsField) {
  Expect_Refused("F162_01", [](DetailsPosition* p) { p->crane_runway.foot_width = 10.0; },
                 "flat rail 10 mm wide", {"Kranschiene: Abmessung b╬\\r╬r = 10.0 mm < 30 mm"});
  // F162_01 with transverse stiffeners and e_y = 12.5 mm (max(b_k/4, t_w/2) for the classes
  // above S3), stored under S5 with the λ+ of S6 (0.794, 0.871), then S9 chosen.
  const Change stale = [](DetailsPosition* p) {
    p->transverse_stiffeners = 1;
    p->transverse_loads.e_y = 12.5;
    p->fatigue.lambdas_from_crane_class = 1;
    p->crane_runway.crane_class = 5;
    Update_Damage_Equivalence_Factors(&p->fatigue, &p->crane_runway, nullptr);
    p->crane_runway.crane_class = 9;
  };
  Expect_Refused("F162_01", stale, "S9 with the λ+ of S6",
                 {"Schadensäquivalenzfaktor ┼╬\\╠+╬r darf nicht kleiner als ┼╬\\╠╬r = 1.587 "
                  "(Kranklasse S9) sein"});
  Expect_Computed("F162_01",
                  And(stale,
                      [](DetailsPosition* p) {
                        p->fatigue.lambda_sigma_plus = 1.587;
                        p->fatigue.lambda_tau_plus = 1.320;
                      }),
                  "S9 with λ+ at the class's λ");
  Expect_Refused("B160_01", [](DetailsPosition* p) { p->girder.h = 0.1; }, "h = 0.1 mm",
                 {"Trägerprofil: Abmessung h = 0.1 mm ¾ t╬\\fo╬r+t╬\\fu╬r = 30.0 mm"});
  Expect_Refused("M160_02",
                 [](DetailsPosition* p) {
                   frame_test::Welded_Box_Girder(&p->girder);
                   p->girder.b_fo = 2.0 * p->girder.t_w;
                 },
                 "box flange of 2 t_w",
                 {"Trägerprofil: Abmessung b╬\\fo╬r = 50.0 mm < b╬\\fu╬r-h/3 = 666.7 mm"});
  Expect_Refused("F162_01", [](DetailsPosition* p) { std::memset(p->girder.name, ' ', 20); },
                 "library girder without a name", {"Trägerprofil: Profilname fehlt"});
}

// The window takes the same check when it accepts a page: S9 with a λ+ left from S6 is refused
// there too, and taken once λ+ reaches the class's λ.
TEST(NoValueReplacedSilently, TheWindowRefusesTheStaleLambdaPlusWhenItAcceptsThePage) {
  const int result = frame_test::In_Application(162, [] {
    static DetailsPosition p;
    New_Details_Position(&p);
    Set_Details_Input_Check(Check_Details_Input);
    p.transverse_stiffeners = 1;
    p.transverse_loads.e_y = 12.5;
    p.fatigue.lambdas_from_crane_class = 1;
    p.crane_runway.crane_class = 5;
    Update_Damage_Equivalence_Factors(&p.fatigue, &p.crane_runway, nullptr);
    p.crane_runway.crane_class = 9;
    if (Accept_Position_Form(&p, 0) != 1) return 2;
    p.fatigue.lambda_sigma_plus = 1.587;
    p.fatigue.lambda_tau_plus = 1.320;
    return Accept_Position_Form(&p, 0) == 0 ? 0 : 3;
  });
  if (result == frame_test::kSkipped) GTEST_SKIP() << "the application number is fixed";
  EXPECT_EQ(result, 0);
}

}  // namespace
