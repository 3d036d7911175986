// The calculation and print driver: one pass that calculates the position and, given a print
// list, writes the whole document of the position into it.
#pragma once

#include <cstdio>

struct DetailsPosition;

// Calculates the position; with a print list also writes title, input protocol, the check of
// the detail kind for every combination, result table, end result, national-annex parameters
// and regulations. The combination number matters only in the load-introduction kind (callers
// pass 0).
void Calculate_And_Print_Position(DetailsPosition* position, std::FILE* print_list,
                                  int combination);
// Writes the print list of the one position (outside -refresh converting the page units first
// and back afterwards). The old list is replaced only by a completely written one. 0, or 1 when
// the print list could not be created or written; the failure is then already reported (a box,
// or one line on standard error in -refresh) and the old list stays.
int Write_Print_List();
// Recalculates the one position without print list; the results are current afterwards.
void Recalculate_Position();
// The preview with fixed print options, shown in the print-list viewer; a list that could not
// be written is reported and not shown.
void Quick_Preview();

// The heading level of the print list's current chapter (Current_Heading_Level) is kept with the
// headings in base/print/headings.h, so that the check modules below the frame can read it.
