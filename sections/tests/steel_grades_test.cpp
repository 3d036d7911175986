#include "sections/steel_grades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "sections/aluminium_grades.h"

namespace {

TEST(SteelGrades, NamesStrengthsAndTableRows) {
  EXPECT_STREQ(Steel_Grade_Name(0, 14), "S460 Q/QL/QL1");
  EXPECT_STREQ(Steel_Grade_Name(1, 14), "");
  EXPECT_STREQ(Steel_Grade_Name(0, 48), "");
  EXPECT_STREQ(Steel_Grade_Name(0, -1), "");
  EXPECT_EQ(Grade_Yield_Strength(0, 0, 99, 40.0005), 235.0);
  EXPECT_EQ(Grade_Yield_Strength(0, 0, 99, 40.002), 215.0);
  EXPECT_EQ(Grade_Yield_Strength(1, 0, 99, 10), 99.0);
  EXPECT_EQ(Grade_Tensile_Strength(0, 48, 77, 10), 77.0);
  EXPECT_EQ(Grade_Yield_Strength(0, 22, 99, 50), 0.0);
  EXPECT_EQ(Grade_Tensile_Strength(0, 22, 99, 50), 0.0);
  EXPECT_EQ(Grade_Tensile_Strength(0, 1, 99, 50), 410.0);
  EXPECT_EQ(Grade_Table_Row(3), 32);
  EXPECT_EQ(Grade_Table_Row(26), -1);
  EXPECT_EQ(Grade_Table_Row(47), 33);
  EXPECT_EQ(Grade_Table_Row(48), -1);
  EXPECT_EQ(Grade_Table_Row(-3), -1);
  for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
    EXPECT_EQ(Grade_Of_Table_Row(Grade_Table_Row(index)), index);
  EXPECT_EQ(Grade_Of_Table_Row(14), -1);
}

TEST(SteelGrades, TheEleventhNameReusesTheFirstBuffer) {
  const char* first = Steel_Grade_Name(0, 0);
  for (int i = 1; i < 10; ++i) Steel_Grade_Name(0, i);
  EXPECT_STREQ(first, "S235");
  const char* eleventh = Steel_Grade_Name(0, 2);
  EXPECT_EQ(eleventh, first);
  EXPECT_STREQ(first, "S355");
}

TEST(SteelGrades, FamiliesAndStrengthClasses) {
  Grade_Families[kStandardGrades] = {0, 3};
  Reset_Grade_Families();
  EXPECT_EQ(Grade_Families[kStandardGrades].count, 26);
  EXPECT_EQ(Is_Standard_Grade(25), 1);
  EXPECT_EQ(Is_Standard_Grade(26), 0);
  EXPECT_EQ(Is_Standard_Grade(-1), 0);
  int members[8] = {};
  for (int index = -1; index <= 48; ++index) {
    members[0] += Is_S235_Grade(index);
    members[1] += Is_S275_Grade(index);
    members[2] += Is_S355_Grade(index);
    members[3] += Is_S420_Grade(index);
    members[4] += Is_S460_Grade(index);
    members[5] += Is_Weathering_Steel_Grade(index);
    members[6] += Is_S500_Grade(index);
    members[7] += Is_S550_Grade(index);
  }
  const int expected[8] = {4, 8, 9, 6, 6, 2, 2, 2};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(members[i], expected[i]) << i;
  EXPECT_EQ(Is_S420_Grade(47), 1);
  EXPECT_EQ(Is_S460_Grade(38), 1);
  const char* const* din = Fill_DIN_Grade_List();
  EXPECT_STREQ(din[0], "S235 (St37)");
  EXPECT_STREQ(din[3], "---");
  EXPECT_STREQ(din[10], "S460 M/ML");
  EXPECT_EQ(Special_Rules_Active(), 0);
  EXPECT_EQ(Bolt_Fracture_Elongation(0, 26), 150.0);
  EXPECT_DOUBLE_EQ(Design_Shear_Strength(235.0, 1.0), 235.0 / std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(Design_Strength(235.0, 1.1), 235.0 / 1.1);
}

TEST(AluminiumGrades, BuiltInRowsAndTheDefault) {
  EXPECT_STREQ(Alu_Grade_Name(0), "3004 H14");
  EXPECT_EQ(std::string(Alu_Grade_Temper(30)), "O/H111, t ¾ 50 mm"_cp);
  EXPECT_EQ(std::string(Alu_Grade_Temper(96)), "T6, transversal");
  EXPECT_EQ(Alu_Grade_F_O(37), 240.0);
  EXPECT_EQ(Alu_Grade_F_U(37), 290.0);
  EXPECT_EQ(Alu_Grade_Min_Thickness(38), 12.501);
  EXPECT_EQ(Alu_Grade_Max_Thickness(86), 150.0);
  EXPECT_EQ(Alu_Grade_Buckling_Class(37), 0);
  EXPECT_EQ(Alu_Grade_Buckling_Class(0), 1);
  double G = 0.0;
  EXPECT_EQ(Alu_Grade_Moduli(5, &G), 70000.0);
  EXPECT_EQ(G, 27000.0);
  EXPECT_EQ(Alu_Grade_F_O(200), 180.0);
  EXPECT_EQ(Alu_Grade_F_U(-1), 220.0);
  EXPECT_STREQ(Alu_Grade_Name(0x8000 | 5), "?????");
  EXPECT_EQ(Alu_Grade_Record(97)->id, 97);
  EXPECT_EQ(Alu_Grade_Table_Id(80), -1);
  EXPECT_EQ(Alu_Grade_Table_Id(79), 79);
  EXPECT_EQ(Alu_Grade_Table_Id(97), -1);
  EXPECT_EQ(Alu_Grade_Code(80), 70);
}

TEST(AluminiumGrades, UserGradesKeepOneEntryPerId) {
  Clear_User_Alu_Grades();
  AluGradeRecord own = *Default_Alu_Grade_Record();
  own.id = 3;
  own.designation = "Eigene";
  own.alloy = nullptr;
  own.temper = "T6";
  own.f_o = 150.0;
  own.buckling_class = 'b';
  EXPECT_EQ(Set_User_Alu_Grade(&own), 0x8003);
  own.f_o = 160.0;
  own.buckling_class = 'x';
  EXPECT_EQ(Set_User_Alu_Grade(&own), 0x8003);
  EXPECT_EQ(User_Alu_Grade_Count(), 1);
  EXPECT_EQ(Alu_Grade_F_O(0x8003), 160.0);
  EXPECT_STREQ(Alu_Grade_Alloy(0x8003), "?????");
  EXPECT_STREQ(Alu_Grade_Name(0x8003), "Eigene");
  EXPECT_EQ(Alu_Grade_Buckling_Class(0x8003), 0);
  // The unit's own record passed back keeps its texts.
  AluGradeRecord again = *Alu_Grade_Record(0x8003);
  again.buckling_class = 'B';
  Set_User_Alu_Grade(&again);
  EXPECT_STREQ(Alu_Grade_Name(0x8003), "Eigene");
  EXPECT_EQ(Alu_Grade_Buckling_Class(0x8003), 1);
  for (int id = 10; id < 22; ++id) {
    own.id = id;
    Set_User_Alu_Grade(&own);
  }
  EXPECT_EQ(User_Alu_Grade_Count(), 13);
  EXPECT_EQ(Remove_User_Alu_Grade(0x8003), 1);
  EXPECT_EQ(Remove_User_Alu_Grade(0x8003), 0);
  EXPECT_EQ(User_Alu_Grade_At(0)->id, 0x800A);
  EXPECT_EQ(User_Alu_Grade_At(12)->id, 97);
  Clear_User_Alu_Grades();
  EXPECT_EQ(User_Alu_Grade_Count(), 0);
}

}  // namespace
