// The grade rows, grade choices and parameter panels of concrete and reinforcing steel, and the
// two free-definition dialogs, on the headless screen.
//
// The test dialog (460 x 260) lies at (82, 72)-(557, 407) on the 640 x 480 screen: its page's view
// at (90, 113), cancel at x 87 and OK at x 526 on the button row y 378. The concrete dialog
// (440 x 220) lies at (92, 92)-(547, 387), cancel at (97, 358), OK at (516, 358); the steel
// dialog (470 x 170) at (77, 117)-(562, 362), cancel at (82, 333), OK at (531, 333).
#include "dialogkit/grade_panels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/field_mirrors.h"
#include "dialogkit/grade_lists.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/labels.h"
#include "dialogkit/material_dialogs.h"
#include "dialogkit/modal_sheet.h"
#include "dialogkit/tests/kit_view_fixture.h"
#include "material/grade_records/grade_records.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "testing/golden.h"

namespace {

// Each click lies 6 or 7 pixels inside the button's corner given above: cancel at (87, 378) gives
// 93 385. A changed dialog size moves the buttons, and these points have to follow.
constexpr const char* kTestCancel = "click 93 385\n";
constexpr const char* kTestOk = "click 532 385\n";
constexpr const char* kConcreteCancel = "click 103 364\n";
constexpr const char* kConcreteOk = "click 522 364\n";
constexpr const char* kSteelOk = "click 537 340\n";

// Indices of Concrete_Grade_List (1, 7) and (1, 15): five old grades, a separator, C12/15 ..
// C100/115, a separator, LC12/13 .. LC60/66, a separator, "frei".
constexpr int kB55 = 4, kFirstSeparator = 5, kC25 = 9, kLC25 = 25, kConcreteFree = 34, kConcreteCount = 35;
// Rebar_Grade_List (1): three old steels, a separator, BSt 500 (A) and (B), a separator, "frei".
constexpr int kBSt500A = 4, kRebarFree = 7, kRebarCount = 8;

// The text a number field shows: its format applied to its double.
std::string Shown(const ViewItem* field) {
  // For a number field, text holds the printf format and number points at the value, so this must
  // not be called for items of another kind.
  char text[64];
  std::snprintf(text, sizeof text, field->text.c_str(), *field->number);
  return text;
}

// Kind 0 takes all items. They come in the order of the view's list, on which the tests rely when
// they pick fields by index.
std::vector<const ViewItem*> Items_Of(int view, int kind = 0) {
  std::vector<const ViewItem*> items;
  for (const ViewItem* i = Scroll_View_Slot(view)->first_item; i; i = i->next)
    if (kind == 0 || i->kind == kind) items.push_back(i);
  return items;
}

bool Has_Text(int view, const char* text) {
  for (const ViewItem* i : Items_Of(view, kViewText))
    if (i->text == text) return true;
  return false;
}

// Index 3 counts from C12/15, so this grade sits at kC25 = 6 + 3 = 9 in the choice lists.
ConcreteGrade C25_30() {
  ConcreteGrade g{};
  Init_Concrete_Grade_1045_1(&g, 3, 0, kNormalDensity);
  return g;
}

RebarGrade BSt_500_A() {
  RebarGrade g{};
  Init_Rebar_Grade_1045_1(&g, 0);
  return g;
}

// ----- grade rows and choices on a page without a dialog ----------------------------------

class GradeChoice : public KitView {
 protected:
  // The link mode is global and would carry over from one test to the next, so it is set to 0 both
  // here and in TearDown.
  void SetUp() override {
    KitView::SetUp();
    Set_Parameter_Link_Mode(0);
    plain_ = Concrete_Grade_List(1, 7);
    // 15 differs from 7 in bit 3 alone, which adds no entry but asks for the α row below the
    // choice. Both lists therefore have 35 entries and share the index constants.
    with_alpha_ = Concrete_Grade_List(1, 15);
    steel_ = Rebar_Grade_List(1);
  }
  void TearDown() override {
    Set_Parameter_Link_Mode(0);
    Free_Choice_List(plain_);
    Free_Choice_List(with_alpha_);
    Free_Choice_List(steel_);
    KitView::TearDown();
  }
  ChoiceList* plain_ = nullptr;
  ChoiceList* with_alpha_ = nullptr;
  ChoiceList* steel_ = nullptr;
};

// The result is the height needed below the choice's own row: 23 for one extra row, 46 for two, 0
// when the grade needs none.
TEST_F(GradeChoice, HeightsOfTheRowsTheChosenGradeNeeds) {
  struct Case {
    bool alpha_row;
    int selection;
    int link_mode;
    int height;
    int number_fields;  // on the page
  } cases[] = {
      {true, kC25, 0, 23, 1},            // α
      {true, kLC25, 0, 46, 2},           // density and α
      {false, kC25, 0, 0, 0},
      {false, kLC25, 0, 23, 1},          // density
      {true, kConcreteCount, 0, 23, 1},  // beyond the list: no grade rows, still α
      {false, kConcreteCount, 0, 0, 0},
      {true, kConcreteFree, 0, 183, 7},  // the panel in place of all rows
      {true, kConcreteFree, 1, 23, 0},   // the link
      {false, kFirstSeparator, 0, 0, 0}, // the separator gives way to B55
  };
  for (const Case& c : cases) {
    ConcreteGrade grade = C25_30();
    Set_Parameter_Link_Mode(c.link_mode);
    // The height must come out the same with and without a page, so a caller can measure before it
    // draws. Kit_Page.view decides this, not the argument: view_ is passed in both passes, and
    // with -1 nothing is added to it.
    for (const bool view : {true, false}) {
      Clear_Scroll_View(view_);
      Kit_Page.view = view ? view_ : -1;
      // A copy for each pass, because the call moves a selection off a separator (5 becomes 4) and
      // the second pass has to start from the separator again.
      int selection = c.selection;
      EXPECT_EQ(Add_Concrete_Grade_Choice(view_, 100, 60, &grade, c.alpha_row ? with_alpha_ : plain_, &selection),
                c.height)
          << c.selection << " view " << view;
      EXPECT_EQ(static_cast<int>(Items_Of(view_, kViewNumberField).size()), view ? c.number_fields : 0)
          << c.selection;
      if (!view) {
        EXPECT_TRUE(Items_Of(view_).empty()) << c.selection;
      }
      if (c.selection == kFirstSeparator) {
        EXPECT_EQ(selection, kB55);
      }
    }
  }
}

TEST_F(GradeChoice, RowsOfALightweightGradeAndTheLink) {
  ConcreteGrade grade = C25_30();
  int selection = kLC25;
  EXPECT_EQ(Add_Labelled_Concrete_Grade_Choice(view_, 10, 30, &grade, with_alpha_, &selection), 46);
  EXPECT_TRUE(Has_Text(view_, "Betongüte"_cp));
  EXPECT_TRUE(Has_Text(view_, "Rohdichte"));
  EXPECT_TRUE(Has_Text(view_, "kg/m\xFA"));
  const auto fields = Items_Of(view_, kViewNumberField);
  ASSERT_EQ(fields.size(), 2u);
  // Density on the row below, α the next one; both fields' boxes start at the list's x.
  EXPECT_EQ(fields[0]->number, &grade.density);
  EXPECT_EQ(fields[0]->y1, 53);
  EXPECT_EQ(fields[1]->number, &grade.alpha);
  EXPECT_EQ(fields[1]->y1, 76);
  EXPECT_EQ(fields[1]->x1, 85 + 7);
  EXPECT_EQ(Shown(fields[1]), "   0.850");

  // The link: blue, at the label's x on the next row; the page colour goes back to black.
  Clear_Scroll_View(view_);
  EXPECT_EQ(Set_Parameter_Link_Mode(7), 7);
  selection = kConcreteFree;
  EXPECT_EQ(Add_Labelled_Concrete_Grade_Choice(view_, 10, 30, &grade, with_alpha_, &selection), 23);
  const ViewItem* link = nullptr;
  for (const ViewItem* i : Items_Of(view_, kViewText))
    if (i->text == "-> Betonparameter definieren") link = i;
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->x1, 10);
  EXPECT_EQ(link->y1, 53);
  EXPECT_EQ(link->colour, Nearest_Color_Index(0, 0, 255));
  EXPECT_EQ(Items_Of(view_, kViewHotSpot).size(), 1u);
  EXPECT_EQ(Get_Page_Text_Colour(), BLACK_CI);
}

// The free steel needs 107 for its four fields, or 23 for the link. An index at the count, one
// past the last entry, adds no rows but still gets the label.
TEST_F(GradeChoice, RebarChoiceHeights) {
  struct Case {
    int selection, link_mode, height, number_fields;
  } cases[] = {
      {kBSt500A, 0, 0, 0}, {kRebarFree, 0, 107, 4}, {kRebarFree, 1, 23, 0}, {kRebarCount, 0, 0, 0}};
  for (const Case& c : cases) {
    RebarGrade grade = BSt_500_A();
    Set_Parameter_Link_Mode(c.link_mode);
    for (const bool view : {true, false}) {
      Clear_Scroll_View(view_);
      Kit_Page.view = view ? view_ : -1;
      int selection = c.selection;
      EXPECT_EQ(Add_Rebar_Grade_Choice(view_, 10, 30, &grade, steel_, &selection), c.height) << c.selection;
      EXPECT_EQ(static_cast<int>(Items_Of(view_, kViewNumberField).size()), view ? c.number_fields : 0);
      if (view) {
        EXPECT_TRUE(Has_Text(view_, "Stahlgüte"_cp));
      } else {
        EXPECT_TRUE(Items_Of(view_).empty());
      }
    }
  }
}

TEST_F(GradeChoice, GradeRowsAddLabelAndListOnly) {
  ConcreteGrade concrete = C25_30();
  RebarGrade steel = BSt_500_A();
  int concrete_choice = kFirstSeparator, steel_choice = 6;  // both on a separator
  // Red beforehand shows that the row sets the page colour to black and does not bring back the
  // earlier one, so a caller with its own colour has to set it again afterwards.
  Set_Page_Text_Colour(Nearest_Color_Index(255, 0, 0));
  EXPECT_EQ(Add_Concrete_Grade_Row(view_, 10, 30, &concrete, with_alpha_, &concrete_choice), 0);
  EXPECT_EQ(Get_Page_Text_Colour(), BLACK_CI);
  EXPECT_EQ(Add_Rebar_Grade_Row(view_, 10, 60, &steel, steel_, &steel_choice), 0);
  EXPECT_EQ(concrete_choice, kB55);
  EXPECT_EQ(steel_choice, 5);
  const auto lists = Items_Of(view_, kViewOptionList);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0]->x1, 85 + 7);
  EXPECT_EQ(lists[0]->count, kConcreteCount);
  EXPECT_TRUE(Has_Text(view_, "Betongüte"_cp));
  EXPECT_TRUE(Has_Text(view_, "Stahlgüte"_cp));
  EXPECT_TRUE(Items_Of(view_, kViewNumberField).empty());
}

TEST_F(GradeChoice, OutsideADialogTheModulusFollowsTheUnscaledStrength) {
  // No dialog level: nothing is scaled, and the automatic modulus stays in kN/m².
  ConcreteGrade grade = C25_30();
  grade.f_ck = 30000;
  Add_Concrete_Parameter_Panel(view_, 10, 0, &grade);
  EXPECT_NEAR(grade.E_cm, 28309361, 1);
  EXPECT_EQ(grade.f_ck, 30000);
}

// ----- panels inline in a dialog of the caller ---------------------------------------------

struct PanelSeen {
  // Panel_Page builds the panels whose pointers are set, so a test chooses its panel by filling in
  // one of the two.
  ConcreteGrade* concrete = nullptr;
  RebarGrade* steel = nullptr;
  std::vector<std::vector<std::string>> shown;  // the fields' texts of every build
  int modulus_enabled = -1;                     // the E_cm field's enable cell at the last build
  int modulus_shaded = 0;                       // boxes in the shade of marked fields
};
// A page builder receives no more than two numbers, so the test and Panel_Page exchange the
// records and the findings through this global.
PanelSeen g_panel;

// Runs at each build of the page. The texts are read after the panel has been added, so they are
// in display units and already include the recomputed modulus; the first build stays at the front
// of shown, the latest is at the back.
void Panel_Page(int view, int) {
  if (g_panel.concrete) Add_Concrete_Parameter_Panel(view, 10, 0, g_panel.concrete);
  if (g_panel.steel) Add_Rebar_Parameter_Panel(view, 10, 0, g_panel.steel);
  std::vector<std::string> texts;
  const ViewItem* last_field = nullptr;
  for (const ViewItem* f : Items_Of(view, kViewNumberField)) {
    texts.push_back(Shown(f));
    last_field = f;
  }
  g_panel.shown.push_back(texts);
  if (g_panel.concrete && last_field) {
    // E_cm is the last field the concrete panel adds, so last_field is its item. The cell is
    // copied here, while the page's items exist.
    g_panel.modulus_enabled = *last_field->enable;
    g_panel.modulus_shaded = 0;
    for (const ViewItem* r : Items_Of(view, kViewFilledRectangle))
      if (r->colour == Nearest_RGB_Color(220, 220, 220)) ++g_panel.modulus_shaded;
  }
}

class GradePanel : public KitDialogTest {
 protected:
  // Tests with several cases call this again for each of them, so it resets the global findings,
  // the dialog and the page. The two Init calls come before the sizes and the builder, which they
  // would otherwise reset.
  void SetUp() override {
    g_panel = PanelSeen{};
    Init_Dialog_Def(&def_);
    Init_Register_Pages(1, &page_);
    def_.content_height = 260;
    def_.content_width = 460;
    page_.page_builder = Panel_Page;
    Set_Parameter_Link_Mode(0);
  }
  int Run() { return Run_Modal_Prop_Sheet(&def_, &page_); }
  DialogDef def_;
  RegisterPage page_;
};

// Concrete fields in order: density, α, f_ck, ε_c2, ε_c2u, n, E_cm.
enum { kDensity, kAlphaField, kFck, kEpsC2, kEpsC2u, kN, kEcm };

// The view starts at screen (90, 113), so the box covers (175, 203)-(254, 221) and the click at
// (200, 212) falls inside it. Enter takes over the 35 and has the page built again.
TEST_F(GradePanel, ModulusFollowsTheEditedStrength) {
  // The f_ck field's box lies at view (85, 90)-(164, 108).
  Open(std::string("click 200 212\ntype 35\nkey Enter\n") + kTestOk);
  ConcreteGrade grade = C25_30();
  grade.f_ck = 30000;
  g_panel.concrete = &grade;
  EXPECT_EQ(Run(), 1);
  ASSERT_GE(g_panel.shown.size(), 2u);
  const auto& first = g_panel.shown.front();
  EXPECT_EQ(first[kFck], "   30.00");
  EXPECT_EQ(first[kEcm], " 28309.4");  // Concrete_Ecm_1045_1 (30000) = 28 309 361 kN/m²
  EXPECT_EQ(first[kEpsC2], "   2.000");
  // Strains are stored as negative fractions and shown positive in thousandths: -0.0035 appears as
  // 3.500.
  EXPECT_EQ(first[kEpsC2u], "   3.500");
  EXPECT_EQ(first[kDensity], "  2200.0");
  EXPECT_EQ(first[kN], "    2.00");
  EXPECT_EQ(g_panel.shown.back()[kFck], "   35.00");
  EXPECT_EQ(g_panel.shown.back()[kEcm], " 29878.4");
  EXPECT_EQ(g_panel.modulus_enabled, 0);  // marked: not editable
  EXPECT_EQ(g_panel.modulus_shaded, 1);
  EXPECT_NEAR(grade.f_ck, 35000, 1e-6);
  EXPECT_NEAR(grade.E_cm, 29878412, 1);
  EXPECT_NEAR(grade.eps_c2u, -0.0035, 1e-15);
  EXPECT_EQ(_Field_Table_Count(2), 0);
  // With no commands left the script ran to its end, so the result comes from the click on OK.
  EXPECT_EQ(Headless_Commands_Left(), 0);
}

TEST_F(GradePanel, ModulusWithoutTheAutomaticFlagIsEditableAndKept) {
  ConcreteGrade grade = C25_30();
  grade.auto_modulus = 0;
  grade.E_cm = 31000000;
  g_panel.concrete = &grade;
  // A preset result of 200 confirms the dialog without a click, and the call returns 1.
  def_.preset_result = 200;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(g_panel.shown.back()[kEcm], " 31000.0");
  EXPECT_EQ(g_panel.modulus_enabled, 1);
  EXPECT_EQ(g_panel.modulus_shaded, 0);
  EXPECT_NEAR(grade.E_cm, 31000000, 1e-6);
}

TEST_F(GradePanel, TypedStrainStoredNegativeConfirmedOrCancelled) {
  // The ε_c2 field's box lies at view (85, 113)-(164, 131).
  for (const char* end : {kTestOk, kTestCancel}) {
    // Each pass sets up and tears down on its own. The Open after the loop is there so that the
    // framework's final TearDown again follows an Open.
    SetUp();
    Open(std::string("click 200 235\ntype 3.0\nkey Enter\n") + end);
    ConcreteGrade grade = C25_30();
    grade.eps_c2 = -0.0035;
    g_panel.concrete = &grade;
    EXPECT_EQ(Run(), end == kTestOk ? 1 : 0);
    EXPECT_EQ(g_panel.shown.front()[kEpsC2], "   3.500");
    // Cancel does not undo the edit: the panel works on the caller's record, so the typed 3.0 is
    // stored as -0.003 in both passes and the result alone tells them apart. A caller who needs
    // the old values has to keep a copy.
    EXPECT_NEAR(grade.eps_c2, -0.003, 1e-15) << end;
    EXPECT_NEAR(grade.f_ck, 25000, 1e-6);
    EXPECT_EQ(Headless_Commands_Left(), 0);
    TearDown();
  }
  Open("");
}

TEST_F(GradePanel, LightweightModulusTakesTheDensityFactor) {
  // The lightweight modulus is the normal one times (1800 / 2200)², about 0.66942: 26662629
  // becomes 17848537. Without the lightweight flag the density of 1800 is shown but does not enter
  // the modulus.
  struct Case {
    int lightweight;
    const char* shown;
    double stored;
  } cases[] = {{1, " 17848.5", 17848537}, {0, " 26662.6", 26662629}};
  for (const Case& c : cases) {
    SetUp();
    Open("");
    ConcreteGrade grade = C25_30();
    grade.lightweight = c.lightweight;
    grade.density = 1800;
    g_panel.concrete = &grade;
    def_.preset_result = 200;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(g_panel.shown.front()[kDensity], "  1800.0");
    EXPECT_EQ(g_panel.shown.front()[kEcm], c.shown) << c.lightweight;
    EXPECT_NEAR(grade.E_cm, c.stored, 1) << c.lightweight;
    TearDown();
  }
  Open("");
}

TEST_F(GradePanel, SteelShownInDisplayUnitsAndStoredAgain) {
  Open(kTestCancel);
  RebarGrade grade = BSt_500_A();
  // Strengths and modulus are divided by 1000 for display, the strain is multiplied by 1000
  // without a change of sign: 0.025 appears as 25.000. Cancelling still has to turn all four back.
  grade.eps_su = 0.025;
  grade.E_s = 200000000;
  g_panel.steel = &grade;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(g_panel.shown.front(), (std::vector<std::string>{"  500.00", "  525.00", "  25.000", "200000.0"}));
  EXPECT_NEAR(grade.f_yk, 500000, 1e-6);
  EXPECT_NEAR(grade.f_tk, 525000, 1e-6);
  EXPECT_NEAR(grade.eps_su, 0.025, 1e-15);
  EXPECT_NEAR(grade.E_s, 200000000, 1e-4);
}

// ----- the free-definition dialogs ----------------------------------------------------------

class FreeDefinition : public KitDialogTest {
 protected:
  void SetUp() override { Set_Parameter_Link_Mode(0); }
  void TearDown() override {
    Set_Parameter_Link_Mode(0);
    KitDialogTest::TearDown();
  }
};

// The values set here differ from those of C25/30, so a field the dialog fails to reset shows up
// in Expect_C25_30.
ConcreteGrade Odd_Concrete() {
  ConcreteGrade g = C25_30();
  g.f_ck = 42000;
  g.n = 1.8;
  g.lightweight = 1;
  g.density = 1500;
  g.auto_modulus = 0;
  g.E_cm = 1;
  return g;
}

void Expect_C25_30(const ConcreteGrade& g) {
  EXPECT_STREQ(g.name, "C25/30");
  EXPECT_NEAR(g.f_ck, 25000, 1e-6);
  EXPECT_NEAR(g.n, 2.0, 1e-12);
  EXPECT_EQ(g.lightweight, 0);
  EXPECT_EQ(g.density, 2200);
  EXPECT_EQ(g.auto_modulus, 1);
  EXPECT_NEAR(g.E_cm, 26662629, 1);
}

// The dialog starts by filling the record with C25/30, so what the caller passed in is lost even
// on cancel. An empty script ends like a cancel.
TEST_F(FreeDefinition, ConcreteStartsFromC25CancelledOrConfirmed) {
  struct Case {
    const char* script;
    int result;
  } cases[] = {{"", 0}, {kConcreteCancel, 0}, {kConcreteOk, 1}};
  for (const Case& c : cases) {
    Open(c.script);
    ConcreteGrade grade = Odd_Concrete();
    EXPECT_EQ(Edit_Concrete_Parameters(&grade), c.result) << c.script;
    Expect_C25_30(grade);
    // The dialog holds the caller's record for its own run only; a pointer left here would outlive
    // the local grade.
    EXPECT_EQ(_Concrete_Dialog_Record(), nullptr);
    EXPECT_EQ(Headless_Commands_Left(), 0);
    TearDown();
  }
  Open("");
  EXPECT_EQ(Edit_Concrete_Parameters(nullptr), 0);
}

TEST_F(FreeDefinition, SteelStartsFromBSt500A) {
  for (const char* script : {"", kSteelOk}) {
    Open(script);
    RebarGrade grade = BSt_500_A();
    grade.f_yk = 420000;
    grade.f_tk = 1;
    EXPECT_EQ(Edit_Steel_Parameters(&grade), script[0] ? 1 : 0);
    EXPECT_NEAR(grade.f_yk, 500000, 1e-6);
    EXPECT_NEAR(grade.f_tk, 525000, 1e-6);
    EXPECT_EQ(Headless_Commands_Left(), 0);
    TearDown();
  }
  Open("");
}

TEST_F(FreeDefinition, SecondCallKeepsTheDescriptionAndPage) {
  Open("");
  ConcreteGrade grade = C25_30();
  Edit_Concrete_Parameters(&grade);
  DialogDef* def = _Concrete_Dialog_Def();
  RegisterPage* page = _Concrete_Dialog_Page();
  EXPECT_STREQ(def->title, "Freie Definition des Betons");
  EXPECT_STREQ(page->label, "Betonparameter");
  EXPECT_EQ(def->content_height, 220);
  EXPECT_EQ(def->content_width, 440);
  EXPECT_EQ(page->saved_scroll_y, 0);  // taken from the view when the dialog ended
  EXPECT_EQ(def->last_register, 0);
  // 41 is a mark: a second call that filled in the description anew would wipe it out. The
  // description outlives the call, so 40 is set below for the tests that follow.
  def->element_reserve = 41;
  page->saved_scroll_x = 0;
  Edit_Concrete_Parameters(&grade);
  EXPECT_EQ(def->element_reserve, 41);
  EXPECT_EQ(_Concrete_Dialog_Def(), def);
  def->element_reserve = 40;
  RebarGrade steel = BSt_500_A();
  Edit_Steel_Parameters(&steel);
  EXPECT_STREQ(_Rebar_Dialog_Def()->title, "Freie Definition des Stahls");
  EXPECT_STREQ(_Rebar_Dialog_Page()->label, "Stahlparameter");
  EXPECT_EQ(_Rebar_Dialog_Def()->content_height, 170);
  EXPECT_EQ(_Rebar_Dialog_Def()->content_width, 470);
}

// A page with a grade choice in link mode and a label behind it; the link's cell is kept.
struct LinkSeen {
  ConcreteGrade* grade = nullptr;
  ChoiceList* list = nullptr;
  int selection = kConcreteFree;
  int builds = 0;
  int* link = nullptr;
  bool later_label_on_dialog_build = false;
  double f_ck_after_choice = 0;
};
LinkSeen g_link;

// With the link clicked, the choice itself runs the concrete dialog inside this build. The label
// added after it shows whether the page state has been put back, since "danach" must land on this
// view and not on that of the dialog.
void Link_Page(int view, int) {
  ++g_link.builds;
  int one = 1;
  const double before = g_link.grade->f_ck;
  Add_Labelled_Concrete_Grade_Choice(view, 10, 20, g_link.grade, g_link.list, &g_link.selection);
  Add_Label(10, 80, "danach", &one);
  g_link.f_ck_after_choice = g_link.grade->f_ck;
  for (const ViewItem* i : Items_Of(view, kViewHotSpot)) g_link.link = i->value;
  // f_ck changes from 42000 to 25000 in the build that ran the dialog, which is how that build is
  // recognised.
  if (before != g_link.grade->f_ck)
    g_link.later_label_on_dialog_build = Has_Text(view, "danach") && Has_Text(view, "Betongüte"_cp) &&
                                         Items_Of(view, kViewOptionList).size() == 1;
}

TEST_F(FreeDefinition, LinkOpensTheDialogAtTheNextBuild) {
  // The caller's sheet (200 x 150) has its view at (220, 168): the link's spot lies at view
  // (10, 33)-(..., 43). The concrete dialog opens over it and is cancelled; then the caller's OK.
  Open(std::string("click 240 206\n") + kConcreteCancel + "click 402 330\n");
  Set_Parameter_Link_Mode(1);
  ConcreteGrade grade = Odd_Concrete();
  g_link = LinkSeen{};
  g_link.grade = &grade;
  g_link.list = Concrete_Grade_List(1, 15);
  DialogDef def;
  RegisterPage page;
  Init_Dialog_Def(&def);
  Init_Register_Pages(1, &page);
  page.page_builder = Link_Page;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def, &page), 1);
  Free_Choice_List(g_link.list);
  EXPECT_EQ(g_link.builds, 2);  // the first, and the one after the click that ran the dialog
  Expect_C25_30(grade);
  ASSERT_NE(g_link.link, nullptr);
  // The cell is back at 0, otherwise the next build would open the dialog again.
  EXPECT_EQ(*g_link.link, 0);
  EXPECT_TRUE(g_link.later_label_on_dialog_build);
  EXPECT_EQ(Headless_Commands_Left(), 0);
}

// -2 marks a comparison that did not run; like a negative result from the comparison itself, it
// fails the check for at least 0.
double g_picture_difference = -2;
const char* g_picture = nullptr;
// Hooked in as confirm_veto, this runs on confirmation, while the dialog is still on the screen; 0
// lets the dialog close. The hook takes no arguments, so path and result go through globals.
int Compare_Picture() {
  g_picture_difference = Screen_Png_Difference(testing_support::Test_Data_Path(g_picture), 48);
  return 0;
}

TEST_F(FreeDefinition, PicturesOfBothDialogs) {
  struct Case {
    const char* picture;
    DialogDef* def;
  } cases[] = {{"tests/golden/concrete_parameters.png", _Concrete_Dialog_Def()},
               {"tests/golden/steel_parameters.png", _Rebar_Dialog_Def()}};
  for (const Case& c : cases) {
    Open("");
    g_picture = c.picture;
    g_picture_difference = -2;
    c.def->confirm_veto = Compare_Picture;
    c.def->preset_result = 200;
    ConcreteGrade concrete{};
    RebarGrade steel{};
    EXPECT_EQ(c.def == _Concrete_Dialog_Def() ? Edit_Concrete_Parameters(&concrete) : Edit_Steel_Parameters(&steel),
              1);
    // The description is shared with the other tests, whose dialogs would otherwise run the
    // comparison too.
    c.def->confirm_veto = nullptr;
    EXPECT_GE(g_picture_difference, 0.0) << c.picture << ": reference picture missing (UPDATE_GOLDEN=1 writes it)";
    EXPECT_LT(g_picture_difference, 0.01) << c.picture;
    TearDown();
  }
  Open("");
}

}  // namespace
