// Bolts in plan view (washer, head, dashed shank) and in side view (shank, washers, head, nut and
// the bolt's end).
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "drawings/detail_primitives.h"
#include "drawings/detail_symbols.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"

namespace {

// Draws bolts into the current print list, mostly as filled polygons with outlines. The side views
// share one layout: a head or nut is built upright, growing from its near face toward smaller y,
// then turned by a quarter for kinds 0 and 2 or by a free angle in the rotated variants. Within a
// bolt the shank comes first and the washers, head, stub and nut are painted over or against it,
// so the order of calls matters. The helpers change the current plot colour; the side-view entry
// points save and restore the plot state around them.
constexpr double kPi = std::numbers::pi;
constexpr int kGrey = 2;
constexpr int kWasherColour = 13;

int Outline_Colour(int line_switch, int fill_colour) { return line_switch >= 0 ? 0 : fill_colour; }

// Kinds 0 and 2 lie along x: the offset (dx, dy) of a kind-1 point becomes (-dy, dx).
void Quarter_Turn(double x, double y, int n, double* px, double* py) {
  for (int i = 0; i < n; ++i) {
    // Both offsets are taken before either coordinate is overwritten. A point 10 toward smaller y,
    // offset (0, -10), lands at (10, 0), so upright parts come to grow toward larger x.
    const double dx = px[i] - x, dy = py[i] - y;
    px[i] = x - dy;
    py[i] = y + dx;
  }
}

bool Along_X(int kind) { return kind == 0 || kind == 2; }
bool Known_Kind(int kind) { return kind >= 0 && kind <= 3; }

void Fill_And_Outline(int n, const double* x, const double* y, int fill_colour, int fill_number,
                      int outline) {
  Set_Plot_Colour(fill_colour);
  Plot_Fill_Colour(fill_number);
  Plot_Filled_Polygon(n, x, y);
  // The outline colour stays current on return, and Draw_Hex_Side draws its face edges with it.
  // Callers restore the state themselves.
  Set_Plot_Colour(outline);
  Plot_Polyline(n, x, y);
}

// The eight corners of a head or nut of the kind-1 layout about (x, y) with the chamfer inset.
void Hex_Corners(double x, double y, double a, double b, double c, double w, double inset,
                 double* px, double* py) {
  // From the near face at y the heights c, a and b stack toward smaller y: with y = 0, c = 0, a =
  // 8, b = 2 the body ends at -8 and the far face lies at -10. A zero b or c leaves that end flat,
  // its inset corners lying on the face line.
  const double h = w / 2.0, far = y - c - a - b;
  const double cx[8] = {x - h, x - h, x - h + inset, x + h - inset, x + h, x + h, x + h - inset,
                        x - h + inset};
  const double cy[8] = {y - c, y - c - a, far, far, y - c - a, y - c, y, y};
  for (int i = 0; i < 8; ++i) {
    px[i] = cx[i];
    py[i] = cy[i];
  }
}

void Washer(double x1, double y1, double x2, double y2, int colour, int fill_number, int outline) {
  Draw_Filled_Rectangle(x1, y1, x2, y2, colour, fill_number, 1, outline);
}

// The side view along x (kinds 0 and 2): head, nut and end between the faces over the shank.
void Bolt_Along_X(double x1, double y1, double x2, double y2, double p1, double p2, double p3,
                  double p4, double p5, double p6, double p7, int kind, int fill_colour,
                  int fill_number, int line_switch) {
  const int outline = Outline_Colour(line_switch, fill_colour);
  const int washer = line_switch >= 0 ? kWasherColour : fill_colour;
  Plot_Filled_Box(x1 + p5, y1 - p1, x2 - p6, y2 + p1);
  Plot_Coloured_Line(x1 + p5, y1 - p1, x2 - p6, y1 - p1, outline, 1);
  Plot_Coloured_Line(x1 + p5, y2 + p1, x2 - p6, y2 + p1, outline, 1);
  if (kind == 0) {
    if (p5 > 0.1) Washer(x1, y1 - p7, x1 + p5, y2 + p7, washer, fill_number, outline);
    Draw_Hex_Side(0, fill_colour, fill_number, x1 + p5, y1, 0.8 * p3, 0.2 * p3, 0.0, 2.0 * p2,
                  line_switch);
    if (p6 > 0.1) Washer(x2 - p6, y1 - p7, x2, y2 + p7, washer, fill_number, outline);
    // The nut grows toward larger x up to its washer, the stub the other way. With x2 = 100, p6 =
    // 3, p4 = 8 the nut covers 89 to 97 and the straight part of the stub 89 to 85.
    const double nut = x2 - p6 - p4;
    Draw_Bolt_End_Side(0, fill_colour, fill_number, nut, y1, 2.0 * p1, 0.5 * p4, line_switch);
    Draw_Hex_Side(0, fill_colour, fill_number, nut, y1, 0.7 * p4, 0.15 * p4, 0.15 * p4, 2.0 * p2,
                  line_switch);
  } else {
    if (p5 > 0.1) Washer(x2 - p5, y1 - p7, x2, y2 + p7, washer, fill_number, outline);
    // The turned shape still grows toward larger x, so it starts one head height before the washer
    // and its chamfer moves to the near end: x2 = 100, p5 = 3, p3 = 10 gives the chamfer 87 to 89
    // and the body 89 to 97.
    Draw_Hex_Side(2, fill_colour, fill_number, x2 - p5 - p3, y1, 0.8 * p3, 0.0, 0.2 * p3,
                  2.0 * p2, line_switch);
    if (p6 > 0.1) Washer(x1, y1 - p7, x1 + p6, y2 + p7, washer, fill_number, outline);
    const double nut = x1 + p6;
    Draw_Bolt_End_Side(2, fill_colour, fill_number, nut + p4, y1, 2.0 * p1, -0.5 * p4,
                       line_switch);
    Draw_Hex_Side(2, fill_colour, fill_number, nut, y1, 0.7 * p4, 0.15 * p4, 0.15 * p4, 2.0 * p2,
                  line_switch);
  }
}

// Cosine and sine of the angle, exact within 0.001 of 0 and of pi.
void Exact_Turn(double angle, double* c, double* s) {
  *c = std::cos(angle);
  *s = std::sin(angle);
  // In floating point sin(kPi) is about 1e-16, not 0, which would leave straight edges minutely
  // askew. The test is on the angle as passed, without taking off full turns.
  if (std::fabs(angle) < 0.001) {
    *c = 1.0;
    *s = 0.0;
  } else if (std::fabs(angle - kPi) < 0.001) {
    *c = -1.0;
    *s = 0.0;
  }
}

// A rectangle of the rotated side view along the local x axis, turned about (x, y).
void Turned_Box(double x, double y, double xa, double xb, double half, double angle, double* px,
                double* py) {
  // Corners 0-1 and 2-3 are the long edges; Draw_Bolt_Side_Rotated relies on this order to outline
  // just those two on the shank.
  const double cx[4] = {xa, xb, xb, xa};
  const double cy[4] = {y - half, y - half, y + half, y + half};
  for (int i = 0; i < 4; ++i) {
    px[i] = cx[i];
    py[i] = cy[i];
  }
  Rotate_Points_4(x, y, px, py, angle);
}

}  // namespace

void Draw_Bolt_Plan(double x, double y, double r1, double r2, double r3, int fill_colour,
                    int fill_number, int line_colour, int pen) {
  const int F = fill_colour < 0 ? 0 : fill_colour, L = line_colour, N = fill_number;
  if (r3 > 0.1) Draw_Circle_Polygon(L < 0 ? F : L, 59, pen, x, y, r3, L < 0 ? kGrey : L);
  // The outline of the head and the shank circle is grey without a line colour; otherwise it takes
  // the filling colour when a shank is drawn and the line colour when none is.
  const int Q = L < 0 ? kGrey : (r1 > 0.1 ? F : L);
  if (r2 > 0.1) Draw_Hexagon(F, N, pen, x, y, r2, Q);
  if (r1 > 0.1) {
    // The dash pattern goes directly into the print list and holds for the circle after it; the
    // second record returns to type 0. The circle has filling colour -1, so the head stays visible
    // inside it.
    Fprintf_If_Open(Plot_State.print_list, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
    Draw_Circle_Polygon(-1, N, pen, x, y, r1, Q);
    Fprintf_If_Open(Plot_State.print_list, " 38 %d %s %d\n", 0, " ", 0);
  }
}

void Draw_Bolt_Plan_Outline(double x, double y, double r1, double r2, double r3, int pen,
                            int line_colour) {
  if (r3 > 0.1) Draw_Circle_Polygon(-1, -1, pen, x, y, r3, line_colour);
  if (r2 > 0.1) Draw_Hexagon(-1, -1, pen, x, y, r2, line_colour);
  if (r1 > 0.1) Draw_Circle_Polygon(-1, -1, pen, x, y, r1, line_colour);
}

void Draw_Circle_Polygon_If(double x, double y, double r, int fill_colour, int fill_number,
                            int pen, int line_colour) {
  if (r > 0.1) Draw_Circle_Polygon(fill_colour, fill_number, pen, x, y, r, line_colour);
}

void Draw_Bolt_End_Side(int kind, int fill_colour, int fill_number, double x, double y, double w,
                        double h, int line_switch) {
  if (!Known_Kind(kind)) return;
  // The chamfer follows the sign of h, so the tip lies beyond the straight part either way: w = 20
  // puts it at offset 8 for h = 5 and at -8 for h = -5.
  const double e = h >= 0.0 ? 0.15 * w : -0.15 * w;
  double px[6] = {x - w / 2.0, x - w / 2.0, x - 0.35 * w, x + 0.35 * w, x + w / 2.0, x + w / 2.0};
  double py[6] = {y, y + h, y + h + e, y + h + e, y + h, y};
  if (Along_X(kind)) Quarter_Turn(x, y, 6, px, py);
  Plot_Save_State();
  Fill_And_Outline(6, px, py, fill_colour, fill_number, Outline_Colour(line_switch, fill_colour));
  Plot_Restore_State();
}

void Draw_Hex_Side(int kind, int fill_colour, int fill_number, double x, double y, double a,
                   double b, double c, double w, int line_switch) {
  if (!Known_Kind(kind)) return;
  double px[8], py[8];
  Hex_Corners(x, y, a, b, c, w, w / 12.0, px, py);
  // The face edges at w/4 and their chamfer lines, as segments.
  double lx[10][2], ly[10][2];
  // Ten segments are the exact maximum: two sides, with one edge, two far and two near chamfer
  // lines per side. A further line needs larger arrays.
  int lines = 0;
  auto segment = [&](double xa, double ya, double xb, double yb) {
    lx[lines][0] = xa;
    ly[lines][0] = ya;
    lx[lines][1] = xb;
    ly[lines][1] = yb;
    ++lines;
  };
  for (double side : {-1.0, 1.0}) {
    // A regular hexagon measuring w across its corners shows its middle face w / 2 wide, hence an
    // edge at w / 4 on either side.
    const double ex = x + side * w / 4.0;
    segment(ex, y - c, ex, y - c - a);
    if (b > 0.0) {
      segment(ex, y - c - a, ex - w / 12.0, y - c - a - b);
      segment(ex, y - c - a, ex + w / 12.0, y - c - a - b);
    }
    if (c > 0.0) {
      segment(ex, y - c, ex - w / 12.0, y);
      segment(ex, y - c, ex + w / 12.0, y);
    }
  }
  if (Along_X(kind)) {
    Quarter_Turn(x, y, 8, px, py);
    for (int i = 0; i < lines; ++i) {
      Quarter_Turn(x, y, 1, &lx[i][0], &ly[i][0]);
      Quarter_Turn(x, y, 1, &lx[i][1], &ly[i][1]);
    }
  }
  const int outline = Outline_Colour(line_switch, fill_colour);
  Plot_Save_State();
  Fill_And_Outline(8, px, py, fill_colour, fill_number, outline);
  for (int i = 0; i < lines; ++i) Plot_Line(lx[i][0], ly[i][0], lx[i][1], ly[i][1]);
  Plot_Restore_State();
}

void Draw_Bolt_Side(double x1, double y1, double x2, double y2, double p1, double p2, double p3,
                    double p4, double p5, double p6, double p7, int kind, int fill_colour,
                    int fill_number, int line_switch) {
  const int outline = Outline_Colour(line_switch, fill_colour);
  const int washer = line_switch >= 0 ? kWasherColour : fill_colour;
  Plot_Save_State();
  Set_Plot_Colour(fill_colour);
  Plot_Fill_Colour(fill_number);
  if (kind == 1 || kind == 3) {
    // p5 belongs to the head and p6 to the nut. The head sits at y1 in kind 1 and at y2 in kind 3,
    // hence the swap.
    const double top = kind == 1 ? p5 : p6, bottom = kind == 1 ? p6 : p5;
    Plot_Filled_Box(x1 - p1, y1 - top, x2 + p1, y2 + bottom);
    Plot_Coloured_Line(x1 - p1, y1 - top, x1 - p1, y2 + bottom, outline, 1);
    Plot_Coloured_Line(x2 + p1, y1 - top, x2 + p1, y2 + bottom, outline, 1);
  }
  if (kind == 1) {
    if (p5 > 0.1) Washer(x1 - p7, y1, x2 + p7, y1 - p5, washer, fill_number, outline);
    Draw_Hex_Side(1, fill_colour, fill_number, x1, y1 - p5, 0.8 * p3, 0.2 * p3, 0.0, 2.0 * p2,
                  line_switch);
    if (p6 > 0.1) Washer(x1 - p7, y2, x2 + p7, y2 + p6, washer, fill_number, outline);
    // This is the nut's outer face, because the shape grows toward smaller y: y2 = 40, p6 = 3, p4
    // = 8 gives 51, and the nut fills 51 back to 43.
    const double nut = y2 + p6 + p4;
    Draw_Bolt_End_Side(1, fill_colour, fill_number, x1, nut, 2.0 * p1, 0.5 * p3, line_switch);
    Draw_Hex_Side(1, fill_colour, fill_number, x1, nut, 0.7 * p4, 0.15 * p4, 0.15 * p4, 2.0 * p2,
                  line_switch);
  } else if (kind == 3) {
    if (p5 > 0.1) Washer(x1 - p7, y2, x2 + p7, y2 + p5, washer, fill_number, outline);
    Draw_Hex_Side(3, fill_colour, fill_number, x1, y2 + p5 + p3, 0.8 * p3, 0.0, 0.2 * p3,
                  2.0 * p2, line_switch);
    if (p6 > 0.1) Washer(x1 - p7, y1, x2 + p7, y1 - p6, washer, fill_number, outline);
    Draw_Bolt_End_Side(3, fill_colour, fill_number, x1, y1 - p6 - p4, 2.0 * p1, -0.5 * p4,
                       line_switch);
    Draw_Hex_Side(3, fill_colour, fill_number, x1, y1 - p6, 0.7 * p4, 0.15 * p4, 0.15 * p4,
                  2.0 * p2, line_switch);
  } else if (Along_X(kind)) {
    Bolt_Along_X(x1, y1, x2, y2, p1, p2, p3, p4, p5, p6, p7, kind, fill_colour, fill_number,
                 line_switch);
  }
  Plot_Restore_State();
}

void Draw_Hex_Side_Rotated(int fill_colour, int fill_number, int line_switch, double x, double y,
                           double a, double b, double c, double w, double angle) {
  double px[8], py[8];
  // The inset is cut to whole units: w = 30 gives 2, and a positive w below 12 gives 0, which
  // makes a chamfered end as wide as the body.
  Hex_Corners(x, y, a, b, c, w, std::trunc(w / 12.0), px, py);
  double lx[4] = {x - w / 4.0, x - w / 4.0, x + w / 4.0, x + w / 4.0};
  double ly[4] = {y - c, y - c - a, y - c, y - c - a};
  double co = 0.0, si = 0.0;
  // Three quarter turns bring the upright shape, which grows toward smaller y, onto the positive x
  // direction at angle 0.
  Exact_Turn(angle + 3.0 * kPi / 2.0, &co, &si);
  auto turn = [&](double* qx, double* qy, int n) {
    for (int i = 0; i < n; ++i) {
      const double dx = qx[i] - x, dy = qy[i] - y;
      qx[i] = x + dx * co + dy * si;
      qy[i] = y + dy * co - dx * si;
    }
  };
  turn(px, py, 8);
  turn(lx, ly, 4);
  Plot_Save_State();
  Fill_And_Outline(8, px, py, fill_colour, fill_number, Outline_Colour(line_switch, fill_colour));
  Plot_Line(lx[0], ly[0], lx[1], ly[1]);
  Plot_Line(lx[2], ly[2], lx[3], ly[3]);
  Plot_Restore_State();
}

void Draw_Bolt_Side_Rotated(double x, double y, double L, double p1, double p2, double p3,
                            double p4, double p5, double p6, double p7, double angle,
                            int fill_colour, int fill_number, int line_switch) {
  const int outline = Outline_Colour(line_switch, fill_colour);
  const int washer = line_switch >= 0 ? kWasherColour : fill_colour;
  double px[4], py[4];
  Plot_Save_State();
  Set_Plot_Colour(fill_colour);
  Plot_Fill_Colour(fill_number);
  Turned_Box(x, y, x + p5, x - L - p6, p1, angle, px, py);
  Plot_Filled_Polygon(4, px, py);
  Plot_Coloured_Line(px[0], py[0], px[1], py[1], outline, 1);
  Plot_Coloured_Line(px[2], py[2], px[3], py[3], outline, 1);
  auto washer_box = [&](double xa, double xb) {
    Turned_Box(x, y, xa, xb, p7, angle, px, py);
    Set_Plot_Colour(washer);
    Plot_Filled_Polygon(4, px, py);
    Set_Plot_Colour(outline);
    Plot_Polyline(4, px, py);
    Set_Plot_Colour(fill_colour);
  };
  if (p5 > 0.0) washer_box(x, x + p5);
  double hx = x + p5, hy = y;
  // The base point is turned about (x, y), then the head about its own base by the same angle;
  // together this moves the head rigidly with the shank.
  Rotate_Point(x, y, &hx, &hy, angle);
  Draw_Hex_Side_Rotated(fill_colour, fill_number, line_switch, hx, hy, 0.8 * p3, 0.4 * p3, 0.0,
                        2.0 * p2, angle);
  if (p6 > 0.0) washer_box(x - L, x - L - p6);
  double ex = x - L - p6 - p4, ey = y;
  Rotate_Point(x, y, &ex, &ey, angle);
  const double w = 2.0 * p1, h = 0.5 * p4, e = 0.15 * w;
  double sx[6] = {ex - w / 2.0, ex - w / 2.0, ex - 0.35 * w, ex + 0.35 * w, ex + w / 2.0, ex + w / 2.0};
  double sy[6] = {ey, ey + h, ey + h + e, ey + h + e, ey + h, ey};
  // The stub is built toward larger y; this turn sends it toward smaller x at angle 0, away from
  // the head.
  Rotate_Points_6(ex, ey, sx, sy, angle + 3.0 * kPi / 2.0);
  Plot_Save_State();
  Fill_And_Outline(6, sx, sy, fill_colour, fill_number, outline);
  Plot_Restore_State();
  double nx = x - L - p6, ny = y;
  Rotate_Point(x, y, &nx, &ny, angle);
  // The extra half turn makes the nut grow away from the head: at angle 0 it runs from x - L - p6
  // to x - L - p6 - p4, where the stub begins.
  Draw_Hex_Side_Rotated(fill_colour, fill_number, line_switch, nx, ny, 0.7 * p4, 0.15 * p4,
                        0.15 * p4, 2.0 * p2, angle + kPi);
  Plot_Restore_State();
}
