/*
 * Runs Calc_TStub_Compression on the sample base plate and compares effective sizes, resistance,
 * utilisation, result flags and printed lines with fixed numbers. The active national annex is
 * shared state that outlives a test, so the fixture sets alpha_cc and gamma_c[0] first, and loops
 * that change them set them anew for each case. Each record comes from Linked, which attaches the
 * safety factors; a case then alters one value before the calculation runs. Forces are held in N
 * and printed in kN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "connection_document/tests/tstub_fixture.h"
#include "nad/sets/active_set.h"
#include "testing/message_capture.h"

namespace {

using tstub_test::Printed;
using tstub_test::Sample_Compression;

class CompressionCalc : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes googletest skip the test body, whose expected numbers hold only
    // for this annex.
    ASSERT_EQ(Link_Position_NAD("EC-Standardparameter"), 0);
    // Must be read before the next line overwrites it, since TearDown writes this value back.
    alpha_cc_ = Get_Active_NAD_EC2()->alpha_cc;
    Get_Active_NAD_EC2()->alpha_cc = 1.0;
    Get_Active_NAD_EC2()->gamma_c[0] = 1.5;
  }
  void TearDown() override { Get_Active_NAD_EC2()->alpha_cc = alpha_cc_; }
  // The sample linked to the document's factors, with loads.
  static TStubCompression Linked(double load) {
    TStubCompression c = Sample_Compression();
    _Prepare_TStub_Compression(&c, 0, 1, &connection_test::Test_Factors());
    // The resistance does not depend on the load, so VerificationLimits can take fc_rd from a
    // record with load 0 and scale it.
    c.fc_ed = load;
    return c;
  }

 private:
  // The start value counts when the assertion in SetUp fails: googletest still calls TearDown,
  // which then writes 1.0.
  double alpha_cc_ = 1.0;
};

// The numbers follow from f_cd = 1.0 * 20 / 1.5 = 13.33 and f_jd = 0.6667 * 13.33 = 8.89 N/mm²,
// which give c = 20 * sqrt(235 / (3 * 8.89)) = 59.37 mm.
TEST_F(CompressionCalc, SampleBasePlate) {
  TStubCompression c = Linked(200000.0);
  const std::string lines = Printed([&](std::FILE* l) { EXPECT_EQ(Calc_TStub_Compression(&c, l, 2), 0); });
  EXPECT_NEAR(c.c_bearing, 59.37, 0.005);
  // Towards the c1 side the plate projects only 40 mm, less than c, so b_eff = 40 + 10 + 59.37 mm.
  EXPECT_NEAR(c.b_eff, 109.37, 0.005);
  EXPECT_DOUBLE_EQ(c.l_eff, 250.0);
  // 8.889 * 109.37 * 250 = 243050 N, and 200000 / 243050 gives the utilisation of 0.823.
  EXPECT_NEAR(c.fc_rd, 243050.0, 10.0);
  EXPECT_NEAR(c.utilisation, 0.823, 0.0005);
  EXPECT_EQ(c.result_flags, 0);
  for (const char* text : {
           " Bemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = ║╬\\c╬r╬/.╬rf╬\\ck╬r/└╬\\c╬r = 13.33 N/mm²,  ║╬\\c╬r = 1.00,  └╬\\c╬r = 1.5\n"_cp,
           " Bemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = ╗╬\\j╬r╬/.╬rf╬\\cd╬r╬/.╬r(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 8.89 N/mm²,  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 1.000 < 3\n"_cp,
           " c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 350.0 mm  > "_cp,
           "  ê  c╬\\2╬r = 59.4 mm\n"_cp,
           "Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r╬/.╬rf╬\\cd╬r╬/.╬r(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 364.57 kN"_cp,
           " Drucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r = f╬\\jd╬r╬/.╬rb╬\\eff╬r╬/.╬rl╬\\eff╬r = 243.05 kN\n"_cp,
           "Ausnutzung U = 0.823"}) {
    EXPECT_NE(lines.find(text), std::string::npos) << text << "\n" << lines;
  }
  EXPECT_EQ(lines.find("c╬\\3╬r"_cp), std::string::npos);  // the column plate is as wide as the plate
}

TEST_F(CompressionCalc, AnnexAndAreaRatio) {
  struct Case {
    double alpha_cc, ratio, f_jd, c_max, fc_rd, stored_ratio;
  };
  // The ratio enters as its square root: 4.0 doubles f_jd from 8.889 to 17.778. A ratio of 0 is
  // replaced by 1.0 for this plate, and 12.0 is cut to 9.0, a factor of 3. In that last case c =
  // 34.28 is below c1 = 40, so both sides spread by c and b_eff = 78.56 mm.
  const Case cases[] = {
      {1.0, 1.0, 8.889, 59.37, 243.05, 1.0},
      {0.85, 1.0, 7.556, 64.40, 216.08, 1.0},
      {1.0, 4.0, 17.778, 41.98, 408.81, 4.0},
      {1.0, 0.0, 8.889, 59.37, 243.05, 1.0},
      {1.0, 12.0, 26.667, 34.28, 523.71, 9.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.alpha_cc << " " << k.ratio);
    Get_Active_NAD_EC2()->alpha_cc = k.alpha_cc;
    TStubCompression c = Linked(0.0);
    c.area_ratio = k.ratio;
    EXPECT_EQ(Calc_TStub_Compression(&c, nullptr, 0), 0);
    EXPECT_EQ(c.area_ratio, k.stored_ratio);
    EXPECT_NEAR(c.c_bearing, k.c_max, 0.005);
    EXPECT_NEAR(c.fc_rd * 0.001, k.fc_rd, 0.01);
    // Dividing the force by the effective area gives back f_jd, so strength and area are checked
    // against each other.
    EXPECT_NEAR(c.fc_rd / (c.b_eff * c.l_eff), k.f_jd, 0.0005);
  }
}

TEST_F(CompressionCalc, VerificationLimits) {
  TStubCompression probe = Linked(0.0);
  Calc_TStub_Compression(&probe, nullptr, 0);
  struct Case {
    double u;
    const char* printed;
    const char* marker;
    int flags;
    bool satisfied;
  };
  // The limit has a small tolerance: 1.0005 still counts as satisfied, while 1.002 sets flag 2.
  const Case cases[] = {
      {1.0005, "Ausnutzung U = 1.000", "ok", 0, true},
      {1.002, "Ausnutzung U = 1.002", "nicht ok", 2, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.u);
    TStubCompression c = Linked(k.u * probe.fc_rd);
    const std::string lines = Printed([&](std::FILE* l) { Calc_TStub_Compression(&c, l, 1); });
    EXPECT_NE(lines.find(k.printed), std::string::npos) << Cp850_To_Utf8(lines);
    EXPECT_NE(lines.find(std::string(k.marker == std::string("ok") ? Mark_Ok() : Mark_Not_Ok())),
              std::string::npos);
    EXPECT_EQ(c.result_flags, k.flags);
    EXPECT_NE(lines.find(k.satisfied ? Verdict_Satisfied() : Verdict_Not_Satisfied()),
              std::string::npos);
  }
}

TEST_F(CompressionCalc, ErrorsGiveNoResistance) {
  struct Case {
    const char* what;
    std::function<void(TStubCompression&)> set;
    const char* line;
  };
  // Static, so the lambdas below can use it without a capture. It is a copy, which leaves the
  // shared test factors unchanged.
  static SafetyFactors zero_m0 = connection_test::Test_Factors();
  zero_m0.gamma_M0 = 0.0;
  const Case cases[] = {
      {"β_j 0", [](TStubCompression& c) { c.beta_j = 0; }, "Anschlussbeiwert"},
      {"γ_M0 0", [](TStubCompression& c) { c.safety_factors = &zero_m0; },
       " ╬HFehler╬r: └╬\\M0╬r ¾ 0 "_cp},
      {"no factors", [](TStubCompression& c) { c.safety_factors = nullptr; },
       " Teilsicherheitsbeiwerte nicht gesetzt "},
      {"γ_c 0", [](TStubCompression&) { Get_Active_NAD_EC2()->gamma_c[0] = 0.0; },
       " ╬HFehler╬r: └╬\\c╬r ¾ 0 "_cp},
      {"no concrete strength from the annex",
       [](TStubCompression&) { Get_Active_NAD_EC2()->alpha_cc = 0.0; },
       "Nachweis wird nicht geführt"_cp},
  };
  testing_support::MessageCapture capture;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TStubCompression c = Linked(200000.0);
    k.set(c);
    int result = 0;
    const std::string lines = Printed([&](std::FILE* l) { result = Calc_TStub_Compression(&c, l, 2); });
    // Put back before the expectations, because the last two cases change the annex itself and the
    // next case needs valid factors.
    Get_Active_NAD_EC2()->gamma_c[0] = 1.5;
    Get_Active_NAD_EC2()->alpha_cc = 1.0;
    EXPECT_EQ(result, 1);
    EXPECT_EQ(c.result_flags & 2, 2);
    EXPECT_FALSE(std::isnan(c.fc_rd));
    EXPECT_NE(lines.find(k.line), std::string::npos) << lines;
    // -1 marks a utilisation that could not be calculated; a 0 would read as an unloaded T-stub.
    EXPECT_EQ(c.utilisation, -1.0);
    EXPECT_NE(lines.find(Verdict_Not_Satisfied()), std::string::npos) << lines;
  }
}

}  // namespace
