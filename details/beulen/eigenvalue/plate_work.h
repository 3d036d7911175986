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

// Work buffers only grow.
template <typename T>
void Grow(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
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
  double* stiffness = nullptr;  // packed K at the start of the buffer
  std::vector<double> buffer;   // K, then the stiffener kernel tables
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

// Groups the degrees of freedom that a non-zero entry of the packed matrix a, or of b when it
// is not null, couples. False when the work memory is not available.
bool Split_Independent_Blocks(const double* a, const double* b, std::size_t n, BlockList& blocks);

// The solvers' work memory (grown only).
struct SolverWork {
  std::vector<double> eigen_top, eigen_bottom;        // the extreme eigenvalues of a solve
  std::vector<double> tops, bottoms;                  // those of every block
  BlockList blocks;                                   // independent blocks of the system
  std::vector<double> block_k, block_g, block_eigen;  // packed matrices of one block
  std::vector<double> full_a, full_b;                 // Jacobi path
  std::vector<double> factor, left, right, vectors;   // bisection path
  // Lanczos path: the blocks of K alone with their packed factors one after the other, the
  // orthonormal basis, the vectors of one step and the tridiagonal matrix.
  BlockList k_blocks;
  std::vector<double> k_factors, basis, step, tridiagonal;
};

struct PlateWorkState {
  bool zeroed = false;
  PlateAssembly assembly;
  PlateLoadWork load;
  SolverWork solver;
};

PlateWorkState& Plate_Work_State();

int Prepare_Plate_Assembly(PlateAssembly* assembly, const PlateModel* model,
                           const PlateSolveOptions* options);
int Assemble_Plate_Matrices(PlateAssembly* assembly);

// Fills the series records of a load case's local loads (see plate_eigenvalue.h); gives the
// number of active records.
int Prepare_Local_Load_Series(const PlateAssembly& assembly, const PlateLoadCase& load_case,
                              int series_terms, std::vector<SeriesRecord>& records);
// Adds the active records' parts to the packed G (M*N degrees of freedom).
void Add_Local_Load_Terms(const PlateAssembly& assembly, const std::vector<SeriesRecord>& records,
                          double* geometric);

// G x = mu K x for packed K and G of n degrees of freedom, path 1 Jacobi or 3 bisection.
// Degrees of freedom that no entry couples are solved as independent blocks. Gives the
// `wanted` (clamped to 1..n) largest eigenvalues in descending order in `top` and the `wanted`
// smallest in ascending order in `bottom`, and the path's code (0 success, -1 work memory
// missing).
// The largest and the smallest eigenvalue of G x = mu K x for packed K and G of n degrees of
// freedom, by the Lanczos recurrence on L^-1 G L^-T (K = L L^T, factored block by block of K's
// own independent blocks) with the Sturm bisection of its tridiagonal matrix. For large coupled
// systems of which only the extreme eigenvalues are wanted: it never forms L^-1 G L^-T. Gives 0,
// the code of the Cholesky factor, -1 when the work memory is missing, or kLanczosUnsettled when
// the two eigenvalues have not settled within max_steps steps (nothing is stored then).
constexpr int kLanczosUnsettled = 4;
int Lanczos_Extremes(const double* stiffness, const double* geometric, std::size_t n,
                     double tolerance, std::size_t max_steps, SolverWork& work, double* largest,
                     double* smallest, double* error_bound);

int Solve_Packed_Eigenproblem(const double* stiffness, const double* geometric, int n, int path,
                              const PlateSolveOptions& options, int wanted, double* top,
                              double* bottom, double* error_bound);

}  // namespace plate_eigenvalue
