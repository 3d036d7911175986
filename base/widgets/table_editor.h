// The table editor: a list of fixed-size records (rows) shown as a table on a scroll view, with
// the cells edited in place. The caller lays out one row (a row callback adds the row's cells as
// view items pointing into the row's data); the editor keeps the rows as its own copies in a
// list, draws optional buttons beside each row (delete, duplicate, row number) and below the last
// (append a copy of the template row), moves from cell to cell with the Up and Down keys and, for
// tables with column descriptions, sorts a column or fills it with an arithmetic series.
//
// Tables are addressed by their index 0 to 54; an index outside or a slot not in use makes every
// operation do nothing (getters give 0 or null). Coordinates are content pixels of the view.
//
// Typical use: create the table while building the page (options, template row, row limit,
// Append_Table_Row for every record), call Layout_Table_Editor inside the page building after
// Clear_Scroll_View, run Edit_Table_Editor before Edit_Scroll_View on input, read the rows back
// with First_Table_Row / Next_Table_Row, and delete the table when the page goes.
#pragma once

inline constexpr int kTableEditorSlots = 55;

// Options of Set_Table_Option.
enum TableOption {
  kTableDeleteButton = 1,
  kTableDuplicateButton = 2,
  kTableAppendButton = 3,
  kTableRowNumbers = 4
};

// Flags of Add_Table_Column.
inline constexpr int kColumnSortable = 0x1;
inline constexpr int kColumnFillable = 0x2;

// Adds the items of one row at its top left corner (x, y); the first argument is always 1.
using TableRowCallback = void (*)(int one, int view, int x, int y, void* row_data);

// Takes the first free slot for a table on the view whose first row's top left corner lies at
// (x, y), its rows reaching to `right`, row_height pixels and row_size bytes each. Gives the
// index, or -1 when all 55 slots are taken (or the row height is not positive or the row size
// negative; a row size of 0 gives a table without rows, as pages without a table have).
int Create_Table_Editor(int view, int y, int x, int right, int row_height, int row_size,
                        TableRowCallback row_callback);
// New position; the right edge and the column buttons move along.
void Move_Table_Editor(int table, int y, int x);
// Switches an option on, its button at (dx, dy) from the row's corner (the append button from the
// corner of the free row below the last). Other option numbers change nothing.
void Set_Table_Option(int table, int option, int dx, int dy);
// Copies row_size bytes as the row that the append button copies.
void Set_Table_Template_Row(int table, const void* row_data);
// Rows can be duplicated or appended only while fewer than n (0: no limit).
void Set_Table_Max_Rows(int table, int n);
// A column whose button lies at (x, y), whose double sits at byte `offset` of a row and whose
// values are written with `format` (at most 35 characters; "%14.8f" when none). An offset whose
// double does not lie inside the row reads as 0 and is never written.
void Add_Table_Column(int table, int x, int y, int spare, int flags, const char* format,
                      int offset);
// Appends a copy of row_size bytes; nothing when memory runs out.
void Append_Table_Row(int table, const void* row_data);
void Clear_Table_Rows(int table);
// The iteration over the rows' data in list order; null at the end.
void* First_Table_Row(int table);
void* Next_Table_Row(int table);
int Count_Table_Rows(int table);
// Position (from 1) of the row whose data is the given block; 0 for none.
int Table_Row_Number(int table, const void* row_data);
// Adds the table's items to its view.
void Layout_Table_Editor(int table);
// One edit step on the table: 0 when the input was not for the table, 1 when it was handled
// without a change of rows, 2 when a row was deleted, duplicated or appended.
int Edit_Table_Editor(int table);
void Delete_Table_Editor(int table);
// Delete_Table_Editor for every table of the view.
void Delete_View_Tables(int view);
