#include "details/beulen/reduced_stress/reduced_stress_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/effective_area/effective_area_method.h"
#include "details/beulen/library/shear_buckling.h"
#include "details/beulen/panel/panel_section.h"
#include "details/beulen/panel/subpanel_widths.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/stiffener_foot.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/streams.h"

namespace {

bool Has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

class ReducedStress : public sections_test::PrintListTest {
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
    Set_Stiffener_Foot_Mode(1);
    PrintListTest::TearDown();
  }
  std::string Lines() { return testing_support::Text_Lines(Text()); }

 private:
  double saved_eta_ = 1.0;
};

// A panel of the girder (S355), a 4000, γ_M0 1.0, γ_M1 1.1, a rigid end post, its section values
// computed.
std::unique_ptr<BucklingPanel> Panel(const ProfileRecord& girder, double a = 4000) {
  auto panel = std::make_unique<BucklingPanel>();
  Init_Buckling_Panel(panel.get());
  panel->girder = girder;
  panel->girder.material.grade = 2;
  Check_Material(&panel->girder.material, 0, nullptr, 0, "");
  Check_Profile(&panel->girder, nullptr, 0, "");
  Calc_Panel_Section_Values(&panel->girder, panel->blocks, nullptr, nullptr);
  panel->a = a;
  panel->gamma_M0 = 1.0;
  panel->gamma_M1 = 1.1;
  panel->end_post = 1;
  return panel;
}

std::unique_ptr<BucklingPanel> Welded_I(double t_fo = 15, double b_fo = 400) {
  return Panel(sections_test::Test_Profile(kIProfile, 1000, 8, b_fo, t_fo, 400, 15));
}

void Stiffen(PanelStiffenerBlock& block, int n, const ProfileRecord& section, const double* d) {
  block.count = n;
  block.section = section;
  Check_Profile(&block.section, nullptr, 0, "");
  Calc_Panel_Section_Values(&block.section, nullptr, nullptr, nullptr);
  for (int j = 0; j < n; ++j) block.distances[j] = d[j];
  for (int i = 0; i <= n; ++i) block.numbers[i] = i + 1;
}

TEST_F(ReducedStress, GivenStressStateOnAPlate) {
  // The hand case as a given stress state of a flat 970 × 8.
  auto panel = Panel(sections_test::Test_Profile(kFlatBar, 970, 8));
  panel->given_stress_rows = 1;
  panel->sigma_o = 150;
  panel->sigma_u = -130;
  panel->tau = 30;
  EXPECT_EQ(Calc_Reduced_Stress_Method(panel.get(), list.file(), 1, 0), 0);
  EXPECT_NEAR(panel->U, 0.684, 0.0005);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "Methode der reduzierten Spannungen\n"));
  EXPECT_TRUE(Has(text, "U = 0.684  <  1"));
  for (const double r : panel->results) EXPECT_EQ(r, 0.0);
}

TEST_F(ReducedStress, NegativeShearOfTheToolIsChecked) {
  // With the eigenvalue tool a given τ keeps its sign; a negative one is still shear.
  auto panel = Panel(sections_test::Test_Profile(kFlatBar, 970, 8));
  panel->given_stress_rows = 1;
  panel->tau = -30;
  panel->factor_source = 1;
  EXPECT_EQ(Calc_Reduced_Stress_Method(panel.get(), list.file(), 1, 0), 0);
  EXPECT_GT(panel->given_alpha_cr[kPanelWeb], 0.001);
  EXPECT_GT(panel->U, 0.1);
  EXPECT_FALSE(Has(Lines(), "Nachweis nicht erforderlich"));
}

TEST_F(ReducedStress, GirderUnderBendingChecksFlangesAndWeb) {
  auto panel = Welded_I();
  panel->M = -1500e6;
  panel->V = 300e3;
  EXPECT_EQ(Calc_Reduced_Stress_Method(panel.get(), list.file(), 2, 0), 0);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "Spannungen in den Gurtblechen"));
  EXPECT_TRUE(Has(text, "Flansch oben:\n"));
  EXPECT_TRUE(Has(text, "Flansch unten:\n"));
  EXPECT_TRUE(Has(text, "Steg:\n"));
  EXPECT_TRUE(Has(text, "Flanschinduziertes Stegbeulen"));
  EXPECT_TRUE(Has(text, "Gesamtausnutzung"));
  EXPECT_GT(panel->U, 0.0);
  // Nothing: no load at all prints nothing.
  auto none = Welded_I();
  testing_support::MemoryList quiet;
  EXPECT_EQ(Calc_Reduced_Stress_Method(none.get(), quiet.file(), 2, 0), 0);
  Qlt_End_Paragraph(quiet.file());
  EXPECT_EQ(testing_support::Text_Lines(quiet.text()), "");
  // Pure tension of the girder.
  auto tension = Welded_I();
  tension->N = -500e3;
  testing_support::MemoryList pulled;
  EXPECT_EQ(Calc_Reduced_Stress_Method(tension.get(), pulled.file(), 1, 0), 0);
  Qlt_End_Paragraph(pulled.file());
  EXPECT_TRUE(Has(testing_support::Text_Lines(pulled.text()),
                  "Extremale Spannungen in den Gurtblechen"));
  EXPECT_EQ(tension->U, 0.0);
}

// τ of the web under V_z alone is elastic on both roads of the buckling check, never over a
// plastic shear area: over the web between the flanges where each flange has A_f/A_w ≥ 0.6
// (EN 1993-1-1 6.2.6(5)), else V·S/(I·t) at the centroid (6.20).
//   HE 300 B: 130 kN/(262·11 mm²) = 45.1 N/mm² (not 130 kN/47.43 cm² = 27.4 N/mm²);
//   welded I 1000 × 8, flanges 400 × 15: 300 kN/(970·8 mm²) = 38.7 N/mm²;
//   welded I 1000 × 8, flanges 100 × 10 (1000 mm² < 0.6·7840 mm²): S_y = 1000·495 + 8·490·245
//   = 1455400 mm³, I_y = 2·1000·495² + 8·980³/12 = 1117.5·10⁶ mm⁴ (flanges' own part 16667 mm⁴),
//   τ = 300 kN·1455400/(1117.5·10⁶·8) = 48.8 N/mm².
TEST_F(ReducedStress, WebShearFromTheElasticSectionOnBothRoads) {
  const struct {
    const char* what;
    ProfileRecord girder;
    double V;
    const char* line;  // UTF-8, after "τ = V_z,Ed" (|V_z,Ed| on the effective-area road)
  } cases[] = {
      {"rolled",
       sections_test::Rolled(sections_test::Test_Profile(kHProfile, 300, 11, 300, 19, 300, 19),
                             27, 0),
       130e3, "/(h╬\\w╬r╬/.╬rt╬\\w╬r) = 45.1 N/mm²,  V╬\\z,Ed╬r = 130.0 kN,  h╬\\w╬r = 262.0 mm"},
      {"welded", sections_test::Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15), 300e3,
       "/(h╬\\w╬r╬/.╬rt╬\\w╬r) = 38.7 N/mm²,  V╬\\z,Ed╬r = 300.0 kN,  h╬\\w╬r = 970.0 mm"},
      {"narrow flanges", sections_test::Test_Profile(kIProfile, 1000, 8, 100, 10, 100, 10), 300e3,
       "╬/.╬rS╬\\y╬r/(I╬\\y╬r╬/.╬rt╬\\w╬r) = 48.8 N/mm²,  V╬\\z,Ed╬r = 300.0 kN,  "
       "S╬\\y╬r = 1455.40 cm·"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool reduced : {true, false}) {
      auto panel = Panel(c.girder);
      panel->V = c.V;
      testing_support::MemoryList out;
      if (reduced)
        Calc_Reduced_Stress_Method(panel.get(), out.file(), 2, 0);
      else
        Calc_Effective_Area_Method(panel.get(), out.file(), 2, 0, 0.0, 0);
      Qlt_End_Paragraph(out.file());
      const std::string text = testing_support::Text_Lines(out.text());
      const std::string start = reduced ? "Í = V╬\\z,Ed╬r" : "Í = |V╬\\z,Ed╬r|";
      EXPECT_TRUE(Has(text, Utf8_To_Cp850(start + c.line).c_str()))
          << (reduced ? "reduced stress method\n" : "effective-area method\n")
          << Cp850_To_Utf8(text);
    }
  }
}

TEST_F(ReducedStress, ProfileTypesAndBiaxialLoading) {
  for (const int type : {kAngle, kRoundBar, kTube, kTrapezoid, kProfileDefault}) {
    auto panel = Panel(sections_test::Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15));
    panel->girder.type = type;
    panel->M = -100e6;
    testing_support::MemoryList out;
    EXPECT_EQ(Calc_Reduced_Stress_Method(panel.get(), out.file(), 1, 0), 1) << type;
    Qlt_End_Paragraph(out.file());
    EXPECT_TRUE(Has(testing_support::Text_Lines(out.text()),
                    "Die Methode der reduzierten Spannungen ist für diesen Profiltyp nicht zugelassen"_cp))
        << type;
  }
  auto biaxial = Welded_I();
  biaxial->biaxial = 1;
  biaxial->M = -100e6;
  EXPECT_EQ(Calc_Reduced_Stress_Method(biaxial.get(), list.file(), 1, 0), 1);
  EXPECT_TRUE(Has(Lines(), "bei zweiachsiger Beanspruchung ist für diesen Profiltyp nicht möglich"_cp));
}

TEST_F(ReducedStress, BiaxialBoxWithLittleTorsion) {
  auto panel = Panel(sections_test::Test_Profile(kBoxGirder, 1000, 10, 1000, 20, 1000, 20));
  panel->biaxial = 1;
  panel->M = -2000e6;
  panel->V = 500e3;
  panel->V_y = 200e3;
  panel->M_x = 1.0;  // τ_t far below 0.1 N/mm²
  panel->M_z = -100e6;
  EXPECT_EQ(Calc_Reduced_Stress_Method(panel.get(), list.file(), 1, 0), 0);
  const std::string text = Lines();
  // Equal shear in both flanges and both webs.
  const std::size_t at = text.find("Í╬\\yo╬r = "_cp);
  ASSERT_NE(at, std::string::npos);
  double yo = 0, yu = 0, zl = 0, zr = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + at,
                        Utf8_To_Cp850("Í╬\\yo╬r = %lf N/mm², Í╬\\yu╬r = %lf N/mm², Í╬\\zl╬r = %lf N/mm², Í╬\\zr╬r = %lf").c_str(),
                        &yo, &yu, &zl, &zr),
            4);
  EXPECT_EQ(yo, yu);
  EXPECT_EQ(zl, zr);
  EXPECT_GT(panel->U, 0.0);
}

TEST_F(ReducedStress, LongForceLineIsCut) {
  auto panel = Panel(sections_test::Test_Profile(kBoxGirder, 1000, 10, 1000, 20, 1000, 20));
  panel->biaxial = 1;
  panel->N = 12345e3;
  panel->M = -23456e6;
  panel->V = 3456e3;
  panel->M_z = -4567e6;
  panel->V_y = 5678e3;
  panel->M_x = 6789e6;
  Calc_Reduced_Stress_Method(panel.get(), list.file(), 2, 0);
  const std::string text = Lines();
  const std::size_t at = text.find("N╬\\Ed╬r = "_cp);
  ASSERT_NE(at, std::string::npos);
  const std::string line = text.substr(at, text.find('\n', at) - at);
  EXPECT_EQ(line.size(), 98u + 4u) << line;  // 98 characters and " ..."
  EXPECT_EQ(line.substr(line.size() - 4), " ...");
}

TEST_F(ReducedStress, TransverseLoadLengthAndPasses) {
  struct Case {
    int location;
    double c;
    int source;
    double a_R;
    const char* l_eff;
    bool single, doubled;
  };
  const Case cases[] = {
      {0, 0, 0, 0, " = 90.0 mm", true, false},
      {2, 10, 0, 0, " = 80.0 mm", true, false},
      {0, 0, 0, 500, " = 90.0 mm", true, true},
      {0, 0, 2, 500, "l╬\\eff╬r = a╬\\R╬r = 500.0 mm", false, true},
  };
  for (const Case& c : cases) {
    auto panel = Welded_I(20);
    panel->F_z_Ed = 200e3;
    panel->s_s = 50;
    panel->location = c.location;
    panel->c = c.c;
    panel->factor_source = c.source;
    panel->given_alpha_cr[kPanelWeb] = 2.0;
    panel->a_R = c.a_R;
    testing_support::MemoryList out;
    EXPECT_EQ(Calc_Reduced_Stress_Method(panel.get(), out.file(), 2, 0), 0);
    Qlt_End_Paragraph(out.file());
    const std::string text = testing_support::Text_Lines(out.text());
    EXPECT_TRUE(Has(text, Utf8_To_Cp850(c.l_eff).c_str())) << c.l_eff;
    if (c.location == 2) {
      EXPECT_TRUE(Has(text, " = s╬\\s╬r + t╬\\fo╬r + c"_cp));
    }
    if (c.a_R > 0) {
      EXPECT_EQ(Has(text, "Einzellast F"), c.single) << c.source;
      EXPECT_EQ(Has(text, "Doppellast 2"), c.doubled) << c.source;
    }
  }
}

TEST_F(ReducedStress, CompressionFlangeAreaIsCutToWholeSquareMillimetres) {
  // t_fo·b_fo = 10 × 123.49 = 1234.9 mm²: 1234, and halved for a box 617.
  auto panel = Panel(sections_test::Test_Profile(kIProfile, 1000, 8, 123.49, 10, 400, 15));
  panel->M = -300e6;
  EXPECT_EQ(Calc_Reduced_Stress_Method(panel.get(), list.file(), 1, 0), 0);
  EXPECT_TRUE(Has(Lines(), "A╬\\fc╬r = 12.34 cm²"_cp));
  auto box = Panel(sections_test::Test_Profile(kBoxGirder, 1000, 8, 123.49, 10, 400, 15));
  box->M = -100e6;
  testing_support::MemoryList out;
  Calc_Reduced_Stress_Method(box.get(), out.file(), 1, 0);
  Qlt_End_Paragraph(out.file());
  EXPECT_TRUE(Has(testing_support::Text_Lines(out.text()), "A╬\\fc╬r = 6.17 cm²"_cp));
}

TEST_F(ReducedStress, StiffenedWebThroughSubpanelsAndOverallPanel) {
  auto panel = Welded_I();
  panel->M = -1500e6;
  panel->V = 300e3;
  const double d[] = {300};
  Stiffen(panel->blocks[kPanelWeb], 1, sections_test::Test_Profile(kFlatBar, 120, 12), d);
  EXPECT_EQ(Calc_Reduced_Stress_Method(panel.get(), list.file(), 2, 0), 0);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "Einzelfeld 1:\n"));
  EXPECT_TRUE(Has(text, "Einzelfeld 2:\n"));
  EXPECT_TRUE(Has(text, "Gesamtfeld:\n"));
  EXPECT_TRUE(Has(text, "Steife mit b╬\\1╬r = 300.0 mm, b╬\\2╬r = 670.0 mm"_cp));
  EXPECT_TRUE(Has(text, "Drillknicken"));
  EXPECT_NEAR(Subpanel_Widths()[0], 300.0, 1e-9);
  EXPECT_NEAR(Subpanel_Widths()[1], 670.0, 1e-9);
  EXPECT_GT(panel->U, 0.0);
  EXPECT_EQ(panel->precondition_flags, 0);
  // The same web with the checks of the preconditions skipped runs none of them.
  panel->skip_precondition_checks = 1;
  testing_support::MemoryList out;
  EXPECT_EQ(Calc_Reduced_Stress_Method(panel.get(), out.file(), 2, 0), 0);
  Qlt_End_Paragraph(out.file());
  const std::string skipped = testing_support::Text_Lines(out.text());
  EXPECT_FALSE(Has(skipped, "Drillknicken"));
  EXPECT_FALSE(Has(skipped, "Flanschinduziertes"));
}

class Subpanels : public ReducedStress {
 protected:
  // A plate 1000 × 10 of S355, 2000 long, with flats 120 × 20 (foot 20 mm).
  ReducedStressPanel& Stiffened(int n, const double* d, double b = 1000) {
    plate_ = sections_test::Test_Plate(10, b, 2000);
    plate_.material.grade = 2;
    Check_Material(&plate_.material, 10, nullptr, 0, "");
    *record_ = ReducedStressPanel{};
    Init_Profile(&record_->stiffeners.section);
    record_->plate = &plate_;
    record_->plate_kind = 1;
    record_->gamma_M0 = 1.0;
    record_->gamma_M1 = 1.1;
    record_->end_post = 1;
    Stiffen(record_->stiffeners, n, sections_test::Test_Profile(kFlatBar, 120, 20), d);
    return *record_;
  }
  PlateRecord plate_;
  std::unique_ptr<ReducedStressPanel> record_ = std::make_unique<ReducedStressPanel>();
};

TEST_F(Subpanels, WidthsAndStressesOfTheSubpanels) {
  const double d[] = {300};
  ReducedStressPanel& r = Stiffened(1, d);
  r.sigma_a = 100;
  r.sigma_b = 0;
  EXPECT_GE(Classify_Panels(&r, list.file(), 2), 0.0);
  EXPECT_NEAR(Subpanel_Widths()[0], 290.0, 1e-9);
  EXPECT_NEAR(Subpanel_Widths()[1], 690.0, 1e-9);
  const std::string text = Lines();
  // Edge a at 0 and 290 mm, then 310 and 1000 mm (σ_1 is the far edge of the record).
  EXPECT_TRUE(Has(text, "╠╬\\1,Ed╬r = 100.0 N/mm²,  ╠╬\\2,Ed╬r = 71.0 N/mm²"_cp));
  EXPECT_TRUE(Has(text, "╠╬\\1,Ed╬r = 69.0 N/mm²,  ╠╬\\2,Ed╬r = 0.0 N/mm²"_cp));
  EXPECT_TRUE(Has(text, "Gesamtfeld:\n"));
}

TEST_F(Subpanels, GoverningStiffenerAndDroppedTransverseStress) {
  // 300/200/200/300 under equal stresses: stiffener 2 with b_1 = b_2 = 200 mm.
  const double d[] = {310, 220, 220};
  ReducedStressPanel& r = Stiffened(3, d, 1060);
  r.sigma_a = r.sigma_b = 100;
  Classify_Panels(&r, list.file(), 2);
  EXPECT_TRUE(Has(Lines(), "b╬\\1╬r = 200.0 mm, b╬\\2╬r = 200.0 mm, ╠╬\\sl╬r = 100.0 N/mm²"_cp));

  // σ_a > σ_b with a load at edge b: the overall panel goes without σ_z.
  const double one[] = {300};
  ReducedStressPanel& loaded = Stiffened(1, one);
  loaded.sigma_a = 100;
  loaded.sigma_b = 20;
  loaded.sigma_z = 50;
  loaded.l_eff = 200;
  loaded.load_on_bottom_flange = 1;
  testing_support::MemoryList out;
  Classify_Panels(&loaded, out.file(), 2);
  Qlt_End_Paragraph(out.file());
  const std::string text = testing_support::Text_Lines(out.text());
  const std::size_t overall = text.find("Gesamtfeld:");
  ASSERT_NE(overall, std::string::npos);
  EXPECT_TRUE(Has(text.substr(0, overall), "╠╬\\z,Ed╬r = "_cp));
  EXPECT_FALSE(Has(text.substr(overall), "╠╬\\z,Ed╬r = "_cp));

  // An overall panel that cannot be checked makes the plate not computable.
  ReducedStressPanel& given = Stiffened(1, one);
  given.sigma_a = given.sigma_b = 100;
  given.source = 2;
  given.given_alpha_cr = 0;
  EXPECT_EQ(Classify_Panels(&given, nullptr, 0), -1.0);
}

}  // namespace
