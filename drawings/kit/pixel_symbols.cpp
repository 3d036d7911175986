// Screen symbols of the drawing kit.
#include "drawings/pixel_symbols.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "base/toollib/pixel_coordinates.h"
#include "drawings/kit/kept_colour.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxCorners = 64;
constexpr int kMaxArcPoints = 33;

int Trunc(double v) { return Held_Pixel(v); }


void Polygon_Corners(int x, int y, int r, int n, int* xs, int* ys) {
  xs[0] = x + r;
  ys[0] = y;
  for (int i = 1; i < n; ++i) {
    const double t = i * 2.0 * kPi / n;
    xs[i] = Trunc(x + r * std::cos(t));
    ys[i] = Trunc(y + r * std::sin(t));
  }
}

void Closed_Outline(int n, const int* xs, const int* ys, int width) {
  for (int i = 1; i <= n; ++i) pxTkLn(xs[i - 1], ys[i - 1], xs[i % n], ys[i % n], width);
}

}  // namespace

int Round_Coordinate(double v) {
  const double magnitude = std::floor(std::fabs(v) + 0.5555555555555556);
  return Held_Pixel(v < 0.0 ? -magnitude : magnitude);
}

void Draw_Sketch_Input_Error(int x1, int y1) {
  const ScreenStyle& st = Screen_Style;
  pxFgc(st.red);
  pxSFnt(0x1001);
  const char* first = "Fehler in den Eingabedaten";
  const char* second = "siehe Druckliste";
  pxText(x1 + 30, y1 + 30, first, static_cast<int>(std::strlen(first)));
  pxText(x1 + 30, y1 + 50, second, static_cast<int>(std::strlen(second)));
  pxFgc(st.black);
}

double Snap_Unit_Value(double v) {
  if (std::fabs(v) < 0.001) return 0.0;
  if (std::fabs(v - 1.0) < 0.001) return 1.0;
  if (std::fabs(v + 1.0) < 0.001) return -1.0;
  return v;
}

void Draw_Pixel_Polygon(int x, int y, int r, int n, int fill, int width, int line) {
  if (n > kMaxCorners || n < 1) return;
  int xs[kMaxCorners], ys[kMaxCorners];
  Polygon_Corners(x, y, r, n, xs, ys);
  _KeptColour kept;
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(n, xs, ys);
  }
  if (width >= 0 && line >= 0) {
    pxFgc(line);
    Closed_Outline(n, xs, ys, width);
  }
}

void Draw_Pixel_Ring(int x, int y, int R, int r, int n, int fill, int width, int line) {
  if (n > kMaxCorners || n < 1) return;
  const bool inner = (0 < r && r < R) || (R < r && r < 0);
  if (!inner) {
    Draw_Pixel_Polygon(x, y, R, n, fill, width, line);
    return;
  }
  int ox[kMaxCorners], oy[kMaxCorners], ix[kMaxCorners], iy[kMaxCorners];
  Polygon_Corners(x, y, R, n, ox, oy);
  Polygon_Corners(x, y, r, n, ix, iy);
  _KeptColour kept;
  if (fill >= 0) {
    // Outer corners 0..n-1 and 0 again, inner corner 0, n-1 down to 1 and 0 again: the two
    // circles joined along the seam at angle 0.
    int xs[2 * kMaxCorners + 2], ys[2 * kMaxCorners + 2];
    int k = 0;
    for (int i = 0; i < n; ++i, ++k) xs[k] = ox[i], ys[k] = oy[i];
    xs[k] = ox[0], ys[k] = oy[0], ++k;
    xs[k] = ix[0], ys[k] = iy[0], ++k;
    for (int i = n - 1; i >= 1; --i, ++k) xs[k] = ix[i], ys[k] = iy[i];
    xs[k] = ix[0], ys[k] = iy[0], ++k;
    pxFgc(fill);
    pxFill(k, xs, ys);
  }
  if (width >= 0 && line >= 0) {
    pxFgc(line);
    Closed_Outline(n, ox, oy, width);
    Closed_Outline(n, ix, iy, width);
  }
}

void Fill_Pixel_Rectangle(int x1, int y1, int x2, int y2, int colour) {
  if (colour < 0) return;
  const int xs[4] = {x1, x1, x2, x2};
  const int ys[4] = {y1, y2, y2, y1};
  _KeptColour kept;
  pxFgc(colour);
  pxFill(4, xs, ys);
}

namespace {

// The font code of a pixel text's font and the width a character is reckoned with when the text
// is aligned at its end.
struct PixelFont {
  int code;
  double width;
};
PixelFont Pixel_Font(int font) {
  if (font == 1) return {4098, 4.5};
  if (font == 2) return {4097, 8.0};
  return {4096, 6.5};
}

}  // namespace

void Draw_Pixel_Text(int x, int y, const char* text, int align, int colour, int font) {
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  x = Pixel_Text_Start(x, text, align, font);
  _KeptColour kept;
  if (colour >= 0) pxFgc(colour);
  Pop_RFont(Pixel_Font(font).code);
  pxBTxt(x, y, x, y, text ? text : "", length, 17);
  Push_RFont();
}

int Pixel_Text_Start(int x, const char* text, int align, int font) {
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  return align == 1 ? Trunc(x - length * Pixel_Font(font).width) : x;
}

int Pixel_Text_Width(const char* text, int font) {
  if (text == nullptr || *text == '\0') return 0;
  int xs[4] = {}, ys[4] = {};
  Pop_RFont(Pixel_Font(font).code);
  pxQTxX(text, static_cast<int>(std::strlen(text)), 0, 0, xs, ys);
  Push_RFont();
  return xs[1] - xs[0];
}

void Draw_Pixel_Arrow(int x, int y, int L, const char* label, double angle) {
  const double c = Snap_Unit_Value(std::cos(angle)), s = Snap_Unit_Value(std::sin(angle));
  const int h = L / 3, w = L / 9;
  const int tx = Trunc(x - L * c), ty = Trunc(y + L * s);
  pxTkLn(tx, ty, x, y, 2);
  const int px = Trunc(tx - w * c), py = Trunc(ty + w * s);
  pxTri(px, py, Trunc(px + h * c + w * s), Trunc(py - h * s + w * c), Trunc(px + h * c - w * s),
        Trunc(py - h * s - w * c));
  if (label) pxText(px - Trunc(8 * c), py + Trunc(8 * s), label, static_cast<int>(std::strlen(label)));
}

void Draw_Pixel_Arrowhead(int x, int y, int, double angle) {
  double d = 15.0;
  while (angle > kPi / 2.0) {
    angle -= kPi;
    d = -d;
  }
  const double c = Snap_Unit_Value(std::cos(angle)), s = Snap_Unit_Value(std::sin(angle));
  pxTri(x, y, Trunc(x + d * c + 5 * s), Trunc(y - d * s + 5 * c), Trunc(x + d * c - 5 * s),
        Trunc(y - d * s - 5 * c));
}

void Draw_Pixel_Dimension_Line(int x1, int y1, int x2, int y2, const char* text, int place) {
  static const unsigned char kDisc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  const ScreenStyle& style = Screen_Style;
  pxSFnt(4096);
  pxFgc(style.black);
  pxLine(x1, y1, x2, y2);
  const int ends[2][2] = {{x1, y1}, {x2, y2}};
  for (const auto& e : ends) {
    if (style.white >= 0) {
      pxFgc(style.white);
      pxMask(e[0] - 2, e[1] - 2, e[0] + 2, e[1] + 2, kDisc, 1);
    }
    pxFgc(style.black);
    pxCrcl(e[0], e[1], 2);
  }
  if (!text) return;
  const int length = static_cast<int>(std::strlen(text));
  switch (place) {
    case 0: pxText((x1 + x2) / 2 - 3 * length, y1 - 2, text, length); break;
    case 1: pxText(x1 + 4, (y1 + y2) / 2 + 3, text, length); break;
    case 2: pxText((x1 + x2) / 2 - 3 * length, (y1 + y2) / 2 + 10, text, length); break;
    default: break;
  }
}

void Draw_Pixel_Arc(int x, int y, int r, double start, double span, int fill, int line, int width) {
  if (span < 0.001) return;
  // More than a full turn would overrun the point array.
  span = std::min(span, 360.0);
  const int k0 = Trunc((start + 0.001) / 11.25);
  const int k1 = Trunc((start + span + 0.001) / 11.25 + 1.0);
  const int count = std::min(k1 - k0, kMaxArcPoints);
  if (count < 1) return;
  int xs[kMaxArcPoints], ys[kMaxArcPoints];
  for (int i = 0; i < count; ++i) {
    const double t = (k0 + i) * kPi / 16.0;
    xs[i] = x - Round_Coordinate(r * std::cos(t));
    ys[i] = y + Round_Coordinate(r * std::sin(t));
  }
  _KeptColour kept;
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(count, xs, ys);
  }
  if (line >= 0 && width >= 0) {
    pxFgc(line);
    for (int i = 1; i < count; ++i) pxTkLn(xs[i - 1], ys[i - 1], xs[i], ys[i], width);
  }
}
