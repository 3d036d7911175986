#include "frame/input_check.h"
#include "frame/preconditions.h"

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "connections/fastener.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "frame/new_position.h"
#include "position/load_tables.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "sections/profile_record.h"
#include "testing/golden.h"
#include "testing/message_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <cstdio>
#include <string>

namespace {

using testing_support::Read_Whole_File;
using testing_support::TempDir;

// Runs the function with a print list in a temporary file and gives what it wrote.
template <typename Call>
std::string Printed(Call call) {
  TempDir dir;
  std::string path = dir.file("list.qlt");
  std::FILE* list = std::fopen(path.c_str(), "w");
  call(list);
  std::fclose(list);
  std::string bytes;
  Read_Whole_File(path, bytes);
  return bytes;
}

class InputCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    Refresh_Mode_Flag = 1;
    // The shipped environment, whose annex "Deutschland" a new position takes: without its set
    // file the check computes nothing.
    setenv("EXEC", DETAILS_ENV_DIR, 1);
    setenv("DATA", DETAILS_ENV_DIR, 1);
    setenv("DRAM", DETAILS_ENV_DIR, 1);
    New_Details_Position(&p_);
  }
  void TearDown() override {
    Release_Details_Position(&p_);
    Refresh_Mode_Flag = 0;
  }
  // The position as one of the fatigue kind with a crane runway on a welded I-girder.
  void Make_Fatigue_Runway() {
    p_.buckling_kind = 0;
    p_.fatigue_kind = 1;
    p_.crane_runway_flag = 1;
    p_.girder.source = 0;
    p_.girder.type = 4;
    p_.girder.b_fo = p_.girder.b_fu = 300.0;
    p_.crane_runway.rail_kind = kRailFlatBar;
    p_.crane_runway.foot_width = 50.0;
    p_.crane_runway.connection = kRailShearFixed;
    p_.crane_runway.fixing = 1;
    p_.crane_runway.crane_class = 2;
    p_.fatigue.lambda_sigma = p_.fatigue.lambda_tau = 1.0;
  }
  // The position as one of the load-introduction kind on a welded I-girder with flanges 300 wide.
  void Make_Load_Introduction() {
    p_.buckling_kind = 0;
    p_.load_introduction_kind = 1;
    p_.girder.source = 0;
    p_.girder.type = kIProfile;
    p_.girder.b_fo = p_.girder.b_fu = 300.0;
  }
  DetailsPosition p_{};
};

TEST_F(InputCheck, ANewBucklingPositionIsUsable) {
  EXPECT_EQ(Check_Details_Input(&p_, nullptr, 1, 0), 0);
}

// A single plate panel holds up to 15 stiffeners, a girder up to 5 in a group: more are an input
// error that names the count, never cut silently.
TEST_F(InputCheck, StiffenerCountsBeyondSingleStatePanelOrGirderAreInputErrors) {
  struct Case { int object; int given; int result; } cases[] = {
      {1, 20, 1}, {1, 16, 1}, {0, 8, 1}, {0, 6, 1}, {1, 15, 0}, {0, 5, 0}, {0, 4, 0}};
  for (const Case& c : cases) {
    p_.buckling_object = c.object;
    p_.longitudinal_stiffeners = 1;
    p_.stiffener_groups[0].count = c.given;
    const std::string list =
        Printed([&](std::FILE* f) { Check_Details_Input(&p_, f, 1, 0); });
    EXPECT_EQ(list.find("Anzahl n╬\\st╬r = "_cp + std::to_string(c.given) + " ungültig"_cp) !=
                  std::string::npos,
              c.result == 1)
        << c.given << "\n" << Cp850_To_Utf8(list);
    EXPECT_EQ(p_.stiffener_groups[0].count, c.given);
  }
}

// A switch, choice, index or count outside its valid values is an input error that names the
// field (never taken as another choice), and a value the tables give no meaning to is refused
// before any message of what would follow from it.
TEST_F(InputCheck, AChoiceOutsideItsValuesIsAnInputErrorNamingTheField) {
  enum Kind { kBuckling, kFatigue, kLoadIntroduction };
  struct Case {
    Kind kind;
    std::function<void(DetailsPosition&)> change;
    const char* named;
    const char* not_said;  // a message of a consequence, or null
  } cases[] = {
      {kBuckling, [](DetailsPosition& p) { p.buckling.method = 0; },
       "Nachweisverfahren = 0 ungültig", nullptr},
      {kBuckling, [](DetailsPosition& p) { p.buckling.method = 3; },
       "Nachweisverfahren = 3 ungültig", nullptr},
      {kBuckling, [](DetailsPosition& p) { p.buckling_object = -1; },
       "Beulobjekt = -1 ungültig", nullptr},
      {kBuckling, [](DetailsPosition& p) { p.buckling.location = 3; },
       "Nachweisort = 3 ungültig", nullptr},
      {kBuckling, [](DetailsPosition& p) { p.buckling.end_post = 3; },
       "Auflagersteife = 3 ungültig", nullptr},
      {kBuckling, [](DetailsPosition& p) { p.buckling.factor_source = -1; },
       "Ermittlung der Verzweigungslasten = -1 ungültig", nullptr},
      {kBuckling, [](DetailsPosition& p) { p.print_options.result_detail = 5; },
       "Ausdrucksteuerung: Ergebnisausgabe = 5 ungültig", nullptr},
      {kBuckling, [](DetailsPosition& p) { p.material.grade = 48; },
       "Stahlsorte: Stahlsorte = 48 ungültig", "Fehler bei Bestimmung des Profiltyps"},
      {kFatigue, [](DetailsPosition& p) { p.fatigue.consequence_class = -1; },
       "Schadensfolgen = -1 ungültig", nullptr},
      {kFatigue, [](DetailsPosition& p) { p.fatigue.design_concept = 2; },
       "Bemessungskonzept = 2 ungültig", nullptr},
      {kFatigue, [](DetailsPosition& p) { p.crane_runway.wear = 3; },
       "Kranschiene: Abnutzung = 3 ungültig", nullptr},
      {kFatigue, [](DetailsPosition& p) { p.crane_runway.rail_kind = 4; },
       "Kranschiene: Schienenart = 4 ungültig", nullptr},
      {kFatigue,
       [](DetailsPosition& p) {
         p.fatigue.lambdas_from_crane_class = 1;
         p.crane_runway.crane_class = 10;
       },
       "Kranklasse = 10 ungültig", "Schadensäquivalenzfaktor"},
      {kFatigue,
       [](DetailsPosition& p) {
         p.crane_runway.rail_kind = kRailFormA;
         p.crane_runway.rail_size = 7;
       },
       "Kranschiene: Schienengröße = 7 ungültig", nullptr},
      {kLoadIntroduction, [](DetailsPosition& p) { p.load_introduction.load_kind = -1; },
       "Lastträger = -1 ungültig", nullptr},
  };
  for (const Case& c : cases) {
    New_Details_Position(&p_);
    if (c.kind == kFatigue) Make_Fatigue_Runway();
    if (c.kind == kLoadIntroduction) Make_Load_Introduction();
    c.change(p_);
    const std::string list =
        Printed([&](std::FILE* f) { EXPECT_EQ(Check_Details_Input(&p_, f, 1, 0), 1) << c.named; });
    EXPECT_NE(list.find(Utf8_To_Cp850(std::string("Fehler: ") + c.named)), std::string::npos)
        << c.named << "\n" << Cp850_To_Utf8(list);
    if (c.not_said != nullptr) {
      EXPECT_EQ(list.find(Utf8_To_Cp850(c.not_said)), std::string::npos) << Cp850_To_Utf8(list);
    }
  }
}

// The material partial factors of the position are at least 1.0 (every recommended and national
// value is), own damage equivalence factors at least 0.1; a factor at its bound is taken.
TEST_F(InputCheck, PartialFactorsBelowOneAndTinyDamageEquivalenceFactorsAreInputErrors) {
  struct Case {
    bool fatigue;
    std::function<void(DetailsPosition&, double)> set;
    double value;
    const char* named;  // null: no error
  } cases[] = {
      {false, [](DetailsPosition& p, double v) { p.safety_factors.gamma_M1 = v; }, 1e-6,
       "Teilsicherheitsbeiwert └╬\\M1╬r darf nicht kleiner als 1.0 sein"},
      {false, [](DetailsPosition& p, double v) { p.safety_factors.gamma_M0 = v; }, 0.999,
       "Teilsicherheitsbeiwert └╬\\M0╬r darf nicht kleiner als 1.0 sein"},
      {false, [](DetailsPosition& p, double v) { p.safety_factors.gamma_M1 = v; }, 1.0, nullptr},
      {true, [](DetailsPosition& p, double v) { p.fatigue.gamma_mf = v; }, 1e-6,
       "Teilsicherheitsbeiwert └╬\\Mf╬r darf nicht kleiner als 1.0 sein"},
      {true, [](DetailsPosition& p, double v) { p.fatigue.lambda_sigma = v; }, 1e-6,
       "Schadensäquivalenzfaktor ┼╬\\╠╬r darf nicht kleiner als 0.1 sein"},
      {true, [](DetailsPosition& p, double v) { p.fatigue.lambda_tau = v; }, 0.1, nullptr},
  };
  for (const Case& c : cases) {
    New_Details_Position(&p_);
    if (c.fatigue) Make_Fatigue_Runway();
    p_.safety_factors.standard = 0;
    p_.safety_factors.gamma_M0 = p_.safety_factors.gamma_M1 = 1.1;
    p_.fatigue.gamma_mf_standard = 0;
    p_.fatigue.gamma_mf = 1.15;
    p_.fatigue.lambdas_from_crane_class = 0;
    c.set(p_, c.value);
    const std::string list = Printed([&](std::FILE* f) { Check_Details_Input(&p_, f, 1, 0); });
    const std::string said = Cp850_To_Utf8(list);
    if (c.named != nullptr) {
      EXPECT_NE(said.find(c.named), std::string::npos) << c.value << "\n" << said;
    } else {
      EXPECT_EQ(said.find("darf nicht kleiner als"), std::string::npos) << c.value << "\n" << said;
    }
  }
}

// Dimensions the table left open in sign, tiny given dimensions and plate thicknesses beyond the
// largest of their steel grade are input errors that name the part and the dimension; 0 keeps
// its meaning.
TEST_F(InputCheck, DimensionsOutOfTheirDomainNameThePart) {
  struct Case {
    bool fatigue;
    std::function<void(DetailsPosition&)> change;
    const char* named;  // null: no dimension error
  } cases[] = {
      {false, [](DetailsPosition& p) { p.transverse_spacing = -3000.0; }, "Abmessung a = -3000.0 mm darf nicht kleiner als 0 sein"},
      {true,
       [](DetailsPosition& p) {
         p.transverse_stiffeners = 1;
         p.transverse_cut_out = -5.0;
       },
       "Quersteifen: Abmessung c╬\\st,q╬r = -5.0 mm darf nicht kleiner als 0 sein"},
      {true,
       [](DetailsPosition& p) {
         p.transverse_stiffeners = 1;
         p.transverse_weld_web = -4.0;
       },
       "Quersteifen: Abmessung a╬\\st,qw╬r = -4.0 mm darf nicht kleiner als 0 sein"},
      {false,
       [](DetailsPosition& p) {
         p.longitudinal_stiffeners = 1;
         p.stiffener_groups[0].count = 1;
         p.stiffener_groups[0].spacing = -100.0;
       },
       "Längssteifen: Abmessung d╬\\st╬r = -100.0 mm darf nicht kleiner als 0 sein"},
      {false, [](DetailsPosition& p) { p.girder.a_o = -5.0; },
       "Trägerprofil: Abmessung a╬\\o╬r = -5.0 mm darf nicht kleiner als 0 sein"},
      {false, [](DetailsPosition& p) { p.girder.b_fo = 1e-6; },
       "Trägerprofil: Abmessung b╬\\fo╬r = 0.000001 mm < t╬\\w╬r = 8.0 mm"},
      {false, [](DetailsPosition& p) { p.girder.t_fo = 1e-6; },
       "Trägerprofil: Abmessung t╬\\fo╬r = 0.000001 mm < 1 mm"},
      {false, [](DetailsPosition& p) { p.girder.t_fo = 0.0; }, nullptr},
      // An I-girder's flange narrower than its web.
      {false,
       [](DetailsPosition& p) {
         p.girder.t_w = 12.0;
         p.girder.b_fu = 10.0;
       },
       "Trägerprofil: Abmessung b╬\\fu╬r = 10.0 mm < t╬\\w╬r = 12.0 mm"},
      {true,
       [](DetailsPosition& p) {
         p.transverse_stiffeners = 1;
         p.transverse_section.t_w = 1e-6;
       },
       "Quersteifen: Abmessung t╬\\w╬r = 0.000001 mm < 1 mm"},
      {false, [](DetailsPosition& p) { p.girder.t_w = 1e5; },
       "Trägerprofil: Abmessung t╬\\w╬r = 100000.0 mm > größte Dicke der Stahlgüte S235 = "
       "100.0 mm"},
      {false, [](DetailsPosition& p) { p.girder.t_w = 100.5; },
       "Trägerprofil: Abmessung t╬\\w╬r = 100.5 mm > größte Dicke der Stahlgüte S235 = "
       "100.0 mm"},
      {false, [](DetailsPosition& p) { p.girder.t_w = 100.0; }, nullptr},
      {false, [](DetailsPosition& p) { p.girder.t_w = 12.0; }, nullptr},
      // A weld throat at most the thinner part it joins, a rail at most the largest of the
      // table (A 150: 150 mm high).
      {false,
       [](DetailsPosition& p) {
         p.girder.t_w = 12.0;
         p.girder.t_fo = 20.0;
         p.girder.a_o = 12.5;
       },
       "Trägerprofil: Abmessung a╬\\o╬r = 12.5 mm > t╬\\w╬r = 12.0 mm"},
      {false,
       [](DetailsPosition& p) {
         p.girder.t_w = 12.0;
         p.girder.t_fo = 20.0;
         p.girder.a_o = 12.0;
       },
       nullptr},
      {true,
       [](DetailsPosition& p) {
         p.transverse_stiffeners = 1;
         p.transverse_section.t_w = 10.0;
         p.transverse_weld_web = 10.5;
       },
       "Quersteifen: Abmessung a╬\\st,qw╬r = 10.5 mm > t╬\\w╬r = 8.0 mm"},
      {true, [](DetailsPosition& p) { p.crane_runway.height = 300.0; },
       "Kranschiene: Abmessung h = 300.0 mm > größte Höhe der Schienentabelle = 150.0 mm"},
      {true, [](DetailsPosition& p) { p.crane_runway.height = 150.0; }, nullptr},
      {true, [](DetailsPosition& p) { p.crane_runway.weld_throat = p.girder.t_fo + 1.0; },
       "Kranschiene: Abmessung a╬\\w╬r = 16.0 mm > t╬\\fo╬r = 15.0 mm"},
  };
  for (const Case& c : cases) {
    New_Details_Position(&p_);
    if (c.fatigue) Make_Fatigue_Runway();
    p_.girder.material.grade = 0;  // S235JR: t_max 100 mm
    p_.girder.material.own_values = 0;
    p_.girder.material.kind = kMaterialSteelByIndex;
    c.change(p_);
    const std::string said =
        Cp850_To_Utf8(Printed([&](std::FILE* f) { Check_Details_Input(&p_, f, 1, 0); }));
    if (c.named != nullptr) {
      EXPECT_NE(said.find(c.named), std::string::npos) << c.named << "\n" << said;
    } else {
      EXPECT_EQ(said.find("Abmessung"), std::string::npos) << said;
    }
  }
}

TEST_F(InputCheck, ABucklingPanelWithoutLengthStops) {
  p_.transverse_spacing = 0.0;
  std::string list = Printed([&](std::FILE* f) { EXPECT_EQ(Check_Details_Input(&p_, f, 1, 0), 1); });
  EXPECT_NE(list.find("Fehler Quersteifen: Abstand der Quersteifen"), std::string::npos);
}

TEST_F(InputCheck, ARailFootWiderThanTheFlangeIsAnErrorBeyondATolerance) {
  Make_Fatigue_Runway();
  // Flanges as narrow as the widest rail of the table.
  p_.girder.b_fo = p_.girder.b_fu = 200.0;
  p_.crane_runway.foot_width = 200.0005;
  std::string list = Printed([&](std::FILE* f) { Check_Details_Input(&p_, f, 1, 0); });
  EXPECT_DOUBLE_EQ(p_.crane_runway.foot_width, 200.0);
  EXPECT_EQ(list.find("Schienenbreite"), std::string::npos);
  p_.crane_runway.foot_width = 200.002;
  list = Printed([&](std::FILE* f) { EXPECT_EQ(Check_Details_Input(&p_, f, 1, 0), 1); });
  EXPECT_NE(list.find("Schienenbreite gr\x94\xE1" "er als Tr\x84gerflanschbreite"), std::string::npos);
}

TEST_F(InputCheck, ARailOfATableKindWithoutASizeIsAnInputError) {
  Make_Fatigue_Runway();
  p_.crane_runway.rail_kind = kRailFormA;
  p_.crane_runway.rail_size = -1;
  EXPECT_EQ(Check_Details_Input(&p_, nullptr, 0, 0), 1);
}

TEST_F(InputCheck, ACutOutIsRaisedToTheWeldCornerOnlyWhenGiven) {
  Make_Fatigue_Runway();
  p_.crane_runway_flag = 0;
  p_.girder.a_o = p_.girder.a_u = 5.0;
  p_.transverse_stiffeners = 1;
  for (double given : {0.05, 0.2}) {
    p_.transverse_cut_out = given;
    Check_Details_Input(&p_, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(p_.transverse_cut_out, given < 0.1 ? 0.05 : 1.41421356237309504880 * 5.0);
  }
}

TEST_F(InputCheck, TheLoadSpreadsThroughTheFlangeTheLoadPasses) {
  p_.buckling_kind = 0;
  p_.load_introduction_kind = 1;
  p_.crane_runway_flag = 0;
  p_.girder.source = 0;
  p_.girder.type = kIProfile;
  p_.girder.rolled = 1;
  p_.girder.t_w = 10.0;
  p_.girder.t_fo = 20.0;
  p_.girder.t_fu = 30.0;
  p_.girder.r = p_.girder.r_bottom = 27.0;
  ProfileRecord& bearer = p_.load_introduction.load_bearer;
  bearer.source = kProfileParametric;
  bearer.type = kIProfile;
  bearer.rolled = 0;
  bearer.h = 300.0;
  bearer.b_fo = bearer.b_fu = 200.0;
  bearer.t_w = 10.0;
  bearer.t_fo = 20.0;
  bearer.t_fu = 30.0;
  bearer.a_o = bearer.a_u = 5.0;
  // The girder spreads the load through its loaded flange, the crossing girder through the flange
  // that faces the girder: its bottom flange, since a crossing girder loads the top flange.
  struct Case { int load_kind, bottom_flange; const char* girder; double s_s; } cases[] = {
      {kLoadGirderCrossing, 1, "= 81.6 mm", 84.142},
      {kLoadSupport, 0, "= 101.6 mm", -1.0},
      {kLoadOther, 1, "= 101.6 mm", -1.0}};
  for (const Case& c : cases) {
    p_.load_introduction.load_kind = c.load_kind;
    p_.transverse_loads.bottom_flange = c.bottom_flange;
    p_.transverse_loads.s_s = 0.0;
    const std::string list = Printed([&](std::FILE* f) { Check_Details_Input(&p_, f, 2, 0); });
    const std::size_t girder = list.find("Lasteinzugsbreite durch den Tr\x84ger");
    ASSERT_NE(girder, std::string::npos) << list;
    const std::string line = list.substr(girder, list.find('\n', girder) - girder);
    EXPECT_NE(line.find(c.girder), std::string::npos) << line;
    if (c.s_s > 0.0) {
      EXPECT_NEAR(p_.transverse_loads.s_s, c.s_s, 0.001) << c.load_kind;
    }
  }
}

// The rib is the transverse stiffener as the pages store it: its height is the rib width b_st, its
// flange width the length l_st along the web (0: from flange to flange).
TEST_F(InputCheck, RibLengthDecidesFullHeightRibs) {
  p_.buckling_kind = 0;
  p_.load_introduction_kind = 1;
  p_.crane_runway_flag = 0;
  p_.transverse_stiffeners = 1;
  p_.load_introduction.with_ribs = 1;
  ProfileRecord& rib = p_.transverse_section;
  rib.type = kFlatBar;
  rib.h = 60.0;
  rib.t_w = 10.0;
  for (double length : {0.0, 150.0}) {
    rib.b_fo = length;
    Check_Details_Input(&p_, nullptr, 0, 0);
    EXPECT_EQ(p_.load_introduction.full_height_ribs, length == 0.0 ? 1 : 0) << length;
    EXPECT_EQ(rib.b_fo, length);
    EXPECT_EQ(rib.h, 60.0);
  }
}

// The boxes of the check as a person reads them on the screen: the German letters come out as
// letters, not as the bytes of another encoding.
// The automatic recalculation checks the same input after every click: its error box comes once
// until the input changes.
TEST_F(InputCheck, AnInputErrorIsShownOncePerChangeOfTheInput) {
  testing_support::MessageCapture boxes;
  Forget_Shown_Input_Errors();
  Make_Fatigue_Runway();
  p_.crane_runway.rail_kind = kRailFormA;
  p_.crane_runway.rail_size = -1;
  for (int click = 0; click < 3; ++click) EXPECT_EQ(Check_Details_Input(&p_, nullptr, 0, 1), 1);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0], "Fehler: Schienengröße nicht gewählt !"_cp);
  Forget_Shown_Input_Errors();  // the input changed
  EXPECT_EQ(Check_Details_Input(&p_, nullptr, 0, 1), 1);
  EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(InputCheck, BoxesShowTheirGermanLettersOnTheScreen) {
  Forget_Shown_Input_Errors();
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(640, 480, "", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  Make_Fatigue_Runway();
  p_.crane_runway_flag = 0;
  p_.transverse_stiffeners = 1;
  p_.transverse_cut_out = 1000.0;
  Check_Details_Input(&p_, nullptr, 0, 1);
  p_.fatigue_kind = 0;
  p_.load_introduction_kind = 1;
  p_.girder.type = 1;
  EXPECT_EQ(Check_Details_Input(&p_, nullptr, 0, 1), 1);
  std::string shown;
  for (const std::string& text : Headless_Drawn_Texts()) shown += text + "\n";
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  EXPECT_NE(shown.find("Fehler Quersteifen: Aussparung überprüfen!"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !"),
            std::string::npos) << shown;
  EXPECT_TRUE(testing_support::Matches_Golden_File(Utf8_To_Cp850(shown), "tests/golden/input_check_boxes.txt"));
}

// A crane runway switched on in a load-introduction position keeps the rail of the reset position
// (a flat bar without height, welded without throat): the rail that carries the wheels is refused
// with the field named, a rail under an underslung crane is not looked at.
TEST_F(InputCheck, ARailWithoutHeightOrWeldThroatIsAnInputError) {
  Make_Load_Introduction();
  const char* const height = "Fehler: H\x94he der Kranschiene h = 0.0 mm";
  const char* const throat = "Fehler: Nahtdicke der Schienenschwei\xE1n\x84hte a\xCE\\w\xCEr = 0.0 mm";
  struct Case {
    double h, a_w;
    int fixing, bottom_flange;
    bool height_error, throat_error;
  } cases[] = {
      {0.0, 0.0, 1, 0, true, true},     // the rail of the reset position
      {30.0, 0.0, 1, 0, false, true},   // welded without throat
      {0.0, 5.0, 1, 0, true, false},    // without height
      {30.0, 5.0, 1, 0, false, false},  // the rail of a new fatigue position
      {0.0, 0.0, 1, 1, false, false},   // wheels on the bottom flange
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.a_w << " " << c.bottom_flange);
    Init_Crane_Runway(&p_.crane_runway);
    p_.crane_runway_flag = 1;
    p_.crane_runway.foot_width = 50.0;
    p_.crane_runway.height = c.h;
    p_.crane_runway.weld_throat = c.a_w;
    p_.crane_runway.fixing = c.fixing;
    p_.load_introduction.load_kind = c.bottom_flange ? kLoadSupport : kLoadOther;
    p_.transverse_loads.bottom_flange = c.bottom_flange;
    p_.transverse_loads.a_R = 3000.0;
    p_.transverse_loads.n_y = 20.0;
    const std::string list = Printed([&](std::FILE* f) { Check_Details_Input(&p_, f, 1, 0); });
    EXPECT_EQ(list.find(height) != std::string::npos, c.height_error) << list;
    EXPECT_EQ(list.find(throat) != std::string::npos, c.throat_error) << list;
    if (c.height_error || c.throat_error) {
      EXPECT_EQ(Check_Details_Input(&p_, nullptr, 0, 0), 1);
    }
  }
}

// The load bearer (crossing girder, welded plate, support) is an input of a load introduction
// without crane runway only; the wheels of a crane runway stay on the flange that was chosen for
// them, whatever kind of load bearer the position still holds.
TEST_F(InputCheck, TheWheelsOfACraneRunwayStayOnTheirFlangeWhateverTheLoadBearer) {
  Make_Load_Introduction();
  Set_Crane_Runway_Defaults(&p_.crane_runway);
  p_.crane_runway_flag = 1;
  p_.transverse_loads.a_R = 3000.0;
  p_.transverse_loads.n_y = 20.0;
  for (int kind : {kLoadGirderCrossing, kLoadWeldedPlate, kLoadSupport, kLoadOther}) {
    for (int bottom : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "load bearer " << kind << ", bottom flange " << bottom);
      p_.load_introduction.load_kind = kind;
      p_.transverse_loads.bottom_flange = bottom;
      EXPECT_EQ(Check_Details_Input(&p_, nullptr, 0, 0), 0);
      EXPECT_EQ(p_.transverse_loads.bottom_flange, bottom);
    }
  }
}

TEST(BoltSpacing, EdgeDistancesAndPitchesAgainstTheHole) {
  Fastener bolt;
  Init_Fastener(&bolt);
  bolt.kind = 0;
  bolt.d = 20.0;
  bolt.nominal_clearance = 2.0;  // d0 = 22: e >= 33, p >= 55
  struct Case { double e, p; int failed; } cases[] = {
      {33.0, 0.0, 0}, {32.9, 0.0, 1}, {0.0, 55.0, 0}, {0.0, 54.9, 1}, {0.005, 0.0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Check_Bolt_Spacing(&bolt, c.e, c.p, nullptr, 0, nullptr, 1), c.failed) << c.e << " " << c.p;
  }
  std::string list = Printed([&](std::FILE* f) { Check_Bolt_Spacing(&bolt, 32.0, 0.0, f, 0, "horizontal:", 2); });
  EXPECT_NE(list.find("horizontal: \xCEte\xCE\\2\xCEr = 32.0 mm"), std::string::npos);
  bolt.kind = 1;
  EXPECT_EQ(Check_Bolt_Spacing(&bolt, 50.0, 0.0, nullptr, 0, nullptr, 1), 1);
}

TEST_F(InputCheck, PreconditionsOfAPlainPanelAndOfALoadIntroductionWithoutChecks) {
  EXPECT_EQ(Print_Preconditions(&p_, nullptr), 0);
  std::string list = Printed([&](std::FILE* f) { EXPECT_EQ(Print_Preconditions(&p_, f), 1); });
  EXPECT_NE(list.find(" Voraussetzung: Das Blechfeld ist starr gelagert.\n"), std::string::npos);
  EXPECT_EQ(list.find("Voraussetzung", list.find("Voraussetzung") + 1), std::string::npos);
  p_.buckling_kind = 0;
  p_.load_introduction_kind = 1;
  p_.load_introduction.check_transverse = 0;
  p_.crane_runway_flag = 0;
  list = Printed([&](std::FILE* f) { EXPECT_EQ(Print_Preconditions(&p_, f), 0); });
  EXPECT_EQ(list.find("Voraussetzung"), std::string::npos);
}

// A load counts where a check takes it: the rows of the ultimate list where load introduction
// checks the ultimate state, V_y, M_z and M_x where plate buckling takes them, the sign of the
// serviceability load where serviceability is checked. A load that counts and is no number keeps
// the protocol from showing it.
TEST_F(InputCheck, LoadsCountWhereACheckTakesThem) {
  const std::string::size_type none = std::string::npos;
  auto said = [&] { return Printed([&](std::FILE* f) { Check_Details_Input(&p_, f, 1, 0); }); };
  // Plate buckling: M_z,Ed only with biaxial loading in the reduced stress method.
  Reset_Load_Tables(&p_, 1);
  p_.main_rows[0].M_z_Ed = std::nan("");
  EXPECT_FALSE(Has_Unprintable_Inputs(&p_));
  p_.biaxial = 1;
  p_.buckling.method = kReducedStressMethod;
  EXPECT_TRUE(Has_Unprintable_Inputs(&p_));
  EXPECT_NE(said().find("Fehler: Lk 1: M╬\\z,Ed╬r ungültig"_cp), none);
  p_.main_rows[0].M_z_Ed = 0.0;
  p_.biaxial = 0;

  p_.buckling_kind = 0;
  p_.load_introduction_kind = 1;
  p_.crane_runway_flag = 0;
  LoadIntroParams& li = p_.load_introduction;
  li.check_uls = 1;
  li.check_sls = 0;
  li.check_transverse = 0;
  p_.transverse_loads.F_z_Ed = -5e3;
  const std::string below_0 = "F╬\\z,Ed,GZG╬r darf nicht kleiner als 0 sein"_cp;
  EXPECT_EQ(said().find(below_0), none);
  li.check_sls = 1;
  EXPECT_NE(said().find(below_0), none);
  EXPECT_FALSE(Has_Unprintable_Inputs(&p_));
  p_.transverse_loads.F_z_Ed = 0.0;
  p_.transverse_loads.H_Ed_sls = -HUGE_VAL;
  EXPECT_TRUE(Has_Unprintable_Inputs(&p_));
  p_.transverse_loads.H_Ed_sls = 0.0;
  Reset_Ultimate_Load_List(&p_, 2);
  p_.ultimate_rows[1].M_x_Ed = std::nan("");
  li.check_uls = 0;
  EXPECT_FALSE(Has_Unprintable_Inputs(&p_));
  li.check_transverse = 1;
  EXPECT_TRUE(Has_Unprintable_Inputs(&p_));
  EXPECT_NE(said().find("Fehler: Lk 2 (GZT): M╬\\x,Ed╬r ungültig"_cp), none);
}

}  // namespace
