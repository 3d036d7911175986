#include "details/ermued/local_stress_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "details/ermued/tests/print_levels.h"
#include "sections/tests/profile_fixtures.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

using crane_runway_test::Printed;
using crane_runway_test::Printed_At_Levels;
using sections_test::Rolled;
using sections_test::Test_Profile;
using sections_test::Welded;
using testing_support::Matches_Golden_File;
using testing_support::Values_After;

constexpr double kSigmaRd = 235.0;
const double kTauRd = 235.0 / std::sqrt(3.0);

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The loaded top flange of a welded girder (t_w 10, t_fo 20, throats 5) in web form: F 100 kN
// spread over s_w 200 mm gives σ_oz = -50 N/mm² and τ_oxz = -10 N/mm².
LocalStressCheck Web_Form() {
  LocalStressCheck c;
  Init_Local_Stress_Check(&c);
  c.girder = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 20), 5, 5);
  c.load = 100e3;
  c.load_length = 200;
  c.sigma_rd = kSigmaRd;
  c.tau_rd = kTauRd;
  return c;
}

// The bottom flange of the rolled girder b_fu 300, t_w 11, r 27, t_fu 19 under a wheel at
// n = 30 (m = 92.9) with l_eff 695.2 mm.
LocalStressCheck Bottom_Flange(int variant) {
  LocalStressCheck c;
  Init_Local_Stress_Check(&c);
  c.girder = Rolled(Test_Profile(kHProfile, 390, 11, 300, 19, 300, 19), 27, 0);
  c.mode = kLocalBottomFlange;
  c.variant = variant;
  c.load = 100e3;
  c.load_distance = 30;
  c.effective_length = 695.2;
  c.sigma_rd = kSigmaRd;
  c.tau_rd = variant == kBottomFlangePoints ? kTauRd : 0.0;
  return c;
}

TEST(LocalStressCheck, WebFormSuperposesLocalAndGlobalStresses) {
  LocalStressCheck c = Web_Form();
  c.sigma_x = 100;
  c.tau_xz = 20;
  ASSERT_EQ(Check_Local_Stresses(&c, nullptr, 2), 0);
  EXPECT_NEAR(c.u_local, 50.0 / kSigmaRd, 1e-12);
  EXPECT_NEAR(c.u_local_shear, 10.0 / kTauRd, 1e-12);
  EXPECT_NEAR(c.u_normal, 100.0 / kSigmaRd, 1e-12);
  // The local shear stress adds to the global one.
  EXPECT_NEAR(c.u_shear, 30.0 / kTauRd, 1e-12);
  // σ_x² + σ_oz² - σ_x·σ_oz + 3·τ² with σ_oz = -50 and τ = 10 + 20.
  const double sigma_v = std::sqrt(100.0 * 100 + 2500 + 5000 + 3 * 900);
  EXPECT_NEAR(c.u_equivalent, sigma_v / kSigmaRd, 1e-9);
  EXPECT_DOUBLE_EQ(c.u_max, c.u_equivalent);

  // Without the local shear switch only the global shear stress counts.
  c.local_shear = 0;
  Check_Local_Stresses(&c, nullptr, 0);
  EXPECT_EQ(c.u_local_shear, 0.0);
  EXPECT_NEAR(c.u_shear, 20.0 / kTauRd, 1e-12);
}

TEST(LocalStressCheck, UtilisationCloseToOneCountsAsOne) {
  LocalStressCheck c = Web_Form();
  c.variant = 0;
  c.load = 0;
  c.sigma_x = 1.0004 * kSigmaRd;
  const std::string text = Printed([&](std::FILE* l) { Check_Local_Stresses(&c, l, 0); });
  EXPECT_EQ(c.u_normal, 1.0);
  EXPECT_TRUE(Contains(text, std::string("U = 1.000  ¾  1  "_cp) + Mark_Ok())) << text;
}

TEST(LocalStressCheck, FlangeFormBelowOneTenthIsNotRelevant) {
  LocalStressCheck c = Web_Form();
  c.flange_form = 1;
  c.load_length = 200;
  // l = (200 - 2·√2·5 - 10)/2, W = 1000·20²/6: the load that gives U = 0.09.
  const double l = (200.0 - 2.0 * std::sqrt(2.0) * 5.0 - 10.0) / 2.0;
  const double W = 1000.0 * 400.0 / 6.0;
  c.load = 0.09 * kSigmaRd * W * 2.0 / (l * l) * 200.0;
  c.sigma_x = 50;
  int result = -1;
  const std::string text = Printed([&](std::FILE* f) { result = Check_Local_Stresses(&c, f, 1); });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Contains(text, "Nachweis nicht relevant")) << text;
  EXPECT_EQ(c.u_local, 0.0);
  EXPECT_NEAR(c.u_max, 0.09, 1e-9);
  // The check ends there: the global stress is not verified.
  EXPECT_EQ(c.u_normal, 0.0);
}

TEST(LocalStressCheck, NothingToCheck) {
  LocalStressCheck c;
  Init_Local_Stress_Check(&c);
  c.variant = 0;
  int result = -1;
  const std::string text = Printed([&](std::FILE* l) { result = Check_Local_Stresses(&c, l, 2); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(testing_support::Text_Lines(text), "");
  EXPECT_EQ(c.u_max, 0.0);
  // Another mode or variant only clears the results.
  c.mode = 7;
  c.u_max = 3;
  EXPECT_EQ(Check_Local_Stresses(&c, nullptr, 2), 0);
  EXPECT_EQ(c.u_max, 0.0);
}

TEST(LocalStressCheck, BottomFlangeResistance) {
  struct Case {
    double sigma_x, F_z_Rd;
  };
  for (const Case& k : {Case{0, 158.7e3}, Case{100, 130.0e3}, Case{-100, 130.0e3}}) {
    LocalStressCheck c = Bottom_Flange(kBottomFlangeResistance);
    c.sigma_x = k.sigma_x;
    ASSERT_EQ(Check_Local_Stresses(&c, nullptr, 0), 0) << k.sigma_x;
    EXPECT_NEAR(c.load / c.u_max, k.F_z_Rd, 50) << k.sigma_x;
  }
}

// Each divisor the check uses must be above 0.001, and |σ_x| below σ_Rd for the flange
// resistance: else a red line, u_max -1 and result 1.
TEST(LocalStressCheck, NotPossible) {
  struct Case {
    const char* what;
    LocalStressCheck check;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, LocalStressCheck c, auto change) {
    change(c);
    cases.push_back({what, c});
  };
  add("σ_Rd of the local check", Web_Form(), [](LocalStressCheck& c) { c.sigma_rd = 0; });
  add("τ_Rd of the local shear", Web_Form(), [](LocalStressCheck& c) { c.tau_rd = 0; });
  add("τ_Rd of the global shear", Web_Form(), [](LocalStressCheck& c) {
    c.variant = 0;
    c.load = 0;
    c.tau_xz = 20;
    c.tau_rd = 0;
  });
  add("s_w", Web_Form(), [](LocalStressCheck& c) { c.load_length = 0; });
  add("s_s'", Web_Form(), [](LocalStressCheck& c) {
    c.flange_form = 1;
    c.load_length = -5;
  });
  add("σ_x beyond σ_Rd", Bottom_Flange(kBottomFlangeResistance),
      [](LocalStressCheck& c) { c.sigma_x = 250; });
  add("m", Bottom_Flange(kBottomFlangeResistance), [](LocalStressCheck& c) { c.load_distance = 130; });
  add("F_z,Rd", Bottom_Flange(kBottomFlangeResistance),
      [](LocalStressCheck& c) { c.effective_length = 0; });
  add("τ_Rd at the points", Bottom_Flange(kBottomFlangePoints), [](LocalStressCheck& c) {
    c.sigma_uy_at[1] = 100;
    c.tau_rd = 0;
  });
  for (Case& k : cases) {
    int result = -1;
    const std::string text =
        Printed([&](std::FILE* l) { result = Check_Local_Stresses(&k.check, l, 2); });
    EXPECT_EQ(result, 1) << k.what;
    EXPECT_EQ(k.check.u_max, -1.0) << k.what;
    EXPECT_TRUE(Contains(text, "Nachweis nicht möglich: "_cp)) << k.what;
  }
  // The flange resistance does not use τ_Rd, and the points not the lever arm.
  LocalStressCheck resistance = Bottom_Flange(kBottomFlangeResistance);
  EXPECT_EQ(Check_Local_Stresses(&resistance, nullptr, 0), 0);
  LocalStressCheck points = Bottom_Flange(kBottomFlangePoints);
  points.load_distance = 130;
  points.sigma_uy_at[1] = 100;
  EXPECT_EQ(Check_Local_Stresses(&points, nullptr, 0), 0);
}

TEST(LocalStressCheck, BottomFlangePoints) {
  LocalStressCheck c = Bottom_Flange(kBottomFlangePoints);
  // σ_uy alone at point 0; global and local stresses at point 1; nothing at point 2.
  c.sigma_uy_at[0] = -230.6;
  c.sigma_x_at[1] = 80;
  c.sigma_ux_at[1] = 100;
  c.sigma_uy_at[1] = 150;
  c.tau_at[1] = 30;
  const std::string text = Printed([&](std::FILE* l) { Check_Local_Stresses(&c, l, 2); });
  EXPECT_NEAR(c.u_at[0], 230.6 / kSigmaRd, 1e-12);
  const double v1 = std::sqrt(180.0 * 180 + 3 * 900);
  const double v2 = std::sqrt(180.0 * 180 + 150 * 150 - 180 * 150 + 3 * 900);
  EXPECT_NEAR(c.u_at[1], std::max(v1, v2) / kSigmaRd, 1e-12);
  EXPECT_EQ(c.u_at[2], 0.0);
  EXPECT_DOUBLE_EQ(c.u_max, c.u_at[0]);
  // Point 0 shows no equivalent stress: only point 1 has one.
  const std::size_t first = text.find("Vergleichsspannung");
  ASSERT_NE(first, std::string::npos);
  EXPECT_GT(first, text.find("(1) "));
}

TEST(LocalStressCheck, ComparisonStressFollowsFromItsPrintedOperands) {
  // A point of the bottom flange where the wheel's transverse stress has the other sign than the
  // longitudinal one (and where either shear sign gives the same result): the superposition line
  // prints the signed values that enter σ_v1 and σ_v2, the verdicts their magnitudes.
  struct Case {
    double sigma_x, sigma_ux, sigma_uy, tau;
  };
  for (const Case& k : {Case{80, 100, -150, 30}, Case{-80, -20, 120, -30}, Case{60, 0, 90, 0}}) {
    LocalStressCheck c = Bottom_Flange(kBottomFlangePoints);
    c.sigma_x_at[1] = k.sigma_x;
    c.sigma_ux_at[1] = k.sigma_ux;
    c.sigma_uy_at[1] = k.sigma_uy;
    c.tau_at[1] = k.tau;
    const std::string text = Printed([&](std::FILE* l) { Check_Local_Stresses(&c, l, 2); });
    const std::vector<double> x = Values_After(text, "╠╬\\ux,Ed╬r(1) = "_cp);
    const std::vector<double> y = Values_After(text, "╠╬\\y╬r = ╠╬\\uy,Ed╬r(1) = "_cp);
    const std::vector<double> t = Values_After(text, "Í = Í╬\\Ed╬r(1) = "_cp);
    const std::vector<double> v1 = Values_After(text, "(╠╬\\x╬r²+3╬/.╬rÍ²)╬/1/2╬r = "_cp);
    const std::vector<double> v2 =
        Values_After(text, "(╠╬\\x╬r²+╠╬\\y╬r²-╠╬\\x╬r╬/.╬r╠╬\\y╬r+3╬/.╬rÍ²)╬/1/2╬r = "_cp);
    ASSERT_EQ(x.size(), 1u) << text;
    ASSERT_EQ(y.size(), 1u) << text;
    ASSERT_EQ(t.size(), 1u) << text;
    ASSERT_EQ(v2.size(), 1u) << text;
    EXPECT_EQ(x[0], k.sigma_x + k.sigma_ux);
    EXPECT_EQ(y[0], k.sigma_uy);
    EXPECT_EQ(t[0], k.tau);
    if (!v1.empty()) {
      EXPECT_NEAR(v1[0], std::sqrt(x[0] * x[0] + 3 * t[0] * t[0]), 0.05);
    }
    EXPECT_NEAR(v2[0], std::sqrt(x[0] * x[0] + y[0] * y[0] - x[0] * y[0] + 3 * t[0] * t[0]), 0.05);
    // The verdicts compare magnitudes, printed as such.
    EXPECT_TRUE(Contains(text, "Normalspannung |╠╬\\y╬r| = "_cp + std::to_string(
                                   static_cast<int>(std::fabs(k.sigma_uy))) + ".0"))
        << text;
  }
}

TEST(LocalStressCheck, PrintByLevel) {
  const std::string text = Printed_At_Levels([&](std::FILE* l, int level) {
    LocalStressCheck web = Web_Form();
    web.sigma_x = 100;
    web.tau_xz = 20;
    web.sigma_t = 30;
    Check_Local_Stresses(&web, l, level);
    LocalStressCheck flange = Web_Form();
    flange.flange_form = 1;
    flange.load = 400e3;
    flange.sigma_x = -80;
    flange.tau_xz = 15;
    Check_Local_Stresses(&flange, l, level);
    LocalStressCheck resistance = Bottom_Flange(kBottomFlangeResistance);
    resistance.sigma_x = 100;
    Check_Local_Stresses(&resistance, l, level);
    LocalStressCheck points = Bottom_Flange(kBottomFlangePoints);
    points.sigma_uy_at[0] = -230.6;
    points.sigma_x_at[1] = 80;
    points.sigma_ux_at[1] = 100;
    points.sigma_uy_at[1] = 323.3;
    points.tau_at[1] = 30;
    Check_Local_Stresses(&points, l, level);
    LocalStressCheck failing = Bottom_Flange(kBottomFlangeResistance);
    failing.sigma_x = 250;
    Check_Local_Stresses(&failing, l, level);
  });
  EXPECT_TRUE(Matches_Golden_File(text, "tests/golden/local_stress_check.txt"));
}

}  // namespace
