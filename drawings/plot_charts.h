// Charts of values in the print list: a chart frame opens a graphic block in value coordinates
// with axes, arrow heads, titles, ticks, tick labels and an optional grid, the caller draws its
// curves with the writer's primitives and ends the block with Plot_Chart_End; a curve block is a
// small complete block of both axes and a polyline. A chart flag (1 at start) set by every chart
// frame lets the end and the curve block write only after a frame with valid value ranges.
#pragma once

#include <cstdio>

struct ChartFrame {
  double width, height;  // page cm
  double top_margin, right_margin, bottom_margin, left_margin;  // page cm beyond the values
  double x_min, x_max;
  double y_min, y_max;
  int x_mode;     // 1: x to the right; else to the left; 3 also right-aligns the x title
  int y_mode;     // 0: y upward; else downward; 2 also hangs the y title below its point
  double x_step;  // tick spacing; 0 or less: no ticks
  double y_step;
  int grid;       // not 0: a dashed grid line at every tick
  char x_title[100];
  char y_title[100];
};

// Page 5 x 5 cm, margins 0.5, values 0 to 100 both ways, x to the right, y upward, no ticks.
ChartFrame* Init_Chart_Frame(ChartFrame* frame);
// 0 when the block was opened and drawn; 1 (nothing written, the chart flag cleared) when a
// value range is empty at three decimals.
int Plot_Chart_Frame(std::FILE* print_list, const ChartFrame* frame);
// The block end while the chart flag is set.
void Plot_Chart_End();
// A block of its own, the values extended to include 0, 1 cm around them: both axes and the
// polyline through the n points. Nothing while the chart flag is clear, for no points or for a
// value extent of zero width.
void Plot_Curve_Block(std::FILE* print_list, int count, const double* x, const double* y,
                      int x_mode, int y_downward, double width, double height);
