#include "sections/imported_sections/imported_sections.h"

#include <climits>
#include <cstring>

#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/text_stream.h"
#include "sections/imported_sections/imported_sections_internal.h"
#include "sections/imported_sections/section_exchange_file.h"

namespace {

ImportedSection* g_head = nullptr;
ImportedSection* g_tail = nullptr;
std::uint64_t g_last_serial = 0;

void Append(ImportedSection* entry) {
  entry->previous = g_tail;
  entry->next = nullptr;
  if (g_tail) g_tail->next = entry;
  else g_head = entry;
  g_tail = entry;
}

bool Same_Head(const ImportedSection* a, const ImportedSection* b) {
  return a->kind == b->kind && a->length == b->length &&
         std::strncmp(a->name, b->name, sizeof a->name) == 0;
}

// Equal blocks over the length; with a length of 0 or less there is nothing to compare.
bool Same_Block(const ImportedSection* a, const ImportedSection* b) {
  if (a->length <= 0) return true;
  if (!a->data || !b->data) return a->data == b->data;
  return std::memcmp(a->data, b->data, static_cast<std::size_t>(a->length)) == 0;
}

}  // namespace

std::uint64_t _Next_Imported_Serial() { return ++g_last_serial; }

void _Free_Imported_Block(ImportedSection* entry) {
  if (!entry) return;
  if (entry->data) {
    _Drop_Line_Cursor_In(entry->data);
    KVX_FREE(entry->data);
  }
  entry->data = nullptr;
  entry->length = 0;
}

bool _Read_Imported_Int(std::FILE* stream, int& out) {
  // A name in guillemets may follow the number directly.
  return Read_Int_Field(stream, &out, "\xAE");
}

ImportedSection* New_Imported_Section() {
  auto* entry = static_cast<ImportedSection*>(KVX_MALLOC(sizeof(ImportedSection)));
  if (!entry) return nullptr;
  std::memset(entry, 0, sizeof *entry);
  entry->serial = _Next_Imported_Serial();
  Append(entry);
  return entry;
}

void Delete_Imported_Section(ImportedSection* entry) {
  if (!entry) return;
  if (entry->previous) entry->previous->next = entry->next;
  else if (g_head == entry) g_head = entry->next;
  if (entry->next) entry->next->previous = entry->previous;
  else if (g_tail == entry) g_tail = entry->previous;
  _Free_Imported_Block(entry);
  KVX_FREE(entry);
}

ImportedSection* Copy_Imported_Section(const ImportedSection* entry) {
  if (!entry) return nullptr;
  char* block = nullptr;
  if (entry->data && entry->length > 0) {
    block = static_cast<char*>(KVX_MALLOC(static_cast<std::size_t>(entry->length)));
    if (!block) return nullptr;
    std::memcpy(block, entry->data, static_cast<std::size_t>(entry->length));
  }
  ImportedSection* copy = New_Imported_Section();
  if (!copy) {
    KVX_FREE(block);
    return nullptr;
  }
  copy->kind = entry->kind;
  copy->length = entry->length;
  std::memcpy(copy->name, entry->name, sizeof copy->name);
  copy->data = block;
  return copy;
}

void Purge_Unused_Imported_Sections() {
  for (ImportedSection* entry = g_head; entry;) {
    ImportedSection* next = entry->next;
    if (entry->references == 0) Delete_Imported_Section(entry);
    entry = next;
  }
}

int Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b) {
  if (!a || !b) return 1;
  return Same_Head(a, b) && Same_Block(a, b) ? 0 : 1;
}

ImportedSection* Unify_Imported_Section(ImportedSection* entry) {
  if (!entry) return nullptr;
  for (ImportedSection* other = g_head; other; other = other->next) {
    if (other == entry || !Same_Head(entry, other) || !Same_Block(entry, other)) continue;
    other->references += entry->references;
    Delete_Imported_Section(entry);
    return other;
  }
  return entry;
}

int Imported_Section_Kind(const ImportedSection* entry) { return entry ? entry->kind : 0; }

const char* Imported_Section_Name(const ImportedSection* entry) {
  return entry ? entry->name : nullptr;
}

ImportedSection* Imported_Section_At(int position) {
  if (position < 1) return nullptr;
  ImportedSection* entry = g_head;
  for (int i = 1; entry && i < position; ++i) entry = entry->next;
  return entry;
}

int Imported_Section_Position(const ImportedSection* entry) {
  if (!entry) return 0;
  int position = 1;
  for (const ImportedSection* e = g_head; e; e = e->next, ++position)
    if (e == entry) return position;
  return 0;
}

int Count_Imported_Sections() {
  int count = 0;
  for (const ImportedSection* e = g_head; e; e = e->next) ++count;
  return count;
}

ImportedSection* Add_Imported_Section_Ref(ImportedSection* entry, int delta) {
  if (entry) entry->references += delta;
  return entry;
}

void Clear_Imported_Section_Marks() {
  for (ImportedSection* e = g_head; e; e = e->next) e->print_mark = 0;
}

void Mark_Imported_Section(ImportedSection* entry) {
  if (entry) entry->print_mark = 1;
}

int Rename_Imported_Section(ImportedSection* entry, const char* name) {
  if (!entry || !name) return 0;
  Pad_Copy_To(entry->name, name, kImportedNameLength);
  if (!Find_Imported_Section_Key(entry, "OBJECT", nullptr)) return 0;
  const char* line = Next_Imported_Section_Line();
  if (!line) return 0;
  // The name field: the first opening guillemet behind the "OBJECT" line, closed on its line.
  const char* open = std::strchr(line, kGuillemetOpen);
  if (!open) return 0;
  const char* close = open + 1;
  while (*close && *close != '\n' && static_cast<unsigned char>(*close) != kGuillemetClose) ++close;
  if (static_cast<unsigned char>(*close) != kGuillemetClose || close == open + 1) return 0;
  char* field = entry->data + (open + 1 - entry->data);
  const std::size_t width = static_cast<std::size_t>(close - open - 1);
  const std::size_t n = strnlen(name, width);
  std::memcpy(field, name, n);
  std::memset(field + n, ' ', width - n);
  entry->serial = _Next_Imported_Serial();
  return 1;
}
