/*
 * Checks running text in a print list: how numbers and units are rewritten, which styles are open
 * at a position, how values are compared with limits and the result printed, and the version,
 * tabbed and large lines. Most tests print into a captured list and compare either the bare text
 * lines or all records. The switch for trailing zeros is shared state that outlives a test, so the
 * fixture turns it off afterwards.
 */
#include "base/print/text_blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "codepage/codepage.h"
#include "base/print/relation_checks.h"
#include "base/print/tests/captured_list.h"
#include "testing/streams.h"
#include "testing/golden.h"

namespace {

using testing_support::Text_Lines;
using testing_support::Visible_Text;

// A failed assertion or a forgotten reset would otherwise let the cut change the numbers in later
// tests.
class TextBlockTest : public ::testing::Test {
 protected:
  void TearDown() override { Set_Cut_Trailing_Zeros(0); }
};

// Only digits on both sides of a point make a number. Zeros go from its end, and the point goes
// too if nothing is left behind it: 1.050 becomes 1.05 and 120.0 becomes 120, not 12.
TEST_F(TextBlockTest, TrailingZerosOfNumbersGoWhileTheSwitchIsOn) {
  struct Case {
    const char* text;
    const char* written;
  } cases[] = {
      {"N = 1.050 kN", " N = 1.05 kN\n"},
      {"2.00", " 2\n"},
      {"l = 120.0 cm; 0.000", " l = 120 cm; 0\n"},
      {".50 und 3.", " .50 und 3.\n"},           // points at the start and the end stay
      {"Abschnitt 4. Satz", " Abschnitt 4. Satz\n"},  // no decimals: no number
  };
  Set_Cut_Trailing_Zeros(1);
  EXPECT_EQ(Get_Cut_Trailing_Zeros(), 1);
  for (const Case& c : cases) {
    CapturedList list;
    // The text comes in through "%s", so the cut works on the finished text and not on single
    // conversions.
    Print_Text_Block(list.file(), "%s", c.text);
    EXPECT_EQ(Text_Lines(list.Text()), c.written) << c.text;
  }
  Set_Cut_Trailing_Zeros(0);
  CapturedList list;
  Print_Text_Block(list.file(), "%.3f", 1.05);
  EXPECT_EQ(Text_Lines(list.Text()), " 1.050\n");
}

// The sign that ends an exponent ends all open styles. Inside the bold part ╬b is therefore
// written again behind the exponent, or " fett" would come out plain; the exponents outside it
// need nothing.
TEST_F(TextBlockTest, SquaresAndCubesBecomeExponentsAndReopenTheStyles) {
  CapturedList list;
  Print_Text_Block(list.file(), "%s", "A = 12 cm² ╬bW = 3 cm· fett╬r m²"_cp);
  EXPECT_EQ(Text_Lines(list.Text()),
            " A = 12 cm╬/2╬r ╬bW = 3 cm╬/3╬r╬b fett╬r m╬/2╬r\n"_cp)
      << Visible_Text(list.Text());
  const std::string text = list.Text();
  // The end record is 20 characters long, so finding it at size - 20 means that nothing follows
  // it.
  EXPECT_EQ(text.rfind("#END_OF_TEXT\n0x0\n-1\n"), text.size() - 20);  // the block is closed
}

// Positions count bytes in the code page, where ╬ is one byte. The bold command fills bytes 1 and
// 2, so it is not yet complete before position 2, is open at 5 and is closed at 12. The index has
// no end sign and stays open to the end of the text, also for a position beyond it.
TEST(MarkupTests, OpenStylesBeforeAPosition) {
  const char* text = "a╬bfett╬r ╬\\Ed b"_cp;
  struct Case {
    const char* command;
    int position;
    int open;
  } cases[] = {
      {"╬b"_cp, 5, 1}, {"╬b"_cp, 2, 0}, {"╬b"_cp, 12, 0}, {"╬\\"_cp, 16, 1},
      {"╬\\"_cp, 100, 1}, {"╬/"_cp, 16, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Is_Markup_Open(text, c.command, c.position), c.open) << c.position;
  EXPECT_EQ(Is_Bold_Open(text, 5), 1);
  EXPECT_EQ(Is_Index_Open(text, 16), 1);
  EXPECT_EQ(Is_Markup_Open(nullptr, "╬b"_cp, 3), 0);
}

TEST(RelationChecks, ComparisonSignsAtTheDecimals) {
  EXPECT_EQ(Compare_Char_Rounded(1.004, 1.0, 2), '=');
  EXPECT_EQ(Compare_Char_Rounded(1.006, 1.0, 2), '>');
  EXPECT_EQ(Compare_Char_Tolerant(0.98, 1.0, 2, 0.05), 0xF7);
  EXPECT_EQ(Compare_Char_Tolerant(0.98, 1.0, 2, 0.01), '<');
  EXPECT_EQ(Compare_Char_Tolerant(1.02, 1.0, 2, 0.05), '>');
  struct Case {
    const char* relation;
    double value;
    int holds;
  } cases[] = {{"<=", 1.004, 1}, {"=<", 1.006, 0}, {">=", 0.996, 1}, {"=>", 0.994, 0},
               {"<", 0.996, 0}, {"<", 0.99, 1}, {">", 1.01, 1}, {"==", 1.0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Relation_Holds(c.value, c.relation, 1.0, 2), c.holds) << c.relation << c.value;
}

// The fifth argument chooses the consequence. With 3 it follows only a value below the limit and
// names the limit, with 2 it follows a value above the limit and names the value, and 0 adds none.
TEST(RelationChecks, ComparisonTextsWithTheirConsequence) {
  EXPECT_STREQ(Format_Comparison_Text(0.98, 1.0, 2, 0.05, 0, nullptr, "kN"),
               "0.98 kN \xF7 1.00 kN");
  EXPECT_STREQ(Format_Comparison_Text(0.5, 1.0, 2, 0.0, 3, "F", "kN"),
               "0.50 kN < 1.00 kN  ê F = 1.00 kN"_cp);
  EXPECT_STREQ(Format_Comparison_Text(2.0, 1.0, 1, 0.0, 2, "F", nullptr), "2.0 > 1.0  ê F = 2.0 "_cp);
  EXPECT_STREQ(Format_Comparison_Text(2.0, 1.0, 1, 0.0, 3, "F", nullptr), "2.0 > 1.0");
  char output[kRelationTextSize];
  // The consequence appears only when the relation fails, and it then sets the quantity to the
  // limit. The caller provides the buffer, which needs kRelationTextSize characters.
  EXPECT_STREQ(Format_Relation_Check("b/t", 12.5, "<=", 10.0, 1, output),
               "12.5 > 10.0  ê  b/t = 10.0"_cp);
  EXPECT_STREQ(Format_Relation_Check("b/t", 9.0, "<=", 10.0, 1, output), "9.0 < 10.0");
}

// The result is decided on the rounded values, so 1.004 passes "<= 1.0" and is printed as an
// equality. A failed check is set bold and gets "!!" in the margin; null texts are left out.
TEST(RelationChecks, RelationLinesAndTheirMark) {
  {
    CapturedList list;
    EXPECT_EQ(Print_Relation_Check(list.file(), "╬uNachweis:╬r"_cp, 1.004, "<=", 1.0, 2,
                                   "(Ausnutzung)", "ok", "nicht ok"),
              1);
    EXPECT_EQ(Text_Lines(list.Text()), " ╬uNachweis:╬r 1.00 = 1.00╬r (Ausnutzung) ok\n"_cp)
        << Visible_Text(list.Text());
  }
  {
    CapturedList list;
    EXPECT_EQ(Print_Relation_Check(list.file(), nullptr, 1.2, "<=", 1.0, 2, nullptr, nullptr,
                                   "nicht ok"),
              0);
    EXPECT_EQ(Text_Lines(list.Text()), "  ╬b1.20 > 1.00╬r  ╬bnicht ok\n ╬b!!\n"_cp)
        << Visible_Text(list.Text());
    EXPECT_NE(list.Text().find("#LAYOUT MARGINS_CM 1 17 0\n"), std::string::npos);
  }
  // Without a print list nothing can be written, but the result is still worked out and returned.
  EXPECT_EQ(Print_Relation_Check(nullptr, "", 0.5, "<", 1.0, 2, "", "", ""), 1);
}

}  // namespace

namespace {

TEST_F(TextBlockTest, VersionLineAtTheRightEdge) {
  testing_support::TempDir exec;
  std::filesystem::create_directory(exec.file("Details"));
  std::FILE* version = std::fopen(exec.file("Details/VERSION").c_str(), "w");
  std::fputs("Details 2026.31\n<07\n", version);
  std::fclose(version);
  const char* old = std::getenv("EXEC");
  // Copied before setenv, which may invalidate the text that getenv returned. Afterwards the old
  // pointer only tells whether the variable was set at all, so an unset one is removed again and
  // not left empty.
  const std::string saved = old ? old : "";
  setenv("EXEC", exec.path().c_str(), 1);
  CapturedList list;
  Print_Version_Line(list.file(), "Details");
  Print_Version_Line(list.file(), "stahl");
  if (old) setenv("EXEC", saved.c_str(), 1); else unsetenv("EXEC");
  const std::string text = list.Text();
  // 15 characters: the margin moves to 0 - 15 x 0.13333 + 17 + 1 cm and back to 0.
  EXPECT_NE(text.find("#LAYOUT MARGINS_CM 1 16 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" Details 2026.07\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" STAHL Version: ???\n"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 25), "#LAYOUT MARGINS_CM 1 0 0\n");
}

// Each call opens and closes a paragraph of its own. For the mark the position goes back up by one
// line and the margin out to 17 cm, so that "!!" stands beside the text; the margin must return to
// 0, or the texts after it would be shifted as well.
TEST_F(TextBlockTest, MarkedTabbedAndLargeTexts) {
  CapturedList list;
  Print_Text_Block_Marked(list.file(), "Grenzwert überschritten"_cp, 0);
  Print_Tabbed_Text(list.file(), 12.0, "a╬tb"_cp);
  Print_Large_Text(list.file(), "Titel %d", 3);
  EXPECT_EQ(list.Text(),
            "#LAYOUT RESERVE_CM 0.76\n"
            "\n#SHOWPARA\n0x0\n7\n-1\n Grenzwert überschritten\n#END_OF_TEXT\n0x0\n-1\n"
            "#LAYOUT Y_POSITION_CM 1 -0.38\n#LAYOUT MARGINS_CM 1 17 0\n"
            "\n#SHOWPARA\n0x0\n7\n-1\n ╬b!!\n#END_OF_TEXT\n0x0\n-1\n"
            "#LAYOUT MARGINS_CM 1 0 0\n"
            "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 12\n-1\n a╬tb\n#END_OF_TEXT\n0x0\n-1\n"
            "\n#SHOWPARA\n0x0\n5\n-1\n Titel 3\n#END_OF_TEXT\n0x0\n-1\n"_cp)
      << Visible_Text(list.Text());
}

}  // namespace
