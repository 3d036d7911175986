/*
 * Checks the EC6 and EC9 parameter records by sending them through text streams: a record is
 * written, read back and compared, and hand-written texts stand for short, damaged and older
 * parts. The two read helpers give the reader's own result, 0 for a complete part and 1 for a
 * failed one. The EC6 cases also look at what the reader prints.
 */
#include "nad/parameters/ec6_parameters.h"
#include "nad/parameters/ec9_parameters.h"

#include "nad/parameters/tests/stream_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nad_test::Read_From;
using nad_test::Written_By;

// Captures standard output around the read, because the EC6 reader reports its fallback there. The
// capture ends before the return, since googletest allows only one at a time.
int Read6(const std::string& text, EC6Parameters& r, std::string* shown = nullptr) {
  testing::internal::CaptureStdout();
  const int result =
      Read_From(text, [&](std::FILE* s) { return Read_EC6_Parameters(s, &r); });
  const std::string out = testing::internal::GetCapturedStdout();
  if (shown) *shown = out;
  return result;
}

TEST(EC6Parameters, DefaultsWriteAndReadBack) {
  EC6Parameters r;
  Default_EC6_Parameters(&r);
  const std::string text = Written_By([&](std::FILE* s) { Write_EC6_Parameters(s, &r); });
  EXPECT_EQ(text, " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n");

  EC6Parameters german, back;
  Set_EC6_German_Values(&german);
  std::string shown;
  EXPECT_EQ(Read6(Written_By([&](std::FILE* s) { Write_EC6_Parameters(s, &german); }), back,
                  &shown),
            0);
  // A complete part is read without any message.
  EXPECT_EQ(shown, "");
  EXPECT_EQ(Test_EC6_Equal(&german, &back), 1);
  EXPECT_DOUBLE_EQ(back.gamma_M_earthquake, 1.2);
  EXPECT_EQ(Test_EC6_Equal(&german, &r), 0);
  EXPECT_EQ(Test_EC6_Equal(&german, nullptr), 0);
}

TEST(EC6Parameters, ShortOrVersion0PartGivesTheDefaultsAndSaysSo) {
  // In order: version 0, two factors of four, a version alone, and an empty text. The 1.4 and 1.3
  // of the second text must not survive, so 1.5 is expected for the first two factors.
  for (const char* text : {" 0\n 1\n", " 1\n 1\n 1.4 1.3\n", " 1\n", ""}) {
    EC6Parameters r;
    Set_EC6_German_Values(&r);
    std::string shown;
    EXPECT_EQ(Read6(text, r, &shown), 1) << text;
    EXPECT_NE(shown.find("Standardwerte"), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(r.gamma_M_persistent, 1.5) << text;
    EXPECT_DOUBLE_EQ(r.gamma_M_accidental, 1.5) << text;
    EXPECT_DOUBLE_EQ(r.gamma_M_serviceability, 1.0) << text;
  }
  EC6Parameters r;
  Read6(" 0\n 1\n", r);
  EXPECT_EQ(r.variant, 1);  // the variant as read
}

// Output is not captured here; only the result and the fields count.
int Read9(const std::string& text, EC9Parameters& r) {
  return Read_From(text, [&](std::FILE* s) { return Read_EC9_Parameters(s, &r); });
}

TEST(EC9Parameters, RoundTripAndOlderVersions) {
  EC9Parameters r, back;
  Default_EC9_Parameters(&r);
  r.gamma_M1 = 1.15;
  const std::string text = Written_By([&](std::FILE* s) { Write_EC9_Parameters(s, &r); });
  // Version 5 writes γ_M1 last, behind C: the 1.15 follows the 1.20.
  EXPECT_EQ(text,
            " 5\n 0\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000"
            " 1.200000 1.150000\n");
  EXPECT_EQ(Read9(text, back), 0);
  EXPECT_EQ(Test_EC9_Equal(&r, &back), 1);

  // Version 4 holds γ_M1 behind γ_M0, version 3 none.
  EXPECT_EQ(Read9(" 4\n 1\n 1.05 1.12 1.3 1.3 1.3 1.1 1.3 3 1 1.25\n", back), 0);
  EXPECT_EQ(back.version, 4);
  EXPECT_EQ(back.variant, 1);
  EXPECT_DOUBLE_EQ(back.gamma_M1, 1.12);
  EXPECT_DOUBLE_EQ(back.C, 1.25);
  // Nine values instead of ten: γ_M1 takes the 1.05 of γ_M0, and the last value is still C.
  EXPECT_EQ(Read9(" 3\n 0\n 1.05 1.3 1.3 1.3 1.1 1.3 3 1 1.25\n", back), 0);
  EXPECT_DOUBLE_EQ(back.gamma_M1, 1.05);
  EXPECT_DOUBLE_EQ(back.C, 1.25);
  EXPECT_EQ(Read9(" 1\n 0\n 1.05 1.3 1.35\n", back), 0);
  EXPECT_DOUBLE_EQ(back.gamma_Mp, 1.35);
  EXPECT_DOUBLE_EQ(back.gamma_Mw, 1.25);
  // Unlike EC6, values read before the failure stay: γ_M0 is 1.05, while γ_M2 has its default
  // 1.25.
  EXPECT_EQ(Read9(" 5\n 0\n 1.05 x\n", back), 1);
  EXPECT_DOUBLE_EQ(back.gamma_M0, 1.05);
  EXPECT_DOUBLE_EQ(back.gamma_M2, 1.25);
}

TEST(EC9Parameters, EqualityIgnoresTheVersionAndCopyKeepsIt) {
  EC9Parameters a, b;
  Default_EC9_Parameters(&a);
  Set_EC9_German_Values(&b);
  EXPECT_EQ(Test_EC9_Equal(&a, &b), 0);
  // Variant 0 brings back the default values, so only the version still differs.
  Set_EC9_Variant(&b, 0);
  b.version = 2;
  EXPECT_EQ(Test_EC9_Equal(&a, &b), 1);
  b.gamma_Ma = 2.5;
  // The first argument is the target; it takes the 2.5 but keeps version 5 instead of 2.
  Copy_EC9_Parameters(&a, &b);
  EXPECT_EQ(a.version, 5);
  EXPECT_DOUBLE_EQ(a.gamma_Ma, 2.5);
}

}  // namespace
