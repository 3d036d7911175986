// Small in-place text helpers of the record readers, writers and input pages, and a static
// formatter. Blanks here are the blank character only, not tabs or line feeds.
#pragma once

// Removes trailing, then leading blanks in place; 0 for an empty text, else 1.
int Trim_Blanks(char* text);
// Trim_Blanks, then removes every remaining blank; 0 for an empty text, else 1.
int Remove_Blanks(char* text);
// Pads the text with blanks to width - 1 characters and ends it there (a longer text is cut);
// the buffer must hold width bytes. Gives the former length, 0 for a NULL text (left alone, as
// is a text for a width below 1).
int Pad_With_Blanks(char* text, int width);
// Upper-cases a-z in place; a NULL text is left alone.
void To_Upper_Case(char* text);
// When destination and source are both non-empty and size > 1: the destination becomes the
// first size - 1 characters of the source, terminated. Otherwise nothing happens.
void Copy_Text_If_Set(char* destination, const char* source, int size);
// Formats into one static buffer of at most 99 characters and gives it; a longer text or a
// formatting error gives the empty text. Each call overwrites the previous result.
char* Format_Static(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Stores 18.0 into a and 24.0 into b.
void Get_Fixed_Size_Pair(const void* ignored, double* a, double* b);
