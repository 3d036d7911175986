#include "base/codepage/font_symbols.h"

#include "base/codepage/codepage.h"

namespace {

struct FontSymbol {
  unsigned char byte;
  const char* utf8;
};

constexpr FontSymbol kFontSymbols[] = {
    {0x8C, "⌀"}, {0xB2, "Σ"}, {0xBA, "α"}, {0xE0, "α"}, {0xBB, "β"}, {0xC0, "γ"}, {0xA3, "Δ"},
    {0xBE, "ε"}, {0xC1, "η"}, {0xB0, "θ"}, {0xC5, "λ"}, {0xC6, "μ"}, {0xC7, "ν"}, {0xCB, "ρ"},
    {0xCC, "σ"}, {0xD6, "τ"}, {0xBC, "χ"}, {0xB8, "ψ"}, {0x89, "‰"}, {0xFA, "³"}, {0xF3, "≤"},
    {0xF2, "≥"}, {0xF7, "≈"}, {0xEC, "∞"}, {0x88, "→"},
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
