// The text angle of texts written along a line.
#include <numbers>

#include "drawings/plot_graphics.h"

void Plot_Set_Text_Angle_Along(double direction) {
  double a = direction * (Plot_State.y_downward ? -1.0 : 1.0);
  while (a > 2.0 * std::numbers::pi) a -= 2.0 * std::numbers::pi;
  Plot_State.text_angle = a;
}
