// The convention of every stored record, and its version gate.
//
// A record is text: a version line " %d\n" with the record's own version, then its fields
// separated by blanks or line feeds. A text field is one token: each blank is written as "~" and
// read back as a blank, and a token of "~" only stands for the empty text. A reader reads the
// version first, asks Check_Record_Version whether it may read on, reads the fields its version
// has and leaves newer fields at their defaults; it gives 0 for success, 1 for a short read or a
// refused version.
#pragma once

// 1 when a record of the version read may be read by a reader of its own version: the version
// read is not above the own one, or it is above 9998. Otherwise 0, after a message box that
// words it for an input file, or with the import flag for an import; in -refresh mode the
// refusal is silent.
int Check_Record_Version(int version_read, int own_version, int import_flag);

// Every blank of the text becomes "~" in place; gives 1.
int Blank_To_Tilde(char* text);
// Every "~" becomes a blank in place; gives 1 when the text held another character, 0 when it
// was empty or held only "~".
int Tilde_To_Blank(char* text);
