// The drawing of a welded connection: fillet and butt welds in a cross-section through the
// connected plates, with the welds at the opening angle; slot and plug welds in plan, the slot or
// hole in the plates.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "base/envlib/console_output.h"
#include "connection_document/connection_drawings.h"
#include "connection_document/drawing_block.h"
#include "connections/weld_connection_check.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"

namespace {

constexpr int kBlack = 0;
constexpr int kLightBlue = 5;
constexpr int kBlue = 6;
constexpr int kGreen = 10;
constexpr int kOlive = 14;
constexpr int kPlateFill = 59;
constexpr int kRightWeldFill = 34;
constexpr int kLeftWeldFill = 43;
constexpr double kText = 0.1;
constexpr double kDegree = std::numbers::pi / 180.0;

// The cross-section: the opening angle on the drawn weld's side and the lengths of the drawing.
struct Section {
  int kind;
  bool end_to_end;  // a butt weld of two plates in line
  double theta;     // radians, exchanged with the other side's angle for a weld on side 2
  double a, s, g, t1, t2, t_f, e_f, E;
  double m;         // the model length of one page centimetre
};

// A weld as a triangle: filled in green (fill by its hand) and outlined, or only outlined; with
// the dimension option its first leg is dimensioned.
void Plot_Weld_Triangle(bool right_hand, const double* x, const double* y, bool dimension,
                        bool outline_only) {
  if (!outline_only) {
    Plot_Fill_Colour(right_hand ? kRightWeldFill : kLeftWeldFill);
    Set_Plot_Colour(kGreen);
    Plot_Filled_Polygon(3, x, y);
  }
  Set_Plot_Colour(kBlack);
  Plot_Polyline(3, x, y);
  if (dimension) Plot_Dimension(x[0], y[0], x[1], y[1], kText, right_hand ? 2 : -2);
}

// Plates of a weld: two plates end to end, or plate 1 lying with plate 2 hanging from it at the
// angle (with the filler plate between them).
void Plot_Weld_Plates(const Section& c, double x0, double y0) {
  _Plot_Pen(2);
  if (c.end_to_end) {
    const double first = std::max(c.t1, c.t2), second = std::min(c.t1, c.t2);
    const char* first_number = c.t2 > c.t1 ? "2" : "1";
    const char* second_number = c.t2 > c.t1 ? "1" : "2";
    const double T = first;
    _Plot_Filled_Rectangle_Edges(x0 - 1.5 * T, y0, x0, y0 + first, kPlateFill, kBlue, false,
                                 true, true, true);
    _Plot_Filled_Rectangle_Edges(x0, y0, x0 + 1.5 * T, y0 + second, kPlateFill, kBlue, true,
                                 false, true, true);
    Plot_Text_At_Angle(x0 - 0.75 * T, y0 + first / 2.0, first_number);
    Plot_Text_At_Angle(x0 + 0.75 * T, y0 + second / 2.0, second_number);
    Plot_Dimension(x0 - 1.5 * T - 0.3 * c.m, y0, x0 - 1.5 * T - 0.3 * c.m, y0 + first, kText, 2);
    Plot_Dimension(x0 + 1.5 * T + 0.3 * c.m, y0, x0 + 1.5 * T + 0.3 * c.m, y0 + second, kText,
                   2);
  } else if (c.theta >= 0.1 * kDegree) {
    const double sin_t = std::sin(c.theta), cot_t = std::cos(c.theta) / sin_t;
    const double half = c.t2 / (2.0 * sin_t);
    const double L = std::max(std::fabs(cot_t) * c.E, c.E);
    // Plate 1, its lower face at y0.
    const double x_a = x0 - half - L, x_b = x0 + half + L;
    _Plot_Filled_Rectangle_Edges(x_a, y0, x_b, y0 + c.t1, kPlateFill, kBlue, false, false, true,
                                 true);
    Plot_Text_At_Angle(x0 + half + L / 2.0, y0 + c.t1 / 2.0, "1");
    Plot_Dimension(x_b, y0, x_b, y0 + c.t1, kText, 2);
    // Plate 2 from t_f under plate 1 down to E below its top edge, its faces at the angle.
    const double y_t = y0 - c.t_f, y_b = y_t - c.E, shift = c.E * cot_t;
    const double px[4] = {x0 - half, x0 - half - shift, x0 + half - shift, x0 + half};
    const double py[4] = {y_t, y_b, y_b, y_t};
    Plot_Fill_Colour(kPlateFill);
    Set_Plot_Colour(kLightBlue);
    Plot_Filled_Polygon(4, px, py);
    Set_Plot_Colour(kBlack);
    Plot_Polyline(-4, px, py);
    Plot_Text_At_Angle(x0 - shift / 2.0, (y_t + y_b) / 2.0, "2");
    // The thickness across plate 2, from the lower corner from which it stays on the plate.
    const double nx = sin_t, ny = -std::cos(c.theta);  // across the faces, to the right
    if (std::fabs(c.theta - 90.0 * kDegree) <= 0.001)
      Plot_Dimension(px[1], y_b, px[2], y_b, kText, 2);
    else if (c.theta >= 90.0 * kDegree)
      Plot_Dimension(px[1], py[1], px[1] + c.t2 * nx, py[1] + c.t2 * ny, kText, 2);
    else
      Plot_Dimension(px[2], py[2], px[2] - c.t2 * nx, py[2] - c.t2 * ny, kText, 2);
    // The filler plate between the plates.
    if (c.t_f > 0.001) {
      const double widen = c.e_f > 0.001 ? c.e_f : 0.0;
      const double fx[4] = {x0 - half - widen, x0 - half - widen, x0 + half + widen,
                            x0 + half + widen};
      const double fy[4] = {y_t, y0, y0, y_t};
      Plot_Fill_Colour(kPlateFill);
      Set_Plot_Colour(kOlive);
      Plot_Filled_Polygon(4, fx, fy);
      Set_Plot_Colour(kBlack);
      Plot_Polyline(4, fx, fy);
      Plot_Dimension(fx[2], y_t, fx[2], y0, kText, -2);
    }
  }
  _Plot_Pen(1);
}

// The welds at plate 2's root on the welded sides; with the outline flag the side the check does
// not cover is drawn as an outline.
void Plot_Weld_Seams(const Section& c, double x0, double y0, int side, bool outline_flag) {
  _Plot_Pen(2);
  if (c.end_to_end) {
    // A V across the joint from the face of the thinner plate, as deep as the weld.
    const double y_face = y0 + std::min(c.t1, c.t2);
    const double half = 0.5 * c.s;
    const double x[3] = {x0 - half, x0 + half, x0};
    const double y[3] = {y_face, y_face, y_face - c.s};
    Plot_Weld_Triangle(true, x, y, false, false);
  } else if (c.theta >= 0.1 * kDegree) {
    const double sin_t = std::sin(c.theta), cos_t = std::cos(c.theta);
    const double half = c.t2 / (2.0 * sin_t);
    const double y_r = y0 - c.t_f;
    const bool butt = c.kind == kWeldButt;
    // The depth of each of two butt welds is half the weld's.
    const double depth = butt && side == 0 ? c.s / 2.0 : c.s;
    for (int hand = 0; hand < 2; ++hand) {
      const bool right = hand == 1;
      const bool welded = side == 0 || (side == 1 && !right) || (side == 2 && right);
      if (!welded && !outline_flag) continue;
      const double psi = right ? std::numbers::pi - c.theta : c.theta;
      const double root_x = right ? x0 + half : x0 - half;
      const double along = right ? 1.0 : -1.0;
      double x[3], y[3];
      x[0] = root_x;
      y[0] = y_r;
      if (butt) {
        // The groove runs into plate 2 from its face.
        x[1] = root_x - along * depth / sin_t;
        y[1] = y_r;
        x[2] = root_x - depth * cos_t;
        y[2] = y_r - depth * sin_t;
      } else {
        const double leg = c.a / std::cos(psi / 2.0);
        x[1] = root_x + along * leg;
        y[1] = y_r;
        x[2] = root_x - leg * cos_t;
        y[2] = y_r - leg * sin_t;
      }
      Plot_Weld_Triangle(right, x, y, welded && !butt, !welded);
    }
  }
}

// The slot or hole in plan with the base plate, plate 1 and the weld.
void Plot_Slot_Plan(const WeldConnection& w, double W, double H, double m) {
  const double d = w.weld.d, l = w.weld.l, a = w.weld.a;
  const double cx = W / 2.0, cy = H / 2.0;
  const double x_l = cx - (l - d) / 2.0, x_r = cx + (l - d) / 2.0;
  _Plot_Pen(2);
  // The base plate, its left edge dashed.
  {
    const double x1 = x_l - 1.5 * d, x2 = x_r + d, y1 = cy - d, y2 = cy + d;
    _Plot_Filled_Rectangle_Edges(x1, y1, x2, y2, kPlateFill, kLightBlue, false, true, true, true);
    _Plot_Dashed_Lines();
    Plot_Line(x1, y1, x1, y2);
    _Plot_Solid_Lines();
  }
  // Plate 1 on it, its right edge dashed.
  {
    const double x1 = x_l - d, x2 = x_r + 1.5 * d, y1 = cy - 0.75 * d, y2 = cy + 0.75 * d;
    _Plot_Filled_Rectangle_Edges(x1, y1, x2, y2, kPlateFill, kBlue, true, false, true, true);
    _Plot_Dashed_Lines();
    Plot_Line(x2, y1, x2, y2);
    _Plot_Solid_Lines();
    Plot_Text_At_Angle(x_r + d, cy, "1");
  }
  // The slot filled with weld metal; a slot weld leaves its inner part free.
  const auto slot = [&](double width, int fill, int colour) {
    const double px[4] = {x_l, x_l, x_r, x_r};
    const double py[4] = {cy - width / 2.0, cy + width / 2.0, cy + width / 2.0, cy - width / 2.0};
    Plot_Fill_Colour(fill);
    Set_Plot_Colour(colour);
    Plot_Filled_Polygon(4, px, py);
    Plot_Filled_Sector(x_l, cy, width, 90.0, 180.0);
    Plot_Filled_Sector(x_r, cy, width, 270.0, 180.0);
    Set_Plot_Colour(kBlack);
    Plot_Line(x_l, cy - width / 2.0, x_r, cy - width / 2.0);
    Plot_Line(x_l, cy + width / 2.0, x_r, cy + width / 2.0);
    Plot_Arc(x_l, cy, width, 90.0, 180.0);
    Plot_Arc(x_r, cy, width, 270.0, 180.0);
  };
  slot(d, kRightWeldFill, kGreen);
  const double ring = a * std::sqrt(2.0);
  if (w.weld.kind == kWeldSlot) slot(d - 2.0 * ring, kPlateFill, kLightBlue);
  Plot_Dimension(-0.6 * m, cy - d / 2.0, -0.6 * m, cy + d / 2.0, kText, 2);
  const double y_l = cy + d / 2.0 + 0.6 * m;
  Plot_Dimension(x_l - d / 2.0, y_l, x_r + d / 2.0, y_l, kText, 2);
  char text[64];
  std::snprintf(text, sizeof text, "a = %.1lf mm", a);
  const double w_text = w.weld.kind == kWeldPlug ? d / 2.0 : ring;
  Plot_Text_Centred(cx, cy - d / 2.0 + w_text / 2.0, text);
  _Plot_Pen(1);
}

}  // namespace

void Plot_Welded_Connection(const WeldConnection* connection, std::FILE* print_list,
                            double scale) {
  if (!connection) return;
  // The quiet check normalises what it checks; the drawing works on its own copy.
  WeldConnection w = *connection;
  if (Check_Slot_Plug_Weld(&w, nullptr, 0, 0)) return;

  const int kind = w.weld.kind;
  const bool slot_or_plug = kind == kWeldSlot || kind == kWeldPlug;
  Section c{};
  c.kind = kind;
  c.a = w.weld.a;
  c.t1 = w.plate_1.t;
  c.t2 = w.plate_2.t;
  c.t_f = kind == kWeldFillet && w.filler ? w.t_p : 0.0;
  const double theta = w.weld.theta * kDegree;
  const double phi = std::numbers::pi - theta;
  c.theta = w.side == 2 ? phi : theta;
  const double other = w.side == 2 ? theta : phi;
  double W = 0.0, H = 0.0;
  if (slot_or_plug) {
    H = 2.0 * w.weld.d;
    W = 3.0 * w.weld.d + w.weld.l;
  } else if (kind == kWeldButt && theta < 0.001) {
    c.end_to_end = true;
    c.s = w.weld.full_penetration ? std::min(c.t1, c.t2) : c.a;
    H = std::max(c.t1, c.t2);
    W = 3.0 * H;
  } else {
    c.s = kind == kWeldButt && w.weld.full_penetration ? c.t2 : c.a;
    if (kind == kWeldButt)
      c.g = c.s;
    else if (w.side == 0 && c.theta + 0.001 < other)
      c.g = c.a / std::cos(other / 2.0);
    else
      c.g = c.a / std::cos(c.theta / 2.0);
    c.e_f = c.t_f <= std::sin(c.theta) * c.a / std::cos(c.theta / 2.0) ? 0.0 : 2.0 * c.a;
    c.E = std::max(1.2 * c.g, 1.5 * c.t1) + c.e_f;
    H = c.t_f + c.t1 + c.E;
    const double sin_t = std::sin(c.theta);
    const double cot_t = sin_t != 0.0 ? std::cos(c.theta) / sin_t : 0.0;
    W = 2.0 * std::max(std::fabs(cot_t) * c.E, c.E) + (sin_t != 0.0 ? c.t2 / sin_t : 0.0);
  }

  Init_Plot_Palette();
  const double xs = _Connection_Drawing_Scale(scale >= 0.001, scale, W, H, 14.0, 20.6);
  const double m = 1.0 / xs;
  c.m = m;
  _Begin_Connection_Block(print_list, -m, H + 0.4 * m, W + m, -m, xs);
  if (scale >= 0.001) _Plot_Scale_Note(scale, -m, -m);

  if (slot_or_plug) {
    Plot_Slot_Plan(w, W, H, m);
  } else {
    const double x0 = W / 2.0;
    const double y0 = c.end_to_end ? H - std::max(c.t1, c.t2) : H - c.t1;
    Plot_Weld_Plates(c, x0, y0);
    Plot_Weld_Seams(c, x0, y0, w.side, w.side > 0 && !(w.flags & kWeldEccentricity));
  }
  _End_Connection_Block(print_list);
}
