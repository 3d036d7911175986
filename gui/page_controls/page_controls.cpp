#include "gui/page_controls/page_controls.h"

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "drawings/pixel_symbols.h"
#include "platform/zuzivazevu/graphics.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kHandCursor = 1;  // the library's hand cursor
constexpr int kTextFont = 4096;

int Key_Colour() { return Nearest_RGB_Color(192, 192, 192); }

// The click record of one kind of control: a click stores the number of the control's flag; the
// next build of that control turns it into the flag.
struct ClickRecord {
  int clicked = 0;
  std::vector<int*> flags;  // number - 1 of each flag seen

  int Number_Of(int* flag) {
    for (std::size_t i = 0; i < flags.size(); ++i)
      if (flags[i] == flag) return static_cast<int>(i) + 1;
    flags.push_back(flag);
    return static_cast<int>(flags.size());
  }
  // Sets the flag when its click is pending; gives the flag's number.
  int Take(int* flag) {
    const int number = Number_Of(flag);
    if (clicked == number) {
      *flag = 1;
      clicked = 0;
    }
    return number;
  }
};

ClickRecord hot_spot_clicks, action_clicks, work_clicks, up_down_clicks;

void Add_Button(ClickRecord& record, const char* picture, int view, int x, int y, int* flag,
                const char* label, int tooltip_only) {
  if (flag == nullptr) return;
  const int number = record.Take(flag);
  Add_View_Bitmap(view, picture, x - 20, y - 9, x - 7, y + 4, Key_Colour());
  const bool has_label = label != nullptr && *label != '\0';
  int right = x - 7;
  if (has_label && !tooltip_only) {
    Add_View_Text(view, x, y, label, kTextFont, BLACK_CI, 0);
    right = x + 6 * static_cast<int>(std::strlen(label));
  }
  Add_View_Hot_Spot(view, x - 20, y - 9, right, y + 4, number, &record.clicked);
  Set_Hot_Spot_Cursor(view, kHandCursor);
  if (has_label) Set_Hot_Spot_Tooltip(view, label, kTextFont, BLACK_CI, 0);
}

}  // namespace

void Add_Flag_Hot_Spot(int view, int x1, int y1, int x2, int y2, int* flag, const char* tooltip) {
  if (flag == nullptr) return;
  const int number = hot_spot_clicks.Take(flag);
  Add_View_Hot_Spot(view, x1, y1, x2, y2, number, &hot_spot_clicks.clicked);
  Set_Hot_Spot_Cursor(view, kHandCursor);
  if (tooltip != nullptr && *tooltip != '\0')
    Set_Hot_Spot_Tooltip(view, tooltip, kTextFont, BLACK_CI, 0);
}

void Add_Action_Button(int view, int x, int y, int* flag, const char* label, int tooltip_only) {
  Add_Button(action_clicks, "act_but.bmp", view, x, y, flag, label, tooltip_only);
}

void Add_Work_Button(int view, int x, int y, int* flag, const char* label) {
  Add_Button(work_clicks, "work_but.bmp", view, x, y, flag, label, 0);
}

void Add_Up_Down_Button(int view, int x, int y, int* value) {
  if (value == nullptr) return;
  // The record holds 4 x the control's number plus 1 for the upper or 2 for the lower half.
  const int number = up_down_clicks.Number_Of(value);
  if (up_down_clicks.clicked / 4 == number) {
    *value = up_down_clicks.clicked % 4;
    up_down_clicks.clicked = 0;
  }
  Add_View_Bitmap(view, "updown_but.bmp", x, y - 12, x + 15, y + 5, Key_Colour());
  Add_View_Hot_Spot(view, x, y - 12, x + 15, y - 3, 4 * number + 1, &up_down_clicks.clicked);
  Add_View_Hot_Spot(view, x, y - 3, x + 15, y + 5, 4 * number + 2, &up_down_clicks.clicked);
}

void Add_Fraction_Bar(int view, int x, int y, double fraction) {
  static const int kGreens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
  const int frame = Nearest_RGB_Color(120, 120, 120);
  Add_View_Filled_Rectangle(view, x, y - 9, x + 100, y, Nearest_RGB_Color(220, 220, 220));
  Add_View_Line(view, x, y - 9, x + 100, y - 9, frame);
  Add_View_Line(view, x, y, x + 100, y, frame);
  Add_View_Line(view, x - 1, y - 9, x - 1, y, frame);
  Add_View_Line(view, x + 101, y - 9, x + 101, y, frame);
  if (!(fraction >= 0.0 && fraction <= 1.0)) {
    Add_View_Filled_Rectangle(view, x, y - 8, x + 100, y - 1, Nearest_RGB_Color(255, 0, 0));
    Add_View_Text(view, x + 2, y - 2, "xxxxxxxxxxxx", kTextFont, WHITE_CI, 0);
    return;
  }
  const int length = Round_Coordinate(100.0 * fraction);
  if (length <= 0) return;
  for (int i = 0; i < 10; ++i)
    Add_View_Line(view, x, y - 9 + i, x + length, y - 9 + i, Nearest_RGB_Color(0, kGreens[i], 0));
}
