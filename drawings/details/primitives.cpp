// The detail-drawing primitives: quarter arcs, turned points, polygons, bands, rectangles, weld
// wedges, the corner weld and the slotted hole.
#include "drawings/detail_primitives.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <numbers>
#include <vector>

#include "drawings/pixel_symbols.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Shared by the whole program through Set_Detail_Height and Detail_Height; the section detail
// takes its available height from it when choosing a scale.
int detail_height = 5;

void Pen_Record(int pen) { Fprintf_If_Open(Plot_State.print_list, " 4 %d\n", pen); }

// The cosine and sine of the angle, taken exact within 0.001 of the quarter turns asked for (the
// values a double pi gives, so that turned outlines carry no rounding of their own).
void Turn_Factors(double angle, bool full_turn, double* c, double* s) {
  struct Exact {
    double angle, cosine, sine;
  };
  // The full turn must stay last: without full_turn the search stops after three entries. The
  // angles are positive, so -90 degrees goes through cos and sin. An angle of 90.05 degrees is
  // 0.00087 away from the quarter turn and is taken as exactly 90.
  static const Exact kExact[] = {{kPi, -1.0, 1.2246467991473532e-16},
                                 {kPi / 2.0, 6.123233995736766e-17, 1.0},
                                 {3.0 * kPi / 2.0, -1.8369701987210297e-16, -1.0},
                                 {2.0 * kPi, 1.0, 0.0}};
  *c = std::cos(angle);
  *s = std::sin(angle);
  const int count = full_turn ? 4 : 3;
  for (int i = 0; i < count; ++i) {
    if (std::fabs(angle - kExact[i].angle) < 0.001) {
      *c = kExact[i].cosine;
      *s = kExact[i].sine;
      return;
    }
  }
}

// Clockwise for a positive angle with y counted upward: (1, 0) about the origin by a quarter turn
// goes to (0, -1). Angles under 0.001 radians leave the points untouched. The centre comes by
// value, so it may itself be one of the points.
void Turn(double cx, double cy, double* x, double* y, int count, double angle, bool full_turn) {
  if (count <= 0 || std::fabs(angle) < 0.001) return;
  double c = 0.0, s = 0.0;
  Turn_Factors(angle, full_turn, &c, &s);
  for (int i = 0; i < count; ++i) {
    // Both differences are taken before x[i] is overwritten, since the new y needs the old x.
    const double dx = x[i] - cx, dy = y[i] - cy;
    x[i] = cx + dx * c + dy * s;
    y[i] = cy + dy * c - dx * s;
  }
}

// Filling of a closed polygon in the palette colour and fill number.
void Fill_Polygon(int count, const double* x, const double* y, int fill_colour, int fill_number) {
  Set_Plot_Colour(fill_colour);
  Plot_Fill_Colour(fill_number);
  Plot_Filled_Polygon(count, x, y);
}

// The sides of a closed polygon as coloured lines (nothing for a negative colour or pen).
void Coloured_Sides(int count, const double* x, const double* y, int line_colour, int pen) {
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    Plot_Coloured_Line(x[i], y[i], x[j], y[j], line_colour, pen);
  }
}

// Filling and outline as for the circle polygon: after the filling the pen record 1; the outline
// takes its own pen and colour only with a pen of 0 or more.
void Fill_And_Outline(int count, const double* x, const double* y, int fill_colour,
                      int fill_number, int pen, int line_colour) {
  if (fill_colour >= 0) {
    Fill_Polygon(count, x, y, fill_colour, fill_number);
    Pen_Record(1);
  }
  // With a negative pen the outline is still drawn, in whatever pen and colour are current at that
  // moment, which after a filling means pen record 1.
  if (line_colour >= 0) {
    if (pen >= 0) {
      Pen_Record(pen);
      Set_Plot_Colour(line_colour);
    }
    Plot_Polyline(count, x, y);
  }
}

// The arrays hold 16 corners, so corners must not exceed 16; the callers pass 16 and 6. A radius
// under 0.1 returns before the state is saved, which keeps saves and restores paired.
void Round_Polygon(int corners, int fill_colour, int fill_number, int pen, double cx, double cy,
                   double r, int line_colour) {
  if (r < 0.1) return;
  double x[16], y[16];
  // The first corner is straight above the centre and the rest follow clockwise: a hexagon with r
  // 10 starts at (0, 10), then (8.66, 5).
  for (int i = 0; i < corners; ++i) {
    x[i] = cx + r * std::sin(i * 2.0 * kPi / corners);
    y[i] = cy + r * std::cos(i * 2.0 * kPi / corners);
  }
  Plot_Save_State();
  Fill_And_Outline(corners, x, y, fill_colour, fill_number, pen, line_colour);
  Plot_Restore_State();
}

// A quadrilateral filled when its colour is not negative and outlined side by side when pen and
// line colour are both not negative.
void Four_Corners(const double* x, const double* y, int fill_colour, int fill_number, int pen,
                  int line_colour) {
  Plot_Save_State();
  if (fill_colour >= 0) Fill_Polygon(4, x, y, fill_colour, fill_number);
  if (pen >= 0 && line_colour >= 0) Coloured_Sides(4, x, y, line_colour, pen);
  Plot_Restore_State();
}

}  // namespace

// Gives the points strictly inside a quarter arc; the two ends are left to the caller. The quarter
// is cut into count + 1 steps, and start counts steps from the lowest point toward the right. With
// count 3 a step is 22.5 degrees, so start 0 gives 22.5, 45 and 67.5 degrees, and start 4 gives
// the next quarter from 112.5 degrees.
void Quarter_Arc_Points(double cx, double cy, double rx, double ry, double* x, double* y,
                        int start, int count, int direction) {
  if (count < 1) return;
  const double d = kPi / 2.0 / (count + 1);
  for (int k = 0; k < count; ++k) {
    x[k] = cx + rx * std::sin((start + 1 + k) * d);
    y[k] = cy - ry * std::cos((start + 1 + k) * d);
  }
  // The same points in the opposite order, for an outline that runs through the arc the other way.
  if (direction < 0) {
    std::reverse(x, x + count);
    std::reverse(y, y + count);
  }
}

// The arrays come first here, unlike in Quarter_Arc_Points. With three points per arc the quarters
// begin at start 0, 4, 8 and 12.
void Quarter_Arc_Points3(double* x, double* y, int start, double cx, double cy, double rx,
                         double ry, int direction) {
  Quarter_Arc_Points(cx, cy, rx, ry, x, y, start, 3, direction);
}

void Rotate_Points(double cx, double cy, double* x, double* y, int count, double angle) {
  Turn(cx, cy, x, y, count, angle, true);
}

void Rotate_Points_4(double cx, double cy, double* x, double* y, double angle) {
  Turn(cx, cy, x, y, 4, angle, false);
}

void Rotate_Points_6(double cx, double cy, double* x, double* y, double angle) {
  Turn(cx, cy, x, y, 6, angle, false);
}

// Differs from Rotate_Point_Exact only near a full turn: there this one uses the computed cosine
// and sine, the other exactly 1 and 0.
void Rotate_Point(double cx, double cy, double* x, double* y, double angle) {
  Turn(cx, cy, x, y, 1, angle, false);
}

void Rotate_Point_Exact(double cx, double cy, double* x, double* y, double angle) {
  Turn(cx, cy, x, y, 1, angle, true);
}

void Draw_Circle_Polygon(int fill_colour, int fill_number, int pen, double cx, double cy,
                         double r, int line_colour) {
  Round_Polygon(16, fill_colour, fill_number, pen, cx, cy, r, line_colour);
}

void Draw_Hexagon(int fill_colour, int fill_number, int pen, double cx, double cy, double r,
                  int line_colour) {
  Round_Polygon(6, fill_colour, fill_number, pen, cx, cy, r, line_colour);
}

// Corners are placed as in Round_Polygon, but their number is open, hence the vectors. The sides
// are drawn one by one, each with the line colour and pen handed on.
void Draw_Regular_Polygon(double cx, double cy, double r, int count, int fill_colour,
                          int fill_number, int pen, int line_colour) {
  if (r < 0.1 || count < 1) return;
  std::vector<double> x(count), y(count);
  for (int i = 0; i < count; ++i) {
    x[i] = cx + r * std::sin(i * 2.0 * kPi / count);
    y[i] = cy + r * std::cos(i * 2.0 * kPi / count);
  }
  Plot_Save_State();
  if (fill_colour >= 0) Fill_Polygon(count, x.data(), y.data(), fill_colour, fill_number);
  Coloured_Sides(count, x.data(), y.data(), line_colour, pen);
  Plot_Restore_State();
}

void Draw_Outlined_Polygon(int count, const double* x, const double* y, int fill_colour,
                           int fill_number, int pen, int line_colour) {
  Plot_Save_State();
  if (fill_colour >= 0) Fill_Polygon(count, x, y, fill_colour, fill_number);
  if (pen >= 0 && line_colour >= 0 && count > 0) Coloured_Sides(count, x, y, line_colour, pen);
  Plot_Restore_State();
}

// Width and height are the two components of the end edges, not a thickness across the line. From
// (0, 0) to (10, 0) with width 0 and height 4 the corners are (0, -2), (10, -2), (10, 2) and (0,
// 2). An end edge parallel to the line would flatten the band to nothing.
void Draw_Filled_Band(double x1, double y1, double x2, double y2, double width, double height,
                      int fill_colour, int fill_number, int pen, int line_colour) {
  const double w = width / 2.0, h = height / 2.0;
  const double x[4] = {x1 - w, x2 - w, x2 + w, x1 + w};
  const double y[4] = {y1 - h, y2 - h, y2 + h, y1 + h};
  Four_Corners(x, y, fill_colour, fill_number, pen, line_colour);
}

void Draw_Filled_Rectangle(double x1, double y1, double x2, double y2, int fill_colour,
                           int fill_number, int pen, int line_colour) {
  const double x[4] = {x1, x1, x2, x2};
  const double y[4] = {y1, y2, y2, y1};
  Four_Corners(x, y, fill_colour, fill_number, pen, line_colour);
}

// The angle is in radians and turns about the centre. Here pen only decides whether there is an
// outline; the line itself is drawn with the pen already current.
void Draw_Rotated_Rectangle(double cx, double cy, double width, double height, double angle,
                            int fill_colour, int fill_number, int pen, int line_colour) {
  const double w = width / 2.0, h = height / 2.0;
  double x[4] = {cx - w, cx - w, cx + w, cx + w};
  double y[4] = {cy - h, cy + h, cy + h, cy - h};
  Rotate_Points_4(cx, cy, x, y, angle);
  Plot_Save_State();
  if (fill_colour >= 0) Fill_Polygon(4, x, y, fill_colour, fill_number);
  if (pen >= 0 && line_colour >= 0) {
    Set_Plot_Colour(line_colour);
    Plot_Polyline(4, x, y);
  }
  Plot_Restore_State();
}

// The triangle has its tip at x, y and two sides of length leg, at start and at start + sweep.
// Angles are in radians, from the right and clockwise with y counted upward, because the sine is
// subtracted.
void Draw_Filled_Wedge(double x, double y, double leg, double start, double sweep,
                       int fill_colour, int pen, int line_colour) {
  if (leg < 0.001) return;
  const double c1 = Snap_Unit_Value(std::cos(start)), s1 = Snap_Unit_Value(std::sin(start));
  const double c2 = Snap_Unit_Value(std::cos(start + sweep));
  const double s2 = Snap_Unit_Value(std::sin(start + sweep));
  const double px[3] = {x, x + leg * c1, x + leg * c2};
  const double py[3] = {y, y - leg * s1, y - leg * s2};
  Plot_Save_State();
  Fill_Polygon(3, px, py, fill_colour, 64);
  if (pen >= 0) {
    Plot_Coloured_Line(px[0], py[0], px[1], py[1], line_colour, pen);
    Plot_Coloured_Line(px[0], py[0], px[2], py[2], line_colour, pen);
    Plot_Coloured_Line(px[1], py[1], px[2], py[2], line_colour, pen);
  }
  Plot_Restore_State();
}

// Quadrants go round clockwise with y counted upward: 0 lies right and below the corner, 1 left
// and below, 2 left and above, 3 right and above. For quadrant 0 and leg 5 at the origin the other
// corners are (5, 0) and (0, -5).
void Draw_Fillet_Weld(double x, double y, double leg, int quadrant, int fill_colour, int pen,
                      int line_colour) {
  if (leg < 0.001 || quadrant < 0 || quadrant > 3) return;
  Draw_Filled_Wedge(x, y, leg, quadrant * kPi / 2.0, kPi / 2.0, fill_colour, pen, line_colour);
}

// The right angle sits at the second point, leg_1 sideways from x, y, and not at x, y itself. Kind
// 0 goes left and up, 1 right and up, 2 right and down, any other left and down.
void Draw_Corner_Weld(int corner_kind, int fill_colour, int line_colour, double x, double y,
                      double leg_1, double leg_2, double angle) {
  double dx = -leg_1, dy = -leg_2;
  switch (corner_kind) {
    case 0:
      dy = leg_2;
      break;
    case 1:
      dx = leg_1;
      dy = leg_2;
      break;
    case 2:
      dx = leg_1;
      break;
    default:
      break;
  }
  double px[3] = {x, x + dx, x + dx};
  double py[3] = {y, y, y + dy};
  // The first point is the centre of the turn, so only the two after it are passed.
  Rotate_Points(x, y, px + 1, py + 1, 2, angle);
  Plot_Save_State();
  Fill_Polygon(3, px, py, fill_colour, 64);
  Coloured_Sides(3, px, py, line_colour, 1);
  Plot_Restore_State();
}

// Length is the distance between the centres of the round ends: radius 10 and length 30 make a
// slot 50 long overall.
void Draw_Slotted_Hole(double x, double y, double radius, double length, double angle_degrees,
                       int fill_colour, int fill_number, int pen, int line_colour) {
  if (radius < 0.1 || length < radius - 0.01) return;
  double px[18], py[18];
  // Nine points run down the right end and nine up the left, so the straight sides arise between
  // points 8 and 9 and from 17 back to 0.
  for (int k = 0; k <= 8; ++k) {
    const double t = k * kPi / 8.0;
    px[k] = length / 2.0 + radius * std::sin(t);
    py[k] = radius * std::cos(t);
    px[9 + k] = -length / 2.0 - radius * std::sin(t);
    py[9 + k] = -radius * std::cos(t);
  }
  // The slot is turned while still centred on the origin and moved to x, y afterwards.
  // Rotate_Points skips turns under 0.001 radians, so angles up to about 0.057 degrees have no
  // effect either.
  if (std::fabs(angle_degrees) > 0.01) Rotate_Points(0.0, 0.0, px, py, 18, angle_degrees * kPi / 180.0);
  for (int k = 0; k < 18; ++k) {
    px[k] += x;
    py[k] += y;
  }
  Plot_Save_State();
  Fill_And_Outline(18, px, py, fill_colour, fill_number, pen, line_colour);
  Plot_Restore_State();
}

// Truncated toward zero; a value beyond the integers is held at their end.
void Set_Detail_Height(double value) {
  // The negated comparisons also catch a NaN, which ends as INT_MIN. The limits must come before
  // the cast, as converting a value outside the int range is undefined.
  if (!(value > INT_MIN)) value = INT_MIN;
  if (!(value < INT_MAX)) value = INT_MAX;
  detail_height = static_cast<int>(value);
}

int Detail_Height() { return detail_height; }
