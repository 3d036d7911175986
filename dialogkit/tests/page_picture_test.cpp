// One kit page holding labels, the hint panel, factor heads, model shapes and text buttons, as
// the headless screen shows it; and a filled polygon that stays where it is when painted again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "dialogkit/factor_columns.h"
#include "dialogkit/hint_panel.h"
#include "dialogkit/hover_painter.h"
#include "dialogkit/labels.h"
#include "dialogkit/model_drawing.h"
#include "dialogkit/tests/kit_view_fixture.h"
#include "testing/golden.h"

namespace {

class KitPagePicture : public KitView {
 protected:
  void SetUp() override {
    setenv("EXEC", DETAILS_ENV_DIR, 1);  // the pictures
    KitView::SetUp();
    const int area = Add_Escape_Area_to_PS(20, 20, 620, 460, 1, 100);
    Register_View_Area(area, view_, 20, 20, 620, 460, nullptr, nullptr);
    Begin_View_Page(view_);
  }
  std::vector<std::uint32_t> Pixels() const {
    std::vector<std::uint32_t> all;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x) all.push_back(Screen_Pixel(x, y));
    return all;
  }
};

TEST_F(KitPagePicture, FilledPolygonPaintedTwiceStaysInPlace) {
  Set_Model_Transform(0, 0, 0, 1);
  const double xs[4] = {100, 200, 180, 90}, ys[4] = {100, 110, 200, 180};
  Set_Page_Fill_Colour(Nearest_RGB_Color(40, 120, 200));
  Fill_Model_Polygon(4, xs, ys);
  Activate_Prop_Sheet();
  Layout_Scroll_View(view_);
  const auto first = Pixels();
  Layout_Scroll_View(view_);
  EXPECT_EQ(Pixels(), first);
  EXPECT_EQ(Screen_Pixel(20 + 140, 20 + 150), 0x2878C8u);
  const double d = Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/filled_polygon.png"), 48);
  EXPECT_GE(d, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(d, 0.01);
}

TEST_F(KitPagePicture, OnePageOfItems) {
  int switches[4] = {1, 0, 1, 0};
  Reactivate_Program_Hints(view_, switches, 600);
  int on = 1, off = 0, target = 0;
  Set_Page_Font(4096);
  Set_Page_Text_Colour(BLACK_CI);
  int x = 20;
  x += Add_Label(x, 300, "Beton", &on) + 8;
  x += Add_Symbol_Label_With_Exponent(x, 300, "f", "ck", "2", &on) + 8;
  x += Add_Framed_Label(x, 300, "gerahmt", &on) + 8;
  x += Add_Underlined_Label(x, 300, "unterstrichen", &off) + 8;
  Add_Link_Label(x, 300, "Verknüpfung"_cp, 3, &target, &on);
  FactorHeader header{};
  Init_Factor_Header(&header, 3);
  Add_Factor_Column(&header, "Eigengewicht", "└"_cp, "G", "[-]", 6, 63, 5);
  Add_Factor_Column(&header, "Verkehr", "└"_cp, "Q", "[-]", 6, 63, 5);
  Draw_Factor_Header(20, 370, &header);
  Add_Factor_Legend(200, 340, header.count, header.columns);
  Free_Factor_Header(&header);
  Set_Page_Text_Colour(BLACK_CI);
  Set_Page_Fill_Colour(Nearest_RGB_Color(200, 60, 40));
  Draw_Model_Circle(60, 400, 20);
  Draw_Model_Disc(120, 400, 15);
  Draw_Model_Arc(180, 400, 20, 0, 3);
  Draw_Model_Dimension_Lines(2, 220, 420, 300, 420, 15);
  Add_Text_Button(view_, 340, 390, 120, 0, 0, "übernehmen"_cp, 1, &target, 1);
  Add_Text_Button(view_, 470, 390, 120, 0, 0, "abbrechen", 2, &target, 0);
  Activate_Prop_Sheet();
  Layout_Scroll_View(view_);
  const double d = Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/kit_page.png"), 48);
  EXPECT_GE(d, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(d, 0.01);
}

}  // namespace
