// Formatted writes of the table, text-block and graphic writers straight into the print list,
// through the fprintf entry of the stdio table in force (KVX_STDIO_FCT; the program's own table
// before one was handed to the environment).
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// Writes the formatted text; true when written, false for a null stream or a failed write.
bool List_Printf(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The formatted text as a string (any length). A fixed-point number (%f) of more than 15 digits
// before the point is written in exponent form (%e) with the same flags, width and precision;
// every other conversion is printf's (number_forms.cpp).
std::string Format_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format_Text_V(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// The formatted text cut to at most limit bytes.
std::string Format_Text_Cut(std::size_t limit, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
std::string Format_Text_Cut_V(std::size_t limit, const char* format, va_list args)
    __attribute__((format(printf, 2, 0)));
