// How the programs with a window end where nobody can answer: details, the annex editor and the
// profile manager without a screen end by themselves, saying why; a window stopped by SIGTERM
// twice ends without saving.
#include "frame/new_position.h"
#include "position/position_record.h"
#include "frame/position_file.h"
#include "frame/startup_state.h"
#include "base/envlib/file_names.h"
#include "testing/golden.h"
#include "testing/own_process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::TempDir;

struct Child {
  pid_t pid = -1;
  // Ends it when the test could not wait for its end.
  ~Child() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

class ProgramEnd : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DETAILS_APPLICATION", "160", 0);
    setenv("EXEC", DETAILS_ENV_DIR, 1);
    setenv("DATA", DETAILS_ENV_DIR, 1);
    setenv("DRAM", dir_.path().c_str(), 1);
    setenv("TEMP", dir_.path().c_str(), 1);
    setenv("DETAILS_PRIVATE_DATAPATH", dir_.path().c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TEMP");
    unsetenv("DRAM");
  }

  // Starts the program with the variables set (or, for null, removed), standard error into a
  // file of the test folder.
  void Start(Child& child, const std::vector<std::string>& args,
             const std::vector<std::pair<const char*, const char*>>& variables) {
    std::fflush(nullptr);
    child.pid = fork();
    if (child.pid == 0) {
      for (const auto& [name, value] : variables) {
        if (value)
          setenv(name, value, 1);
        else
          unsetenv(name);
      }
      if (!std::freopen(Error_File().c_str(), "w", stderr)) _exit(126);
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  // The exit code once the program ended by itself within the time; -1 when it did not end
  // (it is then killed), -2 when a signal ended it.
  static int Wait_For_End(Child& child, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
        child.pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }
  std::string Error_File() const { return dir_.file("stderr.txt"); }
  std::vector<std::string> Error_Lines() const {
    std::ifstream in(Error_File());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TempDir dir_;
  std::string id_ = dir_.file("ABCD");
};

// Without a display, and with the video drivers of SDL that draw into memory only, no window can
// be seen: each program says so in one line and ends as one that saved nothing.
TEST_F(ProgramEnd, WithoutAScreenEachProgramEndsByItselfSayingWhy) {
  const std::string env = DETAILS_ENV_DIR;
  const struct {
    std::vector<std::string> args;
    int unsaved_code;
  } programs[] = {
      {{DETAILS_PROGRAM, id_, "0", "1", "1"}, 0},
      {{env + "/Annexor", "Deutschland"}, 0},
      {{env + "/Sekmat", "TRANSFER", "FILTER=D"}, 1},
  };
  // The leak checker of the sanitizer build keeps its statistics of the font libraries' caches
  // off standard error.
  const char* leak_options = std::getenv("LSAN_OPTIONS");
  const std::string quiet = std::string(leak_options ? leak_options : "") + ":print_suppressions=0";
  for (const char* driver : {static_cast<const char*>(nullptr), "offscreen", "dummy"}) {
    for (const auto& program : programs) {
      Child child;
      Start(child, program.args,
            {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"DETAILS_SCREEN_SCRIPT", nullptr},
             {"SDL_VIDEODRIVER", driver}, {"LSAN_OPTIONS", quiet.c_str()}});
      const std::string what = program.args[0] + " with " + (driver ? driver : "no driver");
      EXPECT_EQ(Wait_For_End(child, 30), program.unsaved_code) << what;
      const std::vector<std::string> lines = Error_Lines();
      ASSERT_EQ(lines.size(), 1u) << what;
      EXPECT_EQ(lines[0].rfind("no screen: ", 0), 0u) << what << ": " << lines[0];
    }
  }
}

// True once the process catches SIGTERM (its window is open).
bool Catches_Stop_Signal(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
    return (mask >> (SIGTERM - 1)) & 1u;
  }
  return false;
}

// Once the program's window is open (it catches SIGTERM): two SIGTERM, 300 ms apart, the first
// one asking whether to close on a screen where nobody may be. False when no window opened.
bool Stop_Twice(const Child& child) {
  for (int look = 0; look < 1000 && !Catches_Stop_Signal(child.pid); ++look)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (!Catches_Stop_Signal(child.pid)) return false;
  for (int i = 0; i < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child.pid, SIGTERM);
  }
  return true;
}

// The first SIGTERM asks whether to close, on a screen where nobody may be; the second one ends
// the program, the position file as it was.
TEST_F(ProgramEnd, SigtermTwiceEndsTheWindowWithoutSaving) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  Set_File_Prefix(id_.c_str());
  Set_Position_File_Names(id_, 1, 1);
  New_Details_Position(&Current_Position);
  Current_Position.automatic_recalculation = 1;  // a changed position: saving would show
  ASSERT_EQ(Save_Position_File(), 0);
  const std::string file = id_ + "_01.INP";
  std::string before, after;
  ASSERT_TRUE(testing_support::Read_Whole_File(file, before));

  Child child;
  Start(child, {DETAILS_PROGRAM, id_, "0", "1", "1"},
        {{"DETAILS_SCREEN_SCRIPT", nullptr}, {"DETAILS_SCREEN_SIZE", "1024x700"}});
  ASSERT_TRUE(Stop_Twice(child)) << "the window did not open";
  EXPECT_EQ(Wait_For_End(child, 20), 0);
  ASSERT_TRUE(testing_support::Read_Whole_File(file, after));
  EXPECT_EQ(after, before);
}

}  // namespace

namespace {

// Every file below the folder with its contents.
std::map<std::string, std::string> Files_Below(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string text;
    testing_support::Read_Whole_File(entry.path().string(), text);
    files[entry.path().string()] = text;
  }
  return files;
}

// The annex editor with its window open: the first SIGTERM asks, the second ends it, and the
// user sets are as they were (a user set of its own is open, so that a save would show).
TEST_F(ProgramEnd, SigtermTwiceEndsTheAnnexEditorWithoutSaving) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const std::string env = DETAILS_ENV_DIR;
  std::filesystem::create_directories(dir_.file("NADS"));
  std::filesystem::copy_file(env + "/NAD/Deutschland.NAD", dir_.file("NADS/1.NAD"));
  const auto before = Files_Below(dir_.path());
  Child child;
  Start(child, {env + "/Annexor", "Deutschland"},
        {{"DETAILS_SCREEN_SCRIPT", nullptr}, {"DETAILS_SCREEN_SIZE", "1024x700"}});
  ASSERT_TRUE(Stop_Twice(child)) << "the window did not open";
  EXPECT_EQ(Wait_For_End(child, 20), 0);
  std::remove(Error_File().c_str());
  EXPECT_EQ(Files_Below(dir_.path()), before);
}

}  // namespace
