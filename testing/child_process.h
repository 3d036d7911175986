// A part of a test in a child process of its own, which prepares itself first (a mount namespace,
// another user): what the child changes goes with it.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace testing_support {

// Runs the preparation, then the body, in a child process; gives the body's result, the
// preparation's when it is not 0 (it failed), or 99 when the child did not end itself.
template <typename Prepare, typename Body>
int In_Prepared_Child(Prepare prepare, Body body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int prepared = prepare();
    if (prepared != 0) _exit(prepared);
    const int result = body();
    std::fflush(nullptr);
    _exit(result);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return 99;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

}  // namespace testing_support
