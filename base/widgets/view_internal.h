// Inner helpers shared by the units of the widget folder: colours, the built-in masks, item
// measuring and drawing. Not part of the folder's surface.
#pragma once

#include <string>

#include "base/widgets/scroll_view.h"

namespace view_detail {

// Colours taken once: disabled grey, black, white.
struct ViewColours {
  int grey;
  int black;
  int white;
};
const ViewColours& Colours();

// Built-in masks of pxMask format 2.
enum class ViewMask {
  kCheckTicked,
  kCheckEmpty,
  kRadioSelected,
  kRadioEmpty,
  kDropDownArrow,
  kUpArrow,
  kOpenListMarker
};
const void* Mask_Bits(ViewMask mask);

// The view's screen origin (its left top corner with the sheet displacement).
void Screen_Origin(const ScrollViewSlot& slot, int* left, int* top);

// Pixel width of a text in a font (0 for none).
int Width_In_Font(const std::string& text, int font);
int Width_In_Font(const char* text, int font);
// The number field's value formatted with its format, cut to its character width.
std::string Number_Field_Text(const ViewItem& item);
// The text field's buffer cut to its maximum length.
std::string Text_Field_Text(const ViewItem& item);
bool Item_Enabled(const ViewItem& item);

// Draws every item of the view into the screen rectangle with the given scroll position.
void Draw_View_Items(const ScrollViewSlot& slot, int scroll_x, int scroll_y, int left, int top, int right,
                     int bottom);
// Draws the whole view as its paint callback does, at its current place and scroll position;
// nothing unless the view is active.
void Redraw_View(int view);
// The paint callback handed to the GUI library.
void Paint_Scroll_View(int area, int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                       int view);

// Frees one item with what it owns.
void Free_View_Item(ViewItem* item);

}  // namespace view_detail
