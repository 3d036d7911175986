/*
 * Checks the version gate for stored records and the helpers that edit fixed character buffers in
 * place. The gate returns 1 or 0 and may print a German message, so its tests capture standard
 * output and compare both. It also reads a global refresh flag, which the fixture clears after
 * each of its tests. The text tests cover trimming, padding, copying and formatting, with
 * attention to sizes that include the terminating nul and to null or empty input.
 */
#include "base/envlib/program_state.h"
#include "base/envlib/stored_record.h"
#include "base/envlib/text_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The message box writes its text to standard output without a screen.
std::string Shown_By(int version_read, int own_version, int import_flag, int& result) {
  // Capturing must start before the call and end after it. The gate's result goes out through the
  // reference because the return value carries the printed text.
  testing::internal::CaptureStdout();
  result = Check_Record_Version(version_read, own_version, import_flag);
  return testing::internal::GetCapturedStdout();
}

class VersionGate : public ::testing::Test {
 protected:
  // The flag is global and would silence the messages in later tests; TearDown runs even when an
  // assertion has failed.
  void TearDown() override { Refresh_Mode_Flag = 0; }
};

TEST_F(VersionGate, AcceptsOwnOlderAndVeryHighVersionsSilently) {
  // The columns are version read, own version and import flag. 9999 passes although it exceeds 22,
  // while the next test shows 9998 refused.
  const int accepted[][3] = {{22, 22, 0}, {5, 22, 0}, {5, 22, 1}, {9999, 22, 0}, {0, 0, 0}};
  for (const auto& c : accepted) {
    int result = -1;
    EXPECT_EQ(Shown_By(c[0], c[1], c[2], result), "") << c[0];
    EXPECT_EQ(result, 1) << c[0];
  }
}

TEST_F(VersionGate, RefusesANewerInputFileWithItsMessage) {
  int result = -1;
  // The import flag chooses the wording: 0 speaks of the input file, 1 of the import file with a
  // different request.
  EXPECT_EQ(Shown_By(23, 22, 0, result),
            "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
            "Bitte aktualisieren Sie das Programm.\n");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Shown_By(9998, 22, 1, result),
            "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
            "Bitte fordern Sie eine neue Programmversion an.\n");
  EXPECT_EQ(result, 0);
}

TEST_F(VersionGate, RefusesSilentlyInRefreshMode) {
  // Refresh mode suppresses the message alone; the newer version is still refused with 0.
  Refresh_Mode_Flag = 1;
  int result = -1;
  EXPECT_EQ(Shown_By(23, 22, 0, result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Shown_By(23, 22, 1, result), "");
  EXPECT_EQ(result, 0);
}

TEST(TildeTexts, BlanksRoundTripThroughOneToken) {
  char text[] = "Stahl S 235";
  EXPECT_EQ(Blank_To_Tilde(text), 1);
  EXPECT_STREQ(text, "Stahl~S~235");
  char read[16] = {};
  // %*d skips the number without counting it, so one conversion is expected. %15s stops at a
  // blank, which is why the tildes are needed, and leaves room for the nul in 16 bytes.
  ASSERT_EQ(std::sscanf(" 7 Stahl~S~235\n", "%*d %15s", read), 1);
  EXPECT_EQ(Tilde_To_Blank(read), 1);
  EXPECT_STREQ(read, "Stahl S 235");

  char only[] = "~~";
  // The tildes are replaced even though the result is 0, which here reports a text of nothing but
  // blanks.
  EXPECT_EQ(Tilde_To_Blank(only), 0);
  EXPECT_STREQ(only, "  ");
  // Trimming a text of blanks gives 1 and leaves it empty; 0 is the answer for a text that was
  // empty beforehand.
  EXPECT_EQ(Trim_Blanks(only), 1);
  EXPECT_STREQ(only, "");
  char empty[] = "";
  EXPECT_EQ(Tilde_To_Blank(empty), 0);
}

TEST(TextHelpers, TrimAndRemoveBlanks) {
  char trimmed[] = "  IPE 300  ";
  EXPECT_EQ(Trim_Blanks(trimmed), 1);
  EXPECT_STREQ(trimmed, "IPE 300");
  char removed[] = "  IPE 300  ";
  EXPECT_EQ(Remove_Blanks(removed), 1);
  EXPECT_STREQ(removed, "IPE300");
  char tabs[] = "\tA \n";  // only the blank character counts
  Trim_Blanks(tabs);
  EXPECT_STREQ(tabs, "\tA \n");
  char many[] = "a  b c";
  Remove_Blanks(many);
  EXPECT_STREQ(many, "abc");
  char empty[] = "";
  EXPECT_EQ(Trim_Blanks(empty), 0);
  EXPECT_EQ(Remove_Blanks(empty), 0);
}

TEST(TextHelpers, PadCutsOrFillsToWidthMinusOne) {
  char short_text[8] = "abc";
  // The width counts the nul, so 6 means five characters. The result is the length before the
  // change: 3 here, 8 for the text that is cut.
  EXPECT_EQ(Pad_With_Blanks(short_text, 6), 3);
  EXPECT_STREQ(short_text, "abc  ");
  char long_text[] = "abcdefgh";
  EXPECT_EQ(Pad_With_Blanks(long_text, 6), 8);
  EXPECT_STREQ(long_text, "abcde");
  EXPECT_EQ(Pad_With_Blanks(nullptr, 6), 0);
  char kept[] = "xy";
  Pad_With_Blanks(kept, 0);  // no room to end a text: left alone
  EXPECT_STREQ(kept, "xy");
}

TEST(TextHelpers, UpperCaseCopyAndStaticFormat) {
  char name[] = "s235jr \x81";  // code page 850 letters stay
  To_Upper_Case(name);
  EXPECT_STREQ(name, "S235JR \x81");
  To_Upper_Case(nullptr);

  char empty[8] = "";
  // An empty target stays empty, and an empty source leaves the target alone: copying needs text
  // on both sides.
  Copy_Text_If_Set(empty, "source", 8);
  EXPECT_STREQ(empty, "");
  char set[8] = "old";
  Copy_Text_If_Set(set, "", 8);
  EXPECT_STREQ(set, "old");
  Copy_Text_If_Set(set, "longer text", 5);
  EXPECT_STREQ(set, "long");
  // A size of 1 has room for the nul alone, and the target keeps its old text instead of being
  // emptied.
  Copy_Text_If_Set(set, "x", 1);
  EXPECT_STREQ(set, "long");

  EXPECT_STREQ(Format_Static("DATEI %s ZUM %s", "OEFFNEN", "LESEN"), "DATEI OEFFNEN ZUM LESEN");
  EXPECT_STREQ(Format_Static("%s", std::string(99, 'x').c_str()), std::string(99, 'x').c_str());
  // 99 characters fit; a longer result becomes an empty text and is not cut.
  EXPECT_STREQ(Format_Static("%s", std::string(100, 'x').c_str()), "");

  double a = 0, b = 0;
  Get_Fixed_Size_Pair(nullptr, &a, &b);
  EXPECT_EQ(a, 18.0);
  EXPECT_EQ(b, 24.0);
}

}  // namespace
