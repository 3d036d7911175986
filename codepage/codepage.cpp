/*
 * Converts texts at run time between code page 850, code page 1252 and UTF-8, with the Unicode
 * code point as the common step. A byte above 0x7F finds its code point by index in a table of 128
 * entries, and the way back searches the same table. Both conversions from UTF-8 run through one
 * worker that also reports whether every character fitted; one caller ignores the report, the
 * other refuses the text. Nothing is kept between calls.
 */
#include "codepage/codepage.h"


namespace {

// Unicode code points of the bytes 0x80..0xFF of code page 1252 (U+FFFD: byte not defined).
constexpr char32_t kCp1252High[128] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,};

// The ranges pick the shortest form, the only one Decode_Utf8 accepts: U+20AC takes three bytes,
// E2 82 AC.
void Append_Utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The table starts at byte 0x80, hence the subtraction: 0x84 reads entry 4, U+00E4.
char32_t Cp850_Code_Point(unsigned char b) {
  return b < 0x80 ? b : codepage::kCp850High[b - 0x80];
}

int Cp1252_Byte_Of(char32_t cp) { return codepage::Byte_In_Code_Page(kCp1252High, cp); }

// Converts, replacing what code page 850 cannot hold; all_held turns false at the first such one.
std::string Utf8_To_Cp850_Counting(std::string_view utf8, char replacement, bool& all_held) {
  std::string out;
  // Each decoded sequence gives one byte, so the result is never longer than the input.
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    // Decoding moves pos on by at least one byte even when it fails, so the loop ends on any
    // input. C3 41 gives one replacement and then "A".
    const char32_t cp = codepage::Decode_Utf8(utf8, pos);
    const int b = cp == 0xFFFFFFFF ? -1 : codepage::Byte_Of_Code_Point(cp);
    if (b < 0) all_held = false;
    out += b < 0 ? replacement : static_cast<char>(b);
  }
  return out;
}

}  // namespace

std::string Cp850_To_Utf8(std::string_view cp850) {
  std::string out;
  // Two bytes a character is an estimate; box-drawing characters take three, and the string then
  // grows by itself.
  out.reserve(cp850.size() * 2);
  for (char c : cp850) Append_Utf8(out, Cp850_Code_Point(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8_To_Cp850(std::string_view utf8, char replacement) {
  bool all_held = true;
  return Utf8_To_Cp850_Counting(utf8, replacement, all_held);
}

std::string On_Disk_Name(std::string_view cp850) { return Cp850_To_Utf8(cp850); }

bool Utf8_To_Cp850_Exact(std::string_view utf8, std::string& out) {
  bool all_held = true;
  // Working in a separate string keeps out untouched on failure. A '?' put in as replacement never
  // gets out, while a real '?' in the input counts as held.
  std::string result = Utf8_To_Cp850_Counting(utf8, '?', all_held);
  if (!all_held) return false;
  out = std::move(result);
  return true;
}

std::string Cp850_To_Cp1252(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size());
  for (char c : cp850) {
    // Byte 0xE1 goes through U+00DF to 0xDF; a box-drawing character has no place in 1252 and
    // gives -1.
    const int b = Cp1252_Byte_Of(Cp850_Code_Point(static_cast<unsigned char>(c)));
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string Cp1252_To_Cp850(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (char c : cp1252) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test below as
    // ASCII.
    const auto u = static_cast<unsigned char>(c);
    const char32_t cp = u < 0x80 ? u : kCp1252High[u - 0x80];
    // U+FFFD marks a byte that 1252 does not define, so it counts as not held.
    const int b = cp == 0xFFFD ? -1 : codepage::Byte_Of_Code_Point(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}
