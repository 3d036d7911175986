// Files of the GUI and environment library: directory search with wildcards, copy and removal.
//
// Names are code page 850 bytes as the program gives them, with "/" between directories; they
// reach the file system as UTF-8, and found names come back as code page 850 (an entry whose name
// code page 850 cannot hold, or longer than 260 bytes, is not found).
#pragma once

// Attribute bits of a found entry.
inline constexpr int DOS_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr int DOS_ATTRIBUTE_FILE = 0x20;

// The find record: the found name (without its directory) stands at its start.
struct DOSFindRecord {
  char name[261];
  int attributes;
  void* search;  // the library's state of the search; NULL when none is open
};

// Searches a pattern "directory/name pattern" (without "/": the current directory). The name
// pattern knows the wildcards "*" (any run of characters, also none) and "?" (one character);
// every other character, "[" and "\" included, stands for itself, case counts, and "*.*" means
// every name. Entries are found in byte order of their names; "." and ".." never.
// Each gives 0 and fills the record when an entry was found, 1 when none was found.
// DOSFindFirstFile finds files, DOSFindFirstDirectory directories, DOSFindFirst files and, with
// DOS_ATTRIBUTE_DIRECTORY in attributes, directories too.
int DOSFindFirstFile(const char* pattern, DOSFindRecord* record);
int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* record);
int DOSFindFirst(const char* pattern, int attributes, DOSFindRecord* record);
// The next entry of the search: 0 and the record filled, or 1 when no further entry is left.
int DOSFindNext(DOSFindRecord* record);
// Ends the search; harmless on a record whose search already ended.
void DOSFindClose(DOSFindRecord* record);

// Copies a file. With a non-zero flag an existing target is kept and the copy fails; with 0 it
// is replaced. The copy is written beside the target and renamed over it only when complete, so a
// failed copy never damages an existing target. Gives 1 when copied, else 0.
int KVXCopyFile(const char* source, const char* target, int flag);
// Removes a file (not a directory); the flag has no effect. Gives 1 when removed, else 0.
int KVXRemoveFile(const char* name, int flag);
