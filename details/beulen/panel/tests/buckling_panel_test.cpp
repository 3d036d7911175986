#include "details/beulen/panel/buckling_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/panel/panel_section.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/streams.h"

namespace {

using sections_test::Test_Profile;
using PanelSection = sections_test::PrintListTest;

TEST(BucklingPanelRecord, InitialisedAndCopied) {
  auto panel = std::make_unique<BucklingPanel>();
  panel->a = 5;
  panel->results[3] = 1;
  panel->zones[2].width[200] = 7;
  EXPECT_EQ(Init_Buckling_Panel(panel.get()), 0);
  EXPECT_EQ(panel->a, 0.0);
  EXPECT_EQ(panel->results[3], 0.0);
  EXPECT_EQ(panel->zones[2].width[200], 0.0);
  ProfileRecord fresh;
  Init_Profile(&fresh);
  EXPECT_TRUE(Same_Profile(&panel->girder, &fresh));
  EXPECT_TRUE(Same_Profile(&panel->transverse_section, &fresh));
  EXPECT_TRUE(Same_Profile(&panel->blocks[2].section, &fresh));

  PanelStiffenerBlock& source = panel->blocks[0];
  source.count = 1;
  source.section = Test_Profile(kFlatBar, 100, 10);
  source.distances[0] = 300;
  source.side = 2;
  source.numbers[0] = 1;
  source.numbers[1] = 2;
  source.subpanel_alpha_cr[200] = 3.5;
  Copy_Panel_Stiffener_Block(&source, &panel->blocks[1]);
  const PanelStiffenerBlock& copy = panel->blocks[1];
  EXPECT_EQ(copy.count, 1);
  EXPECT_TRUE(Same_Profile(&copy.section, &source.section));
  EXPECT_EQ(copy.distances[0], 300);
  EXPECT_EQ(copy.side, 2);
  EXPECT_EQ(copy.numbers[1], 2);
  EXPECT_EQ(copy.subpanel_alpha_cr[200], 3.5);

  PatchLoadPanel patch;
  patch.web = nullptr;
  patch.F_z_Ed = 3;
  patch.stiffeners = &source;
  EXPECT_EQ(Clear_Patch_Load_Panel(&patch), &patch);
  EXPECT_EQ(patch.F_z_Ed, 0.0);
  EXPECT_EQ(patch.stiffeners, nullptr);
}

TEST(BucklingPanelRecord, StressSpreadUnderStripLoad) {
  double sigma = -1, width = -1;
  Calc_Transverse_Stress_Spread(&sigma, &width, 100, 100, 100, 1000);
  EXPECT_NEAR(sigma, 51.63, 0.005);
  EXPECT_NEAR(width, 174.3, 0.05);
  Calc_Transverse_Stress_Spread(&sigma, &width, 100, 100, 0, 1000);
  EXPECT_EQ(sigma, 100);
  EXPECT_EQ(width, 100);
  Calc_Transverse_Stress_Spread(&sigma, &width, 100, 100, 1000, 1000);
  EXPECT_EQ(sigma, 0);
  EXPECT_EQ(width, 0);
  // The carried force falls off with the depth: σ·width = p·s·(1 − z/h_w).
  Calc_Transverse_Stress_Spread(&sigma, &width, 100, 100, 500, 1000);
  EXPECT_NEAR(sigma * width, 100 * 100 * 0.5, 1e-6);
  // No strip width: nothing, never NaN.
  Calc_Transverse_Stress_Spread(&sigma, &width, 100, 0, 2000, 1000);
  EXPECT_EQ(sigma, 0);
  EXPECT_EQ(width, 0);
}

TEST_F(PanelSection, GrossSectionWithStiffeners) {
  auto panel = std::make_unique<BucklingPanel>();
  Init_Buckling_Panel(panel.get());
  ProfileRecord section = Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15);
  ASSERT_EQ(Calc_Panel_Gross_Section(panel.get(), &section, list.file(), 1, 0), 0);
  EXPECT_NEAR(section.values.A * 0.01, 197.60, 0.005);
  EXPECT_NEAR(section.values.z_s, 500.0, 0.05);
  EXPECT_NEAR(section.values.I_y * 1e-4, 351935, 0.5);

  // One flat 100 × 10 on the web, 300 mm below the top flange: the stiffened gross section.
  PanelStiffenerBlock& web = panel->blocks[kPanelWeb];
  web.count = 1;
  web.section = Test_Profile(kFlatBar, 100, 10);
  Check_Profile(&web.section, nullptr, 0, "");
  web.distances[0] = 300;
  web.numbers[0] = 1;
  web.numbers[1] = 2;
  ProfileRecord stiffened = Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15);
  ASSERT_EQ(Calc_Panel_Gross_Section(panel.get(), &stiffened, nullptr, 0, 0), 0);
  EXPECT_NEAR(stiffened.values.A, 19760 + 1000, 1e-6);
  EXPECT_NEAR(stiffened.values.z_s, (19760 * 500.0 + 1000 * 315) / 20760, 0.01);
  ProfileRecord values = Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15);
  Check_Profile(&values, nullptr, 0, "");
  ASSERT_EQ(Calc_Panel_Section_Values(&values, panel->blocks, nullptr, nullptr), 0);
  EXPECT_NEAR(values.values.I_y, stiffened.values.I_y, 1e-6 * values.values.I_y);

  // An ineffective zone of 200 mm in the middle of the web's lower subpanel.
  PanelZones zones[3] = {};
  zones[kPanelWeb].width[1] = 200;
  zones[kPanelWeb].centre[1] = 700;
  ASSERT_EQ(Calc_Panel_Section_Values(&values, panel->blocks, zones, nullptr), 0);
  EXPECT_NEAR(values.values.A, 20760 - 200 * 8, 1e-6);

  // A section the engine cannot compute.
  ProfileRecord broken = Test_Profile(kIProfile, 1000, 0, 400, 15, 400, 15);
  EXPECT_NE(Calc_Panel_Gross_Section(panel.get(), &broken, list.file(), 2, 0), 0);
  const std::string text = testing_support::Text_Lines(Text());
  EXPECT_NE(text.find(" Querschnittswerte: A = 197.60 cm²,  z╬\\s╬r = 500.0 mm, I╬\\y╬r = 351934.87 cm╬/4╬r"_cp),
            std::string::npos)
      << text;
}

}  // namespace
