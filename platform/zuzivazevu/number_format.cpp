#include "platform/zuzivazevu/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// True when the text holds no digit other than 0 (a value rounded to zero).
bool Is_Zero_Text(const char* text) {
  for (const char* p = text; *p != '\0'; ++p)
    if (*p >= '1' && *p <= '9') return false;
  return true;
}

void Cut_Trailing_Zeros(char* text, int keep) {
  char* point = std::strchr(text, '.');
  if (point == nullptr) return;
  char* end = text + std::strlen(text);
  char* minimum_end = point + 1 + keep;
  while (end > minimum_end && end[-1] == '0') --end;
  if (end == point + 1) end = point;
  *end = '\0';
}

}  // namespace

char* formatNumber(double value, int flags, int width, int minimum_decimals, int decimals,
                   char* buffer) {
  if (buffer == nullptr) return nullptr;
  decimals = std::clamp(decimals, 0, kFormatNumberMaxDecimals);
  width = std::clamp(width, 0, kFormatNumberMaxLength);

  // The number alone; the longest finite double in fixed form has 309 digits before the point.
  char number[400];
  if (std::isnan(value)) {
    std::snprintf(number, sizeof number, "nan");
  } else if (std::isinf(value)) {
    std::snprintf(number, sizeof number, value > 0 ? "inf" : "-inf");
  } else {
    std::snprintf(number, sizeof number, "%.*f", decimals, value);
    if (number[0] == '-' && Is_Zero_Text(number)) std::memmove(number, number + 1, std::strlen(number));
    if ((flags & kFormatNumberCutZeros) != 0)
      Cut_Trailing_Zeros(number, std::clamp(minimum_decimals, 0, decimals));
  }

  const int length = static_cast<int>(std::strlen(number));
  if (length > kFormatNumberMaxLength) {
    const int stars = std::max(width, 1);
    std::memset(buffer, '*', stars);
    buffer[stars] = '\0';
    return buffer;
  }
  const int pad = (flags & kFormatNumberNoPadding) != 0 ? 0 : std::max(width - length, 0);
  std::memset(buffer, ' ', pad);
  std::memcpy(buffer + pad, number, length + 1);
  return buffer;
}
