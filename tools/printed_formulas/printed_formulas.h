// The check of a print list's formula lines as a checking engineer reads them: every result of the
// kind "symbol = formula = value" (a chain of terms joined by " = ", one of them a plain number)
// is recomputed from the formula's operands, each taken with the value the list prints for it,
// and compared with the printed value within what the printed digits leave open (interval
// arithmetic over the rounding of every operand and of the result).
//
// The print list is read as the viewer reads it (viewer/print_list_reader.h); the texts stay code
// page 850 with their markup. A formula is a small expression over the list's symbols (a letter,
// Latin or Greek, with its index "╬\...╬r", primes and a point's number "(0)" written right after
// it), numbers with their units, the operators + - / and the multiplication dot "╬/.╬r", the
// exponents ² and ³ (the byte "·") and "╬/n╬r" (1/2 a square root), parentheses, magnitudes |x|
// and max(...), min(...). Values are compared in N and mm (kN, kNm, cm, cm², cm³, cm⁴, %, ...
// converted by their unit).
//
// An operand is taken from the same line, from the lines that continue it (indented by blanks),
// or searched back through the lines of the same section that are visible from the formula's
// line: those of its own block (from the line above it that is indented less; the deeper blocks
// inside it included) and then those of the blocks around it at every indent above, not those
// inside an earlier block. A section begins at every heading: a numbered one ("╬@2.1. ...") and,
// where the list prints its headings without numbers, the line that follows a bookmark of the
// list's outline. In its own line a value the line concludes with after its "ê" (⇒) is the one a
// formula before it takes. A formula with an operand found nowhere is not judged.
//
// Beside the formulas:
// - the tables of the fatigue check, whose rows print values in tabbed cells under a head line that
//   carries the formulas, row by row: the range Δσ_x,Ed of a point from the σ_x of its
//   combinations (the range of a mean-stress point from its line "mit Mittelspannungseinfluss",
//   where the wheels run on the bottom flange with the σ_ux of the flange point its line "am
//   Unterflansch" names, Δσ_y,Ed the |σ_uy| of it), Δτ_Ed from its τ_xz where the head adds no
//   local shear, the equivalent ranges from the point's ranges and the damage equivalence factors
//   λ (λ+ where the point's mark names the component), and in the table of the verdicts the
//   equivalent ranges and the resistances of the tables before it;
// - every verdict "action <sign> resistance ⇒ U = value": U = |action|/|resistance| (a U from 1
//   to 1.001 printed as 1);
// - every largest utilisation of a part ("max U_σ = ...", "U_(1) = ...", "U = ... < 1"): one of the
//   utilisations printed before it in its chapter, and none of those of its block larger (from
//   the last largest utilisation, sub-heading or combination's head line; the final line of a
//   part, "Maximale Ausnutzung: ...", from the part's heading);
// - the c/t limits of every class line "Querschnittsklasse k für [α = .., ψ = .. und] l_1 < c/t = ..
//   [< l_2]": EN 1993-1-1 Table 5.2 (with EN 1993-1-5 Table 4.2 for k_σ of an outstand) at the α
//   or ψ the line prints (uniform compression where it prints none) and the ε printed before it,
//   the class-3 limit raised by EN 1993-1-1 5.5.2(9) where the line prints σ_com,Ed; an internal
//   part or an outstand by "(beidseitig|einseitig gestützt)", either where the line names none;
// - the end result's "max U = ...": the largest utilisation the checks print before it.
// Each value judged is reported with its kind and the place of its digits in its line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace printed_formulas {

// What a judged value is.
enum class Kind {
  kFormula,       // the value of a chain "symbol = formula = value"
  kFatigueTable,  // a cell of the fatigue tables
  kVerdict,       // U of "action <sign> resistance ⇒ U = value"
  kMaximum,       // the largest utilisation of a part
  kClassLimit,    // a c/t limit of a class line
  kEndResult,     // the end result's max U
};
inline constexpr int kKinds = 6;
const char* Kind_Name(Kind kind);

// A printed value that was recomputed: its line and where its digits stand in the line's text.
struct Judged {
  int line = 0;
  Kind kind = Kind::kFormula;
  std::size_t offset = 0, length = 0;  // bytes of the printed number in the line's text
};

// A result whose formula gives another value than the one printed.
struct Difference {
  int line = 0;          // line number in the print list (from 1)
  Kind kind = Kind::kFormula;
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
  int checked = 0;     // values recomputed, of every kind
  int unresolved = 0;  // formulas with an operand that is not printed where they are
  std::vector<Difference> differences;
  std::vector<Unresolved> unjudged;
  std::vector<int> checked_lines;  // the lines of the values recomputed, in their order
  std::vector<Judged> judged;      // the values recomputed, in their order
  std::vector<SignConflict> sign_conflicts;

  int Count(Kind kind) const;
};

// Checks the print list (its bytes); false with the reason in error when it cannot be read.
bool Check_Print_List(std::string_view bytes, Report* report, std::string* error);

// The same for text lines given directly (code page 850, markup as in the list), each with its
// indent in cm; a line holding "╬@" is a numbered heading and starts a new section, and so does a
// line with a heading level above 0 (a heading the list prints without its number).
struct Line {
  std::string text;
  double indent = 0.0;
  int number = 0;   // for the report
  int heading = 0;  // the level of a heading without number (1 a chapter), 0 for other lines
};
Report Check_Lines(const std::vector<Line>& lines);

// A difference and a sign conflict as one readable line (UTF-8).
std::string Describe(const Difference& difference);
std::string Describe(const SignConflict& conflict);

}  // namespace printed_formulas
