/*
 * Checks the lists of symbols and literature collected during a calculation, and the lines that
 * place pictures in a print list. The add functions fill lists that belong to no stream, and the
 * print functions later write whatever has been collected. Since these lists outlive a test, the
 * fixture empties both before and after each one.
 */
#include "base/print/symbol_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/picture_lines.h"
#include "base/print/tests/captured_list.h"
#include "testing/golden.h"

namespace {

using testing_support::Visible_Text;

// Numbers and counts in these tests start from empty lists, so an entry left over would shift them
// all.
class SymbolListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_Symbols();
    Clear_Literature();
  }
  void TearDown() override { SetUp(); }
};

// An add function gives the entry's number from 1 on, or 0 if the symbol is already listed, even
// with another meaning.
TEST_F(SymbolListTest, SymbolsAreListedOnceAndCountedBack) {
  EXPECT_EQ(Add_Symbol("f╬\\y"_cp, "Streckgrenze (%d N/mm²)"_cp, 235), 1);
  EXPECT_EQ(Add_Symbol("f╬\\y"_cp, "anders"), 0);
  EXPECT_EQ(Add_Symbol_Printf("t╬\\%.0f"_cp, "Blechdicke 100%", 2.0), 2);  // meaning as text
  Mark_Symbols();
  EXPECT_EQ(Add_Symbol_With_Literature("k", "Beiwert nach [%d]", "EN 1993-1-5"), 3);
  EXPECT_EQ(Add_Symbol_Printf_With_Literature("c%.0f", "nach [%d]", 1.0, "EN 1993-1-1"), 4);
  Reset_Symbols_To_Mark();
  // The mark was set at two entries, so the third and fourth are taken back.
  EXPECT_EQ(Get_Symbol_Count(), 2);
  // Dropping more entries than there are empties the list and does not count below zero.
  Drop_Symbols(5);
  EXPECT_EQ(Get_Symbol_Count(), 0);
  for (int i = 0; i < 80; ++i) Add_Symbol(std::to_string(i).c_str(), "x");
  EXPECT_EQ(Get_Symbol_Count(), 75);  // further entries are ignored
  EXPECT_EQ(Add_Literature("EN 1993-1-5"), 1);
  EXPECT_EQ(Add_Literature("EN 1993-1-1"), 2);
  EXPECT_EQ(Add_Literature("EN 1993-1-5"), 1);
  // Two entries and thirty new ones would make 32, but the list ends at 20. A full list gives 0
  // for a new text, whereas a known text gives its old number.
  for (int i = 0; i < 30; ++i) Add_Literature(std::to_string(i).c_str());
  EXPECT_EQ(Get_Literature_Count(), 20);
  EXPECT_EQ(Add_Literature("noch eine"), 0);
}

// The plain list puts both symbols on one line, the column form gives each a line with a tab
// before the meaning. The percent sign in "Blechdicke 100%" must come out as it is, as only the
// symbol is a format.
TEST_F(SymbolListTest, SymbolLinesAndColumns) {
  Add_Symbol("f╬\\y"_cp, "Streckgrenze");
  Add_Symbol_Printf("t╬\\%.0f"_cp, "Blechdicke 100%", 2.0);
  CapturedList lines;
  Print_Symbol_List(lines.file());
  const std::string text = lines.Text();
  EXPECT_NE(text.find(" f╬\\y╬r - Streckgrenze╬r     t╬\\2╬r - Blechdicke 100%╬r  \n"_cp),
            std::string::npos)
      << Visible_Text(text);
  EXPECT_NE(text.find("#LAYOUT Y_POSITION_CM 1 0.4\n"), std::string::npos);
  CapturedList columns;
  Print_Symbol_List_Columns(columns.file());
  EXPECT_NE(columns.Text().find(" f╬\\y╬r╬tStreckgrenze╬r\n t╬\\2╬r╬tBlechdicke 100%╬r\n"_cp),
            std::string::npos)
      << Visible_Text(columns.Text());
  // Empty lists must leave no layout lines or empty paragraphs either.
  Clear_Symbols();
  CapturedList none;
  Print_Symbol_List(none.file());
  Print_Symbol_List_Columns(none.file());
  EXPECT_EQ(none.Text(), "");
}

// The heading and the entries are two tables. Entries are numbered in the order of adding, and the
// conversion switched on for the second table is switched off again after it.
TEST_F(SymbolListTest, LiteratureListTables) {
  CapturedList none;
  Print_Literature_List(none.file());
  EXPECT_EQ(none.Text(), "");
  Add_Literature("EN 1993-1-5");
  Add_Literature("EN 1993-1-1");
  CapturedList list;
  Print_Literature_List(list.file());
  EXPECT_EQ(list.Text(),
            "#LAYOUT RESERVE_CM 1.43\n"
            "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#LAYOUT Y_POSITION_CM 1 -0.8\n#LAYOUT CONVERSION 1\n"
            "#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-5\n  [2] EN 1993-1-1\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#LAYOUT CONVERSION 0\n");
}

// The directory is set in front of the file name as it stands, so it has to bring its own slash.
// It shows in the path of the first picture only; the framed one has its name straight after
// %FONT%/. The frame is four lines that run round the 4.0 by 2.5 rectangle and end where they
// began.
TEST(PictureLines, PicturesOfTheFontDirectory) {
  Set_Picture_Directory("Bilder/");
  CapturedList list;
  Print_Picture(list.file(), 4.0, 2.5, "Schnitt.bmp");
  Print_Framed_Picture(list.file(), 4.0, 2.5, "Rahmen.bmp");
  Set_Picture_Directory("");
  EXPECT_EQ(list.Text(),
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 2.5\n"
            " 27 0 2.5 %FONT%/Bilder/Schnitt.bmp\n-1\n#LAYOUT Y_POSITION_CM 1 -0.3\n"
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 2.5\n"
            " 27 0 2.5 %FONT%/Rahmen.bmp\n"
            " 1  0.000000 0.000000 0.000000 2.500000\n"
            " 1  0.000000 2.500000 4.000000 2.500000\n"
            " 1  4.000000 2.500000 4.000000 0.000000\n"
            " 1  4.000000 0.000000 0.000000 0.000000\n"
            "-1\n#LAYOUT Y_POSITION_CM 1 -0.3\n");
}

}  // namespace
