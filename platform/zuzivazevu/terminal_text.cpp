#include "platform/zuzivazevu/terminal_text.h"

#include "codepage/codepage.h"

#include <algorithm>
#include <cstring>

bool Write_Cp850_As_Utf8(std::FILE* stream, const char* text, std::size_t length) {
  if (stream == nullptr) return false;
  if (text == nullptr) return true;
  char chunk[256];
  std::size_t used = 0;
  bool ok = true;
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const char32_t cp = byte < 0x80 ? byte : codepage::kCp850High[byte - 0x80];
    if (used + 3 > sizeof chunk) {
      ok = std::fwrite(chunk, 1, used, stream) == used && ok;
      used = 0;
    }
    if (cp < 0x80) {
      chunk[used++] = static_cast<char>(cp);
    } else if (cp < 0x800) {
      chunk[used++] = static_cast<char>(0xC0 | (cp >> 6));
      chunk[used++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else {  // code page 850 holds nothing beyond the basic plane
      chunk[used++] = static_cast<char>(0xE0 | (cp >> 12));
      chunk[used++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      chunk[used++] = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  ok = std::fwrite(chunk, 1, used, stream) == used && ok;
  return ok;
}

bool Write_Cp850_As_Utf8(std::FILE* stream, const char* text) {
  return Write_Cp850_As_Utf8(stream, text, text ? std::strlen(text) : 0);
}

int Terminal_Vprintf(std::FILE* stream, const char* format, va_list arguments) {
  if (stream == nullptr || format == nullptr) return -1;
  char text[4096];
  const int length = std::vsnprintf(text, sizeof text, format, arguments);
  if (length < 0) return -1;
  const std::size_t used = std::min(static_cast<std::size_t>(length), sizeof text - 1);
  return Write_Cp850_As_Utf8(stream, text, used) ? length : -1;
}

int Terminal_Printf(std::FILE* stream, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = Terminal_Vprintf(stream, format, arguments);
  va_end(arguments);
  return result;
}
