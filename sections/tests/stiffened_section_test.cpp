#include "sections/stiffened_section.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"

namespace {

using sections_test::MemoryList;
using sections_test::Test_Profile;

// The welded I-profile 1000 × 12, flanges 300 × 20 and 250 × 25, throats 4 and 5 mm, with stress
// points on the outer faces of both flanges and in the web.
std::unique_ptr<StiffenedSection> Welded_I_Section() {
  auto s = std::make_unique<StiffenedSection>();
  Init_Stiffened_Section(s.get());
  s->profile = sections_test::Welded(Test_Profile(kIProfile, 1000, 12, 300, 20, 250, 25), 4, 5);
  s->point_count = 3;
  s->points[0] = SectionStressPoint{0, kPointTopFlange, 0, 50, 0, 0, 0, 0};
  s->points[1] = SectionStressPoint{0, kPointBottomFlange, 0, -50, 1000, 0, 0, 0};
  s->points[2] = SectionStressPoint{0, kPointWeb, 0, 0, 500, 0, 0, 0};
  return s;
}

StiffenedSectionForces Forces(double N, double M_y) {
  StiffenedSectionForces f;
  Clear_Stiffened_Section_Forces(&f);
  f.N = N;
  f.M_y = M_y;
  return f;
}

using StiffenedSectionTest = sections_test::PrintListTest;

TEST_F(StiffenedSectionTest, StressesAtTheFlangeFaces) {
  auto s = Welded_I_Section();
  ASSERT_EQ(Calc_Stiffened_Section(s.get(), nullptr, list.file()), 0);
  EXPECT_NEAR(s->profile.values.A, 23710, 1e-6);
  const StiffenedSectionForces f = Forces(1e5, 5e8);  // 100 kN, 500 kNm
  ASSERT_EQ(Calc_Stiffened_Section(s.get(), &f, list.file()), 0);
  EXPECT_NEAR(s->points[0].sigma, 4.218 - 66.27, 0.01);
  EXPECT_NEAR(s->points[1].sigma, 4.218 + 65.40, 0.01);
  EXPECT_NEAR(s->points[2].sigma, 4.218 - 5e8 * 3.30 / 3.7973e9, 0.01);
  EXPECT_NEAR(s->points[1].sigma_v, s->points[1].sigma, 1e-9);  // no shear force
  // Zero forces: nothing changes.
  const double before = s->points[1].sigma;
  const StiffenedSectionForces none = Forces(0, 0);
  EXPECT_EQ(Calc_Stiffened_Section(s.get(), &none, nullptr), 0);
  EXPECT_EQ(s->points[1].sigma, before);
  // Torsion alone is not applied: the call runs and every stress is 0.
  StiffenedSectionForces torsion = Forces(0, 0);
  torsion.M_x = 1000;
  EXPECT_EQ(Calc_Stiffened_Section(s.get(), &torsion, nullptr), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s->points[i].sigma, 0.0);
    EXPECT_EQ(s->points[i].tau, 0.0);
  }
  // Geometry of A, then of B, then forces on A: A's own coefficients.
  auto b = Welded_I_Section();
  b->profile = Test_Profile(kIProfile, 500, 10, 200, 10, 200, 10);
  b->points[1].z = 500;
  b->points[2].z = 250;
  ASSERT_EQ(Calc_Stiffened_Section(s.get(), nullptr, nullptr), 0);
  ASSERT_EQ(Calc_Stiffened_Section(b.get(), nullptr, nullptr), 0);
  ASSERT_EQ(Calc_Stiffened_Section(s.get(), &f, nullptr), 0);
  EXPECT_NEAR(s->points[1].sigma, 4.218 + 65.40, 0.01);
  EXPECT_EQ(Text(), "");
}

TEST_F(StiffenedSectionTest, LimitsOfPointsAndStiffeners) {
  auto s = Welded_I_Section();
  s->point_count = 49;
  for (int i = 3; i < 49; ++i) s->points[i] = s->points[2];
  s->points[48].kind = -1;  // inactive: skipped, no line needed
  s->points[48].flags = 0;
  EXPECT_EQ(Calc_Stiffened_Section(s.get(), nullptr, list.file()), 0);
  EXPECT_EQ(s->points[48].line_id, 0);
  s->point_count = 50;
  EXPECT_EQ(Calc_Stiffened_Section(s.get(), nullptr, list.file()), 1);
  s->point_count = 3;
  StiffenerRow& row = s->rows[0];
  row.profile = Test_Profile(kFlatBar, 80, 2);
  row.count = 199;
  row.positions[0] = 2;
  for (int i = 1; i < 199; ++i) row.positions[i] = 4.7;
  s->points[2].z = 950;
  EXPECT_EQ(Calc_Stiffened_Section(s.get(), nullptr, list.file()), 0);
  row.count = 200;
  EXPECT_EQ(Calc_Stiffened_Section(s.get(), nullptr, list.file()), 1);
  // A point that lies on no plate: the section values cannot be determined.
  row.count = 0;
  s->points[2].z = 10;
  s->points[2].line_id = 0;  // a point keeps the line it came with
  EXPECT_EQ(Calc_Stiffened_Section(s.get(), nullptr, list.file()), 1);
  const std::string text = Text();
  EXPECT_NE(text.find("max. Anzahl Spannungspunkte überschritten "_cp), std::string::npos);
  EXPECT_NE(text.find("max. Anzahl Steifen überschritten "_cp), std::string::npos);
  EXPECT_NE(text.find("Querschnittswerte nicht ermittelbar "), std::string::npos);
}

TEST_F(StiffenedSectionTest, PrintedSectionValues) {
  auto s = Welded_I_Section();
  ProfileRecord girder = s->profile;
  EXPECT_EQ(Print_Profile_Section_Values(s.get(), &girder, list.file(), 1, 0), 0);
  EXPECT_EQ(Print_Profile_Section_Values(s.get(), &girder, list.file(), 2, 0), 0);
  EXPECT_EQ(Print_Profile_Section_Values(s.get(), &girder, list.file(), 0, 0), 0);
  // The girder of the example positions: welded I 1000 × 8, flanges 400 × 15, with web stiffeners
  // the centroid moves sideways.
  ProfileRecord example = Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15);
  EXPECT_EQ(Print_Profile_Section_Values(s.get(), &example, list.file(), 1, 0), 0);
  s->rows[0].profile = Test_Profile(kFlatBar, 100, 10);
  s->rows[0].count = 1;
  s->rows[0].positions[0] = 300;
  ProfileRecord stiffened = example;
  EXPECT_EQ(Print_Profile_Section_Values(s.get(), &stiffened, list.file(), 1, 0), 0);
  EXPECT_NEAR(stiffened.values.A, 19760 + 1000, 1e-6);
  const std::string text = Text();
  EXPECT_NE(text.find("Querschnittswerte: A = 237.10 cm²,  z╬\\s╬r = 503.3 mm, I╬\\y╬r = 379727.45 "
                      "cm╬/4╬r,  y╬\\s╬r = 0.0 mm, I╬\\z╬r = 7768.96 cm╬/4╬r\n"_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("╬_Querschnittswerte\n A = 237.10 cm²"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Querschnittswerte: A = 197.60 cm²,  z╬\\s╬r = 500.0 mm, I╬\\y╬r = 351934.87 "
                      "cm╬/4╬r,  y╬\\s╬r = 0.0 mm, I╬\\z╬r = 16004.14 cm╬/4╬r\n"_cp),
            std::string::npos)
      << text;
  // 1000 mm² of stiffener from the web's face (4 mm) outwards, its centre 54 mm beside the web's
  // centre line: y_s moves by 54000/20760 = 2.6 mm.
  EXPECT_NE(text.find("y╬\\s╬r = 2.6 mm"_cp), std::string::npos) << text;
  // A profile that fails its check gives the check's result.
  ProfileRecord broken = Test_Profile(kIProfile, 10, 8, 400, 15, 400, 15);
  EXPECT_EQ(Print_Profile_Section_Values(s.get(), &broken, nullptr, 1, 0), 1);
}

}  // namespace
