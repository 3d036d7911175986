// The value rows, colours, lines and the utilisation row of the connection document's pages.
#include "connection_document/pages/page_rows.h"

#include <cstdio>

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/field_callbacks.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"

// The colour is settled while the item is being added; a null cell counts as disabled.
int PageBuilder::Text_Colour(const int* cell) {
  return cell && *cell ? Screen_Style.black : Screen_Style.grey_130;
}

int PageBuilder::Unit_Colour(const int* cell) {
  return cell && *cell ? Screen_Style.grey_160 : Screen_Style.grey_130;
}

void PageBuilder::Text(int dx, int y, const char* text, int font, int colour) const {
  Add_View_Text(view, x + dx, y, text, font, colour, 0);
}

void PageBuilder::Heading(int dx, int y, const char* text) const {
  Text(dx, y, text, Screen_Style.font_heading, Screen_Style.black);
}

void PageBuilder::Row(int dx, int y, const char* label, const char* symbol, const char* index,
                      double* value, const char* format, double* (*callback)(double*),
                      const char* unit, int* cell) const {
  Row_At(dx, y, label, grid, symbol, index, value, format, callback, unit, cell);
}

// dx moves only the label; the other columns come from the grid. Label, symbol, index, callback
// and unit may be null and are then left out, while the value field is added in any case.
void PageBuilder::Row_At(int dx, int y, const char* label, const PageGrid& g, const char* symbol,
                         const char* index, double* value, const char* format,
                         double* (*callback)(double*), const char* unit, int* cell) const {
  const ScreenStyle& s = Screen_Style;
  const int colour = Text_Colour(cell);
  if (label) Text(dx, y, label, s.font_normal, colour);
  if (symbol) Text(g.symbol, y, symbol, s.font_normal, colour);
  if (index) Text(g.index, y + 2, index, s.font_index, colour);
  Add_View_Number_Field(view, x + g.value, y, value, format, s.font_normal, colour, cell);
  // The call names the view but no item, which ties it to the field just added; keep it before the
  // unit text.
  if (callback) Set_Item_Change_Callback(view, callback);
  if (unit) Text(g.unit, y, unit, s.font_normal, Unit_Colour(cell));
}

void PageBuilder::Grey_Line(int x1, int y1, int x2, int y2) const {
  Add_View_Line(view, x1, y1, x2, y2, Screen_Style.grey_130);
}

// y is the lower end of the columns above. The heading goes one row step below it and that row is
// returned, so the caller adds another step for its first row.
int PageBuilder::Parameter_Frame(int y0, int y, int row_step, int right) const {
  Grey_Line(x + 472, y0 - row_step, x + 472, y - row_step);
  Grey_Line(x, y, right - 10, y);
  Heading(0, y + row_step, "Nachweisparameter");
  return y + row_step;
}

// The text lives in one static buffer and is overwritten by a later call. The limits test the
// unrounded value: 1.0 is ok in green, 1.0004 is red though it prints as 1.000, and 0.005 or 1200
// gives the grey crosses.
const char* _Utilisation_Text(double u_max, int* colour) {
  static char text[64];
  const ScreenStyle& s = Screen_Style;
  if (u_max > 999.9 || u_max < 0.01) {
    *colour = s.grey_130;
    return "XXXXXX";
  }
  if (u_max > 1.0) {
    *colour = s.red;
    std::snprintf(text, sizeof text, "%.3lf  > 1  nicht ok !!", u_max);
  } else {
    *colour = s.green;
    std::snprintf(text, sizeof text, "%.3lf%s", u_max, "  ¾ 1  ok"_cp);
  }
  return text;
}

void _Add_Utilisation_Row(const PageBuilder& page, int label_dx, int symbol_dx, int index_dx,
                          int value_dx, int y, double u_max) {
  const ScreenStyle& s = Screen_Style;
  page.Heading(label_dx, y, "maximale Ausnutzung");
  // The blanks before the equals sign leave room for the small index that the next line sets into
  // them.
  page.Text(symbol_dx, y, "U      =", s.font_heading, s.black);
  page.Text(index_dx, y + 2, "max", s.font_index, s.black);
  int colour = s.black;
  const char* text = _Utilisation_Text(u_max, &colour);
  page.Text(value_dx, y, text, s.font_heading, colour);
}

int _Add_Plate_Switch_Row(const PageBuilder& page, int y, const char* label, int* on, double* thickness,
                          int row_step, int enabled) {
  const ScreenStyle& s = Screen_Style;
  int* cell = Take_Field_Enable_Cell(enabled);
  Add_View_Check_Box(page.view, page.x + 512, y, label, s.font_normal, PageBuilder::Text_Colour(cell), on, cell);
  // Switched off, the thickness keeps its value but has no field; the row takes the same height
  // either way.
  if (*on) {
    int* row = Take_Field_Enable_Cell(enabled);
    const int w = Set_Panel_Label_Mode(0);
    page.Text(587, y, "mit", s.font_normal, PageBuilder::Text_Colour(row));
    // w shifts all four columns: with w = 100 they lie at 622, 630, 652 and 717.
    page.Row_At(0, y, nullptr, {492 + w + 30, 492 + w + 38, 492 + w + 60, 492 + w + 125}, "t", "p", thickness,
                "%6.1f", Clamp_Not_Negative, "mm", row);
  }
  return y + row_step;
}
