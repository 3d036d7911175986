/*
 * Checks the comparison signs, coloured markers and ready-made lines of the markup kit, and the
 * removal of markup from a text. The failure flag, the suppression of markers and the open
 * paragraph are shared state, so tests set the flag themselves before relying on it, and the
 * fixture lifts the suppression and closes the paragraph.
 */
#include "base/print/markup_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "base/print/tests/memory_list.h"

namespace {

const std::string kRedOn = "╬{C 1 230 0 0}"_cp;
const std::string kVioletOn = "╬{C 1 165 75 165}"_cp;
const std::string kBlueOn = "╬{C 1 40 140 255}"_cp;
const std::string kOff = "╬{C 768}"_cp;
// Expected once before the first line only; further lines join the paragraph that is already open.
const std::string kBlockHead = "\n#SHOWPARA\n0x0\n4\n-1\n";

class MarkupKit : public ::testing::Test {
 protected:
  void SetUp() override { Qlt_End_Paragraph(nullptr); }
  void TearDown() override {
    Set_Markers_Suppressed(0);
    Qlt_End_Paragraph(nullptr);
  }
  MemoryList list;
};

// 1.0005 lies within 0.001 of the limit and counts as equal. Only the side that violates the limit
// is red and bold: above a maximum, below a minimum.
TEST_F(MarkupKit, SignsAgainstLimitsUseTheToleranceOf0001) {
  EXPECT_STREQ(Sign_Against_Maximum(1.0005, 1.0), "=");
  EXPECT_EQ(Sign_Against_Maximum(1.002, 1.0), kRedOn + "╬H>╬r"_cp + kOff);
  EXPECT_STREQ(Sign_Against_Maximum(0.998, 1.0), "<");
  EXPECT_STREQ(Sign_Against_Minimum(0.9995, 1.0), "=");
  EXPECT_EQ(Sign_Against_Minimum(0.998, 1.0), kRedOn + "╬H<╬r"_cp + kOff);
  EXPECT_STREQ(Sign_Against_Minimum(1.002, 1.0), ">");
}

TEST_F(MarkupKit, CompareSignsAreExactInSinglePrecision) {
  EXPECT_STREQ(Compare_Sign_Le(1.0F, 1.0F), "\xF3");
  // 1 + 1e-12 becomes exactly 1 when converted to float, so it counts as equal without any
  // tolerance.
  EXPECT_STREQ(Compare_Sign_Le(static_cast<float>(1.0 + 1e-12), 1.0F), "\xF3");
  EXPECT_STREQ(Compare_Sign_Le(0.999F, 1.0F), "<");
  EXPECT_STREQ(Compare_Sign_Le(1.001F, 1.0F), ">");
  EXPECT_STREQ(Compare_Sign_Ge(1.0F, 1.0F), "\xF2");
  EXPECT_STREQ(Compare_Sign_Ge(1.001F, 1.0F), ">");
}

TEST_F(MarkupKit, MarkersAndTheWrittenFailureFlag) {
  Written_Failure_Flag = 0;
  EXPECT_EQ(Mark_Ok(), kBlueOn + "╬Hok"_cp + kOff);
  EXPECT_EQ(Mark_Ok_Violet(), kVioletOn + "ok" + kOff);
  EXPECT_EQ(Written_Failure_Flag, 0);
  EXPECT_EQ(Mark_Not_Ok(), kRedOn + "╬Hnicht ok !!"_cp + kOff);
  EXPECT_EQ(Written_Failure_Flag, 1);
  // Cleared again so that the next check shows that a suppressed marker, though it returns an
  // empty text, still raises the flag.
  Written_Failure_Flag = 0;
  Set_Markers_Suppressed(1);
  EXPECT_STREQ(Mark_Exclaim_Red(), "");
  EXPECT_EQ(Written_Failure_Flag, 1);
  EXPECT_STREQ(Print_Line_Prefix, "");
  EXPECT_STREQ(Print_Multiplication_Point, "╬/.╬r"_cp);
}

// 200 characters are the longest text that is kept. One more and the whole text is replaced by the
// failure marker, not cut.
TEST_F(MarkupKit, CopiesOfMoreThan200CharactersBecomeTheFailureMarker) {
  const std::string fits(200, 'g');
  EXPECT_EQ(Grey_Text(fits.c_str()), "╬{C 1 110 110 110}"_cp + fits + kOff);
  const std::string too_long(201, 'g');
  EXPECT_EQ(Grey_Text(too_long.c_str()), kRedOn + "╬Hnicht ok !!"_cp + kOff);
  EXPECT_EQ(Red_Text_Marked("x"), kRedOn + "╬Hx !!"_cp + kOff);
}

TEST_F(MarkupKit, PrintListLines) {
  // An empty reference drops the ", s. " part together with the reference.
  Print_Check_Not_Possible(list.file(), "");
  Print_Check_Not_Possible(list.file(), "Abs. 6.2");
  Print_Calculation_Error(list.file(), "Division");
  Print_Not_Calculated(list.file(), nullptr);
  Print_Ok_Line(list.file(), "Steg");
  const std::string exclaim = kRedOn + "╬H!!"_cp + kOff;
  EXPECT_EQ(list.text(),
            kBlockHead + " ╬HDer Nachweis konnte nicht erbracht werden "_cp + exclaim + "\n" +
                " ╬HDer Nachweis konnte nicht erbracht werden, s. Abs. 6.2 "_cp + exclaim +
                "\n" + " ╬H"_cp + kRedOn + "Fehler bei der Berechnung Division" + kOff + " " +
                exclaim + "\n" + " Berechnung nicht durchgeführt "_cp + kVioletOn +
                "╬H!!"_cp + kOff + "\n" + " Steg  " + Mark_Ok() + "\n");
  EXPECT_EQ(Print_Red_Line(nullptr, "x"), 0);
}

TEST_F(MarkupKit, SuppressedMarkersLeaveTheRedLineWithoutItsMarker) {
  Set_Markers_Suppressed(1);
  Print_Red_Line(list.file(), "Fehler");
  // The blank before the marker remains, so the line ends with a blank.
  EXPECT_EQ(list.text(), kBlockHead + " " + kRedOn + "Fehler" + kOff + " \n");
}

TEST_F(MarkupKit, TheEn1993_1_8NoteIsWrittenOncePerSetting) {
  EC3_1_8_Note_Flag = 1;
  Print_EC3_1_8_Note(list.file());
  // The first call has cleared the flag, so this one writes nothing.
  Print_EC3_1_8_Note(list.file());
  EXPECT_EQ(list.text(), kBlockHead + " " + kVioletOn +
                             "Bedingung nach EC 3-1-8 sollte eingehalten werden" + kOff + "\n");
  EXPECT_EQ(EC3_1_8_Note_Flag, 0);
}

TEST_F(MarkupKit, StripMarkup) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"a" + kRedOn + "b" + "╬r"_cp + "c", "abc"},
      {"x╬{C 1 2\nrest"_cp, "x\nrest"},  // a line feed ends the removal
      {"x╬{C 1"_cp, "x"},                // cut off by the end of the text
      {"N╬\\Ed╬r"_cp, "NEd"},
      {"end╬"_cp, "end"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    Strip_Markup(text.data(), 1, 0);
    // The text is shortened in place while the std::string keeps its old size, so only the part up
    // to the terminating zero is compared.
    EXPECT_EQ(std::string(text.c_str()), c.out) << c.in;
  }
  // With the first switch off, 0xCE is no command but an ordinary character that turns into "+".
  // Each byte is replaced by exactly one other, so here the whole string can be compared.
  std::string text = std::string("ü"_cp) + "\xCE\x15\xFF\xB3\xC4\xD5\xF2\x41";
  Strip_Markup(text.data(), 0, 1);
  EXPECT_EQ(text, "\xFC+\xA7 \xA6-i_A");
  Strip_Markup(nullptr, 1, 1);
}

}  // namespace
