#include "base/norm_designations/norm_designations.h"

#include "codepage/codepage.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

class NormDesignation : public ::testing::Test {
 protected:
  void TearDown() override {
    Set_Concrete_Norm_Edition(1);
    Set_EC3_Norm_Edition(0);
  }
};

TEST_F(NormDesignation, FormsWithAndWithoutDate) {
  struct Case {
    int code, date, short_form;
    const char* expected;
  };
  const Case cases[] = {
      {12, 1, 0, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
      {12, 1, 1, "EC 3-1-1 (12.10)"},
      {12, 0, 0, "EN 1993-1-1 (EC 3, Hochbau)"},
      {12, 0, 1, "EC 3-1-1"},
      {0, 1, 0, "DIN 1045 (7.88)"},
      {16, 1, 1, "DIN 18800 (11.08)"},
      {25, 1, 0, "DIN 18800 (11.08)"},
      {33, 1, 0, "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)"},
      {2, 1, 1, "DIN-Fb 102 (3.03)"},
      {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
      {1, 1, 1, "DIN 1045-1 (7.01)"},
      {1, 0, 0, "DIN 1045-1"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(Get_Norm_Designation(c.code, c.date, c.short_form), c.expected) << c.code;
  EXPECT_STREQ(Get_Norm_Designation(13, 1, 0), "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp);
  EXPECT_STREQ(Get_Norm_Designation(3, 1, 1), "ÖN B 4700 (6.01)"_cp);
}

TEST_F(NormDesignation, CodesWithoutDesignationGiveTheEmptyText) {
  for (int code : {14, 15, 17, 18, 19, 20, 28, 30, 35, 37, 100, -1})
    EXPECT_STREQ(Get_Norm_Designation(code, 1, 0), "") << code;
}

TEST_F(NormDesignation, EditionSwitchesChooseTheDates) {
  Set_Concrete_Norm_Edition(0);
  EXPECT_STREQ(Get_Norm_Designation(1, 1, 0), "DIN 1045-1 (8.08)");
  EXPECT_STREQ(Get_Norm_Designation(7, 1, 0), "DIN-Fachbericht 104 (3.09)");
  Set_EC3_Norm_Edition(1);
  EXPECT_STREQ(Get_Norm_Designation(24, 1, 0), "EN 1993-1-5 (EC 3, Plattenbeulen, 04.25)");
  EXPECT_STREQ(Get_Norm_Designation(36, 1, 1), "EC 3-1-3 (04.25)");
  EXPECT_STREQ(Get_Norm_Designation(26, 1, 1), "EC 3-1-9 (12.10)");
}

class VersionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("EXEC");
    had_exec_ = old != nullptr;
    if (old) old_exec_ = old;
    setenv("EXEC", dir_.path().c_str(), 1);
    mkdir(dir_.file("Product").c_str(), 0755);
  }
  void TearDown() override {
    if (had_exec_) setenv("EXEC", old_exec_.c_str(), 1);
    else unsetenv("EXEC");
  }
  void Write(const std::string& bytes) {
    std::FILE* f = std::fopen(dir_.file("Product/VERSION").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(bytes.c_str(), f);
    std::fclose(f);
  }
  testing_support::TempDir dir_;
  bool had_exec_ = false;
  std::string old_exec_;
};

TEST_F(VersionFile, LastPatchCodeReplacesTheLastTwoCharacters) {
  Write("Details 2026.31\nkeine Korrektur\nKorrektur <05 und <07\n");
  const char* text = Read_Version_File("Product");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "Details 2026.07");
}

TEST_F(VersionFile, OddFirstLinesAndCodes) {
  Write("31\n<07\n");
  EXPECT_STREQ(Read_Version_File("Product"), "31");
  Write("Version 1.0");  // no line end: nothing of the text is lost
  EXPECT_STREQ(Read_Version_File("Product"), "Version 1.0");
  Write("Version 1.0\r\n<0\r\n");  // a code cut short by the line end patches nothing
  EXPECT_STREQ(Read_Version_File("Product"), "Version 1.0");
}

TEST_F(VersionFile, MissingFileOrExecGivesNone) {
  EXPECT_EQ(Read_Version_File("Product"), nullptr);
  Write("Details\n");
  unsetenv("EXEC");
  EXPECT_EQ(Read_Version_File("Product"), nullptr);
}

}  // namespace
