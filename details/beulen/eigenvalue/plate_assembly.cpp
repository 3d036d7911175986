// Scaling of the model into the work record and the energy terms of the stiffness matrix K.
#include <algorithm>
#include <cmath>
#include <new>

#include "details/beulen/eigenvalue/kronecker_terms.h"
#include "details/beulen/eigenvalue/plate_work.h"

namespace plate_eigenvalue {
namespace {

double Inverse(double x) { return std::abs(x) <= 1e-15 ? 0.0 : 1.0 / x; }

void Scale_Stiffener(const PlateStiffener& s, bool transverse, const PlateAssembly& as,
                     double t, PlateStiffenerTerms& out) {
  const double inv_a2 = as.inv_a * as.inv_a, inv_b2 = as.inv_b * as.inv_b;
  const double bending = (s.eccentricity * s.eccentricity * s.area + s.inertia) * s.e_modulus * 1e-8;
  out.position = 0.01 * s.position * (transverse ? as.inv_a : as.inv_b);
  out.bending_along_x = transverse ? 0.0 : bending * inv_a2 * inv_a2;
  out.bending_along_y = transverse ? bending * inv_b2 * inv_b2 : 0.0;
  out.torsion_term = s.shear_modulus * s.torsion * 1e-8 * inv_a2 * inv_b2;
  out.spring_term = s.line_spring;
  out.rotation_term = s.rotation_spring * (transverse ? inv_a2 : inv_b2);
  out.mass_term = s.density * s.area * 1e-4;
  out.share = t == 0 ? 0.0 : s.area * 0.01 / t;
  out.factor = s.factor;
}

// Points the three kernels of a stiffener at their slices and tabulates them at its position.
void Set_Stiffener_Kernels(PlateStiffenerTerms& terms, int n, double*& slice) {
  SeriesKernel* kernels[3] = {&terms.k2, &terms.k1, &terms.k0};
  const int ids[3] = {kK2, kK1, kK0};
  const std::size_t size = static_cast<std::size_t>(n) * (n + 1) / 2;
  for (int k = 0; k < 3; ++k) {
    SeriesKernel& kernel = *kernels[k];
    kernel.count = n;
    kernel.values = slice;
    kernel.function = Kernel_Function(ids[k]);
    kernel.context[0] = terms.position;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i <= j; ++i)
        slice[static_cast<std::size_t>(j) * (j + 1) / 2 + i] = kernel.function(i, j, kernel.context);
    slice += size;
  }
}

// Adds one row of the term table with a stiffener's kernel in its free reference.
bool Add_Stiffener_Term(int row, const SeriesKernel& kernel, double x, TermSink& sink) {
  EnergyTerm term = Energy_Term(row);
  if (term.kx2 == nullptr && row >= 7 && row <= 13) term.kx2 = &kernel;
  if (term.ky2 == nullptr && row <= 6) term.ky2 = &kernel;
  return sink.Energy(term, x);
}

}  // namespace

PlateWorkState& Plate_Work_State() {
  static PlateWorkState state;
  return state;
}

int Prepare_Plate_Assembly(PlateAssembly* as, const PlateModel* model,
                           const PlateSolveOptions* options) {
  if (as == nullptr || model == nullptr || options == nullptr) return 0;
  as->a_m = model->a * 0.01;
  as->b_m = model->b * 0.01;
  as->t_m = model->t * 0.01;
  as->inv_a = Inverse(as->a_m);
  as->inv_b = Inverse(as->b_m);
  as->aspect = model->a * Inverse(model->b);
  as->inverse_aspect = model->b * Inverse(model->a);
  const double ex = model->e_modulus * model->factor_ex;
  const double ey = model->e_modulus * model->factor_ey;
  const double denominator = ex == 0 ? 1.0 : 1.0 - model->poisson * model->poisson * ey / ex;
  const double d0 = as->t_m * as->t_m * as->t_m / (12.0 * denominator);
  const double ia2 = as->inv_a * as->inv_a, ib2 = as->inv_b * as->inv_b;
  as->bending_x = ex * d0 * ia2 * ia2;
  as->poisson_coupling = model->poisson * ey * d0 * ia2 * ib2;
  as->bending_y = ey * d0 * ib2 * ib2;
  as->twisting = model->shear_modulus * as->t_m * as->t_m * as->t_m / 3.0 * ia2 * ib2;
  as->foundation = model->foundation;
  as->mass = model->density * as->t_m;
  as->factor_sigma_x = model->factor_sigma_x;
  as->factor_sigma_y = model->factor_sigma_y;
  as->factor_tau = model->factor_tau;
  as->series_parts = options->series_parts;
  as->terms_x = std::max(options->terms_x, 0);
  as->terms_y = std::max(options->terms_y, 0);
  const int M = as->terms_x, N = as->terms_y;
  const int nt = std::max(model->transverse == nullptr ? 0 : model->transverse_count, 0);
  const int nl = std::max(model->longitudinal == nullptr ? 0 : model->longitudinal_count, 0);

  const std::size_t dof = static_cast<std::size_t>(M) * N;
  const std::size_t table_x = static_cast<std::size_t>(M) * (M + 1) / 2;
  const std::size_t table_y = static_cast<std::size_t>(N) * (N + 1) / 2;
  try {
    if (as->transverse_terms.size() < static_cast<std::size_t>(nt)) as->transverse_terms.resize(nt);
    if (as->longitudinal_terms.size() < static_cast<std::size_t>(nl))
      as->longitudinal_terms.resize(nl);
    const std::size_t need = dof == 0 ? 0 : nt * 3 * table_x + nl * 3 * table_y;
    Grow(as->kernels, need);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  as->transverse_count = nt;
  as->longitudinal_count = nl;
  as->stiffness = nullptr;
  double* slice = as->kernels.data();
  for (int i = 0; i < nt; ++i) {
    Scale_Stiffener(model->transverse[i], true, *as, model->t, as->transverse_terms[i]);
    if (dof != 0) Set_Stiffener_Kernels(as->transverse_terms[i], M, slice);
  }
  for (int i = 0; i < nl; ++i) {
    Scale_Stiffener(model->longitudinal[i], false, *as, model->t, as->longitudinal_terms[i]);
    if (dof != 0) Set_Stiffener_Kernels(as->longitudinal_terms[i], N, slice);
  }
  return 1;
}

bool Add_Stiffness_Terms(const PlateAssembly& as, TermSink& sink) {
  const double area = as.a_m * as.b_m;
  bool ok = true;
  auto add = [&](int row, double x) {
    if (std::abs(x) > 1e-15) ok = sink.Energy(Energy_Term(row), x) && ok;
  };
  add(25, as.bending_x * area);
  add(24, as.bending_y * area);
  add(23, as.poisson_coupling * area);
  add(22, as.twisting * area);
  add(26, as.foundation * area);
  auto add_s = [&](int row, const SeriesKernel& kernel, double x) {
    if (std::abs(x) > 1e-15) ok = Add_Stiffener_Term(row, kernel, x, sink) && ok;
  };
  for (int i = 0; i < as.transverse_count; ++i) {
    const PlateStiffenerTerms& s = as.transverse_terms[i];
    add_s(11, s.k2, s.bending_along_y * as.b_m);
    add_s(12, s.k2, s.bending_along_x * as.b_m);
    add_s(10, s.k1, s.torsion_term * as.b_m);
    add_s(13, s.k2, s.spring_term * as.b_m);
    add_s(9, s.k1, s.rotation_term * as.b_m);
  }
  for (int i = 0; i < as.longitudinal_count; ++i) {
    const PlateStiffenerTerms& s = as.longitudinal_terms[i];
    add_s(5, s.k2, s.bending_along_x * as.a_m);
    add_s(4, s.k2, s.bending_along_y * as.a_m);
    add_s(3, s.k1, s.torsion_term * as.a_m);
    add_s(6, s.k2, s.spring_term * as.a_m);
    add_s(0, s.k1, s.rotation_term * as.a_m);
  }
  return ok;
}

int Assemble_Plate_Matrices(PlateAssembly* as) {
  if (as == nullptr) return 0;
  const std::size_t dof = static_cast<std::size_t>(as->terms_x) * as->terms_y;
  as->stiffness = nullptr;
  if (dof == 0) return 1;
  try {
    Grow(as->packed_stiffness, Packed_Size(dof));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  as->stiffness = as->packed_stiffness.data();
  std::fill(as->stiffness, as->stiffness + Packed_Size(dof), 0.0);
  PackedSink sink(as->terms_x, as->terms_y, as->stiffness);
  return Add_Stiffness_Terms(*as, sink) ? 1 : 0;
}

}  // namespace plate_eigenvalue
