// The EN 1999 part of a national annex: the partial factors of aluminium cross-sections, members
// and connections and the constant C of EN 1999-1-1 6.2.1(5).
#pragma once

#include <cstdio>

inline constexpr int kEC9RecordVersion = 5;

struct EC9Parameters {
  int variant;  // 1: rules of the German national annex; from the set, also stored in the part
  int version;
  double gamma_M0;      // failure of cross-sections
  double gamma_M1;      // instability
  double gamma_M2;      // fracture in tension
  double gamma_Mp;      // pin connections
  double gamma_Mw;      // welded connections
  double gamma_Ms_ser;  // slip resistance, serviceability
  double gamma_Ms_ult;  // slip resistance, ultimate limit state
  double gamma_Ma;      // bonded connections
  double gamma_Mp_ser;  // pins at the serviceability limit state
  double C;             // constant, note 2
};

// Variant 0, version 5 and the recommended values.
void Default_EC9_Parameters(EC9Parameters* record);
// Variant 1, version 5 and the same values; gives the record.
EC9Parameters* Set_EC9_German_Values(EC9Parameters* record);
void Set_EC9_Variant(EC9Parameters* record, int variant);
// Gives the result of the last write (negative at the first failed one), 0 when either is
// missing.
int Write_EC9_Parameters(std::FILE* stream, const EC9Parameters* record);
// Reads the part by its version over the defaults; the first value that does not convert ends
// the reading with the values read so far. Gives 0 after a complete read, 1 after a failed one,
// 0 when either is missing.
int Read_EC9_Parameters(std::FILE* stream, EC9Parameters* record);
// 1 when both are given, the variants are equal and the ten values agree within 0.0001 (the
// versions are not compared), else 0.
int Test_EC9_Equal(const EC9Parameters* a, const EC9Parameters* b);
// Every field but the version.
void Copy_EC9_Parameters(EC9Parameters* destination, const EC9Parameters* source);
