// The check of the local stresses under a wheel or another transverse load at one place of a
// girder for one load combination: at the loaded flange (the local compression of the web under
// the load, or the bending of a flange outstand, superposed with the global normal and shear
// stresses and the web bending stress from flange torsion), or at the bottom flange that carries
// an underslung crane (its resistance to the wheel load, or the superposed stresses at its points
// 0, 1 and 2). Forces in N, lengths in mm, stresses in N/mm².
//
// The caller fills the record with the section, stresses and resistances, runs the check and
// reads the utilisations back. Every utilisation within 0.001 of 1 counts as exactly 1; a stress
// counts as present when its magnitude exceeds 0.001.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/profile_record.h"

// Modes and variants.
inline constexpr int kLocalLoadedFlange = 0;
inline constexpr int kLocalBottomFlange = 1;
inline constexpr int kBottomFlangeResistance = 1;  // mode 1
inline constexpr int kBottomFlangePoints = 2;      // mode 1

struct LocalStressCheck {
  std::int32_t local_shear;  // 1: a local shear stress τ_oxz = 0.2·σ_oz goes with σ_oz
  ProfileRecord girder;      // t_w, t_fo, b_fu, t_fu and the corner sizes are read
  std::int32_t mode;         // 0 loaded flange, 1 bottom flange under an underslung crane
  double load;               // F_z,Ed, downward positive
  double sigma_x;            // σ_x,Ed, global normal stress at the place
  double sigma_rd;           // σ_Rd
  // Mode 0: 1 the local stresses are checked, 0 they only enter the equivalent stress; mode 1:
  // 1 bottom-flange resistance, 2 stresses at the points 0 to 2.
  std::int32_t variant;
  double load_length;        // mode 0: s_w (web form) or s_s' (flange form)
  double tau_xz;             // τ_xz,Ed, global shear stress at the place
  double tau_rd;             // τ_Rd
  double load_distance;      // n, of the wheel load from the edge of the bottom flange
  double effective_length;   // l_eff of the bottom flange
  double sigma_x_at[3];      // σ_x,Ed(i)
  double tau_at[3];          // τ_Ed(i)
  double sigma_ux_at[3];     // σ_ux,Ed(i), local longitudinal bending stress
  double sigma_uy_at[3];     // σ_uy,Ed(i), local transverse bending stress
  double sigma_t;            // σ_T,Ed, web bending stress from the torsion of the loaded flange
  std::int32_t flange_form;  // mode 0: 0 web form (σ_oz), 1 flange form (σ_oy of an outstand)
  // Results.
  double u_local;
  double u_local_shear;
  double u_normal;
  double u_shear;
  double u_equivalent;
  double u_at[3];
  double u_max;  // mode 1 variant 1: F_z,Ed/F_z,Rd; -1 when the check was not possible
};

// local_shear 1, variant 1, the girder initialised, everything else 0; gives 0.
int Init_Local_Stress_Check(LocalStressCheck* check);
// Runs the check that mode, variant and flange form select and prints its derivation by the
// detail level (2 and above with formulas, 1 compact, 0 or below the verdict lines only). Gives 0;
// 1 when the check is not possible (a resistance, load length, web or flange thickness, the lever
// arm m or F_z,Rd not above 0.001, or |σ_x,Ed| not below σ_Rd at the bottom-flange resistance:
// a red line naming it, u_max -1) or when an equivalent-stress square comes out negative (a red
// line, u_max 0).
int Check_Local_Stresses(LocalStressCheck* check, std::FILE* print_list, int level);
