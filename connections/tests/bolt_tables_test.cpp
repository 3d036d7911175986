/*
 * Pins down the fastener tables by sample entries at their ends and at the places where a rule
 * changes. The look-ups take an index and a fallback, which comes back unchanged when the table
 * has no answer; the designations give an empty text instead. The last test derives minimum
 * distances from a fastener filled in by hand, so it needs no table.
 */
#include "connections/bolt_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codepage/codepage.h"

namespace {

TEST(BoltTables, Designations) {
  struct Case {
    const char* (*format)(int);
    int index;
    // A std::string, so the comparison is by content and not by pointer. Trailing blanks count, as
    // in the padded pin material.
    std::string text;
  };
  const Case cases[] = {
      {Format_Strength_Class, 0, "4.6"},  {Format_Strength_Class, 6, "10.9"},
      {Format_Strength_Class, 7, "50"},   {Format_Strength_Class, 9, "80"},
      {Format_Strength_Class, -1, ""},    {Format_Strength_Class, 10, ""},
      {Format_Bolt_Size, 0, "M5"},        {Format_Bolt_Size, 11, "M36"},
      {Format_Bolt_Size, 12, ""},         {Format_Rivet_Steel, 0, "USt 36"},
      {Format_Rivet_Steel, 2, ""},        {Format_Pin_Material, 1, "S235J2 + C450        "},
      {Format_Anchor_Steel, 1, "B500B"},  {Format_Anchor_Steel, -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.format(c.index), c.text) << c.text;
}

TEST(BoltTables, LookUpsAndTheirFallbacks) {
  EXPECT_EQ(Get_Bolt_Yield_Strength(5, -1), 640);
  EXPECT_EQ(Get_Bolt_Yield_Strength(10, -1), -1);
  EXPECT_EQ(Get_Bolt_Tensile_Strength(8, -1), 700);
  EXPECT_EQ(Get_Class_Fracture_Elongation(0, 20, 100, -1), 25);
  EXPECT_DOUBLE_EQ(Get_Class_Fracture_Elongation(8, 20, 100, -1), 8.0);  // 100·0.4·20/100
  // The length would be the divisor here, so 0 yields the fallback.
  EXPECT_EQ(Get_Class_Fracture_Elongation(9, 20, 0, -1), -1);
  // M16: normal 2, oversize 4, fit bolt 0, 2 mm switch 2.
  EXPECT_EQ(Get_Hole_Clearance(5, -1, 0, 0, 0), 2);
  EXPECT_EQ(Get_Hole_Clearance(5, -1, 0, 0, 1), 4);
  // The fit bolt wins over the oversize switch when both are set.
  EXPECT_EQ(Get_Hole_Clearance(5, -1, 1, 0, 1), 0);
  EXPECT_EQ(Get_Hole_Clearance(4, -1, 0, 1, 0), 2);
  EXPECT_EQ(Get_Hole_Clearance(12, -1, 0, 0, 0), -1);
  // Index 6 is M20; as a fit bolt its shank is 1 mm thicker.
  EXPECT_EQ(Get_Shank_Diameter(6, -1, 1), 21);
  EXPECT_DOUBLE_EQ(Get_Shank_Area(6, -1, 0), std::acos(-1.0) * 100);
  EXPECT_DOUBLE_EQ(Get_Stress_Area(6, -1), 245);
  EXPECT_DOUBLE_EQ(Get_Stress_Area(0, -1), 14.2);
  // A large-width M10 takes the ordinary dimensions; from M12 on the large-width set.
  EXPECT_EQ(Get_Width_Across_Flats(3, -1, 1), 16);
  EXPECT_EQ(Get_Nut_Height(3, -1, 1), 9.5);
  EXPECT_EQ(Get_Width_Across_Flats(6, -1, 1), 32);
  EXPECT_EQ(Get_Width_Across_Flats(6, -1, 0), 30);
  EXPECT_EQ(Get_Washer_Thickness(11, -1, 1), 6);
  // A fallback other than -1 shows that the caller's value is returned, not a fixed one.
  EXPECT_EQ(Get_Head_Height(-1, -7, 0), -7);
  EXPECT_EQ(kRivetSteels[0].f_y, 205);
  EXPECT_EQ(kRivetSteels[0].f_u, 330);
  EXPECT_EQ(kSlipFactorByHole[5], 0.63);
  EXPECT_STREQ(kFrictionClasses[4].letter, "C");
  EXPECT_EQ(kFrictionClasses[4].mu, 0.35);
}

TEST(BoltTables, MinimumDistancesFollowTheHole) {
  Fastener f;
  Init_Fastener(&f);
  f.d = 20;
  f.nominal_clearance = 2;
  f.large_clearance = 4;
  EXPECT_DOUBLE_EQ(Min_End_Distance(&f), 1.2 * 22);
  EXPECT_DOUBLE_EQ(Min_Spacing_P1(&f), 2.2 * 22);
  EXPECT_DOUBLE_EQ(Min_Spacing_P2(&f), 2.4 * 22);
  f.kind_of_hole = kHoleOversize;
  // The oversize hole counts with 20 + 4 mm instead of 20 + 2 mm.
  EXPECT_DOUBLE_EQ(Min_Edge_Distance(&f), 1.2 * 24);
  f.kind_of_hole = kHoleLongSlotInLine;
  // A slot raises the factor from 1.2 to 1.5 but keeps the nominal hole of 22 mm; the large
  // clearance does not enter.
  EXPECT_DOUBLE_EQ(Min_End_Distance(&f), 1.5 * 22);
  EXPECT_DOUBLE_EQ(Min_Edge_Distance_Plain(&f), 1.2 * 22);
  f.kind = kFastenerRivet;
  f.kind_of_hole = kHoleNormal;
  f.bore_diameter = 21;
  // A rivet's hole is its bore, so the d and clearance still set above play no part.
  EXPECT_DOUBLE_EQ(Min_Spacing_P1(&f), 2.2 * 21);
  EXPECT_EQ(Min_End_Distance(nullptr), 0.0);
}

}  // namespace
