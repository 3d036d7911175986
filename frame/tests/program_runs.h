// The program as a shell starts it, for the tests that run it whole: a run in a process of its
// own with the environment folder of the build, and the clicks of a headless script that save.
#pragma once

#include "testing/golden.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace frame_test {

inline constexpr int kW = 1024, kH = 700;
// "Ende" in the button bar and "speichern und beenden" of its question.
inline constexpr int kEndX = kW - 428 + 400, kBarY = 27;
inline constexpr int kEndOkX = (kW - 260) / 2 + 259 - 45, kEndButtonY = (kH - 155) / 2 + 154 - 23;

inline std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

struct DetailsRun {
  int code = -1;  // -1: it did not end in time (then killed), -2: a signal ended it
  int signal = 0;  // the signal that ended it
  double seconds = 0.0;
  std::string out, err;
};

// Settings of the run's environment beyond the defaults, by name; an empty value unsets one,
// kEmptySetting sets it to the empty text.
using Settings = std::vector<std::pair<std::string, std::string>>;
inline const std::string kEmptySetting = std::string(1, '\0');

// Runs the program with the arguments (after argv[0]) in a process of its own, the environment
// folder of the build and TEMP in the temp folder, then the settings; with a script the headless
// window, without one no display. Standard output and error into files. With stop_after_ms at
// or above 0 the run gets the stop signal (SIGTERM unless given) after that time.
inline DetailsRun Run_Details(const std::vector<std::string>& args, const std::string& temp,
                              const std::string* script = nullptr, int seconds = 60,
                              const Settings& settings = {}, int stop_after_ms = -1,
                              int stop_signal = SIGTERM) {
  const std::string out_file = temp + "/stdout.txt", err_file = temp + "/stderr.txt";
  const std::string script_file = temp + "/script.txt";
  if (script != nullptr) std::ofstream(script_file, std::ios::binary) << *script;
  const auto start = std::chrono::steady_clock::now();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // The run meets the stop signals as from a terminal, whatever the test's own caller ignores.
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) signal(signal_number, SIG_DFL);
    setenv("DETAILS_APPLICATION", "160", 1);
    for (const char* name : {"EXEC", "DATA", "DRAM"}) setenv(name, DETAILS_ENV_DIR, 1);
    setenv("TEMP", temp.c_str(), 1);
    setenv("DETAILS_PRIVATE_DATAPATH", temp.c_str(), 1);
    setenv("DETAILS_SCREEN_SIZE", "1024x700", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (script != nullptr)
      setenv("DETAILS_SCREEN_SCRIPT", script_file.c_str(), 1);
    else
      unsetenv("DETAILS_SCREEN_SCRIPT");
    for (const auto& [name, value] : settings) {
      if (value.empty()) unsetenv(name.c_str());
      else setenv(name.c_str(), value == kEmptySetting ? "" : value.c_str(), 1);
    }
    if (!std::freopen(out_file.c_str(), "w", stdout) || !std::freopen(err_file.c_str(), "w", stderr))
      _exit(126);
    std::vector<char*> argv{const_cast<char*>(DETAILS_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(DETAILS_PROGRAM, argv.data());
    _exit(127);
  }
  DetailsRun run;
  const auto end = start + std::chrono::seconds(seconds);
  const auto stop = start + std::chrono::milliseconds(stop_after_ms);
  bool stopped = stop_after_ms < 0;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
      run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
      break;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!stopped && now >= stop) {
      kill(pid, stop_signal);
      stopped = true;
    }
    if (now > end) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(stopped ? 10 : 1));
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  testing_support::Read_Whole_File(out_file, run.out);
  testing_support::Read_Whole_File(err_file, run.err);
  return run;
}

}  // namespace frame_test
