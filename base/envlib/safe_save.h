// Saving a file without ever truncating the old one first.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Writes a temporary file in the directory of the path through the writer (0: all written),
// checks the writer, the flush and the close, and renames the temporary file over the path.
// On any failure the temporary file is removed and the file at the path stays as it was.
// 0 on success, 1 on failure (errno then tells the reason of the first step that failed).
int Save_File_Safely(const char* path, const std::function<int(std::FILE*)>& writer);

// The same in two halves for a writer that closes the file itself: Begin_Safe_Save opens a
// temporary file in the directory of the path (with the permissions of the file it will
// replace) and names it; null when it cannot be created. Finish_Safe_Save, after the caller has
// closed it, renames the temporary file over the path when the caller reports every write and
// the close good, and removes it otherwise; 0 when the path now holds the new file, else 1.
// On a failure errno tells the reason (for a bad report: errno as the caller left it).
std::FILE* Begin_Safe_Save(const char* path, std::string* temp_name);
int Finish_Safe_Save(const char* path, const std::string& temp_name, bool written);

// Saves that follow a leading one (the drawing file follows its print list), so that a failed
// save leaves both files as they were: while a leading save is open (Begin_Leading_Save),
// Finish_Following_Save keeps the temporary file of a save written whole instead of renaming it,
// and End_Leading_Save renames the kept files over their paths once the leading file has been
// saved, or removes them when it has not. A kept file that cannot be renamed is reported
// (Report_Failed_Save) with its failure text and its path. Without a leading save open,
// Finish_Following_Save is Finish_Safe_Save. The failure text is code page 850, as for the report.
void Begin_Leading_Save();
int Finish_Following_Save(const char* path, const std::string& temp_name, bool written,
                          const char* failure_text);
void End_Leading_Save(bool saved);

// Closes a written file as a save needs it: flush, the stream's error flag, sync to the disk and
// close, each checked; true when all were good, else false with errno the reason of the first
// failure. The file is closed either way.
bool Close_Saved_File(std::FILE* file);
