/*
 * Checks the grade records against literal numbers and against the formulas behind them, then the
 * annex block against an annex filled by the test. Records are set up by index, including indices
 * outside the tables, where the norms differ between clamping and leaving the record alone. The
 * annex tests change the program-wide active annex directly and read it back through the block, so
 * their fixture discards it before and after each test.
 */
#include "material/grade_records/grade_records.h"

#include "material/grade_records/ec2_annex_block.h"
#include "nad/sets/active_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST(ConcreteGrades, TableModuliAndStrainsByNorm) {
  ConcreteGrade c25{};
  // The density 1234 is passed to show that a normal-weight grade ignores it and stores 2200.
  Init_Concrete_Grade_1045_1(&c25, 3, 0, 1234);
  EXPECT_STREQ(c25.name, "C25/30");
  EXPECT_DOUBLE_EQ(c25.f_ck, 25000);
  EXPECT_DOUBLE_EQ(c25.alpha, 0.85);
  EXPECT_DOUBLE_EQ(c25.density, 2200);
  EXPECT_DOUBLE_EQ(c25.eps_c1, -0.0022);
  EXPECT_DOUBLE_EQ(c25.eps_c2u, -0.0035);
  EXPECT_EQ(c25.auto_modulus, 1);
  // α_i = 0.8 + 0.2 · 33 / 88 = 0.875.
  EXPECT_NEAR(c25.E_cm, 26662629, 1);
  // The literal above allows a deviation of 1; this repeats the formula with a far tighter
  // tolerance.
  EXPECT_NEAR(c25.E_cm, 9500000 * std::cbrt(33.0) * 0.875, 1e-6);
  ConcreteGrade c100{};
  Init_Concrete_Grade_1045_1(&c100, 14, 0, 2200);
  // f_ck 100,000 is past the limit of 80,000, so the modulus is E_c0m unreduced.
  EXPECT_NEAR(c100.E_cm, Concrete_Ec0m_1045_1(100000), 1e-6);  // α_i = 1
  EXPECT_DOUBLE_EQ(c100.n, 1.55);

  ConcreteGrade lc25{};
  Init_Concrete_Grade_1045_1(&lc25, 3, 1, 1800);
  EXPECT_STREQ(lc25.name, "LC25/28");
  EXPECT_DOUBLE_EQ(lc25.alpha, 0.80);
  EXPECT_DOUBLE_EQ(lc25.density, 1800);
  // The normal-weight modulus 26,662,629 times (1800 / 2200)² = 0.6694.
  EXPECT_NEAR(lc25.E_cm, 17848537, 1);
  // −1.2 · (25,000 + 8,000) / 30,471,576.
  EXPECT_NEAR(lc25.eps_c1, -0.0012996, 1e-7);
  // For lightweight concrete the peak and the ultimate strain coincide.
  EXPECT_DOUBLE_EQ(lc25.eps_c1u, lc25.eps_c1);

  ConcreteGrade en{};
  Init_Concrete_Grade_EN1992(&en, 3, 0, 2200);
  EXPECT_STREQ(en.name, "C25/30");
  // 22,000,000 · (33 / 10)^0.3.
  EXPECT_NEAR(en.E_cm, 31475806, 1);
  ConcreteGrade en_lc{};
  Init_Concrete_Grade_EN1992(&en_lc, 3, 1, 1800);
  EXPECT_NEAR(en_lc.E_cm, 31475806 * (1800.0 / 2200) * (1800.0 / 2200), 1);
  // The same strain as under DIN 1045-1: it still rests on that norm's E_c0m. With the EN 1992
  // modulus it would be about −0.001258.
  EXPECT_NEAR(en_lc.eps_c1, -0.0012996, 1e-7);

  // Indices without a grade: a lightweight one leaves the record, a normal one stores flag and
  // density only.
  ConcreteGrade kept = c25;
  // 11 is the first index past LC60/66. The comparison covers the whole record, so even a changed
  // flag or density would show.
  Init_Concrete_Grade_1045_1(&kept, 11, 1, 1600);
  EXPECT_EQ(std::memcmp(&kept, &c25, sizeof kept), 0);
  Init_Concrete_Grade_EN1992(&kept, -1, 1, 1600);
  EXPECT_EQ(std::memcmp(&kept, &c25, sizeof kept), 0);
  Init_Concrete_Grade_1045_1(&kept, 15, 0, 1600);
  EXPECT_STREQ(kept.name, "C25/30");
  // The 1600 passed in is replaced by 2200 before the index ends the call.
  EXPECT_DOUBLE_EQ(kept.density, 2200);
}

// Worked values: for f_ck 100,000 the raise of γ_c is 1 / (1.1 − 0.2) = 1 / 0.9, while at 50,000
// it is exactly 1. At density 1800 the tension factor is 0.4 + 0.6 · 1800 / 2200 = 0.8909, which
// turns 2600 into 2316.4. At 7 days the age factor is exp(−0.38), exp(−0.25) and exp(−0.20) for
// kinds 1, 2 and 3.
TEST(ConcreteGrades, Formulas) {
  struct Case {
    const char* call;
    double value, expected, tolerance;
  } cases[] = {
      {"Gamma_C (100000, 0)", Gamma_C_1045_1(100000, 0), 1.5 / 0.9, 1e-12},
      {"Gamma_C (50000, 0)", Gamma_C_1045_1(50000, 0), 1.5, 1e-12},
      {"Gamma_C (25000, 1)", Gamma_C_1045_1(25000, 1), 1.3, 1e-12},
      {"Gamma_C (25000, 4)", Gamma_C_1045_1(25000, 4), 1.0, 1e-12},
      {"Gamma_S (1)", Gamma_S_1045_1(1), 1.0, 0},
      {"Gamma_S (0)", Gamma_S_1045_1(0), 1.15, 0},
      {"Fctm (25000, 2200)", Concrete_Fctm_1045_1(25000, 2200), 2600, 1e-9},
      {"Fctm (60000, 2200)", Concrete_Fctm_1045_1(60000, 2200), 4400, 1e-9},
      {"Fctm (25000, 1800)", Concrete_Fctm_1045_1(25000, 1800), 2316.4, 0.05},
      {"Fctk005 (25000, 2200)", Concrete_Fctk005_1045_1(25000, 2200), 1820, 1e-9},
      {"Age (7, 2)", Concrete_Age_Factor(7, 2), 0.7788, 5e-5},
      {"Age (7, 1)", Concrete_Age_Factor(7, 1), 0.6839, 5e-5},
      {"Age (7, 3)", Concrete_Age_Factor(7, 3), std::exp(-0.20), 1e-12},
      {"Age (7, 9)", Concrete_Age_Factor(7, 9), std::exp(-0.21), 1e-12},
      {"Age (1, 3)", Concrete_Age_Factor(1, 3), 1.0, 0},
      {"Ratio (1.2, 2, -4)", Ratio_Or_Zero(1.2, 2, -4), 0.6, 1e-12},
      {"Ratio (1.2, 2, 1e-6)", Ratio_Or_Zero(1.2, 2, 1e-6), 0, 0},
      {"Eta1 (2200)", Lightweight_Tension_Factor(2200), 1.0, 1e-12},
  };
  // The call text names the failing row, since all rows share this one check. A tolerance of 0
  // demands the exact value.
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.call;
}

TEST(ConcreteGrades, OldGradesOfDin1045From1988) {
  ConcreteGrade88 old{};
  // 7 is clamped to 4, and 4 + 5 gives 9; −3 is clamped to 0 and gives 5.
  EXPECT_EQ(Init_Concrete_Grade_1045_88(&old, 7), 9);
  EXPECT_STREQ(old.name, "B55");
  EXPECT_DOUBLE_EQ(old.beta_R, 30000);
  EXPECT_EQ(Init_Concrete_Grade_1045_88(&old, -3), 5);
  EXPECT_STREQ(old.name, "B15");

  // One capture spans both refused definitions, so their order is checked too. The expected text
  // is UTF-8, which also covers the conversion from code page 850.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Init_Free_Concrete_1045_88(&old), 1);
  RebarGrade88 steel{};
  EXPECT_EQ(Init_Free_Rebar_1045_88(&steel), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25.\n"
            "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S.\n");
  // The record held B15 before, so this name can only come from the refused free definition.
  EXPECT_STREQ(old.name, "B25");
  EXPECT_DOUBLE_EQ(old.E_b, 30000000);
  EXPECT_STREQ(steel.name, "BSt 500 S");
  Init_Rebar_Grade_1045_88(&steel, 0);
  EXPECT_STREQ(steel.name, "BSt 220/340");
  EXPECT_DOUBLE_EQ(steel.grade_factor, 1.01);
  EXPECT_DOUBLE_EQ(steel.E_s, 210000000);
  EXPECT_EQ(Concrete_Always_One_1045_88(), 1);
  EXPECT_EQ(Rebar_Always_One_1045_88(), 1);

  // An old grade in a newer record: f_ck 0.78125 β_WN, strains between the rows around it.
  ConcreteGrade b25{};
  Init_Concrete_Grade_Old_1045(&b25, 1);
  EXPECT_STREQ(b25.name, "B25 (nicht mehr genormt!)");
  EXPECT_DOUBLE_EQ(b25.f_ck, 19531.25);
  // The strength lies between the rows of 16,000 and 20,000, so t = 0.8828 and the peak strain is
  // about −0.002077.
  const double t = (19531.25 - 16000) / 4000;
  EXPECT_NEAR(b25.eps_c1, -0.0019 + t * (-0.0021 + 0.0019), 1e-15);
  EXPECT_DOUBLE_EQ(b25.eps_c1u, -0.0035);
  EXPECT_DOUBLE_EQ(b25.E_cm, 30000000);
  EXPECT_EQ(b25.auto_modulus, 1);
  ConcreteGrade b15{};
  Init_Concrete_Grade_Old_1045(&b15, -1);
  EXPECT_DOUBLE_EQ(b15.eps_c1, -0.0018);  // f_ck 11,719 lies below the table
  ConcreteGrade b55{};
  Init_Concrete_Grade_Old_1045(&b55, 9);
  EXPECT_STREQ(b55.name, "B55 (nicht mehr genormt!)");

  RebarGrade bst{};
  Init_Rebar_Grade_Old_1045(&bst, 5);
  EXPECT_STREQ(bst.name, "BSt 500 S (nicht mehr genormt!)");
  // The old steel has no 5 % reserve: f_tk equals f_yk here, against 525,000 for the newer BSt
  // 500.
  EXPECT_DOUBLE_EQ(bst.f_tk, 500000);
  Init_Rebar_Grade_Old_1045(&bst, 0);
  EXPECT_DOUBLE_EQ(bst.f_yk, 220000);
  EXPECT_DOUBLE_EQ(bst.f_tk, 340000);
  EXPECT_DOUBLE_EQ(bst.eps_su, 0.005);

  char small[8];
  // Eight bytes hold seven characters and the terminator.
  Grade_Name_Not_Normed(small, sizeof small, "B35");
  EXPECT_STREQ(small, "B35 (ni");
}

TEST(RebarGrades, NewerNorms) {
  RebarGrade steel{};
  Init_Rebar_Grade_1045_1(&steel, 1);
  EXPECT_STREQ(steel.name, "BSt 500 (B)");
  EXPECT_DOUBLE_EQ(steel.f_tk, 525000);
  EXPECT_DOUBLE_EQ(steel.eps_su, 0.025);
  EXPECT_DOUBLE_EQ(steel.E_s, 200000000);
  Init_Rebar_Grade_EN1992(&steel, 0);
  EXPECT_STREQ(steel.name, "B500A");
  // Both calls below use an index without a steel, one past the end and one negative; one
  // comparison covers both.
  const RebarGrade before = steel;
  Init_Rebar_Grade_EN1992(&steel, 2);
  Init_Rebar_Grade_1045_1(&steel, -1);
  EXPECT_EQ(std::memcmp(&steel, &before, sizeof steel), 0);

  ConcreteGrade source{};
  Init_Concrete_Grade_1045_1(&source, 5, 0, 2200);
  // With all 50 bytes filled, the copy has to stop at 49 characters and set the terminator itself.
  std::memset(source.name, 'x', sizeof source.name);  // no terminator
  ConcreteGrade copy{};
  Copy_Concrete_Grade(&copy, &source);
  EXPECT_EQ(std::strlen(copy.name), 49u);
  EXPECT_DOUBLE_EQ(copy.E_cm, source.E_cm);
}

class AnnexBlock : public testing::Test {
 protected:
  void SetUp() override {
    // Cleared so that settings of the surrounding environment do not reach the annex under test.
    unsetenv("DATA");
    unsetenv("DRAM");
    Discard_Active_NAD();
  }
  // The tests overwrite factors of the active annex, which must not carry over into the next test.
  void TearDown() override { Discard_Active_NAD(); }
};

TEST_F(AnnexBlock, PartialFactorsByMeaning) {
  EC2Parameters* annex = Get_Active_NAD_EC2();
  // The annex's order: persistent, fatigue, earthquake, accidental.
  const double gamma_c[4] = {1.51, 1.52, 1.53, 1.54}, gamma_s[4] = {1.16, 1.17, 1.18, 1.19};
  // All eight numbers differ, so any mix-up of situations, or of γ_c with γ_s, shows in the
  // checks.
  for (int i = 0; i < 4; ++i) {
    annex->gamma_c[i] = gamma_c[i];
    annex->gamma_s[i] = gamma_s[i];
  }
  annex->variant = 1;
  // Loads the block after the writes above; the plain accessors used in the loop below would not
  // do so themselves.
  const EC2AnnexBlock* block = Annex_Value_Block();
  EXPECT_EQ(Annex_Leading_Value(), 1);
  EXPECT_EQ(block->leading, 1);
  // Positions 1 and 4 both expect the annex's last entry, 1.54, and position 3 its second, 1.52.
  const double expected_c[5] = {1.51, 1.54, 1.53, 1.52, 1.54};
  const double expected_s[5] = {1.16, 1.19, 1.18, 1.17, 1.19};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(Annex_Gamma_C(i), expected_c[i]) << i;
    EXPECT_DOUBLE_EQ(Annex_Material_Value(i), expected_s[i]) << i;
  }
  EXPECT_DOUBLE_EQ(Annex_Material_Value(5), annex->gamma_c_ser);
  EXPECT_DOUBLE_EQ(Annex_Material_Value(6), annex->gamma_s_ser);
  EXPECT_DOUBLE_EQ(Annex_Material_Value(7), annex->alpha_cc);
  EXPECT_DOUBLE_EQ(Annex_Material_Value(8), annex->alpha_lct);
  // Just outside the valid range at either end the answer is 0, not a neighbouring value.
  EXPECT_DOUBLE_EQ(Annex_Gamma_C(5), 0);
  EXPECT_DOUBLE_EQ(Annex_Material_Value(-1), 0);
}

TEST_F(AnnexBlock, DesignStrengthFollowsTheActiveAnnex) {
  ASSERT_EQ(Link_Position_NAD("EC-Standardparameter"), 0);
  // 25,000 · 1.0 / 1.5.
  EXPECT_NEAR(Annex_Design_Strength(25000, 0), 16666.67, 0.01);
  // A set with α_cc 0.85, loaded again on the call.
  Get_Active_NAD_EC2()->alpha_cc = 0.85;
  // 25,000 · 0.85 / 1.5; no load is called in between, so the function must have fetched the new
  // α_cc itself.
  EXPECT_NEAR(Annex_Design_Strength(25000, 0), 14166.67, 0.01);
  EXPECT_DOUBLE_EQ(Annex_Design_Strength(25000, 5), 0);
}

}  // namespace
