// Framebuffer, colours and the pixel primitives.
#include "platform/zuzivazevu/graphics.h"

#include <mutex>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/screen_state.h"
#include "platform/zuzivazevu/terminal_text.h"

int NPIXEL_X = 0;
int NPIXEL_Y = 0;
int BLACK_CI = 0;
int WHITE_CI = 15;
int MENUE_CI = -1;
int BUTTON_CI = -1;

namespace screen {

State& Screen() {
  static State state;
  return state;
}

namespace {

constexpr std::uint32_t kTrueColour = 0x1000000;

constexpr std::uint32_t kPalette16[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xC0C0C0,
    0x808080, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

std::uint32_t Palette(int index) {
  if (index < 16) return kPalette16[index];
  if (index < 232) {
    const int i = index - 16;
    const int steps[6] = {0, 51, 102, 153, 204, 255};
    return (steps[i / 36] << 16) | (steps[(i / 6) % 6] << 8) | steps[i % 6];
  }
  const int g = 8 + (index - 232) * 10;
  return (g << 16) | (g << 8) | g;
}

// The environment colours, as a plain engineering program shows them.
std::uint32_t Environment_Colour(int index) {
  switch (index) {
    case -1: return 0xD4D0C8;   // sheet background
    case -2: return 0xFFFFFF;   // field background
    case -3: return 0x808080;   // shadow
    case -4: return 0xFFFFFF;   // light edge
    case -5: return 0x404040;   // dark edge
    case -6: return 0x808080;   // disabled text
    case -7: return 0x0A246A;   // title bar
    case -8: return 0xFFFFFF;   // title text
    case -9: return 0x0000C0;   // highlighted text
    case -10: return 0xFFFFE1;  // tooltip
    case -21: return 0xFFFBF0;  // frame colour of sketches
    default: return 0xD4D0C8;
  }
}

bool Inside_Clip(int x, int y) {
  const State& s = Screen();
  return x >= s.clip.x1 && x <= s.clip.x2 && y >= s.clip.y1 && y <= s.clip.y2 && x >= 0 &&
         y >= 0 && x < s.width && y < s.height;
}

// What a drawing call walks, for the tests: every pixel it visits counts, and the most of one
// call (with the calls it makes) is kept.
struct PixelWalk {
  long long current = 0, most = 0;
  int depth = 0;
};

PixelWalk& Walk() {
  static PixelWalk walk;
  return walk;
}

// Held by every drawing call: the outermost one starts the count and keeps its most.
class WalkScope {
 public:
  WalkScope() {
    if (Walk().depth++ == 0) Walk().current = 0;
  }
  ~WalkScope() {
    if (--Walk().depth == 0) Walk().most = std::max(Walk().most, Walk().current);
  }
  WalkScope(const WalkScope&) = delete;
  WalkScope& operator=(const WalkScope&) = delete;
};

// Wide integers for the products of line walks whose ends lie anywhere in the range of int.
__extension__ typedef __int128 Wide;

// The pixels that may be set: the view rectangle within the framebuffer, in wide integers so
// that a primitive's coordinates can be compared with it without overflow.
struct Box {
  std::int64_t x1, y1, x2, y2;
  bool Empty() const { return x1 > x2 || y1 > y2; }
  bool Holds(std::int64_t x, std::int64_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

Box Drawable() {
  const State& s = Screen();
  return {std::max<std::int64_t>(s.clip.x1, 0), std::max<std::int64_t>(s.clip.y1, 0),
          std::min<std::int64_t>(s.clip.x2, s.width - 1), std::min<std::int64_t>(s.clip.y2, s.height - 1)};
}

// A coordinate of a primitive held within the range of int (the callers drop values that are
// not finite before).
int Held(double v) {
  return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// A pixel of a wide coordinate, set only when it lies in the box.
void Put_Boxed(const Box& box, std::int64_t x, std::int64_t y, std::uint32_t rgb) {
  if (box.Holds(x, y)) Put_Pixel(static_cast<int>(x), static_cast<int>(y), rgb);
}

// Line pattern: whether the n-th pixel of a line is drawn.
bool Pattern_Bit(int n) {
  const State& s = Screen();
  unsigned int pattern;
  switch (s.line_style) {
    case 0: return true;
    case 1: pattern = s.user_line; break;
    case 3: pattern = 0xFFF0F0F0u; break;  // dash-dot (12 on, gaps, 4 on)
    case 4: pattern = 0xFF00FF00u; break;  // dashed
    default: pattern = 0xCCCCCCCCu; break;  // dotted
  }
  return (pattern >> (31 - (n & 31))) & 1u;
}

// The midpoint line from (x1, y1) to (x2, y2), both ends drawn. Along the longer extent M the
// n-th pixel steps n times; across it, with the shorter extent m, floor((2 n m + M) / (2 M))
// times. Only the steps whose pixel lies in the box are walked, so that a line costs at most the
// pixels of the screen wherever its ends lie; the line pattern counts from the first end.
void Bresenham(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
  const Box box = Drawable();
  if (box.Empty()) return;
  const std::int64_t dx = std::abs(static_cast<std::int64_t>(x2) - x1);
  const std::int64_t dy = std::abs(static_cast<std::int64_t>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  const bool x_major = dx >= dy;
  const std::int64_t M = x_major ? dx : dy, m = x_major ? dy : dx;
  const std::int64_t a0 = x_major ? x1 : y1, b0 = x_major ? y1 : x1;
  const int sa = x_major ? sx : sy, sb = x_major ? sy : sx;
  const std::int64_t a_lo = x_major ? box.x1 : box.y1, a_hi = x_major ? box.x2 : box.y2;
  const std::int64_t b_lo = x_major ? box.y1 : box.x1, b_hi = x_major ? box.y2 : box.x2;
  if (M == 0) {
    if (box.Holds(x1, y1) && Pattern_Bit(0)) Put_Pixel(x1, y1, rgb);
    return;
  }
  // The steps whose longer coordinate lies in the box.
  std::int64_t first = std::max<std::int64_t>(sa > 0 ? a_lo - a0 : a0 - a_hi, 0);
  std::int64_t last = std::min<std::int64_t>(sa > 0 ? a_hi - a0 : a0 - a_lo, M);
  if (first > last) return;
  // Of those, the ones whose shorter coordinate lies in it too: the steps across grow with n.
  const auto across = [M, m](std::int64_t n) {
    return static_cast<std::int64_t>((Wide{2} * n * m + M) / (Wide{2} * M));
  };
  const std::int64_t lo = sb > 0 ? b_lo - b0 : b0 - b_hi, hi = sb > 0 ? b_hi - b0 : b0 - b_lo;
  {
    std::int64_t a = first, b = last + 1;  // the first step with across(n) >= lo
    while (a < b) {
      const std::int64_t c = a + (b - a) / 2;
      if (across(c) >= lo) b = c; else a = c + 1;
    }
    first = a;
    a = first - 1;
    b = last;  // the last step with across(n) <= hi
    while (a < b) {
      const std::int64_t c = b - (b - a) / 2;
      if (across(c) <= hi) a = c; else b = c - 1;
    }
    last = a;
  }
  if (first > last) return;
  std::int64_t q = across(first);
  std::int64_t r = static_cast<std::int64_t>((Wide{2} * first * m + M) % (Wide{2} * M));
  for (std::int64_t n = first; n <= last; ++n) {
    const std::int64_t a = a0 + sa * n, b = b0 + sb * q;
    if (Pattern_Bit(static_cast<int>(n & 31)))
      Put_Boxed(box, x_major ? a : b, x_major ? b : a, rgb);
    r += 2 * m;
    if (r >= 2 * M) {
      r -= 2 * M;
      ++q;
    }
  }
}

// Polygon fill on pixel centres (even-odd rule) with the user pattern when one is set. Rows and
// spans are cut to the box before they are walked; a corner that is not finite draws nothing.
void Fill_Polygon(int count, const double* xs, const double* ys, std::uint32_t rgb) {
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return;
  const Box box = Drawable();
  if (box.Empty()) return;
  if (count < 3) {
    for (int i = 0; i + 1 < count; ++i)
      Bresenham(Held(xs[i]), Held(ys[i]), Held(xs[i + 1]), Held(ys[i + 1]), rgb);
    if (count == 1) Put_Pixel(Held(xs[0]), Held(ys[0]), rgb);
    return;
  }
  State& s = Screen();
  double ymin = ys[0], ymax = ys[0];
  for (int i = 1; i < count; ++i) { ymin = std::min(ymin, ys[i]); ymax = std::max(ymax, ys[i]); }
  const auto within = [](double v, std::int64_t lo, std::int64_t hi) {
    return static_cast<std::int64_t>(
        std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
  };
  const std::int64_t y_start = within(std::ceil(ymin), box.y1, box.y2 + 1);
  const std::int64_t y_end = within(std::floor(ymax), box.y1 - 1, box.y2);
  std::vector<double> cuts;
  for (std::int64_t y = y_start; y <= y_end; ++y) {
    cuts.clear();
    const double yc = static_cast<double>(y);  // integer pixel rows; vertices lie on pixel centres
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      double ya = ys[i], yb = ys[j], xa = xs[i], xb = xs[j];
      if (ya == yb) continue;
      if (ya > yb) { std::swap(ya, yb); std::swap(xa, xb); }
      if (yc < ya || yc >= yb) continue;
      cuts.push_back(xa + (yc - ya) * (xb - xa) / (yb - ya));
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t k = 0; k + 1 < cuts.size(); k += 2) {
      const std::int64_t xa = within(std::ceil(cuts[k] - 1e-9), box.x1, box.x2 + 1);
      const std::int64_t xb = within(std::floor(cuts[k + 1] + 1e-9), box.x1 - 1, box.x2);
      if (s.user_fill) {
        const int row = s.fill_rows[y & 15];
        for (std::int64_t x = xa; x <= xb; ++x)
          if ((row >> (15 - (x & 15))) & 1) Put_Pixel(static_cast<int>(x), static_cast<int>(y), rgb);
      } else if (xa <= xb) {
        Fill_Span(static_cast<int>(xa), static_cast<int>(xb), static_cast<int>(y), rgb);
      }
    }
  }
  // The edges themselves belong to the polygon, as on a raster screen.
  const bool keep = s.user_fill;
  s.user_fill = false;
  const int style = s.line_style;
  s.line_style = 0;
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    if (!keep)
      Bresenham(Held(std::round(xs[i])), Held(std::round(ys[i])), Held(std::round(xs[j])),
                Held(std::round(ys[j])), rgb);
  }
  s.line_style = style;
  s.user_fill = keep;
}

std::uint32_t Current() { return Rgb_Of(Screen().fg); }

}  // namespace

std::uint32_t Rgb_Of(int colour) {
  if (colour < 0) return Environment_Colour(colour);
  if (colour & kTrueColour) return static_cast<std::uint32_t>(colour) & 0xFFFFFF;
  return Palette(colour & 0xFF);
}

void Put_Pixel(int x, int y, std::uint32_t rgb) {
  ++Walk().current;
  if (!Inside_Clip(x, y)) return;
  State& s = Screen();
  std::uint32_t& p = s.pixels[static_cast<std::size_t>(y) * s.stride + x];
  if (s.op == 3)
    p = (p ^ (rgb == 0 ? 0xFFFFFFu : rgb)) & 0xFFFFFF;
  else
    p = rgb;
}

void Fill_Span(int x1, int x2, int y, std::uint32_t rgb) {
  State& s = Screen();
  if (y < std::max(0, s.clip.y1) || y > std::min(s.height - 1, s.clip.y2)) return;
  x1 = std::max({x1, s.clip.x1, 0});
  x2 = std::min({x2, s.clip.x2, s.width - 1});
  if (x1 > x2) return;
  Walk().current += x2 - x1 + 1;
  // The span lies within the clip and the framebuffer: its pixels are set as one row.
  std::uint32_t* const row = s.pixels + static_cast<std::size_t>(y) * s.stride;
  if (s.op == 3) {
    const std::uint32_t mask = rgb == 0 ? 0xFFFFFFu : rgb;
    for (int x = x1; x <= x2; ++x) row[x] = (row[x] ^ mask) & 0xFFFFFF;
  } else {
    // The first pixels set one by one, then the row doubled by copies of what is set, which the
    // library copies many pixels at a time.
    std::uint32_t* const span = row + x1;
    const std::size_t count = static_cast<std::size_t>(x2 - x1 + 1);
    std::size_t set = std::min<std::size_t>(count, 8);
    std::fill(span, span + set, rgb);
    while (set < count) {
      const std::size_t more = std::min(set, count - set);
      std::memcpy(span + set, span, more * sizeof *span);
      set += more;
    }
  }
}

void Mark_Dirty() {
  if (Screen().surface) cairo_surface_mark_dirty(Screen().surface);
}

void Flush_Cairo() {
  if (Screen().surface) cairo_surface_flush(Screen().surface);
}

void Present() {
  State& s = Screen();
  if (!s.open || !s.backend) return;
  Flush_Cairo();
  s.backend->Present(s.pixels, s.stride * 4, s.width, s.height);
}

void Install_Backend(std::unique_ptr<Backend> backend) {
  if (!Screen().open) Screen().backend = std::move(backend);
}

}  // namespace screen

using screen::Screen;

int Grafik_Mode_Active() { return Screen().open ? 1 : 0; }

namespace {

std::recursive_mutex& Screen_Mutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace

ScreenLock::ScreenLock() { Screen_Mutex().lock(); }
ScreenLock::~ScreenLock() { Screen_Mutex().unlock(); }

int Init_Grafik_Mode() {
  screen::State& s = Screen();
  if (s.open) return 0;
  int w = 1280, h = 900;
  if (const char* size = std::getenv("DETAILS_SCREEN_SIZE")) {
    // "<width>x<height>"; from_chars refuses a number beyond int instead of wrapping it.
    const char* const end = size + std::strlen(size);
    int a = 0, b = 0;
    const auto width = std::from_chars(size, end, a);
    const auto height = width.ec == std::errc() && width.ptr < end && *width.ptr == 'x'
                            ? std::from_chars(width.ptr + 1, end, b)
                            : std::from_chars_result{size, std::errc::invalid_argument};
    if (height.ec == std::errc() && height.ptr == end && a >= 320 && b >= 200 && a <= 8192 &&
        b <= 8192) {
      w = a;
      h = b;
    }
  }
  if (!s.backend) {
    // A script in the environment drives the headless screen (tests of the whole program).
    if (const char* script = std::getenv("DETAILS_SCREEN_SCRIPT")) {
      std::string error;
      if (!Use_Headless_Screen_File(w, h, script, &error)) {
        Terminal_Printf(stderr, "no screen: %s\n", Utf8_To_Cp850(error).c_str());
        return -1;
      }
    } else {
      s.backend = screen::Make_Sdl_Backend();
    }
  }
  std::string error;
  if (!s.backend->Open(w, h, error)) {
    Terminal_Printf(stderr, "no screen: %s\n", Utf8_To_Cp850(error).c_str());
    s.backend.reset();
    return -1;
  }
  s.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
    Terminal_Printf(stderr, "no screen: framebuffer of %d x %d pixels\n", w, h);
    cairo_surface_destroy(s.surface);
    s.surface = nullptr;
    s.backend->Close();
    s.backend.reset();
    return -1;
  }
  s.pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s.surface));
  s.stride = cairo_image_surface_get_stride(s.surface) / 4;
  s.width = w;
  s.height = h;
  s.clip = {0, 0, w - 1, h - 1};
  s.open = true;
  s.fg = 0;
  s.op = 0;
  s.line_style = 0;
  s.user_fill = false;
  s.font = 0x1000;
  s.font_stack.clear();
  s.saved.clear();
  NPIXEL_X = w;
  NPIXEL_Y = h;
  BLACK_CI = 0;
  WHITE_CI = 15;
  MENUE_CI = -1;
  BUTTON_CI = -1;
  screen::Update_Font_Metrics();
  screen::Reset_Input();
  screen::Install_Message_Boxes(true);
  const std::uint32_t bg = screen::Rgb_Of(-1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.pixels[static_cast<std::size_t>(y) * s.stride + x] = bg;
  screen::Mark_Dirty();
  screen::Present();
  return 0;
}

void Exit_Grafik_Mode() {
  screen::State& s = Screen();
  if (!s.open) return;
  screen::Install_Message_Boxes(false);
  if (s.backend) s.backend->Close();
  s.backend.reset();
  cairo_surface_destroy(s.surface);
  s.surface = nullptr;
  s.pixels = nullptr;
  s.open = false;
  s.saved.clear();
}

int Nearest_RGB_Color(int red, int green, int blue) {
  red = std::clamp(red, 0, 255);
  green = std::clamp(green, 0, 255);
  blue = std::clamp(blue, 0, 255);
  return static_cast<int>(screen::kTrueColour | (red << 16) | (green << 8) | blue);
}

int Nearest_Color_Index(int red, int green, int blue) { return Nearest_RGB_Color(red, green, blue); }

int GetKVXColor(int index) {
  if (index < 0) return static_cast<int>(screen::kTrueColour | screen::Environment_Colour(index));
  return index;
}

void pxQCR(int colour, int* red, int* green, int* blue) {
  const ScreenLock screen_lock;
  const std::uint32_t rgb = screen::Rgb_Of(colour);
  if (red) *red = (rgb >> 16) & 0xFF;
  if (green) *green = (rgb >> 8) & 0xFF;
  if (blue) *blue = rgb & 0xFF;
}

void pxFgc(int colour) {
  const ScreenLock screen_lock;
  Screen().fg = colour;
}
void pxQFgc(int* colour) {
  const ScreenLock screen_lock;
  if (colour) *colour = Screen().fg;
}
void pxBgc(int colour) {
  const ScreenLock screen_lock;
  Screen().bg = colour;
}

void pxCls() {
  const ScreenLock screen_lock;
  screen::State& s = Screen();
  if (!s.open) return;
  const std::uint32_t rgb = screen::Rgb_Of(s.bg);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) s.pixels[static_cast<std::size_t>(y) * s.stride + x] = rgb;
  screen::Mark_Dirty();
}

void pxSBop(int mode) {
  const ScreenLock screen_lock;
  Screen().op = mode;
}
void pxSLn(int style) {
  const ScreenLock screen_lock;
  Screen().line_style = style;
}
void pxSULn(unsigned int pattern) {
  const ScreenLock screen_lock;
  Screen().user_line = pattern;
  Screen().line_style = 1;
}
void pxSFA(int pattern) {
  const ScreenLock screen_lock;
  if (pattern == 0) Screen().user_fill = false;
}
void pxSUFA(const int* rows) {
  const ScreenLock screen_lock;
  if (!rows) return;
  std::memcpy(Screen().fill_rows, rows, sizeof Screen().fill_rows);
  Screen().user_fill = true;
}

void pxView(int x1, int y1, int x2, int y2) {
  const ScreenLock screen_lock;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Screen().clip = {x1, y1, x2, y2};
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
  const ScreenLock screen_lock;
  const screen::Clip& c = Screen().clip;
  if (x1) *x1 = c.x1;
  if (y1) *y1 = c.y1;
  if (x2) *x2 = c.x2;
  if (y2) *y2 = c.y2;
}

int pxBuff(int mode) {
  const ScreenLock screen_lock;
  const int old = Screen().buffer_mode;
  Screen().buffer_mode = mode;
  return old;
}

void pxFlsh() {
  const ScreenLock screen_lock;
  screen::Present();
}

void pxDot(int x, int y) {
  const ScreenLock screen_lock;
  const screen::WalkScope walk;
  if (!Screen().open) return;
  screen::Put_Pixel(x, y, screen::Current());
}

void pxLine(int x1, int y1, int x2, int y2) {
  const ScreenLock screen_lock;
  const screen::WalkScope walk;
  if (!Screen().open) return;
  screen::Bresenham(x1, y1, x2, y2, screen::Current());
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
  const ScreenLock screen_lock;
  const screen::WalkScope walk;
  if (!Screen().open) return;
  if (width <= 1) {
    screen::Bresenham(x1, y1, x2, y2, screen::Current());
    return;
  }
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  const double len = std::hypot(dx, dy);
  if (len < 1e-9) {
    const double low = width / 2, high = (width - 1) / 2;
    pxRect(screen::Held(x1 - low), screen::Held(y1 - low), screen::Held(x1 + high),
           screen::Held(y1 + high));
    return;
  }
  const double h = (width - 1) / 2.0;
  const double nx = -dy / len * h, ny = dx / len * h;
  const double xs[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
  const double ys[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
  screen::State& s = Screen();
  const int style = s.line_style;
  const bool fill = s.user_fill;
  s.user_fill = false;
  s.line_style = 0;
  screen::Fill_Polygon(4, xs, ys, screen::Current());
  s.line_style = style;
  s.user_fill = fill;
}

void pxRect(int x1, int y1, int x2, int y2) {
  const ScreenLock screen_lock;
  const screen::WalkScope walk;
  if (!Screen().open) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const screen::Box box = screen::Drawable();
  x1 = static_cast<int>(std::max<std::int64_t>(x1, box.x1));
  x2 = static_cast<int>(std::min<std::int64_t>(x2, box.x2));
  y1 = static_cast<int>(std::max<std::int64_t>(y1, box.y1));
  y2 = static_cast<int>(std::min<std::int64_t>(y2, box.y2));
  const std::uint32_t rgb = screen::Current();
  const screen::State& s = Screen();
  for (int y = y1; y <= y2; ++y) {
    if (s.user_fill) {
      const int row = s.fill_rows[y & 15];
      for (int x = x1; x <= x2; ++x)
        if ((row >> (15 - (x & 15))) & 1) screen::Put_Pixel(x, y, rgb);
    } else {
      screen::Fill_Span(x1, x2, y, rgb);
    }
  }
}

void pxFill(int count, const int* xs, const int* ys) {
  const ScreenLock screen_lock;
  const screen::WalkScope walk;
  if (!Screen().open || count <= 0 || !xs || !ys) return;
  std::vector<double> dx(xs, xs + count), dy(ys, ys + count);
  screen::Fill_Polygon(count, dx.data(), dy.data(), screen::Current());
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) {
  const ScreenLock screen_lock;
  const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
  pxFill(3, xs, ys);
}

void pxCrcl(int cx, int cy, int radius) {
  const ScreenLock screen_lock;
  const screen::WalkScope walk;
  if (!Screen().open) return;
  const screen::Box box = screen::Drawable();
  const std::int64_t r = std::abs(static_cast<std::int64_t>(radius)), x0 = cx, y0 = cy;
  if (box.Empty() || x0 + r < box.x1 || x0 - r > box.x2 || y0 + r < box.y1 || y0 - r > box.y2)
    return;
  const std::uint32_t rgb = screen::Current();
  if (r <= static_cast<std::int64_t>(Screen().width) + Screen().height) {
    // The midpoint circle, eight points a step: at most about six times the radius.
    std::int64_t x = r, y = 0, err = 1 - r;
    while (x >= y) {
      const std::int64_t pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
      for (const auto& p : pts) screen::Put_Boxed(box, x0 + p[0], y0 + p[1], rgb);
      ++y;
      if (err < 0) {
        err += 2 * y + 1;
      } else {
        --x;
        err += 2 * (y - x) + 1;
      }
    }
    return;
  }
  // A circle far larger than the screen: its points on the rows and columns of the box, each
  // where it runs steeper than 45 degrees across them.
  const auto other = [r](std::int64_t d) {
    return static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<long double>(r * r - d * d))));
  };
  for (std::int64_t y = box.y1; y <= box.y2; ++y) {
    const std::int64_t d = y - y0;
    if (d < -r || d > r) continue;
    const std::int64_t x = other(d);
    if (x < std::abs(d)) continue;
    screen::Put_Boxed(box, x0 + x, y, rgb);
    screen::Put_Boxed(box, x0 - x, y, rgb);
  }
  for (std::int64_t x = box.x1; x <= box.x2; ++x) {
    const std::int64_t d = x - x0;
    if (d < -r || d > r) continue;
    const std::int64_t y = other(d);
    if (y < std::abs(d)) continue;
    screen::Put_Boxed(box, x, y0 + y, rgb);
    screen::Put_Boxed(box, x, y0 - y, rgb);
  }
}

void pxArc(int extent_a, int extent_b, int cx, int cy, int x1, int y1, int x2, int y2, int mode) {
  const ScreenLock screen_lock;
  const screen::WalkScope walk;
  (void)mode;
  if (!Screen().open) return;
  // A quadratic curve from (x1, y1) to (x2, y2) whose middle lies extent_a beyond the chord's
  // middle, on the side away from (cx, cy) when the centre is off the chord. The second extent
  // (the half chord the caller computed) is implied by the two ends.
  (void)extent_b;
  const double mx = (static_cast<double>(x1) + x2) / 2.0, my = (static_cast<double>(y1) + y2) / 2.0;
  double nx = -(static_cast<double>(y2) - y1), ny = static_cast<double>(x2) - x1;
  const double nlen = std::hypot(nx, ny);
  if (nlen < 1e-9) return;
  nx /= nlen;
  ny /= nlen;
  if ((mx - cx) * nx + (my - cy) * ny < 0) { nx = -nx; ny = -ny; }
  const double px = mx + 2.0 * extent_a * nx, py = my + 2.0 * extent_a * ny;
  int lx = x1, ly = y1;
  for (int i = 1; i <= 24; ++i) {
    const double t = i / 24.0;
    double x = (1 - t) * (1 - t) * x1 + 2 * (1 - t) * t * px + t * t * x2;
    double y = (1 - t) * (1 - t) * y1 + 2 * (1 - t) * t * py + t * t * y2;
    const int ix = screen::Held(std::round(x)), iy = screen::Held(std::round(y));
    screen::Bresenham(lx, ly, ix, iy, screen::Current());
    lx = ix;
    ly = iy;
  }
}

void pxMask(int x1, int y1, int x2, int y2, const void* bits, int format) {
  const ScreenLock screen_lock;
  const screen::WalkScope walk;
  if (!Screen().open || !bits) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const auto* b = static_cast<const unsigned char*>(bits);
  const std::uint32_t rgb = screen::Current();
  const screen::Box box = screen::Drawable();
  const std::int64_t w = static_cast<std::int64_t>(x2) - x1 + 1, h = static_cast<std::int64_t>(y2) - y1 + 1;
  // Only the rows on the screen are read and drawn.
  const std::int64_t first = std::max<std::int64_t>(0, box.y1 - y1);
  const std::int64_t last = std::min<std::int64_t>(h - 1, box.y2 - y1);
  for (std::int64_t r = first; r <= last; ++r) {
    unsigned int row;
    int bitsw;
    if (format == 2) {
      row = (static_cast<unsigned int>(b[2 * r]) << 8) | b[2 * r + 1];
      bitsw = 16;
    } else {
      row = b[r];
      bitsw = 8;
    }
    for (int c = 0; c < w && c < bitsw; ++c)
      if ((row >> (bitsw - 1 - c)) & 1u) screen::Put_Boxed(box, x1 + std::int64_t{c}, y1 + r, rgb);
  }
}

int pxQSvR(int x1, int y1, int x2, int y2) {
  const ScreenLock screen_lock;
  const int w = std::abs(x2 - x1) + 1, h = std::abs(y2 - y1) + 1;
  return w * h * 4;
}

void pxSvRc(int x1, int y1, int x2, int y2, void* buffer) {
  const ScreenLock screen_lock;
  screen::State& s = Screen();
  if (!s.open || !buffer) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  screen::Flush_Cairo();
  auto* out = static_cast<std::uint32_t*>(buffer);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      *out++ = (x >= 0 && y >= 0 && x < s.width && y < s.height)
                   ? s.pixels[static_cast<std::size_t>(y) * s.stride + x]
                   : 0;
}

void pxStRc(int x1, int y1, int x2, int y2, const void* buffer) {
  const ScreenLock screen_lock;
  screen::State& s = Screen();
  if (!s.open || !buffer) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const auto* in = static_cast<const std::uint32_t*>(buffer);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x, ++in)
      if (x >= 0 && y >= 0 && x < s.width && y < s.height)
        s.pixels[static_cast<std::size_t>(y) * s.stride + x] = *in;
  screen::Mark_Dirty();
}

namespace screen {

void Filled_Framed_Box(int x1, int y1, int x2, int y2, int fill) {
  pxFgc(fill);
  pxRect(x1, y1, x2, y2);
  pxFgc(0);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

}  // namespace screen

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  screen::State& s = Screen();
  if (!s.open) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  screen::State::Saved saved{x1, y1, x2, y2, {}};
  saved.pixels.resize(static_cast<std::size_t>(pxQSvR(x1, y1, x2, y2)) / 4);
  pxSvRc(x1, y1, x2, y2, saved.pixels.data());
  s.saved.push_back(std::move(saved));
}

void Restore_Screen_Rectangle() {
  screen::State& s = Screen();
  if (!s.open || s.saved.empty()) return;
  const auto& saved = s.saved.back();
  pxStRc(saved.x1, saved.y1, saved.x2, saved.y2, saved.pixels.data());
  s.saved.pop_back();
}

void Restore_Screen_Area() { Restore_Screen_Rectangle(); }

long long Most_Pixels_Walked() { return screen::Walk().most; }
void Reset_Pixels_Walked() { screen::Walk().most = 0; }

std::uint32_t Screen_Pixel(int x, int y) {
  const screen::State& s = Screen();
  if (!s.open || x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
  screen::Flush_Cairo();
  return s.pixels[static_cast<std::size_t>(y) * s.stride + x] & 0xFFFFFF;
}
