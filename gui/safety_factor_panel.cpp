// The panel "Materialsicherheit": the partial factors γ_M that a check needs, with the switch for
// the values of the national annex.
#include "gui/register_panels.h"

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/environment.h"
#include "sections/safety_factors.h"

namespace {

// One candidate row of the panel. The member pointer lets a single loop edit whichever factor the
// row stands for, so a further factor needs only a table entry, not new drawing code.
struct FactorRow {
  int mask;  // shown when the panel's mask has any of these bits
  double SafetyFactors::*factor;
  const char* index;
  const char* short_text;  // null: no label
  const char* long_text;
  const char* leader;  // null: none
};

// Table order is screen order. One mask bit can select several rows: 0x40 brings up M0, M2 and
// M6,ser together, because their masks 0x154, 0x73 and 0x40 all contain it.
const FactorRow kRows[] = {
    {0x154, &SafetyFactors::gamma_M0, "M0", "Querschnitte", "Beanspruchbarkeit von Querschnitten",
     ". . . . . . . . . . . . ."},
    {0x8, &SafetyFactors::gamma_M1, "M1", "Stabilität"_cp,
     "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen"_cp, nullptr},
    {0x73, &SafetyFactors::gamma_M2, "M2", "Verbindungsmittel", "Beanspruchbarkeit von Verbindungsmitteln",
     ". . . . . . . . ."},
    {0x100, &SafetyFactors::gamma_M3, "M3", "Schrauben (Kat. C)",
     "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr},
    {0x80, &SafetyFactors::gamma_M3_ser, "M3,ser", "Schrauben (Kat. B)",
     "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", nullptr},
    {0x20, &SafetyFactors::gamma_M4, "M4", "Injektionsschrauben",
     "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr},
    {0x40, &SafetyFactors::gamma_M6_ser, "M6,ser", "Bolzen", "Beanspruchbarkeit von Bolzen im GZG",
     ". . . . . . . . . . . . ."},
    {0x1000, &SafetyFactors::gamma_M5, "M5", nullptr, "Beanspruchbarkeit von Hohlprofilverbindungen",
     ". . . . . ."},
    {0x200, &SafetyFactors::gamma_M7, "M7", "Vorspannung", "Vorspannung hochfester Schrauben",
     ". . . . . . . . . . . . . . ."},
    {0x400, &SafetyFactors::gamma_M_ser, "M,ser", "Gebrauchstauglichkeit", "Gebrauchstauglichkeit",
     ". . . . . . . . . . . . . . . . . . . . . . . . ."},
    {0x800, &SafetyFactors::gamma_M_fi, "M,fi", "Brandfall", "Beanspruchbarkeit von Bauteilen im Brandfall",
     ". . . . . . ."},
};

// The columns of the symbol, the field and the unit.
struct Columns {
  int symbol, field, unit;
};

// Gives x offsets from the panel's left edge. With long texts and a non-zero mask, the bits of the
// M1, M3 and M4 rows (0x128) keep the field at 385, otherwise it moves left to 360. Mask 0x10
// gives symbol 335 + 15 - 25 = 325, field 360, unit 425; mask 0x100 gives 350, 385, 450.
Columns Columns_Of(int mask, int long_texts) {
  if (!long_texts) return {165, 200, 265};
  if (mask == 0) return {335, 385, 450};
  const bool wide = (mask & 0x128) != 0;
  const int symbol = 335 + ((mask & 0x480) ? 0 : 15) - (wide ? 0 : 25);
  return wide ? Columns{symbol, 385, 450} : Columns{symbol, 360, 425};
}

}  // namespace

void Add_Safety_Factor_Panel(SafetyFactors* factors, int view, int x, int* y, int row_step, int,
                             int, int enabled, int mask, int text_mode) {
  // Leaves *y unchanged and takes no enable cell.
  if (!factors || !y) return;
  const ScreenStyle& s = Screen_Style;
  const int long_texts = text_mode != 0;
  const Columns c = Columns_Of(mask, long_texts);
  const int text_colour = enabled ? s.black : s.grey_192;
  int yy = *y;
  Add_View_Text(view, x, yy, "Materialsicherheit", s.font_heading, s.black, 0);
  int shift = 0;
  // The longer heading pushes the bracket and the check box 92 pixels to the right, to x + 202 and
  // x + 229.
  if (CurOb_Application_Number() == 145) {
    Add_View_Text(view, x + 106, yy, "für Anschlüsse"_cp, s.font_heading, s.black, 0);
    shift = 92;
  }
  Add_View_Text(view, x + 110 + shift, yy, "(", s.font_normal, text_colour, 0);
  // The switch has its own cell, which depends on enabled alone; sharing the cell of the factor
  // rows would lock it as soon as it is set.
  Add_View_Check_Box(view, x + 137 + shift, yy, "genormt)", s.font_normal, text_colour, &factors->standard,
                     Take_Field_Enable_Cell(enabled));

  const int editable = enabled && !factors->standard;
  // One cell serves all factor rows, so they are enabled or locked together.
  int* cell = Take_Field_Enable_Cell(editable);
  // Blue marks factors locked by the standard flag on an enabled panel, but only with long texts;
  // with short texts they stay black.
  const int value_colour = !enabled ? s.grey_192 : editable || !long_texts ? s.black : s.blue;
  yy += row_step + (long_texts ? 0 : 5);
  for (const FactorRow& row : kRows) {
    // A mask that matches no row leaves just the heading line, and *y still moves below it.
    if (mask != 0 && (mask & row.mask) == 0) continue;
    const char* label = long_texts ? row.long_text : row.short_text;
    // M5 has no short text, so in short mode its row starts with the symbol.
    if (label) Add_View_Text(view, x, yy, label, s.font_normal, text_colour, 0);
    if (long_texts && row.leader)
      Add_View_Text(view, x + c.symbol - 10, yy, row.leader, s.font_normal, s.grey_130, 1);
    Add_View_Text(view, x + c.symbol, yy, "└"_cp, s.font_normal, text_colour, 0);
    Add_View_Text(view, x + c.symbol + 8, yy + 2, row.index, s.font_index, text_colour, 0);
    Add_View_Number_Field(view, x + c.field, yy, &(factors->*row.factor), "%6.2f", s.font_normal, value_colour,
                          cell);
    // The call names no field, so it has to follow directly after the number field it is meant
    // for.
    Set_Item_Change_Callback(view, Clamp_Not_Negative);
    Add_View_Text(view, x + c.unit, yy, "", s.font_normal, text_colour, 0);
    yy += row_step;
  }
  Take_Field_Enable_Cell(enabled);
  *y = yy;
}
