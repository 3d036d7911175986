// The label of a layer of reinforcing bars.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "codepage/codepage.h"
#include "base/toollib/angles.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_labels.h"

// Draws a reinforcement layer as a line with cross ticks and slashes at its ends, and sets its
// area, bars, cover values and grade as text beside it. Marks and texts are sized as multiples of
// s on the page and converted to model units through the scales, so they keep their size when the
// drawing scale changes. Line, marks and text positions all follow the angle of the segment, and
// the state saved at the start is restored at the end.
void Plot_Reinforcement_Layer(double x1, double y1, double x2, double y2, double s,
                              int grade_index, int diameter_index, double spacing, double area,
                              double first_value, double second_value, int number) {
  static const char* const kGrades[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
  static const int kDiameters[10] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
  // Layers shorter than 5 units draw nothing; the limit lies a trace under 25, so a length of
  // exactly 5 passes. The return comes before the save.
  if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 24.999999999999996) return;
  PlotState& st = Plot_State;
  std::FILE* list = st.print_list;
  Plot_Save_State();
  Fprintf_If_Open(list, " 4 %d\n", 1);
  Fprintf_If_Open(list, " 38 %d %s %d\n", 0, " ", 0);
  const double theta = Segment_Angle(x1, y1, x2, y2);
  const double c = std::cos(theta), n = std::sin(theta);
  // k * s is a page distance along the layer; dividing by each axis scale gives the model
  // distance.
  auto along_x = [&](double k) { return k * s * c / st.x_scale; };
  auto along_y = [&](double k) { return k * s * n / st.y_scale; };
  // The line runs past both ends by one s.
  Plot_Line(x1 - along_x(1), y1 - along_y(1), x2 + along_x(1), y2 + along_y(1));
  // Across the layer to the left, (-sin, cos), in page lengths.
  auto left_x = [&](double k) { return -k * s * n / st.x_scale; };
  auto left_y = [&](double k) { return k * s * c / st.y_scale; };
  const double px[2] = {x1, x2}, py[2] = {y1, y2};
  // Each tick reaches 6 s to the left of the layer and 4.4 s to the right.
  for (int i = 0; i < 2; ++i)
    Plot_Line(px[i] + left_x(6.0), py[i] + left_y(6.0), px[i] - left_x(4.4), py[i] - left_y(4.4));
  const double mark = 1.5 * 0.5656854249492381 * s;
  // The slash is turned 45 degrees from the layer and reaches about 0.6 s along and 0.6 s across
  // it, to both sides of the end point.
  const double mx = mark * std::cos(theta + std::numbers::pi / 4.0) / st.x_scale;
  const double my = mark * std::sin(theta + std::numbers::pi / 4.0) / st.y_scale;
  for (int i = 0; i < 2; ++i) Plot_Line(px[i] - mx, py[i] - my, px[i] + mx, py[i] + my);
  Plot_Set_Text_Angle_Along(theta);
  Fprintf_If_Open(list, " 13 %lf\n", 2.1 * s);
  Fprintf_If_Open(list, " 8 %d\n", 6);
  // Texts are placed from the middle of the layer: positive distances lie to its left, negative
  // ones to its right.
  const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  // Text offsets across the layer take the y scale in both components.
  auto across = [&](double k, double* x, double* y) {
    *x = cx - k * s * n / st.y_scale;
    *y = cy + k * s * c / st.y_scale;
  };
  char text[300];
  double tx = 0.0, ty = 0.0;
  std::snprintf(text, sizeof text, "%5.2f cm²"_cp, area);
  across(1.6, &tx, &ty);
  Plot_Text_At_Angle(tx, ty, text);
  across(4.8, &tx, &ty);
  // This record takes page coordinates, so the model point is scaled before the shift in multiples
  // of s is added.
  Fprintf_If_Open(list, " 27 %.1f %.1f %%FONT%%\\%s\n", tx * st.x_scale - 8.48 * s,
                  ty * st.y_scale + 1.3 * s, "DURCHM.OCM");
  // An index outside the table prints a question mark instead of reading past it. Index 2 with
  // spacing 15 gives 12/15.0 after the blanks.
  if (diameter_index >= 0 && diameter_index < 10)
    std::snprintf(text, sizeof text, "   %d/%4.1f", kDiameters[diameter_index], spacing);
  else
    std::snprintf(text, sizeof text, "   ?/%4.1f", spacing);
  Plot_Text_At_Angle(tx, ty, text);
  Fprintf_If_Open(list, " 13 %lf\n", 1.8 * s);
  // The first value is multiplied by 100 for printing, so 0.03 appears as 3cm.
  std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", 100.0 * first_value, second_value);
  across(-1.6, &tx, &ty);
  Plot_Text_At_Angle(tx, ty, text);
  const char* grade = grade_index >= 0 && grade_index < 3 ? kGrades[grade_index] : "?";
  // A number below 1 leaves the grade standing alone.
  if (number >= 1)
    std::snprintf(text, sizeof text, "%s Nr. %i", grade, number);
  else
    std::snprintf(text, sizeof text, "%s", grade);
  across(-4.0, &tx, &ty);
  Plot_Text_At_Angle(tx, ty, text);
  Plot_Restore_State();
}
