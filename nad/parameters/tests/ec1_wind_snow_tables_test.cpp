/*
 * Tests the wind and snow load tables with files that the tests write into a temporary directory.
 * The fixture writes the template and reads it, which creates the tables with their sizes; a test
 * then writes a file of value sets, loads one by name and checks what arrived in the tables. The
 * settings DATA and DRAM both lead to that directory, the first for the template and the supplied
 * sets, the second for the user's own sets. Table n stands at index n - 1.
 */
#include "nad/parameters/ec1_wind_snow_tables.h"

#include "platform/zuzivazevu/environment.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {

// Four tables, of which 3, 8 and 9 are kept; number 11 lies beyond the ten places and must be
// passed over without disturbing table 8 behind it. Table 3 has 3 columns and 2 rows, and its
// second quadruple 110 220 5 6 is expected back as 100 200 5 6.
const char kTemplate[] =
    "Tabellen der Wind- und Schneelasten\n"
    "#TAB3\n"
    "Windzonen\n"
    "Staudruck q\n"
    "10 20 0 0\n"
    "110 220 5 6\n"
    "3 2 Zone\n"
    "#TAB11\n"
    "zu viel\n"
    "x\n"
    "1 1 1 1\n1 1 1 1\n1 1 w\n"
    "#TAB8\nSchnee A\nsk\n0 0 0 0\n0 0 0 0\n2 1 A\n"
    "#TAB9\nSchnee B\nsk\n0 0 0 0\n0 0 0 0\n2 1\nB\n";

std::string Set(const std::string& name, const std::string& first_value, int count = 10) {
  std::string text = "#NAD\n" + name + "\n1\n\n~DATA\n1 3 4\n\n~TAB3\n" + name +
                     " Wind\n " + first_value + "  2.000  3.000\n  4.000  5.000  6.000\n\n" +
                     "~TAB8\nA\n 0.5 0.6\n\n~TAB9\nB\n 0.7 0.8\n\n~TAB99\n " +
                     std::to_string(count) + " 0";
  for (int i = 1; i <= count; ++i) text += " " + std::to_string(i);
  return text + "\n\n";
}

class WindSnowTables : public ::testing::Test {
 protected:
  void SetUp() override {
    mkdir(dir_.file("NAD").c_str(), 0755);
    Write(dir_.file("NAD/WUSL-Tabs.def"), kTemplate);
    KVXSetEnv("DATA", dir_.path().c_str());
    KVXSetEnv("DRAM", dir_.path().c_str());
    ASSERT_EQ(Read_EC1_Table_Template(&tables_), 3);
  }
  // The settings live outside the fixture and would otherwise reach the next test. other_ starts
  // zeroed, so it can be freed here also when a test never filled it.
  void TearDown() override {
    Free_EC1_Tables(&tables_);
    Free_EC1_Tables(&other_);
    KVXSetEnv("DATA", nullptr);
    KVXSetEnv("DRAM", nullptr);
  }
  static void Write(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  testing_support::TempDir dir_;
  EC1WindSnowTables tables_{};
  EC1WindSnowTables other_{};
};

TEST_F(WindSnowTables, TemplateDefinesTablesOneToTen) {
  const EC1Table* t = tables_.tables[2];
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->first_title, "Windzonen");
  EXPECT_STREQ(t->second_title, "Staudruck q");
  EXPECT_STREQ(t->word, "Zone");
  EXPECT_EQ(t->columns, 3);
  EXPECT_EQ(t->rows, 2);
  EXPECT_EQ(t->has_values, 0);
  const int first[4] = {10, 20, 0, 0};
  const int second[4] = {100, 200, 5, 6};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t->first_quadruple[i], first[i]);
    EXPECT_EQ(t->second_quadruple[i], second[i]);
  }
  EXPECT_STREQ(tables_.tables[8]->word, "B");  // numbers and token may spread over lines
  for (int n : {0, 1, 3, 4, 5, 6, 9}) EXPECT_EQ(tables_.tables[n], nullptr) << n;

  // Reading again replaces the tables; without a template nothing is read.
  EXPECT_EQ(Read_EC1_Table_Template(&tables_), 3);
  KVXSetEnv("DATA", nullptr);
  EXPECT_EQ(Read_EC1_Table_Template(&tables_), 0);
}

TEST_F(WindSnowTables, SetsAreFoundByTheirWholeName) {
  // Had "Testland" also matched the beginning of "Testland 2", the later set would have
  // overwritten the first value with 9.
  Write(dir_.file("NAD/WUSL-Tabs.val"),
        Set("Testland", "1.000") + Set("Andere", "7.000") + Set("Testland 2", "9.000"));
  Load_EC1_Set(0, "Testland", &tables_);
  const EC1Table* t = tables_.tables[2];
  EXPECT_EQ(t->has_values, 1);
  EXPECT_STREQ(t->set_text, "Testland Wind");
  EXPECT_DOUBLE_EQ(t->values[0], 1.0);
  EXPECT_DOUBLE_EQ(t->values[5], 6.0);
  EXPECT_EQ(tables_.variant_selector, 1);
  EXPECT_EQ(tables_.first_setting, 3);
  EXPECT_EQ(tables_.second_setting, 4);
  EXPECT_EQ(tables_.choices[9], 10);

  // A later set of exactly the same name overwrites, also one that follows directly.
  Write(dir_.file("NAD/WUSL-Tabs.val"),
        Set("Testland", "1.000") + Set("Testland", "2.500", 12) + Set("Andere", "7.000"));
  // Loading fills the existing tables in place, so t from above still points to table 3.
  Load_EC1_Set(0, "Testland", &tables_);
  EXPECT_DOUBLE_EQ(t->values[0], 2.5);
  EXPECT_EQ(tables_.choices[9], 10);  // a count of 12 reads ten choices

  // An unknown name leaves the loaded values as they were.
  Load_EC1_Set(0, "Nirgendland", &tables_);
  EXPECT_DOUBLE_EQ(t->values[0], 2.5);
}

TEST_F(WindSnowTables, UserSetRoundTripAndVariant) {
  Write(dir_.file("NAD/WUSL-Tabs.val"), Set("EC-Standardparameter", "1.250"));
  Default_EC1_Tables(&tables_);
  EXPECT_EQ(tables_.first_setting, 3);
  tables_.tables[2]->values[4] = 4.5;

  // The first argument 0 begins the user file and 1 adds to it, as both sets are found in it
  // below. For Load_EC1_Set, 0 means the supplied sets and 1 the user file.
  EXPECT_EQ(Write_EC1_User_Set(0, "Meins", &tables_), 1);
  EXPECT_EQ(Write_EC1_User_Set(1, "Zweites", &tables_), 1);
  ASSERT_EQ(Read_EC1_Table_Template(&other_), 3);
  Load_EC1_Set(1, "Meins", &other_);
  EXPECT_EQ(Compare_EC1_Tables(&tables_, &other_), 0);
  std::string written;
  ASSERT_TRUE(testing_support::Read_Whole_File(dir_.file("WUSL-NADs.def"), written));
  // Position 0 shows that the file begins with this set. The title line of table 3 still carries
  // the text of the set it was loaded from, not the new name.
  EXPECT_EQ(written.find("#NAD\nMeins\n1\n\n~DATA\n1 3 4\n\n~TAB3\nEC-Standardparameter Wind\n"
                         "  1.250  2.000  3.000\n  4.000  4.500  6.000\n\n"),
            0u);
  EXPECT_NE(written.find("#NAD\nZweites\n"), std::string::npos);

  // The German variant drops table 9, the other one table 8.
  EXPECT_EQ(Set_EC1_Variant(&other_, 1), other_.tables[8]);
  // The selector is the variant plus one. The dropped table keeps its place and only loses its
  // values and its text.
  EXPECT_EQ(other_.variant_selector, 2);
  EXPECT_EQ(other_.tables[8]->has_values, 0);
  EXPECT_EQ(other_.tables[8]->set_text, nullptr);
  EXPECT_EQ(other_.tables[7]->has_values, 1);
  EXPECT_EQ(Compare_EC1_Tables(&tables_, &other_), 1);

  KVXSetEnv("DRAM", nullptr);
  EXPECT_EQ(Write_EC1_User_Set(0, "Meins", &tables_), 0);
}

TEST_F(WindSnowTables, CopyAndCompareGoByTablesOfTheSameSize) {
  Write(dir_.file("NAD/WUSL-Tabs.val"), Set("Testland", "1.000"));
  Load_EC1_Set(0, "Testland", &tables_);
  ASSERT_EQ(Read_EC1_Table_Template(&other_), 3);
  // Differs from the 1 in tables_ to show that copying leaves the selector alone and that the
  // comparison passes over it.
  other_.variant_selector = 2;
  Copy_EC1_Tables(&other_, &tables_);
  EXPECT_STREQ(other_.tables[2]->set_text, "benutzerdefiniert, editierbar");
  EXPECT_EQ(other_.variant_selector, 2);
  EXPECT_EQ(Compare_EC1_Tables(&tables_, &other_), 0);

  // Each difference is taken back before the next one, so that every check rests on a single
  // cause.
  other_.tables[2]->values[3] += 0.001;
  EXPECT_EQ(Compare_EC1_Tables(&tables_, &other_), 1);
  other_.tables[2]->values[3] -= 0.001;
  other_.choices[0] = 5;
  EXPECT_EQ(Compare_EC1_Tables(&tables_, &other_), 1);
  other_.choices[0] = tables_.choices[0];

  // A table of another size is neither read past nor copied into.
  other_.tables[2]->rows = 1;
  EXPECT_EQ(Compare_EC1_Tables(&tables_, &other_), 1);
  Copy_EC1_Tables(&other_, &tables_);
  EXPECT_EQ(other_.tables[2]->has_values, 0);
  // Gives the table back the size it was created with before TearDown frees it.
  other_.tables[2]->rows = 2;
}

}  // namespace
