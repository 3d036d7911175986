// Keyed export entries: a line "<KZR", a key line of seven integers joined by "|" and a value
// text (param_object.h). In a search key −1 matches any value. The seventh key value is the
// entry's result kind, which chooses the component table that names the entry's doubles.
#pragma once

#include <cstdio>

#include "base/envlib/param_object.h"

inline constexpr int kExportKeyLength = 7;

struct ExportKey {
  int values[kExportKeyLength] = {-1, -1, -1, -1, -1, -1, -1};
};

// One component of a result: its name, unit and id.
struct ComponentRow {
  const char* name;
  const char* unit;
  int id;
};

struct ComponentTable {
  int kind;
  int row_count;
  const ComponentRow* rows;
};

// Displacements, rotations, internal forces and kmod of result kinds 0 and 2 (table LMN) and of 1
// and 3 (table RST), and all 25 components in id order.
extern const ComponentTable kComponentsLMN;
extern const ComponentTable kComponentsRST;
extern const ComponentTable kComponentsAll;

struct ExportEntry {
  ExportKey key;
  ParamValues values;
  void* reserved[3] = {};
  // When set, names the doubles in place of the table of the result kind.
  const ComponentTable* table = nullptr;
};

// Keys ---------------------------------------------------------------------------------------

// An empty line and the line "<KZR"; 1 on success.
int Write_Key_Marker(std::FILE* stream);
// Moves past the next line "<KZR" (from the start with the rewind flag); 1 when found.
int Find_Key_Marker(std::FILE* stream, int rewind_first);
// The seven values joined by "|" and a line feed; 1 on success.
int Write_Key_Line(std::FILE* stream, const ExportKey* key);
// Reads a key line: values missing at its end stay −1, values behind the seventh are skipped.
// 1 on success, 0 for null arguments or a malformed line (a value beyond the range of int
// included).
int Read_Key_Line(std::FILE* stream, ExportKey* key);
// The value at index 0..6, else 0 (also for a null key).
int Key_Get(const ExportKey* key, int index);
// 1 when every search value is −1 or equal to the entry's; 1 for a null search key, 0 for a null
// entry key.
int Key_Matches(const ExportKey* entry_key, const ExportKey* search_key);

// Entries ------------------------------------------------------------------------------------

// A new entry: key all −1, no values; null when memory runs out.
ExportEntry* New_Export_Entry();
// Key all −1 and the values released (the further fields stay).
void Entry_Init(ExportEntry* entry);
// Key all −1, values released and the further fields cleared.
void Entry_Reset(ExportEntry* entry);
int Entry_Resize(ExportEntry* entry, int ints, int doubles, int strings);
void Entry_Free_Values(ExportEntry* entry);
void Delete_Export_Entry(ExportEntry* entry);
int Entry_Get_Int(const ExportEntry* entry, int index);
double Entry_Get_Double(const ExportEntry* entry, int index);
const char* Entry_Get_String(const ExportEntry* entry, int index);

// Reads the next entry (with a search key: the next one whose key matches) into the entry,
// replacing its values. 1 when an entry was read.
int Read_Export_Entry(std::FILE* stream, const ExportKey* search_key, ExportEntry* entry);
// 1 on success.
int Write_Export_Entry(std::FILE* stream, const ExportEntry* entry);

// Components ---------------------------------------------------------------------------------

// Table LMN for kinds 0 and 2, table RST for 1 and 3, else null.
const ComponentTable* Component_Table_For_Kind(int kind);
// The table of the entry's result kind (its seventh key value); null for a null entry.
const ComponentTable* Entry_Component_Table(const ExportEntry* entry);
// Index of the first row with the id; −1 for a null or empty table or no such row.
int Component_Index(const ComponentTable* table, int id);
const ComponentRow* Component_Row(const ComponentTable* table, int id);
// n values into out: without ids the entry's doubles 0..n−1, with ids the double at the row of
// each id in the entry's table (0 where the table has no such row). 1 on success; 0 for a null
// out, a null entry or, with ids, an entry without table (the values are then 0).
int Entry_Get_Components(const ExportEntry* entry, const int* ids, int n, double* out);
// For result kinds 2 and 3 the entry's double 12 (kmod), else 0.
double Entry_Get_Kmod(const ExportEntry* entry);
// For result kinds 2 and 3 the entry's integer 0, else 0.
int Entry_Get_First_Int(const ExportEntry* entry);
