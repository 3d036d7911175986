// Scroll views: the slot table, the life of a view, its settings, layout and scrolling.
#include "base/widgets/scroll_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/envlib/bounded_int.h"
#include "base/widgets/view_internal.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/terminal_text.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

ScrollViewSlot g_slots[kScrollViewSlots];

ScrollViewShortKeys g_short_keys;
bool g_short_keys_read = false;

int Default_Background() {
  static const int colour = Nearest_Color_Index(255, 251, 240);
  return colour;
}

// A setting counts when its text reads as one integer.
int Read_Setting(const char* name) {
  char buffer[21];
  if (!KVXGetUserString(name, buffer, 21)) return 0;
  int value = 0;
  if (!Parse_Int_Field(buffer, &value)) return 0;
  return value != 0 ? 1 : 0;
}

ScrollViewSlot* Slot_In_Use(int view) {
  if (view < 0 || view >= kScrollViewSlots) return nullptr;
  ScrollViewSlot& s = g_slots[view];
  return s.area == kFreeScrollView ? nullptr : &s;
}

// A slot with an area of the GUI library (not only reserved).
ScrollViewSlot* Slot_With_Area(int view) {
  ScrollViewSlot* s = Slot_In_Use(view);
  return s && s->area != kReservedScrollView ? s : nullptr;
}

int First_Free_Slot() {
  for (int i = 0; i < kScrollViewSlots; ++i)
    if (g_slots[i].area == kFreeScrollView) return i;
  Write_Cp850_As_Utf8(stdout, "maximale Anzahl Scrollable_View_Areas erreicht\n");
  std::fflush(stdout);
  return -1;
}

// A fresh slot: nothing of a former view (above all no stop flag or short-key target) survives.
void Reset_Slot(ScrollViewSlot& s) {
  s = ScrollViewSlot{};
  s.background = Default_Background();
}

void Open_Area(int view, int x1, int y1, int x2, int y2, int horizontal, int vertical) {
  ScrollViewSlot& s = g_slots[view];
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = vertical ? x2 - 17 : x2;
  s.y2 = horizontal ? y2 - 17 : y2;
  s.area = Add_Scrollable_Area_to_PS(s.x1, s.y1, s.x2, s.y2, 1, 0, 10, 10, view_detail::Paint_Scroll_View,
                                     view, 1);
  if (vertical) {
    s.vertical_slider = Add_VSlider_to_Scrollable_Area(s.area, 5, 10, -1, 0);
    s.has_vertical_slider = true;
    Set_VSlider_Speed(s.vertical_slider, 0.1, 0.0);
  }
  if (horizontal) {
    s.horizontal_slider = Add_HSlider_to_Scrollable_Area(s.area, 5, 10, -1, 0);
    s.has_horizontal_slider = true;
    Set_HSlider_Speed(s.horizontal_slider, 0.1, 0.0);
  }
  s.active = 1;
}

void Free_Items(ScrollViewSlot& s) {
  ViewItem* item = s.first_item;
  while (item) {
    ViewItem* next = item->next;
    view_detail::Free_View_Item(item);
    item = next;
  }
  s.first_item = s.last_item = nullptr;
  s.content_width = s.content_height = 0;
}

void Apply_Slider_Activity(const ScrollViewSlot& s) {
  if (s.has_vertical_slider) Change_Activity_PS(s.vertical_slider, s.content_height > s.y2 - s.y1 ? 1 : -1);
  if (s.has_horizontal_slider)
    Change_Activity_PS(s.horizontal_slider, s.content_width > s.x2 - s.x1 ? 1 : -1);
}

void Apply_Layout(ScrollViewSlot& s) {
  Resize_Origin_of_Scrollable_Area_PS(s.area, s.content_width, s.content_height);
  Set_Scrollable_Area_PS(s.area, s.scroll_x, s.scroll_y);
  Inquire_Scrollable_Area_PS(s.area, &s.scroll_x, &s.scroll_y);
  Apply_Slider_Activity(s);
  Change_Activity_PS(s.area, 1);
}

int Range(int content, int visible) { return std::max(0, content - visible); }

}  // namespace

ScrollViewSlot* Scroll_View_Slot(int view) { return Slot_In_Use(view); }

ScrollViewShortKeys Read_Scroll_View_Short_Keys() {
  g_short_keys.use_break = Read_Setting("UseSheetBreakShortKey");
  g_short_keys.use_ok = Read_Setting("UseSheetOkShortKey");
  g_short_keys.use_help = Read_Setting("UseSheetHelpShortKey");
  g_short_keys.use_jump = Read_Setting("UseSheetJumpShortKey");
  g_short_keys_read = true;
  return g_short_keys;
}

ScrollViewShortKeys Scroll_View_Short_Keys() { return g_short_keys; }

int Any_Scroll_View_Short_Key() {
  return g_short_keys.use_break || g_short_keys.use_ok || g_short_keys.use_help || g_short_keys.use_jump ? 1
                                                                                                         : 0;
}

int Create_Scroll_View(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider) {
  if (!g_short_keys_read) Read_Scroll_View_Short_Keys();
  const int view = First_Free_Slot();
  if (view < 0) return -1;
  Reset_Slot(g_slots[view]);
  g_slots[view].frame = 1;
  Open_Area(view, x1, y1, x2, y2, horizontal_slider, vertical_slider);
  return view;
}

int Reserve_Scroll_View() {
  const int view = First_Free_Slot();
  if (view < 0) return -1;
  Reset_Slot(g_slots[view]);
  g_slots[view].area = kReservedScrollView;
  return view;
}

void Open_Reserved_Scroll_View(int view, int x1, int y1, int x2, int y2, int horizontal_slider,
                               int vertical_slider) {
  ScrollViewSlot* s = Slot_In_Use(view);
  if (!s || s->area != kReservedScrollView) return;
  if (!g_short_keys_read) Read_Scroll_View_Short_Keys();
  s->frame = 1;
  Open_Area(view, x1, y1, x2, y2, horizontal_slider, vertical_slider);
}

void Clear_Scroll_View(int view) {
  ScrollViewSlot* s = Slot_In_Use(view);
  if (!s) return;
  if (s->active == 1 && s->area != kReservedScrollView)
    Inquire_Scrollable_Area_PS(s->area, &s->scroll_x, &s->scroll_y);
  Free_Items(*s);
}

void Delete_Scroll_View(int view) {
  ScrollViewSlot* s = Slot_In_Use(view);
  if (!s) return;
  Clear_Scroll_View(view);
  Reset_Slot(*s);
  s->area = kFreeScrollView;
}

void Delete_All_Scroll_Views() {
  for (int i = 0; i < kScrollViewSlots; ++i) Delete_Scroll_View(i);
}

void Reshape_Scroll_View(int view, int x1, int y1, int x2, int y2) {
  ScrollViewSlot* s = Slot_With_Area(view);
  if (!s) return;
  Reshape_Scrollable_Area_PS(s->area, x1, y1, x2, y2, 5, 10, 5, 10);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  s->x1 = x1 - dx;
  s->y1 = y1 - dy;
  s->x2 = x2 - dx;
  s->y2 = y2 - dy;
}

void Set_Scroll_View_Activity(int view, int state) {
  ScrollViewSlot* s = Slot_With_Area(view);
  if (!s || s->active == state) return;
  s->active = state;
  if (s->has_vertical_slider) Change_Activity_PS(s->vertical_slider, state);
  if (s->has_horizontal_slider) Change_Activity_PS(s->horizontal_slider, state);
  Change_Activity_PS(s->area, state);
}

void Set_Scroll_View_Background(int view, int colour) {
  if (ScrollViewSlot* s = Slot_In_Use(view)) s->background = colour;
}

int Get_Scroll_View_Background(int view) {
  const ScrollViewSlot* s = Slot_In_Use(view);
  return s ? s->background : -1;
}

void Set_Scroll_View_Frame(int view, int flag) {
  ScrollViewSlot* s = Slot_In_Use(view);
  if (!s) return;
  s->frame = flag;
  if (s->area != kReservedScrollView) Set_Scrollable_Area_PS_Frameflag(s->area, flag);
}

void Set_View_Key_Watch(int view, int flag) {
  if (ScrollViewSlot* s = Slot_In_Use(view)) s->key_watch = flag;
}

void Set_View_Right_Button_Watch(int view, int flag) {
  if (ScrollViewSlot* s = Slot_In_Use(view)) s->right_button_watch = flag;
}

void Set_View_Stop_Flag(int view, int* flag) {
  if (ScrollViewSlot* s = Slot_In_Use(view)) s->stop_flag = flag;
}

void Set_View_End_Fields_On_Change(int view, int flag) {
  if (ScrollViewSlot* s = Slot_In_Use(view)) s->end_fields_on_change = flag;
}

void Set_View_Hover_Area(int view, int x1, int y1, int x2, int y2) {
  ScrollViewSlot* s = Slot_In_Use(view);
  if (!s) return;
  s->hover_area = 1;
  s->hover_x1 = x1;
  s->hover_y1 = y1;
  s->hover_x2 = x2;
  s->hover_y2 = y2;
}

void Set_View_Break_Key_Target(int view, int value, int* target) {
  if (ScrollViewSlot* s = Slot_In_Use(view)) {
    s->break_value = value;
    s->break_target = target;
  }
}

void Set_View_Ok_Key_Target(int view, int value, int* target) {
  if (ScrollViewSlot* s = Slot_In_Use(view)) {
    s->ok_value = value;
    s->ok_target = target;
  }
}

void Set_View_Help_Key_Target(int view, int value, int* target) {
  if (ScrollViewSlot* s = Slot_In_Use(view)) {
    s->help_value = value;
    s->help_target = target;
  }
}

// ----- layout and scrolling ---------------------------------------------------------------

void Layout_Scroll_View(int view) {
  if (ScrollViewSlot* s = Slot_With_Area(view)) Apply_Layout(*s);
}

void Get_Scroll_View_Position(int view, int* x, int* y) {
  const ScrollViewSlot* s = Slot_With_Area(view);
  if (!s) return;
  int sx = 0, sy = 0;
  Inquire_Scrollable_Area_PS(s->area, &sx, &sy);
  if (x) *x = sx;
  if (y) *y = sy;
}

void Save_Scroll_View_Position(int view) {
  if (ScrollViewSlot* s = Slot_With_Area(view))
    Inquire_Scrollable_Area_PS(s->area, &s->scroll_x, &s->scroll_y);
}

void Get_Scroll_View_Origin(int view, int* x, int* y) {
  const ScrollViewSlot* s = Slot_In_Use(view);
  if (!s) return;
  int left = 0, top = 0;
  view_detail::Screen_Origin(*s, &left, &top);
  if (x) *x = left;
  if (y) *y = top;
}

void Get_Scroll_View_Size(int view, int* w, int* h) {
  const ScrollViewSlot* s = Slot_In_Use(view);
  if (!s) return;
  if (w) *w = s->x2 - s->x1;
  if (h) *h = s->y2 - s->y1;
}

void Get_Scroll_View_Extent(int view, int* w, int* h) {
  const ScrollViewSlot* s = Slot_In_Use(view);
  if (!s) return;
  if (w) *w = s->content_width;
  if (h) *h = s->content_height;
}

void Set_Scroll_Fraction(int view, double fx, double fy) {
  ScrollViewSlot* s = Slot_In_Use(view);
  if (!s) return;
  if (fx >= 0 && s->has_horizontal_slider)
    s->scroll_x = static_cast<int>(Range(s->content_width, s->x2 - s->x1) * std::min(fx, 1.0));
  if (fy >= 0 && s->has_vertical_slider)
    s->scroll_y = static_cast<int>(Range(s->content_height, s->y2 - s->y1) * std::min(fy, 1.0));
}

void Get_Scroll_Fraction(int view, double* fx, double* fy) {
  const ScrollViewSlot* s = Slot_In_Use(view);
  if (!s) return;
  const int rx = s->content_width - (s->x2 - s->x1);
  const int ry = s->content_height - (s->y2 - s->y1);
  if (fx) *fx = s->has_horizontal_slider && rx > 0 ? static_cast<double>(s->scroll_x) / rx : 0.0;
  if (fy) *fy = s->has_vertical_slider && ry > 0 ? static_cast<double>(s->scroll_y) / ry : 0.0;
}

void Scroll_View_By(int view, int* dx, int* dy) {
  ScrollViewSlot* s = Slot_With_Area(view);
  if (!s) return;
  Inquire_Scrollable_Area_PS(s->area, &s->scroll_x, &s->scroll_y);
  auto move = [](int& position, int* delta, int range) {
    if (!delta) return;
    const int wanted = position + *delta;
    const int now = std::clamp(wanted, 0, std::max(0, range));
    *delta -= wanted - now;
    position = now;
  };
  if (s->has_horizontal_slider) move(s->scroll_x, dx, s->content_width - (s->x2 - s->x1));
  if (s->has_vertical_slider) move(s->scroll_y, dy, s->content_height - (s->y2 - s->y1));
}

void Scroll_View_To_Area(int view, int x1, int y1, int x2, int y2) {
  ScrollViewSlot* s = Slot_With_Area(view);
  if (!s) return;
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, s->content_width);
  y2 = std::min(y2, s->content_height);
  const int w = s->x2 - s->x1, h = s->y2 - s->y1;
  int sx = 0, sy = 0;
  Inquire_Scrollable_Area_PS(s->area, &sx, &sy);
  if (x1 >= sx && x2 <= sx + w && y1 >= sy && y2 <= sy + h) return;
  int tx = x1 < sx || x2 - x1 >= w ? x1 : x2 - w;
  int ty = y1 < sy || y2 - y1 >= h ? y1 : y2 - h;
  tx = std::min(std::max(tx, 0), Range(s->content_width, w));
  ty = std::min(std::max(ty, 0), Range(s->content_height, h));
  const int start_x = sx, start_y = sy;
  for (int k = 1; k <= 10; ++k) {
    s->scroll_x = start_x + k * (tx - start_x) / 10;
    s->scroll_y = start_y + k * (ty - start_y) / 10;
    Apply_Layout(*s);
    KVXSleep(30);
  }
}

int Text_Prefix_Width(const char* text, int n) {
  if (!text || n <= 0) return 0;
  n = std::min(n, static_cast<int>(std::strlen(text)));
  if (n <= 0) return 0;
  int xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
  pxQTxX(text, n, 0, 0, xs, ys);
  return xs[1] - xs[0];
}
