// Fixed message boxes, the error table sheet and the page picture.
#include "base/widgets/screen_reports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

TEST(ScreenReports, ErrorBoxesGiveTheirCodes) {
  // Without a screen the box's text goes to standard output.
  struct Case {
    int (*report)();
    int code;
    const char* text;
  };
  for (const Case& c : {Case{Report_Read_Error, 101, "Lesefehler !!!\n"},
                        Case{Report_Write_Error, 102, "Schreibfehler !!!\n"},
                        Case{Report_Data_Error, 103, "Datenfehler !!!\n"}}) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.report(), c.code);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.text);
  }
}

class ScreenPage : public ::testing::Test {
 protected:
  void Open(const std::string& script) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }
};

TEST_F(ScreenPage, ErrorTableIsEndedAndShown) {
  Open("key Enter\n");
  testing_support::TempDir dir;
  const std::string path = dir.file("fehler.tab");
  std::FILE* f = std::fopen(path.c_str(), "w+");
  ASSERT_NE(f, nullptr);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Profil nicht gefunden\n", f);
  Show_Error_Table(f);
  std::fclose(f);
  std::string bytes;
  ASSERT_TRUE(testing_support::Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Profil nicht gefunden\n#END_OF_TEXT\n");
  EXPECT_EQ(Headless_Commands_Left(), 0);  // the sheet waited for the key that closed it
  Show_Error_Table(nullptr);               // nothing without a file
}

TEST_F(ScreenPage, PagePictureWithoutABitmapShowsTheDrawingsName) {
  Open("");
  pxFgc(0);
  pxCls();
  Draw_Page_Picture("SEITE1", 100, 100);
  // The page area is filled in its light green; the box of the drawing is white.
  EXPECT_EQ(Screen_Pixel(20, 60), Screen_Pixel(600, 400));
  EXPECT_NE(Screen_Pixel(20, 60), 0u);
  EXPECT_EQ(Screen_Pixel(103, 103), 0xFFFFFFu);
  EXPECT_EQ(Screen_Pixel(3, 3), Screen_Pixel(636, 476));  // outside the page area: untouched
}

}  // namespace
