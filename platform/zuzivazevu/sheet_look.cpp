#include "platform/zuzivazevu/sheet_look.h"

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/screen_state.h"

namespace look {
namespace {
int Grey(int v) { return Nearest_RGB_Color(v, v, v); }

void Edges(int x1, int y1, int x2, int y2, int top_left, int bottom_right) {
  pxFgc(top_left);
  pxLine(x1, y1, x2, y1);
  pxLine(x1, y1, x1, y2);
  pxFgc(bottom_right);
  pxLine(x1, y2, x2, y2);
  pxLine(x2, y1, x2, y2);
}
}  // namespace

void Raised_Box(int x1, int y1, int x2, int y2) {
  pxFgc(-1);
  pxRect(x1, y1, x2, y2);
  Edges(x1, y1, x2, y2, 15, 0);
  Edges(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Grey(240), Grey(128));
}

void Sunken_Box(int x1, int y1, int x2, int y2) {
  pxFgc(-1);
  pxRect(x1, y1, x2, y2);
  Edges(x1, y1, x2, y2, 0, 15);
  Edges(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Grey(128), Grey(240));
}

void Sunken_Frame(int x1, int y1, int x2, int y2) {
  Edges(x1 - 1, y1 - 1, x2 + 1, y2 + 1, Grey(128), 15);
  Edges(x1, y1, x2, y2, Grey(64), Grey(212));
}

void Thin_Frame(int x1, int y1, int x2, int y2) { Edges(x1, y1, x2, y2, Grey(128), 15); }

void Field_Box(int x1, int y1, int x2, int y2, bool enabled) {
  pxFgc(enabled ? 15 : -1);
  pxRect(x1, y1, x2, y2);
  Edges(x1, y1, x2, y2, Grey(128), 15);
  Edges(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Grey(64), Grey(212));
}

void Sheet_Frame(int x1, int y1, int x2, int y2, const std::string& title) {
  pxFgc(-1);
  pxRect(x1, y1, x2, y2);
  Edges(x1, y1, x2, y2, Grey(212), 0);
  Edges(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 15, Grey(128));
  if (y2 - y1 > 40) {
    pxFgc(-7);
    pxRect(x1 + 4, y1 + 4, x2 - 4, y1 + 25);
    if (!title.empty()) {
      pxView(x1 + 4, y1 + 4, x2 - 4, y1 + 25);
      screen::Draw_Text(x1 + 10, y1 + 19, title, 0x11000, screen::Rgb_Of(-8));
      pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
  }
}

}  // namespace look
