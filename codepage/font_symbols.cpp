#include "codepage/font_symbols.h"

#include "codepage/codepage.h"

namespace {

struct FontSymbol {
  unsigned char byte;
  const char* utf8;
};

// The symbols of the print font, which the screen fonts share, by byte. Two letters have two
// bytes each and both bytes show the letter: ψ is 0xB8 in the combination factors of the national
// annexes and 0xD2 in the formulas of the checks; α is 0xBA in the checks' texts and 0xE0 on the
// screens and in the print lists of the national annexes. 0xFA is the exponent 3 behind a unit;
// the exponent 2 (0xFD) and the degree sign (0xF8) are code page 850's own characters and need no
// entry. 0xD3 is ζ, the second principal axis beside η (0xC1).
constexpr FontSymbol kFontSymbols[] = {
    {0x86, "∥"}, {0x87, "⊥"}, {0x88, "⇒"}, {0x89, "‰"}, {0x8C, "⌀"}, {0xA3, "Δ"}, {0xA5, "Φ"},
    {0xB0, "θ"}, {0xB2, "Σ"}, {0xB8, "ψ"}, {0xBA, "α"}, {0xBB, "β"}, {0xBC, "χ"}, {0xBD, "δ"},
    {0xBE, "ε"}, {0xC0, "γ"}, {0xC1, "η"}, {0xC5, "λ"}, {0xC6, "μ"}, {0xC7, "ν"}, {0xC9, "π"},
    {0xCB, "ρ"}, {0xCC, "σ"}, {0xD0, "ω"}, {0xD1, "ξ"}, {0xD2, "ψ"}, {0xD3, "ζ"}, {0xD5, "κ"},
    {0xD6, "τ"}, {0xDA, "φ"}, {0xE0, "α"}, {0xEC, "∞"}, {0xF2, "≥"}, {0xF3, "≤"}, {0xF7, "≈"},
    {0xFA, "³"},
};

}  // namespace

const char* Font_Symbol_Utf8(unsigned char byte) {
  for (const FontSymbol& s : kFontSymbols)
    if (s.byte == byte) return s.utf8;
  return nullptr;
}

std::string Cp850_Symbols_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (const char c : cp850) {
    if (const char* symbol = Font_Symbol_Utf8(static_cast<unsigned char>(c)))
      out += symbol;
    else
      out += Cp850_To_Utf8(std::string_view(&c, 1));
  }
  return out;
}
