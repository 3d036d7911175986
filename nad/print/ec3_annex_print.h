// The EN 1993 national-annex print tables: the chosen values of the active annex, one table per
// standard, headed by its designation and the annex's name. Which rows appear follows the
// application that runs (its row-flag string of Eurocode group 3 in the application table, or
// its number), so that a program prints only the rules it applies.
#pragma once

#include <cstdio>

// The print groups, the rows of Eurocode group 3 in an application's row-flag string.
enum EC3PrintGroup {
  kEC3GroupPartialFactors = 0,  // partial factors of EN 1993-1-1 (with connections: EN 1993-1-8)
  kEC3GroupGammaM2 = 1,         // the γ_M2 rows
  kEC3GroupGeneralWording = 2,  // heading without design situation, note on bolts and welds
  kEC3GroupConnections = 3,     // the EN 1993-1-8 table
  kEC3GroupAccidental = 4,      // partial factors of the accidental situation
  kEC3GroupLateralTorsional = 5,  // EN 1993-1-1 6.3.2.2 and 6.3.2.3
  kEC3GroupPlateBuckling = 6,   // the EN 1993-1-5 table
  kEC3GroupFatigue = 7,         // the EN 1993-1-9 table
  kEC3GroupCraneRunways = 8,    // the EN 1993-6 table
  kEC3GroupFire = 9,            // the EN 1993-1-2 table
  kEC3GroupImperfections = 10,  // the e0/L rows
  kEC3PrintGroups = 11
};

// Sets the eleven group flags for the current application and the clause switch from the
// environment value of Eurocode 3 (1 sets it, 0 clears it, any other value leaves it); gives
// that environment value.
int Select_EC3_Print_Groups();
// 1 when the group is shown by the last selection, else 0 (0 also outside the groups).
int EC3_Print_Group_Shown(int group);
// Each print takes the EN 1993 part of the active annex (nothing without one) and selects the
// groups first.
// EN 1993-1-1, and with the group fire the EN 1993-1-2 table.
void Print_EC3_1_1_Parameters(std::FILE* print_list);
// EN 1993-1-8 when the groups partial factors and connections are set.
void Print_EC3_1_8_Parameters(std::FILE* print_list);
// EN 1993-1-5 when the group plate buckling is set.
void Print_EC3_1_5_Parameters(std::FILE* print_list);
// EN 1993-1-9 when the group fatigue is set.
void Print_EC3_1_9_Parameters(std::FILE* print_list);
// EN 1993-6 when the group crane runways is set.
void Print_EC3_6_Parameters(std::FILE* print_list);
// All five under the heading "Ausgewählte Bemessungsparameter des nationalen Anhangs" with the
// annex's name.
void Print_EC3_Parameters(std::FILE* print_list);
