// The reader on print lists from outside: what the writers produce, and what is cut off or broken.
#include "viewer/print_list_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "viewer/markup_text.h"
#include "viewer/tests/print_list_fixture.h"

namespace {

using print_list_view::ItemKind;
using print_list_view::Parse_Print_List;
using print_list_view::PrintListDocument;

TEST(PrintListReader, ReadsWhatTheWritersProduce) {
  PrintListDocument d;
  std::string error;
  ASSERT_TRUE(Parse_Print_List(viewer_test::Fixture_List(2, true), &d, &error)) << error;
  int tables = 0, graphics = 0, bookmarks = 0, reserves = 0;
  std::string symbols;
  for (const auto& item : d.items) {
    if (item.kind == ItemKind::kTable) ++tables;
    if (item.kind == ItemKind::kGraphic) {
      ++graphics;
      for (const auto& s : item.graphic.symbols) symbols += s;
    }
    if (item.kind == ItemKind::kLayout && item.name == "BOOKMARK") ++bookmarks;
    if (item.kind == ItemKind::kLayout && item.name == "RESERVE_CM") ++reserves;
  }
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(graphics, 2);
  EXPECT_EQ(symbols, "VORZEICH.ocm");
  EXPECT_EQ(bookmarks, 5);  // three headings, the group closed by the second level-1 one, the end
  EXPECT_EQ(reserves, 4);
}

TEST(PrintListReader, TabStopsAndSpacingOfTheHeads) {
  PrintListDocument d;
  std::string error;
  ASSERT_TRUE(Parse_Print_List("\n#SHOWPARA\n0x50\n7\n2 0.3\n0x0 2\n2 20\n1 4.5\n-1\n a\n"
                               "#END_OF_TEXT\n0x1004\n2 0.38\n0x40\n4\n0x2\n2 3\n-1\n b\n"
                               "#END_OF_TEXT\n0x0\n-1\n",
                               &d, &error))
      << error;
  ASSERT_EQ(d.items.size(), 6u);
  const auto& first = d.items[0].format;
  EXPECT_EQ(first.style, 7);
  EXPECT_DOUBLE_EQ(first.space_before, 0.3);
  ASSERT_EQ(first.tabs.size(), 2u);
  EXPECT_EQ(first.tabs[1].unit, 1);
  EXPECT_DOUBLE_EQ(first.tabs[1].position, 4.5);
  EXPECT_EQ(d.items[1].text, "a");
  EXPECT_DOUBLE_EQ(d.items[2].space, 0.38);
  EXPECT_DOUBLE_EQ(d.items[3].format.tab_step, 3.0);
}

// A number of a drawing record is the nearest double to its digits, as strtod reads it, in
// every form the writers or a hand may give it: fixed forms of every precision, exponent forms,
// a leading point or a trailing one, a sign, hexadecimal; a number below the normal range is no
// number, as before.
TEST(PrintListReader, NumbersAreReadAsStrtodReadsThem) {
  std::mt19937_64 random(20261229);
  std::vector<std::string> tokens = {"0",   "-0",     "1.",     ".5",      "-.25",  "+3",
                                     "1E2", "2.5e-3", "0x1p-3", "0X1.8P1", "007.50", "999.9999995",
                                     "1e-300", "4.9406564584124654e-300"};
  for (int i = 0; i < 2000; ++i) {
    const double value = (static_cast<double>(random() % 2000000000) - 1e9) /
                         std::pow(10.0, static_cast<double>(random() % 10));
    char text[64];
    std::snprintf(text, sizeof text, i % 3 == 0 ? "%lf" : i % 3 == 1 ? "%.17g" : "%.3e", value);
    tokens.push_back(text);
  }
  // A graphic block of one line record whose first number is the token.
  const auto block = [](const std::string& token) {
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 " + token + " 0 1 1\n -1\n";
  };
  for (const std::string& token : tokens) {
    const double expected = std::strtod(token.c_str(), nullptr);
    if (std::fabs(expected) > 1000.0) continue;  // beyond the page
    PrintListDocument d;
    std::string error;
    ASSERT_TRUE(Parse_Print_List(block(token), &d, &error)) << token << ": " << error;
    ASSERT_EQ(d.items.size(), 1u);
    ASSERT_EQ(d.items[0].graphic.records.size(), 1u);
    const double read = d.items[0].graphic.records[0].values[0];
    ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << token << " read as " << read;
  }
  for (const char* token : {"1e-310", "-2e-320", "1e-400", "1.5x", "--1", "."}) {
    PrintListDocument d;
    std::string error;
    EXPECT_FALSE(Parse_Print_List(block(token), &d, &error)) << token;
    EXPECT_NE(error.find("keine Zahl"), std::string::npos) << token << ": " << error;
  }
}

TEST(PrintListReader, BrokenListsGiveTheLineOfTheFault) {
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"\n#SHOWPARA\n0x0\n4\n-1\n Text\n", "Zeile 6: Druckliste endet vorzeitig in einem Absatz"},
      {"\n#SHOWPARA\n0x0\n4\n", "Zeile 4"},
      {"\n#SHOWPARA\nxyz\n4\n-1\n", "Zeile 3: keine ganze Zahl: xyz"},
      {"\n#SHOWPARA\n0x40\n4\n0x0 500\n-1\n", "Zeile 5: Anzahl der Tabulatoren falsch"},
      {"#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Zeile\n", "Zeile 4"},
      {"#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n#SHOWPARA\n", "Zeile 4: Tabelle ohne Ende"},
      {"\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 1e300 0 5\n-1\n", "Zeile 7: keine Zahl"},
      {"\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 5e10 0 5\n-1\n", "Zeile 7: Wert außerhalb der Seite"},
      {"\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 nan 0 5\n-1\n", "Zeile 7: keine Zahl"},
      {"#LAYOUT BOOKMARK 0 40 kurz\n", "Zeile 1: Lesezeichen zu kurz"},
      // Numbers beyond the range of int where the list means a whole number.
      {"\n#SHOWPARA\n0x0\n5e10\n-1\n", "Zeile 4: keine ganze Zahl: 50000000000"},
      {"#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 -5e10\n", "Zeile 3: keine ganze Zahl"},
      {"\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n215050729822 3.0\n7 0 3 1\n-1\n",
       "Zeile 6: keine ganze Zahl"},
      {"#LAYOUT RESERVE_CM drei\n", "Zeile 1: keine Zahl: drei"},
      // Graphic records.
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 0 0 1 1\n 99 1 2\n -1\n",
       "Zeile 7: unbekannter Grafiksatz 99"},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 18 3 0 0 1 1\n -1\n",
       "Zeile 7: Grafiksatz 18 unvollständig"},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 18 -2\n -1\n", "Zeile 6: Anzahl -2 in Grafiksatz 18"},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 38 10001 0.1\n -1\n",
       "Zeile 6: Anzahl 10001 in Grafiksatz 38"},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 0 0 inf 1\n -1\n", "Zeile 6: keine Zahl: inf"},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 2 1 1 \xAE" "ohne Ende\n -1\n",
       "Zeile 6: Grafiksatz 2 unvollständig"},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 0 0 1\n#SHOWPARA\n",
       "Zeile 7: Grafiksatz 1 unvollständig"},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 30\n#SHOWPARA\n", "Zeile 7: Grafik ohne Ende"},
      {"#SHOWGRAFIC\n 1 0 0\n", "Zeile 2: Druckliste endet vorzeitig in einer Grafik"},
      {"\x89PNG\r\n\x1a\n", "Zeile 1: unerwartete Zeile"},
  };
  for (const Case& c : cases) {
    PrintListDocument d;
    std::string error;
    EXPECT_FALSE(Parse_Print_List(c.text, &d, &error)) << c.text;
    EXPECT_NE(Cp850_To_Utf8(error).find(c.reason), std::string::npos)
        << c.text << " gave " << Cp850_To_Utf8(error);
  }
}

// Every cut of a complete print list and random damage are read without a crash; a cut inside
// a block is an error.
TEST(PrintListReader, CutAndDamagedListsNeverCrash) {
  const std::string whole = viewer_test::Fixture_List(2, true);
  PrintListDocument d;
  std::string error;
  for (std::size_t cut = 0; cut < whole.size(); cut += 7) Parse_Print_List(whole.substr(0, cut), &d, &error);
  EXPECT_FALSE(Parse_Print_List(whole.substr(0, whole.find("#END_OF_TEXT")), &d, &error));
  std::mt19937 random(17);
  for (int round = 0; round < 300; ++round) {
    std::string damaged = whole;
    for (int k = 0; k < 5; ++k)
      damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
    Parse_Print_List(damaged, &d, &error);
  }
}

TEST(MarkupText, CommandsPrintNothingAndSymbolBytesPrintTheirSigns) {
  struct Case {
    const char* cp850;
    const char* printed;
  } cases[] = {
      {"└╬\\M0╬r = 1.1"_cp, "γM0 = 1.1"},
      {"╬{C 1 230 0 0}╬Hnicht ok !!╬r╬{C 768}"_cp, "nicht ok !!"},
      {"a╬tb ╬@1. c"_cp, "a b 1. c"},
      {"\xF3\xF2\xF7\xEC\x8C\x88", "≤≥≈∞⌀⇒"},
      {"╬{╬L 0 -1 -1 1.000000 1.000000 }x"_cp, "x"},
      {"offen ╬{C 1 2"_cp, "offen "},  // a command cut off at the end prints nothing
      {"Ende╬"_cp, "Ende"},
  };
  for (const Case& c : cases) EXPECT_EQ(print_list_view::Plain_Text(c.cp850), c.printed) << c.printed;
}

TEST(MarkupText, ColoursAndScriptsAsTheMarkupSwitchesThem) {
  print_list_view::MarkupState state;
  const auto glyphs = print_list_view::Read_Markup_Line(
      "╬{C 1 40 140 255}o╬{C 768}cm╬/2╬r╬{C 1 165 75 165}v"_cp, state);
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[0].style.colour, 0x288CFFu);
  EXPECT_EQ(glyphs[1].style.colour, 0u);
  EXPECT_EQ(glyphs[3].style.script, 1);
  EXPECT_EQ(glyphs[4].style.script, 0);
  EXPECT_EQ(glyphs[4].style.colour, 0xA54BA5u);
  EXPECT_EQ(state.style.colour, 0xA54BA5u);  // carries over to the next line of the block
}

// Read line by line as a block's lines are: the glyphs of each line with their styles.
std::vector<std::vector<print_list_view::Glyph>> Read_Lines(const std::vector<const char*>& lines) {
  print_list_view::MarkupState state;
  std::vector<std::vector<print_list_view::Glyph>> out;
  for (const char* line : lines) out.push_back(print_list_view::Read_Markup_Line(line, state));
  return out;
}

TEST(MarkupText, AStyleAnIndexAndAnExponentEndWithTheirLine) {
  // Each line leaves something open at its end: the next line starts plain (the colour alone
  // runs on until it is switched off).
  struct Case {
    const char* open;
    const char* next;
  } cases[] = {
      {"╬H╬_Verfahren der wirksamen Querschnittsfläche"_cp, "EC 3-Konvention, Druckspannungen positiv"},
      {"╬HBeanspruchbarkeit von Querschnitten └╬\\M0"_cp, "Stahlgüte S355"_cp},
      {"╬Sschräg"_cp, "gerade"},
      {"╬sschräg ╬uunterstrichen"_cp, "gerade"},
      {"Querschnittswerte: A = 197.60 cm╬/2"_cp, "z"},
      {"╬{C 1 230 0 0}╬Hnicht"_cp, "ok !!╬r╬{C 768}"_cp},
  };
  for (const Case& c : cases) {
    const auto lines = Read_Lines({c.open, c.next});
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_FALSE(lines[1].empty());
    EXPECT_TRUE(lines[0].back().style.bold || lines[0].back().style.italic ||
                lines[0].back().style.underline || lines[0].back().style.script != 0)
        << c.open;
    for (const print_list_view::Glyph& g : lines[1]) {
      EXPECT_FALSE(g.style.bold || g.style.italic || g.style.underline) << c.open;
      EXPECT_EQ(g.style.script, 0) << c.open;
      EXPECT_EQ(g.style.colour, lines[0].back().style.colour) << c.open;
    }
  }
}

TEST(MarkupText, TheTwoLineHeadingOfAPartialFactorTableIsBoldOnBothLines) {
  // The heading repeats its style on its second line; the head row after it is plain.
  const auto lines = Read_Lines({" ╬HTeilsicherheitsfaktoren für Einwirkungen"_cp,
                                 "  ╬Hder ständigen und vorübergehenden Bemessungssituation"_cp,
                                 " Einwirkungsart"});
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    for (const print_list_view::Glyph& g : lines[i]) {
      if (g.utf8 == " ") continue;
      EXPECT_TRUE(g.style.bold) << "line " << i << ": " << g.utf8;
    }
  }
  for (const print_list_view::Glyph& g : lines[2]) EXPECT_FALSE(g.style.bold) << g.utf8;
}

}  // namespace
