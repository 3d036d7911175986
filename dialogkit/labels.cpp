/*
 * Turns label requests into text items of the current view and reports the width each one takes.
 * The functions work out position, font and colour from Kit_Page and their arguments, then pass
 * them to Text, the one place here that hands a text to the view. Widths come from Label_Width, so
 * an aligned label can be measured before it is added. Most of the Add_ functions are a test for a
 * current view around a helper that does the work.
 */
#include "dialogkit/labels.h"

#include <cstdarg>
#include <cstdio>

#include "base/widgets/scroll_view.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"
#include "dialogkit/model_drawing.h"

namespace {

constexpr int kBold = 0x10000;
constexpr int kStrongShadow = 0x20000;

bool No_View() { return Kit_Page.view < 0; }
// A null cell counts as enabled. The value is read while the page is built, so a later change of
// the cell shows only when the page is built again.
int State_Of(const int* state) { return state ? *state : 1; }
int Colour_Of(int state) { return state ? Kit_Page.text_colour : Kit_Grey(); }

void Text(int x, int y, const char* text, int font, int colour) {
  Add_View_Text(Kit_Page.view, x, y, text ? text : "", font, colour, 0);
}

int Base_Line(int y, int v) { return v == 0 ? y + 9 : v == 4 ? y + 5 : y; }
// A width of 25 centred on 100 starts at 87, because the half, 12.5, rounds up to 13.
int Start_X(int x, int width, int h) { return h == 1 ? x - width : h == 4 ? x - _Kit_Round(width / 2.0) : x; }

// A label in a font and colour at (x, y); its width.
int Label_In(int x, int y, const char* text, int font, int colour) {
  Text(x, y, text, font, colour);
  return Label_Width(text, font);
}

int Centred_At(int mid, int y, const char* text, int* state) {
  const int w = Label_Width(text, Kit_Page.font);
  Text(mid - _Kit_Round(w / 2.0), y, text, Kit_Page.font, Colour_Of(State_Of(state)));
  return w;
}

// Symbol and index at (x, y) in the fonts 4096 and 4098 with the style bits given.
int Symbol_And_Index(int x, int y, const char* symbol, const char* index, int bits, int colour) {
  // With a symbol 20 wide and an index 8 wide, the index starts at x + 21 and the result is 29.
  const int part = Label_In(x, y, symbol, 4096 + bits, colour);
  if (!index || !*index) return part;
  return part + Label_In(x + part + 1, y + 1, index, 4098 + bits, colour) + 1;
}

// Must give the same sum that Symbol_And_Index returns, since placed symbols are aligned by it
// before they are drawn.
int Symbol_Width(const char* symbol, const char* index, int bits) {
  const int part = Label_Width(symbol, 4096 + bits);
  return index && *index ? part + Label_Width(index, 4098 + bits) + 1 : part;
}

// A formatted label of at most 254 characters in the page text colour.
int Printf_Label(int x, int y, int font, const char* format, va_list args) __attribute__((format(printf, 4, 0)));
// The caller runs va_start and va_end; args is used up here and must not be read again afterwards.
int Printf_Label(int x, int y, int font, const char* format, va_list args) {
  char text[255];
  // A longer result is cut at 254 characters, and the buffer still ends with a zero byte.
  std::vsnprintf(text, sizeof text, format, args);
  if (No_View()) return 0;
  return Label_In(x, y, text, font, Kit_Page.text_colour);
}

}  // namespace

int _Label(int x, int y, const char* text, int state) {
  return Label_In(x, y, text, Kit_Page.font, Colour_Of(state));
}

int Add_Label(int x, int y, const char* text, int* state) {
  if (No_View()) return 0;
  return _Label(x, y, text, State_Of(state));
}

int _Centred_Label(int x, int y, const char* text, int* state) { return Centred_At(x, y, text, state); }

int Add_Centred_Label(int y, const char* text, int* state) {
  if (No_View()) return 0;
  // The entry holds screen pixels, the items view pixels: the middle is half the area's width.
  int mid = -1;
  for (int i = 0; i < View_Areas.count; ++i) {
    const ViewAreaEntry& e = View_Areas.entries[i];
    if (e.view == Kit_Page.view) mid = (e.x2 - e.x1) / 2;
  }
  // Still -1 means that no entry matched. An area from x1 = 120 to x2 = 560 gives 220, counted
  // from the view's own left edge.
  if (mid < 0) {
    int w = 0, h = 0;
    Get_Scroll_View_Size(Kit_Page.view, &w, &h);
    mid = w / 2;
  }
  return Centred_At(mid, y, text, state);
}

int Add_Centred_Label_Keep_Font(int y, const char* text, int* state) {
  const int font = Kit_Page.font;
  const int w = Add_Centred_Label(y, text, state);
  Kit_Page.font = font;
  return w;
}

int Add_Placed_Label(int x, int y, const char* text, int v, int h, int* state) {
  if (No_View()) return 0;
  const int w = Label_Width(text, Kit_Page.font);
  Text(Start_X(x, w, h), Base_Line(y, v), text, Kit_Page.font, Colour_Of(State_Of(state)));
  return w;
}

int Add_Label_Printf(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int w = Printf_Label(x, y, Kit_Page.font, format, args);
  va_end(args);
  return w;
}

int Add_Shadow_Label(int x, int y, const char* text, int* state) {
  if (No_View()) return 0;
  // The shadow bit goes into this call's font only and the page font stays as it was. On font 4096
  // a text measuring 40 returns 45 instead of 43.
  return Label_In(x, y, text, Kit_Page.font | kStrongShadow, Colour_Of(State_Of(state)));
}

int Add_Shadow_Label_Printf(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int w = Printf_Label(x, y, Kit_Page.font | kStrongShadow, format, args);
  va_end(args);
  return w;
}

int Add_Small_Label(int x, int y, const char* text, int* state) {
  if (No_View()) return 0;
  // Bit 2 turns 4096 into 4098; style bits already in the page font are kept.
  return Label_In(x, y, text, Kit_Page.font | 2, Colour_Of(State_Of(state)));
}

int Add_Small_Bold_Label(int x, int y, const char* text, int* state) {
  if (No_View()) return 0;
  return Label_In(x, y, text, Kit_Page.font | 0x10002, Colour_Of(State_Of(state)));
}

int _Link_Label(int x, int y, const char* text, int value, int* variable, int* state) {
  const int w = _Label(x, y, text, State_Of(state));
  // A disabled link is still drawn, in grey, but gets no hot spot and so cannot be clicked.
  if (State_Of(state)) {
    // The spot reaches from 10 pixels above the base line down to it. The view writes to variable
    // on a later click, so the int must outlive this call.
    Add_View_Hot_Spot(Kit_Page.view, x, y - 10, x + w, y, value, variable);
    Set_Hot_Spot_Cursor(Kit_Page.view, 18);
  }
  return w;
}

int Add_Link_Label(int x, int y, const char* text, int value, int* variable, int* state) {
  if (No_View()) return 0;
  return _Link_Label(x, y, text, value, variable, state);
}

int _Symbol_Label(int x, int y, const char* symbol, const char* index, int* state) {
  // Of the style bits only bold is passed on; a shadow in the page font is dropped here, whereas
  // _Placed_Symbol_Label keeps it.
  return Symbol_And_Index(x, y, symbol, index, Kit_Page.font & kBold, Colour_Of(State_Of(state)));
}

int Add_Symbol_Label(int x, int y, const char* symbol, const char* index, int* state) {
  if (No_View()) return 0;
  return _Symbol_Label(x, y, symbol, index, state);
}

int Add_Bold_Symbol_Label(int x, int y, const char* symbol, const char* index, int* state) {
  if (No_View()) return 0;
  const int font = Kit_Page.font;
  // _Symbol_Label takes its bold bit from the page font, so the bit is set there for the call and
  // the old font put back afterwards.
  Kit_Page.font |= kBold;
  const int w = _Symbol_Label(x, y, symbol, index, state);
  Kit_Page.font = font;
  return w;
}

int _Placed_Symbol_Label(int x, int y, const char* symbol, const char* index, int v, int h, int* state) {
  const int bits = Kit_Page.font & kKitStyleBits;
  // The whole width is needed first: right-aligned at 200, a symbol and index of 29 together start
  // at 171.
  const int w = Symbol_Width(symbol, index, bits);
  return Symbol_And_Index(Start_X(x, w, h), Base_Line(y, v), symbol, index, bits, Colour_Of(State_Of(state)));
}

int Add_Placed_Symbol_Label(int x, int y, const char* symbol, const char* index, int v, int h, int* state) {
  if (No_View()) return 0;
  return _Placed_Symbol_Label(x, y, symbol, index, v, h, state);
}

int Add_Symbol_Label_With_Exponent(int x, int y, const char* symbol, const char* index,
                                   const char* exponent, int* state) {
  if (No_View()) return 0;
  const int t = _Symbol_Label(x, y, symbol, index, state);
  if (!exponent || !*exponent) return t;
  // With an index the exponent moves one pixel left, and the total shrinks by the same pixel. For
  // t = 29 and an exponent 8 wide it starts at x + 28 and the result is 36.
  const int k = index && *index ? 1 : 0;
  const int bold = Kit_Page.font & kBold;
  return t + Label_In(x + t - k, y - 5, exponent, 4098 + bold, Colour_Of(State_Of(state))) - k;
}

int Add_Underlined_Label(int x, int y, const char* text, int* state) {
  if (No_View()) return 0;
  const int w = Label_Width(text, Kit_Page.font);
  // The line sticks out 2 pixels on both sides of the label, which makes up the 4 added to the
  // result.
  Draw_Model_Line(x - 2, y + 3, x + w + 2, y + 3);
  Text(x, y, text, Kit_Page.font, Colour_Of(State_Of(state)));
  return w + 4;
}

int Add_Framed_Label(int x, int y, const char* text, int* state) {
  if (No_View()) return 0;
  const int w = Label_Width(text, Kit_Page.font);
  // Added before the text so that the label lies on top of it. For x = 100 and a width of 40 it
  // spans 97 to 143, which is the 46 returned.
  Fill_View_Rectangle(x - 3, y + 5, x + w + 3, y - 12);
  Text(x, y, text, Kit_Page.font, Colour_Of(State_Of(state)));
  return w + 6;
}
