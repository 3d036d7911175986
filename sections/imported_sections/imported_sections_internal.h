// What the units of the imported-section list share behind their headers. Not part of the
// folder's surface.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "sections/imported_sections/imported_sections.h"

// The largest data block an entry takes: an exchange-file text of at most 1 MiB and its zero.
inline constexpr std::int32_t kMaxImportedBlockLength = 1048577;

// A serial number not given before.
std::uint64_t _Next_Imported_Serial();

// Frees the entry's block (length 0, no block); a line cursor inside it becomes none.
void _Free_Imported_Block(ImportedSection* entry);

// Forgets the line cursor when it points into the block (which is about to be freed).
void _Drop_Line_Cursor_In(const char* block);

// One integer of a file, after white space; a number beyond the range of int is no number.
bool _Read_Imported_Int(std::FILE* stream, int& out);

