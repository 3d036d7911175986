// Small operations on the screen shared by the widget layer and the dialogs: text widths in
// pixels, a rubber-band rectangle that follows the mouse, and the reset of a sheet button.
#pragma once

#include <cstddef>
#include <string>

// Width in pixels of the text in the current screen font; 0 for NULL.
int Get_Text_Pixel_Width(const char* text);
// The same in the given font; the current font stays as it was.
int Get_Text_Pixel_Width_In_Font(const char* text, int font);
// The text with the run of blanks that starts at `at` widened by blanks until the text behind the
// run starts at least `reach` pixels right of the text's start in the font: room in the gap for an
// index or a picture, whatever the font's blanks measure. A text that reaches far enough, or has
// no blank at `at`, comes back as it is.
std::string Open_Blank_Gap(const char* text, std::size_t at, int reach, int font);
// While the left button is held, a rectangle from (x0, y0) to the mouse follows it (drawn by
// exclusive-or, so it leaves nothing behind); the outs get the last mouse position seen while
// the button was held and are not written when the button is already up.
void Drag_Rubber_Rectangle(int x0, int y0, int* out_x, int* out_y);
// The close callback of a program's editing window (the window's close button, a stop signal):
// asks whether to abandon the editing; on yes the sheets and the screen are closed and 0x8000
// lets the program end without saving, else 0 keeps the window.
int Confirm_Abandon_Editing();
// The button's plain face and action state 0; with snap its face taken anew from the sheet; with
// a comment, the comment set.
void Reset_Button_State(int button, int snap, const char* comment);
