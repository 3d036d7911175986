// The check that completes a profile after every change: library names normalised, the
// dimensional rules of each type enforced, full-penetration welds given their throat, the hot-finished
// flag of library hollow sections, the section values (the closed forms over the engine's), the
// symmetric flag and the material check for the thickest plate.
#pragma once

#include <cstdio>

#include "sections/profile_record.h"

// 0 when the profile is usable, 1 otherwise. Messages go into the print list when one is given
// and into a message box when message_flag is set; the label (null: "") names the part. With a
// print list, section values that the engine may have computed incompletely are reported.
//
// Kept as the profile program has always done: r (bottom) := r and r_2 (bottom) := r_2 before
// the rules; after the closed forms I_w, W_ep,y and W_ep,z are 0 (no check reads a profile's
// I_w); I_T, α, W_pl and the shear centre stay as the engine gave them. A dimension that is not
// a finite number, or one beyond 100 m, fails the description before any rule has changed the
// profile. A value given outside the rules of its type fails the description too, and nothing
// typed or stored is raised or lowered: a flange narrower than the web (a box girder's than both
// its webs) and a fillet weld's throat stay as given (the input check refuses a throat below
// 3 mm, EN 1993-1-8 4.5.2(2), or beyond the thinner part it joins).
// The largest part of a member the description accepts, mm: no member has a part of 100 m.
inline constexpr double kProfileDimensionMax = 1.0e5;

int Check_Profile(ProfileRecord* profile, std::FILE* print_list, int message_flag,
                  const char* label);

// Whether a welded profile of the type joins its flanges to the web with fillet welds of the
// throats a_o (top) and a_u (bottom; of the I types only, the others have one flange or take the
// top one's).
bool Has_Flange_Welds(int type);
bool Has_Bottom_Flange_Weld(int type);

// Upper-cases and trims a copy of the name; a name "HE" + A, B or M + ... not ending in a letter
// has the letters from its third character on moved behind the rest (HEA280 becomes HE280A). The
// result replaces the name only when it is as long as the name was.
void Normalise_HE_Name(char* name);
