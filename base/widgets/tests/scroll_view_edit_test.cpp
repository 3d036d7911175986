// The edit step played by headless scripts: clicks, short keys, fields and drop-down lists.
#include <gtest/gtest.h>

#include <string>

#include "base/widgets/drop_down_lists.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "base/widgets/tests/view_fixture.h"

namespace {

using EditStep = ViewPage;

int g_callback_value = -1;
void Remember(int value) { g_callback_value = value; }

TEST_F(EditStep, CheckBoxClickTogglesToZeroOrOne) {
  // The box lies left of (x, y): content (100, 50) is on the screen at (120, 70).
  Open("click 105 65\nclick 105 65\n");
  int value = 5;
  Add_View_Check_Box(view_, 100, 50, "Quersteifen", 0x1000, 0, &value, nullptr);
  Set_Item_Change_Callback(view_, Remember);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(g_callback_value, 0);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(g_callback_value, 1);
}

TEST_F(EditStep, DisabledCheckBoxAndEmptySpotTakeNoClick) {
  Open("click 105 65\nclick 400 300\n");
  int value = 0, off = 0;
  Add_View_Check_Box(view_, 100, 50, "Quersteifen", 0x1000, 0, &value, &off);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(value, 0);
}

TEST_F(EditStep, FirstAddedOfOverlappingHotSpotsWins) {
  Open("click 70 70\n");
  int target = 0;
  Add_View_Hot_Spot(view_, 10, 20, 200, 100, 1, &target);
  Add_View_Hot_Spot(view_, 40, 40, 100, 80, 2, &target);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(target, 1);
}

TEST_F(EditStep, RadioButtonAndTextLink) {
  // The radio button at content (100, 50); the link at (100, 100) with the screen base line 120.
  Open("click 105 65\nclick 125 117\nclick 400 300\n");
  int choice = 0, link = 0;
  Add_View_Radio_Button(view_, 100, 50, "einseitig", 0x1000, 0, 2, &choice, nullptr);
  Add_View_Text_Link(view_, 100, 100, "Lastfall 3", 0x1000, 0, 0, 14, 3, &link);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(link, 3);
  // The next click anywhere resets the link's selection and counts as a change.
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(link, 0);
}

TEST_F(EditStep, BreakShortKeyStoresItsValue) {
  Open("setting UseSheetBreakShortKey 1\nmove 300 300\nkey Esc\n");
  int target = 0;
  Set_View_Break_Key_Target(view_, 4, &target);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(target, 4);
}

TEST_F(EditStep, EscWithoutTheBreakSettingIsIgnored) {
  Open("move 300 300\nkey Esc\n");
  int target = 0;
  Set_View_Break_Key_Target(view_, 4, &target);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(target, 0);
}

TEST_F(EditStep, GoOnSkipsADisabledField) {
  // Three number fields at content y 40, 70, 100; the middle one is disabled.
  Open("click 130 55\ntype 1,5\nkey Enter\ntype 7\nkey Enter\n");
  double a = 0, b = 0, c = 0;
  int off = 0;
  Add_View_Number_Field(view_, 100, 40, &a, "%6.2f", 0, 0, nullptr);
  Add_View_Number_Field(view_, 100, 70, &b, "%6.2f", 0, 0, &off);
  Add_View_Number_Field(view_, 100, 100, &c, "%6.2f", 0, 0, nullptr);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_DOUBLE_EQ(a, 1.5);
  EXPECT_DOUBLE_EQ(b, 0.0);
  EXPECT_DOUBLE_EQ(c, 7.0);
}

double* Not_Negative(double* value) {
  if (*value < 0) *value = 0;
  return value;
}

TEST_F(EditStep, NumberFieldCallbackCorrectsTheValue) {
  Open("click 130 55\ntype -3\nkey Esc\nclick 130 55\ntype -3\nkey Enter\n");
  double a = 2;
  Add_View_Number_Field(view_, 100, 40, &a, "%6.2f", 0, 0, nullptr);
  Set_Item_Change_Callback(view_, Not_Negative);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_DOUBLE_EQ(a, 2.0);  // Esc keeps the value
  EXPECT_EQ(Step(), 1);
  EXPECT_DOUBLE_EQ(a, 0.0);
}

TEST_F(EditStep, TextFieldEditsTheCallersBufferWithinItsLength) {
  Open("click 130 55\ntype IPE 3000 lang\nkey Enter\n");
  char name[] = "HEA 200   ";
  Add_View_Text_Field(view_, 100, 40, name, 0, 0, nullptr);
  Limit_Text_Field_Length(view_, 8);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_STREQ(name, "IPE 3000");
}

const ListOption kGrades[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S420"}, {0, "S460"}};

TEST_F(EditStep, OptionListOfFiveOpensBelowAndEnterStores) {
  Open("click 130 55\nkey Down\nkey Down\nkey Enter\n");
  int selection = 0;
  Add_View_Option_List(view_, 100, 40, kGrades, 0, 6, 5, &selection, nullptr);
  Set_Item_Change_Callback(view_, Remember);
  Layout_Scroll_View(view_);
  const DropDownGeometry g = Option_List_Geometry(120, 60, *Last_Item());
  EXPECT_EQ(g.rows_shown, 5);
  EXPECT_EQ(g.row_height, 13);
  EXPECT_EQ(g.height, 5 * 13 + 6);
  EXPECT_EQ(g.top, 65);
  EXPECT_EQ(g.thumb_size, 0);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(selection, 2);
  EXPECT_EQ(g_callback_value, 2);
}

TEST_F(EditStep, OptionListClosedByAnotherKeyOrAClick) {
  // Esc keeps the selection; a click on the fourth row (base line 65 + 13 + 39) stores it.
  Open("click 130 55\nkey Down\nkey Esc\nclick 130 55\nclick 130 113\n");
  int selection = 1;
  Add_View_Option_List(view_, 100, 40, kGrades, 0, 6, 5, &selection, nullptr);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(selection, 1);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(selection, 3);
}

TEST_F(EditStep, LongOptionListShowsTheSelectionInItsMiddle) {
  Open("");
  static ListOption many[200];
  for (ListOption& o : many) o = {0, "Profil"};
  int selection = 100;
  Add_View_Option_List(view_, 100, 40, many, 0, 6, 200, &selection, nullptr);
  // 480 - 60 - 48 pixels below the field hold 28 rows.
  const DropDownGeometry g = Option_List_Geometry(120, 60, *Last_Item());
  EXPECT_EQ(g.rows_shown, 28);
  EXPECT_EQ(g.first, 100 - 14);
  EXPECT_GE(g.thumb_size, 6);
}

}  // namespace
