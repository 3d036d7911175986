// The texts of the print list's writers: printf with one change. A number of a fixed-point
// conversion (%f, %lf, %F) whose integer part would need more than 15 digits is written in
// exponent form with the same flags, width and precision (%e, %E), so that a damaged input of
// 1e308 prints as "1.00e+308" and not as 309 digits; every other conversion is written as the C
// library writes it.
#include "base/print/list_output.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The forms that make up nearly all of a print list (a sketch's coordinates "%lf", counts "%d",
// names "%s") are written here directly when they carry no flag and no '*': the integer
// conversion and the fixed form with its precision are exact, so that the text is the C
// library's byte for byte (rounding to nearest, ties to even, as the library in the default
// rounding mode). Everything else goes through the library.
void Append_Padded(std::string& out, const char* text, std::size_t length, int width) {
  if (width > 0 && static_cast<std::size_t>(width) > length)
    out.append(static_cast<std::size_t>(width) - length, ' ');
  out.append(text, length);
}

bool Append_Fixed(std::string& out, double value, int precision, int width) {
  // At most 15 digits before the point, the sign, the point and the precision.
  constexpr int kLargestPrecision = 64;
  if (!std::isfinite(value) || std::fabs(value) >= static_cast<double>(kFixedLimit) ||
      precision > kLargestPrecision)
    return false;
  char text[kLargestPrecision + 24];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                    precision < 0 ? 6 : precision);
  if (result.ec != std::errc()) return false;
  Append_Padded(out, text, static_cast<std::size_t>(result.ptr - text), width);
  return true;
}

void Append_Integer(std::string& out, long long value, int width) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  Append_Padded(out, text, static_cast<std::size_t>(result.ptr - text), width);
}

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
    // plain: no flag and no '*', so that width and precision are those written here.
    bool plain = !Is_Flag(*f);
    int width = 0, precision = -1;
    while (Is_Flag(*f)) directive += *f++;
    if (*f == '*') {
      directive += std::to_string(va_arg(ap, int));
      plain = false;
      ++f;
    } else {
      while (Is_Digit(*f)) {
        if (width < 10000) width = width * 10 + (*f - '0');
        directive += *f++;
      }
      if (width >= 10000) plain = false;
    }
    if (*f == '.') {
      directive += *f++;
      precision = 0;
      if (*f == '*') {
        plain = false;
        const int given = va_arg(ap, int);
        if (given >= 0) {
          directive += std::to_string(given);
        } else {
          directive.pop_back();  // a negative precision counts as none
        }
        ++f;
      } else {
        while (Is_Digit(*f)) {
          if (precision < 10000) precision = precision * 10 + (*f - '0');
          directive += *f++;
        }
        if (precision >= 10000) plain = false;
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
        if (plain && precision < 0 && (conversion == 'd' || conversion == 'i') &&
            length != "h" && length != "hh") {
          Append_Integer(out, length.empty() ? va_arg(ap, int) : va_arg(ap, long long), width);
        } else if (length.empty() || length == "h" || length == "hh") {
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
          const char* text = va_arg(ap, const char*);
          if (plain && text != nullptr && length.empty()) {
            const std::size_t shown = precision < 0 ? std::strlen(text)
                                                    : strnlen(text, static_cast<std::size_t>(precision));
            Append_Padded(out, text, shown, width);
          } else {
            Append(out, directive + "s", text);
          }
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
        if (plain && !wide && conversion == 'f' && (length.empty() || length == "l") &&
            Append_Fixed(out, static_cast<double>(value), precision, width))
          break;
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
