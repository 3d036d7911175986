// Program-wide state of the start-up: the component, the numbers of the command line and the
// names of the position's files. The start-up sets it once, before anything else runs; the
// refresh and import flags live in base/envlib/program_state.h, the position number and title in
// base/print/title_file.h, the print-list name in base/print/print_list_aux.h,
// the drawing-file name in base/envlib/program_state.h.
#pragma once

#include <string>

#include "base/envlib/program_state.h"

// The component identifier as given (it may hold a directory; it is kept whole).
extern std::string Component_Identifier;
extern int Icon_Id;  // read and not used further
extern int File_Id;  // number of the position's files
extern int Pos_Id;   // number in the drawing-file name

// "_%02d.INP" with the File-Id: the position file behind the file prefix.
extern char Position_File_Name[32];
// The user's private data directory, kept for the pictures of the input pages.
extern std::string Private_Datapath;

// Fills the file names from the File-Id, the identifier and the Pos-Id (the position file, the
// print list, the title-file suffix and the drawing file).
void Set_Position_File_Names(const std::string& identifier, int file_id, int pos_id);
