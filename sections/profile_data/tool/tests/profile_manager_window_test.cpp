// The profile manager played by headless scripts over the generated database: in this process,
// and as the program of the environment folder.
#include "sections/profile_data/tool/profile_manager_window.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/processes.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

using testing_support::Read_Whole_File;

class ProfileManagerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", DETAILS_ENV_DIR, 1);
    setenv("TEMP", temp_.path().c_str(), 1);
  }
  void TearDown() override { unsetenv("TEMP"); }

  // Runs the window with the script and the arguments behind "TRANSFER".
  int Run(const std::string& script, std::vector<const char*> arguments) {
    std::string error;
    EXPECT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    arguments.insert(arguments.begin(), {"Sekmat", "TRANSFER"});
    const int result = Run_Profile_Manager_Window(static_cast<int>(arguments.size()),
                                                  arguments.data());
    drawn_ = Headless_Drawn_Texts();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return result;
  }
  bool Drawn(const std::string& text) const {
    return std::find(drawn_.begin(), drawn_.end(), text) != drawn_.end();
  }
  std::string Result() const {
    std::string bytes;
    return Read_Whole_File(temp_.file("PROFIL"), bytes) ? bytes : "(none)";
  }

  testing_support::TempDir temp_;
  std::vector<std::string> drawn_;
};

// The family field lies at (140, 70); a click on it opens its menu, entries 20 pixels high from
// 3 pixels below the click.
TEST_F(ProfileManagerWindow, OffersTheFilteredFamiliesWithTheDefaultChosen) {
  EXPECT_EQ(Run("click 150 78\nclick 10 470\nkey Enter\n", {"DEFAULT=HE~280~A", "FILTER=D"}), 0);
  EXPECT_EQ(Result(), "HE280A\n");
  EXPECT_TRUE(Drawn("I- und H-Profile"));
  EXPECT_TRUE(Drawn("HE280A"));
  EXPECT_FALSE(Drawn("U-Profile"));
  EXPECT_FALSE(Drawn("Winkel"));
}

TEST_F(ProfileManagerWindow, AnotherFamilyOffersItsNames) {
  EXPECT_EQ(Run("click 150 78\nclick 160 110\nkey Enter\n", {"DEFAULT=HE~280~A", "FILTER=DU"}), 0);
  EXPECT_EQ(Result(), "UPE100\n");
  EXPECT_TRUE(Drawn("U-Profile"));
}

TEST_F(ProfileManagerWindow, EscapeOrTheEndOfInputChoosesNothing) {
  for (const char* script : {"key Esc\n", ""}) {
    EXPECT_EQ(Run(script, {"FILTER=L"}), 1) << script;
    EXPECT_EQ(Result(), "(none)") << script;
  }
}

TEST_F(ProfileManagerWindow, FamiliesWithoutProfilesAreNoChoice) {
  EXPECT_EQ(Run("key Enter\n", {"FILTER=TZ"}), 2);
  EXPECT_EQ(Result(), "(none)");
}

// The answer is written into TEMP/PROFIL through no link standing there and never into a FIFO:
// the manager then says why it gives no name, on standard error and in a box, and the file the
// link leads to stays as it was.
TEST_F(ProfileManagerWindow, AResultFileThatCannotBeWrittenIsSaidWithItsReason) {
  const struct {
    const char* what;
    const char* reason;
  } cases[] = {{"link", "eine Verknüpfung, der hier nicht gefolgt wird"},
               {"fifo", "keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = temp_.file("PROFIL"), victim = temp_.file("victim");
    std::remove(path.c_str());
    if (std::string(c.what) == "link") {
      std::FILE* file = std::fopen(victim.c_str(), "w");
      ASSERT_NE(file, nullptr);
      std::fputs("victim\n", file);
      std::fclose(file);
      ASSERT_EQ(symlink(victim.c_str(), path.c_str()), 0);
    } else {
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run("key Enter\nkey Enter\n", {"DEFAULT=HE~280~A", "FILTER=D"}), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Sekmat: Die Auswahl kann nicht gespeichert werden: " + path + ": " + c.reason),
              std::string::npos) << said;
    EXPECT_TRUE(Drawn("Die Auswahl kann nicht gespeichert werden"));
    if (std::string(c.what) == "link") {
      std::string bytes;
      EXPECT_TRUE(Read_Whole_File(victim, bytes));
      EXPECT_EQ(bytes, "victim\n");
    }
  }
}

TEST_F(ProfileManagerWindow, TheProgramOfTheEnvironmentAnswersThroughItsResultFile) {
  const std::string script = temp_.file("script");
  {
    std::FILE* file = std::fopen(script.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("key Enter\n", file);
    std::fclose(file);
  }
  setenv("DETAILS_SCREEN_SCRIPT", script.c_str(), 1);
  const std::string program = std::string(DETAILS_ENV_DIR) + "/Sekmat";
  const char* arguments[] = {program.c_str(), "TRANSFER", "DEFAULT=HE~280~A", "FILTER=D", nullptr};
  EXPECT_EQ(KVXSpawnv(0, program.c_str(), arguments), 0);
  unsetenv("DETAILS_SCREEN_SCRIPT");
  EXPECT_EQ(Result(), "HE280A\n");
}

}  // namespace
