// The section object, the member model and the outline queries of imported sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/imported_section_views/imported_section_object.h"
#include "material/imported_section_views/imported_section_outline.h"
#include "material/imported_section_views/tests/fixtures.h"
#include "sections/imported_sections/tests/list_fixture.h"
#include "sections/section_objects/outline_polygons.h"
#include "sectionlib/thin_walled/section_model.h"
#include "testing/streams.h"

namespace {

using imported_sections_test::Clear_List;
using imported_sections_test::Make_Entry;
using imported_views_test::kThickWalled;
using imported_views_test::kThinWalled;
using testing_support::Written_By;

class ImportedViews : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_List();
    Multi_Part_Always = 1;
  }
  void TearDown() override {
    Clear_List();
    Clear_Outline_Polygons();
  }
};

TEST_F(ImportedViews, SectionObjectOfTheNewLinesWithFlagZero) {
  ImportedSection* t = Make_Entry(kImportedThinWalled, "T", kThinWalled);
  SectionObject* object = Imported_Section_Object(t);
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->node_count, 4);
  ASSERT_EQ(object->line_count, 3);  // the flag-1 row left out, the others numbered on
  EXPECT_DOUBLE_EQ(object->nodes[0].y, -10);  // relative to the centroid (10; 2)
  EXPECT_DOUBLE_EQ(object->nodes[3].z, 13);
  EXPECT_EQ(object->lines[1].node_a, 1);
  EXPECT_EQ(object->lines[1].node_b, 2);
  EXPECT_EQ(object->lines[2].node_b, 3);
  EXPECT_DOUBLE_EQ(object->lines[2].thickness_a, 1.5);
  EXPECT_EQ(object->nodes[1].use_count, 3);
  Free_Section_Object(object);

  // Line values 1 to 4 reach the engine as left and right radii at A and at B; an unknown node
  // number is node index 0; a row that does not read keeps the row before's values.
  ImportedSection* odd = Make_Entry(kImportedThinWalled, "odd",
                                    "\nNODES 2\n5 0 0\n6 10 0\n\nNEWLINES\n"
                                    "1 5 77 0 0 1 2 0.5 0 0.1 0.2 0.3 0.4 1 5 6 0\n"
                                    "2 6 x\n -1\n");
  object = Imported_Section_Object(odd);
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->line_count, 2);
  const SectionObjectLine& l = object->lines[0];
  EXPECT_EQ(l.node_b, 0);
  EXPECT_DOUBLE_EQ(l.rise, 0.5);
  EXPECT_DOUBLE_EQ(l.left_radius_a, 0.1);
  EXPECT_DOUBLE_EQ(l.right_radius_a, 0.2);
  EXPECT_DOUBLE_EQ(l.left_radius_b, 0.3);
  EXPECT_DOUBLE_EQ(l.right_radius_b, 0.4);
  EXPECT_DOUBLE_EQ(l.angle_a, 5);
  EXPECT_EQ(object->lines[1].node_a, 1);       // node 6
  EXPECT_EQ(object->lines[1].node_b, 0);       // still 77: none
  EXPECT_DOUBLE_EQ(object->lines[1].thickness_b, 2);
  Free_Section_Object(object);

  struct Case {
    const char* text;
  };
  for (const Case c : {Case{"\nNODES 0\n\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"},
                       Case{"\nNODES 2\n1 0 0\n2 1 0\n"},
                       Case{"\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"}}) {
    EXPECT_EQ(Imported_Section_Object(Make_Entry(kImportedThinWalled, "x", c.text)), nullptr)
        << c.text;
  }
  EXPECT_EQ(Imported_Section_Object(nullptr), nullptr);
}

TEST_F(ImportedViews, MemberModelsOfBothKinds) {
  const double start[3] = {0, 0, 0}, end[3] = {3, 0, 0};
  const double frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  ImportedSection* t = Make_Entry(kImportedThinWalled, "T", kThinWalled);
  int result = 0;
  const std::string thin = Written_By(
      [&](std::FILE* f) { result = Write_Imported_Section_Model(f, t, 5, 0, start, end, frame); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(thin.substr(0, 6), "4 5 1\n");
  EXPECT_EQ(Outline_Group_Count(), 1);

  // The box: outline and hole; a relative rise 0.5 on its third point becomes half the distance
  // to the next point.
  std::string box = kThickWalled;
  box.replace(box.find("3 10 10 0\n4 0 10 0\n0 4"), 21, "3 10 10 0.5\n4 0 10 0\n0 4");
  ImportedSection* thick = Make_Entry(kImportedThickWalled, "box", box);
  Written_By([&](std::FILE* f) {
    result = Write_Imported_Section_Model(f, thick, 5, 2, start, end, frame);
  });
  EXPECT_EQ(result, 1);
  ASSERT_EQ(Outline_Group_Count(), 1);
  EXPECT_EQ(Outline_Group_Hole_Count(0), 1);
  double y, z, rise;
  ASSERT_EQ(Outline_Contour_Point(0, 0, 2, &y, &z, &rise), 1);
  EXPECT_DOUBLE_EQ(y, 5);  // (10; 10) about the centroid (5; 5)
  EXPECT_DOUBLE_EQ(rise, 5);

  // Without "NEWPOLYS" the model is written from no polygons; a thin-walled entry without
  // object gives 0.
  Clear_Outline_Polygons();
  ImportedSection* bare = Make_Entry(kImportedThickWalled, "bare", "\nVALUES\n.A__ 1\n");
  EXPECT_EQ(Written_By([&](std::FILE* f) {
              result = Write_Imported_Section_Model(f, bare, 5, 0, start, end, frame);
            }),
            "");
  EXPECT_EQ(result, 1);
  ImportedSection* empty = Make_Entry(kImportedThinWalled, "empty", "\nVALUES\n.A__ 1\n");
  EXPECT_EQ(Write_Imported_Section_Model(nullptr, empty, 5, 0, start, end, frame), 0);
  EXPECT_EQ(Write_Imported_Section_Model(nullptr, nullptr, 5, 0, start, end, frame), 0);
}

TEST_F(ImportedViews, SidesAndCornersOfTheLines) {
  ImportedSection* t = Make_Entry(kImportedThinWalled, "T", kThinWalled);
  ImportedSection* other = Make_Entry(kImportedThinWalled, "T2", kThinWalled);
  ASSERT_EQ(Load_Imported_Section_Lines(t), 3);
  EXPECT_EQ(Imported_Line_Side_Count(t, 2), 4);
  EXPECT_EQ(Imported_Line_Side_Count(t, 3), 0);
  EXPECT_EQ(Imported_Line_Side_Count(other, 0), 0);  // not the cached entry
  double v[3];
  struct Side {
    int side;
    double y, z;
  };
  // Line 0 from (0; 0) to (10; 0): u = (1; 0), n = (0; -1).
  for (const Side s : {Side{0, 0, -1}, Side{1, 1, 0}, Side{2, 0, 1}, Side{3, -1, 0}, Side{4, 0, -1}}) {
    ASSERT_EQ(Imported_Line_Side_Normal(t, 0, s.side, 0, v), 1) << s.side;
    EXPECT_EQ(v[0], 0);
    EXPECT_DOUBLE_EQ(v[1], s.y) << s.side;
    EXPECT_DOUBLE_EQ(v[2], s.z) << s.side;
  }
  EXPECT_EQ(Imported_Line_Side_Normal(t, 0, 5, 0, v), 0);
  std::int32_t flag = 0;
  double p[3], d[3];
  ASSERT_EQ(Imported_Line_Corner(t, 2, 1, 0, &flag, p, d), 1);  // the web (10; 0) -> (10; 15)
  EXPECT_EQ(flag, 1);
  EXPECT_DOUBLE_EQ(p[1], 0.75);  // B + 0.75·n with n = (1; 0), about (10; 2)
  EXPECT_DOUBLE_EQ(p[2], 13);
  EXPECT_NEAR(d[1], 0.7071067811865475, 1e-15);
  EXPECT_NEAR(d[2], 0.7071067811865475, 1e-15);
  // A changed block is not the cached one any more.
  t->serial += 1000;
  EXPECT_EQ(Imported_Line_Side_Count(t, 0), 0);
  EXPECT_EQ(Load_Imported_Section_Lines(t), 3);
  EXPECT_EQ(Load_Imported_Section_Lines(Make_Entry(1, "bad", "\nNODES 1\n1 0 0\n\nLINES 1\n1 1 2 1\n")), 0);
  EXPECT_EQ(Load_Imported_Section_Lines(nullptr), 0);
}

TEST_F(ImportedViews, PolygonsWithArcsEdgesAndCorners) {
  ImportedSection* box = Make_Entry(kImportedThickWalled, "box", kThickWalled);
  ASSERT_EQ(Load_Imported_Section_Polygons(box), 2);
  // The quarter arc from (10; 10) to (0; 10) with h 0.5 gets 15 points.
  EXPECT_EQ(Imported_Polygon_Point_Count(box, 0), 4 + 15);
  EXPECT_EQ(Imported_Polygon_Point_Count(box, 1), 4);
  double v[3];
  ASSERT_EQ(Imported_Polygon_Edge_Normal(box, 1, 0, 0, v), 1);  // (2; 2) -> (2; 8)
  EXPECT_DOUBLE_EQ(v[1], 1);
  EXPECT_DOUBLE_EQ(v[2], 0);
  EXPECT_EQ(Imported_Polygon_Edge_Normal(box, 1, 4, 0, v), 0);
  std::int32_t flag = 9;
  double p[3], d[3];
  ASSERT_EQ(Imported_Polygon_Corner(box, 1, 4, 0, &flag, p, d), 1);  // 4 = the first point
  EXPECT_DOUBLE_EQ(p[1], -3);
  EXPECT_EQ(flag, -1);  // the hole runs clockwise: the bisector (-1; -1) turned round
  EXPECT_NEAR(d[1], 0.7071067811865475, 1e-15);
  EXPECT_NEAR(d[2], 0.7071067811865475, 1e-15);
  EXPECT_EQ(Imported_Polygon_Corner(box, 1, 5, 0, &flag, p, d), 0);

  // A half circle of h 0.5: 15 points at steps of π/16 on the circle through both ends.
  ImportedSection* half = Make_Entry(2, "half", "\nPOLYS 0\n3\n1 1 0 0.5\n2 -1 0 0\n3 0 -2 0\n");
  ASSERT_EQ(Load_Imported_Section_Polygons(half), 1);
  ASSERT_EQ(Imported_Polygon_Point_Count(half, 0), 3 + 15);
  for (int j = 1; j <= 15; ++j) {
    ASSERT_EQ(Imported_Polygon_Corner(half, 0, j, 0, &flag, p, d), 1);
    EXPECT_NEAR(std::hypot(p[1], p[2]), 1, 1e-12);
    EXPECT_NEAR(std::atan2(p[2], p[1]), -j * M_PI / 16, 1e-12) << j;  // toward -z: h > 0
  }
  // A rise below 0.00001 bulges as a positive one; a straight corner has the flag 0.
  ImportedSection* flat = Make_Entry(2, "flat", "\nPOLYS 0\n3\n1 1 0 -0.000001\n2 -1 0 0\n3 -2 0 0\n");
  ASSERT_EQ(Load_Imported_Section_Polygons(flat), 1);
  ASSERT_GT(Imported_Polygon_Point_Count(flat, 0), 3);
  ASSERT_EQ(Imported_Polygon_Corner(flat, 0, 1, 0, &flag, p, d), 1);
  EXPECT_LT(p[2], 0);
  const int last = Imported_Polygon_Point_Count(flat, 0) - 2;  // (-1; 0) between two on y = 0
  ASSERT_EQ(Imported_Polygon_Corner(flat, 0, last, 0, &flag, p, d), 1);
  EXPECT_DOUBLE_EQ(p[1], -1);
  EXPECT_EQ(flag, 0);

  // The block's count is the polygons less one; at most 100 are read.
  std::string many = "\nPOLYS 250\n";
  for (int k = 0; k < 101; ++k) many += "1\n1 0 0 0\n";
  EXPECT_EQ(Load_Imported_Section_Polygons(Make_Entry(2, "many", many)), 100);
  EXPECT_EQ(Load_Imported_Section_Polygons(Make_Entry(2, "short", "\nPOLYS 1\n1\n1 0 0 0\n")), 0);
  EXPECT_EQ(Imported_Polygon_Point_Count(box, 0), 0);  // the cache holds another entry now
}

}  // namespace
