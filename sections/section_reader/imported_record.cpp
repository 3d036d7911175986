// The imported section record "#Q%06d" of the section records file, read into the engine's model.
// Every line is read bounded (100 characters, the extended lines 200); every integer goes through
// the bounded reader and every value must be a finite number.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/text_stream.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sections/section_reader/import_state.h"
#include "sections/section_reader/section_reader_internal.h"

namespace {

struct Field {
  bool integer;
  long long i;
  double d;
};

// One line of at most `limit` characters; false at the end of the file. A longer line is cut
// there and its rest is skipped.
bool Next_Line(std::FILE* f, char* buffer, int limit) {
  if (std::feof(f)) return false;
  // The callers' buffers hold limit + 1 characters, the extra one being for the terminator.
  const int read = Read_Line(f, buffer, limit + 1);
  if (read <= 1 && std::feof(f) && buffer[0] == '\0') return false;
  return read >= 1;
}

// The blank-separated fields of a line up to " /" or its end: numbers, integers where they are
// whole ones. Stops at the first field that is no finite number. Gives the count.
int Parse_Fields(const char* line, Field* fields, int capacity, int base = 10) {
  int count = 0;
  const char* p = line;
  while (count < capacity) {
    while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
    if (*p == '\0' || *p == '/' || *p == '\n') break;
    const char* end = p;
    while (*end && *end != ' ' && *end != '\t' && *end != '\r' && *end != '\n') ++end;
    char token[64];
    const std::size_t n = static_cast<std::size_t>(end - p);
    // A token of 64 characters or more ends the parse, so the caller sees too few fields and not a
    // number cut in half.
    if (n >= sizeof token) break;
    std::memcpy(token, p, n);
    token[n] = '\0';
    Field field{false, 0, 0.0};
    long long value = 0;
    // The integer reading is tried first and also fills d, so "12" serves as 12 and as 12.0. An
    // integer beyond 32 bits, such as 3000000000, falls through to strtod and comes back with
    // integer false, which the id and count checks then reject.
    if (Parse_Bounded_Int(token, -2147483647LL - 1, 2147483647LL, &value, nullptr, "", base)) {
      field.integer = true;
      field.i = value;
      field.d = static_cast<double>(value);
    } else {
      char* stop = nullptr;
      errno = 0;
      field.d = std::strtod(token, &stop);
      // The whole token has to be consumed: "1.5x" ends the parse here, as do "inf" and "nan".
      if (stop == token || *stop != '\0' || !std::isfinite(field.d)) break;
    }
    fields[count++] = field;
    p = end;
  }
  return count;
}

// The first field of a line as a whole number.
bool Read_Count(std::FILE* f, int* count) {
  char line[kReaderLineLength + 1];
  Field field;
  if (!Next_Line(f, line, kReaderLineLength)) return false;
  // A capacity of 1 makes the parser ignore whatever follows the count. Negative counts pass here
  // and are left to the caller, since -1 is a regular mark for a block that was not written.
  if (Parse_Fields(line, &field, 1) != 1 || !field.integer) return false;
  *count = static_cast<int>(field.i);
  return true;
}

struct RecordNode {
  int id;
  double y, z;
};
struct RecordLine {
  int id, node_a, node_b, type;
  LineParams params;
};

// Ids are free numbers and need not run from 1 to count, hence the search. It keeps the engine
// from getting a line whose end node does not exist.
bool Has_Node(const RecordNode* nodes, int count, long long id) {
  for (int i = 0; i < count; ++i)
    if (nodes[i].id == id) return true;
  return false;
}

void Too_Many(std::FILE* messages, const char* text) {
  if (messages) std::fprintf(messages, " %s\n", text);
}

}  // namespace

// Returns 0, or 1 as soon as something is missing or malformed. Nodes and lines are collected in
// local tables first and handed to the engine at the very end, so a record that breaks off halfway
// adds none of them. The head, however, is changed from the first statement on. Nodes and lines
// are added to the model as it stands, so the caller resets it beforehand.
int _Read_Imported_Record(std::FILE* f, const char* key, std::FILE* messages) {
  SectionModelHead& head = Section_Model_Head();
  // Placeholder that stays visible as the section name when the record is not found or has no
  // quoted name.
  std::strcpy(head.name, " ??????");
  head.node_count = head.line_count = 0;
  head.reference_ids[0] = 1;
  head.reference_ids[1] = head.reference_ids[2] = -1;
  head.flags = 0;
  if (!f) return 1;
  if (!Find_Line_Prefix(f, key, 1)) return 1;

  char line[kReaderLongLineLength + 1];
  Field fields[16];
  // The header: kind and extension flag.
  if (!Next_Line(f, line, kReaderLineLength)) return 1;
  // Base 0 is passed for this line alone, the other lines being read with base 10. The second
  // field may be absent, which counts as extension 0.
  const int header = Parse_Fields(line, fields, 2, 0);
  if (header < 1 || !fields[0].integer || (header == 2 && !fields[1].integer)) return 1;
  head.reference_ids[0] = static_cast<std::int32_t>(fields[0].i);
  head.reference_ids[1] = head.reference_ids[2] = 0;
  const long long extension = header == 2 ? fields[1].i : 0;
  // The name between the first two single quotes.
  if (!Next_Line(f, line, kReaderLineLength)) return 1;
  const char* open = std::strchr(line, '\'');
  if (open) {
    const char* close = std::strchr(open + 1, '\'');
    std::size_t n = close ? static_cast<std::size_t>(close - open - 1) : std::strlen(open + 1);
    // A longer name is cut to leave room for the terminator, which the zero fill supplies.
    if (n > sizeof head.name - 1) n = sizeof head.name - 1;
    std::memset(head.name, 0, sizeof head.name);
    std::memcpy(head.name, open + 1, n);
  }

  // Static, so the entries of an earlier record are still there; just the first node_count and
  // line_count entries belong to this one.
  static RecordNode nodes[kReaderMaxItems];
  static RecordLine lines[kReaderMaxItems];
  int node_count = 0, line_count = 0;
  if (!Read_Count(f, &node_count) || node_count < 0) return 1;
  if (node_count > kReaderMaxItems) {
    Too_Many(messages, "Es sind zuviele Knoten im Z7-PLAX-Profil vorhanden.");
    return 1;
  }
  for (int i = 0; i < node_count; ++i) {
    if (!Next_Line(f, line, kReaderLineLength)) return 1;
    if (Parse_Fields(line, fields, 3) != 3 || !fields[0].integer) return 1;
    nodes[i] = RecordNode{static_cast<int>(fields[0].i), fields[1].d, fields[2].d};
  }
  if (!Read_Count(f, &line_count) || line_count < 0) return 1;
  if (line_count > kReaderMaxItems) {
    Too_Many(messages, "Es sind zuviele Kanten im Z7-PLAX-Profil vorhanden.");
    return 1;
  }
  for (int i = 0; i < line_count; ++i) {
    if (!Next_Line(f, line, kReaderLineLength)) return 1;
    if (Parse_Fields(line, fields, 4) != 4 || !fields[0].integer || !fields[1].integer ||
        !fields[2].integer)
      return 1;
    // Lines may name only nodes read above, so the node block has to come first in the record.
    if (!Has_Node(nodes, node_count, fields[1].i) || !Has_Node(nodes, node_count, fields[2].i))
      return 1;
    RecordLine& l = lines[i];
    l = RecordLine{};
    l.id = static_cast<int>(fields[0].i);
    l.node_a = static_cast<int>(fields[1].i);
    l.node_b = static_cast<int>(fields[2].i);
    // The basic line has one thickness, which is used for both ends. The extended lines below
    // replace it when they are read.
    l.params.value[0] = l.params.value[1] = fields[3].d;
  }
  SectionValues& sv = Section_Values();
  // Both conditions are needed: the record must carry the extended part, and the program must be
  // available now with the import switched on. Otherwise the rest of the record stays unread and
  // the basic thicknesses stand.
  if (extension > 0 && Section_Program_Available_Cached()) {
    int extended = 0;
    // The writer puts -1 here when it has no extended lines. The loop then does not run, and the
    // constants line follows directly.
    if (!Read_Count(f, &extended)) return 1;
    if (extended > line_count) extended = line_count;
    for (int i = 0; i < extended; ++i) {
      if (!Next_Line(f, line, kReaderLongLineLength)) return 1;
      if (Parse_Fields(line, fields, 13) != 13 || !fields[0].integer) return 1;
      // Extended lines belong to the basic ones by position. Fields 1 to 3 repeat the id and both
      // nodes and are not used; the nine values start at field 4.
      lines[i].type = static_cast<int>(fields[0].i);
      for (int v = 0; v < 9; ++v) lines[i].params.value[v] = fields[4 + v].d;
    }
    if (!Next_Line(f, line, kReaderLineLength)) return 1;
    const int k = Parse_Fields(line, fields, 9);
    if (k < 1 || !fields[0].integer) return 1;
    const long long flags = fields[0].i;
    // A constant is taken when its flag is set and the line is long enough to hold it. Its flag in
    // the head is set in the same step, so the head marks as given just what was really stored.
    if ((flags & kModelFlagTorsionGiven) && k >= 2) {
      sv.field[kTorsionConstant] = fields[1].d;
      head.flags |= kModelFlagTorsionGiven;
    }
    if ((flags & kModelFlagWarpingGiven) && k >= 3) {
      sv.field[kWarpingConstant] = fields[2].d;
      head.flags |= kModelFlagWarpingGiven;
    }
    if ((flags & kModelFlagShearCentreGiven) && k == 9) {
      sv.field[kCentroidWarping] = fields[3].d;
      sv.field[kShearCentreY] = fields[4].d;
      sv.field[kShearCentreZ] = fields[5].d;
      sv.field[kWarpingRatio] = fields[6].d;
      sv.field[kSectorialProduct1] = fields[7].d;
      sv.field[kSectorialProduct2] = fields[8].d;
      head.flags |= kModelFlagShearCentreGiven;
    }
  }
  // Everything has been checked by now and nothing below returns an error. Nodes go in before the
  // lines that refer to them.
  for (int i = 0; i < node_count; ++i) Add_Section_Node(nodes[i].id, nodes[i].y, nodes[i].z);
  for (int i = 0; i < line_count; ++i)
    Add_Section_Line(lines[i].id, lines[i].type, lines[i].node_a, lines[i].node_b,
                     &lines[i].params);
  return 0;
}
