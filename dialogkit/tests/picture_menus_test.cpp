// The popup picture menus: their layouts from given widths, and a run on the headless screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/envlib/checked_memory.h"
#include "base/toollib/screen_utilities.h"
#include "dialogkit/picture_menus.h"
#include "dialogkit/tests/headless_fixture.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/bitmap_writer.h"
#include "testing/golden.h"

namespace {

TEST(PictureMenuLayout, RowAndColumnFromGivenWidths) {
  PictureMenuLayout row = Row_Menu_Layout(14, 60, 32, 24, 3);
  EXPECT_EQ(row.width, 122);
  EXPECT_EQ(row.height, 14 + 44);
  EXPECT_EQ(row.title_x, 31);
  EXPECT_EQ(row.title_y, 20);
  EXPECT_EQ(row.first_button_y, 26);
  std::vector<int> buttons;
  for (int i = 0; i < 3; ++i) buttons.push_back(row.first_button_x + i * row.step_x);
  EXPECT_EQ(buttons, (std::vector<int>{7, 44, 81}));
  EXPECT_EQ(row.mouse_x, 16 + 8);
  EXPECT_EQ(row.mouse_y, 12 + 26);
  // A title wider than the buttons: the buttons are centred under it.
  row = Row_Menu_Layout(14, 100, 20, 20, 2);
  EXPECT_EQ(row.width, 116);
  EXPECT_EQ(row.first_button_x, 34);
  EXPECT_EQ(row.title_x, 8);
  EXPECT_EQ(row.mouse_x, 10 + 35);

  const int labels[2] = {30, 70};
  EXPECT_EQ(Column_Menu_Layout(14, 40, 32, 24, 0, labels).width, 48);
  EXPECT_EQ(Column_Menu_Layout(14, 40, 32, 24, 1, labels).width, 83);
  const PictureMenuLayout column = Column_Menu_Layout(14, 40, 32, 24, 2, labels);
  EXPECT_EQ(column.width, 123);
  EXPECT_EQ(column.first_button_x, 83);
  EXPECT_EQ(column.step_y, 29);
  EXPECT_EQ(column.height, 2 * 24 + 14 + 12 + 5 + 8);
  EXPECT_EQ(Column_Menu_Layout(14, 60, 32, 24, 0, labels).width, 76);  // a wide title
}

// A strip of `count` faces of (w + 5) x h, each a hatched colour on the key grey.
void Write_Strip(const std::string& path, int count, int w, int h) {
  const std::uint32_t colours[3] = {0xC82828, 0x28A028, 0x283CC8};
  ASSERT_TRUE(testing_support::Write_Bmp_24(path, count * (w + 5), h, [&](int x, int y) {
    const int face = x / (w + 5), inner = x % (w + 5);
    const bool on = inner >= 3 && inner < w + 2 && y >= 2 && y < h - 2 && (x + y) % 7 != 0;
    return on ? colours[face % 3] : 0xC0C0C0u;
  }));
}

double g_menu_difference = -2;
void Compare_Open_Menu() {
  if (g_menu_difference == -2)
    g_menu_difference =
        Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/row_menu.png"), 48);
}

class PictureMenus : public HeadlessScreen {
 protected:
  void Background() {
    for (int y = 0; y < NPIXEL_Y; y += 9) {
      pxFgc(y % 2 ? 9 : 12);
      pxLine(0, y, NPIXEL_X - 1, y);
    }
    pxFgc(0);
  }
  PictureMenuDef Menu() {
    Write_Strip(dir_.file("strip.bmp"), 3, 32, 24);
    strip_ = dir_.file("strip.bmp");
    return {20, 20, 100, 80, "Lagerung", 32, 24, 3, comments_, strip_.c_str()};
  }
  testing_support::TempDir dir_;
  std::string strip_;
  const char* comments_[3] = {"fest", "frei", "eingespannt"};
};

TEST_F(PictureMenus, RowMenuChoosesRemembersAndLeavesTheScreen) {
  Pop_RFont(0);
  const PictureMenuLayout l = Row_Menu_Layout(RFONT_HEIGHT, Get_Text_Pixel_Width("Lagerung"), 32, 24, 3);
  Push_RFont();
  // Button 2 lies at the sheet's corner (100, 80) plus its place in the row.
  const int cx = 100 + l.first_button_x + l.step_x + 19, cy = 80 + l.first_button_y + 15;
  Open(400, 300, "wait 150\nclick " + std::to_string(cx) + " " + std::to_string(cy) + "\n");
  Background();
  const auto before = Pixels();
  Define_Call_Allways_Function(Compare_Open_Menu);
  Activate_Call_Allways_Function(1);
  EXPECT_EQ(Popup_Picture_Menu_Row(Menu()), 2);
  Activate_Call_Allways_Function(0);
  Define_Call_Allways_Function(nullptr);
  EXPECT_GE(g_menu_difference, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(g_menu_difference, 0.01);
  EXPECT_EQ(Pixels(), before);  // the zoom frames and the sheet leave nothing behind

  // The next call puts the mouse where the choice was made; without input there is no choice.
  Exit_Grafik_Mode();
  Open(400, 300, "");
  EXPECT_EQ(Popup_Picture_Menu_Row(Menu()), -1);
  int mx = 0, my = 0;
  msStat(&mx, &my);
  EXPECT_EQ(mx, cx);
  EXPECT_EQ(my, cy);

  // A click outside the sheet, and one on it beside the buttons.
  for (const char* script : {"click 5 5\n", "click 102 82\n"}) {
    Exit_Grafik_Mode();
    Open(400, 300, script);
    EXPECT_EQ(Popup_Picture_Menu_Row(Menu()), 99) << script;
  }
}

TEST_F(PictureMenus, ColumnMenuAndEyeButton) {
  Pop_RFont(0);
  const int labels[3] = {Get_Text_Pixel_Width("fest"), Get_Text_Pixel_Width("frei"),
                         Get_Text_Pixel_Width("eingespannt")};
  const PictureMenuLayout l =
      Column_Menu_Layout(RFONT_HEIGHT, Get_Text_Pixel_Width("Lagerung"), 32, 24, 3, labels);
  Push_RFont();
  const int cx = 100 + l.first_button_x + 10, cy = 80 + l.first_button_y + 2 * l.step_y + 10;
  Open(400, 300, "click " + std::to_string(cx) + " " + std::to_string(cy) + "\n");
  const std::size_t before = Headless_Drawn_Texts().size();
  EXPECT_EQ(Popup_Picture_Menu_Column(Menu()), 3);
  // The title twice, the labels; then the tool tip of the button under the mouse.
  const auto first = Headless_Drawn_Texts().begin() + static_cast<long>(before);
  ASSERT_GE(Headless_Drawn_Texts().size(), before + 5);
  const std::vector<std::string> drawn(first, first + 5);
  EXPECT_EQ(drawn, (std::vector<std::string>{"Lagerung", "Lagerung", "fest", "frei", "eingespannt"}));
  EXPECT_EQ(pxQFnt(), 0x1000);  // the font is restored

  Exit_Grafik_Mode();
  Open(400, 300, "click 60 60\n");
  Define_Prop_Sheet(20, 20, 200, 200, 0, 0, "", 2, 0);
  Add_Visual_Check_Button(50, 50, 7);
  Activate_Prop_Sheet();
  EXPECT_TRUE(Ink(50 + 3 + 10, 50 + 3 + 2));  // a pixel of the eye's top row (0x3F at bits 10-15)
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  Undefine_Prop_Sheet();

  ButtonPicture picture{};
  EXPECT_EQ(Init_Button_Picture(&picture, 35, 20), 0);
  EXPECT_EQ(picture.width, 35);
  EXPECT_EQ(picture.bytes_per_row, 0);
  ASSERT_NE(picture.bits, nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(picture.bits[i], 0);
  Mem_Free_Null(&picture.bits);
}

}  // namespace
