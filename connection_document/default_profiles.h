// Four rolled library profiles as presets of a profile: an I-section IPE 200 and three angles.
// Each leaves a checked profile with the default steel.
#pragma once

#include "sections/profile_record.h"

// The result of the profile check: 0 when the profile is complete, 1 on an error (an unknown
// name leaves the profile "???" with dimensions 0). Nothing is printed or shown.
int Default_Profile_IPE200(ProfileRecord* profile);
int Default_Profile_L150x100x10(ProfileRecord* profile);
int Default_Profile_L120x10(ProfileRecord* profile);
int Default_Profile_L100x10(ProfileRecord* profile);
