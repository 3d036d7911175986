/*
 * Compares the computed section values with results known in closed form for rectangles, a turned
 * square, bars and a circle. A filter picks the groups that take part, and a level decides how
 * many of the values are filled in. Further checks cover the mean initial strain plane and the
 * extents of the nodes, in section coordinates and in a turned frame. The initial-strain mode
 * outlives a section, so the test that needs it saves and restores it.
 */
#include "sectionlib/general/general_section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/tests/section_builders.h"

namespace {

using namespace test_sections;

// Absolute tolerance for values of order 1, several thousand times the rounding step of a double.
constexpr double kTiny = 1e-12;

TEST(GeneralSectionValues, RectangleAtEachLevel) {
  GeneralSection* section = New_General_Section(1, 0);
  SectionGroup* group = Add_Rectangle(section, Add_Line(section, "C30/37"), 0, 0, 2, 1);
  // For 0 <= y <= 2, 0 <= z <= 1: area 2, centroid (1, 0.5), then about the origin ∫z² dA =
  // 2·1³/3, ∫y² dA = 1·2³/3 and ∫yz dA = 2·0.5 = 1. The principal values about the centroid are
  // 2·1³/12 = 1/6 and 1·2³/12 = 2/3.
  const double expected[10] = {2, 1, 0.5, 2.0 / 3, 8.0 / 3, 1, 1.0 / 6, 2.0 / 3, 0, 0};
  for (double multiplier : {1.0, 2.0}) {
    group->factors.multiplier = multiplier;
    for (int level : {1, 2, 0}) {
      SCOPED_TRACE(testing::Message() << "multiplier " << multiplier << " level " << level);
      // Left without initial values on purpose of the check: entries a level does not give must be
      // written as 0.
      GeneralSectionValues v;
      ASSERT_EQ(Calc_General_Section_Values(section, kFilterOneSided, level, &v), 1);
      for (int i = 0; i < 10; ++i) {
        // Level 1 stops after the area and the centroid; level 0 gives as much as level 2.
        const bool given = level != 1 || i <= 2;
        // The integrals grow with the multiplier, while the centroid is a quotient and stays: with
        // 2.0 the area is 4, but y is still 1.
        const double scale = (i == 1 || i == 2 || i == 8) ? 1.0 : multiplier;
        EXPECT_NEAR(v.value[i], given ? expected[i] * scale : 0.0, kTiny) << "value " << i;
      }
    }
  }
  GeneralSectionValues v;
  // An empty selection is a success with zeros, so the centroid must not come from a division by
  // the zero area.
  ASSERT_EQ(Calc_General_Section_Values(section, 0, 2, &v), 1);  // no group selected
  for (double value : v.value) EXPECT_EQ(value, 0.0);
  ASSERT_EQ(Calc_General_Section_Values(section, kFilterScaledSteel, 2, &v), 1);
  EXPECT_EQ(v.value[kValueArea], 0.0);
  EXPECT_EQ(Calc_General_Section_Values(nullptr, kFilterOneSided, 2, &v), 0);
  EXPECT_EQ(Calc_General_Section_Values(section, kFilterOneSided, 2, nullptr), 0);
  Free_General_Section(section);
}

TEST(GeneralSectionValues, PrincipalAxesInATurnedFrame) {
  GeneralSection* section = New_General_Section(1, 0);
  StressStrainLine* concrete = Add_Line(section, "C30/37");
  Add_Rectangle(section, concrete, 0, 0, 2, 1);
  // The angle is measured from the frame's axes. Turning the frame by 0.3 therefore gives -0.3,
  // while the area and the principal values do not change.
  Set_Section_Frame(section, 0, 0, 0.3, 0);
  GeneralSectionValues v;
  Calc_General_Section_Values(section, kFilterOneSided, 2, &v);
  EXPECT_NEAR(v.value[kValueArea], 2.0, kTiny);
  EXPECT_NEAR(v.value[kValuePrincipal1], 1.0 / 6, kTiny);
  EXPECT_NEAR(v.value[kValuePrincipal2], 2.0 / 3, kTiny);
  EXPECT_NEAR(v.value[kValuePrincipalAngle], -0.3, kTiny);
  Free_General_Section(section);

  // A square turned by 30 degrees: equal principal values, no principal angle.
  GeneralSection* square = New_General_Section(2, 0);
  StressStrainLine* line = Add_Line(square, "C30/37");
  std::vector<std::pair<double, double>> corners;
  // Corners on the unit circle give sides of √2 and an area of 2. The angle is compared exactly,
  // since rounding noise in equal moments must not turn into a direction.
  for (int i = 0; i < 4; ++i) {
    const double t = std::numbers::pi / 6 + i * std::numbers::pi / 2;
    corners.emplace_back(std::cos(t), std::sin(t));
  }
  Add_Polygon(square, line, corners);
  Calc_General_Section_Values(square, kFilterOneSided, 2, &v);
  EXPECT_NEAR(v.value[kValueArea], 2.0, kTiny);
  EXPECT_NEAR(v.value[kValuePrincipal1], v.value[kValuePrincipal2], kTiny);
  EXPECT_EQ(v.value[kValuePrincipalAngle], 0.0);
  Free_General_Section(square);
}

TEST(GeneralSectionValues, FiltersAndInitialStrainValue) {
  const std::int32_t mode = Get_Initial_Strain_Mode();
  Set_Initial_Strain_Mode(kInitialStrainModeOn);
  GeneralSection* section = New_General_Section(1, 0);
  StressStrainLine* concrete = Add_Line(section, "C30/37");
  StressStrainLine* steel = Add_Line(section, "BSt 500 S");
  SectionGroup* area = Add_Rectangle(section, concrete, 0, 0, 2, 1);
  SectionGroup* scaled = Add_Bar(section, steel, 1, 1, 0.5);
  // This factor alone moves the bar from the unscaled to the scaled steel; both bars share one
  // law.
  scaled->factors.steel_factor = 1;
  Add_Bar(section, steel, 3, 0, 0.25);
  Add_Circle(section, steel, 0, 0, 1);
  struct Case {
    std::int32_t filter;
    double area;
  };
  // Filter bits can be combined: scaled steel gives 0.5, and with the one-sided concrete 0.5 + 2 =
  // 2.5. The unscaled steel is the second bar plus the circle, 0.25 + π·1².
  for (const Case& c : {Case{kFilterScaledSteel, 0.5}, Case{kFilterUnscaledSteel, 0.25 + std::numbers::pi},
                        Case{kFilterScaledSteel | kFilterOneSided, 2.5}, Case{kFilterOtherLaws, 0}}) {
    GeneralSectionValues v;
    Calc_General_Section_Values(section, c.filter, 1, &v);
    EXPECT_NEAR(v.value[kValueArea], c.area, 1e-9) << "filter " << c.filter;
  }
  // The initial-strain value is ∫eps_i² dA over the area: 1 uniform, y', z'.
  struct Strain {
    InitialStrainRecord record;
    double value;
  };
  for (const Strain& s : {Strain{{1, 0, 0, kInitialStrainActiveBit, 0}, 2.0},
                          Strain{{0, 1, 0, kInitialStrainActiveBit, 0}, 8.0 / 3},
                          Strain{{0, 0, 1, kInitialStrainActiveBit, 0}, 2.0 / 3}}) {
    Set_Group_Initial_Strain(area, &s.record);
    GeneralSectionValues v;
    Calc_General_Section_Values(section, kFilterOneSided, 3, &v);
    EXPECT_NEAR(v.value[kValueInitialStrain], s.value, kTiny);
    // The value is filled at level 3; level 2 must reset it to 0 although the strain is still set.
    Calc_General_Section_Values(section, kFilterOneSided, 2, &v);
    EXPECT_EQ(v.value[kValueInitialStrain], 0.0);
  }
  Free_General_Section(section);
  Set_Initial_Strain_Mode(mode);
}

TEST(GeneralSectionValues, MeanInitialStrainPlaneAndExtents) {
  GeneralSection* section = New_General_Section(1, 0);
  LawParams params = Find_Material_By_Name("C30/37")->params;
  params.epsV = 0.4;
  StressStrainLine* line = Add_Line(section, 1, params);
  Add_Rectangle(section, line, -1, -2, 3, 2);
  StrainPlane plane;
  // With one law in the whole section the mean is that law's own initial strain, 0.4.
  ASSERT_EQ(Mean_Initial_Strain_Plane(section, kFilterOneSided, &plane), 1);
  EXPECT_NEAR(plane.eps0, 0.4, kTiny);
  // A failed call still clears the plane, so the old 0.4 cannot be taken for a result.
  EXPECT_EQ(Mean_Initial_Strain_Plane(nullptr, kFilterOneSided, &plane), 0);
  EXPECT_EQ(plane.eps0, 0.0);

  double extents[4] = {9, 9, 9, 9};
  ASSERT_EQ(Section_Node_Extents(section, extents, 0), 1);
  EXPECT_EQ(extents[0], -1.0);
  EXPECT_EQ(extents[1], 3.0);
  EXPECT_EQ(extents[2], -2.0);
  EXPECT_EQ(extents[3], 2.0);
  // With the origin at (1, 0) and a quarter turn, y from -1 to 3 becomes z' from 2 to -2, and z
  // from -2 to 2 becomes y'.
  Set_Section_Frame(section, 1, 0, std::numbers::pi / 2, 0);
  ASSERT_EQ(Section_Node_Extents(section, extents, 1), 1);
  EXPECT_NEAR(extents[0], -2.0, kTiny);  // y' runs along z
  EXPECT_NEAR(extents[3], 2.0, kTiny);   // z' = −(y − 1)
  GeneralSection* empty = New_General_Section(2, 0);
  // Success does not mean that extents were written: without nodes the caller keeps its own
  // values.
  ASSERT_EQ(Section_Node_Extents(empty, extents, 0), 1);
  EXPECT_NEAR(extents[0], -2.0, kTiny);  // left as it was
  Free_General_Section(empty);
  Free_General_Section(section);
}

}  // namespace
