// Number fields of the dialog kit's pages (kit_page.h), alone or with a label or formula symbol
// and a unit. Page builders call them on every build of a page, so each is safe to call again for
// the same value: a scaled value is multiplied by its display factor once per dialog level and
// divided back when the level is applied or ends (field_mirrors.h); while a dialog is open the
// caller's double holds display units.
//
// Common arguments: x the left edge of the field's box, y the text base line, W the width in
// characters (the box is 8 W + 15 pixels wide), D the decimals ("%W.Df"), state the caller's
// state cell read on every build: 1 editable; 0 not editable, grey; -1 marked: not editable, the
// text 40 per cent lighter on the kit's shade; any other value as 0.
//
// Without a current page or with W of 0 or less nothing is added and the field functions give 0;
// otherwise 8 W + 15, and the field's box becomes the last item's box (for a tooltip). The
// labelled members give the distance from x to the end of what they drew.
#pragma once

int Add_Number_Field(int x, int y, double* value, int W, int D, int* state);
// The value times the factor (nothing is recorded for a factor of exactly 1).
int Add_Scaled_Number_Field(int x, int y, double* value, double factor, int W, int D, int* state);
// In the given text colour instead of the page's.
int Add_Coloured_Number_Field(int x, int y, double* value, int W, int D, int colour, int* state);
// The int through its double mirror, no decimals; the int receives the mirror (rounded half away
// from zero) at once.
int Add_Integer_Field(int x, int y, int* value, int W, int* state);
// The mirror held within min and max; the int receives it when the level is applied or ends.
int Add_Bounded_Integer_Field(int x, int y, int* value, int W, int min, int max, int* state);
// A scaled field whose value (in display units when a field was added) is held within min and
// max, also without a field. With a name, a value beyond a bound by at least half a unit of the
// last decimal shown is reported first: "HINWEIS: <name> darf den Wert <bound> nicht
// überschreiten." (or "unterschreiten"), in a message box.
int Add_Bounded_Number_Field(int x, int y, double* value, double factor, int W, int D, double min, double max,
                             const char* name, int* state);
// A label before the field and a unit behind it (grey unless the state is 1 or -1).
int Add_Labelled_Number_Field(int x, int y, const char* label, double* value, int W, int D, const char* unit,
                              int* state);
// A formula symbol with a subscript index before a scaled field, and a unit behind it.
int Add_Symbol_Number_Field(int x, int y, const char* symbol, const char* index, double* value, double factor,
                            int W, int D, const char* unit, int* state);
// A shadowed label on a box in the page fill colour; the label's width + 6.
int Add_Boxed_Label(int x, int y, const char* text, int* state);
