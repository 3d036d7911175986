// The ruler bands: the major step from the scale, bands outside the frame only, labels in model
// units.
#include "platform/zuzivazevu/ruler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"

namespace {

// Ten pixels a model unit from the frame's corner (20, 20); the second axis runs upward.
int To_X(double m) { return static_cast<int>(20 + 10 * m); }
int To_Y(double m) { return static_cast<int>(120 - 10 * m); }
double From_X(int p) { return (p - 20) / 10.0; }
double From_Y(int p) { return (120 - p) / 10.0; }

TEST(Ruler, MajorStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double pixels_per_unit, step;
  };
  const Case cases[] = {{40, 1}, {39.9, 2}, {20, 2}, {10, 5}, {8, 5}, {7.9, 10},
                        {1, 50}, {0.4, 100}, {400, 0.1}, {0, 0}, {-3, 0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Lineal_Major_Step(c.pixels_per_unit), c.step) << c.pixels_per_unit;
}

TEST(Ruler, BandsOutsideTheFrameWithLabelledTicks) {
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(200, 160, "", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  const std::uint32_t background = Screen_Pixel(100, 60);
  Set_Lineal_Type(1 | 4);  // top and left
  Set_Lineal_Color(Nearest_RGB_Color(200, 200, 0), Nearest_RGB_Color(0, 0, 200), 4);
  Set_Lineal_Viewport(12, 20, 20, 120, 120);
  Set_Lineal_Transform(To_X, To_Y, From_X, From_Y);
  Draw_Lineal();
  EXPECT_EQ(Screen_Pixel(60, 9), 0xC8C800u);          // inside the top band, between ticks
  EXPECT_EQ(Screen_Pixel(70, 18), 0x0000C8u);         // the major tick at 5 touches the frame
  EXPECT_EQ(Screen_Pixel(60, 60), background);        // the frame stays as it was
  EXPECT_EQ(Screen_Pixel(60, 125), background);       // no bottom band
  EXPECT_EQ(Screen_Pixel(14, 60), 0xC8C800u);         // the left band
  EXPECT_EQ(Screen_Pixel(130, 60), background);       // no right band
  const std::vector<std::string>& texts = Headless_Drawn_Texts();
  for (const char* label : {"0", "5", "10"})
    EXPECT_GE(std::count(texts.begin(), texts.end(), std::string(label)), 2) << label;
  Exit_Grafik_Mode();
}

}  // namespace
