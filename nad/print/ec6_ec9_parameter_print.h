// The EN 1996 (masonry) and EN 1999 (aluminium) tables of the national-annex print: the partial
// factors of the active annex, filtered by switches that the current application decides.
#pragma once

#include <cstdio>

// The EN 1996 chapter; nothing for a null print list or without an EN 1996 part.
void Print_EC6_Parameters(std::FILE* print_list);

// Sets the three EN 1999 switches: all without a row list of the current application, else its
// rows 0 to 2 of Eurocode group 9.
void Select_EC9_Print_Rows();
// The switch of row 0 to 2 of the last selection (0 outside them).
int EC9_Print_Row_Shown(int row);
// The EN 1999 table; gives 1 when it was written, 0 for a null print list or without an EN 1999
// part.
int Print_EC9_Parameters(std::FILE* print_list);
