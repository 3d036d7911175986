// Input and choice items of the kit's pages, read back from the view's items.
#include "dialogkit/input_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogkit/colour_shades.h"
#include "dialogkit/grade_lists.h"
#include "dialogkit/tests/kit_view_fixture.h"

namespace {

using InputItems = KitView;

// Add_Padded_Text_Input changes the caller's buffer: "abc" with n = 6 gains three blanks, longer
// text is cut to n, and n itself is capped at 266. The buffer therefore needs room for the padded
// text and the ending zero, even when no page is open.
TEST_F(InputItems, PaddedAndFixedTextInputs) {
  struct Case {
    std::string text;
    int n;
    std::string padded;
  } cases[] = {
      {"abc", 6, "abc   "},
      {"abcdefgh", 6, "abcdef"},
      {"abc", 0, ""},
      {std::string(300, 'a'), 300, std::string(266, 'a')},  // at most 266 characters
  };
  for (const Case& c : cases) {
    char buffer[400] = {};
    std::strcpy(buffer, c.text.c_str());
    Add_Padded_Text_Input(10, 30, buffer, c.n, nullptr);
    EXPECT_EQ(std::string(buffer), c.padded) << c.text;
  }
  // Without a page the text is padded as well, and nothing is added.
  Kit_Page.view = -1;
  char buffer[16] = "abc";
  int mode = 1;
  // Without a page the padded input returns 0, while the fixed one returns its full width of 51
  // either way.
  EXPECT_EQ(Add_Padded_Text_Input(10, 30, buffer, 6, &mode), 0);
  EXPECT_EQ(std::string(buffer), "abc   ");
  EXPECT_EQ(Add_Fixed_Text_Input(10, 30, buffer, 10, 4, &mode), 51);
  Begin_View_Page(view_);
  const auto before = Items().size();
  char fixed[16] = "IPE";
  EXPECT_EQ(Add_Fixed_Text_Input(10, 30, fixed, 10, 4, &mode), 51);
  ASSERT_EQ(Items().size(), before + 1);
  EXPECT_EQ(std::string(fixed), "IPE       ");
  EXPECT_EQ(Last()->kind, kViewTextField);
  // The two sizes are separate: 10 sets the padding and the width, 4 the limit on the text typed
  // in.
  EXPECT_EQ(Last()->char_width, 10);
  EXPECT_EQ(Last()->max_length, 4);
  EXPECT_EQ(Last()->x1, 17);
}

TEST_F(InputItems, TextInputWidthAndModes) {
  char empty[4] = "";
  int one = 1;
  EXPECT_EQ(Add_Text_Input(10, 30, empty, 0, &one), 13);
  char text[8] = "HEA 200";
  // 77 is a mark to show that a text input leaves enabled alone, in contrast to the radio and
  // check boxes below, which store their state there.
  Last_Item_Box.enabled = 77;
  const int width = Add_Text_Input(10, 60, text, 0, &one);
  EXPECT_EQ(width, Width("HEA 200", 0) + 16);
  EXPECT_EQ(Last_Item_Box.left, 10);
  // The given y of 60 is not the box's top: the box runs from 13 above it to 5 below it.
  EXPECT_EQ(Last_Item_Box.top, 47);
  EXPECT_EQ(Last_Item_Box.right, 10 + width);
  EXPECT_EQ(Last_Item_Box.bottom, 65);
  EXPECT_EQ(Last_Item_Box.enabled, 77);  // left as it was
  // Mode 1 allows input. Mode -1 keeps the normal colour but blocks input; the other values tried,
  // 0 and 3, give grey and blocked.
  struct Case {
    int mode;
    int colour;
    int* cell;
  } cases[] = {
      {1, Kit_Page.text_colour, &Kit_Page.on_cell},
      {-1, Kit_Page.text_colour, &Kit_Page.off_cell},
      {0, Kit_Grey(), &Kit_Page.off_cell},
      {3, Kit_Grey(), &Kit_Page.off_cell},
  };
  for (Case& c : cases) {
    Add_Text_Input(10, 90, text, 0, &c.mode);
    EXPECT_EQ(Last()->colour, c.colour) << c.mode;
    // The item points at a cell of the page, not at the mode passed in, so a local mode may go out
    // of scope after the call.
    EXPECT_EQ(Last()->enable, c.cell) << c.mode;
  }
}

TEST_F(InputItems, RadioChoiceBoldOnlyWhileChosenAndEnabled) {
  struct Case {
    int variable, state, style, grey;
  } cases[] = {{2, 1, 1, 0}, {2, 0, 0, 1}, {1, 1, 0, 0}, {1, 0, 0, 1}};
  for (Case& c : cases) {
    Add_Radio_Choice(10, 30, "zweiseitig", 2, &c.variable, &c.state);
    EXPECT_EQ(Last()->kind, kViewRadioButton);
    // Bold needs both: the variable equal to the button's own value 2, and a nonzero state.
    EXPECT_EQ(Last()->style, c.style) << c.variable << " " << c.state;
    EXPECT_EQ(Last()->colour == Kit_Grey(), c.grey != 0);
    // Here the item keeps the address of the caller's state, so that variable has to live as long
    // as the page.
    EXPECT_EQ(Last()->enable, &c.state);
    EXPECT_EQ(Last()->x1, 30);
    EXPECT_EQ(Last_Item_Box.enabled, c.state);
  }
  int v = 0, on = 1;
  const int w = Width("einseitig", 4096);
  EXPECT_EQ(Add_Radio_Choice(10, 30, "einseitig", 1, &v, &on), w + 23);
  // No text, given as null or as an empty string, leaves the width of the button alone.
  EXPECT_EQ(Add_Radio_Choice(10, 30, nullptr, 1, &v, &on), 13);
  EXPECT_EQ(Add_Radio_Choice(10, 30, "", 1, &v, &on), 13);
  Set_Page_Font(0x11000);  // style bits: two pixels more
  EXPECT_EQ(Add_Radio_Choice(10, 30, "einseitig", 1, &v, &on), w + 25);
  Kit_Page.view = -1;
  EXPECT_EQ(Add_Radio_Choice(10, 30, "einseitig", 1, &v, &on), 0);
}

TEST_F(InputItems, ShadedCheckBoxBackingOnlyOnThePaleSheet) {
  int ticked = 1;
  // The white backing needs both the pale fill and a nonzero mode; on a white sheet or with mode 0
  // it is left out.
  struct Case {
    int fill;
    int mode;
    bool backing;
    bool grey;
    int texts;  // extra text items
  } cases[] = {
      {Nearest_RGB_Color(255, 251, 240), 1, true, false, 0},
      {Nearest_RGB_Color(255, 251, 240), -1, true, false, 1},
      {Nearest_RGB_Color(255, 251, 240), 0, false, true, 0},
      {Nearest_RGB_Color(255, 255, 255), 1, false, false, 0},
  };
  for (Case& c : cases) {
    Clear_Scroll_View(view_);
    Set_Page_Fill_Colour(c.fill);
    const int width = Add_Shaded_Check_Box(40, 50, "Steife", &ticked, &c.mode);
    EXPECT_EQ(width, Width("Steife", 4096) + 23);
    const auto boxes = Items(kViewFilledRectangle);
    ASSERT_EQ(boxes.size(), c.backing ? 1u : 0u) << c.mode;
    if (c.backing) {
      EXPECT_EQ(boxes[0]->colour, Nearest_RGB_Color(255, 255, 255));
      EXPECT_EQ(boxes[0]->x1, 40);
      EXPECT_EQ(boxes[0]->x2, 50);
    }
    const auto checks = Items(kViewCheckBox);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->colour == Kit_Grey(), c.grey);
    EXPECT_EQ(checks[0]->enable, c.mode == 1 ? &Kit_Page.on_cell : &Kit_Page.off_cell);
    EXPECT_EQ(checks[0]->style, c.mode != 0 ? 1 : 0);  // bold while ticked, with a nonzero mode
    EXPECT_EQ(Items(kViewText).size(), static_cast<std::size_t>(c.texts));
    EXPECT_EQ(Get_Page_Fill_Colour(), c.fill);  // set back
    // The mode is stored as given, so -1 arrives here and a test for nonzero would take it for
    // enabled.
    EXPECT_EQ(Last_Item_Box.enabled, c.mode);
  }
}

TEST_F(InputItems, ChoiceListsByModeAndSize) {
  // The stride is 6: four characters and two zeros. The last entry gets its second zero from the
  // end of the literal.
  const char texts[] = "S235\0\0S355\0\0S460\0";
  const int colours[] = {11, 12, 13};
  int selection = 1, zero = 0, one = 1, marked = -1;
  EXPECT_EQ(Add_Choice_List(10, 30, texts, colours, 6, 0, &selection, &one), 0);
  // A stride of 1 leaves room for the ending zero alone, so it is refused like an empty list, and
  // nothing is added.
  EXPECT_EQ(Add_Choice_List(10, 30, texts, colours, 1, 3, &selection, &one), 0);
  EXPECT_TRUE(Items().empty());
  int widest = 0;
  for (const char* t : {"S235", "S355", "S460"}) widest = std::max(widest, Label_Width(t, 4096));
  const int width = Add_Choice_List(10, 30, texts, colours, 6, 3, &selection, &zero);
  // Widths are rounded down to whole characters of 8 pixels, then 33 are added.
  EXPECT_EQ(width, widest / 8 * 8 + 33);
  const ViewItem* list = Last();
  ASSERT_EQ(list->kind, kViewOptionList);
  EXPECT_EQ(list->count, 3);
  EXPECT_EQ(list->char_width, widest / 8);
  EXPECT_EQ(list->x1, 17);
  EXPECT_EQ(list->options[2].colour, 13);  // given colours are not greyed
  EXPECT_STREQ(list->options[1].text, "S355");
  EXPECT_EQ(list->enable, &Kit_Page.off_cell);
  EXPECT_EQ(Last_Item_Box.right, 10 + width);
  // Marked: lighter entries on a strip of the shade, which stays the fill colour.
  Clear_Scroll_View(view_);
  Kit_Page.shade_colour = -1;
  Add_Choice_List(10, 30, texts, nullptr, 6, 3, &selection, &marked);
  EXPECT_EQ(Kit_Page.shade_colour, Nearest_RGB_Color(220, 220, 220));
  EXPECT_EQ(Last()->options[0].colour, Value_Scale_Colour(Kit_Page.text_colour, 40));
  const auto strip = Items(kViewFilledRectangle);
  ASSERT_EQ(strip.size(), 1u);
  EXPECT_EQ(strip[0]->colour, Kit_Page.shade_colour);
  // This differs from the check box above, which puts the fill colour back; a caller has to reset
  // it before drawing on.
  EXPECT_EQ(Get_Page_Fill_Colour(), Kit_Page.shade_colour);
  Clear_Scroll_View(view_);
  Add_Choice_List(10, 30, texts, nullptr, 6, 3, &selection, &zero);
  EXPECT_EQ(Last()->options[0].colour, Kit_Grey());
  EXPECT_TRUE(Items(kViewFilledRectangle).empty());
}

TEST_F(InputItems, TwoListsOnOnePageKeepTheirEntries) {
  ChoiceList* steel = Rebar_Grade_List(2);
  ChoiceList* concrete = Concrete_Grade_List(1, 7);  // the larger list moves the entries' block
  int a = 4, b = 6, one = 1;
  Add_Grade_Choice(10, 30, steel, &a, &one);
  const ViewItem* first = Last();
  Add_Grade_Choice(10, 60, concrete, &b, &one);
  const ViewItem* second = Last();
  // Both items are checked after the second call, because the entries share one block and growing
  // it can move it: the first item's options must then point into the new block.
  ASSERT_EQ(first->count, 8);
  ASSERT_EQ(second->count, 35);
  EXPECT_STREQ(first->options[4].text, "B500A");
  EXPECT_STREQ(first->options[7].text, "frei");
  EXPECT_STREQ(second->options[34].text, "frei");
  Free_Choice_List(steel);
  Free_Choice_List(concrete);
}

TEST_F(InputItems, GradeChoiceLeavesASeparator) {
  ChoiceList* list = Concrete_Grade_List(1, 7);
  int one = 1;
  // The index is corrected in the caller's variable: 21 and 5 are separators and move up to 20 and
  // 4, while 22 and 0 are grades and stay.
  struct Case {
    int selection, shown;
  } cases[] = {{21, 20}, {5, 4}, {22, 22}, {0, 0}};
  for (Case& c : cases) {
    Add_Grade_Choice(10, 30, list, &c.selection, &one);
    EXPECT_EQ(c.selection, c.shown);
  }
  // A separator at the top stays chosen.
  list->flags[0] = kChoiceSeparator;
  int top = 0;
  Add_Grade_Choice(10, 30, list, &top, &one);
  EXPECT_EQ(top, 0);
  Free_Choice_List(list);
}

TEST_F(InputItems, ChoiceListWidthInWholeCharacters) {
  // The widest of the concrete grades, "C100/115", is 47 pixels wide in the page font.
  ChoiceList* list = Concrete_Grade_List(1, 0);
  ASSERT_EQ(Label_Width("C100/115", 4096), 47);
  // 47 / 8 gives 5 whole characters, and 5 * 8 + 33 = 73. With no entries, or a negative count,
  // the 33 remain.
  EXPECT_EQ(Choice_List_Width(list->texts, list->text_stride, list->count, 4096), 73);
  EXPECT_EQ(Choice_List_Width(list->texts, list->text_stride, 0, 4096), 33);
  EXPECT_EQ(Choice_List_Width(list->texts, list->text_stride, -3, 4096), 33);
  Free_Choice_List(list);
}

TEST_F(InputItems, BitmapHotSpotsPlacedAndEnabled) {
  // Fractions are dropped, so x is 100 and y is 50; the sizes are height 20, then width 30. Right
  // end at x gives 100 - 30 = 70, centred gives 100 - 15 = 85 and 50 - 10 = 40.
  struct Case {
    int v, hm;
    int x1, y1, x2, y2;
  } cases[] = {
      {0, 0, 100, 50, 130, 70},  // x, y the top-left corner
      {2, 1, 70, 30, 100, 50},   // bottom at y, right end at x
      {4, 4, 85, 40, 115, 60},   // centred on both
  };
  int target = 0;
  for (const Case& c : cases) {
    Clear_Scroll_View(view_);
    Add_Bitmap_Hot_Spot(view_, 100.7, 50.2, 20, 30, c.v, c.hm, "an.bmp", "aus.bmp", WHITE_CI, 5, &target, 1);
    const auto pictures = Items(kViewBitmap);
    const auto spots = Items(kViewHotSpot);
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(pictures[0]->text, "an.bmp");
    EXPECT_EQ(spots[0]->x1, c.x1) << c.v << c.hm;
    EXPECT_EQ(spots[0]->y1, c.y1);
    EXPECT_EQ(spots[0]->x2, c.x2);
    EXPECT_EQ(spots[0]->y2, c.y2);
    EXPECT_EQ(spots[0]->own_value, 5);
    EXPECT_EQ(spots[0]->cursor, 18);
    EXPECT_EQ(Last_Item_Box.left, c.x1);
    EXPECT_EQ(Last_Item_Box.enabled, 1);
  }
  Clear_Scroll_View(view_);
  // A disabled spot shows its second picture and cannot be clicked; with null in place of that
  // picture nothing is added at all.
  Add_Bitmap_Hot_Spot(view_, 100, 50, 20, 30, 0, 0, "an.bmp", "aus.bmp", WHITE_CI, 5, &target, 0);
  ASSERT_EQ(Items(kViewBitmap).size(), 1u);
  EXPECT_EQ(Items(kViewBitmap)[0]->text, "aus.bmp");
  EXPECT_TRUE(Items(kViewHotSpot).empty());
  Clear_Scroll_View(view_);
  Add_Bitmap_Hot_Spot(view_, 100, 50, 20, 30, 0, 0, "an.bmp", nullptr, WHITE_CI, 5, &target, 0);
  EXPECT_TRUE(Items().empty());
}

TEST_F(InputItems, BitmapRadioAndCheckFaces) {
  struct Case {
    int variable, state;
    const char* face;
  } cases[] = {{3, 1, "on"}, {2, 1, "off"}, {3, 0, "on_grey"}, {2, 0, "off_grey"}};
  for (Case& c : cases) {
    Clear_Scroll_View(view_);
    Add_Bitmap_Radio_Button(view_, 40.6, 60.9, 3, &c.variable, "on", "off", "on_grey", "off_grey", &c.state);
    const auto radios = Items(kViewRadioButton);
    ASSERT_EQ(radios.size(), 1u);
    // The button stands 20 to the right of the given x, 40 + 20, while the picture keeps x and
    // starts 10 above y.
    EXPECT_EQ(radios[0]->x1, 60);
    EXPECT_EQ(radios[0]->y1, 60);
    EXPECT_EQ(radios[0]->enable, &c.state);
    const auto faces = Items(kViewBitmap);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0]->text, c.face);
    EXPECT_EQ(faces[0]->x1, 40);
    EXPECT_EQ(faces[0]->y1, 50);
    // Ticked follows the radio's choice, so both kinds of item are expected to show the same face.
    int ticked = c.variable == 3;
    Clear_Scroll_View(view_);
    Add_Bitmap_Check_Box(view_, 40, 60, &ticked, "on", "off", "on_grey", "off_grey", &c.state);
    EXPECT_EQ(Items(kViewCheckBox).size(), 1u);
    EXPECT_EQ(Items(kViewBitmap)[0]->text, c.face);
    EXPECT_EQ(Last_Item_Box.right, 52);
    EXPECT_EQ(Last_Item_Box.bottom, 62);
    EXPECT_EQ(Last_Item_Box.enabled, c.state);
  }
}

}  // namespace
