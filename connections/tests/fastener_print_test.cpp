/*
 * Checks the printed description of a fastener, from a one-line summary to the full list of
 * dimensions. Checked first runs Check_Fastener, because the print relies on the values derived
 * there; some cases then alter a field to reach a state the check would not leave. Short outputs
 * are compared line by line under the German annex, and the many combinations of kind and detail
 * level go into one list that is compared with a golden file.
 */
#include "connections/fastener_print.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/fastener_checks.h"
#include "nad/sets/active_set.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"

namespace {

using sections_test::MemoryList;

// Table positions of sizes and classes; they must agree with the tables that Check_Fastener uses.
constexpr int kM12 = 4, kM16 = 5, kM20 = 6, kM24 = 8;
constexpr int k8_8 = 5, k10_9 = 6, k70 = 8, k80 = 9;

class FastenerPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_variant_ = Get_Active_NAD_EC3()->variant;
    // Check_Fastener refuses or corrects by annex, so the variant is fixed for all cases here and
    // put back in TearDown.
    Get_Active_NAD_EC3()->variant = 1;
    Qlt_End_Paragraph(nullptr);
  }
  void TearDown() override {
    Get_Active_NAD_EC3()->variant = saved_variant_;
    Qlt_End_Paragraph(nullptr);
  }
  // Builds a fastener as the program would hand it to the print. set runs before the check, so its
  // values can be corrected. The result of the check is dropped: a refused fastener would be
  // printed too.
  static Fastener Checked(int kind, int size_index, int class_index, void (*set)(Fastener&)) {
    Fastener f;
    Init_Fastener(&f);
    f.kind = kind;
    f.size_index = size_index;
    f.class_index = class_index;
    if (set) set(f);
    Check_Fastener(&f, nullptr, 0);
    return f;
  }
  // The text lines of one print.
  static std::string Lines(const Fastener& f, int shear_plane, int flags, int detail) {
    MemoryList list;
    // The print returns the shear plane it was given; this is compared on each call.
    EXPECT_EQ(Print_Fastener_Input(&f, shear_plane, flags, list.file(), detail), shear_plane);
    Qlt_End_Paragraph(list.file());
    return testing_support::Text_Lines(list.text());
  }

 private:
  int saved_variant_ = 0;
};

TEST_F(FastenerPrint, CompactLineOfAStandardBolt) {
  const Fastener bolt = Checked(kFastenerBolt, kM20, k8_8, nullptr);
  // The shear plane is 0 for the shank, 1 for the thread, and -1 leaves its line out. The flags
  // remove parts: 0x6 drops the leading word, 0x8 also the width across flats, and 0x20 the size
  // as well.
  EXPECT_EQ(Lines(bolt, 0, 0, 0),
            " Schraube: Festigkeitsklasse 8.8, Schraubengröße M20, normale Schlüsselweite\n"
            " Schaft in der Scherfuge\n"_cp);
  EXPECT_EQ(Lines(bolt, -1, 0x6, 0), " Festigkeitsklasse 8.8, Schraubengröße M20, normale Schlüsselweite\n"_cp);
  EXPECT_EQ(Lines(bolt, 1, 0x8, 0), " Festigkeitsklasse 8.8, Schraubengröße M20\n Gewinde in der Scherfuge\n"_cp);
  // Without the size part the line is ended all the same.
  EXPECT_EQ(Lines(bolt, 0, 0x20, 0), " Festigkeitsklasse 8.8\n Schaft in der Scherfuge\n"_cp);

  // Flag 0x40 adds the elongation at fracture, and detail level 1 brings in the hole clearance.
  const std::string elongation = Lines(bolt, -1, 0x40, 1);
  EXPECT_NE(elongation.find(" Bruchdehnung ¥╬\\ub╬r = 12.0 %\n"_cp), std::string::npos) << elongation;
  EXPECT_NE(elongation.find(" normales Lochspiel\n"), std::string::npos);

  MemoryList list;
  // With a null list nothing is printed, yet the shear plane is still returned.
  EXPECT_EQ(Print_Fastener_Input(&bolt, 1, 0, nullptr, 2), 1);
  Fastener other = bolt;
  other.kind = 5;
  // Unknown kinds and a null fastener must leave the list empty; the check at the end covers all
  // three calls together.
  EXPECT_EQ(Print_Fastener_Input(&other, 0, 0, list.file(), 2), 0);
  other.kind = -1;
  EXPECT_EQ(Print_Fastener_Input(&other, 0, 0, list.file(), 2), 0);
  EXPECT_EQ(Print_Fastener_Input(nullptr, 0, 0, list.file(), 2), 0);
  EXPECT_EQ(list.text(), "");
}

TEST_F(FastenerPrint, WidthAcrossFlatsAndPreload) {
  // A given preload above F_p,C = 171.5 kN is marked.
  const Fastener slip = Checked(kFastenerBolt, kM20, k10_9, [](Fastener& f) {
    // For M20 of class 10.9 the limit is 0.7 x 1000 x 245 = 171.5 kN, and the given 200 kN lies
    // above it.
    f.large_width_across_flats = 1;
    f.slip_resistant = 1;
    f.preload = 200000.0;
  });
  // The print only raises this global flag, so it is cleared first; otherwise a failure left by an
  // earlier test would satisfy the comparison below.
  Written_Failure_Flag = 0;
  const std::string given = Lines(slip, -1, 0, 0);
  EXPECT_EQ(given,
            " Schraube: Festigkeitsklasse 10.9, Schraubengröße M20\n"
            " große Schlüsselweite (HV-Schraube), gleitfeste Verbindung (kontrolliert vorgespannt)\n"
            " Vorspannkraft je Schraube F╬\\p,C╬r = 200.0 kN  >  zul F╬\\p,C╬r = "
            "0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN  "_cp +
                std::string(Mark_Not_Ok()) + "\n");
  EXPECT_EQ(Written_Failure_Flag, 1);

  Fastener allowed = slip;
  // Below the limit the same line ends with the mark for a passed check.
  allowed.preload = 150000.0;
  EXPECT_NE(Lines(allowed, -1, 0, 0).find(Mark_Ok_Violet()), std::string::npos);

  Fastener full = slip;
  // A preload of 0 means that none was given: the bolt counts as fully preloaded and the limit
  // itself is printed as its force.
  full.preload = 0.0;
  EXPECT_NE(Lines(full, -1, 0, 0)
                .find(", gleitfeste Verbindung (kontrolliert voll vorgespannt)\n Vorspannkraft "
                      "F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN\n"_cp),
            std::string::npos);

  // Preloaded but not slip resistant, so the force is given for information and is based on f_yb,
  // not f_ub: 0.7 x 900 x 157 = 98.9 kN.
  const Fastener preloaded = Checked(kFastenerBolt, kM16, k10_9,
                                     [](Fastener& f) { f.large_width_across_flats = 1; });
  EXPECT_NE(Lines(preloaded, -1, 0, 0)
                .find("große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: "
                      "Regelvorspannkraft F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 98.9 kN)\n"_cp),
            std::string::npos);

  // Not preloaded: the preload against loosening, for information.
  Fastener loose = preloaded;
  loose.preloaded = 0;  // as the check never leaves a large-width bolt of this class
  EXPECT_NE(Lines(loose, -1, 0, 0).find("(zur Info: Vorspannkraft gegen Lockern 0.5"), std::string::npos);

  // Stainless steel gets neither preload note.
  for (int stainless : {k70, k80}) {
    // The large width is set because it brought a preload note for class 10.9 above. Without it
    // the missing note would prove little.
    const Fastener bolt = Checked(kFastenerBolt, kM16, stainless,
                                  [](Fastener& f) { f.large_width_across_flats = 1; });
    const std::string text = Lines(bolt, -1, 0, 0);
    EXPECT_NE(text.find("Festigkeitsklasse " + std::string(stainless == k70 ? "70" : "80") +
                        " (Edelstahl)"),
              std::string::npos);
    EXPECT_EQ(text.find("zur Info"), std::string::npos) << text;
  }
}

TEST_F(FastenerPrint, KindsAndDetailLevels) {
  // All prints below share this list and the golden file holds them in this order, so inserting,
  // removing or moving a call changes the expected text.
  MemoryList list;
  const auto print = [&](const Fastener& f, int shear_plane, int flags, int detail) {
    Print_Fastener_Input(&f, shear_plane, flags, list.file(), detail);
  };
  print(Checked(kFastenerBolt, kM16, k8_8, [](Fastener& f) { f.kind_of_hole = kHoleOversize; }),
        0, 0, 0);
  print(Checked(kFastenerBolt, kM12, k8_8, [](Fastener& f) { f.two_mm_clearance = 1; }), 0, 0x40, 1);
  // Slip resistance is set along with the long slot; without it the check would turn the slot into
  // a short one before the print.
  print(Checked(kFastenerBolt, kM20, k10_9,
                [](Fastener& f) {
                  f.slip_resistant = 1;
                  f.large_width_across_flats = 1;
                  f.kind_of_hole = kHoleLongSlotInLine;
                }),
        0, 0, 2);
  print(Checked(kFastenerBolt, kM20, k8_8,
                [](Fastener& f) {
                  f.countersunk = 1;
                  f.countersink_head_depth = 8.0;
                  f.countersink_nut_depth = 6.5;
                }),
        1, 0, 0);
  print(Checked(kFastenerBolt, kM20, k8_8,
                [](Fastener& f) {
                  // The depth of 25 mm goes with the threaded hole.
                  f.threaded_hole = 1;
                  f.thread_engagement = 25.0;
                }),
        -1, 0, 0);
  print(Checked(kFastenerBolt, kM20, k8_8,
                [](Fastener& f) {
                  // With own size and own strength the figures below are the input instead of the
                  // table values. They fit together: d = 21 gives an area of 346.4 mm², and 3 mm
                  // clearance makes a 24 mm hole.
                  f.own_size = 1;
                  f.own_strength = 1;
                  f.f_yb = 500.0;
                  f.f_ub = 610.0;
                  f.fracture_elongation = 14.0;
                  f.d = 21.0;
                  f.nominal_clearance = 3.0;
                  f.area = 346.4;
                  f.stress_area = 270.0;
                  f.width_across_flats = 32.0;
                  f.width_across_corners = 35.0;
                  f.washer_thickness = 4.0;
                  f.washer_diameter = 40.0;
                  f.head_height = 13.0;
                  f.nut_height = 18.0;
                  f.washer_sides = 2;
                }),
        0, 0x40, 0);
  print(Checked(kFastenerBolt, kM24, k70, nullptr), -1, 0x40, 1);
  print(Checked(kFastenerInjectionBolt, kM16, k10_9,
                [](Fastener& f) {
                  // An injection bolt adds the strength of its resin; the oversize hole is a kind
                  // the check accepts for it.
                  f.resin_strength = 130.0;
                  f.kind_of_hole = kHoleOversize;
                  f.large_clearance = 5.0;
                }),
        0, 0, 1);
  // Two anchor bolts follow. This one takes its strength from material 1 and has an embedment of
  // 300 mm; the next has material_index 3, where the class decides.
  print(Checked(kFastenerAnchorBolt, kM20, k8_8,
                [](Fastener& f) {
                  f.material_index = 1;
                  f.thread_engagement = 300.0;
                }),
        0, 0x40, 2);
  print(Checked(kFastenerAnchorBolt, kM16, 2, [](Fastener& f) { f.material_index = 3; }), -1, 0,
        0);
  print(Checked(kFastenerRivet, kM20, 0,
                [](Fastener& f) {
                  f.material_index = 0;
                  f.bore_diameter = 21.0;
                }),
        0, 0, 1);
  Fastener countersunk_rivet =
      Checked(kFastenerRivet, kM20, 0, [](Fastener& f) { f.bore_diameter = 17.0; });
  // Set after the check, which clears the countersunk flag of a rivet. Passed through Checked, the
  // flag would be lost and this form of the print never reached.
  countersunk_rivet.countersunk = 1;
  countersunk_rivet.countersink_head_depth = 4.0;
  print(countersunk_rivet, 0, 0, 0);
  print(Checked(kFastenerPin, kM20, 0,
                [](Fastener& f) {
                  f.material_index = 1;
                  f.pin_diameter = 40.0;
                  // The hole is 1 mm wider than the pin, so the check leaves it as given. The pin
                  // after this one sets no hole diameter.
                  f.bore_diameter = 41.0;
                  f.pin_replaceable = 1;
                }),
        0, 0, 1);
  print(Checked(kFastenerPin, kM20, 0,
                [](Fastener& f) {
                  f.pin_diameter = 30.0;
                }),
        0, 0, 0);
  // The last paragraph is still open and has to be ended before the text is compared.
  Qlt_End_Paragraph(list.file());
  EXPECT_TRUE(testing_support::Matches_Golden_File(list.text(), "tests/golden/fastener_input.txt"));
}

}  // namespace
