// The link of library profiles to the environment's profile tables and the profile manager.
#pragma once

#include "sections/profile_record.h"

struct ProfileLookup {
  char name[kProfileNameSize];  // trimmed, padded to 39 characters
  const void* old_table_entry;  // entry of the old profile table, or null
  const void* cache_entry;      // entry of the profile manager's cache, or null
};

// Once per run switches the profile-manager link and the section import on and the
// cross-section engine into multi-part mode with the plate-thickness terms; clears the lookup
// when one is given. Gives whether the newer profile manager is present.
// Not built yet: the link is off and the result is 0; the engine's switches are set.
int Init_Profile_Lookup(ProfileLookup* lookup);
// Looks the name up in the profile tables. Not built yet: the lookup finds nothing.
void Find_Library_Profile(ProfileLookup* lookup, const char* name);
// Fills the profile from the lookup; without a table entry the profile becomes unknown (all
// dimensions 0, name "???"). Not built yet: there is never an entry.
void Profile_From_Library(ProfileLookup* lookup, ProfileRecord* profile);
// Sets the profile to the library profile of the name. Not built yet: the profile stays as it
// is and the result is 1.
int Set_Library_Profile(ProfileRecord* profile, const char* name);

struct SectionDescriptor;

// The module's section descriptor for the profile with its section values from the section
// reader, or null on failure. Not built yet: gives null.
SectionDescriptor* Descriptor_Profile_Values(ProfileRecord* profile, int mode);
// 1 when the type fits the family of the profile name (a type 0 takes the family's type), else
// 0. Not built yet: no name fits.
int Profile_Type_From_Name(const char* name, int* type);
