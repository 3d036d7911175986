#include "sections/stiffened_section.h"

#include <cstring>

void Init_Stiffened_Section(StiffenedSection* section) {
  if (!section) return;
  std::memset(static_cast<void*>(section), 0, sizeof *section);
  Init_Profile(&section->profile);
  for (StiffenerRow& row : section->rows) Init_Profile(&row.profile);
}
