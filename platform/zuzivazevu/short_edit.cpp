// Editing in place: one line of text in a white box, ended by Enter or Tab (go on to the next
// field), Esc, Shift+Tab, Up, Down or a click elsewhere.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "platform/zuzivazevu/screen_state.h"
#include "platform/zuzivazevu/sheet_look.h"

namespace {

int g_scroll_visible = 0;  // Set_Short_Edit_Text_Scrollmode for the next text edit

constexpr int kCell = 8;  // the fixed font's character width

enum class End { kNext, kEsc, kClick };

// Edits text (code page 850) in a box of `visible` characters at (x, y); at most max_len
// characters; `accept` filters the typed characters. The box shows the part of the text around
// the caret, from its first character while the text fits; a character beyond max_len is
// refused, and the box's frame turns red until the next key.
End Edit_Line(int x, int y, std::string& text, int max_len, int visible, bool (*accept)(int)) {
  const int x2 = x + kCell * visible + 9, y2 = y + 19;
  const std::size_t cells = static_cast<std::size_t>(std::max(1, visible));
  std::size_t caret = text.size();
  std::size_t first = 0;  // first shown character
  bool fresh = true;      // the first typed character replaces the whole text
  bool refused = false;   // the last typed character did not fit
  Save_Screen_Rectangle(x, y, x2, y2);
  auto draw = [&] {
    // The caret may stand behind the last shown character, in the box's last cell.
    if (caret < first) first = caret;
    if (caret > first + cells) first = caret - cells;
    first = std::min(first, text.size() > cells ? text.size() - cells : 0);
    int cx1, cy1, cx2, cy2, fg;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxQFgc(&fg);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    look::Field_Box(x, y, x2, y2, true);
    if (refused) {
      pxFgc(Nearest_RGB_Color(220, 0, 0));
      pxLine(x, y, x2, y);
      pxLine(x2, y, x2, y2);
      pxLine(x2, y2, x, y2);
      pxLine(x, y2, x, y);
    }
    pxView(x + 2, y + 2, x2 - 2, y2 - 2);
    const std::string shown = text.substr(first, cells);
    if (fresh && !text.empty()) {
      pxFgc(Nearest_RGB_Color(10, 36, 106));
      pxRect(x + 5, y + 3, x + 5 + kCell * static_cast<int>(shown.size()) - 1, y + 16);
      screen::Draw_Text(x + 5, y + 14, shown, 0, 0xFFFFFF);
    } else {
      screen::Draw_Text(x + 5, y + 14, shown, 0, 0);
      pxFgc(0);
      const int cx = x + 5 + kCell * static_cast<int>(caret - first);
      pxLine(cx, y + 3, cx, y + 16);
    }
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(fg);
    pxFlsh();
  };
  draw();
  End end = End::kEsc;
  for (;;) {
    screen::Event e;
    if (!screen::Next_Input(e, -1)) {
      end = End::kEsc;
      break;
    }
    if (e.kind == screen::EventKind::kButtonDown) {
      if (e.x >= x && e.x <= x2 && e.y >= y && e.y <= y2) {
        fresh = false;
        caret = std::min(text.size(), first + static_cast<std::size_t>(std::max(0, (e.x - x - 5 + kCell / 2) / kCell)));
        draw();
        continue;
      }
      screen::Unget_Input(e);
      end = End::kClick;
      break;
    }
    if (e.kind != screen::EventKind::kKey) continue;
    const int key = getkey();
    LAST_SHEET_EDIT_KEY = key;
    if (key == 13 || key == 9) {
      end = End::kNext;
      break;
    }
    if (key == 27) {
      end = End::kEsc;
      break;
    }
    // Shift+Tab, Up and Down: this field is done; a table moves on by rows itself.
    if (key == 271 || key == 328 || key == 336) {
      end = End::kClick;
      break;
    }
    refused = false;
    switch (key) {
      case 8:
        if (fresh) {
          text.clear();
          caret = 0;
        } else if (caret > 0) {
          text.erase(--caret, 1);
        }
        break;
      case 339:
        if (fresh) {
          text.clear();
          caret = 0;
        } else if (caret < text.size()) {
          text.erase(caret, 1);
        }
        break;
      case 331: if (caret > 0) --caret; break;
      case 333: if (caret < text.size()) ++caret; break;
      case 327: caret = 0; break;
      case 335: caret = text.size(); break;
      default:
        if (key >= 32 && key <= 255 && accept(key)) {
          if (fresh) {
            text.clear();
            caret = 0;
          }
          if (static_cast<int>(text.size()) < max_len)
            text.insert(caret++, 1, static_cast<char>(key));
          else
            refused = true;
        }
        break;
    }
    fresh = false;
    draw();
  }
  Restore_Screen_Rectangle();
  pxFlsh();
  return end;
}

bool Number_Character(int c) {
  return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

bool Any_Character(int) { return true; }

// A number as typed: decimal point or comma, nothing else behind it.
bool Parse_Number(std::string text, double& value) {
  std::replace(text.begin(), text.end(), ',', '.');
  const auto b = text.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  const auto e = text.find_last_not_of(' ');
  text = text.substr(b, e - b + 1);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// Width in characters of a printf format ("%8.3f": 8), or 0.
int Format_Width(const char* format) {
  if (!format) return 0;
  const char* p = std::strchr(format, '%');
  if (!p) return 0;
  ++p;
  while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') ++p;
  return std::atoi(p);
}

// The conversion of a printf format for one double, without the texts before and after it
// ("1/%-3.0f" gives "%-3.0f"); "%g" when the format holds none.
std::string Number_Conversion(const char* format) {
  const char* p = format;
  for (; *p; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    const char* q = p + 1;
    while (*q && std::strchr("-+ #0123456789.lL", *q)) ++q;
    if (*q && std::strchr("fFeEgGaA", *q)) return std::string(p, static_cast<std::size_t>(q - p + 1));
    break;
  }
  return "%g";
}

}  // namespace

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  if (!value || !Grafik_Mode_Active()) return 0;
  // Only the number is edited: texts around the conversion ("1/%-3.0f" shows "1/350") stay out
  // of the box, so that what the user types reads as a number.
  const std::string conversion = Number_Conversion(format && *format ? format : "%g");
  char buf[64];
  std::snprintf(buf, sizeof buf, conversion.c_str(), *value);
  std::string text = buf;
  const auto b = text.find_first_not_of(' ');
  const auto e = text.find_last_not_of(' ');
  text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
  const int visible = std::max({Format_Width(conversion.c_str()), static_cast<int>(text.size()), 6}) + 1;
  const std::string shown = text;
  const End end = Edit_Line(x, y, text, 40, visible, Number_Character);
  if (end == End::kEsc) return 0;
  // The number shown and left as it was keeps the value with all its digits; an unreadable
  // number leaves the value as it was.
  double v;
  if (text != shown && Parse_Number(text, v)) *value = v;
  return end == End::kNext ? 1 : 0;
}

int Short_Edit_Text(int x, int y, char* buffer, int length, int) {
  const int visible_wish = g_scroll_visible;
  g_scroll_visible = 0;
  if (!buffer || length <= 0 || !Grafik_Mode_Active()) return 0;
  std::string text(buffer, strnlen(buffer, static_cast<std::size_t>(length)));
  // A text padded with blanks to its length is edited without them (the caret goes behind its
  // last character) and padded again to that length when it is stored.
  const std::size_t padded = text.size();
  const std::size_t last = text.find_last_not_of(' ');
  const bool is_padded = !text.empty() && text.back() == ' ';
  if (is_padded) text.erase(last == std::string::npos ? 0 : last + 1);
  const int visible = visible_wish > 0 && visible_wish < length ? visible_wish : length;
  const End end = Edit_Line(x, y, text, length, std::max(1, visible), Any_Character);
  if (end == End::kEsc) return 0;
  if (is_padded && text.size() < padded) text.append(padded - text.size(), ' ');
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return end == End::kNext ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode(int visible) { g_scroll_visible = visible; }
