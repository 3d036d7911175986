// Saving a file without ever truncating the old one first: the one safe save of the program and
// its tools (platform/zuzivazevu/output_files.h, below the viewer and the stand-in, which write
// through it too), and the saves that follow a leading one.
#pragma once

#include "platform/zuzivazevu/output_files.h"

#include <string>

// Whether a save refuses the path for a symbolic link on its way (a link of another user in a
// sticky folder that everybody may write, in a folder of the path or at its end); false for
// anything else.
bool Save_Refuses_Link(const char* path);

// Saves that follow a leading one (the drawing file follows its print list), so that a failed
// save leaves both files as they were: while a leading save is open (Begin_Leading_Save),
// Finish_Following_Save keeps the temporary file of a save written whole instead of renaming it,
// and End_Leading_Save renames the kept files over their paths once the leading file has been
// saved, or removes them when it has not. A kept file that cannot be renamed is reported
// (Report_Failed_Save) with its failure text and its path. Without a leading save open,
// Finish_Following_Save is Finish_Safe_Save. The failure text is code page 850, as for the report.
void Begin_Leading_Save();
int Finish_Following_Save(const char* path, const std::string& temp_name, bool written,
                          const char* failure_text);
void End_Leading_Save(bool saved);
