// The run of the eigenvalue tool: preparation, K once, then G, solve and load factors for every
// load case and requested component.
#include <algorithm>
#include <cmath>
#include <new>

#include "details/beulen/eigenvalue/kronecker_terms.h"
#include "details/beulen/eigenvalue/low_rank_stiffness.h"
#include "details/beulen/eigenvalue/plate_work.h"

namespace plate_eigenvalue {
namespace {

constexpr double kSmall = 1e-15;

// Which loads of a case have a term (after the model's load factors).
struct LoadTerms {
  bool sigma_x = false, sigma_y = false, tau = false, local = false;
};

void Load_Coefficients(const PlateAssembly& as, const PlateLoadCase& lc, PlateLoadWork& w) {
  const double sx = 1000.0 * as.t_m * as.inv_a * as.inv_a;
  const double* s = lc.sigma_x;
  w.c0 = sx * s[0];
  w.c1 = sx * (s[2] - s[0]);
  w.c2 = sx * (s[1] - s[0]);
  w.c3 = sx * (s[0] + s[3] - s[1] - s[2]);
  w.c_tau = -1000.0 * as.t_m * as.inv_a * as.inv_b * lc.tau;
  const double sy = 1000.0 * as.t_m * as.inv_b * as.inv_b;
  const double* y = lc.sigma_y;
  w.d0 = sy * y[0];
  w.d1 = sy * (y[2] - y[0]);
  w.d2 = sy * (y[1] - y[0]);
  w.d3 = sy * (y[0] + y[3] - y[1] - y[2]);
}

bool Any_Above(std::initializer_list<double> values, double factor) {
  for (double v : values)
    if (std::abs(v * factor) > kSmall) return true;
  return false;
}

// Component k takes over the values of a component already solved for this case, when the
// loads it adds have no term.
int Take_Over_Source(int k, const LoadTerms& t, const int* slot, int solved_here) {
  auto ready = [&](int c) { return slot[c] >= 0 && (solved_here >> c & 1); };
  const bool y = t.sigma_y || t.local;
  if (k == kSigmaXWithTau) {
    if (!t.tau && ready(kSigmaX)) return kSigmaX;
    if (!t.sigma_x && ready(kTau)) return kTau;
  } else if (k == kAllLoads) {
    if (!t.sigma_x && !y && ready(kTau)) return kTau;
    if (!t.sigma_x && !t.tau && ready(kSigmaY)) return kSigmaY;
    if (!y && !t.tau && ready(kSigmaX)) return kSigmaX;
    if (!y && ready(kSigmaXWithTau)) return kSigmaXWithTau;
  }
  return -1;
}

double* Slot_Values(PlateResult* r, int load_case, int component) {
  return r->values + static_cast<std::size_t>(r->modes) *
                         (static_cast<std::size_t>(load_case) +
                          static_cast<std::size_t>(r->cases) * r->slot[component]);
}

// Stores `modes` load factors: from the largest eigenvalues down, or, when even the largest
// is negative, from the most negative up.
void Store_Factors(const double* top, const double* bottom, int modes, double* out) {
  const double* mu = top[0] < 0 ? bottom : top;
  for (int i = 0; i < modes; ++i) out[i] = std::abs(mu[i]) <= kSmall ? 0.0 : 1.0 / mu[i];
}

// Gives the energy terms of G of one component to the sink; false when an addition failed.
// `added` tells whether any term had a coefficient above the threshold.
bool Assemble_Geometric(const PlateAssembly& as, const PlateLoadWork& w, int k, bool with_local,
                        TermSink& sink, bool& added) {
  const double area = as.a_m * as.b_m;
  bool ok = true;
  auto add = [&](int row, double x) {
    if (std::abs(x) <= kSmall) return;
    added = true;
    ok = sink.Energy(Energy_Term(row), x) && ok;
  };
  auto add_s = [&](int row, const SeriesKernel& kernel, double x) {
    if (std::abs(x) <= kSmall) return;
    added = true;
    EnergyTerm term = Energy_Term(row);
    if (row <= 6) {
      term.ky2 = &kernel;
    } else {
      term.kx2 = &kernel;
    }
    ok = sink.Energy(term, x) && ok;
  };
  const bool sx = k == kSigmaX || k == kSigmaXWithTau || k == kAllLoads;
  const bool tau = k == kTau || k == kSigmaXWithTau || k == kAllLoads;
  const bool sy = k == kSigmaY || k == kAllLoads;
  if (sx) {
    add(21, w.c0 * as.factor_sigma_x * area);
    add(20, w.c1 * as.factor_sigma_x * area);
    add(19, w.c2 * as.factor_sigma_x * area);
    add(18, w.c3 * as.factor_sigma_x * area);
  }
  if (tau && std::abs(w.c_tau * as.factor_tau * area) > kSmall) {
    added = true;
    ok = sink.Shear(w.c_tau * as.factor_tau * area) && ok;
  }
  if (sy) {
    add(17, w.d0 * as.factor_sigma_y * area);
    add(16, w.d1 * as.factor_sigma_y * area);
    add(15, w.d2 * as.factor_sigma_y * area);
    add(14, w.d3 * as.factor_sigma_y * area);
  }
  add(26, as.mass * area);
  for (int i = 0; i < as.transverse_count; ++i) {
    const PlateStiffenerTerms& s = as.transverse_terms[i];
    if (sy) {
      add_s(8, s.k2, (w.d0 + w.d1 * s.position) * s.share * s.factor * as.b_m);
      add_s(7, s.k2, (w.d2 + w.d3 * s.position) * s.share * s.factor * as.b_m);
    }
    add_s(13, s.k2, s.mass_term * as.b_m);
  }
  for (int i = 0; i < as.longitudinal_count; ++i) {
    const PlateStiffenerTerms& s = as.longitudinal_terms[i];
    if (sx) {
      add_s(2, s.k2, (w.c0 + w.c2 * s.position) * s.share * s.factor * as.a_m);
      add_s(1, s.k2, (w.c1 + w.c3 * s.position) * s.share * s.factor * as.a_m);
    }
    add_s(6, s.k2, s.mass_term * as.a_m);
  }
  if (with_local && w.active_series > 0) {
    added = true;
    ok = sink.Local_Loads(as, w.series) && ok;
  }
  return ok;
}

}  // namespace

int Solve_Plate_Buckling(const PlateModel* model, const PlateLoadCases* cases,
                         const PlateSolveOptions* options, PlateResult* result) {
  if (model == nullptr || cases == nullptr || options == nullptr || result == nullptr) return 0;
  PlateWorkState& state = Plate_Work_State();
  const int M = std::max(options->terms_x, 0), N = std::max(options->terms_y, 0);
  const long long dof_ll = static_cast<long long>(M) * N;
  // More modes than degrees of freedom do not exist.
  const int modes = static_cast<int>(std::min<long long>(std::max(options->modes, 0), dof_ll));
  if (!Prepare_Plate_Result(result, options->flags & 0xFF, cases->count, modes)) return 0;
  Init_Plate_Constants();
  // No degrees of freedom: nothing can be solved. Above kMaxPlateUnknowns the packed matrices
  // would pass 2^31 entries, far beyond what the solvers can handle in memory and time.
  if (dof_ll <= 0 || dof_ll > kMaxPlateUnknowns) return 0;
  if (!Tabulate_Plate_Kernels(M, N)) return 0;
  PlateAssembly& as = state.assembly;
  PlateLoadWork& work = state.load;
  if (!state.zeroed) {
    as = PlateAssembly();
    work = PlateLoadWork();
    state.zeroed = true;
  }
  if (!Prepare_Plate_Assembly(&as, model, options)) return 0;
  // K as its Kronecker tables, or packed on the reference routes.
  const bool packed = state.route != PlateSolveRoute::kTables;
  if (packed) {
    if (!Assemble_Plate_Matrices(&as)) return 0;
  } else {
    Clear_Kronecker(state.stiffness_tables, M, N);
    TableSink stiffness(state.stiffness_tables);
    if (!Add_Stiffness_Terms(as, stiffness)) return 0;
    // K once more as a diagonal and the stiffeners' terms, for a Lanczos path that would
    // otherwise factor a large coupled block of K (stiffeners both ways).
    if (as.transverse_count > 0 || as.longitudinal_count > 0) {
      LowRankSink low_rank(Plate_Low_Rank_Stiffness(), M, N);
      if (!Add_Stiffness_Terms(as, low_rank)) return 0;
    } else {
      Plate_Low_Rank_Stiffness().representable = false;
    }
  }

  int ok = 1;
  if (cases->count <= 0 || result->modes <= 0) return ok;
  const int n = static_cast<int>(dof_ll);
  const std::size_t g_size = static_cast<std::size_t>(n) * (n + 1) / 2;
  const bool stiffened = as.transverse_count > 0 || as.longitudinal_count > 0;

  for (int c = 0; c < cases->count; ++c) {
    if (cases->cases == nullptr) {
      ok = 0;
      continue;
    }
    const PlateLoadCase& lc = cases->cases[c];
    Load_Coefficients(as, lc, work);
    LoadTerms terms;
    terms.sigma_x = Any_Above({work.c0, work.c1, work.c2, work.c3}, as.factor_sigma_x * as.a_m * as.b_m);
    terms.tau = Any_Above({work.c_tau}, as.factor_tau * as.a_m * as.b_m);
    terms.sigma_y = Any_Above({work.d0, work.d1, work.d2, work.d3}, as.factor_sigma_y * as.a_m * as.b_m);
    const int active = Prepare_Local_Load_Series(as, lc, options->series_terms, work.series);
    if (active < 0) {
      ok = 0;
      result->error = -1;
      continue;
    }
    work.active_series = active;
    terms.local = active > 0;
    int solved_here = 0;

    for (int k = 0; k < 5; ++k) {
      if (result->slot[k] < 0) continue;
      double* out = Slot_Values(result, c, k);
      const int source = Take_Over_Source(k, terms, result->slot, solved_here);
      if (source >= 0) {
        const double* from = Slot_Values(result, c, source);
        std::copy(from, from + result->modes, out);
        solved_here |= 1 << k;
        result->solved |= 1 << k;
        continue;
      }
      const bool with_local = k == kSigmaY || k == kAllLoads;
      bool added = false;
      bool assembled = true;
      double* G = nullptr;
      KroneckerSum& tables = state.geometric_tables;
      if (packed) {
        try {
          Grow(work.geometric, g_size);
        } catch (const std::bad_alloc&) {
          ok = 0;
          result->error = -1;
          continue;
        }
        work.dof = n;
        G = work.geometric.data();
        std::fill(G, G + g_size, 0.0);
        PackedSink sink(M, N, G);
        assembled = Assemble_Geometric(as, work, k, with_local, sink, added);
      } else {
        Clear_Kronecker(tables, M, N);
        TableSink sink(tables);
        assembled = Assemble_Geometric(as, work, k, with_local, sink, added);
      }
      if (!assembled) {
        ok = 0;
        continue;
      }
      if (!added) {
        std::fill(out, out + result->modes, 0.0);
        continue;
      }
      int path = options->solver;
      if (path != 1 && path != 3) path = stiffened || (with_local && active > 0) ? 3 : 1;
      std::vector<double>& top = state.solver.eigen_top;
      std::vector<double>& bottom = state.solver.eigen_bottom;
      try {
        if (top.size() < static_cast<std::size_t>(n)) top.resize(static_cast<std::size_t>(n));
        if (bottom.size() < static_cast<std::size_t>(n)) bottom.resize(static_cast<std::size_t>(n));
      } catch (const std::bad_alloc&) {
        ok = 0;
        result->error = -1;
        continue;
      }
      double bound = 0;
      const int code =
          packed ? Solve_Packed_Eigenproblem(as.stiffness, G, n, path, *options, result->modes,
                                             top.data(), bottom.data(), &bound,
                                             state.route == PlateSolveRoute::kPackedLanczos,
                                             ExtremesWanted::kGoverningExtreme)
                 : Solve_Table_Eigenproblem(state.stiffness_tables, tables, path, *options,
                                            result->modes, top.data(), bottom.data(), &bound,
                                            ExtremesWanted::kGoverningExtreme,
                                            &Plate_Low_Rank_Stiffness());
      if (code != 0) {
        ok = 0;
        result->error = code;
        continue;
      }
      Store_Factors(top.data(), bottom.data(), result->modes, out);
      result->error_bound = std::max(result->error_bound, bound);
      solved_here |= 1 << k;
      result->solved |= 1 << k;
    }
  }
  return ok;
}

int Solve_Plate_Vibration(const PlateModel* model, const PlateSolveOptions* options,
                          PlateResult* result) {
  if (model == nullptr || options == nullptr || result == nullptr) return 0;
  PlateLoadCase zero;
  PlateLoadCases cases;
  cases.count = cases.capacity = 1;
  cases.cases = &zero;
  PlateSolveOptions vibration = *options;
  vibration.flags = 1;
  return Solve_Plate_Buckling(model, &cases, &vibration, result);
}

}  // namespace plate_eigenvalue
