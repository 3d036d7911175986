#include "sections/profile_print.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/print/print_paragraphs.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"

namespace {

using sections_test::MemoryList;

using sections_test::Test_Profile;
using sections_test::Rolled;
using sections_test::Welded;

class ProfilePrint : public sections_test::PrintListTest {
 protected:
  // Prints the profile as the input protocol does, behind a line naming the case.
  void Print(const char* what, const ProfileRecord& p, int long_form, int with_values) {
    Qlt_Printf(list.file(), "-- %s\n", what);
    Print_Profile_Parameters(&p, list.file(), long_form, with_values, 0);
  }
};

TEST_F(ProfilePrint, DimensionsAndHowTheProfileIsMade) {
  ProfileRecord descriptor = Test_Profile(kIProfile, 300, 10, 200, 16, 200, 16);
  descriptor.source = kProfileDescriptor;
  Print("section descriptor: nothing", descriptor, 1, 1);
  ProfileRecord library = Test_Profile(kHProfile, 390, 11, 300, 19, 300, 19);
  library.source = kProfileLibrary;
  std::strcpy(library.name, "HE400A");
  Print("library profile without values: its name", library, 1, 0);
  Print("type 0", Test_Profile(kProfileDefault, 100, 10, 0, 0), 1, 1);
  Print("type outside the table", Test_Profile(25, 100, 10, 0, 0), 0, 0);

  const ProfileRecord welded_equal = Welded(Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15), 4, 4);
  Print("welded I, equal flanges, long", welded_equal, 1, 0);
  Print("welded I, equal flanges, short", welded_equal, 0, 0);
  Print("welded I, unequal flanges and welds, long",
        Welded(Test_Profile(kIProfile, 1000, 12, 300, 20, 250, 25), 4, 5), 1, 0);
  ProfileRecord through = Welded(Test_Profile(kIProfile, 1000, 12, 300, 20, 250, 25), 6, 6);
  through.full_penetration_top = through.full_penetration_bottom = 1;
  Print("welded I, full penetration", through, 1, 0);
  Print("welded I, throats of 0.1 mm", Welded(Test_Profile(kIProfile, 600, 10, 300, 20, 300, 20), 0.1, 0.1),
        1, 0);
  Print("rolled I, r 0.05, r_2 17", Rolled(Test_Profile(kIProfile, 300, 7.1, 150, 10.7, 150, 10.7), 0.05, 17),
        1, 0);
  Print("rolled channel, r 0, r_2 17", Rolled(Test_Profile(kUProfile, 200, 8.5, 75, 11.5), 0, 17), 1, 0);
  Print("rolled channel, equal thicknesses", Rolled(Test_Profile(kCProfile, 100, 5, 50, 5), 6, 3), 0, 0);
  Print("welded channel", Welded(Test_Profile(kUProfile, 200, 8, 80, 10), 4, 0), 1, 0);
  Print("Z, b 300, t_w 12", Test_Profile(kZProfile, 400, 12, 300, 15), 1, 0);
  Print("Z, equal thicknesses, short", Rolled(Test_Profile(kZProfile, 200, 10, 150, 10), 10, 5), 0, 0);
  Print("hollow section rolled with both radii",
        Rolled(Test_Profile(kRectangularHollow, 200, 8, 100, 8), 12, 8), 1, 0);
  ProfileRecord cold = Rolled(Test_Profile(kRectangularHollow, 200, 8, 100, 8), 12, 0);
  cold.hot_finished = 0;
  Print("hollow section with one radius, cold formed", cold, 0, 0);
  ProfileRecord tube = Test_Profile(kTube, 88.9, 5, 0, 0);
  tube.hot_finished = 1;
  Print("tube", tube, 1, 0);
  Print("tee, welded", Welded(Test_Profile(kTProfile, 200, 10, 100, 10), 4, 0), 1, 0);
  Print("half I, rolled", Rolled(Test_Profile(kHalfIProfile, 100, 5.6, 100, 8.5), 12, 0), 0, 0);
  Print("angle, equal legs", Rolled(Test_Profile(kAngle, 100, 10, 100, 10), 12, 6), 1, 0);
  Print("angle, unequal thicknesses, short", Test_Profile(kAngle, 150, 10, 100, 12), 0, 0);
  ProfileRecord box = Welded(Test_Profile(kBoxGirder, 1500, 12, 800, 30, 800, 30), 6, 6);
  box.b_uo = box.b_uu = 100;
  Print("box girder, equal", box, 1, 0);
  Print("box girder, equal, short", box, 0, 0);
  ProfileRecord box2 = Test_Profile(kBoxGirder, 1500, 12, 800, 30, 700, 25);
  box2.b_uo = 100;
  Print("box girder, unequal", box2, 1, 0);
  Print("box girder, unequal, short", box2, 0, 0);
  Print("trapezoid", Test_Profile(kTrapezoid, 200, 6, 100, 8, 300), 1, 0);
  Print("trapezoid, equal thicknesses, short", Test_Profile(kTrapezoid, 200, 6, 100, 6, 300), 0, 0);
  Print("flat bar", Test_Profile(kFlatBar, 100, 10, 0, 0), 1, 0);
  Print("flat bar, short", Test_Profile(kFlatBar, 100, 10, 0, 0), 0, 0);
  Print("round bar", Test_Profile(kRoundBar, 50, 0, 0, 0), 1, 0);
  Print("round bar, short", Test_Profile(kRoundBar, 50, 0, 0, 0), 0, 0);
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/profile_parameters.txt"));
}

TEST_F(ProfilePrint, SectionValueBlocks) {
  const ProfileRecord he = Rolled(Test_Profile(kHProfile, 390, 11, 300, 19, 300, 19), 27, 0);
  Print("HE 400 A, long", he, 1, 1);
  Print("HE 400 A, short", he, 0, 1);
  const ProfileRecord angle = Rolled(Test_Profile(kAngle, 150, 10, 100, 10), 12, 6);
  Print("angle 150 x 100 x 10, long", angle, 1, 1);
  Print("angle 150 x 100 x 10, short: y_s begins the second line", angle, 0, 1);
  const ProfileRecord welded = Welded(Test_Profile(kIProfile, 1000, 12, 300, 20, 250, 25), 4, 5);
  Print("welded I, long", welded, 1, 1);
  ProfileRecord library = he;
  library.source = kProfileLibrary;
  std::strcpy(library.name, "HE400A");
  Print("library profile with values", library, 0, 1);
  Print("hollow section, long", Rolled(Test_Profile(kRectangularHollow, 200, 8, 100, 8), 12, 8), 1, 1);
  ProfileRecord box = Test_Profile(kBoxGirder, 1500, 12, 800, 30, 700, 25);
  Print("box girder, long", box, 1, 1);
  Print("trapezoid, long", Test_Profile(kTrapezoid, 200, 6, 100, 8, 300), 1, 1);
  Print("flat bar, short", Test_Profile(kFlatBar, 100, 10, 0, 0), 0, 1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/profile_values.txt"));
  // The caller's profile is left as it was.
  EXPECT_EQ(he.values.A, 0.0);
}

}  // namespace
