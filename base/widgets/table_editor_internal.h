// Inner records of the table editor shared by its units (rows and slots, button icons, the
// column menu with sorting and filling). Not part of the folder's surface.
#pragma once

#include "base/widgets/table_editor.h"

struct TreeViewImage;

struct TableRow {
  unsigned char* data = nullptr;  // row size bytes, the editor's own copy
  TableRow* previous = nullptr;
  TableRow* next = nullptr;
};

struct TableColumn {
  char format[36] = {};
  int x = 0, y = 0;  // centre of the column button, content coordinates
  int spare = 0;
  int offset = 0;  // byte offset of the column's double in a row
  int sortable = 0;
  int fillable = 0;
  TableColumn* next = nullptr;
};

struct TableButton {
  int on = 0, dx = 0, dy = 0;
};

struct TableEditorSlot {
  int in_use = 0;
  int view = -1;
  int reserved = 0;
  int row_count = 0;
  int row_size = 0;
  int y = 0, x = 0;
  int right = 0;
  int row_height = 0;
  int append_pending = 0;  // hot spot target of the append button
  int row_limit = 0;
  TableButton delete_button, duplicate_button, append_button, row_numbers;
  // Hot spot targets: the number (from 1) of the row or column clicked; 0 for none. The hot
  // spots store an int, so rows and columns are named by their position, not by their address.
  int delete_pending = 0;
  int duplicate_pending = 0;
  TableRowCallback row_callback = nullptr;
  TableColumn* first_column = nullptr;
  TableColumn* last_column = nullptr;
  int column_pending = 0;
  TableRow* template_row = nullptr;
  TableRow* first_row = nullptr;
  TableRow* last_row = nullptr;
  TableRow* cursor = nullptr;
};

namespace table_detail {

// The five button icons, made once.
struct TableIcons {
  const TreeViewImage* delete_row;
  const TreeViewImage* duplicate_row;
  const TreeViewImage* duplicate_row_disabled;
  const TreeViewImage* append_row;
  const TreeViewImage* column_menu;
};
const TableIcons& Icons();

// The row at a position from 1, or null.
TableRow* Row_At(TableEditorSlot& table, int number);

// The column menu at the mouse ("Spalte sortieren" with "aufsteigend" and "absteigend",
// "Spalte belegen") for the column of the table.
void Run_Column_Menu(TableEditorSlot& table, TableColumn& column);

// Sorting by the column's value; the rows keep their places, their contents move.
void Sort_Rows(TableEditorSlot& table, const TableColumn& column, bool ascending);

// The double at the column's offset of a row, read and written byte-wise.
double Column_Value(const TableEditorSlot& table, const TableColumn& column, const TableRow& row);
void Set_Column_Value(const TableEditorSlot& table, const TableColumn& column, TableRow& row,
                      double value);

}  // namespace table_detail
