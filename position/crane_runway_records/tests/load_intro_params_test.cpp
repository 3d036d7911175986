#include "position/crane_runway_records/load_intro_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sections/tests/record_streams.h"

namespace {

using sections_test::Read_From;
using sections_test::Written_By;

// A welded I girder 1000 × 10 with flanges 300 × 20 (top) and 250 × 20, corner sizes 5 mm.
ProfileRecord Welded_Girder() {
  ProfileRecord g;
  Init_Profile(&g);
  g.type = kIProfile;
  g.h = 1000;
  g.t_w = 10;
  g.b_fo = 300;
  g.t_fo = 20;
  g.b_fu = 250;
  g.t_fu = 20;
  g.a_o = g.a_u = 5 / std::sqrt(2.0);
  return g;
}

TEST(LoadIntroParams, InitAndClear) {
  LoadIntroParams p;
  Init_Load_Introduction(&p);
  EXPECT_EQ(p.check_sls, 1);
  EXPECT_EQ(p.check_uls, 1);
  EXPECT_EQ(p.check_transverse, 1);
  EXPECT_EQ(p.with_ribs, 0);
  EXPECT_EQ(p.load_bearer.source, kProfileLibrary);
  EXPECT_EQ(p.load_bearer.type, kHProfile);
  p.max_u = -1;
  p.u_patch = 0.5;
  Clear_Load_Introduction_Results(&p);
  EXPECT_EQ(p.max_u, 0.0);
  EXPECT_EQ(p.u_patch, 0.5);
}

TEST(LoadIntroParams, RoundTripAndOlderSectionVersions) {
  LoadIntroParams written;
  Init_Load_Introduction(&written);
  written.check_uls = 0;
  written.check_transverse = 0;
  written.load_kind = kLoadWeldedPlate;
  written.location = 2;
  written.bearer_plate_thickness = 12;
  written.bearer_weld_throat = 4;
  written.end_distance = 150;
  written.with_ribs = 1;
  written.load_bearer.h = 123;
  const std::string text =
      Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Load_Introduction(s, &written), 0); });
  LoadIntroParams read;
  ASSERT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Load_Introduction(s, &read, 22); }), 0);
  EXPECT_EQ(read.check_uls, 0);
  EXPECT_EQ(read.check_sls, 1);
  EXPECT_EQ(read.check_transverse, 0);
  EXPECT_EQ(read.load_kind, kLoadWeldedPlate);
  EXPECT_EQ(read.location, 2);
  EXPECT_EQ(read.bearer_plate_thickness, 12.0);
  EXPECT_EQ(read.bearer_weld_throat, 4.0);
  EXPECT_EQ(read.end_distance, 150.0);
  EXPECT_EQ(read.with_ribs, 1);

  // Up to version 13 one switch stood for both checks.
  struct Case {
    int version;
    std::string text;
    int uls, sls;
  };
  const Case cases[] = {{12, " 0 1\n", 0, 1}, {12, " 1 1\n", 1, 0}, {13, " 0 0\n", 0, 1},
                        {16, " 0 0\n 0 3 1 9 9 9\n", 0, 0}};
  for (const Case& c : cases) {
    LoadIntroParams p;
    ASSERT_EQ(Read_From(c.text, [&](std::FILE* s) { return Read_Load_Introduction(s, &p, c.version); }), 0);
    EXPECT_EQ(p.check_uls, c.uls) << c.version << c.text;
    EXPECT_EQ(p.check_sls, c.sls) << c.version << c.text;
    EXPECT_EQ(p.load_kind, 0);
    EXPECT_EQ(p.bearer_plate_thickness, 0.0);
  }
  // Version 18 has no ribs switch.
  const std::string without_ribs = text.substr(0, text.rfind(" 1\n"));
  LoadIntroParams v18;
  ASSERT_EQ(Read_From(without_ribs, [&](std::FILE* s) { return Read_Load_Introduction(s, &v18, 18); }),
            0);
  EXPECT_EQ(v18.load_kind, kLoadWeldedPlate);
  EXPECT_EQ(v18.with_ribs, 0);
}

TEST(LoadIntroParams, ShortPartsAreReadErrors) {
  LoadIntroParams written;
  Init_Load_Introduction(&written);
  const std::string text = Written_By([&](std::FILE* s) { Write_Load_Introduction(s, &written); });
  for (std::size_t cut = 0; cut + 1 < text.size(); ++cut) {
    if (text[cut] != ' ' && text[cut] != '\n') continue;
    LoadIntroParams p;
    EXPECT_EQ(Read_From(text.substr(0, cut),
                        [&](std::FILE* s) { return Read_Load_Introduction(s, &p, 22); }),
              1)
        << "cut at " << cut;
  }
}

TEST(LoadIntroParams, Preparation) {
  const ProfileRecord girder = Welded_Girder();
  LoadIntroParams p;
  Init_Load_Introduction(&p);
  double rib_length = 0;

  // A crane-runway girder never has ribs.
  p.with_ribs = 1;
  p.full_height_ribs = 1;
  LoadIntroFacts crane{1, 0, 1, &girder};
  Prepare_Load_Introduction(&p, &crane, &rib_length);
  EXPECT_EQ(p.with_ribs, 0);
  EXPECT_EQ(p.full_height_ribs, 0);

  // The load bearer decides whether a bending girder gets ribs.
  struct Case {
    int load_kind, bottom, ribs;
  };
  for (const Case& c : {Case{kLoadSupport, 0, 1}, Case{kLoadOther, 0, 0}, Case{kLoadOther, 1, 1},
                        Case{kLoadGirderCrossing, 1, 0}}) {
    Init_Load_Introduction(&p);
    p.load_kind = c.load_kind;
    LoadIntroFacts bending{0, c.bottom, 0, &girder};
    EXPECT_EQ(Prepare_Load_Introduction(&p, &bending, &rib_length), 0);
    EXPECT_EQ(p.with_ribs, c.ribs) << c.load_kind << " " << c.bottom;
    EXPECT_EQ(p.full_height_ribs, 0);
  }

  // Ribs into the corner zone of the far flange reach over the whole clear web height (960 mm).
  struct RibCase {
    double length, length_after;
    int full;
  };
  for (const RibCase& c : {RibCase{959, 960, 1}, RibCase{950, 950, 0}, RibCase{0, 0, 1}}) {
    Init_Load_Introduction(&p);
    p.with_ribs = 1;
    LoadIntroFacts ribs{0, 0, 1, &girder};
    rib_length = c.length;
    Prepare_Load_Introduction(&p, &ribs, &rib_length);
    EXPECT_EQ(rib_length, c.length_after) << c.length;
    EXPECT_EQ(p.full_height_ribs, c.full) << c.length;
  }
}

TEST(LoadIntroParams, RibDefaultsAreSavedAndRestoredInOrder) {
  const ProfileRecord girder = Welded_Girder();
  double length = 0, width = 100, cut_out = 0;
  Set_Rib_Default_Dimensions(&length, &width, &cut_out, &girder);
  EXPECT_DOUBLE_EQ(length, 960);
  EXPECT_DOUBLE_EQ(width, 100);
  EXPECT_DOUBLE_EQ(cut_out, 7.5);
  // A nested use sees the defaults and gives them back.
  length = 500;
  width = 0;
  Set_Rib_Default_Dimensions(&length, &width, &cut_out, &girder);
  EXPECT_DOUBLE_EQ(width, 120);  // (250 - 10) / 2
  Restore_Rib_Dimensions(&length, &width, &cut_out);
  EXPECT_DOUBLE_EQ(length, 500);
  EXPECT_DOUBLE_EQ(width, 0);
  EXPECT_DOUBLE_EQ(cut_out, 7.5);
  Restore_Rib_Dimensions(&length, &width, &cut_out);
  EXPECT_EQ(length, 0.0);
  EXPECT_EQ(width, 100.0);
  EXPECT_EQ(cut_out, 0.0);
  // Nothing saved: nothing changes.
  Restore_Rib_Dimensions(&length, &width, &cut_out);
  EXPECT_EQ(width, 100.0);
}

}  // namespace
