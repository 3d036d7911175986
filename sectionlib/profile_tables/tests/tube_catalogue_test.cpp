#include "sectionlib/profile_tables/tube_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

TEST(TubeCatalogue, ListsOfDiametersAndTheirThicknesses) {
  Init_Prop_Sheets();
  Define_Prop_Sheet(0, 0, 300, 200, 0, 0, "", 4, 1);
  int selection = 0;
  const int diameters = Add_Option_Field_to_PS(10, 10, 8, 1, 1, &selection);
  const int first = Add_Option_Field_to_PS(10, 40, 8, 1, 2, &selection);
  const int last = Add_Option_Field_to_PS(10, 70, 8, 1, 3, &selection);
  EXPECT_EQ(Fill_Tube_Diameter_List(diameters, BLACK_CI), 55);
  EXPECT_EQ(Fill_Tube_Thickness_List(0, first, BLACK_CI), 8);  // 10.2: 1.0 to 2.6
  EXPECT_EQ(Fill_Tube_Thickness_List(54, last, BLACK_CI), 21);  // 1016.0: 4.5 to 40.0
  EXPECT_EQ(Fill_Tube_Thickness_List(55, last, BLACK_CI), 0);
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
}

TEST(TubeCatalogue, SelectionsAreKeptInTheCatalogue) {
  const struct {
    int row, thickness;
    int row_after, thickness_after, within;
  } cases[] = {{60, 37, 54, 32, 20}, {-3, 5, 0, 5, 5}, {25, 0, 25, 3, 0}, {25, 13, 25, 13, 10}};
  for (const auto& c : cases) {
    int row = c.row, thickness = c.thickness, within = -1;
    EXPECT_EQ(Clamp_Tube_Selection(&row, &thickness, &within), c.within) << c.row;
    EXPECT_EQ(row, c.row_after);
    EXPECT_EQ(thickness, c.thickness_after);
    EXPECT_EQ(within, c.within);
  }
}

TEST(TubeCatalogue, NamesParseToRowAndThickness) {
  const struct {
    const char* name;
    int ok, row, within, thickness;
  } cases[] = {{"R88.9X5(K)", 1, 25, 10, 13}, {"R88.9X3.2", 1, 25, 6, 9},
               {"R1016X40", 1, 54, 20, 32},   {"R88X5", 0, -1, -1, -1},
               {"R88.9X0.5", 0, 25, -1, -1},  {"QR100X5", 0, -1, -1, -1}};
  for (const auto& c : cases) {
    int row = 9, within = 9, thickness = 9;
    EXPECT_EQ(Parse_Tube_Profile_Name(c.name, &row, &within, &thickness), c.ok) << c.name;
    EXPECT_EQ(row, c.row) << c.name;
    EXPECT_EQ(within, c.within) << c.name;
    EXPECT_EQ(thickness, c.thickness) << c.name;
  }
}

TEST(TubeCatalogue, TableNamesComeFromTheRunOfTubeRecords) {
  testing_support::TempDir data;
  {
    std::ofstream out(data.file("PROFIL"), std::ios::binary);
    for (const char* name : {"HE280A", "M100X50X5", "R33.7X2.6", "R88.9X3.2", "R88.9X5(K)",
                             "UPN300", "R88.9X8"}) {
      std::string record(160, '\0');
      std::string field = name;
      field.resize(16, ' ');
      record.replace(0, 16, field);
      out << record;
    }
  }
  KVXSetEnv("DATA", data.path().c_str());
  char name[16];
  Find_Tube_Profile_Name(25, 13, name);
  EXPECT_STREQ(name, "R88.9X5(K)");
  Find_Tube_Profile_Name(25, 9, name);
  EXPECT_STREQ(name, "R88.9X3.2");
  Find_Tube_Profile_Name(25, 17, name);  // 8.0 stands behind the end of the run
  EXPECT_STREQ(name, " ??? ");
  Find_Tube_Profile_Name(25, 40, name);
  EXPECT_STREQ(name, " ??? ");
  KVXSetEnv("DATA", nullptr);
  Find_Tube_Profile_Name(25, 13, name);
  EXPECT_STREQ(name, " ??? ");
}

}  // namespace
