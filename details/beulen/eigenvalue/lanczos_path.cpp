// The Lanczos path of the eigenvalue tool: the extreme eigenvalues of G x = mu K x for a large
// coupled system. K = L L^T is factored block by block of its own independent blocks (a plate
// with longitudinal stiffeners only couples the terms of one wave number along x), and
// H = L^-1 G L^-T is applied as back substitution, product with G and forward substitution,
// never formed. On the tool's way K and G are their Kronecker tables: the blocks of K are
// gathered from them and the product with G costs O(M N (M + N)) per term; where K as a
// diagonal plus a matrix of low rank has a capacitance matrix cheaper than its dense blocks
// (stiffeners both ways), the recurrence runs on H = K^-1 G in the inner product of K instead.
// On the packed matrices (the benchmark's reference) the blocks are cut out of packed K and the
// product runs over packed G. The Lanczos recurrence with partial reorthogonalisation reduces H
// to a growing tridiagonal matrix, whose extreme eigenvalues the Sturm bisection of the dense
// path finds; the recurrence stops when the residuals of both, or of the one the load factor
// takes, fall below the bisection's interval width, or when the Krylov space holds every
// eigenvalue (a breakdown, or n steps). A recurrence that has not settled after a given number
// of steps gives way to the dense path.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#include "details/beulen/eigenvalue/kronecker_terms.h"
#include "details/beulen/eigenvalue/low_rank_stiffness.h"
#include "details/beulen/eigenvalue/packed_solvers.h"
#include "details/beulen/eigenvalue/plate_work.h"

namespace plate_eigenvalue {
namespace {

// y = A x for the packed symmetric A (rows of the lower triangle).
void Packed_Product(const double* A, std::size_t n, const double* x, double* __restrict y) {
  std::fill(y, y + n, 0.0);
  for (std::size_t r = 0; r < n; ++r) {
    const double* row = A + Packed_Size(r);
    const double xr = x[r];
    for (std::size_t c = 0; c < r; ++c) y[c] += row[c] * xr;
    y[r] += Dot_Product(row, x, r) + row[r] * xr;
  }
}

// The factor of K, block by block: L^-T (back) or L^-1 (forward) applied to x in place; a zero
// pivot gives a zero component, as in the dense path. `gather` holds n doubles.
void Apply_Factor(const BlockList& blocks, const std::vector<double>& factors, bool back,
                  double* x, double* gather) {
  const double* L = factors.data();
  for (std::size_t b = 0; b < blocks.count; ++b) {
    const std::size_t first = blocks.bounds[b], m = blocks.bounds[b + 1] - first;
    const int* idx = &blocks.members[first];
    double* in = gather;
    double* out = gather + m;
    for (std::size_t i = 0; i < m; ++i) in[i] = x[idx[i]];
    if (back) {
      Back_Substitute_Packed(L, static_cast<int>(m), in, out);
    } else {
      Forward_Substitute_Packed(L, static_cast<int>(m), in, out);
    }
    for (std::size_t i = 0; i < m; ++i) x[idx[i]] = out[i];
    L += Packed_Size(m);
  }
}

// Factors K by the independent blocks in work.k_blocks into work.k_factors; `gather(members,
// m, packed)` gives the packed matrix of a block (null: the block is the whole of K, at
// `whole`). The Cholesky code, or -1.
template <typename Gather>
int Factor_By_Blocks(SolverWork& w, const double* whole, Gather&& gather) {
  const BlockList& blocks = w.k_blocks;
  std::size_t total = 0, largest = 0;
  for (std::size_t b = 0; b < blocks.count; ++b) {
    const std::size_t m = blocks.bounds[b + 1] - blocks.bounds[b];
    total += Packed_Size(m);
    largest = std::max(largest, m);
  }
  try {
    Grow(w.k_factors, total);
    if (whole == nullptr) Grow(w.block_k, Packed_Size(largest));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  double* L = w.k_factors.data();
  for (std::size_t b = 0; b < blocks.count; ++b) {
    const std::size_t m = blocks.bounds[b + 1] - blocks.bounds[b];
    const double* source = whole;
    if (source == nullptr) {
      gather(&blocks.members[blocks.bounds[b]], m, w.block_k.data());
      source = w.block_k.data();
    }
    int zeros = 0, code = 0;
    Cholesky_Packed(source, static_cast<int>(m), Packed_Size(m), L, &zeros, &code);
    if (code != 0) return code;
    L += Packed_Size(m);
  }
  return 0;
}

// Keeps of the blocks in `blocks` those whose members are marked in `support`.
void Keep_Supported_Blocks(BlockList& blocks, const std::vector<char>& support) {
  std::size_t kept = 0, at = 0;
  for (std::size_t b = 0; b < blocks.count; ++b) {
    const std::size_t first = blocks.bounds[b], last = blocks.bounds[b + 1];
    if (!support[static_cast<std::size_t>(blocks.members[first])]) continue;
    std::copy(blocks.members.begin() + static_cast<std::ptrdiff_t>(first),
              blocks.members.begin() + static_cast<std::ptrdiff_t>(last),
              blocks.members.begin() + static_cast<std::ptrdiff_t>(at));
    blocks.bounds[kept] = at;
    at += last - first;
    ++kept;
  }
  blocks.bounds[kept] = at;
  blocks.count = kept;
}

constexpr double kUnitRoundoff = 1.1102230246251565e-16;
constexpr double kSemiOrthogonal = 1.0536712127723509e-08;  // its square root

// A fixed pseudo-random start vector: no symmetry of the plate can make it orthogonal to the
// buckling mode, and every run gives the same numbers.
void Start_Vector(double* v, std::size_t n, std::uint64_t& state) {
  for (std::size_t i = 0; i < n; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    v[i] = static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5;
  }
}

// The inner product of the recurrence: Euclidean, for H = L^-1 G L^-T, or that of K, for
// H = K^-1 G (self-adjoint in it). Of(v, scratch) gives K v (v itself for the Euclidean one).
struct EuclideanMetric {
  const double* Of(const double* v, double*) const { return v; }
};
struct StiffnessMetric {
  LowRankStiffness& stiffness;
  const double* Of(const double* v, double* kv) const {
    Multiply_Low_Rank(stiffness, v, kv);
    return kv;
  }
};

// Whether K takes the capacitance matrix: representable as a diagonal plus a matrix of low
// rank, and the factor of S with a few dozen solves cheaper than the dense factors of K's
// blocks with as many substitutions. Prepares and factors it once per K.
bool Capacitance_Ready(LowRankStiffness& k, const BlockList& blocks) {
  constexpr double kSolves = 50;
  double dense = 0;
  std::size_t n = 0;
  for (std::size_t b = 0; b < blocks.count; ++b) {
    const double m = static_cast<double>(blocks.bounds[b + 1] - blocks.bounds[b]);
    dense += m * m * m / 3 + kSolves * 4 * m * m;
    n += blocks.bounds[b + 1] - blocks.bounds[b];
  }
  if (!k.representable) return false;
  if (!k.prepared) {
    k.prepared = true;
    if (!Prepare_Low_Rank(k)) return false;
  }
  const double R = static_cast<double>(k.Size());
  const double per_row = static_cast<double>(k.rank_y + k.rank_x);
  const double capacitance = R * R * R / 3 + kSolves * (2 * R * R + 8 * static_cast<double>(n) * per_row);
  if (capacitance >= dense) return false;
  if (!k.factored && Factor_Capacitance(k) != 0) return false;
  return k.factored;
}

// Removes from v its components along the k basis vectors, orthonormal in the metric: first
// along the last two (the three-term recurrence, with the diagonal entry d and the previous
// off-diagonal e; zeros for none), then, with `full`, one classical Gram-Schmidt pass against
// the whole basis, repeated once when it removed more than a third of what remained (twice is
// enough: the basis stays orthogonal to working precision). `kv` holds n doubles, `h` k. Gives
// the norm that remains.
template <typename Metric>
double Orthogonalise(const double* basis, std::size_t k, std::size_t n, double d, double e,
                     bool full, const Metric& metric, double* v, double* kv, double* h) {
  if (k >= 1) {
    Subtract_Scaled(v, d, basis + (k - 1) * n, n);
  }
  if (k >= 2) {
    Subtract_Scaled(v, e, basis + (k - 2) * n, n);
  }
  const double* w = metric.Of(v, kv);
  double length = std::sqrt(std::max(Dot_Product(v, w, n), 0.0));
  for (int pass = 0; pass < 2 && k > 0 && full; ++pass) {
    for (std::size_t i = 0; i < k; ++i) h[i] = Dot_Product(basis + i * n, w, n);
    for (std::size_t i = 0; i < k; ++i) Subtract_Scaled(v, h[i], basis + i * n, n);
    w = metric.Of(v, kv);
    const double before = length;
    length = std::sqrt(std::max(Dot_Product(v, w, n), 0.0));
    if (length > 0.717 * before) break;
  }
  return length;
}

// |last component| of the unit eigenvector of the tridiagonal (d, e) (e[i] between i - 1 and
// i) for the eigenvalue theta, by inverse iteration with partial pivoting. `work` holds 6k.
double Last_Component(const double* d, const double* e, std::size_t k, double theta,
                      double* work) {
  if (k == 1) return 1.0;
  double norm = std::abs(theta);
  for (std::size_t i = 0; i < k; ++i) norm = std::max(norm, std::abs(d[i]) + std::abs(e[i]));
  const double tiny = std::max(norm, 1e-300) * 1e-16;
  double* x = work;
  double* diag = work + k;
  double* up1 = work + 2 * k;
  double* up2 = work + 3 * k;
  double* low = work + 4 * k;      // multipliers of the elimination
  double* swapped = work + 5 * k;  // 1 where rows i and i + 1 were exchanged
  // Factor T - theta I = P L U once.
  for (std::size_t i = 0; i < k; ++i) {
    diag[i] = d[i] - theta;
    up1[i] = i + 1 < k ? e[i + 1] : 0.0;
    up2[i] = 0.0;
    swapped[i] = 0.0;
  }
  for (std::size_t i = 0; i + 1 < k; ++i) {
    const double sub = e[i + 1];
    if (std::abs(diag[i]) >= std::abs(sub)) {
      if (diag[i] == 0) diag[i] = tiny;
      low[i] = sub / diag[i];
      diag[i + 1] -= low[i] * up1[i];
    } else {  // exchange rows i and i + 1
      swapped[i] = 1.0;
      low[i] = diag[i] / sub;
      const double next_diag = diag[i + 1], next_up = up1[i + 1];
      diag[i] = sub;
      up2[i] = next_up;
      diag[i + 1] = up1[i] - low[i] * next_diag;
      up1[i + 1] = -low[i] * next_up;
      up1[i] = next_diag;
    }
  }
  if (diag[k - 1] == 0) diag[k - 1] = tiny;
  std::fill(x, x + k, 1.0);
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i + 1 < k; ++i) {  // forward with the exchanges
      if (swapped[i] != 0) std::swap(x[i], x[i + 1]);
      x[i + 1] -= low[i] * x[i];
    }
    for (std::size_t i = k; i-- > 0;) {
      double s = x[i];
      if (i + 1 < k) s -= up1[i] * x[i + 1];
      if (i + 2 < k) s -= up2[i] * x[i + 2];
      x[i] = s / (diag[i] != 0 ? diag[i] : tiny);
    }
    const double length = std::sqrt(Dot_Product(x, x, k));
    if (!(length > 0) || !std::isfinite(length)) return 1.0;  // no estimate: not converged
    for (std::size_t i = 0; i < k; ++i) x[i] /= length;
  }
  return std::abs(x[k - 1]);
}

// The recurrence on H, applied by `apply(q, v)` (v = H q; q is not changed) and orthonormal in
// `metric`, on the degrees of freedom `members` of the system's n (null: all of them), from the
// fixed start vector of the n restricted to them. With kGoverningExtreme it stops as soon as the
// largest eigenvalue has settled and is positive: the load factor is then its reciprocal
// whatever the smallest, and the smallest given is the Ritz value of that step, not settled. A
// positive largest Ritz value proves the largest eigenvalue positive (Ritz values lie within the
// spectrum).
template <typename Apply, typename Metric>
int Recurrence(std::size_t n_system, const std::vector<int>* members, double tolerance,
               std::size_t max_steps, ExtremesWanted wanted, SolverWork& w, Apply&& apply,
               const Metric& metric, double* largest, double* smallest, double* error_bound) {
  const std::size_t n = members != nullptr ? members->size() : n_system;
  if (n == 0) return 1;
  try {
    Grow(w.tridiagonal, 9 * (n + 1));
    // The basis takes room for 64 vectors but grows by one vector a step within it, so that
    // only the memory of the vectors a recurrence takes is touched (a few dozen at most).
    const std::size_t room = std::max(std::min<std::size_t>(n, 64) * n, n_system);
    if (w.basis.capacity() < room) {
      std::vector<double>().swap(w.basis);
      w.basis.reserve(room);
    }
    if (w.basis.size() < n_system) w.basis.resize(n_system);
    Grow(w.metric_product, n);
    Grow(w.projections, std::min(n, max_steps) + 1);
    Grow(w.omega, 2 * (n + 2));
    Grow(w.step, n);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  double* d = w.tridiagonal.data();
  double* e = d + (n + 1);
  double* ev = e + (n + 1);
  double* scratch = ev + (n + 1);  // 6(n + 1)
  double* kv = w.metric_product.data();
  double* h = w.projections.data();
  std::uint64_t seed = 0x5eed5eedULL;

  Start_Vector(w.basis.data(), n_system, seed);
  if (members != nullptr)  // the members rise: gathered in place
    for (std::size_t j = 0; j < n; ++j) w.basis[j] = w.basis[static_cast<std::size_t>((*members)[j])];
  const std::size_t dimension = n;
  double length = Orthogonalise(w.basis.data(), 0, n, 0.0, 0.0, false, metric, w.basis.data(), kv, h);
  for (std::size_t j = 0; j < n; ++j) w.basis[j] /= length;
  e[0] = 0;
  double top = 0, bottom = 0, bound = 0;
  // The estimated inner products of the last two basis vectors with the basis, and H's norm.
  double* omega = w.omega.data();
  double* omega_prev = omega + (n + 2);
  omega[0] = 1.0;
  omega_prev[0] = 0.0;
  bool reorthogonalise_next = false;
  double norm = 0;
  for (std::size_t k = 1;; ++k) {
    // Step k: v = H q_(k-1), its diagonal entry, the rest orthogonalised against the basis.
    const double* q = w.basis.data() + (k - 1) * n;
    double* v = w.step.data();
    apply(q, v);
    d[k - 1] = Dot_Product(q, metric.Of(v, kv), n);
    double beta = Orthogonalise(w.basis.data(), k, n, d[k - 1], e[k - 1], false, metric, v, kv, h);
    norm = std::max(norm, std::abs(d[k - 1]) + e[k - 1] + beta);
    // Partial reorthogonalisation: the estimates of the new vector's inner products with the
    // basis (Simon's recurrence, rounding added at its worst); the new vector is orthogonalised
    // against the whole basis when one of them passes the square root of the unit roundoff,
    // and so is the next (its estimates rest on this one's). The basis stays semi-orthogonal,
    // and the tridiagonal matrix is the projection of H to working precision.
    double* next_omega = omega_prev;  // in place: entry i of omega_prev is read before written
    bool full = reorthogonalise_next;
    reorthogonalise_next = false;
    if (k >= 2 && beta > 0) {
      for (std::size_t i = 0; i + 1 < k; ++i) {
        double t = e[i + 1] * omega[i + 1] + (d[i] - d[k - 1]) * omega[i] - e[k - 1] * omega_prev[i];
        if (i > 0) t += e[i] * omega[i - 1];
        next_omega[i] = (t + std::copysign(2 * kUnitRoundoff * norm, t)) / beta;
        if (std::abs(next_omega[i]) > kSemiOrthogonal && !full) full = reorthogonalise_next = true;
      }
    }
    if (full) beta = Orthogonalise(w.basis.data(), k, n, 0.0, 0.0, true, metric, v, kv, h);
    const double rounding = kUnitRoundoff * std::sqrt(static_cast<double>(n));
    if (full)
      for (std::size_t i = 0; i + 1 < k; ++i) next_omega[i] = rounding;
    next_omega[k - 1] = beta > 0 ? rounding * norm / beta : 1.0;
    next_omega[k] = 1.0;
    omega_prev = omega;
    omega = next_omega;

    // The extremes of the tridiagonal matrix so far and the residuals of their Ritz vectors.
    const double bisection = Bisect_Tridiagonal(d, e, k, tolerance, 1, ev, scratch);
    top = ev[0];
    bottom = k <= 2 ? ev[k - 1] : ev[1];
    const double scale = std::max(std::abs(top), std::abs(bottom));
    const double width = std::max(tolerance * 0.01 * scale, 1e-16 * scale) / 2 + 7e-16 * scale;
    const double r_top = beta * Last_Component(d, e, k, top, scratch);
    const bool top_governs = wanted == ExtremesWanted::kGoverningExtreme && top > 0 && r_top <= width;
    // A breakdown: the Krylov space is invariant and, from a start vector with a component
    // along every eigenvector, holds all eigenvalues.
    const bool exhausted = k == dimension || beta <= 1e-14 * scale;
    // The smallest one's residual only decides once the largest has settled, and bounds the
    // error where the recurrence ends; a step that goes on does not need it.
    const bool needs_bottom = !top_governs && (r_top <= width || exhausted || !(scale >= 0));
    const double r_bottom = needs_bottom ? beta * Last_Component(d, e, k, bottom, scratch) : 0.0;
    bound = std::max(bisection, std::max(r_top, r_bottom));
    if (exhausted || top_governs || (r_top <= width && r_bottom <= width) || !(scale >= 0)) break;
    if (k >= max_steps) return kLanczosUnsettled;

    try {
      if (w.basis.size() < (k + 1) * n) w.basis.resize((k + 1) * n);  // keeps the basis
    } catch (const std::bad_alloc&) {
      return -1;
    }
    double* next = w.basis.data() + k * n;
    for (std::size_t j = 0; j < n; ++j) next[j] = v[j] / beta;
    e[k] = beta;
  }
  if (!std::isfinite(top) || !std::isfinite(bottom)) return 2;
  *largest = top;
  *smallest = bottom;
  *error_bound = bound;
  return 0;
}

}  // namespace

int Lanczos_Extremes(const double* K, const double* G, std::size_t n, double tolerance,
                     std::size_t max_steps, ExtremesWanted wanted, SolverWork& w, double* largest,
                     double* smallest, double* error_bound) {
  *error_bound = 0;
  if (n == 0) return 1;
  if (!Split_Independent_Blocks(K, nullptr, n, w.k_blocks)) return -1;
  const int factored = Factor_By_Blocks(
      w, w.k_blocks.count > 1 ? nullptr : K, [&](const int* idx, std::size_t m, double* out) {
        for (std::size_t r = 0; r < m; ++r) {
          const double* row = K + Packed_Size(static_cast<std::size_t>(idx[r]));
          for (std::size_t c = 0; c <= r; ++c) out[Packed_Size(r) + c] = row[idx[c]];
        }
      });
  if (factored != 0) return factored;
  try {
    Grow(w.step, 4 * n);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  double* z = w.step.data() + n;
  double* gather = z + n;  // 2n
  return Recurrence(n, nullptr, tolerance, max_steps, wanted, w, [&](const double* q, double* v) {
    std::copy(q, q + n, z);
    Apply_Factor(w.k_blocks, w.k_factors, true, z, gather);
    Packed_Product(G, n, z, v);
    Apply_Factor(w.k_blocks, w.k_factors, false, v, gather);
  }, EuclideanMetric{}, largest, smallest, error_bound);
}

int Lanczos_Extremes_Of_Tables(const KroneckerSum& K, const KroneckerSum& G,
                               const std::vector<char>& support, double tolerance,
                               std::size_t max_steps, ExtremesWanted wanted,
                               LowRankStiffness* low_rank, SolverWork& w, double* largest,
                               double* smallest, double* error_bound) {
  *error_bound = 0;
  const std::size_t n = static_cast<std::size_t>(K.M) * K.N;
  if (n == 0) return 1;
  if (!Split_Kronecker_Blocks(K, nullptr, w.k_blocks)) return -1;
  Keep_Supported_Blocks(w.k_blocks, support);
  const bool capacitance = low_rank != nullptr && Capacitance_Ready(*low_rank, w.k_blocks);
  if (!capacitance) {
    const int factored = Factor_By_Blocks(w, nullptr, [&](const int* idx, std::size_t m, double* out) {
      Gather_Packed_Block(K, idx, m, out);
    });
    if (factored != 0) return factored;
  }
  // The recurrence runs on the support; where G only couples the two classes of a parity and
  // K keeps them apart, on H^2 over the smaller class instead, whose largest eigenvalue is the
  // square of H's largest and of its most negative.
  const int parity = Bipartite_Parity(K, G);
  auto in_class = [&](std::size_t j, int c) {
    const std::size_t q = j / static_cast<std::size_t>(K.M), p = j % static_cast<std::size_t>(K.M);
    const std::size_t sum = parity == 1 ? p : parity == 2 ? q : p + q;
    return static_cast<int>(sum % 2) == c;
  };
  int fold_class = -1;
  if (parity != 0) {
    std::size_t count[2] = {0, 0};
    for (std::size_t j = 0; j < n; ++j)
      if (support[j]) ++count[in_class(j, 0) ? 0 : 1];
    if (count[0] > 0 && count[1] > 0) fold_class = count[0] <= count[1] ? 0 : 1;
  }
  try {
    w.members.clear();
    for (std::size_t j = 0; j < n; ++j)
      if (support[j] && (fold_class < 0 || in_class(j, fold_class))) w.members.push_back(static_cast<int>(j));
    Grow(w.full, 8 * n);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  double* in = w.full.data();  // zero outside the members
  double* out = in + n;
  double* twice = out + n;
  double* gather = twice + n;  // 2n
  double* product = gather + 2 * n;
  double* metric_in = product + n;  // zero outside the members
  double* metric_out = metric_in + n;
  std::fill(in, in + n, 0.0);
  std::fill(metric_in, metric_in + n, 0.0);
  const std::vector<int>& members = w.members;
  // v = H z for full vectors: L^-1 G L^-T, or K^-1 G with the capacitance matrix.
  auto H = [&](double* z, double* v) {
    if (capacitance) {
      Kronecker_Product(G, z, product, gather);
      Solve_Low_Rank(*low_rank, product, v);
    } else {
      std::copy(z, z + n, product);
      Apply_Factor(w.k_blocks, w.k_factors, true, product, gather);
      Kronecker_Product(G, product, v, gather);
      Apply_Factor(w.k_blocks, w.k_factors, false, v, gather);
    }
  };
  auto apply = [&](const double* q, double* v) {
    for (std::size_t i = 0; i < members.size(); ++i) in[members[i]] = q[i];
    H(in, out);
    if (fold_class >= 0) {
      std::copy(out, out + n, twice);
      H(twice, out);
    }
    for (std::size_t i = 0; i < members.size(); ++i) v[i] = out[members[i]];
  };
  // On H^2 the largest eigenvalue gives both extremes.
  const ExtremesWanted ends = fold_class >= 0 ? ExtremesWanted::kGoverningExtreme : wanted;
  double top = 0, bottom = 0, bound = 0;
  int code = 0;
  if (capacitance) {
    // K v of a vector of the members: K keeps the support, and the classes, apart.
    struct MemberMetric {
      LowRankStiffness& stiffness;
      const std::vector<int>& members;
      double* in;
      double* out;
      const double* Of(const double* v, double* kv) const {
        for (std::size_t i = 0; i < members.size(); ++i) in[members[i]] = v[i];
        Multiply_Low_Rank(stiffness, in, out);
        for (std::size_t i = 0; i < members.size(); ++i) kv[i] = out[members[i]];
        return kv;
      }
    };
    code = Recurrence(n, &members, tolerance, max_steps, ends, w, apply,
                      MemberMetric{*low_rank, members, metric_in, metric_out}, &top, &bottom, &bound);
  } else {
    code = Recurrence(n, &members, tolerance, max_steps, ends, w, apply, EuclideanMetric{}, &top,
                      &bottom, &bound);
  }
  if (code != 0) return code;
  if (fold_class >= 0) {
    // nu = mu^2: the extremes +-sqrt(nu), an error of nu halved over mu.
    const double mu = std::sqrt(std::max(top, 0.0));
    *largest = mu;
    *smallest = -mu;
    *error_bound = mu > 0 ? bound / (2 * mu) : std::sqrt(bound);
    return 0;
  }
  *largest = top;
  *smallest = bottom;
  *error_bound = bound;
  return 0;
}

}  // namespace plate_eigenvalue
