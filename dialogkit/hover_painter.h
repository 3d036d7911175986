// The hover painter of the dialog kit: while a kit dialog is open it draws a tooltip box over the
// item the mouse rests on and the rollover look of painted buttons (another bitmap, or the text in
// bold) straight onto the screen, and puts the screen back when the mouse leaves. Page builders
// register the items while they build a page (Begin_View_Page empties the lists); the items
// themselves (bitmaps, frames, texts, click spots) are ordinary items of the view.
//
// The adders and Set_Item_Tooltip do nothing while no view area is registered (kit_page.h).
// Placement: hm 1 right-aligns on x, hm 4 centres on x, other: x is the left edge; v 2 puts the
// bottom at y, v 4 centres on y, other: y is the top. Positions are cut to whole pixels.
#pragma once

#include <string>

inline constexpr int kHoverItems = 100;

struct HoverItem {
  int area = 0;
  std::string normal_bitmap;  // drawn when the mouse leaves; empty: the screen is put back
  std::string hover_bitmap;   // drawn while the mouse is over the item
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // view pixels
  int key_colour = 0;
  std::string text;           // written while the mouse is over the item
  int font = 0;               // 0x10000: written twice, one pixel apart
  int text_x = 0, text_y = 0;
  int text_colour = 0;
};

struct TooltipItem {
  int area = 0;
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  int line_count = 0;
  char lines[5][100] = {};
  int box_width = 0, box_height = 0;
  int below = 0;  // nonzero: the box opens below the item
  int side = 0;   // 3: the box extends to the left of the item's middle
};

struct HoverLists {
  HoverItem hover[kHoverItems];
  int hover_count = 0;
  TooltipItem tooltips[kHoverItems];
  int tooltip_count = 0;
};
extern HoverLists Hover_Lists;

// Called by the GUI library while a kit dialog is open (installed with the first view area).
void Paint_Hover_Items();
// Empties the tooltip and hover lists (at the start of every page).
void _Clear_Hover_Lists();

// A bitmap button with a rollover bitmap and a click spot that stores value into *variable; the
// disabled one shows its disabled bitmaps and has no click spot. Gives the rollover bitmap used,
// or NULL.
const char* Add_Hover_Bitmap_Button(int view, double x, double y, double height, double width, int v, int hm,
                                    const char* bitmap, const char* disabled_bitmap, const char* hover_bitmap,
                                    const char* disabled_hover_bitmap, int key_colour, int value,
                                    int* variable, int enabled);
// A framed text button 18 pixels high whose text turns bold under the mouse.
void Add_Hover_Text_Button(int view, double x, double y, double width, int v, int hm, int text_colour,
                           int frame_colour, int spare, const char* text, int value, int* variable,
                           int enabled);
// A text button on the text-button pictures, with their rollover faces; gives its hover item.
HoverItem* Add_Text_Button(int view, double x, double y, double width, int v, int hm, const char* text,
                           int value, int* variable, int enabled);
// A tooltip for the item added last (when it is enabled): lines at each line feed, lines longer
// than 99 characters continued in the next, at most five.
void Set_Item_Tooltip(const char* text, int below, int side);
