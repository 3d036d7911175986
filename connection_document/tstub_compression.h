// The equivalent T-stub in compression of EN 1993-1-8 (6.2.5): a base plate under a column plate
// bearing on concrete or grout (c2 below 0.1 mm), or a T-stub flange on a web. Lengths in mm,
// forces in N, strengths in N/mm².
//
// Stored form (record version 2): " 2\n", the plate, then
//   beta_j area_ratio f_ck fc_ed c1 c2 t_s b_s
// and a reserved material record of the defaults. Version 0 has no b_s: the plate's width is
// taken for it and t_s + c1 + c2 for the plate's length.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/plate_record.h"
#include "sections/safety_factors.h"

inline constexpr int kTStubCompressionVersion = 2;

struct TStubCompression {
  PlateRecord base_plate;  // the base plate, or the T-stub flange when c2 >= 0.1
  double beta_j;           // joint coefficient β_j
  double area_ratio;       // A_c1/A_c0, kept within 1..9 by the check and the calculation
  double f_ck;
  double c1;
  double c2;               // below 0.1: base plate under a column plate
  double t_s;              // column plate or T-stub web
  double b_s;              // width of the column plate
  double fc_ed;            // F_c,Ed
  std::int32_t common_material;
  std::int32_t with_loads;
  std::int32_t print_verdict;
  const SafetyFactors* safety_factors;  // the document's, not owned
  double l_eff;
  double b_eff;
  // Results of the calculation (not initialised here).
  std::int32_t result_flags;
  double fc_rd;
  double c_bearing;
  double utilisation;
};

// The plate by Init_Plate and the initial values (β_j 2/3, A_c1/A_c0 1, f_ck 20, the rest 0);
// nothing for a null record.
void Init_TStub_Compression(TStubCompression* record);
// 1 on an input error (geometry, the column plate wider than the base plate, f_ck below 5,
// β_j not above 0, and the plate check), else 0; keeps area_ratio within 1..9.
int Check_TStub_Compression_Input(TStubCompression* record, std::FILE* print_list,
                                  int message_flag, int prefix_flag);
// Initialises the target, then copies the plate and the input values of the source.
void Copy_TStub_Compression(const TStubCompression* source, TStubCompression* target);
int Write_TStub_Compression(std::FILE* stream, const TStubCompression* record);
int Read_TStub_Compression(std::FILE* stream, TStubCompression* record);
// The document link before a calculation or print; for a T-stub flange l_eff and b_eff preset
// from the plate's width and c1 + t_s + c2, else both 0.
void _Prepare_TStub_Compression(TStubCompression* record, int common_material, int with_loads,
                                const SafetyFactors* safety_factors);
void Print_TStub_Compression_Input(const TStubCompression* record, std::FILE* print_list,
                                   int detail);

// The design compression resistance F_C,Rd (EN 1993-1-8 6.2.5) with its derivation: f_jd from f_ck,
// α_cc and γ_c of the active annex, β_j and A_c1/A_c0 (kept within 1..9 in the record), the
// additional bearing width c_max limiting c1, c2 and c3, l_eff and b_eff; with loads the
// verification against F_c,Ed and, with print_verdict, the closing lines. Missing partial factors,
// γ_M0 or γ_c of at most 0.001, an input error and, with a load, a resistance of at most 0.001 fail
// (bit 0x2 of result_flags, utilisation -1). 1 when bit 0x2 is set at the end.
int Calc_TStub_Compression(TStubCompression* record, std::FILE* print_list, int detail);
