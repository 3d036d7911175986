// Cross-section classes of EN 1993-1-1 Table 5.2 and EN 1999-1-1 Table 6.2: the material factor
// ε, the elastic stress distribution over the compression parts of a profile, the class of one
// part from its c/t, and the class of a whole profile with the comparisons that the checks make.
//
// Loads: N in N, compression positive; M_y and M_z in Nmm. With the profile's axes (y to the right,
// z downwards) a positive M_y compresses the fibres below the centroid and a positive M_z those
// left of it. Stresses come back compression positive, in N/mm².
//
// α describes the stress over a part from σ_1 at its more compressed edge and σ_2 at the other:
// α = σ_1/(σ_1 − σ_2), the compressed fraction of the width from the more compressed edge (above 1
// when both edges are compressed; ψ = 1 − 1/α). α = 1000: uniform compression; α = 0: no compressed
// edge. For an outstand a negative α means that the supported edge is the more compressed one
// (the free edge in tension or less compressed). The classes 1 and 2 take the compressed share of
// the plastic distribution instead (sections/plastic_shares.h).
#pragma once

#include <cstdio>

#include "sections/material_record.h"
#include "sections/profile_record.h"

// Part kinds of Check_Part_Slenderness.
inline constexpr int kInternalPart = 0;
inline constexpr int kOutstandPart = 1;
inline constexpr int kCircularHollowPart = 2;
inline constexpr int kAngleFirstCondition = 3;   // h/t
inline constexpr int kAngleSecondCondition = 4;  // (b + h)/2t

inline constexpr double kUniformCompression = 1000.0;

// ε = √(235/f_y · E/210000); 0 for f_y below 0.001 (nothing printed), E below 0.001 taken as
// 210000. With a print list it writes "¥ = (235/f_y·E/210000)^0.5 = ε" (the E part only when E
// differs from 210000), without a line end.
double Calc_Epsilon(double f_y, double E, std::FILE* print_list);

// α and σ_1 of the top flange, the bottom flange and the web under N, M_y and M_z, from the
// profile's section values; every given output starts at 0 (α web and σ top must be given). N
// alone gives α = 1000 and σ = N/A everywhere (a tensile N α = 0). With moments and a print list
// it writes that α is determined elastically. Gives 0, or 1 when the section values do not allow
// stresses (A below 0.001 mm², or I_y·I_z − I_yz² not above 0): the outputs then stay 0.
//
// Kept: the channel's web runs to the outer face of the lower flange (t_fu is 0 after the check).
int Calc_Stress_Ratio_Psi(const ProfileRecord* profile, double* alpha_top, double* alpha_bottom,
                          double N, double M_y, double M_z, double* alpha_web, double* sigma_top,
                          double* sigma_bottom, double* sigma_web, std::FILE* print_list);

// The class of one compression part of steel by EN 1993-1-1 Table 5.2, the one rule that every
// road takes: c_t_eps = (c/t)/ε; alpha: the compressed share of the plastic stress distribution,
// counted from the more compressed edge (0 … 1), for the classes 1 and 2; psi = σ_2/σ_1 of the
// elastic distribution (1: uniform compression) for class 3; relief: the factor of EN 1993-1-1
// 5.5.2(9) on the class-3 limit (1: none). A ratio at a limit belongs to the lower class.
// - internal part (sheet 1): class 1 396/(13α − 1) for α > 0.5, else 36/α; class 2 456/(13α − 1),
//   else 41.5/α; class 3 42/(0.67 + 0.33ψ) for ψ > −1, else 62·(1 − ψ)·√(−ψ);
// - outstand (sheet 2): class 1 9/α and class 2 10/α with the tip in compression, 9/(α√α) and
//   10/(α√α) with the tip in tension (the supported edge the more compressed one); class 3 14
//   under uniform compression, else 21·√k_σ with k_σ of EN 1993-1-5 Table 4.2.
// The limits are in units of ε; an α of 0 (the part in tension in the plastic distribution)
// leaves the classes 1 and 2 unbounded.
struct PartClass {
  int cls = 0;
  double class1 = 0.0, class2 = 0.0, class3 = 0.0;  // the class-3 limit with the relief
  double class3_plain = 0.0;                        // the class-3 limit without it
  double k_sigma = 0.0;  // of an outstand under a stress gradient, else 0
};
PartClass Internal_Part_Class(double c_t_eps, double alpha, double psi, double relief = 1.0);
PartClass Outstand_Part_Class(double c_t_eps, double alpha, double psi, bool tip_in_tension,
                              double relief = 1.0);

// The relief of EN 1993-1-1 5.5.2(9): √(f_y/(γ_M0·σ_com,Ed)), σ_com,Ed the largest compressive
// stress of the part under all the forces of the combination at once; 1 (none) for σ_com,Ed up to
// 0.001, γ_M0 not above 0 or a factor not above 1. None is taken where the stability of the
// member is checked by EN 1993-1-1 6.3 (5.5.2(10)): the callers then pass no stress.
double Class_Three_Relief(double f_y, double gamma_M0, double sigma_com_Ed);

// The stress state of a part as the classes take it: α and σ_1 of the elastic distribution (as
// Calc_Stress_Ratio_Psi gives them) and the compressed share of the plastic one, counted from the
// same edge.
struct PartStresses {
  double alpha = 0.0, sigma = 0.0, alpha_plastic = 0.0;
};
// The stress states of the top flange, the bottom flange and the web under N, M_y and M_z, the
// plastic shares from the distribution of sections/plastic_shares.h over the profile's plates at
// its current f_y; the other outputs as Calc_Stress_Ratio_Psi. Every given output starts at 0.
int Calc_Part_Stresses(const ProfileRecord* profile, double N, double M_y, double M_z,
                       PartStresses* top, PartStresses* bottom, PartStresses* web,
                       std::FILE* print_list);

// The class 1 to 4 of one part (0: not classified: c/t/ε below 0.001 or α below 0.01) from its
// c/t, α and material; steel internal parts and outstands by Internal_Part_Class and
// Outstand_Part_Class with the plastic share `alpha_plastic` (counted from the edge α counts
// from; 1 under uniform compression) and ψ = 1 − 1/α. With σ_com,Ed and γ_M0 (steel, both above
// 0, γ_M0·σ_com,Ed below f_y) the class-3 limit is raised by √(f_y/(γ_M0·σ_com,Ed)). With a
// utilisation class above 0 the utilisation (c/t)/(max c/t) against that class (3 for 4) goes to
// `utilisation`. The derivation is printed at print level 1 or more. The unwelded flag matters
// for aluminium only.
int Check_Part_Slenderness(const MaterialRecord* material, int part_kind, int unwelded,
                           double c_t, double alpha, double alpha_plastic, double sigma_com_Ed,
                           double gamma_M0, int utilisation_class, double* utilisation,
                           std::FILE* print_list, int print_level, const char* part_name);

// The class of the profile under N, M_y, M_z: the largest class of its parts (flanges, web, legs,
// overhangs), printed under "Querschnittsklasse" at print level 2 or more; the parts' classes go
// to the top, bottom and web slots, the largest utilisation against the utilisation class to
// `utilisation`. 0 without compression and moments, for a descriptor profile and the trapezoid;
// −1 for type 0 and unknown types, and when the section values allow no stresses (then, with a
// print list, "Querschnittswerte nicht ermittelbar"); the slots are then left as they were.
// ignore_gamma_M0: no raising of the class-3 limits; standard_E: ε with E = 210000.
int Classify_Section(const ProfileRecord* profile, double N, double M_y, double M_z,
                     double gamma_M0, int ignore_gamma_M0, int standard_E, int* class_top,
                     int* class_bottom, int* class_web, int utilisation_class, double* utilisation,
                     std::FILE* print_list, int print_level, const char* text);

// A plate part c × t under uniform compression N (kind 0 or 1, unwelded): its class; 0 for c or t
// below 0.001.
int Classify_Plate_Part(int part_kind, double c, double t, const MaterialRecord* material,
                        double N, double gamma_M0, std::FILE* print_list, int print_level);
// 1 when the outstand stiffener plate c × t under N is above class 3, else 0 (printed as the
// condition "Steifen nicht beulgefährdet").
int Check_Stiffener_Class(double c, double t, const MaterialRecord* material, double N,
                          double gamma_M0, std::FILE* print_list, int print_level);

// Methods: 0 "Elastisch-Elastisch" (class 3 allowed), above 0 "Elastisch-Plastisch" (class 2);
// a negative method or a descriptor profile gives 0 at once. A profile without a class (−1, type 0
// included) counts as exceeded.
int Check_Profile_Class_For_Method(const ProfileRecord* profile, int method, double N, double M_y,
                                   double M_z, double gamma_M0, std::FILE* print_list,
                                   int print_level);
int Classify_Profile_Class_For_Method(const ProfileRecord* profile, int method, double N,
                                      double M_y, double M_z, double gamma_M0, int ignore_gamma_M0,
                                      int standard_E, std::FILE* print_list, int print_level);
double Section_Class_Utilisation(const ProfileRecord* profile, int method, double N, double M_y,
                                 double M_z, double gamma_M0, int ignore_gamma_M0, int standard_E,
                                 std::FILE* print_list, int print_level);
int Check_Web_Class_For_Method(const ProfileRecord* profile, int method, double N, double M_y,
                               double M_z, double gamma_M0, std::FILE* print_list,
                               int print_level);

// 1 when h_p/t_p > 72·ε/η + 0.001 (η of the active national annex, 1.0 without one).
int Check_Shear_Buckling_Slenderness(double h_p, double t_p, double f_y, double E,
                                     std::FILE* print_list, int print_level);

// The outstand of the narrower flange without fillets or welds: (b_fo − t_w − max(b_fo − b_fu,
// 0))/2, never below 0.
double Flange_Outstand_Width(const ProfileRecord* profile);
// 1 for a parametric I-like profile whose flange is narrower than 3·t_w plus its two root radii
// or weld legs, else 0.
int Flanges_Too_Narrow(const ProfileRecord* profile);
