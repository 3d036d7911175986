/*
 * Shades a colour by splitting it into hue, saturation and lightness, scaling the lightness alone
 * and rebuilding the components. Value_Scale_Colour wraps this for palette colours: it fetches the
 * components, has them scaled in place and looks up the nearest palette entry.
 */
#include "dialogkit/colour_shades.h"

#include <algorithm>

#include "dialogkit/kit_pixels.h"
#include "platform/zuzivazevu/graphics.h"

void Scale_RGB_Lightness(int* red, int* green, int* blue, double percent) {
  const double r = *red * 0.00392156862745098, g = *green * 0.00392156862745098,
               b = *blue * 0.00392156862745098;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  const double L = (max + min) / 2;
  double H = 0, S = 0;
  const double delta = max - min;
  // Greys and black skip this block and keep hue and saturation 0, which also avoids dividing by a
  // zero delta.
  if (L > 0 && delta > 0) {
    S = max + min <= 1 ? delta / (max + min) : delta / (2 - max - min);
    const double rc = (max - r) / delta, gc = (max - g) / delta, bc = (max - b) / delta;
    double h6;
    if (r == max)
      h6 = g != min ? 1 - gc : 5 + bc;
    else if (g == max)
      h6 = b != min ? 3 - bc : 1 + rc;
    else
      h6 = r != min ? 5 - rc : 3 + gc;
    H = h6 * 0.16666666666666666;
  }
  const double lightness = (1 + percent * 0.01) * L;
  // m2 becomes the largest component and m1 the smallest, with the lightness as their mean. Pure
  // red at -50 percent has lightness 0.25 and S = 1, so m2 = 0.5, m1 = 0 and red becomes 127.5
  // before rounding.
  const double m2 = lightness <= 0.5 ? lightness * (1 + S) : lightness + S - lightness * S;
  double out[3] = {0, 0, 0};
  if (m2 > 0) {
    const double m1 = 2 * lightness - m2;
    int sextant = _Kit_Trunc(6 * H);
    double f = 6 * H - sextant;
    // Pure red arrives with h6 = 5 + 1 = 6, a full turn, and must wrap to the first sextant.
    if (sextant >= 6) {
      sextant = 0;
      f = 0;
    }
    const double up = m1 + (m2 - m1) * f, down = m2 - (m2 - m1) * f;
    const double table[6][3] = {{m2, up, m1}, {down, m2, m1}, {m1, m2, up},
                                {m1, down, m2}, {up, m1, m2}, {m2, m1, down}};
    for (int i = 0; i < 3; ++i) out[i] = table[std::clamp(sextant, 0, 5)][i];
  }
  *red = _Kit_Round(out[0] * 255);
  *green = _Kit_Round(out[1] * 255);
  *blue = _Kit_Round(out[2] * 255);
}

int Value_Scale_Colour(int colour, double percent) {
  int red = 0, green = 0, blue = 0;
  pxQCR(colour, &red, &green, &blue);
  Scale_RGB_Lightness(&red, &green, &blue, percent);
  return Nearest_RGB_Color(red, green, blue);
}
