// The common frame of the sketches of the connection pages and their small shapes.
#include "connection_document/pages/sketch_frame.h"

#include <algorithm>
#include <cstring>

#include "connection_document/pages/page_state.h"
#include "connection_document/pages/sketches.h"
#include "drawings/kit/kept_colour.h"
#include "drawings/pixel_symbols.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/graphics.h"

// Every scaled length is rounded on its own, so two parts placed side by side can differ by a
// pixel from their rounded sum.
int SketchFrame::Px(double mm) const { return Round_Coordinate(s * mm); }

void _Show_Sketch_Input_Error(int x1, int y1) {
  Draw_Sketch_Input_Error(x1, y1);
  Connection_Page_State.sketch_height = 60;
}

bool _Open_Sketch_Frame(SketchFrame* f, int x1, int y1, int x2, int y2, double W, double H,
                        int margin, bool centre) {
  if (W < 1.0 || H < 1.0) return false;
  // The smaller scale fits both ways. An area of 400 x 200 with margin 20 and an extent of 100 x
  // 100 mm gives sx = 3.8 and sy = 1.8, so the height governs and the frame becomes 20 + 180 = 200
  // wide.
  const double sx = (x2 - x1 - margin) / W, sy = (y2 - y1 - margin) / H;
  f->x1 = x1;
  f->y1 = y1;
  f->x2 = x2;
  f->y2 = y2;
  if (sx <= sy) {
    f->s = sx;
    f->y2 = y1 + margin + Round_Coordinate(sx * H);
  } else {
    f->s = sy;
    f->x2 = x1 + margin + Round_Coordinate(sy * W);
    if (centre) {
      // Here x2 is still the area's right edge while f->x2 is already narrowed. In the example
      // above the shift is (400 - 200) / 2 = 100, and the right edge is then derived again from
      // the moved left one.
      const int left_over = (x2 - f->x2) / 2;
      if (left_over >= 1) {
        f->x1 += left_over;
        f->x2 = f->x1 + margin + Round_Coordinate(sy * W);
      }
    }
  }
  Connection_Page_State.sketch_height = f->y2 - f->y1;
  pxFgc(GetKVXColor(-21));
  pxRect(f->x1, f->y1, f->x2, f->y2);
  pxFgc(Screen_Style.black);
  return true;
}

void _Sketch_Box(int x1, int y1, int x2, int y2, int colour, const bool* edges) {
  // Clockwise from the top left, which is what gives the edge flags their order top, right,
  // bottom, left.
  const int xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  _Sketch_Polygon(4, xs, ys, colour, edges);
}

void _Sketch_Polygon(int n, const int* xs, const int* ys, int colour, const bool* edges,
                     int line_width) {
  pxFgc(colour);
  pxFill(n, xs, ys);
  // The outline follows the fill, which would otherwise cover it.
  pxFgc(Screen_Style.black);
  for (int i = 0; i < n; ++i)
    if (!edges || edges[i]) pxTkLn(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n], line_width);
}

void _Sketch_Dashed(int x1, int y1, int x2, int y2) {
  pxFgc(Screen_Style.black);
  pxSLn(3);
  pxTkLn(x1, y1, x2, y2, 1);
  // The line style outlasts the call, so it goes back to 0 for the next painter.
  pxSLn(0);
}

void _Draw_Fillet_Weld_Mark(int x, int y, int leg, int mirrored, int colour) {
  const _KeptColour kept;
  // Point 0 is the corner in both cases, so 0-1 and 0-2 are the legs and 1-2 is the face. With x =
  // 100, y = 50 and leg = 10 the others are (110, 50) and (100, 40), mirrored (100, 40) and (90,
  // 50).
  const int xs[3] = {x, mirrored ? x : x + leg, mirrored ? x - leg : x};
  const int ys[3] = {y, mirrored ? y - leg : y, mirrored ? y : y - leg};
  pxFgc(colour);
  pxFill(3, xs, ys);
  pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
  pxTkLn(xs[0], ys[0], xs[2], ys[2], 1);
  pxFgc(Screen_Style.black);
  pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
}

void _Draw_Split_Plate(int x, int y, int gap, int height, int left_reach, int right_reach,
                       int colour) {
  if (height <= 0) return;
  const _KeptColour kept;
  // Integer halves: a gap of 5 leaves 2 pixels on either side of x.
  _Sketch_Box(x - left_reach, y, x - gap / 2, y + height, colour);
  _Sketch_Box(x + gap / 2, y, x + right_reach, y + height, colour);
}
