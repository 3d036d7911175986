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
