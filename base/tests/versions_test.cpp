#include "base/envlib/annex_versions.h"
#include "base/envlib/versions.h"
#include "base/norm_designations/norm_designations.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(Program_Version_Number("FEHLT"), 2031);
  std::ofstream(exec.file("PROG/VERSION")) << "ohneblank\n";
  EXPECT_EQ(Program_Version_Number("PROG"), 0);
  unsetenv("EXEC");
}

TEST(AnnexEnvVersions, RangesAndValues) {
  EXPECT_EQ(Set_NAD_Env_Version(10, 1), 0);
  EXPECT_EQ(Set_NAD_Env_Version(3, 100), 0);
  EXPECT_EQ(Set_NAD_Env_Version(-1, 1), 0);
  EXPECT_EQ(Set_NAD_Env_Version(2, 7), 1);
  EXPECT_STREQ(std::getenv("KVX_EC2_NAD_Version"), "7");
  EXPECT_EQ(Get_NAD_Env_Version(2), 7);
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
  Set_EC3_Norm_Edition(1);
  Set_NAD_Env_Version(3, 1);
  Reset_EC3_NAD_Version();
  EXPECT_EQ(Get_EC3_NAD_Version_Switch(), 0);
  EXPECT_EQ(Get_EC3_Norm_Edition(), 0);
  EXPECT_STREQ(std::getenv("KVX_EC3_NAD_Version"), "0");
}

TEST(SiblingProgram, TestedOnceAndAbsentWithoutExec) {
  unsetenv("EXEC");
  EXPECT_EQ(Sibling_Program_Present(), 0);
  testing_support::TempDir exec;
  std::filesystem::create_directories(exec.file("Z7-PLAX"));
  std::ofstream(exec.file("Z7-PLAX/Z7-PLAX")) << "";
  setenv("EXEC", exec.path().c_str(), 1);
  EXPECT_EQ(Sibling_Program_Present(), 0);  // the answer of the first test stays
  unsetenv("EXEC");
}

}  // namespace
