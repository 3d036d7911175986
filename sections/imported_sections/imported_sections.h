// The list of sections imported from the sibling cross-section program.
//
// An entry holds the whole text that the sibling program wrote for a section (its exchange file,
// see section_exchange_file.h) with a kind, a name and a reference count. Section descriptors do
// not copy the text: they refer to an entry by its 1-based position in the list and count as its
// holders. There is one list for the program's run; new entries are appended at its tail, so
// removing an entry moves the positions of every entry behind it. The list owns its entries and
// their data blocks (taken from and given back through the allocation wrappers); an entry keeps
// its address for its whole life.
//
// Every operation accepts an absent entry (null) and then does nothing or gives nothing.
// Single-threaded: the list is module state.
#pragma once

#include <cstdint>

// Kinds of an entry; they are bit values, so that an operation may accept a set of kinds.
inline constexpr int kImportedNone = 0;         // nothing imported, or the import failed
inline constexpr int kImportedThinWalled = 1;   // plate lines
inline constexpr int kImportedThickWalled = 2;  // polygons
inline constexpr int kImportedAnyKind = 3;

// An entry's name: exactly this many characters, padded with blanks.
inline constexpr int kImportedNameLength = 24;

struct ImportedSection {
  std::int32_t kind;        // kImported...
  std::int32_t length;      // bytes of the data block with its terminating zero; 0 without block
  std::int32_t references;  // holders that refer to the entry
  std::int32_t print_mark;  // nonzero: printed with the position
  char name[28];            // 24 characters and a zero; empty (first byte zero) in a new entry
  char* data;               // the exchange-file text, zero-terminated; null without block
  ImportedSection* previous;
  ImportedSection* next;
  // Distinct for every block the entry was given (created, read, loaded or changed), so that a
  // cache of what was computed from a block can tell a new block, or a new entry at the address
  // of a deleted one, from the block it was filled from.
  std::uint64_t serial;
};

// Appends an empty entry (kind 0, no block, references 0, mark cleared, empty name) and gives it;
// null, with the list unchanged, when no memory can be had.
ImportedSection* New_Imported_Section();
// Unlinks the entry and frees its block and the entry.
void Delete_Imported_Section(ImportedSection* entry);
// Appends a copy: same kind, length and name, a byte-for-byte copy of the block (none when the
// source has none), references 0. Null for an absent entry, or with the list unchanged when no
// memory can be had.
ImportedSection* Copy_Imported_Section(const ImportedSection* entry);
// Deletes every entry whose references are 0, keeping the order of the others.
void Purge_Unused_Imported_Sections();
// 0 when both have the same kind, length and name and, for a length above 0, the same block;
// 1 otherwise (also when one is absent).
int Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b);
// Merges the entry into the first other entry of the list that equals it: that entry takes the
// references, the entry is deleted and the other one is given. Without an equal entry the entry
// itself is given, the list unchanged.
ImportedSection* Unify_Imported_Section(ImportedSection* entry);

int Imported_Section_Kind(const ImportedSection* entry);  // 0 for an absent entry
const char* Imported_Section_Name(const ImportedSection* entry);
// The entry at a 1-based position; null for 0, a negative position or one behind the tail.
ImportedSection* Imported_Section_At(int position);
// The entry's 1-based position; 0 when it is absent or not in the list.
int Imported_Section_Position(const ImportedSection* entry);
int Count_Imported_Sections();
// Adds a signed delta to the references (holders count themselves so) and gives the entry.
ImportedSection* Add_Imported_Section_Ref(ImportedSection* entry, int delta);

void Clear_Imported_Section_Marks();
void Mark_Imported_Section(ImportedSection* entry);  // sets the print mark to 1

// The name becomes the new name cut or padded with blanks to 24 characters. In the block, the
// field between the guillemets behind the "OBJECT" line takes the name too, cut or padded to the
// field's width (the block's length stays). 1 when the block's field was replaced, 0 when there
// is no such field (or no entry or name: then nothing changes).
int Rename_Imported_Section(ImportedSection* entry, const char* name);

// Editing an entry in the sibling program: section_editing.h.
