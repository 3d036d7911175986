// Inside the table writers: column kinds, units and the text of one table cell, and the
// footnote list that cells consult. Not for use outside the print-list tables.
#pragma once

#include <cstdio>
#include <string>

namespace table_cells {

enum class ColumnKind { kText, kChar, kBars, kRowNumber, kNumber };

ColumnKind Kind_Of(const char* kind);
// The unit line of a kind field: the text after "TXT" or "GEW" and a separator, the whole field
// of a number column, empty for "CHAR" and "ZZ".
std::string Unit_Of(const char* kind);

// Which special value the number is (1e100, -1e100, 2e100, 3e100, -2e100, -3e100 compared after
// rounding the difference to 2 decimals), or 0.
double Special_Value(double value);

// The raw double of a row (stride > 0: that many bytes apart).
double Number_At(const void* values, int stride, int row);

struct CellMarks {
  bool underline = false;
  bool bold = false;
};

// The text of one cell of a table of the given column kind: cell width w, the column's given
// (minimum) width and decimals, its unit text, the factor, marks, and with use_footnote the
// footnote key of the cell's value. Number values come from values/stride.
std::string Format_Table_Cell(const char* kind, const void* values, int stride, int row, int w,
                              int given_width, int decimals, double factor, CellMarks marks,
                              bool use_footnote);

// The text padded with blanks to the printed width (never cut).
std::string Pad_To_Width(const std::string& text, int width);
// The text right-aligned in the printed width.
std::string Right_Align(const std::string& text, int width);

// Footnotes.
int Widest_Footnote_Key();
// The key of the footnote with that value (its use counted), or null.
const char* Use_Footnote(double value);
void Reset_Footnote_Uses();
// Every used footnote as small text "╬/key╬r text".
void Print_Used_Footnotes(std::FILE* print_list);

}  // namespace table_cells
