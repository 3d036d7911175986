/*
 * Puts number fields on the current page of the dialog kit. The basic field functions read the
 * state, fetch the look, check that there is a page and a width, and let Place_Field hand the view
 * the address of a double, which the field then shows. Integers go through a double mirror for
 * this. The labelled variants draw their text first, shift the field to the right by its width and
 * let Add_Unit close the row.
 */
#include "dialogkit/number_fields.h"

#include <cstdio>

#include "base/toollib/rounding.h"
#include "base/widgets/scroll_view.h"
#include "codepage/codepage.h"
#include "dialogkit/field_mirrors.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"
#include "dialogkit/labels.h"
#include "dialogkit/model_drawing.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// Without a state cell a field is editable.
int State_Of(const int* state) { return state ? *state : 1; }
bool Can_Add(int W) { return Kit_Page.view >= 0 && W > 0; }
int Box_Width(int W) { return 8 * W + 15; }
int Style_Allowance() { return (Kit_Page.font & kKitStyleBits) ? 2 : 0; }

// Colour and enable cell of a field; a marked field looks its shade up.
KitFieldLook Look_Of(int state) {
  // Has to run before Place_Field, which tests Kit_Page.shade_colour to decide whether a marked
  // field gets its box.
  if (state == -1) _Kit_Shade_Colour();
  return _Kit_Field_Look(state, Kit_Page.text_colour, true);
}

// Labels and units: grey unless the field is editable or marked.
int Label_Colour(int state) { return state == 1 || state == -1 ? Kit_Page.text_colour : Kit_Grey(); }

struct Format {
  char text[32];
};
// W 6 and D 2 give "%6.2f". Returned as a struct, so the text lives in the caller and not in a
// local buffer that is gone.
Format Number_Format(int W, int D) {
  Format f{};
  std::snprintf(f.text, sizeof f.text, "%%%d.%df", W, D);
  return f;
}

// The field on the page: the shade box of a marked field, the number field, the last item's box.
int Place_Field(int x, int y, double* shown, const Format& format, int W, int state, const KitFieldLook& look) {
  // Added before the number field, so that the number lies on the shade. With W 6 the box runs
  // from x to x + 62.
  if (state == -1 && Kit_Page.shade_colour >= 0) {
    Kit_Page.fill_colour = Kit_Page.shade_colour;
    Fill_View_Rectangle(x, y + 5, x + Box_Width(W) - 1, y - 13);
  }
  Add_View_Number_Field(Kit_Page.view, x + 7, y, shown, format.text, Kit_Page.font & kKitStyleBits, look.colour,
                        look.cell);
  Last_Item_Box = {x, y - 13, x + Box_Width(W), y + 5, state};
  return Box_Width(W);
}

// The unit behind the end of the field (or of the field position); the distance from x to the end.
int Add_Unit(int x, int end, int y, const char* unit, int state) {
  if (!unit || !*unit) return end - x;
  const int ux = end + 3;
  Add_View_Text(Kit_Page.view, ux, y, unit, Kit_Page.font, Label_Colour(state), 0);
  // With x 10, end 80, a unit 20 wide and no style bits, the unit starts at 83 and the result is
  // 96.
  return ux + _Kit_Plain_Width(unit) + 3 + Style_Allowance() - x;
}

void Report_Bound(const char* name, int D, double value, double min, double max) {
  if (!name) return;
  // The difference is rounded to the decimals shown: with max 10 and D 1, 10.04 raises no message,
  // 10.06 does.
  if (Round_To_Decimals(value - max, D) > 0)
    Output_Hint_Message_In_Mode(0, "%s darf den Wert %.*f nicht überschreiten"_cp, name, D, max);
  else if (Round_To_Decimals(value - min, D) < 0)
    Output_Hint_Message_In_Mode(0, "%s darf den Wert %.*f nicht unterschreiten"_cp, name, D, min);
}

}  // namespace

int Add_Number_Field(int x, int y, double* value, int W, int D, int* state) {
  const int s = State_Of(state);
  const KitFieldLook look = Look_Of(s);
  if (!Can_Add(W)) return 0;
  return Place_Field(x, y, value, Number_Format(W, D), W, s, look);
}

int Add_Scaled_Number_Field(int x, int y, double* value, double factor, int W, int D, int* state) {
  const int s = State_Of(state);
  const KitFieldLook look = Look_Of(s);
  if (!Can_Add(W)) return 0;
  // Recorded after the check above, so a call that adds no field leaves the value unscaled, and
  // before the field is placed, so it shows display units.
  _Record_Display_Factor(value, factor);
  return Place_Field(x, y, value, Number_Format(W, D), W, s, look);
}

int Add_Coloured_Number_Field(int x, int y, double* value, int W, int D, int colour, int* state) {
  const int page_colour = Kit_Page.text_colour;
  // The look is taken from the page's text colour, so that is swapped for the call and put back
  // even when no field was added.
  Kit_Page.text_colour = colour;
  const int width = Add_Number_Field(x, y, value, W, D, state);
  Kit_Page.text_colour = page_colour;
  return width;
}

int Add_Integer_Field(int x, int y, int* value, int W, int* state) {
  const int s = State_Of(state);
  const KitFieldLook look = Look_Of(s);
  if (!Can_Add(W)) return 0;
  double* mirror = Mirror_Int_Field(value);
  *value = _Kit_Round(*mirror);
  return Place_Field(x, y, mirror, Number_Format(W, 0), W, s, look);
}

int Add_Bounded_Integer_Field(int x, int y, int* value, int W, int min, int max, int* state) {
  const int s = State_Of(state);
  const KitFieldLook look = Look_Of(s);
  if (!Can_Add(W)) return 0;
  double* mirror = Mirror_Int_Field(value);
  // The mirror is held within the bounds and the caller's int is not written here. If min were
  // above max, max would win, being applied last.
  if (*mirror < min) *mirror = min;
  if (*mirror > max) *mirror = max;
  return Place_Field(x, y, mirror, Number_Format(W, 0), W, s, look);
}

int Add_Bounded_Number_Field(int x, int y, double* value, double factor, int W, int D, double min, double max,
                             const char* name, int* state) {
  // The order matters: the field call brings the value to display units, the report needs the
  // value as entered, and the limits come last. With factor 100 and max 40, 0.5 becomes 50, is
  // reported and ends as 40.
  const int width = Add_Scaled_Number_Field(x, y, value, factor, W, D, state);
  Report_Bound(name, D, *value, min, max);
  if (*value < min) *value = min;
  if (*value > max) *value = max;
  return width;
}

int Add_Labelled_Number_Field(int x, int y, const char* label, double* value, int W, int D, const char* unit,
                              int* state) {
  if (Kit_Page.view < 0) return 0;
  const int s = State_Of(state);
  int field_x = x;
  if (label && *label) {
    Add_View_Text(Kit_Page.view, x, y, label, Kit_Page.font, Label_Colour(s), 0);
    const int w = _Kit_Plain_Width(label);
    // A label 30 wide at x 10 puts the field at 46; a label without width still moves it by 3.
    field_x = (w > 0 ? x + w + 6 : x + 3) + Style_Allowance();
  }
  const int end = field_x + Add_Number_Field(field_x, y, value, W, D, state);
  return Add_Unit(x, end, y, unit, s);
}

int Add_Symbol_Number_Field(int x, int y, const char* symbol, const char* index, double* value, double factor,
                            int W, int D, const char* unit, int* state) {
  if (Kit_Page.view < 0) return 0;
  const int s = State_Of(state);
  int field_x = x;
  if (symbol && *symbol) {
    int shown = s == 1 || s == -1 ? 1 : 0;
    field_x = x + _Symbol_Label(x, y, symbol, index, &shown) + 3;
  }
  const int end = field_x + Add_Scaled_Number_Field(field_x, y, value, factor, W, D, state);
  return Add_Unit(x, end, y, unit, s);
}

int Add_Boxed_Label(int x, int y, const char* text, int* state) {
  if (Kit_Page.view < 0) return 0;
  const int w = Label_Width(text, Kit_Page.font);
  // The box goes in first so that the label lies on it; its 3 pixels on either side are the 6
  // added to the result.
  Fill_View_Rectangle(x - 3, y + 5, x + 3 + w, y - 12);
  return Add_Shadow_Label(x, y, text, state) + 6;
}
