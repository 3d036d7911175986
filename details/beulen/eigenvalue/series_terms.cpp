// Series kernels, the energy-term table and the addition of an energy term.
#include "details/beulen/eigenvalue/series_terms.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace plate_eigenvalue {
namespace {

double Position_Sin_Cos(int i, int j, const double* s) {
  const double m = i + 1, mm = j + 1;
  return std::sin(m * kPi * s[0]) * std::cos(mm * kPi * s[0]) +
         std::cos(m * kPi * s[0]) * std::sin(mm * kPi * s[0]);
}
double Position_Cos_Cos(int i, int j, const double* s) {
  return std::cos((i + 1) * kPi * s[0]) * std::cos((j + 1) * kPi * s[0]);
}
double Position_Sin_Sin(int i, int j, const double* s) {
  return std::sin((i + 1) * kPi * s[0]) * std::sin((j + 1) * kPi * s[0]);
}
double Second_Derivatives(int i, int j, const double*) {
  const double mm = static_cast<double>(i + 1) * (j + 1);
  return mm * mm * kPi4;
}
double First_Derivatives(int i, int j, const double*) {
  return static_cast<double>(i + 1) * (j + 1) * kPi2;
}
// Integral over 0..1 of xi cos(m pi xi) cos(m' pi xi).
double Linear_Cos_Cos(int i, int j, const double*) {
  if (i == j) return 0.25;
  const double m = i + 1, mm = j + 1;
  if ((i + j) % 2 == 0) return 0;
  const double d = m * m - mm * mm;
  return -2.0 * (m * m + mm * mm) * kInvPi2 / (d * d);
}
// Integral over 0..1 of xi sin(m pi xi) sin(m' pi xi).
double Linear_Sin_Sin(int i, int j, const double*) {
  if (i == j) return 0.25;
  const double m = i + 1, mm = j + 1;
  if ((i + j) % 2 == 0) return 0;
  const double d = m * m - mm * mm;
  return -4.0 * m * mm * kInvPi2 / (d * d);
}
double Sin_Cos_Integral(int i, int j, const double*) {
  return (i + j) % 2 == 0 ? 0 : 2.0 * kInvPi / (i + j + 2);
}
double Half_Diagonal(int i, int j, const double*) { return i == j ? 0.5 : 0; }
double One(int, int, const double*) { return 1.0; }

constexpr KernelFunction kFunctions[kKernelCount] = {
    Position_Sin_Cos, Position_Cos_Cos, Position_Sin_Sin, Second_Derivatives, First_Derivatives,
    Linear_Cos_Cos,   Linear_Sin_Sin,   Sin_Cos_Integral, Half_Diagonal,      One};

SeriesKernel* Make_Fixed_Kernels() {
  static SeriesKernel kernels[kKernelCount];
  for (int k = kK3; k < kKernelCount; ++k) kernels[k].function = kFunctions[k];
  return kernels;
}
SeriesKernel* Fixed_Kernels() {
  static SeriesKernel* kernels = Make_Fixed_Kernels();
  return kernels;
}

struct TermRow {
  int kx1, kx2, ky1, ky2;  // kernel ids; -1 none (K9), -2 the stiffener's table
  PairFunction pair;
};
constexpr int S = -2, _ = -1;
constexpr TermRow kRows[kEnergyTermCount] = {
    {_, kK8, kK4, S, nullptr},              // 0  w_eta^2 along a longitudinal line
    {kK4, kK5, _, S, nullptr},              // 1  xi w_xi^2 along a longitudinal line
    {kK4, kK8, _, S, nullptr},              // 2  w_xi^2 along a longitudinal line
    {kK4, kK8, kK4, S, nullptr},            // 3  w_xieta^2 along a longitudinal line
    {_, kK8, kK3, S, nullptr},              // 4  w_etaeta^2 along a longitudinal line
    {kK3, kK8, _, S, nullptr},              // 5  w_xixi^2 along a longitudinal line
    {_, kK8, _, S, nullptr},                // 6  w^2 along a longitudinal line
    {_, S, kK4, kK5, nullptr},              // 7  eta w_eta^2 along a transverse line
    {_, S, kK4, kK8, nullptr},              // 8  w_eta^2 along a transverse line
    {kK4, S, _, kK8, nullptr},              // 9  w_xi^2 along a transverse line
    {kK4, S, kK4, kK8, nullptr},            // 10 w_xieta^2 along a transverse line
    {_, S, kK3, kK8, nullptr},              // 11 w_etaeta^2 along a transverse line
    {kK3, S, _, kK8, nullptr},              // 12 w_xixi^2 along a transverse line
    {_, S, _, kK8, nullptr},                // 13 w^2 along a transverse line
    {_, kK6, kK4, kK5, nullptr},            // 14 xi eta w_eta^2
    {_, kK8, kK4, kK5, nullptr},            // 15 eta w_eta^2
    {_, kK6, kK4, kK8, nullptr},            // 16 xi w_eta^2
    {_, kK8, kK4, kK8, nullptr},            // 17 w_eta^2
    {kK4, kK5, _, kK6, nullptr},            // 18 xi eta w_xi^2
    {kK4, kK8, _, kK6, nullptr},            // 19 eta w_xi^2
    {kK4, kK5, _, kK8, nullptr},            // 20 xi w_xi^2
    {kK4, kK8, _, kK8, nullptr},            // 21 w_xi^2
    {kK4, kK8, kK4, kK8, nullptr},          // 22 w_xieta^2
    {_, kK8, _, kK8, Poisson_Coupling},     // 23 w_xixi w_etaeta
    {_, kK8, kK3, kK8, nullptr},            // 24 w_etaeta^2
    {kK3, kK8, _, kK8, nullptr},            // 25 w_xixi^2
    {_, kK8, _, kK8, nullptr},              // 26 w^2
};

const SeriesKernel* Kernel_Ref(int id) {
  return id >= 0 ? &Fixed_Kernels()[id] : nullptr;
}

EnergyTerm* Make_Terms() {
  static EnergyTerm terms[kEnergyTermCount];
  for (int r = 0; r < kEnergyTermCount; ++r) {
    terms[r].kx1 = Kernel_Ref(kRows[r].kx1);
    terms[r].kx2 = Kernel_Ref(kRows[r].kx2);
    terms[r].ky1 = Kernel_Ref(kRows[r].ky1);
    terms[r].ky2 = Kernel_Ref(kRows[r].ky2);
    terms[r].pair_function = kRows[r].pair;
  }
  return terms;
}

bool constants_stored = false;

}  // namespace

KernelFunction Kernel_Function(int kernel) {
  return kernel >= 0 && kernel < kKernelCount ? kFunctions[kernel] : nullptr;
}

double Poisson_Coupling(int pc, int pr, int qc, int qr) {
  const double a = static_cast<double>(pr + 1) * (qc + 1);
  const double b = static_cast<double>(pc + 1) * (qr + 1);
  return (a * a + b * b) * kPi4;
}

double Shear_Factor(int c, int r) {
  if ((c + r) % 2 == 0) return 0;
  const double C = c + 1, R = r + 1;
  return C * R / (R * R - C * C);
}

double Shear_Coupling(int pc, int pr, int qc, int qr) {
  return 8.0 * Shear_Factor(pc, pr) * Shear_Factor(qr, qc);
}

const EnergyTerm& Energy_Term(int row) {
  static EnergyTerm* terms = Make_Terms();
  return terms[row];
}

SeriesKernel& Fixed_Kernel(int kernel) { return Fixed_Kernels()[kernel]; }

int Tabulate_Kernel(SeriesKernel* kernel, int n) {
  if (kernel == nullptr || kernel->function == nullptr) return 0;
  if (kernel->count >= n) return 1;
  try {
    kernel->storage.resize(static_cast<std::size_t>(n) * (n + 1) / 2);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  kernel->values = kernel->storage.data();
  for (int j = kernel->count; j < n; ++j)
    for (int i = 0; i <= j; ++i)
      kernel->values[static_cast<std::size_t>(j) * (j + 1) / 2 + i] =
          kernel->function(i, j, kernel->context);
  kernel->count = n;
  return 1;
}

int Tabulate_Plate_Kernels(int terms_x, int terms_y) {
  const int n = std::max(terms_x, terms_y);
  int ok = 1;
  for (int k = kK9; k >= kK3; --k)
    if (!Tabulate_Kernel(&Fixed_Kernel(k), n)) ok = 0;
  return ok;
}

int Init_Plate_Constants() {
  if (!constants_stored) {
    constants_stored = true;  // the constants are compile-time values; only the flag is kept
    return 0;
  }
  return 1;
}

int Add_Energy_Term(const EnergyTerm& term, int M, int N, double x, double* matrix) {
  const double a = x * term.coefficient;
  if (std::abs(a) <= 1e-15) return 1;
  const SeriesKernel* one = &Fixed_Kernel(kK9);
  const SeriesKernel* kx1 = term.kx1 ? term.kx1 : one;
  const SeriesKernel* kx2 = term.kx2 ? term.kx2 : one;
  const SeriesKernel* ky1 = term.ky1 ? term.ky1 : one;
  const SeriesKernel* ky2 = term.ky2 ? term.ky2 : one;
  if (matrix == nullptr || !kx1->values || !kx2->values || !ky1->values || !ky2->values) return 0;
  if (kx1->count < M || kx2->count < M || ky1->count < N || ky2->count < N) return 0;

  // The x-kernel product of every pair (p column, p row), row by row.
  static std::vector<double> xprod;  // one run at a time; grows only
  try {
    xprod.resize(static_cast<std::size_t>(M) * M);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  for (int pr = 0; pr < M; ++pr)
    for (int pc = 0; pc < M; ++pc)
      xprod[static_cast<std::size_t>(pr) * M + pc] = kx1->At(pc, pr) * kx2->At(pc, pr);

  for (int qr = 0; qr < N; ++qr) {
    for (int qc = 0; qc <= qr; ++qc) {
      const double e = a * ky1->At(qc, qr) * ky2->At(qc, qr);
      if (std::abs(e) <= 1e-15) continue;
      for (int pr = 0; pr < M; ++pr) {
        const std::size_t kr = static_cast<std::size_t>(qr) * M + pr;
        double* row = matrix + kr * (kr + 1) / 2 + static_cast<std::size_t>(qc) * M;
        const double* xp = &xprod[static_cast<std::size_t>(pr) * M];
        const int pc_end = qc == qr ? pr + 1 : M;
        if (term.pair_function == nullptr) {
          for (int pc = 0; pc < pc_end; ++pc) row[pc] += e * xp[pc];
        } else {
          for (int pc = 0; pc < pc_end; ++pc)
            row[pc] += e * xp[pc] * term.pair_function(pc, pr, qc, qr);
        }
      }
    }
  }
  return 1;
}

}  // namespace plate_eigenvalue
