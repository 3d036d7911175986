// Inside the system sketch: the frame of one drawing (scale, spacings, extent, reference point,
// girder dimensions) shared by its steps, and the steps themselves.
#pragma once

#include "drawings/section_detail.h"
#include "drawings/sketch_data.h"

// Palette entries of the sketch.
inline constexpr int kSketchBlack = 0;
inline constexpr int kSketchGrey = 2;
inline constexpr int kSketchLightRed = 3;
inline constexpr int kSketchRed = 4;
inline constexpr int kSketchLightBlue = 5;
inline constexpr int kSketchBlue = 6;
inline constexpr int kSketchDarkBlue = 7;
inline constexpr int kSketchGreen = 10;
inline constexpr int kSketchBrown = 13;
inline constexpr int kSketchLightGrey = 15;
inline constexpr int kSketchSlate = 16;

// The sketch draws at most this many stiffeners per row, notch points and bolt rows, whatever
// the counts of the record say: the record's arrays end there.
inline constexpr int kSketchStiffenersMax = 200;
inline constexpr int kSketchPointsMax = 50;
inline constexpr int kSketchBoltRowsMax = 20;

struct _SketchFrame {
  const SketchData* d = nullptr;
  int file_flag = 0;  // the drawing file is written, and the web chain is numbered
  double s = 0.0;     // page cm per model mm
  double u = 0.0;     // model length of a page centimetre
  double N = 0.0;     // scale number, model length of a page millimetre
  double m_x = 0.0, m_y = 0.0;  // page cm between rows of dimension lines
  double W = 0.0, H_m = 0.0;    // model extent
  double x0 = 0.0, y0 = 0.0;    // section axis, top edge of the girder
  double H_top = 0.0;  // height of what stands on the girder (below it for a support)
  double D = 0.0;      // height of the rail foot or the bearer block
  int f = 0, c = 0, r = 0;  // dimension rows beside, columns to the right, rows above
  double t = 0.0;           // top margin, page cm
  double label_room = 0.0;  // room above the top margin for the scale label, page cm
  bool scale_kept = false;  // drawn at the user's fixed scale (not fitted to the room)
  double k = 0.0;           // columns of the stress diagram
  bool top_load = true;     // the load acts on the top flange
  // Girder dimensions and the corner sizes of its web-to-flange corners.
  double h = 0.0, t_w = 0.0, b_o = 0.0, t_o = 0.0, b_u = 0.0, t_u = 0.0;
  double c_o = 0.0, c_u = 0.0;
  SectionPlacement girder{};
};

// The scale s of the sketch from its extent, layout numbers and spacings. A fixed scale above
// 0.001 is kept when the block drawn at it (with the label room above it) fits a page's text
// area under a heading; otherwise, and without a fixed scale, s is fitted to the room (a fixed
// scale's caller that gives no room gets the room of a free scale). False when a fitted scale
// has no extent to fit.
bool _Choose_Sketch_Scale(_SketchFrame& f, double fixed_scale, double room_width,
                          double room_height, double label_room);
// The page extent of the sketch's block at the scale s, cm.
double _Sketch_Block_Width(const _SketchFrame& f, double s);
double _Sketch_Block_Height(const _SketchFrame& f, double s, double label_room);

// Number of stiffeners of a row the sketch draws.
int _Sketch_Row_Count(const StiffenerRow& row);

// How a longitudinal stiffener stands on a web, for the print-list and the screen sketch: its
// turn on the right of the web (degrees), its projection from the web face, its shift across
// (right copy only), the mirrors of the right and the left copy, and the offset of its welds
// from its axis.
struct _WebStiffenerRule {
  double angle_right;
  double projection;
  double shift;
  int x_mirror_right, x_mirror_left;
  int y_mirror_right, y_mirror_left;
  double weld_offset;
  double weld_leg_factor;  // weld leg per throat: sqrt 2, or 1 / cos((gamma + pi/2)/2)
  double gamma;            // web inclination of a trapezoid stiffener, else 0
  bool single_seams;       // channels and trapezoids mark both welds with single seams
};
_WebStiffenerRule _Web_Stiffener_Rule(const ProfileRecord& stiffener);
// Start and sweep (radians) of the fillet-weld wedges of a web stiffener on a web inclined by
// alpha: upper or lower weld, right or left side.
void _Web_Stiffener_Weld_Angles(bool upper, bool right, double alpha, double gamma, double* start,
                                double* sweep);

// The girder's own steps: the rib behind the section, the section, the web row, the flange rows
// of box girders and hollow sections, the flange widths.
void _Sketch_Transverse_Stiffener(const _SketchFrame& f);
void _Sketch_Girder_Section(_SketchFrame& f);
void _Sketch_Web_Row(const _SketchFrame& f);
void _Sketch_Flange_Rows(const _SketchFrame& f);
void _Sketch_Flange_Widths(const _SketchFrame& f);

// The corner of a transverse stiffener where it meets a flange at y_f (sign +1 below the top
// flange, -1 above the bottom flange), for the print-list sketch in mm and the screen sketch in
// pixels: a concave quarter circle of the cut-out around the corner point, else the weld's
// chamfer on a welded girder, else the convex root radius; the points run from the stiffener's
// outer side toward the web face. `arc` writes the three points of a quarter arc (centre, radius,
// start step, direction) as Quarter_Arc_Points or Fillet_Arc_Points do. Gives the count.
template <typename T, typename Arc>
int _Rib_Corner_Points(T x_w, T y_f, int sign, bool cut_out, T cut, bool rolled, T chamfer, T root,
                       Arc arc, T* x, T* y) {
  int n = 0;
  const auto quarter = [&](T cx, T cy, T r, int start, int direction) {
    T ax[3], ay[3];
    arc(cx, cy, r, start, direction, ax, ay);
    x[n] = x_w + r;
    y[n++] = y_f;
    for (int i = 0; i < 3; ++i) {
      x[n] = ax[i];
      y[n++] = y_f + sign * (ay[i] - y_f);
    }
    x[n] = x_w;
    y[n++] = y_f + sign * r;
  };
  if (cut_out) {
    quarter(x_w, y_f, cut, 4, 1);
  } else if (!rolled) {
    x[n] = x_w + chamfer;
    y[n++] = y_f;
    x[n] = x_w;
    y[n++] = y_f + sign * chamfer;
  } else {
    quarter(x_w + root, y_f + root, root, 12, -1);
  }
  return n;
}

// What stands on or hangs from the girder and what loads it.
void _Sketch_Fatigue_Plate(const _SketchFrame& f);
void _Sketch_Rail(const _SketchFrame& f);
void _Sketch_Load_Bearer(const _SketchFrame& f);
void _Sketch_Loads(const _SketchFrame& f);
