// A print list in a temporary file whose bytes the tests read back.
#pragma once

#include <cstdio>
#include <string>

namespace {

class CapturedList {
 public:
  CapturedList() : file_(std::tmpfile()) {}
  ~CapturedList() {
    if (file_) std::fclose(file_);
  }
  CapturedList(const CapturedList&) = delete;
  CapturedList& operator=(const CapturedList&) = delete;

  std::FILE* file() const { return file_; }

  // Everything written so far.
  std::string Text() const {
    std::fflush(file_);
    const long end = std::ftell(file_);
    std::string bytes(static_cast<std::size_t>(end), '\0');
    std::rewind(file_);
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file_);
    bytes.resize(read);
    std::fseek(file_, 0, SEEK_END);
    return bytes;
  }

 private:
  std::FILE* file_;
};

}  // namespace
