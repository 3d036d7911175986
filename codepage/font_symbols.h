// The symbol bytes of the family's fonts: single bytes that the print font and the screen fonts
// draw as Greek letters and signs instead of their code page 850 characters (the diameter sign
// 0x8C, the sum sign 0xB2, α, β, γ, ≤, ∥, ⊥ ...). One table serves the print-list viewer (its
// pages and PDFs) and every screen of the program. No letter of a German text is among the bytes.
#pragma once

#include <string>
#include <string_view>

// The symbol (UTF-8) that the fonts draw for the byte, or NULL when the byte shows its code page
// 850 character.
const char* Font_Symbol_Utf8(unsigned char byte);

// A screen text as the screen fonts draw it: the symbol bytes as their symbols, every other byte
// as its code page 850 character.
std::string Cp850_Symbols_To_Utf8(std::string_view cp850);
