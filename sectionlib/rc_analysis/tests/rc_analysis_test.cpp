#include "sectionlib/general/rc_section_services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_analysis.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

// Forces of the engine's units: kN/m² times cm² and cm³.
constexpr double kKN = 1e4;    // 1 kN
constexpr double kKNm = 1e6;   // 1 kNm

struct SectionDeleter {
  void operator()(GeneralSection* section) const { Free_General_Section(section); }
};
using SectionPtr = std::unique_ptr<GeneralSection, SectionDeleter>;

// The rectangle 30 × 50 cm of "B25" with two bars of 5 cm² of "BSt 500 SA" 5 cm above the lower
// edge z = 50.
SectionPtr Beam() {
  const double y[4] = {0, 30, 30, 0}, z[4] = {0, 0, 50, 50};
  const double bar_y[2] = {7.5, 22.5}, bar_z[2] = {45, 45}, area[2] = {5, 5};
  return SectionPtr(Build_RC_Section(7, 4, y, z, 2, bar_y, bar_z, area,
                                     Find_Material_By_Name("B25"),
                                     Find_Material_By_Name("BSt 500 SA")));
}

void Mark_Bars_Scalable(GeneralSection* section) {
  for (int i = 0; i < Section_Group_Count(section); ++i) {
    SectionGroup* group = Section_Group_At(section, i);
    if (group->kind == kPointGroup) group->factors.steel_factor = 1;
  }
}

std::unique_ptr<SectionAnalysisResult> New_Result() {
  return std::make_unique<SectionAnalysisResult>();
}

// The plane of the ultimate state: −3.5 per mille at the upper edge, 5 at the bars.
const FibreStrains kEdgeAndBars = {std::numbers::pi / 2, -3.5, 5.0, 0.0};

TEST(RCSection, BuiltFromOutlineAndBars) {
  SectionPtr beam = Beam();
  ASSERT_NE(beam, nullptr);
  GeneralSection* s = beam.get();
  EXPECT_EQ(Section_Material_Count(s), 2);
  EXPECT_EQ(Section_Node_Count(s), 6);
  EXPECT_EQ(Section_Edge_Count(s), 4);
  ASSERT_EQ(Section_Group_Count(s), 3);
  const SectionGroup* area = Section_Group_At(s, 0);
  EXPECT_EQ(area->header.id, 1);
  EXPECT_EQ(area->kind, kAreaGroup);
  EXPECT_EQ(Group_Edge_Count(area), 4);
  EXPECT_EQ(Group_Edge_At(area, 3)->end, Section_Node_At(s, 0));  // edge 4 closes the outline
  EXPECT_EQ(Section_Group_At(s, 2)->header.id, 3);
  EXPECT_EQ(Section_Group_At(s, 2)->factors.steel_factor, 0);
  // The bar nodes are numbered from 1 again.
  EXPECT_EQ(Section_Node_At(s, 4)->header.id, 1);
  EXPECT_EQ(Section_Node_At(s, 0)->header.id, 1);
  EXPECT_EQ(Group_Point_At(Section_Group_At(s, 1), 0)->area, 5.0);

  const double y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
  // Two points: no concrete area, "B25" in its place.
  SectionPtr bare(Build_RC_Section(1, 2, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(Section_Group_Count(bare.get()), 0);
  EXPECT_STREQ(Section_Material_At(bare.get(), 0)->name, "B25");
  EXPECT_STREQ(Section_Material_At(bare.get(), 1)->name, "BSt 500 SA");
  // Missing inputs.
  EXPECT_EQ(Build_RC_Section(1, 3, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(Build_RC_Section(1, 3, y, nullptr, 0, nullptr, nullptr, nullptr,
                             Find_Material_By_Name("B25"), nullptr),
            nullptr);
  EXPECT_EQ(Build_RC_Section(1, 3, y, z, 1, y, z, nullptr, Find_Material_By_Name("B25"),
                             Find_Material_By_Name("BSt 500 SA")),
            nullptr);
}

TEST(RCAnalysis, StateOfAStrainPlane) {
  SectionPtr beam = Beam();
  auto r = New_Result();
  ASSERT_EQ(Calc_RC_State_For_Strain(beam.get(), &kEdgeAndBars, kFibresConcreteAndSteel, r.get()),
            1);
  const double* slot = r->slot;
  const double x = 3.5 / 8.5 * 45;  // 18.53 cm
  // Concrete: 0.8095 × 30 × x × 17,500 kN/m²; steel: 10 cm² × 500,000 kN/m².
  EXPECT_NEAR(slot[3] / kKN, -787.50 + 500.00, 0.01);
  EXPECT_NEAR(slot[4] / kKNm, 236.18, 0.01);
  EXPECT_NEAR(slot[5], 0, 1e-6);
  EXPECT_NEAR(slot[8], 90, 1e-12);
  EXPECT_NEAR(slot[12], -3.5, 1e-12);
  EXPECT_NEAR(slot[9], 180, 1e-9);
  EXPECT_NEAR(slot[10], 0, 1e-9);
  EXPECT_NEAR(slot[11], x, 1e-9);
  const double extremes[4] = {5, -3.5, -3.5 + 8.5 * 50 / 45, 5};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(slot[14 + i], extremes[i], 1e-9) << 14 + i;
  EXPECT_NEAR(slot[16], 5.944, 0.001);
  EXPECT_NEAR(slot[20], 15, 1e-12);
  EXPECT_NEAR(slot[21], 25, 1e-12);
  const double strain[6] = {-3.5, -3.5, extremes[2], extremes[2], 5, 5};
  const double stress[6] = {-17500, -17500, 0, 0, 500000, 500000};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(r->strain[i], strain[i], 1e-9) << i;
    EXPECT_NEAR(r->stress[i], stress[i], 1e-6) << i;
  }
  EXPECT_EQ(r->strain[6], 0.0);

  // Flag 16: fibre 2 is the lower concrete edge.
  ASSERT_EQ(Calc_RC_State_For_Strain(beam.get(), &kEdgeAndBars, kFibresConcreteEdges, r.get()), 1);
  EXPECT_NEAR(r->slot[16], 5.0, 1e-9);
  EXPECT_NEAR(r->slot[17], -3.5 + 8.5 * 45 / 50, 1e-9);
}

TEST(RCAnalysis, LeverArm) {
  SectionPtr beam = Beam();
  auto r = New_Result();
  ASSERT_EQ(Calc_RC_Lever_Arm(beam.get(), &kEdgeAndBars, kFibresConcreteAndSteel, r.get()), 1);
  const double* slot = r->slot;
  const double x = 3.5 / 8.5 * 45;
  EXPECT_NEAR(slot[3] / kKN, -787.50, 0.01);
  EXPECT_NEAR(slot[4], 15, 1e-9);
  EXPECT_NEAR(slot[5], 7.708, 0.001);
  EXPECT_NEAR(slot[6] / kKN, 500.00, 1e-6);
  EXPECT_NEAR(slot[7], 15, 1e-9);
  EXPECT_NEAR(slot[8], 45, 1e-9);
  EXPECT_NEAR(slot[9], 37.29, 0.005);
  EXPECT_NEAR(slot[10], x, 1e-9);
  EXPECT_NEAR(slot[11], 45, 1e-9);
  for (int i = 13; i <= 16; ++i) EXPECT_EQ(slot[i], 0.0) << i;

  // All in compression: no tension resultant, the lever arm 0, the effective depth from the
  // compressed edge to the bars.
  const FibreStrains compressed = {std::numbers::pi / 2, -2.0, -1.0, 0.0};
  ASSERT_EQ(Calc_RC_Lever_Arm(beam.get(), &compressed, kFibresConcreteEdges, r.get()), 1);
  EXPECT_EQ(r->slot[6], 0.0);
  EXPECT_EQ(r->slot[9], 0.0);
  // The zero plane: no resultants, slots 10 and 11 as the caller left them.
  const FibreStrains zero = {std::numbers::pi / 2, 0.0, 0.0, 0.0};
  r->slot[10] = 42.0;
  ASSERT_EQ(Calc_RC_Lever_Arm(beam.get(), &zero, kFibresConcreteAndSteel, r.get()), 1);
  EXPECT_EQ(r->slot[9], 0.0);
  EXPECT_EQ(r->slot[10], 42.0);
}

TEST(RCAnalysis, ResistanceAndLoadFactor) {
  SectionPtr beam = Beam();
  auto r = New_Result();
  GeneralSectionForces forces = {0, 100 * kKNm, 0, 0};
  ASSERT_EQ(Calc_RC_Strain_For_Forces(beam.get(), &forces, r.get()), 1);
  // By hand: x = 500 / (0.8095 × 0.30 × 17,500) = 0.11765 m, z = 0.45 − 0.4160 x = 0.40106 m,
  // M_Rd = 500 kN × 0.40106 m.
  EXPECT_NEAR(r->slot[6], 2.0053, 0.0005);
  EXPECT_NEAR(r->slot[3], 0, 1e-3 * kKN);
  EXPECT_NEAR(r->slot[4] / kKNm, 100, 1e-3);
  EXPECT_NEAR(r->slot[5], 0, 1e-3 * kKNm);
  EXPECT_NEAR(r->slot[14], 9.89, 0.01);
  EXPECT_NEAR(r->slot[15], -3.5, 1e-3);
  EXPECT_NEAR(r->slot[20], 15, 1e-12);

  forces = {0, 100 * kKNm, 0, 0};
  r = New_Result();
  ASSERT_EQ(Calc_RC_Resistance(beam.get(), &forces, r.get()), 1);
  EXPECT_NEAR(r->slot[15], -0.687, 0.001);
  EXPECT_NEAR(r->slot[17], 1.264, 0.001);
  EXPECT_NEAR(r->slot[4] / kKNm, 100, 1e-3);
  EXPECT_NEAR(forces.my / kKNm, 100, 1e-3);  // the resultants of the plane, about the origin
  EXPECT_EQ(r->slot[6], 0.0);

  forces = {0, 250 * kKNm, 0, 0};
  EXPECT_EQ(Calc_RC_Resistance(beam.get(), &forces, r.get()), 0);

  GeneralSectionForces about_origin = {-287.5 * kKN, 164.30 * kKNm, 43.125 * kKNm, 0};
  StrainPlane plane;
  ASSERT_EQ(Solve_RC_Strain_Plane(beam.get(), &about_origin, &plane), 1);
  EXPECT_NEAR(plane.eps0, -3.5, 0.01);
}

TEST(RCAnalysis, ThroughTheDispatcherForcesAboutTheOrigin) {
  SectionPtr beam = Beam();
  auto r = New_Result();
  ASSERT_EQ(Select_Analysis_Section(beam.get(), 1, 1), 1);
  // The case-1 resultants about the origin: M_y = 236.18 + 25 × (−287.5) / 100... in engine
  // units, M_z = −15 × N.
  const double input[6] = {-287.5 * kKN, 164.30 * kKNm, 43.125 * kKNm, 0, 0, 0};
  ASSERT_EQ(Run_Section_Analysis(3, input, r.get()), 1);
  EXPECT_NEAR(r->slot[6], 1.000, 0.001);
  EXPECT_NEAR(r->slot[8], 90, 0.05);
  EXPECT_NEAR(r->slot[12], -3.5, 0.01);
  EXPECT_NEAR(r->slot[17], 5.0, 0.01);
  EXPECT_NEAR(r->slot[4] / kKNm, 236.18, 0.05);
  Release_Analysis_Section();
}

TEST(RCAnalysis, Design) {
  SectionPtr beam = Beam();
  Mark_Bars_Scalable(beam.get());
  auto r = New_Result();
  GeneralSectionForces forces = {0, 150 * kKNm, 0, 0};
  const RCDesignParams direct = {{1.5, 10, 10, 0}};
  ASSERT_EQ(Calc_RC_Design(beam.get(), &forces, &direct, r.get()), 1);
  // Trial: 15 cm² carry 282.45 kNm at ε_s 5.43 per mille, γ 1.75, q = 1.0760, s = 1.5 / q.
  EXPECT_NEAR(r->slot[18], 1.3941, 0.0005);
  EXPECT_NEAR(r->slot[6], 1.774, 0.001);
  EXPECT_NEAR(r->slot[4] / kKNm, 150, 0.01);

  // With a = 1 the trial falls short (q = 0.764): the design solver gives f = γ.
  forces = {0, 150 * kKNm, 0, 0};
  const RCDesignParams fallback = {{1.0, 10, 10, 0}};
  ASSERT_EQ(Calc_RC_Design(beam.get(), &forces, &fallback, r.get()), 1);
  EXPECT_NEAR(r->slot[18], 1.371, 0.002);
  EXPECT_NEAR(r->slot[6], 1.75, 0.001);

  // The direct step alone with given section values, and its refusals.
  const double values[3] = {1500, 15, 25};
  forces = {0, 150 * kKNm, 0, 0};
  ASSERT_EQ(Calc_RC_Design_Step(beam.get(), &forces, &direct, values, r.get()), 1);
  EXPECT_NEAR(r->slot[18], 1.3941, 0.0005);
  forces = {0, 150 * kKNm, 0, 0};
  EXPECT_EQ(Calc_RC_Design_Step(beam.get(), &forces, &fallback, values, r.get()), 0);
  const RCDesignParams no_steel = {{1.5, 10, 0, 0}};
  EXPECT_EQ(Calc_RC_Design_Step(beam.get(), &forces, &no_steel, values, r.get()), 0);
}

TEST(RCAnalysis, SafetyFactorFromTheSteelStrain) {
  // A trial at twice γ gives s = a / 2: a given γ of 1.0 and a trial with load factor 2.
  SectionPtr beam = Beam();
  Mark_Bars_Scalable(beam.get());
  auto r = New_Result();
  GeneralSectionForces probe = {0, 100 * kKNm, 0, 0};
  ASSERT_EQ(Calc_RC_Strain_For_Forces(beam.get(), &probe, r.get()), 1);
  const double carried = r->slot[6] * 100;  // kNm at scale 1
  GeneralSectionForces forces = {0, carried / 2 * kKNm, 0, 0};
  const RCDesignParams given = {{1.0, 10, 10, 1.0}};
  ASSERT_EQ(Calc_RC_Design(beam.get(), &forces, &given, r.get()), 1);
  EXPECT_NEAR(r->slot[18], 0.5, 1e-4);
}

TEST(RCAnalysis, PointStates) {
  // 250 corners and 10 bars: the first 256 states.
  std::vector<double> y(250), z(250);
  for (int i = 0; i < 250; ++i) {
    const double t = 2 * std::numbers::pi * i / 250;
    y[i] = 20 * std::sin(t);
    z[i] = 20 * std::cos(t);
  }
  std::vector<double> bar_y(10, 0.0), bar_z(10), area(10, 1.0);
  for (int i = 0; i < 10; ++i) bar_z[i] = i;
  SectionPtr many(Build_RC_Section(1, 250, y.data(), z.data(), 10, bar_y.data(), bar_z.data(),
                                   area.data(), Find_Material_By_Name("B25"),
                                   Find_Material_By_Name("BSt 500 SA")));
  ASSERT_NE(many, nullptr);
  auto r = New_Result();
  const FibreStrains plane = {std::numbers::pi / 2, -1.0, 1.0, 0.0};
  ASSERT_EQ(Calc_RC_State_For_Strain(many.get(), &plane, kFibresConcreteEdges, r.get()), 1);
  // Strain −1 at z = −20, +1 at z = 20: 0.05 z; the sixth bar (z = 5) is the 256th state.
  EXPECT_NEAR(r->strain[249], 0.05 * z[249], 1e-9);
  EXPECT_NEAR(r->strain[255], 0.05 * 5, 1e-9);

  // A circle of radius 10: 32 states on the radius of the 32-gon of its area.
  GeneralSection* column = New_General_Section(2, 0);
  StressStrainLine* concrete = Copy_Stress_Strain_Line(Find_Material_By_Name("B25"));
  Add_Material_To_Section(column, concrete);
  GeneralNode* centre = New_Section_Node(1, 0, 0);
  Add_Node_To_Section(column, centre);
  Add_Group_To_Section(column, New_Circle_Group(1, concrete, centre, 10.0));
  const FibreStrains tilted = {0.0, -1.0, 1.0, 0.0};
  ASSERT_EQ(Calc_RC_State_For_Strain(column, &tilted, kFibresConcreteEdges, r.get()), 1);
  // The fibres lie on the circle: −1 at y = −10, +1 at y = 10.
  const double radius = 10.0322;
  EXPECT_NEAR(r->strain[0], 0.1 * radius, 1e-5);
  EXPECT_NEAR(r->strain[16], -0.1 * radius, 1e-5);
  EXPECT_NEAR(r->strain[8], 0.0, 1e-9);
  Free_General_Section(column);

  // An empty point group fails the visit.
  SectionPtr beam = Beam();
  Add_Group_To_Section(beam.get(), New_Point_Group(9, Section_Material_At(beam.get(), 1)));
  EXPECT_EQ(Calc_RC_State_For_Strain(beam.get(), &kEdgeAndBars, kFibresConcreteAndSteel, r.get()),
            0);
}

}  // namespace
