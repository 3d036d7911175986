// Editing an imported section in the sibling cross-section program.
#include "base/codepage/codepage.h"
#include "material/imported_sections/imported_sections.h"
#include "platform/zuzivazevu/message_box.h"

// not built yet
ImportedSection* Edit_Imported_Section(int, ImportedSection* entry) {
  PrintMessage("%s", "Das Bearbeiten im Querschnittsprogramm ist noch nicht verfügbar."_cp);
  return entry;
}
