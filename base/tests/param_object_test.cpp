/*
 * Checks the text form of parameter blocks and the functions that fill, resize, copy and query
 * them. A header is one line, optionally followed by a comment block; the values are a line of
 * counts followed by the integers, doubles and strings. The tests write to a temporary text
 * stream, compare the exact bytes, or read prepared text and look at where the stream stands
 * afterwards. Many tests reuse one block, so they also rely on releasing it leaving it empty and
 * ready for the next call.
 */
#include "base/envlib/param_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/text_serialise.h"
#include "base/tests/text_file_fixture.h"

namespace {

using text_tests::TextFile;

// Holds the block that the value tests share. It is a member so that it is released even when a
// failing ASSERT leaves the test body early.
class ParamValuesTest : public ::testing::Test {
 protected:
  // Several tests have already released the block when this runs, so a second release of an
  // emptied block must do no harm.
  void TearDown() override { Param_Free_Values(&values); }
  ParamValues values;
};

TEST(ParamHeaderText, WritesAndReadsTheHeaderLine) {
  ParamHeader header;
  ASSERT_EQ(Param_Set_Header(2, 1, 0, "KVXExportObject_Header", &header), 1);
  TextFile file;
  ASSERT_EQ(Param_Write_Header(file, &header), 1);
  // The order in the line differs from the order of the arguments: type in hexadecimal, number,
  // name in guillemets, ID, and last a flag that is 1 if a comment follows.
  EXPECT_EQ(file.All(), "0x2 1 «KVXExportObject_Header» 0 0\n"_cp);
  Param_Free_Header(&header);

  // This line ends after the ID. The missing comment flag reads as no comment, and the line end is
  // consumed, so the stream stands at "next".
  TextFile input(std::string("0x10 7 «Träger 1» 3\nnext"_cp));
  ASSERT_EQ(Param_Read_Header(input, &header), 1);
  EXPECT_EQ(header.Type, 16);
  EXPECT_EQ(header.Number, 7);
  EXPECT_EQ(header.ID, 3);
  EXPECT_STREQ(header.Name, "Träger 1"_cp);
  EXPECT_EQ(header.Comment, nullptr);
  EXPECT_EQ(input.Rest(), "next");
  Param_Free_Header(&header);
}

TEST(ParamHeaderText, CommentTravelsInTxbFormUpToItsEndLine) {
  ParamHeader header;
  Param_Set_Header(0x1a, -2, 5, nullptr, &header);
  // 15 is the length of the text: 7 characters, the line break, 7 characters. The same number
  // appears behind TXB in the written form.
  Param_Set_Comment(Copy_Text_N("Zeile 1\nZeile 2", 15), &header);
  TextFile file;
  ASSERT_EQ(Param_Write_Header(file, &header), 1);
  std::fputs("after\n", file);
  // The line break inside the comment is written as the byte 1, which keeps the comment on one
  // line of the file; reading turns it back. The name given as null is written as empty guillemets
  // and comes back as an empty text, not as null.
  EXPECT_EQ(file.All(), "0x1a -2 «» 5 1\nTXB15\n«Zeile 1\x01Zeile 2»\n#EOC\nafter\n"_cp);
  Param_Free_Header(&header);

  // The stream was just written to, and the C library demands a repositioning before it may be
  // read.
  std::rewind(file);
  ASSERT_EQ(Param_Read_Header(file, &header), 1);
  EXPECT_EQ(header.Type, 0x1a);
  EXPECT_EQ(header.Number, -2);
  EXPECT_STREQ(header.Name, "");
  EXPECT_STREQ(header.Comment, "Zeile 1\nZeile 2");
  EXPECT_EQ(file.Rest(), "after\n");
  Param_Free_Header(&header);
}

TEST(ParamHeaderText, GarbageGivesAReadError) {
  // In order: nothing at all, a type that is no number, a missing number, and a number that is a
  // letter. The name stays null after each, so a failed read leaves no name to release.
  for (const char* input : {"", "x 1", "0x2", "0x2 y"}) {
    TextFile file(input);
    ParamHeader header;
    EXPECT_EQ(Param_Read_Header(file, &header), 0) << input;
    EXPECT_EQ(header.Name, nullptr);
  }
  ParamHeader header;
  EXPECT_EQ(Param_Read_Header(nullptr, &header), 0);
  EXPECT_EQ(Param_Write_Header(nullptr, &header), 0);
}

TEST_F(ParamValuesTest, ValueTextIsWrittenByteForByte) {
  const int ints[3] = {1, 160, 4711};
  const char* const strings[2] = {"A", "B"};
  // Each of the three lists takes four arguments: the values, a map of source indices, the count,
  // and a map of target indices. A null map means that entry i goes to slot i.
  ASSERT_EQ(Param_Set_Values(&values, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr,
                             strings, nullptr, 2, nullptr),
            1);
  TextFile file;
  ASSERT_EQ(Param_Write_Values(file, &values), 1);
  // The counts stand in the order integers, doubles, strings. A list with no entries gets no line,
  // so the strings follow the integers directly.
  EXPECT_EQ(file.All(), "3 0 2\n 1 160 4711\n«A»\n«B»\n"_cp);

  const double doubles[2] = {1.5, -0.000125};
  const char* const none[1] = {nullptr};
  // Setting one list leaves the others as they are: the integers stay, and only string 0 is
  // overwritten, with null, while "B" remains in slot 1. A null string is written like an empty
  // one.
  Param_Set_Values(&values, nullptr, nullptr, 0, nullptr, doubles, nullptr, 2, nullptr, none,
                   nullptr, 1, nullptr);
  TextFile second;
  Param_Write_Values(second, &values);
  EXPECT_EQ(second.All(), "3 2 2\n 1 160 4711\n 1.500000e+00 -1.250000e-04\n«»\n«B»\n"_cp);

  ParamValues missing;
  missing.IntCount = 2;  // a count without its array counts as 0
  TextFile third;
  Param_Write_Values(third, &missing);
  EXPECT_EQ(third.All(), "0 0 0\n");
}

TEST_F(ParamValuesTest, ReadTakesSizesFromTheStreamOrTheCaller) {
  const std::string text = "2 1 0\n 5 6\n 2.5e+00\nrest";
  TextFile file(text);
  // With this flag the counts in the stream decide, and the zeros passed as sizes do not matter.
  ASSERT_EQ(Param_Read_Values(file, 0, 0, 0, &values, kParamSizesFromStream), 1);
  EXPECT_EQ(values.IntCount, 2);
  EXPECT_EQ(Param_Get_Int(&values, 1), 6);
  EXPECT_EQ(values.DoubleCount, 1);
  EXPECT_DOUBLE_EQ(Param_Get_Double(&values, 0), 2.5);
  Param_Free_Values(&values);

  TextFile fixed(text);
  ASSERT_EQ(Param_Read_Values(fixed, 1, 1, 0, &values, 0), 1);
  EXPECT_EQ(values.IntCount, 1);  // the second integer is read and dropped
  EXPECT_EQ(Param_Get_Int(&values, 0), 5);
  EXPECT_DOUBLE_EQ(Param_Get_Double(&values, 0), 2.5);
  // Reading stops right behind the last number, so the line end is still in the stream.
  EXPECT_EQ(fixed.Rest(), "\nrest");
  Param_Free_Values(&values);

  // Without a double count in the stream the value text has two counts only.
  TextFile two_counts(std::string("1 1\n 7\n«x»\n"_cp));
  // The size -1 for the doubles tells the reader that the stream holds no count for them.
  ASSERT_EQ(Param_Read_Values(two_counts, 0, -1, 0, &values, kParamSizesFromStream), 1);
  EXPECT_EQ(Param_Get_Int(&values, 0), 7);
  EXPECT_EQ(values.DoubleCount, 0);
  EXPECT_STREQ(Param_Get_String(&values, 0), "x");
}

// Long lists read back whole: the reader grows them as their entries come.
TEST_F(ParamValuesTest, LongListsReadBackWhole) {
  std::vector<int> ints(300);
  std::vector<double> doubles(129);
  std::vector<std::string> texts(65);
  std::vector<const char*> strings;
  for (std::size_t i = 0; i < ints.size(); ++i) ints[i] = static_cast<int>(i) - 7;
  for (std::size_t i = 0; i < doubles.size(); ++i) doubles[i] = 0.5 * static_cast<double>(i);
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = "t" + std::to_string(i);
  // The pointers refer into the strings of texts, so they are collected only after all texts have
  // been assigned; a later change there could leave them dangling.
  for (const std::string& text : texts) strings.push_back(text.c_str());
  ASSERT_EQ(Param_Set_Values(&values, ints.data(), nullptr, 300, nullptr, doubles.data(), nullptr,
                             129, nullptr, strings.data(), nullptr, 65, nullptr),
            1);
  TextFile file;
  ASSERT_EQ(Param_Write_Values(file, &values), 1);
  // Emptied first, so that the values checked below can only come from the file.
  Param_Free_Values(&values);
  std::rewind(file);
  ASSERT_EQ(Param_Read_Values(file, 0, 0, 0, &values, kParamSizesFromStream), 1);
  ASSERT_EQ(values.IntCount, 300);
  ASSERT_EQ(values.DoubleCount, 129);
  ASSERT_EQ(values.StringCount, 65);
  // Entry i was set to i - 7, so the last one is 299 - 7 = 292; the last double is 0.5 * 128 = 64.
  EXPECT_EQ(Param_Get_Int(&values, 299), 292);
  EXPECT_EQ(Param_Get_Double(&values, 128), 64.0);
  EXPECT_STREQ(Param_Get_String(&values, 64), "t64");
}

TEST_F(ParamValuesTest, TruncatedOrGarbledValueTextsAreReadErrors) {
  const std::string whole = std::string("2 2 2\n 1 2\n 1.0 2.0\n«a»\n«b»\n"_cp);
  // Cuts the text at every length from 0 on. Only the longest cut, which loses nothing but the
  // final line end, still reads successfully.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    TextFile file(whole.substr(0, cut));
    const int result = Param_Read_Values(file, 0, 0, 0, &values, kParamSizesFromStream);
    // Every cut before the last closing guillemet is a read error, inside the strings too.
    EXPECT_EQ(result, cut >= whole.size() - 1 ? 1 : 0) << cut;
    // A failed read leaves an empty block, not the part read so far.
    if (result == 0) {
      EXPECT_EQ(values.Ints, nullptr);
      EXPECT_EQ(values.IntCount, 0);
    }
    Param_Free_Values(&values);
  }
  // A string without opening guillemet still reads as the empty text.
  TextFile no_guillemet(std::string("0 0 2\nx\n«b»\n"_cp));
  ASSERT_EQ(Param_Read_Values(no_guillemet, 0, 0, 0, &values, kParamSizesFromStream), 1);
  EXPECT_STREQ(Param_Get_String(&values, 0), "");
  EXPECT_STREQ(Param_Get_String(&values, 1), "b");
  Param_Free_Values(&values);
  // A garbled string count in a short stream is no block of millions of empty texts.
  TextFile garbled(std::string("0 0 2222222\n«a»\n"_cp));
  EXPECT_EQ(Param_Read_Values(garbled, 0, 0, 0, &values, kParamSizesFromStream), 0);
  // Numbers beyond the range of int are read errors, not other numbers.
  TextFile largest("2 0 0\n 2147483647 -2147483648\n");
  ASSERT_EQ(Param_Read_Values(largest, 0, 0, 0, &values, kParamSizesFromStream), 1);
  EXPECT_EQ(Param_Get_Int(&values, 0), 2147483647);
  EXPECT_EQ(Param_Get_Int(&values, 1), -2147483647 - 1);
  Param_Free_Values(&values);
  // 4294967297 is 2^32 + 1: cut to 32 bits it would be 1, and the single entry behind it would
  // make the text look valid. The count 999999999 fits an int, but the stream ends after one
  // entry.
  for (const char* input : {"x", "1 0 0\n y", "0 2 0\n 1.0 z", "999999999 0 0\n 1",
                            "1 0 0\n 99999999999", "1 0 0\n -2147483649",
                            "99999999999999999999999 0 0\n", "4294967297 0 0\n 1"}) {
    TextFile file(input);
    EXPECT_EQ(Param_Read_Values(file, 0, 0, 0, &values, kParamSizesFromStream), 0) << input;
  }
  EXPECT_EQ(Param_Read_Values(nullptr, 0, 0, 0, &values, 0), 0);
}

TEST_F(ParamValuesTest, LookUpsOutsideTheBlock) {
  Param_Resize_Values(&values, 1, 1, 3);
  // EXPECT_EQ compares the addresses here: an index outside the block returns the shared constant
  // itself, whereas a slot that exists but holds no text returns null.
  EXPECT_EQ(Param_Get_String(&values, 5), kParamEmptyText);
  EXPECT_EQ(Param_Get_String(&values, -1), kParamEmptyText);
  EXPECT_EQ(Param_Get_String(&values, 2), nullptr);  // a slot without text
  EXPECT_EQ(Param_Get_String(nullptr, 0), kParamEmptyText);
  EXPECT_EQ(Param_Get_Int(&values, 1), 0);
  EXPECT_DOUBLE_EQ(Param_Get_Double(&values, -1), 0.0);
  EXPECT_EQ(Param_Values_Nonzero(&values), 0);

  int ints[3];
  const int int_defaults[3] = {7, 8, 9};
  double doubles[2];
  const char* strings[4];
  values.Ints[0] = 4;
  // More entries are requested than the block has. Those beyond its end come from the defaults, so
  // ints[2] is 9, while ints[0] is the stored 4. Where the defaults are null, doubles become 0 and
  // strings the shared empty text.
  ASSERT_EQ(Param_Get_Values(&values, ints, int_defaults, 3, doubles, nullptr, 2, strings,
                             nullptr, 4),
            1);
  EXPECT_EQ(ints[0], 4);
  EXPECT_EQ(ints[2], 9);
  EXPECT_DOUBLE_EQ(doubles[1], 0.0);
  EXPECT_EQ(strings[3], kParamEmptyText);
  EXPECT_EQ(Param_Values_Nonzero(&values), 1);
}

TEST_F(ParamValuesTest, SetValuesThroughIndexMaps) {
  const int ints[3] = {10, 20, 30};
  // Value 0 goes to slot 4 and value 2 to slot 2; the negative target drops value 1. The block
  // grows to the highest target plus one, 5, and slots not hit are 0.
  const int target[3] = {4, -1, 2};
  ASSERT_EQ(Param_Set_Values(&values, ints, nullptr, 3, target, nullptr, nullptr, 0, nullptr,
                             nullptr, nullptr, 0, nullptr),
            1);
  EXPECT_EQ(values.IntCount, 5);
  EXPECT_EQ(values.Ints[4], 10);
  EXPECT_EQ(values.Ints[2], 30);
  EXPECT_EQ(values.Ints[0], 0);

  // A source map works the other way round: slot 0 takes ints[2] = 30. A negative source does not
  // skip its slot but sets it to 0.
  const int source[2] = {2, -1};
  ASSERT_EQ(Param_Set_Values(&values, ints, source, 2, nullptr, nullptr, nullptr, 0, nullptr,
                             nullptr, nullptr, 0, nullptr),
            1);
  EXPECT_EQ(values.IntCount, 5);  // never shrinks
  EXPECT_EQ(values.Ints[0], 30);
  EXPECT_EQ(values.Ints[1], 0);

  const char* const strings[2] = {"s0", "s1"};
  const int string_source[2] = {1, -1};
  const int string_target[2] = {0, 1};
  Param_Set_Values(&values, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, strings,
                   nullptr, 2, nullptr);
  Param_Set_Values(&values, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, strings,
                   string_source, 2, string_target);
  EXPECT_STREQ(values.Strings[0], "s1");
  EXPECT_EQ(values.Strings[1], nullptr);  // a negative source index empties the slot
}

TEST_F(ParamValuesTest, ResizeCopyAndClear) {
  const char* const strings[3] = {"a", nullptr, "c"};
  const double doubles[1] = {2.0};
  Param_Set_Values(&values, nullptr, nullptr, 0, nullptr, doubles, nullptr, 1, nullptr, strings,
                   nullptr, 3, nullptr);
  ParamValues copy;
  ASSERT_EQ(Param_Copy_Values(&copy, &values), 1);
  EXPECT_EQ(copy.StringCount, 3);
  // The copy owns its strings: equal text at another address.
  EXPECT_NE(copy.Strings[0], values.Strings[0]);
  EXPECT_STREQ(copy.Strings[2], "c");
  EXPECT_EQ(copy.Strings[1], nullptr);
  EXPECT_DOUBLE_EQ(copy.Doubles[0], 2.0);
  // Copying from null empties the target. That also releases the local copy, which the fixture
  // does not know of.
  ASSERT_EQ(Param_Copy_Values(&copy, nullptr), 1);
  EXPECT_EQ(copy.StringCount, 0);
  EXPECT_EQ(copy.Strings, nullptr);

  // A negative size counts as 0. The added second double starts as 0.
  ASSERT_EQ(Param_Resize_Values(&values, -3, 2, 1), 1);  // the strings behind 1 are released
  EXPECT_EQ(values.IntCount, 0);
  EXPECT_EQ(values.DoubleCount, 2);
  EXPECT_DOUBLE_EQ(values.Doubles[1], 0.0);
  // Clearing keeps the sizes and wipes the contents, unlike Param_Free_Values, which sets the
  // counts to 0.
  Param_Clear_Values(&values);
  EXPECT_EQ(values.StringCount, 1);
  EXPECT_EQ(values.Strings[0], nullptr);
  EXPECT_DOUBLE_EQ(values.Doubles[0], 0.0);
  EXPECT_EQ(Param_Resize_Values(nullptr, 1, 1, 1), 0);
}

}  // namespace
