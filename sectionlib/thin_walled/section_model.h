// The thin-walled cross-section engine: one centre-line model of a steel section at a time.
//
// A caller empties the model (Reset_Section_Model), adds nodes (points of the section plane) and
// plate lines between them (straight strips or circular arcs with a thickness at each end and
// outline data for fillets), may preset section values, and then has the model computed. Results
// come back in the SectionValues block and in the flat lists of the model head.
//
// Units: every length is in cm (areas cm², first moments cm³, second moments and the torsion
// constant cm⁴, the warping constant cm⁶), every angle in radians.
//
// Line geometry: a line's parameter s runs from -1 at node A to +1 at node B, linearly in arc
// length; the relative offset d runs from -1 on the right face to +1 on the left face. Left is the
// side of the left normal n = (-e_z, e_y) of the chord direction e; a positive rise bulges an arc
// to the left.
//
// Status word (Section_Status): the first error is kept, and a model with a non-zero status is
// not computed again until it is cleared or reset.
//   0  no error
//   1  the model has no node or no line (computation)
//   2  a line of zero length (computation)
//   3  a line whose mean thickness is 0 or less (computation)
//   4  the nodes are not all connected (computation, simple mode)
//   5  a principal second moment below 0.0001 cm⁴ (simple mode)
//   6  a line's node A or node B was not found by id (Add_Section_Line)
//   7  memory exhausted: a record or buffer of the engine could not be allocated; the value or
//      record that needed it is missing
//   8  an engine limit exceeded: more items than a fixed table of the engine holds (for example
//      more than 100 lines meeting at one node); the items beyond the limit were left out
//
// Degraded flag (Section_Degraded): raised wherever the engine writes a diagnostic line and goes
// on with incomplete values (unlinked line sides, a failed Euler check of the winged-edge pass,
// and the like). The status word stays 0 in that case; a caller that reports section values
// tells the user that they may be incomplete. Clearing or resetting the model clears the flag,
// and so does the start of every computation.
//
// Diagnostics are printf-style lines on standard output (Dwqb_Trace); they never change the
// status word.
//
// Everything runs on the caller's thread; the engine keeps its state in module-level records.
#pragma once

#include <cstdint>

struct SectionNode;
struct SectionLine;
struct PartLineResult;

// ---------------------------------------------------------------------------------------------
// Line geometry

// The geometry of one plate line, or of a stand-alone curve (fillet arc, cut line). For a
// straight line `radius` is 0 as computed; adding a distance to it gives the curve parallel to
// the line at that distance (for an arc, the concentric circle).
struct LineGeometry {
  double y_a = 0, z_a = 0;  // end A
  double y_b = 0, z_b = 0;  // end B
  double rise = 0;          // rise at mid-chord along n; 0 for a straight line
  double half_t_mean = 0;   // (t_A + t_B) / 4
  double half_t_slope = 0;  // (t_B - t_A) / 4: change of the half thickness per unit of s
  double length = 0;        // chord length; for an arc the arc length 2|R θ|
  double half_chord = 0;    // c / 2 for a straight line, 0 for an arc
  double centre_y = 0, centre_z = 0;  // chord mid-point (straight) or circle centre (arc)
  double radius = 0;        // signed radius of an arc (sign of the rise); 0 for a straight line
  double direction = 0;     // atan2(z_b - z_a, y_b - y_a)
  double half_angle = 0;    // signed half central angle θ of an arc; 0 for a straight line
  double e_y = 1, e_z = 0;  // unit chord vector; (1, 0) for a zero chord
  double tolerance = 0.001;
  std::int32_t segments = 0;  // chords of an arc: 1 or an even number; 0 for a straight line
};

// Fills the geometry of the line from (y_a, z_a) to (y_b, z_b) with the given rise and end
// thicknesses; tol is the flatness tolerance (0.001 everywhere). A rise of at most tol · chord
// gives a straight line. Does nothing for a null record.
void Calc_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double rise, double t_a,
                        double t_b, double tol, LineGeometry* geometry);

// The point at parameter s and relative offset d; (0, 0) for a null geometry. Either output may
// be null.
void Line_Point(double s, double d, const LineGeometry* geometry, double* y, double* z);

// The derivative of Line_Point with respect to s (length c/2 on a straight line, not a unit
// vector).
void Line_Tangent(double s, double d, const LineGeometry* geometry, double* dy, double* dz);

// The inverse of Line_Point: s and d of a point, without clipping; (0, 0) for a null geometry.
void Line_Project(double y, double z, const LineGeometry* geometry, double* s, double* d);

// The two offset curves whose meeting point Intersect_Line_Offsets finds; set immediately
// before each call.
struct IntersectionSetup {
  const LineGeometry* first = nullptr;
  double first_offset = 0;  // relative offset d1 on the first geometry
  const LineGeometry* second = nullptr;
  double second_offset = 0;  // relative offset d2 on the second geometry
  double distance_limit_sq = 0;  // squared distance below which the curves meet (cm²)
};

// The module's one IntersectionSetup.
IntersectionSetup& Line_Intersection_Setup();

// Solves Line_Point(s1, d1, g1) = Line_Point(s2, d2, g2) from the start values in *s1, *s2
// (Powell's hybrid method, at most 50 evaluations of the distance). Writes the final s1 and s2
// in every case; gives 1 when the points met within the limit or the step fell below the
// tolerance 0.001 · √limit, else 0 (also when a geometry of the setup is missing).
int Intersect_Line_Offsets(double* s1, double* s2);

// Calls callback(y1, z1, y2, z2, s1, s2, user) for each of n chords of the centre line (n < 0:
// the geometry's segment count; a count below 1 counts as 1). Gives 0 when the geometry or the
// callback is missing or a callback gave 0 (the walk stops there), else the last callback's
// result.
using LineChordCallback = int (*)(double y1, double z1, double y2, double z2, double s1,
                                  double s2, void* user);
int Walk_Line_Chords(const LineGeometry* geometry, int n, LineChordCallback callback, void* user);

// The caller's kind of a line; 0 for a null line.
int Line_Type(const SectionLine* line);

// ---------------------------------------------------------------------------------------------
// Records of the model

// One of the ten pieces of a plate's closed outline (built with the outlines of the plates).
struct OutlinePiece {
  std::int32_t flags = static_cast<std::int32_t>(0x80000000u);  // 0x80000000: empty
  std::int32_t segments = 0;
  double y1 = 0, z1 = 0;  // start point
  double y2 = 0, z2 = 0;  // end point
  double rise = 0;        // rise of a free arc piece over its chord
  double s1 = -1, s2 = 1;  // line parameter at the start and at the end
  double d1 = -1, d2 = -1;  // relative offset at the start and at the end
  SectionLine* bound_line = nullptr;  // the line whose offset curve the piece follows
  std::int32_t reserved = 0;
};

// Bits of OutlinePiece::flags. The low four bits hold the piece number 0 ... 9 once all
// outlines are complete.
inline constexpr std::int32_t kOutlinePieceNumber = 0xF;
inline constexpr std::int32_t kOutlinePieceValid = 0x10000000;
inline constexpr std::int32_t kOutlinePieceArc = 0x20000000;
// The piece lies at an end of its line where other lines meet it (pieces 0 and 9 at node A, 4
// and 5 at node B).
inline constexpr std::int32_t kOutlinePieceAtJoint = 0x40000000;
// Not computed yet, or a piece of zero length: users skip pieces with this bit.
inline constexpr std::int32_t kOutlinePieceEmpty = static_cast<std::int32_t>(0x80000000u);

struct SectionNode {
  std::int32_t id = 0;         // the caller's node number
  std::int32_t line_ends = 0;  // line ends bound to the node
  // Index in the flat node list after Fill_Section_Lists; a visit mark or countdown while a
  // computation runs.
  std::int32_t work = 0;
  double y = 0, z = 0;
  // Simple mode: coordinates relative to the centroid (ȳ, z̄) and the first moments S_z, S_y
  // carried into the node; the simple-mode warping keeps the warping ordinate in the fourth.
  double result[4] = {0, 0, 0, 0};
  double carried_sectorial = 0;  // S_ω carried into the node by the simple-mode walk
  SectionNode* prev = nullptr;
  SectionNode* next = nullptr;
  std::int32_t work_word = 0;  // zeroed at the start of each multi-part computation
  double work_values[4] = {0, 0, 0, 0};
};

// Number of points of the per-line results of simple mode: 0, 0.1, ..., 1.0 of the length.
inline constexpr int kLinePoints = 11;

struct SectionLine {
  std::int32_t id = 0;  // the caller's line number
  SectionNode* node_a = nullptr;  // null when the id was not found
  SectionNode* node_b = nullptr;
  // The caller's kind of line. Type 1 takes no part in the outline corners of other lines, adds
  // no boundary lengths, has normal-stress coefficients 0 and forms no plate run.
  std::int32_t type = 0;
  double t_a = 0, t_b = 0;  // thickness at node A and at node B
  // End-cut rotation at A and at B (radians, added to the tangent direction there; 1e-6 or less
  // is a square cut), then the fillet radii at A left, A right, B left and B right.
  double outline_values[6] = {0, 0, 0, 0, 0, 0};
  std::int32_t mark = 0;  // visit mark or group number during a computation
  // Plate run: start orientation, end orientation, start position, end position, run code.
  std::int32_t run_values[5] = {0, 0, 0, 0, 0};
  double t_mean = 0;  // (t_a + t_b) / 2
  double run_t = 0, run_c = 0;  // thickness and width of the line's plate run
  double length = 0;  // chord length, written first by every computation
  // Line area t_mean · length (simple mode), warping ordinates at A and at B, and the line's
  // closed-cell torsion flow per unit torque (simple mode).
  double line_values[4] = {0, 0, 0, 0};
  // Simple-mode results at the kLinePoints points from node A.
  double first_moment_z[kLinePoints] = {};
  double first_moment_y[kLinePoints] = {};
  double sectorial_moment[kLinePoints] = {};
  double shear_flow_vz[kLinePoints] = {};
  double shear_flow_vy[kLinePoints] = {};
  double sectorial_ratio[kLinePoints] = {};  // S_ω / I_w
  SectionLine* prev = nullptr;
  SectionLine* next = nullptr;
  // Winged-edge fields (Winged_Edge_Structure).
  std::int32_t left_flags = 0;
  std::int32_t right_flags = 0;
  SectionLine* next_at_a = nullptr;  // next line counter-clockwise around node A
  SectionLine* prev_at_a = nullptr;  // previous line (clockwise) around node A
  SectionLine* prev_at_b = nullptr;
  SectionLine* next_at_b = nullptr;
  SectionLine* left_outline = nullptr;   // start line of the outline along the left side
  SectionLine* right_outline = nullptr;  // start line of the outline along the right side
  SectionLine* part_line = nullptr;  // first line, in list order, of the line's connected part
  LineGeometry geometry;
  OutlinePiece outline[10];
  PartLineResult* part_entry = nullptr;  // the line's entry in the result buffer
  double start_deduction = 0, end_deduction = 0;  // of the line's plate run
};

// Nine values handed to Add_Section_Line: t_A, t_B, the rise at mid-chord (0: straight), then
// the six outline values of SectionLine::outline_values.
struct LineParams {
  double value[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// Capacity of each flat list of the model head.
inline constexpr int kFlatListSize = 100;

struct SectionModelHead {
  char name[28] = {' ', '\0'};  // at most 27 characters; the engine never reads it
  std::int32_t reference_ids[3] = {-1, -1, -1};  // the section reader's numbers
  std::int32_t flags = 0;  // kModelFlag... bits
  std::int32_t line_count = 0;  // entries of the flat line lists
  std::int32_t node_count = 0;  // entries of the flat node lists
  std::int32_t node_ids[kFlatListSize] = {};
  std::int32_t line_ids[kFlatListSize] = {};
  std::int32_t line_node_a[kFlatListSize] = {};  // index in the node list, -1 when unbound
  std::int32_t line_node_b[kFlatListSize] = {};
  float node_y[kFlatListSize] = {};
  float node_z[kFlatListSize] = {};
  float line_t_mean[kFlatListSize] = {};
  std::int32_t cell_count = 0;  // closed cells found by the last computation
};

// Bits of SectionModelHead::flags.
inline constexpr std::int32_t kModelFlagThicknessTerms = 0x1;     // plate-thickness terms
inline constexpr std::int32_t kModelFlagSectionValuesGiven = 0x2;  // area ... section moduli
inline constexpr std::int32_t kModelFlagTorsionGiven = 0x4;        // I_T, when > 0
inline constexpr std::int32_t kModelFlagWarpingGiven = 0x8;        // I_w, when > 0
inline constexpr std::int32_t kModelFlagPlasticGiven = 0x10;       // plastic moduli, both != 0
inline constexpr std::int32_t kModelFlagShearCentreGiven = 0x20;   // shear-centre block
inline constexpr std::int32_t kModelFlagMultiPart = 0x1000;        // multi-part (outline) mode

// The section values of the last computation, in cm units: 49 doubles. The fields are counted
// from 0 (kArea is field 0); the order is fixed.
struct SectionValues {
  double field[49] = {};
};

enum SectionValueField : int {
  kArea = 0,
  kCentroidY = 1, kCentroidZ = 2,                 // in model coordinates
  kAreaTimesY = 3, kAreaTimesZ = 4,               // A·y_s, A·z_s
  kOriginIy = 5, kOriginIz = 6, kOriginIyz = 7,   // about the model origin
  kTorsionConstant = 8,                           // St. Venant I_T
  kCentroidIy = 9, kCentroidIz = 10, kCentroidIyz = 11,
  kPolarMoment = 12,                              // I_1 + I_2
  kPrincipalAngle = 13,                           // α
  kPrincipalI1 = 14, kPrincipalI2 = 15,
  kModulusEtaMax = 16, kModulusEtaMin = 17,       // I_1/ζ_max, I_1/ζ_min (signed)
  kModulusZetaMax = 18, kModulusZetaMin = 19,     // I_2/η_max, I_2/η_min (signed)
  kRZeta = 20, kREta = 21,
  kShearCentreY = 22, kShearCentreZ = 23,
  kPolarRadiusSq = 24,                            // (I_1 + I_2) / A
  kWarpingRatio = 25,
  kSectorialProduct1 = 26, kSectorialProduct2 = 27,
  kCentroidWarping = 28,                          // warping constant about the centroid
  kWarpingConstant = 29,                          // I_w about the shear centre
  kPlasticAxis1 = 30, kPlasticAxis2 = 31,
  kShearDeformationZ = 32, kShearDeformationY = 33,
  kPlasticModulus1 = 34, kPlasticModulus2 = 35,
  kWarpingOrdinateMin = 36, kWarpingOrdinateMax = 37,
  kCellTorsionStressMin = 38, kCellTorsionStressMax = 39,
  kShearFlowMin = 40, kShearFlowMax = 41,
  kShearStressMin = 42, kShearStressMax = 43,
  kExtentYMin = 44, kExtentYMax = 45, kExtentZMin = 46, kExtentZMax = 47,
  kLargestThickness = 48,
};

// The description of a computed section for a caller's cache test.
struct SectionKey {
  unsigned char shape[224] = {};  // shape data chosen by the caller
  std::int32_t data_length = 0;
  std::int32_t data_capacity = 0;
  unsigned char* data = nullptr;  // block of data_capacity bytes, owned by the key
};

// ---------------------------------------------------------------------------------------------
// Status codes and module state

inline constexpr std::int32_t kSectionOk = 0;
inline constexpr std::int32_t kSectionNoNodeOrLine = 1;
inline constexpr std::int32_t kSectionZeroLengthLine = 2;
inline constexpr std::int32_t kSectionNoThickness = 3;
inline constexpr std::int32_t kSectionNotConnected = 4;
inline constexpr std::int32_t kSectionSecondMomentTooSmall = 5;
inline constexpr std::int32_t kSectionNodeNotFound = 6;
inline constexpr std::int32_t kSectionMemoryExhausted = 7;
inline constexpr std::int32_t kSectionLimitExceeded = 8;

// The model head, the section values and the status word of the one model.
SectionModelHead& Section_Model_Head();
SectionValues& Section_Values();
std::int32_t Section_Status();
// Stores a status code unless an earlier error is kept.
void Set_Section_Status(std::int32_t code);

// 1 when the last computation went on with incomplete values after a diagnostic, else 0.
int Section_Degraded();
void Mark_Section_Degraded();
void Clear_Section_Degraded();

// The engine-wide switches (initially 0): once set, every computation runs in multi-part mode
// with the plate-thickness terms.
extern std::int32_t Thickness_Terms_Always;
extern std::int32_t Multi_Part_Always;

// The node and line lists in the order they were added.
SectionNode* First_Section_Node();
SectionLine* First_Section_Line();

// ---------------------------------------------------------------------------------------------
// Building, clearing, listing

// Clear_Section_Model, then the name " ", the reference ids -1, flags, counts, the cell count and
// all section values 0.
void Reset_Section_Model();

// Status 0 and the degraded flag cleared; all nodes and lines go to the free lists; the
// last-line cache and the derived state of the limit values are dropped. Head fields and the
// section values stay.
void Clear_Section_Model();

// Appends a node; gives it, or null with status 7 when no record can be allocated. Ids are not
// checked for uniqueness.
SectionNode* Add_Section_Node(std::int32_t id, double y, double z);

// Appends a line and binds it to the last nodes with the ids node_a and node_b (status 6 when
// either is missing; the line stays unbound there); computes its geometry when both are bound.
// A missing params means nine zeros. Status 7 when no record can be allocated.
void Add_Section_Line(std::int32_t id, std::int32_t type, std::int32_t node_a,
                      std::int32_t node_b, const LineParams* params);

// Add_Section_Line of type 0 with t_A = t_B = t and no rise or outline values.
void Add_Uniform_Section_Line(std::int32_t id, std::int32_t node_a, std::int32_t node_b,
                              double t);

// Copies id, y, z of every node in list order; gives the count, 0 for an empty model, -1 when an
// output is missing or there are more nodes than the capacity (the capacity is filled first).
int Get_Section_Nodes(std::int32_t* ids, double* ys, double* zs, int capacity);

// Per line in list order: id, type, the ids of its nodes and its LineParams (t_A, t_B, rise 0,
// outline values). Gives the count, or -1 when an output is missing, the capacity is exceeded
// or a line has an unbound node.
int Get_Section_Lines(std::int32_t* ids, std::int32_t* types, std::int32_t* node_ids_a,
                      std::int32_t* node_ids_b, LineParams* params, int capacity);

// Writes the linked model into the flat lists of the head (and each node's list index into its
// `work`). Gives 0, or 1 when there are more than kFlatListSize nodes (node count 100, no lines)
// or lines (line count 100).
int Fill_Section_Lists();

// The line with that id (first in list order), through a one-entry cache; null when none.
SectionLine* Find_Model_Line(std::int32_t id);

// Key order: a missing key first, then the bytes of shape data and data length, then the data
// blocks over a's length. 0 for equal keys.
int Compare_Section_Keys(const SectionKey* a, const SectionKey* b);

// Copies src into dst, growing dst's block when needed. Gives 1, or 0 when a key is missing or
// the block cannot be grown or src lacks its block (dst's data length is then 0).
int Copy_Section_Key(SectionKey* dst, const SectionKey* src);

// Frees the key's data block; the key then holds no block (pointer null, capacity 0).
void Free_Section_Key(SectionKey* key);

// The engine's diagnostics: printf-style text on standard output.
void Dwqb_Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---------------------------------------------------------------------------------------------
// Engine-internal steps used by the computation

// Links every line to its neighbours around both nodes, finds the connected parts and traces
// the outlines on both sides of every line, telling closed cells (0x10000 in a side's flags)
// from outer boundaries (0x20000). Writes only the winged-edge fields of the lines; failures
// are diagnostics that raise the degraded flag. More than 100 lines at one node: the first 100
// in list order are linked and the status becomes 8.
void Winged_Edge_Structure();

// Bits of SectionLine::left_flags and right_flags.
inline constexpr std::int32_t kSideWalkLeftForward = 0x1;    // walked on its left side, A to B
inline constexpr std::int32_t kSideWalkRightBackward = 0x2;  // walked on its right side, B to A
inline constexpr std::int32_t kSideTurn4 = 0x4;
inline constexpr std::int32_t kSideTurn8 = 0x8;
inline constexpr std::int32_t kSideTagRight = 0x10;  // outline started on its start line's right
inline constexpr std::int32_t kSideTagLeft = 0x20;   // outline started on its start line's left
inline constexpr std::int32_t kSideClosedCell = 0x10000;
inline constexpr std::int32_t kSideOuterBoundary = 0x20000;

// Builds the closed outline of every line: ten pieces in counter-clockwise order (the plate to
// the left of the walk):
//   0 node A -> corner point of the right face at A      5 node B -> corner point of the left face
//   1 corner point -> start of the right face            6 corner point -> start of the left face
//   2 the right face from A towards B (bound to the line) 7 the left face from B towards A
//   3 end of the right face -> corner point at B         8 end of the left face -> corner point
//   4 corner point -> node B                             9 corner point -> node A
// Pieces 1, 3, 6 and 8 are half fillets, free-end roundings or empty. Where lines meet, the joint
// is divided between them by straight pieces from the node to the corner point. Free ends are cut
// with the end-cut rotations and rounded with the radii of the outline values. Needs the links of
// Winged_Edge_Structure. Failures are diagnostics; a simpler shape takes the place of a corner
// that cannot be built, and a line whose outline stays incomplete raises the degraded flag.
void Set_Line_Outlines();

// Frees the general sections derived by the limit values and releases the cached client
// handle; called by Clear_Section_Model.
void Release_Derived_Section_State();

// ---------------------------------------------------------------------------------------------
// Extents, transform and outline access

// The bounding box of the section in cm. Gives 0 when the box is that of the last computation
// (section values y_min < y_max and z_min < z_max), else 1 with the box computed now: in
// multi-part mode from the outlines of the lines (which rebuilds the winged-edge fields and the
// outline pieces), in simple mode from the centre lines widened by half the mean thickness. An
// empty model gives (0, 0, 0, 0). Any output may be null.
int Calc_Section_Extents(double* y_min, double* z_min, double* y_max, double* z_max);

// A rigid motion of the model: first the shift, then the rotation about the origin
// (counter-clockwise from the y axis towards the z axis).
struct SectionTransform {
  double dy = 0, dz = 0;  // cm
  double angle = 0;       // radians
};

// Moves every node and rebuilds the geometry of every bound line (its rise and thicknesses
// kept). Outline pieces, results and section values are left as they are: the model has to be
// computed again. Gives 1, or 0 for a missing transform.
int Transform_Section_Model(const SectionTransform* transform);

// The ten outline pieces of the line with that id, or null when there is none.
OutlinePiece* Get_Line_Outline(std::int32_t id);

// The warping ordinates that the last computation left at the two ends of the line with that
// id. Gives 1, or 0 when there is no such line (the outputs stay unchanged).
int Get_Line_End_Warping(std::int32_t id, double* at_a, double* at_b);

// The point at t in [-1, 1] along an outline piece: on the offset curve of its line for an arc
// piece bound to a line, on its own circle for a free arc piece, else on the straight segment.
// A missing piece gives (0, 0). Either output may be null.
void Outline_Piece_Point(double t, const OutlinePiece* piece, double* y, double* z);

// ---------------------------------------------------------------------------------------------
// Moments of lines and outlines

// The area integrals of a closed outline polygon about the model origin, and its extents.
struct OutlineMoments {
  double area = 0;
  double y = 0, z = 0;             // ∫y dA, ∫z dA
  double yy = 0, yz = 0, zz = 0;   // ∫y² dA, ∫yz dA, ∫z² dA
  double yyy = 0, yyz = 0, yzz = 0, zzz = 0;
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
};

// Area and moments about the model origin of the piece of the line's centre line from node A to
// the line parameter e, the thickness taken as a line density varying linearly from t_A to t_B
// (the walls' own t³/12 terms are not included). Outputs may be null; the second moments are
// written only where given. A missing line gives zeros. e = 1 gives the whole line.
void Line_Piece_Moments(const SectionLine* line, double* area, double* first_y, double e,
                        double* first_z, double* second_yy, double* second_zz,
                        double* second_yz);

// Adds the directed edge (y1, z1) -> (y2, z2) of a closed outline polygon to the record (Green's
// theorem: an edge running counter-clockwise about the area adds positive area). `started` is 0
// before the first edge of a record; the first edge sets the extents and `started` to 1.
void Add_Outline_Edge(OutlineMoments* record, int* started, double y1, double z1, double y2,
                      double z2);

// The value at e in [-1, 1] of a line value stored as its end values and its deviations from
// the straight interpolation at e = -0.6, -0.2, 0.2 and 0.6: the polynomial of degree 5 through
// these six values.
double Eval_Line_Quintic(const double deviations[4], double v_a, double v_b, double e);

// The point of the centre line at e; (0, 0) for a missing geometry. Either output may be null.
void Geometry_Centre_Point(const LineGeometry* geometry, double* y, double* z, double e);
