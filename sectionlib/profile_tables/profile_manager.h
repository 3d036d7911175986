// The program's side of the environment's profile managers: whether the newer manager (version 2,
// the tool Sekmat) is in use, and its profiles by name through a cache over the profile database.
#pragma once

#include "sectionlib/profile_tables/profile_database.h"

// 1 when the version 2 manager is switched on and installed, else 0.
// Not built yet: gives 0, so that profiles come from the old profile table.
int Profile_Manager_V2_Present();

// The cached database record whose name or alias equals the name ignoring case, read from the
// database on first use; null when the database does not know it.
// Not built yet: gives null.
ProfileDataRecord* Find_Cached_Profile(const char* name);
