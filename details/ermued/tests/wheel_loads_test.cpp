/*
 * Checks four crane girder calculations: the load length under a rail, the flange length that
 * carries a wheel on the bottom flange, the web bending from an eccentric wheel, and the local
 * bottom flange stresses. The value tests pass a null stream and level 0, so they look at numbers
 * alone, in mm, N and N/mm². The print tests run the same functions on a stream at several levels
 * and compare the text with a golden file. Every test builds its own girders and runways, so no
 * state passes between tests. Unusable input shows up as a length of -1, a result of 1 or stresses
 * of zero.
 */
#include "details/ermued/wheel_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/rail_tables.h"
#include "details/ermued/tests/print_levels.h"
#include "sections/tests/profile_fixtures.h"
#include "testing/golden.h"

namespace {

using crane_runway_test::Printed;
using crane_runway_test::Printed_At_Levels;
using sections_test::Rolled;
using sections_test::Test_Profile;
using sections_test::Welded;
using testing_support::Matches_Golden_File;

// The search compares bytes, so the part must be encoded like the printed text; callers pass
// literals with special characters through _cp.
bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// A rail A65 (new) with the given connection, fixing and pad.
CraneRunway A65(int connection, int fixing, int pad) {
  // Rail form, size and wear must be set before Calc_Rail_Section_Values, which works on the
  // record as it stands. Connection, fixing and pad are filled in afterwards and so play no part
  // in the section values.
  CraneRunway r;
  Init_Crane_Runway(&r);
  r.rail_kind = kRailFormA;
  r.rail_size = 2;
  r.wear = 0;
  Calc_Rail_Section_Values(&r);
  r.connection = connection;
  r.fixing = fixing;
  r.rail_pad = pad;
  return r;
}

TEST(RailEffectiveLength, ByConnection) {
  // Test_Profile takes height and web thickness, then width and thickness of the top flange, then
  // those of the bottom flange. Only the top flange differs between wide and narrow, as that is
  // where the rail sits.
  const ProfileRecord wide = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 20), 5, 5);
  const ProfileRecord narrow = Welded(Test_Profile(kIProfile, 800, 10, 200, 20, 300, 20), 5, 5);
  ProfileRecord heb = Rolled(Test_Profile(kHProfile, 390, 11, 300, 19, 300, 19), 27, 0);
  CraneRunway flat;
  Init_Crane_Runway(&flat);
  Set_Crane_Runway_Defaults(&flat);  // flat bar 50 × 30, 25 % wear, shear-fixed
  struct Case {
    const char* what;
    const ProfileRecord* girder;
    CraneRunway runway;
    double l_eff;
  };
  // A floating rail gives 3.25·∛((I_rail + I_f,eff)/t_w). For the wide flange I_f,eff = 270·20³/12
  // = 18 cm⁴, so 3.25·∛(340 cm⁴/10 mm) = 226.8. A pad held by clamps raises the factor to 4.25,
  // hence 296.6; a pad with the other fixing does not. An unknown connection gets the plain
  // floating value even with pad and clamps set.
  const Case cases[] = {
      {"floating without pad", &wide, A65(kRailFloating, 0, 0), 226.8},
      {"floating on a pad with clamps", &wide, A65(kRailFloating, 0, 1), 296.6},
      {"floating on a pad, other fixing", &wide, A65(kRailFloating, 1, 1), 226.8},
      {"shear-fixed", &wide, A65(kRailShearFixed, 1, 0), 320.1},
      {"unknown connection", &wide, A65(5, 0, 1), 226.8},
      {"flat bar, shear-fixed", &heb, flat, 107.1},
      // b_eff 270 limited to the flange width 200: I_f,eff = 13.33 cm⁴.
      {"narrow flange", &narrow, A65(kRailFloating, 0, 0),
       3.25 * std::cbrt((322.0e4 + 200.0 * 8000.0 / 12.0) / 10.0)},
  };
  for (const Case& c : cases) {
    // The tolerance of 0.05 is far below the 1 mm between the wide and the narrow flange (226.8
    // against 225.8), so a missing width limit would show.
    EXPECT_NEAR(Calc_Rail_Effective_Length(c.girder, &c.runway, nullptr, 0), c.l_eff, 0.05)
        << c.what;
  }
  const CraneRunway floating = A65(kRailFloating, 0, 0);
  // The returned length is dropped here; only the text of level 2 matters, which must show the
  // limited width 200 and the inertia that follows from it.
  const std::string narrow_print =
      Printed([&](std::FILE* l) { Calc_Rail_Effective_Length(&narrow, &floating, l, 2); });
  EXPECT_TRUE(Contains(narrow_print, "= 200.0 mm  ¾ b╬\\fo╬r\n"_cp));
  EXPECT_TRUE(Contains(narrow_print, "I╬\\f,eff╬r = b╬\\eff╬r╬/.╬rt╬\\fo╬r·/12 = 13.33 cm"_cp));
}

TEST(RailEffectiveLength, PrintByLevel) {
  const ProfileRecord girder = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 20), 5, 5);
  const CraneRunway fixed = A65(kRailShearFixed, 1, 0);
  const CraneRunway floating = A65(kRailFloating, 0, 1);
  const std::string text = Printed_At_Levels([&](std::FILE* l, int level) {
    Calc_Rail_Effective_Length(&girder, &fixed, l, level);
    Calc_Rail_Effective_Length(&girder, &floating, l, level);
  });
  // The golden file holds the output of both calls at the levels run, so a change to the wording,
  // the call order or the inputs needs a matching change there.
  EXPECT_TRUE(Matches_Golden_File(text, "tests/golden/rail_effective_length.txt"));
}

// The rolled girder b_fu 300, t_w 11, r 27 with the wheel at n = 30: m + n = 122.9, m = 92.9.
ProfileRecord Rolled_Girder() {
  // From the web face to the wheel's far measure: m + n = (300 - 11)/2 - 0.8·27 = 122.9. The tests
  // below repeat this number as mn, so it must change with the profile.
  return Rolled(Test_Profile(kHProfile, 390, 11, 300, 19, 300, 19), 27, 0);
}

TEST(WheelEffectiveLength, ByPosition) {
  const ProfileRecord g = Rolled_Girder();
  const double mn = 122.9;
  struct Case {
    int position;
    double x_w, x_e, l_eff;
  };
  // Away from the ends the length is 2√2(m+n) + x_w/2, capped at 4√2(m+n) = 695.2: x_w 400 gives
  // 347.6 + 200 = 547.6. At a supported end with x_w 3000 it is 347.6 + x_e + 2(m+n)²/x_e = 347.6
  // + 100 + 302.1 = 749.7, so x_e = 0 has no result and yields -1. Positions outside the known
  // ones yield -1 too.
  const Case cases[] = {
      {kWheelAtUnsupportedEnd, 0, 0, 245.8},
      {kWheelAwayFromEnds, 0, 0, 2 * std::sqrt(2.0) * mn},  // half the single-wheel value
      {kWheelAwayFromEnds, 400, 0, 547.6},
      {kWheelAwayFromEnds, 3000, 0, 695.2},
      {kWheelAtSupportedEnd, 3000, 100, 749.7},
      {kWheelAtSupportedEnd, 300, 100, 524.9},
      {kWheelAtSupportedEnd, 300, 0, -1},
      // At a buffer the limit for wide axle distances stays at 2√2(m+n) + x_e (the unlimited
      // formula gives 625.7).
      {kWheelAtBuffer, 3000, 100, 447.6},
      {kWheelAtBuffer, 300, 100, 273.8},
      {kWheelAtBuffer, 3000, 347.5, 695.1},
      // Beyond the end region (2√2(m+n) = 347.6) the wheel counts as away from the ends.
      {kWheelAtBuffer, 3000, 347.7, 695.2},
      {kWheelAtBuffer, 3000, 0, -1},
      {kWheelAtBuffer, 400, 360, 547.6},
      {4, 3000, 100, -1},
      {-1, 3000, 100, -1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Calc_Wheel_Effective_Length(&g, c.position, 30, c.x_w, c.x_e, nullptr, 0), c.l_eff,
                0.05)
        << "position " << c.position << ", x_w " << c.x_w << ", x_e " << c.x_e;
  }
}

TEST(WheelEffectiveLength, BufferLimitIsContinuousAndNeverAboveTheWideFormula) {
  const ProfileRecord g = Rolled_Girder();
  const double mn = 122.9;
  const double x_e = 100.0;
  // With x_e = 100 the threshold is 100 + 347.6 = 447.6. There the wide formula gives 173.8 +
  // (447.6 + 100)/2 = 447.6 as well, so the two limits meet without a jump.
  const double threshold = x_e + 2 * std::sqrt(2.0) * mn;
  // Just above the threshold the limit equals the wide formula's value there.
  const double above = Calc_Wheel_Effective_Length(&g, kWheelAtBuffer, 30, threshold + 0.1, x_e,
                                                   nullptr, 0);
  EXPECT_NEAR(above, std::sqrt(2.0) * mn + (threshold + x_e) / 2.0, 0.1);
  // From the threshold on the length must no longer grow with x_w: at 1.0e5 the wide formula would
  // allow about 50 224, yet the result stays at 447.6.
  for (double x_w : {threshold, 1000.0, 1.0e5}) {
    const double l = Calc_Wheel_Effective_Length(&g, kWheelAtBuffer, 30, x_w, x_e, nullptr, 0);
    EXPECT_LE(l, std::sqrt(2.0) * mn + (x_w + x_e) / 2.0 + 1e-9) << x_w;
    EXPECT_NEAR(l, threshold, 0.05) << x_w;
  }
}

TEST(WheelEffectiveLength, UnusableGeometry) {
  // A welded flange measures from √2·a; a flange no wider than web and welds has no formula.
  const ProfileRecord welded = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 20), 5, 5);
  EXPECT_NEAR(Calc_Wheel_Effective_Length(&welded, kWheelAtUnsupportedEnd, 30, 0, 0, nullptr, 0),
              2.0 * (145.0 - 0.8 * std::sqrt(2.0) * 5.0), 1e-9);
  // Here (12 - 10)/2 = 1 mm of outstand is less than the 5.7 mm taken off for the weld, so m + n
  // is negative.
  const ProfileRecord slim = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 12, 20), 5, 5);
  EXPECT_EQ(Calc_Wheel_Effective_Length(&slim, kWheelAtUnsupportedEnd, 0, 0, 0, nullptr, 0), -1);
  // The wheel at the web corner (m = 0) at a buffer.
  const ProfileRecord g = Rolled_Girder();
  // n exceeds m + n by 0.0005, which leaves m just below zero. The buffer formula divides x_e by
  // m, so this has to end in -1 and not in a huge or negative length.
  EXPECT_EQ(Calc_Wheel_Effective_Length(&g, kWheelAtBuffer, 122.9 + 0.0005, 3000, 100, nullptr, 0),
            -1);
}

TEST(WheelEffectiveLength, PrintByLevel) {
  const ProfileRecord g = Rolled_Girder();
  const std::string text = Printed_At_Levels([&](std::FILE* l, int level) {
    Calc_Wheel_Effective_Length(&g, kWheelAtUnsupportedEnd, 30, 0, 0, l, level);
    Calc_Wheel_Effective_Length(&g, kWheelAwayFromEnds, 30, 400, 0, l, level);
    Calc_Wheel_Effective_Length(&g, kWheelAwayFromEnds, 30, 3000, 0, l, level);
    Calc_Wheel_Effective_Length(&g, kWheelAtBuffer, 30, 3000, 100, l, level);
    Calc_Wheel_Effective_Length(&g, kWheelAtBuffer, 30, 300, 100, l, level);
    // x_e = 347.7 lies just past the end region of 347.6, so this call prints the path of a buffer
    // wheel treated as away from the ends.
    Calc_Wheel_Effective_Length(&g, kWheelAtBuffer, 30, 3000, 347.7, l, level);
    Calc_Wheel_Effective_Length(&g, kWheelAtSupportedEnd, 30, 3000, 320, l, level);
    Calc_Wheel_Effective_Length(&g, kWheelAtSupportedEnd, 30, 300, 320, l, level);
  });
  EXPECT_TRUE(Matches_Golden_File(text, "tests/golden/wheel_effective_length.txt"));
}

// h 800, flanges 300 × 20, t_w 10, a 2000, F 200 kN, floating rail: I_T 80 cm⁴, η 1.182.
TEST(WebBendingStress, Values) {
  const ProfileRecord g = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 20), 5, 5);
  const CraneRunway floating = A65(kRailFloating, 0, 0);
  const CraneRunway fixed = A65(kRailShearFixed, 1, 0);
  struct Case {
    const char* what;
    double e_y, a, F;
    const CraneRunway* runway;
    double sigma;
    int failed;  // the result: 1 when σ_T cannot be determined
  };
  // The stress is proportional to e_y, so 5 mm gives 146.9·5/25 = 29.4, and the sign follows e_y.
  // Below t_w/2 = 5 it is zero. With a = 400, β = π·760/400 = 5.97 is over the limit of 5; that
  // counts as a valid zero, while a = 0 is a failure.
  const Case cases[] = {
      {"eccentric", 25, 2000, 200e3, &floating, 146.9, 0},
      {"eccentricity t_w/2 counts", 5, 2000, 200e3, &floating, 29.4, 0},
      {"eccentricity within the web", 4.998, 2000, 200e3, &floating, 0, 0},
      {"negative eccentricity", -25, 2000, 200e3, &floating, -146.9, 0},
      {"a small negative σ_T is a value", -5, 2000, 200e3, &floating, -29.4, 0},
      {"no load", 25, 2000, 0.1, &floating, 0, 0},
      {"no stiffener spacing", 25, 0, 200e3, &floating, 0, 1},
      {"no stiffener spacing, negative eccentricity", -25, 0, 200e3, &floating, 0, 1},
      {"stiffeners too close (β ≥ 5)", 25, 400, 200e3, &floating, 0, 0},
  };
  for (const Case& c : cases) {
    // The start value 99 shows that sigma is written in every case, including those that fail or
    // end in zero.
    double sigma = 99.0;
    EXPECT_EQ(Calc_Web_Bending_Stress(&g, c.e_y, c.a, c.F, c.runway, nullptr, 0, &sigma), c.failed)
        << c.what;
    EXPECT_NEAR(sigma, c.sigma, 0.05) << c.what;
  }
  // The rail's torsion constant counts only when it is shear-fixed: a stiffer flange.
  double with_rail = 0.0;
  EXPECT_EQ(Calc_Web_Bending_Stress(&g, 25, 2000, 200e3, &fixed, nullptr, 0, &with_rail), 0);
  EXPECT_LT(with_rail, 146.8);
  // The lower bound keeps a zero from passing as a reduced stress.
  EXPECT_GT(with_rail, 0.0);
  // A top flange without thickness cannot be evaluated.
  const ProfileRecord thin = Welded(Test_Profile(kIProfile, 800, 10, 300, 0, 300, 20), 5, 5);
  double sigma = 99.0;
  EXPECT_EQ(Calc_Web_Bending_Stress(&thin, 25, 2000, 200e3, &floating, nullptr, 0, &sigma), 1);
  EXPECT_EQ(sigma, 0.0);
}

TEST(WebBendingStress, PrintByLevel) {
  const ProfileRecord g = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 20), 5, 5);
  const CraneRunway floating = A65(kRailFloating, 0, 0);
  const std::string text = Printed_At_Levels([&](std::FILE* l, int level) {
    double sigma = 0.0;
    Calc_Web_Bending_Stress(&g, 25, 2000, 200e3, &floating, l, level, &sigma);
    if (level == 1) Qlt_Printf(l, "\n");  // the short form leaves its line open
    Calc_Web_Bending_Stress(&g, 25, 0, 200e3, &floating, l, level, &sigma);
  });
  EXPECT_TRUE(Matches_Golden_File(text, "tests/golden/web_bending_stress.txt"));
}

// μ = 0.5: b_fu 300, t_w 10, n 72.5; F 100 kN on t_fu 20.
TEST(BottomFlangeStresses, Values) {
  const ProfileRecord g = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 20), 5, 5);
  struct Case {
    const char* what;
    double n, a_R, F;
    int unreinforced;
    double ux[3], uy[3];
  };
  // The stresses are coefficients times F/t_fu² = 100 000/20² = 250. An axle distance of 450 is
  // exactly 1.5·300 and still counts as a single wheel. An unreinforced end replaces all three
  // σ_uy by one value and leaves σ_ux alone.
  const Case cases[] = {
      {"single wheel", 72.5, 450, 100e3, 0, {107.1, 371.3, 21.2}, {-230.6, 323.3, 0}},
      {"unreinforced end", 72.5, 450, 100e3, 1, {107.1, 371.3, 21.2}, {909.4, 909.4, 909.4}},
      {"no load", 72.5, 0, 0.05, 0, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    double ux[3] = {9, 9, 9}, uy[3] = {9, 9, 9};
    Calc_Bottom_Flange_Stresses(&g, c.n, c.a_R, c.F, c.unreinforced, ux, uy, nullptr, 0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(ux[i], c.ux[i], 0.06) << c.what << " σ_ux(" << i << ")";
      EXPECT_NEAR(uy[i], c.uy[i], 0.06) << c.what << " σ_uy(" << i << ")";
    }
  }
  // Two wheels closer than 1.5·b_fu, or no axle distance: the stresses are doubled.
  double single_x[3], single_y[3];
  Calc_Bottom_Flange_Stresses(&g, 72.5, 450, 100e3, 0, single_x, single_y, nullptr, 0);
  for (double a_R : {449.0, 0.0}) {
    double ux[3], uy[3];
    Calc_Bottom_Flange_Stresses(&g, 72.5, a_R, 100e3, 0, ux, uy, nullptr, 0);
    for (int i = 0; i < 3; ++i) {
      // Doubling is exact in binary floating point, so equality can be tested without a tolerance.
      EXPECT_EQ(ux[i], 2 * single_x[i]) << a_R;
      EXPECT_EQ(uy[i], 2 * single_y[i]) << a_R;
    }
  }
  // μ = 0, F 10 kN on t_fu 10: c_x0 = 0.198, σ_uy(1) = 0.
  const ProfileRecord thin = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 10), 5, 5);
  double ux[3], uy[3];
  // n = 0 gives μ = 0, and an axle distance of 1000 avoids the doubling: 0.198·10 000/10² = 19.8.
  Calc_Bottom_Flange_Stresses(&thin, 0, 1000, 10e3, 0, ux, uy, nullptr, 0);
  EXPECT_NEAR(ux[0], 19.8, 1e-9);
  EXPECT_NEAR(uy[1], 0.0, 1e-9);
  // A flange without thickness gives no stresses (and no division).
  const ProfileRecord none = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 0), 5, 5);
  Calc_Bottom_Flange_Stresses(&none, 72.5, 0, 100e3, 0, ux, uy, nullptr, 0);
  EXPECT_EQ(ux[1], 0.0);
}

TEST(BottomFlangeStresses, PrintByLevel) {
  const ProfileRecord g = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 20), 5, 5);
  const std::string text = Printed_At_Levels([&](std::FILE* l, int level) {
    double ux[3], uy[3];
    // An axle distance of 300 is below 450, so the first call prints the doubled case; the second
    // combines a missing axle distance with an unreinforced end.
    Calc_Bottom_Flange_Stresses(&g, 72.5, 300, 100e3, 0, ux, uy, l, level);
    Calc_Bottom_Flange_Stresses(&g, 72.5, 0, 100e3, 1, ux, uy, l, level);
  });
  EXPECT_TRUE(Matches_Golden_File(text, "tests/golden/bottom_flange_stresses.txt"));
}

}  // namespace
