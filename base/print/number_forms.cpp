// The texts of the print list's writers: printf with one change. A number of a fixed-point
// conversion (%f, %lf, %F) whose integer part would need more than 15 digits is written in
// exponent form with the same flags, width and precision (%e, %E), so that a damaged input of
// 1e308 prints as "1.00e+308" and not as 309 digits; every other conversion is the C library's.
#include "base/print/list_output.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace {

static_assert(sizeof(long) == sizeof(long long) && sizeof(std::size_t) == sizeof(long long) &&
                  sizeof(std::intmax_t) == sizeof(long long) &&
                  sizeof(std::ptrdiff_t) == sizeof(long long),
              "the integer lengths l, ll, z, j and t are all 64 bits wide");

// The largest magnitude whose fixed form keeps 15 digits before the point.
constexpr long double kFixedLimit = 1e15L;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <typename T>
void Append(std::string& out, const std::string& directive, T value) {
  char small[128];
  const int length = std::snprintf(small, sizeof small, directive.c_str(), value);
  if (length < 0) return;
  if (static_cast<std::size_t>(length) < sizeof small) {
    out.append(small, static_cast<std::size_t>(length));
    return;
  }
  std::string big(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(big.data(), big.size(), directive.c_str(), value);
  out.append(big.data(), static_cast<std::size_t>(length));
}
#pragma GCC diagnostic pop

bool Is_Flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string Format_Text_V(const char* format, va_list args) {
  std::string out;
  if (format == nullptr) return out;
  va_list ap;
  va_copy(ap, args);
  const char* f = format;
  while (*f != '\0') {
    if (*f != '%') {
      const char* next = f;
      while (*next != '\0' && *next != '%') ++next;
      out.append(f, static_cast<std::size_t>(next - f));
      f = next;
      continue;
    }
    // One conversion: flags, width, precision, length, conversion; '*' taken from the arguments.
    std::string directive = "%";
    ++f;
    while (Is_Flag(*f)) directive += *f++;
    if (*f == '*') {
      directive += std::to_string(va_arg(ap, int));
      ++f;
    } else {
      while (Is_Digit(*f)) directive += *f++;
    }
    if (*f == '.') {
      directive += *f++;
      if (*f == '*') {
        const int precision = va_arg(ap, int);
        if (precision >= 0) {
          directive += std::to_string(precision);
        } else {
          directive.pop_back();  // a negative precision counts as none
        }
        ++f;
      } else {
        while (Is_Digit(*f)) directive += *f++;
      }
    }
    std::string length;
    while (*f == 'h' || *f == 'l' || *f == 'L' || *f == 'z' || *f == 'j' || *f == 't' || *f == 'q')
      length += *f++;
    const char conversion = *f;
    if (conversion == '\0') break;
    ++f;
    switch (conversion) {
      case '%':
        out += '%';
        break;
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        // Every length beyond h and hh is 64 bits wide here; the library reads the value with the
        // length and sign of the conversion.
        directive += length + conversion;
        if (length.empty() || length == "h" || length == "hh") {
          Append(out, directive, va_arg(ap, int));
        } else {
          Append(out, directive, va_arg(ap, long long));
        }
        break;
      case 'c':
        if (length == "l") {
          Append(out, directive + "lc", va_arg(ap, std::wint_t));
        } else {
          Append(out, directive + "c", va_arg(ap, int));
        }
        break;
      case 's':
        if (length == "l") {
          Append(out, directive + "ls", va_arg(ap, const wchar_t*));
        } else {
          Append(out, directive + "s", va_arg(ap, const char*));
        }
        break;
      case 'p':
        Append(out, directive + "p", va_arg(ap, void*));
        break;
      case 'n':
        (void)va_arg(ap, void*);  // counts nothing: the text is assembled piece by piece
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A': {
        const bool wide = length == "L";
        const long double value = wide ? va_arg(ap, long double) : va_arg(ap, double);
        char used = conversion;
        if ((conversion == 'f' || conversion == 'F') && std::isfinite(value) &&
            std::fabs(value) >= kFixedLimit) {
          used = conversion == 'f' ? 'e' : 'E';
        }
        if (wide) {
          Append(out, directive + "L" + used, value);
        } else {
          Append(out, directive + used, static_cast<double>(value));
        }
        break;
      }
      default:
        // Not a conversion: the text stands as written.
        out += directive + length + conversion;
        break;
    }
  }
  va_end(ap);
  return out;
}
