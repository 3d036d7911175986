// Inner helpers shared by the units of the widget folder: colours, the built-in masks, item
// measuring and drawing. Not part of the folder's surface.
#pragma once

#include <string>
#include <vector>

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

// A rectangle in the view's content coordinates, both corners inside.
struct ItemArea {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// More than a border line in common.
bool Areas_Overlap(const ItemArea& a, const ItemArea& b);
// Where a click takes the item: false for an item that takes no click (texts, pictures, lines)
// and for a disabled one. A field takes its click only while it stands clear of the view's top
// and bottom edge; that belongs to the click, not to the area.
bool Click_Area(const ViewItem& item, ItemArea* area);
// What the item covers when drawn (a text its extent in its font): false for one that draws
// nothing (a hot spot, an empty text).
bool Drawn_Area(const ViewItem& item, ItemArea* area);
// What the words of a text, or of the label of a check box, radio button or text link, cover when
// drawn, one area for each run of characters without a blank: the blanks between them leave gaps
// for an index or a picture. None for other items.
std::vector<ItemArea> Drawn_Words(const ViewItem& item);

// Frees one item with what it owns.
void Free_View_Item(ViewItem* item);

}  // namespace view_detail
