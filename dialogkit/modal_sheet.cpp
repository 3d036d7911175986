/*
 * Starts one-page dialogs, carries the kit's globals across them, remembers where the next sheet
 * is centred and draws framed text boxes. _Keep_Kit_State and _Restore_Kit_State belong around a
 * dialog, whose own pages overwrite those globals.
 */
#include "dialogkit/modal_sheet.h"

#include <cstring>

#include "dialogkit/hover_painter.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/register_dialogs.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

struct KitStateCopy {
  KitPageState page;
  LastItemBox box;
  HoverLists lists;
};

// Defined here because delete needs the complete KitStateCopy, which the header only declares.
void KitStateDeleter::operator()(KitStateCopy* copy) const { delete copy; }

KitStateKeeper _Keep_Kit_State() {
  return KitStateKeeper(new KitStateCopy{Kit_Page, Last_Item_Box, Hover_Lists});
}

void _Restore_Kit_State(const KitStateKeeper& kept) {
  // The painter's wish follows the view areas still registered, not the time of keeping.
  const int hover_wanted = Kit_Page.hover_wanted;
  Kit_Page = kept->page;
  Kit_Page.hover_wanted = hover_wanted;
  Last_Item_Box = kept->box;
  Hover_Lists = kept->lists;
}

namespace {

constexpr int kNoColour = -10000;

struct Centre {
  bool set = false;
  int x = 0, y = 0;
} g_centre;

}  // namespace

void _Next_Sheet_Centre(int* x, int* y) {
  // Set on first use, so the screen size is read then and not at program start.
  if (!g_centre.set) g_centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
  *x = g_centre.x;
  *y = g_centre.y;
}

void _Move_Sheet_Centre(int dx, int dy) {
  int x, y;
  // Fetching the centre first makes sure it is set before the shift is added.
  _Next_Sheet_Centre(&x, &y);
  g_centre.x = x + dx;
  g_centre.y = y + dy;
}

int Run_Modal_Prop_Sheet(DialogDef* def, RegisterPage* page) { return _Run_Described_Dialog(def, 1, page); }

void Draw_Framed_Text_Box(int x1, int y1, int x2, int y2, const char* text, int alignment, int frame_kind, int font,
                          int text_colour, int fill_colour) {
  int pen = 0, vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  // Pen and viewport are read first so that both can be put back at the end.
  pxQFgc(&pen);
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(x1, y1, x2, y2);
  int b = 0;
  if (frame_kind > 0) {
    Draw_Funny_Area_to_PS(frame_kind, x1, y1, x2, y2, 0);
    // Kind 3 at x1 = 100 has a border of 2: the fill starts at 102 and the text at 105.
    b = frame_kind <= 2 ? 1 : 2;
  }
  const int ix1 = x1 + b, iy1 = y1 + b, ix2 = x2 - b, iy2 = y2 - b;
  if (frame_kind > 0) pxView(ix1, iy1, ix2, iy2);
  if (fill_colour != kNoColour) {
    pxFgc(fill_colour);
    pxRect(ix1, iy1, ix2, iy2);
  }
  if (text && text_colour != kNoColour) {
    // A negative font leaves the selected one in use; Push_RFont has the same condition so that
    // the calls stay paired.
    if (font >= 0) Pop_RFont(font);
    pxFgc(text_colour);
    const int tx1 = frame_kind > 0 ? x1 + b + 3 : ix1, tx2 = frame_kind > 0 ? x2 - b - 1 : ix2;
    pxBTxt(tx1, iy1, tx2, iy2, text, static_cast<int>(std::strlen(text)), alignment);
    if (font >= 0) Push_RFont();
  }
  pxFgc(pen);
  pxView(vx1, vy1, vx2, vy2);
  pxFlsh();
}
