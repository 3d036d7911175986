// Outline contours of section objects and of entered polygons: grouping, holes, areas, arcs,
// the point-in-contour test, their graphic records and the member model.
#include "sections/section_objects/outline_polygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sections/section_objects/parametric_shapes.h"
#include "sections/section_objects/profile_line_models.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

using testing_support::Written_By;

class OutlinePolygons : public ::testing::Test {
 protected:
  void SetUp() override { Multi_Part_Always = 1; }
  void TearDown() override { Clear_Outline_Polygons(); }
};

struct Pt {
  double y, z, rise = 0;
};

// One polygon entered and closed with the orientation wanted.
void Enter(const std::vector<Pt>& points, int orientation) {
  Next_Model_Polygon();
  for (const Pt& p : points) Add_Model_Polygon_Point(p.y, p.z, p.rise);
  Close_Model_Polygon(orientation);
}

std::vector<Pt> Square(double y0, double z0, double size, bool clockwise = false) {
  std::vector<Pt> s = {{y0, z0}, {y0 + size, z0}, {y0 + size, z0 + size}, {y0, z0 + size}};
  if (clockwise) std::swap(s[1], s[3]);
  return s;
}

std::vector<Pt> Contour(int group, int contour) {
  std::vector<Pt> points;
  for (int i = 0; i < Outline_Contour_Point_Count(group, contour); ++i) {
    Pt p{};
    EXPECT_EQ(Outline_Contour_Point(group, contour, i, &p.y, &p.z, &p.rise), 1);
    points.push_back(p);
  }
  return points;
}

TEST(ArcSegmentArea, HalfCirclesQuarterArcsAndDegenerateChords) {
  const double r45 = std::sqrt(0.5);
  struct Case {
    double y1, z1, y2, z2, rise, area;
  };
  const Case cases[] = {
      {-1, 0, 1, 0, -1, M_PI / 2},  // half circle bulging right: adds
      {-1, 0, 1, 0, 1, -M_PI / 2},
      {0, 0, 1, 1, -(1 - r45), (M_PI / 2 - 1) / 2},           // a quarter of the unit circle
      {0, 0, 1, 1, 1 + r45, -(M_PI - (M_PI / 2 - 1) / 2)},    // the other three quarters
      {0, 0, 0.00001, 0, -1, 0},                               // no chord
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Arc_Segment_Area(c.y1, c.z1, c.y2, c.z2, c.rise), c.area, 1e-8)
        << c.y2 << " " << c.rise;
}

TEST(PointInContour, InsideOutsideAndOnAVertex) {
  const OutlinePoint square[5] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
  struct Case {
    double y, z;
    int inside;
  };
  const Case cases[] = {{5, 5, 1},        {0.01, 9.99, 1}, {15, 5, 0}, {-1, 5, 0},
                        {10, 10, 0},      {10.0005, 9.9995, 0},   // on a vertex within 0.001
                        {5, 12, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Point_In_Contour(square, 5, c.y, c.z), c.inside) << c.y << " " << c.z;
  EXPECT_EQ(Point_In_Contour(nullptr, 0, 5, 5), 0);
}

TEST_F(OutlinePolygons, SectionObjectsGiveTheirTrueBoundary) {
  // A rolled I section with root radii: one group without hole, close to the engine's own area
  // (the coarse mode's chords cut across the fillets: within 1 %, the others within 0.5 %).
  ProfileDataRecord hea{};
  hea.family = 'D';
  hea.series = 3;
  const float values[] = {29.0f, 30.0f, 0.85f, 1.4f};
  for (int i = 0; i < 4; ++i) hea.values[i] = values[i];
  hea.values[26] = 2.7f;
  SectionObject* object = Profile_Line_Model(&hea);
  ASSERT_NE(object, nullptr);
  for (int mode = 0; mode <= 2; ++mode) {
    ASSERT_EQ(Build_Outline_Polygons(object, mode), 1) << mode;
    SectionResult result;
    ASSERT_EQ(Get_Section_Result(&result), 1);
    EXPECT_EQ(Outline_Group_Hole_Count(0), 0);
    EXPECT_NEAR(Outline_Total_Area(), result.area, (mode == 0 ? 0.01 : 0.005) * result.area)
        << mode;
    EXPECT_NEAR(Outline_Group_Area(0), Outline_Total_Area(), 1e-9);
    // About the centroid: the flange tips at ±b/2, the flanges' faces at ±h/2 around it.
    double y_min, y_max, z_min, z_max;
    ASSERT_EQ(Outline_Polygon_Extents(&y_min, &y_max, &z_min, &z_max), 1);
    EXPECT_NEAR(y_max - y_min, 30, 1e-4);
    EXPECT_NEAR(z_max - z_min, 29, 1e-4);
    EXPECT_NEAR(y_max + y_min, 0, 1e-4);
  }
  // Exact arcs keep rises on the fillets; the coarse mode has none.
  int arcs = 0;
  for (const Pt& p : Contour(0, 0))
    if (p.rise != 0) {
      ++arcs;
      EXPECT_NEAR(p.rise, 2.7 * (1 - std::cos(M_PI / 8)), 1e-5);  // half a fillet each
    }
  EXPECT_EQ(arcs, 8);
  ASSERT_EQ(Build_Outline_Polygons(object, 0), 1);
  for (const Pt& p : Contour(0, 0)) EXPECT_EQ(p.rise, 0);
  Free_Section_Object(object);

  // A closed box: one group with one hole; its net area the plates' area.
  SectionObject* box = Build_Closed_Box_Section(20, 10, 2, 1);
  ASSERT_EQ(Build_Outline_Polygons(box, 0), 1);
  EXPECT_EQ(Outline_Group_Hole_Count(0), 1);
  EXPECT_NEAR(Outline_Total_Area(), 72, 1e-9);
  EXPECT_EQ(Outline_Contour_Point_Count(0, 1), 4);
  Free_Section_Object(box);

  // Without object or engine section nothing is built.
  EXPECT_EQ(Build_Outline_Polygons(nullptr, 0), 0);
  EXPECT_EQ(Outline_Group_Count(), 0);
  EXPECT_EQ(Outline_Polygon_Extents(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(OutlinePolygons, EnteredPolygonsOrientationsHolesAndGroups) {
  ASSERT_EQ(Init_Model_Polygons(6, 2), 1);
  Enter(Square(2, 2, 6, true), -1);      // a hole entered before its outer contour
  Enter(Square(0, 0, 10, true), +1);     // clockwise, wanted counterclockwise: reversed
  Enter(Square(20, 0, 10), +1);          // a second part
  Enter(Square(50, 50, 1), -1);          // a hole lying in neither part
  Add_Model_Polygon_Point(99, 99, 0);    // outside a current polygon: ignored
  Enter(Square(24, 4, 2), -1);
  ASSERT_EQ(Model_Polygon_Extents(), 2);
  EXPECT_EQ(Outline_Group_Hole_Count(0), 1);
  EXPECT_EQ(Outline_Group_Hole_Count(1), 1);
  EXPECT_NEAR(Outline_Group_Area(0), 100 - 36, 1e-9);
  EXPECT_NEAR(Outline_Group_Area(1), 100 - 4, 1e-9);
  EXPECT_NEAR(Outline_Total_Area(), 160, 1e-9);
  // The reversed outer contour runs counterclockwise from its first point.
  const std::vector<Pt> outer = Contour(0, 0);
  ASSERT_EQ(outer.size(), 4u);
  EXPECT_EQ(outer[0].y, 0);
  EXPECT_EQ(outer[1].y, 10);
  EXPECT_EQ(outer[1].z, 0);
  double y, z, rise;
  ASSERT_EQ(Contour_First_Point(0, 1, &y, &z, &rise), 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(Contour_First_Point(2, 0, &y, &z, &rise), 0);
  double y_min, y_max, z_min, z_max;
  ASSERT_EQ(Outline_Polygon_Extents(&y_min, &y_max, &z_min, &z_max), 1);
  EXPECT_EQ(y_max, 51);  // the extents take every entered polygon

  // A part lying in the hole of another: its own hole goes to the innermost outer contour.
  ASSERT_EQ(Init_Model_Polygons(4, 2), 1);
  Enter(Square(0, 0, 30), +1);
  Enter(Square(5, 5, 20), -1);
  Enter(Square(10, 10, 10), +1);
  Enter(Square(14, 14, 2), -1);
  ASSERT_EQ(Model_Polygon_Extents(), 2);
  EXPECT_NEAR(Outline_Group_Area(0), 900 - 400, 1e-9);
  EXPECT_NEAR(Outline_Group_Area(1), 100 - 4, 1e-9);
}

TEST_F(OutlinePolygons, ArcsReversedSubdividedAndRoundBars) {
  // A half disc entered clockwise: reversing moves each rise to the reversed edge, negated.
  ASSERT_EQ(Init_Model_Polygons(1, 2), 1);
  Enter({{1, 0, 0}, {-1, 0, 1}}, +1);  // the arc from (-1, 0) back to (1, 0) bulges to -z
  ASSERT_EQ(Model_Polygon_Extents(), 1);
  EXPECT_NEAR(Outline_Total_Area(), M_PI / 2, 1e-8);
  const std::vector<Pt> half = Contour(0, 0);
  ASSERT_EQ(half.size(), 2u);
  EXPECT_EQ(half[0].rise, -1);  // (1, 0) -> (-1, 0) bulging to the right, toward +z
  EXPECT_EQ(half[1].rise, 0);

  // Coarse and fine modes turn the arcs into 13 and 31 points per half circle on the enlarged
  // radius; the areas stay close to the circle's.
  struct Case {
    int mode;
    int points;
  };
  for (const Case c : {Case{0, 2 + 2 * 13}, Case{1, 2 + 2 * 31}}) {
    ASSERT_EQ(Init_Model_Polygons(1, c.mode), 1);
    Enter({{1, 0, -1}, {-1, 0, -1}}, 0);
    ASSERT_EQ(Model_Polygon_Extents(), 1);
    const std::vector<Pt> circle = Contour(0, 0);
    EXPECT_EQ(static_cast<int>(circle.size()), c.points) << c.mode;
    const double phi = M_PI / (c.points / 2);
    EXPECT_NEAR(std::hypot(circle[1].y, circle[1].z), 1 + (phi / std::sin(phi) - 1) / 2, 1e-12);
    double area = 0;
    for (std::size_t i = 0; i < circle.size(); ++i) {
      const Pt& p = circle[i];
      const Pt& q = circle[(i + 1) % circle.size()];
      area += (p.y * q.z - q.y * p.z) / 2;
    }
    EXPECT_NEAR(area, M_PI, 0.002 * M_PI) << c.mode;
  }

  struct Bar {
    int mode, points;
    double rise;
  };
  for (const Bar b : {Bar{0, 24, 0}, Bar{1, 60, 0}, Bar{2, 2, -1}}) {
    Build_Round_Bar_Outline(2, b.mode);
    ASSERT_EQ(Outline_Group_Count(), 1);
    EXPECT_EQ(Outline_Contour_Point_Count(0, 0), b.points);
    EXPECT_NEAR(Outline_Total_Area(), 4 * 0.785398, 1e-12);
    EXPECT_EQ(Contour(0, 0)[0].rise, b.rise);
    EXPECT_EQ(Contour(0, 0)[0].y, 1);
  }
}

TEST_F(OutlinePolygons, GraphicRecordsOfAGroupWithItsHole) {
  ASSERT_EQ(Init_Model_Polygons(2, 2), 1);
  Enter(Square(0, 0, 4), +1);
  Enter(Square(1, 1, 2), -1);  // reversed: clockwise
  ASSERT_EQ(Model_Polygon_Extents(), 1);
  const std::string records =
      Written_By([](std::FILE* f) { Write_Outline_Polygons_Graphic(f, 1, 1, 3, 5); });
  EXPECT_EQ(records,
            " 4 2\n"
            " 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n"
            " 3.000000 3.000000\n 1.000000 3.000000\n 1.000000 1.000000\n 3.000000 1.000000\n"
            " 61\n 50 0 0 0\n 60\n"
            "1 3.000000 3.000000 1.000000 3.000000\n1 1.000000 3.000000 1.000000 1.000000\n"
            "1 1.000000 1.000000 3.000000 1.000000\n1 3.000000 1.000000 3.000000 3.000000\n"
            " 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"
            " 2.500000 2.500000\n 2.500000 1.500000\n 1.500000 1.500000\n 1.500000 2.500000\n"
            " 61\n 50 0 0 0\n 60\n"
            "1 2.500000 2.500000 2.500000 1.500000\n1 2.500000 1.500000 1.500000 1.500000\n"
            "1 1.500000 1.500000 1.500000 2.500000\n1 1.500000 2.500000 2.500000 2.500000\n");
  Clear_Outline_Polygons();
  EXPECT_EQ(Written_By([](std::FILE* f) { Write_Outline_Polygons_Graphic(f, 1, 1, 3, 5); }), "");
}

TEST_F(OutlinePolygons, MemberModelOfAFlatBar) {
  // A flat of 10 × 1 cm from the origin 2 m along x; its y along the global y, z along z.
  SectionObject* flat = Build_Flat_Section(10, 1);
  const double start[3] = {0, 0, 0}, end[3] = {2, 0, 0};
  const double frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const std::string model = Written_By(
      [&](std::FILE* f) { Write_Section_Object_Model(flat, f, 7, 0, start, end, frame); });
  EXPECT_TRUE(testing_support::Matches_Golden_File(
      model, "section_objects/tests/golden/flat_bar_member_model.txt"));
  Free_Section_Object(flat);

  // Without object the groups already built are written: a cap of a group with a hole visits
  // the hole through a bridge from and back to the outer contour's first point.
  ASSERT_EQ(Init_Model_Polygons(2, 0), 1);
  Enter(Square(0, 0, 4), +1);
  Enter(Square(1, 1, 2), -1);
  ASSERT_EQ(Model_Polygon_Extents(), 1);
  const std::string box = Written_By(
      [&](std::FILE* f) { Write_Section_Object_Model(nullptr, f, 7, 0, start, end, frame); });
  std::size_t at = box.find("\n11 7 0\n");
  ASSERT_NE(at, std::string::npos) << box;  // 4 + 4 points, 2 for the hole, 1 back
  std::vector<int> flags;
  at = box.find('\n', at + 1);
  at = box.find('\n', at + 1);  // behind the cap's normal
  for (int i = 0; i < 11; ++i) {
    flags.push_back(std::stoi(box.substr(at + 1, 5)));
    at = box.find('\n', at + 1);
  }
  EXPECT_EQ(flags, (std::vector<int>{1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999}));
}

TEST_F(OutlinePolygons, TheWorkingTableOnStandardOutput) {
  ASSERT_EQ(Init_Model_Polygons(2, 2), 1);
  Next_Model_Polygon();
  Next_Model_Polygon();  // the first stays empty and is not listed
  Add_Model_Polygon_Point(1.5, -2, 0.25);
  Add_Model_Polygon_Point(10, 0, 0);
  ::testing::internal::CaptureStdout();
  Print_Outline_Polygons();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            std::string(57, '-') + "\nTMP POLY 1:\n"
            "    ( 0) ->   1.500  -2.000 s=0.250000\n"
            "    ( 1) ->  10.000   0.000 s=0.000000\n");
}

}  // namespace
