// The pixel drawing of a welded joint in section: the plates, and the welds on top of them.
#include "connection_document/pages/weld_panel.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "connection_document/pages/sketch_frame.h"
#include "connections/weld.h"
#include "drawings/pixel_symbols.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2; offsets to the left and to the right shrink
// alike.
int Trunc(double v) { return static_cast<int>(v); }

// A weld at a toe whose plate face rises at `toe_angle` to the surface on the weld's side: an
// isosceles triangle with legs L along the surface and the face, the root moved e under the
// plate (the legs shortened by e).
void Toe_Weld(int root_x, int y, double L, double e, double toe_angle, int mirrored, int width,
              int labelled) {
  // The base keeps the full L because it starts at the moved root, while the apex is placed with
  // the shortened leg. For L = 20, e = 4 and a right angle the height and the apex offset are both
  // 16, so the apex stands 4 pixels from the root, above the plate's edge, and the toe lies 16
  // pixels beyond that edge.
  const double leg = L - e;
  _Draw_Weld_Triangle(root_x, y, Trunc(L), Trunc(leg * std::sin(toe_angle)),
                      Trunc(leg * (1.0 - std::cos(toe_angle))), 0, 0, mirrored, kWeldFillet, 0,
                      width, 0, labelled);
}

// The dimension of the penetration e below the surface: extension lines at root and toe.
void Penetration_Dimension(int root_x, int toe_x, int y) {
  // root_x is the moved root and toe_x the edge of the plate, so the dimension spans just the part
  // under the plate. The dashed lines run 5 pixels past it.
  _Sketch_Dashed(root_x, y, root_x, y + 25);
  _Sketch_Dashed(toe_x, y, toe_x, y + 25);
  Draw_Pixel_Dimension_Line(toe_x, y + 20, root_x, y + 20, "e", 0);
}

// Draws the fillets outward from the two edges of plate 2. A side of 1 leaves only the left weld,
// 2 only the right one, and other values give both. Depending on f the welds stand on the filler
// plate or on plate 1.
void Fillet_Welds(int x, int y, int a, int e, int t, int f, int reach, int side, double angle,
                  int width, int labelled) {
  // Without this return the width below would be divided by a sine of zero or nearly zero.
  if (angle < 0.001) return;
  // The width of the plate cut along the surface, larger than t when the plate is inclined: t = 20
  // at 60 degrees gives 23, and the edges are at x - 11 and x + 12. Adding w to xl keeps the full
  // width despite the halved integer.
  const int w = Trunc(t / std::sin(angle));
  int xl = x - w / 2;
  int xr = xl + w;
  // The throat a is the height from the root in an isosceles triangle, so the leg is a / cos(half
  // the toe angle). The two sides have supplementary angles: a = 10 at 60 degrees gives 11.5 on
  // the left and 20 on the right.
  const double left_leg = a / std::cos(angle / 2.0);
  const double right_leg = a / std::cos((kPi - angle) / 2.0);
  const bool left = side != 2, right = side != 1;
  if (f > reach) {
    // The welds stand on the filler plate; two more join its ends to plate 1.
    const int shift = Trunc(f * (1.0 / std::tan(kPi - angle)));
    xl += shift;
    xr += shift;
    const int top = y - f;
    if (left) Toe_Weld(xl, top, left_leg, 0.0, angle, 1, width, labelled);
    if (right) Toe_Weld(xr, top, right_leg, 0.0, kPi - angle, 0, width, labelled);
    // The ends of the filler plate meet plate 1 at a right angle, where the leg is a times the
    // root of 2. These two welds are drawn whatever the side and carry no label, so that "a" is
    // not repeated.
    const double end_leg = a * std::sqrt(2.0);
    Toe_Weld(xl - 2 * a, y, end_leg, 0.0, kPi / 2.0, 1, width, 0);
    Toe_Weld(xr + 2 * a, y, end_leg, 0.0, kPi / 2.0, 0, width, 0);
    return;
  }
  // Penetration is drawn only when there is no filler plate at all; with a thin one the welds
  // start at the edge.
  const int pen = f <= 0 && e > 0 ? e : 0;
  if (left) {
    // The root moves inward, to the right for the left weld and to the left for the right one.
    Toe_Weld(xl + pen, y, left_leg, pen, angle, 1, width, labelled);
    if (pen > 0 && labelled) Penetration_Dimension(xl + pen, xl, y);
  }
  if (right) {
    Toe_Weld(xr - pen, y, right_leg, pen, kPi - angle, 0, width, labelled);
    if (pen > 0 && labelled) Penetration_Dimension(xr - pen, xr, y);
  }
}

// Draws the butt welds inward from the edges of the plate, within its cut width, whereas the
// fillets go outward. Hence the left weld is the one not mirrored here.
void Butt_Welds_At_Angle(int x, int y, int a, int t, int full, int side, double angle, int width,
                         int labelled) {
  const double s = std::sin(angle);
  const int w = std::fabs(s) < 1e-12 ? 0 : Trunc(t / s);
  const int xl = x - w / 2, xr = xl + w;
  // Needs an angle whose sine is not zero; _Draw_Weld_Seams keeps angles near 0 and pi away by
  // sending them to Butt_Welds_In_Line.
  const double cot = std::cos(angle) / s;
  const bool left = side != 2, right = side != 1;
  auto triangle = [&](int root, int base, int height, int mirrored, int plain) {
    // Both forms put the apex at root - height * cot, so the two welds have the same slant. At 60
    // degrees with base and height 10 the offsets are 15 and 4, which set the apex 5 and 6 pixels
    // left of the root; the difference comes from truncation.
    const int offset = mirrored ? Trunc(base - height * cot) : Trunc(base + height * cot);
    _Draw_Weld_Triangle(root, y, base, height, offset, 0, 0, mirrored, kWeldButt, plain, width, 0,
                        labelled);
  };
  if (full) {
    // Two full welds take half the width each and meet in the middle; a single one covers the
    // whole width. They are passed as plain, which leaves out the dimension "a".
    if (left && right) {
      triangle(xl, w / 2, w / 2, 0, 1);
      triangle(xr, w / 2, w / 2, 1, 1);
    } else if (left) {
      triangle(xl, w, w, 0, 1);
    } else {
      triangle(xr, w, w, 1, 1);
    }
    return;
  }
  if (left) triangle(xl, a, a, 0, 0);
  if (right) triangle(xr, a, a, 1, 0);
}

void Butt_Welds_In_Line(int x, int y, int a, int t, int full, int side, int width, int labelled) {
  // A weld from the right only has no face of its own here: it is drawn from the top face.
  const bool both = side == 0;
  if (full) {
    if (both) {
      // Base and apex offset are equal, so the apex is level with the root and the triangle has
      // its right angle there. The second weld starts at the lower face and is mirrored upward, so
      // the two halves meet at mid-thickness.
      _Draw_Weld_Triangle(x, y, t / 2, t / 2, t / 2, 0, 0, 0, kWeldButt, 1, width, 1, labelled);
      _Draw_Weld_Triangle(x, y + t, t / 2, t / 2, t / 2, 0, 0, 1, kWeldButt, 1, width, 1, labelled);
    } else {
      _Draw_Weld_Triangle(x, y, t, t, t, 0, 0, 0, kWeldButt, 1, width, 1, labelled);
    }
    return;
  }
  _Draw_Weld_Triangle(x, y, a, a, a, 0, 0, 0, kWeldButt, 0, width, 1, labelled);
  if (both) _Draw_Weld_Triangle(x, y + t, a, a, a, 0, 0, 1, kWeldButt, 0, width, 1, labelled);
}

}  // namespace

// Builds the triangle from the root (x, y), its base and its height; apex_offset is measured back
// from the far end of the base. Mirroring reverses the base, and upright turns the figure so that
// the base runs along the vertical and the height to the right. Kinds other than fillet and butt
// draw nothing, and a fillet is never upright.
void _Draw_Weld_Triangle(int x, int y, int base, int height, int apex_offset, int label_dx,
                         int label_dy, int mirrored, int kind, int no_extension_lines,
                         int line_width, int upright, int labelled) {
  if (kind != kWeldFillet && kind != kWeldButt) return;
  if (kind == kWeldFillet) upright = 0;
  int xs[3] = {0, 0, x}, ys[3] = {0, 0, y};  // P0 apex, P1 end of the base, P2 root
  if (upright) {
    const int dir = mirrored ? -1 : 1;
    xs[1] = x;
    ys[1] = y + dir * base;
    xs[0] = x + height;
    ys[0] = y + dir * (base - apex_offset);
  } else {
    const int dir = mirrored ? -1 : 1;
    xs[1] = x + dir * base;
    ys[1] = y;
    xs[0] = x + dir * (base - apex_offset);
    ys[0] = y - height;
  }
  _Sketch_Polygon(3, xs, ys, Screen_Style.sage, nullptr, line_width);
  if (!labelled) return;
  if (kind == kWeldFillet) {
    // The middle of the side opposite the root: with equal legs the line to it is perpendicular to
    // that side, so it shows the throat. The label offsets replace this point only when both are
    // positive.
    int tx = (xs[0] + xs[1]) / 2, ty = (ys[0] + ys[1]) / 2;
    if (label_dx > 0 && label_dy > 0) {
      tx = mirrored ? xs[1] + label_dx : xs[1] - label_dx;
      ty = ys[1] - label_dy;
    }
    Draw_Pixel_Dimension_Line(x, y, tx, ty, "a", 2);
    return;
  }
  // For a butt weld the dimension "a" measures the base, from the root to its end; plain triangles
  // stop here without it.
  if (no_extension_lines) return;
  if (upright) {
    _Sketch_Dashed(x + 5, y, x - 25, y);
    _Sketch_Dashed(x + 5, ys[1], x - 25, ys[1]);
    Draw_Pixel_Dimension_Line(x - 20, y, x - 20, ys[1], "a", 1);
  } else {
    _Sketch_Dashed(x, y, x, y + 25);
    _Sketch_Dashed(xs[1], y, xs[1], y + 25);
    Draw_Pixel_Dimension_Line(x, y + 20, xs[1], y + 20, "a", 0);
  }
}

void _Draw_Weld_Plates(int x, int y, int a, int leg, int filler_overhang, int plate1_overhang,
                       int plate2_height, int filler_thickness, int left_thickness,
                       int right_thickness, int left_number, int right_number, double angle,
                       int line_width, int in_line, int labelled) {
  (void)a;
  (void)leg;
  const ScreenStyle& st = Screen_Style;
  char left_label[16], right_label[16];
  std::snprintf(left_label, sizeof left_label, "t%d", left_number);
  std::snprintf(right_label, sizeof right_label, "t%d", right_number);
  if (in_line) {
    const int o = plate1_overhang;
    const int lx[4] = {x, x - o, x - o, x}, ly[4] = {y, y, y + left_thickness, y + left_thickness};
    // Flag i belongs to the edge from corner i to the next. Edge 1 is the outer end of either
    // plate and is left out, so the plate appears to go on.
    const bool open_left[4] = {true, false, true, true};
    _Sketch_Polygon(4, lx, ly, st.lavender, open_left, line_width);
    const int rx[4] = {x, x + o, x + o, x}, ry[4] = {y, y, y + right_thickness, y + right_thickness};
    _Sketch_Polygon(4, rx, ry, st.light_blue, open_left, line_width);
    if (labelled) {
      Draw_Pixel_Dimension_Line(x - o + 20, y, x - o + 20, y + left_thickness, left_label, 1);
      Draw_Pixel_Dimension_Line(x + o - 20, y, x + o - 20, y + right_thickness, right_label, 1);
    } else {
      pxFgc(st.black);
      // Without dimensions the plates carry only their names, and a number of 0 or less suppresses
      // the name.
      if (left_number > 0) pxText(x - o / 2, y + left_thickness / 2 + 4, left_label, static_cast<int>(std::strlen(left_label)));
      if (right_number > 0) pxText(x + o / 2, y + right_thickness / 2 + 4, right_label, static_cast<int>(std::strlen(right_label)));
    }
    return;
  }
  const double s = std::sin(angle);
  const int w = std::fabs(s) < 1e-12 ? 0 : Trunc(right_thickness / s);
  const int x0 = x - w / 2;
  const bool right_angle = std::fabs(angle - kPi / 2.0) < 0.001;
  // k is the horizontal run per pixel of height. Close to a right angle it is set so small that
  // every offset truncates to 0, and plate 2 stands exactly vertical. Otherwise the sine must not
  // be zero, so plates in one line have to come through the branch above.
  const double k = right_angle ? 1e-20 : std::cos(angle) / s;
  const int o = plate1_overhang, f = filler_thickness, h = plate2_height;
  // Plate 1 under the joint: its top and bottom edges.
  const int px[4] = {x0 - o, x0 + w + o, x0 + w + o, x0 - o}, py[4] = {y, y, y + left_thickness, y + left_thickness};
  const bool top_bottom[4] = {true, false, true, false};
  _Sketch_Polygon(4, px, py, st.lavender, top_bottom, line_width);
  // The filler plate between them.
  const int foot = x0 + Trunc(k * f);
  if (f >= 1) {
    // Without an overhang the filler has slanted ends that continue the faces of plate 2; with one
    // it is a rectangle reaching that far beyond the foot on both sides.
    if (filler_overhang < 1) {
      const int fx[4] = {x0, x0 + w, foot + w, foot}, fy[4] = {y, y, y - f, y - f};
      _Sketch_Polygon(4, fx, fy, st.khaki, nullptr, line_width);
    } else {
      const int fx[4] = {foot - filler_overhang, foot + w + filler_overhang, foot + w + filler_overhang,
                         foot - filler_overhang};
      const int fy[4] = {y, y, y - f, y - f};
      _Sketch_Polygon(4, fx, fy, st.khaki, nullptr, line_width);
    }
  }
  // Plate 2 on it, rising at the angle: its foot and sides.
  const int rise = Trunc(k * h);
  const int qx[4] = {foot, foot + w, foot + w + rise, foot + rise}, qy[4] = {y - f, y - f, y - f - h, y - f - h};
  const bool no_top[4] = {true, true, false, true};
  _Sketch_Polygon(4, qx, qy, st.light_blue, no_top, line_width);
  if (!labelled) return;
  Draw_Pixel_Dimension_Line(x0 - o + 20, y, x0 - o + 20, y + left_thickness, left_label, 1);
  if (right_angle) {
    const int my = y - f - h / 2;
    Draw_Pixel_Dimension_Line(foot, my, foot + w, my, right_label, 0);
  } else {
    // Across the plate, perpendicular to its faces, from an upper corner.
    const double nx = std::sin(angle), ny = std::cos(angle);
    const int t = right_thickness;
    if (angle > kPi / 2.0) {
      const int cx = qx[2], cy = qy[2];
      Draw_Pixel_Dimension_Line(cx, cy, Trunc(cx - t * nx), Trunc(cy + t * ny), right_label, 2);
    } else {
      const int cx = qx[3], cy = qy[3];
      Draw_Pixel_Dimension_Line(cx, cy, Trunc(cx + t * nx), Trunc(cy - t * ny), right_label, 2);
    }
  }
  // Repeats the condition under which the filler was drawn, so "tp" never appears without its
  // plate.
  if (f >= 1) Draw_Pixel_Dimension_Line(x0 + right_thickness / 2, y, x0 + right_thickness / 2, y - f, "tp", 1);
}

// Chooses the drawing by the kind of weld; other kinds draw nothing. Penetration, filler and reach
// matter only to fillets, full_penetration only to butt welds.
void _Draw_Weld_Seams(int x, int y, int a, int e, int t, int filler_thickness, int reach, int kind,
                      int full_penetration, int side, double angle, int line_width, int labelled) {
  if (kind == kWeldFillet) {
    Fillet_Welds(x, y, a, e, t, filler_thickness, reach, side, angle, line_width, labelled);
  } else if (kind == kWeldButt) {
    // Within 0.001 of 0 or pi the plates count as lying in one line, and the weld is drawn upright
    // through the thickness, without the division by the sine.
    if (angle < 0.001 || angle > kPi - 0.001)
      Butt_Welds_In_Line(x, y, a, t, full_penetration, side, line_width, labelled);
    else
      Butt_Welds_At_Angle(x, y, a, t, full_penetration, side, angle, line_width, labelled);
  }
}
