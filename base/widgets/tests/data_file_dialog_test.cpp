// The data-file dialog answered by headless scripts: a typed name, the file chooser, cancelling
// and a file that cannot be opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/data_file.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

// Drives the data-file dialog with scripted clicks and typing on a headless screen and checks the
// values, files and messages that result. The fixture writes a small input file, each test passes
// its own script to Open, and message box lines are collected here instead of being shown.
std::vector<std::string> g_messages;
int Remember_Message(const MessageBoxContent& box) {
  for (int i = 0; i < box.line_count; ++i) g_messages.push_back(box.lines[i]);
  return 0;
}

// On the 640 x 480 screen the dialog lies at (105, 179): the name field around (200, 247), the
// browse button around (508, 247), cancel around (127, 285) and OK around (510, 285).
class DataFileDialog : public ::testing::Test {
 protected:
  // The second row of group S mixes separators and uses a decimal comma, so the reading test
  // covers both. Group T follows to show that reading stops at the end of S.
  void SetUp() override {
    path_ = dir_.file("lasten.txt");
    std::FILE* f = std::fopen(path_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("#S Schnittgroessen\n 1 2 3 LK 1\n4,5;5 6 LK 2\n#T\n 9 9 9\n", f);
    std::fclose(f);
  }
  // Called by each test rather than by SetUp, because the scripts contain paths known only after
  // SetUp. Messages of earlier tests are dropped.
  void Open(const std::string& script) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    g_messages.clear();
    Set_Message_Box_Back_End(Remember_Message);
  }
  void TearDown() override {
    Set_Message_Box_Back_End(nullptr);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }
  // The sizes must match the callers' arrays: 30 doubles and ten texts of 20 characters.
  int Read_Group_S(double* values, char* texts, int* rows) {
    return Read_Control_Word_Data(values, rows, 3, 3, 10, texts, 20, 'S');
  }

  testing_support::TempDir dir_;
  std::string path_;
};

TEST_F(DataFileDialog, TypedNameReadsTheGroup) {
  Open("click 200 247\ntype " + path_ +
       "   \nkey Enter\nmove 300 300\npng /tmp/tabed_dlg.png\nclick 510 285\n");
  double values[30] = {};
  char texts[10][20] = {};
  int rows = 0;
  EXPECT_EQ(Read_Group_S(values, texts[0], &rows), 1);
  ASSERT_EQ(rows, 2);
  // Index 3 is the first value of the second row, where "4,5" is read as 4.5.
  EXPECT_DOUBLE_EQ(values[3], 4.5);
  EXPECT_DOUBLE_EQ(values[5], 6.0);
  EXPECT_STREQ(texts[0], "LK 1");
  EXPECT_STREQ(texts[1], "LK 2");
  EXPECT_TRUE(g_messages.empty());
}

TEST_F(DataFileDialog, ChosenNameIsKeptForTheNextCall) {
  // The second dialog shows the name chosen in the first: OK opens the same file again.
  Open("choose " + path_ + "\nclick 508 247\nclick 510 285\nclick 510 285\n");
  // Uses up the first three clicks, browse and OK, leaving the last OK for the second call.
  std::FILE* first = Ask_Data_File(0);
  ASSERT_NE(first, nullptr);
  std::fclose(first);
  std::FILE* second = Ask_Data_File(0);
  ASSERT_NE(second, nullptr);
  char line[40] = {};
  EXPECT_NE(std::fgets(line, sizeof line, second), nullptr);
  EXPECT_STREQ(line, "#S Schnittgroessen\n");
  std::fclose(second);
}

TEST_F(DataFileDialog, CancelGivesNoFileAndLeavesTheRows) {
  Open("click 127 285\n");
  double values[30] = {};
  // A start value other than 0 shows that cancelling leaves the count untouched.
  int rows = 7;
  EXPECT_EQ(Read_Group_S(values, nullptr, &rows), 1);
  EXPECT_EQ(rows, 7);
}

TEST_F(DataFileDialog, NameThatCannotBeOpenedIsReported) {
  const std::string missing = dir_.file("fehlt.txt");
  Open("click 200 247\ntype " + missing + "\nkey Enter\nclick 510 285\n");
  EXPECT_EQ(Ask_Data_File(0), nullptr);
  ASSERT_EQ(g_messages.size(), 1u);
  // The expected text is converted because the box lines arrive in code page 850.
  EXPECT_EQ(g_messages[0],
            Utf8_To_Cp850("Die Datei: " + missing + " kann nicht geöffnet werden."));
}

// Runs without the fixture, so no screen has been opened for it.
TEST(DataFileDialogWithoutScreen, GivesNoFile) { EXPECT_EQ(Ask_Data_File(1), nullptr); }

}  // namespace
