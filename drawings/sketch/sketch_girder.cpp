// The girder in the system sketch: the transverse stiffener seen behind the section, the
// section, the longitudinal stiffeners of each row with their welds, names and non-effective
// zones, the dimension chains and the flange widths.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawings/detail_primitives.h"
#include "drawings/detail_symbols.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "drawings/sketch/sketch_frame.h"
#include "sections/stiffener_foot.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegrees = 180.0 / kPi;

bool Is_Channel(int type) { return type == kCProfile || type == kUProfile; }
bool Two_Webs(int type) { return type == kRectangularHollow || type == kBoxGirder; }

void Dimension(double x1, double y1, double x2, double y2, int placement) {
  Plot_Dimension(x1, y1, x2, y2, 0.1, placement);
}

// The web lines of the girder: one web on the axis, or the two webs of a hollow section or box
// girder, which may lean by alpha.
struct Webs {
  double alpha = 0.0;
  double t = 0.0;   // web thickness across the (inclined) web
  double x_L = 0.0;  // centre lines where they meet the top flange
  double x_R = 0.0;
  double top = 0.0;  // y of the top flange's inner face
  // The centre line of the left (right) web at height y.
  double Left(double y) const { return x_L - (top - y) * std::tan(alpha); }
  double Right(double y) const { return x_R + (top - y) * std::tan(alpha); }
};

Webs Web_Lines(const _SketchFrame& f) {
  Webs w;
  w.t = f.t_w;
  w.x_L = w.x_R = f.x0;
  w.top = f.y0 + f.t_o;
  if (Two_Webs(f.d->girder.type)) {
    w.alpha = Web_Inclination_Angle(&f.d->girder);
    if (std::fabs(w.alpha) > 0.001) w.t = f.t_w / std::cos(w.alpha);
    w.x_L = f.x0 - (f.b_o - w.t) / 2.0;
    w.x_R = f.x0 + (f.b_o - w.t) / 2.0;
  } else {
    w.alpha = 0.0;
  }
  return w;
}

// --- Transverse stiffener ---

// The corner of the rib where it meets a flange, in model mm.
int Rib_Corner(const _SketchFrame& f, double x_w, double y_f, int sign, double cut_out,
               double weld_corner, double root, double* x, double* y) {
  const auto arc = [](double cx, double cy, double r, int start, int direction, double* ax,
                      double* ay) { Quarter_Arc_Points(cx, cy, r, r, ax, ay, start, 3, direction); };
  return _Rib_Corner_Points<double>(x_w, y_f, sign, cut_out > 0.1, cut_out,
                                    f.d->girder.rolled != 0, weld_corner, root, arc, x, y);
}

void Mirror(int n, const double* x, double* mx, double x0) {
  for (int i = 0; i < n; ++i) mx[i] = 2.0 * x0 - x[i];
}

void Rib_Polygon(int n, const double* x, const double* y) {
  Set_Plot_Colour(kSketchGreen);
  Plot_Fill_Colour(43);
  Plot_Filled_Polygon(n, x, y);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    Plot_Coloured_Line(x[i], y[i], x[j], y[j], kSketchBlack, 1);
  }
}

}  // namespace

int _Sketch_Row_Count(const StiffenerRow& row) {
  return std::clamp(static_cast<int>(row.count), 0, kSketchStiffenersMax);
}

void _Sketch_Transverse_Stiffener(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  if (!d.transverse_flag || !Is_Profile_Group(4, d.girder.type)) return;
  const ProfileRecord& rib = d.transverse;
  const double x0 = f.x0, y0 = f.y0, N = f.N;
  const double b = rib.b_fo;
  const double p = Is_Channel(rib.type) ? b : rib.h;
  const double x_w = x0 + f.t_w / 2.0, x_p = x_w + p;
  const bool short_rib = !d.full_height_rib;
  const bool short_bottom = short_rib && !f.top_load;  // hangs from nothing above
  const bool short_top = short_rib && f.top_load;      // ends above the bottom flange
  const double y_1 = y0 + f.t_o, y_2 = y0 + f.h - f.t_u;
  const double sq2 = std::numbers::sqrt2;

  double x[16], y[16];
  int n = 0;
  double upper = 0.0, lower = 0.0;
  double upper_corner_x = x_w;
  if (short_bottom) {
    upper = y0 + f.h - (f.t_u + b);
    x[n] = x_p;
    y[n++] = upper;
    x[n] = x_w;
    y[n++] = upper;
  } else {
    upper = y_1;
    x[n] = x_p;
    y[n++] = upper;
    n += Rib_Corner(f, x_w, y_1, 1, d.rib_cut_out, sq2 * d.girder.a_o, d.girder.r, x + n, y + n);
    upper_corner_x = x[1];
  }
  double lx[6], ly[6];
  int ln = 0;
  if (short_top) {
    lower = y0 + f.t_o + b;
    lx[ln] = x_w;
    ly[ln++] = lower;
  } else {
    lower = y_2;
    ln = Rib_Corner(f, x_w, y_2, -1, d.rib_cut_out, sq2 * d.girder.a_u, d.girder.r_bottom, lx, ly);
    std::reverse(lx, lx + ln);
    std::reverse(ly, ly + ln);
  }
  for (int i = 0; i < ln; ++i) {
    x[n] = lx[i];
    y[n++] = ly[i];
  }
  x[n] = x_p;
  y[n++] = lower;

  double mx[16];
  Mirror(n, x, mx, x0);
  const bool tee = Is_Profile_Group(3, rib.type) || Is_Profile_Group(11, rib.type);
  const double t_g = tee ? rib.t_fo : 0.0;
  for (int side = 0; side < 2; ++side) {
    const double* px = side == 0 ? x : mx;
    const auto X = [side, x0](double v) { return side == 0 ? v : 2.0 * x0 - v; };
    Rib_Polygon(n, px, y);
    if (tee) Plot_Coloured_Line(X(x_p - rib.t_fo), upper, X(x_p - rib.t_fo), lower, kSketchBlack, 1);
    if (d.rib_flange_weld > 0.1) {
      const double w = sq2 * d.rib_flange_weld;
      if (!short_bottom) {
        Draw_Filled_Rectangle(X(x_p - N / 2.0 - t_g), y_1, X(upper_corner_x + N / 2.0), y_1 + w,
                              kSketchGrey, 26, 1, kSketchGrey);
        if (side == 0)
          Draw_Weld_Seam_Double(x_p - N / 2.0 - t_g, y_1 + w, d.rib_flange_weld, 3, f.u, -1, 1,
                                kSketchBlack);
      }
      if (!short_top) {
        Draw_Filled_Rectangle(X(x_p - N / 2.0 - t_g), y_2 - w, X(lx[ln - 1] + N / 2.0), y_2,
                              kSketchGrey, 26, 1, kSketchGrey);
        if (side == 0)
          Draw_Weld_Seam_Double(x_p - N / 2.0 - t_g, y_2 - w, d.rib_flange_weld, 0, f.u, -1, 1,
                                kSketchBlack);
      }
    }
    if (d.rib_web_weld > 0.1) {
      const double w = sq2 * d.rib_web_weld;
      Draw_Filled_Rectangle(X(x_w), upper + N / 2.0, X(x_w + w), lower - N / 2.0, kSketchGrey, 26,
                            1, kSketchGrey);
      if (side == 0)
        Draw_Weld_Seam_Double(x_w + w, lower - N / 2.0, d.rib_web_weld, 0, f.u, -1, 1,
                              kSketchBlack);
    }
  }
  Set_Plot_Colour(kSketchBlack);
  Plot_Fill_Colour(0);
}

void _Sketch_Girder_Section(_SketchFrame& f) {
  const double x0 = f.girder.x;
  if (f.d->girder.type == kFlatBar) f.girder.x = f.x0 - f.t_w / 2.0;
  Draw_Section_Detail(&f.girder, Plot_State.print_list, 0, 0, 0);
  f.girder.x = x0;
}

namespace {

// One stiffener of the web row at height y_k: its two placements and their welds.
struct WebStiffener {
  const _SketchFrame& f;
  const StiffenerRow& row;
  const Webs& webs;
  double weld;   // throat a of the row
  int side;      // 0, 1, 2
  bool mirrored; // on the right web of a box girder

  double Web_X(double y) const {
    const double left = webs.Left(y);
    return mirrored ? 2.0 * f.x0 - left : left;
  }

  void Place(double y_k) const {
    const ProfileRecord& st = row.profile;
    const _WebStiffenerRule rule = _Web_Stiffener_Rule(st);
    const double p = rule.projection;
    const double a = webs.alpha, tw = webs.t;
    SectionPlacement pl;
    Init_Section_Placement(&pl);
    pl.scale = f.u;
    pl.fill_colour = kSketchBlue;
    pl.pen = 1;
    pl.line_colour = kSketchBlack;
    pl.profile = &st;
    const double sign = mirrored ? -1.0 : 1.0;
    const auto placed = [&](double proj, double v, double angle, int xm, int ym) {
      // The mirrored copy is the turned one, so its shift across the stiffener turns too.
      if (mirrored) v = -v;
      const double yy = y_k + proj * std::sin(a) + v * std::cos(a);
      const double out = (tw / 2.0 + std::fabs(proj)) * (proj >= 0.0 ? 1.0 : -1.0);
      pl.x = Web_X(yy) + sign * out;
      pl.y = yy;
      pl.angle = mirrored ? angle + 180.0 + 2.0 * a * kDegrees : angle;
      pl.x_mirror = xm;
      pl.y_mirror = ym;
      Draw_Section_Detail(&pl, Plot_State.print_list, 0, 0, 0);
    };
    const bool named = f.d->dimension_switch && st.source == kProfileLibrary && !mirrored;
    if (side == 0 || side == 2) {
      placed(p, rule.shift, rule.angle_right - a * kDegrees, rule.x_mirror_right,
             rule.y_mirror_right);
      if (named) Plot_Text_Aligned(pl.x + f.N, pl.y, 0, 3, "%s", st.name);
    }
    if (side == 1 || side == 2) {
      placed(-p, 0.0, rule.angle_right + 180.0 - a * kDegrees, rule.x_mirror_left,
             rule.y_mirror_left);
      if (named && side == 1) Plot_Text_Aligned(pl.x - f.N, pl.y, 0, 1, "%s", st.name);
    }
    Welds(y_k);
  }

  void Welds(double y_k) const {
    if (weld <= 0.1) return;
    const _WebStiffenerRule rule = _Web_Stiffener_Rule(row.profile);
    const double leg = rule.weld_leg_factor * weld;
    const double a = webs.alpha, tw = webs.t;
    const double ea = rule.weld_offset * std::cos(a);
    const double yu = y_k - ea, yl = y_k + ea;
    const double sign = mirrored ? -1.0 : 1.0;
    // Directions are mirrored on the right web of a box girder: t becomes pi - t.
    const auto wedge = [&](double x, double y, bool upper, bool right) {
      double start = 0.0, sweep = 0.0;
      _Web_Stiffener_Weld_Angles(upper, right, a, rule.gamma, &start, &sweep);
      if (mirrored) {
        start = kPi - start;
        sweep = -sweep;
      }
      Draw_Filled_Wedge(x, y, leg, start, sweep, kSketchGrey, 1, kSketchBlack);
    };
    if (side == 0 || side == 2) {
      const double xu = Web_X(yu) + sign * tw / 2.0, xl = Web_X(yl) + sign * tw / 2.0;
      wedge(xu, yu, true, true);
      wedge(xl, yl, false, true);
      if (!mirrored) {
        if (rule.single_seams)
          Draw_Weld_Seam_Single(xl + leg / 2.0, yl + leg / 2.0, weld, 3, f.u, -1, 1, kSketchBlack);
        else
          Draw_Weld_Seam_Double(xl + leg / 2.0, yl + leg / 2.0, weld, 3, f.u, -1, 1, kSketchBlack);
        if (rule.single_seams)
          Draw_Weld_Seam_Single(xu + leg / 2.0, yu - leg / 2.0, weld, 0, f.u, -1, 1, kSketchBlack);
      }
    }
    if (side == 1 || side == 2) {
      const double xu = Web_X(yu) - sign * tw / 2.0, xl = Web_X(yl) - sign * tw / 2.0;
      wedge(xu, yu, true, false);
      wedge(xl, yl, false, false);
    }
  }
};

// The sub-panel numbers of the web chain: palette 10 at a panel's middle, palette 13 at a
// stiffener's height, beside the web.
void Web_Number(const _SketchFrame& f, const Webs& webs, double y, int number, bool stiffener) {
  const bool box = f.d->girder.type == kBoxGirder;
  double x = webs.Right(y) - webs.t / 2.0 - 0.02 * f.u;
  int v = 1;
  if (stiffener && box) {
    x += webs.t / 2.0 + 0.02 * f.u;
    v = 3;
  }
  Set_Plot_Colour(stiffener ? kSketchBrown : kSketchGreen);
  Plot_Text_Aligned(x, y, 4, v, "%d", number);
  Set_Plot_Colour(kSketchBlack);
}

// The chain of the stiffeners' distances along the web at x, numbered when asked.
void Web_Stiffener_Chain(const _SketchFrame& f, const Webs& webs, const StiffenerRow& row,
                         int n, double x, bool numbered) {
  double y = f.y0 + f.t_o;
  for (int k = 0; k < n; ++k) {
    const double next = y + row.positions[k];
    Dimension(x, y, x, next, k == 0 ? -2 : 0);
    if (numbered) {
      Web_Number(f, webs, (y + next) / 2.0, row.subpanel_codes[k], false);
      Web_Number(f, webs, next, row.subpanel_codes[k], true);
    }
    y = next;
  }
  const double end = f.y0 + f.h - f.t_u;
  Dimension(x, y, x, end, 2);
  if (numbered) Web_Number(f, webs, (y + end) / 2.0, row.subpanel_codes[n], false);
}

}  // namespace

void _Sketch_Web_Row(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  const StiffenerRow& row = d.stiffener_rows[0];
  const GapRow& zones = d.zones[0];
  const int type = d.girder.type;
  const int n = _Sketch_Row_Count(row);
  const Webs webs = Web_Lines(f);
  const double x0 = f.x0, y0 = f.y0, u = f.u;

  // Non-effective zones.
  for (int i = 0; i <= n; ++i) {
    const double A = zones.gap_width[i];
    if (A <= 0.001) continue;
    const double ya = y0 + zones.gap_centre[i] - A / 2.0, yb = y0 + zones.gap_centre[i] + A / 2.0;
    for (int w = 0; w < (Two_Webs(type) ? 2 : 1); ++w) {
      const auto at = [&](double y) { return w == 0 ? webs.Left(y) : webs.Right(y); };
      Draw_Filled_Band(at(ya), ya, at(yb), yb, webs.t, 0.0, kSketchRed, 64, 1, kSketchRed);
      Plot_Coloured_Line(at(ya) - webs.t / 2.0, ya, at(ya) + webs.t / 2.0, ya, kSketchBlack, 1);
      Plot_Coloured_Line(at(yb) - webs.t / 2.0, yb, at(yb) + webs.t / 2.0, yb, kSketchBlack, 1);
    }
  }

  // Stiffeners with their welds, on both webs of a box girder.
  double y_k = y0 + f.t_o;
  double stiffener_y[kSketchStiffenersMax];
  for (int k = 0; k < n; ++k) {
    y_k += row.positions[k];
    stiffener_y[k] = y_k;
    WebStiffener{f, row, webs, d.stiffener_welds[0], row.side, false}.Place(y_k);
    if (type == kBoxGirder) WebStiffener{f, row, webs, d.stiffener_welds[0], row.side, true}.Place(y_k);
  }
  if (!d.dimension_switch) return;

  const double x_c = f.W + f.m_x * u;
  const bool numbered = f.file_flag && d.numbering_switch;
  if (n > 0) Web_Stiffener_Chain(f, webs, row, n, x_c, numbered);

  // Zone chain left of the section.
  const double k8 = type == kRectangularHollow ? [&d] {
    double tips = 0.0;
    Profile_Corner_Sizes(&d.girder, nullptr, nullptr, &tips, nullptr);
    return tips;
  }() : 0.0;
  bool zoned = false;
  for (int i = 0; i <= n; ++i) zoned = zoned || zones.gap_width[i] > 0.1;
  const double x_z = zoned || n == 0 ? -0.4 * u : 0.0;
  const double foot = n > 0 ? Stiffener_Foot_Width(&row.profile, f.t_w) : 0.0;
  for (int i = 0; i <= n; ++i) {
    const double A = zones.gap_width[i];
    if (A <= 0.1) continue;
    const double start = i == 0 ? y0 + f.t_o + k8 : stiffener_y[i - 1] + foot / 2.0;
    const double end = i == n ? y0 + f.h - f.t_u - k8 : stiffener_y[i] - foot / 2.0;
    const double za = y0 + zones.gap_centre[i] - A / 2.0, zb = za + A;
    Dimension(x_z, start, x_z, za, i == 0 ? -2 : 0);
    Dimension(x_z, za, x_z, zb, 0);
    Dimension(x_z, zb, x_z, end, 2);
  }
  double leftmost = x_z;
  if (type == kBoxGirder && n > 0) {
    leftmost = x_z - f.m_x * u;
    Web_Stiffener_Chain(f, webs, row, n, leftmost, numbered);
  }

  if (type == kFlatBar) return;
  // A flange's thickness whose number does not fit between its lines stands outside them: the
  // bottom flange's below the girder; the top flange's below its inner face, unless the chain of
  // the stiffeners goes on there, whose first distance would then run into it: above the girder.
  Dimension(x_c, y0, x_c, y0 + f.t_o, n > 0 ? -2 : 2);
  Dimension(x_c, y0 + f.h - f.t_u, x_c, y0 + f.h, 2);
  Dimension(x_c + 0.6 * u, y0, x_c + 0.6 * u, y0 + f.h, 0);
  const double x_h = leftmost - f.m_x * u;
  Dimension(x_h, y0 + f.t_o + k8, x_h, y0 + f.h - f.t_u - k8, 2);
  (void)x0;
}

void _Sketch_Flange_Rows(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  const ProfileRecord& g = d.girder;
  if (!Two_Webs(g.type)) return;
  const double x0 = f.x0, y0 = f.y0, u = f.u;
  const bool numbered = f.file_flag && d.numbering_switch;
  for (int top = 1; top >= 0; --top) {
    const int index = top ? 1 : 2;
    const StiffenerRow& row = d.stiffener_rows[index];
    const GapRow& zones = d.zones[index];
    const int n = _Sketch_Row_Count(row);
    const double b = top ? f.b_o : f.b_u;
    const double t = top ? f.t_o : f.t_u;
    const double y_f = top ? y0 + f.t_o / 2.0 : y0 + f.h - f.t_u / 2.0;
    const double sigma = top ? -1.0 : 1.0;
    const double overhang = top ? g.b_uo : g.b_uu;
    const double right = x0 + b / 2.0;
    // The flange's inner face, where the stiffeners stand.
    const double face = top ? y0 + f.t_o : y0 + f.h - f.t_u;

    for (int i = 0; i <= n; ++i) {
      const double A = zones.gap_width[i];
      if (A <= 0.001) continue;
      const double xc = right - zones.gap_centre[i];
      Draw_Filled_Rectangle(xc - A / 2.0, y_f - t / 2.0, xc + A / 2.0, y_f + t / 2.0, kSketchRed,
                            64, 1, kSketchRed);
      Plot_Coloured_Line(xc - A / 2.0, y_f - t / 2.0, xc - A / 2.0, y_f + t / 2.0, kSketchBlack, 1);
      Plot_Coloured_Line(xc + A / 2.0, y_f - t / 2.0, xc + A / 2.0, y_f + t / 2.0, kSketchBlack, 1);
    }

    const ProfileRecord& st = row.profile;
    const int T = st.type;
    double x = right - f.t_w;
    double stiffener_x[kSketchStiffenersMax];
    for (int k = 0; k < n; ++k) {
      x -= row.positions[k];
      stiffener_x[k] = x;
      SectionPlacement pl;
      Init_Section_Placement(&pl);
      pl.scale = u;
      pl.fill_colour = kSketchBlue;
      pl.pen = 1;
      pl.line_colour = kSketchBlack;
      pl.profile = &st;
      double offset = st.t_w / 2.0, shift = 0.0, reach = st.h;
      if (Is_Channel(T)) {
        pl.angle = top ? 90.0 : -90.0;
        offset = st.h / 2.0;
        reach = st.b_fo;
      } else if (T == kAngle) {
        pl.angle = top ? 90.0 : -90.0;
        pl.y_mirror = 1;
        shift = st.t_w / 2.0;
      } else if (T == kFlatBar) {
        pl.angle = top ? 180.0 : 0.0;
        shift = -st.t_w / 2.0;
      } else {
        pl.angle = top ? 180.0 : 0.0;
        if (T == kTrapezoid) offset = st.b_fu / 2.0;
      }
      pl.x = x + shift;
      pl.y = face - sigma * reach;
      Draw_Section_Detail(&pl, Plot_State.print_list, 0, 0, 0);
      const double a = d.stiffener_welds[index];
      if (a > 0.1) {
        const double leg = std::numbers::sqrt2 * a;
        const double xl = std::round(x - offset), xr = std::round(x + offset), yf = std::round(face);
        // The welds lie in the corners between the stiffener's foot and the flange's face.
        Draw_Filled_Wedge(xr, yf, leg, top ? 3.0 * kPi / 2.0 : 0.0, kPi / 2.0, kSketchGrey, 1,
                          kSketchBlack);
        Draw_Filled_Wedge(xl, yf, leg, top ? kPi : kPi / 2.0, kPi / 2.0, kSketchGrey, 1,
                          kSketchBlack);
      }
    }
    if (!d.dimension_switch) continue;

    bool zoned = false;
    for (int i = 0; i <= n; ++i) zoned = zoned || zones.gap_width[i] > 0.1;
    const double near_row = top ? sigma * f.m_y * u : f.H_m + sigma * f.m_y * u;
    const double y_c = zoned ? near_row + sigma * f.m_y * u : near_row;
    const double inner_right = right - f.t_w, inner_left = x0 - b / 2.0 + f.t_w;
    const double y_n = y_f + t / 2.0 - sigma * 0.1 * u;
    const auto number = [&](double xn, double yn, int value, bool stiffener) {
      Set_Plot_Colour(stiffener ? kSketchBrown : kSketchGreen);
      const int h = stiffener ? (top ? 2 : 0) : (top ? 0 : 2);
      Plot_Text_Aligned(xn, yn, h, 4, "%d", value);
      Set_Plot_Colour(kSketchBlack);
    };
    double from = inner_right;
    for (int k = 0; k < n; ++k) {
      Dimension(from, y_c, stiffener_x[k], y_c, k == 0 ? -2 : 0);
      if (numbered) {
        number((from + stiffener_x[k]) / 2.0, y_n, row.subpanel_codes[k], false);
        number(stiffener_x[k], y_n + sigma * 0.2 * u, row.subpanel_codes[k], true);
      }
      from = stiffener_x[k];
    }
    Dimension(from, y_c, inner_left, y_c, 2);
    if (numbered) number((from + inner_left) / 2.0, y_n, row.subpanel_codes[n], false);
    Dimension(right, y_c, inner_right, y_c, -2);
    Dimension(inner_left, y_c, x0 - b / 2.0, y_c, 2);

    const double y_w = y_c + sigma * f.m_y * u;
    Dimension(right, y_w, x0 - b / 2.0, y_w, 0);
    if (g.type == kBoxGirder) {
      Dimension(right + overhang, y_w, right, y_w, -2);
      Dimension(x0 - b / 2.0, y_w, x0 - b / 2.0 - overhang, y_w, 2);
    }

    if (zoned) {
      const double foot = n > 0 ? Stiffener_Foot_Width(&st, t) : 0.0;
      for (int i = 0; i <= n; ++i) {
        const double A = zones.gap_width[i];
        if (A <= 0.1) continue;
        const double start = i == 0 ? inner_right : stiffener_x[i - 1] - foot / 2.0;
        const double end = i == n ? inner_left : stiffener_x[i] + foot / 2.0;
        const double za = right - zones.gap_centre[i] + A / 2.0, zb = za - A;
        Dimension(start, near_row, za, near_row, i == 0 ? -2 : 0);
        Dimension(za, near_row, zb, near_row, 0);
        Dimension(zb, near_row, end, near_row, 2);
      }
    }
  }
}

void _Sketch_Flange_Widths(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  if (!d.dimension_switch) return;
  const double x0 = f.x0, u = f.u;
  if (Is_Profile_Group(4, d.girder.type)) {
    Dimension(x0 + f.b_o / 2.0, -f.m_y * u, x0 - f.b_o / 2.0, -f.m_y * u, -2);
    if (std::fabs(f.b_o - f.b_u) > 0.1) {
      const double y = f.H_m + (f.top_load ? 1.5 : 1.0) * f.m_y * u;
      Dimension(x0 + f.b_u / 2.0, y, x0 - f.b_u / 2.0, y, -2);
    }
  } else if (d.girder.type == kFlatBar) {
    const double y = f.H_m - 0.4 * u;
    Dimension(x0 + f.t_w / 2.0, y, x0 - f.t_w / 2.0, y, -2);
  }
}

_WebStiffenerRule _Web_Stiffener_Rule(const ProfileRecord& st) {
  _WebStiffenerRule r{};
  const int T = st.type;
  r.angle_right = -90.0;
  r.projection = Is_Channel(T) ? st.b_fo : st.h;
  r.weld_offset = st.t_w / 2.0;
  r.weld_leg_factor = std::numbers::sqrt2;
  if (T == kFlatBar) {
    r.shift = st.t_w / 2.0;
    r.x_mirror_right = 1;
  } else if (T == kAngle) {
    r.angle_right = 180.0;
    r.shift = -st.t_w / 2.0;
    r.y_mirror_left = 1;
  } else if (Is_Channel(T)) {
    r.angle_right = 180.0;
    r.weld_offset = st.h / 2.0;
  } else if (T == kTrapezoid) {
    r.weld_offset = st.b_fu / 2.0;
    r.gamma = Web_Inclination_Angle(&st);
    r.weld_leg_factor = 1.0 / std::cos((r.gamma + kPi / 2.0) / 2.0);
  }
  r.single_seams = Is_Channel(T) || T == kTrapezoid;
  return r;
}

void _Web_Stiffener_Weld_Angles(bool upper, bool right, double alpha, double gamma, double* start,
                                double* sweep) {
  if (upper && right) {
    *start = -gamma - alpha;
    *sweep = kPi / 2.0 + gamma;
  } else if (upper) {
    *start = kPi + gamma - alpha;
    *sweep = -(kPi / 2.0 + gamma);
  } else if (right) {
    *start = 3.0 * kPi / 2.0 - alpha;
    *sweep = kPi / 2.0 + gamma;
  } else {
    *start = kPi - gamma - alpha;
    *sweep = kPi / 2.0 + gamma;
  }
}
