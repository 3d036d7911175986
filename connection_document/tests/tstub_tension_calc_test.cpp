/*
 * Checks the tension resistance of T-stubs against figures worked out beforehand, both the number
 * left in the record and the lines of the printed derivation. Given builds a linked record, each
 * test then alters the fields it is about, runs the calculation with its output captured, and
 * compares ft_rd in kN to within 0.005. Later tests cover the weld as an upper limit, a record
 * that is written and read back, the verification against bolt forces, refused input, and four
 * bolts per row. The printed texts are compared in the code page of the output and turned into
 * UTF-8 mainly for failure messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "connection_document/tests/tstub_fixture.h"
#include "connections/tests/weld_fixture.h"
#include "sections/steel_grades.h"
#include "sections/tests/record_streams.h"

namespace {

using tstub_test::Printed;
using tstub_test::Sample_Tension;

// The sample given directly by e 50, m 30 and its lengths, linked to the test factors.
TStubTension Given(double leff, bool s355) {
  // The record links to factors owned elsewhere and is complete when returned, so the tests change
  // single fields afterwards without preparing it again unless loads or other factors are wanted.
  TStubTension t = Sample_Tension();
  if (s355) {
    // The grade has to be set before Check_Material runs, because the expected figures need the
    // strength of the new grade: 6.48 kNm is 0.25 · 182.5 · 20² · 355.
    t.flange_plate.material.grade = weld_test::Grade_Where(Is_S355_Grade);
    Check_Material(&t.flange_plate.material, t.flange_plate.t, nullptr, 0, "");
  }
  t.leff_given = 1;
  // Both lengths are set alike, so modes 1 and 2 work with the same plastic moment and one leff is
  // enough to follow the expected values by hand.
  t.leff_1 = t.leff_2 = leff;
  t.e_min = 50.0;
  t.m = 30.0;
  _Prepare_TStub_Tension(&t, 0, 0, &connection_test::Test_Factors());
  return t;
}

// Turns the bolt into one without preload, for which no prying forces are assumed. The function
// returns void because ASSERT_EQ needs that; a failed assertion leaves this helper but not the
// calling test.
void Not_Preloaded(TStubTension& t) {
  t.fastener.large_width_across_flats = 0;
  Check_Fastener(&t.fastener, nullptr, 0);
  ASSERT_EQ(t.fastener.preloaded, 0);
}

// One variation of the common sample. The change in set is applied after Given, and ft_rd is the
// smallest of the modes, so a case may alter a printed mode without moving the result.
struct Case {
  const char* what;
  std::function<void(TStubTension&)> set;
  double ft_rd;                       // kN
  std::vector<const char*> printed;   // texts of the derivation at detail 2
};

TEST(TStubTensionCalc, TableSixTwo) {
  const Case cases[] = {
      {"prying, method 1", [](TStubTension&) {}, 352.80,
       {"= 176.40 kN", "▓F╬\\t,Rd╬r = 2╬/.╬rn╬\\b╬r╬/.╬rF╬\\t,Rd╬r = 352.80 kN"_cp, "= 6.48 kNm"_cp,
        "F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 863.83 kN\n"_cp, ") / (m+n) = 387.96 kN\n"}},
      {"method 2", [](TStubTension& t) { t.method = 1; }, 352.80,
       {"e╬\\w╬r = d╬\\w╬r/4 = 9.2 mm\n"_cp, "(m+n)) = 1121.89 kN\n"}},
      {"backing plates", [](TStubTension& t) { t.backing_plates = 1; t.t_bp = 10; }, 352.80,
       {"M╬\\bp,Rd╬r = (0.25╬/.╬r▓l╬\\eff,1╬r╬/.╬rt╬\\bp╬r╬/2╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 1.62 kNm"_cp,
        "M╬\\bp,Rd╬r) / m = 971.81 kN\n"_cp}},
      {"backing plates, method 2", [](TStubTension& t) { t.backing_plates = 1; t.t_bp = 10; t.method = 1; },
       352.80, {"(m+n)) = 1271.34 kN\n"}},
      {"not preloaded", [](TStubTension& t) { Not_Preloaded(t); }, 352.80,
       {"Grenzdehnlänge L╬\\b╬r╬/*╬r = (8.8"_cp, "= 39.9 mm,  n╬\\b╬r = 1\n"_cp, "keine Abstützkräfte !\n"_cp,
        "F╬\\T,1-2,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r) / m = 431.92 kN\n"_cp}},
      {"not preloaded, L-stub", [](TStubTension& t) { Not_Preloaded(t); t.lstub_model = 1; }, 176.40,
       {"L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"_cp}},
      {"three rows", [](TStubTension& t) { t.row_count = 3; t.p = 70; t.leff_1 = t.leff_2 = 235; }, 835.19,
       {"= 1058.40 kN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TStubTension t = Given(182.5, true);
    c.set(t);
    // The start value is one the expectation rejects, so a calculation that was never run inside
    // the capture can't pass.
    int result = -1;
    const std::string lines = Printed([&](std::FILE* l) { result = Calc_TStub_Tension(&t, l, 2, 0); });
    EXPECT_EQ(result, 0) << Cp850_To_Utf8(lines);
    EXPECT_NEAR(t.ft_rd * 0.001, c.ft_rd, 0.005);
    for (const char* text : c.printed)
      EXPECT_NE(lines.find(text), std::string::npos) << Cp850_To_Utf8(text) << "\n" << Cp850_To_Utf8(lines);
  }
}

// For S235 and leff 151.25 mode 2 governs: (2 · 3554.4 + 37.5 · 352.8) / 67.5 = 301.31 kN, below
// the 473.92 kN of mode 1.
TEST(TStubTensionCalc, SampleAndExtendedPart) {
  TStubTension sample = Given(151.25, false);
  const std::string lines = Printed([&](std::FILE* l) { Calc_TStub_Tension(&sample, l, 1, 0); });
  EXPECT_NEAR(sample.ft_rd * 0.001, 301.31, 0.005);
  EXPECT_NE(lines.find("M╬\\pl,Rd╬r = (0.25╬/.╬r▓l╬\\eff╬r╬/.╬rt╬\\f╬r╬/2╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 3.55 kNm\n"_cp),
            std::string::npos) << Cp850_To_Utf8(lines);
  EXPECT_NE(lines.find("= 473.92 kN"), std::string::npos);
  EXPECT_NE(lines.find("Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r) = 301.31 kN\n"_cp),
            std::string::npos);

  // Without prying the factor 4 of mode 1 becomes 2, so the resistance is half of 473.92 kN, which
  // is 236.96 kN.
  TStubTension loose = Given(151.25, false);
  Not_Preloaded(loose);
  Calc_TStub_Tension(&loose, nullptr, 0, 0);
  EXPECT_NEAR(loose.ft_rd * 0.001, 236.96, 0.005);

  TStubTension extension = Given(100.0, true);
  // With leff_given off the calculation finds the length itself. The expected 267.00 kN fits leff
  // 100, half the plate's 200 mm: M is 0.25 · 100 · 15² · 355 = 1996.9 kNmm, n is 1.25 · 25 =
  // 31.25, and mode 2 gives (2 · 1996.9 + 31.25 · 352.8) / 56.25.
  extension.leff_given = 0;
  extension.component = 2;
  extension.flange_plate.t = 15;
  extension.flange_plate.l = 200;
  // The material is checked again for the new thickness, so that its strength belongs to 15 mm and
  // not to the sample's flange.
  Check_Material(&extension.flange_plate.material, 15, nullptr, 0, "");
  extension.e_min = 60.0;
  extension.m = 25.0;
  const std::string ext = Printed([&](std::FILE* l) { Calc_TStub_Tension(&extension, l, 2, 0); });
  EXPECT_NEAR(extension.ft_rd * 0.001, 267.00, 0.005);
  EXPECT_NE(ext.find("n = min(e╬\\min╬r,1.25╬/.╬rm) = 31.2 mm"_cp), std::string::npos) << Cp850_To_Utf8(ext);
}

TEST(TStubTensionCalc, WeldLimit) {
  struct WeldCase {
    int method;
    double a_st;
    double expected;  // kN
  };
  const WeldCase cases[] = {{1, 4, 251.49}, {0, 4, 301.31}, {1, 10, 301.31}};
  for (const WeldCase& k : cases) {
    SCOPED_TRACE(k.a_st);
    TStubTension t = Given(151.25, false);
    t.a_st = k.a_st;
    weld_test::Set_Plate(&t.second_plate, 10, 0);
    t.weld_method = k.method;
    const std::string lines = Printed([&](std::FILE* l) { Calc_TStub_Tension(&t, l, 1, 0); });
    EXPECT_NEAR(t.ft_rd * 0.001, k.expected, 0.005) << Cp850_To_Utf8(lines);
  }
  TStubTension directional = Given(151.25, false);
  directional.a_st = 4;
  weld_test::Set_Plate(&directional.second_plate, 10, 0);
  directional.weld_method = 0;
  EXPECT_NE(Printed([&](std::FILE* l) { Calc_TStub_Tension(&directional, l, 1, 0); })
                .find(" = 2╬/1/2╬/.╬rf╬\\1w,d╬r╬/.╬ra╬/.╬rl╬\\eff╬r = 308.02 kN  (‗ 301.31 kN, nicht maßgebend)\n"_cp),
            std::string::npos);
  // Welds of 10 mm on a 10 mm plate are limited by the plate's own section: 392.04 kN is 10 ·
  // 151.25 mm² at 259.2 N/mm².
  TStubTension butt = Given(151.25, false);
  butt.a_st = 10;
  weld_test::Set_Plate(&butt.second_plate, 10, 0);
  EXPECT_NE(Printed([&](std::FILE* l) { Calc_TStub_Tension(&butt, l, 1, 0); }).find("= 392.04 kN"),
            std::string::npos);

  // A document written and read again keeps the limit.
  TStubTension stored = Given(151.25, false);
  stored.a_st = 4;
  weld_test::Set_Plate(&stored.second_plate, 10, 0);
  const std::string text = testing_support::Written_By([&](std::FILE* s) { Write_TStub_Tension(s, &stored); });
  TStubTension back;
  Init_TStub_Tension(&back);
  ASSERT_EQ(testing_support::Read_From(text, [&](std::FILE* s) { return Read_TStub_Tension(s, &back); }), 0);
  // The link to the factors is a pointer and can't come from the text, so the record read back is
  // completed and prepared before it is calculated.
  back.e_min = 50;
  back.m = 30;
  _Prepare_TStub_Tension(&back, 0, 0, &connection_test::Test_Factors());
  const std::string again = Printed([&](std::FILE* l) { Calc_TStub_Tension(&back, l, 1, 0); });
  EXPECT_NEAR(back.ft_rd * 0.001, 251.49, 0.005) << Cp850_To_Utf8(again);
}

TEST(TStubTensionCalc, Verification) {
  struct VerifyCase {
    double force;  // N per bolt
    double u;
    int flags;
    const char* marker;
  };
  // The resistance is calculated once without loads, so the forces below can be placed just under
  // and just over the tolerance of the verification.
  const TStubTension probe = [] {
    TStubTension t = Given(151.25, false);
    Calc_TStub_Tension(&t, nullptr, 0, 0);
    return t;
  }();
  const double f_t = probe.ft_rd;
  // The row has two bolts: 2 · 150 kN / 301.31 kN = 0.996. A ratio of 1.0005 still passes and is
  // reported as 1.0, while 1.0011 lies above the limit of 1.001 and fails.
  const VerifyCase cases[] = {
      {150000.0, 0.996, 0, "ok"},
      {0.5 * f_t * 1.0005, 1.0, 0, "ok"},
      {0.5 * f_t * 1.0011, 1.0011, 1, "nicht ok"},
  };
  for (const VerifyCase& k : cases) {
    SCOPED_TRACE(k.force);
    TStubTension t = Given(151.25, false);
    // Prepared a second time, now with loads, since Given links the record without them and the
    // bolt force would not be verified.
    _Prepare_TStub_Tension(&t, 0, 1, &connection_test::Test_Factors());
    t.row_bolt_force[0] = k.force;
    int result = -1;
    const std::string lines = Printed([&](std::FILE* l) { result = Calc_TStub_Tension(&t, l, 1, 0); });
    EXPECT_NEAR(t.utilisation, k.u, 0.0005);
    EXPECT_EQ(t.result_flags, k.flags);
    EXPECT_EQ(result, k.flags);
    EXPECT_NE(Cp850_To_Utf8(lines).find(k.marker), std::string::npos);
    EXPECT_NE(lines.find(k.flags ? Verdict_Not_Satisfied() : Verdict_Satisfied()), std::string::npos);
  }
  // No resistance against a load fails; so do missing factors.
  TStubTension zero = Given(151.25, false);
  // A copy is altered so that the shared test factors stay intact for the other tests.
  static SafetyFactors no_bolts = connection_test::Test_Factors();
  no_bolts.gamma_M2 = 0.0;
  _Prepare_TStub_Tension(&zero, 0, 1, &no_bolts);
  zero.row_bolt_force[0] = 1000.0;
  const std::string zero_lines = Printed([&](std::FILE* l) { EXPECT_EQ(Calc_TStub_Tension(&zero, l, 1, 0), 1); });
  EXPECT_EQ(zero.utilisation, -1.0);
  EXPECT_NE(zero_lines.find("Nachweis wird nicht geführt"_cp), std::string::npos);
  EXPECT_NE(zero_lines.find(Verdict_Not_Satisfied()), std::string::npos);

  // Without factors the call is refused with utilisation -1, and so is a record whose lengths are
  // 0 and no longer marked as given.
  TStubTension no_factors = Given(151.25, false);
  no_factors.safety_factors = nullptr;
  EXPECT_EQ(Calc_TStub_Tension(&no_factors, nullptr, 0, 0), 1);
  EXPECT_EQ(no_factors.utilisation, -1.0);
  TStubTension no_lengths = Given(0.0, false);
  no_lengths.leff_given = 0;
  EXPECT_EQ(Calc_TStub_Tension(&no_lengths, nullptr, 0, 0), 1);
}

// Four bolts per row on the end plate between the flanges: m 30, w 60, e_min 40, Σl 240, S355.
TEST(TStubTensionCalc, FourBoltsPerRow) {
  struct FourCase {
    const char* what;
    int model;
    std::function<void(TStubTension&)> set;
    double ft_rd;
    std::vector<const char*> printed;
  };
  // The plastic moment is 0.25 · 240 · 20² · 355 = 8.52 kNm, which gives 1136.00 kN in mode 1 of
  // model 2. Four bolts carry 705.60 kN, and 0.9 of that is 635.04 kN. Model 0 takes the smaller
  // of its two mode 2 values, 424.53 against 445.88 kN; in model 1 the shares 0.449 and 0.551 add
  // up to 1.
  const FourCase cases[] = {
      {"model 2", 2, [](TStubTension&) {}, 489.30,
       {"= min(w+e╬\\min╬r,1.25╬/.╬rm) = 37.5 mm\n"_cp, "n╬\\1╬r = w = 60.0 mm"_cp, ") = 40.0 mm,"_cp,
        "F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 1136.00 kN\n"_cp, "(m+n╬\\1╬r+n╬\\2╬r) = 489.30 kN\n"_cp,
        "F╬\\T,3,Rd╬r = 0.9╬/.╬r▓F╬\\t,Rd╬r = 635.04 kN,  F╬\\T,4,Rd╬r = (3.6"_cp, "0.8╬/.╬rn╬\\1╬r) = 300.71 kN\n"_cp}},
      {"model 0: alternative method, prying and non-prying mode 2", 0, [](TStubTension&) {}, 424.53,
       {"= 445.88 kN\n", "F╬\\T,2,np,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r + 0.5"_cp, "= 424.53 kN\n",
        "d╬\\w╬r = d╬\\e╬r = "_cp, "= 635.04 kN\n"}},
      {"model 1: weighted flange and web parts", 1, [](TStubTension& t) { t.m2 = 40.0; t.second_plate.l = 200.0; }, 531.19,
       {"= 0.449\n", "= 0.551\n", "m╬\\s╬r = m╬\\2╬r = 40.0 mm\n"_cp,
        "F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = 1008.59 kN\n"_cp,
        "F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = 531.19 kN\n"_cp, "= ▓F╬\\t,Rd╬r = 705.60 kN\n"_cp}},
  };
  for (const FourCase& c : cases) {
    SCOPED_TRACE(c.what);
    TStubTension t = Given(240.0, true);
    t.bolts_per_row = 4;
    t.four_bolt_model = c.model;
    t.component = 1;
    t.w = 60.0;
    t.e_min = 40.0;
    t.inner_row = t.row_next_to_flange = 1;
    c.set(t);
    int result = -1;
    const std::string lines = Printed([&](std::FILE* l) { result = Calc_TStub_Tension(&t, l, 3, 0); });
    EXPECT_EQ(result, 0) << Cp850_To_Utf8(lines);
    EXPECT_NEAR(t.ft_rd * 0.001, c.ft_rd, 0.005) << Cp850_To_Utf8(lines);
    for (const char* text : c.printed)
      EXPECT_NE(lines.find(text), std::string::npos) << Cp850_To_Utf8(text) << "\n" << Cp850_To_Utf8(lines);
  }
}

}  // namespace
