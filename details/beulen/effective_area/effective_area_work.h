// The working values that the phases of the effective cross-section method share during one
// check: the work section, its gross values and stresses, the effective flange areas, η_1 and the
// flags. Internal to the method.
#pragma once

#include <cstdio>

#include "details/beulen/panel/indented_block.h"
#include "details/beulen/panel/buckling_panel.h"
#include "sections/profile_record.h"
#include "sections/web_shear_stress.h"

struct _EffectiveAreaWork {
  BucklingPanel* panel;
  std::FILE* list;
  int detail;
  int sketches;
  double sketch_scale;
  int additional;
  bool shown;  // a print list and a detail above 0
  double gamma;             // γ_M1 with the stability option, else γ_M0
  const char* gamma_index;  // "1" or "0"
  int normal_load;
  int shear;
  double N, M;  // M about the centroid of the stiffened gross section
  double V_use;
  ProfileRecord section;  // the work section: shear lag and effective flange widths
  double c_o, c_u;        // corner sizes at the top and bottom of the web
  double A, z_s, y_s, I_y;  // gross values after shear lag
  WebShearStress web;       // the web's elastic τ under V_z, with its derivation for the print
  double A_v;               // V_z/τ of the web's elastic shear
  double sigma_o, sigma_u, tau, sigma_z;
  double b_f1, b_f2, A_st1, A_st2;  // effective flanges for shear and the flange moment
  double eta_1;
  double delta_M;  // accumulated moment shift of the effective centroid
  // The effective section: A_eff and the shift e_N of its centroid (downwards positive) of the
  // pass under N (alone, with separate values), the moduli W_eff at the mid-planes of the top and
  // the bottom flange of the pass under M (alone, with separate values).
  bool effective_formed;
  double A_eff, W_eff_o, W_eff_u, e_N;
  // The second moment of area and the centroid of the effective section under M (of the pass
  // under M alone, with separate values), and the largest class of its plates under the forces of
  // the combination, which decided their reduction.
  double I_eff, z_s_eff;
  int formed_class;
  int error;
  int preconditions;
};

inline bool _Is_Box(int type) { return type == kRectangularHollow || type == kBoxGirder; }
inline bool _Is_Closed_Stiffener(int type) {
  return type == kCProfile || type == kUProfile || type == kTrapezoid;
}

// The effective cross-section and η_1 (the normal-load flag must be set). Gives 0, or 1 on an
// error (the error flag is then set).
int _Calc_Effective_Section(_EffectiveAreaWork& w);
// Flange-induced buckling and the transverse stiffeners under the web's edge stresses, printed
// into the list given (or not at all).
void _Check_Web_Preconditions(_EffectiveAreaWork& w, double sigma_1, double sigma_2,
                              std::FILE* print_list, int detail);
// Shear buckling with its interaction, the transverse load with its interactions.
void _Check_Shear_And_Transverse_Load(_EffectiveAreaWork& w);
// The total U into the panel, printed; gives the method's result.
int _Finish_Effective_Area_Method(_EffectiveAreaWork& w);

// Copies of the panel's three stiffener blocks whose stiffener walls are thinned by the smallest
// ratio of effective to gross stiffener area in the zones of each block (the effective
// stiffeners of the effective cross-section); `keep_web` leaves the web block gross.
void _Effective_Stiffener_Blocks(const BucklingPanel& panel, PanelStiffenerBlock* blocks,
                                 bool keep_web);
