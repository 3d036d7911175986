/*
 * Checks that Calc_Weld_Line_Load_Case, called once for each load case on the same
 * WeldLineSection, keeps the results of the case with the highest utilisation. The section carries
 * both the input (N_Ed, γ_M2, the plate, the choice between forces and stress) and the governing
 * result, so the order of calls matters and Init_Weld_Line_Section starts a new series. Cases that
 * fail or have nothing to calculate must leave the kept result alone.
 */
#include "connections/weld_line_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "testing/streams.h"

namespace {

using testing_support::MemoryList;

class WeldLineLoadCase : public ::testing::Test {
 protected:
  void SetUp() override {
    Qlt_End_Paragraph(nullptr);
    Init_Weld_Line_Section(s_.get());
    // Initialising clears γ_M2 to 0, and the calculation refuses that value, so the factor has to
    // be set after the call above.
    s_->gamma_M2 = 1.25;
    s_->plate.t = 20;
    Init_Material(&s_->plate.material);
    s_->internal_forces = 1;
    Init_Material(&steel_);
  }
  void TearDown() override { Qlt_End_Paragraph(nullptr); }

  std::unique_ptr<WeldLineSection> s_ = std::make_unique<WeldLineSection>();
  MaterialRecord steel_{};
};

TEST_F(WeldLineLoadCase, InitClearsAllButTheAngle) {
  Init_Weld_Line_Section(s_.get());
  EXPECT_EQ(s_->theta, 90.0);
  EXPECT_EQ(s_->gamma_M2, 0.0);
  EXPECT_EQ(s_->U_max, 0.0);
  EXPECT_EQ(s_->internal_forces, 0);
  EXPECT_EQ(s_->a[19], 0.0);
  EXPECT_EQ(Init_Weld_Line_Section(nullptr), 0);
}

TEST_F(WeldLineLoadCase, KeepsTheGoverningCase) {
  // One face of a two-sided 90° fillet weld, l = 100 mm, a = 5, N = -50 kN: n = 250 N/mm at 45°,
  // σ_s = τ_s = 35.4 N/mm², σ_1,w,Ed = 2 σ_s = 70.7 N/mm².
  s_->N_Ed = -50000;
  EXPECT_EQ(Calc_Weld_Line_Load_Case(s_.get(), 5, 20, 100, &steel_, nullptr, 0), 0);
  EXPECT_NEAR(s_->U_max, 70.7107 / 360.0, 1e-5);  // 0.196
  EXPECT_NEAR(s_->sigma_1w_Ed, 70.7107, 1e-4);
  EXPECT_NEAR(s_->f_1w_d, 360.0, 1e-9);
  EXPECT_NEAR(s_->f_2w_d, 259.2, 1e-9);
  // Doubling the force doubles U from 0.196 to 0.393, so this case takes over. The compression
  // sign does not matter to the result.
  s_->N_Ed = -100000;
  EXPECT_EQ(Calc_Weld_Line_Load_Case(s_.get(), 5, 20, 100, &steel_, nullptr, 0), 0);
  EXPECT_NEAR(s_->U_max, 141.421 / 360.0, 1e-5);  // 0.393
  const double kept = s_->sigma_1w_Ed;
  // The 1 is a marker: had the equal case been stored, the strength would read 360 again.
  // Replacing therefore needs a strictly larger U.
  s_->f_1w_d = 1;  // a second equal case does not replace the kept one
  EXPECT_EQ(Calc_Weld_Line_Load_Case(s_.get(), 5, 20, 100, &steel_, nullptr, 0), 0);
  EXPECT_EQ(s_->f_1w_d, 1.0);
  EXPECT_EQ(s_->sigma_1w_Ed, kept);
}

TEST_F(WeldLineLoadCase, GivenStress) {
  // With internal_forces off, the fourth argument is taken as the weld stress, 100 N/mm², and not
  // as a length.
  s_->internal_forces = 0;
  EXPECT_EQ(Calc_Weld_Line_Load_Case(s_.get(), 5, 20, 100, &steel_, nullptr, 0), 0);
  EXPECT_NEAR(s_->F_w_Ed, 500000, 1e-6);  // σ_w,Ed a = 100 · 5 N/mm
  EXPECT_NEAR(s_->F_w_Rd, 207.846097 * 5 * 1000, 0.01);
  EXPECT_NEAR(s_->U_max, 500000 / (207.846097 * 5 * 1000), 1e-6);
}

TEST_F(WeldLineLoadCase, FailuresKeepTheValues) {
  s_->N_Ed = -50000;
  Calc_Weld_Line_Load_Case(s_.get(), 5, 20, 100, &steel_, nullptr, 0);
  const double U = s_->U_max;
  // Ten times the load would give U = 1.96, so a refused case that still stored its result would
  // show up in the last comparison of U_max.
  s_->N_Ed = -500000;
  EXPECT_EQ(Calc_Weld_Line_Load_Case(s_.get(), 5, 3, 100, &steel_, nullptr, 0), 1);  // 3 < 4 mm
  EXPECT_EQ(Calc_Weld_Line_Load_Case(s_.get(), 5, 0, 100, &steel_, nullptr, 0), 1);
  MemoryList list;
  // A length or throat of 0 counts as nothing to calculate: it returns 0 and prints nothing,
  // unlike the plates of 3 and 0 mm above, which return 1.
  EXPECT_EQ(Calc_Weld_Line_Load_Case(s_.get(), 5, 20, 0, &steel_, list.file(), 2), 0);
  EXPECT_EQ(Calc_Weld_Line_Load_Case(s_.get(), 0, 20, 100, &steel_, list.file(), 2), 0);
  EXPECT_EQ(list.text(), "");
  s_->gamma_M2 = 0;  // as the initialisation leaves it
  EXPECT_EQ(Calc_Weld_Line_Load_Case(s_.get(), 5, 20, 100, &steel_, list.file(), 1), 1);
  EXPECT_NE(Cp850_To_Utf8(list.text()).find("╬HFehler╬r: └╬\\M2╬r ¾ 0 "), std::string::npos);
  EXPECT_EQ(s_->U_max, U);
  EXPECT_EQ(Calc_Weld_Line_Load_Case(nullptr, 5, 20, 100, &steel_, nullptr, 0), 0);
}

}  // namespace
