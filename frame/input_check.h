// The input check of the position before it is calculated, after it is read, before it is
// written and after every accepted page.
#pragma once

#include <cstdio>

struct DetailsPosition;

// Corrects what can be corrected, reports what cannot be used (into the list and, with the
// interactive flag, in a message box) and computes the derived lengths; 0 usable, 1 not usable.
// Not built yet: checks nothing, says so in the print list and gives 1.
int Check_Details_Input(DetailsPosition* position, std::FILE* print_list, int detail_level,
                        int interactive);
