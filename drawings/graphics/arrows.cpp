// The arrows of the print-list drawings.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>

#include "base/toollib/angles.h"
#include "base/toollib/rounding.h"
#include "drawings/plot_arrows.h"
#include "drawings/plot_graphics.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Points of the arrow's local frame (tip at the origin, x from the tail to the tip) turned by
// the direction and moved to the tip.
void Place(double* x, double* y, int n, double tip_x, double tip_y, double angle) {
  // The turn happens about the local origin, which is the tip, and the second call then shifts
  // without turning.
  Transform_Points_Back(x, y, n, 0.0, 0.0, angle, 1.0);
  Transform_Points_Back(x, y, n, tip_x, tip_y, 0.0, 1.0);
}

// The arrow's records by kind between the caller's save and restore; P5 given back when asked.
void Arrow_Records(double tip_x, double tip_y, double angle, double s, double h, double w,
                   int kind, double* label_x = nullptr, double* label_y = nullptr) {
  // In order: tip, two head corners, tail, middle of the head's base, label anchor one head width
  // behind the tail. With s = 10, h = 2 and w = 1 the corners are (-2, -0.5) and (-2, 0.5), the
  // tail (-10, 0) and the anchor (-11, 0).
  double x[6] = {0.0, -h, -h, -s, -h, -s - w};
  double y[6] = {0.0, -w / 2.0, w / 2.0, 0.0, 0.0, 0.0};
  Place(x, y, 6, tip_x, tip_y, angle);
  // Kind 0 is a shaft to the tip with two open barbs, kind 1 an outlined head, kind 2 a filled
  // one. Another kind draws nothing but still yields the label anchor.
  switch (kind) {
    case 0:
      Plot_Line(x[0], y[0], x[3], y[3]);
      Plot_Line(x[0], y[0], x[1], y[1]);
      Plot_Line(x[0], y[0], x[2], y[2]);
      break;
    case 1:
      // The shaft stops at the head's base, so it does not run through the outlined head.
      Plot_Line(x[4], y[4], x[3], y[3]);
      Plot_Polyline(3, x, y);
      break;
    case 2:
      Plot_Fill_Colour(55);
      Plot_Line(x[4], y[4], x[3], y[3]);
      // Without fill colours the head is dropped and the shaft stands alone.
      if (Plot_State.fill_colours) _Write_Triangle_Record(x, y);
      break;
    default:
      break;
  }
  if (label_x) *label_x = x[5];
  if (label_y) *label_y = y[5];
}

bool Has_Text(const char* text) { return text && text[0] != '\0'; }

}  // namespace

void Plot_Arrow(double tip_x, double tip_y, double angle, double shaft_length, double head_length,
                double head_width, int kind) {
  Plot_Save_State();
  Arrow_Records(tip_x, tip_y, angle, shaft_length, head_length, head_width, kind);
  Plot_Restore_State();
}

void Plot_Arrow_Labelled(double tip_x, double tip_y, double angle, double shaft_length,
                         double head_length, double head_width, int kind, double text_height,
                         const char* label) {
  while (angle < 0.0) angle += 2.0 * kPi;
  // The angle has been raised to zero or more by now, because the quadrant tests below compare
  // against positive limits.
  Plot_Save_State();
  double lx = 0.0, ly = 0.0;
  Arrow_Records(tip_x, tip_y, angle, shaft_length, head_length, head_width, kind, &lx, &ly);
  if (Has_Text(label)) {
    std::FILE* list = Plot_State.print_list;
    Fprintf_If_Open(list, " 13 %lf\n", text_height);
    Fprintf_If_Open(list, " 8 %d\n", 6);
    Plot_State.text_angle = 0.0;
    // The text away from the tail: ending at, above, starting at or below its anchor.
    int horizontal = 2, vertical = 4;
    // The sectors are a quarter turn wide and centred on the axis directions. At angle 0 the tail
    // is on the left and the text ends at its anchor; at pi the tail is on the right and the text
    // starts there.
    if (angle >= kPi / 4.0 && angle < 3.0 * kPi / 4.0) {
      horizontal = 4;
      vertical = 1;
    } else if (angle >= 3.0 * kPi / 4.0 && angle < 5.0 * kPi / 4.0) {
      horizontal = 0;
      vertical = 4;
    } else if (angle >= 5.0 * kPi / 4.0 && angle < 7.0 * kPi / 4.0) {
      horizontal = 4;
      vertical = 3;
    }
    Plot_Text_At_Angle_Aligned(lx, ly, horizontal, vertical, "%s", label);
  }
  Plot_Restore_State();
}

void Plot_Arrow_Between(double tip_x, double tip_y, double tail_x, double tail_y,
                        double head_length, double head_width, int kind) {
  const double dx = tail_x - tip_x, dy = tail_y - tip_y;
  // atan2 gives the direction from tip to tail, and adding pi reverses it to the tail-to-tip
  // direction Plot_Arrow expects. Tip (10, 0) and tail (0, 0) give pi + pi, a full turn, so the
  // arrow points right with length 10. Coinciding points use pi and a shaft of length zero.
  const double angle = (dx == 0.0 && dy == 0.0 ? 0.0 : std::atan2(dy, dx)) + kPi;
  Plot_Arrow(tip_x, tip_y, angle, std::hypot(dx, dy), head_length, head_width, kind);
}

void Plot_Curved_Arrow(double centre_x, double centre_y, double radius, double start_angle,
                       double end_angle, double head_length, double head_width, int kind,
                       double text_height, const char* label) {
  Plot_Save_State();
  // The arc is passed as diameter, start in degrees and sweep in degrees: from 0 to pi/2 becomes
  // start 0, sweep 90.
  Plot_Arc(centre_x, centre_y, 2.0 * std::fabs(radius), start_angle * 180.0 / kPi,
           (end_angle - start_angle) * 180.0 / kPi);
  // The arrowhead belongs to the label; without text the arc stands alone.
  if (Has_Text(label)) {
    // The head follows the counter-clockwise tangent at the arc's end. Its shaft is as long as the
    // head and the tip lies that far ahead, so the tail meets the arc: radius 5 about the origin,
    // end angle 0 and head length 1 put the tip at (5, 1) and the tail at (5, 0).
    const double along = end_angle + kPi / 2.0;
    const double tip_x = centre_x + radius * std::cos(end_angle) + head_length * std::cos(along);
    const double tip_y = centre_y + radius * std::sin(end_angle) + head_length * std::sin(along);
    Plot_Arrow_Labelled(tip_x, tip_y, along, head_length, head_length, head_width, kind,
                        text_height, label);
  }
  Plot_Restore_State();
}

void Plot_Direction_Arrow(double x, double y, double size, double angle, const char* text) {
  const PlotState& st = Plot_State;
  Plot_Save_State();
  Fprintf_If_Open(st.print_list, " 4 %d\n", 4);
  Fprintf_If_Open(st.print_list, " 38 %d %s %d\n", 0, " ", 0);
  Plot_Fill_Colour(55);
  Fprintf_If_Open(st.print_list, " 13 %lf\n", 0.25 * size);
  Fprintf_If_Open(st.print_list, " 8 %d\n", 6);
  // Dividing by the axis scales turns drawing sizes into model lengths, so the head keeps its
  // proportions when the two scales differ.
  const double h = 0.2 * size / st.x_scale, g = 0.2 * size / st.y_scale;
  // The length uses the scale of the axis the arrow runs along, and max_scale for oblique
  // directions. Size 2 with x_scale 1 and y_scale 2 gives length 2 at angle 0 and length 1 at
  // pi/2.
  double scale = st.max_scale;
  if (angle == 0.0 || angle == kPi)
    scale = st.x_scale;
  else if (Round_To_Decimals(std::fabs(angle - kPi / 2.0), 4) == 0.0 ||
           Round_To_Decimals(std::fabs(angle - 3.0 * kPi / 2.0), 4) == 0.0)
    scale = st.y_scale;
  const double L = size / scale;
  // Here the origin is the tail. The shaft ends half a head short of the tip, inside the filled
  // triangle of points 2 to 4, and the text is anchored one head length past the tip.
  double qx[6] = {0.0, L - h / 2.0, L, L - h, L - h, L + h};
  double qy[6] = {0.0, 0.0, 0.0, g / 2.0, -g / 2.0, 0.0};
  Place(qx, qy, 6, x, y, angle);
  Plot_Line(qx[0], qy[0], qx[1], qy[1]);
  if (st.fill_colours) _Write_Triangle_Record(qx + 2, qy + 2);
  Plot_Text_At_Angle(qx[5], qy[5], text ? text : "");
  // A short cross stroke, centred on the tail, at right angles to the arrow.
  double tx[2] = {-h / 2.0, h / 2.0}, ty[2] = {0.0, 0.0};
  Place(tx, ty, 2, x, y, angle + kPi / 2.0);
  Plot_Line(tx[0], ty[0], tx[1], ty[1]);
  Plot_Restore_State();
}

void Plot_Dimension_Arrows(double x1, double y1, double x2, double y2, const char* upper,
                           const char* lower) {
  PlotState& st = Plot_State;
  Plot_Save_State();
  Fprintf_If_Open(st.print_list, " 6 %lf\n", 0.017);
  const double theta = Segment_Angle(x1, y1, x2, y2);
  const double k = 0.35 / st.max_scale;
  const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
  const double ux = std::cos(theta), uy = std::sin(theta);
  // Both texts must be non-null. An empty upper text moves the lower one into the line itself,
  // which is then broken around the middle.
  const bool gap = upper[0] == '\0';
  // Half the gap's width, growing with the text: 8 characters at max_scale 1 give 0.5, so 1.0 of
  // the line stays free.
  const double g = gap ? std::strlen(lower) * 0.0625 / st.max_scale : 0.0;
  Plot_Line(x1, y1, mx - g * ux, my - g * uy);
  Plot_Line(mx + g * ux, my + g * uy, x2, y2);
  // The barbs open 18 degrees to either side of the line; the second pair subtracts its offset
  // because it points the other way.
  for (double half : {kPi / 10.0, -kPi / 10.0})
    Plot_Line(x1 + k * std::cos(theta + half), y1 + k * std::sin(theta + half), x1, y1);
  for (double half : {kPi / 10.0, -kPi / 10.0})
    Plot_Line(x2 - k * std::cos(theta + half), y2 - k * std::sin(theta + half), x2, y2);
  Plot_Set_Text_Angle_Along(theta);
  Fprintf_If_Open(st.print_list, " 13 %lf\n", 0.25);
  const double d = 0.2 / st.y_scale;
  // (-uy, ux) is the line's left normal. For a line running to the right, the upper text moves to
  // greater y and the lower one to smaller y.
  Plot_Text_At_Angle(mx - d * uy, my + d * ux, upper);
  if (gap)
    Plot_Text_At_Angle(mx, my, lower);
  else
    Plot_Text_At_Angle(mx + d * uy, my - d * ux, lower);
  Plot_Restore_State();
}
