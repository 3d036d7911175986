// Text lists of the print list, and small text paragraphs.
//
// Up to 11 lists (0..10) of up to 100 lines each: a caller opens a list, fills it with lines and
// prints it later as a table, as tab columns or inside a drawn frame. A line counts as blank
// when its format text is empty or starts with blanks only (its first 99 characters at most);
// blank lines become empty lines of the printout. A line that starts with "+" continues the
// line before it. List numbers outside 0..10 are ignored.
#pragma once

#include <cstdio>

// Opens the list empty; its kind stays.
void Open_Text_List(int list);
// A list of two or three tab columns; the column positions (character widths) are shared by all
// lists. The lines fill the columns row by row.
void Open_Text_List_2Col(int list, double first, double second);
void Open_Text_List_3Col(int list, double first, double second, double third);
int Is_Text_List_Open(int list);

// Adds the formatted line (cut to 299 characters); nothing when the list is not open or full.
void Add_Text_List_Line(int list, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The stored line, "?????" when the list is not open or the line is outside 0..99.
const char* Get_Text_List_Line(int list, int line);
// Lines and blank lines of the list.
int Get_Text_List_Count(int list);
// Lowers the count of (non-blank) lines by n, at most to 0.
void Drop_Text_List_Lines(int list, int n);

// Prints the list and closes it (without a print list it is only closed). Column lists are
// printed as rows of cells. Plain lists by layout:
//   0 the lines as they are          1 a bullet before each line
//   2 the line index (from 0)        3 ">>> " before and " !" behind each line
//   4 or more: each line as a small-text paragraph, continuation lines left out.
// Layouts 0..3 write one table block, continuation lines indented to the text of their layout.
void Print_Text_List(int list, int layout, std::FILE* print_list);

// The list inside a drawn frame (width in cm; negative: from the widest line), printed in the
// normal style (layout 0) or the small style (layout 4). Nothing without a print list.
void Print_Text_List_Box(std::FILE* print_list, int list, double width);
void Print_Text_List_Box_Small(std::FILE* print_list, int list, double width);

// The formatted text (cut to 255 characters) as a paragraph of style 3, with a line feed added
// when it has none; the paragraph is ended.
void Print_Small_Text(std::FILE* print_list, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void Print_Small_Text_Always(std::FILE* print_list, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
