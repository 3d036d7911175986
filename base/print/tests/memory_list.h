// A print list in memory for the tests: a stdio stream whose bytes can be read at any time.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

class MemoryList {
 public:
  MemoryList() : file_(open_memstream(&buffer_, &size_)) {}
  ~MemoryList() {
    std::fclose(file_);
    std::free(buffer_);
  }
  MemoryList(const MemoryList&) = delete;
  MemoryList& operator=(const MemoryList&) = delete;

  std::FILE* file() const { return file_; }
  std::string text() {
    std::fflush(file_);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};
