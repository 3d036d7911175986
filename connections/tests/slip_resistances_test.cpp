#include "connections/slip_resistances.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "connections/tests/connection_fixture.h"

namespace {

using connection_test::Printed;
using connection_test::Standard_Connection;

// A slip-resistant M20 bolt of class 8.8, friction class B (μ 0.4), normal hole, one surface.
BoltedConnection Slip_Connection() {
  BoltedConnection c = Standard_Connection();
  c.fastener.slip_resistant = 1;
  c.friction_class = 1;
  return c;
}

TEST(SlipResistance, UltimateAndServiceabilityWithTensionAndGivenPreload) {
  BoltedConnection c = Slip_Connection();
  EXPECT_EQ(Calc_Slip_Resistance_ULS(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.F_p_C / 1000.0, 137.2, 1e-9);
  EXPECT_NEAR(c.F_s_Rd / 1000.0, 43.90, 0.005);
  EXPECT_EQ(Calc_Slip_Resistance_SLS(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.F_s_Rd_ser / 1000.0, 49.89, 0.005);

  c.F_t_Ed = 30000.0;  // tension category D
  EXPECT_EQ(Calc_Slip_Resistance_ULS(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.F_s_Rd / 1000.0, 36.22, 0.005);
  c.tension_category = kTensionCategoryNone;  // without a tension category it does not reduce
  Calc_Slip_Resistance_ULS(&c, nullptr, 0);
  EXPECT_NEAR(c.F_s_Rd / 1000.0, 43.90, 0.005);

  // A given preload below F_p,C counts at both limit states.
  BoltedConnection given = Slip_Connection();
  given.fastener.preload = 100000.0;
  const std::string lines = Printed([&](std::FILE* l) {
    EXPECT_EQ(Calc_Slip_Resistance_ULS(&given, l, 1), 0);
    EXPECT_EQ(Calc_Slip_Resistance_SLS(&given, l, 1), 0);
  });
  EXPECT_NEAR(given.F_s_Rd / 1000.0, 32.00, 0.005);
  EXPECT_NEAR(given.F_s_Rd_ser / 1000.0, 0.4 * 100.0 / 1.1, 0.005);
  EXPECT_EQ(lines,
            " Vorspannkraft F╬\\p,C╬r = 100.0 kN\n"
            " Gleitwiderstand im GZT F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬rF╬\\p,C╬r) / └╬\\M3╬r = "
            "32.00 kN,  k╬\\s╬r = 1.00,  n = 1\n"
            " Vorspannkraft F╬\\p,C╬r = 100.0 kN\n"
            " Gleitwiderstand im GZG F╬\\s,Rd,ser╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬rF╬\\p,C╬r) / "
            "└╬\\M3,ser╬r = 36.36 kN,  k╬\\s╬r = 1.00,  n = 1\n"_cp);
  // A given preload above F_p,C is not taken.
  given.fastener.preload = 200000.0;
  Calc_Slip_Resistance_SLS(&given, nullptr, 0);
  EXPECT_NEAR(given.F_s_Rd_ser / 1000.0, 49.89, 0.005);

  // Holes and friction classes outside their tables give no slip resistance.
  BoltedConnection odd = Slip_Connection();
  odd.friction_class = 7;
  Calc_Slip_Resistance_ULS(&odd, nullptr, 0);
  EXPECT_EQ(odd.F_s_Rd, 0.0);
  odd.friction_class = 1;
  odd.fastener.kind_of_hole = 9;
  Calc_Slip_Resistance_ULS(&odd, nullptr, 0);
  EXPECT_EQ(odd.F_s_Rd, 0.0);
}

TEST(SlipResistance, RivetsAndBoltsWithoutPreload) {
  BoltedConnection bolt = Standard_Connection();
  const std::string lines = Printed([&](std::FILE* l) { EXPECT_EQ(Calc_Slip_Resistance_ULS(&bolt, l, 1), 1); });
  EXPECT_NE(lines.find("Schraube nicht gleitfest (kontrolliert voll) vorgespannt"), std::string::npos);
  bolt.fastener.kind = kFastenerRivet;
  EXPECT_EQ(Calc_Slip_Resistance_SLS(&bolt, nullptr, 1), 0);
  bolt.safety_factors = nullptr;
  EXPECT_EQ(Calc_Slip_Resistance_ULS(&bolt, nullptr, 1), 1);
}

TEST(Punching, HeadOrCountersunkHeadOnTheWeakerPlate) {
  BoltedConnection c = Standard_Connection();  // s 30, e 32.95: d_m 31.475
  EXPECT_EQ(Calc_Punching_Resistance(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.B_p_Rd / 1000.0, 170.87, 0.005);
  c.fastener.countersunk = 1;
  c.fastener.countersunk_head_diameter = 28.0;
  Calc_Punching_Resistance(&c, nullptr, 0);
  EXPECT_NEAR(c.B_p_Rd / 1000.0, 152.00, 0.005);

  BoltedConnection injection = Standard_Connection();
  injection.fastener.kind = kFastenerInjectionBolt;
  EXPECT_EQ(Printed([&](std::FILE* l) { Calc_Punching_Resistance(&injection, l, 1); }).substr(0, 40),
            std::string(" Durchstanztragfähigkeit einer Schraube "_cp).substr(0, 40));

  // In single shear the plate with the smaller t·f_u counts.
  BoltedConnection thin = Standard_Connection();
  thin.plate1.t = 8.0;
  Calc_Punching_Resistance(&thin, nullptr, 0);
  EXPECT_NEAR(thin.B_p_Rd / 1000.0, 170.87 * 0.8, 0.005);
  thin.shear_planes = 2;
  Calc_Punching_Resistance(&thin, nullptr, 0);
  EXPECT_NEAR(thin.B_p_Rd / 1000.0, 170.87, 0.005);

  for (int kind : {kFastenerAnchorBolt, kFastenerRivet}) {
    BoltedConnection none = Standard_Connection();
    none.fastener.kind = kind;
    EXPECT_EQ(Printed([&](std::FILE* l) { EXPECT_EQ(Calc_Punching_Resistance(&none, l, 2), 0); }), "");
    EXPECT_EQ(none.B_p_Rd, 0.0);
  }
}

TEST(BlockTearingAndAngles, TableCases) {
  struct {
    int symmetric;
    double area_shear;
    double expected;
  } blocks[] = {{1, 1000.0, 279.68}, {0, 1000.0, 207.68}, {0, 0.0, 144.00}};
  for (const auto& b : blocks)
    EXPECT_NEAR(Calc_Block_Tearing(b.symmetric, 1.0, 500.0, b.area_shear, 0.0, 235.0, 360.0, 1.0,
                                   1.25, nullptr, 0) / 1000.0,
                b.expected, 0.005);
  EXPECT_EQ(Calc_Block_Tearing(1, 1.0, 500.0, 1000.0, 0.0, 235.0, 360.0, 0.0, 1.25, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_Block_Tearing(1, 1.0, 0.0, 0.0, 0.0, 235.0, 360.0, 1.0, 1.25, nullptr, 0), 0.0);
  EXPECT_EQ(Printed([&](std::FILE* l) {
              Calc_Block_Tearing(0, 1.0, 500.0, 0.0, 0.0, 235.0, 360.0, 1.0, 1.25, l, 1);
            }),
            " Zugwiderstand (ohne Schubanteil) V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = "
            "144.00 kN\n"_cp);

  struct {
    int bolts;
    double p1;
    double expected;
  } angles[] = {{1, 80.0, 109.44}, {2, 0.0, 109.44}, {2, 80.0, 123.58}, {3, 80.0, 136.15},
                {2, 50.0, 0.4 * 800 * 360 / 1250}, {3, 120.0, 0.7 * 800 * 360 / 1250}};
  for (const auto& a : angles)
    EXPECT_NEAR(Calc_Angle_One_Leg(a.bolts, 40.0, a.p1, 30.0, 22.0, 10.0, 800.0, 235.0, 360.0,
                                   1.25, 0, nullptr, 0) / 1000.0,
                a.expected, 0.005)
        << a.bolts << " " << a.p1;
}

}  // namespace
