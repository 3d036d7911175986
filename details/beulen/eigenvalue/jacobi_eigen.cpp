// Generalized Jacobi eigensolver.
#include "details/beulen/eigenvalue/jacobi_eigen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace plate_eigenvalue {
namespace {

// A symmetric n x n matrix held column by column (which for a symmetric matrix is also row by row).
struct Full {
  double* m;
  std::size_t n;
  double& operator()(std::size_t r, std::size_t c) const { return m[c * n + r]; }
  double* Column(std::size_t c) const { return m + c * n; }
};

// Exchanges lines i and j (rows and columns) and reverses the sign of line i.
void Exchange_Lines(const Full& a, std::size_t i, std::size_t j) {
  std::swap_ranges(a.Column(i), a.Column(i) + a.n, a.Column(j));
  for (std::size_t l = 0; l < a.n; ++l) std::swap(a(i, l), a(j, l));
  for (std::size_t l = 0; l < a.n; ++l) {
    if (l == i) continue;
    a(l, i) = -a(l, i);
    a(i, l) = -a(i, l);
  }
}

// Column i += alpha * column j, column j += gamma * column i (old values), for every line other
// than i and j, mirrored into the rows; then the new diagonal and a zero off-diagonal pair.
void Rotate(const Full& a, std::size_t i, std::size_t j, double alpha, double gamma) {
  double* ci = a.Column(i);
  double* cj = a.Column(j);
  const double aii = ci[i], ajj = cj[j], aij = cj[i];
  for (std::size_t l = 0; l < a.n; ++l) {
    const double li = ci[l], lj = cj[l];
    ci[l] = li + alpha * lj;
    cj[l] = lj + gamma * li;
  }
  for (std::size_t l = 0; l < a.n; ++l) {
    a(i, l) = ci[l];
    a(j, l) = cj[l];
  }
  const double shrink = 1.0 - alpha * gamma;
  ci[i] = shrink * (aii + alpha * aij);
  cj[j] = shrink * (ajj + gamma * aij);
  ci[j] = cj[i] = 0.0;
}

}  // namespace

int Jacobi_Generalized_Eigen(double* A, double* B, double* eigenvalues, double* vectors,
                             const int* n_in, const int* b_kind_in, const int* vector_kind_in,
                             const int* order_in, const int* max_sweeps_in,
                             const double* tolerance_in, double* error_bound) {
  const int n_int = *n_in;
  const std::size_t n = n_int > 0 ? static_cast<std::size_t>(n_int) : 0;
  const int b_kind = *b_kind_in;
  const int vector_kind = *vector_kind_in;
  const bool descending = *order_in < 1;
  const int max_sweeps = *max_sweeps_in;
  const double tolerance = *tolerance_in;
  const bool full_b = b_kind != 1 && b_kind != 2;
  const bool want_vectors = vector_kind >= 1 && vectors != nullptr;
  const Full a{A, n};
  const Full bf{B, n};
  auto b_diag = [&](std::size_t i) -> double& { return full_b ? bf(i, i) : B[i]; };

  *error_bound = 0;
  if (want_vectors) {
    std::fill(vectors, vectors + n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) vectors[i * n + i] = 1.0;
  }
  for (std::size_t i = 0; i < n; ++i) {
    eigenvalues[i] = a(i, i);
    if (b_kind == 1) {
      B[i] = 1.0;
    } else {
      if (!(b_diag(i) > 0)) return 3;
      eigenvalues[i] = a(i, i) / b_diag(i);
    }
  }

  int code = 0;
  if (n >= 2) {
    double threshold = tolerance / static_cast<double>(n - 1);
    for (int sweep = 1;; ++sweep) {
      int rotations = 0;
      for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < n; ++j)
          if (descending ? eigenvalues[j] > eigenvalues[best] : eigenvalues[j] < eigenvalues[best])
            best = j;
        if (best != i) {
          Exchange_Lines(a, i, best);
          if (full_b) {
            Exchange_Lines(bf, i, best);
          } else {
            std::swap(B[i], B[best]);
          }
          if (want_vectors) {
            std::swap_ranges(vectors + i * n, vectors + i * n + n, vectors + best * n);
            for (std::size_t l = 0; l < n; ++l) vectors[i * n + l] = -vectors[i * n + l];
          }
          std::swap(eigenvalues[i], eigenvalues[best]);
        }
        for (std::size_t j = i + 1; j < n; ++j) {
          const double aij = a(i, j);
          const double bij = full_b ? bf(i, j) : 0.0;
          if (!(std::abs(aij) > threshold || (full_b && std::abs(bij) > threshold))) continue;
          const double aii = a(i, i), ajj = a(j, j), bii = b_diag(i), bjj = b_diag(j);
          const double ki = aii * bij - bii * aij;
          const double kj = ajj * bij - bjj * aij;
          const double k = (aii * bjj - bii * ajj) / 2;
          const double x = k * k + ki * kj;
          if (x < 0) return 3;
          if (x == 0 && k == 0) continue;
          const double root = std::sqrt(x);
          const double d = (k > 0 || (k == 0 && descending)) ? k + root : k - root;
          const double alpha = -ki / d;
          const double gamma = kj / d;
          Rotate(a, i, j, alpha, gamma);
          if (full_b) {
            Rotate(bf, i, j, alpha, gamma);
          } else {
            const double shrink = 1.0 - alpha * gamma;
            B[i] *= shrink;
            B[j] *= shrink;
          }
          if (want_vectors) {
            double* vi = vectors + i * n;
            double* vj = vectors + j * n;
            for (std::size_t l = 0; l < n; ++l) {
              const double li = vi[l], lj = vj[l];
              vi[l] = li + alpha * lj;
              vj[l] = lj + gamma * li;
            }
          }
          ++rotations;
          eigenvalues[i] = a(i, i) / b_diag(i);
          eigenvalues[j] = a(j, j) / b_diag(j);
        }
      }

      // Convergence: a Gershgorin-type bound of every eigenvalue from the remaining
      // off-diagonal sums, relative for eigenvalues above 1.
      const bool last = sweep >= max_sweeps;
      bool dominant = true;
      bool exceeded = false;
      double bound = 0;
      for (std::size_t i = 0; i < n; ++i) {
        double r = 0, s = 0;
        const double* ai = a.Column(i);
        for (std::size_t j = 0; j < n; ++j)
          if (j != i) r += std::abs(ai[j]);
        if (full_b) {
          const double* bi = bf.Column(i);
          for (std::size_t j = 0; j < n; ++j)
            if (j != i) s += std::abs(bi[j]);
        }
        const double bii = b_diag(i);
        if (!(s < bii)) {
          dominant = false;
          if (!last) break;
          continue;
        }
        const double lambda = std::abs(eigenvalues[i]);
        double e = (r + lambda * s) / (bii - s);
        if (lambda > 1) e /= lambda;
        bound = std::max(bound, e);
        if (!(e <= tolerance)) {
          exceeded = true;
          if (!last) break;
        }
      }
      *error_bound = bound;
      if (dominant && !exceeded) break;
      if (last) {
        code = dominant ? 1 : 2;
        break;
      }
      if (rotations < 2) threshold *= 0.01;
    }
  }

  if (want_vectors) {
    for (std::size_t i = 0; i < n; ++i) {
      double* v = vectors + i * n;
      double scale;
      if (vector_kind == 1) {
        if (!(b_diag(i) > 0)) return 3;
        scale = 1.0 / std::sqrt(b_diag(i));
      } else {
        double length = 0;
        for (std::size_t l = 0; l < n; ++l) length += v[l] * v[l];
        scale = length > 0 ? 1.0 / std::sqrt(length) : 1.0;
      }
      for (std::size_t l = 0; l < n; ++l) v[l] *= scale;
    }
  }
  return code;
}

int Call_Jacobi_Solver(double* A, double* B, double* eigenvalues, double* vectors, int n,
                       int b_kind, int vector_kind, int order, int max_sweeps, double tolerance,
                       double* error_bound) {
  return Jacobi_Generalized_Eigen(A, B, eigenvalues, vectors, &n, &b_kind, &vector_kind, &order,
                                  &max_sweeps, &tolerance, error_bound);
}

}  // namespace plate_eigenvalue
