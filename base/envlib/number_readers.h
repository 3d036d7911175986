// Readers of numbers from text streams. Each fills an array of n values; the values behind the
// last one read are set to 0 (all n when nothing was read). Integers are decimal, hexadecimal with
// 0x or octal with a leading 0, each ending at white space; a word with anything behind its digits
// or a number beyond int converts to nothing (base/envlib/bounded_int.h).
#pragma once

#include <cstdio>

// One line (at most 199 characters), then up to n white-space separated words of it, stopping at
// the first word that does not convert. 1 when a line was read; 0 at the end of the stream, for a
// null stream or array, or n <= 0 (nothing read then).
int Read_Line_Doubles(std::FILE* stream, double* values, int n);
int Read_Line_Ints(std::FILE* stream, int* values, int n);

// Up to n values from the stream, across line ends; gives the number read (0 for a null stream,
// a null array or n <= 0).
int Read_Doubles(std::FILE* stream, double* values, int n);
int Read_Ints(std::FILE* stream, int* values, int n);
