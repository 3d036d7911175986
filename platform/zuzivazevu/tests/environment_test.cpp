#include "platform/zuzivazevu/environment.h"

#include "codepage/codepage.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

void Set_Or_Unset(const char* name, const char* value) {
  if (value == nullptr) unsetenv(name);
  else setenv(name, value, 1);
}

// The CurOb values are read once per run, so each case runs in a fresh process (the death-test
// style "threadsafe" starts the test program anew) and reports its answer as the exit code.
class FreshProcess : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

struct ApplicationCase {
  const char* value;  // NULL: unset
  int expected;
};

TEST_F(FreshProcess, ApplicationNumberFromTheSetting) {
  const ApplicationCase cases[] = {
      {nullptr, 160}, {"", 160},    {"162", 162}, {" 163 ", 163}, {"170", 170},
      {"16x", 0},     {"-160", 0},  {"0", 0},     {"1.5", 0},     {"99999999999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    EXPECT_EXIT(
        {
          Set_Or_Unset("DETAILS_APPLICATION", c.value);
          std::exit(CurOb_Application_Number());
        },
        ::testing::ExitedWithCode(c.expected), c.expected == 0 ? "no application number" : "");
  }
}

TEST_F(FreshProcess, ApplicationNumberStaysFixedForTheRun) {
  EXPECT_EXIT(
      {
        setenv("DETAILS_APPLICATION", "162", 1);
        const int first = CurOb_Application_Number();
        setenv("DETAILS_APPLICATION", "163", 1);
        std::exit(first == 162 && CurOb_Application_Number() == 162 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

struct DatapathCase {
  const char* own;   // DETAILS_PRIVATE_DATAPATH, NULL: unset
  const char* home;  // HOME, NULL: unset
  const char* expected_cp850;  // NULL: none
};

TEST_F(FreshProcess, PrivateDatapathFromTheSettingOrHome) {
  const DatapathCase cases[] = {
      {"/data/privat", "/home/ing", "/data/privat"},
      {nullptr, "/home/ing", "/home/ing"},
      {"", "/home/ing", "/home/ing"},
      {nullptr, nullptr, nullptr},
      {"/data/Grüße", nullptr, "/data/Grüße"_cp},
      {"/data/€", "/home/ing", nullptr},  // not expressible in code page 850
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own ? c.own : "(unset)");
    EXPECT_EXIT(
        {
          Set_Or_Unset("DETAILS_PRIVATE_DATAPATH", c.own);
          Set_Or_Unset("HOME", c.home);
          const char* path = CurOb_Privat_Datapath();
          const bool ok = c.expected_cp850 == nullptr
                              ? path == nullptr
                              : path != nullptr && std::strcmp(path, c.expected_cp850) == 0;
          std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST(Environment, CurrentObjectNamesOnlyTheProgram) {
  EXPECT_EQ(CurOb_Object_Id(), 0);
  EXPECT_STREQ(CurOb_Programname(), "details");
  EXPECT_EQ(CurOb_Filername(), nullptr);
  EXPECT_EQ(CurOb_Basicname(), nullptr);
  EXPECT_EQ(CurOb_Suffixname(), nullptr);
  EXPECT_EQ(CurOb_Programstring(), nullptr);
  EXPECT_EQ(CurOb_Versionstring(), nullptr);
}

TEST(Environment, ValuesAndDefaults) {
  unsetenv("TEMP");
  EXPECT_STREQ(KVXGetEnv("TEMP"), "/tmp");
  setenv("TEMP", "", 1);
  EXPECT_STREQ(KVXGetEnv("TEMP"), "/tmp");
  setenv("TEMP", "/var/tmp/details", 1);
  EXPECT_STREQ(KVXGetEnv("TEMP"), "/var/tmp/details");

  unsetenv("EXEC");
  EXPECT_EQ(KVXGetEnv("EXEC"), nullptr);
  setenv("EXEC", "", 1);
  EXPECT_EQ(KVXGetEnv("EXEC"), nullptr);
  setenv("DATA", "/opt/Umgebung/Daten", 1);
  EXPECT_STREQ(KVXGetEnv("DATA"), "/opt/Umgebung/Daten");
  EXPECT_EQ(KVXGetEnv(nullptr), nullptr);
}

TEST(Environment, SetValueCrossesAsUtf8AndReachesChildren) {
  ASSERT_EQ(KVXSetEnv("DRAM", "/home/ing/Anhänge"_cp, 1), 1);
  EXPECT_STREQ(std::getenv("DRAM"), "/home/ing/Anhänge");
  EXPECT_STREQ(KVXGetEnv("DRAM"), "/home/ing/Anhänge"_cp);

  ASSERT_EQ(KVXSetEnv("KVX_EC3_NAD_Version", "1", 1), 1);
  testing_support::TempDir dir;
  const std::string out = dir.file("child.txt");
  const std::string script = "printf %s \"$KVX_EC3_NAD_Version\" > '" + out + "'";
  const char* args[] = {"sh", "-c", script.c_str(), nullptr};
  ASSERT_EQ(KVXSpawnv(0, "/bin/sh", args), 0);
  std::string seen;
  ASSERT_TRUE(testing_support::Read_Whole_File(out, seen));
  EXPECT_EQ(seen, "1");

  EXPECT_EQ(KVXSetEnv("KVX_EC3_NAD_Version", nullptr), 1);
  EXPECT_EQ(KVXGetEnv("KVX_EC3_NAD_Version"), nullptr);
  EXPECT_EQ(KVXSetEnv("A=B", "1"), 0);
  EXPECT_EQ(KVXSetEnv("", "1"), 0);
}

TEST(Environment, UserSettingsFromTheSettingsFile) {
  testing_support::TempDir dir;
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  char buffer[21];
  EXPECT_EQ(KVXGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 0);  // no file
  EXPECT_STREQ(buffer, "");

  ASSERT_EQ(std::system(("mkdir -p '" + dir.path() + "/details'").c_str()), 0);
  std::ofstream(dir.path() + "/details/settings")
      << "# Kurztasten\n"
      << "  UseSheetOkShortKey =  1  \n"
      << "UseSheetHelpShortKey=0\n"
      << "UseSheetOkShortKey = 7\n"
      << "ohne Gleichheitszeichen\n"
      << "Bezeichnung = Träger über 12345678901234567890\n";
  EXPECT_EQ(KVXGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "1");  // the first line of the name counts
  EXPECT_EQ(KVXGetUserString("UseSheetHelpShortKey", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "0");
  EXPECT_EQ(KVXGetUserString("UseSheetJumpShortKey", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(KVXGetUserString("Bezeichnung", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "Träger über 12345678"_cp);  // code page 850, cut to 20 bytes
  EXPECT_EQ(KVXGetUserString("Bezeichnung", nullptr, 21), 0);
  unsetenv("XDG_CONFIG_HOME");
}

TEST(Environment, StdioTableAndMouseWheel) {
  static const int table = 18;
  KVXSetStdioFctPtr(&table);
  EXPECT_EQ(KVX_STDIO_FCT, &table);
  EXPECT_EQ(Get_MouseWheel_Activity(), 0);
  Set_MouseWheel_Activity(1);
  EXPECT_EQ(Get_MouseWheel_Activity(), 1);
  Set_MouseWheel_Activity(0);
  EXPECT_EQ(Get_MouseWheel_Activity(), 0);
}

TEST(Environment, SleepWaitsAboutTheTime) {
  const auto start = std::chrono::steady_clock::now();
  KVXSleep(50);
  KVXSleep(-5);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(50));
  EXPECT_LT(waited, std::chrono::seconds(2));
}

}  // namespace
