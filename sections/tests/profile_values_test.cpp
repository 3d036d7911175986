#include "sections/profile_section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sectionlib/thin_walled/limit_values.h"
#include "sectionlib/thin_walled/section_model.h"
#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "sections/profile_check.h"
#include "sections/profile_print.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "sections/stiffener_foot.h"
#include "testing/own_process.h"

// The limit states as the engine gives them, unless a test takes one direction's away (-1: no
// limit state found) or lets the whole computation fail.
int drop_limit_state = -1;
bool fail_limit_values = false;
extern "C" int __real__Z25Calc_Section_Limit_ValuesP11LimitValues(LimitValues* out);
extern "C" int __wrap__Z25Calc_Section_Limit_ValuesP11LimitValues(LimitValues* out) {
  const int result = __real__Z25Calc_Section_Limit_ValuesP11LimitValues(out);
  if (fail_limit_values) return 0;
  if (drop_limit_state >= 0) out->state[drop_limit_state].w = -1.0;
  return result;
}

bool force_degraded = false;
extern "C" int __real__Z16Section_Degradedv();
extern "C" int __wrap__Z16Section_Degradedv() {
  return force_degraded ? 1 : __real__Z16Section_Degradedv();
}

namespace {

using sections_test::Test_Profile;

ProfileRecord Rolled_I(int type, double h, double t_w, double b, double t_f, double r) {
  return sections_test::Rolled(Test_Profile(type, h, t_w, b, t_f, b, t_f), r, 0);
}

ProfileRecord HE_400_A() { return Rolled_I(kHProfile, 390, 11, 300, 19, 27); }

// The welded I-profile 1000 × 12 with flanges 300 × 20 and 250 × 25, throats 4 and 5 mm.
ProfileRecord Welded_I() {
  return sections_test::Welded(Test_Profile(kIProfile, 1000, 12, 300, 20, 250, 25), 4, 5);
}

ProfileRecord Angle_150_100_10() {
  return sections_test::Rolled(Test_Profile(kAngle, 150, 10, 100, 10), 12, 6);
}

class ProfileValues : public ::testing::Test {
 protected:
  void TearDown() override {
    Set_Plastic_Moduli_Switch(0);
    drop_limit_state = -1;
    fail_limit_values = false;
    force_degraded = false;
  }
};

TEST_F(ProfileValues, ClosedFormsOfTheCheck) {
  ProfileRecord ipe = Rolled_I(kIProfile, 300, 7.1, 150, 10.7, 15);
  ASSERT_EQ(Check_Profile(&ipe, nullptr, 0, ""), 0);
  EXPECT_NEAR(ipe.values.A, 5381.2, 0.05);
  EXPECT_NEAR(ipe.values.A_vz, 2568, 0.5);
  EXPECT_NEAR(ipe.values.I_y, 8.3560e7, 1e3);
  EXPECT_NEAR(ipe.values.z_s, 150.0, 1e-9);

  ProfileRecord he = HE_400_A();
  ASSERT_EQ(Check_Profile(&he, nullptr, 0, ""), 0);
  EXPECT_NEAR(he.values.A, 15898, 0.5);
  EXPECT_NEAR(he.values.A_vz, 5733, 0.5);
  EXPECT_NEAR(he.values.I_y, 4.5068e8, 1e4);
  EXPECT_NEAR(he.values.U, 1911.6, 0.05);
  EXPECT_EQ(he.values.I_w, 0.0);  // the closed forms leave no warping constant

  ProfileRecord welded = Welded_I();
  ASSERT_EQ(Check_Profile(&welded, nullptr, 0, ""), 0);
  EXPECT_NEAR(welded.values.A, 23710, 1e-6);
  EXPECT_NEAR(welded.values.z_s, 503.30, 0.005);
  EXPECT_NEAR(welded.values.I_y, 3.7973e9, 1e5);
  EXPECT_NEAR(welded.values.d_w, 942.27, 0.005);
  EXPECT_NEAR(welded.values.c_fo, 138.34, 0.005);
  EXPECT_NEAR(welded.values.c_fu, 111.93, 0.005);
  EXPECT_NEAR(welded.values.y_s, -150.0, 0.05);  // the engine's, half the wider flange
  EXPECT_EQ(welded.symmetric, 0);

  ProfileRecord angle = Angle_150_100_10();
  ASSERT_EQ(Check_Profile(&angle, nullptr, 0, ""), 0);
  EXPECT_NEAR(angle.values.A, 2415.45, 0.01);
  EXPECT_NEAR(angle.values.z_s, 101.9, 0.05);
  EXPECT_NEAR(angle.values.y_s, -23.4, 0.05);
  EXPECT_NEAR(std::fabs(angle.values.I_yz), 1.922e6, 1e3);
  EXPECT_NEAR(std::fabs(angle.values.alpha), 23.67, 0.1);
  // The engine's angle and the closed forms' product moment turn the same way.
  const double phi = 0.5 * std::atan2(-2 * angle.values.I_yz, angle.values.I_y - angle.values.I_z);
  EXPECT_NEAR(phi * 57.29577951308232, angle.values.alpha, 0.1);
}

TEST_F(ProfileValues, PlasticModuliAndWarpingOfTheEngine) {
  ProfileRecord he = HE_400_A();
  Set_Plastic_Moduli_Switch(1);
  ASSERT_EQ(Calc_Profile_Section_Values(&he, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_LE(he.values.W_pl_y, 2.562e6 * 1.0001);
  EXPECT_GE(he.values.W_pl_y, 2.562e6 * 0.99);
  EXPECT_LE(he.values.W_pl_z, 8.729e5 * 1.0001);
  EXPECT_GE(he.values.W_pl_z, 8.729e5 * 0.99);
  EXPECT_NEAR(he.values.I_w, 2.947e12, 0.03 * 2.947e12);
  EXPECT_NEAR(he.values.z_s, 195.0, 0.01);
  EXPECT_NEAR(he.values.y_s, -150.0, 0.01);
  EXPECT_EQ(he.values.I_yz, 0.0);  // the engine's rounding noise is stored as 0
  EXPECT_EQ(he.values.y_M, 0.0);
  EXPECT_EQ(Profile_Values_Degraded(), 0);
}

TEST_F(ProfileValues, PlasticModuliThatCannotBeFound) {
  Set_Plastic_Moduli_Switch(1);
  // A direction without a limit state gives no modulus, never a negative one.
  for (const int direction : {0, 1}) {
    SCOPED_TRACE(direction);
    drop_limit_state = direction;
    ProfileRecord he = HE_400_A();
    EXPECT_EQ(Calc_Profile_Section_Values(&he, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(direction == 0 ? he.values.W_pl_y : he.values.W_pl_z, 0.0);
    EXPECT_GT(direction == 0 ? he.values.W_pl_z : he.values.W_pl_y, 1e5);
    EXPECT_GT(he.values.I_y, 0.0);
  }
  drop_limit_state = -1;
  fail_limit_values = true;
  ProfileRecord he = HE_400_A();
  EXPECT_EQ(Calc_Profile_Section_Values(&he, nullptr, nullptr, 0, 0, nullptr), 1);
  EXPECT_EQ(he.values.W_pl_y, 0.0);
  EXPECT_GT(he.values.A, 0.0);
}

TEST_F(ProfileValues, IncompleteEngineValuesAreReported) {
  force_degraded = true;
  ProfileRecord he = HE_400_A();
  EXPECT_EQ(Calc_Profile_Section_Values(&he, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(Profile_Values_Degraded(), 1);
  const std::string line = "Querschnittswerte möglicherweise unvollständig "_cp;
  sections_test::MemoryList list;
  Qlt_End_Paragraph(nullptr);
  EXPECT_EQ(Check_Profile(&he, list.file(), 0, ""), 0);
  Print_Profile_Parameters(&he, list.file(), 0, 1, 0);
  Qlt_End_Paragraph(list.file());
  const std::string text = list.text();
  const std::size_t first = text.find(line);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(text.find(line, first + 1), std::string::npos);
  // A closed form takes nothing from the engine.
  ProfileRecord bar = Test_Profile(kRoundBar, 50, 0);
  Calc_Profile_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(Profile_Values_Degraded(), 0);
}

TEST_F(ProfileValues, ClosedFormsOfCompactBarsAndWhereTheEngineTakesOver) {
  Set_Plastic_Moduli_Switch(1);
  ProfileRecord compact = Test_Profile(kFlatBar, 100, 20);
  ASSERT_EQ(Calc_Profile_Section_Values(&compact, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(compact.values.I_T, 232000.0);
  EXPECT_DOUBLE_EQ(compact.values.W_pl_y, 20 * 100 * 100 / 4.0);
  EXPECT_NE(compact.values.I_T, 1e4 * Section_Values().field[kTorsionConstant]);

  ProfileRecord slender = Test_Profile(kFlatBar, 100, 19.99);
  ASSERT_EQ(Calc_Profile_Section_Values(&slender, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(slender.values.I_T, 1e4 * Section_Values().field[kTorsionConstant]);
  EXPECT_NEAR(slender.values.A, 1999.0, 1e-6);

  ProfileRecord lying = Test_Profile(kFlatBar, 20, 100);
  ASSERT_EQ(Calc_Profile_Section_Values(&lying, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(lying.values.A, 2000.0);
  EXPECT_DOUBLE_EQ(lying.values.z_s, 10.0);
  EXPECT_DOUBLE_EQ(lying.values.y_s, -50.0);

  ProfileRecord round = Test_Profile(kRoundBar, 50, 0);
  ASSERT_EQ(Calc_Profile_Section_Values(&round, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(round.values.A, 1963.50, 0.005);
  EXPECT_NEAR(round.values.I_y, 306796.16, 0.005);
  EXPECT_NEAR(round.values.I_z, 306796.16, 0.005);
  EXPECT_NEAR(round.values.I_T, 613592.32, 0.005);
  EXPECT_NEAR(round.values.W_pl_y, 20833.33, 0.005);
  // With stress points the 32-chord ring's values replace the closed forms.
  SectionStressPoint point{};
  point.flags = kPointWeb;
  point.y = 0;
  point.z = 12.5;
  ASSERT_EQ(Calc_Profile_Section_Values(&round, nullptr, nullptr, 0, 1, &point), 0);
  EXPECT_EQ(point.line_id, 32);  // the first point on chord 1 takes chord 32
  EXPECT_DOUBLE_EQ(round.values.A, 100.0 * Section_Values().field[kArea]);
  EXPECT_NE(round.values.I_T, 613592.32);
}

TEST_F(ProfileValues, RolledFilletsRaiseTheTorsionConstant) {
  // Root radius 30 above every plate thickness: 1.3 times the engine's I_T, welded: as computed.
  ProfileRecord rolled = Rolled_I(kIProfile, 300, 10, 200, 16, 30);
  ASSERT_EQ(Calc_Profile_Section_Values(&rolled, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(rolled.values.I_T, 1.3e4 * Section_Values().field[kTorsionConstant], 1e-6);
  ProfileRecord small = Rolled_I(kIProfile, 300, 10, 200, 16, 12);
  ASSERT_EQ(Calc_Profile_Section_Values(&small, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(small.values.I_T, 1e4 * Section_Values().field[kTorsionConstant], 1e-6);
}

TEST_F(ProfileValues, StressPointsWithoutALineFailTheComputation) {
  ProfileRecord i = Test_Profile(kIProfile, 300, 10, 200, 16, 200, 16);
  SectionStressPoint points[3]{};
  points[0].flags = kPointWeb;
  points[0].z = 16;  // the web's range starts at the flange's inner face: line 5
  points[1].flags = kPointTopFlange;
  points[1].y = -50;
  points[2].kind = -1;  // inactive: never asked
  points[2].flags = kPointWeb;
  ASSERT_EQ(Calc_Profile_Section_Values(&i, nullptr, nullptr, 0, 3, points), 0);
  EXPECT_EQ(points[0].line_id, 5);
  EXPECT_EQ(points[1].line_id, 2);
  EXPECT_EQ(points[2].line_id, 0);
  points[0].line_id = 0;
  points[0].z = 8;  // inside the top flange
  EXPECT_EQ(Calc_Profile_Section_Values(&i, nullptr, nullptr, 0, 3, points), 1);
  EXPECT_EQ(points[0].line_id, 0);
  EXPECT_GT(i.values.A, 0.0);  // the values were written before the points were checked
}

TEST_F(ProfileValues, FailuresOfTheEngineLeaveTheValuesAtZero) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  ProfileRecord none = Test_Profile(kProfileDefault, 100, 10);
  none.values.A = 5;
  EXPECT_EQ(Calc_Profile_Section_Values(&none, nullptr, nullptr, 0, 0, nullptr), 1);
  EXPECT_EQ(none.values.A, 0.0);
  ProfileRecord no_web = Test_Profile(kIProfile, 300, 0, 200, 16, 200, 16);
  EXPECT_EQ(Calc_Profile_Section_Values(&no_web, nullptr, nullptr, 0, 0, nullptr),
            kSectionNoThickness);
  EXPECT_EQ(no_web.values.I_y, 0.0);
  // The section descriptor's profiles go to the section reader, which gives nothing yet.
  ProfileRecord descriptor = HE_400_A();
  descriptor.source = kProfileDescriptor;
  descriptor.values.A = 7;
  EXPECT_EQ(Calc_Profile_Section_Values(&descriptor, nullptr, nullptr, 0, 0, nullptr), 1);
  EXPECT_EQ(descriptor.values.A, 7.0);
}

TEST(StiffenerFoot, WidthThicknessAndGeometry) {
  ProfileRecord u = Test_Profile(kUProfile, 100, 6, 50, 8);
  Set_Stiffener_Foot_Mode(0);
  EXPECT_DOUBLE_EQ(Stiffener_Foot_Width(&u, 12), 92.0);
  Set_Stiffener_Foot_Mode(1);
  EXPECT_EQ(Get_Stiffener_Foot_Mode(), 1);
  EXPECT_DOUBLE_EQ(Stiffener_Foot_Width(&u, 12), 100.0);
  EXPECT_DOUBLE_EQ(Stiffener_Foot_Thickness(&u), 8.0);
  ProfileRecord flat = Test_Profile(kFlatBar, 100, 10);
  EXPECT_EQ(Is_Open_Side_Profile(&flat), 0);
  EXPECT_EQ(Is_Open_Side_Profile(&u), 1);
  EXPECT_DOUBLE_EQ(Stiffener_Foot_Width(&flat, 12), 10.0);
  Set_Stiffener_Foot_Mode(0);
  EXPECT_DOUBLE_EQ(Stiffener_Foot_Width(&flat, 12), 0.0);
  Set_Stiffener_Foot_Mode(1);
  EXPECT_DOUBLE_EQ(Stiffener_Foot_Width(nullptr, 12), 0.0);

  // Trough 200 high, top 100, foot 300, webs 6, top plate 8, on a plate of 12: the webs lean at
  // atan(100/200); the foot is b_fu − t_w/cos α + x·tan α.
  ProfileRecord trough = Test_Profile(kTrapezoid, 200, 6, 100, 8, 300);
  const double alpha = std::atan(0.5);
  EXPECT_NEAR(Stiffener_Foot_Width(&trough, 12), 300 - 6 / std::cos(alpha) + 6, 1e-12);
  EXPECT_NEAR(Stiffener_Foot_Thickness(&trough), 6 / std::cos(alpha), 1e-12);
  double a = 1, t_h = 1, top = 1, half = 1;
  Stiffener_Foot_Geometry(&trough, 12, &a, &t_h, &top, &half);
  EXPECT_NEAR(a, alpha, 1e-12);
  EXPECT_NEAR(top, (200 + 6 - 4) * 0.5, 1e-12);
  EXPECT_NEAR(2 * half, Stiffener_Foot_Width(&trough, 12), 1e-12);
  Stiffener_Foot_Geometry(&u, 12, &a, &t_h, &top, &half);
  EXPECT_EQ(a, 0.0);
  EXPECT_DOUBLE_EQ(half, 46.0);
  Stiffener_Foot_Geometry(&flat, 12, &a, &t_h, &top, &half);
  EXPECT_EQ(half, 0.0);
}

}  // namespace
