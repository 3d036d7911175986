// The edit step of a scroll view: hover phase, short keys, clicks and field editing.
#include "base/widgets/scroll_view_edit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/widgets/drop_down_lists.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/text_box_editor.h"
#include "base/widgets/view_internal.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

constexpr int kFieldBuffer = 512;

int Even(int w) { return w + (w & 1); }

// The view on the screen with its scroll position.
struct Frame {
  int left = 0, top = 0, right = 0, bottom = 0;
  int sx = 0, sy = 0;
  int X(int x) const { return left + x - sx; }
  int Y(int y) const { return top + y - sy; }
};

Frame Frame_Of(const ScrollViewSlot& s) {
  Frame f;
  view_detail::Screen_Origin(s, &f.left, &f.top);
  f.right = f.left + (s.x2 - s.x1);
  f.bottom = f.top + (s.y2 - s.y1);
  Inquire_Scrollable_Area_PS(s.area, &f.sx, &f.sy);
  return f;
}

bool Is_Field(int kind) {
  return kind == kViewNumberField || kind == kViewTextField || kind == kViewOptionList ||
         kind == kViewBitmapList;
}

void Wait_For_Release() {
  while (M_LEFT)
    if (Get_Mouse_Event() == MOUSE_EVENT_NONE) break;
}

// ----- tooltip --------------------------------------------------------------------------

bool g_tooltip_shown = false;

void Show_Tooltip(const std::string* text, bool show) {
  if (!text) return;
  if (!show) {
    if (g_tooltip_shown) Restore_Screen_Rectangle();
    g_tooltip_shown = false;
    pxFlsh();
    return;
  }
  if (g_tooltip_shown) return;
  Pop_RFont(0x1000);
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text->find('\n', from);
    lines.push_back(text->substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  int widest = 0;
  for (const std::string& line : lines) {
    int xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
    if (!line.empty()) pxQTxX(line.c_str(), static_cast<int>(line.size()), 0, 0, xs, ys);
    widest = std::max(widest, xs[1] - xs[0]);
  }
  const int width = widest + 10;
  const int height = static_cast<int>(lines.size()) * RFONT_HEIGHT + 5;
  int left = M_XPOS, top = M_YPOS + 20;
  if (left + width >= NPIXEL_X - 8) left = NPIXEL_X - 9 - width;
  if (top + height >= NPIXEL_Y - 8) top = NPIXEL_Y - 9 - height;
  const int right = left + width, bottom = top + height;
  int vx1, vy1, vx2, vy2, colour;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxQFgc(&colour);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Save_Screen_Rectangle(left, top, right, bottom);
  pxFgc(view_detail::Colours().white);
  pxRect(left, top, right, bottom);
  pxFgc(view_detail::Colours().black);
  pxLine(left, top, right, top);
  pxLine(right, top, right, bottom);
  pxLine(right, bottom, left, bottom);
  pxLine(left, bottom, left, top);
  for (std::size_t k = 0; k < lines.size(); ++k)
    pxText(left + 5, top + static_cast<int>(k + 1) * RFONT_HEIGHT, lines[k].c_str(),
           static_cast<int>(lines[k].size()));
  Push_RFont();
  pxFgc(colour);
  pxView(vx1, vy1, vx2, vy2);
  g_tooltip_shown = true;
  pxFlsh();
}

// Image 0 disabled, 1 normal, 2 hovered, 3 pressed of a bitmap button, within the view.
void Draw_Button_Image(const ViewItem& item, const Frame& f, int image) {
  const int w = item.x2 - item.x1, h = item.y2 - item.y1;
  int r, g, b, vx1, vy1, vx2, vy2;
  pxQCR(item.colour, &r, &g, &b);
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(f.left, f.top, f.right, f.bottom);
  pxDrawPartialTransparentDIB(item.text.c_str(), image * w, item.source_row, image * w + w - 1,
                              item.source_row + h - 1, f.X(item.x1), f.Y(item.y1), f.X(item.x2) - 1,
                              f.Y(item.y2) - 1, 201, -1, r, g, b);
  pxView(vx1, vy1, vx2, vy2);
  pxFlsh();
}

// ----- hover phase ----------------------------------------------------------------------

bool Active_Short_Key(int key) {
  const ScrollViewShortKeys k = Scroll_View_Short_Keys();
  return (key == 27 && k.use_break) || (key == 13 && k.use_ok) || (key == 315 && k.use_help);
}

void Hover(int view) {
  ScrollViewSlot* s = Scroll_View_Slot(view);
  if (!s || s->area == kReservedScrollView) return;
  const Frame f = Frame_Of(*s);
  int bx1 = f.left, by1 = f.top, bx2 = f.right, by2 = f.bottom;
  if (s->hover_area == 1) {
    bx1 = f.X(s->hover_x1);
    by1 = f.Y(s->hover_y1);
    bx2 = f.X(s->hover_x2);
    by2 = f.Y(s->hover_y2);
  }
  unsigned int mask = KVX_MSG_WINDOW | KVX_MSG_WHEEL | KVX_MSG_LEFT | KVX_MSG_MOVE;
  if (Any_Scroll_View_Short_Key() || s->key_watch) mask |= KVX_MSG_KEY;
  if (s->right_button_watch) mask |= KVX_MSG_RIGHT;
  if (s->stop_flag) mask |= KVX_MSG_TIMED;
  KVXMessage message;
  auto in_bounds = [&] { return M_XPOS >= bx1 && M_XPOS <= bx2 && M_YPOS >= by1 && M_YPOS <= by2; };
  auto ends = [&] {
    if (!in_bounds() || M_LEFT || M_SCROLL != 0 || getkeymask() == 1) return true;
    const int key = hitkey();
    if (s->key_watch && key >= 0) return true;
    if (s->right_button_watch && M_RIGHT) return true;
    return key >= 0 && Active_Short_Key(key);
  };
  auto stopped = [&] { return s->stop_flag && *s->stop_flag != 0; };
  // The next message; false when none can come any more.
  auto wait = [&] {
    InitKVXMessage(&message);
    if (s->stop_flag) message.wait_time = 100;
    return GetKVXMessage(mask, &message) != 0 || s->stop_flag;
  };
  bool search_again = false;  // the mouse left an item: look again without waiting
  for (;;) {
    if (stopped() || ends()) return;
    if (!search_again && (!wait() || stopped() || ends())) return;
    search_again = false;
    const ViewItem* found = nullptr;
    for (const ViewItem* item = s->first_item; item && !found; item = item->next) {
      const bool candidate = (item->kind == kViewBitmapButton && view_detail::Item_Enabled(*item)) ||
                             (item->kind == kViewHotSpot && (item->cursor != 0 || item->has_text2));
      if (candidate && M_XPOS >= f.X(item->x1) && M_XPOS <= f.X(item->x2) && M_YPOS >= f.Y(item->y1) &&
          M_YPOS <= f.Y(item->y2))
        found = item;
    }
    if (!found) continue;
    if (found->kind == kViewBitmapButton) Draw_Button_Image(*found, f, 2);
    if (found->cursor != 0) setMouseCursor(found->cursor);
    if (found->has_text2) Show_Tooltip(&found->text2, true);
    auto on_item = [&] {
      return M_XPOS >= f.X(found->x1) && M_XPOS <= f.X(found->x2) && M_YPOS >= f.Y(found->y1) &&
             M_YPOS <= f.Y(found->y2);
    };
    bool input = true;
    while (!stopped() && !ends() && on_item())
      if (!wait()) {
        input = false;
        break;
      }
    if (found->kind == kViewBitmapButton) Draw_Button_Image(*found, f, 1);
    if (found->cursor != 0) setMouseCursor(0);
    if (found->has_text2) Show_Tooltip(&found->text2, false);
    if (!input || M_SCROLL != 0 || getkeymask() == 1) return;
    search_again = true;
  }
}

// ----- short keys -----------------------------------------------------------------------

int Short_Keys(ScrollViewSlot& s) {
  if (!Any_Scroll_View_Short_Key()) return 0;
  const ScrollViewShortKeys k = Scroll_View_Short_Keys();
  const int key = hitkey();
  if (key < 0) return 0;
  int value = 0;
  int* target = nullptr;
  if (key == 27 && k.use_break) {
    value = s.break_value;
    target = s.break_target;
  } else if (key == 13 && k.use_ok) {
    value = s.ok_value;
    target = s.ok_target;
  } else if (key == 315 && k.use_help) {
    value = s.help_value;
    target = s.help_target;
  } else {
    return 0;
  }
  if (!target) return 0;
  *target = value;
  getkey();
  return 1;
}

// ----- fields ---------------------------------------------------------------------------

// Runs the editor of a field at its screen place; gives the go-on code.
int Edit_Field(ViewItem& item, const Frame& f) {
  const int X = f.X(item.x1), Y = f.Y(item.y1);
  int go_on = 0;
  switch (item.kind) {
    case kViewBitmapList:
      go_on = Run_Bitmap_List(f.top, f.bottom, X, Y, &item);
      if (item.choice_callback && item.value) item.choice_callback(*item.value);
      break;
    case kViewOptionList:
      go_on = Run_Option_List(X, Y, &item);
      if (item.choice_callback && item.value) item.choice_callback(*item.value);
      break;
    case kViewNumberField:
      go_on = Short_Edit_Float(X - 8, Y - 14, item.text.c_str(), item.number);
      if (item.number_callback) item.number_callback(item.number);
      break;
    case kViewTextField: {
      if (!item.buffer || item.max_length <= 0) break;
      char copy[kFieldBuffer] = {};
      const std::size_t n =
          strnlen(item.buffer, static_cast<std::size_t>(std::min(item.char_width, kFieldBuffer - 1)));
      std::memcpy(copy, item.buffer, n);
      // The field's length limits typing only: a stored text that is longer is shown and kept
      // whole.
      const int length = std::min(item.char_width, kFieldBuffer - 1);
      if (item.max_length < length) {
        Set_Short_Edit_Text_Scrollmode(length);
        Set_Short_Edit_Text_Typing_Limit(item.max_length);
      }
      go_on = Short_Edit_Text(X - 8, Y - 14, copy, length, 0);
      // The caller's buffer holds at least its length when added: the edited text fits.
      const std::size_t m = strnlen(copy, static_cast<std::size_t>(length));
      std::memcpy(item.buffer, copy, m);
      item.buffer[m] = '\0';
      break;
    }
    default:
      break;
  }
  M_XPOS = X;
  M_YPOS = Y - 8;
  return go_on;
}

int Field_Width_For_Moving_On(const ViewItem& item) {
  switch (item.kind) {
    case kViewTextField: {
      // The box the field is drawn in, at least as wide as what may be typed into it.
      view_detail::ItemArea a;
      return view_detail::Click_Area(item, &a) ? a.x2 - a.x1 - 12 : 0;
    }
    case kViewNumberField:
      return Even(view_detail::Width_In_Font(view_detail::Number_Field_Text(item), item.font)) + 2;
    case kViewOptionList:
      return item.pixel_width + 18;
    default:
      return item.cell_width + 20;
  }
}

// Scrolls the field into view with margins of 9 pixels left and 13 on top.
void Scroll_Field_Into_View(ScrollViewSlot& s, const ViewItem& item, int fw) {
  Frame f = Frame_Of(s);
  int nsx = item.x1 - f.sx < 9 ? item.x1 - 9 : f.sx;
  int nsy = item.y1 - f.sy < 13 ? item.y1 - 13 : f.sy;
  if (f.left + item.x1 - nsx + fw + 5 >= f.right) nsx = f.left + item.x1 + fw + 6 - f.right;
  if (f.top + item.y1 - nsy + 4 >= f.bottom) nsy = f.top + item.y1 + 5 - f.bottom;
  nsx = std::max(0, nsx);
  nsy = std::max(0, nsy);
  if (nsx == f.sx && nsy == f.sy) return;
  s.scroll_x = nsx;
  s.scroll_y = nsy;
  Set_Scrollable_Area_PS(s.area, nsx, nsy);
  Inquire_Scrollable_Area_PS(s.area, &s.scroll_x, &s.scroll_y);
  if (s.has_vertical_slider) Change_Activity_PS(s.vertical_slider, s.content_height > s.y2 - s.y1 ? 1 : -1);
  if (s.has_horizontal_slider)
    Change_Activity_PS(s.horizontal_slider, s.content_width > s.x2 - s.x1 ? 1 : -1);
}

// What a field holds, to tell whether its edit changed it.
std::string Field_Value(const ViewItem& item) {
  switch (item.kind) {
    case kViewNumberField:
      return item.number ? std::string(reinterpret_cast<const char*>(item.number), sizeof(double)) : std::string();
    case kViewTextField:
      return item.buffer ? std::string(item.buffer, strnlen(item.buffer, static_cast<std::size_t>(item.max_length)))
                         : std::string();
    default:
      return item.value ? std::to_string(*item.value) : std::string();
  }
}

// The middle of the area where an item takes a click, in content coordinates.
bool Click_Point(const ViewItem& item, int* x, int* y) {
  view_detail::ItemArea a;
  if (!view_detail::Click_Area(item, &a)) return false;
  *x = (a.x1 + a.x2) / 2;
  *y = (a.y1 + a.y2) / 2;
  return true;
}

// The next enabled field after the item into which the user types, where editing goes on: a key
// that commits a value opens no list (its keys would pick an entry the user never looked at).
void Continue_After(ScrollViewSlot& s, const ViewItem& item) {
  for (const ViewItem* next = item.next; next; next = next->next) {
    const bool typed = next->kind == kViewNumberField || next->kind == kViewTextField;
    if (!typed || !view_detail::Item_Enabled(*next)) continue;
    int x = 0, y = 0;
    if (!Click_Point(*next, &x, &y)) return;
    s.has_continuation = 1;
    s.continue_kind = next->kind;
    s.continue_x = x;
    s.continue_y = y;
    return;
  }
}

// Edits the field; gives its go-on code, 0 when the view ends its fields on a change and the
// field was changed (the next field is then left for Continue_Scroll_View_Edit when the key went
// on).
int Edit_Field_Of(ScrollViewSlot& s, ViewItem& item, const Frame& f) {
  if (!s.end_fields_on_change) return Edit_Field(item, f);
  const std::string before = Field_Value(item);
  const int go_on = Edit_Field(item, f);
  if (Field_Value(item) == before) return go_on;
  if (go_on) Continue_After(s, item);
  return 0;
}

// A press of the program that goes on after a change edits at once: the keys the user typed
// meanwhile belong to the field.
int Edit_Fields_From(int view, ScrollViewSlot& s, ViewItem& first, const Frame& f, bool continued) {
  Wait_For_Release();
  if (!continued) Flush_Keys();
  int go_on = Edit_Field_Of(s, first, f);
  view_detail::Redraw_View(view);
  if (!go_on) return 1;
  for (ViewItem* item = first.next; item && go_on; item = item->next) {
    if (!Is_Field(item->kind) || !view_detail::Item_Enabled(*item)) continue;
    Scroll_Field_Into_View(s, *item, Field_Width_For_Moving_On(*item));
    view_detail::Redraw_View(view);
    go_on = Edit_Field_Of(s, *item, Frame_Of(s));
  }
  view_detail::Redraw_View(view);
  return 1;
}

// ----- clicks ---------------------------------------------------------------------------

bool Hits(const ViewItem& item, const Frame& f, int mx, int my) {
  view_detail::ItemArea a;
  if (!view_detail::Click_Area(item, &a)) return false;
  const bool typed = item.kind == kViewNumberField || item.kind == kViewTextField || item.kind == kViewOptionList;
  if (typed && !(item.y1 - f.sy > 11 && f.Y(item.y1) + 2 < f.bottom)) return false;
  return mx >= f.X(a.x1) && mx <= f.X(a.x2) && my >= f.Y(a.y1) && my <= f.Y(a.y2);
}

int Click(int view, ScrollViewSlot& s, bool continued) {
  const Frame f = Frame_Of(s);
  bool link_reset = false;
  for (ViewItem* item = s.first_item; item; item = item->next)
    if (item->kind == kViewTextLink && item->value && *item->value != 0) {
      *item->value = 0;
      link_reset = true;
    }
  const int mx = M_XPOS, my = M_YPOS;
  // Of two items under the mouse the one drawn later, on top, takes the click.
  ViewItem* hit = nullptr;
  for (ViewItem* item = s.first_item; item; item = item->next)
    if (Hits(*item, f, mx, my)) hit = item;
  if (!hit) {
    if (link_reset) view_detail::Redraw_View(view);
    Wait_For_Release();
    return link_reset ? 1 : 0;
  }
  switch (hit->kind) {
    case kViewCheckBox:
      if (hit->value) {
        *hit->value = *hit->value == 0 ? 1 : 0;
        if (hit->choice_callback) hit->choice_callback(*hit->value);
      }
      break;
    case kViewRadioButton:
      if (hit->value) *hit->value = hit->own_value;
      if (hit->choice_callback) hit->choice_callback(hit->own_value);
      break;
    case kViewTextLink:
    case kViewHotSpot:
      if (hit->value) *hit->value = hit->own_value;
      break;
    case kViewBitmapButton:
      Draw_Button_Image(*hit, f, 3);
      Wait_For_Release();
      Draw_Button_Image(*hit, f, 1);
      if (hit->value) *hit->value = hit->own_value;
      break;
    case kViewTextBox:
      Run_Text_Box_Edit_Mode(hit->editor, f.X(hit->x1), f.Y(hit->y1), f.X(hit->x2), f.Y(hit->y2), f.left,
                             f.top, f.right, f.bottom);
      return 0;
    default:
      return Edit_Fields_From(view, s, *hit, f, continued);
  }
  view_detail::Redraw_View(view);
  Wait_For_Release();
  return 1;
}

}  // namespace

void Track_View_Hover(int view) { Hover(view); }

int Edit_Scroll_View(int view) {
  ScrollViewSlot* s = Scroll_View_Slot(view);
  if (!s || s->area == kReservedScrollView) return 0;
  const bool continued = s->continuing != 0;
  s->continuing = 0;
  if (!M_LEFT) Hover(view);
  if (getkeymask() == 1) return 0;
  if (!M_LEFT) return Short_Keys(*s);
  return Click(view, *s, continued);
}

void Set_Scroll_View_Continuation(int view, int kind, int x, int y) {
  ScrollViewSlot* s = Scroll_View_Slot(view);
  if (!s || s->area == kReservedScrollView) return;
  s->has_continuation = 1;
  s->continue_kind = kind;
  s->continue_x = x;
  s->continue_y = y;
}

int Continue_Scroll_View_Edit(int view) {
  ScrollViewSlot* s = Scroll_View_Slot(view);
  if (!s || s->area == kReservedScrollView || !s->has_continuation) return 0;
  s->has_continuation = 0;
  // The item a click there would take: the one drawn last under the point.
  ViewItem* hit = nullptr;
  for (ViewItem* item = s->first_item; item; item = item->next) {
    view_detail::ItemArea a;
    if (view_detail::Click_Area(*item, &a) && s->continue_x >= a.x1 && s->continue_x <= a.x2 &&
        s->continue_y >= a.y1 && s->continue_y <= a.y2)
      hit = item;
  }
  if (!hit || !Is_Field(hit->kind) || !view_detail::Item_Enabled(*hit) ||
      (s->continue_kind != 0 && hit->kind != s->continue_kind))
    return 0;
  Scroll_Field_Into_View(*s, *hit, Field_Width_For_Moving_On(*hit));
  view_detail::Redraw_View(view);
  const Frame f = Frame_Of(*s);
  M_XPOS = f.X(s->continue_x);
  M_YPOS = f.Y(s->continue_y);
  M_LEFT = 1;
  s->continuing = 1;
  return 1;
}
