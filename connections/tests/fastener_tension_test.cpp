/*
 * Checks the tension resistance of bolts and rivets, the preload forces and the elongation length
 * of a bolt, both as numbers and as printed lines. A fastener starts from Init_Fastener, gets its
 * indices or own sizes, and as a table bolt goes through Check_Fastener, which fills in the
 * strengths and dimensions that the calculations read. Number checks pass a null list; text checks
 * run the same routines inside Printed, which hands them a fresh in-memory list. Forces are in N
 * and appear in kN in the text.
 */
#include "connections/fastener_tension.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "connections/fastener_checks.h"
#include "sections/tests/record_streams.h"

namespace {

using sections_test::MemoryList;

constexpr double kGammaM2 = 1.25;
constexpr double kGammaM7 = 1.1;

// Init_Fastener has to come first because it clears the record, and both indices must be set
// before Check_Fastener, which looks up sizes and strengths from them. For (6, 5) the tests count
// on A_s = 245 mm² and f_ub = 800 N/mm².
Fastener Checked_Bolt(int size_index, int class_index) {
  Fastener f;
  Init_Fastener(&f);
  f.size_index = size_index;
  f.class_index = class_index;
  Check_Fastener(&f, nullptr, 0);
  return f;
}

// A countersunk rivet, d0 21 mm, f_ur 400 N/mm².
Fastener Countersunk_Rivet() {
  // Needs no Check_Fastener: bore and strength are given directly, and the resistance works from
  // the bore area, π · 21² / 4 = 346.4 mm².
  Fastener rivet;
  Init_Fastener(&rivet);
  rivet.kind = kFastenerRivet;
  rivet.countersunk = 1;
  rivet.bore_diameter = 21.0;
  rivet.material.f_u = 400.0;
  return rivet;
}

class FastenerTension : public ::testing::Test {
 protected:
  // Closes a paragraph that an earlier test may have left open, without a list to write to, so
  // that none of it shows up in this test's text.
  void SetUp() override { Qlt_End_Paragraph(nullptr); }
  void TearDown() override { Qlt_End_Paragraph(nullptr); }
  // The text lines that a routine wrote into a fresh list.
  template <class Routine>
  std::string Printed(Routine routine) {
    MemoryList list;
    routine(list.file());
    // Must run before the text is read. The tests print a line break between two calls but none
    // after the last, yet the expected texts end with one; a routine that prints nothing still
    // gives an empty string.
    Qlt_End_Paragraph(list.file());
    return testing_support::Text_Lines(list.text());
  }
};

TEST_F(FastenerTension, TensionResistanceOfBoltsAndRivets) {
  Fastener bolt = Checked_Bolt(6, 5);  // M20 8.8
  // 0.9 · 800 · 245 / 1.25 = 141120 N. The 1 in the next call drops the 0.9 and gives 156800 N,
  // and a countersunk bolt takes 0.63 instead of 0.9, which gives 98784 N.
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&bolt, 0, kGammaM2, kGammaM7, nullptr, 0), 141120.0, 0.01);
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&bolt, 1, kGammaM2, kGammaM7, nullptr, 0), 156800.0, 0.01);
  bolt.countersunk = 1;
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&bolt, 0, kGammaM2, kGammaM7, nullptr, 0), 98784.0, 0.01);

  const Fastener rivet = Countersunk_Rivet();
  // 0.7 · 0.6 · 400 · 346.4 / 1.25 = 46.55 kN, where 0.7 is the reduction for the countersunk
  // head.
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&rivet, 0, kGammaM2, kGammaM7, nullptr, 0) / 1000.0,
              46.55, 0.005);

  // A preloaded slip-resistant bolt is limited by its design preload.
  Fastener hv = Checked_Bolt(6, 6);  // M20 10.9
  hv.large_width_across_flats = 1;
  hv.slip_resistant = 1;
  // The two flags were set after the first check, so a second one is needed to derive preloaded
  // from them.
  Check_Fastener(&hv, nullptr, 0);
  ASSERT_EQ(hv.preloaded, 1);
  // A γ_M7 of 0 switches the preload limit off and leaves 0.9 · 1000 · 245 / 1.25 = 176400 N. With
  // 1.1 the limit 0.7 · 1000 · 245 / 1.1 = 155.91 kN is lower and governs.
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&hv, 0, kGammaM2, 0.0, nullptr, 0), 176400.0, 0.01);
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&hv, 0, kGammaM2, kGammaM7, nullptr, 0) / 1000.0,
              155.91, 0.005);
  // A preload in the record replaces 0.7 · f_ub · A_s, so the limit becomes 110000 / 1.1 = 100000
  // N.
  hv.preload = 110000.0;
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&hv, 0, kGammaM2, kGammaM7, nullptr, 0),
              100000.0, 0.01);
  hv.slip_resistant = 0;  // without slip resistance there is no limit
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&hv, 0, kGammaM2, kGammaM7, nullptr, 0), 176400.0, 0.01);

  EXPECT_EQ(Calc_Fastener_Tension_Resistance(nullptr, 0, kGammaM2, kGammaM7, nullptr, 0), 0.0);
}

TEST_F(FastenerTension, TensionResistancePrints) {
  Fastener bolt = Checked_Bolt(6, 5);
  EXPECT_EQ(Printed([&](std::FILE* l) {
              // A partial factor this close to 0 is not divided by: the result is 0 and no text
              // appears.
              EXPECT_EQ(Calc_Fastener_Tension_Resistance(&bolt, 0, 0.0005, kGammaM7, l, 2), 0.0);
            }),
            "");
  // With γ_M2 = 1.0 the value is printed as characteristic: the subscript changes from Rd to Rk
  // and the factor drops out of the formula.
  const std::string characteristic =
      Printed([&](std::FILE* l) { Calc_Fastener_Tension_Resistance(&bolt, 0, 1.0, kGammaM7, l, 1); });
  EXPECT_EQ(characteristic,
            " F╬\\t,Rk╬r = k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 176.40 kN,  k╬\\2╬r = 0.90\n"_cp);
  EXPECT_EQ(characteristic.find("└"_cp), std::string::npos);
  EXPECT_EQ(Printed([&](std::FILE* l) {
              Calc_Fastener_Tension_Resistance(&bolt, 1, kGammaM2, kGammaM7, l, 2);
              Qlt_Printf(l, "\n");
              Calc_Fastener_Tension_Resistance(&bolt, 0, kGammaM2, kGammaM7, l, 0);
            }),
            " F╬\\t,Rd╬r = (f╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 156.80 kN (Bruchversagen),  "
            "f╬\\ub╬r = 800.0 N/mm²\n F╬\\t,Rd╬r = 141.12 kN\n"_cp);

  Fastener hv = Checked_Bolt(6, 6);
  hv.large_width_across_flats = 1;
  hv.slip_resistant = 1;
  Check_Fastener(&hv, nullptr, 0);
  EXPECT_EQ(Printed([&](std::FILE* l) {
              Calc_Fastener_Tension_Resistance(&hv, 0, kGammaM2, kGammaM7, l, 1);
              Qlt_Printf(l, "\n");
              // The lambda holds hv by reference and changes it between the calls, so the first
              // line derives the limit from f_ub and the second takes the record's preload.
              hv.preload = 110000.0;
              Calc_Fastener_Tension_Resistance(&hv, 0, kGammaM2, kGammaM7, l, 1);
            }),
            " F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN\n"
            " F╬\\t,Rd╬r = F╬\\p,Cd╬r = F╬\\p,C╬r / └╬\\M7╬r = 100.0 kN\n"_cp);

  const Fastener rivet = Countersunk_Rivet();
  EXPECT_EQ(Printed([&](std::FILE* l) {
              Calc_Fastener_Tension_Resistance(&rivet, 0, kGammaM2, kGammaM7, l, 2);
            }),
            " F╬\\t,Rd╬r = 0.7╬/.╬r(0.6╬/.╬rf╬\\ur╬r╬/.╬rA╬\\0╬r) / └╬\\M2╬r = 46.55 kN (Senkniet),  "
            "f╬\\ur╬r = 400.0 N/mm²,  A╬\\0╬r = 346.4 mm²\n"_cp);
}

TEST_F(FastenerTension, Preloads) {
  // 0.7 · 1000 · 245 = 171500 N; a third argument of 0 leaves the force undivided. The standard
  // preload uses the yield strength, 0.7 · 640 · 245 = 109.8 kN, and the loosening preload is half
  // of it.
  EXPECT_NEAR(Calc_Design_Preload(1000.0, 245.0, 0.0, nullptr, 0), 171500.0, 0.01);
  EXPECT_NEAR(Calc_Standard_Preload(640.0, 245.0, nullptr, 0) / 1000.0, 109.8, 0.05);
  EXPECT_NEAR(Calc_Loosening_Preload(640.0, 245.0, nullptr, 0) / 1000.0, 54.9, 0.05);
  EXPECT_EQ(Printed([&](std::FILE* l) {
              Calc_Design_Preload(1000.0, 245.0, 0.0, l, 2);
              Qlt_Printf(l, "\n");
              Calc_Standard_Preload(640.0, 245.0, l, 1);
              Qlt_Printf(l, "\n");
              // Prints two lines: the halved force, then the indented standard preload it comes
              // from.
              Calc_Loosening_Preload(640.0, 245.0, l, 1);
            }),
            " F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN,  f╬\\ub╬r = 1000.0 N/mm²,  "
            "A╬\\s╬r = 245.0 mm²\n"
            " F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN\n"
            " 0.5╬/.╬rF╬\\p,C╬r* = 54.9 kN\n"
            "   F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN\n"_cp);
}

TEST_F(FastenerTension, ElongationLength) {
  Fastener bolt = Checked_Bolt(6, 5);  // t_p 3, t_k 12.5, t_m 19
  bolt.washer_sides = 2;
  // With a washer on both sides: 40 + 2 · 3 + (12.5 + 19) / 2 = 61.75 mm.
  EXPECT_DOUBLE_EQ(Calc_Bolt_Elongation_Length(&bolt, 40.0, nullptr, 0), 61.75);
  EXPECT_EQ(Printed([&](std::FILE* l) { Calc_Bolt_Elongation_Length(&bolt, 40.12, l, 2); }),
            " Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + 2╬/.╬rt╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = "
            "61.9 mm,  t╬\\ges╬r = 40.1 mm\n"_cp);
  // Detail 0 prints nothing here, while the tension resistance still prints a short line at that
  // level.
  EXPECT_EQ(Printed([&](std::FILE* l) { Calc_Bolt_Elongation_Length(&bolt, 40.0, l, 0); }), "");

  // Countersunk head: no head term and no head washer; the nut side counts.
  Fastener sunk = bolt;
  sunk.countersunk = 1;
  sunk.countersink_head_depth = 8.0;
  EXPECT_DOUBLE_EQ(Calc_Bolt_Elongation_Length(&sunk, 40.0, nullptr, 0), 40.0 + 3.0 + 9.5);
  EXPECT_EQ(Printed([&](std::FILE* l) { Calc_Bolt_Elongation_Length(&sunk, 40.0, l, 1); }),
            " L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + t╬\\m╬r/2 = 52.5 mm,  t╬\\ges╬r = 40.0 mm\n"_cp);
  // The head depth is cleared first so that the nut side alone is sunk. Half the head, 12.5 / 2 =
  // 6.25 mm, and the head washer of 3 mm then remain.
  sunk.countersink_head_depth = 0.0;
  sunk.countersink_nut_depth = 10.0;
  EXPECT_DOUBLE_EQ(Calc_Bolt_Elongation_Length(&sunk, 40.0, nullptr, 0), 40.0 + 6.25 + 3.0);

  Fastener anchor = Checked_Bolt(6, 5);
  anchor.kind = kFastenerAnchorBolt;
  Check_Fastener(&anchor, nullptr, 0);  // t_k = t_m = 19
  // 160 mm is 8 · d for d = 20 mm; the passed 40 mm, one washer and half the nut are added to it.
  EXPECT_DOUBLE_EQ(Calc_Bolt_Elongation_Length(&anchor, 40.0, nullptr, 0), 160.0 + 40.0 + 3.0 + 9.5);

  // Beyond the table the record's washer counts.
  Fastener own = bolt;
  own.size_index = 12;
  own.washer_thickness = 5.0;
  // Washers 2 · 5 = 10 mm; the head and nut heights are still those copied from bolt, (12.5 + 19)
  // / 2 = 15.75 mm.
  EXPECT_DOUBLE_EQ(Calc_Bolt_Elongation_Length(&own, 40.0, nullptr, 0), 40.0 + 10.0 + 15.75);
}

}  // namespace
