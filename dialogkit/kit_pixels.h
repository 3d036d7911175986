// Pixel rounding shared by the units of the drawing kit.
#pragma once

#include <climits>
#include <cmath>

#include "base/toollib/pixel_coordinates.h"
#include "dialogkit/pixel_drawing.h"

// Screen pixel of a double, rounded half away from zero (2.5 gives 3, -2.5 gives -3); values
// beyond the range of int are held at its ends and a value that is not a number gives 0.
inline int _Kit_Round(double v) {
  if (std::isnan(v)) return 0;
  const double r = v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

// The integer part of a double (the fraction cut off), held in the range of int.
inline int _Kit_Trunc(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::trunc(v);
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

// A pixel coordinate rounded as _Kit_Round, held far outside the screen (Checked_Pixel); false
// for a value that is not a number, which draws nothing.
inline bool _Kit_Pixel(double v, int* pixel) {
  return Checked_Pixel(v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5), pixel);
}

// The screen pixel of a model point of the kit's transform; false when a coordinate is not a
// number.
inline bool _Kit_Model_Pixels(double x, double y, int* px, int* py) {
  _Pix_Transform_Point(&x, &y);
  const bool x_ok = _Kit_Pixel(x, px);
  return _Kit_Pixel(y, py) && x_ok;
}

// The rectangle of a button or picture placed at (x, y), cut to whole pixels: hm 1 right-aligns
// on x, hm 4 centres on x, other: x is the left edge; v 2 puts the bottom at y, v 4 centres on y,
// other: y is the top.
inline void _Kit_Place_Box(double x, double y, double width, double height, int v, int hm, int* x1, int* y1,
                           int* x2, int* y2) {
  const double left = hm == 1 ? x - width : hm == 4 ? x - width / 2 : x;
  const double top = v == 2 ? y - height : v == 4 ? y - height / 2 : y;
  *x1 = _Kit_Trunc(left);
  *y1 = _Kit_Trunc(top);
  *x2 = _Kit_Trunc(left + width);
  *y2 = _Kit_Trunc(top + height);
}
