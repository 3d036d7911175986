// Code page 850 texts on a terminal or any other UTF-8 stream.
#pragma once

#include <cstddef>
#include <cstdio>

// Writes code page 850 bytes to the stream as UTF-8. Takes no memory from the heap, so that it
// also serves when memory is exhausted. Gives false when a write failed.
bool Write_Cp850_As_Utf8(std::FILE* stream, const char* text, std::size_t length);
bool Write_Cp850_As_Utf8(std::FILE* stream, const char* text);
