// Inside the input pages of the details: the value rows on the grid of a register page (label,
// symbol with its index, number field, unit) and their looks. Not part of the folder's surface.
#pragma once

#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"

namespace page_grid {

// Offsets of a value row's columns from the page's x. The field offset is that of a field of six
// characters; a seven-character field starts 8 pixels further left, a wider one there too, with
// its unit moved right by 8 pixels per further character.
struct Columns {
  int symbol;
  int field;
  int unit;
};
// The grid of the register pages.
inline constexpr Columns kPageColumns{165, 210, 275};

// The colours of a row's label and symbol, value and unit, and its enable cell.
struct Look {
  int text;
  int value;
  int unit;
  int* cell;
};
// A row that can be edited while its condition holds on an enabled page (black, unit grey 160),
// else shows only (all grey 192). Takes the next enable cell.
Look Edit_Look(int editable);
// A row whose value comes from a table or is computed: blue on an enabled page, grey on a
// disabled one; never editable. Takes the next enable cell.
Look Computed_Look(int enabled_page);

struct Row {
  const char* label = nullptr;
  const char* symbol = nullptr;
  const char* index = nullptr;  // in the small font, 6 pixels right of the symbol and 2 lower
  double* value = nullptr;
  const char* format = "%6.1f";
  const char* unit = "mm";
  ViewNumberCallback clamp = Clamp_Not_Negative;  // null: none
};

// Adds the row with its baseline at y; gives the x of its unit.
int Add_Row(int view, int x, int y, const Columns& columns, const Row& row, const Look& look);

// A text in the normal, bold (heading) or small (note) font.
void Text(int view, int x, int y, const char* text, int colour);
void Bold(int view, int x, int y, const char* text, int colour);
void Note(int view, int x, int y, const char* text, int colour);

}  // namespace page_grid
