// Speed of the eigenvalue tool: its two solver paths against Eigen's generalized symmetric
// eigensolver (eigenvalues only) on the same K and G, the assembly of K, the whole run, and the
// allocations of a second run with the same series; a plate with a stiffener near its edge
// under shear from 10 x 10 to 100 x 100 terms on the tool's tables beside the packed matrices
// with the packed Lanczos product and the dense path, and the exponents of their scaling.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "details/beulen/eigenvalue/plate_eigenvalue.h"
#include "details/beulen/eigenvalue/plate_work.h"

// Every allocation of the program passes here and is counted.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace plate_eigenvalue;

// A stiffened web panel under bending and shear: every degree of freedom is coupled.
struct Panel {
  PlateModel model;
  PlateLoadCases cases;
  PlateSolveOptions options{16, 1, 0, 0, 20, 200, 1e-6, 1, 0};
  PlateResult result;

  Panel(int m, int n, int solver) {
    model.a = 300;
    model.b = 100;
    model.t = 1;
    model.e_modulus = 2.1e8;
    model.poisson = 0.3;
    model.shear_modulus = model.e_modulus / 2.6;
    Resize_Plate_Arrays(&model, 1, 2);
    const double y[2] = {25, 55};
    for (int i = 0; i < 2; ++i) {
      PlateStiffener* s = Get_Longitudinal_Stiffener(&model, i);
      s->position = y[i];
      s->area = 8;
      s->inertia = 300;
      s->torsion = 5;
      s->e_modulus = model.e_modulus;
      s->shear_modulus = model.shear_modulus;
    }
    PlateStiffener* t = Get_Transverse_Stiffener(&model, 0);
    t->position = 140;
    t->area = 10;
    t->inertia = 600;
    t->e_modulus = model.e_modulus;
    t->shear_modulus = model.shear_modulus;
    Resize_Plate_Load_Cases(&cases, 1);
    PlateLoadCase* lc = Get_Plate_Load_Case(&cases, 0);
    lc->sigma_x[0] = lc->sigma_x[2] = 150;
    lc->sigma_x[1] = lc->sigma_x[3] = -120;
    lc->tau = 60;
    options.terms_x = m;
    options.terms_y = n;
    options.solver = solver;
  }
  ~Panel() {
    Free_Plate_Stiffeners(&model);
    Free_Plate_Load_Case_Items(&cases);
    Release_Plate_Result(&result);
  }
  bool Run() { return Solve_Plate_Buckling(&model, &cases, &options, &result) == 1; }
};

void Terms_Of(int n, int& m, int& k) {
  switch (n) {
    case 25: m = 5, k = 5; break;
    case 100: m = 10, k = 10; break;
    case 400: m = 20, k = 20; break;
    default: m = 40, k = n / 40; break;
  }
}

// K and G of the panel, packed, as the tool assembles them on its packed route.
void Matrices(int n, std::vector<double>& K, std::vector<double>& G) {
  int m, k;
  Terms_Of(n, m, k);
  Panel panel(m, k, 3);
  PlateWorkState& state = Plate_Work_State();
  state.route = PlateSolveRoute::kPackedDense;
  panel.Run();
  state.route = PlateSolveRoute::kTables;
  const std::size_t size = static_cast<std::size_t>(n) * (n + 1) / 2;
  K.assign(state.assembly.stiffness, state.assembly.stiffness + size);
  G.assign(state.load.geometric.begin(), state.load.geometric.begin() + size);
}

Eigen::MatrixXd Full(const std::vector<double>& packed, int n) {
  Eigen::MatrixXd m(n, n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c <= r; ++c) m(r, c) = m(c, r) = packed[static_cast<std::size_t>(r) * (r + 1) / 2 + c];
  return m;
}

void BM_Tool_Solve(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int path = static_cast<int>(state.range(1));
  std::vector<double> K, G, top(n), bottom(n);
  Matrices(n, K, G);
  PlateSolveOptions options{16, 1, 0, 0, 20, 200, 1e-6, 1, path};
  double bound = 0;
  for (auto _ : state) {
    const int code = Solve_Packed_Eigenproblem(K.data(), G.data(), n, path, options, 1,
                                               top.data(), bottom.data(), &bound);
    if (code != 0) state.SkipWithError("solve failed");
    benchmark::DoNotOptimize(top.data());
  }
  state.counters["alpha"] = 1.0 / top[0];
}

void BM_Eigen_Solve(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<double> K, G;
  Matrices(n, K, G);
  const Eigen::MatrixXd k = Full(K, n), g = Full(G, n);
  Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> solver(n);
  for (auto _ : state) {
    solver.compute(g, k, Eigen::EigenvaluesOnly);
    benchmark::DoNotOptimize(solver.eigenvalues().data());
  }
  state.counters["alpha"] = 1.0 / solver.eigenvalues()(n - 1);
}

void BM_Assemble_K(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  int m, k;
  Terms_Of(n, m, k);
  Panel panel(m, k, 3);
  panel.Run();
  PlateWorkState& work = Plate_Work_State();
  for (auto _ : state) {
    Prepare_Plate_Assembly(&work.assembly, &panel.model, &panel.options);
    Assemble_Plate_Matrices(&work.assembly);
    benchmark::DoNotOptimize(work.assembly.stiffness);
  }
}

// A whole run (K, G and the solve); the counter gives the allocations of the last run, each
// after one before it with the same series.
void BM_Whole_Run(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  int m, k;
  Terms_Of(n, m, k);
  Panel panel(m, k, static_cast<int>(state.range(1)));
  panel.Run();
  long allocated = 0;
  for (auto _ : state) {
    const long before = allocations.load();
    if (!panel.Run()) state.SkipWithError("run failed");
    allocated = allocations.load() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
  state.counters["alpha"] = Get_Plate_Result(&panel.result, 0, 0, kAllLoads);
}

// A plate 100 x 100 x 1 cm with a stiffener 2 cm below its upper edge under bending 100/-100
// N/mm2 and shear 50 N/mm2, at M = N terms: every term is coupled, a single block.
struct EdgeStiffenedPlate {
  PlateModel model;
  PlateLoadCases cases;
  PlateSolveOptions options{1 << kAllLoads, 1, 0, 0, 20, 200, 1e-6, 1, 0};
  PlateResult result;

  explicit EdgeStiffenedPlate(int terms) {
    model.a = model.b = 100;
    model.t = 1;
    model.e_modulus = 2.1e8;
    model.poisson = 0.3;
    model.shear_modulus = model.e_modulus / 2.6;
    Resize_Plate_Arrays(&model, 0, 1);
    PlateStiffener* s = Get_Longitudinal_Stiffener(&model, 0);
    s->position = 2;
    s->area = 14.4;
    s->inertia = 700;
    s->torsion = 6.9;
    s->e_modulus = model.e_modulus;
    s->shear_modulus = model.shear_modulus;
    Resize_Plate_Load_Cases(&cases, 1);
    PlateLoadCase* lc = Get_Plate_Load_Case(&cases, 0);
    lc->sigma_x[0] = lc->sigma_x[2] = 100;
    lc->sigma_x[1] = lc->sigma_x[3] = -100;
    lc->tau = 50;
    options.terms_x = options.terms_y = terms;
  }
  ~EdgeStiffenedPlate() {
    Free_Plate_Stiffeners(&model);
    Free_Plate_Load_Case_Items(&cases);
    Release_Plate_Result(&result);
  }
  double Run(PlateSolveRoute route) {
    Plate_Work_State().route = route;
    const int ok = Solve_Plate_Buckling(&model, &cases, &options, &result);
    Plate_Work_State().route = PlateSolveRoute::kTables;
    return ok == 1 ? Get_Plate_Result(&result, 0, 0, kAllLoads) : 0.0;
  }
};

constexpr PlateSolveRoute kRoutes[] = {PlateSolveRoute::kTables, PlateSolveRoute::kPackedLanczos,
                                       PlateSolveRoute::kPackedDense};

// The whole run of the tool on that plate: route 0 the tool's tables, 1 the packed matrices
// with the packed Lanczos product (the reference), 2 the packed dense path.
void BM_Edge_Stiffened_Plate(benchmark::State& state) {
  EdgeStiffenedPlate plate(static_cast<int>(state.range(0)));
  const PlateSolveRoute route = kRoutes[state.range(1)];
  double factor = 0;
  for (auto _ : state) factor = plate.Run(route);
  if (factor == 0) state.SkipWithError("run failed");
  state.counters["alpha"] = factor;
  state.counters["unknowns"] = static_cast<double>(state.range(0) * state.range(0));
}

// Seconds of one run (the best of `repeats`).
double Seconds(EdgeStiffenedPlate& plate, PlateSolveRoute route, int repeats) {
  double best = 1e300;
  for (int r = 0; r < repeats; ++r) {
    const auto start = std::chrono::steady_clock::now();
    plate.Run(route);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// The exponent of the time over the unknowns (least squares of the logarithms) on the tables
// from 10 x 10 to 100 x 100 terms, and beside it that of the packed Lanczos product.
void BM_Scaling_Exponent(benchmark::State& state) {
  const PlateSolveRoute route = kRoutes[state.range(0)];
  double exponent = 0;
  for (auto _ : state) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int count = 0;
    for (int terms = 10; terms <= 100; terms += 10) {
      EdgeStiffenedPlate plate(terms);
      const double x = std::log(static_cast<double>(terms * terms));
      const double y = std::log(Seconds(plate, route, route == PlateSolveRoute::kTables ? 3 : 1));
      sx += x;
      sy += y;
      sxx += x * x;
      sxy += x * y;
      ++count;
    }
    exponent = (count * sxy - sx * sy) / (count * sxx - sx * sx);
  }
  state.counters["exponent"] = exponent;
}

void Sizes(benchmark::internal::Benchmark* b, bool with_path) {
  for (int n : {25, 100, 400, 1000}) {
    if (with_path) {
      b->Args({n, 1});
      b->Args({n, 3});
    } else {
      b->Args({n, 0});
    }
  }
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Tool_Solve)->Apply([](auto* b) { Sizes(b, true); })->ArgNames({"n", "path"});
BENCHMARK(BM_Eigen_Solve)->Apply([](auto* b) { Sizes(b, false); })->ArgNames({"n", ""});
BENCHMARK(BM_Assemble_K)->Apply([](auto* b) { Sizes(b, false); })->ArgNames({"n", ""});
BENCHMARK(BM_Whole_Run)->Apply([](auto* b) { Sizes(b, true); })->ArgNames({"n", "path"});
// 10 x 10 .. 100 x 100 on the tables and with the packed Lanczos product; the dense path up to
// 40 x 40, where it still runs in seconds.
BENCHMARK(BM_Edge_Stiffened_Plate)->Apply([](auto* b) {
  for (int terms = 10; terms <= 100; terms += 10) {
    b->Args({terms, 0});
    b->Args({terms, 1});
    if (terms <= 40) b->Args({terms, 2});
  }
  b->Unit(benchmark::kMillisecond);
})->ArgNames({"terms", "route"});
BENCHMARK(BM_Scaling_Exponent)->Arg(0)->Arg(1)->ArgName("route")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
