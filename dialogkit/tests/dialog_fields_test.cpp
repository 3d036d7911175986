// The dialog descriptions and level stack, the field mirrors and bounds, and the number fields
// with display factors, on pages of levels opened directly.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "dialogkit/colour_shades.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/field_mirrors.h"
#include "dialogkit/labels.h"
#include "dialogkit/number_fields.h"
#include "dialogkit/tests/kit_view_fixture.h"
#include "dialogkit/tests/message_recorder.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

// A kit page inside dialog levels opened directly, with the message boxes recorded.
class DialogFields : public KitView {
 protected:
  void SetUp() override {
    KitView::SetUp();
    Record_Message_Boxes();
  }
  void TearDown() override {
    while (Dialog_Stack.depth > 0) End_Level();
    Stop_Recording_Message_Boxes();
    KitView::TearDown();
  }
  DialogLevel* Open_Level(int registers = 1) {
    Init_Dialog_Def(&defs_[Dialog_Stack.depth]);
    Init_Register_Pages(registers, pages_[Dialog_Stack.depth]);
    return _Push_Dialog_Level(&defs_[Dialog_Stack.depth], registers, pages_[Dialog_Stack.depth], nullptr, 0);
  }
  // The end of the innermost level, as when its dialog ends.
  static void End_Level() {
    _End_Dialog_Level_Fields(Dialog_Stack.depth - 1);
    _Pop_Dialog_Level();
  }
  // A new build of the page.
  void Rebuild() {
    Clear_Scroll_View(view_);
    Begin_View_Page(view_);
  }
  DialogDef defs_[kDialogLevels];
  RegisterPage pages_[kDialogLevels][3];
};

TEST_F(DialogFields, DescriptionDefaults) {
  DialogDef def;
  std::memset(static_cast<void*>(&def), 0x5A, sizeof def);
  EXPECT_EQ(Init_Dialog_Def(&def), &def);
  struct Field {
    const char* name;
    int value, expected;
  } fields[] = {
      {"type", def.type, 0},
      {"element reserve", def.element_reserve, 40},
      {"content height", def.content_height, 150},
      {"content width", def.content_width, 200},
      {"margins", def.top_margin + def.bottom_margin + def.left_margin + def.right_margin, 32},
      {"tab row height", def.tab_row_height, 0},
      {"tab width", def.tab_width, 0},
      {"last register", def.last_register, -1},
      {"preset result", def.preset_result, -1},
  };
  for (const Field& f : fields) EXPECT_EQ(f.value, f.expected) << f.name;
  EXPECT_STREQ(def.title, "");
  EXPECT_STREQ(def.help_topic, "");
  EXPECT_STREQ(def.tab_row_bitmap, "");
  EXPECT_EQ(def.status_text, nullptr);
  EXPECT_EQ(def.end_callback, nullptr);

  RegisterPage pages[2];
  std::memset(static_cast<void*>(pages), 0x5A, sizeof pages);
  Init_Register_Pages(0, pages);  // leaves the array alone
  EXPECT_EQ(pages[0].state, 0x5A5A5A5A);
  Init_Register_Pages(2, pages);
  const RegisterPage& p = pages[1];
  Field page_fields[] = {
      {"state", p.state, 1},
      {"enabled colour", p.enabled_colour, -9},
      {"disabled colour", p.disabled_colour, -6},
      {"x offset", p.x_offset, -1},
      {"y offset", p.y_offset, -1},
      {"width", p.width, -1},
      {"height", p.height, -1},
      {"sliders", p.horizontal_slider + p.vertical_slider, 0},
      {"saved scroll x", p.saved_scroll_x, -1},
      {"saved scroll y", p.saved_scroll_y, -1},
      {"table row size", p.table_row_size, 0},
      {"table width", p.table_width, -1},
      {"table x", p.table_x, 30},
      {"table y", p.table_y, 10},
  };
  for (const Field& f : page_fields) EXPECT_EQ(f.value, f.expected) << f.name;
  EXPECT_STREQ(p.label, "");
  EXPECT_EQ(p.page_builder, nullptr);
  EXPECT_EQ(p.check_callback, nullptr);
}

int g_switches = 0;
int Refuse_Switch(int, int) { return ++g_switches; }

TEST_F(DialogFields, LevelAccessorsAndRegisterSwitch) {
  // No dialog open: nothing happens, the getters give -1.
  Set_Register_State(0, 0);
  Select_Register(1);
  EXPECT_EQ(Get_Register_State(0), -1);
  EXPECT_EQ(Selected_Register(), -1);
  EXPECT_EQ(Apply_All_Dialog_Levels(), 0);

  DialogLevel* level = Open_Level(3);
  ASSERT_NE(level, nullptr);
  Set_Register_State(2, 0);
  EXPECT_EQ(Get_Register_State(2), 0);
  EXPECT_EQ(Get_Register_State(3), -1);  // beyond the registers
  Set_Register_Table_Flag(1, 0);
  EXPECT_EQ(level->table_flags[1], 0);
  Select_Register(2);
  EXPECT_EQ(Selected_Register(), 2);
  Select_Register(7);
  EXPECT_EQ(Selected_Register(), 2);
  // A refusing switch callback keeps the old register; the register selected already is no switch.
  g_switches = 0;
  level->def->register_switch = Refuse_Switch;
  Select_Register(1);
  EXPECT_EQ(Selected_Register(), 2);
  Select_Register(2);
  EXPECT_EQ(g_switches, 1);

  // Five levels at most.
  for (int i = 1; i < kDialogLevels; ++i) ASSERT_NE(Open_Level(), nullptr);
  DialogDef extra;
  RegisterPage page;
  EXPECT_EQ(_Push_Dialog_Level(&extra, 1, &page, nullptr, 0), nullptr);
  EXPECT_EQ(Dialog_Stack.depth, kDialogLevels);
  EXPECT_EQ(Selected_Register(), 0);  // the innermost dialog's
}

TEST_F(DialogFields, IntegerMirrorsRoundHalfAwayFromZero) {
  struct Case {
    double edited;
    int expected;
  } cases[] = {{7.4, 7}, {7.5, 8}, {-7.5, -8}, {2.5, 3}, {-2.5, -3}, {-7.4, -7}};
  for (const Case& c : cases) {
    Open_Level();
    int value = 1, one = 1;
    Rebuild();
    EXPECT_EQ(Add_Integer_Field(10, 30, &value, 5, &one), 55);
    *Last()->number = c.edited;  // the user's edit
    Rebuild();
    Add_Integer_Field(10, 30, &value, 5, &one);
    EXPECT_EQ(value, c.expected) << c.edited;  // at the next build
    EXPECT_EQ(Get_Int_Field(&value), c.expected);
    *Last()->number = c.edited;
    value = 0;
    EXPECT_EQ(Apply_Dialog_Level(0), 0);
    EXPECT_EQ(value, c.expected) << c.edited;  // after the dialog
    End_Level();
    EXPECT_EQ(_Field_Table_Count(0), 0);
  }
}

TEST_F(DialogFields, IntegerMirrorsKnownAndUnknown) {
  int never = 5;
  EXPECT_EQ(Get_Int_Field(&never), -99999999);
  Set_Int_Field(&never, 9);
  EXPECT_EQ(never, 5);
  Open_Level();
  int count = 4;
  double* first = Mirror_Int_Field(&count);
  EXPECT_EQ(Mirror_Int_Field(&count), first);  // twice in one build: the same mirror
  EXPECT_EQ(*first, 4.0);
  Set_Int_Field(&count, 6);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(*first, 6.0);
  // A nested dialog mirrors the int anew with its current value.
  Open_Level();
  count = 8;
  double* inner = Mirror_Int_Field(&count);
  EXPECT_NE(inner, first);
  EXPECT_EQ(*inner, 8.0);
  *inner = 11;
  End_Level();
  EXPECT_EQ(count, 11);  // written back when the nested dialog ends
  EXPECT_EQ(_Field_Table_Count(0), 1);
  // Without an open dialog the mirror is the spare one, recorded nowhere.
  End_Level();
  int loose = 3;
  double* spare = Mirror_Int_Field(&loose);
  EXPECT_EQ(*spare, 3.0);
  EXPECT_EQ(Get_Int_Field(&loose), -99999999);
}

TEST_F(DialogFields, DensityHeldWithinItsBounds) {
  Open_Level();
  double density = 2400;
  int one = 1;
  EXPECT_EQ(Add_Density_Field(10, 30, &density, &one), 79);
  ASSERT_EQ(Last()->kind, kViewNumberField);
  EXPECT_EQ(Last()->text, "%8.1f");
  EXPECT_EQ(Last()->x1, 17);
  ASSERT_NE(Last()->number_callback, nullptr);
  struct Case {
    double typed, kept;
  } cases[] = {{400, 500}, {2500, 2200}, {1800, 1800}, {500, 500}, {2200, 2200}};
  for (const Case& c : cases) {
    density = c.typed;
    EXPECT_EQ(Last()->number_callback(&density), &density);
    EXPECT_EQ(density, c.kept) << c.typed;
  }
  // A double recorded once keeps its bounds; other doubles are left alone.
  Rebuild();
  Add_Density_Field(10, 30, &density, &one);
  EXPECT_EQ(_Field_Table_Count(1), 1);
  double other = 1;
  Clamp_Field_Value(&other);
  EXPECT_EQ(other, 1);
  End_Level();
  EXPECT_EQ(_Field_Table_Count(1), 0);
  density = 100;
  Clamp_Field_Value(&density);
  EXPECT_EQ(density, 100);
}

TEST_F(DialogFields, DisplayFactorsOncePerLevel) {
  int one = 1;
  double length = 2.5, ratio = 0.4;
  Open_Level();
  Add_Scaled_Number_Field(10, 30, &ratio, 1.0, 6, 2, &one);
  EXPECT_EQ(_Field_Table_Count(2), 0);  // factor 1: nothing recorded
  EXPECT_EQ(ratio, 0.4);
  for (int build = 0; build < 2; ++build) {
    Rebuild();
    Add_Scaled_Number_Field(10, 30, &length, 1000.0, 6, 0, &one);
    EXPECT_EQ(length, 2500.0);  // the page built twice multiplies once
  }
  // A nested dialog shows the same double with its own factor.
  Open_Level();
  Add_Scaled_Number_Field(10, 30, &length, 0.1, 6, 0, &one);
  EXPECT_DOUBLE_EQ(length, 250.0);
  End_Level();
  EXPECT_DOUBLE_EQ(length, 2500.0);
  End_Level();
  EXPECT_DOUBLE_EQ(length, 2.5);
  // Without an open dialog nothing is scaled.
  Add_Scaled_Number_Field(10, 30, &length, 1000.0, 6, 0, &one);
  EXPECT_DOUBLE_EQ(length, 2.5);
}

TEST_F(DialogFields, FullTablesRecordNothing) {
  Open_Level();
  int one = 1;
  std::vector<double> values(100, 1.0);
  std::vector<int> ints(100, 2);
  for (int i = 0; i < 100; ++i) {
    Add_Scaled_Number_Field(10, 30, &values[static_cast<std::size_t>(i)], 10.0, 6, 0, &one);
    Mirror_Int_Field(&ints[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(_Field_Table_Count(2), kFieldTableEntries);
  EXPECT_EQ(values[98], 10.0);
  EXPECT_EQ(values[99], 1.0);  // shown unscaled, never multiplied without its division
  EXPECT_EQ(_Field_Table_Count(0), kFieldTableEntries);
  EXPECT_EQ(Get_Int_Field(&ints[98]), 2);
  EXPECT_EQ(Get_Int_Field(&ints[99]), -99999999);  // the spare mirror
  End_Level();
  EXPECT_EQ(values[98], 1.0);
  EXPECT_EQ(values[99], 1.0);
}

int g_checked[3];
int Check_Refuse_3(int) {
  ++g_checked[0];
  return 3;
}
int Check_Pass(int) {
  ++g_checked[1];
  return 0;
}
int Check_Later(int) {
  ++g_checked[2];
  return 0;
}

TEST_F(DialogFields, ChecksOfTheLevels) {
  int one = 1;
  double width = 0.3;
  Open_Level(2);
  pages_[0][0].check_callback = Check_Refuse_3;
  pages_[0][1].check_callback = Check_Later;
  int count = 2;
  Add_Scaled_Number_Field(10, 30, &width, 1000.0, 6, 0, &one);
  Add_Integer_Field(10, 60, &count, 3, &one);
  *Last()->number = 4;
  g_checked[0] = g_checked[1] = g_checked[2] = 0;
  EXPECT_EQ(Apply_Dialog_Level(0), 3);
  EXPECT_DOUBLE_EQ(width, 0.3);  // divided back before the checks
  EXPECT_EQ(_Field_Table_Count(2), 0);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(g_checked[2], 0);  // the registers behind the refusing one are not asked

  // All levels: the inner one passes and is applied, the outer one refuses; the int mirrors stay.
  Rebuild();
  Add_Scaled_Number_Field(10, 30, &width, 1000.0, 6, 0, &one);
  Add_Integer_Field(10, 60, &count, 3, &one);
  Open_Level();
  pages_[1][0].check_callback = Check_Pass;
  double inner = 2;
  Add_Scaled_Number_Field(10, 30, &inner, 10.0, 6, 0, &one);
  g_checked[0] = g_checked[1] = g_checked[2] = 0;
  EXPECT_EQ(Apply_All_Dialog_Levels(), 3);
  EXPECT_EQ(g_checked[1], 1);
  EXPECT_EQ(g_checked[0], 1);
  EXPECT_EQ(g_checked[2], 0);
  EXPECT_DOUBLE_EQ(inner, 2);
  EXPECT_DOUBLE_EQ(width, 0.3);
  EXPECT_EQ(Get_Int_Field(&count), 4);  // kept
  // The removal flag is back: applying the inner level drops its ints.
  int inner_count = 1;
  Mirror_Int_Field(&inner_count);
  pages_[1][0].check_callback = nullptr;
  EXPECT_EQ(Apply_Dialog_Level(1), 0);
  EXPECT_EQ(Get_Int_Field(&inner_count), -99999999);
}

TEST_F(DialogFields, BoundedFieldsClampAndReport) {
  Open_Level();
  int one = 1;
  struct Case {
    double value;
    int W;
    double kept;
    std::vector<std::string> boxes;
  } cases[] = {
      {12.004, 6, 12.0, {}},
      {12.006, 6, 12.0, {"HINWEIS: Breite darf den Wert 12.00 nicht überschreiten."_cp}},
      {12.006, 0, 12.0, {"HINWEIS: Breite darf den Wert 12.00 nicht überschreiten."_cp}},  // no field
      {0.996, 6, 1.0, {}},
      {0.994, 6, 1.0, {"HINWEIS: Breite darf den Wert 1.00 nicht unterschreiten."_cp}},
      {5.0, 6, 5.0, {}},
  };
  for (const Case& c : cases) {
    g_boxes.clear();
    double value = c.value;
    const int width = Add_Bounded_Number_Field(10, 30, &value, 1.0, c.W, 2, 1.0, 12.0, "Breite", &one);
    EXPECT_EQ(width, c.W > 0 ? 8 * c.W + 15 : 0);
    EXPECT_EQ(value, c.kept) << c.value;
    EXPECT_EQ(g_boxes, c.boxes) << c.value;
  }
  // The name is text, not a format; without a name the value is clamped silently.
  g_boxes.clear();
  double value = 20;
  Add_Bounded_Number_Field(10, 30, &value, 1.0, 6, 1, 0.0, 12.0, "Anteil %s in %", &one);
  EXPECT_EQ(g_boxes, std::vector<std::string>{"HINWEIS: Anteil %s in % darf den Wert 12.0 nicht überschreiten."_cp});
  g_boxes.clear();
  value = 20;
  Add_Bounded_Number_Field(10, 30, &value, 1.0, 6, 1, 0.0, 12.0, nullptr, &one);
  EXPECT_EQ(value, 12.0);
  EXPECT_TRUE(g_boxes.empty());
  // Bounds in display units: 0.0125 m shown in mm beyond 12.
  g_boxes.clear();
  double metres = 0.0125;
  Add_Bounded_Number_Field(10, 30, &metres, 1000.0, 6, 2, 1.0, 12.0, "Breite", &one);
  EXPECT_DOUBLE_EQ(metres, 12.0);
  EXPECT_EQ(g_boxes.size(), 1u);
  // An int field bounded: the mirror is held, the int waits for the level.
  int bolts = 9;
  Add_Bounded_Integer_Field(10, 30, &bolts, 3, 1, 6, &one);
  EXPECT_EQ(*Last()->number, 6.0);
  EXPECT_EQ(bolts, 9);
  EXPECT_EQ(Last()->text, "%3.0f");
  Apply_Dialog_Level(0);
  EXPECT_EQ(bolts, 6);
}

TEST_F(DialogFields, FieldStatesAndNothingWithoutAPage) {
  const int text = Kit_Page.text_colour;
  struct Case {
    int state;
    int colour;
    int* cell;
    bool shade;
  } cases[] = {
      {1, text, &Kit_Page.on_cell, false},
      {0, Kit_Grey(), &Kit_Page.off_cell, false},
      {-1, Value_Scale_Colour(text, 40), &Kit_Page.off_cell, true},
      {5, Kit_Grey(), &Kit_Page.off_cell, false},
  };
  for (Case& c : cases) {
    Rebuild();
    double value = 3;
    EXPECT_EQ(Add_Number_Field(40, 60, &value, 6, 2, &c.state), 63);
    const auto fields = Items(kViewNumberField);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->colour, c.colour) << c.state;
    EXPECT_EQ(fields[0]->enable, c.cell) << c.state;
    EXPECT_EQ(fields[0]->text, "%6.2f");
    EXPECT_EQ(fields[0]->x1, 47);
    const auto boxes = Items(kViewFilledRectangle);
    ASSERT_EQ(boxes.size(), c.shade ? 1u : 0u);
    if (c.shade) {
      EXPECT_EQ(boxes[0]->colour, Nearest_RGB_Color(220, 220, 220));
      EXPECT_EQ(boxes[0]->x2, 40 + 8 * 6 + 14);
    }
    EXPECT_EQ(Last_Item_Box.left, 40);
    EXPECT_EQ(Last_Item_Box.right, 40 + 63);
    EXPECT_EQ(Last_Item_Box.top, 47);
    EXPECT_EQ(Last_Item_Box.enabled, c.state);
  }
  // A coloured field keeps the page's text colour.
  Rebuild();
  double value = 1;
  int one = 1;
  Add_Coloured_Number_Field(10, 30, &value, 4, 1, 77, &one);
  EXPECT_EQ(Last()->colour, 77);
  EXPECT_EQ(Get_Page_Text_Colour(), text);
  // W of 0 or no page: nothing.
  Rebuild();
  int count = 3;
  EXPECT_EQ(Add_Number_Field(10, 30, &value, 0, 1, &one), 0);
  EXPECT_EQ(Add_Integer_Field(10, 30, &count, 0, &one), 0);
  Kit_Page.view = -1;
  EXPECT_EQ(Add_Number_Field(10, 30, &value, 4, 1, &one), 0);
  EXPECT_EQ(Add_Labelled_Number_Field(10, 30, "b", &value, 4, 1, "mm", &one), 0);
  EXPECT_EQ(Add_Boxed_Label(10, 30, "b", &one), 0);
  Begin_View_Page(view_);
  EXPECT_TRUE(Items().empty());
}

TEST_F(DialogFields, LabelAndUnitAroundTheField) {
  int one = 1, off = 0;
  double value = 1;
  const int w = Width("Breite", 4096), u = Width("mm", 4096);
  EXPECT_EQ(Add_Labelled_Number_Field(10, 30, "Breite", &value, 5, 1, "mm", &one), w + 6 + 55 + 3 + u + 3);
  const auto texts = Items(kViewText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->x1, 10);
  EXPECT_EQ(Items(kViewNumberField)[0]->x1, 10 + w + 6 + 7);
  EXPECT_EQ(texts[1]->x1, 10 + w + 6 + 55 + 3);
  // Without a label the field starts at x; a disabled field greys label and unit.
  Rebuild();
  EXPECT_EQ(Add_Labelled_Number_Field(10, 30, "", &value, 5, 1, "", &off), 55);
  EXPECT_EQ(Items(kViewNumberField)[0]->x1, 17);
  Rebuild();
  Add_Labelled_Number_Field(10, 30, "Breite", &value, 5, 1, "mm", &off);
  for (const ViewItem* t : Items(kViewText)) EXPECT_EQ(t->colour, Kit_Grey());
  // A bold page font counts two pixels more for the label and the unit.
  Rebuild();
  Set_Page_Font(0x11000);
  EXPECT_EQ(Add_Labelled_Number_Field(10, 30, "Breite", &value, 5, 1, "mm", &one), w + 8 + 55 + 3 + u + 5);
  // A symbol with its index before a scaled field.
  Rebuild();
  Open_Level();
  double stress = 0.2;
  const int symbol = Label_Width("f", 4096) + Label_Width("ck", 4098) + 1;
  EXPECT_EQ(Add_Symbol_Number_Field(10, 30, "f", "ck", &stress, 1000.0, 5, 0, "N/mm²"_cp, &one),
            symbol + 3 + 55 + 3 + Width("N/mm²"_cp, 4096) + 3);
  EXPECT_DOUBLE_EQ(stress, 200.0);
  EXPECT_EQ(Items(kViewNumberField)[0]->x1, 10 + symbol + 3 + 7);
  // A boxed label: the box, then the shadowed label.
  Rebuild();
  const int label = Label_Width("Beton", 0x21000);
  EXPECT_EQ(Add_Boxed_Label(20, 50, "Beton", &one), label + 6);
  const auto boxes = Items(kViewFilledRectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->x1, 17);
  EXPECT_EQ(boxes[0]->x2, 23 + Label_Width("Beton", 4096));
}

}  // namespace
