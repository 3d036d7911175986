#include "details/ermued/pages/utilisation_verdict.h"

#include <cstdio>

#include "base/widgets/scroll_view.h"
#include "base/widgets/utilisation_symbol.h"
#include "drawings/screen_style.h"

const char* Utilisation_Verdict_Text(double u, double tolerance_percent, int* colour) {
  static char buffer[48];
  const ScreenStyle& s = Screen_Style;
  int shown = s.green;
  if (u > 999.9 || u < 0.01) {
    shown = s.grey_130;
    std::snprintf(buffer, sizeof buffer, "XXXXXX");
  } else if (u > 1 + tolerance_percent / 100) {
    shown = s.red;
    std::snprintf(buffer, sizeof buffer, "%.3lf  > 1  nicht ok !!", u);
  } else if (u > 1) {
    // 0xF7 is the page font's approximately-equal sign, 0xF3 its less-or-equal sign.
    std::snprintf(buffer, sizeof buffer, "%.3lf  \xF7 1  ok", u);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.3lf  \xF3 1  ok", u);
  }
  if (colour) *colour = shown;
  return buffer;
}

void Add_Utilisation_Verdict_Line(int view, int label_x, int index_x, int value_x, int y, double u,
                                  double tolerance_percent) {
  const ScreenStyle& s = Screen_Style;
  int colour = 0;
  const char* text = Utilisation_Verdict_Text(u, tolerance_percent, &colour);
  Add_Utilisation_Symbol(view, label_x, index_x, y, "U     =", "max", s.font_heading, s.font_index, colour);
  Add_View_Text(view, value_x, y, text, s.font_heading, colour, 0);
}
