#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/library/shear_buckling.h"
#include "details/beulen/reduced_stress/reduced_stress_method.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/stiffener_foot.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/streams.h"

namespace {

bool Has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

// The standard annex with η = 1.2; the print list in memory.
class PanelCheck : public sections_test::PrintListTest {
 protected:
  void SetUp() override {
    PrintListTest::SetUp();
    Link_Position_NAD("EC-Standardparameter");
    saved_eta_ = Get_Active_NAD_EC3()->part8.eta;
    Get_Active_NAD_EC3()->part8.eta = 1.2;
    Reset_Stiffener_Stiffness_Flag();
    Set_Stiffener_Foot_Mode(1);
  }
  void TearDown() override {
    Get_Active_NAD_EC3()->part8.eta = saved_eta_;
    PrintListTest::TearDown();
  }
  std::string Lines() { return testing_support::Text_Lines(Text()); }

  // An internal plate t × b × a of S355 with a rigid end post, γ_M1 1.1.
  ReducedStressPanel& Plate(double t, double b, double a) {
    plate_ = sections_test::Test_Plate(t, b, a);
    plate_.material.grade = 2;
    Check_Material(&plate_.material, t, nullptr, 0, "");
    *record_ = ReducedStressPanel{};
    Init_Profile(&record_->stiffeners.section);
    record_->plate = &plate_;
    record_->plate_kind = 1;
    record_->gamma_M0 = 1.0;
    record_->gamma_M1 = 1.1;
    record_->end_post = 1;
    return *record_;
  }

  PlateRecord plate_;
  std::unique_ptr<ReducedStressPanel> record_ = std::make_unique<ReducedStressPanel>();

 private:
  double saved_eta_ = 1.0;
};

TEST_F(PanelCheck, HandCaseWithTheEnFormulas) {
  ReducedStressPanel& r = Plate(8, 970, 4000);
  r.sigma_a = 150;
  r.sigma_b = -130;
  r.tau = 30;
  const double U = Check_Buckling_Panel(&r, list.file(), 2);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "(╠╬\\x╬r²+3╬/.╬rÍ²)╬/1/2╬r = 158.7 N/mm²"_cp));
  EXPECT_TRUE(Has(text, "║╬\\ult╬r = f╬\\y╬r/╠╬\\v╬r = 2.236"_cp));
  // k_σ with the digits that give σ_cr,p = 266.0 N/mm² with σ_E = 12.91 N/mm².
  EXPECT_TRUE(Has(text, "k╬\\╠╬r = 20.607"_cp)) << Cp850_To_Utf8(text);
  EXPECT_TRUE(Has(text, "= 266.0 N/mm²"_cp));
  EXPECT_TRUE(Has(text, "k╬\\Í╬r = 5.34 + 4/(a/h╬\\w╬r)² = 5.58"_cp));
  EXPECT_TRUE(Has(text, "= 72.0 N/mm²"_cp));
  EXPECT_TRUE(Has(text, "]╬/1/2╬r] = 1.419"_cp) || Has(text, ")╬/1/2╬r] = 1.419"_cp));
  EXPECT_TRUE(Has(text, "(║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = 1.256"_cp));
  EXPECT_TRUE(Has(text, "= 0.722"));
  EXPECT_TRUE(Has(text, "= 0.701"));
  EXPECT_TRUE(Has(text, "= 233.0 N/mm²"_cp));
  EXPECT_TRUE(Has(text, "= 130.5 N/mm²"_cp));
  EXPECT_NEAR(U, 0.684, 0.0005);
}

TEST_F(PanelCheck, NothingOrShearAlone) {
  // Tension on both edges only.
  ReducedStressPanel& r = Plate(8, 970, 4000);
  r.sigma_a = r.sigma_b = -20;
  EXPECT_EQ(Check_Buckling_Panel(&r, list.file(), 2), 0.0);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "Beulspannungen ╠╬\\Ed╬r = -20.0 N/mm² ¾ 0  ê  Nachweis nicht erforderlich"_cp));

  // Pure shear: α_ult = f_y/(√3·τ), and the shear term alone.
  ReducedStressPanel& s = Plate(8, 970, 4000);
  s.tau = 50;
  testing_support::MemoryList other;
  const double U = Check_Buckling_Panel(&s, other.file(), 2);
  Qlt_End_Paragraph(other.file());
  const std::string shear = testing_support::Text_Lines(other.text());
  char expected[64];
  std::snprintf(expected, sizeof expected, " = %.3lf,", 355.0 / (std::sqrt(3.0) * 50.0));
  EXPECT_TRUE(Has(shear, expected));
  EXPECT_TRUE(Has(shear, "((Í╬\\Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r"_cp));
  EXPECT_FALSE(Has(shear, "(╠╬\\Ed╬r/╠╬\\Rd╬r)"_cp));
  EXPECT_GT(U, 0.0);
}

// Shear alone on 8 × 970 × 4000 mm (S355, γ_M1 1.1, τ = 50 N/mm², the EN formulas): EN 1993-1-5
// A.3 k_τ = 5.34 + 4/(4000/970)² = 5.575, σ_E = π²·210000·8²/(12·0.91·970²) = 12.91 N/mm²,
// τ_cr = 71.98 N/mm², α_cr = 1.4395, α_ult = 355/(√3·50) = 4.099, λ̄_p = (4.099/1.4395)^½ =
// 1.6875. Table 5.1: a rigid end post χ_w = 1.37/(0.7 + 1.6875) = 0.574, τ_Rd = 106.9 N/mm²,
// U = 0.468; no end post takes the non-rigid column, χ_w = 0.83/1.6875 = 0.492, τ_Rd =
// 0.492·355/(√3·1.1) = 91.6 N/mm², U = 0.546. Never χ_w = 0, which dropped the shear term and
// printed "keine relevanten Spannungen vorhanden".
TEST_F(PanelCheck, AWebWithoutEndPostTakesTheNonRigidColumn) {
  for (const int end_post : {1, 0}) {
    ReducedStressPanel& r = Plate(8, 970, 4000);
    r.tau = 50;
    r.end_post = end_post;
    testing_support::MemoryList out;
    const double U = Check_Buckling_Panel(&r, out.file(), 2);
    Qlt_End_Paragraph(out.file());
    const std::string text = testing_support::Text_Lines(out.text());
    EXPECT_NEAR(U, end_post == 1 ? 0.468 : 0.546, 0.0005) << end_post;
    EXPECT_FALSE(Has(text, "keine relevanten Spannungen")) << text;
    if (end_post == 0) {
      EXPECT_TRUE(Has(text, "0.83/┼╬\\w╬r = 0.492  für ┼╬\\w╬r ‗ 1.08 (keine Auflagersteife)"_cp)) << text;
    }
  }
}

// A stress that acts without a resistance leaves the check undeterminable, never a dropped term:
// a given α_cr of 10⁹ makes λ̄_p = (α_ult/α_cr)^½ below 0.001, where the interpolation with
// column-like behaviour gives ρ_c = 0 and so σ_Rd = 0 beside σ_Ed = 100 N/mm².
TEST_F(PanelCheck, AStressWithoutResistanceIsUndeterminable) {
  ReducedStressPanel& r = Plate(10, 300, 2000);
  r.source = 2;
  r.given_alpha_cr = 1e9;
  r.column_like = 1;
  r.sigma_a = r.sigma_b = 100;
  r.tau = 20;
  testing_support::MemoryList out;
  const double U = Check_Buckling_Panel(&r, out.file(), 1);
  Qlt_End_Paragraph(out.file());
  const std::string text = testing_support::Text_Lines(out.text());
  EXPECT_LT(U, -0.001) << text;
  EXPECT_TRUE(Has(text, "((╠╬\\Ed╬r/╠╬\\Rd╬r)² + (Í╬\\Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r nicht ermittelbar"_cp)) << text;
  EXPECT_FALSE(Has(text, "keine relevanten Spannungen")) << text;
}

TEST_F(PanelCheck, UtilisationNearOne) {
  // A given α_cr of 100 leaves ρ = 1, so U = σ_Ed·γ_M1/f_y with γ_M1 1.
  struct Case {
    double ratio;
    double U;
    const char* mark;
  };
  for (const Case c : {Case{1.0005, 1.0, "¾  1"}, Case{1.002, 1.002, ">  1"}}) {
    ReducedStressPanel& r = Plate(10, 300, 2000);
    r.gamma_M1 = 1.0;
    r.source = 2;
    r.given_alpha_cr = 100;
    r.sigma_a = r.sigma_b = c.ratio * 355.0;
    testing_support::MemoryList out;
    const double U = Check_Buckling_Panel(&r, out.file(), 1);
    Qlt_End_Paragraph(out.file());
    const std::string text = testing_support::Text_Lines(out.text());
    EXPECT_NEAR(U, c.U, 1e-9) << c.ratio;
    EXPECT_TRUE(Has(text, Utf8_To_Cp850(c.mark).c_str())) << text;
    EXPECT_EQ(Has(text, "nicht ok !!"), c.ratio > 1.001) << c.ratio;
  }
}

TEST_F(PanelCheck, GivenFactorOfTheToolIsUsedAsIs) {
  ReducedStressPanel& r = Plate(8, 970, 4000);
  r.source = 1;
  r.given_alpha_cr = 2.5;
  r.sigma_a = r.sigma_b = 100;
  EXPECT_GT(Check_Buckling_Panel(&r, list.file(), 2), 0.0);
  EXPECT_TRUE(Has(Lines(), "║╬\\cr╬r = 2.500 ╬S(Z7-Werkzeug)╬r"_cp));
  // A stored failure of the tool is not run again and makes the plate not computable.
  ReducedStressPanel& failed = Plate(8, 970, 4000);
  failed.source = 1;
  failed.given_alpha_cr = -1;
  failed.sigma_a = failed.sigma_b = 100;
  EXPECT_EQ(Check_Buckling_Panel(&failed, nullptr, 0), -1.0);
}

TEST_F(PanelCheck, ReductionFactorTakesThePanelsStressRatioOnEveryRoad) {
  // σ_a 200, σ_b 50: ψ = 0.25; α_cr 1 from the tool's stored value or given: α_ult = 355/200,
  // λ_p = 1.332, ρ = (λ_p − 0.055·(3 + ψ))/λ_p² = 0.650 (EN 1993-1-5 4.4(2)), U = 200·1.1/(ρ·355).
  for (const int source : {1, 2}) {
    ReducedStressPanel& r = Plate(8, 970, 4000);
    r.source = source;
    r.given_alpha_cr = 1.0;
    r.sigma_a = 200;
    r.sigma_b = 50;
    testing_support::MemoryList out;
    const double U = Check_Buckling_Panel(&r, out.file(), 1);
    Qlt_End_Paragraph(out.file());
    const std::string text = testing_support::Text_Lines(out.text());
    EXPECT_TRUE(Has(text, "= 0.650 ¾ 1"_cp)) << source << text;
    EXPECT_TRUE(Has(text, "Ê = 0.250"_cp)) << source << text;
    EXPECT_NEAR(U, 0.954, 0.0005) << source;
  }
}

TEST_F(PanelCheck, NoCriticalStressIsNoResult) {
  ReducedStressPanel& r = Plate(8, 970, 4000);
  plate_.material.E = 0;
  r.sigma_a = 150;
  r.sigma_b = -130;
  r.tau = 30;
  EXPECT_EQ(Check_Buckling_Panel(&r, list.file(), 1), -1.0);
  EXPECT_TRUE(Has(Lines(), "kritische Beulspannung nicht ermittelbar"));
}

TEST_F(PanelCheck, TeeWebAsOutstandWithItsTipCompressed) {
  ReducedStressPanel& r = Plate(10, 300, 2000);
  r.plate_kind = 0;
  r.sigma_a = -50;  // at the flange
  r.sigma_b = 100;  // at the tip
  Check_Buckling_Panel(&r, list.file(), 2);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "k╬\\╠╬r = 0.69"_cp)) << text;
  EXPECT_FALSE(Has(text, "k╬\\╠╬r = 8.4"_cp));
}

TEST_F(PanelCheck, LumpedColumnInterpolation) {
  // σ_cr,p/σ_cr,c = 1.5: ξ = 0.5 and ρ_c = χ_c + 0.75·(ρ − χ_c).
  ReducedStressPanel& r = Plate(10, 400, 2000);
  const double sigma_cr_c_expected = 0.0;
  (void)sigma_cr_c_expected;
  double xi = -1;
  // The column of the plate alone: σ_cr,c = π²·E·t²/(12·(1−ν²)·a²).
  const double sigma_cr_c = 9.869604401089358 * 210000.0 * 100.0 / (12.0 * 0.91 * 4e6);
  const double rho_c =
      Interpolate_Rho_Column(&r, list.file(), 0.9, 100, 100, 0, 1.5 * sigma_cr_c, 0.8, 2, "", 0, 0, &xi);
  EXPECT_NEAR(xi, 0.5, 1e-6);
  const double chi_c = (rho_c - 0.75 * 0.8) / 0.25;
  EXPECT_GT(chi_c, 0.0);
  EXPECT_LT(chi_c, 0.8);
  EXPECT_TRUE(Has(Lines(), ",  0 ¾ Ð ¾ 1"_cp));
}

TEST_F(PanelCheck, ColumnLikeStressOfMirroredEdgeStresses) {
  // A flat 120 × 12 on a plate strip 500 × 10, a 1500, σ_sl 150 N/mm²: the two orders of the
  // edge stresses 100 and 200 N/mm² are one stress state and give one ρ_c. σ_cr,c = 1220.6 N/mm²
  // at the edge of 200 (610.3 at the other), so σ_cr,p = 1800 N/mm² interpolates (ξ 0.47).
  ReducedStressPanel& r = Plate(10, 500, 1500);
  r.stiffeners.count = 1;
  r.stiffeners.section = sections_test::Test_Profile(kFlatBar, 120, 12);
  Check_Profile(&r.stiffeners.section, nullptr, 0, "");
  auto rho_c = [&](double s_b, double s_a) {
    return Interpolate_Rho_Column(&r, nullptr, 0.9, s_b, s_a, 150, 1800, 0.8, 0, "", 0, 0,
                                  nullptr);
  };
  EXPECT_DOUBLE_EQ(rho_c(100, 200), rho_c(200, 100));
  EXPECT_DOUBLE_EQ(rho_c(100, 200), rho_c(0, 200));
  EXPECT_LT(rho_c(100, 200), 0.8);
}

}  // namespace

namespace {
TEST_F(PanelCheck, TransverseStressOnAnUnstressedPlate) {
  // Equal edge stresses (here none) with σ_z at edge a: the loaded edge governs.
  ReducedStressPanel& r = Plate(8, 965, 4000);
  r.sigma_z = 277.8;
  r.l_eff = 90;
  r.source = 2;
  r.given_alpha_cr = 2.0;
  const double U = Check_Buckling_Panel(&r, list.file(), 2);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "max(╠╬\\vo╬r,╠╬\\vu╬r) = 277.8 N/mm²"_cp)) << text;
  EXPECT_GT(U, 0.5);
}
}  // namespace

namespace {
TEST_F(PanelCheck, LongitudinalAndTransverseStressTogether) {
  // ρ_x = ρ_z = 1 (a large given α_cr): V = 1 enters the sum but is not printed.
  ReducedStressPanel& r = Plate(10, 300, 2000);
  r.gamma_M1 = 1.0;
  r.source = 2;
  r.given_alpha_cr = 100;
  r.sigma_a = r.sigma_b = 200;
  r.sigma_z = 100;
  r.l_eff = 100;
  const double U = Check_Buckling_Panel(&r, list.file(), 1);
  const double x = 200.0 / 355.0, z = 100.0 / 355.0;
  EXPECT_NEAR(U, std::sqrt(x * x + z * z - x * z), 1e-9);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, " - (╠╬\\Ed╬r/╠╬\\Rd╬r)╬/.╬r(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)"_cp)) << text;
  EXPECT_FALSE(Has(text, "mit V"));
}
}  // namespace
