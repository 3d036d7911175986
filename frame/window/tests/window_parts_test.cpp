// The parts of the main window: screen and text routines, the button bar, the wrapped user text,
// the print options dialog and the annex sheets.
#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "position/print_options.h"
#include "position/wrapped_text.h"
#include "frame/window/button_bar.h"
#include "frame/window/print_options_dialog.h"
#include "frame/window/register_pages.h"
#include "frame/window/screen_routines.h"
#include "nad/sets/active_set.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class Screen : public testing::Test {
 protected:
  void Open(const std::string& script) {
    setenv("EXEC", DETAILS_ENV_DIR, 1);  // the pictures
    setenv("DATA", DETAILS_ENV_DIR, 1);
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(800, 600, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
  }
  void TearDown() override {
    Delete_All_Scroll_Views();
    Exit_Prop_Sheets();
    if (Grafik_Mode_Active()) Exit_Grafik_Mode();
  }
};

TEST(ScreenRoutines, PickTestFileNamesAndConversions) {
  Set_Pick_Tolerance(3);
  EXPECT_EQ(Is_Near_Segment(0, 10, 100, 10, 50, 13), 1);
  EXPECT_EQ(Is_Near_Segment(0, 10, 100, 10, 50, 14), 0);
  EXPECT_EQ(Is_Near_Segment(5, 5, 5, 5, 5, 5), 0);  // a segment of length 0
  EXPECT_EQ(Check_File_Name("..a", 0), 1);
  EXPECT_EQ(Check_File_Name("..", 0), 0);
  EXPECT_EQ(Check_File_Name("a:b", 0), 0);
  EXPECT_EQ(Sign_Of(0.0), 1);
  EXPECT_EQ(Sign_Of(-0.5), -1);

  const std::string umlauts(600, static_cast<char>(132));  // ä
  const std::string html = To_Html_Entities(umlauts.c_str());
  EXPECT_EQ(html.size(), 84u * 6u);
  EXPECT_STREQ(To_Codepage_1252(To_Codepage_850("\xC4\xDF")), "\xC4\xDF");
  EXPECT_STREQ(To_Codepage_850("\xFC"), "\x81");
  char text[] = "a b?c";
  EXPECT_EQ(Blanks_To_Question_Marks(text), 5);
  EXPECT_STREQ(text, "a?b?c");
  EXPECT_STREQ(Apostrophes_To_Accents("a'b"), "a\xB4" "b");
}

TEST_F(Screen, ProgressBarsHaveSixSlots) {
  Open("");
  int slots[6];
  for (int& s : slots) s = Create_Progress_Bar(100, 100, 200, 0);
  EXPECT_EQ(slots[5], 5);
  EXPECT_EQ(Create_Progress_Bar(100, 100, 200, 0), -1);
  Set_Progress(0, 1.5);   // held at the full length
  Set_Progress(0, -0.2);  // and at none
  for (int s : slots) Remove_Progress_Bar(s);
  EXPECT_EQ(Create_Progress_Bar(100, 100, 200, 1), 0);
  Remove_Progress_Bar(0);
}

TEST_F(Screen, ButtonBarGivesTheClickedEnabledButtonOnly) {
  ButtonBarItem items[2];
  for (int i = 0; i < 2; ++i) {
    items[i].width = 40;
    items[i].height = 30;
    items[i].x_offset = 10 + 50 * i;
    items[i].y_offset = 5;
    items[i].id = i + 1;
  }
  items[1].enabled = 0;
  ButtonBar bar;
  bar.count = 2;
  bar.x1 = 100;
  bar.y1 = 100;
  bar.x2 = 220;
  bar.y2 = 140;
  bar.picture_file = "Buttons.bmp";
  bar.items = items;
  Open("click 130 120\nclick 180 120\n");
  M_XPOS = 130;
  M_YPOS = 120;
  EXPECT_EQ(Run_Button_Bar(&bar), 1);
  M_XPOS = 180;
  M_YPOS = 120;
  EXPECT_EQ(Run_Button_Bar(&bar), 0);  // disabled
  M_XPOS = 10;
  M_YPOS = 10;
  M_LEFT = 0;
  EXPECT_EQ(Run_Button_Bar(&bar), 0);  // outside the bar
}

std::string Printed(const char* text) {
  std::FILE* f = std::tmpfile();
  Print_Wrapped_Text(f, text);
  std::fflush(f);
  std::rewind(f);
  std::string out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  std::fclose(f);
  return out;
}

TEST(WrappedText, EmptyLinesAndLongWords) {
  const std::string lines = Printed("A\n\nB");
  const std::size_t a = lines.find("A\n"), blank = lines.find(" \n", a), b = lines.find("B\n");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(blank, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  EXPECT_LT(a, blank);
  EXPECT_LT(blank, b);
  EXPECT_TRUE(Printed("").empty());
  // A word wider than the limit is cut at the limit into lines of their own.
  const std::string word(300, 'W');
  const std::string cut = Printed(word.c_str());
  std::size_t w_lines = 0;
  for (std::size_t at = cut.find('W'); at != std::string::npos; at = cut.find('W', cut.find('\n', at)))
    ++w_lines;
  EXPECT_GT(w_lines, 1u);
}

TEST(PrefaceWrap, LongLinesAreSplitAtBlanksWithinTheirFirst110Characters) {
  std::string words;
  while (words.size() < 250) words += "abcdefghi ";
  words.resize(250);
  words += "\n";
  std::string text = words;
  Wrap_Preface_Lines(text.data());
  std::size_t start = 0;
  int count = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    EXPECT_LE(end - start, 110u);
    start = end + 1;
    ++count;
  }
  EXPECT_GE(count, 3);
  std::string solid = std::string(250, 'x') + "\n";
  EXPECT_EQ(Wrap_Preface_Lines(solid.data()), 1);
}

TEST_F(Screen, PrintOptionsDialogKeepsTheTabularChoice) {
  for (int stored : {-3, 0, 1}) {
    Open("");
    PrintOptions options{};
    Default_Print_Options(&options);
    options.result_detail = kResultTabular;
    options.tabular_detail = stored;
    EXPECT_EQ(Print_Options_Dialog(&options), 0);
    EXPECT_EQ(options.tabular_detail, stored);
    Default_Print_Options(&options);
    TearDown();
  }
}

TEST_F(Screen, PrintOptionsDialogChoosesNoDetailedOutput) {
  // Frame 370 x 585 centred on 800 x 600: left 215, top 8; the view starts at (225, 50). The
  // radio "keine detaillierte Ausgabe" stands at content (75, 346); OK at (right - 40, bottom - 29).
  Open("click 302 392\nclick 549 575\n");
  PrintOptions options{};
  Default_Print_Options(&options);
  options.result_detail = kResultTabular;
  options.tabular_detail = -3;
  Print_Options_Dialog(&options);
  EXPECT_EQ(options.tabular_detail, 0);
  Default_Print_Options(&options);
}

TEST_F(Screen, AnnexSheetsEndWithoutAChoiceAsTheyWere) {
  Open("");
  const std::string before = Get_Active_NAD_Name();
  Run_NAD_Selection_Sheet();
  EXPECT_EQ(before, Get_Active_NAD_Name());
  EXPECT_EQ(Run_NAD_Warning_Sheet("Verschwunden", "Deutschland"), 0);
}

TEST_F(Screen, UtilisationTextsOfTheLoadPages) {
  Open("");
  int colour = 0;
  EXPECT_STREQ(Utilisation_Text(1.2, &colour), "1.200  > 1  nicht ok !!");
  EXPECT_STREQ(Utilisation_Text(0.5, &colour), "0.500  \xF3 1  ok");
  EXPECT_STREQ(Utilisation_Text(1234, &colour), "XXXXXX");
}

}  // namespace
