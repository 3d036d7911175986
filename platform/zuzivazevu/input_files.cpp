#include "platform/zuzivazevu/input_files.h"

#include "codepage/codepage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct _BoundedInput {
  int descriptor;
  off64_t position;
};

// Reads at most up to the bound; a byte behind the bound makes the read fail.
ssize_t _Read_Bounded(void* cookie, char* buffer, std::size_t size) {
  auto* input = static_cast<_BoundedInput*>(cookie);
  const off64_t left = kMaxInputFileBytes - input->position;
  if (left <= 0) {
    char probe = 0;
    const ssize_t more = read(input->descriptor, &probe, 1);
    if (more > 0) {
      errno = EFBIG;
      return -1;
    }
    return more;
  }
  const std::size_t wanted = std::min(size, static_cast<std::size_t>(left));
  ssize_t got = 0;
  do {
    got = read(input->descriptor, buffer, wanted);
  } while (got < 0 && errno == EINTR);
  if (got > 0) input->position += got;
  return got;
}

int _Seek_Bounded(void* cookie, off64_t* offset, int whence) {
  auto* input = static_cast<_BoundedInput*>(cookie);
  const off64_t at = lseek64(input->descriptor, *offset, whence);
  if (at < 0) return -1;
  input->position = at;
  *offset = at;
  return 0;
}

int _Close_Bounded(void* cookie) {
  auto* input = static_cast<_BoundedInput*>(cookie);
  const int result = close(input->descriptor);
  delete input;
  return result;
}

// errno of a name that stands for no regular file.
int _Not_Regular_Reason(const struct stat& state) { return S_ISDIR(state.st_mode) ? EISDIR : EINVAL; }

}  // namespace

InputFileKind Input_File_Kind(const char* name) {
  struct stat state {};
  if (name == nullptr) return InputFileKind::kMissing;
  if (stat(On_Disk_Name(name).c_str(), &state) != 0)
    return errno == ENOENT ? InputFileKind::kMissing : InputFileKind::kUnreachable;
  return S_ISREG(state.st_mode) ? InputFileKind::kRegular : InputFileKind::kOther;
}

std::FILE* Open_Input_File(const char* name) {
  if (name == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  return Open_Disk_Input_File(On_Disk_Name(name).c_str());
}

std::FILE* Open_Disk_Input_File(const char* path) {
  if (path == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  struct stat state {};
  if (stat(path, &state) != 0) return nullptr;
  if (!S_ISREG(state.st_mode)) {
    errno = _Not_Regular_Reason(state);
    return nullptr;
  }
  // Opened without waiting, and checked once more: what was put in its place since the look
  // above (a FIFO without a writer) neither blocks nor is read.
  const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  int reason = 0;
  if (fstat(descriptor, &state) != 0) {
    reason = errno;
  } else if (!S_ISREG(state.st_mode)) {
    reason = _Not_Regular_Reason(state);
  } else if (state.st_size > kMaxInputFileBytes) {
    reason = EFBIG;
  } else {
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) reason = errno;
  }
  if (reason == 0) {
    auto* input = new _BoundedInput{descriptor, 0};
    const cookie_io_functions_t functions{_Read_Bounded, nullptr, _Seek_Bounded, _Close_Bounded};
    if (std::FILE* stream = fopencookie(input, "r", functions)) return stream;
    reason = errno;
    delete input;
  }
  close(descriptor);
  errno = reason;
  return nullptr;
}

bool Read_Disk_Input_File(const char* path, std::string* bytes) {
  std::FILE* file = Open_Disk_Input_File(path);
  if (file == nullptr) return false;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    if (bytes != nullptr) bytes->append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  const int reason = errno;
  std::fclose(file);
  if (failed) errno = reason;
  return !failed;
}

std::string Input_Failure_Text(int reason) {
  return reason == EINVAL ? "no regular file" : std::strerror(reason);
}
