// The page state of the details input: the conversions into page units and back, the pairing of
// the two, the acceptance of an edited page, the option lists and the clamps.
#include "gui/details_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "sections/material_record.h"
#include "sections/profile_record.h"

namespace {

int check_calls = 0;
int check_interactive = -1;
int check_result = 0;

int Input_Check_Double(DetailsPosition*, std::FILE* print_list, int level, int interactive) {
  ++check_calls;
  check_interactive = interactive;
  EXPECT_EQ(print_list, nullptr);
  EXPECT_EQ(level, 0);
  return check_result;
}

class Form : public testing::Test {
 protected:
  void SetUp() override {
    Details_Form = DetailsForm{};
    std::memset(static_cast<void*>(&position_), 0, sizeof position_);
    Init_Material(&position_.material);
    Init_Profile(&position_.girder);
    Init_Profile(&position_.transverse_section);
    Init_Crane_Runway(&position_.crane_runway);
    Init_Fatigue_Params(&position_.fatigue);
    Set_Details_Input_Check(Input_Check_Double);
    check_calls = 0;
    check_interactive = -1;
    check_result = 0;
  }
  void TearDown() override {
    Set_Details_Input_Check(nullptr);
    Forget_Page_Units(&position_);
  }
  DetailsPosition* P() { return &position_; }

  static DetailsPosition position_;
};

DetailsPosition Form::position_;

TEST_F(Form, LoadsAndDistancesGoIntoKilonewtonAndCentimetreAndBack) {
  DetailsPosition* p = P();
  p->fatigue_kind = 1;
  p->crane_runway_flag = 1;
  TransverseLoads& t = p->transverse_loads;
  t.F_z_Ed = 79600;
  t.H_Ed_sls = 4000;
  t.F_z_Ed_uls = 120000;
  t.H_Ed_uls = 7500;
  t.a_R = 1500;
  t.x_e = 250;
  p->transverse_spacing = 3000;
  Copy_Position_To_Form(p);
  EXPECT_EQ(Position_In_Page_Units(p), 1);
  EXPECT_NEAR(t.F_z_Ed, 79.6, 1e-12);
  EXPECT_NEAR(t.H_Ed_sls, 4.0, 1e-12);
  EXPECT_NEAR(t.F_z_Ed_uls, 120.0, 1e-12);
  EXPECT_NEAR(t.H_Ed_uls, 7.5, 1e-12);
  EXPECT_NEAR(t.a_R, 150, 1e-12);
  EXPECT_NEAR(t.x_e, 25, 1e-12);
  EXPECT_NEAR(p->transverse_spacing, 300, 1e-12);
  Copy_Form_To_Position(p);
  EXPECT_EQ(Position_In_Page_Units(p), 0);
  EXPECT_NEAR(t.F_z_Ed, 79600, 1e-9);
  EXPECT_NEAR(t.H_Ed_uls, 7500, 1e-9);
  EXPECT_NEAR(t.a_R, 1500, 1e-9);
  EXPECT_NEAR(p->transverse_spacing, 3000, 1e-9);
}

// Two conversions in the same direction would leave the loads 1000 times too large or too small:
// the second changes nothing (and stops a debug build).
TEST_F(Form, AConversionInTheWrongStateChangesNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  DetailsPosition* p = P();
  p->transverse_loads.F_z_Ed = 79600;
  EXPECT_DEBUG_DEATH(Copy_Form_To_Position(p), "");
  EXPECT_EQ(p->transverse_loads.F_z_Ed, 79600);
  Copy_Position_To_Form(p);
  EXPECT_DEBUG_DEATH(Copy_Position_To_Form(p), "");
  EXPECT_NEAR(p->transverse_loads.F_z_Ed, 79.6, 1e-12);
  // Another position while this one is shown is not converted either.
  static DetailsPosition other;
  other.transverse_loads.F_z_Ed = 1000;
  EXPECT_DEBUG_DEATH(Copy_Position_To_Form(&other), "");
  EXPECT_DEBUG_DEATH(Copy_Form_To_Position(&other), "");
  EXPECT_EQ(other.transverse_loads.F_z_Ed, 1000);
  Copy_Form_To_Position(p);
  EXPECT_NEAR(p->transverse_loads.F_z_Ed, 79600, 1e-9);
  // A position whose contents were replaced holds position units again.
  Copy_Position_To_Form(p);
  Forget_Page_Units(p);
  p->transverse_loads.F_z_Ed = 5000;
  Copy_Position_To_Form(p);
  EXPECT_NEAR(p->transverse_loads.F_z_Ed, 5.0, 1e-12);
}

TEST_F(Form, StiffenerCountsAreTruncatedAfterAddingATenth) {
  DetailsPosition* p = P();
  const struct {
    double typed;
    int stored;
  } cases[] = {{2.95, 3}, {2.85, 2}, {0.0, 0}, {14.9, 15}, {1.0, 1}};
  for (const auto& c : cases) {
    Copy_Position_To_Form(p);
    for (double& count : Details_Form.stiffener_counts) count = c.typed;
    Copy_Form_To_Position(p);
    for (const StiffenerGroup& g : p->stiffener_groups) EXPECT_EQ(g.count, c.stored) << c.typed;
  }
  p->stiffener_groups[1].count = 4;
  Copy_Position_To_Form(p);
  EXPECT_EQ(Details_Form.stiffener_counts[1], 4.0);
}

TEST_F(Form, FixingCodeSplitsIntoThreeSwitchesAndJoinsBack) {
  DetailsPosition* p = P();
  const struct {
    int code, welded, intermittent, staggered;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 1, 0}, {3, 1, 1, 1}};
  for (const auto& c : cases) {
    p->crane_runway.fixing = c.code;
    Copy_Position_To_Form(p);
    EXPECT_EQ(Details_Form.rail_welded, c.welded) << c.code;
    EXPECT_EQ(Details_Form.welds_intermittent, c.intermittent) << c.code;
    EXPECT_EQ(Details_Form.welds_staggered, c.staggered) << c.code;
    p->crane_runway.fixing = -1;
    Copy_Form_To_Position(p);
    EXPECT_EQ(p->crane_runway.fixing, c.code);
  }
  // Switches left on beneath a switch that is off count for nothing.
  Copy_Position_To_Form(p);
  Details_Form.rail_welded = 0;
  Details_Form.welds_intermittent = 1;
  Details_Form.welds_staggered = 1;
  Copy_Form_To_Position(p);
  EXPECT_EQ(p->crane_runway.fixing, 0);
}

// The list of the other family preselects the matching size: A 120 and A 150 with F 120.
TEST_F(Form, RailSizesGoIntoTheListOfTheirKind) {
  DetailsPosition* p = P();
  const struct {
    int kind, size, a_size, f_size;
  } cases[] = {{kRailFormA, 6, 6, 1}, {kRailFormA, 4, 4, 0}, {kRailFormF, 1, 5, 1},
               {kRailFormF, 0, 4, 0}, {kRailFlatBar, 3, 4, 0}, {kRailSpecial, 2, 4, 0}};
  for (const auto& c : cases) {
    p->crane_runway.rail_kind = c.kind;
    p->crane_runway.rail_size = c.size;
    Copy_Position_To_Form(p);
    EXPECT_EQ(Details_Form.a_rail_size, c.a_size) << c.kind;
    EXPECT_EQ(Details_Form.f_rail_size, c.f_size) << c.kind;
    Copy_Form_To_Position(p);
    EXPECT_EQ(p->crane_runway.rail_size, c.size) << c.kind;  // other kinds keep theirs
  }
}

// The fatigue page decides "Querbelastung" on the first conversion of the run from the wheel
// load in kN; without it and without a crane runway the wheel load is dropped on the way back.
TEST_F(Form, TransverseLoadSwitchOfTheFatiguePage) {
  DetailsPosition* p = P();
  p->fatigue_kind = 1;
  p->transverse_loads.F_z_Ed = 5;  // 0.005 kN
  Copy_Position_To_Form(p);
  EXPECT_EQ(Details_Form.transverse_load, 0);
  EXPECT_EQ(Details_Form.converted_once, 1);
  Copy_Form_To_Position(p);
  EXPECT_EQ(p->transverse_loads.F_z_Ed, 0);

  // Later conversions leave the switch to the user.
  p->transverse_loads.F_z_Ed = 20000;
  Copy_Position_To_Form(p);
  EXPECT_EQ(Details_Form.transverse_load, 0);
  Details_Form.transverse_load = 1;
  Copy_Form_To_Position(p);
  EXPECT_NEAR(p->transverse_loads.F_z_Ed, 20000, 1e-9);
  // With a crane runway the wheel load stays whatever the switch.
  p->crane_runway_flag = 1;
  Copy_Position_To_Form(p);
  Details_Form.transverse_load = 0;
  Copy_Form_To_Position(p);
  EXPECT_NEAR(p->transverse_loads.F_z_Ed, 20000, 1e-9);

  Details_Form = DetailsForm{};
  p->crane_runway_flag = 0;
  p->transverse_loads.F_z_Ed = 11;  // 0.011 kN
  Copy_Position_To_Form(p);
  EXPECT_EQ(Details_Form.transverse_load, 1);
  Copy_Form_To_Position(p);
}

TEST_F(Form, PlateOfTheSinglePanelAndOfTheRib) {
  DetailsPosition* p = P();
  p->buckling_kind = 1;
  p->buckling_object = 1;
  p->girder.type = kIProfile;
  p->girder.h = 1000;
  p->girder.t_w = 8;
  Copy_Position_To_Form(p);
  EXPECT_EQ(Details_Form.plate.t, 8);
  EXPECT_EQ(Details_Form.plate.b, 1000);
  Details_Form.plate.t = 12;
  Details_Form.plate.b = 800;
  Copy_Form_To_Position(p);
  EXPECT_EQ(p->girder.type, kFlatBar);
  EXPECT_EQ(p->girder.source, 0);
  EXPECT_EQ(p->girder.h, 800);
  EXPECT_EQ(p->girder.t_w, 12);

  // The rib of the load introduction: thickness t_w, width h, length b_fo of the transverse section.
  SetUp();
  p->load_introduction_kind = 1;
  p->girder.type = kIProfile;
  p->girder.h = 600;
  p->transverse_section.type = kFlatBar;
  p->transverse_section.t_w = 10;
  p->transverse_section.h = 90;
  p->transverse_section.b_fo = 500;
  Copy_Position_To_Form(p);
  EXPECT_EQ(Details_Form.plate.t, 10);
  EXPECT_EQ(Details_Form.plate.b, 90);
  EXPECT_EQ(Details_Form.plate.l, 500);
  Details_Form.plate.l = 450;
  Copy_Form_To_Position(p);
  EXPECT_EQ(p->transverse_section.type, kFlatBar);
  EXPECT_EQ(p->transverse_section.h, 90);
  EXPECT_EQ(p->transverse_section.t_w, 10);
  EXPECT_EQ(p->transverse_section.b_fo, 450);
  EXPECT_EQ(p->girder.h, 600);  // the girder keeps its section
}

// The rail switches on acceptance, by rail kind.
TEST_F(Form, AcceptanceBringsTheRailSwitchesIntoLine) {
  DetailsPosition* p = P();
  p->crane_runway_flag = 1;
  CraneRunway& r = p->crane_runway;
  r.connection = kRailShearFixed;
  const struct {
    const char* what;
    int kind, a_size, f_size, welded;
    int a_after, f_after, welded_after, size_after;
  } cases[] = {
      {"A 120 goes with F 120", kRailFormA, 5, 0, 0, 5, 1, 0, 5},
      {"A 100 goes with F 100", kRailFormA, 4, 1, 0, 4, 0, 0, 4},
      {"an A rail is never welded", kRailFormA, 2, 0, 1, 2, 0, 0, 2},
      {"F 120 with A 100 selects A 120", kRailFormF, 4, 1, 0, 5, 1, 0, 1},
      {"F 100 with A 150 selects A 100", kRailFormF, 6, 0, 0, 4, 0, 0, 0},
      {"a flat bar is always welded", kRailFlatBar, 4, 0, 0, 4, 0, 1, -1},
      {"a special rail keeps its fixing", kRailSpecial, 6, 1, 1, 4, 0, 1, -1},
  };
  for (const auto& c : cases) {
    r.rail_kind = c.kind;
    r.rail_size = 0;
    Copy_Position_To_Form(p);
    Details_Form.a_rail_size = c.a_size;
    Details_Form.f_rail_size = c.f_size;
    Details_Form.rail_welded = c.welded;
    Accept_Position_Form(p, 0);
    EXPECT_EQ(Details_Form.a_rail_size, c.a_after) << c.what;
    EXPECT_EQ(Details_Form.f_rail_size, c.f_after) << c.what;
    EXPECT_EQ(Details_Form.rail_welded, c.welded_after) << c.what;
    if (c.size_after >= 0) {
      EXPECT_EQ(r.rail_size, c.size_after) << c.what;
    }
    EXPECT_EQ(r.fixing > 0, c.welded_after == 1) << c.what;
    Copy_Form_To_Position(p);
  }
  // Switching an accepted A 120 rail to form F selects F 120.
  r.rail_kind = kRailFormA;
  r.rail_size = 5;
  Copy_Position_To_Form(p);
  Accept_Position_Form(p, 0);
  r.rail_kind = kRailFormF;
  Accept_Position_Form(p, 0);
  Copy_Form_To_Position(p);
  EXPECT_EQ(r.rail_size, 1);
  // Without a crane runway nothing is aligned.
  p->crane_runway_flag = 0;
  r.rail_kind = kRailFlatBar;
  r.fixing = 0;
  Copy_Position_To_Form(p);
  Accept_Position_Form(p, 0);
  Copy_Form_To_Position(p);
  EXPECT_EQ(r.fixing, 0);
}

// The bolts of a shear-fixed bolted rail are made preloadable.
TEST_F(Form, AcceptanceMakesTheRailBoltsPreloadable) {
  DetailsPosition* p = P();
  p->crane_runway_flag = 1;
  CraneRunway& r = p->crane_runway;
  r.rail_kind = kRailFormA;
  r.rail_size = 2;
  r.fixing = 0;
  const struct {
    int connection, class_before, class_after;
  } cases[] = {{kRailShearFixed, 0, 5}, {kRailShearFixed, 4, 5}, {kRailShearFixed, 6, 6},
               {kRailShearFixed, 5, 5}, {kRailFloating, 0, 0}};
  for (const auto& c : cases) {
    r.connection = c.connection;
    r.bolts.own_strength = 0;
    r.bolts.class_index = c.class_before;
    Copy_Position_To_Form(p);
    Accept_Position_Form(p, 0);
    Copy_Form_To_Position(p);
    EXPECT_EQ(r.bolts.class_index, c.class_after) << c.connection << " " << c.class_before;
  }
  r.connection = kRailShearFixed;
  r.bolts.own_strength = 1;
  r.bolts.f_yb = 240;
  r.bolts.f_ub = 400;
  Copy_Position_To_Form(p);
  Accept_Position_Form(p, 0);
  Copy_Form_To_Position(p);
  EXPECT_EQ(r.bolts.f_yb, 640);
  EXPECT_EQ(r.bolts.f_ub, 800);
  // A welded rail keeps its bolts as they are.
  r.bolts.own_strength = 0;
  r.bolts.class_index = 0;
  r.fixing = 1;
  r.rail_kind = kRailSpecial;
  Copy_Position_To_Form(p);
  Accept_Position_Form(p, 0);
  Copy_Form_To_Position(p);
  EXPECT_EQ(r.bolts.class_index, 0);
}

TEST_F(Form, AcceptanceGivesTheInputCheckAndRebuildsThePlateOrGirder) {
  DetailsPosition* p = P();
  p->buckling_kind = 1;
  p->buckling_object = 1;
  p->girder.h = 1000;
  p->girder.t_w = 8;
  Copy_Position_To_Form(p);
  Details_Form.plate.t = 14;
  check_result = 1;
  EXPECT_EQ(Accept_Position_Form(p, 1), 1);
  EXPECT_EQ(check_calls, 1);
  EXPECT_EQ(check_interactive, 1);
  EXPECT_EQ(Position_In_Page_Units(p), 1);  // converted into page units again
  EXPECT_EQ(p->girder.t_w, 14);
  EXPECT_EQ(p->girder.type, kFlatBar);
  // A girder refills the plate from its web.
  p->buckling_object = 0;
  p->girder.t_w = 9;
  check_result = 0;
  EXPECT_EQ(Accept_Position_Form(p, 0), 0);
  EXPECT_EQ(Details_Form.plate.t, 9);
  EXPECT_EQ(Details_Form.plate.b, 1000);
  // Without an installed check the page counts as not sound.
  Set_Details_Input_Check(nullptr);
  EXPECT_EQ(Accept_Position_Form(p, 0), 1);
  Copy_Form_To_Position(p);

  // The fatigue kind works on a girder; a position that no page shows is only checked.
  SetUp();
  p->fatigue_kind = 1;
  p->buckling_object = 1;
  p->transverse_loads.F_z_Ed = 5000;
  EXPECT_EQ(Accept_Position_Form(p, 0), 0);
  EXPECT_EQ(check_calls, 1);
  EXPECT_EQ(p->buckling_object, 1);
  EXPECT_EQ(p->transverse_loads.F_z_Ed, 5000);
  EXPECT_EQ(Position_In_Page_Units(p), 0);
  Copy_Position_To_Form(p);
  Accept_Position_Form(p, 0);
  EXPECT_EQ(p->buckling_object, 0);
  Copy_Form_To_Position(p);
}

TEST_F(Form, OptionListsAreFilledOnceWithTheirTexts) {
  Init_Screen_Colours();
  Details_Option_Name(0);
  const DetailsForm& f = Details_Form;
  EXPECT_EQ(f.options_ready, 1);
  EXPECT_EQ(f.rail_kinds[0].colour, Screen_Style.grey_192);
  Details_Option_Name(1);  // the first call chose the colour
  EXPECT_EQ(f.rail_kinds[3].colour, Screen_Style.grey_192);
  const struct {
    const ListOption* list;
    std::vector<std::string> texts;
  } cases[] = {
      {f.rail_kinds, {"Flachstahl", "Form A", "Form F", "Sonderform"}},
      {f.a_rail_sizes, {"45", "55", "65", "75", "100", "120", "150"}},
      {f.f_rail_sizes, {"100", "120"}},
      {f.crane_classes, {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}},
      {f.rail_wear, {"neuwertig", "12.5%    ", "25%      "}},
      {f.load_bearers,
       {"Trägerkreuzung      "_cp, "aufgeschweißtes Blech"_cp, "Auflager            ", "Sonstiges           "}},
      {f.flanges, {"Obergurt ", "Untergurt"}},
      {f.wheel_positions, {"Radlast am Obergurt ", "Radlast am Untergurt"}},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(c.list[i].text, c.texts[i]);
  }

  Details_Form = DetailsForm{};
  Details_Option_Name(1);
  EXPECT_EQ(f.crane_classes[9].colour, Screen_Style.black);
  EXPECT_EQ(f.wheel_positions[1].colour, Screen_Style.black);
  // The sibling edition: the crane-runway lists blue, the load-introduction lists grey.
  Details_Form = DetailsForm{};
  Application_145_Flag = 1;
  Details_Option_Name(1);
  Application_145_Flag = 0;
  EXPECT_EQ(f.rail_wear[2].colour, Screen_Style.blue);
  EXPECT_EQ(f.load_bearers[0].colour, Screen_Style.grey_192);
  EXPECT_EQ(f.flanges[0].colour, Screen_Style.grey_192);
}

TEST(FormClamps, CorrectTheValueInPlace) {
  const struct {
    double* (*clamp)(double*);
    double in, out;
  } cases[] = {{Clamp_0_To_5, -1, 0},   {Clamp_0_To_5, 20, 5},   {Clamp_0_To_5, 3, 3},
               {Clamp_0_To_15, -2, 0},  {Clamp_0_To_15, 20, 15}, {Clamp_0_To_15, 15, 15}};
  for (const auto& c : cases) {
    double v = c.in;
    EXPECT_EQ(c.clamp(&v), &v);
    EXPECT_EQ(v, c.out) << c.in;
  }
}

}  // namespace
