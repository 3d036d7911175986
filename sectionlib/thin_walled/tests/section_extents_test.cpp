#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "sectionlib/thin_walled/section_model.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Extents {
  int result = -1;
  double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
};

Extents Extents_Now() {
  Extents e;
  testing::internal::CaptureStdout();
  e.result = Calc_Section_Extents(&e.y_min, &e.z_min, &e.y_max, &e.z_max);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  return e;
}

void Expect_Box(const Extents& e, double y_min, double z_min, double y_max, double z_max,
                double tol = 1e-9) {
  EXPECT_NEAR(e.y_min, y_min, tol);
  EXPECT_NEAR(e.z_min, z_min, tol);
  EXPECT_NEAR(e.y_max, y_max, tol);
  EXPECT_NEAR(e.z_max, z_max, tol);
}

// A plate from (0, 0) to (10, 0) of thickness 1; end-cut rotation p3 at A.
void Plate(double p3 = 0, double rise = 0) {
  Reset_Section_Model();
  Add_Section_Node(1, 0, 0);
  Add_Section_Node(2, 10, 0);
  LineParams p;
  p.value[0] = p.value[1] = 1;
  p.value[2] = rise;
  p.value[3] = p3;
  Add_Section_Line(4, 0, 1, 2, &p);
}

TEST(SectionExtents, SimpleModeWidensTheCentreLines) {
  Reset_Section_Model();
  Expect_Box(Extents_Now(), 0, 0, 0, 0);
  EXPECT_EQ(Extents_Now().result, 1);

  Plate(0.5);  // the end cut counts only for the outlines
  const Extents e = Extents_Now();
  EXPECT_EQ(e.result, 1);
  Expect_Box(e, 0, -0.5, 10, 0.5);

  // An oblique line: half the thickness across it, split into y and z.
  Reset_Section_Model();
  Add_Section_Node(1, 0, 0);
  Add_Section_Node(2, 3, 4);
  Add_Uniform_Section_Line(1, 1, 2, 1);
  Expect_Box(Extents_Now(), -0.4, -0.3, 3.4, 4.3);
}

TEST(SectionExtents, MultiPartModeMeasuresTheOutlines) {
  Plate(0.5);
  Section_Model_Head().flags |= kModelFlagMultiPart;
  const double shift = 0.5 * std::tan(0.5);
  Expect_Box(Extents_Now(), -shift, -0.5, 10, 0.5, 1e-7);
  // The outlines are built on the way and left in the lines.
  EXPECT_TRUE(Get_Line_Outline(4)[0].flags & kOutlinePieceValid);

  // An arc plate: its outer face reaches the top of the circle.
  Plate(0, 5);
  Section_Model_Head().flags |= kModelFlagMultiPart;
  const Extents arc = Extents_Now();
  Expect_Box(arc, -0.5, 0, 10.5, 5.5, 1e-9);
}

TEST(SectionExtents, BoxOfTheLastComputationIsTakenAsStored) {
  Plate();
  SectionValues& v = Section_Values();
  v.field[kExtentYMin] = -1;
  v.field[kExtentYMax] = 2;
  v.field[kExtentZMin] = -3;
  v.field[kExtentZMax] = 4;
  Extents e = Extents_Now();
  EXPECT_EQ(e.result, 0);
  Expect_Box(e, -1, -3, 2, 4);
  // A flat stored box is not a box: computed again.
  v.field[kExtentZMax] = -3;
  e = Extents_Now();
  EXPECT_EQ(e.result, 1);
  Expect_Box(e, 0, -0.5, 10, 0.5);
  EXPECT_EQ(Calc_Section_Extents(nullptr, nullptr, nullptr, nullptr), 1);
}

TEST(SectionTransform, ShiftsThenRotatesAndRebuildsTheLines) {
  Reset_Section_Model();
  Add_Section_Node(1, 1, 0);
  Add_Section_Node(2, 3, 0);
  LineParams p;
  p.value[0] = p.value[1] = 0.5;
  p.value[2] = 1;  // an arc bulging to the left
  Add_Section_Line(1, 0, 1, 2, &p);

  SectionTransform quarter;
  quarter.angle = kPi / 2;
  EXPECT_EQ(Transform_Section_Model(&quarter), 1);
  const SectionNode* a = First_Section_Node();
  EXPECT_NEAR(a->y, 0, 1e-15);
  EXPECT_NEAR(a->z, 1, 1e-15);
  // The arc turned with its nodes: its top, once at (2, 1), is at (-1, 2).
  const SectionLine* line = Find_Model_Line(1);
  double y = 0, z = 0;
  Line_Point(0, 0, &line->geometry, &y, &z);
  EXPECT_NEAR(y, -1, 1e-12);
  EXPECT_NEAR(z, 2, 1e-12);
  EXPECT_NEAR(line->geometry.half_t_mean, 0.25, 1e-15);

  // The shift comes before the rotation: (0, 1) + (1, -1) turned by -π/2.
  SectionTransform back;
  back.dy = 1;
  back.dz = -1;
  back.angle = -kPi / 2;
  Transform_Section_Model(&back);
  EXPECT_NEAR(a->y, 0, 1e-12);
  EXPECT_NEAR(a->z, -1, 1e-12);
  EXPECT_EQ(Transform_Section_Model(nullptr), 0);
}

TEST(OutlineAccess, LinesPiecesAndPoints) {
  Plate();
  Section_Model_Head().flags |= kModelFlagMultiPart;
  Extents_Now();
  const OutlinePiece* o = Get_Line_Outline(4);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(Get_Line_Outline(5), nullptr);

  double y = 0, z = 0;
  Outline_Piece_Point(-1, &o[2], &y, &z);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_DOUBLE_EQ(z, -0.5);
  Outline_Piece_Point(1, &o[2], &y, &z);
  EXPECT_DOUBLE_EQ(y, 10);
  EXPECT_DOUBLE_EQ(z, -0.5);
  Outline_Piece_Point(0.5, nullptr, &y, &z);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 0);

  // A free arc piece lies on its own circle: a semicircle over (0, 0)-(2, 0).
  OutlinePiece free_arc;
  free_arc.flags = kOutlinePieceValid | kOutlinePieceArc;
  free_arc.y2 = 2;
  free_arc.rise = 1;
  Outline_Piece_Point(0, &free_arc, &y, &z);
  EXPECT_NEAR(y, 1, 1e-12);
  EXPECT_NEAR(z, 1, 1e-12);
  Outline_Piece_Point(0.5, &free_arc, &y, &z);
  EXPECT_NEAR(y, 1 + std::sin(kPi / 4), 1e-12);
  EXPECT_NEAR(z, std::cos(kPi / 4), 1e-12);

  // Warping ordinates left at the ends of a line.
  SectionLine* line = Find_Model_Line(4);
  line->line_values[1] = 2.5;
  line->line_values[2] = -1.5;
  double at_a = 9, at_b = 9;
  EXPECT_EQ(Get_Line_End_Warping(4, &at_a, &at_b), 1);
  EXPECT_EQ(at_a, 2.5);
  EXPECT_EQ(at_b, -1.5);
  at_a = at_b = 9;
  EXPECT_EQ(Get_Line_End_Warping(5, &at_a, &at_b), 0);
  EXPECT_EQ(at_a, 9);
  EXPECT_EQ(at_b, 9);
}

}  // namespace
