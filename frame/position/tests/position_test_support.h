// Streams, an in-memory print list, a position that releases its heap members and a capture of
// message boxes for the tests of the position record.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frame/position/position_record.h"
#include "platform/zuzivazevu/message_box.h"

namespace position_test {

// A temporary stream holding the text, positioned at its start.
inline std::FILE* Stream_Of(const std::string& text) {
  std::FILE* stream = std::tmpfile();
  if (!stream) return nullptr;
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

// What the writer puts into a fresh stream.
template <class Writer>
std::string Written_By(Writer write) {
  std::FILE* stream = std::tmpfile();
  if (!stream) return {};
  write(stream);
  std::rewind(stream);
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;) text.push_back(static_cast<char>(c));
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

// A print list in memory whose bytes can be read at any time.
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

// A zeroed position on the heap whose load lists, results and preface are released at the end.
class TestPosition {
 public:
  TestPosition() : p_(new DetailsPosition{}) {}
  ~TestPosition() { Release_Details_Position(p_.get()); }
  TestPosition(const TestPosition&) = delete;
  TestPosition& operator=(const TestPosition&) = delete;
  DetailsPosition* get() { return p_.get(); }
  DetailsPosition* operator->() { return p_.get(); }

 private:
  std::unique_ptr<DetailsPosition> p_;
};

inline std::vector<std::string>& Shown_Messages() {
  static std::vector<std::string> shown;
  return shown;
}

// Collects the texts of the message boxes shown while it lives.
class MessageCapture {
 public:
  MessageCapture() {
    Shown_Messages().clear();
    Set_Message_Box_Back_End([](const MessageBoxContent& box) {
      std::string text;
      for (int i = 0; i < box.line_count; ++i) text += (i ? "\n" : "") + std::string(box.lines[i]);
      Shown_Messages().push_back(text);
      return 0;
    });
  }
  ~MessageCapture() { Set_Message_Box_Back_End(nullptr); }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;
  const std::vector<std::string>& shown() const { return Shown_Messages(); }
};

}  // namespace position_test
