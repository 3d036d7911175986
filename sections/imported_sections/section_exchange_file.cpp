#include "sections/imported_sections/section_exchange_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/file_names.h"
#include "base/envlib/text_stream.h"
#include "sections/imported_sections/imported_sections_internal.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"

namespace {

char g_exchange_name[100] = "XPRT.TMP";

// The line cursor: a place inside the block that was searched last, or none.
const char* g_cursor_block = nullptr;
const char* g_cursor = nullptr;

using NodeRow = std::function<bool(int index, ExportNode& out)>;
// Fills the row and the thickness of its "LINES" line.
using LineRow = std::function<bool(int index, ExportLine& out, double& thickness)>;
using ExtraRow = std::function<bool(ExportExtraValues& out)>;

struct WriterInput {
  const char* name;
  int object_number;
  int node_count;
  int line_count;
  NodeRow node;
  LineRow line;
  bool extended;
  ExtraRow extra;  // empty: no closing line
};

bool Write_Rows(std::FILE* file, const WriterInput& in) {
  const char* name = in.name ? in.name : CurOb_Basicname();
  if (!name) name = "QImport";
  const int number = in.object_number < 1 ? 1001 : in.object_number;
  char padded[kImportedNameLength + 1];
  std::snprintf(padded, sizeof padded, "%-24.24s", name);
  bool ok = std::fprintf(file, "\nOBJECT\n%d %d %d\n", 1, number - 1, number) >= 0 &&
            Write_Guillemet_String(file, padded) == 0 && std::fputc('\n', file) != EOF;
  ok = ok && std::fprintf(file, "\nNODES %d\n", in.node_count) >= 0;
  for (int i = 0; ok && i < in.node_count; ++i) {
    ExportNode node{};
    ok = in.node(i, node) &&
         std::fprintf(file, "%d %.6lg %.6lg\n", node.number, node.y, node.z) >= 0;
  }
  ok = ok && std::fprintf(file, "\nLINES %d\n", in.line_count) >= 0;
  for (int i = 0; ok && i < in.line_count; ++i) {
    ExportLine line{};
    double thickness = 0.0;
    ok = in.line(i, line, thickness) && std::fprintf(file, "%d %d %d %.6lg\n", line.number,
                                                     line.node_a, line.node_b, thickness) >= 0;
  }
  if (!in.extended) return ok;
  ok = ok && std::fprintf(file, "\nNEWLINES\n") >= 0;
  for (int i = 0; ok && i < in.line_count; ++i) {
    ExportLine l{};
    double thickness = 0.0;
    ok = in.line(i, l, thickness) &&
         std::fprintf(file,
                      "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                      l.number, l.node_a, l.node_b, l.thickness_a, l.thickness_b, l.rise, l.flag,
                      l.values[0], l.values[1], l.values[2], l.values[3], l.angle_1,
                      l.angle_2) >= 0;
  }
  ok = ok && std::fprintf(file, " -1\n") >= 0;
  if (!ok || !in.extra) return ok;
  ExportExtraValues extra{};
  ok = in.extra(extra) && std::fprintf(file, "%d", extra.count) >= 0;
  for (int i = 0; ok && i < std::min(extra.count, 10); ++i)
    ok = std::fprintf(file, " %.6lg", extra.values[i]) >= 0;
  return ok && std::fputc('\n', file) != EOF;
}

ImportedSection* Write_And_Read(const WriterInput& in) {
  const std::string path = Exchange_File_Path();
  if (path.empty() || Save_File_Safely(On_Disk_Name(path).c_str(), [&in](std::FILE* file) {
                        return Write_Rows(file, in) ? 0 : 1;
                      }) != 0)
    return nullptr;
  ImportedSection* entry = New_Imported_Section();
  Read_Section_Exchange_File(entry);
  return entry;
}

int Export_Node(int index, ExportNode* out, void* user) {
  const auto* data = static_cast<const SectionExportData*>(user);
  if (index < 0 || index >= data->node_count) return 0;
  *out = data->nodes[index];
  return 1;
}

int Export_Line(int index, ExportLine* out, void* user) {
  const auto* data = static_cast<const SectionExportData*>(user);
  if (index < 0 || index >= data->line_count) return 0;
  *out = data->lines[index];
  return 1;
}

int Export_Extra_Values(ExportExtraValues* out, void* user) {
  const ExportExtraValues* source = static_cast<const SectionExportData*>(user)->extra_values;
  *out = ExportExtraValues{};
  out->count = std::min(source->count, 10);
  for (int i = 0; i < out->count; ++i) out->values[i] = source->values[i];
  return 1;
}

void Empty_Entry(ImportedSection* entry) {
  _Free_Imported_Block(entry);
  entry->kind = kImportedNone;
  std::memset(entry->name, 0, sizeof entry->name);
}

// Reads the head behind the "OBJECT" line (kind and the two object numbers, the name) into the
// entry; false when it is incomplete.
bool Read_Object_Head(std::FILE* file, ImportedSection* entry) {
  int numbers[3] = {};
  char name[kGuillemetTextMax + 1];
  if (!Find_Line_Prefix(file, "OBJECT", 1)) return false;
  for (int& n : numbers)
    if (!_Read_Imported_Int(file, n)) return false;
  if (Read_Guillemet_String(file, name) != kImportedNameLength ||
      std::strlen(name) != static_cast<std::size_t>(kImportedNameLength))
    return false;
  entry->kind = numbers[0];
  std::memcpy(entry->name, name, kImportedNameLength + 1);
  return true;
}

// The text of the entry's block, up to its first zero byte; false without block.
bool Block_Text(const ImportedSection* entry, const char*& begin, const char*& end) {
  if (!entry || !entry->data || entry->length < 1) return false;
  begin = entry->data;
  end = begin + strnlen(begin, static_cast<std::size_t>(entry->length));
  return true;
}

// The start of the first line behind `from` (a line that follows a line end) that begins with
// the text of `size` bytes; null without one.
const char* Find_Line_Start(const char* from, const char* end, const char* text, std::size_t size) {
  for (const char* p = from; p < end;) {
    const char* line_end = static_cast<const char*>(std::memchr(p, '\n', end - p));
    if (!line_end) return nullptr;
    const char* line = line_end + 1;
    if (static_cast<std::size_t>(end - line) >= size && std::memcmp(line, text, size) == 0)
      return line;
    p = line;
  }
  return nullptr;
}

// Blanks and tabs skipped: the start of a number on the same line, or null.
const char* Number_Start(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return *p != '\0' && !std::isspace(static_cast<unsigned char>(*p)) ? p : nullptr;
}

}  // namespace

void _Drop_Line_Cursor_In(const char* block) {
  if (block && block == g_cursor_block) g_cursor_block = g_cursor = nullptr;
}

const char* Set_Exchange_File_Name(const char* name) {
  if (!name) return nullptr;
  Copy_String_Limited(g_exchange_name, name, sizeof g_exchange_name);
  return g_exchange_name;
}

std::string Exchange_File_Path() {
  const std::string path = Short_Name_Prefix(Get_File_Prefix()) + g_exchange_name;
  return path.size() > static_cast<std::size_t>(kMaxPathLength) ? std::string() : path;
}

ImportedSection* Write_Section_Exchange_File(const SectionExportSource* source) {
  if (!source || source->node_count <= 0 || source->line_count <= 0 || !source->node ||
      !source->line)
    return nullptr;
  WriterInput in{source->name, source->object_number, source->node_count, source->line_count,
                 [source](int i, ExportNode& out) {
                   return source->node(i, &out.number, &out.y, &out.z, source->user) != 0;
                 },
                 [source](int i, ExportLine& out, double& thickness) {
                   return source->line(i, &out.number, &out.node_a, &out.node_b, &thickness,
                                       source->user) != 0;
                 },
                 false, {}};
  return Write_And_Read(in);
}

ImportedSection* Write_Extended_Section_Exchange_File(const SectionExportRecords* source) {
  if (!source || source->node_count <= 0 || source->line_count <= 0 || !source->node ||
      !source->line)
    return nullptr;
  WriterInput in{source->name, source->object_number, source->node_count, source->line_count,
                 [source](int i, ExportNode& out) { return source->node(i, &out, source->user) != 0; },
                 [source](int i, ExportLine& out, double& thickness) {
                   if (source->line(i, &out, source->user) == 0) return false;
                   thickness = (out.thickness_a + out.thickness_b) * 0.5;
                   return true;
                 },
                 true, {}};
  if (source->extra_values)
    in.extra = [source](ExportExtraValues& out) {
      return source->extra_values(&out, source->user) != 0;
    };
  return Write_And_Read(in);
}

ImportedSection* Export_Section_Data(const SectionExportData* source) {
  if (!source) return nullptr;
  // The arrays must hold what the counts promise; a count above 0 without its array is refused.
  if ((source->node_count > 0 && !source->nodes) || (source->line_count > 0 && !source->lines))
    return nullptr;
  const bool extra = source->extra_values && source->extra_values->count > 0;
  SectionExportRecords records{source->name, source->object_number, source->node_count,
                               source->line_count, Export_Node, Export_Line,
                               extra ? Export_Extra_Values : nullptr,
                               const_cast<SectionExportData*>(source)};
  return Write_Extended_Section_Exchange_File(&records);
}

void Read_Section_Exchange_File(ImportedSection* entry) {
  if (!entry) return;
  _Free_Imported_Block(entry);
  entry->serial = _Next_Imported_Serial();
  const std::string path = Exchange_File_Path();
  std::FILE* file = path.empty() ? nullptr : Open_Input_File(path.c_str());
  if (!file) {
    Empty_Entry(entry);
    return;
  }
  char* block = nullptr;
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  if (size >= 0 && size <= kMaxExchangeFileSize && Read_Object_Head(file, entry))
    block = static_cast<char*>(KVX_MALLOC(static_cast<std::size_t>(size) + 1));
  if (!block) {
    Empty_Entry(entry);
    std::fclose(file);
    return;
  }
  std::rewind(file);
  const std::size_t read = std::fread(block, 1, static_cast<std::size_t>(size), file);
  block[read] = '\0';
  entry->data = block;
  entry->length = static_cast<std::int32_t>(read) + 1;
  std::fclose(file);
}

int Find_Imported_Section_Key(const ImportedSection* entry, const char* keyword, int* number) {
  const char *begin = nullptr, *end = nullptr;
  if (!Block_Text(entry, begin, end) || !keyword || !*keyword) return 0;
  const std::size_t size = std::strlen(keyword);
  const char* line = Find_Line_Start(begin, end, keyword, size);
  if (!line) return 0;
  if (number) {
    if (const char* digits = Number_Start(line + size)) {
      Parse_Int_Field(digits, number, nullptr, nullptr);  // beyond int: the number stays
    }
  }
  const char* line_end = std::strchr(line, '\n');
  g_cursor_block = entry->data;
  g_cursor = line_end ? line_end + 1 : nullptr;
  if (!g_cursor) g_cursor_block = nullptr;
  return 1;
}

const char* Next_Imported_Section_Line() {
  if (!g_cursor || *g_cursor == '\0') return nullptr;
  const char* line = g_cursor;
  const char* line_end = std::strchr(line, '\n');
  g_cursor = line_end ? line_end + 1 : nullptr;
  if (!g_cursor) g_cursor_block = nullptr;
  return line;
}

int Find_Imported_Section_Value(const ImportedSection* entry, const char* key, double* value) {
  const char *begin = nullptr, *end = nullptr;
  if (!Block_Text(entry, begin, end) || !key || strnlen(key, 4) < 4) return 0;
  const char* values = Find_Line_Start(begin, end, "VALUES", 6);
  const char* line = values ? Find_Line_Start(values, end, key, 4) : nullptr;
  const char* digits = line ? Number_Start(line + 4) : nullptr;
  if (!digits) return 0;
  char* behind = nullptr;
  const double number = std::strtod(digits, &behind);
  if (behind == digits) return 0;
  if (value) *value = number;
  return 1;
}
