/*
 * Compares the designation texts with literal expectations for long and short forms, dated and
 * undated, for codes missing from the table and for both edition switches. The fixture puts the
 * switches back after each test, so the tests do not depend on their order.
 */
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
  // The switches are process-wide, so a value left behind would change the dates expected by later
  // tests. 1 and 0 are their starting values.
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
  // These dates hold for the starting editions, hence "3.03" for code 2 and the 2001 texts for
  // code 1.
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
  // Covers gaps inside the table as well as codes above its last, 36, and below its first, 0.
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
  // Code 26 has a fixed date, so EC 3 edition 1 must leave it alone.
  EXPECT_STREQ(Get_Norm_Designation(26, 1, 1), "EC 3-1-9 (12.10)");
}

}  // namespace
