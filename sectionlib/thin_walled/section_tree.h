// The section tree of a multi-part computation and the values derived from it.
//
// A multi-part computation (Compute_Section, section_computation.h) keeps what it computes per
// connected part and per line in a small tree inside one result buffer: the whole section on
// top, one record per connected part below it, one record per line below its part. The values of
// a line (moments of its outline area and of its centre line, extents, thicknesses, torsion and
// warping sums, shear flows) are computed first and then summed bottom-up into the part and
// section records. Every pass over the tree is written as a set of callbacks (SectionWalker).
//
// Units as in the whole engine: lengths cm, areas cm², first moments cm³, second moments cm⁴,
// warping ordinates cm², sectorial first moments cm⁴, warping constants cm⁶, angles radians.
#pragma once

#include <cstdint>

#include "sectionlib/thin_walled/section_model.h"

// ---------------------------------------------------------------------------------------------
// Records of the tree

// One slot of the shear order: the order in which the lines of a part are walked by the
// shear-flow pass, in runs from a start node.
struct ShearOrderSlot {
  std::int32_t flags = 0;  // kShear... bits
  SectionLine* line = nullptr;
};

// Bits of ShearOrderSlot::flags.
inline constexpr std::int32_t kShearWalkAToB = 0x1;
inline constexpr std::int32_t kShearWalkBToA = 0x2;
// The run starts at a cut through a closed cell (with kShearRunStart: 0x30000).
inline constexpr std::int32_t kShearCutStart = 0x10000;
// The run starts here; alone (0x20000) at a node with at most one unprocessed line.
inline constexpr std::int32_t kShearRunStart = 0x20000;
inline constexpr std::int32_t kShearRunEnd = 0x40000;  // the last slot of a run

// Record kinds.
inline constexpr std::int32_t kTreeLine = 1;       // the result of a line
inline constexpr std::int32_t kTreeTypeOneLine = 2;  // the result of a line of type 1
inline constexpr std::int32_t kTreeGroup = 3;      // the whole section, the line list, a part

// The integrals of the outline area about the model origin with the extents of the outline,
// then the smallest and largest plate thickness.
struct AreaIntegrals {
  OutlineMoments outline;
  double t_min = 0, t_max = 0;
};

// Centre-line integrals about the model origin, the thickness taken as a line density.
struct CentreLineSums {
  double area = 0;
  double y = 0, z = 0;              // ∫y dA, ∫z dA
  double yy = 0, yz = 0, zz = 0;    // ∫y² dA, ∫yz dA, ∫z² dA
  double yyy = 0, yyz = 0, yzz = 0, zzz = 0;
};

// Sums of the warping ordinate ω over the centre-line area.
struct WarpingSums {
  double w = 0, wy = 0, wz = 0;        // ∫ω dA, ∫ωy dA, ∫ωz dA
  double ww = 0;                       // ∫ω² dA
  double wyy = 0, wyz = 0, wzz = 0;    // ∫ωy² dA, ∫ωyz dA, ∫ωz² dA
};

// A node of the section tree: the whole section, the list of all line results, a connected
// part, or (as the first part of PartLineResult) the result of a line. The sums of a line and
// of a part have the same fields, so that parts are summed field by field from their lines.
struct SectionPart {
  std::int32_t kind = 0;         // kTreeLine, kTreeTypeOneLine or kTreeGroup
  std::int32_t child_count = 0;  // a line result: 1
  std::int32_t entry_count = 0;  // shear-order slots of a group
  std::int32_t cell_count = 0;   // closed cells (a part: its own; the section: all)
  SectionPart** children = nullptr;  // a group's children
  SectionLine* line = nullptr;       // a line result's line
  // A group: its first shear-order slot. A line result: its own slot, null until placed.
  ShearOrderSlot* entries = nullptr;

  // Summed fields (everything from here on).
  AreaIntegrals area;
  double w_min = 0, w_max = 0;  // warping ordinates about the shear centre
  CentreLineSums centre;
  WarpingSums warping;
  double flow_sums[5] = {};            // Gauss sums of the shear-flow pass
  double warping_torsion_sums[2] = {};  // of the warping-torsion pass
  double warping_torsion_product = 0;   // their product with the torsion constant
  double shear_deformation_y = 0, shear_deformation_yz = 0, shear_deformation_z = 0;
  double it_open = 0;   // St. Venant torsion constant of the open walls
  double it_cells = 0;  // the share of the closed cells
  double it_end_zones = 0;  // open-wall torsion value with the end zones of the lines
  double outer_length = 0;  // outline length on outer boundaries
  double cell_length = 0;   // outline length on boundaries of closed cells
};

// A value along a line: its end values and its deviations from the straight interpolation at
// the line parameters -0.6, -0.2, 0.2 and 0.6 (Eval_Line_Quintic rebuilds it anywhere).
struct LineProfile {
  double at_a = 0, at_b = 0;
  double deviation[4] = {0, 0, 0, 0};
};

// The result of one line.
struct PartLineResult : SectionPart {
  double w_a = 0, w_b = 0;        // warping ordinates of the two ends
  double pole_y = 0, pole_z = 0;  // pole of the part, stored by the warping shift
  LineProfile shear_flow_1;       // unit shear flow of the first shear force
  LineProfile shear_flow_2;       // of the second shear force
  LineProfile warping_flow;       // warping-torsion shear flow
  double cell_torsion_a = 0, cell_torsion_b = 0;  // closed-cell St. Venant torsion flow
  double inv_t_length = 0;         // ∫ ds/t
  double open_flow_integral_1 = 0, open_flow_integral_2 = 0;  // ∫ q₀/t ds of both forces
  double warping_load = 0;         // load integral of the warping-torsion cell system
};

// ---------------------------------------------------------------------------------------------
// Walks

// Callbacks of a walk over the tree; a missing callback is skipped, one that returns 0 stops
// the walk. `child` gets the line of a line result (null for a group child) and the child's
// kind; `entry` gets each shear-order slot of the visited group.
struct SectionWalker {
  int (*begin)(SectionPart* node, void* user) = nullptr;  // called by the walk's initiator
  int (*pre)(SectionPart* node, void* user) = nullptr;
  int (*child)(SectionLine* line, int kind, void* user) = nullptr;
  int (*entry)(ShearOrderSlot* slot, void* user) = nullptr;
  int (*post)(SectionPart* node, void* user) = nullptr;
  int (*end)(SectionPart* node, void* user) = nullptr;  // called by the walk's initiator
  void* user_begin = nullptr;  // for begin and end
  void* user_node = nullptr;   // for pre and post
  void* user_child = nullptr;
  void* user_entry = nullptr;
};

// Visits one group: pre, child per child, entry per slot, post. Gives 0 when the node is
// missing or not a group or a callback gave 0; else post's verdict (1 without post). begin and
// end are not called.
int Walk_Section_Tree(SectionPart* node, const SectionWalker* walker);

// Callbacks of a walk over the closed cells of a part. A cell is named by the line that starts
// its outline and the side flags of that outline.
struct CellWalker {
  int (*cell_pre)(SectionLine* cell_line, std::int32_t side_flags, void* user) = nullptr;
  int (*cell_line)(SectionLine* line, SectionLine* cell_line, std::int32_t side_flags,
                   void* user) = nullptr;
  int (*cell_post)(SectionLine* cell_line, std::int32_t side_flags, void* user) = nullptr;
  void* user_cell = nullptr;  // for cell_pre and cell_post
  void* user_line = nullptr;
};

// Visits every closed cell of a part, and within a cell (when cell_line is given) every line of
// the part whose side outline starts at the cell's line. Gives 1, or 0 when the part is missing,
// not a group, has no children or a callback gave 0.
int Walk_Part_Cells(SectionPart* part, const CellWalker* walker);

// The section record and all its parts: begin, then per part pre, child per child, entry per
// slot and post, then end (whose verdict decides; 1 without end). 0 when there is no section
// record of the last multi-part computation, a part is missing, or a callback gave 0.
int Walk_Section_Parts(const SectionWalker* walker);

// Small callbacks.
// entry: multiplies the closed-cell torsion flow at end A of the slot's line by *factor.
int Scale_Line_Torsion_Flow(ShearOrderSlot* slot, void* factor);
// entry: counts the slots that have a line into the std::int32_t the user points at.
int Count_Line_Entries(ShearOrderSlot* slot, void* counter);

// The user record of Entry_Position_Code.
struct EntryCodeQuery {
  const SectionLine* wanted = nullptr;
  std::int32_t counter = 0;
  std::int32_t sign = 1;
};
// entry: counts the slots before the wanted line's; at its slot adds 1, 1000 times the bits
// 17-18 of the slot flags and 10000 for 0x10000, negated (sign -1) when walked from B to A, and
// stops the walk.
int Entry_Position_Code(ShearOrderSlot* slot, void* query);

// The code of a line's slot in the shear order of the whole section (as Entry_Position_Code
// counts it), its sign into *sign. An unknown id gives 0 with sign 0; a line without a slot the
// number of slots with sign 1. sign may be null.
int Line_Entry_Code(std::int32_t line_id, std::int32_t* sign);

// ---------------------------------------------------------------------------------------------
// Sums

// Rebuilds the summed fields of a group from its children (groups first, recursively). Line
// results of type 1 add to the centre-line, warping, torsion and length sums but not to the
// outline area and the extents.
void Sum_Part_Results(SectionPart* node);

// Adds the warping sums of the children into a group (recursively, without clearing first).
void Sum_Part_Warping_Sums(SectionPart* node);

// ---------------------------------------------------------------------------------------------
// Part properties and principal axes

// Area, centroid, principal axes, extreme fibres and section moduli of an outline area.
struct AreaValues {
  double area = 0;
  double y_s = 0, z_s = 0;  // centroid
  double first_y = 0, first_z = 0;  // ∫y dA, ∫z dA
  double origin_iy = 0, origin_iz = 0, origin_iyz = 0;  // ∫z², ∫y², ∫yz dA about the origin
  double iy = 0, iz = 0, iyz = 0;  // about the centroid
  double alpha = 0;                // principal angle in [-π/4, π/4]
  double i1 = 0, i2 = 0;  // about the η axis (at α through the centroid) and the ζ axis
  double r_eta = 0, r_zeta = 0;  // ∫η(η² + ζ²) dA / I_2, ∫ζ(η² + ζ²) dA / I_1
  double dy_min = 0, dy_max = 0, dz_min = 0, dz_max = 0;  // outline extents minus the centroid
  double t_min = 0, t_max = 0;
  // I_y/(z_min - z_s), I_y/(z_max - z_s), I_z/(y_min - y_s), I_z/(y_max - y_s); 0 at distance 0.
  double w_y_at_z_min = 0, w_y_at_z_max = 0, w_z_at_y_min = 0, w_z_at_y_max = 0;
  // Filled only with a part tree (the outline scan):
  // reciprocals of the extreme normal stresses per unit M_y and per unit M_z.
  double inv_sigma_y_min = 0, inv_sigma_y_max = 0, inv_sigma_z_min = 0, inv_sigma_z_max = 0;
  double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
  // I_1/ζ_min, I_1/ζ_max, I_2/η_min, I_2/η_max (signed; 0 at distance 0).
  double w1_at_zeta_min = 0, w1_at_zeta_max = 0, w2_at_eta_min = 0, w2_at_eta_max = 0;
};

// Clears *out and fills it from the integrals; with a tree (a group) also scans every outline
// point of its lines for the extreme principal coordinates and unit bending stresses. Gives the
// scan's result (0 without a tree). Does nothing without an output or integrals.
int Calc_Part_Properties(SectionPart* tree, const AreaIntegrals* integrals, AreaValues* out);

// Principal values of centre-line sums.
struct CentreLineValues {
  double area = 0;
  double y_s = 0, z_s = 0;
  double first_y = 0, first_z = 0;
  double origin_zz = 0, origin_yy = 0, origin_yz = 0;  // ∫z², ∫y², ∫yz dA about the origin
  double iy = 0, iz = 0, iyz = 0;  // about the centroid
  double alpha = 0;
  double i1 = 0, i2 = 0;
};

// Fills *out from centre-line sums; gives 0 (nothing without an output).
int Centre_Line_Principal_Values(const CentreLineSums* sums, CentreLineValues* out);

// Makes the second-moment matrix invertible for the shear-flow pass: a principal value below
// 1e-6 of the other is raised to that and the moments are rebuilt from the principal values.
// *factor becomes 1/(I_1 I_2) when that product is positive, else the product. Gives 1 when the
// moments were left as they are, 0 when they were regularised.
int Regularise_Second_Moments(double* iy, double* iz, double* iyz, double* factor);

// ---------------------------------------------------------------------------------------------
// Torsion value of a line

// The open-wall St. Venant torsion value of a line, (L/3)·t_m·(t_m² + Δt²/4), plus wedge-shaped
// contributions of its fillets at every end where other lines meet it. 0 without a line.
void Line_Torsion_With_Ends(const SectionLine* line, double* out);

// ---------------------------------------------------------------------------------------------
// Section result

// Shear centre, warping constant and related values of a computation.
struct ShearCentreValues {
  double y_m = 0, z_m = 0;      // shear centre in model coordinates
  double w_min = 0, w_max = 0;  // extreme warping ordinates
  double i_w = 0;               // warping constant about the shear centre
  double i_w_centroid = 0;      // about the centroid
  double c1 = 0, c2 = 0;        // the two sectorial products
  double warping_ratio = 0;     // 0 when I_w <= 0
};

// Every value of a multi-part computation in one record. "Area" values are those of the outline
// area; η, ζ the principal axes through the centroid; M_η, M_ζ the shear centre relative to
// the centroid along η and ζ. Moduli are magnitudes; a quotient whose divisor is 0 is 0 unless
// said otherwise.
struct SectionResult {
  std::int32_t part_count = 0;
  std::int32_t cell_count = 0;
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;  // outline extents
  double dy_min = 0, dy_max = 0, dz_min = 0, dz_max = 0;  // relative to the centroid
  double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
  double width = 0, height = 0;      // y_max - y_min, z_max - z_min
  double eta_range = 0, zeta_range = 0;
  double t_min = 0, t_max = 0;
  double outer_length = 0, cell_length = 0, outline_length = 0;
  double area = 0;
  double y_s = 0, z_s = 0;
  double alpha = 0;
  double origin_iy = 0, origin_iz = 0, origin_iyz = 0;  // ∫z², ∫y², ∫yz dA
  double iy = 0, iz = 0, iyz = 0;                      // about the centroid
  double radius_y = 0, radius_z = 0, radius_yz = 0;    // √|I/A|; 0 when |A| <= 0.001
  double w_y_at_z_max = 0, w_y_at_z_min = 0;  // |I_y/(z_max - z_s)|, |I_y/(z_min - z_s)|
  double w_z_at_y_max = 0, w_z_at_y_min = 0;
  double w_y = 0, w_z = 0;  // the smaller of each pair
  double i1 = 0, i2 = 0;
  double i_p = 0;    // I_1 + I_2
  double i_p_m = 0;  // A·(M_η² + M_ζ²) + I_p, about the shear centre
  double radius_1 = 0, radius_2 = 0, radius_p = 0;  // √|I/A|; 0 when |A| <= 0.001
  double w1_at_zeta_max = 0, w1_at_zeta_min = 0;  // |I_1/ζ_max|, |I_1/ζ_min|
  double w2_at_eta_max = 0, w2_at_eta_min = 0;
  double w_1 = 0, w_2 = 0;  // the smaller of each pair
  double y_m = 0, z_m = 0;
  double dy_m = 0, dz_m = 0;     // y_M - y_s, z_M - z_s
  double m_eta = 0, m_zeta = 0;  // M_η, M_ζ
  double i_w_centroid = 0;
  double i_w = 0;
  double radius_w = 0;  // √|I_w / I_p,M|
  double c1 = 0, c2 = 0;
  double w_min = 0, w_max = 0;
  double w_w_at_min = 0, w_w_at_max = 0;  // |I_w / w_min|, |I_w / w_max|
  double w_w = 0;                         // the smaller
  double i_t = 0;  // it_open + it_cells
  double it_open = 0, it_cells = 0;
  double shear_sum_y = 0, shear_sum_z = 0, shear_sum_yz = 0;  // shear-deformation sums
  double shear_area_y = 0, shear_area_z = 0;  // A / sum; A when the sum is 0
  double shear_sum_1 = 0, shear_sum_2 = 0;    // the sums turned into the principal axes
  double shear_area_1 = 0, shear_area_2 = 0;
  double radius_m = 0;  // √(I_p,M / A); 0 when |A| <= 0.001
  double r_eta_m = 0, r_zeta_m = 0;  // r_η - 2 M_η, r_ζ - 2 M_ζ
  double warping_ratio = 0;
};

// Fills *out from a section record, its area values and its shear-centre values. Gives 1, or 0
// when a record is missing (out stays as it was).
int Fill_Section_Result(SectionResult* out, const SectionPart* section, const AreaValues* area,
                        const ShearCentreValues* shear);

// ---------------------------------------------------------------------------------------------
// Normal stresses at a point

// Normal stress per unit N, per unit moment about η and per unit moment about ζ at (y, z), from
// the area values of the last multi-part computation (all 0 without them; a coefficient whose
// divisor A, I_1 or I_2 is 0 stays 0). Gives 1.
int Normal_Stress_Coefficients(double out[3], double y, double z);

// The same with the moments about a reference point and axes turned by an angle: ref_kind 0
// the point (ref_y, ref_z), 1 that point relative to the centroid, 2 relative to the shear
// centre; axis_kind 1 the angle measured from the principal axes, else from the y axis.
int Point_Normal_Coefficients(double y, double z, int ref_kind, double ref_y, double ref_z,
                              int axis_kind, double angle, double out[3]);

// (y, z) as is (kind 0), plus the centroid (1), plus the shear centre (2); 0 for other kinds.
int Reference_Point(int kind, double y, double z, double* y_out, double* z_out);
// The angle as is (kind 0), plus the principal angle (1); 0 for other kinds.
int Reference_Angle(int kind, double angle, double* out);
