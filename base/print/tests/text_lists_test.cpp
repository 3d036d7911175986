#include "base/print/text_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/column_rows.h"
#include "base/print/layout_helpers.h"
#include "base/print/print_paragraphs.h"
#include "base/print/tests/memory_list.h"

namespace {

class TextLists : public ::testing::Test {
 protected:
  void SetUp() override { Qlt_End_Paragraph(nullptr); }
  void TearDown() override {
    End_Columns(nullptr);
    Qlt_End_Paragraph(nullptr);
  }
  MemoryList list;
};

TEST_F(TextLists, AFullListIgnoresFurtherLinesAndBlankFormatsCountApart) {
  Open_Text_List(0);
  Add_Text_List_Line(0, "   ");
  for (int i = 0; i < 100; ++i) Add_Text_List_Line(0, "Zeile %d", i);
  EXPECT_EQ(Get_Text_List_Count(0), 100);
  EXPECT_STREQ(Get_Text_List_Line(0, 99), "Zeile 98");
  EXPECT_STREQ(Get_Text_List_Line(0, 100), "?????");
  Drop_Text_List_Lines(0, 200);
  EXPECT_EQ(Get_Text_List_Count(0), 1);
  Print_Text_List(0, 0, nullptr);  // only closes
  EXPECT_EQ(Is_Text_List_Open(0), 0);
  EXPECT_STREQ(Get_Text_List_Line(0, 0), "?????");
  Open_Text_List(11);
  Open_Text_List(-1);
  Add_Text_List_Line(-1, "x");
  EXPECT_EQ(Get_Text_List_Count(11), 0);
  EXPECT_EQ(Is_Text_List_Open(-1), 0);
}

TEST_F(TextLists, TableLayoutsWithContinuationAndBlankLines) {
  const char* const expected[] = {
      " eins\n zwei\n \n \n",
      " ╬/o╬r eins\n   zwei\n \n \n"_cp,
      "  0 eins\n    zwei\n \n \n",
      " >>> eins !\n     zwei !\n \n \n",
  };
  for (int layout = 0; layout < 4; ++layout) {
    MemoryList out;
    Open_Text_List(3);
    Add_Text_List_Line(3, "eins");
    Add_Text_List_Line(3, "+zwei");
    Add_Text_List_Line(3, "   ");
    Add_Text_List_Line(3, "%s", "");  // counted as a line, printed as a blank one
    EXPECT_EQ(Get_Text_List_Count(3), 4);
    Print_Text_List(3, layout, out.file());
    EXPECT_EQ(out.text(), std::string("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n") + expected[layout] +
                              "#END_OF_TEXT\n")
        << layout;
    Print_Text_List(3, layout, out.file());  // closed: nothing more
    EXPECT_EQ(out.text().find("#SHOWTABLE", 1), std::string::npos);
  }
}

TEST_F(TextLists, SmallLayoutWritesEachLineAsItsOwnParagraph) {
  Open_Text_List(4);
  Add_Text_List_Line(4, "klein");
  Add_Text_List_Line(4, "+weg");
  Print_Text_List(4, 4, list.file());
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n3\n-1\n klein\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TextLists, TwoColumnListWithTheFirstColumnAtTheMargin) {
  Open_Text_List_2Col(5, 0.0, 20.0);
  Add_Text_List_Line(5, "a");
  Add_Text_List_Line(5, "b");
  Add_Text_List_Line(5, " ");
  Add_Text_List_Line(5, "c");
  Add_Text_List_Line(5, "d");
  Print_Text_List(5, 0, list.file());
  EXPECT_EQ(list.text(),
            "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 20\n-1\n a╬tb\n#END_OF_TEXT\n0x1004\n2 0.19\n"
            "0x40\n7\n0x0 1\n2 20\n-1\n c╬td\n#END_OF_TEXT\n0x0\n-1\n"_cp);
}

TEST_F(TextLists, ColumnsWithALeadingTabAndAChangeWhileRowsAreActive) {
  Set_Columns_2(5.0, 20.0);
  Column_Printf(list.file(), "%d", 1);
  EXPECT_EQ(Column_Printf(list.file(), "x"), 0);
  Set_Columns_3(0.0, 10.0, 30.0);
  Column_Printf(list.file(), "p");
  Column_Printf(list.file(), "q");
  Column_Printf(list.file(), "r");
  End_Columns(list.file());
  EXPECT_EQ(Column_Printf(list.file(), "nichts"), -1);
  EXPECT_EQ(list.text(),
            "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 5\n2 20\n-1\n ╬t1╬tx\n#END_OF_TEXT\n0x0\n-1\n"
            "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 10\n2 30\n-1\n p╬tq╬tr\n#END_OF_TEXT\n0x0\n-1\n"_cp);
}

TEST_F(TextLists, FramedListDrawsItsFourFrameLinesAndIndentsItsLines) {
  Open_Text_List(6);
  Add_Text_List_Line(6, "im Rahmen");
  Print_Text_List_Box(list.file(), 6, -1.0);
  EXPECT_EQ(list.text(),
            "#LAYOUT RESERVE_CM 1.184\n#LAYOUT STORE_Y 0\n"
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 1.620000 0.000000 0.684000\n"
            " 1  0.000000 0.000000 0.000000 0.684000\n 1  0.000000 0.684000 1.620000 0.684000\n"
            " 1  1.620000 0.684000 1.620000 0.000000\n 1  1.620000 0.000000 0.000000 0.000000\n -1\n"
            "#LAYOUT RESTORE_Y 0\n#LAYOUT Y_POSITION_CM 1 0.19\n#LAYOUT MARGINS_CM 1 0.3 0\n"
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n im Rahmen\n#END_OF_TEXT\n"
            "#LAYOUT MARGINS_CM 1 0 0\n");
  EXPECT_EQ(Qlt_Get_Left_Margin(), 0.0);
}

}  // namespace
