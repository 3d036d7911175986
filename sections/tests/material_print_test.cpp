#include "sections/material_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"

namespace {

using sections_test::MemoryList;

MaterialRecord Checked(int kind, int grade, double t) {
  MaterialRecord m;
  Init_Material(&m);
  m.kind = kind;
  m.grade = grade;
  Check_Material(&m, t, nullptr, 0, "");
  return m;
}

using MaterialPrint = sections_test::PrintListTest;

TEST_F(MaterialPrint, SteelAluminiumAndConcreteBlocks) {
  MaterialRecord s355 = Checked(0, 2, 20);
  std::strcpy(s355.name, "Träger"_cp);
  _Print_Material(&s355, list.file(), 0x86, 1, "1");
  Print_Material(&s355, list.file(), 0, 0, "");
  MaterialRecord own = Checked(0, 0, 10);
  own.own_values = 1;
  own.f_y_40 = 300;
  own.f_u_40 = 420;
  Check_Material(&own, 10, nullptr, 0, "");
  std::strcpy(own.name, "Eigen");
  Print_Material(&own, list.file(), 0, 0, "");
  std::strcpy(own.name, "X");  // one character counts as no name
  Print_Material(&own, list.file(), 0, 0, "");
  MaterialRecord alu = Checked(2, 37, 10);
  Print_Material(&alu, list.file(), 0x4, 1, "");
  alu.own_values = 1;
  std::strcpy(alu.name, "Eigene Legierung");
  Print_Material(&alu, list.file(), 0, 0, "");
  MaterialRecord concrete;
  Default_Material(&concrete);
  concrete.kind = 9;
  concrete.f_y = 30.0;
  std::strcpy(concrete.name, "C30/37");
  Print_Material(&concrete, list.file(), 0x6, 1, "");  // other kinds print nothing
  Print_Concrete_Material(&concrete, list.file(), 1);
  Print_Concrete_Material(&concrete, list.file(), 0);
  concrete.own_values = 1;
  Print_Concrete_Material(&concrete, list.file(), 0);
  Print_Material(nullptr, list.file(), 0, 0, "");
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/material_blocks.txt"));
}

TEST_F(MaterialPrint, InputProtocolBlocks) {
  MaterialRecord s235 = Checked(0, 0, 10);
  Print_Material_Input(&s235, list.file(), 0x5, 1, "");
  MaterialRecord by_table = Checked(1, 2, 10);
  Print_Material_Input(&by_table, list.file(), 0, 1, "1");
  MaterialRecord own = Checked(0, 0, 10);
  own.own_values = 1;
  own.f_y_40 = 300;
  own.f_y_80 = 280;
  own.f_y_above = 260;
  own.f_u_40 = own.f_u_80 = own.f_u_above = 430;
  Print_Material_Input(&own, list.file(), 0, 0, "");
  MaterialRecord stainless = Checked(0, 26, 10);
  Print_Material_Input(&stainless, list.file(), 0, 0, "");
  Print_Material_Input(&stainless, list.file(), 0, 1, "");
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/material_input.txt"));
}

TEST_F(MaterialPrint, ShearResistance) {
  const double root3 = std::sqrt(3.0);
  // Gross section only: one line behind the heading.
  double V = Print_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, list.file(), 2, "b");
  EXPECT_NEAR(V, 235 * 10 * 200 / root3, 1e-6);
  // Both values: V_Rd is the smaller.
  V = Print_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, list.file(), 2, "b");
  EXPECT_NEAR(V, std::fmin(235 * 10 * 200 / root3, 10 * 150 * 360 / (root3 * 1.25)), 1e-6);
  V = Print_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, list.file(), 0, "Steg");
  EXPECT_GT(V, 0.0);
  // Without partial factors only the heading text is written.
  EXPECT_EQ(Print_Shear_Resistance(235, 360, 10, 200, 150, 0, 0, list.file(), 2, "b"), 0.0);
  Qlt_Printf(list.file(), "\n");
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/shear_resistance.txt"));
}

TEST_F(MaterialPrint, TensionResistance) {
  // The net section 0.005 mm narrower than the gross one does not count.
  double N = Print_Tension_Resistance(235, 360, 10, 100, 100 - 0.005, 0, 0, 1.0, 1.25, list.file(), 2);
  EXPECT_DOUBLE_EQ(N, 100 * 235 * 10 / 1.0);
  N = Print_Tension_Resistance(235, 360, 10, 100, 60, 0, 0, 1.0, 1.25, list.file(), 2);
  EXPECT_DOUBLE_EQ(N, std::fmin(235000.0, 0.9 * 60 * 10 * 360 / 1.25));
  N = Print_Tension_Resistance(235, 360, 10, 100, 60, 0, 1, 1.0, 1.25, list.file(), 1);
  EXPECT_DOUBLE_EQ(N, 60 * 10 * 235.0);
  N = Print_Tension_Resistance(235, 360, 10, 100, 60, 0, 0, 0.0, 1.25, list.file(), 2);
  EXPECT_DOUBLE_EQ(N, 0.9 * 60 * 10 * 360 / 1.25);
  N = Print_Tension_Resistance(235, 360, 10, 100, 60, 0, 0, 1.0, 1.25, list.file(), 0);
  EXPECT_GT(N, 0.0);
  EXPECT_EQ(Print_Tension_Resistance(235, 360, 10, 100, 60, 0, 1, 0.0, 1.25, list.file(), 2), 0.0);
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/tension_resistance.txt"));
}

TEST_F(MaterialPrint, TorsionResistanceMultiplies) {
  const double M = Print_Torsion_Resistance(235, 10, 100, 1.0, list.file(), 2, "h");
  EXPECT_NEAR(M, 10 * 100 * 100 / 6.0 * 235 / std::sqrt(3.0), 1e-6);
  EXPECT_EQ(Print_Torsion_Resistance(235, 10, 100, 0.0, list.file(), 2, "h"), 0.0);
  EXPECT_EQ(Print_Torsion_Resistance(0.001, 10, 100, 1.0, list.file(), 2, "h"), 0.0);
  EXPECT_GT(Print_Torsion_Resistance(235, 10, 100, 1.0, nullptr, 2, "h"), 0.0);
  EXPECT_TRUE(testing_support::Matches_Golden_File(Text(), "tests/golden/torsion_resistance.txt"));
}

}  // namespace

namespace {

TEST(ConcreteMaterial, DefaultGradeCarriesTheValuesOfItsLaw) {
  MaterialRecord concrete;
  Init_Material(&concrete);
  Default_Concrete_Material(&concrete);
  EXPECT_STREQ(concrete.name, " C20/25");
  EXPECT_DOUBLE_EQ(concrete.f_y, 20.0);
  EXPECT_NEAR(concrete.E, 29962.0, 0.5);  // 22000 (28 / 10)^0.3
  concrete.grade = 30;                    // the free grade has no tabulated strength
  Set_Concrete_Material_Values(&concrete);
  EXPECT_STREQ(concrete.name, "frei");
  EXPECT_DOUBLE_EQ(concrete.f_y, 0.0);
  concrete.own_values = 1;
  Set_Concrete_Material_Values(&concrete);
  EXPECT_STREQ(concrete.name, " ");
}

}  // namespace
