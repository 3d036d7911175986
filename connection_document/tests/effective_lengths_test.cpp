/*
 * Checks the effective lengths of bolt rows and whole T-stubs against values worked out by hand.
 * The row tests fill a BoltRowLengths, run the column flange, end plate or four-bolt routine and
 * read back the one pair of lengths that the row's flags select. The T-stub tests start from
 * Sample_Tension, change a few fields and compare the sums over the rows. Where a file is passed,
 * the printed derivation is checked too; a null file only calculates. The last test covers the
 * distances m and e_min that such lengths build on.
 */
#include "connection_document/effective_lengths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/print/markup_kit.h"

#include "connection_document/tests/tstub_fixture.h"

namespace {

using tstub_test::Printed;
using tstub_test::Sample_Tension;

// All cases start from the same distances, so an expected length can be traced by hand: m 30, e
// 50, e1 60 and p 70. The distances not set here (m1, m2, w, b_p) stay 0 until a case sets them.
BoltRowLengths Row(int individual, int inner, int next) {
  BoltRowLengths row{};
  row.individual = individual;
  row.inner = inner;
  row.next_to_flange = next;
  row.m = 30.0;
  row.e = 50.0;
  row.e1 = 60.0;
  row.p = 70.0;
  return row;
}

// The circular (cp) and non-circular (nc) effective length of one row.
struct Pair {
  double cp;
  double nc;
};

// Picks the fields by position: inner rows use the _i fields and end rows the _a fields, with an s
// in front when the row is next to the flange or a stiffener. It must follow the choice made by
// the routines, or the check of the remaining fields below fails as well.
Pair Pair_Of(const BoltRowLengths& r) {
  if (r.inner) return r.next_to_flange ? Pair{r.leff_cp_si, r.leff_nc_si} : Pair{r.leff_cp_i, r.leff_nc_i};
  return r.next_to_flange ? Pair{r.leff_cp_sa, r.leff_nc_sa} : Pair{r.leff_cp_a, r.leff_nc_a};
}

// One row of a column flange or an end plate, m 30, e 50, e1 60, p 70 unless changed.
struct RowCase {
  const char* what;
  bool end_plate;
  BoltRowLengths row;
  // Null when the row is used as it stands.
  std::function<void(BoltRowLengths&)> change;
  double cp;
  double nc;
  double alpha;
};

// Each case works on a copy of its row, runs one routine and checks the selected pair, alpha and
// the emptiness of the other six lengths.
TEST(BoltRowLengthsTest, RowsOfTablesSixFourToSixSix) {
  // An inner row has cp = 2π·30 = 188.50 and nc = 4·30 + 1.25·50 = 182.50. At a free end nc falls
  // to 2·30 + 0.625·50 + 60 = 151.25. In a group the end row has nc = 60 + 70/2 = 95 and the inner
  // row 70. Next to a stiffener alpha 6.4747 gives 6.4747·30 = 194.24, and in a group 35 + 194.24
  // - 91.25 = 137.99. The extended end plate is limited by half its width, 200/2 = 100; a
  // stiffener removes that limit and leaves 50 + 2·25 + 0.625·60 = 137.5.
  const RowCase cases[] = {
      {"inner row", false, Row(1, 1, 0), nullptr, 188.50, 182.50, 0.0},
      {"end row, e1 60", false, Row(1, 0, 0), nullptr, 188.50, 151.25, 0.0},
      {"end row, no free end", false, Row(1, 0, 0), [](BoltRowLengths& r) { r.e1 = 0.1; }, 188.50,
       182.50, 0.0},
      {"inner row next to a stiffener", false, Row(1, 1, 1), [](BoltRowLengths& r) { r.m2 = 40; },
       188.50, 194.24, 6.4747},
      {"end row next to a stiffener, no free end", false, Row(1, 0, 1),
       [](BoltRowLengths& r) { r.e1 = 0.0; r.m2 = 40; }, 188.50, 188.50, 0.0},
      {"group: end row", false, Row(0, 0, 0), nullptr, 164.25, 95.0, 0.0},
      {"group: inner row", false, Row(0, 1, 0), nullptr, 140.0, 70.0, 0.0},
      {"group: row next to a stiffener", false, Row(0, 1, 1),
       [](BoltRowLengths& r) { r.m2 = 40; }, 164.25, 137.99, 6.4747},
      {"group: end row next to a stiffener", false, Row(0, 0, 1),
       [](BoltRowLengths& r) { r.m2 = 40; }, 0.0, 0.0, 0.0},
      {"extended end plate", true, Row(1, 0, 1),
       [](BoltRowLengths& r) { r.m1 = 25; r.b_p = 200; }, 157.08, 100.0, 0.0},
      {"extended end plate with stiffener", true, Row(1, 0, 1),
       [](BoltRowLengths& r) { r.m1 = 25; r.b_p = 200; r.stiffened = 1; }, 157.08, 137.5, 0.0},
      {"end plate, end row without free end", true, Row(1, 0, 0),
       [](BoltRowLengths& r) { r.e1 = 0.0; }, 188.50, 182.50, 0.0},
      {"end plate group, end row without free end", true, Row(0, 0, 0),
       [](BoltRowLengths& r) { r.e1 = 0.0; }, 164.25, 126.25, 0.0},
      {"no α (m2 beyond the chart, e 0)", false, Row(1, 1, 1),
       [](BoltRowLengths& r) { r.e = 0.0; }, 0.0, 0.0, 0.0},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    BoltRowLengths row = c.row;
    if (c.change) c.change(row);
    // Stale values in two fields: where a case does not select them, they would show up in the sum
    // of the others.
    row.leff_cp_i = row.leff_nc_a = 999.0;  // cleared by the routine
    if (c.end_plate)
      Calc_End_Plate_Row_Lengths(&row, nullptr, 0);
    else
      Calc_Column_Flange_Row_Lengths(&row, nullptr, 0);
    const Pair pair = Pair_Of(row);
    EXPECT_NEAR(pair.cp, c.cp, 0.01);
    EXPECT_NEAR(pair.nc, c.nc, 0.01);
    EXPECT_NEAR(row.alpha, c.alpha, 0.001);
    // All eight lengths less the selected pair must give 0, so a result written to a second pair
    // is caught.
    const double others = row.leff_cp_i + row.leff_nc_i + row.leff_cp_si + row.leff_nc_si +
                          row.leff_cp_a + row.leff_nc_a + row.leff_cp_sa + row.leff_nc_sa -
                          pair.cp - pair.nc;
    EXPECT_NEAR(others, 0.0, 1e-9);
  }
}

// An end distance of 0.1 counts as no free end: the lengths are those of an inner row, 188.5 and
// 182.5, and the text shows the infinity sign instead of a number for e1.
TEST(BoltRowLengthsTest, EndRowWithoutFreeEndIsPrintedWithInfiniteEndDistance) {
  BoltRowLengths row = Row(1, 0, 0);
  row.e1 = 0.1;
  const std::string lines = Printed([&](std::FILE* l) { Calc_Column_Flange_Row_Lengths(&row, l, 2); });
  EXPECT_EQ(lines,
            " (andere) äußere Schraubenreihe\n"
            " l╬\\eff,cp,a╬r = 2╬/.╬r╔╬/.╬rm = 188.5 mm  (e╬\\1╬r = ý)\n"
            " l╬\\eff,nc,a╬r = 4╬/.╬rm+1.25╬/.╬re = 182.5 mm  (e╬\\1╬r = ý)\n"_cp);
}

// With model 2 the circular length is π·30 + 2·60 + 2·40 = 294.25, and alpha 8 gives nc = 8·30 =
// 240. Away from the flange nc is 4·30 + 1.25·(60 + 40) = 245, without alpha.
TEST(BoltRowLengthsTest, FourBoltsModelTwoRowNextToTheFlange) {
  BoltRowLengths row{};
  row.individual = 1;
  row.inner = 1;
  row.next_to_flange = 1;
  row.m = 30;
  row.w = 60;
  row.e = 40;
  row.m2 = 40;
  Calc_Four_Bolt_Row_Lengths(&row, 2, nullptr, 0);
  EXPECT_NEAR(row.leff_cp_si, 294.25, 0.01);
  EXPECT_DOUBLE_EQ(row.alpha, 8.0);
  EXPECT_NEAR(row.leff_nc_si, 240.0, 1e-9);
  // Models 0 and 1 leave rows away from the flange empty; m2 0 leaves nc at 0.
  BoltRowLengths inner = row;
  inner.next_to_flange = 0;
  Calc_Four_Bolt_Row_Lengths(&inner, 0, nullptr, 0);
  EXPECT_EQ(inner.leff_cp_i + inner.leff_nc_i, 0.0);
  Calc_Four_Bolt_Row_Lengths(&inner, 2, nullptr, 0);
  EXPECT_NEAR(inner.leff_nc_i, 245.0, 1e-9);
  // Without m2 there is no alpha and so no nc, but cp does not depend on m2 and stays at 294.25.
  BoltRowLengths no_m2 = row;
  no_m2.m2 = 0;
  Calc_Four_Bolt_Row_Lengths(&no_m2, 2, nullptr, 0);
  EXPECT_EQ(no_m2.leff_nc_si, 0.0);
  EXPECT_NEAR(no_m2.leff_cp_si, 294.25, 0.01);
}

// The unstiffened row takes the smallest of all candidates; the stiffener takes some of them out,
// so the length can only grow.
TEST(BoltRowLengthsTest, FourBoltsExtensionDropsCandidatesWhenStiffened) {
  BoltRowLengths row{};
  row.individual = 1;
  row.next_to_flange = 1;
  row.m1 = 25;
  row.e1 = 40;
  row.w = 50;
  row.e = 30;
  row.b_p = 300;  // w1 = 300 - 2·80 = 140
  Calc_Four_Bolt_Row_Lengths(&row, 2, nullptr, 0);
  // cp: 2(π25+50) 257.08, π25+100+140 318.54 (not below cp1), π25+160 238.54, 4π25 314.16.
  EXPECT_NEAR(row.leff_cp_sa, 238.54, 0.01);
  // nc: 100+50+50 200, 50+25+50+70 195, 50+25+50+30 155, 200+100 300, 50+30+70 150.
  EXPECT_NEAR(row.leff_nc_sa, 150.0, 1e-9);
  // Only candidates 1, 3 and 4 remain, 200, 155 and 300. The former minimum of 150 is dropped and
  // 155 governs, which the printed list of candidates must show too.
  row.stiffened = 1;
  const std::string lines = Printed([&](std::FILE* l) { Calc_Four_Bolt_Row_Lengths(&row, 2, l, 2); });
  EXPECT_NEAR(row.leff_nc_sa, 155.0, 1e-9);
  EXPECT_NE(lines.find(",  ausgesteift\n"), std::string::npos);
  EXPECT_NE(lines.find(" = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r) = 155.0 mm\n"_cp),
            std::string::npos);
}

// The sums of the T-stub on a column flange (m 30, e 50) unless said.
struct SumCase {
  const char* what;
  std::function<void(TStubTension&)> set;
  int component;
  // Wherever a positive length is expected, nc is smaller than cp, so both failure modes get the
  // same value.
  double leff_1;
  double leff_2;
  const char* printed;  // a text of the derivation at detail 1, or null
};

// Three rows as a group are one end row and two inner rows: cp 164.25 + 2·140 = 444.25 and nc 95 +
// 2·70 = 235. With one inner row next to a stiffener cp becomes 164.25 + 140 + 164.25 = 468.5 and
// nc 95 + 70 + 137.99 = 302.99. Lengths of 0 mean that the layout has no result, and -1 marks a
// layout error.
TEST(TStubEffectiveLengthsTest, SumsOfOneRowAndOfGroups) {
  const SumCase cases[] = {
      {"one inner row", [](TStubTension& t) { t.inner_row = 1; }, 0, 182.5, 182.5,
       ",  l╬\\eff,cp╬r = 188.5 mm\n"_cp},
      {"one end row", [](TStubTension&) {}, 0, 151.25, 151.25, nullptr},
      {"three rows as a group",
       [](TStubTension& t) { t.row_count = 3; t.row_individual = 0; t.p = 70; }, 0, 235.0, 235.0,
       ",  ▓l╬\\eff,cp╬r = 444.2 mm\n"_cp},
      {"three rows with one next to a stiffener",
       [](TStubTension& t) {
         t.row_count = 3; t.row_individual = 0; t.p = 70; t.row_next_to_flange = 1; t.m2 = 40;
       },
       0, 302.99, 302.99, ",  ▓l╬\\eff,cp╬r = 468.5 mm\n"_cp},
      {"three rows, each by itself",
       [](TStubTension& t) { t.row_count = 3; t.p = 70; }, 0, 151.25 + 2 * 182.5,
       151.25 + 2 * 182.5, nullptr},
      {"extended part", [](TStubTension& t) { t.b_p = 200; }, 2, 100.0, 100.0, nullptr},
      {"four bolts, model 2, end plate row next to the flange",
       [](TStubTension& t) {
         t.bolts_per_row = 4; t.inner_row = 1; t.row_next_to_flange = 1; t.w = 60; t.e = 40;
         t.m2 = 40;
       },
       1, 240.0, 240.0, nullptr},
      {"four bolts, several rows", [](TStubTension& t) {
         t.bolts_per_row = 4; t.inner_row = 1; t.row_count = 2; t.w = 60; t.p = 70;
       },
       1, 0.0, 0.0, nullptr},
      {"layout error", [](TStubTension& t) { t.e = 18.0; }, 0, -1.0, -1.0, nullptr},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.what);
    TStubTension t = Sample_Tension();
    c.set(t);
    const std::string lines = Printed([&](std::FILE* l) {
      Calc_TStub_Effective_Lengths(&t, c.component, t.fastener.washer_diameter, l, 1);
    });
    EXPECT_NEAR(t.leff_1, c.leff_1, 0.01);
    EXPECT_NEAR(t.leff_2, c.leff_2, 0.01);
    if (c.printed) {
      EXPECT_NE(lines.find(c.printed), std::string::npos) << lines;
    }
  }
}

// The given lengths differ from each other and from any calculated for the sample, so an overwrite
// of either would be seen.
TEST(TStubEffectiveLengthsTest, GivenLengthsStay) {
  TStubTension t = Sample_Tension();
  t.leff_given = 1;
  t.leff_1 = 120.0;
  t.leff_2 = 130.0;
  Calc_TStub_Effective_Lengths(&t, 0, 37.0, nullptr, 0);
  EXPECT_EQ(t.leff_1, 120.0);
  EXPECT_EQ(t.leff_2, 130.0);
}

// Component 2 takes the first of the two passed values for m and the second for e_min. For
// component 0 with widths, m = 0.5·(200 - 10) - 8 - 50 = 37, and e_min = 50 - (200 - 180)/2 = 40,
// the edge distance on the narrower plate. Without widths the passed value is returned.
TEST(TStubDistancesTest, MAndEMin) {
  EXPECT_EQ(Calc_TStub_M(2, 0, 0, 0, 0, 25.0, 30.0, nullptr, 0), 25.0);
  EXPECT_EQ(Calc_TStub_M(0, 0, 0, 0, 0, 25.0, 30.0, nullptr, 0), 30.0);
  EXPECT_NEAR(Calc_TStub_M(0, 200, 10, 8, 50, 0, 0, nullptr, 0), 37.0, 1e-12);
  EXPECT_EQ(Calc_TStub_E_Min(2, 0, 0, 50.0, 60.0, nullptr, 0), 60.0);
  EXPECT_EQ(Calc_TStub_E_Min(0, 0, 0, 50.0, 60.0, nullptr, 0), 50.0);
  EXPECT_EQ(Calc_TStub_E_Min(0, 200, 180, 50.0, 60.0, nullptr, 0), 40.0);
  // 0.5·(100 - 10) - 20 - 25 is exactly 0, the limit at which m already counts as an error and a
  // second line is printed.
  const std::string lines =
      Printed([&](std::FILE* l) { Calc_TStub_M(0, 100, 10, 20, 25, 0, 0, l, 2); });
  const std::string first =
      " Abstand der Schraubenachse vom Stummelsteg m = 0.5╬/.╬r(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = "
      "0.0 mm,  e = 25.0 mm,  w╬\\s╬r = 20.0 mm\n"_cp;
  EXPECT_EQ(lines, first + " Abstand m ¾ 0  ê  Fehler "_cp + Mark_Exclaim_Red() + "\n");
}

}  // namespace
