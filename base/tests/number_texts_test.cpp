/*
 * Checks German number texts: lists of integers joined into a phrase, and numbers spelled out as
 * words. The word functions are tested from the whole number down to the single group, since the
 * long words are made of the words for millions, thousands and hundreds. Arguments out of range
 * yield a fixed text instead of a failure code.
 */
#include "base/toollib/number_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/codepage.h"

namespace {

TEST(NumberTexts, ListTexts) {
  struct Case {
    std::vector<int> values;
    const char* text;
  };
  // Consecutive values shrink to "a bis b", the last part is joined by "und" and the others by
  // commas. A list of just two neighbours stays "1 und 2", although the pair 1, 2 inside a longer
  // list becomes "1 bis 2". In the last row the run must end at the largest int and not wrap round
  // to the smallest.
  const Case cases[] = {
      {{1, 2, 3, 4, 5}, "1 bis 4 und 5"},
      {{1, 2}, "1 und 2"},
      {{1, 2, 4, 5, 6, 9}, "1 bis 2, 4 bis 6 und 9"},
      {{7}, "7"},
      {{3, 8, 12}, "3, 8 und 12"},
      {{-2, -1, 0, 5}, "-2 bis 0 und 5"},
      {{2147483646, 2147483647, -2147483647 - 1}, "2147483646 bis 2147483647 und -2147483648"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(Number_List_Text(static_cast<int>(c.values.size()), c.values.data()), c.text);
  EXPECT_STREQ(Number_List_Text(0, nullptr), "");
  std::vector<int> many(1000);
  // Steps of 3 leave no runs to shorten, so all 1000 numbers go into the text.
  for (int i = 0; i < 1000; ++i) many[i] = 3 * i;
  EXPECT_EQ(std::string(Number_List_Text(1000, many.data())).substr(0, 9), "0, 3, 6, ");
}

TEST(NumberTexts, NumbersInWords) {
  struct Case {
    unsigned n;
    const char* text;
  };
  // The first letter is a capital and the rest one word. 4294967285 is the largest number spelled
  // out; the next one already gives the message.
  const Case cases[] = {
      {0, "Null"},
      {1, "Eins"},
      {16, "Sechszehn"},
      {21, "Einundzwanzig"},
      {99, "Neunundneunzig"},
      {100, "Einhundert"},
      {101, "Einhunderteins"},
      {342, "Dreihundertzweiundvierzig"},
      {1001, "Eintausendeins"},
      {2024, "Zweitausendvierundzwanzig"},
      {1000000, "Einemillion"},
      {2300000, "Zweimillionendreihunderttausend"},
      {2000000000, "Zweimilliarden"},
      {1000000001, "Einemilliardeeins"},
      {4294967285u, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzig"
                    "tausendzweihundertfünfundachtzig"_cp},
      {4294967286u, "Zahl zu gross"},
  };
  for (const auto& c : cases) EXPECT_STREQ(Number_In_Words(c.n), c.text) << c.n;
}

TEST(NumberTexts, WordsAndCounts) {
  EXPECT_STREQ(Number_Word(16, 0), "sechszehn");
  EXPECT_STREQ(Number_Word(12, 0), "zwölf"_cp);
  // The second argument chooses between "ein", as used before a further word part, and the closing
  // "eins".
  EXPECT_STREQ(Number_Word(1, 0), "ein");
  EXPECT_STREQ(Number_Word(1, 1), "eins");
  EXPECT_STREQ(Number_Word(0, 0), "-Fehler-");
  EXPECT_STREQ(Number_Word(20, 0), "-Fehler-");
  // The ones digit is ignored: 57 gives the word for 50.
  EXPECT_STREQ(Tens_Word(57), "fünfzig"_cp);
  EXPECT_STREQ(Tens_Word(100), "-Fehler-");
  EXPECT_STREQ(Number_Word_99(31, 1), "einunddreissig");
  EXPECT_STREQ(Number_Word_999(101, 0), "einhundertein");
  EXPECT_STREQ(Number_Word_Thousands(0), "");
  EXPECT_STREQ(Number_Word_Millions(5000001), "fünfmillioneneins"_cp);
  EXPECT_STREQ(Count_Word(0), "keiner");
  EXPECT_STREQ(Count_Word(1), "einer");
  EXPECT_STREQ(Count_Word(5), "fünf"_cp);
  EXPECT_STREQ(Count_Word(12), "12");
  EXPECT_STREQ(Count_Word(-3), "-3");
}

}  // namespace
