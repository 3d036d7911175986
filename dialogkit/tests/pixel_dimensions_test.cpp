// Arrows and dimension lines of the drawing kit on the headless screen: the labels as drawn texts,
// the heads and lines as pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogkit/pixel_dimensions.h"
#include "dialogkit/pixel_drawing.h"
#include "dialogkit/tests/headless_fixture.h"

namespace {

class Dimensions : public HeadlessScreen {
 protected:
  void SetUp() override {
    Open(400, 300);
    Pix_Set_Line_Width(1);
    Pix_Set_Line_Style(0);
  }
  // The texts that one dimension of the length draws, along x from the model origin.
  std::vector<std::string> Labels_Of(double length) {
    const std::size_t before = Headless_Drawn_Texts().size();
    Pix_Set_Transform(-0.5, -2, 0, 100, 100);
    Pix_Dimension(2, 0, 0, length, 0, 20);
    const auto& all = Headless_Drawn_Texts();
    return {all.begin() + static_cast<long>(before), all.end()};
  }
};

TEST_F(Dimensions, LabelsAreBuildingDimensions) {
  using Texts = std::vector<std::string>;
  struct Case { double length; Texts texts; } cases[] = {
      {2.405, {"2.40", "5"}}, {2.4049, {"2.40", "5"}}, {2.408, {"2.41"}},  {2.402, {"2.40"}},
      {12.3456, {"12.34", "5"}}, {0.246, {"24", "5"}}, {0.248, {"25"}}, {0.242, {"24"}},
      {0.0094, {}},           {0.0099, {"1"}},       {1.0, {"1.00"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Labels_Of(c.length), c.texts) << c.length;
  EXPECT_EQ(Ink_Count() > 0, true);
}

TEST_F(Dimensions, LinesOfADimension) {
  // (0, 0)-(1, 0) at 100 pixels a unit about (50, 100), extension 20: the dimension line from
  // 5 pixels before to 5 after, the extension lines from 5 above to 20 below.
  Pix_Set_Transform(-0.5, -1, 0, 100, 100);
  Pix_Dimension_Line(2, 0, 0, 1, 0, "", nullptr, 20);
  for (int x = 45; x <= 155; ++x) EXPECT_TRUE(Ink(x, 100)) << x;
  EXPECT_FALSE(Ink(44, 100));
  EXPECT_FALSE(Ink(156, 100));
  for (const int x : {50, 150}) {
    EXPECT_TRUE(Ink(x, 95));
    EXPECT_TRUE(Ink(x, 120));
    EXPECT_FALSE(Ink(x, 94));
    EXPECT_FALSE(Ink(x, 121));
  }
  EXPECT_EQ(Ink_Count(), 111 + 2 * 26 - 2);

  // Mode 0: the y values are screen pixels; y1 = y2 = 120 and x from 0 to 2.5 label 2.50.
  Clear();
  const std::size_t before = Headless_Drawn_Texts().size();
  Pix_Set_Transform(-0.2, 0, 0, 100, 100);
  Pix_Dimension(0, 0, 120, 2.5, 120, 10);
  ASSERT_EQ(Headless_Drawn_Texts().size(), before + 1);
  EXPECT_EQ(Headless_Drawn_Texts().back(), "2.50");
  EXPECT_TRUE(Ink(20, 120));
  EXPECT_TRUE(Ink(270, 120));
}

TEST_F(Dimensions, ArrowHeadsOpenAndFilled) {
  // (0, 0)-(3, 0) with a head 5 x 4: held to 3 x 3, barbs at (0, +-1.5). Scale 10 about (100, 100).
  Pix_Set_Transform(-10, -10, 0, 10, 10);
  Pix_Arrow(0, 0, 3, 0, 5, 4, 2);
  EXPECT_TRUE(Ink(100, 85));
  EXPECT_TRUE(Ink(100, 115));
  EXPECT_TRUE(Ink(130, 100));
  EXPECT_FALSE(Ink(110, 105));  // open: inside the head stays empty
  Clear();
  Pix_Arrow(0, 0, 3, 0, 5, 4, 1);
  EXPECT_TRUE(Ink(110, 105));
  EXPECT_TRUE(Ink(100, 114));
  EXPECT_FALSE(Ink(100, 117));
  // The axis cross: axes along the model axes with filled heads and their labels.
  Clear();
  const std::size_t before = Headless_Drawn_Texts().size();
  Pix_Set_Transform(0, 0, 0, 1, 1);
  Pix_Axis_Cross(50, 50, "x", "y", 100, 80, 0, 1);
  EXPECT_TRUE(Ink(120, 50));
  EXPECT_TRUE(Ink(50, 120));
  EXPECT_TRUE(Ink(143, 52));  // the filled head, 8 pixels wide at its base
  const auto& texts = Headless_Drawn_Texts();
  ASSERT_EQ(texts.size(), before + 2);
  EXPECT_EQ(texts[before], "y");
  EXPECT_EQ(texts[before + 1], "x");
}

}  // namespace
