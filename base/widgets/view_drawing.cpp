// Drawing of a scroll view and its items, with the built-in masks and the shared measures.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/widgets/scroll_view.h"
#include "base/widgets/text_box_editor.h"
#include "base/widgets/view_internal.h"
#include "platform/zizuviverav/screen_images.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace view_detail {
namespace {

constexpr int kMaxFieldText = 511;
constexpr unsigned int kDottedLine = 0xaaaaaaaau;

// A mask of 16-bit rows stored high byte first.
template <std::size_t N>
struct MaskBytes {
  unsigned char bytes[2 * N];
};

template <std::size_t N>
constexpr MaskBytes<N> Rows(const std::uint16_t (&rows)[N]) {
  MaskBytes<N> m{};
  for (std::size_t i = 0; i < N; ++i) {
    m.bytes[2 * i] = static_cast<unsigned char>(rows[i] >> 8);
    m.bytes[2 * i + 1] = static_cast<unsigned char>(rows[i] & 0xFF);
  }
  return m;
}

constexpr std::uint16_t kTickedRows[] = {0xFFF8, 0xFFF8, 0xC018, 0xC058, 0xC0D8, 0xD1D8, 0xDB98,
                                         0xDF18, 0xCE18, 0xC418, 0xC018, 0xFFF8, 0xFFF8};
constexpr std::uint16_t kEmptyBoxRows[] = {0xFFF8, 0xFFF8, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018,
                                           0xC018, 0xC018, 0xC018, 0xC018, 0xFFF8, 0xFFF8};
constexpr std::uint16_t kRadioOnRows[] = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC630, 0xCF30,
                                          0xCF30, 0xC630, 0x6060, 0x70E0, 0x3FC0, 0x0F00};
constexpr std::uint16_t kRadioOffRows[] = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC030, 0xC030,
                                           0xC030, 0xC030, 0x6060, 0x70E0, 0x3FC0, 0x0F00};
constexpr std::uint16_t kDownRows[] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8,
                                       0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8};
constexpr std::uint16_t kUpRows[] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8F88,
                                     0x9FC8, 0xBFE8, 0x8008, 0x8008, 0x8008, 0xFFF8};
constexpr std::uint16_t kMarkerRows[] = {0x0000, 0x1F00, 0x3F80, 0x7FC0, 0x7FC0, 0x7FC0,
                                         0x7FC0, 0x7FC0, 0x3F80, 0x1F00, 0x0000};

constexpr auto kTicked = Rows(kTickedRows);
constexpr auto kEmptyBox = Rows(kEmptyBoxRows);
constexpr auto kRadioOn = Rows(kRadioOnRows);
constexpr auto kRadioOff = Rows(kRadioOffRows);
constexpr auto kDown = Rows(kDownRows);
constexpr auto kUp = Rows(kUpRows);
constexpr auto kMarker = Rows(kMarkerRows);

int Even(int w) { return w + (w & 1); }

// Some part of the rectangle lies outside the view.
bool Culled(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom) {
  return std::min(x1, x2) < left || std::min(y1, y2) < top || std::max(x1, x2) > right ||
         std::max(y1, y2) > bottom;
}

void Text_At(int x, int y, const std::string& text) {
  pxText(x, y, text.c_str(), static_cast<int>(text.size()));
}

// A text in its font and colour; bold draws it again one pixel to the right.
void Styled_Text(int x, int y, const std::string& text, int font, int colour, int style) {
  Pop_RFont(font);
  pxFgc(colour);
  Text_At(x, y, text);
  if (style == 1) Text_At(x + 1, y, text);
  Push_RFont();
}

// share x background + (1 - share) x text colour, each channel truncated.
int Blend(int background, int text, double share) {
  int br, bg, bb, tr, tg, tb;
  pxQCR(background, &br, &bg, &bb);
  pxQCR(text, &tr, &tg, &tb);
  return Nearest_RGB_Color(static_cast<int>(share * br + (1 - share) * tr),
                           static_cast<int>(share * bg + (1 - share) * tg),
                           static_cast<int>(share * bb + (1 - share) * tb));
}

void Dotted_Frame(int x1, int y1, int x2, int y2, int colour) {
  pxFgc(colour);
  pxSULn(kDottedLine);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  pxSLn(0);
}

void Draw_Mask(int x1, int y1, int x2, int y2, ViewMask mask, int colour) {
  pxFgc(colour);
  pxMask(x1, y1, x2, y2, Mask_Bits(mask), 2);
}

struct Place {
  int left, top, right, bottom;  // the view on the screen
  int sx, sy;                    // scroll position
  int background;
  int X(int x) const { return left + x - sx; }
  int Y(int y) const { return top + y - sy; }
};

void Draw_Check_Or_Radio(const ViewItem& item, const Place& p) {
  const int X = p.X(item.x1), Y = p.Y(item.y1);
  const bool enabled = Item_Enabled(item);
  const int colour = enabled ? item.colour : Colours().grey;
  const bool on =
      item.value && (item.kind == kViewCheckBox ? *item.value != 0 : *item.value == item.own_value);
  if (!item.text.empty()) Styled_Text(X, Y, item.text, item.font, colour, item.style);
  if (item.image || item.image_off) {
    Draw_TreeViewImage(on ? item.image : item.image_off, X - 13, Y - 3, colour);
  } else if (item.kind == kViewCheckBox) {
    Draw_Mask(X - 20, Y - 10, X - 8, Y + 2, on ? ViewMask::kCheckTicked : ViewMask::kCheckEmpty, colour);
  } else {
    Draw_Mask(X - 20, Y - 10, X - 9, Y + 1, on ? ViewMask::kRadioSelected : ViewMask::kRadioEmpty, colour);
  }
}

void Draw_Field(const ViewItem& item, const Place& p) {
  const int X = p.X(item.x1), Y = p.Y(item.y1);
  const bool enabled = Item_Enabled(item);
  const bool disabled_text = !enabled && item.has_text2;
  const std::string shown = disabled_text                   ? item.text2
                            : item.kind == kViewNumberField ? Number_Field_Text(item)
                                                            : Text_Field_Text(item);
  const int font = disabled_text ? 0x1000 : item.font;
  const int w = Even(Width_In_Font(shown, font));
  if (enabled) {
    pxFgc(Colours().white);
    pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
  }
  Styled_Text(X, Y, shown, font, item.colour, disabled_text ? 0 : item.style);
  Dotted_Frame(X - 7, Y - 13, X + w + 7, Y + 5, enabled ? Colours().black : Colours().grey);
}

void Draw_Option_List_Field(const ViewItem& item, const Place& p) {
  const int X = p.X(item.x1), Y = p.Y(item.y1);
  const bool enabled = Item_Enabled(item);
  const int W = Even(item.pixel_width);
  if (enabled) {
    pxFgc(Colours().white);
    pxRect(X - 6, Y - 13, X + W + 24, Y + 5);
  }
  const int sel = item.value ? *item.value : 0;
  const bool disabled_text = !enabled && item.has_text2;
  if (disabled_text || (item.options && sel >= 0 && sel < item.count)) {
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    if (cx2 > X + W + 6) pxView(cx1, cy1, X + W + 6, cy2);
    if (disabled_text) {
      Styled_Text(X, Y, item.text2, 0x1000, item.colour, 0);
    } else {
      const ListOption& o = item.options[sel];
      Styled_Text(X, Y, o.text ? o.text : "", item.font, o.colour, item.style);
    }
    pxView(cx1, cy1, cx2, cy2);
  }
  const int frame = enabled ? Colours().black : Colours().grey;
  Dotted_Frame(X - 7, Y - 13, X + W + 25, Y + 5, frame);
  Draw_Mask(X + W + 10, Y - 10, X + W + 22, Y + 2, ViewMask::kDropDownArrow, frame);
}

void Draw_Bitmap_List_Field(const ViewItem& item, const Place& p) {
  const int X = p.X(item.x1), Y = p.Y(item.y1);
  const int W = Even(item.cell_width) + 20;
  const int H = item.cell_height + 5 + (item.cell_height % 2 == 0 ? 1 : 0);
  if (Culled(X, Y, X + W, Y + H, p.left, p.top, p.right, p.bottom)) return;
  const bool enabled = Item_Enabled(item);
  if (enabled) {
    pxFgc(Colours().white);
    pxRect(X, Y, X + W, Y + H);
  }
  const int frame = enabled ? Colours().black : Colours().grey;
  Dotted_Frame(X, Y, X + W, Y + H, frame);
  Draw_Mask(X + W - 15, Y + 3, X + W - 3, Y + 15, ViewMask::kDropDownArrow, frame);
  const int sel = item.value ? *item.value : 0;
  const int sx = enabled ? 0 : item.cell_width;
  pxDrawPartialTransparentDIB(item.text.c_str(), sx, sel * item.cell_height, sx + item.cell_width - 1,
                              sel * item.cell_height + item.cell_height - 1, X + 3, Y + 3,
                              X + item.cell_width + 2, Y + item.cell_height + 2, 201, -1, 255, 255, 255);
}

void Draw_Bitmap_Button(const ViewItem& item, const Place& p) {
  const int X1 = p.X(item.x1), Y1 = p.Y(item.y1), X2 = p.X(item.x2), Y2 = p.Y(item.y2);
  const int w = item.x2 - item.x1, h = item.y2 - item.y1;
  const int sx = Item_Enabled(item) ? w : 0;
  int r, g, b;
  pxQCR(item.colour, &r, &g, &b);
  pxDrawPartialTransparentDIB(item.text.c_str(), sx, item.source_row, sx + w - 1, item.source_row + h - 1, X1,
                              Y1, X2 - 1, Y2 - 1, 201, -1, r, g, b);
}

void Draw_Item(const ViewItem& item, const Place& p) {
  switch (item.kind) {
    case kViewText: {
      const int X = p.X(item.x1), Y = p.Y(item.y1);
      if (Y < p.top || Y > p.bottom + 12 || X > p.right) return;
      if (item.style == 2 || item.style == 3) {
        const int halo = Blend(p.background, item.colour, item.style == 2 ? 0.65 : 0.9);
        Styled_Text(X + 1, Y, item.text, item.font, halo, 0);
        Styled_Text(X, Y, item.text, item.font, item.colour, 0);
      } else {
        Styled_Text(X, Y, item.text, item.font, item.colour, item.style);
      }
      return;
    }
    case kViewLine: {
      const int X1 = p.X(item.x1), Y1 = p.Y(item.y1), X2 = p.X(item.x2), Y2 = p.Y(item.y2);
      if (Culled(X1, Y1, X2, Y2, p.left, p.top, p.right, p.bottom)) return;
      pxFgc(item.colour);
      pxLine(X1, Y1, X2, Y2);
      return;
    }
    case kViewBitmap: {
      int r, g, b;
      pxQCR(item.colour, &r, &g, &b);
      if (item.pinned)
        pxDrawTransparentDIB(item.text.c_str(), item.x1 + p.left, item.y1 + p.top, item.x2 + p.left,
                             item.y2 + p.top, 201, -1, r, g, b);
      else
        pxDrawTransparentDIB(item.text.c_str(), p.X(item.x1), p.Y(item.y1), p.X(item.x2), p.Y(item.y2), 201,
                             -1, r, g, b);
      return;
    }
    case kViewDrawingArea:
      if (item.draw) item.draw(p.X(item.x1), p.Y(item.y1), p.X(item.x2), p.Y(item.y2), item.user_data);
      return;
    case kViewPicture: {
      const int X1 = p.X(item.x1), Y1 = p.Y(item.y1), X2 = p.X(item.x2), Y2 = p.Y(item.y2);
      if (!item.picture || Culled(X1, Y1, X2, Y2, p.left, p.top, p.right, p.bottom)) return;
      pxFgc(item.colour);
      pxMask(X1, Y1, X2, Y2, item.picture->bits, item.picture->mask_format);
      return;
    }
    case kViewRotatedText: {
      const int X = p.X(item.x1), Y = p.Y(item.y1);
      const int n = static_cast<int>(item.text.size());
      Pop_RFont(item.font);
      pxFgc(item.colour);
      pxBTxt(X, Y, X, Y, item.text.c_str(), n, item.direction);
      if (item.style == 1) {
        const int dx = item.direction == 0 ? 1 : item.direction == 512 ? -1 : 0;
        const int dy = item.direction == 256 ? -1 : item.direction == 1024 ? 1 : 0;
        pxBTxt(X + dx, Y + dy, X + dx, Y + dy, item.text.c_str(), n, item.direction);
      }
      Push_RFont();
      return;
    }
    case kViewCheckBox:
    case kViewRadioButton:
      Draw_Check_Or_Radio(item, p);
      return;
    case kViewTextLink: {
      const int X = p.X(item.x1), Y = p.Y(item.y1);
      if (item.value && *item.value == item.own_value) {
        pxFgc(item.alt_colour);
        pxRect(X - 2, Y - 10, X + Width_In_Font(item.text, item.font) + 4, Y + 2);
      }
      if (Y < p.top || Y > p.bottom + 12 || X > p.right) return;
      Styled_Text(X, Y, item.text, item.font, item.colour, item.style);
      return;
    }
    case kViewNumberField:
    case kViewTextField:
      Draw_Field(item, p);
      return;
    case kViewFilledRectangle: {
      const int X1 = p.X(item.x1), Y1 = p.Y(item.y1), X2 = p.X(item.x2), Y2 = p.Y(item.y2);
      if (Culled(X1, Y1, X2, Y2, p.left, p.top, p.right, p.bottom)) return;
      pxFgc(item.colour);
      pxRect(X1, Y1, X2, Y2);
      return;
    }
    case kViewIcon: {
      const int X1 = p.X(item.x1), Y1 = p.Y(item.y1), X2 = p.X(item.x2), Y2 = p.Y(item.y2);
      if (Culled(X1, Y1, X2, Y2, p.left, p.top, p.right, p.bottom)) return;
      Draw_TreeViewImage(item.image, p.X((item.x1 + item.x2) / 2), p.Y((item.y1 + item.y2) / 2), item.colour);
      return;
    }
    case kViewOptionList:
      Draw_Option_List_Field(item, p);
      return;
    case kViewBitmapList:
      Draw_Bitmap_List_Field(item, p);
      return;
    case kViewBitmapButton:
      Draw_Bitmap_Button(item, p);
      return;
    case kViewTextBox: {
      const int X1 = p.X(item.x1), Y1 = p.Y(item.y1), X2 = p.X(item.x2), Y2 = p.Y(item.y2);
      if (item.frame) Dotted_Frame(X1, Y1, X2, Y2, Item_Enabled(item) ? Colours().black : Colours().grey);
      if (item.editor) Draw_Text_Box(item.editor, X1, Y1, X2, Y2);
      return;
    }
    default:
      return;  // hot spots and group marks draw nothing
  }
}

}  // namespace

const ViewColours& Colours() {
  static const ViewColours colours{Nearest_Color_Index(190, 190, 190), Nearest_Color_Index(0, 0, 0),
                                   Nearest_Color_Index(255, 255, 255)};
  return colours;
}

const void* Mask_Bits(ViewMask mask) {
  switch (mask) {
    case ViewMask::kCheckTicked:
      return kTicked.bytes;
    case ViewMask::kCheckEmpty:
      return kEmptyBox.bytes;
    case ViewMask::kRadioSelected:
      return kRadioOn.bytes;
    case ViewMask::kRadioEmpty:
      return kRadioOff.bytes;
    case ViewMask::kDropDownArrow:
      return kDown.bytes;
    case ViewMask::kUpArrow:
      return kUp.bytes;
    case ViewMask::kOpenListMarker:
      return kMarker.bytes;
  }
  return kEmptyBox.bytes;
}

void Screen_Origin(const ScrollViewSlot& slot, int* left, int* top) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  *left = slot.x1 + dx;
  *top = slot.y1 + dy;
}

int Width_In_Font(const char* text, int font) {
  if (!text || !*text) return 0;
  Pop_RFont(font);
  int xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
  pxQTxX(text, static_cast<int>(std::strlen(text)), 0, 0, xs, ys);
  Push_RFont();
  return xs[1] - xs[0];
}

int Width_In_Font(const std::string& text, int font) { return Width_In_Font(text.c_str(), font); }

namespace {

// The format's texts before and after its conversion for one double ("1/%-3.0f": "1/" and
// ""); false when it has none.
bool Split_Number_Format(const std::string& format, std::string* before, std::string* after) {
  for (std::size_t p = 0; p < format.size(); ++p) {
    if (format[p] != '%') continue;
    if (p + 1 < format.size() && format[p + 1] == '%') {
      ++p;
      continue;
    }
    std::size_t q = p + 1;
    while (q < format.size() && std::strchr("-+ #0123456789.lL", format[q])) ++q;
    if (q >= format.size() || !std::strchr("fFeEgG", format[q])) return false;
    *before = format.substr(0, p);
    *after = format.substr(q + 1);
    return true;
  }
  return false;
}

std::string Formatted(const std::string& format, double value) {
  char buffer[kMaxFieldText + 1];
  const int n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
  return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(std::min(n, kMaxFieldText)));
}

}  // namespace

// A value longer than its field is never cut into another number: it is shown with fewer
// decimals, else in an exponent form that fits and reads back (gives the value to its whole
// units, as the fewest decimals do), else beyond the field in the shortest form that reads back.
std::string Number_Field_Text(const ViewItem& item) {
  if (!item.number) return std::string();
  const std::string shown = Formatted(item.text, *item.number);
  const int width = item.char_width;
  if (static_cast<int>(shown.size()) <= width) return shown;
  std::string before, after;
  if (!Split_Number_Format(item.text, &before, &after)) return shown;
  // %% in the texts around the number stand for one %.
  auto plain = [](std::string t) {
    for (std::size_t at = t.find("%%"); at != std::string::npos; at = t.find("%%", at + 1)) t.erase(at, 1);
    return t;
  };
  before = plain(before);
  after = plain(after);
  const int room = width - static_cast<int>(before.size() + after.size());
  const double v = *item.number;
  if (!std::isfinite(v)) return shown;
  for (int decimals = 5; decimals >= 0; --decimals) {
    const std::string fixed = Formatted("%." + std::to_string(decimals) + "f", v);
    if (static_cast<int>(fixed.size()) <= room) return before + fixed + after;
  }
  auto reads_back = [v](const std::string& text) { return std::fabs(std::strtod(text.c_str(), nullptr) - v) <= 0.5; };
  for (int digits = 6; digits >= 0; --digits) {
    const std::string exponent = Formatted("%." + std::to_string(digits) + "e", v);
    if (static_cast<int>(exponent.size()) <= room && reads_back(exponent)) return before + exponent + after;
  }
  // Beyond the field: the whole units, or the exponent form with the fewest digits that reads
  // back where it is shorter.
  std::string shortest = Formatted("%.0f", v);
  for (int digits = 0; digits <= 17; ++digits) {
    const std::string exponent = Formatted("%." + std::to_string(digits) + "e", v);
    if (!reads_back(exponent)) continue;
    if (exponent.size() < shortest.size()) shortest = exponent;
    break;
  }
  return before + shortest + after;
}

std::string Text_Field_Text(const ViewItem& item) {
  if (!item.buffer) return std::string();
  // The length limit of a field applies to typing: the stored text is shown whole.
  const std::size_t n =
      strnlen(item.buffer, static_cast<std::size_t>(std::max({0, item.max_length, item.char_width})));
  return std::string(item.buffer, n);
}

bool Item_Enabled(const ViewItem& item) { return !item.enable || *item.enable != 0; }

void Draw_View_Items(const ScrollViewSlot& slot, int scroll_x, int scroll_y, int left, int top, int right,
                     int bottom) {
  const Place p{left, top, right, bottom, scroll_x, scroll_y, slot.background};
  for (const ViewItem* item = slot.first_item; item; item = item->next) Draw_Item(*item, p);
}

namespace {

// The background and the items of the view within its rectangle.
void Paint_Content(const ScrollViewSlot& s, int scroll_x, int scroll_y, int left, int top, int right, int bottom) {
  int colour = 0, vx1, vy1, vx2, vy2;
  pxQFgc(&colour);
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(left, top, right, bottom);
  const int buffer = pxBuff(-1);
  pxFgc(s.background);
  pxRect(left, top, right, bottom);
  Draw_View_Items(s, scroll_x, scroll_y, left, top, right, bottom);
  pxBuff(buffer);
  pxFgc(colour);
  pxView(vx1, vy1, vx2, vy2);
}

}  // namespace

void Paint_Scroll_View(int, int scroll_x, int scroll_y, int left, int top, int right, int bottom, int view) {
  const ScrollViewSlot* s = Scroll_View_Slot(view);
  if (!s || s->active != 1) return;
  if (s->frame) Draw_Funny_Area_to_PS(4, left - 2, top - 2, right + 2, bottom + 2, 0);
  Paint_Content(*s, scroll_x, scroll_y, left, top, right, bottom);
}

// The sheet drew the frame around the view and the sliders over it: a redraw of the content
// leaves both as they are.
void Redraw_View(int view) {
  const ScrollViewSlot* s = Scroll_View_Slot(view);
  if (!s || s->active != 1 || s->area == kReservedScrollView) return;
  int left = 0, top = 0, sx = 0, sy = 0;
  Screen_Origin(*s, &left, &top);
  Inquire_Scrollable_Area_PS(s->area, &sx, &sy);
  Paint_Content(*s, sx, sy, left, top, left + (s->x2 - s->x1), top + (s->y2 - s->y1));
  pxFlsh();
}

}  // namespace view_detail
