// The check of a print list's formula lines as a checking engineer reads them: every result of the
// kind "symbol = formula = value" (a chain of terms joined by " = ", one of them a plain number)
// is recomputed from the formula's operands, each taken with the value the list prints for it,
// and compared with the printed value within what the printed digits leave open (interval
// arithmetic over the rounding of every operand and of the result).
//
// The print list is read as the viewer reads it (viewer/print_list_reader.h); the texts stay code
// page 850 with their markup. A formula is a small expression over the list's symbols (a letter,
// Latin or Greek, with its index "╬\...╬r" and primes), numbers with their units, the operators
// + - / and the multiplication dot "╬/.╬r", the exponents ² and ³ (the byte "·") and "╬/n╬r"
// (1/2 a square root), parentheses, magnitudes |x| and max(...), min(...). Values are compared in
// N and mm (kN, kNm, cm, cm², cm³, cm⁴, %, ... converted by their unit).
//
// An operand is taken from the same line, from the lines that continue it (indented by blanks),
// or searched back through the lines of the same numbered section that are visible from the
// formula's line: those of its own block (from the line above it that is indented less; the
// deeper blocks inside it included) and then those of the blocks around it at every indent
// above, not those inside an earlier block. In its own line a value the line concludes with
// after its "ê" (⇒) is the one a formula before it takes. A formula with an operand found
// nowhere is not judged.
//
// The tables of the fatigue check, whose rows print values in tabbed cells under a head line that
// carries the formulas, are judged row by row: the range Δσ_x,Ed of a point from the σ_x of its
// combinations, the equivalent ranges from the point's ranges and the damage equivalence factors
// λ (λ+ where the point's mark names the component), also in the table of the verdicts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace printed_formulas {

// A result whose formula gives another value than the one printed.
struct Difference {
  int line = 0;          // line number in the print list (from 1)
  std::string text;      // the line, UTF-8
  std::string formula;   // the term recomputed, UTF-8
  double printed = 0.0;  // the printed value, in N and mm
  double low = 0.0, high = 0.0;  // what the printed operands give, in N and mm
};

// A formula with an operand that is not printed where it stands.
struct Unresolved {
  int line = 0;
  std::string formula;  // UTF-8
  std::string missing;  // the first operand not found, UTF-8
};

// A force or moment symbol (N, M, V, F, H with their indices) printed with a value of the other
// sign than before within the same load combination's part of the list (from its heading "Lk n"
// to the next heading of its level or above): two sign conventions in one part.
struct SignConflict {
  int line = 0;           // the line of the second value
  int first_line = 0;     // the line of the first
  std::string symbol;     // UTF-8
  double value = 0.0, first_value = 0.0;  // in N and mm
  std::string text;       // the line of the second value, UTF-8
};

struct Report {
  int checked = 0;     // formulas recomputed
  int unresolved = 0;  // formulas with an operand that is not printed where they are
  std::vector<Difference> differences;
  std::vector<Unresolved> unjudged;
  std::vector<int> checked_lines;  // the lines of the formulas recomputed, in their order
  std::vector<SignConflict> sign_conflicts;
};

// Checks the print list (its bytes); false with the reason in error when it cannot be read.
bool Check_Print_List(std::string_view bytes, Report* report, std::string* error);

// The same for text lines given directly (code page 850, markup as in the list), each with its
// indent in cm; a line holding "╬@" is a numbered heading and starts a new section.
struct Line {
  std::string text;
  double indent = 0.0;
  int number = 0;  // for the report
};
Report Check_Lines(const std::vector<Line>& lines);

// A difference and a sign conflict as one readable line (UTF-8).
std::string Describe(const Difference& difference);
std::string Describe(const SignConflict& conflict);

}  // namespace printed_formulas
