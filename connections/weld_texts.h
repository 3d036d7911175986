// The print texts of welds: the input lines of one weld.
#pragma once

#include <cstdio>

#include "connections/weld.h"

// The input lines of a weld (kind, throat, faces, angle), by mode: 1 fillet welds only, 2 and 3
// fillet and butt welds only, any other every kind; nothing for a null print list. The fourth and
// sixth arguments have no effect.
// Not built yet: the print list says that the weld's input was not printed.
void Print_Weld_Input(const Weld* weld, int side, int no_penetration, int, std::FILE* print_list,
                      int, int mode);
