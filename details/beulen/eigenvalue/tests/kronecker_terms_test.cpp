// K and G as Kronecker tables against the packed matrices: the same entries, blocks and
// products, and the tool's factors on the tables equal to those of the packed dense path over
// plates with stiffeners both ways, shear, sigma_y, local loads and tension.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "details/beulen/eigenvalue/kronecker_terms.h"
#include "details/beulen/eigenvalue/tests/plate_fixture.h"

namespace plate_eigenvalue {
namespace {

using testing::PlateFixture;
using testing::SolveRoute;

// Solves the same plates on the packed route and on the table route and requires equal results,
// from the final factors down to single matrix entries, blocks, matrix-vector products and the
// parity test. Both routes leave their matrices in the one shared work state, so the packed ones
// are copied out before the table solve. The degrees of freedom are numbered q M + p throughout.
struct PlateCase {
  const char* name;
  double a, b;
  double long_y[2];  // cm; 0: none
  double trans_x;    // cm; 0: none
  double sigma_top, sigma_bottom, tau, sigma_y;
  double local;  // N/mm2 of a patch load on the upper edge; 0: none
  int M, N;
  int modes;
};

// Plates of every kind of term; the last ones are large coupled blocks, which the tables route
// solves on the Lanczos path.
const PlateCase kCases[] = {
    {"unstiffened, shear (Jacobi path, two parity blocks)", 200, 100, {0, 0}, 0, 0, 0, 60, 0, 0, 10, 6, 1},
    {"unstiffened, bending, two modes", 200, 100, {0, 0}, 0, 100, -100, 0, 0, 0, 12, 8, 2},
    {"longitudinal stiffeners, bending: M blocks", 300, 100, {25, 55}, 0, 150, -120, 0, 0, 0, 12, 10, 1},
    {"stiffeners both ways, bending and shear", 300, 100, {30, 60}, 150, 150, -120, 60, 0, 0, 10, 8, 1},
    {"transverse stiffener, sigma_y and shear, two modes", 200, 100, {0, 0}, 80, 0, 0, 40, 50, 0, 10, 6, 2},
    {"local load on a stiffened plate with bending", 150, 100, {20, 0}, 0, 60, -60, 20, 0, 30, 8, 8, 1},
    {"tension: the most negative eigenvalue", 100, 100, {10, 0}, 60, -100, -50, 0, 0, 0, 8, 8, 1},
    {"web with its stiffener near the edge, bending and shear", 120, 120, {2.4, 0}, 0, 120, -120, 30, 0, 0, 24, 24, 1},
    {"stiffeners both ways, large and coupled", 300, 100, {30, 0}, 150, 150, -120, 60, 0, 0, 20, 18, 1},
};

void Set_Up(PlateFixture& f, const PlateCase& c) {
  for (double y : c.long_y)
    if (y > 0) f.Add_Longitudinal(y, 12, 400).torsion = 2;
  if (c.trans_x > 0) f.Add_Transverse(c.trans_x, 20, 3000).torsion = 1;
  f.Sigma_X(c.sigma_top, c.sigma_bottom);
  f.Case().tau = c.tau;
  for (double& s : f.Case().sigma_y) s = c.sigma_y;
  f.Terms(c.M, c.N);
  f.options.modes = c.modes;
  // Two load components are requested, so that each plate is solved for all loads and for sigma_x
  // alone.
  f.options.flags = 1 << kAllLoads | 1 << kSigmaX;
}

TEST(KroneckerTables, TheToolsFactorsEqualThoseOfThePackedDensePath) {
  for (const PlateCase& c : kCases) {
    // The load case keeps only the address of the patch, so the patch is declared outside the
    // fixture's scope and outlives both solves.
    PlateLocalLoad patch{0, 40, 30, c.local};
    std::vector<double> factors[2];
    for (int route = 0; route < 2; ++route) {
      SolveRoute chosen(route == 0 ? PlateSolveRoute::kTables : PlateSolveRoute::kPackedDense);
      PlateFixture f(c.a, c.b);
      Set_Up(f, c);
      if (c.local > 0) {
        f.Case().local_count = 1;
        f.Case().local_loads = &patch;
        f.options.series_terms = 8;
        f.options.series_parts = 7;
      }
      ASSERT_EQ(f.Solve(), 1) << c.name;
      EXPECT_EQ(f.result.error, 0) << c.name;
      // The order is component first, then mode: with two modes, values 0 and 1 belong to all
      // loads and 2 and 3 to sigma_x.
      for (int component : {kAllLoads, kSigmaX})
        for (int mode = 0; mode < c.modes; ++mode) factors[route].push_back(f.Factor(component, mode));
      f.Case().local_loads = nullptr;
      f.Case().local_count = 0;
    }
    ASSERT_EQ(factors[0].size(), factors[1].size());
    // Two zero factors would pass the relative comparison below, so the first reference value must
    // be non-zero.
    EXPECT_NE(factors[1][0], 0) << c.name;
    for (std::size_t i = 0; i < factors[0].size(); ++i) {
      EXPECT_NEAR(factors[0][i], factors[1][i], 1e-8 * std::abs(factors[1][i])) << c.name << " value " << i;
    }
    if (c.sigma_top < 0) {
      // Agreement alone would not show a wrong sign shared by both routes; a plate in tension must
      // have a negative factor.
      EXPECT_LT(factors[0][0], 0) << c.name;
    }
  }
}

// The whole matrices gathered from the tables, their blocks and their products against the
// packed assembly of the same plate.
TEST(KroneckerTables, GiveThePackedMatricesTheirBlocksAndProducts) {
  for (const PlateCase& c : kCases) {
    PlateLocalLoad patch{0, 40, 30, c.local};
    PlateFixture f(c.a, c.b);
    Set_Up(f, c);
    // Replaces the two components of Set_Up by one, so that the geometric matrix read from the
    // work state is that of all loads.
    f.options.flags = 1 << kAllLoads;
    if (c.local > 0) {
      f.Case().local_count = 1;
      f.Case().local_loads = &patch;
      f.options.series_terms = 8;
      f.options.series_parts = 7;
    }
    const std::size_t n = static_cast<std::size_t>(c.M) * c.N;
    PlateWorkState& state = Plate_Work_State();
    std::vector<double> K, G;
    {
      // The route is confined to this block, so that the Solve after it fills the tables instead.
      SolveRoute packed(PlateSolveRoute::kPackedDense);
      ASSERT_EQ(f.Solve(), 1) << c.name;
      // Packed_Size(n) is n(n+1)/2, for example 1830 entries for M = 10, N = 6. A copy is needed
      // because the work state is used again by the next solve.
      K.assign(state.assembly.stiffness, state.assembly.stiffness + Packed_Size(n));
      G.assign(state.load.geometric.begin(), state.load.geometric.begin() + static_cast<std::ptrdiff_t>(Packed_Size(n)));
    }
    ASSERT_EQ(f.Solve(), 1) << c.name;  // the tables of the same plate
    // Cleared only now, since both solves need the patch load.
    f.Case().local_loads = nullptr;
    f.Case().local_count = 0;
    const KroneckerSum& kt = state.stiffness_tables;
    const KroneckerSum& gt = state.geometric_tables;

    std::vector<int> all(n);
    // With the identity as its index list the gathered block is the whole matrix, and its entries
    // stand in the same order as the packed ones.
    std::iota(all.begin(), all.end(), 0);
    std::vector<double> gathered(Packed_Size(n));
    for (int which = 0; which < 2; ++which) {
      const std::vector<double>& packed = which == 0 ? K : G;
      Gather_Packed_Block(which == 0 ? kt : gt, all.data(), n, gathered.data());
      double largest = 0, off = 0;
      for (std::size_t i = 0; i < packed.size(); ++i) {
        largest = std::max(largest, std::abs(packed[i]));
        // The error is measured against the largest entry, because entries that should vanish may
        // hold rounding remainders on which a relative test would fail.
        off = std::max(off, std::abs(packed[i] - gathered[i]));
      }
      EXPECT_LE(off, 1e-12 * largest) << c.name << (which == 0 ? " K" : " G");
    }

    BlockList from_packed, from_tables;
    ASSERT_TRUE(Split_Independent_Blocks(K.data(), G.data(), n, from_packed));
    // The blocks found from the table patterns must be those found from the entries themselves, in
    // the same order and with the same members.
    ASSERT_TRUE(Split_Kronecker_Blocks(kt, &gt, from_tables));
    ASSERT_EQ(from_tables.count, from_packed.count) << c.name;
    // Runs to count inclusive, because block b spans bounds[b] to bounds[b + 1] and the last end
    // is bounds[count].
    for (std::size_t b = 0; b <= from_packed.count; ++b)
      EXPECT_EQ(from_tables.bounds[b], from_packed.bounds[b]) << c.name;
    EXPECT_TRUE(std::equal(from_packed.members.begin(), from_packed.members.begin() + static_cast<std::ptrdiff_t>(n),
                           from_tables.members.begin())) << c.name;

    // G z against the packed product: a vector with every component, and vectors that vanish
    // on a parity class or on a range of wave numbers (whole rows of the products vanish).
    const auto zero_where = [&](std::size_t i, int pattern) {
      const std::size_t q = i / static_cast<std::size_t>(c.M), p = i % static_cast<std::size_t>(c.M);
      // Patterns 1 and 2 clear the odd p and the odd p + q. Pattern 3 clears the lower q, 0 to 2
      // for N = 6. Pattern 4 keeps p = 0, 4, 8 and so on, and of these only the q that do not
      // leave 2 when divided by 3.
      switch (pattern) {
        case 1: return p % 2 == 1;
        case 2: return (p + q) % 2 == 1;
        case 3: return 2 * q < static_cast<std::size_t>(c.N);
        case 4: return p % 4 != 0 || q % 3 == 2;
        default: return false;
      }
    };
    for (int pattern = 0; pattern <= 4; ++pattern) {
      std::vector<double> z(n), w(n), scratch(n), expected(n, 0.0);
      // The sine gives components of changing sign and size, so a misplaced or transposed entry
      // shows in the product.
      for (std::size_t i = 0; i < n; ++i)
        z[i] = zero_where(i, pattern) ? 0.0 : std::sin(1.0 + 0.37 * static_cast<double>(i));
      Kronecker_Product(gt, z.data(), w.data(), scratch.data());
      double size = 0;
      for (std::size_t r = 0; r < n; ++r)
        for (std::size_t col = 0; col <= r; ++col) {
          const double g = G[Packed_Size(r) + col];
          expected[r] += g * z[col];
          // Only the lower triangle is stored, so an off-diagonal entry also acts as its mirror
          // image; the diagonal must count once.
          if (col != r) expected[col] += g * z[r];
          size = std::max(size, std::abs(g));
        }
      for (std::size_t i = 0; i < n; ++i)
        EXPECT_NEAR(w[i], expected[i], 1e-11 * size * static_cast<double>(n))
            << c.name << " vector " << pattern << " row " << i;
    }
  }
}

// The parity of the degrees of freedom that G changes and K keeps, from the tables' patterns,
// against every entry of the packed matrices.
TEST(KroneckerTables, FindTheParityThatGChangesAndKKeeps) {
  // The parity code is 1 for p, 2 for q, 3 for p + q and 0 for none. A parity qualifies when G
  // couples only degrees of freedom that differ in it and K only those that agree in it.
  struct ParityCase {
    const char* name;
    double long_y, trans_x;  // cm; 0: none
    double sigma, tau;
    int parity;
  };
  // Shear couples only pairs with both p and q of odd sum, so p + q never qualifies here. Without
  // stiffeners both p and q do, and p is expected. A stiffener line off the centre mixes the
  // parities across it in K, which leaves the other direction. Uniform compression couples a
  // degree of freedom with itself, which rules out every parity.
  const ParityCase cases[] = {
      {"unstiffened, shear alone: p changes", 0, 0, 0, 60, 1},
      {"longitudinal stiffener, shear alone: K keeps p", 30, 0, 0, 60, 1},
      {"transverse stiffener, shear alone: K keeps q", 0, 120, 0, 60, 2},
      {"stiffeners both ways, shear alone", 30, 120, 0, 60, 0},
      {"shear and compression: G has a diagonal", 0, 0, 100, 60, 0},
  };
  for (const ParityCase& c : cases) {
    PlateFixture f(300, 100);
    if (c.long_y > 0) f.Add_Longitudinal(c.long_y, 12, 400).torsion = 2;
    if (c.trans_x > 0) f.Add_Transverse(c.trans_x, 20, 3000);
    f.Sigma_X(c.sigma, c.sigma);
    f.Case().tau = c.tau;
    const int M = 9, N = 7;
    f.Terms(M, N);
    f.options.flags = 1 << kAllLoads;
    PlateWorkState& state = Plate_Work_State();
    const std::size_t n = static_cast<std::size_t>(M) * N;
    std::vector<double> K, G;
    {
      SolveRoute packed(PlateSolveRoute::kPackedDense);
      ASSERT_EQ(f.Solve(), 1) << c.name;
      K.assign(state.assembly.stiffness, state.assembly.stiffness + Packed_Size(n));
      G.assign(state.load.geometric.begin(), state.load.geometric.begin() + static_cast<std::ptrdiff_t>(Packed_Size(n)));
    }
    ASSERT_EQ(f.Solve(), 1) << c.name;
    const int parity = Bipartite_Parity(state.stiffness_tables, state.geometric_tables);
    EXPECT_EQ(parity, c.parity) << c.name;
    // Which parities the entries allow.
    bool allowed[4] = {false, true, true, true};
    for (std::size_t r = 0; r < n; ++r)
      for (std::size_t col = 0; col <= r; ++col) {
        const std::size_t qr = r / M, pr = r % M, qc = col / M, pc = col % M;
        // The unused entry 0 lets the index equal the parity code. For M = 9, r = 10 and col = 0
        // the sums are 1, 1 and 2: a non-zero G entry there leaves p and q possible and rules out
        // p + q.
        const std::size_t sums[4] = {0, pr + pc, qr + qc, pr + pc + qr + qc};
        for (int k = 1; k <= 3; ++k) {
          // Any non-zero entry counts, however small, so the zeros of the packed matrices must be
          // exact for a parity to survive.
          if (G[Packed_Size(r) + col] != 0 && sums[k] % 2 == 0) allowed[k] = false;
          if (K[Packed_Size(r) + col] != 0 && sums[k] % 2 == 1) allowed[k] = false;
        }
      }
    if (parity != 0) {
      // More than one parity may be allowed, so the one reported only has to be among them.
      EXPECT_TRUE(allowed[parity]) << c.name;
    } else {
      // A result of 0 is right only if no parity would have served.
      EXPECT_FALSE(allowed[1] || allowed[2] || allowed[3]) << c.name;
    }
  }
}

}  // namespace
}  // namespace plate_eigenvalue
