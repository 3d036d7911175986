// Pixel primitives: colours, exclusive-or drawing, masks, clipping, saved rectangles, turned text.
#include <gtest/gtest.h>

#include <string>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"

namespace {

class Graphics : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(200, 150, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 199, 149);
  }
  void TearDown() override { Exit_Grafik_Mode(); }

  // Non-white pixels in a rectangle.
  static int Ink(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) != 0xFFFFFFu;
    return n;
  }
};

TEST_F(Graphics, ColoursRoundTrip) {
  int r, g, b;
  pxQCR(Nearest_RGB_Color(235, 245, 225), &r, &g, &b);
  EXPECT_EQ((r << 16) | (g << 8) | b, 0xEBF5E1);
  pxQCR(Nearest_RGB_Color(300, -5, 128), &r, &g, &b);  // held within 0 and 255
  EXPECT_EQ((r << 16) | (g << 8) | b, 0xFF0080);
  pxQCR(15, &r, &g, &b);
  EXPECT_EQ(r + g + b, 765);
}

TEST_F(Graphics, ExclusiveOrTwiceErases) {
  pxFgc(2);
  pxSBop(3);
  pxLine(10, 10, 150, 90);
  EXPECT_GT(Ink(0, 0, 199, 149), 100);
  pxLine(10, 10, 150, 90);
  pxSBop(0);
  EXPECT_EQ(Ink(0, 0, 199, 149), 0);
}

TEST_F(Graphics, MaskFormatsClipAndSavedRectangle) {
  const unsigned char byte_rows[2] = {0x80, 0x01};          // format 1: one byte a row
  const unsigned char word_rows[2] = {0x00, 0x01};          // format 2: high byte first
  pxFgc(0);
  pxMask(20, 20, 27, 21, byte_rows, 1);
  EXPECT_EQ(Screen_Pixel(20, 20), 0u);
  EXPECT_EQ(Screen_Pixel(27, 21), 0u);
  EXPECT_EQ(Ink(20, 20, 27, 21), 2);
  pxMask(40, 40, 55, 40, word_rows, 2);
  EXPECT_EQ(Screen_Pixel(55, 40), 0u);
  Save_Screen_Rectangle(60, 60, 100, 100);
  pxView(60, 60, 80, 80);
  pxRect(0, 0, 199, 149);  // only the view is drawn
  pxView(0, 0, 199, 149);
  EXPECT_EQ(Ink(60, 60, 80, 80), 21 * 21);
  EXPECT_EQ(Ink(81, 60, 100, 100), 0);
  Restore_Screen_Rectangle();
  EXPECT_EQ(Ink(60, 60, 100, 100), 0);
}

TEST_F(Graphics, TurnedTextRunsInItsDirection) {
  pxFgc(0);
  const char* text = "Gurt oben";
  pxBTxt(100, 20, 100, 20, text, 9, 1024);  // 270 degrees: downward from (100, 20)
  EXPECT_GT(Ink(88, 25, 112, 80), 10);
  EXPECT_EQ(Ink(115, 0, 199, 149), 0);
  EXPECT_EQ(Ink(0, 0, 80, 149), 0);
}

}  // namespace
