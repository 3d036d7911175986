// Stresses at points of a computed section, and the point tables of a whole grid of points per
// line.
//
// After Compute_Section the engine gives, for any point of a line, the stresses caused by a unit
// value of each internal force (unit-stress coefficients), and from them σ, τ and σ_v under a
// set of internal forces. Units follow the engine: coordinates cm; normal stress per N 1/cm², per
// moment 1/cm³, per bimoment 1/cm⁴; shear stress per shear force 1/cm², per torque 1/cm³.
#pragma once

#include <cstdint>

// The eight internal forces that multiply the coefficients of a StressPoint.
struct SectionForces {
  double n = 0;        // N
  double m_y = 0;      // M_y
  double m_z = 0;      // M_z
  double v_y = 0;      // V_y
  double v_z = 0;      // V_z
  double t = 0;        // St. Venant torsion
  double b = 0;        // bimoment
  double t_w = 0;      // warping torsion
};

// Bits of StressPoint::flags.
inline constexpr std::int32_t kNoNormalStresses = 0x1;  // no σ from N, M_y, M_z
inline constexpr std::int32_t kNoShearStresses = 0x2;   // no τ from V_y, V_z, T
inline constexpr std::int32_t kNoWarpingParts = 0x4;    // no bimoment, no warping torsion

// The unit-stress coefficients of one point of a plate line.
struct StressPoint {
  std::int32_t flags = 0;
  std::int32_t line_id = 0;
  double y = 0, z = 0;  // the point as passed
  double s = 0;         // parameter along the line: -1 at node A, +1 at node B
  double d = 0;         // relative offset across the thickness, in [-1, 1] (+1 left face)
  // The reference point of the moments: 1 relative to the centroid, 2 relative to the shear
  // centre, any other value model coordinates.
  std::int32_t ref_kind = 0;
  // Axis kind: 1 when `param` is measured from the principal axes, else from the y axis. c_My,
  // c_Mz belong to moments about, c_Vy, c_Vz to shear forces along, the axes turned by `param`.
  std::int32_t mode = 0;
  std::int32_t pole_kind = 0;  // the pole of the warping ordinate, codes as ref_kind
  double ref_y = 0, ref_z = 0;
  double param = 0;  // axis angle (radians)
  double pole_y = 0, pole_z = 0;
  double ref_model_y = 0, ref_model_z = 0;    // the reference point in model coordinates
  double pole_model_y = 0, pole_model_z = 0;  // the pole in model coordinates
  double t = 0;      // thickness at the point
  double inv_t = 0;  // 1/t, 0 when t is 0
  double omega = 0;  // warping ordinate about the pole
  double c_n = 0, c_my = 0, c_mz = 0;  // normal stress per unit N, M_y, M_z
  double c_vy = 0, c_vz = 0, c_t = 0;  // shear stress per unit V_y, V_z, T
  double c_b = 0;                      // normal stress per unit bimoment
  double c_tw = 0;                     // shear stress per unit warping torsion
};

// Fills *point for the point (y, z) of the line with that id, after a multi-part computation.
// Gives 1, or 0 when the output is missing or there is no such line, or when no multi-part
// computation left its results (coefficients would be 0 without being so). With flags 0-2 all
// set nothing is to be computed: a known line gives 1 with only the inputs and the reference
// point and pole stored; an unknown line still gives 0.
int Calc_Stress_Point(std::int32_t line_id, double y, double z, std::int32_t flags, int ref_kind,
                      double ref_y, double ref_z, int mode, double param, int pole_kind,
                      double pole_y, double pole_z, StressPoint* point);

// out[0] σ, out[1] τ, out[2] σ_v = √(σ² + 3τ²) of the point under the forces. Gives 1, or 0
// with out zero when the point or the forces are missing (nothing without out).
int Calc_Point_Stresses(const StressPoint* point, const SectionForces* forces, double out[3]);

// ---------------------------------------------------------------------------------------------
// Point tables

// Points per line, positions per line and the capacity of the flat line list.
inline constexpr int kTablePointsPerLine = 33;
inline constexpr int kTablePositionsPerLine = 11;
inline constexpr int kTableLines = 100;
inline constexpr int kTablePoints = kTablePointsPerLine * kTableLines;
inline constexpr int kTablePositions = kTablePositionsPerLine * kTableLines;

// Index of a point: 33·i + 3·k + r, with i the line's position in the head's flat line list, k
// = 0 ... 10 the position along the line (k/10 of the way from node A) and r 0 for the centre
// line, 1 for the left face (d = +1), 2 for the right face (d = -1).
constexpr int Stress_Point_Index(int line, int position, int face) {
  return kTablePointsPerLine * line + 3 * position + face;
}
// Index of a position: 11·i + k.
constexpr int Stress_Position_Index(int line, int position) {
  return kTablePositionsPerLine * line + position;
}

// The grid of unit stresses of every line of the flat line list.
struct StressPointTables {
  double alpha = 0;  // principal angle
  std::int32_t line_count = 0, point_count = 0, position_count = 0;
  double y_s = 0, z_s = 0;  // centroid
  double y_m = 0, z_m = 0;  // shear centre
  double cos_alpha = 1, sin_alpha = 0;
  double y[kTablePoints] = {};
  double z[kTablePoints] = {};
  double omega[kTablePoints] = {};      // warping ordinate about the shear centre
  double thickness[kTablePoints] = {};  // at the position (simple mode: the mean thickness)
  double flow_eta[kTablePositions] = {};   // unit shear flow of a force along η (not / t)
  double flow_zeta[kTablePositions] = {};  // of a force along ζ
  double warping_flow[kTablePositions] = {};
  double n[kTablePoints] = {};       // normal stress per unit N
  double m_eta[kTablePoints] = {};   // per unit moment about η
  double m_zeta[kTablePoints] = {};  // per unit moment about ζ
  double bimoment[kTablePoints] = {};
  double v_eta[kTablePoints] = {};   // shear stress per unit force along η
  double v_zeta[kTablePoints] = {};  // along ζ
  double torque[kTablePoints] = {};  // per unit St. Venant torque
  double warping_torque[kTablePoints] = {};  // per unit warping torsion
  double cell_torsion_a[kTableLines] = {};   // closed-cell torsion flow per unit torque at A
  double omega_a[kTableLines] = {};
  double omega_b[kTableLines] = {};
};

// The plate run of one line of the flat line list: support code (1 start end supported, 0
// start end free and far end supported, 2 both supported, -2 no entry), c/t, the point indices
// of the run's two ends and its two deductions.
struct LinePointRef {
  std::int32_t code = 0;
  double ratio = 0;
  std::int32_t start_point = 0, end_point = 0;
  double start_deduction = 0, end_deduction = 0;
};

const StressPointTables& Stress_Point_Tables();
const LinePointRef* Line_Point_Refs();  // kTableLines entries

// Fills the tables for every line of the flat line list of the head (at most 100). Gives 0, or
// 10 when a line id of the list is not found (the entries written before stay).
int Fill_Stress_Point_Tables();

// Fills the plate-run references of every line of the flat line list. Gives 0 (at once when
// the list is empty), or 11 when a line id of the list is not found.
int Fill_Line_Point_Refs();
