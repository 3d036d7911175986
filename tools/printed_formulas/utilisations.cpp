// The utilisations of the checks: every verdict "action <sign> resistance ⇒ U = value" gives U
// as |action|/|resistance|; a largest utilisation of a part ("max U_σ", "U_(1)", "U" compared
// with 1) is one of the utilisations printed before it in its chapter, and none of those of its
// own block (since the part's last largest utilisation) is larger; the end result's max U is the
// largest utilisation the checks print before it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "tools/printed_formulas/formula_internal.h"
#include "tools/printed_formulas/printed_formulas.h"

namespace printed_formulas {
namespace {

bool Is(const _Token& t, _Kind kind) { return t.kind == kind; }

bool Comparison(const _Token& t) {
  // < > ≤ ≥ of the print font (¾ and ≥ as the byte 0xF2)
  return t.kind == _Kind::kOther &&
         (t.text == "<" || t.text == ">" || t.text == "\xF3" || t.text == "\xF2");
}

bool Implication(const _Token& t) { return t.kind == _Kind::kOther && t.text == "\x88"; }  // ê, ⇒

// A utilisation's symbol: U with or without index, and the largest of a quantity "max U...".
bool Utilisation_Symbol(const _Token& t) {
  return t.kind == _Kind::kSymbol &&
         (t.text == "U" || t.text.rfind("U_", 0) == 0 || t.text.rfind("max U", 0) == 0);
}

// The symbol names a largest utilisation: "max U..." , a point's "U_(1)", or U alone.
bool Maximum_Symbol(const std::string& name) {
  return name == "U" || name.rfind("max U", 0) == 0 ||
         (name.rfind("U_(", 0) == 0 && name.back() == ')');
}

// The value at tokens[k] (a number, or a minus and a number) with its unit after it: its index,
// or nothing. `end` gets the index after the value and its unit.
std::optional<std::size_t> Value_At(const std::vector<_Token>& t, std::size_t k, std::size_t* end) {
  if (k < t.size() && Is(t[k], _Kind::kOperator) && t[k].text == "-") ++k;
  if (k >= t.size() || !Is(t[k], _Kind::kNumber)) return std::nullopt;
  std::size_t e = k + 1;
  if (e < t.size() && Is(t[e], _Kind::kUnit)) ++e;
  if (end) *end = e;
  return k;
}

struct Value {
  _Interval printed;
  double value = 0.0;
  std::size_t token = 0;  // the number's token
};

Value Value_Of(const std::vector<_Token>& t, std::size_t k) {
  const double scale = k + 1 < t.size() && Is(t[k + 1], _Kind::kUnit) ? t[k + 1].value : 1.0;
  const bool negative = k > 0 && Is(t[k - 1], _Kind::kOperator) && t[k - 1].text == "-";
  _Interval v = _Rounded(t[k], scale);
  if (negative) v = {-v.high, -v.low};
  return {v, (negative ? -1.0 : 1.0) * t[k].value * scale, k};
}

// The value printed before tokens[end) as "= value [unit]": the index of its number.
std::optional<std::size_t> Value_Before(const std::vector<_Token>& t, std::size_t end) {
  if (end == 0) return std::nullopt;
  std::size_t k = end - 1;
  if (Is(t[k], _Kind::kUnit)) {
    if (k == 0) return std::nullopt;
    --k;
  }
  if (!Is(t[k], _Kind::kNumber)) return std::nullopt;
  std::size_t e = k;
  if (e > 0 && Is(t[e - 1], _Kind::kOperator) && t[e - 1].text == "-") --e;
  if (e == 0 || !Is(t[e - 1], _Kind::kEquals)) return std::nullopt;
  return k;
}

// A value compared with 1 and given its verdict: "= v  <  1  ok" (or "nicht ok").
bool Compared_With_One(const std::vector<_Token>& t, std::size_t after_value) {
  std::size_t k = after_value;
  if (k >= t.size() || !Comparison(t[k])) return false;
  ++k;
  if (k >= t.size() || !Is(t[k], _Kind::kNumber) || t[k].value != 1.0) return false;
  for (std::size_t j = k + 1; j < t.size() && j <= k + 3; ++j)
    if (t[j].kind == _Kind::kOther && t[j].text == "ok") return true;
  return false;
}

// The magnitudes of the values of an interval.
_Interval Magnitude(const _Interval& v) {
  const double a = std::fabs(v.low), b = std::fabs(v.high);
  if (v.low < 0.0 && v.high > 0.0) return {0.0, std::max(a, b)};
  return {std::min(a, b), std::max(a, b)};
}

// A utilisation the list prints: where it stands and what it is.
struct Utilisation {
  std::size_t line = 0;
  Value value;
  bool maximum = false;  // a largest utilisation of a part
  std::string name;
};

// The utilisations of a line: the U after a verdict's ⇒, and every value that a term compares
// with 1 and gives its verdict. A verdict's U is judged here.
std::vector<Utilisation> Read_Line(const _List& list, std::size_t l, Report* report) {
  const Line& line = (*list.lines)[l];
  const std::vector<_Token> t = _Tokenize(line.text);
  std::vector<Utilisation> found;
  std::vector<bool> taken(t.size(), false);
  for (std::size_t i = 0; i + 2 < t.size(); ++i) {
    if (!Implication(t[i]) || !Utilisation_Symbol(t[i + 1]) || !Is(t[i + 2], _Kind::kEquals))
      continue;
    std::size_t end = 0;
    const auto u = Value_At(t, i + 3, &end);
    if (!u) continue;
    const Value printed = Value_Of(t, *u);
    taken[*u] = true;
    found.push_back({l, printed, false, t[i + 1].text});
    // Before the ⇒: the resistance "= b [unit]" after a symbol, before it the comparison and the
    // action "= a [unit]".
    std::size_t before = i;
    while (before > 0 && t[before - 1].kind == _Kind::kOther && t[before - 1].text == "\t") --before;
    const auto resistance = Value_Before(t, before);
    if (!resistance) continue;
    std::size_t k = *resistance;
    while (k > 0 && !Is(t[k], _Kind::kEquals)) --k;
    if (k == 0) continue;
    std::size_t c = k - 1;
    while (c > 0 && !Comparison(t[c]) && !Is(t[c], _Kind::kEquals)) --c;
    if (!Comparison(t[c])) continue;
    const auto action = Value_Before(t, c);
    if (!action) continue;
    const Value a = Value_Of(t, *action), b = Value_Of(t, *resistance);
    if (b.printed.low <= 0.0 && b.printed.high >= 0.0) continue;
    const _Interval abs_a = Magnitude(a.printed), abs_b = Magnitude(b.printed);
    _Interval quotient{abs_a.low / abs_b.high, abs_a.high / abs_b.low};
    // A utilisation above 1 and below 1.001 is given as 1.
    if (quotient.high > 1.0 && quotient.low < 1.001 && printed.printed.low <= 1.0 &&
        printed.printed.high >= 1.0)
      quotient.low = std::min(quotient.low, 1.0);
    _Judge(report, Kind::kVerdict, line, t[*u].offset, t[*u].length,
           "|action|/|resistance| before the implication", printed.printed, printed.value,
           quotient);
  }
  // Values compared with 1.
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!Is(t[i], _Kind::kEquals)) continue;
    std::size_t end = 0;
    const auto v = Value_At(t, i + 1, &end);
    if (!v || taken[*v] || !Compared_With_One(t, end)) continue;
    taken[*v] = true;
    // The term before the "=": a maximum when it is a utilisation's symbol alone.
    const bool symbol_alone = i > 0 && Utilisation_Symbol(t[i - 1]) &&
                              (i < 2 || !(Is(t[i - 2], _Kind::kOperator) || Is(t[i - 2], _Kind::kEquals)));
    const bool maximum = symbol_alone && Maximum_Symbol(t[i - 1].text);
    found.push_back({l, Value_Of(t, *v), maximum, symbol_alone ? t[i - 1].text : std::string()});
  }
  return found;
}

// A largest utilisation: one of the utilisations before it in its chapter, and none of those of
// its block (from `block_start` on) above it.
void Judge_Maximum(const _List& list, std::size_t l, const Utilisation& u,
                   const std::vector<Utilisation>& before, std::size_t block_start,
                   Report* report) {
  bool one_of = false, any = false;
  _Interval block{-1e300, -1e300};
  for (std::size_t k = 0; k < before.size(); ++k) {
    if (list.chapter[before[k].line] != list.chapter[l]) continue;
    any = true;
    const _Interval& v = before[k].value.printed;
    if (v.high >= u.value.printed.low && v.low <= u.value.printed.high) one_of = true;
    if (k >= block_start) block = {std::max(block.low, v.low), std::max(block.high, v.high)};
  }
  if (!any) return;
  const Line& line = (*list.lines)[l];
  const std::vector<_Token> t = _Tokenize(line.text);
  // What the utilisations before it give: the largest of its block where that is one of them;
  // a value none of them has, where the printed one is none of them.
  _Interval computed = u.value.printed;
  if (block.high > -1e300 && block.low > u.value.printed.high) computed = block;
  if (!one_of) computed = {u.value.printed.high + 1.0, u.value.printed.high + 1.0};
  _Judge(report, Kind::kMaximum, line, t[u.value.token].offset, t[u.value.token].length,
         "one of the utilisations before it, none of its block larger", u.value.printed,
         u.value.value, computed);
}

// The text of a line without its markup: styles, colours and indices' brackets dropped.
std::string Plain(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\xCE') {
      plain += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      const std::size_t close = text.find('}', i);
      i = close == std::string::npos ? text.size() : close;
    } else {
      ++i;
    }
  }
  return plain;
}

// A line that begins a block of utilisations: a sub-heading (underlined, or a text that ends with
// a colon, without a value) or the head of a load combination ("Lk 1: M_y,Ed = ...").
bool Block_Start(const std::string& text) {
  if (text.rfind("\xCEuLk ", 0) == 0) return true;
  if (text.find('=') != std::string::npos) return false;
  std::string plain = Plain(text);
  while (!plain.empty() && plain.back() == ' ') plain.pop_back();
  return text.rfind("\xCE_", 0) == 0 || (!plain.empty() && plain.back() == ':');
}

// The final line of a part, "Maximale Ausnutzung: max U_... = ...": the largest of its part.
bool Final_Line_Of_Part(const std::string& text) {
  return text.rfind("Maximale Ausnutzung:", 0) == 0;
}

bool End_Result_Chapter(const _List& list, std::size_t l) {
  const std::string& heading = list.chapter_heading[static_cast<std::size_t>(list.chapter[l])];
  return heading.find("Endergebnis") != std::string::npos;
}

}  // namespace

void _Check_Utilisations(const _List& list, Report* report) {
  const std::vector<Line>& lines = *list.lines;
  std::vector<Utilisation> checks;  // every utilisation before the end result
  std::size_t block_start = 0;      // the first utilisation of the part's current block
  int block_section = -1;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (End_Result_Chapter(list, l)) {
      // "max U = v": the largest utilisation of the checks.
      const std::vector<_Token> t = _Tokenize(lines[l].text);
      for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].kind != _Kind::kSymbol || t[i].text != "max U" || !Is(t[i + 1], _Kind::kEquals))
          continue;
        const auto v = Value_At(t, i + 2, nullptr);
        if (!v || checks.empty()) continue;
        _Interval largest = checks.front().value.printed;
        for (const Utilisation& u : checks) {
          largest.low = std::max(largest.low, u.value.printed.low);
          largest.high = std::max(largest.high, u.value.printed.high);
        }
        const Value printed = Value_Of(t, *v);
        _Judge(report, Kind::kEndResult, lines[l], t[*v].offset, t[*v].length,
               "the largest utilisation of the checks", printed.printed, printed.value, largest);
      }
      continue;
    }
    if (list.section[l] != block_section) {
      block_section = list.section[l];
      block_start = checks.size();
    }
    if (Block_Start(lines[l].text)) block_start = checks.size();
    for (const Utilisation& u : Read_Line(list, l, report)) {
      if (u.maximum) {
        std::size_t from = block_start;
        if (Final_Line_Of_Part(lines[l].text))
          while (from > 0 && list.section[checks[from - 1].line] == list.section[l]) --from;
        Judge_Maximum(list, l, u, checks, from, report);
      }
      checks.push_back(u);
      if (u.maximum) block_start = checks.size();
    }
  }
}

}  // namespace printed_formulas
