// Concrete and reinforcing-steel grades by a small integer index, and the parameters of their
// stress-strain laws by norm kind: strengths, moduli, tensile strengths, the strains of the
// parabola-rectangle, bilinear and nonlinear laws, the exponent of the parabola, partial factors
// and a few limits.
//
// Values are in N/mm², strains in per mille (negative for compression), densities in kg/m³.
//
// Norm kind: 0 DIN 1045 (7.88), 1 DIN 1045-1, 3 the Austrian set (grades named "Ö-", tabulated
// moduli and tensile strengths), 4 EN 1992; a negative kind (and any kind not named) follows
// EN 1992 wherever a formula distinguishes the kinds.
//
// Concrete grade index: 0 to 4 B15 .. B55, 5 to 19 C12/15 .. C100/115, 20 to 29 the Austrian
// grades Ö-B15 .. Ö-B60, 30 a free grade; any other index (negative ones included) lies outside
// every table: empty name, strength 0, and the laws of a grade outside the table. A grade is
// lightweight wherever its density is below 2001.
//
// Reinforcing-steel index: 0 BSt 220/340, 1 BSt 420, 2 BSt 500, 3 B500A, 4 B500B, 5 ComBAR GFK
// (glass-fibre bars), 6 Gitterträger (lattice girders, f_yk 420), 7 B550A, 8 B550B, 9 B600A,
// 10 B600B, 11 Ö-BSt 550, 12 Ö-BSt 600, 13 a free steel.
#pragma once

struct EC2Parameters;
struct MaterialSet;

// Names and lookups -----------------------------------------------------------------------------

// The concrete name of the index with its leading blank (" C25/30"), "frei" for 30, empty
// outside the table; one static buffer that the next call overwrites.
const char* Concrete_Grade_Name(int index);
// The lightweight name (" LC12/13" .. " LC80/88") of the indices 5 to 17, else empty; one
// static buffer of its own.
const char* Lightweight_Grade_Name(int index);
// The steel name; 13 gives "Biegebemessung" with the bending flag set, else "frei"; empty
// outside the table; one static buffer of its own.
const char* Rebar_Grade_Name(int index, int bending);
// f_ck as tabulated (flag set; the old grades 12, 20, 28, 33, 36) or the nominal strength of the
// old grades (flag clear; 0 from index 5 on); 0 outside the table.
double Concrete_Strength_By_Index(int flag, int index);
// The position 0 to 23 (index minus 5) of the first grade of the indices 5 to 28 whose f_ck lies
// within 0.001 of the value, else of the first with value < f_ck + 0.1; 24 when none.
int Grade_Index_By_Strength(double f_ck);
// 0 to 4 for a nominal strength: exact 15, 25, 35, 45 first, then the first bound 15.1, 25.1,
// 35.1, 45.1 the value stays below, else 4.
int Old_Grade_Index_By_Strength(double strength);
// Design shear stress τ_d: tabulated for the indices 20 to 29, else 0.09 f_ck^(1/3).
double Concrete_Shear_Stress_By_Index(int index, double f_ck);
// The steel table: f_yk, f_tk = f_yk · (f_tk/f_yk) with ε_uk (the old steels: f_yk and 5), E_s and
// whether the steel is of ductility class B; 0 outside the table (Rebar_Ftk_By_Index: the given
// f_yk, ε_uk unchanged). eps_uk may be null.
double Rebar_Fyk_By_Index(int index);
double Rebar_Ftk_By_Index(int index, double f_yk, double* eps_uk);
double Rebar_Es_By_Index(int index);
int Rebar_Ductility_B(int index);
// Unit weight in kN/m³: density / 100 with the own-density flag, else 24; plus 1 for the
// reinforcement unless the plain flag is set.
double Concrete_Unit_Weight(int plain, int own_density, double density);
// The exponent as printed: "  --- " for a negative value, " Block" from 100 on, else the number
// in six characters with two decimals ("  2.00"); one static buffer.
const char* Exponent_Text(double n);

// Laws --------------------------------------------------------------------------------------------

// f_cm: a value below 12 is the mean itself; kind 0 f_ck + 5; EN 1992 lightweight below 20
// f_ck + (f_ck − 12)((f_ck − 12)/32 + 1/8) + 5; else f_ck + 8.
double Mean_Strength(int kind, double f_ck, double density);
// E_cm / E_c: α_i of DIN 1045-1, 1/1.05 for EN 1992, else 1.
double Ecm_Ratio(int kind, double f_cm);
// E_c (the tangent modulus) and E_cm; e_c may be null.
double Concrete_Tangent_Modulus(int kind, int index, double f_ck, double density);
double Concrete_Elastic_Modulus(int kind, int index, double f_ck, double density, double* e_c);
// The strains of the parabola-rectangle law (ε_c2, ε_c2u), the bilinear law (ε_c3, ε_c3u) and
// the nonlinear law (ε_c1, ε_c1u); the second strain goes to the out parameter (may be null).
double Parabola_Strains(int kind, int index, double f_ck, double density, double* eps_c2u);
double Bilinear_Strains(int kind, int index, double f_ck, double density, double* eps_c3u);
double Nonlinear_Strains(int kind, int index, double f_ck, double density, double* eps_c1u);
// Exponent n of the parabola.
double Parabola_Exponent(int kind, int index, double f_ck);
// k = max(b, −E' ε_c1 / 1000 / f_cm) of the nonlinear law (E' = E_c from the given E_cm).
double Nonlinear_Law_K(int kind, double f_cm, double e_cm, double eps_c1);
// f_ctm; the given value for a grade the norm has no rule for. The bond base is 1.575 f_ctm.
double Concrete_Fctm(int kind, int index, double f_ck, double density, double given);
double Concrete_Bond_Base(int kind, int index, double f_ck, double density, double given);
// γ_c (in and out) and γ_s for the design situation: 0 persistent, 1 accidental, 2 scale the
// given γ_c, other serviceability. Codes 4 and 21 are EN 1992 (from the block when given),
// 0 gives 1.0 and 1.0, every other code the factors of DIN 1045-1.
void Partial_Factors(int code, double f_ck, int situation, double* gamma_c, double* gamma_s,
                     const EC2Parameters* block);
// The factor of plain concrete (1.8 / 1.55 / 1.2 value / 1.0 by situation, raised for high
// strengths); the value itself for a strength above 549.5.
double Plain_Concrete_Factor(int situation, double f_ck, double value);
// The admissible x/d of the set's first concrete item; a value below 0.001 or above the limit
// gives the limit, any other the value. A set of DIN 1045 (7.88) or without items gives the
// value.
double Relative_Depth_Limit(const MaterialSet* set, double value);
// 2.6749687014126984 for kind 0, else 2.5 (flag set) or 3.0.
double Law_Constant(int kind, int flag);
// 40000 (1 − e^(−x / 2.7)).
double Exponential_Approach(double x);
