// The references of the closing chapter "Vorschriften": per topic code (the standard codes of the
// norm designations) the full references of a standard and, for the German national annex, of
// its national annex.
#pragma once

#include <cstdio>

inline constexpr int kLiteratureLines = 10;

// Fills the module's line table with the references of the topic and stores a pointer to each
// line into lines (room for at least kLiteratureLines pointers); gives their number. A line that
// begins with two blanks continues the reference above it. The national-annex lines follow the
// others and appear only while the active annex is "Deutschland". Topics 6 and 7 give no line, a
// topic above 36 (or below 0) one empty line. The lines stay valid until the next call.
int Get_NAD_Literature(int topic, const char* lines[]);
// Writes the topic's non-empty lines into the print list, each as a line of its own behind the
// line prefix; gives the number written (0 for a null print list).
int Print_NAD_Literature(std::FILE* print_list, int topic);
