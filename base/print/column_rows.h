// Rows of tab-separated cells written through the paragraph writer (text lists, formula lines).
//
// Set_Columns lays out the columns: the first column either starts at the left margin (first
// position 0) or at a tab stop, the others at tab stops (positions in character widths of the
// print font). Column_Printf then writes one cell after the other and ends the row after the
// last column. Columns changed while rows are active take effect from the next cell on, in a new
// paragraph.
#pragma once

#include <cstdio>

// The paragraph style of the rows (7 at start).
void Set_Column_Style(int style);
int Get_Column_Style();

// count columns at the positions (count of them); a count of 0 or less, or no positions, with
// the first column at the margin switches the rows off.
void Set_Columns(int count, const double* positions);
void Set_Columns_2(double first, double second);
void Set_Columns_3(double first, double second, double third);

// The next cell (cut to 255 characters), with a line feed after the last column; gives the
// column of the following cell (-1 while rows are inactive). Nothing without a print list or
// while rows are inactive.
int Column_Printf(std::FILE* list, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Space before the next paragraph of lines text lines (0.38 cm each); the first argument is not
// used.
void Add_Line_Space(std::FILE* unused, double lines);

// Ends the paragraph (the result of Qlt_End_Paragraph) and switches the rows off.
int End_Columns(std::FILE* list);
