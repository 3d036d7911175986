// Concrete and reinforcing-steel grade records of three design norms: DIN 1045 (7.88) with the
// grades B15 to B55 and BSt 220/340 to BSt 500 S, DIN 1045-1 with C12/15 to C100/115,
// LC12/13 to LC60/66 and BSt 500 (A)/(B), and EN 1992 with the same concrete grades and
// B500A/B500B; with the formulas of moduli, tensile strengths, age factor and partial factors.
//
// Strengths and moduli are in kN/m², strains plain ratios (negative for compression),
// densities in kg/m³. The stored forms are in grade_storage.h, the EN 1992 partial factors of
// the active national annex in ec2_annex_block.h.
#pragma once

#include <cstddef>
#include <cstdint>

// Capacity of the names of the DIN 1045-1 and EN 1992 records (49 characters).
inline constexpr std::size_t kGradeNameSize = 50;
// Capacity of the names of the DIN 1045 (7.88) records (23 characters).
inline constexpr std::size_t kGrade88NameSize = 24;
// Density of normal-weight concrete.
inline constexpr double kNormalDensity = 2200.0;

// A concrete grade of DIN 1045 (7.88).
struct ConcreteGrade88 {
  char name[kGrade88NameSize];
  double beta_WN;       // nominal cube strength
  double beta_R;        // design compressive strength
  double tau_011_row1;  // shear-stress limits τ011 (first and second row) and τ02
  double tau_011_row2;
  double tau_02;
  double bond_I;        // bond stresses of bond regions I and II
  double bond_II;
  double E_b;
};

// A reinforcing steel of DIN 1045 (7.88).
struct RebarGrade88 {
  char name[kGrade88NameSize];
  double beta_S;        // yield strength
  double limit_strain;
  double grade_factor;
  double E_s;
};

// A concrete grade of DIN 1045-1 or EN 1992.
struct ConcreteGrade {
  char name[kGradeNameSize];
  double f_ck;          // characteristic cylinder strength
  double alpha;         // long-term reduction of the compressive strength
  double eps_c1;        // peak and ultimate strain of the nonlinear law
  double eps_c1u;
  double eps_c2;        // end of the parabola and ultimate strain of the parabola-rectangle law
  double eps_c2u;
  double n;             // exponent of the parabola
  std::int32_t lightweight;     // 0 normal-weight
  double density;
  std::int32_t auto_modulus;    // 1: E_cm follows from f_ck and the density
  double E_cm;          // mean modulus of elasticity
};

// A reinforcing steel of DIN 1045-1 or EN 1992.
struct RebarGrade {
  char name[kGradeNameSize];
  double f_yk;
  double f_tk;
  double eps_su;        // limit strain
  double E_s;
};

// DIN 1045 (7.88) -----------------------------------------------------------------------------

// Index 0 to 4 (B15 .. B55; beyond clamped); gives the index used plus 5.
int Init_Concrete_Grade_1045_88(ConcreteGrade88* record, int index);
// A free definition does not exist in this norm: writes its line to standard output, fills B25
// and gives 1.
int Init_Free_Concrete_1045_88(ConcreteGrade88* record);
// Index 0 to 2 (BSt 220/340, BSt 420 S, BSt 500 S; beyond clamped).
void Init_Rebar_Grade_1045_88(RebarGrade88* record, int index);
// As the free concrete: the line, BSt 500 S and 1.
int Init_Free_Rebar_1045_88(RebarGrade88* record);
// Change nothing and give 1.
int Concrete_Always_One_1045_88();
int Rebar_Always_One_1045_88();

// DIN 1045-1 ----------------------------------------------------------------------------------

// Grade index 0 to 14 (C12/15 .. C100/115; lightweight LC12/13 .. LC60/66 for 0 to 10). The
// lightweight flag and the density (2200 for normal-weight grades) are stored first; an index
// outside 0 to 14 then ends it. A lightweight index outside 0 to 10 leaves the record unchanged.
void Init_Concrete_Grade_1045_1(ConcreteGrade* record, int index, int lightweight, double density);
// An old grade B15 .. B55 (index 0 to 4, beyond clamped) named "... (nicht mehr genormt!)", with
// f_ck = 0.78125 β_WN and its strains interpolated in the table.
void Init_Concrete_Grade_Old_1045(ConcreteGrade* record, int index);
// The name cut to 49 characters, every other field as in the source.
void Copy_Concrete_Grade(ConcreteGrade* target, const ConcreteGrade* source);
// Index 0 or 1: BSt 500 (A) or (B); any other index leaves the record unchanged.
void Init_Rebar_Grade_1045_1(RebarGrade* record, int index);
// An old steel (index 0 to 2, beyond clamped) named "... (nicht mehr genormt!)".
void Init_Rebar_Grade_Old_1045(RebarGrade* record, int index);
// "<name> (nicht mehr genormt!)" into the target, cut to its capacity.
void Grade_Name_Not_Normed(char* target, std::size_t capacity, const char* name);

// 9,500,000 · f_cm^(1/3) with f_cm = f_ck / 1000 + 8 (N/mm²).
double Concrete_Ec0m_1045_1(double f_ck);
// E_cm of a normal-weight grade: E_c0m times α_i = 0.8 + 0.2 f_cm / 88 below f_ck 80,000,
// else 1.
double Concrete_Ecm_1045_1(double f_ck);
// E_cm of a grade with the lightweight flag and the density: Concrete_Ecm_1045_1, times
// (ρ / 2200)² for a lightweight grade.
double Concrete_Ecm_1045_1_By_Density(double f_ck, int lightweight, double density);
// η_1 = 0.4 + 0.6 ρ / 2200.
double Lightweight_Tension_Factor(double density);
// Mean tensile strength and its 5 % fractile (kN/m²).
double Concrete_Fctm_1045_1(double f_ck, double density);
double Concrete_Fctk005_1045_1(double f_ck, double density);
// Development of the strength with the age t in days for cement kind 1, 2, 3 (other kinds 0.21);
// 1 for t up to one day.
double Concrete_Age_Factor(double age_days, int cement_kind);
// γ_c: 1.3 for kind 1, 1.0 for kind 4, 1.5 otherwise, raised for high strengths by
// 1 / (1.1 − f_ck / 500,000) where that exceeds 1.
double Gamma_C_1045_1(double f_ck, int kind);
// γ_s: 1.0 for kind 1, 1.15 otherwise.
double Gamma_S_1045_1(int kind);
// −a · b / c when |c| ≥ 0.00001, else 0.
double Ratio_Or_Zero(double a, double b, double c);

// EN 1992 -------------------------------------------------------------------------------------

// 22,000,000 · (f_cm / 10)^0.3, f_cm = f_ck / 1000 + 8.
double Concrete_Ecm_EN1992(double f_ck);
// As Init_Concrete_Grade_1045_1 with Concrete_Ecm_EN1992 for E_cm.
void Init_Concrete_Grade_EN1992(ConcreteGrade* record, int index, int lightweight, double density);
// Index 0 or 1: B500A or B500B; any other index leaves the record unchanged.
void Init_Rebar_Grade_EN1992(RebarGrade* record, int index);
