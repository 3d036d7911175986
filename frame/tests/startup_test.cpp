#include "frame/startup.h"

#include "frame/startup_state.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testing_support::TempDir;

// Runs the program with the arguments; gives the exit code and what it wrote on standard output.
int Run_Details(std::vector<std::string> args, std::string* out = nullptr) {
  args.insert(args.begin(), "details");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStdout();
  int code = Run_Program(static_cast<int>(args.size()), argv.data());
  std::string text = testing::internal::GetCapturedStdout();
  if (out != nullptr) *out = text;
  return code;
}

bool Exists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file != nullptr) std::fclose(file);
  return file != nullptr;
}

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("EXEC", dir_.path().c_str(), 1);
    setenv("DATA", dir_.path().c_str(), 1);
    setenv("DRAM", dir_.path().c_str(), 1);
    setenv("DETAILS_PRIVATE_DATAPATH", dir_.path().c_str(), 1);
    setenv("TEMP", dir_.path().c_str(), 1);
  }
  void TearDown() override {
    unsetenv("EXEC");
    unsetenv("TEMP");  // the folder goes with the test
  }
  std::string Id() const { return dir_.file("ABCD"); }
  TempDir dir_;
};

const char* const kUsage = "usage: details Bauteilkennung Icon-Id File-Id Pos-Id\n";

TEST_F(Startup, TooFewArgumentsOrANumberThatIsNoneGiveTheUsageLine) {
  std::string out;
  EXPECT_EQ(Run_Details({Id(), "1", "7"}, &out), 0);
  EXPECT_EQ(out, kUsage);
  for (const char* bad : {"7a", "", "x", "1.5", "99999999999"}) {
    EXPECT_EQ(Run_Details({Id(), "1", bad, "12", "-refresh"}, &out), 0) << bad;
    EXPECT_EQ(out, kUsage) << bad;
  }
  EXPECT_FALSE(Exists(dir_.file("ABCD_07.QLT")));
}

TEST_F(Startup, FileNamesFollowTheNumbers) {
  Run_Details({Id(), "1", "7", "12", "-refresh"});
  EXPECT_STREQ(Position_File_Name, "_07.INP");
  EXPECT_EQ(Drawing_File_Name, Id() + "0012.SPF");
  Run_Details({Id(), "1", "123", "5", "-refresh"});
  EXPECT_STREQ(Position_File_Name, "_123.INP");
  EXPECT_EQ(Drawing_File_Name, Id() + "0005.SPF");
}

TEST_F(Startup, WithoutExecTheProgramEndsSilently) {
  unsetenv("EXEC");
  std::string out;
  EXPECT_EQ(Run_Details({Id(), "1", "7", "12", "-refresh"}, &out), 0);
  EXPECT_EQ(out, "");
  EXPECT_FALSE(Exists(dir_.file("ABCD_07.QLT")));
}

TEST_F(Startup, RefreshWithoutAPositionFileWritesThePrintListOfTheResetPosition) {
  EXPECT_EQ(Run_Details({Id(), "1", "7", "12", "-refresh"}), 1);
  EXPECT_TRUE(Exists(dir_.file("ABCD_07.QLT")));
  // Only the first word of the fifth argument counts.
  std::remove(dir_.file("ABCD_07.QLT").c_str());
  EXPECT_EQ(Run_Details({Id(), "1", "7", "12", "-refresh now"}), 1);
  EXPECT_TRUE(Exists(dir_.file("ABCD_07.QLT")));
}

TEST_F(Startup, AnUnreadablePositionFileEndsTheRefreshWithoutAPrintList) {
  for (const char* contents : {"nonsense\n", " 23\n", " 22\n 0 0\n"}) {
    std::FILE* file = std::fopen(dir_.file("ABCD_07.INP").c_str(), "w");
    std::fputs(contents, file);
    std::fclose(file);
    std::string out;
    EXPECT_EQ(Run_Details({Id(), "1", "7", "12", "-refresh"}, &out), 1) << contents;
    // A refused version is silent in -refresh (the annex activation may speak: no annex files).
    EXPECT_EQ(out.find("Programm"), std::string::npos) << contents;
    EXPECT_EQ(out.find("Lesefehler"), std::string::npos) << contents;
    EXPECT_FALSE(Exists(dir_.file("ABCD_07.QLT"))) << contents;
  }
}

TEST_F(Startup, AnotherFifthArgumentTakesTheWindowRoad) {
  for (const char* fifth : {"-Refresh", "refresh", "x"}) {
    std::string out;
    Run_Details({Id(), "1", "7", "12", fifth}, &out);
    EXPECT_FALSE(Exists(dir_.file("ABCD_07.QLT"))) << fifth;
  }
}

}  // namespace
