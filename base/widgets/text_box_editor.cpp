// The text box editor: line breaking, drawing, the cursor and the edit mode.
#include "base/widgets/text_box_editor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"

namespace {

// Wraps a zero-terminated text in the caller's buffer into display lines, draws them clipped to a
// box and edits them in place until a left click outside the box or the end of input.
// Draw_Text_Box rebuilds the line starts, and the cursor, mouse and scrolling code reads them, so
// a changed text has to be drawn again before the cursor is placed. The last start is the
// terminator's position, not a line to draw. Run_Text_Box_Edit_Mode sets the corners and the
// current editor that the helpers use.
constexpr int kLineStep = 14;
constexpr int kClipboardBytes = 5000;

// Set while the edit mode runs and null otherwise. Chars_Width chooses its way of measuring by it,
// and freeing the editor clears it so that it cannot point to a deleted object.
TextBoxEditor* g_current = nullptr;

struct BoxColours {
  int cursor, selection, fill_bar, position_bar;
};

const BoxColours& Colours() {
  // Looked up at the first call rather than at program start, when no screen is open yet.
  static const BoxColours colours{Nearest_RGB_Color(0, 0, 255), Nearest_RGB_Color(153, 180, 209),
                                  Nearest_RGB_Color(255, 140, 140), Nearest_RGB_Color(88, 199, 143)};
  return colours;
}

// Width of n characters in the current font; the fixed font of an edited box counts 8 pixels a
// character less the last gap.
int Chars_Width(const char* text, int n) {
  if (n <= 0) return 0;
  // Five characters give 8 * 5 - 3 = 37. Cursor code adds 2 to that, which puts the bar at 39,
  // just before the sixth character.
  if (g_current && g_current->font == 0) return 8 * n - 3;
  int xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
  pxQTxX(text, n, 0, 0, xs, ys);
  return xs[1] - xs[0];
}

int Line_Count(const TextBoxEditor& e) { return static_cast<int>(e.lines.size()); }

int Background_Of(const TextBoxEditor& e) { return e.item ? e.item->alt_colour : e.background; }
int Text_Colour_Of(const TextBoxEditor& e) { return e.item ? e.item->colour : e.text_colour; }

bool Has_Selection(const TextBoxEditor& e) {
  return e.selection_start >= 0 && e.selection_end > e.selection_start;
}

void Clear_Selection(TextBoxEditor& e) { e.selection_start = e.selection_end = -1; }

// Number of characters of display line k that are drawn (without its newline).
int Drawn_Chars(const TextBoxEditor& e, int k) {
  if (k < 0 || k + 1 >= Line_Count(e)) return 0;
  const int start = e.lines[static_cast<std::size_t>(k)];
  int end = e.lines[static_cast<std::size_t>(k) + 1];
  if (end > start && e.text[end - 1] == '\n') --end;
  return end - start;
}

// Display line of a text position: the last line whose start is not behind it.
int Line_Of(const TextBoxEditor& e, int position) {
  int line = 0;
  for (int k = 0; k < Line_Count(e); ++k)
    if (e.lines[static_cast<std::size_t>(k)] <= position) line = k;
  return line;
}

// Keeps the cursor before the last character, normally the final line feed, so that typing at the
// end goes in front of it. An empty text gives 0.
void Clamp_Cursor(TextBoxEditor& e) { e.cursor = std::max(0, std::min(e.cursor, e.length - 1)); }

int Base_Line(const TextBoxEditor& e, int line) { return e.y1 + 16 + kLineStep * (line - e.first_line); }

void Erase_Cursor(TextBoxEditor& e) {
  // A cursor_x of 0 means that no bar is on the screen. Draw_Text_Box sets it as well, since its
  // repaint has already covered the bar.
  if (e.cursor_x == 0) return;
  pxFgc(Background_Of(e));
  pxLine(e.cursor_x, e.cursor_y - 10, e.cursor_x, e.cursor_y + 4);
  e.cursor_x = 0;
}

void Draw_Cursor(TextBoxEditor& e) {
  Erase_Cursor(e);
  const int line = Line_Of(e, e.cursor);
  if (line < e.first_line || line > e.first_line + e.visible_lines) return;
  const int start = e.lines.empty() ? 0 : e.lines[static_cast<std::size_t>(line)];
  const int before = e.cursor - start;
  const int x = e.x1 + 7 + (before > 0 ? Chars_Width(e.text + start, before) + 2 : 0);
  const int y = Base_Line(e, line);
  pxFgc(Colours().cursor);
  pxLine(x, y - 10, x, y + 4);
  e.cursor_x = x;
  e.cursor_y = y;
}

void Draw_Bars(TextBoxEditor& e) {
  if (e.max_length > 0) {
    pxFgc(Colours().fill_bar);
    pxRect(e.x1 + 2, e.y2 - 3,
           e.x1 + 2 + static_cast<int>(static_cast<double>(e.length) / e.max_length * (e.x2 - e.x1 - 7)),
           e.y2 - 2);
  }
  // The second condition keeps the divisor m above zero. With 10 text lines, visible_lines 5 and
  // first_line 0, the bar covers 6 / 10 of the height u.
  if (Line_Count(e) > e.visible_lines && Line_Count(e) > 1) {
    const double u = e.y2 - e.y1 - 4;
    const double m = Line_Count(e) - 1;
    pxFgc(Colours().position_bar);
    pxRect(e.x2 - 3, e.y1 + 2 + static_cast<int>(e.first_line / m * u), e.x2 - 2,
           e.y1 + 2 + static_cast<int>((e.visible_lines + e.first_line + 1) / m * u));
  }
}

// Redraws the box and the cursor with the editor's font current (the edit mode keeps it so).
void Redraw_All(TextBoxEditor& e) {
  Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
  Draw_Cursor(e);
}

void Scroll_To_Cursor(TextBoxEditor& e) {
  const int i = Line_Of(e, e.cursor);
  if (i < e.first_line) {
    e.first_line = i;
    Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
  }
  if (i - e.visible_lines > e.first_line) {
    e.first_line = i - e.visible_lines;
    Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
  }
}

void Cursor_From_Mouse(TextBoxEditor& e, int mx_screen, int my_screen) {
  const int line = std::max(0, (my_screen - e.y1 - 7) / kLineStep + e.first_line);
  const int n = Line_Count(e);
  // Level with the terminator's entry or below it there is no text line, so the cursor goes to the
  // end of the text, before its last character.
  if (n == 0 || line >= n - 1) {
    e.cursor = (n > 0 ? e.lines.back() : e.length) - 1;
    Clamp_Cursor(e);
    return;
  }
  const int start = e.lines[static_cast<std::size_t>(line)];
  const int line_length = e.lines[static_cast<std::size_t>(line) + 1] - start;
  const int mx = mx_screen - e.x1 - 7;
  auto w = [&](int i) { return i > 0 ? Chars_Width(e.text + start, i) + 2 : 2; };
  int i = 0;
  while (i < line_length && e.text[start + i] != '\n' && e.text[start + i] != '\0' && w(i) <= mx) ++i;
  if (w(i) <= mx) {
    e.cursor = start + i;  // the mouse lies behind the line's characters
  } else if (i == 0) {
    e.cursor = start;
  } else {
    // The loop stopped at the first gap right of the mouse, and the nearer neighbour wins. In font
    // 0 the gaps lie at 7, 15, 23 and so on: mx = 10 stops at i = 2, and since 3 < 5 the cursor
    // goes behind the first character.
    const int pos = std::abs(mx - w(i - 1)) < std::abs(mx - w(i)) ? i - 1 : i;
    e.cursor = start + pos;
  }
  // The position behind a wrapped line is already the start of the next one, and Line_Of would put
  // the cursor there; one step back keeps it on the line clicked.
  if (e.cursor - start >= line_length) e.cursor = start + line_length - 1;
  Clamp_Cursor(e);
}

void Move_Cursor(TextBoxEditor& e, int dx, int dy) {
  Clear_Selection(e);
  Redraw_All(e);
  if (dx) e.cursor += dx;
  if (dy) {
    const int i = Line_Of(e, e.cursor);
    const int n = Line_Count(e);
    // Line n - 2 is the last line of text, as n - 1 is only the terminator's entry. On the first
    // or last line a vertical step leaves the cursor where it is.
    if (!((dy < 0 && i == 0) || (dy > 0 && i >= n - 2))) {
      const int start = e.lines[static_cast<std::size_t>(i)];
      const int offset = e.cursor > start ? Chars_Width(e.text + start, e.cursor - start) + 2 : 2;
      const int t = std::clamp(i + dy, 0, n - 1);
      const int t_start = e.lines[static_cast<std::size_t>(t)];
      int limit = t + 1 < n ? e.lines[static_cast<std::size_t>(t) + 1] - 1 : t_start;
      for (int k = t_start; k < limit; ++k)
        if (e.text[k] == '\n') {
          limit = k;
          break;
        }
      // Takes the first position at least as far right as the old one, measured in pixels so that
      // the column survives in proportional fonts. A shorter target line stops at its limit.
      int c = t_start;
      while (c < limit && (c > t_start ? Chars_Width(e.text + t_start, c - t_start) + 2 : 2) < offset) ++c;
      e.cursor = c;
    }
  }
  Clamp_Cursor(e);
  Scroll_To_Cursor(e);
  Draw_Cursor(e);
}

void Delete_Range(TextBoxEditor& e, int a, int b) {
  if (a < 0 || b <= a || b > e.length) return;
  std::memmove(e.text + a, e.text + b, static_cast<std::size_t>(e.length - b));
  // The move does not carry the terminator along; zeroing the freed tail supplies it. Removing 1
  // to 3 from "abcd\n" gives "ad\n" with two zero bytes behind it.
  std::memset(e.text + e.length - (b - a), 0, static_cast<std::size_t>(b - a));
  e.length = static_cast<int>(std::strlen(e.text));
  if (e.cursor > a) e.cursor = std::max(a, e.cursor - (b - a));
}

void Delete_Selection(TextBoxEditor& e) {
  if (!Has_Selection(e)) return;
  const int a = e.selection_start, b = e.selection_end;
  Delete_Range(e, a, b);
  e.cursor = a;
  Clear_Selection(e);
  Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
}

// Inserts before the cursor while the text is below its maximum; gives false when it is full.
bool Insert_Char(TextBoxEditor& e, char c) {
  // The buffer needs max_length + 1 bytes, because a full text has its terminator at
  // text[max_length].
  if (e.length >= e.max_length) return false;
  const int at = std::clamp(e.cursor, 0, e.length);
  std::memmove(e.text + at + 1, e.text + at, static_cast<std::size_t>(e.length - at));
  e.text[at] = c;
  ++e.length;
  e.text[e.length] = '\0';
  e.cursor = at + 1;
  return true;
}

void Copy_Selection(const TextBoxEditor& e) {
  if (!Has_Selection(e)) return;
  const int n = e.selection_end - e.selection_start;
  char* copy = static_cast<char*>(std::calloc(static_cast<std::size_t>(n) + 1, 1));
  if (!copy) return;
  std::memcpy(copy, e.text + e.selection_start, static_cast<std::size_t>(n));
  KVXSetClipboardText(copy);
  std::free(copy);
}

void Paste(TextBoxEditor& e) {
  Delete_Selection(e);
  char* buffer = static_cast<char*>(std::malloc(kClipboardBytes + 1));
  if (!buffer) return;
  const int n = KVXGetClipboardText(buffer, kClipboardBytes);
  for (int i = 0; i < n; ++i) {
    // Unsigned, so that characters from 128 up count as printable instead of negative. Control
    // characters other than 13 and 10, a tab for instance, are dropped.
    const unsigned char c = static_cast<unsigned char>(buffer[i]);
    if (c == 13 || c == 10) {
      if (!Insert_Char(e, '\n')) break;
    } else if (c >= 32) {
      if (!Insert_Char(e, static_cast<char>(c))) break;
    }
  }
  std::free(buffer);
}

int Line_Start(const TextBoxEditor& e, int line) {
  return line < Line_Count(e) ? e.lines[static_cast<std::size_t>(line)] : 0;
}

void Handle_Key(TextBoxEditor& e, int key) {
  // Copying changes neither text nor cursor, so it leaves before the redraw at the end and the
  // selection stays.
  if (key == 3) {
    Copy_Selection(e);
    return;
  }
  switch (key) {
    case 8:
      if (Has_Selection(e))
        Delete_Selection(e);
      else if (e.cursor > 0) {
        Delete_Range(e, e.cursor - 1, e.cursor);
      }
      break;
    case 339:
      if (Has_Selection(e))
        Delete_Selection(e);
      else if (e.cursor < e.length - 1)
        Delete_Range(e, e.cursor, e.cursor + 1);
      break;
    case 1:
      if (e.length > 0) {
        e.selection_start = 0;
        // The last character stays out of the selection, so deleting everything in "abcd\n" still
        // leaves "\n".
        e.selection_end = e.length - 1;
        e.cursor = e.selection_end;
      }
      break;
    case 24:
      Copy_Selection(e);
      Delete_Selection(e);
      break;
    case 22:
      Paste(e);
      break;
    case 327:
    case 335: {
      Clear_Selection(e);
      const int line = Line_Of(e, e.cursor);
      e.cursor = key == 327 ? Line_Start(e, line)
                            : (line + 1 < Line_Count(e) ? Line_Start(e, line + 1) - 1 : e.length - 1);
      break;
    }
    case 375:
      Clear_Selection(e);
      e.cursor = 0;
      break;
    case 373:
      Clear_Selection(e);
      e.cursor = e.length - 1;
      break;
    case 328:
      Move_Cursor(e, 0, -1);
      break;
    case 336:
      Move_Cursor(e, 0, 1);
      break;
    case 329:
      Move_Cursor(e, 0, -std::max(1, e.visible_lines));
      break;
    case 337:
      Move_Cursor(e, 0, std::max(1, e.visible_lines));
      break;
    case 331:
      Move_Cursor(e, -1, 0);
      break;
    case 333:
      Move_Cursor(e, 1, 0);
      break;
    default:
      if ((key >= 32 && key <= 255) || key == 13) {
        Delete_Selection(e);
        Insert_Char(e, key == 13 ? '\n' : static_cast<char>(key));
      }
      break;
  }
  Clamp_Cursor(e);
  Erase_Cursor(e);
  // Drawing comes first because it rebuilds the line starts; scrolling and the cursor would
  // otherwise use those of the text before the key.
  Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
  Scroll_To_Cursor(e);
  Draw_Cursor(e);
}

int g_special_character = -1;
void Choose_Special_Character() { g_special_character = Get_UserSelected_SpecialCharacter(); }

void Special_Character_Menu(TextBoxEditor& e) {
  MenueEntry entry{"Sonderzeichen"_cp, "_SPEC"_cp, 1, Choose_Special_Character, nullptr};
  Menue menu{13, 0, 1, &entry};
  // The menu callback can hand its result over only through this global. Resetting it makes a menu
  // closed without a choice insert nothing.
  g_special_character = -1;
  Menue_Manager(&menu);
  if (g_special_character >= 0) {
    Delete_Selection(e);
    Insert_Char(e, static_cast<char>(g_special_character));
  }
  Clamp_Cursor(e);
  Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
  Scroll_To_Cursor(e);
  Draw_Cursor(e);
}

bool Inside_Box(const TextBoxEditor& e, int x, int y) {
  return x >= e.x1 && x <= e.x2 && y >= e.y1 && y <= e.y2;
}

void Drag_Selection(TextBoxEditor& e) {
  Erase_Cursor(e);
  Cursor_From_Mouse(e, M_XPOS, M_YPOS);
  const int anchor = e.cursor;
  const int press_x = M_XPOS, press_y = M_YPOS;
  bool selecting = false;
  KVXMessage message;
  InitKVXMessage(&message);
  message.wait_time = 50;
  while (M_LEFT) {
    GetKVXMessage(KVX_MSG_TIMED | KVX_MSG_LEFT | KVX_MSG_MOVE | KVX_MSG_RELEASE, &message);
    // Until the mouse has moved more than 5 pixels in one direction the press counts as a click;
    // after that, small movements count too.
    if (!selecting && std::abs(M_XPOS - press_x) <= 5 && std::abs(M_YPOS - press_y) <= 5) continue;
    selecting = true;
    const int n = Line_Count(e);
    if (M_YPOS >= e.y2 && e.first_line + e.visible_lines < n - 2) {
      ++e.first_line;
      Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
      KVXSleep(50);
    }
    if (M_YPOS <= e.y1 && e.first_line > 0) {
      --e.first_line;
      Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
      KVXSleep(50);
    }
    Cursor_From_Mouse(e, M_XPOS, M_YPOS);
    if (e.cursor != anchor) {
      e.selection_start = std::min(anchor, e.cursor);
      e.selection_end = std::max(anchor, e.cursor);
      Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
    }
  }
  if (!Has_Selection(e)) {
    Clear_Selection(e);
    Draw_Text_Box(&e, e.x1, e.y1, e.x2, e.y2);
  }
  Draw_Cursor(e);
}

}  // namespace

TextBoxEditor* New_Text_Box_Editor(ViewItem* item, char* buffer, int max_length) {
  if (!buffer) return nullptr;
  auto* e = new (std::nothrow) TextBoxEditor;
  if (!e) return nullptr;
  e->item = item;
  e->text = buffer;
  e->max_length = std::max(0, max_length);
  e->length = static_cast<int>(std::strlen(buffer));
  e->lines.reserve(50);
  return e;
}

void Free_Text_Box_Editor(TextBoxEditor* editor) {
  if (g_current == editor) g_current = nullptr;
  delete editor;
}

TextBoxEditor* Current_Text_Box() { return g_current; }

void Layout_Text_Box_Lines(TextBoxEditor* e, int box_width) {
  if (!e || !e->text) return;
  // Leaves 20 pixels of the width free: a box 100 wide has 80, which is ten characters of 8
  // pixels.
  const int available = box_width - 20;
  const char* t = e->text;
  e->lines.clear();
  int pos = 0;
  for (;;) {
    if (e->lines.size() == e->lines.capacity()) e->lines.reserve(e->lines.capacity() * 4 + 4);
    e->lines.push_back(pos);
    if (t[pos] == '\0') break;
    if (t[pos] == '\n') {
      ++pos;
      continue;
    }
    int i = pos;
    int end = -1;
    while (t[i] != '\0') {
      const char c = t[i++];
      if (c == '\n') {
        end = i;
        break;
      }
      if (Chars_Width(t + pos, i - pos) > available) {
        // Back from behind the last character taken to the first blank; the newline of the
        // line is not passed.
        int k = t[i] == '\n' ? i - 1 : i;
        for (; k >= pos; --k)
          if (t[k] == ' ') {
            end = k + 1;
            break;
          }
        // Without a blank the character that overflowed stays on the line, so each pass advances
        // even in a very narrow box. A newline directly behind is taken along, or it would form an
        // empty line of its own.
        if (end < 0) end = t[i] == '\n' ? i + 1 : i;
        break;
      }
    }
    pos = end < 0 ? i : end;
  }
}

void Draw_Text_Box(TextBoxEditor* e, int x1, int y1, int x2, int y2) {
  if (!e || !e->text) return;
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(std::max(vx1, x1 + 1), std::max(vy1, y1 + 1), std::min(vx2, x2 - 1), std::min(vy2, y2 - 1));
  pxFgc(Background_Of(*e));
  pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  // This is the offset of the last line shown, not the number of lines: a box 100 high gives 78 /
  // 14 = 5, and lines first_line to first_line + 5 are drawn.
  e->visible_lines = (y2 - y1 - 22) / kLineStep;
  e->length = static_cast<int>(std::strlen(e->text));
  // Pop_RFont opens the pair and Push_RFont closes it; layout and width measuring need the
  // editor's font and must stay between them.
  Pop_RFont(e->font);
  Layout_Text_Box_Lines(e, x2 - x1);
  const int n = Line_Count(*e);
  for (int k = std::max(0, e->first_line); k <= e->first_line + e->visible_lines && k + 1 < n; ++k) {
    const int start = e->lines[static_cast<std::size_t>(k)];
    const int drawn = Drawn_Chars(*e, k);
    const int base = y1 + 16 + kLineStep * (k - e->first_line);
    if (Has_Selection(*e)) {
      const int a = std::max(e->selection_start, start);
      const int b = std::min(e->selection_end, e->lines[static_cast<std::size_t>(k) + 1]);
      if (a < b) {
        const int wa = Chars_Width(e->text + start, std::min(a - start, drawn));
        const int wb = Chars_Width(e->text + start, std::min(b - start, drawn));
        pxFgc(Colours().selection);
        // At least 3 pixels are marked, so a selected empty line remains visible although its
        // newline has no width.
        pxRect(x1 + 7 + wa + 1, base - 10, x1 + 7 + std::max(wb, wa + 3) + 1, base + 2);
      }
    }
    pxFgc(Text_Colour_Of(*e));
    if (drawn > 0) pxText(x1 + 7, base, e->text + start, drawn);
  }
  e->cursor_x = 0;
  Push_RFont();
  pxView(vx1, vy1, vx2, vy2);
}

void Run_Text_Box_Edit_Mode(TextBoxEditor* e, int x1, int y1, int x2, int y2, int view_x1, int view_y1,
                            int view_x2, int view_y2) {
  if (!e || !e->text) return;
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(std::max(view_x1, x1), std::max(view_y1, y1), std::min(view_x2, x2), std::min(view_y2, y2));
  e->x1 = x1;
  e->y1 = y1;
  e->x2 = x2;
  e->y2 = y2;
  if (e->item) {
    e->background = e->item->alt_colour;
    e->text_colour = e->item->colour;
  }
  // Has to be set before the first draw, so that wrapping, mouse and cursor all measure in the
  // same way.
  g_current = e;
  Pop_RFont(e->font);
  Draw_Text_Box(e, x1, y1, x2, y2);
  Cursor_From_Mouse(*e, M_XPOS, M_YPOS);
  Draw_Cursor(*e);
  Draw_Bars(*e);
  pxFlsh();
  // Waits for the release of the button, so that the click that opened the box is not taken for
  // the start of a drag.
  GetKVXMessage(KVX_MSG_RELEASE, nullptr);
  for (;;) {
    const unsigned int type =
        GetKVXMessage(KVX_MSG_KEY | KVX_MSG_WHEEL | KVX_MSG_RIGHT | KVX_MSG_LEFT | KVX_MSG_MOVE, nullptr);
    if (type == 0) break;  // no more input will come
    if (type == KVX_MSG_WHEEL && M_SCROLL != 0) {
      const int n = Line_Count(*e);
      if (M_SCROLL < 0 && e->first_line + e->visible_lines < n - 2) {
        ++e->first_line;
        // The cursor moves with the scrolled text; left behind, it would make Scroll_To_Cursor
        // pull the view back.
        Move_Cursor(*e, 0, 1);
      } else if (M_SCROLL > 0 && e->first_line > 0) {
        --e->first_line;
        Move_Cursor(*e, 0, -1);
      }
      Redraw_All(*e);
      M_SCROLL = 0;
    } else if (type == KVX_MSG_LEFT) {
      if (!Inside_Box(*e, M_XPOS, M_YPOS)) break;
      Drag_Selection(*e);
    } else if (type == KVX_MSG_RIGHT) {
      Special_Character_Menu(*e);
    } else if (type == KVX_MSG_KEY) {
      if (hitkey() >= 0) Handle_Key(*e, getkey());
    }
    Draw_Bars(*e);
    pxFlsh();
  }
  Erase_Cursor(*e);
  // Outside the edit mode the box shows its text from the top and without a selection, so both are
  // reset before the last draw.
  e->first_line = 0;
  Clear_Selection(*e);
  Draw_Text_Box(e, x1, y1, x2, y2);
  Push_RFont();
  pxView(vx1, vy1, vx2, vy2);
  g_current = nullptr;
  pxFlsh();
}
