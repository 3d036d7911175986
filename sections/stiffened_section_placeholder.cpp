// The section values of a stiffened girder are not built yet; this stand-in computes nothing.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "sections/stiffened_section.h"

// not built yet
int Print_Profile_Section_Values(StiffenedSection* section, ProfileRecord* girder,
                                 std::FILE* print_list, int, int) {
  if (!section || !girder) return 1;
  Print_Not_Calculated(print_list, "Querschnittswerte"_cp);
  return 1;
}
