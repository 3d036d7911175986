// Speed of the whole program on the plate-buckling example positions: "details <identifier> 0
// <file id> 1 -refresh" as a child process, each run in a fresh private data folder, so that
// the cache of critical load factors starts empty. Wall time per run; the child's peak memory as
// a counter. Besides the examples of build/examples/, the stiffened girder with its stiffener
// 24 mm below the web's upper edge (a subpanel a fiftieth of the web deep: the eigenvalue tool's
// largest systems) and the same girder with its stiffener 78 mm below that edge, both written
// for each run by write_example_position; and that girder with its stiffener every 2 mm from 10
// to 50 mm from either edge of the web, each run paired with a run of S160_03, whose time it is
// given as a ratio of. Not a test; `make bench` runs it.

#include <benchmark/benchmark.h>

#include <chrono>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const kExamples[] = {"B160_01", "M160_02", "S160_03", "N160_04", "N160_05"};
// The positions that no example holds and write_example_position writes for the run: the
// stiffener's depth below the web's upper edge, mm.
struct WrittenPosition {
  const char* name;
  const char* depth;
};
const WrittenPosition kWritten[] = {{"N160_04", "24"}, {"N160_05", "78"}};

struct ChildRun {
  int exit_code = -1;
  long peak_kib = 0;
};

// Starts a program of the build with its argument vector and the environment of a -refresh run
// and waits.
ChildRun Run_Program(const std::string& name, std::vector<std::string> args,
                     const std::string& folder) {
  const std::string env_dir = std::string(DETAILS_BUILD_DIR) + "/env";
  std::vector<std::string> env = {"DETAILS_APPLICATION=160",  "EXEC=" + env_dir,
                                  "DATA=" + env_dir,          "DRAM=" + env_dir,
                                  "DETAILS_PRIVATE_DATAPATH=" + folder, "TEMP=" + folder};
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("PATH=", 0) == 0 || entry.rfind("HOME=", 0) == 0) env.push_back(entry);
  }
  const std::string program = std::string(DETAILS_BUILD_DIR) + "/bin/" + name;
  args.insert(args.begin(), program);
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  ChildRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
    return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  run.peak_kib = usage.ru_maxrss;
  return run;
}

void Example_Refresh(benchmark::State& state) {
  const std::string name = kExamples[state.range(0)];
  const std::string identifier = name.substr(0, name.find('_'));
  const std::string file_id = name.substr(name.find('_') + 1);
  const fs::path examples = fs::path(DETAILS_BUILD_DIR) / "examples";
  const fs::path base = fs::temp_directory_path() / ("details_bench_" + std::to_string(getpid()));
  long peak = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(base);
    fs::create_directories(base);
    bool written = true;
    for (const WrittenPosition& w : kWritten)
      if (name == w.name)
        written = Run_Program("write_example_position",
                              {"160", (base / identifier).string(), file_id,
                               "Beulnachweis, schmales Teilfeld", "narrow", w.depth},
                              base.string()).exit_code == 0;
    if (!written) {
      state.SkipWithError("the position was not written");
      state.ResumeTiming();
      break;
    }
    for (const char* ext : {".INP", ".TXT"})
      if (fs::exists(examples / (name + ext))) fs::copy_file(examples / (name + ext), base / (name + ext));
    state.ResumeTiming();
    const ChildRun run = Run_Program(
        "details", {(base / identifier).string(), "0", file_id, "1", "-refresh"}, base.string());
    state.PauseTiming();
    if (run.exit_code != 1 || !fs::exists(base / (name + ".QLT"))) {
      state.SkipWithError("no print list written");
      state.ResumeTiming();
      break;
    }
    if (run.peak_kib > peak) peak = run.peak_kib;
    ++runs;
    state.ResumeTiming();
  }
  fs::remove_all(base);
  state.SetLabel(name);
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
  state.counters["runs"] = runs;
}
BENCHMARK(Example_Refresh)->ArgName("example")->DenseRange(0, 4)->Iterations(5)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Whether the print list says that a critical load factor missed its tolerance.
bool Warns_Of_Tolerance(const fs::path& list) {
  std::ifstream in(list, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.find("Fehlertoleranz") != std::string::npos;
}

// The stiffener of the narrow-subpanel girder at `depth` mm below the web's upper edge (of
// 1200 mm), each run beside a run of S160_03 in the same folder: the time of the position, the
// median of the ratios of its runs' times to those of the S160_03 runs beside them (a pair sees
// the same load of the machine), and the runs whose print list warns of a missed tolerance.
void Depth_Sweep(benchmark::State& state) {
  const std::string depth = std::to_string(state.range(0));
  const fs::path examples = fs::path(DETAILS_BUILD_DIR) / "examples";
  const fs::path base = fs::temp_directory_path() / ("details_sweep_" + std::to_string(getpid()));
  std::vector<double> ratios;
  long peak = 0;
  int warnings = 0;
  auto timed = [&](const std::string& identifier, const char* file_id) {
    const auto start = std::chrono::steady_clock::now();
    const ChildRun run = Run_Program(
        "details", {(base / identifier).string(), "0", file_id, "1", "-refresh"}, base.string());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (identifier == "N160" && run.peak_kib > peak) peak = run.peak_kib;
    return run.exit_code == 1 ? seconds : -1.0;
  };
  for (auto _ : state) {
    fs::remove_all(base);
    fs::create_directories(base);
    for (const char* ext : {".INP", ".TXT"})
      fs::copy_file(examples / (std::string("S160_03") + ext), base / (std::string("S160_03") + ext));
    if (Run_Program("write_example_position",
                    {"160", (base / "N160").string(), "04", "Beulnachweis, Steifendurchlauf",
                     "narrow", depth},
                    base.string()).exit_code != 0) {
      state.SkipWithError("the position was not written");
      break;
    }
    const double reference = timed("S160", "03");
    const double seconds = timed("N160", "04");
    if (reference <= 0 || seconds < 0 || !fs::exists(base / "N160_04.QLT")) {
      state.SkipWithError("no print list written");
      break;
    }
    ratios.push_back(seconds / reference);
    if (Warns_Of_Tolerance(base / "N160_04.QLT")) ++warnings;
    state.SetIterationTime(seconds);
  }
  fs::remove_all(base);
  const long below = state.range(0);
  state.SetLabel(below < 600 ? depth + " mm below the upper edge"
                             : std::to_string(1200 - below) + " mm above the lower edge");
  std::sort(ratios.begin(), ratios.end());
  const std::size_t k = ratios.size();
  state.counters["ratio_to_S160_03"] =
      k == 0 ? 0 : k % 2 ? ratios[k / 2] : (ratios[k / 2 - 1] + ratios[k / 2]) / 2;
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
  state.counters["tolerance_warnings"] = warnings;
}
// Every 2 mm from 10 to 50 mm below the upper edge and above the lower one.
void Depths(benchmark::internal::Benchmark* b) {
  for (int d = 10; d <= 50; d += 2) b->Arg(d);
  for (int d = 50; d >= 10; d -= 2) b->Arg(1200 - d);
}
BENCHMARK(Depth_Sweep)->ArgName("depth")->Apply(Depths)->Iterations(5)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
