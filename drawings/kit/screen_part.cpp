// A section part on the input pages: fitting, centroid, rotation, fill and outline, the outlines
// of the profile types with their rounded corners, inner contours, weld and joint marks, web
// plates and the transverse stiffener, axes and marks.
#include "drawings/screen_part.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "base/toollib/pixel_coordinates.h"
#include "base/toollib/polygon_tools.h"
#include "drawings/pixel_symbols.h"
#include "drawings/kit/kept_colour.h"
#include "drawings/screen_style.h"
#include "drawings/screen_symbols.h"
#include "platform/zuzivazevu/graphics.h"
#include "sections/plate_record.h"
#include "sections/profile_check.h"
#include "sections/profile_record.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kOutlineMax = 50;
constexpr int kInnerMax = 20;

int R(double v) { return Round_Coordinate(v); }

struct Points {
  int n = 0;
  int x[kOutlineMax] = {};
  int y[kOutlineMax] = {};
  void Add(int px, int py) {
    if (n < kOutlineMax) {
      x[n] = px;
      y[n] = py;
      ++n;
    }
  }
  // A quarter corner of radius r from a to b about the centre c, five points at 0, 22.5, 45,
  // 67.5 and 90 degrees; all five on the sharp corner when r is 0.
  void Corner(int ax, int ay, int bx, int by, int cx, int cy, int r) {
    static const double kCos[5] = {1.0, 0.9238795325112867, std::numbers::sqrt2 / 2.0,
                                   0.3826834323650898, 0.0};
    if (r == 0) {
      for (int i = 0; i < 5; ++i) Add(ax, ay);
      return;
    }
    const int ux = (ax - cx) / r, uy = (ay - cy) / r, vx = (bx - cx) / r, vy = (by - cy) / r;
    for (int i = 0; i < 5; ++i) {
      const int c = R(r * kCos[i]), s = R(r * kCos[4 - i]);
      Add(cx + c * ux + s * vx, cy + c * uy + s * vy);
    }
  }
  // The points so far mirrored about x = X in reverse order, appended.
  void Mirror_Right(int X) {
    for (int i = n - 1; i >= 0 && n < kOutlineMax; --i) Add(2 * X - x[i], y[i]);
  }
  void Mirror_Y(int Y) {
    for (int i = 0; i < n; ++i) y[i] = 2 * Y - y[i];
  }
};


struct Drawing {
  const ScreenPart& part;
  const ProfileRecord& p;
  double scale = 0.0;
  int X = 0, Y = 0;
  int R1 = 0, R2 = 0, R3 = 0, R4 = 0;  // corner radii in pixels
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  double a = 0.0;  // the part's angle, radians
  int cx = 0, cy = 0;  // rotation centre
  int xc = 0, yc = 0;  // centroid
  int L(double v) const { return R(v * scale); }
  void Turn(int* x, int* y, int n) const {
    if (std::fabs(a) > 0.0) _Rotate_Points(cx, cy, x, y, n, a);
  }
  void Turn(int* x, int* y) const { Turn(x, y, 1); }
};

bool I_Shaped(int type) { return Is_Profile_Group(4, type) != 0; }

void Extent(const ProfileRecord& p, double* W, double* H) {
  switch (p.type) {
    case kFlatBar: *W = p.t_w; *H = p.h; break;
    case kRoundBar:
    case kTube: *W = *H = p.h; break;
    case kAngle: *W = p.h; *H = p.b_fo; break;
    case kTrapezoid: *W = std::max(p.b_fo, p.b_fu); *H = p.h; break;
    case kBoxGirder:
      *W = std::max(2.0 * p.b_uu + p.b_fu, 2.0 * p.b_uo + p.b_fo);
      *H = p.h;
      break;
    default:
      if (I_Shaped(p.type)) {
        *W = std::max(p.b_fo, p.b_fu);
      } else {
        *W = p.b_fo;
      }
      *H = p.h;
      break;
  }
}

// The outline of the type before the rotation; the second contour of hollow sections.
void Build_Outline(const Drawing& d, Points* o, Points* inner, int flags) {
  const ProfileRecord& p = d.p;
  const int X = d.X, Y = d.Y, R1 = d.R1, R2 = d.R2, R3 = d.R3, R4 = d.R4;
  const auto L = [&d](double v) { return d.L(v); };
  const int h = L(p.h), tw = L(p.t_w), bo = L(p.b_fo), to = L(p.t_fo), bu = L(p.b_fu),
            tu = L(p.t_fu);
  switch (p.type) {
    case kFlatBar:
      o->Add(X, Y);
      o->Add(X, Y + h);
      o->Add(X + tw, Y + h);
      o->Add(X + tw, Y);
      return;
    case kAngle: {
      o->Add(X, Y - bo);
      o->Add(X, Y);
      o->Add(X + h, Y);
      o->Corner(X + h, Y - tw + R3, X + h - R3, Y - tw, X + h - R3, Y - tw + R3, R3);
      o->Corner(X + to + R1, Y - tw, X + to, Y - tw - R1, X + to + R1, Y - tw - R1, R1);
      o->Corner(X + to, Y - bo + R4, X + to - R4, Y - bo, X + to - R4, Y - bo + R4, R4);
      if (d.part.mirrored) o->Mirror_Y(Y);
      return;
    }
    case kCProfile:
    case kUProfile: {
      Points upper;
      upper.Corner(X + tw, Y - h / 2 + to + R1, X + tw + R1, Y - h / 2 + to, X + tw + R1,
                   Y - h / 2 + to + R1, R1);
      upper.Corner(X + bo - R3, Y - h / 2 + to, X + bo, Y - h / 2 + to - R3, X + bo - R3,
                   Y - h / 2 + to - R3, R3);
      for (int i = 0; i < upper.n; ++i) o->Add(upper.x[i], upper.y[i]);
      o->Add(X + bo, Y - h / 2);
      o->Add(X, Y - h / 2);
      o->Add(X, Y + h / 2);
      o->Add(X + bo, Y + h / 2);
      for (int i = upper.n - 1; i >= 0; --i) o->Add(upper.x[i], 2 * Y - upper.y[i]);
      return;
    }
    case kTProfile:
    case kHalfIProfile:
      o->Add(X - bo / 2, Y);
      o->Corner(X - bo / 2, Y + to - R3, X - bo / 2 + R3, Y + to, X - bo / 2 + R3, Y + to - R3, R3);
      o->Corner(X - tw / 2 - R1, Y + to, X - tw / 2, Y + to + R1, X - tw / 2 - R1, Y + to + R1, R1);
      o->Add(X - tw / 2, Y + h);
      o->Mirror_Right(X);
      if (d.part.mirrored) o->Mirror_Y(Y);
      return;
    case kZProfile:
      o->Corner(X - tw / 2, Y + to + R1, X - tw / 2 - R1, Y + to, X - tw / 2 - R1, Y + to + R1, R1);
      o->Corner(X - bo / 2 + R3, Y + to, X - bo / 2, Y + to - R3, X - bo / 2 + R3, Y + to - R3, R3);
      o->Add(X - bo / 2, Y);
      o->Add(X + tw / 2, Y);
      o->Corner(X + tw / 2, Y + h - to - R1, X + tw / 2 + R1, Y + h - to, X + tw / 2 + R1,
                Y + h - to - R1, R1);
      o->Corner(X + bo / 2 - R3, Y + h - to, X + bo / 2, Y + h - to + R3, X + bo / 2 - R3,
                Y + h - to + R3, R3);
      o->Add(X + bo / 2, Y + h);
      o->Add(X - tw / 2, Y + h);
      return;
    case kTrapezoid: {
      const double phi = Web_Inclination_Angle(&p);
      const int t = L(p.t_w / std::cos(phi));
      const double slope = h > 0 ? static_cast<double>(bo / 2 - bu / 2) / h : 0.0;
      const int inner_x = R(X - bu / 2 + t - (h - to) * slope);
      o->Add(X - bo / 2, Y);
      o->Add(X - bu / 2, Y + h);
      o->Add(X - bu / 2 + t, Y + h);
      o->Add(inner_x, Y + to);
      o->Add(2 * X - inner_x, Y + to);
      o->Add(X + bu / 2 - t, Y + h);
      o->Add(X + bu / 2, Y + h);
      o->Add(X + bo / 2, Y);
      return;
    }
    case kRectangularHollow: {
      const int r = p.rolled ? R1 : 0;
      const int l = X - bo / 2, rt = X + bo / 2;
      o->Corner(rt - r, Y, rt, Y + r, rt - r, Y + r, r);
      o->Corner(rt, Y + h - r, rt - r, Y + h, rt - r, Y + h - r, r);
      o->Corner(l + r, Y + h, l, Y + h - r, l + r, Y + h - r, r);
      o->Corner(l, Y + r, l + r, Y, l + r, Y + r, r);
      if (flags & kPartSolidHollow) return;
      const int ri = p.rolled ? R3 : 0;
      const int il = X - (bo / 2 - tw), ir = X + (bo / 2 - tw), it = Y + to, ib = Y + h - to;
      Points in;
      in.Corner(ir - ri, it, ir, it + ri, ir - ri, it + ri, ri);
      in.Corner(ir, ib - ri, ir - ri, ib, ir - ri, ib - ri, ri);
      in.Corner(il + ri, ib, il, ib - ri, il + ri, ib - ri, ri);
      in.Corner(il, it + ri, il + ri, it, il + ri, it + ri, ri);
      for (int i = 0; i < in.n && i < kInnerMax; ++i) inner->Add(in.x[i], in.y[i]);
      return;
    }
    case kBoxGirder: {
      const int uo = L(p.b_uo), uu = L(p.b_uu);
      o->Add(X - bo / 2 - uo, Y);
      o->Add(X - bo / 2 - uo, Y + to);
      o->Add(X - bo / 2, Y + to);
      o->Add(X - bu / 2, Y + h - tu);
      o->Add(X - bu / 2 - uu, Y + h - tu);
      o->Add(X - bu / 2 - uu, Y + h);
      o->Mirror_Right(X);
      const double delta = (p.b_fo - p.b_fu) / 2.0, H = p.h - p.t_fo - p.t_fu;
      const int t = H > 0.0 ? L(p.t_w * std::sqrt(delta * delta + H * H) / H) : tw;
      inner->Add(X - bo / 2 + t, Y + to);
      inner->Add(X - bu / 2 + t, Y + h - tu);
      inner->Add(X + bu / 2 - t, Y + h - tu);
      inner->Add(X + bo / 2 - t, Y + to);
      return;
    }
    default:
      if (!I_Shaped(p.type)) return;
      o->Add(X - bo / 2, Y);
      o->Corner(X - bo / 2, Y + to - R3, X - bo / 2 + R3, Y + to, X - bo / 2 + R3, Y + to - R3, R3);
      o->Corner(X - tw / 2 - R1, Y + to, X - tw / 2, Y + to + R1, X - tw / 2 - R1, Y + to + R1, R1);
      o->Corner(X - tw / 2, Y + h - tu - R2, X - tw / 2 - R2, Y + h - tu, X - tw / 2 - R2,
                Y + h - tu - R2, R2);
      o->Corner(X - bu / 2 + R4, Y + h - tu, X - bu / 2, Y + h - tu + R4, X - bu / 2 + R4,
                Y + h - tu + R4, R4);
      o->Add(X - bu / 2, Y + h);
      o->Mirror_Right(X);
      return;
  }
}

// Edges of a closed polygon.
void Edges(int n, const int* x, const int* y, int width) {
  for (int i = 0; i < n; ++i) pxTkLn(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], width);
}

// The outline's edges: thin ones in the line colour, or for a width of 3 and more the outline
// moved outward by the width in the line colour and the true outline 1 px black.
void Outline_Edges(const ScreenPart& part, const Points& o) {
  if (part.line_colour < 0) return;
  if (part.line_width < 3) {
    pxFgc(part.line_colour);
    Edges(o.n, o.x, o.y, part.line_width);
    return;
  }
  std::vector<double> x(o.x, o.x + o.n), y(o.y, o.y + o.n);
  Offset_Polygon(o.n, x.data(), y.data(), part.line_width);
  std::vector<int> ix(o.n), iy(o.n);
  for (int i = 0; i < o.n; ++i) {
    ix[i] = Held_Pixel(std::round(x[i]));
    iy[i] = Held_Pixel(std::round(y[i]));
  }
  pxFgc(part.line_colour);
  Edges(o.n, ix.data(), iy.data(), 1);
  pxFgc(Screen_Style.black);
  Edges(o.n, o.x, o.y, 1);
}

// Weld triangles of a welded I-shaped, T or half-I section in its root corners.
void Root_Welds(const Drawing& d) {
  const ProfileRecord& p = d.p;
  const int grey = Screen_Style.grey_130, line = d.part.line_colour;
  const int tw2 = d.L(p.t_w) / 2, to = d.L(p.t_fo);
  const int top = d.L(d.c1), bottom = d.L(d.c2);
  const bool mirrored_tee = d.part.mirrored && !I_Shaped(p.type);
  const int sign = mirrored_tee ? -1 : 1;
  struct Weld { int x, y, leg; double start; } welds[4] = {
      {d.X - tw2, d.Y + sign * to, top, sign > 0 ? kPi : kPi / 2.0},
      {d.X + tw2, d.Y + sign * to, top, sign > 0 ? 3.0 * kPi / 2.0 : 0.0},
      {d.X - tw2, d.Y + d.L(p.h) - d.L(p.t_fu), bottom, kPi / 2.0},
      {d.X + tw2, d.Y + d.L(p.h) - d.L(p.t_fu), bottom, 0.0}};
  const int count = I_Shaped(p.type) ? 4 : 2;
  for (int i = 0; i < count; ++i) {
    int x = welds[i].x, y = welds[i].y;
    d.Turn(&x, &y);
    Draw_Rotated_Filled_Polygon(x, y, welds[i].leg, d.a + welds[i].start, kPi / 2.0, grey, 1,
                                line);
  }
}

// A joint mark: the triangle of the inner corner, the outer corner (w, h away) and the point on
// the outer face next to the inner corner.
void Joint(const Drawing& d, int x, int y, int w, int h, int flag) {
  d.Turn(&x, &y);
  _Draw_Corner_Triangle(x, y, w, h, d.a, flag, Screen_Style.grey_130, d.part.line_colour);
}

void Joint_Marks(const Drawing& d) {
  const ProfileRecord& p = d.p;
  const int X = d.X, Y = d.Y;
  const int h = d.L(p.h), tw = d.L(p.t_w), bo = d.L(p.b_fo), to = d.L(p.t_fo);
  switch (p.type) {
    case kAngle:
      Joint(d, X + to, d.part.mirrored ? Y + tw : Y - tw, to, d.part.mirrored ? -tw : tw, 0);
      break;
    case kCProfile:
    case kUProfile:
      Joint(d, X + tw, Y - h / 2 + to, tw, -to, 0);
      Joint(d, X + tw, Y + h / 2 - to, tw, to, 0);
      break;
    case kZProfile:
      Joint(d, X - tw / 2, Y + to, -tw, -to, 1);
      Joint(d, X + tw / 2, Y + h - to, tw, to, 1);
      break;
    case kRectangularHollow:
      if (to <= 0 || tw <= 0) break;
      Joint(d, X - bo / 2 + tw, Y + to, tw, -to, 0);
      Joint(d, X + bo / 2 - tw, Y + to, -tw, -to, 0);
      Joint(d, X - bo / 2 + tw, Y + h - to, tw, to, 0);
      Joint(d, X + bo / 2 - tw, Y + h - to, -tw, to, 0);
      break;
    default: break;
  }
}

void Tube(const Drawing& d, int flags) {
  const ScreenPart& part = d.part;
  const int Rr = d.L(d.p.h / 2.0), r = Rr - d.L(d.p.t_w), y = d.Y + Rr;
  if (d.p.type == kRoundBar) {
    Draw_Pixel_Polygon(d.X, d.Y + Rr, Rr, 32, part.fill_colour, part.line_width, part.line_colour);
    return;
  }
  if (part.line_width < 3) {
    if (flags & kPartNoInner)
      Draw_Pixel_Polygon(d.X, y, Rr, 32, part.fill_colour, part.line_width, part.line_colour);
    else
      Draw_Pixel_Ring(d.X, y, Rr, r, 32, part.fill_colour, part.line_width, part.line_colour);
    return;
  }
  Draw_Pixel_Polygon(d.X, y, Rr + part.line_width / 2, 32, part.fill_colour, part.line_width,
                     part.line_colour);
  Draw_Pixel_Polygon(d.X, y, Rr, 32, -1, 1, Screen_Style.black);
  if (!(flags & kPartNoInner))
    Draw_Pixel_Polygon(d.X, y, r, 32, part.inner_colour < 0 ? Screen_Style.part_fill
                                                             : part.inner_colour,
                       1, Screen_Style.black);
}

// Web plates on an I-shaped part, against the web between the flanges.
void Web_Plates(const Drawing& d) {
  const ScreenPart& part = d.part;
  const ProfileRecord& p = d.p;
  const PlateRecord& plate = *part.web_plate;
  const double t_p = plate.t < 0.1 ? p.t_w : plate.t;
  const double dw = p.values.d_w;
  const double b_p = plate.l < 0.1 ? dw : plate.l;
  const double c = std::max(d.c1, d.c2);
  double standoff = 0.0;
  if (b_p > dw + 0.01 && c > 0.0) {
    const double ratio = (b_p - dw) / (2.0 * c);
    if (ratio < 1.0) standoff = (1.0 - std::cos(std::asin(ratio))) * c * d.scale;
  }
  const int so = Held_Pixel(standoff);
  const int y0 = d.Y + d.L(p.t_fo) + d.L(d.c1) + d.L(dw / 2.0) - d.L(b_p / 2.0);
  const int y1 = y0 + d.L(b_p);
  const int face = d.L(p.t_w) / 2, tp = d.L(t_p);
  const int leg = part.web_plate_weld > t_p - 0.001 ? tp : d.L(part.web_plate_weld * std::numbers::sqrt2);
  for (int side = 0; side < (part.web_plates == 2 ? 2 : 1); ++side) {
    const int s = side == 0 ? -1 : 1;
    const int inner_x = d.X + s * (face + so), outer_x = inner_x + s * tp;
    int xs[4] = {inner_x, inner_x, outer_x, outer_x};
    int ys[4] = {y0, y1, y1, y0};
    d.Turn(xs, ys, 4);
    _Draw_Quad_Points(xs, ys, Screen_Style.grey_233, 1, Screen_Style.grey_130);
    if (part.web_plate_weld <= 0.001) continue;
    // Welds at both ends, in the corner between the plate's end and the web, or over the
    // plate's end corner when the throat reaches the plate's thickness.
    const bool over_end = part.web_plate_weld > t_p - 0.001;
    const int wx = over_end ? outer_x : d.X + s * face;
    const int ends[2] = {y0, y1};
    for (int e = 0; e < 2; ++e) {
      int x = wx, y = ends[e];
      d.Turn(&x, &y);
      // The first leg's direction: in the corner at the web the legs run along the web and
      // outward along the plate's end; over the end corner toward the web and along the web.
      static const double kInCorner[2][2] = {{kPi / 2.0, 0.0}, {kPi, 3.0 * kPi / 2.0}};
      static const double kOverEnd[2][2] = {{0.0, kPi / 2.0}, {3.0 * kPi / 2.0, kPi}};
      const int side_index = s < 0 ? 0 : 1;
      const double start = over_end ? kOverEnd[e][side_index] : kInCorner[e][side_index];
      Draw_Rotated_Filled_Polygon(x, y, leg, d.a + start, kPi / 2.0, Screen_Style.grey_130, 1,
                                  Screen_Style.black);
    }
  }
}

// The transverse stiffener of an I-shaped part, on both sides of the web.
void Transverse_Stiffener(const Drawing& d) {
  const ScreenPart& part = d.part;
  const ProfileRecord& p = d.p;
  const PlateRecord& plate = *part.stiffener_plate;
  const double w = plate.b < 0.1 ? (p.b_fo - p.t_w - std::max(p.b_fo - p.b_fu, 0.0)) / 2.0 : plate.b;
  const double H = p.h - p.t_fo - p.t_fu;
  const double length = plate.l >= 0.1 && plate.l < H ? plate.l : H;
  double s_o = part.snipe, s_u = part.snipe;
  if (part.snipe < 0.1) {
    s_o = 1.5 * d.c1;
    s_u = 1.5 * d.c2;
  }
  const bool snipes = part.snipe >= -0.001;
  const int X = d.X, tw2 = d.L(p.t_w) / 2, wpx = d.L(w);
  const int top = d.Y + d.L(p.t_fo), bottom = d.Y + d.L(p.h) - d.L(p.t_fu);
  Points left;
  // Upper six points along the top flange, lower six along the bottom flange.
  const auto corner = [&](int fy, int sign, double snipe, double root) {
    const int e = X - tw2;
    if (snipes) {
      const int r = d.L(snipe);
      left.Corner(e - r, fy, e, fy + sign * r, e, fy, r);
    } else if (p.rolled) {
      const int r = d.L(root);
      left.Corner(e - r, fy, e, fy + sign * r, e - r, fy + sign * r, r);
    } else {
      const int r = d.L(root);
      for (int i = 0; i < 5; ++i) left.Add(e - r + (r * i) / 4, fy + sign * (r * i) / 4);
    }
  };
  left.Add(X - tw2 - wpx, top);
  corner(top, 1, s_o, d.c1);
  Points lower;
  {
    Points keep = left;
    left = Points{};
    corner(bottom, -1, s_u, d.c2);
    lower = left;
    left = keep;
  }
  for (int i = lower.n - 1; i >= 0; --i) left.Add(lower.x[i], lower.y[i]);
  left.Add(X - tw2 - wpx, bottom);
  if (length < H - 0.1) {
    // A short stiffener keeps the six points at its flange and moves the other six.
    const int reach = d.L(std::min(length, H - s_u));
    if (part.stiffener_from_top) {
      for (int i = 6; i < 12; ++i) left.y[i] = top + reach;
    } else {
      for (int i = 0; i < 6; ++i) left.y[i] = bottom - reach;
    }
  }
  Points right = left;
  for (int i = 0; i < right.n; ++i) right.x[i] = 2 * X - right.x[i];
  for (Points* side : {&left, &right}) {
    d.Turn(side->x, side->y, side->n);
    _Draw_Polygon_Points(side->n, side->x, side->y, Screen_Style.grey_233, 1, Screen_Style.grey_130);
  }
}

// The text places of the axes: "S" 4 px right of the centroid, the shear centre (truncated to
// pixels) and "M" 4 px right of it.
struct AxisMarks {
  int s_x = 0, s_y = 0;
  bool shear_centre = false;
  int m_x = 0, m_y = 0;
};

AxisMarks Axis_Marks(const Drawing& d) {
  AxisMarks marks;
  marks.s_x = d.xc + 4;
  marks.s_y = d.yc;
  const double yM = d.p.values.y_M, zM = d.p.values.z_M;
  if (std::fabs(yM) > 0.1 || std::fabs(zM) > 0.1) {
    const double c = std::cos(d.a), s = std::sin(d.a);
    marks.shear_centre = true;
    marks.m_x = Held_Pixel(d.xc - yM * d.scale * c - zM * d.scale * s);
    marks.m_y = Held_Pixel(d.yc + zM * d.scale * c + yM * d.scale * s);
  }
  return marks;
}

void Axes(const Drawing& d) {
  const ScreenPart& part = d.part;
  const ProfileRecord& p = d.p;
  _KeptColour kept;
  pxFgc(Screen_Style.green);
  const int L = R(0.2 * std::max(p.b_fo, p.h) * d.scale);
  if (p.type == kAngle) {
    Draw_Pixel_Arrow(d.xc, d.yc, L, "z", d.a);
    Draw_Pixel_Arrow(d.xc, d.yc, L, "y", d.a + (part.mirrored ? -kPi / 2.0 : kPi / 2.0));
  } else {
    Draw_Pixel_Arrow(d.xc, d.yc, L, "y", d.a);
    Draw_Pixel_Arrow(d.xc, d.yc, L, "z", d.a + kPi / 2.0);
  }
  const AxisMarks marks = Axis_Marks(d);
  pxText(marks.s_x, marks.s_y, "S", 1);
  if (marks.shear_centre) {
    const int mx = marks.m_x, my = marks.m_y;
    pxText(mx + 4, my, "M", 1);
    static const unsigned char kDisc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxMask(mx - 2, my - 2, mx + 2, my + 2, kDisc, 0);
  }
}

void Leg_Numbers(const Points& o) {
  // "1" between the heel and the inner corner at the first leg's end, "2" between the second
  // leg's outer end and the end of the root fillet.
  const auto mark = [](int x, int y, const char* text) {
    pxCrcl(x, y, 6);
    pxBTxt(x - 6, y - 6, x + 6, y + 6, text, 1, 0xC0);
  };
  if (o.n < 18) return;
  mark(static_cast<int>(std::lround((o.x[2] + o.x[7]) / 2.0)),
       static_cast<int>(std::lround((o.y[2] + o.y[7]) / 2.0)), "1");
  mark(static_cast<int>(std::lround((o.x[0] + o.x[12]) / 2.0)),
       static_cast<int>(std::lround((o.y[0] + o.y[12]) / 2.0)), "2");
}

}  // namespace

ScreenPart* Init_Screen_Part(ScreenPart* part) {
  if (part == nullptr) return nullptr;
  std::memset(static_cast<void*>(part), 0, sizeof *part);
  part->fill_colour = part->line_colour = part->inner_colour = -1;
  return part;
}

namespace {

// Scale, reference point, centroid and the turned outlines of the part; false when it draws
// nothing. The box of a fitted part comes back through right and bottom.
bool Prepare(Drawing* dp, int flags, Points* outline, Points* inner, int* right, int* bottom,
             const double* corners = nullptr) {
  Drawing& d = *dp;
  const ScreenPart& local = d.part;
  ProfileRecord& p = *local.profile;
  const bool i_shaped = I_Shaped(p.type);
  Profile_Corner_Sizes(&p, &d.c1, &d.c2, &d.c3, &d.c4);
  if (corners != nullptr) {
    d.c1 = corners[0];
    d.c2 = corners[1];
    d.c3 = corners[2];
    d.c4 = corners[3];
  }
  double W = 0.0, H = 0.0;
  Extent(p, &W, &H);
  // A part with a value that is not a number is not drawn at all.
  for (const double v : {p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.b_uo, p.b_uu, p.values.y_s,
                         p.values.z_s, p.values.y_M, p.values.z_M, p.values.d_w, d.c1, d.c2, d.c3,
                         d.c4, local.scale, local.angle})
    if (std::isnan(v)) return false;
  if (local.scale >= 0.001) {
    d.scale = local.scale;
    d.X = local.x1;
    d.Y = local.y1;
  } else {
    if (W < 1.0 || H < 1.0) return false;
    const double sx = ((local.x2 - 10) - (local.x1 + 10)) / W;
    const double sy = ((local.y2 - 10) - (local.y1 + 10)) / H;
    *right = local.x2;
    *bottom = local.y2;
    if (sy <= sx) {
      d.scale = sy;
      *right = local.x1 + 20 + R(W * sy);
    } else {
      d.scale = sx;
      *bottom = local.y1 + 20 + R(sx * H);
    }
    d.X = local.x1 + 10;
    d.Y = local.y1 + 10;
    const int type = p.type;
    if (type == kRoundBar || type == kTube || i_shaped || type == kRectangularHollow ||
        type == kZProfile || type == kBoxGirder || type == kTrapezoid)
      d.X += R(W * d.scale / 2.0);
    else if (type == kCProfile || type == kUProfile)
      d.Y += d.L(p.h / 2.0);
    else if (type == kTProfile || type == kHalfIProfile) {
      d.X += d.L(p.b_fo / 2.0);
      if (local.mirrored) d.Y += d.L(p.h);
    } else if (type == kAngle && !local.mirrored)
      d.Y += d.L(p.b_fo);
  }
  d.R1 = p.rolled ? d.L(d.c1) : 0;
  d.R2 = p.rolled ? d.L(d.c2) : 0;
  d.R3 = d.c3 > 0.01 ? d.L(d.c3) : 0;
  d.R4 = d.c4 > 0.01 ? d.L(d.c4) : 0;

  // Centroid from the part's left and top edges.
  const int ys = d.L(p.values.y_s), zs = d.L(p.values.z_s);
  switch (p.type) {
    case kZProfile:
    case kTrapezoid:
      d.xc = d.X;
      d.yc = d.Y + zs;
      break;
    case kAngle:
      d.xc = d.X + d.L(p.h) - zs;
      d.yc = local.mirrored ? d.Y - ys : d.Y + ys;
      break;
    case kFlatBar:
      d.xc = d.X - ys;
      d.yc = d.Y + zs;
      break;
    case kCProfile:
    case kUProfile:
      d.xc = d.X - ys;
      d.yc = d.Y - d.L(p.h / 2.0) + zs;
      break;
    default: {
      const int top = (p.type == kTProfile || p.type == kHalfIProfile) && local.mirrored
                          ? d.Y - d.L(p.h)
                          : d.Y;
      d.xc = d.X - d.L(W / 2.0) - ys;
      d.yc = top + zs;
      break;
    }
  }
  d.a = local.angle * 0.017453292519943295;
  const bool about_centroid = p.type == kRectangularHollow || p.type == kBoxGirder;
  d.cx = about_centroid ? d.xc : local.x1;
  d.cy = about_centroid ? d.yc : local.y1;
  if (p.type == kRoundBar || p.type == kTube) {
    d.a = 0.0;
    return true;
  }
  Build_Outline(d, outline, inner, flags);
  d.Turn(outline->x, outline->y, outline->n);
  d.Turn(inner->x, inner->y, inner->n);
  if (!about_centroid) d.Turn(&d.xc, &d.yc);
  return true;
}

// The part's profile checked and its colours completed; false when nothing is drawn.
bool Usable(ScreenPart* part, ScreenPart* local) {
  if (part == nullptr || part->profile == nullptr) return false;
  ProfileRecord& p = *part->profile;
  if (Check_Profile(&p, nullptr, 0, "") != 0) return false;
  if (p.type <= 0 || p.type > 17) return false;
  *local = *part;
  if (local->inner_colour < 0) local->inner_colour = Screen_Style.part_fill;
  return true;
}

}  // namespace

int _Screen_Part_Geometry(ScreenPart* part, int flags, ScreenPartGeometry* g, const double* corners) {
  ScreenPart local;
  if (g == nullptr || !Usable(part, &local)) return 1;
  Drawing d{local, *local.profile};
  Points outline, inner;
  int right = 0, bottom = 0;
  if (!Prepare(&d, flags, &outline, &inner, &right, &bottom, corners)) return 1;
  *g = ScreenPartGeometry{};
  g->scale = d.scale;
  g->X = d.X;
  g->Y = d.Y;
  g->xc = d.xc;
  g->yc = d.yc;
  g->box_right = right;
  g->box_bottom = bottom;
  g->count = outline.n;
  std::copy(outline.x, outline.x + outline.n, g->x);
  std::copy(outline.y, outline.y + outline.n, g->y);
  g->inner_count = inner.n;
  std::copy(inner.x, inner.x + inner.n, g->inner_x);
  std::copy(inner.y, inner.y + inner.n, g->inner_y);
  const AxisMarks marks = Axis_Marks(d);
  g->s_x = marks.s_x;
  g->s_y = marks.s_y;
  g->shear_centre = marks.shear_centre ? 1 : 0;
  g->m_x = marks.m_x;
  g->m_y = marks.m_y;
  g->m_text_x = marks.m_x + 4;
  g->m_text_y = marks.m_y;
  return 0;
}

void Draw_Part_On_Screen(ScreenPart* part, int flags) {
  ScreenPart local;
  if (!Usable(part, &local)) return;
  ProfileRecord& p = *local.profile;
  _KeptColour kept;
  const bool i_shaped = I_Shaped(p.type);
  const bool plates = i_shaped && local.web_plates && local.web_plate != nullptr;
  const bool stiffener = i_shaped && local.stiffener && local.stiffener_plate != nullptr &&
                         local.stiffener_plate->t >= 0.1;
  Drawing d{local, p};
  Points outline, inner;
  int right = 0, bottom = 0;
  if (!Prepare(&d, flags, &outline, &inner, &right, &bottom)) return;
  if (local.scale < 0.001) {
    pxFgc(GetKVXColor(-21));
    pxRect(local.x1, local.y1, right, bottom);
  }
  if (p.type == kRoundBar || p.type == kTube) {
    Tube(d, flags);
  } else {
    const bool hollow_fill = p.type == kRectangularHollow && !(flags & kPartSolidHollow);
    if (local.fill_colour >= 0) {
      pxFgc(local.fill_colour);
      if (hollow_fill && inner.n > 0) {
        // One polygon that keeps the hole open: outer, the first outer again, the first inner,
        // the inner ones backwards.
        int xs[2 * kOutlineMax + 2], ys2[2 * kOutlineMax + 2];
        int n = 0;
        for (int i = 0; i < outline.n; ++i, ++n) {
          xs[n] = outline.x[i];
          ys2[n] = outline.y[i];
        }
        xs[n] = outline.x[0];
        ys2[n++] = outline.y[0];
        xs[n] = inner.x[0];
        ys2[n++] = inner.y[0];
        for (int i = inner.n - 1; i >= 0; --i, ++n) {
          xs[n] = inner.x[i];
          ys2[n] = inner.y[i];
        }
        pxFill(n, xs, ys2);
      } else {
        pxFill(outline.n, outline.x, outline.y);
      }
    }
    if (p.type == kBoxGirder && !(flags & kPartNoInner) && inner.n > 0) {
      pxFgc(local.inner_colour);
      pxFill(inner.n, inner.x, inner.y);
    }
    Outline_Edges(local, outline);
    if (inner.n > 0 && !(flags & kPartNoInner)) {
      pxFgc(Screen_Style.black);
      Edges(inner.n, inner.x, inner.y, local.line_width < 3 ? local.line_width : 1);
    }
    pxFgc(Screen_Style.black);
    if (!p.rolled && (i_shaped || p.type == kTProfile || p.type == kHalfIProfile)) Root_Welds(d);
    if (!p.rolled) Joint_Marks(d);
    if (p.type == kBoxGirder) {
      // The web ends between the flanges.
      const double delta = (p.b_fo - p.b_fu) / 2.0, Hw = p.h - p.t_fo - p.t_fu;
      const double phi = std::atan2(delta, Hw);
      const int t = Hw > 0.0 ? d.L(p.t_w * std::sqrt(delta * delta + Hw * Hw) / Hw) : d.L(p.t_w);
      const int bo = d.L(p.b_fo), bu = d.L(p.b_fu), to = d.L(p.t_fo), yb = d.Y + d.L(p.h) - d.L(p.t_fu);
      struct Tri { int x, y; double start, sweep; } tris[4] = {
          {d.X - bo / 2, d.Y + to, 0.0, phi - kPi / 2.0},
          {d.X + bo / 2, d.Y + to, kPi, kPi / 2.0 - phi},
          {d.X - bu / 2, yb, 0.0, phi + kPi / 2.0},
          {d.X + bu / 2, yb, kPi, -kPi / 2.0 - phi}};
      for (const Tri& tr : tris) {
        int x = tr.x, y = tr.y;
        d.Turn(&x, &y);
        Draw_Rotated_Filled_Polygon(x, y, t, d.a + tr.start, tr.sweep, Screen_Style.grey_130, 1,
                                    local.line_colour);
      }
    }
    if (plates) Web_Plates(d);
    if (stiffener) Transverse_Stiffener(d);
    if ((flags & kPartLegNumbers) && p.type == kAngle) Leg_Numbers(outline);
  }
  if (local.show_axes) Axes(d);
}
