/*
 * Checks three rules for bolted joints: the reduction for long joints, the engaged thread depth
 * and the resistance of a fastener group. The functions are called with a null list for their
 * numbers and through Printed for their text, so that both are held to the same inputs. Forces go
 * in as N and appear in the list as kN.
 */
#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "connections/fastener_groups.h"
#include "connections/long_joints.h"
#include "connections/tests/connection_fixture.h"

namespace {

using connection_test::Printed;
using connection_test::Standard_Connection;

TEST(LongJoint, FactorBetweenThreeQuartersAndOne) {
  // With d = 20 the factor is 1 - (L - 300) / 4000. L = 400 gives 0.975; 250 would give more than
  // 1 and is cut to 1; 1500 gives 0.70 and is raised to 0.75. A p1 of 0 leaves the resistance
  // unreduced at any length.
  struct {
    double p1;
    double joint_length;
    double expected;
  } cases[] = {{60, 400, 97.5}, {60, 250, 100.0}, {60, 1500, 75.0}, {0, 1500, 100.0}, {60, 60, 100.0}};
  for (const auto& c : cases)
    EXPECT_NEAR(Calc_Long_Joint_Factor("v", nullptr, 1, c.p1, c.joint_length, 20.0, 100000.0) / 1000.0,
                c.expected, 1e-9)
        << c.joint_length;
  // Four calls give three lines: level 2 shows the formula, level 1 just the factor, and p1 = 0
  // prints nothing. For L = 260 the formula yields 1 + 40 / 4000 = 1.010, hence no reduction.
  EXPECT_EQ(Printed([](std::FILE* l) {
              Calc_Long_Joint_Factor("b", l, 2, 60, 1500, 20.0, 100000.0);
              Calc_Long_Joint_Factor("b", l, 1, 60, 1500, 20.0, 100000.0);
              Calc_Long_Joint_Factor("b", l, 2, 60, 260, 20.0, 100000.0);
              Calc_Long_Joint_Factor("b", l, 2, 0, 250, 20.0, 100000.0);
            }),
            " langer Anschluss in Kraftrichtung:  ╗╬\\Lf╬r = 1-(L╬\\j╬r-15╬/.╬rd)/(200╬/.╬rd) = 0.700 "
            "< 0.75 = ╗╬\\Lf╬r  ê  F╬\\b,Rd╬r = ╗╬\\Lf╬r╬/.╬r100.00 = 75.00 kN\n"
            " langer Anschluss in Kraftrichtung:  ╗╬\\Lf╬r = 0.750  ê  F╬\\b,Rd╬r = ╗╬\\Lf╬r╬/.╬r"
            "100.00 = 75.00 kN\n"
            " langer Anschluss in Kraftrichtung:  ╗╬\\Lf╬r = 1-(L╬\\j╬r-15╬/.╬rd)/(200╬/.╬rd) = 1.010 "
            "‗ 1  ê  keine Abminderung\n"_cp);
}

TEST(ThreadEngagement, DepthAndStrengths) {
  BoltedConnection c = Standard_Connection();  // d 20, f_ub 800 into f_u 360: min Δe 31.33 mm
  struct {
    double depth;
    // 31.325 is the lower edge of what prints as 31.33 and still passes. A depth of 0 counts as
    // too short, not as unspecified.
    int result;
  } cases[] = {{20.0, 1}, {31.325, 0}, {40.0, 0}, {0.0, 1}};
  for (const auto& k : cases) {
    c.fastener.thread_engagement = k.depth;
    EXPECT_EQ(Check_Thread_Engagement(&c.plate2.material, &c, nullptr, 0), k.result) << k.depth;
  }
  c.fastener.thread_engagement = 20.0;
  EXPECT_EQ(Printed([&](std::FILE* l) { Check_Thread_Engagement(&c.plate2.material, &c, l, 0); }),
            " min úe = 31.33 mm  >  úe = 20.0 mm  "_cp + std::string(Mark_Not_Ok()) + "\n");

  // 40 mm passed above, so the strengths are now the point: a part stronger than the bolt, 900
  // against 800, is refused.
  c.fastener.thread_engagement = 40.0;
  MaterialRecord strong = c.plate2.material;
  strong.f_u = 900.0;
  const std::string lines =
      Printed([&](std::FILE* l) { EXPECT_EQ(Check_Thread_Engagement(&strong, &c, l, 0), 1); });
  EXPECT_NE(lines.find(" Festigkeiten f╬\\u╬r = 900.0 N/mm² > f╬\\ub╬r = 800.0 N/mm² nicht zugelassen"_cp),
            std::string::npos);
  // A pin is exempt, even with the material just refused.
  c.fastener.kind = kFastenerPin;
  EXPECT_EQ(Check_Thread_Engagement(&strong, &c, nullptr, 0), 0);
}

TEST(FastenerGroup, PlasticRedistributionOnlyWhereBearingGovernsEverywhere) {
  const double shear[3] = {100000, 100000, 100000};
  const double bearing_below[3] = {80000, 90000, 100000};
  // The third bearing value, 120000, exceeds its shear value of 100000, and this one fastener
  // rules out redistribution for the whole group.
  const double bearing_above[3] = {80000, 90000, 120000};
  const double tension[3] = {50000, 60000, 70000};
  // Redistributed, the smaller values add up to 80 + 90 + 100 = 270 kN; equality in the third
  // fastener still counts as bearing. Otherwise the weakest value is multiplied, 3 x 80 = 240 kN.
  // Tension follows the same choice: 180 or 3 x 50 = 150 kN.
  GroupResistance plastic = Sum_Fastener_Group(3, shear, bearing_below, tension, 1, nullptr, 0);
  EXPECT_NEAR(plastic.shear, 270000.0, 1e-6);
  EXPECT_NEAR(plastic.tension, 180000.0, 1e-6);
  GroupResistance elastic = Sum_Fastener_Group(3, shear, bearing_above, tension, 1, nullptr, 0);
  EXPECT_NEAR(elastic.shear, 240000.0, 1e-6);
  EXPECT_NEAR(elastic.tension, 150000.0, 1e-6);
  GroupResistance not_permitted = Sum_Fastener_Group(3, shear, bearing_below, tension, 0, nullptr, 0);
  EXPECT_NEAR(not_permitted.shear, 240000.0, 1e-6);
  // Without shear and bearing values there is no redistribution, although it is permitted.
  GroupResistance tension_only = Sum_Fastener_Group(3, nullptr, nullptr, tension, 1, nullptr, 0);
  EXPECT_NEAR(tension_only.tension, 150000.0, 1e-6);
  EXPECT_EQ(tension_only.shear, 0.0);
  EXPECT_NEAR(Sum_Slip_Resistant_Group(3, tension, nullptr, 2), 180000.0, 1e-6);

  // One fastener makes no group: nothing printed.
  EXPECT_EQ(Printed([&](std::FILE* l) {
              // The 0 means that no group was formed, not that the fastener carries nothing.
              EXPECT_EQ(Sum_Fastener_Group(1, shear, bearing_below, tension, 1, l, 2).shear, 0.0);
              EXPECT_EQ(Sum_Slip_Resistant_Group(1, tension, l, 2), 0.0);
            }),
            "");
  // Just the first two entries of the arrays count: 80 + 90 = 170 kN.
  EXPECT_EQ(Printed([&](std::FILE* l) { Sum_Fastener_Group(2, shear, bearing_below, nullptr, 1, l, 1); }),
            " ╬_Verbindungsmittelgruppe mit 2 Verbindungsmitteln\n"
            " plastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = 170.00 kN\n"
            " Tragfähigkeit ▓F╬\\v,Rd╬r = 170.00 kN\n"_cp);
}

}  // namespace
