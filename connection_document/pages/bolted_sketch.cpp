// The sketch of the bolted connection: a section along the force through the plates and the
// fasteners of one row (bolts, injection bolts, rivets, anchor bolts), or the pin in its fork.
#include <algorithm>
#include <vector>

#include "codepage/codepage.h"
#include "connections/bolted_connection.h"
#include "connections/bolted_connection_input.h"
#include "connections/fastener.h"
#include "connection_document/pages/page_state.h"
#include "connection_document/pages/sketch_frame.h"
#include "connection_document/pages/sketches.h"
#include "drawings/pixel_symbols.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// The sizes of the connection that the picture is drawn with (mm).
struct BoltedLayout {
  int kind;
  double d, d0, D, t_k, t_m, w, de, dt;
  double t1, t2, tp, t1_all;  // t1_all: the layers above plate 1's underside
  double e11, e12, p1;        // end distances as given
  double e11_x, e12_x;        // the same, 2d when not given
  double hole;                // the fastener's zone (mm)
  bool double_shear, threaded, anchor;
  double u;  // pins: the eye bar's reach beside the pin
};

// Width of the gap that the layers leave for the fastener. The section runs along the force, so
// only an oversize hole or a slot in line with it gets the large clearance; other holes take the
// nominal one. With d = 20 a nominal clearance of 2 gives 22, a large one of 6 gives 26. Rivets
// and pins use the bore as it is.
double Zone_Of(const Fastener& f) {
  if (f.kind == kFastenerRivet || f.kind == kFastenerPin) return f.bore_diameter;
  const int hole = f.kind_of_hole;
  if (hole == kHoleOversize || hole == kHoleShortSlotInLine || hole == kHoleLongSlotInLine)
    return f.d + f.large_clearance;
  return f.d + f.nominal_clearance;
}

// Expects the record after Bolted_Connection_From_Page_Units. The sizes are gathered once so that
// Extent_Of and the pictures work from the same numbers.
BoltedLayout Layout_Of(const BoltedConnection& c) {
  const Fastener& f = c.fastener;
  BoltedLayout l{};
  l.kind = f.kind;
  l.d = f.d;
  l.d0 = f.bore_diameter;
  l.D = f.pin_diameter;
  l.t_k = f.head_height;
  l.t_m = f.nut_height;
  l.w = f.washer_thickness;
  l.de = f.thread_engagement;
  l.dt = c.eye_bar_gap;
  l.t1 = c.plate1.t;
  l.t2 = c.plate2.t;
  // Without a filler tp is 0 whatever thickness is still stored, so the sums and the Layer calls
  // need no test of their own.
  l.tp = c.filler ? c.filler_thickness : 0.0;
  l.double_shear = c.shear_planes >= 2;
  l.t1_all = l.double_shear ? l.t1 + l.t2 + l.tp : l.t1;
  l.e11 = c.e1;
  l.e12 = c.e1_2;
  l.p1 = c.p1;
  // e11 and e12 keep the 0 that later marks an open plate end, while e11_x and e12_x give the
  // scale a size to work with. For d = 20 and no distance the substitute is 40, and 1.5 times that
  // is 60 = 3d, just the length at which Fastener_Picture ends an open plate.
  l.e11_x = l.e11 < 0.001 ? 2.0 * l.d : l.e11;
  l.e12_x = l.e12 < 0.001 ? 2.0 * l.d : l.e12;
  l.hole = Zone_Of(f);
  l.threaded = f.threaded_hole != 0;
  l.anchor = f.kind == kFastenerAnchorBolt;
  if (l.kind == kFastenerPin)
    l.u = c.eye_bar_geometry > 0 ? l.e11_x : 1.5 * l.d0;
  return l;
}

// The frame is opened with this size, so it has to follow the placing in Fastener_Picture and
// Pin_Picture; a part made larger there and not here can leave the frame. The extra washer counts
// only with washers on both sides, as the nut's washer is already in the nut term.
void Extent_Of(const BoltedConnection& c, const BoltedLayout& l, double* W, double* H) {
  const Fastener& f = c.fastener;
  const double washers = f.washer_sides == 2 ? l.w : 0.0;
  switch (l.kind) {
    case kFastenerRivet:
      *W = 1.5 * (l.e11_x + l.e12_x) + l.p1;
      *H = 1.4 * l.d0 + l.t1_all + l.t2 + l.tp;
      break;
    case kFastenerAnchorBolt:
      *W = 2.0 * l.e11_x + l.p1 + l.t2;
      *H = 1.5 * l.t_k + l.t1_all + l.t2 + l.tp + washers + (l.threaded ? 0.0 : l.w + l.t_m);
      break;
    // Half of W is the fork's reach to the left of the pin. With dt = 2, t1 = 20 and u = 60 it is
    // 6 + 20 + 90 = 116, the same as u + dt + 2a + u/2 in Pin_Picture, where a = t1/2 + dt = 12.
    case kFastenerPin:
      *W = 2.0 * (3.0 * l.dt + l.t1 + 1.5 * l.u);
      *H = l.t1 + 2.0 * (l.t2 + l.dt + 0.65 * l.D);
      break;
    default:
      *W = 1.5 * (l.e11_x + l.e12_x) + l.p1;
      *H = 1.5 * l.t_k + l.t1_all + l.t2 + l.tp + washers + (l.threaded ? 0.0 : 0.15 * l.d + l.w + l.t_m);
      break;
  }
}

// One layer from left to right between the heights, cut at the fastener zones; an open end
// keeps its edge undrawn.
void Layer(int left, int right, int top, int bottom, const std::vector<int>& axes, int zone,
           int colour, bool left_open, bool right_open) {
  // A layer of no height is dropped here, which lets callers pass a missing filler.
  if (bottom <= top) return;
  int from = left;
  bool from_open = left_open;
  // The axes must run from left to right, since each box starts where the last zone ended. For
  // left 0, right 200, axes 60 and 130 and zone 22 the boxes are 0 to 49, 71 to 119 and 141 to
  // 200. In edges, entry 1 is the right side and entry 3 the left.
  for (int axis : axes) {
    const bool edges[4] = {true, true, true, !from_open};
    _Sketch_Box(from, top, axis - zone / 2, bottom, colour, edges);
    from = axis + zone / 2;
    from_open = false;
  }
  const bool edges[4] = {true, !right_open, true, !from_open};
  _Sketch_Box(from, top, right, bottom, colour, edges);
}

// Plate 2 (the concrete) with a blind hole of the depth at each zone, open at its left end.
void Blind_Hole_Layer(int left, int right, int top, int bottom, const std::vector<int>& axes,
                      int zone, int depth, int colour) {
  // One outline goes along the top, down and up through each hole, then round the right side and
  // the bottom: 1 + 4 + 4 + 3 = 12 points for two axes.
  std::vector<int> xs{left}, ys{top};
  for (int axis : axes) {
    const int a = axis - zone / 2, b = axis + zone / 2;
    xs.insert(xs.end(), {a, a, b, b});
    ys.insert(ys.end(), {top, top + depth, top + depth, top});
  }
  xs.insert(xs.end(), {right, right, left});
  ys.insert(ys.end(), {top, bottom, bottom});
  const int n = static_cast<int>(xs.size());
  pxFgc(colour);
  pxFill(n, xs.data(), ys.data());
  pxFgc(Screen_Style.black);
  // Stops at the last point and does not return to the first, so the left side stays without a
  // line.
  for (int i = 0; i + 1 < n; ++i) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], 1);
}

void Fastener_Picture(const BoltedConnection& c, const BoltedLayout& l, const SketchFrame& f) {
  const ScreenStyle& st = Screen_Style;
  const Fastener& fastener = c.fastener;
  const int base = f.x1 + 10;
  const int X1 = base + (l.anchor ? f.Px(l.e11_x + l.t2 / 2.0) : f.Px(1.5 * l.e11_x));
  std::vector<int> axes{X1};
  if (l.p1 > 0.0) axes.push_back(X1 + f.Px(l.p1));
  const int last = axes.back();
  const int zone = Round_Coordinate(f.s * l.hole);
  // Y becomes the underside of plate 1, the level from which the layers, the fastener and the
  // thickness dimensions are placed.
  int Y = f.y1 + 10;
  if (l.kind == kFastenerRivet) Y += f.Px(0.2 * l.d0) + f.Px(l.t1) + zone / 2;
  else if (l.anchor) Y += f.Px(l.t_k) + f.Px(l.w) + f.Px(1.5 * l.t1);
  else Y += f.Px(l.t_k) + f.Px(l.w) + f.Px(l.t1);
  if (l.double_shear) Y += f.Px(l.w) + f.Px(l.t2);
  const int t1 = f.Px(l.t1), t2 = f.Px(l.t2), tp = f.Px(l.tp);
  const int three_d = f.Px(3.0 * l.d);
  // The plate ends: an end distance of no pixel puts the end 3d from the axis, open.
  const int e11 = f.Px(l.e11), e12 = f.Px(l.e12);
  const bool e11_open = e11 == 0, e12_open = e12 == 0;
  const int p1_left = e11_open ? X1 - three_d : X1 - e11;
  // Plate 1 of a lap joint runs past the end of plate 2: with e12 = 40 plate 2 ends closed at 40
  // and plate 1 open at 60. An anchor's base plate instead reaches as far right of the last axis
  // as left of the first.
  int p1_right = l.anchor ? last + (e11_open ? three_d : e11) : last + f.Px(1.5 * l.e12);
  bool p1_right_open = !l.anchor;
  if (!l.anchor && e12_open) p1_right = last + three_d;
  const int p2_left = base;
  const int p2_right = l.anchor ? p1_right + f.Px(l.t2 / 2.0) : (e12_open ? last + three_d : last + e12);
  const int plate2_colour = l.anchor ? st.grey_233 : c.options & kPlate2Unchecked ? st.grey_224 : st.light_blue;
  // Plate 1, the filler and plate 2 below it; with two shear planes the same above plate 1.
  Layer(p1_left, p1_right, Y - t1, Y, axes, zone, st.light_blue, e11_open, p1_right_open);
  Layer(p1_left, p2_right, Y, Y + tp, axes, zone, st.khaki, e11_open, false);
  const int p2_top = Y + tp, p2_bottom = p2_top + t2;
  const int depth_px = f.Px(l.de);
  // A hole counts as blind only if at least three pixels of plate 2 remain below the thread: with
  // t2 = 40 px a depth of 37 is blind, while 38 is drawn as a through hole. The drawn hole is
  // deeper than the thread by the clearance.
  const bool blind = (l.anchor || (l.kind == kFastenerBolt && l.threaded)) && depth_px > 0 && depth_px < t2 - 2;
  if (blind)
    Blind_Hole_Layer(p2_left, p2_right, p2_top, p2_bottom, axes, zone, depth_px + (zone - f.Px(l.d)), plate2_colour);
  else
    Layer(p2_left, p2_right, p2_top, p2_bottom, axes, zone, plate2_colour, true, l.anchor ? false : e12_open);
  // Follows the upper edge of the stack: with Y = 100, t1 = 10, tp = 4 and t2 = 8 it goes from 90
  // over 86 to 78 in double shear. Resin, axes and dimensions then use the final value.
  int top = Y - t1;
  if (l.double_shear) {
    Layer(p1_left, p2_right, top - tp, top, axes, zone, st.khaki, e11_open, false);
    top -= tp;
    Layer(p2_left, p2_right, top - t2, top, axes, zone, plate2_colour, true, e12_open);
    top -= t2;
  }
  // Injection resin in the clearance beside each shank.
  if (l.kind == kFastenerInjectionBolt) {
    const int shank = f.Px(l.d) / 2;
    for (int axis : axes) {
      pxFgc(st.pale_orange);
      pxRect(axis - zone / 2, top, axis - shank, p2_bottom);
      pxRect(axis + shank, top, axis + zone / 2, p2_bottom);
    }
  }
  // Comes after the layers and the resin so that the fastener lies over them, with the axis line
  // on top.
  for (int axis : axes) {
    Draw_Bolt_Sketch(axis, Y, f.s, &fastener, f.Px(l.t1_all), t2, tp, f.Px(l.dt));
    _Sketch_Dashed(axis, top + 5, axis, p2_bottom - 5);
  }
  // Thicknesses.
  const char* plate1_label = l.anchor ? "tp" : "t1";
  if (l.anchor) {
    const int ex = p1_right;
    _Sketch_Dashed(ex + 10, Y - t1, ex + 30, Y - t1);
    _Sketch_Dashed(ex + 10, Y, ex + 30, Y);
    Draw_Pixel_Dimension_Line(ex + 20, Y - t1, ex + 20, Y, plate1_label, 1);
  } else {
    // 1.25 e12 is midway between the end of plate 2 at e12 and that of plate 1 at 1.5 e12, so the
    // dimension stands on the part of plate 1 that juts out.
    const int x = e12_open ? p1_right : last + f.Px(1.25 * l.e12);
    Draw_Pixel_Dimension_Line(x, Y - t1, x, Y, plate1_label, 1);
  }
  const int t2_x = e11_open ? p2_left : X1 - (l.anchor ? f.Px(l.e11 + l.t2 / 4.0) : f.Px(1.25 * l.e11));
  Draw_Pixel_Dimension_Line(t2_x, p2_top, t2_x, p2_bottom, l.anchor && blind ? "tf" : "t2", 1);
  if (l.double_shear) Draw_Pixel_Dimension_Line(t2_x, top, t2_x, top + t2, "t2", 1);
  if (tp > 0) {
    // For an anchor bolt tp already names the base plate, so the filler is called tm.
    const char* filler_label = l.anchor ? "tm" : "tp";
    const int x = l.anchor && axes.size() > 1 ? (axes[0] + axes[1]) / 2 : (p1_left + X1 - zone / 2) / 2;
    Draw_Pixel_Dimension_Line(x, Y, x, Y + tp, filler_label, 1);
    if (l.double_shear) Draw_Pixel_Dimension_Line(x, Y - t1 - tp, x, Y - t1, filler_label, 1);
  }
  if (blind) {
    const int x = l.anchor ? p1_left : X1 - f.Px(l.e11 / 2.0);
    Draw_Pixel_Dimension_Line(x, Y, x, Y + depth_px, "úe"_cp, 1);
    pxFgc(st.black);
    pxTkLn(x - 10, Y + depth_px, x + 10, Y + depth_px, 1);
  }
  // Distances along the force.
  if (X1 - p1_left >= 1 && !e11_open) {
    if (l.anchor) {
      const int y = p2_bottom + 20;
      _Sketch_Dashed(p1_left, p2_bottom + 10, p1_left, p2_bottom + 30);
      _Sketch_Dashed(X1, p2_bottom + 10, X1, p2_bottom + 30);
      Draw_Pixel_Dimension_Line(p1_left, y, X1, y, "e1,1", 0);
    } else {
      const int y = (top + Y) / 2;
      Draw_Pixel_Dimension_Line(p1_left, y, X1, y, "e1,1", 0);
    }
  }
  const int mid2 = (p2_top + p2_bottom) / 2;
  if (!l.anchor && !e12_open && p2_right - last >= 1) Draw_Pixel_Dimension_Line(last, mid2, p2_right, mid2, "e1,2", 0);
  if (axes.size() > 1 && axes[1] - axes[0] >= 1) Draw_Pixel_Dimension_Line(axes[0], mid2, axes[1], mid2, "p1", 0);
  const int hole = fastener.kind_of_hole;
  if (hole == kHoleShortSlotInLine || hole == kHoleLongSlotInLine) {
    // For these hole kinds zone contains the large clearance from Zone_Of, so its edges are the
    // ends of the slot.
    const int a = X1 - zone / 2, b = X1 + zone / 2;
    _Sketch_Dashed(a, top + 10, a, top - 10);
    _Sketch_Dashed(b, top + 10, b, top - 10);
    Draw_Pixel_Dimension_Line(a, top - 5, b, top - 5, "dlang", 0);
  }
}

void Pin_Picture(const BoltedConnection& c, const BoltedLayout& l, const SketchFrame& f, double W,
                 double H) {
  const ScreenStyle& st = Screen_Style;
  const int X = f.x1 + 10 + f.Px((W + l.u) / 2.0);
  const int Y = f.y1 + 10 + f.Px(H / 2.0);
  const int h = f.Px(l.d0), u = f.Px(l.u), dt = f.Px(l.dt), t1 = f.Px(l.t1), t2 = f.Px(l.t2);
  // The lower edge is counted from the upper one, not from Y, so that an odd thickness is kept: 21
  // pixels give Y - 10 and Y + 11.
  const int bar_top = Y - t1 / 2, bar_bottom = bar_top + t1;
  const int bar_colour = c.options & kPlate1Unchecked ? st.grey_224 : st.light_blue;
  const int fork_colour = c.options & kPlate2Unchecked ? st.grey_224 : st.light_blue;
  // The eye bar: closed at its left end, open to the right.
  _Sketch_Box(X - u, bar_top, X - h / 2, bar_bottom, bar_colour);
  const bool left_edge_open[4] = {true, false, true, false};
  _Sketch_Box(X + h / 2, bar_top, X + f.Px(1.5 * l.u), bar_bottom, bar_colour, left_edge_open);
  // The cheeks right of the hole.
  const int upper_inner = bar_top - dt, upper_outer = upper_inner - t2;
  const int lower_inner = bar_bottom + dt, lower_outer = lower_inner + t2;
  _Sketch_Box(X + h / 2, upper_outer, X + u, upper_inner, fork_colour);
  _Sketch_Box(X + h / 2, lower_inner, X + u, lower_outer, fork_colour);
  // The fork left of the hole: cheeks, back, chamfers and the shank.
  const int inner_face = X - u - dt;
  // This length serves as the thickness of the fork's back and as the run of the chamfer. As the
  // outline also falls by t1/2 + dt there, the chamfer lies at 45 degrees, apart from rounding.
  const int a = f.Px(l.t1 / 2.0 + l.dt);
  const int outer_face = inner_face - a;
  const int shank_end = outer_face - a - u / 2;
  const int xs[12] = {X - h / 2, inner_face, inner_face, X - h / 2, X - h / 2, outer_face,
                      outer_face - a, shank_end, shank_end, outer_face - a, outer_face, X - h / 2};
  const int ys[12] = {upper_inner, upper_inner, lower_inner, lower_inner, lower_outer, lower_outer,
                      Y + t2, Y + t2, Y - t2, Y - t2, upper_outer, upper_outer};
  _Sketch_Polygon(12, xs, ys, fork_colour);
  // Wipes the end line of the shank so that it appears to run on; it has to follow the polygon.
  pxFgc(st.white);
  pxTkLn(shank_end, Y + t2, shank_end, Y - t2, 1);
  // Labels.
  const int t1_x = X + f.Px(1.25 * l.u);
  Draw_Pixel_Dimension_Line(t1_x, bar_top, t1_x, bar_bottom, "t1", 1);
  const int t2_x = (X + h / 2 + X + u) / 2;
  Draw_Pixel_Dimension_Line(t2_x, upper_outer, t2_x, upper_inner, "t2", 1);
  Draw_Pixel_Dimension_Line(t2_x, lower_inner, t2_x, lower_outer, "t2", 1);
  Draw_Pixel_Dimension_Line(X + u + 10, upper_inner, X + u + 10, bar_top, "út"_cp, 1);
  Draw_Bolt_Sketch(X, Y, f.s, &c.fastener, t1, t2, 0, dt);
  const int d0_y = (upper_outer + upper_inner) / 2;
  _Sketch_Dashed(X, bar_bottom - 5, X, d0_y);
  Draw_Pixel_Dimension_Line(X - h / 2, d0_y, X + h / 2, d0_y, "d0", 0);
  // Only with eye_bar_geometry set does u come from the end distance; otherwise it is 1.5 d0 and
  // there is no distance to label.
  if (c.eye_bar_geometry > 0) Draw_Pixel_Dimension_Line(X - u, Y, X, Y, "e1", 0);
}

}  // namespace

// The page keeps the record in its own units, so the check and the layout run between the two
// conversions. Every path must reach the last line: a return before it would leave the record
// converted while the page still shows it.
void Draw_Bolted_Connection_Sketch(int x1, int y1, int x2, int y2, void* record) {
  auto* c = static_cast<BoltedConnection*>(record);
  Connection_Page_State.sketch_height = 0;
  Bolted_Connection_From_Page_Units(c);
  if (Check_Bolted_Connection_Input(c, nullptr, 0) != 0) {
    _Show_Sketch_Input_Error(x1, y1);
  } else {
    const BoltedLayout l = Layout_Of(*c);
    double W = 0.0, H = 0.0;
    Extent_Of(*c, l, &W, &H);
    SketchFrame f{};
    if (_Open_Sketch_Frame(&f, x1, y1, x2, y2, W, H, 20, true)) {
      if (l.kind == kFastenerPin) Pin_Picture(*c, l, f, W, H);
      else Fastener_Picture(*c, l, f);
    }
  }
  Bolted_Connection_To_Page_Units(c);
}
