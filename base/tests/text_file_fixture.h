// A temporary stream holding given bytes, for the tests of the stream readers and writers.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace text_tests {

class TextFile {
 public:
  explicit TextFile(std::string_view content = {}) : file_(std::tmpfile()) {
    if (!content.empty()) std::fwrite(content.data(), 1, content.size(), file_);
    std::rewind(file_);
  }
  ~TextFile() { std::fclose(file_); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  std::FILE* get() const { return file_; }
  operator std::FILE*() const { return file_; }

  // Every byte of the stream; the position is kept.
  std::string All() const {
    std::fflush(file_);
    const long at = std::ftell(file_);
    std::rewind(file_);
    std::string bytes = Read_To_End();
    std::fseek(file_, at, SEEK_SET);
    return bytes;
  }
  // The bytes from the current position to the end (consumed).
  std::string Rest() const { return Read_To_End(); }

 private:
  std::string Read_To_End() const {
    std::string bytes;
    int c;
    while ((c = std::fgetc(file_)) != EOF) bytes += static_cast<char>(c);
    return bytes;
  }
  std::FILE* file_;
};

}  // namespace text_tests
