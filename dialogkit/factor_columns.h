// Column heads of tables whose columns hold factors, one number field per column: each column a
// symbol with a subscript index, a unit under it and a long title for the legend. A column left
// undescribed shows "???" and is titled "Welcher Faktor ?".
#pragma once

struct FactorColumn {
  char title[101];
  char symbol[51];
  char index[11];
  char unit[21];
  int x;            // left edge relative to the table's x
  int field_width;  // characters of the column's number field
  int width;        // pixels
  int gap;          // pixels to the next column
};

struct FactorHeader {
  int mode;
  int lead_width;  // pixels of the row before the first column
  int settings[5];
  int count;       // columns added so far
  FactorColumn* columns;
  int line_end;    // above 0: the head line runs at least to this x
  int allocated;   // columns allocated by Init_Factor_Header
};

// Resets the header and (re)allocates its columns for n entries with the defaults; gives them.
FactorColumn* Init_Factor_Header(FactorHeader* header, int n);
// The same into the caller's pointer; the header's own pointer becomes null, its mode and lead
// width stay.
FactorColumn* Init_Factor_Header_Into(FactorHeader* header, int n, FactorColumn** columns);
void Free_Factor_Header(FactorHeader* header);
// lead width + 8 + width and gap of every counted column.
int Factor_Header_Width(const FactorHeader* header);
// Fills the next column behind the counted ones; beyond the allocated number it does nothing.
void Add_Factor_Column(FactorHeader* header, const char* title, const char* symbol, const char* index,
                       const char* unit, int field_width, int width, int gap);
// Heads of n columns at y - 31, units at y - 15 and the head line at y - 9 (nothing without a
// column).
void Draw_Factor_Column_Heads(int x, int y, int reserved, int n, const FactorColumn* columns);
// Heads of the header's counted columns (at y - 16 when no column has a unit).
void Draw_Factor_Header(int x, int y, const FactorHeader* header);
// One legend line a titled column: its symbol at x, its title at x + d; 18 pixels a line.
void Add_Factor_Legend(int x, int y, int n, const FactorColumn* columns);
