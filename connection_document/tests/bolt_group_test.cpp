// The elastic bolt group: shares of the forces and of the moment, the chosen bolt, the moment a
// group without polar moment cannot take.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "connection_document/bolt_group.h"
#include "connections/tests/connection_fixture.h"

namespace {

using connection_test::Printed;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Four bolts at (±40, ±40) in the order (−40,−40), (40,−40), (40,40), (−40,40).
const double kY[4] = {-40, 40, 40, -40};
const double kZ[4] = {-40, -40, 40, 40};

TEST(BoltGroup, PropertiesAboutCentroidOriginAndPoint) {
  // The outputs start at -1 so that an expected 0 shows the call has written it.
  double y_s = -1, z_s = -1, A = -1, fz2 = -1, fy2 = -1, I = -1;
  Calc_Bolt_Group_Forces(4, kY, kZ, nullptr, &y_s, &z_s, &A, &fz2, &fy2, &I, 0, 0, 0);
  EXPECT_EQ(y_s, 0.0);
  EXPECT_EQ(A, 4.0);
  // Each bolt adds 40² + 40² = 3200, four of them 12800.
  EXPECT_EQ(I, 12800.0);
  const double shifted[4] = {60, 140, 140, 60};
  // Reference 1 measures from the origin, so the y distances are 60 and 140 instead of 40, while
  // the centroid is still reported at 100. The null pointers show that single outputs may be left
  // out.
  Calc_Bolt_Group_Forces(4, shifted, kZ, nullptr, &y_s, nullptr, nullptr, nullptr, &fy2, &I, 1, 0, 0);
  EXPECT_EQ(y_s, 100.0);
  EXPECT_EQ(fy2, 2 * 3600 + 2 * 19600.0);
  // Reference 2 measures from the given point (60, 0): two bolts lie at distance 0 and two at 80.
  Calc_Bolt_Group_Forces(4, shifted, kZ, nullptr, nullptr, nullptr, nullptr, nullptr, &fy2, nullptr, 2, 60, 0);
  EXPECT_EQ(fy2, 2 * 6400.0);
  // An empty group has to overwrite the 4 and the moment left by the calls above with 0.
  Calc_Bolt_Group_Forces(0, kY, kZ, nullptr, &y_s, &z_s, &A, &fz2, &fy2, &I, 0, 0, 0);
  EXPECT_EQ(A, 0.0);
  EXPECT_EQ(I, 0.0);
}

TEST(BoltGroup, ForcesOfTheFourBoltGroup) {
  double T_y = 0, T_z = 0, residual = -1;
  struct Case {
    const char* what;
    double V_z, M_x, y_F;
    double largest;
  };
  // The shear gives 100 / 4 = 25 kN per bolt. The moment gives 8e6 · 56.57 / 12800 = 35355 N at a
  // bolt's distance from the centroid. The eccentric force makes 10e6 Nmm, which adds 31.25 kN in
  // both directions: hypot(31.25, 25 + 31.25) = 64.35 kN.
  for (const Case& c : {Case{"V_z at the centroid", 100e3, 0, 0, 25e3},
                        Case{"M_x alone", 0, 8e6, 0, 35355.34},
                        Case{"V_z 100 mm beside the centroid", 100e3, 0, 100, 64347.7}}) {
    EXPECT_NEAR(Print_Bolt_Group_Forces(4, kY, kZ, nullptr, 0, c.V_z, c.M_x, c.y_F, 0, -1, 0, &T_y,
                                        &T_z, &residual, nullptr, 0),
                c.largest, 0.05)
        << c.what;
    // A group with a polar moment takes the whole moment, so the starting -1 has to become 0.
    EXPECT_EQ(residual, 0.0) << c.what;
  }
  std::string text = Printed([&](std::FILE* f) {
    Print_Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 100e3, 0, 0, 0, -1, 0, &T_y, &T_z, nullptr, f, 1);
  });
  EXPECT_TRUE(Has(text, "A' = n╬\\x╬r╬/.╬rn╬\\z╬r = 4,  polares"_cp)) << text;
  // The 12800 mm² of the first test, printed in cm².
  EXPECT_TRUE(Has(text, " = 128.00 cm²\n"_cp)) << text;
  EXPECT_TRUE(Has(text, " max T╬\\i╬r = T╬\\1╬r = 25.00 kN  bei 4 Schrauben\n"_cp)) << text;
  text = Printed([&](std::FILE* f) {
    Print_Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 100e3, 0, 100, 0, -1, 0, &T_y, &T_z, nullptr, f, 1);
  });
  EXPECT_TRUE(Has(text, "M╬\\x╬r' = 10.00 kNm\n"_cp)) << text;
  // Bolts 2 and 3 at y = +40 carry the same largest force; the earlier one is named.
  EXPECT_TRUE(Has(text, " = T╬\\2╬r = 64.35 kN"_cp)) << text;
  // The chosen bolt: index 0 stops at the first bolt; an index beyond the group is none.
  EXPECT_NEAR(Print_Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 100e3, 0, 100, 0, 0, 0, &T_y, &T_z,
                                      nullptr, nullptr, 0),
              std::hypot(31.25e3, 25e3 - 31.25e3), 0.01);
  // The components belong to the chosen bolt, not to the most loaded one. At y = -40 the moment's
  // 31.25 kN acts against the shear's 25 kN, which leaves 6.25 kN in z.
  EXPECT_NEAR(T_y, 31.25e3, 0.01);
  EXPECT_NEAR(Print_Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 100e3, 0, 100, 0, 4, 0, &T_y, &T_z,
                                      nullptr, nullptr, 0),
              64347.7, 0.05);
  // Without both outputs the index is ignored.
  EXPECT_NEAR(Print_Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 100e3, 0, 100, 0, 2, 0, nullptr, &T_z,
                                      nullptr, nullptr, 0),
              64347.7, 0.05);
  text = Printed([&](std::FILE* f) {
    Print_Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 100e3, 0, 0, 0, 1, 0, &T_y, &T_z, nullptr, f, 0);
  });
  // The index counts from 0, the printed number from 1: index 1 is Punkt 2.
  EXPECT_TRUE(Has(text, " Punkt 2: ╬ty╬\\2╬r' = 40.0 mm ╬tz╬\\2╬r' = -40.0 mm ╬tT╬\\2╬r = T╬\\z,2╬r = 25.00 kN\n"_cp))
      << text;
}

TEST(BoltGroup, AGroupWithoutPolarMomentLeavesTheMoment) {
  // A single bolt at its own centroid has no distance to it, so the polar moment is 0 and no bolt
  // force can balance a moment.
  const double y[1] = {0}, z[1] = {0};
  double T_y = 0, T_z = 0, residual = 0;
  // V_z 10 kN 50 mm beside the bolt: T 10 kN and 0.5 kNm left over, with the violet note.
  std::string text = Printed([&](std::FILE* f) {
    EXPECT_NEAR(Print_Bolt_Group_Forces(1, y, z, nullptr, 0, 10e3, 0, 50, 0, -1, 0, &T_y, &T_z,
                                        &residual, f, 1),
                10e3, 1e-9);
  });
  // 10 kN times 50 mm is 0.5e6 Nmm. The returned force stays at the plain shear of 10 kN.
  EXPECT_NEAR(residual, 0.5e6, 1e-6);
  EXPECT_TRUE(Has(text, "Das Exzentrizitätsmoment M' = 0.50 kNm kann nicht aufgenommen werden"_cp)) << text;
  // M_x 5 kNm on one bolt: all of it is left over.
  text = Printed([&](std::FILE* f) {
    Print_Bolt_Group_Forces(1, y, z, nullptr, 0, 0, 5e6, 0, 0, -1, 0, &T_y, &T_z, &residual, f, 1);
  });
  EXPECT_NEAR(residual, 5e6, 1e-6);
  EXPECT_TRUE(Has(text, "M' = 5.00 kNm")) << text;
  // An applied moment has to bring this wording; the eccentricity moment above is checked for
  // another.
  EXPECT_TRUE(Has(text, "nicht ermittelbar")) << text;
}

TEST(BoltGroup, ShareFactorsAndModes) {
  // Factors of 0 take every bolt out of the sharing, so the result is 0 in spite of the 100 kN.
  const double none[4] = {0, 0, 0, 0};
  double T_y = 0, T_z = 0;
  EXPECT_EQ(Print_Bolt_Group_Forces(4, kY, kZ, none, 0, 100e3, 0, 0, 0, -1, 0, &T_y, &T_z, nullptr,
                                    nullptr, 0),
            0.0);
  // Mode 1: the moment by the spread in y only; T_y takes no moment part.
  Print_Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 0, 8e6, 0, 0, 1, 1, &T_y, &T_z, nullptr, nullptr, 0);
  EXPECT_EQ(T_y, 0.0);
  // Only the y distances count: 4 · 40² = 6400, so the bolt gets 50 kN, twice the 25 kN that the
  // polar 12800 would give.
  EXPECT_NEAR(T_z, 8e6 * 40 / 6400, 1e-6);
  // So small a moment has to count as none: the comparison is exact, and sharing it out would
  // leave about 2e-6 N.
  EXPECT_EQ(Print_Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 0, 0.0005, 0, 0, -1, 0, &T_y, &T_z,
                                    nullptr, nullptr, 0),
            0.0);
}

}  // namespace
