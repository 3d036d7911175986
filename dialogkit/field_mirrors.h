// The field tables of the open dialog levels (dialog_levels.h): integers edited through a double
// mirror, doubles with bounds enforced after every edit, and doubles shown in a display unit
// (multiplied by a factor once per dialog and divided back when the level is applied or ends).
//
// A page builder registers its fields on every build of the page; a table recognises a field it
// knows within the innermost level. The entries of a level are the last entries of its table, so a
// nested dialog appends behind its parent and its entries go first. Each table holds 99 entries
// over all levels. A field that finds the table full, or no dialog open, is recorded nowhere: an
// integer then edits the one spare mirror behind the table (that build only, never written back),
// a bounded double has no bounds, a scaled double is shown unscaled.
#pragma once

inline constexpr int kFieldTableEntries = 99;

// The mirror a number field edits for the int. A known int first receives its mirror rounded half
// away from zero (so it follows the edits of the last step); a new one is mirrored with its value.
double* Mirror_Int_Field(int* value);
// Change callback of number fields: a recorded double of the innermost level is held within its
// bounds. Gives the pointer.
double* Clamp_Field_Value(double* value);
// The density field of the concrete panels (kg/m3, "%8.1f", bounds 500 and 2200 for a new double,
// a recorded one keeps its bounds). Expects a current page. Gives 79.
int Add_Density_Field(int x, int y, double* value, int* state);
// Applies the innermost level k (depth - 1) when its dialog is confirmed: the scaled doubles are
// divided back and dropped, the ints receive their mirrors (dropped too, except during
// Apply_All_Dialog_Levels), then the registers' check callbacks run. Gives the first nonzero
// result of a check, else 0.
int Apply_Dialog_Level(int k);
// Every open level from the innermost out, keeping the int mirrors; the first refusing check
// ends the pass. Gives its result, else 0.
int Apply_All_Dialog_Levels();
// The int and its mirror (the first entry with it) receive v; nothing for an int without mirror.
void Set_Int_Field(int* value, int v);
// The int's own value when it has a mirror, else -99999999.
int Get_Int_Field(int* value);

// ----- for the number fields and the run functions of the kit's dialogs ---------------------

// The scaled field step: with a factor other than exactly 1, a double not yet recorded in the
// innermost level is recorded and multiplied by the factor.
void _Record_Display_Factor(double* value, double factor);
// The factor by which the innermost level has multiplied the double, 1 when it holds none.
double _Display_Factor_Of(const double* value);
// The end of level k: scaled doubles divided back and dropped, ints written back (and dropped
// while the removal flag is set), bounds dropped.
void _End_Dialog_Level_Fields(int k);
// Total entries in use of the three tables (int mirrors, bounds, display factors).
int _Field_Table_Count(int table);
