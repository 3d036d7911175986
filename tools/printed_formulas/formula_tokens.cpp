// The tokens of a print-list line: numbers with their units, symbols with their indices,
// operators and exponents; the markup of styles and colours is dropped, words, comparisons and
// separators end a term.
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "codepage/codepage.h"
#include "tools/printed_formulas/formula_internal.h"

namespace printed_formulas {
namespace {

constexpr unsigned char kMarkup = 0xCE;  // ╬
constexpr unsigned char kDelta = 0xA3;   // Δ, before the letter it belongs to
constexpr unsigned char kSquare = 0xFD;  // ²
constexpr unsigned char kCube = 0xFA;    // ³ of the print font

// The Greek letters of the print font (codepage/font_symbols.h).
bool Greek(unsigned char c) {
  switch (c) {
    case 0xA5: case 0xB0: case 0xB2: case 0xB8: case 0xBA: case 0xBB: case 0xBC: case 0xBD:
    case 0xBE: case 0xC0: case 0xC1: case 0xC5: case 0xC6: case 0xC7: case 0xC9: case 0xCB:
    case 0xCC: case 0xD0: case 0xD1: case 0xD2: case 0xD3: case 0xD5: case 0xD6: case 0xDA:
    case 0xE0:
      return true;
    default:
      return false;
  }
}

bool Latin(unsigned char c) { return std::isalpha(c) != 0; }

// The letters of German words beyond ASCII: ä ö ü Ä Ö Ü ß é.
bool Umlaut(unsigned char c) {
  return c == 0x84 || c == 0x94 || c == 0x81 || c == 0x8E || c == 0x99 || c == 0x9A ||
         c == 0xE1 || c == 0x82;
}

struct Unit {
  std::string_view text;
  double scale;
};

// Longest first, so that "kNm" is not read as "kN".
const Unit kUnits[] = {
    {"N/mm²"_cpv, 1.0},   {"kN/cm²"_cpv, 10.0},   {"kN/m²"_cpv, 1.0e-3},  {"N/mm", 1.0},
    {"kN/m", 1.0},        {"kNm", 1.0e6},         {"MNm", 1.0e9},         {"Nmm", 1.0},
    {"kN", 1.0e3},        {"MN", 1.0e6},          {"mm²"_cpv, 1.0},       {"mm·"_cpv, 1.0},
    {"mm╬/4╬r"_cpv, 1.0}, {"mm╬/6╬r"_cpv, 1.0},   {"cm²"_cpv, 1.0e2},     {"cm·"_cpv, 1.0e3},
    {"cm╬/4╬r"_cpv, 1.0e4}, {"cm╬/6╬r"_cpv, 1.0e6}, {"m²"_cpv, 1.0e6},    {"mm", 1.0},
    {"cm", 10.0},         {"m", 1.0e3},           {"%", 0.01},            {"N", 1.0},
};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : s_(text) {}

  std::vector<_Token> Run() {
    while (i_ < s_.size()) {
      const std::size_t before = tokens_.size(), from = i_;
      Step();
      for (std::size_t k = before; k < tokens_.size(); ++k) {
        if (tokens_[k].length > 0) continue;  // a number placed its own digits
        tokens_[k].offset = from;
        tokens_[k].length = i_ - from;
      }
    }
    return std::move(tokens_);
  }

 private:
  unsigned char At(std::size_t k) const { return k < s_.size() ? static_cast<unsigned char>(s_[k]) : 0; }

  void Add(_Kind kind, std::string text = {}) {
    _Token t;
    t.kind = kind;
    t.text = std::move(text);
    tokens_.push_back(std::move(t));
    spaced_ = false;
  }

  // The text of a markup group "╬\..." or "╬/..." up to its "╬r".
  std::string Group() {
    const std::size_t from = i_;
    const std::size_t end = s_.find("\xCEr", from);
    const std::size_t to = end == std::string_view::npos ? s_.size() : end;
    i_ = end == std::string_view::npos ? s_.size() : end + 2;
    return std::string(s_.substr(from, to - from));
  }

  // The length of "(<digits>)" at i_, 0 where none stands there.
  std::size_t Point_Number_Length() const {
    std::size_t k = i_ + 1;
    while (std::isdigit(At(k))) ++k;
    return k > i_ + 1 && At(k) == ')' ? k + 1 - i_ : 0;
  }

  bool After_Symbol() const {
    return !spaced_ && !tokens_.empty() && tokens_.back().kind == _Kind::kSymbol;
  }

  void Markup() {
    const unsigned char c = At(i_ + 1);
    i_ += 2;
    if (c == '\\') {
      const std::string index = Group();
      if (After_Symbol()) tokens_.back().text += "_" + index;
    } else if (c == '/') {
      const std::string raised = Group();
      if (raised == ".") {
        Add(_Kind::kOperator, ".");
      } else if (raised != "*") {
        _Token t;
        t.kind = _Kind::kExponent;
        t.inner = Scanner(raised).Run();
        tokens_.push_back(std::move(t));
        spaced_ = false;
      }
    } else if (c == 't') {
      Add(_Kind::kOther, "\t");
    } else if (c == '{') {
      const std::size_t close = s_.find('}', i_);
      i_ = close == std::string_view::npos ? s_.size() : close + 1;
    }
    // Styles (H, S, _, B, u, @, r ...) print nothing.
  }

  void Number() {
    const std::size_t from = i_;
    while (std::isdigit(At(i_))) ++i_;
    int decimals = 0;
    if (At(i_) == '.' && std::isdigit(At(i_ + 1))) {
      ++i_;
      while (std::isdigit(At(i_))) {
        ++i_;
        ++decimals;
      }
    }
    if ((At(i_) == 'e' || At(i_) == 'E') && (std::isdigit(At(i_ + 1)) ||
        ((At(i_ + 1) == '+' || At(i_ + 1) == '-') && std::isdigit(At(i_ + 2))))) {
      i_ += 2;
      while (std::isdigit(At(i_))) ++i_;
    }
    _Token t;
    t.kind = _Kind::kNumber;
    t.text = std::string(s_.substr(from, i_ - from));
    t.value = std::strtod(t.text.c_str(), nullptr);
    t.decimals = decimals;
    t.offset = from;
    t.length = i_ - from;
    tokens_.push_back(std::move(t));
    spaced_ = false;
    // A unit after the number, a blank between them or none.
    std::size_t k = i_;
    while (At(k) == ' ') ++k;
    for (const Unit& u : kUnits) {
      if (s_.substr(k, u.text.size()) != u.text) continue;
      // A unit ends where no letter, digit or index follows ("N╬\Ed" is a symbol).
      const unsigned char next = At(k + u.text.size());
      if (Latin(next) || Umlaut(next) || std::isdigit(next)) continue;
      if (next == kMarkup && At(k + u.text.size() + 1) == '\\') continue;
      _Token unit;
      unit.kind = _Kind::kUnit;
      unit.text = std::string(u.text);
      unit.value = u.scale;
      tokens_.push_back(std::move(unit));
      i_ = k + u.text.size();
      return;
    }
  }

  // A symbol from its letter at i_: Δ with the letter after it, one Latin or Greek letter.
  std::string Symbol_Base() {
    std::string base;
    if (At(i_) == kDelta) base += static_cast<char>(s_[i_++]);
    base += static_cast<char>(s_[i_++]);
    return base;
  }

  bool Symbol_Starts(std::size_t k) const {
    const unsigned char c = At(k);
    if (c == kDelta) return Greek(At(k + 1)) || Latin(At(k + 1));
    if (Greek(c)) return true;
    return Latin(c) && !Latin(At(k + 1)) && !Umlaut(At(k + 1));
  }

  void Letters() {
    if (At(i_) == kDelta || Greek(At(i_))) {
      Add(_Kind::kSymbol, Symbol_Base());
      return;
    }
    const std::size_t from = i_;
    while (Latin(At(i_)) || Umlaut(At(i_))) ++i_;
    const std::string word(s_.substr(from, i_ - from));
    if (word.size() == 1) {
      Add(_Kind::kSymbol, word);
      return;
    }
    if ((word == "max" || word == "min") && At(i_) == '(') {
      Add(_Kind::kFunction, word);
      return;
    }
    // "max U_σ": the largest of a quantity, one symbol.
    if ((word == "max" || word == "min") && At(i_) == ' ' && Symbol_Starts(i_ + 1)) {
      ++i_;
      Add(_Kind::kSymbol, word + " " + Symbol_Base());
      return;
    }
    Add(_Kind::kOther, word);
  }

  void Step() {
    const unsigned char c = At(i_);
    if (c == ' ') {
      spaced_ = true;
      ++i_;
    } else if (c == kMarkup) {
      Markup();
    } else if (std::isdigit(c) || (c == '.' && std::isdigit(At(i_ + 1)))) {
      Number();
    } else if (c == kDelta || Greek(c) || Latin(c) || Umlaut(c)) {
      Letters();
    } else if (c == '\'' && After_Symbol()) {
      tokens_.back().text += '\'';
      ++i_;
    } else if (c == '(' && After_Symbol() && Point_Number_Length() > 0) {
      // "σ_ux,Ed(0)": the value of a symbol at a numbered point, a symbol of its own.
      const std::size_t n = Point_Number_Length();
      tokens_.back().text += std::string(s_.substr(i_, n));
      i_ += n;
    } else if (c == kSquare) {
      ++i_;
      Add(_Kind::kSquare);
    } else if (c == kCube) {
      ++i_;
      Add(_Kind::kCube);
    } else if (c == '=') {
      ++i_;
      Add(_Kind::kEquals, "=");
    } else if (std::string_view("+-/*()[]|,").find(static_cast<char>(c)) != std::string_view::npos) {
      ++i_;
      Add(_Kind::kOperator, std::string(1, static_cast<char>(c)));
    } else {
      ++i_;
      Add(_Kind::kOther, std::string(1, static_cast<char>(c)));
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
  bool spaced_ = false;
  std::vector<_Token> tokens_;
};

}  // namespace

std::vector<_Token> _Tokenize(std::string_view line) { return Scanner(line).Run(); }

}  // namespace printed_formulas
