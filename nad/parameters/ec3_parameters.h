// The EN 1993 part of a national annex: the partial factors and rule choices of EN 1993-1-1, and
// in a second group those of EN 1993-1-8, 1-5, 1-9 and EN 1993-6. Every steel check reads them
// from the active annex; a safety-factor record marked "standard" copies its partial factors
// from here.
#pragma once

#include <cstdio>

inline constexpr int kEC3RecordVersion = 5;

// EN 1993-1-1. The version is 0 until a reader or a default routine filled the group.
struct EC3_1Parameters {
  int version;
  double gamma_M0;  // resistance of cross-sections, persistent and transient situations
  double gamma_M1;  // resistance of members to instability
  double gamma_M2;  // cross-sections in tension to fracture
  double gamma_M0_accidental;
  double gamma_M1_accidental;
  double gamma_M2_accidental;
  int modify_chi_LT;     // 1: χ_LT is modified with the factor f (6.3.2.2(2))
  double gamma_M_fi;     // fire (EN 1993-1-2 2.3(1))
  double lambda_LT0;     // plateau length of the lateral-torsional buckling curves
  double beta;           // correction factor of equation (6.57)
  int f_given;           // 1: f is the fixed value below
  double f;
  int k_c_from_table;    // 1: k_c from Table 6.6, else the fixed value below
  double k_c;
  double e0_elastic[5];  // L/e0 of the bow imperfection, elastic analysis, curves a0, a, b, c, d
  double e0_plastic[5];  // the same for plastic analysis
};

// EN 1993-1-8 with the values of EN 1993-1-5, 1-9 and EN 1993-6.
struct EC3_8Parameters {
  int version;
  double gamma_M3;        // slip resistance, category C, ultimate limit state
  double gamma_M4;        // injection bolts
  double gamma_M5;        // joints in hollow-section lattice girders
  double gamma_M6_ser;    // pins at the serviceability limit state
  double gamma_M7;        // preload of high-strength bolts
  double gamma_M3_ser;    // slip resistance, category B, serviceability
  int shear_lag_note;     // the note of EN 1993-1-5 3.1(1) that applies
  double eta;             // shear buckling (EN 1993-1-5 5.1(2))
  double gamma_Mf_low_tolerant;   // fatigue (EN 1993-1-9 3(7)): low consequence, damage tolerant
  double gamma_Mf_low_safe_life;  // low consequence, safe life
  double gamma_Mf_high_tolerant;  // high consequence, damage tolerant
  double gamma_Mf_high_safe_life; // high consequence, safe life
  double gamma_M_ser;     // serviceability of crane runways (EN 1993-6 7.5(1))
  double gamma_Mu;        // anchorage
};

struct EC3Parameters {
  int variant;  // 1: rules of the German national annex; comes from the set, not from the part
  EC3_1Parameters part1;
  EC3_8Parameters part8;
};

// Variant 0 and both groups at their defaults.
void Default_EC3_Parameters(EC3Parameters* record);
// Variant 1, the EN 1993-1-1 group at the values of the German annex, EN 1993-1-8 at defaults.
void Set_EC3_Variant_Values(EC3Parameters* record);
void Set_EC3_Variant(EC3Parameters* record, int variant);

// Writes the part " EC3-1 Parameter" and " EC3-8 Parameter" (the variant is not written).
// Gives the result of the last write (negative at the first failed one); 0 for no stream or
// record.
int Write_EC3_Parameters(std::FILE* stream, const EC3Parameters* record);
// Reads the part: status 1 from a set file, status 0 in one of the older layouts of the older
// file of all sets and of older positions (search bounded by the next "#NAD"). A missing section
// leaves its group at the defaults with version 0. Gives 0 after a complete read, 1 after a
// failed group, 2 when a section was not found before the next set, 0 also at the end of the
// stream; in the oldest layout the count of the last factor read (1 when all were read); the
// status for a null stream or record.
int Read_EC3_Parameters(std::FILE* stream, EC3Parameters* record, int status);
// 1 when the variants differ or either group differs, else 0.
int Compare_EC3_Parameters(const EC3Parameters* a, const EC3Parameters* b);
// Copies both groups (not their versions); the destination keeps its variant.
void Copy_EC3_Parameters(EC3Parameters* destination, const EC3Parameters* source);
int Check_EC3_Parameters(const EC3Parameters* record);

void Default_EC3_1_Parameters(EC3_1Parameters* record);
void Set_EC3_1_Variant_Values(EC3_1Parameters* record);
int Write_EC3_1_Parameters(std::FILE* stream, const EC3_1Parameters* record);
// Reads a block by its version: 0 when complete, 1 when a value before the imperfections failed
// (the values read so far and the version read stay).
int Read_EC3_1_Parameters(std::FILE* stream, EC3_1Parameters* record);
// Groups of a version below 2 count as equal; doubles agree within 0.0001.
int Compare_EC3_1_Parameters(const EC3_1Parameters* a, const EC3_1Parameters* b);
void Copy_EC3_1_Parameters(EC3_1Parameters* destination, const EC3_1Parameters* source);
int Check_EC3_1_Parameters(const EC3_1Parameters* record);

void Default_EC3_8_Parameters(EC3_8Parameters* record);
void Set_EC3_8_Variant_Values(EC3_8Parameters* record);
int Write_EC3_8_Parameters(std::FILE* stream, const EC3_8Parameters* record);
// Reads a block by its version: 0 and the version as read when complete (a newer block is read
// like version 5); 1 and version 0 when a value failed.
int Read_EC3_8_Parameters(std::FILE* stream, EC3_8Parameters* record);
// A missing group differs; a group of version 0 or less counts as equal to any.
int Compare_EC3_8_Parameters(const EC3_8Parameters* a, const EC3_8Parameters* b);
void Copy_EC3_8_Parameters(EC3_8Parameters* destination, const EC3_8Parameters* source);
int Check_EC3_8_Parameters(const EC3_8Parameters* record);
