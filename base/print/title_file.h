// The position's title file: position number and title, read at start and shown in headings,
// window titles and drawing files.
//
// The title file is code page 850 text in one of two forms:
//   one line:    the position number, ":" and the title up to the line end;
//   three lines: line 1 is not read, line 2 holds the position number, line 3 the title.
// A file with a second line is read in the three-line form. The number keeps its first 6
// characters, the title its first 50; line ends belong to neither. The file lies in the
// directory of the component identifier and is named by the first four characters of the
// identifier's file name followed by the title-file suffix.
#pragma once

struct PositionTitle {
  char number[7];  // at most 6 characters
  char title[51];  // at most 50 characters
};

// The position number and title of the run; empty before reading and after a failed read.
extern PositionTitle Position_Title;

// "_%02d.TXT" with the File-Id, formatted by the start-up.
extern char Title_File_Suffix[32];

// Reads the title file of the component identifier (see above); 0, or 1 when it could not be
// read (then number and title are empty, or only the number is set when line 3 is missing).
int Read_Position_Title(const char* identifier);
// Reads the title file at the path (code page 850, a regular file of bounded size); result as
// above. A title file that is there and cannot be read (no regular file, beyond the bound, a read
// error) is named with its reason in one line on standard error.
int Read_Position_Title_File(const char* path);
