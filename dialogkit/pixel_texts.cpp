/*
 * Writes texts at model points or screen pixels and paints the boxes behind text fields. Model
 * points are converted first, and nothing is written if that fails. Each Pop_RFont, which selects
 * a font, is paired with a Push_RFont, which brings the previous one back, so an early return must
 * come before the first or after the second.
 */
#include "dialogkit/pixel_texts.h"

#include <cstring>

#include "base/toollib/screen_utilities.h"
#include "dialogkit/kit_pixels.h"
#include "dialogkit/pixel_drawing.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr int kBoldBit = 0x10000;

int Length(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// Width in pixels in the font without the bold bit.
int Plain_Width(const char* text, int font) {
  // Drawing keeps the bold bit while measuring drops it, so callers add their own correction for
  // it.
  Pop_RFont(font & ~kBoldBit);
  const int w = Get_Text_Pixel_Width(text);
  Push_RFont();
  return w;
}

void Text_At(int x, int y, const char* text, int font, int copies) {
  if (!text) return;
  Pop_RFont(font);
  for (int i = 0; i < copies; ++i) pxText(x + i, y, text, Length(text));
  Push_RFont();
}

void Field_Box(int x, int y, double characters) {
  // Eight pixels are reckoned per character: at (100, 50) with 5 characters the box runs from (99,
  // 53) to (140, 40).
  pxRect(x - 1, y + 3, _Kit_Trunc(x + 8 * characters), y - 10);
}

}  // namespace

void Pix_Text_Plain(double x, double y, const char* text, int font) { Pix_Text(x, y, text, font, 0); }

void Pix_Text_Bold(double x, double y, const char* text, int font) { Pix_Text(x, y, text, font, 1); }

void Pix_Text(double x, double y, const char* text, int font, int bold) {
  int X, Y;
  if (!_Kit_Model_Pixels(x, y, &X, &Y)) return;
  Text_At(X, Y, text, font, bold ? 2 : 1);
}

void Pix_Text_Right(double x, double y, const char* text, int font) {
  if (!text) return;
  int X, Y;
  if (!_Kit_Model_Pixels(x, y, &X, &Y)) return;
  const int w = Plain_Width(text, font);
  // With X = 200 and a measured width of 50, the text starts at 152, or at 150 when the font has
  // the bold bit.
  Text_At((font & kBoldBit) ? X - w : X - w + 2, Y, text, font, 1);
}

void Pix_Text_Aligned(double x, double y, const char* text, int font, int horizontal, int vertical) {
  if (!text) return;
  static const int kAlignment[3][3] = {{204, 202, 201}, {212, 210, 209}, {228, 226, 225}};
  // The horizontal code picks the row and the vertical code the column; unlisted codes fall into
  // the last one. Codes 4 and 4 give row 1, column 1, which is 210.
  const int row = horizontal == 0 ? 0 : horizontal == 4 ? 1 : 2;
  const int column = vertical == 1 ? 0 : vertical == 4 ? 1 : 2;
  int X, Y;
  if (!_Kit_Model_Pixels(x, y, &X, &Y)) return;
  Pop_RFont(font);
  pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, Length(text), kAlignment[row][column]);
  Push_RFont();
}

int Pix_Text_Width(const char* text, int font) {
  return Plain_Width(text, font) + 3 + ((font & kBoldBit) ? 2 : 0);
}

void Pix_Coloured_Text(int x, int y, const char* text, int font, int colour) {
  if (!text) return;
  // The old colour must be read before pxFgc replaces it.
  int saved = 0;
  pxQFgc(&saved);
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, y, text, Length(text));
  Push_RFont();
  pxFgc(saved);
}

void Pix_State_Text(int x, int y, const char* text, int font, int state) {
  Pix_Coloured_Text(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

void Pix_Text_Field_Fill(int x, int y, double characters, int colour) {
  pxFgc(colour);
  Field_Box(x, y, characters);
}

void Pix_Text_Field_Clear(int x, int y, double characters) {
  int saved = 0;
  pxQFgc(&saved);
  pxFgc(GetKVXColor(-1));
  Field_Box(x, y, characters);
  pxFgc(saved);
}
