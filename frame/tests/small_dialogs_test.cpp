#include "frame/dialogs/small_dialogs.h"

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/widgets/tests/view_fixture.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(Clamps, CorrectTheValueInPlace) {
  struct Case {
    double* (*clamp)(double*);
    double in, out;
  } cases[] = {
      {Clamp_Zero_To_One, 1.2, 1}, {Clamp_Zero_To_One, -0.1, 0}, {Clamp_Zero_To_One, 0.4, 0.4},
      {Clamp_To_Absolute, -3, 3},  {Clamp_To_Absolute, 2, 2},    {Clamp_Not_Negative, -0.5, 0},
      {Clamp_Not_Negative, 7, 7},  {Clamp_At_Least_One, 0.2, 1}, {Clamp_At_Least_One, 3, 3},
  };
  for (const Case& c : cases) {
    double v = c.in;
    EXPECT_EQ(c.clamp(&v), &v);
    EXPECT_DOUBLE_EQ(v, c.out) << c.in;
  }
}

// A headless screen of 640 x 480 playing the script, for the modal dialogs.
class Dialogs : public testing::Test {
 protected:
  void Open(const std::string& script) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
  }
  void TearDown() override {
    Delete_All_Scroll_Views();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }
};

// The end question's sheet is 260 x 155 centred: break at (220, 288), OK at (399, 288); the radio
// button "beenden ohne zu speichern" left of the content point (40, 56), view origin (200, 202).
TEST_F(Dialogs, EndQuestionGivesTheChoiceOrMinusOne) {
  Open("click 225 293\nclick 404 293\nclick 235 253\nclick 404 293\n");
  EXPECT_EQ(End_Editing_Dialog(), -1);  // break
  EXPECT_EQ(End_Editing_Dialog(), 1);   // OK without a change
  EXPECT_EQ(End_Editing_Dialog(), 0);   // "beenden ohne zu speichern", OK
}

int painted_value = 0;
void Paint(int view, int x, int* y, const int* data) {
  Add_View_Text(view, x, *y, "Frage", 4096, 0, 0);
  *y += 18;
  painted_value = data[1];
}

// A question box of 330 x 140: its sheet from (145, 127) to (494, 351), break at (175, 323), OK
// at (444, 323).
TEST_F(Dialogs, QuestionBoxModes) {
  Open("click 449 328\nclick 449 328\nclick 180 328\nclick 180 328\n");
  const int data[3] = {1, 3, 10000};
  EXPECT_TRUE(Message_Dialog(1, 330, 140, nullptr, data, Paint));
  EXPECT_EQ(painted_value, 3);
  // Mode 2 has no OK button: the click where it would stand does nothing, the break ends.
  EXPECT_FALSE(Message_Dialog(2, 330, 140, nullptr, data, Paint));
  EXPECT_FALSE(Message_Dialog(0, 330, 140, "HILFE", data, Paint));
  EXPECT_EQ(Headless_Commands_Left(), 0);
}

using Controls = ViewPage;

TEST_F(Controls, ClickedFlagControlsSetTheirFlagAtTheNextBuild) {
  // Content (x, y) lies on the screen at (x + 20, y + 20).
  Open("click 107 105\nclick 208 205\nclick 330 95\nclick 330 105\n");
  int first = 0, second = 0, spot = 0, updown = 0;
  auto build = [&]() {
    Clear_Scroll_View(view_);
    Add_Action_Button(view_, 100, 90, &first, "Tabelle löschen"_cp, 0);
    Add_Work_Button(view_, 200, 190, &second, nullptr);
    Add_Flag_Hot_Spot(view_, 400, 300, 450, 350, &spot, "Hilfe");
    Add_Up_Down_Button(view_, 305, 85, &updown);
    Layout_Scroll_View(view_);
  };
  build();
  EXPECT_EQ(Step(), 1);  // on the label of the action button
  build();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Step(), 1);  // on the picture of the work button
  build();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Step(), 1);  // upper half of the up/down button
  build();
  EXPECT_EQ(updown, 1);
  EXPECT_EQ(Step(), 1);  // lower half
  build();
  EXPECT_EQ(updown, 2);
  EXPECT_EQ(spot, 0);
}

TEST_F(Controls, FractionBarOutsideZeroToOneIsRed) {
  Open("");
  struct Case {
    double fraction;
    bool red;
    int length;
  } cases[] = {
      {1.01, true, 0}, {-0.2, true, 0}, {0.5, false, 50}, {0.0144, false, 1}, {0.0, false, 0}};
  for (const Case& c : cases) {
    Clear_Scroll_View(view_);
    Add_Fraction_Bar(view_, 10, 30, c.fraction);
    int reds = 0, longest = -1;
    for (const ViewItem* item = Scroll_View_Slot(view_)->first_item; item; item = item->next) {
      if (item->kind == kViewFilledRectangle && item->colour == Nearest_RGB_Color(255, 0, 0))
        ++reds;
      if (item->kind == kViewLine && item->y1 == item->y2 && item->y1 == 25)
        longest = item->x2 - item->x1;
    }
    EXPECT_EQ(reds, c.red ? 1 : 0) << c.fraction;
    if (!c.red && c.length > 0) {
      EXPECT_EQ(longest, c.length) << c.fraction;
    }
  }
}

TEST(ExportInfo, LinesOfThePositionsFile) {
  testing_support::TempDir dir;
  Set_File_Prefix((dir.path() + "/ABCD").c_str());
  EXPECT_EQ(Count_Export_Info_Lines(), 0);
  std::FILE* out = Open_Export_Info_File(0, 0);
  ASSERT_NE(out, nullptr);
  std::fputs("Rahmen 1\n\nStab 4\nohne Zeilenende", out);
  std::fclose(out);
  EXPECT_EQ(Count_Export_Info_Lines(), 3);
  EXPECT_EQ(Open_Export_Info_File(1, 1), nullptr);
  EXPECT_EQ(Count_Export_Info_Lines(), 0);
}

}  // namespace
