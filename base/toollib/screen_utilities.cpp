/*
 * Text widths come from the platform's text query, and the other text routines build on that one
 * measurement. The font variant brackets it with a font switch, and the gap routine repeats it
 * after each blank it inserts. The rubber band tracks the mouse by drawing the same outline twice
 * in exclusive-or mode. The remaining two functions chain calls of the message, sheet and screen
 * layers.
 */
#include "base/toollib/screen_utilities.h"

#include <cstring>
#include <string>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"

int Get_Text_Pixel_Width(const char* text) {
  if (text == nullptr) return 0;
  int xs[4] = {0, 0, 0, 0};
  int ys[4] = {0, 0, 0, 0};
  pxQTxX(text, static_cast<int>(std::strlen(text)), 0, 0, xs, ys);
  return xs[1] - xs[0];
}

int Confirm_Abandon_Editing() {
  Init_Message();
  Fill_Message("@Aktuelle Bearbeitung abbrechen?");
  if (Answer_is_Yes(1)) {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0x8000;
  }
  return 0;
}

int Get_Text_Pixel_Width_In_Font(const char* text, int font) {
  // Pop_RFont selects the font and Push_RFont brings the former one back, so the two calls must
  // stay paired.
  Pop_RFont(font);
  const int width = Get_Text_Pixel_Width(text);
  Push_RFont();
  return width;
}

std::string Open_Blank_Gap(const char* text, std::size_t at, int reach, int font) {
  std::string widened = text ? text : "";
  if (at >= widened.size() || widened[at] != ' ') return widened;
  std::size_t end = widened.find_first_not_of(' ', at);
  // Blanks that run to the end of the text have nothing behind them to move.
  if (end == std::string::npos) return widened;
  // A bound on the blanks added, for a font without width.
  for (int added = 0; added < 200; ++added) {
    // The prefix measured ends where the text behind the run starts, so `end` has to grow with
    // each blank. At 8 pixels a character, "a b" with `at` 1 and reach 40 measures 16, 24, 32,
    // then 40: three blanks are added.
    if (Get_Text_Pixel_Width_In_Font(widened.substr(0, end).c_str(), font) >= reach) break;
    widened.insert(at, 1, ' ');
    ++end;
  }
  return widened;
}

namespace {
void Rubber_Rectangle(int x0, int y0, int x1, int y1) {
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}
}  // namespace

void Drag_Rubber_Rectangle(int x0, int y0, int* out_x, int* out_y) {
  Get_Mouse_Event();
  int cx = M_XPOS, cy = M_YPOS;
  pxFgc(2);
  msVisi(-1);
  pxSBop(3);
  Rubber_Rectangle(x0, y0, cx, cy);
  while (M_LEFT) {
    // Mode 0 applies while events are fetched; mode 3 returns before the next outline is drawn or
    // erased.
    pxSBop(0);
    Get_Mouse_Event();
    pxSBop(3);
    if (out_x) *out_x = M_XPOS;
    if (out_y) *out_y = M_YPOS;
    if (M_XPOS != cx || M_YPOS != cy) {
      // Drawing the old outline again erases it, which works only with the corner it was drawn
      // with; cx and cy therefore change after this call.
      Rubber_Rectangle(x0, y0, cx, cy);
      cx = M_XPOS;
      cy = M_YPOS;
      Rubber_Rectangle(x0, y0, cx, cy);
    }
  }
  Rubber_Rectangle(x0, y0, cx, cy);
  pxSBop(0);
  msVisi(0);
}

void Reset_Button_State(int button, int snap, const char* comment) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (snap) Snap_Colored_Layout_of_Single_Button(button);
  if (comment != nullptr) Set_Comment_to_Button_PS(button, comment);
}
