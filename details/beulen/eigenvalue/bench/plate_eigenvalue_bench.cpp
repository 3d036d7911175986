// Speed of the eigenvalue tool: its two solver paths against Eigen's generalized symmetric
// eigensolver (eigenvalues only) on the same K and G, the assembly of K, the whole run, and the
// allocations of a second run with the same series; a plate with a stiffener near its edge
// under shear from 10 x 10 to 100 x 100 terms on the tool's tables beside the packed matrices
// with the packed Lanczos product and the dense path, and the exponents of their scaling; the web
// of the narrow-subpanel girder stiffened both ways (its stiffener near the edge and a transverse
// one in the middle) from 40 x 40 to 100 x 100 terms on the tables beside the same web without
// its transverse stiffener and the dense path, and as whole processes of the command-line tool.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <Eigen/Dense>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "details/beulen/eigenvalue/plate_eigenvalue.h"
#include "details/beulen/eigenvalue/plate_work.h"

// Every allocation of the program passes here and is counted.
namespace {
std::atomic<long> allocations{0};
}
extern char** environ;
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

  // Without `web`: 100 x 100 cm, the stiffener 2 cm below the edge. With it: the web of the
  // narrow-subpanel girder, 120 x 120 cm, the stiffener 2.4 cm below the edge, and with
  // `transverse` a flat bar 180 x 20 mm across its middle (36 cm2, 4221 cm4, I_T 48 cm4).
  explicit EdgeStiffenedPlate(int terms, bool web = false, bool transverse = false) {
    model.a = model.b = web ? 120 : 100;
    model.t = 1;
    model.e_modulus = 2.1e8;
    model.poisson = 0.3;
    model.shear_modulus = model.e_modulus / 2.6;
    Resize_Plate_Arrays(&model, transverse ? 1 : 0, 1);
    if (transverse) {
      PlateStiffener* t = Get_Transverse_Stiffener(&model, 0);
      t->position = 60;
      t->area = 36;
      t->inertia = 4221;
      t->torsion = 48;
      t->e_modulus = model.e_modulus;
      t->shear_modulus = model.shear_modulus;
    }
    PlateStiffener* s = Get_Longitudinal_Stiffener(&model, 0);
    s->position = web ? 2.4 : 2;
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

// The web stiffened both ways: the whole run on the tables (route 0; arg 2: 1 with, 0 without
// its transverse stiffener) and on the packed dense path (route 2, with it).
void BM_Both_Ways_Web(benchmark::State& state) {
  EdgeStiffenedPlate plate(static_cast<int>(state.range(0)), true, state.range(2) != 0);
  const PlateSolveRoute route = kRoutes[state.range(1)];
  double factor = 0;
  for (auto _ : state) factor = plate.Run(route);
  if (factor == 0) state.SkipWithError("run failed");
  state.counters["alpha"] = factor;
}

// In one run: 100 x 100 with the transverse stiffener over the same web without it (best of
// three each), and the largest relative difference of the factors from the dense path's at 20 x
// 20 .. 40 x 40.
void BM_Both_Ways_Ratio(benchmark::State& state) {
  double ratio = 0, difference = 0;
  for (auto _ : state) {
    EdgeStiffenedPlate both(100, true, true), one(100, true, false);
    ratio = Seconds(both, PlateSolveRoute::kTables, 3) / Seconds(one, PlateSolveRoute::kTables, 3);
    difference = 0;
    for (int terms = 20; terms <= 40; terms += 10) {
      EdgeStiffenedPlate plate(terms, true, true);
      const double tables = plate.Run(PlateSolveRoute::kTables);
      const double dense = plate.Run(PlateSolveRoute::kPackedDense);
      difference = std::max(difference, std::abs(tables - dense) / std::abs(dense));
    }
  }
  state.counters["ratio_to_one_way"] = ratio;
  state.counters["relative_difference"] = difference;
}

// Wall seconds and peak memory (MiB) of `plate_eigenvalue` on the web stiffened both ways at
// M = N = terms, as a whole process (its peak counts this program's resident memory at the
// start, which the child inherits until its exec).
struct ToolProcess {
  double seconds = 0, peak_mib = 0;
  bool ok = false;
};
ToolProcess Run_Tool(int terms) {
  const std::string program = std::string(DETAILS_BUILD_DIR) + "/bin/plate_eigenvalue";
  const std::string m = std::to_string(terms);
  std::vector<std::string> args = {program, "-a", "120", "-b", "120", "-t", "1", "-sx", "100,-100",
                                   "-tau", "50", "-long", "2.4,14.4,700,6.9", "-trans",
                                   "60,36,4221,48", "-M", m, "-N", m};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);  // O_WRONLY
  ToolProcess run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      run.ok = true;
      run.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// The tool as a process at 100 x 100 against 5 x 5 (best of five each, start-up included).
void BM_Both_Ways_Process(benchmark::State& state) {
  double small = 1e300, large = 1e300, peak = 0;
  bool ok = true;
  for (auto _ : state) {
    for (int r = 0; r < 5; ++r) {
      const ToolProcess a = Run_Tool(5), b = Run_Tool(100);
      ok = ok && a.ok && b.ok;
      small = std::min(small, a.seconds);
      large = std::min(large, b.seconds);
      peak = std::max(peak, b.peak_mib);
    }
  }
  if (!ok) state.SkipWithError("plate_eigenvalue failed");
  state.counters["seconds_5x5"] = small;
  state.counters["seconds_100x100"] = large;
  state.counters["ratio"] = large / small;
  state.counters["peak_MiB_100x100"] = peak;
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

// First, while this program is small: a child started by posix_spawn takes the parent's
// resident memory as the start of its peak.
BENCHMARK(BM_Both_Ways_Process)->Iterations(1)->Unit(benchmark::kSecond);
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
// 40 x 40 .. 100 x 100 with and without the transverse stiffener; the dense path at 40 x 40.
BENCHMARK(BM_Both_Ways_Web)->Apply([](auto* b) {
  for (int terms = 40; terms <= 100; terms += 10) {
    b->Args({terms, 0, 1});
    b->Args({terms, 0, 0});
  }
  b->Args({40, 2, 1});
  b->Unit(benchmark::kMillisecond);
})->ArgNames({"terms", "route", "transverse"});
BENCHMARK(BM_Both_Ways_Ratio)->Iterations(1)->Unit(benchmark::kSecond);


}  // namespace

BENCHMARK_MAIN();
