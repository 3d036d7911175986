// The frame of a position's print list: opening it with its page head (page break, contents
// entry, product heading) and closing it, a graphic block showing one symbol picture, and the
// small writers of table cells and inline lists.
//
// The cell writers and the graphic block write straight into the stream (not through the
// paragraph writer); they stand inside "#SHOWTABLE" blocks or between paragraphs. Every writer
// does nothing for a null stream.
//
// Product heading: each edition of the program has a program directory below EXEC whose VERSION
// file gives the version text; its 7th and 8th characters are replaced by the edition's code:
//   application 160  directory "Z7-VORX1"  code "PB"  (plate buckling)
//   application 162  directory "Z7-VORX2"  code "FA"  (fatigue of crane-runway girders)
//   application 163  directory "Z7-VORX3"  code "LI"  (load introduction)
// Another application has no program directory of this project, so its print list has no
// product heading.
#pragma once

#include <cstdio>

// The program directory and the two-letter code of an application, or null for one without.
const char* Product_Directory(int application);
const char* Product_Code(int application);

// Opens the print list (prefix + Print_List_Name) for writing with its page head: a page break
// unless continued, the space to reserve (cm), the contents entry " POS. number: title" and the
// product heading. Headings are numbered unless the suppression switch is set. The list is
// written into a temporary file beside the old one, which stays as it is until the list is
// closed. Null when the file cannot be created (errno tells why).
std::FILE* Open_Print_List(const char* number, const char* title, int continued,
                           double reserve_cm, int no_section_numbers);
// Ends an open paragraph and closes the list; when every write, the flush and the close were
// good the new list replaces the old one (0), otherwise the temporary file is removed, the old
// list stays and the result is 1 (errno tells why). Nothing for a null stream (0). The drawing
// file written while the list was open follows it: it replaces its old file only after the list
// has replaced its own, and stays as it was when the list could not be saved.
int Close_Print_List(std::FILE* stream);

// A graphic block of width × height cm that shows the symbol file "name.ocm" of the
// environment's font directory; nothing for a missing or empty name, a width below 1.0 or a
// height below 0.5.
void Print_Symbol_Picture(std::FILE* stream, const char* name, double width, double height);
// One item of an inline list, through the paragraph writer: item 0 as it is, later items behind
// ";  ", or on a new line when the index is a multiple of the items per line (0 or less: 3).
void Print_List_Item(std::FILE* stream, int index, int per_line, const char* text);

// A utilisation cell with three decimals: red above 1.001, underlined when it equals the
// governing maximum, "---" for 0 and a red "Fehler" for a negative value (a failed check). A
// maximum below -1.1 gives a plain cell.
void Print_Utilisation_Cell(std::FILE* stream, double maximum, double value);
// The same with two decimals and without red.
void Print_Utilisation_Cell_2(std::FILE* stream, double maximum, double value);
// " %8.2lf" (" %8.3lf"), underlined when within 0.001 (0.0001) of either maximum.
void Print_Cell_Marked_2(std::FILE* stream, double first, double second, double value);
void Print_Cell_Marked_3(std::FILE* stream, double first, double second, double value);
// Plain number cells: " %8.1lf", " %7.1lf", " %6.1lf", " %4.1lf", " %9.2lf".
void Print_Number_Cell_8_1(std::FILE* stream, double value);
void Print_Number_Cell_7_1(std::FILE* stream, double value);
void Print_Number_Cell_6_1(std::FILE* stream, double value);
void Print_Number_Cell_4_1(std::FILE* stream, double value);
void Print_Number_Cell_9_2(std::FILE* stream, double value);

// The directory of the path made absolute, with its final "/", in a static buffer that the next
// call overwrites; the empty text for null or when the absolute path exceeds 260 characters. The
// paths of both are code page 850.
const char* Directory_Of_Path(const char* path);
// Copies the source file byte by byte into the target; 0, or 1 when the source does not exist,
// either file cannot be opened or a write or the close of the target fails.
int Copy_Text_File(const char* source, const char* target);
