#include "platform/zuzivazevu/processes.h"

#include "codepage/codepage.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using testing_support::Read_Whole_File;
using testing_support::TempDir;

TEST(Spawn, ArgumentsPassSeparatelyAndModeZeroWaits) {
  TempDir dir;
  const std::string out = dir.file("args.txt");
  // Blanks, quotes, a semicolon and an umlaut stay inside their argument; nothing is run by them.
  const std::string script = "sleep 0.2; printf '<%s>\\n' \"$@\" > '" + out + "'; exit 3";
  const char* args[] = {"sh", "-c", script.c_str(), "sh", "Archiv mit Leerzeichen.7z",
                        "a\"b;touch x", "Träger"_cp, nullptr};
  EXPECT_EQ(KVXSpawnv(0, "/bin/sh", args), 3);  // the exit status, after the end
  std::string seen;
  ASSERT_TRUE(Read_Whole_File(out, seen));
  EXPECT_EQ(seen, "<Archiv mit Leerzeichen.7z>\n<a\"b;touch x>\n<Träger>\n");
  EXPECT_NE(access("x", F_OK), 0);
}

TEST(Spawn, ModeOneReturnsAtOnceWithTheProcessNumber) {
  const char* args[] = {"sleep", "1", nullptr};
  const auto start = std::chrono::steady_clock::now();
  const int pid = KVXSpawnv(1, "/bin/sleep", args);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  ASSERT_GT(pid, 0);
  EXPECT_EQ(kill(pid, 0), 0);  // still running
  kill(pid, SIGKILL);
}

TEST(Spawn, MissingProgramGivesMinusOne) {
  const char* args[] = {"nichtda", nullptr};
  EXPECT_EQ(KVXSpawnv(0, "/nonexistent/nichtda", args), -1);
  EXPECT_EQ(KVXSpawnv(1, "/nonexistent/nichtda", args), -1);
  EXPECT_EQ(KVXSpawnv(0, nullptr, args), -1);
}

TEST(ToolWindow, ExistsWhileTheStartedToolRuns) {
  TempDir dir;
  const std::string tool = dir.file("Lastkor.exe");
  ASSERT_EQ(symlink("/bin/sleep", tool.c_str()), 0);
  const std::string title = Cp850_To_Cp1252("KVX - Schnittgrößenauswahl"_cp);
  ASSERT_EQ(title.size(), 26u);
  EXPECT_EQ(FindKVXWindow(title.c_str(), 26), 0);  // not started yet

  const char* args[] = {tool.c_str(), "30", nullptr};
  const int pid = KVXSpawnv(1, tool.c_str(), args);
  ASSERT_GT(pid, 0);
  EXPECT_NE(FindKVXWindow(title.c_str(), 26), 0);
  EXPECT_EQ(FindKVXWindow(title.c_str(), 10), 0);  // a part of the title is another title
  EXPECT_EQ(FindKVXWindow("KVX - Bauteilauswahl", 20), 0);

  kill(pid, SIGTERM);
  int found = 1;
  for (int i = 0; i < 100 && found; ++i) {
    found = FindKVXWindow(title.c_str(), 26);
    if (found) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(found, 0);  // the window went with the tool
}

TEST(ToolWindow, ProgramsWithoutAKnownTitleHaveNoWindow) {
  const char* args[] = {"sleep", "30", nullptr};
  const int pid = KVXSpawnv(1, "/bin/sleep", args);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(FindKVXWindow("sleep", 5), 0);
  EXPECT_EQ(FindKVXWindow("", 0), 0);
  kill(pid, SIGKILL);
}

}  // namespace
