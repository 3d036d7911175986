// Layout state shared by the print-list writers: page text width, the margins last handed to the
// layout library, ten stored vertical positions and the paragraph style of text blocks.
// Every operation that writes does nothing without a print list.
#pragma once

#include <cstdio>

// The text width of the page in cm (17 at start).
double Get_Page_Text_Width();
void Set_Page_Text_Width(double cm);

// Store the margin (cm) and hand both margins to the layout library.
void Qlt_Set_Left_Margin(std::FILE* list, double cm);
void Qlt_Set_Right_Margin(std::FILE* list, double cm);
double Qlt_Get_Left_Margin();
double Qlt_Get_Right_Margin();

// Characters a line of the paragraph style holds between the left margin and the right edge of
// the text width, rounded (halves away from zero). Full width: style 0..10 hold 106, 106, 165,
// 125, 96, 73, 106, 106, 132, 132, 165 characters, any other style 96. A page text width of 0
// or less counts as the full width.
int Chars_Per_Line(int style);
// Chars_Per_Line of the text style.
int Chars_Per_Line_Current();

// Vertical moves and reservations in text lines of 0.38 cm (small lines 0.286 cm).
void Qlt_Skip_Lines(std::FILE* list, double lines);
void Qlt_Reserve_Lines(std::FILE* list, double lines);
void Qlt_Reserve_Small_Lines(std::FILE* list, double lines);
void Qlt_Set_Y_Mode_4(std::FILE* list);
void Qlt_Move_Y(std::FILE* list, double cm);

// Takes the first free of the ten position slots and stores the vertical position in it; gives
// the slot. -1 without a print list, and -1 with a message on standard output when all ten are
// taken.
int Qlt_Store_Position(std::FILE* list);
// Returns to a taken slot's position and frees the slot (slots 0..9; others do nothing).
void Qlt_Restore_Position(std::FILE* list, int slot);
// Returns to a taken slot's position and keeps the slot.
void Qlt_Return_To_Position(std::FILE* list, int slot);
void Qlt_Free_Position(int slot);
void Qlt_Clear_Positions();

// The length up to the last character that is not a blank (0 for an all-blank or null text).
int Length_Without_Trailing_Blanks(const char* text);

// The paragraph style of text blocks and tabbed texts (7 at start).
void Set_Text_Style(int style);
int Get_Text_Style();
