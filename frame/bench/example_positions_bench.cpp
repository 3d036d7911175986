// Speed of the whole program on the plate-buckling example positions: "details <identifier> 0
// <file id> 1 -refresh" as a child process, each run in a fresh private data folder, so that
// the cache of critical load factors starts empty. Wall time per run; the child's peak memory as
// a counter. Besides the examples of build/examples/, the stiffened girder with its stiffener
// 24 mm below the web's upper edge (a subpanel a fiftieth of the web deep: the eigenvalue tool's
// largest systems) and the same girder with its stiffener 78 mm below that edge, both written
// for each run by write_example_position. Not a test; `make bench` runs it.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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

}  // namespace

BENCHMARK_MAIN();
