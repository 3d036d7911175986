// The link of library profiles to the environment's profile tables and the profile manager, and
// the link of profiles to the section descriptor and the section reader.
#pragma once

#include <cstdint>

#include "sectionlib/profile_tables/profile_manager.h"
#include "sections/profile_record.h"

struct ProfileLookup {
  char name[kProfileNameSize];  // trimmed, padded to 39 characters; empty when not found
  // A copy of the old profile table's entry (the table's reader overwrites its answer with the
  // next lookup); valid when has_old_entry is 1.
  std::int32_t has_old_entry;
  OldProfileEntry old_entry;
  // The profile manager's cache record of the name, or null; cache records live for the run.
  const ProfileDataRecord* cache_entry;
};

// Once per run switches the profile-manager link and the section import on and the
// cross-section engine into multi-part mode with the plate-thickness terms; clears the lookup
// when one is given. Gives whether the newer profile manager is present.
int Init_Profile_Lookup(ProfileLookup* lookup);
// Looks the name up in the old profile table and the profile manager's cache; keeps the trimmed
// name only when the old table knows it. Nothing for a null lookup or name.
void Find_Library_Profile(ProfileLookup* lookup, const char* name);
// Fills the profile's dimensions and section values from the lookup (looked up again from its
// name when it has no old-table entry); without an entry the profile becomes unknown: all
// dimensions and values 0, name "???".
void Profile_From_Library(ProfileLookup* lookup, ProfileRecord* profile);
// Sets the profile to the library profile of the name, keeping its material and, when it is set,
// its type. 1 when the name does not fit the type (the profile then holds the transferred values
// and its material), else 0 after a silent Check_Profile.
int Set_Library_Profile(ProfileRecord* profile, const char* name);
// The profile type that fits the family of the name: a type already set must belong to it, type
// 0 takes the family's type (by the name's first letter where a family has several). 1 when it
// fits, else 0.
int Profile_Type_From_Name(const char* name, std::int32_t* type);
// The id under which the section reader knows the material's grade, -1 when there is none.
std::int32_t Material_Grade_Table_Id(const MaterialRecord* material);

struct SectionDescriptor;

// The module's section descriptor for the profile, with its section values read by the section
// reader (mode 0 to 3; 2 and 3 describe a parametric flat bar as such), or null on failure.
SectionDescriptor* Descriptor_Profile_Values(ProfileRecord* profile, int mode);

// Extreme stresses of the profile under eight internal forces through the section reader: N, V_y,
// V_z in kN, T, M_y, M_z, T_w in kNm, B in kNm². Out: the largest σ, τ and σ_v in magnitude
// (N/mm²) and the index of σ_v's stress point. 0 when all forces are below 0.001 in magnitude (the
// outputs untouched), 1 when the section cannot be read, else 0 with the results. Outputs may be
// null.
int Profile_Stresses_Via_Descriptor(ProfileRecord* profile, const double forces[8], double* sigma,
                                    double* tau, double* sigma_v, int* point);
