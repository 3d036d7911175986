#include "frame/tests/check_doubles.h"

#include "base/envlib/text_helpers.h"
#include "details/beulen/buckling_check.h"
#include "details/beulen/records/buckling_params.h"
#include "frame/position/position_record.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sections/profile_library.h"
#include "sections/stiffened_section.h"

#include <cstring>

BucklingDouble& Buckling_Double() {
  static BucklingDouble table;
  return table;
}

int Calc_Buckling_Load_Case(DetailsPosition* position, const LoadCombinationRow*,
                            CombinationResult* result, int index, std::FILE*, int, int, int) {
  if (result == nullptr) return 0;
  BucklingDouble& table = Buckling_Double();
  ++table.calls;
  if (index >= 0 && index < static_cast<int>(table.rows.size())) *result = table.rows[index];
  if (position != nullptr) {
    BucklingParams& b = position->buckling;
    if (result->u > b.max_utilisation) b.max_utilisation = result->u;
    b.failed_preconditions |= result->preconditions;
  }
  return index >= 0 && index < static_cast<int>(table.failed.size()) ? table.failed[index] : 0;
}

// The section values of a stiffened girder are there.
int Print_Profile_Section_Values(StiffenedSection*, ProfileRecord*, std::FILE*, int, int) { return 0; }

// The library link as its stand-in has it, engine switches included.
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
void Find_Library_Profile(ProfileLookup* lookup, const char*) {
  if (!lookup) return;
  lookup->old_table_entry = nullptr;
  lookup->cache_entry = nullptr;
  lookup->name[0] = '\0';
  Pad_With_Blanks(lookup->name, kProfileNameSize);
}
void Profile_From_Library(ProfileLookup* lookup, ProfileRecord* profile) {
  if (!lookup || !profile) return;
  std::strcpy(profile->name, "???");
  Pad_With_Blanks(profile->name, kProfileNameSize);
}
int Set_Library_Profile(ProfileRecord*, const char*) { return 1; }
int Profile_Type_From_Name(const char*, int*) { return 0; }
