#include "sections/profile_print.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/print/print_paragraphs.h"
#include "sections/profile_check.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"

namespace {

using sections_test::MemoryList;

ProfileRecord Profile(int type, double h, double t_w, double b_fo, double t_fo, double b_fu = 0,
                      double t_fu = 0) {
  ProfileRecord p;
  Init_Profile(&p);
  Init_Material(&p.material);
  p.type = type;
  p.h = h;
  p.t_w = t_w;
  p.b_fo = b_fo;
  p.t_fo = t_fo;
  p.b_fu = b_fu;
  p.t_fu = t_fu;
  return p;
}

ProfileRecord Rolled(ProfileRecord p, double r, double r_2) {
  p.rolled = 1;
  p.r = p.r_bottom = r;
  p.r_2 = p.r_2_bottom = r_2;
  return p;
}

ProfileRecord Welded(ProfileRecord p, double a_o, double a_u) {
  p.a_o = a_o;
  p.a_u = a_u;
  return p;
}

class ProfilePrint : public ::testing::Test {
 protected:
  void SetUp() override { Qlt_End_Paragraph(nullptr); }
  void TearDown() override { Qlt_End_Paragraph(nullptr); }
  // Prints the profile as the input protocol does, behind a line naming the case.
  void Print(const char* what, const ProfileRecord& p, int long_form, int with_values) {
    Qlt_Printf(list.file(), "-- %s\n", what);
    Print_Profile_Parameters(&p, list.file(), long_form, with_values, 0);
  }
  std::string Text() {
    Qlt_End_Paragraph(list.file());
    return list.text();
  }
  MemoryList list;
};

TEST_F(ProfilePrint, DimensionsAndHowTheProfileIsMade) {
  ProfileRecord descriptor = Profile(kIProfile, 300, 10, 200, 16, 200, 16);
  descriptor.source = kProfileDescriptor;
  Print("section descriptor: nothing", descriptor, 1, 1);
  ProfileRecord library = Profile(kHProfile, 390, 11, 300, 19, 300, 19);
  library.source = kProfileLibrary;
  std::strcpy(library.name, "HE400A");
  Print("library profile without values: its name", library, 1, 0);
  Print("type 0", Profile(kProfileDefault, 100, 10, 0, 0), 1, 1);
  Print("type outside the table", Profile(25, 100, 10, 0, 0), 0, 0);

  const ProfileRecord welded_equal = Welded(Profile(kIProfile, 1000, 8, 400, 15, 400, 15), 4, 4);
  Print("welded I, equal flanges, long", welded_equal, 1, 0);
  Print("welded I, equal flanges, short", welded_equal, 0, 0);
  Print("welded I, unequal flanges and welds, long",
        Welded(Profile(kIProfile, 1000, 12, 300, 20, 250, 25), 4, 5), 1, 0);
  ProfileRecord through = Welded(Profile(kIProfile, 1000, 12, 300, 20, 250, 25), 6, 6);
  through.full_penetration_top = through.full_penetration_bottom = 1;
  Print("welded I, full penetration", through, 1, 0);
  Print("welded I, throats of 0.1 mm", Welded(Profile(kIProfile, 600, 10, 300, 20, 300, 20), 0.1, 0.1),
        1, 0);
  Print("rolled I, r 0.05, r_2 17", Rolled(Profile(kIProfile, 300, 7.1, 150, 10.7, 150, 10.7), 0.05, 17),
        1, 0);
  Print("rolled channel, r 0, r_2 17", Rolled(Profile(kUProfile, 200, 8.5, 75, 11.5), 0, 17), 1, 0);
  Print("rolled channel, equal thicknesses", Rolled(Profile(kCProfile, 100, 5, 50, 5), 6, 3), 0, 0);
  Print("welded channel", Welded(Profile(kUProfile, 200, 8, 80, 10), 4, 0), 1, 0);
  Print("Z, b 300, t_w 12", Profile(kZProfile, 400, 12, 300, 15), 1, 0);
  Print("Z, equal thicknesses, short", Rolled(Profile(kZProfile, 200, 10, 150, 10), 10, 5), 0, 0);
  Print("hollow section rolled with both radii",
        Rolled(Profile(kRectangularHollow, 200, 8, 100, 8), 12, 8), 1, 0);
  ProfileRecord cold = Rolled(Profile(kRectangularHollow, 200, 8, 100, 8), 12, 0);
  cold.hot_finished = 0;
  Print("hollow section with one radius, cold formed", cold, 0, 0);
  ProfileRecord tube = Profile(kTube, 88.9, 5, 0, 0);
  tube.hot_finished = 1;
  Print("tube", tube, 1, 0);
  Print("tee, welded", Welded(Profile(kTProfile, 200, 10, 100, 10), 4, 0), 1, 0);
  Print("half I, rolled", Rolled(Profile(kHalfIProfile, 100, 5.6, 100, 8.5), 12, 0), 0, 0);
  Print("angle, equal legs", Rolled(Profile(kAngle, 100, 10, 100, 10), 12, 6), 1, 0);
  Print("angle, unequal thicknesses, short", Profile(kAngle, 150, 10, 100, 12), 0, 0);
  ProfileRecord box = Welded(Profile(kBoxGirder, 1500, 12, 800, 30, 800, 30), 6, 6);
  box.b_uo = box.b_uu = 100;
  Print("box girder, equal", box, 1, 0);
  Print("box girder, equal, short", box, 0, 0);
  ProfileRecord box2 = Profile(kBoxGirder, 1500, 12, 800, 30, 700, 25);
  box2.b_uo = 100;
  Print("box girder, unequal", box2, 1, 0);
  Print("box girder, unequal, short", box2, 0, 0);
  Print("trapezoid", Profile(kTrapezoid, 200, 6, 100, 8, 300), 1, 0);
  Print("trapezoid, equal thicknesses, short", Profile(kTrapezoid, 200, 6, 100, 6, 300), 0, 0);
  Print("flat bar", Profile(kFlatBar, 100, 10, 0, 0), 1, 0);
  Print("flat bar, short", Profile(kFlatBar, 100, 10, 0, 0), 0, 0);
  Print("round bar", Profile(kRoundBar, 50, 0, 0, 0), 1, 0);
  Print("round bar, short", Profile(kRoundBar, 50, 0, 0, 0), 0, 0);
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/profile_parameters.txt"));
}

TEST_F(ProfilePrint, SectionValueBlocks) {
  const ProfileRecord he = Rolled(Profile(kHProfile, 390, 11, 300, 19, 300, 19), 27, 0);
  Print("HE 400 A, long", he, 1, 1);
  Print("HE 400 A, short", he, 0, 1);
  const ProfileRecord angle = Rolled(Profile(kAngle, 150, 10, 100, 10), 12, 6);
  Print("angle 150 x 100 x 10, long", angle, 1, 1);
  Print("angle 150 x 100 x 10, short: y_s begins the second line", angle, 0, 1);
  const ProfileRecord welded = Welded(Profile(kIProfile, 1000, 12, 300, 20, 250, 25), 4, 5);
  Print("welded I, long", welded, 1, 1);
  ProfileRecord library = he;
  library.source = kProfileLibrary;
  std::strcpy(library.name, "HE400A");
  Print("library profile with values", library, 0, 1);
  Print("hollow section, long", Rolled(Profile(kRectangularHollow, 200, 8, 100, 8), 12, 8), 1, 1);
  ProfileRecord box = Profile(kBoxGirder, 1500, 12, 800, 30, 700, 25);
  Print("box girder, long", box, 1, 1);
  Print("trapezoid, long", Profile(kTrapezoid, 200, 6, 100, 8, 300), 1, 1);
  Print("flat bar, short", Profile(kFlatBar, 100, 10, 0, 0), 0, 1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/profile_values.txt"));
  // The caller's profile is left as it was.
  EXPECT_EQ(he.values.A, 0.0);
}

}  // namespace
