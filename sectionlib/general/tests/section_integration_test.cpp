/*
 * Checks the integration of stresses over general sections: four results and their 4 by 4 tangent,
 * for areas, circles, points and line strips. Small cases have closed-form answers; larger ones
 * are compared with fine point sums, a many-sided polygon or central differences. The expected
 * values show the first three results to be the integrals of stress, of stress times z and of
 * minus stress times y. Sections come from the shared builders and are freed whole. The result
 * weights and the initial strain mode are set outside the sections, so a test that changes them
 * must put them back.
 */
#include "sectionlib/general/section_integration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/tests/section_builders.h"

namespace {

using namespace test_sections;

constexpr double kTiny = 1e-12;

// The rectangle 0 <= y' <= 2, 0 <= z' <= 1 of one law with the given pieces.
struct Rectangle {
  // Members are initialised in declaration order, so section must stay ahead of line, whose
  // initialiser adds the line to it.
  GeneralSection* section = New_General_Section(1, 0);
  StressStrainLine* line = Add_Line(section, "C30/37");
  SectionGroup* group = nullptr;

  Rectangle(LawPiece piece, bool reversed = false) {
    // The reversed points run clockwise, which turns the sign of the area: half the sum of y_i *
    // z_next - y_next * z_i is (0 - 2 - 2 + 0) / 2 = -2.
    group = reversed ? Add_Polygon(section, line, {{0, 0}, {0, 1}, {2, 1}, {2, 0}})
                     : Add_Rectangle(section, line, 0, 0, 2, 1);
    // C30/37 is a mere carrier here. The given piece replaces its pieces, and the flag set with it
    // keeps the preparation from building the concrete law again, which would spoil the
    // closed-form values.
    Use_Pieces(section, line, {piece});
  }
  ~Rectangle() { Free_General_Section(section); }
};

TEST(SectionIntegration, ConstantStressOverARectangle) {
  // Under a constant stress the plane must not matter, so shifted, tilted and rotated planes have
  // to give the results of the zero plane.
  const StrainPlane planes[] = {{0, 0, 0, 0}, {0, -2, 0.5, 0}, {0.7, 1, 3, 0}, {-2.5, 0, 1, 0}};
  for (bool reversed : {false, true}) {
    Rectangle r(Constant_Piece(1.0), reversed);
    const double sign = reversed ? -1.0 : 1.0;
    for (const StrainPlane& plane : planes) {
      SCOPED_TRACE(testing::Message() << "reversed " << reversed << " angle " << plane.angle);
      double f[4];
      ASSERT_EQ(Integrate_Section_Forces(r.section, &plane, 1.0, f), 1);
      // Area 2 * 1 = 2, integral of z 2 * 0.5 = 1, integral of y 1 * 2 = 2, taken with a minus
      // sign. The results refer to the section's own axes whatever the angle of the plane.
      EXPECT_NEAR(f[0], 2.0 * sign, kTiny);
      EXPECT_NEAR(f[1], 1.0 * sign, kTiny);
      EXPECT_NEAR(f[2], -2.0 * sign, kTiny);
      EXPECT_EQ(f[3], 0.0);
      EXPECT_EQ(r.section->frame.angle, 0.0);  // the frame is put back
    }
  }
  // A single edge from (0, 1) to (2, 1).
  GeneralSection* section = New_General_Section(1, 0);
  StressStrainLine* line = Add_Line(section, "C30/37");
  SectionGroup* group = New_Area_Group(0, line);
  // An open boundary shows the share of one edge alone. The area between this edge and the y axis
  // is 2 * 1 = 2, and it counts as negative because the edge runs towards larger y, as it does in
  // the reversed rectangle.
  GeneralEdge* edge = New_Section_Edge(0, Add_Node(section, 0, 1), Add_Node(section, 2, 1), 0.0);
  Add_Edge_To_Section(section, edge);
  Add_Group_Edge(group, edge);
  Add_Group_To_Section(section, group);
  Use_Pieces(section, line, {Constant_Piece(1.0)});
  const StrainPlane zero = {0, 0, 0, 0};
  double f[4];
  Integrate_Section_Forces(section, &zero, 1.0, f);
  EXPECT_NEAR(f[0], -2.0, kTiny);
  Free_General_Section(section);
}

TEST(SectionIntegration, LinearLawGivesMomentsAndTangent) {
  Rectangle r(Identity_Piece());
  const StrainPlane plane = {0, 0, 1, 0};
  IntegrationResult result;
  ASSERT_EQ(Integrate_Section_Stiffness(r.section, &plane, 1.0, &result), 1);
  // Strain and stress both equal y here, and the integral of y is 1 * 2^2 / 2 = 2. The first index
  // of the tangent is the strain variable, the second the result: [1][2] is minus the integral of
  // y^2, -(2^3 / 3), and [2][1] is the integral of z^2, 2 * 1 / 3.
  EXPECT_NEAR(result.force[0], 2.0, kTiny);
  EXPECT_NEAR(result.tangent[0][0], 2.0, kTiny);
  EXPECT_NEAR(result.tangent[1][2], -8.0 / 3.0, kTiny);
  EXPECT_NEAR(result.tangent[2][1], 2.0 / 3.0, kTiny);
}

TEST(SectionIntegration, ResultWeights) {
  Rectangle r(Identity_Piece());
  const StrainPlane plane = {0, 0, 1, 0};
  IntegrationResult plain;
  Integrate_Section_Stiffness(r.section, &plane, 1.0, &plain);

  const double drop_fourth[4] = {1, 1, 1, 0};
  Set_Result_Weights(drop_fourth);
  IntegrationResult weighted;
  Integrate_Section_Stiffness(r.section, &plane, 1.0, &weighted);
  EXPECT_EQ(weighted.force[3], 0.0);
  // A weight of 0 would leave a zero row and column; the small diagonal value keeps the dropped
  // result from making the matrix singular by itself.
  EXPECT_EQ(weighted.tangent[3][3], 1e-6);

  const double double_n[4] = {2, 1, 1, 1};
  Set_Result_Weights(double_n);
  Integrate_Section_Stiffness(r.section, &plane, 1.0, &weighted);
  EXPECT_NEAR(weighted.force[0], 2 * plain.force[0], kTiny);
  // A tangent entry takes the weights of both its indices, 2 * 2 = 4 here and 2 * 1 = 2 beside the
  // diagonal, while a force takes its weight once.
  EXPECT_NEAR(weighted.tangent[0][0], 4 * plain.tangent[0][0], kTiny);
  EXPECT_NEAR(weighted.tangent[0][1], 2 * plain.tangent[0][1], kTiny);
  double values[4] = {1, 1, 1, 1};
  EXPECT_EQ(Apply_Result_Weights(values), 1);
  EXPECT_EQ(values[0], 2.0);

  // Null restores four ones, which the other tests rely on. The getter then returns null but still
  // fills the array.
  Set_Result_Weights(nullptr);
  double stored[4] = {0, 0, 0, 0};
  EXPECT_EQ(Get_Result_Weights(stored), nullptr);
  for (double w : stored) EXPECT_EQ(w, 1.0);
}

TEST(SectionIntegration, NullsAndFailures) {
  Rectangle r(Constant_Piece(1.0));
  // The nines prove that the zeros checked below were written by the failing call.
  double f[4] = {9, 9, 9, 9};
  EXPECT_EQ(Integrate_Section_Forces(r.section, nullptr, 1.0, f), 0);
  for (double v : f) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Integrate_Section_Forces(r.section, nullptr, 1.0, nullptr), 0);
  IntegrationResult result;
  EXPECT_EQ(Integrate_Section_Stiffness(nullptr, nullptr, 1.0, &result), 0);

  // A factor of 0 adds nothing and succeeds; an unknown kind fails and adds nothing.
  const StrainPlane plane = {0, 1, 0, 0};
  result = IntegrationResult{};
  EXPECT_EQ(Integrate_Group(r.section, r.line, &plane, r.group, 0.0, &result, 2), 1);
  EXPECT_EQ(result.force[0], 0.0);
  // One group of an unknown kind makes the whole integration return 0. The kind is put back below,
  // before the destructor frees the group.
  r.group->kind = 7;
  EXPECT_EQ(Integrate_Section_Forces(r.section, &plane, 1.0, f), 0);
  EXPECT_EQ(f[0], 0.0);
  r.group->kind = kAreaGroup;
}

// Area edges, circles and line strips against fine sums of points over the same shapes, with
// the concrete and steel laws, an inclined plane and pieces cut inside the shapes.
TEST(SectionIntegration, ShapesAgreeWithSumsOfPoints) {
  const StrainPlane plane = {0.3, -3.0, 0.12, 0};  // from about −3.6 to +2.8 over the shapes
  struct Shape {
    const char* law;
    int kind;  // 1 rectangle, 2 circle, 3 line strip
  };
  for (const Shape& shape : {Shape{"C30/37", 1}, Shape{"C30/37", 2}, Shape{"BSt 500 S", 2},
                             Shape{"BSt 500 S", 3}, Shape{"C30/37", 3}}) {
    SCOPED_TRACE(testing::Message() << shape.law << " kind " << shape.kind);
    GeneralSection* exact = New_General_Section(1, 0);
    GeneralSection* sampled = New_General_Section(2, 0);
    StressStrainLine* exact_line = Add_Line(exact, shape.law);
    StressStrainLine* sampled_line = Add_Line(sampled, shape.law);
    SectionGroup* points = New_Point_Group(0, sampled_line);
    Add_Group_To_Section(sampled, points);
    // The rectangle gets 400 * 400 points at cell centres, with 1200 / 160000 = 0.0075 of area at
    // each: the midpoint rule.
    const int n = 400;
    if (shape.kind == 1) {
      Add_Rectangle(exact, exact_line, 0, 0, 40, 30);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          Add_Group_Point(points, Add_Node(sampled, (i + 0.5) * 40.0 / n, (j + 0.5) * 30.0 / n),
                          1200.0 / (n * n));
    } else if (shape.kind == 2) {
      Add_Circle(exact, exact_line, 20, 10, 15);
      // The points group stays empty for circles. A polygon of 2000 corners stands in, whose area
      // falls short by a share of about (2 pi / 2000)^2 / 6 = 1.6e-6, far below the tolerance.
      Add_Circle_Polygon(sampled, sampled_line, 20, 10, 15, 2000);
    } else {
      GeneralEdge* edge =
          New_Section_Edge(0, Add_Node(exact, 35, 2), Add_Node(exact, 5, 28), 0.0);
      Add_Edge_To_Section(exact, edge);
      SectionGroup* strip = New_Line_Group(0, exact_line);
      Add_Group_Line(strip, edge, 0.5);
      Add_Group_To_Section(exact, strip);
      const double length = std::hypot(30.0, 26.0);
      for (int i = 0; i < 4000; ++i) {
        const double t = (i + 0.5) / 4000;
        Add_Group_Point(points, Add_Node(sampled, 35 - 30 * t, 2 + 26 * t), 0.5 * length / 4000);
      }
    }
    double a[4];
    double b[4];
    ASSERT_EQ(Integrate_Section_Forces(exact, &plane, 1.0, a), 1);
    ASSERT_EQ(Integrate_Section_Forces(sampled, &plane, 1.0, b), 1);
    // The moments are divided by 30, about the size of the shapes, to make them comparable with
    // the force. The shared scale spares a value near zero from a relative check of its own.
    const double scale = std::fabs(b[0]) + std::fabs(b[1]) / 30 + std::fabs(b[2]) / 30;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i] / 30, b[i] / 30, 2e-4 * scale) << "value " << i;
    Free_General_Section(exact);
    Free_General_Section(sampled);
  }
}

// The tangent against central differences of the resultants in the variables eps0, ky, kz and
// lambda, with every kind of group, an inclined plane and an active group initial strain.
TEST(SectionIntegration, TangentMatchesDifferences) {
  // The mode is not part of the section. It is saved, switched on before the bar gets its initial
  // strain, and put back at the end.
  const std::int32_t mode = Get_Initial_Strain_Mode();
  Set_Initial_Strain_Mode(kInitialStrainModeOn);
  GeneralSection* section = New_General_Section(1, 0);
  StressStrainLine* concrete = Add_Line(section, "C30/37");
  StressStrainLine* steel = Add_Line(section, "BSt 500 S");
  Add_Rectangle(section, concrete, 0, 0, 30, 40);
  SectionGroup* bar = Add_Bar(section, steel, 5, 5, 3.14);
  Add_Bar(section, steel, 25, 35, 2.0);
  Add_Circle(section, concrete, 15, 20, 3);
  GeneralEdge* edge = New_Section_Edge(0, Add_Node(section, 2, 38), Add_Node(section, 28, 37), 0);
  Add_Edge_To_Section(section, edge);
  SectionGroup* strip = New_Line_Group(0, steel);
  Add_Group_Line(strip, edge, 0.5);
  Add_Group_To_Section(section, strip);
  const InitialStrainRecord initial = {0.5, 0.01, -0.02, kInitialStrainActiveBit, 0};
  Set_Group_Initial_Strain(bar, &initial);
  const LawSettings settings = {0x2000, 0, 0.0};
  Set_Law_Settings(section, &settings);

  // The strain -1 + 0.05 y + 0.02 z runs from -1 at (0, 0) to 1.3 at (30, 40), so the zero line
  // crosses the concrete and both signs of strain take part.
  const double base[4] = {-1.0, 0.05, 0.02, 0.5};  // eps0, ky, kz, lambda
  auto forces = [&](const double v[4], double out[4]) {
    const LinearStrain linear = {v[0], v[1], v[2], v[3]};
    StrainPlane plane;
    Strain_Plane_From_Linear(&linear, &plane);
    ASSERT_EQ(Integrate_Section_Forces(section, &plane, 1.0, out), 1);
  };
  const LinearStrain linear = {base[0], base[1], base[2], base[3]};
  StrainPlane plane;
  Strain_Plane_From_Linear(&linear, &plane);
  IntegrationResult result;
  ASSERT_EQ(Integrate_Section_Stiffness(section, &plane, 1.0, &result), 1);
  EXPECT_NE(result.force[3], 0.0);

  // The curvature steps are smaller because coordinates multiply them: 1e-7 * 40 = 4e-6 of strain,
  // close to the 1e-5 of eps0. Larger steps could cross a kink of a law, smaller ones lose digits
  // in the subtraction.
  const double steps[4] = {1e-5, 1e-7, 1e-7, 1e-5};
  for (int j = 0; j < 4; ++j) {
    double up[4], down[4], fu[4], fd[4];
    for (int i = 0; i < 4; ++i) up[i] = down[i] = base[i];
    up[j] += steps[j];
    down[j] -= steps[j];
    forces(up, fu);
    forces(down, fd);
    for (int c = 0; c < 4; ++c) {
      const double difference = (fu[c] - fd[c]) / (2 * steps[j]);
      // Row j is the variable that was moved, column c the result. The 1.0 makes the check
      // absolute for entries near zero and relative for large ones.
      EXPECT_NEAR(result.tangent[j][c], difference, 1e-5 * (1.0 + std::fabs(difference)))
          << "T[" << j << "][" << c << "]";
    }
  }
  Free_General_Section(section);
  Set_Initial_Strain_Mode(mode);
}

TEST(SectionIntegration, FactorsSecondLinesAndHoles) {
  GeneralSection* section = New_General_Section(1, 0);
  StressStrainLine* steel = Add_Line(section, "BSt 500 S");
  SectionGroup* bar = Add_Bar(section, steel, 1, 2, 2.0);
  const StrainPlane plane = {0, 1, 0, 0};
  double full[4], half[4];
  Integrate_Section_Forces(section, &plane, 1.0, full);
  Integrate_Section_Forces(section, &plane, 0.5, half);
  EXPECT_EQ(half[0], full[0]);  // the steel-factor switch is off
  bar->factors.steel_factor = 1;
  Integrate_Section_Forces(section, &plane, 0.5, half);
  EXPECT_NEAR(half[0], 0.5 * full[0], 1e-9);
  // With the switch off, the group's own factor applies and the 0.5 of the call does not: 3.0
  // times the full force, not 1.5.
  bar->factors = {0, 3.0};
  Integrate_Section_Forces(section, &plane, 0.5, half);
  EXPECT_NEAR(half[0], 3.0 * full[0], 1e-9);
  bar->factors = {0, 1.0};

  Set_Second_Material(steel, steel, 1.0);  // itself: integrated once
  double again[4];
  Integrate_Section_Forces(section, &plane, 1.0, again);
  EXPECT_EQ(again[0], full[0]);
  StressStrainLine* other = Add_Line(section, "BSt 500 S");
  // A different second line adds its stress times its factor. Both lines follow the same law, so
  // the force becomes 1 + 0.5 = 1.5 times the first one.
  Set_Second_Material(steel, other, 0.5);
  Invalidate_General_Section(section, kSectionLawsValid);  // a new line
  Integrate_Section_Forces(section, &plane, 1.0, again);
  EXPECT_NEAR(again[0], 1.5 * full[0], 1e-9);
  Free_General_Section(section);

  // A circle of radius −r adds the negative of the circle of radius r.
  GeneralSection* circles = New_General_Section(2, 0);
  StressStrainLine* concrete = Add_Line(circles, "C30/37");
  SectionGroup* circle = Add_Circle(circles, concrete, 3, 4, 5);
  const StrainPlane inclined = {0.4, -1.5, 0.2, 0};
  double solid[4], hole[4];
  Integrate_Section_Forces(circles, &inclined, 1.0, solid);
  circle->radius = -5;
  Integrate_Section_Forces(circles, &inclined, 1.0, hole);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(hole[i], -solid[i], 1e-9 * std::fabs(solid[i]));
  Free_General_Section(circles);
}

}  // namespace
