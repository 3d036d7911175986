// Text streams: guillemet-delimited texts, keyword and line-prefix search, line readers, and the
// small trimmers and padders that the file readers and print routines use.
//
// Every file of the program is code page 850 text; names and free texts inside them stand between
// the guillemets 0xAE («) and 0xAF (»), so that they may hold blanks.
#pragma once

#include <cstdio>

inline constexpr int kGuillemetOpen = 0xAE;
inline constexpr int kGuillemetClose = 0xAF;

// Longest texts the two guillemet readers keep (their buffers hold one more byte).
inline constexpr int kGuillemetTextMax = 99;
inline constexpr int kLongGuillemetTextMax = 255;

// Delimited texts ---------------------------------------------------------------------------

// Reads characters until one is neither blank, tab nor line feed and gives it (consumed); EOF at
// the end of the stream or for a null stream.
int Skip_Blanks(std::FILE* stream);

// Skips blanks, tabs and line feeds and reads «text» into a buffer of 100 characters. Gives the
// stored length; 0 with an empty buffer when no opening guillemet follows (that character is
// consumed). A text of 100 or more characters: the first 100 are taken, 99 kept, 99 given; the
// rest of the text and its closing guillemet stay in the stream.
int Read_Guillemet_String(std::FILE* stream, char* buffer);

// The same into a buffer of 256 characters, at most 255 kept; −1 when no opening guillemet
// follows. A text cut after 255 characters leaves its rest in the stream.
int Read_Long_Guillemet_String(std::FILE* stream, char* buffer);

// As Read_Guillemet_String, but −1 when the stream ends inside the text, before its closing
// guillemet: a file cut there, which a writer that always closes its texts never leaves.
int Read_Closed_Guillemet_String(std::FILE* stream, char* buffer);

// After the last field of a record: true when blanks or tabs and then a line end (LF, or CR LF)
// follow; the line feed stays in the stream. False when the stream ends or anything else comes
// first: a file whose writer ends every record with its line end was cut inside that field.
bool Line_End_Follows(std::FILE* stream);

// Writes «text» (null as empty); 0 on success, 1 on a failed write or a null stream.
int Write_Guillemet_String(std::FILE* stream, const char* text);

// Reads the next non-white-space character; when it is the opening character, stores the text up
// to the closing character (or the end of the stream), at most size − 1 characters, and reads the
// rest of a longer text with its closing character. Gives the stored length; 0 with an empty
// buffer when no opening character follows; −1 for a null stream or buffer or size ≤ 0.
int Read_Delimited_String(std::FILE* stream, char* buffer, int size, int opening, int closing);

// Writes opening character, text (null as empty), closing character; 0 on success, else 1.
int Write_Delimited_String(std::FILE* stream, const char* text, int opening, int closing);

// Line finders and readers ------------------------------------------------------------------

// Rewinds and reads lines (chunks of at most 510 characters) until one begins with the keyword.
// When found and out is given and an integer stands right behind the keyword, stores it.
// 1 when found (the stream stands behind the matching chunk), 0 at the end of the stream.
int Find_Keyword_Line(const char* keyword, std::FILE* stream, int* out);

// Searches from the current position (from the start with the rewind flag) for a line whose first
// min(length, 100) characters equal those of the text. 1 when found (the stream then stands at
// the start of the next line), 0 at the end of the stream or for a null stream or empty text.
int Find_Line_Prefix(std::FILE* stream, const char* text, int rewind_first);

// Skips the rest of the current line and gives the line end read (or EOF).
int Skip_Line(std::FILE* stream);

// Reads one line, storing at most size − 1 characters; the rest of a longer line is skipped with
// its line end. Gives the stored count + 1; −1 for a null buffer or size ≤ 0; 1 with an empty
// buffer for a null stream.
int Read_Line(std::FILE* stream, char* buffer, int size);

// fgets without the final line feed; null for bad arguments or at the end of the stream.
char* Read_Line_No_Newline(char* buffer, int size, std::FILE* stream);

// One line of at most min(maximum, 255) characters without trailing blanks, in a static buffer.
char* Read_Line_Padded(std::FILE* stream, int maximum);

// Trimming, copying and filling with blanks -------------------------------------------------

inline constexpr int kTrimLeading = 1;
inline constexpr int kTrimTrailing = 2;
inline constexpr int kPadToSize = 4;

// In place: kTrimTrailing removes trailing, kTrimLeading leading white space. Gives the length.
int Trim_White_Space(char* text, int flags);

// Copies at most size − 1 characters (source and buffer may overlap), trims by the flags and with
// kPadToSize pads with blanks to size − 1 characters. Gives the length; 0 for a null buffer or
// size ≤ 0.
int Copy_Trim_Pad(const char* source, char* buffer, int size, int flags);

// The text without leading and trailing blanks, copied (at most 511 characters) to a static
// buffer.
const char* Trim_Blanks_Copy(const char* text);

// Length without trailing blanks.
int Trimmed_Length(const char* text);

// From the end: clears blanks, steps over line feeds; gives the index of the first other
// character, −1 when there is none, 0 for a null text.
int Trim_Trailing_Blanks(char* text);

// The text cut or padded with blanks to exactly width characters (at most 511), in a static
// buffer.
const char* Pad_Blanks_Copy(const char* text, int width);

// The buffer (width + 1 bytes) receives exactly width characters: the text cut or padded.
void Pad_Copy_To(char* buffer, const char* text, int width);

// Copies at most size − 1 characters and clears the rest of the buffer up to size.
void Copy_String_Limited(char* buffer, const char* text, int size);
