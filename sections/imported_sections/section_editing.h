// Editing an imported section in the sibling cross-section program Z7-PLAX: started on an entry
// of the list, waited for, its result read back from the section exchange file.
#pragma once

#include <cstdint>

#include "sections/imported_sections/imported_sections.h"

// Starts the sibling program on the entry (none: a new section) and waits for its end. The kind
// mask selects the kinds whose stored text is handed over in the exchange file. Gives the entry
// with the result taken over (a new entry appended when none was passed), the entry unchanged
// when the user left without a result or the result is not readable (then with a message box),
// or none when the sibling program is not installed (with the installation message).
ImportedSection* Edit_Imported_Section(std::int32_t kind_mask, ImportedSection* entry);

// The caller's program name handed to the sibling program (at most 99 characters, "Z7-TRIX" at
// start); gives the stored name, or null (nothing changed) for none.
const char* Set_Caller_Program_Name(const char* name);
