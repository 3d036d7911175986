// The bolted, riveted, injection-bolted, pinned or anchor-bolt connection of EN 1993-1-8: the
// fastener, the two connected plates (eye bars of a pin; the steel plate and the concrete section
// of an anchor bolt), a filler plate or mortar layer, the categories, distances and areas, the
// design forces per fastener, the switches of the single checks, the partial factors in use and
// the results of the last check. Lengths in mm, areas in mm², forces in N.
//
// Stored form (record version 7): a version line, the fastener, plate 1, plate 2 and the filler
// as a third plate record, then the categories, forces, options, distances, areas and switches,
// and a reserved group. Reads every version 0 to 7.
#pragma once

#include <cstdint>
#include <cstdio>

#include "connections/fastener.h"
#include "sections/plate_record.h"
#include "sections/safety_factors.h"

inline constexpr int kBoltedConnectionVersion = 7;

// Shear categories (printed as the letter 64 + value) and tension categories.
inline constexpr int kShearCategoryNone = 0;
inline constexpr int kShearCategoryA = 1;
inline constexpr int kShearCategoryB = 2;
inline constexpr int kShearCategoryC = 3;
inline constexpr int kTensionCategoryNone = 0;
inline constexpr int kTensionCategoryD = 4;
inline constexpr int kTensionCategoryE = 5;

// Option bits.
inline constexpr int kThreadInShearPlane = 0x8;
inline constexpr int kSingleLapOneRow = 0x10;     // single-lap joint, one bolt row in line
inline constexpr int kSymmetricGroup = 0x40;      // block tearing under concentric load
inline constexpr int kPlate2Unchecked = 0x800;
inline constexpr int kPinNoShear = 0x1000;
inline constexpr int kPinNoBearing = 0x2000;
inline constexpr int kPinNoBending = 0x4000;
inline constexpr int kPinIsBolt = 0x8000;
inline constexpr int kPlate1Unchecked = 0x10000;

struct BoltedConnection {
  Fastener fastener;
  PlateRecord plate1;  // plate 1, eye bar 1, or the steel plate of an anchor bolt
  PlateRecord plate2;  // plate 2, eye bar 2, or the concrete section of an anchor bolt
  std::int32_t filler;      // 1: filler plate (mortar layer, separating layer of a bolt as pin)
  double filler_thickness;  // t_p (t_m of the mortar layer)
  std::int32_t shear_category;
  std::int32_t tension_category;
  std::int32_t options;
  double e1;    // end distance e_1,1 of plate 1
  double e1_2;  // end distance e_1,2 of plate 2
  double e2;
  double p1;    // 0: one bolt in the direction of the force
  double p2;
  std::int32_t no_distance_check;
  double net_area;  // A_net along the critical line (category C)
  std::int32_t shear_planes;
  std::int32_t friction_class;  // 0..4 (bolt tables)
  double eye_bar_gap;           // Δt between the eye bars of a pin
  std::int32_t eye_bar_geometry;  // pin: 0 none, 1 thickness and hole given, 2 geometry given
  std::int32_t check_punching;
  std::int32_t check_shear;
  std::int32_t check_bearing;
  std::int32_t check_slip;
  std::int32_t check_net_section;
  std::int32_t check_tension;
  std::int32_t check_block_tearing;
  double block_area_tension;  // A_nt
  double block_area_shear;    // A_nv
  std::int32_t check_angle;
  std::int32_t bolts_per_row;
  double angle_net_area;  // A_net,L
  double joint_length;    // L_j
  double F_Ed;            // shear per fastener; for pins the tension of the eye bar
  double F_Ed_ser;
  double sum_F_v_Ed;      // net section, category C
  double F_t_Ed;
  double F_t_Ed_ser;
  double V_eff_Ed;        // block tearing
  double N_Ed;            // angle
  std::int32_t same_material;  // both plates of one material, printed once
  std::int32_t with_loads;     // 1: design forces given: compare and summarise
  std::int32_t print_summary;
  const SafetyFactors* safety_factors;  // set by the caller, not owned
  // Results of the last check.
  std::int32_t status;
  double F_v_Rd, F_b_Rd_1, F_b_Rd_ser_1, F_b_Rd_2, F_b_Rd_ser_2, F_t_Rd, B_p_Rd;
  double interaction_utilisation;
  double F_p_C, F_s_Rd, F_s_Rd_ser, N_net_Rd, V_eff_Rd, N_u_Rd, F_b_Rd_resin;
  double M_Rd, M_Rd_ser, shear_bending_interaction, sigma_h_Ed_1, f_h_Rd_1, sigma_h_Ed_2,
      f_h_Rd_2;
  double U_max;  // -1 after an error
};

// Fastener and plates reset, every field 0 except: category A and D, single shear, and the
// punching, shear, bearing, slip, net-section and tension checks switched on.
void Init_Bolted_Connection(BoltedConnection* connection);
// Resets the target, then copies fastener, plates, every input field and the design forces of
// the source; the print switches, the factors and the results keep their reset values.
void Copy_Bolted_Connection(const BoltedConnection* source, BoltedConnection* target);
// 0 on success, 1 for a null argument or a failed write.
int Write_Bolted_Connection(std::FILE* stream, const BoltedConnection* connection);
// Reads versions 0 to 7 into a reset record. A version-0 record of a pin or in double shear gets
// half its plate-2 thickness (then the sum of both outer plates), with a message box when
// interactive is set outside -refresh. 0 on success, 1 for a null argument, a refused version or
// a short read.
int Read_Bolted_Connection(std::FILE* stream, BoltedConnection* connection, int interactive);
