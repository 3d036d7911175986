// Environment half of the GUI and environment library: the current object, environment values,
// user settings, the stdio table link, the mouse-wheel switch and sleeping.
//
// All texts handed in and out are code page 850 bytes; the library converts them to and from the
// UTF-8 of the process environment and the file system. A value that code page 850 cannot hold
// is treated as not set, and one line on standard error says so (once per name).
//
// Settings (process environment) and their defaults:
//
//   DETAILS_APPLICATION       the application number (CurOb_Application_Number). Unset or empty:
//                             160. A whole decimal number above 0 (blanks around it allowed) is
//                             taken as it stands, also one the program does not know. Anything
//                             else (text, a sign, a fraction, 0, an overflow) gives 0, "no
//                             application", with one line on standard error; nothing ends the
//                             program here.
//   DETAILS_PRIVATE_DATAPATH  the user's private data directory (CurOb_Privat_Datapath). Unset or
//                             empty: the home directory ($HOME); without both: none. A value
//                             that code page 850 cannot hold is none (HOME is not taken then).
//   EXEC, DATA, DRAM          the environment's program, data and annex directories (KVXGetEnv);
//                             no default: unset or empty is none.
//   TEMP                      the temporary directory (KVXGetEnv); unset or empty: "/tmp".
//   XDG_CONFIG_HOME, HOME     where the user settings file lies (KVXGetUserString):
//                             $XDG_CONFIG_HOME/details/settings, without XDG_CONFIG_HOME
//                             $HOME/.config/details/settings.
//
// Both CurOb values are read once, at their first call, and stay fixed for the run.
#pragma once

// The application number of the run (see DETAILS_APPLICATION above).
int CurOb_Application_Number();
// The user's private data directory, or NULL for none.
const char* CurOb_Privat_Datapath();

// The environment's current object. This program is started on a component identifier, not on an
// object of the environment, so the object has no number and no names; only the program is named:
//   CurOb_Object_Id      0
//   CurOb_Filername      NULL
//   CurOb_Basicname      NULL
//   CurOb_Suffixname     NULL
//   CurOb_Programname    "details"
//   CurOb_Programstring  NULL
//   CurOb_Versionstring  NULL
int CurOb_Object_Id();
const char* CurOb_Filername();
const char* CurOb_Basicname();
const char* CurOb_Suffixname();
const char* CurOb_Programname();
const char* CurOb_Programstring();
const char* CurOb_Versionstring();

// The value of an environment variable ("TEMP", "DATA", "DRAM", "EXEC", "KVX_EC3_NAD_Version" ...),
// or NULL for none (unset, empty, or not expressible in code page 850). TEMP defaults to "/tmp".
// The text stays valid until the same name is set again with KVXSetEnv.
const char* KVXGetEnv(const char* name);
// Sets an environment variable of the process (and so of every child started afterwards); a NULL
// or empty value removes it. The flag is accepted for the callers and has no effect: the value is
// always set. Gives 1, or 0 for a NULL or empty name or one holding '='.
int KVXSetEnv(const char* name, const char* value, int flag = 1);

// A user setting from the settings file (see above): lines "name = value", blanks around name and
// value ignored, lines starting with '#' and lines without '=' skipped, the first line of the name
// counts. The file is UTF-8 text; the value is handed out in code page 850 (characters it cannot
// hold become '?'), cut to size - 1 bytes. Gives 1 when the setting exists, else 0 with an empty
// buffer (nothing is written for a NULL buffer or a size below 1).
int KVXGetUserString(const char* name, char* buffer, int size);

// Keeps the program's stdio table and publishes it as KVX_STDIO_FCT.
void KVXSetStdioFctPtr(const void* table);
// The stdio table in force, NULL before KVXSetStdioFctPtr.
extern const void* KVX_STDIO_FCT;

// Mouse-wheel events on (non-zero) or off (0, at start); the screen back-end asks
// Get_MouseWheel_Activity whether to deliver them.
void Set_MouseWheel_Activity(int on);
int Get_MouseWheel_Activity();

// Sleeps for the given milliseconds (nothing for 0 or less).
void KVXSleep(int milliseconds);

#include "platform/zuzivazevu/file_search.h"
#include "platform/zuzivazevu/processes.h"
