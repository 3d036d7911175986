#include "platform/zuzivazevu/message_box.h"

#include "codepage/codepage.h"

#include <gtest/gtest.h>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"

#include <string>
#include <vector>

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

struct ShownBox {
  std::string title;
  std::vector<std::string> lines;
  int question;
  int default_answer;
  int symbol;
};

std::vector<ShownBox> g_shown;
int g_answer = 0;

int Recording_Back_End(const MessageBoxContent& box) {
  ShownBox shown{box.title, {}, box.question, box.default_answer, box.symbol};
  for (int i = 0; i < box.line_count; ++i) shown.lines.emplace_back(box.lines[i]);
  g_shown.push_back(shown);
  return g_answer;
}

class MessageBox : public ::testing::Test {
 protected:
  void SetUp() override { g_shown.clear(); }
  void TearDown() override { Set_Message_Box_Back_End(nullptr); }
};

TEST_F(MessageBox, WithoutScreenTheTextGoesToStandardOutputAsUtf8) {
  CaptureStdout();
  PrintMessage("Fehler in Zeile %d: %s"_cp, 12, "Trägerhöhe"_cp);
  Init_Message();
  Set_Message_Title("Installationsproblem");
  Fill_Message("Das KVX-Werkzeug");
  Fill_Message("- MIRALUX -");
  Fill_Message("ist nicht installiert!");
  EXPECT_EQ(Draw_Message(), 0);
  Init_Message();  // a new box has no title and no lines of the old one
  Fill_Message("Die Sitzung muß leider abgebrochen werden."_cp);
  Draw_Message();
  EXPECT_EQ(GetCapturedStdout(),
            "Fehler in Zeile 12: Trägerhöhe\n"
            "Installationsproblem\nDas KVX-Werkzeug\n- MIRALUX -\nist nicht installiert!\n"
            "Die Sitzung muß leider abgebrochen werden.\n");
}

TEST_F(MessageBox, QuestionWithoutScreenIsAnsweredNo) {
  CaptureStdout();
  Init_Message();
  Fill_Message("@Aktuelle Bearbeitung abbrechen?");
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_EQ(GetCapturedStdout(), "@Aktuelle Bearbeitung abbrechen?\n");
}

TEST_F(MessageBox, BackEndShowsTheBoxAndGivesTheAnswer) {
  Set_Message_Box_Back_End(Recording_Back_End);
  CaptureStdout();
  Init_Message();
  Set_Message_Title("Frage");
  Fill_Message("Gleiches Bauteil");
  Fill_Message("wie zuvor?");
  g_answer = 1;
  EXPECT_EQ(Answer_is_Yes(1), 1);
  g_answer = 7;
  EXPECT_EQ(Draw_Message(), 7);
  PrintMessage("%s", "eine Zeile");
  EXPECT_EQ(GetCapturedStdout(), "");  // the back-end showed them all

  ASSERT_EQ(g_shown.size(), 3u);
  EXPECT_EQ(g_shown[0].title, "Frage");
  EXPECT_EQ(g_shown[0].lines, (std::vector<std::string>{"Gleiches Bauteil", "wie zuvor?"}));
  EXPECT_EQ(g_shown[0].question, 1);
  EXPECT_EQ(g_shown[0].default_answer, 1);
  EXPECT_EQ(g_shown[1].question, 0);
  EXPECT_EQ(g_shown[2].title, "");
  EXPECT_EQ(g_shown[2].lines, std::vector<std::string>{"eine Zeile"});
}

TEST_F(MessageBox, LongTextsAreShownWhole) {
  Set_Message_Box_Back_End(Recording_Back_End);
  const std::string long_text(5000, 'x');
  PrintMessage("%s", long_text.c_str());
  Init_Message();
  const std::string line(400, 'y');
  for (int i = 0; i < 100; ++i) Fill_Message(line.c_str());  // beyond the fixed arena
  Draw_Message();
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_EQ(g_shown[0].lines[0], long_text);
  ASSERT_EQ(g_shown[1].lines.size(), 100u);
  EXPECT_EQ(g_shown[1].lines[99], line);
}

TEST_F(MessageBox, TheSymbolGoesWithTheNextBoxOnly) {
  EXPECT_EQ(Message_Box_Back_End_Installed(), 0);
  Set_Message_Box_Back_End(Recording_Back_End);
  EXPECT_EQ(Message_Box_Back_End_Installed(), 1);
  g_answer = 1;
  Init_Message();
  Fill_Message("Laden?");
  Set_Message_Symbol(3, 1, 0, 0);
  EXPECT_EQ(Answer_is_Yes(1), 1);
  Draw_Message();
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_EQ(g_shown[0].symbol, 3);
  EXPECT_EQ(g_shown[1].symbol, 0);
  g_answer = 0;
}

TEST_F(MessageBox, AWaitBoxIsShownWithoutWaitingAndRemovedAgain) {
  // Without a screen its lines go to standard output, and no back-end is asked.
  Set_Message_Box_Back_End(Recording_Back_End);
  CaptureStdout();
  Init_Message();
  Fill_Message("    Warte auf");
  Fill_Message("    Z7-PLAX");
  Set_Message_Symbol(4, 1, 10, 10);
  Show_Message();
  Quit_Message();
  EXPECT_EQ(GetCapturedStdout(), "    Warte auf\n    Z7-PLAX\n");
  EXPECT_TRUE(g_shown.empty());
  Set_Message_Box_Back_End(nullptr);

  // On the screen the box covers the middle until it is quit.
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(320, 200, "", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  pxFgc(Nearest_RGB_Color(0, 0, 255));
  pxRect(0, 0, 319, 199);
  Show_Message();
  EXPECT_NE(Screen_Pixel(160, 100), 0x0000FFu);
  EXPECT_EQ(Screen_Pixel(5, 5), 0x0000FFu);
  Quit_Message();
  EXPECT_EQ(Screen_Pixel(160, 100), 0x0000FFu);
  Quit_Message();  // nothing shown: nothing happens
  Exit_Grafik_Mode();
}

}  // namespace
