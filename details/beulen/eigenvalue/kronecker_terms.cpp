// Sums of Kronecker products: terms, product with a vector, packed blocks and the split into
// independent blocks.
#include "details/beulen/eigenvalue/kronecker_terms.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "details/beulen/eigenvalue/packed_solvers.h"

namespace plate_eigenvalue {
namespace {

// The edges of a graph on n vertices (an entry of the table or of its transpose) that keep its
// connected components and whether each is bipartite: a spanning forest and, in every component
// that is not bipartite, one edge that closes an odd cycle (a loop counts). The product of two
// graphs couples two pairs of vertices exactly when walks of one length join them in both, which
// depends on nothing else.
void Reduced_Edges(const double* table, int n, std::vector<int>& colour, std::vector<int>& queue,
                   std::vector<std::pair<int, int>>& edges) {
  edges.clear();
  colour.assign(static_cast<std::size_t>(n), -1);
  queue.resize(static_cast<std::size_t>(n));
  auto linked = [&](int u, int v) {
    return table[static_cast<std::size_t>(u) * n + v] != 0 ||
           table[static_cast<std::size_t>(v) * n + u] != 0;
  };
  for (int root = 0; root < n; ++root) {
    if (colour[root] >= 0) continue;
    colour[root] = 0;
    std::size_t head = 0, tail = 0;
    queue[tail++] = root;
    bool odd = false;
    while (head < tail) {
      const int u = queue[head++];
      for (int v = 0; v < n; ++v) {
        if (!linked(u, v)) continue;
        if (colour[v] < 0) {
          colour[v] = 1 - colour[u];
          queue[tail++] = v;
          edges.emplace_back(u, v);
        } else if (!odd && colour[v] == colour[u]) {
          odd = true;
          edges.emplace_back(u, v);
        }
      }
    }
  }
}

// C += A B on rows q .. q + 3 of A and C, columns p .. p + 3 at a time: the sixteen sums stay in
// registers (pairs of columns) over the whole inner dimension, each entry of C summed in the
// order of rising r from its value in C, as a plain loop would. With `skip_zeros` the r for
// which all four rows of A vanish are passed over.
template <bool skip_zeros>
void Add_Four_Rows(const double* a0, std::size_t inner, const double* B, std::size_t b_step,
                   std::size_t width, double* c0, std::size_t c_step) {
  const double* a1 = a0 + inner;
  const double* a2 = a1 + inner;
  const double* a3 = a2 + inner;
  double* c1 = c0 + c_step;
  double* c2 = c1 + c_step;
  double* c3 = c2 + c_step;
  std::size_t p = 0;
  for (; p + 4 <= width; p += 4) {
    Pair s00 = Load_Pair(c0 + p), s01 = Load_Pair(c0 + p + 2);
    Pair s10 = Load_Pair(c1 + p), s11 = Load_Pair(c1 + p + 2);
    Pair s20 = Load_Pair(c2 + p), s21 = Load_Pair(c2 + p + 2);
    Pair s30 = Load_Pair(c3 + p), s31 = Load_Pair(c3 + p + 2);
    const double* br = B + p;
    for (std::size_t r = 0; r < inner; ++r, br += b_step) {
      const double f0 = a0[r], f1 = a1[r], f2 = a2[r], f3 = a3[r];
      if (skip_zeros && f0 == 0 && f1 == 0 && f2 == 0 && f3 == 0) continue;
      const Pair x0 = Load_Pair(br), x1 = Load_Pair(br + 2);
      const Pair g0 = {f0, f0}, g1 = {f1, f1}, g2 = {f2, f2}, g3 = {f3, f3};
      s00 += g0 * x0;
      s01 += g0 * x1;
      s10 += g1 * x0;
      s11 += g1 * x1;
      s20 += g2 * x0;
      s21 += g2 * x1;
      s30 += g3 * x0;
      s31 += g3 * x1;
    }
    Store_Pair(c0 + p, s00);
    Store_Pair(c0 + p + 2, s01);
    Store_Pair(c1 + p, s10);
    Store_Pair(c1 + p + 2, s11);
    Store_Pair(c2 + p, s20);
    Store_Pair(c2 + p + 2, s21);
    Store_Pair(c3 + p, s30);
    Store_Pair(c3 + p + 2, s31);
  }
  for (; p < width; ++p) {
    double s0 = c0[p], s1 = c1[p], s2 = c2[p], s3 = c3[p];
    const double* br = B + p;
    for (std::size_t r = 0; r < inner; ++r, br += b_step) {
      const double f0 = a0[r], f1 = a1[r], f2 = a2[r], f3 = a3[r];
      if (skip_zeros && f0 == 0 && f1 == 0 && f2 == 0 && f3 == 0) continue;
      const double x = *br;
      s0 += f0 * x;
      s1 += f1 * x;
      s2 += f2 * x;
      s3 += f3 * x;
    }
    c0[p] = s0;
    c1[p] = s1;
    c2[p] = s2;
    c3[p] = s3;
  }
}

// The same for one row of A and C, eight columns at a time; the r at which the row of A
// vanishes are passed over.
void Add_One_Row(const double* a, std::size_t inner, const double* B, std::size_t b_step,
                 std::size_t width, double* c) {
  std::size_t p = 0;
  for (; p + 8 <= width; p += 8) {
    Pair s0 = Load_Pair(c + p), s1 = Load_Pair(c + p + 2);
    Pair s2 = Load_Pair(c + p + 4), s3 = Load_Pair(c + p + 6);
    const double* br = B + p;
    for (std::size_t r = 0; r < inner; ++r, br += b_step) {
      const double f = a[r];
      if (f == 0) continue;
      const Pair g = {f, f};
      s0 += g * Load_Pair(br);
      s1 += g * Load_Pair(br + 2);
      s2 += g * Load_Pair(br + 4);
      s3 += g * Load_Pair(br + 6);
    }
    Store_Pair(c + p, s0);
    Store_Pair(c + p + 2, s1);
    Store_Pair(c + p + 4, s2);
    Store_Pair(c + p + 6, s3);
  }
  for (; p < width; ++p) {
    double s = c[p];
    const double* br = B + p;
    for (std::size_t r = 0; r < inner; ++r, br += b_step)
      if (a[r] != 0) s += a[r] * *br;
    c[p] = s;
  }
}

// C += A B (A rows x inner by rows; B inner x width and C rows x width by rows `b_step` and
// `c_step` apart), four rows of C at a time: four rows of A that vanish leave C as it is, four
// without a vanishing column are multiplied without tests, the rest pass over their vanishing
// columns (the vectors of one parity class of a recurrence are zero on the other).
void Add_Row_Products(const double* A, std::size_t rows, std::size_t inner, const double* B,
                      std::size_t b_step, std::size_t width, double* C, std::size_t c_step) {
  std::size_t q = 0;
  for (; q + 4 <= rows; q += 4) {
    const double* a0 = A + q * inner;
    std::size_t vanishing = 0;
    for (std::size_t r = 0; r < inner; ++r)
      if (a0[r] == 0 && a0[inner + r] == 0 && a0[2 * inner + r] == 0 && a0[3 * inner + r] == 0)
        ++vanishing;
    if (vanishing == inner) continue;
    if (vanishing == 0) {
      Add_Four_Rows<false>(a0, inner, B, b_step, width, C + q * c_step, c_step);
    } else {
      Add_Four_Rows<true>(a0, inner, B, b_step, width, C + q * c_step, c_step);
    }
  }
  for (; q < rows; ++q) Add_One_Row(A + q * inner, inner, B, b_step, width, C + q * c_step);
}

// T = Z X^T for an X whose entries all have an odd sum of indices, from its two blocks `XT`
// (see Add_Kronecker): the even p of T from the odd components of Z and the odd p from the even
// ones, each a dense product of half the size.
void Checkerboard_Rows(const double* XT, const double* z, std::size_t M, std::size_t N, double* T) {
  const std::size_t even = (M + 1) / 2, odd = M / 2;
  static std::vector<double> parts;  // one run at a time; grows only
  if (parts.size() < 2 * M * N) parts.resize(2 * M * N);
  double* z_odd = parts.data();      // N x odd
  double* z_even = z_odd + N * odd;  // N x even
  double* t_even = z_even + N * even;
  double* t_odd = t_even + N * even;
  for (std::size_t q = 0; q < N; ++q)
    for (std::size_t p = 0; p < M; ++p)
      (p % 2 == 1 ? z_odd[q * odd + p / 2] : z_even[q * even + p / 2]) = z[q * M + p];
  std::fill(t_even, t_even + N * M, 0.0);
  Add_Row_Products(z_odd, N, odd, XT, even, even, t_even, even);
  Add_Row_Products(z_even, N, even, XT + odd * even, odd, odd, t_odd, odd);
  for (std::size_t q = 0; q < N; ++q)
    for (std::size_t p = 0; p < M; ++p)
      T[q * M + p] = p % 2 == 0 ? t_even[q * even + p / 2] : t_odd[q * odd + p / 2];
}

// Whether every entry of the term's Y has an odd sum of indices; if so its blocks of the even
// rows by the odd columns and of the odd rows by the even columns, by rows, at t.yc.
void Compress_Y(KroneckerSum& sum, KroneckerSum::Term& t) {
  const std::size_t N = static_cast<std::size_t>(sum.N);
  const double* Y = sum.values.data() + t.y;
  t.y_checkerboard = N > 1;
  for (std::size_t r = 0; r < N && t.y_checkerboard; ++r)
    for (std::size_t c = r % 2; c < N; c += 2)
      if (Y[r * N + c] != 0) {
        t.y_checkerboard = false;
        break;
      }
  if (!t.y_checkerboard) return;
  double* block = sum.values.data() + t.yc;
  for (std::size_t r = 0; r < N; r += 2)
    for (std::size_t c = 1; c < N; c += 2) *block++ = Y[r * N + c];
  for (std::size_t r = 1; r < N; r += 2)
    for (std::size_t c = 0; c < N; c += 2) *block++ = Y[r * N + c];
}

}  // namespace

bool Diagonal_Table(const double* table, int n) {
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (r != c && table[static_cast<std::size_t>(r) * n + c] != 0) return false;
  return true;
}

void Clear_Kronecker(KroneckerSum& sum, int M, int N) {
  sum.M = M;
  sum.N = N;
  sum.term_count = 0;
  sum.used = 0;
}

bool Add_Kronecker(KroneckerSum& sum, const double* y, const double* x) {
  const std::size_t mm = static_cast<std::size_t>(sum.M) * sum.M;
  const std::size_t nn = static_cast<std::size_t>(sum.N) * sum.N;
  for (std::size_t i = 0; i < sum.term_count; ++i) {
    KroneckerSum::Term& t = sum.terms[i];
    if (!std::equal(x, x + mm, sum.values.data() + t.x)) continue;
    double* target = sum.values.data() + t.y;
    for (std::size_t k = 0; k < nn; ++k) target[k] += y[k];
    t.y_diagonal = Diagonal_Table(target, sum.N);
    Compress_Y(sum, t);
    return true;
  }
  try {
    if (sum.terms.size() <= sum.term_count) sum.terms.resize(sum.term_count + 8);
    if (sum.values.size() < sum.used + 2 * (mm + nn)) sum.values.resize(2 * (sum.used + 2 * (mm + nn)));
  } catch (const std::bad_alloc&) {
    return false;
  }
  KroneckerSum::Term& t = sum.terms[sum.term_count++];
  t.x = sum.used;
  t.y = sum.used + mm;
  t.xt = sum.used + mm + nn;
  t.yc = sum.used + 2 * mm + nn;
  std::copy(x, x + mm, sum.values.data() + t.x);
  std::copy(y, y + nn, sum.values.data() + t.y);
  const std::size_t M = static_cast<std::size_t>(sum.M);
  double* xt = sum.values.data() + t.xt;
  t.x_checkerboard = M > 1;
  for (std::size_t r = 0; r < M; ++r)
    for (std::size_t c = 0; c < M; ++c) {
      xt[c * M + r] = x[r * M + c];
      if ((r + c) % 2 == 0 && x[r * M + c] != 0) t.x_checkerboard = false;
    }
  if (t.x_checkerboard) {
    // X^T of the rows of one parity and the columns of the other, one after the other in the
    // place of X^T: rows c of the odd wave numbers (index c / 2) by the even p, then the even
    // c by the odd p.
    double* block = xt;
    for (std::size_t c = 1; c < M; c += 2)
      for (std::size_t p = 0; p < M; p += 2) *block++ = x[p * M + c];
    for (std::size_t c = 0; c < M; c += 2)
      for (std::size_t p = 1; p < M; p += 2) *block++ = x[p * M + c];
  }
  t.x_diagonal = Diagonal_Table(x, sum.M);
  t.y_diagonal = Diagonal_Table(y, sum.N);
  Compress_Y(sum, t);
  sum.used += 2 * (mm + nn);
  return true;
}

void Kronecker_Product(const KroneckerSum& sum, const double* z, double* w, double* scratch) {
  const std::size_t M = static_cast<std::size_t>(sum.M), N = static_cast<std::size_t>(sum.N);
  std::fill(w, w + M * N, 0.0);
  for (std::size_t i = 0; i < sum.term_count; ++i) {
    const KroneckerSum::Term& t = sum.terms[i];
    const double* X = sum.X(t);
    const double* Y = sum.Y(t);
    // T = Z X^T, Z holding the vector by rows of q: row q of T is the sum over c of z[q][c]
    // times row c of X^T, four rows of Z at a time.
    double* T = scratch;
    if (t.x_diagonal) {
      for (std::size_t q = 0; q < N; ++q)
        for (std::size_t p = 0; p < M; ++p) T[q * M + p] = z[q * M + p] * X[p * M + p];
    } else if (t.x_checkerboard) {
      Checkerboard_Rows(sum.XT(t), z, M, N, T);
    } else {
      std::fill(T, T + M * N, 0.0);
      Add_Row_Products(z, N, M, sum.XT(t), M, M, T, M);
    }
    // W += Y T; a Y of odd index sums by its two blocks: the even rows of W from the odd rows
    // of T, the odd from the even.
    if (t.y_checkerboard) {
      const double* blocks = sum.values.data() + t.yc;
      const std::size_t even = (N + 1) / 2, odd = N / 2;
      Add_Row_Products(blocks, even, odd, T + M, 2 * M, M, w, 2 * M);
      Add_Row_Products(blocks + even * odd, odd, even, T, 2 * M, M, w + M, 2 * M);
      continue;
    }
    if (!t.y_diagonal) {
      Add_Row_Products(Y, N, N, T, M, M, w, M);
      continue;
    }
    for (std::size_t q = 0; q < N; ++q) {
      const double f = Y[q * N + q];
      if (f == 0) continue;
      double* __restrict wq = w + q * M;
      const double* tq = T + q * M;
      for (std::size_t p = 0; p < M; ++p) wq[p] += f * tq[p];
    }
  }
}

void Gather_Packed_Block(const KroneckerSum& sum, const int* members, std::size_t m,
                         double* packed) {
  const std::size_t M = static_cast<std::size_t>(sum.M), N = static_cast<std::size_t>(sum.N);
  static std::vector<std::size_t> qs, ps;  // one run at a time; grows only
  qs.resize(m);
  ps.resize(m);
  for (std::size_t r = 0; r < m; ++r) {
    qs[r] = static_cast<std::size_t>(members[r]) / M;
    ps[r] = static_cast<std::size_t>(members[r]) % M;
  }
  std::fill(packed, packed + Packed_Size(m), 0.0);
  for (std::size_t i = 0; i < sum.term_count; ++i) {
    const KroneckerSum::Term& t = sum.terms[i];
    const double* X = sum.X(t);
    const double* Y = sum.Y(t);
    for (std::size_t r = 0; r < m; ++r) {
      const double* yr = Y + qs[r] * N;
      const double* xr = X + ps[r] * M;
      double* row = packed + Packed_Size(r);
      for (std::size_t c = 0; c <= r; ++c) {
        if ((t.x_diagonal && ps[c] != ps[r]) || (t.y_diagonal && qs[c] != qs[r])) continue;
        row[c] += yr[qs[c]] * xr[ps[c]];
      }
    }
  }
}

bool Split_Kronecker_Blocks(const KroneckerSum& a, const KroneckerSum* b, BlockList& blocks) {
  const int M = a.M, N = a.N;
  const std::size_t n = static_cast<std::size_t>(M) * N;
  static std::vector<int> colour, queue;  // one run at a time; grow only
  static std::vector<std::pair<int, int>> x_edges, y_edges;
  try {
    if (!Start_Blocks(blocks, n)) return false;
    std::size_t joins = 0;
    for (const KroneckerSum* sum : {&a, b}) {
      if (sum == nullptr) continue;
      for (std::size_t i = 0; i < sum->term_count && joins + 1 < n; ++i) {
        const KroneckerSum::Term& t = sum->terms[i];
        Reduced_Edges(sum->X(t), M, colour, queue, x_edges);
        Reduced_Edges(sum->Y(t), N, colour, queue, y_edges);
        for (const auto& [q, q2] : y_edges)
          for (const auto& [p, p2] : x_edges) {
            joins += Join_Blocks(blocks.parent, q * M + p, q2 * M + p2) ? 1 : 0;
            joins += Join_Blocks(blocks.parent, q * M + p2, q2 * M + p) ? 1 : 0;
          }
      }
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  Finish_Blocks(blocks, n);
  return true;
}

namespace {

// Whether a table has entries (r, c) of even and of odd r + c.
void Parities(const double* table, int n, bool& even, bool& odd) {
  even = odd = false;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (table[static_cast<std::size_t>(r) * n + c] != 0) ((r + c) % 2 == 0 ? even : odd) = true;
}

}  // namespace

int Bipartite_Parity(const KroneckerSum& K, const KroneckerSum& G) {
  if (G.term_count == 0 || K.M != G.M || K.N != G.N) return 0;
  // Per parity (1 p, 2 q, 3 p + q): whether every term of G changes it and every term of K
  // keeps it.
  bool valid[4] = {false, true, true, true};
  for (const KroneckerSum* sum : {&K, &G}) {
    const bool changes = sum == &G;
    for (std::size_t i = 0; i < sum->term_count; ++i) {
      const KroneckerSum::Term& t = sum->terms[i];
      bool xe, xo, ye, yo;
      Parities(sum->X(t), sum->M, xe, xo);
      Parities(sum->Y(t), sum->N, ye, yo);
      if (!(xe || xo) || !(ye || yo)) continue;  // a term of zeros
      const bool x_odd = xo && !xe, x_even = xe && !xo, y_odd = yo && !ye, y_even = ye && !yo;
      if (changes) {
        valid[1] = valid[1] && x_odd;
        valid[2] = valid[2] && y_odd;
        valid[3] = valid[3] && ((x_odd && y_even) || (x_even && y_odd));
      } else {
        valid[1] = valid[1] && x_even;
        valid[2] = valid[2] && y_even;
        valid[3] = valid[3] && ((x_even && y_even) || (x_odd && y_odd));
      }
    }
  }
  for (int c = 1; c <= 3; ++c)
    if (valid[c]) return c;
  return 0;
}

bool Kronecker_Finite(const KroneckerSum& sum) {
  for (std::size_t i = 0; i < sum.used; ++i)
    if (!std::isfinite(sum.values[i])) return false;
  return true;
}

}  // namespace plate_eigenvalue
