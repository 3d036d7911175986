#include "sections/section_reader/import_state.h"

#include "sectionlib/thin_walled/section_model.h"

void Enable_Section_Import() {
  Set_Section_Import_Switch(1);
  Multi_Part_Always = 1;
}
