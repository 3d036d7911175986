// Text replacement inside a file and the modification times of files. Paths are code page 850.
#pragma once

// Replaces every occurrence of the pattern by the replacement, left to right and without overlap,
// in pieces of at most 1023 characters (one line, or the part of a longer line; a pattern that
// straddles two pieces is not found). The result is written to the path followed by ".tmp",
// which then replaces the file. Gives the number of replacements; -1 for a null argument, an
// empty pattern, a file that cannot be read, or a failed write, close or rename (the file then
// stays as it was).
int Replace_In_File(const char* path, const char* pattern, const char* replacement);

// The file's modification time in seconds since 1970, -1 when it does not exist.
long long File_Time(const char* path);
// 1 when the file exists and its modification time is not negative and later than the time.
int File_Newer_Than(const char* path, long long time);
