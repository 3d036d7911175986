// The fatigue register builders on a headless scroll view: the safety panel's γ_Mf input, the
// notch list with its options, the verdicts of the largest utilisation and the sketch painters.
#include "details/ermued/pages/fatigue_pages.h"

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "details/ermued/pages/tests/page_fixture.h"
#include "details/ermued/pages/utilisation_verdict.h"
#include "base/toollib/screen_utilities.h"
#include "position/crane_runway_records/fatigue_params.h"

namespace {

DetailsPosition position;

class FatiguePages : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    position = DetailsPosition{};
    position.fatigue_kind = 1;
    Init_Fatigue_Params(&position.fatigue);
    // Four points in use: girder, transverse stiffener with a weld, one left out, crane runway.
    FatigueParams& f = position.fatigue;
    f.count = 4;
    f.governing_points_only = 0;
    const int kinds[4] = {0, 1, -1, 3};
    for (int i = 0; i < 4; ++i) {
      Init_Notch_Point(&f.points[i]);
      f.points[i].kind = kinds[i];
      f.points[i].switched_on = i != 1;
      f.points[i].y_f = 10.0 * i;
      f.points[i].z_f = 5.0 * i;
    }
    f.points[1].flags = kNotchWeld;
    Fatigue_Safety_Form = {0, 1, 1, 1.35};
  }
  int Build_Panel() {
    return Build([](int view, int* y) { Build_Fatigue_Safety_Panel(view, 20, y, 22, 18, 900, 1); });
  }
  int Build_Notches() {
    return Build([](int view, int* y) { Build_Notch_Point_Panel(&position, view, 20, y, 22, 18, 900, 1); });
  }
  int Build_Page() {
    return Build([](int view, int* y) { Build_Fatigue_Page(&position, view, 20, y, 22, 18, 900, 1); });
  }
};

TEST(FatigueSafetyForm, CopiesTheFourFieldsBothWays) {
  FatigueParams params{};
  params.design_concept = 1;
  params.consequence_class = 0;
  params.gamma_mf_standard = 0;
  params.gamma_mf = 1.15;
  params.lambda_sigma = 0.7;
  Copy_Fatigue_Params_To_Form(&params);
  EXPECT_EQ(Fatigue_Safety_Form.design_concept, 1);
  EXPECT_EQ(Fatigue_Safety_Form.consequence_class, 0);
  EXPECT_EQ(Fatigue_Safety_Form.gamma_mf_standard, 0);
  EXPECT_EQ(Fatigue_Safety_Form.gamma_mf, 1.15);
  FatigueParams back{};
  back.lambda_sigma = 0.4;
  Copy_Form_To_Fatigue_Params(&back);
  EXPECT_EQ(back.design_concept, 1);
  EXPECT_EQ(back.consequence_class, 0);
  EXPECT_EQ(back.gamma_mf_standard, 0);
  EXPECT_EQ(back.gamma_mf, 1.15);
  EXPECT_EQ(back.lambda_sigma, 0.4);  // the rest of the record is not the form's
  Copy_Fatigue_Params_To_Form(nullptr);
  Copy_Form_To_Fatigue_Params(nullptr);
}

TEST(UtilisationVerdict, TextAndColourByValueAndTolerance) {
  Init_Screen_Colours();
  struct Case {
    double u, tolerance;
    const char* text;
    int ScreenStyle::*colour;
  } cases[] = {
      {1.02, 3, "1.020  \xF7 1  ok", &ScreenStyle::green},
      {1.02, 1, "1.020  > 1  nicht ok !!", &ScreenStyle::red},
      {1.004, 1, "1.004  \xF7 1  ok", &ScreenStyle::green},
      {1.004, 0, "1.004  > 1  nicht ok !!", &ScreenStyle::red},
      {1.0, 0, "1.000  \xF3 1  ok", &ScreenStyle::green},
      {0.251, 0, "0.251  \xF3 1  ok", &ScreenStyle::green},
      {1000, 5, "XXXXXX", &ScreenStyle::grey_130},
      {0.005, 5, "XXXXXX", &ScreenStyle::grey_130},
  };
  for (const Case& c : cases) {
    int colour = -1;
    EXPECT_STREQ(Utilisation_Verdict_Text(c.u, c.tolerance, &colour), c.text) << c.u;
    EXPECT_EQ(colour, Screen_Style.*c.colour) << c.u << " " << c.tolerance;
  }
}

// With the annex switch γ_Mf is blue and locked and the concept and class are chosen; without it
// γ_Mf is an editable black field and the choices are gone.
TEST_F(FatiguePages, GammaFollowsTheAnnexSwitch) {
  for (const int standard : {1, 0}) {
    Fatigue_Safety_Form.gamma_mf_standard = standard;
    const int y = Build_Panel();
    const ViewItem* field = Bound_To(&Fatigue_Safety_Form.gamma_mf);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Enabled(field), standard == 0) << standard;
    EXPECT_EQ(field->colour, standard ? Screen_Style.blue : Screen_Style.black) << standard;
    EXPECT_EQ(field->text, "%6.2f");
    EXPECT_EQ(field->number_callback, Clamp_Not_Negative);
    EXPECT_EQ(With_Text("Schadenstoleranz") != nullptr, standard == 1) << standard;
    EXPECT_EQ(With_Text("hoch") != nullptr, standard == 1) << standard;
    EXPECT_EQ(y, 40 + (standard ? 22 + 58 + 22 : 22 + 22)) << standard;
    const ViewItem* box = Bound_To(&Fatigue_Safety_Form.gamma_mf_standard);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x1, 20 + 137);
  }
  // Application 145 names the fatigue and moves the switch to the right.
  Application_145_Flag = 1;
  Build_Panel();
  EXPECT_NE(With_Text("für Ermüdung"_cp), nullptr);
  EXPECT_EQ(Bound_To(&Fatigue_Safety_Form.gamma_mf_standard)->x1, 20 + 217);
  EXPECT_EQ(Bound_To(&Fatigue_Safety_Form.gamma_mf)->x1, 20 + 900 - 75);
}

// Only the switched-on points without switches and button when the governing points are asked
// for; otherwise every point in use with its switch and the button.
TEST_F(FatiguePages, GoverningPointsOnlyListsSwitchedOnPoints) {
  FatigueParams& f = position.fatigue;
  for (const int governing : {0, 1}) {
    f.governing_points_only = governing;
    Build_Notches();
    EXPECT_EQ(With_Text(" 1") != nullptr, true) << governing;
    EXPECT_EQ(With_Text(" 2") != nullptr, governing == 0) << governing;
    EXPECT_EQ(With_Text(" 3"), nullptr) << governing;  // not in use
    EXPECT_NE(With_Text(" 4"), nullptr) << governing;
    EXPECT_EQ(Bound_To(&f.points[0].switched_on) != nullptr, governing == 0) << governing;
    EXPECT_EQ(With_Text("alle an/aus") != nullptr, governing == 0) << governing;
    // The weld mark and its note belong to the listed stiffener point only.
    EXPECT_EQ(With_Text("*) Nachweis der Schweißnaht"_cp) != nullptr, governing == 0) << governing;
  }
  f.governing_points_only = 0;
  Build_Notches();
  EXPECT_EQ(With_Text(" 1")->colour, Screen_Style.blue);
  EXPECT_EQ(With_Text(" 2")->colour, Screen_Style.brown_2);
  EXPECT_EQ(With_Text(" 4")->colour, Screen_Style.orange);
  EXPECT_NE(With_Text("   30.0 / 15.0   "), nullptr);
}

// The resistances are shown locked while the categories are standard and open for input without
// them; the input check keeping them for points that stay is the notch set-up's own test.
TEST_F(FatiguePages, ResistancesEditableWithoutStandardCategories) {
  FatigueParams& f = position.fatigue;
  for (const int standard : {1, 0}) {
    f.standard_categories = standard;
    Build_Notches();
    for (double* value : {&f.points[0].dsigma_x_rd, &f.points[0].dtau_rd, &f.points[3].dsigma_z_rd}) {
      const ViewItem* field = Bound_To(value);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(Enabled(field), standard == 0) << standard;
      EXPECT_EQ(field->number_callback, Clamp_Not_Negative);
    }
    // The point switches stay open either way.
    EXPECT_TRUE(Enabled(Bound_To(&f.points[0].switched_on)));
  }
}

// "alle an/aus": the first point in use decides; points not in use stay as they are.
TEST_F(FatiguePages, SwitchAllFollowsTheFirstPointInUse) {
  FatigueParams& f = position.fatigue;
  f.points[2].switched_on = 1;
  const int expected[2] = {0, 1};
  for (const int value : expected) {
    Build_Notches();
    const ViewItem* spot = nullptr;
    const ViewItem* label = With_Text("alle an/aus");
    ASSERT_NE(label, nullptr);
    for (const ViewItem* i : Items(kViewHotSpot))
      if (i->x1 <= label->x1 && i->x2 >= label->x1 && i->y1 <= label->y1 && i->y2 >= label->y1) spot = i;
    ASSERT_NE(spot, nullptr);
    *spot->value = spot->own_value;  // the click
    Build_Notches();
    EXPECT_EQ(f.points[0].switched_on, value);
    EXPECT_EQ(f.points[1].switched_on, value);
    EXPECT_EQ(f.points[3].switched_on, value);
    EXPECT_EQ(f.points[2].switched_on, 1);
  }
}

TEST_F(FatiguePages, PointVerdictsAndResultWithCurrentResults) {
  FatigueParams& f = position.fatigue;
  f.points[0].utilisation = 1.314;
  f.points[3].utilisation = 0.005;
  f.max_utilisation = 1.314;
  f.governing_point = 1;
  position.print_options.tolerance = 0;
  Build_Notches();
  EXPECT_EQ(With_Text("nicht ok"), nullptr);
  EXPECT_EQ(With_Text("Maximale Ausnutzung"), nullptr);
  position.automatic_recalculation = 1;
  Results_Current_Flag = 1;
  Build_Notches();
  ASSERT_NE(With_Text("nicht ok"), nullptr);
  EXPECT_EQ(With_Text("nicht ok")->colour, Screen_Style.red);
  EXPECT_EQ(With_Text("---")->colour, Screen_Style.grey_130);
  EXPECT_NE(With_Text("Maximale Ausnutzung"), nullptr);
  EXPECT_NE(With_Text("1.314  > 1  nicht ok !!"), nullptr);
  EXPECT_NE(With_Text("Kerbpunkt"), nullptr);
  // The sketch to the right of the list is a square of half the width less 20.
  const std::vector<const ViewItem*> areas = Items(kViewDrawingArea);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0]->x1, 20 + 450 + 20);
  EXPECT_EQ(areas[0]->x2 - areas[0]->x1, 430);
  EXPECT_EQ(areas[0]->y2 - areas[0]->y1, 430);
  EXPECT_EQ(areas[0]->draw, Paint_Notch_Sketch);
}

TEST_F(FatiguePages, PageResultLineOnlyWhenCurrentAndAboveTheLimit) {
  FatigueParams& f = position.fatigue;
  position.automatic_recalculation = 1;
  position.print_options.tolerance = 3;
  Results_Current_Flag = 1;
  f.max_utilisation = 1.02;
  const int y = Build_Page();
  ASSERT_NE(With_Text("1.020  \xF7 1  ok"), nullptr);
  EXPECT_EQ(With_Text("1.020  \xF7 1  ok")->colour, Screen_Style.green);
  ASSERT_NE(With_Text("U     "), nullptr);
  EXPECT_EQ(With_Text("U     ")->colour, Screen_Style.green);
  // The "=" stands right of the index, clear of it.
  const ViewItem* index = With_Text("max");
  const ViewItem* equals = With_Text("=");
  ASSERT_NE(index, nullptr);
  ASSERT_NE(equals, nullptr);
  EXPECT_EQ(equals->colour, Screen_Style.green);
  EXPECT_GE(equals->x1, index->x1 + Get_Text_Pixel_Width_In_Font("max", index->font) + 3);
  const std::vector<const ViewItem*> areas = Items(kViewDrawingArea);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0]->draw, Paint_Fatigue_Sketch);
  EXPECT_EQ(areas[0]->x1, 20 + 450);
  EXPECT_EQ(areas[0]->y1, 40 + 20);
  EXPECT_EQ(areas[0]->x2 - areas[0]->x1, 410);
  EXPECT_GE(y, areas[0]->y2);
  f.max_utilisation = 0.005;
  Build_Page();
  EXPECT_EQ(With_Text("Maximale Ausnutzung"), nullptr);
}

// The painters draw with the form's γ_Mf input and leave position and form as they were.
TEST_F(FatiguePages, PaintersKeepPositionAndForm) {
  FatigueParams& f = position.fatigue;
  f.design_concept = 0;
  f.consequence_class = 1;
  f.gamma_mf_standard = 1;
  f.gamma_mf = 1.15;
  Fatigue_Safety_Form = {1, 0, 0, 1.4};
  for (auto painter : {Paint_Notch_Sketch, Paint_Fatigue_Sketch}) {
    painter(500, 100, 900, 500, &position);
    EXPECT_EQ(f.design_concept, 0);
    EXPECT_EQ(f.consequence_class, 1);
    EXPECT_EQ(f.gamma_mf_standard, 1);
    EXPECT_EQ(f.gamma_mf, 1.15);
    EXPECT_EQ(Fatigue_Safety_Form.design_concept, 1);
    EXPECT_EQ(Fatigue_Safety_Form.consequence_class, 0);
    EXPECT_EQ(Fatigue_Safety_Form.gamma_mf_standard, 0);
    EXPECT_EQ(Fatigue_Safety_Form.gamma_mf, 1.4);
  }
  Paint_Notch_Sketch(0, 0, 10, 10, nullptr);
}

}  // namespace
