// G x = mu K x on the Kronecker tables of K and G: the independent blocks from the tables'
// patterns, the small blocks gathered packed and solved densely, the large ones together on
// the Lanczos path.
#include <algorithm>
#include <functional>
#include <new>

#include "details/beulen/eigenvalue/kronecker_terms.h"

namespace plate_eigenvalue {
namespace {

// Gathers block b of the list packed and solves it densely; keeps its extremes.
int Dense_Table_Block(const KroneckerSum& K, const KroneckerSum& G, const BlockList& blocks,
                      std::size_t b, int path, std::size_t wanted, const PlateSolveOptions& o,
                      SolverWork& w, double* error_bound) {
  const std::size_t m = blocks.bounds[b + 1] - blocks.bounds[b];
  const int* idx = &blocks.members[blocks.bounds[b]];
  if (!Reserve_Block_Pair(w, m)) return -1;
  Gather_Packed_Block(K, idx, m, w.block_k.data());
  Gather_Packed_Block(G, idx, m, w.block_g.data());
  double* ev = w.block_eigen.data();
  double bound = 0;
  const int code = Dense_Block(w.block_k.data(), w.block_g.data(), m, path, wanted, o, w, ev, &bound);
  if (code != 0) return code;
  *error_bound = std::max(*error_bound, bound);
  if (path == 1) std::sort(ev, ev + m, std::greater<double>());
  Keep_Extremes(w, ev, m, wanted, path == 1);
  return 0;
}

}  // namespace

int Solve_Table_Eigenproblem(const KroneckerSum& K, const KroneckerSum& G, int path,
                             const PlateSolveOptions& options, int wanted_in, double* top,
                             double* bottom, double* error_bound, ExtremesWanted ends,
                             LowRankStiffness* low_rank) {
  *error_bound = 0;
  const std::size_t n = static_cast<std::size_t>(std::max(K.M, 0)) * std::max(K.N, 0);
  if (n == 0 || G.M != K.M || G.N != K.N) return path == 1 ? 0 : 1;
  const std::size_t wanted = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(wanted_in, 1)), 1, n);
  SolverWork& w = Plate_Work_State().solver;
  if (!Kronecker_Finite(K) || !Kronecker_Finite(G)) return path == 1 ? 3 : 2;  // K not positive definite
  if (!Reserve_Extremes(w, n)) return -1;
  BlockList& blocks = w.blocks;
  if (!Split_Kronecker_Blocks(K, &G, blocks)) return -1;
  try {
    w.support.assign(n, 0);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  const bool lanczos = path != 1 && wanted == 1;
  auto large = [&](std::size_t b) { return lanczos && blocks.bounds[b + 1] - blocks.bounds[b] > kDenseLimit; };
  std::size_t in_support = 0;
  for (std::size_t b = 0; b < blocks.count; ++b) {
    if (large(b)) {
      for (std::size_t i = blocks.bounds[b]; i < blocks.bounds[b + 1]; ++i)
        w.support[static_cast<std::size_t>(blocks.members[i])] = 1;
      in_support += blocks.bounds[b + 1] - blocks.bounds[b];
      continue;
    }
    const int code = Dense_Table_Block(K, G, blocks, b, path, wanted, options, w, error_bound);
    if (code != 0) return code;
  }
  if (in_support > 0) {
    // The largest, then the smallest eigenvalue of all large blocks together.
    double ev[2] = {0, 0}, bound = 0;
    const int code = Lanczos_Extremes_Of_Tables(K, G, w.support, options.tolerance, kLanczosSteps,
                                                ends, low_rank, w, &ev[0], &ev[1], &bound);
    if (code == 0) {
      *error_bound = std::max(*error_bound, bound);
      Keep_Extremes(w, ev, in_support, 1, false);
    } else if (code == kLanczosUnsettled) {
      for (std::size_t b = 0; b < blocks.count; ++b) {
        if (!large(b)) continue;
        const int dense = Dense_Table_Block(K, G, blocks, b, path, wanted, options, w, error_bound);
        if (dense != 0) return dense;
      }
    } else {
      return code;
    }
  }
  Give_Extremes(w, wanted, top, bottom);
  return 0;
}

}  // namespace plate_eigenvalue
