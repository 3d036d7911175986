#include "sections/profile_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "base/envlib/text_helpers.h"
#include "sections/tests/message_capture.h"
#include "sections/tests/record_streams.h"
#include "testing/own_process.h"

namespace {

using sections_test::Read_From;
using sections_test::Written_By;

ProfileRecord Welded_I() {
  ProfileRecord p;
  Init_Profile(&p);
  p.type = kIProfile;
  p.h = 500;
  p.t_w = 10;
  p.b_fo = 200;
  p.t_fo = 20;
  p.b_fu = 300;
  p.t_fu = 25;
  p.a_o = 5;
  p.a_u = 6;
  Init_Material(&p.material);
  return p;
}

ProfileRecord Rolled(int type, double r, double r_2) {
  ProfileRecord p = Welded_I();
  p.type = type;
  p.rolled = 1;
  p.r = r;
  p.r_bottom = r + 1;
  p.r_2 = r_2;
  p.r_2_bottom = r_2 + 1;
  return p;
}

TEST(Profiles, TypesAndGroups) {
  EXPECT_EQ(std::string(Profile_Type_Name(15)), "½I-Profil   "_cp);
  for (int type = 0; type < kProfileTypeCount; ++type)
    EXPECT_EQ(std::strlen(Profile_Type_Name(type)), 12u) << type;
  EXPECT_STREQ(Profile_Type_Name(18), "");
  for (int type : {4, 5, 7, 10, 13}) EXPECT_EQ(Is_Profile_Group(4, type), 1) << type;
  EXPECT_EQ(Is_Profile_Group(4, 16), 0);
  EXPECT_EQ(Is_Profile_Group(9, 8), 1);
  EXPECT_EQ(Is_Profile_Group(12, 6), 1);
  EXPECT_EQ(Is_Profile_Group(11, 15), 1);
  EXPECT_EQ(Is_Profile_Group(14, 14), 1);
  EXPECT_EQ(Is_Profile_Group(0, -1), 0);
}

TEST(Profiles, InitPresetsCopyAndCompare) {
  ProfileRecord p;
  Init_Profile(&p);
  EXPECT_EQ(std::string(p.name), std::string(39, ' '));
  EXPECT_EQ(p.material.E, 210000.0);
  Default_Flat_Bar_Profile(&p);
  EXPECT_EQ(p.type, kFlatBar);
  EXPECT_EQ(p.h, 100.0);
  EXPECT_EQ(p.t_w, 10.0);
  EXPECT_EQ(p.material.f_y, 235.0);
  PlateRecord plate;
  Init_Plate(&plate);
  plate.t = 12;
  plate.b = 150;
  plate.material.grade = 2;
  Profile_From_Plate(&plate, &p);
  EXPECT_EQ(p.h, 150.0);
  EXPECT_EQ(p.t_w, 12.0);
  EXPECT_EQ(p.material.grade, 2);

  ProfileRecord source = Welded_I();
  source.values.A = 1234;
  source.values.W_ep_y = 99;
  source.profile_manager = 1;
  ProfileRecord copy;
  Copy_Profile(&source, &copy);
  EXPECT_EQ(copy.values.A, 1234.0);
  EXPECT_EQ(copy.values.W_ep_y, 0.0);
  EXPECT_EQ(copy.profile_manager, 0);
  EXPECT_EQ(Same_Profile(&source, &copy), 1);
  copy.a_u += 0.02;
  EXPECT_EQ(Same_Profile(&source, &copy), 0);
  copy.a_u = source.a_u;
  copy.rolled = 1;  // welded throats no longer count, the radii do
  source.rolled = 1;
  source.r = 5;
  EXPECT_EQ(Same_Profile(&source, &copy), 0);
  ProfileRecord a = Rolled(kHProfile, 24, 0);
  ProfileRecord b = a;
  a.source = b.source = kProfileLibrary;
  std::strcpy(a.name, "HE280A");
  std::strcpy(b.name, "HE280B");
  EXPECT_EQ(Same_Profile(&a, &b), 0);
  b.source = kProfileDescriptor;
  a.source = kProfileDescriptor;
  EXPECT_EQ(Same_Profile(&a, &b), 1);  // only the materials count
  EXPECT_EQ(Same_Profile(&a, nullptr), 0);
}

TEST(Profiles, PlateThicknessesByType) {
  struct Case {
    int type;
    double largest, smallest;
  };
  const Case cases[] = {{kProfileDefault, 0, 0}, {kFlatBar, 10, 10}, {kRoundBar, 500, 500},
                        {kTube, 10, 10},         {kAngle, 20, 10},   {kZProfile, 20, 10},
                        {kIProfile, 25, 10},     {kBoxGirder, 25, 10}};
  for (const Case& c : cases) {
    ProfileRecord p = Welded_I();
    p.type = c.type;
    EXPECT_EQ(Profile_Max_Thickness(&p), c.largest) << c.type;
    EXPECT_EQ(Profile_Min_Thickness(&p), c.smallest) << c.type;
  }
  ProfileRecord descriptor = Welded_I();
  descriptor.source = kProfileDescriptor;
  EXPECT_EQ(Profile_Max_Thickness(&descriptor), 0.0);
}

TEST(Profiles, CornerSizes) {
  struct Case {
    const char* what;
    ProfileRecord profile;
    double c[4];
  };
  ProfileRecord narrow = Rolled(kHProfile, 100, 5);  // t_w + 2r > b_fo, but not > b_fu
  ProfileRecord full_top = Welded_I();
  full_top.full_penetration_top = 1;
  ProfileRecord welded_angle = Welded_I();
  welded_angle.type = kAngle;
  const double r2 = std::sqrt(2.0);
  const Case cases[] = {
      {"rolled I", Rolled(kIProfile, 20, 4), {20, 21, 4, 5}},
      {"rolled I, radius too large at the top", narrow, {0, 101, 0, 6}},
      {"welded I", Welded_I(), {5 * r2, 6 * r2, 0, 0}},
      {"full penetration at the top", full_top, {0, 6 * r2, 0, 0}},
      {"rolled angle", Rolled(kAngle, 8, 3), {8, 0, 3, 4}},
      {"welded angle", welded_angle, {0, 0, 0, 0}},
      {"rolled channel", Rolled(kUProfile, 8, 3), {8, 0, 3, 0}},
      {"rolled tee", Rolled(kTProfile, 8, 3), {8, 0, 3, 0}},
      {"rolled hollow section", Rolled(kRectangularHollow, 8, 3), {8, 9, 3, 4}},
      {"trapezoid", Rolled(kTrapezoid, 8, 3), {0, 0, 3, 4}},
      {"tube", Rolled(kTube, 8, 3), {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    double out[4] = {-1, -1, -1, -1};
    Profile_Corner_Sizes(&c.profile, &out[0], &out[1], &out[2], &out[3]);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(out[i], c.c[i]) << c.what << " " << i;
  }
  Profile_Corner_Sizes(&cases[0].profile, nullptr, nullptr, nullptr, nullptr);
}

TEST(Profiles, GeometricHelpers) {
  ProfileRecord trapezoid = Welded_I();
  trapezoid.type = kTrapezoid;
  trapezoid.h = 100;
  trapezoid.b_fo = 100;
  trapezoid.b_fu = 300;
  EXPECT_DOUBLE_EQ(Web_Inclination_Angle(&trapezoid), std::atan(1.0));
  trapezoid.type = kBoxGirder;
  trapezoid.h = 145;
  EXPECT_DOUBLE_EQ(Web_Inclination_Angle(&trapezoid), std::atan(1.0));
  trapezoid.b_fu = 100.0005;
  EXPECT_EQ(Web_Inclination_Angle(&trapezoid), 0.0);
  EXPECT_EQ(Trapezoid_Area(10, 20, 40), 300.0);
  EXPECT_EQ(Trapezoid_Area(10, 20, 20.0005), 200.0);

  double A, I, e, I_z;
  Trapezoid_Section_Values(&A, &I, &e, 30, 10, 20, &I_z);
  EXPECT_DOUBLE_EQ(A, 450.0);
  EXPECT_DOUBLE_EQ(e, 30 - 40.0 * 30 / 90);
  EXPECT_DOUBLE_EQ(I, (900.0 + 400) * 27000 / (36 * 30));
  EXPECT_DOUBLE_EQ(I_z, 30.0 * 30 * 500 / 48);
  Trapezoid_Section_Values(&A, &I, &e, 30, 10, 10, &I_z);
  EXPECT_DOUBLE_EQ(I, 27000.0 * 10 / 12);
  Trapezoid_Section_Values(&A, &I, &e, 30, 10, 5, nullptr);
  EXPECT_EQ(A, 0.0);

  struct TorsionCase {
    double a, b, beta, alpha;
  };
  const TorsionCase torsion[] = {{100, 10, 0.313, 0.313}, {10, 20, 0.229, 0.246},
                                 {17.5, 10, 0.2125, 0.2385}, {110, 10, 0.333, 0.333},
                                 {10, 10, 0.14, 0.208}};
  for (const TorsionCase& c : torsion) {
    double W_t = 0.0;
    const double h = std::fmax(c.a, c.b), t = std::fmin(c.a, c.b);
    EXPECT_NEAR(Rectangle_Torsion_Constant(c.a, c.b, &W_t), c.beta * h * t * t * t, 1e-9) << c.a;
    EXPECT_NEAR(W_t, c.alpha * h * t * t, 1e-9) << c.a;
  }
  EXPECT_EQ(Rectangle_Torsion_Constant(0.0005, 10, nullptr), 0.0);

  ProfileRecord p = Welded_I();
  Make_Profile_Symmetric(&p);
  EXPECT_EQ(p.b_fu, 200.0);
  EXPECT_EQ(p.t_fu, 20.0);
  EXPECT_EQ(p.a_u, 5.0);
  ProfileRecord library = Welded_I();
  library.source = kProfileLibrary;
  Make_Profile_Symmetric(&library);
  EXPECT_EQ(library.b_fu, 300.0);
  ProfileRecord angle = Rolled(kAngle, 8, 3);
  Make_Profile_Symmetric(&angle);
  EXPECT_EQ(angle.t_fo, 10.0);
  EXPECT_EQ(angle.r_2_bottom, 3.0);

  ProfileRecord bar = Welded_I();
  bar.type = kFlatBar;
  bar.values.A = 1000;
  EXPECT_EQ(Profile_Net_Area(&bar, 0, 2, 13, 10), 740.0);
}

// The stored text of a profile of the given version, with the fields that version holds.
std::string Profile_Text(int version, int source, int type, const char* name = "IPE~300") {
  const std::string material = " 3\n 2 0 0 0 0.9 210000 0.3 80769 1.2 355 490 335 470 335 470\n ~\n 0\n";
  std::string text = " " + std::to_string(version) + "\n " + std::to_string(source) + " " +
                     std::to_string(type) + " 300 7.1 150 10.7 160 11 1 15 4 5\n";
  if (version >= 1) text += std::string(" ") + name + "\n";
  text += material;
  if (version >= 3) text += " 2.5";
  if (version >= 4) text += " 0\n";
  if (version >= 5) text += " 30 40";
  if (version >= 6) text += " 1 0\n";
  if (version >= 10) text += " 1";
  if (version >= 11) text += " 16 3.5\n";
  return text;
}

TEST(Profiles, WriteAndReadBack) {
  ProfileRecord p = Rolled(kHProfile, 24, 0);
  p.source = kProfileLibrary;
  p.b_uo = 12;
  p.b_uu = 13;
  p.full_penetration_top = 1;
  p.hot_finished = 1;
  std::strcpy(p.name, "HE 280 A");
  Pad_With_Blanks(p.name, kProfileNameSize);
  p.material.grade = 2;
  Check_Material(&p.material, 20, nullptr, 0, "");
  const std::string stored = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Profile(s, &p), 0); });
  EXPECT_EQ(stored.rfind(" 11\n 1 5 500.000000 10.000000 200.000000 20.000000 300.000000 25.000000 1 "
                         "24.000000 5.000000 6.000000\n HE~280~A~~~",
                         0),
            0u);
  ProfileRecord back;
  EXPECT_EQ(Read_From(stored, [&](std::FILE* s) { return Read_Profile(s, &back); }), 0);
  Check_Material(&back.material, 20, nullptr, 0, "");
  EXPECT_EQ(Same_Profile(&p, &back), 1);
  EXPECT_EQ(back.r_bottom, 25.0);
  EXPECT_EQ(back.r_2_bottom, 1.0);
  EXPECT_EQ(back.b_uu, 13.0);
  EXPECT_EQ(back.hot_finished, 1);
  EXPECT_EQ(std::string(back.name), std::string(p.name));
  EXPECT_EQ(Write_Profile(nullptr, &p), 1);
}

TEST(Profiles, OlderVersions) {
  for (int version = 2; version <= 11; ++version) {
    ProfileRecord p;
    EXPECT_EQ(Read_From(Profile_Text(version, 0, 4), [&](std::FILE* s) { return Read_Profile(s, &p); }),
              0)
        << version;
    EXPECT_EQ(p.type, 4) << version;
    EXPECT_EQ(p.t_fu, 11.0) << version;
    EXPECT_EQ(p.a_u, 5.0) << version;
    EXPECT_EQ(std::string(p.name), "IPE 300" + std::string(32, ' ')) << version;
    EXPECT_EQ(p.material.grade, 2) << version;
    EXPECT_EQ(p.r_2, version >= 3 ? 2.5 : 0.0) << version;
    EXPECT_EQ(p.b_uu, version >= 5 ? 40.0 : 0.0) << version;
    EXPECT_EQ(p.full_penetration_top, version >= 6 ? 1 : 0) << version;
    EXPECT_EQ(p.hot_finished, version >= 10 ? 1 : 0) << version;
    EXPECT_EQ(p.r_bottom, version >= 11 ? 16.0 : 15.0) << version;
    EXPECT_EQ(p.r_2_bottom, version >= 11 ? 3.5 : p.r_2) << version;
  }
  // Before version 2 the half I-profile was not among the types.
  ProfileRecord old;
  EXPECT_EQ(Read_From(Profile_Text(1, 0, 4), [&](std::FILE* s) { return Read_Profile(s, &old); }), 0);
  EXPECT_EQ(old.type, 5);
  EXPECT_EQ(Read_From(Profile_Text(0, 0, 1), [&](std::FILE* s) { return Read_Profile(s, &old); }), 0);
  EXPECT_EQ(old.type, 1);
  EXPECT_EQ(Read_From(Profile_Text(12, 0, 4), [&](std::FILE* s) { return Read_Profile(s, &old); }), 1);
}

TEST(Profiles, LibraryProfilesOfTheNewerManagerWithoutIt) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  sections_test::MessageCapture boxes;
  const int refresh = Refresh_Mode_Flag;
  Refresh_Mode_Flag = 0;
  std::string text = Profile_Text(11, 1, 5);
  text.replace(text.find(" 2.5 0\n"), 7, " 2.5 1\n");
  for (int run = 0; run < 2; ++run) {
    ProfileRecord p;
    EXPECT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Profile(s, &p); }), 0);
    EXPECT_EQ(p.source, kProfileParametric);
    EXPECT_EQ(p.profile_manager, 0);
  }
  ASSERT_EQ(boxes.shown().size(), 1u);  // once per run
  EXPECT_EQ(boxes.shown()[0].rfind("!! ACHTUNG !!\nDer neue Profilmanager ist nicht verf"_cp, 0), 0u);
  Refresh_Mode_Flag = refresh;
}

TEST(Profiles, TruncatedAndMalformedRecordsAreReadErrors) {
  const std::string stored = Profile_Text(11, 0, 4);
  const std::size_t last_number = stored.rfind(' ');
  for (std::size_t length = 0; length <= last_number; ++length) {
    ProfileRecord p;
    EXPECT_EQ(Read_From(stored.substr(0, length), [&](std::FILE* s) { return Read_Profile(s, &p); }), 1)
        << length;
  }
  ProfileRecord p;
  const std::string longest(39, 'N');
  EXPECT_EQ(Read_From(Profile_Text(11, 0, 4, longest.c_str()),
                      [&](std::FILE* s) { return Read_Profile(s, &p); }),
            0);
  EXPECT_EQ(std::string(p.name), longest);
  const std::string too_long(40, 'N');
  EXPECT_EQ(Read_From(Profile_Text(11, 0, 4, too_long.c_str()),
                      [&](std::FILE* s) { return Read_Profile(s, &p); }),
            1);
  EXPECT_EQ(Read_From(" 11\n 0 4 300 x\n", [&](std::FILE* s) { return Read_Profile(s, &p); }), 1);
  EXPECT_EQ(Read_Profile(nullptr, &p), 1);
}

}  // namespace
