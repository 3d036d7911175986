#include "sectionlib/steel_grades/steel_grade_table.h"

#include <gtest/gtest.h>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <cmath>
#include <string>

namespace {

class SteelGradeTable : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_User_Steel_Grades();
    Set_Steel_Grade_Edition(0);
  }
  void TearDown() override {
    Clear_User_Steel_Grades();
    Set_Steel_Grade_Edition(0);
  }
};

TEST_F(SteelGradeTable, BuiltInRowsOfBothTables) {
  EXPECT_STREQ(Steel_Grade_Table_Name(5), "S235 (St37)");
  EXPECT_EQ(Steel_Grade_Strength(5, 40.0), 240.0);
  EXPECT_EQ(Steel_Grade_Strength(5, 40.0000001), 215.0);
  EXPECT_EQ(Steel_Grade_Strength(5, std::nan("")), 240.0);
  EXPECT_STREQ(Steel_Grade_Table_Name(0x10005), "S235");
  EXPECT_EQ(Steel_Grade_Strength(0x10005, 10.0), 235.0);
  EXPECT_EQ(Steel_Grade_Strength(0x10005, 50.0), 215.0);
  // Rows that table 1 does not change are those of table 0.
  EXPECT_EQ(Steel_Grade_Record(0x10009)->f_u, 370.0);
  EXPECT_STREQ(Steel_Grade_Table_Name(0x10034), "S700");
  // The "FK" rows have t_lim 80: both strengths agree.
  for (int row = 22; row <= 28; ++row)
    EXPECT_EQ(Steel_Grade_Record(row)->f_y1, Steel_Grade_Record(row)->f_y2) << row;
  const SteelGradeRecord* s355 = Steel_Grade_Record(7);
  EXPECT_EQ(s355->E, 210000.0);
  EXPECT_EQ(s355->G, 81000.0);
  EXPECT_EQ(s355->alpha_T, 1.2e-5);
  EXPECT_EQ(s355->beta_w, 0.8);
  double G = 0.0;
  EXPECT_EQ(Steel_Grade_Moduli(7, &G), 210000.0);
  EXPECT_EQ(G, 81000.0);
}

TEST_F(SteelGradeTable, IdsThatNameNothingGiveTheDefaultRecords) {
  for (std::int32_t id : {53, 0x10035, 0x8000 | 7, -1}) {
    const SteelGradeRecord* record = Steel_Grade_Record(id);
    EXPECT_EQ(record->id, 53) << id;
    EXPECT_STREQ(Steel_Grade_Table_Name(id), "?????") << id;
    EXPECT_EQ(record->t_max, 100.0) << id;
  }
  EXPECT_EQ(Steel_Grade_Record(53)->f_y1, 240.0);
  EXPECT_EQ(Steel_Grade_Record(0x10035)->f_y1, 235.0);
  EXPECT_EQ(Steel_Grade_Record(0x18064)->f_y1, 235.0);  // missing user grade of table 1
  Set_Steel_Grade_Edition(1);
  EXPECT_EQ(Default_Steel_Grade_Record(1)->t_max, 80.0);
  EXPECT_EQ(Set_Steel_Grade_Edition(2), 1);
  EXPECT_EQ(Default_Steel_Grade_Record(1)->t_max, 100.0);  // only the lowest bit counts
  EXPECT_EQ(Default_Steel_Grade_Record(0)->f_y1, 240.0);
}

TEST_F(SteelGradeTable, UserGradesAreAddedReplacedAndRemoved) {
  SteelGradeRecord own = *Default_Steel_Grade_Record(1);
  own.id = 0x18064;
  own.name = "frei";
  own.f_y1 = own.f_y2 = 300.0;
  EXPECT_EQ(Set_User_Steel_Grade(&own), 0x8064);
  EXPECT_EQ(User_Steel_Grade_Count(), 1);
  EXPECT_EQ(Steel_Grade_Strength(0x8064, 10.0), 300.0);
  EXPECT_EQ(Steel_Grade_Strength(0x18064, 90.0), 300.0);  // same user number
  // Passing back the unit's own record with new values keeps its name and the count.
  SteelGradeRecord again = *Steel_Grade_Record(0x8064);
  again.f_y1 = 310.0;
  EXPECT_EQ(Set_User_Steel_Grade(&again), 0x8064);
  EXPECT_EQ(User_Steel_Grade_Count(), 1);
  EXPECT_STREQ(Steel_Grade_Table_Name(0x8064), "frei");
  EXPECT_EQ(Steel_Grade_Strength(0x8064, 10.0), 310.0);
  // A null name becomes the placeholder.
  SteelGradeRecord nameless = own;
  nameless.id = 101;
  nameless.name = nullptr;
  EXPECT_EQ(Set_User_Steel_Grade(&nameless), 0x8065);
  EXPECT_STREQ(Steel_Grade_Table_Name(0x8065), "?????");
  EXPECT_EQ(User_Steel_Grade_At(1)->id, 0x8065);
  EXPECT_EQ(User_Steel_Grade_At(2)->id, 53);
  // More grades than one growth step holds.
  for (int number = 200; number < 215; ++number) {
    SteelGradeRecord more = own;
    more.id = number;
    EXPECT_EQ(Set_User_Steel_Grade(&more), 0x8000 | number);
  }
  EXPECT_EQ(User_Steel_Grade_Count(), 17);
  EXPECT_EQ(Remove_User_Steel_Grade(0x8064), 1);
  EXPECT_EQ(Remove_User_Steel_Grade(0x8064), 0);
  EXPECT_EQ(User_Steel_Grade_Count(), 16);
  EXPECT_EQ(User_Steel_Grade_At(0)->id, 0x8065);
  EXPECT_EQ(Steel_Grade_Strength(0x8000 | 214, 10.0), 300.0);
  EXPECT_EQ(Set_User_Steel_Grade(nullptr), 0);
}

TEST_F(SteelGradeTable, DesignStrengthsAndIdLists) {
  double out[4] = {-1, -1, -1, -1};
  EXPECT_EQ(Steel_Grade_Design_Strengths(5, 10.0, 0.0, out), 1);
  for (double value : out) EXPECT_EQ(value, 0.0);
  EXPECT_EQ(Steel_Grade_Design_Strengths(5, 10.0, 1.1, out), 1);
  EXPECT_NEAR(out[0], 218.18, 0.005);
  EXPECT_NEAR(out[1], 218.18, 0.005);
  EXPECT_NEAR(out[2], 125.97, 0.005);
  EXPECT_NEAR(out[3], 218.18, 0.005);
  EXPECT_EQ(Steel_Grade_Design_Strengths(60, 10.0, 1.0, out), 0);
  EXPECT_EQ(out[0], 240.0);  // the default record's value is written all the same
  EXPECT_EQ(Steel_Grade_Design_Strengths(5, 10.0, 1.0, nullptr), 0);
  const std::int32_t ids[] = {5, 6, 7};
  EXPECT_EQ(Steel_Grade_Id_At(-1, ids, 3), 5);
  EXPECT_EQ(Steel_Grade_Id_At(3, ids, 3), 5);
  EXPECT_EQ(Steel_Grade_Id_At(2, ids, 3), 7);
}

}  // namespace

namespace {

TEST(SteelGradeList, NamesGoIntoTheOptionListAndTheCurrentIsFound) {
  Init_Prop_Sheets();
  Define_Prop_Sheet(0, 0, 300, 200, 0, 0, "", 4, 1);
  int selection = 0;
  const int list = Add_Option_Field_to_PS(10, 10, 12, 1, 1, &selection);
  const std::int32_t ids[] = {5, 7, 0x10005};
  EXPECT_EQ(Fill_Steel_Grade_List(list, ids, 3, 7), 1);
  EXPECT_EQ(Fill_Stringlist_of_PS(list, "frei", BLACK_CI), 4);  // three names came before
  const std::int32_t twice[] = {7, 5, 7};
  EXPECT_EQ(Fill_Steel_Grade_List(list, twice, 3, 7), 2);  // the last equal id
  EXPECT_EQ(Fill_Steel_Grade_List(list, ids, 3, 99), 0);
  EXPECT_EQ(Fill_Steel_Grade_List(list, nullptr, 3, 7), 0);
  EXPECT_EQ(Fill_Steel_Grade_List(list, ids, 0, 7), 0);
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
}

}  // namespace
