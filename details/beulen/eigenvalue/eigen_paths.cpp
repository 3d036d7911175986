// The generalized eigenproblem G x = mu K x of the packed matrices: split into independent
// blocks where the matrices have no coupling, then per block the Jacobi path or the Cholesky,
// Householder and bisection path; a large coupled block of which only the extreme eigenvalues
// are wanted goes the Lanczos path instead.
#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <numeric>

#include "details/beulen/eigenvalue/jacobi_eigen.h"
#include "details/beulen/eigenvalue/packed_solvers.h"
#include "details/beulen/eigenvalue/plate_work.h"

namespace plate_eigenvalue {
namespace {

// Unpacks a packed symmetric matrix into a full one (the same by rows and by columns).
void Unpack(const double* packed, std::size_t n, double* full) {
  for (std::size_t r = 0; r < n; ++r) {
    const double* row = packed + Packed_Size(r);
    for (std::size_t c = 0; c <= r; ++c) full[r * n + c] = full[c * n + r] = row[c];
  }
}

int Jacobi_Block(const double* K, const double* G, std::size_t n, const PlateSolveOptions& o,
                 SolverWork& w, double* eigenvalues, double* bound) {
  try {
    Grow(w.full_a, n * n);
    Grow(w.full_b, n * n);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  Unpack(G, n, w.full_a.data());
  Unpack(K, n, w.full_b.data());
  return Call_Jacobi_Solver(w.full_a.data(), w.full_b.data(), eigenvalues, nullptr,
                            static_cast<int>(n), 0, 0, 0, o.max_sweeps, o.tolerance, bound);
}

// In place: X <- L^-1 X for the n x n matrix X by rows and the packed factor L (a zero pivot
// gives a zero row). Four rows at a time take the finished rows above them in one pass; rows of
// L without an entry there are passed over (the factor of K keeps the zeros of K's blocks).
void Forward_Substitute_Rows(const double* L, std::size_t n, double* X) {
  for (std::size_t i0 = 0; i0 < n; i0 += 4) {
    const std::size_t rows = std::min<std::size_t>(4, n - i0);
    double* x[4];
    const double* li[4];
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t i = i0 + std::min(k, rows - 1);
      x[k] = X + i * n;
      li[k] = L + Packed_Size(i);
    }
    if (rows == 4) {
      for (std::size_t l = 0; l < i0; ++l) {
        const double f0 = li[0][l], f1 = li[1][l], f2 = li[2][l], f3 = li[3][l];
        if (f0 == 0 && f1 == 0 && f2 == 0 && f3 == 0) continue;
        const double* xl = X + l * n;
        double* __restrict x0 = x[0];
        double* __restrict x1 = x[1];
        double* __restrict x2 = x[2];
        double* __restrict x3 = x[3];
        for (std::size_t c = 0; c < n; ++c) {
          const double v = xl[c];
          x0[c] -= f0 * v;
          x1[c] -= f1 * v;
          x2[c] -= f2 * v;
          x3[c] -= f3 * v;
        }
      }
    } else {
      for (std::size_t k = 0; k < rows; ++k)
        for (std::size_t l = 0; l < i0; ++l) {
          const double f = li[k][l];
          if (f == 0) continue;
          const double* xl = X + l * n;
          for (std::size_t c = 0; c < n; ++c) x[k][c] -= f * xl[c];
        }
    }
    for (std::size_t k = 0; k < rows; ++k) {
      for (std::size_t j = 0; j < k; ++j) {
        const double f = li[k][i0 + j];
        if (f == 0) continue;
        for (std::size_t c = 0; c < n; ++c) x[k][c] -= f * x[j][c];
      }
      const double pivot = li[k][i0 + k];
      if (pivot != 0) {
        const double inv = 1.0 / pivot;
        for (std::size_t c = 0; c < n; ++c) x[k][c] *= inv;
      } else {
        std::fill(x[k], x[k] + n, 0.0);
      }
    }
  }
}

}  // namespace

int Dense_Block(const double* K, const double* G, std::size_t n, int path, std::size_t wanted,
                const PlateSolveOptions& o, SolverWork& w, double* eigenvalues, double* bound) {
  if (path == 1) return Jacobi_Block(K, G, n, o, w, eigenvalues, bound);
  if (n == 0) return 1;
  try {
    Grow(w.factor, Packed_Size(n));
    Grow(w.left, n * n);
    Grow(w.right, n * n);
    Grow(w.vectors, 5 * n);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  int zeros = 0, code = 0;
  Cholesky_Packed(K, static_cast<int>(n), Packed_Size(n), w.factor.data(), &zeros, &code);
  if (code != 0) return code;
  // H = L^-1 G L^-T: Y = L^-1 G, then H = L^-1 Y^T (G is symmetric).
  double* Y = w.left.data();
  double* H = w.right.data();
  Unpack(G, n, Y);
  Forward_Substitute_Rows(w.factor.data(), n, Y);
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c < n; ++c) H[c * n + r] = Y[r * n + c];
  Forward_Substitute_Rows(w.factor.data(), n, H);
  double* d = w.vectors.data();
  double* e = d + n;
  Householder_Tridiagonal(H, n, d, e);
  *bound = Bisect_Tridiagonal(d, e, n, o.tolerance, wanted, eigenvalues, e + n);
  return 0;
}

namespace {

// The bisection path of one block of the packed matrices: the Lanczos path for a large block
// of which one eigenvalue at each end is wanted, the dense path otherwise or when the
// recurrence has not settled.
int Bisection_Block(const double* K, const double* G, std::size_t n, std::size_t wanted,
                    ExtremesWanted ends, const PlateSolveOptions& o, SolverWork& w,
                    double* eigenvalues, double* bound) {
  if (n > kDenseLimit && wanted == 1) {  // the largest, then the smallest
    const int code = Lanczos_Extremes(K, G, n, o.tolerance, kLanczosSteps, ends, w,
                                      &eigenvalues[0], &eigenvalues[1], bound);
    if (code != kLanczosUnsettled) return code;
  }
  return Dense_Block(K, G, n, 3, wanted, o, w, eigenvalues, bound);
}

bool All_Finite(const double* p, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (!std::isfinite(p[i])) return false;
  return true;
}

}  // namespace

int Find_Block_Root(std::vector<int>& parent, int x) {
  while (parent[x] != x) x = parent[x] = parent[parent[x]];
  return x;
}

bool Join_Blocks(std::vector<int>& parent, int x, int y) {
  x = Find_Block_Root(parent, x);
  y = Find_Block_Root(parent, y);
  if (x == y) return false;
  parent[static_cast<std::size_t>(std::max(x, y))] = std::min(x, y);
  return true;
}

bool Start_Blocks(BlockList& bl, std::size_t n) {
  try {
    Grow(bl.parent, n);
    Grow(bl.members, n);
    Grow(bl.bounds, n + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::iota(bl.parent.begin(), bl.parent.begin() + static_cast<std::ptrdiff_t>(n), 0);
  return true;
}

void Finish_Blocks(BlockList& bl, std::size_t n) {
  std::vector<int>& parent = bl.parent;
  // Every root is its block's smallest member; members placed block by block in root order.
  std::vector<std::size_t>& at = bl.bounds;
  std::fill(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(n + 1), 0);
  for (std::size_t i = 0; i < n; ++i) {
    parent[i] = Find_Block_Root(parent, static_cast<int>(i));
    ++at[static_cast<std::size_t>(parent[i]) + 1];
  }
  std::partial_sum(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(n + 1), at.begin());
  for (std::size_t i = 0; i < n; ++i)
    bl.members[at[static_cast<std::size_t>(parent[i])]++] = static_cast<int>(i);
  bl.count = 0;
  at[0] = 0;
  for (std::size_t i = 1; i <= n; ++i)
    if (i == n || parent[static_cast<std::size_t>(bl.members[i])] !=
                      parent[static_cast<std::size_t>(bl.members[i - 1])])
      at[++bl.count] = i;
}

bool Split_Independent_Blocks(const double* a, const double* b, std::size_t n, BlockList& bl) {
  if (!Start_Blocks(bl, n)) return false;
  for (std::size_t r = 1; r < n; ++r) {
    const double* ar = a + Packed_Size(r);
    const double* br = b != nullptr ? b + Packed_Size(r) : nullptr;
    for (std::size_t c = 0; c < r; ++c) {
      if (ar[c] == 0 && (br == nullptr || br[c] == 0)) continue;
      Join_Blocks(bl.parent, static_cast<int>(r), static_cast<int>(c));
    }
  }
  Finish_Blocks(bl, n);
  return true;
}

bool Reserve_Block_Pair(SolverWork& w, std::size_t m) {
  try {
    Grow(w.block_k, Packed_Size(m));
    Grow(w.block_g, Packed_Size(m));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool Reserve_Extremes(SolverWork& w, std::size_t n) {
  try {
    Grow(w.block_eigen, n);
    Grow(w.tops, n);
    Grow(w.bottoms, n);
  } catch (const std::bad_alloc&) {
    return false;
  }
  w.kept_tops = w.kept_bottoms = 0;
  return true;
}

void Keep_Extremes(SolverWork& w, const double* ev, std::size_t m, std::size_t wanted,
                   bool all_values) {
  const std::size_t keep = std::min(wanted, m);
  // Descending: all m values, or the `wanted` largest followed by the `wanted` smallest.
  const double* smallest = 2 * wanted >= m || all_values ? ev + m - keep : ev + wanted;
  std::copy(ev, ev + keep, w.tops.data() + w.kept_tops);
  std::copy(smallest, smallest + keep, w.bottoms.data() + w.kept_bottoms);
  w.kept_tops += keep;
  w.kept_bottoms += keep;
}

void Give_Extremes(SolverWork& w, std::size_t wanted, double* top, double* bottom) {
  const auto tops = w.tops.begin(), bottoms = w.bottoms.begin();
  std::sort(tops, tops + static_cast<std::ptrdiff_t>(w.kept_tops), std::greater<double>());
  std::sort(bottoms, bottoms + static_cast<std::ptrdiff_t>(w.kept_bottoms));
  std::copy(tops, tops + static_cast<std::ptrdiff_t>(wanted), top);
  std::copy(bottoms, bottoms + static_cast<std::ptrdiff_t>(wanted), bottom);
}

int Solve_Packed_Eigenproblem(const double* K, const double* G, int n_in, int path,
                              const PlateSolveOptions& options, int wanted_in, double* top,
                              double* bottom, double* error_bound, bool large_by_lanczos,
                              ExtremesWanted ends) {
  *error_bound = 0;
  if (n_in <= 0) return path == 1 ? 0 : 1;
  const std::size_t n = static_cast<std::size_t>(n_in);
  const std::size_t wanted = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(wanted_in, 1)), 1, n);
  SolverWork& w = Plate_Work_State().solver;
  if (!All_Finite(K, Packed_Size(n)) || !All_Finite(G, Packed_Size(n)))
    return path == 1 ? 3 : 2;  // such a K is not positive definite
  if (!Reserve_Extremes(w, n)) return -1;
  // Solves one block and keeps its `wanted` largest and smallest eigenvalues.
  auto solve = [&](const double* k, const double* g, std::size_t m) {
    double* ev = w.block_eigen.data();
    double bound = 0;
    const int code = path == 1 || !large_by_lanczos
                         ? Dense_Block(k, g, m, path, wanted, options, w, ev, &bound)
                         : Bisection_Block(k, g, m, wanted, ends, options, w, ev, &bound);
    if (code != 0) return code;
    *error_bound = std::max(*error_bound, bound);
    if (path == 1) std::sort(ev, ev + m, std::greater<double>());
    Keep_Extremes(w, ev, m, wanted, path == 1);
    return 0;
  };

  // Degrees of freedom coupled by a non-zero entry of K or G belong to one block.
  BlockList& blocks = w.blocks;
  if (!Split_Independent_Blocks(K, G, n, blocks)) return -1;
  int code = 0;
  if (blocks.count == 1) {
    code = solve(K, G, n);
  } else {
    for (std::size_t b = 0; b < blocks.count && code == 0; ++b) {
      const std::size_t m = blocks.bounds[b + 1] - blocks.bounds[b];
      const int* idx = &blocks.members[blocks.bounds[b]];
      if (!Reserve_Block_Pair(w, m)) return -1;
      for (std::size_t r = 0; r < m; ++r) {
        const std::size_t at = Packed_Size(static_cast<std::size_t>(idx[r]));
        for (std::size_t c = 0; c <= r; ++c) {  // members rise within a block
          w.block_k[Packed_Size(r) + c] = K[at + static_cast<std::size_t>(idx[c])];
          w.block_g[Packed_Size(r) + c] = G[at + static_cast<std::size_t>(idx[c])];
        }
      }
      code = solve(w.block_k.data(), w.block_g.data(), m);
    }
  }
  if (code != 0) return code;
  Give_Extremes(w, wanted, top, bottom);
  return 0;
}

}  // namespace plate_eigenvalue
