// The pixel symbols of the screen drawing of sections.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "drawings/pixel_symbols.h"
#include "drawings/kit/kept_colour.h"
#include "drawings/screen_style.h"
#include "drawings/screen_symbols.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// Computes integer pixel corners for the symbols of section drawings (circles, hexagons,
// triangles, slots, bolts) and paints them. Plain shapes lay out their corners around an anchor,
// turn them with _Rotate_Points where needed and hand them to Filled_Outlined, where a negative
// fill or line switches that half off. Stubs and the heads from Head_Points go through Bolt_Part
// instead, which paints both halves every time. While _Note_Filled_Shapes has set a list, polygons
// passing through Note_Shape are also copied into it. y grows downward, and rotation angles are in
// radians, counterclockwise as seen, unless a name says degrees.
constexpr double kPi = std::numbers::pi;

int R(double v) { return Round_Coordinate(v); }


// Cosine and sine of the angle; within 0.001 of a quarter turn those of the quarter itself.
void Cos_Sin(double a, double* c, double* s) {
  // Snaps to 0, 90, 180 or 270 degrees only: 1.5703 becomes pi/2, while angles near 2 pi or below
  // -0.001 are used as given. Without the snap, an error of 0.0005 would move a corner 1000 pixels
  // out by half a pixel.
  for (int k = 0; k < 4; ++k) {
    const double q = k * kPi / 2.0;
    if (std::fabs(a - q) < 0.001) a = q;
  }
  *c = std::cos(a);
  *s = std::sin(a);
}

// Borrowed, not owned: the list must stay alive until _Note_Filled_Shapes sets another one or
// null, which turns noting off.
std::vector<_FilledShape>* noted_shapes = nullptr;

// Callers pass the corners after rotation, so the list holds final pixel positions; shapes without
// a fill are left out.
void Note_Shape(int n, const int* x, const int* y, int fill) {
  if (noted_shapes == nullptr || fill < 0) return;
  _FilledShape shape;
  shape.fill = fill;
  for (int i = 0; i < n; ++i) shape.corners.emplace_back(x[i], y[i]);
  noted_shapes->push_back(std::move(shape));
}

void Filled_Outlined(int n, const int* x, const int* y, int fill, int width, int line) {
  _KeptColour kept;
  Note_Shape(n, x, y, fill);
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(n, x, y);
  }
  if ((width | line) >= 0) {
    pxFgc(line);
    for (int i = 0; i < n; ++i) pxTkLn(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], width);
  }
}

// The edge colour of the bolt parts: the line colour when the switch is not negative.
int Edge(int fill, int outline_switch, int line) { return outline_switch >= 0 ? line : fill; }

}  // namespace

// Turns the points in place about (cx, cy). With y downward, a quarter turn takes (10, 0) to (0,
// -10), from right of the centre to above it. The results are rounded, so turning the same array
// repeatedly adds up errors; start from fresh corners instead.
void _Rotate_Points(int cx, int cy, int* x, int* y, int count, double angle) {
  double c = 1.0, s = 0.0;
  Cos_Sin(angle, &c, &s);
  for (int i = 0; i < count; ++i) {
    const double dx = x[i] - cx, dy = y[i] - cy;
    x[i] = R(cx + dx * c + dy * s);
    y[i] = R(cy + dy * c - dx * s);
  }
}

void _Rotate_Four_Points(int cx, int cy, int* x, int* y, double angle) {
  _Rotate_Points(cx, cy, x, y, 4, angle);
}

void _Rotate_Point(int cx, int cy, int* x, int* y, double angle) {
  _Rotate_Points(cx, cy, x, y, 1, angle);
}

// Writes the n inner points of a quarter ellipse and leaves out both ends, which the caller has to
// supply. The angle runs clockwise from the top: n = 2 and k0 = 0 give 30 and 60 degrees, and k0 =
// 3 gives 120 and 150, the next quarter. Output starts at index 0 whatever k0 is.
void Fillet_Arc_Points(int cx, int cy, int rx, int ry, int* x, int* y, int k0, int n,
                       int direction) {
  for (int k = k0 + 1; k <= k0 + n; ++k) {
    const double t = k * (kPi / 2.0) / (n + 1);
    x[k - k0 - 1] = cx + R(rx * std::sin(t));
    y[k - k0 - 1] = cy - R(ry * std::cos(t));
  }
  if (direction < 0 && n != 1) {
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
      std::swap(x[i], x[j]);
      std::swap(y[i], y[j]);
    }
  }
}

void _Note_Filled_Shapes(std::vector<_FilledShape>* list) { noted_shapes = list; }

// A right triangle with its slanted side from (x, y) to (x - w, y + h); flag puts the right angle
// below (x, y) when 0 and left of it otherwise. Fill and line reach pxFgc without a sign test, so
// a negative value does not switch either off.
void _Draw_Corner_Triangle(int x, int y, int w, int h, double angle, int flag, int fill,
                           int line) {
  int xs[3] = {x, x - w, flag == 0 ? x : x - w};
  int ys[3] = {y, y + h, flag == 0 ? y + h : y};
  _Rotate_Points(x, y, xs, ys, 3, angle);
  Note_Shape(3, xs, ys, fill);
  _KeptColour kept;
  pxFgc(fill);
  pxFill(3, xs, ys);
  pxFgc(line);
  for (int i = 0; i < 3; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % 3], ys[(i + 1) % 3], 1);
}

void _Draw_Pixel_Circle_16(int x, int y, int r, int fill, int width, int line) {
  if (r <= 0) return;
  int xs[16], ys[16];
  for (int i = 0; i < 16; ++i) {
    const double t = i * 22.5 * kPi / 180.0;
    xs[i] = x + R(r * std::sin(t));
    ys[i] = y + R(r * std::cos(t));
  }
  Filled_Outlined(16, xs, ys, fill, width, line);
}

void _Draw_Circle_If_Positive(int x, int y, int r, int fill, int width, int line) {
  if (r > 0) _Draw_Pixel_Circle_16(x, y, r, fill, width, line);
}

void _Draw_Hexagon_Points(const int* x, const int* y, int fill, int width, int line) {
  Filled_Outlined(6, x, y, fill, width, line);
}

// r reaches to the corners, and the first corner lies straight below the centre, so the flat sides
// are left and right: r = 100 is 200 high but only about 173 wide.
void _Draw_Hexagon(int x, int y, int r, int fill, int width, int line) {
  if (r <= 0) return;
  int xs[6], ys[6];
  for (int i = 0; i < 6; ++i) {
    const double t = i * kPi / 3.0;
    xs[i] = x + R(r * std::sin(t));
    ys[i] = y + R(r * std::cos(t));
  }
  Filled_Outlined(6, xs, ys, fill, width, line);
}

void _Draw_Octagon_Points(const int* x, const int* y, int fill, int line) {
  Filled_Outlined(8, x, y, fill, line >= 0 ? 1 : -1, line);
}

void _Draw_Quad_Points(const int* x, const int* y, int fill, int width, int line) {
  Filled_Outlined(4, x, y, fill, width, line);
}

void _Draw_Polygon_Points(int count, const int* x, const int* y, int fill, int width, int line) {
  if (count > 0) Filled_Outlined(count, x, y, fill, width, line);
}

void Draw_Coloured_Line(int x1, int y1, int x2, int y2, int colour, int width) {
  if (colour < 0 || width < 0) return;
  _KeptColour kept;
  pxFgc(colour);
  pxTkLn(x1, y1, x2, y2, width);
}

// (dx, dy) is the full offset across the band, supplied by the caller and split evenly about the
// centre line. The halves truncate, so dx = 5 gives a band 4 wide.
void _Draw_Band(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width, int line) {
  const int hx = dx / 2, hy = dy / 2;
  const int xs[4] = {x1 - hx, x2 - hx, x2 + hx, x1 + hx};
  const int ys[4] = {y1 - hy, y2 - hy, y2 + hy, y1 + hy};
  Filled_Outlined(4, xs, ys, fill, width, line);
}

void Draw_Framed_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int line) {
  _KeptColour kept;
  Fill_Pixel_Rectangle(x1, y1, x2, y2, fill);
  if ((width | line) >= 0) {
    pxFgc(line);
    pxTkLn(x1, y1, x1, y2, width);
    pxTkLn(x1, y2, x2, y2, width);
    pxTkLn(x2, y2, x2, y1, width);
    pxTkLn(x2, y1, x1, y1, width);
  }
}

// Draws a triangle: one corner at (x, y) and two legs of length r at angles a and a + b. With a =
// 0, b = pi/2 and r = 10 the other corners are (x + 10, y) and (x, y - 10).
void Draw_Rotated_Filled_Polygon(int x, int y, int r, double a, double b, int fill, int width,
                                 int line) {
  const double c1 = Snap_Unit_Value(std::cos(a)), s1 = Snap_Unit_Value(std::sin(a));
  const double c2 = Snap_Unit_Value(std::cos(a + b)), s2 = Snap_Unit_Value(std::sin(a + b));
  const int xs[3] = {x, x + R(r * c1), x + R(r * c2)};
  const int ys[3] = {y, y - R(r * s1), y - R(r * s2)};
  Note_Shape(3, xs, ys, fill);
  _KeptColour kept;
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(3, xs, ys);
  }
  if ((width | line) >= 0) {
    pxFgc(line);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], width);
    pxTkLn(xs[0], ys[0], xs[2], ys[2], width);
    pxTkLn(xs[1], ys[1], xs[2], ys[2], width);
  }
}

// k picks the quadrant of the legs: 0 right and up, 1 up and left, 2 left and down, 3 down and
// right.
void Draw_Corner_Triangle(int x, int y, int r, int k, int fill, int width, int line) {
  if (k < 0 || k > 3) return;
  Draw_Rotated_Filled_Polygon(x, y, r, k * kPi / 2.0, kPi / 2.0, fill, width, line);
}

void _Draw_Lower_Corner_Triangle(int x, int y, int r, int k, int fill, int width, int line) {
  if (k == 2 || k == 3) Draw_Corner_Triangle(x, y, r, k, fill, width, line);
}

void _Draw_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int width,
                             int line) {
  int xs[4] = {x - w / 2, x - w / 2, x + w / 2, x + w / 2};
  int ys[4] = {y - h / 2, y + h / 2, y + h / 2, y - h / 2};
  _Rotate_Four_Points(x, y, xs, ys, angle);
  Filled_Outlined(4, xs, ys, fill, width, line);
}

namespace {

// Eight corners of a bevelled head or nut standing on (x, y): a base bevel of height c, a body p
// and a top bevel q. Orientations 1 and 3 both grow upward, the others to the right. With d = 24,
// c = 3, p = 14 and q = 3 the bevels cut in by 2 and the levels are y, y - 3, y - 17 and y - 20.
// With c = 0 the base is flat.
void Head_Points(int x, int y, int p, int q, int c, int d, int orientation, int* xs, int* ys) {
  const int k = d / 12, hd = d / 2;
  if (orientation == 1 || orientation == 3) {
    const int px[8] = {x - hd, x - hd, x - hd + k, x + hd - k, x + hd, x + hd, x + hd - k, x - hd + k};
    const int py[8] = {y - c, y - c - p, y - c - p - q, y - c - p - q, y - c - p, y - c, y, y};
    for (int i = 0; i < 8; ++i) {
      xs[i] = px[i];
      ys[i] = py[i];
    }
  } else {
    const int px[8] = {x + c, x + c + p, x + c + p + q, x + c + p + q, x + c + p, x + c, x, x};
    const int py[8] = {y - hd, y - hd, y - hd + k, y + hd - k, y + hd, y + hd, y + hd - k, y - hd + k};
    for (int i = 0; i < 8; ++i) {
      xs[i] = px[i];
      ys[i] = py[i];
    }
  }
}

// Only the sign of width_flag counts: it picks the edge colour, and the edge stays 1 wide. A
// negative flag outlines in the fill colour, so no edge shows.
void Bolt_Part(int n, const int* xs, const int* ys, int fill, int width_flag, int line) {
  _KeptColour kept;
  pxFgc(fill);
  pxFill(n, xs, ys);
  pxFgc(width_flag >= 0 ? line : fill);
  for (int i = 0; i < n; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n], 1);
}

}  // namespace

void _Draw_Head_Outline(int x, int y, int p, int q, int c, int d, int orientation, int fill,
                        int width_flag, int line) {
  int xs[8], ys[8];
  Head_Points(x, y, p, q, c, d, orientation, xs, ys);
  Bolt_Part(8, xs, ys, fill, width_flag, line);
}

// The added three quarter turns make an upward head point right at angle 0. Callers that want a
// plain turn subtract them first, as _Draw_Rotated_Bolt does.
void _Draw_Rotated_Head(int x, int y, int p, int q, int c, int d, int orientation, double angle,
                        int fill, int width_flag, int line) {
  int xs[8], ys[8];
  Head_Points(x, y, p, q, c, d, orientation, xs, ys);
  _Rotate_Points(x, y, xs, ys, 8, angle + 3.0 * kPi / 2.0);
  Bolt_Part(8, xs, ys, fill, width_flag, line);
}

// The bevel o comes on top of L: with w = 40 and L = 10 an upright stub is 40 wide down to y + 10
// and narrows to 28 at y + 16. Sideways, a positive L runs toward smaller x.
void _Draw_Chamfered_Stub(int x, int y, int w, int L, int orientation, int fill, int width_flag,
                          int line) {
  const int o = (L < 0 ? -3 : 3) * w / 20, hw = w / 2;
  int xs[6], ys[6];
  if (orientation == 1 || orientation == 3) {
    const int px[6] = {x - hw, x - hw, x - hw + o, x + hw - o, x + hw, x + hw};
    const int py[6] = {y, y + L, y + L + o, y + L + o, y + L, y};
    for (int i = 0; i < 6; ++i) {
      xs[i] = px[i];
      ys[i] = py[i];
    }
  } else {
    const int px[6] = {x, x - L, x - L - o, x - L - o, x - L, x};
    const int py[6] = {y - hw, y - hw, y - hw + o, y + hw - o, y + hw, y + hw};
    for (int i = 0; i < 6; ++i) {
      xs[i] = px[i];
      ys[i] = py[i];
    }
  }
  Bolt_Part(6, xs, ys, fill, width_flag, line);
}

void _Draw_Bolt_Top_View(int x, int y, int hole_r, int nut_r, int washer_r, int fill,
                         int colour) {
  const int black = Screen_Style.black, grey = Screen_Style.grey_130;
  // Painted from the largest part inward, so the nut stays visible on its washer. With colour not
  // negative, black goes to the nut if there is a hole and to the washer if not; otherwise both
  // edges are grey.
  if (washer_r > 0)
    _Draw_Pixel_Circle_16(x, y, washer_r, fill, 1, hole_r <= 0 && colour >= 0 ? black : grey);
  if (nut_r > 0) _Draw_Hexagon(x, y, nut_r, fill, 1, hole_r > 0 && colour >= 0 ? black : grey);
  if (hole_r > 0) {
    pxSLn(4);
    _Draw_Pixel_Circle_16(x, y, hole_r, -1, 1, colour);
    pxSLn(0);
  }
}

void _Draw_Bolt_Top_View_Outline(int x, int y, int hole_r, int nut_r, int washer_r, int width,
                                 int colour) {
  if (washer_r > 0) _Draw_Pixel_Circle_16(x, y, washer_r, -1, width, colour);
  if (nut_r > 0) _Draw_Hexagon(x, y, nut_r, -1, width, colour);
  if (hole_r > 0) _Draw_Pixel_Circle_16(x, y, hole_r, -1, width, colour);
}

// L is the distance between the centres of the two round ends: r = 10 and L = 30 give a slot 50
// long. Nine points run from bottom to top around the right end and nine from top to bottom around
// the left, so joining the halves draws the straight sides. L below r draws nothing.
void _Draw_Slot_Hole(int x, int y, int r, int L, double angle_degrees, int fill, int width,
                     int line) {
  if (r < 1 || L < r) return;
  int xs[18], ys[18];
  for (int i = 0; i < 9; ++i) {
    const double t = (-90.0 + 22.5 * i) * kPi / 180.0;
    xs[i] = x + L / 2 + R(r * std::cos(t));
    ys[i] = y - R(r * std::sin(t));
    const double u = (90.0 + 22.5 * i) * kPi / 180.0;
    xs[9 + i] = x - L / 2 + R(r * std::cos(u));
    ys[9 + i] = y - R(r * std::sin(u));
  }
  if (std::fabs(angle_degrees) > 0.01) _Rotate_Points(x, y, xs, ys, 18, angle_degrees * kPi / 180.0);
  Filled_Outlined(18, xs, ys, fill, width, line);
}

namespace {

// The shank of a vertical bolt from the far face of the first washer to that of the second,
// painted in the fill colour with its long edges in the edge colour.
void Shank(int x1, int y1, int x2, int y2, int e, int l, int m, int fill, int edge) {
  _KeptColour kept;
  pxFgc(fill);
  pxRect(x1 - e, y1 - l, x2 + e, y2 + m);
  if (edge >= 0) {
    pxFgc(edge);
    pxTkLn(x1 - e, y1 - l, x1 - e, y2 + m, 1);
    pxTkLn(x2 + e, y1 - l, x2 + e, y2 + m, 1);
  }
}

// The parts of a vertical bolt with the head on top (direction 1).
void Bolt_Downward(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int l, int m,
                   int o, int fill, int edge, int line) {
  Shank(x1, y1, x2, y2, e, l, m, fill, edge);
  if (l >= 1) Draw_Framed_Rectangle(x1 - o, y1, x2 + o, y1 - l, fill, 1, line);
  // The head rises 6g/5 from the washer's outer face: g = 20 gives a body of 16 and a bevel of 8.
  // Its base has no bevel, so four of the eight corners lie on y0.
  const int y0 = y1 - l, p = 4 * g / 5, q = 2 * g / 5, c = f / 6;
  const int hx[8] = {x1 - f, x1 - f, x1 - f + c, x1 + f - c, x1 + f, x1 + f, x1 + f - c, x1 - f + c};
  const int hy[8] = {y0, y0 - p, y0 - p - q, y0 - p - q, y0 - p, y0, y0, y0};
  _Draw_Octagon_Points(hx, hy, fill, edge);
  if (m >= 1) Draw_Framed_Rectangle(x1 - o, y2, x2 + o, y2 + m, fill, 1, line);
  _Draw_Chamfered_Stub(x1, y2 + m + h, 2 * e, h / 2, 1, fill, edge == fill ? -1 : 0, edge);
  // yb is the nut's outer face, and 2N + O makes up h: h = 20 gives 3 + 14 + 3, which ends exactly
  // on the washer.
  const int yb = y2 + m + h, N = 3 * h / 20, O = 7 * h / 10;
  const int nx[8] = {x1 - f, x1 - f, x1 - f + c, x1 + f - c, x1 + f, x1 + f, x1 + f - c, x1 - f + c};
  const int ny[8] = {yb - N, yb - N - O, yb - 2 * N - O, yb - 2 * N - O, yb - N - O, yb - N, yb, yb};
  _Draw_Octagon_Points(nx, ny, fill, edge);
}

// Direction 3: the head below the second end, the nut and the bolt end above the first.
void Bolt_Upward(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int l, int m, int o,
                 int fill, int edge, int line) {
  Shank(x1, y1, x2, y2, e, l, m, fill, edge);
  if (l >= 1) Draw_Framed_Rectangle(x1 - o, y1, x2 + o, y1 - l, fill, 1, line);
  if (m >= 1) Draw_Framed_Rectangle(x1 - o, y2, x2 + o, y2 + m, fill, 1, line);
  const int c = f / 6, p = 4 * g / 5, q = 2 * g / 5;
  const int y0 = y2 + l - g / 5;  // the head rests g/5 deep in its washer
  const int hx[8] = {x2 - f, x2 - f, x2 - f + c, x2 + f - c, x2 + f, x2 + f, x2 + f - c, x2 - f + c};
  const int hy[8] = {y0, y0 + p, y0 + p + q, y0 + p + q, y0 + p, y0, y0, y0};
  _Draw_Octagon_Points(hx, hy, fill, edge);
  const int yb = y1 - l - h, N = 3 * h / 20, O = 7 * h / 10;
  _Draw_Chamfered_Stub(x1, yb, 2 * e, -(h / 2), 1, fill, edge == fill ? -1 : 0, edge);
  const int nx[8] = {x1 - f, x1 - f, x1 - f + c, x1 + f - c, x1 + f, x1 + f, x1 + f - c, x1 - f + c};
  const int ny[8] = {yb + N, yb + N + O, yb + 2 * N + O, yb + 2 * N + O, yb + N + O, yb + N, yb, yb};
  _Draw_Octagon_Points(nx, ny, fill, edge);
}

// Directions 0 and 2: along x, the washers inside the segment, head and nut over the shank.
void Bolt_Across(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int l, int m, int o,
                 int fill, int edge, int line) {
  // Sorted because the shank, head and nut are laid out from left to right whichever way the
  // segment runs. The washers stay at their own ends and grow inward: x1 = 100, x2 = 40 and
  // thickness 5 give 100 to 95 and 45 to 40.
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  {
    _KeptColour kept;
    pxFgc(fill);
    pxRect(left, y1 - e, right, y2 + e);
    if (edge >= 0) {
      pxFgc(edge);
      pxTkLn(left, y1 - e, right, y2 - e, 1);
      pxTkLn(left, y1 + e, right, y2 + e, 1);
    }
  }
  if (l >= 1) Draw_Framed_Rectangle(x1, y1 - o, x1 + (x2 >= x1 ? l : -l), y1 + o, fill, 1, line);
  if (m >= 1) Draw_Framed_Rectangle(x2 - (x2 >= x1 ? m : -m), y2 - o, x2, y2 + o, fill, 1, line);
  const int width_flag = edge == fill ? -1 : 0;
  _Draw_Head_Outline(left, y1, 4 * g / 5, 2 * g / 5, 0, 2 * f, 0, fill, width_flag, edge);
  _Draw_Head_Outline(right - h, y2, 7 * h / 10, 3 * h / 20, 3 * h / 20, 2 * f, 0, fill,
                     width_flag, edge);
  _Draw_Chamfered_Stub(right - h, y2, 2 * e, h / 2, 0, fill, width_flag, edge);
}

}  // namespace

// e, f and o are half widths of shank, head and nut, and washers; g and h set the heights of head
// and nut; l and m are washer thicknesses, where a value below 1 omits the washer. A negative
// outline_switch makes the edges of shank, head and nut vanish into the fill, but washers keep
// their line colour. Directions other than 0 to 3 draw nothing.
void Draw_Bolt_Side_View(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int l, int m,
                         int o, int direction, int fill, int outline_switch, int line) {
  _KeptColour kept;
  const int edge = Edge(fill, outline_switch, line);
  switch (direction) {
    case 1: Bolt_Downward(x1, y1, x2, y2, e, f, g, h, l, m, o, fill, edge, line); break;
    case 3: Bolt_Upward(x1, y1, x2, y2, e, f, g, h, l, m, o, fill, edge, line); break;
    case 0:
    case 2: Bolt_Across(x1, y1, x2, y2, e, f, g, h, l, m, o, fill, edge, line); break;
    default: break;
  }
}

// (x2, y2) supplies only the length, so (0, 0) to (30, 40) gives 50; the direction comes from
// angle alone, and at 0 the bolt hangs straight down from (x1, y1) with its head on top.
void _Draw_Rotated_Bolt(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int l, int m,
                        int o, double angle, int fill, int outline_switch, int line) {
  // The bolt laid along its axis from (x1, y1), its length that of the segment, turned by the
  // angle: shank and washers as turned quadrilaterals, head and nut as turned heads.
  const int length = R(std::hypot(x2 - x1, y2 - y1));
  const int edge = Edge(fill, outline_switch, line);
  const int width_flag = outline_switch >= 0 ? 0 : -1;
  int sx[4] = {x1 - e, x1 - e, x1 + e, x1 + e};
  int sy[4] = {y1 - l, y1 + length + m, y1 + length + m, y1 - l};
  _Rotate_Four_Points(x1, y1, sx, sy, angle);
  _Draw_Quad_Points(sx, sy, fill, 1, edge);
  if (l >= 1) {
    int wx[4] = {x1 - o, x1 - o, x1 + o, x1 + o};
    int wy[4] = {y1 - l, y1, y1, y1 - l};
    _Rotate_Four_Points(x1, y1, wx, wy, angle);
    _Draw_Quad_Points(wx, wy, fill, 1, line);
  }
  if (m >= 1) {
    int wx[4] = {x1 - o, x1 - o, x1 + o, x1 + o};
    int wy[4] = {y1 + length, y1 + length + m, y1 + length + m, y1 + length};
    _Rotate_Four_Points(x1, y1, wx, wy, angle);
    _Draw_Quad_Points(wx, wy, fill, 1, line);
  }
  // The anchor is turned about (x1, y1) first, then the head about its own anchor by the same
  // angle, which keeps it square on the shank.
  int hx = x1, hy = y1 - l;
  _Rotate_Point(x1, y1, &hx, &hy, angle);
  _Draw_Rotated_Head(hx, hy, 4 * g / 5, 2 * g / 5, 0, 2 * f, 1, angle - 3.0 * kPi / 2.0, fill,
                     width_flag, edge);
  // Anchored at the nut's outer face, because a head of orientation 1 grows back toward the bolt's
  // start; its parts add up to h and so reach the washer.
  int nx = x1, ny = y1 + length + m + h;
  _Rotate_Point(x1, y1, &nx, &ny, angle);
  _Draw_Rotated_Head(nx, ny, 7 * h / 10, 3 * h / 20, 3 * h / 20, 2 * f, 1,
                     angle - 3.0 * kPi / 2.0, fill, width_flag, edge);
}
