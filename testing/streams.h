// Streams for the tests of record readers and writers and of the print-list writers.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

// A temporary stream holding the text, positioned at its start (nullptr when none can be made).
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

// Runs the reader on a stream of the text and gives its result (-999 without a stream).
template <class Reader>
int Read_From(const std::string& text, Reader read) {
  std::FILE* stream = Stream_Of(text);
  if (!stream) return -999;
  const int result = read(stream);
  std::fclose(stream);
  return result;
}

// The paragraph text lines of a print list (the lines that start with a blank), without heads,
// end records and layout records.
inline std::string Text_Lines(const std::string& list) {
  std::string lines;
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t end = list.find('\n', at);
    const std::string line = list.substr(at, end - at);
    if (!line.empty() && line[0] == ' ') lines += line + "\n";
    at = end == std::string::npos ? list.size() : end + 1;
  }
  return lines;
}

// The numbers printed after each occurrence of `label`, in the order of the text: the operands
// and results of formula lines, for recomputing a result from what the line prints.
inline std::vector<double> Values_After(const std::string& text, const std::string& label) {
  std::vector<double> values;
  for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1))
    values.push_back(std::stod(text.substr(at + label.size())));
  return values;
}

// The text of the block that starts at `from` up to the next `to` (or the end).
inline std::string Block(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return "";
  const std::size_t end = text.find(to, start + from.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A print list in memory: a stdio stream whose bytes can be read at any time.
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

}  // namespace testing_support
