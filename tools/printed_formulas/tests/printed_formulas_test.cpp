// The check of printed formulas on lines as the program prints them: results that follow from
// their operands pass, those that do not are found, operands that are not printed leave the
// formula unjudged.
#include "tools/printed_formulas/printed_formulas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/codepage.h"

namespace {

using printed_formulas::Check_Lines;
using printed_formulas::Line;
using printed_formulas::Report;

Report Check(const std::vector<std::string>& utf8, std::vector<double> indents = {}) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < utf8.size(); ++i)
    lines.push_back({Utf8_To_Cp850(utf8[i]), i < indents.size() ? indents[i] : 0.0,
                     static_cast<int>(i + 1)});
  return Check_Lines(lines);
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
        "╬Sú╠╬\\x,Ed╬r╬S = ╠╬\\x,max╬r╬S-╠╬\\x,min╬r╬S,  Í╬\\Ed╬r╬S = Í╬\\xz,max╬r╬S-Í╬\\xz,min╬r╬S",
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
        "╬Sú╠╬\\x,Ed╬r╬S = ╠╬\\x,max╬r╬S-╠╬\\x,min╬r╬S,  Í╬\\Ed╬r╬S = Í╬\\xz,max╬r╬S-Í╬\\xz,min╬r╬S",
        "╬t5:╬ty╬\\f╬r = -5.5 mm, z╬\\f╬r = 46.0 mm╬tLk╬t1:╬t╠╬\\x╬r = -43.2 N/mm²╬tÍ╬\\xz╬r = 0.0 N/mm²",
        "╬t╬t╬t╬t2:╬t╠╬\\x╬r = 6.6 N/mm²╬tÍ╬\\xz╬r = 0.0 N/mm²",
        "╬t╬t╬t╬t╬tú╠╬\\x,Ed╬r = 39.8 N/mm²╬túÍ╬\\Ed╬r = 18.0 N/mm²",
        "╬Sú╠╬\\x,f╬r╬S = ú╠╬\\x,Ed╬r╬/.╬r╬S┼╬\\╠╬r╬S,  úÍ╬\\f╬r╬S = úÍ╬\\Ed╬r╬/.╬r╬S┼╬\\Í╬r╬S",
        "╬t5:╬ty╬\\f╬r = -5.5 mm, z╬\\f╬r = 46.0 mm╬t(┼╬\\Í+╬r)╬tú╠╬\\x,f╬r = 12.5 N/mm²╬túÍ╬\\f╬r = 12.3 N/mm²"},
       3, 2},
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

}  // namespace
