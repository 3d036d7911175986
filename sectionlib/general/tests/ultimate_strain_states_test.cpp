#include "sectionlib/general/ultimate_strain_states.h"

#include <gtest/gtest.h>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/tests/section_builders.h"

namespace {

using namespace test_sections;

// A concrete rectangle 0 <= y <= 50, 0 <= z <= 30 (−3.5, peak −2) and a steel bar at y = 45
// with the limit strain 10.
struct BeamSection {
  GeneralSection* section = New_General_Section(1, 0);
  SectionGroup* concrete = nullptr;
  SectionGroup* bar = nullptr;
  BeamSection() {
    concrete = Add_Rectangle(section, Add_Line(section, "C30/37"), 0, 0, 50, 30);
    LawParams steel = Find_Material_By_Name("BSt 500 SA")->params;
    steel.epsu = 10.0;
    bar = Add_Bar(section, Add_Line(section, 2, steel), 45, 5, 4.0);
  }
  ~BeamSection() { Free_General_Section(section); }
};

TEST(UltimateStrainStates, PlanesOfTheStrainDomains) {
  BeamSection beam;
  struct Case {
    double d, eps0, k;
  };
  for (const Case& c : {Case{0, -2, 0}, Case{-1, -2, 0}, Case{5, -3.5, 0.07},
                        Case{16, -3.5, 13.5 / 45}, Case{33, 10, 0}, Case{40, 10, 0}}) {
    SCOPED_TRACE(testing::Message() << "d " << c.d);
    const UltimateStateParameter parameter = {0.0, c.d};
    StrainPlane plane;
    ASSERT_EQ(Ultimate_State_Plane(beam.section, &parameter, &plane), 1);
    EXPECT_NEAR(plane.eps0, c.eps0, 1e-12);
    EXPECT_NEAR(plane.k, c.k, 1e-12);
  }
  // The fibre-strain plane of d = 16: the concrete edge at −3.5, the bar at 10.
  const FibreStrains fibres = {0.0, -3.5, 10.0, 0.0};
  StrainPlane plane;
  ASSERT_EQ(Strain_Plane_From_Fibre_Strains(beam.section, &fibres, 0, &plane), 1);
  EXPECT_NEAR(plane.eps0, -3.5, 1e-12);
  EXPECT_NEAR(plane.k, 0.3, 1e-12);
  // Both fibres on the concrete: the edges at y = 0 and y = 50.
  ASSERT_EQ(Strain_Plane_From_Fibre_Strains(beam.section, &fibres, kFibreBFromConcrete, &plane),
            1);
  EXPECT_NEAR(plane.k, 13.5 / 50, 1e-12);
  // Steel fibres only: one bar, so the two fibres coincide.
  ASSERT_EQ(Strain_Plane_From_Fibre_Strains(beam.section, &fibres, kFibreAFromSteel, &plane), 0);
  EXPECT_EQ(plane.eps0, 0.0);
  EXPECT_EQ(plane.k, 0.0);
}

TEST(UltimateStrainStates, ExtremeFibresAndFallBack) {
  BeamSection beam;
  const StrainPlane plane = {0.0, -3.5, 0.3, 0.0};
  ExtremeFibres f;
  ASSERT_EQ(Get_Extreme_Fibres(beam.section, &plane, &f), 1);
  const double expected[9] = {0, -3.5, 11.5, 10, 10, 0, 50, 45, 45};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(f.value[i], expected[i], 1e-12) << "value " << i;

  // Without steel the concrete values stand in; of two groups with the same smallest strain the
  // first keeps the position.
  GeneralSection* section = New_General_Section(2, 0);
  StressStrainLine* concrete = Add_Line(section, "C30/37");
  Add_Rectangle(section, concrete, 0, 0, 10, 5);
  Add_Rectangle(section, concrete, 0, 10, 20, 15);
  const StrainPlane turned = {0.5, 1.0, 0.0, 0.0};
  ASSERT_EQ(Extreme_Fibres(section, &turned, &f), 1);
  EXPECT_EQ(f.value[0], 0.5);
  EXPECT_EQ(f.value[3], f.value[1]);
  EXPECT_EQ(f.value[4], f.value[2]);
  EXPECT_EQ(f.value[7], f.value[5]);
  EXPECT_EQ(section->frame.angle, 0.0);
  const StrainPlane flat = {0.0, 1.0, 0.0, 0.0};
  Extreme_Fibres(section, &flat, &f);
  EXPECT_EQ(f.value[5], 0.0);
  EXPECT_EQ(f.value[6], 10.0);  // the first group's largest y'
  Free_General_Section(section);

  GeneralSection* empty = New_General_Section(3, 0);
  ASSERT_EQ(Extreme_Fibres(empty, &plane, &f), 1);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(f.value[i], 0.0);
  EXPECT_EQ(Extreme_Fibres(empty, nullptr, &f), 0);
  Free_General_Section(empty);
}

TEST(UltimateStrainStates, StrainLimitRatios) {
  BeamSection beam;
  struct Case {
    StrainPlane plane;
    double smallest, largest;
  };
  // Planes that just reach a limit; the steel in compression gives the negative ratios.
  const Case cases[] = {
      {{0, -3.5, 0.3, 0}, 11.5 / -3.5, 1.0},  // concrete edge at eps_cu, bar at eps_su
      {{0, -2.0, 0.0, 0}, -0.2, 1.0},         // uniform compression at eps_c2
      {{0, -3.5, 0.07, 0}, -0.035, 1.0},      // edge at eps_cu, zero at the far edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "eps0 " << c.plane.eps0 << " k " << c.plane.k);
    StrainLimitRatios r;
    ASSERT_EQ(Calc_Strain_Limit_Ratios(beam.section, &c.plane, &r), 1);
    EXPECT_NEAR(r.value[1], c.largest, 1e-12);
    EXPECT_EQ(r.value[2], r.value[1]);
    EXPECT_NEAR(r.value[0], c.smallest, 1e-12);
  }
}

TEST(UltimateStrainStates, ForcesGradientAndCentres) {
  BeamSection beam;
  const UltimateStateParameter parameter = {0.0, 16.0};
  double forces[4];
  ASSERT_EQ(Ultimate_State_Forces(beam.section, &parameter, 1.0, forces), 1);
  StrainPlane plane;
  Ultimate_State_Plane(beam.section, &parameter, &plane);
  double direct[4];
  Integrate_Section_Forces(beam.section, &plane, 1.0, direct);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(forces[i], direct[i]);

  // For d between 6 and 16 the planes turn about the concrete edge: eps0 stays −3.5 and
  // k = (0.1 (d − 6) 10 + 3.5) / 45, so d changes by 45 per unit of k.
  double gradient[4];
  const UltimateStateParameter middle = {0.0, 10.0};
  ASSERT_EQ(Ultimate_State_Parameter_Gradient(beam.section, &middle, 0.0, gradient), 1);
  EXPECT_EQ(gradient[0], 0.0);
  EXPECT_EQ(gradient[3], 0.0);
  EXPECT_NEAR(gradient[2], 45.0, 1e-6);

  // The bar alone carries tension; the concrete compression zone reaches 11.67 deep.
  ForceCentres centres;
  ASSERT_EQ(Calc_Force_Centres(beam.section, &plane, 1.0, &centres), 1);
  EXPECT_NEAR(centres.value[0], 4.0 * 500000, 1e-6);
  EXPECT_NEAR(centres.value[1], 45.0, 1e-9);
  EXPECT_NEAR(centres.value[2], 5.0, 1e-9);
  EXPECT_LT(centres.value[3], 0.0);
  EXPECT_GT(centres.value[4], 0.0);
  EXPECT_LT(centres.value[4], 3.5 / 0.3 / 2);  // nearer the edge than half the zone
  EXPECT_NEAR(centres.value[5], 15.0, 1e-9);
  EXPECT_NEAR(centres.value[0] + centres.value[3], direct[0], 1e-6);
  // The laws are whole again.
  double again[4];
  Integrate_Section_Forces(beam.section, &plane, 1.0, again);
  EXPECT_EQ(again[0], direct[0]);

  const StrainPlane compressed = {0.0, -1.0, 0.0, 0.0};
  ASSERT_EQ(Calc_Force_Centres(beam.section, &compressed, 1.0, &centres), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(centres.value[i], 0.0);
}

}  // namespace
