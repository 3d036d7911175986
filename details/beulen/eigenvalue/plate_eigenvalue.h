// Elastic critical load factors and natural frequencies of a simply supported rectangular plate
// with transverse and longitudinal stiffeners, by a Ritz energy method with a double sine series
//
//   w(xi, eta) = sum A_pq sin(p pi xi) sin(q pi eta),  p = 1..M, q = 1..N,  xi = x/a, eta = y/b,
//
// degree of freedom k = (q-1)*M + (p-1). The tool assembles the stiffness matrix K of plate,
// foundation and stiffeners and, per load case and load component, the geometric matrix G of
// the stresses (and masses), solves G x = mu K x and stores load factors alpha = 1/mu.
//
// Units: lengths cm, areas cm2, second moments and torsion constants cm4; moduli kN/m2
// (N/mm2 x 1000); stresses N/mm2, positive in compression; densities t/m3 (so that a vibration
// run gives omega^2 in 1/s2); foundation modulus kN/m3; line springs kN/m2; rotation springs kN.
//
// Local (patch) loads on a longitudinal edge. A local load of intensity s (compression) on the
// length [x0, x0 + l] of edge 0 (y = 0) or edge 1 (y = b) is expanded in the sine series
//   p(x) = sum_n P_n sin(n pi x/a),  n = 1 .. min(series_terms, 40),
// which leaves the panel ends x = 0 and x = a free of normal stress, so the load is carried by
// shear to the panel ends. Each term is one series record: the exact plane-stress field of the
// strip 0 <= y <= b under the edge pressure P_n sin(n pi x/a), with both longitudinal edges free
// of shear and the opposite edge free of normal stress. Its Airy function is
//   g(eta) sin(n pi xi),  g = (A + B eta) exp(-c eta) + (C + D (1-eta)) exp(-c (1-eta)),
//   c = n pi b/a,
// an exponentially decaying field away from the loaded edge. Its sigma_y part (the part that
// carries the load), its tau part and its sigma_x part enter G; the longitudinal stiffeners
// carry the sigma_x of the field at their lines on their areas. `series_parts` selects the parts
// (bit 0 sigma_x, bit 1 tau, bit 2 sigma_y); a selection without bit 2 would leave out the very
// stress that carries the load and give a meaningless factor, so then all three parts are used.
// Local loads belong to the sigma_y components (1 and 4).
//
// The module keeps its kernel tables, work records and matrices between runs (they only grow, so
// repeated runs with the same M and N allocate nothing): one run at a time, main thread only.
#pragma once

namespace plate_eigenvalue {

struct PlateStiffener {
  double position = 0;         // x (transverse) or y (longitudinal) of the line, cm
  double eccentricity = 0;     // centroid distance from the plate's middle plane, cm
  double e_modulus = 0;        // kN/m2
  double shear_modulus = 0;    // kN/m2
  double area = 0;             // cm2
  double inertia = 0;          // about the stiffener's own centroid, cm4
  double torsion = 0;          // torsion constant, cm4
  double line_spring = 0;      // translational spring along the line
  double rotation_spring = 0;  // rotational spring along the line
  double density = 0;          // t/m3 (vibration only)
  double factor = 1.0;         // on the share of the plate stress carried by the area
};

struct PlateModel {
  double a = 0;  // length along x, cm
  double b = 0;  // width along y, cm
  double t = 0;  // thickness, cm
  double reserved[6] = {0, 0, 0, 0, 0, 0};
  double e_modulus = 0;      // kN/m2
  double shear_modulus = 0;  // kN/m2
  double poisson = 0;
  double factor_ex = 1.0;  // on E for bending in x
  double factor_ey = 1.0;  // on E for bending in y
  double foundation = 0;   // Winkler foundation under the whole plate
  double density = 0;      // t/m3 (vibration only)
  double factor_sigma_x = 1.0;
  double factor_sigma_y = 1.0;
  double factor_tau = 1.0;
  int transverse_count = 0;  // lines x = const
  int transverse_capacity = 0;
  PlateStiffener* transverse = nullptr;
  int longitudinal_count = 0;  // lines y = const
  int longitudinal_capacity = 0;
  PlateStiffener* longitudinal = nullptr;
};

struct PlateLocalLoad {
  int edge = 0;            // loaded longitudinal edge: 0 (y = 0) or 1 (y = b); larger: no effect
  double position = 0;     // start of the loaded length along x, cm
  double length = 0;       // loaded length, cm
  double intensity = 0;    // stress on the loaded length, N/mm2
};

struct PlateLoadCase {
  double sigma_x[4] = {0, 0, 0, 0};  // at (0,0), (0,b), (a,0), (a,b); bilinear in between
  double tau = 0;                    // uniform shear stress
  double sigma_y[4] = {0, 0, 0, 0};  // at the same corners
  int local_count = 0;
  int local_capacity = 0;
  PlateLocalLoad* local_loads = nullptr;
};

struct PlateLoadCases {
  int count = 0;
  int capacity = 0;
  PlateLoadCase* cases = nullptr;
};

// Load components (bits of `flags`, and the order of the result slots).
enum PlateComponent { kSigmaX = 0, kSigmaY = 1, kTau = 2, kSigmaXWithTau = 3, kAllLoads = 4 };

struct PlateSolveOptions {
  int flags = 0;         // components to compute, low 8 bits (bit k: component k)
  int series_parts = 0;  // parts of the local-load field (see above)
  int terms_x = 0;       // M
  int terms_y = 0;       // N
  int series_terms = 0;  // local-load series terms, at most 40 used
  int max_sweeps = 0;    // Jacobi sweep limit
  double tolerance = 0;  // convergence tolerance of both solvers
  int modes = 0;         // eigenvalues kept per case and component (clamped to M*N)
  int solver = 0;        // 1 Jacobi, 3 bisection, otherwise chosen per solve
};

// The path the program takes for the critical load factor of every plate, stiffened or not: the
// bisection path, on whose independent blocks an unstiffened plate's system splits and whose
// Lanczos recurrence takes the large coupled ones. The Jacobi path, which "chosen per solve"
// gives an unstiffened plate, costs O(n^3) per sweep on the full system.
constexpr int kCriticalLoadSolver = 3;

// The most degrees of freedom M*N of a solve: more would take a packed matrix beyond 2^31
// entries, and Solve_Plate_Buckling gives 0.
constexpr long long kMaxPlateUnknowns = 46340;

struct PlateResult {
  int reserved = 0;
  int solved = 0;          // bit k: component k solved for a load case
  int cases = 0;
  int modes = 0;
  int error = 0;           // code of the last failed solve, else 0
  double error_bound = 0;  // largest error bound of the run's solves
  int slot[5] = {-1, -1, -1, -1, -1};
  int capacity = 0;
  double* values = nullptr;  // value (mode i, case c, slot s) at i + modes*(c + cases*s)
};

// Lifecycle and sizing: 1 for success, 0 for a null record or exhausted memory.
PlateModel* New_Plate_Model();
PlateLoadCases* New_Plate_Load_Cases();
PlateResult* New_Plate_Result();
int Init_Plate_Model(PlateModel* model);
int Init_Plate_Stiffener(PlateStiffener* stiffener);
int Init_Plate_Local_Load(PlateLocalLoad* load);
int Clear_Plate_Load_Case(PlateLoadCase* load_case);
int Clear_Plate_Load_Cases(PlateLoadCases* list);
int Clear_Plate_Stiffeners(PlateModel* model);
int Init_Plate_Result(PlateResult* result);
int Resize_Plate_Arrays(PlateModel* model, int transverse, int longitudinal);
int Resize_Local_Loads(PlateLoadCase* load_case, int count);
int Resize_Plate_Load_Cases(PlateLoadCases* list, int count);
int Free_Plate_Stiffeners(PlateModel* model);
int Free_Local_Loads(PlateLoadCase* load_case);
int Free_Plate_Load_Case_Items(PlateLoadCases* list);
int Release_Plate_Result(PlateResult* result);
int Delete_Plate_Model(PlateModel* model);
int Delete_Plate_Load_Cases(PlateLoadCases* list);
// Releases the values and hands the record back to the caller, who owns it (a record from
// New_Plate_Result is given back with delete).
int Empty_Plate_Result(PlateResult* result);

// Addressing: null for a null record or an index outside 0 .. count-1.
PlateStiffener* Get_Transverse_Stiffener(PlateModel* model, int i);
PlateStiffener* Get_Longitudinal_Stiffener(PlateModel* model, int i);
PlateLocalLoad* Get_Local_Load(PlateLoadCase* load_case, int i);
PlateLoadCase* Get_Plate_Load_Case(PlateLoadCases* list, int i);

// Solving and reading.
//
// 1 when every requested solve succeeded, else 0 with result->error holding the code of the
// last failed solve: Jacobi path 2 (sweep limit without convergence), 3 (K not positive
// definite); bisection path 1 (no degrees of freedom), 2 (K not positive definite); -1 work
// memory missing.
int Solve_Plate_Buckling(const PlateModel* model, const PlateLoadCases* cases,
                         const PlateSolveOptions* options, PlateResult* result);
// One zero load case, component sigma_x only: with densities given the values are omega^2.
int Solve_Plate_Vibration(const PlateModel* model, const PlateSolveOptions* options,
                          PlateResult* result);
int Prepare_Plate_Result(PlateResult* result, int flags, int cases, int modes);
double Get_Plate_Result(const PlateResult* result, int load_case, int mode, int component);
double Get_Plate_Frequency(const PlateResult* result, int mode);  // Hz
int Is_Zero_Eigenvalue(double x);

}  // namespace plate_eigenvalue
