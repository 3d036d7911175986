// The string literals of a C++ source text, grouped into runs of adjacent literals.
//
// The compiler joins adjacent string literals into one, and a user-defined suffix on any of them
// applies to the whole run; so a run is the unit that either is or is not a code page 850 text.
// The scanner knows comments, preprocessor lines, raw strings, character literals, escapes,
// encoding prefixes and digit separators, so that none of these hides or invents a literal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace source_texts {

struct LiteralRun {
  int line = 0;                // line of the first literal of the run that holds a byte > 0x7F
                               // (of the first literal where none does)
  std::string spelling;        // the literals as written, joined by one blank
  bool high_byte = false;      // some literal holds a source byte above 0x7F
  bool code_page_850 = false;  // some literal carries the suffix _cp or _cpv
  bool character = false;      // a character literal (never joined with others)
};

// Every run of adjacent string literals, and every character literal, in source order.
std::vector<LiteralRun> Literal_Runs(std::string_view source);

// The runs that hold a byte above 0x7F but are not converted to code page 850.
std::vector<LiteralRun> Unconverted_Runs(std::string_view source);

}  // namespace source_texts
