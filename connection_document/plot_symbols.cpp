// Small symbols of the connection document's drawings (graphic records of the print list) and of
// its on-screen sketches (pixels).
#include "connection_document/plot_symbols.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/console_output.h"
#include "drawings/pixel_symbols.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "drawings/screen_style.h"
#include "drawings/kit/kept_colour.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr double kArcStep = 11.25;  // degrees between the points of an arc
constexpr double kDegree = std::numbers::pi / 180.0;

// The record goes straight into the print list, so it takes effect for the lines and arcs written
// after it.
void Pen(int pen) { Fprintf_If_Open(Plot_State.print_list, " 4 %d\n", pen); }

// Cuts toward zero: 7.9 gives 7 and -7.9 gives -7.
int Truncated(double v) { return static_cast<int>(v); }

}  // namespace

void Plot_Circle_Symbol(double x, double y, double radius, int fill_palette_index, int fill_index,
                        int pen, int outline_palette_index) {
  // Saving and restoring bracket the pen, colour and fill changes; a return added in between would
  // skip the restore and leave them to the caller's later records.
  Plot_Save_State();
  if (fill_palette_index >= 0) {
    Set_Plot_Colour(fill_palette_index);
    Plot_Fill_Colour(fill_index);
    // The circle and the arc below take a diameter, hence the doubled radius.
    Plot_Filled_Circle(x, y, 2.0 * radius);
  }
  // A negative pen skips the outline colour as well, so the arc then appears in the fill colour
  // just set, or in the caller's colour if nothing was filled.
  if (pen >= 0) {
    Pen(pen);
    Set_Plot_Colour(outline_palette_index);
  }
  Plot_Arc(x, y, 2.0 * radius, 0.0, 360.0);
  Plot_Restore_State();
}

void Plot_Ring_Symbol(double x, double y, double r1, double r2, int n, int fill_palette_index,
                      int fill_index, int outline_switch, int outline_palette_index) {
  // Both checks stand before the state is saved, so these returns have nothing to restore. At
  // least one corner also keeps the division by n in corner valid.
  if (fill_palette_index < 0 || n < 1 || n > 64) return;
  // A single negative value only drops the outline; two of them drop the fill too.
  if (outline_switch < 0 && outline_palette_index < 0) return;
  // A hole radius of 0 or less, or one not smaller than r1, gives the full polygon instead.
  const bool ring = r2 > 0.0 && r2 < r1;
  auto corner = [&](double rho, int k, double* px, double* py) {
    const double a = 2.0 * std::numbers::pi * k / n;
    *px = x + rho * std::cos(a);
    *py = y + rho * std::sin(a);
  };
  std::vector<double> xs, ys;
  auto add = [&](double rho, int k) {
    double px = 0.0, py = 0.0;
    corner(rho, k, &px, &py);
    xs.push_back(px);
    ys.push_back(py);
  };
  for (int k = 0; k < n; ++k) add(r1, k);
  if (ring) {
    // Back to the first outer corner, then round the hole the other way, so the fill leaves it.
    add(r1, 0);
    // The way in along corner 0 is also the way out, as the polygon closes from the last inner
    // point to the first outer one. The list has 2n + 2 points: 10 for a ring of 4 corners.
    add(r2, 0);
    for (int k = n - 1; k >= 1; --k) add(r2, k);
    add(r2, 0);
  }
  Plot_Save_State();
  Set_Plot_Colour(fill_palette_index);
  Plot_Fill_Colour(fill_index);
  Plot_Filled_Polygon(static_cast<int>(xs.size()), xs.data(), ys.data());
  // The outline comes after the fill so that it lies on top. It is drawn edge by edge, not from
  // the point list, which would also draw the cut between the two contours.
  if (outline_switch >= 0 && outline_palette_index >= 0) {
    Set_Plot_Colour(outline_palette_index);
    Pen(2);
    auto edges = [&](double rho) {
      for (int k = 0; k < n; ++k) {
        double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
        corner(rho, k, &ax, &ay);
        // The remainder leads the last corner back to corner 0 and closes the contour.
        corner(rho, (k + 1) % n, &bx, &by);
        Plot_Line(ax, ay, bx, by);
      }
    };
    edges(r1);
    if (ring) edges(r2);
  }
  Plot_Restore_State();
}

void _Plot_Wide_Line(double x1, double y1, double x2, double y2, double width, int mode) {
  // The magnitude is tested, so a negative width still gives a band: its corners merely change
  // sides.
  if (std::fabs(width) < 0.01) {
    Plot_Line(x1, y1, x2, y2);
    return;
  }
  const double a = std::atan2(y2 - y1, x2 - x1), h = width / 2.0;
  // The offset (-dx, dy) is perpendicular to the line. From (0, 0) to (10, 0) with width 2, dx is
  // 0 and dy is 1, and the corners are (0, 1), (10, 1), (10, -1) and (0, -1).
  const double dx = h * std::sin(a), dy = h * std::cos(a);
  if (mode != 0) Plot_Line(x1, y1, x2, y2);
  const double xs[4] = {x1 - dx, x2 - dx, x2 + dx, x1 + dx};
  const double ys[4] = {y1 + dy, y2 + dy, y2 - dy, y1 - dy};
  Plot_Filled_Polygon(4, xs, ys);
}

void Plot_Arc_Symbol(double x, double y, double radius, double start_degrees, double sweep_degrees,
                     int fill_palette_index, int fill_index, int line_palette_index,
                     double line_width, int line_mode) {
  if (sweep_degrees < 0.001) return;
  // Start and end are each rounded to a grid step, and the sweep follows from them. A start of 0
  // with a sweep of 90 gives steps 0 to 8, nine points.
  const int first = Round_Coordinate(start_degrees / kArcStep);
  const int last = Round_Coordinate((start_degrees + sweep_degrees) / kArcStep);
  std::vector<double> xs, ys;
  for (int k = first; k <= last; ++k) {
    const double a = k * kArcStep * kDegree;
    // Cosine is subtracted and sine added: 0 degrees gives (x - radius, y), 90 degrees gives (x, y
    // + radius).
    xs.push_back(x - radius * std::cos(a));
    ys.push_back(y + radius * std::sin(a));
  }
  const int count = static_cast<int>(xs.size());
  Plot_Save_State();
  if (fill_palette_index >= 0) {
    Set_Plot_Colour(fill_palette_index);
    Plot_Fill_Colour(fill_index);
    // The arc's centre is not among the points, so the polygon closes along the chord and not as a
    // sector.
    Plot_Filled_Polygon(count, xs.data(), ys.data());
  }
  if (line_palette_index >= 0) {
    Set_Plot_Colour(line_palette_index);
    // The pieces of a wide line are filled polygons themselves; without a fill index of their own
    // they would take over the segment's.
    Plot_Fill_Colour(64);
    for (int k = 1; k < count; ++k)
      _Plot_Wide_Line(xs[k - 1], ys[k - 1], xs[k], ys[k], line_width, line_mode);
  }
  Plot_Restore_State();
}

void Plot_Diameter_Label(double x, double y, int count, double diameter_cm, double value) {
  const double D = 10.0 * diameter_cm;
  if (D < 0.0 || diameter_cm < 0.001) return;
  // Stands before the state is saved, like the other returns of this function.
  if (count == 0 && value < 0.01) return;
  const int whole = Round_Coordinate(D);
  // Decides between whole millimetres and one decimal: 1.6 cm gives 16, 1.65 cm gives 16.5.
  const bool is_whole = std::fabs(D - whole) <= 0.01;
  // A value of exactly 0.01 passes the check above but counts as none here, so with a count of 0
  // it ends in the last branch.
  const bool with_value = value > 0.01;
  char label[96] = "";
  const char* blanks = nullptr;
  if (count >= 1 && with_value) {
    // The value takes its decimals from the diameter: 12.56 is written as 13 beside 16, but as
    // 12.6 beside 16.5.
    if (is_whole) std::snprintf(label, sizeof label, "%dî%d/%.0lf"_cp, count, whole, value);
    else std::snprintf(label, sizeof label, "%dî%.1lf/%.1lf"_cp, count, D, value);
    // The background's width follows the label's form, not its measured length; a decimal adds one
    // blank.
    blanks = is_whole ? "    " : "     ";
  } else if (count >= 1) {
    if (is_whole) std::snprintf(label, sizeof label, "%dî%d"_cp, count, whole);
    else std::snprintf(label, sizeof label, "%dî%.1lf"_cp, count, D);
    blanks = is_whole ? "   " : "    ";
  } else if (with_value) {
    if (is_whole) std::snprintf(label, sizeof label, "î%d/%.0lf"_cp, whole, value);
    else std::snprintf(label, sizeof label, "î%.1lf/%.1lf"_cp, D, value);
    blanks = is_whole ? "   " : "    ";
  } else {
    return;  // a negative count without a value: no label form fits
  }
  Plot_Save_State();
  // The blanks are the background and have to come before the label, which would otherwise be
  // covered.
  Plot_Framed_Text(x, y, 0.2, blanks);
  Set_Plot_Colour(Plot_Palette.text_colour);
  Plot_Text_Centred(x, y, label);
  Plot_Restore_State();
}

void Draw_Pixel_Root_Fillet(int x, int y, int radius, int orientation, int fill_colour,
                            int line_width) {
  // The arc's centre lies one radius off both faces; its ends touch the faces.
  const int sx = orientation == 0 || orientation == 3 ? 1 : -1;
  // With y running downward, +1 puts the centre below the corner. An orientation outside 0 to 3
  // acts like 1, since both signs become -1.
  const int sy = orientation == 2 || orientation == 3 ? 1 : -1;
  const double cx = x + sx * radius, cy = y + sy * radius;
  // The corner itself and the nine arc points from 0 to 90 degrees.
  int xs[10], ys[10];
  xs[0] = x;
  ys[0] = y;
  for (int k = 0; k <= 8; ++k) {
    const double a = k * kArcStep * kDegree;
    // For orientation 0 at (100, 100) with radius 20 the centre is (120, 80); the arc runs from
    // (120, 100) on the horizontal face to (100, 80) on the vertical one.
    xs[k + 1] = Truncated(cx - sx * radius * std::sin(a));
    ys[k + 1] = Truncated(cy - sy * radius * std::cos(a));
  }
  // Has to be a named object: a temporary would end on this line, before the colour is changed.
  const _KeptColour kept;
  if (fill_colour >= 0) {
    pxFgc(fill_colour);
    pxFill(10, xs, ys);
  }
  if (line_width >= 0) {
    // Both straight edges are drawn before black is set; moved below it, they would lose the fill
    // colour.
    pxTkLn(x, y, xs[1], ys[1], line_width);
    pxTkLn(x, y, xs[9], ys[9], line_width);
    pxFgc(Screen_Style.black);
    for (int k = 1; k < 9; ++k) pxTkLn(xs[k], ys[k], xs[k + 1], ys[k + 1], line_width);
  }
}

namespace {

// A filled arrowhead with its tip at (tx, ty) pointing along the unit direction (ux, uy).
void Arrowhead(double tx, double ty, double ux, double uy) {
  // The head is 15 pixels long and 10 wide at its base. With the tip at (100, 50) and direction
  // (1, 0) the base corners are (85, 55) and (85, 45).
  const double bx = tx - 15.0 * ux, by = ty - 15.0 * uy;
  const double px = -uy * 5.0, py = ux * 5.0;
  pxTri(Round_Coordinate(tx), Round_Coordinate(ty), Round_Coordinate(bx + px),
        Round_Coordinate(by + py), Round_Coordinate(bx - px), Round_Coordinate(by - py));
}

}  // namespace

void Draw_Pixel_Moment_Arrow(int x, int y, int size, int direction, const char* text,
                             double angle) {
  const int r = size / 2;
  const double s = Snap_Unit_Value(std::sin(angle)), c = Snap_Unit_Value(std::cos(angle));
  // At angle 0 the chord is vertical: size 40 at (100, 100) runs from (100, 80) to (100, 120).
  const int x1 = Round_Coordinate(x - r * s), y1 = Round_Coordinate(y - r * c);
  const int x2 = Round_Coordinate(x + r * s), y2 = Round_Coordinate(y + r * c);
  const int bulge = Round_Coordinate(0.8 * r);
  pxArc(bulge, r, x, y, x1, y1, x2, y2, 1);
  // Repeating the arc with one half-axis changed by a pixel thickens the line while the chord's
  // ends stay the same.
  pxArc(bulge + 1, r, x, y, x1, y1, x2, y2, 1);
  pxArc(bulge, r - 1, x, y, x1, y1, x2, y2, 1);
  // A size of 1 or less halves to 0 or less; leaving here avoids the division by r below, and
  // neither head nor text is drawn.
  if (r <= 0) return;
  // The arc leaves the chord perpendicular to it on the side of (-(y2 - y1), x2 - x1); the head
  // points along that tangent into its end, turned by 10 degrees towards the chord.
  const double ux = (x2 - x1) / (2.0 * r), uy = (y2 - y1) / (2.0 * r);  // along the chord
  const double nx = -uy, ny = ux;                                       // towards the bulge
  const double turn = 10.0 * kDegree;
  double tx = 0.0, ty = 0.0, dx = 0.0, dy = 0.0;
  if (direction == 0) {  // the turn runs from the end over the bulge back into the start
    tx = x1;
    ty = y1;
    // In the example of size 40 at angle 0 the bulge lies to the left, and the head at the start
    // points along about (0.98, -0.17).
    dx = -nx * std::cos(turn) - ux * std::sin(turn);
    dy = -ny * std::cos(turn) - uy * std::sin(turn);
  } else {
    tx = x2;
    ty = y2;
    dx = -nx * std::cos(turn) + ux * std::sin(turn);
    dy = -ny * std::cos(turn) + uy * std::sin(turn);
  }
  Arrowhead(tx, ty, dx, dy);
  if (text) {
    const int ix = Round_Coordinate(tx), iy = Round_Coordinate(ty);
    pxBTxt(ix, iy, ix, iy, text, static_cast<int>(std::strlen(text)), 18);
  }
}

void Draw_Pixel_Force_Arrow(int x, int y, int length, int end, const char* text, double angle) {
  // Taking off half a turn swaps the shaft's two ends, so the chosen end swaps too and the arrow
  // looks the same: an angle of pi with end 0 becomes angle 0 with end 1. The margin of 0.001
  // leaves a right angle as it is, and negative angles are not changed.
  while (angle > std::numbers::pi / 2.0 + 0.001) {
    angle -= std::numbers::pi;
    end = end == 0 ? 1 : 0;
  }
  const double r = length / 2.0;
  const double s = Snap_Unit_Value(std::sin(angle)), c = Snap_Unit_Value(std::cos(angle));
  // The sine is subtracted for the second end because y runs downward, so a positive angle raises
  // that end.
  const double ax = x - r * c, ay = y + r * s, bx = x + r * c, by = y - r * s;
  pxTkLn(Round_Coordinate(ax), Round_Coordinate(ay), Round_Coordinate(bx), Round_Coordinate(by), 2);
  // The head's tip stands 5 pixels beyond the chosen end, pointing away from the shaft.
  const double ux = end == 0 ? c : -c, uy = end == 0 ? -s : s;
  // Five pixels beyond the end, a head of 15 pixels still overlaps the shaft by 10 and leaves no
  // gap.
  const double tx = (end == 0 ? bx : ax) + 5.0 * ux, ty = (end == 0 ? by : ay) + 5.0 * uy;
  Arrowhead(tx, ty, ux, uy);
  // The text starts 5 pixels to the right of the tip, also when the head points left.
  if (text)
    pxText(Round_Coordinate(tx + 5.0), Round_Coordinate(ty), text,
           static_cast<int>(std::strlen(text)));
}
