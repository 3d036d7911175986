// Code page 850 texts.
//
// The program's own texts are written in the source as UTF-8 and converted once, at compile
// time, to the code page 850 bytes that every file of the program carries:
//
//     Qlt_Printf(list, "╬HNachweis erbracht╬r"_cp);
//
// The "_cp" literal gives a pointer to a static, null-terminated byte text; a character that
// code page 850 cannot hold stops the compilation. The run-time conversions below serve the
// crossings to the outside: file names, the screen, the clipboard, and the code page 1252 texts
// of the environment's window titles.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace codepage {

// Unicode code points of the bytes 0x80..0xFF of code page 850; 0x00..0x7F are ASCII.
inline constexpr char32_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,};

// The byte of a code point in a code page whose low half is ASCII and whose high half the
// table gives, or -1 where the code page has none.
constexpr int Byte_In_Code_Page(const char32_t (&high_half)[128], char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (int i = 0; i < 128; ++i)
    if (high_half[i] == cp) return 0x80 + i;
  return -1;
}

// The code page 850 byte of a code point, or -1 where the code page has none.
constexpr int Byte_Of_Code_Point(char32_t cp) { return Byte_In_Code_Page(kCp850High, cp); }

// Decodes one UTF-8 sequence at text[pos]; gives the code point and advances pos,
// or gives 0xFFFFFFFF for a malformed sequence (pos then stands behind the bytes it took). Only
// the shortest form of a code point is UTF-8: an overlong form (C0 AF for "/"), a surrogate and a
// value beyond U+10FFFF are malformed, so that no character reaches a name in a disguise.
constexpr char32_t Decode_Utf8(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos++]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; least = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; least = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; least = 0x10000; }
  else return 0xFFFFFFFF;
  if (pos + extra > text.size()) return 0xFFFFFFFF;
  for (int i = 0; i < extra; ++i) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if ((b & 0xC0) != 0x80) return 0xFFFFFFFF;
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFFFFFF;
  return cp;
}

// Fixed-size holder of a UTF-8 string literal, usable as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// Reached only in constant evaluation of a text that code page 850 cannot hold:
// being no constant expression, it turns that into a compile error.
inline void Text_Not_In_Code_Page_850() {}

constexpr std::size_t Cp850_Length(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++n) {
    const char32_t cp = Decode_Utf8(utf8, pos);
    if (cp == 0xFFFFFFFF || Byte_Of_Code_Point(cp) < 0) Text_Not_In_Code_Page_850();
  }
  return n;
}

template <Utf8Literal S>
struct Cp850Text {
  static constexpr std::size_t size = Cp850_Length(S.view());
  static constexpr std::array<char, size + 1> bytes = [] {
    std::array<char, size + 1> out{};
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < S.view().size();)
      out[n++] = static_cast<char>(Byte_Of_Code_Point(Decode_Utf8(S.view(), pos)));
    out[n] = '\0';
    return out;
  }();
};

}  // namespace codepage

// "text"_cp: the code page 850 bytes of a UTF-8 literal, converted at compile time.
template <codepage::Utf8Literal S>
constexpr const char* operator""_cp() {
  return codepage::Cp850Text<S>::bytes.data();
}

// "text"_cpv: the same text as a string_view (keeps embedded null bytes and the length).
template <codepage::Utf8Literal S>
constexpr std::string_view operator""_cpv() {
  return {codepage::Cp850Text<S>::bytes.data(), codepage::Cp850Text<S>::size};
}

// Run-time conversions for the crossings to the outside.
std::string Cp850_To_Utf8(std::string_view cp850);
// Characters code page 850 cannot hold, and malformed UTF-8, become the replacement byte.
std::string Utf8_To_Cp850(std::string_view utf8, char replacement = '?');
// Gives false (and leaves out unchanged) when any character cannot be held.
bool Utf8_To_Cp850_Exact(std::string_view utf8, std::string& out);
// The one crossing of file names: the program names files in code page 850, the file system
// takes UTF-8. Every name handed to the file system (open, save, rename, removal, search) goes
// through On_Disk_Name; a name from the system (an argument, an environment value, a found entry)
// comes in through Utf8_To_Cp850_Exact, which refuses what cannot come back the same.
std::string On_Disk_Name(std::string_view cp850);
// Code page 850 to code page 1252; characters 1252 cannot hold become '?'.
std::string Cp850_To_Cp1252(std::string_view cp850);
// Code page 1252 to code page 850; characters 850 cannot hold become '?'.
std::string Cp1252_To_Cp850(std::string_view cp1252);
