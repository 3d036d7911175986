// The check that completes a profile after every change.
#pragma once

#include <cstdio>

#include "sections/profile_record.h"

// 0 when the profile is usable, 1 otherwise. Not built yet: writes that the profile was not
// checked into the print list and gives 1.
int Check_Profile(ProfileRecord* profile, std::FILE* print_list, int message_flag,
                  const char* label);
