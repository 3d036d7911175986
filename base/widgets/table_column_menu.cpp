// The column menu of the table editor: sorting a column and filling it with an arithmetic series
// through the dialog "Tabellenspalte belegen".
#include <cstdio>
#include <cstring>
#include <new>

#include "codepage/codepage.h"
#include "base/widgets/table_editor_internal.h"
#include "base/widgets/view_internal.h"
#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

// The table and column the menu handlers work on while the menu runs.
TableEditorSlot* g_table = nullptr;
TableColumn* g_column = nullptr;

// Centre of the fill dialog, kept between calls where the user left it.
bool g_centre_set = false;
int g_centre_x = 0, g_centre_y = 0;

void Sort_Column_Ascending() {
  if (g_table && g_column) table_detail::Sort_Rows(*g_table, *g_column, true);
}
void Sort_Column_Descending() {
  if (g_table && g_column) table_detail::Sort_Rows(*g_table, *g_column, false);
}
void Fill_Table_Column();

MenueEntry g_sort_entries[] = {
    {"aufsteigend"_cp, " ", 1, Sort_Column_Ascending, nullptr},
    {"absteigend"_cp, " ", 1, Sort_Column_Descending, nullptr},
};
Menue g_sort_menu{11, 0, 2, g_sort_entries};
MenueEntry g_column_entries[] = {
    {"Spalte sortieren"_cp, " ", 1, nullptr, &g_sort_menu},
    {"Spalte belegen"_cp, " ", 1, Fill_Table_Column, nullptr},
};
Menue g_column_menu{16, 0, 2, g_column_entries};

// ----- the fill dialog ------------------------------------------------------------------

constexpr int kWidth = 326, kHeight = 238;
constexpr int kOk = 1, kBreak = 2, kChoice = 3, kFirstRow = 4, kLastRow = 5;
constexpr int kWholeColumn = 1, kRowRange = 2;
// The radio buttons are escape areas of their own; either reports the choice event.
constexpr int kChoiceWhole = 30, kChoiceRange = 31;

struct RadioButton {
  int x, y;  // top left corner of the button, sheet coordinates
  int value;
  const char* label;
};
constexpr RadioButton kRadios[] = {{110, 50, kWholeColumn, "gesamte Spalte"_cp},
                                   {110, 67, kRowRange, "Zeilenausschnitt"_cp}};

void Draw_Radios(int left, int top, int choice) {
  int fg = 0, cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
  pxQFgc(&fg);
  pxQVwp(&cx1, &cy1, &cx2, &cy2);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  for (const RadioButton& r : kRadios) {
    const int x = left + r.x, y = top + r.y;
    pxFgc(-1);
    pxRect(x, y, x + 11, y + 11);
    pxFgc(BLACK_CI);
    pxMask(x, y, x + 11, y + 11,
           view_detail::Mask_Bits(choice == r.value ? view_detail::ViewMask::kRadioSelected
                                                    : view_detail::ViewMask::kRadioEmpty),
           2);
  }
  pxView(cx1, cy1, cx2, cy2);
  pxFgc(fg);
  pxFlsh();
}

void Wait_For_Left_Release() {
  while (M_LEFT)
    if (Get_Mouse_Event() == MOUSE_EVENT_NONE) break;
}

// Writes the series into the column: the whole column from row 1, or the rows first..last.
void Fill_Rows(TableEditorSlot& t, const TableColumn& column, int choice, double first, double last,
               double start, double increment) {
  int k = choice == kWholeColumn ? 0 : -1;
  int number = 1;
  for (TableRow* row = t.first_row; row; row = row->next, ++number) {
    if (k < 0 && number >= first) k = 0;
    if (k < 0) continue;
    if (choice == kRowRange && number > last) break;
    table_detail::Set_Column_Value(t, column, *row, start + k * increment);
    ++k;
  }
}

void Fill_Table_Column() {
  if (!g_table || !g_column) return;
  TableEditorSlot& t = *g_table;
  const TableColumn& column = *g_column;
  if (!g_centre_set) {
    g_centre_x = NPIXEL_X / 2;
    g_centre_y = NPIXEL_Y / 2;
    g_centre_set = true;
  }
  int x1 = g_centre_x - kWidth / 2, y1 = g_centre_y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen"_cp, 11, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  int choice = kWholeColumn;
  double first = 1, last = 1000, start = 1, increment = 0;
  const int value_width = std::snprintf(nullptr, 0, column.format, 1.0);
  for (const RadioButton& r : kRadios) {
    const int w = view_detail::Width_In_Font(r.label, 0x1000);
    Add_Escape_Area_to_PS(x1 + r.x, y1 + r.y, x1 + 128 + w, y1 + r.y + 13, 1,
                          r.value == kWholeColumn ? kChoiceWhole : kChoiceRange);
  }
  const int first_field = Add_Float_to_PS(x1 + 90, y1 + 91, 5, "%5.0f", -1, kFirstRow, &first);
  const int last_field = Add_Float_to_PS(x1 + 237, y1 + 91, 5, "%5.0f", -1, kLastRow, &last);
  Add_Float_to_PS(x1 + 197, y1 + 133, value_width, column.format, 1, 0, &start);
  Add_Float_to_PS(x1 + 197, y1 + 165, value_width, column.format, 1, 0, &increment);
  Add_Single_Button_to_PS(x1 + 19, y1 + 210, 1, kBreak, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x1 + 152, y1 + 210, 1, 0, 0, "");
  Add_Single_Button_to_PS(x1 + 285, y1 + 210, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 60, "anwenden auf"_cp, 0x1000, 2);
  Draw_Funny_Text_to_PS(x1 + 128, y1 + 61, kRadios[0].label, 0x1000, 2);
  Draw_Funny_Text_to_PS(x1 + 128, y1 + 78, kRadios[1].label, 0x1000, 2);
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 104, "erste Zeile"_cp, 0x1000, 2);
  Draw_Funny_Text_to_PS(x1 + 168, y1 + 104, "letzte Zeile"_cp, 0x1000, 2);
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 141, "Startwert"_cp, 0x1000, 2);
  Draw_Funny_Text_to_PS(x1 + 22, y1 + 153, "(für erste Zeile)"_cp, 0x1002, 2);
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 173, "Inkrement"_cp, 0x1000, 2);
  Draw_Funny_Text_to_PS(x1 + 22, y1 + 185, "(Zuwachs für jede weitere Zeile)"_cp, 0x1002, 2);
  Draw_Radios(x1, y1, choice);
  msStCu(x1 + 27, y1 + 218);

  int result = kBreak;
  for (;;) {
    int id = Edit_Prop_Sheet();
    if (id == -1) break;  // no more input can come: as cancelled
    if (id == kChoiceWhole || id == kChoiceRange) {
      Wait_For_Left_Release();
      choice = id == kChoiceWhole ? kWholeColumn : kRowRange;
      Draw_Radios(x1, y1, choice);
      id = kChoice;
    }
    if (id == kChoice) {
      const int state = choice == kRowRange ? 1 : -1;
      Change_Activity_PS(first_field, state);
      Change_Activity_PS(last_field, state);
      id = kFirstRow;
    }
    if (id == kFirstRow) {
      if (first > last) {
        last = first;
        Change_Activity_PS(last_field, 1);
      }
    } else if (id == kLastRow) {
      if (first > last) {
        first = last;
        Change_Activity_PS(first_field, 1);
      }
    } else if (id == kOk || id == kBreak) {
      result = id;
      break;
    }
  }
  Undefine_Prop_Sheet();
  g_centre_x += dx;
  g_centre_y += dy;
  if (result == kOk) Fill_Rows(t, column, choice, first, last, start, increment);
}

}  // namespace

namespace table_detail {

void Sort_Rows(TableEditorSlot& table, const TableColumn& column, bool ascending) {
  unsigned char* swap = new (std::nothrow) unsigned char[static_cast<std::size_t>(table.row_size)];
  if (!swap) return;
  const std::size_t size = static_cast<std::size_t>(table.row_size);
  for (TableRow* a = table.first_row; a; a = a->next)
    for (TableRow* b = a->next; b; b = b->next) {
      const double va = Column_Value(table, column, *a), vb = Column_Value(table, column, *b);
      if (ascending ? va > vb : va < vb) {
        std::memcpy(swap, a->data, size);
        std::memcpy(a->data, b->data, size);
        std::memcpy(b->data, swap, size);
      }
    }
  delete[] swap;
}

void Run_Column_Menu(TableEditorSlot& table, TableColumn& column) {
  g_table = &table;
  g_column = &column;
  g_column_entries[0].enabled = column.sortable;
  g_column_entries[1].enabled = column.fillable;
  Menue_Manager(&g_column_menu);
  g_table = nullptr;
  g_column = nullptr;
}

}  // namespace table_detail
