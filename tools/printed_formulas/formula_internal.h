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
  std::size_t offset = 0, length = 0;  // the token's bytes in the line (a number: its digits)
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

struct Line;
struct Report;
enum class Kind;

// The list as the checks beside the formulas read it: its lines with their section (from every
// heading) and chapter (from the headings of level 1), the chapter's heading, and the values the
// list prints for a symbol.
struct _List {
  const std::vector<Line>* lines = nullptr;
  std::vector<int> section, chapter;  // per line
  std::vector<std::string> chapter_heading;  // per chapter (index = chapter), "" before the first
  // The value a formula at the end of line l would take for the symbol (the nearest visible one).
  std::function<std::optional<_Interval>(std::size_t l, const std::string& name)> visible;
  // The last value printed for the symbol before line l (l included), in any section.
  std::function<std::optional<_Interval>(std::size_t l, const std::string& name)> last;
};

// A printed value recomputed: counted, and a difference where what the operands give, [low,
// high], misses what the printed digits leave open. `offset` and `length` are the printed
// number's bytes in the line's text.
void _Judge(Report* report, Kind kind, const Line& line, std::size_t offset, std::size_t length,
            const std::string& formula, const _Interval& printed, double printed_value,
            const _Interval& computed);

// The interval a printed number leaves open (half a unit of its last digit each side).
_Interval _Rounded(const _Token& number, double scale = 1.0);

// The tables of the fatigue check, whose rows print their values in cells under a head line with
// the formulas: their results recomputed into the report.
void _Check_Fatigue_Tables(const _List& list, Report* report);

// The verdicts "action <sign> resistance ⇒ U = value", the largest utilisations of the parts and
// the end result's max U.
void _Check_Utilisations(const _List& list, Report* report);

// The c/t limits of the class lines by EN 1993-1-1 Table 5.2.
void _Check_Class_Limits(const _List& list, Report* report);

}  // namespace printed_formulas
