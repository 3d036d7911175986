// Reading a file of the position, of the national annex or of the environment: only a regular
// file is opened (a device, a FIFO or a directory never, so that no reader blocks or reads
// without end), and no reader gets more bytes than the largest such file holds.
#pragma once

#include <cstdio>
#include <string>

// The bound of every such file, 64 MiB. The largest position file holds two load lists of 10 000
// combinations each (the limit of the load-table editor and of the force import) with every value
// in the widest form that "%lf" writes (about 2 KB a combination, 40 MB in all); the annex set
// files and the environment's tables are far smaller.
inline constexpr long long kMaxInputFileBytes = 64LL << 20;

// What stands at a name (code page 850), followed through symbolic links as every file is
// reached (platform/zuzivazevu/output_files.h: another user's link in a sticky folder that
// everybody may write is not followed, in any folder of the path): nothing (no such file, also a
// link that leads nowhere), a regular file, something else (a device, a FIFO, a directory, a
// socket), or a name the user cannot reach (a link loop, a link the walk refuses, a folder the
// user may not search, a name too long): only "no such file" is missing, the rest is there and
// fails to be read.
enum class InputFileKind { kMissing, kRegular, kOther, kUnreachable };
InputFileKind Input_File_Kind(const char* name);

// Opens the regular file of the name (code page 850) for reading. Null, with errno the reason,
// when it is missing, is no regular file (EINVAL; EISDIR for a directory), holds more than
// kMaxInputFileBytes (EFBIG) or cannot be opened. A file that grows beyond the bound while it is
// read ends in a read error (EFBIG) there.
std::FILE* Open_Input_File(const char* name);
// The same for a name in the form the file system holds it (already crossed, or found there).
std::FILE* Open_Disk_Input_File(const char* on_disk_name);

// A file of a fixed name in TEMP that a tool of this run writes and the program reads back (the
// tools' result files, a file extracted from an archive): it is taken only when this run made
// it. Before the tool starts, Clear_Tool_Result removes what stands at the name when it is the
// user's own (a result of an earlier run, also a link or a FIFO); true when nothing stands there
// now. Anything of another user is left and refused (false, errno EPERM), a folder too (EISDIR),
// as a name the walk of the path refuses (EACCES: another user's link on the way to TEMP).
// Nothing of the user's own can have come there since but by this run. Open_Tool_Result opens it
// after the tool as an input file: a regular file of the user's own, reached through no link at
// the name (ELOOP) and no link the walk refuses; null with errno the reason otherwise (EPERM for
// another user's file, EINVAL for a FIFO or device, ENOENT for none).
bool Clear_Tool_Result(const char* name);
std::FILE* Open_Tool_Result(const char* name);

// The whole regular file of the name in the form the file system holds it, through
// Open_Disk_Input_File: true with its bytes, else false with errno the reason (the bytes then
// hold what was read before the failure).
bool Read_Disk_Input_File(const char* on_disk_name, std::string* bytes);

// The reason of a refusal or failure of the two openers for the stand-in's own lines on standard
// error (UTF-8): "no regular file" for EINVAL, otherwise the system's text.
std::string Input_Failure_Text(int reason);
