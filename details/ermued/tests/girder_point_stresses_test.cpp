#include "details/ermued/girder_point_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "details/ermued/local_stress_check.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "details/ermued/tests/load_intro_position.h"
#include "details/ermued/tests/print_levels.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/web_shear_stress.h"
#include "testing/golden.h"

namespace {

using crane_runway_test::Printed;
using crane_runway_test::Row;
using sections_test::Rolled;
using sections_test::Test_Profile;
using sections_test::Welded;
using testing_support::Matches_Golden_File;


// A position of its own with a checked girder and load lists held by the fixture.
struct Position {
  Position(const ProfileRecord& girder) : p(std::make_unique<DetailsPosition>()) {
    std::memset(static_cast<void*>(p.get()), 0, sizeof *p);
    p->girder = girder;
    Check_Profile(&p->girder, nullptr, 0, nullptr);
    for (StiffenerGroup& g : p->stiffener_groups) Init_Profile(&g.section);
  }
  void Set_Rows(std::vector<LoadCombinationRow> main, std::vector<LoadCombinationRow> ultimate) {
    main_rows = std::move(main);
    ultimate_rows = std::move(ultimate);
    p->main_rows = main_rows.data();
    p->main_count = static_cast<int>(main_rows.size());
    p->ultimate_rows = ultimate_rows.data();
    p->ultimate_count = static_cast<int>(ultimate_rows.size());
  }
  std::unique_ptr<DetailsPosition> p;
  std::vector<LoadCombinationRow> main_rows, ultimate_rows;
};

ProfileRecord Asymmetric_Girder() {
  return Welded(Test_Profile(kIProfile, 1000.3, 12, 300, 20, 250, 25), 4, 6);
}

TEST(FlipGirderSection, TwiceRestoresThePositionExactly) {
  Position pos(Asymmetric_Girder());
  DetailsPosition& p = *pos.p;
  pos.Set_Rows({Row(-100e3, 250e6, 80e3, 1e6), Row(0, -0.0, 0)}, {Row(10e3, 3.3e6, -7.7e3)});
  p.longitudinal_stiffeners = 1;
  StiffenerGroup& group = p.stiffener_groups[0];
  group.count = 3;
  group.first_distance = 200.7;
  group.spacing = 33.3;
  p.transverse_loads.bottom_flange = 1;
  const ProfileRecord girder = p.girder;
  const std::vector<LoadCombinationRow> main = pos.main_rows, ultimate = pos.ultimate_rows;

  EXPECT_EQ(Flip_Girder_Section(&p), 0);
  EXPECT_EQ(p.girder.t_fo, 25);
  EXPECT_EQ(p.girder.b_fu, 300);
  EXPECT_EQ(p.girder.a_o, 6);
  EXPECT_NEAR(group.first_distance, 1000.3 - 200.7 - 2 * 33.3, 1e-9);
  EXPECT_EQ(pos.main_rows[0].M_y_Ed, -250e6);
  EXPECT_EQ(pos.main_rows[0].V_z_Ed, -80e3);
  EXPECT_EQ(pos.main_rows[0].N_Ed, -100e3);
  EXPECT_EQ(pos.ultimate_rows[0].V_z_Ed, 7.7e3);

  EXPECT_EQ(Flip_Girder_Section(&p), 1);
  EXPECT_EQ(group.first_distance, 200.7);
  EXPECT_EQ(std::memcmp(pos.main_rows.data(), main.data(), main.size() * sizeof main[0]), 0);
  EXPECT_EQ(std::memcmp(pos.ultimate_rows.data(), ultimate.data(), sizeof ultimate[0]), 0);
  EXPECT_EQ(std::memcmp(&p.girder, &girder, sizeof girder), 0);
}

TEST(FlipGirderSection, TwiceKeepsEveryFlangeField) {
  // The welded girder above with fillet welds 4 and 6 mm or full penetration in every
  // combination, and a rolled one with its own radii at each flange.
  struct Case {
    int rolled, full_top, full_bottom;
  };
  for (const Case c : {Case{0, 0, 0}, Case{0, 1, 0}, Case{0, 0, 1}, Case{0, 1, 1}, Case{1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.rolled << c.full_top << c.full_bottom);
    ProfileRecord girder = Asymmetric_Girder();
    if (c.rolled) {
      girder = Rolled(girder, 18, 2);
      girder.r_bottom = 15;
      girder.r_2_bottom = 3;
    }
    girder.full_penetration_top = c.full_top;
    girder.full_penetration_bottom = c.full_bottom;
    Position pos(girder);
    DetailsPosition& p = *pos.p;
    pos.Set_Rows({Row(0, 1e6, 1e3)}, {});
    const ProfileRecord before = p.girder;
    Flip_Girder_Section(&p);
    // The flipped top flange is the former bottom one, with its weld or radii.
    EXPECT_EQ(p.girder.full_penetration_top, before.full_penetration_bottom);
    EXPECT_EQ(p.girder.a_o, before.a_u);
    EXPECT_EQ(p.girder.r, before.r_bottom);
    EXPECT_EQ(p.girder.r_2, before.r_2_bottom);
    Flip_Girder_Section(&p);
    EXPECT_EQ(std::memcmp(&p.girder, &before, sizeof before), 0);
    EXPECT_EQ(p.girder.values.d_w, before.values.d_w);
  }
}

TEST(FlipGirderSection, MirrorsOneStiffener) {
  Position pos(Welded(Test_Profile(kIProfile, 1000, 12, 300, 20, 300, 20), 4, 4));
  pos.Set_Rows({Row(0, 1e6, 0)}, {});
  pos.p->longitudinal_stiffeners = 1;
  pos.p->stiffener_groups[0].count = 1;
  pos.p->stiffener_groups[0].first_distance = 200;
  Flip_Girder_Section(pos.p.get());
  EXPECT_EQ(pos.p->stiffener_groups[0].first_distance, 800);
  // A distance changed in between is mirrored anew, not replaced by the saved one.
  pos.p->stiffener_groups[0].first_distance = 300;
  Flip_Girder_Section(pos.p.get());
  EXPECT_EQ(pos.p->stiffener_groups[0].first_distance, 700);
}

TEST(GirderPointStresses, WebShearWithoutStiffeners) {
  // HE 300 B as a parametric rolled girder: each flange 300 × 19 = 5700 mm² against the web
  // between them 262 × 11 = 2882 mm² (A_f/A_w = 1.98 ≥ 0.6), so τ = 130 kN/2882 mm² = 45.11 N/mm²
  // (EN 1993-1-1 6.2.6(5)), not over the plastic shear area A_vz = 4742.8 mm² (27.41 N/mm²).
  Position pos(Rolled(Test_Profile(kHProfile, 300, 11, 300, 19, 300, 19), 27, 0));
  ASSERT_NEAR(pos.p->girder.values.A_vz, 4742.8, 0.05);
  NotchPoint point;
  Init_Notch_Point(&point);
  point.kind = 0;
  point.flags = kNotchWeb;
  point.z_f = 150;
  const LoadCombinationRow row = Row(500e3, 0, 130e3);
  WebShearStress web;
  ASSERT_EQ(Calc_Girder_Point_Stresses(pos.p.get(), &pos.p->girder, &row, &point, &web), 0);
  EXPECT_NEAR(point.tau, 130e3 / (262.0 * 11.0), 1e-9);
  EXPECT_NEAR(point.tau, 45.11, 0.005);
  EXPECT_EQ(web.by_web_area, 1);
  EXPECT_EQ(web.h_w, 262.0);
  EXPECT_NEAR(point.sigma_x, 500e3 / pos.p->girder.values.A, 0.01);
  EXPECT_NEAR(point.sigma_v, std::sqrt(point.sigma_x * point.sigma_x + 3 * point.tau * point.tau),
              1e-9);
  // With a lateral force the engine's shear stress of the point stands.
  const LoadCombinationRow lateral = Row(500e3, 0, 130e3, 0, 20e3);
  ASSERT_EQ(Calc_Girder_Point_Stresses(pos.p.get(), &pos.p->girder, &lateral, &point, &web), 0);
  EXPECT_GT(std::fabs(point.tau - 45.11), 0.01);
  EXPECT_EQ(web.t_w, 0.0);

  // A welded I 1000 × 12 with narrow flanges 150 × 10: A_f = 1500 mm² < 0.6·980·12 = 7056 mm²,
  // so the elastic τ = V·S_y/(I_y·t_w) of (6.20) at the point's depth. At the centroid (500 mm)
  // S_y = 1500·(500 − 5) + 12·490·(500 − 255) = 742500 + 1440600 = 2183100 mm³.
  Position narrow(Welded(Test_Profile(kIProfile, 1000, 12, 150, 10, 150, 10), 4, 4));
  point.z_f = 500;
  const LoadCombinationRow shear = Row(0, 0, 300e3);
  ASSERT_EQ(
      Calc_Girder_Point_Stresses(narrow.p.get(), &narrow.p->girder, &shear, &point, &web), 0);
  EXPECT_EQ(web.by_web_area, 0);
  EXPECT_NEAR(web.S_y, 2183100.0, 0.5);
  const double I_y = narrow.p->girder.values.I_y;
  EXPECT_NEAR(point.tau, 300e3 * 2183100.0 / (I_y * 12.0), 1e-6);
  EXPECT_GT(point.tau, 300e3 / (980.0 * 12.0));  // above the mean over the web
}

TEST(PrintLoadCaseForces, AtMostFourValues) {
  const LoadCombinationRow all = Row(10e3, 20e6, 30e3, 40e6, 50e3, 60e6);
  const LoadCombinationRow none = Row(0.5, 500, 0.9);
  const LoadCombinationRow three = Row(0, 20e6, 30e3, 0, 0, 60e6);
  const std::string text = testing_support::Text_Lines(Printed([&](std::FILE* l) {
    Print_Load_Case_Forces(l, 0, &all, 0);
    Qlt_Printf(l, "\n");
    Print_Load_Case_Forces(l, 1, &none, 0);
    Qlt_Printf(l, "\n");
    Print_Load_Case_Forces(l, 2, &three, 1);
    Qlt_Printf(l, "\n");
  }));
  EXPECT_EQ(text,
            " ╬uLk 1╬r: N╬\\Ed╬r = 10.0 kN, M╬\\y,Ed╬r = 20.0 kNm, V╬\\z,Ed╬r = 30.0 kN, "
            "M╬\\z,Ed╬r = 40.0 kNm ...\n"
            " ╬uLk 2╬r: \n"
            " ╬uLk 3╬r: M╬\\y,Ed╬r = -20.0 kNm, V╬\\z,Ed╬r = -30.0 kN, M╬\\x,Ed╬r = 60.0 kNm\n"_cpv);
}

TEST(LoadIntroductionTable, ColumnsFollowTheCheck) {
  LocalStressCheck points;
  Init_Local_Stress_Check(&points);
  points.mode = kLocalBottomFlange;
  points.variant = kBottomFlangePoints;
  points.u_at[0] = 0.5;
  points.u_at[1] = 1.2;
  points.u_max = 1.2;
  LocalStressCheck top;
  Init_Local_Stress_Check(&top);
  top.u_normal = 0.4;
  top.u_equivalent = 0.6;
  top.u_max = 0.6;
  LocalStressCheck nothing;
  Init_Local_Stress_Check(&nothing);
  const std::string text = Printed([&](std::FILE* l) {
    Print_Load_Introduction_Table(&points, 0, l, 1.2, kTableHead);
    Print_Load_Introduction_Table(&points, 0, l, 1.2, kTableRow);
    Print_Load_Introduction_Table(&points, 0, l, 1.2, kTableFoot);
    Print_Load_Introduction_Table(&top, 0, l, 0.6, kTableHead);
    Print_Load_Introduction_Table(&top, 0, l, 0.6, kTableRow);
    Print_Load_Introduction_Table(&nothing, 1, l, 0.6, kTableRow);
    Print_Load_Introduction_Table(&top, 0, l, 0.6, kTableFoot);
  });
  EXPECT_TRUE(Matches_Golden_File(text, "tests/golden/load_introduction_table.txt"));
  // The second table (top flange) has no point columns.
  const std::size_t second = text.find("#SHOWTABLE", text.find("#END_OF_TEXT"));
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(text.find("U╬\\(0)"_cp, second), std::string::npos);
}

}  // namespace
