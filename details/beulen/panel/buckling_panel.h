// The work record of one plate-buckling check (one load combination or one given stress state),
// the longitudinal stiffeners of one of its plates, and the input record of the patch-loading
// resistance of a web.
//
// The buckling load-case driver builds a BucklingPanel for every check, initialises it, fills the
// input fields from the position and hands it to one of the two methods, which write the results
// back. Lengths in mm, forces in N, moments in Nmm, stresses in N/mm²; compression positive in
// the load fields.
#pragma once

#include <cstdint>

#include "sections/plate_record.h"
#include "sections/profile_record.h"

inline constexpr int kPanelDistanceCount = 200;  // stiffeners of one plate
inline constexpr int kPanelSubpanelCount = 201;  // subpanels: one more than stiffeners

// Plates of a panel: the web and, for box girders only, the two flanges.
inline constexpr int kPanelWeb = 0;
inline constexpr int kPanelTopFlange = 1;
inline constexpr int kPanelBottomFlange = 2;

// The equal longitudinal stiffeners of one plate. Subpanel 0 lies between the plate edge and
// stiffener 1, subpanel n between stiffener n and the opposite edge, whose width is the plate
// width less the sum of all distances.
struct PanelStiffenerBlock {
  std::int32_t count;
  ProfileRecord section;
  // [0]: distance of the first stiffener from the plate edge (web: from the underside of the top
  // flange; flange: from the inner face of the web); [j]: spacing of stiffeners j − 1 and j.
  double distances[kPanelDistanceCount];
  std::int32_t side;  // 0 one-sided right, 1 one-sided left, 2 both sides
  // Running numbers of the stiffeners, [j] = j + 1, the entry after the last n + 1.
  std::int32_t numbers[kPanelSubpanelCount];
  double subpanel_alpha_cr[kPanelSubpanelCount];  // of subpanel i, from the eigenvalue tool
};

// The ineffective zones of one plate, per subpanel i: the zone's width, the position of its
// centre (from the plate edge where the block's distances start) and the effective area A_st,eff
// of stiffener i + 1, which closes the subpanel (0 after the last stiffener). Zero width: the
// subpanel is fully effective.
struct PanelZones {
  double width[kPanelSubpanelCount];
  double centre[kPanelSubpanelCount];
  double stiffener_area[kPanelSubpanelCount];
};

struct BucklingPanel {
  ProfileRecord girder;  // web height h_w = h − t_fo − t_fu
  double a;              // panel length (distance of the transverse stiffeners)
  std::int32_t end_post;  // 0 none, 1 rigid, 2 non-rigid
  double L_e;             // effective length for shear lag; 0: no shear lag
  std::int32_t location;  // 0 span, 1 intermediate support, 2 girder end
  double c;               // distance of the load from the free end (location 2)
  double N;               // axial force, compression positive (−N_Ed)
  // −M_y,Ed: with z downwards from the top, σ(z) = N/A + M·(z − z_s)/I_y, so a positive M
  // compresses the bottom edge.
  double M;
  double V;    // |V_z,Ed|
  double M_z;  // −M_z,Ed; reduced stress method under biaxial loading only
  double V_y;  // |V_y,Ed|; biaxial only
  double M_x;  // M_x,Ed; biaxial only
  // 1: N, M, V refer to the centroid of the unstiffened girder, and the method moves M to the
  // centroid of the stiffened gross section; 0: to the stiffened section already.
  std::int32_t forces_on_unstiffened_axis;
  std::int32_t biaxial;  // reduced stress method only
  double gamma_M0;
  double gamma_M1;
  PanelStiffenerBlock blocks[3];  // web, top flange, bottom flange (flanges: box girder only)
  std::int32_t transverse_stiffener;
  ProfileRecord transverse_section;
  std::int32_t iteration_limit;            // 10, or 0 for "keine Iteration"
  std::int32_t stability_to_1_1;           // stability to EN 1993-1-1, 6.3: resistances by γ_M1
  std::int32_t separate_effective_values;  // A_eff from compression, W_eff from bending alone
  std::int32_t factor_source;              // 0 EN 1993-1-5, 1 eigenvalue tool, 2 given α_cr
  std::int32_t combined_loading;
  std::int32_t orthotropic[3];  // per block, only with three or more stiffeners
  double given_alpha_cr[3];     // per block; with combined loading the tool's α_cr lands here
  std::int32_t suppress_local_buckling;
  std::int32_t load_on_bottom_flange;
  double F_z_Ed;  // transverse (wheel) load; 0: none
  double s_s;     // stiff bearing length
  double a_R;     // distance of two single loads; 0: one load
  std::int32_t given_stress_rows;
  double sigma_o, sigma_u, tau, sigma_z;  // a given stress state (reduced stress method)
  // η_1 plate buckling, η_3 shear buckling, shear with bending and axial force, η_2 transverse
  // load, transverse load with bending, transverse load with shear; 0 not checked, −1 not
  // computable.
  double results[6];
  double U;  // the governing value of the results
  std::int32_t precondition_flags;
  PanelZones zones[3];
  std::int32_t skip_precondition_checks;
  std::int32_t class4_only;
  double flange_radius;  // curved compression flange; 0 straight
};

// The input of the patch-loading resistance of one web.
struct PatchLoadPanel {
  std::int32_t location;  // as in BucklingPanel
  PlateRecord* web;       // t_w, h_w, a and the girder's material at the lowest thickness range
  double b_f;             // effective width of the loaded flange
  double t_f;
  double s_s;
  double c;
  double a_R;  // 0: single load
  double F_z_Ed;
  double gamma_M1;
  PanelStiffenerBlock* stiffeners;  // the web's longitudinal stiffeners, or none
  double b_1;  // clear distance from the loaded flange to the nearest stiffener
  double b_2;  // clear distance between the first and second stiffener from the loaded flange
  double given_alpha_cr;
  double l_eff;
  std::int32_t factor_source;
};

// A force or moment of the panel (N, M, M_z: compression and a compressed bottom edge positive)
// in the sign convention of the load list, in which the print list shows the combination's
// forces: N_Ed = −N, M_y,Ed = −M, M_z,Ed = −M_z.
inline double Input_Sign(double panel_value) { return -panel_value; }

// Every field 0, the five profiles initialised. Gives 0.
int Init_Buckling_Panel(BucklingPanel* panel);
// Every field 0, pointers none. Gives the record.
PatchLoadPanel* Clear_Patch_Load_Panel(PatchLoadPanel* record);
void Copy_Panel_Stiffener_Block(const PanelStiffenerBlock* source, PanelStiffenerBlock* target);
// A plate t × b × a of the material (initialised, the material copied).
PlateRecord Girder_Plate(const MaterialRecord* material, double t, double b, double a);

// Transverse stress and the width that carries it at depth z below a strip load p (N/mm²) of
// width s on a web of height h_w: the strip load on a half-plane less its mirror image about the
// depth h_w, so that the stress vanishes there. At z = 0: p and s. Below 0.1 N/mm²: both 0.
void Calc_Transverse_Stress_Spread(double* sigma_out, double* width_out, double p, double s,
                                   double z, double h_w);
