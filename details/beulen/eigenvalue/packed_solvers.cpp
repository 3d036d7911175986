// Cholesky factor, Householder tridiagonalisation and Sturm bisection.
#include "details/beulen/eigenvalue/packed_solvers.h"

#include <algorithm>
#include <cmath>

namespace plate_eigenvalue {
namespace {

std::size_t Row(std::size_t i) { return i * (i + 1) / 2; }

// Number of eigenvalues of (d, e) below x, with e2 the squared off-diagonal.
std::size_t Sturm_Count(const double* d, const double* e, const double* e2, std::size_t n,
                        double x) {
  std::size_t count = 0;
  double q = d[0] - x;
  if (q < 0) ++count;
  for (std::size_t m = 1; m < n; ++m) {
    q = q != 0 ? d[m] - x - e2[m] / q : d[m] - x - std::abs(e[m]) * 1e16;
    if (q < 0) ++count;
  }
  return count;
}

}  // namespace

void Cholesky_Packed(const double* matrix, int n_in, std::size_t length, double* factor,
                     int* zero_count, int* code) {
  *code = 0;
  if (n_in <= 0) {
    *code = 1;
    return;
  }
  const std::size_t n = static_cast<std::size_t>(n_in);
  if (length < n * (n + 1) / 2) {
    *code = 3;
    return;
  }
  std::copy(matrix, matrix + length, factor);
  for (std::size_t i = 0; i < n; ++i) {
    double* li = factor + Row(i);
    for (std::size_t k = 0; k < i; ++k) {
      const double* lk = factor + Row(k);
      const double s = li[k] - Dot_Product(li, lk, k);
      if (lk[k] == 0) {
        li[k] = 0;
        if (s != 0) {
          *code = 2;
          return;
        }
      } else {
        li[k] = s / lk[k];
      }
    }
    const double c = li[i] - Dot_Product(li, li, i);
    if (std::abs(li[i] * 1e-16) >= std::abs(c)) {
      li[i] = 0;
      ++*zero_count;
    } else if (c < 0) {
      *code = 2;
      return;
    } else {
      li[i] = std::sqrt(c);
    }
  }
}

void Forward_Substitute_Packed(const double* L, int n_in, const double* b, double* y) {
  const std::size_t n = n_in > 0 ? static_cast<std::size_t>(n_in) : 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double* li = L + Row(i);
    double s = b[i];
    for (std::size_t l = 0; l < i; ++l) s -= li[l] * y[l];
    y[i] = li[i] != 0 ? s / li[i] : s * li[i];
  }
}

void Back_Substitute_Packed(const double* L, int n_in, const double* y, double* x) {
  const std::size_t n = n_in > 0 ? static_cast<std::size_t>(n_in) : 0;
  std::copy(y, y + n, x);
  for (std::size_t i = n; i-- > 0;) {
    const double* li = L + Row(i);
    x[i] = li[i] != 0 ? x[i] / li[i] : x[i] * li[i];
    Subtract_Scaled(x, x[i], li, i);
  }
}

void Householder_Tridiagonal(double* a, std::size_t n, double* d, double* e) {
  if (n == 0) return;
  double t_max = 0;
  for (std::size_t i = 0; i < n; ++i) t_max = std::max(t_max, std::abs(a[i * n + i]));
  const double negligible = std::max(std::min(t_max, 1.0), 1e-16) * 1e-16;
  // Step i reflects row i onto its last off-diagonal element. u is kept in row i itself, and
  // p (then q) in d[0..i-1], whose final values only come with the later steps.
  for (std::size_t i = n - 1; i >= 1; --i) {
    double* u = a + i * n;
    const std::size_t l = i - 1;
    double scale = 0;
    for (std::size_t k = 0; k <= l; ++k) scale += std::abs(u[k]);
    if (l == 0 || scale <= negligible) {
      e[i] = u[l];
      d[i] = u[i];
      continue;
    }
    double h = 0;
    for (std::size_t k = 0; k <= l; ++k) {
      u[k] /= scale;
      h += u[k] * u[k];
    }
    const double f = u[l];
    const double g = f >= 0 ? -std::sqrt(h) : std::sqrt(h);
    e[i] = scale * g;
    h -= f * g;
    u[l] = f - g;
    const double final_diagonal = u[i];

    // p = A u / h over the leading block, from its lower triangle (both halves in one pass).
    double* p = d;
    std::fill(p, p + l + 1, 0.0);
    for (std::size_t j = 0; j <= l; ++j) {
      const double* row = a + j * n;
      const double uj = u[j];
      Add_Scaled(p, uj, row, j);
      p[j] += Dot_Product(row, u, j) + row[j] * uj;
    }
    double up = 0;
    for (std::size_t j = 0; j <= l; ++j) {
      p[j] /= h;
      up += u[j] * p[j];
    }
    const double half = up / (2 * h);
    for (std::size_t j = 0; j <= l; ++j) p[j] -= half * u[j];  // q
    for (std::size_t j = 0; j <= l; ++j) {
      double* row = a + j * n;
      const double uj = u[j], qj = p[j];
      const Pair gu = {uj, uj}, gq = {qj, qj};
      std::size_t k = 0;
      for (; k + 2 <= j + 1; k += 2)
        Store_Pair(row + k, Load_Pair(row + k) - (gu * Load_Pair(p + k) + gq * Load_Pair(u + k)));
      for (; k <= j; ++k) row[k] -= uj * p[k] + qj * u[k];
    }
    d[i] = final_diagonal;
  }
  // Each step only changes the leading block above its row, so d[i] was final when stored.
  d[0] = a[0];
  e[0] = 0;
}

double Bisect_Tridiagonal(const double* d, const double* e, std::size_t n, double tolerance,
                          std::size_t wanted, double* eigenvalues, double* work) {
  if (n == 0) return 0;
  double* e2 = work;
  double* lower = work + n;
  double* upper = work + 2 * n;
  double lo_all = d[0], hi_all = d[0];
  for (std::size_t i = 0; i < n; ++i) {
    e2[i] = i > 0 ? e[i] * e[i] : 0;
    const double r = (i > 0 ? std::abs(e[i]) : 0) + (i + 1 < n ? std::abs(e[i + 1]) : 0);
    lo_all = std::min(lo_all, d[i] - r);
    hi_all = std::max(hi_all, d[i] + r);
  }
  const double r = tolerance * 0.01;
  double z, v;
  if (hi_all + lo_all <= 0) {
    z = -1e-16 * lo_all;
    v = std::max(-r * lo_all, z) / 2 + 7 * z;
  } else {
    z = 1e-16 * hi_all;
    v = std::max(r * hi_all, z) / 2 + 7 * z;
  }
  std::fill(lower, lower + n, lo_all);
  std::fill(upper, upper + n, hi_all);

  // Ascending eigenvalue k found from the largest index down; every Sturm count narrows the
  // bounds of all eigenvalues it says something about.
  double bound = 0;
  const bool all = 2 * wanted >= n;
  for (std::size_t k = n; k-- > 0;) {
    if (!all && k < n - wanted && k >= wanted) continue;  // not asked for
    double lo = lower[k];
    double hi = k + 1 < n && (all || k + 1 >= n - wanted) ? std::min(upper[k], eigenvalues[k + 1])
                                                          : upper[k];
    for (int step = 0; step < 200 && hi - lo > v + (std::abs(lo) + std::abs(hi)) * 2e-16;
         ++step) {
      const double mid = 0.5 * (lo + hi);
      const std::size_t count = Sturm_Count(d, e, e2, n, mid);
      if (count <= k) {
        lo = mid;
        for (std::size_t j = count; j < k; ++j) lower[j] = std::max(lower[j], mid);
      } else {
        hi = mid;
        for (std::size_t j = 0; j < count && j < k; ++j) upper[j] = std::min(upper[j], mid);
      }
    }
    eigenvalues[k] = 0.5 * (lo + hi);
    bound = std::max(bound, 0.5 * (hi - lo));
  }
  if (!all) {  // the largest ones, then the smallest ones, each descending
    double* order = lower;
    for (std::size_t i = 0; i < wanted; ++i) {
      order[i] = eigenvalues[n - 1 - i];
      order[wanted + i] = eigenvalues[wanted - 1 - i];
    }
    std::copy(order, order + 2 * wanted, eigenvalues);
  } else {
    std::reverse(eigenvalues, eigenvalues + n);
  }
  return bound;
}

}  // namespace plate_eigenvalue
