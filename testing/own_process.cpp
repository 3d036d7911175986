#include "testing/own_process.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

// The environment the test program was started with, before any test changed it: the new
// process starts with it, as the program itself did.
std::vector<std::string> Starting_Environment() {
  std::vector<std::string> variables;
  for (char** v = environ; v != nullptr && *v != nullptr; ++v) variables.emplace_back(*v);
  return variables;
}
const std::vector<std::string> g_starting_environment = Starting_Environment();

}  // namespace

bool Ran_Alone_In_New_Process() {
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  const ::testing::TestInfo* test = unit.current_test_info();
  if (unit.test_to_run_count() <= 1 || test == nullptr) return false;
  const std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::vector<char*> environment;
  for (const std::string& v : g_starting_environment) environment.push_back(const_cast<char*>(v.c_str()));
  environment.push_back(nullptr);
  char program[] = "/proc/self/exe";
  char* const arguments[] = {program, const_cast<char*>(filter.c_str()), nullptr};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    execve(program, arguments, environment.data());
    _exit(127);
  }
  int status = 0;
  const bool ended = pid > 0 && waitpid(pid, &status, 0) == pid;
  EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the test alone in a new process of the program failed (its lines stand above)";
  return true;
}

}  // namespace testing_support
