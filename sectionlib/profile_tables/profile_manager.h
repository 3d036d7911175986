// The program's side of the environment's profile managers: the tool Sekmat (version 2, over the
// profile database) and the older program PROFILE (over the old profile table).
//
// It finds out which one is installed, starts it for a choice, waits with a wait box while its
// window is open, and reads the chosen name from TEMP/PROFIL (first line, blanks around it
// removed; the file is deleted before the start and after reading). It tells what a named
// profile is: through a cache over the profile database when the version 2 manager is in use,
// else through the old profile table, both in the common old-table form.
//
// Single-threaded; every answer of a presence test is kept for the run, the cache is never
// emptied, the result text and the old-table result are overwritten by the next call.
#pragma once

#include <cstdio>

#include "sectionlib/profile_tables/profile_database.h"

// One profile in the common old-table form.
struct OldProfileEntry {
  char kind;       // family letter of the manager, or the last trailer byte of the old table
  char name[19];   // at most 18 characters
  float values[27];  // cm: for the manager the database values 0 to 8 and 10 to 27
};

// Switches the version 2 link on for the rest of the run, with the engine's multi-part mode.
void Enable_Profile_Manager_V2();
// 1 when the link is on and EXEC/Sekmat.exe exists (asked once, then kept), else 0.
int Profile_Manager_V2_Present();
// 1 when EXEC/Z7-Plax/Lumaform.exe exists (asked once, then kept).
int Model_Window_Present();

// The default name passed as "DEFAULT=" (every blank as "~", at most 90 characters) and the
// filter of family letters passed as "FILTER=" (at most 264 characters) on the next start of the
// version 2 manager; null clears them.
void Set_Profile_Manager_Default(const char* name);
void Set_Profile_Manager_Filter(const char* text);

// Starts the manager in use for a choice and gives the chosen name (valid until the next run),
// or null: no EXEC or TEMP, the manager already running (with a message), a start that failed
// (with a message), or no choice. With transfer 0 the older program is only started.
const char* Run_Profile_Manager(int transfer);

// The chosen name from the open result file: its first line (at most 100 characters) without
// line end and without blanks around it, in the result text; null for an empty file.
const char* Read_Profile_Manager_Result(std::FILE* file);

// The cached record whose name or alias equals the name ignoring case, read from the database on
// first use; null when the database does not know it (then nothing is kept).
ProfileDataRecord* Find_Cached_Profile(const char* name);
// The cached profile in the old-table form; its name is the alias (the older designation) or
// "neues Profil   ". 1, or 0 when the profile is not known.
int Cached_Profile_To_Old_Entry(const char* name, OldProfileEntry* entry);
// The profile of the name in the old-table form, from the cache with the version 2 manager, else
// from the old table (the name trimmed, its first 15 characters in upper case, matching a stored
// name whole). Null for none. The entry is overwritten by the next call.
const OldProfileEntry* Find_Old_Profile(const char* name);
