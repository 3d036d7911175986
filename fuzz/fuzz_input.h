// What every fuzz target needs: the input as a read-only stream, a few leading bytes taken as the
// reader's parameters, and a stream that swallows what a writer gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The entry point that libFuzzer and the replay driver call with one input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The bytes of an input, consumed from the front.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // The next byte, 0 when none is left.
  unsigned Take_Byte();
  // A value in low .. high taken from the next byte.
  int Take_In_Range(int low, int high);

  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A read-only stream over the bytes (which need not end with a null byte); closed on destruction.
class InputStream {
 public:
  InputStream(const std::uint8_t* data, std::size_t size);
  explicit InputStream(const FuzzInput& input) : InputStream(input.data(), input.size()) {}
  ~InputStream();
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  std::FILE* get() const { return stream_; }

 private:
  std::FILE* stream_;
};

// A stream that takes and drops everything written to it; closed on destruction.
class SinkStream {
 public:
  SinkStream();
  ~SinkStream();
  SinkStream(const SinkStream&) = delete;
  SinkStream& operator=(const SinkStream&) = delete;

  std::FILE* get() const { return stream_; }

 private:
  std::FILE* stream_;
};

// Ends the run with a message when a property of the reader does not hold, so that libFuzzer
// keeps the input as a finding and the replay test fails.
void Fuzz_Check(bool holds, const char* what);

// A folder of this process for the files that path-based readers take (made once in /dev/shm,
// or in /tmp without it; removed when the process ends normally); the text ends without "/".
const char* Fuzz_Work_Folder();
// Points DATA and DRAM at empty folders of the work folder (DATA with its NAD folder), as the
// readers of positions and annex sets find them; the folders are made once.
void Use_Fuzz_Position_Folders();
// Opens the headless screen of the size once for the whole run (targets that draw); ends the run
// when it cannot be opened.
void Open_Fuzz_Screen(int width, int height);
// Writes the bytes to the file (made or replaced) at the path; ends the run when that fails.
void Write_Fuzz_File(const char* path, const std::uint8_t* data, std::size_t size);

// What the writer puts into a fresh temporary stream ("" when none can be made).
template <class Writer>
std::string Written_Text(Writer write) {
  std::FILE* f = std::tmpfile();
  if (!f) return {};
  write(f);
  std::string text;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(f);
  return text;
}
