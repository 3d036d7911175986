// Parameter objects: the data objects that the environment and its programs exchange as text.
//
// An object is a header (type, number, ID, name, optional comment) and a value block of three
// counted lists (integers, doubles, strings). All memory goes through the allocation wrappers,
// except the comment, which is a text of text_serialise.h (released with Free_Text).
//
// Text form. Header text, one line: "0x<type in hex> <number> «<name>» <ID> <has comment>", then,
// with a comment, the comment in TXB form and the line "#EOC". Value text: the line
// "<ints> <doubles> <strings>", the integers each as " %d" on one line, the doubles each as
// " %.6e" on one line (each line only when the list is not empty), then every string as «text»
// on its own line.
#pragma once

#include <cstdio>

struct ParamValues {
  int IntCount = 0;
  int DoubleCount = 0;
  int StringCount = 0;
  int* Ints = nullptr;        // owned; null when empty
  double* Doubles = nullptr;  // owned; null when empty
  char** Strings = nullptr;   // owned, each owned and possibly null
};

struct ParamHeader {
  int Type = 0;
  int Number = 0;
  int ID = 0;
  char* Name = nullptr;     // owned
  char* Comment = nullptr;  // owned, a text of text_serialise.h
};

struct ParamObject {
  ParamHeader header;
  ParamValues values;
};

// A string value read back holds at most 99 characters, a name at most 199.
inline constexpr int kParamNameMax = 199;

// The program-wide empty text of string look-ups outside a block.
extern const char* const kParamEmptyText;

// Header ------------------------------------------------------------------------------------

// Clears the five fields without releasing anything; 0 for null, else 1.
int Param_Init_Header(ParamHeader* header);
// Sets type, number and ID and a duplicate of the name (null: none), releasing the old name.
// 1 on success, 0 for a null header or a failed duplicate.
int Param_Set_Header(int type, int number, int id, const char* name, ParamHeader* header);
// Releases name and comment (the fields are cleared).
void Param_Free_Header(ParamHeader* header);
// Releases the old comment and takes the text over (null removes it); 0 for a null header.
int Param_Set_Comment(char* text, ParamHeader* header);
// Reads a header text; 1 on success, 0 on failure (the header is then cleared).
int Param_Read_Header(std::FILE* stream, ParamHeader* header);
// Writes the header text; 1 on success, 0 for null arguments or a failed write.
int Param_Write_Header(std::FILE* stream, const ParamHeader* header);

// Value block -------------------------------------------------------------------------------

// Clears the block (counts 0, arrays null) without releasing anything; 0 for null, else 1.
int Param_Init_Values(ParamValues* values);
// Resizes the three lists (negative sizes count as 0); new slots are zero, size 0 releases a
// list, strings beyond a smaller size are released. 1 on success, 0 for null or exhausted
// memory (lists already resized stay resized).
int Param_Resize_Values(ParamValues* values, int ints, int doubles, int strings);
// Releases all strings and arrays and clears the block.
void Param_Free_Values(ParamValues* values);
// Sets integers and doubles to 0 and releases the strings; counts stay.
void Param_Clear_Values(ParamValues* values);
// The target becomes a copy of the source (null source: empty). 1 on success; 0 for a null target,
// a failed resize or a failed string duplicate (the rest is copied).
int Param_Copy_Values(ParamValues* target, const ParamValues* source);
// 1 when any integer or double is not 0 or any string is set.
int Param_Values_Nonzero(const ParamValues* values);
// The value at the index; 0, 0.0 or kParamEmptyText outside the block (a stored null string is
// given as null).
int Param_Get_Int(const ParamValues* values, int index);
double Param_Get_Double(const ParamValues* values, int index);
const char* Param_Get_String(const ParamValues* values, int index);

// For each list with a target and n > 0: the first min(count, n) entries from the block, the rest
// from the defaults when given, else 0 (strings: kParamEmptyText). Strings are pointers into the
// block or the defaults. 0 for null values, else 1.
int Param_Get_Values(const ParamValues* values,
                     int* int_target, const int* int_defaults, int int_n,
                     double* double_target, const double* double_defaults, int double_n,
                     const char** string_target, const char* const* string_defaults,
                     int string_n);

// Copies entries into the block through optional index maps, for each list: source array,
// source index map, count, target index map. The block grows to hold every target index and
// never shrinks; a negative index in a map skips that entry (for strings a negative source index
// leaves the slot empty). 1 on success, 0 for null values, a failed resize or a failed
// duplicate.
int Param_Set_Values(ParamValues* values,
                     const int* ints, const int* int_source_map, int int_n,
                     const int* int_target_map,
                     const double* doubles, const int* double_source_map, int double_n,
                     const int* double_target_map,
                     const char* const* strings, const int* string_source_map, int string_n,
                     const int* string_target_map);

// Bit of Param_Read_Values' flags: size the lists as the stream counts them.
inline constexpr int kParamSizesFromStream = 1;
// A list count above this in a stream is taken as a damaged stream (a read error), so that a
// garbled count does not ask for gigabytes.
inline constexpr int kParamMaxStreamCount = 1 << 24;

// Reads a value text into an empty (or released) block. A caller's size below 0 means the list's
// count is not in the stream. Without kParamSizesFromStream the lists get the caller's sizes and
// entries beyond them are read and dropped. A count or integer beyond the range of int is a read
// error. A string without opening guillemet reads as the empty text; a stream that ends before
// the last string is closed is a read error. 1 when the
// whole value text was read; else 0, and the block is released again.
int Param_Read_Values(std::FILE* stream, int ints, int doubles, int strings, ParamValues* values,
                      int flags);
// Writes the value text; 1 on success, 0 for null arguments or a failed write.
int Param_Write_Values(std::FILE* stream, const ParamValues* values);
