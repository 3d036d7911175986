#include "base/envlib/export_keys.h"

#include <climits>
#include <new>

#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/text_stream.h"

namespace {

// The byte 0x89 is the print font's degree sign of rotations; 0xC1 and 0xD3 are the index
// letters of the shear forces and moments.
constexpr ComponentRow kRowsLMN[13] = {
    {"ul", "mm", 0},        {"um", "mm", 1},        {"un", "mm", 2},
    {"vl", "\x89", 3},      {"vm", "\x89", 4},      {"vn", "\x89", 5},
    {"N", "kN", 6},         {"V\xC1", "kN", 7},     {"V\xD3", "kN", 8},
    {"T", "kN/m", 9},       {"M\xC1", "kN/m", 10},  {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24},
};

constexpr ComponentRow kRowsRST[13] = {
    {"ur", "mm", 12},       {"us", "mm", 13},       {"ut", "mm", 14},
    {"vr", "\x89", 15},     {"vs", "\x89", 16},     {"vt", "\x89", 17},
    {"APr", "kN", 18},      {"APs", "kN", 19},      {"APt", "kN", 20},
    {"AMr", "kN/m", 21},    {"AMs", "kN/m", 22},    {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};

constexpr ComponentRow kRowsAll[25] = {
    kRowsLMN[0], kRowsLMN[1], kRowsLMN[2], kRowsLMN[3], kRowsLMN[4],  kRowsLMN[5],
    kRowsLMN[6], kRowsLMN[7], kRowsLMN[8], kRowsLMN[9], kRowsLMN[10], kRowsLMN[11],
    kRowsRST[0], kRowsRST[1], kRowsRST[2], kRowsRST[3], kRowsRST[4],  kRowsRST[5],
    kRowsRST[6], kRowsRST[7], kRowsRST[8], kRowsRST[9], kRowsRST[10], kRowsRST[11],
    kRowsLMN[12],
};

int Result_Kind(const ExportEntry* entry) { return entry->key.values[kExportKeyLength - 1]; }

bool Has_Kmod(const ExportEntry* entry) {
  const int kind = Result_Kind(entry);
  return kind == 2 || kind == 3;
}

}  // namespace

const ComponentTable kComponentsLMN = {2, 13, kRowsLMN};
const ComponentTable kComponentsRST = {2, 13, kRowsRST};
const ComponentTable kComponentsAll = {0, 25, kRowsAll};

// Keys ---------------------------------------------------------------------------------------

int Write_Key_Marker(std::FILE* stream) {
  return stream && std::fprintf(stream, "\n<KZR\n") >= 0 ? 1 : 0;
}

int Find_Key_Marker(std::FILE* stream, int rewind_first) {
  return Find_Line_Prefix(stream, "<KZR", rewind_first);
}

int Write_Key_Line(std::FILE* stream, const ExportKey* key) {
  if (!stream || !key) return 0;
  const int* v = key->values;
  return std::fprintf(stream, "%d|%d|%d|%d|%d|%d|%d\n", v[0], v[1], v[2], v[3], v[4], v[5],
                      v[6]) >= 0
             ? 1
             : 0;
}

int Read_Key_Line(std::FILE* stream, ExportKey* key) {
  if (!stream || !key) return 0;
  *key = ExportKey{};
  for (int i = 0; i < kExportKeyLength; ++i) {
    long long value = 0;
    // A value beyond the range of int is a malformed line, not another number; the character
    // behind it is read in either case.
    const int got = Read_Bounded_Int(stream, INT_MIN, INT_MAX, &value, nullptr);
    if (got == kIntNone) return 0;
    const int behind = std::fgetc(stream);
    if (got != kIntRead || behind == EOF) return 0;
    key->values[i] = static_cast<int>(value);
    if (behind == '\n') return 1;
    if (behind != '|') return 0;
  }
  Skip_Line(stream);
  return 1;
}

int Key_Get(const ExportKey* key, int index) {
  if (!key || index < 0 || index >= kExportKeyLength) return 0;
  return key->values[index];
}

int Key_Matches(const ExportKey* entry_key, const ExportKey* search_key) {
  if (!search_key) return 1;
  if (!entry_key) return 0;
  for (int i = 0; i < kExportKeyLength; ++i) {
    const int wanted = search_key->values[i];
    if (wanted != -1 && wanted != entry_key->values[i]) return 0;
  }
  return 1;
}

// Entries ------------------------------------------------------------------------------------

ExportEntry* New_Export_Entry() {
  void* block = KVX_MALLOC(sizeof(ExportEntry));
  return block ? new (block) ExportEntry{} : nullptr;
}

void Entry_Init(ExportEntry* entry) {
  if (!entry) return;
  entry->key = ExportKey{};
  Param_Free_Values(&entry->values);
}

void Entry_Reset(ExportEntry* entry) {
  if (!entry) return;
  Entry_Init(entry);
  for (void*& word : entry->reserved) word = nullptr;
  entry->table = nullptr;
}

int Entry_Resize(ExportEntry* entry, int ints, int doubles, int strings) {
  return entry ? Param_Resize_Values(&entry->values, ints, doubles, strings) : 0;
}

void Entry_Free_Values(ExportEntry* entry) {
  if (entry) Param_Free_Values(&entry->values);
}

void Delete_Export_Entry(ExportEntry* entry) {
  if (!entry) return;
  Param_Free_Values(&entry->values);
  entry->~ExportEntry();
  KVX_FREE(entry);
}

int Entry_Get_Int(const ExportEntry* entry, int index) {
  return entry ? Param_Get_Int(&entry->values, index) : 0;
}

double Entry_Get_Double(const ExportEntry* entry, int index) {
  return entry ? Param_Get_Double(&entry->values, index) : 0.0;
}

const char* Entry_Get_String(const ExportEntry* entry, int index) {
  return entry ? Param_Get_String(&entry->values, index) : kParamEmptyText;
}

int Read_Export_Entry(std::FILE* stream, const ExportKey* search_key, ExportEntry* entry) {
  if (!stream || !entry) return 0;
  do {
    if (!Find_Key_Marker(stream, 0)) return 0;
    if (!Read_Key_Line(stream, &entry->key)) return 0;
  } while (!Key_Matches(&entry->key, search_key));
  Param_Free_Values(&entry->values);
  return Param_Read_Values(stream, 0, 0, 0, &entry->values, kParamSizesFromStream);
}

int Write_Export_Entry(std::FILE* stream, const ExportEntry* entry) {
  if (!stream || !entry) return 0;
  return Write_Key_Marker(stream) && Write_Key_Line(stream, &entry->key) &&
                 Param_Write_Values(stream, &entry->values)
             ? 1
             : 0;
}

// Components ---------------------------------------------------------------------------------

const ComponentTable* Component_Table_For_Kind(int kind) {
  if (kind == 0 || kind == 2) return &kComponentsLMN;
  if (kind == 1 || kind == 3) return &kComponentsRST;
  return nullptr;
}

const ComponentTable* Entry_Component_Table(const ExportEntry* entry) {
  return entry ? Component_Table_For_Kind(Result_Kind(entry)) : nullptr;
}

int Component_Index(const ComponentTable* table, int id) {
  if (!table || table->row_count <= 0 || !table->rows) return -1;
  for (int i = 0; i < table->row_count; ++i)
    if (table->rows[i].id == id) return i;
  return -1;
}

const ComponentRow* Component_Row(const ComponentTable* table, int id) {
  const int index = Component_Index(table, id);
  return index < 0 ? nullptr : &table->rows[index];
}

int Entry_Get_Components(const ExportEntry* entry, const int* ids, int n, double* out) {
  if (!out) return 0;
  if (!entry) {
    for (int i = 0; i < n; ++i) out[i] = 0.0;
    return 0;
  }
  const ComponentTable* table = entry->table ? entry->table : Entry_Component_Table(entry);
  if (!table && ids) {
    for (int i = 0; i < n; ++i) out[i] = 0.0;
    return 0;
  }
  for (int i = 0; i < n; ++i) {
    if (!ids) {
      out[i] = Param_Get_Double(&entry->values, i);
      continue;
    }
    const int row = Component_Index(table, ids[i]);
    out[i] = row < 0 ? 0.0 : Param_Get_Double(&entry->values, row);
  }
  return 1;
}

double Entry_Get_Kmod(const ExportEntry* entry) {
  return entry && Has_Kmod(entry) ? Param_Get_Double(&entry->values, 12) : 0.0;
}

int Entry_Get_First_Int(const ExportEntry* entry) {
  return entry && Has_Kmod(entry) ? Param_Get_Int(&entry->values, 0) : 0;
}
