// Pictures from files as small graphic blocks of the print list: a picture of the picture
// directory, or one of the environment's font directory in a frame.
#pragma once

#include <cstdio>

// The directory of Print_Picture (cut to 99 characters; empty at start).
void Set_Picture_Directory(const char* directory);

// A graphic block of width x height cm that shows the picture "%FONT%/directory name".
void Print_Picture(std::FILE* print_list, double width, double height, const char* name);

// The same for "%FONT%/name" without the directory, framed by four lines.
void Print_Framed_Picture(std::FILE* print_list, double width, double height, const char* name);
