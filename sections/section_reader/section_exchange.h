// The section records file "PLAX.EIN": the sections of the imported-section list as the section
// reader takes them, one record "#Q%06d" per entry (the entry's 1-based position), each behind an
// empty line. The file lies beside the position's files, behind the file prefix.
//
// A record as written (every line ends in " /", which the reader ignores):
//   "#Q%06d"                               the key
//   " kind available /"                    kind 1 thin-walled lines, 2 polygons; 1 when the
//                                          sibling section program is available, else 0
//   " 'name' /"
// kind 1: " n /", n lines " id y z /"; " m /", m lines " id a b t /" (cm); with the sibling
//   program also " m /" and m extended lines " type id a b tA tB rise v1 v2 v3 v4 angle1 angle2 /"
//   (angles in radians; " -1" without them) and the constants " flags IT Iw y z v5 v6 v7 v8 /";
//   a missing node or line block ends the record with " -1".
// kind 2: " n /" and per polygon group " count /" with count lines " id y z value /".
//
// Single-threaded: the file name is module state.
#pragma once

#include <cstdio>

// At most 99 characters are kept; a null name changes nothing and gives null, else the stored
// name is given. "PLAX.EIN" at start.
const char* Set_Section_Exchange_File_Name(const char* name);
// The file opened with the mode beside the position's files, or null.
std::FILE* Open_Section_Exchange_File(const char* mode);
// Writes the whole file anew from the imported-section list and closes it: the result of
// closing (0), or, when it cannot be created, of the message box that says so.
int Write_Imported_Section_Records();
