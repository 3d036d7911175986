// Showing the collected messages of a message category (base/messages/message_output.h): in a
// notice box (a register dialog of one page whose lines are drawn by the message window, with an
// optional check box), in a message box, as a yes/no question, on standard output, or as a framed
// list in the print list.
#pragma once

#include <cstdio>

// Shows the category's lines as the mode says and leaves the message mode at it: 4 a notice box
// ("Weiter" closes it, result 0), 1 one line each on standard output, any other mode a message box
// (with the category's symbol when it is above 0; its result).
int Show_Notice_Box(int category, int mode);
// Show_Notice_Box while messages are on and the category is open, else 0.
int Show_Category_Messages(int category, int mode);
int Show_Current_Messages(int mode);
// The notice box of the current category with "Diesen Hinweis nicht nochmal anzeigen": 0 when the
// user ticked it, 1 otherwise or when no box was shown.
int Show_Notice_Box_Opt_Out();
// The notice box with a check box of the caller's text: 1 when ticked, 0 otherwise or when no box
// was shown.
int Show_Notice_Box_With_Check(const char* text);
// Page colour of later notice boxes; -1 the default (255, 245, 220).
void Set_Notice_Box_Background(int colour);
// A yes/no question with the current category's lines: non-zero for yes; 0 without a box (messages
// off, the category free, or message mode 1).
int Ask_Yes_No(int value);
int Ask_Yes_No_One();
int Ask_Yes_No_Zero();
// The current category's lines as a framed text list in the print list, each bold ("╬b") and
// without its line end.
void Print_Current_Messages(std::FILE* print_list);

// The notice page's builder, and the size and check box place of the notice box shown last.
void _Paint_Notice_Page(int view, int table);
struct NoticeLayout {
  int width = 0, height = 0;     // content of the page
  int horizontal_slider = 0;
  int check_x = 0, check_y = 0;  // the check box, when there is one
};
const NoticeLayout& _Last_Notice_Layout();
