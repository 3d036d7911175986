/*
 * Checks pin connections from the single values up to the complete verification with its printed
 * comparisons. The tests vary one base connection, in which eye bar 1 carries the whole force and
 * eye bar 2 half of it. The Calc routines leave their results in the connection or in output
 * arguments, and Check_Pin_Connection adds the highest utilisation, status bits and a situation
 * number that is -1 when nothing was compared. Forces are in N and moments in Nm, and the text
 * shows kN and kNm.
 */
#include "connections/pin_connection.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "connections/pin_values.h"
#include "connections/tests/connection_fixture.h"

namespace {

using connection_test::Printed;
using connection_test::Set_Plate;

// Pin d 30, d0 31 of f_yp 235, f_up 360; eye bar 1 of 20 mm, eye bar 2 of 12 mm (S235), gap
// 1 mm, F_Ed 100 kN, with loads.
BoltedConnection Pin_Connection() {
  // The standard connection holds a bolt, so its fastener is cleared before the pin values go in.
  // Plates, partial factors and the rest come from the fixture.
  BoltedConnection c = connection_test::Standard_Connection();
  Init_Fastener(&c.fastener);
  c.fastener.kind = kFastenerPin;
  c.fastener.pin_diameter = 30.0;
  c.fastener.bore_diameter = 31.0;
  c.fastener.material.f_y = 235.0;
  c.fastener.material.f_u = 360.0;
  Set_Plate(c.plate1, 20.0);
  Set_Plate(c.plate2, 12.0);
  c.shear_planes = 2;
  c.eye_bar_gap = 1.0;
  c.F_Ed = 100000.0;
  c.with_loads = 1;
  return c;
}

TEST(PinValues, ForcesMomentAndServiceability) {
  BoltedConnection c = Pin_Connection();
  c.F_Ed_ser = 70000.0;
  // Half of F_Ed, the share of one outer eye bar. The second argument selects the load level: 0
  // takes F_Ed, 1 takes F_Ed_ser.
  EXPECT_EQ(Calc_Pin_Bearing_Force(&c, 0, nullptr, 1), 50000.0);
  double moment = 0.0;
  double shear = 0.0;
  Calc_Pin_Bending_Moment(&c, 0, 0, &moment, &shear, nullptr, 1);
  // 100000 · (20 + 4 · 1 + 2 · 12) / 8 = 600000 Nmm = 600 Nm. Without the gap the sum falls from
  // 48 to 44 and the moment to 550 Nm.
  EXPECT_NEAR(moment, 600.0, 1e-9);
  EXPECT_EQ(shear, 100000.0);
  c.eye_bar_gap = 0.0;
  Calc_Pin_Bending_Moment(&c, 0, 0, &moment, nullptr, nullptr, 1);
  EXPECT_NEAR(moment, 550.0, 1e-9);
  EXPECT_EQ(Calc_Pin_Bearing_Resistance_SLS(&c, nullptr, 1, 1), 0);
  // 0.6 · 20 · 30 · 235 = 84600 N.
  EXPECT_NEAR(c.F_b_Rd_ser_1, 84600.0, 1e-6);
  EXPECT_EQ(Calc_Pin_Contact_Stress(&c, nullptr, 1, 1), 0);
  // 0.591 · √(210000 · 70000 · (31 - 30) / (30² · 20)) = 534.1 N/mm². Eye bar 2 takes 35000 N on
  // 12 mm, which gives 487.6 N/mm².
  EXPECT_NEAR(c.sigma_h_Ed_1, 534.1, 0.05);
  EXPECT_EQ(Calc_Pin_Contact_Stress(&c, nullptr, 1, 2), 0);
  EXPECT_NEAR(c.sigma_h_Ed_2, 487.6, 0.05);
  EXPECT_EQ(Calc_Pin_Contact_Stress_Limit(&c, nullptr, 1, 1), 0);
  // 2.5 · 235 = 587.5 N/mm², the limit for the contact stresses above.
  EXPECT_NEAR(c.f_h_Rd_1, 587.5, 1e-9);
  c.fastener.bore_diameter = 29.0;  // a hole smaller than the pin
  // The stress contains the root of d0 - d, which has no real value for 29 - 30. The routine
  // reports 1 and stores -1 as a mark, distinct from the 0 of an unloaded pin.
  EXPECT_EQ(Calc_Pin_Contact_Stress(&c, nullptr, 1, 1), 1);
  EXPECT_EQ(c.sigma_h_Ed_1, -1.0);
  c.fastener.bore_diameter = 31.0;
  c.F_Ed_ser = 0.0;
  Calc_Pin_Contact_Stress(&c, nullptr, 1, 1);
  EXPECT_EQ(c.sigma_h_Ed_1, 0.0);
  EXPECT_EQ(Printed([&](std::FILE* l) {
              // The gap is still 0 and F_Ed_ser was set to 0 above, hence 0.55 kNm and a
              // serviceability force of 0.00 kN. The third call, at detail 0, adds no text.
              Calc_Pin_Bending_Moment(&c, 0, 0, &moment, nullptr, l, 2);
              Calc_Pin_Bearing_Force(&c, 1, l, 1);
              Calc_Pin_Bearing_Force(&c, 0, l, 0);
            }),
            " Biegemoment:  M╬\\Ed╬r = F╬\\Ed╬r ╬/.╬r (t╬\\1╬r+4╬/.╬rút+2╬/.╬rt╬\\2╬r)/8 = 0.55 kNm, "
            "t╬\\1╬r = 20.0 mm, t╬\\2╬r = 12.0 mm, út = 0.0 mm\n"
            " Scherkraft F╬\\b,Ed,ser╬r = 0.500╬/.╬rF╬\\Ed,ser╬r = 0.00 kN\n"_cp);
}

TEST(PinConnection, ChecksOfAPlainAndAReplaceablePin) {
  BoltedConnection c = Pin_Connection();
  // Starts at a value other than the expected 0, so that the check has to write it.
  int situation = 5;
  const std::string lines = Printed([&](std::FILE* l) { Check_Pin_Connection(&c, &situation, l, 1); });
  EXPECT_EQ(situation, 0);
  // 0.6 · 706.9 · 360 / 1.25 = 122.15 kN for one shear plane of the 30 mm pin. The bearing values
  // are 1.5 · t · 30 · 235, with t = 20 and 12 mm.
  EXPECT_NEAR(c.F_v_Rd / 1000.0, 122.15, 0.005);
  EXPECT_NEAR(c.F_b_Rd_1 / 1000.0, 211.50, 0.005);
  EXPECT_NEAR(c.F_b_Rd_2 / 1000.0, 126.90, 0.005);
  // 1.5 · 2650.7 mm³ · 235 = 0.934 kNm. Bending governs with 0.600 / 0.934 = 0.642, ahead of the
  // interaction 0.409² + 0.642² = 0.580.
  EXPECT_NEAR(c.M_Rd / 1000.0, 0.934, 0.0005);
  EXPECT_NEAR(c.shear_bending_interaction, 0.580, 0.0005);
  EXPECT_NEAR(c.U_max, 0.642, 0.0005);
  EXPECT_EQ(c.status, 0);
  for (const char* line : {"F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 122.15 kN  ê  U = 0.409  <  1",
                           "F╬\\b,Ed╬r = 100.0 kN  <  F╬\\b,Rd╬r = 211.50 kN  ê  U = 0.473  <  1",
                           "F╬\\b,Ed╬r = 50.0 kN  <  F╬\\b,Rd╬r = 126.90 kN  ê  U = 0.394  <  1",
                           "M╬\\Ed╬r = 0.60 kNm  <  M╬\\Rd╬r = 0.934 kNm  ê  U = 0.642  <  1",
                           "(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = 0.580  <  1"})
    EXPECT_NE(lines.find(Utf8_To_Cp850(line)), std::string::npos) << line << "\n" << Cp850_To_Utf8(lines);

  BoltedConnection replaceable = Pin_Connection();
  // A replaceable pin adds the serviceability checks, which work from F_Ed_ser; the force must
  // therefore be set as well.
  replaceable.fastener.pin_replaceable = 1;
  replaceable.F_Ed_ser = 70000.0;
  Check_Pin_Connection(&replaceable, &situation, nullptr, 1);
  EXPECT_NEAR(replaceable.F_b_Rd_ser_1 / 1000.0, 84.60, 0.005);
  EXPECT_NEAR(replaceable.F_b_Rd_ser_2 / 1000.0, 50.76, 0.005);
  EXPECT_NEAR(replaceable.sigma_h_Ed_1, 534.1, 0.05);
  EXPECT_NEAR(replaceable.sigma_h_Ed_2, 487.6, 0.05);
  EXPECT_NEAR(replaceable.M_Rd_ser / 1000.0, 0.498, 0.0005);
  // The contact stress in eye bar 1 governs with 0.909, above the 0.642 from bending at F_Ed.
  EXPECT_NEAR(replaceable.U_max, 534.1 / 587.5, 0.0005);
}

TEST(PinConnection, BoltsUsedAsPins) {
  struct {
    int class_index;
    double f_y;
    double f_u;
    double shear;
    double moment;
    bool note;
  } cases[] = {{5, 640, 800, 271.43, 2.592, false}, {6, 900, 1000, 282.74, 2.147, true}};
  for (const auto& k : cases) {
    BoltedConnection c = Pin_Connection();
    c.options |= kPinIsBolt;
    // The option, not the fastener kind, makes the pin count as a bolt. The class is read from
    // preload_class_index, set by hand because Check_Fastener is not run here.
    c.fastener.preload_class_index = k.class_index;
    c.fastener.material.f_y = k.f_y;
    c.fastener.material.f_u = k.f_u;
    const std::string lines = Printed([&](std::FILE* l) { Check_Pin_Connection(&c, nullptr, l, 2); });
    // The shear factor depends on the class: 0.6 · 706.9 · 800 / 1.25 = 271.43 kN for 8.8, but 0.5
    // · 706.9 · 1000 / 1.25 = 282.74 kN for 10.9.
    EXPECT_NEAR(c.F_v_Rd / 1000.0, k.shear, 0.005);
    // 0.9 · 640 · 4500 mm³ = 2.592 kNm with the plastic modulus, and 0.9 · 900 · 2650.7 mm³ =
    // 2.147 kNm with the elastic one. The class 10.9 note and the line for the plastic modulus
    // therefore exclude each other.
    EXPECT_NEAR(c.M_Rd / 1000.0, k.moment, 0.0005);
    EXPECT_NE(lines.find("F╬\\v,Ed╬r = 100.0 kN"_cp), std::string::npos);
    EXPECT_EQ(lines.find("Festigkeitsklasse 10.9 (HV)") != std::string::npos, k.note);
    EXPECT_EQ(lines.find("W╬\\pl╬r = W╬\\el╬r╬/.╬r16/(3╬/.╬r╔) = 4.50 cm·"_cp) != std::string::npos, !k.note);
  }
}

TEST(PinConnection, GeometryOfTheEyeBars) {
  BoltedConnection a = Pin_Connection();
  a.eye_bar_geometry = 1;
  a.e1 = 60.0;
  a.e2 = 50.0;
  // Eye bar 1: a_min = 100000 / (2 · 20 · 235) + 2 · 31 / 3 = 31.3 mm, and c_min has 31 / 3 as its
  // second term. Eye bar 2 with 50000 N on 12 mm needs 29.5 and 19.2 mm.
  const std::string type_a = Printed([&](std::FILE* l) { Check_Pin_Connection(&a, nullptr, l, 0); });
  for (const char* line : {"a = e╬\\1╬r-0.5╬/.╬rd╬\\0╬r = 44.5 mm  >  a╬\\min╬r = 31.3 mm",
                           "c = e╬\\2╬r-0.5╬/.╬rd╬\\0╬r = 34.5 mm  >  c╬\\min╬r = 21.0 mm",
                           "a╬\\min╬r = 29.5 mm", "c╬\\min╬r = 19.2 mm"})
    EXPECT_NE(type_a.find(Utf8_To_Cp850(line)), std::string::npos) << line << "\n" << Cp850_To_Utf8(type_a);
  EXPECT_EQ(a.status & 0x200, 0);

  // Type B: eye bar 2 of 14 mm (d0,max of that plate, 35 mm), distances with eye bar 1.
  BoltedConnection b = Pin_Connection();
  b.eye_bar_geometry = 2;
  b.e1 = 60.0;
  b.e2 = 40.0;
  // The base thickness of 12 mm would allow a hole of just 2.5 · 12 = 30 mm, less than the 31 mm
  // present; 14 mm allows 35 mm.
  Set_Plate(b.plate2, 14.0);
  const std::string type_b = Printed([&](std::FILE* l) { Check_Pin_Connection(&b, nullptr, l, 1); });
  for (const char* line : {"t╬\\min╬r = 0.7╬/.╬r(F╬\\Ed╬r╬/.╬r└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = 10.2 mm",
                           "d╬\\0,max╬r = 2.5╬/.╬rt = 35.0 mm", "Kontrolle der Abstände s. Augenstab 1",
                           "e╬\\1╬r-e╬\\2╬r = 20.0 mm  >  min (e╬\\1╬r-e╬\\2╬r) = 9.3 mm"})
    EXPECT_NE(type_b.find(Utf8_To_Cp850(line)), std::string::npos) << line << "\n" << Cp850_To_Utf8(type_b);
  EXPECT_EQ(b.status, 0);
  b.e2 = 30.0;  // below 0.5·2.5·d0 = 38.75 mm
  b.status = 0;
  EXPECT_NE(Printed([&](std::FILE* l) { Check_Pin_Connection(&b, nullptr, l, 0); })
                .find("e╬\\2╬r = 30.0 mm  <  min e╬\\2╬r = "_cp),
            std::string::npos);
  // Bit 0x200 marks the failed distance. Bit 0x1 is set along with it, as it is for the unresisted
  // tension in the next test.
  EXPECT_EQ(b.status & 0x201, 0x201);
}

TEST(PinConnection, NothingToCompare) {
  int situation = 0;
  // Still a bolt and not declared a pin, so the check leaves without text.
  BoltedConnection bolt = connection_test::Standard_Connection();
  EXPECT_EQ(Printed([&](std::FILE* l) { Check_Pin_Connection(&bolt, &situation, l, 2); }), "");
  EXPECT_EQ(situation, -1);

  BoltedConnection none = Pin_Connection();
  // Suppressing shear, bearing and bending together leaves nothing to verify, even though the pin
  // is loaded.
  none.options |= kPinNoShear | kPinNoBearing | kPinNoBending;
  EXPECT_EQ(Printed([&](std::FILE* l) { Check_Pin_Connection(&none, &situation, l, 2); }), "");
  EXPECT_EQ(situation, -1);

  BoltedConnection unloaded = Pin_Connection();
  // Without loads the resistances are still calculated and printed, but no utilisation is formed.
  unloaded.with_loads = 0;
  const std::string values = Printed([&](std::FILE* l) { Check_Pin_Connection(&unloaded, &situation, l, 0); });
  EXPECT_EQ(situation, -1);
  EXPECT_EQ(unloaded.U_max, 0.0);
  EXPECT_NE(values.find(" F╬\\v,Rd╬r = 122.15 kN\n"_cp), std::string::npos) << Cp850_To_Utf8(values);

  BoltedConnection no_force = Pin_Connection();
  no_force.F_Ed = 0.0;
  Check_Pin_Connection(&no_force, &situation, nullptr, 1);
  EXPECT_EQ(situation, -1);
  // With loads switched on but a force of 0, the check ends before the shear resistance is
  // calculated.
  EXPECT_EQ(no_force.F_v_Rd, 0.0);

  // A tension on a pin: nothing resists it.
  BoltedConnection tension = Pin_Connection();
  tension.F_t_Ed = 10000.0;
  const std::string lines = Printed([&](std::FILE* l) { Check_Pin_Connection(&tension, &situation, l, 0); });
  EXPECT_EQ(tension.status & 0x81, 0x81);
  // -1 marks a utilisation that cannot be formed, since the tension resistance to divide by is 0.
  EXPECT_EQ(tension.U_max, -1.0);
  EXPECT_NE(lines.find("F╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt"_cp), std::string::npos);
}

}  // namespace
