// The rows of a plate (thickness, width, length or diameter, and its steel grade) and the label
// style they are shown with.
#include "gui/register_panels.h"

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "drawings/screen_style.h"
#include "sections/plate_record.h"

namespace {

int label_mode = 0;
int label_width = 110;

struct PlateRow {
  const char* labels[2];  // label modes 0 and 1
  const char* symbol;
  int index_offset;
};

const PlateRow kThickness{{"Blechdicke", "Dicke"}, "t", 6};
const PlateRow kWidth{{"Blechbreite", "Breite"}, "b", 8};
const PlateRow kLength{{"Blechlänge"_cp, "Länge"_cp}, "l", 4};
const PlateRow kDiameter{{"Durchmesser", "Durchmesser"}, "\x8C", 8};

}  // namespace

int Set_Panel_Label_Mode(int mode) {
  label_mode = mode == 1 || mode == 2 ? mode : 0;
  label_width = label_mode == 1 ? 80 : label_mode == 2 ? 30 : 110;
  return label_width;
}

int Add_Plate_Rows(PlateRecord* plate, int view, int x, int* y, int row_step, int small_step, int width,
                   int enable_value, int text_colour, int flags, const char* index_text) {
  if (!y) return 0;
  if (!plate || flags == 0) return *y;
  const ScreenStyle& s = Screen_Style;
  const int w = label_width;
  int* cell = Take_Field_Enable_Cell(enable_value != 0);
  const int colour = enable_value ? text_colour : s.grey_192;
  const int unit_colour = enable_value ? s.grey_160 : s.grey_192;
  const char* index = index_text ? index_text : "";
  auto row = [&](const PlateRow& r, double* value) {
    if (label_mode != 2) Add_View_Text(view, x, *y, r.labels[label_mode], s.font_normal, colour, 0);
    Add_View_Text(view, x + w - 30, *y, r.symbol, s.font_normal, colour, 0);
    Add_View_Text(view, x + w - 30 + r.index_offset, *y + 2, index, s.font_index, colour, 0);
    Add_View_Number_Field(view, x + w, *y, value, "%6.1f", s.font_normal, colour, cell);
    Set_Item_Change_Callback(view, Clamp_Not_Negative);
    Add_View_Text(view, x + w + 65, *y, "mm", s.font_normal, unit_colour, 0);
    *y += row_step;
  };
  if (flags & 0x40) row(kThickness, &plate->t);
  if ((flags & 0x100) && (flags & 0x30)) {
    row(kDiameter, &plate->b);
    plate->l = plate->b;
  } else {
    if (flags & 0x20) row(kWidth, &plate->b);
    if (flags & 0x10) row(kLength, &plate->l);
  }
  if (flags & 0x01)
    Add_Steel_Grade_Panel(&plate->material, view, x, y, row_step, small_step, width, enable_value, text_colour,
                          flags);
  Take_Field_Enable_Cell(enable_value != 0);
  return *y;
}
