/*
 * Checks the line capacity, the stored positions and the records of the layout library. Margin,
 * text width and position slots persist between tests, so each test that changes them also
 * restores them.
 */
#include "base/print/layout_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/tests/memory_list.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

TEST(LayoutHelpers, CharactersPerLineFollowTheLeftMargin) {
  MemoryList list;
  EXPECT_EQ(Chars_Per_Line(4), 96);
  EXPECT_EQ(Chars_Per_Line(42), 96);
  EXPECT_EQ(Chars_Per_Line(2), 165);
  // A margin of 8.5 leaves half of the text width of 17, so 96 characters become 48.
  Qlt_Set_Left_Margin(list.file(), 8.5);
  EXPECT_EQ(Chars_Per_Line(4), 48);
  EXPECT_EQ(Chars_Per_Line(5), 37);  // 36.5 rounds away from zero
  // A text width of 0 gives the full 96 again although the margin is still 8.5.
  Set_Page_Text_Width(0.0);
  EXPECT_EQ(Chars_Per_Line(4), 96);
  Set_Page_Text_Width(17.0);
  Qlt_Set_Left_Margin(list.file(), 0.0);
  Qlt_Set_Left_Margin(nullptr, 5.0);  // without a print list nothing changes
  EXPECT_EQ(Qlt_Get_Left_Margin(), 0.0);
  EXPECT_EQ(list.text(), "#LAYOUT MARGINS_CM 1 8.5 0\n#LAYOUT MARGINS_CM 1 0 0\n");
}

TEST(LayoutHelpers, AnEleventhStoredPositionIsRefused) {
  MemoryList list;
  // Slots taken by earlier tests would shift the expected indexes 0 to 9.
  Qlt_Clear_Positions();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Qlt_Store_Position(list.file()), i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Qlt_Store_Position(list.file()), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Fehler in 'kqltwrt': Kein Positionierungsindex mehr frei!\n");
  // Restoring a position also frees its slot, so the next store gets 3 again.
  Qlt_Restore_Position(list.file(), 3);
  EXPECT_EQ(Qlt_Store_Position(list.file()), 3);
  EXPECT_EQ(Qlt_Store_Position(nullptr), -1);
  Qlt_Clear_Positions();
  const std::string text = list.text();
  EXPECT_NE(text.find("#LAYOUT STORE_Y 9\n#LAYOUT RESTORE_Y 3\n#LAYOUT STORE_Y 3\n"),
            std::string::npos);
}

TEST(LayoutHelpers, TrailingBlanks) {
  EXPECT_EQ(Length_Without_Trailing_Blanks("ab c  "), 4);
  EXPECT_EQ(Length_Without_Trailing_Blanks("   "), 0);
  EXPECT_EQ(Length_Without_Trailing_Blanks(nullptr), 0);
}

TEST(LayoutRecords, RecordLinesOfTheLayoutLibrary) {
  MemoryList list;
  QLT_setYPositionCM(list.file(), 1, -0.19);
  QLT_reserveSpaceCM(list.file(), 3.0);
  // A line feed would split the record, so it becomes a blank; the length stays 13. A null text is
  // written as length -1 with nothing behind it.
  QLT_setBookmark(list.file(), 16, "╬@1. Ein\ngang"_cp);
  QLT_setBookmark(list.file(), 17, nullptr);
  QLT_setFlags(list.file(), 896);
  EXPECT_EQ(QLT_storeYPosition(list.file(), 10), -1);
  EXPECT_EQ(QLT_setFlags(nullptr, 1), -1);
  EXPECT_EQ(list.text(),
            "#LAYOUT Y_POSITION_CM 1 -0.19\n#LAYOUT RESERVE_CM 3\n"
            "#LAYOUT BOOKMARK 16 13 ╬@1. Ein gang\n#LAYOUT BOOKMARK 17 -1\n"_cp
            "#LAYOUT FLAGS 0x380\n");
}

TEST(LayoutRecords, PrintedWidthLeavesOutTheMarkup) {
  // Index letters count as full characters here; only Text_Print_Width makes them narrower.
  EXPECT_EQ(MT_String_Length("N╬\\Ed╬r = 12"_cp), 8.0);
  EXPECT_EQ(MT_String_Length("╬{C 1 230 0 0}ab╬{C 768}"_cp), 2.0);
  EXPECT_EQ(MT_String_Length(nullptr), 0.0);
}

}  // namespace
