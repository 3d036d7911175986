// The EN 1992 chapter of the national-annex print: the chosen values of the active annex's
// concrete part as clause tables (Kapitel, Wert, Bedeutung) for EN 1992-1-1, EN 1992-1-2 (fire)
// and EN 1992-2 (bridges). Row switches, set anew for the application that runs, decide which
// rows appear.
#pragma once

#include <cstdio>

// Sets the 33 row switches for the current application: from its row-flag string of Eurocode
// group 2 when it has a row list (or is not in the application table), else by its number; in
// the show-all state of the application table every switch.
void Select_EC2_Print_Rows();
// The switch of row 0 to 32 of the last selection (0 outside them).
int EC2_Print_Row_Shown(int row);

// The chapter heading with the annex's name and the three tables; nothing for a null print list.
void Print_EC2_Chapter(std::FILE* print_list);
// The EN 1992-1-1 table (selecting the rows first); nothing without an EN 1992 part.
void Print_EC2_Parameters(std::FILE* print_list);
// The EN 1992-1-2 table when the fire switch of the last selection is set.
void Print_EC2_Fire_Parameters(std::FILE* print_list);
// The EN 1992-2 table when the bridge switch of the last selection is set.
void Print_EC2_Bridge_Parameters(std::FILE* print_list);
