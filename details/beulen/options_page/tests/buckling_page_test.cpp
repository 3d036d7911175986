// The buckling options page built into a scroll view of the headless screen: its items, a click
// through the view's edit step and a stored picture.
#include "details/beulen/options_page/buckling_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "position/plate_buckling_records/buckling_form.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

// The view's corner on the screen, shared by Open, which places the view there, and Click_On,
// which adds it to an item's position to get screen pixels.
constexpr int kViewLeft = 10, kViewTop = 10;
constexpr int kEscapeId = 100;

// Kept at namespace scope so that its members keep their addresses through each reset in SetUp.
// Bound_To finds number fields by comparing these addresses, and the page's items point into this
// record.
DetailsPosition form;

// Fixture that holds one scroll view on a prop sheet. The usual course is SetUp for the form and
// the globals, Open for the screen, then Build after each change of the form, because the lookups
// see only the items of the latest build.
class BucklingPage : public ::testing::Test {
 protected:
  void SetUp() override {
    form = DetailsPosition{};
    form.buckling_kind = 1;
    Init_Buckling_Params(&form.buckling);
    form.buckling.method = kReducedStressMethod;
    form.transverse_spacing = 250;
    // The second row is switched off on purpose, so that the stress-block test sees both an
    // enabled and a disabled row.
    Given_Stress_Rows = {{1, 0, 1, 1}, 1};
    Results_Current_Flag = 0;
  }

  void Open(const std::string& script) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(1000, 900, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    Init_Screen_Colours();
    Define_Prop_Sheet(0, 0, 999, 899, 0, 0, "", 20, 1);
    // The escape area covers the same rectangle as the view. A click inside it makes
    // Edit_Prop_Sheet return kEscapeId, which is the sign for Step to hand over to the view.
    Add_Escape_Area_to_PS(kViewLeft, kViewTop, 990, 890, 1, kEscapeId);
    view_ = Create_Scroll_View(kViewLeft, kViewTop, 990, 890, 0, 1);
    ASSERT_GE(view_, 0);
    Activate_Prop_Sheet();
  }
  void Close() {
    Delete_All_Scroll_Views();
    Exit_Prop_Sheets();
    // Close runs at the end of a test body and again from TearDown, so graphics mode is left only
    // while it is still active.
    if (Grafik_Mode_Active()) Exit_Grafik_Mode();
  }
  void TearDown() override { Close(); }

  // Builds the page anew as the register does; gives the running y.
  int Build(int enabled = 1) {
    // Emptying the view first keeps items of the previous build out of the lookups. Item pointers
    // taken before this call must not be used after it.
    Clear_Scroll_View(view_);
    Reset_Field_Enable_Ring();
    int y = 0;
    Build_Buckling_Page(&form, view_, 20, &y, 22, 18, 900, enabled);
    Layout_Scroll_View(view_);
    return y;
  }

  std::vector<const ViewItem*> Items() const {
    std::vector<const ViewItem*> items;
    for (const ViewItem* i = Scroll_View_Slot(view_)->first_item; i; i = i->next) items.push_back(i);
    return items;
  }
  // Gives the first item whose whole text matches, or null, so the tests use it for presence as
  // well as absence. A bitmap item is found by its file name in the same way.
  const ViewItem* With_Text(const char* text) const {
    for (const ViewItem* i : Items())
      if (i->text == text) return i;
    return nullptr;
  }
  // Matches the address of the bound variable, not its value, so two fields that both show 0 are
  // still told apart.
  const ViewItem* Bound_To(const double* value) const {
    for (const ViewItem* i : Items())
      if (i->kind == kViewNumberField && i->number == value) return i;
    return nullptr;
  }
  // The script's click on the box of a check box or radio button.
  static std::string Click_On(const ViewItem* item) {
    // The box lies to the left of the label and above its y1, hence the offsets 14 and 4. A label
    // with x1 = 34 and y1 = 40 gives "click 30 46": 10 + 34 - 14 and 10 + 40 - 4.
    return "click " + std::to_string(kViewLeft + item->x1 - 14) + " " +
           std::to_string(kViewTop + item->y1 - 4) + "\n";
  }
  // Waits for input in the view and runs one edit step; -1 when the script has ended.
  int Step() {
    for (;;) {
      // Returns other than -1 and the escape id belong to the sheet itself and are passed over
      // until the view gets its turn.
      const int r = Edit_Prop_Sheet();
      if (r == -1) return -1;
      if (r == kEscapeId) return Edit_Scroll_View(view_);
    }
  }

  int view_ = -1;
};

const char* const kTool = "Beulwerte mit ";  // the words after the tool's picture stand apart
// kSuppress marks the tool's switches under both methods, while kCombined belongs to the effective
// cross-section method alone. Together they show which set of switches was built.
const char* const kSuppress = "lokales Beulen unterdrücken (nur Gesamtfeld, wenn Í = ╠   = 0)"_cp;
const char* const kCombined = "unter kombinierter Beanspruchung (╠        Í)"_cp;

// Clicking the tool's radio button: with the effective cross-section method its switches show on
// the one build after the click and the source goes back to the code's rules; with the reduced
// stress method it stays.
TEST_F(BucklingPage, ChoosingTheToolKeepsItWithTheReducedStressMethodOnly) {
  for (const int method : {kEffectiveAreaMethod, kReducedStressMethod}) {
    // Resets the form for the second method too, since the framework calls SetUp only once for the
    // whole test.
    SetUp();
    form.buckling.method = method;
    // The script is fixed when the screen is opened, yet the click position is known only after a
    // build. The first screen therefore just measures the label, and a second one replays the
    // click.
    Open("");
    Build();
    const ViewItem* tool = With_Text(kTool);
    ASSERT_NE(tool, nullptr);
    // Turned into text before Close, which deletes the view and with it the item behind the
    // pointer.
    const std::string click = Click_On(tool);
    Close();

    Open(click);
    Build();
    EXPECT_EQ(With_Text(kSuppress), nullptr);
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(form.buckling.factor_source, kFactorsByEigenvalueTool);
    // This build makes the difference: it still sees the tool as the source, shows the switches
    // and, for the effective cross-section method, resets the source. The next build then finds
    // the code's rules and leaves the switches out.
    Build();
    EXPECT_NE(With_Text(kSuppress), nullptr) << method;
    EXPECT_EQ(With_Text(kCombined) != nullptr, method == kEffectiveAreaMethod) << method;
    const int expected = method == kEffectiveAreaMethod ? kFactorsByCode : kFactorsByEigenvalueTool;
    EXPECT_EQ(form.buckling.factor_source, expected) << method;
    Build();
    EXPECT_EQ(With_Text(kSuppress) != nullptr, method == kReducedStressMethod) << method;
    Close();
  }
}

TEST_F(BucklingPage, GivenStressBlockOnlyForASinglePlateWithTheReducedStressMethod) {
  const char* const heading = "Schnittgrößen werden ignoriert, Druckspannungen positiv"_cp;
  // The two expectations are separate because the check box depends on object and method only,
  // while the block also needs the switch. The last case must stay the one with the block shown,
  // as the row checks below go on with that form.
  struct Case {
    int object, method, given;
    bool check_box, block;
  } cases[] = {
      {0, kReducedStressMethod, 1, false, false},  // a girder never
      {1, kEffectiveAreaMethod, 1, false, false},
      {1, kReducedStressMethod, 0, true, false},
      {1, kReducedStressMethod, 1, true, true},
  };
  Open("");
  for (const Case& c : cases) {
    form.buckling_object = c.object;
    form.buckling.method = c.method;
    form.buckling.given_stresses = c.given;
    Build();
    EXPECT_EQ(With_Text("Berechnung von Spannungskombinationen") != nullptr, c.check_box) << c.object;
    EXPECT_EQ(With_Text(heading) != nullptr, c.block) << c.object << c.method << c.given;
  }
  // Rows follow their switches; without the transverse load there is no σ_z column.
  for (int i = 0; i < kGivenStressStates; ++i) {
    // One field from each end of the row stands for the whole row. With the switches set in SetUp,
    // row 1 is expected disabled and grey, the other rows enabled and black.
    for (const double* v : {&form.buckling.sigma_top[i], &form.buckling.tau[i]}) {
      const ViewItem* field = Bound_To(v);
      ASSERT_NE(field, nullptr) << i;
      EXPECT_EQ(*field->enable, Given_Stress_Rows.on[i]) << i;
      EXPECT_EQ(field->colour, Given_Stress_Rows.on[i] ? Screen_Style.black : Screen_Style.grey_192);
    }
    EXPECT_EQ(Bound_To(&form.buckling.sigma_z[i]), nullptr);
  }
  EXPECT_EQ(Bound_To(&form.buckling.tau[0])->number_callback, Clamp_Not_Negative);
  form.buckling.transverse_load = 1;
  Build();
  ASSERT_NE(Bound_To(&form.buckling.sigma_z[3]), nullptr);
  EXPECT_EQ(Bound_To(&form.buckling.sigma_z[3])->number_callback, Clamp_To_Absolute);
  // A disabled page disables every row.
  Build(0);
  EXPECT_EQ(*Bound_To(&form.buckling.sigma_top[0])->enable, 0);
}

// The number of factor rows follows the girder type: type 16 has three labelled rows, type 0 a
// single field without the web label. The end distance and its picture come only with location 2.
TEST_F(BucklingPage, GivenFactorsAndEndDistance) {
  Open("");
  form.buckling.factor_source = kFactorsGiven;
  form.girder.type = 16;  // box girder
  Build();
  for (const char* row : {"Trägersteg:"_cp, "Flansch oben:", "Flansch unten:"})
    EXPECT_NE(With_Text(row), nullptr) << row;
  for (int i = 0; i < 3; ++i) EXPECT_NE(Bound_To(&form.buckling.alpha_cr[i]), nullptr) << i;
  form.girder.type = 0;
  Build();
  EXPECT_EQ(With_Text("Trägersteg:"_cp), nullptr);
  EXPECT_NE(Bound_To(&form.buckling.alpha_cr[0]), nullptr);
  EXPECT_EQ(Bound_To(&form.buckling.alpha_cr[1]), nullptr);

  EXPECT_EQ(Bound_To(&form.buckling.end_distance), nullptr);
  EXPECT_EQ(With_Text("querlast_c.bmp"), nullptr);
  form.buckling.location = 2;
  Build();
  EXPECT_NE(With_Text("c"), nullptr);
  ASSERT_NE(Bound_To(&form.buckling.end_distance), nullptr);
  EXPECT_EQ(Bound_To(&form.buckling.end_distance)->number_callback, Clamp_Not_Negative);
  const ViewItem* picture = With_Text("querlast_c.bmp");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->kind, kViewBitmap);
}

TEST_F(BucklingPage, ResultLineOfTheLargestUtilisation) {
  Open("");
  form.automatic_recalculation = 1;
  Results_Current_Flag = 1;
  // The colour is a pointer to member, so the table names a colour and the value is read from
  // Screen_Style at the comparison. A null text means that no line is expected, and its null
  // colour is never used because the loop continues first.
  struct Case {
    double u;
    const char* text;  // null: no line
    int ScreenStyle::*colour;
  } cases[] = {
      {1.0, "1.000  \xF3 1  ok", &ScreenStyle::green},
      {1.2, "1.200  > 1  nicht ok !!", &ScreenStyle::red},
      {1000, "XXXXXX", &ScreenStyle::grey_130},
      {0.005, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    form.buckling.max_utilisation = c.u;
    Build();
    EXPECT_EQ(With_Text("Maximale Ausnutzung") != nullptr, c.text != nullptr) << c.u;
    if (!c.text) continue;
    const ViewItem* line = With_Text(c.text);
    ASSERT_NE(line, nullptr) << c.u;
    EXPECT_EQ(line->colour, Screen_Style.*c.colour) << c.u;
  }
  // No line without automatic recalculation, with results that are not current, or disabled.
  form.buckling.max_utilisation = 0.5;
  form.automatic_recalculation = 0;
  Build();
  EXPECT_EQ(With_Text("Maximale Ausnutzung"), nullptr);
  form.automatic_recalculation = 1;
  Results_Current_Flag = 0;
  Build();
  EXPECT_EQ(With_Text("Maximale Ausnutzung"), nullptr);
  Results_Current_Flag = 1;
  Build();
  EXPECT_NE(With_Text("Maximale Ausnutzung"), nullptr);
  Build(0);
  EXPECT_EQ(With_Text("Maximale Ausnutzung"), nullptr);
}

// A girder with the reduced stress method and the tool, and two single loads on the top flange.
TEST_F(BucklingPage, PictureOfThePage) {
  Open("");
  form.buckling.factor_source = kFactorsByEigenvalueTool;
  form.buckling.transverse_load = 1;
  form.transverse_loads.F_z_Ed = 150;
  form.transverse_loads.s_s = 50;
  // A distance above 0 stands for two single loads, which selects the picture for a pair of loads
  // and brings up the field for a_R.
  form.transverse_loads.a_R = 120;
  form.longitudinal_stiffeners = 1;
  form.stiffener_groups[0].count = 2;
  const int y = Build();
  EXPECT_NE(With_Text("querlast_ss_2o.bmp"), nullptr);
  EXPECT_NE(Bound_To(&form.transverse_loads.a_R), nullptr);
  EXPECT_GE(y, 320);
  const double difference =
      Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/buckling_page.png"), 48);
  // A negative difference signals that the reference could not be compared, so it is checked apart
  // from the upper limit, which a negative value would pass.
  EXPECT_GE(difference, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(difference, 0.01);
}

}  // namespace
