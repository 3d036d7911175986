// User texts in the print list, broken into lines by their printed width.
#pragma once

#include <cstdio>

// Writes the text into the open paragraph line by line, each line within the width limit of the
// print routines. Not built yet: writes that the text was not printed.
void Print_Wrapped_Text(std::FILE* print_list, const char* text);
