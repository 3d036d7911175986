// Speed of the whole program on the plate-buckling example positions: "details <identifier> 0
// <file id> 1 -refresh" as a child process, each run in a fresh private data folder, so that
// the cache of critical load factors starts empty. Wall time per run; the child's peak memory as
// a counter. Besides the examples of build/examples/, the stiffened girder with its stiffener
// 24 mm below the web's upper edge (a subpanel a fiftieth of the web deep: the eigenvalue tool's
// largest systems) and the same girder with its stiffener 78 mm below that edge, both written
// for each run by write_example_position; and that girder with its stiffener every 2 mm from 10
// to 50 mm from either edge of the web, each run paired with a run of S160_03, whose time it is
// given as a ratio of. The five examples of make demo against the empty position of their
// application, and the window's answer to Enter against a -refresh. Not a test; `make bench`
// runs it.

#include <benchmark/benchmark.h>

#include <chrono>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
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
  double cpu_seconds = 0;  // user and system time of the child
};

// Starts a program of the build with its argument vector and the environment of a -refresh run
// and waits.
// `more` adds entries to that environment (the application number 160 unless it gives one);
// the child's standard output goes to /dev/null.
ChildRun Run_Program(const std::string& name, std::vector<std::string> args,
                     const std::string& folder, const std::vector<std::string>& more = {}) {
  const std::string env_dir = std::string(DETAILS_BUILD_DIR) + "/env";
  std::vector<std::string> env = {"EXEC=" + env_dir, "DATA=" + env_dir, "DRAM=" + env_dir,
                                  "DETAILS_PRIVATE_DATAPATH=" + folder, "TEMP=" + folder};
  env.insert(env.end(), more.begin(), more.end());
  if (std::none_of(more.begin(), more.end(),
                   [](const std::string& e) { return e.rfind("DETAILS_APPLICATION=", 0) == 0; }))
    env.push_back("DETAILS_APPLICATION=160");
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
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  run.peak_kib = usage.ru_maxrss;
  run.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  return run;
}

// The median of the values, 0 for none.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t k = values.size();
  return k == 0 ? 0 : k % 2 ? values[k / 2] : (values[k / 2 - 1] + values[k / 2]) / 2;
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
  state.counters["ratio_to_S160_03"] = Median(ratios);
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

// The five examples of make demo, each with the goal of its -refresh against the empty position
// of its application.
struct DemoExample {
  const char* name;
  double goal;
};
const DemoExample kDemoExamples[] = {
    {"B160_01", 1.8}, {"M160_02", 2.5}, {"S160_03", 1.6}, {"F162_01", 1.8}, {"L163_01", 1.8}};

// Holds the bench and the children it starts from now on to the processor it runs on, and gives
// back the processors it had at the end of the scope: the two runs of a pair then see one
// processor's clock and caches, not two that a migration may choose apart (on a machine shared
// with others, unpinned pairs of one example ranged from 1.4 to 2.1 in their median ratio).
class OneProcessor {
 public:
  OneProcessor() {
    held_ = sched_getaffinity(0, sizeof before_, &before_) == 0;
    const int processor = sched_getcpu();
    if (!held_ || processor < 0) {
      held_ = false;
      return;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    held_ = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~OneProcessor() {
    if (held_) sched_setaffinity(0, sizeof before_, &before_);
  }
  OneProcessor(const OneProcessor&) = delete;
  OneProcessor& operator=(const OneProcessor&) = delete;

 private:
  cpu_set_t before_{};
  bool held_ = false;
};

// A fresh folder with the example's position and title files.
fs::path Fresh_Folder(const std::string& tag, const std::string& name) {
  const fs::path examples = fs::path(DETAILS_BUILD_DIR) / "examples";
  const fs::path base = fs::temp_directory_path() / ("details_" + tag + "_" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  for (const char* ext : {".INP", ".TXT"})
    if (fs::exists(examples / (name + ext))) fs::copy_file(examples / (name + ext), base / (name + ext));
  return base;
}

// Seconds of a -refresh of <folder>/<identifier>_<file id>, or -1 when it wrote no print list;
// its processor seconds into cpu_seconds when given.
double Timed_Refresh(const fs::path& folder, const std::string& name, const std::string& application,
                     long* peak_kib, double* cpu_seconds = nullptr) {
  const std::string identifier = name.substr(0, name.find('_'));
  const std::string file_id = name.substr(name.find('_') + 1);
  const auto start = std::chrono::steady_clock::now();
  const ChildRun run = Run_Program("details", {(folder / identifier).string(), "0", file_id, "1", "-refresh"},
                                   folder.string(), {"DETAILS_APPLICATION=" + application});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (peak_kib) *peak_kib = std::max(*peak_kib, run.peak_kib);
  if (cpu_seconds) *cpu_seconds = run.cpu_seconds;
  return run.exit_code == 1 && fs::exists(folder / (name + ".QLT")) ? seconds : -1.0;
}

// -refresh of each example of make demo beside a -refresh of the empty position of its
// application (a position file that does not exist) in the same folder: the median of the
// paired ratios of the wall times (a pair sees the same load of the machine), that of the
// processor times of the two processes, and the example's peak memory. The pairs run on one
// processor.
void Refresh_Against_Empty(benchmark::State& state) {
  const OneProcessor pinned;
  const DemoExample& example = kDemoExamples[state.range(0)];
  const std::string name = example.name, application = name.substr(1, 3);
  std::vector<double> ratios, cpu_ratios;
  long peak = 0;
  fs::path base;
  for (auto _ : state) {
    base = Fresh_Folder("empty", name);
    double empty_cpu = 0, cpu = 0;
    const double empty = Timed_Refresh(base, "E" + application + "_01", application, nullptr, &empty_cpu);
    const double seconds = Timed_Refresh(base, name, application, &peak, &cpu);
    if (empty <= 0 || seconds <= 0) {
      state.SkipWithError("no print list written");
      break;
    }
    ratios.push_back(seconds / empty);
    if (empty_cpu > 0) cpu_ratios.push_back(cpu / empty_cpu);
    state.SetIterationTime(seconds);
  }
  fs::remove_all(base);
  state.SetLabel(name);
  state.counters["ratio_to_empty"] = Median(ratios);
  state.counters["cpu_ratio_to_empty"] = Median(cpu_ratios);
  state.counters["goal"] = example.goal;
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(Refresh_Against_Empty)->ArgName("example")->DenseRange(0, 4)->Iterations(11)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// The window on the headless screen of 1280 x 900: the load register, the automatic
// recalculation on, M_y of the first combination typed over and Enter; the time from Enter to
// the next wait for input (the verdicts redrawn), by the script's clock, against a -refresh of
// the same position run right after it (median of the paired ratios; goal at most 0.6).
void Window_Enter(benchmark::State& state) {
  const std::string name = state.range(0) == 0 ? "S160_03" : "M160_02";
  const std::string identifier = name.substr(0, name.find('_'));
  const std::string file_id = name.substr(name.find('_') + 1);
  std::vector<double> ratios, enters;
  fs::path base;
  for (auto _ : state) {
    base = Fresh_Folder("window", name);
    const fs::path script = base / "script.txt", clock = base / "clock.txt";
    std::ofstream(script) << "wait 10\nclick 182 30\nwait 10\nclick 919 27\nwait 10\n"
                             "click 175 240\ntype 1900\nclock " << clock.string()
                          << "\nkey Enter\nclock " << clock.string() << "\nclose\nanswer no\n";
    const ChildRun window = Run_Program(
        "details", {(base / identifier).string(), "0", file_id, "1"}, base.string(),
        {"DETAILS_SCREEN_SCRIPT=" + script.string(), "DETAILS_SCREEN_SIZE=1280x900"});
    std::ifstream times(clock);
    std::int64_t before = 0, after = 0;
    times >> before >> after;
    const double refresh = Timed_Refresh(base, name, "160", nullptr);
    if (window.exit_code < 0 || after <= before || refresh <= 0) {
      state.SkipWithError("the window did not play its script, or no print list written");
      break;
    }
    const double enter = static_cast<double>(after - before) * 1e-9;
    enters.push_back(enter);
    ratios.push_back(enter / refresh);
    state.SetIterationTime(enter);
  }
  fs::remove_all(base);
  state.SetLabel(name + ", Enter to the redrawn verdict");
  state.counters["enter_ms"] = Median(enters) * 1000.0;
  state.counters["ratio_to_refresh"] = Median(ratios);
  state.counters["goal"] = 0.6;
}
BENCHMARK(Window_Enter)->ArgName("example")->DenseRange(0, 1)->Iterations(11)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
