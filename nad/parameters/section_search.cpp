#include "nad/parameters/section_search.h"

#include <cstring>

#include "base/envlib/bounded_int.h"

namespace {

constexpr int kLineLength = 300;

// One line into the buffer, at most kLineLength characters of it; the rest of a longer line is
// passed over with its line end. False at the end of the stream.
bool Read_Section_Line(std::FILE* stream, char (&line)[kLineLength + 1]) {
  int length = 0;
  int c = std::fgetc(stream);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(stream))
    if (length < kLineLength) line[length++] = static_cast<char>(c);
  line[length] = '\0';
  return true;
}

bool Begins_With(const char* line, const char* start) {
  return std::strncmp(line, start, std::strlen(start)) == 0;
}

}  // namespace

int Find_Section_Line(std::FILE* stream, const char* title, const char* stop_keyword, int* out) {
  if (!stream || !title) return 0;
  std::fpos_t start;
  if (std::fgetpos(stream, &start) != 0) return 0;
  char line[kLineLength + 1];
  while (Read_Section_Line(stream, line)) {
    if (Begins_With(line, title)) {
      int number;
      if (out && Parse_Int_Field(line + std::strlen(title), &number)) *out = number;
      return 1;
    }
    if (stop_keyword && *stop_keyword && Begins_With(line, stop_keyword)) {
      std::fsetpos(stream, &start);
      return 2;
    }
  }
  std::clearerr(stream);
  std::fsetpos(stream, &start);
  return 0;
}
