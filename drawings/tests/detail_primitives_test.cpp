// The detail-drawing primitives: turned points, quarter arcs, the thresholds of the shapes and
// the corners they write.
#include <cmath>
#include <numbers>

#include "drawings/detail_primitives.h"
#include "drawings/plot_palette.h"
#include "drawings/tests/plot_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

class DetailPrimitives : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Init_Plot_Palette();
    Open_Upward_Block();
  }
  // The points of the polygon record number i written since the last Clear.
  std::vector<std::pair<double, double>> Polygon(std::size_t i = 0) {
    std::vector<std::pair<double, double>> points;
    const std::vector<std::string> records = Records("18");
    if (i >= records.size()) return points;
    const std::vector<double> v = Numbers(records[i]);
    for (std::size_t k = 1; k + 1 < v.size(); k += 2) points.emplace_back(v[k], v[k + 1]);
    return points;
  }
};

TEST_F(DetailPrimitives, TurnsUseTheExactQuarterTurnsOnlyWhereTheyApply) {
  struct Case {
    double angle;
    bool full_turn;  // Rotate_Points, else Rotate_Point
    double x, y;     // (1, 0) turned about the origin
  } cases[] = {
      {kPi / 2.0 + 0.0009, true, 6.123233995736766e-17, -1.0},
      {kPi - 0.0009, true, -1.0, -1.2246467991473532e-16},
      {3.0 * kPi / 2.0, false, -1.8369701987210297e-16, 1.0},
      {2.0 * kPi + 0.0005, true, 1.0, 0.0},
      {0.0009, true, 1.0, 0.0},  // below 0.001: unchanged
  };
  for (const Case& c : cases) {
    double x = 1.0, y = 0.0;
    if (c.full_turn)
      Rotate_Points(0.0, 0.0, &x, &y, 1, c.angle);
    else
      Rotate_Point(0.0, 0.0, &x, &y, c.angle);
    EXPECT_EQ(x, c.x) << c.angle;
    EXPECT_EQ(y, c.y) << c.angle;
  }
  // Rotate_Point knows no exact full turn: near 2 pi it turns by the computed values.
  double x = 1.0, y = 0.0;
  Rotate_Point(0.0, 0.0, &x, &y, 2.0 * kPi + 0.0005);
  EXPECT_NE(y, 0.0);
  Rotate_Point_Exact(0.0, 0.0, &(x = 1.0), &(y = 0.0), 2.0 * kPi + 0.0005);
  EXPECT_EQ(y, 0.0);
  // The turn is about the centre, clockwise on the page with y upward.
  double px[4] = {3.0, 2.0, 2.0, 2.0}, py[4] = {1.0, 2.0, 1.0, 1.0};
  Rotate_Points_4(2.0, 1.0, px, py, kPi / 2.0);
  EXPECT_NEAR(px[0], 2.0, 1e-15);
  EXPECT_EQ(py[0], 0.0);
  EXPECT_EQ(px[1], 3.0);
  EXPECT_NEAR(py[1], 1.0, 1e-15);
}

TEST_F(DetailPrimitives, QuarterArcPointsLieBetweenTheEndsAndReverse) {
  double x[3], y[3];
  Quarter_Arc_Points(0.0, 0.0, 1.0, 1.0, x, y, 0, 3, -1);
  const double degrees[3] = {67.5, 45.0, 22.5};
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(x[k], std::sin(degrees[k] * kPi / 180.0)) << k;
    EXPECT_DOUBLE_EQ(y[k], -std::cos(degrees[k] * kPi / 180.0)) << k;
  }
  double x3[3], y3[3];
  Quarter_Arc_Points3(x3, y3, 4, 0.0, 0.0, 2.0, 2.0, 1);  // the next quarter: 112.5 degrees on
  EXPECT_DOUBLE_EQ(x3[0], 2.0 * std::sin(112.5 * kPi / 180.0));
  x[0] = 7.0;
  Quarter_Arc_Points(0.0, 0.0, 1.0, 1.0, x, y, 0, 0, 1);
  EXPECT_EQ(x[0], 7.0);
}

TEST_F(DetailPrimitives, AWedgeHasExactCornersAndItsFilling) {
  Draw_Filled_Wedge(0.0, 0.0, 1.0, kPi / 2.0, kPi / 2.0, 2, 1, 0);
  const auto corners = Polygon();
  ASSERT_EQ(corners.size(), 3u);
  EXPECT_EQ(corners[0], std::make_pair(0.0, 0.0));
  EXPECT_EQ(corners[1], std::make_pair(0.0, -1.0));
  EXPECT_EQ(corners[2], std::make_pair(-1.0, 0.0));
  EXPECT_EQ(Records("20").at(0), " 20  64");
  EXPECT_EQ(Records("1").size(), 3u);  // the three sides
  const std::string text = Written();
  EXPECT_EQ(text.rfind(" 30\n", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 8), " 31\n 53\n");
  // A fillet weld is the wedge of its quadrant; quadrant 4 and a tiny leg draw nothing.
  Clear();
  Draw_Fillet_Weld(0.0, 0.0, 1.0, 1, 2, -1, 0);
  EXPECT_EQ(Polygon(), corners);
  EXPECT_TRUE(Records("1").empty());  // no outline with a negative pen
  Clear();
  Draw_Fillet_Weld(0.0, 0.0, 1.0, 4, 2, 1, 0);
  Draw_Fillet_Weld(0.0, 0.0, 0.0009, 0, 2, 1, 0);
  EXPECT_EQ(Written(), "");
}

TEST_F(DetailPrimitives, CirclePolygonsVanishBelowTheirThreshold) {
  Draw_Circle_Polygon(5, 34, 2, 0.0, 0.0, 0.05, 0);
  Draw_Hexagon(5, 34, 2, 0.0, 0.0, 0.05, 0);
  Draw_Slotted_Hole(0.0, 0.0, 0.05, 10.0, 0.0, 5, 34, 2, 0);
  EXPECT_EQ(Written(), "");
  Draw_Circle_Polygon(5, 34, 2, 0.0, 0.0, 0.1, 0);
  const auto corners = Polygon();
  ASSERT_EQ(corners.size(), 16u);
  EXPECT_DOUBLE_EQ(corners[0].second, 0.1);  // the first corner at (cx, cy + r)
  EXPECT_EQ(Records("1").size(), 16u);
  EXPECT_EQ(Records("4"), (std::vector<std::string>{" 4 1", " 4 2"}));
  Clear();
  Draw_Hexagon(-1, 0, -1, 0.0, 0.0, 1.0, 0);  // outline only, in the current pen and colour
  EXPECT_TRUE(Records("18").empty());
  EXPECT_TRUE(Records("4").empty());
  EXPECT_EQ(Records("1").size(), 6u);
}

TEST_F(DetailPrimitives, ASlottedHoleSpansItsLengthAndRadius) {
  Draw_Slotted_Hole(100.0, 50.0, 10.0, 30.0, 0.0, 5, 34, 1, 0);
  const auto points = Polygon();
  ASSERT_EQ(points.size(), 18u);
  double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
  for (const auto& [x, y] : points) {
    lo_x = std::min(lo_x, x);
    hi_x = std::max(hi_x, x);
    lo_y = std::min(lo_y, y);
    hi_y = std::max(hi_y, y);
  }
  EXPECT_NEAR(lo_x, 75.0, 1e-6);
  EXPECT_NEAR(hi_x, 125.0, 1e-6);
  EXPECT_NEAR(lo_y, 40.0, 1e-6);
  EXPECT_NEAR(hi_y, 60.0, 1e-6);
  // Turned a quarter turn it stands upright.
  Clear();
  Draw_Slotted_Hole(0.0, 0.0, 10.0, 30.0, 90.0, 5, 34, 1, 0);
  for (const auto& [x, y] : Polygon()) EXPECT_LE(std::fabs(x), 10.0 + 1e-6);
  Clear();
  Draw_Slotted_Hole(0.0, 0.0, 10.0, 9.985, 0.0, 5, 34, 1, 0);
  EXPECT_EQ(Written(), "");
}

TEST_F(DetailPrimitives, CornerWeldsPointTheirLegsByKind) {
  struct Case {
    int kind;
    double x1, y1, x2, y2;
  } cases[] = {{0, -2, 0, -2, 1}, {1, 2, 0, 2, 1}, {2, 2, 0, 2, -1}, {3, -2, 0, -2, -1}};
  for (const Case& c : cases) {
    Clear();
    Draw_Corner_Weld(c.kind, 2, 0, 0.0, 0.0, 2.0, 1.0, 0.0);
    const auto p = Polygon();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1], std::make_pair(c.x1, c.y1)) << c.kind;
    EXPECT_EQ(p[2], std::make_pair(c.x2, c.y2)) << c.kind;
    EXPECT_EQ(Records("1").size(), 3u);
  }
  // Turned by a quarter turn about its corner.
  Clear();
  Draw_Corner_Weld(1, 2, 0, 0.0, 0.0, 2.0, 1.0, kPi / 2.0);
  EXPECT_NEAR(Polygon()[1].first, 0.0, 1e-6);
  EXPECT_NEAR(Polygon()[1].second, -2.0, 1e-6);
}

TEST_F(DetailPrimitives, BandsAndRectanglesFillAndOutlineOnlyWithTheirColours) {
  Draw_Filled_Band(0.0, 0.0, 0.0, 10.0, 2.0, 0.0, 5, 34, 1, 0);
  const auto band = Polygon();
  ASSERT_EQ(band.size(), 4u);
  EXPECT_EQ(band[0], std::make_pair(-1.0, 0.0));
  EXPECT_EQ(band[2], std::make_pair(1.0, 10.0));
  EXPECT_EQ(Records("1").size(), 4u);
  Clear();
  Draw_Filled_Rectangle(0.0, 0.0, 2.0, 1.0, -1, 34, 1, 0);  // no filling
  EXPECT_TRUE(Records("18").empty());
  EXPECT_EQ(Records("1").size(), 4u);
  Clear();
  Draw_Outlined_Polygon(4, std::vector<double>{0, 1, 1, 0}.data(),
                        std::vector<double>{0, 0, 1, 1}.data(), 5, 34, -1, 0);  // no outline
  EXPECT_EQ(Polygon().size(), 4u);
  EXPECT_TRUE(Records("1").empty());
  Clear();
  Draw_Regular_Polygon(0.0, 0.0, 1.0, 5, -1, 0, 1, 0);
  EXPECT_EQ(Records("1").size(), 5u);
  Clear();
  Draw_Rotated_Rectangle(0.0, 0.0, 4.0, 2.0, kPi / 2.0, 5, 34, 1, 0);
  const auto turned = Polygon();
  ASSERT_EQ(turned.size(), 4u);
  EXPECT_NEAR(turned[0].first, -1.0, 1e-6);  // (-2, -1) a quarter turn on
  EXPECT_NEAR(turned[0].second, 2.0, 1e-6);
}

}  // namespace
