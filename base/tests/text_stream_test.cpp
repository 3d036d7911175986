/*
 * Checks the readers and writers for marked strings and lines on a stream, and the helpers that
 * trim, copy and pad text. Most reader cases compare three things: the return value, the buffer,
 * and what the stream still holds. That last part matters because records are read one after the
 * other, and the readers differ in how much of an overlong text they consume. The helpers also
 * differ in whether a size includes the terminating nul, so their edge cases are spelled out.
 */
#include "base/envlib/text_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/tests/text_file_fixture.h"

namespace {

using text_tests::TextFile;

// The letters repeat in a fixed sequence, so a shorter text is the beginning of any longer one and
// a wrong cut shows in the content.
std::string Letters(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

// These are the single bytes for « and » in code page 850. As separate strings they can stand
// before any letter without the hex escape running on into it.
const std::string kOpen = "\xAE";
const std::string kClose = "\xAF";

// The member rest is what remains unread after the call, which shows where the reader stopped.
struct GuillemetCase {
  std::string input;
  int result;
  std::string text;
  std::string rest;
};

TEST(GuillemetTexts, ShortReaderKeepsAtMost99Characters) {
  const std::string long_text = Letters(150);
  // Of 150 characters, 99 are kept and the next one is consumed and lost, so the rest starts at
  // index 100. With exactly 99 that next character is the closing mark. A wrong opening character
  // is consumed too, leaving "tahl".
  const GuillemetCase cases[] = {
      {std::string(" \n") + "«Stahl S235»"_cp + " x", 10, "Stahl S235", " x"},
      {"Stahl", 0, "", "tahl"},
      {kOpen + long_text + kClose, 99, long_text.substr(0, 99), long_text.substr(100) + kClose},
      {kOpen + Letters(99) + kClose + "z", 99, Letters(99), "z"},
      {kOpen + "abc", 3, "abc", ""},
      {kOpen, 0, "", ""},
      {"", 0, "", ""},
  };
  for (const auto& c : cases) {
    TextFile file(c.input);
    char buffer[100];
    EXPECT_EQ(Read_Guillemet_String(file, buffer), c.result) << c.input;
    EXPECT_EQ(std::string(buffer), c.text) << c.input;
    EXPECT_EQ(file.Rest(), c.rest) << c.input;
  }
}

TEST(GuillemetTexts, LongReaderKeepsAtMost255AndLosesNothing) {
  const std::string text300 = Letters(300);
  // Here -1 reports a missing opening mark, distinct from 0 for an empty text. After 255
  // characters the next one is consumed if it is the closing mark; otherwise it stays, so 300
  // letters leave 45 and the mark.
  const GuillemetCase cases[] = {
      {"Stahl", -1, "", "tahl"},
      {kOpen + kClose + "x", 0, "", "x"},
      {kOpen + Letters(255) + kClose + "x", 255, Letters(255), "x"},
      {kOpen + text300 + kClose, 255, text300.substr(0, 255), text300.substr(255) + kClose},
  };
  for (const auto& c : cases) {
    TextFile file(c.input);
    char buffer[256];
    EXPECT_EQ(Read_Long_Guillemet_String(file, buffer), c.result);
    EXPECT_EQ(std::string(buffer), c.text);
    EXPECT_EQ(file.Rest(), c.rest);
  }
}

TEST(GuillemetTexts, WritersAndDelimitedReader) {
  TextFile out;
  EXPECT_EQ(Write_Guillemet_String(out, "Träger 1"_cp), 0);
  // A null text is written as an empty pair of marks, so a reader still finds a field in its
  // place.
  EXPECT_EQ(Write_Guillemet_String(out, nullptr), 0);
  EXPECT_EQ(Write_Delimited_String(out, "ab", '[', ']'), 0);
  EXPECT_EQ(out.All(), std::string("«Träger 1»«»"_cp) + "[ab]");
  EXPECT_EQ(Write_Guillemet_String(nullptr, "x"), 1);
  EXPECT_EQ(Write_Delimited_String(nullptr, "x", '[', ']'), 1);

  char buffer[4];
  TextFile cut("  \t[abcdef]x");
  // Size 4 keeps three characters, yet the reader goes on to the closing bracket. The surplus
  // "def" is dropped and the stream stands at x, unlike with the guillemet readers.
  EXPECT_EQ(Read_Delimited_String(cut, buffer, 4, '[', ']'), 3);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(cut.Rest(), "x");
  TextFile other(" (ab)");
  // A different opening character gives 0 and an empty buffer; -1 is for a missing stream or a
  // buffer without room.
  EXPECT_EQ(Read_Delimited_String(other, buffer, 4, '[', ']'), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(Read_Delimited_String(other, buffer, 0, '[', ']'), -1);
  EXPECT_EQ(Read_Delimited_String(nullptr, buffer, 4, '[', ']'), -1);
  TextFile guillemets(" " + kOpen + "Träger"_cp + kClose);
  char name[20];
  EXPECT_EQ(Read_Delimited_String(guillemets, name, 20, kGuillemetOpen, kGuillemetClose), 6);
  EXPECT_STREQ(name, "Träger"_cp);
}

TEST(LineFinders, LinePrefixMatchesTheFirstCharactersOfALine) {
  struct Case {
    std::string input;
    int found;
    std::string rest;
  };
  // A match must begin at the start of a line, and the remainder of the matching line is skipped,
  // so the stream then stands at the next line.
  const Case cases[] = {
      {"ABC\nnext", 1, "next"},
      {"ABCDEF\nnext", 1, "next"},
      {"ABC   \nnext", 1, "next"},
      {"AB\nABC\nnext", 1, "next"},  // the line after a short one is still examined
      {"xABC\nAB", 0, ""},
      {"ABC", 1, ""},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    TextFile file(c.input);
    EXPECT_EQ(Find_Line_Prefix(file, "ABC", 0), c.found) << c.input;
    EXPECT_EQ(file.Rest(), c.rest) << c.input;
  }
  TextFile file("ABC\nx\n");
  EXPECT_EQ(Find_Line_Prefix(file, "ABC", 0), 1);
  EXPECT_EQ(Find_Line_Prefix(file, "ABC", 0), 0);  // from the current position on
  EXPECT_EQ(Find_Line_Prefix(file, "ABC", 1), 1);  // after rewinding
  EXPECT_EQ(Find_Line_Prefix(file, "", 1), 0);
  EXPECT_EQ(Find_Line_Prefix(nullptr, "ABC", 1), 0);

  // Only the first 100 characters of a longer text count.
  const std::string prefix = Letters(120);
  // The line agrees with the 120-character prefix for 100 characters and then differs, which still
  // counts as a match.
  TextFile long_line(prefix.substr(0, 100) + "different\nrest");
  EXPECT_EQ(Find_Line_Prefix(long_line, prefix.c_str(), 0), 1);
  EXPECT_EQ(long_line.Rest(), "rest");
}

TEST(LineFinders, KeywordLineRewindsAndReadsTheNumberBehind) {
  TextFile file("x\nMULTICUT 3\nMULTICUT\n");
  // Starting at the end of the stream shows that the search rewinds by itself.
  std::fseek(file, 0, SEEK_END);
  int value = -7;
  EXPECT_EQ(Find_Keyword_Line("MULTICUT", file, &value), 1);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(file.Rest(), "MULTICUT\n");

  TextFile alone("MULTICUT\n");
  value = -7;
  EXPECT_EQ(Find_Keyword_Line("MULTICUT", alone, &value), 1);
  // Without a number behind the keyword the line is still found and the caller's value stays as it
  // was, so it should hold a default beforehand.
  EXPECT_EQ(value, -7);
  EXPECT_EQ(Find_Keyword_Line("MISSING", alone, &value), 0);
  EXPECT_EQ(Find_Keyword_Line("MULTICUT", alone, nullptr), 1);
}

TEST(LineReaders, ReadLineCutsAndSkipsTheRest) {
  char buffer[4];
  TextFile file("ABCDEF\n\nxy");
  // The result is the stored length plus one: "ABC" gives 4, and the surplus "DEF" is skipped with
  // the line.
  EXPECT_EQ(Read_Line(file, buffer, 4), 4);
  EXPECT_STREQ(buffer, "ABC");
  EXPECT_EQ(Read_Line(file, buffer, 4), 1);  // the empty line
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(Read_Line(file, buffer, 4), 3);
  EXPECT_STREQ(buffer, "xy");
  // An empty line and the end of the stream both give 1, so this result cannot serve as an end
  // test in a loop.
  EXPECT_EQ(Read_Line(file, buffer, 4), 1);  // the end of the stream
  EXPECT_EQ(Read_Line(nullptr, buffer, 4), 1);
  EXPECT_EQ(Read_Line(file, buffer, 0), -1);

  char line[10];
  TextFile lines("ab\ncd");
  EXPECT_STREQ(Read_Line_No_Newline(line, 10, lines), "ab");
  EXPECT_STREQ(Read_Line_No_Newline(line, 10, lines), "cd");
  // This reader reports the end of the stream with null, which keeps it apart from an empty line.
  EXPECT_EQ(Read_Line_No_Newline(line, 10, lines), nullptr);

  TextFile padded("ab   \ncdefgh\n");
  EXPECT_STREQ(Read_Line_Padded(padded, 10), "ab");
  // Width 3 takes just three characters and leaves the rest of the line in the stream for the next
  // read.
  EXPECT_STREQ(Read_Line_Padded(padded, 3), "cde");
  EXPECT_EQ(padded.Rest(), "fgh\n");
  EXPECT_STREQ(Read_Line_Padded(nullptr, 10), "");

  TextFile skip("rest of line\nnext");
  // The result is the last character read: the line feed, or EOF when the stream has ended.
  EXPECT_EQ(Skip_Line(skip), '\n');
  EXPECT_EQ(skip.Rest(), "next");
  EXPECT_EQ(Skip_Line(skip), EOF);
}

TEST(BlankHelpers, TrimCopyAndPad) {
  char buffer[16];
  struct Case {
    const char* source;
    int size;
    int flags;
    const char* text;
  };
  // The size includes the nul: size 6 pads "ab" to five characters, and size 4 cuts to "abc".
  const Case cases[] = {
      {" ab ", 6, kTrimLeading | kTrimTrailing | kPadToSize, "ab   "},
      {" ab ", 6, kTrimLeading, "ab "},
      {" ab ", 6, kTrimTrailing, " ab"},
      {"abcdefgh", 4, 0, "abc"},
      {nullptr, 3, kPadToSize, "  "},
      {"\t x\n", 16, kTrimLeading | kTrimTrailing, "x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Copy_Trim_Pad(c.source, buffer, c.size, c.flags), static_cast<int>(strlen(c.text)));
    EXPECT_STREQ(buffer, c.text);
  }
  EXPECT_EQ(Copy_Trim_Pad("x", nullptr, 4, 0), 0);
  std::strcpy(buffer, "  abc");
  // Source and target share one buffer, two characters apart, so the copy must tolerate overlap;
  // strcpy would be undefined here.
  EXPECT_EQ(Copy_Trim_Pad(buffer + 2, buffer, 16, 0), 3);  // overlapping source and buffer
  EXPECT_STREQ(buffer, "abc");

  std::strcpy(buffer, "ab\n  ");
  // Blanks are the sole characters removed, so the line feed stops the trimming. A text of nothing
  // but blanks becomes empty and gives -1.
  EXPECT_EQ(Trim_Trailing_Blanks(buffer), 1);
  EXPECT_STREQ(buffer, "ab\n");
  std::strcpy(buffer, "   ");
  EXPECT_EQ(Trim_Trailing_Blanks(buffer), -1);
  EXPECT_STREQ(buffer, "");

  std::strcpy(buffer, " \tx y\n ");
  // Unlike the previous helper this one also removes tabs and line feeds at the ends; the inner
  // blank stays.
  EXPECT_EQ(Trim_White_Space(buffer, kTrimLeading | kTrimTrailing), 3);
  EXPECT_STREQ(buffer, "x y");
  EXPECT_EQ(Trim_White_Space(nullptr, 3), 0);

  EXPECT_STREQ(Trim_Blanks_Copy("  a b  "), "a b");
  EXPECT_STREQ(Trim_Blanks_Copy("    "), "");
  EXPECT_EQ(Trimmed_Length("ab  "), 2);
  EXPECT_EQ(Trimmed_Length("   "), 0);
  EXPECT_STREQ(Pad_Blanks_Copy("abc", 5), "abc  ");
  EXPECT_STREQ(Pad_Blanks_Copy("abcdef", 3), "abc");
  // The padded copy is limited to 511 characters, whatever width is asked for.
  EXPECT_EQ(std::string(Pad_Blanks_Copy("x", 600)).size(), 511u);

  char padded[6];
  // Width 5 counts characters without the nul, so the target needs six bytes, in contrast to
  // Copy_Trim_Pad.
  Pad_Copy_To(padded, "ab", 5);
  EXPECT_STREQ(padded, "ab   ");
  Pad_Copy_To(padded, "abcdefg", 5);
  EXPECT_STREQ(padded, "abcde");

  char limited[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  Copy_String_Limited(limited, "abcdefg", 4);
  // Limit 4 stores three characters and a nul and leaves the bytes behind it alone. With a short
  // source, as below, the remainder up to the limit is filled with zeros.
  EXPECT_EQ(std::string(limited, 6), std::string("abc\0xx", 6));
  Copy_String_Limited(limited, "a", 6);
  EXPECT_EQ(std::string(limited, 6), std::string("a\0\0\0\0\0", 6));
}

}  // namespace
