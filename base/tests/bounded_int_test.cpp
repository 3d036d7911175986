#include "base/envlib/bounded_int.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "base/tests/text_file_fixture.h"

namespace {

using text_tests::TextFile;

// The numbers every reader of an int field must refuse or take.
struct IntCase {
  std::string input;
  bool read;
  int value;
};

const IntCase kIntCases[] = {
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"99999999999999999999", false, 0},
    {"999999999999999999999999999999999999999999999999", false, 0},
    {"12abc", false, 0},
    {"+", false, 0},
    {"-", false, 0},
    {"", false, 0},
    {"   ", false, 0},
    {"abc", false, 0},
    {"- 5", false, 0},
    {"3.5", false, 0},
    {"0x10", false, 0},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, INT_MIN},
    {"  +17", true, 17},
    {"\n\t-0042 ", true, -42},
    {"0", true, 0},
};

TEST(BoundedInt, TextAndStreamTakeOnlyNumbersOfTheField) {
  for (const IntCase& c : kIntCases) {
    int field = 777;
    EXPECT_EQ(Parse_Int_Field(c.input.c_str(), &field), c.read) << c.input;
    EXPECT_EQ(field, c.read ? c.value : 777) << c.input;
    TextFile file(c.input);
    field = 777;
    EXPECT_EQ(Read_Int_Field(file.get(), &field), c.read) << c.input;
    EXPECT_EQ(field, c.read ? c.value : 777) << c.input;
  }
}

TEST(BoundedInt, StreamKeepsWhatFollowsTheNumber) {
  struct Case {
    std::string input;
    const char* ends;
    int result;
    long long value;
    std::string rest;
  };
  const Case cases[] = {
      {"12 34", "", kIntRead, 12, " 34"},
      {"12\n", "", kIntRead, 12, "\n"},
      {"7|8", "|", kIntRead, 7, "|8"},
      {"7|8", "", kIntMalformed, 0, "|8"},
      {"7;8", nullptr, kIntRead, 7, ";8"},
      {"12abc", "", kIntMalformed, 0, "abc"},
      {"2147483648 5", "", kIntMalformed, 0, " 5"},
      {"abc", "", kIntNone, 0, "abc"},
      {"+x", "", kIntNone, 0, "x"},
      {std::string("5\0", 2), "|", kIntMalformed, 0, std::string("\0", 1)},
  };
  for (const Case& c : cases) {
    TextFile file(c.input);
    long long value = 0;
    EXPECT_EQ(Read_Bounded_Int(file.get(), INT_MIN, INT_MAX, &value, c.ends), c.result) << c.input;
    EXPECT_EQ(value, c.value) << c.input;
    EXPECT_EQ(file.Rest(), c.rest) << c.input;
  }
  long long value = 0;
  EXPECT_EQ(Read_Bounded_Int(nullptr, 0, 1, &value), kIntNone);
}

TEST(BoundedInt, RangesBasesAndEnds) {
  long long value = 0;
  const char* end = nullptr;
  EXPECT_TRUE(Parse_Bounded_Int("12.5", 0, 100, &value, &end, "."));
  EXPECT_EQ(value, 12);
  EXPECT_STREQ(end, ".5");
  EXPECT_FALSE(Parse_Bounded_Int("101", 0, 100, &value));
  EXPECT_FALSE(Parse_Bounded_Int("-1", 0, 100, &value));
  EXPECT_TRUE(Parse_Bounded_Int("0x1F", 0, 100, &value, nullptr, "", 0));
  EXPECT_EQ(value, 31);
  EXPECT_TRUE(Parse_Bounded_Int("010", 0, 100, &value, nullptr, "", 0));
  EXPECT_EQ(value, 8);
  EXPECT_FALSE(Parse_Bounded_Int("0x", 0, 100, &value, nullptr, "", 0));
  EXPECT_FALSE(Parse_Bounded_Int("09", 0, 100, &value, nullptr, "", 0));
  TextFile hex("0x7fffffff 0x80000000");
  int field = 0;
  EXPECT_TRUE(Read_Int_Field(hex.get(), &field, "", 0));
  EXPECT_EQ(field, INT_MAX);
  EXPECT_FALSE(Read_Int_Field(hex.get(), &field, "", 0));
  EXPECT_EQ(field, INT_MAX);
  std::int16_t small = 1;
  EXPECT_FALSE(Parse_Int_Field("32768", &small));
  EXPECT_TRUE(Parse_Int_Field("-32768", &small));
  EXPECT_EQ(small, -32768);
  EXPECT_FALSE(Parse_Int_Field(nullptr, &field));
}

}  // namespace
