// The hover painter's tooltips and text buttons on the headless screen, and the import rows of
// the load pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "dialogkit/hover_painter.h"
#include "dialogkit/import_buttons.h"
#include "dialogkit/labels.h"
#include "dialogkit/tests/kit_view_fixture.h"
#include "platform/zuzivazevu/input.h"
#include "testing/golden.h"

namespace {

// Hover tests on a view whose area starts at screen (20, 20). A test adds its items, calls Show to
// lay them out and display them, then moves the mouse and compares pixels or pictures.
class HoverPainter : public KitView {
 protected:
  void SetUp() override {
    setenv("EXEC", DETAILS_ENV_DIR, 1);  // the pictures
    KitView::SetUp();
    area_ = Add_Escape_Area_to_PS(20, 20, 620, 460, 1, 100);
    Register_View_Area(area_, view_, 20, 20, 620, 460, &dx_, &dy_);
    Begin_View_Page(view_);
  }
  void Show() {
    Layout_Scroll_View(view_);
    Activate_Prop_Sheet();
  }
  // The mouse at a view point, one pass of the painter.
  void Mouse_At(int x, int y) {
    M_XPOS = x + 20;
    M_YPOS = y + 20;
    Paint_Hover_Items();
  }
  std::vector<std::uint32_t> Pixels() const {
    std::vector<std::uint32_t> all;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x) all.push_back(Screen_Pixel(x, y));
    return all;
  }
  // A missing reference picture gives a negative difference, so it fails with its own message and
  // does not pass as a match.
  bool Matches(const char* golden) const {
    const double d = Screen_Png_Difference(testing_support::Test_Data_Path(std::string("tests/golden/") + golden), 48);
    EXPECT_GE(d, 0.0) << golden << ": reference picture missing (UPDATE_GOLDEN=1 writes it)";
    return d >= 0 && d < 0.01;
  }
  int area_ = -1, dx_ = 0, dy_ = 0;
};

TEST_F(HoverPainter, TooltipLines) {
  int on = 1;
  Add_Label(10, 30, "Wand", &on);
  // A tooltip belongs to the item added last and takes its box from Last_Item_Box, which the test
  // sets by hand to have fixed numbers.
  Last_Item_Box = {10, 20, 50, 35, 1};
  Set_Item_Tooltip("eins\nzwei\ndrei", 0, 0);
  ASSERT_EQ(Hover_Lists.tooltip_count, 1);
  EXPECT_EQ(Hover_Lists.tooltips[0].line_count, 3);
  EXPECT_EQ(Hover_Lists.tooltips[0].box_height, 42);
  // A line without a break is cut after 99 characters: 150 become 99 and 51.
  const std::string long_line(150, 'x');
  Set_Item_Tooltip(long_line.c_str(), 1, 3);
  const TooltipItem& t = Hover_Lists.tooltips[1];
  ASSERT_EQ(t.line_count, 2);
  EXPECT_EQ(std::string(t.lines[0]).size(), 99u);
  EXPECT_EQ(std::string(t.lines[1]).size(), 51u);
  // At most five lines are kept; the sixth and seventh are dropped.
  Set_Item_Tooltip("1\n2\n3\n4\n5\n6\n7", 0, 0);
  EXPECT_EQ(Hover_Lists.tooltips[2].line_count, 5);
  Last_Item_Box.enabled = 0;  // a disabled item gets none
  Set_Item_Tooltip("nichts", 0, 0);
  EXPECT_EQ(Hover_Lists.tooltip_count, 3);
  // Without a view area nothing is added.
  Release_View_Area();
  // Enabled again, so that the missing area alone explains why nothing is added.
  Last_Item_Box.enabled = 1;
  Set_Item_Tooltip("nichts", 0, 0);
  EXPECT_EQ(Hover_Lists.tooltip_count, 3);
  EXPECT_EQ(Add_Text_Button(view_, 10, 10, 100, 0, 0, "x", 1, &on, 1), nullptr);
}

TEST_F(HoverPainter, TooltipShowsOverItsItemAndGoes) {
  int on = 1;
  Add_Label(100, 100, "Streckgrenze", &on);
  Last_Item_Box = {100, 88, 180, 105, 1};
  Set_Item_Tooltip("Streckgrenze des Stahls\nnach der Norm", 0, 0);
  Show();
  const auto before = Pixels();
  Mouse_At(120, 95);
  EXPECT_TRUE(Matches("hover_tooltip.png"));
  EXPECT_NE(Pixels(), before);
  Mouse_At(130, 96);  // still over it: the box stays
  Mouse_At(300, 300);
  // Comparing the whole screen shows that the painter puts back exactly the pixels the box had
  // covered.
  EXPECT_EQ(Pixels(), before);
}

TEST_F(HoverPainter, TextButtonsRollOverAndKeepTheirText) {
  int target = 0;
  HoverItem* item = Add_Text_Button(view_, 50, 50, 160, 0, 0, "übernehmen"_cp, 7, &target, 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->x2, 50 + 160 - 2);
  EXPECT_EQ(item->hover_bitmap, "TextButtonBg_ro.bmp");
  HoverItem* off = Add_Text_Button(view_, 50, 100, 160, 0, 0, "abbrechen", 8, &target, 0);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(off->normal_bitmap, "TextButtonBgInaktive.bmp");
  EXPECT_EQ(off->text_colour, Kit_Grey());
  EXPECT_EQ(Items(kViewHotSpot).size(), 1u);  // only the enabled one is clickable
  Show();
  Mouse_At(100, 60);
  EXPECT_TRUE(Matches("hover_text_button.png"));
  Mouse_At(400, 400);
  EXPECT_TRUE(Matches("text_buttons.png"));  // the normal face with its text again
  Mouse_At(100, 110);                        // the disabled one rolls over too
  EXPECT_TRUE(Matches("hover_disabled_button.png"));
}

using ImportRows = KitView;

TEST_F(ImportRows, DefaultsWidthsAndTheMissingTool) {
  // A folder that does not exist makes the search for the tool fail, whatever is installed on the
  // machine.
  setenv("EXEC", "/nonexistent", 1);
  int on = 1, variable = 0;
  Kit_Page.view = -1;
  // With view -1 the import rows still return their size, so a caller can measure them without a
  // page.
  EXPECT_EQ(Add_Ascii_Import_Button(10, 10, nullptr, 3, &variable, &on), 54);
  EXPECT_EQ(Add_Kvx_Import_Button(10, 10, nullptr, 4, &variable, &on), 75);
  Begin_View_Page(view_);
  Add_Ascii_Import_Button(10, 50, nullptr, 3, &variable, &on);
  EXPECT_EQ(Items(kViewText)[0]->text, "Lastkollektive importieren aus Datei ...");
  // Cleared so that the counts below cover the next row alone.
  Clear_Scroll_View(view_);
  // Without the force-selection tool the row is grey and its button disabled; the product
  // picture is shown.
  Add_Kvx_Import_Button(10, 80, nullptr, 4, &variable, &on);
  const auto texts = Items(kViewText);
  ASSERT_EQ(texts.size(), 2u);
  // The default label comes as two text items, with the picture as an item of its own.
  EXPECT_EQ(texts[0]->text, "Lagergrößen importieren aus "_cp);
  EXPECT_EQ(texts[0]->colour, Kit_Grey());
  EXPECT_EQ(texts[1]->text, "Programmen ...");
  ASSERT_EQ(Items(kViewBitmap).size(), 1u);
  EXPECT_EQ(Items(kViewBitmap)[0]->text, "VuvZ7.bmp");
  const auto buttons = Items(kViewBitmapButton);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(*buttons[0]->enable, 0);
  // The result is the width of the fixed text, not of the "weg" passed in.
  EXPECT_EQ(Add_Delete_Loads_Button(10, 120, "weg", 5, &variable, &on),
            Label_Width(".... alle Lastkollektive löschen"_cp, 4096));
  Kit_Page.view = -1;
  // Unlike the import rows, this one gives -1 without a page, so the result cannot be added to a
  // position unchecked.
  EXPECT_EQ(Add_Delete_Loads_Button(10, 120, "weg", 5, &variable, &on), -1);
}

}  // namespace
