// The two sinks of the energy terms: the packed matrix and the Kronecker tables.
#include <cmath>
#include <functional>
#include <new>

#include "details/beulen/eigenvalue/kronecker_terms.h"

namespace plate_eigenvalue {
namespace {

// Adds the contributions of a plate to K or G in one of two forms: packed entries at r(r+1)/2 + c,
// or a sum of products Y[q_r][q_c] X[p_r][p_c]. Both number the degrees of freedom as q M + p, so
// either form yields the same matrix. The table route builds each product in one static set of
// work tables, which the next term overwrites.
constexpr double kSmall = 1e-15;

// Work tables of one term (one run at a time; grown only).
struct TermTables {
  std::vector<double> x, y, x2, y2;
  bool Size(int M, int N) {
    try {
      x.resize(static_cast<std::size_t>(M) * M);
      x2.resize(x.size());
      y.resize(static_cast<std::size_t>(N) * N);
      y2.resize(y.size());
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }
};

TermTables& Tables() {
  static TermTables tables;
  return tables;
}

}  // namespace

bool PackedSink::Energy(const EnergyTerm& term, double x) {
  return Add_Energy_Term(term, M_, N_, x, matrix_) != 0;
}

bool PackedSink::Shear(double x) {
  const std::size_t n = static_cast<std::size_t>(M_) * N_;
  for (std::size_t r = 0; r < n; ++r) {
    const int qr = static_cast<int>(r / M_), pr = static_cast<int>(r % M_);
    double* row = matrix_ + r * (r + 1) / 2;
    // The diagonal is left out because p_c = p_r there gives an even sum, for which the shear
    // coupling is zero.
    for (std::size_t c = 0; c < r; ++c) {
      const int qc = static_cast<int>(c / M_), pc = static_cast<int>(c % M_);
      if ((pc + pr) % 2 == 0 || (qc + qr) % 2 == 0) continue;
      row[c] += x * Shear_Coupling(pc, pr, qc, qr);
    }
  }
  return true;
}

bool PackedSink::Local_Loads(const PlateAssembly& assembly,
                             const std::vector<SeriesRecord>& records) {
  Add_Local_Load_Terms(assembly, records, matrix_);
  return true;
}

// The entry (r, c) of Add_Energy_Term's matrix is a Y[q_r][q_c] X[p_r][p_c] with the products
// of its (symmetric) kernels; the Poisson coupling pi^4 ((p_r q_c)^2 + (p_c q_r)^2) makes two
// terms of it.
bool Energy_Tables(const EnergyTerm& term, double x, int M, int N,
                   const std::function<bool(const double* y, const double* x)>& add) {
  const double a = x * term.coefficient;
  // A negligible term counts as success before the kernels are looked at, so it passes even when
  // they are not tabulated.
  if (std::abs(a) <= kSmall) return true;
  const SeriesKernel* one = &Fixed_Kernel(kK9);
  const SeriesKernel* kx1 = term.kx1 ? term.kx1 : one;
  const SeriesKernel* kx2 = term.kx2 ? term.kx2 : one;
  const SeriesKernel* ky1 = term.ky1 ? term.ky1 : one;
  const SeriesKernel* ky2 = term.ky2 ? term.ky2 : one;
  if (!kx1->values || !kx2->values || !ky1->values || !ky2->values) return false;
  if (kx1->count < M || kx2->count < M || ky1->count < N || ky2->count < N) return false;
  // Only the Poisson coupling is split into products below; another pair function is refused
  // rather than dropped.
  if (term.pair_function != nullptr && term.pair_function != Poisson_Coupling) return false;
  TermTables& t = Tables();
  if (!t.Size(M, N)) return false;
  for (int r = 0; r < M; ++r)
    for (int c = 0; c < M; ++c) t.x[static_cast<std::size_t>(r) * M + c] = kx1->At(c, r) * kx2->At(c, r);
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const double e = a * ky1->At(c, r) * ky2->At(c, r);
      // The same cut-off as in Add_Energy_Term, so that both forms have zeros at the same q pairs.
      t.y[static_cast<std::size_t>(r) * N + c] = std::abs(e) <= kSmall ? 0.0 : e;
    }
  if (term.pair_function == nullptr) return add(t.y.data(), t.x.data());
  // (p_r q_c)^2 pi^4 and (p_c q_r)^2 pi^4.
  for (int r = 0; r < M; ++r)
    for (int c = 0; c < M; ++c) {
      const std::size_t at = static_cast<std::size_t>(r) * M + c;
      // x2 is taken from t.x before the next line scales t.x in place. For p_r = 0, p_c = 1, q_r =
      // 1, q_c = 0 the two products carry the factors 1 and 4 * 4 = 16, together the 17 pi^4 of
      // Poisson_Coupling.
      t.x2[at] = t.x[at] * kPi4 * (c + 1.0) * (c + 1.0);
      t.x[at] *= kPi4 * (r + 1.0) * (r + 1.0);
    }
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const std::size_t at = static_cast<std::size_t>(r) * N + c;
      t.y2[at] = t.y[at] * (r + 1.0) * (r + 1.0);
      t.y[at] *= (c + 1.0) * (c + 1.0);
    }
  return add(t.y.data(), t.x.data()) && add(t.y2.data(), t.x2.data());
}

bool TableSink::Energy(const EnergyTerm& term, double x) {
  return Energy_Tables(term, x, sum_.M, sum_.N,
                       [this](const double* y, const double* xt) { return Add_Kronecker(sum_, y, xt); });
}

bool TableSink::Shear(double x) {
  const int M = sum_.M, N = sum_.N;
  TermTables& t = Tables();
  if (!t.Size(M, N)) return false;
  for (int r = 0; r < M; ++r)
    for (int c = 0; c < M; ++c) t.x[static_cast<std::size_t>(r) * M + c] = Shear_Factor(c, r);
  // The arguments are swapped against the x table, as in Shear_Coupling. Shear_Factor changes sign
  // with its arguments, so neither table is symmetric, but their product is: p_c = q_c = 0, p_r =
  // q_r = 1 gives 8x (-2/3)(2/3) = -32x/9, and so does the transposed entry.
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) t.y[static_cast<std::size_t>(r) * N + c] = 8.0 * x * Shear_Factor(r, c);
  return Add_Kronecker(sum_, t.y.data(), t.x.data());
}

bool TableSink::Local_Loads(const PlateAssembly& assembly,
                            const std::vector<SeriesRecord>& records) {
  return Add_Local_Load_Tables(assembly, records, sum_);
}

}  // namespace plate_eigenvalue
