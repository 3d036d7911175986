// K = D + Z Z^T from the energy terms of K, and its inverse by the capacitance matrix.
#include "details/beulen/eigenvalue/low_rank_stiffness.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "details/beulen/eigenvalue/packed_solvers.h"

namespace plate_eigenvalue {
namespace {

// Appends a table of n x n and the diagonal of the other side's table of m x m.
bool Keep_Term(std::vector<double>& tables, std::vector<double>& weights, std::size_t& count,
               const double* table, int n, const double* other, int m) {
  const std::size_t nn = static_cast<std::size_t>(n) * n;
  try {
    if (tables.size() < (count + 1) * nn) tables.resize(2 * (count + 1) * nn);
    if (weights.size() < (count + 1) * m) weights.resize(2 * (count + 1) * m);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::copy(table, table + nn, tables.data() + count * nn);
  for (int i = 0; i < m; ++i) weights[count * m + i] = other[static_cast<std::size_t>(i) * m + i];
  ++count;
  return true;
}

// An orthonormal basis (columns, n doubles each, into `basis`) of the space that the columns of
// the `count` tables span, by Gram-Schmidt with the largest remaining column first; a column is
// taken as lying in the space when less than 1e-12 of it remains. Gives the rank, or -1 without
// memory. `work` is scratch.
int Column_Basis(const double* tables, std::size_t count, int n, std::vector<double>& basis,
                 std::vector<double>& work) {
  const std::size_t nn = static_cast<std::size_t>(n) * n, columns = count * n;
  try {
    Grow(work, columns * n + columns);
    Grow(basis, static_cast<std::size_t>(n) * n);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  double* rest = work.data();  // the columns, normalised, each n doubles
  double* norm = rest + columns * n;
  for (std::size_t t = 0; t < count; ++t)
    for (int c = 0; c < n; ++c) {
      double* col = rest + (t * n + c) * n;
      double s = 0;
      for (int r = 0; r < n; ++r) {
        col[r] = tables[t * nn + static_cast<std::size_t>(r) * n + c];
        s += col[r] * col[r];
      }
      s = std::sqrt(s);
      for (int r = 0; r < n; ++r) col[r] = s > 0 ? col[r] / s : 0.0;
      norm[t * n + c] = s > 0 ? 1.0 : 0.0;
    }
  int rank = 0;
  while (rank < n) {
    std::size_t best = 0;
    for (std::size_t c = 1; c < columns; ++c)
      if (norm[c] > norm[best]) best = c;
    if (!(norm[best] > 1e-12)) break;
    double* v = basis.data() + static_cast<std::size_t>(rank) * n;
    std::copy(rest + best * n, rest + best * n + n, v);
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < rank; ++i) {
        const double* u = basis.data() + static_cast<std::size_t>(i) * n;
        const double h = Dot_Product(u, v, static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r) v[r] -= h * u[r];
      }
    const double length = std::sqrt(Dot_Product(v, v, static_cast<std::size_t>(n)));
    for (int r = 0; r < n; ++r) v[r] /= length;
    ++rank;
    for (std::size_t c = 0; c < columns; ++c) {
      if (norm[c] == 0) continue;
      double* col = rest + c * n;
      const double h = Dot_Product(v, col, static_cast<std::size_t>(n));
      for (int r = 0; r < n; ++r) col[r] -= h * v[r];
      norm[c] = std::sqrt(Dot_Product(col, col, static_cast<std::size_t>(n)));
    }
  }
  return rank;
}

// The factor F (r x r by rows, C = F F^T) of the positive semi-definite C (r x r by rows,
// destroyed), by Cholesky with diagonal pivoting; columns past the rank are zero. False when C
// is not positive semi-definite to rounding.
bool Semidefinite_Factor(double* C, int r, double* F, int* order) {
  double largest = 0;
  for (int i = 0; i < r; ++i) largest = std::max(largest, std::abs(C[i * r + i]));
  const double tiny = 1e-13 * largest;
  std::fill(F, F + r * r, 0.0);
  for (int i = 0; i < r; ++i) order[i] = i;
  for (int k = 0; k < r; ++k) {
    int pivot = k;
    for (int i = k + 1; i < r; ++i)
      if (C[order[i] * r + order[i]] > C[order[pivot] * r + order[pivot]]) pivot = i;
    std::swap(order[k], order[pivot]);
    const int p = order[k];
    const double diagonal = C[p * r + p];
    if (diagonal <= tiny) {
      // What remains must vanish: a semi-definite rest with a vanishing diagonal is zero.
      for (int i = k; i < r; ++i)
        for (int j = k; j < r; ++j)
          if (std::abs(C[order[i] * r + order[j]]) > tiny) return false;
      return true;
    }
    const double root = std::sqrt(diagonal);
    for (int i = k; i < r; ++i) F[order[i] * r + k] = C[order[i] * r + p] / root;
    for (int i = k + 1; i < r; ++i)
      for (int j = k + 1; j < r; ++j)
        C[order[i] * r + order[j]] -= F[order[i] * r + k] * F[order[j] * r + k];
  }
  return true;
}

// The columns of one side: basis V (n x rank) of its tables, per wave number w of the other
// side (m of them) C_w = sum_t weight_t[w] V^T Y_t V, factored, and the columns V F_w. False
// when the tables are not of low rank or a C_w is not positive semi-definite.
bool Side_Columns(const double* tables, const double* weights, std::size_t count, int n_in, int m,
                  std::size_t& rank, std::vector<double>& columns, LowRankWork& work) {
  rank = 0;
  if (count == 0) return true;
  std::vector<double>& V = work.basis;  // column a at a n
  const int rank_in = Column_Basis(tables, count, n_in, V, work.columns);
  if (rank_in < 0 || rank_in >= n_in) return false;  // no gain, or no memory
  const std::size_t n = static_cast<std::size_t>(n_in), r = static_cast<std::size_t>(rank_in);
  try {
    Grow(work.small, count * r * r);
    Grow(work.C, r * r);
    Grow(work.F, r * r);
    Grow(work.yv, n * r);
    Grow(work.order, r);
    Grow(columns, static_cast<std::size_t>(m) * r * n);
  } catch (const std::bad_alloc&) {
    return false;
  }
  double* C = work.C.data();
  double* F = work.F.data();
  double* YV = work.yv.data();
  // S_t = V^T Y_t V, and the check that Y_t = V S_t V^T.
  for (std::size_t t = 0; t < count; ++t) {
    const double* Y = tables + t * n * n;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t b = 0; b < r; ++b) YV[i * r + b] = Dot_Product(Y + i * n, V.data() + b * n, n);
    double* St = work.small.data() + t * r * r;
    for (std::size_t a = 0; a < r; ++a)
      for (std::size_t b = 0; b < r; ++b) {
        double s = 0;
        for (std::size_t i = 0; i < n; ++i) s += V[a * n + i] * YV[i * r + b];
        St[a * r + b] = s;
      }
    double largest = 0, misfit = 0;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        double s = 0;
        for (std::size_t a = 0; a < r; ++a)
          for (std::size_t b = 0; b < r; ++b) s += V[a * n + i] * St[a * r + b] * V[b * n + j];
        largest = std::max(largest, std::abs(Y[i * n + j]));
        misfit = std::max(misfit, std::abs(Y[i * n + j] - s));
      }
    if (misfit > 1e-10 * largest) return false;
  }
  for (int w = 0; w < m; ++w) {
    std::fill(C, C + r * r, 0.0);
    for (std::size_t t = 0; t < count; ++t) {
      const double f = weights[t * m + w];
      const double* St = work.small.data() + t * r * r;
      for (std::size_t k = 0; k < r * r; ++k) C[k] += f * St[k];
    }
    for (std::size_t a = 0; a < r; ++a)  // symmetric to rounding
      for (std::size_t b = 0; b < a; ++b) C[a * r + b] = C[b * r + a] = 0.5 * (C[a * r + b] + C[b * r + a]);
    if (!Semidefinite_Factor(C, static_cast<int>(r), F, work.order.data())) return false;
    for (std::size_t j = 0; j < r; ++j) {
      double* z = columns.data() + (static_cast<std::size_t>(w) * r + j) * n;
      for (std::size_t i = 0; i < n; ++i) {
        double s = 0;
        for (std::size_t a = 0; a < r; ++a) s += V[a * n + i] * F[a * r + j];
        z[i] = s;
      }
    }
  }
  rank = r;
  return true;
}

}  // namespace

LowRankStiffness& Plate_Low_Rank_Stiffness() {
  static LowRankStiffness record;
  return record;
}

LowRankSink::LowRankSink(LowRankStiffness& record, int M, int N) : record_(record) {
  record.M = M;
  record.N = N;
  record.y_terms = record.x_terms = 0;
  record.rank_y = record.rank_x = 0;
  record.prepared = record.factored = false;
  try {
    record.diagonal.assign(static_cast<std::size_t>(M) * N, 0.0);
    record.representable = true;
  } catch (const std::bad_alloc&) {
    record.representable = false;
  }
}

bool LowRankSink::Energy(const EnergyTerm& term, double x) {
  // The closure holds one pointer: no allocation.
  return Energy_Tables(term, x, record_.M, record_.N, [this](const double* y, const double* xt) {
    LowRankStiffness& k = record_;
    const int M = k.M, N = k.N;
    if (!k.representable) return true;
    const bool x_diagonal = Diagonal_Table(xt, M), y_diagonal = Diagonal_Table(y, N);
    if (x_diagonal && y_diagonal) {
      for (int q = 0; q < N; ++q)
        for (int p = 0; p < M; ++p)
          k.diagonal[static_cast<std::size_t>(q) * M + p] +=
              y[static_cast<std::size_t>(q) * N + q] * xt[static_cast<std::size_t>(p) * M + p];
    } else if (x_diagonal) {
      k.representable = Keep_Term(k.y_tables, k.y_weights, k.y_terms, y, N, xt, M);
    } else if (y_diagonal) {
      k.representable = Keep_Term(k.x_tables, k.x_weights, k.x_terms, xt, M, y, N);
    } else {
      k.representable = false;
    }
    return true;
  });
}

bool LowRankSink::Shear(double) {
  record_.representable = false;
  return true;
}

bool LowRankSink::Local_Loads(const PlateAssembly&, const std::vector<SeriesRecord>&) {
  record_.representable = false;
  return true;
}

bool Prepare_Low_Rank(LowRankStiffness& k) {
  k.factored = false;
  if (!k.representable) return false;
  for (double d : k.diagonal)
    if (!(d > 0) || !std::isfinite(d)) return k.representable = false;
  k.representable =
      Side_Columns(k.y_tables.data(), k.y_weights.data(), k.y_terms, k.N, k.M, k.rank_y,
                   k.columns_y, k.work) &&
      Side_Columns(k.x_tables.data(), k.x_weights.data(), k.x_terms, k.M, k.N, k.rank_x,
                   k.columns_x, k.work);
  if (!k.representable) return false;
  const std::size_t M = static_cast<std::size_t>(k.M), N = static_cast<std::size_t>(k.N);
  const std::size_t width = M * k.rank_y;
  try {
    Grow(k.rows_y, N * width);
  } catch (const std::bad_alloc&) {
    return k.representable = false;
  }
  for (std::size_t c = 0; c < width; ++c)
    for (std::size_t q = 0; q < N; ++q) k.rows_y[q * width + c] = k.columns_y[c * N + q];
  return true;
}

int Factor_Capacitance(LowRankStiffness& k) {
  const std::size_t M = static_cast<std::size_t>(k.M), N = static_cast<std::size_t>(k.N);
  const std::size_t ry = k.rank_y, rx = k.rank_x, R = k.Size(), first_x = M * ry;
  if (R == 0) {
    k.factored = true;
    return 0;
  }
  try {
    Grow(k.work.S, Packed_Size(R));
    Grow(k.capacitance, Packed_Size(R));
    Grow(k.scratch, 2 * R);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  double* S = k.work.S.data();
  std::fill(S, S + Packed_Size(R), 0.0);
  const double* D = k.diagonal.data();
  auto y_column = [&](std::size_t p, std::size_t j) { return k.columns_y.data() + (p * ry + j) * N; };
  auto x_column = [&](std::size_t q, std::size_t j) { return k.columns_x.data() + (q * rx + j) * M; };
  // The columns of one wave number p along y meet only each other; likewise along x.
  for (std::size_t p = 0; p < M; ++p)
    for (std::size_t a = 0; a < ry; ++a)
      for (std::size_t b = 0; b <= a; ++b) {
        const double* za = y_column(p, a);
        const double* zb = y_column(p, b);
        double s = 0;
        for (std::size_t q = 0; q < N; ++q) s += za[q] * zb[q] / D[q * M + p];
        S[Packed_Size(p * ry + a) + p * ry + b] = s;
      }
  for (std::size_t q = 0; q < N; ++q)
    for (std::size_t a = 0; a < rx; ++a) {
      const std::size_t row = first_x + q * rx + a;
      const double* za = x_column(q, a);
      for (std::size_t b = 0; b <= a; ++b) {
        const double* zb = x_column(q, b);
        double s = 0;
        for (std::size_t p = 0; p < M; ++p) s += za[p] * zb[p] / D[q * M + p];
        S[Packed_Size(row) + first_x + q * rx + b] = s;
      }
      // A column along x at q and one along y at p share the degree of freedom (q, p).
      for (std::size_t p = 0; p < M; ++p)
        for (std::size_t b = 0; b < ry; ++b)
          S[Packed_Size(row) + p * ry + b] = za[p] * y_column(p, b)[q] / D[q * M + p];
    }
  for (std::size_t i = 0; i < R; ++i) S[Packed_Size(i) + i] += 1.0;
  int zeros = 0, code = 0;
  Cholesky_Packed(S, static_cast<int>(R), Packed_Size(R), k.capacitance.data(), &zeros, &code);
  k.factored = code == 0;
  return code;
}

namespace {

// t = Z^T y (R doubles); the columns along y by the rows of y.
void Transpose_Product(const LowRankStiffness& k, const double* y, double* t) {
  const std::size_t M = static_cast<std::size_t>(k.M), N = static_cast<std::size_t>(k.N);
  const std::size_t ry = k.rank_y, rx = k.rank_x, width = M * ry;
  std::fill(t, t + width, 0.0);
  for (std::size_t q = 0; q < N; ++q) {
    const double* z = k.rows_y.data() + q * width;
    const double* yq = y + q * M;
    for (std::size_t p = 0; p < M; ++p)
      for (std::size_t j = 0; j < ry; ++j) t[p * ry + j] += z[p * ry + j] * yq[p];
  }
  for (std::size_t q = 0; q < N; ++q)
    for (std::size_t j = 0; j < rx; ++j)
      t[width + q * rx + j] = Dot_Product(k.columns_x.data() + (q * rx + j) * M, y + q * M, M);
}

// out += f Z s, or f D^-1 Z s with `scaled`; the columns along y by the rows of out.
void Add_Product(const LowRankStiffness& k, const double* s, double f, bool scaled, double* out) {
  const double* D = k.diagonal.data();
  const std::size_t M = static_cast<std::size_t>(k.M), N = static_cast<std::size_t>(k.N);
  const std::size_t ry = k.rank_y, rx = k.rank_x, width = M * ry;
  for (std::size_t q = 0; q < N; ++q) {
    const double* z = k.rows_y.data() + q * width;
    double* o = out + q * M;
    const double* d = D + q * M;
    for (std::size_t p = 0; p < M; ++p)
      for (std::size_t j = 0; j < ry; ++j) {
        const double c = f * s[p * ry + j];
        if (scaled) {
          o[p] += c * z[p * ry + j] / d[p];
        } else {
          o[p] += c * z[p * ry + j];
        }
      }
  }
  for (std::size_t q = 0; q < N; ++q)
    for (std::size_t j = 0; j < rx; ++j) {
      const double* z = k.columns_x.data() + (q * rx + j) * M;
      const double c = f * s[width + q * rx + j];
      double* o = out + q * M;
      const double* d = D + q * M;
      if (scaled) {
        for (std::size_t p = 0; p < M; ++p) o[p] += c * z[p] / d[p];
      } else {
        for (std::size_t p = 0; p < M; ++p) o[p] += c * z[p];
      }
    }
}

}  // namespace

void Solve_Low_Rank(LowRankStiffness& k, const double* u, double* out) {
  const std::size_t n = static_cast<std::size_t>(k.M) * k.N, R = k.Size();
  const double* D = k.diagonal.data();
  for (std::size_t i = 0; i < n; ++i) out[i] = u[i] / D[i];
  if (R == 0) return;
  double* t = k.scratch.data();
  double* s = t + R;
  Transpose_Product(k, out, t);
  Forward_Substitute_Packed(k.capacitance.data(), static_cast<int>(R), t, s);
  Back_Substitute_Packed(k.capacitance.data(), static_cast<int>(R), s, t);
  Add_Product(k, t, -1.0, true, out);  // D^-1 u - D^-1 Z S^-1 Z^T D^-1 u
}

void Multiply_Low_Rank(LowRankStiffness& k, const double* v, double* out) {
  const std::size_t n = static_cast<std::size_t>(k.M) * k.N, R = k.Size();
  for (std::size_t i = 0; i < n; ++i) out[i] = k.diagonal[i] * v[i];
  if (R == 0) return;
  double* t = k.scratch.data();
  Transpose_Product(k, v, t);
  Add_Product(k, t, 1.0, false, out);
}

}  // namespace plate_eigenvalue
