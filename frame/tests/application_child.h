// Runs a part of a test in a child process of its own, for a given application number: the
// number is fixed for a process once it has been asked, so a test of another application cannot
// run in the test process itself.
#pragma once

#include "platform/zuzivazevu/environment.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline constexpr int kApplicationNotSet = 77;

// The child runs `body` with the environment folder of the build and exits with its result; gives
// that exit code, kApplicationNotSet when the child could not take the number, -1 on a crash.
template <typename Body>
int Run_As_Application(int application, Body body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DETAILS_APPLICATION", std::to_string(application).c_str(), 1);
    if (CurOb_Application_Number() != application) _exit(kApplicationNotSet);
    setenv("EXEC", DETAILS_ENV_DIR, 1);
    setenv("DATA", DETAILS_ENV_DIR, 1);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
