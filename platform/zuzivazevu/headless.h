// Headless screen for tests: the framebuffer without a window, events from a script, pictures
// of the screen as PNG files.
//
// A script holds one command a line ("#" starts a comment); coordinates are screen pixels:
//   move X Y              the mouse moves to (X, Y)
//   click X Y             left button pressed and released at (X, Y)
//   rclick X Y            the same with the right button
//   press X Y / release X Y   the left button alone
//   wheel N               N wheel steps at the mouse (positive: away from the user)
//   drag X1 Y1 X2 Y2 [MS] press at the first point, move in steps of at most 8 pixels to the
//                         second within MS milliseconds (default 200), release there
//   wait MS               nothing happens for MS milliseconds
//   key NAME              one key: Enter, Esc, Tab, ShiftTab, Backspace, Delete, Insert, Home,
//                         End, Up, Down, Left, Right, PageUp, PageDown, F1 .. F10, CtrlHome,
//                         CtrlEnd, Ctrl+A .. Ctrl+Z, or a key code as a number
//   type TEXT             the characters of TEXT (UTF-8) as keys
//   answer yes|no         the answer of the next question
//   choose TEXT           the answer of the next chooser (file name, character, menu entry
//                         number); "none" cancels it
//   setting NAME VALUE    a user setting
//   clipboard TEXT        the clipboard's text
//   png FILE              writes the screen as it is at this step
//   clock FILE            appends the time of this step (steady clock, nanoseconds) to FILE, a
//                         line each: the time between two steps is what the program did in it
//   close                 the user closes the window
// Answers, choices, settings and the clipboard are taken when the script is loaded; the other
// commands are played in order as the program waits for input.
#pragma once

#include <string>
#include <vector>

// The next Init_Grafik_Mode opens the headless screen of the given size with the script.
// Gives false (and the reason in error) for a script that cannot be read.
bool Use_Headless_Screen(int width, int height, const std::string& script, std::string* error);
bool Use_Headless_Screen_File(int width, int height, const std::string& path, std::string* error);

// Writes the framebuffer as PNG (the file name in UTF-8); false on failure.
bool Save_Screen_Png(const std::string& path);

// The share (0 to 1) of the screen's pixels that differ from the PNG file by more than
// `tolerance` in a colour channel; -1 when the file cannot be read or differs in size. With the
// environment variable UPDATE_GOLDEN=1 a missing or different file is written from the screen.
double Screen_Png_Difference(const std::string& path, int tolerance);

// Script commands not played yet; questions and choosers not answered by the script.
int Headless_Commands_Left();
int Headless_Unanswered_Questions();

// Non-zero while the screen is headless.
int Headless_Screen_Active();

// The texts drawn on the headless screen since its script was given, one a drawing call, in the
// UTF-8 the fonts drew: what a person would read on the screen.
const std::vector<std::string>& Headless_Drawn_Texts();

// Answers of the script for questions and choosers: false when the script has none (for a
// question that counts as a failure of the test, see Headless_Unanswered_Questions).
bool Headless_Answer(bool* yes);
bool Headless_Choice(std::string* utf8);
// User settings given by the script.
bool Headless_Setting(const std::string& name, std::string* value);
