// The edit step played by headless scripts: clicks, short keys, fields and drop-down lists.
#include "base/widgets/scroll_view_edit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/widgets/drop_down_lists.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/tests/view_fixture.h"
#include "base/widgets/view_internal.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "testing/golden.h"
#include "testing/screen_pictures.h"

namespace {

using EditStep = ViewPage;
using testing_support::Png_Pixel;

const ListOption kGrades[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S420"}, {0, "S460"}};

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

// Of two items under the mouse the one drawn later, over the other, takes the click: a hot spot
// added after a larger one, a button added after a field whose area reaches under it.
TEST_F(EditStep, TheItemDrawnOnTopOfOverlappingOnesTakesTheClick) {
  Open("click 70 70\nclick 35 45\nclick 125 55\n");
  int target = 0, button = 0;
  double value = 4;
  Add_View_Hot_Spot(view_, 10, 20, 200, 100, 1, &target);
  Add_View_Hot_Spot(view_, 40, 40, 100, 80, 2, &target);
  Add_View_Number_Field(view_, 100, 40, &value, "%6.2f", 0, 0, nullptr);
  Add_View_Hot_Spot(view_, 95, 30, 130, 40, 3, &button);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(target, 2);
  EXPECT_EQ(Step(), 1);  // outside the smaller one the larger takes it
  EXPECT_EQ(target, 1);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(button, 3);
  EXPECT_DOUBLE_EQ(value, 4.0);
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

// A view that ends its fields on a change: a changed value ends the step at the key that
// committed it (Enter or Tab), an unchanged one moves on to the next field as before. Once the
// page is built again, editing goes on at the field after the changed one, with the keys typed
// meanwhile; after the last field nothing is left to go on with.
TEST_F(EditStep, AChangedValueEndsTheStepWhereTheViewAsksForIt) {
  for (const std::string key : {"Enter", "Tab"}) {
    SCOPED_TRACE(key);
    if (key == "Tab") TearDown();  // the screen of the first round
    Open(std::string("click 130 55\nkey ") + key + "\ntype 2\nkey " + key + "\ntype 3\nkey " + key + "\n");
    double a = 0, b = 0, c = 0;
    auto build = [&] {
      Clear_Scroll_View(view_);
      Add_View_Number_Field(view_, 100, 40, &a, "%6.2f", 0, 0, nullptr);
      Add_View_Number_Field(view_, 100, 70, &b, "%6.2f", 0, 0, nullptr);
      Add_View_Number_Field(view_, 100, 100, &c, "%6.2f", 0, 0, nullptr);
      Layout_Scroll_View(view_);
    };
    Set_View_End_Fields_On_Change(view_, 1);
    build();
    EXPECT_EQ(Step(), 1);
    EXPECT_DOUBLE_EQ(a, 0.0);
    EXPECT_DOUBLE_EQ(b, 2.0);
    EXPECT_DOUBLE_EQ(c, 0.0);  // the "3" came after the step had ended
    build();
    EXPECT_EQ(Continue_Scroll_View_Edit(view_), 1);
    EXPECT_EQ(Edit_Scroll_View(view_), 1);
    EXPECT_DOUBLE_EQ(c, 3.0);
    EXPECT_EQ(M_LEFT, 0);
    build();
    EXPECT_EQ(Continue_Scroll_View_Edit(view_), 0);
  }
}

// The page built after the change may have no field left where editing would go on: a field
// switched off there, or none of the kind; nothing is pressed then.
TEST_F(EditStep, NoFieldWhereEditingWouldGoOnPressesNothing) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round > 0) TearDown();  // the screen of the first round
    Open("click 130 55\ntype 2\nkey Tab\n");
    double a = 0, b = 0;
    int off = 0, selection = 0;
    Set_View_End_Fields_On_Change(view_, 1);
    Add_View_Number_Field(view_, 100, 40, &a, "%6.2f", 0, 0, nullptr);
    Add_View_Number_Field(view_, 100, 70, &b, "%6.2f", 0, 0, nullptr);
    Layout_Scroll_View(view_);
    EXPECT_EQ(Step(), 1);
    EXPECT_DOUBLE_EQ(a, 2.0);
    Clear_Scroll_View(view_);
    Add_View_Number_Field(view_, 100, 40, &a, "%6.2f", 0, 0, nullptr);
    if (round == 0)
      Add_View_Number_Field(view_, 100, 70, &b, "%6.2f", 0, 0, &off);
    else
      Add_View_Option_List(view_, 100, 70, kGrades, 0, 6, 5, &selection, nullptr);
    Layout_Scroll_View(view_);
    EXPECT_EQ(Continue_Scroll_View_Edit(view_), 0);
    EXPECT_EQ(M_LEFT, 0);
  }
}

TEST_F(EditStep, GoOnScrollsTheNextFieldIntoView) {
  // The second field lies below the 440 visible pixels: its bottom comes 5 pixels above the
  // view's bottom (20 + 600 + 5 - 460).
  Open("click 130 55\ntype 2\nkey Tab\ntype 3\nkey Esc\n");
  double a = 0, b = 0;
  Add_View_Number_Field(view_, 100, 40, &a, "%6.2f", 0, 0, nullptr);
  Add_View_Number_Field(view_, 100, 600, &b, "%6.2f", 0, 0, nullptr);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_DOUBLE_EQ(a, 2.0);
  EXPECT_DOUBLE_EQ(b, 0.0);  // Esc keeps the value
  int sx = -1, sy = -1;
  Get_Scroll_View_Position(view_, &sx, &sy);
  EXPECT_EQ(sy, 165);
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

// The limit of a text field stops typing only: a stored name longer than the limit is shown
// whole, kept whole by Esc, by Enter on it and by a click elsewhere, and can be shortened; typing
// cannot make it longer than the limit.
TEST_F(EditStep, ALimitedTextFieldNeverShortensAStoredText) {
  struct Case {
    const char* script;  // after the click into the field
    const char* stored;
  } cases[] = {
      {"key Esc\n", "Eigengewicht Kran"},
      {"key Enter\n", "Eigengewicht Kran"},
      {"click 600 400\n", "Eigengewicht Kran"},
      {"key End\ntype XY\nkey Enter\n", "Eigengewicht Kran"},
      {"key End\nkey Backspace\nkey Backspace\nkey Enter\n", "Eigengewicht Kr"},
      {"type Wind von links\nkey Enter\n", "Wind von li"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    if (&c != cases) TearDown();
    Open(std::string("click 130 55\n") + c.script);
    char name[] = "Eigengewicht Kran";
    Add_View_Text_Field(view_, 100, 40, name, 0, 0, nullptr);
    Limit_Text_Field_Length(view_, 11);
    EXPECT_EQ(view_detail::Text_Field_Text(*Last_Item()), "Eigengewicht Kran");
    Layout_Scroll_View(view_);
    Step();
    EXPECT_STREQ(name, c.stored);
  }
}

TEST_F(EditStep, BitmapButtonShowsHoveredAndPressedFacesAndStoresAfterRelease) {
  testing_support::TempDir dir;
  const std::string hovered = dir.file("hovered.png"), pressed = dir.file("pressed.png");
  // The button at content (300, 100), 40 x 20: on the screen (320, 120)-(359, 139). The
  // pictures are taken at the next wait for input, which reads one event ahead.
  Open("move 330 130\nmove 332 131\nmove 334 131\npng " + hovered + "\npress 330 130\npng " + pressed +
       "\nrelease 330 130\n");
  const std::string strip = dir.file("button.bmp");
  const std::uint32_t faces[] = {0xC0C0C0u, 0x4080E0u, 0x60A0FFu, 0x2050A0u};
  Write_Bmp(strip, 160, 20, [&](int x, int) { return faces[x / 40]; });
  int target = 0, on = 1;
  Add_View_Bitmap_Button(view_, 300, 100, 40, 20, strip.c_str(), 0, Nearest_RGB_Color(255, 0, 255), 0,
                         nullptr, 6, &target, &on);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Screen_Pixel(340, 130), faces[1]);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(target, 6);
  EXPECT_EQ(Png_Pixel(hovered, 340, 130), faces[2]);
  EXPECT_EQ(Png_Pixel(pressed, 340, 130), faces[3]);
  EXPECT_EQ(Screen_Pixel(340, 130), faces[1]);
}

TEST_F(EditStep, HotSpotTooltipComesAndGoesWithTheMouse) {
  testing_support::TempDir dir;
  const std::string shown = dir.file("tip.png");
  // The hot spot covers the screen from (30, 30) to (120, 120); the box opens 20 pixels below
  // the mouse.
  Open("move 50 50\nmove 52 52\nmove 54 54\npng " + shown + "\nmove 300 300\nmove 302 300\n");
  int target = 0;
  Add_View_Hot_Spot(view_, 10, 10, 100, 100, 1, &target);
  Set_Hot_Spot_Tooltip(view_, "Steifenabstand\nin mm", 0x1000, 0, 0);
  Set_Hot_Spot_Cursor(view_, 1);
  Layout_Scroll_View(view_);
  const std::uint32_t background = Screen_Pixel(54, 80);
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Png_Pixel(shown, 54, 80), 0xFFFFFFu);
  EXPECT_EQ(Screen_Pixel(54, 80), background);
  EXPECT_EQ(currentMouseCursor(), 0);
  EXPECT_EQ(target, 0);
}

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

// The pointer is not held in an open list: a press below it, beside it or on its own field
// closes it without a change, as Esc does, whatever row the moves there lit; a press below the
// scroll bar of a long list does not scroll it either. The Enter after the press finds the list
// closed. The list of five opens at (113, 65) to (193, 136), the long one reaches down to 435
// with its bar from x 179 to 189.
TEST_F(EditStep, APressOutsideAnOpenListClosesItWithoutAChange) {
  static ListOption many[200];
  for (ListOption& o : many) o = {0, "Profil"};
  const struct {
    const char* press;
    int count;
  } cases[] = {{"130 300", 5}, {"400 100", 5}, {"60 100", 5}, {"130 55", 5}, {"186 470", 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press);
    if (&c != cases) TearDown();  // the screen of the round before
    Open(std::string("click 130 55\nmove 130 120\nclick ") + c.press + "\nkey Enter\n");
    int selection = 1;
    Add_View_Option_List(view_, 100, 40, c.count == 5 ? kGrades : many, 0, 6, c.count, &selection, nullptr);
    Layout_Scroll_View(view_);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(Headless_Commands_Left(), 1);  // the Enter, which no open list took
  }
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

TEST_F(EditStep, BitmapListOpensWhereItsRowsFit) {
  Open("");
  // Cells of 16 x 16: rows of 20 pixels, a field 22 high; the view reaches from 20 to 460.
  struct Case {
    int count, y;
    int top, rows;
  };
  const Case cases[] = {
      {3, 60, 82, 3},       // below the field
      {3, 430, 364, 3},     // above: 8 pixels below the field are too few
      {40, 300, 54, 12},    // above with a scroll bar: (300 - 20 - 33) / 20 rows
      {40, 100, 122, 15},   // below with a scroll bar: (460 - 122 - 25) / 20 rows
      {100, 150, 172, 15},  // few of many rows: on below the view, (480 - 150 - 30) / 20
  };
  for (const Case& c : cases) {
    int selection = 0;
    Add_View_Bitmap_List(view_, 100, 40, "cells.bmp", 16, 16, c.count, 0, &selection, nullptr);
    const DropDownGeometry g = Bitmap_List_Geometry(20, 460, 120, c.y, *Last_Item());
    EXPECT_EQ(g.top, c.top) << c.count << " at " << c.y;
    EXPECT_EQ(g.rows_shown, c.rows) << c.count << " at " << c.y;
    EXPECT_EQ(g.height, c.rows * 20 + 6) << c.count << " at " << c.y;
    EXPECT_EQ(g.thumb_size > 0, c.rows < c.count) << c.count << " at " << c.y;
  }
}

}  // namespace
