#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "details/ermued/fatigue_check.h"
#include "details/ermued/fatigue_model.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "details/ermued/tests/print_levels.h"
#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "testing/golden.h"

namespace {

using crane_runway_test::Printed;
using sections_test::Rolled;
using sections_test::Test_Profile;
using sections_test::Welded;
using testing_support::Matches_Golden_File;

// A position of its own: the rolled girder h 390, b 300, t_w 11, t_f 19, r 27 without stiffeners,
// crane runway or plate detail, standard categories, all points (not only the governing ones).
struct Position {
  Position() : p(std::make_unique<DetailsPosition>()) {
    std::memset(static_cast<void*>(p.get()), 0, sizeof *p);
    Init_Details_Position(p.get());
    p->girder = Rolled(Test_Profile(kHProfile, 390, 11, 300, 19, 300, 19), 27, 0);
    Check_Profile(&p->girder, nullptr, 0, nullptr);
    p->fatigue.governing_points_only = 0;
  }
  ~Position() { Release_Details_Position(p.get()); }
  DetailsPosition* operator->() { return p.get(); }
  const NotchPoint& point(int i) const { return p->fatigue.points[i]; }
  int Setup() { return Setup_Notch_Points(p.get()); }
  void Welded_Girder() {
    p->girder = Welded(Test_Profile(kIProfile, 800, 10, 300, 20, 300, 20), 5, 5);
    Check_Profile(&p->girder, nullptr, 0, nullptr);
  }
  void Shear_Fixed_Rail(int fixing) {
    p->crane_runway_flag = 1;
    Set_Crane_Runway_Defaults(&p->crane_runway);
    p->crane_runway.connection = kRailShearFixed;
    p->crane_runway.fixing = fixing;
  }
  std::unique_ptr<DetailsPosition> p;
};

int Count_Of_Kind(const FatigueParams& f, int kind) {
  int n = 0;
  for (int i = 0; i < f.count; ++i) n += f.points[i].kind == kind;
  return n;
}

TEST(NotchPoints, RolledGirderAndSides) {
  Position pos;
  ASSERT_EQ(pos.Setup(), 0);
  const FatigueParams& f = pos->fatigue;
  ASSERT_EQ(f.count, 20);
  int negative = 0;
  for (int i = 0; i < 20; ++i) negative += f.points[i].y_f < 0;
  EXPECT_EQ(negative, 10);
  // The tip of the top flange, the root at the web, the mirrored bottom tip.
  EXPECT_EQ(pos.point(0).y_f, -150);
  EXPECT_EQ(pos.point(0).z_f, 0);
  EXPECT_EQ(pos.point(3).y_f, -5.5 - 27);
  EXPECT_EQ(pos.point(3).flags & 0xE0, kNotchTopFlange);
  EXPECT_EQ(pos.point(4).z_f, 19 + 27);
  EXPECT_EQ(pos.point(19).y_f, 150);
  EXPECT_EQ(pos.point(19).z_f, 0);

  pos->fatigue.side = 1;
  pos.Setup();
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(pos.point(i).kind, pos.point(i).y_f > 0.001 ? -1 : 0) << i;
  }
}

TEST(NotchPoints, GoverningPointsOnly) {
  Position pos;
  pos->fatigue.governing_points_only = 1;
  pos.Setup();
  std::string on;
  for (int i = 0; i < pos->fatigue.count; ++i) {
    if (pos.point(i).switched_on) on += std::to_string(i) + " ";
  }
  EXPECT_EQ(on, "0 4 9 10 15 19 ");
}

TEST(NotchPoints, CountsByConstruction) {
  struct Case {
    const char* what;
    void (*build)(Position&);
    int count;
  };
  const Case cases[] = {
      {"welded, shear-fixed welded rail", [](Position& p) {
         p.Welded_Girder();
         p.Shear_Fixed_Rail(1);
       }, 24},
      {"floating welded rail", [](Position& p) {
         p.Shear_Fixed_Rail(1);
         p->crane_runway.connection = kRailFloating;
       }, 20},
      {"transverse stiffener", [](Position& p) {
         p->transverse_stiffeners = 1;
         p->transverse_section = Test_Profile(kFlatBar, 100, 10);
       }, 32},
      {"plate with 3 bolt rows", [](Position& p) {
         p->end_plate.detail = 1;
         p->end_plate.bolted = 1;
         p->end_plate.row_count = 3;
       }, 36},
  };
  for (const Case& c : cases) {
    Position pos;
    c.build(pos);
    EXPECT_EQ(pos.Setup(), 0) << c.what;
    EXPECT_EQ(pos->fatigue.count, c.count) << c.what;
  }
}

TEST(NotchPoints, MoreThanFiftyPointsAreRefused) {
  Position pos;
  pos.Setup();
  // 20 + 12 + 4 + five stiffeners on both sides (20) = 56.
  pos.Welded_Girder();
  pos.Shear_Fixed_Rail(1);
  pos->transverse_stiffeners = 1;
  pos->transverse_section = Test_Profile(kFlatBar, 100, 10);
  pos->longitudinal_stiffeners = 1;
  StiffenerGroup& g = pos->stiffener_groups[0];
  g.count = 5;
  g.section = Test_Profile(kFlatBar, 80, 8);
  g.first_distance = 150;
  g.spacing = 100;
  g.side = kStiffenerBothSides;
  EXPECT_EQ(Required_Notch_Points(pos.p.get()), 56);
  EXPECT_EQ(pos.Setup(), 1);
  EXPECT_EQ(pos->fatigue.count, 20);  // left as it was
  // Over 20 bolt rows likewise.
  Position bolts;
  bolts->end_plate.detail = 1;
  bolts->end_plate.bolted = 1;
  bolts->end_plate.row_count = 21;
  EXPECT_EQ(bolts.Setup(), 1);
  EXPECT_EQ(bolts->fatigue.count, 0);
}

TEST(NotchPoints, UserSettingsOfPointsThatStay) {
  Position pos;
  pos->longitudinal_stiffeners = 1;
  StiffenerGroup& g = pos->stiffener_groups[0];
  g.count = 1;
  g.section = Test_Profile(kFlatBar, 80, 8);
  g.first_distance = 150;
  g.further_value = 4;
  pos->fatigue.standard_categories = 0;
  pos.Setup();
  ASSERT_EQ(pos->fatigue.count, 22);
  // The user's resistances and switches.
  pos->fatigue.points[0].switched_on = 0;
  pos->fatigue.points[0].dsigma_x_rd = 112;
  pos->fatigue.points[20].dsigma_x_rd = 90;
  g.first_distance = 200;  // the stiffener moves: its points move with it
  pos.Setup();
  EXPECT_EQ(pos.point(0).switched_on, 0);
  EXPECT_EQ(pos.point(0).dsigma_x_rd, 112);
  EXPECT_EQ(pos.point(0).reference[0], '\0');
  EXPECT_EQ(pos.point(20).dsigma_x_rd, 0);
  EXPECT_EQ(pos.point(20).switched_on, 1);
}

TEST(DetailCategories, GirderPoints) {
  Position rolled;
  rolled.Shear_Fixed_Rail(1);
  rolled.Setup();
  for (int n : {4, 15}) {
    const NotchPoint& p = rolled.point(n);
    EXPECT_STREQ(p.reference, " 8.1(2) 8.1(6) 8.10(1)") << n;
    EXPECT_EQ(p.dsigma_x_rd, 160);
    EXPECT_EQ(p.dtau_rd, 100);
    EXPECT_EQ(p.dsigma_z_rd, 160);
    EXPECT_TRUE(p.flags & kNotchWheelStresses);
  }
  Position welded;
  welded.Welded_Girder();
  welded->girder.full_penetration_top = 0;
  welded.Setup();
  for (int n : {4, 15}) {
    EXPECT_EQ(welded.point(n).dsigma_z_rd, 40) << n;
    EXPECT_STREQ(welded.point(n).reference, " 8.2(7) 8.1(6) 8.10(4)*");
    EXPECT_TRUE(welded.point(n).flags & kNotchRaisedZCategory);
  }
  EXPECT_EQ(welded.point(3).dtau_rd, 80);  // the top web-flange weld
  EXPECT_TRUE(welded.point(3).flags & kNotchWeld);
  welded->girder.full_penetration_top = 1;
  welded.Setup();
  EXPECT_EQ(welded.point(4).dsigma_z_rd, 71);
  EXPECT_STREQ(welded.point(4).reference, " 8.2(7) 8.1(6) 8.10(2)");
}

// An underslung crane on a rolled girder: the root (6), the point beside it (7) and their mirrors
// (13, 12) take the transverse bending stress; the root and its mirror the stress at the web.
TEST(DetailCategories, RolledGirderUnderAnUnderslungCrane) {
  Position pos;
  pos.Shear_Fixed_Rail(1);
  pos->transverse_loads.bottom_flange = 1;
  pos->transverse_loads.n_y = 30;
  pos.Setup();
  for (int n = 0; n < 20; ++n) {
    const NotchPoint& p = pos.point(n);
    const bool lateral = n == 6 || n == 7 || n == 12 || n == 13;
    EXPECT_EQ(p.dsigma_y_rd, lateral ? 160 : 0) << n;
    EXPECT_EQ((p.flags & kNotchLocalFlangeA) != 0, n == 6 || n == 13) << n;
    EXPECT_EQ(p.dsigma_z_rd, n == 5 || n == 14 ? 160 : 0) << n;
  }
  // The two crane-runway points on the bottom flange.
  EXPECT_EQ(Count_Of_Kind(pos->fatigue, 3), 2);
  EXPECT_EQ(pos.point(20).dsigma_y_rd, 160);
  EXPECT_EQ(pos.point(20).z_f, 390 - 19);
}

TEST(DetailCategories, LengthTableAndAttachments) {
  struct Case {
    double l, t;
    int rail;
    double category;
  };
  const Case table[] = {{50, 10, 0, 80},   {50.002, 10, 0, 71}, {80, 10, 0, 71},
                        {100, 10, 0, 63},  {120, 10, 0, 56},    {500, 20, 0, 56},
                        {200, 25, 0, 50},  {500, 30, 0, 50},    {300, 40, 0, 45},
                        {301, 40, 0, 45},  {301, 40, 1, 40},    {301, 60, 0, 40},
                        {301, 60, 1, 36}};
  for (const Case& c : table) {
    EXPECT_EQ(Length_Category(c.l, c.t, c.rail), c.category) << c.l << " " << c.t << " " << c.rail;
  }
  // Transverse stiffener 10 mm with welds 5 (l 24.1) and 15 (l 52.4).
  for (double weld : {5.0, 15.0}) {
    Position pos;
    pos->transverse_stiffeners = 1;
    pos->transverse_section = Test_Profile(kFlatBar, 100, 10);
    pos->transverse_weld_flange = weld;
    pos.Setup();
    EXPECT_EQ(pos.point(20).dsigma_x_rd, weld < 10 ? 80 : 71) << weld;
    EXPECT_STREQ(pos.point(20).reference, " 8.4(7)");
    EXPECT_EQ(pos.point(22).dtau_rd, 100);
  }
  // Intermittent rail welds a_w 5 on t_o 20: l = 27.1.
  Position rail;
  rail->girder = Rolled(Test_Profile(kHProfile, 390, 11, 300, 20, 300, 20), 27, 0);
  Check_Profile(&rail->girder, nullptr, 0, nullptr);
  rail.Shear_Fixed_Rail(2);
  rail.Setup();
  EXPECT_EQ(rail.point(21).dsigma_x_rd, 80);
  EXPECT_STREQ(rail.point(21).reference, " 8.5(1)");
  EXPECT_EQ(rail.point(20).dsigma_z_rd, 40);
  EXPECT_STREQ(rail.point(20).reference, " 8.5(3)* 8.5(8)");
}

TEST(DetailCategories, PlateAndBolts) {
  for (int gross : {1, 0}) {
    Position pos;
    FatigueEndPlate& d = pos->end_plate;
    d.detail = 1;
    d.bolted = 1;
    d.row_count = 3;
    d.gross_section = gross;
    d.plate.t = 20;
    d.plate.b = 200;
    d.weld_top = d.weld_bottom = d.weld_web = 5;
    pos.Setup();
    EXPECT_EQ(pos.point(30).dsigma_x_rd, 50);
    EXPECT_EQ(pos.point(30).dtau_rd, 100);
    EXPECT_TRUE(pos.point(30).flags & kNotchBolt);
    EXPECT_EQ(pos.point(31).dsigma_x_rd, gross ? 90 : 50);
    // The weld toes at the flanges: l = 5·√2 + 20 = 27.1 → 80.
    EXPECT_EQ(pos.point(21).dsigma_x_rd, 80);
    EXPECT_EQ(pos.point(20).dsigma_x_rd, 36);
    EXPECT_STREQ(pos.point(28).reference, " 8.5(3) 8.5(8)");
  }
}

TEST(DetailCategoryTable, Print) {
  Position pos;
  pos.Welded_Girder();
  pos->girder.full_penetration_top = 0;
  pos.Shear_Fixed_Rail(1);
  pos->fatigue.governing_points_only = 1;
  pos.Setup();
  const std::string text = Printed([&](std::FILE* l) { Print_Detail_Category_Table(&pos->fatigue, l); });
  EXPECT_TRUE(Matches_Golden_File(text, "tests/golden/detail_category_table.txt"));
  // More than 20 shown rows widen the table head.
  for (NotchPoint& point : pos->fatigue.points) point.switched_on = 1;
  const std::string all = Printed([&](std::FILE* l) { Print_Detail_Category_Table(&pos->fatigue, l); });
  EXPECT_NE(all.find("1 1 -1 -1 5 0 0 0 0 0 0 0 2\n"), std::string::npos);
}

}  // namespace
