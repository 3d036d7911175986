// The profile manager client is not built yet; these stand-ins report no manager and no profile.
#include "sectionlib/profile_tables/profile_manager.h"

// not built yet
int Profile_Manager_V2_Present() { return 0; }

// not built yet
ProfileDataRecord* Find_Cached_Profile(const char*) { return nullptr; }
