/*
 * Tests the Weld record on its own: its two starting states, copying, comparing, the versioned
 * text form, and the effective length with the limits for short welds. Filled_Weld supplies a
 * record whose fields differ from a freshly initialised one, apart from nothing being left at
 * zero, and the copy, compare and storage tests start from it. Read_Weld accepts older versions
 * and must clear what they do not contain, so the reading tests begin with a record that already
 * holds other values.
 */
#include "connections/weld.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "testing/streams.h"

namespace {

using testing_support::MemoryList;
using testing_support::Read_From;
using testing_support::Written_By;

// The values are picked so that a field that is lost, or left as Init_Weld sets it, makes a
// comparison fail.
Weld Filled_Weld() {
  Weld w;
  Init_Weld(&w);
  w.kind = kWeldButt;
  w.a = 6.5;
  w.penetration = 1.25;
  w.l_w = 240;
  w.theta = 75;
  w.d = 22;
  w.l = 44;
  w.full_penetration = 1;
  w.full_length = 1;
  return w;
}

std::string Utf8(MemoryList& list) { return Cp850_To_Utf8(list.text()); }

TEST(WeldRecord, DefaultsInitAndCopy) {
  Weld w = Filled_Weld();
  // Two starting states exist. This one is a usable fillet weld (a = 4, l_w = 130, full length);
  // Init_Weld below leaves zeros. Both put θ at 90°.
  EXPECT_EQ(Set_Weld_Defaults(&w), 0);
  EXPECT_EQ(w.kind, kWeldFillet);
  EXPECT_EQ(w.a, 4.0);
  EXPECT_EQ(w.penetration, 0.0);
  EXPECT_EQ(w.l_w, 130.0);
  EXPECT_EQ(w.theta, 90.0);
  EXPECT_EQ(w.d, 0.0);
  EXPECT_EQ(w.l, 0.0);
  EXPECT_EQ(w.full_penetration, 0);
  EXPECT_EQ(w.full_length, 1);

  Init_Weld(&w);
  EXPECT_EQ(w.kind, kWeldFillet);
  EXPECT_EQ(w.a, 0.0);
  EXPECT_EQ(w.l_w, 0.0);
  EXPECT_EQ(w.theta, 90.0);
  EXPECT_EQ(w.full_length, 0);

  const Weld filled = Filled_Weld();
  Copy_Weld(&filled, &w);
  EXPECT_EQ(Compare_Weld(&filled, &w), 1);
  // Copying from null resets the target to the initial state instead of leaving the old weld in
  // it.
  Copy_Weld(nullptr, &w);
  EXPECT_EQ(w.a, 0.0);
  EXPECT_EQ(w.theta, 90.0);
  Copy_Weld(&filled, nullptr);
  Init_Weld(nullptr);
  EXPECT_EQ(Set_Weld_Defaults(nullptr), 0);
}

TEST(WeldRecord, CompareWithinOneHundredth) {
  const Weld base = Filled_Weld();
  struct Case {
    const char* what;
    void (*change)(Weld&);
    int equal;
  };
  // The tolerance takes in a difference of 0.01 but not 0.02. The remaining rows change one field
  // each, to show that every one of them takes part in the comparison.
  const Case cases[] = {
      {"same", [](Weld&) {}, 1},
      {"a 0.01 more", [](Weld& w) { w.a += 0.01; }, 1},
      {"a 0.02 more", [](Weld& w) { w.a += 0.02; }, 0},
      {"l_w 0.02 less", [](Weld& w) { w.l_w -= 0.02; }, 0},
      {"θ", [](Weld& w) { w.theta += 0.5; }, 0},
      {"penetration", [](Weld& w) { w.penetration += 0.5; }, 0},
      {"d", [](Weld& w) { w.d += 0.5; }, 0},
      {"l", [](Weld& w) { w.l += 0.5; }, 0},
      {"kind", [](Weld& w) { w.kind = kWeldFillet; }, 0},
      {"full penetration", [](Weld& w) { w.full_penetration = 0; }, 0},
      {"full length", [](Weld& w) { w.full_length = 0; }, 0},
  };
  for (const Case& c : cases) {
    Weld other = base;
    c.change(other);
    EXPECT_EQ(Compare_Weld(&base, &other), c.equal) << c.what;
  }
  // A second starting value for the tolerance, with the other fields zero on both sides.
  Weld four{}, four_01{}, four_02{};
  four.a = 4.00;
  four_01.a = 4.01;
  four_02.a = 4.02;
  EXPECT_EQ(Compare_Weld(&four, &four_01), 1);
  EXPECT_EQ(Compare_Weld(&four, &four_02), 0);
  EXPECT_EQ(Compare_Weld(&base, nullptr), 0);
}

TEST(WeldRecord, StoredFormRoundTripAndLayout) {
  const Weld w = Filled_Weld();
  const std::string text = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Weld(s, &w), 0); });
  // The first line is the version. The second holds kind, a, d, l, full penetration, an unused 0,
  // θ, l_w, full length and penetration; the third is reserved. The order matters because the
  // values carry no names.
  EXPECT_EQ(text,
            " 3\n 2 6.500000 22.000000 44.000000 1 0 75.000000 240.000000 1 1.250000\n 0 0 0 0.0\n");
  Weld back;
  // The target starts with other values than the stored weld, so equality can only come from
  // reading.
  Set_Weld_Defaults(&back);
  EXPECT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Weld(s, &back); }), 0);
  EXPECT_EQ(Compare_Weld(&w, &back), 1);
  // Both directions report a missing argument as 1: writing without a stream and reading without a
  // record.
  EXPECT_EQ(Write_Weld(nullptr, &w), 1);
  EXPECT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Weld(s, nullptr); }), 1);
}

TEST(WeldRecord, OlderVersionsLeaveTheirMissingFieldsZero) {
  struct Case {
    const char* text;
    double l_w;
    int full_length;
    double penetration;
  };
  // The form grew at the end: version 0 has seven values, version 1 adds l_w and full length,
  // version 2 adds the penetration. What a version lacks must read as zero.
  const Case cases[] = {
      {" 0\n 0 5 0 0 0 0 90\n", 0.0, 0, 0.0},
      {" 1\n 0 5 0 0 0 0 90 150 1\n", 150.0, 1, 0.0},
      {" 2\n 0 5 0 0 0 0 90 150 1 2.5\n", 150.0, 1, 2.5},
  };
  for (const Case& c : cases) {
    Weld w;
    Set_Weld_Defaults(&w);  // l_w 130, full length: a missing field must not keep them
    // Set_Weld_Defaults leaves the penetration at 0, which could not show whether reading clears
    // it, so it gets a value of its own here.
    w.penetration = 7.0;
    EXPECT_EQ(Read_From(c.text, [&](std::FILE* s) { return Read_Weld(s, &w); }), 0) << c.text;
    EXPECT_EQ(w.a, 5.0) << c.text;
    EXPECT_EQ(w.l_w, c.l_w) << c.text;
    EXPECT_EQ(w.full_length, c.full_length) << c.text;
    EXPECT_EQ(w.penetration, c.penetration) << c.text;
  }
}

TEST(WeldRecord, ShortOrNewerRecordsFail) {
  // A record has to be complete for its own version. The version 1 row is one value short,
  // although its eight values would be more than enough for version 0.
  const char* const failing[] = {
      "",
      " 3\n 0 5 0 0 0 0\n",                   // six of the seven first values
      " 1\n 0 5 0 0 0 0 90 150\n",            // version 1 without full length
      " 3\n 0 5 0 0 0 0 90 150 1 0\n 0 0 0\n",  // reserved line short
      " 4\n 0 5 0 0 0 0 90 150 1 0\n 0 0 0 0.0\n",  // newer than the program
  };
  for (const char* text : failing) {
    Weld w;
    Init_Weld(&w);
    EXPECT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Weld(s, &w); }), 1) << text;
  }
}

TEST(WeldLength, EffectiveLengthByKind) {
  struct Case {
    int kind;
    double l_w, a, d, l;
    int full_length;
    double l_eff;
    const char* line;  // "" when nothing is printed
  };
  // Each kind has its own rule. A fillet weld without full length loses 2a, so 130 - 8 = 122 mm; a
  // slot counts both straight sides, 2 · (60 - 20) = 80 mm. The length is not cut off at zero: 10
  // - 12 gives -2, and callers must expect that. A length of 0.0005 or an unknown kind gives 0 and
  // no text.
  const Case cases[] = {
      {kWeldFillet, 130, 4, 0, 0, 0, 122.0, "= l╬\\w╬r-2╬/.╬ra = 122.0 mm"},
      {kWeldFillet, 130, 4, 0, 0, 1, 130.0, "= l╬\\w╬r = 130.0 mm"},
      {kWeldFillet, 10, 6, 0, 0, 0, -2.0, "= l╬\\w╬r-2╬/.╬ra = -2.0 mm"},
      {kWeldButt, 200, 10, 0, 0, 0, 200.0, "= l╬\\w╬r = 200.0 mm"},
      {kWeldSlot, 0, 4, 20, 60, 0, 80.0, "= 2╬/.╬r(l-d) = 80.0 mm"},
      {kWeldPlug, 0, 4, 20, 20, 0, 20.0, "= l = 20.0 mm"},
      {kWeldFillet, 0, 4, 0, 0, 0, 0.0, ""},
      {kWeldButt, 0.0005, 4, 0, 0, 1, 0.0, ""},
      {7, 130, 4, 0, 0, 1, 0.0, ""},
  };
  for (const Case& c : cases) {
    Weld w;
    Init_Weld(&w);
    w.kind = c.kind;
    w.l_w = c.l_w;
    w.a = c.a;
    w.d = c.d;
    w.l = c.l;
    w.full_length = c.full_length;
    MemoryList list;
    EXPECT_DOUBLE_EQ(Calc_Effective_Weld_Length(&w, list.file()), c.l_eff) << c.kind;
    const std::string text = Utf8(list);
    if (*c.line)
      EXPECT_NE(text.find(std::string("wirksame Nahtlänge l╬\\eff╬r ") + c.line), std::string::npos)
          << text;
    else
      EXPECT_EQ(text, "") << c.kind;
    // The result must not depend on whether a list is given.
    EXPECT_DOUBLE_EQ(Calc_Effective_Weld_Length(&w, nullptr), c.l_eff);
  }
  EXPECT_EQ(Calc_Effective_Weld_Length(nullptr, nullptr), 0.0);
}

TEST(WeldLength, ShortWeldsCarryNoLoad) {
  struct Case {
    int kind, full_penetration;
    double a, l_eff;
    int print_always;
    int result;
    int lines;  // lines printed
  };
  // Two lower limits apply together, 30 mm and 6a, and meeting either one exactly is enough. With
  // a = 8 the second governs at 48 mm, with a = 3 the first does, since 6a is just 18 mm. The
  // result is 1 as soon as one is missed, whatever the number of printed lines.
  const Case cases[] = {
      {kWeldFillet, 0, 8, 40, 0, 1, 1},    // 40 < 6a = 48 although 40 ≥ 30
      {kWeldFillet, 0, 4, 40, 0, 0, 0},    // both rules met, nothing printed
      {kWeldFillet, 0, 4, 40, 1, 0, 2},    // both printed as met
      {kWeldFillet, 0, 3, 25, 0, 1, 1},    // 25 < 30, 25 ≥ 18
      {kWeldFillet, 0, 5, 25, 0, 1, 2},    // below both
      {kWeldFillet, 0, 5, 30, 0, 0, 0},    // exactly 30 and 6a
      {kWeldButt, 0, 8, 40, 0, 1, 1},      // partially penetrated butt weld is judged
      {kWeldButt, 1, 8, 10, 1, 0, 0},      // fully penetrated never
      {kWeldSlot, 0, 8, 10, 1, 0, 0},
      {kWeldFillet, 0, 8, 0.0005, 1, 0, 0},  // no length: nothing applies
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.kind) + " a " + std::to_string(c.a) + " l_eff " +
                             std::to_string(c.l_eff);
    // The first call runs without a list and the second with one, and both have to agree.
    EXPECT_EQ(Check_Effective_Weld_Length(c.kind, c.full_penetration, c.a, c.l_eff, nullptr, "",
                                          c.print_always),
              c.result)
        << what;
    MemoryList list;
    EXPECT_EQ(Check_Effective_Weld_Length(c.kind, c.full_penetration, c.a, c.l_eff, list.file(),
                                          "Naht 1: ", c.print_always),
              c.result)
        << what;
    const std::string text = Utf8(list);
    // The label passed in starts each printed line, so counting label and text together counts the
    // lines and shows that the label is repeated.
    int lines = 0;
    for (std::size_t at = 0; (at = text.find("Naht 1: wirksame Nahtlänge", at)) != std::string::npos;
         ++at)
      ++lines;
    EXPECT_EQ(lines, c.lines) << what << "\n" << text;
    EXPECT_EQ(text.find("statisch nicht wirksam") != std::string::npos, c.result == 1) << text;
  }
}

TEST(WeldLength, TheMarksAreVioletNotes) {
  MemoryList list;
  // The flag is global and may be left set by earlier output, so it is cleared before the call.
  Written_Failure_Flag = 0;
  EXPECT_EQ(Check_Effective_Weld_Length(kWeldFillet, 0, 8, 40, list.file(), "", 1), 1);
  const std::string text = Utf8(list);
  const std::string ok = Cp850_To_Utf8(Mark_Ok_Violet());
  const std::string note = Cp850_To_Utf8(Mark_Exclaim_Violet());
  EXPECT_NE(text.find("l╬\\eff╬r = 40.0 mm > 30 mm  " + ok + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("= 40.0 mm < 6╬/.╬ra = 48.0 mm  ê  statisch nicht wirksam " + note + "\n"),
            std::string::npos)
      << text;
  // The 40 mm weld misses 6a = 48 mm and the result is 1, but the violet marks are notes. They
  // must not raise the flag as a failed verification would.
  EXPECT_EQ(Written_Failure_Flag, 0);
}

}  // namespace
