// Auxiliaries of the print list: the error table file, fixed print-list lines, fields between
// guillemets and the print list with a contents entry.
//
// These lines are written with the runtime's formatted output straight into the file, not
// through the paragraph writer.
#pragma once

#include <cstdio>

// "_%02d.QLT" with the File-Id, formatted by the start-up: the print list's name behind the file
// prefix.
extern char Print_List_Name[32];

// Does nothing.
void Print_Aux_Noop();

// Opens prefix + name for writing and reading ("w+") and starts a table block in it; none when
// the file cannot be opened.
std::FILE* Open_Error_Table(const char* name);
// Writes the text as a table line (nothing without a file); gives the code.
int Add_Error_Line(std::FILE* file, int code, const char* text);

// Copies the lines of the file (from its start) into the print list and ends the table with
// "#END_OF_TEXT"; 0, or 1 when one of them is missing.
int Append_Table_File(std::FILE* print_list, std::FILE* file);
// Writes the bold line "Der Nachweis kann nicht geführt werden ==>" and ends its table; with a
// file its lines follow as a further table. 0, or 1 without a print list.
int Append_Not_Verifiable(std::FILE* print_list, std::FILE* file);

// Reads a text between « and » (leading white space skipped, at most 100 characters) into the
// buffer, which holds at least 101 bytes; 0, or 1 when nothing was read or an argument is
// missing.
int Read_Guillemet_Field(std::FILE* file, char* buffer);
// Writes «text» and a line feed; 0, -1 when the write fails, 1 when an argument is missing.
int Write_Guillemet_Field(std::FILE* file, const char* text);

// Opens the print list (prefix + Print_List_Name, "w"), starts a new page unless told not to,
// sets the layout for a contents list and writes the contents entry " POS. number: title". None
// when the file cannot be opened.
std::FILE* Open_Contents_Print_List(const char* number, const char* title, int no_page_break);
