// Backup set of a position: the temporary backup "<dir><name>.bak", the calculation backup
// "<dir><name>.clcbak" and the comparison file "<dir><name>.cmp" beside the position, written
// and read through a saver and a loader that the program hands in, and compared byte by byte.
//
// The set never looks inside the position. Paths are kept whole. Every backup write and every
// copy goes through a temporary file that replaces the target only when it was written whole,
// so a failed write never damages an earlier backup. The set is on at start; switching it off is
// final for the run. Every operation reports failure as 1 and shows nothing, except
// Offer_Backup_Recovery. One module state, one thread.
#pragma once

#include <cstdio>

// Writes the whole current state to an open stream, or reads a state from one: 0 for success.
// A loader given to the set leaves the stream open.
using BackupStreamFunction = int (*)(std::FILE* stream);
// A reader that also gets the path of the file it reads.
using BackupPathReader = int (*)(std::FILE* stream, const char* path);

// Set-up ------------------------------------------------------------------------------------

// Remembers loader and saver and builds the three names from directory and name; a reference or
// companion path that is null leaves the earlier one (none: an empty path).
void Set_Backup_Files(BackupStreamFunction loader, BackupStreamFunction saver,
                      const char* directory, const char* name, const char* reference_path,
                      const char* companion_path);
// The same with reference and companion as directory + their names.
void Set_Backup_Files_In_Dir(BackupStreamFunction loader, BackupStreamFunction saver,
                             const char* directory, const char* name, const char* reference_name,
                             const char* companion_name);
// Switch the set off for the rest of the run (both names do the same).
void Switch_Backups_Off();
void Disable_Backups();

// Writing and reading backups -----------------------------------------------------------------

// Off, or no saver: 1. Otherwise the saver's state into the path (1 when it cannot be written),
// else the saver's result.
int Write_Backup_To(const char* path);
int Write_Temporary_Backup();
int Write_Calculation_Backup();
// 1 when the ".bak" file exists (also while the set is off).
int Temporary_Backup_Exists();
// An open stream on the ".bak" file, or null when the set is off or there is none; the caller
// closes it.
std::FILE* Open_Temporary_Backup();
// 1 when the file does not exist or cannot be opened; otherwise the reader's result. The reader
// gets the open stream and closes it when it likes; these functions do not.
int Read_File_With(BackupPathReader reader, const char* path);
int Read_Temporary_Backup(BackupStreamFunction reader);
int Read_Calculation_Backup(BackupStreamFunction reader);

// Comparing ---------------------------------------------------------------------------------

// 0 when both files hold the same bytes; 1 when they differ, either cannot be opened, or the set
// is off.
int Compare_Files(const char* path_1, const char* path_2);
// Writes the current state into the ".cmp" file and compares it with the file (1 when off, when
// the ".cmp" file cannot be written or the saver fails).
int State_Differs_From_File(const char* path);
int State_Differs_From_Temporary_Backup();
int State_Differs_From_Reference();
// 1 also when a companion path is set and that file does not exist.
int State_Differs_From_Calculation_Backup();

// Removing (nothing while the set is off; always 0) ------------------------------------------

int Remove_Temporary_Backup();
int Remove_Calculation_Backup();
// ".bak", ".clcbak" and ".cmp".
int Remove_Backups();

// Recovery ----------------------------------------------------------------------------------

// At the start of a program: when a ".bak" file is left from an aborted run and differs from the
// current state, asks whether to load it instead of the regular file. A yes loads it through the
// loader; a ".bak" that cannot be loaded is kept as "<dir><name>.bak.unreadable" (it is the only
// copy of the aborted session) and gives the error "Datensatz der temporären Sicherung nicht
// lesbar!" and 1. Afterwards the three backup files are removed (set on only). When nobody can
// answer (-refresh, no message-box back-end) nothing is asked or removed. 0 otherwise.
int Offer_Backup_Recovery();

// Plain file operations -----------------------------------------------------------------------

int File_Exists(const char* path);
// Copies the source into the target; an existing target is replaced only when the source could
// be read and the copy written whole. 1 when a file cannot be opened or written, else 0.
int Copy_File(const char* target_path, const char* source_path);
// Copy_File on the two names joined to the file prefix of the position (Prefixed_Name); the
// joined paths are kept until the next call. 1 also when a joined name would be too long.
int Copy_Program_File(const char* target_name, const char* source_name);
