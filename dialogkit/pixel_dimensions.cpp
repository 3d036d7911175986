/*
 * Draws arrows, axis crosses and dimension lines by working out their points in model coordinates
 * and handing them to the drawing kit or, as pixels, straight to the graphics library. Arrows and
 * dimension lines are laid out in a frame turned so that the segment lies along x, then turned
 * back. The kit's transform has to be set first, since dimension lines take their fixed pixel
 * sizes from its scales. Pix_Dimension only makes the texts and leaves the drawing to
 * Pix_Dimension_Line.
 */
#include "dialogkit/pixel_dimensions.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include <algorithm>
#include "base/toollib/angles.h"
#include "base/toollib/rounding.h"
#include "dialogkit/kit_pixels.h"
#include "dialogkit/pixel_drawing.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// Width of a graphic text in the current settings; 0 for none.
float Graphic_Text_Width(const char* text) {
  if (!text) return 0.0f;
  float xs[4], ys[4], xe[4], ye[4];
  // The width is a difference of x values alone, so the text is measured unrotated. Character
  // height, expansion and spacing must already be set by the caller.
  pxOrnt(0.0f, 0);
  pxQGTX(text, static_cast<int>(std::strlen(text)), xs, ys, xe, ye);
  return xe[1] - xe[0];
}

void Label(double x, double y, const char* text) {
  if (!text) return;
  int X, Y;
  if (!_Kit_Model_Pixels(x, y, &X, &Y)) return;
  Pop_RFont(4096);
  pxText(X, Y, text, static_cast<int>(std::strlen(text)));
  Push_RFont();
}

}  // namespace

void Pix_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
               int filled) {
  // The width is held to the shortened length, not to the shaft: on a shaft of 4, a head of 10 by
  // 8 becomes 4 by 4.
  const double length = std::min(head_length, Point_Distance(x1, y1, x2, y2));
  const double width = std::min(head_width, length);
  const double a = Segment_Angle(x1, y1, x2, y2);
  // Index 0 is the tail and 1 the tip; 2 and 3 start at the tip and become the head's corners. A
  // shaft from (0, 0) to (10, 0) with a head of 3 by 2 gets (7, -1) and (7, 1).
  double xs[4] = {x1, x2, x2, x2}, ys[4] = {y1, y2, y2, y2};
  Transform_Points(xs, ys, 4, 0, 0, a, 1.0);
  xs[2] -= length;
  ys[2] -= width / 2;
  xs[3] -= length;
  ys[3] += width / 2;
  Transform_Points(xs, ys, 4, 0, 0, -a, 1.0);
  Pix_Line(xs[0], ys[0], xs[1], ys[1]);
  if (filled == 1) {
    Pix_Fill_Polygon(3, xs + 1, ys + 1);
  } else {
    Pix_Line(xs[2], ys[2], xs[1], ys[1]);
    Pix_Line(xs[3], ys[3], xs[1], ys[1]);
  }
}

void Pix_Axis_Cross(double x0, double y0, const char* x_label, const char* y_label, double x_length,
                    double y_length, double angle, double scale) {
  const double u = 1.0 / scale;
  double xs[2] = {0, x_length * u}, ys[2] = {0, y_length * u};
  Transform_Points_Back(xs, ys, 2, x0, y0, angle, 1.0);
  // Each arrow takes a single coordinate of the turned end point, which keeps both axes parallel
  // to the model axes.
  Pix_Arrow(xs[0], ys[0], xs[1], ys[0], 10 * u, 8 * u, 1);
  Pix_Arrow(xs[0], ys[0], xs[0], ys[1], 10 * u, 8 * u, 1);
  Label(xs[0] + 6 * u, ys[1], y_label);
  Label(xs[1], ys[0] - 6 * u, x_label);
}

void Pix_Axis_Cross_Ex(double x0, double y0, const char* x_label, const char* y_label, int, int,
                       double x_length, double y_length, double angle, double scale) {
  Pix_Axis_Cross(x0, y0, x_label, y_label, x_length, y_length, angle, scale);
}

void Pix_Dimension_Line(int mode, double x1, double y1, double x2, double y2, const char* value_text,
                        const char* raised_text, double extension) {
  pxExpF(0.7f);
  pxSpac(0.1f);
  pxChH(12.0f);
  const double w1 = Graphic_Text_Width(value_text);
  pxChH(8.4f);
  const double w2 = Graphic_Text_Width(raised_text);
  if (mode == 0) {
    double scratch = 0;
    Pix_Screen_To_Model(&scratch, &y1);
    Pix_Screen_To_Model(&scratch, &y2);
  } else if (mode == 1) {
    double scratch = 0;
    Pix_Screen_To_Model(&x1, &scratch);
    Pix_Screen_To_Model(&x2, &scratch);
  }
  const double a = Segment_Angle(x1, y1, x2, y2);
  double xs[10] = {x1, x2}, ys[10] = {y1, y2};
  Transform_Points(xs, ys, 2, 0, 0, a, 1.0);
  const double X0 = xs[0], Y0 = ys[0], X1 = xs[1], Y1 = ys[1];
  // Pixels become model lengths here. Scales may be negative, hence the absolute values: at a
  // scale of -50 the overshoot of 5 pixels is 0.1.
  const double e = 5 / std::fabs(Pix_Scale_X()), t = 10 / std::fabs(Pix_Scale_Y());
  const double o = extension / std::fabs(Pix_Scale_Y());
  const double k = X1 - X0 >= 0 ? 1.0 : -1.0;
  // Entry i goes to xs[2 + i]: 2 to 4 belong to the first end, 5 to 7 to the second, 8 and 9 are
  // the anchors of the value and the raised text.
  const double frame_x[8] = {X0, X0 - k * e, X0, X1, X1 + k * e, X1, (X0 + X1) / 2,
                             (X0 + X1) / 2 - k * (w1 + w2) / (2 * std::fabs(Pix_Scale_X()))};
  const double frame_y[8] = {Y0 - e, Y0, Y0 + o, Y1 - e, Y1, Y1 + o, Y0 + t, Y0 + t + k * o / 2};
  for (int i = 0; i < 8; ++i) {
    xs[2 + i] = frame_x[i];
    ys[2 + i] = frame_y[i];
  }
  Transform_Points(xs, ys, 10, 0, 0, -a, 1.0);
  // Converting all points before the first pxLine means that a failed conversion leaves no partial
  // dimension.
  int px[10], py[10];
  for (int i = 0; i < 10; ++i)
    if (!_Kit_Model_Pixels(xs[i], ys[i], &px[i], &py[i])) return;
  pxLine(px[3], py[3], px[6], py[6]);
  pxLine(px[2], py[2], px[4], py[4]);
  pxLine(px[5], py[5], px[7], py[7]);
  pxOrnt(static_cast<float>(std::numbers::pi - a), 0);
  pxChH(12.0f);
  if (value_text && *value_text)
    pxGBTt(px[8], py[8], px[8], py[8], value_text, static_cast<int>(std::strlen(value_text)), 210);
  pxChH(8.4f);
  if (raised_text && *raised_text)
    pxGBTt(px[9], py[9], px[9], py[9], raised_text, static_cast<int>(std::strlen(raised_text)), 210);
}

void Pix_Dimension(int mode, double x1, double y1, double x2, double y2, double extension) {
  const double length = Round_To_Decimals(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)), 3);
  // The negated comparison also returns for a NaN length.
  if (!(length >= 0.01)) return;
  const double m = 100 * length;          // centimetres
  // The small addition guards against products just below a whole number: 0.29 * 100 gives
  // 28.999999999999996 and still counts as 29.
  const double n = std::trunc(m + 0.0001);  // whole centimetres
  const double r = Round_To_Decimals(m - n, 2);
  const bool half = r >= 0.25 && r < 0.74999;
  char value[24];
  char raised[5] = "";
  // 0.365 gives "36" with a raised "5"; 0.368 leaves a remainder of 0.8 and is rounded to "37".
  if (length < 1) {
    if (half) {
      std::snprintf(value, sizeof value, "%d", static_cast<int>(n));
      std::snprintf(raised, sizeof raised, "5");
    } else {
      std::snprintf(value, sizeof value, "%.0f", m);
    }
  } else {
    // A remainder of 0.75 or more moves on to the next centimetre: 2.398 gives "2.40", while 1.135
    // stays at 113 and gives "1.13" with a raised "5".
    const double shown = Round_To_Decimals(m - 0.75 - n, 2) >= 0 ? n + 1 : n;
    std::snprintf(value, sizeof value, "%.2f", shown * 0.01);
    if (half) std::snprintf(raised, sizeof raised, "5");
  }
  Pix_Dimension_Line(mode, x1, y1, x2, y2, value, raised, extension);
}
