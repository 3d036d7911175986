// Everything one weld check needs and leaves behind: the weld, the two parts it joins, an
// optional filler plate, the design forces in one of three forms, the switches of method and
// checking, the partial factors, and the results.
//
// Units inside the record: lengths in mm, forces in N, moments in N·m, forces per unit length in
// N/m (printed in kN/m), stresses in N/mm². Index "s" marks directions perpendicular to the weld
// axis, "p" parallel to it (σ_s, τ_s, τ_p stand for σ⊥, τ⊥, τ∥ of EN 1993-1-8 4.5.3.2).
#pragma once

#include <cstdint>

#include "connections/weld.h"
#include "sections/plate_record.h"
#include "sections/safety_factors.h"

// Flags.
inline constexpr int kWeldSkipThroatChecks = 0x4;  // no throat, part and load-carrying length rule
inline constexpr int kWeldDirectional = 0x8;       // directional method; clear: simplified method
inline constexpr int kWeldCalculateNothing = 0x10;
inline constexpr int kWeldEccentricity = 0x20;  // the eccentricity of a one-sided weld counts
inline constexpr int kWeldNoVerdictMarks = 0x40;  // comparison lines without ok / not ok

// Force modes.
inline constexpr int kWeldInternalForces = 0;  // N, M, V on the attached part
inline constexpr int kWeldForcesPerLength = 1;  // forces per unit length at the weld root
inline constexpr int kWeldStresses = 2;         // stresses on the throat

// Result flag bits.
inline constexpr int kWeldNotVerified = 0x1;  // input error or a required throat not met
inline constexpr int kWeldCalculationFailed = 0x2;

struct WeldConnection {
  Weld weld;
  std::int32_t side;  // 0 welds on both faces; 1 or 2 one weld on face 1 or face 2
  PlateRecord plate_1;  // the part along which the weld runs (t1); gives f_u and β_w
  PlateRecord plate_2;  // the attached part (t2): lever arm of M_p,Ed, eccentricity of one weld
  std::int32_t filler;  // 1: a filler plate between the parts (fillet welds)
  double t_p;           // filler plate thickness
  std::int32_t flags;
  std::int32_t force_mode;
  double N_Ed;    // normal force in the attached part
  double M_p_Ed;  // moment about the weld axis, over t2
  double M_s_Ed;  // moment in the plane of the weld line, over l_eff
  double V_p_Ed;  // shear force along the weld
  double V_s_Ed;  // shear force across the weld
  double F_sigma_s;  // force per length normal to the throat (input in force mode 1)
  double F_tau_s;    // in the throat section, across the weld
  double F_tau_p;    // in the throat section, along the weld
  double sigma_s;    // stresses on the throat (input in force mode 2)
  double tau_s;
  double tau_p;
  double F_resultant;  // resultant force per length (input in mode 1, result in 0, derived in 2)
  double sigma_w_Ed;   // resultant stress F_w,Ed / a (input in force mode 2)
  std::int32_t document_int;  // kept for the connection document; no check reads them
  double document_value;
  std::int32_t document_print_mode;
  std::int32_t common_material;  // the connection document prints the plates without material
  std::int32_t forces;          // 1: design forces given, the weld is verified against them
  std::int32_t summary;         // 1: the check ends with the largest utilisation and the verdict
  std::int32_t skip_input_check;
  SafetyFactors* factors;  // the caller's; only γ_M2 (and γ_M0 of a butt weld) are read

  // Results.
  double l_eff;
  std::int32_t result_flags;
  double sigma_1w_Ed;  // (σ_s² + 3 (τ_s² + τ_p²))^½
  double sigma_2w_Ed;  // |σ_s|
  double f_1w_d;       // f_u / (β_w γ_M2)
  double f_2w_d;       // 0.9 f_u / γ_M2
  double F_w_Ed;       // resultant force per length used in the check
  double F_w_Rd;       // design resistance per length
  double f_vw_d;       // design shear strength
  double A_w;          // effective area of a plug weld (mm²)
  double a_erf;        // required throat with a filler plate
  double U_max;        // largest utilisation; -1 after an error
};

// The weld as Init_Weld leaves it, both plates through Init_Plate, every other field 0 or null.
void Init_Weld_Connection(WeldConnection* connection);
