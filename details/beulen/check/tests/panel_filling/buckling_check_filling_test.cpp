// How the check fills the buckling panel's stiffener blocks from the position's groups. The
// reduced stress method is replaced by a recording double (this program links it in place of the
// method), so the panel is seen as the method receives it.
#include <gtest/gtest.h>

#include <memory>

#include "details/beulen/buckling_check.h"
#include "details/beulen/check/tests/buckling_position_fixture.h"
#include "details/beulen/panel/buckling_panel.h"
#include "details/beulen/reduced_stress/reduced_stress_method.h"
#include "position/combination_result.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"

namespace {

struct Recorder {
  int calls = 0;
  std::unique_ptr<BucklingPanel> panel = std::make_unique<BucklingPanel>();
};

Recorder& Recorded() {
  static Recorder recorder;
  return recorder;
}

}  // namespace

int Calc_Reduced_Stress_Method(BucklingPanel* panel, std::FILE*, int, int) {
  ++Recorded().calls;
  *Recorded().panel = *panel;
  panel->U = 0.5;
  return 0;
}

namespace {

// The check's buckling position with EN factors and longitudinal stiffeners of flat 100 × 10
// switched on; the groups are set per test.
class PanelFilling : public ::testing::Test {
 protected:
  void SetUp() override {
    Link_Position_NAD("EC-Standardparameter");
    buckling_test::Set_Buckling_Position(*position);
    Recorded().calls = 0;
    position->longitudinal_stiffeners = 1;
  }
  void TearDown() override { Release_Details_Position(position.get()); }
  void Girder(const ProfileRecord& girder) { buckling_test::Set_Girder(*position, girder); }
  void Group(int i, int count, double first, double spacing) {
    StiffenerGroup& group = position->stiffener_groups[i];
    group.count = count;
    group.section = sections_test::Test_Profile(kFlatBar, 100, 10);
    group.section.material = position->girder.material;
    group.first_distance = first;
    group.spacing = spacing;
  }
  // Checks M_y,Ed 500 kNm and gives the panel the method received.
  const BucklingPanel& Check() {
    LoadCombinationRow row{};
    row.M_y_Ed = 500e6;
    CombinationResult result{};
    EXPECT_EQ(Calc_Buckling_Load_Case(position.get(), &row, &result, 0, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Recorded().calls, 1);
    return *Recorded().panel;
  }

  std::unique_ptr<DetailsPosition> position = std::make_unique<DetailsPosition>();
};

TEST_F(PanelFilling, AGroupOfMoreThan200StiffenersFills200Positions) {
  Group(0, 250, 100, 3);
  const PanelStiffenerBlock& web = Check().blocks[0];
  EXPECT_EQ(web.count, 200);
  EXPECT_EQ(position->stiffener_groups[0].count, 250);  // the position keeps its count
  EXPECT_EQ(web.distances[0], 100 - 15);  // from the top flange's inner face
  for (int j = 1; j < 200; ++j) ASSERT_EQ(web.distances[j], 3) << j;
  for (int j = 0; j <= 200; ++j) ASSERT_EQ(web.numbers[j], j + 1) << j;
}

TEST_F(PanelFilling, OrthotropicPlateOnlyFromThreeStiffeners) {
  position->buckling.orthotropic = 1;
  const struct {
    int count;
    int orthotropic;
  } cases[] = {{1, 0}, {2, 0}, {3, 1}, {5, 1}};
  for (const auto& c : cases) {
    Recorded().calls = 0;
    Group(0, c.count, 200, 150);
    const BucklingPanel& panel = Check();
    EXPECT_EQ(panel.blocks[0].count, c.count);
    EXPECT_EQ(panel.orthotropic[0], c.orthotropic) << c.count;
  }
  // Without the switch no block is orthotropic.
  Recorded().calls = 0;
  position->buckling.orthotropic = 0;
  EXPECT_EQ(Check().orthotropic[0], 0);
}

TEST_F(PanelFilling, BoxGirderFillsThreeBlocksAndAnEmptyGroupNone) {
  Girder(sections_test::Test_Profile(kBoxGirder, 1000, 10, 1000, 20, 1000, 20));
  Group(0, 2, 300, 250);
  Group(1, 3, 250, 200);
  Group(2, 1, 500, 0);
  const BucklingPanel& box = Check();
  EXPECT_EQ(box.blocks[0].count, 2);
  EXPECT_EQ(box.blocks[0].distances[0], 300 - 20);  // web: from the top flange
  EXPECT_EQ(box.blocks[0].distances[1], 250);
  EXPECT_EQ(box.blocks[1].count, 3);
  EXPECT_EQ(box.blocks[1].distances[0], 250 - 10);  // flanges: from the web
  EXPECT_EQ(box.blocks[1].distances[2], 200);
  EXPECT_EQ(box.blocks[2].count, 1);
  EXPECT_EQ(box.blocks[2].distances[0], 500 - 10);
  EXPECT_EQ(box.blocks[1].section.type, kFlatBar);

  // A group with no stiffeners leaves its block empty.
  Recorded().calls = 0;
  position->stiffener_groups[1].count = 0;
  EXPECT_EQ(Check().blocks[1].count, 0);
  EXPECT_EQ(Recorded().panel->blocks[2].count, 1);

  // An I girder has only the web's block; the flange groups are not read.
  Recorded().calls = 0;
  Girder(sections_test::Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15));
  Group(1, 3, 250, 200);
  const BucklingPanel& i_girder = Check();
  EXPECT_EQ(i_girder.blocks[0].count, 2);
  EXPECT_EQ(i_girder.blocks[1].count, 0);
  EXPECT_EQ(i_girder.blocks[2].count, 0);
}

}  // namespace
