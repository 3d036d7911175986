#include "base/envlib/bounded_int.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool Is_White(int c) { return c != EOF && std::isspace(static_cast<unsigned char>(c)) != 0; }

// Whether the character (EOF at the end of the text or stream) may stand behind a number.
bool Ends_Cleanly(int c, const char* ends) {
  if (c == EOF || Is_White(c) || !ends) return true;
  return c != '\0' && std::strchr(ends, c) != nullptr;
}

// Whether the character can belong to the digits of a number in the base.
bool Is_Number_Character(int c, int base) {
  if (c == EOF) return false;
  if (std::isdigit(static_cast<unsigned char>(c))) return true;
  return (base == 0 || base == 16) &&
         (std::isxdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'X');
}

// The longest number text taken from a stream; a longer one is beyond every field's range.
constexpr int kNumberTextMax = 40;

}  // namespace

bool Parse_Bounded_Int(const char* text, long long min, long long max, long long* value,
                       const char** end, const char* ends, int base) {
  if (!text || !value) return false;
  const char* p = text;
  while (Is_White(static_cast<unsigned char>(*p))) ++p;
  // strtoll would take white space after the sign too; a number starts with a sign or a digit.
  const char* digits = (*p == '+' || *p == '-') ? p + 1 : p;
  if (!std::isdigit(static_cast<unsigned char>(*digits))) return false;
  char* behind = nullptr;
  errno = 0;
  const long long number = std::strtoll(p, &behind, base);
  if (end) *end = behind;
  if (errno == ERANGE || number < min || number > max) return false;
  if (!Ends_Cleanly(*behind ? static_cast<unsigned char>(*behind) : EOF, ends)) return false;
  *value = number;
  return true;
}

int Read_Bounded_Int(std::FILE* stream, long long min, long long max, long long* value,
                     const char* ends, int base) {
  if (!stream || !value) return kIntNone;
  int c = std::fgetc(stream);
  while (Is_White(c)) c = std::fgetc(stream);
  char text[kNumberTextMax + 2];
  int length = 0;
  if (c == '+' || c == '-') {
    text[length++] = static_cast<char>(c);
    c = std::fgetc(stream);
  }
  if (c == EOF || !std::isdigit(static_cast<unsigned char>(c))) {
    if (c != EOF) std::ungetc(c, stream);
    return kIntNone;
  }
  bool too_long = false;
  while (Is_Number_Character(c, base)) {
    if (length < kNumberTextMax)
      text[length++] = static_cast<char>(c);
    else
      too_long = true;
    c = std::fgetc(stream);
  }
  if (c != EOF) std::ungetc(c, stream);
  text[length] = '\0';
  if (too_long) return kIntMalformed;
  long long number = 0;
  const char* behind = nullptr;
  // The text holds the number's characters only; what follows it in the stream is checked here.
  if (!Parse_Bounded_Int(text, min, max, &number, &behind, nullptr, base) || *behind != '\0' ||
      !Ends_Cleanly(c, ends))
    return kIntMalformed;
  *value = number;
  return kIntRead;
}
