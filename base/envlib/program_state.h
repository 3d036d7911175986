// Program-wide start-up state that many parts of the program read.
//
// The start-up sets these once from the command line before anything else runs; the position
// import sets the import flag while it reads, and it then stays set for the rest of the run.
#pragma once

#include <string>

// 1 in a "-refresh" run (no window, no message boxes), else 0.
extern int Refresh_Mode_Flag;

// 1 once a position has been imported from an export file, else 0: record readers pass it to
// Check_Record_Version, which then words a refused version for an import.
extern int Import_Mode_Flag;

// "%s%04d.SPF" with the component identifier and the Pos-Id: the drawing file of the position's
// system sketch, named by the start-up and opened by the sketch.
extern std::string Drawing_File_Name;
