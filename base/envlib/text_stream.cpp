#include "base/envlib/text_stream.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/envlib/bounded_int.h"

namespace {

bool Is_Skipped_Before_Text(int c) { return c == ' ' || c == '\t' || c == '\n'; }

bool Is_White(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads a guillemet text of at most `keep` characters. `take` is the number of characters taken
// from the stream before a text without closing guillemet is cut. When `take` equals `keep`, the
// closing guillemet right behind a text of exactly `keep` characters is still consumed.
// `cut` (when given) is set when the stream ends inside the text, before its closing guillemet.
int Read_Guillemet_Text(std::FILE* stream, char* buffer, int keep, int take, int no_text,
                        bool* cut = nullptr) {
  if (buffer) buffer[0] = '\0';
  if (!stream || !buffer) return no_text;
  if (Skip_Blanks(stream) != kGuillemetOpen) return no_text;
  int stored = 0;
  int taken = 0;
  for (; taken < take; ++taken) {
    const int c = std::fgetc(stream);
    if (c == EOF && cut) *cut = true;
    if (c == EOF || c == kGuillemetClose) break;
    if (stored < keep) buffer[stored++] = static_cast<char>(c);
  }
  if (taken == take && take == keep) {
    const int c = std::fgetc(stream);
    if (c != kGuillemetClose && c != EOF) std::ungetc(c, stream);
  }
  buffer[stored] = '\0';
  return stored;
}

char g_trim_copy[512];
char g_pad_copy[512];
char g_padded_line[256];

}  // namespace

int Skip_Blanks(std::FILE* stream) {
  if (!stream) return EOF;
  int c;
  do {
    c = std::fgetc(stream);
  } while (c != EOF && Is_Skipped_Before_Text(c));
  return c;
}

int Read_Guillemet_String(std::FILE* stream, char* buffer) {
  // The hundredth character of an overlong text is taken but not kept.
  return Read_Guillemet_Text(stream, buffer, kGuillemetTextMax, kGuillemetTextMax + 1, 0);
}

int Read_Closed_Guillemet_String(std::FILE* stream, char* buffer) {
  bool cut = false;
  const int stored =
      Read_Guillemet_Text(stream, buffer, kGuillemetTextMax, kGuillemetTextMax + 1, 0, &cut);
  return cut ? -1 : stored;
}

bool Line_End_Follows(std::FILE* stream) {
  if (!stream) return false;
  int c = std::fgetc(stream);
  while (c == ' ' || c == '\t') c = std::fgetc(stream);
  if (c == '\r') {
    c = std::fgetc(stream);
    if (c != '\n') {
      if (c != EOF) std::ungetc(c, stream);
      return false;
    }
  }
  if (c != EOF) std::ungetc(c, stream);
  return c == '\n';
}

int Read_Long_Guillemet_String(std::FILE* stream, char* buffer) {
  return Read_Guillemet_Text(stream, buffer, kLongGuillemetTextMax, kLongGuillemetTextMax, -1);
}

int Write_Guillemet_String(std::FILE* stream, const char* text) {
  return Write_Delimited_String(stream, text, kGuillemetOpen, kGuillemetClose);
}

int Read_Delimited_String(std::FILE* stream, char* buffer, int size, int opening, int closing) {
  if (!stream || !buffer || size <= 0) return -1;
  buffer[0] = '\0';
  char first = 0;
  if (std::fscanf(stream, " %c", &first) != 1 ||
      static_cast<unsigned char>(first) != static_cast<unsigned char>(opening))
    return 0;
  const auto close_byte = static_cast<unsigned char>(closing);
  int stored = 0;
  int c;
  while ((c = std::fgetc(stream)) != EOF && c != close_byte) {
    if (stored < size - 1) buffer[stored++] = static_cast<char>(c);
  }
  buffer[stored] = '\0';
  return stored;
}

int Write_Delimited_String(std::FILE* stream, const char* text, int opening, int closing) {
  if (!stream) return 1;
  const int written = std::fprintf(stream, "%c%s%c", opening, text ? text : "", closing);
  return written < 0 ? 1 : 0;
}

int Find_Keyword_Line(const char* keyword, std::FILE* stream, int* out) {
  if (!keyword || !stream) return 0;
  std::rewind(stream);
  const std::size_t length = std::strlen(keyword);
  char chunk[511];
  while (std::fgets(chunk, sizeof chunk, stream)) {
    if (std::strncmp(chunk, keyword, length) != 0) continue;
    int value = 0;
    if (out && std::strlen(chunk) >= length && Parse_Int_Field(chunk + length, &value))
      *out = value;
    return 1;
  }
  return 0;
}

int Find_Line_Prefix(std::FILE* stream, const char* text, int rewind_first) {
  if (!stream || !text || !text[0]) return 0;
  if (rewind_first) std::rewind(stream);
  const std::size_t length = std::min<std::size_t>(std::strlen(text), 100);
  char chunk[101];
  while (std::fgets(chunk, static_cast<int>(length + 1), stream)) {
    const std::size_t got = std::strlen(chunk);
    if (got == length && chunk[got - 1] != '\n') {
      Skip_Line(stream);
      if (std::strncmp(chunk, text, length) == 0) return 1;
    }
    // A shorter chunk is a whole line (its line end already read) or the end of the stream.
  }
  return 0;
}

int Skip_Line(std::FILE* stream) {
  if (!stream) return EOF;
  if (std::fscanf(stream, "%*[^\n]") == EOF) return EOF;
  return std::fgetc(stream);
}

int Read_Line(std::FILE* stream, char* buffer, int size) {
  if (!buffer || size <= 0) return -1;
  buffer[0] = '\0';
  if (!stream) return 1;
  int stored = 0;
  int c;
  while ((c = std::fgetc(stream)) != EOF && c != '\n') {
    if (stored < size - 1) buffer[stored++] = static_cast<char>(c);
  }
  buffer[stored] = '\0';
  return stored + 1;
}

char* Read_Line_No_Newline(char* buffer, int size, std::FILE* stream) {
  if (!buffer || size <= 0 || !stream) return nullptr;
  if (!std::fgets(buffer, size, stream)) return nullptr;
  const std::size_t length = std::strlen(buffer);
  if (length > 0 && buffer[length - 1] == '\n') buffer[length - 1] = '\0';
  return buffer;
}

char* Read_Line_Padded(std::FILE* stream, int maximum) {
  const int limit = std::clamp(maximum, 0, static_cast<int>(sizeof g_padded_line) - 1);
  int stored = 0;
  if (stream) {
    while (stored < limit) {
      const int c = std::fgetc(stream);
      if (c == EOF || c == '\n') break;
      g_padded_line[stored++] = static_cast<char>(c);
    }
  }
  while (stored > 0 && g_padded_line[stored - 1] == ' ') --stored;
  g_padded_line[stored] = '\0';
  return g_padded_line;
}

int Trim_White_Space(char* text, int flags) {
  if (!text || !text[0]) return 0;
  std::size_t length = std::strlen(text);
  if (flags & kTrimTrailing) {
    while (length > 0 && Is_White(text[length - 1])) --length;
    text[length] = '\0';
  }
  if (flags & kTrimLeading) {
    std::size_t start = 0;
    while (start < length && Is_White(text[start])) ++start;
    if (start > 0) {
      std::memmove(text, text + start, length - start + 1);
      length -= start;
    }
  }
  return static_cast<int>(length);
}

int Copy_Trim_Pad(const char* source, char* buffer, int size, int flags) {
  if (!buffer || size <= 0) return 0;
  const char* from = source ? source : "";
  const std::size_t length = strnlen(from, static_cast<std::size_t>(size - 1));
  std::memmove(buffer, from, length);
  buffer[length] = '\0';
  int result = Trim_White_Space(buffer, flags & (kTrimLeading | kTrimTrailing));
  if (flags & kPadToSize) {
    while (result < size - 1) buffer[result++] = ' ';
    buffer[result] = '\0';
  }
  return result;
}

const char* Trim_Blanks_Copy(const char* text) {
  const char* from = text ? text : "";
  std::size_t length = strnlen(from, sizeof g_trim_copy - 1);
  std::memcpy(g_trim_copy, from, length);
  while (length > 0 && g_trim_copy[length - 1] == ' ') --length;
  g_trim_copy[length] = '\0';
  const char* start = g_trim_copy;
  while (*start == ' ') ++start;
  return start;
}

int Trimmed_Length(const char* text) {
  if (!text) return 0;
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') --length;
  return static_cast<int>(length);
}

int Trim_Trailing_Blanks(char* text) {
  if (!text) return 0;
  for (long i = static_cast<long>(std::strlen(text)) - 1; i >= 0; --i) {
    if (text[i] == ' ') {
      text[i] = '\0';
    } else if (text[i] != '\n' && text[i] != '\0') {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const char* Pad_Blanks_Copy(const char* text, int width) {
  const int target = std::clamp(width, 0, static_cast<int>(sizeof g_pad_copy) - 1);
  const char* from = text ? text : "";
  const std::size_t length = strnlen(from, static_cast<std::size_t>(target));
  std::memcpy(g_pad_copy, from, length);
  std::memset(g_pad_copy + length, ' ', static_cast<std::size_t>(target) - length);
  g_pad_copy[target] = '\0';
  return g_pad_copy;
}

void Pad_Copy_To(char* buffer, const char* text, int width) {
  if (!buffer || width <= 0) return;
  const char* from = text ? text : "";
  const std::size_t length = strnlen(from, static_cast<std::size_t>(width));
  std::memmove(buffer, from, length);
  std::memset(buffer + length, ' ', static_cast<std::size_t>(width) - length);
  buffer[width] = '\0';
}

void Copy_String_Limited(char* buffer, const char* text, int size) {
  if (!buffer || !text || size <= 0) return;
  const std::size_t length = strnlen(text, static_cast<std::size_t>(size - 1));
  std::memmove(buffer, text, length);
  std::memset(buffer + length, 0, static_cast<std::size_t>(size) - length);
}
