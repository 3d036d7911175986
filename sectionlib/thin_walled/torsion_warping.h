// Shear flows, closed cells, St. Venant torsion, warping and the shear centre of a multi-part
// computation, and their evaluation along a line.
//
// Thin-walled theory: a wall is its centre line with a thickness varying linearly from t_A to
// t_B. Every flow along a line is positive in the direction from node A to node B and is kept
// as its two end values and four interior deviations (LineProfile). The warping ordinate ω is
// the sectorial coordinate, dω = (y·t_z − z·t_y) ds with the pole at the model origin and
// (t_y, t_z) the unit tangent, corrected in closed cells by the St. Venant cell flows
// (dω −= ψ/t ds). Lengths cm, ω cm², sectorial first moments cm⁴, I_w cm⁶.
//
// Order within Compute_Section: Section_Flow_Pass (unit shear flows of V_y and V_z per part,
// closed cells with the torsion column, continuous warping ordinates, then Sum_Warping with the
// shear centre), then Calc_Torsion_Values (sectorial first moments, warping-torsion flows).
#pragma once

#include <cstdint>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_tree.h"

// ---------------------------------------------------------------------------------------------
// Gauss rule along a line

// 5-point Gauss-Legendre abscissae and half weights (the half weights sum to 1).
inline constexpr double kGaussAbscissa[5] = {-0.906179845938664, -0.538469310105683, 0,
                                             0.538469310105683, 0.906179845938664};
inline constexpr double kGaussHalfWeight[5] = {0.1184634425280945, 0.239314335249683,
                                               0.2844444444444445, 0.239314335249683,
                                               0.1184634425280945};

// Sub-intervals of the rule on a line: 1 for a straight line, up to 4 along an arc.
int Gauss_Intervals(const SectionLine* line);

// Adds to sums[0 .. count-1] the integral over the line parameter from -1 to e_end of the
// integrand f(out, e), taken with the 5-point rule on the line's sub-intervals. The integrand
// carries the factor L itself (the rule's weights sum to 1 over the whole line), so that
// f = g·L integrates to ∫ g ds.
template <class F>
void Integrate_Along_Line(const SectionLine* line, double e_end, int count, F f, double* sums) {
  const int n = Gauss_Intervals(line);
  const double scale = (e_end + 1) / 2;
  double out[11];
  for (int j = 0; j < n; ++j) {
    const double centre = -1 + (2.0 * j + 1) / n;
    for (int k = 0; k < 5; ++k) {
      const double e = -1 + scale * (centre + kGaussAbscissa[k] / n + 1);
      for (int i = 0; i < count; ++i) out[i] = 0;
      f(out, e);
      const double w = kGaussHalfWeight[k] / n * scale;
      for (int i = 0; i < count; ++i) sums[i] += w * out[i];
    }
  }
}

// L times the unit tangent of the centre line at e.
void Line_Length_Tangent(const SectionLine* line, double e, double* t_y, double* t_z);

// ∫ (y dz − z dy) along the centre line from node A to the parameter s: the sectorial increment
// about the model origin (twice the area swept by the radius from the origin).
double Line_Sectorial_Increment(const SectionLine* line, double s);

// ---------------------------------------------------------------------------------------------
// Closed cells

// One closed cell of a part: the line that starts its outline and that outline's side flags.
struct SectionCell {
  SectionLine* cell_line = nullptr;
  std::int32_t side_flags = 0;
};

// cell_post callback of Walk_Part_Cells: appends a cell to the engine's cells buffer. The
// buffer holds 10 cells at first and grows to n + 11 cells when the cell n + 1 does not fit.
// Gives 1, or 0 when memory ran out (diagnostic, status 7, the degraded flag; the buffer keeps
// the cells registered before).
int REALLOC_DWQB_CELLS_BUFFER(SectionLine* cell_line, std::int32_t side_flags, void* user);

// Registers the closed cells of a part and clears the cell matrix and the three right-hand
// sides; gives the number of cells.
int Register_Part_Cells(SectionPart* part);

// The cells buffer: number of registered cells, capacity, the cells, the n × n matrix
// (row-major) and the right-hand-side columns 0 to 2 (each of n doubles).
int Section_Cell_Count();
int Section_Cell_Capacity();
const SectionCell* Section_Cells();
double* Cell_Matrix();
double* Cell_Column(int k);

// child callbacks of Walk_Section_Tree (user unused): assemble the three-column system of the
// bending shear flows and St. Venant torsion into the cells buffer, and after its solution
// distribute the cell flows onto the line (flows, closed-cell torsion flow, warping ordinate).
int Add_Line_To_Shear_Cells(SectionLine* line, int kind, void* user);
int Add_Cell_Flows_To_Line(SectionLine* line, int kind, void* user);
// The same for the one-column system of the warping-torsion shear flows.
int Add_Line_To_Warping_Cells(SectionLine* line, int kind, void* user);
int Add_Warping_Cell_Flows(SectionLine* line, int kind, void* user);

// Gaussian elimination without pivoting over the unknowns whose diagonal is non-zero; the
// others become 0. Solves for b1, or with columns = 3 for b1, b2 and b3 (in place).
void Solve_Cell_System(double* matrix, double* b1, double* b2, double* b3, int n, int columns);
void Solve_Cell_System_1(double* matrix, double* b, int n);

// ---------------------------------------------------------------------------------------------
// Shear-flow pass

// post callback of the shear-flow pass (one call per part; user: the pass's buffer): the unit
// shear flows of V_y and V_z, the closed cells and the flow integrals of the part's lines.
int Part_Shear_Flows(SectionPart* part, void* user);

// Makes the warping ordinates of a part's lines agree at the nodes (each line shifted by a
// constant), walking the part's shear order from its first line. Gives the number of lines, or
// 0 when some line could not be reached (diagnostic, degraded flag).
int Calc_Part_Warping(SectionPart* part);

// The integrands of the shear-flow pass at e (mode 1 to 11, see the .cpp), each with factor L.
void Line_Shear_Integrands(double out[11], int mode, const SectionLine* line, double e);

// Unit shear evaluation at e: out[0] q_Vy, out[1] q_Vz, out[2] the closed-cell torsion flow per
// unit torque, out[3] the open-wall torsion share, out[4] 1/t (left when t is 0). mode 1 adds
// the principal angle to `angle`; a non-zero angle turns (out[0], out[1]); `divide` gives
// stresses (the flows divided by t). Gives 1 (0 without a line result).
int Line_Unit_Shear(const SectionLine* line, int mode, double out[5], double e, double angle,
                    int divide);

// ---------------------------------------------------------------------------------------------
// Warping and shear centre

// The warping sums of every line, the shift of the ordinates to mean-free values per part (and
// to a common pole when the section has several parts), and the section's shear-centre values.
void Sum_Warping();

// The user record of Shift_Line_Warping.
struct WarpingShift {
  double shift = 0;
  double reference_y = 0, reference_z = 0;
};
// entry callback: ω −= shift on the slot's line, its warping sums moved with it and the
// reference point stored on the line. Gives 1.
int Shift_Line_Warping(ShearOrderSlot* slot, void* shift);

// Shear centre, I_w (about it and about the centroid), the sectorial products and the warping
// ratio from the centre-line and warping sums of a section or part record (cleared output
// when its centre-line area is 0).
void Shear_Centre_Values(const SectionPart* sums, ShearCentreValues* out);

// ---------------------------------------------------------------------------------------------
// Evaluation along a line

// ω(s) about the model origin (the ordinate of the last computation, shifted as the warping
// pass left it), with the closed-cell correction.
double Line_Warping_Ordinate(const SectionLine* line, double s);

// result[0] ω about the pole (mode 1: (y0, z0) relative to the centroid, 2: relative to the
// shear centre, else absolute), result[1..2] the pole, result[3] the warping-torsion flow,
// result[4] 1/t (0 when t is 0). normalise: result[0] = ω_M / I_w and result[3] = q/t; values
// 0 to 2 stay untouched without a positive I_w. Gives 1 (0 without a line result).
int Eval_Line_Warping(const SectionLine* line, int mode, double result[5], double s, double y0,
                      double z0, int normalise);

// The user record of Scan_Line_Warping.
struct WarpingScan {
  std::int32_t first_done = 0;
  std::int32_t mode = 0;
  std::int32_t points = 0;
  std::int32_t normalise = 0;
  double y0 = 0, z0 = 0;
  double* minimum = nullptr;  // five doubles
  double* maximum = nullptr;
};

// child callback: the smallest and largest values 0, 3 and 4 of Eval_Line_Warping at `points`
// points from node A to node B (one point: the middle of the line). Gives 1.
int Scan_Line_Warping(SectionLine* line, int kind, void* scan);

// ---------------------------------------------------------------------------------------------
// Point values and section scans for callers outside the computation

// The record of Apply_Init_Line_Shear_Constants.
struct LineShearConstants {
  const SectionLine* line = nullptr;
  double value = 0;
  std::int32_t flag = 0;  // 0 until the first edge
  double last_y = 0, last_z = 0;
  double area = 0, first_y = 0, first_z = 0;  // A, ∫y dA, ∫z dA of the edges so far
};

// Chord callback (LineChordCallback form, user: LineShearConstants): adds the edge's area
// integrals (Green's theorem) to the record; an edge that does not start where the previous one
// ended is reported as a jump. Gives 1.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double a,
                                    double b, void* record);

// Line_Unit_Shear with flows (not stresses) at e, the angle measured from the y axis or from the
// principal axes.
int Line_Point_Shear(const SectionLine* line, double e, double angle, double out[5]);
int Line_Point_Shear_Principal(const SectionLine* line, double e, double angle, double out[5]);

// The warping-torsion flow at e: out[0] q_ω, out[1] 1/t (0 when t is 0), out[2..3] the reference
// point (ref_kind 0: (ref_y, ref_z) absolute, 1 relative to the centroid, 2 relative to the
// shear centre), out[4] ω at e about that point. The principal twin takes (ref_y, ref_z) along
// the principal axes. Gives 1, or 0 without a line result or for another kind.
int Line_Point_Warping_Flow(const SectionLine* line, double e, int ref_kind, double ref_y,
                            double ref_z, double out[5]);
int Line_Point_Warping_Flow_Principal(const SectionLine* line, double e, int ref_kind,
                                      double ref_eta, double ref_zeta, double out[5]);

// Component-wise extremes of Line_Unit_Shear over all lines at `points` points per line (fewer
// than 2: 11): flows, or stresses. Either output (five doubles) may be null. Give 1.
int Section_Shear_Extremes(int points, int mode, double angle, double* minimum, double* maximum);
int Section_Shear_Extremes_Stress(int points, int mode, double angle, double* minimum,
                                  double* maximum);

// Extremes of Eval_Line_Warping over all lines (Scan_Line_Warping, pole as there): ordinates
// and flows, or the normalised values. Either output (five doubles) may be null. Give 1, or 0
// without a section record of the last computation.
int Section_Warping_Extremes(int points, int mode, double y0, double z0, double* minimum,
                             double* maximum);
int Section_Warping_Extremes_Stress(int points, int mode, double y0, double z0, double* minimum,
                                    double* maximum);
