// Null-safe formatted writes and the console-message channel.
#pragma once

#include <cstdio>

// Formats as the print list's texts are (printf, a fixed-point number beyond 15 digits in
// exponent form: Format_Text of base/print/list_output.h) into the stream and gives the number of
// bytes written, -1 when the write failed; a NULL stream writes nothing and gives 0, so that the
// same writer code computes without output when no file is open.
int Fprintf_If_Open(std::FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Diagnostics on standard output (code page 850, written as UTF-8), flushed at once, while
// console messages are on (the start); gives the number of characters written, 0 while they are
// off.
int Console_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Console_Messages_On();
void Console_Messages_Off();
