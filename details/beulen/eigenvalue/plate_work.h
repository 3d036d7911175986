// The eigenvalue tool's work records, kept in module state from run to run (they only grow).
// Internal to the tool.
#pragma once

#include <cstddef>
#include <vector>

#include "details/beulen/eigenvalue/plate_eigenvalue.h"
#include "details/beulen/eigenvalue/series_terms.h"

namespace plate_eigenvalue {

// Doubles of a packed symmetric matrix of n rows.
inline std::size_t Packed_Size(std::size_t n) { return n * (n + 1) / 2; }

// Work buffers only grow; a buffer that grows is released first, so that its old content is
// never copied (callers fill it afresh).
template <typename T>
void Grow(std::vector<T>& v, std::size_t n) {
  if (v.size() >= n) return;
  std::vector<T>().swap(v);
  v.resize(n);
}

struct PlateStiffenerTerms {
  double position = 0;  // xi_s (transverse) or eta_s (longitudinal)
  double bending_along_x = 0;
  double torsion_term = 0;
  double bending_along_y = 0;
  double spring_term = 0;
  double rotation_term = 0;
  double mass_term = 0;
  double share = 0;  // stiffener area per plate thickness, m
  double factor = 1.0;
  SeriesKernel k2, k1, k0;  // sin sin, cos cos, sin(m+m') at the position
};

struct PlateAssembly {
  double a_m = 0, b_m = 0, inv_a = 0, inv_b = 0, t_m = 0;
  double aspect = 0, inverse_aspect = 0;
  double bending_x = 0, poisson_coupling = 0, bending_y = 0, twisting = 0;
  double foundation = 0, mass = 0;
  double factor_sigma_x = 1.0, factor_sigma_y = 1.0, factor_tau = 1.0;
  int series_parts = 0;
  int transverse_count = 0;
  std::vector<PlateStiffenerTerms> transverse_terms;
  int longitudinal_count = 0;
  std::vector<PlateStiffenerTerms> longitudinal_terms;
  int terms_x = 0, terms_y = 0;
  std::vector<double> kernels;  // the stiffener kernel tables
  double* stiffness = nullptr;  // packed K, once assembled
  std::vector<double> packed_stiffness;
};

// One term of the local-load series: the plane-stress field of the edge pressure
// P_n sin(n pi xi) in the strip, amplitudes on the basis
// {exp(-c eta), eta exp(-c eta), exp(-c(1-eta)), eta exp(-c(1-eta))}:
// sigma_x = Sx(eta) sin(n pi xi), sigma_y = Sy(eta) sin(n pi xi), tau = T(eta) cos(n pi xi),
// stresses in kN/m2, sigma positive in compression.
struct SeriesRecord {
  bool active = false;
  int harmonic = 0;  // n
  double decay = 0;  // c = n pi b/a
  double sx[4] = {0, 0, 0, 0};
  double sy[4] = {0, 0, 0, 0};
  double tau[4] = {0, 0, 0, 0};
};

struct PlateLoadWork {
  double c0 = 0, c1 = 0, c2 = 0, c3 = 0;  // sigma_x: constant, in xi, in eta, in xi eta
  double c_tau = 0;
  double d0 = 0, d1 = 0, d2 = 0, d3 = 0;  // sigma_y
  int dof = 0;
  std::vector<double> geometric;  // packed G
  std::vector<SeriesRecord> series;
  int active_series = 0;
};

// Degrees of freedom grouped into independent blocks: block b holds members[bounds[b]] ..
// members[bounds[b + 1] - 1] in rising order; the blocks follow their smallest members.
struct BlockList {
  std::size_t count = 0;
  std::vector<int> parent, members;
  std::vector<std::size_t> bounds;
};

// Union-find over degrees of freedom: Start_Blocks gives every one its own block, Join_Blocks
// joins two (true when they were apart), Finish_Blocks lists the blocks.
int Find_Block_Root(std::vector<int>& parent, int x);
bool Join_Blocks(std::vector<int>& parent, int x, int y);
bool Start_Blocks(BlockList& blocks, std::size_t n);
void Finish_Blocks(BlockList& blocks, std::size_t n);

// Groups the degrees of freedom that a non-zero entry of the packed matrix a, or of b when it
// is not null, couples. False when the work memory is not available.
bool Split_Independent_Blocks(const double* a, const double* b, std::size_t n, BlockList& blocks);

// A matrix of M*N degrees of freedom as a sum of Kronecker products: every energy term is the
// product of a table along x (M x M, wave numbers p) and one along y (N x N, wave numbers q),
// and the entry of the degrees of freedom r = q M + p and c = q' M + p' is the sum over the
// terms of Y[q][q'] X[p][p']. Kept so, the matrices of 10,000 unknowns take a few hundred
// kilobytes, and a product with a vector costs O(M N (M + N)) per term instead of O((M N)^2).
// See kronecker_terms.h.
struct KroneckerSum {
  struct Term {
    std::size_t x = 0, y = 0;  // offsets of the tables (full, by rows) in `values`
    std::size_t xt = 0;        // and of X transposed, for the product
    std::size_t yc = 0;        // and of Y's blocks where y_checkerboard
    bool x_diagonal = false, y_diagonal = false;
    bool x_checkerboard = false;  // every entry of X has an odd sum of indices: XT holds its blocks
    bool y_checkerboard = false;  // likewise of Y
  };
  int M = 0, N = 0;
  std::vector<Term> terms;
  std::size_t term_count = 0;
  std::vector<double> values;
  std::size_t used = 0;

  const double* X(const Term& t) const { return values.data() + t.x; }
  const double* Y(const Term& t) const { return values.data() + t.y; }
  const double* XT(const Term& t) const { return values.data() + t.xt; }
};

// The solvers' work memory (grown only).
struct SolverWork {
  std::vector<double> eigen_top, eigen_bottom;        // the extreme eigenvalues of a solve
  std::vector<double> tops, bottoms;                  // those of every block
  std::size_t kept_tops = 0, kept_bottoms = 0;
  BlockList blocks;                                   // independent blocks of the system
  std::vector<double> block_k, block_g, block_eigen;  // packed matrices of one block
  std::vector<double> full_a, full_b;                 // Jacobi path
  std::vector<double> factor, left, right, vectors;   // bisection path
  // Lanczos path: the blocks of K alone with their packed factors one after the other, the
  // orthonormal basis, the vectors of one step and the tridiagonal matrix.
  BlockList k_blocks;
  std::vector<double> k_factors, basis, step, tridiagonal;
  std::vector<double> metric_product, projections;  // K v, and the projections of one pass
  std::vector<double> omega;  // estimated inner products of the newest basis vectors
  std::vector<int> members;  // the degrees of freedom of a recurrence on the tables
  std::vector<double> full;  // vectors of the whole system for its products
  std::vector<char> support;  // the degrees of freedom of the large blocks
};

// How a run solves: on the Kronecker tables of K and G (the tool's way), or on the packed
// matrices, with the Lanczos path for large blocks or densely throughout (the references of
// the tests and the benchmark).
enum class PlateSolveRoute { kTables, kPackedLanczos, kPackedDense };

struct PlateWorkState {
  bool zeroed = false;
  PlateSolveRoute route = PlateSolveRoute::kTables;
  KroneckerSum stiffness_tables, geometric_tables;
  PlateAssembly assembly;
  PlateLoadWork load;
  SolverWork solver;
};

PlateWorkState& Plate_Work_State();

int Prepare_Plate_Assembly(PlateAssembly* assembly, const PlateModel* model,
                           const PlateSolveOptions* options);
// Assembles the packed K into assembly->packed_stiffness (assembly->stiffness).
int Assemble_Plate_Matrices(PlateAssembly* assembly);

// Fills the series records of a load case's local loads (see plate_eigenvalue.h); gives the
// number of active records.
int Prepare_Local_Load_Series(const PlateAssembly& assembly, const PlateLoadCase& load_case,
                              int series_terms, std::vector<SeriesRecord>& records);
// Adds the active records' parts to the packed G (M*N degrees of freedom).
void Add_Local_Load_Terms(const PlateAssembly& assembly, const std::vector<SeriesRecord>& records,
                          double* geometric);

// Which extremes a Lanczos recurrence settles: both, or only the one the load factor takes
// (the largest when it is positive; the smallest is then the unsettled Ritz value).
enum class ExtremesWanted { kBothExtremes, kGoverningExtreme };

// The largest and the smallest eigenvalue of G x = mu K x for packed K and G of n degrees of
// freedom, by the Lanczos recurrence on L^-1 G L^-T (K = L L^T, factored block by block of K's
// own independent blocks) with the Sturm bisection of its tridiagonal matrix. For large coupled
// systems of which only the extreme eigenvalues are wanted: it never forms L^-1 G L^-T. Gives 0,
// the code of the Cholesky factor, -1 when the work memory is missing, or kLanczosUnsettled when
// the eigenvalues `wanted` have not settled within max_steps steps (nothing is stored then).
constexpr int kLanczosUnsettled = 4;
int Lanczos_Extremes(const double* stiffness, const double* geometric, std::size_t n,
                     double tolerance, std::size_t max_steps, ExtremesWanted wanted,
                     SolverWork& work, double* largest, double* smallest, double* error_bound);

// Above this many degrees of freedom in one block the dense reduction to tridiagonal form
// (n^3 operations, 2 n^2 doubles) gives way to the Lanczos path when one eigenvalue at each end
// is wanted (measured: the two break even at about 300 unknowns of a coupled block). The plates'
// extreme eigenvalues settle within a few dozen steps; a recurrence that has not settled after
// kLanczosSteps goes back to the dense path, slow but certain.
constexpr std::size_t kDenseLimit = 300;
constexpr std::size_t kLanczosSteps = 400;

// One block of packed K and G densely: path 1 Jacobi (all n eigenvalues, unsorted), otherwise
// Cholesky, Householder and bisection (the `wanted` largest, then the `wanted` smallest, as
// Bisect_Tridiagonal gives them). Gives 0 or the path's code.
int Dense_Block(const double* K, const double* G, std::size_t n, int path, std::size_t wanted,
                const PlateSolveOptions& options, SolverWork& work, double* eigenvalues,
                double* bound);

// The extreme eigenvalues of a solve gathered block by block: Reserve_Extremes for n degrees
// of freedom (false without memory), Keep_Extremes for the descending eigenvalues of a block of
// m (all of them, or the `wanted` largest followed by the `wanted` smallest), Give_Extremes the
// `wanted` largest in descending and the `wanted` smallest in ascending order.
bool Reserve_Extremes(SolverWork& work, std::size_t n);
// Sizes work.block_k and work.block_g for the packed matrices of a block of m; false without
// memory.
bool Reserve_Block_Pair(SolverWork& work, std::size_t m);
void Keep_Extremes(SolverWork& work, const double* eigenvalues, std::size_t m, std::size_t wanted,
                   bool all_values);
void Give_Extremes(SolverWork& work, std::size_t wanted, double* top, double* bottom);

// G x = mu K x for packed K and G of n degrees of freedom, path 1 Jacobi or 3 bisection.
// Degrees of freedom that no entry couples are solved as independent blocks; with
// large_by_lanczos, a large block of which one eigenvalue at each end is wanted takes the
// Lanczos path. Gives the `wanted` (clamped to 1..n) largest eigenvalues in descending order in
// `top` and the `wanted` smallest in ascending order in `bottom`, and the path's code (0
// success, -1 work memory missing). With kGoverningExtreme a Lanczos block settles only the
// extreme the load factor takes (see ExtremesWanted).
int Solve_Packed_Eigenproblem(const double* stiffness, const double* geometric, int n, int path,
                              const PlateSolveOptions& options, int wanted, double* top,
                              double* bottom, double* error_bound, bool large_by_lanczos = true,
                              ExtremesWanted ends = ExtremesWanted::kBothExtremes);

}  // namespace plate_eigenvalue
