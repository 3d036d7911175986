// Child processes of the GUI and environment library, and the lookup of their windows.
//
// Programs are started directly with an argument vector (posix_spawn), never through a shell:
// a blank, quote or semicolon in an argument stays part of that argument. The program path and
// the arguments are code page 850 bytes and reach the system as UTF-8. The path is taken as it
// stands (no search along PATH, no ".exe" added or removed).
#pragma once

// Starts a program with the arguments (a list ending with NULL; its first entry is the program's
// own name; a NULL list passes the program path alone). Mode 0 waits for the end and gives the
// exit status (0..255), or -1 when the program could not be started or did not end normally.
// Any other mode (1, and 2 of the picture viewer) does not wait and gives the process number, or
// -1 when the program could not be started. The library keeps the children it did not wait for
// and collects their ends.
int KVXSpawnv(int mode, const char* program, const char* const* arguments);

// Non-zero while a window with the title (its first length bytes, code page 1252) exists.
// The windows are those of the environment's tools that KVXSpawnv started and that still run;
// a tool is known by its program's file name (case ignored, without ".exe"):
//   Kompix   "KVX - Bauteilauswahl"          Blattor  "KVX - Planbearbeitung"
//   Lastkor  "KVX - Schnittgrößenauswahl"    Sekmat   "KVX - Profilmanager 2.0"
//   PROFILE  "KVX - Profilmanager"
// Other programs have no window that can be looked up.
int FindKVXWindow(const char* title, int length);

// For tests: waits until every program that KVXSpawnv started without waiting has ended, at most
// the milliseconds given. 1 when all have ended, 0 at the limit.
int Wait_For_Started_Programs(int milliseconds);
