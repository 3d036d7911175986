// Message boxes of the GUI and environment library.
//
// The texts are code page 850. Without a screen (and always in -refresh mode) a box writes its
// text to standard output.
#pragma once

// Shows a printf-style message in a box; returns when it is closed.
int PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A box built line by line: Init_Message, Set_Message_Title, Fill_Message per line, then
// Draw_Message (shows it and waits) or Answer_is_Yes (shows it as a question).
void Init_Message();
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
void Draw_Message();
int Answer_is_Yes(int default_yes);
