// The description of a profile in the print list: a header, the dimensions in the long (worded)
// or short (symbol) form, how the profile is made, and on request its section values.
#pragma once

#include <cstdio>

#include "sections/profile_record.h"

// Writes nothing without a profile or a print list, and nothing for a profile from the section
// descriptor. A library profile without values writes only its name line. The section values
// are computed on a copy (with the plastic moduli), so the profile stays as it is. The material
// flags are 0 with every caller: the material is not printed. A type code outside 0-17 has the
// empty type name in the header.
void Print_Profile_Parameters(const ProfileRecord* profile, std::FILE* print_list, int long_form,
                              int with_values, int material_flags);
