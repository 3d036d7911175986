#include "base/envlib/number_readers.h"

#include <cctype>
#include <cstring>

#include "base/envlib/bounded_int.h"

namespace {

bool Convert(const char* word, double& value) { return std::sscanf(word, "%lf", &value) == 1; }
bool Convert(const char* word, int& value) { return Parse_Int_Field(word, &value, nullptr, "", 0); }

bool Is_White(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

template <class T>
int Read_Line_Values(std::FILE* stream, T* values, int n) {
  if (!stream || !values || n <= 0) return 0;
  char line[200];
  int read = 0;
  const bool got_line = std::fgets(line, sizeof line, stream) != nullptr;
  if (got_line) {
    const char* p = line;
    while (read < n) {
      while (*p && Is_White(*p)) ++p;
      if (!*p || !Convert(p, values[read])) break;
      ++read;
      while (*p && !Is_White(*p)) ++p;
    }
  }
  for (int i = read; i < n; ++i) values[i] = 0;
  return got_line ? 1 : 0;
}

bool Scan(std::FILE* stream, double& value) { return std::fscanf(stream, " %lf", &value) == 1; }
bool Scan(std::FILE* stream, int& value) { return Read_Int_Field(stream, &value, "", 0); }

template <class T>
int Read_Stream_Values(std::FILE* stream, T* values, int n) {
  if (!stream || !values || n <= 0) return 0;
  int read = 0;
  while (read < n && Scan(stream, values[read])) ++read;
  for (int i = read; i < n; ++i) values[i] = 0;
  return read;
}

}  // namespace

int Read_Line_Doubles(std::FILE* stream, double* values, int n) {
  return Read_Line_Values(stream, values, n);
}

int Read_Line_Ints(std::FILE* stream, int* values, int n) {
  return Read_Line_Values(stream, values, n);
}

int Read_Doubles(std::FILE* stream, double* values, int n) {
  return Read_Stream_Values(stream, values, n);
}

int Read_Ints(std::FILE* stream, int* values, int n) {
  return Read_Stream_Values(stream, values, n);
}
