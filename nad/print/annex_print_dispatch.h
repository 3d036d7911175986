// The national-annex print of all Eurocodes for programs that print the chosen values of every
// part: per Eurocode the number of chosen print items decides whether its tables are printed.
// In this program the item check accepts every item.
#pragma once

#include <cstdio>

// The number of chosen print items of a Eurocode part.
int Count_EC0_Print_Items();
int Count_EC2_Print_Items();
int Count_EC3_Print_Items();
int Count_EC5_Print_Items();
int Count_EC6_Print_Items();
int Count_EC9_Print_Items();

// The parameter tables of EN 1992, EN 1993, EN 1995, EN 1996 and EN 1999, each when its count
// is not 0; gives the result of the EN 1999 print, else 0.
int Print_NAD_Parameters(std::FILE* print_list);
// The EN 1990 load factors when any of the EN 1992, 1993, 1995, 1996 and 1999 counts is not 0;
// gives the result of that print, else 0.
int Print_NAD_Load_Factors(std::FILE* print_list);
