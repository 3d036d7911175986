/*
 * Compares shear, bearing and tension resistances with values worked out by hand, then the
 * derivation text that the same calls write. The calculations leave their results in newtons in
 * the connection and return a status, so two small helpers call them without a print list, require
 * status 0 and convert to kN. A table of small changes to one standard connection covers the
 * resistance rules. Separate tests take the fasteners that need more set-up, the exact print lines
 * and the refusals.
 */
#include "connections/bolt_resistances.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "connections/tests/connection_fixture.h"

namespace {

using connection_test::Connection_With_Distances;
using connection_test::Printed;
using connection_test::Standard_Connection;

double Shear_kN(BoltedConnection& c) {
  EXPECT_EQ(Calc_Shear_Resistance(&c, nullptr, 0), 0);
  return c.F_v_Rd / 1000.0;
}

// The plate number goes to the calculation and also selects the field read back, so the two must
// stay in step; a number other than 2 reads plate 1.
double Bearing_kN(BoltedConnection& c, int plate = 1) {
  EXPECT_EQ(Calc_Bearing_Resistance(&c, nullptr, 0, plate), 0);
  return (plate == 2 ? c.F_b_Rd_2 : c.F_b_Rd_1) / 1000.0;
}

struct Case {
  const char* what;
  std::function<void(BoltedConnection&)> set;
  // Zero is a real expectation (no resistance) and is compared; a negative number is needed to
  // skip the value.
  double shear;    // kN, or negative: not looked at
  double bearing;  // kN of plate 1, or negative
};

TEST(BoltResistances, ShearAndBearingOfTheTableCases) {
  // The base values follow from M20, 8.8, t 10: shear 0.6 × 800 × 314.16 / 1250 = 120.64 kN,
  // bearing 360 × 20 × 10 / 1250 = 57.60 kN times k_m alpha_b, here 2.118 × 0.606. A transverse
  // slot takes 0.6 of that; without distances the product is 2.5. A 10 mm filler gives 9 × 20 / (8
  // × 20 + 3 × 10) = 0.947, while at 5 mm the same quotient would exceed 1. A joint of 400 mm
  // gives 1 - (400 - 15 × 20) / (200 × 20) = 0.975.
  const Case cases[] = {
      {"shank, distances", [](BoltedConnection&) {}, 120.64, 73.94},
      {"thread", [](BoltedConnection& c) { c.options |= kThreadInShearPlane; }, 94.08, -1},
      {"thread, class 4.8 with the same f_ub",
       [](BoltedConnection& c) {
         c.options |= kThreadInShearPlane;
         // f_ub stays at 800, so the drop from 0.6 to 0.5 (94.08 to 78.40 kN) shows that the shear
         // factor follows this index and not the strength.
         c.fastener.preload_class_index = 1;
       },
       78.40, -1},
      {"oversize hole d0 24 (bearing 57.60 x 0.8)",
       [](BoltedConnection& c) {
         c.fastener.kind_of_hole = kHoleOversize;
         // With d0 = 24, k_m = 2.8 × 30 / 24 - 1.7 = 1.8 and alpha_b = 40 / 72. Their product is
         // 1.0, which leaves the 0.8 of the oversize hole as the visible factor.
         c.fastener.large_clearance = 4.0;
       },
       0.0, 46.08},
      {"slot transverse to the force", [](BoltedConnection& c) { c.fastener.kind_of_hole = kHoleShortSlotTransverse; },
       -1, 44.37},
      {"slot in the direction of the force", [](BoltedConnection& c) { c.fastener.kind_of_hole = kHoleShortSlotInLine; },
       0.0, 0.0},
      {"no distances", [](BoltedConnection& c) { c.e1 = c.e2 = c.p1 = c.p2 = 0.0; }, -1, 144.00},
      {"single lap, one row: k_m alpha_b 2.27 limited to 1.5",
       [](BoltedConnection& c) {
         c.options |= kSingleLapOneRow;
         c.p1 = c.p2 = 0.0;
         c.e1 = 60.0;
         c.e2 = 40.0;
       },
       -1, 86.40},
      {"single lap, one row, below 1.5",
       [](BoltedConnection& c) {
         c.options |= kSingleLapOneRow;
         c.p1 = c.p2 = 0.0;
         // k_m alpha_b = 2.118 × 30 / 66 = 0.963 stays under the limit, so the result is 57.60 ×
         // 0.963.
         c.e1 = c.e2 = 30.0;
       },
       -1, 55.46},
      {"filler 10 mm", [](BoltedConnection& c) { c.filler = 1; c.filler_thickness = 10.0; }, 114.29, 70.05},
      {"filler 5 mm: no reduction", [](BoltedConnection& c) { c.filler = 1; c.filler_thickness = 5.0; }, 120.64, 73.94},
      {"long joint L_j 400", [](BoltedConnection& c) { c.joint_length = 400.0; }, 0.975 * 120.64, 0.975 * 73.94},
      {"anchor bolt of f_yb 500, thread in the shear plane (alpha_v 0.290)",
       [](BoltedConnection& c) {
         c.fastener.kind = kFastenerAnchorBolt;
         // The shear factor is derived from this value: 0.44 - 0.0003 × 500 = 0.290.
         c.fastener.f_yb = 500.0;
         c.fastener.f_ub = 525.0;
         c.options |= kThreadInShearPlane;
       },
       0.290 * 525 * 245 / 1250, -1},
      {"rivet d0 21, f_ur 370",
       [](BoltedConnection& c) {
         c.fastener.kind = kFastenerRivet;
         c.fastener.bore_diameter = 21.0;
         c.fastener.material.f_u = 370.0;
         // With d at 0 the area has to come from the hole: 0.6 × 370 × 346.36 / 1250 = 61.51.
         c.fastener.d = 0.0;
       },
       61.51, -1},
      {"partial factor 0", [](BoltedConnection& c) {
         // Static, because the connection still points to it after this function has returned.
         // Zero factors give zero resistances with status 0, whereas a null pointer to the factors
         // gives status 1.
         static SafetyFactors none;
         Clear_Safety_Factors(&none);
         c.safety_factors = &none;
       },
       0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoltedConnection connection = Connection_With_Distances();
    c.set(connection);
    if (c.shear >= 0) {
      EXPECT_NEAR(Shear_kN(connection), c.shear, 0.005);
    }
    if (c.bearing >= 0) {
      EXPECT_NEAR(Bearing_kN(connection), c.bearing, 0.005);
    }
  }
}

TEST(BoltResistances, RivetFillerPinStainlessAndM12) {
  // A rivet record without d takes its hole as the diameter of the filler factor.
  BoltedConnection rivet = Connection_With_Distances();
  rivet.fastener.kind = kFastenerRivet;
  rivet.fastener.d = 0.0;
  rivet.fastener.bore_diameter = 21.0;
  rivet.fastener.material.f_u = 370.0;
  rivet.filler = 1;
  rivet.filler_thickness = 10.0;
  // The filler factor is 189 / 198 = 0.955; the wider tolerance absorbs the rounding of 61.51.
  EXPECT_NEAR(Shear_kN(rivet), 61.51 * 9 * 21 / (8 * 21 + 30.0), 0.01);

  BoltedConnection pin = Standard_Connection();
  pin.fastener.kind = kFastenerPin;
  pin.fastener.pin_diameter = 30.0;
  pin.fastener.material.f_y = 235.0;
  connection_test::Set_Plate(pin.plate1, 20.0);
  // 1.5 × 20 × 30 × 235 = 211500 N: the bearing of a pin rests on f_y of the plate, which is why
  // f_y is set above.
  EXPECT_NEAR(Bearing_kN(pin), 211.50, 0.005);

  // Stainless class 70 on a plate of f_y 230, f_u 540: f_u = min(540, 115 + 324) = 439.
  BoltedConnection stainless = Connection_With_Distances();
  stainless.fastener.class_index = 8;
  stainless.fastener.f_ub = 700.0;
  stainless.plate1.material.f_y = 230.0;
  stainless.plate1.material.f_u = 540.0;
  const std::string lines = Printed([&](std::FILE* l) { Calc_Bearing_Resistance(&stainless, l, 2, 1); });
  EXPECT_NE(lines.find("= 439.0 N/mm² ¾ f╬\\u╬r  (Edelstahl)"_cp), std::string::npos) << lines;
  // 700 / 439 = 1.59, so the reduced plate strength enters this ratio too.
  EXPECT_NE(lines.find("f╬\\ub╬r/f╬\\u╬r = 1.59"_cp), std::string::npos) << lines;

  // M12 8.8 with 2 mm clearance: 43.43 kN × 0.85, printed with the factor "0.8".
  BoltedConnection m12 = Standard_Connection();
  m12.fastener.size_index = 4;
  m12.fastener.two_mm_clearance = 1;
  // The dimensions have to be derived anew after the change of size, before the shank area of
  // 113.10 mm² can be expected below.
  Check_Fastener(&m12.fastener, nullptr, 0);
  double factor = 0.0;
  EXPECT_EQ(Is_M12_Two_Mm_Clearance(&m12.fastener, &factor), 1);
  EXPECT_EQ(factor, 0.85);
  EXPECT_NEAR(Shear_kN(m12), 0.85 * 0.6 * 800 * 113.0973 / 1250, 0.0005);
  // The product is formed with 0.85; 0.8 × 43.43 would be 34.74, so the line can't be recalculated
  // from its printed factor.
  EXPECT_NE(Printed([&](std::FILE* l) { Calc_Shear_Resistance(&m12, l, 1); })
                .find(" M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  "
                      "F╬\\v,Rd╬r = 0.8╬/.╬r43.43 = 36.91 kN\n"_cp),
            std::string::npos);
  m12.fastener.preload_class_index = 0;  // 4.6: no reduction
  // The factor still holds 0.85 from the call above, so this also shows that it is overwritten
  // when no reduction applies.
  EXPECT_EQ(Is_M12_Two_Mm_Clearance(&m12.fastener, &factor), 0);
  EXPECT_EQ(factor, 1.0);
}

TEST(BoltResistances, DerivationLinesAndTension) {
  BoltedConnection c = Connection_With_Distances();
  // Three calls write to one print list, which fixes the wording of the lines and their order.
  EXPECT_EQ(Printed([&](std::FILE* l) {
              Calc_Shear_Resistance(&c, l, 1);
              Calc_Bearing_Resistance(&c, l, 1, 2);
              Calc_Tension_Resistance(&c, l, 1);
            }),
            " Abschertragfähigkeit F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 120.64 kN,  "
            "║╬\\v╬r = 0.60\n"
            " Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / "
            "└╬\\M2╬r = 73.94 kN,  k╬\\m╬r = 2.12,  ║╬\\b╬r = 0.61\n"
            " Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / "
            "└╬\\M2╬r = 141.12 kN,  k╬\\2╬r = 0.90\n"_cp);
  EXPECT_NEAR(c.F_t_Rd, 141120.0, 0.01);
  EXPECT_EQ(Printed([&](std::FILE* l) { Calc_Shear_Resistance(&c, l, 0); }), "");

  // Injection bolts and pins have no tension resistance here; without factors nothing is done.
  c.fastener.kind = kFastenerPin;
  // A marker value: status 0 with 5.0 still in place shows that the field is left alone, not set
  // to zero.
  c.F_t_Rd = 5.0;
  EXPECT_EQ(Calc_Tension_Resistance(&c, nullptr, 1), 0);
  EXPECT_EQ(c.F_t_Rd, 5.0);
  c.fastener.kind = kFastenerBolt;
  c.safety_factors = nullptr;
  EXPECT_EQ(Calc_Tension_Resistance(&c, nullptr, 1), 1);
  EXPECT_EQ(Calc_Shear_Resistance(&c, nullptr, 1), 1);
  EXPECT_EQ(Calc_Bearing_Resistance(&c, nullptr, 1, 1), 1);
  EXPECT_EQ(Calc_Shear_Resistance(nullptr, nullptr, 1), 1);
}

}  // namespace
