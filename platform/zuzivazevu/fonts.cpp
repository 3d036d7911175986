// Screen fonts and texts: pango on the framebuffer, with the DejaVu fonts of the system.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <string>

#include "codepage/codepage.h"
#include "codepage/font_symbols.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/screen_state.h"

int RFONT_HEIGHT = 13;
int RFONT_WIDTH = 7;
int RFONT_SPACE = 15;

namespace screen {
namespace {

struct FontSpec {
  const char* family;
  int pixel_size;
  bool bold;
  bool fixed;       // drawn cell by cell, cell_width pixels a character
  int cell_width;
  int height;       // the font's nominal height (RFONT_HEIGHT)
  int ascent;       // base line below the top of a line
  bool subpixel = false;  // glyphs at their exact advances, not rounded to whole pixels
};

FontSpec Spec_Of(int code) {
  const bool bold = (code & 0x10000) != 0;
  switch (code & 0xFFFF) {
    case 0:
    case 0x1001: return {"DejaVu Sans Mono", 12, bold, true, 8, 14, 11};
    case 0x1002: return {"DejaVu Sans", 8, bold, false, 0, 10, 8};
    case 0x1003: return {"DejaVu Sans", 11, true, false, 0, 13, 10};
    // The page font: narrow enough for the texts that pages set side by side at fixed pixel
    // positions ("Die Schnittgrößen enthalten den Anteil aus" in the 202 pixels before the text
    // beside it), so its glyphs keep their exact advances.
    default: return {"DejaVu Sans Condensed", 10, bold, false, 0, 13, 10, true};
  }
}

cairo_font_options_t* Font_Options() {
  static cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    return o;
  }();
  return options;
}

PangoLayout* Layout_For(cairo_t* cr, const FontSpec& face, const std::string& utf8) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), Font_Options());
  pango_context_set_round_glyph_positions(pango_layout_get_context(layout), !face.subpixel);
  pango_layout_context_changed(layout);
  PangoFontDescription* desc = pango_font_description_from_string(face.family);
  pango_font_description_set_absolute_size(desc, face.pixel_size * PANGO_SCALE);
  pango_font_description_set_weight(desc, face.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
  return layout;
}

cairo_t* Measure_Context() {
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
  static cairo_t* cr = cairo_create(surface);
  return cr;
}

// Line breaks and tabs are drawn as spaces: a screen text is one line. The fonts' symbol bytes
// are drawn (and measured) as their symbols.
std::string Printable(const std::string& cp850) {
  std::string s = cp850;
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return Cp850_Symbols_To_Utf8(s);
}

void Show(cairo_t* cr, int x, int y, const FontSpec& face, const std::string& utf8) {
  PangoLayout* layout = Layout_For(cr, face, utf8);
  const int baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
  cairo_move_to(cr, x, y - baseline);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

}  // namespace

void Draw_Text_Turned(int px, int py, double angle, int dx, int dy, const std::string& cp850, int font,
                      std::uint32_t rgb) {
  State& s = Screen();
  if (!s.open || cp850.empty()) return;
  const FontSpec face = Spec_Of(font);
  Flush_Cairo();
  const int cx1 = std::max(0, s.clip.x1), cy1 = std::max(0, s.clip.y1);
  const int cx2 = std::min(s.width - 1, s.clip.x2), cy2 = std::min(s.height - 1, s.clip.y2);
  if (cx2 < cx1 || cy2 < cy1) return;
  cairo_t* cr = cairo_create(s.surface);
  cairo_rectangle(cr, cx1, cy1, cx2 - cx1 + 1, cy2 - cy1 + 1);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
  cairo_translate(cr, px, py);
  // Angles count counter-clockwise on the screen, whose y runs downward.
  if (angle != 0.0) cairo_rotate(cr, -angle);
  Note_Drawn_Text(Printable(cp850));
  if (face.fixed) {
    for (std::size_t i = 0; i < cp850.size(); ++i) {
      const std::string one = Printable(cp850.substr(i, 1));
      if (one != " ") Show(cr, dx + static_cast<int>(i) * face.cell_width, dy, face, one);
    }
  } else {
    Show(cr, dx, dy, face, Printable(cp850));
  }
  cairo_destroy(cr);
  Mark_Dirty();
}

void Draw_Text(int x, int y, const std::string& cp850, int font, std::uint32_t rgb) {
  Draw_Text_Turned(x, y, 0.0, 0, 0, cp850, font, rgb);
}

int Text_Width(const std::string& cp850, int font) {
  const FontSpec face = Spec_Of(font);
  if (face.fixed) return static_cast<int>(cp850.size()) * face.cell_width;
  if (cp850.empty()) return 0;
  PangoLayout* layout = Layout_For(Measure_Context(), face, Printable(cp850));
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  g_object_unref(layout);
  return w;
}

int Font_Height(int font) { return Spec_Of(font).height; }
int Font_Ascent(int font) { return Spec_Of(font).ascent; }

int Font_Average_Width(int font) {
  const FontSpec face = Spec_Of(font);
  if (face.fixed) return face.cell_width;
  // A font's face follows from its code and the bold bit alone: each is measured once.
  static std::mutex lock;
  static std::map<int, int> measured;
  const int key = font & 0x1FFFF;
  const std::lock_guard<std::mutex> hold(lock);
  const auto known = measured.find(key);
  if (known != measured.end()) return known->second;
  static const std::string sample = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const int width = std::max(1, (Text_Width(sample, font) + static_cast<int>(sample.size()) / 2) /
                                    static_cast<int>(sample.size()));
  measured.emplace(key, width);
  return width;
}

void Update_Font_Metrics() {
  const int font = Screen().font;
  RFONT_HEIGHT = Font_Height(font);
  RFONT_WIDTH = Font_Average_Width(font);
  RFONT_SPACE = RFONT_HEIGHT + 2;
}

}  // namespace screen

using screen::Screen;

namespace {

std::string Text_Of(const char* text, int length) {
  if (!text || length <= 0) return {};
  std::string s(text, static_cast<std::size_t>(length));
  const auto nul = s.find('\0');
  if (nul != std::string::npos) s.resize(nul);
  return s;
}

// The top left corner of a text of the given size aligned in the box by the code.
void Align(int x1, int y1, int x2, int y2, int width, int height, int ascent, int code, int& x,
           int& baseline) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int horizontal = 0, vertical = 1;
  if (code == 0xC0) {
    horizontal = 8;
    vertical = 2;
  } else if (code >= 200 && code < 232) {
    horizontal = (code - 200) & 24;
    vertical = (code - 200) & 7;
  } else {
    x = x1;
    baseline = y2;
    return;
  }
  if (horizontal == 8)
    x = (x1 + x2 - width) / 2;
  else if (horizontal == 24 || horizontal == 16)
    x = x2 - width;
  else
    x = x1;
  if (vertical == 4)
    baseline = y1 + ascent;
  else if (vertical == 2)
    baseline = (y1 + y2 - height) / 2 + ascent;
  else
    baseline = y2;
}

}  // namespace

void Init_RFont() {
  Screen().font = 0x1000;
  Screen().font_stack.clear();
  screen::Update_Font_Metrics();
}

void Pop_RFont(int font) {
  Screen().font_stack.push_back(Screen().font);
  Screen().font = font;
  screen::Update_Font_Metrics();
}

void Push_RFont() {
  auto& stack = Screen().font_stack;
  if (stack.empty()) return;
  Screen().font = stack.back();
  stack.pop_back();
  screen::Update_Font_Metrics();
}

void pxSFnt(int font) {
  const ScreenLock screen_lock;
  Screen().font = font;
  screen::Update_Font_Metrics();
}

int pxQFnt() {
  const ScreenLock screen_lock;
  return Screen().font;
}

void pxText(int x, int y, const char* text, int length) {
  const ScreenLock screen_lock;
  screen::Draw_Text(x, y, Text_Of(text, length), Screen().font, screen::Rgb_Of(Screen().fg));
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int align) {
  const ScreenLock screen_lock;
  const std::string s = Text_Of(text, length);
  const int font = Screen().font;
  // Direction codes: the text starts at (x1, y2) and runs up (256), to the left (512) or down
  // (1024).
  if (align == 256 || align == 512 || align == 1024) {
    const double angle = align == 256 ? std::numbers::pi / 2 : align == 512 ? std::numbers::pi : -std::numbers::pi / 2;
    screen::Draw_Text_Turned(x1, y2, angle, 0, 0, s, font, screen::Rgb_Of(Screen().fg));
    return;
  }
  int x = 0, baseline = 0;
  Align(x1, y1, x2, y2, screen::Text_Width(s, font), screen::Font_Height(font),
        screen::Font_Ascent(font), align, x, baseline);
  screen::Draw_Text(x, baseline, s, font, screen::Rgb_Of(Screen().fg));
}

void pxQTxX(const char* text, int length, int x, int y, int* xs, int* ys) {
  const ScreenLock screen_lock;
  const std::string s = Text_Of(text, length);
  const int font = Screen().font;
  const int w = screen::Text_Width(s, font);
  const int ascent = screen::Font_Ascent(font), h = screen::Font_Height(font);
  const int corner_x[4] = {x, x + w, x + w, x};
  const int corner_y[4] = {y - ascent, y - ascent, y - ascent + h, y - ascent + h};
  for (int i = 0; i < 4; ++i) {
    if (xs) xs[i] = corner_x[i];
    if (ys) ys[i] = corner_y[i];
  }
}

// The graphic texts use the proportional font scaled to the character height.
namespace {
int Graphic_Font() {
  const float h = Screen().gt_height;
  if (h < 10.0f) return 0x1002;
  return 0x1000;
}
}  // namespace

void pxExpF(float factor) {
  const ScreenLock screen_lock;
  Screen().gt_expansion = factor;
}
void pxSpac(float spacing) {
  const ScreenLock screen_lock;
  Screen().gt_spacing = spacing;
}
void pxChH(float height) {
  const ScreenLock screen_lock;
  Screen().gt_height = height;
}
void pxOrnt(float angle, int) {
  const ScreenLock screen_lock;
  Screen().gt_angle = angle;
}

void pxQGTX(const char* text, int length, float* xs, float* ys, float* xe, float* ye) {
  const ScreenLock screen_lock;
  const std::string s = Text_Of(text, length);
  const int font = Graphic_Font();
  // Drawn unscaled and unrotated (pxGBTt), so it is measured so as well.
  const float w = static_cast<float>(screen::Text_Width(s, font));
  const float h = static_cast<float>(screen::Font_Height(font));
  const float cx[4] = {0, w, w, 0}, cy[4] = {0, 0, h, h};
  for (int i = 0; i < 4; ++i) {
    if (xs) xs[i] = cx[i];
    if (ys) ys[i] = cy[i];
    if (xe) xe[i] = cx[i];
    if (ye) ye[i] = cy[i];
  }
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int align) {
  const ScreenLock screen_lock;
  // Aligned in the box as pxBTxt does, turned by the orientation about the box's centre.
  const std::string s = Text_Of(text, length);
  const int font = Graphic_Font();
  const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  int x = 0, baseline = 0;
  Align(x1 - cx, y1 - cy, x2 - cx, y2 - cy, screen::Text_Width(s, font), screen::Font_Height(font),
        screen::Font_Ascent(font), align, x, baseline);
  screen::Draw_Text_Turned(cx, cy, Screen().gt_angle, x, baseline, s, font, screen::Rgb_Of(Screen().fg));
}

// The font, display and desktop libraries keep caches for the whole run, which the leak checker
// of the sanitizer build would report as leaks of the program; its statistics of them stay off
// standard error, which the programs keep for their own messages (a leak is still reported).
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libpango\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n"
         "leak:libharfbuzz.so\n"
         "leak:libdbus-1.so\n"
         "leak:libX11.so\n"
         "leak:libxcb\n"
         "leak:libSDL2\n";
}
