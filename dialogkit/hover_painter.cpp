#include "dialogkit/hover_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/widgets/scroll_view.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

HoverLists Hover_Lists;

namespace {

constexpr int kBold = 0x10000;

struct Shown {
  bool shown = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<unsigned char> pixels;
};
Shown g_tooltip, g_hover;
const HoverItem* g_current = nullptr;

// From view pixels to the screen: + displacement + origin - scroll.
struct ViewOffset {
  int x = 0, y = 0;
};
ViewOffset Offset() {
  int sx = 0, sy = 0;
  Get_Scroll_View_Position(Kit_Page.view, &sx, &sy);
  return {(Kit_Page.dx ? *Kit_Page.dx : 0) + Kit_Page.origin_x - sx,
          (Kit_Page.dy ? *Kit_Page.dy : 0) + Kit_Page.origin_y - sy};
}

bool Hit(int area, int x1, int y1, int x2, int y2, const ViewOffset& o) {
  const int mx = M_XPOS - o.x, my = M_YPOS - o.y;
  return x1 < mx && mx < x2 && y1 < my && my < y2 && ActivState_of_Button_PS(area) == 1;
}

void Save(Shown& s, int x1, int y1, int x2, int y2) {
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  s.pixels.resize(static_cast<std::size_t>(std::max(0, pxQSvR(x1, y1, x2, y2))));
  pxSvRc(x1, y1, x2, y2, s.pixels.data());
  s.shown = true;
}

void Put_Back(Shown& s) {
  pxStRc(s.x1, s.y1, s.x2, s.y2, s.pixels.data());
  s.shown = false;
}

void Draw_Bitmap(const std::string& file, int key_colour, int x1, int y1, int x2, int y2) {
  int r = 0, g = 0, b = 0;
  pxQCR(key_colour, &r, &g, &b);
  pxDrawPartialTransparentDIB(file.c_str(), 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, r, g, b);
}

void Write_Text(const HoverItem& item, int font, const ViewOffset& o) {
  pxSFnt(font & ~kBold);
  pxFgc(item.text_colour);
  const int n = static_cast<int>(item.text.size());
  pxText(item.text_x + o.x, item.text_y + o.y, item.text.c_str(), n);
  if (font & kBold) pxText(item.text_x + o.x + 1, item.text_y + o.y, item.text.c_str(), n);
}

void Draw_Tooltip(const TooltipItem& t, const ViewOffset& o) {
  const int cx = (t.x1 + t.x2) / 2;
  int left = cx + o.x, right = left + t.box_width;
  if (t.side == 3) {
    right = cx + o.x;
    left = right - t.box_width;
  }
  const int top = (t.below ? t.y2 + 5 : t.y1 - 5 - t.box_height) + o.y, bottom = top + t.box_height;
  Save(g_tooltip, left, top, right, bottom);
  pxFgc(Nearest_Color_Index(255, 255, 255));
  pxRect(left, top, right, bottom);
  pxFgc(Nearest_Color_Index(64, 64, 64));
  pxLine(left, top, right, top);
  pxLine(right, top, right, bottom);
  pxLine(right, bottom, left, bottom);
  pxLine(left, bottom, left, top);
  pxSFnt(4096);
  for (int k = 0; k < t.line_count; ++k)
    pxText(left + 3, top + 12 + 12 * k, t.lines[k], static_cast<int>(std::strlen(t.lines[k])));
}

HoverItem* Record(const HoverItem& item) {
  HoverLists& l = Hover_Lists;
  if (l.hover_count >= kHoverItems) return nullptr;
  l.hover[l.hover_count] = item;
  return &l.hover[l.hover_count++];
}

// The frame, the text and the click spot of a text button; its hover item (not recorded yet).
HoverItem Text_Button(int view, double x, double y, double width, int v, int hm, const char* text,
                      int frame_colour, int text_colour, int value, int* variable, int enabled) {
  const int w = static_cast<int>(width);
  const int x1 = hm == 1 ? static_cast<int>(x) + 1 - w : hm == 4 ? static_cast<int>(x) - (w - 1) / 2 : static_cast<int>(x);
  const int y1 = v == 2 ? static_cast<int>(y) - 18 : v == 4 ? static_cast<int>(y) - 9 : static_cast<int>(y);
  const int y2 = y1 + 18, right = x1 + w - 1;
  HoverItem item;
  item.area = Kit_Page.area;
  item.x1 = x1;
  item.x2 = x1 + w - 2;
  item.y1 = y1;
  item.y2 = y2;
  item.key_colour = WHITE_CI;
  Last_Item_Box = {x1, y1, x1 + w - 2, y2, enabled};
  if (enabled) {
    Add_View_Hot_Spot(view, x1, y1, right, y2, value, variable);
    Set_Hot_Spot_Cursor(view, 18);
  }
  item.font = enabled ? kBold : 0;
  Add_View_Line(view, x1, y1, right, y1, frame_colour);
  Add_View_Line(view, right, y1, right, y2, frame_colour);
  Add_View_Line(view, right, y2, x1, y2, frame_colour);
  Add_View_Line(view, x1, y2, x1, y1, frame_colour);
  Pop_RFont(0);
  const int tw = Markup_Text_Width(text);
  Push_RFont();
  item.text = text ? text : "";
  item.text_x = item.text.empty() ? x1 + (w - 1) / 2 : x1 + ((w - 1) - (tw + 3)) / 2;
  item.text_y = y1 + 14;
  item.text_colour = text_colour;
  Add_View_Text(view, item.text_x, item.text_y, item.text.c_str(), 0, text_colour, 0);
  return item;
}

}  // namespace

void _Clear_Hover_Lists() {
  Hover_Lists.hover_count = 0;
  Hover_Lists.tooltip_count = 0;
}

void Paint_Hover_Items() {
  const ViewOffset o = Offset();
  HoverLists& l = Hover_Lists;
  bool hit = false;
  for (int i = 0; i < l.tooltip_count; ++i) {
    const TooltipItem& t = l.tooltips[i];
    if (!Hit(t.area, t.x1, t.y1, t.x2, t.y2, o)) continue;
    hit = true;
    if (g_tooltip.shown) continue;
    Draw_Tooltip(t, o);
    break;
  }
  if (!hit && g_tooltip.shown) Put_Back(g_tooltip);

  hit = false;
  for (int i = 0; i < l.hover_count; ++i) {
    const HoverItem& h = l.hover[i];
    if (!Hit(h.area, h.x1, h.y1, h.x2, h.y2, o)) continue;
    hit = true;
    if (!g_hover.shown) {
      Save(g_hover, h.x1 + o.x, h.y1 + o.y, h.x2 + o.x, h.y2 + o.y);
      if (!h.hover_bitmap.empty()) Draw_Bitmap(h.hover_bitmap, h.key_colour, g_hover.x1, g_hover.y1, g_hover.x2, g_hover.y2);
      if (!h.text.empty()) Write_Text(h, h.font, o);
    }
    g_current = &h;
  }
  if (!hit && g_hover.shown) {
    if (g_current && !g_current->normal_bitmap.empty()) {
      Draw_Bitmap(g_current->normal_bitmap, g_current->key_colour, g_hover.x1, g_hover.y1, g_hover.x2, g_hover.y2);
      // The bitmap covers the button's text: it is written again in its normal font.
      if (!g_current->text.empty()) Write_Text(*g_current, 0, o);
      g_hover.shown = false;
    } else {
      Put_Back(g_hover);
    }
    g_current = nullptr;
  }
}

const char* Add_Hover_Bitmap_Button(int view, double x, double y, double height, double width, int v, int hm,
                                    const char* bitmap, const char* disabled_bitmap, const char* hover_bitmap,
                                    const char* disabled_hover_bitmap, int key_colour, int value,
                                    int* variable, int enabled) {
  if (!Kit_Page.hover_wanted) return nullptr;
  int x1, y1, x2, y2;
  _Kit_Place_Box(x, y, width, height, v, hm, &x1, &y1, &x2, &y2);
  Last_Item_Box = {x1, y1, x2, y2, enabled};
  HoverItem item;
  item.area = Kit_Page.area;
  item.x1 = x1;
  item.x2 = x2;
  item.y1 = y1;
  item.y2 = y2;
  item.key_colour = key_colour;
  item.text_colour = BLACK_CI;
  const char* face = enabled ? bitmap : disabled_bitmap;
  const char* hover = enabled ? hover_bitmap : disabled_hover_bitmap;
  if (face) Add_View_Bitmap(view, face, x1, y1, x2, y2, key_colour);
  if (enabled) {
    Add_View_Hot_Spot(view, x1, y1, x2, y2, value, variable);
    Set_Hot_Spot_Cursor(view, 18);
  }
  item.normal_bitmap = face ? face : "";
  item.hover_bitmap = hover ? hover : "";
  if (hover) Record(item);
  return hover;
}

void Add_Hover_Text_Button(int view, double x, double y, double width, int v, int hm, int text_colour,
                           int frame_colour, int, const char* text, int value, int* variable, int enabled) {
  if (!Kit_Page.hover_wanted) return;
  if (!enabled) {
    frame_colour = Nearest_RGB_Color(196, 196, 196);
    text_colour = Kit_Grey();
  }
  const HoverItem item =
      Text_Button(view, x, y, width, v, hm, text, frame_colour, text_colour, value, variable, enabled);
  if (text) Record(item);
}

HoverItem* Add_Text_Button(int view, double x, double y, double width, int v, int hm, const char* text,
                           int value, int* variable, int enabled) {
  if (!Kit_Page.hover_wanted) return nullptr;
  const int frame = enabled ? Nearest_RGB_Color(144, 144, 144) : Nearest_RGB_Color(196, 196, 196);
  const int colour = enabled ? BLACK_CI : Kit_Grey();
  // The background first, under the frame and the text.
  const int w = static_cast<int>(width);
  const int bx = hm == 1 ? static_cast<int>(x) + 1 - w : hm == 4 ? static_cast<int>(x) - (w - 1) / 2 : static_cast<int>(x);
  const int by = v == 2 ? static_cast<int>(y) - 18 : v == 4 ? static_cast<int>(y) - 9 : static_cast<int>(y);
  Add_View_Bitmap(view, enabled ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", bx, by, bx + w - 1, by + 18,
                  WHITE_CI);
  HoverItem item = Text_Button(view, x, y, width, v, hm, text, frame, colour, value, variable, enabled);
  item.normal_bitmap = enabled ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
  item.hover_bitmap = enabled ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
  return Record(item);
}

void Set_Item_Tooltip(const char* text, int below, int side) {
  if (!Kit_Page.hover_wanted || !Last_Item_Box.enabled || !text) return;
  HoverLists& l = Hover_Lists;
  if (l.tooltip_count >= kHoverItems) return;
  TooltipItem t;
  t.area = Kit_Page.area;
  t.x1 = Last_Item_Box.left;
  t.y1 = Last_Item_Box.top;
  t.x2 = Last_Item_Box.right;
  t.y2 = Last_Item_Box.bottom;
  t.below = below;
  t.side = side;
  int n = 0, k = 0;
  for (const char* p = text; *p && n < 5; ++p) {
    if (*p == '\n') {
      t.lines[n++][k] = '\0';
      k = 0;
      continue;
    }
    if (k == 99) {  // a long line goes on in the next
      t.lines[n++][k] = '\0';
      k = 0;
      if (n == 5) break;
    }
    t.lines[n][k++] = *p;
  }
  if (n < 5 && (k > 0 || n == 0)) t.lines[n++][k] = '\0';
  t.line_count = n;
  int widest = 0;
  Pop_RFont(4096);
  for (int i = 0; i < n; ++i) {
    const int w = Markup_Text_Width(t.lines[i]);
    widest = std::max(widest, w > 0 ? w + 3 : 0);
  }
  Push_RFont();
  t.box_width = widest + 6;
  t.box_height = 12 * n + 6;
  l.tooltips[l.tooltip_count++] = t;
}
