// The table of load combinations of a print list: per combination its number, optionally its
// name and design situation, and its factor text such as "1.35╬/.╬r(Lf1+Lf2)+1.50╬/.╬rLf3".
#pragma once

#include <cstdio>

struct LoadCombination {
  char name[48];
  int design_situation;
  double* first_factors;   // one per load case, 1.0 at start
  double* second_factors;  // one per load case, 1.0 at start
};

struct CombinationTable {
  int table_flags;          // non-zero: table flags 9 instead of 1 [0]
  int no_name_column;       // [1]
  int no_situation_column;  // [0]
  int load_case_count;
  int* load_case_numbers;  // 1..count at start; -1 leaves a load case out of the texts
  int combination_count;
  LoadCombination* combinations;
  // The name of a design situation / of a load case (by its number); none: "???" / "Lf%d".
  const char* (*situation_name)(int situation);
  const char* (*load_case_name)(int number);
};

// Allocates the load cases and combinations (checked memory) with the values in brackets above;
// empty names and design situation 0.
void Init_Combination_Table(CombinationTable* table, int load_case_count, int combination_count);
void Free_Combination_Table(CombinationTable* table);

// The factor text of the combination from the last Print_Combination_Table; "???" beyond the
// last or before the first.
const char* Get_Combination_Name(int combination);

// Builds the factor texts of all combinations and, with a print list, writes the table
// ("LK", "Bezeichnung", "Bemessungssit.", "Faktorisierung"). Factor texts are at most 74
// characters; a longer one ends in "..." so that it cannot be read as complete.
void Print_Combination_Table(std::FILE* print_list, CombinationTable* table);
