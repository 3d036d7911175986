// Prop sheets: definition, drawing and the sheet editor.
#include "platform/zuzivazevu/prop_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/screen_state.h"
#include "platform/zuzivazevu/sheet_look.h"

namespace {

// The faces of the symbolic buttons: 16 x 16, two bytes a row.
unsigned char kTick[32] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x0E, 0x00, 0x1C, 0x00,
                           0x38, 0x00, 0x70, 0x60, 0xE0, 0x71, 0xC0, 0x3B, 0x80, 0x1F, 0x00,
                           0x0E, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
unsigned char kCross[32] = {0x00, 0x00, 0x00, 0x00, 0x30, 0x0C, 0x38, 0x1C, 0x1C, 0x38, 0x0E,
                            0x70, 0x07, 0xE0, 0x03, 0xC0, 0x03, 0xC0, 0x07, 0xE0, 0x0E, 0x70,
                            0x1C, 0x38, 0x38, 0x1C, 0x30, 0x0C, 0x00, 0x00, 0x00, 0x00};
unsigned char kQuestion[32] = {0x00, 0x00, 0x07, 0xC0, 0x0F, 0xE0, 0x1C, 0x70, 0x18, 0x30, 0x00,
                               0x70, 0x00, 0xE0, 0x01, 0xC0, 0x03, 0x80, 0x03, 0x00, 0x03, 0x00,
                               0x00, 0x00, 0x03, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00};
ButtonPicture g_ok{16, 16, 2, kTick};
ButtonPicture g_break{16, 16, 2, kCross};
ButtonPicture g_help{16, 16, 2, kQuestion};

}  // namespace

ButtonPicture* SYMBOLIC_OK_RASTER = &g_ok;
ButtonPicture* SYMBOLIC_BREAK_RASTER = &g_break;
ButtonPicture* SYMBOLIC_HELP_RASTER = &g_help;

namespace {

enum class Kind { kRegister, kEscape, kArea, kVSlider, kHSlider, kButton, kFloat, kOption };

struct Member {
  int handle, x1, x2, active, id;
};

struct Element {
  explicit Element(Kind k) : kind(k) {}
  Kind kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int active = 1;
  int id = 0;
  // register
  int row_bottom = 0;
  std::vector<Member> members;
  int selected = 0;  // member handle, 0 for none
  // escape area
  bool move_events = false;
  // scrollable area
  int sx = 0, sy = 0, content_w = 0, content_h = 0, step_x = 10, step_y = 10;
  ScrollPaintFunction paint = nullptr;
  int user = 0;
  int frame = 0;
  int vslider = -1, hslider = -1;
  // slider
  int area = -1;
  double speed = 0.0;
  // button
  std::string text;
  ButtonPicture picture{0, 0, 0, nullptr};
  std::vector<unsigned char> picture_bits;
  bool has_picture = false;
  std::vector<std::uint32_t> snapped_face;  // the screen under the button when it was snapped
  std::string comment;
  std::string help_topic;
  bool help = false;
  int action_state = 0;
  // number field
  std::string format;
  int width_chars = 8;
  double* value = nullptr;
  bool stepped = false;
  double minimum = 0, step = 1, maximum = 0;
  // option field (width_chars as for a number field)
  std::vector<std::pair<std::string, int>> options;  // text and colour
  int* selection = nullptr;
};

struct Sheet {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool framed = false;
  std::string title;
  std::vector<Element> elements;
  int next_member = 1;
  bool active = false;
  int* dx = nullptr;
  int* dy = nullptr;
  int click_outside = -1;
  bool has_click_outside = false;
  int ok_id = 0, break_id = 0;
  bool has_ok = false, has_break = false;
  bool float_auto = false;
  bool saved_screen = false;
};

struct Sheets {
  std::vector<Sheet> stack;
  bool no_frame_next = false;
  int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;
  void (*sometimes)() = nullptr;
  void (*always)() = nullptr;
  bool always_on = false;
};

Sheets& All() {
  static Sheets sheets;
  return sheets;
}

Sheet* Current() { return All().stack.empty() ? nullptr : &All().stack.back(); }

Element* Get(int handle) {
  Sheet* s = Current();
  if (!s || handle < 0 || handle >= static_cast<int>(s->elements.size())) return nullptr;
  return &s->elements[static_cast<std::size_t>(handle)];
}

bool Inside(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) &&
         y <= std::max(y1, y2);
}

// ----- drawing -------------------------------------------------------------------------

struct SaveDrawing {
  int fg, op, style, cx1, cy1, cx2, cy2;
  SaveDrawing() {
    pxQFgc(&fg);
    op = screen::Screen().op;
    style = screen::Screen().line_style;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxSBop(0);
    pxSLn(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  ~SaveDrawing() {
    pxFgc(fg);
    pxSBop(op);
    pxSLn(style);
    pxView(cx1, cy1, cx2, cy2);
  }
};

int Visible_W(const Element& a) { return a.x2 - a.x1; }
int Visible_H(const Element& a) { return a.y2 - a.y1; }
int Range_X(const Element& a) { return std::max(0, a.content_w - Visible_W(a)); }
int Range_Y(const Element& a) { return std::max(0, a.content_h - Visible_H(a)); }

// Track of a slider between its two arrow boxes, and its thumb.
struct SliderGeometry {
  bool vertical;
  int x1, y1, x2, y2;          // whole slider
  int track_start, track_len;  // along the slider
  int thumb_start, thumb_len;
  int range, visible, scroll;
};

SliderGeometry Geometry_Of(const Element& slider) {
  SliderGeometry g{};
  const Element* area = nullptr;
  if (Sheet* s = Current())
    if (slider.area >= 0 && slider.area < static_cast<int>(s->elements.size()))
      area = &s->elements[static_cast<std::size_t>(slider.area)];
  g.vertical = slider.kind == Kind::kVSlider;
  if (!area) return g;
  if (g.vertical) {
    g.x1 = area->x2 + 1;
    g.x2 = area->x2 + 17;
    g.y1 = area->y1;
    g.y2 = area->y2;
    g.range = Range_Y(*area);
    g.visible = Visible_H(*area);
    g.scroll = area->sy;
  } else {
    g.x1 = area->x1;
    g.x2 = area->x2;
    g.y1 = area->y2 + 1;
    g.y2 = area->y2 + 17;
    g.range = Range_X(*area);
    g.visible = Visible_W(*area);
    g.scroll = area->sx;
  }
  const int start = g.vertical ? g.y1 : g.x1;
  const int end = g.vertical ? g.y2 : g.x2;
  g.track_start = start + 17;
  g.track_len = std::max(0, end - start + 1 - 34);
  const int content = g.visible + g.range;
  g.thumb_len = content > 0 ? std::max(12, static_cast<int>(static_cast<long long>(g.track_len) * g.visible / content))
                            : g.track_len;
  g.thumb_len = std::min(g.thumb_len, g.track_len);
  g.thumb_start = g.track_start + (g.range > 0 ? static_cast<int>(static_cast<long long>(g.track_len - g.thumb_len) * g.scroll / g.range) : 0);
  return g;
}

void Draw_Slider(const Element& slider) {
  const SliderGeometry g = Geometry_Of(slider);
  if (g.x2 <= g.x1 || g.y2 <= g.y1) return;
  SaveDrawing keep;
  pxFgc(Nearest_RGB_Color(236, 233, 216));
  pxRect(g.x1, g.y1, g.x2, g.y2);
  const bool usable = slider.active > 0 && g.range > 0;
  const int arrow_colour = usable ? 0 : Nearest_RGB_Color(160, 160, 160);
  // Arrow boxes.
  int boxes[2][4];
  if (g.vertical) {
    const int a[2][4] = {{g.x1, g.y1, g.x2, g.y1 + 16}, {g.x1, g.y2 - 16, g.x2, g.y2}};
    std::memcpy(boxes, a, sizeof boxes);
  } else {
    const int a[2][4] = {{g.x1, g.y1, g.x1 + 16, g.y2}, {g.x2 - 16, g.y1, g.x2, g.y2}};
    std::memcpy(boxes, a, sizeof boxes);
  }
  for (int i = 0; i < 2; ++i) {
    const int* b = boxes[i];
    look::Raised_Box(b[0], b[1], b[2], b[3]);
    pxFgc(arrow_colour);
    const int cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
    if (g.vertical) {
      const int d = i == 0 ? -1 : 1;
      pxTri(cx - 4, cy - 2 * d, cx + 4, cy - 2 * d, cx, cy + 2 * d);
    } else {
      const int d = i == 0 ? -1 : 1;
      pxTri(cx - 2 * d, cy - 4, cx - 2 * d, cy + 4, cx + 2 * d, cy);
    }
  }
  if (usable && g.track_len > 0) {
    if (g.vertical)
      look::Raised_Box(g.x1, g.thumb_start, g.x2, g.thumb_start + g.thumb_len - 1);
    else
      look::Raised_Box(g.thumb_start, g.y1, g.thumb_start + g.thumb_len - 1, g.y2);
  }
}

void Paint_Area(int handle) {
  Element* a = Get(handle);
  Sheet* s = Current();
  if (!a || !s || !s->active || a->active != 1) return;
  {
    SaveDrawing keep;
    if (a->frame) look::Sunken_Frame(a->x1 - 1, a->y1 - 1, a->x2 + 1, a->y2 + 1);
  }
  if (a->paint) {
    int fg;
    pxQFgc(&fg);
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(a->x1, a->y1, a->x2, a->y2);
    a->paint(handle, a->sx, a->sy, a->x1, a->y1, a->x2, a->y2, a->user);
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(fg);
  }
  // The sliders follow the area's position.
  for (const int sl : {a->vslider, a->hslider})
    if (const Element* e = Get(sl)) Draw_Slider(*e);
}

void Draw_Register(const Element& r) {
  SaveDrawing keep;
  const int light = 15, dark = Nearest_RGB_Color(128, 128, 128), black = 0;
  // The page frame.
  pxFgc(light);
  pxLine(r.x1, r.row_bottom, r.x1, r.y2);
  pxFgc(dark);
  pxLine(r.x1, r.y2, r.x2, r.y2);
  pxLine(r.x2, r.row_bottom, r.x2, r.y2);
  pxFgc(black);
  pxLine(r.x1 + 1, r.y2 + 1, r.x2 + 1, r.y2 + 1);
  pxLine(r.x2 + 1, r.row_bottom, r.x2 + 1, r.y2 + 1);
  // The line under the tabs, open under the selected one.
  const Member* sel = nullptr;
  for (const Member& m : r.members)
    if (m.handle == r.selected && m.x2 > m.x1) sel = &m;
  pxFgc(-1);
  pxLine(r.x1 + 1, r.row_bottom + 1, r.x2 - 1, r.row_bottom + 1);
  pxFgc(light);
  if (sel) {
    pxLine(r.x1, r.row_bottom, sel->x1, r.row_bottom);
    pxLine(sel->x2, r.row_bottom, r.x2, r.row_bottom);
  } else {
    pxLine(r.x1, r.row_bottom, r.x2, r.row_bottom);
  }
  for (const Member& m : r.members) {
    if (m.x2 <= m.x1) continue;
    const bool on = &m == sel;
    const int top = on ? r.y1 : r.y1 + 3;
    pxFgc(-1);
    // Clear the old tab edges above an unselected tab.
    pxLine(m.x1, r.y1, m.x2, r.y1);
    pxLine(m.x1, r.y1 + 1, m.x2, r.y1 + 1);
    pxLine(m.x1, r.y1 + 2, m.x2, r.y1 + 2);
    if (!on) pxLine(m.x1, r.row_bottom + 1, m.x2, r.row_bottom + 1);
    pxFgc(m.active > 0 ? light : dark);
    pxLine(m.x1, r.row_bottom - (on ? 0 : 1), m.x1, top + 2);
    pxLine(m.x1 + 1, top + 1, m.x1 + 2, top);
    pxLine(m.x1 + 2, top, m.x2 - 2, top);
    pxFgc(dark);
    pxLine(m.x2 - 1, top + 1, m.x2 - 1, r.row_bottom - (on ? 0 : 1));
    pxFgc(black);
    pxLine(m.x2, top + 2, m.x2, r.row_bottom - (on ? 0 : 1));
    pxDot(m.x2 - 1, top + 1);
    if (on) {
      pxFgc(-1);
      pxLine(m.x1 + 1, r.row_bottom, m.x2 - 2, r.row_bottom);
    }
  }
}

int Button_W(const Element& b) {
  if (b.has_picture) return b.picture.width + 6;
  if (!b.text.empty()) return std::max(60, screen::Text_Width(b.text, 0x1000) + 16);
  return 22;
}
int Button_H(const Element& b) {
  if (b.has_picture) return b.picture.height + 6;
  return 22;
}

void Draw_Button(const Element& b) {
  SaveDrawing keep;
  const int w = Button_W(b), h = Button_H(b);
  const int x1 = b.x1, y1 = b.y1, x2 = b.x1 + w - 1, y2 = b.y1 + h - 1;
  if (b.snapped_face.size() == static_cast<std::size_t>(w) * h) {
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) screen::Put_Pixel(x1 + c, y1 + r, b.snapped_face[static_cast<std::size_t>(r) * w + c]);
    return;
  }
  const bool pressed = b.action_state != 0;
  if (pressed)
    look::Sunken_Box(x1, y1, x2, y2);
  else
    look::Raised_Box(x1, y1, x2, y2);
  const int off = pressed ? 1 : 0;
  int colour = b.active < 0 ? Nearest_RGB_Color(160, 160, 160) : 0;
  if (b.has_picture && b.picture.bits && b.picture.bytes_per_row > 0) {
    if (b.active >= 0) {
      if (b.picture.bits == kTick) colour = Nearest_RGB_Color(0, 128, 0);
      if (b.picture.bits == kCross) colour = Nearest_RGB_Color(192, 0, 0);
      if (b.picture.bits == kQuestion) colour = Nearest_RGB_Color(0, 0, 160);
    }
    pxFgc(colour);
    for (int r = 0; r < b.picture.height; ++r)
      for (int c = 0; c < b.picture.width; ++c) {
        const unsigned char byte = b.picture.bits[r * b.picture.bytes_per_row + c / 8];
        if ((byte >> (7 - c % 8)) & 1) pxDot(x1 + 3 + c + off, y1 + 3 + r + off);
      }
  } else if (!b.text.empty()) {
    pxFgc(colour);
    pxSFnt(0x1000);
    pxBTxt(x1 + off, y1 + off, x2 + off, y2 + off, b.text.c_str(), static_cast<int>(b.text.size()), 210);
  }
}

std::string Float_Text(const Element& f) {
  if (!f.value) return {};
  char buf[64];
  std::snprintf(buf, sizeof buf, f.format.empty() ? "%g" : f.format.c_str(), *f.value);
  std::string s = buf;
  return s;
}

void Float_Box(const Element& f, int& x1, int& y1, int& x2, int& y2) {
  x1 = f.x1;
  y1 = f.y1;
  x2 = f.x1 + 8 * std::max(1, f.width_chars) + 9;
  y2 = f.y1 + 19;
}

void Draw_Float(const Element& f) {
  SaveDrawing keep;
  int x1, y1, x2, y2;
  Float_Box(f, x1, y1, x2, y2);
  look::Field_Box(x1, y1, x2, y2, f.active >= 0);
  const std::string text = Float_Text(f);
  pxFgc(f.active < 0 ? Nearest_RGB_Color(128, 128, 128) : 0);
  pxView(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
  screen::Draw_Text(x1 + 5, y1 + 14, text, 0, screen::Rgb_Of(f.active < 0 ? Nearest_RGB_Color(128, 128, 128) : 0));
}

// The selected entry of an option field (none when the selection is outside the entries).
void Draw_Option(const Element& f) {
  SaveDrawing keep;
  int x1, y1, x2, y2;
  Float_Box(f, x1, y1, x2, y2);
  look::Field_Box(x1, y1, x2, y2, f.active >= 0);
  const int chosen = f.selection ? *f.selection : -1;
  if (chosen < 0 || chosen >= static_cast<int>(f.options.size())) return;
  const auto& [text, colour] = f.options[static_cast<std::size_t>(chosen)];
  const int shown = f.active < 0 ? Nearest_RGB_Color(128, 128, 128) : colour;
  pxView(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
  screen::Draw_Text(x1 + 5, y1 + 14, text, 0, screen::Rgb_Of(shown));
}

void Draw_Element(int handle) {
  const Element* e = Get(handle);
  if (!e) return;
  switch (e->kind) {
    case Kind::kRegister: Draw_Register(*e); break;
    case Kind::kArea: Paint_Area(handle); break;
    case Kind::kVSlider:
    case Kind::kHSlider: Draw_Slider(*e); break;
    case Kind::kButton: Draw_Button(*e); break;
    case Kind::kFloat: Draw_Float(*e); break;
    case Kind::kOption: Draw_Option(*e); break;
    case Kind::kEscape: break;
  }
}

void Scroll_Area_To(int handle, int sx, int sy, bool repaint) {
  Element* a = Get(handle);
  if (!a) return;
  sx = std::clamp(sx, 0, Range_X(*a));
  sy = std::clamp(sy, 0, Range_Y(*a));
  const bool changed = sx != a->sx || sy != a->sy;
  a->sx = sx;
  a->sy = sy;
  if (!changed) return;
  if (repaint)
    Paint_Area(handle);
  else
    for (const int sl : {a->vslider, a->hslider})
      if (const Element* e = Get(sl)) Draw_Slider(*e);
}

void Call_Idle() {
  Sheets& all = All();
  if (all.sometimes) all.sometimes();
  if (all.always && all.always_on) all.always();
}

// Next event of the sheet editor; calls the idle functions while waiting.
bool Wait(screen::Event& e) {
  const bool idle = All().sometimes || (All().always && All().always_on);
  for (;;) {
    if (screen::Next_Input(e, idle ? 100 : -1)) return true;
    if (!idle || screen::Input_Exhausted()) return false;
    Call_Idle();
  }
}

int Edit_Number_Field(int handle) {
  Element* f = Get(handle);
  if (!f || !f->value) return 0;
  double value = *f->value;
  const int go_on = Short_Edit_Float(f->x1, f->y1, f->format.c_str(), &value);
  if (f->stepped) value = std::clamp(value, f->minimum, f->maximum);
  f = Get(handle);
  if (!f) return go_on;
  *f->value = value;
  Draw_Float(*f);
  return go_on;
}

// The slider's thumb follows the mouse while the left button is held.
void Drag_Slider(int handle, int grab) {
  for (;;) {
    screen::Event e;
    if (!screen::Next_Input(e, -1)) return;
    if (e.kind == screen::EventKind::kButtonUp && e.button == 1) return;
    if (e.kind != screen::EventKind::kMove) continue;
    const Element* sl = Get(handle);
    if (!sl) return;
    const SliderGeometry g = Geometry_Of(*sl);
    const int free = g.track_len - g.thumb_len;
    if (free <= 0) continue;
    const int pos = (g.vertical ? e.y : e.x) - grab - g.track_start;
    const int scroll = static_cast<int>(std::lround(static_cast<double>(pos) * g.range / free));
    const Element* area = Get(sl->area);
    if (!area) return;
    if (g.vertical)
      Scroll_Area_To(sl->area, area->sx, scroll, true);
    else
      Scroll_Area_To(sl->area, scroll, area->sy, true);
  }
}

void Slider_Click(int handle, int x, int y) {
  const Element* sl = Get(handle);
  if (!sl || sl->active <= 0) return;
  const SliderGeometry g = Geometry_Of(*sl);
  const Element* area = Get(sl->area);
  if (!area || g.range <= 0) return;
  const int along = g.vertical ? y : x;
  const int step = g.vertical ? area->step_y : area->step_x;
  int delta = 0;
  if (along < g.track_start) {
    delta = -std::max(1, step);
  } else if (along >= g.track_start + g.track_len) {
    delta = std::max(1, step);
  } else if (along < g.thumb_start) {
    delta = -std::max(1, g.visible - step);
  } else if (along >= g.thumb_start + g.thumb_len) {
    delta = std::max(1, g.visible - step);
  } else {
    Drag_Slider(handle, along - g.thumb_start);
    return;
  }
  const int area_handle = sl->area;
  if (g.vertical)
    Scroll_Area_To(area_handle, area->sx, area->sy + delta, true);
  else
    Scroll_Area_To(area_handle, area->sx + delta, area->sy, true);
  // Held on an arrow: the area goes on scrolling.
  screen::Event e;
  while (M_LEFT) {
    if (!screen::Next_Input(e, 80)) {
      if (screen::Input_Exhausted()) break;
      const Element* a = Get(area_handle);
      if (!a) break;
      if (g.vertical)
        Scroll_Area_To(area_handle, a->sx, a->sy + delta, true);
      else
        Scroll_Area_To(area_handle, a->sx + delta, a->sy, true);
    }
  }
}

// Wheel steps over a scrollable area (or its vertical slider).
bool Wheel(int x, int y, int steps) {
  Sheet* s = Current();
  if (!s || steps == 0) return false;
  for (int i = static_cast<int>(s->elements.size()) - 1; i >= 0; --i) {
    Element& a = s->elements[static_cast<std::size_t>(i)];
    if (a.kind == Kind::kFloat && a.active > 0 && a.stepped && a.value) {
      int x1, y1, x2, y2;
      Float_Box(a, x1, y1, x2, y2);
      if (Inside(x, y, x1, y1, x2, y2)) {
        *a.value = std::clamp(*a.value + steps * a.step, a.minimum, a.maximum);
        Draw_Float(a);
        return true;
      }
    }
    if (a.kind != Kind::kArea || a.active != 1) continue;
    const int right = a.vslider >= 0 ? a.x2 + 17 : a.x2;
    const int bottom = a.hslider >= 0 ? a.y2 + 17 : a.y2;
    if (!Inside(x, y, a.x1, a.y1, right, bottom)) continue;
    const Element* vs = Get(a.vslider);
    const Element* hs = Get(a.hslider);
    if (vs && vs->active > 0 && Range_Y(a) > 0) {
      const int step = vs->speed > 0 ? std::max(1, static_cast<int>(vs->speed * Visible_H(a))) : 3 * a.step_y;
      Scroll_Area_To(i, a.sx, a.sy - steps * step, true);
    } else if (hs && hs->active > 0 && Range_X(a) > 0) {
      const int step = hs->speed > 0 ? std::max(1, static_cast<int>(hs->speed * Visible_W(a))) : 3 * a.step_x;
      Scroll_Area_To(i, a.sx - steps * step, a.sy, true);
    }
    return true;
  }
  return false;
}

// Escape area under the mouse that reports moves, or -1.
int Move_Area_At(int x, int y) {
  Sheet* s = Current();
  if (!s) return -1;
  for (int i = static_cast<int>(s->elements.size()) - 1; i >= 0; --i) {
    const Element& a = s->elements[static_cast<std::size_t>(i)];
    if (a.kind == Kind::kEscape && a.active > 0 && a.move_events && Inside(x, y, a.x1, a.y1, a.x2, a.y2))
      return i;
  }
  return -1;
}

bool Press_Button(int handle) {
  Element* b = Get(handle);
  if (!b) return false;
  b->action_state = 1;
  Draw_Button(*b);
  bool inside = true;
  screen::Event e;
  while (M_LEFT) {
    if (!screen::Next_Input(e, -1)) break;
    b = Get(handle);
    if (!b) return false;
    const bool now = Inside(M_XPOS, M_YPOS, b->x1, b->y1, b->x1 + Button_W(*b) - 1, b->y1 + Button_H(*b) - 1);
    if (now != inside) {
      inside = now;
      b->action_state = inside ? 1 : 0;
      Draw_Button(*b);
    }
  }
  b = Get(handle);
  if (!b) return false;
  b->action_state = 0;
  Draw_Button(*b);
  return inside;
}

// A left button press at (x, y): gives true and the result when the editor is to return.
bool Click(int x, int y, int& result) {
  Sheet* s = Current();
  const int n = static_cast<int>(s->elements.size());
  // Sliders, buttons and fields lie above the areas.
  for (int i = n - 1; i >= 0; --i) {
    const Element& e = s->elements[static_cast<std::size_t>(i)];
    if (e.kind == Kind::kVSlider || e.kind == Kind::kHSlider) {
      const SliderGeometry g = Geometry_Of(e);
      if (Inside(x, y, g.x1, g.y1, g.x2, g.y2)) {
        Slider_Click(i, x, y);
        return false;
      }
    } else if (e.kind == Kind::kButton && e.active > 0 &&
               Inside(x, y, e.x1, e.y1, e.x1 + Button_W(e) - 1, e.y1 + Button_H(e) - 1)) {
      if (!Press_Button(i)) return false;
      const Element* b = Get(i);
      if (b && b->help) {
        Helpview(b->help_topic.c_str());
        return false;
      }
      result = b ? b->id : 0;
      return true;
    } else if (e.kind == Kind::kOption && e.active > 0) {
      int x1, y1, x2, y2;
      Float_Box(e, x1, y1, x2, y2);
      if (Inside(x, y, x1, y1, x2, y2)) {
        // The entries as a menu at the mouse; a choice selects the entry.
        std::vector<MenueEntry> entries;
        for (const auto& option : e.options)
          entries.push_back({option.first.c_str(), nullptr, 1, nullptr, nullptr});
        Menue menu{e.width_chars, 0, static_cast<int>(entries.size()), entries.data()};
        const int chosen = entries.empty() ? 0 : Menue_Manager(&menu);
        Element* f = Get(i);
        if (chosen < 1 || !f) return false;
        if (f->selection) *f->selection = chosen - 1;
        Draw_Option(*f);
        result = f->id;
        return true;
      }
    } else if (e.kind == Kind::kFloat && e.active > 0) {
      int x1, y1, x2, y2;
      Float_Box(e, x1, y1, x2, y2);
      if (Inside(x, y, x1, y1, x2, y2)) {
        // Wait for the release, then edit; with the auto mode Tab and Enter go on to the next
        // field of the sheet.
        screen::Event ev;
        while (M_LEFT && screen::Next_Input(ev, -1)) {
        }
        int handle = i;
        for (;;) {
          const int go_on = Edit_Number_Field(handle);
          const Element* f = Get(handle);
          result = f ? f->id : 0;
          if (!go_on || !Current()->float_auto) break;
          int next = -1;
          for (int k = 1; k <= n && next < 0; ++k) {
            const Element& c = s->elements[static_cast<std::size_t>((handle + k) % n)];
            if (c.kind == Kind::kFloat && c.active > 0) next = (handle + k) % n;
          }
          if (next < 0 || next == handle) break;
          handle = next;
        }
        return true;
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    Element& r = s->elements[static_cast<std::size_t>(i)];
    if (r.kind != Kind::kRegister) continue;
    for (const Member& m : r.members) {
      if (m.active > 0 && m.x2 > m.x1 && Inside(x, y, m.x1, r.y1, m.x2, r.row_bottom)) {
        r.selected = m.handle;
        Draw_Register(r);
        result = m.id;
        return true;
      }
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    const Element& e = s->elements[static_cast<std::size_t>(i)];
    if (e.kind == Kind::kEscape && e.active > 0 && Inside(x, y, e.x1, e.y1, e.x2, e.y2)) {
      result = e.id;
      return true;
    }
  }
  if (s->has_click_outside && !Inside(x, y, s->x1, s->y1, s->x2, s->y2)) {
    result = s->click_outside;
    return true;
  }
  return false;
}

}  // namespace

// ----- the sheets -----------------------------------------------------------------------

namespace {

// Without a screen base the sheets are kept on the whole screen.
void Forget_Screen_Base() {
  All().base_x1 = 0;
  All().base_y1 = 0;
  All().base_x2 = -1;
  All().base_y2 = -1;
}

}  // namespace

void Init_Prop_Sheets() {
  All().stack.clear();
  All().no_frame_next = false;
  Forget_Screen_Base();
}

void Exit_Prop_Sheets() {
  while (!All().stack.empty()) Undefine_Prop_Sheet();
  Forget_Screen_Base();
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
  All().base_x1 = std::min(x1, x2);
  All().base_y1 = std::min(y1, y2);
  All().base_x2 = std::max(x1, x2);
  All().base_y2 = std::max(y1, y2);
}

void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
  if (!x1 || !y1 || !x2 || !y2) return;
  const Sheets& a = All();
  const int bx1 = a.base_x2 >= a.base_x1 ? a.base_x1 : 0;
  const int by1 = a.base_y2 >= a.base_y1 ? a.base_y1 : 0;
  const int bx2 = a.base_x2 >= a.base_x1 ? a.base_x2 : NPIXEL_X - 1;
  const int by2 = a.base_y2 >= a.base_y1 ? a.base_y2 : NPIXEL_Y - 1;
  int dx = 0, dy = 0;
  if (*x2 > bx2) dx = bx2 - *x2;
  if (*x1 + dx < bx1) dx = bx1 - *x1;
  if (*y2 > by2) dy = by2 - *y2;
  if (*y1 + dy < by1) dy = by1 - *y1;
  *x1 += dx;
  *x2 += dx;
  *y1 += dy;
  *y2 += dy;
}

void Set_NoFrameFlag_to_Next_PropSheet() { All().no_frame_next = true; }

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int, const char* title, int, int) {
  Sheets& all = All();
  Sheet sheet;
  sheet.x1 = std::min(x1, x2);
  sheet.y1 = std::min(y1, y2);
  sheet.x2 = std::max(x1, x2);
  sheet.y2 = std::max(y1, y2);
  sheet.framed = frame != 0 && !all.no_frame_next;
  all.no_frame_next = false;
  sheet.title = title ? title : "";
  // What lies under the sheet comes back when it is undefined.
  Save_Screen_Rectangle(sheet.x1, sheet.y1, sheet.x2 + 3, sheet.y2 + 3);
  sheet.saved_screen = Grafik_Mode_Active() != 0;
  all.stack.push_back(std::move(sheet));
  const Sheet& s = all.stack.back();
  SaveDrawing keep;
  if (s.framed) {
    look::Sheet_Frame(s.x1, s.y1, s.x2, s.y2, s.title);
  } else {
    pxFgc(-1);
    pxRect(s.x1, s.y1, s.x2, s.y2);
  }
  return static_cast<int>(all.stack.size()) - 1;
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
  SaveDrawing keep;
  look::Sheet_Frame(x1, y1, x2, y2, "");
}

void Activate_Prop_Sheet() {
  Sheet* s = Current();
  if (!s) return;
  s->active = true;
  for (int i = 0; i < static_cast<int>(s->elements.size()); ++i) Draw_Element(i);
  pxFlsh();
}

void Undefine_Prop_Sheet() {
  Sheets& all = All();
  if (all.stack.empty()) return;
  const bool saved = all.stack.back().saved_screen;
  all.stack.pop_back();
  if (saved) Restore_Screen_Rectangle();
  pxFlsh();
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = Current();
  if (!s) return;
  s->dx = dx;
  s->dy = dy;
  // Sheets stay where they were defined.
  if (dx) *dx = 0;
  if (dy) *dy = 0;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  if (dx) *dx = 0;
  if (dy) *dy = 0;
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int mode) {
  if (!text) return;
  int fg;
  pxQFgc(&fg);
  screen::Draw_Text(x, y, text, font, screen::Rgb_Of(mode == 2 ? 0 : fg));
}

void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2) {
  SaveDrawing keep;
  if (style == 0) {
    pxFgc(0);
    pxLine(x1, y1, x2, y2);
    return;
  }
  const bool horizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
  pxFgc(Nearest_RGB_Color(128, 128, 128));
  pxLine(x1, y1, x2, y2);
  pxFgc(15);
  if (horizontal)
    pxLine(x1, y1 + 1, x2, y2 + 1);
  else
    pxLine(x1 + 1, y1, x2 + 1, y2);
}

void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int fill) {
  SaveDrawing keep;
  if (fill) {
    pxFgc(15);
    pxRect(x1, y1, x2, y2);
  }
  if (kind > 2)
    look::Sunken_Frame(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  else
    look::Thin_Frame(x1, y1, x2, y2);
}

// ----- elements --------------------------------------------------------------------------

namespace {
int Add(Element e) {
  Sheet* s = Current();
  if (!s) return -1;
  s->elements.push_back(std::move(e));
  const int handle = static_cast<int>(s->elements.size()) - 1;
  if (s->active) Draw_Element(handle);
  return handle;
}
}  // namespace

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int row_bottom) {
  Element e(Kind::kRegister);
  e.x1 = std::min(x1, x2);
  e.x2 = std::max(x1, x2);
  e.y1 = std::min(y1, y2);
  e.y2 = std::max(y1, y2);
  e.row_bottom = std::clamp(row_bottom, e.y1, e.y2);
  return Add(std::move(e));
}

int Add_Member_to_Register(int reg, int x1, int x2, int active, int id) {
  Sheet* s = Current();
  Element* r = Get(reg);
  if (!s || !r || r->kind != Kind::kRegister) return -1;
  const int handle = s->next_member++;
  r->members.push_back({handle, std::min(x1, x2), std::max(x1, x2), active, id});
  if (s->active) Draw_Register(*r);
  return handle;
}

void Set_Selected_Register_Member(int member) {
  Sheet* s = Current();
  if (!s) return;
  for (Element& r : s->elements) {
    if (r.kind != Kind::kRegister) continue;
    bool mine = member == 0 && !r.members.empty();
    for (const Member& m : r.members) mine = mine || m.handle == member;
    if (!mine) continue;
    r.selected = member;
    if (s->active) Draw_Register(r);
  }
}

int Selected_Register_Member() {
  Sheet* s = Current();
  if (!s) return 0;
  for (const Element& r : s->elements)
    if (r.kind == Kind::kRegister) return r.selected;
  return 0;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int active, int id) {
  Element e(Kind::kEscape);
  e.x1 = std::min(x1, x2);
  e.x2 = std::max(x1, x2);
  e.y1 = std::min(y1, y2);
  e.y2 = std::max(y1, y2);
  e.active = active;
  e.id = id;
  return Add(std::move(e));
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
  if (Element* e = Get(area); e && e->kind == Kind::kEscape) e->move_events = on != 0;
}

void Set_ClickOutsideEvent_to_PS(int id) {
  if (Sheet* s = Current()) {
    s->click_outside = id;
    s->has_click_outside = true;
  }
}

void Set_Windows_OK_Button(int id) {
  if (Sheet* s = Current()) {
    s->ok_id = id;
    s->has_ok = true;
  }
}

void Set_Windows_Break_Button(int id) {
  if (Sheet* s = Current()) {
    s->break_id = id;
    s->has_break = true;
  }
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int active, int, int step_x,
                              int step_y, ScrollPaintFunction paint, int user, int frame) {
  Element e(Kind::kArea);
  e.x1 = std::min(x1, x2);
  e.x2 = std::max(x1, x2);
  e.y1 = std::min(y1, y2);
  e.y2 = std::max(y1, y2);
  e.active = active;
  e.step_x = std::max(1, step_x);
  e.step_y = std::max(1, step_y);
  e.paint = paint;
  e.user = user;
  e.frame = frame;
  return Add(std::move(e));
}

namespace {
int Add_Slider(int area, Kind kind) {
  Element* a = Get(area);
  if (!a || a->kind != Kind::kArea) return -1;
  Element e{kind};
  e.area = area;
  const int handle = Add(std::move(e));
  a = Get(area);
  if (a) (kind == Kind::kVSlider ? a->vslider : a->hslider) = handle;
  return handle;
}
}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, Kind::kVSlider); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, Kind::kHSlider); }

void Set_VSlider_Speed(int slider, double speed, double) {
  if (Element* e = Get(slider)) e->speed = std::max(0.0, speed);
}
void Set_HSlider_Speed(int slider, double speed, double) {
  if (Element* e = Get(slider)) e->speed = std::max(0.0, speed);
}

void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y) {
  const Element* a = Get(area);
  if (scroll_x) *scroll_x = a ? a->sx : 0;
  if (scroll_y) *scroll_y = a ? a->sy : 0;
}

void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y) {
  const Element* a = Get(area);
  if (!a || a->kind != Kind::kArea) return;
  Scroll_Area_To(area, scroll_x, scroll_y, false);
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
  Element* a = Get(area);
  if (!a || a->kind != Kind::kArea) return;
  a->x1 = std::min(x1, x2);
  a->x2 = std::max(x1, x2);
  a->y1 = std::min(y1, y2);
  a->y2 = std::max(y1, y2);
  Scroll_Area_To(area, a->sx, a->sy, false);
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
  Element* a = Get(area);
  if (!a || a->kind != Kind::kArea) return;
  a->content_w = std::max(0, width);
  a->content_h = std::max(0, height);
  // The position stays within the new size.
  a->sx = std::clamp(a->sx, 0, Range_X(*a));
  a->sy = std::clamp(a->sy, 0, Range_Y(*a));
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
  if (Element* a = Get(area); a && a->kind == Kind::kArea) a->frame = flag;
}

void Change_Activity_PS(int handle, int state) {
  Element* e = Get(handle);
  Sheet* s = Current();
  if (!e || !s) return;
  e->active = state;
  if (s->active && (e->kind != Kind::kArea || state == 1)) Draw_Element(handle);
}

int ActivState_of_Button_PS(int handle) {
  const Element* e = Get(handle);
  return e ? e->active : 0;
}

int Add_Single_Button_to_PS(int x, int y, int active, int id, const char* text,
                            const ButtonPicture* picture, int) {
  Element e(Kind::kButton);
  e.x1 = x;
  e.y1 = y;
  e.active = active;
  e.id = id;
  e.text = text ? text : "";
  if (picture && picture->width > 0 && picture->height > 0 && picture->width <= 2000 &&
      picture->height <= 2000) {
    e.has_picture = true;
    e.picture = *picture;
    if (picture->bits && picture->bytes_per_row > 0) {
      e.picture_bits.assign(picture->bits,
                            picture->bits + static_cast<std::size_t>(picture->bytes_per_row) * picture->height);
      e.picture.bits = e.picture_bits.data();
    } else {
      e.picture.bits = nullptr;
    }
    // Keep the faces of the symbolic buttons recognisable for their colours.
    if (picture == SYMBOLIC_OK_RASTER || picture == SYMBOLIC_BREAK_RASTER || picture == SYMBOLIC_HELP_RASTER)
      e.picture.bits = picture->bits;
  }
  return Add(std::move(e));
}

int Add_Help_to_PS(int x, int y, int active, int, int, const char* topic) {
  const int handle = Add_Single_Button_to_PS(x, y, active, 0, nullptr, SYMBOLIC_HELP_RASTER, 0);
  if (Element* e = Get(handle)) {
    e->help = true;
    e->help_topic = topic ? topic : "";
  }
  return handle;
}

void Set_Comment_to_Button_PS(int button, const char* comment) {
  if (Element* e = Get(button)) e->comment = comment ? comment : "";
}

void Change_Action_State_PS(int button, int state) {
  Element* e = Get(button);
  if (!e || e->kind != Kind::kButton) return;
  e->action_state = state;
  if (Current()->active) Draw_Button(*e);
}

void Reset_Button_Frame(int button) {
  Element* e = Get(button);
  if (e && e->kind == Kind::kButton && Current()->active) Draw_Button(*e);
}

void Snap_Colored_Layout_of_Single_Button(int button) {
  Element* e = Get(button);
  if (!e || e->kind != Kind::kButton || !Grafik_Mode_Active()) return;
  const int w = Button_W(*e), h = Button_H(*e);
  screen::Flush_Cairo();
  e->snapped_face.resize(static_cast<std::size_t>(w) * h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      e->snapped_face[static_cast<std::size_t>(r) * w + c] = Screen_Pixel(e->x1 + c, e->y1 + r);
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
  const Element* e = Get(button);
  if (!e) return;
  int w = 20, h = 20;
  if (e->kind == Kind::kButton) {
    w = Button_W(*e);
    h = Button_H(*e);
  }
  msStCu(e->x1 + w / 2 + dx, e->y1 + h / 2 + dy);
}

int Add_Float_to_PS(int x, int y, int width, const char* format, int active, int id, double* value) {
  Element e(Kind::kFloat);
  e.x1 = x;
  e.y1 = y;
  e.width_chars = std::clamp(width, 1, 60);
  e.format = format ? format : "%g";
  e.active = active;
  e.id = id;
  e.value = value;
  return Add(std::move(e));
}

int Add_Option_Field_to_PS(int x, int y, int width, int active, int id, int* selection) {
  Element e(Kind::kOption);
  e.x1 = x;
  e.y1 = y;
  e.width_chars = std::clamp(width, 1, 60);
  e.active = active;
  e.id = id;
  e.selection = selection;
  return Add(std::move(e));
}

int Fill_Stringlist_of_PS(int field, const char* text, int colour) {
  Element* e = Get(field);
  if (!e || e->kind != Kind::kOption) return -1;
  e->options.emplace_back(text ? text : "", colour);
  if (Current()->active) Draw_Option(*e);
  return static_cast<int>(e->options.size());
}

void Add_SingleStep_to_Float(int field, double minimum, double step, double maximum) {
  Element* e = Get(field);
  if (!e || e->kind != Kind::kFloat) return;
  e->stepped = true;
  e->minimum = std::min(minimum, maximum);
  e->maximum = std::max(minimum, maximum);
  e->step = step;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode() {
  if (Sheet* s = Current()) s->float_auto = true;
}

void Set_CallSometimesFunc_to_PS(void (*function)()) { All().sometimes = function; }
void Define_Call_Allways_Function(void (*function)()) { All().always = function; }
void Activate_Call_Allways_Function(int on) { All().always_on = on != 0; }

namespace {

// The comment of the button under the resting mouse, in a box below the pointer.
class Tooltip {
 public:
  ~Tooltip() { Hide(); }
  int button() const { return button_; }
  void Show(int button, int x, int y) {
    const Element* b = Get(button);
    if (!b || b->comment.empty()) return;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
      const auto nl = b->comment.find('\n', start);
      lines.push_back(b->comment.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
      if (nl == std::string::npos) break;
      start = nl + 1;
    }
    int w = 0;
    for (const auto& l : lines) w = std::max(w, screen::Text_Width(l, 0x1000));
    const int h = static_cast<int>(lines.size()) * 13 + 6;
    int x1 = x, y1 = y + 20;
    x1 = std::clamp(x1, 5, std::max(5, NPIXEL_X - w - 16));
    if (y1 + h > NPIXEL_Y - 5) y1 = std::max(5, y - h - 5);
    const int x2 = x1 + w + 10, y2 = y1 + h;
    SaveDrawing keep;
    Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(-10);
    pxRect(x1, y1, x2, y2);
    pxFgc(0);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    for (std::size_t i = 0; i < lines.size(); ++i)
      screen::Draw_Text(x1 + 5, y1 + 13 * static_cast<int>(i + 1), lines[i], 0x1000, 0);
    pxFlsh();
    button_ = button;
  }
  void Hide() {
    if (button_ < 0) return;
    Restore_Screen_Rectangle();
    pxFlsh();
    button_ = -1;
  }

 private:
  int button_ = -1;
};

// The active button with a comment under the mouse, or -1.
int Commented_Button_At(int x, int y) {
  Sheet* s = Current();
  if (!s) return -1;
  for (int i = static_cast<int>(s->elements.size()) - 1; i >= 0; --i) {
    const Element& b = s->elements[static_cast<std::size_t>(i)];
    if (b.kind == Kind::kButton && b.active > 0 && !b.comment.empty() &&
        Inside(x, y, b.x1, b.y1, b.x1 + Button_W(b) - 1, b.y1 + Button_H(b) - 1))
      return i;
  }
  return -1;
}

}  // namespace

int Edit_Prop_Sheet() {
  if (!Current()) return -1;
  pxFlsh();
  Tooltip tip;
  for (;;) {
    screen::Event e;
    if (!Wait(e)) {
      if (screen::Input_Exhausted()) return -1;
      continue;
    }
    Sheet* s = Current();
    if (!s) return -1;
    const int under = e.kind == screen::EventKind::kMove && !M_LEFT ? Commented_Button_At(e.x, e.y) : -1;
    if (under != tip.button() || e.kind != screen::EventKind::kMove) tip.Hide();
    if (under >= 0 && under != tip.button()) tip.Show(under, e.x, e.y);
    switch (e.kind) {
      case screen::EventKind::kButtonDown: {
        if (e.button != 1) {
          // The right button counts for the areas that report moves (the views watch it).
          const int area = Move_Area_At(e.x, e.y);
          if (area >= 0) return Get(area)->id;
          break;
        }
        int result = 0;
        if (Click(e.x, e.y, result)) return result;
        break;
      }
      case screen::EventKind::kMove: {
        if (M_LEFT) break;
        const int area = Move_Area_At(e.x, e.y);
        if (area >= 0) return Get(area)->id;
        break;
      }
      case screen::EventKind::kWheel:
        if (!Wheel(e.x, e.y, e.wheel)) {
          const int area = Move_Area_At(e.x, e.y);
          if (area >= 0) return Get(area)->id;
        }
        break;
      case screen::EventKind::kKey: {
        const int key = hitkey();
        if (key == 13 && s->has_ok) {
          getkey();
          return s->ok_id;
        }
        if (key == 27 && s->has_break) {
          getkey();
          return s->break_id;
        }
        const int area = Move_Area_At(M_XPOS, M_YPOS);
        if (area >= 0) return Get(area)->id;  // the key stays for the view
        if (key >= 0) getkey();
        break;
      }
      default:
        break;
    }
  }
}
