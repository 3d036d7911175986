// The EN 1992 part of a national annex: partial factors, reduction and detailing factors, cover
// values and rule choices of EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges).
//
// Form selectors take 1 (the value is a plain number) or 2 (the value is the factor of the
// standard's formula, e.g. ν = 0.6 (1 − f_ck/250)); 2 is recommended everywhere. Cover values
// are in cm, all other values are factors without unit.
#pragma once

#include <cstdio>

inline constexpr int kEC2RecordVersion = 20;
inline constexpr int kEC2ExposureClasses = 12;  // "---", "X0 ", "XC1" .. "XS3"
inline constexpr int kEC2Roughnesses = 4;       // "verzahnt", "rau", "glatt", "sehr glatt"
inline constexpr int kEC2Situations = 4;        // persistent and transient, fatigue, earthquake,
                                                // accidental

struct EC2Parameters {
  int variant;  // 1: German national annex; copied from the set on loading
  int version;  // 20 for records made here, else the version of the part read
  // Fixed texts: set by the default routines, copied, never stored in a file.
  char exposure_names[kEC2ExposureClasses][5];
  char roughness_names[kEC2Roughnesses][11];
  char situation_names[kEC2Situations][21];

  // EN 1992-1-1
  double c_min_dur[kEC2ExposureClasses];      // 4.4.1.2(5), cm
  double delta_c_dur_gamma[kEC2ExposureClasses];  // 4.4.1.2(6), cm
  double gamma_c[kEC2Situations];             // 2.4.2.4(1)
  double gamma_s[kEC2Situations];
  double gamma_c_ser, gamma_s_ser;            // 2.4.2.4(2)
  double delta_c_dev;                         // 4.4.1.3(1)P, cm
  double delta_c_dur_st;                      // 4.4.1.2(7), cm
  double delta_c_dur_add;                     // 4.4.1.2(8), cm
  double alpha_cc, alpha_ct;                  // 3.1.6(1)P, (2)P
  double alpha_cc_pl, alpha_ct_pl;            // plain concrete 12.3.1(1)
  double alpha_lcc, alpha_lct;                // lightweight concrete 11.3.5(1), (2)
  double gamma_cE;                            // 5.8.6(3)
  double as_min_beams;                        // 9.2.1.1(1), factor of f_ctm/f_yk b_t d
  double as_min_columns;                      // 9.5.2(2), factor of N_Ed/f_yd
  double as_vmin_walls;                       // 9.6.2(1), factor of A_c
  double as_min_lower_beams;                  // 9.2.1.1(1), on b_t d
  double as_min_lower_columns;                // 9.5.2(2), on A_c
  double k_redistribution[6];                 // k_1 .. k_6 of 5.5(4)
  double further_factor;                      // stored, compared and copied; read by nothing
  double C_Rd_c;                              // 6.2.2(1)
  double v_min;                               // 6.2.2(1), divided by γ_c in use
  double k1_shear;                            // 6.2.2(1)
  double nu_shear;                            // 6.2.2(6)
  double nu_torsion;                          // 6.3.2(4)
  double C_lRd_c;                             // 11.6.1(1)
  double v_l_min;                             // 11.6.1(1)
  double k_l1;                                // 11.6.1(1)
  double nu_l_shear, nu_l_torsion;            // 11.6.1(2)
  double cot_theta_min, cot_theta_max;        // 6.2.3(2)
  double nu_1;                                // 6.2.3(3)
  double nu_1l;                               // 11.6.2(1)
  double alpha_cw;                            // 6.2.3(3)
  double k_flange;                            // 6.2.4(6)
  double roughness_c[kEC2Roughnesses];        // 6.2.5(1)
  double roughness_mu[kEC2Roughnesses];
  double roughness_nu[kEC2Roughnesses];
  double rho_w_min;                           // 9.2.2(5), factor of f_ck^1/2 / f_yk
  double cot_theta_f_tension, cot_theta_f_compression;  // 6.2.4(4)
  double k_p;                                 // plain concrete 12.6.3(2)
  double k3_crack, k4_crack;                  // 7.3.4(3)
  double k1_fatigue;                          // 6.8.7(1)
  double gamma_F_fat;                         // 6.8.4(1)
  double K_system[5];                         // 7.4.2(2): Einfeld .. Kragträger
  double k1_bar_spacing;                      // 8.2(2)
  double beta_1;                              // 9.2.1.2(1)
  double beta_2;                              // 9.2.1.4(1)
  double theta_0_denominator;                 // 5.2(6): θ_0 = 1/value
  // EN 1992-1-2
  double gamma_M_fi;                          // 2.3(2)
  double lambda_c_interpolation;              // 3.3.3(1), between λ_cu and λ_co
  double k_high_strength, k_m_high_strength;  // 6.4.2.1(3), 6.4.2.2(2)
  double lambda_lim;                          // 5.8.3.1(1), divided by n^1/2 in formula form
  // EN 1992-2
  double bridge_gamma_c[kEC2Situations];
  double bridge_gamma_s[kEC2Situations];
  double bridge_alpha_cc, bridge_alpha_ct;    // 3.1.6(101)P, (102)P
  double bridge_C_Rd_c, bridge_v_min, bridge_k1_shear;  // 6.2.2(101)
  double bridge_cot_theta_min, bridge_cot_theta_max;  // 6.2.3(2)
  double bridge_alpha_cw, bridge_nu_1;        // 6.2.3(103)
  double bridge_k1_fatigue;                   // 6.8.7(101)
  double bridge_stress_limits[5];             // k_1 (7.2(102)), k_2 .. k_5 (7.2(3))
  double bridge_as_min_columns, bridge_as_min_lower_columns;  // 9.5.2(2)
  double r_sup_pretensioned, r_sup_posttensioned;  // 5.10.9(1)P
  double r_inf_pretensioned, r_inf_posttensioned;

  // Form selectors (1 or 2) and choices.
  int sel_as_min_beams, sel_as_min_columns, sel_as_vmin_walls;
  int sel_k2, sel_k4, sel_v_min, sel_nu, sel_v_l_min, sel_nu_l, sel_nu_1, sel_nu_1l;
  int sel_rho_w_min;
  int thermal_conductivity;  // 1: upper or lower limit as a design option; other: interpolation
  int steel_class;           // EN 1992-1-2 3.2.3(5): 0 class N, 1 class X
  int high_strength_class;   // EN 1992-1-2 6.1(5): 1 to 3
  int sel_lambda_lim;
  int bridge_sel_as_min_columns, bridge_sel_v_min, bridge_sel_nu_1;

  // Stored, read and written; no operation gives them a meaning.
  double reserved_line9;
  double reserved_line4;
  int reserved_int;          // valid 0, 1, 2
};

// The recommended values: variant 0, version 20, the name lists, reserved values 0.
void Default_EC2_Parameters(EC2Parameters* record);
// Norm code 4 or 21 (EN 1992-1-1, EN 1992-2): the recommended values; any other code the older
// national values (the roughness values following the concrete edition). The bridge stress
// limits and prestress factors keep their recommended values in both.
void Default_EC2_By_Type(int norm_code, EC2Parameters* record);
// Copy_EC2_Fields when both are given.
void Copy_EC2_Parameters(EC2Parameters* destination, const EC2Parameters* source);
// Every field but the version and the two reserved doubles.
void Copy_EC2_Fields(EC2Parameters* destination, const EC2Parameters* source);
void Set_EC2_Variant(EC2Parameters* record, int variant);
// 0 equal, 1 different: a missing record differs; a record of version 0 or less equals every
// record; otherwise the variant, the selectors, the reserved int and every double but the
// reserved ones (within 0.0001) must agree.
int Compare_EC2_Parameters(const EC2Parameters* a, const EC2Parameters* b);
// Writes the part (the lines after "#EC2"); gives the result of the last write (negative at the
// first failed one), 0 when either is missing.
int Write_EC2_Parameters(std::FILE* stream, const EC2Parameters* record);
// Reads the part over the recommended values by its version, adjusts older parts and checks the
// selectors (not repairing them). Gives the count of invalid selectors, -1 when a value did not
// convert (the values read so far stay, the rest keep the defaults, the version stays 20), 0
// when either is missing.
int Read_EC2_Parameters(std::FILE* stream, EC2Parameters* record);
// Sets γ_M,fi to 1.0 (with the variant also k and k_m of high-strength concrete in fire), then
// counts the selectors and choices out of range; with the repair flag they are set to 2 (form
// selectors), 1 (reserved int, high-strength class) or 0 (steel class). 0 for no record.
int Check_EC2_Selectors(EC2Parameters* record, int repair);
