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

// What stands at a name (code page 850), followed through symbolic links: nothing (no such file,
// also a link that leads nowhere), a regular file, something else (a device, a FIFO, a directory,
// a socket), or a name the user cannot reach (a link loop, a folder the user may not search, a
// name too long): only "no such file" is missing, the rest is there and fails to be read.
enum class InputFileKind { kMissing, kRegular, kOther, kUnreachable };
InputFileKind Input_File_Kind(const char* name);

// Opens the regular file of the name (code page 850) for reading. Null, with errno the reason,
// when it is missing, is no regular file (EINVAL; EISDIR for a directory), holds more than
// kMaxInputFileBytes (EFBIG) or cannot be opened. A file that grows beyond the bound while it is
// read ends in a read error (EFBIG) there.
std::FILE* Open_Input_File(const char* name);
// The same for a name in the form the file system holds it (already crossed, or found there).
std::FILE* Open_Disk_Input_File(const char* on_disk_name);

// The whole regular file of the name in the form the file system holds it, through
// Open_Disk_Input_File: true with its bytes, else false with errno the reason (the bytes then
// hold what was read before the failure).
bool Read_Disk_Input_File(const char* on_disk_name, std::string* bytes);

// The reason of a refusal or failure of the two openers for the stand-in's own lines on standard
// error (UTF-8): "no regular file" for EINVAL, otherwise the system's text.
std::string Input_Failure_Text(int reason);
