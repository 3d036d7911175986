// The welds and joint lines of welded sections, the web-end wedges of box girders, transverse
// ribs and web plates of a section detail.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawings/detail_primitives.h"
#include "drawings/details/section_shape.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "sections/plate_record.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRoot2 = std::numbers::sqrt2;

// A wedge over a quarter turn (or the sweep given) at outline point i.
void Wedge(const _SectionDrawing& d, double x, double y, double leg, double start,
           double sweep = kPi / 2.0) {
  // Callers give start angles for the unturned section and the drawing's angle is added here, so
  // they must not add it themselves. A negative sweep runs the other way.
  Draw_Filled_Wedge(x, y, leg, start + d.angle, sweep, kWeldColour, 1, d.placement->line_colour);
}

void Wedge_At(const _SectionDrawing& d, int i, double leg, double start) {
  Wedge(d, d.shape.x[i], d.shape.y[i], leg, start);
}

void Joint_Line(const _SectionDrawing& d, int i, int j) {
  const _SectionShape& s = d.shape;
  Plot_Coloured_Line(s.x[i], s.y[i], s.x[j], s.y[j], d.placement->line_colour, d.placement->pen);
}

void Corner_Weld(const _SectionDrawing& d, double x, double y, int kind, double leg_1,
                 double leg_2) {
  Draw_Corner_Weld(kind, kWeldColour, d.placement->line_colour, x, y, leg_1, leg_2, d.angle);
}

// Reached only for welded sections, whose middle root points 8, 35, 13 and 30 are the sharp
// corners between web and flanges. Full penetration exchanges the start angles within a pair,
// which turns each wedge over to the other side of its web face.
void I_Like_Welds(const _SectionDrawing& d) {
  const ProfileRecord& p = *d.shape.profile;
  Joint_Line(d, 8, 35);
  const bool top_full = p.full_penetration_top != 0, bottom_full = p.full_penetration_bottom != 0;
  Wedge_At(d, 8, d.shape.s_o, top_full ? 3.0 * kPi / 2.0 : kPi);
  Wedge_At(d, 35, d.shape.s_o, top_full ? kPi : 3.0 * kPi / 2.0);
  Joint_Line(d, 13, 30);
  Wedge_At(d, 13, d.shape.s_u, bottom_full ? 0.0 : kPi / 2.0);
  Wedge_At(d, 30, d.shape.s_u, bottom_full ? kPi / 2.0 : 0.0);
}

// Each wedge has the web's horizontal width as its leg and fills the angle between flange and
// inclined web. The angles at the two ends of a web add up to pi: with beta = 0.1 they are about
// 1.47 at the top and 1.67 at the bottom, and with upright webs all are quarter turns. The right
// web's sweeps have the opposite sign because they are mirror images.
void Box_Wedges(const _SectionDrawing& d) {
  const _SectionShape& s = d.shape;
  const double w = s.web_width, beta = s.web_angle;
  Wedge(d, s.x[2], s.y[2], w, 0.0, beta - kPi / 2.0);
  Wedge(d, s.x[9], s.y[9], w, kPi, kPi / 2.0 - beta);
  Wedge(d, s.x[3], s.y[3], w, 0.0, beta + kPi / 2.0);
  Wedge(d, s.x[8], s.y[8], w, kPi, -kPi / 2.0 - beta);
}

void Angle_Welds(const _SectionDrawing& d) {
  const _SectionShape& s = d.shape;
  const ProfileRecord& p = *s.profile;
  // The labels do not depend on welding, so rolled angles get them too. Each sits at half its
  // leg's length and in the middle of its thickness.
  if (d.flags & kSectionLegLabels) {
    Plot_Text_At_Angle((s.x[0] + s.x[12]) / 2.0, (s.y[0] + s.y[1]) / 2.0, "2");
    Plot_Text_At_Angle((s.x[1] + s.x[2]) / 2.0, (s.y[1] + s.y[8]) / 2.0, "1");
  }
  if (!p.rolled && p.a_o > 0.1 && p.t_w >= 0.001 && p.t_fo >= 0.001)
    Corner_Weld(d, s.x[10], s.y[10], d.placement->y_mirror ? 3 : 0, p.t_fo, p.t_w);
}

// The top and bottom root sizes the ribs and web plates fit to.
void Rib_Root_Sizes(const ProfileRecord& p, double* top, double* bottom) {
  // Rolled sections use their root radii directly, and the weld throats are not looked at.
  if (p.rolled) {
    *top = p.r;
    *bottom = p.r_bottom;
    return;
  }
  auto size = [&p](int full, double a, double flange) {
    // A full penetration weld, or a throat as thick as the thinner plate, leaves nothing in the
    // corner to avoid. Otherwise the size is the weld's leg. With t_w = 8 and a flange of 12, a
    // throat of 5 gives 7.07 and one of 8 gives 0.
    return full || a > std::min(p.t_w, flange) - 0.001 ? 0.0 : kRoot2 * a;
  };
  *top = size(p.full_penetration_top, p.a_o, p.t_fo);
  *bottom = size(p.full_penetration_bottom, p.a_u, p.t_fu);
}

// Three points between (ax, ay) and (bx, by) into x, y from index i: on the quarter circle about
// the centre, or on the straight chamfer.
void Corner_Between(double* x, double* y, int i, double cx, double cy, double ax, double ay,
                    double bx, double by, bool arc) {
  // Only the points between the ends are written; the caller sets the ends. From (-10, 0) to (0,
  // 10) about the origin the middle point is (-7.07, 7.07) on the arc and (-5, 5) on the chamfer.
  for (int k = 1; k <= 3; ++k) {
    if (arc) {
      const double t = k * kPi / 8.0;
      x[i + k - 1] = cx + (ax - cx) * std::cos(t) + (bx - cx) * std::sin(t);
      y[i + k - 1] = cy + (ay - cy) * std::cos(t) + (by - cy) * std::sin(t);
    } else {
      x[i + k - 1] = ax + (bx - ax) * k / 4.0;
      y[i + k - 1] = ay + (by - ay) * k / 4.0;
    }
  }
}

// A rib or web plate: filled in its colour when the section is filled, its sides grey.
void Attached_Plate(const _SectionDrawing& d, int n, const double* x, const double* y,
                    int colour) {
  // A negative fill colour means an unfilled section, for which just the sides are drawn. They
  // come after the fill so that it does not cover them.
  if (d.placement->fill_colour >= 0) {
    Set_Plot_Colour(colour);
    Plot_Fill_Colour(d.fill_number);
    Plot_Filled_Polygon(n, x, y);
  }
  for (int i = 0; i < n; ++i)
    Plot_Coloured_Line(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], kWeldColour, 1);
}

// Valid only before turning, while the section's axis is still the vertical line x = x0.
void Mirror_About_Axis(const _SectionShape& s, int n, double* x) {
  for (int i = 0; i < n; ++i) x[i] = 2.0 * s.x0 - x[i];
}

}  // namespace

void _Draw_Section_Welds(const _SectionDrawing& d) {
  const _SectionShape& s = d.shape;
  const ProfileRecord& p = *s.profile;
  if (s.type == kBoxGirder) {
    Box_Wedges(d);
    return;
  }
  // Box girders and angles are handled before the test for rolled sections: the box wedges do not
  // depend on it, and a rolled angle may still need its leg labels.
  if (s.type == kAngle) {
    Angle_Welds(d);
    return;
  }
  if (p.rolled) return;
  const bool corner_welds = p.a_o > 0.1 && p.t_w >= 0.001 && p.t_fo >= 0.001;
  if (_Is_I_Like(s.type)) {
    I_Like_Welds(d);
  } else if (_Is_Channel(s.type)) {
    if (!corner_welds) return;
    // Points 21 and 2 are the bottom and top inner corners, sharp because rolled channels have
    // already returned.
    Corner_Weld(d, s.x[21], s.y[21], 0, p.t_w, p.t_fo);
    Corner_Weld(d, s.x[2], s.y[2], 3, p.t_w, p.t_fo);
  } else if (_Is_Tee(s.type)) {
    // Mirroring keeps the indices but puts the flange on the other side of the corners, so the
    // wedges need other start angles.
    const bool mirrored = d.placement->y_mirror != 0;
    Wedge_At(d, 8, s.s_o, mirrored ? kPi / 2.0 : kPi);
    Wedge_At(d, 15, s.s_o, mirrored ? 0.0 : 3.0 * kPi / 2.0);
    Joint_Line(d, 4, 15);
  } else if (s.type == kZProfile) {
    if (!corner_welds) return;
    Corner_Weld(d, s.x[14], s.y[14], 0, p.t_w, p.t_fo);
    Corner_Weld(d, s.x[2], s.y[2], 2, p.t_w, p.t_fo);
  } else if (s.type == kRectangularHollow) {
    if ((d.flags & kSectionSolidHollow) || p.t_w < 0.001 || p.t_fo < 0.001) return;
    // The middle points of the four inner corners, from top right by way of the bottom to top
    // left, each with the weld kind for its orientation.
    const int points[4] = {2, 7, 12, 17}, kinds[4] = {2, 1, 0, 3};
    for (int i = 0; i < 4; ++i) Corner_Weld(d, s.ix[points[i]], s.iy[points[i]], kinds[i], p.t_w, p.t_fo);
  }
}

void _Draw_Section_Ribs(const _SectionDrawing& d) {
  const SectionPlacement& pl = *d.placement;
  const _SectionShape& s = d.shape;
  const ProfileRecord& p = *s.profile;
  double R_o = 0.0, R_u = 0.0;
  Rib_Root_Sizes(p, &R_o, &R_u);
  // Without a given width the rib reaches the edge of the narrower flange: flanges of 200 and 180
  // with a web of 10 give (180 - 10) / 2 = 85.
  const double b_r = pl.rib->b >= 0.1 ? pl.rib->b : (std::min(p.b_fo, p.b_fu) - p.t_w) / 2.0;
  const double h_w = p.h - p.t_fo - p.t_fu;
  // A given length is cut to the clear height between the flanges; below 0.1 the rib takes that
  // full height.
  const double length = pl.rib->l >= 0.1 ? std::min(pl.rib->l, h_w) : h_w;
  // By default the cut-outs are 1.5 times the root sizes. A value from 0.1 up replaces both, a
  // negative one switches them off, and one near zero keeps the default.
  double cut_top = 1.5 * R_o, cut_bottom = 1.5 * R_u;
  if (pl.rib_cut_out >= 0.1)
    cut_top = cut_bottom = pl.rib_cut_out;
  else if (pl.rib_cut_out < -0.001)
    cut_top = cut_bottom = 0.0;

  // One rib is built to the left of the web on the unturned section; the right one is made from it
  // below.
  const double xw = s.x0 - p.t_w / 2.0, xo = xw - b_r;
  const double yt = s.y0 + p.t_fo, yb = s.y0 + p.h - p.t_fu;
  double x[12], y[12];
  // The corners at the web: a cut-out about the corner, else the chamfer of a weld or the arc of
  // a rolled root.
  auto corner = [&](int i, double cut, double root, double kx, double ky, double dx, double dy) {
    // (dx, dy): from the corner along the flange (first point) and, turned, along the web.
    const bool cut_out = cut > 0.1;
    const double r = cut_out ? cut : root;
    const double ax = kx + dx * r, ay = ky, bx = kx, by = ky + dy * r;
    x[i] = ax;
    y[i] = ay;
    x[i + 4] = bx;
    y[i + 4] = by;
    // A cut-out is an arc about the corner itself, whereas a rolled root has its centre r away
    // from both web and flange. With neither cut-out nor root, all five points fall on the corner
    // and the rib still has twelve.
    const double cx = cut_out ? kx : kx + dx * r, cy = cut_out ? ky : ky + dy * r;
    Corner_Between(x, y, i + 1, cx, cy, ax, ay, bx, by, cut_out || p.rolled);
  };
  x[0] = xo;
  y[0] = yt;
  corner(1, cut_top, R_o, xw, yt, -1.0, 1.0);
  corner(6, cut_bottom, R_u, xw, yb, -1.0, -1.0);
  // The bottom corner runs from the web to the flange: its points reversed.
  std::reverse(x + 6, x + 11);
  std::reverse(y + 6, y + 11);
  x[11] = xo;
  y[11] = yb;
  // A shorter rib keeps its twelve points: the six at the free end are moved onto a straight edge,
  // five of them to the same spot at the web. A standing rib of 250 with yb = 420 gets its upper
  // edge at 170; a hanging one is measured down from the top flange.
  if (length < h_w - 0.1) {
    const double reach = std::min(length, h_w - cut_bottom);
    if (!pl.rib_hanging) {
      const double edge = yb - reach;
      for (int i = 0; i <= 5; ++i) {
        x[i] = i == 0 ? xo : xw;
        y[i] = edge;
      }
    } else {
      const double edge = yt + reach;
      for (int i = 6; i <= 11; ++i) {
        x[i] = i == 11 ? xo : xw;
        y[i] = edge;
      }
    }
  }
  for (int side = 0; side < 2; ++side) {
    double rx[12], ry[12];
    // Both sides start from the unturned original. The mirror must come before the rotation, since
    // its axis is upright only until then.
    std::copy(x, x + 12, rx);
    std::copy(y, y + 12, ry);
    if (side == 1) Mirror_About_Axis(s, 12, rx);
    Rotate_Points(s.x0, s.y0, rx, ry, 12, d.angle);
    Attached_Plate(d, 12, rx, ry, kRibColour);
    Plot_Coloured_Line(rx[3], ry[3], rx[4], ry[4], 0, pl.pen);
    Plot_Coloured_Line(rx[1], ry[1], rx[2], ry[2], 0, pl.pen);
  }
}

void _Draw_Section_Web_Plates(const _SectionDrawing& d) {
  const SectionPlacement& pl = *d.placement;
  const _SectionShape& s = d.shape;
  const ProfileRecord& p = *s.profile;
  double R_o = 0.0, R_u = 0.0;
  Rib_Root_Sizes(p, &R_o, &R_u);
  const double d_w = p.values.d_w;
  const double t_p = pl.web_plate->t >= 0.1 ? pl.web_plate->t : p.t_w;
  // The plate is centred on d_w, which starts below the top root. With d_w = 300, a plate of 200
  // starts 50 lower and one of 320 starts 10 higher, reaching into the roots. Without a given
  // height it fills d_w exactly.
  double b_p = pl.web_plate->b, top = s.y0 + p.t_fo + R_o;
  if (b_p < 0.1)
    b_p = d_w;
  else
    top += (d_w - b_p) / 2.0;
  const bool higher = b_p > d_w + 0.01;
  const double e = (b_p - d_w) / 2.0, root = std::max(R_o, R_u);
  // A plate that reaches into the roots by less than their size cannot lie flat against the web.
  // This test also keeps the division below away from zero and the arcsine within its range.
  const bool stands_off = higher && root > 0.0 && e < root;
  const double phi = stands_off ? std::asin(e / root) : 0.0;
  // How far a root of this radius stands out from the web at the plate's end. With root = 10 and e
  // = 6 the cosine is 0.8, so the plate moves out by 2.
  const double off = stands_off ? root * (1.0 - std::cos(phi)) : 0.0;
  const double face = s.x0 - p.t_w / 2.0 - off;
  const double A = pl.web_plate_weld_throat;
  for (int side = 0; side < std::min(d.web_plates, 2); ++side) {
    // Points 0 and 1 are the top and bottom at the web, 2 and 3 the bottom and top of the outer
    // face. The wedges below rely on this order.
    double x[4] = {face, face, face - t_p, face - t_p};
    double y[4] = {top, top + b_p, top + b_p, top};
    if (side == 1) Mirror_About_Axis(s, 4, x);
    Rotate_Points(s.x0, s.y0, x, y, 4, d.angle);
    Attached_Plate(d, 4, x, y, kWebPlateColour);
    Plot_Coloured_Line(x[0], y[0], x[1], y[1], 0, 1);
    // The left plate's wedges; the right plate's are their mirror images.
    auto wedge = [&](int i, double leg, double start, double sweep) {
      // Reflection about a vertical axis turns an angle t into pi - t, so the mirrored wedge
      // starts where the original ended. A start and sweep of pi / 2 give a start of 0.
      const double from = side == 1 ? kPi - start - sweep : start;
      Wedge(d, x[i], y[i], leg, from, sweep);
    };
    // Kind 2 draws two wedges at each end, one with the plate's thickness as its leg and one with
    // the web's.
    if (pl.web_plate_weld_kind == 2) {
      wedge(0, t_p, kPi, kPi / 2.0);
      wedge(1, t_p, kPi / 2.0, kPi / 2.0);
      wedge(0, p.t_w, 3.0 * kPi / 2.0, kPi / 2.0);
      wedge(1, p.t_w, 0.0, kPi / 2.0);
    } else if (!higher) {
      wedge(0, kRoot2 * A, kPi / 2.0, kPi / 2.0);
      wedge(1, kRoot2 * A, kPi, kPi / 2.0);
    } else if (stands_off) {
      // The wedge for a plate standing off has the throat A itself as its leg and a narrower
      // angle. For root = 10 and e = 6 it is atan2(4, 8), about 27 degrees.
      const double psi = std::atan2(root - e, root * std::cos(phi));
      wedge(0, A, kPi, -psi);
      wedge(1, A, kPi, psi);
    } else {
      // A higher plate that does not stand off gets its wedges at the outer corners 3 and 2
      // instead of at the web.
      wedge(3, kRoot2 * A, kPi, kPi / 2.0);
      wedge(2, kRoot2 * A, kPi / 2.0, kPi / 2.0);
    }
  }
}
