// Inside the check of printed formulas: the tokens of a print-list line, the terms parsed from
// them and their evaluation over intervals.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace printed_formulas {

enum class _Kind {
  kNumber,    // value, decimals
  kSymbol,    // text: the name (base letter, "_" and index, primes)
  kFunction,  // text: max, min
  kOperator,  // text: + - / * ( ) [ ] | , and "." for the multiplication dot
  kSquare,    // ²
  kCube,      // ³
  kExponent,  // the tokens of a superscript in `inner`
  kUnit,      // scale to N and mm in value
  kEquals,
  kOther,     // words, comparisons, separators: the end of every term
};

struct _Token {
  _Kind kind = _Kind::kOther;
  std::string text;
  double value = 0.0;
  int decimals = 0;
  std::vector<_Token> inner;
};

// The tokens of one line (code page 850 with markup).
std::vector<_Token> _Tokenize(std::string_view line);

// An interval of values in N and mm.
struct _Interval {
  double low = 0.0, high = 0.0;
};

// A parsed term.
struct _Term;
using _TermPointer = std::shared_ptr<const _Term>;
struct _Term {
  enum class Op { kNumber, kSymbol, kAbsSymbol, kNegate, kAdd, kSubtract, kMultiply, kDivide,
                  kPower, kAbs, kMax, kMin };
  Op op = Op::kNumber;
  double value = 0.0;  // a number, with its unit's scale
  double half = 0.0;   // half a unit of its last printed digit, scaled
  std::string name;    // a symbol
  std::vector<_TermPointer> args;
};

// Parses the longest term that starts at `begin`; the index after it, or nothing when no term
// starts there. `term` gets the parsed term.
std::optional<std::size_t> _Parse_Term(const std::vector<_Token>& tokens, std::size_t begin,
                                       _TermPointer* term);

// The value of a symbol as an interval, or nothing when it is not printed where it is needed.
using _Lookup = std::function<std::optional<_Interval>(const std::string& name)>;

// The term's values over the operands' intervals: numbers of a term without symbols are printed
// values (with their rounding), in a formula they are exact constants. Nothing when an operand is
// missing or the term has no bounded value (a division by an interval that holds 0).
std::optional<_Interval> _Evaluate(const _Term& term, const _Lookup& lookup);

// True when the term holds no symbol; a term of a symbol alone, a number alone (with a sign).
bool _Without_Symbols(const _Term& term);
bool _Plain_Number(const _Term& term);

// The term as text (UTF-8) for the report.
std::string _Describe(const _Term& term);

// The tables of the fatigue check, whose rows print their values in cells under a head line with
// the formulas: their results recomputed into the report.
struct Line;
struct Report;
void _Check_Fatigue_Tables(const std::vector<Line>& lines, Report* report);

}  // namespace printed_formulas
