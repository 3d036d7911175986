// The position file: the details section with the sub-records of the position, followed by the
// name of the national annex the position uses; the same format serves the export and import of
// a position through a file in the TEMP directory.
//
// The section is text in the stored-record form (a version line first, values separated by
// blanks); lengths in mm, forces in N, moments in Nmm. Current section version: 22.
#pragma once

#include <cstdio>

struct DetailsPosition;

inline constexpr int kDetailsSectionVersion = 22;

// Writes the details section (after a silent input check, whose corrections take effect); 0, or
// 1 as soon as a write fails (the rest is not written).
int Write_Details_Section(std::FILE* stream, DetailsPosition* position);
// Resets the position and reads a details section of any version up to 22; 0, or 1 on a short
// read, a refused version or a failing sub-record reader. A negative version gives a new
// position with the input defaults and reads nothing more.
int Read_Details_Section(std::FILE* stream, DetailsPosition* position);

// Reads the position file into the one position and activates its national annex. A missing
// file gives the reset position (0). A file that cannot be read gives 1: in -refresh nothing
// more is done (the caller ends the run); otherwise the box "Lesefehler" is shown, the position
// gets the input defaults and Position_File_Unreadable is set.
int Read_Position_File();

// 1 after the position file of this run could not be read: a save over it must ask first and
// keeps a copy of the unreadable file.
extern int Position_File_Unreadable;

// Saves the one position into the position file without truncating the old file first: a
// temporary file is written (details section and annex name), checked and renamed over it (over
// the file a link leads to). When the old file was unreadable it is kept, renamed, as
// "<name>.unreadable"; where it cannot be renamed nothing is saved. 0, or 1 on failure with errno
// the reason (then the old file is as it was).
int Save_Position_File();

// Export and import of the position through the export file in the TEMP directory; both report
// in a message box.
void Export_Position();
void Import_Position();

// The edited load tables into the position, and the position back from the page units of the
// register pages (Copy_Form_To_Position) when it is held in them; the way into the page units
// is Copy_Position_To_Form.
void Store_Form_In_Position(DetailsPosition* position);
