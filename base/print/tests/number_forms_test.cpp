#include "base/print/list_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <typename T>
std::string Library_Text(const char* format, T value) {
  char text[256];
  std::snprintf(text, sizeof text, format, value);
  return text;
}
template <typename T>
std::string Our_Text(const char* format, T value) {
  return Format_Text(format, value);
}
#pragma GCC diagnostic pop

// The fixed form, the integers and the names that a print list is made of are written without
// the library below the limit; their text is still the library's byte for byte: random bit
// patterns, decimal fractions, numbers halfway between two last digits (ties to even), the
// signed zero, numbers next to the limit, and widths and precisions with them.
TEST(NumberForms, CommonFormsAreTheLibrarysTextForAnyValue) {
  std::mt19937_64 random(20261229);
  std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 1e-7, 5e-7,
                                0.0000005, 2.0000005, 999999.9999995, 999999999999999.0,
                                999999999999999.9, -999999999999999.5, 1e14 + 0.5,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(), 123.456, -0.0625};
  for (int i = 0; i < 4000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value) && std::fabs(value) < 1e15) values.push_back(value);
    // A number of a few decimals, as the dimensions and coordinates of a sketch are.
    values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 2000000001) - 1000000000) /
                     std::pow(10.0, static_cast<double>(random() % 9)));
    // A tie at one of the first precisions: an odd multiple of a power of one half.
    values.push_back(static_cast<double>(2 * (random() % 100000) + 1) /
                     std::ldexp(1.0, static_cast<int>(random() % 12)));
    // A magnitude anywhere from 1e-20 to 1e15.
    values.push_back(std::pow(10.0, -20.0 + 35.0 * static_cast<double>(random() % 1000000) / 1e6) *
                     (random() % 2 ? 1.0 : -1.0));
  }
  const char* const fixed_forms[] = {"%f", "%lf", "%.0f", "%.1f", "%.2lf", "%.3f", "%.6f",
                                     "%.9f", "%.17f", "%.30f", "%.64f", "%.f", "%12.3f",
                                     "%3.1lf", "%40.20f"};
  for (const double value : values)
    for (const char* form : fixed_forms)
      ASSERT_EQ(Our_Text(form, value), Library_Text(form, value)) << form << " of " << value;

  std::vector<long long> integers = {0, 1, -1, std::numeric_limits<long long>::max(),
                                     std::numeric_limits<long long>::min(),
                                     std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  for (int i = 0; i < 500; ++i) integers.push_back(static_cast<long long>(random()) >> (random() % 64));
  for (const long long n : integers) {
    const int narrow = static_cast<int>(n);
    for (const char* form : {"%d", "%i", "%5d", "%12i", "%hd", "%hhd"})
      ASSERT_EQ(Our_Text(form, narrow), Library_Text(form, narrow)) << form << " of " << narrow;
    for (const char* form : {"%ld", "%lld", "%25lld", "%zd"})
      ASSERT_EQ(Our_Text(form, n), Library_Text(form, n)) << form << " of " << n;
  }
  for (const char* text : {"", "a", "IPE 300", "S 355 J2", "\x81" "ber"})
    for (const char* form : {"%s", "%.0s", "%.3s", "%.79s", "%8s", "%8.2s", "%1s"})
      ASSERT_EQ(Our_Text(form, text), Library_Text(form, text)) << form << " of " << text;
  // A name cut by the precision need not end within the array.
  const char unended[3] = {'a', 'b', 'c'};
  EXPECT_EQ(Format_Text("%.3s|%.2s", unended, unended), "abc|ab");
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
