// The input-protocol block of a profile.
#pragma once

#include <cstdio>

#include "sections/profile_record.h"

// The "Profilparameter (%s):" block with dimensions, weld sizes and section values.
void Print_Profile_Parameters(const ProfileRecord* profile, std::FILE* print_list,
                              int show_details, int additional, int option);
