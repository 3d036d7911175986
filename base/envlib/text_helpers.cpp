#include "base/envlib/text_helpers.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
char g_format_buffer[100];
}  // namespace

int Trim_Blanks(char* text) {
  if (text == nullptr || *text == '\0') return 0;
  std::size_t end = std::strlen(text);
  while (end > 0 && text[end - 1] == ' ') text[--end] = '\0';
  std::size_t lead = 0;
  while (text[lead] == ' ') ++lead;
  if (lead > 0) std::memmove(text, text + lead, end - lead + 1);
  return 1;
}

int Remove_Blanks(char* text) {
  if (!Trim_Blanks(text)) return 0;
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in)
    if (*in != ' ') *out++ = *in;
  *out = '\0';
  return 1;
}

int Pad_With_Blanks(char* text, int width) {
  if (text == nullptr) return 0;
  const int length = static_cast<int>(std::strlen(text));
  if (width < 1) return length;
  for (int i = length; i < width - 1; ++i) text[i] = ' ';
  text[width - 1] = '\0';
  return length;
}

void To_Upper_Case(char* text) {
  if (text == nullptr) return;
  for (char* c = text; *c != '\0'; ++c)
    if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
}

void Copy_Text_If_Set(char* destination, const char* source, int size) {
  if (destination == nullptr || source == nullptr || *destination == '\0' || *source == '\0' ||
      size <= 1)
    return;
  const auto limit = static_cast<std::size_t>(size - 1);
  std::size_t n = 0;
  while (n < limit && source[n] != '\0') ++n;
  std::memmove(destination, source, n);
  destination[n] = '\0';
}

char* Format_Static(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(g_format_buffer, sizeof g_format_buffer, format, args);
  va_end(args);
  if (length < 0 || length >= static_cast<int>(sizeof g_format_buffer)) g_format_buffer[0] = '\0';
  return g_format_buffer;
}

void Get_Fixed_Size_Pair(const void*, double* a, double* b) {
  if (a != nullptr) *a = 18.0;
  if (b != nullptr) *b = 24.0;
}
