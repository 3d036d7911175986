// The check of printed formulas on lines as the program prints them: results that follow from
// their operands pass, those that do not are found, operands that are not printed leave the
// formula unjudged; the same for the fatigue tables, the verdicts "⇒ U", the largest
// utilisations, the class limits of EN 1993-1-1 Table 5.2 and the end result.
#include "tools/printed_formulas/printed_formulas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/codepage.h"

namespace {

using printed_formulas::Check_Lines;
using printed_formulas::Kind;
using printed_formulas::Line;
using printed_formulas::Report;

Report Check(const std::vector<std::string>& utf8, std::vector<double> indents = {}) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < utf8.size(); ++i)
    lines.push_back({Utf8_To_Cp850(utf8[i]), i < indents.size() ? indents[i] : 0.0,
                     static_cast<int>(i + 1)});
  return Check_Lines(lines);
}

std::string Found(const Report& r) {
  std::string found;
  for (const auto& d : r.differences) found += printed_formulas::Describe(d) + "\n";
  return found;
}

// A table of lines with the values they judge of one kind and the differences found.
struct KindCase {
  const char* what;
  std::vector<std::string> lines;
  int judged, differences;
};

void Expect_Kind(Kind kind, const std::vector<KindCase>& cases) {
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Report r = Check(c.lines);
    EXPECT_EQ(r.Count(kind), c.judged) << Found(r);
    EXPECT_EQ(r.differences.size(), static_cast<std::size_t>(c.differences)) << Found(r);
  }
}

// The tables of the fatigue check of wheels on the bottom flange (F162_01 as an underslung
// crane's runway, point 7), with one value planted.
std::vector<std::string> Bottom_Flange(const std::string& planted) {
  std::vector<std::string> lines = {
      "Schadensäquivalenzfaktoren für Kranklasse S2: ┼╬\\╠╬r = 0.315, ┼╬\\Í╬r = 0.500,  Kranklasse S3: ┼╬\\╠+╬r = 0.397, ┼╬\\Í+╬r = 0.575",
      "╠╬\\ux,Ed╬r(0) = 32.1 N/mm²,  ╠╬\\ux,Ed╬r(1) = 352.9 N/mm²,  ╠╬\\ux,Ed╬r(2) = 294.3 N/mm²",
      "╠╬\\uy,Ed╬r(0) = 851.0 N/mm²,  ╠╬\\uy,Ed╬r(1) = 851.0 N/mm²,  ╠╬\\uy,Ed╬r(2) = 851.0 N/mm²",
      "╬Sú╠╬\\x,Ed╬r╬S = ú╠╬\\x╬r╬S + ╠╬\\ux╬r╬S,  úÍ╬\\Ed╬r╬S = úÍ,  ú╠╬\\y,Ed╬r╬S = |╠╬\\uy╬r|",
      "╬t7:╬ty╬\\f╬r = -32.5 mm, z╬\\f╬r = 371.0 mm╬tLk╬t1:╬t╠╬\\x╬r = 39.2 N/mm²",
      "╬t╬t╬t╬t2:╬t╠╬\\x╬r = -7.8 N/mm²",
      "╬t╬t╬t╬t╬tú╠╬\\x,Ed╬r = 79.2 N/mm²╬tú╠╬\\y,Ed╬r = 851.0 N/mm²",
      "╬tam Unterflansch: ╠╬\\ux╬r = ╠╬\\ux,Ed╬r(0) = 32.1 N/mm²,  ╠╬\\uy╬r = ╠╬\\uy,Ed╬r(0) = 851.0 N/mm²",
      "╬Sú╠╬\\x,f╬r╬S = ú╠╬\\x,Ed╬r╬/.╬r╬S┼╬\\╠╬r╬S,  úÍ╬\\f╬r╬S = úÍ╬\\Ed╬r╬/.╬r╬S┼╬\\Í╬r╬S,  ú╠╬\\y,f╬r╬S = ú╠╬\\y,Ed╬r╬/.╬r╬S┼╬\\╠+╬r╬S",
      "╬t7:╬ty╬\\f╬r = -32.5 mm, z╬\\f╬r = 371.0 mm╬t(┼╬\\╠y+╬r)╬tú╠╬\\x,f╬r = 24.9 N/mm²╬tú╠╬\\y,f╬r = 337.9 N/mm²"};
  if (planted == "89.2") lines[6].replace(lines[6].find("79.2"), 4, planted);
  if (planted == "357.9") lines[9].replace(lines[9].find("337.9"), 5, planted);
  if (planted == "42.1") lines[7].replace(lines[7].find("32.1"), 4, planted);
  return lines;
}

TEST(PrintedFormulas, ResultsRecomputedFromTheirPrintedOperands) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int checked, differences;
  };
  const Case cases[] = {
      {"operands after the result, a root and the multiplication dot",
       {"bezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\c╬r = (║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = 0.713,  "
        "║╬\\ult╬r = 2.162,  ║╬\\cr╬r = 4.248"},
       1, 0},
      {"EN 1993-1-5 4.4(2) with ψ and a cut at 1",
       {"Abminderungsfaktor ╦ = (┼╬\\p╬r-0.055╬/.╬r(3+Ê))/┼╬\\p╬r² = 0.966 ¾ 1  für ┼╬\\p╬r > "
        "0.5 + (0.085-0.055╬/.╬rÊ)╬/1/2╬r = 0.753,  Ê = 0.382,  ┼╬\\p╬r = 0.792"},
       2, 0},
      {"the same with ψ = 0 printed: ρ 1.000 is not what ψ 0.382 gives",
       {"┼╬\\p╬r = 0.792,  Ê = 0.382",
        "Abminderungsfaktor ╦ = (┼╬\\p╬r-0.055╬/.╬r(3+Ê))/┼╬\\p╬r² = 1.000 ¾ 1"},
       1, 1},
      {"units: cm², N/mm² and kN",
       {"A = 149.08 cm²,  f╬\\y╬r = 235.0 N/mm²,  └╬\\M0╬r = 1.00",
        "N╬\\Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = 3503.4 kN"},
       1, 0},
      {"cm⁴, mm and cm³ with max",
       {"W╬\\el╬r = I╬\\y╬r/max(z╬\\s╬r, h-z╬\\s╬r) = 1677.7 cm·,  I╬\\y╬r = 25165.90 cm╬/4╬r,  "
        "z╬\\s╬r = 150.0 mm,  h = 300.0 mm"},
       1, 0},
      {"a wrong section modulus",
       {"W╬\\el╬r = I╬\\y╬r/max(z╬\\s╬r, h-z╬\\s╬r) = 1777.7 cm·,  I╬\\y╬r = 25165.90 cm╬/4╬r,  "
        "z╬\\s╬r = 150.0 mm,  h = 300.0 mm"},
       1, 1},
      {"a term of printed numbers keeps their rounding",
       {"Nachweis: ((╠╬\\Ed╬r/╠╬\\Rd╬r)² + (Í╬\\Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = 0.252╬/1/2╬r = 0.502"},
       1, 0},
      {"magnitudes, and the cube of the print font",
       {"╠╬\\x╬r = -41.3 N/mm²,  t = 10.0 mm",
        "|╠╬\\x╬r|/t· = 0.0413 N/mm²"},
       1, 0},
      {"an operand not printed leaves the formula unjudged",
       {"╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = 235.0 N/mm²"}, 0, 0},
      {"numbers in brackets after the value are operands of their own",
       {"b = 400.0 mm,  ╦ = 0.847",
        "wirksame Breite b╬\\c,eff╬r = ╦╬/.╬rb = 338.9 mm (b╬\\e1╬r = 169.5 mm, b╬\\e2╬r = 169.4 mm)",
        "b╬\\e1╬r + b╬\\e2╬r = 338.9 mm"},
       2, 0},
      {"a value the line concludes with after its ⇒ is the one the formula takes",
       {"╦╬\\z╬r = 0.564,  ╝╬\\c╬r = 0.412,  ╠╬\\cr,p╬r = 479.5 N/mm²,  ╠╬\\cr,c╬r = 165.8 N/mm²",
        "╦╬\\c╬r = (╦╬\\z╬r-╝╬\\c╬r)╬/.╬rÐ╬/.╬r(2-Ð) + ╝╬\\c╬r = 0.564  mit  "
        "Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = 1.892 > 1  ê  Ð = 1"},
       2, 0},
      // The tables of the fatigue check: the range of a point from the σ_x of its combinations,
      // the equivalent ranges with λ (λ_τ+ where the row's mark names τ), in the table of the
      // verdicts as well.
      {"fatigue tables that follow from their rows",
       {"Schadensäquivalenzfaktoren: ┼╬\\╠╬r = 0.315, ┼╬\\Í╬r = 0.500,  ┼╬\\╠+╬r = 0.397, ┼╬\\Í+╬r = 0.575",
        "╬Sú╠╬\\x,Ed╬r╬S = ╠╬\\x,max╬r╬S-╠╬\\x,min╬r╬S,  úÍ╬\\Ed╬r╬S = Í╬\\xz,max╬r╬S-Í╬\\xz,min╬r╬S + 2╬/.╬r╬SÍ╬\\o╬r╬S",
        "╬t5:╬ty╬\\f╬r = -5.5 mm, z╬\\f╬r = 46.0 mm╬tLk╬t1:╬t╠╬\\x╬r = -33.2 N/mm²╬tÍ╬\\xz╬r = 0.0 N/mm²",
        "╬t╬t╬t╬t2:╬t╠╬\\x╬r = 6.6 N/mm²╬tÍ╬\\xz╬r = 0.0 N/mm²",
        "╬t╬t╬t╬t╬tú╠╬\\x,Ed╬r = 39.8 N/mm²╬túÍ╬\\Ed╬r = 18.0 N/mm²",
        "╬Sú╠╬\\x,f╬r╬S = ú╠╬\\x,Ed╬r╬/.╬r╬S┼╬\\╠╬r╬S,  úÍ╬\\f╬r╬S = úÍ╬\\Ed╬r╬/.╬r╬S┼╬\\Í╬r╬S",
        "╬t5:╬ty╬\\f╬r = -5.5 mm, z╬\\f╬r = 46.0 mm╬t(┼╬\\Í+╬r)╬tú╠╬\\x,f╬r = 12.5 N/mm²╬túÍ╬\\f╬r = 10.3 N/mm²",
        "╬t5: ╬ty = -5.5 mm, z = 46.0 mm╬tú╠╬\\x,f╬r = 12.5 N/mm²",
        "╬t╬t╬túÍ╬\\f╬r = 10.3 N/mm²"},
       5, 0},
      {"a wrong σ_x of a combination and a wrong equivalent range",
       {"Schadensäquivalenzfaktoren: ┼╬\\╠╬r = 0.315, ┼╬\\Í╬r = 0.500,  ┼╬\\╠+╬r = 0.397, ┼╬\\Í+╬r = 0.575",
        "╬Sú╠╬\\x,Ed╬r╬S = ╠╬\\x,max╬r╬S-╠╬\\x,min╬r╬S,  úÍ╬\\Ed╬r╬S = Í╬\\xz,max╬r╬S-Í╬\\xz,min╬r╬S + 2╬/.╬r╬SÍ╬\\o╬r╬S",
        "╬t5:╬ty╬\\f╬r = -5.5 mm, z╬\\f╬r = 46.0 mm╬tLk╬t1:╬t╠╬\\x╬r = -43.2 N/mm²╬tÍ╬\\xz╬r = 0.0 N/mm²",
        "╬t╬t╬t╬t2:╬t╠╬\\x╬r = 6.6 N/mm²╬tÍ╬\\xz╬r = 0.0 N/mm²",
        "╬t╬t╬t╬t╬tú╠╬\\x,Ed╬r = 39.8 N/mm²╬túÍ╬\\Ed╬r = 18.0 N/mm²",
        "╬Sú╠╬\\x,f╬r╬S = ú╠╬\\x,Ed╬r╬/.╬r╬S┼╬\\╠╬r╬S,  úÍ╬\\f╬r╬S = úÍ╬\\Ed╬r╬/.╬r╬S┼╬\\Í╬r╬S",
        "╬t5:╬ty╬\\f╬r = -5.5 mm, z╬\\f╬r = 46.0 mm╬t(┼╬\\Í+╬r)╬tú╠╬\\x,f╬r = 12.5 N/mm²╬túÍ╬\\f╬r = 12.3 N/mm²"},
       3, 2},
      // The wheels on the bottom flange: Δσ_x,Ed = Δσ_x + σ_ux of the flange point the point's
      // line names (47.0 + 32.1), Δσ_y,Ed = |σ_uy|, Δσ_y,f = 851.0·0.397 = 337.8 .. 337.9; the
      // named σ_ux as printed before. Planted wrong: Δσ_x,Ed 79.2 -> 89.2, Δσ_y,f 337.9 ->
      // 357.9, σ_ux 32.1 -> 42.1.
      {"the fatigue tables of wheels on the bottom flange", Bottom_Flange(""), 6, 0},
      {"the same with Δσ_x,Ed 89.2", Bottom_Flange("89.2"), 6, 2},
      {"the same with Δσ_y,f 357.9", Bottom_Flange("357.9"), 6, 1},
      {"the same with the flange point's σ_ux 42.1", Bottom_Flange("42.1"), 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Report r = Check(c.lines);
    std::string found;
    for (const auto& d : r.differences) found += printed_formulas::Describe(d) + "\n";
    EXPECT_EQ(r.checked, c.checked) << found;
    EXPECT_EQ(r.differences.size(), static_cast<std::size_t>(c.differences)) << found;
  }
}

// An operand is searched back through the formula's own block with the blocks inside it, and
// then through the lines of the blocks around it, not inside an earlier block nor before the
// section's numbered heading.
TEST(PrintedFormulas, OperandsAreTakenFromTheBlocksAround) {
  const std::vector<std::string> lines = {
      "┼╬\\p╬r = 0.500",  // the section before
      "╬@2.1. Lk 1",
      "Einzelfeld 1:",
      "┼╬\\p╬r = 0.800",
      "Plattenbeulen:",
      "╦ = 0.9",
      "Schubbeulen:",
      "╝╬\\w╬r = 0.83/┼╬\\p╬r = 1.038",
      "x = ╦╬/.╬rb = 90.0 mm,  b = 100.0 mm",
      "╠╬\\Rd╬r = ╦╬/.╬rb = 90.0 mm,  b = 100.0 mm",
  };
  const Report r = Check(lines, {0, 0, 0.3, 0.6, 0.6, 0.9, 0.6, 0.9, 0.9, 0.6});
  // χ_w from λ_p = 0.8 of its subpanel; ρ of the block before not for the shear block, but for
  // the resistance of the subpanel that holds both.
  EXPECT_EQ(r.checked, 2);
  EXPECT_EQ(r.unresolved, 1);
  EXPECT_TRUE(r.differences.empty());

  const Report fresh = Check({"╦ = 0.9", "╬@3. Endergebnis", "╠╬\\Rd╬r = ╦╬/.╬rb = 90.0 mm,  b = 100.0 mm"});
  EXPECT_EQ(fresh.checked, 0);
  EXPECT_EQ(fresh.unresolved, 1);
}

// Within one load combination's part a force or moment keeps its sign: the heading's N_Ed of the
// input's convention and a line of the other convention below it conflict; the next
// combination, a value of 0 and a line outside every combination start afresh.
TEST(PrintedFormulas, AForceKeepsItsSignWithinACombination) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::size_t conflicts;
  } cases[] = {
      {"the heading's N_Ed and its opposite below",
       {"╬@2.1. Lk 1: N╬\\Ed╬r = -1000.0 kN, M╬\\y,Ed╬r = 1500.0 kNm",
        "╬_Effektive Querschnittsfläche╬r für N╬\\Ed╬r = 1000.0 kN, M╬\\Ed╬r = 0"},
       1},
      {"M_Ed with both signs, a prime its own symbol",
       {"╬@2.1. Lk 1: Volllast", "  mit N╬\\Ed╬r = 800.0 kN,  M╬\\Ed╬r = -1200.0 kNm",
        "M╬\\Ed╬r' = 5.0 kNm", "M╬\\Ed╬r = 1200.00 kNm < M╬\\f,Rd╬r = 1533.98 kNm:"},
       1},
      {"each combination its own part, in a subsection too",
       {"╬@2.1. Lk 1", "N╬\\Ed╬r = -800.0 kN", "╬@2.1.1. Einzelfeld", "N╬\\Ed╬r = -10.0 kN",
        "╬@2.2. Lk 2", "N╬\\Ed╬r = 600.0 kN"},
       0},
      {"a subsection of the combination keeps its part",
       {"╬@2.1. Lk 1", "N╬\\Ed╬r = -800.0 kN", "╬@2.1.1. Einzelfeld", "N╬\\Ed╬r = 10.0 kN"},
       1},
      {"outside every combination: the list of the input",
       {"╬@1. Eingabeprotokoll", "Lk 1: N╬\\Ed╬r = -800.0 kN", "Lk 2: N╬\\Ed╬r = 600.0 kN",
        "╬@2. Beulnachweise", "╬@2.1. Lk 1", "N╬\\Ed╬r = -800.0 kN", "╬@3. Endergebnis",
        "N╬\\Ed╬r = 800.0 kN"},
       0},
      {"stresses and resistances are no forces",
       {"╬@2.1. Lk 1", "╠╬\\x╬r = -41.3 N/mm²", "╠╬\\x╬r = 41.3 N/mm²", "N╬\\Rd╬r = 3503.4 kN"},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Report r = Check(c.lines);
    std::string found;
    for (const auto& conflict : r.sign_conflicts) found += printed_formulas::Describe(conflict) + "\n";
    EXPECT_EQ(r.sign_conflicts.size(), c.conflicts) << found;
  }
}

// A value at a numbered point is a symbol of its own: σ_x,Ed(0) is not σ_x,Ed(1).
TEST(PrintedFormulas, ValuesAtNumberedPointsAreSymbolsOfTheirOwn) {
  const std::vector<std::string> defined = {
      "╠╬\\ux,Ed╬r(0) = 8.1 N/mm²,  ╠╬\\ux,Ed╬r(1) = 88.7 N/mm²",
      "(0) Spannungen ╠╬\\x,Ed╬r(0) = 47.7 N/mm²,  Í╬\\Ed╬r(0) = 34.7 N/mm²"};
  const struct {
    const char* line;
    int differences;
  } cases[] = {
      {"Überlagerung ╠╬\\x╬r = ╠╬\\x,Ed╬r(0)+╠╬\\ux,Ed╬r(0) = 55.8 N/mm²,  Í = Í╬\\Ed╬r(0) = 34.7 N/mm²", 0},
      {"Überlagerung ╠╬\\x╬r = ╠╬\\x,Ed╬r(0)+╠╬\\ux,Ed╬r(0) = 65.8 N/mm²", 1},
      // σ_x,Ed(1) is printed nowhere: not judged.
      {"Überlagerung ╠╬\\x╬r = ╠╬\\x,Ed╬r(1)+╠╬\\ux,Ed╬r(1) = 136.3 N/mm²", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = defined;
    lines.push_back(c.line);
    const Report r = Check(lines);
    EXPECT_EQ(r.differences.size(), static_cast<std::size_t>(c.differences)) << Found(r);
  }
  EXPECT_EQ(Check({defined[0], defined[1], cases[2].line}).unresolved, 1);
}

// A heading printed without its number still begins a section: the list's outline names it. A
// symbol printed in an earlier chapter is no operand of a formula after the heading.
TEST(PrintedFormulas, HeadingsWithoutNumbersBeginTheirSections) {
  const auto paragraph = [](const std::string& utf8) {
    return "\n#SHOWPARA\n0x0\n4\n-1\n " + Utf8_To_Cp850(utf8) + "\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n";
  };
  const auto bookmark = [](int kind, const std::string& text) {
    return "#LAYOUT BOOKMARK " + std::to_string(kind) + " " + std::to_string(text.size()) + " " +
           text + "\n";
  };
  const std::string chapter_1 = paragraph("Elastisches Verhalten (GZG)") +
                                paragraph("Querbelastung F╬\\z,Ed╬r = 60.0 kN");
  const std::string chapter_2 =
      paragraph("Stegpressung (GZT)") +
      paragraph("Stegbiegespannung: M╬\\T,Ed╬r = F╬\\z,Ed╬r╬/.╬re╬\\y╬r = 1.50 kNm,  e╬\\y╬r = 15.0 mm") +
      paragraph("Querbelastung F╬\\z,Ed╬r = 100.0 kN");
  Report without, with;
  std::string error;
  ASSERT_TRUE(printed_formulas::Check_Print_List(chapter_1 + chapter_2, &without, &error)) << error;
  ASSERT_TRUE(printed_formulas::Check_Print_List(bookmark(16, "GZG") + chapter_1 +
                                                     bookmark(0, "GZT") + chapter_2,
                                                 &with, &error))
      << error;
  // Read as one section M_T,Ed takes the 60 kN of the chapter before; from its own heading on
  // it finds no F_z,Ed before it and is not judged.
  EXPECT_EQ(without.differences.size(), 1u) << Found(without);
  EXPECT_TRUE(with.differences.empty()) << Found(with);
  EXPECT_EQ(with.unresolved, 1);
  // Check_Lines takes the level of such a heading from the line.
  std::vector<Line> lines = {{Utf8_To_Cp850("Querbelastung F╬\\z,Ed╬r = 60.0 kN"), 0, 1},
                             {"GZT", 0, 2, 1},
                             {Utf8_To_Cp850("M╬\\T,Ed╬r = F╬\\z,Ed╬r╬/.╬re╬\\y╬r = 1.50 kNm,  e╬\\y╬r = 15.0 mm"), 0, 3}};
  EXPECT_EQ(Check_Lines(lines).unresolved, 1);
}

// A verdict "action <sign> resistance ⇒ U = value" gives U = |action|/|resistance|; a U from
// 1 to 1.001 is printed as 1.
TEST(PrintedFormulas, VerdictsGiveTheirUtilisation) {
  Expect_Kind(Kind::kVerdict, {
      {"a stress against its resistance",
       {"Normalspannung |╠╬\\x╬r| = 55.8 N/mm²  <  ╠╬\\Rd╬r = 235.0 N/mm²  ê  U = 0.237  <  1  ok"}, 1, 0},
      {"the same with a wrong U",
       {"Normalspannung |╠╬\\x╬r| = 55.8 N/mm²  <  ╠╬\\Rd╬r = 235.0 N/mm²  ê  U = 0.337  <  1  ok"}, 1, 1},
      {"forces in kN, a failed verdict",
       {"F╬\\z,Ed╬r = 100.0 kN  >  F╬\\z,Rd╬r = 35.2 kN  ê  U = 2.841  >  1  nicht ok !!"}, 1, 0},
      {"a utilisation just above 1 printed as 1",
       {"F╬\\z,Ed╬r = 100.08 kN  >  F╬\\z,Rd╬r = 100.00 kN  ê  U = 1.000  ¾  1  ok"}, 1, 0},
      {"the fatigue verdict with its tabs and styles",
       {"╬t7: ╬ty = -32.5 mm, z = 371.0 mm╬tú╠╬\\y,f╬r = 337.9 N/mm²  ╬H>╬r  ú╠╬\\y,Rd,f╬r = 139.1 N/mm²  ╬tê  U╬\\ú╠y╬r = 2.429  nicht ok !!╬r"},
       1, 0},
      {"the same planted: 2.428 -> 1.428",
       {"╬t7: ╬ty = -32.5 mm, z = 371.0 mm╬tú╠╬\\y,f╬r = 337.9 N/mm²  ╬H>╬r  ú╠╬\\y,Rd,f╬r = 139.1 N/mm²  ╬tê  U╬\\ú╠y╬r = 1.428  nicht ok !!╬r"},
       1, 1},
      {"a conclusion that is no verdict",
       {"Abminderungsfaktor ╝╬\\F╬r = 0.5/┼╬\\F╬r = 0.490  >  1  ê  ╝╬\\F╬r = 1"}, 0, 0},
  });
}

// A largest utilisation is one of the utilisations before it in its chapter, and none of those
// of its block is larger; the final line of a part ("Maximale Ausnutzung: ...") is the largest of
// its part; the end result's max U the largest of all.
TEST(PrintedFormulas, LargestUtilisationsAndTheEndResult) {
  const std::vector<std::string> point = {
      "╬@2.2. Unterflanschbiegung (GZG)",
      "Normalspannung |╠╬\\x╬r| = 55.8 N/mm²  <  ╠╬\\Rd╬r = 235.0 N/mm²  ê  U = 0.237  <  1  ok",
      "Vergleichsspannung ╠╬\\v2╬r = 129.0 N/mm²  <  ╠╬\\Rd╬r = 235.0 N/mm²  ê  U = 0.549  <  1  ok"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> lines = point;
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  Expect_Kind(Kind::kMaximum, {
      {"the point's utilisation", with({"Ausnutzung U╬\\(0)╬r = 0.549  <  1  ok"}), 1, 0},
      {"one that is none of them", with({"Ausnutzung U╬\\(0)╬r = 0.649  <  1  ok"}), 1, 1},
      {"one below a utilisation of its block", with({"Ausnutzung U╬\\(0)╬r = 0.237  <  1  ok"}), 1, 1},
      {"the largest of the points after the last point's own",
       with({"Ausnutzung U╬\\(0)╬r = 0.549  <  1  ok",
             "Vergleichsspannung ╠╬\\v1╬r = 149.0 N/mm²  <  ╠╬\\Rd╬r = 235.0 N/mm²  ê  U = 0.634  <  1  ok",
             "Ausnutzung U╬\\(1)╬r = 0.634  <  1  ok", "Gesamt: U = 0.634  <  1  ok"}),
       3, 0},
      // The load alone, then the combinations under their own sub-heading: the web root's
      // maximum is of the combinations, the part's final line of all.
      {"a part's final line below a utilisation of its part",
       {"╬@2.1. Stegpressung (GZT)",
        "|╠╬\\oz,Ed╬r|+|╠╬\\T,Ed╬r| = 134.8 N/mm²  <  ╠╬\\Rd╬r = 235.0 N/mm²  ê  U = 0.574  <  1  ok",
        "Spannungen am Steganschnitt:",
        "╠╬\\v╬r = 110.0 N/mm²  <  ╠╬\\Rd╬r = 235.0 N/mm²  ê  U = 0.468  <  1  ok",
        "Ausnutzung am Steganschnitt  max U╬\\╠╬r = 0.468  <  1  ok",
        "Maximale Ausnutzung: max U╬\\GZT╬r = 0.468  <  1  ok"},
       2, 1},
  });
  const std::vector<std::string> end = {"╬@3. Endergebnis"};
  Expect_Kind(Kind::kEndResult, {
      {"the largest utilisation", with({end[0], "Maximale Ausnutzung: ╬tmax U = 0.549  <  1  ok"}), 1, 0},
      {"a smaller one", with({end[0], "Maximale Ausnutzung: ╬tmax U = 0.449  <  1  ok"}), 1, 1},
      {"one that no check gives", with({end[0], "Maximale Ausnutzung: ╬tmax U = 0.649  <  1  ok"}), 1, 1},
      {"a reduction factor compared with 1 is no utilisation",
       with({"Abminderungsfaktor ╦ = 0.908 ¾ 1  für ┼╬\\p╬r > 0.748", end[0],
             "Maximale Ausnutzung: ╬tmax U = 0.549  <  1  ok"}),
       1, 0},
  });
}

// The c/t limits of a class line by EN 1993-1-1 Table 5.2 at the printed α, ψ and ε, written out
// from the standard: internal parts 33ε, 38ε, 42ε uniformly compressed; 36ε/α (α ≤ 0.5) and
// 456ε/(13α − 1) (α > 0.5) for class 2 ... ; 42ε/(0.67 + 0.33ψ) for class 3 above ψ = −1,
// 62ε(1 − ψ)(−ψ)^½ from ψ = −1 down; outstands 9ε, 10ε, 14ε uniformly compressed and 21ε·k_σ^½
// with k_σ of EN 1993-1-5 Table 4.2; 5.5.2(9): the class-3 limit times (f_y/(γ_M0·σ_com,Ed))^½.
TEST(PrintedFormulas, ClassLimitsOfTable52) {
  // S355: ε = (235/355)^½ = 0.8136.
  const std::string epsilon = "Querschnittsklasse für ¥ = (235/f╬\\y╬r)╬/1/2╬r = 0.814: ";
  const std::string gamma = "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.00";
  Expect_Kind(Kind::kClassLimit, {
      // 42·0.8136 = 34.17.
      {"an internal part uniformly compressed",
       {epsilon, "Querschnittsklasse 4 für 34.17 < c/t = 121.25"}, 1, 0},
      // 42/(0.67 − 0.33·0.945)·0.8136 = 95.41 (ψ from −0.9455 to −0.9445: 95.37 .. 95.46).
      {"an internal part at ψ",
       {epsilon, "Steg: Querschnittsklasse 4 für Ê = -0.945 und 95.38 < c/t = 121.25 (beidseitig gestützt)"}, 1, 0},
      {"the same with the limit at ψ = 1", {epsilon, "Steg: Querschnittsklasse 4 für Ê = -0.945 und 34.17 < c/t = 121.25"}, 1, 1},
      // 62·(1 + 1.5)·1.5^½·0.8136 = 154.46.
      {"an internal part below ψ = −1",
       {epsilon, "Steg: Querschnittsklasse 4 für Ê = -1.500 und 154.46 < c/t = 190.00 (beidseitig gestützt)"}, 1, 0},
      // class 2 at α = 0.487: 41.5/0.487·0.8136 = 69.33; class 3 at ψ = −0.856 raised by
      // (235/(1.00·156.2))^½ = 1.2266: 42/(0.67 − 0.28248)·0.8136/0.8136·... = 108.38·1.2266 =
      // 132.93 (the rounding of ψ gives 132.86 .. 133.02).
      {"class 3 of a web raised by its stress",
       {gamma, epsilon,
        "Steg: Querschnittsklasse 3 für ║ = 0.487, Ê = -0.856 und 69.34 < c/t = 120.00 < 132.97 (╠╬\\com,Ed╬r = 156.2 N/mm²) (beidseitig gestützt)"},
       2, 0},
      {"the same planted: 132.97 -> 122.97",
       {gamma, epsilon,
        "Steg: Querschnittsklasse 3 für ║ = 0.487, Ê = -0.856 und 69.34 < c/t = 120.00 < 122.97 (╠╬\\com,Ed╬r = 156.2 N/mm²) (beidseitig gestützt)"},
       2, 1},
      {"the raised limit without the stress that raises it",
       {gamma, epsilon, "Flansch oben: Querschnittsklasse 4 für 38.20 < c/t = 47.50 (beidseitig gestützt)"}, 1, 1},
      // 42·(235/(1.00·284.1))^½ = 38.20.
      {"class 4 beyond the raised limit with its stress",
       {gamma, epsilon,
        "Flansch oben: Querschnittsklasse 4 für 38.20 < c/t = 47.50 (╠╬\\com,Ed╬r = 284.1 N/mm²) (beidseitig gestützt)"},
       1, 0},
      // 10·0.8136 = 8.14; 14·(235/(1.00·158.6))^½ = 17.04.
      {"an outstand: class 2 and the raised class-3 limit",
       {gamma, epsilon,
        "Flansch oben: Querschnittsklasse 3 für 8.14 < c/t = 9.75 < 17.04 (╠╬\\com,Ed╬r = 158.6 N/mm²) (einseitig gestützt)"},
       2, 0},
      {"an outstand taken as an internal part", {epsilon, "Flansch oben: Querschnittsklasse 4 für 34.17 < c/t = 47.50 (einseitig gestützt)"}, 1, 1},
      // 14·0.8136 = 11.39: an outstand; no support named, either kind.
      {"no support named", {epsilon, "Querschnittsklasse 4 für 11.39 < c/t = 13.07"}, 1, 0},
      // ψ = 0, the tip the most compressed: k_σ = 0.57, 21·0.57^½·0.8136 = 12.90; the supported
      // edge: k_σ = 1.70, 21·1.70^½·0.8136 = 22.28.
      {"an outstand at ψ = 0, tip compressed",
       {epsilon, "Flansch: Querschnittsklasse 4 für Ê = 0.000 und 12.90 < c/t = 30.00 (einseitig gestützt)"}, 1, 0},
      {"an outstand at ψ = 0, supported edge compressed",
       {epsilon, "Flansch: Querschnittsklasse 4 für Ê = 0.000 und 22.28 < c/t = 30.00 (einseitig gestützt)"}, 1, 0},
      {"an outstand at ψ = 0 with the uniform limit",
       {epsilon, "Flansch: Querschnittsklasse 4 für Ê = 0.000 und 11.39 < c/t = 30.00 (einseitig gestützt)"}, 1, 1},
      // class 1 of an internal part at α = 0.6: 396/(13·0.6 − 1)·0.8136 = 47.38; class 2 456/6.8
      // ·0.8136 = 54.56.
      {"class 2 between the limits of the classes 1 and 2 at α",
       {epsilon, "Steg: Querschnittsklasse 2 für ║ = 0.600 und 47.38 < c/t = 50.00 < 54.56 (beidseitig gestützt)"}, 2, 0},
      {"no ε printed before", {"Querschnittsklasse 4 für 34.17 < c/t = 121.25"}, 0, 0},
  });
}

}  // namespace
