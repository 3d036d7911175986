// Bitmap files: reading, the key colour, open source corners and missing files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "testing/bitmap_writer.h"
#include "testing/golden.h"

namespace {

// A 24-bit BMP of 2 x 2 pixels: top row red and the key colour, bottom row
// blue and green.
void Write_Small_Bmp(const std::string& path) {
  const std::uint32_t pixels[2][2] = {{0xFF0000, 0xFFFBF0}, {0x0000FF, 0x00FF00}};
  ASSERT_TRUE(testing_support::Write_Bmp_24(path, 2, 2, [&](int x, int y) { return pixels[y][x]; }));
}

TEST(BitmapFiles, ScaledKeyedPartialAndMissing) {
  testing_support::TempDir dir;
  Write_Small_Bmp(dir.file("Flag.bmp"));
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(64, 48, "", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  pxFgc(Nearest_RGB_Color(1, 2, 3));
  pxRect(0, 0, 63, 47);
  const std::string file = dir.file("FLAG.BMP");  // found whatever the case
  pxDrawTransparentDIB(file.c_str(), 0, 0, 3, 3, 201, -1, 255, 251, 240);
  // The whole picture (open source corners) is copied unscaled into the destination's corner.
  EXPECT_EQ(Screen_Pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(Screen_Pixel(1, 0), 0x010203u);  // key colour left out
  EXPECT_EQ(Screen_Pixel(0, 1), 0x0000FFu);
  EXPECT_EQ(Screen_Pixel(2, 2), 0x010203u);
  // An explicit source rectangle is scaled: the bottom row doubled into 4 x 2.
  pxDrawPartialTransparentDIB(file.c_str(), 0, 1, 1, 1, 10, 10, 13, 11, 201, -1, -1, -1, -1);
  EXPECT_EQ(Screen_Pixel(11, 11), 0x0000FFu);
  EXPECT_EQ(Screen_Pixel(12, 10), 0x00FF00u);
  // A missing picture is a white box framed in black.
  pxDrawDIB("missing.bmp", 20, 20, 60, 44);
  EXPECT_EQ(Screen_Pixel(20, 20), 0x000000u);
  EXPECT_EQ(Screen_Pixel(22, 22), 0xFFFFFFu);
  Exit_Grafik_Mode();
}

// A picture scaled over the clip's and the screen's edges sets exactly the pixels of the
// destination that lie within both, each the source pixel that its place scales to.
TEST(BitmapFiles, ScaledPictureStopsAtTheClipAndTheScreen) {
  testing_support::TempDir dir;
  Write_Small_Bmp(dir.file("Flag.bmp"));
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(64, 48, "", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  constexpr std::uint32_t kGround = 0x010203;
  const std::uint32_t picture[2][2] = {{0xFF0000, 0xFFFBF0}, {0x0000FF, 0x00FF00}};
  const std::string file = dir.file("Flag.bmp");
  struct Case {
    int view[4];         // clip rectangle
    int x1, y1, x2, y2;  // destination, 2 x 2 source scaled into it
  };
  const Case cases[] = {
      {{0, 0, 63, 47}, -5, -3, 6, 8},      // over the screen's upper left corner
      {{0, 0, 63, 47}, 58, 40, 70, 52},    // over its lower right corner
      {{10, 12, 20, 15}, 5, 5, 24, 30},    // cut by the clip on every side
      {{30, 30, 31, 31}, 0, 0, 63, 47},    // a clip of 2 x 2 in a picture over the screen
      {{40, 0, 63, 47}, 0, 0, 20, 20},     // beside the clip: nothing set
  };
  for (const Case& c : cases) {
    pxView(0, 0, 63, 47);
    pxFgc(Nearest_RGB_Color(1, 2, 3));
    pxRect(0, 0, 63, 47);
    pxView(c.view[0], c.view[1], c.view[2], c.view[3]);
    pxDrawPartialTransparentDIB(file.c_str(), 0, 0, 1, 1, c.x1, c.y1, c.x2, c.y2, 201, -1, 255,
                                251, 240);
    const int dw = c.x2 - c.x1 + 1, dh = c.y2 - c.y1 + 1;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        std::uint32_t expected = kGround;
        const bool inside = x >= c.view[0] && x <= c.view[2] && y >= c.view[1] && y <= c.view[3] &&
                            x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
        if (inside) {
          const std::uint32_t rgb = picture[(y - c.y1) * 2 / dh][(x - c.x1) * 2 / dw];
          if (rgb != 0xFFFBF0) expected = rgb;
        }
        ASSERT_EQ(Screen_Pixel(x, y), expected) << "pixel " << x << ", " << y << " of destination "
                                                << c.x1 << ", " << c.y1;
      }
    }
  }
  Exit_Grafik_Mode();
}

}  // namespace
