// Search for the title line of a parameter section inside a set file or the older file of all
// sets, without running past the next set.
#pragma once

#include <cstdio>

// The stop keyword that begins every set of the older file of all sets.
inline constexpr const char* kSetStopKeyword = "#NAD";

// Reads lines (at most 300 characters of each count) forward from the current position until one
// begins with the title: then, when out is given and a number of int follows the title on that
// line, stores it; gives 1 with the stream behind that line. A line that begins with the stop
// keyword (none: no stop) gives 2, the end of the stream 0; both return the stream to where the
// search began. 0 for a null stream or title.
int Find_Section_Line(std::FILE* stream, const char* title, const char* stop_keyword, int* out);
