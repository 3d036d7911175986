// A weld seen as a line cross-section: the plate it is welded onto, the profile, the weld kind and
// sizes of up to 20 weld lines, the internal forces, and the largest utilisation found so far with
// the stresses and strengths that belong to it. Forces in N, moments in N·mm, lengths in mm.
//
// The fields behind the internal forces' switch and the results beyond the governing point are
// those of the weld-line section check, which keeps them.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/material_record.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"

inline constexpr int kWeldLineCount = 20;

struct WeldLineSection {
  double gamma_M2;
  PlateRecord plate;  // the part the welds run along
  double theta;       // opening angle of the welds, 90 after initialisation
  std::int32_t kind;  // as the kind of a weld
  std::int32_t full_penetration;
  std::int32_t ends_not_full_size;  // 1: the ends are deducted (the weld's full length is off)
  std::int32_t section_switch;      // kept for the section check (tip welds not placed)
  ProfileRecord profile;
  double a[kWeldLineCount];           // throats
  double l[kWeldLineCount];           // lengths; 0.1 or less: full length
  std::int32_t n[kWeldLineCount];     // weld numbers
  std::int32_t butt[kWeldLineCount];  // butt flags of the positions
  std::int32_t all_round;
  std::int32_t shear_model;  // 0 conventional, 1 own stiffness, 2 full stiffness
  std::int32_t skip_length_check;
  std::int32_t skip_input_check;  // passed to the connection's skip-input-check switch
  std::int32_t symmetry;
  double contact_share;  // compression-contact share, at most 0.75
  std::int32_t verification;
  std::int32_t internal_forces;  // 1: internal forces (directional method); 0: a given stress
  double N_Ed, M_y_Ed, M_z_Ed, V_y_Ed, V_z_Ed, M_x_Ed;
  double U_max;  // largest utilisation of the load cases so far
  double U_position[kWeldLineCount];
  // At the governing point.
  double sigma_perp, tau_perp, tau_par;
  double sigma_1w_Ed, f_1w_d, sigma_2w_Ed, f_2w_d;
  double sigma_w_x, tau_w_y, tau_w_z;
  double F_w_Ed, F_w_Rd;
  // Per line: the largest and smallest σ_w,x, the largest τ_w,y and τ_w,z.
  double sigma_x_max[kWeldLineCount], sigma_x_min[kWeldLineCount];
  double tau_y_max[kWeldLineCount], tau_z_max[kWeldLineCount];
};

// Init_Profile, Init_Plate, θ = 90, every other field 0 (γ_M2 and U_max among them). Gives 0.
int Init_Weld_Line_Section(WeldLineSection* section);
struct SafetyFactors;
struct WeldConnection;

// Prepares a weld connection for a weld of the section: the cleared factors with the section's
// γ_M2 (the connection refers to them), the section's weld kind, penetration, opening angle and
// end switch, plate 1 a copy of the section's plate, plate 2 with a copy of the given material.
void Init_Weld_Line_Connection(const WeldLineSection* section, const MaterialRecord* material_2,
                               SafetyFactors* factors, WeldConnection* connection);
// Verifies one weld of the section for one set of values: throat a, thickness t2 of the attached
// part with its material, and c: the weld length with internal forces (directional method), else
// the resultant stress σ_w,Ed (simplified method). A utilisation above the kept one replaces it
// with its strengths. 0 at once for a null record, c or a below 0.001; 1 for t2 below 0.001 and
// when the check failed (the kept values stay).
int Calc_Weld_Line_Load_Case(WeldLineSection* section, double a, double t2, double c,
                             const MaterialRecord* material_2, std::FILE* print_list, int detail);
