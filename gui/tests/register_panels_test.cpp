// The plate rows, the safety-factor panel and the steel-grade panel built into a scroll view of the
// headless screen.
#include "gui/register_panels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/tests/view_fixture.h"
#include "drawings/screen_style.h"
#include "sections/material_record.h"
#include "sections/plate_record.h"
#include "sections/safety_factors.h"
#include "sections/steel_grades.h"

namespace {

// Fixture whose set-up resets the module-wide state that the panels share: the enable ring, the
// label mode, the grade groups, the per-panel lists and the panel index. This state outlives a
// view, so without the reset a test would start from the selections of the one before it.
class Panels : public ViewPage {
 protected:
  void SetUp() override {
    Open("");
    Init_Screen_Colours();
    Reset_Field_Enable_Ring();
    Set_Panel_Label_Mode(0);
    Reset_Grade_Families();
    Reset_Grade_Panel_Lists();
    Set_Grade_Panel_Index(0);
  }
  void TearDown() override {
    // SeparatorsSelectTheFirstGradeOfTheirGroup writes to the global Grade_Families, so the groups
    // are reset here as well, before the page closes.
    Reset_Grade_Families();
    ViewPage::TearDown();
  }
  // Clears the view and builds again from the first panel instance.
  void Rebuild() {
    Clear_Scroll_View(view_);
    // The index says which panel instance is built next. Back at 0, the first panel added after a
    // clear meets the cell of the first panel before it; without this line the rebuilt panels
    // would count on and miss the selections made in the old lists.
    Set_Grade_Panel_Index(0);
  }
};

TEST_F(Panels, LabelModesAndPlateRows) {
  // The call returns the label width of the mode, and the unknown mode 7 gives the 110 of mode 0.
  // The last of the four calls leaves mode 0 set, on which the field position 10 + 110 below
  // rests.
  EXPECT_EQ(Set_Panel_Label_Mode(7), 110);
  EXPECT_EQ(Set_Panel_Label_Mode(1), 80);
  EXPECT_EQ(Set_Panel_Label_Mode(2), 30);
  EXPECT_EQ(Set_Panel_Label_Mode(0), 110);

  PlateRecord plate;
  Init_Plate(&plate);
  plate.t = 12;
  plate.b = 80;
  plate.l = 300;
  int y = 40;
  EXPECT_EQ(Add_Plate_Rows(&plate, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0, "1"), 40);
  EXPECT_TRUE(Items().empty());
  // With 0x160 two rows of 22 are added, 40 + 2 * 22 = 84. The width label gives way to the
  // diameter, and the build also writes to the record: l goes from 300 to the 80 of b.
  EXPECT_EQ(Add_Plate_Rows(&plate, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0x160, "1"), 84);
  EXPECT_NE(With_Text("Durchmesser"), nullptr);
  EXPECT_EQ(With_Text("Blechbreite"), nullptr);
  EXPECT_DOUBLE_EQ(plate.l, 80);
  const ViewItem* thickness = Field_Of(&plate.t);
  ASSERT_NE(thickness, nullptr);
  EXPECT_EQ(thickness->x1, 10 + 110);
  EXPECT_EQ(thickness->number_callback, Clamp_Not_Negative);
  EXPECT_EQ(*thickness->enable, 1);
  EXPECT_EQ(With_Text("mm")->colour, Screen_Style.grey_160);
  // Mode 1 with width and length, on a disabled page: short labels, all grey.
  Clear_Scroll_View(view_);
  Set_Panel_Label_Mode(1);
  Add_Plate_Rows(&plate, view_, 10, &y, 22, 18, 500, 0, Screen_Style.black, 0x70, "");
  for (const char* label : {"Dicke", "Breite", "Länge"_cp}) ASSERT_NE(With_Text(label), nullptr) << label;
  EXPECT_EQ(Field_Of(&plate.l)->x1, 10 + 80);
  EXPECT_EQ(Field_Of(&plate.l)->colour, Screen_Style.grey_192);
  EXPECT_EQ(*Field_Of(&plate.l)->enable, 0);
}

// One mask with the rows it must give. The two x values count from the left edge of the panel, so
// the checks add its 10.
struct SafetyCase {
  int mask, text_mode;
  std::vector<const char*> indices;  // the rows, in order
  int symbol_x, field_x;
};

TEST_F(Panels, SafetyFactorRowsAndColumns) {
  // A mask bit need not stand for one row: 12 is 8 + 4 and gives two rows, while 0x20 is a single
  // bit and gives M2 and M4. The symbol stands 35 left of the field, or 50 once the longer index
  // M,ser is among the rows (385 - 335).
  const SafetyCase cases[] = {
      {12, 1, {"M0", "M1"}, 350, 385},
      {1038, 1, {"M0", "M1", "M2", "M,ser"}, 335, 385},
      {0x1000, 0, {"M5"}, 165, 200},
      {0x200, 1, {"M7"}, 325, 360},
      {0x20, 1, {"M2", "M4"}, 350, 385},
  };
  SafetyFactors f{};
  for (const SafetyCase& c : cases) {
    Clear_Scroll_View(view_);
    int y = 30;
    Add_Safety_Factor_Panel(&f, view_, 10, &y, 22, 18, 500, 1, c.mask, c.text_mode);
    std::vector<std::string> shown;
    int symbol_x = -1;
    for (const ViewItem* i : Items(kViewText))
      if (i->font == Screen_Style.font_index) shown.push_back(i->text);
    for (const ViewItem* i : Items(kViewText))
      if (i->text == "└"_cp) symbol_x = i->x1;
    ASSERT_EQ(shown.size(), c.indices.size()) << c.mask;
    for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k], c.indices[k]) << c.mask;
    EXPECT_EQ(symbol_x, 10 + c.symbol_x) << c.mask;
    EXPECT_EQ(Items(kViewNumberField).front()->x1, 10 + c.field_x) << c.mask;
    // The panel ends one line of 22 below its rows, and 5 lower still in text mode 0: mask 12
    // gives 30 + 44 + 22 = 96, mask 0x1000 gives 30 + 22 + 22 + 5 = 79.
    EXPECT_EQ(y, 30 + 22 * static_cast<int>(c.indices.size()) + 22 + (c.text_mode ? 0 : 5)) << c.mask;
  }
  // The short text of γ_M5 is none: its row has no label.
  EXPECT_EQ(With_Text("Beanspruchbarkeit von Hohlprofilverbindungen"), nullptr);
}

TEST_F(Panels, StandardFactorsAreBlueAndLocked) {
  SafetyFactors f{};
  f.gamma_M0 = 1.1;
  for (int standard : {1, 0}) {
    f.standard = standard;
    Clear_Scroll_View(view_);
    int y = 30;
    Add_Safety_Factor_Panel(&f, view_, 10, &y, 22, 18, 500, 1, 12, 1);
    const ViewItem* field = Field_Of(&f.gamma_M0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(*field->enable, standard ? 0 : 1);
    EXPECT_EQ(field->colour, standard ? Screen_Style.blue : Screen_Style.black);
    const ViewItem* box = With_Text("genormt)");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->value, &f.standard);
    EXPECT_EQ(*box->enable, 1);
  }
  // Short texts keep locked values black.
  f.standard = 1;
  Clear_Scroll_View(view_);
  int y = 30;
  Add_Safety_Factor_Panel(&f, view_, 10, &y, 22, 18, 500, 1, 12, 0);
  EXPECT_EQ(Field_Of(&f.gamma_M0)->colour, Screen_Style.black);
}

MaterialRecord Steel(int grade) {
  MaterialRecord m;
  Default_Material(&m);
  m.grade = grade;
  return m;
}

const ViewItem* List_Of(const std::vector<const ViewItem*>& lists, std::size_t n) {
  return n < lists.size() ? lists[n] : nullptr;
}

TEST_F(Panels, GradePanelsKeepTheirOwnSelections) {
  // A list writes the choice to a cell of its panel, not to the record. The next build of the same
  // panel carries the cell into the record, so the panels must be added again in the same order.
  MaterialRecord a = Steel(2), b = Steel(5);
  int y = 10;
  Add_Steel_Grade_Panel(&a, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  Add_Steel_Grade_Panel(&b, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  std::vector<const ViewItem*> lists = Items(kViewOptionList);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(*lists[0]->value, 2);
  EXPECT_EQ(*lists[1]->value, 5);
  EXPECT_EQ(lists[0]->count, 26);
  EXPECT_EQ(lists[0]->options[5].colour, Screen_Style.brown);
  EXPECT_EQ(lists[0]->options[2].colour, Screen_Style.green);
  *lists[1]->value = 9;  // the user picks S355 M/ML in the second panel
  Rebuild();
  y = 10;
  Add_Steel_Grade_Panel(&a, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  Add_Steel_Grade_Panel(&b, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  EXPECT_EQ(a.grade, 2);
  EXPECT_EQ(b.grade, 9);
  lists = Items(kViewOptionList);
  EXPECT_EQ(*List_Of(lists, 0)->value, 2);
  EXPECT_EQ(*List_Of(lists, 1)->value, 9);
}

TEST_F(Panels, SeparatorsSelectTheFirstGradeOfTheirGroup) {
  MaterialRecord m = Steel(0);  // before the groups: a new material sets the standard layout
  Grade_Families[kHighStrengthGrades] = {31, 4};
  Grade_Families[kFlatProducts] = {35, 9};
  // Group 2 starts after 26 grades and its separator, group 3 after group 2's four and another.
  EXPECT_EQ(Grade_List_Position(25), 25);
  EXPECT_EQ(Grade_List_Position(31), 27);
  EXPECT_EQ(Grade_List_Position(34), 30);
  EXPECT_EQ(Grade_List_Position(35), 32);
  // 26 is a list position, that of the first separator, but as a grade number it belongs to no
  // group: the groups hold 0 to 25, 31 to 34 and 35 to 43.
  EXPECT_EQ(Grade_List_Position(26), -1);
  int y = 10;
  Add_Steel_Grade_Panel(&m, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  const ViewItem* list = Items(kViewOptionList).front();
  EXPECT_EQ(list->count, 26 + 5 + 10);
  EXPECT_EQ(std::string(list->options[26].text).substr(0, 5), "-----");
  *list->value = 26;  // the separator after group 1
  Rebuild();
  Add_Steel_Grade_Panel(&m, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  EXPECT_EQ(m.grade, 31);
  EXPECT_EQ(*Items(kViewOptionList).front()->value, 27);
  EXPECT_NE(With_Text("hochfester"), nullptr);
}

TEST_F(Panels, AGradeOutsideEveryGroupIsKept) {
  MaterialRecord m = Steel(30);
  int y = 10;
  Add_Steel_Grade_Panel(&m, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  const ViewItem* list = Items(kViewOptionList).front();
  // Grade 30 is in no group, so the list gets a 27th entry at position 26 that carries the grade's
  // own name. It goes again once a listed grade is picked, and the count falls back to 26.
  EXPECT_EQ(list->count, 27);
  EXPECT_EQ(*list->value, 26);
  EXPECT_EQ(std::string(list->options[26].text).substr(0, 6), "1.4462");
  EXPECT_EQ(list->options[26].colour, Screen_Style.grey_192);
  EXPECT_EQ(m.grade, 30);
  // Another field is edited and the page built again: the grade stays.
  m.own_values = 0;
  std::snprintf(m.name, sizeof m.name, "%-25s", "Bestand");
  Rebuild();
  Add_Steel_Grade_Panel(&m, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  EXPECT_EQ(m.grade, 30);
  // Picking a listed grade replaces it.
  *Items(kViewOptionList).front()->value = 1;
  Rebuild();
  Add_Steel_Grade_Panel(&m, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  EXPECT_EQ(m.grade, 1);
  EXPECT_EQ(Items(kViewOptionList).front()->count, 26);
}

TEST_F(Panels, TwoForeignGradesShowTheirOwnNames) {
  MaterialRecord a = Steel(30), b = Steel(40);
  int y = 10;
  Add_Steel_Grade_Panel(&a, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  Add_Steel_Grade_Panel(&b, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  const std::vector<const ViewItem*> lists = Items(kViewOptionList);
  ASSERT_EQ(lists.size(), 2u);
  // Both extra entries sit at position 26 and are read after both panels exist; one text buffer
  // for the two would show the second name in both lists.
  EXPECT_EQ(std::string(lists[0]->options[26].text).substr(0, 6), "1.4462");
  EXPECT_EQ(std::string(lists[1]->options[26].text).substr(0, 7), "S550 MC");
  EXPECT_EQ(a.grade, 30);
  EXPECT_EQ(b.grade, 40);
}

TEST_F(Panels, OwnStrengthsGoIntoEveryThicknessRange) {
  MaterialRecord m = Steel(0);
  m.own_values = 1;
  m.f_y = 400;
  m.f_u = 360;
  int y = 10;
  Add_Steel_Grade_Panel(&m, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0x04);
  EXPECT_EQ(y, 10 + 2 * 22 + 3 * 22);
  // f_u = 360 lies below f_y = 400 and turns red, while f_y stays black.
  EXPECT_EQ(Field_Of(&m.f_u)->colour, Screen_Style.red);
  EXPECT_EQ(Field_Of(&m.f_y)->colour, Screen_Style.black);
  EXPECT_NE(Field_Of(&m.E), nullptr);
  for (double v : {m.f_y_40, m.f_y_80, m.f_y_above}) EXPECT_DOUBLE_EQ(v, 400);
  for (double v : {m.f_u_40, m.f_u_80, m.f_u_above}) EXPECT_DOUBLE_EQ(v, 360);
  // The list is locked while own values are set.
  EXPECT_EQ(*Items(kViewOptionList).front()->enable, 0);
  // The variant with the thickness ranges edits the three pairs.
  Rebuild();
  Add_Steel_Grade_Panel_Alt(&m, view_, 10, &y, 22, 18, 500, 1, Screen_Style.black, 0);
  EXPECT_NE(Field_Of(&m.f_y_80), nullptr);
  EXPECT_EQ(Field_Of(&m.f_u_above)->colour, Screen_Style.red);
}

TEST_F(Panels, TheThirtyFirstPanelHasACellOfItsOwn) {
  // The items hold pointers into the records, so the vector gets its full size at once and does
  // not grow.
  std::vector<MaterialRecord> materials(32, Steel(1));
  materials[30].grade = 2;
  materials[31].grade = 3;
  int y = 10;
  for (MaterialRecord& m : materials) Add_Steel_Grade_Panel(&m, view_, 10, &y, 22, 18, 500, 1, 0, 0);
  std::vector<const ViewItem*> lists = Items(kViewOptionList);
  ASSERT_EQ(lists.size(), 32u);
  EXPECT_EQ(*lists[30]->value, 2);
  EXPECT_EQ(*lists[31]->value, 3);
  *lists[30]->value = 7;
  Rebuild();
  for (MaterialRecord& m : materials) Add_Steel_Grade_Panel(&m, view_, 10, &y, 22, 18, 500, 1, 0, 0);
  EXPECT_EQ(materials[30].grade, 7);
  EXPECT_EQ(materials[31].grade, 3);
  // The materials at 29 and 31 are the neighbours of the changed one; a cell shared with either
  // could have carried the 7 over.
  EXPECT_EQ(materials[29].grade, 1);
}

}  // namespace
