// The sketch of the welded connection: the joint in section (fillet and butt welds) or the slot
// or hole in plan view (slot and plug welds).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "connection_document/pages/page_state.h"
#include "connection_document/pages/sketch_frame.h"
#include "connection_document/pages/sketches.h"
#include "connection_document/pages/weld_panel.h"
#include "connections/weld_connection.h"
#include "connections/weld_connection_check.h"
#include "drawings/pixel_symbols.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// Draws the welded connection to scale, choosing one of three pictures by the weld's kind and
// angle. Draw_Welded_Connection_Sketch converts the record from page units, checks it, opens a
// frame for the extent of the picture and converts the record back at the end. Plates at an angle
// are first measured by Angled_Joint, while plates in line and the plan view get their extent
// directly from thickness or hole size. The picture functions turn lengths into pixels with the
// frame's Px.
constexpr double kPi = std::numbers::pi;

// The joint of a fillet or butt weld at an angle: its extent and the sizes it is drawn with.
struct AngledJoint {
  double theta_w;  // the welds' angle (radians)
  // Sizes as Angled_Picture passes them on: throat, leg, reach on plate 2, overhang of the filler
  // plate, height of plate 2, overhang of plate 1 and filler thickness.
  double a, L, I, G, A, B, t_p;
  double W, H;
};

AngledJoint Angled_Joint(const WeldConnection& c) {
  const Weld& weld = c.weld;
  AngledJoint j{};
  const double theta = weld.theta * kPi / 180.0;
  // A weld on the right is seen from the other side of plate 2, so 60 degrees become 120.
  j.theta_w = c.side == 2 ? kPi - theta : theta;
  const double t1 = c.plate_1.t, t2 = c.plate_2.t;
  // Width of plate 2's foot, cut at a slant: 10 mm at 30 degrees give 20. An angle of 0 makes it
  // infinite, which the caller tests for before it opens a frame.
  const double R = t2 / std::sin(j.theta_w);
  const bool fillet = weld.kind == kWeldFillet;
  j.a = weld.kind == kWeldButt && weld.full_penetration ? t2 : weld.a;
  if (fillet) {
    j.L = j.a / std::cos(j.theta_w / 2.0);
    // With welds on both sides the one in the obtuse corner has the longer leg and sets the size:
    // at 60 degrees it is 2a instead of 1.15a.
    if (c.side == 0 && j.theta_w < kPi / 2.0) j.L = j.a / std::cos((kPi - j.theta_w) / 2.0);
  } else {
    j.L = j.a;
  }
  j.I = j.a * std::sin(j.theta_w) / std::cos(j.theta_w / 2.0);
  j.t_p = fillet && c.filler ? c.t_p : 0.0;
  // If the weld does not reach past the filler plate, the filler has to stick out to carry it. At
  // 90 degrees a = 5 reaches 7.07, so a 10 mm filler overhangs by 10 and a 5 mm one by 0.
  j.G = j.I < j.t_p ? 2.0 * j.a : 0.0;
  j.A = j.G + std::max(1.5 * t1, 1.2 * j.L);
  // A leaning plate 2 runs sideways by its height times the cotangent, which must still lie over
  // plate 1. At 90 degrees the overhang is just A.
  j.B = std::max(j.A, j.A * std::fabs(std::cos(j.theta_w) / std::sin(j.theta_w)));
  j.W = R + 2.0 * j.B;
  j.H = j.A + t1 + j.t_p;
  return j;
}

void Angled_Picture(const WeldConnection& c, const AngledJoint& j, const SketchFrame& f) {
  const int x = (f.x1 + f.x2) / 2;
  // y is the upper face of plate 1, so its thickness and 10 pixels stay free below.
  const int y = f.y2 - f.Px(c.plate_1.t) - 10;
  _Draw_Weld_Plates(x, y, f.Px(j.a), f.Px(j.L), f.Px(j.G), f.Px(j.B), f.Px(j.A), f.Px(j.t_p),
                    f.Px(c.plate_1.t), f.Px(c.plate_2.t), 1, 2, kPi - j.theta_w, 1, 0, 1);
  _Draw_Weld_Seams(x, y, f.Px(j.a), f.Px(c.weld.penetration), f.Px(c.plate_2.t), f.Px(j.t_p),
                   f.Px(j.I), c.weld.kind, c.weld.full_penetration, c.side, j.theta_w, 1, 1);
}

// Plates in line: the thicker one (plate 1 when equal) on the left.
void In_Line_Picture(const WeldConnection& c, const SketchFrame& f) {
  const bool first_left = c.plate_1.t >= c.plate_2.t;
  const double t_left = first_left ? c.plate_1.t : c.plate_2.t;
  const double t_right = first_left ? c.plate_2.t : c.plate_1.t;
  // Full penetration takes the thinner plate, which always stands on the right here.
  const double a = c.weld.full_penetration ? t_right : c.weld.a;
  const int x = (f.x1 + f.x2) / 2;
  const int y = f.y2 - f.Px(t_left) - 10;
  _Draw_Weld_Plates(x, y, f.Px(a), f.Px(a), 0, f.Px(1.5 * t_left), 0, 0, f.Px(t_left), f.Px(t_right),
                    first_left ? 1 : 2, first_left ? 2 : 1, 0.0, 1, 1, 1);
  _Draw_Weld_Seams(x, y, f.Px(a), 0, f.Px(t_right), 0, 0, kWeldButt, c.weld.full_penetration, c.side,
                   c.side == 2 ? kPi : 0.0, 1, 1);
}

// The outline of a slot: straight from cx - h to cx + h, closed by half discs of radius n.
void Slot_Shape(int cx, int cy, int h, int n, int fill) {
  const ScreenStyle& st = Screen_Style;
  // A slot whose welds meet in the middle has no core left, and nothing is drawn for it.
  if (n <= 0) return;
  pxFgc(fill);
  pxRect(cx - h, cy - n, cx + h, cy + n);
  Draw_Pixel_Arc(cx - h, cy, n, 270.0, 180.0, fill, st.black, 1);
  Draw_Pixel_Arc(cx + h, cy, n, 90.0, 180.0, fill, st.black, 1);
  pxFgc(st.black);
  pxTkLn(cx - h, cy - n, cx + h, cy - n, 1);
  pxTkLn(cx - h, cy + n, cx + h, cy + n, 1);
}

void Plan_Picture(const WeldConnection& c, const SketchFrame& f) {
  const ScreenStyle& st = Screen_Style;
  const int cx = (f.x1 + f.x2) / 2, cy = (f.y1 + f.y2) / 2;
  const int D = f.Px(c.weld.d), N = D / 2;
  // Half the straight part, without the round ends: l = 60 and d = 20 give 20, and the ends add 10
  // on each side.
  const int h = (f.Px(c.weld.l) - D) / 2;
  // The plate runs on past this edge, so the box leaves it out and a dashed line takes its place.
  const bool no_left[4] = {true, true, true, false};
  _Sketch_Box(cx - h - 3 * N, cy - (N + 2 * D / 4), cx + h + 2 * N, cy + (N + 2 * D / 4), st.light_blue,
              no_left);
  _Sketch_Dashed(cx - h - 3 * N, cy - (N + 2 * D / 4), cx - h - 3 * N, cy + (N + 2 * D / 4));
  const bool no_right[4] = {true, false, true, true};
  _Sketch_Box(cx - h - 2 * N, cy - (N + D / 4), cx + h + 3 * N, cy + (N + D / 4), st.lavender, no_right);
  _Sketch_Dashed(cx + h + 3 * N, cy - (N + D / 4), cx + h + 3 * N, cy + (N + D / 4));
  Slot_Shape(cx, cy, h, N, st.sage);
  // Leg of a fillet weld with throat a, so a = 3 gives 4.24. The slot is drawn again, smaller by
  // this, in the colour of the lower plate, which leaves the weld as a ring; a plug weld stays
  // filled.
  const int core = f.Px(c.weld.a * std::sqrt(2.0));
  if (c.weld.kind == kWeldSlot) Slot_Shape(cx, cy, h, N - core, st.light_blue);
  Draw_Pixel_Dimension_Line(cx, cy - N, cx, cy + N, nullptr, 1);
  Draw_Pixel_Text(cx + 4, cy - N / 2, "d", 0, st.black, 0);
  Draw_Pixel_Dimension_Line(cx - h - N, cy, cx + h + N, cy, nullptr, 0);
  Draw_Pixel_Text(cx + h / 2, cy - 2, "l", 0, st.black, 0);
  if (c.weld.kind == kWeldSlot) Draw_Pixel_Dimension_Line(cx + 15, cy - N, cx + 15, cy - N + core, "a", 1);
  Draw_Pixel_Text(cx + h + 3 * D / 4, cy + 3, "Blech 1", 0, st.black, 0);
}

}  // namespace

void Draw_Welded_Connection_Sketch(int x1, int y1, int x2, int y2, void* record) {
  auto* c = static_cast<WeldConnection*>(record);
  // Cleared first, so that a height from an earlier drawing does not remain when this one fails.
  Connection_Page_State.sketch_height = 0;
  // Changes the caller's record in place. Each path must reach the conversion back at the end; an
  // early return would leave the page's fields in the wrong units.
  Weld_Connection_From_Page_Units(c);
  if (Check_Slot_Plug_Weld(c, nullptr, 0, 0) != 0) {
    _Show_Sketch_Input_Error(x1, y1);
  } else {
    const Weld& weld = c->weld;
    SketchFrame f{};
    if (weld.kind == kWeldSlot || weld.kind == kWeldPlug) {
      if (_Open_Sketch_Frame(&f, x1, y1, x2, y2, 3.0 * weld.d + weld.l, 2.0 * weld.d, 20, false))
        Plan_Picture(*c, f);
    } else if (weld.kind == kWeldButt && weld.theta < 0.001) {
      // Plates in line need 1.5 times the thicker plate on either side of the joint, hence a width
      // of three thicknesses.
      const double t_max = std::max(c->plate_1.t, c->plate_2.t);
      if (_Open_Sketch_Frame(&f, x1, y1, x2, y2, 3.0 * t_max, t_max, 20, false)) In_Line_Picture(*c, f);
    } else if (weld.kind == kWeldFillet || weld.kind == kWeldButt) {
      const AngledJoint j = Angled_Joint(*c);
      if (std::isfinite(j.W) && std::isfinite(j.H) && _Open_Sketch_Frame(&f, x1, y1, x2, y2, j.W, j.H, 20, false))
        Angled_Picture(*c, j, f);
    }
  }
  Weld_Connection_To_Page_Units(c);
}
