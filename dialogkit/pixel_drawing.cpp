/*
 * Converts model points to pixels and draws them at once through the graphics library. Transform,
 * line width and line style sit in one shared state that every caller changes for all later
 * drawing, so they must be set before the shapes that depend on them. Outlines are built from
 * Pix_Line and so follow the pen; polygon, circle and band fills meet in Fill_Model_Points, while
 * filled rectangles go to pxRect. Colours and fill patterns are held by the library, not in this
 * state.
 */
#include "dialogkit/pixel_drawing.h"

#include <cmath>

#include "base/envlib/checked_memory.h"
#include "dialogkit/kit_pixels.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

struct DrawingKit {
  double origin_x = 0, origin_y = 0;
  double angle = 0;
  double scale_x = 1.0, scale_y = 1.0;
  int line_width = 1;
  int line_style = 0;
};

DrawingKit& Kit() {
  static DrawingKit kit;
  return kit;
}

// In radians; 72 of these steps make the full circle.
constexpr double kFiveDegrees = 0.08726646259971647;

// The points converted and rounded into two int arrays of the checked memory, filled with pxFill.
void Fill_Model_Points(int count, const double* xs, const double* ys) {
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  int* px = static_cast<int*>(Mem_Alloc_Zero(n * sizeof(int)));
  int* py = static_cast<int*>(Mem_Alloc_Zero(n * sizeof(int)));
  bool numbers = true;
  // The conversion stands before the && so that it runs for every point even after a failure. One
  // failed point drops the whole fill, and both arrays are still freed.
  for (std::size_t i = 0; i < n; ++i) numbers = _Kit_Model_Pixels(xs[i], ys[i], &px[i], &py[i]) && numbers;
  if (numbers) pxFill(count, px, py);
  Mem_Free_Null(&px);
  Mem_Free_Null(&py);
}


}  // namespace

void Pix_Set_Transform(double origin_x, double origin_y, double angle, double scale_x, double scale_y) {
  DrawingKit& k = Kit();
  k.origin_x = origin_x;
  k.origin_y = origin_y;
  k.angle = angle;
  k.scale_x = scale_x;
  k.scale_y = scale_y;
}

double Pix_Scale_X() { return Kit().scale_x; }
double Pix_Scale_Y() { return Kit().scale_y; }

void _Pix_Transform_Point(double* x, double* y) {
  const DrawingKit& k = Kit();
  const double c = std::cos(k.angle), s = std::sin(k.angle);
  // Both differences are taken before an output is written, because the conversion is in place.
  // With origin (10, 20), angle 0 and scales 2 and -2, the point (13, 24) becomes (6, -8).
  const double dx = *x - k.origin_x, dy = *y - k.origin_y;
  *x = k.scale_x * (c * dx + s * dy);
  *y = k.scale_y * (c * dy - s * dx);
}

void Pix_Model_To_Screen(double* x, double* y) {
  if (x && y)
    _Pix_Transform_Point(x, y);
  else if (x)
    *x *= Kit().scale_x;
  else if (y)
    *y *= Kit().scale_y;
}

void Pix_Screen_To_Model(double* x, double* y) {
  const DrawingKit& k = Kit();
  const double c = std::cos(k.angle), s = std::sin(k.angle);
  // Undoes scale, rotation and origin in the reverse order of _Pix_Transform_Point, so neither
  // scale may be 0. With the values of the example there, (6, -8) gives u = 3, v = 4 and again
  // (13, 24).
  const double u = *x / k.scale_x, v = *y / k.scale_y;
  *x = c * u - s * v + k.origin_x;
  *y = s * u + c * v + k.origin_y;
}

double Pix_Screen_Distance(double x1, double y1, double x2, double y2) {
  _Pix_Transform_Point(&x1, &y1);
  _Pix_Transform_Point(&x2, &y2);
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

void Pix_Set_Line_Width(int pixels) { Kit().line_width = pixels; }

// The style is also stored because Pix_Line has to send it again for each strand of a patterned
// line of width 2 or 3.
void Pix_Set_Line_Style(int style) {
  Kit().line_style = style;
  pxSLn(style);
}

int Pix_Line_Style() { return Kit().line_style; }

// A later Pix_Band with a pattern of its own ends this one too, since it finishes by selecting
// solid fills.
void Pix_Pattern_Dots() {
  static const int rows[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                               0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
  pxSUFA(rows);
}

void Pix_Pattern_Waves() {
  static const int rows[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                               0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006};
  pxSUFA(rows);
}

void Pix_Pattern_Vertical_Lines() {
  static const int rows[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                               0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};
  pxSUFA(rows);
}

void Pix_Dot(double x, double y) {
  _Pix_Transform_Point(&x, &y);
  // From here x and y are pixels, so the radius takes no scale. Width 3 gives 1.5, rounded to 2,
  // and is the first to draw the polygon; a width of 0 still sets one pixel, unlike in Pix_Line.
  const int r = _Kit_Round(Kit().line_width / 2.0);
  if (r <= 1) {
    int X, Y;
    if (Checked_Pixel(x, &X) && Checked_Pixel(y, &Y)) pxDot(X, Y);
    return;
  }
  int xs[72], ys[72];
  for (int i = 0; i < 72; ++i) {
    if (!_Kit_Pixel(x + r * std::cos(kFiveDegrees * i), &xs[i]) ||
        !_Kit_Pixel(y + r * std::sin(kFiveDegrees * i), &ys[i]))
      return;
  }
  pxFill(72, xs, ys);
}

void Pix_Line(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  if (!_Kit_Model_Pixels(x1, y1, &X1, &Y1) || !_Kit_Model_Pixels(x2, y2, &X2, &Y2)) return;
  const int w = Kit().line_width, style = Kit().line_style;
  // A negative width draws as a width of 0: nothing.
  if (w <= 0) return;
  if (w == 1) {
    pxLine(X1, Y1, X2, Y2);
  } else if (w > 3 || style == 0) {
    pxTkLn(X1, Y1, X2, Y2, w);
  } else {
    // Widths 2 and 3 in a pattern: parallel one-pixel lines, each starting the pattern anew.
    for (int k = 1; k >= 2 - w; --k) {
      // k takes the values 1 and 0 for width 2, and 1, 0 and -1 for width 3.
      pxSLn(style);
      if (X2 - X1 > Y2 - Y1)
        pxLine(X1, Y1 + k, X2, Y2 + k);
      else
        pxLine(X1 + k, Y1, X2 + k, Y2);
    }
  }
}

void Pix_Band(double x1, double y1, double x2, double y2, double width, const int* pattern) {
  const double dx = x2 - x1;
  double sin_a = 1.0, cos_a = 6.123233995736766e-17;  // vertical: 90 degrees
  // The slope is computed only where dx is large enough to divide by; otherwise the preset sine
  // and cosine of a vertical segment stay.
  if (std::fabs(dx) >= 1e-5) {
    const double a = std::atan((y2 - y1) / dx);
    sin_a = std::sin(a);
    cos_a = std::cos(a);
  }
  // Half the width, split along the normal of the segment. From (0, 0) to (10, 0) with width 2, hs
  // is 0 and hc is 1, giving the corners (0, 1), (10, 1), (10, -1) and (0, -1).
  const double hs = sin_a * width / 2, hc = cos_a * width / 2;
  const double xs[4] = {x1 - hs, x2 - hs, x2 + hs, x1 + hs};
  const double ys[4] = {y1 + hc, y2 + hc, y2 - hc, y1 - hc};
  if (pattern) pxSUFA(pattern);
  Fill_Model_Points(4, xs, ys);
  if (pattern) pxSFA(0);
}

// Each corner is converted on its own, so this outline turns with the transform, unlike
// Pix_Fill_Rectangle.
void Pix_Rectangle(double x1, double y1, double x2, double y2) {
  Pix_Line(x1, y1, x2, y1);
  Pix_Line(x2, y1, x2, y2);
  Pix_Line(x2, y2, x1, y2);
  Pix_Line(x1, y2, x1, y1);
}

void Pix_Rectangle_Centred(double xc, double yc, double width, double height) {
  const double x1 = xc - width / 2, y1 = yc - height / 2;
  Pix_Rectangle(x1, y1, x1 + width, y1 + height);
}

void Pix_Fill_Rectangle(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  if (!_Kit_Model_Pixels(x1, y1, &X1, &Y1) || !_Kit_Model_Pixels(x2, y2, &X2, &Y2)) return;
  pxRect(X1, Y1, X2, Y2);
}

void Pix_Fill_Rectangle_Centred(double xc, double yc, double width, double height) {
  const double x1 = xc - width / 2, y1 = yc - height / 2;
  Pix_Fill_Rectangle(x1, y1, x1 + width, y1 + height);
}

void Pix_Clear_Rectangle(double x1, double y1, double x2, double y2) {
  // The colour is put back even when the fill returns early without drawing.
  int saved = 0;
  pxQFgc(&saved);
  pxFgc(-1);
  Pix_Fill_Rectangle(x1, y1, x2, y2);
  pxFgc(saved);
}

namespace {
// The last point lies at 355 degrees and the first is not repeated; closing the shape is left to
// the polygon calls. The radius is a model length, so unequal scales give an ellipse on the
// screen.
void Circle_Points(double xc, double yc, double radius, double (&xs)[72], double (&ys)[72]) {
  for (int i = 0; i < 72; ++i) {
    xs[i] = xc + radius * std::cos(kFiveDegrees * i);
    ys[i] = yc + radius * std::sin(kFiveDegrees * i);
  }
}
}  // namespace

void Pix_Circle(double xc, double yc, double radius) {
  double xs[72], ys[72];
  Circle_Points(xc, yc, radius, xs, ys);
  Pix_Polygon(72, xs, ys);
}

void Pix_Fill_Circle(double xc, double yc, double radius) {
  double xs[72], ys[72];
  Circle_Points(xc, yc, radius, xs, ys);
  Fill_Model_Points(72, xs, ys);
}

void Pix_Polygon(int count, const double* xs, const double* ys) {
  // The closing segment reads index count - 1, so an empty outline has to stop here.
  if (count <= 0) return;
  for (int i = 0; i + 1 < count; ++i) Pix_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  Pix_Line(xs[count - 1], ys[count - 1], xs[0], ys[0]);
}

void Pix_Fill_Polygon(int count, const double* xs, const double* ys) { Fill_Model_Points(count, xs, ys); }
