// The display options sheet on a screen of 640 x 480: its size, the radio buttons of the
// applications, and what "ok", "abbrechen" and the break key leave in the display state.
#include "gui/nad/tests/screen_fixture.h"

#include "nad/parameters/ec3_parameters.h"

namespace {

class DisplayOptions : public AnnexScreen {
 protected:
  // Corners of the sheet in the middle of 640 x 480 for a height h: x 160 to 479.
  struct Corners {
    int x1, y1, x2, y2;
  };
  static Corners Sheet(int h) { return {160, 240 - h / 2, 479, 240 - h / 2 + h - 1}; }
  // A click on a radio button of the list at content (x, y); on a button of the button row.
  static std::string Radio(const Corners& c, int x, int y) { return Click(c.x1 + 10 + x - 15, c.y1 + 39 + y - 4); }
  static std::string Ok(const Corners& c) { return Click(c.x1 + 10 + 272, c.y2 - 28 + 11); }
  static std::string Cancel(const Corners& c) { return Click(c.x1 + 10 + 250, c.y2 - 28 + 10); }
  int Run(const std::string& script) {
    Close();
    std::string error;
    EXPECT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    open_ = true;
    return Build_Display_Options_Sheet();
  }
  void Three_Applications() {
    // The application that runs (160) is not among them: all rules.
    Application("A-ANSCHLUSS", 150, "Anschluss", {"1", "1", "1", "11111111111"});
    Application("B-BEULEN", 162, "Beulen", {"1", "1", "1", "10111111111"});
    Application("C-KRAN", 163, "Kranbahn", {"1", "1", "1", "11111111111"});
    Read_Applications();
  }
};

TEST_F(DisplayOptions, AnEmptyTableGivesTheSmallSheetAndAllRules) {
  Read_Applications();
  ASSERT_EQ(Application_Count(), 0);
  const Corners c = Sheet(130);
  // "Darstellung optimieren für" chosen, then "ok": without applications the mode stays 0.
  EXPECT_EQ(Run(Radio(c, 30, 38) + Ok(c)), 1);
  EXPECT_EQ(Get_NAD_Display_Mode(), 0);
  EXPECT_EQ(Get_Show_All_Rules(), 1);
  EXPECT_EQ(Find_Current_Application(), 0);
}

TEST_F(DisplayOptions, ChoosingAnApplicationShowsItsRows) {
  Three_Applications();
  const Corners c = Sheet(18 * 3 + 130);
  EXPECT_EQ(c.y1, 148);
  EXPECT_EQ(c.y2, 331);
  const int beulen = Entry_Of(162);
  ASSERT_GE(beulen, 0);
  // In mode 0 the applications' buttons are disabled: the click on one changes nothing.
  EXPECT_EQ(Run(Radio(c, 50, 58 + 18 * beulen) + Ok(c)), 1);
  EXPECT_EQ(Get_NAD_Display_Mode(), 0);
  EXPECT_EQ(Get_Show_All_Rules(), 1);

  EXPECT_EQ(Run(Radio(c, 30, 38) + Radio(c, 50, 58 + 18 * beulen) + Ok(c)), 1);
  EXPECT_EQ(Get_NAD_Display_Mode(), 1);
  EXPECT_EQ(Get_NAD_Selected_Entry(), beulen);
  EXPECT_EQ(Find_Current_Application(), 162);
  EXPECT_EQ(Get_Show_All_Rules(), 0);
  // The EN 1993 screen now shows the rows of that application: no γ_M2.
  EC3Parameters ec3{};
  Default_EC3_Parameters(&ec3);
  Open_Page();
  Build_EC3_Parameter_Screen(view_, &ec3, 1);
  EXPECT_NE(Field_Of(&ec3.part1.gamma_M1), nullptr);
  EXPECT_EQ(Field_Of(&ec3.part1.gamma_M2), nullptr);

  // "abbrechen" and the break key change nothing, whatever was clicked.
  EXPECT_EQ(Run(Radio(c, 30, 20) + Cancel(c)), 0);
  EXPECT_EQ(Run(Radio(c, 30, 20) + "key Esc\n"), 0);
  EXPECT_EQ(Run(Radio(c, 30, 20)), 0);
  EXPECT_EQ(Get_NAD_Display_Mode(), 1);
  EXPECT_EQ(Get_NAD_Selected_Entry(), beulen);
  EXPECT_EQ(Find_Current_Application(), 162);

  // All rules again.
  EXPECT_EQ(Run(Radio(c, 30, 20) + Ok(c)), 1);
  EXPECT_EQ(Get_NAD_Display_Mode(), 0);
  EXPECT_EQ(Find_Current_Application(), 0);
  EXPECT_EQ(Get_Show_All_Rules(), 1);
  Open_Page();
  Build_EC3_Parameter_Screen(view_, &ec3, 1);
  EXPECT_NE(Field_Of(&ec3.part1.gamma_M2), nullptr);
}

}  // namespace
