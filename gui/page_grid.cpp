// The value rows of the details input pages on the page grid.
#include "gui/page_grid.h"

#include <cstdio>

#include "drawings/screen_style.h"

namespace page_grid {

Look Edit_Look(int editable) {
  const ScreenStyle& s = Screen_Style;
  int* cell = Take_Field_Enable_Cell(editable != 0);
  if (editable) return {s.black, s.black, s.grey_160, cell};
  return {s.grey_192, s.grey_192, s.grey_192, cell};
}

Look Computed_Look(int enabled_page) {
  const ScreenStyle& s = Screen_Style;
  int* cell = Take_Field_Enable_Cell(0);
  if (enabled_page) return {s.blue, s.blue, s.grey_160, cell};
  return {s.grey_192, s.grey_192, s.grey_192, cell};
}

int Add_Row(int view, int x, int y, const Columns& columns, const Row& row, const Look& look) {
  const ScreenStyle& s = Screen_Style;
  if (row.label) Add_View_Text(view, x, y, row.label, s.font_normal, look.text, 0);
  if (row.symbol) Add_View_Text(view, x + columns.symbol, y, row.symbol, s.font_normal, look.text, 0);
  if (row.index) Add_View_Text(view, x + columns.symbol + 6, y + 2, row.index, s.font_index, look.text, 0);
  // The width of the field is that of the format applied to 0.
  const int characters = std::snprintf(nullptr, 0, row.format, 0.0);
  const int field_x = x + columns.field - (characters > 6 ? 8 : 0);
  const int unit_x = x + columns.unit + (characters > 7 ? 8 * (characters - 7) : 0);
  if (row.value) {
    Add_View_Number_Field(view, field_x, y, row.value, row.format, s.font_normal, look.value, look.cell);
    if (row.clamp) Set_Item_Change_Callback(view, row.clamp);
  }
  if (row.unit) Add_View_Text(view, unit_x, y, row.unit, s.font_normal, look.unit, 0);
  return unit_x;
}

void Text(int view, int x, int y, const char* text, int colour) {
  Add_View_Text(view, x, y, text, Screen_Style.font_normal, colour, 0);
}

void Bold(int view, int x, int y, const char* text, int colour) {
  Add_View_Text(view, x, y, text, Screen_Style.font_heading, colour, 0);
}

void Note(int view, int x, int y, const char* text, int colour) {
  Add_View_Text(view, x, y, text, Screen_Style.font_index, colour, 0);
}

}  // namespace page_grid
