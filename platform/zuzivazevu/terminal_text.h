// Code page 850 texts on a terminal or any other UTF-8 stream: every line the program writes to
// standard output or standard error goes through this one conversion.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// Writes code page 850 bytes to the stream as UTF-8. Takes no memory from the heap, so that it
// also serves when memory is exhausted. Gives false when a write failed.
bool Write_Cp850_As_Utf8(std::FILE* stream, const char* text, std::size_t length);
bool Write_Cp850_As_Utf8(std::FILE* stream, const char* text);

// Formats like fprintf (the format and the texts it takes are code page 850) and writes the
// result as UTF-8; gives the number of code page 850 characters formatted, -1 when a write
// failed. A text longer than 4095 characters is cut there.
int Terminal_Printf(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Terminal_Vprintf(std::FILE* stream, const char* format, va_list arguments);
