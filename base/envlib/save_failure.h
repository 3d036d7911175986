// The report of a file that could not be saved (the old file stays as it was): the print list,
// the drawing file, the result file; and the reason of a file that could not be read or saved.
#pragma once

#include <string>

// The reason, in code page 850, why the file of the name (code page 850) could not be read or
// saved: a name that stands for a device or a FIFO (refused with EINVAL, also behind a link) and a
// link a save does not follow (EACCES in a shared folder, ELOOP at a fixed name) are named as
// what they are, every other reason is the system's text.
std::string File_Failure_Reason(const char* path, int reason);

// In -refresh one line on standard error: the text, the file and the reason; otherwise a box
// "Fehler beim Speichern" with the text, the file and the reason. The text and the path are code
// page 850 (the text without a closing mark), the reason an errno value.
void Report_Failed_Save(const char* text, const char* path, int reason);
