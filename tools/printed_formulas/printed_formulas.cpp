// The chains "symbol = formula = value" of each line, the operands they take from the lines
// around them and the comparison of every formula with its printed value.
#include "tools/printed_formulas/printed_formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "codepage/codepage.h"
#include "tools/printed_formulas/formula_internal.h"
#include "viewer/print_list_reader.h"

namespace printed_formulas {
namespace {

constexpr char kPi[] = "\xC9";  // π of the print font

struct Definition {
  std::string name;
  _Interval value;
  std::size_t position = 0;  // token index in the line
  int chain = 0;
};

struct Check {
  _TermPointer term;
  std::size_t position = 0;
  int chain = 0;
  _Interval printed;
  double printed_value = 0.0;
  std::size_t value_offset = 0, value_length = 0;  // the printed value's digits in the line
};

struct ParsedLine {
  int number = 0;
  double indent = 0.0;
  int section = 0;
  int combination = 0;  // the load combination's part the line belongs to, 0 none
  bool continuation = false;  // the line goes on with the one before it (indented by blanks)
  // The token after the line's last "ê" (⇒): a value the line concludes with after it is the one
  // its formulas take ("ξ = ... = 1.892 > 1  ⇒  ξ = 1"); the token count when there is none.
  std::size_t concluded = 0;
  std::string text;
  std::vector<Definition> definitions;
  std::vector<Check> checks;
};

// A token that may stand in a term: where the search for the start of a chain's first term stops.
bool In_Term(const _Token& t) {
  switch (t.kind) {
    case _Kind::kNumber: case _Kind::kSymbol: case _Kind::kFunction: case _Kind::kSquare:
    case _Kind::kCube: case _Kind::kExponent: case _Kind::kUnit:
      return true;
    case _Kind::kOperator:
      return t.text != ",";
    default:
      return false;
  }
}

// The chains of a line: their definitions and the formulas to recompute.
void Read_Chains(const std::vector<_Token>& tokens, ParsedLine& line) {
  int chain = 0;
  std::vector<bool> consumed(tokens.size(), false);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != _Kind::kEquals || consumed[i]) continue;
    consumed[i] = true;
    // The first term: the shortest start from which a term reaches the "=" exactly.
    std::size_t boundary = i;
    while (boundary > 0 && In_Term(tokens[boundary - 1])) --boundary;
    std::vector<_TermPointer> terms;
    std::vector<std::size_t> starts;
    for (std::size_t s = boundary; s < i; ++s) {
      _TermPointer t;
      const auto end = _Parse_Term(tokens, s, &t);
      if (end && *end == i) {
        terms.push_back(t);
        starts.push_back(s);
        break;
      }
    }
    if (terms.empty()) continue;
    std::size_t at = i;
    for (;;) {
      _TermPointer t;
      const auto end = _Parse_Term(tokens, at + 1, &t);
      if (!end) break;
      terms.push_back(t);
      starts.push_back(at + 1);
      if (*end < tokens.size() && tokens[*end].kind == _Kind::kEquals) {
        at = *end;
        consumed[at] = true;
        continue;
      }
      break;
    }
    // The value: the last term that is a number alone.
    int value = -1;
    for (std::size_t k = 0; k < terms.size(); ++k)
      if (_Plain_Number(*terms[k])) value = static_cast<int>(k);
    if (value < 0) continue;
    ++chain;
    const _Term& v = *terms[static_cast<std::size_t>(value)];
    std::size_t digits = starts[static_cast<std::size_t>(value)];
    while (digits < tokens.size() && tokens[digits].kind != _Kind::kNumber) ++digits;
    const double printed = v.op == _Term::Op::kNegate ? -v.args[0]->value : v.value;
    const double half = v.op == _Term::Op::kNegate ? v.args[0]->half : v.half;
    const _Interval interval{printed - half, printed + half};
    for (std::size_t k = 0; k < terms.size(); ++k) {
      const _Term& t = *terms[k];
      if (t.op == _Term::Op::kSymbol)
        line.definitions.push_back({t.name, interval, starts[k], chain});
      else if (t.op == _Term::Op::kAbsSymbol)
        line.definitions.push_back({"|" + t.name + "|", interval, starts[k], chain});
      else if (!_Plain_Number(t))
        line.checks.push_back({terms[k], starts[k], chain, interval, printed,
                               tokens[digits].offset, tokens[digits].length});
    }
  }
}

class Scope {
 public:
  explicit Scope(const std::vector<ParsedLine>& lines) : lines_(lines) {}

  std::optional<_Interval> Find(std::size_t l, const Check& c, const std::string& name) const {
    const ParsedLine& line = lines_[l];
    // 1. The line itself: the nearest definition before the formula, else the first after it.
    const Definition* before = nullptr;
    const Definition* after = nullptr;
    for (const Definition& d : line.definitions) {
      if (d.chain == c.chain || d.name != name) continue;
      if (d.position < c.position)
        before = &d;
      else if (!after)
        after = &d;
    }
    if (before) return before->value;
    if (after) {
      for (const Definition& d : line.definitions)
        if (d.name == name && d.chain != c.chain && d.position >= line.concluded &&
            line.concluded > c.position)
          after = &d;
      return after->value;
    }
    // 2. The lines that continue it.
    for (std::size_t j = l + 1; j < lines_.size() && lines_[j].continuation &&
                                lines_[j].section == line.section;
         ++j)
      if (const Definition* d = First(lines_[j], name)) return d->value;
    // 3. Back through the section, through the lines visible from here: every line of the
    // formula's own block (deeper ones included, the derivations of its parts), then the lines
    // of the blocks around it, not those inside an earlier block.
    bool inside = true;
    double floor = line.indent;
    for (std::size_t j = l; j-- > 0;) {
      const ParsedLine& other = lines_[j];
      if (other.section != line.section) break;
      if (inside && other.indent < line.indent - 1e-6) inside = false;
      if (!inside) {
        if (other.indent > floor + 1e-6) continue;
        floor = other.indent;
      }
      if (const Definition* d = Last(other, name)) return d->value;
    }
    if (name == kPi) return _Interval{std::numbers::pi, std::numbers::pi};
    return std::nullopt;
  }

  // What a formula at the end of line l would take.
  std::optional<_Interval> Visible(std::size_t l, const std::string& name) const {
    Check at_end;
    at_end.chain = -1;
    at_end.position = std::numeric_limits<std::size_t>::max();
    return Find(l, at_end, name);
  }

  // The last value printed for the symbol up to line l, in any section.
  std::optional<_Interval> Last_Printed(std::size_t l, const std::string& name) const {
    for (std::size_t j = l + 1; j-- > 0;)
      if (const Definition* d = Last(lines_[j], name)) return d->value;
    return std::nullopt;
  }

 private:
  static const Definition* First(const ParsedLine& line, const std::string& name) {
    for (const Definition& d : line.definitions)
      if (d.name == name) return &d;
    return nullptr;
  }
  static const Definition* Last(const ParsedLine& line, const std::string& name) {
    const Definition* found = nullptr;
    for (const Definition& d : line.definitions)
      if (d.name == name) found = &d;
    return found;
  }

  const std::vector<ParsedLine>& lines_;
};

// The level of a numbered heading ("╬@2.1. Lk 1" is 2), 0 for a line that is none.
int Heading_Level(const std::string& text) {
  const std::size_t at = text.find("\xCE@");
  if (at == std::string::npos) return 0;
  int level = 0;
  for (std::size_t i = at + 2; i < text.size() && text[i] != ' '; ++i)
    if (text[i] == '.') ++level;
  return std::max(level, 1);
}

// A heading of a load combination's part: "╬@2.1. Lk 1: ..." or, without its number, "Lk 1: ...".
bool Is_Combination_Heading(const std::string& text, bool without_number) {
  const std::size_t at = without_number ? 0 : text.find("\xCE@");
  return at != std::string::npos && text.find("Lk ", at) != std::string::npos;
}

// A force or moment: N, M, V, F or H with or without index.
bool Force_Or_Moment(const std::string& name) {
  if (name.empty() || std::string("NMVFH").find(name[0]) == std::string::npos) return false;
  return name.size() == 1 || name[1] == '_' || name[1] == '\'';
}

// Each force or moment of a combination's part printed with both signs.
void Find_Sign_Conflicts(const std::vector<ParsedLine>& lines, Report& report) {
  struct Seen {
    int line;
    double value;
  };
  std::vector<std::pair<std::string, Seen>> seen;
  int part = 0;
  for (const ParsedLine& line : lines) {
    if (line.combination != part) {
      seen.clear();
      part = line.combination;
    }
    if (part == 0) continue;
    for (const Definition& d : line.definitions) {
      if (!Force_Or_Moment(d.name)) continue;
      const int sign = d.value.low > 0.0 ? 1 : d.value.high < 0.0 ? -1 : 0;
      if (sign == 0) continue;
      const double value = 0.5 * (d.value.low + d.value.high);
      bool known = false;
      for (const auto& [name, first] : seen) {
        if (name != d.name) continue;
        known = true;
        if ((first.value > 0.0) != (sign > 0)) {
          report.sign_conflicts.push_back({line.number, first.line, Cp850_To_Utf8(d.name), value,
                                           first.value, Cp850_To_Utf8(line.text)});
        }
        break;
      }
      if (!known) seen.push_back({d.name, {line.number, value}});
    }
  }
}

}  // namespace

Report Check_Lines(const std::vector<Line>& lines) {
  std::vector<ParsedLine> parsed;
  parsed.reserve(lines.size());
  _List list;
  list.lines = &lines;
  list.chapter_heading.push_back("");
  int section = 0, chapter = 0;
  int combination = 0, combination_level = 0, combinations = 0;
  for (const Line& l : lines) {
    int level = Heading_Level(l.text);
    if (level == 0) level = l.heading;
    if (level > 0) {
      ++section;
      if (level == 1) {
        ++chapter;
        list.chapter_heading.push_back(l.text);
      }
      if (Is_Combination_Heading(l.text, l.heading > 0)) {
        combination = ++combinations;
        combination_level = level;
      } else if (combination != 0 && level <= combination_level) {
        combination = 0;
      }
    }
    list.section.push_back(section);
    list.chapter.push_back(chapter);
    ParsedLine p;
    p.number = l.number;
    p.indent = l.indent;
    p.section = section;
    p.combination = combination;
    p.continuation = l.text.rfind("  ", 0) == 0;
    p.text = l.text;
    const std::vector<_Token> tokens = _Tokenize(l.text);
    p.concluded = tokens.size();
    for (std::size_t t = 0; t < tokens.size(); ++t)
      if (tokens[t].text == "\x88") p.concluded = t + 1;  // ê, the print font's ⇒
    Read_Chains(tokens, p);
    parsed.push_back(std::move(p));
  }
  Report report;
  Find_Sign_Conflicts(parsed, report);
  const Scope scope(parsed);
  for (std::size_t l = 0; l < parsed.size(); ++l) {
    for (const Check& c : parsed[l].checks) {
      std::string missing;
      const auto value = _Evaluate(*c.term, [&](const std::string& name) {
        const auto found = scope.Find(l, c, name);
        if (!found && missing.empty() && name[0] != '|') missing = name;
        return found;
      });
      if (!value) {
        ++report.unresolved;
        report.unjudged.push_back(
            {parsed[l].number, _Describe(*c.term), Cp850_To_Utf8(missing)});
        continue;
      }
      _Judge(&report, Kind::kFormula, lines[l], c.value_offset, c.value_length,
             _Describe(*c.term), c.printed, c.printed_value, *value);
    }
  }
  list.visible = [&scope](std::size_t l, const std::string& name) { return scope.Visible(l, name); };
  list.last = [&scope](std::size_t l, const std::string& name) { return scope.Last_Printed(l, name); };
  _Check_Fatigue_Tables(list, &report);
  _Check_Utilisations(list, &report);
  _Check_Class_Limits(list, &report);
  return report;
}

void _Judge(Report* report, Kind kind, const Line& line, std::size_t offset, std::size_t length,
            const std::string& formula, const _Interval& printed, double printed_value,
            const _Interval& computed) {
  ++report->checked;
  report->checked_lines.push_back(line.number);
  report->judged.push_back({line.number, kind, offset, length});
  const double slack = 1e-9 * std::max(1.0, std::fabs(printed_value));
  if (computed.high < printed.low - slack || computed.low > printed.high + slack) {
    report->differences.push_back({line.number, kind, Cp850_To_Utf8(line.text), formula,
                                   printed_value, computed.low, computed.high});
  }
}

_Interval _Rounded(const _Token& number, double scale) {
  const double half = 0.5 * std::pow(10.0, -number.decimals) * scale;
  return {number.value * scale - half, number.value * scale + half};
}

int Report::Count(Kind kind) const {
  return static_cast<int>(std::count_if(judged.begin(), judged.end(),
                                        [kind](const Judged& j) { return j.kind == kind; }));
}

const char* Kind_Name(Kind kind) {
  switch (kind) {
    case Kind::kFormula: return "formulas";
    case Kind::kFatigueTable: return "fatigue table cells";
    case Kind::kVerdict: return "verdicts";
    case Kind::kMaximum: return "largest utilisations";
    case Kind::kClassLimit: return "class limits";
    case Kind::kEndResult: return "end results";
  }
  return "?";
}

bool Check_Print_List(std::string_view bytes, Report* report, std::string* error) {
  print_list_view::PrintListDocument document;
  if (!print_list_view::Parse_Print_List(bytes, &document, error)) return false;
  std::vector<Line> lines;
  double indent = 0.0;
  // A bookmark of the outline names the heading that follows it: its level where the heading
  // carries no number (a group of kind 16 is a chapter, 19 a load combination's part, a plain
  // bookmark a part of it).
  int pending = 0;
  for (const print_list_view::Item& item : document.items) {
    if (item.kind == print_list_view::ItemKind::kParagraphBegin) indent = item.format.left_indent;
    if (item.kind == print_list_view::ItemKind::kLayout && item.name == "BOOKMARK" &&
        !item.text.empty() && !item.values.empty()) {
      const int kind = static_cast<int>(item.values[0]);
      if (kind == 16) pending = 1;
      if (kind == 19) pending = 2;
      if (kind == 0) pending = 3;
    }
    if (item.kind == print_list_view::ItemKind::kTextLine) {
      lines.push_back({item.text, indent, item.line, Heading_Level(item.text) > 0 ? 0 : pending});
      pending = 0;
    }
  }
  if (report) *report = Check_Lines(lines);
  return true;
}

std::string Describe(const Difference& d) {
  char numbers[160];
  std::snprintf(numbers, sizeof numbers, "printed %.6g, the operands give %.6g .. %.6g",
                d.printed, d.low, d.high);
  return "line " + std::to_string(d.line) + ": " + d.formula + ": " + numbers + "\n    " + d.text;
}

std::string Describe(const SignConflict& c) {
  char numbers[160];
  std::snprintf(numbers, sizeof numbers, "%.6g, and %.6g in line %d", c.value, c.first_value,
                c.first_line);
  return "line " + std::to_string(c.line) + ": " + c.symbol + " = " + numbers + "\n    " + c.text;
}

}  // namespace printed_formulas
