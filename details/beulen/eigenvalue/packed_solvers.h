// Dense kernels of the eigenvalue tool's second solver path: Cholesky factor of a packed
// symmetric matrix with forward and back substitution, the reduction of a symmetric matrix to
// tridiagonal form by Householder reflections, and Sturm-sequence bisection of its eigenvalues.
#pragma once

#include <cstddef>
#include <cstring>

namespace plate_eigenvalue {

// Two doubles side by side: every compiler for the x86-64 baseline (SSE2) keeps one in a vector
// register without further options. The loops on pairs below compute each entry as the plain
// loop would, in the same order.
using Pair = double __attribute__((vector_size(16)));
inline Pair Load_Pair(const double* at) {
  Pair v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
inline void Store_Pair(double* at, Pair v) { std::memcpy(at, &v, sizeof v); }

// y += f x and y -= f x over n doubles (x and y do not overlap unless they are the same).
inline void Add_Scaled(double* y, double f, const double* x, std::size_t n) {
  const Pair g = {f, f};
  std::size_t k = 0;
  for (; k + 2 <= n; k += 2) Store_Pair(y + k, Load_Pair(y + k) + g * Load_Pair(x + k));
  for (; k < n; ++k) y[k] += f * x[k];
}
inline void Subtract_Scaled(double* y, double f, const double* x, std::size_t n) {
  const Pair g = {f, f};
  std::size_t k = 0;
  for (; k + 2 <= n; k += 2) Store_Pair(y + k, Load_Pair(y + k) - g * Load_Pair(x + k));
  for (; k < n; ++k) y[k] -= f * x[k];
}

// Dot product with four partial sums, which lets the compiler use vector registers.
inline double Dot_Product(const double* a, const double* b, std::size_t n) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  std::size_t k = 0;
  for (; k + 4 <= n; k += 4) {
    s0 += a[k] * b[k];
    s1 += a[k + 1] * b[k + 1];
    s2 += a[k + 2] * b[k + 2];
    s3 += a[k + 3] * b[k + 3];
  }
  for (; k < n; ++k) s0 += a[k] * b[k];
  return (s0 + s1) + (s2 + s3);
}

// Copies `length` doubles of the packed matrix into `factor` and factors it as L L^T in place.
// code: 0 done, 1 n <= 0, 3 length < n(n+1)/2, 2 not positive definite (negative pivot, or a
// zero pivot under a non-zero element). A pivot within 1e-16 of its diagonal element is taken
// as 0 and counted in zero_count.
void Cholesky_Packed(const double* matrix, int n, std::size_t length, double* factor,
                     int* zero_count, int* code);
// L y = b and L^T x = y with a packed factor; a zero pivot gives a zero component.
void Forward_Substitute_Packed(const double* L, int n, const double* b, double* y);
void Back_Substitute_Packed(const double* L, int n, const double* y, double* x);

// Reduces the symmetric matrix `a` (n x n by rows, lower triangle read and destroyed) to
// tridiagonal form: diagonal d[0..n-1], off-diagonal e[i] between i-1 and i (e[0] = 0).
void Householder_Tridiagonal(double* a, std::size_t n, double* d, double* e);

// Eigenvalues of the tridiagonal matrix (d, e) by Sturm bisection, to an absolute width that
// follows from `tolerance` and the Gershgorin bounds; `work` holds 3n doubles. With 2 wanted
// >= n all n in descending order; otherwise the `wanted` largest in descending order followed
// by the `wanted` smallest in descending order. Gives half the largest final interval.
double Bisect_Tridiagonal(const double* d, const double* e, std::size_t n, double tolerance,
                          std::size_t wanted, double* eigenvalues, double* work);

}  // namespace plate_eigenvalue
