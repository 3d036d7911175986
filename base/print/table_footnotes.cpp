/*
 * Keeps one shared list of footnotes that table cells find by exact value. Notes are added first,
 * Use_Footnote counts each hit while cells are formatted, and Print_Used_Footnotes then writes the
 * notes with a count, in the order they were added. Reset_Footnote_Uses restarts the counting but
 * keeps the notes.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "base/print/print_tables.h"
#include "base/print/table_cell_format.h"
#include "base/print/text_lists.h"

namespace {

struct Footnote {
  double value;
  char key[10];
  char text[200];
  int uses;
};

std::vector<Footnote> footnotes;

}  // namespace

int Add_Table_Footnote(double value, const char* key, const char* text) {
  Footnote note{value, {}, {}, 0};
  Copy_String_Limited(note.key, key ? key : "", sizeof note.key);
  Copy_String_Limited(note.text, text ? text : "", sizeof note.text);
  // The key is compared after it was limited to its buffer. A known key gives 0, a new key for a
  // known value gives -1.
  for (const Footnote& f : footnotes)
    if (std::strcmp(f.key, note.key) == 0) return 0;
  for (const Footnote& f : footnotes)
    if (f.value == value) return -1;
  if (footnotes.size() == footnotes.capacity()) footnotes.reserve(footnotes.size() + 5);
  footnotes.push_back(note);
  return static_cast<int>(footnotes.size());
}

int Get_Table_Footnote_Count() { return static_cast<int>(footnotes.size()); }

void Clear_Table_Footnotes() { footnotes.clear(); }

namespace table_cells {

int Widest_Footnote_Key() {
  int widest = 0;
  for (const Footnote& f : footnotes) widest = std::max(widest, Text_Print_Width(f.key));
  return widest;
}

const char* Use_Footnote(double value) {
  for (Footnote& f : footnotes)
    if (f.value == value) {
      ++f.uses;
      // Points into the vector, so it is valid only until notes are added or cleared.
      return f.key;
    }
  return nullptr;
}

void Reset_Footnote_Uses() {
  for (Footnote& f : footnotes) f.uses = 0;
}

void Print_Used_Footnotes(std::FILE* print_list) {
  for (const Footnote& f : footnotes)
    if (f.uses > 0) Print_Small_Text(print_list, "╬/%s╬r %s"_cp, f.key, f.text);
}

}  // namespace table_cells
