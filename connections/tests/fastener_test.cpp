/*
 * Checks how a fastener record is initialised, written to a stream, read back, compared and
 * copied. One filled record supplies the content: Write_Fastener turns it into text, and that
 * text, whole or cut short, goes back through Read_Fastener into a record prepared by
 * Init_Fastener. The preparation matters because older versions hold fewer values, and the fields
 * they lack keep what the record had before the read. Hand-written records of versions 0, 1 and 7
 * check this against the version 9 that is written now.
 */
#include "connections/fastener.h"

#include <gtest/gtest.h>

#include <string>

#include "sections/tests/message_capture.h"
#include "sections/tests/record_streams.h"

namespace {

using sections_test::MessageCapture;
using sections_test::Read_From;
using sections_test::Written_By;

// A fastener with a distinct value in every stored field and in the memory-only ones.
Fastener Filled_Fastener() {
  // A field added to the stored form belongs here too, with a value other than its Init_Fastener
  // default; the round trip cannot notice the loss of a field that is 0 on both sides.
  Fastener f;
  Init_Fastener(&f);
  f.kind = kFastenerInjectionBolt;
  f.class_index = 6;
  f.slip_resistant = 1;
  f.kind_of_hole = kHoleOversize;
  f.countersink_head_depth = 1.5;
  f.large_width_across_flats = 1;
  f.fit_bolt = 1;
  f.size_index = 6;
  f.own_strength = 1;
  f.own_size = 1;
  f.f_yb = 900;
  f.f_ub = 1000;
  f.d = 20;
  f.nominal_clearance = 2;
  f.bore_diameter = 22;
  f.area = 314.159;
  f.stress_area = 245;
  f.width_across_flats = 32;
  f.width_across_corners = 35.03;
  f.washer_thickness = 4;
  f.washer_diameter = 37;
  f.head_height = 12.5;
  f.nut_height = 18;
  f.resin_strength = 130;
  f.large_clearance = 4;
  f.pin_diameter = 19;
  f.pin_replaceable = 1;
  f.material_index = kFastenerOwnSteel;
  f.countersunk = 1;
  f.countersink_nut_depth = 2.5;
  f.countersunk_head_diameter = 33.5;
  f.fracture_elongation = 9;
  f.preload = 171500;
  f.washer_sides = 2;
  f.threaded_hole = 1;
  f.thread_engagement = 40;
  f.two_mm_clearance = 1;
  // The current strengths of a material are not stored: leave them 0.
  Default_Material(&f.material);
  f.material.grade = 3;
  // The fields from here on live in memory only. They are set so that the round trip can show them
  // missing and the copy can show them present.
  f.preload_class_index = 6;
  f.table_size_index = 6;
  f.preloaded = 1;
  return f;
}

// A default material in stored form. The hand-written records append it to the fastener's values,
// because the reader expects a material behind them.
std::string Material_Text() {
  MaterialRecord m;
  Init_Material(&m);
  return Written_By([&](std::FILE* s) { Write_Material(s, &m); });
}

// The 28 values that every version holds, with size index 1 (M16 in a version-0 file).
const std::string kFirst28 =
    " 0 5 0 0 0.0 0 0 1 0 0 640 800 16 2 0 201 157 24 26.17 3 30 10 15.9 0 0 0 0 0\n";

TEST(FastenerRecord, InitClearsEverythingAndDefaultsTheMaterial) {
  // Starting from a filled record shows that Init_Fastener overwrites old content and does not
  // depend on zeroed memory.
  Fastener f = Filled_Fastener();
  EXPECT_EQ(Init_Fastener(&f), 0);
  EXPECT_EQ(f.kind, kFastenerBolt);
  EXPECT_EQ(f.size_index, 0);
  EXPECT_EQ(f.preloaded, 0);
  EXPECT_EQ(f.washer_sides, 0);
  EXPECT_EQ(f.d, 0.0);
  EXPECT_EQ(f.material.E, 210000.0);
  EXPECT_EQ(Init_Fastener(nullptr), 0);
}

TEST(FastenerRecord, RoundTripKeepsAllStoredFieldsAndTheReservedLine) {
  const Fastener written = Filled_Fastener();
  const std::string text = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Fastener(s, &written), 0); });
  EXPECT_EQ(text.substr(0, 3), " 9\n");
  // The last 13 characters are the whole reserved line, its line break included.
  EXPECT_EQ(text.substr(text.size() - 13), " 0 0.0 0.0 0\n");
  Fastener read;
  Init_Fastener(&read);
  ASSERT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Fastener(s, &read); }), 0);
  EXPECT_EQ(Same_Fastener(&written, &read), 1);
  // Same_Fastener leaves washer_sides out, so equality alone would not reveal its loss.
  EXPECT_EQ(read.washer_sides, 2);
  EXPECT_EQ(read.two_mm_clearance, 1);
  EXPECT_DOUBLE_EQ(read.preload, 171500);
  EXPECT_EQ(read.material.grade, 3);
  // The memory-only fields are not stored.
  EXPECT_EQ(read.preloaded, 0);
  EXPECT_EQ(read.preload_class_index, 0);
}

TEST(FastenerRecord, OlderVersionsKeepTheDefaultsOfTheFieldsTheyLack) {
  // Version 0 counted the sizes from M12.
  Fastener v0;
  Init_Fastener(&v0);
  ASSERT_EQ(Read_From(" 0\n" + kFirst28 + Material_Text(), [&](std::FILE* s) {
              return Read_Fastener(s, &v0);
            }),
            0);
  // The stored 1 is shifted by 4: M16 has index 1 when counting starts at M12 and index 5 in the
  // present table. The same 1 in a version-1 record stays 1.
  EXPECT_EQ(v0.size_index, 5);
  EXPECT_EQ(v0.class_index, 5);
  EXPECT_DOUBLE_EQ(v0.f_ub, 800);

  Fastener v1;
  Init_Fastener(&v1);
  ASSERT_EQ(Read_From(" 1\n" + kFirst28 + Material_Text(), [&](std::FILE* s) {
              return Read_Fastener(s, &v1);
            }),
            0);
  EXPECT_EQ(v1.size_index, 1);
  // A version-1 record goes from the 28 values straight to the material, so the later fields stay
  // as Init_Fastener left them.
  EXPECT_EQ(v1.countersunk, 0);
  EXPECT_EQ(v1.preload, 0.0);
  EXPECT_EQ(v1.washer_sides, 0);
  EXPECT_EQ(v1.threaded_hole, 0);
  EXPECT_EQ(v1.two_mm_clearance, 0);

  // Version 7 has neither reserved line.
  Fastener v7;
  Init_Fastener(&v7);
  // The second line holds nine values from countersunk to two_mm_clearance, in the order in which
  // Filled_Fastener assigns them; 25.5, for example, is the eighth and lands in thread_engagement.
  ASSERT_EQ(Read_From(" 7\n" + kFirst28 + " 1 2.5 30 12 0 2 1 25.5 1\n" + Material_Text(),
                      [&](std::FILE* s) { return Read_Fastener(s, &v7); }),
            0);
  EXPECT_EQ(v7.countersunk, 1);
  EXPECT_DOUBLE_EQ(v7.fracture_elongation, 12);
  EXPECT_EQ(v7.washer_sides, 2);
  EXPECT_DOUBLE_EQ(v7.thread_engagement, 25.5);
  EXPECT_EQ(v7.two_mm_clearance, 1);
}

TEST(FastenerRecord, ShortMalformedAndNewerRecordsAreReadErrors) {
  MessageCapture messages;
  const Fastener written = Filled_Fastener();
  const std::string text = Written_By([&](std::FILE* s) { Write_Fastener(s, &written); });
  // Every cut through the record, the reserved values included, is a read error.
  for (std::size_t cut = 0; cut + 2 < text.size(); ++cut) {
    // Cutting at separators drops a number whole; a cut inside 171500 could leave a shorter number
    // that still reads. The loop stops at the space before the last reserved value, since losing
    // just the final line break leaves all values present.
    if (text[cut] != ' ' && text[cut] != '\n') continue;
    Fastener f;
    Init_Fastener(&f);
    EXPECT_EQ(Read_From(text.substr(0, cut), [&](std::FILE* s) { return Read_Fastener(s, &f); }), 1)
        << "cut at " << cut;
  }
  Fastener f;
  Init_Fastener(&f);
  // 27 values, then a word.
  EXPECT_EQ(Read_From(" 1\n 0 5 0 0 0.0 0 0 1 0 0 640 800 16 2 0 201 157 24 26.17 3 30 10 15.9 0 0 0 0 x\n",
                      [&](std::FILE* s) { return Read_Fastener(s, &f); }),
            1);
  // 10 is one above the version written now, so the record is refused although its values are well
  // formed.
  EXPECT_EQ(Read_From(" 10\n" + kFirst28, [&](std::FILE* s) { return Read_Fastener(s, &f); }), 1);
  // A single message for the whole test so far: the many cut records report their failure through
  // the return value and do not raise a box apiece.
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(Read_Fastener(nullptr, &f), 1);
  EXPECT_EQ(Write_Fastener(nullptr, &f), 1);
}

TEST(FastenerRecord, SameFastenerComparesTheStoredFieldsOnly) {
  const Fastener a = Filled_Fastener();
  Fastener b = a;
  b.preloaded = 0;           // memory only
  b.washer_sides = 1;        // not among the compared integers
  // Strengths are compared with a tolerance. A difference of 0.009 still counts as equal, the
  // 0.019 reached by the next step does not.
  b.f_ub += 0.009;
  EXPECT_EQ(Same_Fastener(&a, &b), 1);
  b.f_ub += 0.01;
  EXPECT_EQ(Same_Fastener(&a, &b), 0);
  // Resets b, so that the next change is the sole difference.
  b = a;
  b.two_mm_clearance = 0;
  EXPECT_EQ(Same_Fastener(&a, &b), 0);
  b = a;
  b.material.f_y += 1;
  EXPECT_EQ(Same_Fastener(&a, &b), 0);
  EXPECT_EQ(Same_Fastener(&a, nullptr), 0);
}

TEST(FastenerRecord, CopyTakesTheMemoryOnlyFieldsToo) {
  const Fastener source = Filled_Fastener();
  Fastener target;
  Init_Fastener(&target);
  EXPECT_EQ(Copy_Fastener(&source, &target), 0);
  EXPECT_EQ(Same_Fastener(&source, &target), 1);
  EXPECT_EQ(target.preloaded, 1);
  EXPECT_EQ(target.table_size_index, 6);
  // Copying a record onto itself must leave its content intact.
  EXPECT_EQ(Copy_Fastener(&target, &target), 0);
  EXPECT_EQ(Same_Fastener(&source, &target), 1);
  // A null source is refused before the target is touched; preloaded would otherwise no longer be
  // 1.
  EXPECT_EQ(Copy_Fastener(nullptr, &target), 1);
  EXPECT_EQ(target.preloaded, 1);
}

}  // namespace
