// The partial factors γ_M that the resistance checks divide by. With the "standard" flag set they
// follow the active national annex and are refreshed from it whenever the annex changes;
// otherwise they are the user's own values.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int kSafetyFactorsVersion = 3;

// Annex blocks that supply γ_M0 .. γ_M3,ser.
inline constexpr int kSafetyFactorsSteel = 0;      // EN 1993
inline constexpr int kSafetyFactorsAluminium = 2;  // EN 1999

struct SafetyFactors {
  std::int32_t standard;  // 1: the factors follow the active national annex
  double gamma_M0;        // resistance of cross-sections
  double gamma_M1;        // resistance of members to instability
  double gamma_M2;        // bolts, welds, plates in bearing
  double gamma_M3;        // slip resistance (category C)
  double gamma_M4;        // bearing of injection bolts
  double gamma_M5;        // joints in hollow-section lattice girders
  double gamma_M6_ser;    // pins at the serviceability limit state
  double gamma_M7;        // preload of high-strength bolts
  double gamma_M3_ser;    // slip resistance at the serviceability limit state (category B)
  double gamma_M_ser;     // serviceability
  double gamma_M_fi;      // members in fire
  std::int32_t selector;  // annex block of γ_M0 .. γ_M3,ser: 0 EN 1993, 2 EN 1999, else none
};

// The nine factors γ_M0 .. γ_M3,ser of the annex block of the selector, into values (when given).
// Selector 0: all nine from the EN 1993 parameters; 2: the first two from the EN 1999 parameters
// (the others are left alone); any other selector: nine zeros. Gives the annex block used (an
// EC3Parameters or EC9Parameters record), or null.
const void* Get_NAD_Safety_Factors(int selector, double* values);
// With the standard flag set: the nine factors from the annex block of the selector, then γ_M,ser
// and γ_M,fi from the EN 1993 parameters. A factor that would stay 0 takes the EN 1993 value of
// the active annex instead; with a print list that is written as an input error. A selector
// other than 0 and 2 copies no block: its nine factors keep their values.
void Apply_NAD_Safety_Factors(SafetyFactors* factors, std::FILE* print_list = nullptr);
// γ_M,ser and γ_M,fi of the active EN 1993 parameters, 0 without them.
double NAD_Gamma_M_Ser();
double NAD_Gamma_M_Fi();

void Clear_Safety_Factors(SafetyFactors* factors);
void Copy_Safety_Factors(const SafetyFactors* source, SafetyFactors* target);
// 1 when both are given, the standard flags agree and the eleven factors agree within 0.01.
int Compare_Safety_Factors(const SafetyFactors* a, const SafetyFactors* b);
int Write_Safety_Factors(std::FILE* stream, const SafetyFactors* factors);
// Reads versions 0 to 3 over the record's present values.
int Read_Safety_Factors(std::FILE* stream, SafetyFactors* factors);

// Selection bits of Print_Safety_Factors; 0 prints every line but γ_M5.
inline constexpr int kPrintGammaM2Bolts = 0x1;
inline constexpr int kPrintGammaM2Welds = 0x2;
inline constexpr int kPrintGammaM0 = 0x4;
inline constexpr int kPrintGammaM1 = 0x8;
void Print_Safety_Factors(const SafetyFactors* factors, std::FILE* print_list, int flags);
