// The preconditions under which the check of the detail kind is valid, at the head of the check
// chapter.
#pragma once

#include <cstdio>

struct DetailsPosition;

// 1 when lines were printed, else 0 (always 0 without a print list).
int Print_Preconditions(const DetailsPosition* position, std::FILE* print_list);
