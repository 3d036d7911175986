// K and G of the eigenvalue tool as sums of Kronecker products (KroneckerSum, plate_work.h):
// the terms, the product with a vector, packed blocks, the independent blocks from the tables'
// patterns, the solve on the tables, and the sinks through which the assembly gives its energy
// terms to the tables or to a packed matrix. Internal to the eigenvalue tool.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "details/beulen/eigenvalue/plate_work.h"

namespace plate_eigenvalue {

// Whether the table (n x n by rows) has no entry off its diagonal.
bool Diagonal_Table(const double* table, int n);

// Empties the sum for M x N terms (its memory kept).
void Clear_Kronecker(KroneckerSum& sum, int M, int N);

// Adds the term Y (x) X, tables full by rows (y N x N, x M x M). A term whose X equals that of
// a term already held is merged into it (its Y added). False when the memory is not available.
bool Add_Kronecker(KroneckerSum& sum, const double* y, const double* x);

// w = S z (M N doubles each); `scratch` holds M N doubles.
void Kronecker_Product(const KroneckerSum& sum, const double* z, double* w, double* scratch);

// The packed matrix of the degrees of freedom members[0..m) (rising), entry (r, c) that of
// members r and c.
void Gather_Packed_Block(const KroneckerSum& sum, const int* members, std::size_t m,
                         double* packed);

// Groups the degrees of freedom that a non-zero entry of a, or of b when it is not null,
// couples. From the patterns of the tables: a term couples (q, p) and (q', p') where both of its
// tables have an entry, and the blocks of the product follow from each table's connected
// components and whether these are bipartite. False when the work memory is not available.
bool Split_Kronecker_Blocks(const KroneckerSum& a, const KroneckerSum* b, BlockList& blocks);

bool Kronecker_Finite(const KroneckerSum& sum);

// A parity of the degrees of freedom (q, p) that every term of G changes and every term of K
// keeps: 1 that of p, 2 that of q, 3 that of p + q; 0 none. With one, G couples only the two
// classes of the parity and K only each with itself (shear alone on a plate whose stiffeners,
// if any, run along x: the wave number p changes by an odd number), so that the spectrum of
// G x = mu K x is symmetric about zero and the squares of its eigenvalues are those of H^2 on
// either class.
int Bipartite_Parity(const KroneckerSum& K, const KroneckerSum& G);

// The tables of one energy term (x times it): add(y, x) for each product Y (x) X it makes (two
// for the Poisson coupling), tables full by rows. False when the kernels do not reach M and N,
// the work memory is missing, or an addition failed.
bool Energy_Tables(const EnergyTerm& term, double x, int M, int N,
                   const std::function<bool(const double* y, const double* x)>& add);

// Where the energy terms of an assembly go. Energy: x times the term (as Add_Energy_Term);
// Shear: x times Shear_Coupling of every pair; Local_Loads: the parts of the active series
// records (as Add_Local_Load_Terms). False when an addition failed.
class TermSink {
 public:
  virtual ~TermSink() = default;
  virtual bool Energy(const EnergyTerm& term, double x) = 0;
  virtual bool Shear(double x) = 0;
  virtual bool Local_Loads(const PlateAssembly& assembly,
                           const std::vector<SeriesRecord>& records) = 0;
};

// Into the packed matrix of M*N degrees of freedom.
class PackedSink final : public TermSink {
 public:
  PackedSink(int M, int N, double* matrix) : M_(M), N_(N), matrix_(matrix) {}
  bool Energy(const EnergyTerm& term, double x) override;
  bool Shear(double x) override;
  bool Local_Loads(const PlateAssembly& assembly, const std::vector<SeriesRecord>& records) override;

 private:
  int M_, N_;
  double* matrix_;
};

// Into Kronecker tables.
class TableSink final : public TermSink {
 public:
  explicit TableSink(KroneckerSum& sum) : sum_(sum) {}
  bool Energy(const EnergyTerm& term, double x) override;
  bool Shear(double x) override;
  bool Local_Loads(const PlateAssembly& assembly, const std::vector<SeriesRecord>& records) override;

 private:
  KroneckerSum& sum_;
};

// The energy terms of K (plate and stiffeners) into a sink.
bool Add_Stiffness_Terms(const PlateAssembly& assembly, TermSink& sink);
// The active records' parts in Kronecker tables (four terms per record).
bool Add_Local_Load_Tables(const PlateAssembly& assembly, const std::vector<SeriesRecord>& records,
                           KroneckerSum& sum);

struct LowRankStiffness;

// Lanczos_Extremes (plate_work.h) on the tables, for the degrees of freedom marked in
// `support` (a union of independent blocks of K and G). K is factored by its own independent
// blocks within the support; where `low_rank` (K as a diagonal plus a matrix of low rank, or
// null) has a capacitance matrix smaller than K's largest block there, the recurrence runs on
// K^-1 G in the inner product of K instead, with K^-1 by the capacitance matrix.
int Lanczos_Extremes_Of_Tables(const KroneckerSum& K, const KroneckerSum& G,
                               const std::vector<char>& support, double tolerance,
                               std::size_t max_steps, ExtremesWanted wanted,
                               LowRankStiffness* low_rank, SolverWork& work, double* largest,
                               double* smallest, double* error_bound);

// Solve_Packed_Eigenproblem (plate_work.h) on the tables: the independent blocks of K and G
// from their patterns; a block of at most kDenseLimit degrees of freedom, or any block when
// more than one eigenvalue at each end is wanted or path 1 runs, is gathered packed and solved
// densely; the large blocks together take the Lanczos path (with `ends` and `low_rank` as
// Lanczos_Extremes_Of_Tables).
int Solve_Table_Eigenproblem(const KroneckerSum& K, const KroneckerSum& G, int path,
                             const PlateSolveOptions& options, int wanted, double* top,
                             double* bottom, double* error_bound,
                             ExtremesWanted ends = ExtremesWanted::kBothExtremes,
                             LowRankStiffness* low_rank = nullptr);

}  // namespace plate_eigenvalue
