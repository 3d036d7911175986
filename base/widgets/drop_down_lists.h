// Drop-down lists of the view items: the open box of an option list (kind 16, coloured texts)
// or a bitmap list (kind 17, cells of a bitmap strip), drawn over the screen, with a small modal
// loop in which the user chooses an entry with the mouse, the wheel, a scroll bar or the arrow
// keys. Each run gives a go-on code: 1 when Enter confirmed the entry (the edit step moves on to
// the next field), 0 otherwise (another key leaves the selection; a click stores the entry).
#pragma once

struct ViewItem;

// Where an open list lies and what it shows.
struct DropDownGeometry {
  int left = 0, top = 0;  // box, screen pixels
  int width = 0, height = 0;
  int row_height = 0;  // option list 13, bitmap list cell height + 4
  int rows_shown = 0;
  int thumb_size = 0;         // 0: no scroll bar
  double pixels_per_row = 0;  // scroll bar pixels per scrolled row
  int first = 0;              // first entry shown
  int thumb_offset = 0;
};

// The geometry for the item's field at the screen position (X, Y) with the current selection.
DropDownGeometry Option_List_Geometry(int x, int y, const ViewItem& item);
DropDownGeometry Bitmap_List_Geometry(int view_top, int view_bottom, int x, int y, const ViewItem& item);

int Run_Option_List(int x, int y, ViewItem* item);
int Run_Bitmap_List(int view_top, int view_bottom, int x, int y, ViewItem* item);

// Draws the open list; current is relative to the first entry shown.
void Draw_Option_List_Popup(const ViewItem& item, const DropDownGeometry& g, int text_x, int current);
void Draw_Bitmap_List_Popup(const ViewItem& item, const DropDownGeometry& g, int current);
