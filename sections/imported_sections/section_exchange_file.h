// The section exchange file "XPRT.TMP": the text through which the program and the sibling
// cross-section program hand a section to each other, and the queries on an entry's copy of it.
//
// The file lies beside the position's files: the directory of the file prefix, the first four
// characters of its name part, then the exchange name. It is text; lengths are in cm. What the
// program writes, in this order:
//
//   "\nOBJECT\n1 n-1 n\n"           kind 1 (thin-walled) and the object number n less one and n
//   «name» "\n"                      exactly 24 characters, left-aligned
//   "\nNODES c\n" c × "i y z\n"      node number, y, z
//   "\nLINES c\n" c × "i a b t\n"    line number, node A, node B, thickness
// and from the extended writer also
//   "\nNEWLINES\n" c × "i a b 0 0 tA tB rise flag v1 v2 v3 v4 1 angle1 angle2 0\n" " -1\n"
//   "count v1 ... v10\n"             a closing line of at most ten values passed through
// Numbers are written with "%.6lg", angles in degrees. The sibling program adds a "VALUES" block
// (lines of a four-character key and a number) and the "PICTURE", "POLYS" and "NEWPOLYS" blocks.
//
// Single-threaded: the settings and the line cursor are module state.
#pragma once

#include <cstdint>
#include <string>

#include "sections/imported_sections/imported_sections.h"

// The longest exchange file an entry takes (bytes); a longer file reads as an empty entry.
inline constexpr long kMaxExchangeFileSize = 1048576;

// The source of the plain writer: nodes and lines by index, through the caller's functions (which
// give nonzero on success). The name may be null.
struct SectionExportSource {
  const char* name;
  std::int32_t object_number;
  std::int32_t node_count;
  std::int32_t line_count;
  int (*node)(int index, int* number, double* y, double* z, void* user);
  int (*line)(int index, int* number, int* node_a, int* node_b, double* thickness, void* user);
  void* user;
};

struct ExportNode {
  std::int32_t number;
  double y, z;  // cm
};

struct ExportLine {
  std::int32_t number, node_a, node_b;
  std::int32_t flag;  // nonzero: the row is not part of the section
  double thickness_a, thickness_b, rise;
  double angle_1, angle_2;  // degrees
  double values[4];
};

struct ExportExtraValues {
  std::int32_t count;  // written as it stands; at most ten of the values follow
  double values[10];
};

// The source of the extended writer; the extra-values function may be null (no closing line).
struct SectionExportRecords {
  const char* name;
  std::int32_t object_number;
  std::int32_t node_count;
  std::int32_t line_count;
  int (*node)(int index, ExportNode* out, void* user);
  int (*line)(int index, ExportLine* out, void* user);
  int (*extra_values)(ExportExtraValues* out, void* user);
  void* user;
};

// The extended writer's source as arrays; the extra values may be null.
struct SectionExportData {
  const char* name;
  std::int32_t object_number;
  std::int32_t node_count;
  std::int32_t line_count;
  const ExportNode* nodes;
  const ExportLine* lines;
  const ExportExtraValues* extra_values;
};

// Settings: at most 99 characters are kept; a null text changes nothing and gives null, else the
// stored setting is given. "XPRT.TMP" at start.
const char* Set_Exchange_File_Name(const char* name);
// The exchange file's path as the writers and the reader use it.
std::string Exchange_File_Path();

// Write the exchange file (replacing it), append a new entry, read the file into it and give it.
// Null, with no new entry, when the source is absent, a count is not above 0, a function is
// missing or gives 0, or the file cannot be written whole (it is saved only whole: the old file
// stays). A missing name is the current object's name, else "QImport"; an object number below 1
// counts as 1001.
ImportedSection* Write_Section_Exchange_File(const SectionExportSource* source);
ImportedSection* Write_Extended_Section_Exchange_File(const SectionExportRecords* source);
ImportedSection* Export_Section_Data(const SectionExportData* source);

// Replaces the entry's kind, name and block by the exchange file: the kind is the first number
// behind the "OBJECT" line, the name the 24 characters between the guillemets behind it, the block
// the whole file. A missing file, a missing "OBJECT" line or number, a name of another length, a
// file above kMaxExchangeFileSize bytes or a block that cannot be had leave the entry empty
// (kind 0, no name, no block). The file stays on disk.
void Read_Section_Exchange_File(ImportedSection* entry);

// Queries on an entry's block. A line matches a keyword when it follows a line end (the block's
// first line is never looked at) and begins with the keyword. 1 for the first matching line, 0
// without one (or without entry or block). When asked, the integer directly behind the keyword
// on that line is stored (it keeps its value when there is none). The line cursor moves to the
// line behind the matching one (none when the block ends there).
int Find_Imported_Section_Key(const ImportedSection* entry, const char* keyword, int* number);
// The line at the cursor (it runs to the next line end or the end of the block), and the cursor
// moves to the next line; null when the cursor is none or at the block's end. The cursor becomes
// none when its block is freed.
const char* Next_Imported_Section_Line();
// The number of the value block's line for a four-character key: the first line behind the
// "VALUES" line (to the end of the block) that begins with the key, read from its fifth
// character on the same line. 1 and the value stored when a number stands there, else 0 and the
// value unchanged. The cursor does not move.
int Find_Imported_Section_Value(const ImportedSection* entry, const char* key, double* value);
