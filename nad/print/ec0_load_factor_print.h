// The EN 1990 load factors of the active national annex in the print list: a page-wide block for
// buildings and one for bridges, each of small tables side by side (partial factors per design
// situation, combination factors). The building block appears when row 0 of Eurocode 0 is
// visible for the current application, the bridge block when row 1 is.
#pragma once

#include <cstdio>

// Writes the visible blocks; gives 1 when a block was written, 0 when the active annex has no
// EN 1990 part or no block is visible.
int Print_EC0_Load_Factors(std::FILE* print_list);
