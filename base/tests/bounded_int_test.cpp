#include "base/envlib/bounded_int.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/envlib/export_keys.h"
#include "base/envlib/export_object.h"
#include "base/envlib/number_readers.h"
#include "base/envlib/param_object.h"
#include "base/envlib/text_serialise.h"
#include "base/envlib/text_stream.h"
#include "base/envlib/versions.h"
#include "base/print/picture_info.h"
#include "base/tests/text_file_fixture.h"
#include "testing/damaged_numbers.h"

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

// Every reader of the base library that takes an integer from a file, with the integer under test
// as the word 424242 of a good text and the value it fills (nothing when the reader refuses).
TEST(BoundedInt, EveryIntegerReaderOfTheBaseLibraryRefusesADamagedNumber) {
  using Result = std::optional<long long>;
  const std::string open = "\xAE";
  const std::string close = "\xAF";
  struct Case {
    const char* reader;
    std::string good;
    std::function<Result(std::FILE*)> read;
    bool whole_int_range = true;  // the limits of int are read as such
  };
  const Case cases[] = {
      {"Read_Ints", "5 424242 7",
       [](std::FILE* s) -> Result {
         int v[3];
         return Read_Ints(s, v, 3) == 3 ? Result(v[1]) : std::nullopt;
       }},
      {"Read_Line_Ints", "5 424242 7\n",
       [](std::FILE* s) -> Result {
         int v[3] = {1, 1, 1};
         Read_Line_Ints(s, v, 3);
         return v[2] == 7 ? Result(v[1]) : std::nullopt;
       }},
      {"Param_Read_Header (number)", "0x3 424242 " + open + "n" + close + " 5 0\n",
       [](std::FILE* s) -> Result {
         ParamHeader header;
         const int read = Param_Read_Header(s, &header);
         const int number = header.Number;
         Param_Free_Header(&header);
         return read ? Result(number) : std::nullopt;
       }},
      {"Param_Read_Values (count and integer)", "2 0 0\n 1 424242\n",
       [](std::FILE* s) -> Result {
         ParamValues values;
         Param_Init_Values(&values);
         const int read = Param_Read_Values(s, 0, 0, 0, &values, kParamSizesFromStream);
         const Result value = read && values.IntCount == 2 ? Result(values.Ints[1]) : std::nullopt;
         Param_Free_Values(&values);
         return value;
       }},
      {"Read_Export_Object (type code)",
       "0x3 1 " + open + "n" + close + " 0 0\n 424242\n 0 0 0\n",
       [](std::FILE* s) -> Result {
         ExportObject* object = Read_Export_Object(s);
         Delete_Export_Object(object);
         return object ? Result(424242) : std::nullopt;
       },
       false},
      {"Read_Text_Box_Text (length)", "TXB 424242\n" + open + "abc" + close + "\n",
       [](std::FILE* s) -> Result {
         char* text = Read_Text_Box_Text(s);
         Free_Text(text);
         return text ? Result(424242) : std::nullopt;
       },
       false},
      {"Find_Keyword_Line", "#KEY 424242\n",
       [](std::FILE* s) -> Result {
         int value = -7;
         Find_Keyword_Line("#KEY", s, &value);
         return value != -7 ? Result(value) : std::nullopt;
       }},
      {"Read_Picture_Info", "QLT_GRAPHIC_Picture_Info " + open + "p" + close + " 424242 2\n3\n1.5 2.5\n",
       [](std::FILE* s) -> Result {
         PictureInfo info;
         return Read_Picture_Info(s, &info) ? Result(info.first) : std::nullopt;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    testing_support::Expect_Integer_Field_Checked(c.good, "424242", c.read, c.whole_int_range);
  }
  // The values of a key line stand between bars.
  for (const char* word : testing_support::kDamagedIntegerWords) {
    TextFile file(std::string("3|") + word + "|7\n");
    ExportKey key;
    EXPECT_EQ(Read_Key_Line(file, &key), 0) << word;
  }
  for (const int limit : {INT_MAX, INT_MIN}) {
    TextFile file("3|" + std::to_string(limit) + "|7\n");
    ExportKey key;
    EXPECT_EQ(Read_Key_Line(file, &key), 1);
    EXPECT_EQ(key.values[1], limit);
  }
  // The version word: a damaged number reads as none (a letter behind the first number is the
  // word's separator).
  for (const char* word : testing_support::kDamagedIntegerWords) {
    if (std::string(word) == "12abc") continue;
    int first = 9, second = 9;
    char suffix[4];
    Parse_Version_Word((std::string("Version ") + word + ".2023.1").c_str(), &first, &second,
                       suffix);
    EXPECT_EQ(first, 0) << word;
    EXPECT_EQ(second, 0) << word;
  }
}

}  // namespace
