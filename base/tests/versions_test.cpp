/*
 * Checks how version texts are compared and parsed, how annex versions are held in environment
 * variables, and how a product's VERSION file is read and patched. File lookups go through the
 * EXEC variable, which the tests point at a temporary directory with one folder per product.
 * Environment variables and remembered answers belong to the whole process, so the order of calls
 * within a test matters. The fixture restores EXEC after each of its tests, while the plain tests
 * unset it themselves.
 */
#include "base/envlib/annex_versions.h"
#include "base/envlib/versions.h"
#include "base/norm_designations/norm_designations.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(VersionTexts, CompareRanksTheSecondNumberAboveTheFirst) {
  struct Case {
    const char* a;
    const char* b;
    int expected;  // sign of the result
  };
  // The second number decides first, then the first number, then the suffix: 12.2023 ranks below
  // 01.2024. A text without a blank has no version word and ranks lower here.
  const Case cases[] = {
      {"Version 12.2023.1", "Version 01.2024.1", -1},
      {"Version 01.2024.1", "Version 12.2023.1", 1},
      {"Version 03.2024.1", "Version 02.2024.9", 1},
      {"Version 03.2024.b", "Version 03.2024.a", 1},
      {"Version 03.2024.a", "Version 03.2024.a", 0},
      {"Versionohneblank", "Version 01.2024.1", -1},
  };
  for (const Case& c : cases) {
    const int result = Compare_Versions(c.a, c.b);
    // Reduces the result to -1, 0 or 1, since its sign is all that is compared.
    EXPECT_EQ((result > 0) - (result < 0), c.expected) << c.a << " / " << c.b;
  }
}

TEST(VersionTexts, ParseTakesTheWordAfterTheLastInnerBlank) {
  struct Case {
    const char* text;
    int first, second;
    const char* suffix;
  };
  const Case cases[] = {
      {"X Version 12.2023.1", 12, 2023, "1"},
      {"Version 12.2023a", 12, 2023, "???"},  // the letter is the second separator
      {"ohne", 0, 0, "???"},
      {"Version 1.2.abcdef", 1, 2, "abc"},
      {"Version 7 ", 7, 0, "???"},  // the blank at the last index does not count
  };
  for (const Case& c : cases) {
    int first = -1, second = -1;
    // Filled with x so that a missing terminator would show in the check of suffix[3].
    char suffix[4] = {'x', 'x', 'x', 'x'};
    Parse_Version_Word(c.text, &first, &second, suffix);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
    EXPECT_STREQ(suffix, c.suffix) << c.text;
    EXPECT_EQ(suffix[3], '\0');
  }
  Parse_Version_Word("Version 1.2.3", nullptr, nullptr, nullptr);  // null outs are skipped
}

TEST(VersionTexts, ProgramVersionKeepsThePreviousNumberWhenTheFileIsMissing) {
  testing_support::TempDir exec;
  std::filesystem::create_directories(exec.file("PROG"));
  std::ofstream(exec.file("PROG/VERSION")) << "DT Version 05.2031.2\n";
  setenv("EXEC", exec.path().c_str(), 1);
  EXPECT_EQ(Program_Version_Number("PROG"), 2031);
  // There is no such folder, so the number from the call before is returned again; on its own this
  // call would not have to give 2031.
  EXPECT_EQ(Program_Version_Number("FEHLT"), 2031);
  std::ofstream(exec.file("PROG/VERSION")) << "ohneblank\n";
  // A file that exists but holds no version word gives 0 and does not fall back to the earlier
  // number.
  EXPECT_EQ(Program_Version_Number("PROG"), 0);
  unsetenv("EXEC");
}

TEST(AnnexEnvVersions, RangesAndValues) {
  // Values out of range are refused with 0: Eurocode numbers run from 0 to 9, and a version of 100
  // is too large.
  EXPECT_EQ(Set_NAD_Env_Version(10, 1), 0);
  EXPECT_EQ(Set_NAD_Env_Version(3, 100), 0);
  EXPECT_EQ(Set_NAD_Env_Version(-1, 1), 0);
  EXPECT_EQ(Set_NAD_Env_Version(2, 7), 1);
  EXPECT_STREQ(std::getenv("KVX_EC2_NAD_Version"), "7");
  EXPECT_EQ(Get_NAD_Env_Version(2), 7);
  // Values set from outside are checked on reading as well: three digits, a non-number and a
  // negative number all count as 0.
  for (const char* value : {"123", "x", "-1"}) {
    setenv("KVX_EC4_NAD_Version", value, 1);
    EXPECT_EQ(Get_NAD_Env_Version(4), 0) << value;
  }
  EXPECT_EQ(Get_NAD_Env_Version(12), 0);
  Set_All_NAD_Env_Versions(100);  // changes nothing
  EXPECT_EQ(Get_NAD_Env_Version(2), 7);
  Set_All_NAD_Env_Versions(1);
  for (int eurocode = 0; eurocode <= 9; ++eurocode) EXPECT_EQ(Get_NAD_Env_Version(eurocode), 1);
}

TEST(AnnexEnvVersions, ResetOfTheEC3VersionClearsSwitchEditionAndValue) {
  // Edition and version are first set to 1, so the zeros below can come from the reset alone.
  Set_EC3_Norm_Edition(1);
  Set_NAD_Env_Version(3, 1);
  Reset_EC3_NAD_Version();
  EXPECT_EQ(Get_EC3_NAD_Version_Switch(), 0);
  EXPECT_EQ(Get_EC3_Norm_Edition(), 0);
  // The variable stays defined with the text "0"; it is not removed from the environment.
  EXPECT_STREQ(std::getenv("KVX_EC3_NAD_Version"), "0");
}

TEST(SiblingProgram, TestedOnceAndAbsentWithoutExec) {
  unsetenv("EXEC");
  // This first call fixes the answer for the process, so the test relies on no earlier call having
  // found the program.
  EXPECT_EQ(Sibling_Program_Present(), 0);
  testing_support::TempDir exec;
  std::filesystem::create_directories(exec.file("Z7-PLAX"));
  std::ofstream(exec.file("Z7-PLAX/Z7-PLAX")) << "";
  setenv("EXEC", exec.path().c_str(), 1);
  EXPECT_EQ(Sibling_Program_Present(), 0);  // the answer of the first test stays
  unsetenv("EXEC");
}

// Gives each test an empty product folder below a temporary EXEC directory and puts the caller's
// environment back afterwards.
class VersionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("EXEC");
    // Kept apart from the text because an unset variable and one set to an empty text must be
    // restored differently.
    had_exec_ = old != nullptr;
    if (old) old_exec_ = old;
    setenv("EXEC", dir_.path().c_str(), 1);
    mkdir(dir_.file("Product").c_str(), 0755);
  }
  void TearDown() override {
    if (had_exec_) setenv("EXEC", old_exec_.c_str(), 1);
    else unsetenv("EXEC");
  }
  // Replaces the whole file on each call. Binary mode keeps line ends such as \r\n as given, and a
  // failed open ends this function, not the calling test.
  void Write(const std::string& bytes) {
    std::FILE* f = std::fopen(dir_.file("Product/VERSION").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(bytes.c_str(), f);
    std::fclose(f);
  }
  testing_support::TempDir dir_;
  bool had_exec_ = false;
  std::string old_exec_;
};

TEST_F(VersionFile, LastPatchCodeReplacesTheLastTwoCharacters) {
  // The text comes from the first line, and its last two characters "31" give way to the last code
  // found. <07 wins over <05 although both are on one line.
  Write("Details 2026.31\nkeine Korrektur\nKorrektur <05 und <07\n");
  const char* text = Read_Version_File("Product");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "Details 2026.07");
}

TEST_F(VersionFile, OddFirstLinesAndCodes) {
  // A first line of just two characters is left unpatched, although the code <07 follows.
  Write("31\n<07\n");
  EXPECT_STREQ(Read_Version_File("Product"), "31");
  Write("Version 1.0");  // no line end: nothing of the text is lost
  EXPECT_STREQ(Read_Version_File("Product"), "Version 1.0");
  Write("Version 1.0\r\n<0\r\n");  // a code cut short by the line end patches nothing
  EXPECT_STREQ(Read_Version_File("Product"), "Version 1.0");
}

// A version file that is there but is no regular file (a FIFO without a writer would block the
// open, a device would never end) gives no text at once and is named with its reason.
TEST_F(VersionFile, OneThatIsNoRegularFileIsNamedAtOnce) {
  mkdir(dir_.file("Fifo").c_str(), 0755);
  ASSERT_EQ(mkfifo(dir_.file("Fifo/VERSION").c_str(), 0644), 0);
  mkdir(dir_.file("Zero").c_str(), 0755);
  // The link makes the path look like an ordinary entry in the folder, so the check has to look at
  // what it leads to.
  std::filesystem::create_symlink("/dev/zero", dir_.file("Zero/VERSION"));
  for (const char* product : {"Fifo", "Zero"}) {
    SCOPED_TRACE(product);
    const auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Version_File(product), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Die Versionsdatei " + dir_.file(product) + "/VERSION kann nicht gelesen werden: "
              "keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO\n");
    // The limit catches a slow return; an open that blocks would hang the test before this line is
    // reached.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
}

TEST_F(VersionFile, MissingFileOrExecGivesNone) {
  EXPECT_EQ(Read_Version_File("Product"), nullptr);
  Write("Details\n");
  // The file now exists, so the null below comes from the missing variable. TearDown restores EXEC
  // afterwards.
  unsetenv("EXEC");
  EXPECT_EQ(Read_Version_File("Product"), nullptr);
}

}  // namespace
