#include "nad/parameters/section_search.h"

#include "nad/parameters/tests/stream_text.h"

#include <gtest/gtest.h>

namespace {

using nad_test::Rest_Of;
using nad_test::Stream_Of;

TEST(SectionSearch, FindsTheTitleAndStandsBehindItsLine) {
  std::FILE* s = Stream_Of("Name\n Lastfaktoren 0 rest\n 1.35 1.00\n");
  int number = -1;
  EXPECT_EQ(Find_Section_Line(s, " Lastfaktoren", kSetStopKeyword, &number), 1);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(Rest_Of(s), " 1.35 1.00\n");
  std::fclose(s);

  // Without a number behind the title, or without an out variable, nothing is stored.
  s = Stream_Of(" Lastfaktoren\n 7\n");
  number = -1;
  EXPECT_EQ(Find_Section_Line(s, " Lastfaktoren", kSetStopKeyword, &number), 1);
  EXPECT_EQ(number, -1);
  std::rewind(s);
  EXPECT_EQ(Find_Section_Line(s, " Lastfaktoren", kSetStopKeyword, nullptr), 1);
  EXPECT_EQ(Rest_Of(s), " 7\n");
  std::fclose(s);
}

TEST(SectionSearch, StopKeywordAndEndReturnToTheStart) {
  std::FILE* s = Stream_Of("head\n 0.5 0.6\n#NAD\n 2 \xAEZweiter\xAF\n EC5 Parameter\n");
  char first[8] = {};
  ASSERT_EQ(std::fscanf(s, "%7s", first), 1);  // the search begins inside a line
  EXPECT_EQ(Find_Section_Line(s, " EC5 Parameter", kSetStopKeyword, nullptr), 2);
  EXPECT_EQ(Rest_Of(s), "\n 0.5 0.6\n#NAD\n 2 \xAEZweiter\xAF\n EC5 Parameter\n");
  std::fclose(s);

  s = Stream_Of(" EC3 Parameter\n 1\n");
  std::fgetc(s);
  EXPECT_EQ(Find_Section_Line(s, " EC5 Parameter", kSetStopKeyword, nullptr), 0);
  EXPECT_EQ(Rest_Of(s), "EC3 Parameter\n 1\n");
  std::fclose(s);
}

TEST(SectionSearch, OnlyLineStartsMatchAlsoInLongLines) {
  // A title standing at a 300-character boundary inside a longer line is no line start.
  std::string text = std::string(300, 'x') + " EC5 Parameter\n EC5 Parameter\n 17\n";
  std::FILE* s = Stream_Of(text);
  EXPECT_EQ(Find_Section_Line(s, " EC5 Parameter", nullptr, nullptr), 1);
  EXPECT_EQ(Rest_Of(s), " 17\n");
  std::fclose(s);
}

}  // namespace
