// User texts (such as the preface of the print options) in the print list or on a page, broken
// into lines by their printed width in screen pixels.
#pragma once

#include <cstdio>

// The width limit of the print routines in pixels: 600 at start; the comment paragraph without
// logo sets it to 675, the one with logo back to 600.
int Wrapped_Text_Width_Limit();

// Writes the text into the open paragraph line by line, each line within the width limit; an
// empty line is written as " \n". Nothing for an empty text.
void Print_Wrapped_Text(std::FILE* print_list, const char* text);
// A comment paragraph with the logo symbol in front, and one without logo. Nothing for a missing
// or empty text, or a text of one blank or one line break.
void Print_Comment_Block(std::FILE* print_list, const char* text);
void Print_Comment_Paragraph(std::FILE* print_list, const char* text);
// Adds the text to the view, line by line, as texts at (x, *y); *y grows by the line step for
// every line, empty ones too.
void Add_Wrapped_View_Text(int view, int x, int width_limit, int* y, const char* text, int font,
                           int colour, int line_step);
