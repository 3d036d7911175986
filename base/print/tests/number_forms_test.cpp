#include "base/print/list_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Below 1e15 every conversion is the C library's, the arguments taken in their order whatever
// their types.
TEST(NumberForms, AgreesWithTheLibraryBelowTheLimit) {
  char expected[512];
  std::snprintf(expected, sizeof expected,
                "%s|%-6d|%+5.2lf|%lld|%zu|%x|%c|%%|%8.3e|%g|%*d|%.*f|%Lf|%.1f|%05.1f", "ab", -42,
                3.14159, 1234567890123LL, static_cast<std::size_t>(7), 255u, 'Q', 1234.5, 0.0001,
                5, 9, 2, 2.345, 1.5L, 999999999999999.0, -2.25);
  EXPECT_EQ(Format_Text("%s|%-6d|%+5.2lf|%lld|%zu|%x|%c|%%|%8.3e|%g|%*d|%.*f|%Lf|%.1f|%05.1f",
                         "ab", -42, 3.14159, 1234567890123LL, static_cast<std::size_t>(7), 255u,
                         'Q', 1234.5, 0.0001, 5, 9, 2, 2.345, 1.5L, 999999999999999.0, -2.25),
            expected);
}

// From 1e15 on a fixed-point number keeps its flags, width and precision in exponent form; the
// other conversions and the numbers beside it stay as they are.
TEST(NumberForms, FixedNumbersBeyondFifteenDigitsTakeExponentForm) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {1e15, "%.2lf", "1.00e+15"},
      {-1e15, "%.1f", "-1.0e+15"},
      {1e308, "%.3lf kN", "1.000e+308 kN"},
      {1e200, "%10.1F", "  1.0E+200"},
      {-7.6e20, "%+.0f", "-8e+20"},
      {1e308, "%g", "1e+308"},
      {1e308, "%.1e", "1.0e+308"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format_Text(c.format, c.value), c.text) << c.format;
  EXPECT_EQ(Format_Text("%d: %.1lf, %s", 3, 1e300, "x"), "3: 1.0e+300, x");
  EXPECT_EQ(Format_Text("%.1Lf", 1e20L), "1.0e+20");
  // Not-a-number and infinity are not turned into another form.
  EXPECT_EQ(Format_Text("%.1f", HUGE_VAL), "inf");
}

TEST(NumberForms, HasNoLengthLimitAndWritesIntoAStream) {
  const std::string long_text(5000, 'x');
  EXPECT_EQ(Format_Text("%s%d", long_text.c_str(), 1), long_text + "1");
  EXPECT_FALSE(List_Printf(nullptr, "%d", 1));
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&data, &size);
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(List_Printf(stream, " %10.2lf", 2e30));
  std::fclose(stream);
  EXPECT_EQ(std::string(data, size), "   2.00e+30");
  std::free(data);
}

}  // namespace
