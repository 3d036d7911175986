// The throat and geometry rules of one weld against the thicknesses of the two parts it joins
// (EN 1993-1-8 4.3 and 4.5.2; with the German national annex also its rules, texts "NA-DE").
#pragma once

#include <cstdio>

#include "connections/weld.h"

// Side modes.
inline constexpr int kWeldBothSides = 0;
inline constexpr int kWeldSideOne = 1;
inline constexpr int kWeldSideTwo = 2;

// Judges the weld against the parts of thickness t1 and t2 (mm; 0.01 or less: not known, and the
// rules that need it are off); 1 when an error was found, else 0 (0 for a null weld).
// - θ: slot and plug welds (and unknown kinds) 90; a fillet weld 90 below 0.1, clamped to 60 ..
//   120 once t1, t2 and θ are known; a butt weld keeps its θ. A plug weld's hole length below d
//   becomes d.
// - Errors: a part thinner than 4 mm (2.5 mm for the wall of a hollow section), a partially
//   penetrated butt weld whose throat leaves no unwelded part, a slot not longer than wide.
// - The fillet-weld throat limits are printed as conditions and notes, never errors; a violated
//   minimum sets EC3_1_8_Note_Flag when it is printed.
// side_mode 0: welded on both sides; 1 or 2: on one side (they differ in the projection of an
// inclined part). hollow_section forces side mode 1, lowers the minimum thickness and drops the
// upper throat limit. The prefix goes in front of every line and message-box text; print_always
// also prints the satisfied rules. Message boxes only with message_flag.
int Check_Weld_Throat(Weld* weld, double t1, double t2, int side_mode, int hollow_section,
                      std::FILE* print_list, int message_flag, const char* prefix,
                      int print_always);
