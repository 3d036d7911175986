// Editing in place: one line of text in a white box, ended by Enter or Tab (go on to the next
// field), Esc, Shift+Tab, Up, Down or a click elsewhere.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "platform/zuzivazevu/screen_state.h"
#include "platform/zuzivazevu/sheet_look.h"

namespace {

int g_scroll_visible = 0;  // Set_Short_Edit_Text_Scrollmode for the next text edit
int g_typing_limit = 0;    // Set_Short_Edit_Text_Typing_Limit for the next text edit
TypedNumberJudge g_number_judge = nullptr;  // Set_Typed_Number_Judge

constexpr int kCell = 8;  // the fixed font's character width

enum class End { kNext, kEsc, kClick };

// What the box takes: `accept` filters the typed characters, typing stops at `max_len`
// characters (a longer text given is kept whole, it only cannot grow), and `refusal`, when set,
// gives the reason why a changed text may not leave the box (empty: it may); a text it refuses
// keeps the box open, framed red, with the reason below it, until it is mended or the edit is
// left by Esc.
struct LineRules {
  int max_len = 0;
  bool (*accept)(int) = nullptr;
  std::function<std::string(const std::string& text)> refusal;
};

constexpr int kReasonHeight = 18;

// Edits text (code page 850) in a box of `visible` characters at (x, y). The box shows the part
// of the text around the caret, from its first character while the text fits; a character
// beyond the length is refused, and the box's frame turns red until the next key.
End Edit_Line(int x, int y, std::string& text, int visible, const LineRules& rules) {
  const int x2 = x + kCell * visible + 9, y2 = y + 19;
  const std::size_t cells = static_cast<std::size_t>(std::max(1, visible));
  const std::string given = text;
  std::size_t caret = text.size();
  std::size_t first = 0;  // first shown character
  bool fresh = true;      // the first typed character replaces the whole text
  bool refused = false;   // the last typed character did not fit
  bool reason_shown = false;  // the text was refused on leaving: the line below says why
  std::string reason;         // why
  Save_Screen_Rectangle(x, y, x2, y2);
  // The line below the box (above it at the screen's bottom) with the reason.
  auto show_reason = [&] {
    if (reason_shown || reason.empty()) return;
    const int rx2 = std::min(NPIXEL_X - 1, x + 9 + kCell * static_cast<int>(reason.size()));
    const int ry1 = y2 + kReasonHeight < NPIXEL_Y ? y2 + 1 : std::max(0, y - kReasonHeight);
    const int ry2 = ry1 + kReasonHeight - 1;
    int cx1, cy1, cx2, cy2, fg;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxQFgc(&fg);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Save_Screen_Rectangle(x, ry1, rx2, ry2);
    pxFgc(Nearest_RGB_Color(220, 0, 0));
    pxRect(x, ry1, rx2, ry2);
    pxView(x, ry1, rx2, ry2);
    screen::Draw_Text(x + 5, ry1 + 13, reason, 0, 0xFFFFFF);
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(fg);
    reason_shown = true;
  };
  auto hide_reason = [&] {
    if (!reason_shown) return;
    Restore_Screen_Rectangle();
    reason_shown = false;
  };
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
  // Whether the text may leave the box; a refused one is marked and its reason shown.
  auto leaves = [&] {
    if (!rules.refusal || text == given) return true;
    const std::string why = rules.refusal(text);
    if (why.empty()) return true;
    if (why != reason) hide_reason();
    reason = why;
    refused = true;
    fresh = false;
    draw();
    show_reason();
    pxFlsh();
    return false;
  };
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
      // A text that may not leave keeps the box open: the click elsewhere is not taken.
      if (!leaves()) continue;
      screen::Unget_Input(e);
      end = End::kClick;
      break;
    }
    if (e.kind != screen::EventKind::kKey) continue;
    const int key = getkey();
    LAST_SHEET_EDIT_KEY = key;
    if (key == 27) {
      end = End::kEsc;
      break;
    }
    if (key == 13 || key == 9) {
      if (!leaves()) continue;
      end = End::kNext;
      break;
    }
    // Shift+Tab, Up and Down: this field is done; a table moves on by rows itself.
    if (key == 271 || key == 328 || key == 336) {
      if (!leaves()) continue;
      end = End::kClick;
      break;
    }
    // A character the box does not take is dropped: the text stays as it was, marked or not,
    // and the first character it takes still replaces a text not yet edited.
    const bool editing_key = key == 8 || key == 339 || key == 331 || key == 333 || key == 327 || key == 335;
    if (!editing_key && (key < 32 || key > 255 || !rules.accept(key))) continue;
    refused = false;
    hide_reason();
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
        if (fresh) {
          text.clear();
          caret = 0;
        }
        if (static_cast<int>(text.size()) < rules.max_len)
          text.insert(caret++, 1, static_cast<char>(key));
        else
          refused = true;
        break;
    }
    fresh = false;
    draw();
  }
  hide_reason();
  if (end == End::kEsc) text = given;
  Restore_Screen_Rectangle();
  pxFlsh();
  return end;
}

bool Number_Character(int c) {
  return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

bool Any_Character(int) { return true; }

const char* const kNoNumber = "Keine Zahl: Dezimalzeichen Punkt oder Komma, ohne Tausendertrennung; Esc: alter Wert"_cp;

// A number as typed: a decimal point or a single comma standing for it, nothing else behind it.
// A comma beside a point or a second comma is a thousands separator and makes no number.
bool Parse_Number(std::string text, double& value) {
  const auto commas = std::count(text.begin(), text.end(), ',');
  if (commas > 1 || (commas == 1 && text.find('.') != std::string::npos)) return false;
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
  LineRules rules;
  rules.max_len = 40;
  rules.accept = Number_Character;
  const TypedNumberJudge judge = g_number_judge;
  rules.refusal = [&](const std::string& t) -> std::string {
    double v;
    if (!Parse_Number(t, v)) return kNoNumber;
    return judge != nullptr && t != shown ? judge(value, v) : std::string();
  };
  const End end = Edit_Line(x, y, text, visible, rules);
  if (end == End::kEsc) return 0;
  // The number shown and left as it was keeps the value with all its digits; any other text
  // left the box only as a number.
  double v;
  if (text != shown && Parse_Number(text, v)) *value = v;
  return end == End::kNext ? 1 : 0;
}

int Short_Edit_Text(int x, int y, char* buffer, int length, int) {
  const int visible_wish = g_scroll_visible, typing_limit = g_typing_limit;
  g_scroll_visible = 0;
  g_typing_limit = 0;
  if (!buffer || length <= 0 || !Grafik_Mode_Active()) return 0;
  std::string text(buffer, strnlen(buffer, static_cast<std::size_t>(length)));
  // A text padded with blanks to its length is edited without them (the caret goes behind its
  // last character) and padded again to that length when it is stored.
  const std::size_t padded = text.size();
  const std::size_t last = text.find_last_not_of(' ');
  const bool is_padded = !text.empty() && text.back() == ' ';
  if (is_padded) text.erase(last == std::string::npos ? 0 : last + 1);
  const int visible = visible_wish > 0 && visible_wish < length ? visible_wish : length;
  LineRules rules;
  rules.max_len = typing_limit > 0 && typing_limit < length ? typing_limit : length;
  rules.accept = Any_Character;
  // A text within the typing limit is padded to that limit at most; a longer one keeps its own.
  const std::size_t pad_to =
      text.size() <= static_cast<std::size_t>(rules.max_len) ? std::min(padded, static_cast<std::size_t>(rules.max_len))
                                                               : padded;
  const End end = Edit_Line(x, y, text, std::max(1, visible), rules);
  if (end == End::kEsc) return 0;
  if (is_padded && text.size() < pad_to) text.append(pad_to - text.size(), ' ');
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return end == End::kNext ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode(int visible) { g_scroll_visible = visible; }

void Set_Short_Edit_Text_Typing_Limit(int characters) { g_typing_limit = characters; }

void Set_Typed_Number_Judge(TypedNumberJudge judge) { g_number_judge = judge; }
