// The tool run as a program: a load factor it printed is one it computed, and where it formed
// none it says why on standard error and ends with code 1.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
  int code = -1;
  std::string out, err;
};

std::string Read(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

ToolRun Run_Tool(std::vector<std::string> args) {
  char folder[] = "/tmp/plate_tool_XXXXXX";
  EXPECT_NE(mkdtemp(folder), nullptr);
  const std::string out = std::string(folder) + "/out", err = std::string(folder) + "/err";
  args.insert(args.begin(), PLATE_EIGENVALUE_TOOL);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ToolRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, PLATE_EIGENVALUE_TOOL, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = Read(out);
  run.err = Read(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  rmdir(folder);
  return run;
}

// The load factor printed for the component ("all 3.0368" gives 3.0368), or 0 when none is.
double Printed_Factor(const std::string& out, const std::string& component) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    double value = 0;
    if (words >> name && name == component && words >> value) return value;
  }
  return 0.0;
}

// A plate 100 × 50 × 1 cm (a/b = 2) under uniform σ_x = 100 N/mm², E 210000 N/mm², ν 0.3: by
// EN 1993-1-5 A.1 and Table 4.1 (ψ = 1) k_σ = 4 for a whole-numbered a/b,
// σ_E = π²·E·t²/(12·(1 − ν²)·b²) = π²·210000·10²/(12·0.91·500²) = 75.92 N/mm², σ_cr = 303.7 N/mm²
// and α_cr = σ_cr/σ_x = 3.037; the double sine series of 5 × 5 terms holds that buckling mode
// (two half-waves) exactly.
TEST(PlateTool, AComputedFactorIsPrintedAndEndsWithCodeZero) {
  const ToolRun run = Run_Tool({"-a", "100", "-b", "50", "-t", "1", "-sx", "100"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NEAR(Printed_Factor(run.out, "all"), 3.037, 0.001) << run.out;
  EXPECT_EQ(run.err, "");
  // Tension gives the reciprocal of the most negative eigenvalue, a factor all the same.
  const ToolRun tension = Run_Tool({"-a", "100", "-b", "50", "-t", "1", "-sx", "-100"});
  EXPECT_EQ(tension.code, 0) << tension.err;
  EXPECT_NEAR(Printed_Factor(tension.out, "all"), -3.037, 0.001) << tension.out;
}

// Where no factor can be formed the tool prints none, says why and ends with code 1: no load,
// values whose products overflow or vanish, more unknowns than a solve takes, a solve that does
// not converge.
TEST(PlateTool, WithoutAFactorItSaysWhyAndEndsNonZero) {
  const std::vector<std::string> plate = {"-a", "100", "-b", "50", "-t", "1"};
  const struct {
    std::vector<std::string> args;
    const char* component;
    const char* reason;
  } cases[] = {
      {{"-sx", "0"}, "all", "no load acts"},
      {{}, "all", "no load acts"},
      {{"-sx", "100", "-E", "1e308"}, "all", "overflow"},
      {{"-sx", "100", "-a", "1e308"}, "all", "overflow"},
      {{"-sx", "100", "-t", "1e100"}, "all", "overflow"},
      {{"-sx", "100", "-M", "1000", "-N", "1000"}, "all", "unknowns"},
      {{"-tau", "50", "-solver", "1", "-sweeps", "1", "-M", "10", "-N", "10"}, "all",
       "did not converge"},
      // τ alone asked for σ_x too: the load factor of τ is printed, σ_x has none.
      {{"-tau", "50", "-flags", "5"}, "sigma_x", "no load acts"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = plate;
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string what;
    for (const std::string& a : args) what += a + " ";
    const ToolRun run = Run_Tool(args);
    EXPECT_EQ(run.code, 1) << what;
    EXPECT_EQ(Printed_Factor(run.out, c.component), 0.0) << what << "\n" << run.out;
    const std::string named = std::string("no critical load factor for ") + c.component + ": ";
    EXPECT_NE(run.err.find(named), std::string::npos) << what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << what << "\n" << run.err;
  }
  const ToolRun tau = Run_Tool({"-a", "100", "-b", "50", "-t", "1", "-tau", "50", "-flags", "5"});
  EXPECT_GT(Printed_Factor(tau.out, "tau"), 1.0) << tau.out;
}

}  // namespace
