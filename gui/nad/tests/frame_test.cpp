// What every annex screen shares: the read-only build, folded and hidden blocks, rebuilding on
// the same view, and the country flags.
#include "gui/nad/tests/screen_fixture.h"

#include "nad/parameters/ec3_parameters.h"
#include "nad/parameters/ec6_parameters.h"

namespace {

class ScreenFrame : public AnnexScreen {
 protected:
  void SetUp() override {
    AnnexScreen::SetUp();
    Default_EC3_Parameters(&ec3_);
    Default_EC6_Parameters(&ec6_);
    Open_Page();
  }
  // The y of each block title's check box, top to bottom.
  std::vector<int> Title_Ys() const {
    std::vector<int> ys;
    for (const ViewItem* i : Items(kViewCheckBox))
      if (i->text.rfind("EN 19", 0) == 0) ys.push_back(i->y1);
    return ys;
  }
  EC3Parameters ec3_{};
  EC6Parameters ec6_{};
};

TEST_F(ScreenFrame, AReadOnlyBuildDisablesEveryValueButTheTitlesFold) {
  Build_EC3_Parameter_Screen(view_, &ec3_, 0);
  int values = 0;
  for (const ViewItem* i : Items()) {
    if (!Is_Value_Item(i)) continue;
    const bool title = i->kind == kViewCheckBox && i->text.rfind("EN 19", 0) == 0;
    ASSERT_NE(i->enable, nullptr);
    EXPECT_EQ(*i->enable != 0, title) << i->text;
    values += title ? 0 : 1;
  }
  EXPECT_GT(values, 20);
  // A click on a title folds the block also in a read-only build.
  const ViewItem* first = Labelled("EN 1993-1-1 (Eurocode 3, Grundnorm)");
  ASSERT_NE(first, nullptr);
  const std::string click = Click_Box(first);
  Close();
  Open_Page(click);
  Build_EC3_Parameter_Screen(view_, &ec3_, 0);
  EXPECT_TRUE(Edit_Page());
  Build_EC3_Parameter_Screen(view_, &ec3_, 0);
  EXPECT_EQ(Field_Of(&ec3_.part1.gamma_M0), nullptr);
  *Labelled("EN 1993-1-1 (Eurocode 3, Grundnorm)")->value = 1;
}

TEST_F(ScreenFrame, AFoldedBlockTakesThirtyPixelsAndAHiddenOneNone) {
  Build_EC3_Parameter_Screen(view_, &ec3_, 1);
  // EN 1993-1-2, -1-5, -1-9 and -6 start folded: their titles stand 30 apart.
  std::vector<int> ys = Title_Ys();
  ASSERT_EQ(ys.size(), 6u);
  EXPECT_EQ(ys[0], 20);
  EXPECT_EQ(ys[2] - ys[1], 30);
  EXPECT_EQ(ys[4] - ys[3], 30);
  EXPECT_EQ(ys[5] - ys[4], 30);
  // Without the fire row the block of EN 1993-1-2 leaves no gap.
  Application("PROG", 160, "Beulen", {"1", "1", "1", "11111111101"});
  Read_Applications();
  Build_EC3_Parameter_Screen(view_, &ec3_, 1);
  const std::vector<int> hidden = Title_Ys();
  ASSERT_EQ(hidden.size(), 5u);
  EXPECT_EQ(hidden[1], ys[1]);
  EXPECT_EQ(hidden[2] - hidden[1], ys[3] - ys[2]);
}

TEST_F(ScreenFrame, TwoBuildsGiveTheSameItemsAndKeepTheScrollPosition) {
  auto snapshot = [&] {
    std::vector<std::string> list;
    for (const ViewItem* i : Items())
      list.push_back(std::to_string(i->kind) + " " + std::to_string(i->x1) + " " + std::to_string(i->y1) + " " +
                     i->text);
    return list;
  };
  Build_EC3_Parameter_Screen(view_, &ec3_, 1);
  const auto first = snapshot();
  Set_Scroll_Fraction(view_, -1, 1.0);
  Layout_Scroll_View(view_);
  int sx = 0, sy = 0;
  Get_Scroll_View_Position(view_, &sx, &sy);
  Build_EC3_Parameter_Screen(view_, &ec3_, 1);
  EXPECT_EQ(snapshot(), first);
  int sx2 = -1, sy2 = -1;
  Get_Scroll_View_Position(view_, &sx2, &sy2);
  EXPECT_EQ(sy2, sy);
  Build_EC6_Parameter_Screen(view_, &ec6_, 1);
  const auto masonry = snapshot();
  Build_EC6_Parameter_Screen(view_, &ec6_, 1);
  EXPECT_EQ(snapshot(), masonry);
}

TEST_F(ScreenFrame, CountryFlagsComeFromTheirCellsOfTheStrip) {
  // Each cell of the strip has its own colours; a flag drawn at the same place as the cell
  // drawn straight from the strip gives the same pixels.
  auto pixels = [] {
    std::vector<std::uint32_t> p;
    for (int y = 300; y <= 318; ++y)
      for (int x = 300; x <= 325; ++x) p.push_back(Screen_Pixel(x, y));
    return p;
  };
  auto clear = [] {
    pxFgc(Nearest_RGB_Color(255, 251, 240));
    pxRect(290, 290, 340, 330);
  };
  struct Case {
    int country, cell_top;
  } cases[] = {{5, 95}, {0, 0}, {19, 361}, {20, 323}, {33, 323}};
  for (const Case& c : cases) {
    clear();
    Draw_Country_Flag(300, 300, 325, 318, 201, c.country);
    const auto flag = pixels();
    clear();
    pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, c.cell_top, 25, c.cell_top + 18, 300, 300, 325, 318, 201, -1,
                                255, 251, 240);
    EXPECT_EQ(flag, pixels()) << c.country;
  }
  clear();
  Draw_Country_Flag(300, 300, 325, 318, 201, 5);
  const auto five = pixels();
  clear();
  Draw_Country_Flag(300, 300, 325, 318, 201, 6);
  EXPECT_NE(five, pixels());
}

}  // namespace
