// The set files of the national annexes: the two built-in sets in DATA/NAD (Standard.NAD,
// Deutschland.NAD), the user's sets DRAM/NADS/1.NAD, 2.NAD ... that the annex editor writes,
// and the one-time conversion of the older file DRAM/NADs-EC2.DEF that held all user sets.
//
// A set file is text: "NAD/Version 1", an empty line, the header " flag «name» variant", then
// the parts behind their keywords "#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9", in any order
// and each optional. The wind and snow tables (EN 1991) live in files of their own.
#pragma once

#include <string>

#include "nad/sets/nad_set.h"

#include <cstdio>

// The set's built-in standard values: flag number 19, no user set, variant 0, name
// "EC-Standard", every part at its defaults. The wind and snow tables keep their definitions
// and take the values of the standard set.
void Default_NAD_Set(NADSet* set);
// Hands the set's variant flag to every part that carries one.
void Spread_NAD_Variant(NADSet* set);

// Loads set file n of DRAM (n > 0) or the built-in file DATA/NAD/<name>.NAD (n = 0) into the
// set, over the values it holds. Gives 1, or 0 with the set untouched when the variable is
// missing, the file does not open, its header is not valid or a part is not whole.
int Load_NAD_Set(int file_number, const char* name, NADSet* set);
// The file Load_NAD_Set reads for set n (n > 0) or the built-in set of the name; empty without
// the variable.
std::string NAD_Set_File(int file_number, const char* name);
// Reads the format line, the header and the parts; 1 when the format line was read, else 0
// (nothing read). 0 too, with the set untouched, when the flag number or the variant of the header
// is missing or damaged, when a part that the file holds fails to read, or when the file does not
// end with a line end (it was cut inside its last line). A file that ends between two parts keeps
// the values the set held for the parts it lacks. A name over 27 characters is cut.
int Read_NAD_File(std::FILE* stream, NADSet* set);
// Writes the set file; gives the result of the last part writer (negative after a failed
// write).
int Write_NAD_File(std::FILE* stream, const NADSet* set);
// With a set: writes DRAM/NADS/n.NAD through a work file that replaces the old one only when
// complete; 1 when written, 0 when DRAM is missing or a write failed (the old file stays).
// Without a set: deletes that file; 1 when deleted, else 0.
int Save_NAD_File(int file_number, const NADSet* set);
// Writes the active set (activating one first) to the identifier followed by "_EC2.NAD";
// 1 when written, else 0.
int Write_Active_NAD_File(const char* identifier);
// The EN 1992 values of the shipped set "Deutschland", loaded once per run, into the record
// (which keeps its version and reserved values). When that set cannot be loaded the
// recommended values are copied and the pending note of the activation says so.
void Copy_EC2_Of_Germany(EC2Parameters* record);
// Converts the older file of all user sets into numbered set files, once per DRAM directory:
// the existence of DRAM/NADS marks the conversion as done. Gives 1 when the directory was there
// or has been made, else 0: without DRAM, or when the directory cannot be made, a line on
// standard output says so in the program's words (once a run).
int Safeguard_Proper_Version();

// Forgets the shipped "Deutschland" values loaded for Copy_EC2_Of_Germany, as at the start of a
// run (for tests).
void Discard_Germany_Copy();
