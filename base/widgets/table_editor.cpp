// The table editor: slots, the row list, the layout of a table on its view and the edit step.
#include "base/widgets/table_editor.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "base/widgets/table_editor_internal.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"

namespace {

// Keeps tables of fixed-size rows in a static array of slots, lays them out on scroll views and
// runs their editing. Layout hands each button a hot spot that points at a pending field of the
// slot and carries a row or column number counted from 1. An edit step lets the scroll view work
// first, then turns a pending number into a deletion, a copy, a new row or the column menu.
// Numbers follow list order, so a changed row list needs a new layout before the next click.
constexpr int kUpKey = 328;
constexpr int kDownKey = 336;
constexpr int kHandCursor = 18;
constexpr int kTooltipFont = 0x41006;
constexpr int kAppendMarker = 1;
constexpr int kColumnBand = 25;  // the column buttons lie in this band above the first row

// Hot spots are given the addresses of pending fields in these slots, so a slot must stay at its
// place while its view can be clicked.
TableEditorSlot g_tables[kTableEditorSlots];
bool g_tables_initialised = false;

// Every public operation on an index goes through this check, so a negative, too large or unused
// index ends in null.
TableEditorSlot* Table(int table) {
  if (table < 0 || table >= kTableEditorSlots || !g_tables[table].in_use) return nullptr;
  return &g_tables[table];
}

// Null `data` gives a zero-filled row. The size must not be negative, which Create_Table_Editor
// ensures. On exhausted memory the result is null and nothing stays allocated.
TableRow* New_Row(int size, const void* data) {
  auto* row = new (std::nothrow) TableRow;
  if (!row) return nullptr;
  row->data = new (std::nothrow) unsigned char[static_cast<std::size_t>(size)];
  if (!row->data) {
    delete row;
    return nullptr;
  }
  if (data)
    std::memcpy(row->data, data, static_cast<std::size_t>(size));
  else
    std::memset(row->data, 0, static_cast<std::size_t>(size));
  return row;
}

void Free_Row(TableRow* row) {
  if (!row) return;
  delete[] row->data;
  delete row;
}

// Links the row in behind `after` (null: at the front).
void Insert_After(TableEditorSlot& t, TableRow* after, TableRow* row) {
  row->previous = after;
  // The successor is read before `after->next` is overwritten further down; the other way round
  // the rest of the list would be lost.
  row->next = after ? after->next : t.first_row;
  if (row->next)
    row->next->previous = row;
  else
    t.last_row = row;
  if (after)
    after->next = row;
  else
    t.first_row = row;
  ++t.row_count;
}

// Only takes the row out of the list; the caller still owns it and has to free it. An iteration
// standing on this row ends, since its cursor would otherwise point at freed memory.
void Unlink(TableEditorSlot& t, TableRow* row) {
  if (row->previous)
    row->previous->next = row->next;
  else
    t.first_row = row->next;
  if (row->next)
    row->next->previous = row->previous;
  else
    t.last_row = row->previous;
  if (t.cursor == row) t.cursor = nullptr;
  --t.row_count;
}

// A limit of 0 means none. With a limit of 3, the third row already makes this true.
bool Limit_Reached(const TableEditorSlot& t) {
  return t.row_limit > 0 && t.row_count >= t.row_limit;
}

void Add_Button_Hot_Spot(int view, int x1, int y1, int x2, int y2, int value, int* target,
                         const char* tooltip) {
  Add_View_Hot_Spot(view, x1, y1, x2, y2, value, target);
  Set_Hot_Spot_Cursor(view, kHandCursor);
  if (tooltip) Set_Hot_Spot_Tooltip(view, tooltip, kTooltipFont, BLACK_CI, 0);
}

// The button of the left mouse button is up again (nothing to wait for when it was only set by
// a key that moves to the next row).
void Wait_For_Left_Release() {
  while (M_LEFT)
    if (Get_Mouse_Event() == MOUSE_EVENT_NONE) break;
}

// The decision after the scroll view's edit step: 2 when a button changed the rows, 1 after the
// column menu, 0 when no button of the table was pending.
int Apply_Pending_Buttons(TableEditorSlot& t) {
  // The pending number is cleared before the work starts, so one click is carried out once. At
  // most one button is handled per call.
  if (t.delete_button.on && t.delete_pending) {
    TableRow* row = table_detail::Row_At(t, t.delete_pending);
    t.delete_pending = 0;
    if (row) {
      Unlink(t, row);
      Free_Row(row);
    }
    return 2;
  }
  if (t.duplicate_button.on && t.duplicate_pending) {
    TableRow* row = table_detail::Row_At(t, t.duplicate_pending);
    t.duplicate_pending = 0;
    // Append_Table_Row does not look at the limit, so rows may have reached it since the layout
    // that drew this button.
    if (row && !Limit_Reached(t)) {
      // Exhausted memory leaves the table as it was.
      if (TableRow* copy = New_Row(t.row_size, row->data)) Insert_After(t, row, copy);
    }
    return 2;
  }
  if (t.append_button.on && t.append_pending) {
    t.append_pending = 0;
    if (!Limit_Reached(t)) {
      // Without a template row the new row is all zero bytes.
      TableRow* row = New_Row(t.row_size, t.template_row ? t.template_row->data : nullptr);
      // In an empty table last_row is null, and Insert_After then puts the row at the front.
      if (row) Insert_After(t, t.last_row, row);
    }
    return 2;
  }
  if (t.first_column && t.column_pending) {
    TableColumn* column = t.first_column;
    // Column 3 is reached by two steps from the first; a number past the end leaves null and no
    // menu is run.
    for (int k = 1; column && k < t.column_pending; ++k) column = column->next;
    t.column_pending = 0;
    if (column) table_detail::Run_Column_Menu(t, *column);
    Layout_Scroll_View(t.view);
    return 1;
  }
  return 0;
}

}  // namespace

namespace table_detail {

// For number 3 the loop steps twice. Past the end the walk stops at null, and numbers below 1 are
// turned into null at the return.
TableRow* Row_At(TableEditorSlot& table, int number) {
  TableRow* row = table.first_row;
  for (int k = 1; row && k < number; ++k) row = row->next;
  return number >= 1 ? row : nullptr;
}

// The bytes are copied because the offset need not be aligned for a double. With 20-byte rows and
// an 8-byte double, offset 12 just fits (12 + 8 = 20), while 13 gives 0.
double Column_Value(const TableEditorSlot& table, const TableColumn& column, const TableRow& row) {
  double value = 0.0;
  if (column.offset >= 0 && column.offset + static_cast<int>(sizeof value) <= table.row_size)
    std::memcpy(&value, row.data + column.offset, sizeof value);
  return value;
}

// Applies the same bounds as Column_Value, so a value that could not be read is not written
// either.
void Set_Column_Value(const TableEditorSlot& table, const TableColumn& column, TableRow& row,
                      double value) {
  if (column.offset >= 0 && column.offset + static_cast<int>(sizeof value) <= table.row_size)
    std::memcpy(row.data + column.offset, &value, sizeof value);
}

}  // namespace table_detail

int Create_Table_Editor(int view, int y, int x, int right, int row_height, int row_size,
                        TableRowCallback row_callback) {
  if (!g_tables_initialised) {
    for (TableEditorSlot& t : g_tables) t.in_use = 0;
    // Builds the icon images with the first table; later calls return the same set.
    table_detail::Icons();
    g_tables_initialised = true;
  }
  // A row size of 0 gives a table without rows: the editor of a page that has no table.
  if (row_size < 0 || row_height <= 0) return -1;
  for (int i = 0; i < kTableEditorSlots; ++i) {
    if (g_tables[i].in_use) continue;
    TableEditorSlot& t = g_tables[i];
    // Clears lists, options and pending numbers of the earlier use. Nothing leaks, because
    // Delete_Table_Editor frees the lists before it gives the slot back.
    t = TableEditorSlot{};
    t.in_use = 1;
    t.view = view;
    t.y = y;
    t.x = x;
    t.right = right;
    t.row_height = row_height;
    t.row_size = row_size;
    t.row_callback = row_callback;
    return i;
  }
  return -1;
}

void Move_Table_Editor(int table, int y, int x) {
  TableEditorSlot* t = Table(table);
  if (!t) return;
  // The distances must be taken before x and y are overwritten. Moving x from 10 to 30 shifts a
  // right edge of 200 to 220 and a column button at 50 to 70. Row buttons are stored relative to
  // their row and need no change.
  const int dx = x - t->x, dy = y - t->y;
  t->right += dx;
  for (TableColumn* c = t->first_column; c; c = c->next) {
    c->x += dx;
    c->y += dy;
  }
  t->x = x;
  t->y = y;
}

void Set_Table_Option(int table, int option, int dx, int dy) {
  TableEditorSlot* t = Table(table);
  if (!t) return;
  TableButton* button = option == kTableDeleteButton      ? &t->delete_button
                        : option == kTableDuplicateButton ? &t->duplicate_button
                        : option == kTableAppendButton    ? &t->append_button
                        : option == kTableRowNumbers      ? &t->row_numbers
                                                          : nullptr;
  if (button) *button = TableButton{1, dx, dy};
}

// The block is allocated on the first call and reused afterwards, so a later call replaces the
// template's contents.
void Set_Table_Template_Row(int table, const void* row_data) {
  TableEditorSlot* t = Table(table);
  if (!t || !row_data) return;
  if (!t->template_row) t->template_row = New_Row(t->row_size, nullptr);
  if (t->template_row)
    std::memcpy(t->template_row->data, row_data, static_cast<std::size_t>(t->row_size));
}

void Set_Table_Max_Rows(int table, int n) {
  if (TableEditorSlot* t = Table(table)) t->row_limit = n > 0 ? n : 0;
}

void Add_Table_Column(int table, int x, int y, int spare, int flags, const char* format,
                      int offset) {
  TableEditorSlot* t = Table(table);
  if (!t) return;
  auto* column = new (std::nothrow) TableColumn;
  if (!column) return;
  // Longer formats are cut to fit and stay terminated.
  std::snprintf(column->format, sizeof column->format, "%s", format && *format ? format : "%14.8f");
  column->x = x;
  column->y = y;
  column->spare = spare;
  column->offset = offset;
  column->sortable = (flags & kColumnSortable) ? 1 : 0;
  column->fillable = (flags & kColumnFillable) ? 1 : 0;
  // Columns are kept in the order they were added, and that order gives the number stored in
  // column_pending.
  if (t->last_column)
    t->last_column->next = column;
  else
    t->first_column = column;
  t->last_column = column;
}

// The row limit is not consulted here; it binds only the duplicate and append buttons.
void Append_Table_Row(int table, const void* row_data) {
  TableEditorSlot* t = Table(table);
  if (!t || !row_data) return;
  if (TableRow* row = New_Row(t->row_size, row_data)) Insert_After(*t, t->last_row, row);
}

void Clear_Table_Rows(int table) {
  TableEditorSlot* t = Table(table);
  if (!t) return;
  for (TableRow* row = t->first_row; row;) {
    // The successor has to be fetched before the row is freed.
    TableRow* next = row->next;
    Free_Row(row);
    row = next;
  }
  t->first_row = t->last_row = t->cursor = nullptr;
  t->row_count = 0;
}

// The cursor belongs to the table, so two iterations over the same table cannot run side by side.
void* First_Table_Row(int table) {
  TableEditorSlot* t = Table(table);
  if (!t) return nullptr;
  t->cursor = t->first_row;
  return t->cursor ? t->cursor->data : nullptr;
}

// Once the end is reached, or the row under the cursor was deleted, further calls give null until
// First_Table_Row starts again.
void* Next_Table_Row(int table) {
  TableEditorSlot* t = Table(table);
  if (!t || !t->cursor) return nullptr;
  t->cursor = t->cursor->next;
  return t->cursor ? t->cursor->data : nullptr;
}

int Count_Table_Rows(int table) {
  const TableEditorSlot* t = Table(table);
  return t ? t->row_count : 0;
}

// Compares addresses, not contents: the pointer must be one handed out by the iteration or the row
// callback, not a copy of the record.
int Table_Row_Number(int table, const void* row_data) {
  TableEditorSlot* t = Table(table);
  if (!t || !row_data) return 0;
  int k = 1;
  for (const TableRow* row = t->first_row; row; row = row->next, ++k)
    if (row->data == row_data) return k;
  return 0;
}

void Layout_Table_Editor(int table) {
  TableEditorSlot* t = Table(table);
  if (!t) return;
  const table_detail::TableIcons& icons = table_detail::Icons();
  const int grey = Nearest_Color_Index(130, 130, 130);
  const int light = Nearest_Color_Index(232, 232, 232);
  const int view = t->view;
  const bool limit = Limit_Reached(*t);
  int c = t->y;
  int k = 1;
  for (TableRow* row = t->first_row; row; row = row->next, ++k, c += t->row_height) {
    // The first row's background starts 6 pixels higher. With y = 100 and a row height of 20 it
    // spans 94 to 120, the second row's 120 to 140.
    Add_View_Filled_Rectangle(view, t->x, k == 1 ? c - 6 : c, t->right, c + t->row_height, light);
    // The callback receives the row's own block, so cells that point into it are edited in place.
    if (t->row_callback) t->row_callback(1, view, t->x, c, row->data);
    if (t->delete_button.on) {
      const int x1 = t->x + t->delete_button.dx, y1 = c + t->delete_button.dy;
      Add_View_Icon(view, icons.delete_row, x1, y1, x1 + 14, y1 + 16, -1);
      Add_Button_Hot_Spot(view, x1, y1, x1 + 14, y1 + 16, k, &t->delete_pending,
                          "Zeile löschen"_cp);
    }
    if (t->duplicate_button.on) {
      const int x1 = t->x + t->duplicate_button.dx, y1 = c + t->duplicate_button.dy;
      // At the limit only the grey icon is drawn. Without a hot spot, a click on it cannot set
      // duplicate_pending.
      if (limit) {
        Add_View_Icon(view, icons.duplicate_row_disabled, x1, y1, x1 + 18, y1 + 16, -1);
      } else {
        Add_View_Icon(view, icons.duplicate_row, x1, y1, x1 + 18, y1 + 16, -1);
        Add_Button_Hot_Spot(view, x1, y1, x1 + 18, y1 + 16, k, &t->duplicate_pending,
                            "Zeile duplizieren"_cp);
      }
    }
    if (t->row_numbers.on) {
      char number[16];
      std::snprintf(number, sizeof number, "%d:", k);
      Add_View_Text(view, t->x + t->row_numbers.dx, c + t->row_numbers.dy, number, 0x1000, grey, 1);
    }
  }
  // Here `c` has moved past the last row: three rows of 20 from y = 100 put the append button's
  // row at 160.
  if (t->append_button.on && !limit) {
    Add_View_Filled_Rectangle(view, t->x, c, t->right, c + t->row_height - 5, light);
    const int x1 = t->x + t->append_button.dx, y1 = c + t->append_button.dy;
    Add_View_Icon(view, icons.append_row, x1, y1, x1 + 35, y1 + 16, -1);
    Add_Button_Hot_Spot(view, x1, y1, x1 + 35, y1 + 16, kAppendMarker, &t->append_pending,
                        "neue Zeile anfügen"_cp);
  }
  int n = 1;
  for (TableColumn* column = t->first_column; column; column = column->next, ++n) {
    Add_View_Icon(view, icons.column_menu, column->x - 14, column->y - 8, column->x + 14,
                  column->y + 8, -1);
    Add_Button_Hot_Spot(view, column->x - 14, column->y - 8, column->x + 14, column->y + 8, n,
                        &t->column_pending, nullptr);
  }
}

namespace {

// The bytes of every row, to tell whether an edit step changed one.
std::string Row_Bytes(const TableEditorSlot& t) {
  std::string bytes;
  for (const TableRow* row = t.first_row; row; row = row->next)
    bytes.append(reinterpret_cast<const char*>(row->data), static_cast<std::size_t>(t.row_size));
  return bytes;
}

}  // namespace

// Each pass of the loop edits one cell. Up and Down set M_LEFT again and shift the mouse position
// by a row, so the next pass acts as if the neighbouring cell had been clicked.
int Edit_Table_Editor(int table) {
  TableEditorSlot* t = Table(table);
  if (!t) return 0;
  if (!M_LEFT) {
    Track_View_Hover(t->view);
    // Checked a second time because M_LEFT may have been set during the hover tracking.
    if (!M_LEFT) return 0;
  }
  bool from_key = false;  // the press was set by Up or Down to edit the next row's cell
  while (M_LEFT) {
    int ox = 0, oy = 0, w = 0, visible_height = 0, sx = 0, sy = 0;
    Get_Scroll_View_Origin(t->view, &ox, &oy);
    Get_Scroll_View_Size(t->view, &w, &visible_height);
    Get_Scroll_View_Position(t->view, &sx, &sy);
    // Content to screen: add the view's origin, subtract the scroll position. A table at x = 50 in
    // a view at 100, scrolled by 30, starts at 120.
    const int left = t->x + ox - sx, right = t->right + ox - sx;
    const int rows_top = t->y + oy - sy;
    const int top = rows_top - (t->first_column && !from_key ? kColumnBand : 0);
    // Three rows of 20 with an append button accept clicks down to 80 pixels below rows_top, but a
    // key only down to 60. Likewise the column band above counts for clicks only, so keys stay
    // within the rows.
    const int bottom =
        rows_top + ((from_key ? 0 : t->append_button.on) + t->row_count) * t->row_height;
    if (M_XPOS < left || M_XPOS > right || M_YPOS < top || M_YPOS > bottom) {
      // A key that would move past the first or last row goes nowhere: the press it set is
      // dropped instead of clicking whatever lies beside the table.
      if (from_key) {
        M_LEFT = 0;
        return 1;
      }
      return 0;
    }
    // Cleared first, so that a key found afterwards comes from this edit step and not from an
    // earlier one.
    LAST_SHEET_EDIT_KEY = 0;
    // On a view that ends its fields on a change, a value left by Up or Down is reported like
    // one committed by Enter, before the next row's cell is edited.
    const ScrollViewSlot* slot = Scroll_View_Slot(t->view);
    const bool report_changes = slot && slot->end_fields_on_change;
    const std::string before = report_changes ? Row_Bytes(*t) : std::string();
    const int result = Edit_Scroll_View(t->view);
    if (result == 0) {
      // A press set by a key has no button release to wait for and is simply taken back.
      if (from_key)
        M_LEFT = 0;
      else
        Wait_For_Left_Release();
      return 1;
    }
    // Must come before the comparison of row bytes, which would otherwise take a deleted or added
    // row for an edited cell.
    if (const int decided = Apply_Pending_Buttons(*t)) return decided;
    const int key = LAST_SHEET_EDIT_KEY;
    LAST_SHEET_EDIT_KEY = 0;
    if (report_changes && Row_Bytes(*t) != before) {
      // The change is the caller's to take first; then editing goes on one row higher or lower
      // in the same column (M_XPOS and M_YPOS stand at the edited field).
      if (key == kUpKey || key == kDownKey) {
        // Read again because the scroll position may have changed during the edit. The next line
        // but one turns screen into content coordinates: M_XPOS 150 with origin 100 and scroll 30
        // gives 80.
        Get_Scroll_View_Position(t->view, &sx, &sy);
        const int step = key == kUpKey ? -t->row_height : t->row_height;
        Set_Scroll_View_Continuation(t->view, 0, M_XPOS - ox + sx, M_YPOS + step - oy + sy);
      }
      return 1;
    }
    if (key == kUpKey) {
      M_LEFT = 1;
      M_YPOS -= t->row_height;
      Get_Scroll_View_Position(t->view, &sx, &sy);
      // Scrolls only when the new position lies at the view's upper edge and there is still
      // content above.
      if (M_YPOS - oy <= 9 && sy > 0) {
        int dx = 0, dy = -t->row_height;
        Scroll_View_By(t->view, &dx, &dy);
        // Keeps the mouse position on the same row after scrolling: with dy at -20 after the call,
        // a position of 5 becomes 25.
        M_YPOS -= dy;
        Layout_Scroll_View(t->view);
      }
      from_key = true;
      continue;
    }
    if (key == kDownKey) {
      M_LEFT = 1;
      M_YPOS += t->row_height;
      // With a visible height of 300 and rows of 20, scrolling starts once the position is more
      // than 290 below the view's origin.
      if (M_YPOS - oy > visible_height - t->row_height + 10) {
        int dx = 0, dy = t->row_height;
        Scroll_View_By(t->view, &dx, &dy);
        M_YPOS -= dy;
        Layout_Scroll_View(t->view);
      }
      from_key = true;
      continue;
    }
    return 1;
  }
  return 0;
}

void Delete_Table_Editor(int table) {
  TableEditorSlot* t = Table(table);
  if (!t) return;
  // Has to run while the slot is still marked in use, since it looks the table up by index again.
  // The slot is reset last, when nothing hangs on it any more.
  Clear_Table_Rows(table);
  Free_Row(t->template_row);
  for (TableColumn* column = t->first_column; column;) {
    TableColumn* next = column->next;
    delete column;
    column = next;
  }
  *t = TableEditorSlot{};
}

void Delete_View_Tables(int view) {
  for (int i = 0; i < kTableEditorSlots; ++i)
    if (g_tables[i].in_use && g_tables[i].view == view) Delete_Table_Editor(i);
}
