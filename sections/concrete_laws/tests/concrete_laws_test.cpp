#include "sections/concrete_laws/concrete_laws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "nad/parameters/ec2_parameters.h"

namespace {

struct LawCase {
  const char* what;
  std::function<double()> value;
  double expected;
  double tolerance;
};

double Second(std::function<double(double*)> law) {
  double second = 0.0;
  law(&second);
  return second;
}

TEST(ConcreteLaws, ValuesAgreeWithTheStandards) {
  // Hand-checked against EN 1992-1-1 (Table 3.1, 3.1.5, 3.1.7, Table 2.1N, 11.3) and DIN 1045-1.
  const LawCase cases[] = {
      {"E_cm C25/30", [] { return Concrete_Elastic_Modulus(4, 8, 25, 2200, nullptr); }, 31475.8, 0.05},
      {"E_c C25/30", [] { return Second([](double* e) { return Concrete_Elastic_Modulus(4, 8, 25, 2200, e); }); }, 33049.6, 0.05},
      {"E_c tangent C25/30", [] { return Concrete_Tangent_Modulus(4, 8, 25, 2200); }, 33049.6, 0.05},
      {"E_cm C30/37", [] { return Concrete_Elastic_Modulus(4, 9, 30, 2200, nullptr); }, 32836.6, 0.05},
      {"E_cm density 1800", [] { return Concrete_Elastic_Modulus(4, 8, 25, 1800, nullptr); }, 21070.6, 0.05},
      {"E_cm DIN 1045-1", [] { return Concrete_Elastic_Modulus(1, 8, 25, 2200, nullptr); }, 26662.6, 0.05},
      {"E_c DIN 1045-1", [] { return Second([](double* e) { return Concrete_Elastic_Modulus(1, 8, 25, 2200, e); }); }, 30471.6, 0.05},
      {"E_b B35", [] { return Concrete_Elastic_Modulus(0, 2, 28, 2200, nullptr); }, 34000, 0},
      {"E Austrian table", [] { return Concrete_Elastic_Modulus(3, 27, 37.5, 2200, nullptr); }, 35000, 0},
      {"eps_c2 C70", [] { return Parabola_Strains(4, 16, 70, 2200, nullptr); }, -2.416, 0.0005},
      {"eps_c2u C70", [] { return Second([](double* e) { return Parabola_Strains(4, 16, 70, 2200, e); }); }, -2.656, 1e-9},
      {"eps_c2 C55", [] { return Parabola_Strains(4, 14, 55, 2200, nullptr); }, -2.199, 0.0005},
      {"eps_c2u C55", [] { return Second([](double* e) { return Parabola_Strains(4, 14, 55, 2200, e); }); }, -3.125, 0.0005},
      {"eps_c2 capped at 2.6", [] { return Parabola_Strains(4, 30, 90, 2200, nullptr); }, -2.6, 0.05},
      {"eps_c2u lightweight", [] { return Second([](double* e) { return Parabola_Strains(4, 8, 25, 1800, e); }); }, -3.5 * (0.4 + 0.6 * 1800 / 2200), 1e-9},
      {"eps_c2u table DIN 1045-1", [] { return Second([](double* e) { return Parabola_Strains(1, 16, 70, 2200, e); }); }, -2.5, 0},
      {"n C70", [] { return Parabola_Exponent(4, 16, 70); }, 1.437, 0.0005},
      {"n C55", [] { return Parabola_Exponent(4, 14, 55); }, 1.751, 0.0005},
      {"n DIN 1045-1 table", [] { return Parabola_Exponent(1, 17, 80); }, 1.7, 0},
      {"n free grade found by strength", [] { return Parabola_Exponent(1, 30, 60); }, 1.9, 0},
      {"n free grade not found", [] { return Parabola_Exponent(3, 30, 200); }, 2.0, 0},
      {"eps_c3 C70", [] { return Bilinear_Strains(4, 16, 70, 2200, nullptr); }, -2.025, 1e-9},
      {"eps_c3u C70 kept at 2.6", [] { return Second([](double* e) { return Bilinear_Strains(4, 16, 70, 2200, e); }); }, -2.6, 1e-9},
      {"eps_c3 from 97.3 on", [] { return Bilinear_Strains(4, 19, 100, 2200, nullptr); }, -2.4, 1e-9},
      {"eps_c1 C30", [] { return Nonlinear_Strains(4, 9, 30, 2200, nullptr); }, -2.162, 0.0005},
      {"eps_c1u C30", [] { return Second([](double* e) { return Nonlinear_Strains(4, 9, 30, 2200, e); }); }, -3.5, 0},
      {"eps_c1 C70", [] { return Nonlinear_Strains(4, 16, 70, 2200, nullptr); }, -2.702, 0.0005},
      {"eps_c1u C70", [] { return Second([](double* e) { return Nonlinear_Strains(4, 16, 70, 2200, e); }); }, -2.843, 0.0005},
      {"eps_c1 lightweight", [] { return Nonlinear_Strains(4, 6, 16, 1800, nullptr); }, -1.1488, 0.0005},
      {"f_ctm C25", [] { return Concrete_Fctm(4, 8, 25, 2200, 0); }, 2.565, 0.0005},
      {"f_ctm C60", [] { return Concrete_Fctm(4, 15, 60, 2200, 0); }, 4.355, 0.0005},
      {"f_ctm Austrian table", [] { return Concrete_Fctm(3, 22, 18.8, 2200, 0); }, 2.2, 0},
      {"f_ctm old grade B25", [] { return Concrete_Fctm(0, 1, 25, 2200, 9); }, 0.25 * std::pow(25.0, 2.0 / 3.0), 1e-9},
      {"f_ctm given for a new grade under 7.88", [] { return Concrete_Fctm(0, 8, 25, 2200, 9); }, 9, 0},
      {"bond base", [] { return Concrete_Bond_Base(4, 8, 25, 2200, 0); }, 1.575 * 2.565, 0.001},
      {"f_lcm 16", [] { return Mean_Strength(4, 16, 1800); }, 22, 1e-12},
      {"f_lcm 20", [] { return Mean_Strength(4, 20, 1800); }, 28, 1e-12},
      {"f_lcm 12", [] { return Mean_Strength(4, 12, 1800); }, 17, 1e-12},
      {"f_cm below 12", [] { return Mean_Strength(4, 11, 2200); }, 11, 0},
      {"f_cm 7.88", [] { return Mean_Strength(0, 25, 2200); }, 30, 0},
      {"k C30", [] { return Nonlinear_Law_K(4, 38, 32836.6, -2.162); }, 1.9615, 0.0002},
      {"k lower bound", [] { return Nonlinear_Law_K(4, 38, 32836.6, -0.1); }, 1.05, 0},
      {"alpha_i", [] { return Ecm_Ratio(1, 33); }, 0.875, 1e-12},
      {"alpha_i high", [] { return Ecm_Ratio(1, 98); }, 1.0, 0},
      {"tau_d Austrian", [] { return Concrete_Shear_Stress_By_Index(27, 37.5); }, 0.31, 0},
      {"tau_d formula", [] { return Concrete_Shear_Stress_By_Index(8, 27); }, 0.27, 1e-12},
      {"unit weight", [] { return Concrete_Unit_Weight(0, 1, 2400); }, 25, 0},
      {"unit weight plain", [] { return Concrete_Unit_Weight(1, 0, 2400); }, 24, 0},
  };
  for (const LawCase& c : cases) EXPECT_NEAR(c.value(), c.expected, c.tolerance) << c.what;
}

TEST(ConcreteLaws, PartialFactorsBySituationAndCode) {
  struct Case {
    int code;
    double f_ck;
    int situation;
    double gamma_c_in, gamma_c, gamma_s;
  };
  const Case cases[] = {
      {4, 25, 0, 0, 1.5, 1.15},   {4, 25, 1, 0, 1.2, 1.0},      {21, 25, 3, 0, 1.0, 1.0},
      {4, 25, 2, 1.7, 1.7, 9},    {0, 25, 0, 0, 1.0, 1.0},      {1, 60, 0, 0, 1.5 / 0.98, 1.15},
      {1, 60, 1, 0, 1.3 / 0.98, 1.0}, {1, 60, 2, 1.4, 1.4 / 0.98, 9}, {1, 30, 5, 0, 1.0, 1.0},
      {1, 600, 0, 0, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    double gamma_c = c.gamma_c_in;
    double gamma_s = 9;
    Partial_Factors(c.code, c.f_ck, c.situation, &gamma_c, &gamma_s, nullptr);
    EXPECT_NEAR(gamma_c, c.gamma_c, 1e-4) << c.code << " " << c.situation;
    EXPECT_DOUBLE_EQ(gamma_s, c.gamma_s) << c.code << " " << c.situation;
  }
  // With a block the annex decides.
  EC2Parameters block{};
  Default_EC2_Parameters(&block);
  block.gamma_c[0] = 1.35;
  block.gamma_s[3] = 1.05;
  double gamma_c = 0;
  double gamma_s = 0;
  Partial_Factors(4, 25, 0, &gamma_c, &gamma_s, &block);
  EXPECT_DOUBLE_EQ(gamma_c, 1.35);
  Partial_Factors(4, 25, 1, &gamma_c, &gamma_s, &block);
  EXPECT_DOUBLE_EQ(gamma_s, 1.05);
  EXPECT_NEAR(Plain_Concrete_Factor(0, 60, 0), 1.8 / 0.98, 1e-12);
  EXPECT_DOUBLE_EQ(Plain_Concrete_Factor(2, 30, 1.5), 1.8);
  EXPECT_DOUBLE_EQ(Plain_Concrete_Factor(0, 600, 7), 7);
}

TEST(ConcreteLaws, NamesAndLookups) {
  EXPECT_STREQ(Concrete_Grade_Name(7), " C20/25");
  EXPECT_STREQ(Concrete_Grade_Name(29), " Ö-B60"_cp);
  EXPECT_STREQ(Concrete_Grade_Name(30), "frei");
  EXPECT_STREQ(Concrete_Grade_Name(31), "");
  EXPECT_STREQ(Concrete_Grade_Name(-1), "");
  EXPECT_STREQ(Lightweight_Grade_Name(6), " LC16/18");
  EXPECT_STREQ(Lightweight_Grade_Name(18), "");
  EXPECT_STREQ(Rebar_Grade_Name(13, 1), "Biegebemessung");
  EXPECT_STREQ(Rebar_Grade_Name(13, 0), "frei");
  EXPECT_STREQ(Rebar_Grade_Name(6, 0), " Gitterträger"_cp);
  EXPECT_STREQ(Rebar_Grade_Name(-1, 0), "");

  EXPECT_EQ(Grade_Index_By_Strength(37.5), 22);
  EXPECT_EQ(Grade_Index_By_Strength(21), 3);
  EXPECT_EQ(Grade_Index_By_Strength(200), 24);
  const struct { double strength; int index; } old[] = {
      {15, 0}, {25, 1}, {20, 1}, {35.05, 2}, {45, 3}, {45.2, 4}};
  for (const auto& o : old) EXPECT_EQ(Old_Grade_Index_By_Strength(o.strength), o.index) << o.strength;

  EXPECT_DOUBLE_EQ(Concrete_Strength_By_Index(1, 2), 28);
  EXPECT_DOUBLE_EQ(Concrete_Strength_By_Index(0, 2), 35);
  EXPECT_DOUBLE_EQ(Concrete_Strength_By_Index(0, 8), 0);
  EXPECT_DOUBLE_EQ(Concrete_Strength_By_Index(4, 25), 30.0);
  EXPECT_DOUBLE_EQ(Concrete_Strength_By_Index(4, 30), 0);
  EXPECT_DOUBLE_EQ(Concrete_Strength_By_Index(4, -3), 0);

  double eps_uk = -1;
  EXPECT_DOUBLE_EQ(Rebar_Ftk_By_Index(4, 500, &eps_uk), 540);
  EXPECT_DOUBLE_EQ(eps_uk, 50);
  EXPECT_DOUBLE_EQ(Rebar_Ftk_By_Index(1, 420, &eps_uk), 420);
  EXPECT_DOUBLE_EQ(eps_uk, 5);
  eps_uk = -1;
  EXPECT_DOUBLE_EQ(Rebar_Ftk_By_Index(13, 470, &eps_uk), 470);
  EXPECT_DOUBLE_EQ(eps_uk, -1);
  EXPECT_DOUBLE_EQ(Rebar_Fyk_By_Index(5), 580);
  EXPECT_DOUBLE_EQ(Rebar_Es_By_Index(5), 60000);
  EXPECT_DOUBLE_EQ(Rebar_Fyk_By_Index(13), 0);
  EXPECT_EQ(Rebar_Ductility_B(8), 1);
  EXPECT_EQ(Rebar_Ductility_B(7), 0);

  EXPECT_STREQ(Exponent_Text(2.0), "  2.00");
  EXPECT_STREQ(Exponent_Text(150), " Block");
  EXPECT_STREQ(Exponent_Text(-1), "  --- ");
  EXPECT_DOUBLE_EQ(Law_Constant(0, 1), 2.6749687014126984);
  EXPECT_DOUBLE_EQ(Law_Constant(4, 1), 2.5);
  EXPECT_DOUBLE_EQ(Law_Constant(4, 0), 3.0);
  EXPECT_NEAR(Exponential_Approach(2.7), 40000 * (1 - std::exp(-1.0)), 1e-9);
}

TEST(ConcreteLaws, NegativeIndicesLieOutsideEveryTable) {
  // No name, no strength, the laws of a grade outside the table and no crash on any kind.
  for (int kind : {0, 1, 3, 4, -1}) {
    double second = 0;
    EXPECT_TRUE(std::isfinite(Concrete_Elastic_Modulus(kind, -5, 25, 2200, &second))) << kind;
    EXPECT_TRUE(std::isfinite(Parabola_Strains(kind, -5, 25, 2200, &second))) << kind;
    EXPECT_TRUE(std::isfinite(Concrete_Fctm(kind, -5, 25, 2200, 1.0))) << kind;
  }
  EXPECT_DOUBLE_EQ(Concrete_Elastic_Modulus(0, -1, 25, 2200, nullptr), 0);
  EXPECT_DOUBLE_EQ(Parabola_Exponent(3, -1, 200), 2.0);
  EXPECT_DOUBLE_EQ(Nonlinear_Strains(1, -1, 25, 2200, nullptr), -2.2);  // found by strength
}

}  // namespace
