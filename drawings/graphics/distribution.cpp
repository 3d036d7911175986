// Distribution diagrams over a height.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawings/plot_distribution.h"
#include "drawings/plot_graphics.h"

namespace {

// Draws one series of values as a filled area between a zero line and the values, with a value
// axis, ticks, a label and an optional title. Both public functions pass their arguments to
// Distribution, which checks the sizes, scales values to x and heights to y, and writes polygon,
// lines and texts through Plot_State and its print list. The area points sit in two shared static
// arrays, so one diagram must be finished before another begins. Equal values are changed in the
// caller's array.
std::FILE* List() { return Plot_State.print_list; }

// The tick step of a value range and the decimals of its labels.
void Tick_Step(double r, double* step, int* decimals) {
  // Aims at about two steps per range. The added 0.0001 lifts halves, which nearbyint would
  // otherwise round to the even neighbour: a range of 5 gives 2.5001 and so step 3.
  const double t = r / 2.0;
  *decimals = 0;
  if (r <= 2e-7) {
    *step = std::nearbyint(t);
  } else if (r < 2.0) {
    // Finds the first decimal place at which half the range shows a digit. A range of 0.05 gives t
    // = 0.025, i = 2 and step 0.03 with two decimals.
    int i = 1;
    while (i < 999 && t * std::pow(10.0, i - 1) < 0.1) ++i;
    *step = std::nearbyint(t * std::pow(10.0, i) + 0.0001) / std::pow(10.0, i);
    *decimals = i;
  } else if (r <= 20.0) {
    *step = std::nearbyint(t + 0.0001);
  } else {
    // Large steps are rounded to a power of ten: a range of 30 gives 10 * nearbyint(1.5001) = 20.
    int j = 1;
    while (j < 9999 && t / std::pow(10.0, j - 1) > 100.0) ++j;
    *step = std::pow(10.0, j) * std::nearbyint(t / std::pow(10.0, j) + 0.0001);
  }
}

// The points of the area: the zero point at the first height, the values, the zero point at the
// last height.
double area_x[108], area_y[108];

// Returns 1 when drawn and 0 when refused. Each refusal comes before Plot_Save_State, so no saved
// state is left behind.
int Distribution(double x1, double y1, double x2, double y2, const double* heights,
                 double* values, int n, const char* label, const char* title, double th,
                 bool even, double first_height, double last_height) {
  if (n < 1) return 0;
  double spread = std::fabs(last_height - first_height);
  // With even spacing heights is null and must not be read.
  if (!even) {
    const auto [lo, hi] = std::minmax_element(heights, heights + n);
    spread = *hi - *lo;
  }
  if (spread < 0.1) return 0;
  if (title[0] != '\0') y1 += 1.3 * th;
  const double W = (x2 + 0.04) - (x1 + th);
  // The limit of 100 keeps the n + 2 area points within the static arrays, and n of at least 2
  // keeps n - 1 from being zero in height_y.
  if (W < 0.1 || y2 - y1 < 0.1 || n < 2 || n > 100) return 0;
  Plot_Save_State();
  const double k = (y2 - y1) / spread;
  auto height_y = [&](int i) { return even ? y1 + i * (y2 - y1) / (n - 1) : heights[i] * k + y1; };

  const auto [lo_v, hi_v] = std::minmax_element(values, values + n);
  double vmin = *lo_v, vmax = *hi_v, r = vmax - vmin;
  const bool all_zero = std::fabs(r) < 1e-5 && values[0] == 0.0;
  // Equal values have no range to scale by, so the range is taken from 0 to the common value and
  // both ends are set to 0: 4, 4, 4, 4 becomes 0, 4, 4, 0 with r = 4.
  if (std::fabs(r) < 1e-5) {
    const double common = values[0];
    values[0] = values[n - 1] = 0.0;
    if (common > 0.0) {
      vmin = 0.0;
      r = common;
    } else if (common < 0.0) {
      vmax = 0.0;
      r = -common;
    }
  }
  const bool non_positive = vmax <= 0.0 && !all_zero;
  const bool mixed = vmin < 0.0 && vmax > 0.0;
  const double s = r >= 1e-5 ? W / r : 1.0;
  const double x0 = x1 + th - 0.04;
  auto value_x = [&](double v) { return (v - vmin) * s + x0; };
  // All values 0 lie at the left edge of the values, and so does their zero: the zero line, the
  // value label and the title stand there together.
  const double zero_x = non_positive ? x2 : mixed ? x0 - s * vmin : x0;

  Plot_Fill_Colour(11);
  Fprintf_If_Open(List(), " 6 %lf\n", 0.015);
  area_x[0] = zero_x;
  area_y[0] = height_y(0);
  for (int i = 0; i < n; ++i) {
    area_x[i + 1] = value_x(values[i]);
    area_y[i + 1] = height_y(i);
  }
  area_x[n + 1] = zero_x;
  area_y[n + 1] = height_y(n - 1);
  if (r > 1e-5) {
    if (Plot_State.fill_colours) _Write_Polygon_Record(n + 2, area_x, area_y);
    Plot_Polyline(n + 2, area_x, area_y);
  }
  const auto [lo_x, hi_x] = std::minmax_element(area_x, area_x + n + 2);
  const auto [lo_y, hi_y] = std::minmax_element(area_y, area_y + n + 2);
  const double X_low = *lo_x, X_high = *hi_x;
  const double Y_low = even ? y1 : *lo_y, Y_high = even ? y2 : *hi_y;

  Fprintf_If_Open(List(), " 6 %lf\n", 0.04);
  const double line_x = mixed ? zero_x : non_positive ? X_high : X_low;
  Plot_Line(line_x, Y_low, line_x, Y_high);
  Plot_Line(X_low, Y_high, X_low + r * s, Y_high);

  Fprintf_If_Open(List(), " 6 %lf\n", 0.01);
  double step = 0.0;
  int decimals = 0;
  Tick_Step(r, &step, &decimals);
  Plot_State.text_angle = 0.0;
  Fprintf_If_Open(List(), " 8 %d\n", 6);
  Fprintf_If_Open(List(), " 13 %lf\n", 0.8 * th);
  const double label_y = Y_high + 0.08 + 0.4 * th;
  auto tick = [&](double v) {
    const double x = value_x(v);
    Plot_Line(x, Y_high - 0.06, x, Y_high + 0.06);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    Plot_Text_At_Angle(x, label_y, text);
  };
  // A step of 0 would keep the loops below from ending.
  if (r > 1e-5 && step > 0.0) {
    if (mixed) Plot_Text_At_Angle(zero_x, label_y, "0");
    // Ticks run outwards from zero: -2 to 6 has step 4, so only 4 gets a tick beside the label 0.
    if (non_positive || mixed)
      for (int i = 1; -i * step >= vmin; ++i) tick(-i * step);
    if ((!non_positive && !mixed && vmax >= step) || mixed)
      for (int i = 1; i * step <= vmax; ++i) tick(i * step);
  }

  Fprintf_If_Open(List(), " 7 %d\n", 7);
  Plot_Fill_Colour(0);
  Fprintf_If_Open(List(), " 23 %d %d\n", 1, 0);
  Fprintf_If_Open(List(), " 13 %lf\n", th);
  const double beside = 0.04 + 0.8 * th;
  // The label stands on the side of the zero line away from the area, or left of it when the signs
  // are mixed.
  const double value_label_x = mixed ? zero_x - beside : non_positive ? X_high + beside : X_low - beside;
  const double middle = (Y_low + Y_high) / 2.0;
  if (even) {
    Plot_Text_Centred_Vertical(value_label_x, middle, label);
  } else {
    Plot_State.text_angle = std::numbers::pi / 2.0 * (Plot_State.y_downward ? -1.0 : 1.0);
    Plot_Text_At_Angle(value_label_x, middle, label);
  }
  Plot_State.text_angle = 0.0;
  // The title uses the strip gained by moving y1 by 1.3 * th earlier.
  if (title[0] != '\0') {
    if (even)
      Plot_Text_Centred((x0 + x2) / 2.0, y1 - 0.95 * th, title);
    else
      Plot_Text_At_Angle((X_low + X_high) / 2.0, Y_low - 0.95 * th, title);
  }
  Plot_Restore_State();
  return 1;
}

}  // namespace

int Plot_Distribution(double x1, double y1, double x2, double y2, const double* heights,
                      double* values, int count, const char* label, const char* title, double th) {
  return Distribution(x1, y1, x2, y2, heights, values, count, label, title, th, false, 0.0, 0.0);
}

// The two heights only serve the check for a minimum spread; the points are spaced evenly from y1
// to y2.
int Plot_Distribution_Even(double x1, double y1, double x2, double y2, double first_height,
                           double last_height, double* values, int count, const char* label,
                           const char* title, double th) {
  return Distribution(x1, y1, x2, y2, nullptr, values, count, label, title, th, true,
                      first_height, last_height);
}
