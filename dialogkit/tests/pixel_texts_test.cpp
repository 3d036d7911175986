// Screen texts and text fields of the drawing kit on the headless screen.
#include <gtest/gtest.h>

#include "base/toollib/screen_utilities.h"
#include "dialogkit/pixel_drawing.h"
#include "dialogkit/pixel_texts.h"
#include "dialogkit/tests/headless_fixture.h"

namespace {

class ScreenTexts : public HeadlessScreen {
 protected:
  void SetUp() override {
    Open(400, 200);
    Pix_Set_Transform(0, 0, 0, 1, 1);
  }
  // Where the ink of a text drawn at x starts, relative to x.
  int Ink_Offset_Of_Text(const char* text, int font) {
    Clear();
    Pop_RFont(font);
    pxText(100, 100, text, 5);
    Push_RFont();
    const int offset = Leftmost_Ink() - 100;
    Clear();
    return offset;
  }
};

TEST_F(ScreenTexts, WidthsAndRightAlignment) {
  const char* text = "Wände";
  for (const int font : {0, 4096, 4098}) {
    const int w = Get_Text_Pixel_Width_In_Font(text, font);
    EXPECT_EQ(Pix_Text_Width(text, font), w + 3) << font;
    EXPECT_EQ(Pix_Text_Width(text, font | 0x10000), w + 5) << font;
    // Right-aligned at 200 the text starts at 202 - w, with the bit 0x10000 at 200 - w.
    const int ink = Ink_Offset_Of_Text(text, font);
    Pix_Text_Right(200, 100, text, font);
    EXPECT_EQ(Leftmost_Ink(), 202 - w + ink) << font;
    const int bold_ink = Ink_Offset_Of_Text(text, font | 0x10000);
    Pix_Text_Right(200, 100, text, font | 0x10000);
    EXPECT_EQ(Leftmost_Ink(), 200 - w + bold_ink) << font;
  }
  EXPECT_EQ(Pix_Text_Width("", 4096), 3);
}

TEST_F(ScreenTexts, AlignmentCodesAndBoldCopies) {
  struct Case { int horizontal, vertical, code; } cases[] = {
      {4, 4, 210}, {0, 7, 201}, {3, 1, 228}, {0, 1, 204}, {0, 4, 202}, {4, 1, 212}, {4, 0, 209}, {9, 4, 226}};
  for (const Case& c : cases) {
    Clear();
    Pix_Text_Aligned(150.4, 80.5, "Ag", 4096, c.horizontal, c.vertical);
    const auto kit = Pixels();
    Clear();
    Pop_RFont(4096);
    pxBTxt(145, 76, 155, 86, "Ag", 2, c.code);
    Push_RFont();
    EXPECT_EQ(kit, Pixels()) << c.horizontal << " " << c.vertical;
  }
  // A bold text is the text and a copy one pixel to the right.
  Clear();
  Pix_Text(50, 50, "I", 4096, 0);
  const int plain = Ink_Count();
  Clear();
  Pix_Text(50, 50, "I", 4096, 7);
  EXPECT_GT(Ink_Count(), plain);
}

TEST_F(ScreenTexts, FieldsAndStateColours) {
  pxFgc(4);
  Pix_Text_Field_Clear(100, 50, 11);  // (99, 53)-(188, 40)
  int colour = 0;
  pxQFgc(&colour);
  EXPECT_EQ(colour, 4);
  for (const auto& [x, y] : {std::pair{99, 53}, {188, 40}, {99, 40}, {188, 53}}) EXPECT_TRUE(Ink(x, y));
  for (const auto& [x, y] : {std::pair{98, 53}, {189, 40}, {99, 54}, {188, 39}}) EXPECT_FALSE(Ink(x, y));
  Pix_Text_Field_Fill(100, 100, 2.9, 0);  // 8 x 2.9 = 23.2 pixels, cut
  EXPECT_TRUE(Ink(123, 100));
  EXPECT_FALSE(Ink(124, 100));
  pxQFgc(&colour);
  EXPECT_EQ(colour, 0);

  // States 1 and 5 share colour -9, state -1 has -6, state 0 colour -1; the colour comes back.
  auto colour_of_state = [&](int state) {
    Clear();
    pxFgc(2);
    Pix_State_Text(20, 150, "MMMM", 0, state);
    int after = 0;
    pxQFgc(&after);
    EXPECT_EQ(after, 2);
    for (int y = 135; y < 155; ++y)
      for (int x = 20; x < 60; ++x)
        if (Ink(x, y)) return Screen_Pixel(x, y);
    return 0xFFFFFFu;
  };
  EXPECT_EQ(colour_of_state(1), colour_of_state(5));
  EXPECT_NE(colour_of_state(1), colour_of_state(-1));
  EXPECT_NE(colour_of_state(0), colour_of_state(-1));
}

}  // namespace
