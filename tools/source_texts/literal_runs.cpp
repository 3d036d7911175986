#include "tools/source_texts/literal_runs.h"

#include <cstddef>

namespace source_texts {
namespace {

bool Is_Identifier_Char(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' ||
         b >= 0x80;
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

bool Is_Encoding_Prefix(std::string_view word) {
  return word == "u8" || word == "u" || word == "U" || word == "L";
}

bool Is_Raw_Prefix(std::string_view word) {
  return word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
}

class Scanner {
 public:
  explicit Scanner(std::string_view source) : src_(source) {}

  std::vector<LiteralRun> Scan() {
    while (pos_ < src_.size()) Step();
    End_Run();
    return runs_;
  }

 private:
  char At(std::size_t i) const { return i < src_.size() ? src_[i] : '\0'; }

  // Advances over one byte, counting lines.
  void Advance() {
    if (src_[pos_] == '\n') ++line_;
    ++pos_;
  }

  void Step() {
    const char c = src_[pos_];
    if (c == '\n') line_start_ = true;
    if (c == '\n' || c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      Advance();
      return;
    }
    if (c == '\\' && At(pos_ + 1) == '\n') {
      pos_ += 2;  // a line splice: the logical line goes on
      ++line_;
      return;
    }
    if (c == '/' && At(pos_ + 1) == '/') return Skip_Line_Comment();
    if (c == '/' && At(pos_ + 1) == '*') return Skip_Block_Comment();
    const bool at_line_start = line_start_;
    line_start_ = false;
    if (c == '#' && at_line_start) return Directive();
    if (c == '"') return String_Literal(pos_, pos_);
    if (c == '\'') return Character_Literal(pos_, pos_);
    if (Is_Digit(c) || (c == '.' && Is_Digit(At(pos_ + 1)))) return Number();
    if (Is_Identifier_Char(c)) return Word();
    End_Run();
    ++pos_;
  }

  // Up to the end of the logical line; a comment ends a run no more than a blank does.
  void Skip_Line_Comment() {
    while (pos_ < src_.size() && src_[pos_] != '\n') {
      if (src_[pos_] == '\\' && At(pos_ + 1) == '\n') Advance();
      Advance();
    }
  }

  // A comment that spans lines leaves the scanner at the start of a line, as a line end would.
  void Skip_Block_Comment() {
    pos_ += 2;
    while (pos_ < src_.size() && !(src_[pos_] == '*' && At(pos_ + 1) == '/')) {
      if (src_[pos_] == '\n') line_start_ = true;
      Advance();
    }
    pos_ = pos_ < src_.size() ? pos_ + 2 : pos_;
  }

  // A preprocessor line stands apart from the literals around it. The free text of #error and
  // #warning is no C++ (an apostrophe in it opens no character literal).
  void Directive() {
    End_Run();
    ++pos_;
    while (At(pos_) == ' ' || At(pos_) == '\t') ++pos_;
    std::size_t end = pos_;
    while (end < src_.size() && Is_Identifier_Char(src_[end])) ++end;
    const std::string_view name = src_.substr(pos_, end - pos_);
    pos_ = end;
    if (name == "error" || name == "warning") Skip_Line_Comment();
  }

  // A pp-number, digit separators and exponent signs included.
  void Number() {
    End_Run();
    while (pos_ < src_.size()) {
      const char c = src_[pos_];
      if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && (At(pos_ + 1) == '+' || At(pos_ + 1) == '-'))
        pos_ += 2;
      else if (c == '\'' && Is_Identifier_Char(At(pos_ + 1)))
        pos_ += 2;
      else if (Is_Identifier_Char(c) || c == '.')
        ++pos_;
      else
        break;
    }
  }

  void Word() {
    const std::size_t start = pos_;
    while (pos_ < src_.size() && Is_Identifier_Char(src_[pos_])) ++pos_;
    const std::string_view word = src_.substr(start, pos_ - start);
    if (At(pos_) == '"' && Is_Raw_Prefix(word)) return Raw_String_Literal(start);
    if (At(pos_) == '"' && Is_Encoding_Prefix(word)) return String_Literal(start, pos_);
    if (At(pos_) == '\'' && Is_Encoding_Prefix(word)) return Character_Literal(start, pos_);
    End_Run();
  }

  // The body between the quotes at open and the next unescaped quote of the same kind; a line
  // end stops an unterminated literal.
  std::size_t Quoted_End(std::size_t open) {
    const char quote = src_[open];
    pos_ = open + 1;
    while (pos_ < src_.size() && src_[pos_] != quote && src_[pos_] != '\n') {
      if (src_[pos_] == '\\' && pos_ + 1 < src_.size()) Advance();
      Advance();
    }
    const std::size_t body_end = pos_;
    if (At(pos_) == quote) ++pos_;
    return body_end;
  }

  void String_Literal(std::size_t start, std::size_t open) {
    const int line = line_;
    const std::size_t body_end = Quoted_End(open);
    Add_To_Run(start, open + 1, body_end, line);
  }

  void Raw_String_Literal(std::size_t start) {
    const int line = line_;
    const std::size_t open = pos_;
    const std::size_t paren = src_.find('(', open);
    const std::size_t line_end = src_.find('\n', open);
    if (paren == std::string_view::npos || paren > line_end || paren - open > 17) {
      pos_ = open;  // no raw literal after all: read it as a plain one
      return String_Literal(start, open);
    }
    std::string closing = ")";
    closing.append(src_.substr(open + 1, paren - open - 1));
    closing += '"';
    const std::size_t close = src_.find(closing, paren + 1);
    const std::size_t body_end = close == std::string_view::npos ? src_.size() : close;
    while (pos_ < body_end) Advance();
    pos_ = close == std::string_view::npos ? src_.size() : close + closing.size();
    Add_To_Run(start, paren + 1, body_end, line);
  }

  void Character_Literal(std::size_t start, std::size_t open) {
    End_Run();
    const int line = line_;
    const std::size_t body_end = Quoted_End(open);
    Add_To_Run(start, open + 1, body_end, line);
    runs_.back().character = true;
    End_Run();
  }

  // Takes the literal src_[start, pos_) with its body [body_begin, body_end) and the
  // user-defined suffix that follows into the current run.
  void Add_To_Run(std::size_t start, std::size_t body_begin, std::size_t body_end, int line) {
    const std::size_t suffix_begin = pos_;
    while (pos_ < src_.size() && Is_Identifier_Char(src_[pos_])) ++pos_;
    const std::string_view suffix = src_.substr(suffix_begin, pos_ - suffix_begin);
    bool high = false;
    for (std::size_t i = body_begin; i < body_end; ++i)
      if (static_cast<unsigned char>(src_[i]) > 0x7F) high = true;
    if (!in_run_) {
      runs_.push_back(LiteralRun{line, {}, false, false, false});
      in_run_ = true;
    } else {
      runs_.back().spelling += ' ';
    }
    LiteralRun& run = runs_.back();
    run.spelling.append(src_.substr(start, pos_ - start));
    if (high && !run.high_byte) run.line = line;
    run.high_byte = run.high_byte || high;
    run.code_page_850 = run.code_page_850 || suffix == "_cp" || suffix == "_cpv";
  }

  void End_Run() { in_run_ = false; }

  std::string_view src_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool line_start_ = true;
  bool in_run_ = false;
  std::vector<LiteralRun> runs_;
};

}  // namespace

std::vector<LiteralRun> Literal_Runs(std::string_view source) { return Scanner(source).Scan(); }

std::vector<LiteralRun> Unconverted_Runs(std::string_view source) {
  std::vector<LiteralRun> out;
  for (LiteralRun& run : Literal_Runs(source))
    if (run.high_byte && !run.code_page_850) out.push_back(std::move(run));
  return out;
}

}  // namespace source_texts
