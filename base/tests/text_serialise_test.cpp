/*
 * Checks copying of texts into allocated blocks and the TXB stream format. A text is written as a
 * head with its length, followed by chunks of up to 100 characters, each between the bytes AE and
 * AF on a line of its own. Reading joins the chunks into a new block that the caller releases with
 * Free_Text. Damaged input is expected to give the readable part or null.
 */
#include "base/envlib/text_serialise.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/text_file_fixture.h"

namespace {

using text_tests::TextFile;

TEST(TextCopies, CopyTextNMakesAZeroFilledBlock) {
  char* lone = Copy_Text_N(nullptr, 5);
  ASSERT_NE(lone, nullptr);
  // A null source gives a line feed followed by zeros, in 5 + 1 bytes. The explicit length makes
  // the comparison go past the first nul.
  EXPECT_EQ(std::string(lone, 6), std::string("\n\0\0\0\0\0", 6));
  Free_Text(lone);
  char* cut = Copy_Text_N("abcdef", 3);
  EXPECT_EQ(std::string(cut, 4), std::string("abc\0", 4));
  Free_Text(cut);
  char* empty = Copy_Text_N("", 0);
  EXPECT_STREQ(empty, "");
  Free_Text(empty);
  Free_Text(nullptr);
  EXPECT_EQ(Text_Size_With_Nul("abc"), 4);
  EXPECT_EQ(Text_Size_With_Nul(nullptr), 0);
}

TEST(TxbTexts, WritesChunksOf100AndReadsThemBack) {
  std::string text;
  for (int i = 0; i < 250; ++i) text += static_cast<char>('a' + i % 26);
  // Index 120 is position 20 of the second chunk. A line feed inside a text is written as byte 01,
  // so it cannot be mistaken for a chunk's line end, and is turned back on reading.
  text[120] = '\n';
  TextFile file;
  ASSERT_EQ(Write_Text_Box_Text(file, text.c_str()), 1);
  std::string chunk2 = text.substr(100, 100);
  chunk2[20] = '\x01';
  EXPECT_EQ(file.All(), "TXB250\n\xAE" + text.substr(0, 100) + "\xAF\n\xAE" + chunk2 +
                            "\xAF\n\xAE" + text.substr(200) + "\xAF\n");
  std::rewind(file);
  char* back = Read_Text_Box_Text(file);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(back), text);
  Free_Text(back);
}

TEST(TxbTexts, MissingTextIsTheHeadAlone) {
  TextFile file;
  ASSERT_EQ(Write_Text_Box_Text(file, nullptr), 1);
  ASSERT_EQ(Write_Text_Box_Text(file, ""), 1);
  EXPECT_EQ(file.All(), "TXB0\nTXB0\n");
  std::rewind(file);
  // A null and an empty text write the same head, so reading gives null for both and the
  // difference is lost.
  EXPECT_EQ(Read_Text_Box_Text(file), nullptr);
  EXPECT_EQ(Write_Text_Box_Text(nullptr, "x"), 0);
}

TEST(TxbTexts, DamagedStreamsGiveWhatCanBeRead) {
  struct Case {
    std::string input;
    const char* text;  // null: no text
  };
  // The literals are split after \xAE because a hex escape would otherwise take in the letters a
  // to f that follow.
  const Case cases[] = {
      {"xyz", nullptr},
      {"TXB", nullptr},
      {"TXB-3\n\xAE" "abc\xAF\n", nullptr},
      {"  \n TXB3\n\xAE" "abc\xAF\n", "abc"},
      {"TXB10\n\xAE" "abc\xAF\n", "abc"},            // ends early
      {"TXB10\n\xAE" "abc", "abc"},                  // ends inside a chunk
      {"TXB3\n\xAE" "abcdef\xAF\n", "abc"},          // more than announced
      {"TXB4\n\xAE\xAF\n\xAE" "ab\xAF\n\xAE\x01x\xAF\n", "ab\nx"},  // empty chunk
      {"TXB5\nno chunk", ""},
      {"TXB2000000000\n\xAE" "abc\xAF\n", "abc"},
  };
  for (const auto& c : cases) {
    TextFile file(c.input);
    char* text = Read_Text_Box_Text(file);
    // Null means that no usable head was found; a good head without a chunk gives an allocated
    // empty text. Free_Text below accepts both.
    if (!c.text) {
      EXPECT_EQ(text, nullptr) << c.input;
    } else {
      ASSERT_NE(text, nullptr) << c.input;
      EXPECT_STREQ(text, c.text) << c.input;
    }
    Free_Text(text);
  }
}

}  // namespace
