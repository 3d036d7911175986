// Temporary files in the TEMP directory, and five slots of temporary files that are removed again
// when they are closed.
#pragma once

#include <cstdio>

inline constexpr int kTempFileSlots = 5;

// Creates a new, empty file with a unique name beginning with "KVX" in the TEMP directory (or,
// when that fails, one beginning with "KVX_" in /tmp) and writes its full path into the buffer
// (at least 261 characters). The file is created exclusively and stays for the caller, who
// removes it. Gives the buffer, or null (with an empty buffer) when no file could be created or
// for a null buffer.
char* Temp_File_Name(char* buffer);

// Opens a new temporary file in the first free slot with the given mode; null when all five slots
// are taken or the file cannot be made or opened.
std::FILE* Open_Temp_File(const char* mode);

// Closes a stream of Open_Temp_File, frees its slot and removes its file. 1 when the close
// succeeded; 0 for a failed close, a null stream or one that no slot holds.
int Close_Temp_File(std::FILE* stream);
