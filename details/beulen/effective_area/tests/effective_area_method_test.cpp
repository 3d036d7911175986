#include "details/beulen/effective_area/effective_area_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "details/beulen/effective_area/tests/effective_area_fixture.h"
#include "testing/golden.h"

namespace {

using namespace effective_area_test;
using EffectiveArea = MethodTest;

bool Has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

// The hand case: welded I h 1030, web 1000 × 6, flanges 300 × 15, S235, a 3000, the stability
// option; M_y,Ed 600 kNm compresses the top.
std::unique_ptr<BucklingPanel> Hand_Case(double M_y_Ed = 600e6) {
  auto panel = Welded_I(1030, 6, 300, 15, kS235, 3000);
  panel->M = -M_y_Ed;
  return panel;
}

// Welded I 1000 × 8, flanges 400 × 15, S355, N_Ed −1000 kN, M_y,Ed 1500 kNm, A_eff from N and
// W_eff from M separately; a 4000.
std::unique_ptr<BucklingPanel> Separate_Case() {
  auto panel = Welded_I(1000, 8, 400, 15, kS355, 4000);
  panel->N = 1000e3;
  panel->M = -1500e6;
  panel->separate_effective_values = 1;
  return panel;
}

TEST_F(EffectiveArea, IterationOfTheWebUnderBending) {
  auto panel = Hand_Case();
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 2, 0, 0, 1), 0);
  const std::string text = Lines();
  // Flanges class 2, web class 4; ψ and ρ move over the iteration steps.
  EXPECT_TRUE(Has(text, "Flansch oben: Querschnittsklasse 2 für 9.00 < c/t = 9.80"_cp));
  EXPECT_TRUE(Has(text, "Steg: Querschnittsklasse 4"));
  EXPECT_TRUE(Has(text, "= 0.757 ¾ 1"_cp));
  EXPECT_TRUE(Has(text, "2. Iterationsschritt: neue extremale Spannungsverteilung"));
  EXPECT_TRUE(Has(text, "Ê = -0.937\n"_cp));
  EXPECT_TRUE(Has(text, "= 0.732 ¾ 1"_cp));
  EXPECT_TRUE(Has(text, "W╬\\y,eff,o╬r = 5245.13 cm·"_cp));
  EXPECT_TRUE(Has(text, "M╬\\Rd,o╬r = (f╬\\y╬r╬/.╬rW╬\\eff,o╬r) / └╬\\M1╬r = 1120.55 kNm"_cp));
  EXPECT_TRUE(Has(text, "|M╬\\Ed╬r|/M╬\\Rd,o╬r = 0.535  <  1"_cp));
  EXPECT_NEAR(panel->results[0], 0.535, 0.0005);
  EXPECT_NEAR(panel->U, panel->results[0], 1e-12);

  // Without additional information the steps run silently and the final state is printed once.
  auto silent = Hand_Case();
  testing_support::MemoryList other;
  EXPECT_EQ(Calc_Effective_Area_Method(silent.get(), other.file(), 2, 0, 0, 0), 0);
  Qlt_End_Paragraph(other.file());
  const std::string lines = testing_support::Text_Lines(other.text());
  EXPECT_FALSE(Has(lines, "Iterationsschritt: "));
  EXPECT_TRUE(Has(lines, "nach 3 Iterationsschritten:\n"));
  EXPECT_EQ(lines.find("Spannungen am Blechrand"), lines.rfind("Spannungen am Blechrand"));
  EXPECT_NEAR(silent->results[0], panel->results[0], 1e-12);

  // "keine Iteration" keeps the first effective section.
  auto once = Hand_Case();
  once->iteration_limit = 0;
  EXPECT_EQ(Calc_Effective_Area_Method(once.get(), nullptr, 0, 0, 0, 0), 0);
  EXPECT_GT(once->results[0], 0.5);
  EXPECT_NE(once->results[0], panel->results[0]);
}

TEST_F(EffectiveArea, SeparatePassesWithShear) {
  auto panel = Separate_Case();
  panel->V = 300e3;
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 1, 0, 0, 0), 0);
  const std::string text = Lines();
  // N pass: flange ρ 0.908 and 364 mm, web ρ 0.349.
  EXPECT_TRUE(Has(text, "= 0.908 ¾ 1"_cp));
  EXPECT_TRUE(Has(text, "= 0.349 ¾ 1"_cp));
  EXPECT_TRUE(Has(text, "A╬\\eff╬r = 136.33 cm²"_cp));
  EXPECT_TRUE(Has(text, "N╬\\Rd╬r = (f╬\\y╬r╬/.╬rA╬\\eff╬r) / └╬\\M1╬r = 4399.59 kN"_cp));
  // M pass: ψ −0.945, ρ 0.812.
  EXPECT_TRUE(Has(text, "= 0.812 ¾ 1"_cp));
  EXPECT_TRUE(Has(text, "Ê = -0.945\n"_cp));
  EXPECT_TRUE(Has(text, "W╬\\y,eff╬r = 6405.07 cm·"_cp));
  EXPECT_TRUE(Has(text, "M╬\\Rd╬r = (f╬\\y╬r╬/.╬rW╬\\eff╬r) / └╬\\M1╬r = 2067.09 kNm"_cp));
  EXPECT_TRUE(Has(text, "╬_Nachweis (M-N-Interaktion)\n"_cp));
  EXPECT_TRUE(Has(text, "= 0.227 + 0.726 = 0.953  <  1"_cp));
  EXPECT_NEAR(panel->results[0], 0.953, 0.0005);
  // Shear: the effective flanges 364 and 400 mm carry less moment than M_Ed.
  EXPECT_TRUE(Has(text, "M╬\\f,Rd╬r = f╬\\N,f╬r╬/.╬rM╬\\f,k╬r/└╬\\M0╬r = 1440.1 kNm"_cp));
  EXPECT_TRUE(Has(text, "Flansche voll ausgenutzt"));
  EXPECT_TRUE(Has(text, "Í = 38.7 N/mm²"_cp));
  EXPECT_TRUE(Has(text, "k╬\\Í╬r = 5.34 + 4/(a/h╬\\w╬r)² = 5.58"_cp));
  EXPECT_TRUE(Has(text, "┼╬\\w╬r = 0.76╬/.╬r(f╬\\y╬r/Í╬\\cr,p╬r)╬/1/2╬r = 1.688"_cp));
  EXPECT_TRUE(Has(text, "= 0.574  für"_cp));
  EXPECT_TRUE(Has(text, "V╬\\b,Rd╬r = V╬\\bw,Rd╬r = 829.6 kN"_cp));
  EXPECT_NEAR(panel->results[1], 300.0 / 829.57, 0.0005);
  EXPECT_TRUE(Has(text, "= 0.362  ¾  0.5  ê  Nachweis nicht erforderlich"_cp));
  EXPECT_EQ(panel->results[2], 0.0);
  EXPECT_NEAR(panel->U, 0.953, 0.0005);
}

// The class-3 relief of EN 1993-1-1 5.5.2(9) takes σ_com,Ed of N and M at once, in both passes
// of the separate effective values. Welded I 1000 × 6, flanges 300 × 20, S235, a 4000, no
// stability check to EN 1993-1-1 6.3: A = 17760 mm², I_y = 3323.968·10⁶ mm⁴, web c/t = 160.
//   N_Ed = −300 kN, M_y,Ed = 800 kNm: σ_1 = 16.89 + 115.52 = 132.41, ψ = −0.745, class-3 limit
//   42/(0.67 + 0.33ψ)·√(235/132.41) = 99.02·1.3322 = 131.91 < 160: class 4, in both passes. The
//   N pass (EN 1993-1-5 4.3(3)): ψ = 1, λ_p = 2.8150, ρ = 0.32748, A_eff = 12000 + 0.32748·5760
//   = 138.86 cm². The M pass (4.3(4)): ψ = −1, k_σ = 23.9, λ_p = 1.15161, ρ = 0.78540, b_eff =
//   376.99 of b_c = 480, the zone 103.01 mm below 20 + 150.80 mm: z_s,eff = 510.01 mm, I_eff =
//   3274.04·10⁶ mm⁴, W_eff at the mid-plane of the compressed flange = I_eff/(510.01 − 10) =
//   6547.9 cm³. (The relief under M alone, √(235/115.52), would give 176.9 ≥ 160 and keep the
//   web whole: 6783.61 cm³.)
//   N_Ed = −50 kN, M_y,Ed = 700 kNm: σ_1 = 2.82 + 101.09 = 103.90, ψ = −0.9459, limit
//   42/(0.67 − 0.3122)·√(235/103.90) = 117.37·1.5039 = 176.5 ≥ 160: class 3, the gross section
//   in both passes (A = 177.60 cm², W at the mid-plane I_y/490 = 6783.61 cm³). With the
//   stability check there is no relief (5.5.2(10)): each pass takes the class of its own
//   stresses, 42 and 124 < 160, and both are reduced as above.
TEST_F(EffectiveArea, TheReliefTakesTheStressesOfTheCombinationInBothPasses) {
  struct Case {
    double N, M;
    int stability;
    double A_eff, W_eff;  // cm², cm³
  } cases[] = {
      {300e3, 800e6, 0, 138.86, 6547.9},
      {50e3, 700e6, 0, 177.60, 6783.61},
      {50e3, 700e6, 1, 138.86, 6547.9},
  };
  auto number_after = [](const std::string& text, const char* label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? 0.0 : std::atof(text.c_str() + at + std::strlen(label));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.N) + ", " + std::to_string(c.M) + ", " +
                 std::to_string(c.stability));
    auto panel = Welded_I(1000, 6, 300, 20, kS235, 4000);
    panel->N = c.N;
    panel->M = -c.M;
    panel->separate_effective_values = 1;
    panel->stability_to_1_1 = c.stability;
    testing_support::MemoryList out;
    EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), out.file(), 1, 0, 0, 0), 0);
    Qlt_End_Paragraph(out.file());
    const std::string text = testing_support::Text_Lines(out.text());
    EXPECT_NEAR(number_after(text, "Querschnittsfläche A╬\\eff╬r = "_cp), c.A_eff, 0.005)
        << Cp850_To_Utf8(text);
    // The standard's k_σ = 23.9 at ψ = −1 against the 23.88 of the formula for 0 > ψ > −1.
    EXPECT_NEAR(number_after(text, "Widerstandsmoment W╬\\y,eff╬r = "_cp), c.W_eff, 0.5)
        << Cp850_To_Utf8(text);
  }
}

TEST_F(EffectiveArea, ShearWithBendingInteraction) {
  // η̄_3 = 0.5005 is not above 0.501: no interaction.
  const double V_bw = 829.57e3;
  auto at_limit = Separate_Case();
  at_limit->V = 0.5005 * V_bw;
  EXPECT_EQ(Calc_Effective_Area_Method(at_limit.get(), nullptr, 0, 0, 0, 0), 0);
  EXPECT_EQ(at_limit->results[2], 0.0);
  // η̄_3 0.723: M_Ed lies above M_f,Rd, so the interaction is checked.
  auto above = Separate_Case();
  above->V = 600e3;
  EXPECT_EQ(Calc_Effective_Area_Method(above.get(), list.file(), 1, 0, 0, 0), 0);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = 0.723  >  0.5"_cp));
  EXPECT_TRUE(Has(text, "┴╬\\1,lim╬r = M╬\\f,Rd╬r/M╬\\pl,Rd╬r"_cp));
  EXPECT_GT(above->results[2], 0.0);
  EXPECT_NEAR(above->U, std::max({above->results[0], above->results[1], above->results[2]}), 1e-12);
}

TEST_F(EffectiveArea, LoadsThatEndEarly) {
  // No load: nothing printed.
  auto none = Hand_Case(0.0);
  EXPECT_EQ(Calc_Effective_Area_Method(none.get(), list.file(), 2, 1, 0, 1), 0);
  EXPECT_EQ(Lines(), "");

  // Shear alone: no normal stresses, no plate buckling, the shear check.
  auto shear = Hand_Case(0.0);
  shear->V = 200e3;
  testing_support::MemoryList shear_list;
  EXPECT_EQ(Calc_Effective_Area_Method(shear.get(), shear_list.file(), 1, 0, 0, 0), 0);
  Qlt_End_Paragraph(shear_list.file());
  const std::string shear_text = testing_support::Text_Lines(shear_list.text());
  EXPECT_FALSE(Has(shear_text, "╠╬\\o╬r ="_cp));
  EXPECT_FALSE(Has(shear_text, "Plattenbeulen\n"));
  EXPECT_TRUE(Has(shear_text, "Schubbeulen\n"));
  EXPECT_EQ(shear->results[0], 0.0);
  EXPECT_GT(shear->results[1], 0.0);

  // Pure tension: nothing to buckle.
  auto tension = Hand_Case(0.0);
  tension->N = -1000e3;
  testing_support::MemoryList tension_list;
  EXPECT_EQ(Calc_Effective_Area_Method(tension.get(), tension_list.file(), 1, 0, 0, 0), 0);
  Qlt_End_Paragraph(tension_list.file());
  const std::string tension_text = testing_support::Text_Lines(tension_list.text());
  EXPECT_TRUE(Has(tension_text, " ¾ 0  ê  Nachweis nicht erforderlich"_cp));
  EXPECT_TRUE(Has(tension_text, " = 0.000  "));
  EXPECT_EQ(tension->results[0], 0.0);
}

TEST_F(EffectiveArea, ClassFourOnly) {
  // A stocky section of class 3 under bending.
  auto bending = Welded_I(500, 10, 300, 20, kS235, 2000);
  bending->M = -200e6;
  bending->class4_only = 1;
  EXPECT_EQ(Calc_Effective_Area_Method(bending.get(), list.file(), 1, 0, 0, 0), 0);
  EXPECT_TRUE(Has(Lines(), "Nachweis wird nicht geführt"_cp));
  for (const double r : bending->results) EXPECT_EQ(r, 0.0);
  // With shear it goes on.
  auto shear = Welded_I(500, 10, 300, 20, kS235, 2000);
  shear->M = -200e6;
  shear->V = 300e3;
  shear->class4_only = 1;
  EXPECT_EQ(Calc_Effective_Area_Method(shear.get(), nullptr, 0, 0, 0, 0), 0);
  EXPECT_GT(shear->results[0], 0.0);
  EXPECT_GT(shear->results[1], 0.0);
}

TEST_F(EffectiveArea, UtilisationJustAboveOneCountsAsOne) {
  // The effective section of the hand case does not depend on the size of the moment.
  auto first = Hand_Case();
  EXPECT_EQ(Calc_Effective_Area_Method(first.get(), nullptr, 0, 0, 0, 0), 0);
  const double M_Rd_o = 600e6 / first->results[0];
  auto panel = Hand_Case(1.0004 * M_Rd_o);
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 1, 0, 0, 0), 0);
  EXPECT_EQ(panel->results[0], 1.0);
  EXPECT_EQ(panel->U, 1.0);
  EXPECT_TRUE(Has(Lines(), "= 1.000  ¾  1"_cp));
}

TEST_F(EffectiveArea, TransverseLoadWithShear) {
  // F = 2·V: k = 0 and the shear interaction is η_2 alone.
  auto panel = Hand_Case(0.0);
  panel->V = 100e3;
  panel->F_z_Ed = 200e3;
  panel->s_s = 100;
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 1, 0, 0, 0), 0);
  EXPECT_GT(panel->results[3], 0.0);
  EXPECT_EQ(panel->results[5], panel->results[3]);
  EXPECT_EQ(panel->results[4], 0.0);
  EXPECT_TRUE(Has(Lines(), "Querlastbeulen\n"));
  // On the tension flange no interaction with bending.
  auto tension_flange = Hand_Case();
  tension_flange->F_z_Ed = 200e3;
  tension_flange->s_s = 100;
  tension_flange->load_on_bottom_flange = 1;
  testing_support::MemoryList other;
  EXPECT_EQ(Calc_Effective_Area_Method(tension_flange.get(), other.file(), 1, 0, 0, 0), 0);
  Qlt_End_Paragraph(other.file());
  EXPECT_TRUE(Has(testing_support::Text_Lines(other.text()),
                  "Querlast wirkt auf den Zugflansch  ê  Nachweis nicht erforderlich"_cp));
  EXPECT_EQ(tension_flange->results[4], 0.0);
  // On the compressed flange η_2 + 0.8·η_1 against 1.4.
  auto compressed = Hand_Case();
  compressed->F_z_Ed = 200e3;
  compressed->s_s = 100;
  EXPECT_EQ(Calc_Effective_Area_Method(compressed.get(), nullptr, 0, 0, 0, 0), 0);
  EXPECT_NEAR(compressed->results[4],
              (compressed->results[3] + 0.8 * compressed->results[0]) / 1.4, 1e-9);
}

TEST_F(EffectiveArea, FailuresEndOnTheErrorRoad) {
  // A stored failure of the eigenvalue tool is not run again.
  auto stored = Hand_Case();
  stored->factor_source = 1;
  stored->given_alpha_cr[kPanelWeb] = -1.0;
  EXPECT_EQ(Calc_Effective_Area_Method(stored.get(), list.file(), 1, 0, 0, 0), 1);
  EXPECT_TRUE(Has(Lines(), "Fehler bei der Berechnung"));

  // An annex note on shear lag that gives no effective width.
  Get_Active_NAD_EC3()->part8.shear_lag_note = 1;
  auto lag = Hand_Case();
  lag->L_e = 5000;
  testing_support::MemoryList other;
  EXPECT_EQ(Calc_Effective_Area_Method(lag.get(), other.file(), 0, 0, 0, 0), 1);
  Qlt_End_Paragraph(other.file());
  EXPECT_TRUE(Has(testing_support::Text_Lines(other.text()),
                  "Schubverzerrung: Anmerkung 1 des nationalen Anhangs ist unbekannt "));

  // Inadmissible profile type and biaxial loading.
  for (const int case_index : {0, 1}) {
    auto panel = Hand_Case();
    if (case_index == 0) panel->girder.type = kTProfile;
    if (case_index == 1) panel->biaxial = 1;
    EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), nullptr, 0, 0, 0, 0), 1) << case_index;
  }
}

// A resistance that was formed enters its term however small it is: a partial factor of 1e15 or
// 1e308 gives a utilisation beyond any check, which the total reports as an error, in both pass
// modes and for shear. Only a pass with nothing in compression leaves its term out.
TEST_F(EffectiveArea, AResistanceThatWasFormedEntersItsTermHoweverSmall) {
  for (const double gamma : {1e15, 1e308}) {
    for (const bool separate : {true, false}) {
      auto panel = separate ? Separate_Case() : Hand_Case();
      panel->gamma_M1 = gamma;
      panel->V = 300e3;
      testing_support::MemoryList out;
      EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), out.file(), 1, 0, 0, 0), 1) << gamma;
      Qlt_End_Paragraph(out.file());
      const std::string text = testing_support::Text_Lines(out.text());
      EXPECT_GT(panel->results[0], 999.999) << gamma << " " << separate;
      EXPECT_TRUE(panel->results[1] > 999.999 || panel->results[1] < -0.001) << gamma;
      EXPECT_TRUE(Has(text, "Fehler bei der Berechnung")) << gamma << "\n" << text;
      EXPECT_FALSE(Has(text, "Gesamtausnutzung")) << gamma;
      EXPECT_FALSE(Has(text, "inf")) << gamma;
    }
  }
  // N_Ed = +1000 kN pulls: its pass finds nothing in compression and only the moment counts.
  auto tension = Separate_Case();
  tension->N = -1000e3;
  EXPECT_EQ(Calc_Effective_Area_Method(tension.get(), list.file(), 1, 0, 0, 0), 0);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "Nachweis nicht erforderlich"));
  EXPECT_TRUE(Has(text, "|M╬\\Ed╬r|/M╬\\Rd╬r = 0.726  <  1"_cp)) << text;
  EXPECT_NEAR(tension->results[0], 0.726, 0.0005);
}

TEST_F(EffectiveArea, CombinedLoadingFromTheEigenvalueTool) {
  // The tool's α_cr of the web under bending and shear becomes the web's given α_cr, and plate
  // buckling and shear buckling both use it.
  auto panel = Hand_Case();
  panel->V = 200e3;
  panel->factor_source = 1;
  panel->combined_loading = 1;
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 1, 0, 0, 0), 0);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "Beulwerte╬r ╬S(Z7-Werkzeug)╬r\n"_cp));
  EXPECT_TRUE(Has(text, "Steg: ║╬\\cr╬r = "_cp));
  EXPECT_GT(panel->given_alpha_cr[kPanelWeb], 0.001);
  EXPECT_GT(panel->results[0], 0.0);
  EXPECT_GT(panel->results[1], 0.0);
}

TEST_F(EffectiveArea, ShearLagNarrowsTheFlanges) {
  // b_0 = 150 = L_e/50: treated with shear lag (the bound is L_e/50 − 0.001).
  auto panel = Hand_Case();
  panel->L_e = 7500;
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 1, 0, 0, 0), 0);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "b╬\\0╬r = b╬\\fo╬r/2 = 150.0 mm  ‗  L╬\\e╬r/50 = 150.0 mm:"_cp));
  // κ = 0.02: β = 1.
  EXPECT_TRUE(Has(text, "kein Einfluss aus Schubverzerrung"));
  EXPECT_NEAR(panel->results[0], 0.535, 0.0005);
  // A short effective length, κ = 0.15: β = 0.874, β^κ = 0.980 governs, b_eff = 294.0 mm.
  auto short_span = Hand_Case();
  short_span->L_e = 1000;
  testing_support::MemoryList other;
  EXPECT_EQ(Calc_Effective_Area_Method(short_span.get(), other.file(), 1, 0, 0, 0), 0);
  Qlt_End_Paragraph(other.file());
  const std::string narrowed = testing_support::Text_Lines(other.text());
  EXPECT_TRUE(Has(narrowed, "Faktor ╗╬\\ult╬r = ╗╬/ı╬r = 0.980,  ╗ = 0.874,  ı = 0.150"_cp));
  EXPECT_TRUE(Has(narrowed, "Ersatzbreiten aus Schubverzerrung b╬\\fo╬r = 294.0 mm, b╬\\fu╬r = 294.0 mm"_cp));
  EXPECT_GT(short_span->results[0], panel->results[0]);
}

TEST_F(EffectiveArea, SketchOfTheEffectiveSection) {
  auto panel = Hand_Case();
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 1, 1, 0, 0), 0);
  ASSERT_EQ(Sketch_Calls().size(), 1u);
  const SketchCall& call = Sketch_Calls()[0];
  EXPECT_NEAR(call.lateral_shift, 0.0, 1e-6);
  EXPECT_NEAR(call.z_s, 531.4, 0.05);
  EXPECT_EQ(call.width, 8.0);
  EXPECT_EQ(call.height, 10.0);
  EXPECT_EQ(call.scale, 0.0);
  EXPECT_EQ(call.drawing_file, 0);
  // σ_o = −M·z_s,eff/I_y,eff and σ_u = σ_o + M·h/I_y,eff.
  const double I_eff = 274799.63e4;
  EXPECT_NEAR(call.sigma_top, 600e6 * 531.4 / I_eff, 0.1);
  EXPECT_NEAR(call.sigma_bottom, call.sigma_top - 600e6 * 1030 / I_eff, 0.1);
  EXPECT_TRUE(Has(Text(), "#LAYOUT RESERVE_CM"));
  // A fixed scale draws 16 × 16 after the text.
  Sketch_Calls().clear();
  auto fixed = Hand_Case();
  EXPECT_EQ(Calc_Effective_Area_Method(fixed.get(), nullptr, 1, 1, 20, 0), 0);
  EXPECT_TRUE(Sketch_Calls().empty());  // nothing is drawn without a print list
  testing_support::MemoryList other;
  EXPECT_EQ(Calc_Effective_Area_Method(fixed.get(), other.file(), 1, 1, 20, 0), 0);
  ASSERT_EQ(Sketch_Calls().size(), 1u);
  EXPECT_EQ(Sketch_Calls()[0].width, 16.0);
  EXPECT_EQ(Sketch_Calls()[0].scale, 20.0);
}

using testing_support::Block;
using testing_support::Values_After;

// Welded I 1250, web 1200 × 12, flanges 350 × 25, S235, panel length a, γ_M1 1.0, V_z,Ed 1200 kN;
// one flat 120 × 12 400 mm below the web's top edge (subpanels 400 and 800 mm).
std::unique_ptr<BucklingPanel> Web_With_One_Stiffener_Near_A_Flange(double a) {
  auto panel = Welded_I(1250, 12, 350, 25, kS235, a);
  panel->gamma_M1 = 1.0;
  panel->V = 1200e3;
  Stiffen(panel->blocks[kPanelWeb], 1, sections_test::Test_Profile(kFlatBar, 120, 12), 400, 0);
  return panel;
}

TEST_F(EffectiveArea, SubpanelShearKeepsTheWebDepth) {
  auto panel = Web_With_One_Stiffener_Near_A_Flange(2500);
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 2, 0, 0, 0), 0);
  const std::string text = Lines();
  // Subpanel 2 alone: k_τ = 5.34 + 4·(800/2500)², τ_cr = k_τ·σ_E with b = 800 mm, rigid end post
  // χ_w = 0.83/λ_w, and V_bw,Rd = χ_w·f_y·h_w·t_w/√3 with the web's h_w = 1200 mm.
  const double tau_cr = (5.34 + 4 * 0.32 * 0.32) * std::numbers::pi * std::numbers::pi * 210000 /
                        (12 * (1 - 0.09)) * (12.0 / 800) * (12.0 / 800);
  const double chi_w = 0.83 / (0.76 * std::sqrt(235 / tau_cr));
  const double V_bw_2 = chi_w * 235 * 1200 * 12 / std::sqrt(3.0);
  const std::vector<double> V_bw = Values_After(text, "/ (3╬/1/2╬r╬/.╬r└╬\\M1╬r) = "_cp);
  const std::vector<double> lambda = Values_After(text, "(f╬\\y╬r/Í╬\\cr,p╬r)╬/1/2╬r = "_cp);
  // Subpanel 1 (h_w/t_w 33.3) needs no check; subpanel 2 and the whole panel do.
  ASSERT_EQ(V_bw.size(), 2u) << text;
  ASSERT_EQ(lambda.size(), 2u);
  EXPECT_NEAR(V_bw[0], V_bw_2 * 0.001, 0.01);
  // The stockier subpanel does not govern V_bw,Rd,min; the more slender whole panel does.
  const auto slender = std::max_element(lambda.begin(), lambda.end()) - lambda.begin();
  EXPECT_EQ(slender, 1);
  const std::vector<double> minimum = Values_After(text, "V╬\\bw,Rd,min╬r = "_cp);
  ASSERT_EQ(minimum.size(), 1u);
  EXPECT_NEAR(minimum[0], V_bw[slender], 0.05);
  EXPECT_NEAR(panel->results[1], 0.636, 0.001);
  EXPECT_NEAR(panel->U, 0.636, 0.001);
}

TEST_F(EffectiveArea, SubpanelShearPrintsTheOperandsItUses) {
  // The check of subpanel 2 (800 mm wide, in a web 1200 × 12, a = 2400 mm) recomputed from its
  // printed lines alone.
  auto panel = Web_With_One_Stiffener_Near_A_Flange(2400);
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 2, 0, 0, 0), 0);
  const std::string sub = Block(Lines(), "Einzelfeld 2:", "Gesamtfeld:");
  ASSERT_FALSE(sub.empty()) << Lines();
  // The subpanel's width is printed under its own name wherever it enters the slenderness, and
  // never under the web's.
  EXPECT_EQ(Values_After(sub, "b'/t╬\\w╬r = "_cp), std::vector<double>{66.67}) << sub;
  const std::vector<double> alpha = Values_After(sub, "Schubbeulwert für a/b' = "_cp);
  ASSERT_EQ(alpha.size(), 1u) << sub;
  EXPECT_NEAR(alpha[0], 2400.0 / 800.0, 0.005);
  EXPECT_EQ(Values_After(sub, ",  b' = "), (std::vector<double>{800.0, 800.0, 800.0})) << sub;
  EXPECT_EQ(sub.find("h╬\\w╬r/t"_cp), std::string::npos) << sub;
  EXPECT_EQ(sub.find("a/h╬\\w╬r"_cp), std::string::npos) << sub;
  // V_bw,Rd and its upper limit print the web's depth and thickness they use; with them and the
  // printed χ_w the printed results follow (χ_w to its three printed digits).
  const std::vector<double> chi = Values_After(sub, "0.83/┼╬\\w╬r = "_cp);
  const std::vector<double> V_bw = Values_After(sub, "/ (3╬/1/2╬r╬/.╬r└╬\\M1╬r) = "_cp);
  const std::vector<double> V_lim = Values_After(sub, "mit lim V╬\\b,Rd╬r = 1╬/.╬r(┴╬/.╬rf╬\\y╬r╬/.╬rh╬\\w╬r╬/.╬rt╬\\w╬r)/(3╬/1/2╬r╬/.╬r└╬\\M1╬r) = "_cp);
  const std::vector<double> h_w = Values_After(sub, ",  h╬\\w╬r = "_cp);
  const std::vector<double> t_w = Values_After(sub, ",  t╬\\w╬r = "_cp);
  ASSERT_EQ(chi.size(), 1u) << sub;
  ASSERT_EQ(V_bw.size(), 1u);
  ASSERT_EQ(V_lim.size(), 1u);
  EXPECT_EQ(h_w, (std::vector<double>{1200.0, 1200.0})) << sub;
  EXPECT_EQ(t_w, (std::vector<double>{12.0, 12.0, 12.0})) << sub;
  const double per_chi = 235.0 * h_w[0] * t_w[1] / std::sqrt(3.0) * 0.001;
  EXPECT_NEAR(V_bw[0], chi[0] * per_chi, 0.0005 * per_chi + 0.005);
  const double eta = Shear_Buckling_Eta();
  EXPECT_NEAR(V_lim[0], eta * 235.0 * h_w[1] * t_w[2] / std::sqrt(3.0) * 0.001, 0.005);
  // The block as it is printed.
  EXPECT_TRUE(testing_support::Matches_Golden_File(sub, "effective_area/tests/golden/subpanel_shear.txt"));
}

TEST_F(EffectiveArea, StiffenedWebAndBoxGirder) {
  // A flat 100 × 10 at 200 mm below the top flange of the hand case: both subpanels beside it are
  // fully effective, so the zones are what ρ of the stiffened plate takes from the parts next to
  // the stiffener (b_1,e2 = 106.5 mm and b_2,e1 = 110.8 mm), and the stiffener keeps ρ·A_st.
  auto panel = Hand_Case();
  Stiffen(panel->blocks[kPanelWeb], 1, sections_test::Test_Profile(kFlatBar, 100, 10), 200, 0);
  EXPECT_EQ(Calc_Effective_Area_Method(panel.get(), list.file(), 1, 0, 0, 0), 0);
  const PanelZones& web = panel->zones[kPanelWeb];
  const double rho = web.stiffener_area[0] / 1000.0;
  EXPECT_GT(rho, 0.9);
  EXPECT_LT(rho, 1.0);
  EXPECT_NEAR(web.width[0] + web.width[1], (1.0 - rho) * (106.5 + 110.8), 0.1);
  EXPECT_LT(web.centre[0], 15.0 + 200.0);
  EXPECT_GT(web.centre[1], 15.0 + 200.0);
  EXPECT_TRUE(Has(Lines(), "Gesamtfeld, Steife 1:\n"));
  EXPECT_GT(panel->results[0], 0.0);
  EXPECT_LT(panel->results[0], 0.535);  // the stiffener helps

  // A box girder with two flats on the compressed top flange, bending and shear.
  auto box = std::make_unique<BucklingPanel>();
  Init_Buckling_Panel(box.get());
  box->girder = sections_test::Test_Profile(kBoxGirder, 1030, 8, 1200, 12, 1200, 15);
  Check_Material(&box->girder.material, 0, nullptr, 0, "");
  Check_Profile(&box->girder, nullptr, 0, "");
  Calc_Panel_Section_Values(&box->girder, box->blocks, nullptr, nullptr);
  box->a = 3000;
  box->gamma_M0 = 1.0;
  box->gamma_M1 = 1.1;
  box->iteration_limit = 10;
  box->end_post = 1;
  box->M = -2500e6;
  box->V = 1000e3;
  Stiffen(box->blocks[kPanelTopFlange], 2, sections_test::Test_Profile(kFlatBar, 120, 12), 400, 400);
  testing_support::MemoryList other;
  EXPECT_EQ(Calc_Effective_Area_Method(box.get(), other.file(), 1, 0, 0, 0), 0);
  Qlt_End_Paragraph(other.file());
  const std::string text = testing_support::Text_Lines(other.text());
  EXPECT_TRUE(Has(text, "Flansch oben: \n"));
  EXPECT_TRUE(Has(text, "Flansch unten: \n"));
  EXPECT_TRUE(Has(text, "2 Stege"));
  EXPECT_TRUE(Has(text, "keine Beulgefahr"));
  EXPECT_TRUE(Has(text, "Nachweis nicht erforderlich, da Ausnutzung aus Plattenbeulen"));
  EXPECT_GT(box->results[0], 0.0);
  EXPECT_GT(box->results[1], 0.0);
  EXPECT_EQ(box->results[2], 0.0);
}

}  // namespace
