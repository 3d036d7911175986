#include "base/toollib/pixel_coordinates.h"

#include <algorithm>
#include <cmath>

bool Checked_Pixel(double v, int* pixel) {
  if (std::isnan(v)) {
    *pixel = 0;
    return false;
  }
  *pixel = static_cast<int>(std::clamp(v, -static_cast<double>(kPixelLimit),
                                       static_cast<double>(kPixelLimit)));
  return true;
}

int Held_Pixel(double v) {
  int pixel = 0;
  Checked_Pixel(v, &pixel);
  return pixel;
}
