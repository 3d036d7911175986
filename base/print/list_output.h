// Formatted writes of the table, text-block and graphic writers straight into the print list,
// through the fprintf entry of the stdio table in force (KVX_STDIO_FCT; the program's own table
// before one was handed to the environment).
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// Writes the formatted text; true when written, false for a null stream or a failed write.
bool List_Printf(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The formatted text as a string (any length).
std::string Format_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format_Text_V(const char* format, va_list args);

// The formatted text cut to at most limit bytes.
std::string Format_Text_Cut_V(std::size_t limit, const char* format, va_list args);
