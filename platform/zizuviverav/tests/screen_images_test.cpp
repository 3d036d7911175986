#include "platform/zizuviverav/screen_images.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

class LayoutScreen : public ::testing::Test {
 protected:
  void Open(const char* script) {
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

TEST_F(LayoutScreen, IconIsCentredTransparentAndTinted) {
  Open("");
  const std::uint32_t T = kTransparentPixel;
  const std::uint32_t pixels[9] = {T, 0, T, 0, 0xFF0000, 0, T, 0, T};
  const TreeViewImage image{3, 3, pixels};
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(0, 0, 20, 20);
  Draw_TreeViewImage(&image, 10, 10, Nearest_RGB_Color(0, 0, 255));
  EXPECT_EQ(Screen_Pixel(10, 10), 0xFF0000u);
  EXPECT_EQ(Screen_Pixel(10, 9), 0x0000FFu);
  EXPECT_EQ(Screen_Pixel(9, 9), 0xFFFFFFu);
  Draw_TreeViewImage(nullptr, 10, 10, 0);  // nothing
}

TEST_F(LayoutScreen, TableBlockIsReadWithoutMarkupAndShownUntilClosed) {
  Open("key Esc\n");
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fputs("vorher\n#SHOWTABLE\n 0 1 0\n Fehlermeldungen\n 1 1 -1 -1 1\n 10.000000\n", f);
  std::fputs(" ╬rPos  ╬bNachweis╬r ╬{╬L 0 -1 -1 1 1 }\n 1    Biegung\n#END_OF_TEXT\nnachher\n"_cp, f);
  std::rewind(f);
  QLTTable* table = readQLTTableFromFILE(f);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(QLTTable_Line_Count(table), 3);
  EXPECT_STREQ(QLTTable_Line(table, 0), "Fehlermeldungen");
  EXPECT_STREQ(QLTTable_Line(table, 1), "Pos  Nachweis ");
  EXPECT_STREQ(QLTTable_Line(table, 2), "1    Biegung");
  EXPECT_EQ(QLTTable_Line(table, 3), nullptr);
  const QLTTableGeometry geometry{512, 5, 5, 628, 468, 316, 236, {}};
  EXPECT_EQ(QLTTablePropSheet("Fehlermeldungen", 0, table, &geometry), 1);
  deleteQLTTable(table);
  std::fclose(f);
}

TEST(LayoutColours, SetColoursAreKept) {
  QLTTableColours c{};
  ASSERT_EQ(getQLTTableColours(&c), 1);
  c.colour[0] = c.colour[1] = Nearest_Color_Index(240, 240, 240);
  ASSERT_EQ(setQLTTableColours(&c), 1);
  QLTTableColours back{};
  ASSERT_EQ(getQLTTableColours(&back), 1);
  EXPECT_EQ(back.colour[1], Nearest_Color_Index(240, 240, 240));
  EXPECT_EQ(getQLTTableColours(nullptr), 0);
}

}  // namespace
