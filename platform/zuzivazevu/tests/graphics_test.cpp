// Pixel primitives: colours, exclusive-or drawing, masks, clipping, saved rectangles, turned text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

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

// A filled rectangle sets exactly its pixels within the view, for every width of a row (those
// set one by one and those doubled by copies) and for rows cut by the view on either side.
TEST_F(Graphics, FilledRectanglesSetExactlyTheirPixelsInTheView) {
  const int views[][4] = {{0, 0, 199, 149}, {37, 5, 120, 140}};
  for (const auto& view : views) {
    for (int width = 1; width <= 90; ++width) {
      for (const int x1 : {-7, 0, 30, 41, 150}) {
        pxView(0, 0, 199, 149);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, 199, 149);
        pxView(view[0], view[1], view[2], view[3]);
        pxFgc(0);
        const int x2 = x1 + width - 1, y1 = 10, y2 = 12;
        pxRect(x1, y1, x2, y2);
        for (int y = 8; y <= 14; ++y) {
          for (int x = 0; x < 200; ++x) {
            const bool set = x >= x1 && x <= x2 && y >= y1 && y <= y2 && x >= view[0] &&
                             x <= view[2] && y >= view[1] && y <= view[3];
            ASSERT_EQ(Screen_Pixel(x, y), set ? 0u : 0xFFFFFFu)
                << "pixel " << x << ", " << y << " of a rectangle from " << x1 << " of width " << width;
          }
        }
      }
    }
  }
  pxView(0, 0, 199, 149);
}

TEST_F(Graphics, TurnedTextRunsInItsDirection) {
  pxFgc(0);
  const char* text = "Gurt oben";
  pxBTxt(100, 20, 100, 20, text, 9, 1024);  // 270 degrees: downward from (100, 20)
  EXPECT_GT(Ink(88, 25, 112, 80), 10);
  EXPECT_EQ(Ink(115, 0, 199, 149), 0);
  EXPECT_EQ(Ink(0, 0, 80, 149), 0);
}


// The classic midpoint walk over the whole line, as a reference for the cut one.
std::set<std::pair<int, int>> Reference_Line(long long x1, long long y1, long long x2, long long y2) {
  std::set<std::pair<int, int>> inside;
  const long long dx = std::llabs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const long long dy = -std::llabs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  long long err = dx + dy;
  for (;;) {
    if (x1 >= 0 && x1 < 200 && y1 >= 0 && y1 < 150) inside.insert({static_cast<int>(x1), static_cast<int>(y1)});
    if (x1 == x2 && y1 == y2) break;
    const long long e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += sx; }
    if (e2 <= dx) { err += dx; y1 += sy; }
  }
  return inside;
}

std::set<std::pair<int, int>> Inked() {
  std::set<std::pair<int, int>> inked;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x)
      if (Screen_Pixel(x, y) != 0xFFFFFFu) inked.insert({x, y});
  return inked;
}

// A line that leaves the screen sets the same pixels as the full walk would, however far out its
// ends lie, in every octant.
TEST_F(Graphics, LinesCutToTheScreenKeepTheirPixels) {
  const int lines[][4] = {{-3000, -1000, 5000, 1500}, {-40, 170, 260, -33},  {90, -7001, 130, 9000},
                          {250, 10, -60, 140},        {5, -300, 190, 460},   {-1, -1, 200, 150},
                          {199, 160, 199, -10},       {-500, 149, 700, 149}, {2000, 2000, -1999, -1000}};
  pxFgc(0);
  for (const auto& l : lines) {
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 199, 149);
    pxFgc(0);
    pxLine(l[0], l[1], l[2], l[3]);
    EXPECT_EQ(Inked(), Reference_Line(l[0], l[1], l[2], l[3])) << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
  }
}

// End points near the ends of int: every primitive walks at most the pixels of the screen and
// sets only pixels inside the view.
TEST_F(Graphics, FarEndPointsCostAtMostTheScreenAndStayInTheView) {
  constexpr int F = 2000000000;
  struct Case {
    const char* what;
    void (*draw)();
  } cases[] = {
      {"diagonal", [] { pxLine(-F, -F, F, F); }},
      {"steep", [] { pxLine(-F / 1000, -F, F / 1000, F); }},
      {"across the view", [] { pxLine(-F, 70, F, 75); }},
      {"ends at both ends of int", [] { pxLine(-2147483647 - 1, 2147483647, 2147483647, -2147483647 - 1); }},
      {"dashed", [] { pxSLn(4); pxLine(F, -F, -F, F); pxSLn(0); }},
      {"thick", [] { pxTkLn(-F, -F, F, F, 9); }},
      {"thick point", [] { pxTkLn(F, F, F, F, 2147483647); }},
      {"triangle", [] { pxTri(-F, -F, F, 0, -F, F); }},
      {"polygon", [] { const int xs[5] = {-F, F, F, 0, -F}, ys[5] = {-F, -F, F, 80, F}; pxFill(5, xs, ys); }},
      {"patterned polygon", [] {
         const int rows[16] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA,
                               0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
         pxSUFA(rows);
         const int xs[3] = {-F, F, 0}, ys[3] = {-F, -F, F};
         pxFill(3, xs, ys);
         pxSFA(0);
       }},
      {"rectangle", [] { pxRect(-F, -F, F, F); }},
      {"circle", [] { pxCrcl(100, 75 + F, F); }},
      {"circle about the view", [] { pxCrcl(100, 75, F); }},
      {"arc", [] { pxArc(F, 0, 0, 0, -F, 75, F, 75, 0); }},
  };
  for (const Case& c : cases) {
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 199, 149);
    pxView(50, 40, 120, 100);
    pxFgc(0);
    Reset_Pixels_Walked();
    c.draw();
    pxView(0, 0, 199, 149);
    EXPECT_LE(Most_Pixels_Walked(), 200 * 150) << c.what;
    EXPECT_EQ(Ink(0, 0, 199, 39) + Ink(0, 101, 199, 149) + Ink(0, 40, 49, 100) + Ink(121, 40, 199, 100), 0)
        << c.what;
  }
  // What crosses the view is drawn there.
  pxFgc(0);
  pxLine(-F, 70, F, 75);
  EXPECT_GT(Ink(50, 70, 120, 75), 60);
}

}  // namespace
