// The kit's page state, its text measure and the label items, read back from the view's items.
#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/labels.h"
#include "dialogkit/tests/kit_view_fixture.h"

namespace {

using KitPage = KitView;

TEST_F(KitPage, MarkupWidthCountsPlainBoldAndColourPieces) {
  Pop_RFont(4096);
  auto w = [](const char* t) { return Get_Text_Pixel_Width(t); };
  struct Case { std::string text; int width; } cases[] = {
      {"Nachweis", w("Nachweis")},
      {"", 0},
      {"a\xCE" "Bfy\xCE" "rb", w("a") + w("fy") + w("b")},     // bold of two characters counts
      {"a\xCE" "Bf\xCE" "rb", w("a") + w("b")},                // of one it does not
      {"x\xCE" "c12 rot\xCE" "r!", w("x") + w("rot") + w("!")},  // behind the first blank
      {"x\xCE" "Crot\xCE" "rz", w("x") + w("z")},              // no blank: nothing
      {"f\xCE\\yk\xCE" "r = 2", w("f") + w(" = 2")},           // an index counts nothing
      {"ab\xCE", w("ab")},                                     // a markup byte at the end ends it
      {"ab\xCE" "Bcd\xCE", w("ab") + w("cd")},                 // a closing byte without a command
  };
  for (const Case& c : cases) EXPECT_EQ(Markup_Text_Width(c.text.c_str()), c.width) << c.text;
  Push_RFont();
  EXPECT_EQ(Label_Width("", 4096), 0);
  EXPECT_EQ(Label_Width("", 0x11000), 2);
  EXPECT_EQ(Label_Width("Hallo", 4096), Width("Hallo", 4096) + 3);
  EXPECT_EQ(Label_Width("Hallo", 0x11000), Width("Hallo", 4096) + 5);
}

TEST_F(KitPage, PageStartAndViewAreas) {
  Begin_View_Page(7);
  EXPECT_EQ(Kit_Page.origin_x, -1000);
  EXPECT_EQ(Get_Page_Font(), 4096);
  int dx = 0, dy = 0;
  for (int i = 0; i < 21; ++i) Register_View_Area(100 + i, i, 10 * i, 5, 10 * i + 50, 50, &dx, &dy);
  EXPECT_EQ(View_Areas.count, 20);  // the 21st is ignored
  EXPECT_EQ(Kit_Page.hover_wanted, 1);
  Begin_View_Page(7);
  EXPECT_EQ(Kit_Page.area, 107);
  EXPECT_EQ(Kit_Page.origin_x, 70);
  EXPECT_EQ(Kit_Page.dx, &dx);
  for (int i = 0; i < 20; ++i) Release_View_Area();
  EXPECT_EQ(Kit_Page.hover_wanted, 0);
  EXPECT_EQ(Kit_Page.dx, nullptr);  // the cells of an ended dialog are not kept
  Release_View_Area();              // an empty table: no harm
  EXPECT_EQ(View_Areas.count, 0);
}

TEST_F(KitPage, LabelsPlacedAlignedAndLinked) {
  const int w40 = Label_Width("Wand", 4096);
  int on = 1, off = 0;
  // Placed: right-aligned at 100 starts at 100 - w, centred at 100 - w / 2 (half away from zero).
  struct Case { int v, h, x, y; } cases[] = {
      {0, 1, 100 - w40, 59}, {4, 4, 100 - (w40 + 1) / 2, 55}, {7, 0, 100, 50}};
  for (const Case& c : cases) {
    EXPECT_EQ(Add_Placed_Label(100, 50, "Wand", c.v, c.h, &on), w40);
    EXPECT_EQ(Last()->x1, c.x) << c.v << " " << c.h;
    EXPECT_EQ(Last()->y1, c.y) << c.v << " " << c.h;
  }
  // Symbol "f" with index "ck": both parts and 1; the index one pixel right and one below.
  const int f = Label_Width("f", 4096), ck = Label_Width("ck", 4098);
  EXPECT_EQ(Add_Symbol_Label(10, 100, "f", "ck", &on), f + ck + 1);
  EXPECT_EQ(Last()->x1, 10 + f + 1);
  EXPECT_EQ(Last()->y1, 101);
  EXPECT_EQ(Add_Symbol_Label(10, 120, "f", "", &on), f);
  // A link in state 0 is grey and has no click spot; in state 1 it has one.
  int target = 0;
  const std::size_t spots = Items(kViewHotSpot).size();
  Add_Link_Label(10, 140, "mehr", 5, &target, &off);
  EXPECT_EQ(Last()->colour, Kit_Grey());
  EXPECT_EQ(Items(kViewHotSpot).size(), spots);
  Add_Link_Label(10, 160, "mehr", 5, &target, &on);
  EXPECT_EQ(Items(kViewHotSpot).size(), spots + 1);
  EXPECT_EQ(Last()->cursor, 18);
  // A printf label keeps 254 characters.
  const std::string long_text(300, 'x');
  Add_Label_Printf(0, 180, "%s", long_text.c_str());
  EXPECT_EQ(Items(kViewText).back()->text.size(), 254u);
  // Shadow: width + 5, 2 for an empty text; without a view nothing and 0.
  EXPECT_EQ(Add_Shadow_Label(0, 200, "", &on), 2);
  const std::size_t items = Items().size();
  Kit_Page.view = -1;
  EXPECT_EQ(Add_Label(0, 0, "Wand", &on), 0);
  EXPECT_EQ(Add_Label_Printf(0, 0, "%d", 5), 0);
  Kit_Page.view = view_;
  EXPECT_EQ(Items().size(), items);
}

TEST_F(KitPage, LabelCentredOnTheViewArea) {
  int on = 1;
  // The view's area at screen x 170 to 470: the middle of its items is 150.
  Register_View_Area(3, view_, 170, 40, 470, 300, nullptr, nullptr);
  Begin_View_Page(view_);
  for (const char* text : {"Wand", "Wandstahl"}) {
    const int w = Label_Width(text, 4096);
    EXPECT_EQ(Add_Centred_Label(50, text, &on), w);
    EXPECT_EQ(Last()->x1, 150 - (w + 1) / 2) << text;
  }
  // Underlined: the line under the label, only while model lines are visible.
  const std::size_t lines = Items(kViewLine).size();
  const int w = Label_Width("Wand", 4096);
  EXPECT_EQ(Add_Underlined_Label(10, 80, "Wand", &on), w + 4);
  ASSERT_EQ(Items(kViewLine).size(), lines + 1);
  const ViewItem* line = Items(kViewLine).back();
  EXPECT_EQ(line->x1, 8);
  EXPECT_EQ(line->x2, 10 + w + 2);
  EXPECT_EQ(line->y1, 83);
  Set_Model_Lines_Visible(0);
  Add_Underlined_Label(10, 100, "Wand", &on);
  EXPECT_EQ(Items(kViewLine).size(), lines + 1);
  const std::size_t frames = Items(kViewFilledRectangle).size();
  EXPECT_EQ(Add_Framed_Label(10, 120, "Wand", &on), w + 6);  // fills are not suppressed
  EXPECT_EQ(Items(kViewFilledRectangle).size(), frames + 1);
  Set_Model_Lines_Visible(1);
}

}  // namespace
