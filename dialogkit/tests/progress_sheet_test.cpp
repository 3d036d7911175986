// The progress sheet and the wait box on the headless screen.
#include "dialogkit/progress_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/tests/kit_view_fixture.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/graphics.h"
#include "testing/golden.h"

namespace {

// Drives the progress sheet and the wait box on a headless screen and checks what they show. SetUp
// opens the screen and resets state that outlives a sheet; TearDown closes both windows before the
// screen goes. The tests fill record_, hand its address to the sheet and read the result back from
// the view's item list through Frame and Texts, from a single pixel or from a reference picture.
class Progress : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("EXEC", DETAILS_ENV_DIR, 1);  // the animation's pictures
    Open_Kit_Screen("");
    Messages_On();
    // The centre outlives a closed sheet, so it is dropped here; otherwise the frames of one test
    // would depend on the tests run before it.
    _Forget_Progress_Centre();
  }
  void TearDown() override {
    Close_Progress_Sheet();
    Close_Wait_Box();
    // WaitBoxStripAndClosing ends with messages off; this turns them on again for the next test.
    Messages_On();
    Close_Kit_Screen();
  }
  // The sheet frame from its view, which lies 14 pixels inside (42 below the top).
  static std::vector<int> Frame() {
    const ScrollViewSlot* s = Scroll_View_Slot(_Progress_View());
    if (!s) return {};
    return {s->x1 - 14, s->y1 - 42, s->x2 + 14, s->y2 + 14};
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const ViewItem* i = Scroll_View_Slot(_Progress_View())->first_item; i; i = i->next)
      if (i->kind == kViewText) texts.push_back(i->text);
    return texts;
  }
  // The sheet goes on using this record after it has opened: CountsTextsAndTheBar changes
  // upper_bound later and the sheet shows it. The record must therefore outlive the sheet.
  ProgressRecord record_{};
};

TEST_F(Progress, SheetSizes) {
  struct Case {
    int width, rows;
    std::vector<int> frame;
  } cases[] = {
      {-1, 0, {213, 204, 426, 276}},    // 214 x 73
      {100, 0, {213, 204, 426, 276}},
      {300, 2, {163, 156, 476, 324}},
      {1000, 5, {15, 84, 624, 396}},    // 610 x 313
  };
  // The outer width is the record width, held between 200 and 596, plus 14: 100 gives 214, 300
  // gives 314, 1000 gives 610. The height is 73 plus 48 per row, so five rows give 73 + 240 = 313.
  for (const Case& c : cases) {
    Init_Progress_Record(&record_, c.rows);
    record_.width = c.width;
    Open_Progress_Sheet(&record_);
    EXPECT_EQ(Frame(), c.frame) << c.width;
    EXPECT_EQ(Progress_Sheet_Is_Open(), 1);
    Close_Progress_Sheet();
    EXPECT_EQ(Progress_Sheet_Is_Open(), 0);
  }
  // Without a record width the rows are laid out on the sheet's width (200).
  Init_Progress_Record(&record_, 1);
  Open_Progress_Sheet(&record_);
  Set_Progress_Maximum(0, 2);
  int bar_frame = 0;
  for (const ViewItem* i = Scroll_View_Slot(_Progress_View())->first_item; i; i = i->next)
    if (i->kind == kViewFilledRectangle && std::min(i->x1, i->x2) == 20) bar_frame = std::max(i->x1, i->x2);
  EXPECT_EQ(bar_frame, 160);
  Close_Progress_Sheet();
  // Display off: nothing opens.
  Progress_Display_Off();
  Open_Progress_Sheet(&record_);
  EXPECT_EQ(Progress_Sheet_Is_Open(), 0);
  // TearDown leaves this switch alone, so it goes back on here; otherwise sheets in later tests
  // would not open.
  Progress_Display_On();
}

TEST_F(Progress, ASecondSheetOpensWhereTheFirstWasPut) {
  // A smaller screen keeps the remembered centre (320, 240): the sheet is moved in, and the next
  // one opens there.
  Init_Progress_Record(&record_, 0);
  Open_Progress_Sheet(&record_);
  Close_Progress_Sheet();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(400, 300, "", &error));
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  Init_RFont();
  Open_Progress_Sheet(&record_);
  const std::vector<int> first = Frame();
  ASSERT_EQ(first.size(), 4u);
  // Centred on x 320, the 214 pixels would span 213 to 426; the sheet is pushed left until it ends
  // on the last column, 399.
  EXPECT_EQ(first[2], 399);
  Close_Progress_Sheet();
  Open_Progress_Sheet(&record_);
  EXPECT_EQ(Frame(), first);
}

TEST_F(Progress, CountsTextsAndTheBar) {
  Init_Progress_Record(&record_, 2);
  record_.width = 300;
  Copy_String_Limited(record_.title, "Beulnachweis", sizeof record_.title);
  Copy_String_Limited(record_.rows[0].title, "Lastfälle"_cp, sizeof record_.rows[0].title);
  Copy_String_Limited(record_.rows[1].title, "Felder", sizeof record_.rows[1].title);
  Open_Progress_Sheet(&record_);
  Step_Progress(0);  // maximum 0: nothing
  EXPECT_EQ(Get_Progress_Count(0), 0);
  Set_Progress_Maximum(0, 10);
  for (int i = 0; i < 3; ++i) Step_Progress_With_Text(0, "LF 3");
  EXPECT_EQ(Get_Progress_Count(0), 3);
  EXPECT_EQ(Get_Progress_Count(7), -1);
  auto texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3 von 10"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "LF 3"), texts.end());
  // The fill starts at x 22, and y1 below 70 keeps to the first row. At 3 of 10 it covers 70.8 of
  // 236 pixels, and 92.8 rounds to 93.
  int bar_end = 0;
  for (const ViewItem* i = Scroll_View_Slot(_Progress_View())->first_item; i; i = i->next)
    if (i->kind == kViewFilledRectangle && i->y1 < 70 && i->x1 == 22) bar_end = std::max(bar_end, std::max(i->x1, i->x2));
  EXPECT_EQ(bar_end, 93);  // 22 + 0.3 x 236
  record_.rows[0].upper_bound = 1;
  // upper_bound was written straight into the record, so a redraw is needed to bring the new
  // wording into the view.
  Show_Progress();
  texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3 von maximal 10"), texts.end());
  // A reset row is grey, without its texts.
  Set_Progress_Maximum(1, 4);
  Step_Progress(1);
  Reset_Progress_Row(1);
  texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("1 von 4")), 0);
  Layout_Scroll_View(_Progress_View());
  const double d = Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/progress_sheet.png"), 48);
  EXPECT_GE(d, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(d, 0.01);
}

TEST_F(Progress, WaitBoxStripAndClosing) {
  Update_Wait_Box("%s", "vorher");
  EXPECT_EQ(Wait_Box_Is_Shown(), 0);
  Show_Wait_Box_Printf("Feld %d", 3);
  EXPECT_EQ(Wait_Box_Is_Shown(), 1);
  std::uint32_t strip = 0;
  {
    const ScreenLock lock;
    strip = Screen_Pixel(190, 288);
  }
  int r = 0, g = 0, b = 0;
  pxQCR(GetKVXColor(-1), &r, &g, &b);
  // The pixel is packed as 0xRRGGBB, so the queried colour parts are shifted into the same order.
  EXPECT_EQ(strip, static_cast<std::uint32_t>(r << 16 | g << 8 | b));
  Update_Wait_Box("Feld %d", 4);
  EXPECT_EQ(Wait_Box_Is_Shown(), 1);
  // Closed while messages are off: the box goes and the animation stops.
  Messages_Off();
  Close_Wait_Box();
  EXPECT_EQ(Wait_Box_Is_Shown(), 0);
  Show_Wait_Box_Printf("%s", "aus");  // messages off: no box
  EXPECT_EQ(Wait_Box_Is_Shown(), 0);
}

}  // namespace
