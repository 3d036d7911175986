// The open option list and bitmap list and their modal loop.
#include "base/widgets/drop_down_lists.h"

#include <algorithm>
#include <cmath>

#include "base/widgets/scroll_view.h"
#include "base/widgets/view_internal.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"

namespace {

constexpr int kOptionRow = 13;

// Colour numbers as pxFgc takes them, shared by both lists.
struct ListColours {
  int black, background, bar, track, white, marker;
};

// The colours are looked up at the first call and kept from then on, so that call has to come when
// the screen can answer.
const ListColours& Colours() {
  static const ListColours colours{Nearest_Color_Index(0, 0, 0),     Nearest_RGB_Color(235, 255, 255),
                                   Nearest_Color_Index(0, 80, 150),  Nearest_RGB_Color(201, 237, 237),
                                   Nearest_RGB_Color(255, 255, 255), Nearest_Color_Index(255, 0, 0)};
  return colours;
}

// Rounds an odd width up: 41 gives 42, 42 stays.
int Even(int w) { return w + (w & 1); }

int Right(const DropDownGeometry& g) { return g.left + g.width; }
int Bottom(const DropDownGeometry& g) { return g.top + g.height; }

// Thumb and first entry for m of n rows around the selection.
void Scroll_Bar(DropDownGeometry& g, int n, int selection) {
  const int m = g.rows_shown;
  // When every row fits, the scroll fields stay untouched; elsewhere a thumb_size above 0 is the
  // sign that there is a bar.
  if (m >= n) return;
  // The track is the height less 16 pixels for the arrow at each end. With 10 of 40 rows, height
  // 136 and selection 20, the track is 104, the thumb 26, pixels_per_row 78 / 30 = 2.6, first 15
  // and the offset 39.
  g.thumb_size = std::max(6, m * (g.height - 32) / n);
  g.pixels_per_row = static_cast<double>(g.height - 32 - g.thumb_size) / (n - m);
  g.first = std::clamp(selection - m / 2, 0, n - m);
  g.thumb_offset = static_cast<int>(g.first * g.pixels_per_row + 0.5);
}

void Set_First(DropDownGeometry& g, int n, int first) {
  // The last allowed first entry is the one that still fills the box; the inner max keeps the
  // bounds in order when all rows fit.
  g.first = std::clamp(first, 0, std::max(0, n - g.rows_shown));
  if (g.thumb_size > 0) g.thumb_offset = static_cast<int>(g.first * g.pixels_per_row + 0.5);
}

void Dotted_Box(int x1, int y1, int x2, int y2) {
  pxFgc(Colours().black);
  pxSULn(0xaaaaaaaau);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  // The line style is set back because the scroll bar and the bitmap frames are drawn with pxLine
  // afterwards.
  pxSLn(0);
}

void Draw_Scroll_Bar(const DropDownGeometry& g) {
  if (g.thumb_size <= 0) return;
  const int right = Right(g), top = g.top, bottom = Bottom(g);
  const ListColours& c = Colours();
  pxFgc(c.background);
  pxRect(right - 15, top + 1, right - 1, bottom - 1);
  pxFgc(c.black);
  pxMask(right - 15, top + 3, right - 3, top + 15, view_detail::Mask_Bits(view_detail::ViewMask::kUpArrow),
         2);
  pxMask(right - 15, bottom - 15, right - 3, bottom - 3,
         view_detail::Mask_Bits(view_detail::ViewMask::kDropDownArrow), 2);
  pxFgc(c.track);
  pxRect(right - 13, top + 16, right - 5, bottom - 16);
  // The thumb starts below the 16 pixels of the upper arrow; Run_List computes thumb_top the same
  // way for its hit test, so both must change together.
  const int t1 = top + 16 + g.thumb_offset, t2 = t1 + g.thumb_size;
  pxFgc(c.background);
  pxRect(right - 13, t1, right - 5, t2);
  pxFgc(c.black);
  pxLine(right - 13, t1, right - 5, t1);
  pxLine(right - 5, t1, right - 5, t2);
  pxLine(right - 5, t2, right - 13, t2);
  pxLine(right - 13, t2, right - 13, t1);
}

void Draw_Marker(int x1, int y1, int x2, int y2) {
  pxFgc(Colours().marker);
  pxMask(x1, y1, x2, y2, view_detail::Mask_Bits(view_detail::ViewMask::kOpenListMarker), 2);
}

enum class ListKind { kOptions, kBitmaps };

// The modal loop shared by both lists.
int Run_List(ListKind kind, ViewItem* item, DropDownGeometry g, int text_x, int marker_x1, int marker_y1,
             int marker_x2, int marker_y2) {
  const int n = item->count;
  if (n <= 0 || !item->value) return 0;
  // A stored value outside the list is pulled to the nearest entry. Browsing changes only this
  // copy; *item->value is written on Enter or on a click inside the box.
  int current = std::clamp(*item->value, 0, n - 1);
  Draw_Marker(marker_x1, marker_y1, marker_x2, marker_y2);
  int vx1, vy1, vx2, vy2;
  // From here on the view, the screen under the list, the mouse position and its restriction are
  // altered. The loop is left only by break, so that the restoring calls behind it run; a return
  // inside it would skip them.
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  const int right = Right(g), bottom = Bottom(g);
  pxView(g.left, g.top, right, bottom);
  Save_Screen_Rectangle(g.left, g.top, right, bottom);
  Save_Mouse_Position();
  Pop_Mouse_Move_Restriction(g.left, g.top, right, bottom);
  // Captures by reference, so each call shows the present selection and scroll position. The
  // drawing routines want the selection counted from the first row shown, hence current - g.first.
  auto draw = [&] {
    if (kind == ListKind::kOptions)
      Draw_Option_List_Popup(*item, g, text_x, current - g.first);
    else
      Draw_Bitmap_List_Popup(*item, g, current - g.first);
    pxFlsh();
  };
  // The pointer starts in the middle of the selected row, so a first small movement does not
  // select another one. For row k of height 13 it lies at top + 9 + 13k, which the move branch
  // maps back to k.
  msStCu(g.left + g.width / 2, g.top + 3 + (current - g.first) * g.row_height + g.row_height / 2);
  draw();
  const bool bar = g.thumb_size > 0;
  const int m = g.rows_shown;
  int result = 0;
  KVXMessage message;
  for (;;) {
    InitKVXMessage(&message);
    const unsigned int type =
        GetKVXMessage(KVX_MSG_KEY | KVX_MSG_WHEEL | KVX_MSG_LEFT | KVX_MSG_MOVE, &message);
    if (type == 0) break;  // no more input will come
    if (type == KVX_MSG_KEY) {
      // A key message without a key to fetch is treated as Esc (27).
      const int key = hitkey() >= 0 ? getkey() : 27;
      if (key == 328 || key == 336) {
        current = std::clamp(current + (key == 336 ? 1 : -1), 0, n - 1);
        // The selection moves one row at a time, so scrolling by one row is enough to keep it in
        // view.
        if (current < g.first) Set_First(g, n, g.first - 1);
        if (current >= g.first + m) Set_First(g, n, g.first + 1);
        draw();
        continue;
      }
      // Enter stores the selection; any other key that gets here closes the list and leaves the
      // value as it was.
      if (key == 13) {
        *item->value = current;
        result = 1;
      }
      break;
    }
    const int mx = M_XPOS, my = M_YPOS;
    // A press outside the box (the pointer is not held in it) is a press elsewhere: the list
    // closes without a change, as with Esc.
    const bool inside = mx >= g.left && mx <= right && my >= g.top && my <= bottom;
    const bool on_bar = bar && inside && mx >= right - 14 && mx < right - 3;
    if (type == KVX_MSG_MOVE) {
      if (!on_bar && inside) {
        const int row = std::clamp((my - g.top - 2) / g.row_height + g.first, 0, n - 1);
        // The lower margin would count as one row too many: with 10 rows in a box of height 136,
        // the bottom edge gives (136 - 2) / 13 = 10, past the last visible row 9. The test rejects
        // it.
        if (row != current && row < g.first + m) {
          current = row;
          draw();
        }
      }
      continue;
    }
    if (type == KVX_MSG_WHEEL) {
      // Window and selection move together, so the highlight keeps its place on the screen. At
      // either end of the list neither moves.
      if (bar && M_SCROLL < 0 && g.first < n - m) {
        Set_First(g, n, g.first + 1);
        current = std::min(current + 1, n - 1);
      } else if (bar && M_SCROLL > 0 && g.first > 0) {
        Set_First(g, n, g.first - 1);
        current = std::max(current - 1, 0);
      }
      // Clears the wheel movement just handled so that it is not seen again with a later message.
      M_SCROLL = 0;
      draw();
      continue;
    }
    // The left button.
    if (on_bar) {
      const int thumb_top = g.top + 16 + g.thumb_offset;
      if (my <= g.top + 14 || (my >= bottom - 14 && my < bottom - 3)) {
        const int step = my <= g.top + 14 ? -1 : 1;
        KVXMessage wait;
        // Holding an arrow repeats the step; the wait ends on the timer or on the release,
        // whichever comes first.
        while (M_LEFT) {
          const int before = g.first;
          Set_First(g, n, g.first + step);
          // The selection follows by as many rows as the list really scrolled. Once Set_First
          // stops at an end the difference is 0 and the selection stops too.
          current = std::clamp(current + g.first - before, 0, n - 1);
          draw();
          InitKVXMessage(&wait);
          wait.wait_time = 100;
          GetKVXMessage(KVX_MSG_TIMED | KVX_MSG_RELEASE, &wait);
        }
      } else if (my < thumb_top || my > thumb_top + g.thumb_size) {
        const int before = g.first;
        // A press on the track beside the thumb jumps to the start or the end of the list, not by
        // a page.
        Set_First(g, n, my < thumb_top ? 0 : n - m);
        current = std::clamp(current + g.first - before, 0, n - 1);
        draw();
        GetKVXMessage(KVX_MSG_RELEASE, nullptr);
      } else {
        const int press_y = my, press_offset = g.thumb_offset;
        KVXMessage wait;
        while (M_LEFT) {
          InitKVXMessage(&wait);
          GetKVXMessage(KVX_MSG_MOVE | KVX_MSG_RELEASE, &wait);
          const int before = g.first;
          // The offset is worked out from the press position each time, not from the previous
          // step, so rounding does not add up during a long drag. Set_First limits the result when
          // the pointer leaves the track.
          Set_First(g, n, static_cast<int>((M_YPOS + press_offset - press_y - 0.5) / g.pixels_per_row));
          current = std::clamp(current + g.first - before, 0, n - 1);
          draw();
        }
      }
      continue;
    }
    // The release belonging to this press is taken here, before the list closes.
    GetKVXMessage(KVX_MSG_RELEASE, nullptr);
    if (inside) *item->value = current;
    break;
  }
  Restore_Screen_Rectangle();
  pxView(vx1, vy1, vx2, vy2);
  Push_Mouse_Move_Restriction();
  Restore_Mouse_Position();
  pxFlsh();
  return result;
}

}  // namespace

DropDownGeometry Option_List_Geometry(int x, int y, const ViewItem& item) {
  DropDownGeometry g;
  // An empty list is given the size of one row, which keeps the box and the clamps valid.
  const int n = std::max(1, item.count);
  g.row_height = kOptionRow;
  g.width = Even(item.pixel_width) + 32;
  g.left = x - 7;
  const int full = kOptionRow * n + 6;
  g.rows_shown = n;
  // Below the field is preferred, then above. With NPIXEL_Y 600, y 500 and 20 options the box
  // needs 266 pixels: only 70 are free below, so it opens above with top 500 - 266 - 13 = 221.
  if (full < NPIXEL_Y - y - 30) {
    g.top = y + 5;
  } else if (full < y - 30) {
    g.top = y - full - 13;
  } else if (y > NPIXEL_Y - y) {
    // Neither side holds all rows, so the larger one shows what fits. With NPIXEL_Y 600, y 300 and
    // 60 options the box opens below with (600 - 300 - 48) / 13 = 19 rows.
    g.rows_shown = std::max(1, (y - 48) / kOptionRow);
    g.top = y - (kOptionRow * g.rows_shown + 6) - 13;
  } else {
    g.rows_shown = std::max(1, (NPIXEL_Y - y - 48) / kOptionRow);
    g.top = y + 5;
  }
  g.rows_shown = std::min(g.rows_shown, n);
  g.height = kOptionRow * g.rows_shown + 6;
  Scroll_Bar(g, n, item.value ? *item.value : 0);
  return g;
}

DropDownGeometry Bitmap_List_Geometry(int view_top, int view_bottom, int x, int y, const ViewItem& item) {
  DropDownGeometry g;
  const int n = std::max(1, item.count);
  const int pitch = item.cell_height + 4;
  g.row_height = pitch;
  g.width = Even(item.cell_width) + 20;
  g.left = x;
  // The extra pixel makes the field height even: cells of 20 and of 21 pixels both give 26.
  const int field = item.cell_height + 5 + (item.cell_height % 2 == 0 ? 1 : 0);
  const int full = n * pitch + 6;
  const int below = view_bottom - (y + field);
  g.rows_shown = n;
  bool on_top = false;
  // Everything fits below within the view, so the defaults above already hold.
  if (full <= below - 7) {
  } else if (full <= y - view_top - 15) {
    on_top = true;
  } else if (below < y - view_top - 8) {
    on_top = true;
    g.rows_shown = std::max(1, (y - view_top - 33) / pitch);
  } else {
    g.rows_shown = std::max(1, (below - 25) / pitch);
  }
  const int room = (NPIXEL_Y - y - pitch - 10) / pitch;
  // When less than a third of the entries would show, the list may leave the view and open down
  // towards the screen's edge, with at most half the entries. For 30 entries, 2 rows within the
  // view and room for 23, it gets 15 rows.
  if (g.rows_shown * 3 < n && room > g.rows_shown) {
    on_top = false;
    g.rows_shown = std::max(1, std::min(room, n / 2));
  }
  g.rows_shown = std::min(g.rows_shown, n);
  g.height = g.rows_shown * pitch + 6;
  g.top = on_top ? y - g.height : y + field;
  Scroll_Bar(g, n, item.value ? *item.value : 0);
  return g;
}

void Draw_Option_List_Popup(const ViewItem& item, const DropDownGeometry& g, int text_x, int current) {
  const ListColours& c = Colours();
  const int right = Right(g), bottom = Bottom(g);
  pxFgc(c.background);
  pxRect(g.left, g.top, right, bottom);
  Dotted_Box(g.left, g.top, right, bottom);
  Pop_RFont(item.font);
  // The second condition matters for an empty list, whose box still has one row.
  for (int k = 0; k < g.rows_shown && g.first + k < item.count; ++k) {
    const ListOption& o = item.options[g.first + k];
    // The highlight below starts at base - 11 = top + 2 + 13k, the same line from which Run_List
    // counts row k for the mouse.
    const int base = g.top + 13 + 13 * k;
    const char* text = o.text ? o.text : "";
    int length = 0;
    while (text[length]) ++length;
    if (k == current) {
      pxFgc(c.bar);
      pxRect(g.left + 2, base - 11, right - 2, base + 3);
      pxFgc(c.background);
    } else {
      pxFgc(o.colour);
    }
    pxText(text_x, base, text, length);
  }
  Push_RFont();
  // Comes after the rows because the highlight runs across the full width and would cover the bar.
  Draw_Scroll_Bar(g);
}

void Draw_Bitmap_List_Popup(const ViewItem& item, const DropDownGeometry& g, int current) {
  const ListColours& c = Colours();
  const int right = Right(g), bottom = Bottom(g);
  pxFgc(c.background);
  pxRect(g.left, g.top, right, bottom);
  Dotted_Box(g.left, g.top, right, bottom);
  const int cw = item.cell_width, ch = item.cell_height;
  for (int k = 0; k < g.rows_shown && g.first + k < item.count; ++k) {
    const int entry = g.first + k;
    const int x = g.left + 3, y = g.top + 3 + k * g.row_height;
    if (k == current) {
      pxFgc(c.white);
      pxRect(x, y, x + cw - 1, y + ch - 1);
    }
    pxDrawPartialTransparentDIB(item.text.c_str(), 0, entry * ch, cw - 1, entry * ch + ch - 1, x, y,
                                x + cw - 1, y + ch - 1, 201, -1, 255, 255, 255);
    if (k == current) {
      pxFgc(c.bar);
      // Two nested frames, 1 and 2 pixels outside the cell; they fit into the 3 pixel margin and
      // the 4 pixels between cells.
      for (int d = 1; d <= 2; ++d) {
        pxLine(x - d, y - d, x + cw - 1 + d, y - d);
        pxLine(x + cw - 1 + d, y - d, x + cw - 1 + d, y + ch - 1 + d);
        pxLine(x + cw - 1 + d, y + ch - 1 + d, x - d, y + ch - 1 + d);
        pxLine(x - d, y + ch - 1 + d, x - d, y - d);
      }
    }
  }
  Draw_Scroll_Bar(g);
}

int Run_Option_List(int x, int y, ViewItem* item) {
  if (!item || !item->options) return 0;
  const DropDownGeometry g = Option_List_Geometry(x, y, *item);
  // Equals the right edge of the box, left x - 7 plus width Even + 32, so the marker lines up with
  // it.
  const int field_right = x + Even(item->pixel_width) + 25;
  return Run_List(ListKind::kOptions, item, g, x, field_right - 14, y - 9, field_right - 4, y + 1);
}

int Run_Bitmap_List(int view_top, int view_bottom, int x, int y, ViewItem* item) {
  if (!item) return 0;
  const DropDownGeometry g = Bitmap_List_Geometry(view_top, view_bottom, x, y, *item);
  const int w = Even(item->cell_width) + 20;
  return Run_List(ListKind::kBitmaps, item, g, x, x + w - 14, y + 4, x + w - 4, y + 15);
}
