// The page controls of the register pages and dialogs: the flag hot spot, the action and work
// buttons, the up/down button and the fraction bar.
#pragma once

// Flag controls: a click sets the flag to 1 at the next build of the page (the page owner acts on
// it and clears it).
void Add_Flag_Hot_Spot(int view, int x1, int y1, int x2, int y2, int* flag, const char* tooltip);
void Add_Action_Button(int view, int x, int y, int* flag, const char* label, int tooltip_only);
void Add_Work_Button(int view, int x, int y, int* flag, const char* label);
// A click on the upper half sets the value to 1, on the lower half to 2, at the next build.
void Add_Up_Down_Button(int view, int x, int y, int* value);
// A 100-pixel bar showing a fraction from 0 to 1; a red bar for any other value.
void Add_Fraction_Bar(int view, int x, int y, double fraction);
