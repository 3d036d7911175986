/*
 * Runs the text measuring and the rubber band on a scripted headless screen. Each test opens the
 * screen with a script of mouse events, calls the routine, and checks its results or the pixels
 * left behind.
 */
#include "base/toollib/screen_utilities.h"

#include <gtest/gtest.h>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/input.h"

namespace {

// Open has to be called at the start of each test, since the script differs; TearDown leaves
// graphics mode afterwards.
class ScreenUtilities : public ::testing::Test {
 protected:
  void Open(const char* script) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(320, 240, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
  }
  void TearDown() override { Exit_Grafik_Mode(); }
};

TEST_F(ScreenUtilities, TextWidths) {
  Open("");
  EXPECT_EQ(Get_Text_Pixel_Width(nullptr), 0);
  EXPECT_EQ(Get_Text_Pixel_Width(""), 0);
  EXPECT_EQ(Get_Text_Pixel_Width_In_Font(nullptr, 0), 0);
  // The fixed font is 8 pixels a character; the current font comes back afterwards.
  EXPECT_EQ(Get_Text_Pixel_Width_In_Font("Stahl", 0), 40);
  EXPECT_EQ(pxQFnt(), 0x1000);
  EXPECT_GT(Get_Text_Pixel_Width("Stahl"), 15);
  EXPECT_LT(Get_Text_Pixel_Width("Stahl"), 45);
}

TEST_F(ScreenUtilities, RubberRectangleLeavesNothingBehind) {
  Open("press 50 50\nmove 80 70\nmove 120 100\nrelease 120 100\n");
  // A uniform white ground makes any outline left over show up as a different colour.
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(0, 0, 319, 239);
  // The caller has seen the press.
  Get_Mouse_Event();
  Get_Mouse_Event();
  int x = -1, y = -1;
  Drag_Rubber_Rectangle(40, 30, &x, &y);
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 100);
  // One corner and a point on each side of the last rectangle, (40, 30) to (120, 100).
  for (const auto& [px, py] : {std::pair{40, 30}, {80, 30}, {120, 60}, {60, 100}, {40, 50}})
    EXPECT_EQ(Screen_Pixel(px, py), 0xFFFFFFu) << px << "," << py;
  pxDot(5, 5);  // drawing mode 0 again: a dot is the colour itself, not an exclusive-or
  EXPECT_EQ(Screen_Pixel(5, 5), 0x00AA00u);
}

TEST_F(ScreenUtilities, RubberRectangleWithTheButtonUpWritesNothing) {
  Open("move 60 60\n");
  int x = -1, y = -1;
  // The script never presses the button, so the loop is skipped and the -1 values survive.
  Drag_Rubber_Rectangle(10, 10, &x, &y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

}  // namespace
