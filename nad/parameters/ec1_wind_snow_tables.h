// The EN 1991 part of a national annex: up to ten numeric wind and snow tables. A template file
// of the environment defines the tables (titles, sizes); the values of every set live in two
// value files of their own, the shipped one (DATA/NAD/WUSL-Tabs.val, the built-in sets) and the
// user's (DRAM/WUSL-NADs.def, the user sets), not in the set files.
#pragma once

#include <cstdio>

inline constexpr int kEC1Tables = 10;

// One table; owned by its record with all its texts and values.
struct EC1Table {
  char* first_title;   // the two lines after "#TAB" in the template
  char* second_title;
  char* set_text;      // the set's own comment on the table, or none
  char* word;          // the token that ends the template's size line
  int columns;
  int rows;
  int has_values;      // 1 when a value file or a copy gave the table values
  int first_quadruple[4];   // as read (a1 a2 a3 a4)
  int second_quadruple[4];  // b1 - a1, b2 - a2, b3, b4
  double* values;      // columns × rows, row by row: row j, column k at j × columns + k
};

// Carried for the screens and load modules that use the tables; this unit gives the settings,
// choices and quadruples no meaning.
struct EC1WindSnowTables {
  int variant_selector;  // 2 with the German national annex, else 1; not compared or copied
  int first_setting;     // 2 by default
  int second_setting;    // 2 by default
  int choices[kEC1Tables];
  EC1Table* tables[kEC1Tables];  // table n (1 to 10) in slot n - 1, or none
};

// Releases the record's tables and reads the template DATA/NAD/WUSL-Tabs.def into it: ten empty
// slots and choices 0, then one table for every definition "#TAB n" with n from 1 to 10 (a later
// definition of the same n replaces the earlier). Gives the number of complete definitions; a
// definition that breaks off keeps what it got and ends the reading. 0 when the template cannot
// be opened.
int Read_EC1_Table_Template(EC1WindSnowTables* record);
// Both settings 2, then the values of "EC-Standardparameter" from the shipped value file.
void Default_EC1_Tables(EC1WindSnowTables* record);
// The values of the named set: from the user value file for a file number other than 0, else
// from the shipped one.
void Load_EC1_Set(int file_number, const char* name, EC1WindSnowTables* record);
// Reads every set of the value file (a code page 850 path) whose name line, without its line end
// and trailing blanks, is the name; later sets of the same name overwrite earlier ones. Nothing
// happens when the file does not open or holds no such set.
void Load_EC1_Set_From_File(const char* path, const char* name, EC1WindSnowTables* record);
// Reads one set's data lines ("~DATA", "~TAB n", "~TAB99") up to the next "#NAD" line, which it
// consumes, or the end of the stream.
void Read_EC1_Set_Values(std::FILE* stream, EC1WindSnowTables* record);
// Writes one set's data lines: the settings, every table that has values, the choices. Gives the
// result of the last write (negative at the first failed one), 0 for no stream or record.
int Write_EC1_Set_Values(std::FILE* stream, const EC1WindSnowTables* record);
// Writes the set under its name to DRAM/WUSL-NADs.def: after the sets already there (append
// flag set) or as the only set (flag 0). The file is replaced only by a complete new one. Gives
// 1 when written, 0 when DRAM is missing or a write failed (the old file then stays as it was).
int Write_EC1_User_Set(int append, const char* name, const EC1WindSnowTables* record);
// Flag set: variant selector 2, and table 9 loses its set text and values; flag 0: selector 1,
// and table 8 likewise. Gives that table, or none when the template has none.
EC1Table* Set_EC1_Variant(EC1WindSnowTables* record, int variant);
// 0 equal, 1 different: tables present in both must agree in whether they have values, in size
// and in their values (within 0.0001); the choices and settings must be equal.
int Compare_EC1_Tables(const EC1WindSnowTables* a, const EC1WindSnowTables* b);
// For every table of the destination: the values of the source's table of the same size with
// values, under the set text "benutzerdefiniert, editierbar"; otherwise no values. The choices
// and settings too; the variant selector stays.
void Copy_EC1_Tables(EC1WindSnowTables* destination, const EC1WindSnowTables* source);
// Releases every table; the record then has none.
void Free_EC1_Tables(EC1WindSnowTables* record);
int Check_EC1_Tables(const EC1WindSnowTables* record);
