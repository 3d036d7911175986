#include "details/beulen/library/critical_plate_stress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/library/stiffener_plate_width.h"
#include "sections/profile_check.h"
#include "sections/stiffener_foot.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

using sections_test::Test_Profile;
using CriticalStress = sections_test::PrintListTest;

PlateRecord Plate(double t, double b, double a) { return sections_test::Test_Plate(t, b, a); }

// σ_E of the plate: σ_cr,p / σ_E is k_σ.
double Sigma_E(const PlateRecord& p) {
  return std::numbers::pi * std::numbers::pi * 210000 * p.t * p.t / (12 * 0.91 * p.b * p.b);
}

double K_Sigma(int internal, double sigma_1, double sigma_2) {
  const PlateRecord p = Plate(10, 1000, 2000);
  return Calc_Orthotropic_Plate(&p, internal, nullptr, sigma_1, sigma_2, 1000, 0, 0, 0, 0, 0, 0,
                                nullptr, 0) /
         Sigma_E(p);
}

TEST(CriticalPlateStress, BucklingFactorsOfUnstiffenedParts) {
  struct Case {
    const char* what;
    int internal;
    double sigma_1, sigma_2, k_sigma;
  };
  const Case cases[] = {
      {"internal, uniform", 1, 100, 100, 4.0},
      {"internal, ψ 0.5", 1, 100, 50, 8.2 / 1.55},
      {"internal, ψ 0", 1, 0, 100, 7.81},
      {"internal, ψ −1", 1, 100, -100, 23.88},
      {"internal, ψ −2", 1, -200, 100, 53.82},
      {"internal, ψ −3", 1, 100, -300, 23.92},
      {"internal, in tension", 1, -50, -100, 23.92},
      {"outstand, supported edge, ψ 0", 0, 100, 0, 1.70},
      {"outstand, supported edge, ψ 0.5", 0, 100, 50, 0.578 / 0.84},
      {"outstand, supported edge, ψ −1", 0, 100, -100, 23.8},
      {"outstand, equal, σ_1 not smaller", 0, 100, 100, 0.4313432835820895},
      {"outstand, equal, σ_1 smaller", 0, 99.9995, 100, 0.43},
      {"outstand, free edge, ψ 0", 0, 0, 100, 0.57},
      {"outstand, free edge, ψ 0.5", 0, 50, 100, 0.4825},
      {"outstand, free edge, ψ −0.5", 0, -50, 100, 0.57 + 0.105 + 0.0175},
      {"outstand, free edge, ψ −1", 0, -100, 100, 0.85},
      {"outstand, free edge, ψ −2", 0, -200, 100, 0.57 + 0.42 + 0.28},
      {"outstand, free edge, ψ −4", 0, -400, 100, 1.83},
      {"outstand, in tension", 0, -50, -100, 23.8},
      {"outstand, in tension, free edge less", 0, -100, -50, 1.83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(K_Sigma(c.internal, c.sigma_1, c.sigma_2), c.k_sigma, 1e-9);
  }
}

// The flat bar 120 × 12 in the middle of a plate field 1000 × 10, panel length 1500.
struct FlatOnPlate {
  FlatOnPlate() {
    Init_Buckling_Panel(&panel);
    PanelStiffenerBlock& b = panel.blocks[kPanelWeb];
    b.count = 1;
    b.section = Test_Profile(kFlatBar, 120, 12);
    Check_Profile(&b.section, nullptr, 0, "");
    b.distances[0] = 500;
    Set_Stiffener_Foot_Mode(0);
  }
  ~FlatOnPlate() { Set_Stiffener_Foot_Mode(1); }
  BucklingPanel panel;
  PlateRecord plate = Plate(10, 1000, 1500);
};

TEST(CriticalPlateStress, StiffenerInertia) {
  FlatOnPlate f;
  double I = 0;
  Calc_Stiffener_Inertia(1, &f.panel.blocks[0].section, &I, 1000, 10);
  EXPECT_NEAR(I * 1e-4, 713.0, 0.05);
  // Two stiffeners share the plate: each with half of it, the same centroid as one with b/2.
  double I_2 = 0, I_half = 0;
  Calc_Stiffener_Inertia(2, &f.panel.blocks[0].section, &I_2, 1000, 10);
  Calc_Stiffener_Inertia(1, &f.panel.blocks[0].section, &I_half, 500, 10);
  EXPECT_NEAR(I_2, 2 * I_half, 1e-6 * I_2);
  // A channel stands on its flange tips: its centroid lies b + y_s from the plate.
  ProfileRecord u = Test_Profile(kUProfile, 100, 6, 50, 8, 50, 8);
  Check_Profile(&u, nullptr, 0, "");
  double I_u = 0;
  Calc_Stiffener_Inertia(1, &u, &I_u, 0, 10);
  EXPECT_NEAR(I_u, u.values.I_z, 1e-6 * I_u);  // without plate: its own I about the web axis
}

TEST_F(CriticalStress, ColumnOnElasticFoundation) {
  FlatOnPlate f;
  EXPECT_NEAR(Calc_Orthotropic_Plate(&f.plate, 1, &f.panel.blocks[0], 100, 100, 1000, 100, 500,
                                     500, 0, 0, 0, list.file(), 2),
              592.5, 0.05);
  // The panel as long as a_c (up to the tolerance): the 1.05 formula, which is independent of a.
  double I_sl = 0;
  Calc_Stiffener_Inertia(1, &f.panel.blocks[0].section, &I_sl, 1000, 10);
  const double a_c = 4.33 * std::pow(I_sl * 500.0 * 500 * 500 * 500 / (1000.0 * 1000), 0.25);
  EXPECT_NEAR(a_c, 3538, 0.5);
  auto sigma_at = [&](double a) {
    f.plate.l = a;
    return Calc_Orthotropic_Plate(&f.plate, 1, &f.panel.blocks[0], 100, 100, 1000, 100, 500, 500,
                                  0, 0, 0, nullptr, 0);
  };
  const double long_panel = sigma_at(6000);
  EXPECT_NEAR(long_panel, 1.05 * 210000 * std::sqrt(I_sl * 1000 * 1000) / (11440.0 * 500 * 500),
              1e-9);
  EXPECT_EQ(sigma_at(a_c - 0.0005), long_panel);
  EXPECT_NE(sigma_at(a_c - 0.01), long_panel);
  // Extrapolated to the more compressed edge: σ_2 = 150, σ_sl = 100.
  f.plate.l = 1500;
  EXPECT_NEAR(Calc_Orthotropic_Plate(&f.plate, 1, &f.panel.blocks[0], 50, 150, 1000, 100, 500,
                                     500, 0, 0, 0, list.file(), 1),
              592.5 * 1.5, 0.1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(testing_support::Text_Lines(Text()),
                                                   "library/tests/golden/column_on_foundation.txt"));
}

TEST_F(CriticalStress, OrthotropicPlateAndUnstiffenedPrint) {
  FlatOnPlate f;
  f.panel.blocks[0].count = 3;
  f.plate.l = 300;  // α = 0.3 counts as 0.5
  const double short_panel = Calc_Orthotropic_Plate(&f.plate, 1, &f.panel.blocks[0], 100, 20,
                                                    1000, 60, 0, 0, 0, 0, 1, list.file(), 2);
  f.plate.l = 500;
  EXPECT_NEAR(Calc_Orthotropic_Plate(&f.plate, 1, &f.panel.blocks[0], 100, 50, 1000, 60, 0, 0, 0,
                                     0, 1, nullptr, 0),
              short_panel, 1e-9);
  const PlateRecord p = Plate(10, 1000, 2000);
  Calc_Orthotropic_Plate(&p, 0, nullptr, -50, -100, 1000, 0, 0, 0, 0, 0, 0, list.file(), 2);
  Calc_Orthotropic_Plate(&p, 1, nullptr, 100, 100, 1000, 0, 0, 0, 0, 0, 0, list.file(), 1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(testing_support::Text_Lines(Text()),
                                                   "library/tests/golden/orthotropic_plate.txt"));
}

// The number printed after the first occurrence of the text at or after `from`; NaN when none.
double Number_After(const std::string& text, const std::string& label, std::size_t from = 0) {
  const std::size_t at = text.find(label, from);
  return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + label.size(), nullptr);
}

// σ_cr,p = k_σ·σ_E printed with k_σ and σ_E: their printed values give the printed σ_cr,p, for
// plates under every stress ratio, stiffened as an orthotropic plate or not, at both details. A
// web 1500 × 10 in bending (ψ = −1) has k_σ = 23.88 and σ_E = π²·210000/(12·0.91)·(10/1500)² =
// 8.43556 N/mm², σ_cr,p = 201.441: σ_E to three decimals (8.436) would give 201.45, so it takes
// four.
TEST_F(CriticalStress, TheCriticalStressIsTheProductOfItsPrintedFactors) {
  const std::string cr = "k╬\\╠╬r╬/.╬r╠╬\\E╬r = "_cp;
  int judged = 0;
  std::size_t read = 0;  // what the list held before the case
  const auto judge = [&](const std::string& what, int detail) {
    const std::string all = Text();
    const std::string text = all.substr(read);
    read = all.size();
    const double sigma_cr = Number_After(text, cr);
    const double sigma_E = Number_After(text, detail == 1 ? ",  ╠╬\\E╬r = "_cp : "(t/b')² = "_cp);
    // At detail 2 the value of "Beulwert k_σ = ...": after its formula where it has one (the
    // orthotropic plate's, followed by α).
    const std::size_t factor = text.find("Beulwert k╬\\╠╬r"_cp), alpha = text.find(", ║ = "_cp, factor);
    const double k = detail == 1 ? Number_After(text, ",  k╬\\╠╬r = "_cp)
                     : alpha == std::string::npos ? Number_After(text, " = ", factor)
                                                  : Number_After(text, " = ", text.rfind(" = ", alpha));
    ASSERT_FALSE(std::isnan(sigma_cr) || std::isnan(sigma_E) || std::isnan(k)) << what << "\n" << text;
    EXPECT_NEAR(std::round(k * sigma_E * 10.0) / 10.0, sigma_cr, 1e-9)
        << what << ": k_σ " << k << ", σ_E " << sigma_E << "\n" << Cp850_To_Utf8(text);
    ++judged;
  };
  for (const int detail : {1, 2}) {
    for (const double b : {600.0, 1000.0, 1500.0, 1730.0, 2400.0})
      for (const double sigma_2 : {100.0, 50.0, 0.0, -100.0, -200.0}) {
        const PlateRecord plate = Plate(10, b, 3 * b);
        Calc_Orthotropic_Plate(&plate, 1, nullptr, 100, sigma_2, b, 0, 0, 0, 0, 0, 0, list.file(),
                               detail);
        judge("b " + std::to_string(b) + ", σ_2 " + std::to_string(sigma_2), detail);
      }
    FlatOnPlate f;
    f.panel.blocks[0].count = 3;
    for (const double a : {300.0, 900.0, 2500.0}) {
      f.plate.l = a;
      Calc_Orthotropic_Plate(&f.plate, 1, &f.panel.blocks[0], 100, 20, 1000, 60, 0, 0, 0, 0, 1,
                             list.file(), detail);
      judge("orthotropic, a " + std::to_string(a), detail);
    }
  }
  std::printf("%d critical stresses judged\n", judged);
  EXPECT_EQ(judged, 2 * (25 + 3));
  // The web in bending.
  const PlateRecord web = Plate(10, 1500, 4500);
  Calc_Orthotropic_Plate(&web, 1, nullptr, 100, -100, 1500, 0, 0, 0, 0, 0, 0, list.file(), 1);
  EXPECT_NE(Text().substr(read).find("= 201.4 N/mm²,  ╠╬\\E╬r = 8.4356 N/mm²,  k╬\\╠╬r = 23.88\n"_cp),
            std::string::npos)
      << Cp850_To_Utf8(Text().substr(read));
}

TEST(StiffenerPlateWidth, ShareOfTheSubpanels) {
  FlatOnPlate f;
  const PlateRecord plate = Plate(10, 1000, 1500);
  const PanelStiffenerBlock& block = f.panel.blocks[0];
  // Uniform compression: half of each subpanel.
  EXPECT_NEAR(Calc_Stiffener_Plate_Width(&plate, &block, 100, 100, 100, 400, 600), 500, 1e-9);
  // σ 0 → 200 over the plate, the stiffener in the middle at 100: on the σ_b side the far edge is
  // twice as compressed (ψ 0.5), the stiffener takes (3 − 0.5)/(5 − 0.5) of it; on the σ_a side
  // it is the more compressed edge with ψ 0: 0.4.
  EXPECT_NEAR(Calc_Stiffener_Plate_Width(&plate, &block, 0, 200, 100, 500, 500),
              0.4 * 500 + 500 * 2.5 / 4.5, 1e-9);
  // σ 50 → 150: ψ 0.5 with the stiffener more compressed, ψ 2/3 with it less compressed.
  EXPECT_NEAR(Calc_Stiffener_Plate_Width(&plate, &block, 50, 150, 100, 500, 500),
              1000 / 4.5 + (500 - 1000 / (5 - 2 / 3.0)), 1e-9);
  // Not in compression.
  EXPECT_EQ(Calc_Stiffener_Plate_Width(&plate, &block, 100, -100, 0, 500, 500), 0.0);
  EXPECT_EQ(Calc_Stiffener_Plate_Width(&plate, &block, 100, -300, -100, 500, 500), 0.0);
  // σ 150 → −50, the stiffener at 250 mm (σ 100): the σ_b side is compressed over 500 mm of its
  // 750 (0.4 of them next to the stiffener); on the σ_a side ψ = 2/3, the stiffener at the less
  // compressed edge.
  EXPECT_NEAR(Calc_Stiffener_Plate_Width(&plate, &block, 150, -50, 100, 250, 750),
              250 * (1 - 2 / (5 - 100 / 150.0)) + 0.4 * 500, 1e-9);
  // With the foot counted (flat bar: t_w = 12), the σ_b side in tension from 2 mm beyond the
  // centre line, within the foot: it gives nothing.
  Set_Stiffener_Foot_Mode(1);
  EXPECT_NEAR(Calc_Stiffener_Plate_Width(&plate, &block, 251, -249, 1, 494, 494),
              494 - 2 * 494 / (5 - 1 / 251.0), 1e-9);
}

}  // namespace
