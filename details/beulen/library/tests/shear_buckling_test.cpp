#include "details/beulen/library/shear_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/library/shear_resistance.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/streams.h"

namespace {

using sections_test::Test_Plate;
using sections_test::Test_Profile;

// The standard annex with η = 1.2, restored afterwards.
struct ShearTest : sections_test::PrintListTest {
  void SetUp() override {
    PrintListTest::SetUp();
    Link_Position_NAD("EC-Standardparameter");
    saved_eta = Get_Active_NAD_EC3()->part8.eta;
    Get_Active_NAD_EC3()->part8.eta = 1.2;
    Reset_Stiffener_Stiffness_Flag();
  }
  void TearDown() override {
    Get_Active_NAD_EC3()->part8.eta = saved_eta;
    Reset_Stiffener_Stiffness_Flag();
    PrintListTest::TearDown();
  }
  static PlateRecord Web(double t, double h_w, double a, double f_y = 355) {
    PlateRecord p = Test_Plate(t, h_w, a);
    Init_Material(&p.material);
    p.material.f_y = f_y;
    return p;
  }
  double saved_eta = 0;
};

TEST_F(ShearTest, ReductionFactorAndCoefficients) {
  EXPECT_NEAR(Calc_Reduction_Factor_Chi_W(1, nullptr, 0, 1.08), 0.770, 0.0005);
  EXPECT_NEAR(Calc_Reduction_Factor_Chi_W(2, nullptr, 0, 1.08), 0.769, 0.0005);
  // Without an end post EN 1993-1-5 Table 5.1 takes the column "non-rigid end post": η below
  // 0.83/η, 0.83/λ̄_w above, also from λ̄_w = 1.08 on, where the rigid end post's column gives
  // 1.37/(0.7 + λ̄_w): at 1.5 that is 0.83/1.5 = 0.553 against 1.37/2.2 = 0.623.
  EXPECT_NEAR(Calc_Reduction_Factor_Chi_W(0, nullptr, 0, 1.08), 0.83 / 1.08, 1e-12);
  EXPECT_NEAR(Calc_Reduction_Factor_Chi_W(0, nullptr, 0, 1.5), 0.83 / 1.5, 1e-12);
  EXPECT_NEAR(Calc_Reduction_Factor_Chi_W(1, nullptr, 0, 1.5), 1.37 / 2.2, 1e-12);
  EXPECT_EQ(Calc_Reduction_Factor_Chi_W(0, nullptr, 0, 0.5), 1.2);
  Calc_Reduction_Factor_Chi_W(0, list.file(), 2, 1.5);
  EXPECT_EQ(Calc_Reduction_Factor_Chi_W(1, nullptr, 0, 0.69), 1.2);  // below 0.83/η = 0.6917
  EXPECT_NEAR(Calc_Reduction_Factor_Chi_W(1, nullptr, 0, 0.7), 0.83 / 0.7, 1e-12);
  const PlateRecord square = Web(10, 1000, 1000);
  EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&square, nullptr, 0, 0, 1, 0, list.file(), 1), 9.34,
              1e-9);
  // Stiffeners at a/h_w 2.5: one or two use A.3(2), three k_τ,sl.
  auto block = std::make_unique<PanelStiffenerBlock>();
  *block = PanelStiffenerBlock{};
  block->section = Test_Profile(kFlatBar, 100, 10);
  Check_Profile(&block->section, nullptr, 0, "");
  const PlateRecord web = Web(10, 1000, 2500);
  double I_sl = 0;
  for (int n : {2, 3}) {
    block->count = n;
    I_sl = Check_Stiffener_Min_Stiffness(&web, n, &block->section, 0, 0, 0, nullptr, 0);
    const double zeta = I_sl / (1000.0 * 1000);
    const double alpha = 2.5;
    const double expected =
        n == 2 ? 4.1 + (6.3 + 0.18 * zeta) / (alpha * alpha) + 2.2 * std::cbrt(zeta)
               : std::max(9 / (alpha * alpha) * std::pow(zeta, 0.75), 2.1 / 10 * std::cbrt(I_sl / 1000)) +
                     5.34 + 4 / (alpha * alpha);
    EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&web, block.get(), 0, 0, 1, 0, nullptr, 0), expected,
                1e-9)
        << n;
  }
  // The 5.1(2) limit: 72·ε/η = 48.8 for S355.
  const PlateRecord slender = Web(10, 490, 2000);
  EXPECT_TRUE(Check_Shear_Buckling_Needed(&slender, nullptr, 0, 0, 1, 0, list.file(), 2, "w"));
  const PlateRecord stocky = Web(10, 488, 2000);
  EXPECT_FALSE(Check_Shear_Buckling_Needed(&stocky, nullptr, 0, 0, 1, 0, list.file(), 1, "w"));
  const std::string text = testing_support::Text_Lines(Text());
  EXPECT_NE(text.find(" Schubbeulwert für a/h╬\\w╬r = 1.00 ¾ 1:  k╬\\Í╬r = 4 + 5.34/(a/h╬\\w╬r)² = 9.34\n"_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("72╬/.╬r¥/┴ = 48.82"_cp), std::string::npos) << text;
  EXPECT_NE(text.find(" Abminderungsfaktor ╝╬\\w╬r = 0.83/┼╬\\w╬r = 0.553  für ┼╬\\w╬r ‗ 1.08 (keine Auflagersteife)\n"_cp),
            std::string::npos)
      << text;
}

TEST_F(ShearTest, MinimumStiffnessAndItsFlag) {
  // A flat whose I_sl/I_p lands on 24.9995 passes; below, the flag is set without a print list.
  ProfileRecord flat = Test_Profile(kFlatBar, 100, 10);
  Check_Profile(&flat, nullptr, 0, "");
  const PlateRecord probe = Web(10, 1000, 2000);
  const double I_sl = Check_Stiffener_Min_Stiffness(&probe, 1, &flat, 0, 0, 0, nullptr, 0);
  // Scale the plate width so that I_p = I_sl/24.9995.
  const double b = I_sl / 24.9995 * 12 * 0.91 / 1000;
  const PlateRecord edge = Web(10, b, 2000);
  Check_Stiffener_Min_Stiffness(&edge, 1, &flat, 0, 0, 0, nullptr, 0);
  EXPECT_EQ(Stiffener_Stiffness_Failed(), 0);
  const PlateRecord wide = Web(10, b * 1.01, 2000);
  Check_Stiffener_Min_Stiffness(&wide, 1, &flat, 0, 0, 0, nullptr, 0);
  EXPECT_EQ(Stiffener_Stiffness_Failed(), 1);
  // Detail 0 prints the verdict alone.
  Check_Stiffener_Min_Stiffness(&wide, 1, &flat, 0, 0, 0, list.file(), 0);
  EXPECT_EQ(testing_support::Text_Lines(Text()),
            " I╬\\sl╬r/I╬\\pl╬r = 24.8  <  25  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}╬r\n"_cp);
  Reset_Stiffener_Stiffness_Flag();
  EXPECT_EQ(Stiffener_Stiffness_Failed(), 0);
}

TEST_F(ShearTest, ShearBucklingResistance) {
  PlateRecord web = Web(10, 1000, 2000);
  ShearPanel panel{};
  panel.web = &web;
  panel.h_w = 1000;
  panel.webs = 1;
  panel.end_post = 2;
  panel.gamma_M0 = 1.0;
  panel.gamma_M1 = 1.1;
  panel.tau_Ed = 100;
  // σ_E 18.98, k_τ 6.34, τ_cr 120.3, λ_w 1.305: χ_w 0.636.
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&panel, list.file(), 2), 1184.7e3, 100);
  // Without an end post the same column (EN 1993-1-5 Table 5.1): χ_w = 0.83/1.305 = 0.636,
  // V_bw,Rd = χ_w·f_yw·h_w·t_w/(√3·γ_M1) = 0.636·355·1000·10/(√3·1.1) = 1184.7 kN, never 0.
  panel.end_post = 0;
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&panel, nullptr, 0), 1184.7e3, 100);
  EXPECT_NEAR(panel.V_bw_Rd, 1184.7e3, 100);
  panel.end_post = 1;
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&panel, nullptr, 0), 1272.9e3, 100);
  EXPECT_NEAR(panel.V_bw_Rd, 1272.9e3, 100);
  // Two webs double the web's share and the limit; the limit then governs at χ_w = η.
  panel.webs = 2;
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&panel, nullptr, 0), 2 * 1272.9e3, 200);
  panel.webs = 1;
  // A stocky web reaches V_lim = η·f_yw·h_w·t_w/(√3·γ_M1).
  PlateRecord stocky = Web(30, 1000, 2000);
  panel.web = &stocky;
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&panel, nullptr, 0), 3 * 2235.9e3, 300);
  panel.web = &web;
  // Flanges carrying M_f,Rd fully: V_bf,Rd = 0.
  PlateRecord flange = Web(20, 300, 2000);
  panel.flange_1 = panel.flange_2 = &flange;
  panel.A_f1 = panel.A_f2 = 6000;
  panel.M_Ed = Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, 0, nullptr, 0);
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&panel, list.file(), 1), 1272.9e3, 100);
  // Half of it: the flanges add their share.
  panel.M_Ed /= 2;
  EXPECT_GT(Calc_Shear_Buckling_Resistance(&panel, nullptr, 0), 1272.9e3 + 1000);
  // The tool with a web it cannot compute: not computable.
  web.material.E = 0;
  panel.flange_1 = panel.flange_2 = nullptr;
  panel.A_f1 = panel.A_f2 = 0;
  panel.source = 1;
  EXPECT_EQ(Calc_Shear_Buckling_Resistance(&panel, nullptr, 0), -1.0);
  panel.alpha_cr = -1;  // a stored failure: no run
  web.material.E = 210000;
  EXPECT_EQ(Calc_Shear_Buckling_Resistance(&panel, nullptr, 0), -1.0);
  const std::string text = testing_support::Text_Lines(Text());
  EXPECT_NE(text.find("Flansche voll ausgenutzt, Beanspruchbarkeit V╬\\bf,Rd╬r = 0"_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" Beanspruchbarkeit V╬\\bw,Rd╬r = (╝╬\\w╬r╬/.╬rf╬\\y╬r╬/.╬rh╬\\w╬r╬/.╬rt╬\\w╬r) / (3╬/1/2╬r╬/.╬r└╬\\M1╬r) = 1184.7"_cp),
            std::string::npos)
      << text;
}

}  // namespace
