// What the units of the steel profiles share about library profiles behind their headers. Not
// part of the folder's surface.
#pragma once

#include "sectionlib/profile_tables/profile_manager.h"
#include "sections/profile_record.h"

// The table entry of a library profile (source 1) by its name, null for another source or an
// unknown name. The answer for the last name is kept (a copy), so that the profile check and the
// outline builder of one profile look it up once.
const OldProfileEntry* _Library_Table_Entry(const ProfileRecord* profile);

// The flange slope of a library profile in percent (place 5 of its table entry); 0 for parallel
// flanges, another source or an unknown name.
double _Library_Flange_Slope(const ProfileRecord* profile);
