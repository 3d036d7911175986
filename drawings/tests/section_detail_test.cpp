// The section detail drawing: its own block and scale, the outlines with their corners, welds,
// ribs and web plates, dimensions and marks; and the outline points of a section.
#include <cmath>
#include <numbers>

#include "drawings/detail_primitives.h"
#include "drawings/plot_palette.h"
#include "drawings/section_detail.h"
#include "drawings/tests/plot_fixture.h"
#include "drawings/tests/section_fixture.h"
#include "sections/plate_record.h"

namespace {

using section_test::Section;
using section_test::Welded_I_300;
using Points = std::vector<std::pair<double, double>>;

const double kRoot2 = std::sqrt(2.0);

class SectionDetail : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Init_Plot_Palette();
    Init_Section_Placement(&placement);
    placement.fill_colour = 5;
    placement.pen = 2;
    placement.line_colour = 0;
  }
  // Draws the profile at (x, y) into a block of scale 1 whose y runs down, so that the records
  // carry model coordinates.
  void Draw(const ProfileRecord& p, int flags = 0, int marks = 0, int dimensions = 0,
            double angle = 0.0) {
    Plot_Begin_Block_Uniform(list.file(), 0.0, 2000.0, 2000.0, 0.0, 1.0, 0.0, nullptr);
    Clear();
    placement.profile = &p;
    placement.x = 500.0;
    placement.y = 100.0;
    placement.scale = 1.0;
    placement.angle = angle;
    Draw_Section_Detail(&placement, list.file(), flags, marks, dimensions);
  }
  Points Polygon(std::size_t i = 0) {
    Points points;
    const std::vector<std::string> records = Records("18");
    if (i >= records.size()) return points;
    const std::vector<double> v = Numbers(records[i]);
    for (std::size_t k = 1; k + 1 < v.size(); k += 2) points.emplace_back(v[k], v[k + 1]);
    return points;
  }
  std::size_t Count(const std::string& text) {
    std::size_t n = 0;
    const std::string all = Written();
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
  }
  // Polygon records of the given point count.
  std::size_t Polygons_Of(int n) {
    std::size_t found = 0;
    for (const std::string& r : Records("18"))
      if (static_cast<int>(Numbers(r).at(0)) == n) ++found;
    return found;
  }

  SectionPlacement placement;
};

void Expect_Point(const std::pair<double, double>& p, double x, double y, const char* what) {
  EXPECT_NEAR(p.first, x, 1e-6) << what;
  EXPECT_NEAR(p.second, y, 1e-6) << what;
}

TEST_F(SectionDetail, WithoutAScaleTheSectionGetsABlockOfItsOwn) {
  const ProfileRecord p = Welded_I_300();
  placement.profile = &p;
  struct Case {
    int dimensions;
    int height;
    double scale;  // 1/R, R = 100/n from the room 15.2 (14.0) x (G - 0.8 (- 0.6)) cm
  } cases[] = {{0, 5, 71.43}, {1, 5, 83.34}, {0, 10, 32.61}};
  for (const Case& c : cases) {
    Clear();
    Set_Detail_Height(c.height);
    EXPECT_NEAR(Draw_Section_Detail(&placement, list.file(), 0, 1, c.dimensions), c.scale, 1e-9);
    const std::string text = Written();
    EXPECT_EQ(text.rfind("#SHOWGRAFIC\n", 0), 0u);
    EXPECT_EQ(Count("#SHOWGRAFIC"), 1u);
    EXPECT_NE(text.find(" -1\n#LAYOUT Y_POSITION_CM 1 -0.5\n"), std::string::npos);
    // The extent: the margins around 300 x 300 mm, the y axis running down the page.
    const std::size_t head = text.find("-1\n") + 3;
    std::istringstream extent(text.substr(head, text.find('\n', head) - head));
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    extent >> x1 >> x2 >> y1 >> y2;
    const double margin = c.dimensions ? 1.0 : 0.4;
    EXPECT_NEAR(x1, -margin, 1e-6);
    EXPECT_NEAR(x2, 300.0 / c.scale + margin, 1e-6);
    EXPECT_NEAR(y1, 300.0 / c.scale + 0.4, 1e-6);
    EXPECT_NEAR(y2, -margin, 1e-6);
  }
  Set_Detail_Height(5);
  // Without a print list: nothing and the placement's scale 0.
  Clear();
  Plot_State.print_list = list.file();
  EXPECT_EQ(Draw_Section_Detail(&placement, nullptr, 0, 1, 1), 0.0);
  EXPECT_EQ(Written(), "");
}

TEST_F(SectionDetail, UnknownSectionsDrawNothingAndGiveThePlacementsScale) {
  ProfileRecord descriptor = Welded_I_300();
  descriptor.source = kProfileDescriptor;
  const ProfileRecord unknown[] = {descriptor, Section(0, 1, 100, 10, 100, 10, 100, 10),
                                   Section(18, 1, 100, 10, 100, 10, 100, 10)};
  Plot_State.print_list = list.file();
  for (const ProfileRecord& p : unknown) {
    placement.profile = &p;
    placement.scale = 7.0;
    EXPECT_EQ(Draw_Section_Detail(&placement, list.file(), 0, 1, 1), 7.0);
    placement.scale = 0.0;
    EXPECT_EQ(Draw_Section_Detail(&placement, list.file(), 0, 1, 1), 0.0);
  }
  // A section below 1 mm in an own block.
  const ProfileRecord tiny = Section(kFlatBar, 1, 0.5, 10, 0, 0, 0, 0);
  placement.profile = &tiny;
  EXPECT_EQ(Draw_Section_Detail(&placement, list.file(), 0, 1, 1), 0.0);
  EXPECT_EQ(Written(), "");
}

TEST_F(SectionDetail, WeldedRootsStandAtTheirSizeAndThinToesStaySharp) {
  const double x0 = 500.0, y0 = 100.0, s = 5.0 * kRoot2;
  ProfileRecord welded = Welded_I_300();
  Draw(welded);
  Points o = Polygon();
  ASSERT_EQ(o.size(), 44u);
  Expect_Point(o[0], x0 - 150.0, y0, "top left corner");
  for (int i = 1; i <= 5; ++i) Expect_Point(o[i], x0 - 150.0, y0 + 20.0, "sharp toe");
  Expect_Point(o[6], x0 - 5.0 - s, y0 + 20.0, "root on the flange");
  for (int i = 7; i <= 9; ++i) Expect_Point(o[i], x0 - 5.0, y0 + 20.0, "root corner");
  Expect_Point(o[10], x0 - 5.0, y0 + 20.0 + s, "root on the web");
  Expect_Point(o[21], x0 - 150.0, y0 + 300.0, "bottom left corner");
  Expect_Point(o[35], x0 + 5.0, y0 + 20.0, "mirrored root");
  // The fillet welds beside the web: wedges of the root size in the corners.
  EXPECT_EQ(Polygons_Of(3), 4u);
  const Points wedge = Polygon(1);
  Expect_Point(wedge[1], x0 - 5.0 - s, y0 + 20.0, "wedge along the flange");
  Expect_Point(wedge[2], x0 - 5.0, y0 + 20.0 + s, "wedge along the web");

  // Full-penetration joints: the root points at the corner, joint lines but no wedges.
  welded.full_penetration_top = welded.full_penetration_bottom = 1;
  Draw(welded);
  o = Polygon();
  for (int i = 6; i <= 10; ++i) Expect_Point(o[i], x0 - 5.0, y0 + 20.0, "full penetration");
  EXPECT_EQ(Polygons_Of(3), 0u);

  // Rolled: toes of radius 0.005 sharp, larger ones and the roots round.
  ProfileRecord rolled = Section(kHProfile, 1, 300, 10, 300, 20, 300, 20);
  rolled.r = rolled.r_bottom = 27.0;
  rolled.r_2 = rolled.r_2_bottom = 0.005;
  Draw(rolled);
  o = Polygon();
  for (int i = 1; i <= 5; ++i) Expect_Point(o[i], x0 - 150.0, y0 + 20.0, "thin toe");
  const double c = 27.0 * (1.0 - std::cos(std::numbers::pi / 4.0));
  Expect_Point(o[8], x0 - 5.0 - c, y0 + 20.0 + c, "root at 45 degrees");
  EXPECT_EQ(Polygons_Of(3), 0u);  // rolled: no welds
  rolled.r_2 = 10.0;
  Draw(rolled);
  const double t = 10.0 * (1.0 - std::cos(std::numbers::pi / 4.0));
  Expect_Point(Polygon()[3], x0 - 150.0 + t, y0 + 20.0 - t, "toe at 45 degrees");
}

TEST_F(SectionDetail, ATurnedPlacementIsTurnedExactlyWithoutDimensionsOrMarks) {
  const ProfileRecord p = Welded_I_300();
  Draw(p, 0, 1, 1);
  const Points straight = Polygon();
  EXPECT_GT(Count("\xAE" "300\xAF"), 0u);
  EXPECT_GT(Count("50 30 150 30"), 0u);  // the marker colour
  Draw(p, 0, 1, 1, 90.0);
  const Points turned = Polygon();
  ASSERT_EQ(turned.size(), straight.size());
  for (std::size_t i = 0; i < turned.size(); ++i) {
    // A quarter turn about the reference point: (dx, dy) becomes (dy, -dx).
    const double dx = straight[i].first - 500.0, dy = straight[i].second - 100.0;
    EXPECT_NEAR(turned[i].first, 500.0 + dy, 1e-9) << i;
    EXPECT_NEAR(turned[i].second, 100.0 - dx, 1e-9) << i;
  }
  EXPECT_EQ(Count("\xAE" "300\xAF"), 0u);
  EXPECT_EQ(Count("50 30 150 30"), 0u);
  EXPECT_EQ(Polygons_Of(3), 4u);  // the welds turn with the section
}

TEST_F(SectionDetail, HollowSectionsFillTheirRingOrTheWholeRectangle) {
  ProfileRecord rhs = Section(kRectangularHollow, 0, 200, 8, 100, 8, 0, 0);
  rhs.a_o = 5.0;
  struct Case {
    int flags;
    int filling;          // points of the filling polygon
    std::size_t lines;    // outline and weld sides
    std::size_t welds;
  } cases[] = {{0, 41, 40 + 12, 4}, {kSectionNoInnerLines, 41, 20 + 12, 4},
               {kSectionSolidHollow, 20, 20, 0}};
  for (const Case& c : cases) {
    Draw(rhs, c.flags);
    EXPECT_EQ(Polygon().size(), static_cast<std::size_t>(c.filling)) << c.flags;
    EXPECT_EQ(Records("1").size(), c.lines) << c.flags;
    EXPECT_EQ(Polygons_Of(3), c.welds) << c.flags;
  }
  // The welds sit in the inner corners.
  Draw(rhs);
  Expect_Point(Polygon(1)[0], 500.0 + 42.0, 108.0, "top right inner corner");
  // Rolled: no welds.
  rhs.rolled = 1;
  Draw(rhs);
  EXPECT_EQ(Polygons_Of(3), 0u);
}

TEST_F(SectionDetail, OnlyWeldedChannelsAndZGetCornerWelds) {
  for (int type : {kCProfile, kUProfile, kZProfile}) {
    ProfileRecord p = Section(type, 1, 200, 8.5, 75, 11.5, 0, 0);
    p.a_o = 5.0;
    p.r = 11.5;
    Draw(p);
    EXPECT_EQ(Polygons_Of(3), 0u) << type;
    p.rolled = 0;
    Draw(p);
    EXPECT_EQ(Polygons_Of(3), 2u) << type;
    p.a_o = 0.1;
    Draw(p);
    EXPECT_EQ(Polygons_Of(3), 0u) << type;
  }
}

TEST_F(SectionDetail, MarksStandAtTheCentroidAndTheShearCentre) {
  // Mark mode 3 on a symmetric I: a dot on the web axis at mid-height, "S" and no "M".
  const ProfileRecord p = Welded_I_300();
  Draw(p, 0, 3);
  const Points dot = Polygon(1 + Polygons_Of(3));  // after the outline and the weld wedges
  ASSERT_EQ(dot.size(), 32u);
  double cx = 0, cy = 0;
  for (const auto& [x, y] : dot) {
    cx += x / 32.0;
    cy += y / 32.0;
  }
  EXPECT_NEAR(cx, 500.0, 1e-6);
  EXPECT_NEAR(cy, 250.0, 1e-6);
  EXPECT_EQ(Count("\xAE" "S\xAF"), 1u);
  EXPECT_EQ(Count("\xAE" "M\xAF"), 0u);

  // An angle: leg 1 along x, so the section's axes are exchanged for S and M as for the cross.
  ProfileRecord angle = Section(kAngle, 1, 150, 12, 100, 12, 0, 0);
  angle.values.y_s = -24.6;
  angle.values.z_s = 100.3;
  angle.values.y_M = 24.6;
  angle.values.z_M = 49.7;
  for (int mirror : {0, 1}) {
    placement.y_mirror = mirror;
    Draw(angle, 0, 1);
    const double sign = mirror ? -1.0 : 1.0;
    const double x_S = 500.0 + 150.0 - 100.3, y_S = 100.0 + sign * -24.6;
    std::vector<double> s, m;
    for (const std::string& r : Records("9")) {
      if (r.find("\xAE" "S\xAF") != std::string::npos) s = Numbers(r);
      if (r.find("\xAE" "M\xAF") != std::string::npos) m = Numbers(r);
    }
    ASSERT_FALSE(s.empty());
    ASSERT_FALSE(m.empty());
    EXPECT_NEAR(s[0], x_S + 0.15, 1e-6);  // the label 0.15 cm right of its dot
    EXPECT_NEAR(s[1], y_S, 1e-6);
    EXPECT_NEAR(m[0], 500.0 + 0.15, 1e-6);  // the shear centre in the corner of the legs
    EXPECT_NEAR(m[1], 100.0, 1e-6);
  }
}

TEST_F(SectionDetail, DimensionChainsFollowTheFlanges) {
  struct Case {
    ProfileRecord p;
    std::size_t dimensions;  // length texts written
  } cases[] = {
      {Welded_I_300(), 2},
      {Section(kIProfile, 0, 300, 10, 300, 20, 200, 20), 3},  // a narrower bottom flange
      {Section(kRectangularHollow, 1, 200, 8, 100, 8, 0, 0), 4},
      {Section(kTube, 1, 168, 8, 0, 0, 0, 0), 2},
  };
  for (Case& c : cases) {
    Draw(c.p, 0, 0, 1);
    std::size_t texts = 0;
    for (const std::string& r : Records("10")) texts += r.find("\xAE ") == std::string::npos;
    EXPECT_EQ(texts, c.dimensions) << c.p.type;
    Draw(c.p, 0, 0, 0);
    EXPECT_TRUE(Records("10").empty());
  }
}

// The length of leg 1 of an angle is dimensioned within the section's height, upright as upside
// down: below the section the block has only 0.4 cm left, and the chain would be cut off.
TEST_F(SectionDetail, TheLegDimensionOfAnAngleStaysBesideTheSection) {
  ProfileRecord angle = Section(kAngle, 1, 150, 12, 100, 12, 0, 0);
  for (int mirror : {0, 1}) {
    SCOPED_TRACE(mirror ? "upside down" : "upright");
    placement.y_mirror = mirror;
    Draw(angle, 0, 0, 1);
    const double top = mirror ? 100.0 : 0.0;  // the section spans 100 down from its top
    std::vector<double> leg;
    for (const std::string& r : Records("10"))
      if (r.find("\xAE" "150\xAF") != std::string::npos) leg = Numbers(r);
    ASSERT_FALSE(leg.empty());
    EXPECT_GT(leg[1], top);
    EXPECT_LT(leg[1], top + 100.0);
  }
}

TEST_F(SectionDetail, RibsAndWebPlatesBelongToIAndTeeSections) {
  PlateRecord rib{};
  rib.t = 10.0;
  PlateRecord plate{};
  plate.t = 6.0;
  plate.b = 100.0;
  ProfileRecord i_section = Welded_I_300();
  placement.rib = &rib;
  placement.rib_count = 1;
  Draw(i_section);
  EXPECT_EQ(Polygons_Of(12), 2u);  // left and right rib
  EXPECT_EQ(Count("50 233 233 233"), 2u);
  const Points left = Polygon(5);  // after the outline and the four weld wedges
  ASSERT_EQ(left.size(), 12u);
  Expect_Point(left[0], 500.0 - 5.0 - 145.0, 120.0, "rib's outer top corner");
  // The cut-out of one and a half times the weld's root size at the web.
  Expect_Point(left[1], 500.0 - 5.0 - 1.5 * 5.0 * kRoot2, 120.0, "top cut-out");
  rib.t = 0.05;
  Draw(i_section);
  EXPECT_EQ(Polygons_Of(12), 0u);
  rib.t = 10.0;
  const ProfileRecord channel = Section(kUProfile, 1, 200, 8.5, 75, 11.5, 0, 0);
  Draw(channel);
  EXPECT_EQ(Polygons_Of(12), 0u);
  placement.rib_count = 0;

  placement.web_plate = &plate;
  placement.web_plate_count = 2;
  placement.web_plate_weld_throat = 4.0;
  Draw(i_section);
  EXPECT_EQ(Count("50 224 224 224"), 2u);
  // Two plates, each with two fillet welds of leg sqrt 2 a at its web corners.
  EXPECT_EQ(Polygons_Of(4), 2u);
  EXPECT_EQ(Polygons_Of(3), 4u + 4u);
  const double top = 100.0 + 20.0 + 5.0 * kRoot2 + (i_section.values.d_w - 100.0) / 2.0;
  Expect_Point(Polygon(5)[0], 495.0, top, "plate against the web");
  Expect_Point(Polygon(5)[3], 489.0, top, "plate's outer face");
}

TEST(SectionOutlinePoints, PlacesTurnsAndCountsTheOutlines) {
  ProfileRecord i_section = Section(kIProfile, 0, 1000, 10, 300, 20, 200, 30);
  double x[44], y[44];
  int n = -1;
  double px = 0.0, py = 0.0;
  Section_Outline_Points(&i_section, 0, 0, 0, &px, &py, 0.0, &n, x, y, nullptr, nullptr);
  ASSERT_EQ(n, 44);
  EXPECT_EQ(x[0], 0.0);
  EXPECT_EQ(y[0], 0.0);
  EXPECT_EQ(x[43], 300.0);
  EXPECT_EQ(y[43], 0.0);
  EXPECT_EQ(x[21], 50.0);  // the narrower bottom flange centred on x0 = 150
  px = py = 0.0;
  Section_Outline_Points(&i_section, 0, 0, 0, &px, &py, 90.0, &n, x, y, nullptr, nullptr);
  EXPECT_NEAR(px, 150.0, 1e-12);
  EXPECT_EQ(py, 150.0);
  EXPECT_NEAR(x[0], 150.0, 1e-12);
  EXPECT_EQ(y[0], 150.0);

  ProfileRecord tube = Section(kTube, 1, 100, 5, 0, 0, 0, 0);
  for (int inner : {0, 1}) {
    px = 10.0;
    py = 20.0;
    Section_Outline_Points(&tube, 0, 0, inner, &px, &py, 0.0, &n, x, y, nullptr, nullptr);
    EXPECT_EQ(n, 32);
    EXPECT_DOUBLE_EQ(x[0], 60.0 + (inner ? 45.0 : 50.0));
    EXPECT_DOUBLE_EQ(y[0], 70.0);
  }

  ProfileRecord angle = Section(kAngle, 1, 150, 12, 100, 12, 0, 0);
  px = py = 0.0;
  Section_Outline_Points(&angle, 0, 0, 0, &px, &py, 0.0, &n, x, y, nullptr, nullptr);
  ASSERT_EQ(n, 18);
  EXPECT_NEAR(x[0], 100.0, 1e-12);
  EXPECT_NEAR(y[0], 0.0, 1e-12);
  EXPECT_NEAR(x[1], 0.0, 1e-12);
  EXPECT_NEAR(x[2], 0.0, 1e-12);
  EXPECT_NEAR(y[2], -150.0, 1e-12);

  ProfileRecord rhs = Section(kRectangularHollow, 0, 200, 8, 100, 8, 0, 0);
  Section_Outline_Points(&rhs, 0, 0, 1, nullptr, nullptr, 0.0, &n, x, y, nullptr, nullptr);
  EXPECT_EQ(n, 20);
  EXPECT_EQ(x[0], 92.0);  // the inner outline, corners sharp for a welded section
  ProfileRecord box = Section(kBoxGirder, 0, 800, 12, 600, 20, 400, 25);
  Section_Outline_Points(&box, 0, 0, 1, nullptr, nullptr, 0.0, &n, x, y, nullptr, nullptr);
  EXPECT_EQ(n, 4);

  ProfileRecord round = Section(kRoundBar, 1, 100, 0, 0, 0, 0, 0);
  ProfileRecord descriptor = i_section;
  descriptor.source = kProfileDescriptor;
  for (const ProfileRecord* p : {&round, &descriptor}) {
    x[0] = y[0] = -7.0;
    Section_Outline_Points(p, 0, 0, 0, nullptr, nullptr, 0.0, &n, x, y, nullptr, nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(x[0], -7.0);
    EXPECT_EQ(y[0], -7.0);
  }
}

}  // namespace
