// Steel sections of every profile type for the tests of the section details, with the section
// values the drawings read given by hand.
#pragma once

#include <cstdio>

#include "sections/profile_record.h"

namespace section_test {

// A profile of the type with the dimensions (mm) and section values given; rolled or welded.
ProfileRecord Section(int type, int rolled, double h, double t_w, double b_fo, double t_fo,
                      double b_fu, double t_fu);
// The welded I-section 300 x 300 (web 10, flanges 20, throats 5), symmetric.
ProfileRecord Welded_I_300();
// Section number i (0 .. Section_Count() - 1): the types 1 to 17, each rolled and welded.
int Section_Count();
ProfileRecord Sample_Section(int i);
// A print list of every sample section in a block of its own, with dimensions and marks.
void Write_Every_Section_List(std::FILE* list);

}  // namespace section_test
