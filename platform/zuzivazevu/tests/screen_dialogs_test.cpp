// Message boxes, questions and settings on the headless screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

class ScreenDialogs : public ::testing::Test {
 protected:
  void Open(const std::string& script) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }
};

TEST_F(ScreenDialogs, QuestionsTakeTheScriptsAnswersInOrder) {
  Open("answer yes\nanswer no\n");
  const std::uint32_t before = Screen_Pixel(320, 240);
  for (const int expected : {1, 0, 0}) {
    Init_Message();
    Fill_Message("@Aktuelle Bearbeitung abbrechen?"_cp);
    EXPECT_EQ(Answer_is_Yes(1), expected);
  }
  // The third question found no answer: a failure the test can see, answered "no".
  EXPECT_EQ(Headless_Unanswered_Questions(), 1);
  EXPECT_EQ(Screen_Pixel(320, 240), before);  // the box is gone again
}

// A box line with an index written as the print list writes it: the box draws the index apart
// from the letters around it (in the small font, lower), standard output writes the letters in a
// row; no markup byte reaches either.
TEST_F(ScreenDialogs, ABoxLineShowsItsIndexAsAnIndex) {
  const char* const line = "Fehler Kranschiene: Nahtdicke a╬\\w╬r überprüfen !"_cp;
  Open("");
  PrintMessage("%s", line);
  std::vector<std::string> drawn;
  for (const std::string& text : Headless_Drawn_Texts())
    if (text.find("Naht") != std::string::npos || text == "w" || text.find("prüfen") != std::string::npos)
      drawn.push_back(text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"Fehler Kranschiene: Nahtdicke a", "w", " überprüfen !"}));
  TearDown();
  testing::internal::CaptureStdout();
  PrintMessage("%s", line);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler Kranschiene: Nahtdicke aw überprüfen !\n");
}

TEST_F(ScreenDialogs, ScriptSettingsComeBeforeTheSettingsFile) {
  Open("setting UseSheetOkShortKey 1\n");
  char value[21];
  ASSERT_EQ(KVXGetUserString("UseSheetOkShortKey", value, sizeof value), 1);
  EXPECT_STREQ(value, "1");
}

TEST(ScreenDialogsWithoutScreen, QuestionGoesToStandardOutputAsNo) {
  testing::internal::CaptureStdout();
  Init_Message();
  Fill_Message("Weiter?");
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Weiter?"), std::string::npos);
}

}  // namespace

namespace {

int g_sorted = 0, g_filled = 0;
void Sort_Up() { g_sorted = 1; }
void Sort_Down() { g_sorted = -1; }
void Fill() { ++g_filled; }

class ScreenMenus : public ScreenDialogs {
 protected:
  MenueEntry sub_entries_[2] = {{"aufsteigend", " ", 1, Sort_Up, nullptr},
                                {"absteigend", " ", 1, Sort_Down, nullptr}};
  Menue sub_{11, 0, 2, sub_entries_};
  MenueEntry entries_[2] = {{"Spalte sortieren", " ", 1, nullptr, &sub_},
                            {"Spalte belegen", " ", 0, Fill, nullptr}};
  Menue menu_{16, 0, 2, entries_};
};

// The menu opens at the mouse (100, 100): entries 20 pixels high from y 103; the submenu beside
// it from x 100 + 16 x 8 + 24 - 4.
TEST_F(ScreenMenus, SubmenuEntryRunsItsHandler) {
  Open("click 120 110\nclick 260 130\n");
  msStCu(100, 100);
  g_sorted = 0;
  EXPECT_EQ(Menue_Manager(&menu_), 1);
  EXPECT_EQ(g_sorted, -1);
}

TEST_F(ScreenMenus, GreyedEntryAndClickOutsideChooseNothing) {
  Open("click 120 130\nclick 400 400\n");
  msStCu(100, 100);
  g_filled = 0;
  EXPECT_EQ(Menue_Manager(&menu_), 0);
  EXPECT_EQ(g_filled, 0);
}

TEST_F(ScreenDialogs, ChoosersTakeTheScriptsChoices) {
  testing_support::TempDir home;
  const char* old_home = std::getenv("HOME");
  const std::string saved = old_home ? old_home : "";
  setenv("HOME", home.path().c_str(), 1);
  FILE* f = std::fopen(home.file("pos1.dat").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  Open("choose µ\nchoose none\nchoose pos1.dat\nchoose fehlt.dat\nchoose neu.dat\n");
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xE6);
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
  const char* filters[] = {"alle Dateien (*.*)", "*.*", "", nullptr};
  KVXFileNameEx read{4105, "Dateiname", "C:\\", filters};
  char name[261];
  ASSERT_EQ(KVXGetFileNameEx(&read, name, sizeof name), 1);
  EXPECT_EQ(std::string(name), home.file("pos1.dat"));  // "C:\" opens the home directory
  EXPECT_EQ(KVXGetFileNameEx(&read, name, sizeof name), 0);  // reading needs an existing file
  KVXFileNameEx write{8196, "Dateiname", "C:\\", filters};
  ASSERT_EQ(KVXGetFileNameEx(&write, name, sizeof name), 1);
  EXPECT_EQ(std::string(name), home.file("neu.dat"));
  setenv("HOME", saved.c_str(), 1);
}

}  // namespace
