// The print-list graphics writer: its state, the head of a graphic block, the line and the
// rectangle, and the state of the drawing-file writer that the line feeds.
//
// This header has no code in a library: it is inline and calls only the standard library and the
// base library's Round_To_Decimals and Fprintf_If_Open, so the base library's text writers
// (numbered headings, framed text lists) use it although the graphics writer's library lies above
// base. The rest of the writer (drawings/plot_graphics.h) builds on it.
//
// A graphic block is "#SHOWGRAFIC", the caption flags and lines, the mode line -1, the extent
// "x1 x2 y1 y2" in page cm, numbered drawing records and the end record " -1" that the caller
// writes. Model coordinates become page cm by the block's rotation and its x and y scale. Every
// record goes through Fprintf_If_Open, so a null print list draws nothing; every record ends
// with a line end.
#pragma once

#include <cmath>
#include <cstdio>

#include "base/envlib/console_output.h"
#include "base/toollib/rounding.h"

// The state of the graphics writer (one per program; one block is drawn at a time).
struct PlotState {
  std::FILE* print_list = nullptr;  // target of the records; null: nothing is written
  double x_scale = 1.0;             // page cm per model unit in x
  double y_scale = 1.0;             // page cm per model unit in y
  double max_scale = 1.0;           // the larger of the two
  double rotation = 0.0;            // radians the picture is turned by
  double text_angle = 0.0;          // radians of the following rotated texts
  double saved_rotation = 0.0;      // the one save slot
  double saved_text_angle = 0.0;
  int x_direction = 1;   // 1 when x2 > x1, else 3
  int y_direction = 0;   // 2 when y1 >= y2, else 0
  int y_downward = 0;    // 1 when y2 <= y1
  double extent_sum = 0.0;  // y1 + y2 of the block, for the drawing file's mirrored y
  int orientation = 1;      // +1 or -1
  // Drawn extent in model units before rotation.
  double min_x = 1e100;
  double min_y = 1e100;
  double max_x = -1e100;
  double max_y = -1e100;
  int dimension_style = 0;
  int outside_alternation = 0;  // alternation state of outside dimension texts
  // Switches, all on at start.
  int extended_records = 1;  // records 50-53 and 59-62
  int fill_colours = 1;      // record 20 with its index, filled polygons
  int axis_crosses = 1;
  int alternating_outside = 1;
  std::FILE* redirect = nullptr;  // the print list kept by Plot_Redirect
  // Colour state: the last colour of each kind and its lightness shift in percent.
  int first_colour[3] = {0, 0, 0};
  double first_shift = 0.0;
  int second_colour[3] = {0, 0, 0};
  double second_shift = 0.0;
  int mark_number = 0;
};

// The one graphics-writer state of the program.
inline PlotState Plot_State;

// Six caption lines of a block head; a caption is present when its first character is not 0.
struct GraphicCaptions {
  char lines[6][80];
};

// The state of the drawing-file writer (one per program).
struct DrawingFileState {
  std::FILE* file = nullptr;  // the open drawing file; null: no entities are written
  double scale = 1.0;         // page cm per model unit, for the header only
  int pen = 0;
  int filling = 0;  // negative: no areas
  int linetype = 0;
  int font = 0;
  int saved_pen = 0;
  int saved_filling = 0;
  int saved_linetype = 0;
  int saved_font = 0;
  int next_point = 1;
  int next_entity = 1;
  int colour_count = 5;
};

inline DrawingFileState Drawing_File;

// The print-list format level of the graphics writer; fixed in this program. Headings use their
// paragraph layout above 334; text blocks, small and large texts use paragraphs from 335 on.
inline constexpr int Plot_Get_Format_Level() { return 338; }

// A model point turned by the block's rotation (not scaled).
inline void _Plot_Turn(double x, double y, double* tx, double* ty) {
  const double a = Plot_State.rotation;
  *tx = x * std::cos(a) + y * std::sin(a);
  *ty = y * std::cos(a) - x * std::sin(a);
}

// Widens the drawn extent by a model point.
inline void _Plot_Widen_Extent(double x, double y) {
  PlotState& s = Plot_State;
  if (x < s.min_x) s.min_x = x;
  if (x > s.max_x) s.max_x = x;
  if (y < s.min_y) s.min_y = y;
  if (y > s.max_y) s.max_y = y;
}

// A y of the drawing file: mirrored in a block whose y axis grows downward, so that the file's y
// axis always points upward.
inline double _Drawing_File_Y(double y) {
  return Plot_State.y_downward ? Plot_State.extent_sum - y : y;
}

// Opens a graphic block: writes its head (captions may be null) and sets the state, also for a
// null print list, which then receives nothing. (x1, y1) is the model point at the lower left
// of the picture and (x2, y2) the one at the upper right; x2 < x1 reverses the x axis, y2 < y1
// lets y grow downward. The caller writes the records and the end record " -1".
inline void Plot_Begin_Block(std::FILE* print_list, double x1, double y1, double x2, double y2,
                             double x_scale, double y_scale, double angle,
                             const GraphicCaptions* captions) {
  PlotState& s = Plot_State;
  s.outside_alternation = 0;
  s.print_list = print_list;
  s.x_scale = x_scale;
  s.y_scale = y_scale;
  s.max_scale = x_scale > y_scale ? x_scale : y_scale;
  s.rotation = angle;
  s.text_angle = 0.0;
  if (Round_To_Decimals(std::fabs(angle), 3) != 0.0) {
    const double cx[4] = {x1, x2, x2, x1};
    const double cy[4] = {y1, y1, y2, y2};
    double lo_x = 1e100, hi_x = -1e100, lo_y = 1e100, hi_y = -1e100;
    for (int i = 0; i < 4; ++i) {
      double tx = 0.0, ty = 0.0;
      _Plot_Turn(cx[i], cy[i], &tx, &ty);
      lo_x = tx < lo_x ? tx : lo_x;
      hi_x = tx > hi_x ? tx : hi_x;
      lo_y = ty < lo_y ? ty : lo_y;
      hi_y = ty > hi_y ? ty : hi_y;
    }
    const bool x_ascending = x2 > x1;
    const bool y_ascending = y2 > y1;
    x1 = x_ascending ? lo_x : hi_x;
    x2 = x_ascending ? hi_x : lo_x;
    y1 = y_ascending ? lo_y : hi_y;
    y2 = y_ascending ? hi_y : lo_y;
  }
  s.extent_sum = y1 + y2;
  s.x_direction = x2 > x1 ? 1 : 3;
  s.y_direction = y1 >= y2 ? 2 : 0;
  s.y_downward = y2 <= y1 ? 1 : 0;
  if (x2 > x1)
    s.orientation = y2 > y1 ? 1 : -1;
  else
    s.orientation = y2 <= y1 ? 1 : -1;

  Fprintf_If_Open(print_list, "#SHOWGRAFIC\n");
  for (int group = 0; group < 2; ++group) {
    int present[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k)
      present[k] = captions && captions->lines[3 * group + k][0] != '\0' ? 1 : 0;
    Fprintf_If_Open(print_list, " %d %d %d\n", present[0], present[1], present[2]);
    for (int k = 0; k < 3; ++k)
      if (present[k]) Fprintf_If_Open(print_list, " %.79s\n", captions->lines[3 * group + k]);
  }
  Fprintf_If_Open(print_list, "%d\n", -1);
  Fprintf_If_Open(print_list, "%lf %lf %lf %lf\n", x1 * x_scale, x2 * x_scale, y1 * y_scale,
                  y2 * y_scale);
}

// The same with one scale for x and y.
inline void Plot_Begin_Block_Uniform(std::FILE* print_list, double x1, double y1, double x2,
                                     double y2, double scale, double angle,
                                     const GraphicCaptions* captions) {
  Plot_Begin_Block(print_list, x1, y1, x2, y2, scale, scale, angle, captions);
}

// The line entity between two points in the drawing file's coordinates with its pen and line
// type, while the file is open; the entity and point numbers advance.
inline void _Drawing_File_Line(double x1, double y1, double x2, double y2, int pen, int linetype) {
  DrawingFileState& d = Drawing_File;
  if (!d.file) return;
  Fprintf_If_Open(d.file, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", d.next_entity, d.next_point,
               x1, y1, d.next_point + 1, pen, linetype);
  Fprintf_If_Open(d.file, "-point @%d %lf %lf\n", d.next_point + 1, x2, y2);
  d.next_entity += 1;
  d.next_point += 2;
}

// A line between two model points (record 1); with the drawing file open also its line entity.
inline void Plot_Line(double x1, double y1, double x2, double y2) {
  PlotState& s = Plot_State;
  _Plot_Widen_Extent(x1, y1);
  _Plot_Widen_Extent(x2, y2);
  double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
  _Plot_Turn(x1, y1, &ax, &ay);
  _Plot_Turn(x2, y2, &bx, &by);
  Fprintf_If_Open(s.print_list, " 1  %lf %lf %lf %lf\n", ax * s.x_scale, ay * s.y_scale,
                  bx * s.x_scale, by * s.y_scale);
  _Drawing_File_Line(ax, _Drawing_File_Y(ay), bx, _Drawing_File_Y(by), Drawing_File.pen,
                     Drawing_File.linetype);
}

// The outline of the rectangle between two corners as four lines.
inline void Plot_Rectangle(double x1, double y1, double x2, double y2) {
  Plot_Line(x1, y1, x1, y2);
  Plot_Line(x1, y2, x2, y2);
  Plot_Line(x2, y2, x2, y1);
  Plot_Line(x2, y1, x1, y1);
}
