#include "fuzz/fuzz_input.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"

unsigned FuzzInput::Take_Byte() {
  if (size_ == 0) return 0;
  const unsigned byte = *data_;
  ++data_;
  --size_;
  return byte;
}

int FuzzInput::Take_In_Range(int low, int high) {
  return low + static_cast<int>(Take_Byte() % static_cast<unsigned>(high - low + 1));
}

InputStream::InputStream(const std::uint8_t* data, std::size_t size) {
  // Opened for reading only, so the bytes are never written through the stream.
  static char empty[1];
  void* bytes = size > 0 ? const_cast<std::uint8_t*>(data) : static_cast<void*>(empty);
  stream_ = fmemopen(bytes, size, "r");
  if (stream_ == nullptr) Fuzz_Check(false, "fmemopen failed");
}

InputStream::~InputStream() { std::fclose(stream_); }

SinkStream::SinkStream() : stream_(std::fopen("/dev/null", "w")) {
  if (stream_ == nullptr) Fuzz_Check(false, "/dev/null cannot be opened");
}

SinkStream::~SinkStream() { std::fclose(stream_); }

void Fuzz_Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

namespace {

const char* work_folder = nullptr;

void Remove_Work_Folder() {
  std::error_code ignored;
  if (work_folder != nullptr) std::filesystem::remove_all(work_folder, ignored);
}

}  // namespace

const char* Fuzz_Work_Folder() {
  // In memory where the system offers it: the path-based targets write a file per input.
  static char in_memory[] = "/dev/shm/details-fuzz-XXXXXX";
  static char on_disk[] = "/tmp/details-fuzz-XXXXXX";
  static char* const folder = mkdtemp(in_memory) != nullptr ? in_memory : mkdtemp(on_disk);
  work_folder = folder;
  static const bool made = folder != nullptr && std::atexit(Remove_Work_Folder) == 0;
  if (!made) Fuzz_Check(false, "no work folder");
  return folder;
}

void Write_Fuzz_File(const char* path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path, "wb");
  Fuzz_Check(file != nullptr, "a work file cannot be made");
  const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
  Fuzz_Check(std::fclose(file) == 0 && written, "a work file cannot be written");
}

void Open_Fuzz_Screen(int width, int height) {
  static bool open = false;
  if (open) return;
  std::string error;
  open = Use_Headless_Screen(width, height, "", &error) && Init_Grafik_Mode() == 0;
  if (!open) std::fprintf(stderr, "%s\n", error.c_str());
  Fuzz_Check(open, "no headless screen");
}

void Use_Fuzz_Position_Folders() {
  static const std::string folder = Fuzz_Work_Folder();
  static const bool made = (std::filesystem::create_directories(folder + "/data/NAD"),
                            std::filesystem::create_directories(folder + "/dram"), true);
  (void)made;
  setenv("DATA", (folder + "/data").c_str(), 1);
  setenv("DRAM", (folder + "/dram").c_str(), 1);
}
