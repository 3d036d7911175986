// Paragraph formats and printf-style text of the print list.
//
// Almost every text line of the print list is written through Qlt_Printf, which groups the lines
// into paragraph blocks:
//
//   (empty line)
//   #SHOWPARA
//   head of the first paragraph (flag word, style, optional lines), closed by -1
//    text lines, each starting with one blank
//   #END_OF_TEXT
//   end record (flag word, optional spacing line); with flag 0x4 the next head follows at once,
//   else the line -1 closes the block
//
// The writer keeps one current format that callers change with the setters between calls; when
// it differs from the format in force, or a caller asked for a new paragraph, the next Qlt_Printf
// ends the open paragraph and writes the head of the next one inside the same block. Callers
// never write heads or end records themselves, and end the block with Qlt_End_Paragraph before
// they write tables, graphic blocks or page breaks of their own.
//
// Numbers in heads and end records: integers "%d", doubles "%.6g", flag words "0x%x". A value
// with unit flags is preceded by its unit code: 2 when bit 1 of the flags is set (widths in
// character widths of the print font, the default), else 1 when bit 0 is set (centimetres), else
// 4.
//
// All output goes through the fprintf entry of the stdio table in force (KVX_STDIO_FCT); a
// negative result is a failed write. A null stream makes every writer fail with -1 and write
// nothing, so calculations can run the same print calls without a print list. One writer serves
// the whole program: one print list is written at a time, on the main thread.
#pragma once

#include <cstdint>
#include <cstdio>

// Writes extra head lines, or the tab-stop lines; 0 means failure.
using ParaHeadWriter = int (*)(std::FILE* stream, void* user_data);

struct ParaFormat {
  // Caller bits 0x8, 0x80, 0x100 (Qlt_Set_Para_Flags); the head writer recomputes the bits of
  // the optional lines (0x1, 0x2, 0x10, 0x20, 0x40, 0x200, 0x400, 0x800).
  std::uint32_t flags;
  ParaHeadWriter first_head;   // optional extra head lines (flag 0x1)
  ParaHeadWriter second_head;  // optional, after the first (flag 0x2)
  // Paragraph style of the viewer, 0..10: 3 small text, 4 ordinary text and headings below
  // level 1, 5 level-1 headings and large text, 7 text blocks and column rows.
  std::int32_t style;
  double space_before;
  double second_spacing;
  std::int32_t space_before_units;
  std::int32_t second_spacing_units;
  double left_indent;
  double second_indent;
  std::int32_t left_indent_units;
  std::int32_t second_indent_units;
  double line_factor;
  std::int32_t first_extra;
  std::int32_t second_extra;
  ParaHeadWriter tab_writer;
  void* user_data;  // handed to the head writers and the tab writer
};

// The format every paragraph starts with: style 4, line factor 1, all unit flags 2, the rest 0.
extern const ParaFormat kDefaultParaFormat;

struct ParaEndRecord {
  std::uint32_t flags;  // 0x4 next head follows, 0x100 both formats carry 0x80,
                        // 0x1000 a spacing line follows, 0x2000 marked by Qlt_Set_End_Flag
  double spacing;
  std::int32_t spacing_units;
};

// All zero, unit flags 2.
extern const ParaEndRecord kDefaultParaEndRecord;

// Format setters and getters; each first brings an unused writer into its ready state.
// Current format = default, tab stops dropped, and a new paragraph at the next text.
void Qlt_New_Paragraph();
int Qlt_Set_Para_Style(int style);  // gives the style
int Qlt_Get_Para_Style();
void Qlt_Add_Space_Before(double amount);  // callers add 0.3
void Qlt_Set_Indent(double indent);        // left indent; callers step it by +-0.3
double Qlt_Get_Indent();
void Qlt_Set_Second_Indent(double indent);
double Qlt_Get_Second_Indent();
void Qlt_Set_Line_Factor(double factor);
double Qlt_Get_Line_Factor();
void Qlt_Set_Second_Spacing(double spacing);
double Qlt_Get_Second_Spacing();
// Replaces the caller bits 0x8, 0x80 and 0x100 of the current flag word by those of flags.
void Qlt_Set_Para_Flags(int flags);
// Marks the open paragraph: its end record carries 0x2000, and the next text starts a new one.
void Qlt_Set_End_Flag();

// Tab stops of the current format. Every change installs the tab-stop writer in the current
// format and forces a new paragraph at the next text. These three do not initialise an unused
// writer (stops set before its first use are dropped by its initialisation).
// count > 0 with positions: up to 100 stops, each with its flag of per_stop_units or, without
// that array, the common unit_flags. Otherwise existing stops are cleared (an empty list).
void Qlt_Set_Tabs(int unit_flags, const int* per_stop_units, const double* positions, int count);
// step > 0: a single tab step; otherwise as Qlt_Clear_Tabs.
void Qlt_Set_Tab(int unit_flags, double step);
// Clears existing stops; gives the previous count (0 none, -1 a single step, 1..100 a list).
int Qlt_Clear_Tabs();

// Writes printf-style text into the open paragraph, opening the block or switching the paragraph
// first as needed; the numbers are formed as Print_Format does (print_format.h: a fixed-point
// number beyond 15 digits in exponent form), and a long text is written whole. Every text line
// starts with one blank; a text without a final line feed leaves its line open for the next call.
// An empty text only opens the block or performs a pending paragraph change. Gives 0, or -1 for a
// null stream or a failed write.
int Qlt_Printf(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes printf-style text as a line of its own (a line feed is added where it has none): at
// once when no line is open, else right after the open line ends (the next line feed a text
// writes, a paragraph switch or the end of the block), so that a note on a value does not split
// a line of values. Gives 0, or -1 for a null stream or a failed write.
int Qlt_Print_Own_Line(std::FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Ends the block (a pending space before travels in its end record) and resets the current
// format to the default; 0, or -1 without an open block, for a null stream or a failed write.
int Qlt_End_Paragraph(std::FILE* stream);

// Writers of the block parts; 0, or -1 for a null stream or at the first failed write.
// With first: "\n#SHOWPARA\n" first; then the head without its closing -1 (no format: default).
int Qlt_Write_Para_Head(std::FILE* stream, const ParaFormat* format, int first);
// The end record (0x4 set unless last; 0x1000 exactly when the spacing is not 0), its spacing
// line, and -1 when last. No record: the default record.
int Qlt_Write_Para_End(std::FILE* stream, const ParaEndRecord* record, int last);
int Qlt_Write_Para_Block_Head(std::FILE* stream, const ParaFormat* format);
// End record with 0x4, then the head of the format (without -1).
int Qlt_Write_Para_Switch(std::FILE* stream, const ParaEndRecord* record,
                          const ParaFormat* format);
// End record without 0x4, then -1.
int Qlt_Write_Para_Last_End(std::FILE* stream, const ParaEndRecord* record);
int Qlt_Write_Head_End(std::FILE* stream);    // "-1"
int Qlt_Write_End_Of_Text(std::FILE* stream);  // "#END_OF_TEXT"

// Tab-stop lines; 1, or 0 for a null stream or a failed write.
// The stops of the writer (the tab writer of a format; user data unused).
int Qlt_Write_Tabs(std::FILE* stream, void* user_data);
// "0x0 n", then one line "unit-code position" per stop; a negative count is written as 0.
int Qlt_Write_Tab_List(std::FILE* stream, int unit_flags, const int* per_stop_units,
                       const double* positions, int count);
// "0x2", then "unit-code step".
int Qlt_Write_Tab_Step(std::FILE* stream, int unit_flags, double step);
