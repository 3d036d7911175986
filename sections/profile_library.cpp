// Library profiles: a name looked up in the environment's profile tables, its dimensions and
// section values transferred into a profile record, and the profile type that fits its family.
#include "sections/profile_library.h"

#include <cmath>
#include <cstring>

#include "base/envlib/text_helpers.h"
#include "base/envlib/text_stream.h"
#include "sectionlib/profile_tables/profile_table.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sections/aluminium_grades.h"
#include "sections/profile_check.h"
#include "sections/profile_library_internal.h"
#include "sections/section_descriptor.h"
#include "sections/section_reader/import_state.h"
#include "sections/steel_grades.h"

namespace {

constexpr double kDegrees = 57.29577951308232;

// Places of a table entry (cm, cm², cm⁴, cm⁶).
enum EntryPlace {
  kEntryHeight = 0, kEntryWidth = 1, kEntryWeb = 2, kEntryFlange = 3, kEntryArea = 4,
  kEntrySlope = 5, kEntryCentroidFromBottom = 6, kEntryCentroidFromSide = 7, kEntryTanAlpha = 8,
  kEntryIy = 9, kEntryIz = 10, kEntryI1 = 13, kEntryWply = 17, kEntryI2 = 18, kEntryWplz = 22,
  kEntryIT = 23, kEntryIw = 24, kEntryRoot = 25, kEntryToe = 26
};
// The shear centre's distance from the centroid in the profile manager's record.
constexpr int kRecordShearCentre = 35;

bool first_lookup = true;
int manager_present = 0;

// The last table entry asked for by a profile's name.
char kept_name[kProfileNameSize] = "";
int kept_manager = -1;
bool kept_found = false;
OldProfileEntry kept_entry;

void Clear_Lookup(ProfileLookup* lookup) {
  std::memset(lookup->name, 0, sizeof lookup->name);
  lookup->has_old_entry = 0;
  std::memset(&lookup->old_entry, 0, sizeof lookup->old_entry);
  lookup->cache_entry = nullptr;
}

void Unknown_Profile(ProfileRecord* p) {
  p->rolled = 0;
  p->r = p->r_bottom = p->r_2 = p->r_2_bottom = 0.0;
  p->h = p->t_w = p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0.0;
  ProfileSectionValues& v = p->values;
  v.A = v.y_s = v.z_s = v.y_M = v.z_M = v.I_y = v.I_z = v.I_yz = v.alpha = v.I_T = v.I_w = 0.0;
  v.W_pl_y = v.W_pl_z = 0.0;
  std::strcpy(p->name, "???");
}

bool Begins_With(const char* name, char letter) {
  return name[0] == letter || name[0] == letter + ('a' - 'A');
}

}  // namespace

int Init_Profile_Lookup(ProfileLookup* lookup) {
  if (first_lookup) {
    first_lookup = false;
    Enable_Profile_Manager_V2();
    manager_present = Profile_Manager_V2_Present();
    Multi_Part_Always = 1;
    Thickness_Terms_Always = 1;
    Enable_Section_Import();
  }
  if (lookup) Clear_Lookup(lookup);
  return manager_present;
}

void Find_Library_Profile(ProfileLookup* lookup, const char* name) {
  if (!lookup || !name) return;
  char trimmed[kProfileNameSize];
  Copy_String_Limited(trimmed, name, sizeof trimmed);
  Trim_Blanks(trimmed);
  const OldProfileEntry* entry = Find_Old_Profile(trimmed);
  lookup->has_old_entry = entry ? 1 : 0;
  if (entry) lookup->old_entry = *entry;
  lookup->cache_entry = Find_Cached_Profile(trimmed);
  if (entry)
    Copy_String_Limited(lookup->name, trimmed, sizeof lookup->name);
  else
    lookup->name[0] = '\0';
  Pad_With_Blanks(lookup->name, kProfileNameSize);
}

void Profile_From_Library(ProfileLookup* lookup, ProfileRecord* profile) {
  if (!lookup || !profile) return;
  if (!lookup->has_old_entry) {
    char name[kProfileNameSize];
    std::memcpy(name, lookup->name, sizeof name);
    name[kProfileNameSize - 1] = '\0';
    Find_Library_Profile(lookup, name);
  }
  ProfileRecord& p = *profile;
  if (!lookup->has_old_entry) {
    Unknown_Profile(&p);
    Pad_With_Blanks(p.name, kProfileNameSize);
    return;
  }
  const float* t = lookup->old_entry.values;
  p.h = 10.0 * t[kEntryHeight];
  p.b_fo = p.b_fu = 10.0 * t[kEntryWidth];
  p.t_fo = p.t_fu = 10.0 * t[kEntryFlange];
  p.t_w = 10.0 * t[kEntryWeb];
  p.rolled = 1;
  p.r = p.r_bottom = 10.0 * t[kEntryRoot];
  p.r_2 = p.r_2_bottom = 10.0 * t[kEntryToe];
  if (t[kEntryRoot] < 0.001f) p.r = p.r_bottom = p.t_fo;
  if (p.r_2 < 0.0) p.r_2 = p.r_2_bottom = 0.0;
  std::memcpy(p.name, lookup->name, sizeof p.name);
  p.name[kProfileNameSize - 1] = '\0';

  ProfileSectionValues& v = p.values;
  v.A = 100.0 * t[kEntryArea];
  v.y_s = -10.0 * t[kEntryCentroidFromSide];
  v.z_s = 10.0 * (t[kEntryHeight] - t[kEntryCentroidFromBottom]);
  v.I_y = 1e4 * t[kEntryIy];
  v.I_z = 1e4 * t[kEntryIz];
  v.alpha = std::atan(static_cast<double>(t[kEntryTanAlpha])) * kDegrees;
  v.I_yz = std::fabs(v.alpha) > 0.01
               ? std::sin(-2.0 * v.alpha / kDegrees) * (t[kEntryI1] - t[kEntryI2]) * 5000.0
               : 0.0;
  v.I_T = 1e4 * t[kEntryIT];
  v.I_w = 1e6 * t[kEntryIw];
  v.W_pl_y = 1000.0 * t[kEntryWply];
  v.W_pl_z = 1000.0 * t[kEntryWplz];
  v.y_M = lookup->cache_entry ? 10.0 * lookup->cache_entry->values[kRecordShearCentre] : 0.0;
  v.z_M = 0.0;
  Pad_With_Blanks(p.name, kProfileNameSize);
}

int Profile_Type_From_Name(const char* name, std::int32_t* type) {
  if (!name || !type) return 0;
  char trimmed[kProfileNameSize];
  Copy_String_Limited(trimmed, name, sizeof trimmed);
  Trim_Blanks(trimmed);
  // A family of one type: a set type must be it, type 0 takes it.
  auto fixed = [type](std::int32_t family_type) {
    if (*type == 0) *type = family_type;
    return *type == family_type ? 1 : 0;
  };
  switch (Descriptor_Kind_From_Name(trimmed)) {
    case kDescriptorI:
      if (Is_Profile_Group(4, *type)) return 1;
      if (*type != 0) return 0;
      *type = Begins_With(trimmed, 'H')   ? kHProfile
              : Begins_With(trimmed, 'D') ? kDILProfile
              : Begins_With(trimmed, 'S') ? kSProfile
              : Begins_With(trimmed, 'W') ? kWProfile
                                          : kIProfile;
      return 1;
    case kDescriptorRectangularHollow:
      return fixed(kRectangularHollow);
    case kDescriptorChannel:
      if (*type == 0) *type = Begins_With(trimmed, 'C') ? kCProfile : kUProfile;
      return *type == kCProfile || *type == kUProfile ? 1 : 0;
    case kDescriptorTee:
      if (*type == 0) *type = Begins_With(trimmed, 'T') ? kTProfile : kHalfIProfile;
      return *type == kTProfile || *type == kHalfIProfile ? 1 : 0;
    case kDescriptorAngle:
      return fixed(kAngle);
    case kDescriptorZ:
      return fixed(kZProfile);
    case kDescriptorTube:
      return fixed(kTube);
    default:
      return 0;
  }
}

int Set_Library_Profile(ProfileRecord* profile, const char* name) {
  if (!profile) return 1;
  char wanted[kProfileNameSize] = "";
  if (name) Copy_String_Limited(wanted, name, sizeof wanted);
  MaterialRecord material;
  Copy_Material(&profile->material, &material);
  std::int32_t type = profile->type;
  Init_Profile(profile);
  profile->source = kProfileLibrary;
  profile->profile_manager = Init_Profile_Lookup(nullptr);
  ProfileLookup lookup;
  Init_Profile_Lookup(&lookup);
  Find_Library_Profile(&lookup, wanted);
  Profile_From_Library(&lookup, profile);
  const int fits = Profile_Type_From_Name(wanted, &type);
  profile->type = type;
  // The part's material survives a name of another family too.
  Copy_Material(&material, &profile->material);
  if (!fits) return 1;
  if (profile->type == kCProfile && !manager_present && profile->r_2 > profile->r) {
    std::swap(profile->r, profile->r_2);
    profile->r_bottom = profile->r;
    profile->r_2_bottom = profile->r_2;
  }
  Check_Profile(profile, nullptr, 0, "");
  return 0;
}

std::int32_t Material_Grade_Table_Id(const MaterialRecord* material) {
  if (!material) return -1;
  const bool own = material->own_values != 0 || material->grade == kSteelGradeCount;
  switch (material->kind) {
    case kMaterialSteelByIndex: {
      if (own) return (1 << 16) | 0x8000 | 101;
      const int row = Grade_Table_Row(material->grade);
      return row >= 0 ? (1 << 16) + row : -1;
    }
    case kMaterialSteelByTable: {
      if (material->own_values) return 0x8000 | 100;
      const int row = Grade_Table_Row(material->grade);
      return row >= 0 ? row : -1;
    }
    case kMaterialAluminium:
      return own ? 0xFFFF : Alu_Grade_Table_Id(material->grade);
    default:
      return -1;
  }
}

const OldProfileEntry* _Library_Table_Entry(const ProfileRecord* profile) {
  if (!profile || profile->source != kProfileLibrary) return nullptr;
  char name[kProfileNameSize];
  Copy_String_Limited(name, profile->name, sizeof name);
  Trim_Blanks(name);
  const int manager = Init_Profile_Lookup(nullptr);
  if (manager != kept_manager || std::strcmp(name, kept_name) != 0) {
    const OldProfileEntry* entry = name[0] ? Find_Old_Profile(name) : nullptr;
    kept_found = entry != nullptr;
    if (entry) kept_entry = *entry;
    Copy_String_Limited(kept_name, name, sizeof kept_name);
    kept_manager = manager;
  }
  return kept_found ? &kept_entry : nullptr;
}

double _Library_Flange_Slope(const ProfileRecord* profile) {
  const OldProfileEntry* entry = _Library_Table_Entry(profile);
  return entry && entry->values[kEntrySlope] > 0.0f ? entry->values[kEntrySlope] : 0.0;
}
