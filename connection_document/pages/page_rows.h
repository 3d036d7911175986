// Inside the input pages of the connection document: the value rows on a grid of columns, the
// colours of a row by its enable cell, the utilisation row and the frame lines.
#pragma once

// The columns of a page's value rows, relative to the page's x.
struct PageGrid {
  int symbol;
  int index;
  int value;
  int unit;
};

// A page being built: the scroll view, its x and the grid of its value rows.
struct PageBuilder {
  int view;
  int x;
  PageGrid grid;

  // Label and value colour of a row whose cell holds the value (1 black, 0 grey 130).
  static int Text_Colour(const int* cell);
  static int Unit_Colour(const int* cell);

  void Text(int dx, int y, const char* text, int font, int colour) const;
  void Heading(int dx, int y, const char* text) const;
  // A value row: the label at dx (none for null), symbol, index, the field with its callback
  // (none for null) and the unit, in the colours of the cell.
  void Row(int dx, int y, const char* label, const char* symbol, const char* index, double* value,
           const char* format, double* (*callback)(double*), const char* unit, int* cell) const;
  // The same with the symbol and index at columns of their own.
  void Row_At(int dx, int y, const char* label, const PageGrid& grid, const char* symbol,
              const char* index, double* value, const char* format, double* (*callback)(double*),
              const char* unit, int* cell) const;
  void Grey_Line(int x1, int y1, int x2, int y2) const;
  // The frame below the input block: the column line at x + 472 from one row above y0 to one row
  // above y, the line across the page at y and the heading "Nachweisparameter" one row below it;
  // gives the heading's y.
  int Parameter_Frame(int y0, int y, int row_step, int right) const;
};

// A check box in the right column (x + 512) on the switch and, while it is set, on the same line
// "mit t_p = ... mm" on the thickness; gives y + row step.
int _Add_Plate_Switch_Row(const PageBuilder& page, int y, const char* label, int* on, double* thickness,
                          int row_step, int enabled);
// "maximale Ausnutzung" with U_max at the columns (symbol, index and value x relative to the
// page's x): the value in grey "XXXXXX" when it was not calculated (below 0.01 or above 999.9),
// else with the verdict in red or green.
void _Add_Utilisation_Row(const PageBuilder& page, int label_dx, int symbol_dx, int index_dx,
                          int value_dx, int y, double u_max);
// The text of a utilisation and its colour.
const char* _Utilisation_Text(double u_max, int* colour);
