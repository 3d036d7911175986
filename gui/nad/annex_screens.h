// The national-annex screens: one scroll-view page per Eurocode part of a national annex, whose
// number fields, check boxes and radio buttons point straight into the part's record, and the
// annex editor that shows them on registers.
//
// A screen builder clears the view, adds its blocks from top to bottom and lays the view out;
// the host runs Edit_Scroll_View on input and builds the screen again after every change, so
// that enable states and folded blocks follow the record. With the editable switch 0 every
// value item is shown disabled; the block titles fold in either case. Which rows show follows
// the application table (the display state that Build_Display_Options_Sheet sets). The record
// stays the caller's and must outlive the view's items. The builders give 0.
#pragma once

#include "nad/sets/nad_set.h"

// EN 1990: partial factors of the actions and combination factors, buildings and bridges.
int Build_EC0_Parameter_Screen(int view, EC0Parameters* record, int editable);
// EN 1992 and EN 1995.
int Build_EC2_Parameter_Screen(int view, EC2Parameters* record, int editable);
int Build_EC5_Parameter_Screen(int view, EC5Parameters* record, int editable);
// EN 1993-1-1 and -1-2, then EN 1993-1-8, -1-5, -1-9 and EN 1993-6.
int Build_EC3_Parameter_Screen(int view, EC3Parameters* record, int editable);
// EN 1996 (masonry) and EN 1999 (aluminium).
int Build_EC6_Parameter_Screen(int view, EC6Parameters* record, int editable);
int Build_EC9_Parameter_Screen(int view, EC9Parameters* record, int editable);

// The modal sheet "Darstellungsoptionen": all rules, or the rules of one application of the
// table. 1 after "ok" (the choice is then the display state), 0 for "abbrechen", the break key
// or the end of input, which change nothing.
int Build_Display_Options_Sheet();

// Draws the flag of a country number from the strip "NAD\EuroFlags.bmp" (one 26 x 19 cell per
// number, top to bottom; numbers of 20 and above draw the cell of 17) into the rectangle, the
// background colour of scroll views transparent.
void Draw_Country_Flag(int x1, int y1, int x2, int y2, int mode, int country);

// The annex editor: a sheet with the set's name and flag, one register per screen, the display
// options button, "abbrechen" and "bestätigen" (Esc breaks). It edits the set in place and
// writes no file. 1 for "bestätigen"; 0 for "abbrechen", Esc, closing and the end of input.
int Run_Annex_Editor(NADSet* set, int editable);
