// The blocks of the details input pages built into a scroll view of the headless screen: the
// crane runway and transverse load, the damage equivalence factors, the check selection and the
// stiffeners; which rows a position shows, which can be edited, and what the builders set.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/tests/view_fixture.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "gui/details_form.h"
#include "gui/profile_page.h"
#include "gui/register_panels.h"
#include "sections/profile_record.h"

namespace {

DetailsPosition position;

class DetailsPages : public ViewPage {
 protected:
  void SetUp() override {
    Open("");
    Init_Screen_Colours();
    Application_145_Flag = 0;
    Details_Form = DetailsForm{};
    position = DetailsPosition{};
    Init_Crane_Runway(&position.crane_runway);
    Set_Crane_Runway_Defaults(&position.crane_runway);
    Init_Load_Introduction(&position.load_introduction);
    Init_Fatigue_Params(&position.fatigue);
    Girder(kIProfile);
    Init_Profile(&position.transverse_section);
    position.transverse_section.type = kFlatBar;
    for (StiffenerGroup& g : position.stiffener_groups) {
      Init_Profile(&g.section);
      g.section.type = kFlatBar;
    }
  }
  void TearDown() override {
    Application_145_Flag = 0;
    ViewPage::TearDown();
  }
  void Kind(int application) {
    position.buckling_kind = application == 160;
    position.fatigue_kind = application == 162;
    position.load_introduction_kind = application == 163;
  }
  void Girder(int type) {
    Init_Profile(&position.girder);
    ProfileRecord& g = position.girder;
    g.type = type;
    g.h = 400;
    g.t_w = 10;
    g.b_fo = g.b_fu = 300;
    g.t_fo = g.t_fu = 20;
    g.b_uo = g.b_uu = 20;
  }
  // Builds the block anew as a register page does after each input; gives the new y.
  int Build(const std::function<int(DetailsPosition*, int, int, int*, int, int, int, int)>& builder,
            int editable = 1) {
    Clear_Scroll_View(view_);
    Reset_Field_Enable_Ring();
    Reset_Profile_Page_Counter(0);
    Set_Fastener_Panel_Index(0);
    Set_Grade_Panel_Index(0);
    int y = 30;
    const int result = builder(&position, view_, 20, &y, 22, 18, 900, editable);
    EXPECT_EQ(result, y);
    return y;
  }
  int Crane(int editable = 1) { return Build(Build_Crane_Runway_Page, editable); }
  int Factors(int editable = 1) { return Build(Build_Fatigue_Factor_Page, editable); }
  int Checks(int editable = 1) { return Build(Build_Check_Selection_Page, editable); }
  int Stiffeners(int editable = 1) { return Build(Build_Stiffener_Page, editable); }

  const ViewItem* Starting_With(const std::string& text) const {
    for (const ViewItem* i : Items())
      if (i->text.rfind(text, 0) == 0) return i;
    return nullptr;
  }
  const ViewItem* Choice_On(const int* value, int own_value) const {
    for (const ViewItem* i : Items())
      if ((i->kind == kViewRadioButton && i->own_value == own_value) || i->kind == kViewCheckBox)
        if (i->value == value) return i;
    return nullptr;
  }
  static bool Enabled(const ViewItem* item) { return !item->enable || *item->enable; }
  // Types a value into the field: the value is written and the field's change callback runs.
  static void Type(const ViewItem* field, double value) {
    ASSERT_NE(field, nullptr);
    *field->number = value;
    if (field->number_callback) field->number_callback(field->number);
  }
};

// ----- crane runway and transverse load -----------------------------------------------------

// The fatigue page without crane runway and without "Querbelastung" shows its two check boxes
// and nothing else.
TEST_F(DetailsPages, FatigueWithoutCraneRunwayShowsTwoCheckBoxes) {
  Kind(162);
  position.crane_runway_flag = 0;
  Details_Form.transverse_load = 0;
  const int y = Crane();
  EXPECT_EQ(Items().size(), 2u);
  EXPECT_EQ(Items(kViewCheckBox).size(), 2u);
  EXPECT_EQ(With_Text("Querbelastung")->value, &Details_Form.transverse_load);
  EXPECT_EQ(y, 30 + 2 * 22);
  // With "Querbelastung" the single load with its stiff bearing length, no lateral loads.
  Details_Form.transverse_load = 1;
  position.transverse_loads.H_Ed_sls = 3;
  position.transverse_loads.e_y = 4;
  Crane();
  EXPECT_NE(With_Text("resultierende Einzellast"), nullptr);
  EXPECT_NE(Field_Of(&position.transverse_loads.s_s), nullptr);
  EXPECT_NE(With_Text("auf Außenkante des Obergurts"_cp), nullptr);
  EXPECT_EQ(With_Text("querlast_ss_o.bmp", kViewBitmap)->x1, 20 + 305);
  EXPECT_EQ(position.transverse_loads.H_Ed_sls, 0);
  EXPECT_EQ(position.transverse_loads.e_y, 0);
  EXPECT_EQ(With_Text("Schiene"), nullptr);
}

// An eccentric wheel load asks for transverse stiffeners that hold the panel.
TEST_F(DetailsPages, EccentricWheelLoadNeedsTransverseStiffeners) {
  struct Case {
    double e_y;
    int stiffeners;
    double spacing;
    int application;
    const char* note;
    bool red;
  } cases[] = {
      {5, 0, 0, 162, "Quersteifen erforderlich !", true},
      {5, 1, 0.005, 163, "Quersteifen erforderlich !", true},
      {-5, 1, 300, 162, "erf. bei Kranklassen \xF2 S4", false},
      {0, 0, 0, 162, "erf. bei Kranklassen \xF2 S4", false},
      {0, 0, 0, 163, nullptr, false},
  };
  for (const Case& c : cases) {
    Kind(c.application);
    position.crane_runway_flag = 1;
    position.transverse_loads.e_y = c.e_y;
    position.transverse_stiffeners = c.stiffeners;
    position.transverse_spacing = c.spacing;
    Crane();
    const ViewItem* e_y = Field_Of(&position.transverse_loads.e_y);
    ASSERT_NE(e_y, nullptr);
    EXPECT_EQ(e_y->number_callback, nullptr);
    const ViewItem* red = With_Text("Quersteifen erforderlich !");
    EXPECT_EQ(red != nullptr, c.red) << c.e_y << " " << c.application;
    if (red) {
      EXPECT_EQ(red->colour, Screen_Style.red);
      EXPECT_EQ(red->y1, e_y->y1 + 12);
    }
    if (!c.red) {
      EXPECT_EQ(With_Text("erf. bei Kranklassen \xF2 S4") != nullptr, c.note != nullptr);
    }
  }
}

// In the load introduction a lateral load goes with its wheel load: without one above 0.1 kN
// neither the rows nor the value remain.
TEST_F(DetailsPages, LateralLoadsFollowTheirWheelLoads) {
  struct Case {
    double f_uls, f_sls;
    bool uls_row, sls_row;
  } cases[] = {{0.05, 0.05, false, false}, {80, 0.05, true, false}, {0, 60, false, true}, {80, 60, true, true}};
  Kind(163);
  position.crane_runway_flag = 1;
  for (const Case& c : cases) {
    TransverseLoads& t = position.transverse_loads;
    t.F_z_Ed_uls = c.f_uls;
    t.F_z_Ed = c.f_sls;
    t.H_Ed_uls = t.H_Ed_sls = 7;
    Crane();
    EXPECT_EQ(With_Text("seitliche Horizontallast") != nullptr, c.uls_row || c.sls_row) << c.f_uls;
    EXPECT_EQ(Field_Of(&t.H_Ed_uls) != nullptr, c.uls_row) << c.f_uls;
    EXPECT_EQ(Field_Of(&t.H_Ed_sls) != nullptr, c.sls_row) << c.f_sls;
    EXPECT_EQ(t.H_Ed_uls, c.uls_row ? 7 : 0);
    EXPECT_EQ(t.H_Ed_sls, c.sls_row ? 7 : 0);
    EXPECT_EQ(Field_Of(&t.F_z_Ed_uls)->number_callback, Clamp_To_Absolute);
    EXPECT_EQ(Field_Of(&t.F_z_Ed)->number_callback, Clamp_To_Absolute);
  }
  // The fatigue check takes no lateral load at all.
  Kind(162);
  position.transverse_loads.F_z_Ed = 60;
  position.transverse_loads.H_Ed_sls = 7;
  Crane();
  EXPECT_EQ(position.transverse_loads.H_Ed_sls, 0);
  EXPECT_EQ(With_Text("seitliche Horizontallast"), nullptr);
}

// Wheels on the bottom flange: no eccentricity, the wheel distances and the check location, and
// nothing of the rail.
TEST_F(DetailsPages, WheelsOnTheBottomFlangeEndWithTheCheckLocation) {
  Kind(162);
  position.crane_runway_flag = 1;
  TransverseLoads& t = position.transverse_loads;
  t.bottom_flange = 1;
  t.e_y = 5;
  t.x_e = 40;
  t.wheel_position = 1;
  Crane();
  EXPECT_EQ(t.e_y, 0);
  EXPECT_EQ(Field_Of(&t.e_y), nullptr);
  EXPECT_NE(Field_Of(&t.n_y), nullptr);
  EXPECT_NE(With_Text("je Rad"), nullptr);
  EXPECT_EQ(With_Text("querlast_2u.bmp", kViewBitmap), nullptr);  // a_R 0
  const ViewItem* location = With_Text("Nachweisort");
  ASSERT_NE(location, nullptr);
  EXPECT_EQ(With_Text("Schiene"), nullptr);
  EXPECT_EQ(With_Text("Verbindung der Schiene mit dem Träger"_cp), nullptr);
  EXPECT_EQ(Field_Of(&t.x_e), nullptr);
  EXPECT_EQ(Choice_On(&t.flange_reinforced, 0), nullptr);
  // The rows beneath the chosen location appear on the next build; the distance is kept.
  struct Case {
    int location;
    const char* note;
    bool reinforced;
  } cases[] = {{3, "vom Trägerende"_cp, false}, {2, "vom Prellbock", false}, {0, nullptr, true}, {1, nullptr, false}};
  for (const Case& c : cases) {
    t.wheel_position = c.location;
    t.a_R = 250;
    Crane();
    EXPECT_EQ(Field_Of(&t.x_e) != nullptr, c.note != nullptr) << c.location;
    if (c.note) {
      EXPECT_NE(With_Text(c.note), nullptr);
    }
    EXPECT_EQ(Choice_On(&t.flange_reinforced, 0) != nullptr, c.reinforced);
    EXPECT_NE(With_Text("querlast_2u.bmp", kViewBitmap), nullptr);
    EXPECT_EQ(t.x_e, 40);
  }
  int radios = 0;
  for (const ViewItem* i : Items(kViewRadioButton)) radios += i->value == &t.wheel_position;
  EXPECT_EQ(radios, 4);
}

// The rail: a flat bar's width stays as typed, also below 30 mm (the input check refuses it when
// the page is accepted), and its head is as wide; the rails of the tables show their values
// locked; the worn values are given only for a special rail, in cm² and cm⁴.
TEST_F(DetailsPages, RailDimensions) {
  Kind(162);
  position.crane_runway_flag = 1;
  CraneRunway& r = position.crane_runway;
  ASSERT_EQ(r.rail_kind, kRailFlatBar);
  Crane();
  const ViewItem* width = Field_Of(&r.foot_width);
  ASSERT_NE(width, nullptr);
  EXPECT_TRUE(Enabled(width));
  Type(width, 20);
  EXPECT_EQ(r.foot_width, 20);
  Crane();
  EXPECT_EQ(r.head_width, 20);
  EXPECT_NE(With_Text("schiene_flach.bmp", kViewBitmap), nullptr);
  // 50 × 22.5 mm worn: 11.25 cm², locked and grey.
  Set_Crane_Runway_Defaults(&r);
  Crane();
  const ViewItem* area_field = nullptr;
  for (const ViewItem* i : Items(kViewNumberField))
    if (i->text == "%8.1f") area_field = i;
  ASSERT_NE(area_field, nullptr);
  EXPECT_DOUBLE_EQ(*area_field->number, 11.25);
  EXPECT_FALSE(Enabled(area_field));
  EXPECT_EQ(area_field->colour, Screen_Style.grey_192);
  EXPECT_NE(Field_Of(&r.height), nullptr);
  bool wear_list = false;
  for (const ViewItem* i : Items(kViewOptionList)) wear_list |= i->value == &r.wear;
  EXPECT_TRUE(wear_list);

  // A special rail: its worn values typed in cm² and cm⁴ are kept in mm² and mm⁴.
  r.rail_kind = kRailSpecial;
  Crane();
  EXPECT_EQ(Field_Of(&r.height), nullptr);
  EXPECT_EQ(With_Text("Abnutzung"), nullptr);
  ASSERT_TRUE(Enabled(Field_Of(&r.worn_height)));
  std::vector<const ViewItem*> worn;
  for (const ViewItem* i : Items(kViewNumberField))
    if (i->text == "%8.1f" || i->text == "%10.1f") worn.push_back(i);
  ASSERT_EQ(worn.size(), 3u);
  for (const ViewItem* i : worn) EXPECT_TRUE(Enabled(i));
  Type(worn[0], 12.5);
  Type(worn[1], 160);
  Type(worn[2], -20);
  EXPECT_DOUBLE_EQ(r.area, 1250);
  EXPECT_DOUBLE_EQ(r.i_y, 1.6e6);
  EXPECT_DOUBLE_EQ(r.i_t, 0);
  Crane();
  EXPECT_EQ(With_Text("schiene_flach.bmp", kViewBitmap), nullptr);

  // Form A: the table values in blue and locked, the size list beside the kind.
  r.rail_kind = kRailFormA;
  Details_Form.a_rail_size = 5;
  Crane();
  const ViewItem* head = Field_Of(&r.head_width);
  ASSERT_NE(head, nullptr);
  EXPECT_FALSE(Enabled(head));
  EXPECT_EQ(head->colour, Screen_Style.blue);
  EXPECT_FALSE(Enabled(Field_Of(&r.foot_width)));
  EXPECT_FALSE(Enabled(Field_Of(&r.height)));
  bool size_list = false;
  for (const ViewItem* i : Items(kViewOptionList)) size_list |= i->value == &Details_Form.a_rail_size;
  EXPECT_TRUE(size_list);
  EXPECT_NE(With_Text("schiene_typ_a.bmp", kViewBitmap), nullptr);
}

// What the rail kind allows of its fixing: a rail of form F cannot be shear-fixed, a flat bar not
// floating; welds only for a flat bar or a special rail, bolts only for form A or a special rail.
TEST_F(DetailsPages, RailFixingByRailKind) {
  Kind(163);
  position.crane_runway_flag = 1;
  CraneRunway& r = position.crane_runway;
  struct Case {
    int kind, connection, welded;
    bool shear_fixed, floating, welds, bolts;
  } cases[] = {
      {kRailFlatBar, kRailShearFixed, 1, true, false, true, false},
      {kRailFormA, kRailShearFixed, 0, true, true, false, true},
      {kRailFormF, kRailFloating, 0, false, true, false, false},
      {kRailSpecial, kRailShearFixed, 0, true, true, true, true},
  };
  for (const Case& c : cases) {
    r.rail_kind = c.kind;
    r.connection = c.connection;
    Details_Form.rail_welded = c.welded;
    Crane();
    const ViewItem* shear_fixed = With_Text("schubfest", kViewRadioButton);
    const ViewItem* floating = With_Text("schwimmend", kViewRadioButton);
    ASSERT_NE(shear_fixed, nullptr);
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(Enabled(shear_fixed), c.shear_fixed) << c.kind;
    EXPECT_EQ(Enabled(floating), c.floating) << c.kind;
    if (c.connection == kRailShearFixed) {
      EXPECT_EQ(Enabled(With_Text("Verbindung mit Kehlnähten"_cp, kViewRadioButton)), c.welds) << c.kind;
      EXPECT_EQ(Enabled(With_Text("Verbindung mit HV-Schrauben", kViewRadioButton)), c.bolts) << c.kind;
      EXPECT_EQ(With_Text("nur Flachstahl bzw. Sonderform") != nullptr, c.welds);
      EXPECT_EQ(With_Text("nur Schienenform A bzw. Sonderform") != nullptr, c.bolts);
    } else {
      EXPECT_NE(With_Text("(mit Klemmen)"), nullptr);
      EXPECT_NE(Choice_On(&r.rail_pad, 0), nullptr);
    }
    // Welds show their throat, bolts their panel and the distance from the rail foot.
    EXPECT_EQ(Field_Of(&r.weld_throat) != nullptr, c.welded == 1) << c.kind;
    EXPECT_EQ(Field_Of(&r.bolt_edge_distance) != nullptr, c.welded == 0) << c.kind;
  }
}

// Intermittent welds: the section length and the arrangement only in the load introduction.
TEST_F(DetailsPages, IntermittentRailWelds) {
  CraneRunway& r = position.crane_runway;
  position.crane_runway_flag = 1;
  Details_Form.rail_welded = 1;
  Details_Form.welds_intermittent = 1;
  for (int application : {162, 163}) {
    Kind(application);
    Crane();
    EXPECT_NE(Choice_On(&Details_Form.welds_intermittent, 1), nullptr);
    EXPECT_EQ(Field_Of(&r.weld_length) != nullptr, application == 163);
    EXPECT_EQ(Choice_On(&Details_Form.welds_staggered, 1) != nullptr, application == 163);
  }
  // A floating rail is held by clamps.
  r.rail_kind = kRailFormA;
  r.connection = kRailFloating;
  Crane();
  EXPECT_EQ(Details_Form.rail_welded, 0);
}

// The load introduction without crane runway: the load bearer decides the rows; the stiff
// bearing length is computed for all but "Sonstiges".
TEST_F(DetailsPages, LoadBearerRows) {
  Kind(163);
  position.crane_runway_flag = 0;
  LoadIntroParams& li = position.load_introduction;
  TransverseLoads& t = position.transverse_loads;
  struct Case {
    int kind;
    const char* row;
    const char* picture;
  } cases[] = {{kLoadGirderCrossing, "Lastträger:"_cp, "querlast_ss_0f.bmp"},
               {kLoadWeldedPlate, "Blechdicke", "querlast_ss_1f.bmp"},
               {kLoadSupport, "wirksame Auflagerlänge"_cp, "querlast_ss_2f.bmp"},
               {kLoadOther, "Lastangriff am", nullptr}};
  for (const Case& c : cases) {
    li.load_kind = c.kind;
    li.load_bearer.source = kProfileParametric;
    li.load_bearer.type = kIProfile;
    t.H_Ed_uls = t.H_Ed_sls = t.e_y = 3;
    Crane();
    EXPECT_NE(With_Text("Belastung"), nullptr);
    EXPECT_NE(With_Text(c.row), nullptr) << c.kind;
    EXPECT_EQ(c.picture ? With_Text(c.picture, kViewBitmap) != nullptr : Items(kViewBitmap).empty(), true);
    const ViewItem* s_s = Field_Of(&t.s_s);
    ASSERT_NE(s_s, nullptr);
    EXPECT_EQ(Enabled(s_s), c.kind == kLoadOther) << c.kind;
    EXPECT_EQ(s_s->colour, c.kind == kLoadOther ? Screen_Style.black : Screen_Style.blue);
    EXPECT_EQ(t.H_Ed_uls + t.H_Ed_sls + t.e_y, 0);
    EXPECT_EQ(With_Text("Schiene"), nullptr);
  }
  EXPECT_EQ(Field_Of(&li.bearer_plate_thickness), nullptr);
  li.load_kind = kLoadWeldedPlate;
  Crane();
  EXPECT_NE(Field_Of(&li.bearer_weld_throat), nullptr);
  EXPECT_NE(Field_Of(&li.bearer_plate_thickness), nullptr);
}

// A disabled page shows its rows and lets nothing be edited.
TEST_F(DetailsPages, DisabledCranePageEditsNothing) {
  Kind(163);
  position.crane_runway_flag = 1;
  Crane(0);
  for (int kind : {kViewNumberField, kViewCheckBox, kViewRadioButton, kViewOptionList})
    for (const ViewItem* i : Items(kind)) EXPECT_FALSE(Enabled(i)) << i->text;
  EXPECT_EQ(Field_Of(&position.transverse_loads.F_z_Ed)->colour, Screen_Style.grey_192);
}

// The sibling edition always has a crane runway and shows only the rail's fixing as texts.
TEST_F(DetailsPages, SiblingEditionShowsTheRailFixing) {
  Application_145_Flag = 1;
  Kind(0);
  position.crane_runway_flag = 0;
  Details_Form.rail_welded = 1;
  Crane();
  EXPECT_EQ(position.crane_runway_flag, 1);
  EXPECT_NE(With_Text("Kranbahnträger"_cp), nullptr);
  EXPECT_EQ(With_Text("schubfest", kViewText)->colour, Screen_Style.blue);
  EXPECT_NE(With_Text("(Verbindung mit Kehlnähten)"_cp), nullptr);
  EXPECT_NE(Field_Of(&position.crane_runway.weld_throat), nullptr);
  EXPECT_TRUE(Items(kViewRadioButton).empty());
  EXPECT_EQ(Field_Of(&position.transverse_loads.F_z_Ed), nullptr);
  position.transverse_loads.bottom_flange = 1;
  Crane();
  EXPECT_EQ(Items().size(), 1u);
}

// ----- damage equivalence factors and check selection ---------------------------------------

// The factors follow the crane class while standardised; for S9, the highest class, λ+ stays
// open for input.
TEST_F(DetailsPages, DamageEquivalenceFactors) {
  Kind(162);
  FatigueParams& f = position.fatigue;
  position.crane_runway_flag = 1;
  f.lambdas_from_crane_class = 1;
  struct Case {
    int crane_class;
    const char* sigma_text;
    const char* plus_text;
  } cases[] = {{3, "für Kranklasse S3"_cp, "für Kranklasse S4"_cp}, {9, "für Kranklasse S9"_cp, nullptr}};
  for (const Case& c : cases) {
    position.crane_runway.crane_class = c.crane_class;
    Factors();
    const ViewItem* sigma = Field_Of(&f.lambda_sigma);
    ASSERT_NE(sigma, nullptr);
    EXPECT_FALSE(Enabled(sigma));
    EXPECT_FALSE(Enabled(Field_Of(&f.lambda_tau)));
    EXPECT_EQ(sigma->colour, Screen_Style.blue);
    const ViewItem* sigma_text = With_Text(c.sigma_text);
    ASSERT_NE(sigma_text, nullptr);
    EXPECT_EQ(sigma_text->y1, sigma->y1);
    const bool plus_open = c.crane_class == 9;
    EXPECT_EQ(Enabled(Field_Of(&f.lambda_sigma_plus)), plus_open);
    EXPECT_EQ(Enabled(Field_Of(&f.lambda_tau_plus)), plus_open);
    int class_texts = 0;
    for (const ViewItem* i : Items(kViewText)) class_texts += i->text.rfind("für Kranklasse"_cp, 0) == 0;
    EXPECT_EQ(class_texts, plus_open ? 1 : 2);
    if (c.plus_text) {
      EXPECT_EQ(With_Text(c.plus_text)->y1, Field_Of(&f.lambda_sigma_plus)->y1);
    }
    bool class_list = false;
    for (const ViewItem* i : Items(kViewOptionList)) class_list |= i->value == &position.crane_runway.crane_class;
    EXPECT_TRUE(class_list);
  }
  // Own factors: all four open and black, no class; without crane runway only λ_σ and λ_τ.
  f.lambdas_from_crane_class = 0;
  Factors();
  for (double* value : {&f.lambda_sigma, &f.lambda_tau, &f.lambda_sigma_plus, &f.lambda_tau_plus}) {
    EXPECT_TRUE(Enabled(Field_Of(value)));
    EXPECT_EQ(Field_Of(value)->number_callback, Clamp_Not_Negative);
  }
  EXPECT_EQ(With_Text("Kranklasse"), nullptr);
  position.crane_runway_flag = 0;
  const int y = Factors();
  EXPECT_EQ(Field_Of(&f.lambda_sigma_plus), nullptr);
  EXPECT_EQ(With_Text("genormt):"), nullptr);
  EXPECT_NE(With_Text(":"), nullptr);
  const ViewItem* range = Choice_On(&f.range_check, 0);
  ASSERT_NE(range, nullptr);
  EXPECT_NE(Choice_On(&f.mean_stress, 0), nullptr);
  EXPECT_EQ(y, range->y1 + 22);
}

// Which load-introduction checks can be chosen, by girder and loaded flange.
TEST_F(DetailsPages, CheckSelection) {
  LoadIntroParams& li = position.load_introduction;
  struct Case {
    int application, crane, bottom, ribs;
    const char* uls;
    const char* sls;
    bool sls_open;
  } cases[] = {
      {163, 1, 1, 0, "Nachweis der Unterflanschtragfähigkeit (GZT)"_cp, "Nachweis der Unterflanschbiegung (GZG)", true},
      {163, 1, 0, 0, "Nachweis der Stegpressung (GZT)", "Nachweis des elastischen Verhaltens (GZG)", true},
      {163, 0, 0, 0, "Nachweis der Stegpressung (GZT)", "Nachweis der Flanschbiegung (GZG)", true},
      {163, 0, 0, 1, "Nachweis der Stegpressung (GZT)", "Nachweis der Flanschbiegung (GZG)", false},
      {162, 0, 0, 0, "Nachweis der Stegpressung (GZT)", nullptr, false},
  };
  for (const Case& c : cases) {
    Kind(c.application);
    position.crane_runway_flag = c.crane;
    position.transverse_loads.bottom_flange = c.bottom;
    li.with_ribs = c.ribs;
    const int y = Checks();
    const ViewItem* uls = With_Text(c.uls, kViewCheckBox);
    ASSERT_NE(uls, nullptr) << c.uls;
    EXPECT_EQ(uls->value, &li.check_uls);
    EXPECT_TRUE(Enabled(uls));
    EXPECT_EQ(Items(kViewCheckBox).size(), c.sls ? 2u : 1u);
    if (c.sls) {
      const ViewItem* sls = With_Text(c.sls, kViewCheckBox);
      ASSERT_NE(sls, nullptr) << c.sls;
      EXPECT_EQ(sls->value, &li.check_sls);
      EXPECT_EQ(Enabled(sls), c.sls_open) << c.sls;
      EXPECT_EQ(sls->colour, c.sls_open ? Screen_Style.black : Screen_Style.grey_192);
      EXPECT_EQ(sls->y1, uls->y1 + 18);
      EXPECT_EQ(y, uls->y1 + 18 + 22);
    } else {
      EXPECT_EQ(y, uls->y1 + 22);
    }
  }
}

// ----- stiffeners ----------------------------------------------------------------------------

// A box girder has three stiffener groups with headings, an I girder one with the choice of its
// side, a T girder none.
TEST_F(DetailsPages, StiffenerGroupsByGirder) {
  Kind(162);
  position.longitudinal_stiffeners = 1;
  for (double& count : Details_Form.stiffener_counts) count = 1;
  Girder(kBoxGirder);
  Stiffeners();
  for (const char* heading : {"Trägersteg:"_cp, "Flansch oben:", "Flansch unten:"}) {
    const ViewItem* h = With_Text(heading);
    ASSERT_NE(h, nullptr) << heading;
    EXPECT_EQ(h->colour, Screen_Style.blue);
  }
  for (double& count : Details_Form.stiffener_counts) EXPECT_NE(Field_Of(&count), nullptr);
  EXPECT_EQ(Choice_On(&position.stiffener_groups[0].side, 2), nullptr);
  EXPECT_NE(With_Text("vom Flanschrand rechts (ohne Überstand)"_cp), nullptr);

  Girder(kIProfile);
  Stiffeners();
  EXPECT_EQ(With_Text("Trägersteg:"_cp), nullptr);
  EXPECT_EQ(Field_Of(&Details_Form.stiffener_counts[1]), nullptr);
  for (int side : {0, 1, 2}) EXPECT_NE(Choice_On(&position.stiffener_groups[0].side, side), nullptr) << side;
  EXPECT_NE(With_Text("von Oberkante Träger"_cp), nullptr);
  EXPECT_NE(Field_Of(&position.stiffener_groups[0].further_value), nullptr);  // weld throat, fatigue only

  for (int type : {kTProfile, kHalfIProfile, kRectangularHollow, kTube}) {
    Girder(type);
    position.longitudinal_stiffeners = 1;
    position.transverse_stiffeners = 1;
    Stiffeners();
    const ViewItem* refused = With_Text("können bei diesem Profiltyp nicht berücksichtigt werden"_cp);
    ASSERT_NE(refused, nullptr) << type;
    EXPECT_EQ(refused->colour, Screen_Style.red);
    EXPECT_EQ(position.longitudinal_stiffeners, 0) << type;
    EXPECT_EQ(position.transverse_stiffeners, 0) << type;
    EXPECT_EQ(Field_Of(&Details_Form.stiffener_counts[0]), nullptr);
  }
}

// The rows of a group follow its count; a count is limited to 15 in a single panel and to 5 in a
// girder.
TEST_F(DetailsPages, StiffenerCountRows) {
  Kind(160);
  position.longitudinal_stiffeners = 1;
  StiffenerGroup& g = position.stiffener_groups[0];
  struct Case {
    double count;
    const char* first;
    bool spacing;
  } cases[] = {{0, nullptr, false}, {1, "Abstand der Steife", false}, {2, "Abstand der ersten Steife", true}};
  for (const Case& c : cases) {
    Details_Form.stiffener_counts[0] = c.count;
    Stiffeners();
    EXPECT_EQ(Field_Of(&g.first_distance) != nullptr, c.first != nullptr) << c.count;
    if (c.first) {
      EXPECT_EQ(Starting_With("Abstand der")->text, c.first);
    }
    EXPECT_EQ(Field_Of(&g.spacing) != nullptr, c.spacing) << c.count;
    EXPECT_EQ(Field_Of(&g.further_value), nullptr);  // no weld throat outside fatigue
    bool section = false;
    for (const ViewItem* i : Items(kViewRadioButton)) section |= i->value == &g.section.source;
    EXPECT_EQ(section, c.count > 0) << c.count;
  }
  struct Limit {
    int single_panel;
    double typed, kept;
  } limits[] = {{1, 20, 15}, {0, 20, 5}, {1, -2, 0}, {0, 3, 3}};
  for (const Limit& l : limits) {
    position.buckling_object = l.single_panel;
    Girder(l.single_panel ? kFlatBar : kIProfile);
    Stiffeners();
    Type(Field_Of(&Details_Form.stiffener_counts[0]), l.typed);
    EXPECT_EQ(Details_Form.stiffener_counts[0], l.kept) << l.single_panel << " " << l.typed;
  }
  EXPECT_NE(With_Text("Anzahl"), nullptr);
  EXPECT_EQ(With_Text("Anzahl")->x1, 20 + 131);
}

// The transverse stiffeners of each application: the section of the stiffener, the cut-out of
// the fatigue check, the ribs of the load introduction; the buckling check keeps no cut-out and
// no welds.
TEST_F(DetailsPages, TransverseStiffenerRows) {
  position.transverse_stiffeners = 1;
  position.transverse_cut_out = 20;
  position.transverse_weld_flange = position.transverse_weld_web = 4;
  Kind(160);
  position.transverse_stiffeners = 0;
  Stiffeners();
  EXPECT_EQ(position.transverse_cut_out + position.transverse_weld_flange + position.transverse_weld_web, 0);
  EXPECT_NE(With_Text("zur seitlichen Begrenzung des Beulfelds"), nullptr);
  const ViewItem* longitudinal = With_Text("Längssteifen"_cp, kViewCheckBox);
  ASSERT_NE(longitudinal, nullptr);
  EXPECT_EQ(longitudinal->y1, With_Text("Quersteifen", kViewCheckBox)->y1 + 18);
  position.transverse_stiffeners = 1;
  Stiffeners();
  EXPECT_NE(Field_Of(&position.transverse_spacing), nullptr);
  EXPECT_EQ(Field_Of(&position.transverse_cut_out), nullptr);
  EXPECT_EQ(With_Text("nur Kranbahnträger"_cp), nullptr);

  Kind(162);
  position.girder.rolled = 1;
  position.transverse_cut_out = 20;
  position.transverse_weld_flange = 4;
  Stiffeners();
  EXPECT_NE(Field_Of(&position.transverse_cut_out), nullptr);
  EXPECT_NE(With_Text("‗ Trägerausrundung"_cp), nullptr);
  EXPECT_EQ(position.transverse_weld_flange, 0);
  EXPECT_NE(With_Text("nur Kranbahnträger"_cp), nullptr);
  bool section = false;
  for (const ViewItem* i : Items(kViewRadioButton)) section |= i->value == &position.transverse_section.source;
  EXPECT_TRUE(section);

  // Ribs of the load introduction: the rib plate, its cut-out and its two welds.
  Kind(163);
  position.load_introduction.with_ribs = 1;
  position.transverse_weld_flange = 4;
  Stiffeners();
  EXPECT_NE(With_Text("zur Aussteifung der Lasteinleitung"), nullptr);
  for (double* value : {&Details_Form.plate.t, &Details_Form.plate.b, &Details_Form.plate.l,
                        &position.transverse_cut_out, &position.transverse_weld_flange, &position.transverse_weld_web})
    EXPECT_NE(Field_Of(value), nullptr);
  EXPECT_EQ(position.transverse_weld_flange, 4);
  EXPECT_EQ(Field_Of(&position.transverse_cut_out)->x1, 20 + 20 + 110);
  EXPECT_NE(With_Text("c    = 0:  1.5x Rundungsradius"), nullptr);
  EXPECT_NE(With_Text("b    = 0:  Flanschrand - Steg"), nullptr);
  section = false;
  for (const ViewItem* i : Items(kViewRadioButton)) section |= i->value == &position.transverse_section.source;
  EXPECT_FALSE(section);
  position.load_introduction.with_ribs = 0;
  Stiffeners();
  EXPECT_EQ(Field_Of(&Details_Form.plate.t), nullptr);
  EXPECT_NE(Field_Of(&position.transverse_spacing), nullptr);
}

}  // namespace
