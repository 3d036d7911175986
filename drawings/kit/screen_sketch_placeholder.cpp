// The on-screen position sketch is not drawn yet: its rectangle shows a line that says so.
#include "drawings/screen_sketch.h"

#include <cstring>

#include "base/codepage/codepage.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/graphics.h"

// not built yet
void Draw_Position_On_Screen(int x1, int y1, int, int, const ScreenSketchOptions* options) {
  if (!options) return;
  const char* note = "Skizze: noch nicht verfügbar"_cp;
  int colour = 0;
  pxQFgc(&colour);
  pxFgc(Screen_Style.grey_130);
  pxText(x1 + 10, y1 + 20, note, static_cast<int>(std::strlen(note)));
  pxFgc(colour);
}
