// Versioned text data file: records ("structures") that carry their own version number, and
// fields that carry the structure version in which they were introduced.
//
// A newer program reads older files: a field that the stored structure version does not have yet
// is not read but takes its default. An older program refuses a newer file with the message
// "Alte Programmversion -> kann Daten nicht lesen!" (a message box, message mode 0).
//
// File layout (text; tokens are separated by bytes of 0x20 or below):
//   " %lf  # Datenversionsnummer\n"        the data version
//   " %lf # Strukturversionsnummer\n"      opens a record; its fields follow, a line end ends it
//   "# %s\n"                              a comment, wherever a field may stand
// Records nest. Before every version or field the reader skips bytes of 0x20 or below and
// comments: a "#" there takes the rest of its line, up to 298 characters after the "#"; the rest
// of a longer line is read as data.
//
// Field kinds:
//   'c'  one character            " %c "   read: the next byte
//   'd'  double                   " %e "   seven significant digits, as the family's files have
//   'i'  32-bit integer           " %d "   a number beyond int is a read error
//   's'  a word without blanks    " %s "   written unchanged
//   't'  a text of at most 254 characters, written with every blank as the byte 0x8C and an empty
//        text as the ten-byte token "!", 0xA7, "$%&/()=?"; on reading every 0x8C becomes a blank
//        again (so a stored 0x8C reads back as a blank), and a single blank or the token read
//        back empty.
// A text blob (any length up to 1,048,576 characters, in memory of the checked allocation
// layer) is its length as an 'i' field followed directly by the raw characters and a line end.
//
// Every read is bounded: an 's' or 't' token longer than its destination (a 't' token longer
// than 254 characters) is a read error, never a cut or an overflow.
//
// One read stream and one write stream at a time; the caller opens and closes the files. One
// thread.
#pragma once

#include <cstddef>
#include <cstdio>

// Slots of the version stack: level 0 holds the data version, at most 19 structure levels lie
// beneath it.
inline constexpr int kDataFileVersionLevels = 20;
// Longest text of kind 't' (its buffer takes one byte more).
inline constexpr int kDataFileTextMax = 254;
// Longest text blob that is read.
inline constexpr long kDataFileBlobMax = 1048576;

// Reading ----------------------------------------------------------------------------------

// Remembers the stream, resets the version stack to level 0 and reads the data version into it.
// 1 when no number can be read; -1 when the stored version is exactly -1.0; 2 after the message
// when it is greater than the program's; else 0.
int Begin_Data_File_Read(std::FILE* stream, double program_version);
// Opens the next level and reads the record's structure version into it: 1 when no number can
// be read (the level stays open) or when 19 structure levels are open already (nothing is
// opened); 2 after the message when the stored version is greater than the program's; else 0.
int Begin_Structure_Read(double program_version);
// Opens the next level with the given version without reading (a record of an older form that
// has none); 1 when 19 structure levels are open already.
int Open_Structure_Level(double version);
// Back to the previous level (level 0 stays).
void End_Structure_Read();
double Current_Structure_Version();
void Set_Current_Structure_Version(double version);

// Reads one field into the destination. When the field version is greater than the current
// structure version the field is not in the file: nothing is consumed and the default is stored
// ('c', 's', 't' an empty text, 'd' the default, 'i' the default rounded half away from zero).
// The capacity is the destination's size in bytes for 's' and 't' (terminator included); 'c'
// stores one byte, 'd' a double, 'i' an int32_t. 1 when the token cannot be read, does not fit,
// or the kind is unknown, else 0.
int Read_Data_Field(void* destination, char kind, double field_version, double default_value,
                    std::size_t capacity);
// Reads a field of the kind and drops it (absent by the version rule: nothing is read).
int Skip_Data_Field(char kind, double field_version);
// The same with the current structure version: always reads.
int Skip_Current_Data_Field(char kind);
// A 't' field when the current structure version minus the field version, rounded to two
// decimals, is 0 or more; otherwise the default text (cut to the capacity) or an empty text.
// 1 only when a present field cannot be read.
int Read_Text_Field_Default(char* destination, std::size_t capacity, double field_version,
                            const char* default_text);
// Frees the text and sets it null first. Present (the two-decimal test): reads the length; 0
// leaves the text null; otherwise the character behind the number and exactly that many
// characters follow, and the text is terminated. Absent: a copy of the default text (none: null).
// 1 and a null text on any failure (no read stream, a length below 0 or above 1,048,576, a short
// read).
int Read_Text_Blob(char** text, double field_version, const char* default_text);
// An integer field: its value. A failed read gives 1, the same as a stored 1 (the family's
// callers rely on it); a caller that must tell them apart uses Read_Data_Field.
int Read_Int_Value();
// Absent by the version rule: the default rounded half away from zero; present: the value read,
// or 1 when none can be read (as Read_Int_Value).
int Read_Int_Field_Default(double field_version, double default_value);
// Position of the read stream (-1 without one) and a return to an absolute position (0, or 1
// when that fails).
long Data_File_Tell();
int Data_File_Seek(long offset);
std::FILE* Data_File_Read_Stream();
std::FILE* Data_File_Write_Stream();

// Writing (0, or 1 when the write fails or no write stream is set) ---------------------------

int Begin_Data_File_Write(std::FILE* stream, double data_version);
int Write_Structure_Version(double version);
// Writes nothing: a record ends with its line end.
int End_Structure_Write();
// The value as its kind says ('c' a char, 'd' a double, 'i' an int32_t, 's' and 't' a text);
// 1 for an unknown kind.
int Write_Data_Field(const void* value, char kind);
// The placeholder of a field without value: '*', -1.0, 0, "***".
int Write_Placeholder_Field(char kind);
int Write_Comment_Line(const char* text);
// "\n": the count written, negative on failure.
int Write_Line_End();
// The blob as its length, the characters and a line end; a null or empty text as " 0 \n".
int Write_Text_Blob(char* const* text);

// Text conversions for callers that store texts themselves --------------------------------

// An empty text becomes one blank (the buffer needs two bytes), then every blank the byte 0x8C.
void Blank_To_Marker(char* text);
// Every 0x8C becomes a blank; a text that is then one single blank becomes empty.
void Marker_To_Blank(char* text);
