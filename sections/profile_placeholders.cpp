// The library link is not built yet; these stand-ins compute nothing. The first lookup still
// switches the cross-section engine into the mode every later computation uses.
#include <cstring>

#include "base/envlib/text_helpers.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sections/profile_library.h"

// not built yet
int Init_Profile_Lookup(ProfileLookup* lookup) {
  static bool first = true;
  if (first) {
    first = false;
    Multi_Part_Always = 1;
    Thickness_Terms_Always = 1;
  }
  if (lookup) {
    std::memset(lookup->name, 0, sizeof lookup->name);
    lookup->old_table_entry = nullptr;
    lookup->cache_entry = nullptr;
  }
  return 0;
}

// not built yet
void Find_Library_Profile(ProfileLookup* lookup, const char* name) {
  if (!lookup || !name) return;
  lookup->old_table_entry = nullptr;
  lookup->cache_entry = nullptr;
  lookup->name[0] = '\0';
  Pad_With_Blanks(lookup->name, kProfileNameSize);
}

// not built yet
void Profile_From_Library(ProfileLookup* lookup, ProfileRecord* profile) {
  if (!lookup || !profile) return;
  profile->rolled = 0;
  profile->r = profile->r_bottom = profile->r_2 = profile->r_2_bottom = 0.0;
  profile->h = profile->t_w = profile->b_fo = profile->t_fo = profile->b_fu = profile->t_fu = 0.0;
  ProfileSectionValues& v = profile->values;
  v.A = v.y_s = v.z_s = v.y_M = v.z_M = v.I_y = v.I_z = v.I_yz = v.alpha = v.I_T = v.I_w = 0.0;
  v.W_pl_y = v.W_pl_z = 0.0;
  std::strcpy(profile->name, "???");
  Pad_With_Blanks(profile->name, kProfileNameSize);
}

// not built yet
int Set_Library_Profile(ProfileRecord*, const char*) { return 1; }

// not built yet
int Profile_Type_From_Name(const char*, int*) { return 0; }
