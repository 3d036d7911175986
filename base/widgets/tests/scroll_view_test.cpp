// Scroll views and their items: extents, styles, the item list, slots and scrolling.
#include "base/widgets/scroll_view.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>

#include <string>

#include "codepage/codepage.h"
#include "base/widgets/tests/view_fixture.h"
#include "base/widgets/view_internal.h"

namespace {

using ViewItems = ViewPage;

TEST_F(ViewItems, RightAlignedTextMovesLeftByItsWidth) {
  Open("");
  // Fifteen characters of the fixed font are 120 pixels wide.
  Add_View_Text(view_, 300, 50, "Stegdicke [mm]:", 0, 0, 1);
  EXPECT_EQ(Last_Item()->x1, 180);
  int w = 0, h = 0;
  Get_Scroll_View_Extent(view_, &w, &h);
  EXPECT_EQ(w, 310);
  EXPECT_EQ(h, 60);
}

TEST_F(ViewItems, ExtentsGrowByKind) {
  Open("");
  struct Case {
    const char* what;
    void (*add)(int view);
    int width, height;
  };
  const Case cases[] = {
      {"hot spot", [](int v) { Add_View_Hot_Spot(v, 10, 20, 200, 40, 1, nullptr); }, 210, 50},
      {"filled rectangle without margin", [](int v) { Add_View_Filled_Rectangle(v, 10, 20, 200, 40, 0); },
       200, 40},
      {"line", [](int v) { Add_View_Line(v, 150, 30, 20, 5, 0); }, 160, 40},
      {"bitmap button",
       [](int v) {
         Add_View_Bitmap_Button(v, 10, 20, 50, 24, "b.bmp", 0, 0, 0, nullptr, 1, nullptr, nullptr);
       },
       60, 44},
      {"text box",
       [](int v) {
         static char t[] = "\n";
         Add_View_Text_Box(v, 5, 5, 100, 80, t, 10, 0, 15, 1, nullptr);
       },
       104, 84},
      {"bitmap list",
       [](int v) {
         int static s = 0;
         Add_View_Bitmap_List(v, 10, 10, "l.bmp", 16, 12, 3, 0, &s, nullptr);
       },
       57, 38},
      {"group mark grows nothing", [](int v) { Mark_View_Items(v, 7); }, 0, 0},
  };
  for (const Case& c : cases) {
    Clear_Scroll_View(view_);
    c.add(view_);
    int w = -1, h = -1;
    Get_Scroll_View_Extent(view_, &w, &h);
    EXPECT_EQ(w, c.width) << c.what;
    EXPECT_EQ(h, c.height) << c.what;
  }
}

TEST_F(ViewItems, StyleBitsLeaveTheFont) {
  Open("");
  struct Case {
    int font;
    int style;
  };
  // A halo text is never bold; 0x20000 wins over 0x40000.
  for (const Case& c :
       {Case{0x11000, 1}, Case{0x21000, 2}, Case{0x41000, 3}, Case{0x71000, 2}, Case{0x51000, 3}}) {
    Add_View_Text(view_, 10, 20, "Text", c.font, 0, 0);
    EXPECT_EQ(Last_Item()->style, c.style) << std::hex << c.font;
    EXPECT_EQ(Last_Item()->font, 0x1000) << std::hex << c.font;
  }
  // Other text kinds know only bold; fields also drop 0x1000.
  int value = 0;
  Add_View_Check_Box(view_, 30, 20, "Steife", 0x31000, 0, &value, nullptr);
  EXPECT_EQ(Last_Item()->style, 1);
  EXPECT_EQ(Last_Item()->font, 0x21000);
  double number = 0;
  Add_View_Number_Field(view_, 30, 40, &number, "%6.1f", 0x11003, 0, nullptr);
  EXPECT_EQ(Last_Item()->style, 1);
  EXPECT_EQ(Last_Item()->font, 3);
}

TEST_F(ViewItems, NumberFieldIsAsWideAsItsFormatOfZero) {
  Open("");
  double value = 1234567.25;
  Add_View_Number_Field(view_, 30, 40, &value, "%6.1f", 0, 0, nullptr);
  EXPECT_EQ(Last_Item()->char_width, 6);
}

// A value longer than its field is shown with fewer decimals or in an exponent form that reads
// back as about the value, never cut into another number; the texts around the number stay.
TEST_F(ViewItems, AValueLongerThanItsFieldIsShownShortenedNeverCut) {
  Open("");
  struct Case {
    const char* format;
    double value;
    const char* shown;
  } cases[] = {
      {"%8.2f", 1234567.891, "1234568"},
      {"%8.2f", -99999.999, "-100000"},
      {"%8.2f", -1.0e12, "-1.0e+12"},  // an exponent form that fits and gives the whole units
      {"%8.2f", 12345.678, "12345.68"},  // fits: as the format gives it
      {"%5.2f kN", 1234.56, "1235 kN"},
      // No form that fits reads back ("1.23e+08", "1e+06", "1e+05" would be other numbers): the
      // shortest that does, beyond the field.
      {"%8.2f", 123456789.0, "123456789"},
      {"%6.1f", 1234567.89, "1234568"},
      {"%3.0f", 123456.0, "123456"},
      {"%6.1f", 1.0e20, "1e+20"},
  };
  for (const Case& c : cases) {
    double value = c.value;
    Add_View_Number_Field(view_, 30, 40, &value, c.format, 0, 0, nullptr);
    const std::string shown = view_detail::Number_Field_Text(*Last_Item());
    EXPECT_EQ(shown, c.shown) << c.format << " " << c.value;
    // Within half a unit of the last digit shown.
    char* end = nullptr;
    const double read = std::strtod(shown.c_str(), &end);
    const std::string number(shown.c_str(), static_cast<std::size_t>(end - shown.c_str()));
    const std::size_t point = number.find('.'), e = number.find('e');
    const int decimals = point == std::string::npos ? 0
                         : static_cast<int>((e == std::string::npos ? number.size() : e) - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(number.c_str() + e + 1);
    EXPECT_NEAR(read, c.value, 0.5 * std::pow(10.0, exponent - decimals)) << c.format << " " << c.value;
    // Read back, it gives the value to its whole units.
    EXPECT_LE(std::fabs(read - c.value), 0.5) << c.format << " " << c.value;
  }
}

TEST_F(ViewItems, TextFieldLengthFollowsTheBufferAndItsLimit) {
  Open("");
  char buffer[] = "HEA 200   ";
  struct Case {
    int limit;
    int expected;
  };
  for (const Case& c : {Case{0, 10}, Case{4, 4}, Case{20, 10}}) {
    Add_View_Text_Field(view_, 30, 40, buffer, 0, 0, nullptr);
    if (c.limit) Limit_Text_Field_Length(view_, c.limit);
    EXPECT_EQ(Last_Item()->max_length, c.expected) << c.limit;
  }
  // A modifier of another kind changes nothing.
  Add_View_Text(view_, 10, 10, "x", 0, 0, 0);
  Limit_Text_Field_Length(view_, 2);
  EXPECT_EQ(Last_Item()->max_length, 0);
}

TEST_F(ViewItems, ListSelectionOutsideTheEntriesBecomesZero) {
  Open("");
  const ListOption options[] = {{0, "S235"}, {0, "S355"}};
  for (int selection : {-1, 2, 7}) {
    int value = selection;
    Add_View_Option_List(view_, 10, 20, options, 0, 8, 2, &value, nullptr);
    EXPECT_EQ(value, 0) << selection;
    value = selection;
    Add_View_Bitmap_List(view_, 10, 40, "l.bmp", 16, 16, 2, 0, &value, nullptr);
    EXPECT_EQ(value, 0) << selection;
  }
  int kept = 1;
  Add_View_Option_List(view_, 10, 20, options, 0, 8, 2, &kept, nullptr);
  EXPECT_EQ(kept, 1);
}

int Count_Items(int view) {
  int n = 0;
  for (const ViewItem* i = Scroll_View_Slot(view)->first_item; i; i = i->next) ++n;
  return n;
}

TEST_F(ViewItems, DeletingFromAMarkCutsTheList) {
  Open("");
  Mark_View_Items(view_, 1);
  Add_View_Line(view_, 0, 0, 10, 10, 0);
  Mark_View_Items(view_, 2);
  Add_View_Line(view_, 0, 0, 20, 20, 0);
  Add_View_Line(view_, 0, 0, 30, 30, 0);
  Delete_View_Items_From_Mark(view_, 9);  // no such mark
  EXPECT_EQ(Count_Items(view_), 5);
  Delete_View_Items_From_Mark(view_, 2);
  EXPECT_EQ(Count_Items(view_), 2);
  EXPECT_EQ(Last_Item()->kind, kViewLine);
  Add_View_Line(view_, 0, 0, 40, 40, 0);  // appends behind the item before the mark
  EXPECT_EQ(Count_Items(view_), 3);
  Delete_View_Items_From_Mark(view_, 1);
  EXPECT_EQ(Count_Items(view_), 0);
  EXPECT_EQ(Scroll_View_Slot(view_)->last_item, nullptr);
}

TEST_F(ViewItems, TheTwentyFirstViewIsRefused) {
  Open("");
  for (int i = 1; i < kScrollViewSlots; ++i) EXPECT_EQ(Create_Scroll_View(0, 0, 100, 100, 0, 0), i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Create_Scroll_View(0, 0, 100, 100, 0, 0), -1);
  EXPECT_EQ(Reserve_Scroll_View(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "maximale Anzahl Scrollable_View_Areas erreicht\n"
            "maximale Anzahl Scrollable_View_Areas erreicht\n");
  // The index -1 is ignored everywhere.
  Add_View_Text(-1, 0, 0, "x", 0, 0, 0);
  EXPECT_EQ(Get_Scroll_View_Background(-1), -1);
  EXPECT_EQ(Edit_Scroll_View(-1), 0);
  // A freed slot is taken again, with nothing of the former view.
  int stop = 0, target = 0;
  Set_View_Stop_Flag(7, &stop);
  Set_View_Break_Key_Target(7, 3, &target);
  Delete_Scroll_View(7);
  EXPECT_EQ(Get_Scroll_View_Background(7), -1);
  EXPECT_EQ(Reserve_Scroll_View(), 7);
  EXPECT_EQ(Scroll_View_Slot(7)->stop_flag, nullptr);
  EXPECT_EQ(Scroll_View_Slot(7)->break_target, nullptr);
  EXPECT_EQ(Scroll_View_Slot(7)->area, kReservedScrollView);
}

TEST_F(ViewItems, ScrollFractionAppliesOnlyWithASlider) {
  Open("", true);  // both sliders: the view is 583 x 423 pixels
  Add_View_Filled_Rectangle(view_, 0, 0, 983, 823, 0);
  Set_Scroll_Fraction(view_, 0.5, -1);
  Layout_Scroll_View(view_);
  int sx = -1, sy = -1;
  Get_Scroll_View_Position(view_, &sx, &sy);
  EXPECT_EQ(sx, 200);
  EXPECT_EQ(sy, 0);
  double fx = 0, fy = 0;
  Get_Scroll_Fraction(view_, &fx, &fy);
  EXPECT_DOUBLE_EQ(fx, 0.5);
  EXPECT_DOUBLE_EQ(fy, 0.0);
  // Clearing and building again keeps the position.
  Clear_Scroll_View(view_);
  Add_View_Filled_Rectangle(view_, 0, 0, 983, 823, 0);
  Layout_Scroll_View(view_);
  Get_Scroll_View_Position(view_, &sx, &sy);
  EXPECT_EQ(sx, 200);
  // A view without a horizontal slider keeps its position.
  const int other = Create_Scroll_View(0, 0, 417, 300, 0, 1);  // 400 wide
  Add_View_Filled_Rectangle(other, 0, 0, 1000, 200, 0);
  Set_Scroll_Fraction(other, 0.5, -1);
  EXPECT_EQ(Scroll_View_Slot(other)->scroll_x, 0);
  // Content 1000 of 400 visible: half of the range is 300.
  const int wide = Create_Scroll_View(0, 0, 400, 317, 1, 0);
  Add_View_Filled_Rectangle(wide, 0, 0, 1000, 200, 0);
  Set_Scroll_Fraction(wide, 0.5, -1);
  EXPECT_EQ(Scroll_View_Slot(wide)->scroll_x, 300);
  Delete_Scroll_View(wide);
  EXPECT_EQ(Create_Scroll_View(0, 0, 400, 317, 1, 0), wide);
  EXPECT_EQ(Scroll_View_Slot(wide)->scroll_x, 0);
}

TEST_F(ViewItems, ScrollByAndToAreaStayWithinTheContent) {
  Open("");  // 583 x 440 visible
  Add_View_Filled_Rectangle(view_, 0, 0, 500, 1440, 0);
  Layout_Scroll_View(view_);
  int dx = 50, dy = -30;
  Scroll_View_By(view_, &dx, &dy);
  EXPECT_EQ(dx, 50);  // no horizontal slider: the delta stays
  EXPECT_EQ(dy, 0);   // cut at 0
  dy = 1500;
  Scroll_View_By(view_, &dx, &dy);
  EXPECT_EQ(dy, 1000);
  Layout_Scroll_View(view_);
  int sx, sy;
  Get_Scroll_View_Position(view_, &sx, &sy);
  EXPECT_EQ(sy, 1000);
  // Already visible: nothing moves.
  Scroll_View_To_Area(view_, 10, 1100, 100, 1200);
  Get_Scroll_View_Position(view_, &sx, &sy);
  EXPECT_EQ(sy, 1000);
  // Above the window: its top comes to the view's top; below: its bottom to the bottom.
  Scroll_View_To_Area(view_, 10, 300, 100, 400);
  Get_Scroll_View_Position(view_, &sx, &sy);
  EXPECT_EQ(sy, 300);
  Scroll_View_To_Area(view_, 10, 900, 100, 1000);
  Get_Scroll_View_Position(view_, &sx, &sy);
  EXPECT_EQ(sy, 1000 - 440);
}

}  // namespace
