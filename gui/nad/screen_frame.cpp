/*
 * Draws the building blocks of the annex screens into a scroll view: parameter rows, symbols with
 * an index, number fields, block titles and the column head. The row functions share one helper
 * and differ in the frame edges they work out, in the condition for framing and in what they
 * return. No running position is kept here, so the caller passes each y and advances it. The
 * country flag stands apart: it copies a piece of a bitmap into a given rectangle.
 */
#include "gui/nad/annex_screens.h"
#include "gui/nad/screen_frame_internal.h"

#include "codepage/codepage.h"
#include "base/toollib/screen_utilities.h"
#include "base/widgets/scroll_view.h"
#include "platform/zuzivazevu/graphics.h"

#include <string>

namespace annex_screen {
namespace {

// Controls take their enable state by address, so even a constant state needs storage. The
// pointers handed out are writable and shared: a write through one would reach each control using
// it.
int g_always_enabled = 1;
int g_always_locked = 0;

// A text at y, or with line ends its lines from y - 5 on, 11 pixels apart.
void Add_Lines(int view, int x, int y, const char* text, int font) {
  if (!text || !*text) return;
  const int black = Screen_Colours().black;
  const std::string t = text;
  if (t.find('\n') == std::string::npos) {
    Add_View_Text(view, x, y, text, font, black, 0);
    return;
  }
  std::size_t from = 0;
  for (int line = 0;; ++line) {
    const auto cut = t.find('\n', from);
    // At y 91 two lines come to 86 and 97. For the last piece the length npos takes the rest and
    // the loop stops; a text ending in a line end gives one more, empty piece.
    Add_View_Text(view, x, y - 5 + 11 * line, t.substr(from, cut == std::string::npos ? cut : cut - from).c_str(),
                  font, black, 0);
    if (cut == std::string::npos) break;
    from = cut + 1;
  }
}

// One row of any family: texts, and with a height other than 0 the two framed cells.
void Add_Row(int view, int y, int top, int bottom, bool framed, const char* clause,
             const char* parameter, const char* meaning, int font) {
  const ScreenColours& c = Screen_Colours();
  if (framed) {
    Add_View_Frame(view, 4, top, 56, bottom, c.row_frame);
    Add_View_Frame(view, 200, top, 382, bottom, c.row_frame);
  }
  // The clause is not split at line ends. The font argument reaches only the parameter text; the
  // meaning stays in the small font.
  if (clause && *clause) Add_View_Text(view, kClauseX, y, clause, kFontLabel, c.black, 0);
  Add_Lines(view, kParameterX, y, parameter, font);
  Add_Lines(view, kMeaningX, y, meaning, kFontSmall);
}

// Height 1 is a special code: at y 100 it gives 102, the same as height 2, while 4 gives 104.
int Bottom(int y, int height) { return height == 1 ? y + 2 : y + height; }

}  // namespace

const ScreenColours& Screen_Colours() {
  static const ScreenColours colours{Nearest_RGB_Color(234, 255, 251), Nearest_RGB_Color(205, 254, 244),
                                     Nearest_RGB_Color(130, 130, 130), Nearest_RGB_Color(0, 0, 0)};
  return colours;
}

int* Always_Enabled() { return &g_always_enabled; }
int* Always_Locked() { return &g_always_locked; }

int _Add_EC3_1_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                             const char* meaning, int font) {
  // The mask drops the style bits, so a bold small font, 0x11002, still counts as small.
  const int top = (font & 0xFFFF) == kFontSmall ? y - 8 : y - 10;
  Add_Row(view, y, top, Bottom(y, height), height != 0, clause, parameter, meaning, font);
  return height == 0 ? y : Bottom(y, height);
}

int _Add_EC3_8_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                             const char* meaning, int font) {
  Add_Row(view, y, y - 10, Bottom(y, height), height != 0, clause, parameter, meaning, font);
  return height == 0 ? y : Bottom(y, height);
}

int _Add_EC2_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                           const char* meaning, int font) {
  Add_Row(view, y, y - 5, y + height, height != 0, clause, parameter, meaning, font);
  return y + height;
}

void _Add_EC5_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                            const char* meaning, int font) {
  // Frames need a height above 0 here; the other families frame on anything but 0.
  Add_Row(view, y, y - 10, Bottom(y, height), height > 0, clause, parameter, meaning, font);
}

int _Add_EC6_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                           const char* meaning, int font) {
  Add_Row(view, y, y - 5, y + height, height != 0, clause, parameter, meaning, font);
  return y + height;
}

void _Add_EC9_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                            const char* meaning, int font) {
  Add_Row(view, y, y - 5, y + height, height != 0, clause, parameter, meaning, font);
}

void _Add_Symbol(int view, int x, int y, char letter, const char* index) {
  const int black = Screen_Colours().black;
  const char text[2] = {letter, '\0'};
  Add_View_Text(view, x, y, text, kFontLabel, black, 0);
  if (index && *index) Add_View_Text(view, index[0] == ' ' ? x : x + 8, y + 2, index, kFontSmall, black, 0);
}

void _Add_Symbol_Text(int view, int x, int y, const char* symbol, const char* index) {
  const int black = Screen_Colours().black;
  Add_View_Text(view, x, y, symbol, kFontLabel, black, 0);
  // The symbol is measured in the font it is drawn in, so the index follows symbols of different
  // widths: one 15 pixels wide at x 80 puts it at 96.
  if (index && *index)
    Add_View_Text(view, x + Get_Text_Pixel_Width_In_Font(symbol, kFontLabel) + 1, y + 2, index, kFontSmall, black, 0);
}

void _Add_Value(int view, int x, int y, double* value, const char* format, int* enable) {
  Add_View_Number_Field(view, x, y, value, format, kFontField, Screen_Colours().black, enable);
}

int _Add_Block_Title(int view, int y, const char* title, int* fold) {
  const ScreenColours& c = Screen_Colours();
  Add_View_Frame(view, 4, y - 13, 382, y + 6, c.title_band);
  Add_View_Check_Box(view, 26, y, title, kFontTitle, c.black, fold, Always_Enabled());
  return *fold;
}

int _Add_Column_Head(int view, int y) {
  const ScreenColours& c = Screen_Colours();
  Add_View_Text(view, kClauseX, y + 30, "Kapitel", kFontTitle, c.black, 0);
  Add_View_Text(view, kParameterX, y + 30, "Parameter", kFontTitle, c.black, 0);
  Add_View_Text(view, kMeaningX, y + 30, "Erläuterung"_cp, kFontTitle, c.black, 0);
  Add_View_Line(view, 4, y + 36, 382, y + 36, c.black);
  return y + 60;
}

}  // namespace annex_screen

void Draw_Country_Flag(int x1, int y1, int x2, int y2, int mode, int country) {
  // Numbers above 19 share picture 17. The pictures stand below each other in steps of 19, so 17
  // is taken from rows 323 to 341.
  const int n = country > 19 ? 17 : country;
  pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, 19 * n, 25, 19 * n + 18, x1, y1, x2, y2, mode, -1,
                              255, 251, 240);
}
