// The position's sketch on the input pages: the screen twin of the print-list system sketch,
// drawn in pixels from the position itself with the screen colours and without texts of values.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "base/toollib/numeric_tools.h"
#include "drawings/pixel_symbols.h"
#include "drawings/plot_graphics.h"
#include "drawings/position_drawings.h"
#include "drawings/screen_part.h"
#include "drawings/kit/kept_colour.h"
#include "drawings/screen_style.h"
#include "drawings/screen_symbols.h"
#include "drawings/sketch/sketch_frame.h"
#include "drawings/sketch_data.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Pixels per millimetre; keeps its last value between calls, so that a position without an
// extent is drawn at the previous scale.
double Pixel_Scale = 0.0;

int R(double v) { return Round_Coordinate(v); }

bool I_Like(int type) { return Is_Profile_Group(4, type) != 0; }

// Everything the drawing steps share for one call. The references o and p are borrowed, so options
// and position must outlive it. f is pixels per mm; x_c is the section's vertical axis and y_t the
// girder's top edge in pixels, with y growing downwards. H_top and D stay in mm until L converts
// them. L rounds each length on its own, so adjoining pieces must be built from the same rounded
// terms or they can part by a pixel.
struct Screen {
  const ScreenSketchOptions& o;
  const DetailsPosition& p;
  double f = 0.0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int x_c = 0, y_t = 0;
  double H_top = 0.0, D = 0.0;
  bool top_load = true;
  int L(double v) const { return R(v * f); }
};


// Fills H_top and D, so top_load must be set before the call and the scale chosen after it. With
// the rail switched off both stay 0 and no room is reserved. A crane runway takes precedence over
// a load introduction.
void Top_Heights(Screen& s) {
  if (!s.o.show_rail) return;
  const DetailsPosition& p = s.p;
  const double h = p.girder.h;
  if (s.top_load) {
    if (p.crane_runway_flag) {
      const CraneRunway& rail = p.crane_runway;
      s.H_top = rail.worn_height;
      const bool headed = rail.rail_kind == kRailFormA || rail.rail_kind == kRailFormF;
      // For a headed rail D is only the foot, drawn as thick as the girder's top flange but no
      // higher than the worn rail; the head and web fill the rest up to H_top. For other rails D
      // is the whole height, so the rail becomes one block.
      s.D = headed ? std::min(p.girder.t_fo, s.H_top) : s.H_top;
    } else if (p.load_introduction_kind) {
      const LoadIntroParams& li = p.load_introduction;
      if (li.load_kind == 0) s.H_top = s.D = li.load_bearer.h;
      // The welded block is drawn 0.3 of the girder height, but at least four weld throats high: h
      // = 300 and a throat of 5 give max(90, 20) = 90 mm.
      if (li.load_kind == 1) s.H_top = s.D = std::max(0.3 * h, 4.0 * li.bearer_weld_throat);
    }
  } else if (!p.crane_runway_flag && p.load_introduction_kind &&
             p.load_introduction.load_kind == 2) {
    // Here H_top is the height of a block below the girder. It still counts towards the drawing's
    // total height, but y_t is not moved down for it, and D stays 0.
    s.H_top = 0.3 * h;
  }
}

// Gives the section's bounding size in mm, which decides the scale. A type that is not listed and
// not I-like leaves both at 0, and the caller then keeps the scale of the previous drawing.
void Extent(const ProfileRecord& g, double* width, double* height) {
  *width = *height = 0.0;
  switch (g.type) {
    case kFlatBar: *width = g.t_w; *height = g.h; break;
    case kRoundBar:
    case kTube: *width = *height = g.h; break;
    case kAngle:
    case kRectangularHollow: *width = g.h; *height = g.b_fo; break;
    case kCProfile:
    case kTProfile:
    case kUProfile:
    case kHalfIProfile: *width = g.b_fo; *height = g.h; break;
    // b_fo and b_fu reach over the outer faces of the webs, and the overhangs b_uo and b_uu come
    // on top on both sides. With 500 + 2 * 20 above and 400 + 2 * 30 below the width is max(460,
    // 540) = 540.
    case kBoxGirder:
      *width = std::max(2.0 * g.b_uu + g.b_fu, 2.0 * g.b_uo + g.b_fo);
      *height = g.h;
      break;
    case kTrapezoid: *width = g.b_fu; *height = g.h; break;
    default:
      if (I_Like(g.type)) {
        *width = std::max(g.b_fo, g.b_fu);
        *height = g.h;
      }
      break;
  }
  *width = std::max(*width, -1e6);
  *height = std::max(*height, -1e6);
}

// The transverse stiffener behind the section, on both sides of the web.
void Rib(const Screen& s) {
  // The outline is built once for the right side of the web and mirrored for the left. It runs
  // from the outer upper corner inwards along the flange, through the corner cut to the web, down
  // the web, through the lower corner and out again to the outer lower corner.
  const DetailsPosition& p = s.p;
  const ProfileRecord& g = p.girder;
  const ProfileRecord& rib = p.transverse_section;
  const bool channel = rib.type == kCProfile || rib.type == kUProfile;
  const int x_w = s.x_c + s.L(g.t_w / 2.0);
  const int x_p = x_w + s.L(channel ? rib.b_fo : rib.h);
  // Only a load introduction can shorten the rib. The short rib then sits at the loaded flange:
  // hanging from the top one for a load on top, standing on the bottom one otherwise, with
  // rib.b_fo as its height. Without a load introduction the rib runs from flange to flange.
  const bool short_rib = p.load_introduction_kind && !p.load_introduction.full_height_ribs;
  const bool short_bottom = short_rib && !s.top_load, short_top = short_rib && s.top_load;
  const int y_1 = s.y_t + s.L(g.t_fo), y_2 = s.y_t + s.L(g.h) - s.L(g.t_fu);
  const double cut = p.transverse_cut_out;
  const auto corner = [&](int y_f, int sign, double weld_corner, double root, int* xs, int* ys) {
    const auto arc = [](int cx, int cy, int r, int start, int direction, int* ax, int* ay) {
      Fillet_Arc_Points(cx, cy, r, r, ax, ay, start, 3, direction);
    };
    return _Rib_Corner_Points<int>(x_w, y_f, sign, cut > 0.1, s.L(cut), g.rolled != 0,
                                   s.L(weld_corner), s.L(root), arc, xs, ys);
  };
  // The lower corner is collected in arrays of six, so a corner may give at most six points. The
  // whole outline then needs at most 1 + 6 + 6 + 1 = 14 of the 16 places; a finer arc needs larger
  // arrays here and in px below.
  int x[16], y[16], n = 0;
  int upper = y_1, lower = y_2;
  if (short_bottom) {
    upper = y_2 - s.L(rib.b_fo);
    x[n] = x_p;
    y[n++] = upper;
    x[n] = x_w;
    y[n++] = upper;
  } else {
    x[n] = x_p;
    y[n++] = upper;
    n += corner(y_1, 1, std::numbers::sqrt2 * g.a_o, g.r, x + n, y + n);
  }
  int lx[6], ly[6], ln = 0;
  if (short_top) {
    lower = y_1 + s.L(rib.b_fo);
    lx[ln] = x_w;
    ly[ln++] = lower;
  } else {
    ln = corner(y_2, -1, std::numbers::sqrt2 * g.a_u, g.r_bottom, lx, ly);
    // The corner points come in the order from flange to web, which suits the upper corner. The
    // outline reaches the lower corner from the web, so they are reversed; without this the
    // polygon would cross itself. Afterwards the last point is the one on the flange, which the
    // flange weld below relies on.
    std::reverse(lx, lx + ln);
    std::reverse(ly, ly + ln);
  }
  for (int i = 0; i < ln; ++i) {
    x[n] = lx[i];
    y[n++] = ly[i];
  }
  x[n] = x_p;
  y[n++] = lower;
  const bool tee = rib.type == kAngle || Is_Profile_Group(11, rib.type);
  const ScreenStyle& st = Screen_Style;
  for (int side = 0; side < 2; ++side) {
    // Mirrors about the axis: with x_c = 200 the value 230 becomes 170. This swaps left and right,
    // which is why the rectangles below sort their ends with min and max.
    const auto X = [&](int v) { return side == 0 ? v : 2 * s.x_c - v; };
    int px[16];
    for (int i = 0; i < n; ++i) px[i] = X(x[i]);
    _Draw_Polygon_Points(n, px, y, st.light_green, 1, st.black);
    if (tee) Draw_Coloured_Line(X(x_p - s.L(rib.t_fo)), upper, X(x_p - s.L(rib.t_fo)), lower, st.black, 1);
    // The weld leg is sqrt 2 times the throat, so 5 mm gives about 7.1 mm. The free end of a short
    // rib gets no flange weld; there x[1] or lx[ln - 1] lies on the web face and would not mark
    // the end of a flange seam.
    if (p.transverse_weld_flange > 0.1) {
      const int w = s.L(std::numbers::sqrt2 * p.transverse_weld_flange);
      if (!short_bottom)
        Draw_Framed_Rectangle(std::min(X(x_p + 2), X(x[1] - 2)), y_1,
                              std::max(X(x_p + 2), X(x[1] - 2)), y_1 + w, st.blue_grey, 1,
                              st.grey_130);
      if (!short_top)
        Draw_Framed_Rectangle(std::min(X(x_p + 2), X(lx[ln - 1] - 2)), y_2 - w,
                              std::max(X(x_p + 2), X(lx[ln - 1] - 2)), y_2, st.blue_grey, 1,
                              st.grey_130);
    }
    if (p.transverse_weld_web > 0.1) {
      const int w = s.L(std::numbers::sqrt2 * p.transverse_weld_web);
      Draw_Framed_Rectangle(std::min(X(x_w), X(x_w + w)), upper + 2, std::max(X(x_w), X(x_w + w)),
                            lower - 2, st.blue_grey, 1, st.grey_130);
    }
  }
}

void Girder(const Screen& s, ProfileRecord* girder) {
  ScreenPart part;
  Init_Screen_Part(&part);
  // A flat bar is placed by its left edge, the other types by their axis. At 0.5 pixels per mm a
  // bar 20 mm thick therefore starts 5 pixels left of x_c.
  part.x1 = girder->type == kFlatBar ? s.x_c - R(s.f * girder->t_w / 2.0) : s.x_c;
  part.y1 = s.y_t;
  part.scale = s.f;
  part.fill_colour = Screen_Style.light_blue;
  part.line_width = 1;
  part.line_colour = Screen_Style.black;
  part.profile = girder;
  Draw_Part_On_Screen(&part, 0);
}

// The web lines: one web on the axis, or the two webs of a hollow section or box girder, which
// may lean by alpha.
struct ScreenWebs {
  double alpha = 0.0;
  int t = 0;         // web thickness across the (inclined) web, px
  int x_L = 0;       // left web's centre line at the top flange's inner face
  int top = 0;
  // Centre line of the left web at the pixel height y. Below the top flange top - y is negative,
  // so a positive alpha moves the web inwards: with a tangent of 0.1 it lies 20 pixels further
  // right at 200 pixels below top.
  int Left(int y) const { return x_L - R((top - y) * std::tan(alpha)); }
};

ScreenWebs Screen_Web_Lines(const Screen& s) {
  const ProfileRecord& g = s.p.girder;
  ScreenWebs w;
  w.t = s.L(g.t_w);
  w.x_L = s.x_c;
  w.top = s.y_t + s.L(g.t_fo);
  if (g.type == kRectangularHollow || g.type == kBoxGirder) {
    w.alpha = Web_Inclination_Angle(&g);
    // An inclined web cut horizontally is thicker by 1 / cos alpha. Half of this width is taken
    // off so that the web's outer face meets the end of b_fo: with b_fo = 400 and an upright web
    // of 10 mm the centre line lies 195 mm left of the axis.
    const double t = std::fabs(w.alpha) > 0.001 ? g.t_w / std::cos(w.alpha) : g.t_w;
    w.t = s.L(t);
    w.x_L = s.x_c - s.L((g.b_fo - t) / 2.0);
  }
  return w;
}

// One web stiffener of the row at y_k on the left web, or mirrored onto the right web of a box
// girder, by the rules of the print-list sketch, with its welds.
void Web_Stiffener(const Screen& s, const ScreenWebs& webs, const StiffenerGroup& group,
                   ProfileRecord* section, int y_k, bool mirrored) {
  const ScreenStyle& st = Screen_Style;
  const _WebStiffenerRule rule = _Web_Stiffener_Rule(*section);
  const int proj = s.L(rule.projection), half = webs.t / 2;
  const double a = webs.alpha, a_deg = a * 180.0 / kPi;
  const auto X = [&](int x) { return mirrored ? 2 * s.x_c - x : x; };
  const int side = group.side;
  ScreenPart part;
  Init_Screen_Part(&part);
  part.scale = s.f;
  part.fill_colour = st.grey_224;
  part.line_width = 1;
  part.line_colour = st.black;
  part.profile = section;
  // A screen part has no mirror for flat bars: the bar lies on the other side of its reference
  // point, so its shift across changes sign, and the left copy takes it too.
  int shift = section->type == kFlatBar ? -s.L(rule.shift) : s.L(rule.shift);
  // The right web's copy is turned by a further half turn instead of being reflected, which also
  // flips the section across its length. The shift has to change sign with it, or the stiffener
  // would sit on the wrong side of y_k.
  if (mirrored) shift = -shift;
  const auto place = [&](int p_signed, int v, double angle, int mirror) {
    // p_signed is the distance out from the web face, positive to the right, and v the shift along
    // the web. The height is worked out first because the web's centre line is then read at that
    // height; read at y_k, a stiffener on a leaning web would come off its face.
    const int yy = y_k + R(p_signed * std::sin(a)) + R(v * std::cos(a));
    const int out = half + std::abs(p_signed);
    part.x1 = X(webs.Left(yy) + (p_signed >= 0 ? out : -out));
    part.y1 = yy;
    // Adding 180 + 2a to the angle gives the reflected direction. With a web leaning 5 degrees and
    // angle_right = 0 the right-hand stiffener has -5, and -5 + 180 + 10 = 185 is that direction
    // seen in a mirror about the vertical.
    part.angle = mirrored ? angle + 180.0 + 2.0 * a_deg : angle;
    part.mirrored = mirror;
    Draw_Part_On_Screen(&part, 0);
  };
  // Side 0 is right of the web, 1 left of it and 2 both. On a box girder's left web the right side
  // is the inside, and since the second web is drawn by mirroring, side 0 stays inside there too.
  if (side == 0 || side == 2) place(proj, shift, rule.angle_right - a_deg, 0);
  if (side == 1 || side == 2)
    place(-proj, section->type == kFlatBar ? -shift : 0, rule.angle_right + 180.0 - a_deg,
          section->type == kAngle ? 1 : 0);
  if (group.further_value <= 0.1) return;
  const int leg = s.L(rule.weld_leg_factor * group.further_value);
  const int e = R(s.L(rule.weld_offset) * std::cos(a));
  for (const bool right : {true, false}) {
    if (right ? side == 1 : side == 0) continue;
    for (const bool upper : {true, false}) {
      const int y = upper ? y_k - e : y_k + e;
      // The weld sits on the web face at its own height y, not at y_k, so that the welds above and
      // below the stiffener follow a leaning web.
      const int face = webs.Left(y) + (right ? half : -half);
      double start = 0.0, sweep = 0.0;
      _Web_Stiffener_Weld_Angles(upper, right, a, rule.gamma, &start, &sweep);
      if (mirrored) {
        // Reflecting an angle about the vertical turns it into pi minus itself and reverses the
        // sense of rotation: a wedge from 0 over pi/2 becomes one from pi over -pi/2. Changing the
        // start alone would leave the wedge on the wrong side.
        start = kPi - start;
        sweep = -sweep;
      }
      Draw_Rotated_Filled_Polygon(X(face), y, leg, start, sweep, st.grey_130, 1, st.black);
    }
  }
}

// The stiffeners of a box girder's flange standing on its inner face, their welds and marks.
void Flange_Stiffeners(const Screen& s, bool top) {
  const DetailsPosition& p = s.p;
  const ProfileRecord& g = p.girder;
  const StiffenerGroup& group = p.stiffener_groups[top ? 1 : 2];
  const int n = std::clamp(static_cast<int>(group.count), 0, kSketchStiffenersMax);
  if (n == 0) return;
  const ScreenStyle& st = Screen_Style;
  ProfileRecord section = group.section;
  const bool channel = section.type == kCProfile || section.type == kUProfile;
  const int reach = s.L(channel ? section.b_fo : section.h);
  const double b = top ? g.b_fo : g.b_fu;
  const int face = top ? s.y_t + s.L(g.t_fo) : s.y_t + s.L(g.h) - s.L(g.t_fu);
  // The row is measured from the inner face of the right web at this flange and runs to the left.
  // At 0.5 pixels per mm, with b = 400, t_w = 10, a first distance of 90 and a spacing of 100, the
  // stiffeners stand at x_c + 50, x_c and x_c - 50.
  const int start = s.x_c + s.L(b / 2.0) - s.L(g.t_w);
  const int t2 = s.L(section.t_w) / 2;
  // Half the width on which the stiffener meets the flange, where its two welds go: half the plate
  // thickness, half the height of a channel lying on its side, or half the b_fu of a trapezoid.
  double offset = section.t_w / 2.0;
  if (channel) offset = section.h / 2.0;
  if (section.type == kTrapezoid) offset = section.b_fu / 2.0;
  const int off = s.L(offset);
  for (int k = 0; k < n; ++k) {
    // The multiple k * spacing is rounded as a whole, so that the rounding error does not grow
    // along the row.
    const int x = start - s.L(group.first_distance) - R(k * group.spacing * s.f);
    ScreenPart part;
    Init_Screen_Part(&part);
    part.scale = s.f;
    part.fill_colour = st.grey_224;
    part.line_width = 1;
    part.line_colour = st.black;
    part.profile = &section;
    // The reference point lies at the stiffener's far end, one reach inside the girder, and the
    // angle below turns the section so that it extends back to the flange.
    part.y1 = top ? face + reach : face - reach;
    part.x1 = x;
    if (channel) {
      part.angle = top ? 90.0 : -90.0;
    } else if (section.type == kAngle) {
      part.angle = top ? 90.0 : -90.0;
      part.mirrored = 1;
      part.x1 = x + t2;
    } else {
      part.angle = top ? 180.0 : 0.0;
      // A flat bar is placed by an edge, so half its thickness centres it on x. At the top flange
      // it is turned by 180 degrees and the edge lies on the other side, hence the opposite sign.
      if (section.type == kFlatBar) part.x1 = top ? x + t2 : x - t2;
    }
    Draw_Part_On_Screen(&part, 0);
    if (group.further_value > 0.1) {
      const int r = s.L(std::numbers::sqrt2 * group.further_value);
      Draw_Corner_Triangle(x + off, face, r, top ? 3 : 0, st.grey_130, 1, st.black);
      Draw_Corner_Triangle(x - off, face, r, top ? 2 : 1, st.grey_130, 1, st.black);
    }
    if (s.o.show_spacing_marks) {
      const int from = k == 0 ? start : x + R(group.spacing * s.f);
      const int y_a = top ? s.y_t - 25 : s.y_t + s.L(g.h) + 10;
      const int y_b = top ? s.y_t - 5 : s.y_t + s.L(g.h) + 30;
      const int y_line = top ? s.y_t - 15 : s.y_t + s.L(g.h) + 20;
      Draw_Coloured_Line(from, y_a, from, y_b, st.black, 1);
      Draw_Coloured_Line(x, y_a, x, y_b, st.black, 1);
      Draw_Pixel_Dimension_Line(from, y_line, x, y_line, k == 0 ? "dst0" : "dst", top ? 0 : 2);
    }
  }
}

// The web row's stiffeners by the rules of the print-list sketch, with their welds and marks;
// a box girder also has them on its second web and the rows of its flanges.
void Stiffeners(const Screen& s) {
  const DetailsPosition& p = s.p;
  if (!p.longitudinal_stiffeners) return;
  const StiffenerGroup& group = p.stiffener_groups[0];
  // A negative count draws nothing, and a count above the limit is cut to the same maximum as in
  // the print-list sketch.
  const int n = std::clamp(static_cast<int>(group.count), 0, kSketchStiffenersMax);
  const ScreenWebs webs = Screen_Web_Lines(s);
  const bool box = p.girder.type == kBoxGirder;
  ProfileRecord section = group.section;
  const int z1 = s.L(group.first_distance);
  const ScreenStyle& st = Screen_Style;
  for (int k = 0; k < n; ++k) {
    // Heights count from the girder's top edge, not from the web's. At 0.4 pixels per mm a first
    // distance of 200 and a spacing of 150 give y_t + 80, y_t + 140 and y_t + 200.
    const int y_k = s.y_t + R(k * group.spacing * s.f) + z1;
    Web_Stiffener(s, webs, group, &section, y_k, false);
    if (box) Web_Stiffener(s, webs, group, &section, y_k, true);
    if (s.o.show_spacing_marks) {
      const int from = k == 0 ? s.y_t : y_k - R(group.spacing * s.f);
      Draw_Coloured_Line(s.x2 - 25, from, s.x2 - 5, from, st.black, 1);
      Draw_Coloured_Line(s.x2 - 25, y_k, s.x2 - 5, y_k, st.black, 1);
      Draw_Pixel_Dimension_Line(s.x2 - 15, from, s.x2 - 15, y_k, k == 0 ? "dst0" : "dst", 1);
    }
  }
  if (box) {
    Flange_Stiffeners(s, true);
    Flange_Stiffeners(s, false);
  }
}

// Needs H_top and D from Top_Heights, which are filled under the same switch that leads here. A
// crane rail is drawn only for a load on top; a runway loaded on its bottom flange gets neither
// rail nor bearer.
void Rail_Or_Bearer(const Screen& s) {
  const DetailsPosition& p = s.p;
  const ScreenStyle& st = Screen_Style;
  const ProfileRecord& g = p.girder;
  const int x_c = s.x_c, y_t = s.y_t;
  if (p.crane_runway_flag && s.top_load) {
    const CraneRunway& rail = p.crane_runway;
    const int D = s.L(s.D), x_r = x_c + s.L(rail.foot_width / 2.0), x_l = x_c - s.L(rail.foot_width / 2.0);
    const int e_s = s.L(rail.bolt_edge_distance);
    const bool floating = rail.connection == kRailFloating;
    if (floating) {
      // The clamp beside the foot is a stepped plate. With D = 20 and e_s = 30 it reaches 20
      // pixels over the foot in a layer 10 thick, steps down at x_r + 10 and runs 10 high out to
      // x_r + 45. The bolt at x_r + 30 goes through that low part.
      const int m = std::min(e_s, D) / 2;
      int x[8] = {x_r, x_r, x_r - D, x_r - D, x_r + m, x_r + m, x_r + 3 * e_s / 2, x_r + 3 * e_s / 2};
      const int y[8] = {y_t, y_t - D, y_t - D, y_t - 3 * D / 2, y_t - 3 * D / 2, y_t - D / 2,
                        y_t - D / 2, y_t};
      _Draw_Polygon_Points(8, x, y, st.grey_233, 1, st.grey_130);
      // The array is mirrored in place, so the right clamp must be drawn before this.
      for (int& v : x) v = 2 * x_c - v;
      _Draw_Polygon_Points(8, x, y, st.grey_233, 1, st.grey_130);
    }
    const int hw = s.L(rail.head_width), hr = s.L(rail.worn_height);
    if (rail.rail_kind == kRailFormA || rail.rail_kind == kRailFormF) {
      // The head's height is a fixed 41 mm for form F; otherwise it is 0.4 of the head width but
      // no more than what is left of the rail: a head 100 wide gives 40, or 30 on a rail worn down
      // to 30.
      const int k = rail.rail_kind == kRailFormF ? s.L(41.0)
                                                  : s.L(std::min(0.4 * rail.head_width, rail.worn_height));
      Draw_Framed_Rectangle(x_c - hw / 2, y_t - hr, x_c + hw / 2, y_t - hr + k, st.blue_grey, 2, st.grey_130);
      Draw_Framed_Rectangle(x_c - hw / 4, y_t - hr + k, x_c + hw / 4, y_t - D, st.blue_grey, 2, st.grey_130);
    }
    Draw_Framed_Rectangle(x_l, y_t - D, x_r, y_t, st.blue_grey, 2, st.grey_130);
    if (!floating && rail.fixing > 0 && rail.weld_throat > 0.0) {
      const int r = s.L(std::numbers::sqrt2 * rail.weld_throat);
      Draw_Corner_Triangle(x_r, y_t, r, 0, st.grey_130, 1, st.black);
      Draw_Corner_Triangle(x_l, y_t, r, 1, st.grey_130, 1, st.black);
    }
    if (rail.fixing == 0) {
      const Fastener& b = rail.bolts;
      const int top = floating ? y_t - D / 2 : y_t - D, bottom = y_t + s.L(g.t_fo);
      // A floating rail is held by bolts outside its foot, through the clamps; a bolted foot has
      // them inside its edges. The grip starts accordingly at half the foot height or on top of
      // the foot, and ends at the underside of the girder's flange.
      const int xs[2] = {floating ? x_r + e_s : x_r - e_s, floating ? x_l - e_s : x_l + e_s};
      const int edges[2] = {x_r, x_l};
      for (int i = 0; i < 2; ++i) {
        Draw_Bolt_Side_View(xs[i], top, xs[i], bottom, s.L(b.d / 2.0),
                            s.L(b.width_across_corners / 2.0), s.L(b.head_height),
                            s.L(b.nut_height), b.washer_sides == 2 ? s.L(b.washer_thickness) : 0,
                            s.L(b.washer_thickness), s.L(b.washer_diameter / 2.0), 1,
                            st.light_green, 1, st.black);
        if (s.o.show_dimensions) {
          const int below = bottom + s.L(b.washer_thickness) + s.L(b.nut_height);
          Draw_Coloured_Line(edges[i], below + 5, edges[i], below + 25, st.black, 1);
          Draw_Coloured_Line(xs[i], below + 5, xs[i], below + 25, st.black, 1);
          Draw_Pixel_Dimension_Line(edges[i], below + 15, xs[i], below + 15, "es", 0);
        }
      }
    }
    // Drawn after the foot because the pad takes the foot's lowest fifth and has to cover it.
    if (floating && rail.rail_pad)
      Draw_Framed_Rectangle(x_l, y_t - s.L(0.2 * s.D), x_r, y_t, st.grey_130, 1, st.grey_130);
    return;
  }
  if (p.crane_runway_flag || !p.load_introduction_kind) return;
  const LoadIntroParams& li = p.load_introduction;
  const int D = s.L(s.D);
  if (li.load_kind == 0 && s.top_load) {
    const int t_u = s.L(li.load_bearer.t_fu), t_o = s.L(li.load_bearer.t_fo);
    Fill_Pixel_Rectangle(s.x1, y_t - D, s.x2, y_t, st.light_blue);
    Fill_Pixel_Rectangle(s.x1, y_t - t_u, s.x2, y_t, st.lavender);
    Draw_Coloured_Line(s.x1, y_t - t_u, s.x2, y_t - t_u, st.grey_130, 1);
    Draw_Coloured_Line(s.x1, y_t, s.x2, y_t, st.black, 1);
    // D is the bearer's own height here, so the first test amounts to a top flange thickness above
    // 0. A bearer without a top flange gets neither the upper band nor its lines.
    if (li.load_bearer.t_fo > li.load_bearer.h - s.D || t_o > 0) {
      Fill_Pixel_Rectangle(s.x1, y_t - D, s.x2, y_t - D + t_o, st.lavender);
      Draw_Coloured_Line(s.x1, y_t - D + t_o, s.x2, y_t - D + t_o, st.grey_130, 1);
      Draw_Coloured_Line(s.x1, y_t - D, s.x2, y_t - D, st.black, 1);
    }
  } else if (li.load_kind == 1 && s.top_load) {
    const double a = li.bearer_weld_throat;
    // The block stops two throats short of each flange edge to leave room for its welds: a flange
    // of 200 and a throat of 5 give a half width of 90, and the leg of about 7 mm fits into the 10
    // left over.
    const int half = s.L(g.b_fo / 2.0 - 2.0 * a);
    Fill_Pixel_Rectangle(x_c - half, y_t - D, x_c + half, y_t, st.blue_grey);
    Draw_Coloured_Line(x_c - half, y_t, x_c + half, y_t, st.black, 1);
    Draw_Coloured_Line(x_c - half, y_t - D, x_c - half, y_t, st.black, 1);
    Draw_Coloured_Line(x_c + half, y_t - D, x_c + half, y_t, st.black, 1);
    const int r = s.L(std::numbers::sqrt2 * a);
    Draw_Rotated_Filled_Polygon(x_c - half, y_t, r, kPi / 2.0, kPi / 2.0, st.grey_130, 1, st.black);
    Draw_Rotated_Filled_Polygon(x_c + half, y_t, r, 0.0, kPi / 2.0, st.grey_130, 1, st.black);
  } else if (li.load_kind == 2 && !s.top_load) {
    const int half = s.L(g.b_fu / 2.0), y_b = y_t + s.L(g.h);
    Fill_Pixel_Rectangle(x_c - half, y_b, x_c + half, y_b + s.L(s.H_top), st.blue_grey);
    Draw_Coloured_Line(x_c - half, y_b, x_c + half, y_b, st.black, 1);
    Draw_Coloured_Line(x_c - half, y_b, x_c - half, y_b + s.L(s.H_top), st.black, 1);
    Draw_Coloured_Line(x_c + half, y_b, x_c + half, y_b + s.L(s.H_top), st.black, 1);
  }
}

// An arrow of shaft length L px and width w with its tip at (x, y), pointing down (angle
// pi/2) or up (-pi/2), the shaft behind it.
void Arrow(int x, int y, int length, int width, bool down) {
  // The shaft begins 15 pixels behind the tip, so the arrow is 15 longer than length: pointing
  // down to y = 100 with length 20, the shaft runs from 85 to 65. Length 0 leaves the head alone.
  Draw_Pixel_Arrowhead(x, y, 0, down ? kPi / 2.0 : -kPi / 2.0);
  if (length > 0) pxTkLn(x, down ? y - 15 : y + 15, x, down ? y - 15 - length : y + 15 + length, width);
}

void Loads(const Screen& s) {
  const DetailsPosition& p = s.p;
  const TransverseLoads& t = p.transverse_loads;
  if (!(std::fabs(t.F_z_Ed) > 0.001 || std::fabs(t.F_z_Ed_uls) > 0.001)) return;
  // One of the two loads being positive is enough, so loads of opposite sign are shown as
  // positive.
  const bool positive = t.F_z_Ed > 0.001 || t.F_z_Ed_uls > 0.001;
  const ScreenStyle& st = Screen_Style;
  const ProfileRecord& g = p.girder;
  _KeptColour kept;
  const int x_c = s.x_c, y_t = s.y_t, y_b = y_t + s.L(g.h);
  if (!p.crane_runway_flag) {
    // Without a crane runway H_top is 0 unless there is a load introduction, so a plain load is
    // drawn as an arrowhead only.
    int main_length = s.L(0.7 * s.H_top);
    if (p.load_introduction_kind) {
      const int kind = p.load_introduction.load_kind;
      // Five pale arrows share the load over its spread length at the quarter points: 200 mm at
      // 0.5 pixels per mm puts them at x_c - 50, -25, 0, 25 and 50. The resultant drawn afterwards
      // is twice as long, so that it stands out from them.
      const double spread = Calc_Web_Load_Spread_Length(&g, s.top_load ? 1 : 0, nullptr, 0);
      const int L = kind == 3 ? 20 : std::min(s.L(s.H_top), 30);
      pxFgc(Nearest_RGB_Color(positive ? 255 : 110, 110, positive ? 110 : 255));
      for (int i = 0; i <= 4; ++i) {
        const int x = x_c - s.L(spread / 2.0) + s.L(i * spread / 4.0);
        Arrow(x, s.top_load ? y_t : y_b, L, 1, s.top_load);
      }
      main_length = kind == 3 ? 40 : 2 * L;
    }
    pxFgc(positive ? st.red : st.blue);
    if (s.top_load) {
      Arrow(x_c, y_t, main_length, 2, true);
      const char* text = "Fz,Ed";
      pxText(x_c + 2, y_t - 15 - main_length, text, 5);
    } else {
      Arrow(x_c, y_b, main_length, 2, false);
      pxText(x_c + 2, y_b + 15 + main_length + 6, "Fz,Ed", 5);
    }
    return;
  }
  const int size = std::max(15, s.L(g.t_w));
  if (s.top_load) {
    pxFgc(st.red);
    // A positive eccentricity moves the load to the left, the same sense as y_f of the notch
    // points.
    const int tip_x = x_c - s.L(t.e_y), tip_y = y_t - s.L(s.H_top);
    Arrow(tip_x, tip_y, 2 * size, 1, true);
    // The arrow depends only on the size of the horizontal load, not on its sign: it points left
    // against the right side of the rail head in both cases.
    if (std::fabs(t.H_Ed_sls) > 0.001 || std::fabs(t.H_Ed_uls) > 0.001) {
      const int hx = x_c + s.L(p.crane_runway.head_width / 2.0), hy = y_t - s.L(p.crane_runway.worn_height);
      Draw_Pixel_Arrowhead(hx, hy, 0, 0.0);
      pxTkLn(hx + 15, hy, hx + 15 + 2 * size, hy, 1);
    }
    pxFgc(st.black);
    if (s.o.show_dimensions && std::fabs(t.e_y) > 0.1) {
      // The eccentricity's mark in the area's top margin.
      const int y = s.y1 + 12;
      pxTkLn(x_c, y - 5, x_c, y + 5, 1);
      pxTkLn(tip_x, y - 5, tip_x, y + 5, 1);
      pxTkLn(x_c, y, tip_x, y, 1);
      pxText(t.e_y > 0.1 ? x_c + 4 : x_c - 18, y - 12, "ey", 2);
      pxSLn(3);
      pxTkLn(x_c, y, x_c, y_t + s.L(g.t_fo), 1);
      pxSLn(0);
    }
    return;
  }
  pxFgc(positive ? st.red : st.blue);
  for (const int sign : {1, -1}) {
    // The wheel loads stand on the upper face of the bottom flange, n_y inwards from each edge:
    // b_fu = 300 and n_y = 40 at 0.5 pixels per mm give 55 pixels on either side of the axis. Both
    // arrows point down whatever the sign, which only the colour shows.
    const int x = x_c + sign * (s.L(g.b_fu / 2.0) - s.L(t.n_y));
    const int y = y_b - s.L(g.t_fu);
    Arrow(x, y, 2 * size, 1, true);
    if (s.o.show_dimensions) {
      _KeptColour inner;
      Draw_Pixel_Dimension_Line(x_c + sign * s.L(g.b_fu / 2.0), y - 2 * size - 20, x,
                                y - 2 * size - 20, "ny", 0);
    }
  }
}

void Notch_Points(const Screen& s) {
  const DetailsPosition& p = s.p;
  if (!I_Like(p.girder.type)) return;
  const ScreenStyle& st = Screen_Style;
  _KeptColour kept;
  if (s.o.show_point_axes) {
    pxFgc(st.green);
    Draw_Pixel_Arrow(s.x_c, s.y_t, 20, "yf", 0.0);
    Draw_Pixel_Arrow(s.x_c, s.y_t, 20, "zf", kPi / 2.0);
  }
  const FatigueParams& fp = p.fatigue;
  const int count = std::clamp(static_cast<int>(fp.count), 0, kSketchPointsMax);
  const int colours[6] = {st.blue, st.brown_2, st.green, st.orange, st.red, st.black};
  static const unsigned char kDisc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  const int z_s = s.L(p.girder.values.z_s);
  std::vector<PlotLabelBox> labels;
  for (int i = 0; i < count; ++i) {
    const NotchPoint& n = fp.points[i];
    if (n.kind < 0) continue;
    // Skipped points still use up their index, so the numbers drawn stay those of the position's
    // list and may have gaps.
    if (!n.switched_on && fp.governing_points_only) continue;
    const int colour = colours[std::min(n.kind, 5)];
    const int x = s.x_c - s.L(n.y_f), y = s.y_t + s.L(n.z_f);
    pxFgc(colour);
    pxMask(x - 2, y - 2, x + 2, y + 2, kDisc, 0);
    char number[16];
    std::snprintf(number, sizeof number, "%d", i + 1);
    // The number left of the point (ending 2 pixels before it) or right of it (starting 3
    // pixels after it), with its base line 2 pixels above the point or 8 below it; where it would
    // cover or touch one drawn before (closer than a blank) it takes its next try.
    const bool left = x <= s.x_c, below = s.L(n.z_f) > z_s;
    const int width = Pixel_Text_Width(number, 1), ascent = 8, descent = 2, blank = 3;
    const std::vector<PlotLabelTry> tries = Plot_Label_Tries(left ? 2 : 0, below ? 3 : 1);
    std::vector<PlotLabelBox> places;
    std::vector<PlotLabelCover> covers;
    std::vector<int> starts, bases;
    // starts, bases, places and covers grow together, one entry per try, so that the index chosen
    // below fits all four.
    for (const PlotLabelTry& t : tries) {
      starts.push_back(t.horizontal == 2 ? Pixel_Text_Start(x - 2, number, 1, 1) : x + 3);
      // Two steps move the label by 13 pixels, its height of 10 plus the blank of 3, which just
      // clears a label at the same place.
      bases.push_back((t.vertical == 3 ? y + 8 : y - 2) + t.steps * (ascent + descent + blank) / 2);
      places.push_back({static_cast<double>(starts.back()), static_cast<double>(bases.back() - ascent),
                        static_cast<double>(starts.back() + width),
                        static_cast<double>(bases.back() + descent)});
      // Only the numbers placed so far are tested, not the drawing, so earlier points keep their
      // preferred place and later ones give way. When every try is covered one of them is still
      // used, and no number is dropped.
      const bool covered = std::any_of(labels.begin(), labels.end(), [&](const PlotLabelBox& l) {
        return Plot_Labels_Touch(places.back(), l, blank);
      });
      covers.push_back(covered ? PlotLabelCover::kLabels : PlotLabelCover::kNothing);
    }
    const std::size_t k = Plot_Least_Covering_Try(covers);
    labels.push_back(places[k]);
    Draw_Pixel_Text(starts[k], bases[k], number, 0, colour, 1);
  }
}

}  // namespace

// Draws the position into the given pixel area. The order is binding: the loaded side decides the
// heights above the girder, these enter the scale, and the scale is needed for y_t and for every
// length the steps convert. Without options or a position nothing is drawn and the kept scale
// stays as it was.
void Draw_Position_On_Screen(int x1, int y1, int x2, int y2, const ScreenSketchOptions* options) {
  if (options == nullptr || options->position == nullptr) return;
  Screen s{*options, *options->position};
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  const DetailsPosition& p = s.p;
  s.top_load = p.transverse_loads.bottom_flange == 0;
  Top_Heights(s);
  double width = 0.0, height = 0.0;
  Extent(p.girder, &width, &height);
  if (s.H_top > 0.1) height += s.H_top;
  if (width >= 1.0 && height >= 1.0) {
    // The tighter direction decides, after 20 pixels are kept free across and 40 in height. An
    // area of 400 by 300 for a section of 200 by 400 mm gives min(380 / 200, 260 / 400) = 0.65.
    // The strip across stays at the right edge, where the web row's spacing marks go.
    Pixel_Scale = std::min(Round_To_Step((x2 - x1 - 20) / width, 0.001),
                           Round_To_Step((y2 - y1 - 40) / height, 0.001));
  }
  s.f = Pixel_Scale;
  s.x_c = x1 + (x2 - x1 - 20) / 2;
  // A load on top needs the room for rail or bearer above the girder, plus half the height margin.
  // For a load at the bottom the girder starts at the area's upper edge, which leaves all the
  // spare height below it for the block and the arrows.
  s.y_t = s.top_load ? y1 + 20 + s.L(s.H_top) : y1;
  _KeptColour kept;
  // Later steps paint over earlier ones, so the rib has to come before the girder to appear behind
  // it, and the loads and points come last.
  if (options->show_rib && p.transverse_stiffeners && I_Like(p.girder.type)) Rib(s);
  ProfileRecord girder = p.girder;
  Girder(s, &girder);
  Stiffeners(s);
  if (options->show_rail) Rail_Or_Bearer(s);
  if (options->show_loads) Loads(s);
  if (options->show_notch_points) Notch_Points(s);
}

// Pixels per mm of the latest drawing, whichever position it showed; 0 until a section with an
// extent has been drawn.
double _Screen_Sketch_Scale() { return Pixel_Scale; }
