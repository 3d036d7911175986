// The EN 1996 part of a national annex: the partial factors γ_M of masonry.
#pragma once

#include <cstdio>

inline constexpr int kEC6RecordVersion = 1;

struct EC6Parameters {
  int variant;  // 1: rules of the German national annex; from the set, also stored in the part
  double gamma_M_persistent;      // persistent and transient (EN 1996-1-1 2.4.3)
  double gamma_M_accidental;      // 2.4.3
  double gamma_M_earthquake;      // 2.4.3
  double gamma_M_serviceability;  // 2.4.4
};

// Variant 0 and the recommended values 1.5, 1.5, 1.5, 1.0.
void Default_EC6_Parameters(EC6Parameters* record);
// Variant 1 and the values of the German annex 1.5, 1.3, 1.2, 1.0; gives the record.
EC6Parameters* Set_EC6_German_Values(EC6Parameters* record);
void Set_EC6_Variant(EC6Parameters* record, int variant);
// Writes the version, the variant and the four factors; gives the result of the last write
// (negative at the first failed one), 0 when either is missing.
int Write_EC6_Parameters(std::FILE* stream, const EC6Parameters* record);
// Reads the part. A part that reads short or has a version of 0 or less gives the recommended
// factors (with the variant as read) and says so on standard output, so that no factor is ever
// left at 0. Gives 0 after a complete read, 1 when the defaults were taken, 0 when either is
// missing (nothing read).
int Read_EC6_Parameters(std::FILE* stream, EC6Parameters* record);
// 1 when both are given, the variants are equal and the factors agree within 0.0001, else 0.
int Test_EC6_Equal(const EC6Parameters* a, const EC6Parameters* b);
void Copy_EC6_Parameters(EC6Parameters* destination, const EC6Parameters* source);
