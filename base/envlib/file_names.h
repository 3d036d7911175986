// File names of a position: the component identifier as the prefix of every file name, prefixed
// names under one length limit, and the prefixed file operations.
//
// The environment passes the component identifier, which already holds the directory of the
// component's files, as the first command-line argument; every file of the position is named by
// appending a suffix to it. A prefixed name holds at most 260 characters; a longer combination
// never reaches the file system.
#pragma once

#include <cstdio>
#include <string>

inline constexpr int kMaxPathLength = 260;

// Keeps the first 260 characters of the identifier (null: empty) as the prefix and derives the
// file directory: the prefix up to its last "/" ("/" itself for a name in the root directory),
// or, without "/", the current working directory (empty when it cannot be obtained). Gives the
// prefix.
const char* Set_File_Prefix(const char* identifier);
const char* Get_File_Prefix();
const char* Get_File_Directory();

// The identifier's directory followed by the first four characters of its file-name part (all of
// it when shorter): the front of the files that are named after a shortened identifier (the title
// file, the files of the imported sections). A null identifier is empty.
std::string Short_Name_Prefix(const char* identifier);

// Copies as much of prefix + name as the buffer holds (size counts the terminator). Gives the
// buffer when the whole name fitted, else null (the buffer then holds size - 1 characters). Null
// for a null buffer or a size below 1.
char* Make_Prefixed_Name(char* buffer, const char* name, int size);

// Prefix + name in a buffer shared with Prefixed_File_Exists and Remove_Prefixed_File (valid until
// the next call of any of them); null when it would exceed 260 characters. A null name is empty.
const char* Prefixed_Name(const char* name);

// The prefixed file opened: for reading ("r") as an input file (a regular file of bounded size),
// for writing ("w", "a", with "+") through the safe save, which the fclose completes (the old
// file stays until then, and stays when a write failed); null when the name is too long or the
// file cannot be opened.
std::FILE* Open_Prefixed_File(const char* name, const char* mode);
// 1 when the prefixed file exists, else 0 (also for a name that is too long).
int Prefixed_File_Exists(const char* name);
// 0 when the prefixed file was removed, 1 when not (also for a name that is too long).
int Remove_Prefixed_File(const char* name);
// Copies the prefixed source to the prefixed target with the library's copy (the flag as it
// takes it: non-zero keeps an existing target). 1 when copied, else 0.
int Copy_Prefixed_File(const char* source, const char* target, int flag);
// 1 when the prefixed old file was renamed to the prefixed new name, else 0.
int Rename_Prefixed_File(const char* old_name, const char* new_name);
// Removes every file that matches the prefixed pattern (wildcards "*" and "?" in its name part).
// Gives the number of files removed, -1 when the pattern would exceed 260 characters.
int Delete_Prefixed_Files(const char* pattern);
