// The buckling panel beside the system sketch: its scale, caption, web, dimensions and
// stiffeners.
#include "drawings/position_drawings.h"

#include <memory>
#include <string>
#include <vector>

#include "drawings/tests/plot_fixture.h"
#include "position/position_record.h"

namespace {

class BucklingPanelTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    ProfileRecord& g = p->girder;
    g.type = kIProfile;
    g.h = 1000.0;
    g.t_w = 10.0;
    g.b_fo = g.b_fu = 300.0;
    g.t_fo = g.t_fu = 15.0;
    p->buckling_kind = 1;
  }
  std::string Extent() {
    const std::string text = Written();
    const std::size_t start = text.find("\n-1\n") + 4;
    return text.substr(start, text.find('\n', start) - start);
  }
  bool Has_Text(const std::string& text) {
    return Written().find("\xAE" + text + "\xAF") != std::string::npos;
  }
  std::unique_ptr<DetailsPosition> p = std::make_unique<DetailsPosition>();
};

TEST_F(BucklingPanelTest, ALongPanelGetsItsOwnScaleAShortOneTheSketchs) {
  struct Case { double a; const char* extent; } cases[] = {
      // 1:15152 fits 2000 x 1000 into 14.6 x 6.6 cm.
      {2000.0, "-0.400000 14.199578 7.599789 -0.400000"},
      // Shorter than high: the sketch's 1:12.5 (s = 0.008).
      {800.0, "-0.400000 7.400000 9.000000 -0.400000"},
      // No panel length: a zero-length panel at the sketch's scale.
      {0.0, "-0.400000 1.000000 9.000000 -0.400000"}};
  for (const Case& c : cases) {
    Clear();
    p->transverse_spacing = c.a;
    Draw_Buckling_Panel(p.get(), list.file(), 12.5);
    EXPECT_EQ(Extent(), c.extent) << c.a;
  }
  p->transverse_spacing = 2000.0;
  Clear();
  Draw_Buckling_Panel(p.get(), list.file(), 12.5);
  EXPECT_TRUE(Has_Text("Beulfeld (Steg)"));
  EXPECT_TRUE(Has_Text("2000"));
  EXPECT_TRUE(Has_Text("970"));
}

TEST_F(BucklingPanelTest, TheRailOnTheTopFlangeLeavesItsHeightAboveTheWeb) {
  p->transverse_spacing = 2000.0;
  p->crane_runway_flag = 1;
  p->crane_runway.worn_height = 200.0;
  Draw_Buckling_Panel(p.get(), list.file(), 12.5);
  // The web panel from y_r + t_o = 215 to y_r + h - t_u = 1185, with H = 1200 in 6.6 cm.
  const std::vector<std::string> areas = Records("18");
  ASSERT_FALSE(areas.empty());
  const std::vector<double> v = Numbers(areas.front());
  const double s = 100.0 / 18182.0;
  EXPECT_NEAR(v[2], 215.0 * s, 1e-5);
  Clear();
  p->transverse_loads.bottom_flange = 1;
  Draw_Buckling_Panel(p.get(), list.file(), 12.5);
  EXPECT_NEAR(Numbers(Records("18").front())[2], 15.0 * 100.0 / 15152.0, 1e-5);
}

TEST_F(BucklingPanelTest, StiffenersOfTheFirstRowAsStrips) {
  p->transverse_spacing = 2000.0;
  p->longitudinal_stiffeners = 1;
  p->stiffener_groups[0].count = 2;
  p->stiffener_groups[0].section.t_w = 12.0;
  p->stiffener_groups[0].first_distance = 300.0;
  p->stiffener_groups[0].spacing = 250.0;
  p->stiffener_groups[1].count = 5;
  Draw_Buckling_Panel(p.get(), list.file(), 12.5);
  // The web and two strips (beside the dots of the dimensions); the strips 12 thick at 300 and
  // 550 from the top edge.
  std::vector<std::vector<double>> rectangles;
  for (const std::string& line : Records("18"))
    if (Numbers(line)[0] == 4.0) rectangles.push_back(Numbers(line));
  ASSERT_EQ(rectangles.size(), 3u);
  const double s = 100.0 / 15152.0;
  EXPECT_NEAR(rectangles[1][2], 294.0 * s, 1e-5);
  EXPECT_NEAR(rectangles[2][4], 556.0 * s, 1e-5);
}

TEST_F(BucklingPanelTest, NothingForABoxGirderNoListOrNoScale) {
  p->transverse_spacing = 2000.0;
  Draw_Buckling_Panel(p.get(), nullptr, 12.5);
  Draw_Buckling_Panel(p.get(), list.file(), 0.0);
  p->girder.type = kBoxGirder;
  Draw_Buckling_Panel(p.get(), list.file(), 12.5);
  EXPECT_EQ(Written(), "");
  p->girder.type = kFlatBar;
  Draw_Buckling_Panel(p.get(), list.file(), 12.5);
  EXPECT_TRUE(Has_Text("Beulfeld"));
}

}  // namespace
