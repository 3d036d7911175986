/*
 * Writes cells one by one through the paragraph writer, putting a tab mark before a cell and a
 * line feed after the last of a row. Set_Columns must come first; Column_Printf then moves a
 * shared column counter on, and End_Columns closes the paragraph and resets it. There is a single
 * row state, so two lists cannot be laid out in turn with different columns.
 */
#include "base/print/column_rows.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "base/print/print_paragraphs.h"
#include "base/toollib/rounding.h"

namespace {

constexpr int kMaxColumns = 100;
constexpr int kCellText = 256;  // cells are cut to 255 characters

struct ColumnRowState {
  int style = 7;
  int count = 0;
  int next = -1;
  int first_at_margin = 0;
  int active = 0;
  int change_pending = 0;
  double positions[kMaxColumns] = {};
};

ColumnRowState rows;

// Style and tab stops of the columns in the current paragraph format.
void Apply_Columns() {
  Qlt_Set_Para_Style(rows.style);
  // A first column at the margin needs no tab stop: positions 0, 10, 20 set two stops, 10 and 20.
  if (rows.first_at_margin)
    Qlt_Set_Tabs(2, nullptr, rows.positions + 1, rows.count - 1);
  else
    Qlt_Set_Tabs(2, nullptr, rows.positions, rows.count);
}

}  // namespace

void Set_Column_Style(int style) { rows.style = style; }
int Get_Column_Style() { return rows.style; }

void Set_Columns(int count, const double* positions) {
  // Rounding to two decimals lets a tiny position such as 0.004 count as the margin.
  const bool at_margin =
      count <= 0 || !positions || Round_To_Decimals(positions[0], 2) == 0.0;
  if (at_margin && (count <= 0 || !positions)) {
    rows.active = 0;
    return;
  }
  rows.count = std::min(count, kMaxColumns);
  std::copy(positions, positions + rows.count, rows.positions);
  rows.first_at_margin = at_margin ? 1 : 0;
  // The open paragraph still needs its old tab stops, so the new ones wait until the next cell has
  // ended it.
  if (rows.active) {
    rows.change_pending = 1;
  } else {
    Apply_Columns();
  }
  rows.active = 1;
  // The next cell starts in the first column, even if a row was left half filled.
  rows.next = 0;
}

void Set_Columns_2(double first, double second) {
  const double positions[] = {first, second};
  Set_Columns(2, positions);
}

void Set_Columns_3(double first, double second, double third) {
  const double positions[] = {first, second, third};
  Set_Columns(3, positions);
}

int Column_Printf(std::FILE* list, const char* format, ...) {
  if (!list || !rows.active) return rows.next;
  if (rows.change_pending) {
    Qlt_End_Paragraph(list);
    Apply_Columns();
    rows.change_pending = 0;
  }
  Qlt_Set_Para_Style(rows.style);
  std::string cell;
  // A null format writes an empty cell and still moves on to the next column.
  if (format) {
    va_list args;
    va_start(args, format);
    cell = Format_Text_Cut_V(kCellText - 1, format, args);
    va_end(args);
  }
  // With three columns the counter runs 0, 1, 2, 0, and the line feed follows the cell at 2. With
  // one column every cell ends its row.
  const bool last = rows.next >= rows.count - 1;
  const bool tab = !(rows.next == 0 && rows.first_at_margin);
  // The finished cell goes through "%s", so a percent sign in it is not read as a format again.
  Qlt_Printf(list, "%s%s%s", tab ? "╬t"_cp : "", cell.c_str(), last ? "\n" : "");
  rows.next = last ? 0 : rows.next + 1;
  return rows.next;
}

void Add_Line_Space(std::FILE* /*unused*/, double lines) { Qlt_Add_Space_Before(lines * 0.38); }

int End_Columns(std::FILE* list) {
  const int result = Qlt_End_Paragraph(list);
  // The style is not reset and applies to the next columns too.
  rows.count = 0;
  rows.next = -1;
  rows.first_at_margin = 0;
  rows.active = 0;
  rows.change_pending = 0;
  return result;
}
