#include "details/beulen/library/patch_loading.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "details/beulen/critical_load/critical_load_cache.h"
#include "nad/sets/active_set.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

// The standard annex (without the variant of the German rules).
struct PatchTest : sections_test::PrintListTest {
  void SetUp() override {
    PrintListTest::SetUp();
    Link_Position_NAD("EC-Standardparameter");
    Clear_Critical_Load_Cache();
    web = sections_test::Test_Plate(10, 1000, 2000);
    Init_Material(&web.material);
    web.material.f_y = 355;
    Clear_Patch_Load_Panel(&panel);
    panel.web = &web;
    panel.b_f = 300;
    panel.t_f = 20;
    panel.s_s = 100;
    panel.F_z_Ed = 500e3;
    panel.gamma_M1 = 1.1;
  }
  void TearDown() override {
    Clear_Critical_Load_Cache();
    PrintListTest::TearDown();
  }
  PlateRecord web;
  PatchLoadPanel panel;
};

TEST_F(PatchTest, SingleLoadInTheSpan) {
  // k_F 6.5, m_1 30, m_2 50, l_y 497.8, F_y 1767.1 kN, F_cr = 0.9·k_F·E·t_w³/h_w (EN 1993-1-5
  // (6.5)) = 1228.5 kN, λ_F 1.199, χ_F 0.417, L_eff 207.5 mm, F_z,Rd 669.7 kN.
  EXPECT_NEAR(Calc_Patch_Load_Resistance(&panel, list.file(), 2), 500.0 / 669.7, 0.0005);
  EXPECT_TRUE(testing_support::Matches_Golden_File(testing_support::Text_Lines(Text()),
                                                   "library/tests/golden/patch_loading.txt"));
}

TEST_F(PatchTest, SlendernessWithAndWithoutM2UnderTheirOwnSymbols) {
  // A stocky web of 25 mm: λ_F' = 0.459 with m_2 = 50, so m_2 = 0 and λ_F = 0.359 without it
  // (EN 1993-1-5 6.5(3)); the two values under one symbol would contradict each other.
  web.t = 25;
  Calc_Patch_Load_Resistance(&panel, list.file(), 2);
  const std::string text = testing_support::Text_Lines(Text());
  EXPECT_NE(text.find("┼╬\\F╬r' = 0.459 ¾ 0.5  ê  m╬\\2╬r = 0"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("(F╬\\y╬r/F╬\\cr╬r)╬/1/2╬r = 0.359"_cp), std::string::npos) << text;
  EXPECT_EQ(text.find("┼╬\\F╬r = 0.459"_cp), std::string::npos) << text;
}

TEST_F(PatchTest, LoadTypesAndDoubleLoad) {
  EXPECT_NEAR(Calc_Patch_Buckling_Coefficient(kPatchInSpan, &web, nullptr, 0, 0, 100, 0, 20,
                                              nullptr, 0),
              6.5, 1e-12);
  EXPECT_NEAR(Calc_Patch_Buckling_Coefficient(kPatchAtSupport, &web, nullptr, 0, 0, 100, 0, 20,
                                              nullptr, 0),
              4.0, 1e-12);
  // At the girder end k_F is capped at 6.
  EXPECT_EQ(Calc_Patch_Buckling_Coefficient(kPatchAtEnd, &web, nullptr, 0, 0, 300, 500, 20,
                                            nullptr, 0),
            6.0);
  EXPECT_NEAR(Calc_Patch_Buckling_Coefficient(kPatchAtEnd, &web, nullptr, 0, 0, 100, 50, 20,
                                              nullptr, 0),
              2.9, 1e-12);
  // The double load 2·F over s_s = a_R; the larger utilisation counts.
  const double single = Calc_Patch_Load_Resistance(&panel, nullptr, 0);
  panel.a_R = 600;
  const double both = Calc_Patch_Load_Resistance(&panel, list.file(), 1);
  EXPECT_GT(both, single);
  PatchLoadPanel twice = panel;
  twice.a_R = 0;
  twice.F_z_Ed = 2 * panel.F_z_Ed;
  twice.s_s = 600;
  EXPECT_NEAR(both, Calc_Patch_Load_Resistance(&twice, nullptr, 0), 1e-12);
  const std::string text = testing_support::Text_Lines(Text());
  EXPECT_NE(text.find(" Doppellast 2╬/.╬rF╬\\z,Ed╬r = 1000.0 kN, s╬\\s╬r = 600.0 mm:\n"_cp),
            std::string::npos)
      << text;
}

// The double load's pass names its load 2·F_z,Ed and its resistance F_z,Rd,2, so that its
// utilisation follows from what it prints and the single load's F_z,Rd keeps one value. Web
// 1000 × 10, a = 2000, flange 300 × 20, f_y 355, γ_M1 1.1 (EN 1993-1-5 6.4 to 6.6): k_F = 6.5,
// F_cr = 0.9·k_F·E·t_w³/h_w = 1228.5 kN; under 2·500 kN over s_s = 600 mm: m_1 = 30, m_2 = 50,
// l_y = 600 + 2·20·(1 + 80^1/2) = 997.8 mm, F_y = 3542.1 kN, λ_F = 1.698, χ_F = 0.294,
// L_eff = 293.8 mm, F_z,Rd,2 = 948.19 kN and 2·F_z,Ed/F_z,Rd,2 = 1.055 (the single load over
// s_s = 100: F_z,Rd = 669.72 kN, 0.747).
TEST_F(PatchTest, TheDoubleLoadPrintsItsOwnLoadAndResistance) {
  panel.a_R = 600;
  const std::string single_resistance =
      "Beulwiderstand F╬\\z,Rd╬r = f╬\\y╬r╬/.╬rL╬\\eff╬r╬/.╬rt╬\\w╬r/└╬\\M1╬r = 669.72 kN"_cp;
  const std::string double_resistance =
      "Beulwiderstand F╬\\z,Rd,2╬r = f╬\\y╬r╬/.╬rL╬\\eff╬r╬/.╬rt╬\\w╬r/└╬\\M1╬r = 948.19 kN"_cp;
  std::size_t read = 0;  // what the list held before the detail
  for (const int detail : {1, 2}) {
    SCOPED_TRACE(detail);
    EXPECT_NEAR(Calc_Patch_Load_Resistance(&panel, list.file(), detail), 1.0546, 0.0001);
    const std::string all = Text(), text = all.substr(read);
    read = all.size();
    const std::size_t doubled = text.find("Doppellast");
    ASSERT_NE(doubled, std::string::npos) << text;
    const std::string single_pass = text.substr(0, doubled), double_pass = text.substr(doubled);
    EXPECT_NE(single_pass.find(single_resistance), std::string::npos) << text;
    EXPECT_NE(single_pass.find("F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.747  <  1"_cp), std::string::npos) << text;
    EXPECT_NE(double_pass.find(double_resistance), std::string::npos) << text;
    EXPECT_NE(double_pass.find(" 2╬/.╬rF╬\\z,Ed╬r/F╬\\z,Rd,2╬r = 1.055  >  1"_cp), std::string::npos)
        << text;
    EXPECT_EQ(double_pass.find("F╬\\z,Rd╬r"_cp), std::string::npos) << text;
  }
  // A given α_cr: the critical load of the double load is α_cr·2·F_z,Ed.
  panel.factor_source = 2;
  panel.given_alpha_cr = 1.5;
  Calc_Patch_Load_Resistance(&panel, list.file(), 2);
  const std::string text = Text().substr(read);
  EXPECT_NE(text.find("F╬\\cr╬r = ║╬\\cr╬r╬/.╬rF╬\\z,Ed╬r = 750.0 kN,  ║╬\\cr╬r = 1.500 "
                      "╬S(extern ermittelt)╬r,  F╬\\z,Ed╬r = 500.0 kN"_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("F╬\\cr╬r = ║╬\\cr╬r╬/.╬r2╬/.╬rF╬\\z,Ed╬r = 1500.0 kN,  ║╬\\cr╬r = 1.500 "
                      "╬S(extern ermittelt)╬r,  2╬/.╬rF╬\\z,Ed╬r = 1000.0 kN"_cp),
            std::string::npos)
      << text;
}

TEST_F(PatchTest, WithoutCriticalLoadOrResistance) {
  // The tool on a web it cannot compute: not computable, never a satisfied 0.
  web.material.E = 0;
  panel.factor_source = 1;
  panel.l_eff = 200;
  EXPECT_EQ(Calc_Patch_Load_Resistance(&panel, list.file(), 1), -1.0);
  // A stored failure: the same without a run.
  web.material.E = 210000;
  panel.given_alpha_cr = -1;
  EXPECT_EQ(Calc_Patch_Load_Resistance(&panel, nullptr, 0), -1.0);
  // A given α_cr of 0.
  panel.factor_source = 2;
  panel.given_alpha_cr = 0;
  EXPECT_EQ(Calc_Patch_Load_Resistance(&panel, nullptr, 0), -1.0);
  // No resistance: a negative partial factor.
  panel.factor_source = 0;
  panel.gamma_M1 = -1.1;
  EXPECT_EQ(Calc_Patch_Load_Resistance(&panel, list.file(), 1), -1.0);
  // A panel without height: 0 and the red line.
  panel.gamma_M1 = 1.1;
  web.b = 0;
  EXPECT_EQ(Calc_Patch_Load_Resistance(&panel, list.file(), 0), 0.0);
  const std::string text = testing_support::Text_Lines(Text());
  EXPECT_NE(text.find(" kritische Beulspannung nicht ermittelbar ╬{C 1 230 0 0}╬H!!"_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" F╬\\z,Ed╬r/F╬\\z,Rd╬r mit F╬\\z,Rd╬r = 0  ╬{C 1 230 0 0}╬Hnicht ok !!"_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Abmessungen des Beulfelds überprüfen"_cp), std::string::npos) << text;
}

}  // namespace
