#include "connection_document/default_profiles.h"

#include "base/envlib/text_helpers.h"
#include "sections/profile_check.h"
#include "sections/profile_library.h"

namespace {

struct Preset {
  int type;
  const char* with_manager;  // the names of the profile manager, with blanks
  const char* without;       // the names of the old profile table
  // The designation of the environment's tables (equal angles with both legs), asked when the
  // library knows neither of the names above.
  const char* table_name;
};

int Preset_Profile(ProfileRecord* p, const Preset& preset) {
  if (!p) return 1;
  Init_Profile(p);
  p->source = kProfileLibrary;
  p->type = preset.type;
  ProfileLookup lookup;
  p->profile_manager = Init_Profile_Lookup(&lookup);
  Find_Library_Profile(&lookup, p->profile_manager ? preset.with_manager : preset.without);
  if (!lookup.has_old_entry) Find_Library_Profile(&lookup, preset.table_name);
  Profile_From_Library(&lookup, p);
  Trim_Blanks(p->name);
  Init_Material(&p->material);
  return Check_Profile(p, nullptr, 0, "");
}

}  // namespace

int Default_Profile_IPE200(ProfileRecord* profile) {
  return Preset_Profile(profile, {kIProfile, "IPE200", "IPE200", "IPE200"});
}

int Default_Profile_L150x100x10(ProfileRecord* profile) {
  return Preset_Profile(profile,
                        {kAngle, "L 150 X 100 X 10", "L150X100X10", "L150X100X10"});
}

int Default_Profile_L120x10(ProfileRecord* profile) {
  return Preset_Profile(profile, {kAngle, "L 120 X 10", "L120X10", "L120X120X10"});
}

int Default_Profile_L100x10(ProfileRecord* profile) {
  return Preset_Profile(profile, {kAngle, "L 100 X 10", "L100X10", "L100X100X10"});
}
