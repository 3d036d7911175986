// Weld seam symbols and bolts: the label, line length and triangles of a seam, the parts of a
// bolt in side view and the dashed shank of the plan view.
#include <algorithm>

#include "drawings/detail_symbols.h"
#include "drawings/plot_palette.h"
#include "drawings/tests/plot_fixture.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

class DetailSymbols : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Init_Plot_Palette();
    Open_Upward_Block();
  }
  std::vector<Points> Polygons() {
    std::vector<Points> all;
    for (const std::string& r : Records("18")) {
      const std::vector<double> v = Numbers(r);
      Points p;
      for (std::size_t k = 1; k + 1 < v.size(); k += 2) p.emplace_back(v[k], v[k + 1]);
      all.push_back(p);
    }
    return all;
  }
  static std::pair<double, double> Y_Range(const Points& p) {
    double lo = 1e9, hi = -1e9;
    for (const auto& [x, y] : p) {
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
    return {lo, hi};
  }
};

TEST_F(DetailSymbols, TheSeamsLabelAndLineGrowWithTwoDigits) {
  struct Case {
    double a;
    const char* label;
    double length;  // of the reference line, s = 10 (t = 1)
  } cases[] = {{9.4, "\xAE" "a9\xAF", 5.0}, {9.5, "\xAE" "a10\xAF", 6.0}};
  for (const Case& c : cases) {
    Clear();
    Draw_Weld_Seam_Single(0.0, 0.0, c.a, 0, 10.0, -1, 1, 0);
    const std::vector<std::string> lines = Records("1");
    ASSERT_GE(lines.size(), 2u);
    const std::vector<double> line = Numbers(lines[1]);
    EXPECT_DOUBLE_EQ(line[2] - line[0], c.length) << c.a;
    EXPECT_NE(Written().find(c.label), std::string::npos) << c.a;
    EXPECT_TRUE(Records("20").empty());  // no filling with colour -1
  }
}

TEST_F(DetailSymbols, ATwoSidedSeamHasTwoTrianglesAtTheLinesEnd) {
  Draw_Weld_Seam_Double(0.0, 0.0, 5.0, 3, 10.0, 2, 1, 0);
  const std::vector<Points> triangles = Polygons();
  ASSERT_EQ(triangles.size(), 2u);
  EXPECT_EQ(triangles[0], (Points{{6, 3}, {4, 1}, {4, 3}}));
  EXPECT_EQ(triangles[1], (Points{{6, 3}, {4, 1}, {4, 5}}));
  const std::vector<double> leader = Numbers(Records("1").at(0));
  EXPECT_EQ(leader, (std::vector<double>{0, 0, 1, 3}));
  // The label at the leader's end, aligned right of its point (codes 2 and 3).
  const std::vector<double> label = Numbers(Records("9").at(0));
  EXPECT_EQ(label[0], 1.0);
  EXPECT_EQ(label[1], 3.0);
  EXPECT_EQ(label[4], Plot_Alignment_Code(2, 3));
}

TEST_F(DetailSymbols, ANegativePenLeavesOnlyTheLabel) {
  Draw_Weld_Seam_Single(0.0, 0.0, 5.0, 1, 10.0, 2, -1, 0);
  EXPECT_TRUE(Records("1").empty());
  EXPECT_TRUE(Records("18").empty());
  EXPECT_EQ(Records("9").size(), 1u);
  EXPECT_NE(Written().find("\xAE" "a5\xAF"), std::string::npos);
  Clear();
  Draw_Radius_Label(0.0, 0.0, 12.0, 2, 10.0, 0, 0, 0);
  EXPECT_TRUE(Records("1").empty());
  EXPECT_NE(Written().find("\xAE" "r12\xAF"), std::string::npos);
  Clear();
  Draw_Weld_Seam_Single(0.0, 0.0, 0.0005, 1, 10.0, 2, 1, 0);
  Draw_Radius_Label(0.0, 0.0, 0.0005, 2, 10.0, 0, 0, 0);
  EXPECT_EQ(Written(), "");
}

TEST_F(DetailSymbols, ABoltFromTheSideStacksWashersHeadNutAndEnd) {
  Draw_Bolt_Side(0, 0, 0, 20, 8, 12, 10, 13, 3, 3, 15, 1, 10, 1, 0);
  EXPECT_EQ(Numbers(Records("24").at(0)), (std::vector<double>{-8, 23, 8, -3}));  // the shank
  const std::vector<Points> parts = Polygons();
  ASSERT_EQ(parts.size(), 5u);  // washer, head, washer, end, nut
  EXPECT_EQ(parts[0], (Points{{-15, 0}, {-15, -3}, {15, -3}, {15, 0}}));
  EXPECT_EQ(Y_Range(parts[1]), std::make_pair(-13.0, -3.0));
  EXPECT_EQ(parts[1][2], std::make_pair(-10.0, -13.0));  // chamfer inset w/12 = 2 at the far end
  EXPECT_EQ(parts[1][1].second, -11.0);
  EXPECT_EQ(parts[2], (Points{{-15, 20}, {-15, 23}, {15, 23}, {15, 20}}));
  EXPECT_NEAR(Y_Range(parts[3]).second, 43.4, 1e-9);  // the end from 36 to 41 and its chamfer
  EXPECT_EQ(Y_Range(parts[3]).first, 36.0);
  EXPECT_EQ(Y_Range(parts[4]), std::make_pair(23.0, 36.0));
  // Without washers the head sits on the face and the shank starts there.
  Clear();
  Draw_Bolt_Side(0, 0, 0, 20, 8, 12, 10, 13, 0, 0, 15, 1, 10, 1, 0);
  EXPECT_EQ(Numbers(Records("24").at(0)), (std::vector<double>{-8, 20, 8, 0}));
  EXPECT_EQ(Y_Range(Polygons()[0]), std::make_pair(-10.0, 0.0));
  // Turned round (kind 3): head beyond the second face, nut beyond the first.
  Clear();
  Draw_Bolt_Side(0, 0, 0, 20, 8, 12, 10, 13, 3, 3, 15, 3, 10, 1, 0);
  const std::vector<Points> turned = Polygons();
  ASSERT_EQ(turned.size(), 5u);
  EXPECT_EQ(Y_Range(turned[1]), std::make_pair(23.0, 33.0));
  EXPECT_EQ(Y_Range(turned[4]), std::make_pair(-16.0, -3.0));
  // Kinds 0 and 2 lie along x with head, nut and end between the faces over the shank.
  for (int kind : {0, 2}) {
    Clear();
    Draw_Bolt_Side(0, 0, 100, 0, 8, 12, 10, 13, 3, 3, 15, kind, 10, 1, 0);
    for (const Points& part : Polygons())
      for (const auto& [x, y] : part) {
        EXPECT_GE(x, -1e-9) << kind;
        EXPECT_LE(x, 100.0 + 1e-9) << kind;
      }
  }
  // Unknown kinds write only the bracket with colour and fill.
  Clear();
  Draw_Bolt_Side(0, 0, 0, 20, 8, 12, 10, 13, 3, 3, 15, 7, 10, 1, 0);
  EXPECT_EQ(Written(), " 30\n 52\n50 30 150 30\n 20  1\n 31\n 53\n");
}

TEST_F(DetailSymbols, ThePlanViewDashesOnlyTheShank) {
  Draw_Bolt_Plan(0, 0, 8, 12, 15, 10, 1, 0, 1);
  const std::string text = Written();
  const std::size_t dash = text.find(" 38 2 0.03 0.05 0\n"), solid = text.find(" 38 0   0\n");
  ASSERT_NE(dash, std::string::npos);
  ASSERT_NE(solid, std::string::npos);
  // The dashed circle's 16 lines lie between the two records.
  const std::string between = text.substr(dash, solid - dash);
  std::size_t lines = 0;
  for (std::size_t at = between.find("\n 1  "); at != std::string::npos; at = between.find("\n 1  ", at + 1)) ++lines;
  EXPECT_EQ(lines, 16u);
  EXPECT_EQ(Polygons().size(), 2u);  // washer and head filled, the shank not
  // Without a shank no dash; the hexagon is outlined in the line colour.
  Clear();
  Draw_Bolt_Plan(0, 0, 0, 12, 15, 10, 1, 5, 1);
  EXPECT_EQ(Written().find(" 38 2"), std::string::npos);
  EXPECT_NE(Written().find("50 125 125 255\n 1  "), std::string::npos);
  // A negative line colour: washer filled in the filling colour, outlines grey.
  Clear();
  Draw_Bolt_Plan(0, 0, 0, 12, 15, -4, 1, -1, 1);
  EXPECT_EQ(Records("20").at(0), " 20  59");
  EXPECT_NE(Written().find("50 0 0 0\n 20  59"), std::string::npos);
  EXPECT_NE(Written().find("50 110 110 110\n 1  "), std::string::npos);
}

TEST_F(DetailSymbols, TheTurnedSideViewLiesAlongItsAngle) {
  Draw_Bolt_Side_Rotated(0, 0, 20, 8, 12, 10, 13, 3, 3, 15, 0.0, 10, 1, 0);
  const std::vector<Points> parts = Polygons();
  ASSERT_EQ(parts.size(), 6u);  // shank, washer, head, washer, end, nut
  for (const Points& part : parts)
    for (const auto& [x, y] : part) EXPECT_LE(std::fabs(y), 15.0 + 1e-9);
  Clear();
  Draw_Bolt_Side_Rotated(0, 0, 20, 8, 12, 10, 13, 3, 3, 15, std::numbers::pi / 2.0, 10, 1, 0);
  for (const Points& part : Polygons())
    for (const auto& [x, y] : part) EXPECT_LE(std::fabs(x), 15.0 + 1e-6);
}

}  // namespace
