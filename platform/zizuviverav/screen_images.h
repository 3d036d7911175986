// Screen half of the print-list layout library: icon images of the views and the table sheet
// that shows a "#SHOWTABLE" block of a print list on the screen. Texts are code page 850.
#pragma once

#include <cstdint>
#include <cstdio>

// An in-memory icon: width x height pixels, top row first, each 0xRRGGBB; kTransparentPixel is
// left out, and black pixels take the colour given to Draw_TreeViewImage when it is 0 or more.
struct TreeViewImage {
  int width;
  int height;
  const std::uint32_t* pixels;
};
inline constexpr std::uint32_t kTransparentPixel = 0xFFFFFFFFu;

// Draws the image centred at (x, y).
void Draw_TreeViewImage(const TreeViewImage* image, int x, int y, int colour);

// A table read from a print list.
struct QLTTable;

// Where the table sheet lies: flags, the rectangle, its centre, and room for more.
struct QLTTableGeometry {
  int flags;
  int x1, y1, x2, y2;
  int centre_x, centre_y;
  int reserved[8];
};

// Colours of the table sheet: 0 background, 1 second background (every other line), 2 text,
// 3 rules, 4 buttons, 5 to 7 kept.
struct QLTTableColours {
  int colour[8];
};

// Reads the "#SHOWTABLE" block at the stream's position up to "#END_OF_TEXT"; NULL when the
// stream holds no such block.
QLTTable* readQLTTableFromFILE(FILE* stream);
// Shows the table in a sheet with the title until the user closes it.
int QLTTablePropSheet(const char* title, int flags, QLTTable* table, const QLTTableGeometry* geometry);
void deleteQLTTable(QLTTable* table);
int getQLTTableColours(QLTTableColours* colours);
int setQLTTableColours(const QLTTableColours* colours);

// The plain lines of a table as the sheet shows them (for tests): line count, and the line.
int QLTTable_Line_Count(const QLTTable* table);
const char* QLTTable_Line(const QLTTable* table, int index);
