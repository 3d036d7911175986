#include "codepage/codepage.h"
#include "codepage/font_symbols.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp850Literal, ConvertsAtCompileTime) {
  // The markup byte, the guillemets and the print font's symbol letters as the texts quote them.
  static_assert("╬"_cpv == std::string_view("\xCE", 1));
  static_assert("«»"_cpv == std::string_view("\xAE\xAF", 2));
  static_assert("└╬\\M0╬r"_cpv == std::string_view("\xC0\xCE\\M0\xCEr", 7));
  constexpr std::string_view umlauts = "äöüÄÖÜß"_cpv;
  EXPECT_EQ(umlauts, std::string_view("\x84\x94\x81\x8E\x99\x9A\xE1", 7));
  EXPECT_STREQ("Speicher nicht aussreichend!"_cp, "Speicher nicht aussreichend!");
  EXPECT_STREQ(""_cp, "");
}

TEST(Cp850Literal, KeepsEmbeddedNullAndLength) {
  constexpr std::string_view v = "a\0ü"_cpv;
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1], '\0');
  EXPECT_EQ(static_cast<unsigned char>(v[2]), 0x81);
}

TEST(Cp850RunTime, EveryByteRoundTripsThroughUtf8) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string utf8 = Cp850_To_Utf8(one);
    std::string back;
    ASSERT_TRUE(Utf8_To_Cp850_Exact(utf8, back)) << "byte " << b;
    EXPECT_EQ(back, one) << "byte " << b;
    EXPECT_EQ(Utf8_To_Cp850(utf8), one) << "byte " << b;
  }
  // The whole high half in one text, as a file would hold it.
  std::string high;
  for (int b = 0x80; b < 0x100; ++b) high += static_cast<char>(b);
  EXPECT_EQ(Utf8_To_Cp850(Cp850_To_Utf8(high)), high);
}

TEST(Cp850RunTime, KnownCodePoints) {
  EXPECT_EQ(Cp850_To_Utf8("\xCE"), "╬");
  EXPECT_EQ(Cp850_To_Utf8("\xAE\xAF"), "«»");
  EXPECT_EQ(Cp850_To_Utf8("Gr\x94\xE1" "e"), "Größe");
}

TEST(Cp850RunTime, UnmappableAndMalformedInput) {
  EXPECT_EQ(Utf8_To_Cp850("a€b"), "a?b");           // the euro sign is not in code page 850
  EXPECT_EQ(Utf8_To_Cp850("a\xC3"), "a?");          // cut sequence
  EXPECT_EQ(Utf8_To_Cp850("\x80x", '#'), "#x");     // stray continuation byte
  std::string out = "unchanged";
  EXPECT_FALSE(Utf8_To_Cp850_Exact("€", out));
  EXPECT_EQ(out, "unchanged");
}

// Only the shortest form is UTF-8: an overlong "/" or "A", a surrogate, a value beyond U+10FFFF
// and a cut or stray byte never come in as a letter of a name.
TEST(Cp850RunTime, OnlyWellFormedUtf8ComesInExactly) {
  for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xC1\x81", "\xC0\x80",
                          "\xED\xA0\x80", "\xF4\x90\x80\x80", "Tr\xC3", "Tr\x84", "\xFF"}) {
    std::string out = "unchanged";
    EXPECT_FALSE(Utf8_To_Cp850_Exact(bad, out)) << bad;
    EXPECT_EQ(out, "unchanged");
  }
  std::string out;
  ASSERT_TRUE(Utf8_To_Cp850_Exact("Trä/Größe", out));
  EXPECT_EQ(out, "Tr\x84/Gr\x94\xE1" "e");
  EXPECT_EQ(On_Disk_Name(out), "Trä/Größe");
}

TEST(Cp1252, ConvertsLettersAndReplacesBoxDrawing) {
  EXPECT_EQ(Cp850_To_Cp1252("\x84\x94\x81\xE1"), "\xE4\xF6\xFC\xDF");  // äöüß
  EXPECT_EQ(Cp850_To_Cp1252("\xCE"), "?");                             // ╬ has no 1252 byte
  EXPECT_EQ(Cp1252_To_Cp850("\xE4\xF6\xFC\xDF"), "\x84\x94\x81\xE1");
  EXPECT_EQ(Cp1252_To_Cp850("\x80"), "?");                             // euro sign
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string w = Cp850_To_Cp1252(one);
    if (w != "?") {
      EXPECT_EQ(Cp1252_To_Cp850(w), one) << "byte " << b;
    }
  }
}

}  // namespace

namespace {

TEST(FontSymbols, SymbolBytesShowTheirSymbolsAndLettersStayLetters) {
  // The diameter and sum signs of the reinforcement sheet, α of both byte sets, the per-mille
  // sign, and code page 850's own ² beside them.
  EXPECT_EQ(Cp850_Symbols_To_Utf8("î 12 = 1.13 cm²"_cpv), "⌀ 12 = 1.13 cm²");
  EXPECT_EQ(Cp850_Symbols_To_Utf8("\xB2 = \xBA\xE0 \xC0\xCC \x89"), "Σ = αα γσ ‰");
  // No letter of a German text is a symbol.
  for (const unsigned char c : "äöüÄÖÜßé"_cpv) EXPECT_EQ(Font_Symbol_Utf8(c), nullptr) << int(c);
  for (int c = 0x20; c < 0x7F; ++c) EXPECT_EQ(Font_Symbol_Utf8(static_cast<unsigned char>(c)), nullptr);
}

TEST(FontSymbols, TheHighHalfIsTheFontsSymbolsOrCodePage850) {
  // Every symbol byte of the print font, as the texts quote them in code page 850; ψ and α have
  // two bytes each.
  struct Symbol {
    const char* quoted;
    const char* shown;
  } symbols[] = {
      {"å", "∥"}, {"ç", "⊥"}, {"ê", "⇒"}, {"ë", "‰"}, {"î", "⌀"}, {"ú", "Δ"}, {"Ñ", "Φ"},
      {"░", "θ"}, {"▓", "Σ"}, {"©", "ψ"}, {"║", "α"}, {"╗", "β"}, {"╝", "χ"}, {"¢", "δ"},
      {"¥", "ε"}, {"└", "γ"}, {"┴", "η"}, {"┼", "λ"}, {"ã", "μ"}, {"Ã", "ν"}, {"╔", "π"},
      {"╦", "ρ"}, {"╠", "σ"}, {"ð", "ω"}, {"Ð", "ξ"}, {"Ê", "ψ"}, {"Ë", "ζ"}, {"ı", "κ"},
      {"Í", "τ"}, {"┌", "φ"}, {"Ó", "α"}, {"ý", "∞"}, {"‗", "≥"}, {"¾", "≤"}, {"¸", "≈"},
      {"·", "³"},
  };
  std::string expected[256];
  for (const Symbol& s : symbols) {
    const std::string byte = Utf8_To_Cp850(s.quoted);
    ASSERT_EQ(byte.size(), 1u) << s.quoted;
    expected[static_cast<unsigned char>(byte[0])] = s.shown;
  }
  std::string high;
  std::string shown;
  for (int b = 0x80; b < 0x100; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string want = expected[b].empty() ? Cp850_To_Utf8(one) : expected[b];
    const char* symbol = Font_Symbol_Utf8(static_cast<unsigned char>(b));
    EXPECT_EQ(symbol ? std::string(symbol) : Cp850_To_Utf8(one), want) << "byte " << b;
    high += one;
    shown += want;
  }
  EXPECT_EQ(Cp850_Symbols_To_Utf8(high), shown);
}

}  // namespace
