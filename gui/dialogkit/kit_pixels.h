// Pixel rounding shared by the units of the drawing kit.
#pragma once

#include <climits>
#include <cmath>

#include "gui/dialogkit/pixel_drawing.h"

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

// The screen pixel of a model point of the kit's transform.
inline void _Kit_Model_Pixels(double x, double y, int* px, int* py) {
  _Pix_Transform_Point(&x, &y);
  *px = _Kit_Round(x);
  *py = _Kit_Round(y);
}
