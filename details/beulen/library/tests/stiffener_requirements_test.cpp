#include "details/beulen/library/stiffener_requirements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/library/shear_buckling.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

using sections_test::Test_Plate;
using sections_test::Test_Profile;
using Requirements = sections_test::PrintListTest;

PlateRecord S355(double t, double b, double a) {
  PlateRecord p = Test_Plate(t, b, a);
  Init_Material(&p.material);
  p.material.f_y = 355;
  return p;
}

TEST_F(Requirements, FlangeInducedBuckling) {
  // Web 970 × 4, flange 400 × 15, S355, class 4: k 0.55, limit 261.6 above 242.5.
  const PlateRecord web = S355(4, 970, 2000);
  EXPECT_FALSE(Check_Flange_Induced_Buckling(&web, 1, 6000, 100, 100, 0, 1.0, 0, 0, list.file(), 2));
  // Curved: the limit falls by (1 + h_w·E/(3·r·f_y))^½; r = 0.01 is straight.
  EXPECT_TRUE(Check_Flange_Induced_Buckling(&web, 1, 6000, 100, 100, 0, 1.0, 2000, 0, nullptr, 0));
  EXPECT_FALSE(Check_Flange_Induced_Buckling(&web, 1, 6000, 100, 100, 0, 1.0, 0.01, 0, nullptr, 0));
  // A class-1 web takes k = 0.3 (limit 15.9 below 20; with 0.55 it would pass at 29.1).
  const PlateRecord stocky = S355(20, 400, 2000);
  EXPECT_TRUE(Check_Flange_Induced_Buckling(&stocky, 1, 1e6, 100, 100, 0, 1.0, 0, 0, nullptr, 0));
  // No compression flange: false and nothing printed.
  testing_support::MemoryList quiet;
  EXPECT_FALSE(Check_Flange_Induced_Buckling(&web, 1, 0, 100, 100, 0, 1.0, 0, 0, quiet.file(), 2));
  EXPECT_EQ(quiet.text(), "");
  EXPECT_NE(testing_support::Text_Lines(Text()).find(
                "h╬\\w╬r/t╬\\w╬r = 242.50  <  (k╬/.╬rE)/f╬\\y╬r╬/.╬r(A╬\\w╬r/A╬\\fc╬r)╬/1/2╬r = 261.63"_cp),
            std::string::npos);
}

TEST_F(Requirements, TransverseStiffener) {
  Reset_Stiffener_Stiffness_Flag();
  // Web 1000 × 10, a = a_2 = 2000, S355, σ 300 over the whole web, flat 60 × 10: N_Ed 3000 kN,
  // σ_m 3.000 N/mm², I_req 29.33 cm⁴ above I_st 18.0 cm⁴; σ_st 265.3 ≤ 322.7 N/mm²; the
  // deviation force acts on w_0 + w_el, so w_st 4.266 mm is the additional deflection and
  // exceeds w_el = 3.333 mm.
  PlateRecord web = S355(10, 1000, 2000);
  ProfileRecord flat = Test_Profile(kFlatBar, 60, 10);
  Check_Profile(&flat, nullptr, 0, "");
  EXPECT_TRUE(Check_Transverse_Stiffeners(&flat, &web, 2000, 300, 300, 1.1, 1, list.file(), 2,
                                          nullptr));
  EXPECT_TRUE(testing_support::Matches_Golden_File(testing_support::Text_Lines(Text()),
                                                   "library/tests/golden/transverse_stiffener.txt"));
  // A flat 66 × 10 (I_st 23.96 cm⁴) still misses I_req but keeps w_st = 3.205 mm within w_el.
  ProfileRecord deeper = Test_Profile(kFlatBar, 66, 10);
  Check_Profile(&deeper, nullptr, 0, "");
  testing_support::MemoryList within;
  EXPECT_TRUE(Check_Transverse_Stiffeners(&deeper, &web, 2000, 300, 300, 1.1, 0, within.file(), 1,
                                          nullptr));
  Qlt_End_Paragraph(within.file());
  const std::string deflection = testing_support::Text_Lines(within.text());
  EXPECT_NE(deflection.find(" = 3.205 mm  <  w╬\\zul╬r = b/300 = 3.33 mm  "_cp), std::string::npos)
      << deflection;
  EXPECT_EQ(deflection.find("maximale Durchbiegung"), std::string::npos);
  // A stiffener stiff enough for every requirement passes.
  ProfileRecord strong = Test_Profile(kFlatBar, 200, 20);
  Check_Profile(&strong, nullptr, 0, "");
  EXPECT_FALSE(Check_Transverse_Stiffeners(&strong, &web, 0, 100, -100, 1.1, 0, nullptr, 0, nullptr));
  // Longitudinal stiffeners in the compressed zone add their force.
  auto block = std::make_unique<PanelStiffenerBlock>();
  *block = PanelStiffenerBlock{};
  block->count = 1;
  block->section = Test_Profile(kFlatBar, 200, 20);
  Check_Profile(&block->section, nullptr, 0, "");
  block->distances[0] = 200;
  testing_support::MemoryList with;
  Check_Transverse_Stiffeners(&strong, &web, 0, 100, -100, 1.1, 0, with.file(), 2, block.get());
  Qlt_End_Paragraph(with.file());
  // N_Ed = 10·500·100/2 + 4000·60 = 490 kN.
  EXPECT_NE(with.text().find("|N╬\\Ed╬r| = 490.0 kN"_cp), std::string::npos);
}

TEST_F(Requirements, LongitudinalStiffener) {
  Reset_Stiffener_Stiffness_Flag();
  const PlateRecord plate = S355(10, 1000, 2000);
  ProfileRecord u = Test_Profile(kUProfile, 100, 6, 50, 8, 50, 8);
  Check_Profile(&u, nullptr, 0, "");
  testing_support::MemoryList quiet;
  EXPECT_FALSE(Check_Longitudinal_Stiffeners(&u, &plate, quiet.file(), 2));
  EXPECT_EQ(quiet.text(), "");
  // Torsional buckling: I_T/I_p against 5.3·f_y/E = 0.896 %; a flat 100 × 10 has 0.93 %, one
  // 150 × 10 0.43 %.
  ProfileRecord flat = Test_Profile(kFlatBar, 100, 10);
  Check_Profile(&flat, nullptr, 0, "");
  EXPECT_FALSE(Check_Longitudinal_Stiffeners(&flat, &plate, nullptr, 0));
  ProfileRecord slender = Test_Profile(kFlatBar, 150, 10);
  Check_Profile(&slender, nullptr, 0, "");
  EXPECT_TRUE(Check_Longitudinal_Stiffeners(&slender, &plate, list.file(), 1));
  // A failed minimum-stiffness check earlier in the calculation.
  PlateRecord wide = S355(10, 100000, 2000);
  Check_Stiffener_Min_Stiffness(&wide, 1, &u, 0, 0, 0, nullptr, 0);
  ASSERT_EQ(Stiffener_Stiffness_Failed(), 1);
  EXPECT_TRUE(Check_Longitudinal_Stiffeners(&u, &plate, list.file(), 2));
  EXPECT_TRUE(Check_Longitudinal_Stiffeners(&flat, &plate, nullptr, 0));
  Reset_Stiffener_Stiffness_Flag();
  const std::string text = testing_support::Text_Lines(Text());
  EXPECT_NE(text.find("Drillknicken kann nicht ausgeschlossen werden"), std::string::npos) << text;
  EXPECT_NE(text.find("Erforderliche Mindeststeifigkeit der Steifen nicht eingehalten"),
            std::string::npos)
      << text;
}

}  // namespace
