// The text file "beulres.dat" of the per-combination results of a buckling calculation, for
// further use by the user; written in the Windows code page.
#pragma once

#include "position/combination_result.h"

// Writes the file at the path (header lines, then one line per combination of the main load
// list); the preconditions column is written when there is a combination and the precondition
// check is on. version is the program's version text, when the text of the date and time.
// The file is written through a temporary file beside it, never through a symbolic link that
// stands at the path (its name is fixed in a folder others may write): 0, or 1 when it could not
// be written (the old file then stays as it was; errno tells why, ELOOP for a link).
int Write_Buckling_Result_File(const char* path, const CombinationResult* rows, int count,
                               int precondition_check, const char* version, const char* when);

// The result file in TEMP (/tmp where TEMP is unset or empty), with the program's version and
// the current time. 0 written, 1 not; a failed write is reported (one line on standard error in
// -refresh, else a box).
int Write_Buckling_Result_File_In_Temp(const CombinationResult* rows, int count,
                                       int precondition_check);
