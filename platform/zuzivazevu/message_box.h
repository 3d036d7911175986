// Message boxes of the GUI and environment library.
//
// The texts are code page 850. A box is shown by the message-box back-end in force; without one
// (no screen, and always in -refresh mode) its text goes to standard output as UTF-8: the title,
// when one is set, on a line of its own, then every line. A question without a back-end cannot be
// answered by anybody and is answered "no" (0), so that nothing is done that needs a person's yes.
//
// Showing a box of up to about 16 KiB of text takes no memory from the heap, so that a message
// about exhausted memory can still be shown.
#pragma once

// Shows a printf-style message in a box; returns when it is closed. Gives 0.
int PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A box built line by line: Init_Message, Set_Message_Title, Fill_Message per line, then
// Draw_Message (shows it and waits) or Answer_is_Yes (shows it as a question).
void Init_Message();
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
// Shows the box; gives the back-end's result (0 on standard output).
int Draw_Message();
// Shows the box as a question; non-zero for yes. The argument is the answer the box offers first.
int Answer_is_Yes(int default_answer);
// Shows the box prepared with Init_Message and Fill_Message without waiting (a wait box while
// another program runs; it has no button) and returns at once: on the screen a framed box of
// its lines over what was there, else its lines on standard output. Quit_Message takes it away again and puts the pixels back
// (nothing when none is shown).
void Show_Message();
void Quit_Message();
// The symbol of the next box shown (3: a question mark; other values show none); the three
// further values are taken and ignored. Standard output shows no symbol.
void Set_Message_Symbol(int symbol, int a, int b, int c);

// What a back-end gets to show: the title ("" when none) and the lines, code page 850.
struct MessageBoxContent {
  const char* title;
  const char* const* lines;
  int line_count;
  int question;        // 1 for Answer_is_Yes, 0 for a plain box
  int default_answer;  // the argument of Answer_is_Yes
  int symbol;          // Set_Message_Symbol before the box, else 0
};

// A back-end shows the box, waits until it is closed and gives the result (for a question
// non-zero for yes). The screen installs its own; NULL puts standard output back.
using MessageBoxBackEnd = int (*)(const MessageBoxContent& box);
void Set_Message_Box_Back_End(MessageBoxBackEnd back_end);
// 1 while a back-end is installed (somebody can answer a question), else 0.
int Message_Box_Back_End_Installed();

