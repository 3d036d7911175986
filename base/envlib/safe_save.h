// Saving a file without ever truncating the old one first.
#pragma once

#include <cstdio>
#include <functional>

// Writes a temporary file in the directory of the path through the writer (0: all written),
// checks the writer, the flush and the close, and renames the temporary file over the path.
// On any failure the temporary file is removed and the file at the path stays as it was.
// 0 on success, 1 on failure.
int Save_File_Safely(const char* path, const std::function<int(std::FILE*)>& writer);
