/*
 * Checks the text, numbers and bookmarks that headings leave in the print list. Numbering, margins
 * and the open paragraph are state shared by all tests, so the fixture sets up the numbering anew
 * and closes the paragraph before each one. Some tests compare the complete output, others only
 * the text lines or the bookmark records.
 */
#include "base/print/headings.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/layout_helpers.h"
#include "base/print/print_paragraphs.h"
#include "base/print/tests/memory_list.h"
#include "testing/streams.h"

namespace {

// The print list opened as this program does it: inline numbers, bookmarks down to level 6,
// groups on level 1.
class Headings : public ::testing::Test {
 protected:
  void SetUp() override {
    // Closes a paragraph left open by an earlier test, without writing anything; otherwise the
    // first heading could continue it.
    Qlt_End_Paragraph(nullptr);
    Init_Heading_Numbering(0, 0, 1);
    Set_Heading_Bookmark_Depth(6);
    Set_Heading_Nesting_Depth(1);
  }
  void TearDown() override { Qlt_End_Paragraph(nullptr); }
  MemoryList list;
};

using testing_support::Text_Lines;

TEST_F(Headings, ALevel1HeadingAsThisProgramWritesIt) {
  Print_Heading(list.file(), 1, "Eingabe");
  // The bookmark length 12 includes the two mark characters: 2 for "╬@", 3 for "1. " and 7 for
  // "Eingabe".
  EXPECT_EQ(list.text(),
            "#LAYOUT Y_POSITION_CM 1 0.254\n#LAYOUT RESERVE_CM 3\n"
            "#LAYOUT BOOKMARK 16 12 ╬@1. Eingabe\n"
            "\n#SHOWPARA\n0x0\n5\n-1\n ╬@1. Eingabe\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
            "#LAYOUT Y_POSITION_CM 1 0.1\n#LAYOUT Y_POSITION_CM 1 -0.19\n"_cp);
}

TEST_F(Headings, NumbersCountPerLevelAndResetDeeperLevels) {
  Print_Heading(list.file(), 1, "Eingabe");
  Print_Heading(list.file(), 1, "Eingabe");
  Print_Heading(list.file(), 2, "Werte %d", 3);
  EXPECT_STREQ(Get_Last_Heading_Number(), "2.1.");
  Print_Heading(list.file(), 1, "Ende");
  EXPECT_EQ(Get_Heading_Counter(2), 0);
  // Level 9 is limited to 6. The levels skipped in between were reset or never counted, so they
  // appear as 0 in "3.0.0.0.0.1.".
  Print_Heading(list.file(), 9, "tief");  // counts as level 6
  EXPECT_EQ(Text_Lines(list.text()),
            " ╬@1. Eingabe\n ╬@2. Eingabe\n ╬H╬@2.1. Werte 3╬r\n ╬@3. Ende\n"
            " ╬H╬@3.0.0.0.0.1. tief╬r\n"_cp);
}

// A negative level writes nothing at all; level 0 prints a bold line without a number or bookmark
// and leaves the counters alone.
TEST_F(Headings, Level0AndNegativeLevels) {
  Print_Heading(list.file(), -1, "nichts");
  EXPECT_EQ(list.text(), "");
  Print_Heading(list.file(), 0, "Hinweis");
  EXPECT_EQ(list.text(),
            "#LAYOUT Y_POSITION_CM 1 0.114\n\n#SHOWPARA\n0x0\n4\n-1\n ╬HHinweis╬r\n"
            "#END_OF_TEXT\n0x0\n-1\n"_cp);
  EXPECT_EQ(Get_Heading_Counter(1), 0);
}

TEST_F(Headings, BookmarkGroupsOpenOnLevel1AndCloseAtTheNextOne) {
  Print_Heading(list.file(), 1, "A");
  Print_Heading(list.file(), 2, "B");
  Print_Heading(list.file(), 1, "C");
  // D gets no bookmark but still uses up number 2.1, which is why E is listed as 2.2.
  Print_Heading_No_Bookmark(list.file(), 2, "D");
  Print_Heading_With_Flags(list.file(), 2, 19, "E");
  Close_Heading_Bookmarks(list.file());
  std::string bookmarks;
  const std::string text = list.text();
  // Collects the rest of each bookmark line; 17 is the length of "#LAYOUT BOOKMARK" and the blank
  // behind it. In the result, 16 opens a group and "17 -1" closes it, before the next level 1
  // heading or at the final close.
  for (std::size_t pos = text.find("#LAYOUT BOOKMARK"); pos != std::string::npos;
       pos = text.find("#LAYOUT BOOKMARK", pos + 1))
    bookmarks += text.substr(pos + 17, text.find('\n', pos) - pos - 17) + "|";
  EXPECT_EQ(bookmarks, "16 6 ╬@1. A|0 8 ╬@1.1. B|17 -1|16 6 ╬@2. C|19 8 ╬@2.2. E|17 -1|"_cp);
}

TEST_F(Headings, UnnumberedHeadingsCarryNoMarkAndNoNumber) {
  Init_Heading_Numbering(0, 0, 3);
  Print_Heading(list.file(), 2, "Ohne");
  EXPECT_EQ(Get_Last_Heading_Number(), nullptr);
  EXPECT_EQ(Text_Lines(list.text()), " ╬HOhne╬r\n"_cp);
  EXPECT_NE(list.text().find("BOOKMARK 0 4 Ohne\n"), std::string::npos);
}

TEST_F(Headings, NumberColumnAndMarginsWithoutInlineNumbers) {
  Init_Heading_Numbering(2, 1, 0);
  Print_Heading(list.file(), 2, "Spalte");
  // Two levels of 0.28 cm and the gap of 0.35 cm: the tab stop and the margin at 0.91 cm.
  EXPECT_NE(list.text().find("#LAYOUT MARGINS_CM 1 0 0\n"), std::string::npos);
  EXPECT_NE(list.text().find("0x40\n4\n0x0 1\n1 0.91\n-1\n ╬H╬@0.1.╬tSpalte╬r\n"_cp),
            std::string::npos);
  EXPECT_NE(list.text().find("#LAYOUT MARGINS_CM 1 0.91 0\n"), std::string::npos);
  // The margin outlives the test and TearDown does not touch it, so it is put back here.
  Qlt_Set_Left_Margin(list.file(), 0.0);
}

TEST_F(Headings, RegisteredHeadingsAreCountedAndBookmarkedButNotPrinted) {
  // The "%d" arrives as an argument and must stay plain text, not be formatted a second time.
  Register_Heading(list.file(), 1, "Inhalt %s", "%d");
  EXPECT_EQ(list.text(), "#LAYOUT BOOKMARK 16 14 ╬@1. Inhalt %d\n"_cp);
  EXPECT_EQ(Get_Heading_Counter(1), 1);
  // Without a print list the heading is not counted either.
  Print_Heading(nullptr, 1, "ohne Liste");
  EXPECT_EQ(Get_Heading_Counter(1), 1);
}

}  // namespace
