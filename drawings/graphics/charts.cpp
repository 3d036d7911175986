// Chart frames and curve blocks.
#include <algorithm>
#include <cstring>

#include "base/toollib/rounding.h"
#include "base/toollib/sorting.h"
#include "drawings/plot_charts.h"
#include "drawings/plot_graphics.h"

namespace {

// Shared by the functions below: Plot_Chart_Frame sets it to 0 for an empty range and to 1
// otherwise. The curve block and the end record are skipped while it is 0, so the frame call must
// come first.
int chart_flag = 1;

std::FILE* List() { return Plot_State.print_list; }
void Solid() { Fprintf_If_Open(List(), " 38 %d %s %d\n", 0, " ", 0); }

// Decimals of the tick labels of a step.
int Step_Decimals(double step) {
  // A step of 0.05 gives two decimals, 0.5 one and 1 none. Rounding the difference keeps a step a
  // hair below 0.1 or 1 from gaining a decimal.
  if (Round_To_Decimals(step - 0.1, 2) < 0.0) return 2;
  if (Round_To_Decimals(step - 1.0, 1) < 0.0) return 1;
  return 0;
}

void Head(double x0, double y0, double x1, double y1, double x2, double y2) {
  const double x[3] = {x0, x1, x2}, y[3] = {y0, y1, y2};
  if (Plot_State.fill_colours) _Write_Triangle_Record(x, y);
}

// The ticks of one axis: the negative ones from -step while above the minimum, then the positive
// ones while below the maximum; each labelled, with its tick line and, with the grid, a grid line.
template <typename Tick>
void Ticks(double step, double low, double high, Tick tick) {
  // Counting starts at zero, which gets no tick itself, and both limits are excluded: step 25 from
  // -50 to 100 ticks at -25, 25, 50 and 75. The step must be positive or the loops do not end; the
  // callers test that.
  for (double v = -step; v > low; v -= step) tick(v, true);
  for (double v = step; v < high; v += step) tick(v, false);
}

void Grid_Line(double x1, double y1, double x2, double y2) {
  Fprintf_If_Open(List(), " 4 %d\n", 1);
  Fprintf_If_Open(List(), " 38 %d %s %d\n", 2, "0.03 0.05", 0);
  Plot_Line(x1, y1, x2, y2);
}

// Sets pen and solid line afresh at every tick, because Grid_Line leaves its own pen and dashes
// behind.
void Tick_Line(double x1, double y1, double x2, double y2) {
  Fprintf_If_Open(List(), " 4 %d\n", 2);
  Solid();
  Plot_Line(x1, y1, x2, y2);
}

}  // namespace

ChartFrame* Init_Chart_Frame(ChartFrame* f) {
  *f = ChartFrame{};
  f->width = f->height = 5.0;
  f->top_margin = f->right_margin = f->bottom_margin = f->left_margin = 0.5;
  f->x_max = f->y_max = 100.0;
  f->x_mode = 1;
  // A step that is not positive means an axis without ticks, so a freshly initialised frame has
  // none until the caller sets a step.
  f->x_step = f->y_step = -1.0;
  return f;
}

int Plot_Chart_Frame(std::FILE* print_list, const ChartFrame* f) {
  chart_flag = 1;
  // A range that rounds to zero at three decimals, or is reversed, counts as empty. Leaving here
  // avoids the division by the range and means that no block has been begun.
  const bool x_empty = Round_To_Decimals(f->x_max - f->x_min, 3) <= 0.0;
  const bool y_empty = Round_To_Decimals(f->y_max - f->y_min, 3) <= 0.0;
  if (x_empty || y_empty) {
    chart_flag = 0;
    return 1;
  }
  // Drawing length per axis unit after the margins: width 5 with two margins of 0.5 and a range of
  // 100 gives 0.04.
  const double sx = (f->width - f->left_margin - f->right_margin) / (f->x_max - f->x_min);
  const double sy = (f->height - f->top_margin - f->bottom_margin) / (f->y_max - f->y_min);
  // A drawing length of 0.1 in axis units, 2.5 at scale 0.04; ticks, heads and label distances are
  // multiples of it.
  const double tx = 0.1 / sx, ty = 0.1 / sy;
  const bool right = f->x_mode == 1, up = f->y_mode == 0;
  // For a mirrored axis the block's first edge takes the maximum instead of the minimum, and the
  // margins change ends with it. Default margins over 0 to 100 give -12.5 and 112.5.
  const double x1 = right ? f->x_min - f->left_margin / sx : f->x_max + f->left_margin / sx;
  const double x2 = right ? f->x_max + f->right_margin / sx : f->x_min - f->right_margin / sx;
  const double y1 = up ? f->y_min - f->bottom_margin / sy : f->y_max + f->bottom_margin / sy;
  const double y2 = up ? f->y_max + f->top_margin / sy : f->y_min - f->top_margin / sy;
  Plot_Begin_Block(print_list, x1, y1, x2, y2, sx, sy, 0.0, nullptr);
  Fprintf_If_Open(List(), " 13 %lf\n", 0.25);
  Fprintf_If_Open(List(), " 16 %lf\n", 2.0);
  Solid();

  Plot_Line(f->x_min, 0.0, f->x_max, 0.0);
  Head(f->x_max + 2.0 * tx, 0.0, f->x_max, -ty, f->x_max, ty);
  Plot_Text_At_Angle_Aligned(f->x_max + 3.0 * tx, 0.0, f->x_mode == 3 ? 2 : 0, 4, "%s",
                             f->x_title);
  if (f->x_step > 0.0) {
    const int decimals = Step_Decimals(f->x_step);
    Fprintf_If_Open(List(), " 13 %lf\n", 0.2);
    Ticks(f->x_step, f->x_min, f->x_max, [&](double v, bool negative) {
      // Below the axis with y upward: negative ticks hang their bottom edge, positive their top.
      double y = -2.0 * ty;
      int vertical = negative ? 1 : 3;
      if (!up) {
        y = negative ? 1.5 * ty : -1.5 * ty;
        vertical = negative ? 3 : 1;
      }
      Plot_Text_At_Angle_Aligned(v, y, 4, vertical, "%.*f", decimals, v);
      Tick_Line(v, -ty, v, ty);
      if (f->grid) Grid_Line(v, f->y_min, v, f->y_max);
    });
  }

  // The x axis may have ended with a grid line and the smaller tick text, so pen, text height and
  // line style are set again before the y axis.
  Fprintf_If_Open(List(), " 4 %d\n", 2);
  Fprintf_If_Open(List(), " 13 %lf\n", 0.25);
  Solid();
  Plot_Line(0.0, f->y_min, 0.0, f->y_max);
  Head(0.0, f->y_max + 2.0 * ty, -tx, f->y_max, tx, f->y_max);
  Plot_Text_At_Angle_Aligned(0.0, f->y_max + 2.5 * ty, 4, f->y_mode == 2 ? 3 : 1, "%s",
                             f->y_title);
  if (f->y_step > 0.0) {
    const int decimals = Step_Decimals(f->y_step);
    Fprintf_If_Open(List(), " 13 %lf\n", 0.2);
    Ticks(f->y_step, f->y_min, f->y_max, [&](double v, bool) {
      // Tick labels change sides with a mirrored x axis, since negative x then lies on the other
      // side of the y axis.
      if (right)
        Plot_Text_At_Angle_Aligned(-1.5 * tx, v, 2, 4, "%.*f", decimals, v);
      else
        Plot_Text_At_Angle_Aligned(1.5 * tx, v, 0, 4, "%.*f", decimals, v);
      Tick_Line(-tx, v, tx, v);
      if (f->grid) Grid_Line(f->x_min, v, f->x_max, v);
    });
  }
  return 0;
}

void Plot_Chart_End() {
  // Closes the block only if the frame call began one.
  if (chart_flag) Fprintf_If_Open(List(), " -1\n");
}

void Plot_Curve_Block(std::FILE* print_list, int count, const double* x, const double* y,
                      int x_mode, int y_downward, double width, double height) {
  if (!chart_flag || count < 1) return;
  // The range is widened to include zero so that both axes fall inside the picture: values from 2
  // to 8 give 0 to 8.
  const double x_low = std::min(0.0, x[Index_Of_Extreme(count, x, 0)]);
  const double x_high = std::max(0.0, x[Index_Of_Extreme(count, x, 1)]);
  const double y_low = std::min(0.0, y[Index_Of_Extreme(count, y, 0)]);
  const double y_high = std::max(0.0, y[Index_Of_Extreme(count, y, 1)]);
  // Values that are all zero in one direction leave no range to scale by, so nothing is written.
  if (x_high - x_low <= 0.0 || y_high - y_low <= 0.0) return;
  PlotState& s = Plot_State;
  // The block sets up the shared state itself instead of calling Plot_Begin_Block, and leaves its
  // scales and list in place afterwards.
  s.print_list = print_list;
  s.x_scale = width / (x_high - x_low);
  s.y_scale = height / (y_high - y_low);
  s.max_scale = std::max(s.x_scale, s.y_scale);
  s.text_angle = s.rotation = 0.0;
  s.orientation = 1;
  s.x_direction = 1;
  s.y_direction = 0;
  s.y_downward = 0;
  Fprintf_If_Open(print_list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Fprintf_If_Open(print_list, "%d\n", -1);
  // The window is in scaled units with a margin of 1: 0 to 8 over width 4 scales by 0.5 and gives
  // -1 to 5.
  const double xa = x_low * s.x_scale - 1.0, xb = x_high * s.x_scale + 1.0;
  const double ya = y_low * s.y_scale - 1.0, yb = y_high * s.y_scale + 1.0;
  // Swapping a pair of window limits mirrors that axis; the points are written unchanged.
  Fprintf_If_Open(print_list, "%lf %lf %lf %lf\n", x_mode == 1 ? xa : xb, x_mode == 1 ? xb : xa,
                  y_downward ? yb : ya, y_downward ? ya : yb);
  Plot_Line(x_low, 0.0, x_high, 0.0);
  Plot_Line(0.0, y_low, 0.0, y_high);
  // A single point yields the axes without a curve.
  for (int i = 1; i < count; ++i) Plot_Line(x[i - 1], y[i - 1], x[i], y[i]);
  // The block closes itself, so it needs no Plot_Chart_End.
  Fprintf_If_Open(print_list, " -1\n");
}
