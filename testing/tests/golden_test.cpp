#include "testing/golden.h"

#include <gtest/gtest.h>

namespace {

TEST(Golden, MatchesAndShowsDifferencesReadably) {
  EXPECT_TRUE(testing_support::Matches_Golden_File("Zeile 1\n\xCEHNachweis\xCEr\n",
                                                   "tests/golden/sample.txt"));
  const auto r = testing_support::Matches_Golden_File("Zeile 1\n\xCEHNachw\x84is\tx\n",
                                                      "tests/golden/sample.txt");
  ASSERT_FALSE(r);
  const std::string msg = r.message();
  EXPECT_NE(msg.find("line 2"), std::string::npos) << msg;
  EXPECT_NE(msg.find("|╬HNachwäis→x|"), std::string::npos) << msg;
  EXPECT_FALSE(testing_support::Matches_Golden_File("x", "tests/golden/none.txt"));
}

}  // namespace

namespace {

TEST(Golden, ANumberPrintedAsNanOrInfIsFoundButWordsAndIndicesAreNot) {
  using testing_support::Non_Finite_Number_Line;
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {
      {"A = -nan cm\xFD\n", true},   {"\xE0x = inf N/mm\xFD", true},
      {"U = 1.000\nU = nan\n", true}, {"N = -inf kN", true},
      {"(NAN)", true},               {"Spannungen infolge Erm\x81" "dung", false},
      {"P_inf = 3.0", false},        {"\xCE\\inf\xCEr = 2", false},
      {"Finanz", false},             {"Zeile ohne Zahl", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!Non_Finite_Number_Line(c.text).empty(), c.found) << c.text;
  }
  EXPECT_EQ(Non_Finite_Number_Line("ok\nA = nan\nok"), "A = nan");
  EXPECT_FALSE(testing_support::Matches_Golden_File("Zeile 1\nU = inf\n", "tests/golden/sample.txt"));
}

}  // namespace
