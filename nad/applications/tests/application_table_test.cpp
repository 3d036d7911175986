#include "codepage/codepage.h"
#include "nad/applications/application_table.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace {

class ApplicationTable : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DETAILS_APPLICATION", "160", 1);
    setenv("EXEC", exec_.path().c_str(), 1);
    Discard_Application_Table();
  }
  void TearDown() override {
    Discard_Application_Table();
    unsetenv("EXEC");
  }
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = exec_.file(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  testing_support::TempDir exec_;
};

TEST_F(ApplicationTable, AnApplicationNotInTheTableShowsEverything) {
  Write("PROG/APP0162.DEF", "#NADS 8\n");
  Write("PROG/APP0160.DEF", "#NADS 0\n");
  Write("PROG/APP0163.DEF", "#NAME\n\xAEOhne\xAF\n");
  Read_Application_Defs();
  EXPECT_EQ(Application_Count(), 1);
  EXPECT_EQ(Find_Current_Application(), 0);
  EXPECT_EQ(Has_Application_NAD_List(), 1);
  EXPECT_EQ(Current_Application_Mask(), kAllEurocodesMask);
  EXPECT_EQ(Get_Show_All_Rules(), 1);
  EXPECT_EQ(Is_NAD_Row_Visible(3, 40), 1);
}

TEST_F(ApplicationTable, RowFlagWordsChooseTheRowsOfTheRunningApplication) {
  const std::string long_word(120, '1');
  Write("A-ERST/APP0160.DEF", "Kommentar\n#NADS -1\n" + long_word +
                                 " 0 1\n 10 0 0 0 0 0 0\n#SERVICE\n\xAE" "Dienst\xAF\n#NAME\n"
                                 "\xAE" "Beulen und Mehr\xAF\n");
  Write("B-ZWEIT/APP0160.DEF", "#NADS 8\n#GROUP\nueberlesen\n\xAEGruppe\xAF\n");
  Write("B-ZWEIT/APP.DEF", "#NADS 8\n");
  Write("B-ZWEIT/KEIN.DEF", "#NADS 8\n");
  Read_Application_Defs();
  ASSERT_EQ(Application_Count(), 2);
  EXPECT_EQ(Find_Current_Application(), 160);
  const ApplicationEntry* first = Application_At(0);
  EXPECT_STREQ(first->name, "BEULEN UND MEHR");
  EXPECT_STREQ(first->service, "Dienst");
  EXPECT_EQ(first->list_flag, 1);
  EXPECT_EQ(first->mask, 1 | 4 | 8);  // the word "0" of Eurocode 1 does not count
  EXPECT_STREQ(Application_At(1)->name, "B-ZWEIT");
  EXPECT_STREQ(Application_At(1)->service, "Gruppe");
  EXPECT_EQ(Application_At(1)->mask, 8);
  EXPECT_EQ(Has_Application_NAD_List(), 1);
  EXPECT_EQ(Get_Show_All_Rules(), 0);

  struct Case {
    int eurocode, row, visible;
  };
  const Case cases[] = {
      {3, 0, 1}, {3, 1, 0}, {3, 2, 0},   // "10": row 0 only; beyond the word hidden
      {1, 5, 1},                         // a dropped word shows every row
      {2, 0, 1}, {2, 1, 0},              // the word "1" is kept
      {0, 98, 1}, {0, 99, 0},            // a long word is cut to 99 characters
      {4, 3, 1}, {12, 0, 1}, {3, -1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Is_NAD_Row_Visible(c.eurocode, c.row), c.visible) << c.eurocode << " " << c.row;
}

TEST_F(ApplicationTable, WithoutExecTheTableIsTriedAgainLater) {
  unsetenv("EXEC");
  Read_Application_Defs();
  EXPECT_EQ(Application_Count(), 0);
  setenv("EXEC", exec_.path().c_str(), 1);
  Write("PROG/APP0160.DEF", "#NADS 9\n");
  Read_Application_Defs();
  EXPECT_EQ(Application_Count(), 1);
  EXPECT_EQ(Has_Application_NAD_List(), 0);
  EXPECT_EQ(Current_Application_Mask(), 9);
  Write("PROG/APP0161.DEF", "#NADS 9\n");
  Read_Application_Defs();  // read once
  EXPECT_EQ(Application_Count(), 1);
}

TEST_F(ApplicationTable, TheDisplayChoiceReplacesTheLookup) {
  Write("A/APP0160.DEF", "#NADS -1\n1 1 1 0111\n");
  Write("B/APP0162.DEF", "#NADS 8\n");
  Read_Application_Defs();
  ASSERT_EQ(Application_Count(), 2);
  const int other = Application_At(0)->application_number == 162 ? 0 : 1;
  Set_NAD_Display_Choice(1, other);
  EXPECT_EQ(Get_NAD_Display_Mode(), 1);
  EXPECT_EQ(Get_NAD_Selected_Entry(), other);
  EXPECT_EQ(Find_Current_Application(), 162);
  EXPECT_EQ(Current_Application_Mask(), 8);
  EXPECT_EQ(Get_Show_All_Rules(), 0);
  EXPECT_EQ(Has_Application_NAD_List(), 0);
  // Mode 0, or an entry outside the table: all rules.
  for (const auto& [mode, entry] : {std::pair{0, other}, std::pair{1, 2}, std::pair{1, -1}}) {
    Set_NAD_Display_Choice(1, 1 - other);
    Set_NAD_Display_Choice(mode, entry);
    EXPECT_EQ(Get_NAD_Display_Mode(), 0);
    EXPECT_EQ(Get_NAD_Selected_Entry(), 0);
    EXPECT_EQ(Find_Current_Application(), 0);
    EXPECT_EQ(Current_Application_Mask(), kAllEurocodesMask);
    EXPECT_EQ(Get_Show_All_Rules(), 1);
    EXPECT_EQ(Is_NAD_Row_Visible(3, 0), 1);
  }
}

}  // namespace
