// Colour, fill, dash and mark records of a graphic block, with the lightness shift of the colour
// records and its use for screen colours.
#include <algorithm>
#include <cmath>

#include "drawings/plot_graphics.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// The cast truncates toward zero, so the half is added with the value's sign: 127.5 gives 128 and
// -2.5 gives -3.
int Round_Half_Away(double v) { return static_cast<int>(v >= 0.0 ? v + 0.5 : v - 0.5); }

// The stored colour stays unshifted and the shift is applied while writing: 20 percent multiplies
// the lightness by 1.2. Without extended records nothing is written, though the callers have
// already stored their values.
void Write_Colour(const char* format, const int* colour, double shift) {
  if (!Plot_State.extended_records) return;
  int r = 0, g = 0, b = 0;
  Shift_Lightness(colour[0], colour[1], colour[2], 1.0 + shift / 100.0, &r, &g, &b);
  Fprintf_If_Open(Plot_State.print_list, format, r, g, b);
}

void Keep(int* colour, int red, int green, int blue) {
  colour[0] = red;
  colour[1] = green;
  colour[2] = blue;
}

constexpr const char* kFirstFormat = "50 %d %d %d\n";
constexpr const char* kSecondFormat = "51 %d %d %d\n";

// Shifts in separate channels, then has the platform pick the nearest colour it can show.
int Shifted_Screen_Colour(int packed, double q) {
  int r = 0, g = 0, b = 0, sr = 0, sg = 0, sb = 0;
  Unpack_RGB(packed, &r, &g, &b);
  Shift_Lightness(r, g, b, q, &sr, &sg, &sb);
  return Nearest_RGB_Color(sr, sg, sb);
}

}  // namespace

// Converts to hue, saturation and lightness, scales the lightness by q and converts back, so hue
// and saturation are kept.
void Shift_Lightness(int red, int green, int blue, double q, int* out_red, int* out_green,
                     int* out_blue) {
  const double R = red / 255.0, G = green / 255.0, B = blue / 255.0;
  const double max = std::max({R, G, B}), min = std::min({R, G, B});
  const double L = (max + min) / 2.0;
  double H = 0.0, S = 0.0;
  // Black and greys skip the hue and keep saturation 0; this also avoids dividing by a zero delta.
  if (L > 0.0) {
    const double delta = max - min;
    if (delta > 0.0) {
      S = max + min <= 1.0 ? delta / (max + min) : delta / (2.0 - max - min);
      const double rc = (max - R) / delta, gc = (max - G) / delta, bc = (max - B) / delta;
      // The hue is counted in sixths of a turn from the largest channel, with the smallest
      // deciding the side. For (255, 128, 0) red is largest and blue smallest, giving 1 - 0.498 =
      // 0.502 sixths.
      if (R == max)
        H = G == min ? 5.0 + bc : 1.0 - gc;
      else if (G == max)
        H = B == min ? 1.0 + rc : 3.0 - bc;
      else
        H = R == min ? 3.0 + gc : 5.0 - rc;
      H /= 6.0;
    }
  }
  const double Lq = L * q;
  // v becomes the largest channel and m the smallest. (255, 128, 0) has L = 0.5 and S = 1; with q
  // = 0.5, Lq is 0.25, v is 0.5 and m is 0, and the result is (128, 64, 0).
  const double v = Lq <= 0.5 ? Lq * (1.0 + S) : Lq + S - Lq * S;
  double r = 0.0, g = 0.0, b = 0.0;
  // A lightness scaled to zero or below ends as black, and v is not used as a divisor.
  if (v > 0.0) {
    const double m = 2.0 * Lq - v;
    const double sv = (v - m) / v;
    const double h6 = 6.0 * H;
    const int sextant = static_cast<int>(h6);
    const double fract = h6 - sextant;
    // The middle channel's distance from m or v, depending on whether it rises or falls within the
    // sextant.
    const double vsf = v * sv * fract;
    const double mid1 = m + vsf, mid2 = v - vsf;
    switch (sextant) {
      case 0: r = v; g = mid1; b = m; break;
      case 1: r = mid2; g = v; b = m; break;
      case 2: r = m; g = v; b = mid1; break;
      case 3: r = m; g = mid2; b = v; break;
      case 4: r = mid1; g = m; b = v; break;
      case 5: r = v; g = m; b = mid2; break;
      default: r = R; g = G; b = B; break;  // H = 1: kept unshifted
    }
  }
  *out_red = Round_Half_Away(r * 255.0);
  *out_green = Round_Half_Away(g * 255.0);
  *out_blue = Round_Half_Away(b * 255.0);
}

void Plot_Colour_RGB(int red, int green, int blue) {
  Keep(Plot_State.first_colour, red, green, blue);
  Write_Colour(kFirstFormat, Plot_State.first_colour, Plot_State.first_shift);
}

void Plot_Colour_Packed(int packed) {
  int r = 0, g = 0, b = 0;
  Unpack_RGB(packed, &r, &g, &b);
  Plot_Colour_RGB(r, g, b);
}

// Rewrites the stored colour under the new shift, so shifts replace one another: 20 and then -20
// ends at 0.8 of the original lightness.
void Plot_Set_Lightness_Shift(double percent) {
  Plot_State.first_shift = percent;
  Write_Colour(kFirstFormat, Plot_State.first_colour, percent);
}

void Plot_Second_Colour_RGB(int red, int green, int blue) {
  Keep(Plot_State.second_colour, red, green, blue);
  Write_Colour(kSecondFormat, Plot_State.second_colour, Plot_State.second_shift);
}

void Plot_Second_Colour_Packed(int packed) {
  int r = 0, g = 0, b = 0;
  Unpack_RGB(packed, &r, &g, &b);
  Plot_Second_Colour_RGB(r, g, b);
}

// Acts on the second colour alone; the two colours have separate shifts and records.
void Plot_Set_Second_Lightness_Shift(double percent) {
  Plot_State.second_shift = percent;
  Write_Colour(kSecondFormat, Plot_State.second_colour, percent);
}

void Plot_Fill_Colour(int index) {
  // With fill colours off the index is replaced by 0, so callers need not check the setting.
  if (Plot_State.fill_colours)
    Fprintf_If_Open(Plot_State.print_list, " 20  %d\n", index);
  else
    Fprintf_If_Open(Plot_State.print_list, " 20  0\n");
}

// The count must match the number of lengths in the string. Type 0 and unknown types write a count
// of 0, the same record the charts use for solid lines.
void Plot_Dash_Type(int type) {
  const char* lengths = " ";
  int count = 0;
  switch (type) {
    case 1: count = 2; lengths = "0.1 0.1"; break;
    case 2: count = 2; lengths = "0.03 0.05"; break;
    case 3: count = 4; lengths = "0.28 0.05 0.04 0.05"; break;
    case 4: count = 2; lengths = "0.01 0.28"; break;
    default: break;
  }
  Fprintf_If_Open(Plot_State.print_list, " 38 %d %s %d\n", count, lengths, 0);
}

void Plot_Marked_Fill_Colour(int mark_number, int fill_index) {
  PlotState& s = Plot_State;
  if (!s.extended_records) return;
  // The mark number is remembered even when fill colours are off and just the plain fill record
  // follows.
  s.mark_number = mark_number;
  if (!s.fill_colours) {
    Fprintf_If_Open(s.print_list, "20 0\n");
    return;
  }
  Fprintf_If_Open(s.print_list, "61\n");
  Fprintf_If_Open(s.print_list, "62 %d\n", mark_number);
  Fprintf_If_Open(s.print_list, "59\n");
  Fprintf_If_Open(s.print_list, " 20  %d\n", fill_index);
  Fprintf_If_Open(s.print_list, "60\n");
}

void Plot_Mark_61() {
  if (Plot_State.extended_records) Fprintf_If_Open(Plot_State.print_list, "61\n");
}
void Plot_Mark_59() {
  if (Plot_State.extended_records) Fprintf_If_Open(Plot_State.print_list, "59\n");
}
void Plot_Mark_60() {
  if (Plot_State.extended_records) Fprintf_If_Open(Plot_State.print_list, "60\n");
}

int Pack_RGB(int red, int green, int blue) {
  // Red takes the lowest byte and channels outside 0 to 255 are clamped, so one cannot spill into
  // the next: (255, 128, 0) gives 255 + 32768 = 33023.
  return std::clamp(red, 0, 255) + 256 * std::clamp(green, 0, 255) +
         65536 * std::clamp(blue, 0, 255);
}

void Unpack_RGB(int packed, int* red, int* green, int* blue) {
  // A null pointer skips that channel, and bits above the third byte are ignored.
  if (red) *red = packed & 0xFF;
  if (green) *green = (packed >> 8) & 0xFF;
  if (blue) *blue = (packed >> 16) & 0xFF;
}

int Lighten_Screen_Colour(int packed, double percent) {
  return Shifted_Screen_Colour(packed, 1.0 + percent / 100.0);
}

int Darken_Screen_Colour(int packed, double percent) {
  // A percentage above 100 makes the factor negative, which ends as black.
  return Shifted_Screen_Colour(packed, 1.0 - percent / 100.0);
}
