#include "platform/zuzivazevu/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string Format(double value, int flags, int width, int minimum_decimals, int decimals) {
  char buffer[kFormatNumberBufferSize];
  return formatNumber(value, flags, width, minimum_decimals, decimals, buffer);
}

TEST(FormatNumber, FixedDecimalsRightAlignedInTheWidth) {
  struct Case {
    double value;
    int flags, width, minimum, decimals;
    const char* text;
  } cases[] = {
      {3.14159, 0, 8, 0, 2, "    3.14"},
      {-12.346, 0, 8, 0, 2, "  -12.35"},
      {7.0, 16, 4, 0, 0, "   7"},
      {-0.001, 0, 6, 0, 2, "  0.00"},       // no "-0.00"
      {123456.789, 0, 4, 0, 1, "123456.8"},  // wider than the field: whole, never cut
      {2.7, 0, 6, 0, -3, "     3"},          // negative decimals count as 0
      {1.35, 882, 20, 5, 2, "1.35"},         // factor texts of load combinations
      {1.5, 882, 20, 5, 2, "1.50"},
      {2.5, 0x30, 8, 1, 3, "2.5"},
      {2.0, 0x10, 4, 0, 2, "   2"},
      {120.0, 0x10, 0, 0, 2, "120"},  // zeros before the point stay
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format(c.value, c.flags, c.width, c.minimum, c.decimals), c.text) << c.value;
}

TEST(FormatNumber, ValuesThatAreNoNumbersNeverLookLikeOne) {
  EXPECT_EQ(Format(NAN, 0, 5, 0, 2), "  nan");
  EXPECT_EQ(Format(-INFINITY, 0, 5, 0, 2), " -inf");
  EXPECT_EQ(Format(1e100, 0, 6, 0, 2), "******");
  EXPECT_EQ(Format(-3e100, 0x20, 0, 0, 2), "*");
  char* none = nullptr;
  EXPECT_EQ(formatNumber(1.0, 0, 4, 0, 2, none), nullptr);
}

}  // namespace
