// The two views of a T-stub in tension: view 1 a section through a bolt row (flange with its bolts
// seen from the side, the web or beam flange under it with root fillets or welds, backing plates,
// the chain e, w, m); view 2 the face of the flange with all bolt rows, the web behind it, the
// stiffener or beam-flange band, the bolts seen along their axes and the distances of the rows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "base/envlib/console_output.h"
#include "connection_document/connection_drawings.h"
#include "connection_document/drawing_block.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"

namespace {

constexpr int kBlack = 0;
constexpr int kGrey = 2;
constexpr int kLightRed = 3;
constexpr int kLightBlue = 5;
constexpr int kBlue = 6;
constexpr int kOlive = 14;
constexpr int kFill = 59;
constexpr double kText = 0.1;

// The quantities both views share, in model mm.
struct TStubLayout {
  // Borrowed from the caller, so the record must stay alive and unchanged as long as the layout is
  // used.
  const TStubTension* t;
  bool four, lstub;
  int n;
  double e, p, m, m2, e1, e1x, m1, w, t_f, t_b, d, h, t_k, t_p;
  // r_e is never larger than r, so a drawing made with r can need slightly more room than the
  // extents computed with r_e.
  double r_e, r;  // root radius or weld leg for the extents, and for the drawing
  double W1, H1, W2, H2;
  // Model length of one page centimetre. Make_Layout leaves it at zero, because it follows from
  // the scale, which in turn needs the extents computed there.
  double u;
};

// The height of view 2 with a root radius or weld leg of rr.
double View2_Height(const TStubLayout& g, double rr) {
  const TStubTension& t = *g.t;
  const double rows = (g.n - 1) * g.p;
  switch (t.component) {
    case kTStubColumnFlange: {
      // Without a stiffener next to the last row the flange simply runs on by the same end
      // distance as below the first row.
      const double a = t.row_next_to_flange ? g.m2 : g.e1x;
      return rows + rr + a + g.e1x;
    }
    case kTStubEndPlate: {
      // With no flange beside the first row, two hole diameters of plate are shown instead of m2.
      // With no end distance e1, the far side repeats whichever value was chosen here.
      const double a = t.row_next_to_flange ? g.m2 : 2.0 * g.h;
      const double b = g.e1 > 0.1 ? g.e1 : a;
      return b + a + 2.0 * rr + rows;
    }
    default:
      return g.e1 + g.m1 + 2.0 * rr;
  }
}

// Derives all sizes both views need from the checked input. The radii must be set before
// View2_Height is called, and e1x must follow h, since it falls back on the hole diameter.
TStubLayout Make_Layout(const TStubTension& t) {
  TStubLayout g{};
  g.t = &t;
  g.four = t.bolts_per_row == 4;
  g.lstub = TStub_Uses_L_Stub(&t) != 0;
  g.n = std::max(1, t.row_count);
  g.e = t.e;
  g.p = t.p;
  g.m = t.m_input;
  g.m2 = t.m2;
  g.e1 = t.e1;
  g.m1 = t.m1;
  // Zero for two bolts per row, so sums such as e + m + w hold for both bolt patterns without a
  // case distinction.
  g.w = g.four ? t.w : 0.0;
  g.t_f = t.flange_plate.t;
  // Four bolts per row force this to zero, which suppresses the backing plates in both views even
  // if the input asks for them.
  g.t_b = !g.four && t.backing_plates ? t.t_bp : 0.0;
  const Fastener& f = t.fastener;
  g.d = f.d;
  const double clearance = f.kind_of_hole == kHoleOversize ? f.large_clearance
                                                           : f.nominal_clearance;
  // The clearance counts on each side of the bolt: a 20 mm bolt with 1 mm clearance gives a 22 mm
  // hole.
  g.h = g.d + 2.0 * clearance;
  g.t_k = f.head_height;
  g.t_p = f.washer_thickness;
  // A missing end distance is replaced by two hole diameters for drawing only; g.e1 keeps the
  // input value, so the views can still tell whether there is a distance to dimension.
  g.e1x = g.e1 < 0.01 ? 2.0 * g.h : g.e1;
  // Both radii are capped at a sixth of m, so that the fillet stays small beside the bolt
  // distance. With m = 60 and t_f = 15, r_e = min(10, 5) = 5 and r = min(10, 10) = 10.
  g.r_e = std::min(g.m / 6.0, g.t_f / 3.0);
  g.r = std::min(g.m / 6.0, 2.0 * g.t_f / 3.0);

  // Room under the flange for the bolt heads and washers, three times their height.
  // Plot_Section_View uses the same factor for the length of the web, so the two must be changed
  // together.
  const double bolts = 3.0 * (g.t_p + g.t_k);
  if (t.component == kTStubEndPlateExtension) {
    const double web_e =
        g.four && t.second_plate.t > 0.1 ? t.second_plate.t + 2.0 * g.r_e : 2.0 * g.t_f;
    g.W1 = 2.0 * (g.e1 + g.m1) + web_e;
    g.H1 = bolts + g.t_f;
    g.W2 = t.flange_plate.l;
  } else {
    const double web_e = g.four && t.t_w > 0.1 ? t.t_w + 2.0 * g.r_e : 2.0 * g.t_f;
    g.W1 = 2.0 * (g.e + g.m + g.w) + web_e;
    g.H1 = bolts + g.t_f +
           (t.component == kTStubColumnFlange && t.backing_plates ? 3.0 * t.t_bp : 0.0);
    g.W2 = g.W1;
  }
  g.H2 = View2_Height(g, g.r_e);
  // With a given effective length there is no face view, so its extents must not influence the
  // common scale.
  if (t.leff_given) g.W2 = g.H2 = 0.0;
  return g;
}

// The fillet between a face at x and a face at y: the corner and a quarter circle of radius r,
// centred at (x - r, y - r) for orientation 1 and at (x + r, y - r) for orientation 0.
void Plot_Root_Fillet(int orientation, int line_colour, int fill_colour, double x, double y,
                      double r) {
  // One corner plus nine arc points at 0 to 90 degrees in steps of 11.25. The arc starts on the
  // vertical face at y - r and ends on the horizontal face, r away from the corner.
  double px[10], py[10];
  px[0] = x;
  py[0] = y;
  const double cx = orientation == 1 ? x - r : x + r, cy = y - r;
  for (int i = 0; i <= 8; ++i) {
    const double angle = i * 11.25 * std::numbers::pi / 180.0;
    const double along = orientation == 1 ? std::cos(angle) : -std::cos(angle);
    px[i + 1] = cx + r * along;
    py[i + 1] = cy + r * std::sin(angle);
  }
  Plot_Fill_Colour(fill_colour);
  Set_Plot_Colour(line_colour);
  Plot_Filled_Polygon(10, px, py);
  Set_Plot_Colour(kBlack);
  // Only the eight arc segments get a black line; the two straight sides lie against the web and
  // the flange, where a line would show a joint.
  for (int i = 1; i < 9; ++i) Plot_Line(px[i], py[i], px[i + 1], py[i + 1]);
}

// Backing plates beside the hole of a bolt at x, from y to y + t, dimensioned at dimension_x.
void Plot_Backing_Plates(double x, double y, double hole, double t, double left, double right,
                         double dimension_x) {
  _Plot_Pen(2);
  if (t > 0.001) {
    _Plot_Filled_Rectangle(x + hole / 2.0, y, x + right, y + t, kFill, kOlive);
    _Plot_Filled_Rectangle(x - left, y, x - hole / 2.0, y + t, kFill, kOlive);
    Plot_Dimension(dimension_x, y, dimension_x, y + t, kText, -2);
  }
  _Plot_Pen(1);
}

// The backing plate around a bolt seen along its axis.
void Plot_Backing_Block(double x, double y, double right, double left, double below,
                        double above) {
  _Plot_Pen(2);
  _Plot_Filled_Rectangle(x - left, y - below, x + right, y + above, kFill, kOlive);
  _Plot_Pen(1);
}

// The band of a column stiffener (mode 0, at the top), of the beam tension flange (mode 1, at the
// bottom) or of the beam flange above the projecting part (mode 2) in view 2.
void Plot_Tension_Web(int mode, double x_c, double y_b, double width, double height, double a,
                      double b, double r) {
  // The distance c runs from the outer end of the band to the dashed line where m ends; the web
  // face lies a further 0.8 r inwards.
  const double x_l = x_c - width / 2.0, x_r = x_c + width / 2.0;
  const double y_t = y_b + height, c = a + b;
  _Plot_Pen(1);
  _Plot_Dashed_Lines();
  // The dashed line lies 0.8 r from the face of the band, and the weld edge below lies a full r
  // from it. With r = 10 in mode 1 the band fills 0 to 12, the dashed line is at 20 and the weld
  // edge at 22.
  const double y_dash = mode == 0 ? y_t - r : mode == 1 ? y_b + 2.0 * r : y_t - 2.0 * r;
  Plot_Line(x_l, y_dash, x_l + c, y_dash);
  Plot_Line(x_r, y_dash, x_r - c, y_dash);
  _Plot_Solid_Lines();
  if (mode == 2) {
    Plot_Line(x_l, y_t - 2.2 * r, x_l + c, y_t - 2.2 * r);
    Plot_Line(x_r, y_t - 2.2 * r, x_r - c, y_t - 2.2 * r);
  } else {
    const double y_line = mode == 0 ? y_t - 1.2 * r : y_b + 2.2 * r;
    const double y_slant = mode == 0 ? y_t - 0.2 * r : y_b + 1.2 * r;
    Plot_Line(x_l, y_line, x_l + c - 0.2 * r, y_line);
    // The mitre where the weld along the band meets the weld along the web: r across and r up or
    // down, ending in the corner between band and web face.
    Plot_Line(x_l + c - 0.2 * r, y_line, x_l + c + 0.8 * r, y_slant);
    Plot_Line(x_r, y_line, x_r - c + 0.2 * r, y_line);
    Plot_Line(x_r - c + 0.2 * r, y_line, x_r - c - 0.8 * r, y_slant);
  }
  _Plot_Pen(2);
  const int colour = mode == 0 ? kLightRed : kLightBlue;
  // In mode 2 the caller passes half the plate width as c, so the two halves meet at the centre
  // and form one continuous flange.
  const double reach = mode == 2 ? c : c + 0.8 * r;
  const double y1 = mode == 0 ? y_t - 0.2 * r : mode == 1 ? y_b : y_t - 1.2 * r;
  const double y2 = mode == 0 ? y_t : mode == 1 ? y_b + 1.2 * r : y_t;
  // A stiffener ends at the web; a flange runs on through it, so its inner ends stay open.
  const bool inner_end = mode == 0;
  _Plot_Filled_Rectangle_Edges(x_l, y1, x_l + reach, y2, kFill, colour, true, inner_end, true,
                               true);
  _Plot_Filled_Rectangle_Edges(x_r - reach, y1, x_r, y2, kFill, colour, inner_end, true, true,
                               true);
  _Plot_Pen(1);
}

// View 1: the section through a bolt row.
void Plot_Section_View(const TStubLayout& g, std::FILE* list) {
  const TStubTension& t = *g.t;
  const bool column = t.component == kTStubColumnFlange;
  const bool extension = t.component == kTStubEndPlateExtension;
  const double W = g.W1, H = g.H1, r = g.r, u = g.u, h = g.h, x_c = W / 2.0;
  // Local copies, because a projecting part is cut the other way: its chain is e1 and m1 instead
  // of e, w and m, with neither w nor backing plates.
  double e_p, e_o, m_p, web_d, w = g.w, t_b = g.t_b;
  if (extension) {
    e_p = e_o = g.e1;
    m_p = g.m1;
    w = 0.0;
    t_b = 0.0;
    web_d = g.four && t.second_plate.t > 0.1 ? t.second_plate.t : 2.0 * (g.t_f - r);
  } else {
    e_p = g.e + w;
    e_o = g.e;
    m_p = g.m;
    web_d = g.four && t.t_w > 0.1 ? t.t_w : 2.0 * (g.t_f - r);
  }
  // Half the drawn width, built from the web outwards. With r = 10, m = 60, e = 40, t_f = 15 and
  // no web thickness, web_d = 10 and B = 8 + 60 + 40 + 5 = 113, just inside half of W1 = 230.
  const double B = 0.8 * r + m_p + e_p + web_d / 2.0;
  const double x_L = x_c - B, x_R = x_c + B;
  const double Y_o = H, Y_i = H - g.t_f;
  const double y_w = Y_i - 3.0 * (g.t_p + g.t_k + t_b);
  const double x_l = x_L + e_p + m_p + 0.8 * r, x_r = x_R - e_p - m_p - 0.8 * r;
  // The lines where m ends, 0.8 r before the web faces. The fillet or weld itself starts another
  // 0.2 r further out, which is why that term recurs below.
  const double x_m = x_l - 0.8 * r, x_n = x_r + 0.8 * r;
  const bool both = !g.lstub;

  // Flange pieces between the holes and the web.
  _Plot_Pen(2);
  // The pieces stop half a hole diameter from each bolt axis, leaving the hole open for the bolt
  // drawn later.
  _Plot_Filled_Rectangle(x_L, Y_i, x_L + e_o - h / 2.0, Y_o, kFill, kBlue);
  if (both) _Plot_Filled_Rectangle(x_R - e_o + h / 2.0, Y_i, x_R, Y_o, kFill, kBlue);
  if (g.four) {
    _Plot_Filled_Rectangle(x_L + e_o + h / 2.0, Y_i, x_L + e_p - h / 2.0, Y_o, kFill, kBlue);
    if (both)
      _Plot_Filled_Rectangle(x_R - e_p + h / 2.0, Y_i, x_R - e_o - h / 2.0, Y_o, kFill, kBlue);
  }
  const double mid_l = x_L + e_p + h / 2.0;
  // An L-stub has no right-hand flange, so the middle part ends flush with the right face of the
  // web.
  const double mid_r = both ? x_R - e_p - h / 2.0 : x_c + web_d / 2.0;
  Plot_Fill_Colour(kFill);
  Set_Plot_Colour(kBlue);
  // Middle part and web are filled without outlines first; their edges are drawn afterwards, so
  // that the flange line can stop where the fillet begins.
  Plot_Filled_Box(mid_l, Y_i, mid_r, Y_o);
  Set_Plot_Colour(column ? kBlue : kLightBlue);
  Plot_Filled_Box(x_l, y_w, x_r, Y_i);
  if (column) {
    Plot_Root_Fillet(1, kBlue, kFill, x_l, Y_i, r);
    if (both) Plot_Root_Fillet(0, kBlue, kFill, x_r, Y_i, r);
  } else {
    const double lx[3] = {x_l, x_l - r, x_l}, rx[3] = {x_r, x_r + r, x_r};
    const double wy[3] = {Y_i - r, Y_i, Y_i};
    _Plot_Filled_Outlined_Polygon(3, lx, wy, kFill, kBlue);
    if (both) _Plot_Filled_Outlined_Polygon(3, rx, wy, kFill, kBlue);
  }

  // Outlines of the middle part and the web.
  Set_Plot_Colour(kBlack);
  Plot_Line(mid_l, Y_o, mid_r, Y_o);
  Plot_Line(mid_l, Y_o, mid_l, Y_i);
  Plot_Line(mid_l, Y_i, x_m - 0.2 * r, Y_i);
  Plot_Line(x_l, Y_i - r, x_l, y_w);
  if (both) {
    Plot_Line(mid_r, Y_o, mid_r, Y_i);
    Plot_Line(mid_r, Y_i, x_n + 0.2 * r, Y_i);
    Plot_Line(x_r, Y_i - r, x_r, y_w);
  }
  if (!column) {
    // A welded web is a separate plate, so its joint with the flange is drawn as closed lines
    // behind the welds; the rolled column section above leaves this joint open.
    Plot_Line(x_m - 0.2 * r, Y_i, both ? x_n + 0.2 * r : x_c + web_d / 2.0, Y_i);
    Plot_Line(x_l, Y_i, x_l, Y_i - r);
    if (both) Plot_Line(x_r, Y_i, x_r, Y_i - r);
  }
  _Plot_Pen(1);
  _Plot_Dashed_Lines();
  Plot_Line(x_m - 0.2 * r, Y_i, x_m, Y_i);
  Plot_Line(x_m, Y_i, x_m, y_w);
  if (both) {
    Plot_Line(x_n + 0.2 * r, Y_i, x_n, Y_i);
    Plot_Line(x_n, Y_i, x_n, y_w);
  }

  // Dimensions.
  _Plot_Pen(2);
  _Plot_Solid_Lines();
  Plot_Dimension(-0.6 * u, Y_i, -0.6 * u, Y_o, kText, 2);
  const double y_d = 0.25 * u;
  Plot_Dimension(x_L + e_o, y_d, x_L, y_d, kText, 2);
  if (w > 0.001) Plot_Dimension(x_L + e_p, y_d, x_L + e_o, y_d, kText, 2);
  Plot_Dimension(x_L + e_p + m_p, y_d, x_L + e_p, y_d, kText, 2);
  if (g.four) Plot_Dimension(x_c + web_d / 2.0, y_d, x_c - web_d / 2.0, y_d, kText, -2);

  // The bolts, heads under the flange, and the backing plates between heads and flange.
  double bolt_x[4];
  int bolts = 0;
  bolt_x[bolts++] = x_L + e_o;
  if (both) bolt_x[bolts++] = x_R - e_o;
  if (g.four) {
    bolt_x[bolts++] = x_L + e_p;
    if (both) bolt_x[bolts++] = x_R - e_p;
  }
  for (int i = 0; i < bolts; ++i)
    Plot_Fastener_Side_View(list, u, bolt_x[i], Y_o - t_b, &t.fastener, g.t_f, 0.0, t_b, 0.0, 1);
  for (int i = 0; i < bolts; ++i) {
    const double x = bolt_x[i];
    const bool left = x < x_c;
    // A bolt is an outer one when its distance from the centre equals that of the first bolt; the
    // tolerance absorbs rounding from the different sums. With two bolts per row each one counts
    // as outer.
    const bool outer = std::fabs(std::fabs(x - x_c) - (B - e_o)) < 1e-9;
    const double to_edge = g.four && !outer ? w / 2.0 : e_o;
    const double to_web = g.four && outer ? w / 2.0 : m_p - 0.2 * r;
    // The widths are swapped right of the centre, so the plates are mirrored. Towards the web they
    // end at the start of the fillet, 0.2 r before the end of m.
    Plot_Backing_Plates(x, Y_i - t_b, h, t_b, left ? to_edge : to_web, left ? to_web : to_edge,
                        -0.6 * u);
  }
  _Plot_Pen(1);
}

// View 2: the face of the flange with all bolt rows.
void Plot_Face_View(const TStubLayout& g, std::FILE* list, double k_r) {
  const TStubTension& t = *g.t;
  const int component = t.component;
  const double W = g.W2, H = g.H2, r = g.r, u = g.u, x_c = W / 2.0;
  const double web_v = g.four && t.t_w > 0.1 ? t.t_w + 2.0 * r : 2.0 * g.t_f;
  const double F = component == kTStubEndPlateExtension ? t.flange_plate.l
                                                        : 2.0 * (g.e + g.m + g.w) + web_v;
  const double x_f1 = x_c - F / 2.0, x_f2 = x_c + F / 2.0;
  const double H2r = View2_Height(g, r);
  // The view hangs from its top edge H, while its true height uses r instead of r_e. The lower
  // edge may therefore fall slightly below zero, and everything below is measured from y_0, not
  // from 0.
  const double y_0 = H - H2r;
  const bool next = t.row_next_to_flange != 0;

  _Plot_Pen(2);
  Plot_Fill_Colour(kFill);
  Set_Plot_Colour(kBlue);
  Plot_Filled_Box(x_f1, y_0, x_f2, H);
  Set_Plot_Colour(kBlack);
  Plot_Line(x_f1, y_0, x_f1, H);
  Plot_Line(x_f2, y_0, x_f2, H);

  const double F_b = g.four ? t.b_st : F;
  // A stiffener may be wider than the flange, and band_a includes that overhang: with F = 200,
  // b_st = 240 and e = 40 it is 20 + 40 = 60. The sum of both parts thus still ends at the dashed
  // line beside the web.
  const double band_a = (F_b - F) / 2.0 + g.e, band_b = g.m + g.w;
  if (component == kTStubColumnFlange || component == kTStubEndPlate) {
    const bool column = component == kTStubColumnFlange;
    const double wl = x_c - web_v / 2.0 + 0.8 * r, wr = x_c + web_v / 2.0 - 0.8 * r;
    if (column) Plot_Line(x_f1, y_0, x_f2, y_0);
    Plot_Fill_Colour(kFill);
    Set_Plot_Colour(kLightBlue);
    Plot_Filled_Box(wl, y_0, wr, H);
    Set_Plot_Colour(kBlack);
    // In an end plate the beam flange occupies the lowest 1.2 r, so the web edges start on top of
    // it. The dashed and weld lines further down start at 2.0 r and 2.2 r, where they meet the
    // matching lines of the band.
    const double side_from = !column && next ? y_0 + 1.2 * r : y_0;
    Plot_Line(wl, side_from, wl, H);
    Plot_Line(wr, side_from, wr, H);
    if (column) Plot_Line(wl, y_0, wr, y_0);
    _Plot_Pen(1);
    _Plot_Dashed_Lines();
    const double dash_from = !column && next ? y_0 + 2.0 * r : y_0;
    const double dash_to = column && next ? H - r : H;
    Plot_Line(x_c - web_v / 2.0, dash_from, x_c - web_v / 2.0, dash_to);
    Plot_Line(x_c + web_v / 2.0, dash_from, x_c + web_v / 2.0, dash_to);
    _Plot_Solid_Lines();
    const double line_from = !column && next ? y_0 + 2.2 * r : y_0;
    const double line_to = column && next ? H - 1.8 * r : H;
    Plot_Line(x_c - (web_v / 2.0 + 0.2 * r), line_from, x_c - (web_v / 2.0 + 0.2 * r), line_to);
    Plot_Line(x_c + (web_v / 2.0 + 0.2 * r), line_from, x_c + (web_v / 2.0 + 0.2 * r), line_to);
    _Plot_Pen(2);
    // Drawn after the web, so that the band covers it where the two cross.
    if (next) Plot_Tension_Web(column ? 0 : 1, x_c, y_0, F_b, H2r, band_a, band_b, r);
    if (!column && g.e1 > 0.1) {
      _Plot_Pen(3);
      Plot_Line(x_f1, H, x_f2, H);
      _Plot_Pen(2);
    }
  } else {
    Plot_Line(x_f1, y_0, x_f2, y_0);
    Plot_Dimension(x_f2, -k_r * u, x_f1, -k_r * u, kText, 2);
    Plot_Tension_Web(2, x_c, y_0, F, H2r, F / 2.0, 0.0, r);
    if (t.extension_stiffener)
      _Plot_Filled_Rectangle(x_c - r / 2.0, y_0, x_c + r / 2.0, H - 1.2 * r, kFill, kLightBlue);
  }

  // The bolt rows.
  const double x_L = x_f1 + g.e, x_R = x_f2 - g.e;
  const double end_a = next ? g.m2 : 2.0 * g.h;
  const double y_1 = component == kTStubEndPlate ? y_0 + 2.0 * r + end_a : y_0 + g.e1x;
  const double x_d = -0.6 * u;
  if (component == kTStubEndPlate) {
    if (next) Plot_Dimension(x_d, y_0 + 2.0 * r, x_d, y_1, kText, 2);
  } else if (g.e1 > 0.1 || component == kTStubEndPlateExtension) {
    Plot_Dimension(x_d, y_0, x_d, y_1, kText, 2);
  }
  if (component == kTStubEndPlateExtension) {
    // With k_r = 1.2 this is -0.6 u, halfway between the plate and the dimension of the full width
    // at -1.2 u.
    const double y_e = (0.6 - k_r) * u;
    Plot_Dimension(x_L, y_e, x_f1, y_e, kText, 2);
    if (g.four) {
      Plot_Dimension(x_L + g.w, y_e, x_L, y_e, kText, 2);
      Plot_Dimension(x_R - g.w, y_e, x_L + g.w, y_e, kText, 2);
    }
  }
  double columns[4];
  int count = 0;
  columns[count++] = x_L;
  const bool left_only = component == kTStubEndPlateExtension && !g.four &&
                         t.one_bolt_in_extension && t.with_loads;
  if (g.four) {
    columns[count++] = x_L + g.w;
    columns[count++] = x_R - g.w;
  }
  if (!left_only) columns[count++] = x_R;
  // Backing plates of neighbouring rows may touch but not overlap: with d = 20 and p = 70 the
  // reach is 35, not 40. A single row does not use this value, as both its ends are set
  // separately.
  const double around = std::min(2.0 * g.d, g.p / 2.0);
  for (int k = 1; k <= g.n; ++k) {
    const double y_k = y_1 + (k - 1) * g.p;
    for (int i = 0; i < count; ++i) {
      const double x = columns[i];
      if (g.t_b > 0.0) {
        const double below = k == 1 ? g.e1x : around;
        double above = around;
        // Under a stiffener the plate must stop at the weld edge, 0.2 r before the end of m2.
        if (k == g.n) above = component == kTStubColumnFlange && next ? g.m2 - 0.2 * r : g.e1x;
        const double to_web = g.m + g.w - 0.2 * r;
        const bool left = x < x_c;
        // Plot_Backing_Block takes the right width before the left one, the reverse of
        // Plot_Backing_Plates.
        Plot_Backing_Block(x, y_k, left ? to_web : g.e, left ? g.e : to_web, below, above);
      }
      Plot_Fastener_Top_View(list, u, x, y_k, &t.fastener, 0);
      if (g.n > 1) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", k);
        Plot_Text_At_Angle(x, y_k, number);
      }
    }
    if (k > 1) Plot_Dimension(x_d, y_k - g.p, x_d, y_k, kText, 2);
  }
  const double y_n = y_1 + (g.n - 1) * g.p;
  if (component == kTStubColumnFlange && next) {
    Plot_Dimension(x_d, y_n, x_d, y_n + g.m2, kText, 2);
  } else if (component == kTStubEndPlate && g.e1 > 0.1) {
    Plot_Dimension(x_d, y_n, x_d, y_n + g.e1, kText, 2);
  } else if (component == kTStubEndPlateExtension) {
    Plot_Dimension(x_d, y_1, x_d, y_1 + g.m1, kText, 2);
  }

  // The flange outline dash-dotted, and the cut line of view 1 through a single row.
  _Plot_Pen(1);
  // This record sets the line pattern for the rectangle that follows, so it must be written first;
  // solid lines are restored at the end of the function.
  Fprintf_If_Open(list, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
  Plot_Rectangle(x_f1, y_0, x_f2, H);
  _Plot_Pen(3);
  Set_Plot_Colour(kGrey);
  if (g.n == 1) {
    // Section views of a projecting part run along e1 and m1, hence a vertical cut through the
    // left bolts; the other components are cut across, along the row.
    if (component == kTStubEndPlateExtension)
      Plot_Line(x_L, y_0 - 0.3 * r, x_L, H + 0.3 * r);
    else
      Plot_Line(x_f1 - 0.3 * r, y_1, x_f2 + 0.3 * r, y_1);
  }
  Set_Plot_Colour(kBlack);
  _Plot_Pen(1);
  _Plot_Solid_Lines();
}

}  // namespace

// Draws one view per call, the face for view_flag 0 and the section otherwise. Null input, a
// failed check or an unknown component leaves the list without a block.
void Plot_TStub_Tension(const TStubTension* tstub, std::FILE* print_list, double scale,
                        int view_flag) {
  if (!tstub) return;
  if (tstub->leff_given && view_flag == 0) return;
  TStubTension t = *tstub;  // the input check completes its record
  if (Check_TStub_Tension_Input(&t, nullptr, 0, 0)) return;
  // Relies on the three components being consecutive enumerators. View2_Height and the face view
  // treat whatever is neither column flange nor end plate as the projecting part.
  if (t.component < kTStubColumnFlange || t.component > kTStubEndPlateExtension) return;
  TStubLayout g = Make_Layout(t);

  const bool face = view_flag == 0;
  const bool extension = t.component == kTStubEndPlateExtension;
  // Margin below the drawing in page centimetres; the face of a projecting part needs 1.6 for its
  // two rows of dimensions.
  const double k_t = face && extension ? 1.6 : 0.4;
  const double k_r = face && extension ? 1.2 : 0.0;
  // Both views of a projecting part take the room of its face view, so that they share a scale.
  const double room_y = 21.2 - (extension ? 1.2 : 0.0);
  Init_Plot_Palette();
  // The larger extents of both views go in, so separate calls for the two views arrive at the same
  // scale.
  const double s = _Connection_Drawing_Scale(scale > 0.001, scale, std::max(g.W1, g.W2),
                                             std::max(g.H1, g.H2), 14.0, room_y);
  // Must be set before either view is drawn, since they place their dimensions in multiples of u.
  g.u = 1.0 / s;
  const double W = face ? g.W2 : g.W1, H = face ? g.H2 : g.H1;
  _Begin_Connection_Block(print_list, -g.u, H + 0.4 * g.u, W + g.u, -k_t * g.u, s);
  if (!face && scale > 0.001) _Plot_Scale_Note(scale, -g.u, -0.4 * g.u);
  if (face)
    Plot_Face_View(g, print_list, k_r);
  else
    Plot_Section_View(g, print_list);
  if (!face) _Plot_Pen(1);
  _End_Connection_Block(print_list);
}
