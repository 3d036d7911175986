// The grade tables of the three norms, shared by the record units of this folder (not a surface
// for other folders).
#pragma once

inline constexpr int kOldConcreteGrades = 5;   // DIN 1045 (7.88): B15 .. B55
inline constexpr int kOldSteelGrades = 3;      // BSt 220/340, BSt 420 S, BSt 500 S
inline constexpr int kConcreteGrades = 15;     // C12/15 .. C100/115
inline constexpr int kLightweightGrades = 11;  // LC12/13 .. LC60/66

struct OldConcreteRow {
  const char* name;
  double beta_WN, beta_R, tau_011_row1, tau_011_row2, tau_02, bond_I, bond_II, E_b;
};

struct OldSteelRow {
  const char* name;
  double beta_S, limit_strain, grade_factor, f_tk;
};

struct ConcreteRow {
  const char* name;
  const char* lightweight_name;  // null where none exists
  double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

extern const OldConcreteRow kOldConcreteTable[kOldConcreteGrades];
extern const OldSteelRow kOldSteelTable[kOldSteelGrades];
extern const ConcreteRow kConcreteTable[kConcreteGrades];

inline constexpr double kOldSteelModulus = 210000000.0;
// An index clamped into 0 .. count − 1.
inline int Clamped_Grade_Index(int index, int count) {
  return index < 0 ? 0 : index >= count ? count - 1 : index;
}
