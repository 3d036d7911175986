// The older list of annex sets, built from the older file of all user sets DRAM/NADs-EC2.DEF,
// and the local values "ACTIV_NAD_EC2" that older position files carry: the local values are
// matched against the sets of the list so that such a position can be linked to a set by name.
#pragma once

#include "nad/parameters/ec2_parameters.h"
#include "nad/parameters/ec3_parameters.h"
#include "nad/parameters/ec5_parameters.h"

#include <cstdio>

inline constexpr int kOlderNameMax = 25;
// Load factors of an older set: the pairs γ_F,sup, γ_F,inf of the 7 building action kinds in the
// 4 design situations, and ψ0, ψ1, ψ2 of the 12 building categories.
inline constexpr int kOlderFactorPairs = 4 * 7;
inline constexpr int kOlderPsiTriples = 12;

struct NADListEntry {
  int number;  // 19 built-in, 17 local values, else the number from the older file
  int kind;    // 0 built-in, 1 from the older file, 2 local values of a position
  char name[32];
  EC2Parameters ec2;
  EC3Parameters ec3;
  EC5Parameters ec5;
  double factors[kOlderFactorPairs][2];
  double psi[kOlderPsiTriples][3];
  NADListEntry* previous;
  NADListEntry* next;
};

// Builds the list when needed; when the stream holds "ACTIV_NAD_EC2", reads the local values
// behind it and gives 1, else 0.
int Read_Local_NAD_Set(std::FILE* stream);
// Builds the list when needed; the current entry's name, or "*** unbekannt ***".
const char* Get_Current_NAD_Entry_Name();
// Builds the list: the built-in entry and the sets of the older file. Gives the first entry with
// number 18, or none.
NADListEntry* Build_NAD_List();
// Appends an entry with number 19, kind 1, "EC-Standardparameter" and the defaults; none when
// memory is exhausted.
NADListEntry* New_NAD_List_Entry();
// Reads local values from the stream and makes the first matching entry current (the local
// entry is dropped then) or the local entry itself. Gives 1.
int Read_Local_NAD_Entry(std::FILE* stream);

// Frees the list, as at the start of a run (for tests).
void Discard_Older_NAD_List();
