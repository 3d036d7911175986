// The drawing of a bolted connection: a section through the row of fasteners in the direction of
// the force with plate 1, plate 2 (the concrete of anchor bolts, the eye bars of a pin), filler
// plates, the cover plate of a double-shear joint, the fasteners and the dimension chains; a pin
// with an eye-bar geometry also gets the plan of its middle eye bar.
#include <cstdio>
#include <initializer_list>

#include "codepage/codepage.h"
#include "connections/bolted_connection_input.h"
#include "connection_document/connection_drawings.h"
#include "connection_document/drawing_block.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "drawings/plot_symbols.h"

namespace {

constexpr int kBlack = 0;
constexpr int kWhite = 1;
constexpr int kGrey = 2;
constexpr int kLightBlue = 5;
constexpr int kBlue = 6;
constexpr int kBrown = 13;
constexpr int kOlive = 14;
constexpr int kPlateFill = 59;
constexpr int kResinFill = 43;
constexpr double kText = 0.1;

// The hole clearance: the enlarged one of an oversize hole and of a slot in the direction of the
// force, else the nominal one.
double Clearance(const Fastener& f) {
  const int hole = f.kind_of_hole;
  const bool enlarged =
      hole == kHoleOversize || hole == kHoleShortSlotInLine || hole == kHoleLongSlotInLine;
  return enlarged ? f.large_clearance : f.nominal_clearance;
}

// The geometry of the drawing, in model mm.
struct Layout {
  const BoltedConnection* c;
  int kind;
  double d, d0, t_k, t_p, t_m, t1, t1_upper, t2, t_f, e1, e12, p1, gap;
  bool two;         // a second fastener in the direction of the force
  double x1, xn;    // the first and the last fastener
  double x_c, y_s;  // the middle of the row; the lower face of plate 1
  double e, e_2, e_h, h;
  double W, H, H_s, e_p;
  double u;
};

Layout Make_Layout(const BoltedConnection& c) {
  const Fastener& f = c.fastener;
  Layout g{};
  g.c = &c;
  g.kind = f.kind;
  g.d = f.d;
  g.d0 = f.bore_diameter;
  g.t_k = f.head_height;
  g.t_p = f.washer_thickness;
  g.t_m = f.nut_height;
  g.t1 = c.plate1.t;
  g.t2 = c.plate2.t;
  g.t_f = c.filler ? c.filler_thickness : 0.0;
  g.e1 = c.e1;
  g.e12 = c.e1_2;
  g.p1 = c.p1;
  g.gap = c.eye_bar_gap;
  const bool pin = g.kind == kFastenerPin, anchor = g.kind == kFastenerAnchorBolt;
  const bool option = c.eye_bar_geometry != 0;
  const double d = g.d;

  // Extent defaults; a pin passes its eye bars, not a cover plate, whatever its shear planes.
  const double e1x = g.e1 < 0.001 ? 2.0 * d : g.e1;
  const double e12x = g.e12 < 0.001 ? 2.0 * d : g.e12;
  g.t1_upper = c.shear_planes > 1 && !pin ? g.t1 + g.t2 + g.t_f : g.t1;
  const double t1x = g.t1_upper;

  // Drawn end and edge distances and the hole.
  if (pin && !option)
    g.e = 1.5 * g.d0;
  else if (pin && g.e1 < 0.001)
    g.e = 2.0 * d;
  else
    g.e = g.e1 < 0.1 ? 3.0 * d : g.e1;
  g.e_2 = anchor ? g.e : (g.e12 < 0.1 ? 3.0 * d : g.e12);
  if (anchor)
    g.e_h = g.t2 / 2.0 - (g.e1 < 0.1 ? d : 0.0);
  else
    g.e_h = g.e1 < 0.1 ? 0.0 : g.e1 / 2.0;
  g.h = g.kind == kFastenerRivet || pin ? g.d0 : d + Clearance(f);

  // Extent.
  const double washers_both = f.washer_sides == 2 ? g.t_p : 0.0;
  const double H0 = t1x + 1.5 * g.t_k + g.t2 + g.t_f + washers_both;
  switch (g.kind) {
    case kFastenerRivet:
      g.H = t1x + g.t_f + 1.4 * g.d0 + g.t2;
      g.W = 1.5 * (e1x + e12x) + g.p1;
      break;
    case kFastenerAnchorBolt:
      g.H = H0 + 0.15 * d;
      g.W = g.t2 + g.p1 + (g.e1 < 0.001 ? 4.0 * d : 2.0 * g.e1);
      break;
    case kFastenerPin: {
      const double q = g.t2 + g.gap + 0.65 * f.pin_diameter;
      g.H_s = g.t1 + 2.0 * q;
      g.e_p = option ? e1x : 1.5 * g.d0;
      g.W = 3.0 * g.e_p + 3.0 * g.gap + g.t1;
      g.H = g.H_s + (option ? 2.0 * c.e2 : 0.0);
      break;
    }
    default:
      g.H = f.threaded_hole ? H0 : H0 + 0.15 * d + g.t_p + g.t_m;
      g.W = 1.5 * (e1x + e12x) + g.p1;
      break;
  }

  // Reference positions.
  switch (g.kind) {
    case kFastenerAnchorBolt:
      g.x_c = e1x + g.t2 / 2.0 + g.p1 / 2.0;
      g.y_s = 1.5 * g.t_k + g.t_p + 0.15 * d + t1x;
      break;
    case kFastenerRivet:
      g.x_c = 1.5 * e1x + g.p1 / 2.0;
      g.y_s = 0.7 * g.d0 + t1x;
      break;
    case kFastenerPin:
      g.x_c = 1.5 * g.e_p + 3.0 * g.gap + g.t1;
      g.y_s = g.H_s / 2.0 + g.t1 / 2.0;
      break;
    default:
      g.x_c = 1.5 * e1x + g.p1 / 2.0;
      g.y_s = g.t_k + g.t_p + t1x;
      break;
  }
  g.two = g.p1 > 0.1 && !pin;
  g.x1 = g.two ? g.x_c - g.p1 / 2.0 : g.x_c;
  g.xn = g.two ? g.x_c + g.p1 / 2.0 : g.x_c;
  return g;
}

// One plate of the row in up to three pieces: left of the first hole, between the holes, right
// of the last one. Its outer ends are outlined only where the plate ends in the drawing.
struct RowPlate {
  double top, bottom;  // smaller and larger y
  double left, right;  // the outer ends
  bool left_end, right_end;
  int colour;
};

void Draw_Row_Plate(const Layout& g, const RowPlate& p) {
  const double h = g.h / 2.0;
  _Plot_Filled_Rectangle_Edges(p.left, p.top, g.x1 - h, p.bottom, kPlateFill, p.colour,
                               p.left_end, true, true, true);
  if (g.two) _Plot_Filled_Rectangle(g.x1 + h, p.top, g.xn - h, p.bottom, kPlateFill, p.colour);
  _Plot_Filled_Rectangle_Edges(g.xn + h, p.top, p.right, p.bottom, kPlateFill, p.colour, true,
                               p.right_end, true, true);
}

void Along_Dimension(const Layout& g, double x_from, double x_to, int placement) {
  Plot_Dimension(x_from, -0.6 * g.u, x_to, -0.6 * g.u, kText, placement);
}

void Thickness_Dimension(double x, double y_from, double y_to, int placement) {
  Plot_Dimension(x, y_from, x, y_to, kText, placement);
}

// The end distance of plate 2 (and of the cover plate), where a shear category asks for it.
void End_Distance_2(const Layout& g) {
  if (g.e12 > 0.001 && g.c->shear_category > 0) Along_Dimension(g, g.xn + g.e_2, g.xn, 2);
}

// The resin of injection bolts between shank and hole wall, from y_from to y_to.
void Draw_Resin(const Layout& g, double y_from, double y_to) {
  for (const double x : {g.x1, g.xn}) {
    const double l = x - g.h / 2.0, r = x + g.h / 2.0;
    Plot_Fill_Colour(kResinFill);
    Set_Plot_Colour(kBrown);
    Plot_Filled_Box(l, y_from, x - g.d / 2.0, y_to);
    Plot_Filled_Box(r, y_from, x + g.d / 2.0, y_to);
    Set_Plot_Colour(kBlack);
    Plot_Rectangle(l, y_from, x - g.d / 2.0, y_to);
    Plot_Rectangle(r, y_from, x + g.d / 2.0, y_to);
    if (!g.two) break;
  }
}

int Plate2_Colour(const Layout& g) {
  if (g.c->options & kPlate2Unchecked) return kGrey;
  if (g.kind == kFastenerAnchorBolt) return kGrey;
  return g.kind == kFastenerPin ? kBlue : kLightBlue;
}

int Plate1_Colour(const Layout& g) { return g.c->options & kPlate1Unchecked ? kGrey : kBlue; }

void Draw_Plate1(const Layout& g) {
  const bool pin = g.kind == kFastenerPin, anchor = g.kind == kFastenerAnchorBolt;
  RowPlate p{};
  p.top = g.y_s - g.t1;
  p.bottom = g.y_s;
  p.left = g.x1 - g.e - (anchor && g.e1 < 0.1 ? g.e_h : 0.0);
  p.left_end = g.e1 >= 0.1 || pin;
  double r;
  if (anchor)
    r = g.e_2 + (g.e1 < 0.1 ? g.e_h : 0.0);
  else if (pin)
    r = 1.5 * g.e;
  else
    r = g.e12 < 0.1 ? 3.0 * g.d : 1.5 * g.e12;
  p.right = g.xn + r;
  p.right_end = anchor && g.e1 >= 0.1;
  p.colour = Plate1_Colour(g);
  _Plot_Pen(2);
  Draw_Row_Plate(g, p);
  if (g.e1 >= 0.1 && (!pin || g.c->eye_bar_geometry != 0)) Along_Dimension(g, g.x1, g.x1 - g.e, 2);
  if (g.two) Along_Dimension(g, g.xn, g.x1, 0);
  Thickness_Dimension(g.W + 0.6 * g.u, p.top, p.bottom, 0);
  Plot_Text_At_Angle((g.xn + g.h / 2.0 + p.right) / 2.0, (p.top + p.bottom) / 2.0, "1");
}

// Plate 2 of a bolt screwed into it: one outline with a blind hole at each fastener.
void Draw_Threaded_Plate2(const Layout& g) {
  const double top = g.y_s + g.t_f, bottom = top + g.t2;
  const double hole_bottom = top + g.c->fastener.thread_engagement + Clearance(g.c->fastener);
  const double h = g.h / 2.0;
  const double right = g.xn + g.e_2 + (g.kind == kFastenerAnchorBolt ? g.e_h : 0.0);
  const double left = g.x1 - g.e_h - g.e;
  double x[12] = {g.xn + h, right, right, left, left, g.x1 - h, g.x1 - h, g.x1 + h};
  double y[12] = {top, top, bottom, bottom, top, top, hole_bottom, hole_bottom};
  int count = 8;
  if (g.two) {
    const double more_x[4] = {g.x1 + h, g.xn - h, g.xn - h, g.xn + h};
    const double more_y[4] = {top, top, hole_bottom, hole_bottom};
    for (int i = 0; i < 4; ++i) {
      x[8 + i] = more_x[i];
      y[8 + i] = more_y[i];
    }
    count = 12;
  }
  Plot_Fill_Colour(kPlateFill);
  Set_Plot_Colour(Plate2_Colour(g));
  Plot_Filled_Polygon(count, x, y);
  Set_Plot_Colour(kBlack);
  for (int i = 0; i < count; ++i) {
    const int k = (i + 1) % count;
    if (i == 3) continue;                 // the left end runs on
    if (i == 1 && g.e12 < 0.1) continue;  // so does the right end without an end distance
    Plot_Line(x[i], y[i], x[k], y[k]);
  }
  Thickness_Dimension(-0.6 * g.u, top, bottom, 2);
  Thickness_Dimension(g.W + 0.6 * g.u, top, top + g.c->fastener.thread_engagement, 2);
  End_Distance_2(g);
}

void Draw_Plate2(const Layout& g) {
  const Fastener& f = g.c->fastener;
  const double l_e = f.thread_engagement;
  if (f.threaded_hole && l_e > 0.1 && l_e < g.t2 - 0.2) {
    Draw_Threaded_Plate2(g);
    return;
  }
  RowPlate p{};
  p.top = g.y_s + g.t_f;
  p.bottom = p.top + g.t2;
  p.left = g.x1 - (g.e_h + g.e);
  p.right = g.xn + g.e_2;
  p.left_end = false;
  p.right_end = g.e12 >= 0.1 && g.kind != kFastenerAnchorBolt;
  p.colour = Plate2_Colour(g);
  Draw_Row_Plate(g, p);
  End_Distance_2(g);
  if (g.two) Along_Dimension(g, g.xn, g.x1, 2);
  if (g.kind == kFastenerInjectionBolt && g.c->shear_planes <= 1)
    Draw_Resin(g, p.bottom, g.y_s - g.t1);
  Thickness_Dimension(-0.6 * g.u, p.top, p.bottom, 2);
  Plot_Text_At_Angle((p.left + g.x1 - g.h / 2.0) / 2.0, (p.top + p.bottom) / 2.0, "2");
}

// A filler plate between y_top and y_top + t_f.
void Draw_Filler(const Layout& g, double y_top, int placement) {
  RowPlate p{};
  p.top = y_top;
  p.bottom = y_top + g.t_f;
  p.left = g.x1 - g.e;
  p.right = g.xn + g.e_2;
  p.left_end = g.e1 >= 0.1;
  p.right_end = g.kind == kFastenerAnchorBolt ? g.e1 >= 0.1 : g.e12 >= 0.1;
  p.colour = kOlive;
  Draw_Row_Plate(g, p);
  Thickness_Dimension(-0.6 * g.u, p.top, p.bottom, placement);
}

// The cover plate of a double-shear joint above plate 1, with its filler.
void Draw_Cover_Plate(const Layout& g) {
  RowPlate p{};
  p.bottom = g.y_s - g.t1 - g.t_f;
  p.top = p.bottom - g.t2;
  p.left = g.x1 - (g.e_h + g.e);
  p.right = g.xn + g.e_2;
  p.left_end = false;
  p.right_end = g.e12 >= 0.1;
  p.colour = Plate2_Colour(g);
  Draw_Row_Plate(g, p);
  End_Distance_2(g);
  if (g.kind == kFastenerInjectionBolt) Draw_Resin(g, g.y_s + g.t_f + g.t2, p.top);
  Thickness_Dimension(-0.6 * g.u, p.top, p.bottom, -2);
  Plot_Text_At_Angle((p.left + g.x1 - g.h / 2.0) / 2.0, (p.top + p.bottom) / 2.0, "2");
  if (g.c->filler) Draw_Filler(g, g.y_s - g.t1 - g.t_f, 2);
}

void Draw_Fasteners(const Layout& g, std::FILE* list) {
  _Plot_Pen(1);
  const BoltedConnection& c = *g.c;
  const double y = g.kind == kFastenerPin ? g.H_s / 2.0 : g.y_s;
  const int thread = c.options & kThreadInShearPlane ? 1 : 0;
  Plot_Fastener_Side_View(list, g.u, g.x1, y, &c.fastener, g.t1_upper, g.t2, g.t_f, g.gap,
                          thread);
  if (g.two) {
    Set_Fastener_Emphasis(0);
    Plot_Fastener_Side_View(list, g.u, g.x1 + g.p1, y, &c.fastener, g.t1_upper, g.t2, g.t_f,
                            g.gap, thread);
    Set_Fastener_Emphasis(1);
  }
}

// The plan of the middle eye bar below the section, titled "Schnitt A-A".
void Draw_Eye_Bar_Plan(const Layout& g) {
  const BoltedConnection& c = *g.c;
  const double u = g.u;
  Plot_Axis(g.x_c - g.gap / 2.0 - g.e_p, g.H_s / 2.0 + 0.2 * g.t1, g.W + g.gap / 2.0,
            g.H_s / 2.0 + 0.2 * g.t1, 0.2, "A", "A");
  const double y_p = g.H_s + 1.2 * u;
  _Plot_Text_Style(4);
  Plot_Text_Aligned(0.0, y_p, 0, 3, "Schnitt A-A");
  const double a = c.e1, r = c.e2;
  const double x_c = g.x_c, y_c = y_p + r;
  const double x_round = x_c - a + r;  // where the round end meets the straight bar
  _Plot_Pen(2);
  Plot_Fill_Colour(kPlateFill);
  Set_Plot_Colour(Plate1_Colour(g));
  Plot_Filled_Sector(x_round, y_c, 2.0 * r, 90.0, 180.0);
  Plot_Filled_Box(x_round, y_p, x_c + 1.5 * a, y_p + 2.0 * r);
  _Plot_Dashed_Lines();
  Plot_Line(x_round, y_p, x_round, y_p + 2.0 * r);
  _Plot_Solid_Lines();
  Plot_Fill_Colour(0);
  Set_Plot_Colour(kWhite);
  Plot_Filled_Circle(x_c, y_c, g.d0);
  Set_Plot_Colour(kBlack);
  Plot_Arc(x_round, y_c, 2.0 * r, 90.0, 180.0);
  Plot_Line(x_round, y_p, x_c + 1.5 * a, y_p);
  Plot_Line(x_round, y_p + 2.0 * r, x_c + 1.5 * a, y_p + 2.0 * r);
  Plot_Arc(x_c, y_c, g.d0, 0.0, 360.0);
  Plot_Dimension(x_round, y_p - 0.6 * u, x_c - a, y_p - 0.6 * u, kText, 2);
  Plot_Dimension(x_c, y_c, x_c - a, y_c, kText, 2);
  Thickness_Dimension(g.W + 0.6 * u, y_p, y_c, 0);
  Thickness_Dimension(g.W + 0.6 * u, y_c, y_p + 2.0 * r, 0);
  _Plot_Pen(1);
}

// The eye bars 2 of a pin on both sides of plate 1, the fork that joins them, the pin and, with
// an eye-bar geometry, the plan.
void Draw_Pin_Joint(const Layout& g, std::FILE* list) {
  const BoltedConnection& c = *g.c;
  const double u = g.u, e = g.e, h = g.h / 2.0, t2 = g.t2, gap = g.gap;
  const double a = g.t1 / 2.0 + gap;
  const double y_l = g.y_s + gap;  // inner face of the lower eye bar
  const double y_u = y_l - 2.0 * a;  // inner face of the upper eye bar
  const int colour = Plate2_Colour(g);
  _Plot_Filled_Rectangle(g.x_c + h, y_l, g.x_c + e, y_l + t2, kPlateFill, colour);
  Plot_Text_At_Angle((g.x_c + h + g.x_c + e) / 2.0, y_l + t2 / 2.0, "2");
  _Plot_Filled_Rectangle(g.x_c + h, y_u - t2, g.x_c + e, y_u, kPlateFill, colour);
  Plot_Text_At_Angle((g.x_c + h + g.x_c + e) / 2.0, y_u - t2 / 2.0, "2");
  if (c.eye_bar_geometry != 0) Along_Dimension(g, g.x_c + e, g.x_c, 2);

  const double x5 = g.x_c - gap - e - a;
  const double fx[12] = {g.x_c - h, g.x_c - gap - e, g.x_c - gap - e, g.x_c - h,
                         g.x_c - h, x5,              x5 - a,          x5 - a - e / 2.0,
                         x5 - a - e / 2.0, x5 - a,   x5,              g.x_c - h};
  const double fy[12] = {y_l,         y_l,         y_u,         y_u,
                         y_u - t2,    y_u - t2,    y_u - t2 + a, y_u - t2 + a,
                         y_u + t2 + a, y_u + t2 + a, y_l + t2,   y_l + t2};
  _Plot_Filled_Outlined_Polygon(12, fx, fy, kPlateFill, colour);
  Set_Plot_Colour(kWhite);  // the fork runs on beyond its far left edge
  Plot_Line(fx[7], fy[7], fx[8], fy[8]);
  Set_Plot_Colour(kBlack);

  Thickness_Dimension(g.x_c + e + u, y_u - t2, y_u, -2);
  Thickness_Dimension(g.x_c + e + u, y_l, y_l + t2, 2);
  Thickness_Dimension(g.W + 0.6 * u, y_u, y_u + gap, -2);
  Thickness_Dimension(g.W + 0.6 * u, g.y_s, g.y_s + gap, 2);
  Draw_Fasteners(g, list);
  if (c.eye_bar_geometry != 0) Draw_Eye_Bar_Plan(g);
}

}  // namespace

void Plot_Bolted_Connection(const BoltedConnection* connection, std::FILE* print_list,
                            double scale) {
  if (!connection) return;
  // The input check corrects what it checks; the drawing works on its own copy.
  BoltedConnection c = *connection;
  if (Check_Bolted_Connection_Input(&c, nullptr, 0)) return;
  Layout g = Make_Layout(c);

  Init_Plot_Palette();
  const double s = _Connection_Drawing_Scale(scale > 0.001, scale, g.W, g.H, 14.0, 19.4);
  g.u = 1.0 / s;
  _Begin_Connection_Block(print_list, -g.u, g.H + 1.6 * g.u, g.W + g.u, -g.u, s);
  if (scale > 0.001) _Plot_Scale_Note(scale, -g.u, -g.u);

  Draw_Plate1(g);
  if (g.kind == kFastenerPin) {
    Draw_Pin_Joint(g, print_list);
  } else {
    Draw_Plate2(g);
    if (c.filler) Draw_Filler(g, g.y_s, -2);
    if (c.shear_planes > 1) Draw_Cover_Plate(g);
    if (g.kind == kFastenerBolt && (c.fastener.kind_of_hole == kHoleOversize ||
                                    c.fastener.kind_of_hole == kHoleShortSlotInLine ||
                                    c.fastener.kind_of_hole == kHoleLongSlotInLine))
      Plot_Dimension(g.x1 + g.h / 2.0, g.H + 0.6 * g.u, g.x1 - g.h / 2.0, g.H + 0.6 * g.u, kText,
                     0);
    Draw_Fasteners(g, print_list);
  }
  _End_Connection_Block(print_list);
}
