// The load-introduction check of a position (application 163).
#pragma once

#include <cstdio>

struct DetailsPosition;

// The check of all ultimate and serviceability combinations with its print-out; non-zero when it
// could not be carried out.
int Check_Transverse_Loading(DetailsPosition* position, std::FILE* print_list, int level);
