// The profile manager client against the tool double, which runs a while as Sekmat or PROFILE and
// writes its recipe's bytes into TEMP/PROFIL.
#include "sectionlib/profile_tables/profile_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/processes.h"
#include "testing/golden.h"
#include "testing/message_capture.h"
#include "testing/own_process.h"

namespace {

using testing_support::MessageCapture;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

std::string Data_Record(int family, const std::string& name, const std::string& alias, float h) {
  std::string r(200, '\0');
  r[0] = static_cast<char>(family << 4);
  r[1] = static_cast<char>(name.size());
  r[2] = static_cast<char>(alias.size());
  r.replace(5, name.size() + alias.size(), name + alias);
  for (int i = 0; i < 39; ++i) {
    const float v = i == 0 ? h : static_cast<float>(i);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    for (int b = 0; b < 4; ++b) r[44 + 4 * i + b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
  }
  return r;
}

std::string Table_Record(const std::string& name, float h, char kind) {
  std::string r(160, '\0');
  std::string field = name;
  field.resize(16, ' ');
  r.replace(0, 16, field);
  std::uint32_t bits = 0;
  std::memcpy(&bits, &h, 4);
  for (int b = 0; b < 4; ++b) r[16 + b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
  r.replace(156, 4, std::string("000") + kind);
  return r;
}

class ProfileManager : public ::testing::Test {
 protected:
  void SetUp() override {
    KVXSetEnv("EXEC", exec_.path().c_str());
    KVXSetEnv("TEMP", temp_.path().c_str());
    KVXSetEnv("DATA", data_.path().c_str());
  }
  // TEMP names a folder of this test: the next test's temporary folders must not look there.
  void TearDown() override {
    for (const char* name : {"EXEC", "TEMP", "DATA"}) KVXSetEnv(name, nullptr);
  }
  void Tool(const char* name) { ASSERT_EQ(symlink(DETAILS_TOOL_DOUBLE, exec_.file(name).c_str()), 0); }
  void Marker(const char* name) { std::ofstream(exec_.file(name)) << "x"; }
  void Recipe(const std::string& tool, const std::string& result, int run_ms = 150) {
    std::ofstream(temp_.file(tool + ".recipe"), std::ios::binary) << run_ms << "\n0\n" << result;
  }
  std::string Arguments(const std::string& tool) {
    std::string text;
    Read_Whole_File(temp_.file(tool + ".args"), text);
    return text;
  }
  bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

  TempDir exec_, temp_, data_;
};

TEST_F(ProfileManager, PresenceIsAskedOnlyOnceTheLinkIsOn) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Marker("Sekmat.exe");
  EXPECT_EQ(Profile_Manager_V2_Present(), 0);
  std::remove(exec_.file("Sekmat.exe").c_str());
  EXPECT_EQ(Profile_Manager_V2_Present(), 0);  // nothing was kept while off
  Marker("Sekmat.exe");
  Enable_Profile_Manager_V2();
  EXPECT_EQ(Profile_Manager_V2_Present(), 1);
  std::remove(exec_.file("Sekmat.exe").c_str());
  EXPECT_EQ(Profile_Manager_V2_Present(), 1);  // kept for the run
  EXPECT_EQ(Model_Window_Present(), 0);
}

TEST_F(ProfileManager, Version2GetsDefaultAndFilterAndGivesTheBareName) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Marker("Sekmat.exe");
  Tool("Sekmat");
  Enable_Profile_Manager_V2();
  Set_Profile_Manager_Default("HE 280 A");
  Set_Profile_Manager_Filter("D");
  Recipe("Sekmat", "  HEB 200  \nzweite Zeile\n");
  const char* chosen = Run_Profile_Manager(1);
  ASSERT_NE(chosen, nullptr);
  EXPECT_STREQ(chosen, "HEB 200");
  EXPECT_EQ(Arguments("Sekmat"), "TRANSFER\nDEFAULT=HE~280~A\nFILTER=D\n");
  EXPECT_FALSE(Exists(temp_.file("PROFIL")));

  // A choice left from an earlier run is not the answer of a run without choice.
  std::ofstream(temp_.file("PROFIL")) << "IPE 300\n";
  Recipe("Sekmat", "");
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
}

TEST_F(ProfileManager, TheOlderManagerGetsOnlyTheTransferWord) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Tool("PROFILE");
  Set_Profile_Manager_Default("HE 280 A");
  Recipe("PROFILE", "IPE300\n");
  EXPECT_STREQ(Run_Profile_Manager(1), "IPE300");
  EXPECT_EQ(Arguments("PROFILE"), "TRANSFER\n");
  Recipe("PROFILE", "", 0);
  EXPECT_EQ(Run_Profile_Manager(0), nullptr);  // only started, nothing waited for
}

TEST_F(ProfileManager, ARunningManagerOrAMissingToolIsSaid) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Tool("PROFILE");
  Recipe("PROFILE", "", 3000);
  const std::string tool = exec_.file("PROFILE");
  const char* argv[] = {tool.c_str(), nullptr};
  const int pid = KVXSpawnv(1, tool.c_str(), argv);
  ASSERT_GT(pid, 0);
  MessageCapture messages;
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  kill(pid, SIGTERM);
  for (int i = 0; i < 300 && FindKVXWindow("KVX - Profilmanager", 19); ++i) usleep(10000);
  std::remove(tool.c_str());
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0],
            "Der Profilmanager ist bereits aktiv.\nBitte schlie\xE1" "en Sie das Fenster\nund "
            "versuchen es erneut.");
  EXPECT_EQ(messages.shown()[1], "Der Profilmanager kann nicht gestartet werden.");
  KVXSetEnv("EXEC", nullptr);
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
}

TEST_F(ProfileManager, CacheAndOldTableForms) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Marker("Sekmat.exe");
  Enable_Profile_Manager_V2();
  std::ofstream(data_.file("ProfilData.bin"), std::ios::binary)
      << Data_Record(0, "HE280A", "HE 280 A", 27) << Data_Record(0, "IPE300", "", 30)
      << Data_Record(3, "L50X5", "", 5);
  ProfileDataRecord* by_alias = Find_Cached_Profile("he 280 a");
  ASSERT_NE(by_alias, nullptr);
  std::remove(data_.file("ProfilData.bin").c_str());
  EXPECT_EQ(Find_Cached_Profile("HE280A"), by_alias);  // from the cache: the file is gone
  EXPECT_EQ(Find_Cached_Profile("IPE300"), nullptr);
  std::ofstream(data_.file("ProfilData.bin"), std::ios::binary)
      << Data_Record(0, "IPE300", "", 30);
  const OldProfileEntry* entry = Find_Old_Profile("IPE300");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, 'D');
  EXPECT_STREQ(entry->name, "neues Profil   ");
  EXPECT_EQ(entry->values[0], 30.0f);
  EXPECT_EQ(entry->values[9], 10.0f);  // database value 9 is left out
  ASSERT_NE(Find_Old_Profile("HE280A"), nullptr);
  EXPECT_STREQ(Find_Old_Profile("HE280A")->name, "HE 280 A");
}

TEST_F(ProfileManager, OldTableTakesTheWholeStoredName) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  std::ofstream(data_.file("PROFIL"), std::ios::binary)
      << Table_Record("HEB100", 10, 'D') << Table_Record("HEB10", 1, 'D')
      << Table_Record("HE280A", 27, 'I') << Table_Record("ABCDEFGHIJKLMNOP", 5, 'X');
  const OldProfileEntry* entry = Find_Old_Profile("he280a ");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, 'I');
  EXPECT_STREQ(entry->name, "HE280A         ");
  EXPECT_EQ(entry->values[0], 27.0f);
  entry = Find_Old_Profile("HEB10");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->values[0], 1.0f);  // not HEB100, which comes first
  ASSERT_NE(Find_Old_Profile("abcdefghijklmnoXYZ"), nullptr);  // the first 15 characters
  EXPECT_EQ(Find_Old_Profile("HEB"), nullptr);
  EXPECT_EQ(Find_Old_Profile("   "), nullptr);
  EXPECT_EQ(Find_Old_Profile(nullptr), nullptr);
  KVXSetEnv("DATA", nullptr);
  EXPECT_EQ(Find_Old_Profile("HEB10"), nullptr);
}

}  // namespace
