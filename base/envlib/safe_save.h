// Saving a file without ever truncating the old one first.
//
// A path is the file system's form of the name (On_Disk_Name). A save through a symbolic link
// writes the file the link leads to and leaves the link, where the system would follow the link
// for an open with links in shared folders guarded: in a sticky folder that everybody may write
// only a link of the user or of the folder's owner; another's link there refuses the save
// (EACCES), as a link that leads round in a loop does (ELOOP). What stands there and is no regular file
// (a device, a FIFO, a directory) is never written over: the save is refused (EINVAL, EISDIR for
// a directory). The new file is readable and writable by its owner and has the mode the umask
// gives, never more than the old file had.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Writes a temporary file in the directory of the file the path leads to through the writer (0:
// all written), checks the writer, the flush and the close, and renames the temporary file over
// that file. On any failure the temporary file is removed and the old file stays as it was.
// 0 on success, 1 on failure (errno then tells the reason of the first step that failed).
int Save_File_Safely(const char* path, const std::function<int(std::FILE*)>& writer);

// The same, and the old file is kept under its name followed by the suffix (a rename, which
// needs no right to read it) just before the new file takes its place; when it cannot be kept
// (a folder that refuses the rename), nothing is saved and errno tells why. A copy kept by an
// earlier save stays: the new copy takes a name of its own (Keep_File_Aside).
int Save_File_Keeping_Old(const char* path, const char* suffix,
                          const std::function<int(std::FILE*)>& writer);

// The same for a file of a fixed name in a folder that others may write (TEMP): a symbolic link
// standing at the path is never followed, the save is refused (ELOOP); one put there later is
// replaced by the rename, never written through.
int Save_File_Not_Through_Link(const char* path, const std::function<int(std::FILE*)>& writer);

// Whether a save refuses the symbolic link that stands at the path (a link of another user in a
// sticky folder that everybody may write); false for anything else.
bool Save_Refuses_Link(const char* path);

// Renames the file to its name followed by the suffix, or, where an earlier copy holds that name,
// to the first free one of that name followed by ".2", ".3" ...; never over an existing file. 0
// with the name taken, else 1 with errno (ENOENT: no file to keep).
int Keep_File_Aside(const char* path, const char* suffix, std::string* kept_name);

// The same in two halves for a writer that closes the file itself: Begin_Safe_Save opens a
// temporary file beside the file the path leads to and names it; null when it cannot be created
// or the path leads to no regular file. Finish_Safe_Save, after the caller has closed it, renames
// the temporary file over that file when the caller reports every write and the close good, and
// removes it otherwise; 0 when the path now holds the new file, else 1. On a failure errno tells
// the reason (for a bad report: errno as the caller left it).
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
// failure (for a file of Begin_Safe_Save the reason of its first write that failed, however much
// ran in between). The file is closed either way.
bool Close_Saved_File(std::FILE* file);

// From now on a stop signal (SIGTERM, SIGINT, SIGHUP) removes the temporary files of the saves
// under way before the program ends by it, as it would have without (for a run without a window,
// which has no stop signals of its own). A stop signal the process ignores stays ignored.
void Remove_Temporary_Saves_On_Stop();
