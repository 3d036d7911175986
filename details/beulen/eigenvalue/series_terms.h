// Series kernels (one-dimensional integrals of the sine series, tabulated per pair of wave
// numbers), the constant table of energy terms built from them, and the addition of one energy
// term to a packed symmetric matrix. Internal to the eigenvalue tool.
//
// Packed storage: a symmetric matrix of n degrees of freedom is its lower triangle by rows,
// entry (r, c), c <= r, at r(r+1)/2 + c. A kernel table holds entry (i, j), i <= j, at
// j(j+1)/2 + i (the same layout seen from the other side).
#pragma once

#include <cstddef>
#include <vector>

namespace plate_eigenvalue {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kPi2 = 9.869604401089358;
inline constexpr double kPi4 = 97.40909103400242;
inline constexpr double kInvPi = 0.3183098861837907;
inline constexpr double kInvPi2 = 0.10132118364233778;

// One kernel entry from 0-based wave-number indices; context[0] is a stiffener position.
using KernelFunction = double (*)(int i, int j, const double* context);

struct SeriesKernel {
  int count = 0;             // wave numbers tabulated
  double* values = nullptr;  // packed upper triangle, count(count+1)/2 doubles
  KernelFunction function = nullptr;
  double context[1] = {0};   // the scaled position of a stiffener kernel
  std::vector<double> storage;  // the fixed kernels own their values; stiffener kernels do not

  double At(int i, int j) const {
    return i <= j ? values[static_cast<std::size_t>(j) * (j + 1) / 2 + i]
                  : values[static_cast<std::size_t>(i) * (i + 1) / 2 + j];
  }
};

// Kernel numbers: K0..K2 per stiffener position, K3..K9 fixed.
enum KernelId { kK0 = 0, kK1, kK2, kK3, kK4, kK5, kK6, kK7, kK8, kK9, kKernelCount };

// Entry functions of the kernels.
KernelFunction Kernel_Function(int kernel);

// Four-index function of (p column, p row, q column, q row), 0-based.
using PairFunction = double (*)(int pc, int pr, int qc, int qr);
double Poisson_Coupling(int pc, int pr, int qc, int qr);
// Shear_Coupling = 8 Shear_Factor(pc, pr) Shear_Factor(qr, qc), with Shear_Factor(c, r) =
// c' r' / (r'^2 - c'^2) for the wave numbers c' = c + 1, r' = r + 1 of odd sum, otherwise 0.
double Shear_Coupling(int pc, int pr, int qc, int qr);
double Shear_Factor(int c, int r);

struct EnergyTerm {
  double coefficient = 1.0;
  const SeriesKernel* kx1 = nullptr;  // null: K9
  const SeriesKernel* kx2 = nullptr;
  const SeriesKernel* ky1 = nullptr;
  const SeriesKernel* ky2 = nullptr;
  PairFunction pair_function = nullptr;  // multiplies the kernel product
};

inline constexpr int kEnergyTermCount = 27;

// The constant table of energy terms with the module's fixed kernels filled in; the reference
// that a stiffener's table takes for one call is null in the table.
const EnergyTerm& Energy_Term(int row);

// The module's fixed kernel (K3..K9).
SeriesKernel& Fixed_Kernel(int kernel);

// Grows and fills a kernel that owns its values to n wave numbers (only new columns computed).
int Tabulate_Kernel(SeriesKernel* kernel, int n);
// Tabulates K9, K8 .. K3 to max(M, N) wave numbers; 1 only when all succeed.
int Tabulate_Plate_Kernels(int terms_x, int terms_y);
// Stores the constants once: 0 on the storing call, the flag afterwards.
int Init_Plate_Constants();

// Adds x * coefficient * (term product) to the packed matrix of M*N degrees of freedom.
int Add_Energy_Term(const EnergyTerm& term, int M, int N, double x, double* matrix);

}  // namespace plate_eigenvalue
