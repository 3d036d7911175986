#include "nad/parameters/ec1_wind_snow_tables.h"

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/safe_save.h"
#include "nad/parameters/part_io.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

using nad_io::PartWriter;
using nad_io::Same_Value;

namespace {

constexpr int kTemplateLineLength = 198;
constexpr int kValueLineLength = 298;
constexpr const char* kCopiedSetText = "benutzerdefiniert, editierbar";
constexpr const char* kStandardSetName = "EC-Standardparameter";

// The tables are read only as a regular file of bounded size (and written by the safe save).
std::FILE* Open_Cp850_Path(const std::string& path) { return Open_Input_File(path.c_str()); }

// One line without its line end, at most max characters of it; the rest of a longer line is
// passed over. False at the end of the stream.
bool Read_Line_Limited(std::FILE* stream, std::string& line, std::size_t max) {
  line.clear();
  int c = std::fgetc(stream);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(stream))
    if (line.size() < max) line.push_back(static_cast<char>(c));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool Begins_With(const std::string& line, const char* start) {
  return line.compare(0, std::strlen(start), start) == 0;
}

std::string Without_Trailing_Blanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Replaces an owned text with a copy of the new one (none stays none when memory runs out).
void Replace_Text(char*& owned, const char* text) {
  KVX_FREE(owned);
  owned = text ? KVX_STRDUP(text) : nullptr;
}

void Free_Table(EC1Table* table) {
  if (!table) return;
  KVX_FREE(table->first_title);
  KVX_FREE(table->second_title);
  KVX_FREE(table->set_text);
  KVX_FREE(table->word);
  KVX_FREE(table->values);
  KVX_FREE(table);
}

int Value_Count(const EC1Table& table) { return table.columns * table.rows; }

// Reads the rest of one table definition of the template into the table; false when a line, a
// number or the memory for it is missing.
bool Read_Table_Definition(std::FILE* stream, EC1Table* t) {
  std::string line;
  if (!Read_Line_Limited(stream, line, kTemplateLineLength)) return false;
  if (!(t->first_title = KVX_STRDUP(line.c_str()))) return false;
  if (!Read_Line_Limited(stream, line, kTemplateLineLength)) return false;
  if (!(t->second_title = KVX_STRDUP(line.c_str()))) return false;
  int* a = t->first_quadruple;
  int* b = t->second_quadruple;
  if (!Read_Fields(stream, &a[0], &a[1], &a[2], &a[3])) return false;
  if (!Read_Fields(stream, &b[0], &b[1], &b[2], &b[3])) return false;
  b[0] -= a[0];
  b[1] -= a[1];
  int columns, rows;
  char word[kTemplateLineLength + 1];
  if (!Read_Fields(stream, &columns, &rows) || std::fscanf(stream, "%198s", word) != 1)
    return false;
  const int next = std::fgetc(stream);
  if (next != EOF && !std::isspace(next)) return false;  // a word longer than a line
  if (columns < 0 || rows < 0) return false;
  if (!(t->word = KVX_STRDUP(word))) return false;
  const long long count = static_cast<long long>(columns) * rows;
  if (count > INT_MAX) return false;
  if (count > 0 && !(t->values = static_cast<double*>(
                         KVX_CALLOC(static_cast<std::size_t>(count), sizeof(double)))))
    return false;
  // The size counts only once the values exist.
  t->columns = columns;
  t->rows = rows;
  return true;
}

// The data lines of one set; true when they ended at the "#NAD" line of a following set.
bool Read_Set_Data(std::FILE* stream, EC1WindSnowTables* record) {
  std::string line;
  while (Read_Line_Limited(stream, line, kValueLineLength)) {
    if (Begins_With(line, "#NAD")) return true;
    if (Begins_With(line, "~DATA")) {
      int dropped;
      Read_Fields(stream, &dropped, &record->first_setting, &record->second_setting);
      continue;
    }
    int m;
    if (!Begins_With(line, "~TAB") || !Parse_Int_Field(line.c_str() + 4, &m)) continue;
    if (m == 99) {
      int count, other;
      if (!Read_Fields(stream, &count, &other)) continue;
      if (count > kEC1Tables) count = kEC1Tables;
      for (int i = 0; i < count; ++i)
        if (!Read_Int_Field(stream, &record->choices[i])) break;
      continue;
    }
    if (m < 1 || m > kEC1Tables || !record->tables[m - 1]) continue;
    EC1Table* t = record->tables[m - 1];
    if (!Read_Line_Limited(stream, line, kValueLineLength)) return false;
    Replace_Text(t->set_text, line.c_str());
    for (int i = 0; i < Value_Count(*t); ++i)
      if (std::fscanf(stream, "%lf", &t->values[i]) != 1) break;
    t->has_values = 1;
  }
  return false;
}

std::string Env_Path(const char* variable, const char* rest) {
  const char* dir = KVXGetEnv(variable);
  return dir ? std::string(dir) + rest : std::string();
}

// Copies the whole file (code page 850 name) into the stream; true also when the file does not
// exist, false when it is there and cannot be read whole (its sets would be lost).
bool Copy_Existing(const std::string& path, std::FILE* out) {
  std::FILE* in = Open_Input_File(path.c_str());
  if (!in) return Input_File_Kind(path.c_str()) == InputFileKind::kMissing;
  char buffer[4096];
  std::size_t n;
  bool ok = true;
  while (ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    ok = std::fwrite(buffer, 1, n, out) == n;
  ok = ok && !std::ferror(in);
  std::fclose(in);
  return ok;
}

}  // namespace

int Read_EC1_Table_Template(EC1WindSnowTables* record) {
  if (!record) return 0;
  const std::string path = Env_Path("DATA", "/NAD/WUSL-Tabs.def");
  if (path.empty()) return 0;
  std::FILE* stream = Open_Cp850_Path(path);
  if (!stream) return 0;
  Free_EC1_Tables(record);
  for (int& choice : record->choices) choice = 0;

  int count = 0;
  std::string line;
  while (Read_Line_Limited(stream, line, kTemplateLineLength)) {
    int n;
    if (!Begins_With(line, "#TAB") || !Parse_Int_Field(line.c_str() + 4, &n) || n < 1 ||
        n > kEC1Tables)
      continue;
    auto* table = static_cast<EC1Table*>(KVX_CALLOC(1, sizeof(EC1Table)));
    if (!table) break;
    Free_Table(record->tables[n - 1]);
    record->tables[n - 1] = table;
    if (!Read_Table_Definition(stream, table)) break;
    ++count;
  }
  std::fclose(stream);
  return count;
}

void Default_EC1_Tables(EC1WindSnowTables* record) {
  if (!record) return;
  record->first_setting = 2;
  record->second_setting = 2;
  Load_EC1_Set(0, kStandardSetName, record);
}

void Load_EC1_Set(int file_number, const char* name, EC1WindSnowTables* record) {
  const std::string path = file_number != 0 ? Env_Path("DRAM", "/WUSL-NADs.def")
                                            : Env_Path("DATA", "/NAD/WUSL-Tabs.val");
  if (!path.empty()) Load_EC1_Set_From_File(path.c_str(), name, record);
}

void Load_EC1_Set_From_File(const char* path, const char* name, EC1WindSnowTables* record) {
  if (!path || !name || !record) return;
  std::FILE* stream = Open_Cp850_Path(path);
  if (!stream) return;
  const std::string wanted = Without_Trailing_Blanks(name);
  std::string line;
  bool at_set = false;  // the "#NAD" line of the next set was read already
  for (;;) {
    if (!at_set) {
      if (!Read_Line_Limited(stream, line, kValueLineLength)) break;
      if (!Begins_With(line, "#NAD")) continue;
    }
    at_set = false;
    if (!Read_Line_Limited(stream, line, kValueLineLength)) break;
    if (Without_Trailing_Blanks(line) != wanted) {
      at_set = Begins_With(line, "#NAD");
      continue;
    }
    Read_Int_Field(stream, &record->variant_selector);
    at_set = Read_Set_Data(stream, record);
  }
  std::fclose(stream);
}

void Read_EC1_Set_Values(std::FILE* stream, EC1WindSnowTables* record) {
  if (stream && record) Read_Set_Data(stream, record);
}

int Write_EC1_Set_Values(std::FILE* stream, const EC1WindSnowTables* record) {
  if (!stream || !record) return 0;
  PartWriter w(stream);
  w.Put("~DATA\n");
  w.Put("%d %d %d\n\n", 1, record->first_setting, record->second_setting);
  for (int n = 0; n < kEC1Tables; ++n) {
    const EC1Table* t = record->tables[n];
    if (!t || !t->has_values) continue;
    w.Put("~TAB%d\n", n + 1);
    w.Put("%s\n", t->set_text ? t->set_text : "");
    for (int row = 0; row < t->rows; ++row) {
      for (int column = 0; column < t->columns; ++column)
        w.Put(" %6.3f", t->values[row * t->columns + column]);
      w.Put("\n");
    }
    w.Put("\n");
  }
  w.Put("~TAB99\n %d 0", kEC1Tables);
  for (int choice : record->choices) w.Put(" %d", choice);
  w.Put("\n\n");
  return w.result();
}

int Write_EC1_User_Set(int append, const char* name, const EC1WindSnowTables* record) {
  if (!record) return 0;
  const std::string path = Env_Path("DRAM", "/WUSL-NADs.def");
  if (path.empty()) return 0;
  // The new file is written beside the old one and replaces it only when it is complete.
  const int failed = Save_File_Safely(On_Disk_Name(path).c_str(), [&](std::FILE* out) {
    if (append && !Copy_Existing(path, out)) return 1;
    PartWriter w(out);
    w.Put("#NAD\n");
    w.Put("%s\n", name ? name : "");
    w.Put("%d\n\n", record->variant_selector);
    return !w.failed() && Write_EC1_Set_Values(out, record) >= 0 ? 0 : 1;
  });
  return failed ? 0 : 1;
}

EC1Table* Set_EC1_Variant(EC1WindSnowTables* record, int variant) {
  if (!record) return nullptr;
  record->variant_selector = variant ? 2 : 1;
  EC1Table* t = record->tables[variant ? 8 : 7];
  if (!t) return nullptr;
  KVX_FREE(t->set_text);
  t->set_text = nullptr;
  for (int i = 0; i < Value_Count(*t); ++i) t->values[i] = 0;
  t->has_values = 0;
  return t;
}

int Compare_EC1_Tables(const EC1WindSnowTables* a, const EC1WindSnowTables* b) {
  if (!a || !b) return 1;
  for (int n = 0; n < kEC1Tables; ++n) {
    const EC1Table* ta = a->tables[n];
    const EC1Table* tb = b->tables[n];
    if (!ta || !tb) continue;
    if (!ta->has_values) {
      if (tb->has_values) return 1;
      continue;
    }
    if (!tb->has_values || ta->columns != tb->columns || ta->rows != tb->rows) return 1;
    for (int i = 0; i < Value_Count(*ta); ++i)
      if (!Same_Value(ta->values[i], tb->values[i])) return 1;
  }
  for (int n = 0; n < kEC1Tables; ++n)
    if (a->choices[n] != b->choices[n]) return 1;
  return a->first_setting != b->first_setting || a->second_setting != b->second_setting ? 1 : 0;
}

void Copy_EC1_Tables(EC1WindSnowTables* destination, const EC1WindSnowTables* source) {
  if (!destination || !source) return;
  for (int n = 0; n < kEC1Tables; ++n) {
    EC1Table* to = destination->tables[n];
    const EC1Table* from = source->tables[n];
    if (!to) continue;
    if (from && from->has_values && from->columns == to->columns && from->rows == to->rows) {
      Replace_Text(to->set_text, kCopiedSetText);
      for (int i = 0; i < Value_Count(*to); ++i) to->values[i] = from->values[i];
      to->has_values = 1;
    } else {
      to->has_values = 0;
    }
  }
  for (int n = 0; n < kEC1Tables; ++n) destination->choices[n] = source->choices[n];
  destination->first_setting = source->first_setting;
  destination->second_setting = source->second_setting;
}

void Free_EC1_Tables(EC1WindSnowTables* record) {
  if (!record) return;
  for (EC1Table*& table : record->tables) {
    Free_Table(table);
    table = nullptr;
  }
}

int Check_EC1_Tables(const EC1WindSnowTables*) { return 0; }
