#include "frame/startup.h"

#include "frame/startup_state.h"
#include "base/widgets/scroll_view.h"
#include "frame/new_position.h"
#include "position/position_record.h"
#include "frame/position_file.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/damaged_numbers.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
    // The shipped annex sets: a position's annex that cannot be loaded is a read error.
    std::filesystem::create_directory(dir_.file("NAD"));
    for (const auto& entry : std::filesystem::directory_iterator(DETAILS_ENV_DIR "/NAD"))
      if (entry.path().extension() == ".NAD")
        std::filesystem::copy_file(entry.path(), dir_.file("NAD/" + entry.path().filename().string()));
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

// An unreadable position file: nothing is written, the old print list stays, and one line on
// standard error names the file and the reason. A good file is calculated without a word there.
TEST_F(Startup, AnUnreadablePositionFileEndsTheRefreshWithoutAPrintList) {
  const std::string position = dir_.file("ABCD_07.INP"), list = dir_.file("ABCD_07.QLT");
  auto write = [](const std::string& path, const std::string& contents) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(contents.c_str(), file);
    std::fclose(file);
  };
  // The files of the position's folder (the environment's annex folder, here below it, aside).
  auto files = [&] {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      if (entry.is_regular_file()) names += entry.path().filename().string() + " ";
    return names;
  };
  for (const char* contents : {"nonsense\n", " 23\n", " 22\n 0 0\n"}) {
    write(position, contents);
    write(list, "old list\n");
    const std::string before = files();
    std::string out, kept;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Details({Id(), "1", "7", "12", "-refresh"}, &out), 1) << contents;
    const std::string said = testing::internal::GetCapturedStderr();
    // A refused version is silent in -refresh (the annex activation may speak: no annex files).
    EXPECT_EQ(out.find("Programm"), std::string::npos) << contents;
    EXPECT_EQ(out.find("Lesefehler"), std::string::npos) << contents;
    ASSERT_TRUE(testing_support::Read_Whole_File(list, kept));
    EXPECT_EQ(kept, "old list\n") << contents;
    EXPECT_EQ(files(), before) << contents;
    EXPECT_EQ(said.rfind("Die Eingabedatei " + position + " kann nicht gelesen werden: ", 0), 0u)
        << said;
    EXPECT_NE(said.find("; die bisherige Druckliste bleibt unverändert\n"), std::string::npos)
        << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  }
  // A folder where the position file should be cannot be read at all: the system says why.
  std::remove(position.c_str());
  ASSERT_EQ(mkdir(position.c_str(), 0755), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_Details({Id(), "1", "7", "12", "-refresh"}), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(std::strerror(EISDIR)), std::string::npos);
  rmdir(position.c_str());

  DetailsPosition written{};
  New_Details_Position(&written);
  write(position, testing_support::Written_By([&](std::FILE* s) { Write_Details_Section(s, &written); }));
  Release_Details_Position(&written);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_Details({Id(), "1", "7", "12", "-refresh"}), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  std::string fresh;
  ASSERT_TRUE(testing_support::Read_Whole_File(list, fresh));
  EXPECT_NE(fresh, "old list\n");
}

TEST_F(Startup, APositionWithADamagedNumberIsNotCalculated) {
  DetailsPosition written{};
  New_Details_Position(&written);
  written.print_options.sketches = 424242;
  const std::string good =
      testing_support::Written_By([&](std::FILE* s) { Write_Details_Section(s, &written); });
  Release_Details_Position(&written);
  const auto refresh = [&](const std::string& contents) {
    std::FILE* file = std::fopen(dir_.file("ABCD_07.INP").c_str(), "w");
    std::fputs(contents.c_str(), file);
    std::fclose(file);
    std::remove(dir_.file("ABCD_07.QLT").c_str());
    std::string out;
    testing::internal::CaptureStderr();  // the line of an unreadable file
    const int code = Run_Details({Id(), "1", "7", "12", "-refresh"}, &out);
    testing::internal::GetCapturedStderr();
    return code;
  };
  ASSERT_EQ(refresh(good), 1);
  ASSERT_TRUE(Exists(dir_.file("ABCD_07.QLT")));
  // A flag behind the version, and a print option far into the section.
  for (const int word : {2, testing_support::Word_Index(good, "424242")}) {
    for (const char* damaged : testing_support::kDamagedIntegerWords) {
      EXPECT_EQ(refresh(testing_support::With_Word(good, word, damaged)), 1) << damaged;
      EXPECT_FALSE(Exists(dir_.file("ABCD_07.QLT"))) << damaged << " as word " << word;
    }
  }
}

TEST_F(Startup, AnotherFifthArgumentTakesTheWindowRoad) {
  for (const char* fifth : {"-Refresh", "refresh", "x"}) {
    std::string out, error;
    // The window opens on a headless screen whose empty script ends it at once, unsaved.
    ASSERT_TRUE(Use_Headless_Screen(640, 480, "", &error)) << error;
    EXPECT_EQ(Run_Details({Id(), "1", "7", "12", fifth}, &out), 0) << fifth;
    EXPECT_FALSE(Exists(dir_.file("ABCD_07.QLT"))) << fifth;
    Delete_All_Scroll_Views();
    Exit_Prop_Sheets();
    if (Grafik_Mode_Active()) Exit_Grafik_Mode();
  }
}

}  // namespace
