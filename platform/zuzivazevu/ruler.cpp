// The ruler bands: one horizontal or vertical band at a time, ticks from the conversions.
#include "platform/zuzivazevu/ruler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/zuzivazevu/graphics.h"

namespace {

struct Ruler {
  int sides = 0;
  int band = 7, tick = 0, minor = 4;
  int width = 17;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  LinealToPixel first_to_x = nullptr, second_to_y = nullptr;
  LinealToModel x_to_first = nullptr, y_to_second = nullptr;
};

Ruler& State() {
  static Ruler ruler;
  return ruler;
}

constexpr int kMinimumGap = 40;
constexpr int kSmallFont = 0x1002;

// One band along an axis: pixels p_lo..p_hi of the axis, the band across from c_lo to c_hi, the
// ticks growing from the side that touches the frame (c_frame).
struct Band {
  bool horizontal;
  int p_lo, p_hi;
  int c_lo, c_hi, c_frame;
};

void Tick(const Band& b, int p, int length) {
  const int inward = b.c_frame == b.c_lo ? 1 : -1;
  const int c_end = b.c_frame + inward * (length - 1);
  if (b.horizontal)
    pxLine(p, b.c_frame, p, c_end);
  else
    pxLine(b.c_frame, p, c_end, p);
}

void Label(const Band& b, int p, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", std::fabs(value) < 1e-12 ? 0.0 : value);
  const int n = static_cast<int>(std::strlen(text));
  const int away = b.c_frame == b.c_lo ? b.c_hi : b.c_lo;
  if (b.horizontal)
    pxBTxt(p + 2, std::min(away, b.c_frame), p + 60, std::max(away, b.c_frame), text, n, 200 + 0 + 2);
  else
    pxBTxt(std::min(away, b.c_frame), p + 1, std::max(away, b.c_frame), p + 12, text, n, 200 + 8 + 4);
}

void Draw_Band(const Band& b, LinealToPixel to_pixel, LinealToModel to_model) {
  const Ruler& r = State();
  pxFgc(r.band);
  if (b.horizontal)
    pxRect(b.p_lo, b.c_lo, b.p_hi, b.c_hi);
  else
    pxRect(b.c_lo, b.p_lo, b.c_hi, b.p_hi);
  double m_lo = to_model(b.p_lo), m_hi = to_model(b.p_hi);
  if (!std::isfinite(m_lo) || !std::isfinite(m_hi) || m_lo == m_hi) return;
  if (m_lo > m_hi) std::swap(m_lo, m_hi);
  const double per_unit = (b.p_hi - b.p_lo) / (m_hi - m_lo);
  const double step = Lineal_Major_Step(per_unit);
  if (step <= 0) return;
  const int minor = std::max(0, r.minor);
  const double minor_step = step / (minor + 1);
  const int band_length = std::abs(b.c_hi - b.c_lo) + 1;
  pxFgc(r.tick);
  pxSFnt(kSmallFont);
  const long long first = static_cast<long long>(std::ceil(m_lo / minor_step - 1e-9));
  const long long last = static_cast<long long>(std::floor(m_hi / minor_step + 1e-9));
  for (long long i = first; i <= last && i - first < 100000; ++i) {
    const double value = i * minor_step;
    const int p = to_pixel(value);
    if (p < b.p_lo || p > b.p_hi) continue;
    const bool major = minor == 0 || i % (minor + 1) == 0;
    Tick(b, p, major ? band_length / 2 : band_length / 4);
    if (major) Label(b, p, value);
  }
}

}  // namespace

void Set_Lineal_Type(int sides) { State().sides = sides; }

void Set_Lineal_Color(int band, int tick, int minor_ticks) {
  State().band = band;
  State().tick = tick;
  State().minor = minor_ticks;
}

void Set_Lineal_Viewport(int band_width, int x0, int y0, int x1, int y1) {
  Ruler& r = State();
  r.width = band_width;
  r.x0 = std::min(x0, x1);
  r.x1 = std::max(x0, x1);
  r.y0 = std::min(y0, y1);
  r.y1 = std::max(y0, y1);
}

void Set_Lineal_Transform(LinealToPixel first_to_x, LinealToPixel second_to_y,
                          LinealToModel x_to_first, LinealToModel y_to_second) {
  Ruler& r = State();
  r.first_to_x = first_to_x;
  r.second_to_y = second_to_y;
  r.x_to_first = x_to_first;
  r.y_to_second = y_to_second;
}

double Lineal_Major_Step(double pixels_per_unit) {
  if (!(pixels_per_unit > 0) || !std::isfinite(pixels_per_unit)) return 0;
  const double least = kMinimumGap / pixels_per_unit;
  double decade = std::pow(10.0, std::floor(std::log10(least)));
  for (int guard = 0; guard < 4; ++guard, decade *= 10)
    for (double m : {1.0, 2.0, 5.0})
      if (m * decade * pixels_per_unit >= kMinimumGap - 1e-9) return m * decade;
  return 10 * decade;
}

void Draw_Lineal() {
  const Ruler& r = State();
  if (r.x1 <= r.x0 || r.y1 <= r.y0 || r.width <= 0) return;
  if ((r.sides & 3) && r.first_to_x && r.x_to_first) {
    if (r.sides & 1)
      Draw_Band({true, r.x0, r.x1, r.y0 - r.width, r.y0 - 1, r.y0 - 1}, r.first_to_x, r.x_to_first);
    if (r.sides & 2)
      Draw_Band({true, r.x0, r.x1, r.y1 + 1, r.y1 + r.width, r.y1 + 1}, r.first_to_x, r.x_to_first);
  }
  if ((r.sides & 12) && r.second_to_y && r.y_to_second) {
    if (r.sides & 4)
      Draw_Band({false, r.y0, r.y1, r.x0 - r.width, r.x0 - 1, r.x0 - 1}, r.second_to_y,
                r.y_to_second);
    if (r.sides & 8)
      Draw_Band({false, r.y0, r.y1, r.x1 + 1, r.x1 + r.width, r.x1 + 1}, r.second_to_y,
                r.y_to_second);
  }
}
