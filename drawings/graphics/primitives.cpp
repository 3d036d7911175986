// The primitives of the graphics writer: polylines, rectangles, boxes, polygons, circles, rings,
// sectors, arcs, slots, bands, open arrows and sections with holes, each as print-list records
// and, while the drawing file is open, as its entities.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/toollib/rounding.h"
#include "drawings/drawing_file.h"
#include "drawings/plot_graphics.h"

namespace {

// Turns shapes into print-list records and, when areas are wanted, into contours of the drawing
// file. Filled shapes turn their points into the block's axes and scale them for the print list;
// the area edges take the same turned points unscaled. The contour helpers rely on the running
// entity and point numbers in Drawing_File, which advance with each edge, so a contour's first
// number has to be read before its first edge is written. Outlined shapes are broken down into
// single lines instead.
constexpr double kPi = std::numbers::pi;

// A negative filling switches the areas off even while the file is open.
bool Areas_Wanted() { return Drawing_File.file && Drawing_File.filling >= 0; }

// Edge kinds of an area contour.
enum class Edge { kPolygon, kStraight, kStraightFourDecimals, kArc };

// One edge of an area: it starts at (x, y) (turned model units; y mirrored here) with the next
// point number, refers to `next` and takes one entity and one point number.
void Write_Edge(double x, double y, int next, Edge kind, double radius = 0.0) {
  DrawingFileState& d = Drawing_File;
  const double fy = _Drawing_File_Y(y);
  // The polygon kind differs from the straight one in a single flag, and only arcs write their
  // radius.
  switch (kind) {
    case Edge::kPolygon:
      Fprintf_If_Open(d.file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n", d.next_entity,
                   d.next_point, x, fy, next, d.pen);
      break;
    case Edge::kStraight:
      Fprintf_If_Open(d.file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", d.next_entity,
                   d.next_point, x, fy, next, d.pen);
      break;
    case Edge::kStraightFourDecimals:
      Fprintf_If_Open(d.file, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", d.next_entity,
                   d.next_point, x, fy, next, d.pen);
      break;
    case Edge::kArc:
      Fprintf_If_Open(d.file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", d.next_entity,
                   d.next_point, x, fy, next, d.pen, radius);
      break;
  }
  // The numbers advance after the edge is written, so callers work out `next` from the value
  // before the call.
  d.next_entity += 1;
  d.next_point += 1;
}

// A closed contour of n turned points: each edge refers to the next point, the last one back to
// the first point's number.
void Write_Contour(int n, const double* tx, const double* ty, Edge kind) {
  // Read before the loop moves the counter. Four points starting at number 7 refer to 8, 9, 10 and
  // back to 7.
  const int first = Drawing_File.next_point;
  for (int i = 0; i < n; ++i)
    Write_Edge(tx[i], ty[i], i + 1 < n ? Drawing_File.next_point + 1 : first, kind);
}

// A circle of the area as two half-circle edges: top point to bottom point and back.
void Write_Circle_Edges(double cx, double cy, double r) {
  // With top = 5 the first half circle is point 5 and refers to 6, and the second is point 6 and
  // refers to 5.
  const int top = Drawing_File.next_point;
  Write_Edge(cx, cy + r, top + 1, Edge::kArc, r);
  Write_Edge(cx, cy - r, top, Edge::kArc, r);
}

// " 18 n" and the points of a circle of radius r about a turned centre, for t = k pi/16.
void Write_Circle_Points(double cx, double cy, double r, int points) {
  const PlotState& s = Plot_State;
  for (int k = 0; k < points; ++k) {
    // 32 points go once round without repeating the start; a 33rd falls on the first point again
    // and closes the circle.
    const double t = k * kPi / 16.0;
    Fprintf_If_Open(s.print_list, " %lf %lf", (cx + r * std::cos(t)) * s.x_scale,
                    (cy + r * std::sin(t)) * s.y_scale);
  }
}

void Open_Group() { Open_Drawing_Group(); }
void Close_Group() { Close_Drawing_Group(); }

// The area of a filled circle about a turned centre, as a group.
void Write_Circle_Area(double cx, double cy, double r) {
  if (!Areas_Wanted()) return;
  Open_Group();
  Fprintf_If_Open(Drawing_File.file, "-area / 0 %d\n %d", Drawing_File.filling, 2);
  Write_Circle_Edges(cx, cy, r);
  Close_Group();
}

void Widen_By_Diameter(double x, double y, double diameter) {
  _Plot_Widen_Extent(x - diameter, y - diameter);
  _Plot_Widen_Extent(x + diameter, y + diameter);
}

// A polygon record; with an area head given the area of the drawing file too.
void Polygon_Record(int n, const double* x, const double* y, bool polygon_edges, int holes) {
  // An empty polygon must stop here, since the minimum and maximum below are dereferenced.
  if (n <= 0) return;
  const PlotState& s = Plot_State;
  const auto [lo_x, hi_x] = std::minmax_element(x, x + n);
  const auto [lo_y, hi_y] = std::minmax_element(y, y + n);
  _Plot_Widen_Extent(*lo_x, *lo_y);
  _Plot_Widen_Extent(*hi_x, *hi_y);
  Fprintf_If_Open(s.print_list, " 18 %d", n);
  double tx[1] = {0.0}, ty[1] = {0.0};
  for (int i = 0; i < n; ++i) {
    _Plot_Turn(x[i], y[i], tx, ty);
    Fprintf_If_Open(s.print_list, " %lf %lf", tx[0] * s.x_scale, ty[0] * s.y_scale);
  }
  Fprintf_If_Open(s.print_list, " \n");
  // The print-list record is complete at this point and does not depend on the drawing file.
  if (!Areas_Wanted()) return;
  // The hole count in the area head announces further contours, which the caller has to write
  // directly after this one.
  if (polygon_edges)
    Fprintf_If_Open(Drawing_File.file, "-area / 0 %d\n %d", Drawing_File.filling, n);
  else
    Fprintf_If_Open(Drawing_File.file, "-area / %d %d\n %d", holes, Drawing_File.filling, n);
  const int first = Drawing_File.next_point;
  for (int i = 0; i < n; ++i) {
    _Plot_Turn(x[i], y[i], tx, ty);
    Write_Edge(tx[0], ty[0], i + 1 < n ? Drawing_File.next_point + 1 : first,
               polygon_edges ? Edge::kPolygon : Edge::kStraight);
  }
}

// The turned corners of a box ordered along the block's axes.
struct OrderedBox {
  // The area contour uses the corners as given, the box record the ordered ones.
  double x1, y1, x2, y2;  // turned corners as given
  double first_x, second_x, first_y, second_y;
};

OrderedBox Order_Box(double x1, double y1, double x2, double y2, bool ascending_only) {
  OrderedBox b{};
  _Plot_Turn(x1, y1, &b.x1, &b.y1);
  _Plot_Turn(x2, y2, &b.x2, &b.y2);
  // Ascending order applies when the block's axis settings ask for it or the caller forces it.
  // Turned corners (4, 1) and (0, 3) in ascending order give first (0, 1) and second (4, 3).
  const bool x_up = ascending_only || Plot_State.x_direction == 1;
  const bool y_up = ascending_only || Plot_State.y_direction == 0;
  b.first_x = x_up ? std::min(b.x1, b.x2) : std::max(b.x1, b.x2);
  b.second_x = x_up ? std::max(b.x1, b.x2) : std::min(b.x1, b.x2);
  b.first_y = y_up ? std::min(b.y1, b.y2) : std::max(b.y1, b.y2);
  b.second_y = y_up ? std::max(b.y1, b.y2) : std::min(b.y1, b.y2);
  return b;
}

void Write_Box_Record(const OrderedBox& b) {
  const PlotState& s = Plot_State;
  // The record mixes the pairs: first x with second y, then second x with first y. The box above
  // gives 0 3 4 1 before scaling.
  Fprintf_If_Open(s.print_list, " 24  %lf %lf %lf %lf\n", b.first_x * s.x_scale,
                  b.second_y * s.y_scale, b.second_x * s.x_scale, b.first_y * s.y_scale);
}

// The outer contour of a box area: three edges and the closing edge with four decimals.
void Write_Box_Edges(const OrderedBox& b) {
  // The edges go round the box by changing one coordinate at a time, and the fourth refers back to
  // this number.
  const int first = Drawing_File.next_point;
  Write_Edge(b.x1, b.y1, first + 1, Edge::kStraight);
  Write_Edge(b.x1, b.y2, first + 2, Edge::kStraight);
  Write_Edge(b.x2, b.y2, first + 3, Edge::kStraight);
  Write_Edge(b.x2, b.y1, first, Edge::kStraightFourDecimals);
}

// Start and end angle of an arc in radians, the start made non-negative and the end raised
// above it by whole turns.
void Arc_Angles(double start_degrees, double sweep_degrees, double* a0, double* a1) {
  *a0 = start_degrees * kPi / 180.0;
  *a1 = *a0 + sweep_degrees * kPi / 180.0;
  while (*a0 < 0.0) *a0 += 2.0 * kPi;
  while (*a0 > *a1) *a1 += 2.0 * kPi;
}

// The points of an arc about the origin: the start, the grid points t with a0 < t <= a1 (the
// loop ending after the first t at or beyond a1) and the end; each segment handed on.
template <typename Segment>
void Arc_Segments(double r, double start_degrees, double sweep_degrees, Segment segment) {
  double a0 = 0.0, a1 = 0.0;
  // For a start of -90 and a sweep of 180 degrees the angles become 3 pi/2 and 5 pi/2, so the end
  // can lie beyond one full turn.
  Arc_Angles(start_degrees, sweep_degrees, &a0, &a1);
  // Arcs up to a half circle get steps half as long as larger ones.
  const double step = sweep_degrees <= 180.0 ? kPi / 32.0 : kPi / 16.0;
  double px = r * std::cos(a0), py = r * std::sin(a0);
  // The grid covers two full turns because the end angle may be raised past 2 pi.
  for (int k = 0; k * step < 4.0 * kPi; ++k) {
    const double t = k * step;
    // Grid points are multiples of the step from angle zero and not from the start, so the first
    // segment can be shorter than the rest.
    if (a0 < t && t <= a1) {
      const double nx = r * std::cos(t), ny = r * std::sin(t);
      segment(px, py, nx, ny);
      px = nx;
      py = ny;
    }
    // Comparing at five decimals ends the loop also when rounding leaves t a trace below the end
    // angle.
    if (Round_To_Decimals(t - a1, 5) >= 0.0) break;
  }
  // Closes the gap from the last grid point to the exact end; where that point already is the end,
  // the segment has practically no length.
  segment(px, py, r * std::cos(a1), r * std::sin(a1));
}

}  // namespace

// The offset is added in model units before scaling. The points are not turned here, and no
// drawing-file entity is written for the line.
void _Plot_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy) {
  const PlotState& s = Plot_State;
  _Plot_Widen_Extent(x1 + dx, y1 + dy);
  _Plot_Widen_Extent(x2 + dx, y2 + dy);
  Fprintf_If_Open(s.print_list, " 1  %lf %lf %lf %lf\n", (x1 + dx) * s.x_scale,
                  (y1 + dy) * s.y_scale, (x2 + dx) * s.x_scale, (y2 + dy) * s.y_scale);
}

void Plot_Polyline(int count, const double* x, const double* y) {
  // The sign of the count is a flag: 3 draws a closed triangle of three lines, -3 just the two
  // lines between successive points. Fewer than two points draw nothing.
  const int n = count < 0 ? -count : count;
  if (n < 2) return;
  for (int i = 1; i < n; ++i) Plot_Line(x[i - 1], y[i - 1], x[i], y[i]);
  if (count > 0) Plot_Line(x[0], y[0], x[n - 1], y[n - 1]);
}

void Plot_Centred_Rectangle(double x, double y, double width, double height) {
  Plot_Rectangle(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

void Plot_Filled_Box(double x1, double y1, double x2, double y2) {
  _Plot_Widen_Extent(x1, y1);
  _Plot_Widen_Extent(x2, y2);
  // One ordering serves both outputs, the record and the area contour below.
  const OrderedBox b = Order_Box(x1, y1, x2, y2, false);
  Write_Box_Record(b);
  if (!Areas_Wanted()) return;
  Fprintf_If_Open(Drawing_File.file, "-area / 0 %d\n %d", Drawing_File.filling, 4);
  Write_Box_Edges(b);
}

void Plot_Centred_Filled_Box(double x, double y, double width, double height) {
  Plot_Filled_Box(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

void Plot_Filled_Box_With_Hole(double x1, double y1, double x2, double y2, double hole_x1,
                               double hole_y1, double hole_x2, double hole_y2) {
  _Plot_Widen_Extent(x1, y1);
  _Plot_Widen_Extent(x2, y2);
  const OrderedBox b = Order_Box(x1, y1, x2, y2, false);
  Write_Box_Record(b);
  // The print-list box has no hole, so the hole is painted over it in fill colour 0 and must come
  // after the outer box. That colour is still set on return.
  Plot_Fill_Colour(0);
  const OrderedBox h = Order_Box(hole_x1, hole_y1, hole_x2, hole_y2, true);
  // The comparison is strict: a hole that touches an edge of the box is left out and the box stays
  // full.
  const bool inside = h.first_x > b.first_x && h.second_x < b.second_x &&
                      h.first_y > b.first_y && h.second_y < b.second_y;
  if (inside) Write_Box_Record(h);
  if (!Areas_Wanted()) return;
  // The hole count has to agree with the contours that follow, so both depend on the same test.
  Fprintf_If_Open(Drawing_File.file, "-area / %d %d\n %d", inside ? 1 : 0, Drawing_File.filling, 4);
  Write_Box_Edges(b);
  if (inside) {
    Fprintf_If_Open(Drawing_File.file, " %d", 4);
    const double hx[4] = {h.x1, h.x1, h.x2, h.x2};
    const double hy[4] = {h.y1, h.y2, h.y2, h.y1};
    Write_Contour(4, hx, hy, Edge::kStraight);
  }
}

// The three record writers do not test the fill switch; callers that should respect it test it
// themselves.
void _Write_Polygon_Record(int count, const double* x, const double* y) {
  Polygon_Record(count, x, y, true, 0);
}

void _Write_Triangle_Record(const double* x, const double* y) { Polygon_Record(3, x, y, true, 0); }

void _Write_Quad_Record(const double* x, const double* y) { Polygon_Record(4, x, y, true, 0); }

void Plot_Filled_Polygon(int count, const double* x, const double* y) {
  // This is where the fill switch applies to polygons.
  if (Plot_State.fill_colours) _Write_Polygon_Record(count, x, y);
}

void Plot_Filled_Circle(double x, double y, double diameter) {
  const PlotState& s = Plot_State;
  const double r = diameter / 2.0;
  Widen_By_Diameter(x, y, diameter);
  double cx = 0.0, cy = 0.0;
  _Plot_Turn(x, y, &cx, &cy);
  // The count precedes the points in the record and must equal the number handed to
  // Write_Circle_Points.
  Fprintf_If_Open(s.print_list, " 18 %d", 32);
  Write_Circle_Points(cx, cy, r, 32);
  Fprintf_If_Open(s.print_list, "\n");
  Write_Circle_Area(cx, cy, r);
}

void Plot_Filled_Page_Circle(double x, double y, double diameter) {
  const PlotState& s = Plot_State;
  const double r = diameter / 2.0;
  Widen_By_Diameter(x, y, diameter);
  double cx = 0.0, cy = 0.0;
  _Plot_Turn(x, y, &cx, &cy);
  Fprintf_If_Open(s.print_list, " 18 %d", 32);
  for (int k = 0; k < 32; ++k) {
    const double t = k * kPi / 16.0;
    // The vertical radius takes the x scale, so the circle stays round on the page. With r = 1, x
    // scale 2 and y scale 1 it is 2 by 2 in radius, where Plot_Filled_Circle gives 2 by 1.
    Fprintf_If_Open(s.print_list, " %lf %lf", (cx + r * std::cos(t)) * s.x_scale,
                    cy * s.y_scale + r * s.x_scale * std::sin(t));
  }
  Fprintf_If_Open(s.print_list, "\n");
  Write_Circle_Area(cx, cy, r);
}

void Plot_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter) {
  const PlotState& s = Plot_State;
  const double R = outer_diameter / 2.0, r = inner_diameter / 2.0;
  Widen_By_Diameter(x, y, outer_diameter);
  double cx = 0.0, cy = 0.0;
  _Plot_Turn(x, y, &cx, &cy);
  // Twice 33 points: each circle repeats its first point, so both are closed within the one
  // polygon.
  Fprintf_If_Open(s.print_list, " 18 %d", 66);
  Write_Circle_Points(cx, cy, R, 33);
  Write_Circle_Points(cx, cy, r, 33);
  Fprintf_If_Open(s.print_list, "\n");
  if (!Areas_Wanted()) return;
  Open_Group();
  // One hole is announced, then the outer and the inner circle follow, each led by its edge count
  // of 2.
  Fprintf_If_Open(Drawing_File.file, "-area / 1 %d\n", Drawing_File.filling);
  Fprintf_If_Open(Drawing_File.file, " %d", 2);
  Write_Circle_Edges(cx, cy, R);
  Fprintf_If_Open(Drawing_File.file, " %d", 2);
  Write_Circle_Edges(cx, cy, r);
  Close_Group();
}

void Plot_Filled_Sector(double x, double y, double diameter, double start_degrees,
                        double sweep_degrees) {
  const PlotState& s = Plot_State;
  const double r = diameter / 2.0;
  Widen_By_Diameter(x, y, diameter);
  double a0 = 0.0, a1 = 0.0;
  Arc_Angles(start_degrees, sweep_degrees, &a0, &a1);
  // The count is written ahead of the points, so this pass must use exactly the same condition as
  // the writing pass below.
  int between = 0;
  for (int k = 1; k <= 64; ++k) {
    const double t = k * kPi / 16.0;
    if (a0 < t && t <= a1) ++between;
  }
  // The three extra points are the centre, the start and the end. From 0 over 100 degrees 8 grid
  // points lie between, which makes 11.
  Fprintf_If_Open(s.print_list, " 18 %d", 3 + between);
  auto point = [&](double px, double py) {
    Fprintf_If_Open(s.print_list, " %lf %lf", px * s.x_scale, py * s.y_scale);
  };
  point(x, y);
  point(x + r * std::cos(a0), y + r * std::sin(a0));
  for (int k = 1; k <= 64; ++k) {
    const double t = k * kPi / 16.0;
    if (a0 < t && t <= a1) point(x + r * std::cos(t), y + r * std::sin(t));
  }
  point(x + r * std::cos(a1), y + r * std::sin(a1));
  Fprintf_If_Open(s.print_list, "\n");
  Open_Group();
  Close_Group();
}

void Plot_Arc(double x, double y, double diameter, double start_degrees, double sweep_degrees) {
  Open_Group();
  // The segments are computed about the origin and moved to the centre as they are handed on; the
  // group keeps the chain of lines together.
  Arc_Segments(diameter / 2.0, start_degrees, sweep_degrees,
               [&](double x1, double y1, double x2, double y2) {
                 Plot_Line(x + x1, y + y1, x + x2, y + y2);
               });
  Close_Group();
}

void Plot_Arc_Offset(double x, double y, double diameter, double start_degrees,
                     double sweep_degrees) {
  Open_Group();
  // Same chain as in Plot_Arc, but the centre travels as an offset, so the lines are written by
  // _Plot_Line_Offset and not by Plot_Line.
  Arc_Segments(diameter / 2.0, start_degrees, sweep_degrees,
               [&](double x1, double y1, double x2, double y2) {
                 _Plot_Line_Offset(x1, y1, x2, y2, x, y);
               });
  Close_Group();
}

namespace {

// The two semicircle centres of a slot, the start angle of the first semicircle and its radius.
struct SlotShape {
  double c1x, c1y, c2x, c2y, start, r;
};

SlotShape Slot_Shape(double x, double y, double w, double h) {
  SlotShape s{};
  // The semicircles span the shorter side.
  s.r = std::min(w, h) / 2.0;
  if (w > h) {
    const double d = w / 2.0 - s.r;
    // A slot 6 wide and 2 high has r = 1 and centres 2 to the left and right; starting at pi/2 the
    // first semicircle is the left end.
    s = {x - d, y, x + d, y, kPi / 2.0, s.r};
  } else {
    const double d = h / 2.0 - s.r;
    // A tall slot starts with its upper end at angle 0. Equal sides come here too, with d = 0, and
    // both semicircles form one circle.
    s = {x, y + d, x, y - d, 0.0, s.r};
  }
  return s;
}

}  // namespace

void Plot_Slot(double x, double y, double width, double height) {
  const SlotShape s = Slot_Shape(x, y, width, height);
  const double step = kPi / 16.0;
  // Sixteen chords cover half a turn from the given start angle.
  auto semicircle = [&](double cx, double cy, double start) {
    for (int k = 0; k < 16; ++k) {
      const double t0 = start + k * step, t1 = start + (k + 1) * step;
      Plot_Line(cx + s.r * std::cos(t0), cy + s.r * std::sin(t0), cx + s.r * std::cos(t1),
                cy + s.r * std::sin(t1));
    }
  };
  // The straight sides join the ends of the semicircles.
  const double e0 = s.start + kPi, e1 = s.start;
  // For the 6 by 2 slot about the origin this is the lower side from (-2, -1) to (2, -1); the next
  // line is the upper side, running back.
  Plot_Line(s.c1x + s.r * std::cos(e0), s.c1y + s.r * std::sin(e0), s.c2x + s.r * std::cos(e0),
            s.c2y + s.r * std::sin(e0));
  Plot_Line(s.c2x + s.r * std::cos(e1), s.c2y + s.r * std::sin(e1), s.c1x + s.r * std::cos(e1),
            s.c1y + s.r * std::sin(e1));
  semicircle(s.c1x, s.c1y, s.start);
  // The second end starts half a turn later and so faces away from the first.
  semicircle(s.c2x, s.c2y, s.start + kPi);
}

void Plot_Filled_Slot(double x, double y, double width, double height) {
  const PlotState& st = Plot_State;
  const SlotShape s = Slot_Shape(x, y, width, height);
  _Plot_Widen_Extent(x - width / 2.0 + height / 2.0, y - height / 2.0);
  _Plot_Widen_Extent(x + width / 2.0 - height / 2.0, y + height / 2.0);
  // Two semicircles of 17 points each, both end points included. The straight sides need no points
  // of their own: they are the polygon's edges between the semicircles.
  Fprintf_If_Open(st.print_list, " 18 %d", 34);
  auto semicircle = [&](double cx, double cy, double start) {
    for (int k = 0; k <= 16; ++k) {
      const double t = start + k * kPi / 16.0;
      Fprintf_If_Open(st.print_list, " %lf %lf", (cx + s.r * std::cos(t)) * st.x_scale,
                      (cy + s.r * std::sin(t)) * st.y_scale);
    }
  };
  semicircle(s.c1x, s.c1y, s.start);
  semicircle(s.c2x, s.c2y, s.start + kPi);
  Fprintf_If_Open(st.print_list, "\n");
}

void Plot_Band(double x1, double y1, double x2, double y2, double width, int outline) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // The left normal of the segment, half the width long.
  const double nx = length > 0.0 ? -(y2 - y1) / length * width / 2.0 : 0.0;
  // A segment of no length has no direction; the normal then falls back to +y, which avoids a
  // division by zero.
  const double ny = length > 0.0 ? (x2 - x1) / length * width / 2.0 : width / 2.0;
  // The corners run along the right side and back along the left. From (0, 0) to (4, 0) with width
  // 2 they are (0, -1), (4, -1), (4, 1) and (0, 1).
  const double x[4] = {x1 - nx, x2 - nx, x2 + nx, x1 + nx};
  const double y[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
  // The fill follows the switch, while the outline depends on the argument alone.
  if (Plot_State.fill_colours) _Write_Quad_Record(x, y);
  if (outline) Plot_Polyline(4, x, y);
}

void Plot_Open_Arrow(double tip_x, double tip_y, double tail_x, double tail_y, double head_length,
                     double head_width) {
  const double length = std::hypot(tail_x - tip_x, tail_y - tip_y);
  // Adding pi turns the direction so that it points from tail to tip; negative local x therefore
  // leads back along the shaft.
  const double theta = std::atan2(tail_y - tip_y, tail_x - tip_x) + kPi;
  const double c = std::cos(theta), s = std::sin(theta);
  // Maps a point from the arrow's own axes, with the tip as origin, into model coordinates. For a
  // tip at (0, 0) and a tail at (0, 4) the local point (-4, 0) comes out as (0, 4).
  auto at = [&](double px, double py, double* ox, double* oy) {
    *ox = tip_x + px * c - py * s;
    *oy = tip_y + px * s + py * c;
  };
  double lx = 0.0, ly = 0.0, rx = 0.0, ry = 0.0, tx = 0.0, ty = 0.0;
  at(-head_length, -head_width / 2.0, &lx, &ly);
  at(-head_length, head_width / 2.0, &rx, &ry);
  at(-length, 0.0, &tx, &ty);
  Plot_Save_State();
  Plot_Line(tip_x, tip_y, tx, ty);
  Plot_Line(tip_x, tip_y, lx, ly);
  Plot_Line(tip_x, tip_y, rx, ry);
  Plot_Restore_State();
}

void Plot_Filled_Section(int count, const double* x, const double* y, int hole_count,
                         const int* hole_counts, const double* hole_x, const double* hole_y,
                         int circle_count, const double* circle_x, const double* circle_y,
                         const double* circle_areas) {
  const PlotState& s = Plot_State;
  // Polygonal and circular holes share one count in the area head, so one contour for each must
  // follow.
  Polygon_Record(count, x, y, false, hole_count + circle_count);
  // With no outer points no area head was written, and the holes must then stay out of the file as
  // well. This is settled before the fill colour changes, as it was for the head.
  const bool areas = count > 0 && Areas_Wanted();
  // In the print list the holes are painted over the section and so need their own colour.
  Plot_Fill_Colour(0);
  // The points of the holes lie one after another in the same arrays: with counts 4 and 3 the
  // second hole starts at index 4.
  int offset = 0;
  for (int h = 0; h < hole_count; ++h) {
    const int n = hole_counts[h];
    Fprintf_If_Open(s.print_list, " 18 %d", n);
    if (areas) Fprintf_If_Open(Drawing_File.file, " %d", n);
    // Each hole closes on its own first point number, so it is read anew for each contour.
    const int first = Drawing_File.next_point;
    for (int i = 0; i < n; ++i) {
      double tx = 0.0, ty = 0.0;
      _Plot_Turn(hole_x[offset + i], hole_y[offset + i], &tx, &ty);
      Fprintf_If_Open(s.print_list, " %lf %lf", tx * s.x_scale, ty * s.y_scale);
      if (areas) Write_Edge(tx, ty, i + 1 < n ? Drawing_File.next_point + 1 : first, Edge::kStraight);
    }
    Fprintf_If_Open(s.print_list, " \n");
    offset += n;
  }
  for (int c = 0; c < circle_count; ++c) {
    // Circles are given by area, not diameter: an area of 4 pi gives a radius of 2. The area must
    // not be negative.
    const double r = std::sqrt(circle_areas[c] / kPi);
    double cx = 0.0, cy = 0.0;
    _Plot_Turn(circle_x[c], circle_y[c], &cx, &cy);
    Fprintf_If_Open(s.print_list, " 18 %d", 32);
    Write_Circle_Points(cx, cy, r, 32);
    Fprintf_If_Open(s.print_list, "\n");
    if (areas) {
      // Two half-circle edges form the contour of a round hole.
      Fprintf_If_Open(Drawing_File.file, " 2");
      Write_Circle_Edges(cx, cy, r);
    }
  }
}
