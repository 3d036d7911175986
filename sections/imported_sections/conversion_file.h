// The conversion file: the imported-section list stored beside the position's files.
//
// Holders save the list after purging unreferenced entries and load it before they read their own
// records, since they refer to entries by position. The file of number n lies in the directory of
// the file prefix and is named by the first four characters of the prefix's name part, n in
// decimal when n is 0 or more (holders pass -1: no digits), and the extension (".FLX").
//
// Format (text):
//   "FELKO-PLAX-ConversionFile V.1\n"
//   per entry i = 1, 2, ...: "\n@SYNCi@\n", "kind length «name»" (24 characters), the first
//   length - 1 bytes of the block (an exchange-file text, which begins with a line end), "\n".
// References and print marks are not stored.
#pragma once

#include <string>

// Keeps at most 99 characters as the extension; a null text changes nothing and gives null, else
// the stored setting is given.
const char* Set_Conversion_File_Extension(const char* extension);

// The path of the conversion file of a number (below 0: no digits), as saving and loading use it.
std::string Conversion_File_Path(int number);

// Writes the list to the conversion file; the old file is replaced only by a complete new one.
// An empty list removes the file. A file that cannot be written shows a message box and keeps the
// old file.
void Save_Imported_Sections(int number);
// Replaces the list by the entries of the conversion file. A missing file gives an empty list; a
// damaged file, a record whose name is not of 24 characters or whose length is below 1 or above
// 1,048,577 end the reading there (the entries before stay). Bytes a shortened file did not
// supply stay zero.
void Load_Imported_Sections(int number);

// Removes every file of the whole file prefix, any characters and the extension, except the one of
// the whole prefix and the extension.
void Delete_Numbered_Conversion_Files();
// Puts the file of the whole prefix, the number and the extension in the place of the one of the
// whole prefix and the extension. 0 when done; nonzero, with both files as they were, when the
// numbered file does not exist or cannot be renamed.
int Promote_Conversion_File(int number);
