// What stands on or hangs from the girder in the system sketch and what loads it: the plate of
// the fatigue detail with its bolts and welds, the crane rail with its fixing, the load bearers
// and the load arrows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "base/envlib/text_helpers.h"
#include "drawings/detail_primitives.h"
#include "drawings/detail_symbols.h"
#include "drawings/plot_arrows.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "drawings/sketch/sketch_frame.h"
#include "drawings/sketch_data.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRoot2 = std::numbers::sqrt2;

// Passes the same fifth argument, 0.1, for each dimension in this file, so the callers choose just
// the end points and the placement.
void Dimension(double x1, double y1, double x2, double y2, int placement) {
  Plot_Dimension(x1, y1, x2, y2, 0.1, placement);
}

// A weld strip of the fatigue detail.
void Weld_Strip(double x1, double y1, double x2, double y2) {
  Draw_Filled_Rectangle(x1, y1, x2, y2, kSketchGrey, 59, 1, kSketchGrey);
}

// Nominal diameters of the bolt sizes M5 to M36.
double Nominal_Diameter(int size_index) {
  static const double kSizes[12] = {5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36};
  // An index outside the table takes the nearest end: -1 gives 5 and 15 gives 36.
  return kSizes[std::clamp(size_index, 0, 11)];
}

}  // namespace

// Draws the plate with its upper left corner at the origin and places the rest by the girder axis
// x0 and the girder's top edge y0. The y axis points down, so y0 + h is the bottom edge and a
// minus sign leads upwards.
void _Sketch_Fatigue_Plate(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  const double pw = d.fatigue_plate.b, pl = d.fatigue_plate.l;
  const double x0 = f.x0, y0 = f.y0, u = f.u;
  Draw_Filled_Rectangle(0.0, 0.0, pw, pl, kSketchSlate, 43, 2, kSketchBlack);

  const bool bolted = d.bolt_flag != 0;
  if (bolted) {
    const Fastener& b = d.bolt;
    // The clamp bounds the reads of bolt_row_spacings: n rows use the first n - 1 spacings, and a
    // negative count draws no rows and no chain.
    const int rows = std::clamp(d.bolt_row_count, 0, kSketchBoltRowsMax);
    const double end = y0 - d.top_offset;
    double y = end + d.e1;
    for (int j = 0; j < rows; ++j) {
      // The first row stands e1 from the end and takes no spacing. With end 0, e1 = 40 and
      // spacings 70 and 60 the rows lie at 40, 110 and 170.
      if (j > 0) y += d.bolt_row_spacings[j - 1];
      // Each row is a mirrored pair, e2 in from either side edge: pw = 200 and e2 = 40 give x = 40
      // and x = 160.
      for (const double x : {d.e2, pw - d.e2})
        Draw_Bolt_Plan(x, y, b.d / 2.0, b.width_across_corners / 2.0, b.washer_diameter / 2.0,
                       kSketchGreen, 59, kSketchBlack, 1);
    }
    if (rows > 0) {
      // The chain of the rows beside the plate, drawn whatever the dimension switch says.
      const double xc = -0.5 * f.m_x * u;
      // The chain walks the same positions as the bolts above, so a change to the row positions
      // must be made in both loops.
      double from = end + d.e1;
      Dimension(xc, end, xc, from, 0);
      for (int j = 0; j + 1 < rows; ++j) {
        const double next = from + d.bolt_row_spacings[j];
        // Placement -2 goes to the second link of the chain. With several rows that is the first
        // spacing; with a single row it is the closing link to the plate end below.
        Dimension(xc, from, xc, next, j == 0 ? -2 : 0);
        from = next;
      }
      Dimension(xc, from, xc, pl, rows == 1 ? -2 : 0);
      const double ye = pl + f.m_x * u;
      Dimension(d.e2, ye, 0.0, ye, 0);
      Dimension(pw, ye, pw - d.e2, ye, 0);
    }
  }

  const double sq_tw = f.t_w / 2.0;
  if (d.top_weld > 0.1) {
    // An equal-legged fillet weld of throat a has the leg a times root 2, so a throat of 5 gives a
    // strip 7.07 wide. The strip is as long as the narrower of flange and plate.
    const double w = kRoot2 * d.top_weld, b = std::min(f.b_o, pw);
    // A bolted plate that starts at or below the underside of the top flange does not touch the
    // flange, so these welds are left out. With t_o = 15 that holds from a top_offset of -15
    // downwards.
    if (!(bolted && d.top_offset <= -f.t_o)) {
      Weld_Strip(x0 - b / 2.0, y0 - w, x0 + b / 2.0, y0);
      // The strips under the flange stop c_o short of the web faces. Without this test a narrow
      // plate would give strips of zero or reversed width: t_w = 10 and c_o = 20 need b above 50.
      if (b / 2.0 > sq_tw + f.c_o) {
        Weld_Strip(x0 - b / 2.0, y0 + f.t_o, x0 - sq_tw - f.c_o, y0 + f.t_o + w);
        Weld_Strip(x0 + sq_tw + f.c_o, y0 + f.t_o, x0 + b / 2.0, y0 + f.t_o + w);
      }
    }
  }
  // Mirrors the top flange: the long strip lies below the girder, and the two inner strips grow
  // upwards from the flange's inner face y_in.
  if (d.bottom_weld > 0.1) {
    const double w = kRoot2 * d.bottom_weld, b = std::min(f.b_u, pw);
    if (!(bolted && d.bottom_offset <= -f.t_u)) {
      Weld_Strip(x0 - b / 2.0, y0 + f.h, x0 + b / 2.0, y0 + f.h + w);
      if (b / 2.0 > sq_tw + f.c_u) {
        const double y_in = y0 + f.h - f.t_u;
        Weld_Strip(x0 - b / 2.0, y_in - w, x0 - sq_tw - f.c_u, y_in);
        Weld_Strip(x0 + sq_tw + f.c_u, y_in - w, x0 + b / 2.0, y_in);
      }
    }
  }
  if (d.weld_a > 0.1) {
    const double w = kRoot2 * d.weld_a;
    const double from = y0 + f.t_o + f.c_o;
    // A bolted plate may end within the girder height, and the web welds then end with it. With pl
    // = 220, top_offset = -20 and h = 300 they stop at y0 + 240; otherwise they run to c_u above
    // the bottom flange.
    const double to = bolted && pl - d.top_offset + 0.1 < f.h ? y0 + pl - d.top_offset
                                                               : y0 + f.h - f.t_u - f.c_u;
    Weld_Strip(x0 - sq_tw - w, from, x0 - sq_tw, to);
    Weld_Strip(x0 + sq_tw, from, x0 + sq_tw + w, to);
  }
  // The second plate hangs below the girder and is drawn if it fits into the length by which the
  // first one projects there. The 0.001 lets an equal length pass despite rounding.
  if (d.second_plate_flag && d.second_plate.l < d.bottom_offset + 0.001) {
    const double t2 = d.second_plate.t, L2 = d.second_plate.l, ys = y0 + f.h;
    if (d.second_plate_weld > 0.1) {
      const double w = kRoot2 * d.second_plate_weld;
      Draw_Fillet_Weld(x0 - t2 / 2.0, ys, w, 2, kSketchGrey, 1, kSketchBlack);
      Draw_Fillet_Weld(x0 + t2 / 2.0, ys, w, 3, kSketchGrey, 1, kSketchBlack);
      // The side strips begin one leg lower, because the fillets in the corners against the flange
      // take up that height.
      Weld_Strip(x0 - t2 / 2.0 - w, ys + w, x0 - t2 / 2.0, ys + L2);
      Weld_Strip(x0 + t2 / 2.0, ys + w, x0 + t2 / 2.0 + w, ys + L2);
      Weld_Strip(x0 - t2 / 2.0, ys + L2, x0 + t2 / 2.0, ys + L2 + w);
    }
    Draw_Filled_Rectangle(x0 - t2 / 2.0, ys, x0 + t2 / 2.0, ys + L2, kSketchLightGrey, 26, 2,
                          kSketchBlack);
  }
}

// Builds the rail upwards from the girder's top edge: clamps if it is floating, then head, web and
// foot, then welds or bolts. Without a crane runway or a load on the top flange it draws nothing.
void _Sketch_Rail(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  if (!d.crane_runway_flag || !f.top_load) return;
  const CraneRunway& rail = d.crane_runway;
  const double x0 = f.x0, y0 = f.y0, D = f.D, u = f.u, N = f.N;
  const double x_r = x0 + rail.foot_width / 2.0, x_l = x0 - rail.foot_width / 2.0;
  const double e_s = rail.bolt_edge_distance;
  const bool floating = rail.connection == kRailFloating;

  if (floating) {
    // Half of e_s at most, so the raised part of the clamp ends short of the bolt axis, which lies
    // e_s outside the foot.
    const double m = std::min(e_s, D) / 2.0;
    // Outline of the right clamp, stepping over the foot edge. With D = 20 and e_s = 30 it reaches
    // 20 inwards over the foot, rises to 30 above the girder, drops to 10 at x_r + 10 and ends at
    // x_r + 45.
    double x[8] = {x_r, x_r, x_r - D, x_r - D, x_r + m, x_r + m, x_r + 1.5 * e_s, x_r + 1.5 * e_s};
    const double y[8] = {y0, y0 - D, y0 - D, y0 - 1.5 * D, y0 - 1.5 * D, y0 - D / 2.0,
                         y0 - D / 2.0, y0};
    Draw_Outlined_Polygon(8, x, y, kSketchLightGrey, 26, 1, kSketchGrey);
    // Mirrors the outline about the girder axis, x0 + 50 becoming x0 - 50; the heights are shared
    // by both clamps.
    for (double& v : x) v = 2.0 * x0 - v;
    Draw_Outlined_Polygon(8, x, y, kSketchLightGrey, 26, 1, kSketchGrey);
    Set_Plot_Colour(kSketchBlack);
  }
  const double hw = rail.head_width, hr = rail.worn_height;
  if (rail.rail_kind == kRailFormA || rail.rail_kind == kRailFormF) {
    // Depth of the rail head. For form A it is 0.4 of the head width, 30 for a width of 75, but
    // never more than the worn height, so the head cannot reach below the girder's top edge.
    const double k = rail.rail_kind == kRailFormF ? 41.0 : std::min(0.4 * hw, hr);
    Draw_Filled_Rectangle(x0 + hw / 2.0, y0 - hr, x0 - hw / 2.0, y0 - hr + k, kSketchSlate, 43, 2,
                          kSketchGrey);
    Draw_Filled_Rectangle(x0 + hw / 4.0, y0 - hr + k, x0 - hw / 4.0, y0 - D, kSketchSlate, 43, 2,
                          kSketchGrey);
    if (d.dimension_switch)
      Plot_Text_Aligned(x0, y0 - hr + k / 2.0, 4, 4, "%s %.0lf",
                        rail.rail_kind == kRailFormA ? "A" : "F", hw);
  }
  // The foot is drawn for each kind of rail; a kind other than A or F consists of this block
  // alone.
  Draw_Filled_Rectangle(x_r, y0, x_l, y0 - D, kSketchSlate, 43, 2, kSketchGrey);
  Plot_Coloured_Line(x_r, y0, x_l, y0, kSketchBlack, 2);

  const double a_w = rail.weld_throat;
  // The limit on the throat corresponds to a leg of 0.1, the length that is drawn.
  if (!floating && rail.fixing >= 1 && a_w > 0.1 / kRoot2) {
    Draw_Fillet_Weld(x_r, y0, kRoot2 * a_w, 0, kSketchGrey, 1, kSketchBlack);
    Draw_Fillet_Weld(x_l, y0, kRoot2 * a_w, 1, kSketchGrey, 1, kSketchBlack);
    Draw_Weld_Seam_Single(x_r + a_w / 2.0, y0 - a_w / 2.0, a_w, 0, u, -1, 1, kSketchBlack);
    Draw_Weld_Seam_Single(x_l - a_w / 2.0, y0 - a_w / 2.0, a_w, 1, u, -1, 1, kSketchBlack);
  }
  if (rail.fixing == 0) {
    const Fastener& b = rail.bolts;
    // The washer on the head side exists only with washers on both sides; the one at the nut is
    // passed on in either case.
    const double t_p = b.washer_thickness, t_p1 = b.washer_sides == 2 ? t_p : 0.0;
    // A floating rail is held by bolts outside the foot, through the lower step of the clamps at
    // half the foot height. Otherwise the bolts pass through the foot itself, e_s inside its
    // edges.
    const double y_t = floating ? y0 - D / 2.0 : y0 - D;
    const double xs[2] = {floating ? x_r + e_s : x_r - e_s, floating ? x_l - e_s : x_l + e_s};
    const double edges[2] = {x_r, x_l};
    const double y_dim = y0 + f.t_o + 2.0 * b.nut_height + t_p + f.m_y * u;
    for (int i = 0; i < 2; ++i) {
      // A bolt without its dimensions draws nothing.
      if (b.d > 0.001)
        Draw_Bolt_Side(xs[i], y_t, xs[i], y0 + f.t_o, b.d / 2.0, b.width_across_corners / 2.0,
                       b.head_height, b.nut_height, t_p1, t_p, b.washer_diameter / 2.0, 1,
                       kSketchGreen, 1, kSketchBlack);
      // Horizontal dimensions run from right to left, so that their texts stand upright above
      // the line in the downward block.
      const double right = std::max(edges[i], xs[i]), left = std::min(edges[i], xs[i]);
      Dimension(right, y_dim, left, y_dim, 0);
    }
    if (floating) Dimension(x_l, y_dim, x0 - f.b_o / 2.0, y_dim, 0);
    if (!floating && d.dimension_switch && !b.own_size)
      Plot_Text_Aligned(x_r - e_s, y_t - t_p1 - b.head_height - N, 2, 4, "M%-3.0f",
                        Nominal_Diameter(b.size_index));
  }
  if (floating && rail.rail_pad)
    Draw_Filled_Rectangle(x_r, y0, x_l, y0 - 0.2 * D, kSketchGrey, 64, 1, kSketchGrey);
}

// Draws the part that brings the load into the girder, and leaves crane runways to the rail
// sketch. Kinds 0 and 1 need a load on the top flange and kind 2 one on the bottom flange; other
// combinations draw nothing.
void _Sketch_Load_Bearer(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  if (d.crane_runway_flag) return;
  const double x0 = f.x0, y0 = f.y0, u = f.u, N = f.N, D = f.D;
  const int kind = d.load_bearer_kind;
  if (kind == 0 && f.top_load) {
    const double x_a = f.W + 2.0 * f.m_x * u, x_b = -2.0 * f.m_x * u;
    const double h_b = d.bearer_height;
    // A bottom flange thicker than the whole bearer is treated as absent, which keeps its strip
    // within the outline.
    const double t_ub = d.bearer_bottom_flange <= h_b ? d.bearer_bottom_flange : 0.0;
    const double t_ob = d.bearer_top_flange;
    Draw_Filled_Rectangle(x_a, y0, x_b, y0 - h_b, kSketchLightBlue, 34, -1, kSketchBlack);
    Draw_Filled_Rectangle(x_a, y0, x_b, y0 - t_ub, kSketchBlue, 26, -1, kSketchBlack);
    Plot_Coloured_Line(x_a, y0 - t_ub, x_b, y0 - t_ub, kSketchBlack, 1);
    Plot_Coloured_Line(x_a, y0, x_b, y0, kSketchBlack, 2);
    // The name is trimmed in a copy, since the sketch data are const here. The buffer has the size
    // of the field itself.
    char name[sizeof d.bearer_name];
    std::snprintf(name, sizeof name, "%s", d.bearer_name);
    Trim_Blanks(name);
    // A name of five characters or fewer after trimming is not plotted.
    if (std::strlen(name) > 5) Plot_Text_Aligned(x_a, y0 - t_ub - N, 2, 1, "%s", name);
    if (t_ob > 0.0) {
      Draw_Filled_Rectangle(x_a, y0 - h_b, x_b, y0 - h_b + t_ob, kSketchBlue, 26, -1,
                            kSketchBlack);
      Plot_Coloured_Line(x_a, y0 - h_b + t_ob, x_b, y0 - h_b + t_ob, kSketchBlack, 1);
      Plot_Coloured_Line(x_a, y0 - h_b, x_b, y0 - h_b, kSketchBlack, 2);
    }
  } else if (kind == 1 && f.top_load) {
    const double a = d.weld_a;
    // Setting the plate back by 2a on each side leaves room on the flange for the weld leg of
    // 1.41a. With b_o = 200 and a = 5 the plate spans x0 - 90 to x0 + 90.
    const double x_1 = x0 - f.b_o / 2.0 + 2.0 * a, x_2 = x0 + f.b_o / 2.0 - 2.0 * a;
    Draw_Filled_Rectangle(x_1, y0, x_2, y0 - D, kSketchSlate, 43, -1, kSketchBlack);
    Plot_Coloured_Line(x_1, y0, x_2, y0, kSketchBlack, 2);
    Plot_Coloured_Line(x_1, y0, x_1, y0 - D, kSketchBlack, 2);
    Plot_Coloured_Line(x_2, y0, x_2, y0 - D, kSketchBlack, 2);
    Draw_Filled_Wedge(x_1, y0, kRoot2 * a, kPi / 2.0, kPi / 2.0, kSketchGrey, 1, kSketchBlack);
    Draw_Filled_Wedge(x_2, y0, kRoot2 * a, 0.0, kPi / 2.0, kSketchGrey, 1, kSketchBlack);
    Draw_Weld_Seam_Double(x_1, y0, a, 1, u, -1, 1, kSketchBlack);
  } else if (kind == 2 && !f.top_load) {
    const double x_1 = x0 - f.b_u / 2.0, x_2 = x0 + f.b_u / 2.0, y_1 = y0 + f.h;
    // The plate is as wide as the bottom flange and reaches H_top below it; its lower edge gets no
    // line of its own.
    const double y_2 = y_1 + f.H_top;
    Draw_Filled_Rectangle(x_1, y_1, x_2, y_2, kSketchSlate, 43, -1, kSketchBlack);
    Plot_Coloured_Line(x_1, y_1, x_2, y_1, kSketchBlack, 2);
    Plot_Coloured_Line(x_1, y_1, x_1, y_2, kSketchBlack, 2);
    Plot_Coloured_Line(x_2, y_1, x_2, y_2, kSketchBlack, 2);
  }
}

namespace {

// Draws wheel loads above the rail for a top load, or one on each side of the web for a load on
// the bottom flange. The horizontal load appears only in the first case.
void Runway_Loads(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  const CraneRunway& rail = d.crane_runway;
  const double x0 = f.x0, y0 = f.y0, u = f.u, t_w = f.t_w;
  // Lengths follow the margin but do not fall below the web thickness, so the arrows stay visible
  // beside a thick web. A margin m_y * u of 60 with t_w = 10 gives L0 = 30, l = 15 and b = 10.
  const double L0 = std::max(0.5 * f.m_y * u, t_w);
  const double l = std::max(L0 / 2.0, t_w), b = std::max(L0 / 3.0, t_w);
  const auto arrow = [&](double x, double y, double angle) {
    Set_Plot_Colour(kSketchRed);
    Plot_Arrow(x, y, angle, 2.0 * l, l, b, 2);
    Set_Plot_Colour(kSketchBlack);
  };
  if (f.top_load) {
    const double y_h = y0 - f.H_top;
    // A positive eccentricity moves the load to the left of the web axis, and a positive H
    // likewise points left, from the right side of the rail head.
    arrow(x0 - d.e_y, y_h, kPi / 2.0);
    if (d.H > 0.001) arrow(x0 + rail.head_width / 2.0, y_h, kPi);
    if (d.H < -0.001) arrow(x0 - rail.head_width / 2.0, y_h, 0.0);
    if (d.dimension_switch && std::fabs(d.e_y) > 0.1) {
      const double y_e = (1 - f.r) * f.m_y * u;
      if (d.e_y > 0.1) Dimension(x0, y_e, x0 - d.e_y, y_e, -2);
      if (d.e_y < -0.1) Dimension(x0 - d.e_y, y_e, x0, y_e, 2);
      // The web axis starts a page millimetre below the eccentricity dimension.
      Plot_Dash_Type(3);
      Plot_Coloured_Line(x0, y_e + 0.1 * u, x0, y0 + f.t_o, kSketchBlack, 1);
      Plot_Dash_Type(0);
    }
    return;
  }
  const ProfileRecord& g = d.girder;
  const double r_u = g.rolled ? g.r_bottom : 0.0;
  for (const double sign : {1.0, -1.0}) {
    // The wheel stands n inside the flange edge: b_u = 200 and n = 30 give x0 + 70 and x0 - 70.
    const double tip_x = x0 + sign * (f.b_u / 2.0 - d.n);
    const double tip_y = y0 + f.h - f.t_u - f.H_top;
    arrow(tip_x, tip_y, kPi / 2.0);
    if (!d.dimension_switch) continue;
    const double y_n = tip_y - f.m_y * u - L0;
    if (sign > 0)
      Dimension(x0 + f.b_u / 2.0, y_n, x0 + f.b_u / 2.0 - d.n, y_n, -2);
    else
      Dimension(x0 - f.b_u / 2.0 + d.n, y_n, x0 - f.b_u / 2.0, y_n, 0);
    // This record and its counterpart with 0 after the marks belong together. The continue above
    // comes before both, so neither is written alone.
    Fprintf_If_Open(Plot_State.print_list, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    const double y_1 = std::trunc(y0 + f.h - f.t_u), y_2 = std::trunc(y0 + f.h);
    // The marks sit under the wheel, at the flange edge and where the web or its root radius ends.
    // With t_w = 10 and a radius of 15, mark (0) is 20 from the axis.
    const struct { double x; const char* label; } marks[3] = {
        {tip_x, "(1)"}, {x0 + sign * f.b_u / 2.0, "(2)"}, {x0 + sign * (t_w / 2.0 + r_u), "(0)"}};
    for (const auto& m : marks) {
      const double x = std::trunc(m.x);
      Plot_Coloured_Line(x, y_1, x, y_2, kSketchGrey, 2);
      Plot_Text_Aligned(x, y_2, 0, 4, "%s", m.label);
    }
    Fprintf_If_Open(Plot_State.print_list, " 38 %d %s %d\n", 0, " ", 0);
  }
}

void Girder_Loads(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  const double x0 = f.x0, y0 = f.y0, u = f.u, h = f.h;
  // Without a height above the girder the arrow size comes from the margin, as it would otherwise
  // shrink to nothing.
  const double h_a = f.H_top < 0.001 ? 1.2 * f.m_y * u : f.H_top;
  const int kind = d.load_bearer_kind;
  const bool pressing = d.F_z > 0.001;
  double height = 0.7 * h_a, head = 0.35 * h_a;
  if (kind >= 0 && kind <= 3) {
    const double s_s = Calc_Web_Load_Spread_Length(&d.girder, f.top_load ? 1 : 0, nullptr, 0);
    const double t_f = f.top_load ? f.t_o : f.t_u;
    // The small arrows are limited by the thinner of web and flange: t_w = 8, t_f = 12 and h_a =
    // 50 give L = 16. The main arrow below then becomes 32 high with a head of 16.
    const double L = kind == 3 ? 0.9 * f.m_y * u : std::min(h_a, 2.0 * std::min(f.t_w, t_f));
    Set_Plot_Colour(pressing ? kSketchLightRed : kSketchLightBlue);
    // Five arrows at quarter points spread the load over s_s, both ends included: s_s = 80 puts
    // them at -40, -20, 0, 20 and 40 from the axis.
    for (int i = 0; i <= 4; ++i) {
      const double x = x0 - s_s / 2.0 + i * s_s / 4.0;
      if (f.top_load)
        Plot_Arrow(x, y0, kPi / 2.0, L, L / 2.0, L / 3.0, 2);
      else
        Plot_Arrow(x, y0 + h, -kPi / 2.0, L, L / 2.0, L / 3.0, 2);
    }
    height = 2.0 * L;
    head = L;
  }
  // The sign of F_z shows in the colour alone; the arrow's direction depends on which flange is
  // loaded.
  const int colour = pressing ? kSketchRed : kSketchBlue;
  Set_Plot_Colour(colour);
  if (f.top_load) {
    Plot_Arrow(x0, y0, kPi / 2.0, height, head, height / 3.0, 2);
    const double y_t = y0 - height;
    Plot_Coloured_Line(x0, y0, x0, y_t, colour, 2);
    Plot_Text_Aligned(x0 + 0.2 * u, y_t, 0, 3, "%s", "Fz,Ed");
  } else {
    Plot_Arrow(x0, y0 + h, -kPi / 2.0, height, head, height / 3.0, 2);
    const double y_t = y0 + h + height;
    Plot_Coloured_Line(x0, y0 + h, x0, y_t, colour, 2);
    Plot_Text_Aligned(x0 + 0.2 * u, y_t, 2, 3, "%s", "Fz,Ed");
  }
  Set_Plot_Colour(kSketchBlack);
}

}  // namespace

void _Sketch_Loads(const _SketchFrame& f) {
  // Written as a negated comparison, so that a NaN force also draws nothing. Without a vertical
  // force a horizontal load is not drawn either.
  if (!(std::fabs(f.d->F_z) > 0.001)) return;
  if (f.d->crane_runway_flag)
    Runway_Loads(f);
  else
    Girder_Loads(f);
}
