// The girder section handed to the section values, seen through a test double of the section
// computation.
#include <gtest/gtest.h>

#include "position/position_record.h"
#include "position/tests/position_test_support.h"
#include "sections/stiffened_section.h"

namespace {
StiffenedSection handed;
}  // namespace

int Print_Profile_Section_Values(StiffenedSection* section, ProfileRecord*, std::FILE*, int, int) {
  handed = *section;
  return 7;
}

namespace {

TEST(GirderSection, FirstGroupBecomesTheWebRow) {
  position_test::TestPosition p;
  ProfileRecord girder;
  Init_Profile(&girder);
  girder.t_fo = 15.0;
  StiffenerGroup& first = p->stiffener_groups[0];
  Init_Profile(&first.section);
  first.section.h = 150.0;
  first.count = 3;
  first.first_distance = 200.0;
  first.spacing = 120.0;
  p->stiffener_groups[1].side = kStiffenerLeft;
  p->stiffener_groups[2].side = kStiffenerBothSides;

  p->longitudinal_stiffeners = 0;  // without the flag no row, but the sides
  EXPECT_EQ(Calc_Girder_Section_Values(p.get(), &girder, nullptr, 0, 0), 7);
  EXPECT_EQ(handed.rows[0].count, 0);
  EXPECT_EQ(handed.rows[2].side, kStiffenerBothSides);

  p->longitudinal_stiffeners = 1;
  EXPECT_EQ(Calc_Girder_Section_Values(p.get(), &girder, nullptr, 0, 0), 7);
  const StiffenerRow& row = handed.rows[0];
  EXPECT_EQ(row.count, 3);
  EXPECT_EQ(row.profile.h, 150.0);
  EXPECT_EQ(row.positions[0], 185.0);  // from the inner face of the top flange
  EXPECT_EQ(row.positions[1], 120.0);
  EXPECT_EQ(row.positions[2], 120.0);
  EXPECT_EQ(row.positions[3], 0.0);
  EXPECT_EQ(handed.rows[1].side, kStiffenerLeft);
  EXPECT_EQ(handed.rows[1].count, 0);
}

}  // namespace
