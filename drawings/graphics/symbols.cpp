// Level marks, water level, support, fixed ground, section line and bold text.
#include <cmath>
#include <cstring>
#include <numbers>

#include "base/toollib/angles.h"
#include "drawings/drawing_file.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_symbols.h"

namespace {

constexpr double kPi = std::numbers::pi;

std::FILE* List() { return Plot_State.print_list; }

// Model offsets of page lengths to the right and upward.
double Right(double cm) {
  return (Plot_State.x_direction == 1 ? cm : -cm) / Plot_State.x_scale;
}
double Up(double cm) { return (Plot_State.y_downward ? -cm : cm) / Plot_State.y_scale; }

void Record(const char* format, double value) { Fprintf_If_Open(List(), format, value); }

// The level triangle: tip, then the corners 0.16 s to either side and 0.22 s up.
void Level_Triangle_Points(double x, double y, double s, double* px, double* py) {
  px[0] = x;
  py[0] = y;
  px[1] = x - Right(0.16 * s);
  py[1] = y + Up(0.22 * s);
  px[2] = x + Right(0.16 * s);
  py[2] = y + Up(0.22 * s);
}

void Filled_Triangle(const double* x, const double* y) {
  if (Plot_State.fill_colours) _Write_Triangle_Record(x, y);
}

// Local points turned clockwise by the angle about (x, y) and moved there.
void Turn_Clockwise(double* px, double* py, int n, double x, double y, double angle_degrees) {
  Transform_Points_Back(px, py, n, x, y, -angle_degrees * kPi / 180.0, 1.0);
}

}  // namespace

void Plot_Level_Mark(double x, double y, double line_length, const char* upper, const char* lower,
                     int fill_index, double s) {
  Plot_Save_State();
  Record(" 6 %lf\n", 0.035 * s);
  Plot_Fill_Colour(fill_index);
  double tx[3], ty[3];
  Level_Triangle_Points(x, y, s, tx, ty);
  Plot_Polyline(3, tx, ty);
  Filled_Triangle(tx, ty);
  Plot_Line(x - Right(0.17 * s), y, x + Right(line_length * s), y);
  Record(" 13 %lf\n", 0.24 * s);
  Plot_State.text_angle = 0.0;
  Plot_Text_Rotated(x - Right(0.14 * s), y + Up(0.33 * s), upper ? upper : "");
  Record(" 13 %lf\n", 0.2 * s);
  Fprintf_If_Open(List(), " 8 %d\n", 0);
  Record(" 6 %lf\n", 0.02 * s);
  Record(" 16 %lf\n", 0.05 * s / Plot_State.x_scale);
  Plot_Text_Rotated(x + Right(0.25 * s), y + Up(0.1 * s), lower ? lower : "");
  Plot_Restore_State();
}

void Plot_Level_Triangle(double x, double y, const char* text, int filled, double s) {
  Plot_Save_State();
  Plot_Fill_Colour(filled ? 64 : 0);
  double tx[3], ty[3];
  Level_Triangle_Points(x, y, s, tx, ty);
  Filled_Triangle(tx, ty);
  Plot_Polyline(3, tx, ty);
  Record(" 13 %lf\n", 0.24 * s);
  Plot_State.text_angle = 0.0;
  Plot_Text_Rotated(x - Right(0.14 * s), y + Up(0.33 * s), text ? text : "");
  Plot_Restore_State();
}

void Plot_Water_Level(double x, double y, const char* text, double s) {
  Plot_Save_State();
  Plot_Level_Triangle(x, y, text, 1, s);
  Plot_Line(x - Right(0.16 * s), y - Up(0.08 * s), x + Right(0.16 * s), y - Up(0.08 * s));
  Plot_Line(x - Right(0.1 * s), y - Up(0.16 * s), x + Right(0.1 * s), y - Up(0.16 * s));
  Plot_Restore_State();
}

void Plot_Support(double x, double y, double angle_degrees, int fill_index, int hinge, int roller,
                  double s) {
  // Tip, the two corners, the roller line's ends.
  double px[5] = {0.0, -Right(0.08 * s), Right(0.08 * s), -Right(0.08 * s), Right(0.08 * s)};
  double py[5] = {0.0, -Up(0.15 * s), -Up(0.15 * s), -Up(0.19 * s), -Up(0.19 * s)};
  Turn_Clockwise(px, py, 5, x, y, angle_degrees);
  Plot_Save_State();
  Plot_Fill_Colour(fill_index);
  Filled_Triangle(px, py);
  Record(" 6 %lf\n", 0.015 * s);
  Plot_Polyline(3, px, py);
  if (roller) Plot_Line(px[3], py[3], px[4], py[4]);
  if (hinge) {
    Plot_Fill_Colour(0);
    const double diameter = 0.065 * s / Plot_State.x_scale;
    Plot_Arc(x, y, diameter, 0.0, 360.0);
    Plot_Filled_Circle(x, y, diameter);
  }
  Plot_Restore_State();
}

void Plot_Fixed_Ground(double x, double y, double angle_degrees, double s) {
  const double a = 0.15 * s / Plot_State.x_scale, b = 0.1 * s / Plot_State.y_scale;
  double px[3] = {a, -a, -a};  // E, F, G
  double py[3] = {0.0, b, 0.0};
  Turn_Clockwise(px, py, 3, x, y, angle_degrees);
  Plot_Save_State();
  Record(" 6 %lf\n", 0.015 * s);
  Plot_Line(px[0], py[0], px[2], py[2]);
  Fprintf_If_Open(List(), " 4 %d\n", 1);
  const double tx = (px[0] - px[2]) / 6.0, ty = (py[0] - py[2]) / 6.0;
  for (int i = 1; i <= 6; ++i)
    Plot_Line(px[2] + i * tx, py[2] + i * ty, px[1] + (i - 1) * tx, py[1] + (i - 1) * ty);
  Plot_Restore_State();
}

void Plot_Axis(double x1, double y1, double x2, double y2, double d, const char* first_label,
               const char* second_label) {
  const PlotState& st = Plot_State;
  Plot_Save_State();
  Record(" 6 %lf\n", 0.025);
  Fprintf_If_Open(List(), " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
  const double theta = Segment_Angle(x1, y1, x2, y2);
  const double nx = -std::sin(theta), ny = std::cos(theta);
  const double ex = 2.0 * d * nx / st.x_scale, ey = 2.0 * d * ny / st.y_scale;
  const double e1x = x1 + ex, e1y = y1 + ey, e2x = x2 + ex, e2y = y2 + ey;
  if (first_label) Plot_Line(e1x, e1y, x1, y1);
  Plot_Line(x1, y1, x2, y2);
  if (second_label) Plot_Line(x2, y2, e2x, e2y);
  const double h = (d > 0.0 ? -0.26 : 0.26) / st.max_scale;
  Plot_Fill_Colour(64);
  Fprintf_If_Open(List(), " 38 %d %s %d\n", 0, " ", 0);
  if (first_label) {
    const double tx[3] = {e1x, e1x + h * std::cos(theta + 2.0 * kPi / 3.0),
                          e1x + h * std::cos(theta + kPi / 3.0)};
    const double ty[3] = {e1y, e1y + h * std::sin(theta + 2.0 * kPi / 3.0),
                          e1y + h * std::sin(theta + kPi / 3.0)};
    Filled_Triangle(tx, ty);
  }
  if (second_label) {
    const double tx[3] = {e2x, e2x - h * std::cos(theta - kPi / 3.0),
                          e2x - h * std::cos(theta - 2.0 * kPi / 3.0)};
    const double ty[3] = {e2y, e2y - h * std::sin(theta - kPi / 3.0),
                          e2y - h * std::sin(theta - 2.0 * kPi / 3.0)};
    Filled_Triangle(tx, ty);
  }
  Record(" 13 %lf\n", 0.25);
  Fprintf_If_Open(List(), " 8 %d\n", 6);
  auto label = [&](const char* text, double x, double y) {
    if (!text || !text[0]) return;
    double w = (std::strlen(text) + 0.5) * 0.09259259259259259 / st.x_scale;
    if (d < 0.0) w = -w;
    Plot_Text_At_Angle(x + w * nx, y + w * ny, text);
  };
  label(first_label, e1x, e1y);
  label(second_label, e2x, e2y);
  Plot_Restore_State();
}

void Plot_Bold_Text(double x, double y, const char* text) {
  const double dx = 0.01 / Plot_State.x_scale, dy = 0.01 / Plot_State.y_scale;
  Open_Drawing_Group();
  Plot_Text(x, y, text);
  Plot_Text(x + dx, y, text);
  Plot_Text(x, y + dy, text);
  Plot_Text(x + dx, y + dy, text);
  Close_Drawing_Group();
}
