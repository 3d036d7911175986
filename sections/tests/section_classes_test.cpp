#include "sections/section_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"

namespace {

using sections_test::MemoryList;
using sections_test::Test_Profile;

MaterialRecord Steel(double f_y = 235.0) {
  MaterialRecord m;
  Init_Material(&m);
  m.f_y = f_y;
  return m;
}

MaterialRecord Aluminium(double f_o, int buckling_class) {
  MaterialRecord m;
  Default_Material(&m);
  m.kind = kMaterialAluminium;
  m.f_y = f_o;
  m.E = 70000;
  m.buckling_class = buckling_class;
  return m;
}

// The welded I-profile 1000 × 12, flanges 300 × 20 and 250 × 25, throats 4 and 5 mm, S235.
ProfileRecord Welded_I() {
  ProfileRecord p =
      sections_test::Welded(Test_Profile(kIProfile, 1000, 12, 300, 20, 250, 25), 4, 5);
  Check_Profile(&p, nullptr, 0, "");
  return p;
}

using PartSlenderness = sections_test::PrintListTest;

TEST_F(PartSlenderness, EpsilonAndItsPrint) {
  EXPECT_NEAR(Calc_Epsilon(355, 210000, list.file()), 0.814, 0.0005);
  EXPECT_DOUBLE_EQ(Calc_Epsilon(235, 0, list.file()), 1.0);
  EXPECT_NEAR(Calc_Epsilon(235, 200000, list.file()), std::sqrt(200000 / 210000.0), 1e-12);
  EXPECT_EQ(Calc_Epsilon(0, 210000, list.file()), 0.0);
  Qlt_Printf(list.file(), "\n");
  EXPECT_NE(Text().find("¥ = (235/355)╬/0.5╬r = 0.814¥ = (235/235)╬/0.5╬r = 1.000"
                        "¥ = (235/235╬/.╬r200000/210000)╬/0.5╬r = 0.976\n"_cp),
            std::string::npos);
}

TEST_F(PartSlenderness, ClassesAndLimitsOfSinglePart) {
  // The limits are read back through the utilisation of each class: limit = (c/t/ε) / U.
  struct Case {
    const char* what;
    MaterialRecord material;
    int kind, unwelded;
    double c_t, alpha, sigma, gamma_M0;
    int expected;
    double l1, l2, l3;  // 0: not looked at
    double alpha_plastic = -1.0;  // below 0: |α| (at most 1)
  };
  const Case cases[] = {
      {"internal, uniform", Steel(), kInternalPart, 0, 60, 1000, 0, 0, 4, 33, 38, 42},
      {"internal, σ_com,Ed 100", Steel(), kInternalPart, 0, 60, 1000, 100, 1.0, 3, 0, 0, 64.38},
      // α = 1: one edge free of stress (ψ = 0), 42/0.67 = 62.69 (not the 42 of uniform compression).
      {"internal, ψ 0", Steel(), kInternalPart, 0, 60, 1, 0, 0, 3, 33, 38, 62.69},
      {"internal, α 0.3", Steel(), kInternalPart, 0, 60, 0.3, 0, 0, 1, 120, 0, 315.69},
      {"internal, pure bending", Steel(), kInternalPart, 0, 80, 0.5, 0, 0, 2, 72, 83, 124},
      // EN 1993-1-1 Table 5.2: 42/(0.67 + 0.33ψ), 63.32 at ψ = −0.02 and 116.92 at ψ = −0.942.
      {"internal, ψ −0.02", Steel(), kInternalPart, 0, 63.5, 0.98, 0, 0, 4, 0, 0, 63.32},
      {"internal, ψ −0.942", Steel(), kInternalPart, 0, 116.5, 0.515, 0, 0, 3, 0, 0, 116.92},
      {"internal, ψ −0.942, above", Steel(), kInternalPart, 0, 118, 0.515, 0, 0, 4, 0, 0, 116.92},
      // Close to pure bending Table 5.2 holds all the same: ψ = −0.9612 at α = 0.5099 gives
      // 42/(0.67 − 0.33·0.9612) = 119.04, not the 124 of pure bending.
      {"internal, α 0.5099", Steel(), kInternalPart, 0, 120, 0.5099, 0, 0, 4, 70.35, 81.01, 119.04},
      // Compressed over nearly all its width, one edge almost free of stress (ψ = −0.005): the
      // class-3 limit is 42/(0.67 − 0.33·0.005) = 62.84; both edges compressed with ψ = 1/3:
      // 42/0.78 = 53.85.
      {"internal, α 0.995", Steel(), kInternalPart, 0, 60, 0.995, 0, 0, 3, 33.18, 38.21, 62.84},
      {"internal, ψ 1/3", Steel(), kInternalPart, 0, 50, 1.5, 0, 0, 3, 33, 38, 53.85},
      {"outstand, α 0.6", Steel(), kOutstandPart, 0, 12, 0.6, 0, 0, 1, 15, 16.67, 18.08},
      // k_σ = 1.7 − 5ψ + 17.1ψ² = 12.63 at ψ = −2/3
      {"outstand, free edge in tension", Steel(), kOutstandPart, 0, 12, -0.6, 0, 0, 1, 19.36, 0,
       21 * std::sqrt(1.7 + 5 * 2 / 3.0 + 17.1 * 4 / 9.0)},
      {"outstand, tension, ψ below −1", Steel(), kOutstandPart, 0, 12, -0.3, 0, 0, 1, 54.77,
       60.86, 102.45},
      // Nearly all the width compressed is a gradient all the same (Table 5.2 keeps 14ε for
      // compression alone): ψ = −0.005, k_σ = 0.57 + 0.21·0.005 = 0.571, 21·√k_σ = 15.87.
      {"outstand, α 0.995", Steel(), kOutstandPart, 0, 12, 0.995, 0, 0, 3, 9 / 0.995, 10 / 0.995,
       21 * std::sqrt(0.57 + 0.21 * 0.005025 + 0.07 * 0.005025 * 0.005025)},
      {"outstand, uniform", Steel(), kOutstandPart, 0, 12, 1000, 0, 0, 3, 9, 10, 14},
      // The classes 1 and 2 take the plastic share: 9/0.8 = 11.25 and 10/0.8 = 12.5 with the tip
      // in compression, while the elastic α 0.6 gives 15 and 16.67.
      {"outstand, plastic share 0.8", Steel(), kOutstandPart, 0, 12, 0.6, 0, 0, 2, 11.25, 12.5,
       18.08, 0.8},
      // The supported edge the more compressed, both edges compressed (ψ = 0.5): the lower part
      // of EN 1993-1-5 Table 4.2, k_σ = 0.578/(0.5 + 0.34), 21·√k_σ = 17.42.
      {"outstand, supported edge more compressed, ψ 0.5", Steel(), kOutstandPart, 0, 17.45, -2.0,
       0, 0, 4, 9, 10, 21 * std::sqrt(0.578 / 0.84)},
      // EN 1993-1-1 5.5.2(9) relieves an outstand as well: 14·√(235/100) = 21.46.
      {"outstand, σ_com,Ed 100", Steel(), kOutstandPart, 0, 21, 1000, 100, 1.0, 3, 0, 0, 21.46},
      {"outstand, α 0.985", Steel(), kOutstandPart, 0, 12, 0.985, 0, 0, 3, 9 / 0.985, 10 / 0.985,
       21 * std::sqrt(0.57 - 0.21 * (1 - 1 / 0.985) + 0.07 * std::pow(1 - 1 / 0.985, 2))},
      {"tube d/t 100", Steel(), kCircularHollowPart, 0, 100, 1000, 0, 0, 4, 50, 70, 90},
      {"aluminium tube (c/t against 62.5, 87.5, 112.5)", Aluminium(200, 0), kCircularHollowPart, 0,
       100, 1000, 0, 0, 3, 50, 70, 90},
      {"aluminium, A welded", Aluminium(250, 0), kInternalPart, 0, 20, 0.7, 0, 0, 2, 9, 13, 18},
      {"angle condition 1", Steel(), kAngleFirstCondition, 0, 20, 1000, 0, 0, 4, 0, 0, 15},
      {"α 0.005", Steel(), kInternalPart, 0, 60, 0.005, 0, 0, 0, 0, 0, 0},
      {"c/t 0", Steel(), kInternalPart, 0, 0, 1000, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double plastic =
        c.alpha_plastic >= 0.0 ? c.alpha_plastic : std::min(std::fabs(c.alpha), 1.0);
    EXPECT_EQ(Check_Part_Slenderness(&c.material, c.kind, c.unwelded, c.c_t, c.alpha, plastic,
                                     c.sigma, c.gamma_M0, 0, nullptr, nullptr, 0, nullptr),
              c.expected);
    const double limits[3] = {c.l1, c.l2, c.l3};
    const bool aluminium = c.material.kind == kMaterialAluminium;
    const double epsilon = aluminium ? std::sqrt(250.0 / c.material.f_y) : 1.0;
    double eta = 1.0;
    if (aluminium && c.kind == kInternalPart) eta = 0.70 + 0.30 * (1 - 1 / c.alpha);
    const double r = c.kind == kCircularHollowPart ? c.c_t / (epsilon * epsilon)
                                                   : eta * c.c_t / epsilon;
    for (int k = 0; k < 3; ++k) {
      if (limits[k] == 0) continue;
      double u = -1;
      Check_Part_Slenderness(&c.material, c.kind, c.unwelded, c.c_t, c.alpha, plastic, c.sigma,
                             c.gamma_M0, k + 1, &u, nullptr, 0, nullptr);
      EXPECT_NEAR(r / u, limits[k], 0.005) << "class " << k + 1;
    }
  }
  // The aluminium factor η of the welded internal part: 0.57, η·c/t = 11.43; the tube's limits in
  // c/t: 50·ε² = 62.5 and so on.
  const MaterialRecord alu = Aluminium(250, 0);
  Check_Part_Slenderness(&alu, kInternalPart, 0, 20, 0.7, 0.7, 0, 0, 2, nullptr, list.file(), 2,
                         "Steg");
  Qlt_Printf(list.file(), "\n");
  const MaterialRecord alu_200 = Aluminium(200, 0);
  double u = 0;
  Check_Part_Slenderness(&alu_200, kCircularHollowPart, 0, 100, 1000, 1, 0, 0, 1, &u, list.file(),
                         2, nullptr);
  Qlt_Printf(list.file(), "\n");
  const std::string text = Text();
  EXPECT_NE(text.find("Q-Klasse 2 für 0.57╬/.╬rc/t = 11.43"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("max c/t = 50.00╬/.╬r¥² = 62.50"_cp), std::string::npos) << text;
}

TEST_F(PartSlenderness, StressRatiosUnderNormalForceAlone) {
  const ProfileRecord p = Welded_I();
  double a_top = 0, a_bottom = 0, a_web = 0, s_top = 0, s_bottom = 0, s_web = 0;
  EXPECT_EQ(Calc_Stress_Ratio_Psi(&p, &a_top, &a_bottom, 1e6, 0, 0, &a_web, &s_top, &s_bottom,
                                  &s_web, list.file()),
            0);
  for (const double a : {a_top, a_bottom, a_web}) EXPECT_EQ(a, kUniformCompression);
  for (const double s : {s_top, s_bottom, s_web}) EXPECT_NEAR(s, 1e6 / 23710, 1e-9);
  EXPECT_EQ(Text(), "");  // nothing printed
  ProfileRecord empty = p;
  empty.values.I_z = 0;  // I_y·I_z − I_yz² = 0: no stresses
  EXPECT_EQ(Calc_Stress_Ratio_Psi(&empty, &a_top, &a_bottom, 1e5, 5e8, 0, &a_web, &s_top,
                                  &s_bottom, &s_web, nullptr),
            1);
  EXPECT_EQ(a_web, 0.0);
}

using SectionClasses = sections_test::PrintListTest;

TEST_F(SectionClasses, WeldedIUnderCompressionAndBending) {
  const ProfileRecord p = Welded_I();
  int top = -5, bottom = -5, web = -5;
  double u = 0;
  // N = 100 kN, M_y = 500 kNm (the bottom in compression). The web's c = 1000 − 20 − 25 − 4·√2 −
  // 5·√2 = 942.27, c/t = 78.52. Plastic distribution (EN 1993-1-1 Table 5.2): compressed area
  // (A + N/f_y)/2 = (23710 + 425.53)/2 = 12067.77, of it the bottom flange 6250 and the web below
  // z = 975 − 5817.77/12 = 490.19; within c (down to 975 − 7.07) α = 477.74/942.27 = 0.5070;
  // class-2 limit 456/(13·0.5070 − 1) = 81.56 ≥ 78.52: class 2, U(class 2) = 0.963.
  EXPECT_EQ(Classify_Section(&p, 1e5, 5e8, 0, 1.0, 1, 0, &top, &bottom, &web, 2, &u, list.file(),
                             2, ""),
            2);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 1);
  EXPECT_EQ(web, 2);
  EXPECT_NEAR(u, 78.523 / 81.557, 0.0005);
  // N 1000 kN alone, at print levels 1 and 0.
  EXPECT_EQ(Classify_Section(&p, 1e6, 0, 0, 1.0, 1, 0, &top, &bottom, &web, 0, &u, list.file(), 1,
                             nullptr),
            4);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 1);
  EXPECT_EQ(web, 4);
  EXPECT_EQ(u, 0.0);
  Classify_Section(&p, 1e6, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, list.file(), 0,
                   nullptr);
  // A welded angle 200 × 95 × 10 under N: the two angle conditions replace the legs' classes.
  ProfileRecord angle = Test_Profile(kAngle, 200, 10, 95, 10);
  Check_Profile(&angle, nullptr, 0, "");
  EXPECT_EQ(Classify_Section(&angle, 1e5, 0, 0, 1.0, 1, 0, &top, &bottom, &web, 0, &u, list.file(),
                             2, nullptr),
            4);
  EXPECT_EQ(top, 4);
  EXPECT_EQ(web, 4);
  // A round bar: class 1 behind the heading.
  ProfileRecord round = Test_Profile(kRoundBar, 50, 0);
  Check_Profile(&round, nullptr, 0, "");
  EXPECT_EQ(Classify_Section(&round, 1e5, 0, 0, 1.0, 1, 0, &top, &bottom, &web, 0, &u, list.file(),
                             2, nullptr),
            1);
  Qlt_Printf(list.file(), "\n");
  // A box girder without overhangs: no "Überstand".
  ProfileRecord box = Test_Profile(kBoxGirder, 1000, 10, 600, 20, 600, 20);
  Check_Profile(&box, nullptr, 0, "");
  EXPECT_EQ(Classify_Section(&box, 1e6, 2e8, 0, 1.0, 1, 0, &top, &bottom, &web, 0, &u, list.file(),
                             2, " Hohlkasten"),
            4);
  const std::string text = Text();
  EXPECT_EQ(text.find("Überstand"_cp), std::string::npos);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "tests/golden/section_classes.txt"));
}

TEST_F(SectionClasses, ProfilesWithoutAClassCountAsExceeded) {
  ProfileRecord p = Welded_I();
  EXPECT_EQ(Check_Profile_Class_For_Method(&p, 0, 1e5, 5e8, 0, 1.0, nullptr, 0), 0);
  // Class 2 under N = 100 kN (above); under N = 300 kN the plastic share grows to
  // ((23710 + 1276.6)/2 − 6250)/12 = 520.27 mm of web, α = (967.93 − 454.73)/942.27 = 0.5446,
  // class-2 limit 456/(13·0.5446 − 1) = 74.99 < 78.52: class 3, above what the plastic method
  // admits.
  EXPECT_EQ(Check_Profile_Class_For_Method(&p, 1, 1e5, 5e8, 0, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Check_Profile_Class_For_Method(&p, 1, 3e5, 5e8, 0, 1.0, nullptr, 0), 1);
  EXPECT_EQ(Check_Profile_Class_For_Method(&p, -1, 1e5, 5e8, 0, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Check_Web_Class_For_Method(&p, 0, 1e5, 5e8, 0, 1.0, nullptr, 0), 0);

  ProfileRecord zero = p;
  zero.values = ProfileSectionValues{};
  int top = 7;
  EXPECT_EQ(Classify_Section(&zero, 1e5, 5e8, 0, 1.0, 1, 0, &top, nullptr, nullptr, 0, nullptr,
                             list.file(), 1, nullptr),
            -1);
  EXPECT_EQ(top, 7);  // left as it was
  EXPECT_NE(Text().find("Querschnittswerte nicht ermittelbar "), std::string::npos);
  for (const int method : {0, 1}) {
    EXPECT_EQ(Check_Profile_Class_For_Method(&zero, method, 1e5, 5e8, 0, 1.0, nullptr, 0), 1);
    EXPECT_EQ(Check_Web_Class_For_Method(&zero, method, 1e5, 5e8, 0, 1.0, nullptr, 0), 1);
  }
  ProfileRecord none = Test_Profile(kProfileDefault, 100, 10);
  EXPECT_EQ(Classify_Section(&none, 1e5, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr,
                             nullptr, 0, nullptr),
            -1);
  EXPECT_EQ(Check_Profile_Class_For_Method(&none, 0, 1e5, 0, 0, 1.0, nullptr, 0), 1);
  // Without compression and moments there is nothing to classify.
  EXPECT_EQ(Classify_Section(&p, -1e5, 0, 0, 1.0, 1, 0, &top, nullptr, nullptr, 0, nullptr,
                             nullptr, 0, nullptr),
            0);
  EXPECT_EQ(top, 0);
}

TEST_F(SectionClasses, ShearBucklingFlangesAndStiffeners) {
  EC3Parameters* annex = Get_Active_NAD_EC3();
  const double saved = annex->part8.eta;
  annex->part8.eta = 1.2;
  EXPECT_EQ(Check_Shear_Buckling_Slenderness(720, 10, 235, 210000, list.file(), 2), 1);
  annex->part8.eta = 1.0;
  EXPECT_EQ(Check_Shear_Buckling_Slenderness(720, 10, 235, 210000, list.file(), 1), 0);
  annex->part8.eta = saved;

  ProfileRecord p = Test_Profile(kIProfile, 1000, 12, 300, 20, 250, 25);
  EXPECT_DOUBLE_EQ(Flange_Outstand_Width(&p), 119.0);
  p.b_fu = 400;
  EXPECT_DOUBLE_EQ(Flange_Outstand_Width(&p), 144.0);
  p.a_o = p.a_u = 5;
  EXPECT_EQ(Flanges_Too_Narrow(&p), 0);
  p.b_fo = 3 * 12 + 2 * 5 * 1.4142;
  EXPECT_EQ(Flanges_Too_Narrow(&p), 1);
  p.full_penetration_top = 1;
  EXPECT_EQ(Flanges_Too_Narrow(&p), 0);

  const MaterialRecord steel = Steel();
  EXPECT_EQ(Check_Stiffener_Class(100, 0, &steel, 1e4, 1.0, list.file(), 1), 0);
  EXPECT_EQ(Check_Stiffener_Class(200, 10, &steel, 5e5, 1.0, list.file(), 0), 1);
  EXPECT_EQ(Check_Stiffener_Class(100, 10, &steel, 1e4, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Classify_Plate_Part(kInternalPart, 300, 10, &steel, 1e5, 1.0, nullptr, 0), 1);
  EXPECT_EQ(Classify_Plate_Part(kInternalPart, 300, 0, &steel, 1e5, 1.0, nullptr, 0), 0);
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/class_checks.txt"));
}

}  // namespace
