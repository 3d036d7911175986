// The EN 1995 (timber) chapter of the national-annex print: partial factors, modification and
// deformation factors, deflection limits, cracking and shape factors and the clause table of the
// active annex, each part behind a row switch that the current application decides.
#pragma once

#include <cstdio>

// Sets the nine row switches for the current application: from its row-flag string of Eurocode
// group 5 when it has a row list, else by its number.
void Select_EC5_Print_Rows();
// The switch of row 0 to 8 of the last selection (0 outside them).
int EC5_Print_Row_Shown(int row);
// The chapter; nothing without an EN 1995 part.
void Print_EC5_Parameters(std::FILE* print_list);
