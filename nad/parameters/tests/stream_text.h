// Streams over texts for the tests of the parameter parts.
#pragma once

#include <cstdio>
#include <string>

namespace nad_test {

// A temporary stream holding the text, positioned at its start.
inline std::FILE* Stream_Of(const std::string& text) {
  std::FILE* stream = std::tmpfile();
  if (!stream) return nullptr;
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

// Everything from the current position to the end of the stream.
inline std::string Rest_Of(std::FILE* stream) {
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

// What the writer puts into a fresh stream.
template <class Writer>
std::string Written_By(Writer write) {
  std::FILE* stream = std::tmpfile();
  if (!stream) return {};
  write(stream);
  std::rewind(stream);
  std::string text = Rest_Of(stream);
  std::fclose(stream);
  return text;
}

// Runs the reader on a stream of the text and gives its result.
template <class Reader>
int Read_From(const std::string& text, Reader read) {
  std::FILE* stream = Stream_Of(text);
  if (!stream) return -999;
  const int result = read(stream);
  std::fclose(stream);
  return result;
}

}  // namespace nad_test
