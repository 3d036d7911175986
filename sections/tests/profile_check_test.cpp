#include "sections/profile_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "sections/tests/message_capture.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"

namespace {

using sections_test::MemoryList;

ProfileRecord Profile(int source, int type, double h, double t_w, double b_fo, double t_fo,
                      double b_fu = 0, double t_fu = 0, const char* name = "") {
  ProfileRecord p = sections_test::Test_Profile(type, h, t_w, b_fo, t_fo, b_fu, t_fu);
  p.source = source;
  std::strcpy(p.name, name);
  return p;
}

ProfileRecord Welded_I(double a_o, double a_u) {
  return sections_test::Welded(
      Profile(kProfileParametric, kIProfile, 1000, 12, 300, 20, 250, 25), a_o, a_u);
}

using ProfileCheck = sections_test::PrintListTest;

// A fillet weld keeps the throat it was given, also below 3 mm or beyond the web (the input
// check refuses those, naming the bound); a butt weld takes half the web.
TEST_F(ProfileCheck, WeldThroatsStayAsGiven) {
  ProfileRecord small = Welded_I(2, 2);
  EXPECT_EQ(Check_Profile(&small, list.file(), 0, ""), 0);
  EXPECT_DOUBLE_EQ(small.a_o, 2.0);
  EXPECT_DOUBLE_EQ(small.a_u, 2.0);
  EXPECT_EQ(Text().find("Nahtdicke"), std::string::npos);

  ProfileRecord large = Welded_I(20, 0);
  EXPECT_EQ(Check_Profile(&large, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(large.a_o, 20.0);
  EXPECT_DOUBLE_EQ(large.a_u, 0.0);  // no throat stays none

  ProfileRecord through = Welded_I(5, 5);
  through.full_penetration_top = 1;
  EXPECT_EQ(Check_Profile(&through, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(through.a_o, 6.0);
  EXPECT_DOUBLE_EQ(through.a_u, 5.0);

  // A rolled I-profile keeps no toe radii, and its bottom radius is the top one.
  ProfileRecord rolled = Profile(kProfileParametric, kHProfile, 390, 11, 300, 19, 300, 19);
  rolled.rolled = 1;
  rolled.r = 27;
  rolled.r_bottom = 5;
  rolled.r_2 = rolled.r_2_bottom = 4;
  rolled.a_o = rolled.a_u = 2;
  EXPECT_EQ(Check_Profile(&rolled, nullptr, 0, ""), 0);
  EXPECT_EQ(rolled.r_2, 0.0);
  EXPECT_EQ(rolled.r_2_bottom, 0.0);
  EXPECT_EQ(rolled.r_bottom, 27.0);
  EXPECT_DOUBLE_EQ(rolled.a_o, 2.0);  // rolled profiles have no welds to adjust
  EXPECT_EQ(rolled.symmetric, 1);
}

TEST_F(ProfileCheck, RulesThatFailTheDescription) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    ProfileRecord profile;
  };
  Case cases[] = {
      {"flanges thicker than the height",
       Profile(kProfileParametric, kIProfile, 40, 10, 200, 25, 200, 20)},
      {"tube wall more than half the diameter", Profile(kProfileParametric, kTube, 20, 11, 0, 0)},
      {"height not a number", Profile(kProfileParametric, kIProfile, nan, 10, 200, 16, 200, 16)},
      {"web beyond any member", Profile(kProfileParametric, kIProfile, 1240, 1e308, 400, 20, 400, 20)},
      {"flange beyond any member", Profile(kProfileParametric, kIProfile, 1240, 10, 2e5, 20, 400, 20)},
      {"flat bar without thickness", Profile(kProfileParametric, kFlatBar, 100, 0, 0, 0)},
      {"channel flanges beyond the height", Profile(kProfileParametric, kUProfile, 30, 6, 50, 16)},
      {"angle leg thinner than its width", Profile(kProfileParametric, kAngle, 100, 60, 50, 10)},
      // A flange narrower than its web (a box girder's than both webs) is not widened.
      {"I flange narrower than the web", Profile(kProfileParametric, kIProfile, 1000, 12, 8, 20, 250, 25)},
      {"I bottom flange narrower than the web", Profile(kProfileParametric, kIProfile, 1000, 12, 250, 20, 11, 25)},
      {"T flange narrower than the web", Profile(kProfileParametric, kTProfile, 300, 12, 10, 20)},
      {"box flange narrower than both webs", Profile(kProfileParametric, kBoxGirder, 1000, 10, 19, 20, 400, 20)},
      {"box overhang beyond half the flange",
       [] {
         ProfileRecord p = Profile(kProfileParametric, kBoxGirder, 1000, 10, 400, 20, 400, 20);
         p.b_uo = 250;
         return p;
       }()},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    sections_test::MessageCapture boxes;
    MemoryList l;
    c.profile.values.A = 1234;  // the previous values stay
    const ProfileRecord given = c.profile;
    EXPECT_EQ(Check_Profile(&c.profile, l.file(), 1, "Träger: "_cp), 1);
    EXPECT_EQ(c.profile.values.A, 1234.0);
    if (c.profile.t_w > 1e5 || c.profile.b_fo > 1e5 || c.profile.b_fo < c.profile.t_w ||
        c.profile.b_fu < c.profile.t_w) {  // the rules carried nothing over
      EXPECT_EQ(c.profile.b_fo, given.b_fo);
      EXPECT_EQ(c.profile.b_fu, given.b_fu);
    }
    Qlt_End_Paragraph(l.file());
    EXPECT_NE(l.text().find("Träger: Fehler bei der Querschnittsbeschreibung "_cp), std::string::npos);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0], "Träger: Fehler bei der Querschnittsbeschreibung"_cp);
  }
}

TEST_F(ProfileCheck, LibraryNamesAndHollowSections) {
  char name[40] = "hea280";
  Normalise_HE_Name(name);
  EXPECT_STREQ(name, "HE280A");
  std::strcpy(name, "HEB 300");
  Normalise_HE_Name(name);
  EXPECT_STREQ(name, "HE 300B");
  std::strcpy(name, "HE300A");  // ends in a letter: stays
  Normalise_HE_Name(name);
  EXPECT_STREQ(name, "HE300A");
  std::strcpy(name, " IPE300");  // trimmed copy is shorter: the name stays
  Normalise_HE_Name(name);
  EXPECT_STREQ(name, " IPE300");

  {
    sections_test::MessageCapture boxes;
    ProfileRecord two = Profile(kProfileLibrary, kHProfile, 390, 11, 300, 19, 300, 19, "H 1");
    EXPECT_EQ(Check_Profile(&two, list.file(), 1, ""), 1);
    EXPECT_NE(Text().find("Fehler bei der Profilauswahl "), std::string::npos);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0], "Fehler bei der Profilauswahl");
  }

  struct Case {
    int source;
    int type;
    const char* name;
    int hot_before;
    int hot_after;
  };
  for (const Case& c : {Case{kProfileLibrary, kTube, "R 88.9 x 5.0(k)", 1, 0},
                        Case{kProfileLibrary, kTube, "R 88.9 x 5.0(K)", 1, 0},
                        Case{kProfileLibrary, kTube, "R 88.9 x 5.0(w)", 0, 1},
                        Case{kProfileLibrary, kRectangularHollow, "QR 100x5", 0, 1},
                        Case{kProfileParametric, kTube, "", 1, 1},
                        Case{kProfileParametric, kFlatBar, "", 1, 0}}) {
    SCOPED_TRACE(c.name);
    ProfileRecord p = c.type == kRectangularHollow
                          ? Profile(c.source, c.type, 100, 5, 100, 5, 0, 0, c.name)
                          : Profile(c.source, c.type, 88.9, 5, 0, 0, 0, 0, c.name);
    p.hot_finished = c.hot_before;
    EXPECT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.hot_finished, c.hot_after);
  }
}

TEST_F(ProfileCheck, TrapezoidFootAndTopWidth) {
  // Foot 500 wider than the top by more than the height: b := b_f + h.
  ProfileRecord p = Profile(kProfileParametric, kTrapezoid, 200, 6, 100, 8, 500);
  EXPECT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(p.b_fu, 300.0);
  // A top narrower than its two inclined webs is widened until it holds them.
  ProfileRecord narrow = Profile(kProfileParametric, kTrapezoid, 200, 6, 5, 8, 100);
  EXPECT_EQ(Check_Profile(&narrow, nullptr, 0, ""), 0);
  const double alpha = Web_Inclination_Angle(&narrow);
  EXPECT_GE(narrow.b_fo, 2 * (6 / std::cos(alpha) - 8 * std::tan(alpha)) - 0.001);
  EXPECT_GT(narrow.values.A, 0.0);
}

TEST_F(ProfileCheck, ClosedFormsOfTheOtherTypes) {
  // Each against its plates added by hand (mm, mm², mm⁴).
  struct Case {
    const char* what;
    ProfileRecord p;
    double A, U, A_vz, z_s, I_y, I_z;
  };
  const double pi = 3.14159265358979323846;
  Case cases[] = {
      {"flat bar", Profile(kProfileParametric, kFlatBar, 100, 10, 0, 0), 1000, 220, 1000, 50,
       10 * 1e6 / 12, 100 * 1000 / 12.0},
      {"tube", Profile(kProfileParametric, kTube, 100, 10, 0, 0), pi * 10 * 90, pi * 100,
       2 * 900.0, 50, pi / 4 * (std::pow(50, 4) - std::pow(40, 4)),
       pi / 4 * (std::pow(50, 4) - std::pow(40, 4))},
      // tee 200 × 100, flange 100 × 10, web 10: area 1000 + 1900, centroid from the top
      {"welded tee", Profile(kProfileParametric, kTProfile, 200, 10, 100, 10), 2900, 600,
       195 * 10.0, (1000 * 5 + 1900 * 105) / 2900.0,
       100 * 1000 / 12.0 + 1000 * std::pow((1000 * 5 + 1900 * 105) / 2900.0 - 5, 2) +
           10 * std::pow(190, 3) / 12 + 1900 * std::pow(105 - (1000 * 5 + 1900 * 105) / 2900.0, 2),
       10 * 1e6 / 12 + 190 * 1000 / 12.0},
      // channel 200 high, flanges 80 × 10, web 8: one web carries the shear
      {"welded channel", Profile(kProfileParametric, kUProfile, 200, 8, 80, 10), 180 * 8 + 1600,
       2 * 200 + 4 * 80 - 16, 8 * 190.0, 100,
       8 * std::pow(180, 3) / 12 + 2 * (80 * 1000 / 12.0 + 800 * 95 * 95), 0},
      // box 1000 high, flanges 400 × 20 with overhangs 50, webs 10 at the flange edges
      {"box girder",
       [] {
         ProfileRecord p = Profile(kProfileParametric, kBoxGirder, 1000, 10, 400, 20, 400, 20);
         p.b_uo = p.b_uu = 50;
         return p;
       }(),
       2 * 500 * 20 + 2 * 960 * 10.0, 2 * 1000 + 800 + 400, 2 * 960 * 10.0, 500,
       2 * (500 * 8000 / 12.0 + 10000 * 490.0 * 490) + 2 * 10 * std::pow(960, 3) / 12,
       2 * 20 * std::pow(500, 3) / 12 + 2 * (960 * 1000 / 12.0 + 9600 * 195.0 * 195)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Check_Profile(&c.p, nullptr, 0, ""), 0);
    const ProfileSectionValues& v = c.p.values;
    EXPECT_NEAR(v.A, c.A, 1e-6 * c.A);
    EXPECT_NEAR(v.U, c.U, 1e-9 * c.U);
    EXPECT_NEAR(v.A_vz, c.A_vz, 1e-9 * c.A_vz);
    EXPECT_NEAR(v.z_s, c.z_s, 1e-9 * c.z_s);
    EXPECT_NEAR(v.I_y, c.I_y, 1e-9 * c.I_y);
    if (c.I_z > 0) {
      EXPECT_NEAR(v.I_z, c.I_z, 1e-9 * c.I_z);
    }
    EXPECT_EQ(v.I_yz, 0.0);
  }
}

}  // namespace
