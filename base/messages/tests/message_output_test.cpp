/*
 * Tests the message output through its public functions. A recording back end appends the text of
 * each message box to g_boxes, and standard output is captured, so a test can see where a message
 * went and how it was cut. The fixture resets switches, mode and back end around every test,
 * because the message unit keeps them, like its categories, in globals that outlive a single test.
 */
#include "base/messages/message_output.h"

#include "codepage/codepage.h"
#include "platform/zuzivazevu/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

std::vector<std::string> g_boxes;

int Recording_Back_End(const MessageBoxContent& box) {
  // The lines of a box are joined without a separator, so the expected texts compare as one
  // string.
  std::string text;
  for (int i = 0; i < box.line_count; ++i) text += box.lines[i];
  g_boxes.push_back(text);
  return 0;
}

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    g_boxes.clear();
    Set_Message_Box_Back_End(Recording_Back_End);
    Messages_On();
    Set_Message_Stdout_Override(0);
    Set_Message_Mode(0);
  }
  void TearDown() override {
    // Closing passes over free categories, so all ten indices can be tried. It also makes the
    // first opening in the next test give index 0 again.
    for (int i = 0; i < 10; ++i) Close_Message_Category(i);
    Set_Message_Box_Back_End(nullptr);
    Messages_On();
    Set_Message_Stdout_Override(0);
    Set_Message_Mode(0);
  }
};

TEST_F(Messages, EachModeDeliversItsWay) {
  struct Case {
    int mode;
    const char* on_stdout;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {0, "", {"Träger 3 zu schwach"_cp}},
      {1, "Träger 3 zu schwach\n", {}},
      {2, "", {}},  // no category is open: dropped
      {3, "", {}},
      {7, "", {"Träger 3 zu schwach"_cp}},  // any other mode is a box
      {-1, "", {"Träger 3 zu schwach"_cp}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    g_boxes.clear();
    Set_Message_Mode(c.mode);
    CaptureStdout();
    // The leading codes must be gone on standard output and in the box alike, and the 3 shows that
    // the arguments reach the formatting.
    EXPECT_EQ(Output_Message("^b^pTräger %d zu schwach"_cp, 3), 0);
    EXPECT_EQ(GetCapturedStdout(), c.on_stdout);
    EXPECT_EQ(g_boxes, c.boxes);
  }
}

TEST_F(Messages, TextsAreCutAt500Characters) {
  const std::string long_text(600, 'x');
  Output_Message("%s", long_text.c_str());
  Output_Message_In_Mode(0, "%s", long_text.c_str());
  Collect_Message("%s", long_text.c_str());
  // Two boxes from three calls: no category is open, so the collected message is dropped.
  ASSERT_EQ(g_boxes.size(), 2u);
  EXPECT_EQ(g_boxes[0], std::string(500, 'x'));
  EXPECT_EQ(g_boxes[1], std::string(500, 'x'));

  // A prefix line holds at most 499 characters, the codes included.
  g_boxes.clear();
  Output_Error_Message("%s", long_text.c_str());
  ASSERT_EQ(g_boxes.size(), 1u);
  // "^bFEHLER: " takes 10 of the 499 characters, which leaves 489 for the message and no room for
  // the closing "!"; the box then skips the two code characters.
  EXPECT_EQ(g_boxes[0], "FEHLER: " + std::string(499 - 10, 'x'));
}

TEST_F(Messages, SwitchedOffOrEmptyNothingIsShown) {
  Messages_Off();
  for (int mode : {0, 1}) {
    Set_Message_Mode(mode);
    CaptureStdout();
    Output_Message("Meldung");
    // Naming a mode does not override the switch: while messages are off, this call prints nothing
    // either.
    Output_Message_In_Mode(1, "Meldung");
    Output_Hint_Message("Meldung");
    Output_Warning_Message_In_Mode(0, "Meldung");
    EXPECT_EQ(GetCapturedStdout(), "");
  }
  EXPECT_TRUE(g_boxes.empty());

  Messages_On();
  Set_Message_Mode(1);
  CaptureStdout();
  const char* empty = "";  // through a variable: the compiler refuses an empty literal format
  Output_Message(empty, 0);
  Output_Message(nullptr);
  Output_Message_In_Mode(0, empty, 0);
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Messages, StdoutOverrideTurnsBoxesIntoLinesForGood) {
  Set_Message_Stdout_Override(1);
  CaptureStdout();
  Output_Message("%s", "Speicher nicht aussreichend!"_cp);
  Set_Message_Stdout_Override(0);
  Output_Message("danach");  // the mode stays 1
  Set_Message_Stdout_Override(1);
  Set_Message_Mode(3);
  Output_Message("verworfen");  // modes 2 and 3 are not affected
  EXPECT_EQ(GetCapturedStdout(), "Speicher nicht aussreichend!\ndanach\n");
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Messages, InModeRestoresTheModeInForce) {
  Set_Message_Mode(3);
  CaptureStdout();
  Output_Message_In_Mode(1, "Zeile %d", 1);
  Output_Message("verworfen");
  Output_Warning_Message_In_Mode(1, "Wert %s", "fehlt");
  Output_Hint_Message_In_Mode(-1, "verworfen");  // negative: the current mode (3)
  Output_Error_Message_In_Mode(0, "Abbruch");
  // Dropped again, which shows that mode 3 came back after the box in mode 0.
  Output_Message("verworfen");
  EXPECT_EQ(GetCapturedStdout(), "Zeile 1\nWARNUNG: Wert fehlt!\n");
  EXPECT_EQ(g_boxes, std::vector<std::string>{"FEHLER: Abbruch!"});
}

TEST_F(Messages, CollectingKeepsOutRepeats) {
  Collect_Message("%s", "vor dem Öffnen"_cp);  // dropped: category 0 is free
  EXPECT_EQ(Count_Current_Messages(), 0);

  const int category = Open_Message_Category();
  ASSERT_EQ(category, 0);
  Collect_Message("ab");
  Collect_Message("ab");  // two characters: collected every time
  Collect_Message("%s", "Träger zu schwach!"_cp);  // 18 characters
  Collect_Message("%s", "Träger zu schwach"_cp);   // its first 17: a repeat
  Collect_Message("%s", "Träger zu schwach!!"_cp); // longer: new
  // Four lines: "ab" twice, the text of 18 characters and the one of 19. The last differs from the
  // stored 18 characters at index 18, where their line end stands.
  EXPECT_EQ(Count_Category_Messages(category), 4);

  // A collected line keeps 498 characters of its message and the line end.
  const std::string long_text(600, 'z');
  Collect_Message("%s", long_text.c_str());
  Collect_Message("%s", std::string(498, 'z').c_str());  // a repeat
  Collect_Message("%s", std::string(499, 'z').c_str());  // meets the line end: new
  // Formatting cuts the 600 characters to 500 and the slot keeps 498, so the first and third of
  // these calls add a line: 4 + 2 = 6.
  EXPECT_EQ(Count_Category_Messages(category), 6);

  // The prefix codes stay in the collected line.
  Output_Hint_Message_In_Mode(2, "Nachweis %d", 1);
  // Equals the hint stored just before, prefix and full stop included, so only that hint counts: 6
  // + 1 = 7.
  Collect_Message("^bHINWEIS: Nachweis 1.");
  EXPECT_EQ(Count_Current_Messages(), 7);

  for (int i = 0; i < 20; ++i) Collect_Message("Zeile %02d", i);  // grows by 10 slots at a time
  // The 7 + 20 = 27 lines take three growths, to 10, 20 and 30 slots.
  EXPECT_EQ(Count_Current_Messages(), 27);
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Messages, CategoriesOpenSelectAndClose) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Open_Message_Category(), i);
  EXPECT_EQ(Open_Message_Category(), -1);
  EXPECT_EQ(Select_Message_Category(3), 0);
  // Refused selections leave category 3 current, which the message collected below depends on.
  EXPECT_EQ(Select_Message_Category(10), 2);
  EXPECT_EQ(Select_Message_Category(-1), 2);
  EXPECT_EQ(Set_Message_Category_Title(3, "Hinweise"), 0);
  EXPECT_EQ(Set_Message_Category_Title(12, "Hinweise"), 2);

  Set_Message_Mode(2);
  Output_Message("in Kategorie drei");
  EXPECT_EQ(Count_Category_Messages(3), 1);
  EXPECT_EQ(Count_Category_Messages(9), 0);

  Close_Message_Category(3);
  EXPECT_EQ(Count_Category_Messages(3), 0);
  EXPECT_EQ(Select_Message_Category(3), 1);
  EXPECT_EQ(Set_Message_Category_Title(3, "x"), 1);
  Output_Message("verworfen");  // the current category 3 is free now
  EXPECT_EQ(Open_Message_Category(), 3);  // the lowest free one, empty again
  EXPECT_EQ(Count_Category_Messages(3), 0);
  EXPECT_EQ(Count_Category_Messages(99), 0);
}

}  // namespace
