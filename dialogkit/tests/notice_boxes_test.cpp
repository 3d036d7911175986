// The message window on a kit page, and collected messages shown in notice boxes, message boxes,
// questions, on standard output and in the print list.
#include "dialogkit/notice_boxes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "dialogkit/message_window.h"
#include "dialogkit/tests/kit_view_fixture.h"
#include "dialogkit/tests/message_recorder.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

class MessageWindow : public KitView {
 protected:
  void SetUp() override {
    KitView::SetUp();
    Record_Message_Boxes();
  }
  void TearDown() override {
    Stop_Recording_Message_Boxes();
    KitView::TearDown();
  }
};

TEST_F(MessageWindow, PrefixCodesSetFontAndLineStep) {
  Set_Message_Mode(4);
  Output_Message("%s", "^b^2Titel\n");
  Output_Message("%s", "zweite Zeile");
  Output_Message("%s", "^pklein");
  const auto texts = Items(kViewText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text, "Titel");  // the line end is not drawn
  EXPECT_EQ(texts[0]->style, 1);       // 0x11000: bold
  EXPECT_EQ(texts[0]->x1, 15);
  EXPECT_EQ(texts[0]->y1, 20);
  EXPECT_EQ(texts[1]->y1, 28);         // ^2: eight pixels lower
  EXPECT_EQ(texts[2]->y1, 44);
  EXPECT_EQ(texts[2]->font, 0);        // ^p: 4096 toggled off
  int x = 0, y = 0;
  Get_Message_Window_Position(&x, &y);
  EXPECT_EQ(y, 60);
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(MessageWindow, MarkupSegmentsOfALine) {
  const int page = Get_Page_Text_Colour();
  _Draw_Markup_Line(10, 30, "a \xCE" "C230 rot\xCE" "r b\xCE" "Bfett\xCE" "r\xCE" "ixy\xCE" "rz");
  const auto texts = Items(kViewText);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0]->text, "a ");
  EXPECT_EQ(texts[1]->text, "rot");
  EXPECT_EQ(texts[1]->colour, 230);
  EXPECT_EQ(texts[1]->x1, 10 + Label_Width("a ", 4096));
  EXPECT_EQ(texts[2]->text, " b");  // on behind the closing letter
  EXPECT_EQ(texts[2]->colour, page);
  EXPECT_EQ(texts[3]->text, "fett");
  EXPECT_EQ(texts[3]->style, 2);  // the strong shadow
  EXPECT_EQ(texts[4]->text, "z");  // an index segment draws nothing
  EXPECT_EQ(Get_Page_Text_Colour(), page);
  // A blank between the letter and the number: the number is drawn as text.
  Clear_Scroll_View(view_);
  _Draw_Markup_Line(10, 30, "\xCE" "C 230 Wort\xCE" "r");
  ASSERT_EQ(Items(kViewText).size(), 1u);
  EXPECT_EQ(Items(kViewText)[0]->text, "230 Wort");
}

TEST_F(MessageWindow, OutsideAPageTheLineGoesToABox) {
  Kit_Page.view = -1;
  Set_Message_Mode(4);
  Output_Message("%s", "^bSpeicher nicht aussreichend!");
  EXPECT_EQ(g_boxes, std::vector<std::string>{"Speicher nicht aussreichend!"});
}

class NoticeBoxes : public ::testing::Test {
 protected:
  void Open(const std::string& script, bool record = true) {
    Open_Kit_Screen(script);
    if (record) {
      Record_Message_Boxes();
    } else {  // the screen's boxes: questions answered by the script
      Messages_On();
      Set_Message_Mode(0);
    }
    category_ = Open_Message_Category();
    ASSERT_GE(category_, 0);
    Set_Message_Category_Title(category_, "Hinweise");
  }
  void Collect(const char* line) { Collect_Message("%s", line); }
  void TearDown() override {
    for (int i = 0; i < 10; ++i) Close_Message_Category(i);
    Messages_On();
    Stop_Recording_Message_Boxes();
    Close_Kit_Screen();
  }
  int category_ = -1;
};

TEST_F(NoticeBoxes, CategoriesOpenSelectAndTitle) {
  Open("");
  for (int i = 1; i < 10; ++i) EXPECT_EQ(Open_Message_Category(), i);
  EXPECT_EQ(Open_Message_Category(), -1);  // the eleventh
  EXPECT_EQ(Select_Message_Category(10), 2);
  EXPECT_EQ(Set_Message_Category_Title(10, "x"), 2);
  Close_Message_Category(5);
  EXPECT_EQ(Select_Message_Category(5), 1);
  EXPECT_EQ(Set_Message_Category_Title(5, "x"), 1);
}

TEST_F(NoticeBoxes, EmptyNoticePageAndItsCheckBox) {
  Open("");
  EXPECT_EQ(Show_Notice_Box(category_, 4), 0);  // the end of input closes it
  EXPECT_EQ(_Last_Notice_Layout().width, 40);
  EXPECT_EQ(_Last_Notice_Layout().height, 50);
  EXPECT_EQ(Get_Message_Mode(), 4);  // stays
  EXPECT_EQ(Show_Notice_Box_Opt_Out(), 1);
  EXPECT_EQ(_Last_Notice_Layout().height, 70);
  EXPECT_EQ(_Last_Notice_Layout().check_x, -103);  // (40 - 245) / 2, half away from zero
  EXPECT_EQ(_Last_Notice_Layout().check_y, 45);
}

TEST_F(NoticeBoxes, TickingTheOptOutAndAWideLine) {
  // A line wider than 760 pixels: a page of 800 with a horizontal slider, the sheet held on the
  // screen at (8, 159)-(632, 320); the check box at page x 278, y 61 (screen 294, 261); "Weiter"
  // at (270, 291).
  Open("click 334 256\nclick 280 296\n");
  Collect(std::string(160, 'w').c_str());
  EXPECT_EQ(Show_Notice_Box_Opt_Out(), 0);
  EXPECT_EQ(_Last_Notice_Layout().width, 800);
  EXPECT_EQ(_Last_Notice_Layout().horizontal_slider, 1);
  EXPECT_EQ(_Last_Notice_Layout().check_x, 278);
  EXPECT_EQ(Headless_Commands_Left(), 0);
}

TEST_F(NoticeBoxes, OtherModes) {
  Open("");
  Collect("^bFEHLER: Blech zu dünn!"_cp);
  Collect("Zeile zwei");
  Set_Message_Category_Symbol(category_, 3);
  CaptureStdout();
  Show_Notice_Box(category_, 1);
  EXPECT_EQ(GetCapturedStdout(), "FEHLER: Blech zu dünn!\n\nZeile zwei\n\n");
  EXPECT_EQ(Get_Message_Mode(), 1);
  Show_Notice_Box(category_, 2);
  EXPECT_EQ(g_boxes, std::vector<std::string>{"FEHLER: Blech zu dünn!"_cp "Zeile zwei"});
  EXPECT_EQ(Get_Message_Mode(), 2);  // collect mode stays
  Collect("noch eine");
  EXPECT_EQ(Count_Current_Messages(), 3);
}

TEST_F(NoticeBoxes, QuestionsAndMessagesOff) {
  Open("answer yes\n", false);
  Collect("Weiter rechnen?");
  Set_Message_Mode(1);
  EXPECT_EQ(Ask_Yes_No_One(), 0);  // standard output: no box
  Set_Message_Mode(0);
  EXPECT_NE(Ask_Yes_No_Zero(), 0);  // the script's answer
  Messages_Off();
  EXPECT_EQ(Ask_Yes_No(1), 0);
  EXPECT_EQ(Show_Notice_Box_With_Check("merken"), 0);
  EXPECT_EQ(Show_Notice_Box_Opt_Out(), 1);
  EXPECT_EQ(Show_Current_Messages(0), 0);
  EXPECT_EQ(Count_Current_Messages(), 1);  // the categories work as usual
  EXPECT_EQ(Headless_Unanswered_Questions(), 0);
}

TEST_F(NoticeBoxes, PrintedAsAFramedList) {
  Open("");
  Collect("^bHINWEIS: erste Zeile.");
  Collect("zweite Zeile");
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Print_Current_Messages(f);
  std::rewind(f);
  std::string written;
  for (int c; (c = std::fgetc(f)) != EOF;) written += static_cast<char>(c);
  std::fclose(f);
  EXPECT_TRUE(testing_support::Matches_Golden_Path(written, testing_support::Test_Data_Path("tests/golden/notice_list.qlt")));
}

double g_notice_difference = -2;
void Compare_Notice_Box() {
  if (g_notice_difference == -2)
    g_notice_difference =
        Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/notice_box.png"), 48);
}

TEST_F(NoticeBoxes, PictureOfANoticeBox) {
  // The comparison runs as the sheet editor's idle function while the open box waits.
  Open("wait 150\n");
  Set_Message_Category_Title(category_, "Eingabe prüfen"_cp);
  Collect("^bWARNUNG: Steife zu schwach!");
  Collect("Blechdicke \xCE" "C12 4 mm\xCE" "r ist zu klein");
  Collect(std::string(44, 'x').c_str());
  Define_Call_Allways_Function(Compare_Notice_Box);
  Activate_Call_Allways_Function(1);
  EXPECT_EQ(Show_Notice_Box_With_Check("nicht mehr zeigen"), 0);
  Activate_Call_Allways_Function(0);
  Define_Call_Allways_Function(nullptr);
  EXPECT_GE(g_notice_difference, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(g_notice_difference, 0.01);
}

}  // namespace
