// A fastener in a connection drawing: seen from the side where it passes the plates (bolt,
// injection bolt, anchor bolt, rivet, pin), a hexagon head or nut from the side, and a head or
// nut seen along the axis.
#include <cstdio>
#include <initializer_list>

#include "base/envlib/console_output.h"
#include "connection_document/connection_drawings.h"
#include "connection_document/drawing_block.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"

namespace {

constexpr int kBlack = 0;
constexpr int kRed = 4;
constexpr int kGreen = 10;
constexpr int kBrown = 13;
constexpr int kSteelFill = 34;
constexpr int kWasherFill = 26;
constexpr double kDimensionText = 0.1;

// Nominal diameters of the standard bolt sizes M5 to M36, by size index.
constexpr double kNominalDiameter[12] = {5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36};

// Outlines of bolts and heads with pen 2 and the size label while 1.
int emphasis = 1;

// Bolts and the top view take this pen; rivets and pins set pen 2 themselves, so the emphasis
// value does not reach them.
int Outline_Pen() { return emphasis == 1 ? 2 : 1; }

// A filled figure in green steel with a closed black outline.
void Steel_Polygon(int count, const double* x, const double* y) {
  _Plot_Filled_Outlined_Polygon(count, x, y, kSteelFill, kGreen);
}

// Bolt, injection bolt and anchor bolt: shank with its thread, washers, nut and head.
void Bolt_Side_View(double u, double x, double y, const Fastener& f, double t1, double t2,
                    double t_f, int thread_flag) {
  const bool anchor = f.kind == kFastenerAnchorBolt;
  const double d = f.d;
  // The chamfer at the shank end also sets the depth of the thread lines, so setting it to 0 below
  // removes both, except on an anchor bolt, whose thread sits at the other end.
  double c = anchor ? 0.0 : 0.15 * d;
  double w_n = f.washer_thickness;
  double w_h = f.washer_sides == 2 ? f.washer_thickness : 0.0;
  const double t_ks = f.countersunk ? f.countersink_head_depth : 0.0;
  const double t_ms = f.countersunk ? f.countersink_nut_depth : 0.0;
  const double D_s = f.countersunk_head_diameter;
  // A countersunk head or nut sits in the plate, so the washer on that side drops out of the
  // lengths as well as the drawing.
  if (t_ks > 0.001) w_h = 0.0;
  if (t_ms > 0.001) w_n = 0.0;

  // Where the shank ends.
  double length = t1 + t_f + w_h;
  // Stays 0 for a through bolt; the nut is drawn further down while this is below 0.001.
  double screwed = 0.0;
  if (!f.threaded_hole) {
    // Without a second plate the shank is cut off square at y + t_f, with no nut and no chamfer.
    if (t2 <= 0.001) {
      c = 0.0;
    } else {
      // Example with t1 10, t_f 0, t2 15, one washer of 3, nut 13 and head 10: length = 10 + 3 +
      // 15 + 13 + 5 = 46, so the straight part ends at y + 36, 5 beyond the nut face at y + 31.
      length += w_n + t2;
      if (t_ms > 0.001)
        c = 0.0;
      else
        length += f.nut_height + f.head_height / 2.0;  // the end stands out of the nut
    }
  } else {
    // The chamfer is drawn beyond the straight part, so it is taken off here and the tip lands
    // exactly thread_engagement past y + t_f: with d 20 and engagement 25, 22 straight and 3 of
    // chamfer.
    screwed = f.thread_engagement - c;
    if (t2 <= 0.001) {
      c = 0.0;
    } else {
      length += screwed;
      w_n = 0.0;
    }
  }

  const int pen = Outline_Pen();
  _Plot_Pen(pen);
  // y is the face of the t1 plate towards the nut; the head lies at smaller y, the nut at larger
  // y. The head washer w_h is in both y_h and length, so it cancels in y_e: it moves the head, not
  // the shank end.
  const double y_h = y - t1 - w_h;  // head face
  const double y_e = y_h + length;  // shank end
  const double left = x - d / 2.0, right = x + d / 2.0;
  double px[8], py[8];
  int count = 6;
  // An anchor bolt has a nut in place of the head, so its shank runs on through it, 1.5 head
  // heights past y_h, and gets its chamfer there (points 6 and 7).
  const double y_start = anchor ? y_h - 1.5 * f.head_height : y_h;
  px[0] = left;          py[0] = y_start;
  px[1] = left;          py[1] = y_e;
  px[2] = left + c;      py[2] = y_e + c;
  px[3] = right - c;     py[3] = y_e + c;
  px[4] = right;         py[4] = y_e;
  px[5] = right;         py[5] = y_start;
  if (anchor) {
    count = 8;
    px[6] = right - 0.15 * d;  py[6] = y_start - 0.15 * d;
    px[7] = left + 0.15 * d;   py[7] = y_start - 0.15 * d;
  }
  Plot_Fill_Colour(kSteelFill);
  Set_Plot_Colour(kGreen);
  Plot_Filled_Polygon(count, px, py);
  Set_Plot_Colour(kBlack);
  // Points 0-1 and 4-5 are the two long sides. A cut-off shank gets just these, which leaves its
  // end open; keep the point order when changing the outline.
  if (t2 <= 0.001) {
    Plot_Line(px[0], py[0], px[1], py[1]);
    Plot_Line(px[4], py[4], px[5], py[5]);
  } else {
    Plot_Polyline(count, px, py);
  }

  // The thread: where it starts, its root lines and the 45-degree marks at its start.
  const double c_t = anchor ? 0.15 * d : c;
  // A cut-off shank or a countersunk nut has set c to 0, so no thread is drawn there unless it is
  // an anchor bolt.
  if (anchor || c > 0.001) {
    _Plot_Pen(1);
    Set_Plot_Colour(kBlack);
    // With t1 10, t_f 0 and t2 12, a plain bolt's thread starts at y + 6, or at y - 5 with the
    // flag set; an injection bolt ignores the flag and starts at the outer plate face, y + 12.
    double y_t;
    if (anchor)
      y_t = thread_flag == 0 ? y - t1 / 2.0 : y_e - c_t;
    else if (f.kind == kFastenerInjectionBolt)
      y_t = y + t_f + t2;
    else
      y_t = thread_flag ? y - t1 / 2.0 : y + t_f + t2 / 2.0;
    // The thread of an anchor bolt runs towards its start, that of the others towards y_e, so the
    // end line, the root lines and the marks are mirrored.
    const double y_across = anchor ? y_start : y_e;
    const double y_root_end = anchor ? y_start - c_t : y_e + c_t;
    Plot_Line(left, y_t, right, y_t);
    Plot_Line(left, y_across, right, y_across);
    Plot_Line(left + c_t, y_t, left + c_t, y_root_end);
    Plot_Line(right - c_t, y_t, right - c_t, y_root_end);
    const double mark_y = anchor ? y_t + c_t : y_t - c_t;
    Plot_Line(left + c_t, y_t, left, mark_y);
    Plot_Line(right - c_t, y_t, right, mark_y);
    // Plot_Hexagon_Side_View sets no pen of its own, so the outline pen must be back before the
    // nut and head are drawn.
    _Plot_Pen(pen);
  }

  // Washers: under the nut, then under the head.
  const double r_p = f.washer_diameter / 2.0;
  if (t2 > 0.001 && w_n > 0.001)
    _Plot_Filled_Rectangle(x - r_p, y + t_f + t2, x + r_p, y + t_f + t2 + w_n, kWasherFill, kRed);
  if (w_h > 0.001) _Plot_Filled_Rectangle(x - r_p, y_h, x + r_p, y - t1, kWasherFill, kRed);

  // The nut, or the cone of a countersunk nut.
  const double t_m = f.nut_height, t_k = f.head_height, d_e = f.width_across_corners;
  if (t2 > 0.001 && screwed < 0.001) {
    if (t_ms <= 0.001) {
      // The y passed is the outer nut face. The three heights add up to t_m (for 16: 11.2 + 2.4 +
      // 2.4), so the nut ends exactly on the washer or plate.
      Plot_Hexagon_Side_View(kGreen, kSteelFill, x, y + t2 + t_f + w_n + t_m, 0.7 * t_m,
                             0.15 * t_m, 0.15 * t_m, d_e);
    } else {
      const double y_n = y + t_f + t2;
      // The cone is D_s wide at the plate face and narrows to the shank diameter at depth t_ms
      // inside the plate.
      const double cx[4] = {left, x - D_s / 2.0, x + D_s / 2.0, right};
      const double cy[4] = {y_n - t_ms, y_n, y_n, y_n - t_ms};
      Steel_Polygon(4, cx, cy);
    }
  }

  // The head: the nut of an anchor bolt, a hexagon head or the cone of a countersunk head.
  if (anchor) {
    Plot_Hexagon_Side_View(kGreen, kSteelFill, x, y_h, 0.7 * t_m, 0.15 * t_m, 0.15 * t_m, d_e);
  } else if (t_ks <= 0.001) {
    // A face chamfer of 0 keeps the side towards the plate flat; the chamfer is on the outer side
    // alone.
    Plot_Hexagon_Side_View(kGreen, kSteelFill, x, y_h, 0.8 * t_k, 0.2 * t_k, 0.0, d_e);
  } else {
    const double cx[4] = {x - D_s / 2.0, left, right, x + D_s / 2.0};
    const double cy[4] = {y - t1, y - t1 + t_ks, y - t1 + t_ks, y - t1};
    Steel_Polygon(4, cx, cy);
  }

  // The size label above the head.
  if (emphasis == 1 && !f.own_size && f.size_index >= 0 && f.size_index < 12) {
    _Plot_Text_Style(7);
    Plot_Text_Aligned(x, y_h - (t_k + 0.05 * u), 4, 1, "M%-3.0f",
                      kNominalDiameter[f.size_index]);
    _Plot_Text_Style(9);
  }
}

// A rivet: the shank through the plates with its two round heads.
void Rivet_Side_View(double u, double x, double y, const Fastener& f, double t1, double t2,
                     double t_f) {
  const double d0 = f.bore_diameter;
  // Half the shank plus r is 0.7·d0, the radius of a head of diameter 1.4·d0, so the short lines
  // at the shank ends meet the ends of the arcs.
  const double r = 0.2 * d0;
  const double t_ks = f.countersunk ? f.countersink_head_depth : 0.0;
  const double t_ms = f.countersunk ? f.countersink_nut_depth : 0.0;
  double length = t1 + t2 + t_f;
  double y_s = y - t1;
  // Each countersink shortens the shank at its own end and moves that head inwards. With t1 10, t2
  // 12, t_f 0 and depths 4 and 3, the shank runs from y - 6 to y + 9.
  if (t_ks > 0.01) {
    y_s += t_ks;
    length -= t_ks;
  }
  if (t_ms > 0.01) length -= t_ms;
  const double y_end = y_s + length;
  const double left = x - d0 / 2.0, right = x + d0 / 2.0;
  _Plot_Pen(2);
  Plot_Fill_Colour(kSteelFill);
  Set_Plot_Colour(kGreen);
  Plot_Filled_Box(left, y_s, right, y_end);
  Plot_Filled_Sector(x, y_s, 1.4 * d0, 180.0, 180.0);
  Plot_Filled_Sector(x, y_end, 1.4 * d0, 0.0, 180.0);
  Set_Plot_Colour(kBlack);
  Plot_Line(left, y_s, left, y_end);
  Plot_Line(right, y_s, right, y_end);
  Plot_Line(left, y_s, left - r, y_s);
  Plot_Line(right, y_s, right + r, y_s);
  Plot_Line(left, y_end, left - r, y_end);
  Plot_Line(right, y_end, right + r, y_end);
  Plot_Arc(x, y_s, 1.4 * d0, 180.0, 180.0);
  Plot_Arc(x, y_end, 1.4 * d0, 0.0, 180.0);
  // Middle of the shank part left in the first plate; with t1 10 and a depth of 4 this is y - 3.
  const double y_d = t_ks > 0.01 ? y - (t1 - t_ks) / 2.0 : y - t1 / 2.0;
  Plot_Dimension(right, y_d, left, y_d, kDimensionText, 2);
  const double x_c = x + u + d0 / 2.0;
  if (t_ks > 0.01) Plot_Dimension(x_c, y_s - t_ks, x_c, y_s, kDimensionText, 2);
  if (t_ms > 0.01) Plot_Dimension(x_c, y_end, x_c, y_end + t_ms, kDimensionText, 2);
}

// A pin through the middle eye bar, the two gaps and the two outer eye bars.
void Pin_Side_View(double x, double y, const Fastener& f, double t1, double t2, double gap) {
  const double D = f.pin_diameter;
  const double c = 0.15 * D;
  _Plot_Pen(2);
  // Here y is the middle of the middle bar, and the pin stands out D/2 plus its chamfer on both
  // sides. With t1 20, t2 12, gap 2 and D 30 the straight part runs from y - 39 to y + 39.
  const double y0 = y - gap - t1 / 2.0 - t2 - D / 2.0;
  const double y1 = y0 + t1 + 2.0 * (gap + t2) + D;
  const double l = x - D / 2.0, r = x + D / 2.0;
  const double px[8] = {l, l, l + c, r - c, r, r, r - c, l + c};
  const double py[8] = {y0, y1, y1 + c, y1 + c, y1, y0, y0 - c, y0 - c};
  Steel_Polygon(8, px, py);
  Plot_Dimension(r, y, l, y, kDimensionText, 2);
  const double d0 = f.bore_diameter;
  Plot_Dimension(x + d0 / 2.0, y1, x - d0 / 2.0, y1, kDimensionText, 2);
}

}  // namespace

// The value is shared by all later drawings and holds until the next call, so a caller that
// changes it for one view has to set it back.
void Set_Fastener_Emphasis(int value) { emphasis = value; }

// y is the face at the larger y and the body extends towards smaller y by face_chamfer + height +
// far_chamfer. With a chamfer of 0 the corner points fall on one line and that end is flat.
void Plot_Hexagon_Side_View(int line_colour, int fill_colour, double x, double y, double height,
                            double far_chamfer, double face_chamfer,
                            double width_across_corners) {
  const double D = width_across_corners;
  const double k = D / 12.0;
  const double y_a = y - face_chamfer;
  const double y_b = y_a - height;
  const double y_c = y_b - far_chamfer;
  const double l = x - D / 2.0, r = x + D / 2.0;
  const double px[8] = {l, l, l + k, r - k, r, r, r - k, l + k};
  const double py[8] = {y_a, y_b, y_c, y_c, y_b, y_a, y, y};
  Plot_Fill_Colour(fill_colour);
  Set_Plot_Colour(line_colour);
  Plot_Filled_Polygon(8, px, py);
  Set_Plot_Colour(kBlack);
  Plot_Polyline(8, px, py);
  // Seen across its corners, a hexagon shows its two middle edges a quarter of the width from the
  // axis: for D 24 at x - 6 and x + 6, with chamfer marks spreading by k = 2.
  for (const double x_i : {x - D / 4.0, x + D / 4.0}) {
    Plot_Line(x_i, y_a, x_i, y_b);
    if (far_chamfer > 0.0) {
      Plot_Line(x_i, y_b, x_i - k, y_c);
      Plot_Line(x_i, y_b, x_i + k, y_c);
    }
    if (face_chamfer > 0.0) {
      Plot_Line(x_i, y_a, x_i - k, y);
      Plot_Line(x_i, y_a, x_i + k, y);
    }
  }
}

// gap matters for pins alone, t_f for the other kinds, and thread_flag for plain and anchor bolts.
// The pen is left at 1 after a drawing.
void Plot_Fastener_Side_View(std::FILE*, double page_unit, double x, double y,
                             const Fastener* fastener, double t1, double t2, double t_f,
                             double gap, int thread_flag) {
  if (!fastener) return;
  switch (fastener->kind) {
    case kFastenerBolt:
    case kFastenerInjectionBolt:
    case kFastenerAnchorBolt:
      Bolt_Side_View(page_unit, x, y, *fastener, t1, t2, t_f, thread_flag);
      break;
    case kFastenerRivet:
      Rivet_Side_View(page_unit, x, y, *fastener, t1, t2, t_f);
      break;
    case kFastenerPin:
      Pin_Side_View(x, y, *fastener, t1, t2, gap);
      break;
    default:
      return;  // no fastener this drawing knows: nothing, not even a pen
  }
  _Plot_Pen(1);
}

// The kind is not looked at: whatever the fastener, a hexagon is drawn from its width across
// corners.
void Plot_Fastener_Top_View(std::FILE*, double offset, double x, double y,
                            const Fastener* fastener, int dimension_flag) {
  if (!fastener) return;
  const Fastener& f = *fastener;
  const double e = f.width_across_corners / 2.0;
  _Plot_Pen(Outline_Pen());
  const double d_p = f.washer_diameter;
  // Drawn before the hexagon, so that the head lies over the washer and leaves its rim visible.
  if (f.washer_sides == 2 && f.washer_thickness > 0.001) {
    Plot_Fill_Colour(kWasherFill);
    Set_Plot_Colour(kBrown);
    Plot_Filled_Circle(x, y, d_p);
    Set_Plot_Colour(kBlack);
    Plot_Arc(x, y, d_p, 0.0, 360.0);
    if (dimension_flag)
      Plot_Dimension(x + offset + e, y - d_p / 2.0, x + offset + e, y + d_p / 2.0,
                     kDimensionText, 2);
  }
  // 0.866 is about sin 60°, so h is half the width across flats: for e 12 it is 10.4.
  const double h = 0.866 * e;
  const double px[6] = {x - e, x - e / 2.0, x + e / 2.0, x + e, x + e / 2.0, x - e / 2.0};
  const double py[6] = {y, y + h, y + h, y, y - h, y - h};
  Steel_Polygon(6, px, py);
  if (dimension_flag)
    Plot_Dimension(x + e, y + offset / 2.0 + e, x - e, y + offset / 2.0 + e, kDimensionText, 2);
  // The shank is hidden behind the head, hence thin and dashed; solid lines must be restored for
  // whatever is drawn next.
  _Plot_Pen(1);
  _Plot_Dashed_Lines();
  Plot_Arc(x, y, f.d, 0.0, 360.0);
  _Plot_Solid_Lines();
}
