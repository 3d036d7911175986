/*
 * Runs the complete check of a bolted connection and looks at its three outcomes together: the
 * return value, the fields left in the connection, and the print. The result tells whether the
 * check could be carried out, not whether the connection holds: an overloaded one still gives 0,
 * with a utilisation above 1. When the check can't be completed, the result is 1 and the maximum
 * utilisation -1. The fixture fixes the active national variant for these tests and puts the
 * former one back.
 */
#include "connections/bolted_connection_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "connections/tests/connection_fixture.h"
#include "nad/sets/active_set.h"

namespace {

using connection_test::Connection_With_Distances;
using connection_test::Printed;

// The connection of the table: categories A and D, single shear, F_v,Ed 60 kN, F_t,Ed 20 kN,
// with loads and summary.
BoltedConnection Loaded() {
  BoltedConnection c = Connection_With_Distances();
  c.F_Ed = 60000.0;
  c.F_t_Ed = 20000.0;
  // Without this flag the check gives resistances and no comparison, as the unloaded case further
  // down shows.
  c.with_loads = 1;
  c.print_summary = 1;
  return c;
}

// The print list is in code page 850, so the expected UTF-8 text is converted first; umlauts and
// box characters would not match otherwise.
bool Holds(const std::string& lines, const char* text) {
  return lines.find(Utf8_To_Cp850(text)) != std::string::npos;
}

class BoltedCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variant is global state that outlives a test, hence the saving here and the restoring in
    // TearDown.
    saved_variant_ = Get_Active_NAD_EC3()->variant;
    Get_Active_NAD_EC3()->variant = 1;
  }
  void TearDown() override { Get_Active_NAD_EC3()->variant = saved_variant_; }
  // Runs the check; gives its print at the level and leaves its result in `result`.
  std::string Run(BoltedConnection& c, int level) {
    return Printed([&](std::FILE* l) { result = Calc_Bolted_Connection(&c, l, level); });
  }
  // Neither of the values the check returns in these tests, so a run that never took place can't
  // pass for a success.
  int result = -1;

 private:
  int saved_variant_ = 0;
};

TEST_F(BoltedCheck, CategoriesAAndD) {
  BoltedConnection c = Loaded();
  const std::string lines = Run(c, 1);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(c.status, 0);
  // Bearing governs: 60 / 73.94 = 0.811, against 60 / 120.64 = 0.497 in shear. The interaction
  // adds 20 / (1.4 × 141.12) = 0.101 to the shear part and gives 0.599.
  EXPECT_NEAR(c.U_max, 0.811, 0.0005);
  EXPECT_NEAR(c.interaction_utilisation, 0.599, 0.0005);
  for (const char* line :
       {"F╬\\v,Ed╬r = 60.0 kN  <  F╬\\v,Rd╬r = 120.64 kN  ê  U = 0.497  <  1",
        "F╬\\v,Ed╬r = 60.0 kN  <  F╬\\b,Rd╬r = 73.94 kN  ê  U = 0.811  <  1",
        "F╬\\t,Ed╬r = 20.0 kN  <  F╬\\t,Rd╬r = 141.12 kN  ê  U = 0.142  <  1",
        "F╬\\t,Ed╬r = 20.0 kN  <  B╬\\p,Rd╬r = 170.87 kN  ê  U = 0.117  <  1",
        "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 0.599  <  1",
        " ╬_Lochleibung von Blech 2 und Schraube╬r\n", "Maximale Ausnutzung U╬\\max╬r = 0.811",
        "Nachweis erbracht"})
    EXPECT_TRUE(Holds(lines, line)) << line << "\n" << Cp850_To_Utf8(lines);

  BoltedConnection heavy = Loaded();
  heavy.F_Ed = 80000.0;
  const std::string failing = Run(heavy, 0);
  // 80 / 73.94 = 1.082 fails the verification, yet the calculation itself was complete, so the
  // status stays 0.
  EXPECT_EQ(result, 0);
  EXPECT_NEAR(heavy.U_max, 1.082, 0.0005);
  EXPECT_TRUE(Holds(failing, "U = 1.082  >  1"));
  EXPECT_TRUE(Holds(failing, "Tragfähigkeit nicht gewährleistet !!"));
  EXPECT_TRUE(Holds(failing, "Lochleibung von Blech 1 und Schraube: F╬\\v,Ed╬r = 80.0 kN"));

  // Double shear: shear and plate 2 take half the force.
  BoltedConnection twice = Loaded();
  // Plate 1 still carries the full 100 kN and gives 1.352, while the shear plane and plate 2 see
  // 50 kN.
  twice.shear_planes = 2;
  twice.F_Ed = 100000.0;
  const std::string doubled = Run(twice, 1);
  for (const char* line : {"F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r = 120.64 kN  ê  U = 0.414",
                           "F╬\\v,Ed╬r = 100.0 kN  >  F╬\\b,Rd╬r = 73.94 kN  ê  U = 1.352",
                           "F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\b,Rd╬r = 73.94 kN  ê  U = 0.676",
                           "╬_Abscheren╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)"})
    EXPECT_TRUE(Holds(doubled, line)) << line << "\n" << Cp850_To_Utf8(doubled);
}

TEST_F(BoltedCheck, UtilisationJustAboveOne) {
  BoltedConnection probe = Loaded();
  // A first run without print supplies the bearing resistance, from which a force with an exactly
  // known utilisation can be made.
  Calc_Bolted_Connection(&probe, nullptr, 0);
  for (double factor : {1.0005, 1.001}) {
    BoltedConnection c = Loaded();
    // Bearing of plate 1 governs, so the factor is the utilisation. An excess of 0.0005 is still
    // accepted and must not leave U_max above 1; an excess of 0.001 counts as failure.
    c.F_Ed = factor * probe.F_b_Rd_1;
    const std::string lines = Run(c, 1);
    EXPECT_EQ(Holds(lines, "Nachweis erbracht"), factor < 1.001) << factor;
    EXPECT_EQ(c.U_max > 1.0, factor >= 1.001) << factor;
  }
}

TEST_F(BoltedCheck, HolesWithoutResistance) {
  // An oversize hole beyond the table's clearance has no shear resistance: not verified.
  BoltedConnection oversize = Loaded();
  oversize.fastener.kind_of_hole = kHoleOversize;
  oversize.fastener.large_clearance = 6.0;
  // The hole is now 26 mm, which asks for e2 of at least 1.2 × 26 = 31.2 mm and p2 of 2.4 × 26 =
  // 62.4 mm. The standard 30 and 60 mm would be turned down as input before the shear resistance
  // is looked at.
  oversize.e2 = 40.0;
  oversize.p2 = 70.0;
  const std::string lines = Run(oversize, 0);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(oversize.status & 0x3, 0x3);
  EXPECT_EQ(oversize.U_max, -1.0);
  EXPECT_TRUE(Holds(lines, "F╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt"));
  EXPECT_NE(lines.find(Mark_Exclaim_Red()), std::string::npos);
  EXPECT_TRUE(Holds(lines, "Tragfähigkeit nicht gewährleistet !!"));

  // A slot in the direction of the force needs no shear or bearing check.
  BoltedConnection slot = Loaded();
  slot.fastener.kind_of_hole = kHoleShortSlotInLine;
  slot.e2 = 40.0;
  const std::string slotted = Run(slot, 1);
  // The print shows the same zero resistance as for the oversize hole, but here the status is
  // clean: the kind of hole decides, not the zero.
  EXPECT_EQ(result, 0) << Cp850_To_Utf8(slotted);
  EXPECT_EQ(slot.status, 0);
  EXPECT_TRUE(Holds(slotted, "F╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt"));
  EXPECT_TRUE(Holds(slotted, "Nachweis erbracht"));
}

TEST_F(BoltedCheck, M12BoltsWithTwoMillimetreClearance) {
  // M12 8.8 with 2 mm clearance (d0 14): admitted where F_v,Rd is not below F_b,Rd.
  for (double t : {10.0, 4.0}) {
    BoltedConnection c = Loaded();
    c.fastener.size_index = 4;
    c.fastener.two_mm_clearance = 1;
    // Has to follow the change of size and clearance, since the check below relies on the
    // dimensions derived here.
    Check_Fastener(&c.fastener, nullptr, 0);
    connection_test::Set_Plate(c.plate1, t);
    connection_test::Set_Plate(c.plate2, t);
    c.F_Ed = 20000.0;
    c.F_t_Ed = 0.0;
    const std::string lines = Run(c, 0);
    EXPECT_NEAR(c.F_v_Rd / 1000.0, 36.915, 0.001);
    if (t > 5.0) {
      EXPECT_TRUE(Holds(lines, "F╬\\v,Rd╬r = 36.91 kN < 82.29 kN = F╬\\b,Rd╬r")) << Cp850_To_Utf8(lines);
      EXPECT_EQ(c.status & 0x3, 0x3);
      EXPECT_EQ(result, 1);
    } else {
      EXPECT_TRUE(Holds(lines, "F╬\\v,Rd╬r = 36.91 kN ‗ 32.91 kN = F╬\\b,Rd╬r")) << Cp850_To_Utf8(lines);
      EXPECT_EQ(result, 0);
    }
  }
}

TEST_F(BoltedCheck, WhatEachKindLeavesOut) {
  // Category C without net area: no net-section check.
  BoltedConnection c = Loaded();
  // Class 10.9 with the large width and the slip-resistant mark: categories C and E need a
  // fastener that can be preloaded.
  c.fastener.class_index = 6;
  c.fastener.large_width_across_flats = 1;
  c.fastener.slip_resistant = 1;
  c.shear_category = kShearCategoryC;
  c.tension_category = kTensionCategoryE;
  c.friction_class = 1;
  Check_Fastener(&c.fastener, nullptr, 0);
  const std::string slip = Run(c, 1);
  EXPECT_TRUE(Holds(slip, "╬_Gleiten")) << Cp850_To_Utf8(slip);
  EXPECT_FALSE(Holds(slip, "Querschnittsversagen"));
  // The area is what switches the net-section check on: 1500 × 235 = 352.5 kN, compared with the
  // sum of the forces and not with the force of one bolt.
  c.net_area = 1500.0;
  c.sum_F_v_Ed = 120000.0;
  EXPECT_TRUE(Holds(Run(c, 1), "▓F╬\\v,Ed╬r = 120.0 kN  <  N╬\\net,Rd╬r = 352.50 kN"));

  // Rivets: no punching, block tearing, angle or thread engagement.
  BoltedConnection rivet = Loaded();
  rivet.fastener.kind = kFastenerRivet;
  rivet.fastener.bore_diameter = 21.0;
  // The switches are on, so the missing lines below are due to the kind of fastener.
  rivet.check_block_tearing = rivet.check_angle = 1;
  const std::string riveted = Run(rivet, 1);
  for (const char* absent : {"Durchstanz", "Blockversagen", "Winkel", "Einschraubtiefe"})
    EXPECT_FALSE(Holds(riveted, absent)) << absent;

  // Without loads: resistances only, no summary, result 0.
  BoltedConnection unloaded = Connection_With_Distances();
  const std::string values = Run(unloaded, 0);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Holds(values, "Abscheren: F╬\\v,Rd╬r = 120.64 kN\n")) << Cp850_To_Utf8(values);
  EXPECT_FALSE(Holds(values, "Nachweis erbracht"));
  EXPECT_FALSE(Holds(values, "Ausnutzung"));

  // Injection bolt in plates of t1/t2 = 1.5: β 1.1667, t_b,resin = t1.
  BoltedConnection injection = Loaded();
  injection.fastener.kind = kFastenerInjectionBolt;
  injection.fastener.resin_strength = 130.0;
  // Run again after the change of kind and resin strength, before the check uses them.
  Check_Fastener(&injection.fastener, nullptr, 0);
  connection_test::Set_Plate(injection.plate1, 15.0);
  const std::string resin = Run(injection, 2);
  EXPECT_TRUE(Holds(resin, "Beiwerte für t╬\\1╬r/t╬\\2╬r = 1.50:  ╗ = 1.167,  t╬\\b,resin╬r = 15.0 mm"))
      << Cp850_To_Utf8(resin);
  // The factor 5/3 - 1.5/3 = 1.167 falls as the ratio of the plates grows; the expected value is
  // 43680 N.
  EXPECT_NEAR(injection.F_b_Rd_resin, 1.2 * 20 * 15 * (5.0 / 3.0 - 0.5) * 130 / 1.25, 1e-6);
}

TEST_F(BoltedCheck, NothingDeterminable) {
  struct {
    const char* what;
    std::function<void(BoltedConnection&)> set;
  } cases[] = {
      {"input error", [](BoltedConnection& c) { c.e1 = c.e1_2 = 20.0; }},
      {"no partial factors", [](BoltedConnection& c) { c.safety_factors = nullptr; }},
      {"gamma_M2 0",
       [](BoltedConnection& c) {
         // Static, so that the pointer stored in the connection stays valid after the function
         // returns.
         static SafetyFactors zero = connection_test::Test_Factors();
         zero.gamma_M2 = 0.0;
         c.safety_factors = &zero;
       }},
      {"every switch off",
       [](BoltedConnection& c) {
         // With nothing left to check there is no utilisation, and this counts as not verified
         // rather than as passed.
         c.check_shear = c.check_bearing = c.check_slip = c.check_net_section = 0;
         c.check_tension = c.check_punching = 0;
       }},
  };
  for (const auto& k : cases) {
    BoltedConnection c = Loaded();
    k.set(c);
    const std::string lines = Run(c, 1);
    EXPECT_EQ(result, 1) << k.what;
    EXPECT_EQ(c.U_max, -1.0) << k.what;
    EXPECT_TRUE(Holds(lines, "Maximale Ausnutzung nicht ermittelbar")) << k.what << Cp850_To_Utf8(lines);
    EXPECT_TRUE(Holds(lines, "Tragfähigkeit nicht gewährleistet !!")) << k.what;
    EXPECT_FALSE(Holds(lines, "Nachweis erbracht")) << k.what;
  }
  // A null connection is reported as a failure, too.
  EXPECT_EQ(Calc_Bolted_Connection(nullptr, nullptr, 0), 1);
}

}  // namespace
